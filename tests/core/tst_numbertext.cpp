// Text helpers for file names and typed numbers: what a file name cannot hold,
// tolerant number parsing in both separator conventions, the message for a
// text that is no number, and every number the program shows read back as
// the number it is.

#include "core/displayformat.h"
#include "core/numbertext.h"
#include "support/recordingmessageservice.h"

#include <QTest>

// Each slot pair below is a data function that adds rows and a test function QTest runs once for
// each row, reading its columns with QFETCH.
class TstNumberText : public QObject
{
    Q_OBJECT
private slots:
    void sanitiseFileName_data();
    void sanitiseFileName();
    void digitsAndSeparatorOnly();
    void parseNumberTolerant_data();
    void parseNumberTolerant();
    void notANumberIsReported();
    void cleanNumberText_data();
    void cleanNumberText();
    void shownNumberReadsBack_data();
    void shownNumberReadsBack();
};

void TstNumberText::sanitiseFileName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("colon, slash and question mark") << "ACME: Parts/Tools?" << "ACME- Parts-Tools-";
    // Each of the nine characters between the letters becomes one hyphen, so the result is as long
    // as the input.
    QTest::addRow("every forbidden character") << "a\\b/c:d*e?f\"g<h>i|j" << "a-b-c-d-e-f-g-h-i-j";
    QTest::addRow("spaces and dots stay") << "PO 00012. final" << "PO 00012. final";
}

void TstNumberText::sanitiseFileName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(SanitiseFileName(text), expected);
}

void TstNumberText::digitsAndSeparatorOnly()
{
    // The minus sign, the unit and the thousands separator are dropped; only digits and the given
    // decimal separator are left, so the sign is lost.
    QCOMPARE(DigitsAndSeparatorOnly("-1,234.50 EUR", QLatin1Char('.')), QString("1234.50"));
    QCOMPARE(DigitsAndSeparatorOnly("-1.234,50 EUR", QLatin1Char(',')), QString("1234,50"));
}

void TstNumberText::parseNumberTolerant_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("expected");
    // With a dot as separator, a lone comma is still taken as the decimal point.
    QTest::addRow("comma as decimal") << "12,5" << "." << 12.5;
    QTest::addRow("thousands and decimal") << "1,234.56" << "." << 1234.56;
    // A single separator counts as the decimal one even when it is a comma: "1,234" reads as
    // 1.234, not 1234.
    QTest::addRow("last separator is decimal") << "1,234" << "." << 1.234;
    QTest::addRow("unit after number") << "12 kg" << "." << 12.0;
    // Empty text gives 0 with no message, unlike the text in notANumberIsReported, which gives 0
    // with one message.
    QTest::addRow("empty") << "" << "." << 0.0;
    QTest::addRow("plain") << "7.25" << "." << 7.25;
    QTest::addRow("negative") << "-3.5" << "." << -3.5;
    QTest::addRow("comma locale thousands") << "1.234,56" << "," << 1234.56;
    // With a comma as separator, a lone dot typed by the user is still the decimal point.
    QTest::addRow("comma locale dot typed") << "7.5" << "," << 7.5;
    QTest::addRow("comma locale plain") << "7,5" << "," << 7.5;
}

void TstNumberText::parseNumberTolerant()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, expected);
    // The recorder is never passed to the call; its list has to stay empty, so none of these rows
    // shows a message.
    RecordingMessageService messages;
    QCOMPARE(ParseNumberTolerant(text, separator.at(0)), expected);
    QVERIFY(messages.messages.isEmpty());
}

void TstNumberText::notANumberIsReported()
{
    RecordingMessageService messages;
    // Text that is no number gives 0, the same result as empty text.
    QCOMPARE(ParseNumberTolerant("abc", QLatin1Char('.')), 0.0);
    // The one message quotes "." and not the typed text.
    QCOMPARE(messages.texts(), QStringList{"An error occurred while trying to convert the Number \".\""});
}

void TstNumberText::cleanNumberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // 12.50 keeps its trailing zero, so valid text comes back as typed rather than formatted
    // again.
    QTest::addRow("valid unchanged") << "12.50" << "12.50";
    QTest::addRow("repaired") << "1,234.56" << "1234.56";
    // The result always uses the dot given, here in place of the typed comma.
    QTest::addRow("comma repaired") << "12,5" << "12.5";
    // Empty stays empty rather than becoming "0".
    QTest::addRow("empty") << "" << "";
}

void TstNumberText::cleanNumberText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    RecordingMessageService messages;
    QCOMPARE(CleanNumberText(text, QLatin1Char('.')), expected);
    QVERIFY(messages.messages.isEmpty());
}

void TstNumberText::shownNumberReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("read");
    // The masks of amounts, prices, percentages, rates and quantities.
    const struct {
        const char *mask;
        double value;
        // read differs from value only when the mask shows fewer decimals: 1234567.891 under two
        // decimals is shown and read back as 1234567.89.
        double read;
    } shown[] = {{"#,##0.00", 323575.22, 323575.22},       {"#,##0.000", 3520.641, 3520.641},
                 {"#,##0.00", 1234567.891, 1234567.89},    {"#,##0.00", 0.5, 0.5},
                 {"0.##", 12.5, 12.5},                     {"#0.0#", 19, 19},
                 {"#,##0.##########", 1234.5, 1234.5},     {"#,##0.##########", 1234, 1234},
                 {"#,##0.##########", 1.234, 1.234},       {"#,##0.##", 100000, 100000}};
    // Every mask runs in each of five locales, 50 rows in all, with dot and comma decimals and
    // different group separators.
    for (const char *locale : {"en_GB", "en_US", "de_DE", "fr_FR", "de_CH"})
        for (const auto &n : shown)
            QTest::addRow("%s: %s of %s", locale, n.mask, qPrintable(QString::number(n.value, 'g', 12)))
                << QString::fromLatin1(locale) << QString::fromLatin1(n.mask) << n.value << n.read;
}

// What the program shows is read back as the same number, in every
// language's form: a value shown after it was typed can be typed again.
void TstNumberText::shownNumberReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(QString, mask);
    QFETCH(double, value);
    QFETCH(double, read);
    // The same DisplayLocale formats the number and supplies the decimal separator for reading it,
    // so both sides follow one convention.
    const DisplayLocale shownAs = DisplayLocale::of(QLocale(locale));
    const QString text = FormatFloat(mask, value, shownAs);
    double parsed = 0;
    // ParseAmount reports through its result whether it could read the text; on failure the shown
    // text is printed.
    QVERIFY2(ParseAmount(text, parsed, shownAs.decimalSeparator), qPrintable(text));
    // QCOMPARE compares doubles with a fuzzy comparison, so rounding in the formatting and parsing
    // does not fail the row.
    QCOMPARE(parsed, read);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no display needed.
QTEST_GUILESS_MAIN(TstNumberText)
#include "tst_numbertext.moc"
