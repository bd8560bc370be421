// The summaries and overdue alerts in the real main window: the Financials,
// Product Quantities and Monthly Spend tabs follow every fill of the order
// tree (a hidden one when it is shown), and an overdue order's alert selects
// it.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/financials.h"
#include "orders/forms/financialspanels.h"
#include "orders/forms/overduealerts.h"
#include "orders/forms/ordertreecontroller.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowpanels.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QBarSeries>
#include <QBarSet>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace {

using DbRows::execOk;

// Finds the window's tab pager by object name on every call; findChild returns null when no child
// has that name, so every caller here counts on the window having built it.
QTabWidget *pager(TfrmMainKavelundPurvexa &w)
{
    return w.findChild<QTabWidget *>("pgcInfo");
}

// Shows the window with every order listed, the tab of that name in front.
void listEveryOrder(TfrmMainKavelundPurvexa &w, const char *tabName)
{
    // Completed orders are listed and the sort order reset before the window shows, so every
    // window filled through here starts from the same settings, whatever an earlier window left in
    // them.
    TSettings &s = App().Settings;
    s.ShowCompletedOrders = true;
    s.SortOrder = 0;
    TestSupport::showMainWindow(w);
    pager(w)->setCurrentWidget(w.findChild<QWidget *>(tabName));
    // The reload comes after the tab change, so the fill runs while that tab is in front. When the
    // summary tab must stay behind during the fill, shownAfter passes tabCustomerList instead.
    w.reloadOrders();
}

using TestSupport::gridRows;
using TestSupport::showMainWindow;
using TestSupport::summaryTabShown;

} // namespace

// The database is built once for the whole case and shared. init gives each test a fresh window
// and message recorder, while shownAfter and monthlyChartShowsItsChoicesAfterAFill build windows
// of their own. Tests that add rows delete them again, so the seed data of initTestCase holds for
// the next test.
class TstMainWindowFinancials : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void tabsFollowTheLoadedOrders();
    void productQuantitiesPerProduct();
    void overdueAlertSelectsItsOrder();
    void hiddenTabShowsWhatItWouldHaveFollowed_data();
    void hiddenTabShowsWhatItWouldHaveFollowed();
    void monthlyChartShowsItsChoicesAfterAFill_data();
    void monthlyChartShowsItsChoicesAfterAFill();

private:
    void addSecondSupplier();
    void removeSecondSupplier();
    QStringList shownAfter(const QStringList &commands, const char *tabName, bool hiddenMeanwhile);

    // Lives from initTestCase to cleanupTestCase; the other two are made in init and dropped in
    // cleanup.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

void TstMainWindowFinancials::initTestCase()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    // The fixed date decides the overdue case. PO-1 was due on 2 February and is past. PO-3 was
    // due on 20 January but is on hold. The quote request is due on 1 March.
    Clock::setNow(QDateTime(QDate(2026, 2, 10), QTime(12, 0)));
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName) values (1, 'Alder Components')"));
    QVERIFY(execOk("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('EUR', 1)"));
    QVERIFY(execOk("insert into Products (ProductID, SupplierID, OrderCode, Description) values"
                 " (1, 1, 'A-100', 'Hex bolts'), (2, 1, 'A-300', 'Steel cable')"));
    // Order 3 stores its currency and department as 'eur' and 'works', while order 1 has 'EUR' and
    // 'Works'. tabsFollowTheLoadedOrders expects one EUR block holding both, so the grouping there
    // ignores case.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
                 " OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCompleted, OrderOnHold,"
                 " OrderCurrency, DepartmentCode, MasterStatesID) values"
                 " (1, 1, 'PO-1', '', 'Bolts', 0, '2026-01-05 09:00:00', null, '2026-02-02 00:00:00', 0, 0, 0,"
                 "  'EUR', 'Works', 0),"
                 " (2, 1, '', 'QR-1', 'Cable quote', 1, '2026-01-06 09:00:00', '2026-01-06 09:00:00',"
                 "  '2026-03-01 00:00:00', 0, 0, 0, 'EUR', '', 0),"
                 " (3, 1, 'PO-3', '', 'Drills', 0, '2025-12-07 09:00:00', null, '2026-01-20 00:00:00', 0, 0, 1,"
                 "  'eur', 'works', 0)"));
    // These values are worked in the tests: order 1 is 2×10 + 1.5×4 = 26, order 3 is 2×1 = 2, and
    // the quote request's 20 cables cost nothing.
    QVERIFY(execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                 " (1, 1, 2, 10), (1, 2, 1.5, 4), (2, 2, 0, 20), (3, 1, 2, 1)"));
}

void TstMainWindowFinancials::cleanupTestCase()
{
    db_.reset();
    // Clears the fixed clock so nothing after this test case keeps the 10 February date.
    Clock::setNow(QDateTime());
}

void TstMainWindowFinancials::init()
{
    // Each test starts from a modal depth of zero and from these settings; the overdue reminders
    // must be on for overdueAlertSelectsItsOrder to get any alert.
    App().ModalDepth = 0;
    messages_ = std::make_unique<RecordingMessageService>();
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    TSettings &s = App().Settings;
    s.ShowCompletedOrders = true;
    s.ShowCancelledOrders = true;
    s.SampleOrdersCheckbox = false;
    s.DemoEntryAdded = false;
    s.EnableOverdueOrderReminderAlerts = true;
    // The window is sized and filled here, but only the tests that call showMainWindow put it on
    // screen.
    w_->resize(1342, 892);
    w_->reloadOrders();
}

void TstMainWindowFinancials::cleanup()
{
    w_.reset();
    messages_.reset();
}

void TstMainWindowFinancials::tabsFollowTheLoadedOrders()
{
    showMainWindow(*w_);
    auto *tabs = pager(*w_);
    auto *panels = w_->findChild<TFinancialsPanels *>();
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    // Only positions 1 to 3 are checked; the first tab's caption is not part of this test.
    QCOMPARE(captions.mid(1, 3), (QStringList{"Financials", "Product Quantities", "Monthly Spend"}));

    // Both purchase orders count under one EUR block, the quote request
    // (open till March) in its lines.
    auto *financials = w_->findChild<QTableWidget *>("sgrdFinancialsSummary");
    tabs->setCurrentWidget(panels->tabFinancials);
    QCOMPARE(financials->rowCount(), 1);
    const QString block = financials->item(0, 0)->text();
    QVERIFY2(block.contains("Currency: EUR"), qPrintable(block));
    QVERIFY2(block.contains("2, EUR28"), qPrintable(block)); // 26 + 2
    QVERIFY2(block.contains("Department/Project Code: Works"), qPrintable(block));

    auto *products = w_->findChild<QTableView *>("sgrdOrdersSummary");
    tabs->setCurrentWidget(panels->tabSummary);
    // Hex bolts 11 is 10 from order 1 plus 1 from order 3; the quote request's 20 cables stay out
    // while the tree shows its first fill.
    QCOMPARE(gridRows(products), (QStringList{"Hex bolts|A-100|11", "Steel cable|A-300|4"}));

    tabs->setCurrentWidget(panels->tabMonthlySummary);
    // A non-null series means the chart was built during the fill, and EUR, the only currency of
    // the loaded orders, is the one chosen in the currency list.
    QVERIFY(panels->serPOMonthlySummary());
    QCOMPARE(panels->cboPOMonthlySummaryCurrency->currentText(), QStringLiteral("EUR"));

    // The Quote Requests tab of the tree sums the quote request's lines.
    tabs->setCurrentWidget(panels->tabSummary);
    // Switching the tree's tab refills the summary grid from the quote request alone.
    w_->orderTree().showTab(TabQuoteRequests);
    QCOMPARE(gridRows(products), QStringList{"Steel cable|A-300|20"});
}

void TstMainWindowFinancials::productQuantitiesPerProduct()
{
    // A purchase order and a quote request with lines of a product deleted
    // since (its lines keep its number and say that it is missing), and a
    // product met twice in one order.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
                   " OrderCreationDate, QuoteDate, OrderDueDate, OrderCancelled, OrderCompleted, OrderOnHold,"
                   " OrderCurrency, DepartmentCode, MasterStatesID) values"
                   " (5, 1, 'PO-5', '', 'Mixed', 0, '2026-01-08 09:00:00', null, '2026-02-20 00:00:00', 0, 0, 0,"
                   "  'EUR', '', 0),"
                   " (6, 1, '', 'QR-6', 'Mixed quote', 1, '2026-01-09 09:00:00', '2026-01-09 09:00:00',"
                   "  '2026-03-01 00:00:00', 0, 0, 0, 'EUR', '', 0)"));
    // Product 99 is in no row of Products. Order 5 has it twice and half a hex bolt; order 6, a
    // quote request, has it once plus one cable.
    QVERIFY(execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                   " (5, 99, 1, 2), (5, 1, 2, 0.5), (5, 99, 1, 3), (6, 99, 1, 7), (6, 2, 1, 1)"));
    w_->reloadOrders();
    showMainWindow(*w_);
    auto *panels = w_->findChild<TFinancialsPanels *>();
    auto *products = w_->findChild<QTableView *>("sgrdOrdersSummary");
    pager(*w_)->setCurrentWidget(panels->tabSummary);
    // By description; the deleted product's lines summed under its number.
    const QStringList orders{"Hex bolts|A-100|11.5", "Product not found||5", "Steel cable|A-300|4"};
    // 11.5 is 10 + 1 + 0.5 from orders 1, 3 and 5. The missing product's 5 is order 5's 2 + 3, and
    // the quote request's 7 stays out.
    QCOMPARE(gridRows(products), orders);
    // The UserRole value carries the quantity as a number, beside the text the grid shows.
    QCOMPARE(products->model()->index(0, 2).data(Qt::UserRole).toDouble(), 11.5);
    // Screen readers name each row by its description.
    QCOMPARE(products->model()->headerData(2, Qt::Vertical, Qt::AccessibleTextRole).toString(),
             QStringLiteral("Steel cable"));
    // Choosing the Orders tab outright gives the same rows as the first fill.
    w_->orderTree().showTab(TabOrders);
    QCOMPARE(gridRows(products), orders);
    w_->orderTree().showTab(TabQuoteRequests);
    // Quote requests only: 7 of the missing product from order 6, and 20 + 1 = 21 cables from
    // orders 2 and 6.
    QCOMPARE(gridRows(products), (QStringList{"Product not found||7", "Steel cable|A-300|21"}));
    // A click on the quantity's heading sorts by its text, both ways.
    products->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    // As text, '21' sorts before '7' because '2' comes before '7', so ascending puts the cable row
    // first.
    QCOMPARE(gridRows(products), (QStringList{"Steel cable|A-300|21", "Product not found||7"}));
    products->horizontalHeader()->setSortIndicator(2, Qt::DescendingOrder);
    QCOMPARE(gridRows(products), (QStringList{"Product not found||7", "Steel cable|A-300|21"}));

    // The rows are removed by hand because the database outlives this test.
    QVERIFY(execOk("delete from OrderItems where CustomerOrdersID in (5, 6)"));
    QVERIFY(execOk("delete from SupplierOrders where OrderID in (5, 6)"));
}

void TstMainWindowFinancials::overdueAlertSelectsItsOrder()
{
    auto *alerts = w_->findChild<TOverdueAlerts *>();
    QVERIFY(alerts);
    // Order 2 is selected first, so the later check proves the click moved the selection to order
    // 1.
    QVERIFY(w_->orderTree().SelectOrderByID(2));
    w_->showOverdueAlerts();
    // PO-1 is overdue; PO-3 is on hold and the quote request not yet due.
    QCOMPARE(int(alerts->alerts().size()), 1);
    TDesktopAlert *alert = alerts->alerts().front().get();
    QCOMPARE(alert->message(), QStringLiteral("PO-1 - Bolts"));
    QVERIFY(alert->header().startsWith(QStringLiteral("Overdue Order Reminder - ")));
    // A click on the message text selects the order it names and closes the alert.
    QTest::mouseClick(alert->messageLabel(), Qt::LeftButton);
    QVERIFY(w_->orderTree().selectedOrder());
    QCOMPARE(w_->orderTree().selectedOrder()->OrderID, 1);
    QVERIFY(!alert->isVisible());
}

// A window of its own: the order list filled, a supplier chosen on the
// chart, then the commands run with the tab on screen or behind the
// suppliers; what the tab shows in the end.
QStringList TstMainWindowFinancials::shownAfter(const QStringList &commands, const char *tabName, bool hiddenMeanwhile)
{
    // A fresh window per call, so no fill or choice from the previous call carries over.
    TfrmMainKavelundPurvexa w;
    listEveryOrder(w, hiddenMeanwhile ? "tabCustomerList" : tabName);
    auto *panels = w.findChild<TFinancialsPanels *>();
    QWidget *tab = w.findChild<QWidget *>(tabName);
    // Birch Tools is listed only after addSecondSupplier; the commands then refill with a supplier
    // chosen that differs from the one the fill picked.
    panels->cboPOMonthlySummarySupplier->setCurrentText("Birch Tools");
    for (const QString &name : commands)
        w.command(name)->trigger();
    // The tab comes to the front only after the commands, so a tab kept behind through every
    // command must end up showing the same as one watched throughout.
    pager(w)->setCurrentWidget(tab);
    return summaryTabShown(*panels, tab);
}

void TstMainWindowFinancials::hiddenTabShowsWhatItWouldHaveFollowed_data()
{
    QTest::addColumn<QStringList>("commands");
    QTest::addRow("by supplier") << QStringList{"tbiSortSupplier"};
    QTest::addRow("by description, most overdue")
        << QStringList{"tbiSortOrderDescription", "tbiMostOverdueOrderAtTop"};
    // ShowCompletedOrders is already on from listEveryOrder, so one trigger hides completed
    // orders, among them Birch Tools' order 4, and a second trigger shows them again.
    QTest::addRow("hide completed") << QStringList{"tbiShowCompletedOrders"};
    QTest::addRow("hide completed and show again")
        << QStringList{"tbiShowCompletedOrders", "tbiSortSupplier", "tbiShowCompletedOrders"};
}

void TstMainWindowFinancials::hiddenTabShowsWhatItWouldHaveFollowed()
{
    QFETCH(QStringList, commands);
    addSecondSupplier();
    for (const char *tab : {"tabFinancials", "tabSummary", "tabMonthlySummary"}) {
        const QStringList followed = shownAfter(commands, tab, false);
        // A non-empty result keeps the comparison below from passing on two empty lists.
        QVERIFY(!followed.isEmpty());
        QCOMPARE(shownAfter(commands, tab, true), followed);
    }
    removeSecondSupplier();
}

void TstMainWindowFinancials::monthlyChartShowsItsChoicesAfterAFill_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QStringList>("commands");
    QTest::addRow("first fill") << QString() << QString() << QStringList{};
    QTest::addRow("the default choices kept") << QString() << QString() << QStringList{"tbiSortSupplier"};
    QTest::addRow("another currency kept") << "CHF" << QString() << QStringList{"tbiSortSupplier"};
    QTest::addRow("a supplier kept") << QString() << "Alder Components" << QStringList{"tbiSortSupplier"};
    // CHF is the currency of order 4 alone, and that order is completed, so hiding completed
    // orders drops CHF from the list; the same holds for Birch Tools in the next row.
    QTest::addRow("the currency chosen no longer listed") << "CHF" << QString()
                                                          << QStringList{"tbiShowCompletedOrders"};
    QTest::addRow("the supplier chosen no longer listed") << "CHF" << "Birch Tools"
                                                          << QStringList{"tbiShowCompletedOrders"};
}

// The months summed while the list fills serve the chart only for the
// choices it shows after the fill: whatever was chosen before, the bars are
// the spend of the loaded orders for the currency, department, supplier and
// date shown.
void TstMainWindowFinancials::monthlyChartShowsItsChoicesAfterAFill()
{
    QFETCH(QString, currency);
    QFETCH(QString, supplier);
    QFETCH(QStringList, commands);
    addSecondSupplier();
    // The guard runs removeSecondSupplier even when a check returns early, so order 4 never stays
    // behind for the next row.
    const auto tidy = qScopeGuard([this] { removeSecondSupplier(); });
    TfrmMainKavelundPurvexa w;
    listEveryOrder(w, "tabCustomerList");
    auto *panels = w.findChild<TFinancialsPanels *>();
    // An empty column value leaves the list at what the fill chose.
    if (!currency.isEmpty())
        panels->cboPOMonthlySummaryCurrency->setCurrentText(currency);
    if (!supplier.isEmpty())
        panels->cboPOMonthlySummarySupplier->setCurrentText(supplier);
    for (const QString &name : commands)
        w.command(name)->trigger();
    pager(w)->setCurrentWidget(panels->tabMonthlySummary);

    // The expected bars are worked out from the choices on screen after the commands, not from
    // those set before them.
    TMonthlySpendFilter shown;
    shown.Currency = panels->cboPOMonthlySummaryCurrency->currentText();
    // Index 0 counts as no department filter, so Department stays empty then; the supplier list is
    // read the same way.
    if (panels->cboPOMonthlySummaryDepartment->currentIndex() > 0)
        shown.Department = panels->cboPOMonthlySummaryDepartment->currentText();
    if (panels->cboPOMonthlySummarySupplier->currentIndex() > 0)
        shown.Supplier = panels->cboPOMonthlySummarySupplier->currentText();
    // Index 1 of the date type list is taken as grouping by due date; any other index leaves
    // ByDueDate false.
    shown.ByDueDate = panels->cboPOMonthlySummaryDateType->currentIndex() == 1;
    QStringList expected;
    // Today comes from the fixed clock of initTestCase, 10 February 2026.
    for (const TMonthBar &bar : BuildMonthlySpend(w.orderTree().LoadedOrders.list(), shown, Clock::now().date()))
        expected << shown.Currency + ' ' + QString::number(bar.Sum);
    // An empty list would let the comparison pass against an empty chart.
    QVERIFY(!expected.isEmpty());
    QStringList bars = summaryTabShown(*panels, panels->tabMonthlySummary);
    bars.erase(bars.begin(), bars.begin() + 4); // the lists
    QCOMPARE(bars, expected);
}

void TstMainWindowFinancials::addSecondSupplier()
{
    // A completed order of a second supplier in another currency and
    // department, with products whose names differ in case only.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName) values (2, 'Birch Tools')"));
    // fromUtf8 keeps the non-ASCII 'Ätzmittel' intact in the query text.
    QVERIFY(execOk(QString::fromUtf8("insert into Products (ProductID, SupplierID, OrderCode, Description) values"
                                     " (3, 2, 'B-1', 'hex bolts'), (4, 2, 'B-2', 'Zinc plates'),"
                                     " (5, 2, 'B-3', 'Ätzmittel')")));
    // Order 4 is completed, in CHF and under 'Stores', and sets no QuoteDate.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
                   " OrderCreationDate, OrderDueDate, OrderCancelled, OrderCompleted, OrderOnHold, OrderCurrency,"
                   " DepartmentCode, MasterStatesID) values (4, 2, 'PO-4', '', 'Anchors', 0, '2025-10-01 09:00:00',"
                   " '2025-11-10 00:00:00', 0, 1, 0, 'CHF', 'Stores', 0)"));
    // Its value is 2×5 + 1×2 + 3×1 + 2×7 = 29. The last line uses product 1, supplier 1's Hex
    // bolts.
    QVERIFY(execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                   " (4, 3, 2, 5), (4, 4, 1, 2), (4, 5, 3, 1), (4, 1, 2, 7)"));
}

void TstMainWindowFinancials::removeSecondSupplier()
{
    // Rows are deleted in the reverse order of insertion, items before their order and products
    // before their supplier, so no row is left pointing at a removed one.
    QVERIFY(execOk("delete from OrderItems where CustomerOrdersID = 4"));
    QVERIFY(execOk("delete from SupplierOrders where OrderID = 4"));
    QVERIFY(execOk("delete from Products where SupplierID = 2"));
    QVERIFY(execOk("delete from Customers where SupplierID = 2"));
}

QTEST_MAIN(TstMainWindowFinancials)
#include "tst_mainwindowfinancials.moc"
