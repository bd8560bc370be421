#pragma once

#include "orders/orderitemsstep.h"

#include <QGroupBox>

class QLabel;

// The running totals of the order wizard's items step ("grpOrderTotals"):
// the item subtotal, the discount, the delivery, the two tax subtotals, the
// cent that rounding them leaves (only when it does) and the order total.
class TItemsTotalsPanel : public QGroupBox
{
    Q_OBJECT
public:
    TItemsTotalsPanel(const TItemsMasks &masks, QWidget *parent);

    QLabel *lblItemSubtotal;
    QLabel *lblDiscountAmount;
    QLabel *lblDeliveryAmount;
    QLabel *lblTax1SubtotalCaption;
    QLabel *lblTax1Subtotal;
    QLabel *lblTax2SubtotalCaption;
    QLabel *lblTax2Subtotal;
    QLabel *lblRoundingCaption;
    QLabel *lblRounding;
    QLabel *lblOrderTotal;

    // The tax subtotals named as the settings name the taxes.
    void showTaxCaptions();
    // Works the order's totals out afresh and shows them.
    void ShowOrderTotals(TOrder &order);

private:
    const TItemsMasks &masks_;
};
