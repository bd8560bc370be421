#pragma once

#include <QString>

#include <functional>

class QWidget;
class TOrder;

// The supplier e-mail about an order's status (cancelled, restored, deleted):
// the order status e-mail window with the body text from the settings and
// the subject text, for the user to send or to close. Returns -1 when nothing
// was sent. The e-mail windows fill it when they install their commands; an
// empty seam offers no e-mail, as if the user closed it unsent.
using OrderStatusEmailSeam =
    std::function<int(QWidget *owner, TOrder &order, const QString &body, const QString &subject)>;

OrderStatusEmailSeam &OrderStatusEmail();

// Runs the seam when it is filled; -1 otherwise.
int ComposeOrderStatusEmail(QWidget *owner, TOrder &order, const QString &body, const QString &subject);
