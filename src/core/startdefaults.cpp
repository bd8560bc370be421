/*
 * Works out the values a first run and the display formats fall back on when the settings leave
 * them open. A dictionary language's index picks country defaults, which only replace the built-in
 * first tax rate. The currency picks the paper size, and ApplyFirstRunDefaults fills the company
 * name that SetDefaultClassicHeaders then prints first in the middle header. The masks and date
 * formats follow from their integer arguments and the display language's locale alone.
 */
#include "core/startdefaults.h"

#include "core/displayformat.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QStringList>
#include <algorithm>

std::optional<LanguageCountryDefaults> CountryDefaultsOf(int languageIndex)
{
    const QString euro = QStringLiteral("\u20AC");
    // An index that no language has, or a language with a code other than the two below, falls
    // through to std::nullopt.
    for (const DictionaryLanguage &l : DictionaryLanguages()) {
        if (l.index != languageIndex)
            continue;
        if (qstrcmp(l.code, "de") == 0)
            return LanguageCountryDefaults{euro, 19.0};
        if (qstrcmp(l.code, "fr") == 0)
            return LanguageCountryDefaults{euro, 20.0};
    }
    return std::nullopt;
}

double ProposedTaxRate1(double storedRate, int languageIndex)
{
    // A rate the user (or an administrator's settings file) set stays.
    const auto country = CountryDefaultsOf(languageIndex);
    // The comparison is exact, so only the untouched built-in value is swapped: a stored 17.5 with
    // French gives 20, a stored 16 with German stays 16, and 17.5 with a language without defaults
    // stays 17.5.
    return country && storedRate == BuiltInTaxRate1 ? country->TaxRate : storedRate;
}

int PaperSizeForCurrency(const QString &currencySymbol)
{
    // Dollar countries print on Letter, the rest of the world on A4.
    return currencySymbol == QLatin1String("$") ? 1 : 0;
}

void ApplyFirstRunDefaults(TSettings &settings, const QString &currencySymbol)
{
    settings.FirstRun = false;
    if (settings.Name.isEmpty())
        settings.Name = QStringLiteral("No Name");
    if (settings.Company.isEmpty())
        settings.Company = QStringLiteral("No Company");
    settings.UserCC = settings.EmailAccounts[0].YourEmail;
    settings.Size = PaperSizeForCurrency(currencySymbol);
    // This runs after the company default, so an empty company also prints as "No Company" on
    // orders.
    settings.OrderPrintoutCompanyName = settings.Company;
}

void SetDefaultClassicHeaders(TSettings &s)
{
    // Only the extra parts are skipped when empty, and an empty first part stays: ("1 High St",
    // {"", "Town"}) gives "1 High St, Town", while ("", {"Town"}) gives ", Town".
    auto joined = [](QString first, const QStringList &more) {
        for (const QString &m : more)
            if (!m.isEmpty())
                first += QStringLiteral(", ") + m;
        return first;
    };
    s.ClassicReportHeaderMiddle = QStringList{
        s.OrderPrintoutCompanyName,
        joined(s.CompanyAddress1, {s.CompanyAddress2, s.CompanyAddress3}),
        CityLine(s.CompanyCity, s.CompanyRegion, s.CompanyPostcode, s.CompanyCountry,
                 PostcodeBeforeCity(s.CompanyCountry, CurrentDictionaryLanguage())),
    };
    // Made once, in the language chosen by then, as the user's own text.
    QStringList left{TranslateText("Main Office:"), TranslateText("Tel: ") + s.CompanyTel};
    // The office and telephone lines always appear, even with no telephone number; the fax, e-mail
    // and web lines appear only when filled in.
    if (!s.CompanyFax.isEmpty())
        left << TranslateText("Fax: ") + s.CompanyFax;
    if (!s.CompanyEmail.isEmpty())
        left << TranslateText("Email: ") + s.CompanyEmail;
    if (!s.CompanyWeb.isEmpty())
        left << TranslateText("Web: ") + s.CompanyWeb;
    s.ClassicReportHeaderLeft = left;
    s.ClassicReportHeaderRight.clear();
    s.GeneratedDefaultClassicTemplateHeaders = true;
}

void ResolveDateOrder(TSettings &settings, const QString &systemShortDateFormat)
{
    if (settings.MediumDateFormat == -1)
        settings.MediumDateFormat = DateOrderOf(systemShortDateFormat);
}

QString MediumDateFormatFor(int mediumDateFormat)
{
    if (mediumDateFormat == 0)
        return QStringLiteral("mmm dd yyyy");
    // Languages that write the day as an ordinal ("14. Dez. 2026") do so in
    // their long date too ("d. MMMM").
    return DisplayLanguageLocale().dateFormat(QLocale::LongFormat).contains(QLatin1String("d. "))
        ? QStringLiteral("dd. mmm yyyy")
        : QStringLiteral("dd mmm yyyy");
}

QString DashedDateFormatFor(int mediumDateFormat)
{
    return mediumDateFormat == 0 ? QStringLiteral("mmm-dd-yyyy") : QStringLiteral("dd-mmm-yyyy");
}

QString NumberMaskFor(int decimalPlaces)
{
    // A count of 2 gives "#,##0.00"; a count of 0, or a negative one, gives "#,##0." with nothing
    // after the point.
    return QStringLiteral("#,##0.") + QString(std::max(0, decimalPlaces), QLatin1Char('0'));
}

QString PriceMaskFor(int priceDecimals, int totalsDecimals)
{
    // always is the totals' decimals capped to the price's. Price 3 with totals 2 gives two fixed
    // zeros and one optional digit, "#,##0.00#"; totals 4 with price 3 gives "#,##0.000".
    const int always = std::clamp(totalsDecimals, 0, std::max(0, priceDecimals));
    return QStringLiteral("#,##0.") + QString(always, QLatin1Char('0'))
        + QString(std::max(0, priceDecimals) - always, QLatin1Char('#'));
}
