// Windows worked from the keyboard alone: Tab and Shift+Tab leave a grid or
// list for the window's other controls while the arrow keys move inside it,
// commands that are toolbar buttons have keys that work anywhere in their
// window and are named in the buttons' tooltips, and every date box drops its
// calendar down by the keys of a drop-down.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/forms/newoptions.h"
#include "core/forms/usermanager.h"
#include "core/forms/usermanagerquickentry.h"
#include "documents/forms/emaildatabase.h"
#include "documents/forms/setupreport.h"
#include "documents/forms/sendmail.h"
#include "exchange/forms/featurerequest.h"
#include "exchange/forms/problemreport.h"
#include "core/translation.h"
#include "core/users/userlist.h"
#include "maintenance/forms/archivedatabase.h"
#include "mainwindow/mainwindow.h"
#include "orders/chartfixture.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/addmultirfq.h"
#include "orders/forms/followupdialogs.h"
#include "orders/orderreferencedata.h"
#include "orders/orderwizard.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "reference/forms/activityreminders.h"
#include "reference/forms/addactivity.h"
#include "reference/forms/editlookup.h"
#include "reference/forms/manageactivities.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/supplierdialogs.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

const QDateTime Now(QDate(2026, 3, 10), QTime(9, 30));

// A window open on the screen with its grid or list, and the controls Tab
// must reach from it.
struct ListWindow {
    // Owns the window, so it is deleted when the ListWindow goes out of scope at the end of the
    // test row, before cleanup runs.
    std::unique_ptr<QWidget> window;
    // The grid, table or tree the arrow keys must stay inside and Tab must leave; it stays null
    // when makeWindow is given a name it does not know, which tabLeavesTheList checks first.
    QAbstractItemView *view = nullptr;
    // Controls that a run of Tab presses started at the view must reach; they are checked by
    // membership only, not by their order.
    QList<QWidget *> reachable;
};

// True for the view itself and for any widget below it, so an open cell editor or the viewport
// counts as inside; false when w is null, as when nothing has focus.
bool inside(const QWidget *w, const QWidget *view)
{
    return w && (w == view || view->isAncestorOf(w));
}

// Used as the failure text so a failing check names the control that took the focus, e.g.
// "QPushButton btnClose"; gives "nothing" for a null widget.
QString nameOf(const QWidget *w)
{
    return w ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName()
             : QStringLiteral("nothing");
}

// The focused control after key, pressed where the focus is.
QWidget *after(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key goes to whatever holds the focus at this moment, so successive calls follow the
    // focus as it moves from control to control.
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    return QApplication::focusWidget();
}

} // namespace

// QtTest runs init before and cleanup after each row of each test function, so every row starts
// with a new empty database, a new message recorder and no main window.
class TstWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabLeavesTheList_data();
    void tabLeavesTheList();
    void tabLeavesTheTextBox_data();
    void tabLeavesTheTextBox();
    void buttonsInTheUserGridArePressedByEnter();
    void tabLeavesACellBeingEditedKeepingTheValue();
    void returnInTheRemindersEditsTheReminder();
    void toolbarCommandsHaveKeys_data();
    void toolbarCommandsHaveKeys();
    void saveAndExitKeysOfTheReminderDialog_data();
    void saveAndExitKeysOfTheReminderDialog();
    void returnInAnyFieldSavesTheReminder_data();
    void returnInAnyFieldSavesTheReminder();
    void returnInTheManageWindowOpensOrPresses();
    void reminderHintsNameTheKeysInTheLanguage();
    void dateBoxDropsItsCalendarDown_data();
    void dateBoxDropsItsCalendarDown();

private:
    // The connection every query in these tests runs on, fetched on each call rather than stored.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    // An order of two lines, nothing received yet.
    int orderWithTwoLines();
    // Builds one of four named windows with data for its list; any other name gives an empty
    // ListWindow with a null window and view.
    ListWindow makeWindow(const QString &which);
    // The main window's reminders with a second one.
    TActivityReminders &reminders();
    // Returns false when the window never becomes active or the focus never arrives, so every
    // caller wraps it in QVERIFY.
    bool showAndFocus(QWidget *window, QWidget *focus);

    // The temporary database each row works on; reset last in cleanup, after the windows and lists
    // made against it.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records the text of every message the forms raise and supplies the answers set in answers,
    // so questions are answered without a person.
    std::unique_ptr<RecordingMessageService> messages_;
    // Made lazily by reminders(); stays null in rows that never need reminders.
    std::unique_ptr<TfrmMainKavelundPurvexa> main_;
    // Held here because the user manager is only given a raw pointer to it; it must outlive that
    // window, which goes when its ListWindow ends the test function.
    std::unique_ptr<UserList> users_;
};

void TstWindowKeys::init()
{
    // Called first, with the fixed time Now, before the database or any window exists; cleanup
    // sets the clock back with an invalid QDateTime.
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    // Stops the row with the database's own error text when it could not be made.
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // A fresh recorder per row, so the checks for an empty message list see only what this row
    // raised.
    messages_ = std::make_unique<RecordingMessageService>();
    // Two suppliers, so the supplier list has rows: toolbarCommandsHaveKeys needs a current row
    // for its edit and delete keys and checks that the rows are still there after answering No.
    QVERIFY(Query(db(), QStringLiteral("insert into Customers (SupplierID, CompanyName, SalesContact, AccountNumber, "
                                       "City) values (1, 'Birch Office', 'Bo', 'B-1', 'Ghent'), "
                                       "(2, 'Alder Components', 'Al', 'A-1', 'Leeds')"))
                .exec());
}

void TstWindowKeys::cleanup()
{
    // Windows and the user list go first, then the recorder and database they were built against,
    // and the fixed clock last.
    main_.reset();
    users_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

// Uses qFatal rather than QVERIFY because QVERIFY returns from the enclosing function, which must
// return void; a failed insert here ends the whole run instead.
int TstWindowKeys::orderWithTwoLines()
{
    TOrder order;
    // The states row is made first because the order is given its id.
    const int states = ChartFixture::addStatesRow(db(), ChartFixture::purchaseOrderStages());
    ChartFixture::addOrder(db(), {QStringLiteral("PO-1"), false, true, 1, Now.addDays(-2), states}, order);
    for (const char *description : {"Bolts", "Nuts"}) {
        // The same :d placeholder fills both Description and OrderCode, so each product's order
        // code is its description.
        Query p(db(), QStringLiteral("insert into Products (Description, OrderCode, OrderUnitsID) values (:d, :d, 0)"));
        p.bind(QStringLiteral(":d"), QString::fromLatin1(description));
        if (!p.exec())
            qFatal("cannot insert product");
        Query q(db(), QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, "
                                     "ItemQuantityReceived, ItemReceived) values (:o, :p, 0, 1.0, 10, 0, 0)"));
        // Links the item to the order filled in by addOrder and to the product just inserted,
        // through that insert's lastInsertId.
        q.bind(QStringLiteral(":o"), order.OrderID).bind(QStringLiteral(":p"), int(p.lastInsertId()));
        if (!q.exec())
            qFatal("cannot insert item");
    }
    return order.OrderID;
}

TActivityReminders &TstWindowKeys::reminders()
{
    // Only on the first call in a row; cleanup resets main_, so the next row builds the window
    // again.
    if (!main_) {
        main_ = std::make_unique<TfrmMainKavelundPurvexa>();
        auto *r = main_->findChild<TActivityReminders *>();
        auto second = std::make_shared<TActivity>();
        second->Subject = QStringLiteral("Paper");
        second->DueDate = Now.addDays(3);
        // Tests later compare the list's size with 2 to see that a rejected dialog or a delete
        // answered No added or removed nothing.
        r->list() << second;
    }
    // Looked up again on every call rather than kept in a member.
    return *main_->findChild<TActivityReminders *>();
}

ListWindow TstWindowKeys::makeWindow(const QString &which)
{
    ListWindow made;
    // The current cell is set on the first line's description so the view has a valid index before
    // the Down key.
    if (which == QLatin1String("received items")) {
        auto *w = new TfrmEditReceivedOrderItems;
        w->LoadReceivedItems(orderWithTwoLines());
        w->sgrdOrderItems->setCurrentCell(0, TfrmEditReceivedOrderItems::ColDescription);
        made = {std::unique_ptr<QWidget>(w), w->sgrdOrderItems, {w->btnAllItemsArrived, w->btnClose}};
    } else if (which == QLatin1String("reminders")) {
        auto *w = new TfrmManageActivities(reminders());
        // widgetForAction gives the toolbar button that shows each action; that button, not the
        // action, is what Tab must reach.
        QWidget *add = w->tbMain->widgetForAction(w->tbiAddActivity);
        QWidget *exit = w->tbMain->widgetForAction(w->tbiExit);
        made = {std::unique_ptr<QWidget>(w), w->sgrdActivities, {add, exit}};
    } else if (which == QLatin1String("options")) {
        auto *w = new TfrmNewOptions(nullptr);
        made = {std::unique_ptr<QWidget>(w), w->treeGeneral, {w->btnClose, w->btnCancel}};
    } else if (which == QLatin1String("users")) {
        // Two users so the grid has a second row for Down to move to; qFatal for the same reason
        // as in orderWithTwoLines.
        if (!Query(db(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                        "AuthorisationLevel, UserHidden) values ('Anna', '', 1, 3, 0, 0), "
                                        "('Ben', '', 0, 1, 0, 0)"))
                 .exec())
            qFatal("cannot insert users");
        users_ = std::make_unique<UserList>();
        users_->LoadUsers(QString());
        auto *w = new TfrmUserManager(nullptr);
        // Raw pointer into users_, which cleanup resets only after the window has gone.
        w->Users = users_.get();
        made = {std::unique_ptr<QWidget>(w), w->sgrdUserList, {w->btnClose}};
    }
    return made;
}

bool TstWindowKeys::showAndFocus(QWidget *window, QWidget *focus)
{
    // Activation is awaited because keyboard focus only goes to the active window; a key sent
    // before it would be lost.
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return false;
    // TabFocusReason makes the focus arrive as if by Tab, so controls that act on the reason
    // behave as they would for the keyboard.
    focus->setFocus(Qt::TabFocusReason);
    // Polls until the focus lands, up to qWaitFor's default timeout.
    return QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; });
}

void TstWindowKeys::tabLeavesTheList_data()
{
    QTest::addColumn<QString>("window");
    QTest::addRow("Check-off Received Items") << "received items";
    QTest::addRow("Manage Order Reminders") << "reminders";
    QTest::addRow("Options page tree") << "options";
    QTest::addRow("User Manager") << "users";
}

void TstWindowKeys::tabLeavesTheList()
{
    QFETCH(QString, window);
    ListWindow w = makeWindow(window);
    QVERIFY(w.view);
    QVERIFY(showAndFocus(w.window.get(), w.view));
    // The user grid's header rows come first, so the current cell is put on the first user's name
    // before the Down key.
    if (window == QLatin1String("users"))
        static_cast<QTableWidget *>(w.view)->setCurrentCell(TfrmUserManager::HeaderRows, TfrmUserManager::ColName);

    // The arrow keys move inside.
    const QModelIndex was = w.view->currentIndex();
    // A valid current index is needed for the Down key to have a row to move from.
    QVERIFY(was.isValid());
    QVERIFY(inside(after(Qt::Key_Down), w.view));
    QVERIFY(w.view->currentIndex() != was);

    // Tab leaves, Shift+Tab comes back, Shift+Tab again leaves the other way.
    QWidget *next = after(Qt::Key_Tab);
    // Tab must move the focus out of the view and any cell editor, yet stay within the same
    // window.
    QVERIFY2(!inside(next, w.view), qPrintable(nameOf(next)));
    QVERIFY(w.window->isAncestorOf(next));
    // Shift+Tab must return to the view itself, not to a child of it.
    QCOMPARE(after(Qt::Key_Tab, Qt::ShiftModifier), w.view);
    QWidget *before = after(Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY2(!inside(before, w.view), qPrintable(nameOf(before)));
    QVERIFY(w.window->isAncestorOf(before));

    // Every control the window offers is reached by Tab from the list.
    w.view->setFocus(Qt::TabFocusReason);
    QList<QWidget *> visited;
    // Tab cycles through the window, so 80 presses cover any window with fewer focusable controls
    // than that; the loop stops early if the focus is lost.
    for (int i = 0; i < 80 && QApplication::focusWidget(); ++i)
        visited << after(Qt::Key_Tab);
    for (QWidget *control : std::as_const(w.reachable))
        QVERIFY2(visited.contains(control), qPrintable(nameOf(control)));
    // Escape did not come into it: nothing asked to leave.
    QCOMPARE(messages_->texts(), QStringList());
}

void TstWindowKeys::tabLeavesTheTextBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addRow("supplier e-mail") << "plain e-mail";
    QTest::addRow("ideas e-mail") << "ideas";
    QTest::addRow("database to support") << "database to support";
    QTest::addRow("problem report") << "problem report";
    QTest::addRow("supplier notes") << "supplier notes";
    QTest::addRow("delivery address notes") << "address notes";
    QTest::addRow("users quick entry") << "quick entry";
}

void TstWindowKeys::tabLeavesTheTextBox()
{
    QFETCH(QString, window);
    std::unique_ptr<QWidget> w;
    QPlainTextEdit *box = nullptr;
    if (window == QLatin1String("plain e-mail")) {
        auto *mail = new TfrmSendMail(App().Settings, db());
        w.reset(mail);
        box = mail->memEmail;
    } else if (window == QLatin1String("ideas")) {
        auto *ideas = new TfrmFeatureRequest(App().Settings, db());
        w.reset(ideas);
        box = ideas->memoFeatureRequestText;
    } else if (window == QLatin1String("database to support")) {
        auto *support = new TfrmEmailDatabase(App().Settings, db());
        w.reset(support);
        box = support->memoFeatureRequestText;
    } else if (window == QLatin1String("problem report")) {
        auto *report = new TfrmExceptionHandler(App().Settings, nullptr);
        w.reset(report);
        box = report->memSupportInfo;
    } else if (window == QLatin1String("supplier notes")) {
        auto *details = new TfrmExtraCustomerDetails(nullptr);
        w.reset(details);
        box = details->memoNotes;
    } else if (window == QLatin1String("address notes")) {
        auto *address = new TfrmEditLookupAddress(nullptr);
        w.reset(address);
        box = address->memoNotes;
    } else if (window == QLatin1String("quick entry")) {
        auto *entry = new TfrmUserManagerQuickEntry(nullptr);
        w.reset(entry);
        box = entry->memUsers;
    }
    QVERIFY(box);
    // A text box on a page of its own is reached on that page.
    for (QWidget *p = box->parentWidget(); p && p != w.get(); p = p->parentWidget())
        if (auto *pages = qobject_cast<QTabWidget *>(p))
            pages->setCurrentIndex(pages->indexOf(box->parentWidget()));
    QVERIFY(showAndFocus(w.get(), box));
    // Return between the two words must still put a line break into the box, while Tab must not
    // put in a tab character.
    QTest::keyClicks(box, QStringLiteral("Dear Sales"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, QStringLiteral("Thanks"));

    // Tab goes on to the window's next control and writes nothing.
    QWidget *next = after(Qt::Key_Tab);
    QVERIFY2(next != box, qPrintable(nameOf(next)));
    QVERIFY(w->isAncestorOf(next));
    // The text holds exactly what was typed, so Tab added no character on the way out.
    QCOMPARE(box->toPlainText(), QStringLiteral("Dear Sales\nThanks"));
    // Shift+Tab from the next control comes back to the box and also writes nothing.
    QCOMPARE(after(Qt::Key_Tab, Qt::ShiftModifier), box);
    QCOMPARE(box->toPlainText(), QStringLiteral("Dear Sales\nThanks"));
}

void TstWindowKeys::buttonsInTheUserGridArePressedByEnter()
{
    ListWindow w = makeWindow(QStringLiteral("users"));
    auto *grid = static_cast<QTableWidget *>(w.view);
    QVERIFY(showAndFocus(w.window.get(), grid));
    // The first user row, since the rows above it are header rows.
    grid->setCurrentCell(TfrmUserManager::HeaderRows, TfrmUserManager::ColName);
    int presses = 0;
    // The button sits in the second user's row, the row the single Down below reaches.
    auto *button = qobject_cast<QPushButton *>(grid->cellWidget(TfrmUserManager::HeaderRows + 1,
                                                                  TfrmUserManager::ColResetPassword));
    QVERIFY(button);
    // The handler counts the press and blocks the button's signals, so the released and clicked
    // signals that follow never reach the form and no password is reset.
    connect(button, &QPushButton::pressed, this, [&presses, button] {
        ++presses;
        // Pressed only: the command itself is the user forms' matter.
        button->blockSignals(true);
    });
    // One Right per column between the name and the button, e.g. from column 1 to column 4 takes
    // three presses.
    QTest::keyClick(grid, Qt::Key_Down);
    for (int c = TfrmUserManager::ColName; c < TfrmUserManager::ColResetPassword; ++c)
        QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentColumn(), int(TfrmUserManager::ColResetPassword));
    // Return on the button's cell must press it exactly once.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(presses, 1);
}

void TstWindowKeys::tabLeavesACellBeingEditedKeepingTheValue()
{
    ListWindow w = makeWindow(QStringLiteral("received items"));
    auto *form = static_cast<TfrmEditReceivedOrderItems *>(w.window.get());
    QVERIFY(showAndFocus(form, form->sgrdOrderItems));
    // Arriving at the quantity opens it for typing.
    form->sgrdOrderItems->setCurrentCell(0, TfrmEditReceivedOrderItems::ColReceived);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(editor, qPrintable(nameOf(QApplication::focusWidget())));
    // Selecting all makes the typed 3 replace the existing text instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("3"));
    QWidget *next = after(Qt::Key_Tab);
    QVERIFY2(!inside(next, form->sgrdOrderItems), qPrintable(nameOf(next)));
    // The typed value reached the item, so leaving by Tab committed the edit instead of dropping
    // it.
    QCOMPARE(form->sgrdOrderItems->item(0, TfrmEditReceivedOrderItems::ColReceived)->text(), QStringLiteral("3"));
    // No message was raised while committing the edit.
    QCOMPARE(messages_->texts(), QStringList());
}

void TstWindowKeys::returnInTheRemindersEditsTheReminder()
{
    TfrmManageActivities w(reminders());
    QVERIFY(showAndFocus(&w, w.sgrdActivities));
    // Moves off the first row, so the dialog must show the row that is current, not simply the
    // first reminder.
    QVERIFY(inside(after(Qt::Key_Down), w.sgrdActivities));
    const int row = w.sgrdActivities->currentRow();
    const TActivityPtr current = w.activityAt(row);
    QVERIFY(current);
    QString title, subject;
    // The callback runs when the next modal dialog opens; it records the title and subject and
    // rejects so the dialog closes and the key press returns.
    TestSupport::onNextModal([&](QDialog *d) {
        title = d->windowTitle();
        if (auto *form = qobject_cast<TfrmAddActivity *>(d))
            subject = form->txtSubject->text();
        d->reject();
    });
    QTest::keyClick(w.sgrdActivities, Qt::Key_Return);
    QCOMPARE(title, QStringLiteral("Edit Order Reminder"));
    QCOMPARE(subject, current->Subject);
    // The rejected dialog added nothing, so the list still holds its two reminders.
    QCOMPARE(reminders().list().size(), 2);
}

void TstWindowKeys::toolbarCommandsHaveKeys_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QKeySequence>("keys");
    // What the key opens: a window (its class or title), or a question.
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("opens");
    QTest::addRow("suppliers: add") << "tbiAddCustomer" << QKeySequence(Qt::CTRL | Qt::Key_N)
                                    << true << "TfrmAddACustomer";
    QTest::addRow("suppliers: edit") << "tbiEditCustomer" << QKeySequence(Qt::Key_F2) << true
                                     << "TfrmEditACustomer";
    QTest::addRow("suppliers: delete") << "tbiDeleteCustomers" << QKeySequence(Qt::Key_Delete)
                                       << false << "Do you wish to delete the currently selected Supplier?";
    // An empty command means no action is checked; only the key is pressed, with the focus left in
    // the list.
    QTest::addRow("suppliers: Enter in the list edits") << "" << QKeySequence(Qt::Key_Return)
                                                        << true << "TfrmEditACustomer";
    // Offered but not yet enabled: their keys are in place.
    QTest::addRow("suppliers: print list") << "tbiPrintCustomerList"
                                           << QKeySequence(Qt::CTRL | Qt::Key_P) << false << "";
    QTest::addRow("suppliers: preview list") << "tbiPreviewCustomerList"
                                             << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P) << false << "";
    // Kept when a narrow window moves them behind the toolbar's overflow button.
    QTest::addRow("suppliers: import") << "tbiImportCustomers" << QKeySequence(Qt::CTRL | Qt::Key_I) << false << "";
    QTest::addRow("suppliers: export") << "TBXItem1" << QKeySequence(Qt::CTRL | Qt::Key_E) << false << "";
    QTest::addRow("reminders: snooze an hour") << "tbiSnoozeHour" << QKeySequence(Qt::CTRL | Qt::Key_1) << false << "";
    QTest::addRow("reminders: snooze a day") << "tbiSnoozeDay" << QKeySequence(Qt::CTRL | Qt::Key_2) << false << "";
    QTest::addRow("reminders: all reminders report") << "tbiAllActivitiesReport" << QKeySequence(Qt::CTRL | Qt::Key_P)
                                                     << false << "";
    QTest::addRow("reminders: add") << "tbiAddActivity" << QKeySequence(Qt::CTRL | Qt::Key_N)
                                    << true << "Add Order Reminder";
    QTest::addRow("reminders: edit") << "tbiEditActivity" << QKeySequence(Qt::Key_F2) << true
                                     << "Edit Order Reminder";
    QTest::addRow("reminders: delete") << "tbiDeleteActivity" << QKeySequence(Qt::Key_Delete)
                                       << false << "Are you sure you wish to Delete the selected Order Reminder?";
}

void TstWindowKeys::toolbarCommandsHaveKeys()
{
    QFETCH(QString, command);
    QFETCH(QKeySequence, keys);
    QFETCH(bool, window);
    QFETCH(QString, opens);
    std::unique_ptr<QDialog> w;
    QAbstractItemView *list = nullptr;
    QWidget *elsewhere = nullptr;
    // The window is chosen from the data tag's prefix, so every "suppliers" row opens the supplier
    // list and the rest the reminders.
    if (QLatin1String(QTest::currentDataTag()).startsWith(QLatin1String("suppliers"))) {
        auto *s = new TfrmManageCustomers(nullptr);
        list = s->sgrdCustomers;
        // A control away from the list for each window: the help button for suppliers, the
        // snooze-hour button for reminders.
        elsewhere = s->btnHelp;
        w.reset(s);
    } else {
        auto *m = new TfrmManageActivities(reminders());
        list = m->sgrdActivities;
        elsewhere = m->tbMain->widgetForAction(m->tbiSnoozeHour);
        w.reset(m);
    }
    QVERIFY(showAndFocus(w.get(), list));
    // The first row is made current so the edit and delete keys have a record to act on.
    QVERIFY(list->model()->rowCount() > 0);
    list->setCurrentIndex(list->model()->index(0, 0));
    if (!command.isEmpty()) {
        auto *action = w->findChild<QAction *>(command);
        QVERIFY(action);
        QCOMPARE(action->shortcut(), keys);
        // The tooltip must end with the key in parentheses, in the platform's own spelling, e.g.
        // "(Ctrl+N)" where Ctrl+N is written so.
        QVERIFY2(action->toolTip().endsWith(QLatin1Char('(') + keys.toString(QKeySequence::NativeText)
                                            + QLatin1Char(')')),
                 qPrintable(action->toolTip()));
        // The action must be among the window's own actions, not only the toolbar's, so its
        // shortcut belongs to the window as a whole.
        QVERIFY(w->actions().contains(action));
        // Keys of a command work from anywhere in the window, not only the list.
        QVERIFY(elsewhere);
        elsewhere->setFocus(Qt::TabFocusReason);
        // Waits for the focus to move, so the key below is sent from outside the list.
        QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
    }
    if (opens.isEmpty())
        return;
    // Any question is answered No, so the delete rows delete nothing.
    messages_->answers = {mrNo};
    QString opened;
    if (window) {
        TestSupport::onNextModal([&](QDialog *d) {
            // Records the class name when the dialog inherits it and its title otherwise, so one
            // column can hold either; "Add Order Reminder" is matched by title because no class
            // has that name.
            opened = d->inherits(qPrintable(opens)) ? opens : d->windowTitle();
            d->reject();
        });
    }
    // Sent to the focused control: the control away from the list for rows with a command, the
    // list itself for the Return row.
    QTest::keySequence(QApplication::focusWidget(), keys);
    // For a question the last recorded message text is what gets compared; a dialog row leaves it
    // to the callback.
    if (!window && !messages_->texts().isEmpty())
        opened = messages_->texts().constLast();
    QCOMPARE(opened, opens);
    // Nothing was deleted by the question answered No.
    QCOMPARE(list->model()->rowCount() > 0, true);
}

void TstWindowKeys::saveAndExitKeysOfTheReminderDialog_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("result");
    QTest::addRow("save new") << false << QKeySequence(QKeySequence::Save) << int(QDialog::Accepted);
    QTest::addRow("save changes") << true << QKeySequence(QKeySequence::Save) << int(QDialog::Accepted);
    QTest::addRow("exit without saving") << false << QKeySequence(Qt::Key_Escape) << int(QDialog::Rejected);
}

void TstWindowKeys::saveAndExitKeysOfTheReminderDialog()
{
    QFETCH(bool, editing);
    QFETCH(QKeySequence, keys);
    QFETCH(int, result);
    TfrmAddActivity d(nullptr);
    auto existing = std::make_shared<TActivity>();
    existing->Subject = QStringLiteral("Paper");
    existing->DueDate = Now.addDays(3);
    existing->AlarmDate = Now.addDays(2);
    if (editing)
        d.PrepareEditActivity(existing);
    else
        d.PrepareNewActivity(Now, 7);
    // The save action differs between a new reminder and changes to an existing one, and only the
    // one for this mode is checked.
    QAction *save = editing ? d.tbiSaveChanges : d.tbiSaveNew;
    // Each tooltip must name the action's own shortcut in the platform's spelling.
    for (QAction *a : {save, d.tbiExit})
        QVERIFY2(a->toolTip().contains(a->shortcut().toString(QKeySequence::NativeText)), qPrintable(a->toolTip()));
    int finished = -1;
    // The callback runs once exec below shows the dialog; it fills in the items so the save is not
    // refused for an empty field.
    TestSupport::onNextModal([&](QDialog *shown) {
        auto *form = static_cast<TfrmAddActivity *>(shown);
        form->txtSubject->setText(QStringLiteral("Envelopes"));
        // The keys work away from the items field too.
        form->cboPriority->setFocus(Qt::TabFocusReason);
        QTest::keySequence(form->cboPriority, keys);
        // When the key did not close the dialog, done(99) ends it anyway, so exec returns 99, the
        // compare fails and the test does not hang.
        if (form->isVisible())
            form->done(99);
    });
    // Blocks until the callback's key press or done() closes the dialog.
    finished = d.exec();
    QCOMPARE(finished, result);
    // Nothing was asked or refused along the way.
    QCOMPARE(messages_->texts(), QStringList());
}

void TstWindowKeys::returnInAnyFieldSavesTheReminder_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("field");
    QTest::addRow("new: items") << false << "txtSubject";
    QTest::addRow("new: due date") << false << "dtpDueDate";
    QTest::addRow("new: reminder box") << false << "chkReminder";
    QTest::addRow("new: priority") << false << "cboPriority";
    QTest::addRow("new: supplier") << false << "cboSupplier";
    QTest::addRow("changes: reminder time") << true << "dtpReminderTime";
    QTest::addRow("changes: items") << true << "txtSubject";
}

void TstWindowKeys::returnInAnyFieldSavesTheReminder()
{
    QFETCH(bool, editing);
    QFETCH(QString, field);
    TfrmAddActivity d(nullptr);
    auto existing = std::make_shared<TActivity>();
    existing->Subject = QStringLiteral("Paper");
    existing->DueDate = Now.addDays(3);
    existing->AlarmDate = Now.addDays(2);
    if (editing)
        d.PrepareEditActivity(existing);
    else
        d.PrepareNewActivity(Now, 7);
    QStringList toldWhileEmpty;
    bool stayedOpenWhileEmpty = false;
    TestSupport::onNextModal([&](QDialog *shown) {
        auto *form = static_cast<TfrmAddActivity *>(shown);
        // Looks the field up by object name, so one test covers every row's control.
        auto *input = form->findChild<QWidget *>(field);
        QVERIFY(input);
        input->setFocus(Qt::TabFocusReason);
        // Without items the save is refused once, and the dialog stays.
        form->txtSubject->clear();
        QTest::keyClick(input, Qt::Key_Return);
        // The messages are taken right after the first Return, before the second can add any.
        toldWhileEmpty = messages_->texts();
        stayedOpenWhileEmpty = form->isVisible();
        form->txtSubject->setText(QStringLiteral("Envelopes"));
        // With items filled in, the same Return from the same field must save and close.
        QTest::keyClick(input, Qt::Key_Return);
        if (form->isVisible())
            form->done(99);
    });
    // The dialog ended by accepting, and the saved reminder holds the text typed last.
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(toldWhileEmpty, QStringList{"Please enter Items to Order before continuing."});
    QVERIFY(stayedOpenWhileEmpty);
    QCOMPARE(d.Activity->Subject, QStringLiteral("Envelopes"));
}

void TstWindowKeys::returnInTheManageWindowOpensOrPresses()
{
    TfrmManageActivities w(reminders());
    QVERIFY(showAndFocus(&w, w.sgrdActivities));
    // A row is current as soon as the window opens, without any arrow key.
    QVERIFY(w.sgrdActivities->currentRow() >= 0);
    // Return in the list opens the selected reminder.
    QString title;
    TestSupport::onNextModal([&](QDialog *d) {
        title = d->windowTitle();
        d->reject();
    });
    QTest::keyClick(w.sgrdActivities, Qt::Key_Return);
    QCOMPARE(title, QStringLiteral("Edit Order Reminder"));
    // On a toolbar button it presses that button.
    QWidget *remove = w.tbMain->widgetForAction(w.tbiDeleteActivity);
    // Showing again is harmless for an open window; it moves the focus onto the delete button.
    QVERIFY(showAndFocus(&w, remove));
    messages_->answers = {mrNo};
    // Return on a focused toolbar button presses it, raising the delete question, answered No.
    QTest::keyClick(remove, Qt::Key_Return);
    QCOMPARE(messages_->texts(), QStringList{"Are you sure you wish to Delete the selected Order Reminder?"});
    QCOMPARE(reminders().list().size(), 2);
    // Off the list and the toolbar, Return presses the default button, Close.
    QVERIFY(showAndFocus(&w, w.btnClose));
    QTest::keyClick(w.btnClose, Qt::Key_Return);
    QVERIFY(!w.isVisible());
}

void TstWindowKeys::reminderHintsNameTheKeysInTheLanguage()
{
    // New forms are built on each call so their tooltips are made under the language set at that
    // moment; they are destroyed when the lambda returns.
    auto hints = [this] {
        QStringList out;
        TfrmManageActivities manage(reminders());
        TfrmAddActivity add(nullptr);
        for (QAction *a : {manage.tbiAddActivity, manage.tbiEditActivity, manage.tbiDeleteActivity, manage.tbiExit,
                           add.tbiSaveNew, add.tbiSaveChanges, add.tbiExit})
            out << a->toolTip();
        return out;
    };
    const auto english = hints();
    QCOMPARE(english, (QStringList{"Add Reminder (Ctrl+N)", "Edit Reminder (F2)", "Delete Reminder (Del)", "Exit (Esc)",
                                   "Save New Reminder (Ctrl+S)", "Save Reminder Changes (Ctrl+S)",
                                   "Exit without Saving (Esc)"}));
    // The language is set back to English before comparing, because a failing QCOMPARE returns at
    // once and would leave later tests in the other language.
    SetDictionaryLanguage(8);
    const auto german = hints();
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(german, (QStringList{"Erinnerung hinzufügen (Strg+N)", "Erinnerung bearbeiten (F2)",
                                  "Erinnerung löschen (Entf)", "Beenden (Esc)", "Neue Erinnerung speichern (Strg+S)",
                                  "Änderungen an der Erinnerung speichern (Strg+S)", "Ohne Speichern beenden (Esc)"}));
}

void TstWindowKeys::dateBoxDropsItsCalendarDown_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("key");
    const struct {
        const char *name;
        QKeySequence key;
    } keys[] = {{"Alt+Down", QKeySequence(Qt::ALT | Qt::Key_Down)},
                {"F4", QKeySequence(Qt::Key_F4)},
                {"Alt+Up", QKeySequence(Qt::ALT | Qt::Key_Up)}};
    // Every window is paired with every key: five windows by three keys make fifteen rows, tagged
    // e.g. "order wizard: F4".
    for (const char *window : {"order wizard", "multiple quote requests", "new reminder", "archive database",
                               "report period"})
        for (const auto &k : keys)
            QTest::addRow("%s: %s", window, k.name) << QString::fromLatin1(window) << k.key;
}

void TstWindowKeys::dateBoxDropsItsCalendarDown()
{
    QFETCH(QString, window);
    QFETCH(QKeySequence, key);
    // The wizard's currency, delivery address and chart templates.
    QVERIFY(TestSupport::insertWizardBasics());
    // Declared before shown, so it is destroyed after the window that was given it.
    TOrderWizard wizard(ProgramReferenceData(), db());
    std::unique_ptr<QWidget> shown;
    QDateTimeEdit *box = nullptr;
    if (window == QLatin1String("order wizard")) {
        auto *w = new TfrmMainAddAnOrder(nullptr, wizard);
        shown.reset(w);
        box = w->dtpEstimatedCompletionDate;
    } else if (window == QLatin1String("multiple quote requests")) {
        auto *w = new TfrmAddMultiRFQ(nullptr, wizard);
        shown.reset(w);
        box = w->dtpEstimatedCompletionDate;
    } else if (window == QLatin1String("new reminder")) {
        auto *w = new TfrmAddActivity(nullptr);
        shown.reset(w);
        box = w->dtpDueDate;
    } else if (window == QLatin1String("archive database")) {
        auto *w = new TfrmArchiveDatabase(nullptr);
        shown.reset(w);
        box = w->dtpArchiveDate;
    } else {
        auto *w = new TfrmSetupReport(nullptr);
        shown.reset(w);
        // Showing chooses last month; the dates are typed for "Custom".
        w->show();
        w->cboReportDateSelection->setCurrentIndex(w->cboReportDateSelection->count() - 1);
        box = w->dtpStartDate;
    }
    QVERIFY(box);
    QVERIFY(showAndFocus(shown.get(), box));
    // A disabled box could not drop its calendar, so the row would prove nothing.
    QVERIFY(box->isEnabled());
    // The cursor in the year, where a step would have taken a year off.
    box->setCurrentSection(QDateTimeEdit::YearSection);
    const QDate before = box->date();
    QTest::keySequence(box, key);
    QCOMPARE(box->date(), before);
    // The dropped calendar is the active popup holding the box's own calendar widget.
    QWidget *calendar = QApplication::activePopupWidget();
    QVERIFY2(calendar && calendar->isAncestorOf(box->calendarWidget()), "no calendar dropped down");
    // The calendar takes the keys: a week on, and Return takes the day.
    QWidget *keys = calendar->focusWidget() ? calendar->focusWidget() : calendar;
    // Down moves the calendar's selection one week on, and Return takes that day and closes the
    // popup.
    QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(keys, Qt::Key_Return);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(box->date(), before.addDays(7));
    // Escape closes it again and keeps the date.
    QTest::keySequence(box, key);
    QCOMPARE(QApplication::activePopupWidget(), calendar);
    keys = calendar->focusWidget() ? calendar->focusWidget() : calendar;
    // Escape closes the popup without changing the date.
    QTest::keyClick(keys, Qt::Key_Escape);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(box->date(), before.addDays(7));
    // On failure, the recorded texts are joined with "|" into the message.
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join(QLatin1Char('|'))));
}

// QTEST_MAIN creates the QApplication that widgets need and runs every slot; the moc include
// supplies the Q_OBJECT code for a class declared in this source file.
QTEST_MAIN(TstWindowKeys)
#include "tst_windowkeys.moc"
