#pragma once

#include "core/forms/optionspage.h"

class QComboBox;

// Display Settings: how many decimal places prices, totals and tax subtotals show.
class OptionsDisplayPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsDisplayPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;

    QComboBox *cboProductPriceDP = nullptr, *cboTotalsDP = nullptr, *cboTaxDP = nullptr;
};
