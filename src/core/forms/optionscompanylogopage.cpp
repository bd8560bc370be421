/*
 * Builds the My Company Logo page: a check box for a custom logo, a path edit with a browse
 * button, a stretch check box, and a fixed frame. Inside the frame a 200 by 100 preview label and
 * a "No Company Logo Selected" label lie on the same spot, and only one of them is shown. Toggling
 * either check box runs its rule, which switches between the two labels and reloads the preview. A
 * file picked in the bitmap dialog goes through txtCustomImagePathDialogExecute. load sets the
 * boxes with their signals blocked and calls the rules itself, in its own order.
 */
#include "core/forms/optionscompanylogopage.h"

#include "core/forms/dialoghelpers.h"
#include "core/forms/optionsparts.h"
#include "core/messages.h"
#include "core/programimages.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace OptionsParts;

namespace {

// A blank white picture the size of the preview, put in it when load ends with no custom logo.
QPixmap whitePicture()
{
    QPixmap pm(200, 100);
    pm.fill(Qt::white);
    return pm;
}

} // namespace

OptionsCompanyLogoPage::OptionsCompanyLogoPage()
    : OptionsPage("tabGeneral_MyCompanyLogo", "My Company Logo")
{
    auto *form = new QFormLayout;
    chkUseCustomImage = checkBox("chkUseCustomImage", "Use Custom Company Logo", this);
    form->addRow(chkUseCustomImage);
    txtCustomImagePath = lineEdit("txtCustomImagePath", 0, this);
    btnCustomImagePath = pushButton("btnCustomImagePath", "...", this);
    btnCustomImagePath->setAccessibleName(QStringLiteral("Select Company Logo"));
    addRow(form, "Logo File:", txtCustomImagePath, btnCustomImagePath);
    chkStretchCompanyLogo = checkBox("chkStretchCompanyLogo", "Stretch Company Logo to Fit", this);
    form->addRow(chkStretchCompanyLogo);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frmCompanyLogo"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFixedSize(220, 120);
    // The preview and the no-logo label share the same geometry in the frame; only their
    // visibility decides which one the user sees.
    imgCompanyLogo = new QLabel(frame);
    imgCompanyLogo->setObjectName(QStringLiteral("imgCompanyLogo"));
    imgCompanyLogo->setGeometry(10, 10, 200, 100);
    imgCompanyLogo->setAlignment(Qt::AlignCenter);
    lblNoCompanyLogoSelected = new QLabel(QStringLiteral("No Company Logo Selected"), frame);
    lblNoCompanyLogoSelected->setObjectName(QStringLiteral("lblNoCompanyLogoSelected"));
    lblNoCompanyLogoSelected->setGeometry(10, 10, 200, 100);
    lblNoCompanyLogoSelected->setAlignment(Qt::AlignCenter);
    lblNoCompanyLogoSelected->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(frame);
    layout->addStretch();
    connect(chkUseCustomImage, &QCheckBox::toggled, this, &OptionsCompanyLogoPage::chkUseCustomImageClick);
    connect(chkStretchCompanyLogo, &QCheckBox::toggled, this, &OptionsCompanyLogoPage::chkStretchCompanyLogoClick);
    connect(btnCustomImagePath, &QPushButton::clicked, this, &OptionsCompanyLogoPage::browseLogoFile);
}

void OptionsCompanyLogoPage::load(const TSettings &s)
{
    // The rules run below in their own order, each once.
    const QSignalBlocker quietImage(chkUseCustomImage);
    const QSignalBlocker quietStretch(chkStretchCompanyLogo);
    // As a click would: a box that becomes checked runs its rule.
    chkUseCustomImage->setChecked(s.UseCustomCompanyLogo);
    // Calling the rule only when the setting is true matches a toggle to checked; it still reads
    // the path edit as it was before the next line sets it.
    if (s.UseCustomCompanyLogo)
        chkUseCustomImageClick();
    txtCustomImagePath->setText(s.CustomCompanyLogoPath);
    chkStretchCompanyLogo->setChecked(s.StretchCompanyLogo);
    if (s.StretchCompanyLogo)
        chkStretchCompanyLogoClick();
    // Set again outside the condition, so a false stretch setting also turns scaling off, which
    // the stretch rule above only does when called.
    imgCompanyLogo->setScaledContents(s.StretchCompanyLogo);

    // A stored path to a file that no longer exists is reported. The box is then unchecked, its
    // rule puts back the built-in logo and hides the preview, and the path is cleared, so the next
    // save stores no custom logo.
    if (chkUseCustomImage->isChecked() && !QFileInfo::exists(txtCustomImagePath->text())) {
        ShowInfoMessage(TranslateText("Cannot find image file - %1\r\n\r\nResetting to default.")
                            .arg(txtCustomImagePath->text()));
        chkUseCustomImage->setChecked(false);
        chkUseCustomImageClick();
        txtCustomImagePath->clear();
    }
    // Decides the final preview: the custom file is reloaded while still checked. Otherwise the
    // preview is hidden and given the white picture, which replaces the built-in logo the
    // unchecked rule set.
    if (chkUseCustomImage->isChecked()) {
        LoadLogoImage(txtCustomImagePath->text());
        imgCompanyLogo->show();
        lblNoCompanyLogoSelected->hide();
    } else {
        imgCompanyLogo->hide();
        lblNoCompanyLogoSelected->show();
        imgCompanyLogo->setPixmap(whitePicture());
    }
}

void OptionsCompanyLogoPage::save(TSettings &s)
{
    s.UseCustomCompanyLogo = chkUseCustomImage->isChecked();
    s.CustomCompanyLogoPath = txtCustomImagePath->text();
    s.StretchCompanyLogo = chkStretchCompanyLogo->isChecked();
}

QPixmap OptionsCompanyLogoPage::logoPicture() const
{
    // Returns whatever the preview last received: the custom bitmap, the built-in logo, or the
    // white picture left by load.
    return imgCompanyLogo->pixmap();
}

bool OptionsCompanyLogoPage::LoadLogoImage(const QString &fileName)
{
    QImage image;
    // Only the BMP format is asked for, matching the dialog's filter. An empty name or a failed
    // load returns false and keeps the previous picture.
    if (fileName.isEmpty() || !image.load(fileName, "BMP"))
        return false;
    imgCompanyLogo->setPixmap(QPixmap::fromImage(image));
    return true;
}

void OptionsCompanyLogoPage::logoSizeCheck()
{
    const QPixmap logo = imgCompanyLogo->pixmap();
    if (logo.isNull())
        return;
    // Either side over the preview's size warns: 250 by 80 warns because of its width, 200 by 100
    // does not.
    if (logo.width() > 200 || logo.height() > 100)
        ShowInfoMessage(TranslateText(QStringLiteral(
                            "The Company Logo you have selected is larger than 200 pixels wide or 100 pixels high.  This "
                            "may cause problems when viewing PROGRAM_NAME Reports and Orders and with saving Order PDFs."))
                        + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("Please resize your Company Logo with a graphics editing program.")));
}

void OptionsCompanyLogoPage::chkUseCustomImageClick()
{
    // Checked: the preview shows, and the path's file is loaded only if it exists, with the size
    // warning after a good load. Unchecked: the preview gets the built-in logo but stays hidden
    // behind the no-logo label.
    if (chkUseCustomImage->isChecked()) {
        imgCompanyLogo->show();
        lblNoCompanyLogoSelected->hide();
        const QString path = txtCustomImagePath->text();
        if (!path.isEmpty() && QFileInfo::exists(path) && LoadLogoImage(path))
            logoSizeCheck();
    } else {
        // The built-in company logo of the reports.
        imgCompanyLogo->setPixmap(ProgramResourceImage(QStringLiteral("REPORT_LOGO")));
        imgCompanyLogo->hide();
        lblNoCompanyLogoSelected->show();
    }
}

void OptionsCompanyLogoPage::chkStretchCompanyLogoClick()
{
    imgCompanyLogo->setScaledContents(chkStretchCompanyLogo->isChecked());
    // Scaling changes first, then the use-image rule reloads the current file, so the size warning
    // can appear again on a stretch toggle.
    chkUseCustomImageClick();
}

void OptionsCompanyLogoPage::txtCustomImagePathDialogExecute(const QString &fileName)
{
    if (fileName.isEmpty())
        return;
    txtCustomImagePath->setText(fileName);
    {
        // The chosen file is shown and checked below, once.
        const QSignalBlocker quiet(chkUseCustomImage);
        chkUseCustomImage->setChecked(true);
    }
    // The preview is shown even when the chosen file does not load; it then keeps its earlier
    // picture.
    if (LoadLogoImage(fileName))
        logoSizeCheck();
    imgCompanyLogo->show();
    lblNoCompanyLogoSelected->hide();
}

void OptionsCompanyLogoPage::browseLogoFile()
{
    // The dialog opens in the folder of the current path, or with an empty folder for
    // FileDialogFolder when there is none. A cancelled dialog gives an empty name, which the
    // handler ignores.
    const QString file = QFileDialog::getOpenFileName(window(), TranslateText(QStringLiteral("Select Company Logo")),
                                                      FileDialogFolder(txtCustomImagePath->text().isEmpty()
                                                                           ? QString()
                                                                           : QFileInfo(txtCustomImagePath->text()).absolutePath()),
                                                      QStringLiteral("Bitmap (*.bmp)"));
    txtCustomImagePathDialogExecute(file);
}
