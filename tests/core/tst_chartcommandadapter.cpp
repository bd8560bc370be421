// The chart commands run on the program's own user session and shared
// database: user look-up for authorisation, rights, lock and poll, and the
// hooks for what other parts of the program do.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/mainwindow/chartcommandadapter.h"
#include "orders/chartclickcommand.h"
#include "orders/chartfixture.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/commandfixture.h"

#include <QTest>

using namespace ChartFixture;

class TstChartCommandAdapter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findUserReadsTheUserList();
    void doubleClickRunsUnderTheSessionAndLock();
    void emptyHooksChangeNothingElsewhere();

private:
    // Every helper uses the program's named connection, so rows added here are what the fixture's
    // host reads.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    void addUser(const QString &name, bool administrator, int level, double limit);

    std::unique_ptr<CommandFixture> f_;
};

void TstChartCommandAdapter::init()
{
    f_ = std::make_unique<CommandFixture>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    Clock::setNow(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
}

void TstChartCommandAdapter::cleanup()
{
    f_.reset();
    Clock::setNow(QDateTime());
}

void TstChartCommandAdapter::addUser(const QString &name, bool administrator, int level, double limit)
{
    // Stores an empty password and UserHidden 0; level and limit go straight into UserLevel and
    // AuthorisationLevel.
    Query q(db(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                 "AuthorisationLevel, UserHidden) values (:n, '', :a, :l, :m, 0)"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":a"), administrator);
    q.bind(QStringLiteral(":l"), level).bind(QStringLiteral(":m"), limit);
    QVERIFY(q.exec());
}

void TstChartCommandAdapter::findUserReadsTheUserList()
{
    addUser(QStringLiteral("Anna"), true, 3, 0.0);
    addUser(QStringLiteral("Björn"), false, 2, 250.5);
    // Loaded after the inserts, since findUser is expected to read the session's loaded user list.
    QVERIFY(f_->host.session.LoadUsers());
    CommandChartHost host(f_->host, {});

    // Upper-case input still finds the user and returns the stored spelling; an unknown name gives
    // an empty result.
    const std::optional<ChartUser> b = host.findUser(QStringLiteral("BJÖRN"));
    QVERIFY(b);
    QCOMPARE(b->UserName, QStringLiteral("Björn"));
    QVERIFY(!b->Administrator);
    // Level 2 as inserted is expected to equal LevelRestrictedSpend.
    QCOMPARE(b->UserLevel, int(LevelRestrictedSpend));
    QCOMPARE(b->AuthorisationLevel, 250.5);
    QVERIFY(b->UserID > 0);
    QVERIFY(host.findUser(QStringLiteral("Anna"))->Administrator);
    QVERIFY(!host.findUser(QStringLiteral("Carl")));

    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    QCOMPARE(host.loggedInUserName(), QStringLiteral("Anna"));
}

void TstChartCommandAdapter::doubleClickRunsUnderTheSessionAndLock()
{
    addUser(QStringLiteral("Anna"), true, 3, 0.0);
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");

    TOrder order;
    // A states row with the purchase order stages backs the order, and the chart is laid out so
    // that inBox(1) falls inside stage 1's box.
    const int states = addStatesRow(db(), purchaseOrderStages());
    addOrder(db(), {QStringLiteral("PO-9"), false, true, 1, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), states}, order);
    order.ProgressChart.LoadFromStates(db(), states, QDateTime());
    layOut(order.ProgressChart);

    int statusSaves = 0;
    int emails = 0;
    CommandChartHost::Hooks hooks;
    // Counts calls and always reports success.
    hooks.saveOrderStatus = [&](TOrder &) { return ++statusSaves > 0; };
    hooks.composeStageEmail = [&](TOrder &, TGraphicalState &, bool attach, const QString &title) {
        ++emails;
        // Answers yes only for an attached mail titled Order Placed, the title stage 1 is expected
        // to have, so Emailed ends true only if the chart passes both.
        return attach && title == QLatin1String("Order Placed") ? int(mrYes) : int(mrCancel);
    };
    CommandChartHost host(f_->host, hooks);

    // A left click with the true flag on stage 1 is expected to complete it, ask for the mail once
    // and save the status once.
    ProgressChartMouseDown(db(), &order, Qt::LeftButton, true, inBox(1).x(), inBox(1).y(), host);
    QVERIFY(order.ProgressChart.stage(1).Completed);
    QVERIFY(order.ProgressChart.stage(1).Emailed);
    QCOMPARE(emails, 1);
    QCOMPARE(statusSaves, 1);
    // The completion reaches the States row in the database, not only the chart in memory.
    QCOMPARE(statesRow(db(), states).value(QStringLiteral("State1Completed")).toInt(), 1);
    QCOMPARE(f_->host.reloads, 0);
    // The poll the reload check stopped runs again.
    QVERIFY(f_->host.pollRunning);
    QVERIFY(f_->messages.texts().isEmpty());
}

void TstChartCommandAdapter::emptyHooksChangeNothingElsewhere()
{
    CommandChartHost host(f_->host, {});
    TOrder order;
    TGraphicalState stage(&order.ProgressChart);
    // With no hooks set, mail composing answers cancel, saving fails and the other calls change
    // nothing checked here; reloadOrders still reaches the fake host, counted once.
    QCOMPARE(host.composeStageEmail(order, stage, true, QStringLiteral("Order Placed")), int(mrCancel));
    QVERIFY(!host.saveOrderStatus(order));
    host.showReceivedItems(order);
    host.saveOrderPdf(order);
    host.repaintOrderTree();
    host.refreshSummaryPanels();
    host.reloadOrders();
    QCOMPARE(f_->host.reloads, 1);
}

QTEST_MAIN(TstChartCommandAdapter)
#include "tst_chartcommandadapter.moc"
