/*
 * Formats numbers, currency, dates and addresses for display. DisplayLocale carries the separators
 * and the locale whose day and month names are used. program() combines the language's names with
 * the separators held in App(), which ApplyLanguageNumbers sets from the language, so calling that
 * first gives program() the language's separators. FormatFloat reads masks of up to three used
 * sections (positive, negative, zero) made of 0, #, comma and point, rounding half away from zero
 * through RoundAsShown. FormatDateTime expands runs of d, m, y, h, n and s and am/pm. The address
 * helpers decide from a country name, or failing that the language, whether the post code precedes
 * the city.
 */
#include "displayformat.h"

#include "appglobals.h"
#include "translation.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <cmath>

DisplayLocale DisplayLocale::program()
{
    // Starts from the system's values, then replaces the names and number separators; the date
    // separator stays the system's.
    DisplayLocale d = of(QLocale::system());
    d.names = DisplayLanguageLocale();
    d.decimalSeparator = App().DecimalSeparator;
    d.thousandSeparator = App().ThousandSeparator;
    return d;
}

DisplayLocale DisplayLocale::forFileNames()
{
    // As the names were always written: the computer's own month names.
    return of(QLocale::system());
}

QLocale LanguageLocale(int language)
{
    const auto &languages = DictionaryLanguages();
    const QLocale system = QLocale::system();
    // An index at or below LanguageEnglish or past the table gives the system locale on an English
    // system (its own country kept), otherwise the C locale.
    if (language <= LanguageEnglish || language >= int(languages.size()))
        return system.language() == QLocale::English ? system : QLocale::c();
    const QLocale chosen(QString::fromLatin1(languages[size_t(language)].code));
    // The computer's own country where it speaks that language (de_AT, fr_CH).
    return system.language() == chosen.language() ? system : chosen;
}

QLocale DisplayLanguageLocale()
{
    return LanguageLocale(CurrentDictionaryLanguage());
}

void ApplyLanguageNumbers()
{
    // Overwrites the global separators that DisplayLocale::program reads.
    const DisplayLocale language = DisplayLocale::of(DisplayLanguageLocale());
    App().DecimalSeparator = language.decimalSeparator;
    App().ThousandSeparator = language.thousandSeparator;
}

QString LongDateText(const QDate &date)
{
    // An invalid date gives an empty string.
    return date.isValid() ? DisplayLanguageLocale().toString(date, QLocale::LongFormat) : QString();
}

DisplayLocale DisplayLocale::of(const QLocale &l)
{
    DisplayLocale d;
    d.names = l;
    // Only the first character of each separator is kept; an empty one leaves the default.
    if (!l.decimalPoint().isEmpty())
        d.decimalSeparator = l.decimalPoint().at(0);
    if (!l.groupSeparator().isEmpty())
        d.thousandSeparator = l.groupSeparator().at(0);
    // The first non-letter of the short date format is the date separator: "dd.MM.yyyy" gives '.'
    // and "M/d/yy" gives '/'. A format with no such character leaves the default.
    const QString fmt = l.dateFormat(QLocale::ShortFormat);
    for (QChar c : fmt)
        if (!c.isLetter()) {
            d.dateSeparator = c;
            break;
        }
    return d;
}

namespace {

// Semicolons inside single or double quotes do not split: "0.00;(0.00);'-'" gives three sections.
// An empty mask gives one empty section.
QStringList splitSections(const QString &mask)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            cur += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            cur += c;
        } else if (c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

// A separator goes before each digit that has a multiple of three digits after it: "1234567" with
// ',' gives "1,234,567".
QString groupDigits(const QString &digits, QChar sep)
{
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += digits.at(i);
    }
    return out;
}

// Formats the magnitude with one section of a mask.
QString formatSection(const QString &section, double magnitude, const DisplayLocale &loc)
{
    // Only placeholder counts matter. Zeros before the point set the minimum integer digits, zeros
    // and hashes after it set the decimals, and a comma before the point turns on grouping. Text
    // before the first placeholder is the prefix.
    QString prefix, suffix;
    int intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool grouping = false, point = false, seenPlaceholder = false;
    QChar quote;
    QString pending; // literal text seen after the first placeholder
    for (QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (seenPlaceholder ? pending : prefix) += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenPlaceholder = true;
            // Literal text is cleared at each placeholder, so only text after the last one
            // survives as the suffix.
            pending.clear();
            if (point)
                (c == QLatin1Char('0') ? fracZeros : fracHashes) += 1;
            else if (c == QLatin1Char('0'))
                ++intZeros;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
            // The point counts as a placeholder, so text after it goes to the suffix even with no
            // digits following.
            seenPlaceholder = true;
        } else if (c == QLatin1Char(',') && !point) {
            grouping = true;
        } else {
            (seenPlaceholder ? pending : prefix) += c;
        }
    }
    suffix = pending;
    // A section without placeholders is pure literal, such as a zero section "-".
    if (!seenPlaceholder)
        return prefix;
    const int decimals = fracZeros + fracHashes;
    // For "#,##0.00" and 1234.5: one integer zero, two decimals, text "1234.50", grouped to
    // "1,234" and joined as "1,234.50" with the locale's separators.
    const double rounded = RoundAsShown(magnitude, decimals);
    QString text = QString::number(rounded, 'f', decimals);
    QString intPart = text.section(QLatin1Char('.'), 0, 0);
    QString fracPart = decimals > 0 ? text.section(QLatin1Char('.'), 1, 1) : QString();
    // Trailing zeros beyond the mask's zeros are dropped. "0.##" on 2.5 gives "2.50", then "2.5";
    // on 2.0 it gives "2" with no separator.
    while (fracPart.size() > fracZeros && fracPart.endsWith(QLatin1Char('0')))
        fracPart.chop(1);
    // With no integer zero, a zero integer part disappears: ".00" on 0.5 gives ".50".
    if (intPart == QLatin1String("0") && intZeros == 0)
        intPart.clear();
    while (intPart.size() < intZeros)
        intPart.prepend(QLatin1Char('0'));
    if (grouping)
        intPart = groupDigits(intPart, loc.thousandSeparator);
    QString out = prefix + intPart;
    if (!fracPart.isEmpty())
        out += loc.decimalSeparator + fracPart;
    return out + suffix;
}

} // namespace

QString CurrencyAmountText(const QString &currency, const QString &mask, double value, const DisplayLocale &locale)
{
    // The sign goes before the currency and FormatFloat gets the magnitude: -5 with "$" and "0.00"
    // gives "-$5.00". A mask's negative section is therefore never used here.
    return (value < 0 ? QStringLiteral("-") : QString()) + currency + FormatFloat(mask, std::fabs(value), locale);
}

double RoundAsShown(double value, int decimals)
{
    // Half away from zero, as the stored amounts were always shown.
    const double scale = std::pow(10.0, decimals);
    // The 1e-9 lifts values stored just below a half. 2.675 × 100 is 267.4999…, and adding 0.5 and
    // 1e-9 floors to 268, giving 2.68. The sign is put back afterwards, so -2.675 gives -2.68.
    const double magnitude = std::floor(std::fabs(value) * scale + 0.5 + 1e-9) / scale;
    return value < 0 ? -magnitude : magnitude;
}

QString FormatFloat(const QString &mask, double value, const DisplayLocale &locale)
{
    if (mask.isEmpty())
        return QString::number(value, 'g', 15).replace(QLatin1Char('.'), locale.decimalSeparator);
    const QStringList sections = splitSections(mask);
    const bool negative = value < 0;
    QString section = sections.at(0);
    bool signFromSection = false;
    // A negative section that is present and not empty supplies its own sign, e.g. "(0.00)".
    if (negative && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        signFromSection = true;
    }
    // The zero section applies only to an exact zero.
    if (value == 0 && sections.size() > 2 && !sections.at(2).isEmpty())
        section = sections.at(2);
    QString out = formatSection(section, std::fabs(value), locale);
    // A negative amount that rounds to zero is shown without a sign.
    if (negative && !signFromSection) {
        // -0.004 with "0.00" gives "0.00", while -0.5 gives "-0.50".
        bool allZero = true;
        for (QChar c : out)
            if (c.isDigit() && c != QLatin1Char('0'))
                allZero = false;
        if (!allZero)
            out.prepend(QLatin1Char('-'));
    }
    return out;
}

QString FormatDateTime(const QString &format, const QDateTime &value, const DisplayLocale &locale)
{
    const QLocale &sys = locale.names;
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    bool lastWasHour = false;
    const int n = format.size();
    // Length of the run of the same letter from i, case ignored, so "dD" counts as two.
    auto runOf = [&](int i) {
        int j = i;
        while (j < n && format.at(j).toLower() == format.at(i).toLower())
            ++j;
        return j - i;
    };
    // Any am/pm in the format switches every hour to the 12-hour clock.
    bool ampm = format.contains(QLatin1String("am/pm"), Qt::CaseInsensitive);
    for (int i = 0; i < n;) {
        const QChar c = format.at(i);
        const QChar lc = c.toLower();
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Quoted text is copied without its quotes; an unclosed quote runs to the end.
            int j = format.indexOf(c, i + 1);
            if (j < 0)
                j = n;
            out += format.mid(i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (format.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) {
            // Always a lower-case "am" or "pm", whatever case the format used.
            out += t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
            i += 5;
            continue;
        }
        const int len = runOf(i);
        if (lc == QLatin1Char('d')) {
            if (len == 1) out += QString::number(d.day());
            else if (len == 2) out += QString::number(d.day()).rightJustified(2, QLatin1Char('0'));
            else if (len == 3) out += sys.dayName(d.dayOfWeek(), QLocale::ShortFormat);
            else out += sys.dayName(d.dayOfWeek(), QLocale::LongFormat);
            lastWasHour = false;
        } else if (lc == QLatin1Char('m')) {
            // m or mm after an hour means minutes, so "h:mm" shows minutes. Only d, m and y set
            // lastWasHour false and only h sets it true; separators and other runs leave it alone.
            if (lastWasHour && len <= 2) {
                out += len == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, QLatin1Char('0'));
            } else if (len == 1) out += QString::number(d.month());
            else if (len == 2) out += QString::number(d.month()).rightJustified(2, QLatin1Char('0'));
            else if (len == 3) out += sys.monthName(d.month(), QLocale::ShortFormat);
            else out += sys.monthName(d.month(), QLocale::LongFormat);
            lastWasHour = false;
        } else if (lc == QLatin1Char('y')) {
            // One or two y give year % 100 zero-padded, so year 7 gives "07"; three or more give
            // the full year.
            out += len <= 2 ? QString::number(d.year() % 100).rightJustified(2, QLatin1Char('0')) : QString::number(d.year());
            lastWasHour = false;
        } else if (lc == QLatin1Char('h')) {
            int h = t.hour();
            if (ampm) {
                // Hour 0 becomes 12 and hour 13 becomes 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += len == 1 ? QString::number(h) : QString::number(h).rightJustified(2, QLatin1Char('0'));
            lastWasHour = true;
        } else if (lc == QLatin1Char('n')) {
            out += len == 1 ? QString::number(t.minute()) : QString::number(t.minute()).rightJustified(2, QLatin1Char('0'));
        } else if (lc == QLatin1Char('s')) {
            out += len == 1 ? QString::number(t.second()) : QString::number(t.second()).rightJustified(2, QLatin1Char('0'));
        } else if (c == QLatin1Char('/')) {
            // Each '/' becomes the locale's date separator, and each ':' below its time separator.
            out += QString(locale.dateSeparator).repeated(len);
        } else if (c == QLatin1Char(':')) {
            out += QString(locale.timeSeparator).repeated(len);
        } else {
            // Any other run is copied as it stands.
            out += format.mid(i, len);
        }
        i += len;
    }
    return out;
}

int DateOrderOf(const QString &shortDateFormat)
{
    // The first m or d decides: "M/d/yyyy" gives 0, while "dd.MM.yyyy" and a format with neither
    // give 1.
    for (QChar c : shortDateFormat) {
        const QChar l = c.toLower();
        if (l == QLatin1Char('m'))
            return 0;
        if (l == QLatin1Char('d'))
            return 1;
    }
    return 1;
}

namespace {

// A country's name as it is compared: letters and digits only, without
// accents or case ("U.S.A." and "usa", "États-Unis" and "etats unis").
QString countryKey(const QString &name)
{
    QString key;
    // NFKD splits an accented letter into its base and a combining mark, and the mark is not a
    // letter or number, so it drops out.
    for (const QChar c : name.normalized(QString::NormalizationForm_KD))
        if (c.isLetterOrNumber())
            key += c.toCaseFolded();
    return key;
}

// The countries known by their English and their own names and their codes,
// and by the names their neighbours write on addresses for the countries
// that write the city first.
const QHash<QString, QLocale::Territory> &knownCountries()
{
    // Built once, on first use. A key inserted twice keeps the last territory, so the extra names,
    // inserted last, win any clash with a locale's name.
    static const QHash<QString, QLocale::Territory> countries = [] {
        QHash<QString, QLocale::Territory> known;
        const QList<QLocale> locales =
            QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            const QLocale::Territory territory = locale.territory();
            if (territory == QLocale::AnyTerritory)
                continue;
            // Territory codes become keys too, case-folded like the names.
            for (const QString &name : {QLocale::territoryToString(territory), locale.nativeTerritoryName(),
                                        QLocale::territoryToCode(territory)})
                if (const QString key = countryKey(name); !key.isEmpty())
                    known.insert(key, territory);
        }
        // Extra spellings and names in other languages; both "Grossbritannien" and the sharp-s
        // form are listed.
        const std::pair<const char *, QLocale::Territory> other[] = {
            {"USA", QLocale::UnitedStates},
            {"U.S.", QLocale::UnitedStates},
            {"United States of America", QLocale::UnitedStates},
            {"America", QLocale::UnitedStates},
            {"Vereinigte Staaten", QLocale::UnitedStates},
            {"Etats-Unis", QLocale::UnitedStates},
            {"UK", QLocale::UnitedKingdom},
            {"Great Britain", QLocale::UnitedKingdom},
            {"Britain", QLocale::UnitedKingdom},
            {"England", QLocale::UnitedKingdom},
            {"Scotland", QLocale::UnitedKingdom},
            {"Wales", QLocale::UnitedKingdom},
            {"Northern Ireland", QLocale::UnitedKingdom},
            {"Grossbritannien", QLocale::UnitedKingdom},
            {"Gro\u00dfbritannien", QLocale::UnitedKingdom},
            {"Vereinigtes K\u00f6nigreich", QLocale::UnitedKingdom},
            {"Royaume-Uni", QLocale::UnitedKingdom},
            {"Angleterre", QLocale::UnitedKingdom},
            {"Ecosse", QLocale::UnitedKingdom},
            {"Irland", QLocale::Ireland},
            {"Irlande", QLocale::Ireland},
            {"Kanada", QLocale::Canada},
            {"Australien", QLocale::Australia},
            {"Australie", QLocale::Australia},
            {"Neuseeland", QLocale::NewZealand},
            {"Nouvelle-Zelande", QLocale::NewZealand},
        };
        for (const auto &[name, territory] : other)
            known.insert(countryKey(QString::fromUtf8(name)), territory);
        return known;
    }();
    return countries;
}

// The countries whose addresses put the post code after the city.
bool writesCityFirst(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::UnitedKingdom:
    case QLocale::Ireland:
    case QLocale::Australia:
    case QLocale::NewZealand:
    case QLocale::India:
    case QLocale::SouthAfrica:
    case QLocale::Singapore:
    case QLocale::Brazil:
    case QLocale::Indonesia:
    case QLocale::Thailand:
    case QLocale::Philippines:
    case QLocale::Latvia:
        return true;
    default:
        return false;
    }
}

QString postcodeAndCity(const QString &postcode, const QString &city)
{
    // No space when either part is empty.
    if (postcode.isEmpty() || city.isEmpty())
        return postcode + city;
    return postcode + QLatin1Char(' ') + city;
}

} // namespace

bool PostcodeBeforeCity(const QString &country, int language)
{
    const QString key = countryKey(country);
    // An empty key skips the lookup, so a blank country falls through to the language.
    const auto known = key.isEmpty() ? knownCountries().constEnd() : knownCountries().constFind(key);
    if (known != knownCountries().constEnd())
        return !writesCityFirst(*known);
    const auto &languages = DictionaryLanguages();
    // With no recognized country and English or an out-of-range language index, the city comes
    // first.
    if (language <= LanguageEnglish || language >= int(languages.size()))
        return false;
    // Otherwise the territory of the language's locale code decides.
    return !writesCityFirst(QLocale(QString::fromLatin1(languages[size_t(language)].code)).territory());
}

AddressCityLines CityAndRegionLines(const QString &city, const QString &region, const QString &postcode,
                                    bool postcodeFirst)
{
    // With the post code first, the city line reads like "10115 Berlin". Otherwise the post code
    // follows the region on the second line: "IL" and "62701" give "IL, 62701", and with either
    // empty they are joined without a separator.
    if (postcodeFirst)
        return {postcodeAndCity(postcode, city), region};
    if (region.isEmpty() || postcode.isEmpty())
        return {city, region + postcode};
    return {city, region + QStringLiteral(", ") + postcode};
}

QString CityLine(const QString &city, const QString &region, const QString &postcode, const QString &country,
                 bool postcodeFirst)
{
    QString line = postcodeFirst ? postcodeAndCity(postcode, city) : city;
    // Empty parts are skipped, so no doubled commas: "Springfield", "IL", "62701", "USA" give
    // "Springfield, IL, 62701, USA".
    const QStringList rest = postcodeFirst ? QStringList{region, country} : QStringList{region, postcode, country};
    for (const QString &part : rest)
        if (!part.isEmpty())
            line += QStringLiteral(", ") + part;
    return line;
}
