#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// Report Printout Settings: the company name printed, margins, paper size
// and what the printouts show of the company.
class OptionsPrintoutPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsPrintoutPage();

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QLineEdit *txtOrderPrintoutCompanyName = nullptr;
    QDoubleSpinBox *txtTopReportMargin = nullptr, *txtBottomReportMargin = nullptr;
    QComboBox *cboPageSize = nullptr;
    QCheckBox *chkPrintCompanyDetailsOnReport = nullptr, *chkDisplayBlueLineSeparator = nullptr;
};
