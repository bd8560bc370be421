#pragma once

#include "core/forms/optionspage.h"

class QLabel;
class QRadioButton;

// Report Layout: the modern or the classic order printout, chosen by its
// button or by a click on its picture.
class OptionsReportLayoutPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsReportLayoutPage();

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QRadioButton *optReportLayoutModern = nullptr, *optReportLayoutClassic = nullptr;
    QLabel *JvImage3 = nullptr, *JvImage2 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
