#include "core/forms/optionsreporttitlespage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

using namespace OptionsParts;

OptionsReportTitlesPage::OptionsReportTitlesPage()
    : OptionsPage("tabReporting_ReportTitles", "Report Titles")
{
    auto *form = new QFormLayout;
    txtPurchaseOrderReportTitle = lineEdit("txtPurchaseOrderReportTitle", 30, this);
    addRow(form, "Purchase Order Printout Title:", txtPurchaseOrderReportTitle);
    txtQuoteRequestReportTitle = lineEdit("txtQuoteRequestReportTitle", 30, this);
    addRow(form, "Quote Request Title:", txtQuoteRequestReportTitle);
    chkPrintOrderPricesAndTotals = checkBox("chkPrintOrderPricesAndTotals", "Print Order Prices and Totals", this);
    form->addRow(chkPrintOrderPricesAndTotals);
    formPage(this, form);
}

void OptionsReportTitlesPage::load(const TSettings &s)
{
    txtPurchaseOrderReportTitle->setText(s.SupplierOrderReportTitle);
    txtQuoteRequestReportTitle->setText(s.QuoteRequestReportTitle);
    chkPrintOrderPricesAndTotals->setChecked(s.PrintOrderPricesAndTotals);
}

void OptionsReportTitlesPage::save(TSettings &s)
{
    s.SupplierOrderReportTitle = txtPurchaseOrderReportTitle->text();
    s.QuoteRequestReportTitle = txtQuoteRequestReportTitle->text();
    s.PrintOrderPricesAndTotals = chkPrintOrderPricesAndTotals->isChecked();
}
