#pragma once

#include "orders/orderpdf.h"

#include <QString>

class QWidget;
class TOrder;

// What the order windows ask of the documents and e-mail above them: the
// order's document as a PDF file, its print preview and the supplier's
// status e-mail. The main window hands the documents' implementation to the
// order commands through OrderCommandHost.
class OrderDocuments : public OrderPdfWriter
{
public:
    // Saves the order's next PDF copy (SaveOrderPdf); true also when saving
    // PDFs is switched off. The user was told of a failure.
    virtual bool saveOrderPdf(const TOrder &order) { return SaveOrderPdf(order, *this); }

    // Shows the order's document in the print preview; false when it could
    // not be shown.
    virtual bool previewOrder(QWidget *owner, const TOrder &order) = 0;

    // The supplier e-mail about the order's status (cancelled, restored,
    // deleted): the status e-mail window with the body text from the settings
    // and the subject text, for the user to send or close. 1 when it was
    // sent, -1 when not.
    virtual int composeOrderStatusEmail(QWidget *owner, TOrder &order, const QString &body, const QString &subject) = 0;
};
