// A new order for the contact manager's current contact, on a shared
// database in a real file with a scripted contact manager: the supplier
// found by contact, company and e-mail address or added from the contact,
// the wizard's step 1 starting with it, the first stage offered after a
// completed wizard, nothing without an open contact database or over
// another dialog, the hand-over from a second start (kept while a dialog is
// open and run once it closes), and the link's two
// commands on the program's own icons.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "exchange/forms/actlinkcommands.h"
#include "exchange/forms/exchangeservices.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/wizardsteps.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/fakecontactmanager.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Fixed moment handed to useHomeFolders in init; cleanup sets the clock back to a null QDateTime
// so no later test keeps it.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

// Expected text when the contact manager reports it is not installed; notInstalled expects it once
// for each of its three entry points, with the same words each time.
const QString NotInstalled = QStringLiteral(
    "Purvexa links with ACT!, which does not appear to be installed on this computer.  To enable this functionality, "
    "if ACT! is installed at a later date, choose the Menu Option \"Re-Register ACT! Link\".\r\n\r\nPlease note that "
    "Purvexa is not currently compatible with ACT! 7/2005/Premium.");

// The test's contact manager, as the window's factory makes it anew for
// each use: what one use changes, the next one sees.
class SharedContactManager : public ContactManager
{
public:
    // Holds the fake by reference, not by copy: tests set databaseOpen, installed or commands on
    // act_ before a call and read act_.commands after it, and both only work if every manager the
    // factory builds works on that one fake.
    explicit SharedContactManager(FakeContactManager &fake) : fake_(fake) {}
    std::unique_ptr<ActDatabase> createDatabase() override { return fake_.createDatabase(); }
    std::unique_ptr<ActAuxCommands> createAuxCommands() override { return fake_.createAuxCommands(); }
    std::unique_ptr<ActApplication> createApplication() override { return fake_.createApplication(); }

private:
    FakeContactManager &fake_;
};

// The -2 defaults stay when the next modal is not step 1, so a comparison against a real supplier
// ID then fails instead of passing by chance; selected comes from the step's own selection,
// supplierID from the wizard's order.
struct Step1 {
    QString dialog;
    int selected = -2;
    int supplierID = -2;
    QString company;
};

// Records what step 1 shows, then cancels it.
void cancelStep1(Step1 &seen)
{
    // The handler captures seen by reference, so seen must live until the dialog has run; the
    // object name is taken before the cast, so a wrong dialog still shows up in the dialog
    // comparison.
    TestSupport::onNextModal([&seen](QDialog *d) {
        seen.dialog = d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        seen.selected = step1->selectedSupplierID();
        seen.supplierID = step1->wizard().order().SupplierID;
        seen.company = step1->wizard().order().CompanyName;
        // Cancel ends the modal loop, so the call that opened step 1 returns and the test goes on
        // to check the database.
        step1->btnCancel->click();
    });
}

} // namespace

// Every slot starts from the state built in init and torn down in cleanup, so no test depends on
// another's order or writes.
class TstActOrderFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void contactDatabaseNotOpen();
    void notInstalled();
    void contactsSupplierFoundOrAdded_data();
    void contactsSupplierFoundOrAdded();
    void neverOpensOverAnotherDialog();
    void completedWizardOffersTheFirstStage();
    void handOverOpensTheWizardWithTheSupplier();
    void handOverWaitsForTheOpenDialog();
    void linkCommandsAskFirst_data();
    void linkCommandsAskFirst();

private:
    // init inserts exactly two suppliers, so a count of 3 means the flow added one.
    int suppliers() const { return DbRows::count("Customers"); }

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    // A value member of the single test object, so it lasts across test functions; init reassigns
    // it, and the factory reaches it through this.
    FakeContactManager act_;
};

void TstActOrderFlow::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Supplier 1 matches the default contact set below on contact, company and e-mail; supplier 2
    // matches none of them.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, SalesContact, EmailAddress, AccountNumber) values "
                   "(1, 'Birch Office', 'Bo', 'bo@birch.test', 'B-1'), "
                   "(2, 'Alder Components', 'Al', 'al@alder.test', 'A-1')"));
    QVERIFY(TestSupport::insertWizardBasics());
    // Resets what an earlier test changed on the fake, such as databaseOpen, installed or
    // registered commands.
    act_ = FakeContactManager();
    // With this contact the hand-over tests expect step 1 to start on supplier 1.
    act_.current = {{26, "Bo"}, {25, "Birch Office"}, {200, "bo@birch.test"}};

    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    App().Settings.AutoSaveOrderPDF = false;
    App().Settings.PreviewOrderPrintout = false;
    App().Settings.CompanyCity = QStringLiteral("Leeds");
    QVERIFY(TestSupport::logInAndLoad(*w_));
    // With no delay, completedWizardOffersTheFirstStage can check that the first stage is
    // completed as soon as the wizard call returns.
    w_->wizardSetup.stageClickDelayMs = 0;
    // Called for each use, so each use gets a new SharedContactManager over the same act_.
    w_->setContactManagerFactory([this] { return std::make_unique<SharedContactManager>(act_); });
}

void TstActOrderFlow::cleanup()
{
    // The window goes first, so it never outlives the message service or the database it was
    // loaded from.
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstActOrderFlow::contactDatabaseNotOpen()
{
    // With no open contact database the flow must stop before step 1: no window, one message and
    // no "Add an Order" audit entry.
    act_.databaseOpen = false;
    TestSupport::ShownWindows shown;
    RunOrderWizardForActContact(*w_, act_);
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(messages_->texts(), QStringList{"The ACT! DB is not open - aborting."});
    QVERIFY(DbRows::auditDetails().isEmpty());
}

void TstActOrderFlow::notInstalled()
{
    TestSupport::ShownWindows shown;
    act_.installed = false;
    // Three entry points, each expected to give the same message and show nothing: the direct
    // call, NewOrderFromAct with an empty factory, and a factory that returns a null manager.
    RunOrderWizardForActContact(*w_, act_);
    ExchangeServices::NewOrderFromAct(*w_, {});
    ExchangeServices::NewOrderFromAct(*w_, [] { return std::unique_ptr<ContactManager>(); });
    QCOMPARE(shown.names(), QStringList());
    QCOMPARE(messages_->texts(), (QStringList{NotInstalled, NotInstalled, NotInstalled}));
}

void TstActOrderFlow::contactsSupplierFoundOrAdded_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("added");
    // Matching needs contact, company and e-mail together, without regard to case; a difference in
    // the e-mail or the contact alone adds a supplier.
    QTest::addRow("all three match") << "Bo" << "Birch Office" << "bo@birch.test" << false;
    QTest::addRow("matching without regard to case") << "BO" << "birch office" << "Bo@Birch.test" << false;
    QTest::addRow("e-mail differs") << "Bo" << "Birch Office" << "sales@birch.test" << true;
    QTest::addRow("contact differs") << "Bea" << "Birch Office" << "bo@birch.test" << true;
}

void TstActOrderFlow::contactsSupplierFoundOrAdded()
{
    QFETCH(QString, contact);
    QFETCH(QString, company);
    QFETCH(QString, email);
    QFETCH(bool, added);
    // The extra keyed values only matter when a supplier is added: each is checked against a
    // column of the new Customers row below.
    act_.current = {{26, contact}, {25, company}, {200, email}, {30, "Ghent"}, {27, "Kouter 1"}, {94, "birch.test"},
                    {67, "Brugge"}, {89, "Ann"}, {201, "Met by the stand"}, {35, "09 123"}, {80, "12"}};
    Step1 seen;
    cancelStep1(seen);
    RunOrderWizardForActContact(*w_, act_);

    QCOMPARE(seen.dialog, QStringLiteral("TfrmMainAddAnOrder"));
    // Worked case: the e-mail row adds a third supplier with SupplierID 3 and step 1 starts on it;
    // the case row reuses supplier 1 and shows its stored "Birch Office", not the contact's
    // lower-case spelling.
    QCOMPARE(suppliers(), added ? 3 : 2);
    const int expected = added ? 3 : 1;
    QCOMPARE(seen.selected, expected);
    QCOMPARE(seen.supplierID, expected);
    QCOMPARE(seen.company, added ? company : QStringLiteral("Birch Office"));
    if (added) {
        Query q(DbRows::db(), QStringLiteral("select * from Customers where SupplierID = 3"));
        QVERIFY(q.first());
        QCOMPARE(q.text("SalesContact"), contact);
        QCOMPARE(q.text("EmailAddress"), email);
        QCOMPARE(q.text("City"), QStringLiteral("Ghent"));
        QCOMPARE(q.text("Address1"), QStringLiteral("Kouter 1"));
        QCOMPARE(q.text("WebSite"), QStringLiteral("birch.test"));
        QCOMPARE(q.text("Hometown"), QStringLiteral("Brugge"));
        QCOMPARE(q.text("SpouseName"), QStringLiteral("Ann"));
        QCOMPARE(q.text("Notes"), QStringLiteral("Met by the stand"));
        QCOMPARE(q.text("WorkPhone"), QStringLiteral("09 123"));
        QCOMPARE(q.text("WorkExtension"), QStringLiteral("12"));
        // The new supplier gets an empty account number and zero discount; these are not taken
        // from the contact.
        QCOMPARE(q.text("AccountNumber"), QString());
        QCOMPARE(q.number("Discount"), 0.0);
    }
    // Cancel on step 1: no question; the supplier was added under the lock.
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join('|')));
    // Exactly one audit entry and no saved order, since step 1 was cancelled before any order was
    // written.
    QCOMPARE(DbRows::auditDetails(), QStringList{"Add an Order"});
    QCOMPARE(DbRows::count("SupplierOrders"), 0);
    QVERIFY(!ModalDialogOpen());
}

void TstActOrderFlow::neverOpensOverAnotherDialog()
{
    TestSupport::ShownWindows shown;
    {
        // The scope ends before the checks; while it is alive, both entry points must show
        // nothing, say nothing and audit nothing.
        ModalDialogScope options;
        RunOrderWizardForActContact(*w_, act_);
        ExchangeServices::NewOrderFromAct(*w_, {});
    }
    QCOMPARE(shown.names(), QStringList());
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(DbRows::auditDetails().isEmpty());
}

void TstActOrderFlow::completedWizardOffersTheFirstStage()
{
    // Replaces the items step with the support version, so this flow can pass through that step by
    // clicking Next.
    w_->wizardSetup.itemsStep = TestSupport::passingItemsStep;
    QStringList seen;
    // Each handler registers the next one before the click that opens the next dialog, because
    // that click runs the next dialog modally inside the current handler; the chain runs step 1,
    // items, template choice, completion.
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        // A name is needed for Next to go on, and it is how the saved order is found below.
        step1->edOrderName->setText(QStringLiteral("Paper"));
        TestSupport::onNextModal([&](QDialog *items) {
            seen << items->objectName();
            TestSupport::onNextModal([&](QDialog *chart) {
                seen << chart->objectName();
                auto *select = qobject_cast<TfrmSelectOrderTemplate *>(chart);
                if (!select)
                    return;
                TestSupport::onNextModal([&](QDialog *summary) {
                    seen << summary->objectName();
                    // Queued before Finish, so the stage question that follows completion is
                    // answered Yes.
                    messages_->answers = {mrYes};
                    summary->findChild<QPushButton *>("btnFinish")->click();
                });
                select->btnNext->click();
            });
            items->findChild<QPushButton *>("btnNext")->click();
        });
        step1->btnNext->click();
    });
    RunOrderWizardForActContact(*w_, act_);

    QCOMPARE(seen, (QStringList{"TfrmMainAddAnOrder", "items", "TfrmSelectOrderTemplate", "TfrmCompleteOrder"}));
    // Supplier 1, because the default contact matches it.
    QCOMPARE(DbRows::count("SupplierOrders where SupplierID = 1 and OrderName = 'Paper'"), 1);
    // The new order is selected and its first stage completed.
    const TOrder *order = w_->orderTree().selectedOrder();
    QVERIFY(order);
    QCOMPARE(order->OrderName, QStringLiteral("Paper"));
    QVERIFY(order->ProgressChart().count() > 0);
    const QString first = order->ProgressChart().stage(0).StageTitle;
    QVERIFY(!messages_->texts().isEmpty());
    // The first message is the stage question, built from the first stage's title of the new
    // order's chart.
    QCOMPARE(messages_->texts().first(),
             "Would you like to automatically complete the " + first + " Stage of your order?");
    QVERIFY(order->ProgressChart().stage(0).Completed);
    QVERIFY(!ModalDialogOpen());
}

void TstActOrderFlow::handOverOpensTheWizardWithTheSupplier()
{
    auto *timer = w_->findChild<QTimer *>("tmrNewOrderFromACT");
    QVERIFY(timer);
    Step1 seen;
    cancelStep1(seen);
    // The request only starts the timer; the wizard opens from the event loop, so QTRY waits for
    // it and the timer is stopped once step 1 has run.
    QCOMPARE(w_->WMCopyData(QStringLiteral("actorder")), 22);
    QVERIFY(timer->isActive());
    QTRY_COMPARE(seen.dialog, QStringLiteral("TfrmMainAddAnOrder"));
    QCOMPARE(seen.selected, 1);
    QCOMPARE(seen.company, QStringLiteral("Birch Office"));
    QVERIFY(!timer->isActive());
}

void TstActOrderFlow::handOverWaitsForTheOpenDialog()
{
    auto *timer = w_->findChild<QTimer *>("tmrNewOrderFromACT");
    QVERIFY(timer);
    // A short interval lets the retries be counted within QTRY's wait; tries counts every timeout.
    timer->setInterval(20);
    int tries = 0;
    connect(timer, &QTimer::timeout, this, [&tries] { ++tries; });
    Step1 seen;
    QString underOptions;
    bool optionsShown = false;
    TestSupport::onNextModal([&](QDialog *options) {
        optionsShown = true;
        // Two requests while the options are open: the wizard waits for
        // them to close, tried again meanwhile, and then runs once.
        QCOMPARE(w_->WMCopyData(QStringLiteral("actorder")), 22);
        QCOMPARE(w_->WMCopyData(QStringLiteral("actorder")), 22);
        // At least two timeouts pass while the options dialog stays open and on top, and the flag
        // stays set, so each retry leaves the request waiting.
        QTRY_VERIFY(tries >= 2);
        underOptions = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : QString();
        QVERIFY(w_->actOrderFlag());
        // Registered only now, so the next modal after the options close is step 1, and it is
        // cancelled.
        cancelStep1(seen);
        options->reject();
    });
    QAction *options = w_->command(QStringLiteral("tbiOptions"));
    QVERIFY(options && options->isEnabled());
    // The handler above runs inside this trigger, while the options dialog is modal.
    options->trigger();
    QVERIFY(optionsShown);
    QCOMPARE(underOptions, QStringLiteral("TfrmNewOptions"));
    QTRY_COMPARE(seen.dialog, QStringLiteral("TfrmMainAddAnOrder"));
    QCOMPARE(seen.selected, 1);
    QCOMPARE(seen.company, QStringLiteral("Birch Office"));
    // Nothing is left waiting: the second request was the same one.
    QVERIFY(!timer->isActive());
    QVERIFY(!w_->actOrderFlag());
    QVERIFY(messages_->messages.isEmpty());
}

void TstActOrderFlow::linkCommandsAskFirst_data()
{
    // answer is queued for the confirmation; expected lists every message shown; commands are the
    // names left registered in the fake afterwards.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("commands");
    const QString reg = QStringLiteral("Would you like to re-register the ACT! Link?");
    const QString dereg = QStringLiteral("Would you like to de-register the ACT! Link?");
    // Answering No shows only the question and registers nothing.
    QTest::addRow("register, no") << "tbiRegAct" << int(mrNo) << QStringList{reg} << QStringList{};
    QTest::addRow("register, yes")
        << "tbiRegAct" << int(mrYes)
        << QStringList{reg, "The ACT! link has been registered successfully!\r\n\r\nPlease restart ACT! for your "
                            "changes to take effect."}
        << QStringList{"New Purchase Order", "Purvexa"};
    // De-registering removes the one command registered beforehand, leaving none.
    QTest::addRow("de-register, yes")
        << "tbiDeRegAct" << int(mrYes)
        << QStringList{dereg, "The ACT! link has been de-registered successfully!\r\n\r\nPlease restart ACT! for "
                              "your changes to take effect."}
        << QStringList{};
}

void TstActOrderFlow::linkCommandsAskFirst()
{
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, commands);
    // Registers a command first, so de-registering has something to remove.
    if (command == QLatin1String("tbiDeRegAct"))
        act_.commands.insert("Purvexa", {"purvexa showkavelund", "a.ico", "b.ico", {1, 2}, {1, 2}});
    // Queued before trigger, because the question is asked inside it.
    messages_->answers = {answer};
    QAction *action = w_->command(command);
    QVERIFY(action && action->isEnabled());
    action->trigger();
    // Registered on the icons shipped beside the program.
    QCOMPARE(messages_->texts(), expected);
    QCOMPARE(act_.commands.keys(), commands);
}

QTEST_MAIN(TstActOrderFlow)
#include "tst_actorderflow.moc"
