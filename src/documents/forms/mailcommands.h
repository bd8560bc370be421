#pragma once

#include <QString>

class OrderCommandHost;
class QWidget;
class TOrder;

// Binds the sent-mail commands and the all-mail grid's click of the main
// window, and lets the account guard open the options.
void InstallMailCommands(OrderCommandHost &host);

// After a mail about an order: the selected order's memos and both sent-mail
// grids of the main window are read again.
void RefreshAfterOrderMail(OrderCommandHost &host);

// A status mail about the order (update request, cancellation,
// reinstatement) in the plain e-mail window over owner, with the body text
// from the settings and the subject words: 1 when it was sent, -1 when not.
int SendOrderStatusEmail(OrderCommandHost &host, QWidget *owner, TOrder &order, const QString &text,
                         const QString &word);
