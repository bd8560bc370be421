#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QLineEdit;

// Report Titles: the printouts' titles and whether orders print their prices.
class OptionsReportTitlesPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsReportTitlesPage();

    void load(const TSettings &s) override;
    void save(TSettings &s) override;

    QLineEdit *txtPurchaseOrderReportTitle = nullptr, *txtQuoteRequestReportTitle = nullptr;
    QCheckBox *chkPrintOrderPricesAndTotals = nullptr;
};
