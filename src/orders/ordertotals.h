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
// The delivery charge with its own taxes; the order discount does not apply.
void CalcDeliveryTotals(TOrder &order);
// Every line, the delivery charge and the order's totals. The advance
// payment is not part of any total.
void CalcOrderTotals(TOrder &order);
