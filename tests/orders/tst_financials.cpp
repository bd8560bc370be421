// The Financials totals, the product quantities and the monthly spend bars.

#include "orders/financials.h"

#include <QTest>

namespace {

// A fixed reference time, noon on 15 June 2026, from which every case derives its "three days
// ago", "due in ten", "yesterday" and the current month of the spend chart, so results do not
// depend on the real clock.
const QDateTime Now(QDate(2026, 6, 15), QTime(12, 0));

// An open EUR purchase order of the given net value, of one supplier,
// created three days ago and due in ten; the setters change what a case needs.
struct Order {
    // Appends a new record to the list and keeps a raw pointer to it. The list's unique_ptr owns
    // the record, so the helper can be a temporary such as Order(list).quote() while the record
    // lives on with the list. The quote date is set equal to the creation date.
    explicit Order(TOrderList &list, double net = 100.0)
    {
        auto o = std::make_unique<TOrder>();
        o->OrderCurrency = QStringLiteral("EUR");
        o->NetSubtotal = net;
        o->CompanyName = QStringLiteral("Hexagon Tools");
        o->OrderDueDate = Now.addDays(10);
        o->OrderCreationDate = Now.addDays(-3);
        o->QuoteDate = o->OrderCreationDate;
        list.push_back(std::move(o));
        // back() is the element just pushed, so this points at the new record and not at an
        // earlier one.
        order = list.back().get();
    }
    // Each setter returns the helper itself, so a case can chain several changes on one temporary.
    Order &currency(const QString &c) { order->OrderCurrency = c; return *this; }
    Order &department(const QString &d) { order->DepartmentCode = d; return *this; }
    Order &supplier(const QString &s) { order->CompanyName = s; return *this; }
    Order &due(const QDateTime &d) { order->OrderDueDate = d; return *this; }
    Order &quote(bool on = true) { order->Quote = on; return *this; }
    Order &cancelled(bool on = true) { order->OrderCancelled = on; return *this; }
    Order &completed(bool on = true) { order->OrderCompleted = on; return *this; }
    TOrder *order;
};

// The cases pass empty department and supplier strings where the chart should not be narrowed by
// either. byDueDate picks the date a bar is filed under: the due date when true, the creation date
// when false.
TMonthlySpendFilter filter(const QString &currency, const QString &department = QString(),
                           const QString &supplier = QString(), bool byDueDate = true)
{
    TMonthlySpendFilter f;
    f.Currency = currency;
    f.Department = department;
    f.Supplier = supplier;
    f.ByDueDate = byDueDate;
    return f;
}

const QString Eur = QStringLiteral("EUR");

// The order code is "C" followed by the product number, for example product 7 gives "C7". The
// sorting case uses it to tell which line a summary row came from.
void addLine(TOrder &o, int productID, double quantity, const QString &description)
{
    TOrderItem &line = o.addItem();
    line.ProductID = productID;
    line.Quantity = quantity;
    line.Description = description;
    line.OrderCode = QStringLiteral("C%1").arg(productID);
}

// Adds the bar sums, so a case can compare a chart's whole amount with the counted orders however
// many months the chart spans.
double sumOf(const std::vector<TMonthBar> &bars)
{
    double sum = 0;
    for (const TMonthBar &b : bars)
        sum += b.Sum;
    return sum;
}

} // namespace

class TstFinancials : public QObject
{
    Q_OBJECT

private slots:
    void currenciesGroupWithoutRegardToCase();
    void departmentsSortedWithTheEmptyOneFirst();
    void whichOrdersCountWhere_data();
    void whichOrdersCountWhere();
    void emptyListAndNoCurrency();
    void blockShowsFiguresAndEscapesNames();

    void productQuantitiesFollowTheTab();
    void namesSortedWithoutRegardToCase();

    void monthsBetweenTheOrdersWithGapsAtZero();
    void withoutPurchaseOrdersTheRangeIsLastYearToNow();
    void filtersCompareLikeTheTotals();
    void ordersWithoutTheDateStayOut();
    void rangeIsCapped();
};

// Four orders: 100 and 50 in "EUR", 25 in "eur" and 7 in "CHF". The first three form one block
// with count 3 and amount 175, named with the spelling met first. The block that was met first
// also comes first. The "$" default is unused because every order names a currency.
void TstFinancials::currenciesGroupWithoutRegardToCase()
{
    TOrderList list;
    Order(list, 100);
    Order(list, 50);
    Order(list, 25).currency(QStringLiteral("eur"));
    Order(list, 7).currency(QStringLiteral("CHF"));
    const TFinancialsSummary s = BuildFinancialsSummary(list, QStringLiteral("$"), Now);
    QVERIFY(s.Message.isEmpty());
    QCOMPARE(s.Currencies.size(), std::size_t(2));
    QCOMPARE(s.Currencies[0].Currency, Eur);
    QCOMPARE(s.Currencies[0].All.OrdersTotal.Count, 3);
    QCOMPARE(s.Currencies[0].All.OrdersTotal.Amount, 175.0);
    QCOMPARE(s.Currencies[1].Currency, QStringLiteral("CHF"));
    QCOMPARE(s.Currencies[1].All.OrdersTotal.Count, 1);
}

// "sales" and "SALES" form one heading spelled as first met. Headings sort without regard to case,
// with the empty department first: "", "Admin", "sales". Each currency's department lines follow
// that order, so index 2 holds both sales orders, 100 + 30 = 130.
void TstFinancials::departmentsSortedWithTheEmptyOneFirst()
{
    TOrderList list;
    Order(list).department(QStringLiteral("sales"));
    Order(list).department(QStringLiteral("Admin"));
    Order(list).department(QString());
    Order(list, 30).department(QStringLiteral("SALES"));
    const TFinancialsSummary s = BuildFinancialsSummary(list, QString(), Now);
    QCOMPARE(s.Departments, (QStringList{QString(), QStringLiteral("Admin"), QStringLiteral("sales")}));
    const TCurrencyFinancials &eur = s.Currencies.at(0);
    QCOMPARE(eur.Departments.at(0).OrdersTotal.Count, 1);
    QCOMPARE(eur.Departments.at(1).OrdersTotal.Count, 1);
    QCOMPARE(eur.Departments.at(2).OrdersTotal.Count, 2);
    QCOMPARE(eur.Departments.at(2).OrdersTotal.Amount, 130.0);

    // Orders that all name a department give no empty heading.
    TOrderList named;
    // Only one department, and it is named, so the heading list has just that name.
    Order(named).department(QStringLiteral("Admin"));
    QCOMPARE(BuildFinancialsSummary(named, QString(), Now).Departments, QStringList{QStringLiteral("Admin")});
}

// Each row describes one order of 40 and the counts it should give in the in-progress and total
// lines of its own kind. A cancelled order or quote never counts. A completed one counts in the
// total only. An open purchase order still counts when it is overdue.
void TstFinancials::whichOrdersCountWhere_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<int>("inProgress");
    QTest::addColumn<int>("total");
    const QDateTime yesterday = Now.addDays(-1);
    const QDateTime tomorrow = Now.addDays(1);
    QTest::addRow("open order") << false << false << false << tomorrow << 1 << 1;
    QTest::addRow("overdue order still counts") << false << false << false << yesterday << 1 << 1;
    QTest::addRow("completed order") << false << false << true << tomorrow << 0 << 1;
    QTest::addRow("cancelled order") << false << true << false << tomorrow << 0 << 0;
    QTest::addRow("open quote") << true << false << false << tomorrow << 1 << 1;
    // For a quote, the due date ends it: open and due yesterday, it counts nowhere. Completed, it
    // still counts in the total (next row).
    QTest::addRow("open quote due yesterday") << true << false << false << yesterday << 0 << 0;
    QTest::addRow("completed quote due yesterday") << true << false << true << yesterday << 0 << 1;
    QTest::addRow("cancelled quote") << true << true << false << tomorrow << 0 << 0;
    // An invalid QDateTime stands for a quote with no due date, which is never past due.
    QTest::addRow("quote without due date stays open") << true << false << false << QDateTime() << 1 << 1;
}

void TstFinancials::whichOrdersCountWhere()
{
    QFETCH(bool, quote);
    QFETCH(bool, cancelled);
    QFETCH(bool, completed);
    QFETCH(QDateTime, due);
    QFETCH(int, inProgress);
    QFETCH(int, total);
    TOrderList list;
    Order(list, 40).quote(quote).cancelled(cancelled).completed(completed).due(due);
    const TFinancialsSummary s = BuildFinancialsSummary(list, QString(), Now);
    const TFinancialsGroup &all = s.Currencies.at(0).All;
    // Picks the lines of the kind the single order has, quote or purchase order.
    const TFinancialsLine &p = quote ? all.QuotesInProgress : all.OrdersInProgress;
    const TFinancialsLine &t = quote ? all.QuotesTotal : all.OrdersTotal;
    QCOMPARE(p.Count, inProgress);
    QCOMPARE(t.Count, total);
    // Each counted order adds its 40, so the amount is 0 whenever the expected total is 0.
    QCOMPARE(t.Amount, 40.0 * total);
    // The other kind's lines stay empty, and the department lines match.
    const TFinancialsLine &other = quote ? all.OrdersTotal : all.QuotesTotal;
    QCOMPARE(other.Count, 0);
    // The order has no department, so index 0 is the empty heading. Its lines must agree with the
    // All lines because this one order is all there is.
    QCOMPARE(s.Currencies.at(0).Departments.at(0).OrdersTotal.Count, all.OrdersTotal.Count);
    QCOMPARE(s.Currencies.at(0).Departments.at(0).QuotesTotal.Count, all.QuotesTotal.Count);
}

void TstFinancials::emptyListAndNoCurrency()
{
    // With no orders at all, the message is the short one, even though a default currency is
    // given.
    TOrderList none;
    QCOMPARE(BuildFinancialsSummary(none, QStringLiteral("$"), Now).Message,
             QStringLiteral("Unable to find any Orders or Quotations."));

    TOrderList blank;
    // The only order has an empty currency. With no default currency either, the summary reports
    // that no currency is associated.
    Order(blank).currency(QString());
    QCOMPARE(BuildFinancialsSummary(blank, QString(), Now).Message,
             QStringLiteral("Unable to find any Orders or Quotations and/or any associated Currencies."));
    // With a default currency the block is there, named after it.
    const TFinancialsSummary withDefault = BuildFinancialsSummary(blank, QStringLiteral("$"), Now);
    QVERIFY(withDefault.Message.isEmpty());
    QCOMPARE(withDefault.Currencies.at(0).Currency, QStringLiteral("$"));
}

void TstFinancials::blockShowsFiguresAndEscapesNames()
{
    TOrderList list;
    // Net 1234.6 with a department name that holds markup characters. The second order is a quote
    // of 100, which stays out of the order total checked below.
    Order(list, 1234.6).department(QStringLiteral("<b>R&D</b>"));
    Order(list).quote();
    const TFinancialsSummary s = BuildFinancialsSummary(list, QString(), Now);
    const QString html = FinancialsHtml(s.Currencies.at(0), s.Departments);
    QVERIFY(html.startsWith(QStringLiteral("<html>")));
    QVERIFY(html.contains(QStringLiteral("Currency: EUR")));
    QVERIFY(html.contains(QStringLiteral("Total Orders (All Departments/Project Codes)")));
    // Count 1 followed by the amount in whole units with a thousands separator: 1234.6 is shown as
    // 1,235.
    QVERIFY(html.contains(QStringLiteral("1, EUR1,235")));
    // Each of <, > and & in the name appears escaped, and the raw name appears nowhere (next
    // check).
    QVERIFY(html.contains(QStringLiteral("Department/Project Code: &lt;b&gt;R&amp;D&lt;/b&gt;")));
    QVERIFY(!html.contains(QStringLiteral("<b>R&D")));
}

// The first order has product 7 (2) and product 3 (1). The cancelled second order has product 7
// again (3.5), under another description. The quote has product 9.
void TstFinancials::productQuantitiesFollowTheTab()
{
    TOrderList list;
    TOrder &first = *Order(list).order;
    addLine(first, 7, 2, QStringLiteral("Washers"));
    addLine(first, 3, 1, QStringLiteral("anchors"));
    TOrder &second = *Order(list).cancelled().order;
    addLine(second, 7, 3.5, QStringLiteral("Washers renamed"));
    TOrder &quote = *Order(list).quote().order;
    addLine(quote, 9, 4, QStringLiteral("Bolts"));

    // Under both tabs the quote's product is left out, and the cancelled order's quantity is
    // added: 2 + 3.5 = 5.5. Lowercase "anchors" sorts ahead of "Washers" because case is not
    // regarded.
    for (OrderTreeTab tab : {TabAll, TabOrders}) {
        const auto rows = BuildProductSummary(list, tab);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(rows[0].Description, QStringLiteral("anchors"));
        QCOMPARE(rows[1].Description, QStringLiteral("Washers")); // the first line met names it
        QCOMPARE(rows[1].Quantity, 5.5);
    }
    // The quote-request tab shows only the quote's lines, so only product 9 appears.
    const auto quotes = BuildProductSummary(list, TabQuoteRequests);
    QCOMPARE(quotes.size(), std::size_t(1));
    QCOMPARE(quotes[0].ProductID, 9);
    // With the locale's decimal mark removed, 5.5 reads "55", so it shows one decimal place. A
    // whole 3 shows none.
    QCOMPARE(QuantityText(5.5).remove(QLocale::system().decimalPoint()), QStringLiteral("55"));
    QCOMPARE(QuantityText(3), QStringLiteral("3"));
}

void TstFinancials::namesSortedWithoutRegardToCase()
{
    // Twelve descriptions with case twins, exact duplicates and letters outside ASCII. The
    // expected results below place ß, Ä, é and Ø after Z, in that order.
    const QStringList met = {QStringLiteral("washers"), QStringLiteral("Washers"), QString::fromUtf8("Äpfel"),
                             QStringLiteral("apple"), QStringLiteral("Zebra"), QString::fromUtf8("éclair"),
                             QStringLiteral("Anchor"), QStringLiteral("anchor"), QString::fromUtf8("Ølfilter"),
                             QString::fromUtf8("ß-Stahl"), QStringLiteral("Anchor"), QString::fromUtf8("ÄPFEL")};
    TOrderList list;
    // This order is created before the loop with supplier "washers", so that spelling is the first
    // company name met.
    TOrder &o = *Order(list).supplier(met.at(0)).order;
    // Line i+1 gets description met[i], so its order code ends in i+1. Each name also becomes the
    // supplier of one more order, making 13 orders in all.
    for (int i = 0; i < met.size(); ++i) {
        addLine(o, i + 1, 1, met.at(i));
        Order(list).supplier(met.at(i));
    }
    // Equal but for case: by their spelling, capitals first; equal names as
    // they were met.
    QStringList products;
    // Only o has lines, so these rows are its twelve lines. Each row is joined to its order code
    // so equal names can be told apart.
    for (const TOrderItemSummary &row : BuildProductSummary(list, TabOrders))
        products << row.Description + '/' + row.OrderCode;
    QCOMPARE(products, (QStringList{QStringLiteral("Anchor/C7"), QStringLiteral("Anchor/C11"),
                                    QStringLiteral("anchor/C8"), QStringLiteral("apple/C4"),
                                    QStringLiteral("Washers/C2"), QStringLiteral("washers/C1"),
                                    QStringLiteral("Zebra/C5"), QString::fromUtf8("ß-Stahl/C10"),
                                    QString::fromUtf8("ÄPFEL/C12"), QString::fromUtf8("Äpfel/C3"),
                                    QString::fromUtf8("éclair/C6"), QString::fromUtf8("Ølfilter/C9")}));
    // One name for each, the first spelling met.
    QCOMPARE(DistinctTextsSorted(list, &TOrder::CompanyName),
             (QStringList{QStringLiteral("Anchor"), QStringLiteral("apple"), QStringLiteral("washers"),
                          QStringLiteral("Zebra"), QString::fromUtf8("ß-Stahl"), QString::fromUtf8("Äpfel"),
                          QString::fromUtf8("éclair"), QString::fromUtf8("Ølfilter")}));
}

void TstFinancials::monthsBetweenTheOrdersWithGapsAtZero()
{
    TOrderList list;
    // Three counted purchase orders: 10 on 2 March and 5 at the last minute of 31 March, both in
    // the March bar, then 20 at midnight on 1 May.
    Order(list, 10).due(QDateTime(QDate(2025, 3, 2), QTime(9, 0)));
    Order(list, 5).due(QDateTime(QDate(2025, 3, 31), QTime(23, 59)));
    Order(list, 20).due(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    // The cancelled order and the quote stay out of the sums.
    Order(list, 99).cancelled().due(QDateTime(QDate(2025, 5, 3), QTime()));
    Order(list, 77).quote().due(QDateTime(QDate(2025, 4, 3), QTime()));
    const auto bars = BuildMonthlySpend(list, filter(Eur), Now.date());
    // The bars run from the first to the last month of the counted orders: March to May 2025,
    // three bars. They end there and not at the current month. April has no order and shows 0.
    QCOMPARE(bars.size(), std::size_t(3));
    QCOMPARE(bars[0].Month, QDate(2025, 3, 1));
    QCOMPARE(bars[0].Sum, 15.0);
    QCOMPARE(bars[1].Month, QDate(2025, 4, 1));
    QCOMPARE(bars[1].Sum, 0.0);
    QCOMPARE(bars[2].Sum, 20.0);
}

void TstFinancials::withoutPurchaseOrdersTheRangeIsLastYearToNow()
{
    TOrderList list;
    // A quote is no purchase order, so there is no range. The chart runs from 1 January of the
    // year before today to today's month: 12 + 6 = 18 bars, all at zero.
    Order(list).quote();
    const auto bars = BuildMonthlySpend(list, filter(Eur), Now.date());
    QCOMPARE(bars.front().Month, QDate(2025, 1, 1));
    QCOMPARE(bars.back().Month, QDate(2026, 6, 1));
    QCOMPARE(bars.size(), std::size_t(18));
    QCOMPARE(sumOf(bars), 0.0);
}

void TstFinancials::filtersCompareLikeTheTotals()
{
    TOrderList list;
    // Four orders: 1 ("eur", Sales), 2 (EUR, SALES, ACME), 4 (EUR, Admin, acme) and 8 (CHF). The
    // EUR orders add up to 7.
    Order(list, 1).currency(QStringLiteral("eur")).department(QStringLiteral("Sales"));
    Order(list, 2).department(QStringLiteral("SALES")).supplier(QStringLiteral("ACME"));
    Order(list, 4).department(QStringLiteral("Admin")).supplier(QStringLiteral("acme"));
    Order(list, 8).currency(QStringLiteral("CHF"));
    // Every order the EUR block counts is in the EUR chart.
    QCOMPARE(sumOf(BuildMonthlySpend(list, filter(Eur), Now.date())),
             BuildFinancialsSummary(list, QString(), Now).Currencies.at(0).All.OrdersTotal.Amount);
    // "sales" matches both Sales and SALES: 1 + 2 = 3.
    QCOMPARE(sumOf(BuildMonthlySpend(list, filter(Eur, QStringLiteral("sales")), Now.date())), 3.0);
    // Currency "Eur" and supplier "Acme" match regardless of case: 2 + 4 = 6.
    QCOMPARE(sumOf(BuildMonthlySpend(list, filter(QStringLiteral("Eur"), QString(), QStringLiteral("Acme")),
                                     Now.date())),
             6.0);
    // By creation date the same orders count.
    QCOMPARE(sumOf(BuildMonthlySpend(list, filter(Eur, QString(), QString(), false), Now.date())), 7.0);
}

void TstFinancials::ordersWithoutTheDateStayOut()
{
    TOrderList list;
    // An order without a due date cannot be placed on the chart and is left out of the sum.
    Order(list, 5).due(QDateTime());
    Order(list, 6).due(QDateTime(QDate(2026, 2, 10), QTime()));
    const auto bars = BuildMonthlySpend(list, filter(Eur), Now.date());
    // One dated order alone is no range: last year to now, the order in February.
    QCOMPARE(bars.front().Month, QDate(2025, 1, 1));
    QCOMPARE(sumOf(bars), 6.0);
}

void TstFinancials::rangeIsCapped()
{
    TOrderList list;
    // A due date in 1899 and another in May 2026 would span more than a thousand months. The chart
    // keeps only MaxMonthlySpendMonths of them.
    Order(list, 1).due(QDateTime(QDate(1899, 12, 30), QTime()));
    Order(list, 2).due(QDateTime(QDate(2026, 5, 1), QTime()));
    const auto bars = BuildMonthlySpend(list, filter(Eur), Now.date());
    QCOMPARE(int(bars.size()), MaxMonthlySpendMonths);
    // The cut drops the earliest months: the chart still ends at the later order's month, and the
    // 1899 order's 1 falls outside, leaving a sum of 2.
    QCOMPARE(bars.back().Month, QDate(2026, 5, 1));
    QCOMPARE(sumOf(bars), 2.0);
}

QTEST_GUILESS_MAIN(TstFinancials)
#include "tst_financials.moc"
