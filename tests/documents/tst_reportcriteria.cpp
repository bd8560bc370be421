// What the set-up wizard works out before a listing runs: the period of each
// preset (month and week edges, January, Mondays and Sundays), the titles
// and no-match texts of the selectors, the Reports menu's table, and the
// supplier and department choices read from a real database file.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "documents/reportcriteria.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QSet>
#include <QTest>

class TstReportCriteria : public QObject
{
    Q_OBJECT

private slots:
    void periodPresets_data();
    void periodPresets();
    void customKeepsTheDates();
    void titles_data();
    void titles();
    void menuTableNamesMatchTheTitles();
    void supplierAndDepartmentChoices();
};

void TstReportCriteria::periodPresets_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // Every preset is checked at 15:30, so the time of day must not shift any date.
    const auto at = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(15, 30)); };
    using P = ReportPeriod;
    // Last month in January falls in December of the year before.
    QTest::addRow("last month in January") << at(2026, 1, 15) << int(P::LastMonth) << QDate(2025, 12, 1)
                                           << QDate(2025, 12, 31);
    // In a leap year last month ends on 29 February.
    QTest::addRow("last month in a leap March") << at(2024, 3, 31) << int(P::LastMonth) << QDate(2024, 2, 1)
                                                << QDate(2024, 2, 29);
    QTest::addRow("this month") << at(2026, 4, 30) << int(P::ThisMonth) << QDate(2026, 4, 1) << QDate(2026, 4, 30);
    // Year to date ends on the current day, not at the month's end.
    QTest::addRow("year to date") << at(2026, 6, 9) << int(P::YearToDate) << QDate(2026, 1, 1) << QDate(2026, 6, 9);
    // 14 December 2026 is a Monday: the seven days before it.
    QTest::addRow("last week on a Monday") << at(2026, 12, 14) << int(P::LastWeek) << QDate(2026, 12, 7)
                                           << QDate(2026, 12, 13);
    // A Sunday still belongs to the week that began six days before.
    QTest::addRow("last week on a Sunday") << at(2026, 12, 13) << int(P::LastWeek) << QDate(2026, 11, 30)
                                           << QDate(2026, 12, 6);
    // Wednesday 6 January 2027 is in the week of Monday 4 January, so last week runs from 28
    // December to 3 January.
    QTest::addRow("last week across the new year") << at(2027, 1, 6) << int(P::LastWeek) << QDate(2026, 12, 28)
                                                   << QDate(2027, 1, 3);
    // Weeks run Monday to Sunday, so on a Sunday this week started six days earlier.
    QTest::addRow("this week on a Sunday") << at(2026, 12, 13) << int(P::ThisWeek) << QDate(2026, 12, 7)
                                           << QDate(2026, 12, 13);
    QTest::addRow("this week on a Monday") << at(2026, 12, 14) << int(P::ThisWeek) << QDate(2026, 12, 14)
                                           << QDate(2026, 12, 20);
}

void TstReportCriteria::periodPresets()
{
    QFETCH(QDateTime, now);
    QFETCH(int, period);
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QDate from, to;
    QVERIFY(ReportPeriodDates(ReportPeriod(period), now, from, to));
    QCOMPARE(from, start);
    QCOMPARE(to, end);
    // Whatever the start date, MondayOnOrBefore must land on a Monday.
    QCOMPARE(MondayOnOrBefore(from).dayOfWeek(), 1);
}

void TstReportCriteria::customKeepsTheDates()
{
    QDate from(2020, 5, 5), to(2020, 6, 6);
    // Custom returns false and leaves the dates that were passed in untouched.
    QVERIFY(!ReportPeriodDates(ReportPeriod::Custom, QDateTime(QDate(2026, 1, 1), QTime(9, 0)), from, to));
    QCOMPARE(from, QDate(2020, 5, 5));
    QCOMPARE(to, QDate(2020, 6, 6));
    QCOMPARE(ReportPeriodNames(), (QStringList{"Last Month", "This Month", "Year to Date", "Last Week", "This Week",
                                               "Custom"}));
}

void TstReportCriteria::titles_data()
{
    QTest::addColumn<QString>("selectors"); // s supplier, o open, v overdue, d department, c cancelled, q quotes
    QTest::addColumn<QString>("listing");
    QTest::addColumn<QString>("noMatchStart");
    // The rows show the precedence: supplier over cancelled, open over overdue, and department
    // over cancelled. The q flag switches the wording from purchase orders to quote requests.
    QTest::addRow("full orders") << "" << "Full Purchase Order Listing" << "Unfortunately no matching Purchase Orders";
    QTest::addRow("full quotes") << "q" << "Full Quote Request Listing" << "Unfortunately no matching Quote Requests";
    QTest::addRow("supplier wins") << "sc" << "Supplier Report" << "Unfortunately no matching Purchase Orders";
    QTest::addRow("open before overdue") << "ovq" << "Open Quote Request Listing" << "Unfortunately no matching Quote";
    QTest::addRow("overdue") << "v" << "Overdue Purchase Order Listing" << "Unfortunately no matching Purchase";
    QTest::addRow("department before cancelled") << "dc" << "Department Code Report" << "Unfortunately";
    QTest::addRow("cancelled quotes") << "cq" << "Cancelled Quote Request Listing" << "Unfortunately no matching Quote";
}

void TstReportCriteria::titles()
{
    QFETCH(QString, selectors);
    QFETCH(QString, listing);
    QFETCH(QString, noMatchStart);
    TReportCriteria c;
    c.SupplierReport = selectors.contains('s');
    c.OpenOrdersOnly = selectors.contains('o');
    c.OverdueOrdersOnly = selectors.contains('v');
    c.DepartmentReport = selectors.contains('d');
    c.CancelledOrdersOnly = selectors.contains('c');
    c.QuoteRequests = selectors.contains('q');
    QCOMPARE(ListingReportTitle(c), listing);
    QVERIFY(NoMatchingOrdersMessage(c).startsWith(noMatchStart));
    QVERIFY(NoMatchingOrdersMessage(c).endsWith("Please check the criteria you have specified and try again."));
    // The overview title depends only on QuoteRequests.
    QCOMPARE(OverviewReportTitle(c), c.QuoteRequests ? QString("Quote Request Overview Report")
                                                     : QString("Order Overview Report"));
}

void TstReportCriteria::menuTableNamesMatchTheTitles()
{
    // Each entry's name is the heading its report prints, so the wizard's
    // heading and the report agree.
    const std::vector<TReportCommand> &commands = ReportCommands();
    QCOMPARE(int(commands.size()), 13);
    QSet<QString> names;
    for (const TReportCommand &c : commands) {
        names.insert(QString::fromLatin1(c.command));
        const QString title = c.selectors.OverviewReport ? OverviewReportTitle(c.selectors)
                                                         : ListingReportTitle(c.selectors);
        QCOMPARE(title, QString::fromUtf8(c.name));
        // Every entry's selectors report -1 from supplierForLoad.
        QCOMPARE(c.selectors.supplierForLoad(), -1);
    }
    QCOMPARE(names.size(), 13);
    QCOMPARE(ReportLockAction("Supplier Report"), QString("Generating Report - Supplier Report"));
    // Seven purchase-order entries, then six for quote requests.
    for (std::size_t i = 0; i < commands.size(); ++i)
        QCOMPARE(commands[i].selectors.QuoteRequests, i >= 7);
}

void TstReportCriteria::supplierAndDepartmentChoices()
{
    RecordingMessageService messages;
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    auto exec = [](const char *sql) {
        Query q(TdmOrders::dbKavelund(), QString::fromUtf8(sql));
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    };
    // Two suppliers share the name "Alder", so the expected order puts account A-1 (ID 3) before
    // A-2 (ID 2), and Cedar last. The caption adds the sales contact, which the report text leaves
    // out.
    exec("insert into Customers (SupplierID, CompanyName, AccountNumber, SalesContact) values"
         " (1, 'Cedar', 'C-1', 'Cy'), (2, 'Alder', 'A-2', 'Zoe'), (3, 'Alder', 'A-1', 'Anna')");
    // "Lab" appears twice and two orders have an empty or NULL code. The expected list holds each
    // non-empty code once, in order.
    exec("insert into SupplierOrders (SupplierID, OrderName, DepartmentCode) values"
         " (1, 'a', 'Lab'), (1, 'b', ''), (1, 'c', 'AB-1'), (1, 'd', 'Lab'), (1, 'e', NULL)");
    QList<TReportSupplierChoice> suppliers;
    QVERIFY(LoadReportSupplierChoices(TdmOrders::dbKavelund(), suppliers));
    QStringList captions;
    for (const TReportSupplierChoice &s : suppliers)
        captions << QString::number(s.SupplierID) + ": " + s.Caption + " / " + s.ReportText;
    QCOMPARE(captions, (QStringList{"3: Alder, A-1, Anna / Alder, A-1", "2: Alder, A-2, Zoe / Alder, A-2",
                                    "1: Cedar, C-1, Cy / Cedar, C-1"}));
    QStringList codes;
    QVERIFY(LoadReportDepartmentCodes(TdmOrders::dbKavelund(), codes));
    QCOMPARE(codes, (QStringList{"AB-1", "Lab"}));
    QVERIFY(messages.texts().isEmpty());
}

QTEST_GUILESS_MAIN(TstReportCriteria)
#include "tst_reportcriteria.moc"
