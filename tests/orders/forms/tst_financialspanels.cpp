// The Financials, Product Quantities and Monthly Spend tabs over a loaded
// order list: what they show, their refusals and the chart's lists.

#include "orders/forms/financialspanels.h"
#include "support/forms/labelledinputs.h"

#include <QCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHeaderView>
#include <QAbstractItemModelTester>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

namespace {

// Exercises TFinancialsPanels over a TOrderList owned by a Fixture: each test adds orders through
// Fixture::add, calls a fill or refresh method on the panels, and reads back the grids, the bar
// series and the combo boxes. The panels see orders added after construction, and they read the
// default currency through a lambda each time, so a test may change either later. A fixed clock
// goes in through setClock so due dates are judged against one known instant. Tests that depend on
// visibility show the window or a tab first, because a hidden tab is filled only once it is shown.
const QDateTime Now(QDate(2026, 6, 15), QTime(12, 0));

// Member order matters: panels is initialised from orders and defaultCurrency, so both must be
// declared before it.
struct Fixture {
    TOrderList orders;
    QString defaultCurrency = QStringLiteral("EUR");
    QWidget window;
    // The lambda reads defaultCurrency on every call rather than copying it, which lets
    // refusalGivesWayWhenACurrencyIsChosen switch the default to USD after construction.
    TFinancialsPanels panels{orders, [this] { return defaultCurrency; }, &window};

    // Pinned so that "in progress" and overdue decisions never depend on the machine's real time.
    Fixture() { panels.setClock([] { return Now; }); }

    // The returned reference points at an object held by std::unique_ptr, so it stays valid when
    // the vector reallocates on later add calls, as long as the order stays in the list.
    TOrder &add(const QString &currency, double net, const QDate &due, const QString &supplier = QStringLiteral("Acme"))
    {
        auto o = std::make_unique<TOrder>();
        o->OrderCurrency = currency;
        o->NetSubtotal = net;
        o->CompanyName = supplier;
        o->OrderDueDate = QDateTime(due, QTime(10, 0));
        // The creation date is set a week before the due date, so every order has a value under
        // either date type the chart offers.
        o->OrderCreationDate = o->OrderDueDate.addDays(-7);
        orders.push_back(std::move(o));
        return *orders.back();
    }

    // Shows a tab the way the user does, so visibility can be read.
    void show(QWidget *tab)
    {
        // Detaching the tab makes it a top-level window, so its isVisible reflects its own show
        // and not the state of a hidden parent.
        tab->setParent(nullptr);
        tab->show();
        QVERIFY(QTest::qWaitForWindowExposed(tab));
    }

    // Returns the values of the monthly series' first bar set, one entry per month on the chart,
    // in month order.
    QList<qreal> bars() const
    {
        QList<qreal> values;
        QBarSet *set = panels.serPOMonthlySummary()->barSets().value(0);
        for (int i = 0; i < set->count(); ++i)
            values << set->at(i);
        return values;
    }
};

} // namespace

class TstFinancialsPanels : public QObject
{
    Q_OBJECT

private slots:
    void financialsOneRowPerCurrency();
    void productGridSortedWithMessageWhenEmpty();
    void productGridOrderOfMixedNames();
    void hiddenTabsFilledWhenShown();
    void chartDrawsTheMonthsOfTheOrders();
    void refusalGivesWayWhenACurrencyIsChosen();
    void listsKeepTheirChoiceAcrossRefreshes();
    void inputsAreLabelled();
};

// An empty list gives one message row; orders are then grouped into one row per currency.
void TstFinancialsPanels::financialsOneRowPerCurrency()
{
    Fixture f;
    f.panels.FillFinancialsSummary(TabAll);
    QCOMPARE(f.panels.sgrdFinancialsSummary->rowCount(), 1);
    QCOMPARE(f.panels.sgrdFinancialsSummary->item(0, 0)->text(), QStringLiteral("Unable to find any Orders or Quotations."));

    f.add(QStringLiteral("EUR"), 10, QDate(2026, 7, 1));
    // The lower-case code is grouped with "EUR", so three orders give two rows, not three.
    f.add(QStringLiteral("eur"), 10, QDate(2026, 7, 1));
    f.add(QStringLiteral("CHF"), 10, QDate(2026, 7, 1));
    f.panels.FillFinancialsSummary(TabAll);
    QCOMPARE(f.panels.sgrdFinancialsSummary->rowCount(), 2);
    QVERIFY(f.panels.sgrdFinancialsSummary->item(0, 0)->text().contains(QStringLiteral("Currency: EUR")));
    // Count 2 and total 20, from the two 10.0 orders merged under EUR.
    QVERIFY(f.panels.sgrdFinancialsSummary->item(0, 0)->text().contains(QStringLiteral("2, EUR20")));
    QVERIFY(f.panels.sgrdFinancialsSummary->item(1, 0)->text().contains(QStringLiteral("Currency: CHF")));
}

void TstFinancialsPanels::productGridSortedWithMessageWhenEmpty()
{
    Fixture f;
    TOrder &o = f.add(QStringLiteral("EUR"), 10, QDate(2026, 7, 1));
    // Two lines share ProductID 1, so they merge into one row: quantities 2.0 + 3.5 = 5.5 under
    // the first description met, "Washers".
    for (auto [id, qty, text] : {std::tuple{1, 2.0, "Washers"}, std::tuple{2, 1.0, "Anchors"}, std::tuple{1, 3.5, "x"}}) {
        TOrderItem &line = o.addItem();
        line.ProductID = id;
        line.Quantity = qty;
        line.Description = QString::fromLatin1(text);
    }
    // The tester is attached before filling, so it checks every model signal that
    // FillProductSummary emits.
    QAbstractItemModelTester tester(f.panels.sgrdOrdersSummary->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    f.panels.FillProductSummary(TabOrders);
    const QAbstractItemModel *grid = f.panels.sgrdOrdersSummary->model();
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(grid->index(0, 0).data().toString(), QStringLiteral("Anchors"));
    QCOMPARE(grid->index(1, 0).data().toString(), QStringLiteral("Washers"));
    // The exact sum is read from Qt::UserRole; the displayed text of column 2 may be formatted.
    QCOMPARE(grid->index(1, 2).data(Qt::UserRole).toDouble(), 5.5);

    // The only order is not a quote, so the quote-request tab finds no items and shows the message
    // row.
    f.panels.FillProductSummary(TabQuoteRequests);
    QCOMPARE(grid->rowCount(), 1);
    QCOMPARE(grid->index(0, 0).data().toString(), QStringLiteral("Unable to find any valid Order Items."));
}

void TstFinancialsPanels::productGridOrderOfMixedNames()
{
    Fixture f;
    TOrder &o = f.add(QStringLiteral("EUR"), 10, QDate(2026, 7, 1));
    const QStringList met = {QStringLiteral("washers"), QStringLiteral("Washers"), QString::fromUtf8("Äpfel"),
                             QStringLiteral("apple"), QStringLiteral("Zebra"), QString::fromUtf8("éclair"),
                             QStringLiteral("Anchor"), QStringLiteral("anchor"), QString::fromUtf8("Ølfilter"),
                             QString::fromUtf8("ß-Stahl"), QStringLiteral("Anchor"), QString()};
    // Each line gets its own ProductID and OrderCode C1 to C12, so nothing merges and the codes
    // show which input each row came from.
    for (int i = 0; i < met.size(); ++i) {
        TOrderItem &line = o.addItem();
        line.ProductID = i + 1;
        // Zebra's quantity sorts first by its text.
        line.Quantity = met.at(i) == QLatin1String("Zebra") ? 0 : 1;
        line.Description = met.at(i);
        line.OrderCode = QStringLiteral("C%1").arg(i + 1);
    }
    f.panels.FillProductSummary(TabOrders);
    QTableView *view = f.panels.sgrdOrdersSummary;
    const QAbstractItemModel *grid = view->model();
    QStringList shown;
    for (int r = 0; r < grid->rowCount(); ++r)
        shown << grid->index(r, 0).data().toString() + '/' + grid->index(r, 1).data().toString();
    // By their characters' codes, capitals first; equal names as met.
    QCOMPARE(shown, (QStringList{QStringLiteral("/C12"), QStringLiteral("Anchor/C7"), QStringLiteral("Anchor/C11"),
                                 QStringLiteral("Washers/C2"), QStringLiteral("Zebra/C5"), QStringLiteral("anchor/C8"),
                                 QStringLiteral("apple/C4"), QStringLiteral("washers/C1"),
                                 QString::fromUtf8("Äpfel/C3"), QString::fromUtf8("Ølfilter/C9"),
                                 QString::fromUtf8("ß-Stahl/C10"), QString::fromUtf8("éclair/C6")}));
    // After filling, the header's sort indicator sits on the name column, ascending.
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    // A click on the quantity's heading sorts by it.
    view->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    QCOMPARE(grid->index(0, 0).data().toString(), QStringLiteral("Zebra"));
}

// Checks that Refresh leaves hidden tabs empty and that each tab fills on its first show, using
// the state taken at refresh time.
void TstFinancialsPanels::hiddenTabsFilledWhenShown()
{
    Fixture f;
    QDateTime now = Now;
    // The clock captures now by reference, so moving now later changes the time the panels see
    // without another setClock.
    f.panels.setClock([&now] { return now; });
    TOrder &quote = f.add(QStringLiteral("EUR"), 10, QDate(2026, 6, 15));
    quote.Quote = true;
    // Due one hour after the pinned clock, so at Refresh the quote request is still open.
    quote.OrderDueDate = Now.addSecs(3600);
    TOrderItem &line = quote.addItem();
    line.ProductID = 1;
    line.Quantity = 2;
    line.Description = QStringLiteral("Washers");
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    const std::vector<QWidget *> tabs{f.panels.tabFinancials, f.panels.tabSummary, f.panels.tabMonthlySummary};
    for (QWidget *tab : tabs)
        tab->hide();

    f.panels.Refresh(TabQuoteRequests);
    // All three tabs are hidden here, so the grids stay empty and no series exists yet.
    QCOMPARE(f.panels.sgrdFinancialsSummary->rowCount(), 0);
    QCOMPARE(f.panels.sgrdOrdersSummary->model()->rowCount(), 0);
    QVERIFY(!f.panels.serPOMonthlySummary());
    // The chart's lists follow at once: they carry the choices along.
    QCOMPARE(f.panels.cboPOMonthlySummaryCurrency->currentText(), QStringLiteral("EUR"));

    // Shown after its due date, the quote request counts as open as it was
    // when the list was filled.
    now = Now.addDays(1);
    f.panels.tabFinancials->show();
    QCOMPARE(f.panels.sgrdFinancialsSummary->rowCount(), 1);
    const QString block = f.panels.sgrdFinancialsSummary->item(0, 0)->text();
    QVERIFY2(block.contains(QStringLiteral("In Progress</font></td><td><font size=\"2\" color=\"#666666\">1, EUR10")),
             qPrintable(block));
    f.panels.tabSummary->show();
    QCOMPARE(f.panels.sgrdOrdersSummary->model()->rowCount(), 1);
    QCOMPARE(f.panels.sgrdOrdersSummary->model()->index(0, 2).data().toString(), QStringLiteral("2"));
    f.panels.tabMonthlySummary->show();
    QVERIFY(f.panels.serPOMonthlySummary());

    // A tab on screen follows at once; one hidden since keeps what it showed
    // until it is shown again.
    f.panels.tabSummary->hide();
    // The summary tab is hidden again before this refresh; the financials tab stays on screen and
    // is refilled at once under the clock now a day on.
    line.Quantity = 5;
    f.panels.Refresh(TabQuoteRequests);
    QVERIFY2(f.panels.sgrdFinancialsSummary->item(0, 0)->text().contains(QStringLiteral(">0, EUR0")),
             qPrintable(f.panels.sgrdFinancialsSummary->item(0, 0)->text()));
    QCOMPARE(f.panels.sgrdOrdersSummary->model()->index(0, 2).data().toString(), QStringLiteral("2"));
    f.panels.tabSummary->show();
    // Showing the tab again brings in the quantity read by the last Refresh.
    QCOMPARE(f.panels.sgrdOrdersSummary->model()->index(0, 2).data().toString(), QStringLiteral("5"));
}

void TstFinancialsPanels::chartDrawsTheMonthsOfTheOrders()
{
    Fixture f;
    // Orders fall in three consecutive months; the CHF order sits in the middle one.
    f.add(QStringLiteral("EUR"), 10, QDate(2025, 3, 5));
    f.add(QStringLiteral("EUR"), 20, QDate(2025, 5, 20));
    f.add(QStringLiteral("CHF"), 99, QDate(2025, 4, 20));
    f.panels.RefreshMonthlySummary();
    QCOMPARE(f.panels.cboPOMonthlySummaryDateType->currentText(), QStringLiteral("Order Due Date"));
    // The months span every loaded order whatever its currency, so EUR shows 10, an empty middle
    // month, then 20.
    QCOMPARE(f.bars(), (QList<qreal>{10, 0, 20}));
    QChart *chart = f.panels.chartMonthlySummary->chart();
    auto *left = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
    QCOMPARE(left->titleText(), QStringLiteral("Monthly PO Total(EUR)"));
    auto *bottom = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    QCOMPARE(bottom->count(), 3);
    // The first label is the first day of the earliest month, in the default locale's "MMM yyyy"
    // form.
    QCOMPARE(bottom->categoriesLabels().first(), QLocale().toString(QDate(2025, 3, 1), QStringLiteral("MMM yyyy")));

    // Another currency redraws at once.
    f.panels.cboPOMonthlySummaryCurrency->setCurrentText(QStringLiteral("CHF"));
    // The same three months stay in place; only the CHF order's 99 shows.
    QCOMPARE(f.bars(), (QList<qreal>{0, 99, 0}));
    // A long range names a few months only, the first one among them.
    f.add(QStringLiteral("EUR"), 5, QDate(2023, 3, 5));
    f.panels.RefreshMonthlySummary();
    // From the new earliest month through the latest is 24 + 2 + 1 = 27 months inclusive, one bar
    // for each.
    QCOMPARE(f.bars().size(), 27);
    // The axis is read again because a refresh may replace it.
    auto *longAxis = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    QVERIFY(longAxis->count() <= 8);
    QCOMPARE(longAxis->categoriesLabels().first(), QLocale().toString(QDate(2023, 3, 1), QStringLiteral("MMM yyyy")));
}

void TstFinancialsPanels::refusalGivesWayWhenACurrencyIsChosen()
{
    Fixture f;
    // The tab is shown on its own so isVisible on its children can be checked.
    f.show(f.panels.tabMonthlySummary);
    f.panels.RefreshMonthlySummary();
    QVERIFY(f.panels.lblPOMonthlySummaryGraphNotFound->isVisible());
    QCOMPARE(f.panels.lblPOMonthlySummaryGraphNotFound->text(), QStringLiteral("Unable to find any Orders or Quotations."));

    // The default currency is not among the orders': nothing is chosen.
    f.defaultCurrency = QStringLiteral("USD");
    f.add(QStringLiteral("EUR"), 10, QDate(2025, 3, 5));
    f.panels.RefreshMonthlySummary();
    QCOMPARE(f.panels.lblPOMonthlySummaryGraphNotFound->text(), QStringLiteral("No Currency selected."));
    QVERIFY(!f.panels.chartMonthlySummary->isVisible());

    // EUR is the only currency loaded, so index 0 chooses it and the chart replaces the refusal.
    f.panels.cboPOMonthlySummaryCurrency->setCurrentIndex(0);
    QVERIFY(f.panels.chartMonthlySummary->isVisible());
    QVERIFY(f.panels.panSelectCurrency->isVisible());
    QVERIFY(!f.panels.lblPOMonthlySummaryGraphNotFound->isVisible());
}

void TstFinancialsPanels::listsKeepTheirChoiceAcrossRefreshes()
{
    Fixture f;
    f.add(QStringLiteral("EUR"), 10, QDate(2025, 3, 5), QStringLiteral("Zeta"));
    f.add(QStringLiteral("CHF"), 10, QDate(2025, 3, 5), QStringLiteral("alpha"));
    f.orders.back()->DepartmentCode = QStringLiteral("Sales");
    f.panels.RefreshMonthlySummary();
    // No choice has been made yet, so the currency list starts on the default currency.
    QCOMPARE(f.panels.cboPOMonthlySummaryCurrency->currentText(), QStringLiteral("EUR")); // the default
    QCOMPARE(f.panels.cboPOMonthlySummarySupplier->itemText(0), QStringLiteral("ALL Suppliers"));
    // The supplier list opens with its "ALL Suppliers" entry; item 1 is "alpha" although the
    // "Zeta" order was added first.
    QCOMPARE(f.panels.cboPOMonthlySummarySupplier->itemText(1), QStringLiteral("alpha"));
    QCOMPARE(f.panels.cboPOMonthlySummaryDepartment->itemText(0), QStringLiteral("ALL Dept/Proj Codes"));

    f.panels.cboPOMonthlySummaryCurrency->setCurrentText(QStringLiteral("CHF"));
    f.panels.cboPOMonthlySummarySupplier->setCurrentText(QStringLiteral("alpha"));
    // Each of the three lists is moved off its starting choice, so the next refresh must carry all
    // three choices across.
    f.panels.cboPOMonthlySummaryDateType->setCurrentIndex(0);
    f.panels.RefreshMonthlySummary();
    QCOMPARE(f.panels.cboPOMonthlySummaryCurrency->currentText(), QStringLiteral("CHF"));
    QCOMPARE(f.panels.cboPOMonthlySummarySupplier->currentText(), QStringLiteral("alpha"));
    QCOMPARE(f.panels.cboPOMonthlySummaryDateType->currentIndex(), 0);

    // A supplier that is no longer loaded falls back to all of them.
    f.orders.pop_back();
    f.panels.RefreshMonthlySummary();
    QCOMPARE(f.panels.cboPOMonthlySummarySupplier->currentIndex(), 0);
    // CHF left with the removed order, so the currency list returns to the default, EUR.
    QCOMPARE(f.panels.cboPOMonthlySummaryCurrency->currentText(), QStringLiteral("EUR"));
}

void TstFinancialsPanels::inputsAreLabelled()
{
    Fixture f;
    // Hands the monthly tab to the shared label check from support/forms.
    TestSupport::verifyLabelled(f.panels.tabMonthlySummary);
}

QTEST_MAIN(TstFinancialsPanels)
#include "tst_financialspanels.moc"
