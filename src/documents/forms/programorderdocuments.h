#pragma once

#include "orders/forms/orderdocuments.h"

class OrderCommandHost;

// The order documents as the program makes them: the document of the layout
// the settings choose as a PDF file and in the print preview, and the status
// e-mail window. The main window owns one and gives it to the order
// commands through OrderCommandHost.
class ProgramOrderDocuments : public OrderDocuments
{
public:
    explicit ProgramOrderDocuments(OrderCommandHost &host)
        : host_(host)
    {
    }

    bool writeOrderPdf(const TOrder &order, const QString &path, QString *error) override;
    bool previewOrder(QWidget *owner, const TOrder &order) override;
    int composeOrderStatusEmail(QWidget *owner, TOrder &order, const QString &body, const QString &subject) override;

private:
    OrderCommandHost &host_;
};
