/*
 * Edits the general order settings: a PDF folder picked through a folder chooser, a delivery
 * label, a lead time in days, two printout checkboxes and the sample orders' box. load fills every
 * control from the settings it is given. Writing is split in two: saveBeforeSampleOrders takes the
 * folder, the label and both printout boxes, and save takes only the lead time. The folder edit is
 * read-only, so both its "..." button and a click on the edit go through
 * browsePurchaseOrderFolder, which hands the chosen folder to purchaseOrderFolderChosen.
 */
#include "core/forms/optionsgeneralsettingspage.h"

#include "core/forms/dialoghelpers.h"
#include "core/forms/optionsparts.h"
#include "core/settings.h"
#include "core/translation.h"
#include "platform/apppaths.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace OptionsParts;

OptionsGeneralSettingsPage::OptionsGeneralSettingsPage()
    : OptionsPage("tabGeneral_Settings", "General Settings")
{
    auto *form = new QFormLayout;
    chkAutoSaveOrderPDF = checkBox("chkAutoSaveOrderPDF",
                                   "Automatically save an Acrobat PDF after creating or editing a Purchase Order or Quote Request",
                                   this);
    form->addRow(chkAutoSaveOrderPDF);
    txtPurchaseOrderFileDirectory = lineEdit("txtPurchaseOrderFileDirectory", 200, this);
    txtPurchaseOrderFileDirectory->setReadOnly(true);
    // The page filters the edit's events so that eventFilter can turn a mouse release on it into
    // the folder chooser.
    txtPurchaseOrderFileDirectory->installEventFilter(this);
    sbtnPurchaseOrderFileDirectory = pushButton("sbtnPurchaseOrderFileDirectory", "...", this);
    sbtnPurchaseOrderFileDirectory->setAccessibleName(QStringLiteral("Select Purchase Order PDF Folder"));
    addRow(form, "Folder:", txtPurchaseOrderFileDirectory, sbtnPurchaseOrderFileDirectory);
    txtDeliveryPriceLabel = lineEdit("txtDeliveryPriceLabel", 200, this);
    addRow(form, "Default Delivery Label:", txtDeliveryPriceLabel);
    chkPreviewOrderPrintout = checkBox("chkPreviewOrderPrintout",
                                       "Automatically preview the Order Printout after creating or editing a Purchase Order or Quote Request",
                                       this);
    form->addRow(chkPreviewOrderPrintout);
    chkShowSampleOrders = checkBox("chkShowSampleOrders", "View Sample Orders and Quote Requests", this);
    form->addRow(chkShowSampleOrders);
    txtDeliveryDateLeadTime = new QSpinBox(this);
    txtDeliveryDateLeadTime->setObjectName(QStringLiteral("txtDeliveryDateLeadTime"));
    // The lead time is in whole days, from 0 to 9999. The spin box clamps a stored value outside
    // that range when load sets it.
    txtDeliveryDateLeadTime->setRange(0, 9999);
    addRow(form, "Delivery Date Lead Time:", txtDeliveryDateLeadTime, new QLabel(QStringLiteral("Days")));
    formPage(this, form);
    connect(sbtnPurchaseOrderFileDirectory, &QPushButton::clicked, this,
            &OptionsGeneralSettingsPage::browsePurchaseOrderFolder);
}

void OptionsGeneralSettingsPage::load(const TSettings &s)
{
    chkAutoSaveOrderPDF->setChecked(s.AutoSaveOrderPDF);
    txtPurchaseOrderFileDirectory->setText(s.PurchaseOrderFileDirectory);
    txtDeliveryPriceLabel->setText(s.DeliveryPriceDescription);
    chkPreviewOrderPrintout->setChecked(s.PreviewOrderPrintout);
    // The box shows DemoEntryAdded, but neither save method reads it back, so this page never
    // changes that setting itself.
    chkShowSampleOrders->setChecked(s.DemoEntryAdded);
    txtDeliveryDateLeadTime->setValue(s.DefaultLeadTimeDays);
}

void OptionsGeneralSettingsPage::saveBeforeSampleOrders(TSettings &s)
{
    s.PreviewOrderPrintout = chkPreviewOrderPrintout->isChecked();
    s.AutoSaveOrderPDF = chkAutoSaveOrderPDF->isChecked();
    s.PurchaseOrderFileDirectory = txtPurchaseOrderFileDirectory->text();
    s.DeliveryPriceDescription = txtDeliveryPriceLabel->text();
}

void OptionsGeneralSettingsPage::save(TSettings &s)
{
    // The lead time is the only value written in save rather than in saveBeforeSampleOrders.
    s.DefaultLeadTimeDays = txtDeliveryDateLeadTime->value();
}

void OptionsGeneralSettingsPage::browsePurchaseOrderFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(
        window(), TranslateText(QStringLiteral("Select Purchase Order PDF Folder")),
        FileDialogFolder(txtPurchaseOrderFileDirectory->text()));
    // A cancelled chooser returns an empty string, which purchaseOrderFolderChosen ignores, so the
    // old folder stays in the edit.
    purchaseOrderFolderChosen(folder);
}

void OptionsGeneralSettingsPage::purchaseOrderFolderChosen(const QString &folder)
{
    if (!folder.isEmpty())
        txtPurchaseOrderFileDirectory->setText(AppPaths::withSlash(folder));
}

bool OptionsGeneralSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // The folder edit is read-only: a click on it opens the chooser.
    if (event->type() == QEvent::MouseButtonRelease && watched == txtPurchaseOrderFileDirectory)
        browsePurchaseOrderFolder();
    // The release is not swallowed here: the base filter decides what is returned, so the edit
    // still receives the event.
    return OptionsPage::eventFilter(watched, event);
}
