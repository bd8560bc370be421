/*
 * Tests DatabaseUpgradeRun and its naming helpers on a sample database in a fresh temporary
 * folder. A run takes a list of UpgradeStep values, each a label and a function that works on a
 * context and fills a failure text, and runs them between one step of its own before them and a
 * final copy step. It reports "start", "done" or "failed" with each step's zero-based index to the
 * recorder. On success the upgraded work copy replaces the database and the settings changes
 * queued by the steps are applied. On failure the text goes to the log and the message service,
 * while the database and settings stay as they were. It also checks the SQLite version warning
 * text.
 */
#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "maintenance/databaseupgrade.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/upgraderecorder.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace UpgradeFiles;
using Recorder = UpgradeRecorder;

namespace {

// Builds a step that queues a settings change and writes the given version into the Version table;
// any query error becomes the failure text.
UpgradeStep settingVersion(const QString &version)
{
    return {QStringLiteral("2.  Writing the version"), [version](UpgradeStepContext &c, QString &failure) {
                // Queued in the context rather than set directly; the tests expect the flag only
                // after a successful run, never after a failed one.
                c.settingsChanges << [](TSettings &s) { s.SetAttachmentMemosToComplete = true; };
                Query q(c.db, QStringLiteral("update Version set VersionStr = :v"));
                if (q.bind(QStringLiteral(":v"), version).exec())
                    return true;
                failure = q.errorText();
                return false;
            }};
}

// Builds a step that always fails with the given text, so later steps never start.
UpgradeStep failing(const QString &text)
{
    return {QStringLiteral("3.  Failing"), [text](UpgradeStepContext &, QString &failure) {
                failure = text;
                return false;
            }};
}

} // namespace

class TstDatabaseUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesBesideTheDatabase();
    void successfulRunReplacesTheDatabase();
    void failingStepLeavesTheDatabase_data();
    void failingStepLeavesTheDatabase();
    void leftoverWorkCopyIsReplaced();
    void sqliteVersionWarning_data();
    void sqliteVersionWarning();
    void linkedSqliteIsNewEnough();

private:
    // A new temporary folder is made in each init and deleted in cleanup, so every test starts
    // from a fresh copy of the sample database.
    std::unique_ptr<QTemporaryDir> dir_;
    QString db_;
};

void TstDatabaseUpgrade::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // A successful run saves the settings.
    TestSupport::useFolders(dir_->filePath(QStringLiteral("settings")), dir_->filePath(QStringLiteral("data")));
    // The settings and data folders must exist before a run saves the settings into them.
    QVERIFY(QDir().mkpath(App().AppDataFolder));
    QVERIFY(QDir().mkpath(App().DocumentsFolder));
    db_ = dir_->filePath(QStringLiteral("Orders.mdb"));
    QString error;
    QVERIFY2(TestDb::createSample(db_, &error), qPrintable(error));
    // Cleared so that a true value later can only come from a run that applied the queued change.
    App().Settings.SetAttachmentMemosToComplete = false;
}

void TstDatabaseUpgrade::cleanup()
{
    dir_.reset();
}

void TstDatabaseUpgrade::namesBesideTheDatabase()
{
    const QString archive = dir_->filePath(QStringLiteral("Archive_Database_Jan_01_2009.mdb"));
    // The backup sits beside the database, and its name keeps the database's base name and adds a
    // number tied to the upgrade kind: Upgrade310to400 names 320, not 310.
    QCOMPARE(QFileInfo(DatabaseUpgradeBackupPath(archive, DatabaseUpgrade::Upgrade210to211)).fileName(),
             QStringLiteral("Archive_Database_Jan_01_2009_DatabaseUpgradeBackup_210_KavelundPurvexa.mdb.bak"));
    QCOMPARE(QFileInfo(DatabaseUpgradeBackupPath(archive, DatabaseUpgrade::Upgrade310to400)).fileName(),
             QStringLiteral("Archive_Database_Jan_01_2009_DatabaseUpgradeBackup_320_KavelundPurvexa.mdb.bak"));
    QCOMPARE(QFileInfo(DatabaseUpgradeBackupPath(archive, DatabaseUpgrade::Upgrade310to400)).absolutePath(),
             QFileInfo(archive).absolutePath());
    // The work copy has a fixed name in the database's folder, so a leftover from an earlier run
    // takes the same path.
    QCOMPARE(DatabaseUpgradeWorkCopyPath(archive), dir_->filePath(QStringLiteral("newconvert.mdb")));
}

void TstDatabaseUpgrade::successfulRunReplacesTheDatabase()
{
    RecordingMessageService messages;
    const QByteArray before = sha256(db_);
    // One given step gives three labels: the run's own first step, the given step (labelled "2."),
    // then the final copy.
    DatabaseUpgradeRun run(DatabaseUpgrade::Upgrade210to211, db_, false, {settingVersion(QStringLiteral("2.1.1"))});
    QCOMPARE(run.labels().size(), 3);
    QCOMPARE(run.labels().last(), QStringLiteral("3.  Copying new Database to proper location."));
    Recorder recorder;
    QVERIFY(run.run(recorder));

    QCOMPARE(recorder.events, QStringList({"start 0", "done 0", "start 1", "done 1", "start 2", "done 2"}));
    QVERIFY(recorder.log.isEmpty());
    QVERIFY2(messages.texts().isEmpty(), qPrintable(messages.texts().join('\n')));
    // The database held 4.0.0 before the run, as the backup shows; the step's version is now in
    // the database itself.
    QCOMPARE(versionOf(db_), QStringLiteral("2.1.1"));
    QVERIFY(!QFile::exists(DatabaseUpgradeWorkCopyPath(db_)));
    const QString backup = DatabaseUpgradeBackupPath(db_, DatabaseUpgrade::Upgrade210to211);
    QVERIFY(QFile::exists(backup));
    QCOMPARE(versionOf(backup), QStringLiteral("4.0.0"));
    QVERIFY(sha256(db_) != before);
    QVERIFY(App().Settings.SetAttachmentMemosToComplete);
}

void TstDatabaseUpgrade::failingStepLeavesTheDatabase_data()
{
    QTest::addColumn<bool>("throws");
    QTest::addRow("step reports its failure") << false;
    QTest::addRow("step raises an error") << true;
}

void TstDatabaseUpgrade::failingStepLeavesTheDatabase()
{
    QFETCH(bool, throws);
    RecordingMessageService messages;
    const QByteArray before = sha256(db_);
    UpgradeStep broken = failing(QStringLiteral("Failed to add the table Stages."));
    if (throws)
        broken.run = [](UpgradeStepContext &, QString &) -> bool { throw std::runtime_error("disk on fire"); };
    DatabaseUpgradeRun run(DatabaseUpgrade::Upgrade300to310, db_, false,
                           {settingVersion(QStringLiteral("3.1.0")), broken, settingVersion(QStringLiteral("9"))});
    Recorder recorder;
    QVERIFY(!run.run(recorder));

    QCOMPARE(recorder.events, QStringList({"start 0", "done 0", "start 1", "done 1", "start 2", "failed 2"}));
    QCOMPARE(recorder.log.size(), 1);
    QVERIFY2(recorder.log.first().contains(throws ? QStringLiteral("disk on fire")
                                                  : QStringLiteral("Failed to add the table Stages.")),
             qPrintable(recorder.log.first()));
    // Each logged failure is also shown through the message service, with the same text.
    QCOMPARE(messages.texts(), recorder.log);
    QCOMPARE(sha256(db_), before);
    QCOMPARE(versionOf(db_), QStringLiteral("4.0.0"));
    QVERIFY(!App().Settings.SetAttachmentMemosToComplete);
    // The backup is made before any given step runs, so it exists even after a failure.
    QVERIFY(QFile::exists(DatabaseUpgradeBackupPath(db_, DatabaseUpgrade::Upgrade300to310)));
}

void TstDatabaseUpgrade::leftoverWorkCopyIsReplaced()
{
    RecordingMessageService messages;
    const QString workCopy = DatabaseUpgradeWorkCopyPath(db_);
    QString error;
    // An empty database left at the work copy's path, as a run that stopped early might leave it.
    QVERIFY2(TestDb::createEmpty(workCopy, &error), qPrintable(error));
    // An old backup too.
    const QString backup = DatabaseUpgradeBackupPath(db_, DatabaseUpgrade::Upgrade210to211);
    // An older file already at the backup's path; the run is expected to overwrite it.
    QVERIFY(QFile::copy(workCopy, backup));
    const QByteArray oldBackup = sha256(backup);
    const QByteArray before = sha256(db_);

    UpgradeStep countSuppliers{QStringLiteral("2.  Counting"), [](UpgradeStepContext &c, QString &failure) {
                                   // Passes only if the work copy holds the sample's row count,
                                   // that is, a fresh copy of the database rather than the empty
                                   // leftover.
                                   Query q(c.db, QStringLiteral("select count(*) from Customers"));
                                   if (q.first() && q.raw().value(0).toInt() == TestDb::Sample::SupplierCount)
                                       return true;
                                   failure = QStringLiteral("the work copy is not the database");
                                   return false;
                               }};
    DatabaseUpgradeRun run(DatabaseUpgrade::Upgrade210to211, db_, false, {countSuppliers, failing("stop here")});
    Recorder recorder;
    QVERIFY(!run.run(recorder));
    // The step counted the database's suppliers in the work copy: the empty
    // leftover was replaced.
    QCOMPARE(recorder.log, QStringList{"stop here"});
    // The old backup was replaced by a new one.
    QCOMPARE(sha256(backup) == oldBackup, false);
    QCOMPARE(sha256(db_), before);
}

void TstDatabaseUpgrade::sqliteVersionWarning_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::addRow("current") << "3.45.1" << "";
    // 3.35.0 still gives no warning while 3.31.1 does; an empty or unreadable version gives the
    // "unable to detect" text instead.
    QTest::addRow("oldest usable") << "3.35.0" << "";
    QTest::addRow("too old") << "3.31.1" << "you are using v3.31.1 of the SQLite database library";
    QTest::addRow("not found") << "" << "unable to detect the SQLite database library";
    QTest::addRow("unreadable") << "unknown" << "unable to detect the SQLite database library";
}

void TstDatabaseUpgrade::sqliteVersionWarning()
{
    QFETCH(QString, version);
    QFETCH(QString, expected);
    // The version comes from the given function here, so each case is tested without depending on
    // the library that is linked.
    const QString warning = SqliteVersionWarning([version] { return version; });
    if (expected.isEmpty()) {
        QVERIFY2(warning.isEmpty(), qPrintable(warning));
        return;
    }
    QVERIFY2(warning.contains(expected), qPrintable(warning));
    // The program name is filled into the text; no raw placeholder is left.
    QVERIFY(!warning.contains(QStringLiteral("PROGRAM_NAME")));
    // Each warning, of either kind, ends with the same closing paragraph after a blank line.
    QVERIFY(warning.contains(QStringLiteral("\n\nIf any problems occur, ")));
}

void TstDatabaseUpgrade::linkedSqliteIsNewEnough()
{
    // Without an argument, the check reads the version of the SQLite library the program is built
    // with.
    QVERIFY2(!LinkedSqliteVersion().isEmpty(), "the library's version cannot be read");
    QVERIFY2(SqliteVersionWarning().isEmpty(), qPrintable(SqliteVersionWarning()));
}

QTEST_MAIN(TstDatabaseUpgrade)
#include "tst_databaseupgrade.moc"
