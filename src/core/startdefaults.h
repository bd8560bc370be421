#pragma once

#include <QString>

#include <optional>

struct TSettings;

// Settings the program works out for itself when the settings file leaves
// them open: what a first run fills in, the report headers it writes once,
// and the display formats that follow the settings.

// The first tax rate a new settings file holds: the United Kingdom's
// standard rate.
inline constexpr double BuiltInTaxRate1 = 17.5;

// What a company of the country a dictionary language stands for starts
// with: that country's currency and standard tax rate. Only German (the euro,
// 19 %) and French (the euro, 20 %) have one; every other language, English
// among them, keeps the system's currency and the built-in rate.
struct LanguageCountryDefaults {
    QString CurrencySymbol;
    double TaxRate = 0;
};
std::optional<LanguageCountryDefaults> CountryDefaultsOf(int languageIndex);

// The first tax rate the start-up wizard proposes: the language's country's
// rate while the settings still hold the built-in one, else the settings'.
double ProposedTaxRate1(double storedRate, int languageIndex);

// The paper size setting for a first run: 1 (Letter) where the currency is
// the dollar, else 0 (A4).
int PaperSizeForCurrency(const QString &currencySymbol);

// What a first run fills in once the start-up wizard has run: a name and a
// company when the wizard left them empty ("No Name", "No Company"), the copy
// address from the first e-mail account, the paper size from the currency and
// the company name printed on orders. The wizard's flag is cleared.
void ApplyFirstRunDefaults(TSettings &settings, const QString &currencySymbol);

// The three classic report headers made from the company details (left: the
// office's telephone, fax, e-mail and web lines that are filled in; middle:
// the company name and its address in two lines, the second in the order the
// company's country writes it; right: empty), marked as
// generated so that the user's own headers are never replaced.
void SetDefaultClassicHeaders(TSettings &settings);

// The date order still undecided in the settings (-1) takes the one of the
// system's short date format.
void ResolveDateOrder(TSettings &settings, const QString &systemShortDateFormat);

// The medium ("mmm dd yyyy") and dashed ("mmm-dd-yyyy") date formats of the
// window for the settings' date order: 0 month first, anything else day first.
// The medium one writes the day as the chosen language does ("dd. mmm yyyy"
// in German); the dashed one names files and never changes.
QString MediumDateFormatFor(int mediumDateFormat);
QString DashedDateFormatFor(int mediumDateFormat);

// The number mask for amounts shown with that many decimal places
// ("#,##0.00"); a negative count shows none.
QString NumberMaskFor(int decimalPlaces);
// The mask of product prices: the currency's decimals, as the totals beside
// them show (totalsDecimals), and up to priceDecimals where the price has
// more ("#,##0.00#": 47.50 but 47.125).
QString PriceMaskFor(int priceDecimals, int totalsDecimals);
