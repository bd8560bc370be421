#include "orderstatus.h"

#include "core/database/query.h"
#include "core/messages.h"
#include "orderrecords.h"

bool SaveOrderStatus(const TOrder &order, QSqlDatabase db)
{
    Query q(db, QStringLiteral(
                    "update SupplierOrders set OrderCreationDate = :created, OrderCompletionDate = :completedDate, "
                    "OrderInvoiced = :invoiced, OrderPaid = :paid, OrderInvoicedDate = :invoicedDate, "
                    "OrderPaidDate = :paidDate, OrderCompleted = :completed, OrderCancelled = :cancelled, "
                    "OrderCancelledDate = :cancelledDate, OrderCancelEmailSent = :cancelMailSent, "
                    "OrderCancelEmailDate = :cancelMailDate, OrderOnHold = :onHold, OrderOnHoldDate = :onHoldDate "
                    "where OrderID = :id"));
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
        .bind(QStringLiteral(":id"), order.OrderID);
    if (!q.exec()) {
        ShowInfoMessage(TranslateText(QStringLiteral("Error updating Order Information")));
        return false;
    }
    return true;
}
