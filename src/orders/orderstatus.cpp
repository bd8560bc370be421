/*
 * Writes an order's status columns and deletes an order with its dependent rows. SaveOrderStatus
 * runs one update guarded by the cancelled flag the caller read, and it reports failure after the
 * surrounding transaction ends. DeleteOrder opens its own transaction, runs the deletes in a fixed
 * order through deleteOrderRows, and commits only when every step succeeded.
 */
#include "orderstatus.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "orderrecords.h"

bool SaveOrderStatus(const TOrder &order, QSqlDatabase db, bool cancelledAsRead)
{
    // The last condition treats a null OrderCancelled as not cancelled, so the update matches only
    // while the stored flag still equals cancelledAsRead: with cancelledAsRead false and a stored
    // 1, no row is updated and execOne fails.
    Query q(db, QStringLiteral(
                    "update SupplierOrders set OrderCreationDate = :created, OrderCompletionDate = :completedDate, "
                    "OrderInvoiced = :invoiced, OrderPaid = :paid, OrderInvoicedDate = :invoicedDate, "
                    "OrderPaidDate = :paidDate, OrderCompleted = :completed, OrderCancelled = :cancelled, "
                    "OrderCancelledDate = :cancelledDate, OrderCancelEmailSent = :cancelMailSent, "
                    "OrderCancelEmailDate = :cancelMailDate, OrderOnHold = :onHold, OrderOnHoldDate = :onHoldDate "
                    "where OrderID = :id and (coalesce(OrderCancelled, 0) <> 0) = :wasCancelled"));
    q.bind(QStringLiteral(":created"), order.OrderCreationDate)
        .bind(QStringLiteral(":completedDate"), order.OrderCompletionDate)
        .bind(QStringLiteral(":invoiced"), order.OrderInvoiced)
        .bind(QStringLiteral(":paid"), order.OrderPaid)
        .bind(QStringLiteral(":invoicedDate"), order.OrderInvoicedDate)
        .bind(QStringLiteral(":paidDate"), order.OrderPaidDate)
        .bind(QStringLiteral(":completed"), order.OrderCompleted)
        .bind(QStringLiteral(":cancelled"), order.OrderCancelled)
        .bind(QStringLiteral(":cancelledDate"), order.OrderCancelledDate)
        .bind(QStringLiteral(":cancelMailSent"), order.OrderCancelEmailSent)
        .bind(QStringLiteral(":cancelMailDate"), order.OrderCancelEmailDate)
        .bind(QStringLiteral(":onHold"), order.OrderOnHold)
        .bind(QStringLiteral(":onHoldDate"), order.OrderOnHoldDate)
        .bind(QStringLiteral(":id"), order.OrderID)
        .bind(QStringLiteral(":wasCancelled"), cancelledAsRead);
    if (!q.execOne()) {
        // Called inside the command's transaction: told once that has ended
        // (not at all when another computer changed the order meanwhile).
        ShowAfterTransaction(db, TranslateText(QStringLiteral("Error updating Order Information")));
        return false;
    }
    return true;
}

namespace {

// Each step stops the chain on failure, so no later delete runs after an earlier one fails; the
// caller's transaction keeps the steps together.
bool deleteOrderRows(int orderID, QSqlDatabase db)
{
    // The stored rows decide, not the record: a line hidden from the list,
    // or added by another computer since, goes as well.
    Query master(db, QStringLiteral("select MasterStatesID from SupplierOrders where OrderID = :P_OrderID"));
    master.bind(QStringLiteral(":P_OrderID"), orderID);
    if (!master.exec())
        return false;
    // A missing order row gives masterID 0, which skips the chart-row delete.
    const int masterID = master.next() ? int(master.integer(QStringLiteral("MasterStatesID"))) : 0;
    // The lines' chart rows are found through OrderItems.StatesID, so this must run before the
    // lines are deleted; run after, the subquery would find no lines and those chart rows would
    // stay.
    Query lineStates(db, QStringLiteral("delete from States where StateID in (select StatesID from OrderItems where "
                                        "CustomerOrdersID = :P_OrderID and StatesID > 0)"));
    lineStates.bind(QStringLiteral(":P_OrderID"), orderID);
    Query lines(db, QStringLiteral("delete from OrderItems where CustomerOrdersID = :P_OrderID"));
    lines.bind(QStringLiteral(":P_OrderID"), orderID);
    Query state(db, QStringLiteral("delete from States where StateID = :P_StateID"));
    state.bind(QStringLiteral(":P_StateID"), masterID);
    Query row(db, QStringLiteral("delete from SupplierOrders where OrderID = :P_OrderID"));
    row.bind(QStringLiteral(":P_OrderID"), orderID);
    // An order that another computer deleted first is not deleted here.
    return lineStates.exec() && lines.exec() && (masterID <= 0 || state.exec()) && row.execOne();
}

} // namespace

bool DeleteOrder(const TOrder &order, QSqlDatabase db)
{
    // A failed begin, delete or commit skips the commit, reports the error through
    // ShowAfterTransaction and returns false.
    TransactionScope tx(db);
    if (!tx.begun() || !deleteOrderRows(order.OrderID, db) || !tx.commit()) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while Deleting the Order.")));
        return false;
    }
    return true;
}
