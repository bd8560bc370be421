// The selected order's progress chart from the keyboard: the keys move a
// selection between the stages and act on it as a double-click does, and
// screen readers are told the stages with their states. The Quotes/Orders
// menu works the next stage from anywhere in the window.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/forms/userlogin.h"
#include "core/users/passwordhash.h"
#include "core/users/usersession.h"
#include "mainwindow/mainwindow.h"
#include "orders/chartfixture.h"
#include "orders/forms/chartview.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace ChartFixture;

namespace {
// The fixed "now" for every test. Authorised orders are dated three days before it, and stages
// made completed are stamped with it. cleanup clears the clock again.
const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));
} // namespace

// Each slot starts from an empty temporary database made in init and is torn down in cleanup. The
// _data slots supply the rows their same-named tests fetch.
class TstMainWindowChartKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void keysMoveTheSelectedStage_data();
    void keysMoveTheSelectedStage();
    void returnAndSpaceActAsADoubleClick_data();
    void returnAndSpaceActAsADoubleClick();
    void screenReadersListTheStagesWithTheirStates();
    void nextStageCommandHasAKeyOfItsOwn();
    void nextStageKeyActsAsADoubleClickOnTheNextStage_data();
    void nextStageKeyActsAsADoubleClickOnTheNextStage();

private:
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    ChartView *chartView() const { return window_->findChild<ChartView *>(QStringLiteral("imgOrderProgress")); }
    // The window showing an order with its chart focused, as a keyboard user
    // reaches it; nobody is logged in.
    void showOrderWithTheChartFocused(bool authorised);
    // The window showing an order of those stages, selected in the order tree
    // and not focused anywhere in particular.
    void showOrder(bool authorised, const QList<StageRow> &stages);
    // Sends the key to whichever widget has focus at that moment, so each test first puts focus on
    // the chart or the order tree.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // The chart entry the view has selected, -1 for none.
    int selectedEntry() const
    {
        // selectedStage is a position in the view's stage list. Its entry field maps that position
        // to the chart's stage index, so tests compare chart entries. -1 for no selection passes
        // through unchanged.
        const int i = chartView()->selectedStage();
        return i < 0 ? -1 : chartView()->stages().at(i).entry;
    }

    // Owns the temporary database. cleanup drops it last.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Owned by the test and deleted in cleanup.
    RecordingMessageService *messages_ = nullptr;
    std::unique_ptr<TfrmMainKavelundPurvexa> window_;
    // The test's own record that addOrder fills in. Past that point only its OrderID is used to
    // find the window's record.
    TOrder made_;
    // Points into the window's LoadedOrders, so it is valid only while window_ lives. cleanup
    // resets window_ and then nulls this pointer.
    TOrder *order_ = nullptr;
};

void TstMainWindowChartKeys::init()
{
    TestSupport::useHomeFolders(Monday);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = new RecordingMessageService;
}

void TstMainWindowChartKeys::cleanup()
{
    // The window goes first, while the message service and database it was shown with still exist.
    window_.reset();
    order_ = nullptr;
    Clock::setNow(QDateTime());
    delete messages_;
    messages_ = nullptr;
    db_.reset();
}

void TstMainWindowChartKeys::showOrderWithTheChartFocused(bool authorised)
{
    showOrder(authorised, purchaseOrderStages());
    if (QTest::currentTestFailed())
        return;
    // QTRY_COMPARE polls until focus has really arrived, so keys pressed afterwards reach the
    // chart.
    chartView()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), chartView());
}

void TstMainWindowChartKeys::showOrder(bool authorised, const QList<StageRow> &stages)
{
    // One administrator, Anna, with password Tulip. The log-in dialog handlers below answer with
    // the same name and password.
    Query user(db(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                    "AuthorisationLevel, UserHidden) values ('Anna', :p, 1, 3, 0, 0)"));
    user.bind(QStringLiteral(":p"), HashPassword(QStringLiteral("Tulip"), 1000));
    QVERIFY(user.exec());
    // Made after the user row exists, so LoadUsers below finds Anna.
    window_ = std::make_unique<TfrmMainKavelundPurvexa>();
    // The order has no creation date to name its PDF by.
    App().Settings.AutoSaveOrderPDF = false;
    window_->setWindowState(Qt::WindowNoState);
    window_->setGeometry(0, 0, 1280, 800);
    window_->show();
    // Keyboard focus and shortcuts need the window to be active, not just exposed.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QVERIFY(window_->userSession().LoadUsers());
    // nextStageCommandHasAKeyOfItsOwn checks that the next-stage command is enabled after this
    // call.
    window_->EnableCommands(true);

    const int states = addStatesRow(db(), stages);
    // Authorised orders get level 1 and a date three days before Monday. Unauthorised ones get
    // level 0 and no date.
    addOrder(db(), {QStringLiteral("PO-7"), false, authorised, authorised ? 1 : 0,
                    authorised ? Monday.addDays(-3) : QDateTime(), states},
             made_);
    window_->LoadOrders();
    window_->FillOrderTree();
    // Selecting the order in the tree lets the Quotes/Orders command find the order without a
    // click on the chart.
    QVERIFY(window_->orderTree().SelectOrderByID(made_.OrderID));
    // The window's record, not made_, is the one its commands change, so the tests check this one.
    order_ = window_->orderTree().LoadedOrders.find(made_.OrderID);
    QVERIFY(order_);
    window_->ShowSelectedOrderChart(order_);
}

void TstMainWindowChartKeys::keysMoveTheSelectedStage_data()
{
    // From the stage to work next (entry 1, the order being authorised).
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("entries");
    // Traced from entry 1: Down gives 2, Down gives 3, and Up goes back to 2.
    QTest::addRow("down and up") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up} << QList<int>{2, 3, 2};
    // From entry 1: Right gives 2, Left gives 1, and Left again gives 0.
    QTest::addRow("right and left") << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Left} << QList<int>{2, 1, 0};
    // From entry 1: Left gives 0. Up stays at 0, the first entry. End jumps to 5, the last of six.
    // Down stays at 5.
    QTest::addRow("stops at the ends") << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_End, Qt::Key_Down}
                                       << QList<int>{0, 0, 5, 5};
    QTest::addRow("home") << QList<int>{Qt::Key_End, Qt::Key_Home} << QList<int>{5, 0};
}

void TstMainWindowChartKeys::keysMoveTheSelectedStage()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, entries);
    showOrderWithTheChartFocused(true);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(chartView()->stages().size(), 6);
    QCOMPARE(selectedEntry(), 1);
    // One entry is recorded after each key, so a wrong step shows where the moves went astray.
    QList<int> reached;
    for (int key : keys) {
        press(Qt::Key(key));
        reached << selectedEntry();
    }
    QCOMPARE(reached, entries);
    // Moving changes nothing in the order.
    QVERIFY(!order_->ProgressChart().stage(1).Completed);
    QVERIFY(messages_->texts().isEmpty());
}

void TstMainWindowChartKeys::returnAndSpaceActAsADoubleClick_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("key");
    // The key column is unused in this row.
    QTest::addRow("double-click") << false << 0;
    QTest::addRow("Return") << true << int(Qt::Key_Return);
    QTest::addRow("Space") << true << int(Qt::Key_Space);
}

void TstMainWindowChartKeys::returnAndSpaceActAsADoubleClick()
{
    QFETCH(bool, byKey);
    QFETCH(int, key);
    showOrderWithTheChartFocused(false);
    if (QTest::currentTestFailed())
        return;
    // On an unauthorised order the authorisation, entry 0, is the stage to work next, so the
    // selection starts there.
    QCOMPARE(selectedEntry(), 0);
    QCOMPARE(chartView()->stages().at(0).name, QStringLiteral("Order Authorised"));

    // Nobody is logged in: the chart asks for the log-in, as for a click.
    int logInsShown = 0;
    // Runs when the log-in dialog opens modally. It fills in the user made in showOrder and
    // accepts.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmUserLogin *>(d);
        QVERIFY(form);
        ++logInsShown;
        form->cboUsername->setCurrentText(QStringLiteral("Anna"));
        form->txtPassword->setText(QStringLiteral("Tulip"));
        form->btnOK->click();
    });
    if (byKey) {
        press(Qt::Key(key));
    } else {
        const QRect box = order_->ProgressChart().stage(0).BoxRect;
        QTest::mouseDClick(chartView()->viewport(), Qt::LeftButton, {},
                           chartView()->toViewport(box.center()));
    }
    // Exactly one log-in for the one action, whether it came from a key or a double-click.
    QCOMPARE(logInsShown, 1);
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join(QLatin1Char('|'))));
    // Looked up again after the log-in, so the checks read whatever record the window's list holds
    // now.
    order_ = window_->orderTree().LoadedOrders.find(made_.OrderID);
    QVERIFY(order_);
    QVERIFY(order_->OrderAuthorised);
    QVERIFY(order_->ProgressChart().stage(0).Completed);
    // Only the authorisation: the next stage waits for its own key.
    QVERIFY(!order_->ProgressChart().stage(1).Completed);
    // The stored order row must agree with the chart, not just the record in memory.
    const QVariantMap stored = row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), made_.OrderID);
    QCOMPARE(stored.value(QStringLiteral("OrderAuthorised")).toInt(), 1);
    // The chart shows it, and the selection stays on the stage.
    QCOMPARE(chartView()->stages().at(0).state, QStringLiteral("Authorised"));
    if (byKey)
        QCOMPARE(selectedEntry(), 0);
}

void TstMainWindowChartKeys::screenReadersListTheStagesWithTheirStates()
{
    showOrderWithTheChartFocused(true);
    if (QTest::currentTestFailed())
        return;
    // The view is exposed as a List whose children are ListItems, one per stage, in chart order.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(chartView());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    QStringList names, states;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->parent(), list);
        // parent and indexOfChild must agree with child(i), or a screen reader walking the tree
        // loses its place.
        QCOMPARE(list->indexOfChild(item), i);
        names << item->text(QAccessible::Name);
        states << item->text(QAccessible::Description);
    }
    // The authorised order: entry 0 reads Authorised, entry 1 is the next to work and reads In
    // Progress, and the other four read Not Started.
    QCOMPARE(names, QStringList({"Order Authorised", "Order Placed", "Order Acknowledged", "Goods Received",
                                 "Goods Checked", "OK to Pay"}));
    QCOMPARE(states, QStringList({"Authorised", "In Progress", "Not Started", "Not Started", "Not Started",
                                  "Not Started"}));
    // The selected stage is the focused one, and each move says so.
    QVERIFY(list->child(1)->state().focused);
    QVERIFY(list->child(1)->state().selected);
    QCOMPARE(list->focusChild(), list->child(1));
    press(Qt::Key_Down);
    QVERIFY(list->child(2)->state().focused);
    QVERIFY(!list->child(1)->state().focused);
    QCOMPARE(list->focusChild(), list->child(2));
    // The item's place on the screen is its box.
    const QRect box = order_->ProgressChart().stage(2).BoxRect;
    // Only sizes are compared, because rect() is in screen coordinates while BoxRect is in chart
    // bitmap coordinates. childAt also takes screen coordinates, so the item's own centre must map
    // back to it.
    QCOMPARE(list->child(2)->rect().size(), box.size());
    QCOMPARE(list->childAt(list->child(2)->rect().center().x(), list->child(2)->rect().center().y()),
             list->child(2));
}

void TstMainWindowChartKeys::nextStageCommandHasAKeyOfItsOwn()
{
    showOrder(true, purchaseOrderStages());
    if (QTest::currentTestFailed())
        return;
    auto *menu = window_->findChild<QMenu *>(QStringLiteral("tbsOrders"));
    QVERIFY(menu);
    QAction *command = nullptr;
    // Found by object name in the Quotes/Orders menu. A later match would replace an earlier one.
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String("tbiCompleteNextStage"))
            command = a;
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("Authorise or Complete the Next Stage..."));
    QVERIFY(command->isEnabled());
    QCOMPARE(command->shortcut(), QKeySequence(Qt::Key_F9));
    // Qt does not trigger an action whose shortcut is ambiguous, so no other action in the window
    // may also use F9.
    QStringList sharing;
    for (QAction *a : window_->findChildren<QAction *>())
        if (a != command && !a->shortcut().isEmpty() && a->shortcut() == command->shortcut())
            sharing << a->objectName();
    QVERIFY2(sharing.isEmpty(), qPrintable(sharing.join(QLatin1Char(','))));
}

void TstMainWindowChartKeys::nextStageKeyActsAsADoubleClickOnTheNextStage_data()
{
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<bool>("allDone");
    QTest::addColumn<QString>("status"); // "", "cancelled" or "on hold"
    QTest::addColumn<bool>("logIn");
    QTest::addColumn<int>("completedStages"); // counted from the first, afterwards
    QTest::addColumn<QString>("message");
    // The chart here is the authorisation plus two stages. F9 asks for a log-in and authorises, so
    // one entry is completed.
    QTest::addRow("authorises a new order") << false << false << QString() << true << 1 << QString();
    // Already authorised, so F9 completes Order Placed after the log-in: two entries are
    // completed.
    QTest::addRow("completes the stage after the authorisation") << true << false << QString() << true << 2
                                                                  << QString();
    // Refused before any log-in. Only the earlier authorisation stays completed.
    QTest::addRow("cancelled") << true << false << QStringLiteral("cancelled") << false << 1
                               << QStringLiteral("You cannot edit orders that have been Cancelled.");
    QTest::addRow("on hold") << true << false << QStringLiteral("on hold") << false << 1
                             << QStringLiteral("You cannot progress orders that are On-Hold.");
    // A double-click on the last stage would take it back: the command does not.
    QTest::addRow("every stage completed") << true << true << QString() << false << 3
                                           << QStringLiteral("Every Stage of this Progress Chart has already been Completed.");
}

void TstMainWindowChartKeys::nextStageKeyActsAsADoubleClickOnTheNextStage()
{
    QFETCH(bool, authorised);
    QFETCH(bool, allDone);
    QFETCH(QString, status);
    QFETCH(bool, logIn);
    QFETCH(int, completedStages);
    QFETCH(QString, message);
    // Stages without a supplier e-mail, so that completing one asks nothing.
    showOrder(authorised, {StageRow(QStringLiteral("Order Placed"), allDone, allDone ? Monday : QDateTime()),
                           StageRow(QStringLiteral("Order Acknowledged"), allDone, allDone ? Monday : QDateTime())});
    if (QTest::currentTestFailed())
        return;
    // Set only on the window's record in memory. The stored order row keeps its flags.
    order_->OrderCancelled = status == QLatin1String("cancelled");
    order_->OrderOnHold = status == QLatin1String("on hold");
    // The keyboard user stands in the order tree.
    auto *tree = window_->findChild<QWidget *>(QStringLiteral("treePurchaseOrders"));
    QVERIFY(tree);
    tree->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), tree);

    int logInsShown = 0;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *form = qobject_cast<TfrmUserLogin *>(d);
        // Rejecting first ends the modal loop. Without that the dialog would stay open and the key
        // press would not return.
        if (!form) {
            d->reject();
            QFAIL("not the log-in");
        }
        ++logInsShown;
        form->cboUsername->setCurrentText(QStringLiteral("Anna"));
        form->txtPassword->setText(QStringLiteral("Tulip"));
        form->btnOK->click();
    });
    press(Qt::Key_F9);
    QCOMPARE(logInsShown, logIn ? 1 : 0);
    if (message.isEmpty()) {
        QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join(QLatin1Char('|'))));
    } else {
        QCOMPARE(messages_->texts().size(), 1);
        // Only the opening sentence is compared, so the rest of the message may say more.
        QVERIFY2(messages_->texts().first().startsWith(message), qPrintable(messages_->texts().first()));
    }
    const TOrder *order = window_->orderTree().LoadedOrders.find(made_.OrderID);
    QVERIFY(order);
    QList<bool> completed;
    QList<bool> expected;
    // For example, completedStages 2 over three entries expects true, true, false.
    for (int i = 0; i < order->ProgressChart().count(); ++i) {
        completed << order->ProgressChart().stage(i).Completed;
        expected << (i < completedStages);
    }
    QCOMPARE(completed, expected);
    // What the screen shows is what is stored.
    const QVariantMap stored = row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), made_.OrderID);
    // Entry 0 is the authorisation, so any completed entry means the stored order is authorised.
    QCOMPARE(stored.value(QStringLiteral("OrderAuthorised")).toInt(), completedStages > 0 ? 1 : 0);
}

QTEST_MAIN(TstMainWindowChartKeys)
#include "tst_mainwindowchartkeys.moc"
