#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;

// Taxes: the two tax rates, whether the second compounds, and the company's tax numbers.
class OptionsTaxesPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsTaxesPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;

    QCheckBox *chkUseTaxRate1 = nullptr, *chkUseTaxRate2 = nullptr, *chkCompoundTax = nullptr;
    QLineEdit *txtTaxRate1Name = nullptr, *txtTaxRate2Name = nullptr, *txtTaxNumber1 = nullptr, *txtTaxNumber2 = nullptr;
    QDoubleSpinBox *txtTaxRate1 = nullptr, *txtTaxRate2 = nullptr;
};
