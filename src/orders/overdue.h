#pragma once

#include "orders/orderrecords.h"

#include <QDateTime>
#include <QString>

#include <vector>

// An order is overdue when it is open (not cancelled, on hold or completed)
// and its due date has passed. A due date without a time of day is due from
// the first moment of that day; an order without a due date is never overdue.
bool OrderOverdue(const TOrder &order, const QDateTime &now);

// One overdue order as its alert names it. The alert keeps the key, never the
// record: every reload frees the records.
struct TOverdueLine {
    int OrderID = -1;
    bool Quote = false;
    QDateTime DueDate;
    // The number, " - " and the order's name.
    QString Text;
};

// The overdue orders of the list, in list order; each is marked as having
// its alert shown.
std::vector<TOverdueLine> CollectOverdueOrders(const TOrderList &orders, const QDateTime &now);

// Up to this many overdue orders get an alert each; more get one summary.
inline constexpr int MaxOverdueAlerts = 10;

// Clears the alert mark of the loaded order with that key, if it is loaded.
void ClearOverdueAlertShown(const TOrderList &orders, int orderID);
