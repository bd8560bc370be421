// Loading orders and their lines: sorts, tabs, hide settings, full search,
// the report and archive loaders and one order by its key, on a real file.

#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "orders/orderloader.h"
#include "orders/orderrelist.h"
#include "orders/orderrowreaders.h"
#include "platform/clock.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>

namespace {

// The tests rely on every call reaching the same connection: a transaction begun through one call
// is rolled back through another, and rows written through exec are what the loader reads.
QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// Reports success only when the statement was prepared and left no error. On failure it also logs
// the error text beside the SQL, so a QVERIFY around it shows which statement failed.
bool exec(const QString &sql)
{
    Query q(db(), sql);
    if (!q.exec())
        qWarning() << q.errorText() << sql;
    return q.isPrepared() && q.lastError().type() == QSqlError::NoError;
}

// The orders of the fixture; keys count from 1 in this order.
struct OrderRow {
    const char *name;
    const char *po;
    const char *quoteNo;
    int supplier; // 9 has no supplier row
    bool quote;
    const char *created;
    const char *due; // "" for no date
    bool completed;
    bool cancelled;
    bool paid;
    // Zero stores the order as not authorised. Any other value stores it as authorised by that
    // user. Only user 1 has a Users row, so Envelopes' authoriser 7 has no name to find.
    int authorisedBy;
    const char *courier;
};

// Creation times and due dates are spread so that each sort gives its own order. By creation,
// newest first, the rows run Cable, Drills, Zinc, Envelopes, Bolts. By due date, earliest first,
// they run Drills, Cable, Zinc, Bolts, with Envelopes undated.
const OrderRow Orders[] = {
    // name             po      quote   sup quote  created                due                    done   cancel paid   auth courier
    {"Zinc sheets",     "PO-3", "",     2,  false, "2026-01-03 09:00:00", "2026-02-10 00:00:00", false, false, true,  1,   "Swift Freight"},
    {"Bolts",           "PO-1", "",     1,  false, "2026-01-01 09:00:00", "2026-03-01 00:00:00", false, false, false, 0,   ""},
    {"Cable quote",     "",     "QR-2", 1,  true,  "2026-01-05 09:00:00", "2026-01-20 00:00:00", false, false, false, 0,   ""},
    {"Drills",          "PO-2", "",     9,  false, "2026-01-04 09:00:00", "2026-01-15 00:00:00", true,  false, false, 0,   ""},
    {"Envelopes quote", "",     "QR-1", 2,  true,  "2026-01-02 09:00:00", "",                    false, true,  false, 7,   ""},
};
// These match the keys only because buildFixture inserts Orders without an OrderID, in array
// order, into an empty table.
enum { Zinc = 1, Bolts, Cable, Drills, Envelopes };

// What the list shows of an order and its lines, one line of text each.
QStringList fingerprint(const TOrder &o)
{
    // Seventeen significant digits print any two different doubles differently, so fingerprints
    // compare totals and quantities exactly rather than rounded.
    auto number = [](double v) { return QString::number(v, 'g', 17); };
    // The first text holds the order's own fields joined by '|', so a difference in any one field
    // makes two fingerprints unequal. Dates go in as ISO text, which leaves out their time spec.
    QStringList out{QStringList{QString::number(o.OrderID), o.OrderName, o.PurchaseOrderNo, o.QuoteNumber,
                                o.CompanyName, o.SalesContact, o.City, o.OrderCreationDate.toString(Qt::ISODate),
                                o.OrderDueDate.toString(Qt::ISODate), QString::number(o.Quote),
                                QString::number(o.OrderCompleted), QString::number(o.OrderCancelled),
                                QString::number(o.OrderPaid), QString::number(o.HasOpenMemos),
                                QString::number(o.OrderAuthorisedBy), number(o.NetTotal)}
                        .join(u'|')};
    // Each line adds one text after the order's, in the order Items holds them, so line order is
    // compared as well as line content.
    for (const auto &line : o.Items)
        out << QStringList{QString::number(line->OrderItemsID), line->OrderCode, line->Description,
                           line->OrderUnitsLabel, number(line->Quantity), number(line->ItemQuantityReceived),
                           QString::number(line->ItemReceived)}
                   .join(u'|');
    return out;
}

// Flattens the orders in list order, so one comparison checks the order of the list, each order's
// lines and every shown value together.
QStringList fingerprint(const TOrderList &list)
{
    QStringList out;
    for (const auto &o : list)
        out << fingerprint(*o);
    return out;
}

// The sort goes through OrderSortFromSetting, as a stored setting would. A number outside the
// known sorts, such as 42, therefore gets whatever mapping the setting gets.
TOrderLoadOptions listOptions(int sort, int tab, bool showCompleted, bool showCancelled)
{
    TOrderLoadOptions options;
    options.Sort = OrderSortFromSetting(sort);
    options.Tab = tab;
    options.ShowCompletedOrders = showCompleted;
    options.ShowCancelledOrders = showCancelled;
    return options;
}

QStringList names(const TOrderList &list)
{
    QStringList out;
    for (const auto &o : list)
        out << o->OrderName;
    return out;
}

} // namespace

// All test functions share one database. init builds it only when none exists, and cleanup drops
// it only after a test set broken_. A test that changes rows must either set broken_ or undo its
// writes, through a rolled-back transaction or a scope guard that deletes them.
class TstOrderLoader : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sortsAndTabs_data();
    void sortsAndTabs();
    void readsOrderAndSupplierColumns();
    void textsManyOrdersShareKeepEachOrdersOwn();
    void attachesLinesWithReceiptAndTotals();
    void keepsOrdersAndLinesWithMissingRows();
    void containsSearchTerm_data();
    void containsSearchTerm();
    void fullSearch_data();
    void fullSearch();
    void searchLeftOutByTheHideSettingsFindsNothing();
    void searchWhileAnotherStatementReads();
    void failingOrderStatementIsReported();
    void linesReadBesideAsReadInTurn_data();
    void linesReadBesideAsReadInTurn();
    void linesWrittenInAnOpenTransactionAreListed();
    void ordersFoundByKeysFarApart_data();
    void ordersFoundByKeysFarApart();
    void linesAttachedTellsTheListWhole_data();
    void linesAttachedTellsTheListWhole();
    void datesReadBesideAreLocalTimes_data();
    void datesReadBesideAreLocalTimes();
    void productsFoundByTheirKeys_data();
    void productsFoundByTheirKeys();
    void failingLineStatementIsReportedOnce();
    void loadAllOrdersOldestFirstWithoutTotals();
    void reportOrders_data();
    void reportOrders();
    void loadOrderByID();
    void loadOrderByIDAfterItsRowsWent();
    void sameOrdersThroughTheQtDriver_data();
    void sameOrdersThroughTheQtDriver();
    void relistedAsReadAgain_data();
    void relistedAsReadAgain();
    void relistLeavesWhatItCannotList();
    void stampMovesWithEveryWrite();

private:
    void buildFixture();
    // Set by a test that leaves the database changed; cleanup then drops db_ so the next init
    // builds it again.
    bool broken_ = false;
    // Null before the first test and after a breaking one; init treats null as the sign to
    // rebuild.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Made new for each test, so a test sees only the error texts reported while it ran.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstOrderLoader::init()
{
    // A fixed now makes anything measured against the present repeat itself. With it, Zinc sheets
    // and Bolts are not yet due, while the report test's Late is past due.
    Clock::setNow(QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
    messages_ = std::make_unique<RecordingMessageService>();
    // The fixture is built once and rebuilt only after a test broke it.
    if (!db_)
        buildFixture();
}

void TstOrderLoader::buildFixture()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Supplier 9, which Drills names, gets no row here. Supplier 2's notes are what the
    // supplier-notes search finds.
    QVERIFY(exec("insert into Customers (SupplierID, CompanyName, SalesContact, City, Notes) values"
                 " (1, 'Alder Components', 'Jo Müller', 'Leeds', ''), (2, 'Birch Office', 'Sam Birch', 'Ghent', 'pays late')"));
    QVERIFY(exec("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel) values (1, 'box'), (2, 'Metres')"));
    QVERIFY(exec("insert into Products (ProductID, SupplierID, OrderCode, Description, Price, OrderUnitsID) values"
                 " (1, 1, 'A-100', 'Hex bolts M6', 2, 1), (2, 1, 'A-300', 'Steel cable', 3, 2),"
                 " (3, 2, 'B-10', 'Copier paper', 4, 99)"));
    QVERIFY(exec("insert into Users (UserID, UserName) values (1, 'Robin Keller')"));
    // No OrderID is given, so each order takes the next key and the keys follow the array.
    for (const OrderRow &o : Orders) {
        Query q(db(), QStringLiteral(
            "insert into SupplierOrders (SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote, OrderCreationDate,"
            " OrderDueDate, OrderCompleted, OrderCancelled, OrderPaid, OrderAuthorised, OrderAuthorisedBy,"
            " DeliveryCourier, OrderCurrency, MasterStatesID)"
            " values (:s, :po, :qn, :name, :quote, :created, :due, :done, :cancel, :paid, :auth, :by, :courier, '$', 0)"));
        q.bind(":s", o.supplier).bind(":po", o.po).bind(":qn", o.quoteNo).bind(":name", o.name).bind(":quote", o.quote);
        q.bind(":created", QVariant(QString::fromLatin1(o.created)));
        // An empty due text is stored as a null value rather than as empty text.
        q.bind(":due", *o.due ? QVariant(QString::fromLatin1(o.due)) : QVariant());
        q.bind(":done", o.completed).bind(":cancel", o.cancelled).bind(":paid", o.paid);
        // OrderAuthorised is derived from authorisedBy, so the two columns always agree in the
        // fixture.
        q.bind(":auth", o.authorisedBy != 0).bind(":by", o.authorisedBy).bind(":courier", o.courier);
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
    // Lines: stored ItemReceived deliberately contradicts the quantities.
    QVERIFY(exec("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, Price, Quantity,"
                 " ItemQuantityReceived, ItemReceived) values"
                 " (10, 2, 1, 2, 10, 4, 1),"   // Bolts: part received
                 " (11, 2, 2, 3, 5, 5, 0),"    // Bolts: received
                 " (12, 1, 3, 4, 3, 0, 0),"    // Zinc: product without its unit row
                 " (13, 1, 77, 6, 2, 0, 0),"   // Zinc: product row gone
                 " (14, 3, 2, 0, 0, 0, 0),"    // Cable quote: nothing ordered counts as received
                 " (15, 4, 1, 1, 1, 0, 0)"));  // Drills (completed)
    // These tasks serve as memos. Bolts has an open one, Zinc only a completed one, and Cable a
    // completed one in non-ASCII capitals for the case-folding searches.
    QVERIFY(exec("insert into Tasks (OrderID, TaskShort, Completed) values (2, 'Chase the invoice', 0),"
                 " (1, 'Ask for the certificate', 1), (3, 'Prüfbericht ÄNDERN', 1)"));
    // The only e-mail, on Envelopes quote (key 5); its address and body are both searched.
    QVERIFY(exec("insert into EmailStore (\"To\", Title, Body, OrderID) values ('orders@birch.example',"
                 " 'Envelopes', 'Please confirm the colour', 5)"));
}

void TstOrderLoader::cleanup()
{
    // Dropping the database here makes the next init build a fresh one.
    if (broken_)
        db_.reset();
    broken_ = false;
    // The recorder is made again in init, so nothing recorded in this test is seen by the next.
    messages_.reset();
    Clock::setNow(QDateTime());
}

// Sort values are the stored setting numbers. Tab 0 lists everything, tab 1 only orders and tab 2
// only quote requests, as the rows below show. The expected names are in list order.
void TstOrderLoader::sortsAndTabs_data()
{
    QTest::addColumn<int>("sort");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("showCompleted");
    QTest::addColumn<bool>("showCancelled");
    QTest::addColumn<QStringList>("expected");
    const QString Z = "Zinc sheets", B = "Bolts", C = "Cable quote", D = "Drills", E = "Envelopes quote";
    // Newest creation first across all five orders.
    QTest::addRow("most recent, all") << 0 << 0 << true << true << QStringList{C, D, Z, E, B};
    QTest::addRow("most recent, orders") << 0 << 1 << true << true << QStringList{D, Z, B};
    QTest::addRow("most recent, quote requests") << 0 << 2 << true << true << QStringList{C, E};
    // No due date is never overdue: such orders come after every dated one.
    QTest::addRow("most overdue: no due date last") << 1 << 0 << true << true << QStringList{D, C, Z, B, E};
    QTest::addRow("most overdue, completed hidden") << 1 << 0 << false << true << QStringList{C, Z, B, E};
    // The loader lists Drills first, with its missing supplier. Ties within a supplier go by key:
    // Bolts (2) before Cable (3), and Zinc (1) before Envelopes (5).
    QTest::addRow("supplier: missing supplier first") << 2 << 0 << true << true << QStringList{D, B, C, Z, E};
    QTest::addRow("description") << 3 << 0 << true << true << QStringList{B, C, D, E, Z};
    // Orders first, then quote requests, each newest first: Drills, Zinc, Bolts, then Cable,
    // Envelopes.
    QTest::addRow("order then quote, all") << 4 << 0 << true << true << QStringList{D, Z, B, C, E};
    QTest::addRow("order then quote, orders tab") << 4 << 1 << true << true << QStringList{D, Z, B};
    QTest::addRow("order then quote, quotes tab") << 4 << 2 << true << true << QStringList{C, E};
    // Quote numbers descending (QR-2, QR-1), then purchase order numbers descending (PO-3, PO-2,
    // PO-1).
    QTest::addRow("quote no then PO no, all") << 5 << 0 << true << true << QStringList{C, E, Z, D, B};
    QTest::addRow("quote no then PO no, orders tab") << 5 << 1 << true << true << QStringList{Z, D, B};
    QTest::addRow("unpaid then recent") << 6 << 0 << true << true << QStringList{D, B, Z, C, E};
    // Hiding completed orders drops only Drills; hiding cancelled ones as well also drops
    // Envelopes.
    QTest::addRow("completed hidden") << 0 << 0 << false << true << QStringList{C, Z, E, B};
    QTest::addRow("completed and cancelled hidden") << 0 << 0 << false << false << QStringList{C, Z, B};
    // An unknown setting gives the same list as the description sort, value 3.
    QTest::addRow("unknown sort value sorts by description") << 42 << 0 << true << true << QStringList{B, C, D, E, Z};
}

// Besides the names, this checks that the loader sets each order's TreeIndex to its place in the
// list and reports nothing.
void TstOrderLoader::sortsAndTabs()
{
    QFETCH(int, sort);
    QFETCH(int, tab);
    QFETCH(bool, showCompleted);
    QFETCH(bool, showCancelled);
    QFETCH(QStringList, expected);
    const TOrderLoadOptions options = listOptions(sort, tab, showCompleted, showCancelled);
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, options));
    QCOMPARE(names(list), expected);
    for (std::size_t i = 0; i < list.size(); ++i)
        QCOMPARE(list[i]->TreeIndex, int(i));
    QVERIFY(messages_->messages.isEmpty());
}

// Default options give the same list as "most recent, all": Cable, Drills, Zinc, Envelopes, Bolts.
// That fixes the indexes used here and in the tests below.
void TstOrderLoader::readsOrderAndSupplierColumns()
{
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, {}));
    const TOrder &zinc = *list[2];
    QCOMPARE(zinc.OrderName, QStringLiteral("Zinc sheets"));
    QCOMPARE(zinc.OrderID, int(Zinc));
    QCOMPARE(zinc.SupplierID, 2);
    QCOMPARE(zinc.CompanyName, QStringLiteral("Birch Office"));
    QCOMPARE(zinc.SalesContact, QStringLiteral("Sam Birch"));
    QCOMPARE(zinc.PurchaseOrderNo, QStringLiteral("PO-3"));
    QCOMPARE(zinc.OrderCreationDate, QDateTime(QDate(2026, 1, 3), QTime(9, 0)));
    QVERIFY(zinc.OrderPaid);
    QVERIFY(zinc.OrderAuthorised);
    QCOMPARE(zinc.OrderAuthorisedBy, 1);
    QVERIFY(!zinc.HasOpenMemos); // its only memo is completed
    // A plain list load leaves the progress chart unread.
    QVERIFY(!zinc.ChartLoaded);
    const TOrder &bolts = *list[4];
    QCOMPARE(bolts.OrderName, QStringLiteral("Bolts"));
    QVERIFY(bolts.HasOpenMemos);
    const TOrder &envelopes = *list[3];
    QVERIFY(!envelopes.OrderDueDate.isValid());
    QVERIFY(envelopes.Quote);
    QVERIFY(envelopes.OrderCancelled);
}

// The couriers, currencies and the like that many orders share are held
// once and known again from the row before: each order still has its own
// value, an empty text apart from none.
void TstOrderLoader::textsManyOrdersShareKeepEachOrdersOwn()
{
    broken_ = true; // the orders below stay for no other test
    // The values cover a repeat of the row before, null after a value, empty after null, null
    // after empty, and a text that differs from its neighbour only in case. Each must read back
    // exactly as stored.
    for (const char *courier : {"'DHL'", "'DHL'", "null", "''", "''", "null", "'UPS'", "'dhl'", "'DHL'"})
        QVERIFY(exec(QStringLiteral("insert into SupplierOrders (SupplierID, OrderName, OrderCreationDate,"
                                    " DeliveryCourier, OrderCurrency, MasterStatesID)"
                                    " values (1, 'Shared texts', '2026-01-20 10:00:00', %1, '$', 0)")
                         .arg(QLatin1String(courier))));
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, {}));
    QStringList read;
    for (const auto &o : list)
        if (o->OrderName == QLatin1String("Shared texts"))
            read << (o->DeliveryCourier.isNull() ? QStringLiteral("(none)") : "'" + o->DeliveryCourier + "'");
    // All nine rows share one creation time, so the list keeps them in key order, which is the
    // order they were inserted in.
    QCOMPARE(read, QStringList({"'DHL'", "'DHL'", "(none)", "''", "''", "(none)", "'UPS'", "'dhl'", "'DHL'"}));
}

void TstOrderLoader::attachesLinesWithReceiptAndTotals()
{
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, {}));
    const TOrder &bolts = *list[4];
    QCOMPARE(bolts.Items.size(), std::size_t(2));
    QCOMPARE(bolts.Items[0]->OrderItemsID, 10);
    QCOMPARE(bolts.Items[0]->Description, QStringLiteral("Hex bolts M6"));
    QCOMPARE(bolts.Items[0]->OrderUnitsLabel, QStringLiteral("box"));
    QCOMPARE(bolts.Items[0]->OrderCode, QStringLiteral("A-100"));
    QVERIFY(!bolts.Items[0]->ItemReceived); // 4 of 10, whatever the stored flag says
    QVERIFY(bolts.Items[1]->ItemReceived);  // 5 of 5
    QCOMPARE(bolts.Items[1]->OrderUnitsLabel, QStringLiteral("Metres"));
    // The net total is the sum of price times quantity over the lines, whatever has been received.
    QCOMPARE(bolts.NetTotal, 2.0 * 10 + 3.0 * 5);
    const TOrder &cable = *list[0];
    QCOMPARE(cable.Items.size(), std::size_t(1));
    QVERIFY(cable.Items[0]->ItemReceived); // 0 of 0

    // A line whose order is not in the list is skipped.
    TOrderLoadOptions hideCompleted;
    hideCompleted.ShowCompletedOrders = false;
    // The same list is loaded into again; the count below shows the earlier contents are replaced,
    // not added to.
    QVERIFY(TOrderLoader(db()).LoadOrders(list, hideCompleted));
    int lines = 0;
    for (const auto &o : list) {
        lines += int(o->Items.size());
        for (const auto &line : o->Items)
            QCOMPARE(line->order(), o.get());
    }
    // Six lines in the fixture, less Drills' one, whose completed order is hidden.
    QCOMPARE(lines, 5);
}

void TstOrderLoader::keepsOrdersAndLinesWithMissingRows()
{
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, {}));
    const TOrder &drills = *list[1];
    QCOMPARE(drills.OrderName, QStringLiteral("Drills"));
    // The order is kept with a placeholder company name, and its stored supplier key is left as it
    // was.
    QCOMPARE(drills.CompanyName, QLatin1String(MissingSupplierText));
    QCOMPARE(drills.SupplierID, 9);
    QCOMPARE(drills.Items.size(), std::size_t(1));

    const TOrder &zinc = *list[2];
    QCOMPARE(zinc.Items.size(), std::size_t(2));
    // The product row exists, so its description is used even though its unit row is missing.
    QCOMPARE(zinc.Items[0]->Description, QStringLiteral("Copier paper"));
    QCOMPARE(zinc.Items[0]->OrderUnitsLabel, QString()); // unit row gone
    // A product row that is gone gives the placeholder description, and the line keeps its product
    // key.
    QCOMPARE(zinc.Items[1]->Description, QLatin1String(MissingProductText));
    QCOMPARE(zinc.Items[1]->ProductID, 77);
    // Both lines count in the totals.
    QCOMPARE(zinc.NetTotal, 4.0 * 3 + 6.0 * 2);
}

// The rule is a case-insensitive substring test over Unicode case folding. An empty term matches
// nothing, and only letters change case.
void TstOrderLoader::containsSearchTerm_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addRow("lower term in capitals") << "bolt" << "Big BOLTS here" << true;
    QTest::addRow("capital term in lower text") << "CABLE" << "steel cable" << true;
    QTest::addRow("absent") << "nut" << "Hex bolts" << false;
    QTest::addRow("empty term occurs nowhere") << "" << "anything" << false;
    QTest::addRow("same non-ASCII letters") << QString::fromUtf8("über") << QString::fromUtf8("Kabelüberzug") << true;
    QTest::addRow("non-ASCII capitals in the text")
        << QString::fromUtf8("müller") << QString::fromUtf8("Jo MÜLLER") << true;
    QTest::addRow("non-ASCII capitals in the term")
        << QString::fromUtf8("MÜLLER") << QString::fromUtf8("Jo Müller") << true;
    // Capital sigma must match the final form ς at the end of the text, not only σ.
    QTest::addRow("Greek, final sigma") << QString::fromUtf8("ΟΔΟΣ") << QString::fromUtf8("μια οδος") << true;
    QTest::addRow("Cyrillic") << QString::fromUtf8("болт") << QString::fromUtf8("БОЛТЫ М6") << true;
    // The Kelvin sign folds to an ASCII k, so a plain ASCII term still finds it.
    QTest::addRow("ASCII term, Kelvin sign in the text") << "kg" << QString::fromUtf8("5 \u212AG") << true;
    // '[' and '{' differ in the same bit as a capital and a small letter, but they are not letters
    // and must not match.
    QTest::addRow("ASCII, only A to Z change case") << "a[b" << "A{B" << false;
    QTest::addRow("term longer than the text") << "bolts" << "bolt" << false;
    // The first try matches "bol" and then fails, so the search has to start again one character
    // later.
    QTest::addRow("a near miss, then the term in capitals") << "bolt" << "BOLBOLTS" << true;
    QTest::addRow("the first letter in both cases, the term after both") << "supp" << "sUsSupplier" << true;
    QTest::addRow("the term at the very end") << "ltd" << "Supplier 123 LTD" << true;
    QTest::addRow("a near miss at the very end") << "ltd" << "Supplier 123 LT" << false;
    // The term starts with a digit, which has no case, so the first-character match cannot lean on
    // case.
    QTest::addRow("first character no letter") << "123 l" << "Supplier 123 Ltd" << true;
    QTest::addRow("a long ASCII text, the term past its first words")
        << "p-4711" << "Hex bolts M6 x 20, zinc plated, pack of 100; order code P-4711 (was P-4710)" << true;
    QTest::addRow("a long ASCII text without the term")
        << "p-4711" << "Hex bolts M6 x 20, zinc plated, pack of 100; order code P-4712 (was P-4710)" << false;
}

// Each row is checked against both the C++ function and the SQL function contains_text, so the
// in-memory rule and the full search's filter must agree. The SQL call takes the text first and
// the term second, the reverse of ContainsSearchTerm.
void TstOrderLoader::containsSearchTerm()
{
    QFETCH(QString, term);
    QFETCH(QString, text);
    QFETCH(bool, found);
    QCOMPARE(ContainsSearchTerm(term, text), found);
    // SQLite's side of the same rule, which the full search filters with.
    QVERIFY(RegisterContainsText(db()));
    SqliteRows r(db(), "select contains_text(:text, :term)");
    r.bind(":text", text);
    r.bind(":term", term);
    QVERIFY(r.next());
    QCOMPARE(r.integer(0) != 0, found);
}

void TstOrderLoader::fullSearch_data()
{
    QTest::addColumn<QString>("term");
    // Each letter ticks one Search flag in fullSearch. Expected names are in the default
    // most-recent order.
    QTest::addColumn<QString>("groups"); // D details, S supplier, I items, M memos, E e-mails
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("purchase order number") << "po-1" << "D" << QStringList{"Bolts"};
    QTest::addRow("courier") << "swift" << "D" << QStringList{"Zinc sheets"};
    QTest::addRow("authoriser's name") << "robin" << "D" << QStringList{"Zinc sheets"};
    // Envelopes' authoriser has no Users row, and no placeholder text for that is searched.
    QTest::addRow("no authoriser is no text") << "user not found" << "DSIME" << QStringList{};
    // Ghent is supplier 2's city, so both of its orders are found, Zinc first as the newer.
    QTest::addRow("supplier city") << "ghent" << "S" << QStringList{"Zinc sheets", "Envelopes quote"};
    QTest::addRow("supplier group unticked") << "ghent" << "DIME" << QStringList{};
    QTest::addRow("supplier contact in other capitals") << QString::fromUtf8("MÜLLER") << "S"
                                                         << QStringList{"Cable quote", "Bolts"};
    QTest::addRow("item description") << "steel" << "I" << QStringList{"Cable quote", "Bolts"};
    QTest::addRow("item order code") << "b-10" << "I" << QStringList{"Zinc sheets"};
    QTest::addRow("open or completed memo") << "certificate" << "M" << QStringList{"Zinc sheets"};
    QTest::addRow("e-mail body") << "colour" << "E" << QStringList{"Envelopes quote"};
    QTest::addRow("e-mail address") << "birch.example" << "E" << QStringList{"Envelopes quote"};
    QTest::addRow("memo only, capitals beyond A to Z") << QString::fromUtf8("ändern") << "M" << QStringList{"Cable quote"};
    QTest::addRow("memo only, the term in capitals") << QString::fromUtf8("PRÜFBERICHT Ä") << "DSIME"
                                                     << QStringList{"Cable quote"};
    QTest::addRow("memo group unticked") << QString::fromUtf8("ändern") << "DSIE" << QStringList{};
    QTest::addRow("line only, in capitals") << "HEX BOLTS M" << "DSIME" << QStringList{"Drills", "Bolts"};
    QTest::addRow("supplier notes") << "PAYS LATE" << "S" << QStringList{"Zinc sheets", "Envelopes quote"};
    // Drills has no supplier row, so its placeholder company name is what the supplier group
    // searches.
    QTest::addRow("name of a supplier that is gone") << "supplier NOT found" << "S" << QStringList{"Drills"};
    // Each column is matched on its own, so a term spanning city and contact finds nothing.
    QTest::addRow("not across two columns") << "leedsjo" << "DSIME" << QStringList{};
    QTest::addRow("nothing") << "zzz" << "DSIME" << QStringList{};
}

// FindsOrders answers whether the search lists anything, and must agree with the list that
// LoadOrders then gives.
void TstOrderLoader::fullSearch()
{
    QFETCH(QString, term);
    QFETCH(QString, groups);
    QFETCH(QStringList, expected);
    TOrderLoadOptions o;
    o.Search.Active = true;
    o.Search.Term = term;
    o.Search.OrderDetails = groups.contains('D');
    o.Search.SupplierDetails = groups.contains('S');
    o.Search.OrderItemDetails = groups.contains('I');
    o.Search.OrderMemos = groups.contains('M');
    o.Search.OrderEmails = groups.contains('E');
    TOrderList list;
    TOrderLoader loader(db());
    QCOMPARE(loader.FindsOrders(o), !expected.isEmpty());
    QVERIFY(loader.LoadOrders(list, o));
    QCOMPARE(names(list), expected);
    QVERIFY(messages_->messages.isEmpty());
    // A found order comes with all its lines and its totals, not only the
    // line that matched.
    for (const auto &order : list) {
        // LoadOrderByID reads the order with no search, so it serves as the complete record to
        // compare against.
        TOrder whole;
        QVERIFY(TOrderLoader(db()).LoadOrderByID(order->OrderID, whole));
        QCOMPARE(order->Items.size(), whole.Items.size());
        QCOMPARE(order->NetTotal, whole.NetTotal);
        QCOMPARE(order->CompanyName, whole.CompanyName);
    }
}

void TstOrderLoader::searchLeftOutByTheHideSettingsFindsNothing()
{
    TOrderLoadOptions o;
    o.Search.Active = true;
    // Found while completed orders are shown; hidden, the same search must find and list nothing.
    o.Search.Term = "drills"; // a completed order
    QVERIFY(TOrderLoader(db()).FindsOrders(o));
    o.ShowCompletedOrders = false;
    TOrderLoader loader(db());
    QVERIFY(!loader.FindsOrders(o));
    TOrderList list;
    QVERIFY(loader.LoadOrders(list, o));
    QVERIFY(list.empty());
}

// The search is run once on its own to set the expected list. It is then run again while another
// statement on the same connection still has rows pending.
void TstOrderLoader::searchWhileAnotherStatementReads()
{
    TOrderLoadOptions o;
    o.Search.Active = true;
    o.Search.Term = "bolts";
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, o));
    QCOMPARE(names(list), (QStringList{"Drills", "Bolts"}));
    // Another reader of the connection left in the middle of its rows.
    Query reading(db(), "select OrderID from SupplierOrders");
    QVERIFY(reading.exec());
    QVERIFY(reading.next());
    list.clear();
    QVERIFY(TOrderLoader(db()).LoadOrders(list, o));
    QCOMPARE(names(list), (QStringList{"Drills", "Bolts"}));
}

void TstOrderLoader::failingOrderStatementIsReported()
{
    broken_ = true;
    // With the suppliers table gone the order statement fails. LoadOrders must return false, leave
    // the list empty and report exactly one message.
    QVERIFY(exec("drop table Customers"));
    TOrderList list;
    QVERIFY(!TOrderLoader(db()).LoadOrders(list, {}));
    QVERIFY(list.empty());
    QCOMPARE(messages_->texts(),
             QStringList{"An Error occurred while Purvexa was loading the Order Information."});

    messages_->messages.clear();
    // The archive loader fails on the same missing table and reports its own text, not the list's.
    QVERIFY(!TOrderLoader(db()).LoadAllOrders(list));
    QCOMPARE(messages_->texts(),
             QStringList{"An Error occurred while Purvexa was loading the Archive Order Information."});
}

void TstOrderLoader::linesReadBesideAsReadInTurn_data()
{
    QTest::addColumn<int>("sort");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("showCompleted");
    QTest::addRow("all, an order without lines") << 0 << 0 << true;
    QTest::addRow("completed hidden: lines of an order not listed") << 0 << 0 << false;
    QTest::addRow("order then quote, read apart") << 4 << 0 << true;
    QTest::addRow("quote requests tab") << 0 << 2 << true;
}

// The orders and lines read in ranges on connections of their own (the
// orders beside their keys, the lines beside the orders; order 1's lines lie
// on both sides of the lines' split) give the list the same orders, lines,
// values and order as reading them in turn on the list's connection, as a
// load inside an open transaction does.
void TstOrderLoader::linesReadBesideAsReadInTurn()
{
    QFETCH(int, sort);
    QFETCH(int, tab);
    QFETCH(bool, showCompleted);
    const TOrderLoadOptions options = listOptions(sort, tab, showCompleted, true);
    sqlite3 *reader = SqliteRows::openReader(db());
    QVERIFY(reader);
    SqliteRows::closeReader(reader);
    TOrderList beside;
    QVERIFY(TOrderLoader(db()).LoadOrders(beside, options));

    QVERIFY(db().transaction());
    // The guard rolls back even when a QVERIFY below returns early, so the shared database keeps
    // its rows.
    const auto rollback = qScopeGuard([] { db().rollback(); });
    // Inside an open transaction no separate reader is given, so this load must read on the list's
    // connection.
    QVERIFY(!SqliteRows::openReader(db()));
    TOrderList inTurn;
    QVERIFY(TOrderLoader(db()).LoadOrders(inTurn, options));
    QCOMPARE(fingerprint(beside), fingerprint(inTurn));
    // Reading apart must still hand each line to the order that holds it.
    for (const auto &o : beside)
        for (const auto &line : o->Items)
            QCOMPARE(line->order(), o.get());
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderLoader::linesAttachedTellsTheListWhole_data()
{
    QTest::addColumn<bool>("inTransaction");
    QTest::addColumn<QString>("searchTerm");
    QTest::addRow("read beside") << false << QString();
    QTest::addRow("read in turn") << true << QString();
    QTest::addRow("a full search") << false << QStringLiteral("bolts");
}

// What begins at the hook may read each order and its lines from then on:
// it is called once, when every listed order has every line it will have,
// and the list is not changed after it.
void TstOrderLoader::linesAttachedTellsTheListWhole()
{
    QFETCH(bool, inTransaction);
    QFETCH(QString, searchTerm);
    TOrderLoadOptions options = listOptions(0, 0, true, true);
    if (!searchTerm.isEmpty()) {
        options.Search.Active = true;
        options.Search.Term = searchTerm;
    }
    if (inTransaction)
        QVERIFY(db().transaction());
    const auto rollback = qScopeGuard([inTransaction] {
        if (inTransaction)
            db().rollback();
    });
    using Seen = std::vector<std::pair<const TOrder *, std::size_t>>;
    // A snapshot holds each order's address and line count. Comparing snapshots shows that no
    // order was replaced, added, dropped or given more lines after the hook ran.
    const auto seen = [](const TOrderList &list) {
        Seen out;
        for (const auto &o : list)
            out.emplace_back(o.get(), o->Items.size());
        return out;
    };
    std::vector<Seen> told;
    TOrderLoader loader(db());
    // The hook is set before loading and records a snapshot each time it is called.
    loader.setLinesAttached([&](const TOrderList &list) { told.push_back(seen(list)); });
    TOrderList list;
    QVERIFY(loader.LoadOrders(list, options));
    QVERIFY(!list.empty());
    QCOMPARE(told.size(), std::size_t(1));
    QCOMPARE(told.front(), seen(list));
    // At least one listed order has lines, so the snapshot comparison covers attached lines and
    // not only empty orders.
    QVERIFY(std::any_of(list.begin(), list.end(), [](const auto &o) { return !o->Items.empty(); }));
}

void TstOrderLoader::linesWrittenInAnOpenTransactionAreListed()
{
    // The uncommitted line must be listed because the loader reads through this same connection;
    // the rollback then removes it, so broken_ is not needed.
    QVERIFY(db().transaction());
    const auto rollback = qScopeGuard([] { db().rollback(); });
    QVERIFY(exec("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, Price, Quantity,"
                 " ItemQuantityReceived) values (16, 5, 3, 4, 1, 0)"));
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, {}));
    const TOrder &envelopes = *list[3];
    QCOMPARE(envelopes.OrderName, QStringLiteral("Envelopes quote"));
    QCOMPARE(envelopes.Items.size(), std::size_t(1));
    QCOMPARE(envelopes.Items[0]->OrderItemsID, 16);
}

void TstOrderLoader::ordersFoundByKeysFarApart_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("inTurn");
    // Key 6 follows the fixture's keys directly; the other lies far beyond them. Each is read both
    // beside the keys and in turn.
    for (const bool inTurn : {false, true})
        for (const int key : {6, 50000000}) // the next key, and one far from the others
            QTest::addRow("key %d, %s", key, inTurn ? "read in turn" : "read beside") << key << inTurn;
}

// An order whose key lies far from the others' takes its place and its own lines,
// whether the rows are read beside their keys or in turn in an open transaction.
void TstOrderLoader::ordersFoundByKeysFarApart()
{
    QFETCH(int, key);
    QFETCH(bool, inTurn);
    // The inserts below are made outside any transaction and stay, so the database is rebuilt
    // afterwards.
    broken_ = true;
    QVERIFY(exec(QStringLiteral("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, OrderName, Quote,"
                                " OrderCreationDate, OrderCompleted, OrderCancelled, MasterStatesID) values"
                                " (%1, 2, 'PO-9', 'Far order', 0, '2026-01-20 09:00:00', 0, 0, 0)").arg(key)));
    QVERIFY(exec(QStringLiteral("insert into OrderItems (OrderItemsID, CustomerOrdersID, ProductID, Price, Quantity,"
                                " ItemQuantityReceived) values (90, %1, 3, 4, 7, 0), (91, %1, 1, 2, 1, 0)").arg(key)));
    // A transaction is opened only for the in-turn rows, and the guard rolls back only then.
    QVERIFY(!inTurn || db().transaction());
    const auto rollback = qScopeGuard([inTurn] { inTurn && db().rollback(); });
    const QString far = "Far order", Z = "Zinc sheets", B = "Bolts", C = "Cable quote", D = "Drills", E = "Envelopes quote";
    for (const int sort : {0, 3}) {
        TOrderList list;
        QVERIFY(TOrderLoader(db()).LoadOrders(list, listOptions(sort, 0, true, true)));
        // Far order is the newest, so it leads the most-recent sort. By description it falls
        // between Envelopes quote and Zinc sheets.
        QCOMPARE(names(list), (sort == 0 ? QStringList{far, C, D, Z, E, B} : QStringList{B, C, D, E, far, Z}));
        for (const auto &order : list) {
            QStringList codes;
            for (const auto &line : order->Items)
                codes << (line->order() == order.get() ? line->OrderCode : QStringLiteral("another order's line"));
            if (order->OrderName == far)
                QCOMPARE(codes << QString::number(order->OrderID), (QStringList{"B-10", "A-100", QString::number(key)}));
            else if (order->OrderName == B)
                QCOMPARE(codes, (QStringList{"A-100", "A-300"}));
        }
    }
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderLoader::datesReadBesideAreLocalTimes_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addRow("our own form") << QVariant(QStringLiteral("2026-03-29 02:30:00"));
    QTest::addRow("the ISO T form") << QVariant(QStringLiteral("2026-10-25T02:30:00"));
    QTest::addRow("fractions of a second") << QVariant(QStringLiteral("2026-01-03 09:15:00.250"));
    QTest::addRow("a day without a time") << QVariant(QStringLiteral("2026-01-03"));
    QTest::addRow("a month that has no such day") << QVariant(QStringLiteral("2026-02-30 10:00:00"));
    QTest::addRow("no date") << QVariant();
}

// The orders read beside their keys keep their dates as stored and have them
// made local times afterwards: each date is what the list's own reading
// makes of the stored text, in local time.
void TstOrderLoader::datesReadBesideAreLocalTimes()
{
    QFETCH(QVariant, stored);
    broken_ = true; // the fixture's dates change
    Query update(db(), QStringLiteral("update SupplierOrders set OrderPaidDate = :d, QuoteDate = :d,"
                                      " OrderCreationDate = coalesce(:d, OrderCreationDate) where OrderID = :id"));
    // A null row is bound as a typed null text. The coalesce then keeps the old creation date, so
    // only the paid and quote dates become null.
    update.bind(":d", stored.isNull() ? QVariant(QMetaType::fromType<QString>()) : stored).bind(":id", int(Bolts));
    QVERIFY2(update.exec(), qPrintable(update.errorText()));
    // Confirms a separate reader can be opened, so this load reads beside the keys.
    sqlite3 *reader = SqliteRows::openReader(db());
    QVERIFY(reader);
    SqliteRows::closeReader(reader);

    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, {}));
    const auto bolts = std::find_if(list.begin(), list.end(), [](const auto &o) { return o->OrderID == Bolts; });
    QVERIFY(bolts != list.end());
    const QDateTime expected = fromDbDate(stored);
    for (const QDateTime &date : {(*bolts)->OrderPaidDate, (*bolts)->QuoteDate}) {
        QCOMPARE(date.isValid(), expected.isValid());
        QCOMPARE(date.timeSpec(), expected.timeSpec());
        QCOMPARE(date.toString(Qt::ISODateWithMs), expected.toString(Qt::ISODateWithMs));
    }
    // Every order's dates, not only those of the orders handed on first.
    for (const auto &o : list) {
        QCOMPARE(o->OrderCreationDate.timeSpec(), Qt::LocalTime);
        QCOMPARE(o->OrderDueDate.isValid() ? o->OrderDueDate.timeSpec() : Qt::LocalTime, Qt::LocalTime);
    }
}

void TstOrderLoader::productsFoundByTheirKeys_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("sought");
    QTest::addColumn<bool>("found");
    // Keys 1–6 with 4 missing test a gap inside the run as well as both ends and values outside
    // it.
    const QList<int> close{1, 2, 3, 5, 6};
    QTest::addRow("keys close together: one of them") << close << 5 << true;
    QTest::addRow("keys close together: the first") << close << 1 << true;
    QTest::addRow("keys close together: the last") << close << 6 << true;
    QTest::addRow("keys close together: a gap") << close << 4 << false;
    QTest::addRow("keys close together: below them") << close << 0 << false;
    QTest::addRow("keys close together: above them") << close << 7 << false;
    // One key far from the others tests a lookup across a wide spread of keys.
    const QList<int> apart{1, 2, 3, 5000000};
    QTest::addRow("keys far apart: the far one") << apart << 5000000 << true;
    QTest::addRow("keys far apart: between them") << apart << 4 << false;
    QTest::addRow("keys far apart: a near one") << apart << 2 << true;
}

// A line's product columns come from the catalogue read once, looked up by
// the line's product key whether the keys lie close together or far apart.
void TstOrderLoader::productsFoundByTheirKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, sought);
    QFETCH(bool, found);
    QVERIFY(db().transaction());
    const auto rollback = qScopeGuard([] { db().rollback(); });
    QVERIFY(exec("delete from Products"));
    for (int key : keys)
        QVERIFY(exec(QStringLiteral("insert into Products (ProductID, SupplierID, OrderCode, Description, OrderUnitsID)"
                                    " values (%1, 1, 'C-%1', 'Part %1', 1)")
                         .arg(key)));
    // The catalogue is read once inside the transaction, so it sees the product rows just written.
    const OrderRowReaders::ProductParts products = OrderRowReaders::readProducts(db());
    QVERIFY(products.ok());
    TOrder order;
    TOrderItem line(order);
    // A preset description shows that a missed lookup clears the line's product columns to empty
    // rather than keeping the old text.
    line.Description = QStringLiteral("as it was");
    QCOMPARE(products.apply(sought, line), found);
    QCOMPARE(line.Description, found ? QStringLiteral("Part %1").arg(sought) : QString());
    QCOMPARE(line.OrderCode, found ? QStringLiteral("C-%1").arg(sought) : QString());
    // Every inserted product uses unit 1, the fixture's "box".
    QCOMPARE(line.OrderUnitsLabel, found ? QStringLiteral("box") : QString());
}

void TstOrderLoader::failingLineStatementIsReportedOnce()
{
    broken_ = true;
    QVERIFY(exec("drop table OrderItems"));
    TOrderList list;
    // The order statement succeeds and the line statement fails. The orders are listed, all
    // without lines, the load returns false and one message is reported.
    QVERIFY(!TOrderLoader(db()).LoadOrders(list, {}));
    QCOMPARE(names(list), (QStringList{"Cable quote", "Drills", "Zinc sheets", "Envelopes quote", "Bolts"}));
    for (const auto &o : list)
        QVERIFY(o->Items.empty());
    QCOMPARE(messages_->texts(),
             QStringList{"An Error occurred while Purvexa was loading the Order Item Information."});
}

void TstOrderLoader::loadAllOrdersOldestFirstWithoutTotals()
{
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadAllOrders(list));
    // Oldest creation first: Bolts, Envelopes, Zinc, Drills, Cable.
    QCOMPARE(names(list), (QStringList{"Bolts", "Envelopes quote", "Zinc sheets", "Drills", "Cable quote"}));
    QCOMPARE(list[0]->Items.size(), std::size_t(2));
    // Lines are attached, but the net total is left at zero.
    QCOMPARE(list[0]->NetTotal, 0.0);
}

void TstOrderLoader::reportOrders_data()
{
    QTest::addColumn<int>("supplier");
    // Letters set the open, overdue, cancelled and department flags passed to LoadReportOrders.
    QTest::addColumn<QString>("flags"); // o open, v overdue, c cancelled, d department
    QTest::addColumn<QString>("department");
    QTest::addColumn<bool>("quotes");
    QTest::addColumn<QStringList>("expected");
    // Oldest first, quote requests left out: Bolts, Zinc, Drills and Late. Bolts is created
    // earlier on the start day than the range's start time and is still in, so the start counts as
    // a whole day.
    QTest::addRow("every purchase order") << -1 << "" << "" << false << QStringList{"Bolts", "Zinc sheets", "Drills", "Late"};
    QTest::addRow("one supplier") << 2 << "" << "" << false << QStringList{"Zinc sheets"};
    QTest::addRow("open, however late") << -1 << "o" << "" << false << QStringList{"Bolts", "Zinc sheets", "Late"};
    // Only Late is overdue. Zinc and Bolts are due after the fixed now, and Drills is completed.
    QTest::addRow("overdue") << -1 << "v" << "" << false << QStringList{"Late"};
    QTest::addRow("open wins over overdue") << -1 << "ov" << "" << false << QStringList{"Bolts", "Zinc sheets", "Late"};
    // None of the fixture's orders has a department, so only Late's "Workshop" can match the term.
    QTest::addRow("department") << -1 << "d" << "WORK" << false << QStringList{"Late"};
    QTest::addRow("empty department matches nothing") << -1 << "d" << "" << false << QStringList{};
    QTest::addRow("cancelled quote requests") << -1 << "c" << "" << true << QStringList{"Envelopes quote"};
}

void TstOrderLoader::reportOrders()
{
    QFETCH(int, supplier);
    QFETCH(QString, flags);
    QFETCH(QString, department);
    QFETCH(bool, quotes);
    QFETCH(QStringList, expected);
    // Created at the last second of the end day: included; at midnight after it: not.
    QVERIFY(exec("insert into SupplierOrders (SupplierID, OrderName, Quote, OrderCreationDate, OrderDueDate,"
                 " DepartmentCode) values (1, 'Late', 0, '2026-01-06 23:59:00', '2026-01-10 00:00:00', 'Workshop'),"
                 " (1, 'Too late', 0, '2026-01-07 00:00:00', '', '')"));
    // The two extra rows are deleted when the test ends, so the database needs no rebuild.
    auto removeRows = qScopeGuard([] { exec("delete from SupplierOrders where OrderName in ('Late', 'Too late')"); });
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadReportOrders(list, supplier, flags.contains('o'),
                                               QDateTime(QDate(2026, 1, 1), QTime(15, 0)),
                                               QDateTime(QDate(2026, 1, 6), QTime(8, 0)), flags.contains('v'),
                                               flags.contains('d'), department, quotes, flags.contains('c')));
    QCOMPARE(names(list), expected);
    for (const auto &o : list)
        if (o->OrderName == QLatin1String("Bolts"))
            QCOMPARE(o->NetTotal, 35.0);

    // Read in pieces of one order: the same orders, each with its own lines and totals.
    QStringList pieces;
    int handed = 0;
    // With a piece size of 1, each order comes in its own piece, in list order, with the same
    // lines and totals as the whole load.
    QVERIFY(TOrderLoader(db()).ReadReportOrders(
        supplier, flags.contains('o'), QDateTime(QDate(2026, 1, 1), QTime(15, 0)),
        QDateTime(QDate(2026, 1, 6), QTime(8, 0)), flags.contains('v'), flags.contains('d'), department, quotes,
        flags.contains('c'), 1, [&](TOrderList &piece) {
            ++handed;
            QCOMPARE(piece.size(), std::size_t(1));
            const TOrder &o = *piece.front();
            pieces << o.OrderName;
            const auto same = std::find_if(list.begin(), list.end(),
                                           [&](const auto &l) { return l->OrderID == o.OrderID; });
            QVERIFY(same != list.end());
            QCOMPARE(o.Items.size(), (*same)->Items.size());
            QCOMPARE(o.NetTotal, (*same)->NetTotal);
            QCOMPARE(o.OrderTotal, (*same)->OrderTotal);
        }));
    QCOMPARE(pieces, expected);
    QCOMPARE(handed, int(expected.size()));
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderLoader::loadOrderByID()
{
    TOrder order;
    QVERIFY(TOrderLoader(db()).LoadOrderByID(Bolts, order));
    QCOMPARE(order.OrderName, QStringLiteral("Bolts"));
    QCOMPARE(order.CompanyName, QStringLiteral("Alder Components"));
    QVERIFY(order.HasOpenMemos);
    QCOMPARE(order.Items.size(), std::size_t(2));
    QCOMPARE(order.NetTotal, 35.0);

    // Loading again replaces the lines instead of adding to them.
    QVERIFY(TOrderLoader(db()).LoadOrderByID(Bolts, order));
    QCOMPARE(order.Items.size(), std::size_t(2));

    // An unknown key still returns true and leaves the record as it was.
    QVERIFY(TOrderLoader(db()).LoadOrderByID(999, order));
    QCOMPARE(order.OrderName, QStringLiteral("Bolts"));
    QCOMPARE(order.Items.size(), std::size_t(2));
    QVERIFY(messages_->messages.isEmpty());
}

// A record loaded again after its supplier and a product were deleted keeps
// nothing of them: the names say they are gone, the other columns are empty.
void TstOrderLoader::loadOrderByIDAfterItsRowsWent()
{
    TOrder order;
    QVERIFY(TOrderLoader(db()).LoadOrderByID(Bolts, order));
    QCOMPARE(order.City, QStringLiteral("Leeds"));
    QCOMPARE(order.Items.size(), std::size_t(2));
    const int productID = order.Items[0]->ProductID;
    const QString otherDescription = order.Items[1]->Description;

    broken_ = true;
    QVERIFY(exec("delete from Customers where SupplierID = 1"));
    QVERIFY(exec(QStringLiteral("delete from Products where ProductID = %1").arg(productID)));
    // The same record is loaded into again after the deletes. Supplier columns and the gone
    // product's code are cleared, while the other line and the total of 35 stay.
    QVERIFY(TOrderLoader(db()).LoadOrderByID(Bolts, order));
    QCOMPARE(order.CompanyName, QLatin1String(MissingSupplierText));
    QCOMPARE(order.City, QString());
    QCOMPARE(order.SalesContact, QString());
    // The order keeps the supplier key it stores even though that supplier's row is gone.
    QCOMPARE(order.SupplierID, 1);
    QCOMPARE(order.Items.size(), std::size_t(2));
    QCOMPARE(order.Items[0]->Description, QLatin1String(MissingProductText));
    QCOMPARE(order.Items[0]->OrderCode, QString());
    QCOMPARE(order.Items[0]->ProductID, productID);
    QCOMPARE(order.Items[1]->Description, otherDescription);
    QCOMPARE(order.NetTotal, 35.0);
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderLoader::sameOrdersThroughTheQtDriver_data()
{
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("search");   // empty: no full search
    QTest::addRow("most recent") << 0 << QString();
    QTest::addRow("order then quote, read apart") << 4 << QString();
    QTest::addRow("most overdue") << 1 << QString();
    QTest::addRow("full search") << 0 << "steel";
}

// A Qt driver on another SQLite than the one linked: the order list comes
// through the driver, with the same orders, lines and values.
void TstOrderLoader::sameOrdersThroughTheQtDriver()
{
    QFETCH(int, sort);
    QFETCH(QString, search);
    TOrderLoadOptions options;
    options.Sort = OrderSortFromSetting(sort);
    options.Search.Active = !search.isEmpty();
    options.Search.Term = search;
    TOrderList direct;
    QVERIFY(TOrderLoader(db()).LoadOrders(direct, options));
    TOrder bolts;
    QVERIFY(TOrderLoader(db()).LoadOrderByID(Bolts, bolts));
    QVERIFY(!direct.empty());

    // Changing the reported driver build makes the loader read through the Qt driver;
    // readsDirectly below confirms that before comparing.
    SqliteRows::setDriverSourceIdForTesting(QStringLiteral("2001-01-01 00:00:00 another build"));
    // The guard restores the real driver id even if a check fails, so later tests read directly
    // again.
    const auto restore = qScopeGuard([] { SqliteRows::setDriverSourceIdForTesting(QString()); });
    QVERIFY(!SqliteRows::readsDirectly(db()));
    TOrderList throughQt;
    QVERIFY(TOrderLoader(db()).LoadOrders(throughQt, options));
    QCOMPARE(fingerprint(throughQt), fingerprint(direct));
    TOrder boltsThroughQt;
    QVERIFY(TOrderLoader(db()).LoadOrderByID(Bolts, boltsThroughQt));
    QCOMPARE(fingerprint(boltsThroughQt), fingerprint(bolts));
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderLoader::relistedAsReadAgain_data()
{
    QTest::addColumn<int>("sort");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("showCompleted");
    QTest::addColumn<bool>("showCancelled");
    // Seven sorts times three tabs times four hide settings give 84 rows. Bit 1 of hide hides
    // completed orders and bit 2 hides cancelled ones.
    for (int sort = 0; sort <= 6; ++sort)
        for (int tab : {TabAll, TabOrders, TabQuoteRequests})
            for (int hide = 0; hide < 4; ++hide)
                QTest::addRow("sort %d, tab %d, completed %s, cancelled %s", sort, tab, hide & 1 ? "hidden" : "shown",
                              hide & 2 ? "hidden" : "shown")
                    << sort << tab << !(hide & 1) << !(hide & 2);
}

// Records read once and listed again for a sort, tab or hide setting hold
// the same orders, in the same order (ties included), with the same lines
// and totals as a read for that setting; listed back, the records left out
// come back too.
void TstOrderLoader::relistedAsReadAgain()
{
    QFETCH(int, sort);
    QFETCH(int, tab);
    QFETCH(bool, showCompleted);
    QFETCH(bool, showCancelled);
    // A tie on every sort but the description's: the key decides.
    QVERIFY(exec("insert into SupplierOrders (SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
                 " OrderCreationDate, OrderDueDate, OrderPaid, OrderCurrency, MasterStatesID)"
                 " values (1, 'PO-1', '', 'Bolts again', 0, '2026-01-01 09:00:00', '2026-03-01 00:00:00', 0, '$', 0)"));
    auto removeRow = qScopeGuard([] { exec("delete from SupplierOrders where OrderName = 'Bolts again'"); });
    TOrderLoadOptions everything;
    TOrderList list, spare;
    // Default options list all six records, which are then relisted in place.
    QVERIFY(TOrderLoader(db()).LoadOrders(list, everything));
    const QStringList all = fingerprint(list);
    QCOMPARE(list.size(), std::size_t(6));

    const TOrderLoadOptions options = listOptions(sort, tab, showCompleted, showCancelled);
    TOrderList read;
    QVERIFY(TOrderLoader(db()).LoadOrders(read, options));
    // RelistOrders reorders the records already read to match options. Records the options leave
    // out go to spare, and nothing is read again.
    QVERIFY(RelistOrders(db(), list, spare, options));
    QCOMPARE(fingerprint(list), fingerprint(read));
    // No record is lost: between them the list and spare hold all six.
    QCOMPARE(list.size() + spare.size(), std::size_t(6));
    for (std::size_t i = 0; i < list.size(); ++i)
        QCOMPARE(list[i]->TreeIndex, int(i));

    // Relisting with everything shown moves spare back, giving the first list's exact fingerprint.
    QVERIFY(RelistOrders(db(), list, spare, everything));
    QCOMPARE(fingerprint(list), all);
    QVERIFY(spare.empty());
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderLoader::relistLeavesWhatItCannotList()
{
    TOrderLoadOptions hidden;
    hidden.ShowCompletedOrders = false;
    TOrderList list, spare;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, hidden));
    const QStringList before = fingerprint(list);
    // Drills is completed: never read, so it must be read now.
    QVERIFY(!RelistOrders(db(), list, spare, TOrderLoadOptions()));
    QCOMPARE(fingerprint(list), before);
    QVERIFY(spare.empty());

    // A full search finds its orders by reading them.
    TOrderLoadOptions search;
    search.Search.Active = true;
    search.Search.Term = QStringLiteral("bolts");
    // A full search is not relisted from memory either.
    QVERIFY(!RelistOrders(db(), list, spare, search));
    QCOMPARE(fingerprint(list), before);

    // A chart shown before is read again on selection, as after a read.
    TOrder &first = *list.front();
    first.ChartLoaded = true;
    first.ProgressChart().AddState(QStringLiteral("Order Placed"), true, false, false, false, false, QString(),
                                 QDateTime(), QDateTime());
    TOrderLoadOptions bySupplier = hidden;
    bySupplier.Sort = OrderSort::SortSupplier;
    // A successful relist clears a shown chart and marks it unread, as a fresh load does.
    QVERIFY(RelistOrders(db(), list, spare, bySupplier));
    QVERIFY(!first.ChartLoaded);
    QCOMPARE(first.ProgressChart().count(), 0);
}

void TstOrderLoader::stampMovesWithEveryWrite()
{
    // The stamp stays the same across repeated calls and across a load that only reads.
    const TOrderListStamp first = OrderListStamp(db());
    QVERIFY(first.valid);
    QVERIFY(!first.file.isEmpty());
    QCOMPARE(OrderListStamp(db()), first);
    TOrderList list;
    QVERIFY(TOrderLoader(db()).LoadOrders(list, {}));
    QCOMPARE(OrderListStamp(db()), first);

    // A write on this connection.
    QVERIFY(exec("update SupplierOrders set OrderName = OrderName where OrderID = 1"));
    const TOrderListStamp second = OrderListStamp(db());
    QVERIFY(second != first);

    // A commit of another connection to the same file.
    broken_ = true;
    QVERIFY(TestDb::writeFromAnotherConnection(
        second.file, QStringLiteral("update SupplierOrders set SupplierOrderNo = 'changed elsewhere' where OrderID = 2")));
    QVERIFY(OrderListStamp(db()) != second);
}

QTEST_MAIN(TstOrderLoader)
#include "tst_orderloader.moc"
