/*
 * Checks that SaveOrderStatus writes an order's status flags and dates into its SupplierOrders
 * row, and that a failed write is reported. Each test opens a fresh temporary database and a
 * RecordingMessageService, fills a TOrder and saves it. The first test then reads the columns back
 * through Query and expects no messages. The second test first adds a trigger that aborts every
 * update, so the save returns false and one error text is recorded. Both tests rely on the
 * temporary database already holding order rows 1 and 3.
 */
#include "core/database/dmorders.h"
#include "orders/orderrecords.h"
#include "orders/orderstatus.h"

#include <QTest>
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

class TstOrderStatus : public QObject
{
    Q_OBJECT
private slots:
    void statusColumnsAreWritten();
    void failureIsReported();
};

void TstOrderStatus::statusColumnsAreWritten()
{
    TestDb::TempDatabase db;
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    RecordingMessageService messages;
    TOrder order;
    order.OrderID = 1;
    order.OrderCompleted = true;
    order.OrderCompletionDate = QDateTime(QDate(2026, 12, 1), QTime(9, 30));
    order.OrderOnHold = true;
    order.OrderOnHoldDate = QDateTime(QDate(2026, 11, 30), QTime(8, 0));
    // The save must succeed before the row is read back. The completion date is later compared
    // exactly with the one set here, so it must survive the round trip through its column.
    QVERIFY(SaveOrderStatus(order, TdmOrders::dbKavelund(), false));
    Query q(DbRows::db(), "select OrderCompleted, OrderCompletionDate, OrderOnHold, OrderCancelled, OrderPaidDate "
                          "from SupplierOrders where OrderID = 1");
    QVERIFY(q.first());
    QVERIFY(q.flag("OrderCompleted"));
    QCOMPARE(q.date("OrderCompletionDate"), order.OrderCompletionDate);
    QVERIFY(q.flag("OrderOnHold"));
    QVERIFY(!q.flag("OrderCancelled"));
    // A date never set is "no date".
    QVERIFY(!q.date("OrderPaidDate").isValid());
    // Other orders are untouched.
    Query other(DbRows::db(), "select OrderCompleted from SupplierOrders where OrderID = 3");
    QVERIFY(other.first());
    QVERIFY(!other.flag("OrderCompleted"));
    QVERIFY(messages.messages.isEmpty());
}

void TstOrderStatus::failureIsReported()
{
    TestDb::TempDatabase db;
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    RecordingMessageService messages;
    // The trigger makes SQLite abort every update on SupplierOrders, so the save fails inside the
    // database while the test code itself stays unchanged.
    DbRows::exec("create trigger refuse before update on SupplierOrders begin select raise(abort, 'refused'); end");
    TOrder order;
    order.OrderID = 1;
    order.OrderCompleted = true;
    // Only OrderCompleted is set, yet the save still tries to update the row, and the trigger
    // refuses it.
    QVERIFY(!SaveOrderStatus(order, TdmOrders::dbKavelund(), false));
    QCOMPARE(messages.texts(), QStringList{"Error updating Order Information"});
    // The failed save leaves the in-memory flag as the test set it. The return value and the
    // recorded text carry the failure.
    QVERIFY(order.OrderCompleted);
}

QTEST_MAIN(TstOrderStatus)
#include "tst_orderstatus.moc"
