#pragma once

#include <QChar>
#include <QDateTime>
#include <QLocale>
#include <QString>

// Formats numbers and dates with the masks the program stores in its settings
// and reports: number masks such as "#,##0.000" or "00000" and date formats
// such as "mmm dd yyyy" or "dd-mmm-yyyy". Number separators and month and day
// names come from the language the user chose in the program, date and time
// separators from the system, unless given. Every amount, percentage and
// quantity a person reads goes through here, so that one language shows one
// form; numbers written for files and other programs do not.
struct DisplayLocale {
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandSeparator = QLatin1Char(',');
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    // Where month and day names come from.
    QLocale names = QLocale::c();
    // What the user reads: the separators of the program's language (App()'s,
    // see ApplyLanguageNumbers), the names of the dictionary's language, the
    // system's date and time separators.
    static DisplayLocale program();
    // Separators and names taken from one locale.
    static DisplayLocale of(const QLocale &locale);
    // Dates inside file names the program finds again by name: their month
    // names never change with the chosen language.
    static DisplayLocale forFileNames();

    bool operator==(const DisplayLocale &) const = default;
};

// The locale of a dictionary language (the index LanguageCode stores): its
// month and day names and its way of writing a date. English, and no choice
// yet, keep the system's own English (American or British) or else the
// British order.
QLocale LanguageLocale(int language);
// The locale of the language the dictionary speaks now. Widgets that show and
// take numbers themselves (spin boxes) are given it.
QLocale DisplayLanguageLocale();

// Sets App()'s decimal and thousands separators to those of the language the
// dictionary speaks now: a German program on an English system writes
// "1.234,50", an English one on a German system "1,234.50".
void ApplyLanguageNumbers();

// A date written out in full as the chosen language writes it: "Monday, 28
// December 2026", "Montag, 28. Dezember 2026", "lundi 28 décembre 2026".
// Empty for no date.
QString LongDateText(const QDate &date);

// A number with a mask: "0" a digit that is always shown, "#" a digit shown
// when significant, "." the decimal separator, "," anywhere left of the point
// switches on thousands grouping, text in quotes is copied; up to three
// sections "positive;negative;zero".
QString FormatFloat(const QString &mask, double value, const DisplayLocale &locale = DisplayLocale::program());

// An amount in the mask after its currency symbol, a negative one with its
// minus sign before both ("-€0,01"), as a discount or a rounding row reads.
QString CurrencyAmountText(const QString &currency, const QString &mask, double value,
                           const DisplayLocale &locale = DisplayLocale::program());

// The value rounded to that many decimals as FormatFloat shows it: half away
// from zero, so a file written from an amount says what the window shows.
double RoundAsShown(double value, int decimals);

// A date and time with a format: d dd ddd dddd, m mm mmm mmmm (minutes after
// h), yy yyyy, h hh, n nn, s ss, am/pm, "/" and ":" the locale's separators,
// text in quotes copied. Names come from the locale's names.
QString FormatDateTime(const QString &format, const QDateTime &value, const DisplayLocale &locale = DisplayLocale::program());

// The day-first or month-first order of a short date format: scanning from
// the left, the first "m" means month first (0), a "d" or neither means day
// first (1).
int DateOrderOf(const QString &shortDateFormat);

// Percentages such as a supplier's discount: no leading zeros, at most two
// decimals ("0", "5", "12.5").
inline constexpr const char *PercentMask = "0.##";

// Where an address writes its post code: before the city, as most of Europe
// does ("70565 Stuttgart"), or after the city with the region ("Leeds",
// "Yorkshire, LS1 4AB"; "Boston", "MA, 02110"). The custom of the country the
// address names, when it is known by its English or its own name or by its
// code; an address without a country, or with one not known, follows the
// language of the dictionary index given (English: the city first).
bool PostcodeBeforeCity(const QString &country, int language);

// The city and region lines of an address printed one part a line: with the
// post code first "70565 Stuttgart" and the region alone, else the city alone
// and the region and post code joined by ", " (either alone when the other
// is empty).
struct AddressCityLines {
    QString city;
    QString region;
};
AddressCityLines CityAndRegionLines(const QString &city, const QString &region, const QString &postcode,
                                    bool postcodeFirst);

// City, region, post code and country on one line, joined by ", " with the
// empty ones left out but for the city: "Leeds, Yorkshire, LS1 4AB, United
// Kingdom", or with the post code first "70565 Stuttgart, Germany".
QString CityLine(const QString &city, const QString &region, const QString &postcode, const QString &country,
                 bool postcodeFirst);
