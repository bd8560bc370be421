#pragma once

#include "orders/forms/orderdocuments.h"
#include "support/fakepdfwriter.h"

#include <QList>

#include <functional>

// The documents above the orders as a test scripts them: the PDF writer of
// FakePdfWriter, the PDF copies and previews recorded (a preview shown when
// preview answers true), and the status e-mail answered by statusEmail (-1,
// not sent, without one).
class FakeOrderDocuments : public FakePdfWriterOf<OrderDocuments>
{
public:
    std::function<bool(QWidget *owner, const TOrder &order)> preview;
    std::function<int(QWidget *owner, TOrder &order, const QString &body, const QString &subject)> statusEmail;
    QList<int> previewed;
    // The orders whose PDF copy was asked for.
    QList<int> saved;

    bool saveOrderPdf(const TOrder &order) override
    {
        saved << order.OrderID;
        return OrderDocuments::saveOrderPdf(order);
    }

    bool previewOrder(QWidget *owner, const TOrder &order) override
    {
        previewed << order.OrderID;
        return preview ? preview(owner, order) : false;
    }
    int composeOrderStatusEmail(QWidget *owner, TOrder &order, const QString &body, const QString &subject) override
    {
        return statusEmail ? statusEmail(owner, order, body, subject) : -1;
    }
};
