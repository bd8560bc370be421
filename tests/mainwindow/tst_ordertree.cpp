// The order list in the main window: loading and filling, reselection, tabs,
// sort and hide commands, full search with its messages, FindFast and the
// selection, browsing with the keyboard and the check items as a screen
// reader works them, against a real database file.

#include "core/appglobals.h"
#include "core/database/databasecopy.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/translation.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreemodel.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <stdexcept>

namespace {

using DbRows::execOk;

// OrderIDs of the fixture, created oldest first.
enum { Bolts = 1, Paper, CableQuote, Drills };

} // namespace

// initTestCase builds one database for every slot, while init builds a fresh window each time;
// slots that change rows put them back, so each slot starts from the same four orders.
class TstOrderTree : public QObject
{
    Q_OBJECT

private slots:
    // Runs once: the four orders and their lines below are shared by all slots, and the clock
    // stays fixed for the whole run.
    void initTestCase();
    void init();
    void cleanup();

    void fillSelectsTheRememberedOrder();
    void fillSelectsTheFirstOrderWhenTheRememberedIsGone();
    void emptyListSelectsNothing();
    void selectingALineSelectsItsOrder();
    void tabsReloadOnlyOnChange();
    void sortCommandsTickOneAndStoreTheChoice();
    void hideCommands();
    void sortAndHideShowWhatIsStored();
    void hideRefusedWhileSampleOrdersAreShown();
    void hideAllowedWithoutSampleOrdersShown_data();
    void hideAllowedWithoutSampleOrdersShown();
    void checkItemsActOnAScreenReadersToggle();
    void checkItemsActOncePerChange();
    void windowsOwnTicksRunNothing();
    void arrowKeysBrowseOrdersKeepingTheFocus();
    void searchRefusals_data();
    void searchRefusals();
    void searchFromOrdersTabSwitchesToAll();
    void clearShowsTheListAsAReloadShowsIt_data();
    void clearShowsTheListAsAReloadShowsIt();
    void searchThatFindsNothingIsAborted();
    void newSearchWhileOneIsActiveAsks();
    void findFastHidesRowsAndTheSelection();
    void expandingARowSelectsIt();
    void collapsingAnOrderSelectsItAndKeepsItClosed();
    void refreshCommandReloads();

private:
    QStringList shownNames() const;
    void reload();

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    // The window's parts the order list works with, found by name.
    TOrderTreeView *tree_ = nullptr;
    QTabBar *tabs_ = nullptr;
    QLineEdit *searchTerm_ = nullptr;
};

void TstOrderTree::initTestCase()
{
    // Folders under the home folder, created if missing, so the test profile and the window's
    // files have somewhere to go.
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    Clock::setNow(QDateTime(QDate(2026, 2, 1), QTime(12, 0)));
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, City) values (1, 'Alder Components', 'Leeds'),"
                 " (2, 'Birch Office', 'Ghent')"));
    QVERIFY(execOk("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel) values (1, 'box')"));
    QVERIFY(execOk("insert into Products (ProductID, SupplierID, OrderCode, Description, OrderUnitsID) values"
                 " (1, 1, 'A-100', 'Hex bolts', 1), (2, 2, 'B-10', 'Copier paper', 1), (3, 1, 'A-300', 'Steel cable', 1)"));
    // Creation dates rise with OrderID, so newest first lists Drills, Cable quote, Paper, Bolts.
    // Paper is completed, Cable quote is a quote and Drills is cancelled, so each hide setting and
    // each tab removes a different order.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
                 " OrderCreationDate, OrderCompleted, OrderCancelled, MasterStatesID) values"
                 " (1, 1, 'PO-1', '', 'Bolts', 0, '2026-01-01 09:00:00', 0, 0, 0),"
                 " (2, 2, 'PO-2', '', 'Paper', 0, '2026-01-02 09:00:00', 1, 0, 0),"
                 " (3, 1, '', 'QR-1', 'Cable quote', 1, '2026-01-03 09:00:00', 0, 0, 0),"
                 " (4, 1, 'PO-3', '', 'Drills', 0, '2026-01-04 09:00:00', 0, 1, 0)"));
    // CustomerOrdersID holds the OrderID. Bolts has two lines, A-100 hex bolts and A-300 steel
    // cable, and Drills one line of hex bolts; that is why a search for cable finds Bolts and
    // FindFast for bolt keeps Drills.
    QVERIFY(execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values"
                 " (1, 1, 2, 10), (1, 3, 1, 4), (2, 2, 5, 1), (3, 3, 0, 20), (4, 1, 2, 1)"));
}

void TstOrderTree::init()
{
    // Reset to 0 before each window is built.
    App().ModalDepth = 0;
    messages_ = std::make_unique<RecordingMessageService>();
    // The window reads the settings file: the test profile with the
    // default list choices.
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    // Set after the window is built, over what it read from the profile, so every slot starts
    // newest first, with nothing hidden and no sample orders.
    App().Settings.SortOrder = 0;
    App().Settings.ShowCompletedOrders = true;
    App().Settings.ShowCancelledOrders = true;
    App().Settings.SampleOrdersCheckbox = false;
    App().Settings.DemoEntryAdded = false;
    // Enabled here because a disabled command runs nothing when triggered, as
    // checkItemsActOncePerChange shows.
    w_->EnableCommands(true);
    w_->resize(1200, 800);
    // Found by object name; the QVERIFYs below stop the slot at once if a name no longer matches.
    tree_ = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    tabs_ = w_->findChild<QTabBar *>("OrderTreeTabs");
    searchTerm_ = w_->findChild<QLineEdit *>("txtSearchTerm");
    QVERIFY(tree_);
    QVERIFY(tabs_);
    QVERIFY(searchTerm_);
}

void TstOrderTree::cleanup()
{
    // The pointers are cleared before the window that owns these widgets is destroyed, so none is
    // left pointing at a deleted widget.
    tree_ = nullptr;
    tabs_ = nullptr;
    searchTerm_ = nullptr;
    w_.reset();
    messages_.reset();
}

// Loads the orders, then fills the tree from them, in that order; the fill shows what was loaded.
void TstOrderTree::reload()
{
    w_->LoadOrders();
    w_->FillOrderTree();
}

// Top-level rows only, one per order, in the order the view shows them; lines are left out.
QStringList TstOrderTree::shownNames() const
{
    QStringList out;
    const TOrderTreeModel *m = tree_->orderModel();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->orderAt(m->index(r, 0))->OrderName;
    return out;
}

void TstOrderTree::fillSelectsTheRememberedOrder()
{
    w_->RememberedOrder = Paper;
    reload();
    // Newest first: Paper is the third row, so the remembered order gives row 2 as the current
    // index.
    QCOMPARE(shownNames(), (QStringList{"Drills", "Cable quote", "Paper", "Bolts"}));
    QVERIFY(w_->orderTree().selectedOrder());
    QCOMPARE(w_->orderTree().selectedOrder()->OrderID, int(Paper));
    QVERIFY(w_->orderTree().selectedOrder()->ChartLoaded);
    QCOMPARE(tree_->currentIndex().row(), 2);
    QCOMPARE(w_->RememberedOrder, int(Paper));
    // The refresh time is the fixed clock of initTestCase, so it equals Clock::now() exactly.
    QCOMPARE(w_->LastRefreshTime, Clock::now());
    // The selected order opens to show its lines.
    QVERIFY(tree_->isExpanded(tree_->currentIndex()));
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(searchTerm_->isEnabled());
}

void TstOrderTree::fillSelectsTheFirstOrderWhenTheRememberedIsGone()
{
    // No order has this ID, so the fill falls back to the first row, Drills, and remembers it
    // instead.
    w_->RememberedOrder = 999;
    reload();
    QCOMPARE(w_->orderTree().selectedOrder()->OrderID, int(Drills));
    QCOMPARE(w_->RememberedOrder, int(Drills));
}

void TstOrderTree::emptyListSelectsNothing()
{
    // Every order is cancelled and cancelled orders are hidden, so the list comes out empty.
    QVERIFY(execOk("update SupplierOrders set OrderCancelled = 1"));
    App().Settings.ShowCancelledOrders = false;
    w_->RememberedOrder = Bolts;
    reload();
    // Put back right after the reload: every order is uncancelled except Drills, which is
    // cancelled in the fixture.
    QVERIFY(execOk("update SupplierOrders set OrderCancelled = 0 where OrderID <> 4"));
    QCOMPARE(tree_->orderModel()->rowCount(), 0);
    QVERIFY(!w_->orderTree().selectedOrder());
    // -1 is what RememberedOrder holds when nothing is selected.
    QCOMPARE(w_->RememberedOrder, -1);
}

void TstOrderTree::selectingALineSelectsItsOrder()
{
    reload();
    const QModelIndex bolts = tree_->orderModel()->indexOfOrder(Bolts);
    // Row 1 under Bolts is its second line, not the order row, yet the order it belongs to becomes
    // the selected order.
    tree_->setCurrentIndex(tree_->orderModel()->index(1, 0, bolts));
    QCOMPARE(w_->orderTree().selectedOrder()->OrderID, int(Bolts));
    QCOMPARE(w_->RememberedOrder, int(Bolts));
}

void TstOrderTree::tabsReloadOnlyOnChange()
{
    reload();
    // Tab 2 shows only quotes and tab 1 only orders; tab 0, as the search test shows, lists both.
    tabs_->setCurrentIndex(2);
    QCOMPARE(shownNames(), QStringList{"Cable quote"});
    QCOMPARE(w_->LastTabIndex, 2);
    tabs_->setCurrentIndex(1);
    QCOMPARE(shownNames(), (QStringList{"Drills", "Paper", "Bolts"}));
    // Clicking the active tab reloads nothing: records stay the same.
    TOrder *first = w_->orderTree().LoadedOrders.front().get();
    w_->orderTree().OrderTreeTabsClick();
    QCOMPARE(w_->orderTree().LoadedOrders.front().get(), first);
    QVERIFY(tabs_->isEnabled());
}

void TstOrderTree::sortCommandsTickOneAndStoreTheChoice()
{
    reload();
    w_->command("tbiSortOrderDescription")->trigger();
    // SortOrder 3 is the order-name sort, which lists the names alphabetically.
    QCOMPARE(App().Settings.SortOrder, 3);
    QCOMPARE(shownNames(), (QStringList{"Bolts", "Cable quote", "Drills", "Paper"}));
    // Exactly one sort item is ticked, the one just triggered.
    for (const char *name : ViewMenu::SortItems)
        QCOMPARE(w_->command(name)->isChecked(), QByteArray(name) == "tbiSortOrderDescription");
    w_->command("tbiSortSupplier")->trigger();
    // The supplier sort stores 2; Paper comes last because its supplier, Birch Office, sorts after
    // Alder Components.
    QCOMPARE(App().Settings.SortOrder, 2);
    QVERIFY(!w_->command("tbiSortOrderDescription")->isChecked());
    QCOMPARE(shownNames().last(), QString("Paper"));
}

void TstOrderTree::hideCommands()
{
    reload();
    // The item is ticked while its setting is off: a ticked hide item means those orders are
    // hidden.
    w_->command("tbiShowCompletedOrders")->trigger();
    QVERIFY(!App().Settings.ShowCompletedOrders);
    QVERIFY(w_->command("tbiShowCompletedOrders")->isChecked());
    QCOMPARE(shownNames(), (QStringList{"Drills", "Cable quote", "Bolts"}));
    w_->command("tbiShowCancelledOrders")->trigger();
    QVERIFY(!App().Settings.ShowCancelledOrders);
    QCOMPARE(shownNames(), (QStringList{"Cable quote", "Bolts"}));
    w_->command("tbiShowCompletedOrders")->trigger();
    QVERIFY(App().Settings.ShowCompletedOrders);
    // Completed orders come back while cancelled ones stay hidden, so Paper returns but Drills
    // does not.
    QCOMPARE(shownNames(), (QStringList{"Cable quote", "Paper", "Bolts"}));
    QVERIFY(messages_->messages.isEmpty());
}

// A sort or hide change puts the orders it read in their new order only
// while nothing was written since: what another computer or this one wrote
// meanwhile shows.
void TstOrderTree::sortAndHideShowWhatIsStored()
{
    reload();
    // The guard puts both names back even if a QCOMPARE leaves the slot early, since later slots
    // expect the fixture's names.
    auto restore = qScopeGuard([] {
        execOk("update SupplierOrders set OrderName = 'Bolts' where OrderID = 1");
        execOk("update SupplierOrders set OrderName = 'Drills' where OrderID = 4");
    });
    // The change is written over another connection, so the window can only show it by reading the
    // database again.
    QVERIFY(TestDb::writeFromAnotherConnection(
        db_->path(), QStringLiteral("update SupplierOrders set OrderName = 'Bolts M6' where OrderID = 1")));
    w_->command("tbiSortOrderDescription")->trigger();
    QCOMPARE(shownNames(), (QStringList{"Bolts M6", "Cable quote", "Drills", "Paper"}));
    // Written over the test's own connection this time; the hide command below must show it as
    // well.
    QVERIFY(execOk("update SupplierOrders set OrderName = 'Anchors' where OrderID = 4"));
    w_->command("tbiShowCompletedOrders")->trigger();
    QCOMPARE(shownNames(), (QStringList{"Anchors", "Bolts M6", "Cable quote"}));
    w_->command("tbiShowCompletedOrders")->trigger();
    QCOMPARE(shownNames(), (QStringList{"Anchors", "Bolts M6", "Cable quote", "Paper"}));
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderTree::hideRefusedWhileSampleOrdersAreShown()
{
    // The sample rows are in the database and their button is offered.
    App().Settings.SampleOrdersCheckbox = true;
    // Both sample settings on: the sample rows exist and their button is offered, the one case
    // that refuses hiding.
    App().Settings.DemoEntryAdded = true;
    reload();
    w_->command("tbiShowCancelledOrders")->trigger();
    QCOMPARE(messages_->texts(),
             QStringList{"You cannot hide Cancelled Orders while you are displaying Sample Orders.\n\n"
                         "To remove the Sample Orders, uncheck the \"Sample Orders\" button above the Orders List on the main interface.\n\n"
                         "If that option is not displayed, select the Tools->Options menu option, then uncheck the "
                         "\"Sample Orders\" checkbox in the General tab."});
    // The refusal changes no setting and ticks no item, and all four orders stay shown.
    QVERIFY(App().Settings.ShowCompletedOrders);
    QVERIFY(App().Settings.ShowCancelledOrders);
    QVERIFY(!w_->command("tbiShowCompletedOrders")->isChecked());
    QVERIFY(!w_->command("tbiShowCancelledOrders")->isChecked());
    QCOMPARE(shownNames().size(), 4);

    messages_->messages.clear();
    w_->command("tbiShowCompletedOrders")->trigger();
    QVERIFY(messages_->texts().value(0).startsWith("You cannot hide Completed Orders while you are displaying Sample Orders.\n\n"));

    // Each sentence reaches the dictionary whole.
    QVERIFY(SetDictionaryLanguage(8));
    auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    messages_->messages.clear();
    w_->command("tbiShowCancelledOrders")->trigger();
    QCOMPARE(messages_->texts().value(0).split("\n\n").value(1),
             QString("Um die Beispielbestellungen zu entfernen, deaktivieren Sie die Schaltfläche "
                     "„Beispielbestellungen anzeigen“ über der Bestellliste im Hauptfenster."));
}

void TstOrderTree::hideAllowedWithoutSampleOrdersShown_data()
{
    QTest::addColumn<bool>("sampleOrdersCheckbox");
    QTest::addColumn<bool>("demoEntryAdded");
    // A fresh profile has the button's setting on and no sample rows yet.
    QTest::addRow("fresh profile") << true << false;
    // The button was used once; the rows stay until the options remove them.
    QTest::addRow("sample rows without their button") << false << true;
}

void TstOrderTree::hideAllowedWithoutSampleOrdersShown()
{
    QFETCH(bool, sampleOrdersCheckbox);
    QFETCH(bool, demoEntryAdded);
    // Set before the reload, so the list and the refusal check both see this row's pair.
    App().Settings.SampleOrdersCheckbox = sampleOrdersCheckbox;
    App().Settings.DemoEntryAdded = demoEntryAdded;
    reload();
    w_->command("tbiShowCompletedOrders")->trigger();
    w_->command("tbiShowCancelledOrders")->trigger();
    QCOMPARE(messages_->texts(), QStringList{});
    QVERIFY(!App().Settings.ShowCompletedOrders);
    QVERIFY(!App().Settings.ShowCancelledOrders);
    QVERIFY(w_->command("tbiShowCompletedOrders")->isChecked());
    QVERIFY(w_->command("tbiShowCancelledOrders")->isChecked());
    // With both kinds hidden, only the open order Bolts and the quote remain.
    QCOMPARE(shownNames(), (QStringList{"Cable quote", "Bolts"}));
}

void TstOrderTree::checkItemsActOnAScreenReadersToggle()
{
    reload();
    auto *bar = w_->findChild<QToolBar *>("tbOrdersList");
    QVERIFY(bar);
    // The button the toolbar made for this command; a screen reader works on it, not on the
    // QAction.
    auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(w_->command("tbiShowCompletedOrders")));
    QVERIFY(button);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    // A check button offers its toggle as its first action.
    const QString action = actions->actionNames().value(0);
    QCOMPARE(action, QAccessibleActionInterface::toggleAction());
    // The toggle action has the same effect as a click: the item is ticked, its setting goes off
    // and the list drops Paper.
    actions->doAction(action);
    QVERIFY(w_->command("tbiShowCompletedOrders")->isChecked());
    QVERIFY(!App().Settings.ShowCompletedOrders);
    QCOMPARE(shownNames(), (QStringList{"Drills", "Cable quote", "Bolts"}));

    // The search's check items too: leaving out the lines narrows the search.
    searchTerm_->setText("cable");
    // The search finds Cable quote by name and Bolts by its steel cable line; turning off the line
    // group leaves only the quote.
    w_->orderTree().tbiSearchNowClick();
    QCOMPARE(shownNames(), (QStringList{"Cable quote", "Bolts"}));
    w_->orderTree().tbiSearchOrderItemDetails->toggle();
    QCOMPARE(shownNames(), QStringList{"Cable quote"});
}

void TstOrderTree::checkItemsActOncePerChange()
{
    QAction *item = w_->command("tbiShowCancelledOrders");
    int runs = 0;
    // bindCommand gives the command a counting handler, so each run can be counted whatever
    // changed the item.
    w_->bindCommand("tbiShowCancelledOrders", [&runs] { ++runs; });
    item->trigger(); // a click or a key
    QCOMPARE(runs, 1);
    QVERIFY(item->isChecked());
    item->toggle(); // a screen reader
    QCOMPARE(runs, 2);
    QVERIFY(!item->isChecked());
    // A command's own ticks run nothing (the sort items untick each other).
    int sortRuns = 0;
    w_->bindCommand("tbiMostRecentEntryAtTop", [&sortRuns] { ++sortRuns; });
    // This handler unticks another item itself; sortRuns staying 0 shows that such a tick, set
    // from code, runs no handler.
    w_->bindCommand("tbiSortSupplier", [this] { w_->command("tbiMostRecentEntryAtTop")->setChecked(false); });
    QVERIFY(w_->command("tbiMostRecentEntryAtTop")->isChecked());
    w_->command("tbiSortSupplier")->trigger();
    QVERIFY(!w_->command("tbiMostRecentEntryAtTop")->isChecked());
    QCOMPARE(sortRuns, 0);
    // A disabled item runs nothing, whoever changes it.
    w_->EnableCommands(false);
    w_->bindCommand("tbiShowCompletedOrders", [&runs] { ++runs; });
    // runs stays 2: the toggle of a disabled item reaches no handler.
    w_->command("tbiShowCompletedOrders")->toggle();
    QCOMPARE(runs, 2);
}

void TstOrderTree::windowsOwnTicksRunNothing()
{
    // The profile hides completed and cancelled orders and sorts by
    // supplier: the window ticks those items as it is built.
    const QString file = App().AppDataFolder + "KavelundPurvexa.ini";
    // The ini file is shared with the windows of later slots, so the guard writes the usual
    // profile values back even if the slot fails.
    auto restore = qScopeGuard([file] {
        IniFile ini(file);
        ini.writeString("Preferences", "ShowCompletedOrders", "1");
        ini.writeString("Preferences", "ShowCancelledOrders", "1");
        ini.writeString("Preferences", "SortOrder", "0");
        ini.writeString("Preferences", "SampleOrdersCheckbox", "1");
        ini.save();
    });
    {
        IniFile ini(file);
        ini.writeString("Preferences", "SampleOrdersCheckbox", "0");
        ini.writeString("Preferences", "ShowCompletedOrders", "0");
        ini.writeString("Preferences", "ShowCancelledOrders", "0");
        ini.writeString("Preferences", "SortOrder", "2");
        QVERIFY(ini.save());
    }
    // The old window is destroyed first and the new one is built after the file is saved, so it
    // reads the changed profile.
    w_.reset();
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(w_->command("tbiShowCompletedOrders")->isChecked());
    QVERIFY(w_->command("tbiShowCancelledOrders")->isChecked());
    QVERIFY(w_->command("tbiSortSupplier")->isChecked());
    // No hide or sort command ran: nothing was loaded, no setting changed.
    QVERIFY(w_->orderTree().LoadedOrders.empty());
    QVERIFY(!w_->LastRefreshTime.isValid());
    QVERIFY(!App().Settings.ShowCompletedOrders);
    QCOMPARE(App().Settings.SortOrder, 2);
    QVERIFY(messages_->messages.isEmpty());
    // The old pointers died with the old window; the new ones let cleanup clear them as usual.
    tree_ = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    tabs_ = w_->findChild<QTabBar *>("OrderTreeTabs");
    searchTerm_ = w_->findChild<QLineEdit *>("txtSearchTerm");
}

void TstOrderTree::arrowKeysBrowseOrdersKeepingTheFocus()
{
    w_->RememberedOrder = Drills;
    reload();
    w_->show();
    // The window must be active before the key clicks, or they would not reach the tree.
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    // The first showing disables the commands until the start-up load.
    w_->EnableCommands(true);
    tree_->setFocus();
    QTRY_VERIFY(tree_->hasFocus());
    QList<int> reached{w_->orderTree().selectedOrder()->OrderID};
    // Each order and each of its lines in turn: an order opens when it is
    // reached and the one before closes.
    for (int step = 1; step <= 8; ++step) {
        const QModelIndex before = tree_->currentIndex();
        QTest::keyClick(tree_, Qt::Key_Down);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus == tree_, qPrintable(QString("Down %1 moved the focus to %2").arg(step).arg(
                                     focus ? focus->objectName() + " (" + focus->metaObject()->className() + ")" : "nothing")));
        QVERIFY2(tree_->currentIndex() != before, qPrintable(QString("Down %1 did not move").arg(step)));
        QVERIFY(tree_->selectionModel()->isSelected(tree_->currentIndex()));
        const int id = w_->orderTree().selectedOrder()->OrderID;
        if (reached.last() != id)
            reached << id;
    }
    QCOMPARE(reached, (QList<int>{Drills, CableQuote, Paper, Bolts}));

    // A command that reloads the list leaves the focus where it was.
    w_->command("tbiShowCompletedOrders")->trigger();
    // The reload from the hide command has not moved the focus off the tree.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tree_));
}

void TstOrderTree::searchRefusals_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("anyGroup");
    QTest::addColumn<bool>("byEnter");
    QTest::addColumn<QString>("message");
    // An empty term is refused both from the button and from Enter in the search box.
    QTest::addRow("no term") << "" << true << false << "Please enter a Search Term before Searching.";
    QTest::addRow("no term, Enter") << "" << true << true << "Please enter a Search Term before Searching.";
    QTest::addRow("no group") << "bolt" << false << false
                              << "You must select at least 1 Search Option before you can do a Search.";
}

void TstOrderTree::searchRefusals()
{
    QFETCH(QString, term);
    QFETCH(bool, anyGroup);
    QFETCH(bool, byEnter);
    QFETCH(QString, message);
    reload();
    TOrderTreeController &c = w_->orderTree();
    // All five search groups are set together: every one ticked, or none, for the no-group row.
    for (QAction *a : {c.tbiSearchSupplierDetails, c.tbiSearchOrderDetails, c.tbiSearchOrderItemDetails,
                       c.tbiSearchOrderMemos, c.tbiSearchOrderEmails})
        a->setChecked(anyGroup);
    searchTerm_->setText(term);
    if (byEnter)
        QTest::keyClick(searchTerm_, Qt::Key_Return);
    else
        c.tbsSearchClick();
    QCOMPARE(messages_->texts(), QStringList{message});
    QVERIFY(!c.SearchActive);
    // After the refusal no search is active and all four orders are still shown.
    QCOMPARE(shownNames().size(), 4);
}

void TstOrderTree::searchFromOrdersTabSwitchesToAll()
{
    reload();
    // Tab 1 shows orders only, so the quote could not appear there; the search switches to tab 0
    // first.
    tabs_->setCurrentIndex(1);
    searchTerm_->setText("cable");
    w_->orderTree().tbiSearchNowClick();
    QCOMPARE(tabs_->currentIndex(), 0);
    QVERIFY(w_->orderTree().SearchActive);
    // Lines are searched too: "Steel cable" is a line of Bolts.
    QCOMPARE(shownNames(), (QStringList{"Cable quote", "Bolts"}));
    QCOMPARE(w_->orderTree().lblSearchTerm->text(), QString("cable"));
    QVERIFY(w_->orderTree().tbiCancelSearch->isVisible());
    QVERIFY(messages_->messages.isEmpty());

    // Narrowing the groups reloads at once.
    w_->orderTree().tbiSearchOrderItemDetails->trigger();
    QCOMPARE(shownNames(), QStringList{"Cable quote"});

    // Cancelling the search empties the term and shows all four orders again.
    w_->orderTree().tbiCancelSearch->trigger();
    QVERIFY(!w_->orderTree().SearchActive);
    QVERIFY(searchTerm_->text().isEmpty());
    QCOMPARE(shownNames().size(), 4);
}

void TstOrderTree::clearShowsTheListAsAReloadShowsIt_data()
{
    QTest::addColumn<int>("sort");
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("found");
    // A term with o finds all four, so the search records then cover the whole list.
    QTest::addRow("some orders found") << 0 << "cable" << 2;
    QTest::addRow("every order found") << 0 << "o" << 4;
    QTest::addRow("by supplier, some orders found") << 2 << "paper" << 1;
}

// Clear after a full search shows the rows, lines and selection a reload
// shows, whatever share of the list the search's records hold.
void TstOrderTree::clearShowsTheListAsAReloadShowsIt()
{
    QFETCH(int, sort);
    QFETCH(QString, term);
    QFETCH(int, found);
    App().Settings.SortOrder = sort;
    reload();
    auto &c = w_->orderTree();
    // Describes each order row by name, its line codes and its row count, so the comparison checks
    // the lines and rows as well as the orders.
    auto rows = [this] {
        QStringList out;
        const TOrderTreeModel *m = tree_->orderModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QModelIndex order = m->index(r, 0);
            QStringList codes;
            for (const auto &line : m->orderAt(order)->Items)
                codes << line->OrderCode;
            out << m->orderAt(order)->OrderName + QStringLiteral(": ") + codes.join(QLatin1Char(','))
                    + QStringLiteral(" (%1 rows)").arg(m->rowCount(order));
        }
        return out;
    };
    const QStringList listed = rows();
    QCOMPARE(listed.size(), 4);
    searchTerm_->setText(term);
    c.tbiSearchNow->trigger();
    QVERIFY(c.SearchActive);
    // While a search is active, LoadedOrders holds only the orders found.
    QCOMPARE(int(c.LoadedOrders.size()), found);

    c.tbiCancelSearch->trigger();
    QVERIFY(!c.SearchActive);
    QCOMPARE(rows(), listed);
    QCOMPARE(c.LoadedOrders.size(), std::size_t(4));
    // The selected order is the one on the tree's current row, as after a reload.
    QCOMPARE(c.selectedOrder(), tree_->orderModel()->orderAt(tree_->currentIndex()));
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderTree::searchThatFindsNothingIsAborted()
{
    w_->RememberedOrder = Paper;
    reload();
    // The list shown is kept as it is: the same records, the same rows, the
    // same selection, nothing read again.
    const TOrder *first = w_->orderTree().LoadedOrders.front().get();
    const TOrder *selected = w_->orderTree().selectedOrder();
    QCOMPARE(selected->OrderID, int(Paper));
    // FindFast is typed before the search, and its filter is still in force after the abort.
    QTest::keyClicks(w_->orderTree().txtOrderTreeFindFast, "bolt");
    searchTerm_->setText("zzz");
    w_->orderTree().tbiSearchNowClick();
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to find any Orders that match your Search Term.\n\n"
                                             "The Search will be aborted."});
    QVERIFY(!w_->orderTree().SearchActive);
    QVERIFY(searchTerm_->text().isEmpty());
    QVERIFY(!w_->orderTree().lblSearchTerm->isVisible());
    // The same first record proves the list was not read again.
    QCOMPARE(w_->orderTree().LoadedOrders.front().get(), first);
    QCOMPARE(w_->orderTree().txtOrderTreeFindFast->text(), QString("bolt"));
    // Only the FindFast filter still applies: Drills and Bolts, both with hex bolts lines.
    QCOMPARE(shownNames(), (QStringList{"Drills", "Bolts"}));

    // Hidden by the hide settings counts as not found as well.
    w_->orderTree().txtOrderTreeFindFast->clear();
    // With the box empty, this click shows every row again.
    w_->orderTree().btnOrderTreeSearchClick();
    tree_->setCurrentIndex(tree_->orderModel()->indexOfOrder(Paper));
    // Set directly, with no reload: Paper is still listed, but the search treats it as hidden.
    App().Settings.ShowCompletedOrders = false;
    messages_->messages.clear();
    searchTerm_->setText("paper"); // a completed order
    w_->orderTree().tbiSearchNowClick();
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(!w_->orderTree().SearchActive);
    QCOMPARE(w_->orderTree().LoadedOrders.front().get(), first);
    QCOMPARE(w_->orderTree().selectedOrder(), selected);
    QCOMPARE(shownNames().size(), 4);
}

void TstOrderTree::newSearchWhileOneIsActiveAsks()
{
    reload();
    searchTerm_->setText("paper");
    w_->orderTree().tbiSearchNowClick();
    QCOMPARE(shownNames(), QStringList{"Paper"});
    // No keeps the running search and its single result.
    messages_->answers = {mrNo};
    w_->orderTree().tbiSearchNowClick();
    QCOMPARE(messages_->texts(), QStringList{"A Search is currently in progress.\n\nWould you like to start a new Search?"});
    // The question offers exactly Yes and No.
    QCOMPARE(messages_->messages.first().buttons, ButtonYes | ButtonNo);
    QVERIFY(w_->orderTree().SearchActive);
    QCOMPARE(shownNames(), QStringList{"Paper"});

    // Yes ends the search first; its box is then empty.
    messages_->messages.clear();
    // Yes ends the search and empties the box, so the new search is refused for having no term.
    messages_->answers = {mrYes};
    w_->orderTree().tbiSearchNowClick();
    QVERIFY(!w_->orderTree().SearchActive);
    QCOMPARE(messages_->texts().last(), QString("Please enter a Search Term before Searching."));
    QCOMPARE(shownNames().size(), 4);
}

void TstOrderTree::findFastHidesRowsAndTheSelection()
{
    w_->RememberedOrder = Paper;
    reload();
    auto *box = w_->orderTree().txtOrderTreeFindFast;
    // keyClicks types one letter at a time, and the list is filtered as the text changes.
    QTest::keyClicks(box, "bolt");
    // Drills stays for its line of hex bolts.
    QCOMPARE(shownNames(), (QStringList{"Drills", "Bolts"}));
    // Paper's row is hidden: nothing is selected.
    QVERIFY(!w_->orderTree().selectedOrder());
    // With Paper's row hidden nothing is selected, and RememberedOrder falls to -1.
    QCOMPARE(w_->RememberedOrder, -1);
    QVERIFY(tree_->isExpanded(tree_->orderModel()->index(0, 0)));

    box->clear();
    w_->orderTree().btnOrderTreeSearchClick();
    QCOMPARE(shownNames().size(), 4);
    // Once the box is cleared, the first order's row is closed again.
    QVERIFY(!tree_->isExpanded(tree_->orderModel()->index(0, 0)));

    // The next fill empties the box.
    QTest::keyClicks(box, "alder");
    QCOMPARE(shownNames(), (QStringList{"Drills", "Cable quote", "Bolts"}));
    reload();
    QVERIFY(box->text().isEmpty());
    QCOMPARE(shownNames().size(), 4);
}

void TstOrderTree::expandingARowSelectsIt()
{
    w_->RememberedOrder = Drills;
    reload();
    // Drills is the remembered order, so Bolts starts unselected and closed.
    const QModelIndex bolts = tree_->orderModel()->indexOfOrder(Bolts);
    // Opening an order's row makes it the current and selected order.
    tree_->expand(bolts);
    QCOMPARE(w_->orderTree().selectedOrder()->OrderID, int(Bolts));
    QCOMPARE(tree_->currentIndex(), bolts);
}

void TstOrderTree::collapsingAnOrderSelectsItAndKeepsItClosed()
{
    w_->RememberedOrder = Drills;
    reload();
    const QModelIndex drills = tree_->orderModel()->indexOfOrder(Drills);
    // Drills has one line, so there is a line row to select before closing.
    QVERIFY(tree_->orderModel()->rowCount(drills) > 0);
    tree_->expand(drills);
    // One of its lines is selected when the order is closed.
    tree_->setCurrentIndex(tree_->orderModel()->index(0, 0, drills));
    tree_->collapse(drills);
    // Closing the order moves the current index from its line to the order row itself.
    QCOMPARE(tree_->currentIndex(), QModelIndex(drills));
    QVERIFY(!tree_->isExpanded(drills));
    QCOMPARE(w_->orderTree().selectedOrder()->OrderID, int(Drills));
}

void TstOrderTree::refreshCommandReloads()
{
    // The refresh loads the list from scratch; no reload() call was made before it in this slot.
    w_->command("tbiRefreshDatabase")->trigger();
    QCOMPARE(shownNames().size(), 4);
    QCOMPARE(w_->orderTree().LoadedOrders.size(), std::size_t(4));

    // Another computer restores a backup with one order fewer: the refresh
    // shows the restored database, not the file it replaced.
    const QString restored = db_->folder() + QStringLiteral("/restored.mdb");
    QVERIFY(copyDatabaseFile(db_->path(), restored));
    QVERIFY(TestDb::writeFromAnotherConnection(
        restored, QStringLiteral("delete from SupplierOrders where OrderID = (select max(OrderID) from SupplierOrders)")));
    // The copy replaces the database file in one step; this slot is declared last, so no later
    // slot meets the database with three orders.
    QVERIFY(replaceFileInOneStep(restored, db_->path()));
    w_->command("tbiRefreshDatabase")->trigger();
    QCOMPARE(shownNames().size(), 3);
}

QTEST_MAIN(TstOrderTree)
#include "tst_ordertree.moc"
