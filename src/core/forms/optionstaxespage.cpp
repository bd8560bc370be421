#include "core/forms/optionstaxespage.h"

#include "core/forms/numberinput.h"
#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace OptionsParts;

OptionsTaxesPage::OptionsTaxesPage()
    : OptionsPage("tabGeneral_Taxes", "Taxes")
{
    auto *form = new QFormLayout;
    chkUseTaxRate1 = checkBox("chkUseTaxRate1", "Use Tax Rate 1", this);
    form->addRow(chkUseTaxRate1);
    txtTaxRate1Name = lineEdit("txtTaxRate1Name", 50, this);
    addRow(form, "Tax Rate 1 Name:", txtTaxRate1Name);
    txtTaxRate1 = TaxRateBox("txtTaxRate1", this);
    addRow(form, "Tax Rate 1 (%):", txtTaxRate1);
    chkUseTaxRate2 = checkBox("chkUseTaxRate2", "Use Tax Rate 2", this);
    form->addRow(chkUseTaxRate2);
    txtTaxRate2Name = lineEdit("txtTaxRate2Name", 50, this);
    addRow(form, "Tax Rate 2 Name:", txtTaxRate2Name);
    txtTaxRate2 = TaxRateBox("txtTaxRate2", this);
    addRow(form, "Tax Rate 2 (%):", txtTaxRate2);
    chkCompoundTax = checkBox("chkCompoundTax",
                              "Use Compound Tax (Tax 2 will be applied to the sum of the Order Value and Tax 1)", this);
    form->addRow(chkCompoundTax);
    txtTaxNumber1 = lineEdit("txtTaxNumber1", 35, this);
    addRow(form, "VAT/Tax Number 1:", txtTaxNumber1);
    txtTaxNumber2 = lineEdit("txtTaxNumber2", 35, this);
    addRow(form, "VAT/Tax Number 2:", txtTaxNumber2);
    formPage(this, form);
}

void OptionsTaxesPage::load(const TSettings &s)
{
    chkUseTaxRate1->setChecked(s.UseTaxRate1);
    txtTaxRate1Name->setText(s.TaxRate1Name);
    txtTaxRate1->setValue(s.TaxRate1);
    chkUseTaxRate2->setChecked(s.UseTaxRate2);
    txtTaxRate2Name->setText(s.TaxRate2Name);
    txtTaxRate2->setValue(s.TaxRate2);
    chkCompoundTax->setChecked(s.CompoundTax);
    txtTaxNumber1->setText(s.TaxNumber1);
    txtTaxNumber2->setText(s.TaxNumber2);
}

void OptionsTaxesPage::saveBeforeSampleOrders(TSettings &s)
{
    s.TaxNumber1 = txtTaxNumber1->text();
    s.TaxNumber2 = txtTaxNumber2->text();
    s.UseTaxRate1 = chkUseTaxRate1->isChecked();
    s.TaxRate1Name = txtTaxRate1Name->text();
    s.TaxRate1 = txtTaxRate1->value();
    s.UseTaxRate2 = chkUseTaxRate2->isChecked();
    s.TaxRate2Name = txtTaxRate2Name->text();
    s.TaxRate2 = txtTaxRate2->value();
    s.CompoundTax = chkCompoundTax->isChecked();
}
