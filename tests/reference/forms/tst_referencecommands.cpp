// The seven Manage commands of the lookup tables as guarded commands on a
// shared database in a real file: the administrator's password first, then
// the lock with its audit row around the list dialog, and afterwards the
// update notice or the reload that each table asks for.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/lock/lockfiles.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/referencecommands.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/fakereferencehost.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

Q_DECLARE_METATYPE(LookupTable)

class TstReferenceCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bindsTheSevenManageCommands();
    void manageCommand_data();
    void manageCommand();
    void refusedPasswordOpensNothing();
    void lockHeldByAnotherComputerOpensNothing();
    void changesMadeInTheDialogAreStored();

private:
    // Holds the temporary database, the fake host, the message recorder and the paths of the lock
    // and notice files.
    std::unique_ptr<CommandFixtureOf<FakeReferenceHost>> f_;
};

void TstReferenceCommands::init()
{
    f_ = std::make_unique<CommandFixtureOf<FakeReferenceHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    // A shared database is what makes the commands take the lock, write the audit row and leave a
    // notice.
    f_->host.settings.SharedDatabase = true;
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
    // The update poll is marked as running before any command, so each test can check that it runs
    // again afterwards.
    f_->host.shared.MarkRefreshed();
    f_->host.shared.RestartUpdatePoll();
    App().ModalDepth = 0;
    // Installed last, after the host's settings and session, so the commands are bound on a fully
    // set-up host.
    InstallReferenceCommands(f_->host);
}

void TstReferenceCommands::cleanup()
{
    f_.reset();
}

void TstReferenceCommands::bindsTheSevenManageCommands()
{
    // Sorted because binding order is not part of what is checked.
    QStringList bound = f_->host.boundCommands;
    bound.sort();
    QCOMPARE(bound, (QStringList{"tbiManageCarriers", "tbiManageCurrencies", "tbiManageDeliveryCharges",
                                 "tbiManageDepartmentCode", "tbiManageOrderUnits", "tbiManagePaymentMethods",
                                 "tbiShippingAddresses"}));
}

void TstReferenceCommands::manageCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<int>("reloads");
    QTest::addRow("currencies") << "tbiManageCurrencies" << "TfrmManageCurrencies" << "Manage Currency" << false << 0;
    // Only delivery addresses and department codes leave an update notice. Only delivery methods
    // and order units ask the host to reload once.
    QTest::addRow("delivery addresses") << "tbiShippingAddresses" << "TfrmManageShippingAddresses"
                                        << "Manage Delivery Addresses" << true << 0;
    QTest::addRow("delivery charges") << "tbiManageDeliveryCharges" << "TfrmManageDeliveryPrices"
                                      << "Manage Delivery Charges" << false << 0;
    QTest::addRow("delivery methods") << "tbiManageCarriers" << "TfrmManageCarriers" << "Manage Delivery Method"
                                      << false << 1;
    QTest::addRow("department codes") << "tbiManageDepartmentCode" << "TfrmManageDepartmentCode"
                                      << "Manage Department/Project Codes" << true << 0;
    QTest::addRow("order units") << "tbiManageOrderUnits" << "TfrmManageOrderUnits" << "Manage Order Units" << false
                                 << 1;
    QTest::addRow("payment methods") << "tbiManagePaymentMethods" << "TfrmManagePaymentMethods"
                                     << "Manage Payment Methods" << false << 0;
}

void TstReferenceCommands::manageCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    QFETCH(QString, action);
    QFETCH(bool, notice);
    QFETCH(int, reloads);
    f_->host.administratorPasswordGiven = true;
    QString shown;
    bool lockedWhileOpen = false;
    bool modalWhileOpen = false;
    // Set before the command runs. While the list dialog is open, it checks that the lock file
    // exists and that a modal dialog counts as open, then closes the dialog.
    TestSupport::onNextModal([&](QDialog *d) {
        shown = d->objectName();
        lockedWhileOpen = QFile::exists(f_->lockPath());
        modalWhileOpen = ModalDialogOpen();
        d->findChild<QPushButton *>("btnClose")->click();
    });
    QVERIFY(f_->host.handlers.contains(command));
    f_->host.handlers.value(command)();

    // The password is asked once. Afterwards the lock is gone, the modal count is back to none,
    // exactly one audit row holds the action, and nothing was reported.
    QCOMPARE(f_->host.administratorLogInsShown, 1);
    QCOMPARE(shown, dialog);
    QVERIFY(lockedWhileOpen);
    QVERIFY(modalWhileOpen);
    QVERIFY(!ModalDialogOpen());
    QCOMPARE(DbRows::auditDetails(), QStringList{action});
    QVERIFY(!QFile::exists(f_->lockPath()));
    QCOMPARE(QFile::exists(f_->noticePath()), notice);
    QCOMPARE(f_->host.reloads, reloads);
    QVERIFY(f_->host.pollRunning);
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstReferenceCommands::refusedPasswordOpensNothing()
{
    f_->host.administratorPasswordGiven = false;
    // Every bound command is tried with the password refused. Each asks once, giving 7, and opens
    // no window, takes no lock, writes no audit row or notice, and does not stop the poll.
    for (const QString &command : f_->host.boundCommands) {
        TestSupport::ShownWindows shown;
        f_->host.handlers.value(command)();
        QVERIFY2(shown.names().isEmpty(), qPrintable(command));
    }
    QCOMPARE(f_->host.administratorLogInsShown, 7);
    QVERIFY(DbRows::auditDetails().isEmpty());
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(!QFile::exists(f_->noticePath()));
    QCOMPARE(f_->host.reloads, 0);
    QVERIFY(f_->host.pollRunning);
}

void TstReferenceCommands::lockHeldByAnotherComputerOpensNothing()
{
    f_->host.administratorPasswordGiven = true;
    // A lock written for another computer's settings file, with its own user, process and action,
    // is what this command must respect.
    QCOMPARE(CreateLockFile(f_->lockPath(), QStringLiteral("Sam Birch"), 4242, QStringLiteral("Add an Order"),
                            f_->file(QStringLiteral("other.ini"))),
             int(LockCreated));
    TestSupport::ShownWindows shown;
    f_->host.handlers.value(QStringLiteral("tbiManageCurrencies"))();
    QCOMPARE(shown.names(), QStringList());
    // The holder and the action are reported together. The foreign lock is left in place, and no
    // audit row is written.
    QCOMPARE(f_->host.inUseShown, QStringList{"Sam Birch: Add an Order"});
    QVERIFY(DbRows::auditDetails().isEmpty());
    QVERIFY(QFile::exists(f_->lockPath()));
    QCOMPARE(f_->host.reloads, 0);
}

void TstReferenceCommands::changesMadeInTheDialogAreStored()
{
    f_->host.administratorPasswordGiven = true;
    DbRows::exec(QStringLiteral("insert into DepartmentCode (DepartmentCode) values ('Stores')"));
    // The inner handler must be set before the click that opens the edit dialog over the list. The
    // list is closed only after that dialog returns.
    TestSupport::onNextModal([&](QDialog *list) {
        // The edit dialog opens over the list; both are closed in turn.
        TestSupport::onNextModal([](QDialog *edit) {
            edit->findChild<QLineEdit *>("edDeliveryPriceDescription")->setText("Sales");
            edit->findChild<QPushButton *>("btnOk")->click();
        });
        list->findChild<QPushButton *>("btnNewCustomer")->click();
        list->findChild<QPushButton *>("btnClose")->click();
    });
    f_->host.handlers.value(QStringLiteral("tbiManageDepartmentCode"))();
    // The new code is added after the existing one, so the ordering by id gives "Stores" then
    // "Sales". Department codes also leave the notice.
    QCOMPARE(DbRows::texts("DepartmentCode", "DepartmentCode", "DepartmentCodeID"), (QStringList{"Stores", "Sales"}));
    QCOMPARE(DbRows::auditDetails(), QStringList{"Manage Department/Project Codes"});
    QVERIFY(QFile::exists(f_->noticePath()));
    QVERIFY(!QFile::exists(f_->lockPath()));
}

QTEST_MAIN(TstReferenceCommands)
#include "tst_referencecommands.moc"
