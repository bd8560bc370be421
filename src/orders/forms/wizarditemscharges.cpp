/*
 * Shows and edits the order's delivery charge and its two taxes, its carrier and payment method,
 * the advance payment, the discount and a note. The delivery prices, carriers and payment methods
 * are read into deliveryPrices_, carriers_ and paymentMethods_. Each combo entry stores its
 * position in that list under IndexRole, and WizardParts::addListEnd appends the end entries, one
 * of which opens the lookup manager and then refills the list. Choices are passed to step_, which
 * changes the order; the panel then shows step_.order() again and reports through totalsChanged,
 * orderCurrencyChanged and deliveryTaxRateClicked.
 */
#include "orders/forms/wizarditemscharges.h"

#include "core/forms/formparts.h"
#include "core/forms/numberinput.h"
#include "core/messages.h"
#include "orders/forms/wizardparts.h"
#include "orders/ordertotals.h"
#include "reference/forms/referencedialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using FormParts::labelFor;
using FormParts::text;
using WizardParts::label;
using WizardParts::taxName;

namespace {

// The index of a value entry in its list's rows.
constexpr int IndexRole = WizardParts::KindRole + 1;

// Keeps the entry's position in the backing list under IndexRole. The handlers read that rather
// than the combo index to find the chosen element.
void addValue(QComboBox *combo, const QString &caption, int index)
{
    const int i = WizardParts::addChoice(combo, caption, WizardParts::ChoiceValue);
    combo->setItemData(i, index, IndexRole);
}

} // namespace

TItemsChargesPanel::TItemsChargesPanel(TOrderItemsStep &step, OrderItemsReference &data, const TItemsMasks &masks,
                                       QWidget *parent)
    : QGroupBox(text("Delivery, Payment and Discount"), parent)
    , step_(step)
    , data_(data)
    , masks_(masks)
{
    setObjectName(QStringLiteral("grpCharges"));
    comboDelivery = new QComboBox(this);
    comboDelivery->setObjectName(QStringLiteral("comboDelivery"));
    // Empty until ShowDeliveryCharge gives it the order's delivery caption.
    lblDeliveryChargeLabel = labelFor(QString(), comboDelivery, this);
    lblDeliveryChargeLabel->setObjectName(QStringLiteral("lblDeliveryChargeLabel"));
    lblDeliveryChargeLabel->setStyleSheet(QStringLiteral("font-weight: bold"));
    lblDeliveryChargeName = label("lblDeliveryChargeName", this);
    edDeliveryCharge = label("edDeliveryCharge", this);
    chkDeliveryUseTax1 = new QCheckBox(this);
    chkDeliveryUseTax1->setObjectName(QStringLiteral("chkDeliveryUseTax1"));
    chkDeliveryUseTax2 = new QCheckBox(this);
    chkDeliveryUseTax2->setObjectName(QStringLiteral("chkDeliveryUseTax2"));
    // Rate 0 until showDeliveryTaxRate shows the order's rates.
    btnDeliveryTax1 = FormParts::button(RateText(0), "btnDeliveryTax1", this);
    btnDeliveryTax2 = FormParts::button(RateText(0), "btnDeliveryTax2", this);
    lblDeliveryChargeTax1Amount = label("lblDeliveryChargeTax1Amount", this);
    lblDeliveryChargeTax2Amount = label("lblDeliveryChargeTax2Amount", this);
    comboCarrier = new QComboBox(this);
    comboCarrier->setObjectName(QStringLiteral("comboCarrier"));
    lblCarrierChosen = label("lblCarrierChosen", this);
    ComboPaymentMethod = new QComboBox(this);
    ComboPaymentMethod->setObjectName(QStringLiteral("ComboPaymentMethod"));
    lblPaymentMethod = label("lblPaymentMethod", this);
    txtAdvancePayment = WizardParts::lineEdit("txtAdvancePayment", 20, this);
    lblAdvancePayment = labelFor(text("Advance Payment"), txtAdvancePayment, this);
    // The currency beside the amount is not its caption: the field is read
    // as "Advance Payment".
    lblCurrencySymbol2 = label("lblCurrencySymbol2", this);
    txtOrderNoteEntry = WizardParts::lineEdit("txtOrderNoteEntry", 255, this);
    auto *discountBox = new NumberSpinBox(this);
    discountBox->setRangeMessage(TOrderItemsStep::DiscountRangeMessage());
    txtSupplierDiscount = discountBox;
    txtSupplierDiscount->setObjectName(QStringLiteral("txtSupplierDiscount"));
    // Two decimals, from 0 to 100. With keyboard tracking on, the value changes on each keystroke,
    // not only when editing finishes.
    txtSupplierDiscount->setDecimals(2);
    txtSupplierDiscount->setRange(0, 100);
    txtSupplierDiscount->setKeyboardTracking(true);
    lblDiscount = labelFor(text("Discount"), txtSupplierDiscount, this);
    lblPercent = label("lblPercent", this, QStringLiteral("%"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(lblDeliveryChargeLabel, 0, 0);
    grid->addWidget(comboDelivery, 0, 1);
    grid->addWidget(lblDeliveryChargeName, 0, 2);
    grid->addWidget(edDeliveryCharge, 0, 3);
    grid->addWidget(chkDeliveryUseTax1, 1, 0);
    grid->addWidget(btnDeliveryTax1, 1, 1);
    grid->addWidget(lblDeliveryChargeTax1Amount, 1, 2);
    grid->addWidget(chkDeliveryUseTax2, 2, 0);
    grid->addWidget(btnDeliveryTax2, 2, 1);
    grid->addWidget(lblDeliveryChargeTax2Amount, 2, 2);
    grid->addWidget(labelFor(text("Delivery Method"), comboCarrier, this), 0, 4);
    grid->addWidget(comboCarrier, 0, 5);
    grid->addWidget(lblCarrierChosen, 0, 6);
    grid->addWidget(labelFor(text("Payment Method"), ComboPaymentMethod, this), 1, 4);
    grid->addWidget(ComboPaymentMethod, 1, 5);
    grid->addWidget(lblPaymentMethod, 1, 6);
    grid->addWidget(lblAdvancePayment, 2, 4);
    auto *advance = new QHBoxLayout;
    advance->addWidget(lblCurrencySymbol2);
    advance->addWidget(txtAdvancePayment, 1);
    grid->addLayout(advance, 2, 5, 1, 2);
    grid->addWidget(lblDiscount, 3, 4);
    auto *discount = new QHBoxLayout;
    discount->addWidget(txtSupplierDiscount);
    discount->addWidget(lblPercent);
    discount->addStretch();
    grid->addLayout(discount, 3, 5, 1, 2);
    grid->addWidget(labelFor(text("Notes"), txtOrderNoteEntry, this), 3, 0);
    grid->addWidget(txtOrderNoteEntry, 3, 1, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(6, 1);

    // activated comes only from the user, never from setCurrentIndex, so the fills and restores
    // below do not call these handlers again.
    connect(comboDelivery, &QComboBox::activated, this, &TItemsChargesPanel::comboDeliveryChange);
    connect(comboCarrier, &QComboBox::activated, this, &TItemsChargesPanel::comboCarrierChange);
    connect(ComboPaymentMethod, &QComboBox::activated, this, &TItemsChargesPanel::ComboPaymentMethodChange);
    // On the tick itself, however it was set (a click, a key, a screen reader).
    connect(chkDeliveryUseTax1, &QCheckBox::toggled, this, [this](bool on) { deliveryTaxUsedClick(1, on); });
    connect(chkDeliveryUseTax2, &QCheckBox::toggled, this, [this](bool on) { deliveryTaxUsedClick(2, on); });
    // The rate buttons only ask the owner to act; this panel does not change the rate.
    connect(btnDeliveryTax1, &QPushButton::clicked, this, [this] { emit deliveryTaxRateClicked(1); });
    connect(btnDeliveryTax2, &QPushButton::clicked, this, [this] { emit deliveryTaxRateClicked(2); });
}

void TItemsChargesPanel::showOrderCharges()
{
    const TOrder &o = step_.order();
    lblCurrencySymbol2->setText(o.OrderCurrency);
    ShowDeliveryCharge();
    // A PaymentMethodID of -1 means no method is chosen, and the label stays empty.
    lblPaymentMethod->setText(o.PaymentMethodID != -1 ? o.PaymentMethod : QString());
    txtAdvancePayment->setText(masks_.totals(o.AdvancePayment));
    txtOrderNoteEntry->setText(o.OrderNoteEntry);
    // Run after ShowDeliveryCharge, because it works the delivery tax amounts out again from the
    // order.
    ShowDeliveryTaxes();
}

void TItemsChargesPanel::fillLists()
{
    // FillDeliveryMethods and FillPaymentMethods also apply their default choice to the step, not
    // only to the combo.
    FillDeliveryPrices();
    FillDeliveryMethods();
    FillPaymentMethods();
}

void TItemsChargesPanel::hidePrices()
{
    // Hides the amounts, taxes, discount and advance payment. The combos and the chosen names stay
    // visible.
    for (QWidget *w : std::initializer_list<QWidget *>{
             lblDiscount, txtSupplierDiscount, lblPercent, lblAdvancePayment, lblCurrencySymbol2, txtAdvancePayment,
             edDeliveryCharge, chkDeliveryUseTax1, chkDeliveryUseTax2, btnDeliveryTax1, btnDeliveryTax2,
             lblDeliveryChargeTax1Amount, lblDeliveryChargeTax2Amount})
        w->setVisible(false);
}

// -- the delivery charge ------------------------------------------------------------

void TItemsChargesPanel::ShowDeliveryCharge()
{
    const TOrder &o = step_.order();
    // The order's delivery description becomes the caption; when it is empty, "Delivery" is shown.
    lblDeliveryChargeLabel->setText(o.DeliveryPriceDescription.isEmpty()
                                        ? text("Delivery")
                                        : FormParts::typedCaption(o.DeliveryPriceDescription));
    lblDeliveryChargeName->clear();
    edDeliveryCharge->setText(o.OrderCurrency + masks_.totals(o.DeliveryCost));
    {
        // Showing the order's ticks changes nothing.
        const QSignalBlocker quiet1(chkDeliveryUseTax1);
        const QSignalBlocker quiet2(chkDeliveryUseTax2);
        chkDeliveryUseTax1->setChecked(o.DeliveryTax1Used);
        chkDeliveryUseTax2->setChecked(o.DeliveryTax2Used);
    }
    chkDeliveryUseTax1->setText(FormParts::typedCaption(TaxNameOrDefault(1)));
    chkDeliveryUseTax2->setText(FormParts::typedCaption(TaxNameOrDefault(2)));
    showDeliveryTaxRate(1);
    showDeliveryTaxRate(2);
    // Outside quote mode, a tax's tick and amount are shown only when that tax has a name. In
    // quote mode their visibility is left as it was.
    if (!step_.modes().QuoteMode) {
        chkDeliveryUseTax1->setVisible(!taxName(1).isEmpty());
        lblDeliveryChargeTax1Amount->setVisible(!taxName(1).isEmpty());
        chkDeliveryUseTax2->setVisible(!taxName(2).isEmpty());
        lblDeliveryChargeTax2Amount->setVisible(!taxName(2).isEmpty());
    }
    lblCarrierChosen->setText(o.DeliveryCourier);
}

void TItemsChargesPanel::ShowDeliveryTaxes()
{
    TOrder &o = step_.order();
    // CalcDeliveryTotals writes into the order, which is why the order is taken by non-const
    // reference. The amounts shown are the ones it has just worked out.
    CalcDeliveryTotals(o);
    lblDeliveryChargeTax1Amount->setText(o.OrderCurrency + masks_.tax(o.DeliveryTax1Amount));
    lblDeliveryChargeTax2Amount->setText(o.OrderCurrency + masks_.tax(o.DeliveryTax2Amount));
}

void TItemsChargesPanel::showDeliveryTaxRate(int tax)
{
    const TOrder &o = step_.order();
    (tax == 1 ? btnDeliveryTax1 : btnDeliveryTax2)->setText(RateText(tax == 1 ? o.DeliveryTax1 : o.DeliveryTax2));
}

void TItemsChargesPanel::showCurrency()
{
    const TOrder &o = step_.order();
    lblCurrencySymbol2->setText(o.OrderCurrency);
    // Only the texts that carry the currency are refreshed. The tax amounts show the new currency
    // once ShowDeliveryTaxes runs again.
    edDeliveryCharge->setText(o.OrderCurrency + masks_.totals(o.DeliveryCost));
}

void TItemsChargesPanel::deliveryTaxUsedClick(int tax, bool used)
{
    // Called on each toggle that is not blocked. The step records it, the taxes are worked out
    // again, and the owner learns that the totals have changed.
    step_.SetDeliveryTaxUsed(tax, used);
    ShowDeliveryTaxes();
    emit totalsChanged();
}

void TItemsChargesPanel::FillDeliveryPrices()
{
    comboDelivery->clear();
    const bool read = data_.readDeliveryPrices(deliveryPrices_);
    for (int i = 0; i < deliveryPrices_.size(); ++i) {
        const TDeliveryPriceChoice &p = deliveryPrices_[i];
        addValue(comboDelivery,
                 QStringLiteral("[") + p.Currency + masks_.totals(p.Price) + QStringLiteral("] ") + p.Description, i);
    }
    WizardParts::addListEnd(comboDelivery, true);
    // After a refill, no delivery price is shown as chosen, and deliveryIndex_ is reset to match.
    // This holds even when the order already has a delivery charge.
    comboDelivery->setCurrentIndex(-1);
    deliveryIndex_ = -1;
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Delivery Prices."));
}

void TItemsChargesPanel::comboDeliveryChange(int index)
{
    const int kind = WizardParts::kindOf(comboDelivery, index);
    // Managing the list refills it, which also leaves no price chosen.
    if (kind == WizardParts::ChoiceEditList) {
        ReferenceDialogs::manageLookup(window(), LookupTable::DeliveryCharges);
        FillDeliveryPrices();
        return;
    }
    // Any other non-value entry puts back the last price that was taken.
    if (kind != WizardParts::ChoiceValue) {
        comboDelivery->setCurrentIndex(deliveryIndex_);
        return;
    }
    // value() gives a default-constructed price when the stored index is outside the list.
    const TDeliveryPriceChoice price = deliveryPrices_.value(comboDelivery->itemData(index, IndexRole).toInt());
    const QString oldCurrency = step_.order().OrderCurrency;
    const bool taken = step_.ChooseDeliveryPrice(price);
    // Reported even when the price is then refused, because the step may already have changed the
    // order's currency.
    if (step_.order().OrderCurrency != oldCurrency)
        emit orderCurrencyChanged();
    // A price the step refuses leaves the combo on the last price it took, which is -1 when none
    // was taken yet.
    if (!taken) {
        // setCurrentIndex does not emit activated: no second round.
        comboDelivery->setCurrentIndex(deliveryIndex_);
        return;
    }
    deliveryIndex_ = index;
    edDeliveryCharge->setText(price.Currency + masks_.totals(price.Price));
    lblDeliveryChargeName->setText(QStringLiteral(" ") + price.Description);
    ShowDeliveryTaxes();
    emit totalsChanged();
}

// -- the delivery and payment methods -----------------------------------------------

void TItemsChargesPanel::FillDeliveryMethods()
{
    comboCarrier->clear();
    const bool read = data_.readCarriers(carriers_);
    for (int i = 0; i < carriers_.size(); ++i)
        addValue(comboCarrier,
                 QStringLiteral("[") + carriers_[i].CompanyName + QStringLiteral("] ") + carriers_[i].ContactName, i);
    // The step picks the default carrier from the list, or a negative value for none. Values are
    // added before the end entries, so that position is also the combo index.
    const int chosen = step_.DefaultCarrier(carriers_);
    if (chosen >= 0) {
        const TCarrierChoice &c = carriers_[chosen];
        comboCarrier->setCurrentIndex(chosen);
        lblCarrierChosen->setText(c.CompanyName);
        // The carrier's ID is looked up by its company and contact names, and the choice goes into
        // the step straight away.
        step_.ChooseCarrier(c, data_.findCarrierID(c.CompanyName, c.ContactName));
    } else {
        comboCarrier->setCurrentIndex(-1);
    }
    WizardParts::addListEnd(comboCarrier, true);
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Delivery Methods."));
}

void TItemsChargesPanel::comboCarrierChange(int index)
{
    const int kind = WizardParts::kindOf(comboCarrier, index);
    if (kind == WizardParts::ChoiceEditList) {
        ReferenceDialogs::manageLookup(window(), LookupTable::DeliveryMethods);
        FillDeliveryMethods();
        return;
    }
    // Other non-value entries change nothing in the step.
    if (kind != WizardParts::ChoiceValue)
        return;
    const TCarrierChoice c = carriers_.value(comboCarrier->itemData(index, IndexRole).toInt());
    lblCarrierChosen->setText(c.CompanyName);
    step_.ChooseCarrier(c, data_.findCarrierID(c.CompanyName, c.ContactName));
}

void TItemsChargesPanel::FillPaymentMethods()
{
    ComboPaymentMethod->clear();
    const bool read = data_.readPaymentMethods(paymentMethods_);
    for (int i = 0; i < paymentMethods_.size(); ++i)
        addValue(ComboPaymentMethod, paymentMethods_[i].Description, i);
    // The payment method's default is picked by the step in the same way, and applied to the step
    // at once.
    const int chosen = step_.DefaultPaymentMethod(paymentMethods_);
    if (chosen >= 0) {
        const TPaymentMethodChoice &m = paymentMethods_[chosen];
        ComboPaymentMethod->setCurrentIndex(chosen);
        lblPaymentMethod->setText(m.Description);
        step_.ChoosePaymentMethod(m, m.PaymentMethodID);
    } else {
        ComboPaymentMethod->setCurrentIndex(-1);
    }
    WizardParts::addListEnd(ComboPaymentMethod, true);
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Payment Methods."));
}

void TItemsChargesPanel::ComboPaymentMethodChange(int index)
{
    const int kind = WizardParts::kindOf(ComboPaymentMethod, index);
    if (kind == WizardParts::ChoiceEditList) {
        ReferenceDialogs::manageLookup(window(), LookupTable::PaymentMethods);
        FillPaymentMethods();
        return;
    }
    if (kind != WizardParts::ChoiceValue)
        return;
    const TPaymentMethodChoice m = paymentMethods_.value(ComboPaymentMethod->itemData(index, IndexRole).toInt());
    lblPaymentMethod->setText(m.Description);
    // Unlike the carrier's, the payment method's ID comes from the chosen element itself.
    step_.ChoosePaymentMethod(m, m.PaymentMethodID);
}
