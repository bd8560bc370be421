#include "core/forms/optionsprintoutpage.h"

#include "core/forms/optionsparts.h"
#include "core/reportmargins.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace OptionsParts;

OptionsPrintoutPage::OptionsPrintoutPage()
    : OptionsPage("tabReporting_ReportPrintoutSettings", "Report Printout Settings")
{
    auto *form = new QFormLayout;
    txtOrderPrintoutCompanyName = lineEdit("txtOrderPrintoutCompanyName", 50, this);
    addRow(form, "Printout Company Name:", txtOrderPrintoutCompanyName);
    // Bounded: larger margins leave a page no room for a line.
    txtTopReportMargin = decimalEdit("txtTopReportMargin", 2, MaxReportMarginMm, this);
    addRow(form, "Top Printout Margin:", txtTopReportMargin, new QLabel(QStringLiteral("mm")));
    txtBottomReportMargin = decimalEdit("txtBottomReportMargin", 2, MaxReportMarginMm, this);
    addRow(form, "Bottom Printout Margin:", txtBottomReportMargin, new QLabel(QStringLiteral("mm")));
    cboPageSize = new QComboBox(this);
    cboPageSize->setObjectName(QStringLiteral("cboPageSize"));
    cboPageSize->addItem(QStringLiteral("A4"));
    cboPageSize->addItem(QStringLiteral("Letter"));
    addRow(form, "Page Size:", cboPageSize);
    chkPrintCompanyDetailsOnReport = checkBox(
        "chkPrintCompanyDetailsOnReport", "Print my Company Details on the Quote Request/Purchase Order Printouts", this);
    form->addRow(chkPrintCompanyDetailsOnReport);
    chkDisplayBlueLineSeparator =
        checkBox("chkDisplayBlueLineSeparator", "Display 'Blue Line' separator on Reports and Printouts.", this);
    form->addRow(chkDisplayBlueLineSeparator);
    formPage(this, form);
}

void OptionsPrintoutPage::load(const TSettings &s)
{
    txtOrderPrintoutCompanyName->setText(s.OrderPrintoutCompanyName);
    txtTopReportMargin->setValue(s.TopReportMargin);
    txtBottomReportMargin->setValue(s.BottomReportMargin);
    cboPageSize->setCurrentIndex(qBound(0, s.Size, 1));
    chkPrintCompanyDetailsOnReport->setChecked(s.PrintCompanyDetailsOnReport);
    chkDisplayBlueLineSeparator->setChecked(s.DisplayBlueLineSeparator);
}

void OptionsPrintoutPage::save(TSettings &s)
{
    s.OrderPrintoutCompanyName = txtOrderPrintoutCompanyName->text();
    s.TopReportMargin = txtTopReportMargin->value();
    s.BottomReportMargin = txtBottomReportMargin->value();
    s.Size = cboPageSize->currentIndex();
    s.PrintCompanyDetailsOnReport = chkPrintCompanyDetailsOnReport->isChecked();
    s.DisplayBlueLineSeparator = chkDisplayBlueLineSeparator->isChecked();
}
