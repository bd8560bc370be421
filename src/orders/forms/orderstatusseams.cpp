/*
 * Holds one process-wide e-mail callback, created empty on first use; composing while it is unset
 * returns -1.
 */
#include "orders/forms/orderstatusseams.h"

OrderStatusEmailSeam &OrderStatusEmail()
{
    static OrderStatusEmailSeam seam;
    return seam;
}

int ComposeOrderStatusEmail(QWidget *owner, TOrder &order, const QString &body, const QString &subject)
{
    const OrderStatusEmailSeam &seam = OrderStatusEmail();
    return seam ? seam(owner, order, body, subject) : -1;
}
