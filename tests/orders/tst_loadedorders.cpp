// The loaded order list: found by OrderID, and one order read again into its
// own record, so that whatever points at the record stays valid.

#include "core/database/dmorders.h"
#include "orders/loadedorders.h"
#include "orders/orderloader.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QTest>

// Lets the Refresh enum be used as a QTest data column and read back with QFETCH.
Q_DECLARE_METATYPE(TLoadedOrders::Refresh)

class TstLoadedOrders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void foundByKey();
    void oneOrderReadAgain_data();
    void oneOrderReadAgain();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

// Each test gets a fresh message recorder and a fresh copy of the sample database, so the
// statements one row runs do not leak into the next.
void TstLoadedOrders::init()
{
    messages_ = std::make_unique<RecordingMessageService>();
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    // Stops the test with the database's own error text when the sample could not be set up.
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
}

void TstLoadedOrders::cleanup()
{
    db_.reset();
    messages_.reset();
}

void TstLoadedOrders::foundByKey()
{
    // With completed orders hidden, the load leaves out order 2 of the sample.
    TLoadedOrders orders;
    TOrderLoader loader(TdmOrders::dbKavelund());
    TOrderLoadOptions options;
    options.ShowCompletedOrders = false;
    QVERIFY(orders.load(loader, TdmOrders::dbKavelund(), options));
    // Order 2 is completed and hidden.
    QCOMPARE(orders.size(), std::size_t(TestDb::Sample::OrderCount - 1));
    // find returns the same record the list holds, not a copy, for every loaded key.
    for (const auto &order : orders)
        QCOMPARE(orders.find(order->OrderID), order.get());
    QVERIFY(!orders.find(2));
    // A key that was never loaded is not read from the database on refresh. It is reported as
    // NotLoaded.
    QCOMPARE(orders.refresh(loader, 2), TLoadedOrders::Refresh::NotLoaded);

    // A new load replaces the records and the keys.
    options.ShowCompletedOrders = true;
    // The second load, with completed orders shown, brings back every sample order, order 2
    // included. The key lookup now finds it.
    QVERIFY(orders.load(loader, TdmOrders::dbKavelund(), options));
    QCOMPARE(orders.size(), std::size_t(TestDb::Sample::OrderCount));
    QVERIFY(orders.find(2));
    QCOMPARE(orders.find(2)->OrderID, 2);
    // After clear, no key is found, not even one that was loaded before.
    orders.clear();
    QVERIFY(orders.empty());
    QVERIFY(!orders.find(1));
}

void TstLoadedOrders::oneOrderReadAgain_data()
{
    // change is one or more SQL statements separated by ';' and run one by one. The remaining
    // columns give the refresh result and what order 1 should hold afterwards. An empty name means
    // the name is unchanged. Order 1 starts with two lines.
    QTest::addColumn<QString>("change");
    QTest::addColumn<TLoadedOrders::Refresh>("result");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("sameSupplier");

    QTest::addRow("renamed, a line added")
        << "update SupplierOrders set OrderName = 'Renamed' where OrderID = 1;"
           "insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values (1, 2, 3, 4)"
        << TLoadedOrders::Refresh::Refreshed << "Renamed" << 3 << true;
    // Renaming the supplier's own row changes the supplier values read into the order, though the
    // order row is untouched.
    QTest::addRow("its supplier renamed")
        << "update Customers set CompanyName = 'Alder Holdings' where SupplierID = 1"
        << TLoadedOrders::Refresh::Refreshed << QString() << 2 << false;
    QTest::addRow("another supplier taken")
        << "update SupplierOrders set SupplierID = 2 where OrderID = 1" << TLoadedOrders::Refresh::Refreshed
        << QString() << 2 << false;
    // When the order is gone from the database, the record keeps what it had: the old name, two
    // lines and the same supplier values.
    QTest::addRow("deleted meanwhile")
        << "delete from OrderItems where CustomerOrdersID = 1; delete from SupplierOrders where OrderID = 1"
        << TLoadedOrders::Refresh::Gone << QString() << 2 << true;
}

void TstLoadedOrders::oneOrderReadAgain()
{
    QFETCH(QString, change);
    QFETCH(TLoadedOrders::Refresh, result);
    QFETCH(QString, name);
    QFETCH(int, lines);
    QFETCH(bool, sameSupplier);

    TLoadedOrders orders;
    TOrderLoader loader(TdmOrders::dbKavelund());
    QVERIFY(orders.load(loader, TdmOrders::dbKavelund(), {}));
    // The pointer is kept so the test can check that the refresh updates this very record and does
    // not replace it.
    TOrder *order = orders.find(1);
    QVERIFY(order);
    const QString nameBefore = order->OrderName;
    // A snapshot of the supplier values before the change. The last check compares against it.
    const QVariantList supplier = SupplierColumnValues(*order);
    for (const QString &statement : change.split(QLatin1Char(';')))
        QVERIFY(DbRows::execOk(statement));

    // A separate loader reads the order again after the change.
    TOrderLoader again(TdmOrders::dbKavelund());
    QCOMPARE(orders.refresh(again, 1), result);
    // The same record, still found by its key.
    QCOMPARE(orders.find(1), order);
    QCOMPARE(order->OrderID, 1);
    QCOMPARE(order->OrderName, name.isEmpty() ? nameBefore : name);
    QCOMPARE(int(order->Items.size()), lines);
    QCOMPARE(SupplierColumnValues(*order) == supplier, sameSupplier);
    // No row, not even the deletion, reports through the message service.
    QVERIFY(messages_->messages.isEmpty());
}

QTEST_GUILESS_MAIN(TstLoadedOrders)
#include "tst_loadedorders.moc"
