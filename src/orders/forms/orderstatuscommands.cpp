#include "orders/forms/orderstatuscommands.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/transactionscope.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "core/settings.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderdocuments.h"
#include "orders/orderrecords.h"
#include "orders/orderstatus.h"
#include "platform/clock.h"

namespace {

QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

bool ask(const QString &question)
{
    return ShowTaskMessage(question, IconWarning, ButtonYes | ButtonNo) == mrYes;
}

QString contactOf(const TOrder &order)
{
    return order.SalesContact + QStringLiteral(", ") + order.CompanyName;
}

// The hold applies to purchase orders that are still open; the refusal is
// told and true returned.
bool holdRefused(const TOrder &order)
{
    if (order.Quote)
        ShowInfoMessage(text("Quote Requests cannot be placed On-Hold."));
    else if (order.OrderCompleted)
        ShowInfoMessage(text("This Order has already been Completed, so cannot be placed On-Hold."));
    else if (order.OrderCancelled)
        ShowInfoMessage(text("This Order has already been cancelled, so cannot be placed On-Hold."));
    else
        return false;
    return true;
}

// Writes the order's status columns in one transaction over the row as the
// command read it (cancelled or not). On failure the user is told and the
// orders are read again, so the screen shows what is stored rather than what
// the record was changed to.
bool storeStatus(OrderCommandHost &host, const TOrder &order, bool cancelledAsRead)
{
    {
        TransactionScope tx(db());
        const bool saved = tx.begun() && SaveOrderStatus(order, db(), cancelledAsRead);
        if (saved && tx.commit())
            return true;
        // SaveOrderStatus has told of its own failure; a refused commit is
        // told why once the transaction has ended, and this is dropped.
        if (saved || !tx.begun())
            ShowAfterTransaction(db(), text("Error updating Order Information"));
    }
    host.reloadOrders();
    return false;
}

QWidget *owner(OrderCommandHost &host)
{
    return host.hostWindow();
}

// The lock's action text for the order, by its kind.
QString actionFor(const TOrder &order, const char *quoteAction, const char *orderAction)
{
    return ActionText(order.Quote ? quoteAction : orderAction, OrderDisplayNumber(order));
}

// Offers the supplier the status e-mail of the given kind (0 cancellation,
// 2 reinstatement) with its subject words: 1 when it was sent, -1 when not.
int offerStatusEmail(OrderCommandHost &host, TOrder &order, std::size_t kind, const char *quoteWords,
                     const char *orderWords)
{
    const TSettings &s = App().Settings;
    return host.orderDocuments().composeOrderStatusEmail(owner(host), order,
                                                         order.Quote ? s.SupplierQuoteEmail[kind] : s.SupplierEmail[kind],
                                                         text(order.Quote ? quoteWords : orderWords));
}

} // namespace

void OrderOnHoldClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected || holdRefused(*selected))
        return;
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::PlaceOrderOnHold, selected->PurchaseOrderNo));
    if (!cmd.begun())
        return;
    // The reload check may have read the list again.
    TOrder *order = host.selectedOrder();
    if (!order || holdRefused(*order))
        return;
    if (order->OrderOnHold) {
        ShowInfoMessage(text("This Order has already been placed On-Hold."));
        return;
    }
    if (!ask(text("Are you sure you want to place the Order with %1 On-Hold?").arg(contactOf(*order))
             + QStringLiteral("\r\n")))
        return;
    order->OrderOnHold = true;
    order->OrderOnHoldDate = Clock::now();
    if (!storeStatus(host, *order, false))
        return;
    cmd.changed(false);
    host.refreshOrder(order->OrderID);
}

void RemoveOrderOnHoldClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected || holdRefused(*selected))
        return;
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::RemoveOrderFromOnHold, selected->PurchaseOrderNo));
    if (!cmd.begun())
        return;
    TOrder *order = host.selectedOrder();
    if (!order || holdRefused(*order))
        return;
    if (!order->OrderOnHold) {
        ShowInfoMessage(text("This Order is not On-Hold."));
        return;
    }
    if (!ask(text("Are you sure you want to remove the On-Hold status for the Order from %1?").arg(contactOf(*order))))
        return;
    // The date stays: it tells when the order was last held.
    order->OrderOnHold = false;
    if (!storeStatus(host, *order, false))
        return;
    cmd.changed(false);
    host.refreshOrder(order->OrderID);
}

void CancelOrderClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    GuardedCommand cmd(host, Right::Edit, actionFor(*selected, Actions::CancelQuoteRequest, Actions::CancelOrder));
    if (!cmd.begun())
        return;
    TOrder *order = host.selectedOrder();
    if (!order)
        return;
    const bool quote = order->Quote;
    if (order->OrderCancelled) {
        ShowInfoMessage(quote ? text("This Quote Request has already been Cancelled.")
                              : text("This Order has already been Cancelled."));
        return;
    }
    if (!ask((quote ? text("Are you sure you want to Cancel the Quote Request with %1?")
                    : text("Are you sure you want to Cancel the Complete Order with %1?"))
                 .arg(contactOf(*order))
             + QStringLiteral("\r\n")))
        return;
    order->OrderCancelled = true;
    order->OrderCancelledDate = Clock::now();
    order->OrderOnHold = false;
    if (!storeStatus(host, *order, false))
        return;
    cmd.changed(false);

    // The supplier hears of it only once it is stored. The list shows the
    // order once the command is done with the record (reading the list
    // again may free it).
    const int orderID = order->OrderID;
    if (offerStatusEmail(host, *order, 0, "Cancel Quote Request", "Cancel Purchase Order") != -1) {
        order->OrderCancelEmailSent = true;
        order->OrderCancelEmailDate = Clock::now();
        storeStatus(host, *order, true);
    }
    host.refreshOrder(orderID);
}

void RestoreOrderClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    GuardedCommand cmd(host, Right::Edit, actionFor(*selected, Actions::RestoreQuoteRequest, Actions::RestoreOrder));
    if (!cmd.begun())
        return;
    TOrder *order = host.selectedOrder();
    if (!order)
        return;
    const bool quote = order->Quote;
    if (!order->OrderCancelled) {
        ShowInfoMessage(quote ? text("You can only restore Cancelled Quote Requests.")
                              : text("You can only restore Cancelled Orders."));
        return;
    }
    if (!ask((quote ? text("Are you sure you want to Restore the Quote Request from %1?")
                    : text("Are you sure you want to Restore the Complete Order from %1?"))
                 .arg(contactOf(*order))))
        return;
    // The cancel date and the cancel e-mail columns keep their values; a
    // hold cleared by the cancel is not put back.
    order->OrderCancelled = false;
    if (!storeStatus(host, *order, true))
        return;
    cmd.changed(false);
    offerStatusEmail(host, *order, 2, "Reinstate Quote Request Order", "Reinstate Purchase Order");
    host.refreshOrder(order->OrderID);
}

void DeleteOrderClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected)
        return;
    GuardedCommand cmd(host, Right::Edit, actionFor(*selected, Actions::DeleteQuoteRequest, Actions::DeleteOrder));
    if (!cmd.begun())
        return;
    TOrder *order = host.selectedOrder();
    if (!order)
        return;
    const bool quote = order->Quote;
    if (!ask((quote ? text("Are you sure you want to Delete the Quote Request with %1?")
                    : text("Are you sure you want to Delete the Complete Order with %1?"))
                 .arg(contactOf(*order))))
        return;
    if (!DeleteOrder(*order, db())) {
        host.reloadOrders();
        return;
    }
    // The record stays in the list until the command ends and the list is
    // read again, so the e-mail can still show it.
    cmd.changed();
    offerStatusEmail(host, *order, 0, "Cancel Quote Request", "Cancel Purchase Order");
}

void InstallOrderStatusCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiOrderOnHold"), [&host] { OrderOnHoldClick(host); });
    host.bindCommand(QStringLiteral("tbiRemoveOrderOnHold"), [&host] { RemoveOrderOnHoldClick(host); });
    host.bindCommand(QStringLiteral("tbiCancelOrder"), [&host] { CancelOrderClick(host); });
    host.bindCommand(QStringLiteral("tbiRestoreOrder"), [&host] { RestoreOrderClick(host); });
    host.bindCommand(QStringLiteral("tbiDeleteOrder"), [&host] { DeleteOrderClick(host); });
}
