#include "ordertotals.h"

#include "orderrecords.h"

#include "core/displayformat.h"

void CalcItemTotals(TOrderItem &line, double d)
{
    line.UnitNetPrice = line.Price - (line.Price / 100) * d;
    const double gross = line.GrossAmount();
    line.NetAmount = gross - (gross / 100) * d;
    line.Tax1Amount = line.Tax1Used ? (line.NetAmount / 100) * line.Tax1Rate : 0.0;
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
        CalcItemTotals(*line, order.OrderDiscount);
        gross += line->GrossAmount();
        net += line->NetAmount;
        tax1 += line->Tax1Amount;
        tax2 += line->Tax2Amount;
    }
    CalcDeliveryTotals(order);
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
    TShownTotals t;
    for (const auto &line : order.Items)
        t.ItemSubtotal += RoundAsShown(line->GrossAmount(), decimals);
    // Summed figures pick up binary noise: bring them back to what is shown.
    t.ItemSubtotal = RoundAsShown(t.ItemSubtotal, decimals);
    t.Discount = RoundAsShown(t.ItemSubtotal / 100 * order.OrderDiscount, decimals);
    t.NetSubtotal = RoundAsShown(order.NetSubtotal, decimals);
    t.Rounding = RoundAsShown(t.NetSubtotal - (t.ItemSubtotal - t.Discount), decimals);
    return t;
}
