/*
 * Works out an order's amounts from its lines and delivery charge, then rounds them for display.
 * CalcOrderTotals drives the rest: it refreshes each line with the order discount through
 * CalcItemTotals, refreshes the delivery taxes, and stores the sums on the order. ShownOrderTotals
 * reads only those stored sums, so it must follow CalcOrderTotals.
 */
#include "ordertotals.h"

#include "orderrecords.h"

#include "core/displayformat.h"

void CalcItemTotals(TOrderItem &line, double d)
{
    // Percentages are applied as value / 100 * rate throughout: a price of 50 with a discount of
    // 10 gives 50 - 0.5 * 10 = 45.
    line.UnitNetPrice = line.Price - (line.Price / 100) * d;
    const double gross = line.GrossAmount();
    line.NetAmount = gross - (gross / 100) * d;
    line.Tax1Amount = line.Tax1Used ? (line.NetAmount / 100) * line.Tax1Rate : 0.0;
    // A compound second tax is charged on the net amount plus the first tax: net 180 with tax 1 at
    // 20% gives 36, and tax 2 at 5% then gives 216 / 100 * 5 = 10.8, or 9 when not compound.
    if (line.Tax2Used)
        line.Tax2Amount = line.ItemCompoundTax ? ((line.NetAmount + line.Tax1Amount) / 100) * line.Tax2Rate
                                               : (line.NetAmount / 100) * line.Tax2Rate;
    else
        line.Tax2Amount = 0.0;
}

void CalcDeliveryTotals(TOrder &order)
{
    order.DeliveryTax1Amount = order.DeliveryTax1Used ? (order.DeliveryCost / 100) * order.DeliveryTax1 : 0.0;
    if (order.DeliveryTax2Used)
        order.DeliveryTax2Amount = order.DeliveryCompoundTax
                                       ? ((order.DeliveryCost + order.DeliveryTax1Amount) / 100) * order.DeliveryTax2
                                       : (order.DeliveryCost / 100) * order.DeliveryTax2;
    else
        order.DeliveryTax2Amount = 0.0;
    order.DeliveryTaxAmount = order.DeliveryTax1Amount + order.DeliveryTax2Amount;
    order.DeliveryTotal = order.DeliveryCost + order.DeliveryTaxAmount;
}

void CalcOrderTotals(TOrder &order)
{
    double gross = 0.0;
    double net = 0.0;
    double tax1 = 0.0;
    double tax2 = 0.0;
    for (const auto &line : order.Items) {
        // Each line is recalculated here, so a changed discount reaches every line before the sums
        // are taken.
        CalcItemTotals(*line, order.OrderDiscount);
        gross += line->GrossAmount();
        net += line->NetAmount;
        tax1 += line->Tax1Amount;
        tax2 += line->Tax2Amount;
    }
    CalcDeliveryTotals(order);
    // Delivery taxes go into the tax totals, while the delivery cost itself joins only at the net
    // total below.
    tax1 += order.DeliveryTax1Amount;
    tax2 += order.DeliveryTax2Amount;

    order.GrossSubtotal = gross;
    order.Tax1Total = tax1;
    order.Tax2Total = tax2;
    order.NetSubtotal = net;
    order.DiscountAmount = order.GrossSubtotal - order.NetSubtotal;
    order.NetTotal = order.NetSubtotal + order.DeliveryCost;
    order.OrderTotal = order.NetTotal + order.Tax1Total + order.Tax2Total;
}

TShownTotals ShownOrderTotals(const TOrder &order, int decimals)
{
    // Sums and differences of rounded figures pick up binary noise: each is
    // brought back to what is shown.
    auto shown = [decimals](double value) { return RoundAsShown(value, decimals); };
    TShownTotals t;
    double lineTotals = 0.0;
    for (const auto &line : order.Items) {
        t.ItemSubtotal += shown(line->GrossAmount());
        lineTotals += shown(line->LineTotal());
    }
    t.ItemSubtotal = shown(t.ItemSubtotal);
    t.Discount = shown(t.ItemSubtotal / 100 * order.OrderDiscount);
    t.NetSubtotal = shown(order.NetSubtotal);
    // This row absorbs the gap between rounded figures. With two decimals, two lines of gross
    // 1.004 and no discount show 1.00 each, for an item subtotal of 2.00. The net subtotal 2.008
    // shows as 2.01, so Rounding is 0.01.
    t.Rounding = shown(t.NetSubtotal - (t.ItemSubtotal - t.Discount));
    t.Delivery = shown(order.DeliveryCost);
    t.NetTotal = shown(order.NetTotal);
    t.NetTotalRounding = shown(t.NetTotal - (t.NetSubtotal + t.Delivery));
    t.Tax1 = shown(order.Tax1Total);
    t.Tax2 = shown(order.Tax2Total);
    t.OrderTotal = shown(order.OrderTotal);
    t.TotalRounding = shown(t.OrderTotal - (t.NetTotal + t.Tax1 + t.Tax2));
    t.SubtotalsRounding = shown(t.OrderTotal - (t.NetSubtotal + t.Delivery + t.Tax1 + t.Tax2));
    t.LineTotalsRounding = shown(t.OrderTotal - (lineTotals + shown(order.DeliveryTotal)));
    return t;
}
