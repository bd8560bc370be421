// The record export's three files on a real database: the header lines, the
// column and value lines with their tabs, the orders with their items and
// memos, the values in the system's formats and the price masks, texts that a
// spreadsheet would take for formulas, and the rows the export leaves out.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "maintenance/recordexport.h"
#include "platform/clock.h"
#include "platform/wholefile.h"
#include "support/filesizelimit.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// A fixed time that init hands to Clock::setNow, so the "Archive Created On" line and any date the
// export writes can be predicted.
const QDateTime Now(QDate(2026, 5, 4), QTime(14, 25));

// Formats with the system locale, the same locale the export uses when no locale is passed to
// RecordExportText.
QString shortDate(const QDate &d)
{
    return QLocale::system().toString(d, QLocale::ShortFormat);
}

QString shortTime(const QTime &t)
{
    return QLocale::system().toString(t, QLocale::ShortFormat);
}

// Date, a space, then time: the form the export gives a date-time column, e.g. the 2024-03-05
// 10:30 creation date becomes shortDate + " " + shortTime.
QString stamp(const QDateTime &when)
{
    return shortDate(when.date()) + u' ' + shortTime(when.time());
}

// QVERIFY inside a helper records the failure and returns from the helper only, so the calling
// test goes on and fails on its later comparisons.
void run(const QString &sql)
{
    Query q(TdmOrders::dbKavelund(), sql);
    QVERIFY2(q.exec(), qPrintable(q.errorText() + QStringLiteral(" in: ") + sql));
}

// The file's lines without their CR LF; fails when a line ends otherwise.
QStringList linesOf(RecordExport which)
{
    // A one-element list naming the problem takes the place of the lines, so any comparison that
    // follows fails and shows why.
    QByteArray text;
    if (!RecordExportText(which, text))
        return {QStringLiteral("(not read)")};
    const QString all = QString::fromUtf8(text);
    if (!all.endsWith(QStringLiteral("\r\n")))
        return {QStringLiteral("(no CR LF at the end)")};
    // Dropping the final CR LF before splitting leaves no empty last element: "a\r\nb\r\n" gives
    // ["a", "b"], while an empty line inside the file stays as "".
    QStringList lines = all.chopped(2).split(QStringLiteral("\r\n"));
    for (const QString &line : lines)
        if (line.contains(u'\r') || line.contains(u'\n'))
            return {QStringLiteral("(a line break inside a line)")};
    return lines;
}

// A value line's cells (the last tab ends the line).
QStringList cells(const QString &line)
{
    // For example "x\t\t" splits into ["x", "", ""] and becomes ["x", ""], keeping the empty
    // value; an empty line gives [""] and then [], so value(n) on it returns "".
    QStringList c = line.split(u'\t');
    if (c.last().isEmpty())
        c.removeLast();
    return c;
}

} // namespace

// Each test runs on a fresh copy of the sample database and fixed settings and clock, and reads
// the export as text, through RecordExportText, or as a file, through ExportRecordsTo.
class TstRecordExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void headerAndColumnLines_data();
    void headerAndColumnLines();
    void ordersWithItemsAndMemos();
    void valuesInTheSystemsFormats();
    void numbersAndDatesOfTheLocale_data();
    void numbersAndDatesOfTheLocale();
    void suppliersInCompanyOrder();
    void productsWithMasksAndUnits();
    void cleanedValues_data();
    void cleanedValues();
    void formulaTextsButNotNumbers();
    void progressCountsTheRows();
    void failedWriteKeepsTheOldFile();
    void diskFullHalfWayLeavesNoFile();
    void failedReadKeepsTheOldFile_data();
    void failedReadKeepsTheOldFile();

private:
    // Rebuilt in every init from the Sample data, so rows a test changes or deletes never reach
    // the next test.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstRecordExport::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Default settings each time, so the decimal places one test sets do not change the masks
    // another test expects.
    App().Settings = TSettings();
    App().DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Purvexa/";
    Clock::setNow(Now);
    // The recording service is created fresh so a test can check that an export showed the user
    // nothing.
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstRecordExport::cleanup()
{
    // Clears the write-fault hook first, so a fault a test installs cannot reach the writes of the
    // next test.
    SetWriteFaultForTesting({});
    Clock::setNow(QDateTime());
    messages_.reset();
    db_.reset();
    App().Settings = TSettings();
}

void TstRecordExport::headerAndColumnLines_data()
{
    // namesLine is the index of the first column-names line; the purchase orders have an empty
    // line before it, so theirs is 5, not 4. names is the tab count of that line.
    QTest::addColumn<RecordExport>("which");
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("namesLine");
    QTest::addColumn<QString>("firstNames");
    QTest::addColumn<int>("names");
    // The section line counts 38 columns while 37 names are written, because OrderID is counted
    // but left out.
    QTest::addRow("purchase orders") << RecordExport::PurchaseOrders << "Purchase Orders Export\t38" << 5
                                     << "OrderCreationDate\tOrderCompletionDate\tSupplierOrderNo\t" << 37;
    QTest::addRow("suppliers") << RecordExport::Suppliers << "Suppliers Export\t42" << 4
                               << "SalesContact\tAccountNumber\tCompanyName\t" << 42;
    QTest::addRow("products") << RecordExport::Products << "Products Export\t12" << 4
                              << "OrderCode\tDescription\tPrice\t" << 12;
}

void TstRecordExport::headerAndColumnLines()
{
    QFETCH(RecordExport, which);
    QFETCH(QString, section);
    QFETCH(int, namesLine);
    QFETCH(QString, firstNames);
    QFETCH(int, names);
    const QStringList lines = linesOf(which);
    QVERIFY2(lines.size() > namesLine + 1, qPrintable(lines.join('\n')));
    // The first four lines are the fixed header; on the created line the time comes before the
    // date.
    QCOMPARE(lines.mid(0, 4), (QStringList{"Kavelund Database Archive", "Version\t4.0.0\tBuild 0197",
                                           "Archive Created On\t" + shortTime(Now.time()) + '\t' + shortDate(Now.date()),
                                           section}));
    // Every name of the main query followed by a tab; OrderID counted above
    // but neither named nor written.
    const QString header = lines.at(namesLine);
    QVERIFY2(header.startsWith(firstNames) && header.endsWith(u'\t'), qPrintable(header));
    QCOMPARE(header.count(u'\t'), names);
    QVERIFY(!header.contains(QStringLiteral("OrderID")));
    // The first value line has exactly as many tabs as the names line, so every value sits under
    // its name.
    QCOMPARE(lines.at(namesLine + 1).count(u'\t'), names);
}

void TstRecordExport::ordersWithItemsAndMemos()
{
    // Supplier 3 has no order yet: one without items and memos, due at
    // midnight. Another whose supplier is gone, and a line whose product is
    // gone: both are written, without the missing row's columns.
    run("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderDueDate, AdvancePayment)"
        " values (3, 'PO-0500', '2024-04-01 00:00:00', 1234.5)");
    run("insert into SupplierOrders (SupplierID, PurchaseOrderNo) values (99, 'PO-9999')");
    run("delete from Products where ProductID = 2");
    // With ProductPriceDP at 3, this price is expected in the item line as "1,234.500".
    run("update OrderItems set Price = 1234.5 where OrderItemsID = 1");
    App().Settings.ProductPriceDP = 3;
    // The memo gets an apostrophe and a CR LF, which the export turns into underscores:
    // "it_s__fine".
    run("update Tasks set TaskLong = 'it''s' || char(13) || char(10) || 'fine' where TaskID = 1");

    const QStringList lines = linesOf(RecordExport::PurchaseOrders);
    const QString itemNames = "OrderCode\tDescription\tPrice\tQuantity\tTax1Rate\tTax1Used\tTax2Rate\tTax2Used\tItemCompoundTax";
    const QString memoNames = "TaskShort\tTaskLong\tCreatedDate\tCompleted\tCompletedDate";
    const QString orderNames = lines.value(5);
    // The orders by number, newest first, each after an empty line.
    QStringList numbers;
    // Each order starts with an empty line, then its names line, then its value line, whose cell 3
    // is PurchaseOrderNo; an empty-number order yields "".
    for (int i = 4; i < lines.size(); ++i)
        if (lines.at(i).isEmpty()) {
            QCOMPARE(lines.value(i + 1), orderNames);
            numbers << cells(lines.value(i + 2)).value(3);
        }
    // Expected order: purchase order number from highest to lowest as text, so the order with no
    // number comes last.
    QCOMPARE(numbers, (QStringList{"PO-9999", "PO-1002", "PO-1001", "PO-0500", ""}));

    // Finds the value line whose SupplierOrderNo cell is empty and whose PurchaseOrderNo cell is
    // PO-1001.
    const int first = int(lines.indexOf(QRegularExpression("^[^\t]*\t[^\t]*\t\tPO-1001\t.*")));
    QVERIFY(first > 0);
    // The order is followed by the item names, two item lines, the memo names, one memo and the
    // empty line of the next order. The second item, whose product was deleted, keeps its price
    // "0.050" but has empty code and description.
    QCOMPARE(lines.mid(first + 1, 6),
             (QStringList{itemNames, "A-100\tHex bolts M6\t1,234.500\t100\t20\tTrue\t0\tFalse\tFalse\t",
                          "\t\t0.050\t100\t20\tTrue\t0\tFalse\tFalse\t", memoNames,
                          "Chase delivery date\tit_s__fine\t" + stamp(QDateTime(QDate(2024, 3, 2), QTime(11, 0)))
                              + "\tFalse\t\t",
                          ""}));

    // Nothing but the order's own two lines after its empty line.
    const int bare = int(lines.indexOf(QRegularExpression("^[^\t]*\t[^\t]*\t\tPO-0500\t.*")));
    QVERIFY(bare > 0);
    QCOMPARE(lines.at(bare - 2), QString());
    QCOMPARE(lines.at(bare - 1), orderNames);
    QCOMPARE(lines.value(bare + 1), QString());
    const QStringList values = cells(lines.at(bare));
    QCOMPARE(values.size(), 37);
    // A due date at midnight is written as a date alone, while AdvancePayment is written without
    // any price mask.
    QCOMPARE(values.at(int(cells(orderNames).indexOf(QStringLiteral("OrderDueDate")))), shortDate(QDate(2024, 4, 1)));
    QCOMPARE(values.at(int(cells(orderNames).indexOf(QStringLiteral("AdvancePayment")))), QStringLiteral("1234.5"));
    QCOMPARE(values.at(int(cells(orderNames).indexOf(QStringLiteral("CompanyName")))), QStringLiteral("Cedar Tools"));
    // The order whose supplier 99 does not exist is still written, with the supplier's columns,
    // CompanyName among them, left empty.
    const int orphan = int(lines.indexOf(QRegularExpression("^[^\t]*\t[^\t]*\t\tPO-9999\t.*")));
    QVERIFY(orphan > 0);
    QCOMPARE(cells(lines.at(orphan)).value(int(cells(orderNames).indexOf(QStringLiteral("CompanyName")))), QString());
}

void TstRecordExport::valuesInTheSystemsFormats()
{
    const QStringList lines = linesOf(RecordExport::PurchaseOrders);
    const QStringList names = cells(lines.value(5));
    const QStringList paid = cells(lines.value(6));
    QCOMPARE(paid.size(), names.size());
    // Looks up a cell by its column name; an unknown name gives index -1, and value(-1) returns
    // "".
    auto value = [&](const char *column) { return paid.value(int(names.indexOf(QLatin1String(column)))); };
    QCOMPARE(value("PurchaseOrderNo"), QStringLiteral("PO-1002"));
    QCOMPARE(value("OrderCompleted"), QStringLiteral("True"));
    QCOMPARE(value("OrderAcknowledged"), QStringLiteral("False"));
    QCOMPARE(value("OrderCreationDate"), stamp(QDateTime(QDate(2024, 3, 5), QTime(10, 30))));
    // A null date is written as an empty cell, and a flag as "True" or "False".
    QCOMPARE(value("OrderAckDate"), QString());
    QCOMPARE(value("DeliveryCost"), QStringLiteral("5"));
    QCOMPARE(value("DeliveryTax1Used"), QStringLiteral("True"));
    QCOMPARE(value("CompanyName"), QStringLiteral("Birch Office Supply"));
    QCOMPARE(value("SupplierNumber"), QString());
}

void TstRecordExport::numbersAndDatesOfTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("itemPrice");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("productPrice");
    // itemPrice uses ProductPriceDP 3 with group separators, plain is AdvancePayment with only the
    // decimal sign of the locale, and productPrice uses TotalsDP 2.
    QTest::addRow("English") << "en_GB" << "1,234.500" << "1234.5" << "1,234.50";
    QTest::addRow("comma decimals") << "de_DE" << "1.234,500" << "1234,5" << "1.234,50";
}

void TstRecordExport::numbersAndDatesOfTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, itemPrice);
    QFETCH(QString, plain);
    QFETCH(QString, productPrice);
    const QLocale system(locale);
    App().Settings.ProductPriceDP = 3;
    App().Settings.TotalsDP = 2;
    run("update OrderItems set Price = 1234.5 where OrderItemsID = 3");
    run("update SupplierOrders set AdvancePayment = 1234.5 where OrderID = 2");
    run("update Products set Price = 1234.5 where ProductID = 1");
    QByteArray text;
    // The locale is passed explicitly as the fourth argument instead of the system's; {} is an
    // empty progress callback.
    QVERIFY(RecordExportText(RecordExport::PurchaseOrders, text, {}, system));
    // Split without linesOf, so a trailing empty element remains, but the indexes of the lines
    // used here are the same.
    const QStringList orders = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    QCOMPARE(orders.at(2), "Archive Created On\t" + system.toString(Now.time(), QLocale::ShortFormat) + '\t'
                               + system.toString(Now.date(), QLocale::ShortFormat));
    const QStringList names = cells(orders.at(5));
    const QStringList order = cells(orders.at(6));
    QCOMPARE(order.at(int(names.indexOf(QStringLiteral("AdvancePayment")))), plain);
    QCOMPARE(order.at(int(names.indexOf(QStringLiteral("OrderCreationDate")))),
             system.toString(QDate(2024, 3, 5), QLocale::ShortFormat) + u' '
                 + system.toString(QTime(10, 30), QLocale::ShortFormat));
    QCOMPARE(cells(orders.at(8)).value(2), itemPrice);
    QVERIFY(RecordExportText(RecordExport::Products, text, {}, system));
    QCOMPARE(cells(QString::fromUtf8(text).split(QStringLiteral("\r\n")).at(5)).value(2), productPrice);
}

void TstRecordExport::suppliersInCompanyOrder()
{
    const QStringList lines = linesOf(RecordExport::Suppliers);
    // Four header lines, one names line and one line per supplier: suppliers have no empty lines
    // between them.
    QCOMPARE(lines.size(), 4 + 1 + TestDb::Sample::SupplierCount);
    const QStringList names = cells(lines.at(4));
    QCOMPARE(names.size(), 42);
    QVERIFY(names.contains(QStringLiteral("VATNumber")));
    QStringList companies;
    for (const QString &line : lines.mid(5)) {
        const QStringList row = cells(line);
        QCOMPARE(row.size(), 42);
        // Cell 2 is CompanyName; the expected list shows the suppliers in alphabetical order of
        // company.
        companies << row.at(2);
        QCOMPARE(row.at(int(names.indexOf(QStringLiteral("Valid")))), QStringLiteral("True"));
        QCOMPARE(row.at(int(names.indexOf(QStringLiteral("CreationDate")))), stamp(QDateTime(QDate(2024, 1, 2), QTime(8, 0))));
    }
    QCOMPARE(companies, (QStringList{"Alder Components Ltd", "Birch Office Supply", "Cedar Tools"}));
}

void TstRecordExport::productsWithMasksAndUnits()
{
    App().Settings.TotalsDP = 2;
    // Only Price goes through the TotalsDP mask, so 1234.5 becomes "1,234.50", while Price2 and
    // Price3 are written as stored.
    run("update Products set Price = 1234.5, Price2 = 1234.5, Price3 = 0.125 where ProductID = 1");
    // Deletes the unit that the third product, A-300, refers to.
    run("delete from OrderUnits where OrderUnitsID = 2");
    const QStringList lines = linesOf(RecordExport::Products);
    QCOMPARE(lines.size(), 4 + 1 + TestDb::Sample::ProductCount);
    // The OrderUnitsID column holds the unit's label, such as "unit(s)", not its number.
    QCOMPARE(lines.at(4), QStringLiteral("OrderCode\tDescription\tPrice\tPriceCurrency1\tPriceLabel1\tPrice2\t"
                                         "PriceCurrency2\tPriceLabel2\tPrice3\tPriceCurrency3\tPriceLabel3\t"
                                         "OrderUnitsID\t"));
    // The list price with the totals mask, the other two prices as they are.
    QCOMPARE(lines.at(5), QStringLiteral("A-100\tHex bolts M6\t1,234.50\t$\t\t1234.5\t$\t\t0.125\t$\t\tunit(s)\t"));
    QCOMPARE(lines.at(6), QStringLiteral("A-200\tWashers M6\t0.05\t$\t\t0\t$\t\t0\t$\t\tunit(s)\t"));
    // Its unit deleted: the unit is empty.
    QCOMPARE(lines.at(7), QStringLiteral("A-300\tSteel cable\t1.20\t$\t\t0\t$\t\t0\t$\t\t\t"));
    QVERIFY(lines.at(8).startsWith(QStringLiteral("B-10\t")));
    QVERIFY(lines.at(9).startsWith(QStringLiteral("B-99\t")));
}

void TstRecordExport::cleanedValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    // cleaned is what CleanExportValue returns: an underscore for each apostrophe, CR, LF or tab,
    // so CR LF becomes two underscores.
    QTest::addColumn<QString>("cell"); // as the file holds it
    QTest::addRow("apostrophe and line break") << "it's\r\nfine" << "it_s__fine" << "it_s__fine";
    QTest::addRow("tab") << "left\tright" << "left_right" << "left_right";
    QTest::addRow("lone line feed") << "one\ntwo" << "one_two" << "one_two";
    QTest::addRow("nothing to clean") << "Hex bolts M6" << "Hex bolts M6" << "Hex bolts M6";
    // A spreadsheet opening the file would evaluate these: the apostrophe
    // before them keeps them text.
    QTest::addRow("a formula") << "=HYPERLINK(\"http://evil.example\",\"Click\")"
                               << "=HYPERLINK(\"http://evil.example\",\"Click\")"
                               << "'=HYPERLINK(\"http://evil.example\",\"Click\")";
    // Only a leading "=", "+", "-" or "@" gets the apostrophe; one further in, or after a blank,
    // is left as it is.
    QTest::addRow("a plus") << "+44 113 496 0000" << "+44 113 496 0000" << "'+44 113 496 0000";
    QTest::addRow("a minus") << "-5" << "-5" << "'-5";
    QTest::addRow("an at sign") << "@SUM(A1:A9)" << "@SUM(A1:A9)" << "'@SUM(A1:A9)";
    // The apostrophe is added after cleaning, so "='x'" becomes "=_x_" and then "'=_x_" without
    // that added apostrophe turning into an underscore.
    QTest::addRow("a formula with an apostrophe") << "='x'" << "=_x_" << "'=_x_";
    QTest::addRow("an equals sign inside") << "A=B" << "A=B" << "A=B";
    QTest::addRow("a blank before it") << " =1+1" << " =1+1" << " =1+1";
}

void TstRecordExport::cleanedValues()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QFETCH(QString, cell);
    QCOMPARE(CleanExportValue(text), cleaned);
    // In a file the columns after the value stay where they are.
    Query q(TdmOrders::dbKavelund(), QStringLiteral("update Customers set Notes = :notes where SupplierID = 1"));
    QVERIFY(q.bindLong(QStringLiteral(":notes"), text).exec());
    const QStringList lines = linesOf(RecordExport::Suppliers);
    const QStringList names = cells(lines.value(4));
    const QStringList alder = cells(lines.value(5));
    QCOMPARE(alder.size(), names.size());
    QCOMPARE(alder.at(int(names.indexOf(QStringLiteral("Notes")))), cell);
    // CreationDate lies after Notes: a tab or line break left in the note would move it out of its
    // column.
    QCOMPARE(alder.at(int(names.indexOf(QStringLiteral("CreationDate")))), stamp(QDateTime(QDate(2024, 1, 2), QTime(8, 0))));
}

// Texts that start like a formula get their apostrophe in every file and
// every kind of line; negative numbers stay numbers.
void TstRecordExport::formulaTextsButNotNumbers()
{
    App().Settings.ProductPriceDP = 3;
    // SupplierOrderNo is text and gets the apostrophe; DeliveryCost is a number and keeps its
    // minus sign bare.
    run("update SupplierOrders set SupplierOrderNo = '-17', DeliveryCost = -5 where OrderID = 2");
    run("update OrderItems set Price = -5 where OrderItemsID = 3");
    run("update Tasks set TaskShort = '@call' where TaskID = 1");
    // Every product's description becomes "=" followed by its own order code, e.g. "=A-100".
    run("update Products set Description = '=' || OrderCode");
    run("update Products set Price = -5, Price2 = -2.5 where ProductID = 1");
    run("update OrderUnits set OrderUnitsLabel = '+box' where OrderUnitsID = 1");

    const QStringList orders = linesOf(RecordExport::PurchaseOrders);
    const QStringList names = cells(orders.value(5));
    const QStringList order = cells(orders.value(6));
    QCOMPARE(order.value(int(names.indexOf(QStringLiteral("PurchaseOrderNo")))), QStringLiteral("PO-1002"));
    QCOMPARE(order.value(int(names.indexOf(QStringLiteral("SupplierOrderNo")))), QStringLiteral("'-17"));
    QCOMPARE(order.value(int(names.indexOf(QStringLiteral("DeliveryCost")))), QStringLiteral("-5"));
    QVERIFY2(cells(orders.value(8)).value(1).startsWith(QStringLiteral("'=")), qPrintable(orders.value(8)));
    // A negative item price keeps the price mask: -5 with 3 places is "-5.000".
    QCOMPARE(cells(orders.value(8)).value(2), QStringLiteral("-5.000"));
    // TaskShort is the first memo column, so the memo line starts with the prefixed text followed
    // by a tab.
    QVERIFY2(std::any_of(orders.cbegin(), orders.cend(), [](const QString &l) { return l.startsWith("'@call\t"); }),
             qPrintable(orders.join(u'\n')));

    const QStringList products = linesOf(RecordExport::Products);
    // The list price is masked ("-5.00"), Price2 is plain ("-2.5"), and the unit label is prefixed
    // ("'+box").
    QCOMPARE(products.value(5), QStringLiteral("A-100\t'=A-100\t-5.00\t$\t\t-2.5\t$\t\t0\t$\t\t'+box\t"));
}

void TstRecordExport::progressCountsTheRows()
{
    QList<QPair<int, int>> seen;
    QByteArray text;
    QVERIFY(RecordExportText(RecordExport::Products, text, [&](int position, int count) { seen << qMakePair(position, count); }));
    // With five products the callback gets (1,5) to (5,5), then (5,5) again at the end.
    QCOMPARE(seen, (QList<QPair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {5, 5}}));
    seen.clear();
    run("delete from Products");
    QVERIFY(RecordExportText(RecordExport::Products, text, [&](int position, int count) { seen << qMakePair(position, count); }));
    // An empty table still reports once, as (0, 0).
    QCOMPARE(seen, (QList<QPair<int, int>>{{0, 0}}));
}

void TstRecordExport::failedWriteKeepsTheOldFile()
{
    QVERIFY(QDir().mkpath(RecordExportFolder()));
    const QString path = RecordExportFolder() + "/" + RecordExportFileName(RecordExport::Suppliers);
    TestSupport::writeFile(path, "the previous export");
    // The hook makes writes to this path fail with "disk full" and lets writes to any other path
    // through.
    SetWriteFaultForTesting([path](const QString &p) { return p == path ? QStringLiteral("disk full") : QString(); });
    QString error;
    // The failure comes back as WriteError with a reason in error, while the file keeps its old
    // content.
    QCOMPARE(ExportRecordsTo(RecordExport::Suppliers, path, {}, &error), ExportOutcome::WriteError);
    QVERIFY(!error.isEmpty());
    QCOMPARE(TestSupport::readFile(path), QByteArray("the previous export"));
    SetWriteFaultForTesting({});
    QCOMPARE(ExportRecordsTo(RecordExport::Suppliers, path), ExportOutcome::Written);
    QVERIFY(TestSupport::readFile(path).startsWith("Kavelund Database Archive\r\n"));
    // Failures are reported only through the outcome and the error text: the message service
    // records nothing.
    QVERIFY(messages_->texts().isEmpty());
}

void TstRecordExport::diskFullHalfWayLeavesNoFile()
{
    // Some 3.5 MB of orders: the file is written in pieces, and the disk
    // fills after the first.
    run("with recursive n(i) as (select 1 union all select i + 1 from n where i < 5000) "
        "insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName) select 1, 'PO-' || (5000 + i), 'Order ' || i from n");
    QVERIFY(QDir().mkpath(RecordExportFolder()));
    const QString path = RecordExportFolder() + "/" + RecordExportFileName(RecordExport::PurchaseOrders);
    TestSupport::writeFile(path, "the previous export");
    int lastPosition = 0;
    QString error;
    ExportOutcome outcome;
    {
        // Limits the size of files written while full is in scope, 1536 * 1024 = 1,572,864 bytes,
        // and lifts the limit when the block ends.
        FileSizeLimit full(1536 * 1024);
        // active() shows the limit took hold; without it the export would finish and the checks
        // below would be meaningless.
        QVERIFY(full.active());
        outcome = ExportRecordsTo(RecordExport::PurchaseOrders, path, [&](int position, int) { lastPosition = position; },
                                  &error);
    }
    QCOMPARE(outcome, ExportOutcome::WriteError);
    QVERIFY(!error.isEmpty());
    // It stopped at the piece that failed, not at the end.
    QVERIFY2(lastPosition > 0 && lastPosition < 5000, qPrintable(QString::number(lastPosition)));
    QCOMPARE(TestSupport::readFile(path), QByteArray("the previous export"));
    // No part of the new file beside it.
    QCOMPARE(QDir(RecordExportFolder()).entryList({RecordExportFileName(RecordExport::PurchaseOrders) + "*"},
                                                  QDir::Files | QDir::Hidden),
             QStringList{RecordExportFileName(RecordExport::PurchaseOrders)});
    QVERIFY(messages_->texts().isEmpty());
}

void TstRecordExport::failedReadKeepsTheOldFile_data()
{
    QTest::addColumn<RecordExport>("which");
    // Each statement removes one table the export reads, either by dropping it or by renaming it
    // to Gone.
    QTest::addColumn<QString>("sql");    // what makes the read fail
    QTest::addColumn<QString>("reason"); // what the reason names
    QTest::addRow("the orders") << RecordExport::PurchaseOrders << "drop table Customers" << "Customers";
    QTest::addRow("the order lines") << RecordExport::PurchaseOrders << "alter table OrderItems rename to Gone"
                                     << "OrderItems";
    QTest::addRow("the lines' products") << RecordExport::PurchaseOrders << "drop table Products" << "Products";
    QTest::addRow("the memos") << RecordExport::PurchaseOrders << "alter table Tasks rename to Gone" << "Tasks";
    QTest::addRow("the products") << RecordExport::Products << "drop table Products" << "Products";
    QTest::addRow("the units' labels") << RecordExport::Products << "alter table OrderUnits rename to Gone"
                                       << "OrderUnits";
}

void TstRecordExport::failedReadKeepsTheOldFile()
{
    QFETCH(RecordExport, which);
    QFETCH(QString, sql);
    QFETCH(QString, reason);
    QVERIFY(QDir().mkpath(RecordExportFolder()));
    const QString path = RecordExportFolder() + "/" + RecordExportFileName(which);
    // A first export must succeed to give the file whose bytes must survive the failed one.
    QVERIFY(ExportRecordsTo(which, path) == ExportOutcome::Written);
    const QByteArray previous = TestSupport::readFile(path);
    run(sql);
    QString error;
    QCOMPARE(ExportRecordsTo(which, path, {}, &error), ExportOutcome::DatabaseError);
    QVERIFY2(error.contains(reason), qPrintable(error));
    // Not a file that would pass for the whole record: the previous one, as it was.
    QCOMPARE(TestSupport::readFile(path), previous);
    // The failed read leaves no second file, hidden or visible, beside the old one.
    QCOMPARE(QDir(RecordExportFolder()).entryList({RecordExportFileName(which) + "*"}, QDir::Files | QDir::Hidden),
             QStringList{RecordExportFileName(which)});
    QVERIFY(messages_->texts().isEmpty());
}

QTEST_MAIN(TstRecordExport)
#include "tst_recordexport.moc"
