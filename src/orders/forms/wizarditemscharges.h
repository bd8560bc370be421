#pragma once

#include "orders/orderitemsstep.h"

#include <QGroupBox>
#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The charges of the order wizard's items step ("grpCharges"): the delivery
// price chosen from its list with its two taxes, the delivery and payment
// methods, the discount, the advance payment and the notes. The lists' last
// entry opens the list's window. It takes the choices of its lists to the
// step's rules itself; what they change beyond it is the dialog's to show.
class TItemsChargesPanel : public QGroupBox
{
    Q_OBJECT
public:
    TItemsChargesPanel(TOrderItemsStep &step, OrderItemsReference &data, const TItemsMasks &masks, QWidget *parent);

    QLabel *lblDeliveryChargeLabel;
    QComboBox *comboDelivery;
    QLabel *lblDeliveryChargeName;
    QLabel *edDeliveryCharge;
    QCheckBox *chkDeliveryUseTax1;
    QCheckBox *chkDeliveryUseTax2;
    QPushButton *btnDeliveryTax1;
    QPushButton *btnDeliveryTax2;
    QLabel *lblDeliveryChargeTax1Amount;
    QLabel *lblDeliveryChargeTax2Amount;
    QComboBox *comboCarrier;
    QLabel *lblCarrierChosen;
    QComboBox *ComboPaymentMethod;
    QLabel *lblPaymentMethod;
    QLabel *lblAdvancePayment;
    QLabel *lblCurrencySymbol2;
    QLineEdit *txtAdvancePayment;
    QLineEdit *txtOrderNoteEntry;
    QLabel *lblDiscount;
    QDoubleSpinBox *txtSupplierDiscount;
    QLabel *lblPercent;

    // The first showing: the order's delivery charge, its taxes, payment
    // method, advance payment and notes.
    void showOrderCharges();
    // The lists, each with its default for a new order.
    void fillLists();
    // A quote request has no prices: its delivery amount and taxes, discount
    // and advance payment are hidden.
    void hidePrices();
    void ShowDeliveryTaxes();
    // The delivery tax's rate on its button.
    void showDeliveryTaxRate(int tax);
    // The currency labels and the delivery amount in the order's currency.
    void showCurrency();

    void comboDeliveryChange(int index);
    void comboCarrierChange(int index);
    void ComboPaymentMethodChange(int index);

signals:
    // A delivery price changed the order's currency.
    void orderCurrencyChanged();
    // The delivery charge or its taxes changed.
    void totalsChanged();
    // A delivery tax's rate button pressed.
    void deliveryTaxRateClicked(int tax);

private:
    void ShowDeliveryCharge();
    void FillDeliveryPrices();
    void FillDeliveryMethods();
    void FillPaymentMethods();
    void deliveryTaxUsedClick(int tax, bool used);

    TOrderItemsStep &step_;
    OrderItemsReference &data_;
    const TItemsMasks &masks_;

    // The lists' rows, in entry order.
    QList<TDeliveryPriceChoice> deliveryPrices_;
    // The delivery price entry last taken (-1 none): a refused choice puts
    // the box back on it, so the box shows the charge the totals hold.
    int deliveryIndex_ = -1;
    QList<TCarrierChoice> carriers_;
    QList<TPaymentMethodChoice> paymentMethods_;
};
