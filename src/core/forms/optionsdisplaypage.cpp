/*
 * Builds the Display Settings page: three combo boxes for the decimal places of product prices,
 * totals and tax subtotals. The page maps between each combo's index and the stored count. A
 * stored count outside 2 to 4 is shown clamped, and the next save writes back that clamped value.
 */
#include "core/forms/optionsdisplaypage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QComboBox>
#include <QFormLayout>

using namespace OptionsParts;

namespace {

// The places are 2 to 4, at the items' indexes 0 to 2.
QComboBox *decimalPlaces(const char *name, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->addItems({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    return combo;
}

void showPlaces(QComboBox *combo, int places)
{
    // qBound keeps the index within 0 to 2: a stored 5 shows as index 2 (4 places), a stored 0 as
    // index 0 (2 places).
    combo->setCurrentIndex(qBound(0, places - 2, 2));
}

int shownPlaces(const QComboBox *combo)
{
    // The inverse of showPlaces within the range: index 1 gives 3 places.
    return combo->currentIndex() + 2;
}

} // namespace

OptionsDisplayPage::OptionsDisplayPage()
    : OptionsPage("tabGeneral_DisplaySettings", "Display Settings")
{
    auto *form = new QFormLayout;
    cboProductPriceDP = decimalPlaces("cboProductPriceDP", this);
    cboTotalsDP = decimalPlaces("cboTotalsDP", this);
    cboTaxDP = decimalPlaces("cboTaxDP", this);
    addRow(form, "No. of Decimal Places for Product Prices", cboProductPriceDP);
    addRow(form, "No. of Decimal Places for Total Prices", cboTotalsDP);
    addRow(form, "No. of Decimal Places for Tax Item Subtotals", cboTaxDP);
    formPage(this, form);
}

void OptionsDisplayPage::load(const TSettings &s)
{
    showPlaces(cboProductPriceDP, s.ProductPriceDP);
    showPlaces(cboTotalsDP, s.TotalsDP);
    showPlaces(cboTaxDP, s.TaxDP);
}

void OptionsDisplayPage::saveBeforeSampleOrders(TSettings &s)
{
    s.ProductPriceDP = shownPlaces(cboProductPriceDP);
    s.TotalsDP = shownPlaces(cboTotalsDP);
    s.TaxDP = shownPlaces(cboTaxDP);
}
