/*
 * Implements the helpers declared beside OrderCommandHost: a selection check that tells the user
 * when nothing is selected, and two menu paths.
 */
#include "orders/forms/ordercommandhost.h"

#include "core/messages.h"
#include "core/forms/formparts.h"
#include "core/translation.h"

TOrder *RequireSelectedOrder(OrderCommandHost &host)
{
    TOrder *order = host.selectedOrder();
    if (!order)
        ShowInfoMessage(TranslateText(QStringLiteral("Please select an Order first.")));
    return order;
}

QString RestoreOrderMenuPath(const OrderCommandHost &host)
{
    // FormParts::menuPath turns the host's action into the path the menus show; the action name is
    // fixed here.
    return FormParts::menuPath(host.command(QStringLiteral("tbiRestoreOrder2")));
}

QString RemoveOnHoldMenuPath(const OrderCommandHost &host)
{
    return FormParts::menuPath(host.command(QStringLiteral("tbiMenuRemoveOrderOnHold")));
}
