// The order reminders report: a row per reminder in list order with its
// dates or "N/A", the counts of the summary (an alarm switched off is never
// overdue, a completed reminder never incomplete), landscape pages with the
// page header on each, the PDF as a reader sees it, and every caption whole
// and apart from its neighbours in English, German and French.

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/activityreport.h"
#include "documents/reportexport.h"
#include "platform/clock.h"
#include "support/reportfit.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime Now(QDate(2026, 3, 10), QTime(9, 30));

// Builds one reminder for the tests. The alarm falls `alarmMinutesAgo` minutes before `Now`, so a
// negative value puts it after `Now`: -60 gives an alarm an hour later. The due date, priority and
// supplier are fixed, so the cells next to a row's subject are known in advance. `CompletedDate`
// is left at its default, and callers set it where it matters.
TActivityPtr reminder(const char *subject, bool completed, bool alarm, int alarmMinutesAgo)
{
    auto a = std::make_shared<TActivity>();
    a->Subject = QLatin1String(subject);
    a->Completed = completed;
    a->Alarm = alarm;
    // For example, 5 moves the alarm 300 seconds back, from 09:30 to 09:25. That is the
    // reminder-date text `rowsAndCounts` expects beside "Overdue bolts".
    a->AlarmDate = Now.addSecs(-60 * alarmMinutesAgo);
    a->DueDate = QDateTime(QDate(2026, 3, 12), QTime(16, 45));
    a->Priority = QStringLiteral("High");
    a->Supplier = QStringLiteral("Alder Ltd");
    return a;
}

// The value printed right of a summary label.
QString valueAfter(const QStringList &texts, const QString &label)
{
    // Finds the label in the page's text list and takes the entry after it. When the label is
    // missing, or is the last text, the result is an empty string, so a lost summary value fails
    // the comparison instead of reading past the list.
    const qsizetype i = texts.indexOf(label);
    return i >= 0 && i + 1 < texts.size() ? texts.at(i + 1) : QString();
}

} // namespace

// Qt Test runs `init` before and `cleanup` after each slot, so every test starts from the same
// settings, English, A4 paper and a clock frozen at `Now`.
class TstActivityReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsAndCounts();
    void longListRepeatsTheHeader();
    void pdfAsAReaderSeesIt();
    void fitsThePaper_data();
    void fitsThePaper();
    void captionsStandWholeAndApart_data();
    void captionsStandWholeAndApart();

private:
    // A copy of the application settings taken in `init`. `cleanup` restores it, so the name,
    // company, date format and logo settings changed here do not reach the next test.
    TSettings saved_;
};

void TstActivityReport::init()
{
    // The copy must be taken before any field below is changed, or `cleanup` would restore the
    // test values.
    saved_ = App().Settings;
    App().Settings.Name = QStringLiteral("Anna Birch");
    App().Settings.Company = QStringLiteral("Birch Office");
    // Format 1 prints the day before the month, the order the expected date texts in these tests
    // use.
    App().Settings.MediumDateFormat = 1;
    // This setting is what `fitsThePaper` counts as two rectangles on the first page.
    App().Settings.DisplayBlueLineSeparator = true;
    App().Settings.UseCustomCompanyLogo = false;
    // Freezes the clock, so overdue checks and the "Report Created:" date do not depend on when
    // the test runs.
    Clock::setNow(Now);
}

void TstActivityReport::cleanup()
{
    // The captions test changes the language and the paper, and both are global. Resetting them
    // here keeps a failed row from changing later tests.
    SetDictionaryLanguage(LanguageEnglish);
    SetReportFormsPaper(QPageSize::A4);
    // A null time undoes the frozen clock set in `init`.
    Clock::setNow(QDateTime());
    // The settings are restored last, after the globals that were set from them.
    App().Settings = saved_;
}

// Five reminders cover each case the summary separates. "Overdue bolts" is not done and its alarm
// passed five minutes ago. "Alarm off" has a passed alarm that is switched off. "Paper" and
// "Toner" are done, without and with a completed date. "Later" has its alarm an hour ahead. The
// expected counts are total 5, completed 2, overdue 1 (only "Overdue bolts") and incomplete 2
// ("Alarm off" and "Later"). So overdue and incomplete do not overlap, and 2 + 1 + 2 = 5.
void TstActivityReport::rowsAndCounts()
{
    auto done = reminder("Paper", true, true, 60);
    // A completed flag with a null completed date must still print "Yes" in the completed column,
    // and "N/A" in the completed-date column.
    done->CompletedDate = QDateTime(); // completed without a date: "Yes" and "N/A"
    auto doneDated = reminder("Toner", true, true, 60);
    doneDated->CompletedDate = QDateTime(QDate(2026, 3, 9), QTime(17, 5));
    const TActivityList list{reminder("Overdue bolts", false, true, 5), reminder("Alarm off", false, false, 5),
                             done, doneDated, reminder("Later", false, true, -60)};
    TfrmActivityReport report(list);
    // Lays the report out into pages without printing them. The index arithmetic below relies on
    // each page's texts coming row by row, in column order.
    const ReportPages pages = report.qrptActivityReport.prepare();
    QCOMPARE(pages.orientation, QPageLayout::Landscape);
    // Five rows and the summary fit on one landscape page.
    QCOMPARE(pages.count(), 1);
    const QStringList texts = pages.texts(0);

    QVERIFY(texts.contains("Order Reminders Report"));
    QCOMPARE(valueAfter(texts, "Name:"), QStringLiteral("Anna Birch"));
    QCOMPARE(valueAfter(texts, "Company:"), QStringLiteral("Birch Office"));
    QCOMPARE(valueAfter(texts, "Report Created:"), QStringLiteral("10 Mar 2026"));

    // Rows in list order: completed, priority, supplier, subject, due,
    // reminder, completed date.
    const qsizetype first = texts.indexOf("Overdue bolts");
    // `first` must be above zero, because the row check below reads three texts before the
    // subject.
    QVERIFY(first > 0);
    // The subject is the fourth cell, preceded by completed, priority and supplier. After it come
    // the due date, the reminder date (five minutes before `Now`) and "N/A", because this reminder
    // is not completed.
    QCOMPARE(texts.mid(first - 3, 7), (QStringList{"No", "High", "Alder Ltd", "Overdue bolts",
                                                   "12 Mar 2026 16:45", "10 Mar 2026 09:25", "N/A"}));
    const qsizetype off = texts.indexOf("Alarm off");
    // Two cells after the subject is the reminder date, which reads "N/A" when the alarm is
    // switched off, even though an alarm time is stored.
    QCOMPARE(texts.at(off + 2), QStringLiteral("N/A"));
    const qsizetype paper = texts.indexOf("Paper");
    QCOMPARE(texts.at(paper - 3), QStringLiteral("Yes"));
    QCOMPARE(texts.at(paper + 3), QStringLiteral("N/A"));
    const qsizetype toner = texts.indexOf("Toner");
    QCOMPARE(texts.at(toner + 3), QStringLiteral("09 Mar 2026 17:05"));
    // Rows keep the order of the list they were given, with no sorting by date or status.
    QVERIFY(first < off && off < paper && paper < toner && toner < texts.indexOf("Later"));

    QCOMPARE(valueAfter(texts, "Total Order Reminders:"), QStringLiteral("5"));
    QCOMPARE(valueAfter(texts, "Completed Order Reminders:"), QStringLiteral("2"));
    QCOMPARE(valueAfter(texts, "Incomplete Order Reminders:"), QStringLiteral("2"));
    // Only the incomplete reminder whose alarm has passed counts as overdue. "Alarm off" has an
    // older alarm time but is not counted.
    QCOMPARE(valueAfter(texts, "Overdue Order Reminders:"), QStringLiteral("1"));
    QVERIFY(texts.contains("Page 1"));

    // A second run counts afresh.
    const QStringList again = report.qrptActivityReport.prepare().texts(0);
    QCOMPARE(valueAfter(again, "Total Order Reminders:"), QStringLiteral("5"));
    QCOMPARE(valueAfter(again, "Overdue Order Reminders:"), QStringLiteral("1"));
}

// Eighty reminders whose alarms are five minutes ahead span at least two pages. Each page must
// repeat the report title and carry its own page number. The summary total must still come to 80
// on the last page.
void TstActivityReport::longListRepeatsTheHeader()
{
    TActivityList list;
    for (int i = 0; i < 80; ++i)
        list << reminder("Bolts", false, true, -5);
    TfrmActivityReport report(list);
    const ReportPages pages = report.qrptActivityReport.prepare();
    // The number of pages depends on the row height and the paper, so only a lower bound is fixed.
    QVERIFY(pages.count() >= 2);
    for (int p = 0; p < pages.count(); ++p) {
        QVERIFY(pages.texts(p).contains("Order Reminders Report"));
        QVERIFY(pages.texts(p).contains(QStringLiteral("Page %1").arg(p + 1)));
    }
    // The summary is looked for only on the last page, where it follows the final row.
    QCOMPARE(valueAfter(pages.texts(pages.count() - 1), "Total Order Reminders:"), QStringLiteral("80"));
    // The column headings only on the first page.
    QVERIFY(pages.texts(0).contains("Due Date:"));
    // The column headings print once, above the first rows, and are not part of the page header
    // repeated on every page.
    QVERIFY(!pages.texts(1).contains("Due Date:"));
}

// Exports two reminders to a PDF and reads it back with pdftotext in layout mode, writing to
// standard output ("-"). The second reminder is completed with its alarm off, so the expected
// counts are total 2, completed 1, incomplete 0 and overdue 1.
void TstActivityReport::pdfAsAReaderSeesIt()
{
    TfrmActivityReport report({reminder("Overdue bolts", false, true, 5), reminder("Paper", true, false, 0)});
    QTemporaryDir dir;
    const QString path = dir.filePath("reminders.pdf");
    QString error;
    // On failure, the error text filled in by the export is shown as the test message.
    QVERIFY2(ExportReportToPdf(path, report.qrptActivityReport, &error), qPrintable(error));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Fails if pdftotext cannot be started or does not finish within 20 seconds.
    QVERIFY(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // On failure, the whole extracted text is printed, so the layout that broke the match can be
    // seen.
    QVERIFY2(text.contains("Order Reminders Report"), qPrintable(text));
    // `\s+` accepts any run of spaces between a label and its value, since layout mode pads
    // columns with a varying number of spaces.
    QVERIFY(text.contains(QRegularExpression("Total Order Reminders:\\s+2")));
    QVERIFY(text.contains(QRegularExpression("Completed Order Reminders:\\s+1")));
    QVERIFY(text.contains(QRegularExpression("Incomplete Order Reminders:\\s+0")));
    QVERIFY(text.contains(QRegularExpression("Overdue Order Reminders:\\s+1")));
}

void TstActivityReport::fitsThePaper_data()
{
    // The paper is stored as an int and cast back to `QPageSize::PageSizeId` in the test.
    QTest::addColumn<int>("paper");
    QTest::addRow("A4") << int(QPageSize::A4);
    QTest::addRow("Letter") << int(QPageSize::Letter);
}

// Forty reminders with a long subject, alternating between not completed and completed (`i % 2`),
// must lay out on the chosen paper, in landscape, over at least two pages, with no item and no
// word outside the margins.
void TstActivityReport::fitsThePaper()
{
    QFETCH(int, paper);
    const QPageSize::PageSizeId chosen = ReportFormsPaper();
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    TActivityList list;
    for (int i = 0; i < 40; ++i)
        list << reminder("Ask for the signed delivery note of the second part of the steel order", i % 2, true, 5);
    TfrmActivityReport report(list);
    const ReportPages pages = report.qrptActivityReport.prepare();
    QStringList words;
    const QStringList wordsOut = ReportFit::wordsOutsideTheMargins(report.qrptActivityReport, &words);
    SetReportFormsPaper(chosen);
    QCOMPARE(pages.paper, QPageSize::PageSizeId(paper));
    QCOMPARE(pages.orientation, QPageLayout::Landscape);
    QVERIFY(pages.count() >= 2);
    const QStringList out = ReportFit::itemsOutsideTheMargins(report.qrptActivityReport, pages);
    QVERIFY2(out.isEmpty(), qPrintable(out.join('\n')));
    QVERIFY2(wordsOut.isEmpty(), qPrintable(wordsOut.join('\n')));
    // Both blue lines are drawn, and the page number is read whole.
    int lines = 0;
    // Only rectangle items are counted on the first page, and they must number exactly two.
    for (const PageItem &item : pages.page(0).items)
        lines += item.kind == PageItem::Rectangle ? 1 : 0;
    QCOMPARE(lines, 2);
    // "Page" and "2" must appear as separate words, which shows the page number was read whole
    // rather than cut or run into its caption.
    QVERIFY2(words.contains("Page") && words.contains("2"), qPrintable(words.join(' ')));
}

// Three languages on two papers. Date format 0 goes with A4 and format 1 with Letter, so each
// language meets both date formats.
void TstActivityReport::captionsStandWholeAndApart_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("dateFormat"); // 0 "mmm dd yyyy", 1 "dd mmm yyyy"
    // Each pair gives the row name and the value passed to `SetDictionaryLanguage`.
    const std::pair<const char *, int> languages[] = {{"English", LanguageEnglish}, {"German", 8}, {"French", 7}};
    for (const auto &[name, language] : languages) {
        QTest::addRow("%s, A4", name) << language << int(QPageSize::A4) << 0;
        QTest::addRow("%s, Letter", name) << language << int(QPageSize::Letter) << 1;
    }
}

// Writes three reminders to a reminders file with translated priorities and a long supplier name,
// reads them back, and lays them out in the chosen language, paper and date format. Then it checks
// every caption and value on the pages and in the PDF for being whole and apart from its
// neighbours.
void TstActivityReport::captionsStandWholeAndApart()
{
    QFETCH(int, language);
    QFETCH(int, paper);
    QFETCH(int, dateFormat);
    // Fails the row if the dictionary for this language cannot be set, instead of testing English
    // captions under another row name.
    QVERIFY(SetDictionaryLanguage(language));
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    App().Settings.MediumDateFormat = dateFormat;
    Clock::setNow(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    // The reminders as the Manage Order Reminders window reads them from
    // the user's file.
    QTemporaryDir dir;
    // The file name comes from `ActivityTexts::FileName`, placed inside a temporary folder.
    const QString file = dir.filePath(QString::fromLatin1(ActivityTexts::FileName));
    {
        TOrderReminders written(file);
        for (int i = 0; i < 3; ++i) {
            // Only the second reminder is completed. The other two have alarms five minutes past,
            // so they are overdue.
            TActivityPtr a = reminder("Ask for the signed delivery note", i == 1, true, 5);
            // Each row takes a different entry of `ActivityTexts::Priorities`, translated into the
            // current language.
            a->Priority = TranslateText(ActivityTexts::Priorities[i]);
            // A long supplier name with a non-ASCII letter and an ampersand, which must survive
            // the save and load and still fit its column.
            a->Supplier = QStringLiteral("Birke Pr\u00e4zisionsbauteile GmbH & Co. KG");
            // Only the completed reminder gets a completed date, the frozen `now`. The others keep
            // a null date.
            a->CompletedDate = a->Completed ? Clock::now() : QDateTime();
            written.list << a;
        }
        QVERIFY(written.SaveActivities());
    }
    TOrderReminders read(file);
    read.LoadActivities();
    // All three reminders must come back from the file before the report is built from them.
    QCOMPARE(read.list.size(), 3);
    TfrmActivityReport report(read.list);
    const ReportPages pages = report.qrptActivityReport.prepare();

    // The user's name and company are included as values, so they are checked whole and apart from
    // their captions as well.
    QStringList captions{TranslateText("Order Reminders Report"), App().Settings.Name, App().Settings.Company};
    for (const char *caption :
         {"Name:", "Company:", "Report Created:", "Completed:", "Priority:", "Supplier:", "Subject:", "Due Date:",
          "Reminder Date:", "Completed Date:", "Order Reminders Summary:", "Total Order Reminders:",
          "Completed Order Reminders:", "Incomplete Order Reminders:", "Overdue Order Reminders:"})
        captions << TranslateText(caption);
    // Read on the prepared pages and in the PDF, with the day apart from its
    // caption.
    QString pdf;
    // Checks the captions on the prepared pages and in the exported PDF, and puts the PDF's text
    // in `pdf`.
    const QStringList faults = ReportFit::captionFaults(report.qrptActivityReport, pages, captions, &pdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The expected created date is formatted the same way, from the row's date format and the
    // frozen clock.
    const QString created = FormatDateTime(MediumDateFormatFor(dateFormat), Clock::now());
    // A single space between the caption and the date shows the day is not joined to the caption.
    QVERIFY2(pdf.contains(TranslateText("Report Created:") + ' ' + created), qPrintable(pdf));
}

QTEST_MAIN(TstActivityReport)
#include "tst_activityreport.moc"
