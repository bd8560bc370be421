/*
 * Tests the display formatting: mask-based numbers, date and time format strings, dates and
 * separators in the chosen dictionary language, the day/month order read from a short date format,
 * and address line layout by postcode position. Most tests fill a DisplayLocale with chosen
 * separators and pass it in explicitly. The language tests switch the dictionary language, format,
 * switch back to English, and only then compare. That way a failing comparison, which returns at
 * once, never leaves another language active for later tests.
 */
#include "core/displayformat.h"
#include "core/startdefaults.h"
#include "core/translation.h"

#include <QLocale>
#include <QTest>

class TstDisplayFormat : public QObject
{
    Q_OBJECT
private slots:
    void formatFloat_data();
    void formatFloat();
    void formatDateTime_data();
    void formatDateTime();
    void datesInTheLanguage_data();
    void datesInTheLanguage();
    void numbersInTheLanguage_data();
    void numbersInTheLanguage();
    void dateOrder_data();
    void dateOrder();
    void postcodeBeforeCity_data();
    void postcodeBeforeCity();
    void addressLines_data();
    void addressLines();
};

void TstDisplayFormat::formatFloat_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::addColumn<QString>("expected");
    // A comma before the point turns on grouping, and each zero after the point fixes one decimal:
    // 1234.5 becomes 1,234.500.
    QTest::addRow("price mask") << "#,##0.000" << 1234.5 << "." << "," << "1,234.500";
    // 80.955 must come out as 80.96: the half at the third decimal rounds up.
    QTest::addRow("totals mask rounds half up") << "#,##0.00" << 80.955 << "." << "," << "80.96";
    // A mask ending in a bare point shows no decimals, so 1234.5 rounds to 1,235.
    QTest::addRow("no decimals") << "#,##0." << 1234.5 << "." << "," << "1,235";
    QTest::addRow("small number") << "#,##0.00" << 0.5 << "." << "," << "0.50";
    QTest::addRow("negative") << "#,##0.00" << -1234.567 << "." << "," << "-1,234.57";
    // A negative value that rounds to zero shows no minus sign.
    QTest::addRow("negative rounding to zero") << "#,##0.00" << -0.001 << "." << "," << "0.00";
    QTest::addRow("millions") << "#,##0.00" << 1234567.891 << "." << "," << "1,234,567.89";
    // The separators come from the locale, not from the mask characters, so the same mask gives
    // 1.234,50.
    QTest::addRow("comma locale") << "#,##0.00" << 1234.5 << "," << "." << "1.234,50";
    // Zeros pad to at least five digits; a wider value is shown in full, not cut.
    QTest::addRow("order number") << "00000" << 42.0 << "." << "," << "00042";
    QTest::addRow("order number wider") << "00000" << 123456.0 << "." << "," << "123456";
    // '#' after the point is an optional digit, so 2.5 shows one decimal and no trailing zero.
    QTest::addRow("optional decimals") << "0.##" << 2.5 << "." << "," << "2.5";
    QTest::addRow("literal suffix") << "0.0\" %\"" << 17.5 << "." << "," << "17.5 %";
    // With semicolon sections, the second is used for negatives (no minus, wrapped in brackets)
    // and the third for zero.
    QTest::addRow("sections") << "0.00;(0.00);\"nil\"" << -3.0 << "." << "," << "(3.00)";
    QTest::addRow("zero section") << "0.00;(0.00);\"nil\"" << 0.0 << "." << "," << "nil";
    // Prices show the currency's decimals as the totals beside them do, and
    // more only where the price has them.
    QTest::addRow("price as the totals") << PriceMaskFor(3, 2) << 47.5 << "." << "," << "47.50";
    QTest::addRow("price with more decimals") << PriceMaskFor(3, 2) << 47.125 << "." << "," << "47.125";
    QTest::addRow("price rounded to its places") << PriceMaskFor(3, 2) << 0.12345 << "." << "," << "0.123";
    QTest::addRow("whole price") << PriceMaskFor(4, 2) << 1234.0 << "," << "." << "1.234,00";
    QTest::addRow("price places below the totals'") << PriceMaskFor(2, 3) << 47.5 << "." << "," << "47.50";
    // Discounts without leading zeros.
    QTest::addRow("no discount") << QString(PercentMask) << 0.0 << "." << "," << "0";
    QTest::addRow("whole discount") << QString(PercentMask) << 5.0 << "." << "," << "5";
    QTest::addRow("discount with decimals") << QString(PercentMask) << 12.5 << "," << "." << "12,5";
}

void TstDisplayFormat::formatFloat()
{
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    QFETCH(QString, expected);
    DisplayLocale loc;
    loc.decimalSeparator = decimal.at(0);
    loc.thousandSeparator = thousands.at(0);
    QCOMPARE(FormatFloat(mask, value, loc), expected);
}

void TstDisplayFormat::formatDateTime_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");
    // mmm is the short month name and dd the zero-padded day.
    QTest::addRow("medium month first") << "mmm dd yyyy" << "Mar 05 2026";
    QTest::addRow("medium day first") << "dd mmm yyyy" << "05 Mar 2026";
    QTest::addRow("dashed") << "dd-mmm-yyyy" << "05-Mar-2026";
    // A single m is the unpadded month, and each '/' is replaced by the locale's date separator,
    // here '.'.
    QTest::addRow("short with separators") << "d/m/yy" << "5.3.26";
    // mm straight after an hour field means minutes, while n always means minutes.
    QTest::addRow("minutes after hours") << "hh:mm" << "14:07";
    QTest::addRow("n for minutes") << "yyyy-mm-dd hh:nn:ss" << "2026-03-05 14:07:09";
    // am/pm switches to a 12-hour clock with a lower-case marker: 14:07 becomes 2:07 pm.
    QTest::addRow("am/pm") << "h:nn am/pm" << "2:07 pm";
    QTest::addRow("long names") << "dddd d mmmm" << "Thursday 5 March";
    QTest::addRow("quoted text") << "\"Day\" d" << "Day 5";
}

void TstDisplayFormat::formatDateTime()
{
    QFETCH(QString, format);
    QFETCH(QString, expected);
    DisplayLocale loc;
    loc.dateSeparator = QLatin1Char('.');
    // The fixed moment is 5 March 2026 at 14:07:09, a Thursday, matching the long-name row.
    QCOMPARE(FormatDateTime(format, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)), loc), expected);
}

void TstDisplayFormat::datesInTheLanguage_data()
{
    // What the user reads in each language: the long date, the medium date
    // of both orders; file names keep the computer's month names.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("longDate");
    QTest::addColumn<QString>("dayFirst");
    QTest::addColumn<QString>("monthFirst");
    QTest::addRow("English") << 1 << "Monday, 28 December 2026" << "14 Dec 2026" << "Dec 14 2026";
    QTest::addRow("German") << 8 << "Montag, 28. Dezember 2026" << "14. Dez. 2026" << "Dez. 14 2026";
    QTest::addRow("French") << 7 << QString::fromUtf8("lundi 28 d\u00e9cembre 2026") << QString::fromUtf8("14 d\u00e9c. 2026")
                            << QString::fromUtf8("d\u00e9c. 14 2026");
}

void TstDisplayFormat::datesInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, longDate);
    QFETCH(QString, dayFirst);
    QFETCH(QString, monthFirst);
    // 1, 7 and 8 are the English, French and German rows' language numbers.
    QVERIFY(SetDictionaryLanguage(language));
    const QDateTime day(QDate(2026, 12, 14), QTime(9, 30));
    const QString shownLong = LongDateText(QDate(2026, 12, 28));
    const QString shownDayFirst = FormatDateTime(MediumDateFormatFor(1), day);
    const QString shownMonthFirst = FormatDateTime(MediumDateFormatFor(0), day);
    // forFileNames keeps the computer's month abbreviations, so the name is "14-Dec-2026" in every
    // language.
    const QString fileName = FormatDateTime(DashedDateFormatFor(1), day, DisplayLocale::forFileNames());
    // Restore English before any comparison can return early.
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(shownLong, longDate);
    QCOMPARE(shownDayFirst, dayFirst);
    QCOMPARE(shownMonthFirst, monthFirst);
    QCOMPARE(fileName, QStringLiteral("14-Dec-2026"));
    // An invalid date yields an empty long date.
    QCOMPARE(LongDateText(QDate()), QString());
}

void TstDisplayFormat::numbersInTheLanguage_data()
{
    // An amount and a percentage as each language writes them, on a system
    // whose own separators are C's (the tests' locale).
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("percent");
    // The percent column uses PercentMask, so 2.5 keeps one decimal. French groups thousands with
    // a narrow no-break space.
    QTest::addRow("English") << 1 << "605,429.66" << "2.5";
    QTest::addRow("German") << 8 << "605.429,66" << "2,5";
    QTest::addRow("French") << 7 << QString::fromUtf8("605\u202F429,66") << "2,5";
}

void TstDisplayFormat::numbersInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, amount);
    QFETCH(QString, percent);
    QVERIFY(SetDictionaryLanguage(language));
    // ApplyLanguageNumbers takes the separators from the current dictionary language, and
    // FormatFloat without a locale argument uses them.
    ApplyLanguageNumbers();
    const QString shownAmount = FormatFloat(QStringLiteral("#,##0.00"), 605429.66);
    const QString shownPercent = FormatFloat(QLatin1String(PercentMask), 2.5);
    SetDictionaryLanguage(LanguageEnglish);
    // Called again after switching back, so the last check proves English separators are in force
    // once more.
    ApplyLanguageNumbers();
    QCOMPARE(shownAmount, amount);
    QCOMPARE(shownPercent, percent);
    QCOMPARE(FormatFloat(QStringLiteral("#,##0.00"), 1234.5), QStringLiteral("1,234.50"));
}

void TstDisplayFormat::dateOrder_data()
{
    QTest::addColumn<QString>("shortFormat");
    QTest::addColumn<int>("order");
    // The result is 0 only when M comes before d. A format with neither letter counts as
    // day-first.
    QTest::addRow("day first") << "d/M/yyyy" << 1;
    QTest::addRow("month first") << "M/d/yyyy" << 0;
    QTest::addRow("year first then month") << "yyyy-MM-dd" << 0;
    QTest::addRow("neither letter") << "yyyy" << 1;
    // The short formats the system gives for these two locales.
    QTest::addRow("en_US") << QLocale(QStringLiteral("en_US")).dateFormat(QLocale::ShortFormat) << 0;
    QTest::addRow("en_GB") << QLocale(QStringLiteral("en_GB")).dateFormat(QLocale::ShortFormat) << 1;
}

void TstDisplayFormat::dateOrder()
{
    QFETCH(QString, shortFormat);
    QFETCH(int, order);
    QCOMPARE(DateOrderOf(shortFormat), order);
}

void TstDisplayFormat::postcodeBeforeCity_data()
{
    QTest::addColumn<QString>("country");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("postcodeFirst");
    // A recognised country decides on its own, whatever the language. Its own name, its English
    // name, a two-letter code, or upper case with accents all match.
    const int English = 1, French = 7, German = 8;
    QTest::addRow("German name") << "Deutschland" << English << true;
    QTest::addRow("English name") << "Germany" << English << true;
    QTest::addRow("code") << "FR" << English << true;
    QTest::addRow("case and accents") << QString::fromUtf8("ÖSTERREICH") << English << true;
    QTest::addRow("United Kingdom") << "United Kingdom" << German << false;
    QTest::addRow("England") << "England" << German << false;
    // Dots are ignored when matching.
    QTest::addRow("USA with dots") << "U.S.A." << French << false;
    QTest::addRow("named in French") << QString::fromUtf8("États-Unis") << French << false;
    // With no country, the language decides: English and no language (0) put the city first,
    // German and French the postcode.
    QTest::addRow("no country, English") << "" << English << false;
    QTest::addRow("no country, German") << "" << German << true;
    QTest::addRow("no country, French") << "" << French << true;
    QTest::addRow("no language chosen yet") << "" << 0 << false;
    // An unknown country falls back to the language's default.
    QTest::addRow("unknown country, German") << "Atlantis" << German << true;
}

void TstDisplayFormat::postcodeBeforeCity()
{
    QFETCH(QString, country);
    QFETCH(int, language);
    QFETCH(bool, postcodeFirst);
    QCOMPARE(PostcodeBeforeCity(country, language), postcodeFirst);
}

void TstDisplayFormat::addressLines_data()
{
    QTest::addColumn<QStringList>("address"); // city, region, post code, country
    QTest::addColumn<bool>("postcodeFirst");
    QTest::addColumn<QStringList>("lines");   // city line, region line, one line
    // With postcode first, the city line is "postcode city" and the region stays on its own line.
    // The one-line form joins the non-empty parts with ", " and skips blanks.
    QTest::addRow("post code first") << QStringList{"Stuttgart", "", "70565", "Deutschland"} << true
                                     << QStringList{"70565 Stuttgart", "", "70565 Stuttgart, Deutschland"};
    QTest::addRow("post code first with a region")
        << QStringList{"Lyon", QString::fromUtf8("Rhône"), "69002", ""} << true
        << QStringList{"69002 Lyon", QString::fromUtf8("Rhône"), QString::fromUtf8("69002 Lyon, Rhône")};
    // With city first, the city stands alone, and the region and postcode share the second line
    // joined by a comma.
    QTest::addRow("city first") << QStringList{"Boston", "MA", "02110", "USA"} << false
                                << QStringList{"Boston", "MA, 02110", "Boston, MA, 02110, USA"};
    QTest::addRow("city first without a region") << QStringList{"Sheffield", "", "S1 2BB", ""} << false
                                                 << QStringList{"Sheffield", "S1 2BB", "Sheffield, S1 2BB"};
    // Without a postcode, the city line is the city alone, whatever the order.
    QTest::addRow("no post code") << QStringList{"Hull", "", "", "England"} << true
                                  << QStringList{"Hull", "", "Hull, England"};
}

void TstDisplayFormat::addressLines()
{
    QFETCH(QStringList, address);
    QFETCH(bool, postcodeFirst);
    QFETCH(QStringList, lines);
    // CityAndRegionLines takes no country; only the one-line form appends it, as its last part.
    const AddressCityLines block = CityAndRegionLines(address[0], address[1], address[2], postcodeFirst);
    QCOMPARE(block.city, lines[0]);
    QCOMPARE(block.region, lines[1]);
    QCOMPARE(CityLine(address[0], address[1], address[2], address[3], postcodeFirst), lines[2]);
}

// No widgets are shown, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TstDisplayFormat)
#include "tst_displayformat.moc"
