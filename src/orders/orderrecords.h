#pragma once

#include "orders/progresschart.h"
#include "orders/recordpool.h"
#include "reference/supplierfields.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class TOrderItem;

// One purchase order or quote request with its supplier's details, as loaded
// from an order row joined with its supplier row; the supplier's texts are
// the inherited TSupplierFields.
//
// An order owns its item lines and its progress chart. The chart and every
// line's chart keep a pointer back to the order, so an order never moves:
// it is neither copied nor moved, and lists hold it through unique_ptr.
class TOrder : public TSupplierFields
{
public:
    TOrder();
    ~TOrder();
    TOrder(const TOrder &) = delete;
    TOrder &operator=(const TOrder &) = delete;
    static void *operator new(std::size_t size) { return RecordPool::allocate(size); }
    static void operator delete(void *p, std::size_t size) noexcept { RecordPool::release(p, size); }

    // Appends a new, empty line bound to this order and returns it.
    TOrderItem &addItem();

    int TreeIndex = 0;
    int OrderID = -1; // -1 until the order is written
    int SupplierID = 0;
    // The supplier's columns besides its texts.
    int Valid = 0;
    QString PurchaseOrderNo;
    QString SupplierOrderNo;

    QDateTime CreationDate;
    QDateTime EditDate;

    QString OrderNoteEntry;
    QString OrderName;
    int OrderAuthorisedBy = 0; // a UserID
    QDateTime OrderAuthorisedDate;
    QDateTime OrderCreationDate;
    QDateTime OrderCompletionDate;
    QDateTime OrderDueDate;
    QDateTime OrderInvoicedDate;
    QDateTime OrderPaidDate;
    QDateTime OrderCancelledDate;
    QDateTime OrderCancelEmailDate;
    QDateTime OrderOnHoldDate;
    QString DeliveryCourier;
    QString TrackingNumber;

    // The order's own chart (order stages); bound to this order. Made when
    // first asked for: a long history's list shows the chart of one order.
    TGraphicalStateChart &ProgressChart();
    const TGraphicalStateChart &ProgressChart() const;
    // The item lines in OrderItemsID order.
    std::vector<std::unique_ptr<TOrderItem>> Items;

    QString OrderCurrency;
    int MasterStatesID = 0;
    int CarrierID = -1;
    int DeliveryLabelID = -1;
    double DeliveryCost = 0.0;
    QString DeliveryPriceDescription;
    double DeliveryTax1 = 0.0; // percent
    double DeliveryTax2 = 0.0; // percent

    // Filled by the order totals; never stored.
    double DeliveryTax1Amount = 0.0;
    double DeliveryTax2Amount = 0.0;
    double DeliveryTaxAmount = 0.0;
    double DeliveryTotal = 0.0;
    double Tax1Total = 0.0;
    double Tax2Total = 0.0;
    double GrossSubtotal = 0.0;
    double DiscountAmount = 0.0;
    double NetSubtotal = 0.0;
    double NetTotal = 0.0;
    double OrderTotal = 0.0;

    int PaymentMethodID = -1;
    QString PaymentMethod;
    double AdvancePayment = 0.0;
    double OrderDiscount = 0.0; // percent
    QString PurchaserName;
    int PurchaserID = -1;
    QString DepartmentCode;
    int ShippingAddressID = -1;
    QString QuoteNumber;
    QDateTime QuoteDate;
    QDateTime PurchaseOrderDate;

    // The flags kept together: a long history holds a hundred thousand
    // orders, and padding after each flag was a twentieth of every one.
    bool OrderAuthorised = false;
    bool OrderCompleted = false;
    bool OrderInvoiced = false;
    bool OrderPaid = false;
    bool OrderCancelled = false;
    bool OrderCancelEmailSent = false;
    bool OrderOnHold = false;
    // The chart's stages have been read from the order's States row; charts
    // are read on first selection, not while loading the list.
    bool ChartLoaded = false;
    bool DeliveryTax1Used = false;
    bool DeliveryTax2Used = false;
    bool DeliveryCompoundTax = false;
    // The overdue alert of this order has been shown in this run.
    bool OverdueAlertShown = false;
    bool Quote = false; // a quote request rather than a purchase order
    // At least one memo of the order is still open.
    bool HasOpenMemos = false;

private:
    mutable std::unique_ptr<TGraphicalStateChart> progressChart_;
};

// The number an order goes by: a quote request's quote number, else the
// purchase order number (a quote request has none).
inline QString OrderDisplayNumber(const TOrder &order)
{
    return order.Quote ? order.QuoteNumber : order.PurchaseOrderNo;
}

// One item line of an order, as loaded from an item row joined with its
// product and unit rows. The line has its own chart, bound to its order.
class TOrderItem
{
public:
    explicit TOrderItem(TOrder &order);
    TOrderItem(const TOrderItem &) = delete;
    TOrderItem &operator=(const TOrderItem &) = delete;
    static void *operator new(std::size_t size) { return RecordPool::allocate(size); }
    static void operator delete(void *p, std::size_t size) noexcept { RecordPool::release(p, size); }

    // (Fields grouped by size: a long history holds hundreds of thousands of
    // lines, and padding between them would be a tenth of each.)
    int OrderItemsID = -1; // -1 until the line is written
    int ProductID = 0;
    int StatesID = 0;
    int SupplierID = 0;
    double Quantity = 0.0;
    double Price = 0.0;

    // Filled by the order totals; never stored.
    double UnitNetPrice = 0.0;
    double NetAmount = 0.0;

    QString OrderCode;
    QString Description;
    QString UserDescription;
    QString OrderUnitsLabel;
    double Tax1Rate = 0.0; // percent
    double Tax2Rate = 0.0; // percent

    // Filled by the order totals; never stored.
    double Tax1Amount = 0.0;
    double Tax2Amount = 0.0;
    // Follow from the line's values and amounts: not held, since a long
    // history holds hundreds of thousands of lines.
    double GrossAmount() const { return Quantity * Price; }
    double TaxAmount() const { return Tax1Amount + Tax2Amount; }
    double LineTotal() const { return NetAmount + TaxAmount(); }

    double ItemQuantityReceived = 0.0;

    // The line's chart (its stages), made when first asked for: a long
    // history holds hundreds of thousands of lines, whose charts are read
    // only when their order is shown.
    TGraphicalStateChart &chart();
    bool hasChart() const { return chart_ != nullptr; }
    // The order the line belongs to (its chart's too).
    TOrder *order() const { return order_; }
    void setOrder(TOrder *order);

private:
    TOrder *order_;
    std::unique_ptr<TGraphicalStateChart> chart_;

public:

    bool Tax1Used = false;
    bool Tax2Used = false;
    bool ItemCompoundTax = false;
    bool ChartLoaded = false;
    // Fully received. Loaders set it from the quantities, not from the stored
    // flag (see ItemFullyReceived).
    bool ItemReceived = false;
    // The price was entered or confirmed in the item step of the wizard.
    bool PriceConfirmed = false;
};

// What a loader sets ItemReceived to: the quantities decide, whatever the
// stored flag says.
inline bool ItemFullyReceived(double quantityReceived, double quantity)
{
    return quantityReceived >= quantity;
}

// How much of an order's lines has arrived, by the rule above: 0 every line
// fully received, 1 some received (fully or in part), 2 nothing or no lines.
class ReceiptTally
{
public:
    void add(double quantityReceived, double quantity)
    {
        ++lines_;
        const bool full = ItemFullyReceived(quantityReceived, quantity);
        if (full)
            ++full_;
        if (full || quantityReceived != 0.0)
            some_ = true;
    }
    int status() const
    {
        if (lines_ > 0 && full_ == lines_)
            return 0;
        return some_ ? 1 : 2;
    }

private:
    int lines_ = 0;
    int full_ = 0;
    bool some_ = false;
};

// The orders of a list, owned by it.
using TOrderList = std::vector<std::unique_ptr<TOrder>>;

// The working object of the order wizards: Orders[0] is the order being built.
class TAddOrder
{
public:
    TAddOrder();
    TAddOrder(const TAddOrder &) = delete;
    TAddOrder &operator=(const TAddOrder &) = delete;

    TOrder &order() { return *Orders.front(); }

    TOrderList Orders;
};

// The summed quantity of one product over the orders shown.
struct TOrderItemSummary {
    int ProductID = 0;
    double Quantity = 0.0;
    // Taken from the first line met.
    QString OrderCode;
    QString Description;
    QString UserDescription;
};
