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
// shown, so that the rows add up wherever they appear. The item subtotal is
// the lines' amounts before discount as each is shown; the discount is the
// order's percentage of that subtotal; the net subtotal is the computed one
// (the figure the documents print). A cent that rounding the lines leaves
// between them is its own row, never part of the discount.
struct TShownTotals {
    double ItemSubtotal = 0.0;  // the lines' gross amounts, each rounded, added up
    double Discount = 0.0;      // OrderDiscount % of ItemSubtotal, rounded
    double Rounding = 0.0;      // NetSubtotal - (ItemSubtotal - Discount)
    double NetSubtotal = 0.0;   // NetSubtotal rounded
};
// The order's totals must have been worked out.
TShownTotals ShownOrderTotals(const TOrder &order, int decimals);
