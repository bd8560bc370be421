// The supplier and product commands as guarded commands on a shared database
// in a real file: the password or the edit right first, then the lock with
// its audit row around the window, and the update notice and reload only
// when something was stored.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/suppliercommands.h"
#include "reference/forms/supplierdialogs.h"
#include "reference/forms/supplierpane.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/fakereferencehost.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace DbRows;

} // namespace

// Each test gets a fresh fixture in init and loses it in cleanup, so the lock file, notice file,
// audit rows and host counters never carry over from one test to the next.
class TstSupplierCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bindsItsCommands();
    void manageWindows_data();
    void manageWindows();
    void storingInTheWindowTellsTheOthers();
    void refusedPasswordOpensNothing();
    void paneEditsItsSelectedSupplier();
    void supplierListNamesWhereTheReportIs();

private:
    // Held through a pointer so that init can build a new database and host for each test and
    // cleanup can destroy them before the next test starts.
    std::unique_ptr<CommandFixtureOf<FakeReferenceHost>> f_;
};

void TstSupplierCommands::init()
{
    // A new fixture per test means the lock and notice paths start out absent, and the checks for
    // them afterwards only see what this test did.
    f_ = std::make_unique<CommandFixtureOf<FakeReferenceHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    // Shared mode is switched on before any command runs, since every test here expects the lock,
    // notice and reload behaviour that goes with it.
    f_->host.settings.SharedDatabase = true;
    // Anna is an administrator with an empty password. The rows must be loaded by LoadUsers before
    // she is named as the logged-in user.
    exec("insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, UserHidden) "
         "values ('Anna', '', 1, 3, 0, 0)");
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    // The refresh mark and the update poll start from a known state; manageWindows later checks
    // that the poll is still running when the window closes.
    f_->host.shared.MarkRefreshed();
    f_->host.shared.RestartUpdatePoll();
    // The modal depth starts at zero so that the ModalDialogOpen check at the end of manageWindows
    // can only reflect dialogs from this test.
    App().ModalDepth = 0;
    // In the grid, Alder (ID 1) is row 0 and Birch (ID 2) is row 1. Neither has an order or a
    // product, so either one can be deleted.
    exec("insert into Customers (SupplierID, CompanyName, SalesContact, Address1) values (1, 'Alder', 'Anna', 'x'), "
         "(2, 'Birch', 'Bea', 'y')");
}

void TstSupplierCommands::cleanup()
{
    f_.reset();
}

void TstSupplierCommands::bindsItsCommands()
{
    // With no pane, only the three window and report commands are bound; the check sorts them
    // because the binding order is not part of what is tested.
    InstallSupplierCommands(f_->host, nullptr);
    QStringList bound = f_->host.boundCommands;
    bound.sort();
    QCOMPARE(bound, (QStringList{"tbiManageCustomers", "tbiManageProducts", "tbiSupplierList"}));
    TSupplierPane pane(f_->host, nullptr);
    // Installing again, now with a pane, adds the pane's edit command, so the check only asks
    // whether it is there.
    InstallSupplierCommands(f_->host, &pane);
    QVERIFY(f_->host.boundCommands.contains("tbiContactsEditSupplierDetails"));
}

void TstSupplierCommands::manageWindows_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("action");
    QTest::addRow("suppliers") << "tbiManageCustomers" << "TfrmManageCustomers" << "Manage Suppliers";
    QTest::addRow("products") << "tbiManageProducts" << "TfrmManageProducts" << "Manage Products";
}

void TstSupplierCommands::manageWindows()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(QString, action);
    InstallSupplierCommands(f_->host, nullptr);
    f_->host.administratorPasswordGiven = true;
    QString shown;
    bool lockedWhileOpen = false;
    // The callback has to be registered before the handler runs, because the window is modal. It
    // runs while the window is open, so it sees the lock file. Clicking btnClose ends the window
    // and lets the handler return.
    TestSupport::onNextModal([&](QDialog *d) {
        shown = d->objectName();
        lockedWhileOpen = QFile::exists(f_->lockPath());
        d->findChild<QPushButton *>("btnClose")->click();
    });
    f_->host.handlers.value(command)();
    // The fake host accepts the password because administratorPasswordGiven is true, and it counts
    // one prompt per command.
    QCOMPARE(f_->host.administratorLogInsShown, 1);
    QCOMPARE(shown, window);
    QVERIFY(lockedWhileOpen);
    // One audit row per opening, named by the action column of the data row.
    QCOMPARE(auditDetails(), QStringList{action});
    // Nothing was stored: nobody is told, nothing is read again.
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(!QFile::exists(f_->noticePath()));
    QCOMPARE(f_->host.reloads, 0);
    // The update poll is running again after the window closes.
    QVERIFY(f_->host.pollRunning);
    // The modal depth is back to none once the handler has returned.
    QVERIFY(!ModalDialogOpen());
}

void TstSupplierCommands::storingInTheWindowTellsTheOthers()
{
    InstallSupplierCommands(f_->host, nullptr);
    f_->host.administratorPasswordGiven = true;
    TestSupport::onNextModal([&](QDialog *d) {
        // The cast holds because this command shows TfrmManageCustomers, as the manageWindows data
        // records.
        auto *form = static_cast<TfrmManageCustomers *>(d);
        // The supplier without orders or products is deleted.
        form->sgrdCustomers->setCurrentItem(form->sgrdCustomers->topLevelItem(1));
        form->tbiDeleteCustomers->trigger();
        form->btnClose->click();
    });
    f_->host.handlers.value("tbiManageCustomers")();
    QCOMPARE(texts("Customers", "CompanyName", "SupplierID"), QStringList{"Alder"});
    // A delete counts as stored, so the notice is written and the host reloads exactly once.
    QVERIFY(QFile::exists(f_->noticePath()));
    QVERIFY(!QFile::exists(f_->lockPath()));
    QCOMPARE(f_->host.reloads, 1);
}

void TstSupplierCommands::refusedPasswordOpensNothing()
{
    InstallSupplierCommands(f_->host, nullptr);
    f_->host.administratorPasswordGiven = false;
    // Each command gets its own ShownWindows, so an empty list belongs to that one command.
    for (const char *command : {"tbiManageCustomers", "tbiManageProducts"}) {
        TestSupport::ShownWindows shown;
        f_->host.handlers.value(command)();
        QVERIFY2(shown.names().isEmpty(), command);
    }
    // With the password refused, no audit row is written and no lock is taken, which shows the
    // password comes first.
    QVERIFY(auditDetails().isEmpty());
    QVERIFY(!QFile::exists(f_->lockPath()));
    QCOMPARE(f_->host.reloads, 0);
}

void TstSupplierCommands::paneEditsItsSelectedSupplier()
{
    TSupplierPane pane(f_->host, nullptr);
    InstallSupplierCommands(f_->host, &pane);
    // The pane's list has to be filled before selectSupplier can find a row.
    pane.FillSupplierList();
    f_->host.administratorPasswordGiven = true;

    // Nothing selected: the lock is taken and given back, nothing shown.
    {
        TestSupport::ShownWindows opened;
        f_->host.handlers.value("tbiContactsEditSupplierDetails")();
        QCOMPARE(opened.names(), QStringList());
    }
    QVERIFY(!QFile::exists(f_->noticePath()));

    QString shown;
    // Supplier 2 is Birch. The edit dialog opens on it, as the shown name confirms.
    pane.selectSupplier(2);
    TestSupport::onNextModal([&](QDialog *d) {
        auto *edit = static_cast<TfrmEditACustomer *>(d);
        shown = edit->edCompany->text();
        edit->edCompany->setText("Birch & Sons");
        edit->btnFinish->click();
    });
    f_->host.handlers.value("tbiContactsEditSupplierDetails")();
    QCOMPARE(shown, QStringLiteral("Birch"));
    QCOMPARE(texts("Customers", "CompanyName", "SupplierID"), (QStringList{"Alder", "Birch & Sons"}));
    // Two rows, because the call made with nothing selected also wrote its audit row.
    QCOMPARE(auditDetails(), (QStringList{"Edit Supplier Details", "Edit Supplier Details"}));
    // Both calls asked for the password, the empty-selection call included.
    QCOMPARE(f_->host.administratorLogInsShown, 2);
    // The notice comes only from this second call; the check at 168 showed that the first call
    // left none.
    QVERIFY(QFile::exists(f_->noticePath()));
    QVERIFY(!QFile::exists(f_->lockPath()));
    QCOMPARE(f_->host.reloads, 1);
}

void TstSupplierCommands::supplierListNamesWhereTheReportIs()
{
    // The menus as a window shows them: the message goes by them.
    QMainWindow window;
    // The action is placed in a real menu before the commands are installed. The expected text
    // shows the menu title and action text with the ampersands dropped and the ellipsis kept.
    QMenu *suppliers = window.menuBar()->addMenu(QStringLiteral("Supp&liers"));
    f_->host.commands.insert("tbiManageCustomers", suppliers->addAction(QStringLiteral("&Manage Suppliers...")));
    InstallSupplierCommands(f_->host, nullptr);
    f_->host.handlers.value("tbiSupplierList")();
    QCOMPARE(f_->messages.texts(),
             QStringList{"To view the Supplier List report, select the \"Suppliers > Manage Suppliers...\" menu option, "
                         "then select the \"Preview List\" button on the Toolbar."});
}

QTEST_MAIN(TstSupplierCommands)
#include "tst_suppliercommands.moc"
