#include "orders/forms/ordercommandhost.h"

#include "core/messages.h"
#include "core/translation.h"

TOrder *RequireSelectedOrder(OrderCommandHost &host)
{
    TOrder *order = host.selectedOrder();
    if (!order)
        ShowInfoMessage(TranslateText(QStringLiteral("Please select an Order first.")));
    return order;
}
