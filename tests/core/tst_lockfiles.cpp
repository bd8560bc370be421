/*
 * Exercises the lock file that lets one program at a time change a shared database, and the update
 * notice that tells other computers to reload. A lock records user, action, a lock id that the
 * taker also saves in its settings file, and the holder's process id, start, machine and boot id.
 * These decide whether a lock is one's own, another's, a leftover to take over, or corrupt. The
 * binary relaunches itself with --race-for-lock, --hold-lock or --end-at-once to play other
 * programs. init gives each test a fresh folder, message recorder and frozen clock.
 */
#include "core/lock/lockfiles.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <unistd.h>

namespace {

// A fixed moment handed to Clock in init, so notice dates and refresh times in the tests are exact
// offsets from it.
const QDateTime Now(QDate(2026, 3, 10), QTime(12, 0));

// Days since 30 December 1899 of a moment, worked out here independently.
QString dayNumberText(const QDateTime &at, QChar separator = QLatin1Char('.'))
{
    // daysTo counts whole days, and the time adds the fraction of a day: 12:00 is 43200000 of
    // 86400000 ms, so the text ends in .50000000 with eight decimals. The separator is swapped
    // afterwards to mimic a computer that writes a comma.
    const double days = QDate(1899, 12, 30).daysTo(at.date()) + at.time().msecsSinceStartOfDay() / 86400000.0;
    QString text = QString::number(days, 'f', 8);
    text.replace(QLatin1Char('.'), separator);
    return text;
}

QByteArray notice(const QString &user, const QString &writer, const QString &date)
{
    // Lines end in CRLF. User, date and writer are each left out only when null, so passing
    // QString() builds a notice lacking that key, while an empty string still writes the key.
    QString text = QStringLiteral("[Update]\r\nSignature=Purvexa Update File\r\nVersion=180904/27\r\n");
    if (!user.isNull())
        text += QStringLiteral("Username=") + user + QStringLiteral("\r\n");
    text += QStringLiteral("Action=Edit an Order - PO-1001\r\n");
    if (!date.isNull())
        text += QStringLiteral("Date=") + date + QStringLiteral("\r\n");
    if (!writer.isNull())
        text += QStringLiteral("WriterID=") + writer + QStringLiteral("\r\n");
    return text.toUtf8();
}

// One competitor of the race: says it is ready, waits for the start signal,
// then tries to take the lock with its own settings file and exits with the
// result code.
int raceForLock(const QString &lockPath, const QString &settingsFile, const QString &startSignal)
{
    RecordingMessageService messages;
    // The ready file is named after the racer's own settings file, which is unique per racer, so
    // the parent can wait for each one.
    TestSupport::writeFile(settingsFile + QStringLiteral(".ready"), "ready");
    QElapsedTimer waited;
    waited.start();
    // Spin rather than sleep, so that all competitors start within microseconds.
    while (!QFileInfo::exists(startSignal)) {
        // Exit code 100 means the start signal never came within 30 seconds.
        if (waited.elapsed() > 30000)
            return 100;
    }
    // Each racer passes its own settings file and so records its own lock id; only one can find
    // the lock file holding its id.
    const int code = AcquireDatabaseLock(lockPath, QStringLiteral("racer"), QStringLiteral("Add an Order"), settingsFile);
    // Any message shown turns the result into 101, which then fails the parent's count of lock
    // codes.
    return messages.messages.isEmpty() ? code : 101;
}

// A second program on the same settings file: takes the lock, says so, and
// holds it until told to end, then ends without releasing it (as a crash would).
int holdLock(const QString &lockPath, const QString &settingsFile, const QString &endSignal)
{
    RecordingMessageService messages;
    const int code = AcquireDatabaseLock(lockPath, QStringLiteral("Anna"), QStringLiteral("Add an Order"), settingsFile);
    // A failure returns 100 plus the lock result, so the exit code the parent prints tells which
    // result the child got.
    if (code != LockAcquired || !messages.messages.isEmpty())
        return 100 + code;
    // The .held file tells the parent the lock is now taken.
    TestSupport::writeFile(endSignal + QStringLiteral(".held"), "held");
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(endSignal)) {
        if (waited.elapsed() > 30000)
            return 99;
        QThread::msleep(10);
    }
    // Ending without releasing leaves the lock file naming this process, which is then gone.
    return 0;
}

// A lock file of the settings file's lock id 77 as a program wrote it; a
// null process id: as an older version wrote it; a null start: as a version
// that did not yet record when its process started.
QByteArray profileLock(const QString &processId, const QString &machine, const QString &boot,
                       const QString &start = QString())
{
    // LockID 77 matches the id the tests write into the settings file, so by its id the lock looks
    // like that settings file's own.
    QString text = QStringLiteral("[Lock]\r\nSignature=Purvexa Database Lock\r\nVersion=180904/27\r\nUsername=Anna\r\n"
                                  "LockID=77\r\nAction=Options\r\n");
    // The three process fields are written together or not at all; ProcessStart follows them only
    // when given.
    if (!processId.isNull())
        text += QStringLiteral("ProcessID=") + processId + QStringLiteral("\r\nMachine=") + machine
            + QStringLiteral("\r\nBootID=") + boot + QStringLiteral("\r\n");
    if (!start.isNull())
        text += QStringLiteral("ProcessStart=") + start + QStringLiteral("\r\n");
    return text.toUtf8();
}

// When a running process started, as /proc tells it (clock ticks after boot).
QString processStart(qint64 pid)
{
    const QByteArray stat = TestSupport::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    // /proc/<pid>/stat starts with the pid and the command in parentheses, which may contain
    // spaces or ')'. Cutting after the last ')' and its space leaves the state as field 0, so
    // index 19 is the file's 22nd field, the start time in clock ticks after boot. A short or
    // unreadable file gives an empty string.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? QString::fromLatin1(fields.at(19)) : QString();
}

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess p;
    // This same binary with --end-at-once returns from main at once, before any test runs.
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--end-at-once")});
    if (!p.waitForStarted())
        return -1;
    const qint64 pid = p.processId();
    // Waiting for it to finish makes the returned id one of a process that no longer runs; -1
    // means it never started.
    p.waitForFinished();
    return pid;
}

} // namespace

class TstLockFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileNamesFollowTheDatabase();
    void firstComerTakesTheLock();
    void ownLockIsTakenAgainAndReleased();
    void foreignLockIsNeverDeletedAsOwn();
    void corruptLockIsRefused_data();
    void corruptLockIsRefused();
    void fileGoneBeforeItsReadIsNoError_data();
    void fileGoneBeforeItsReadIsNoError();
    void exactlyOneOfManyProcessesWins();
    void recordedProcessDecidesTheHolder_data();
    void recordedProcessDecidesTheHolder();
    void secondProgramOnTheProfileWaitsForTheFirst();
    void noticeIsWrittenWhole();
    void noticeDecidesReload_data();
    void noticeDecidesReload();
    void dayNumbersRoundTrip();
    void noticeDateIgnoresTheLocale();

private:
    // Created anew in init and deleted in cleanup, so every test works in an empty folder that is
    // removed afterwards.
    QTemporaryDir *dir_ = nullptr;
    // Records the messages the lock code shows; most tests expect it to stay empty.
    RecordingMessageService *messages_ = nullptr;
    // The lock lies in its own shared subfolder, so a test can list that folder to see that
    // nothing else was left there.
    QString lockPath_;
    // Settings files of two programs on the same shared folder; a lock counts as a program's own
    // when its settings hold the lock's id.
    QString settingsA_;
    QString settingsB_;
};

void TstLockFiles::init()
{
    dir_ = new QTemporaryDir;
    messages_ = new RecordingMessageService;
    QDir().mkpath(dir_->filePath(QStringLiteral("shared")));
    lockPath_ = dir_->filePath(QStringLiteral("shared/KavelundPurvexa.lck"));
    settingsA_ = dir_->filePath(QStringLiteral("a.ini"));
    settingsB_ = dir_->filePath(QStringLiteral("b.ini"));
    // Frozen time for every test; cleanup resets it with a null QDateTime before freeing the
    // folder.
    Clock::setNow(Now);
}

void TstLockFiles::cleanup()
{
    Clock::setNow(QDateTime());
    delete messages_;
    delete dir_;
}

void TstLockFiles::fileNamesFollowTheDatabase()
{
    QCOMPARE(GetLockFileName(QStringLiteral("/srv/office/KavelundPurvexa.mdb")), QStringLiteral("/srv/office/KavelundPurvexa.lck"));
    QCOMPARE(GetUpdateFileName(QStringLiteral("/srv/office/KavelundPurvexa.lck")), QStringLiteral("/srv/office/KavelundPurvexa.dbu"));
    // With no extension, .lck is appended; the dot in the folder name "my.office" is not taken as
    // one.
    QCOMPARE(GetLockFileName(QStringLiteral("/srv/my.office/data")), QStringLiteral("/srv/my.office/data.lck"));
}

void TstLockFiles::firstComerTakesTheLock()
{
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Edit an Order - PO-1"), settingsA_),
             int(LockAcquired));
    const IniFile lock(lockPath_);
    // Key order is checked exactly, ProcessStart before Machine and BootID, not merely their
    // presence.
    QCOMPARE(lock.keys(QStringLiteral("Lock")),
             QStringList({"Signature", "Version", "Username", "LockID", "Action", "ProcessID", "ProcessStart", "Machine",
                          "BootID"}));
    QCOMPARE(lock.readInteger(QStringLiteral("Lock"), QStringLiteral("ProcessID"), -1), int(QCoreApplication::applicationPid()));
    const QString start = processStart(QCoreApplication::applicationPid());
    QVERIFY(!start.isEmpty());
    QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("ProcessStart")), start);
    QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("Machine")), QSysInfo::machineHostName());
    QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("BootID")), QString::fromLatin1(QSysInfo::bootUniqueId()));
    QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("Signature")), QStringLiteral("Purvexa Database Lock"));
    QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("Username")), QStringLiteral("Anna"));
    QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("Action")), QStringLiteral("Edit an Order - PO-1"));
    const int id = lock.readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -1);
    // The id written into the lock must also be saved in the taker's settings file; that match is
    // what later makes the lock its own.
    QVERIFY(id >= 0);
    QCOMPARE(IniFile(settingsA_).readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -1), id);
    // The settings file must not be readable by group or others.
    QVERIFY((QFileInfo(settingsA_).permissions() & (QFile::ReadOther | QFile::ReadGroup)) == 0);

    const QByteArray before = TestSupport::readFile(lockPath_);
    // Ben uses another settings file, so the ids differ and the lock is another's. The file stays
    // byte for byte, and no message is shown, since this is a result, not an error.
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Ben"), QStringLiteral("Manage Users"), settingsB_),
             int(LockHeldByOther));
    QString action, user;
    ReadLockInfo(lockPath_, action, user);
    QCOMPARE(user, QStringLiteral("Anna"));
    QCOMPARE(action, QStringLiteral("Edit an Order - PO-1"));
    QCOMPARE(TestSupport::readFile(lockPath_), before);
    QVERIFY(messages_->messages.isEmpty());
}

void TstLockFiles::ownLockIsTakenAgainAndReleased()
{
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Options"), settingsA_), int(LockAcquired));
    const QByteArray before = TestSupport::readFile(lockPath_);
    // Left behind (say, by a crash): this computer takes it again unchanged.
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Add an Order"), settingsA_), int(LockAlreadyOwn));
    // Taking it again does not rewrite it: the Action still reads "Options", not "Add an Order".
    QCOMPARE(TestSupport::readFile(lockPath_), before);
    QCOMPARE(ReleaseOwnDatabaseLock(lockPath_, settingsA_), int(LockReleased));
    QVERIFY(!QFile::exists(lockPath_));
    // A second release finds no file and reports LockNotFound rather than an error.
    QCOMPARE(ReleaseOwnDatabaseLock(lockPath_, settingsA_), int(LockNotFound));
}

void TstLockFiles::foreignLockIsNeverDeletedAsOwn()
{
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Options"), settingsA_), int(LockAcquired));
    // Settings B hold no matching id, so releasing one's own lock leaves Anna's file in place.
    QCOMPARE(ReleaseOwnDatabaseLock(lockPath_, settingsB_), int(LockNotOwn));
    QVERIFY(QFile::exists(lockPath_));
    // Breaking a lock on purpose removes it whoever holds it.
    QCOMPARE(ReleaseDatabaseLock(lockPath_), int(LockReleased));
    QVERIFY(!QFile::exists(lockPath_));
}

void TstLockFiles::corruptLockIsRefused_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Each row is a lock file that must be refused: wrong signature, missing or non-numeric id,
    // nothing at all, or bytes that are no ini text.
    QTest::addRow("signature of the update notice") << QByteArray("[Lock]\r\nSignature=Purvexa Update File\r\nUsername=Anna\r\nLockID=77\r\n");
    QTest::addRow("no lock id") << QByteArray("[Lock]\r\nSignature=Purvexa Database Lock\r\nUsername=Anna\r\nAction=Options\r\n");
    QTest::addRow("lock id not a number") << QByteArray("[Lock]\r\nSignature=Purvexa Database Lock\r\nLockID=abc\r\n");
    QTest::addRow("empty file") << QByteArray();
    QTest::addRow("not an ini file") << QByteArray("\x01\x02garbage");
}

void TstLockFiles::corruptLockIsRefused()
{
    QFETCH(QByteArray, contents);
    TestSupport::writeFile(lockPath_, contents);
    IniFile settings(settingsA_);
    // The settings hold 77 so that, were the contents taken at face value, the lock could pass as
    // one's own; the row shows corruption is judged first.
    settings.writeInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), 77);
    QVERIFY(settings.save());
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Options"), settingsA_), int(LockCorrupt));
    QVERIFY(!IsLockFileValid(lockPath_));
    // The corrupt file is neither replaced nor deleted.
    QCOMPARE(TestSupport::readFile(lockPath_), contents);
}

void TstLockFiles::fileGoneBeforeItsReadIsNoError_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("result");
    // Removed: the holder released it between the look at the folder and the
    // read, as another computer ending its command does. Kept: the file stays
    // and cannot be read, which is an error to report.
    for (const bool removed : {true, false}) {
        const char *how = removed ? "removed" : "unreadable";
        // In the expected results, "/" means ReadLockInfo left both action and user empty.
        // Acquiring a vanished lock succeeds; an unreadable one is corrupt.
        QTest::addRow("IsLockFileValid, %s", how) << "valid" << removed << "false";
        QTest::addRow("IsOwnLock, %s", how) << "own" << removed << "false";
        QTest::addRow("ReadLockInfo, %s", how) << "info" << removed << "/";
        QTest::addRow("ReleaseOwnDatabaseLock, %s", how) << "release" << removed << QString::number(LockNotFound);
        QTest::addRow("AcquireDatabaseLock, %s", how) << "acquire" << removed
                                                      << QString::number(removed ? LockAcquired : LockCorrupt);
        // The notice is replaced whole, never removed, by the program; a
        // user clearing the folder may remove it all the same.
        QTest::addRow("IsDatabaseUpdatedByOther, %s", how) << "notice" << removed << "false";
    }
}

void TstLockFiles::fileGoneBeforeItsReadIsNoError()
{
    QFETCH(QString, reader);
    QFETCH(bool, removed);
    QFETCH(QString, result);
    // Ben holds the lock and writes a notice a minute before Now. Anna, last refreshed ten minutes
    // before Now, would see it as newer, so "false" below comes only from the fault.
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Ben"), QStringLiteral("Options"), settingsB_), int(LockAcquired));
    QVERIFY(WriteUpdateNotice(lockPath_, QStringLiteral("Ben"), QStringLiteral("Options"), QStringLiteral("writer-b"),
                              Now.addSecs(-60)));
    const bool notice = reader == QLatin1String("notice");
    const QString path = notice ? GetUpdateFileName(lockPath_) : lockPath_;
    int faults = 0;
    // The hook is asked on each ini read by file name and acts only on the first read of the
    // target path. In the removed case it deletes the file and reports no fault, so the reader
    // itself meets a missing file. In the unreadable case the file stays and a fault is reported.
    IniFile::setReadFaultForTesting([&](const QString &name) {
        if (name != path || faults++ > 0)
            return false;
        // Seen in the folder a moment ago; gone when it is opened.
        return removed ? !QFile::remove(name) : true;
    });
    // Declared after faults and path, so it is destroyed first and clears the hook before the
    // captured locals go away, also when a check returns early.
    const auto restore = qScopeGuard([] { IniFile::setReadFaultForTesting({}); });

    QString got;
    if (reader == QLatin1String("valid")) {
        got = IsLockFileValid(lockPath_) ? QStringLiteral("true") : QStringLiteral("false");
    } else if (reader == QLatin1String("own")) {
        got = IsOwnLock(lockPath_, settingsB_) ? QStringLiteral("true") : QStringLiteral("false");
    } else if (reader == QLatin1String("info")) {
        QString action, user;
        ReadLockInfo(lockPath_, action, user);
        got = action + QLatin1Char('/') + user;
    } else if (reader == QLatin1String("release")) {
        got = QString::number(ReleaseOwnDatabaseLock(lockPath_, settingsB_));
    } else if (notice) {
        got = IsDatabaseUpdatedByOther(lockPath_, QStringLiteral("Anna"), QStringLiteral("writer-a"), Now.addSecs(-600))
            ? QStringLiteral("true")
            : QStringLiteral("false");
    } else {
        got = QString::number(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Add an Order"), settingsA_));
    }
    // Shows the hook fired, so the row really met the situation it names.
    QCOMPARE(faults > 0, true);
    QCOMPARE(got, result);
    if (removed) {
        QCOMPARE(messages_->texts(), QStringList());
    } else {
        const QString file = notice ? QStringLiteral("Database Update File") : QStringLiteral("Database Lock");
        // The unreadable file must be reported exactly once, naming which kind of file failed.
        QCOMPARE(messages_->texts(), QStringList{QStringLiteral("Permission denied\n\n") + file
                                                 + QStringLiteral(" Error has occurred.  Please ensure that the "
                                                                  "database location is accessible and that full "
                                                                  "read/write access is available to the Database "
                                                                  "Folder.")});
    }
    // A free lock is taken by whoever comes next, here the computer that read it.
    QCOMPARE(QFile::exists(path), !removed || reader == QLatin1String("acquire"));
}

void TstLockFiles::exactlyOneOfManyProcessesWins()
{
    // Eight processes per round and three rounds, giving the race several chances to let two
    // winners through.
    constexpr int Racers = 8;
    for (int round = 0; round < 3; ++round) {
        // Each round has its own start file and settings files, so files left from an earlier
        // round cannot start or mislead a later one.
        const QString start = dir_->filePath(QStringLiteral("start%1").arg(round));
        std::vector<std::unique_ptr<QProcess>> racers;
        QStringList ready;
        for (int i = 0; i < Racers; ++i) {
            auto p = std::make_unique<QProcess>();
            const QString settings = dir_->filePath(QStringLiteral("racer%1-%2.ini").arg(round).arg(i));
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--race-for-lock"), lockPath_, settings, start});
            QVERIFY(p->waitForStarted());
            racers.push_back(std::move(p));
            ready << settings + QStringLiteral(".ready");
        }
        // The start is given once every racer waits for it.
        const auto allReady = [&ready] {
            return std::all_of(ready.cbegin(), ready.cend(), [](const QString &f) { return QFileInfo::exists(f); });
        };
        // Polls for up to 30 seconds, processing events meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(allReady(), 30000);
        TestSupport::writeFile(start, "go");
        QList<int> codes;
        for (auto &p : racers) {
            // A racer's 100 (no start) or 101 (a message) fails the counts below.
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            codes << p->exitCode();
        }
        QCOMPARE(codes.count(int(LockAcquired)), 1);
        QCOMPARE(codes.count(int(LockHeldByOther)), Racers - 1);
        // The file names the winner, and the winner's settings agree.
        const int id = IniFile(lockPath_).readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -1);
        // The index in codes is the racer's i, which also names its settings file.
        const int winner = int(codes.indexOf(int(LockAcquired)));
        // The defaults -2 and -1 differ, so a settings file and a lock both lacking an id cannot
        // compare equal.
        QCOMPARE(IniFile(dir_->filePath(QStringLiteral("racer%1-%2.ini").arg(round).arg(winner)))
                     .readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -2),
                 id);
        // Removed so the next round starts with a free lock.
        QVERIFY(QFile::remove(lockPath_));
    }
}

void TstLockFiles::recordedProcessDecidesTheHolder_data()
{
    // "none", "this", "parent" (alive), "ended", or "reused": the parent's id
    // recorded with another start, as another program had that id before.
    QTest::addColumn<QString>("process");
    QTest::addColumn<bool>("otherMachine");
    QTest::addColumn<bool>("otherBoot");
    QTest::addColumn<int>("acquired");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("released");
    // Without process fields the lock is judged by its id alone, which matches the settings, so it
    // counts as own and is left as it is.
    QTest::addRow("older version, no process") << "none" << false << false << int(LockAlreadyOwn) << false << int(LockReleased);
    QTest::addRow("this process") << "this" << false << false << int(LockAlreadyOwn) << false << int(LockReleased);
    QTest::addRow("another running program") << "parent" << false << false << int(LockHeldByOther) << false << int(LockNotOwn);
    QTest::addRow("program has ended") << "ended" << false << false << int(LockAlreadyOwn) << true << int(LockReleased);
    // The parent's id is alive but with another start time, so that id now belongs to another
    // program and the lock is a leftover to rewrite.
    QTest::addRow("its process id now another program's") << "reused" << false << false << int(LockAlreadyOwn) << true
                                                          << int(LockReleased);
    QTest::addRow("this process, start recorded") << "this+start" << false << false << int(LockAlreadyOwn) << false
                                                  << int(LockReleased);
    // The parent is alive, but the boot id differs, so the recorded process ran before a restart
    // and its lock is a leftover.
    QTest::addRow("taken before a restart") << "parent" << false << true << int(LockAlreadyOwn) << true << int(LockReleased);
    // An ended process on another host cannot be checked from here, so the lock stays another's.
    QTest::addRow("another machine") << "ended" << true << false << int(LockHeldByOther) << false << int(LockNotOwn);
}

void TstLockFiles::recordedProcessDecidesTheHolder()
{
    QFETCH(QString, process);
    QFETCH(bool, otherMachine);
    QFETCH(bool, otherBoot);
    QFETCH(int, acquired);
    QFETCH(bool, replaced);
    QFETCH(int, released);
    QString pid;
    QString start;
    // "this" and "this+start" record this process; "none" leaves pid null, so profileLock writes
    // no process fields.
    if (process.startsWith(QLatin1String("this")))
        pid = QString::number(QCoreApplication::applicationPid());
    else if (process == QLatin1String("parent") || process == QLatin1String("reused"))
        pid = QString::number(::getppid());
    else if (process == QLatin1String("ended"))
        pid = QString::number(endedProcessId());
    // "-1" comes only from endedProcessId failing to start its child.
    QVERIFY(pid != QLatin1String("-1"));
    const QString machine = otherMachine ? QStringLiteral("far-away-host") : QSysInfo::machineHostName();
    const QString boot = otherBoot ? QStringLiteral("00000000-0000-0000-0000-000000000000")
                                   : QString::fromLatin1(QSysInfo::bootUniqueId());
    // One clock tick later than the parent's real start: the pid runs, but the recorded start is
    // not its own.
    if (process == QLatin1String("reused"))
        start = QString::number(processStart(::getppid()).toLongLong() + 1);
    else if (process == QLatin1String("this+start"))
        start = processStart(QCoreApplication::applicationPid());
    const QByteArray contents = profileLock(pid, machine, boot, start);
    TestSupport::writeFile(lockPath_, contents);
    IniFile settings(settingsA_);
    settings.writeInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), 77);
    QVERIFY(settings.save());

    // IsOwnLock must agree with whether acquiring succeeds.
    QCOMPARE(IsOwnLock(lockPath_, settingsA_), acquired != int(LockHeldByOther));
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Add an Order"), settingsA_), acquired);
    const IniFile lock(lockPath_);
    if (replaced) {
        // The leftover now names this process, and the settings its new id.
        QCOMPARE(lock.readInteger(QStringLiteral("Lock"), QStringLiteral("ProcessID"), -1),
                 int(QCoreApplication::applicationPid()));
        QCOMPARE(lock.readString(QStringLiteral("Lock"), QStringLiteral("Action")), QStringLiteral("Add an Order"));
        // The defaults -1 and -2 differ, so two missing ids cannot match.
        QCOMPARE(IniFile(settingsA_).readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -1),
                 lock.readInteger(QStringLiteral("Lock"), QStringLiteral("LockID"), -2));
    } else {
        // Kept leftovers and other programs' locks stay byte for byte.
        QCOMPARE(TestSupport::readFile(lockPath_), contents);
    }
    QCOMPARE(ReleaseOwnDatabaseLock(lockPath_, settingsA_), released);
    QCOMPARE(QFile::exists(lockPath_), released != int(LockReleased));
    // Nothing is left beside the lock.
    QCOMPARE(QDir(dir_->filePath(QStringLiteral("shared"))).entryList(QDir::Files),
             released == int(LockReleased) ? QStringList() : QStringList{"KavelundPurvexa.lck"});
    QVERIFY(messages_->messages.isEmpty());
}

void TstLockFiles::secondProgramOnTheProfileWaitsForTheFirst()
{
    const QString end = dir_->filePath(QStringLiteral("end"));
    QProcess first;
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), lockPath_, settingsA_, end});
    QVERIFY(first.waitForStarted());
    // A failing check must not leave the first program waiting.
    const auto endFirst = qScopeGuard([&] {
        // Writing the end file again after a passing test does no harm: the child has already
        // ended by then.
        TestSupport::writeFile(end, "end");
        first.waitForFinished(30000);
    });
    QElapsedTimer waited;
    waited.start();
    // Waits until the child holds the lock, stops early if the child ends, and gives up after 30
    // seconds. The failure message shows the child's exit code: 100 plus a lock result, or 99.
    while (!QFile::exists(end + QStringLiteral(".held")) && first.state() == QProcess::Running && waited.elapsed() < 30000)
        QThread::msleep(10);
    QVERIFY2(QFile::exists(end + QStringLiteral(".held")), qPrintable(QString::number(first.exitCode())));
    const QByteArray held = TestSupport::readFile(lockPath_);

    // The same settings file, and so the same lock id: still the other program's lock.
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Options"), settingsA_),
             int(LockHeldByOther));
    QString action, user;
    ReadLockInfo(lockPath_, action, user);
    QCOMPARE(action, QStringLiteral("Add an Order"));
    // Finishing a command here never deletes it.
    QCOMPARE(ReleaseOwnDatabaseLock(lockPath_, settingsA_), int(LockNotOwn));
    QCOMPARE(TestSupport::readFile(lockPath_), held);

    // The first program ends without releasing it: its leftover is taken over.
    TestSupport::writeFile(end, "end");
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);
    // The lock id still matches, since both programs used settings A, but its process has ended.
    // So the leftover is taken and rewritten to name this process.
    QCOMPARE(AcquireDatabaseLock(lockPath_, QStringLiteral("Anna"), QStringLiteral("Options"), settingsA_),
             int(LockAlreadyOwn));
    QCOMPARE(IniFile(lockPath_).readInteger(QStringLiteral("Lock"), QStringLiteral("ProcessID"), -1),
             int(QCoreApplication::applicationPid()));
    QCOMPARE(ReleaseOwnDatabaseLock(lockPath_, settingsA_), int(LockReleased));
    QVERIFY(!QFile::exists(lockPath_));
    QVERIFY(messages_->messages.isEmpty());
}

void TstLockFiles::noticeIsWrittenWhole()
{
    // Given the lock path, it writes the notice beside it under the .dbu name.
    QVERIFY(WriteUpdateNotice(lockPath_, QStringLiteral("Anna"), QStringLiteral("Add an Order"), QStringLiteral("writer-a"), Now));
    const IniFile n(dir_->filePath(QStringLiteral("shared/KavelundPurvexa.dbu")));
    QCOMPARE(n.readString(QStringLiteral("Update"), QStringLiteral("Signature")), QStringLiteral("Purvexa Update File"));
    QCOMPARE(n.readString(QStringLiteral("Update"), QStringLiteral("Version")), QStringLiteral("180904/27"));
    QCOMPARE(n.readString(QStringLiteral("Update"), QStringLiteral("Username")), QStringLiteral("Anna"));
    QCOMPARE(n.readString(QStringLiteral("Update"), QStringLiteral("Action")), QStringLiteral("Add an Order"));
    QCOMPARE(n.readString(QStringLiteral("Update"), QStringLiteral("WriterID")), QStringLiteral("writer-a"));
    // Compared as numbers, so the written text may carry another count of decimals than
    // dayNumberText.
    QCOMPARE(n.readString(QStringLiteral("Update"), QStringLiteral("Date")).toDouble(), dayNumberText(Now).toDouble());
}

void TstLockFiles::noticeDecidesReload_data()
{
    QTest::addColumn<QByteArray>("contents");   // empty: no notice file
    QTest::addColumn<bool>("updated");
    QTest::addColumn<QString>("message");

    // Times relative to Now: the last refresh is ten minutes before, "newer" one minute before
    // (after the refresh), and "older" eleven minutes before (before it).
    const QDateTime lastRefresh = Now.addSecs(-600);
    const QString newer = dayNumberText(Now.addSecs(-60));
    const QString older = dayNumberText(lastRefresh.addSecs(-60));
    const QString clock = QStringLiteral("Database Update File Error has occurred.  Please ensure that all PC's that are "
                                         "using Purvexa to access the Shared Database have their Date and Time set "
                                         "correctly and that they are the same as each other.");
    QTest::addRow("no notice") << QByteArray() << false << QString();
    // Same writer id: one's own notice never asks for a reload, however new.
    QTest::addRow("own writer") << notice("Anna", "writer-a", newer) << false << QString();
    QTest::addRow("other writer, newer") << notice("Ben", "writer-b", newer) << true << QString();
    QTest::addRow("other writer, older") << notice("Ben", "writer-b", older) << false << QString();
    QTest::addRow("other computer, same user name") << notice("Anna", "writer-b", newer) << true << QString();
    // Without a writer id the user name decides, and the same name is taken as one's own notice.
    QTest::addRow("older program, same user name") << notice("Anna", QString(), newer) << false << QString();
    QTest::addRow("older program, other user") << notice("Ben", QString(), newer) << true << QString();
    // A date after Now means clocks disagree: no reload, and the user is told to set the clocks.
    QTest::addRow("one minute in the future") << notice("Ben", "writer-b", dayNumberText(Now.addSecs(60))) << false << clock;
    QTest::addRow("comma separator, newer") << notice("Ben", "writer-b", dayNumberText(Now.addSecs(-60), QLatin1Char(','))) << true << QString();
    QTest::addRow("comma separator, older") << notice("Ben", "writer-b", dayNumberText(lastRefresh.addSecs(-60), QLatin1Char(','))) << false << QString();
    // A date that cannot be read is treated as Now, which is after the last refresh, so it
    // reloads.
    QTest::addRow("unreadable date counts as now") << notice("Ben", "writer-b", "yesterday") << true << QString();
    QTest::addRow("missing date counts as now") << notice("Ben", "writer-b", QString()) << true << QString();
}

void TstLockFiles::noticeDecidesReload()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, updated);
    QFETCH(QString, message);
    // Empty contents means no notice file is written at all.
    if (!contents.isEmpty())
        TestSupport::writeFile(dir_->filePath(QStringLiteral("shared/KavelundPurvexa.dbu")), contents);
    QCOMPARE(IsDatabaseUpdatedByOther(lockPath_, QStringLiteral("Anna"), QStringLiteral("writer-a"), Now.addSecs(-600)),
             updated);
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TstLockFiles::dayNumbersRoundTrip()
{
    const QDateTime at(QDate(2026, 3, 10), QTime(18, 0));
    // The whole part counts days. 18:00 adds 64800000 of 86400000 ms, which is exactly 0.75, so
    // the doubles compare equal.
    QCOMPARE(toDayNumber(at), 46091.75);
    QCOMPARE(fromDayNumber(46091.75), at);
    QDateTime parsed;
    // Parsing accepts a comma as separator; a negative or empty text is refused.
    QVERIFY(parseDayNumber(QStringLiteral("46091,75"), parsed));
    QCOMPARE(parsed, at);
    QVERIFY(!parseDayNumber(QStringLiteral("-3"), parsed));
    QVERIFY(!parseDayNumber(QString(), parsed));
}

void TstLockFiles::noticeDateIgnoresTheLocale()
{
    // A computer with "," as its decimal separator still writes ".", and
    // reads what either kind of computer wrote.
    const QLocale before;
    // German writes a comma as decimal separator, the habit that must not reach the file.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(WriteUpdateNotice(lockPath_, QStringLiteral("Ben"), QStringLiteral("Add an Order"), QStringLiteral("writer-b"),
                              Now.addSecs(-3600)));
    const QString date = IniFile(GetUpdateFileName(lockPath_)).readString(QStringLiteral("Update"), QStringLiteral("Date"));
    QVERIFY(date.contains(QLatin1Char('.')));
    // The notice is an hour old: older than a refresh ten minutes ago, newer than one two hours
    // ago.
    QVERIFY(!IsDatabaseUpdatedByOther(lockPath_, QStringLiteral("Anna"), QStringLiteral("writer-a"), Now.addSecs(-600)));
    QVERIFY(IsDatabaseUpdatedByOther(lockPath_, QStringLiteral("Anna"), QStringLiteral("writer-a"), Now.addSecs(-7200)));
    QLocale::setDefault(before);
    QVERIFY(messages_->messages.isEmpty());
}

int main(int argc, char **argv)
{
    // Built first so applicationFilePath and applicationPid also work in the helper modes.
    QCoreApplication app(argc, argv);
    // Helper modes are picked by exact argument counts, so relaunched copies of this binary act as
    // other programs and never run the tests.
    if (argc == 5 && qstrcmp(argv[1], "--race-for-lock") == 0)
        return raceForLock(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (argc == 5 && qstrcmp(argv[1], "--hold-lock") == 0)
        return holdLock(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (argc == 2 && qstrcmp(argv[1], "--end-at-once") == 0)
        return 0;
    TstLockFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lockfiles.moc"
