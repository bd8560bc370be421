/*
 * Decides which open orders are past their due date and gathers them as keyed alert lines.
 * Collecting sets each gathered record's alert mark, and ClearOverdueAlertShown resets it for one
 * key.
 */
#include "orders/overdue.h"

bool OrderOverdue(const TOrder &order, const QDateTime &now)
{
    if (order.OrderCancelled || order.OrderOnHold || order.OrderCompleted)
        return false;
    // An invalid due date returns false before any comparison.
    return order.OrderDueDate.isValid() && now > order.OrderDueDate;
}

std::vector<TOverdueLine> CollectOverdueOrders(const TOrderList &orders, const QDateTime &now)
{
    std::vector<TOverdueLine> lines;
    for (const auto &o : orders) {
        if (!OrderOverdue(*o, now))
            continue;
        lines.push_back({o->OrderID, o->Quote, o->OrderDueDate,
                         OrderDisplayNumber(*o) + QStringLiteral(" - ") + o->OrderName});
        // The mark is set on the record the list points to, although the list itself is const.
        o->OverdueAlertShown = true;
    }
    return lines;
}

void ClearOverdueAlertShown(const TOrderList &orders, int orderID)
{
    for (const auto &o : orders)
        if (o->OrderID == orderID)
            o->OverdueAlertShown = false;
}
