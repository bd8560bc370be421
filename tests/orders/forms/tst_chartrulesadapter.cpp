// The chart rules run on the program's own user session: the log-in and the
// user look-up for authorisation, and the hooks for what other parts of the
// program do; the click itself runs as the window's guarded command.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/usersession.h"
#include "orders/chartfixture.h"
#include "orders/forms/chartcommands.h"
#include "orders/forms/chartrulesadapter.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/commandfixture.h"
#include "support/forms/fakeorderhost.h"

#include <QTest>

using namespace ChartFixture;

// Tests SessionChartRules on the fixture host's user session, each test with its own temporary
// database and a fixed clock.
class TstChartRulesAdapter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void findUserReadsTheUserList();
    void logInGoesThroughTheSession();
    void doubleClickRunsUnderTheSessionAndLock();
    void emptyHooksChangeNothingElsewhere();

private:
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    void addUser(const QString &name, bool administrator, int level, double limit);

    std::unique_ptr<CommandFixtureOf<FakeOrderHost>> f_;
};

void TstChartRulesAdapter::init()
{
    f_ = std::make_unique<CommandFixtureOf<FakeOrderHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    Clock::setNow(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
}

void TstChartRulesAdapter::cleanup()
{
    f_.reset();
    Clock::setNow(QDateTime());
}

// Inserts a visible user with an empty password; the session sees it only after LoadUsers.
void TstChartRulesAdapter::addUser(const QString &name, bool administrator, int level, double limit)
{
    Query q(db(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                 "AuthorisationLevel, UserHidden) values (:n, '', :a, :l, :m, 0)"));
    q.bind(QStringLiteral(":n"), name).bind(QStringLiteral(":a"), administrator);
    q.bind(QStringLiteral(":l"), level).bind(QStringLiteral(":m"), limit);
    QVERIFY(q.exec());
}

void TstChartRulesAdapter::findUserReadsTheUserList()
{
    addUser(QStringLiteral("Anna"), true, 3, 0.0);
    addUser(QStringLiteral("Björn"), false, 2, 250.5);
    QVERIFY(f_->host.session.LoadUsers());
    // Empty hooks; only the user look-up and the logged-in name are used here.
    SessionChartRules host(f_->host, {});

    // The look-up ignores case, also for non-ASCII letters: the upper-case name finds the stored
    // one.
    const std::optional<ChartUser> b = host.findUser(QStringLiteral("BJÖRN"));
    QVERIFY(b);
    QCOMPARE(b->UserName, QStringLiteral("Björn"));
    QVERIFY(!b->Administrator);
    // Level 2 comes back as LevelRestrictedSpend, and the limit 250.5 unchanged.
    QCOMPARE(b->UserLevel, int(LevelRestrictedSpend));
    QCOMPARE(b->AuthorisationLevel, 250.5);
    QVERIFY(b->UserID > 0);
    QVERIFY(host.findUser(QStringLiteral("Anna"))->Administrator);
    // A name not in the list gives an empty optional.
    QVERIFY(!host.findUser(QStringLiteral("Carl")));

    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    // The name is read from the session on each call, so setting it after the rules were built
    // shows through.
    QCOMPARE(host.loggedInUserName(), QStringLiteral("Anna"));
}

void TstChartRulesAdapter::doubleClickRunsUnderTheSessionAndLock()
{
    addUser(QStringLiteral("Anna"), true, 3, 0.0);
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");

    TOrder order;
    const int states = addStatesRow(db(), purchaseOrderStages());
    // Unauthorised, so clicking stage 1 authorises it as the logged-in user.
    addOrder(db(), {QStringLiteral("PO-9"), false, false, 0, QDateTime(), states}, order);
    order.ProgressChart().LoadFromStates(db(), states, QDateTime());
    layOut(order.ProgressChart());

    int emails = 0;
    SessionChartRules::Hooks hooks;
    // Counts calls and answers mrYes only when asked to attach with the title Order Placed,
    // mrCancel otherwise; the one mrYes leaves stage 1 e-mailed.
    hooks.composeStageEmail = [&](TOrder &, TGraphicalState &, bool attach, const QString &title) {
        ++emails;
        return attach && title == QLatin1String("Order Placed") ? int(mrYes) : int(mrCancel);
    };
    SessionChartRules rules(f_->host, hooks);

    ProgressChartMouseDown(f_->host, &order, Qt::LeftButton, true, inBox(1).x(), inBox(1).y(), rules);
    // The logged-in administrator of the session authorised the order.
    const TUser *anna = f_->host.session.Users().findUser(QStringLiteral("Anna"), Qt::CaseInsensitive);
    QVERIFY(anna);
    QVERIFY(order.OrderAuthorised);
    QCOMPARE(row(db(), QStringLiteral("SupplierOrders"), QStringLiteral("OrderID"), order.OrderID)
                 .value(QStringLiteral("OrderAuthorisedBy")).toInt(),
             anna->UserID);
    QVERIFY(order.ProgressChart().stage(1).Completed);
    QVERIFY(order.ProgressChart().stage(1).Emailed);
    QCOMPARE(emails, 1);
    QCOMPARE(statesRow(db(), states).value(QStringLiteral("State1Completed")).toInt(), 1);
    QCOMPARE(statesRow(db(), states).value(QStringLiteral("State1Emailed")).toInt(), 1);
    QCOMPARE(f_->host.reloads, 0);
    // The poll the reload check stopped runs again.
    QVERIFY(f_->host.pollRunning);
    QVERIFY(f_->messages.texts().isEmpty());
}

void TstChartRulesAdapter::emptyHooksChangeNothingElsewhere()
{
    SessionChartRules rules(f_->host, {});
    TOrder order;
    // A stage needs the chart it belongs to.
    TGraphicalState stage(&order.ProgressChart());
    // Without the e-mail window nothing is sent, and nothing is marked.
    QCOMPARE(rules.composeStageEmail(order, stage, true, QStringLiteral("Order Placed")), int(mrCancel));
    rules.showReceivedItems(order);
    rules.saveOrderPdf(order);
    QCOMPARE(f_->host.reloads, 0);
    QVERIFY(f_->messages.texts().isEmpty());
}

void TstChartRulesAdapter::logInGoesThroughTheSession()
{
    addUser(QStringLiteral("Anna"), true, 3, 0.0);
    addUser(QStringLiteral("Bo"), false, 3, 0.0);
    QVERIFY(f_->host.session.LoadUsers());
    SessionChartRules rules(f_->host, {});
    QVERIFY(rules.loggedInUserName().isEmpty());

    // A cancelled log-in leaves nobody logged in.
    rules.logIn();
    QCOMPARE(f_->host.logInsShown, 1);
    QVERIFY(rules.loggedInUserName().isEmpty());

    // The host's log-in now returns this user, who becomes the session's logged-in user.
    f_->host.logInAs = QStringLiteral("Bo");
    rules.logIn();
    QCOMPARE(rules.loggedInUserName(), QStringLiteral("Bo"));

    // A user deleted since (on this or another computer) is logged out.
    Query q(db(), QStringLiteral("update Users set UserHidden = 1 where UserName = 'Bo'"));
    QVERIFY(q.exec());
    QVERIFY(f_->host.session.LoadUsers());
    QVERIFY(rules.loggedInUserName().isEmpty());
}

QTEST_MAIN(TstChartRulesAdapter)
#include "tst_chartrulesadapter.moc"
