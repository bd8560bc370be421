// File > Database's backup and restores, run as the menu runs them: the
// administrator's log-in, the lock, the questions and the copies of a real
// database file, with the program's connection closed and opened again.

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/settings.h"
#include "core/translation.h"
#include "maintenance/backuplocations.h"
#include "maintenance/databaserestore.h"
#include "maintenance/forms/backupcommands.h"
#include "platform/clock.h"
#include "platform/messageservice.h"
#include "support/dbrows.h"
#include "support/copyfailurecause.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/modaldriver.h"
#include "support/othercomputer.h"
#include "support/otherentries.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"
#include "support/upgraderecorder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using UpgradeFiles::sha256;

namespace {

// Counts the orders in the file at path through DbRows, so the count does not depend on the
// program's connection.
int orderCount(const QString &path)
{
    return DbRows::countIn(path, QStringLiteral("SupplierOrders"));
}

const QString ReloadMessage = QStringLiteral(
    "Purvexa has detected that your Database has been updated by another User.  It will now automatically update "
    "its database and you will then be able to try your action again.");

// The orders another computer's connection reads.
int ordersSeenBy(const QSqlDatabase &db)
{
    // Gives -1 when the query fails or returns no row, so a failed read can never be taken for an
    // empty table.
    QSqlQuery q(db);
    return q.exec(QStringLiteral("select count(*) from SupplierOrders")) && q.next() ? q.value(0).toInt() : -1;
}

// How many memos of the database file read text.
int memoCount(const QString &path, const QString &text)
{
    // n stays -1 when the count cannot be read.
    int n = -1;
    withDatabaseFile(path, nullptr, [&](QSqlDatabase &file) {
        Query q(file, QStringLiteral("select count(*) as n from Tasks where TaskShort = :text"));
        if (q.bind(QStringLiteral(":text"), text).first())
            n = int(q.integer(QStringLiteral("n")));
        return true;
    });
    return n;
}

} // namespace

// Each test starts from a sample database shared through a fake window host, with the
// administrator password already given and the maintenance commands installed, so each test runs a
// command by calling its handler by name.
class TstBackupCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void backupThenRestoreRoundTrip();
    void secondBackupKeepsThePreviousOne();
    void restoreOfABrokenBackupLeavesTheDatabase_data();
    void restoreOfABrokenBackupLeavesTheDatabase();
    void restoreOverADamagedDatabase();
    void backupFailureAdviceFitsItsCause_data();
    void backupFailureAdviceFitsItsCause();
    void missingBackup_data();
    void missingBackup();
    void answeredNo();
    void returnAtTheRestoreQuestionKeepsTheDatabase();
    void refusedWithoutAdministrator();
    void restoreOfAnOlderVersionIsUpgraded();
    void otherComputerWorksOnTheRestoredFile_data();
    void otherComputerWorksOnTheRestoredFile();
    void unusableBackupOffersTheNewestIntactOne_data();
    void unusableBackupOffersTheNewestIntactOne();
    void unusableBackupInTheChosenLanguage_data();
    void unusableBackupInTheChosenLanguage();

private:
    void addOrder(const QString &number);
    QString noticePath() const { return dir_->filePath(QStringLiteral("KavelundPurvexa.dbu")); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TdmOrders> dm_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<FakeWindowHost> host_;
    QString db_;
};

// The settings are reset before DatabaseLocation is set, so no value from an earlier test remains;
// the settings and documents folders are made because the backups and the pre-restoral copy are
// written there.
void TstBackupCommands::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    db_ = dir_->filePath(QStringLiteral("KavelundPurvexa.mdb"));
    QString error;
    QVERIFY2(TestDb::createSample(db_, &error), qPrintable(error));
    App().Settings = TSettings();
    App().Settings.DatabaseLocation = db_;
    TestSupport::useFolders(dir_->filePath(QStringLiteral("settings")), dir_->filePath(QStringLiteral("docs")));
    QVERIFY(QDir().mkpath(App().AppDataFolder));
    QVERIFY(QDir().mkpath(App().DocumentsFolder));
    dm_ = std::make_unique<TdmOrders>();
    QVERIFY(dm_->open(db_));
    messages_ = std::make_unique<RecordingMessageService>();
    host_ = std::make_unique<FakeWindowHost>();
    // The host shares the database with its own ini file, the same way OtherComputer gets a second
    // ini file below.
    host_->shareDatabase(db_, dir_->filePath(QStringLiteral("KavelundPurvexa.ini")));
    host_->administratorPasswordGiven = true;
    // Installed last, once the host is set up, because it binds the handlers that the tests call
    // through host_->handlers.
    InstallMaintenanceCommands(*host_);
}

void TstBackupCommands::cleanup()
{
    // Clears the fixed time set by otherComputerWorksOnTheRestoredFile before the objects are
    // released, and the global settings are reset last.
    Clock::setNow(QDateTime());
    host_.reset();
    messages_.reset();
    dm_.reset();
    dir_.reset();
    App().Settings = TSettings();
}

void TstBackupCommands::addOrder(const QString &number)
{
    // Adds one order to the live database through the program's connection, so the live file then
    // differs from any backup by exactly one order.
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into SupplierOrders (PurchaseOrderNo) values (:no)"));
    QVERIFY(q.bind(QStringLiteral(":no"), number).exec());
}

void TstBackupCommands::backupThenRestoreRoundTrip()
{
    // The names are checked in the order in which the commands were bound.
    QCOMPARE(host_->boundCommands,
             (QStringList{"tbiDatabaseBackup", "tbiDatabaseRestore", "tbiRestoreLastDatabaseBackup",
                          "tbiDatabaseExport", "tbiArchiveDatabase", "tbiOpenArchivedDatabase",
                          "tbiCloseArchivedDatabase", "tbiAuditLog"}));
    host_->handlers.value("tbiDatabaseBackup")();
    // The message says where the copy is.
    QCOMPARE(messages_->texts(),
             QStringList{"Database Backup Completed.\n\nThe backup copy is:\n" + ManualBackupPath()});
    QCOMPARE(host_->captionUpdates, 1);
    QVERIFY(TdmOrders::dbKavelund().isOpen());
    QCOMPARE(orderCount(ManualBackupPath()), TestDb::Sample::OrderCount);
    // A backup writes no update notice.
    QVERIFY(!QFile::exists(noticePath()));

    addOrder("P-AFTER");
    messages_->texts().clear();
    // The first answer confirms the notice about the other copies of Purvexa, and the second
    // answers Yes to the restore question; the messages come in that order, as
    // returnAtTheRestoreQuestionKeepsTheDatabase shows.
    messages_->answers = {mrOk, mrYes};
    host_->handlers.value("tbiDatabaseRestore")();
    QVERIFY2(messages_->texts().contains("Manual Database Backup Restoral Completed."),
             qPrintable(messages_->texts().join('\n')));
    QVERIFY(TdmOrders::dbKavelund().isOpen());
    QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount);
    // The pre-restoral copy is the database as it stood just before the restore, so it still holds
    // P-AFTER: OrderCount + 1.
    QCOMPARE(orderCount(PreRestoralPath()), TestDb::Sample::OrderCount + 1);
    // The restore writes the update notice and the host reloads, unlike a backup, which leaves no
    // notice.
    QVERIFY(QFile::exists(noticePath()));
    QVERIFY(host_->reloads > 0);
}

void TstBackupCommands::secondBackupKeepsThePreviousOne()
{
    // The second backup moves the first one aside: the newest backup then holds P-SECOND
    // (OrderCount + 1), and the previous one holds the sample's OrderCount.
    host_->handlers.value("tbiDatabaseBackup")();
    addOrder("P-SECOND");
    host_->handlers.value("tbiDatabaseBackup")();
    QCOMPARE(orderCount(ManualBackupPath()), TestDb::Sample::OrderCount + 1);
    QCOMPARE(orderCount(PreviousManualBackupPath()), TestDb::Sample::OrderCount);

    // A copy that fails leaves both as they are.
    const QByteArray backup = sha256(ManualBackupPath());
    const QByteArray previous = sha256(PreviousManualBackupPath());
    TdmOrders::dbKavelund().close();
    QString reason;
    // The source file does not exist, so the copy must fail and give a reason; the hashes then
    // show that neither existing backup was moved or overwritten.
    QVERIFY(!MakeManualBackup(dir_->filePath(QStringLiteral("missing.mdb")), &reason));
    QVERIFY(!reason.isEmpty());
    QCOMPARE(sha256(ManualBackupPath()), backup);
    QCOMPARE(sha256(PreviousManualBackupPath()), previous);
}

void TstBackupCommands::restoreOfABrokenBackupLeavesTheDatabase_data()
{
    // Each row names how the backup is broken and how the reason given by the direct restore call
    // must begin.
    QTest::addColumn<QString>("kind");   // "" for a file that is no database at all, else of support/otherentries.h
    QTest::addColumn<QString>("refusal"); // how the restore's reason begins, after the backup's path
    QTest::addRow("not a database at all") << "" << "Purvexa could not copy the backup %1";
    // What the check of an intact backup asks is what the restore needs.
    QTest::addRow("without a Version row")
        << "backup without a Version row"
        << "The backup %1 holds no Database version Purvexa can read.\n\nno Version row";
}

void TstBackupCommands::restoreOfABrokenBackupLeavesTheDatabase()
{
    QFETCH(QString, kind);
    QFETCH(QString, refusal);
    // An empty kind means 4096 bytes of 'x' written where the manual backup should be.
    if (kind.isEmpty()) {
        QFile broken(ManualBackupPath());
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write(QByteArray(4096, 'x')) > 0);
    } else {
        QVERIFY(OtherEntries::make(kind, ManualBackupPath()));
    }
    // The hash of the live file is taken with the connection closed, so the same state is compared
    // after the command, when the connection is closed again.
    addOrder("P-LIVE");
    TdmOrders::dbKavelund().close();
    const QByteArray live = sha256(db_);
    QVERIFY(dm_->open(db_));

    // The command names it before it asks anything; with no other backup
    // there is nothing to offer.
    messages_->answers = {mrOk, mrYes};
    host_->handlers.value("tbiDatabaseRestore")();
    QCOMPARE(messages_->texts(),
             QStringList{"The Manual Database Backup below is damaged, so Purvexa cannot restore it:\n\n"
                         + ManualBackupPath()
                         + "\n\nThere is no intact backup from which Purvexa could restore your Database, so "
                           "nothing has been restored."});
    TdmOrders::dbKavelund().close();
    QCOMPARE(sha256(db_), live);
    QVERIFY(!QFile::exists(PreRestoralPath()));
    // Given it all the same, the restore refuses it before the database is
    // touched.
    QString reason;
    // Calling RestoreDatabaseBackup directly skips the command's check of the backup and shows
    // that the restore itself refuses the file; %1 in the refusal is filled with the backup's
    // path.
    QVERIFY(!RestoreDatabaseBackup(ManualBackupPath(), db_, PreRestoralPath(), &reason));
    QVERIFY2(reason.startsWith(refusal.arg(ManualBackupPath())), qPrintable(reason));
    QCOMPARE(sha256(db_), live);
    QVERIFY(!QFile::exists(PreRestoralPath()));
}

void TstBackupCommands::restoreOverADamagedDatabase()
{
    // A good backup is made first; the live file is then replaced by one damaged in OrderItems,
    // and its bytes are kept to compare with the pre-restoral copy.
    host_->handlers.value("tbiDatabaseBackup")();
    TdmOrders::dbKavelund().close();
    QString error;
    QVERIFY2(TestDb::createDamagedInTheMiddle(db_, "OrderItems", &error), qPrintable(error));
    const QByteArray damaged = TestSupport::readFile(db_);
    QVERIFY(dm_->open(db_));
    // Clears the backup's completion message, so only the restore's messages remain.
    messages_->messages.clear();

    // SQLite cannot copy the damaged file: it is kept byte for byte.
    messages_->answers = {mrOk, mrYes};
    host_->handlers.value("tbiDatabaseRestore")();
    QVERIFY2(messages_->texts().contains("Manual Database Backup Restoral Completed."),
             qPrintable(messages_->texts().join('\n')));
    TdmOrders::dbKavelund().close();
    // The restored file checks as intact and holds the sample's orders, while the pre-restoral
    // copy matches the damaged bytes.
    QCOMPARE(checkDatabaseFile(db_), DatabaseFileCheck::Intact);
    QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount);
    QCOMPARE(TestSupport::readFile(PreRestoralPath()), damaged);
}

void TstBackupCommands::backupFailureAdviceFitsItsCause_data()
{
    // The cause is passed to CopyFailureCause: "damaged", "full" or "locked".
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("advice"); // what follows the first line
    // A damaged database is not told here: the command's guard names the
    // damage once, with the offer of a backup.
    QTest::addRow("damaged database") << "damaged" << "";
    QTest::addRow("full disk") << "full"
                               << "Please make sure that the backup folder may be written and has room for a copy "
                                  "of the Database, then back it up again.";
    QTest::addRow("another user writing")
        << "locked"
        << "This may have occurred because another user is viewing the Database.  Please close all other copies of "
           "Purvexa that are using the Database before Backup.";
}

void TstBackupCommands::backupFailureAdviceFitsItsCause()
{
    QFETCH(QString, cause);
    QFETCH(QString, advice);
    QString error;
    // Only the damaged case replaces the live file, and it does so before the failing cause is set
    // up.
    if (cause == "damaged") {
        TdmOrders::dbKavelund().close();
        QVERIFY2(TestDb::createDamagedInTheMiddle(db_, "OrderItems", &error), qPrintable(error));
        QVERIFY(dm_->open(db_));
    }
    {
        const CopyFailureCause failing(cause, db_, dir_->filePath(QStringLiteral("other.ini")));
        QVERIFY(failing.isReady());
        host_->handlers.value("tbiDatabaseBackup")();
    }
    // No backup file is left behind for any cause, and the host reports damage only for the
    // damaged database.
    QVERIFY(!QFile::exists(ManualBackupPath()));
    QCOMPARE(host_->damageTold, cause == "damaged" ? 1 : 0);
    if (cause == "damaged") {
        QCOMPARE(messages_->texts(), QStringList());
        return;
    }
    // (While the other computer still holds the file, the connection does
    // not open again either, and says so next.)
    QCOMPARE(messages_->messages.size(), cause == "locked" ? 2 : 1);
    const QString text = messages_->messages.first().text;
    // The advice sits between the first line and the next blank line, and it changes with the
    // cause: full disk or another user writing.
    QVERIFY2(text.startsWith("An Error occurred while Purvexa was backing up the Database.\n\n" + advice + "\n\n"),
             qPrintable(text));
}

void TstBackupCommands::missingBackup_data()
{
    // automatic picks tbiRestoreLastDatabaseBackup, and otherwise tbiDatabaseRestore runs.
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("text");
    QTest::addRow("manual") << false
                            << "There is no Manual Database Backup file from which to restore.  Select the 'Backup "
                               "your Database...' option to create a Manual Database Backup.";
    QTest::addRow("automatic") << true << "There is no Automatic Database Backup file from which to restore.";
}

void TstBackupCommands::missingBackup()
{
    QFETCH(bool, automatic);
    QFETCH(QString, text);
    // The backup command, which the message names as it is shown.
    QAction backup(QStringLiteral("Backup your Database..."));
    // Registering the action under tbiDatabaseBackup gives the message the command's text, as the
    // manual row shows in quotes.
    host_->commands.insert(QStringLiteral("tbiDatabaseBackup"), &backup);
    host_->handlers.value(automatic ? "tbiRestoreLastDatabaseBackup" : "tbiDatabaseRestore")();
    QCOMPARE(messages_->texts(), QStringList{text});
    // When no backup is found, nothing is written and the connection stays open.
    QVERIFY(!QFile::exists(noticePath()));
    QVERIFY(TdmOrders::dbKavelund().isOpen());
}

void TstBackupCommands::answeredNo()
{
    host_->handlers.value("tbiDatabaseBackup")();
    addOrder("P-KEPT");
    // mrOk confirms the notice and mrNo declines the restore: the live database keeps P-KEPT and
    // no pre-restoral copy is made.
    messages_->answers = {mrOk, mrNo};
    host_->handlers.value("tbiDatabaseRestore")();
    QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount + 1);
    QVERIFY(!QFile::exists(PreRestoralPath()));
    // The others were told to close: they reload all the same.
    QVERIFY(QFile::exists(noticePath()));
}

void TstBackupCommands::returnAtTheRestoreQuestionKeepsTheDatabase()
{
    host_->handlers.value("tbiDatabaseBackup")();
    addOrder("P-KEPT");
    messages_->messages.clear();
    // The notice is confirmed; the question is answered by Return alone.
    messages_->answers = {mrOk};
    host_->handlers.value("tbiDatabaseRestore")();
    QCOMPARE(messages_->messages.size(), 2);
    // Copies left open do not stop the restore: the notice says what their
    // users will see.
    QCOMPARE(messages_->messages.at(0).text,
             QStringLiteral("When your Database is restored, every other copy of Purvexa that uses the same Database "
                            "changes over to the restored Database at its next check for changes or its next "
                            "command.  A change that one of them is storing at that moment is not stored, and its "
                            "user reads:\n\nThe Database was replaced by another user while you were working. "
                            "Nothing was stored."));
    const TaskMessage question = messages_->messages.at(1);
    QCOMPARE(question.text, QStringLiteral("Are you sure that you want to completely replace the current database "
                                           "with the most recent Manual Database Backup copy?"));
    // No is the default button, so Return alone keeps the database, as the order count and the
    // missing pre-restoral copy confirm.
    QCOMPARE(question.defaultButton, int(ButtonNo));
    QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount + 1);
    QVERIFY(!QFile::exists(PreRestoralPath()));
}

void TstBackupCommands::refusedWithoutAdministrator()
{
    // Without the administrator's password the log-in is shown once, and the command then stops
    // with no backup and no message.
    host_->administratorPasswordGiven = false;
    host_->handlers.value("tbiDatabaseBackup")();
    QCOMPARE(host_->administratorLogInsShown, 1);
    QVERIFY(!QFile::exists(ManualBackupPath()));
    QVERIFY(messages_->texts().isEmpty());
}

void TstBackupCommands::restoreOfAnOlderVersionIsUpgraded()
{
    // A backup from before an upgrade: written by the tests' script.
    QTemporaryDir old;
    // The older database is made by a Python script found under PURVEXA_SOURCE_DIR; the test waits
    // up to 120 seconds and needs exit code 0.
    const QString script = qEnvironmentVariable("PURVEXA_SOURCE_DIR") + "/tests/maintenance/make_old_databases.py";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script, old.path()});
    QVERIFY(python.waitForFinished(120000));
    QCOMPARE(python.exitCode(), 0);
    // The old file takes the place of the manual backup, so the restore command picks it up.
    QVERIFY(QFile::copy(old.filePath("v310.mdb"), ManualBackupPath()));
    App().Settings.Name = QStringLiteral("Ann");

    messages_->answers = {mrOk, mrYes};
    // The wizard comes up for the 3.1.0 file; the user starts it.
    QStringList wizards;
    // Records each modal dialog's objectName and starts the conversion when the dialog has that
    // button, so exactly one wizard, the 3.1.0 to 4.0.0 one, must appear.
    TestSupport::onNextModal([&](QDialog *dialog) {
        wizards << dialog->objectName();
        if (auto *start = dialog->findChild<QPushButton *>(QStringLiteral("btnStartConversion")))
            start->click();
    });
    host_->handlers.value("tbiDatabaseRestore")();
    QCOMPARE(wizards, QStringList{"TfrmDBUpgrade310to400"});
    QVERIFY2(messages_->texts().contains("Manual Database Backup Restoral Completed."),
             qPrintable(messages_->texts().join('\n')));
    QCOMPARE(UpgradeFiles::versionOf(db_), QStringLiteral("4.0.0"));
    // After the upgrade the file is at 4.0.0 and holds the old file's orders, which are not the
    // sample's OrderCount.
    QCOMPARE(orderCount(db_), 6);
}

void TstBackupCommands::otherComputerWorksOnTheRestoredFile_data()
{
    // How the other computer comes to the restored file: its poll, or its
    // next command (which reloads first and is repeated, as the user does).
    // Without the notice (an older program restored, or it was lost) only
    // the file itself tells.
    QTest::addColumn<bool>("byPoll");
    // notice false removes the update notice after the restore, so only the replaced file is left
    // to tell Ben's computer.
    QTest::addColumn<bool>("notice");
    QTest::addRow("poll") << true << true;
    QTest::addRow("next command") << false << true;
    QTest::addRow("poll, no notice") << true << false;
    QTest::addRow("next command, no notice") << false << false;
}

void TstBackupCommands::otherComputerWorksOnTheRestoredFile()
{
    QFETCH(bool, byPoll);
    QFETCH(bool, notice);
    // The clock steps a minute at a time: the backup at 9:00, the restore at 9:01, and Ben's check
    // at 9:02, so each step comes after what Ben last read.
    const QDateTime start(QDate(2026, 5, 4), QTime(9, 0));
    Clock::setNow(start);
    host_->handlers.value("tbiDatabaseBackup")();
    addOrder("P-BEFORE");
    // Ben's computer has the database open and has read it as it is now.
    OtherComputer ben(db_, dir_->filePath(QStringLiteral("ben.ini")), QStringLiteral("Ben"));
    QVERIFY(ben.ready);
    ben.host.shared.MarkRefreshed();
    QCOMPARE(ordersSeenBy(OtherComputer::db()), TestDb::Sample::OrderCount + 1);

    Clock::setNow(start.addSecs(60));
    messages_->answers = {mrOk, mrYes};
    host_->handlers.value("tbiDatabaseRestore")();
    QVERIFY2(messages_->texts().contains("Manual Database Backup Restoral Completed."),
             qPrintable(messages_->texts().join('\n')));
    if (!notice)
        QVERIFY(QFile::remove(noticePath()));
    messages_->messages.clear();

    Clock::setNow(start.addSecs(120));
    if (byPoll) {
        // The poll is run by calling the timer's slot directly; it reloads without showing any
        // message.
        ben.host.shared.tmrDBUpdateCheckTimer();
        QCOMPARE(messages_->texts(), QStringList{});
    } else {
        // On the command path, the first command is refused and shows ReloadMessage, and the
        // reload happens in its place.
        GuardedCommand first(ben.host, Right::None, ActionText(Actions::CancelOrder, QStringLiteral("PO-1001")));
        QVERIFY(!first.begun());
        QCOMPARE(messages_->texts(), QStringList{ReloadMessage});
        messages_->messages.clear();
    }
    // Either path reloads exactly once.
    QCOMPARE(ben.host.reloads, 1);
    // What Ben reloaded is the restored database.
    QCOMPARE(ordersSeenBy(OtherComputer::db()), TestDb::Sample::OrderCount);

    {
        // Once reloaded, a command begins; its insert goes through Ben's connection, and changed()
        // is called before the command's scope ends.
        GuardedCommand cmd(ben.host, Right::None, ActionText(Actions::CancelOrder, QStringLiteral("PO-1001")));
        QVERIFY(cmd.begun());
        QVERIFY(OtherComputer::exec(QStringLiteral("insert into SupplierOrders (PurchaseOrderNo) values ('P-BEN')")));
        cmd.changed();
    }
    QCOMPARE(messages_->texts(), QStringList{});
    // His change and its audit row are in the database that everyone opens.
    TdmOrders::dbKavelund().close();
    QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount + 1);
    QCOMPARE(DbRows::countIn(db_, QStringLiteral("Audit")), 1);
}

void TstBackupCommands::unusableBackupOffersTheNewestIntactOne_data()
{
    // Each backup: its place in the data folder, when it was written, and
    // what it is: "intact" (with a memo naming it), "damaged", or "link" (to
    // an intact database elsewhere). The automatic restore takes the first
    // automatic backup of the list (the newest, as the menu names it).
    QTest::addColumn<bool>("automatic");
    // Each entry of backups is "path|time|kind", with the path relative to the documents folder;
    // answer 0 in a row means no question is asked at all.
    QTest::addColumn<QStringList>("backups");
    QTest::addColumn<QString>("why");      // what is wrong with the backup asked for, "" nothing
    QTest::addColumn<int>("answer");       // to the question whether to restore
    QTest::addColumn<QString>("restored"); // "" for none
    QTest::addColumn<QStringList>("passedOver"); // the other backups named as damaged
    const QString newest = "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-05.mdb";
    const QString older = "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-04.mdb";
    const QString oldest = "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-03.mdb";
    const QString local = "LocalBackupDatabases/KavelundPurvexa-LocalAutoBackup-2024-05-05.mdb";
    const QString manual = "KavelundPurvexa-Backup.mdb";
    QTest::addRow("the newest automatic intact")
        << true << QStringList{newest + "|2024-05-05 18:00|intact", older + "|2024-05-04 18:00|intact"} << ""
        << int(mrYes) << newest << QStringList{};
    QTest::addRow("the newest automatic damaged, an older one intact")
        << true << QStringList{newest + "|2024-05-05 18:00|damaged", older + "|2024-05-04 18:00|intact"}
        << "damaged" << int(mrYes) << older << QStringList{};
    QTest::addRow("the newest automatic damaged, answered No")
        << true << QStringList{newest + "|2024-05-05 18:00|damaged", older + "|2024-05-04 18:00|intact"}
        << "damaged" << int(mrNo) << "" << QStringList{};
    QTest::addRow("the newest automatic damaged, the local backup intact")
        << true
        << QStringList{newest + "|2024-05-05 18:00|damaged", local + "|2024-05-05 18:01|intact",
                       older + "|2024-05-04 18:00|intact"}
        << "damaged" << int(mrYes) << local << QStringList{};
    // With the two newest both damaged, the older one is named as passed over and the oldest is
    // the one restored.
    QTest::addRow("the two newest automatic damaged")
        << true
        << QStringList{newest + "|2024-05-05 18:00|damaged", older + "|2024-05-04 18:00|damaged",
                       oldest + "|2024-05-03 18:00|intact"}
        << "damaged" << int(mrYes) << oldest << QStringList{older};
    QTest::addRow("the newest automatic a link")
        << true << QStringList{newest + "|2024-05-05 18:00|link", older + "|2024-05-04 18:00|intact"} << "link"
        << int(mrYes) << older << QStringList{};
    // With every backup damaged there is nothing to offer: answer 0, and the manual backup is
    // named as passed over.
    QTest::addRow("every backup damaged")
        << true << QStringList{newest + "|2024-05-05 18:00|damaged", manual + "|2024-05-04 12:00|damaged"}
        << "damaged" << 0 << "" << QStringList{manual};
    QTest::addRow("the manual damaged, an automatic intact")
        << false << QStringList{manual + "|2024-05-05 20:00|damaged", newest + "|2024-05-05 18:00|intact"}
        << "damaged" << int(mrYes) << newest << QStringList{};
    // No intact backup either, and left as it is, with what lies beside it:
    // one without the Version row the restore needs, or one in
    // write-ahead-log mode (support/otherentries.h).
    QTest::addRow("the manual without a Version row, an automatic intact")
        << false
        << QStringList{manual + "|2024-05-05 20:00|backup without a Version row", newest + "|2024-05-05 18:00|intact"}
        << "damaged" << int(mrYes) << newest << QStringList{};
    QTest::addRow("the newest automatic in WAL mode with its log, an older one intact")
        << true
        << QStringList{newest + "|2024-05-05 18:00|backup in WAL mode with its log", older + "|2024-05-04 18:00|intact"}
        << "damaged" << int(mrYes) << older << QStringList{};
}

void TstBackupCommands::unusableBackupOffersTheNewestIntactOne()
{
    QFETCH(bool, automatic);
    QFETCH(QStringList, backups);
    QFETCH(QString, why);
    QFETCH(int, answer);
    QFETCH(QString, restored);
    QFETCH(QStringList, passedOver);
    const QString docs = App().DocumentsFolder;
    QString error;
    // A manual restore asks for the manual backup; an automatic one asks for the first
    // BackupDatabases entry in the row's list, never a LocalBackupDatabases one, because those
    // paths do not start with "BackupDatabases/".
    QString asked = automatic ? QString() : QStringLiteral("KavelundPurvexa-Backup.mdb");
    for (const QString &backup : backups) {
        const QStringList parts = backup.split('|');
        const QString file = docs + parts[0];
        if (asked.isEmpty() && parts[0].startsWith("BackupDatabases/"))
            asked = parts[0];
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        // For a link, the database is written elsewhere and the symbolic link is made at the
        // backup's place only after its time is set.
        const QString target = parts[2] == "link" ? dir_->filePath("elsewhere.mdb") : file;
        // Kinds other than link, damaged and intact are made by OtherEntries under their own
        // names.
        if (parts[2] != "link" && parts[2] != "damaged" && parts[2] != "intact") {
            QVERIFY2(OtherEntries::make(parts[2], target), qPrintable(parts[2]));
        } else if (parts[2] == "damaged") {
            QVERIFY2(TestDb::createDamagedSample(target, TestDb::Damage::OrderLinesInTheMiddle, &error),
                     qPrintable(error));
        } else {
            QVERIFY2(TestDb::createSample(target, &error), qPrintable(error));
            // Each intact backup gets a memo "from <its relative path>", written through another
            // connection, so memoCount shows which file was restored.
            QVERIFY(TestDb::writeFromAnotherConnection(
                target, "insert into Tasks (OrderID, TaskShort, Completed) values (1, 'from " + parts[0] + "', 0)"));
        }
        // The file is opened ReadWrite because Qt sets a file's time only on an open file; the
        // time is taken from the row.
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadWrite));
        QVERIFY(written.setFileTime(QDateTime::fromString(parts[1], "yyyy-MM-dd HH:mm"),
                                    QFileDevice::FileModificationTime));
        written.close();
        if (parts[2] == "link")
            QVERIFY(QFile::link(target, file));
    }
    // As the menu's caption left it: the newest automatic backup.
    App().Settings.LastAutoBackup = QFileInfo(asked).fileName();
    const QString askedPath = docs + asked;
    // The signature covers the backup asked for and what lies beside it, and is compared after the
    // command to show nothing there was touched.
    const QString askedBefore = OtherEntries::signature(askedPath);
    addOrder("P-LIVE");
    TdmOrders::dbKavelund().close();
    const QByteArray live = TestSupport::readFile(db_);
    QVERIFY(dm_->open(db_));

    // The first answer confirms the notice and the second is the row's answer; with answer 0 the
    // single message consumes no answer.
    messages_->answers = {mrOk, answer};
    host_->handlers.value(automatic ? "tbiRestoreLastDatabaseBackup" : "tbiDatabaseRestore")();
    const QStringList texts = messages_->texts();
    QVERIFY(!texts.isEmpty());
    const QString kind = automatic ? "Automatic" : "Manual";
    // The backup asked for is named first, with what is wrong with it; the
    // others passed over follow, each with why.
    // With nothing to offer there is only the one message; else the notice
    // about the other computers comes first.
    const QString question = texts.value(answer ? 1 : 0);
    if (why.isEmpty()) {
        QCOMPARE(question, "Are you sure that you want to completely replace the current database with the most "
                           "recent " + kind + " Database Backup copy?");
    } else {
        const QString wrong = why == "damaged"
            ? "The " + kind + " Database Backup below is damaged, so Purvexa cannot restore it:"
            : "The " + kind + " Database Backup below is no regular file (it may be a link to another file), so "
              "Purvexa does not restore it:";
        QVERIFY2(question.startsWith(wrong + "\n\n" + askedPath + "\n\n"), qPrintable(question));
        // Each passed-over backup adds one "The backup " sentence, so the count equals
        // passedOver.size(), for example 1 for the two newest damaged.
        QCOMPARE(question.count("The backup "), passedOver.size());
        for (const QString &name : passedOver)
            QVERIFY2(question.contains("The backup " + docs + name + " is damaged as well."), qPrintable(question));
        if (answer) {
            // Declined, it is the one that would have been restored.
            const QString offered = restored.isEmpty() ? backups.at(1).split('|').at(0) : restored;
            QVERIFY2(question.contains("The newest intact backup of your Database was made on "), qPrintable(question));
            QVERIFY2(question.endsWith(":\n\n" + docs + offered + "\n\nAre you sure that you want to completely "
                                       "replace the current database with this backup instead?"),
                     qPrintable(question));
        }
    }
    // The backup asked for is kept as it was, with what lies beside it.
    QCOMPARE(OtherEntries::signature(askedPath), askedBefore);
    if (!answer) {
        // Nothing intact to offer: one message, and nothing else happens.
        QCOMPARE(texts.size(), 1);
        QCOMPARE(messages_->messages.at(0).icon, int(IconError));
        QVERIFY2(question.endsWith("\n\nThere is no intact backup from which Purvexa could restore your Database, "
                                   "so nothing has been restored."),
                 qPrintable(question));
        QVERIFY(!QFile::exists(noticePath()));
    } else {
        // As with the plain question, the offer's default button is No.
        QCOMPARE(messages_->messages.at(1).defaultButton, int(ButtonNo));
    }
    QVERIFY(TdmOrders::dbKavelund().isOpen());
    TdmOrders::dbKavelund().close();
    if (restored.isEmpty()) {
        QCOMPARE(TestSupport::readFile(db_), live);
        QVERIFY(!QFile::exists(PreRestoralPath()));
        return;
    }
    // The completed message follows the folder of the restored file, not the command: the manual
    // damaged, an automatic intact gives "Automatic Database Backup Restoral Completed."
    const QString completed = restored.startsWith("BackupDatabases/") || restored.startsWith("LocalBackupDatabases/")
        ? "Automatic Database Backup Restoral Completed."
        : "Manual Database Backup Restoral Completed.";
    // After the notice and the question, exactly one message follows: the completed one.
    QCOMPARE(texts.mid(2), QStringList{completed});
    QCOMPARE(memoCount(db_, "from " + restored), 1);
    // The database as it was is kept.
    QCOMPARE(orderCount(PreRestoralPath()), TestDb::Sample::OrderCount + 1);
    QVERIFY(QFile::exists(noticePath()));
}

void TstBackupCommands::unusableBackupInTheChosenLanguage_data()
{
    // language is the number passed to SetDictionaryLanguage.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("damaged"); // how the question begins
    QTest::addColumn<QString>("offer");   // how the offer begins
    QTest::addRow("German") << 8 << "Die automatische Datenbanksicherung unten ist beschädigt, daher kann Purvexa sie "
                                    "nicht wiederherstellen:"
                            << "Die neueste unbeschädigte Sicherung Ihrer Datenbank wurde am ";
    QTest::addRow("French") << 7 << "La sauvegarde automatique de la base de données ci-dessous est endommagée ; "
                                    "Purvexa ne peut donc pas la restaurer :"
                            << "La sauvegarde intacte la plus récente de votre base de données date du ";
}

void TstBackupCommands::unusableBackupInTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, damaged);
    QFETCH(QString, offer);
    const QString folder = App().DocumentsFolder + "BackupDatabases/";
    const QString newest = folder + "KavelundPurvexa-AutoBackup-2024-05-05.mdb";
    const QString older = folder + "KavelundPurvexa-AutoBackup-2024-05-04.mdb";
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY2(TestDb::createSample(older, &error), qPrintable(error));
    QVERIFY2(TestDb::createDamagedSample(newest, TestDb::Damage::OrderLinesInTheMiddle, &error), qPrintable(error));
    App().Settings.LastAutoBackup = QFileInfo(newest).fileName();
    QVERIFY(SetDictionaryLanguage(language));
    // The guard puts the dictionary back to English even when a QVERIFY returns early, so later
    // tests read English text.
    auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });

    // The offer is declined, so nothing is restored; texts[1] is the question, after the notice.
    messages_->answers = {mrOk, mrNo};
    host_->handlers.value("tbiRestoreLastDatabaseBackup")();
    const QString question = messages_->texts().value(1);
    QVERIFY2(question.startsWith(damaged + "\n\n" + newest + "\n\n" + offer), qPrintable(question));
    // The older backup's path, set apart by blank lines, is the one named in the offer.
    QVERIFY2(question.contains("\n\n" + older + "\n\n"), qPrintable(question));
}

QTEST_MAIN(TstBackupCommands)
#include "tst_backupcommands.moc"
