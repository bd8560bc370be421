#pragma once

class TOrder;
class TOrderItem;

// The order arithmetic. Every list, dialog, document and export reads the
// fields these fill instead of working totals out itself. Amounts are doubles
// and are never rounded here: only the display masks limit the decimals.
// Each formula uses the stored result of the one before, in the same order
// every time, so that all readers see identical values.

// One line with the order's discount percentage.
void CalcItemTotals(TOrderItem &line, double discountPercent);
// Whether an order may apply the discount percentage: 0 to 100. Below, each
// line would cost more than its price; above, less than nothing.
inline bool IsApplicableDiscount(double percent)
{
    return percent >= 0 && percent <= 100;
}
// The delivery charge with its own taxes; the order discount does not apply.
void CalcDeliveryTotals(TOrder &order);
// Every line, the delivery charge and the order's totals. The advance
// payment is not part of any total.
void CalcOrderTotals(TOrder &order);

// The order's totals as a person reads them, each rounded to the decimals
// shown, so that the rows add up wherever they appear. Every total is the
// computed one rounded (the net subtotal, the net total, the order total: the
// figures the list, the summary pane and the documents show); the rows above
// a total are each rounded too, and a cent that rounding them leaves between
// them and the total is a row of its own, never hidden in another row. The
// item subtotal is the lines' amounts before discount as each is shown; the
// discount is the order's percentage of that subtotal.
struct TShownTotals {
    double ItemSubtotal = 0.0;  // the lines' gross amounts, each rounded, added up
    double Discount = 0.0;      // OrderDiscount % of ItemSubtotal, rounded
    double Rounding = 0.0;      // NetSubtotal - (ItemSubtotal - Discount)
    double NetSubtotal = 0.0;   // NetSubtotal rounded
    double Delivery = 0.0;      // DeliveryCost rounded
    double NetTotalRounding = 0.0; // NetTotal - (NetSubtotal + Delivery)
    double NetTotal = 0.0;      // NetTotal rounded
    double Tax1 = 0.0;          // Tax1Total rounded
    double Tax2 = 0.0;          // Tax2Total rounded
    double TotalRounding = 0.0; // OrderTotal - (NetTotal + Tax1 + Tax2)
    // The cent between net subtotal, delivery and taxes and the order total,
    // for a list of them without the net total:
    // OrderTotal - (NetSubtotal + Delivery + Tax1 + Tax2).
    double SubtotalsRounding = 0.0;
    // The cent between the lines' totals with their taxes and the delivery's
    // total, each rounded, and the order total (a table of lines that each
    // show their total, and the QuickBooks splits).
    double LineTotalsRounding = 0.0;
    double OrderTotal = 0.0;    // OrderTotal rounded: the one total every view shows
};
// The order's totals must have been worked out.
TShownTotals ShownOrderTotals(const TOrder &order, int decimals);
