// The double-click on the selected order's chart as a guarded command: the
// refusals before the lock, the lock, audit row and update notice around a
// click that changed something, and what the screen and the file hold after
// a failed write or an exception, on a shared database in a real file.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/forms/commandrunner.h"
#include "core/lock/lockfiles.h"
#include "orders/chartfixture.h"
#include "orders/forms/chartcommands.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/fakeorderhost.h"
#include "support/testsupport.h"

#include <QFile>
#include <QTest>

#include <stdexcept>

using namespace ChartFixture;

namespace {
// Fixed clock for each test; makeOrder dates an authorisation ten days before it, and the notice
// case writes an update one minute after it and moves the clock to two minutes.
const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));
// Refusal expected when the logged-in user has no edit right; the two spaces after the first
// sentence are part of the compared text.
const QString EditNotAllowed = QStringLiteral(
    "You can only View Orders/Quotes, not Edit them.  Please contact your Administrator for further advice.");
}

// Each test drives ProgressChartMouseDown on order PO-1, with FakeRules answering the questions,
// log-ins and user look-ups the click needs, then checks messages, audit rows, the lock and notice
// files and what the database holds.
class TstChartCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void refusesCancelledAndOnHold_data();
    void refusesCancelledAndOnHold();
    void ignoresAllButLeftDoubleClick_data();
    void ignoresAllButLeftDoubleClick();
    void stopsBeforeTheLock_data();
    void stopsBeforeTheLock();
    void completesTheOrderUnderTheLock();
    void auditNamesTheNumberTheOrderGoesBy_data();
    void auditNamesTheNumberTheOrderGoesBy();
    void refusedUnderTheLockWritesNoNotice_data();
    void refusedUnderTheLockWritesNoNotice();
    void failedStatusSaveShowsWhatIsStored();
    void refreshesTheOrderAfterReceivedItems();
    void exceptionReleasesTheLockAndReloads();

private:
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    void makeOrder(bool authorised);
    // twice marks the second click of a double click; the defaults make this a left double click
    // on the selected order.
    void doubleClick(const QPoint &p, Qt::MouseButton button = Qt::LeftButton, bool twice = true)
    {
        ProgressChartMouseDown(f_->host, order_.get(), button, twice, p.x(), p.y(), rules_);
    }
    // Stage i of the chart held in memory, as the screen shows it.
    TGraphicalState &entry(int i) { return order_->ProgressChart().stage(i); }
    // The stored states row, with a StateNCompleted and StateNEmailed column for each stage N.
    QVariantMap stored() { return statesRow(db(), order_->MasterStatesID); }
    QVariantMap orderRow() { return row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), order_->OrderID); }
    // The chart on the screen is the one in the file.
    void verifyChartAsStored();

    std::unique_ptr<CommandFixtureOf<FakeOrderHost>> f_;
    std::unique_ptr<TOrder> order_;
    // init fills these for the administrator user; tests change single fields to steer a click.
    FakeRules rules_;
};

void TstChartCommands::init()
{
    Clock::setNow(Monday);
    f_ = std::make_unique<CommandFixtureOf<FakeOrderHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    // With a shared database the click goes through the lock file and update notice these tests
    // inspect.
    f_->host.settings.SharedDatabase = true;
    // Anna, the first user of a new database, is its administrator.
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    // As at start-up: orders loaded, poll started.
    f_->host.shared.MarkRefreshed();
    f_->host.shared.RestartUpdatePoll();
    // Fresh each test: one administrator with ID 1, level 3 and limit 0.0, logged in; emailResult
    // is the reply to an e-mail offer.
    rules_ = FakeRules();
    rules_.loggedIn = QStringLiteral("Anna");
    rules_.users = {{1, QStringLiteral("Anna"), true, 3, 0.0}};
    rules_.emailResult = 2;
}

void TstChartCommands::cleanup()
{
    order_.reset();
    f_.reset();
    Clock::setNow(QDateTime());
}

void TstChartCommands::makeOrder(bool authorised)
{
    order_ = std::make_unique<TOrder>();
    // An authorised order is stored as authorised by user 1 ten days before Monday, an
    // unauthorised one with 0 and no date.
    const int states = addStatesRow(db(), purchaseOrderStages());
    addOrder(db(), {QStringLiteral("PO-1"), false, authorised, authorised ? 1 : 0,
                    authorised ? Monday.addDays(-10) : QDateTime(), states},
             *order_);
    // The chart in memory is read back from the stored row, so it starts equal to the file.
    order_->ProgressChart().LoadFromStates(db(), states, QDateTime());
    // Positions the boxes so inBox and boxOf give points that hit the stages.
    layOut(order_->ProgressChart());
    f_->host.selected = order_.get();
}

void TstChartCommands::verifyChartAsStored()
{
    const QVariantMap states = stored();
    // Starts at 1 because stage 0 has no states column: it is compared with OrderAuthorised in the
    // order row. For example stage 3 is checked against State3Completed.
    for (int i = 1; i < order_->ProgressChart().count(); ++i)
        QCOMPARE(entry(i).Completed, states.value(QStringLiteral("State%1Completed").arg(i)).toInt() != 0);
    QCOMPARE(entry(0).Completed, orderRow().value(QStringLiteral("OrderAuthorised")).toInt() != 0);
    QCOMPARE(order_->OrderAuthorised, orderRow().value(QStringLiteral("OrderAuthorised")).toInt() != 0);
    QCOMPARE(order_->OrderCompleted, orderRow().value(QStringLiteral("OrderCompleted")).toInt() != 0);
}

// A right double click on an ordinary order does nothing (see ignoresAllButLeftDoubleClick), yet
// here it gets the refusal, so the cancelled and on-hold checks come before the button is looked
// at.
void TstChartCommands::refusesCancelledAndOnHold_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("message");
    const QString cancelled = "You cannot edit orders that have been Cancelled.  Please restore this order first by "
                              "selecting the \"Restore...\" menu option.";
    const QString onHold = "You cannot progress orders that are On-Hold.  Please remove the On-Hold status from this "
                           "order first by selecting the \"Remove from On-Hold...\" menu option.";
    QTest::addRow("cancelled, left") << true << int(Qt::LeftButton) << cancelled;
    QTest::addRow("cancelled, right") << true << int(Qt::RightButton) << cancelled;
    QTest::addRow("on hold, left") << false << int(Qt::LeftButton) << onHold;
    QTest::addRow("on hold, right") << false << int(Qt::RightButton) << onHold;
}

void TstChartCommands::refusesCancelledAndOnHold()
{
    QFETCH(bool, cancelled);
    QFETCH(int, button);
    QFETCH(QString, message);
    makeOrder(true);
    order_->OrderCancelled = cancelled;
    // Exactly one of the two flags is set, so each row checks a single refusal.
    order_->OrderOnHold = !cancelled;
    doubleClick(inBox(1), Qt::MouseButton(button));
    QCOMPARE(f_->messages.texts(), QStringList{message});
    QVERIFY(DbRows::auditDetails().isEmpty());
    QVERIFY(!entry(1).Completed);
    QCOMPARE(stored().value("State1Completed").toInt(), 0);
}

void TstChartCommands::ignoresAllButLeftDoubleClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("twice");
    // A single left click and double clicks of the other buttons are all ignored without a
    // message.
    QTest::addRow("left single") << int(Qt::LeftButton) << false;
    QTest::addRow("right double") << int(Qt::RightButton) << true;
    QTest::addRow("middle double") << int(Qt::MiddleButton) << true;
}

void TstChartCommands::ignoresAllButLeftDoubleClick()
{
    QFETCH(int, button);
    QFETCH(bool, twice);
    makeOrder(true);
    doubleClick(inBox(1), Qt::MouseButton(button), twice);
    QVERIFY(f_->messages.messages.isEmpty());
    QVERIFY(DbRows::auditDetails().isEmpty());
    QVERIFY(!entry(1).Completed);

    // Nothing selected: nothing at all.
    ProgressChartMouseDown(f_->host, nullptr, Qt::LeftButton, true, inBox(1).x(), inBox(1).y(), rules_);
    QVERIFY(f_->messages.messages.isEmpty());
    QVERIFY(DbRows::auditDetails().isEmpty());
}

// Each row names one obstacle met before the lock is taken, the messages it shows, the in-use
// entries and the number of reloads.
void TstChartCommands::stopsBeforeTheLock_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("inUse");
    QTest::addColumn<int>("reloads");
    QTest::addRow("no edit right") << "viewer" << QStringList{EditNotAllowed} << QStringList() << 0;
    QTest::addRow("between the boxes") << "miss" << QStringList() << QStringList() << 0;
    QTest::addRow("another user changed the database")
        << "notice"
        << QStringList{"Purvexa has detected that your Database has been updated by another User.  It will now "
                       "automatically update its database and you will then be able to try your action again."}
        << QStringList() << 1;
    QTest::addRow("lock held by another computer")
        << "lock" << QStringList() << QStringList{"Sam Birch: Edit an Order - PO-9"} << 0;
}

void TstChartCommands::stopsBeforeTheLock()
{
    QFETCH(QString, obstacle);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, inUse);
    QFETCH(int, reloads);
    makeOrder(true);
    QPoint p = inBox(1);
    if (obstacle == QLatin1String("viewer")) {
        // A user with level 0 and no administrator flag; the list is reloaded so the session knows
        // the name before it logs in.
        Query q(db(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                     "AuthorisationLevel, UserHidden) values ('Vic', '', 0, 0, 0, 0)"));
        QVERIFY(q.exec());
        QVERIFY(f_->host.session.LoadUsers());
        f_->host.session.LoggedInUserName = QStringLiteral("Vic");
    } else if (obstacle == QLatin1String("miss")) {
        // Same column as box 1 but eight pixels below its bottom edge, so the click falls between
        // stages and does nothing.
        p = QPoint(inBox(1).x(), boxOf(1).bottom() + 8);
    } else if (obstacle == QLatin1String("notice")) {
        // Another writer's notice, newer than the refresh init marked at Monday: the click reports
        // the update and reloads once instead of going on.
        QVERIFY(WriteUpdateNotice(f_->lockPath(), QStringLiteral("Ben"), QStringLiteral("Add an Order"),
                                  QStringLiteral("writer-ben"), Monday.addSecs(60)));
        Clock::setNow(Monday.addSecs(120));
    } else if (obstacle == QLatin1String("lock")) {
        // Another computer's lock: the click lists it as that user's name and action and leaves
        // the file as it was.
        QCOMPARE(CreateLockFile(f_->lockPath(), QStringLiteral("Sam Birch"), 4242, QStringLiteral("Edit an Order - PO-9"),
                                f_->file(QStringLiteral("other.ini"))),
                 int(LockCreated));
    }
    // Both files are read before the click, empty when absent, so the checks after it can tell an
    // unchanged file from one rewritten or removed.
    const QByteArray lockBefore = QFile::exists(f_->lockPath()) ? TestSupport::readFile(f_->lockPath()) : QByteArray();
    const QByteArray noticeBefore =
        QFile::exists(f_->noticePath()) ? TestSupport::readFile(f_->noticePath()) : QByteArray();

    doubleClick(p);

    QCOMPARE(f_->messages.texts(), messages);
    QCOMPARE(f_->host.inUseShown, inUse);
    QCOMPARE(f_->host.reloads, reloads);
    QVERIFY(DbRows::auditDetails().isEmpty());
    // Another computer's lock stays as it was; none of ours is left behind.
    QCOMPARE(QFile::exists(f_->lockPath()) ? TestSupport::readFile(f_->lockPath()) : QByteArray(), lockBefore);
    // Refused: the others are told nothing (another user's notice stays as it was).
    QCOMPARE(QFile::exists(f_->noticePath()) ? TestSupport::readFile(f_->noticePath()) : QByteArray(), noticeBefore);
    QVERIFY(!entry(1).Completed);
    QCOMPARE(stored().value("State1Completed").toInt(), 0);
    // Whatever stopped the click, the update poll is running afterwards.
    QVERIFY(f_->host.pollRunning);
}

void TstChartCommands::completesTheOrderUnderTheLock()
{
    makeOrder(true);
    for (int i = 0; i < 2; ++i)
        addItem(db(), order_->OrderID, 1, 1, true);
    // The lock is held while the click is worked out.
    bool lockedDuringClick = false;
    // Runs when the click asks its question, recording whether the lock file exists at that
    // moment.
    rules_.onQuestion = [&] { lockedDuringClick = QFile::exists(f_->lockPath()); };
    // With this reply the stage is stored as e-mailed as well as completed, as the State3Emailed
    // check shows.
    rules_.emailResult = 6;

    doubleClick(inBox(3));
    QVERIFY(lockedDuringClick);
    QCOMPARE(DbRows::auditDetails(), QStringList{QStringLiteral("Updating Progress Chart - PO-1")});
    QVERIFY(!QFile::exists(f_->lockPath()));
    // The others are told, and this computer need not reload for its own change.
    QVERIFY(QFile::exists(f_->noticePath()));
    QCOMPARE(f_->host.reloads, 0);
    QVERIFY(f_->host.treeRepaints > 0);
    // The summary is refreshed once for the one change.
    QCOMPARE(f_->host.summaryRefreshes, 1);
    QCOMPARE(stored().value("State3Completed").toInt(), 1);
    QCOMPARE(stored().value("State3Emailed").toInt(), 1);

    // Stage 5 completes the order in memory and in the order row, and gives a second audit row.
    doubleClick(inBox(5));
    QVERIFY(order_->OrderCompleted);
    QCOMPARE(orderRow().value("OrderCompleted").toInt(), 1);
    QCOMPARE(DbRows::auditDetails().size(), 2);
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(f_->messages.messages.isEmpty());
}

// The audit text ends with the number the order goes by: the purchase order number, or for a quote
// request its quote number.
void TstChartCommands::auditNamesTheNumberTheOrderGoesBy_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("audit");
    QTest::addRow("purchase order") << false << "Updating Progress Chart - PO-1";
    QTest::addRow("quote request") << true << "Updating Progress Chart - QR-7";
}

void TstChartCommands::auditNamesTheNumberTheOrderGoesBy()
{
    QFETCH(bool, quote);
    QFETCH(QString, audit);
    makeOrder(true);
    if (quote) {
        // A quote request has a quote number and no purchase order number.
        Query q(db(), QStringLiteral("update SupplierOrders set Quote = 1, QuoteNumber = 'QR-7', PurchaseOrderNo = '' "
                                     "where OrderID = :id"));
        q.bind(QStringLiteral(":id"), order_->OrderID);
        QVERIFY(q.exec());
        order_->Quote = true;
        order_->QuoteNumber = QStringLiteral("QR-7");
        order_->PurchaseOrderNo.clear();
    }
    QString lockAction;
    // Reads the lock's Action entry while the click asks its question, to compare it with the
    // audit text.
    rules_.onQuestion = [&] { lockAction = IniFile(f_->lockPath()).readString(QStringLiteral("Lock"), QStringLiteral("Action")); };
    // The first stage offers its e-mail while the lock is held.
    doubleClick(inBox(1));
    QCOMPARE(stored().value("State1Completed").toInt(), 1);
    QCOMPARE(DbRows::auditDetails(), QStringList{audit});
    QCOMPARE(lockAction, audit);
    // The notice left for other computers carries the same action text.
    QCOMPARE(IniFile(f_->noticePath()).readString(QStringLiteral("Update"), QStringLiteral("Action")), audit);
}

void TstChartCommands::refusedUnderTheLockWritesNoNotice_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("message");
    QTest::addRow("above the spending limit")
        << "limit" << "You are unable to Authorise Orders/Quotes of this value.  Please contact your Administrator for further advice.";
    QTest::addRow("log-in cancelled")
        << "logIn" << "You must log in as a User with Authorisation rights before attempting to Authorise.";
}

// An unauthorised order, so a click on stage 1 must authorise it; both refusals come after the
// lock is taken.
void TstChartCommands::refusedUnderTheLockWritesNoNotice()
{
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    makeOrder(false);
    if (refusal == QLatin1String("limit")) {
        // A total of 500 against a non-administrator whose limit is 100 is above what that user
        // may authorise.
        order_->OrderTotal = 500.0;
        rules_.users = {{1, QStringLiteral("Anna"), false, 2, 100.0}};
    } else {
        // Nobody is logged in, which ends in the log-in refusal.
        rules_.loggedIn.clear();
    }
    doubleClick(inBox(1));
    QCOMPARE(f_->messages.texts(), QStringList{message});
    // The click ran under the lock, then stored nothing.
    QCOMPARE(DbRows::auditDetails(), QStringList{QStringLiteral("Updating Progress Chart - PO-1")});
    QVERIFY(!QFile::exists(f_->lockPath()));
    // No notice, since nothing was stored.
    QVERIFY(!QFile::exists(f_->noticePath()));
    QCOMPARE(f_->host.reloads, 0);
    verifyChartAsStored();
    QVERIFY(!entry(1).Completed);
    QVERIFY(f_->host.pollRunning);
}

void TstChartCommands::failedStatusSaveShowsWhatIsStored()
{
    makeOrder(false);
    addItem(db(), order_->OrderID, 1, 1, true);
    // Writes to the OrderCompleted column are made to fail, so the click cannot store the order as
    // completed.
    breakColumnWrites(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderCompleted"));

    // Authorising and completing every stage would complete the order.
    doubleClick(inBox(5));

    QCOMPARE(f_->messages.texts(), QStringList{QStringLiteral("Error updating Order Information")});
    verifyChartAsStored();
    // Neither stage 5 nor the authorisation is left set in memory, matching the file.
    QVERIFY(!entry(5).Completed);
    QVERIFY(!order_->OrderAuthorised);
    // The lock is released, and nothing was stored that others must reload.
    QCOMPARE(DbRows::auditDetails(), QStringList{QStringLiteral("Updating Progress Chart - PO-1")});
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(!QFile::exists(f_->noticePath()));
    // No PDF of the order was saved.
    QCOMPARE(rules_.pdfSaved, 0);
}

void TstChartCommands::refreshesTheOrderAfterReceivedItems()
{
    makeOrder(true);
    // With this line stage 5 opens the received-items window instead of completing the order.
    addItem(db(), order_->OrderID, 1, 0, false);
    doubleClick(inBox(5));
    QCOMPARE(rules_.receivedItemsShown, 1);
    QVERIFY(!order_->OrderCompleted);
    // The dialog writes the lines itself: this computer reads the order
    // again and the others are told.
    QCOMPARE(f_->host.reloads, 0);
    // Only this order is read again, not a full reload.
    QCOMPARE(f_->host.refreshedOrders, QList<int>{order_->OrderID});
    QVERIFY(QFile::exists(f_->noticePath()));
    QVERIFY(!QFile::exists(f_->lockPath()));
}

void TstChartCommands::exceptionReleasesTheLockAndReloads()
{
    makeOrder(true);
    // The question asked during the click throws; RunCommand catches it and shows its text in the
    // unexpected-error message.
    rules_.onQuestion = [] { throw std::runtime_error("mail server gone"); };
    RunCommand([&] { doubleClick(inBox(1)); });

    QCOMPARE(f_->messages.texts(), QStringList{QStringLiteral("An unexpected error occurred in Purvexa:\n\nmail server gone")});
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(!QFile::exists(f_->noticePath()));
    // The order is read again, so the screen shows what is stored.
    QCOMPARE(f_->host.reloads, 1);
    // The stage stays uncompleted in the file.
    QCOMPARE(stored().value("State1Completed").toInt(), 0);
}

QTEST_MAIN(TstChartCommands)
#include "tst_chartcommands.moc"
