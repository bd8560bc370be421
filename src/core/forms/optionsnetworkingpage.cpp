/*
 * Shows the networking and sharing settings: an auto-refresh checkbox with its interval, three
 * read-only paths, and the database backup folder, which can be picked only while
 * SharedDatabaseBackup is on. load fills everything from the settings it is given.
 * saveBeforeSampleOrders writes the refresh choice and the interval, and save writes only the
 * backup folder, and only when the target settings have shared backups on. The folder button and a
 * click on the read-only backup edit both lead to browseBackupFolder. That method checks the
 * application's current settings rather than the copy given to load.
 */
#include "core/forms/optionsnetworkingpage.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/optionsparts.h"
#include "core/optionsrules.h"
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

namespace {

// This read-only edit is used for all four paths; the backup path's edit also gets a click
// handler.
QLineEdit *shownPath(const char *name, QWidget *parent)
{
    QLineEdit *edit = lineEdit(name, 0, parent);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

OptionsNetworkingPage::OptionsNetworkingPage()
    : OptionsPage("tabGeneral_NetworkingAndSharing", "Networking and Sharing Settings")
{
    auto *form = new QFormLayout;
    chkAutoRefreshSharedDB = checkBox("chkAutoRefreshSharedDB",
                                      "Automatically Refresh the Orders View after another user has accessed the Database",
                                      this);
    form->addRow(chkAutoRefreshSharedDB);
    seDatabaseUpdateTime = new QSpinBox(this);
    seDatabaseUpdateTime->setObjectName(QStringLiteral("seDatabaseUpdateTime"));
    seDatabaseUpdateTime->setRange(1, 9999);
    addRow(form, "Check for a Database Update every", seDatabaseUpdateTime, new QLabel(QStringLiteral("minute(s)")));
    txtDatabaseLocation = shownPath("txtDatabaseLocation", this);
    addRow(form, "Database Location:", txtDatabaseLocation);
    txtPDFFolderLocation = shownPath("txtPDFFolderLocation", this);
    addRow(form, "PDF Folder:", txtPDFFolderLocation);
    txtPONumberLocation = shownPath("txtPONumberLocation", this);
    addRow(form, "PO/Quote Number Folder:", txtPONumberLocation);
    txtDatabaseBackupLocation = shownPath("txtDatabaseBackupLocation", this);
    txtDatabaseBackupLocation->installEventFilter(this);
    btnDatabaseBackupLocationFolder = pushButton("btnDatabaseBackupLocationFolder", "...", this);
    btnDatabaseBackupLocationFolder->setAccessibleName(QStringLiteral("Select Database Backup Folder"));
    addRow(form, "Database Backup Location:", txtDatabaseBackupLocation, btnDatabaseBackupLocationFolder);
    formPage(this, form);
    connect(btnDatabaseBackupLocationFolder, &QPushButton::clicked, this, &OptionsNetworkingPage::browseBackupFolder);
}

void OptionsNetworkingPage::load(const TSettings &s)
{
    chkAutoRefreshSharedDB->setChecked(s.AutoRefreshSharedDB);
    seDatabaseUpdateTime->setValue(s.DatabaseUpdateTime);
    txtDatabaseLocation->setText(s.DatabaseLocation);
    // The PDF folder shown here is the same setting the General Settings page edits, and this page
    // only displays it.
    txtPDFFolderLocation->setText(s.PurchaseOrderFileDirectory);
    // When numbers are not shared, the field shows the translated words Not Shared instead of a
    // path.
    txtPONumberLocation->setText(s.UseSharedPONumbers ? s.SharedPONumbersLocation
                                                      : TranslateText(QStringLiteral("Not Shared")));
    if (s.SharedDatabaseBackup)
        txtDatabaseBackupLocation->setText(s.DatabaseBackupLocation);
    else
        txtDatabaseBackupLocation->setText(App().DocumentsFolder + QLatin1String(OptionsDefaults::BackupFileName));
    btnDatabaseBackupLocationFolder->setEnabled(s.SharedDatabaseBackup);
}

void OptionsNetworkingPage::saveBeforeSampleOrders(TSettings &s)
{
    s.AutoRefreshSharedDB = chkAutoRefreshSharedDB->isChecked();
    s.DatabaseUpdateTime = seDatabaseUpdateTime->value();
}

void OptionsNetworkingPage::save(TSettings &s)
{
    // When backups are not shared, the default path shown on the page is never written back, so
    // DatabaseBackupLocation keeps its value.
    if (s.SharedDatabaseBackup)
        s.DatabaseBackupLocation = txtDatabaseBackupLocation->text();
}

void OptionsNetworkingPage::browseBackupFolder()
{
    if (!App().Settings.SharedDatabaseBackup)
        return;
    const QString folder = QFileDialog::getExistingDirectory(
        window(), TranslateText(QStringLiteral("Select Database Backup Folder")),
        FileDialogFolder(txtDatabaseBackupLocation->text()));
    backupFolderChosen(folder);
}

void OptionsNetworkingPage::backupFolderChosen(const QString &folder)
{
    // The setting is checked again here, so a folder handed in directly is ignored while backups
    // are not shared.
    if (!folder.isEmpty() && App().Settings.SharedDatabaseBackup)
        txtDatabaseBackupLocation->setText(AppPaths::withSlash(folder));
}

bool OptionsNetworkingPage::eventFilter(QObject *watched, QEvent *event)
{
    // The backup edit is read-only: a click on it opens the chooser.
    if (event->type() == QEvent::MouseButtonRelease && watched == txtDatabaseBackupLocation)
        browseBackupFolder();
    return OptionsPage::eventFilter(watched, event);
}
