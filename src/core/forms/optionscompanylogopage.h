#pragma once

#include "core/forms/optionspage.h"

#include <QPixmap>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// My Company Logo: a bitmap of the user's own in place of the program's logo
// on the printouts, with a preview that warns of a logo too large for them.
class OptionsCompanyLogoPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsCompanyLogoPage();

    // A stored logo file that has gone is reported and the logo reset.
    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    // A logo file chosen in the path edit's file dialog.
    void txtCustomImagePathDialogExecute(const QString &fileName);
    // Loads a bitmap into the preview; an unreadable file leaves it as it was.
    bool LoadLogoImage(const QString &fileName);
    // The picture the logo preview holds.
    QPixmap logoPicture() const;

    QCheckBox *chkUseCustomImage = nullptr, *chkStretchCompanyLogo = nullptr;
    QLineEdit *txtCustomImagePath = nullptr;
    QPushButton *btnCustomImagePath = nullptr;
    QLabel *imgCompanyLogo = nullptr, *lblNoCompanyLogoSelected = nullptr;

private:
    void chkUseCustomImageClick();
    void chkStretchCompanyLogoClick();
    void logoSizeCheck();
    void browseLogoFile();
};
