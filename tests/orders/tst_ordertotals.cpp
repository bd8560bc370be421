// Order records and the order arithmetic.

#include "core/displayformat.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"

#include <QTest>

// Lines as quantity and price.
using QuantitiesAndPrices = QList<QPair<double, double>>;

namespace {

// The lines added to the order, without taxes.
void addLines(TOrder &order, const QuantitiesAndPrices &lines)
{
    // Each line is created through addItem so it belongs to the order. Only quantity and price are
    // set, and taxes stay untouched.
    for (const auto &[quantity, price] : lines) {
        TOrderItem &line = order.addItem();
        line.Quantity = quantity;
        line.Price = price;
    }
}

// An amount in cents, as it is shown.
qint64 cents(double value)
{
    // Shown amounts are compared as whole cents, so a double like 2.8200000001 equals 282 while a
    // real cent of difference still fails.
    return qRound64(value * 100);
}

} // namespace

class TstOrderTotals : public QObject
{
    Q_OBJECT

private slots:
    void newRecords();
    void lineReceivedFollowsQuantities_data();
    void lineReceivedFollowsQuantities();

    void itemTotals_data();
    void itemTotals();
    void deliveryTotals_data();
    void deliveryTotals();
    void orderTotals_data();
    void orderTotals();
    void orderTotalsAddLinesInListOrder();
    void advancePaymentChangesNoTotal();
    void shownTotalsAddUp_data();
    void shownTotalsAddUp();
    void oneShownTotalWithRoundingRows_data();
    void oneShownTotalWithRoundingRows();
};

void TstOrderTotals::newRecords()
{
    TOrder order;
    // A new order starts with -1 as its id and as its carrier and payment-method ids, with no
    // lines, no chart loaded and no overdue alert shown.
    QCOMPARE(order.OrderID, -1);
    QVERIFY(order.Items.empty());
    // The order's progress chart points back to the order, is an order chart and has no entries. A
    // line's chart, checked below, points to both its order and its line.
    QCOMPARE(order.ProgressChart().OwnerOrder, &order);
    QCOMPARE(order.ProgressChart().ChartKind, int(TGraphicalStateChart::OrderChart));
    QCOMPARE(order.ProgressChart().count(), 0);
    QVERIFY(!order.OverdueAlertShown);
    QVERIFY(!order.ChartLoaded);
    QCOMPARE(order.CarrierID, -1);
    QCOMPARE(order.PaymentMethodID, -1);

    TOrderItem &line = order.addItem();
    QCOMPARE(line.OrderItemsID, -1);
    QCOMPARE(line.order(), &order);
    QCOMPARE(line.chart().OwnerOrder, &order);
    QCOMPARE(line.chart().OwnerItem, &line);
    QCOMPARE(line.chart().ChartKind, int(TGraphicalStateChart::ItemChart));
    QCOMPARE(order.Items.size(), std::size_t(1));

    // A new TAddOrder already holds exactly one order, which is also new.
    TAddOrder add;
    QCOMPARE(add.Orders.size(), std::size_t(1));
    QCOMPARE(add.order().OrderID, -1);
}

void TstOrderTotals::lineReceivedFollowsQuantities_data()
{
    QTest::addColumn<double>("received");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<bool>("fully");
    // A line counts as fully received once the received amount reaches the ordered quantity, even
    // beyond it. Any amount below, including 3.5 of 4, does not.
    QTest::addRow("more than ordered") << 5.0 << 4.0 << true;
    QTest::addRow("exactly ordered") << 4.0 << 4.0 << true;
    QTest::addRow("part") << 3.5 << 4.0 << false;
    QTest::addRow("nothing") << 0.0 << 4.0 << false;
}

void TstOrderTotals::lineReceivedFollowsQuantities()
{
    QFETCH(double, received);
    QFETCH(double, quantity);
    QFETCH(bool, fully);
    QCOMPARE(ItemFullyReceived(received, quantity), fully);
}

void TstOrderTotals::itemTotals_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("qty");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("rate1");
    QTest::addColumn<bool>("used1");
    QTest::addColumn<double>("rate2");
    QTest::addColumn<bool>("used2");
    QTest::addColumn<bool>("compound");
    // Expected: unit net, gross, net, tax 1, tax 2, tax, line total.
    QTest::addColumn<QList<double>>("expected");

    // Unit net 20 less 10 % is 18. Gross is 20 x 3 = 60 and net 18 x 3 = 54. Tax 1 is 17.5 % of 54
    // = 9.45 and tax 2 is 5 % of 54 = 2.7, giving 12.15 of tax and a total of 66.15.
    QTest::addRow("discount and two taxes")
        << 20.0 << 3.0 << 10.0 << 17.5 << true << 5.0 << true << false
        << QList<double>{18, 60, 54, 9.45, 2.7, 12.15, 66.15};
    // Compounded, tax 2 is 5 % of 54 + 9.45 = 63.45, which is 3.1725, and the line total becomes
    // 66.6225.
    QTest::addRow("compound second tax")
        << 20.0 << 3.0 << 10.0 << 17.5 << true << 5.0 << true << true
        << QList<double>{18, 60, 54, 9.45, 3.1725, 12.6225, 66.6225};
    QTest::addRow("unused first tax adds nothing, second is not compounded on it")
        << 20.0 << 3.0 << 10.0 << 17.5 << false << 5.0 << true << true
        << QList<double>{18, 60, 54, 0, 2.7, 2.7, 56.7};
    QTest::addRow("compound flag without the second tax")
        << 20.0 << 3.0 << 10.0 << 17.5 << true << 5.0 << false << true
        << QList<double>{18, 60, 54, 9.45, 0, 9.45, 63.45};
    QTest::addRow("no discount, no taxes")
        << 2.5 << 4.0 << 0.0 << 17.5 << false << 5.0 << false << false
        << QList<double>{2.5, 10, 10, 0, 0, 0, 10};
    // A full discount leaves the gross at 60, but net, both taxes and the total are all 0.
    QTest::addRow("full discount")
        << 20.0 << 3.0 << 100.0 << 17.5 << true << 5.0 << true << true
        << QList<double>{0, 60, 0, 0, 0, 0, 0};
    // 1.2 x 2.5 = 3, and 20 % of 3 is 0.6, so the line total is 3.6.
    QTest::addRow("fractional quantity")
        << 1.2 << 2.5 << 0.0 << 20.0 << true << 0.0 << false << false
        << QList<double>{1.2, 3, 3, 0.6, 0, 0.6, 3.6};
}

void TstOrderTotals::itemTotals()
{
    QFETCH(double, price);
    QFETCH(double, qty);
    QFETCH(double, discount);
    QFETCH(double, rate1);
    QFETCH(bool, used1);
    QFETCH(double, rate2);
    QFETCH(bool, used2);
    QFETCH(bool, compound);
    QFETCH(QList<double>, expected);

    TOrder order;
    TOrderItem &line = order.addItem();
    line.Price = price;
    line.Quantity = qty;
    line.Tax1Rate = rate1;
    line.Tax1Used = used1;
    line.Tax2Rate = rate2;
    line.Tax2Used = used2;
    line.ItemCompoundTax = compound;
    // The discount comes as an argument and is not read from the order.
    // orderTotalsAddLinesInListOrder checks that order totals work each line out with the order's
    // discount.
    CalcItemTotals(line, discount);

    // QCOMPARE compares doubles fuzzily, so 54 x 0.175 need not match 9.45 bit for bit.
    QCOMPARE(line.UnitNetPrice, expected[0]);
    QCOMPARE(line.GrossAmount(), expected[1]);
    QCOMPARE(line.NetAmount, expected[2]);
    QCOMPARE(line.Tax1Amount, expected[3]);
    QCOMPARE(line.Tax2Amount, expected[4]);
    QCOMPARE(line.TaxAmount(), expected[5]);
    QCOMPARE(line.LineTotal(), expected[6]);
}

void TstOrderTotals::deliveryTotals_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<bool>("used1");
    QTest::addColumn<bool>("used2");
    QTest::addColumn<bool>("compound");
    QTest::addColumn<double>("tax1");
    QTest::addColumn<double>("tax2");
    QTest::addColumn<double>("total");
    // Tax 1 is 17.5 % of 12 = 2.1. Compounded, tax 2 is 5 % of 14.1 = 0.705, for a total of
    // 14.805. Not compounded, tax 2 is 5 % of 12 = 0.6.
    QTest::addRow("compounded") << 12.0 << true << true << true << 2.1 << 0.705 << 14.805;
    QTest::addRow("not compounded") << 12.0 << true << true << false << 2.1 << 0.6 << 14.7;
    QTest::addRow("no taxes used") << 12.0 << false << false << true << 0.0 << 0.0 << 12.0;
    // With tax 1 unused, the compound flag adds nothing: tax 2 is 5 % of 12 = 0.6.
    QTest::addRow("second tax alone, compound flag set") << 12.0 << false << true << true << 0.0 << 0.6 << 12.6;
    QTest::addRow("no charge") << 0.0 << true << true << true << 0.0 << 0.0 << 0.0;
}

void TstOrderTotals::deliveryTotals()
{
    QFETCH(double, cost);
    QFETCH(bool, used1);
    QFETCH(bool, used2);
    QFETCH(bool, compound);
    QFETCH(double, tax1);
    QFETCH(double, tax2);
    QFETCH(double, total);

    TOrder order;
    order.DeliveryCost = cost;
    order.DeliveryTax1 = 17.5;
    order.DeliveryTax2 = 5;
    order.DeliveryTax1Used = used1;
    order.DeliveryTax2Used = used2;
    order.DeliveryCompoundTax = compound;
    order.OrderDiscount = 50; // never applies to the delivery charge
    CalcDeliveryTotals(order);

    QCOMPARE(order.DeliveryTax1Amount, tax1);
    QCOMPARE(order.DeliveryTax2Amount, tax2);
    QCOMPARE(order.DeliveryTaxAmount, tax1 + tax2);
    QCOMPARE(order.DeliveryTotal, total);
}

// One order: the 20 x 3 line, optionally, and a delivery of 12 compounded.
void TstOrderTotals::orderTotals_data()
{
    QTest::addColumn<bool>("withLine");
    QTest::addColumn<double>("discount");
    // gross, net, discount amount, tax 1, tax 2, net total, order total
    QTest::addColumn<QList<double>>("expected");
    // Tax 1 is the line's 9.45 plus the delivery's 2.1 = 11.55. Tax 2 is 2.7 (the line is not
    // compounded) plus 0.705 = 3.405. The net total is 54 + 12 = 66, and the order total is 66 +
    // 11.55 + 3.405 = 80.955.
    QTest::addRow("line and delivery") << true << 10.0 << QList<double>{60, 54, 6, 11.55, 3.405, 66, 80.955};
    QTest::addRow("no lines") << false << 10.0 << QList<double>{0, 0, 0, 2.1, 0.705, 12, 14.805};
    // A full discount removes all 60 of the line but keeps the delivery and its taxes, so the
    // totals equal the no-lines row.
    QTest::addRow("full discount keeps the delivery")
        << true << 100.0 << QList<double>{60, 0, 60, 2.1, 0.705, 12, 14.805};
}

void TstOrderTotals::orderTotals()
{
    QFETCH(bool, withLine);
    QFETCH(double, discount);
    QFETCH(QList<double>, expected);

    TOrder order;
    order.OrderDiscount = discount;
    if (withLine) {
        TOrderItem &line = order.addItem();
        line.Price = 20;
        line.Quantity = 3;
        line.Tax1Rate = 17.5;
        line.Tax1Used = true;
        line.Tax2Rate = 5;
        line.Tax2Used = true;
    }
    order.DeliveryCost = 12;
    order.DeliveryTax1 = 17.5;
    order.DeliveryTax2 = 5;
    order.DeliveryTax1Used = true;
    order.DeliveryTax2Used = true;
    order.DeliveryCompoundTax = true;
    CalcOrderTotals(order);

    QCOMPARE(order.GrossSubtotal, expected[0]);
    QCOMPARE(order.NetSubtotal, expected[1]);
    QCOMPARE(order.DiscountAmount, expected[2]);
    QCOMPARE(order.Tax1Total, expected[3]);
    QCOMPARE(order.Tax2Total, expected[4]);
    QCOMPARE(order.NetTotal, expected[5]);
    QCOMPARE(order.OrderTotal, expected[6]);
    // With no lines, the order's net total and total are the delivery's own figures.
    if (!withLine) {
        QCOMPARE(order.NetTotal, order.DeliveryCost);
        QCOMPARE(order.OrderTotal, order.DeliveryTotal);
    }
}

void TstOrderTotals::orderTotalsAddLinesInListOrder()
{
    TOrder order;
    order.OrderDiscount = 10;
    const struct { double price, qty, rate1; bool used1; } lines[] = {{20, 3, 17.5, true}, {4, 2.5, 20, true}, {1, 7, 0, false}};
    for (const auto &l : lines) {
        TOrderItem &line = order.addItem();
        line.Price = l.price;
        line.Quantity = l.qty;
        line.Tax1Rate = l.rate1;
        line.Tax1Used = l.used1;
    }
    CalcOrderTotals(order);

    // Every line was worked out with the order's discount ...
    QCOMPARE(order.Items[1]->NetAmount, 9.0);
    QCOMPARE(order.Items[1]->Tax1Amount, 1.8);
    // ... and the order sums them.
    QCOMPARE(order.GrossSubtotal, 60.0 + 10.0 + 7.0);
    QCOMPARE(order.NetSubtotal, 54.0 + 9.0 + 6.3);
    QCOMPARE(order.Tax1Total, 9.45 + 1.8);
    QCOMPARE(order.Tax2Total, 0.0);
    // The discount amount is gross less net: 77 - 69.3 = 7.7.
    QCOMPARE(order.DiscountAmount, 7.7);
    // No delivery is set, so the total is the net plus tax 1 alone: 80.55.
    QCOMPARE(order.OrderTotal, 69.3 + 11.25);
}

// The figures in cents as a person reads
// them, which add up: item subtotal - discount + rounding = net subtotal.
void TstOrderTotals::shownTotalsAddUp_data()
{
    QTest::addColumn<QuantitiesAndPrices>("lines");
    QTest::addColumn<double>("discount");
    // item subtotal, discount, rounding, net subtotal (cents)
    QTest::addColumn<QList<qint64>>("expected");
    // 12.255 + 54.285 + 5.205 = 71.745, shown line by line as 71.76; 5 % of
    // that is 3.59, and the net 68.15775 is shown as 68.16.
    QTest::addRow("lines rounded up by a cent")
        << QuantitiesAndPrices{{3, 4.085}, {7, 7.755}, {1, 5.205}} << 5.0
        << QList<qint64>{7176, 359, -1, 6816};
    // The lines are 12.24 + 36.40 + 7.75 = 56.39. 5 % is 2.8195, shown as 2.82, and the net
    // 53.5705 is shown as 53.57, so no rounding row is needed.
    QTest::addRow("whole cents")
        << QuantitiesAndPrices{{3, 4.08}, {7, 5.20}, {1, 7.75}} << 5.0
        << QList<qint64>{5639, 282, 0, 5357};
    // Each 0.005 line shows as 0.01, so the item subtotal reads 0.02 while the net 0.01 needs a
    // rounding row of minus one cent.
    QTest::addRow("no discount, lines rounded up")
        << QuantitiesAndPrices{{1, 0.005}, {1, 0.005}} << 0.0 << QList<qint64>{2, 0, -1, 1};
    // 3 x 4.085 = 12.255 shows as 12.26, and all of it is discounted, so nothing is left to round.
    QTest::addRow("full discount") << QuantitiesAndPrices{{3, 4.085}} << 100.0
                                   << QList<qint64>{1226, 1226, 0, 0};
}

void TstOrderTotals::shownTotalsAddUp()
{
    QFETCH(QuantitiesAndPrices, lines);
    QFETCH(double, discount);
    QFETCH(QList<qint64>, expected);
    TOrder order;
    order.OrderDiscount = discount;
    addLines(order, lines);
    CalcOrderTotals(order);
    const TShownTotals shown = ShownOrderTotals(order, 2);
    QCOMPARE((QList<qint64>{cents(shown.ItemSubtotal), cents(shown.Discount), cents(shown.Rounding),
                            cents(shown.NetSubtotal)}),
             expected);
    // The identity that every row of the data must satisfy, whatever the rounding.
    QCOMPARE(cents(shown.ItemSubtotal) - cents(shown.Discount) + cents(shown.Rounding), cents(shown.NetSubtotal));
}

// The total every view shows is the order's total rounded, never the sum of
// rounded rows; where the rows above a total, each rounded, miss it, the cent
// is a rounding row of its own, and the rows then add up to the total.
void TstOrderTotals::oneShownTotalWithRoundingRows_data()
{
    QTest::addColumn<QuantitiesAndPrices>("lines");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("tax1");
    QTest::addColumn<double>("tax2"); // 0: not used
    QTest::addColumn<bool>("compound");
    QTest::addColumn<double>("delivery");
    QTest::addColumn<double>("deliveryTax1"); // 0: not used
    // In cents: net subtotal, delivery, net total, tax 1, tax 2, order total,
    // then the rounding before the net subtotal, before the net total, before
    // the total after the net total and the taxes, before the total after
    // net subtotal, delivery and taxes, and after the lines' totals.
    QTest::addColumn<QList<qint64>>("expected");
    // The two lines are 2.5 x 12.75 = 31.875 and 3 x 1234.50 = 3703.5, which sum to the net of
    // 3735.375.
    const QuantitiesAndPrices french{{2.5, 12.75}, {3, 1234.50}};
    // Net 3735.375 and tax 747.075 each round up: the rows read 4482.46,
    // the order's total is 4482.45.
    QTest::addRow("net and tax each end in half a cent")
        << french << 0.0 << 20.0 << 0.0 << false << 0.0 << 0.0
        << QList<qint64>{373538, 0, 373538, 74708, 0, 448245, 0, 0, -1, -1, 0};
    // Tax 2 is 5 % of 3735.375 + 747.075 = 224.1225, shown as 224.12. The total 4706.5725 shows as
    // 4706.57, one cent under the rows' 4706.58.
    QTest::addRow("compound second tax") << french << 0.0 << 20.0 << 5.0 << true << 0.0 << 0.0
                                         << QList<qint64>{373538, 0, 373538, 74708, 22412, 470657, 0, 0, -1, -1, 0};
    // Tax 2 is 5 % of the net alone, 186.76875, shown as 186.77. The total 4669.21875 shows as
    // 4669.22, while the rows give 4669.23.
    QTest::addRow("second tax not compound") << french << 0.0 << 20.0 << 5.0 << false << 0.0 << 0.0
                                             << QList<qint64>{373538, 0, 373538, 74708, 18677, 466922, 0, 0, -1, -1, 0};
    // The delivery of 7.50 adds 1.50 of tax 1, so tax 1 is 748.575 (748.58) and the total is
    // 4491.45, while the rows give 4491.46.
    QTest::addRow("taxed delivery charge") << french << 0.0 << 20.0 << 0.0 << false << 7.5 << 20.0
                                           << QList<qint64>{373538, 750, 374288, 74858, 0, 449145, 0, 0, -1, -1, 0};
    // The discount's own cent down, the total's up, and the lines' totals
    // up: each is its own row.
    QTest::addRow("discount") << french << 3.0 << 20.0 << 0.0 << false << 0.0 << 0.0
                              << QList<qint64>{362331, 0, 362331, 72466, 0, 434798, -1, 0, 1, 1, 1};
    QTest::addRow("delivery charge below the cent") << french << 0.0 << 20.0 << 0.0 << false << 7.505 << 0.0
                                                    << QList<qint64>{373538, 751, 374288, 74708, 0, 448996, 0, -1, 0, -1, 0};
    // P-Sample01: the subtotals add up, its lines' totals do not.
    QTest::addRow("lines' totals each rounded up")
        << QuantitiesAndPrices{{5, 4.08}, {1, 5.20}, {1, 7.75}} << 0.0 << 17.5 << 0.0 << false << 5.0 << 17.5
        << QList<qint64>{3335, 500, 3835, 671, 0, 4506, 0, 0, 0, 0, -1};
    QTest::addRow("nothing rounds") << QuantitiesAndPrices{{3, 20}, {2.5, 4}} << 0.0 << 20.0 << 0.0 << false << 12.0
                                    << 20.0 << QList<qint64>{7000, 1200, 8200, 1640, 0, 9840, 0, 0, 0, 0, 0};
}

void TstOrderTotals::oneShownTotalWithRoundingRows()
{
    QFETCH(QuantitiesAndPrices, lines);
    QFETCH(double, discount);
    QFETCH(double, tax1);
    QFETCH(double, tax2);
    QFETCH(bool, compound);
    QFETCH(double, delivery);
    QFETCH(double, deliveryTax1);
    QFETCH(QList<qint64>, expected);
    TOrder order;
    order.OrderDiscount = discount;
    addLines(order, lines);
    // Every line gets the same taxes. Tax 2 counts as used only when its rate is non-zero,
    // matching the data's "0: not used".
    for (const auto &line : order.Items) {
        line->Tax1Rate = tax1;
        line->Tax1Used = true;
        line->Tax2Rate = tax2;
        line->Tax2Used = tax2 != 0;
        line->ItemCompoundTax = compound;
    }
    order.DeliveryCost = delivery;
    order.DeliveryTax1 = deliveryTax1;
    order.DeliveryTax1Used = deliveryTax1 != 0;
    CalcOrderTotals(order);
    const TShownTotals t = ShownOrderTotals(order, 2);
    QCOMPARE((QList<qint64>{cents(t.NetSubtotal), cents(t.Delivery), cents(t.NetTotal), cents(t.Tax1), cents(t.Tax2),
                            cents(t.OrderTotal), cents(t.Rounding), cents(t.NetTotalRounding),
                            cents(t.TotalRounding), cents(t.SubtotalsRounding), cents(t.LineTotalsRounding)}),
             expected);
    // The one total is the order's own, rounded.
    QCOMPARE(cents(t.OrderTotal), qRound64(order.OrderTotal * 100));
    // Each list of rows adds up to its total.
    QCOMPARE(cents(t.ItemSubtotal) - cents(t.Discount) + cents(t.Rounding), cents(t.NetSubtotal));
    QCOMPARE(cents(t.NetSubtotal) + cents(t.Delivery) + cents(t.NetTotalRounding), cents(t.NetTotal));
    QCOMPARE(cents(t.NetTotal) + cents(t.Tax1) + cents(t.Tax2) + cents(t.TotalRounding), cents(t.OrderTotal));
    QCOMPARE(cents(t.NetSubtotal) + cents(t.Delivery) + cents(t.Tax1) + cents(t.Tax2) + cents(t.SubtotalsRounding),
             cents(t.OrderTotal));
    // The rows of a per-line view are each line's rounded total plus the rounded delivery total,
    // and the rounding row closes the gap to the one order total.
    qint64 lineTotals = cents(RoundAsShown(order.DeliveryTotal, 2)) + cents(t.LineTotalsRounding);
    for (const auto &line : order.Items)
        lineTotals += cents(RoundAsShown(line->LineTotal(), 2));
    QCOMPARE(lineTotals, cents(t.OrderTotal));
}

void TstOrderTotals::advancePaymentChangesNoTotal()
{
    // Both orders are built identically except for the advance payment, so any difference in
    // totals would come from it.
    auto build = [](TOrder &order, double advance) {
        order.OrderDiscount = 10;
        order.AdvancePayment = advance;
        TOrderItem &line = order.addItem();
        line.Price = 20;
        line.Quantity = 3;
        line.Tax1Rate = 17.5;
        line.Tax1Used = true;
        order.DeliveryCost = 12;
        CalcOrderTotals(order);
    };
    TOrder without, with;
    build(without, 0);
    build(with, 50);
    // The advance is left out of every total. In the summary it only reduces the outstanding
    // amount.
    QCOMPARE(with.OrderTotal, without.OrderTotal);
    QCOMPARE(with.NetTotal, without.NetTotal);
    QCOMPARE(with.DiscountAmount, without.DiscountAmount);
    QCOMPARE(with.Tax1Total, without.Tax1Total);
}

QTEST_GUILESS_MAIN(TstOrderTotals)
#include "tst_ordertotals.moc"
