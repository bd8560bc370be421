/*
 * Tests the shared-database locking wrapped around commands: a guarded command takes a lock file
 * when it begins and removes it when it ends. When the command reports a change, it also leaves an
 * update notice and an audit row and reloads the host, and the update poll restarts on every way
 * out. Each test runs on a fresh CommandFixture built in init, with sharing on, users loaded and
 * one user logged in. The fixed Clock lets notice times be compared exactly with LastRefresh.
 * Foreign, corrupt or leftover lock files are written straight to the lock path, and their bytes
 * are compared afterwards to show that a refused or released path left them as they were.
 */
#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/transactionscope.h"
#include "core/lock/audittrail.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/commandfixture.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTest>

#include <unistd.h>

#include <stdexcept>

namespace {

// Fixed time that every test's Clock starts at; notice times are offsets from it, so whether a
// notice is newer than LastRefresh is known exactly.
const QDateTime Start(QDate(2026, 3, 10), QTime(9, 0));
// Exact text expected when a newer notice from another writer stops a command before it begins.
const QString ReloadMessage = QStringLiteral(
    "Purvexa has detected that your Database has been updated by another User.  It will now automatically update "
    "its database and you will then be able to try your action again.");
// Exact text expected, with an error icon, when the lock file is present but is not a lock this
// code accepts.
const QString CorruptMessage = QStringLiteral(
    "The Database lockfile appears to be corrupted.  Please use the setting in Tools->Options->Networking and Sharing "
    "to try and Unlock it.");

// One Audit table row as read back: the user's name and the action text.
struct AuditRow {
    QString name;
    QString detail;
};

// Reads every Audit row in AuditID order, so the last entry is the newest. If the query fails, the
// loop never runs and the list comes back empty, so the damaged-table test does not rely on it.
QList<AuditRow> auditRows()
{
    QList<AuditRow> rows;
    QSqlQuery q(TdmOrders::dbKavelund());
    q.exec(QStringLiteral("select Name, Detail from Audit order by AuditID"));
    while (q.next())
        rows.append({q.value(0).toString(), q.value(1).toString()});
    return rows;
}

// Builds the bytes another computer would write as its lock, with CRLF line ends and no process
// fields. An empty user gives an empty Username. LockID 1234567 matches the value some tests write
// into the settings file to make the lock look like this program's own.
QByteArray foreignLock(const QString &user, const QString &action)
{
    return (QStringLiteral("[Lock]\r\nSignature=Purvexa Database Lock\r\nVersion=180904/27\r\nUsername=") + user
            + QStringLiteral("\r\nLockID=1234567\r\nAction=") + action + QStringLiteral("\r\n"))
        .toUtf8();
}

} // namespace

// Qt Test slots; each slot ending in _data supplies the table of rows that its namesake runs once
// per row.
class TstSharedDatabase : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void notSharedLeavesNoTrace();
    void archiveModeLeavesNoTrace();
    void changeLeavesAuditNoticeAndNoLock();
    void backupsLeaveNoAuditRow();
    void foreignLockIsRefusedWithItsHolder_data();
    void foreignLockIsRefusedWithItsHolder();
    void corruptLockIsRefused();
    void ownLeftoverLockIsUsedAndReleased();
    void unlockNeverDeletesAnotherHoldersLock();
    void removingALockLeavesAnAuditRow();
    void pollRunsAgainAfterEveryExit_data();
    void pollRunsAgainAfterEveryExit();
    void newerNoticeOfAnotherWriterReloads();
    void ownNoticeIsIgnored();
    void pollReloadsSilently();
    void pollWaitsWhileADialogIsOpen();
    void commandInsideACommandSharesTheLock();
    void commandLeftByAnException_data();
    void commandLeftByAnException();
    void administratorRightIsAskedEveryTime_data();
    void administratorRightIsAskedEveryTime();
    void startUpBackupLocksSilently();
    void lockLetGoBeforeItsHolderIsReadIsTaken_data();
    void lockLetGoBeforeItsHolderIsReadIsTaken();
    void settingsReachTheLockAndKeepItsIdentity();
    void auditRowGoesInWithTheChange_data();
    void auditRowGoesInWithTheChange();

private:
    QString lockPath() const { return f_->lockPath(); }
    QString noticePath() const { return f_->noticePath(); }
    // Writes an update notice as if from another writer, with its own writer id. A time after
    // LastRefresh makes the next check reload.
    void writeNoticeOfBen(const QDateTime &at);

    // f_ owns the fixture. host_ and messages_ point into it and are valid only until f_.reset()
    // in cleanup.
    std::unique_ptr<CommandFixture> f_;
    FakeCommandHost *host_ = nullptr;
    RecordingMessageService *messages_ = nullptr;
};

void TstSharedDatabase::init()
{
    // The clock is set before the fixture is built so that any time the fixture stamps comes from
    // Start.
    Clock::setNow(Start);
    f_ = std::make_unique<CommandFixture>();
    // On failure QVERIFY2 returns from init with the database error, and the test body does not
    // run.
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    host_ = &f_->host;
    messages_ = &f_->messages;
    // Every test starts shared; the tests of the unshared path switch this off themselves.
    host_->settings.SharedDatabase = true;
    QVERIFY(host_->session.LoadUsers());
    // A logged-in user is set so that commands never need to ask for a log-in, which cleanup
    // checks.
    host_->session.LoggedInUserName = QStringLiteral("Anna");
    // As at start-up: orders loaded, poll started.
    host_->shared.MarkRefreshed();
    host_->shared.RestartUpdatePoll();
}

void TstSharedDatabase::cleanup()
{
    // The count is read before the fixture is destroyed, because host_ lives inside it.
    const int logInsShown = f_ ? f_->host.logInsShown : 0;
    f_.reset();
    // A null QDateTime is put back so that a later test cannot inherit this test's clock.
    Clock::setNow(QDateTime());
    // Anna is logged in throughout: no command here may ask for a log-in.
    QCOMPARE(logInsShown, 0);
}

void TstSharedDatabase::writeNoticeOfBen(const QDateTime &at)
{
    // A failure here returns only from this helper; Qt Test still marks the calling test as
    // failed.
    QVERIFY(WriteUpdateNotice(lockPath(), QStringLiteral("Ben"), QStringLiteral("Add an Order"), QStringLiteral("writer-ben"), at));
}

void TstSharedDatabase::notSharedLeavesNoTrace()
{
    // With sharing off, LockDatabase still reports success and UnlockDatabase returns 0, yet no
    // file, audit row or message may appear even after changed().
    host_->settings.SharedDatabase = false;
    QVERIFY(host_->shared.LockDatabase(true, QStringLiteral("Options"), true, false));
    QCOMPARE(host_->shared.UnlockDatabase(true), 0);
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(cmd.begun());
        cmd.changed();
    }
    QVERIFY(!QFile::exists(lockPath()));
    QVERIFY(!QFile::exists(noticePath()));
    QCOMPARE(auditRows().size(), 0);
    QVERIFY(messages_->messages.isEmpty());
}

void TstSharedDatabase::archiveModeLeavesNoTrace()
{
    // Archive mode must leave no trace even for a command that needs no right and reports a
    // change.
    host_->archive = true;
    {
        GuardedCommand cmd(*host_, Right::None, QLatin1String(Actions::ExportingDatabase));
        QVERIFY(cmd.begun());
        cmd.changed();
    }
    QVERIFY(!QFile::exists(lockPath()));
    QVERIFY(!QFile::exists(noticePath()));
    QCOMPARE(auditRows().size(), 0);
}

void TstSharedDatabase::changeLeavesAuditNoticeAndNoLock()
{
    // The numbered action text is what both the lock file and the audit row must carry word for
    // word.
    const QString action = ActionText(Actions::EditOrderNumbered, QStringLiteral("PO-1001"));
    {
        GuardedCommand cmd(*host_, Right::Edit, action);
        QVERIFY(cmd.begun());
        // The poll is stopped for as long as the command holds the lock.
        QVERIFY(!host_->pollRunning);
        const IniFile lock(lockPath());
        QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("Username")), QStringLiteral("Anna"));
        QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("Action")), action);
        // Moving the clock 30 s before changed() shows that LastRefresh is taken at that point or
        // later, not at begin: it must end as Start + 30 s.
        Clock::setNow(Start.addSecs(30));
        cmd.changed();
    }
    QVERIFY(!QFile::exists(lockPath()));
    const IniFile notice(noticePath());
    QCOMPARE(notice.readString(QStringLiteral("Update"), QStringLiteral("Username")), QStringLiteral("Anna"));
    QCOMPARE(notice.readString(QStringLiteral("Update"), QStringLiteral("Action")), action);
    // The writer id lets a notice from this program be told apart from one by another writer (see
    // ownNoticeIsIgnored).
    QVERIFY(!notice.readString(QStringLiteral("Update"), QStringLiteral("WriterID")).isEmpty());
    QCOMPARE(host_->shared.LastRefresh, Start.addSecs(30));
    QCOMPARE(auditRows().size(), 1);
    QCOMPARE(auditRows().first().name, QStringLiteral("Anna"));
    QCOMPARE(auditRows().first().detail, action);
    // A plain changed() reloads this host once, and the poll restarts at 15 * 60000 ms, that is 15
    // minutes.
    QCOMPARE(host_->reloads, 1);
    QVERIFY(host_->pollRunning);
    QCOMPARE(host_->pollInterval, 15 * 60000);
}

void TstSharedDatabase::backupsLeaveNoAuditRow()
{
    {
        // A manual backup takes the lock like any command but never calls changed().
        GuardedCommand cmd(*host_, Right::None, QLatin1String(Actions::BackupDatabaseManually));
        QVERIFY(cmd.begun());
        QVERIFY(QFile::exists(lockPath()));
    }
    QVERIFY(!QFile::exists(lockPath()));
    // Nothing changed: no notice either.
    QVERIFY(!QFile::exists(noticePath()));
    QCOMPARE(auditRows().size(), 0);
}

void TstSharedDatabase::foreignLockIsRefusedWithItsHolder_data()
{
    // holder is the name written in the lock, shown is the name expected in the in-use window, and
    // sameSettings makes the lock carry this program's identity.
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("sameSettings");
    QTest::addRow("named holder") << "Ben" << "Ben" << false;
    // A lock with an empty Username is shown as held by "Another User".
    QTest::addRow("holder without a name") << "" << "Another User" << false;
    // Started twice on one settings file: the lock id is this one's as well.
    QTest::addRow("another running program of this user") << "Anna" << "Anna" << true;
}

void TstSharedDatabase::foreignLockIsRefusedWithItsHolder()
{
    QFETCH(QString, holder);
    QFETCH(QString, shown);
    QFETCH(bool, sameSettings);
    QByteArray lock = foreignLock(holder, QStringLiteral("Delete an Order - PO-1002"));
    // The process id, host name and boot id describe a process that is still running on this
    // machine, and the settings hold the same LockID. Such a lock must still be refused; the
    // leftover-lock test, whose lock has no process fields, is used instead.
    if (sameSettings) {
        // The program that started this test is running on this machine.
        lock += (QStringLiteral("ProcessID=%1\r\nMachine=%2\r\nBootID=%3\r\n")
                     .arg(::getppid())
                     .arg(QSysInfo::machineHostName(), QString::fromLatin1(QSysInfo::bootUniqueId())))
                    .toUtf8();
        IniFile settings(host_->settings.SettingsFile);
        settings.writeInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), 1234567);
        QVERIFY(settings.save());
    }
    // The lock is written only after the settings file is saved.
    TestSupport::writeFile(lockPath(), lock);
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(!cmd.begun());
    }
    // The notice names the holder and what it is doing (its window: forms/tst_databaseinuse).
    QCOMPARE(host_->inUseShown, QStringList{shown + QStringLiteral(": Delete an Order - PO-1002")});
    // Refusal must neither rewrite nor remove the other holder's lock.
    QCOMPARE(TestSupport::readFile(lockPath()), lock);
    QVERIFY(!QFile::exists(noticePath()));
    QCOMPARE(auditRows().size(), 0);
    QVERIFY(messages_->messages.isEmpty());
    // The poll is restarted even though the command never began.
    QVERIFY(host_->pollRunning);
}

void TstSharedDatabase::corruptLockIsRefused()
{
    // The signature differs from the one foreignLock writes, so the file counts as corrupt rather
    // than as held.
    const QByteArray lock("[Lock]\r\nSignature=Purvexa Update File\r\nLockID=5\r\n");
    TestSupport::writeFile(lockPath(), lock);
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(!cmd.begun());
    }
    QCOMPARE(messages_->texts(), QStringList{CorruptMessage});
    QCOMPARE(messages_->messages.first().icon, int(IconError));
    // A corrupt lock is reported by message only; no in-use window is shown.
    QVERIFY(host_->inUseShown.isEmpty());
    QCOMPARE(TestSupport::readFile(lockPath()), lock);
    QVERIFY(host_->pollRunning);
}

void TstSharedDatabase::ownLeftoverLockIsUsedAndReleased()
{
    // A lock naming this user, whose LockID matches the settings and which has no process fields,
    // is treated as left behind by this program.
    const QByteArray lock = foreignLock(QStringLiteral("Anna"), QStringLiteral("Options"));
    TestSupport::writeFile(lockPath(), lock);
    IniFile settings(host_->settings.SettingsFile);
    settings.writeInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), 1234567);
    QVERIFY(settings.save());
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(cmd.begun());
        // The command adopts the existing file as it stands, without rewriting it, and then
        // deletes it on exit.
        QCOMPARE(TestSupport::readFile(lockPath()), lock);
    }
    QVERIFY(!QFile::exists(lockPath()));
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(host_->inUseShown.isEmpty());
}

void TstSharedDatabase::unlockNeverDeletesAnotherHoldersLock()
{
    // Takes the lock directly, outside any command.
    QVERIFY(host_->shared.LockDatabase(true, QLatin1String(Actions::Options), true, false));
    // Meanwhile someone broke this lock and another computer took its own.
    const QByteArray lock = foreignLock(QStringLiteral("Ben"), QStringLiteral("Manage Products"));
    TestSupport::writeFile(lockPath(), lock);
    // Because the file now holds a different lock, unlocking reports LockNotOwn and must not
    // delete it.
    QCOMPARE(host_->shared.UnlockDatabase(false), int(LockNotOwn));
    QCOMPARE(TestSupport::readFile(lockPath()), lock);
}

void TstSharedDatabase::removingALockLeavesAnAuditRow()
{
    // Removal deletes another holder's lock and audits it under the logged-in user. The detail
    // names the holder and that holder's action.
    TestSupport::writeFile(lockPath(), foreignLock(QStringLiteral("Ben"), QStringLiteral("Manage Products")));
    QCOMPARE(host_->shared.RemoveDatabaseLock(), int(LockReleased));
    QVERIFY(!QFile::exists(lockPath()));
    QCOMPARE(auditRows().size(), 1);
    QCOMPARE(auditRows().first().name, QStringLiteral("Anna"));
    QCOMPARE(auditRows().first().detail, QStringLiteral("Remove Database Lock (held by Ben: Manage Products)"));
    // A second removal finds nothing, returns LockNotFound and adds no audit row.
    QCOMPARE(host_->shared.RemoveDatabaseLock(), int(LockNotFound));
    QCOMPARE(auditRows().size(), 1);

    // Unshared, or an archive open: nothing to remove, and a file left from
    // earlier sharing stays untouched.
    const QByteArray stale = foreignLock(QStringLiteral("Ben"), QStringLiteral("Manage Products"));
    TestSupport::writeFile(lockPath(), stale);
    host_->archive = true;
    // In archive mode and with sharing off, removal reports LockReleased while leaving the stale
    // file and the audit table untouched.
    QCOMPARE(host_->shared.RemoveDatabaseLock(), int(LockReleased));
    host_->archive = false;
    host_->settings.SharedDatabase = false;
    QCOMPARE(host_->shared.RemoveDatabaseLock(), int(LockReleased));
    QCOMPARE(TestSupport::readFile(lockPath()), stale);
    QCOMPARE(auditRows().size(), 1);
}

void TstSharedDatabase::pollRunsAgainAfterEveryExit_data()
{
    // exit names the way the command ends; begun is whether the command is expected to start.
    QTest::addColumn<QString>("exit");
    QTest::addColumn<bool>("begun");
    QTest::addRow("refused by rights") << "rights" << false;
    QTest::addRow("stopped by a reload") << "reload" << false;
    QTest::addRow("refused by the lock") << "lock" << false;
    QTest::addRow("corrupt lock") << "corrupt" << false;
    QTest::addRow("ended without change") << "unchanged" << true;
    QTest::addRow("ended with change") << "changed" << true;
}

void TstSharedDatabase::pollRunsAgainAfterEveryExit()
{
    QFETCH(QString, exit);
    QFETCH(bool, begun);
    if (exit == QLatin1String("rights")) {
        // A view-only user lacks Right::Edit, so the command is refused on rights.
        QVERIFY(host_->session.Users().AddUser(QStringLiteral("Vera"), false, false, true, QString(), 0, UserLevelViewOnly));
        host_->session.LoggedInUserName = QStringLiteral("Vera");
    } else if (exit == QLatin1String("reload")) {
        // The notice at Start - 1 s is newer than a LastRefresh of Start - 60 s, so the reload
        // check stops the command.
        writeNoticeOfBen(Start.addSecs(-1));
        Clock::setNow(Start.addSecs(60));
        host_->shared.LastRefresh = Start.addSecs(-60);
    } else if (exit == QLatin1String("lock")) {
        TestSupport::writeFile(lockPath(), foreignLock(QStringLiteral("Ben"), QStringLiteral("Options")));
    } else if (exit == QLatin1String("corrupt")) {
        // A file with only a section header and no signature takes the corrupt-lock path.
        TestSupport::writeFile(lockPath(), QByteArray("[Lock]\r\n"));
    }
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QCOMPARE(cmd.begun(), begun);
        // The poll is stopped only while a command is actually running.
        if (begun)
            QVERIFY(!host_->pollRunning);
        if (exit == QLatin1String("changed"))
            cmd.changed();
    }
    // Only the foreign-lock exit shows an in-use window; every exit restarts the poll at 15
    // minutes.
    QCOMPARE(host_->inUseShown, exit == QLatin1String("lock") ? QStringList{"Ben: Options"} : QStringList());
    QVERIFY(host_->pollRunning);
    QCOMPARE(host_->pollInterval, 15 * 60000);
}

void TstSharedDatabase::newerNoticeOfAnotherWriterReloads()
{
    // The notice at Start + 10 s is newer than the LastRefresh of Start set in init.
    writeNoticeOfBen(Start.addSecs(10));
    Clock::setNow(Start.addSecs(60));
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(!cmd.begun());
    }
    QCOMPARE(messages_->texts(), QStringList{ReloadMessage});
    QCOMPARE(host_->reloads, 1);
    // The reload moves LastRefresh to the current time, Start + 60 s, and the refusal leaves no
    // lock behind.
    QCOMPARE(host_->shared.LastRefresh, Start.addSecs(60));
    QVERIFY(!QFile::exists(lockPath()));
    // The user repeats the command on fresh data.
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(cmd.begun());
    }
    // The notice at Start + 10 s is now older than LastRefresh, so the repeated command begins
    // without a second reload.
    QCOMPARE(host_->reloads, 1);
}

void TstSharedDatabase::ownNoticeIsIgnored()
{
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(cmd.begun());
        // changed(false) still writes the notice but does not reload this host, as reloads stays
        // 0.
        cmd.changed(false);
    }
    QVERIFY(QFile::exists(noticePath()));
    QCOMPARE(host_->reloads, 0);
    // LastRefresh is moved a day back so that the notice's time alone would call for a reload. The
    // writer id still marks the notice as this program's own, so no reload happens.
    host_->shared.LastRefresh = Start.addDays(-1);
    Clock::setNow(Start.addSecs(60));
    QVERIFY(!host_->shared.ReloadIfChangedByOther());
    QCOMPARE(host_->reloads, 0);
}

void TstSharedDatabase::pollReloadsSilently()
{
    writeNoticeOfBen(Start.addSecs(10));
    // Ben also added a user there.
    QVERIFY(QSqlQuery(TdmOrders::dbKavelund()).exec(QStringLiteral(
        "insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, UserHidden)"
        " values ('Chris', '', 0, 1, 0, 0)")));
    QVERIFY(!host_->session.Users().findUser(QStringLiteral("Chris")));
    Clock::setNow(Start.addSecs(60));
    // One poll tick reloads without a message, picks up the new user, updates the caption once and
    // keeps the poll running.
    host_->shared.tmrDBUpdateCheckTimer();
    QCOMPARE(host_->reloads, 1);
    QVERIFY(host_->session.Users().findUser(QStringLiteral("Chris")));
    QCOMPARE(host_->captionUpdates, 1);
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(host_->pollRunning);
    // A second tick finds the notice no longer newer than LastRefresh, so it does not reload
    // again.
    host_->shared.tmrDBUpdateCheckTimer();
    QCOMPARE(host_->reloads, 1);
}

void TstSharedDatabase::pollWaitsWhileADialogIsOpen()
{
    writeNoticeOfBen(Start.addSecs(10));
    Clock::setNow(Start.addSecs(60));
    {
        // While the dialog scope is alive, a tick keeps the poll running but defers the reload;
        // the next tick after the scope ends performs it.
        ModalDialogScope dialog;
        host_->shared.tmrDBUpdateCheckTimer();
        QCOMPARE(host_->reloads, 0);
        QVERIFY(host_->pollRunning);
    }
    host_->shared.tmrDBUpdateCheckTimer();
    QCOMPARE(host_->reloads, 1);
}

void TstSharedDatabase::commandInsideACommandSharesTheLock()
{
    {
        GuardedCommand outer(*host_, Right::Add, QLatin1String(Actions::AddOrder));
        QVERIFY(outer.begun());
        {
            // The inner command runs under the outer one's lock, so the lock keeps the outer
            // action text. The inner changed(false) does not write the notice while the outer
            // command is still running.
            GuardedCommand inner(*host_, Right::Edit, ActionText(Actions::UpdatingProgressChart, QStringLiteral("PO-1003")));
            QVERIFY(inner.begun());
            inner.changed(false);
        }
        QVERIFY(QFile::exists(lockPath()));
        QVERIFY(!QFile::exists(noticePath()));
        QVERIFY(!host_->pollRunning);
        QCOMPARE(IniFile(lockPath()).readString(QStringLiteral("Lock"), QStringLiteral("Action")), QStringLiteral("Add an Order"));
    }
    // The lock goes, the notice appears and the poll restarts only when the outer command ends.
    // That leaves two audit rows, the second with the inner command's action.
    QVERIFY(!QFile::exists(lockPath()));
    QVERIFY(QFile::exists(noticePath()));
    QVERIFY(host_->pollRunning);
    QCOMPARE(auditRows().size(), 2);
    QCOMPARE(auditRows().at(1).detail, QStringLiteral("Updating Progress Chart - PO-1003"));
}

void TstSharedDatabase::commandLeftByAnException_data()
{
    QTest::addColumn<bool>("nested");    // thrown from a command run inside another
    QTest::addColumn<bool>("changed");   // changed() called before the throw
    QTest::addRow("thrown before changed()") << false << false;
    QTest::addRow("thrown after changed()") << false << true;
    QTest::addRow("thrown from an inner command before changed()") << true << false;
    QTest::addRow("thrown from an inner command after changed()") << true << true;
}

void TstSharedDatabase::commandLeftByAnException()
{
    QFETCH(bool, nested);
    QFETCH(bool, changed);
    // The guard lives inside the lambda, so the throw unwinds through its destructor. A failed
    // QVERIFY here returns before the throw, which leaves caught empty and fails the comparison
    // below.
    const auto throwingCommand = [&](const QString &action) {
        GuardedCommand cmd(*host_, Right::Edit, action);
        QVERIFY(cmd.begun());
        QVERIFY(QFile::exists(lockPath()));
        if (changed)
            cmd.changed();
        // The clock moves before the throw, so LastRefresh equal to Start + 30 s shows the refresh
        // happened during unwinding.
        Clock::setNow(Start.addSecs(30));
        throw std::runtime_error("disk gone");
    };
    QString caught;
    try {
        if (nested) {
            GuardedCommand outer(*host_, Right::Add, QLatin1String(Actions::AddOrder));
            QVERIFY(outer.begun());
            throwingCommand(ActionText(Actions::UpdatingProgressChart, QStringLiteral("PO-1003")));
        } else {
            throwingCommand(QLatin1String(Actions::EditOrder));
        }
    } catch (const std::runtime_error &e) {
        caught = QString::fromLatin1(e.what());
    }
    QCOMPARE(caught, QStringLiteral("disk gone"));
    QVERIFY(!QFile::exists(lockPath()));
    QVERIFY(!host_->shared.commandRunning());
    // The screen shows what is stored; a nested guard may reload on its own way out too.
    QVERIFY(host_->reloads >= 1);
    if (!nested)
        QCOMPARE(host_->reloads, 1);
    QCOMPARE(host_->shared.LastRefresh, Start.addSecs(30));
    // The others reload only for what the command said it changed.
    QCOMPARE(QFile::exists(noticePath()), changed);
    if (changed)
        QCOMPARE(IniFile(noticePath()).readString(QStringLiteral("Update"), QStringLiteral("Username")), QStringLiteral("Anna"));
    QVERIFY(host_->pollRunning);
    QCOMPARE(host_->pollInterval, 15 * 60000);
    QVERIFY(messages_->messages.isEmpty());

    // The next command takes the lock afresh.
    {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(cmd.begun());
        // The fresh lock carries the new command's own action text, showing that nothing from the
        // unwound command stayed behind.
        QCOMPARE(IniFile(lockPath()).readString(QStringLiteral("Lock"), QStringLiteral("Action")), QStringLiteral("Edit an Order"));
    }
    QVERIFY(!QFile::exists(lockPath()));
}

void TstSharedDatabase::administratorRightIsAskedEveryTime_data()
{
    QTest::addColumn<bool>("passwordGiven");
    QTest::addRow("administrator password given") << true;
    QTest::addRow("administrator log-in refused") << false;
}

void TstSharedDatabase::administratorRightIsAskedEveryTime()
{
    QFETCH(bool, passwordGiven);
    // Sets whether the host's administrator log-in succeeds.
    host_->administratorPasswordGiven = passwordGiven;
    for (int time = 1; time <= 2; ++time) {
        {
            GuardedCommand cmd(*host_, Right::Administrator, QLatin1String(Actions::ManageUsers));
            QCOMPARE(cmd.begun(), passwordGiven);
            QCOMPARE(QFile::exists(lockPath()), passwordGiven);
        }
        // The administrator log-in is shown on each run, so the count equals the run number. The
        // lock exists during the command only when the password was given.
        QCOMPARE(host_->administratorLogInsShown, time);
        QVERIFY(!QFile::exists(lockPath()));
        QVERIFY(host_->pollRunning);
    }
    // One audit row per successful run, although neither run calls changed().
    QCOMPARE(auditRows().size(), passwordGiven ? 2 : 0);
}

void TstSharedDatabase::startUpBackupLocksSilently()
{
    {
        // The start-up backup scope takes and releases the lock without adding an audit row.
        DatabaseLockScope lock(host_->shared, QLatin1String(Actions::AutomatedDatabaseBackup));
        QVERIFY(lock.locked());
        QVERIFY(QFile::exists(lockPath()));
    }
    QVERIFY(!QFile::exists(lockPath()));
    QCOMPARE(auditRows().size(), 0);

    // Held by another computer: refused without a window.
    TestSupport::writeFile(lockPath(), foreignLock(QStringLiteral("Ben"), QStringLiteral("Options")));
    {
        // Against another holder's lock the scope fails with no message and no in-use window, and
        // it leaves the file in place.
        DatabaseLockScope lock(host_->shared, QLatin1String(Actions::AutomatedDatabaseBackup));
        QVERIFY(!lock.locked());
    }
    QVERIFY(QFile::exists(lockPath()));
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(host_->inUseShown.isEmpty());

}

void TstSharedDatabase::lockLetGoBeforeItsHolderIsReadIsTaken_data()
{
    QTest::addColumn<bool>("command");
    QTest::addRow("a command") << true;
    QTest::addRow("the start's backup") << false;
}

// Two computers starting or saving together: the other one releases its lock
// after this one found it held and before it reads who holds it.
void TstSharedDatabase::lockLetGoBeforeItsHolderIsReadIsTaken()
{
    QFETCH(bool, command);
    TestSupport::writeFile(lockPath(), foreignLock(QStringLiteral("Ben"), QStringLiteral("Options")));
    const QString path = lockPath();
    int reads = 0;
    // The hook deletes the lock file on the second read of that path. The first read sees the lock
    // held; by the read of the holder it is gone, and the lock must then be taken without any
    // window or message.
    IniFile::setReadFaultForTesting([&](const QString &name) {
        if (name == path && ++reads == 2)
            QFile::remove(name);
        return false;
    });
    // The hook is cleared on every way out, including an early return from a failed QVERIFY, so
    // later tests read files normally.
    const auto restore = qScopeGuard([] { IniFile::setReadFaultForTesting({}); });
    if (command) {
        GuardedCommand cmd(*host_, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(cmd.begun());
        QVERIFY(QFile::exists(lockPath()));
    } else {
        DatabaseLockScope lock(host_->shared, QLatin1String(Actions::AutomatedDatabaseBackup));
        QVERIFY(lock.locked());
        QVERIFY(QFile::exists(lockPath()));
    }
    // At least two reads prove that the hook fired and the race path was taken.
    QVERIFY(reads >= 2);
    QVERIFY(!QFile::exists(lockPath()));
    QCOMPARE(messages_->texts(), QStringList());
    QVERIFY(host_->inUseShown.isEmpty());
}

void TstSharedDatabase::settingsReachTheLockAndKeepItsIdentity()
{
    // Folders inside the fixture's own directory, for the settings file and the documents.
    const QString folder = f_->file(QStringLiteral("config/"));
    const QString data = f_->file(QStringLiteral("docs/"));
    TestSupport::writeFile(folder + QStringLiteral("KavelundPurvexa.ini"),
                           "[Registration]\r\nName=Anna\r\n[Preferences]\r\nSharedDatabase=1\r\n"
                           "[Database]\r\nDatabaseLocation=/srv/office/KavelundPurvexa.mdb\r\nDatabaseUpdateTime=5\r\n"
                           "AutoRefreshSharedDB=0\r\nSharedDatabaseBackup=1\r\n"
                           "DatabaseBackupLocation=/srv/office/BackupDatabases\r\n");
    // The settings file is parsed, then mapped into the lock's settings; each field must come
    // through unchanged. SettingsFile is the folder plus the file name.
    TSettings settings;
    LoadSettings(settings, folder, data);
    const SharedDatabaseSettings s = SharedDatabaseSettingsFrom(settings, folder, data);
    QVERIFY(s.SharedDatabase);
    QCOMPARE(s.DatabaseLocation, QStringLiteral("/srv/office/KavelundPurvexa.mdb"));
    QCOMPARE(s.DatabaseUpdateTime, 5);
    QVERIFY(!s.AutoRefreshSharedDB);
    QVERIFY(s.SharedDatabaseBackup);
    QCOMPARE(s.DatabaseBackupLocation, QStringLiteral("/srv/office/BackupDatabases"));
    QCOMPARE(s.UserName, QStringLiteral("Anna"));
    QCOMPARE(s.SettingsFile, folder + QStringLiteral("KavelundPurvexa.ini"));
    QCOMPARE(s.DocumentsFolder, data);

    // The lock's identity noted in the settings file survives a save of the settings.
    host_->settings.SettingsFile = s.SettingsFile;
    // Locking writes a LockID into the settings file; reading with a default of -1 tells a missing
    // entry apart from any stored id.
    QVERIFY(host_->shared.LockDatabase(true, QLatin1String(Actions::Options), false, false));
    const IniFile noted(s.SettingsFile);
    const int lockId = noted.readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -1);
    QVERIFY(lockId >= 0);
    // Saving the settings afterwards must keep that LockID.
    QVERIFY(SaveSettings(settings, folder, data));
    QCOMPARE(IniFile(s.SettingsFile).readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -1), lockId);
    QCOMPARE(host_->shared.UnlockDatabase(true), int(LockReleased));
    // After the unlock a non-empty WriterID is in the settings file, and a later save must keep it
    // unchanged.
    const QString writer = IniFile(s.SettingsFile).readString(QStringLiteral("Lock"), QStringLiteral("WriterID"));
    QVERIFY(!writer.isEmpty());
    QVERIFY(SaveSettings(settings, folder, data));
    QCOMPARE(IniFile(s.SettingsFile).readString(QStringLiteral("Lock"), QStringLiteral("WriterID")), writer);
}

// Builds a main without a GUI application. Slots defined further down still run, because they are
// declared in the class.
QTEST_GUILESS_MAIN(TstSharedDatabase)
#include "tst_shareddatabase.moc"

void TstSharedDatabase::auditRowGoesInWithTheChange_data()
{
    // writes is whether the command stores a change; fault is "", "busy" or "damaged audit trail".
    QTest::addColumn<bool>("writes");  // the command stores an order's change
    QTest::addColumn<QString>("fault"); // "", "busy" (another computer's long write as it ends), "damaged audit trail"
    QTest::addRow("a change") << true << "";
    QTest::addRow("nothing stored") << false << "";
    QTest::addRow("nothing stored, the file busy as it ends") << false << "busy";
    QTest::addRow("a change, the audit trail damaged") << true << "damaged audit trail";
}

void TstSharedDatabase::auditRowGoesInWithTheChange()
{
    QFETCH(bool, writes);
    QFETCH(QString, fault);
    const QString action = ActionText(Actions::PlaceOrderOnHold, QStringLiteral("PO-1001"));
    const QString other = QStringLiteral("anotherComputer");
    // The second connection is closed and removed on every way out; closing comes before
    // removeDatabase.
    auto closeOther = qScopeGuard([&] {
        QSqlDatabase::database(other, false).close();
        QSqlDatabase::removeDatabase(other);
    });
    const bool damaged = fault == QLatin1String("damaged audit trail");
    if (damaged) {
        QString error;
        // Damages the Audit table inside the database file before the command begins.
        QVERIFY2(TestDb::damageTableRoot(f_->db.path(), QStringLiteral("Audit"), nullptr, nullptr, &error),
                 qPrintable(error));
    }
    // The Audit table cannot be read once it is damaged, so no starting rows are taken in that
    // case.
    const QList<AuditRow> before = damaged ? QList<AuditRow>() : auditRows();
    const QString onHold = QStringLiteral("select count(*) from SupplierOrders where OrderOnHold <> 0");
    {
        GuardedCommand cmd(*host_, Right::Edit, action);
        // Nothing is written as the lock is taken: the command's dialogs
        // come first.
        QVERIFY(cmd.begun());
        // Beginning the command must not write an audit row yet.
        QCOMPARE(auditRows().size(), before.size());
        if (writes) {
            TransactionScope tx(TdmOrders::dbKavelund());
            QVERIFY(tx.begun());
            QVERIFY(Query(TdmOrders::dbKavelund(),
                          QStringLiteral("insert into SupplierOrders (PurchaseOrderNo, OrderOnHold) "
                                         "values ('PO-1001', 1)"))
                        .exec());
            // The audit row is refused with the change, or stored with it.
            QCOMPARE(tx.commit(), !damaged);
            if (!damaged)
                cmd.changed();
        }
        if (fault == QLatin1String("busy")) {
            // Another computer in the middle of a long write, and a short wait.
            QSqlDatabase db = addSqliteConnection(other);
            QVERIFY(openDatabaseFile(db, f_->db.path()));
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(QSqlQuery(TdmOrders::dbKavelund()).exec(QStringLiteral("PRAGMA busy_timeout = 50")));
        }
        // Damage is not reported while the command is still running.
        QCOMPARE(host_->damageTold, 0);
    }
    QVERIFY(!QFile::exists(lockPath()));
    // Closing the second connection ends its open transaction, so the queries below are not
    // blocked.
    QSqlDatabase::database(other, false).close();
    QCOMPARE(host_->damageTold, damaged ? 1 : 0);
    // A busy file is told as it always was; a damaged one once, by the host.
    QCOMPARE(messages_->texts(), fault == QLatin1String("busy") ? QStringList{QLatin1String(AuditTrail::InsertErrorText)}
                                                                 : QStringList());
    QSqlQuery count(TdmOrders::dbKavelund());
    QVERIFY(count.exec(onHold) && count.next());
    QCOMPARE(count.value(0).toInt(), writes && !damaged ? 1 : 0);
    if (!damaged) {
        const QList<AuditRow> after = auditRows();
        // With no fault, an audit row with the action is added at exit even when nothing was
        // stored; a busy file adds none.
        QCOMPARE(after.size(), before.size() + (fault.isEmpty() ? 1 : 0));
        if (fault.isEmpty())
            QCOMPARE(after.last().detail, action);
        return;
    }
    // Nothing more begins on the file: no command, no transaction.
    {
        GuardedCommand again(*host_, Right::Edit, action);
        QVERIFY(!again.begun());
        QVERIFY(!QFile::exists(lockPath()));
        TransactionScope tx(TdmOrders::dbKavelund());
        QVERIFY(!tx.begun());
    }
    QCOMPARE(host_->damageTold, 2);
    QCOMPARE(messages_->texts(), QStringList());
}
