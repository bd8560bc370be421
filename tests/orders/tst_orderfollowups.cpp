// The rules and storage behind the follow-up dialogs: received quantities
// (validation, the status picture, reading and writing the lines in one
// transaction), the order note kept exactly as typed, the invoice and
// payment flags with their dates, and the memos with their open-first order.

#include "chartfixture.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "orders/ordermemos.h"
#include "orders/ordernotes.h"
#include "orders/orderrecords.h"
#include "orders/receiveditems.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QTest>

using namespace ChartFixture;

namespace {
// Fixed instants instead of the clock, so date assertions compare exactly; the tests treat Monday
// as the earlier stored date and Tuesday as "now".
const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));
const QDateTime Tuesday(QDate(2024, 3, 12), QTime(14, 5, 30));

// Inserts an OrderItems row straight through SQL, bypassing the code under test, with StatesID 0
// and price 1.0; flag becomes ItemReceived, and the new key is returned. A failed insert ends the
// whole run through qFatal rather than failing one test.
int addLine(int orderID, int productID, double quantity, double received, bool flag)
{
    Query q(TdmOrders::dbKavelund(),
            QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, "
                           "ItemQuantityReceived, ItemReceived) values (:o, :p, 0, 1.0, :q, :r, :f)"));
    q.bind(QStringLiteral(":o"), orderID).bind(QStringLiteral(":p"), productID).bind(QStringLiteral(":q"), quantity);
    q.bind(QStringLiteral(":r"), received).bind(QStringLiteral(":f"), flag);
    if (!q.exec())
        qFatal("cannot insert item: %s", qPrintable(q.errorText()));
    return int(q.lastInsertId());
}

// Each call first inserts its own unit row, so no two products share a unit; the description,
// order code and unit label are what LoadReceivedItems is later expected to report for a line.
int addProduct(const QString &description, const QString &code, const QString &unit)
{
    Query u(TdmOrders::dbKavelund(), QStringLiteral("insert into OrderUnits (OrderUnitsLabel) values (:l)"));
    u.bind(QStringLiteral(":l"), unit);
    if (!u.exec())
        qFatal("cannot insert unit");
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Products (Description, OrderCode, OrderUnitsID) "
                                                    "values (:d, :c, :u)"));
    q.bind(QStringLiteral(":d"), description).bind(QStringLiteral(":c"), code).bind(QStringLiteral(":u"), int(u.lastInsertId()));
    if (!q.exec())
        qFatal("cannot insert product");
    return int(q.lastInsertId());
}
} // namespace

// Each test gets a fresh empty temporary database in init and loses it in cleanup, so no test sees
// another's rows; messages_ records messages so a test can check that none were raised.
class TstOrderFollowUps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void receivedEntry_data();
    void receivedEntry();
    void receivedStatus_data();
    void receivedStatus();
    void loadShowsWhatIsStored();
    void allArrivedWritesFlagAndQuantityTogether();
    void failedRowWritesNothing();

    void noteKeepsQuotes_data();
    void noteKeepsQuotes();
    void noteOfQuoteRequestGoesByQuoteNumber();
    void noteOfMissingOrderFails();

    void invoicesAndPayments_data();
    void invoicesAndPayments();

    void memosOpenFirst();
    void memoKeysComeFromTheInsert();
    void tickingFollowsTheOpenMark();

private:
    // Goes through the connection returned by TdmOrders::dbKavelund, the same one the helpers
    // above and the code under test are handed, not through db_ directly.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    int makeOrder(bool quote = false);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstOrderFollowUps::init()
{
    // Empty means no seeded rows, so every row a test reads was created by that test; a failure
    // here stops the test with the database's error text.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstOrderFollowUps::cleanup()
{
    messages_.reset();
    db_.reset();
}

// Creates an order numbered "PO-1"; with quote set it then gives the order the quote number QR-7
// and an empty purchase order number. Every call uses the same number text, so two orders in one
// test differ only by key.
int TstOrderFollowUps::makeOrder(bool quote)
{
    TOrder order;
    addOrder(db(), {QStringLiteral("PO-1"), quote, true, 1, Monday, 0}, order);
    if (quote) {
        Query q(db(), QStringLiteral("update SupplierOrders set QuoteNumber = 'QR-7', PurchaseOrderNo = '' where OrderID = :id"));
        q.bind(QStringLiteral(":id"), order.OrderID);
        if (!q.exec())
            qFatal("cannot make quote");
    }
    return order.OrderID;
}

// -- received items -------------------------------------------------------------

void TstOrderFollowUps::receivedEntry_data()
{
    // The ordered quantity is fixed at 10 in receivedEntry; box is the expected fullyReceived
    // flag.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("box");
    QTest::addColumn<QString>("message");
    const QString greater = "You cannot enter a Received Quantity value greater than the Ordered Quantity.";
    const QString negative = "You cannot enter negative values for the Received Quantity.";
    // A rejected entry above the ordered quantity still reports value 10 and a ticked box: 12 of
    // 10 comes back as the ordered quantity.
    QTest::addRow("12 of 10") << "en_GB" << "12" << int(ReceivedEntry::GreaterThanOrdered) << 10.0 << true << greater;
    QTest::addRow("-1") << "en_GB" << "-1" << int(ReceivedEntry::Negative) << 0.0 << false << negative;
    // The example in the message follows the locale's decimal separator: 9.5 for en_GB, 9,5 for
    // de_DE.
    QTest::addRow("letters") << "en_GB" << "abc" << int(ReceivedEntry::NotANumber) << 0.0 << false
                             << "The Received Quantity must be a number (e.g. 9.5).";
    QTest::addRow("letters, comma locale") << "de_DE" << "zehn" << int(ReceivedEntry::NotANumber) << 0.0 << false
                                           << "The Received Quantity must be a number (e.g. 9,5).";
    QTest::addRow("part") << "en_GB" << "4" << int(ReceivedEntry::Accepted) << 4.0 << false << QString();
    QTest::addRow("part, comma locale") << "de_DE" << "4,5" << int(ReceivedEntry::Accepted) << 4.5 << false << QString();
    // Typed as another language writes it, read as every typed number is.
    QTest::addRow("part, a decimal comma") << "en_GB" << "4,5" << int(ReceivedEntry::Accepted) << 4.5 << false
                                           << QString();
    // Under de_DE a lone point is read as a decimal point, so "4.5" is 4.5 and not 45 with
    // grouping.
    QTest::addRow("part, comma locale, a decimal point") << "de_DE" << "4.5" << int(ReceivedEntry::Accepted) << 4.5
                                                         << false << QString();
    // Here the point is a group separator followed by a decimal comma, giving 1234.5, which
    // exceeds 10 and is reported as greater.
    QTest::addRow("grouped, comma locale") << "de_DE" << "1.234,5" << int(ReceivedEntry::GreaterThanOrdered) << 10.0
                                           << true << greater;
    // U+202F, a narrow no-break space, groups thousands in French; "1 000" reads as 1000, again
    // above 10.
    QTest::addRow("grouped with a narrow space") << "fr_FR" << "1\u202F000" << int(ReceivedEntry::GreaterThanOrdered)
                                                 << 10.0 << true << greater;
    // Exactly the ordered quantity is accepted and ticks the box; zero is accepted with the box
    // clear.
    QTest::addRow("all") << "en_GB" << "10" << int(ReceivedEntry::Accepted) << 10.0 << true << QString();
    QTest::addRow("none") << "en_GB" << "0" << int(ReceivedEntry::Accepted) << 0.0 << false << QString();
}

void TstOrderFollowUps::receivedEntry()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(bool, box);
    QFETCH(QString, message);
    const ReceivedEntry e = ValidateReceivedQuantity(typed, 10.0, QLocale(locale));
    QCOMPARE(int(e.kind), kind);
    QCOMPARE(e.message, message);
    // For NotANumber only the kind and message are compared, so the value and box columns of those
    // rows are not checked.
    if (e.kind != ReceivedEntry::NotANumber) {
        QCOMPARE(e.value, value);
        QCOMPARE(e.fullyReceived, box);
    }
}

// Status 0 is nothing received, 1 partly received, 2 complete; 2 needs both the box ticked and
// received equal to ordered, so all with a clear box or a ticked box with 4 of 10 both give 1.
void TstOrderFollowUps::receivedStatus_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<double>("received");
    QTest::addColumn<int>("status");
    QTest::addRow("nothing") << false << 0.0 << 0;
    QTest::addRow("part") << false << 4.0 << 1;
    QTest::addRow("all, box ticked") << true << 10.0 << 2;
    QTest::addRow("all, box clear") << false << 10.0 << 1;
    QTest::addRow("box ticked, part") << true << 4.0 << 1;
}

void TstOrderFollowUps::receivedStatus()
{
    QFETCH(bool, box);
    QFETCH(double, received);
    QFETCH(int, status);
    QCOMPARE(ReceivedItemStatus(box, 10.0, received), status);
}

void TstOrderFollowUps::loadShowsWhatIsStored()
{
    const int order = makeOrder();
    const int bolts = addProduct(QStringLiteral("Bolts"), QStringLiteral("B-1"), QStringLiteral("Box"));
    const int nuts = addProduct(QStringLiteral("Nuts"), QStringLiteral("N-1"), QStringLiteral("Bag"));
    addLine(order, nuts, 10, 4, false);
    addLine(order, bolts, 10, 12, true);
    // Product 999 does not exist; the line must still be loaded, with an empty description.
    addLine(order, 999, 3, 0, false); // its product was deleted
    // A line of a second order, which must not appear: four lines exist, three belong to this
    // order.
    addLine(makeOrder(), bolts, 5, 0, false); // another order's

    std::vector<TReceivedItemRow> rows;
    QVERIFY(LoadReceivedItems(db(), order, rows));
    QCOMPARE(rows.size(), size_t(3));
    // Sorted by description; the line without a product is still listed.
    QCOMPARE(rows[0].Description, QString());
    QCOMPARE(rows[0].Quantity, 3.0);
    QCOMPARE(rows[1].Description, QStringLiteral("Bolts"));
    QCOMPARE(rows[1].OrderCode, QStringLiteral("B-1"));
    QCOMPARE(rows[1].OrderUnitsLabel, QStringLiteral("Box"));
    // The stored 12 is cut to the ordered 10 on load, which together with the stored flag gives
    // status 2 below.
    QCOMPARE(rows[1].Received, 10.0); // 12 stored for 10 ordered
    QVERIFY(rows[1].FullyReceived);
    QCOMPARE(ReceivedItemStatus(rows[1]), 2);
    QCOMPARE(rows[2].Received, 4.0);
    QVERIFY(!rows[2].FullyReceived);
    QCOMPARE(ReceivedItemStatus(rows[2]), 1);
    // The text uses the locale's decimal separator and drops a zero fraction: 10.0 shows as "10".
    QCOMPARE(QuantityText(4.5, QLocale(QStringLiteral("de_DE"))), QStringLiteral("4,5"));
    QCOMPARE(QuantityText(10.0, QLocale(QStringLiteral("en_GB"))), QStringLiteral("10"));
    // A round quantity is written out, and what is shown reads back.
    for (const char *locale : {"en_GB", "de_DE", "fr_FR"}) {
        const QLocale l{QString::fromLatin1(locale)};
        // No group separators are written in any of the three locales, even for 100000.
        QCOMPARE(QuantityText(100000.0, l), QStringLiteral("100000"));
        for (double shown : {100000.0, 1234.5, 0.25}) {
            // Each shown text is fed back through validation with an ordered quantity of 1e6, so
            // none is rejected as too large, and it must yield the same number.
            const ReceivedEntry e = ValidateReceivedQuantity(QuantityText(shown, l), 1e6, l);
            QCOMPARE(int(e.kind), int(ReceivedEntry::Accepted));
            QCOMPARE(e.value, shown);
        }
    }
}

void TstOrderFollowUps::allArrivedWritesFlagAndQuantityTogether()
{
    const int order = makeOrder();
    const int bolts = addProduct(QStringLiteral("Bolts"), QStringLiteral("B-1"), QStringLiteral("Box"));
    const int a = addLine(order, bolts, 10, 4, false);
    // 2.5 checks that a fractional ordered quantity is copied into the received quantity
    // unchanged.
    const int b = addLine(order, bolts, 2.5, 0, false);
    std::vector<TReceivedItemRow> rows;
    QVERIFY(LoadReceivedItems(db(), order, rows));
    MarkAllReceived(rows);
    QVERIFY(SaveReceivedItems(db(), rows));
    for (int id : {a, b}) {
        const QVariantMap r = row(db(), QStringLiteral("OrderItems"), QStringLiteral("OrderItemsID"), id);
        // The flag is stored as the integer 1, and the received quantity equals the ordered one on
        // both rows.
        QCOMPARE(r.value("ItemReceived").toInt(), 1);
        QCOMPARE(r.value("ItemQuantityReceived").toDouble(), r.value("Quantity").toDouble());
    }
    // Untouched rows are not written: a stored flag stays as it was.
    DbRows::exec(QStringLiteral("update OrderItems set ItemReceived = 0 where OrderItemsID = %1").arg(a));
    // The reloaded rows carry no edits, so saving them must leave row a's cleared flag even though
    // its received quantity still equals its ordered quantity.
    QVERIFY(LoadReceivedItems(db(), order, rows));
    QVERIFY(SaveReceivedItems(db(), rows));
    QCOMPARE(row(db(), QStringLiteral("OrderItems"), QStringLiteral("OrderItemsID"), a).value("ItemReceived").toInt(), 0);
}

void TstOrderFollowUps::failedRowWritesNothing()
{
    const int order = makeOrder();
    const int bolts = addProduct(QStringLiteral("Bolts"), QStringLiteral("B-1"), QStringLiteral("Box"));
    const int nuts = addProduct(QStringLiteral("Nuts"), QStringLiteral("N-1"), QStringLiteral("Bag"));
    const int a = addLine(order, bolts, 10, 0, false);
    const int b = addLine(order, nuts, 5, 0, false);
    // An SQLite trigger that aborts any update of row b only, so a save of both rows fails partway
    // through.
    DbRows::exec(QStringLiteral("create trigger refuse before update on OrderItems when old.OrderItemsID = %1 "
                                "begin select raise(abort, 'refused'); end")
                     .arg(b));
    std::vector<TReceivedItemRow> rows;
    QVERIFY(LoadReceivedItems(db(), order, rows));
    MarkAllReceived(rows);
    // Receives the description of the row whose write failed.
    QString failed;
    QVERIFY(!SaveReceivedItems(db(), rows, &failed));
    QCOMPARE(failed, QStringLiteral("Nuts"));
    // The first row was written before the failure, and is undone with it.
    const QVariantMap r = row(db(), QStringLiteral("OrderItems"), QStringLiteral("OrderItemsID"), a);
    // Both columns are back to the zeros they were inserted with, so the save of row a was rolled
    // back with the failed one.
    QCOMPARE(r.value("ItemReceived").toInt(), 0);
    QCOMPARE(r.value("ItemQuantityReceived").toDouble(), 0.0);
}

// -- notes ----------------------------------------------------------------------------

void TstOrderFollowUps::noteKeepsQuotes_data()
{
    QTest::addColumn<QString>("note");
    QTest::addRow("apostrophe") << "Don't send before Friday";
    QTest::addRow("double quotes") << "Ask for the \"blue\" ones";
    // Text that looks like SQL must come back verbatim, as must the quotes in the rows above.
    QTest::addRow("SQL-like") << "x'; delete from SupplierOrders; --";
    // An empty note is also saved, and the order is still found when read back.
    QTest::addRow("empty") << "";
}

void TstOrderFollowUps::noteKeepsQuotes()
{
    QFETCH(QString, note);
    const int order = makeOrder();
    // The note currently stored is loaded and passed as the old note, alongside the new one.
    QVERIFY(SaveOrderNote(db(), order, LoadOrderNote(db(), order).note, note));
    const TOrderNote read = LoadOrderNote(db(), order);
    QVERIFY(read.found);
    QCOMPARE(read.note, note);
    // For an ordinary order the number shown with the note is its purchase order number.
    QCOMPARE(read.numberText, QStringLiteral("PO-1"));
}

void TstOrderFollowUps::noteOfQuoteRequestGoesByQuoteNumber()
{
    const int order = makeOrder(true);
    QCOMPARE(LoadOrderNote(db(), order).numberText, QStringLiteral("QR-7"));
}

void TstOrderFollowUps::noteOfMissingOrderFails()
{
    // No order 4711 exists in the empty database: saving reports failure and loading reports not
    // found.
    QVERIFY(!SaveOrderNote(db(), 4711, QString(), QStringLiteral("lost")));
    QVERIFY(!LoadOrderNote(db(), 4711).found);
}

// -- invoices and payments --------------------------------------------------------------

void TstOrderFollowUps::invoicesAndPayments_data()
{
    // Old flags, new flags, whether the call reports a change, and the dates expected afterwards.
    QTest::addColumn<bool>("wasInvoiced");
    QTest::addColumn<bool>("wasPaid");
    QTest::addColumn<bool>("invoiced");
    QTest::addColumn<bool>("paid");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QDateTime>("invoicedDate");
    QTest::addColumn<QDateTime>("paidDate");
    // The old dates are Monday's; "now" is Tuesday.
    QTest::addRow("both set") << false << false << true << true << true << Tuesday << Tuesday;
    QTest::addRow("invoice only") << false << false << true << false << true << Tuesday << Monday;
    // Nothing changes, so the call returns false and both dates stay.
    QTest::addRow("unchanged") << true << true << true << true << false << Monday << Monday;
    // Clearing a flag counts as a change but never touches its date.
    QTest::addRow("clearing keeps the dates") << true << true << false << false << true << Monday << Monday;
    QTest::addRow("paid, invoice cleared") << true << true << false << true << true << Monday << Monday;
}

void TstOrderFollowUps::invoicesAndPayments()
{
    QFETCH(bool, wasInvoiced);
    QFETCH(bool, wasPaid);
    QFETCH(bool, invoiced);
    QFETCH(bool, paid);
    QFETCH(bool, changed);
    QFETCH(QDateTime, invoicedDate);
    QFETCH(QDateTime, paidDate);
    TOrder order;
    // Both old dates are Monday in every row, so any Tuesday in the result was written by
    // ApplyInvoicesAndPayments.
    order.OrderInvoiced = wasInvoiced;
    order.OrderPaid = wasPaid;
    order.OrderInvoicedDate = Monday;
    order.OrderPaidDate = Monday;
    QCOMPARE(ApplyInvoicesAndPayments(order, invoiced, paid, Tuesday), changed);
    QCOMPARE(order.OrderInvoiced, invoiced);
    QCOMPARE(order.OrderPaid, paid);
    QCOMPARE(order.OrderInvoicedDate, invoicedDate);
    QCOMPARE(order.OrderPaidDate, paidDate);
    // Checked on the new flags: true only when paid is set and invoiced is clear.
    QCOMPARE(PaidButNotInvoiced(invoiced, paid), paid && !invoiced);
}

// -- memos ----------------------------------------------------------------------------------

void TstOrderFollowUps::memosOpenFirst()
{
    const int order = makeOrder();
    // InsertMemo with true creates a memo already completed; AddOrderMemo creates an open one.
    QVERIFY(InsertMemo(db(), QStringLiteral("Check invoice"), true, order, Monday) > 0);
    QVERIFY(AddOrderMemo(db(), order, QStringLiteral("Call supplier"), Monday) > 0);
    QVERIFY(InsertMemo(db(), QStringLiteral("File Attachment - PO-1.pdf"), true, order, Tuesday) > 0);
    QVERIFY(AddOrderMemo(db(), order, QStringLiteral("Chase delivery"), Tuesday) > 0);
    // A memo of another order, which must not be loaded.
    QVERIFY(AddOrderMemo(db(), makeOrder(), QStringLiteral("Another order's"), Tuesday) > 0);

    std::vector<TOrderMemo> memos;
    QVERIFY(LoadOrderMemos(db(), order, memos));
    QStringList texts;
    for (const TOrderMemo &m : memos)
        texts << m.TaskShort + (m.Completed ? QStringLiteral(" [x]") : QString());
    // Open memos come before completed ones whatever their dates: "Chase delivery" from Tuesday
    // precedes "Check invoice" from Monday.
    QCOMPARE(texts, (QStringList{"Call supplier", "Chase delivery", "Check invoice [x]", "File Attachment - PO-1.pdf [x]"}));
    QVERIFY(AnyOpenMemo(memos));
    // Loading memos raised no message.
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderFollowUps::memoKeysComeFromTheInsert()
{
    const int order = makeOrder();
    // The same text in the same second: each gets its own key.
    const int first = AddOrderMemo(db(), order, QStringLiteral("Phone Sam"), Monday);
    const int second = AddOrderMemo(db(), order, QStringLiteral("Phone Sam"), Monday);
    QVERIFY(first > 0);
    // Keys rise with each insert, so the second memo's key is above the first's.
    QVERIFY(second > first);
    // Only these two rows exist in Tasks, listed by key.
    QCOMPARE(DbRows::texts(QStringLiteral("Tasks"), QStringLiteral("TaskID"), QStringLiteral("TaskID")),
             (QStringList{QString::number(first), QString::number(second)}));
    // A memo longer than the column is cut to its 255 characters.
    const int longOne = AddOrderMemo(db(), order, QString(300, QLatin1Char('m')), Monday);
    // The stored text of 300 characters has exactly 255 left.
    QCOMPARE(row(db(), QStringLiteral("Tasks"), QStringLiteral("TaskID"), longOne).value("TaskShort").toString().size(), 255);
}

void TstOrderFollowUps::tickingFollowsTheOpenMark()
{
    const int order = makeOrder();
    const int call = AddOrderMemo(db(), order, QStringLiteral("Call supplier"), Monday);
    std::vector<TOrderMemo> memos;

    // Ticking writes the given time as the completion date; with its only memo done the order has
    // no open memo.
    QVERIFY(SetMemoCompleted(db(), call, true, Tuesday));
    QVERIFY(LoadOrderMemos(db(), order, memos));
    QVERIFY(!AnyOpenMemo(memos));
    QCOMPARE(memos[0].CompletedDate, Tuesday);

    // Unticking five seconds later makes the memo open again.
    QVERIFY(SetMemoCompleted(db(), call, false, Tuesday.addSecs(5)));
    QVERIFY(LoadOrderMemos(db(), order, memos));
    QVERIFY(AnyOpenMemo(memos));
    // Unticking writes the date too.
    QCOMPARE(memos[0].CompletedDate, Tuesday.addSecs(5));

    // No memo has key 4711, so the call reports failure.
    QVERIFY(!SetMemoCompleted(db(), 4711, true, Tuesday));
}

// Runs the tests without a GUI application; the moc include below is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TstOrderFollowUps)
#include "tst_orderfollowups.moc"
