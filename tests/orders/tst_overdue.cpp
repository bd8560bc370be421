// Which orders are overdue, and what their alerts name.

#include "orders/overdue.h"

#include <QTest>

// Checks OrderOverdue's rule against one set instant and the way CollectOverdueOrders turns an
// order list into alert lines. Each rule row sets a due date and at most one of the hold,
// cancelled and completed flags. The list test builds three orders, collects the lines, then
// checks the alert marks that collecting sets and that ClearOverdueAlertShown removes.
class TstOverdue : public QObject
{
    Q_OBJECT

private slots:
    void overdueRule_data();
    void overdueRule();
    void linesInListOrderMarkTheirOrders();
};

void TstOverdue::overdueRule_data()
{
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("overdue");
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 30));
    QTest::addRow("due yesterday") << now.addDays(-1) << "" << true;
    // Midnight of the current day is already overdue at 09:30, while one minute after now is not,
    // so the full time is compared, not just the day.
    QTest::addRow("due today without time") << QDateTime(now.date(), QTime(0, 0)) << "" << true;
    QTest::addRow("due later today") << now.addSecs(60) << "" << false;
    QTest::addRow("due tomorrow") << now.addDays(1) << "" << false;
    // An order with no due date is never overdue, and hold, cancellation or completion each rule
    // it out even five days late.
    QTest::addRow("no due date") << QDateTime() << "" << false;
    QTest::addRow("on hold") << now.addDays(-5) << "hold" << false;
    QTest::addRow("cancelled") << now.addDays(-5) << "cancelled" << false;
    QTest::addRow("completed") << now.addDays(-5) << "completed" << false;
}

void TstOverdue::overdueRule()
{
    QFETCH(QDateTime, due);
    QFETCH(QString, state);
    QFETCH(bool, overdue);
    TOrder o;
    o.OrderDueDate = due;
    o.OrderOnHold = state == QLatin1String("hold");
    o.OrderCancelled = state == QLatin1String("cancelled");
    o.OrderCompleted = state == QLatin1String("completed");
    QCOMPARE(OrderOverdue(o, QDateTime(QDate(2026, 3, 10), QTime(9, 30))), overdue);
}

void TstOverdue::linesInListOrderMarkTheirOrders()
{
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 30));
    TOrderList list;
    auto add = [&](int id, bool quote, int dueInDays) {
        auto o = std::make_unique<TOrder>();
        o->OrderID = id;
        o->Quote = quote;
        o->PurchaseOrderNo = QStringLiteral("PO-%1").arg(id);
        o->QuoteNumber = QStringLiteral("Q-%1").arg(id);
        o->OrderName = QStringLiteral("Name %1").arg(id);
        o->OrderDueDate = now.addDays(dueInDays);
        list.push_back(std::move(o));
    };
    add(3, false, -2);
    add(1, true, -1);
    add(2, false, 4);
    // Order 2 is due in four days, so two lines come back in list order, 3 then 1. A purchase
    // order is named by its PO number and a quote by its quote number, each followed by " - " and
    // the order name.
    const auto lines = CollectOverdueOrders(list, now);
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(lines[0].OrderID, 3);
    QCOMPARE(lines[0].Text, QStringLiteral("PO-3 - Name 3"));
    QCOMPARE(lines[1].Text, QStringLiteral("Q-1 - Name 1"));
    QVERIFY(lines[1].Quote);
    // Collecting sets OverdueAlertShown on each overdue order and leaves order 2 unmarked.
    QVERIFY(list[0]->OverdueAlertShown);
    QVERIFY(!list[2]->OverdueAlertShown);
    // Clearing by key 3 resets that order's mark only.
    ClearOverdueAlertShown(list, 3);
    QVERIFY(!list[0]->OverdueAlertShown);
}

QTEST_GUILESS_MAIN(TstOverdue)
#include "tst_overdue.moc"
