// The sample orders as rows: what the insert stores and what the order
// arithmetic makes of it, the keys kept at once in the settings file, a
// removal that keeps what real orders use, and an insert that fails halfway.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/orderloader.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "orders/sampleorders.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed clock value that init hands to Clock::setNow; the due dates checked below are this moment
// plus 22 days for the purchase order and plus 10 days for the quote.
const QDateTime Now(QDate(2026, 3, 2), QTime(10, 30));

// Every query in this file, and the order loader, goes through this one connection, so they see
// the rows the sample insert wrote.
QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// Gives -1 when the count query returns no row, which no real table count can equal.
int count(const char *table)
{
    Query q(db(), QStringLiteral("select count(*) as n from %1").arg(QLatin1String(table)));
    return q.first() ? int(q.integer(QStringLiteral("n"))) : -1;
}

// Callers wrap this in QVERIFY, so a fixture statement that fails stops the test instead of
// leaving a half-built database.
bool exec(const QString &sql)
{
    Query q(db(), sql);
    return q.exec();
}

// The key column is both selected and filtered on; a found first row means the record with that id
// is still there.
bool exists(const char *table, const char *key, int id)
{
    Query q(db(), QStringLiteral("select %1 from %2 where %1 = :p_id").arg(QLatin1String(key), QLatin1String(table)));
    q.bind(QStringLiteral(":p_id"), id);
    return q.first();
}

} // namespace

// Each test gets a fresh sample database, a clean settings object and a fixed clock from init, and
// cleanup undoes the process-wide state: language, failure step and clock.
class TstSampleOrders : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void insertedOrdersAndTheirTotals();
    void removalKeepsWhatRealOrdersUse();
    void failedInsertLeavesNothing_data();
    void failedInsertLeavesNothing();
    void madeInTheChosenLanguage_data();
    void madeInTheChosenLanguage();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    // Lives as long as the test object, so every test function writes its profile and settings
    // file into the same temporary folder.
    QTemporaryDir folder_;
};

// Carriers are added as 'Next Day' and then 'Normal Delivery'; the first test expects the second
// of these to get CarrierID 2.
void TstSampleOrders::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(Now);
    TestSupport::useFolders(folder_.path(), folder_.path());
    TestSupport::writeTestProfile(App().AppDataFolder);
    App().Settings = TSettings();
    App().Settings.Name = QStringLiteral("Jo Buyer");
    // Zero lets the insert run to its end; only the failure rows set a step number.
    SampleOrdersFailAfterStep = 0;
    QVERIFY(exec(QStringLiteral("insert into Carriers (CompanyName, ContactName) values ('Next Day', ''), "
                                "('Normal Delivery', '')")));
    QVERIFY(exec(QStringLiteral("insert into PaymentMethod (PaymentMethodDescription) values ('Invoice')")));
}

// The language goes back to English because madeInTheChosenLanguage switches to German, and later
// tests compare English text.
void TstSampleOrders::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    SampleOrdersFailAfterStep = 0;
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

// The net total of 38.35 times 1.175 gives the order total of 45.06125. The total is checked
// within 1e-9 because the floating product need not be exact.
void TstSampleOrders::insertedOrdersAndTheirTotals()
{
    TSettings &s = App().Settings;
    // Counted first so the test can check that exactly four memo tasks are added, matching
    // DemoTaskItemID[0] to [3].
    const int tasks = count("Tasks");
    QVERIFY(InsertSampleOrders(s, Now, QString()));
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(s.DemoEntryAdded);

    TOrderLoader loader(db());
    TOrder po;
    QVERIFY(loader.LoadOrderByID(s.DemoOrderID[0], po));
    QCOMPARE(po.PurchaseOrderNo, QStringLiteral("P-Sample01"));
    QCOMPARE(po.SupplierOrderNo, QStringLiteral("P-2004-345"));
    QVERIFY(!po.Quote);
    QCOMPARE(po.Items.size(), size_t(3));
    QCOMPARE(po.NetTotal, 38.35);
    QVERIFY2(qAbs(po.OrderTotal - 45.06125) < 1e-9, qPrintable(QString::number(po.OrderTotal, 'f', 6)));
    QCOMPARE(po.OrderDueDate, Now.addDays(22));
    QCOMPARE(po.CarrierID, 2);
    QCOMPARE(po.DeliveryCourier, QStringLiteral("Normal Delivery"));
    QCOMPARE(po.PaymentMethod, QStringLiteral("Invoice"));
    QCOMPARE(po.OrderCurrency, QStringLiteral("$"));
    QCOMPARE(po.PurchaserName, QStringLiteral("Jo Buyer"));
    QCOMPARE(po.MasterStatesID, s.DemoStateID[0]);

    TOrder qr;
    QVERIFY(loader.LoadOrderByID(s.DemoOrderID[1], qr));
    QVERIFY(qr.Quote);
    QCOMPARE(qr.QuoteNumber, QStringLiteral("QR-Sample01"));
    QCOMPARE(qr.PurchaseOrderNo, QString());
    QCOMPARE(qr.SupplierOrderNo, QString());
    QCOMPARE(qr.Items.size(), size_t(2));
    QCOMPARE(qr.OrderDueDate, Now.addDays(10));

    // The product rows carry the three price bands.
    Query p(db(), QStringLiteral("select PriceLabel2, Price3 from Products where ProductID = :p_id"));
    // Index 4 is the fifth sample product, the one whose row carries the '5-10' label and the
    // third price.
    p.bind(QStringLiteral(":p_id"), s.DemoProductID[4]);
    QVERIFY(p.first());
    QCOMPARE(p.text(QStringLiteral("PriceLabel2")), QStringLiteral("5-10"));
    QCOMPARE(p.number(QStringLiteral("Price3")), 21.29);

    // Every key is in the settings file already, before any other save.
    const IniFile ini(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"));
    QCOMPARE(ini.readString(QStringLiteral("DemoEntry"), QStringLiteral("DemoEntryAdded")), QStringLiteral("1"));
    QCOMPARE(ini.readString(QStringLiteral("DemoEntry"), QStringLiteral("DemoOrderID2")),
             QString::number(s.DemoOrderID[1]));
    QCOMPARE(ini.readString(QStringLiteral("DemoEntry"), QStringLiteral("DemoTaskItemID4")),
             QString::number(s.DemoTaskItemID[3]));
    // Four new tasks, the same number as the memo ids read back from the settings file.
    QCOMPARE(count("Tasks"), tasks + 4);
}

void TstSampleOrders::removalKeepsWhatRealOrdersUse()
{
    TSettings &s = App().Settings;
    const int suppliers = count("Customers");
    const int products = count("Products");
    const int orders = count("SupplierOrders");
    const int states = count("States");
    const int tasks = count("Tasks");
    QVERIFY(InsertSampleOrders(s, Now, QString()));
    // Copy taken now because RemoveSampleOrders clears the ids in s, as the DemoOrderID[0] check
    // below shows.
    const auto first = s;
    // A real order with the black pens.
    QVERIFY(exec(QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo) values (%1, 'PO-REAL')")
                     .arg(first.DemoSupplierID[0])));
    // max(OrderID) picks the order inserted just above, so the line ties the first sample product
    // to a non-sample order.
    QVERIFY(exec(QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, Quantity, Price) values "
                                "((select max(OrderID) from SupplierOrders), %1, 2, 4.08)")
                     .arg(first.DemoProductID[0])));

    QVERIFY(RemoveSampleOrders(s));
    QVERIFY(!s.DemoEntryAdded);
    QCOMPARE(s.DemoOrderID[0], 0);
    // The first product and first supplier stay because the real order refers to them; the other
    // sample products and the second supplier go.
    QVERIFY(exists("Products", "ProductID", first.DemoProductID[0]));
    QVERIFY(exists("Customers", "SupplierID", first.DemoSupplierID[0]));
    for (int i = 1; i < 5; ++i)
        QVERIFY(!exists("Products", "ProductID", first.DemoProductID[size_t(i)]));
    QVERIFY(!exists("Customers", "SupplierID", first.DemoSupplierID[1]));
    // The real order survives, and states and tasks fall back to their earlier counts.
    QCOMPARE(count("SupplierOrders"), orders + 1);
    QCOMPARE(count("States"), states);
    QCOMPARE(count("Tasks"), tasks);
    QCOMPARE(count("Customers"), suppliers + 1);
    QCOMPARE(count("Products"), products + 1);
    const IniFile ini(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"));
    QCOMPARE(ini.readString(QStringLiteral("DemoEntry"), QStringLiteral("DemoEntryAdded")), QStringLiteral("0"));

    // On again: the supplier that stayed is found and used, not doubled.
    QVERIFY(InsertSampleOrders(s, Now, QString()));
    QCOMPARE(s.DemoSupplierID[0], first.DemoSupplierID[0]);
    // Reaching suppliers + 2 and no more shows the kept supplier was reused rather than inserted
    // again.
    QCOMPARE(count("Customers"), suppliers + 2);
    QVERIFY(messages_->messages.isEmpty());
}

// Each row names the step after which the injected failure strikes, from the first supplier
// through to the last memo.
void TstSampleOrders::failedInsertLeavesNothing_data()
{
    QTest::addColumn<int>("failAfter");
    QTest::addRow("after the first supplier") << 1;
    QTest::addRow("after the products") << 7;
    QTest::addRow("after the purchase order") << 8;
    QTest::addRow("after the last memo") << 13;
}

void TstSampleOrders::failedInsertLeavesNothing()
{
    TSettings &s = App().Settings;
    // The tables an interrupted insert could have written to; their counts must come out the same
    // as before.
    const char *tables[] = {"Customers", "Products", "SupplierOrders", "OrderItems", "States", "Tasks", "Purchasers"};
    QList<int> before;
    for (const char *t : tables)
        before << count(t);
    QFETCH(int, failAfter);
    SampleOrdersFailAfterStep = failAfter;
    // A failed insert reports exactly one message, leaves the settings unmarked and leaves the
    // order id at zero.
    QVERIFY(!InsertSampleOrders(s, Now, QString()));
    QCOMPARE(messages_->messages.size(), 1);
    QVERIFY(!s.DemoEntryAdded);
    QCOMPARE(s.DemoOrderID[0], 0);
    QList<int> after;
    for (const char *t : tables)
        after << count(t);
    QCOMPARE(after, before);
}


// The courier and payment text follow the rows the database holds, whatever the chosen language.
void TstSampleOrders::madeInTheChosenLanguage_data()
{
    QTest::addColumn<bool>("rowsInTheLanguage");
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("payment");
    // The default rows of a database made after the choice, or before it.
    QTest::addRow("default rows in German") << true << "Normaler Versand" << "Rechnung";
    QTest::addRow("default rows in English") << false << "Normal Delivery" << "Invoice";
}

void TstSampleOrders::madeInTheChosenLanguage()
{
    QFETCH(bool, rowsInTheLanguage);
    QFETCH(QString, courier);
    QFETCH(QString, payment);
    const int German = 8;
    // Replaces the English default rows with German ones, standing for a database made after
    // German was chosen.
    if (rowsInTheLanguage) {
        QVERIFY(exec(QStringLiteral("delete from Carriers")));
        QVERIFY(exec(QStringLiteral("delete from PaymentMethod")));
        QVERIFY(exec(QStringLiteral("insert into Carriers (CompanyName, ContactName) values ('Normaler Versand', '')")));
        QVERIFY(exec(QStringLiteral("insert into PaymentMethod (PaymentMethodDescription) values ('Rechnung')")));
    }
    QVERIFY(SetDictionaryLanguage(German));
    TSettings &s = App().Settings;
    QVERIFY(InsertSampleOrders(s, Now, QString()));
    QVERIFY(messages_->messages.isEmpty());

    TOrderLoader loader(db());
    TOrder po;
    QVERIFY(loader.LoadOrderByID(s.DemoOrderID[0], po));
    // Courier and payment match the database rows in both cases, while the memo and supplier notes
    // below are German in both.
    QCOMPARE(po.DeliveryCourier, courier);
    // A positive id shows the courier name was matched to a Carriers row in either language.
    QVERIFY(po.CarrierID > 0);
    QCOMPARE(po.PaymentMethod, payment);
    Query memo(db(), QStringLiteral("select TaskShort from Tasks where TaskID = :p_id"));
    memo.bind(QStringLiteral(":p_id"), s.DemoTaskItemID[0]);
    QVERIFY(memo.first());
    QCOMPARE(memo.text(QStringLiteral("TaskShort")), QStringLiteral("Bestellung über unser DHL-Paket-Konto versenden lassen"));
    Query notes(db(), QStringLiteral("select Notes from Customers where SupplierID = :p_id"));
    notes.bind(QStringLiteral(":p_id"), po.SupplierID);
    QVERIFY(notes.first());
    QCOMPARE(notes.text(QStringLiteral("Notes")), QStringLiteral("Bestellschluss für die Lieferung am nächsten Tag ist 17 Uhr!"));
}

QTEST_GUILESS_MAIN(TstSampleOrders)
#include "tst_sampleorders.moc"
