// The stage e-mail in the running program: completing a stage whose e-mail
// prompt is set opens the order e-mail window, "Send Email" delivers the mail
// to a local SMTP server, and the order's sent-mail grid lists it.

#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "core/users/usersession.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/orderemail.h"
#include "documents/forms/sendmail.h"
#include "documents/mail/mailaccounts.h"
#include "mainwindow/mainwindow.h"
#include "orders/chartfixture.h"
#include "orders/forms/chartview.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/autoclosemessages.h"
#include "support/forms/labelledinputs.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeView>
#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace ChartFixture;

namespace {

// The cells of a view as a screen reader reads them; none reads as markup.
QStringList cellsRead(QAbstractItemView *view)
{
    // Collects the accessible Name of each child whose role is Cell, in child order; children with
    // any other role are skipped.
    QStringList cells;
    // With no accessible interface for the view the loop never runs and an empty list comes back.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; list && i < list->childCount(); ++i) {
        QAccessibleInterface *child = list->child(i);
        if (!child || child->role() != QAccessible::Cell)
            continue;
        const QString text = child->text(QAccessible::Name);
        // One cell carrying "<html" or "<font" replaces the whole result with a single entry
        // naming that text, so any comparison against the expected cells fails and prints what was
        // read.
        if (text.contains(QLatin1String("<html")) || text.contains(QLatin1String("<font")))
            return {QStringLiteral("markup read: ") + text};
        cells << text;
    }
    return cells;
}

// The fixed moment init sets the clock to; placedOrder counts order dates back from it: three days
// for the order's own date, one day for its creation date.
const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));

// Finds the first visible window of type T each 50 ms and hands it to act
// once; a window act leaves open is closed unsent so no test hangs.
template <typename T>
class WindowWatch
{
public:
    // The timer fires only while an event loop runs, so act is called from inside whatever loop
    // the triggering click or key opens; the watch must exist before that call.
    explicit WindowWatch(std::function<void(T *)> act)
    {
        poll_.setInterval(50);
        QObject::connect(&poll_, &QTimer::timeout, [this, act] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *window = qobject_cast<T *>(w); window && window->isVisible() && !seen) {
                    seen = true;
                    poll_.stop();
                    act(window);
                    // T must offer done(), as a dialog does; result code 7 ends a window act left
                    // open, for example when a QCOMPARE inside act failed and returned early from
                    // the lambda.
                    if (window->isVisible())
                        window->done(7);
                    return;
                }
        });
        poll_.start();
    }
    // Read after the triggering call returns: false means no visible window of type T appeared
    // while the event loop ran.
    bool seen = false;

private:
    // Held by value, so polling stops when the watch leaves scope, and the captured this stays
    // valid for as long as the timer can fire.
    QTimer poll_;
};

} // namespace

class TstMainWindowMail : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, building a fresh profile, database, mail server and main
    // window; cleanup tears them down after each one.
    void init();
    void cleanup();
    void stageEmailIsSentAndListed();
    void allSentEmailsFollowEveryLoad_data();
    void allSentEmailsFollowEveryLoad();
    void keyboardComesBackAfterTheStageEmail();
    void accountMenusFollowTheChoice();
    void cancelSendsTheStatusMail();
    void tabLeavesTheStatusMailText();

private:
    // An order from Alder placed yesterday, as the window lists it.
    TOrder *placedOrder(const QString &number);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TestSupport::AutoCloseMessages> shown_;
    std::unique_ptr<TestSmtpServer> smtp_;
    std::unique_ptr<TfrmMainKavelundPurvexa> window_;
};

void TstMainWindowMail::init()
{
    // Folders under the home directory; mkpath also creates Templates/images, so the template
    // below is written into a folder that exists.
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder + "Templates/images");
    TestSupport::writeTestProfile(App().AppDataFolder);
    // A minimal order template with placeholder tokens, written before the window starts so the
    // order documents have one to fill.
    TestSupport::writeFile(App().DocumentsFolder + "Templates/PODefault.html",
                           "<html><body><p>[BODY_TEXT]</p>[PLAIN_TEXT_START]Order [PURCHASE_ORDER_NO]"
                           "[PLAIN_TEXT_END]</body></html>\r\n");
    // An empty temporary database; if it is not ready, QVERIFY2 fails init with the database's
    // error text.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    shown_ = std::make_unique<TestSupport::AutoCloseMessages>();
    // Pins the clock so every date in orders and sent-mail rows derives from Monday; cleanup sets
    // a null QDateTime back.
    Clock::setNow(Monday);

    smtp_ = std::make_unique<TestSmtpServer>(QStringLiteral("plain"));
    // A port above zero means the server is listening; the account below is pointed at it.
    QVERIFY(smtp_->port() > 0);
    window_ = std::make_unique<TfrmMainKavelundPurvexa>();
    // Large enough that the chart and grids get real geometry; clicks need laid-out widgets, so
    // the window is also shown and exposed first.
    window_->setGeometry(0, 0, 1300, 900);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // The window has read the settings: the account is pointed at the server now.
    TEmailAccountSettings &account = App().Settings.EmailAccounts[0];
    account.AccountName = QStringLiteral("Office");
    account.SMTPServer = QStringLiteral("127.0.0.1");
    account.SMTPPort = smtp_->port();
    account.YourEmail = QStringLiteral("buyer@example.test");
    account.UserName = QStringLiteral("Buyer");

    // Account numbers count from one: 1 picks EmailAccounts[0], the account just set up, as
    // accountMenusFollowTheChoice shows when its third menu item gives current() 3.
    CurrentEmailAccounts().SelectEmailAccount(1, true);
    // The edit right comes from the session: its first user, made from the
    // settings' name, is the administrator.
    App().Settings.SharedDatabase = true;
    // The session reads its users from this database, so it must point at the temporary one before
    // LoadUsers.
    App().Settings.DatabaseLocation = db_->path();
    App().Settings.Name = QStringLiteral("Anna");
    QVERIFY(window_->userSession().LoadUsers());
    // Set after LoadUsers, so the name refers to the user that call created.
    window_->userSession().LoggedInUserName = QStringLiteral("Anna");
    // SupplierID 1 is the supplier placedOrder assigns, so the order's EmailAddress and the AC-9
    // in the cancel mail's subject both come from this row.
    QVERIFY(Query(TdmOrders::dbKavelund(), QStringLiteral("insert into Customers (SupplierID, CompanyName, "
                                                          "EmailAddress, AccountNumber) values "
                                                          "(1, 'Alder Components', 'sales@alder.test', 'AC-9')"))
                .exec());
}

void TstMainWindowMail::cleanup()
{
    // Released in reverse order of creation, so the window is gone before the server and the
    // database it was pointed at; the clock returns to real time last.
    window_.reset();
    smtp_.reset();
    shown_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

TOrder *TstMainWindowMail::placedOrder(const QString &number)
{
    const QSqlDatabase dbk = TdmOrders::dbKavelund();
    TOrder made;
    // The order is created with the purchase-order stages in a new states row; the update then
    // gives it supplier 1 and a creation date one day before Monday.
    addOrder(dbk, {number, false, true, 1, Monday.addDays(-3), addStatesRow(dbk, purchaseOrderStages())}, made);
    Query placed(dbk, QStringLiteral("update SupplierOrders set SupplierID = 1, OrderCreationDate = :d where OrderID = :id"));
    placed.bind(QStringLiteral(":d"), Monday.addDays(-1)).bind(QStringLiteral(":id"), made.OrderID);
    // A failed update returns null, which callers catch with QVERIFY.
    if (!placed.exec())
        return nullptr;
    // The reload makes the window build its own TOrder; the returned pointer is into the window's
    // list, so later changes such as a stage's Emailed flag show through it.
    window_->LoadOrders();
    window_->FillOrderTree();
    return window_->orderTree().LoadedOrders.find(made.OrderID);
}

void TstMainWindowMail::stageEmailIsSentAndListed()
{
    TfrmMainKavelundPurvexa &window = *window_;
    RecordingMessageService &messages = *messages_;
    TestSupport::AutoCloseMessages &shown = *shown_;
    TestSmtpServer &smtp = *smtp_;

    // The window's own record of the order, from its list.
    TOrder *listed = placedOrder(QStringLiteral("PO-7"));
    QVERIFY(listed);
    // made and order name the same object; made is only read for its OrderID.
    const TOrder &made = *listed;
    TOrder &order = *listed;
    QCOMPARE(order.EmailAddress, QStringLiteral("sales@alder.test"));
    // The chart must be shown so the stage boxes have rectangles to click.
    window.ShowSelectedOrderChart(&order);

    // The double-click below returns only after the mail window has been handled, so the watch is
    // started first and acts from inside that window's loop.
    WindowWatch<TfrmEmailDisplay> watch([](TfrmEmailDisplay *mail) {
        // A failing QCOMPARE here returns from the lambda only; the failure is still recorded, and
        // the watch closes the window unsent.
        QCOMPARE(mail->txtEmailTo->text(), QStringLiteral("sales@alder.test"));
        QTest::mouseClick(mail->elbtnSendEmail, Qt::LeftButton);
    });
    auto *chart = window.findChild<ChartView *>(QStringLiteral("imgOrderProgress"));
    QVERIFY(chart);
    // Stage 1's box centre is in chart coordinates; toViewport maps it so the double-click lands
    // on that stage and completes it.
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {},
                       chart->toViewport(order.ProgressChart().stage(1).BoxRect.center()));
    // On failure the recorded messages are printed, showing any prompt that came up instead of the
    // mail window.
    QVERIFY2(watch.seen, qPrintable(messages.texts().join(" | ")));
    QVERIFY2(shown.texts().contains(QStringLiteral("The Purchase Order Email has been sent.")),
             qPrintable(messages.texts().join(" | ")));
    QVERIFY(order.ProgressChart().stage(1).Emailed);
    // mail(1) is the first mail the server received; an empty object means none arrived.
    const QJsonObject mail = smtp.mail(1);
    QVERIFY(!mail.isEmpty());
    // The last part's name starts with the order number and a dash.
    QVERIFY(TestSmtpServer::partNames(mail).last().startsWith(QStringLiteral("PO-7-")));

    auto *grid = window.findChild<QTableWidget *>(QStringLiteral("sgrdOrderSentEmailLog"));
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 1);
    // Column 1 holds the subject.
    QVERIFY(grid->item(0, 1)->text().contains(QStringLiteral("PO-7 - Order Placed")));
    // A screen reader reads the cells' words, not their markup.
    const QStringList readInTab = cellsRead(grid);
    // Cells read address, then subject; the trailing separator shows that the subject cell ends
    // right after the order's title.
    QVERIFY2(readInTab.join('|').contains("sales@alder.test|Purchase Order: PO-7 - Order Placed|"), qPrintable(readInTab.join('|')));

    // All Sent Emails lists it once its tab is shown; a click on the row
    // selects its order (the panels take clicks once the list is loaded).
    window.EnableCommands(true);
    auto *pager = window.findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
    auto *all = window.findChild<QTableView *>(QStringLiteral("sgrdAllSentEmailLog"));
    QVERIFY(pager && all);
    pager->setCurrentWidget(window.findChild<QWidget *>(QStringLiteral("tabAllSentEmails")));
    QCOMPARE(all->model()->rowCount(), 1);
    // The model's own data for the order-number column carries an html prefix; the screen-reader
    // reading below gets the number without it.
    QCOMPARE(all->model()->index(0, 0).data().toString(), QStringLiteral("<html>PO-7"));
    const QStringList readInAll = cellsRead(all);
    // In this list the order number comes first, ahead of the address and subject.
    QVERIFY2(readInAll.join('|').startsWith("PO-7|sales@alder.test|Purchase Order: PO-7 - Order Placed|"), qPrintable(readInAll.join('|')));
    QVERIFY(all->model()->index(0, 2).data().toString().contains(QStringLiteral("PO-7 - Order Placed")));
    auto *tree = window.findChild<QTreeView *>(QStringLiteral("treePurchaseOrders"));
    QVERIFY(tree);
    // With the selection cleared, only the click below can make the order current.
    tree->selectionModel()->clear();
    QVERIFY(!tree->currentIndex().isValid());
    const QModelIndex cell = all->model()->index(0, 1);
    // The tab's page is laid out from the event loop.
    QVERIFY(QTest::qWaitFor([&] { return all->viewport()->rect().contains(all->visualRect(cell).center()); }));
    QTest::mouseClick(all->viewport(), Qt::LeftButton, {}, all->visualRect(cell).center());
    QVERIFY(window.orderTree().selectedOrder());
    QCOMPARE(window.orderTree().selectedOrder()->OrderID, made.OrderID);
    // The tree keeps the order's ID under Qt::UserRole, so this shows that the click moved the
    // tree as well.
    QCOMPARE(tree->currentIndex().data(Qt::UserRole).toInt(), made.OrderID);
}

void TstMainWindowMail::allSentEmailsFollowEveryLoad_data()
{
    // shownMeanwhile decides which tab is current while the new mail is logged and the orders
    // reload.
    QTest::addColumn<bool>("shownMeanwhile");
    QTest::addRow("the tab shown") << true;
    QTest::addRow("the tab behind the suppliers") << false;
}

// A mail another computer logged is in All Sent Emails after the next load
// of the list, whether the tab was on screen during the load or shown after.
void TstMainWindowMail::allSentEmailsFollowEveryLoad()
{
    QFETCH(bool, shownMeanwhile);
    TOrder *order = placedOrder(QStringLiteral("PO-8"));
    QVERIFY(order);
    const int orderID = order->OrderID;
    auto *pager = window_->findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
    auto *all = window_->findChild<QTableView *>(QStringLiteral("sgrdAllSentEmailLog"));
    QVERIFY(pager && all);
    QWidget *tab = window_->findChild<QWidget *>(QStringLiteral("tabAllSentEmails"));
    // The false row puts the customer list in front, so All Sent Emails is hidden during the load.
    pager->setCurrentWidget(shownMeanwhile ? tab : window_->findChild<QWidget *>(QStringLiteral("tabCustomerList")));
    QCOMPARE(all->model()->rowCount(), 0);

    // Written straight into EmailStore, as another computer sharing the database would write it;
    // "To" is quoted because TO is an SQL keyword.
    Query logged(TdmOrders::dbKavelund(),
                 QStringLiteral("insert into EmailStore (\"To\", Title, DateSent, OrderID) values"
                                " ('sales@alder.test', 'PO-8 - Order Placed', :sent, :id)"));
    // Dated Monday, stored in the database's date format through toDbDate.
    logged.bind(QStringLiteral(":sent"), toDbDate(Monday)).bind(QStringLiteral(":id"), orderID);
    QVERIFY2(logged.exec(), qPrintable(logged.errorText()));
    window_->LoadOrders();
    window_->FillOrderTree();
    // In the true row this tab is already current, and QTabWidget emits no currentChanged for the
    // same page, so the row must come from the load itself.
    pager->setCurrentWidget(tab);
    QCOMPARE(all->model()->rowCount(), 1);
    QCOMPARE(all->model()->index(0, 0).data().toString(), QStringLiteral("<html>PO-8"));
    QVERIFY(all->model()->index(0, 2).data().toString().contains(QStringLiteral("PO-8 - Order Placed")));
}

// A German clerk at the keyboard: F9 completes the stage, Return on "E-Mail
// senden" sends its e-mail; once the mail window and the message have
// closed, the main window has the keyboard again, without Alt+Tab.
void TstMainWindowMail::keyboardComesBackAfterTheStageEmail()
{
    TfrmMainKavelundPurvexa &window = *window_;
    const int German = 8;
    QVERIFY(SetDictionaryLanguage(German));
    // The guard restores English even when a QVERIFY returns early, so later tests read English
    // text.
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TOrder *made = placedOrder(QStringLiteral("PO-8"));
    QVERIFY(made);
    window.EnableCommands(true);
    // Selecting the order makes it the target of F9.
    QVERIFY(window.orderTree().SelectOrderByID(made->OrderID));
    auto *tree = window.findChild<QTreeView *>(QStringLiteral("treePurchaseOrders"));
    QVERIFY(tree);
    // Activation goes through the window system, so the wait continues until the main window is
    // really the active one.
    window.activateWindow();
    tree->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }));

    QString sendCaption;
    // The caption is copied out because the window is closed by the time it is compared.
    WindowWatch<TfrmEmailDisplay> watch([&sendCaption](TfrmEmailDisplay *mail) {
        sendCaption = mail->elbtnSendEmail->text();
        // Return goes to the window rather than the button; the mail the server receives shows it
        // reached the send action.
        QTest::keyClick(mail, Qt::Key_Return);
    });
    // F9 goes to the tree holding the selected order and returns only after the watch has handled
    // the mail window.
    QTest::keyClick(tree, Qt::Key_F9);
    QVERIFY2(watch.seen, qPrintable(messages_->texts().join(" | ")));
    QCOMPARE(sendCaption, QStringLiteral("E-Mail senden"));
    QVERIFY(!smtp_->mail(1).isEmpty());
    // The desktop hands the keyboard over through its event queue.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    // A visible focus widget means the keyboard lands on a live control, not on one left over from
    // the closed mail window.
    QVERIFY(window.focusWidget());
    QVERIFY(window.focusWidget()->isVisible());
}

void TstMainWindowMail::accountMenusFollowTheChoice()
{
    TSettings &s = App().Settings;
    // Index 1 is left blank, so its menu item shows a default name and choosing it brings up the
    // offer to configure it.
    s.EmailAccounts[1] = TEmailAccountSettings();   // neither named nor set up
    // Index 2 copies the working account under another name, so it can be chosen without a prompt.
    s.EmailAccounts[2] = s.EmailAccounts[0];
    s.EmailAccounts[2].AccountName = QStringLiteral("On the Road");
    // The menu is rebuilt from the settings only on this call.
    window_->refreshEmailAccountItems();

    auto *button = window_->findChild<QToolButton *>(QStringLiteral("btnEmailSelect"));
    QVERIFY(button && button->menu());
    QCOMPARE(button->toolTip(), QStringLiteral("Select your Email Account"));
    const QList<QAction *> items = button->menu()->actions();
    // One item per account in EmailAccounts order, the blank one included.
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->text(), QStringLiteral("Office"));
    QCOMPARE(items.at(1)->text(), QStringLiteral("I'm at Home"));
    QCOMPARE(items.at(2)->text(), QStringLiteral("On the Road"));
    // Office is checked because init selected account 1.
    QVERIFY(items.at(0)->isChecked());
    auto *picture = window_->findChild<QLabel *>(QStringLiteral("imgTopEmail"));
    QCOMPARE(picture->accessibleName(), QStringLiteral("Office"));
    // Kept to show that the picture changes with the account and returns to the same image.
    const QImage office = picture->pixmap().toImage();

    items.at(2)->trigger();
    // The third item selects account 3, counting from one.
    QCOMPARE(CurrentEmailAccounts().current(), 3);
    QVERIFY(items.at(2)->isChecked());
    QCOMPARE(picture->accessibleName(), QStringLiteral("On the Road"));
    QVERIFY(picture->pixmap().toImage() != office);

    // An account that is not set up is asked about and not taken, whatever
    // the answer; the check goes back to the current one.
    messages_->answers = {mrNo};
    items.at(1)->trigger();
    QCOMPARE(messages_->texts(), QStringList{"Your Email Options have not been configured for this account.\r\n\r\n"
                                             "Would you like to configure your Email Options now?"});
    QCOMPARE(CurrentEmailAccounts().current(), 3);
    QVERIFY(items.at(2)->isChecked() && !items.at(1)->isChecked());

    // A switch made in a mail window is the program's: the main window's
    // menu and picture follow it.
    TfrmSendMail mail(s, TdmOrders::dbKavelund(), window_.get());
    mail.LoadAccountIntoSendMail();
    QCOMPARE(mail.lblAccountName->text(), QStringLiteral("On the Road"));
    QVERIFY(mail.lblAccountName->font().bold());
    QCOMPARE(mail.accountBar->elsb_EmailAccount->toolTip(), QStringLiteral("E-mail Account"));
    const QList<QAction *> own = mail.accountBar->accountMenu->menu->actions();
    // Its own menu starts on the account chosen in the main window, the third item.
    QVERIFY(own.at(2)->isChecked());
    // Choosing here sets the program's account back to 1; the main menu and picture follow, down
    // to the same image as before.
    own.at(0)->trigger();
    QCOMPARE(CurrentEmailAccounts().current(), 1);
    QCOMPARE(mail.lblAccountName->text(), QStringLiteral("Office"));
    QVERIFY(own.at(0)->isChecked());
    QVERIFY(items.at(0)->isChecked());
    QCOMPARE(picture->accessibleName(), QStringLiteral("Office"));
    QCOMPARE(picture->pixmap().toImage(), office);

    // Checked without a click (a screen reader's toggle): the same choice.
    items.at(2)->setChecked(true);
    QCOMPARE(CurrentEmailAccounts().current(), 3);
    QCOMPARE(picture->accessibleName(), QStringLiteral("On the Road"));
    QVERIFY(items.at(2)->isChecked() && !items.at(0)->isChecked());

    // An account's name shows in both menus as typed, its "&" no shortcut.
    const QString typed = QStringLiteral("Sales & Purchasing");
    // The typed name contains an "&", which a menu would otherwise read as a shortcut marker.
    s.EmailAccounts[2].AccountName = typed;
    window_->refreshEmailAccountItems();
    // The mail window's menus are synced by hand after the settings change.
    mail.accountBar->SyncEmailAccountMenus();
    for (const QAction *item : {items.at(2), own.at(2)}) {
        QCOMPARE(TestSupport::shownCaption(item->text()), typed);
        // QKeySequence::mnemonic finds a shortcut only for a single "&" before a character, so an
        // empty result means no Alt shortcut was made from the name.
        QVERIFY2(QKeySequence::mnemonic(item->text()).isEmpty(), qPrintable(item->text()));
    }
    QCOMPARE(picture->accessibleName(), typed);
    QCOMPARE(mail.lblAccountName->text(), typed);
}

void TstMainWindowMail::cancelSendsTheStatusMail()
{
    const QSqlDatabase dbk = TdmOrders::dbKavelund();
    TOrder order;
    // Built directly rather than through placedOrder, so no update moves its creation date or
    // supplier afterwards.
    addOrder(dbk, {QStringLiteral("PO-8"), false, true, 1, Monday.addDays(-3), addStatesRow(dbk, purchaseOrderStages())},
             order);
    addItem(dbk, order.OrderID, 2, 0, false);
    window_->EnableCommands(true);
    window_->LoadOrders();
    window_->FillOrderTree();
    // The selection makes this order the one the cancel command acts on.
    QVERIFY(window_->orderTree().SelectOrderByID(order.OrderID));

    WindowWatch<TfrmSendMail> watch([](TfrmSendMail *mail) {
        QCOMPARE(mail->txtEmailTo->text(), QStringLiteral("sales@alder.test"));
        // The subject joins the order number, the action and the customer's account number.
        QCOMPARE(mail->txtEmailSubject->text(),
                 QStringLiteral("Purchase Order: PO-8 - Cancel Purchase Order - Account Number: AC-9"));
        QVERIFY(mail->memEmail->toPlainText().startsWith(QStringLiteral("Please cancel the above Purchase Order.")));
        QTest::mouseClick(mail->elbtnSendEmail, Qt::LeftButton);
    });
    // The first question the command asks is answered Yes, which lets the mail window open.
    messages_->answers = {mrYes};
    window_->command(QStringLiteral("tbiCancelOrder2"))->trigger();
    QVERIFY2(watch.seen, qPrintable(messages_->texts().join(" | ")));
    // The cancel mail reports a different text from the stage e-mail's.
    QVERIFY(shown_->texts().contains(QStringLiteral("The Email has been sent.")));
    const QJsonObject mail = smtp_->mail(1);
    QVERIFY(!mail.isEmpty());

    // There is no where clause because this order is the only row, so the first row is this order.
    Query flags(DbRows::db(), QStringLiteral("select OrderCancelled, OrderCancelEmailSent from SupplierOrders"));
    QVERIFY(flags.first());
    QVERIFY(flags.flag("OrderCancelled"));
    QVERIFY(flags.flag("OrderCancelEmailSent"));
    auto *grid = window_->findChild<QTableWidget *>(QStringLiteral("sgrdOrderSentEmailLog"));
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(grid->item(0, 1)->text().contains(QStringLiteral("Cancel Purchase Order")));
}

void TstMainWindowMail::tabLeavesTheStatusMailText()
{
    TOrder *made = placedOrder(QStringLiteral("PO-8"));
    QVERIFY(made);
    window_->EnableCommands(true);
    QVERIFY(window_->orderTree().SelectOrderByID(made->OrderID));

    QString text;
    QString afterTab;
    // The focused controls by name: the window is gone when they are checked.
    QString next;
    QString back;
    WindowWatch<TfrmSendMail> watch([&](TfrmSendMail *mail) {
        // Focus goes to the body first, so the Tab starts from there.
        mail->memEmail->setFocus(Qt::TabFocusReason);
        text = mail->memEmail->toPlainText();
        // By default a plain text edit inserts a tab character on Tab; here the text read
        // afterwards must match the text read before.
        QTest::keyClick(mail->memEmail, Qt::Key_Tab);
        QWidget *focused = mail->focusWidget();
        next = focused ? focused->objectName() : QString();
        afterTab = mail->memEmail->toPlainText();
        // Shift+Tab is sent to whichever widget took focus, and only if one did.
        if (focused)
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ShiftModifier);
        back = mail->focusWidget() ? mail->focusWidget()->objectName() : QString();
        // Cancel closes the window without sending, which the empty server inbox checked below
        // confirms.
        mail->elbtnCancelEmail->click();
    });
    // The command opens the send-mail window, which the watch handles before trigger returns.
    window_->command(QStringLiteral("tbiOrderStatusEmail"))->trigger();
    QVERIFY2(watch.seen, qPrintable(messages_->texts().join(" | ")));
    // The supplier's mail is as the program wrote it; the keyboard went on
    // to the next control and came back.
    QVERIFY(!text.isEmpty());
    QCOMPARE(afterTab, text);
    QVERIFY(!afterTab.contains(QLatin1Char('\t')));
    QVERIFY(!next.isEmpty());
    QVERIFY(next != QLatin1String("memEmail"));
    // Shift+Tab from the next control brings focus back to the body.
    QCOMPARE(back, QStringLiteral("memEmail"));
    QVERIFY(smtp_->mail(1).isEmpty());
}

// QTEST_MAIN creates the QApplication and runs each private slot as a test, with init and cleanup
// around it; the moc include compiles the Q_OBJECT class declared in this file.
QTEST_MAIN(TstMainWindowMail)
#include "tst_mainwindowmail.moc"
