/*
 * Tests the daily automatic and local database backups, the search for the newest automatic backup
 * and the restore menu captions, each against a fresh temporary folder and a clock pinned to one
 * fixed day. Every row gets a sample live database and a second sample that serves as the template
 * for backups of earlier runs. Helpers turn the text entries of each data table into folder
 * contents, and each entry's signature is recorded before the run. After the run the tests check
 * that nothing changed except the expected new copy and at most one pruned backup. Failure rows
 * swap in a copier that stops half-way, or bring a real cause about, and compare the single
 * message shown; one test races the copy with an SQLite hook that lays an entry at the chosen name
 * just as the copy statement starts.
 */
#include "core/appglobals.h"
#include "core/settings.h"
#include "core/translation.h"
#include "maintenance/autobackup.h"
#include "maintenance/backuplocations.h"
#include "platform/clock.h"
#include "support/copyfailurecause.h"
#include "support/otherentries.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <atomic>
#include <memory>

namespace {

// The fixed day every test runs on. init pins the clock to it, so every expected name of today's
// backup is built from this value.
const QDate Today(2026, 4, 8);

// Builds the automatic backup name for a day with the same function the code under test is checked
// against, so expected names always follow its format.
QString autoName(const QDate &day)
{
    return DatedBackupName(Backups::AutoBackupPrefix, day);
}

// Same as autoName, but with the local prefix.
QString localName(const QDate &day)
{
    return DatedBackupName(Backups::LocalBackupPrefix, day);
}

QStringList filesIn(const QString &folder)
{
    // Only file entries, hidden ones included, so a leftover hidden work file would still show up.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // Sorted again with QStringList's plain comparison, so the order matches lists that the tests
    // build and sort themselves.
    names.sort();
    return names;
}

// Every entry of a folder, whatever it is.
QStringList entriesIn(const QString &folder)
{
    // System brings in pipes, sockets and dangling links that the other flags skip, and
    // NoDotAndDotDot drops the two self entries. Every kind of entry laid by OtherEntries is
    // therefore listed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A backup as an earlier run left it: a copy of a database of the program.
QString backupMadeBefore;

// Lays a backup there as an earlier run left it.
void placeBackup(const QString &path)
{
    // The folder may not exist yet; mkpath does nothing when it does.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy refuses to overwrite, so laying a backup where something already lies fails the
    // row instead of replacing it. A failed check returns only from this helper, but the test is
    // still marked failed.
    QVERIFY2(QFile::copy(backupMadeBefore, path), qPrintable(path));
}

// Lays an entry of a table row into folder: "kind:name" for an entry that is
// no backup (support/otherentries.h), else a backup of that name.
void place(const QString &folder, const QString &entry)
{
    // Text before the first colon is the kind and text after it is the name. For example,
    // "pipe:X.mdb" gives kind "pipe" at folder+"X.mdb"; a plain name with no colon is laid as a
    // backup.
    const qsizetype colon = entry.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        placeBackup(folder + entry);
        return;
    }
    const QString path = folder + entry.mid(colon + 1);
    // The colon is part of the match, so a kind such as "cut short, counters differ" does not come
    // here and goes to OtherEntries instead.
    if (entry.startsWith(QLatin1String("cut short:"))) {
        // The first half of a backup: a copy that stopped half-way.
        QDir().mkpath(folder);
        // Drops the last 4096 bytes of the template, so the file starts as SQLite data but is
        // shorter than the copy it began as.
        TestSupport::writeFile(path, TestSupport::readFile(backupMadeBefore).chopped(4096));
        return;
    }
    // Every other kind is laid by OtherEntries under that name. A false return fails the row and
    // names the entry.
    QVERIFY2(OtherEntries::make(entry.left(colon), path), qPrintable(entry));
}

// The name an entry of a table row lies under.
QString nameOf(const QString &entry)
{
    // indexOf gives -1 for a plain name, so mid(0) returns the whole name; for "pipe:X" it returns
    // "X".
    return entry.mid(entry.indexOf(QLatin1Char(':')) + 1);
}

// A copy that writes the first half of source into its work file, then
// fails for reason and takes that away again, as the program's copy does:
// a copy cut off half-way.
BackupCopier failHalfWay(const QString &reason)
{
    // Has the BackupCopier shape: source, target and an optional error out-parameter, with a bool
    // for success.
    return [reason](const QString &source, const QString &target, QString *error) {
        QFile in(source);
        // Writes to the target plus ".part", never to the target itself, so the failure tests can
        // check that neither name is left behind.
        QFile out(target + QStringLiteral(".part"));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.read(in.size() / 2));
        // Removed whether or not the write took place, so the folder keeps nothing of the attempt.
        out.remove();
        // A null error pointer is allowed; the reason is then dropped, but false is still
        // returned.
        if (error)
            *error = reason;
        return false;
    };
}

// SQLite's words for the causes of a failed copy.
const QString DiskFull = QStringLiteral("database or disk is full Unable to fetch row");
// failHalfWay hands each text back as the copy's error. The failure rows expect it verbatim,
// between the fixed opening and the advice that the cause selects.
const QString Locked = QStringLiteral("database is locked Unable to fetch row");
const QString Malformed = QStringLiteral("database disk image is malformed Unable to fetch row");

bool isDatabaseCopy(const QString &path)
{
    QFile f(path);
    // True only when the file opens and its first 16 bytes are the SQLite file header. The
    // explicit length keeps the trailing NUL in the comparison.
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Lays an entry that is no backup file at a path the moment SQLite starts
// writing a copy of a database: what another program may put at a name
// found free while the copy is made. A damaged backup is made beforehand,
// beside the folder, and renamed into place then, as a sync tool puts a
// file it has fetched.
class EntryDuringTheCopy
{
public:
    // Kind and path go into static fields because the SQLite callbacks below get no pointer back
    // to this object. A second live instance would therefore take over the first one's target.
    EntryDuringTheCopy(const QString &kind, const QString &path)
    {
        kind_ = kind;
        path_ = path;
        // These statics outlive the previous row's instance, so each construction resets them.
        made_ = false;
        ready_.clear();
        // Damaged kinds are built ahead of the copy and later renamed into place whole, so the
        // entry appears in one step.
        if (OtherEntries::DamagedBackups.contains(kind)) {
            const QFileInfo at(path);
            // For example, ".../data/BackupDatabases/N.mdb" becomes ".../data/fetched/N.mdb" once
            // cleanPath folds away the "..".
            ready_ = QDir::cleanPath(at.absolutePath() + QStringLiteral("/../fetched/") + at.fileName());
            QVERIFY2(OtherEntries::make(kind, ready_), qPrintable(kind));
            // The signature is taken before the rename, so the test can prove the entry was
            // neither rewritten nor replaced afterwards.
            readySignature_ = OtherEntries::signature(ready_);
        }
        // As an auto extension, watch runs for every SQLite connection opened from now on,
        // including the backup's own; connections already open are not hooked.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    }
    // Unregisters when the scope ends, so later runs in the same test copy undisturbed.
    ~EntryDuringTheCopy() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch)); }
    EntryDuringTheCopy(const EntryDuringTheCopy &) = delete;
    EntryDuringTheCopy &operator=(const EntryDuringTheCopy &) = delete;

    // The test requires this flag; without it the race never took place and the row would prove
    // nothing.
    bool made() const { return made_; }
    // What the damaged backup was before it was renamed into place.
    QString readySignature() const { return readySignature_; }

private:
    // Static so the plain-function callbacks can reach them.
    static inline QString kind_;
    static inline QString path_;
    static inline QString ready_;
    // Atomic so that, if several hooked connections start a copy statement, exchange lets only the
    // first lay the entry.
    static inline std::atomic<bool> made_ = false;
    QString readySignature_;

    // Auto extension entry point. It installs a statement trace with no context pointer on each
    // new connection and returns SQLITE_OK so the open goes on.
    static int watch(sqlite3 *db, const char **, const sqlite3_api_routines *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &started, nullptr);
        return SQLITE_OK;
    }
    // Trace callback for SQLITE_TRACE_STMT: statement is the prepared statement that is starting.
    static int started(unsigned, void *, void *statement, void *)
    {
        // sqlite3_sql gives the statement's SQL text, or null.
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        // Case-insensitive match on the first 11 characters, the length of "vacuum into". exchange
        // returns the old flag, so only the first match acts.
        if (sql && qstrnicmp(sql, "vacuum into", 11) == 0 && !made_.exchange(true)) {
            // With nothing built beforehand the entry is created at the path; otherwise the
            // prepared damaged backup is moved in by a single rename.
            if (ready_.isEmpty())
                OtherEntries::make(kind_, path_);
            else
                QFile::rename(ready_, path_);
        }
        return 0;
    }
};

} // namespace

// Qt Test class: each private slot is a test, a matching _data slot supplies its rows, and init
// and cleanup run around every row.
class TstAutoBackup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pruning_data();
    void pruning();
    void secondRunSameDayCopiesNothing();
    void entriesThatAreNoBackups_data();
    void entriesThatAreNoBackups();
    void entryAppearingDuringTheCopy_data();
    void entryAppearingDuringTheCopy();
    void failedCopyLeavesNothingOfToday_data();
    void failedCopyLeavesNothingOfToday();
    void realCauseGetsItsAdvice_data();
    void realCauseGetsItsAdvice();
    void folderNotCreatable_data();
    void folderNotCreatable();
    void sharedLocation_data();
    void sharedLocation();
    void findNewestAutoBackup_data();
    void findNewestAutoBackup();
    void restoreMenuCaptions_data();
    void restoreMenuCaptions();

private:
    // The trailing slash lets callers append a bare file name.
    QString dataFolder() const { return dir_->filePath(QStringLiteral("data")) + QLatin1Char('/'); }
    // Automatic backups go here unless a shared backup location is set; see sharedLocation.
    QString autoFolder() const { return dataFolder() + QStringLiteral("BackupDatabases/"); }
    QString localFolder() const { return dataFolder() + QStringLiteral("LocalBackupDatabases/"); }
    void runBackup(bool local);

    // Recreated in init for every row, so no laid entry outlives its row.
    std::unique_ptr<QTemporaryDir> dir_;
    // Collects the messages the code under test shows. Tests read their texts and the first
    // message's icon and buttons.
    std::unique_ptr<RecordingMessageService> messages_;
    // Status texts passed to runBackup's callback, in order.
    QStringList statuses_;
};

void TstAutoBackup::init()
{
    // A new temporary folder for each row; cleanup drops it, and with it every file the row laid.
    dir_ = std::make_unique<QTemporaryDir>();
    messages_ = std::make_unique<RecordingMessageService>();
    statuses_.clear();
    // Default settings, so a backup name or shared flag written by a previous row does not carry
    // over.
    App().Settings = TSettings();
    // Points the config and data folders into the temporary folder.
    TestSupport::useFolders(dir_->filePath(QStringLiteral("config")), dataFolder());
    QVERIFY(QDir().mkpath(dataFolder()));
    const QString database = dir_->filePath(QStringLiteral("db/KavelundPurvexa.mdb"));
    QVERIFY(QDir().mkpath(QFileInfo(database).path()));
    QString error;
    QVERIFY2(TestDb::createSample(database, &error), qPrintable(error));
    // Template for placeBackup. It is a sample database of its own, so backups laid before a run
    // are real copies that pass isDatabaseCopy.
    backupMadeBefore = dir_->filePath(QStringLiteral("made before.mdb"));
    QVERIFY2(TestDb::createSample(backupMadeBefore, &error), qPrintable(error));
    // Any file name: only its folder counts.
    App().Settings.DatabaseLocation = dir_->filePath(QStringLiteral("db/orders.mdb"));
    // Pins the clock to a time on Today, so every run dates its backup by Today.
    Clock::setNow(QDateTime(Today, QTime(10, 30)));
}

void TstAutoBackup::cleanup()
{
    // Clears any stub copier that a failure row installed.
    SetBackupCopierForTests({});
    // A null date-time lets go of the pinned clock.
    Clock::setNow(QDateTime());
    // The recorder goes first and the folder last, deleting every entry the row laid.
    messages_.reset();
    dir_.reset();
}

void TstAutoBackup::runBackup(bool local)
{
    // Every status text goes into statuses_ in order; pruning expects exactly one.
    const BackupStatus status = [this](const QString &text) { statuses_ << text; };
    if (local)
        CreateLocalAutoBackup(status);
    else
        CreateAutoBackup(status);
}

void TstAutoBackup::pruning_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QStringList>("present");
    // An empty deleted means nothing is expected to go.
    QTest::addColumn<QString>("deleted");

    // Twelve dated automatic backups, all dated before Today.
    QStringList twelve;
    for (int day = 1; day <= 12; ++day)
        twelve << autoName(QDate(2026, 3, day));
    // Listed last (lower case) but the oldest; a date after today never goes.
    const QString oldestListedLast = QStringLiteral("kavelundpurvexa-autobackup-2025-12-31.mdb");
    // That gives thirteen dated before Today, yet only the single oldest goes; the later-dated,
    // unprefixed and undated names stay. Byte order puts the lower-case name after the others, so
    // the oldest is found by date, not by listing order.
    QTest::addRow("twelve dated and undated: the single oldest goes")
        << false
        << twelve + QStringList{oldestListedLast, autoName(QDate(2027, 1, 1)), QStringLiteral("KavelundPurvexa-Backup.mdb"),
                                QStringLiteral("deleted.mdb")}
        << oldestListedLast;

    QStringList ten;
    for (int day = 1; day <= 10; ++day)
        ten << autoName(QDate(2026, 3, day));
    // Ten plus Today's new copy make eleven, and still nothing goes.
    QTest::addRow("ten: nothing goes") << false << ten << QString();
    // A text file, and a .bak with the prefix and a date, do not count, so ten still lose none.
    QTest::addRow("other files do not count")
        << false << ten + QStringList{QStringLiteral("notes.txt"), QStringLiteral("KavelundPurvexa-AutoBackup-2020-01-01.bak")}
        << QString();

    // Twelve entries, none dated before Today: names with no date, prefixed copies numbered
    // instead of dated, and one dated after Today.
    QStringList undated{QStringLiteral("KavelundPurvexa-Backup.mdb"), QStringLiteral("KavelundPurvexa-PreRestoral.mdb"),
                        QStringLiteral("deleted.mdb"), autoName(QDate(2027, 1, 1))};
    for (int i = 1; i <= 8; ++i)
        undated << QStringLiteral("KavelundPurvexa-AutoBackup-copy%1.mdb").arg(i);
    QTest::addRow("only undated and later: nothing goes") << false << undated << QString();

    // Nine of the ten plus two names of one earlier day, one written with "_" and one with "-".
    // That makes eleven counted, and the "-" name goes because "-" sorts before "_".
    QStringList sameDate = ten;
    sameDate.removeFirst();
    const QString first = autoName(QDate(2026, 2, 1));
    sameDate << QStringLiteral("KavelundPurvexa-AutoBackup-2026_02_01.mdb") << first;
    QTest::addRow("two of one date: the first by name goes") << false << sameDate << first;

    // What is no backup file may count, but never goes, however old.
    QTest::addRow("a pipe, links and a folder of the oldest dates stay")
        << false
        << ten + QStringList{"pipe:" + autoName(QDate(2025, 1, 1)), "link to a file:" + autoName(QDate(2025, 1, 2)),
                             "link to nothing:" + autoName(QDate(2025, 1, 3)), "folder:" + autoName(QDate(2025, 1, 4)),
                             "socket:" + autoName(QDate(2025, 1, 5))}
        << autoName(QDate(2026, 3, 1));

    // A folder counts as any other entry, and stays.
    QTest::addRow("ten and a folder: the oldest goes")
        << false << ten + QStringList{QStringLiteral("folder:Old backups.mdb")} << autoName(QDate(2026, 3, 1));
    // Only a backup of the program's database ever goes: files of the
    // oldest dates that are none stay.
    QTest::addRow("files that are no backup stay, however old")
        << false
        << ten + QStringList{"empty file:" + autoName(QDate(2025, 1, 1)), "text file:" + autoName(QDate(2025, 1, 2)),
                             "foreign database:" + autoName(QDate(2025, 1, 3)),
                             "cut short:" + autoName(QDate(2025, 1, 4))}
        << autoName(QDate(2026, 3, 1));
    // Nor does a backup damaged where its header and length do not show it.
    QStringList damagedOldest = ten;
    // One damaged kind per day, each older than every clean backup, yet the oldest clean one is
    // the one that goes.
    for (int i = 0; i < OtherEntries::DamagedBackups.size(); ++i)
        damagedOldest << OtherEntries::DamagedBackups[i] + ":" + autoName(QDate(2025, 1, 1 + i));
    QTest::addRow("damaged backups stay, however old") << false << damagedOldest << autoName(QDate(2026, 3, 1));
    // Nor a file no backup run leaves (support/otherentries.h), with what
    // lies beside it: one in write-ahead-log mode, a backup without the
    // Version row a restore needs or one with a change cut off.
    QStringList untouchedOldest = ten;
    // Same layout for the kinds no backup run leaves, each with what lies beside it.
    for (int i = 0; i < OtherEntries::NotLeftByABackupRun.size(); ++i)
        untouchedOldest << OtherEntries::NotLeftByABackupRun[i] + ":" + autoName(QDate(2025, 1, 1 + i));
    QTest::addRow("files no backup run leaves stay, however old")
        << false << untouchedOldest << autoName(QDate(2026, 3, 1));

    QStringList locals;
    for (int day = 1; day <= 11; ++day)
        locals << localName(QDate(2026, 3, day));
    // Eleven local backups plus Today's make twelve. The older automatic backup lying in the local
    // folder is not the one that goes; the local prefix picks what may go.
    QTest::addRow("local by its own prefix")
        << true << locals + QStringList{autoName(QDate(2020, 1, 1))} << localName(QDate(2026, 3, 1));
    QTest::addRow("local: a text file of the oldest date stays")
        << true << locals + QStringList{"text file:" + localName(QDate(2025, 1, 1))} << localName(QDate(2026, 3, 1));
    // This kind has a comma before its colon, so place hands it to OtherEntries rather than
    // cutting the template itself.
    QTest::addRow("local: a backup cut short of the oldest date stays")
        << true << locals + QStringList{"cut short, counters differ:" + localName(QDate(2025, 1, 1))}
        << localName(QDate(2026, 3, 1));
    QTest::addRow("local: a backup without a Version row of the oldest date stays")
        << true << locals + QStringList{"backup without a Version row:" + localName(QDate(2025, 1, 1))}
        << localName(QDate(2026, 3, 1));
    QTest::addRow("local: a backup in WAL mode with its log of the oldest date stays")
        << true << locals + QStringList{"backup in WAL mode with its log:" + localName(QDate(2025, 1, 1))}
        << localName(QDate(2026, 3, 1));
}

void TstAutoBackup::pruning()
{
    QFETCH(bool, local);
    QFETCH(QStringList, present);
    QFETCH(QString, deleted);
    const QString folder = local ? localFolder() : autoFolder();
    QMap<QString, QString> before;
    // Keyed by bare name, so the after-check can look each entry up again.
    for (const QString &entry : present) {
        place(folder, entry);
        before[nameOf(entry)] = OtherEntries::signature(folder + nameOf(entry));
    }
    // Listed after laying, so the side files that some kinds bring along are expected to stay too.
    const QStringList lyingBefore = entriesIn(folder);

    runBackup(local);

    // What stays is as it was.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != deleted)
            QCOMPARE(OtherEntries::signature(folder + it.key()), it.value());
    const QString today = local ? localName(Today) : autoName(Today);
    // What lay there, SQLite's files beside a database included.
    QStringList expected = lyingBefore;
    // An empty deleted matches no entry, so nothing is removed from the list.
    expected.removeOne(deleted);
    expected << today;
    // Sorted the same way as entriesIn's list, which is sorted by name.
    expected.sort();
    QCOMPARE(entriesIn(folder), expected);
    QVERIFY(isDatabaseCopy(folder + today));
    // A successful run shows no message.
    QVERIFY(messages_->texts().isEmpty());
    // Exactly one status line, worded for the kind of run.
    QCOMPARE(statuses_, QStringList{local ? TranslateText("Automatically backing up your PROGRAM_NAME Database Locally...")
                                          : TranslateText("Automatically backing up your PROGRAM_NAME Database...")});
}

void TstAutoBackup::secondRunSameDayCopiesNothing()
{
    QStringList present;
    // Eleven earlier backups plus Today's make twelve, which a copying run would prune, as
    // pruning's local rows show.
    for (int day = 1; day <= 11; ++day)
        present << autoName(QDate(2026, 3, day));
    for (const QString &name : present)
        placeBackup(autoFolder() + name);
    placeBackup(autoFolder() + autoName(Today));
    placeBackup(localFolder() + localName(Today));
    // Signatures of Today's backups before the calls, to prove neither is rewritten.
    const QString automaticBefore = OtherEntries::signature(autoFolder() + autoName(Today));
    const QString localBefore = OtherEntries::signature(localFolder() + localName(Today));
    // Names an older backup, to see the setting move to Today's.
    App().Settings.LastAutoBackup = autoName(QDate(2026, 3, 11));

    // Called without a status callback.
    CreateAutoBackup();
    CreateLocalAutoBackup();

    // Still twelve files: with Today's backup present nothing is copied and nothing is pruned.
    QCOMPARE(filesIn(autoFolder()).size(), present.size() + 1);
    QCOMPARE(OtherEntries::signature(autoFolder() + autoName(Today)), automaticBefore);
    QCOMPARE(OtherEntries::signature(localFolder() + localName(Today)), localBefore);
    QCOMPARE(filesIn(localFolder()), QStringList{localName(Today)});
    // The setting moves to the backup of Today that already lies there.
    QCOMPARE(App().Settings.LastAutoBackup, autoName(Today));
    QVERIFY(messages_->texts().isEmpty());
}

void TstAutoBackup::entriesThatAreNoBackups_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("madeAs"); // the number of the day's name the backup takes; 0: none is made

    // Each of these kinds at Today's plain name pushes the copy to number 2.
    for (const char *kind : {"pipe", "folder", "link to nothing", "link to a file", "socket", "empty file", "text file",
                             "foreign database", "cut short"})
        QTest::addRow("%s at today's name", kind) << false << QStringList{QLatin1String(kind) + ":" + autoName(Today)}
                                                   << 2;
    // A file whose list of tables SQLite cannot read, or whose header
    // cannot vouch for its length, is no intact backup. Nor is a file no
    // backup run leaves, which is only looked at and left as it is, with
    // what lies beside it: one in write-ahead-log mode, one without the
    // Version row a restore needs, one with a change cut off.
    for (const QString &kind : OtherEntries::DamagedBackups + OtherEntries::NotLeftByABackupRun) {
        QTest::addRow("%s at today's name", qPrintable(kind)) << false << QStringList{kind + ":" + autoName(Today)} << 2;
        QTest::addRow("local: %s at today's name", qPrintable(kind)) << true << QStringList{kind + ":" + localName(Today)}
                                                                     << 2;
    }
    // The plain name and number 2 are taken and two earlier backups lie beside them, so the copy
    // takes number 3.
    QTest::addRow("two names taken, earlier backups present")
        << false
        << QStringList{autoName(QDate(2026, 4, 6)), autoName(QDate(2026, 4, 7)), "pipe:" + autoName(Today),
                       "folder:" + DatedBackupName(Backups::AutoBackupPrefix, Today, 2)}
        << 3;
    // The lowest free number is used: the plain name and 3 are taken, so 2.
    QTest::addRow("a later name taken, an earlier one free")
        << false
        << QStringList{"link to nothing:" + autoName(Today), "pipe:" + DatedBackupName(Backups::AutoBackupPrefix, Today, 3)}
        << 2;
    QStringList allTaken{autoName(QDate(2026, 4, 7))};
    const char *kinds[] = {"pipe", "folder", "link to nothing", "link to a file", "socket"};
    // kinds[number % 5] gives "folder" for 1 and 6 and "pipe" for 5 and 10, so each of the five
    // kinds holds two of the ten names.
    for (int number = 1; number <= 10; ++number)
        allTaken << QLatin1String(kinds[number % 5]) + ":" + DatedBackupName(Backups::AutoBackupPrefix, Today, number);
    // With every number up to 10 taken, no copy is made at all.
    QTest::addRow("all ten names taken") << false << allTaken << 0;
    QTest::addRow("local: a pipe at today's name") << true << QStringList{"pipe:" + localName(Today)} << 2;
    QTest::addRow("local: an empty file at today's name") << true << QStringList{"empty file:" + localName(Today)} << 2;
    // Neither a foreign database nor a text file is overwritten, so the copy takes number 3.
    QTest::addRow("local: a foreign database at today's name, a text file at the next")
        << true
        << QStringList{"foreign database:" + localName(Today),
                       "text file:" + DatedBackupName(Backups::LocalBackupPrefix, Today, 2)}
        << 3;
    // No automatic backup lies here, so the row expects the setting to stay as set.
    QStringList allLocalTaken;
    for (int number = 1; number <= 10; ++number)
        allLocalTaken << QLatin1String(kinds[number % 5]) + ":"
                + DatedBackupName(Backups::LocalBackupPrefix, Today, number);
    QTest::addRow("local: all ten names taken") << true << allLocalTaken << 0;
}

void TstAutoBackup::entriesThatAreNoBackups()
{
    QFETCH(bool, local);
    QFETCH(QStringList, present);
    QFETCH(int, madeAs);
    const QString folder = local ? localFolder() : autoFolder();
    const char *prefix = local ? Backups::LocalBackupPrefix : Backups::AutoBackupPrefix;
    QMap<QString, QString> before;
    for (const QString &entry : present) {
        place(folder, entry);
        before[nameOf(entry)] = OtherEntries::signature(folder + nameOf(entry));
    }
    // What lay there, SQLite's files beside a database included.
    const QStringList lyingBefore = entriesIn(folder);
    // A name no row lays, so any change to the setting shows.
    App().Settings.LastAutoBackup = QStringLiteral("before.mdb");

    runBackup(local);

    // Nothing that lay there was written through, over or into.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(OtherEntries::signature(folder + it.key()), it.value());
    const QStringList after = entriesIn(folder);
    // No free name: the folder stays as it was, and one error message names the range of names and
    // the folder.
    if (madeAs == 0) {
        QCOMPARE(after, lyingBefore);
        // The folder without its final slash and with native separators, as the message shows it.
        const QString native = QDir::toNativeSeparators(folder.chopped(1));
        // The local text differs in its opening and in its advice, which offers no menu route.
        const QString text = local
            ? "Purvexa was unable to automatically locally back up the Database.\n\n"
              "Each name that today's backup may take, from " + localName(Today) + " to "
                + DatedBackupName(prefix, Today, 10) + ", is taken in the folder below by a folder, a link or another "
                "entry that is no backup file, and Purvexa does not write over such an entry:\n\n" + native + "\n\n"
                "Please move or rename them, then restart Purvexa to create a successful Backup."
            : "Purvexa was unable to automatically back up the Database.\n\n"
              "Each name that today's backup may take, from " + autoName(Today) + " to "
                + DatedBackupName(prefix, Today, 10) + ", is taken in the folder below by a folder, a link or another "
                "entry that is no backup file, and Purvexa does not write over such an entry:\n\n" + native + "\n\n"
                "Please move or rename them, then either restart Purvexa or use the File->Database->Backup your "
                "Database option to create a successful Backup.";
        QCOMPARE(messages_->texts(), QStringList{text});
        // The message carries the error icon.
        QCOMPARE(messages_->messages.first().icon, int(IconError));
        // The newest backup file there is, or the setting as it was.
        QCOMPARE(App().Settings.LastAutoBackup,
                 present.contains(autoName(QDate(2026, 4, 7))) ? autoName(QDate(2026, 4, 7)) : QStringLiteral("before.mdb"));
        return;
    }
    // The name the row expects the copy to take.
    const QString made = DatedBackupName(prefix, Today, madeAs);
    QStringList expected = lyingBefore;
    expected << made;
    expected.sort();
    QCOMPARE(after, expected);
    // The copy must be both a SQLite file and one that IsBackupFile accepts.
    QVERIFY(isDatabaseCopy(folder + made));
    QVERIFY(IsBackupFile(folder + made));
    QCOMPARE(messages_->texts(), QStringList{});
    // The setting is checked only for automatic runs.
    if (!local)
        QCOMPARE(App().Settings.LastAutoBackup, made);

    // The day's backup is made: a later run makes no second one.
    runBackup(local);
    // Same entries after a second run of the same day, even though Today's backup lies under a
    // numbered name.
    QCOMPARE(entriesIn(folder), expected);
    QCOMPARE(messages_->texts(), QStringList{});
    if (!local)
        QCOMPARE(App().Settings.LastAutoBackup, made);
}

void TstAutoBackup::entryAppearingDuringTheCopy_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"pipe", "folder", "link to nothing", "link to a file", "text file", "empty file"})
        QTest::addRow("%s", kind) << QString(kind);
    // Damaged kinds take the rename path of EntryDuringTheCopy; the others are created in place.
    for (const QString &kind : OtherEntries::DamagedBackups)
        QTest::addRow("%s", qPrintable(kind)) << kind;
}

// The name found free is taken while the copy is made (a sync tool's file,
// for one): the copy neither replaces, removes nor writes through what now
// lies there, and takes the next free name instead.
void TstAutoBackup::entryAppearingDuringTheCopy()
{
    QFETCH(QString, kind);
    // The plain name for Today, found free before the copy starts.
    const QString taken = autoFolder() + autoName(Today);
    QString fetched;
    {
        // Scoped so the SQLite hook is removed before the second run below.
        const EntryDuringTheCopy meanwhile(kind, taken);
        // Empty unless the kind is a damaged backup built ahead.
        fetched = meanwhile.readySignature();
        runBackup(false);
        // Confirms that a copy statement started and the entry was laid during the copy, not
        // before it.
        QVERIFY(meanwhile.made());
    }
    // Three checks follow. A damaged backup must keep its signature from before the rename, a text
    // or empty file must keep its contents ("link to a file" is excluded by its prefix), and any
    // other kind must still be neither a file nor absent.
    const QString lying = OtherEntries::signature(taken);
    // What lies there is what appeared, as it appeared.
    if (!fetched.isEmpty())
        QCOMPARE(lying, fetched);
    else if (kind.endsWith(QLatin1String(" file")) && !kind.startsWith(QLatin1String("link")))
        QCOMPARE(TestSupport::readFile(taken),
                 kind == QLatin1String("text file") ? QByteArray("a sync tool's note\n") : QByteArray());
    else
        QVERIFY2(!lying.startsWith("file") && lying != "nothing", qPrintable(lying));
    // The copy falls back to number 2.
    const QString next = DatedBackupName(Backups::AutoBackupPrefix, Today, 2);
    const QStringList expected{next, autoName(Today)};
    QCOMPARE(entriesIn(autoFolder()), expected);
    QVERIFY(isDatabaseCopy(autoFolder() + next));
    QCOMPARE(messages_->texts(), QStringList{});
    // The setting names the numbered copy.
    QCOMPARE(App().Settings.LastAutoBackup, next);

    // The day's backup is made: a later run makes no other.
    runBackup(false);
    QCOMPARE(entriesIn(autoFolder()), expected);
    // Second run, with no hook: nothing new is made, and the raced entry is unchanged.
    QCOMPARE(OtherEntries::signature(taken), lying);
    QCOMPARE(messages_->texts(), QStringList{});
}

void TstAutoBackup::failedCopyLeavesNothingOfToday_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("reason"); // the copy's; empty: the live database is missing
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("olderBackup");
    QTest::addColumn<QString>("lastAutoBackup");
    // The message before and after the reason the copy gave.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Openings of the message for automatic and local runs.
    const QString autoFailed = QStringLiteral("Purvexa was unable to automatically back up the Database.\n\n");
    const QString localFailed = QStringLiteral("Purvexa was unable to automatically locally back up the Database.\n\n");
    const QString autoBusy = QStringLiteral(
        "\n\nPlease close all other copies of Purvexa that are using the Database and then either restart Purvexa or "
        "use the File->Database->Backup your Database option to create a successful Backup.");
    const QString localBusy = QStringLiteral(
        "\n\nPlease close all other copies of Purvexa that are using the Database and then restart Purvexa to create "
        "a successful Backup.");
    const QString autoOther = QStringLiteral(
        "\n\nPlease make sure that the backup folder may be written and has room for a copy of the Database, then "
        "either restart Purvexa or use the File->Database->Backup your Database option to create a successful "
        "Backup.");
    const QString localOther = QStringLiteral(
        "\n\nPlease make sure that the local backup folder may be written and has room for a copy of the Database, "
        "then restart Purvexa to create a successful Backup.");
    // Advice for a damaged database, expected whether the run is shared or not and local or not.
    const QString damaged = QStringLiteral(
        "\n\nThe Database itself is damaged, so no copy of it can be made.  Start Purvexa again: it checks the "
        "Database at start and offers to put your newest backup in its place.");
    // Placed before the busy advice only for shared, locked rows.
    const QString otherUser = QStringLiteral(
        "\n\nThis may have occurred because you are using a Shared Database and another user is viewing the "
        "Database.");
    // An earlier backup placed in the automatic folder by most rows.
    const QString older = autoName(QDate(2026, 4, 1));
    QTest::addRow("cut off, an older backup") << false << DiskFull << false << older << older << autoFailed << autoOther;
    // With no backup left, the row expects the setting to name Today's backup, though no file of
    // that name exists.
    QTest::addRow("cut off, none older") << false << DiskFull << false << QString() << autoName(Today) << autoFailed
                                         << autoOther;
    // The live database is removed instead of stubbing the copier, so the reason is the system's
    // own.
    QTest::addRow("no live database") << false << QString() << false << older << older << autoFailed << autoOther;
    // The older backup lies in the automatic folder, so the local folder must end up empty.
    QTest::addRow("local cut off") << true << DiskFull << false << older << older << localFailed << localOther;
    // Closing other copies helps only when another user holds the database;
    // a full disk of a shared database is still a full disk.
    QTest::addRow("shared, cut off") << false << DiskFull << true << older << older << autoFailed << autoOther;
    QTest::addRow("shared, local cut off") << true << DiskFull << true << older << older << localFailed << localOther;
    // A locked database gets the close-other-copies advice instead of the room-and-rights advice.
    QTest::addRow("locked") << false << Locked << false << older << older << autoFailed << autoBusy;
    QTest::addRow("local locked") << true << Locked << false << older << older << localFailed << localBusy;
    // Only a shared database has other users who might be the cause.
    QTest::addRow("shared, locked") << false << Locked << true << older << older << autoFailed << otherUser + autoBusy;
    QTest::addRow("shared, local locked") << true << Locked << true << older << older << localFailed
                                          << otherUser + localBusy;
    // Shared, yet the damaged advice has no other-user sentence.
    QTest::addRow("damaged") << false << Malformed << true << older << older << autoFailed << damaged;
    QTest::addRow("local damaged") << true << Malformed << false << older << older << localFailed << damaged;
}

void TstAutoBackup::failedCopyLeavesNothingOfToday()
{
    QFETCH(bool, local);
    QFETCH(QString, reason);
    QFETCH(bool, shared);
    QFETCH(QString, olderBackup);
    QFETCH(QString, lastAutoBackup);
    QFETCH(QString, first);
    QFETCH(QString, last);
    App().Settings.SharedDatabase = shared;
    // Placed in the automatic folder even for local rows.
    if (!olderBackup.isEmpty())
        placeBackup(autoFolder() + olderBackup);
    // A stub copier fails with the row's reason; with no reason the live database is removed so
    // that the real copy fails.
    if (!reason.isEmpty())
        SetBackupCopierForTests(failHalfWay(reason));
    else
        QVERIFY(QFile::remove(LiveDatabasePath()));

    runBackup(local);

    const QString folder = local ? localFolder() : autoFolder();
    // Today's name must not exist after the failure.
    QVERIFY(!QFileInfo::exists(folder + (local ? localName(Today) : autoName(Today))));
    // Nor any part of the copy.
    const QStringList kept = local || olderBackup.isEmpty() ? QStringList() : QStringList{olderBackup};
    // Only the older backup, and only in the automatic folder; no ".part" file is left behind.
    QCOMPARE(filesIn(folder), kept);
    QCOMPARE(App().Settings.LastAutoBackup, lastAutoBackup);
    // Exactly one message.
    QCOMPARE(messages_->messages.size(), 1);
    const TaskMessage &shown = messages_->messages.first();
    // The reason is the copy's own: the system's words.
    if (!reason.isEmpty()) {
        // The reason stands between opening and advice, word for word.
        QCOMPARE(shown.text, first + reason + last);
    } else {
        // The missing-database reason comes from the system, so only the frame around it is fixed.
        QVERIFY2(shown.text.startsWith(first) && shown.text.endsWith(last), qPrintable(shown.text));
        // The length check makes sure some reason stands between the opening and the advice.
        QVERIFY2(shown.text.size() > first.size() + last.size(), qPrintable(shown.text));
    }
    // Error icon with only an OK button.
    QCOMPARE(shown.icon, int(IconError));
    QCOMPARE(shown.buttons, int(ButtonOk));
}

void TstAutoBackup::realCauseGetsItsAdvice_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("advice"); // how the message ends
    QTest::addRow("damaged database") << "damaged" << "offers to put your newest backup in its place.";
    QTest::addRow("full disk") << "full" << "has room for a copy of the Database, then either restart Purvexa or use "
                                            "the File->Database->Backup your Database option to create a successful "
                                            "Backup.";
    QTest::addRow("another user writing") << "locked" << "Please close all other copies of Purvexa that are using "
                                                         "the Database and then either restart Purvexa or use the "
                                                         "File->Database->Backup your Database option to create a "
                                                         "successful Backup.";
}

void TstAutoBackup::realCauseGetsItsAdvice()
{
    QFETCH(QString, cause);
    QFETCH(QString, advice);
    // Shared, so a locked cause also gets the other-user sentence.
    App().Settings.SharedDatabase = true;
    QString error;
    if (cause == "damaged")
        QVERIFY2(TestDb::createDamagedInTheMiddle(LiveDatabasePath(), "OrderItems", &error), qPrintable(error));
    {
        // Held only for the run; leaving the block destroys it before the checks.
        const CopyFailureCause failing(cause, LiveDatabasePath(), dir_->filePath(QStringLiteral("other.ini")));
        // The cause must be in place before the run, or the row proves nothing.
        QVERIFY(failing.isReady());
        runBackup(false);
    }
    // No backup of Today is made.
    QVERIFY(!QFileInfo::exists(autoFolder() + autoName(Today)));
    QCOMPARE(messages_->messages.size(), 1);
    const QString text = messages_->messages.first().text;
    // Each cause ends the message with its own advice.
    QVERIFY2(text.endsWith(advice), qPrintable(text));
    // Only the locked cause mentions other copies and another user; the damaged and full causes do
    // not.
    QCOMPARE(text.contains("other copies"), cause == "locked");
    QCOMPARE(text.contains("another user is viewing"), cause == "locked");
}

void TstAutoBackup::folderNotCreatable_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("firstLine");
    QTest::addRow("automatic") << false
                               << SubstituteTerms(QStringLiteral("PROGRAM_NAME was unable to create the folder below for "
                                                                 "the Automatic Database Backup:"));
    QTest::addRow("local") << true
                           << SubstituteTerms(QStringLiteral("PROGRAM_NAME was unable to create the folder below for "
                                                             "the Automatic Local Database Backup:"));
}

void TstAutoBackup::folderNotCreatable()
{
    QFETCH(bool, local);
    QFETCH(QString, firstLine);
    // A file where the folder should be.
    QString folder = local ? localFolder() : autoFolder();
    // With the final slash chopped, the file takes the folder's own name, so the folder cannot be
    // created.
    folder.chop(1);
    TestSupport::writeFile(folder, "in the way");
    // Set so the row can show that a failed run leaves the setting alone.
    App().Settings.LastAutoBackup = QStringLiteral("before.mdb");

    runBackup(local);

    // The first line, the folder in native form, then the abort line, separated by blank lines.
    QCOMPARE(messages_->texts(),
             QStringList{firstLine + QStringLiteral("\n\n") + QDir::toNativeSeparators(folder) + QStringLiteral("\n\n")
                         + (local ? TranslateText("The Automatic Local Database Backup has been aborted.")
                                  : TranslateText("The Automatic Database Backup has been aborted."))});
    QCOMPARE(messages_->messages.first().icon, int(IconError));
    // The setting is untouched.
    QCOMPARE(App().Settings.LastAutoBackup, QStringLiteral("before.mdb"));
    // The file in the way is left as it was.
    QCOMPARE(TestSupport::readFile(folder), QByteArray("in the way"));
}

void TstAutoBackup::sharedLocation_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QString>("location"); // below the temporary folder
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("backupFolder");

    // Shared: the setting loses its trailing slash, and backups go to the BackupDatabases folder
    // of the location's parent.
    QTest::addRow("wizard's folder, final slash")
        << true << "net/BackupDatabases/" << "net/BackupDatabases" << "net/BackupDatabases/";
    // A trailing backslash is trimmed the same way as a slash.
    QTest::addRow("final backslash") << true << "net/BackupDatabases\\" << "net/BackupDatabases" << "net/BackupDatabases/";
    // For example, "net/Backups" stays as set, and the backup lands in "net/BackupDatabases/"
    // beside it.
    QTest::addRow("another folder: its parent's") << true << "net/Backups" << "net/Backups" << "net/BackupDatabases/";
    // Not shared: the setting keeps its slash, and backups go under the data folder.
    QTest::addRow("not shared: kept as it is") << false << "net/BackupDatabases/" << "net/BackupDatabases/"
                                               << "data/BackupDatabases/";
}

void TstAutoBackup::sharedLocation()
{
    QFETCH(bool, shared);
    QFETCH(QString, location);
    QFETCH(QString, trimmed);
    QFETCH(QString, backupFolder);
    // Root of the temporary folder with a trailing slash; every location is given below it.
    const QString root = dir_->path() + QLatin1Char('/');
    App().Settings.SharedDatabaseBackup = shared;
    App().Settings.DatabaseBackupLocation = root + location;

    CreateAutoBackup();
    CreateLocalAutoBackup();

    // The stored location after trimming.
    QCOMPARE(App().Settings.DatabaseBackupLocation, root + trimmed);
    QVERIFY(isDatabaseCopy(root + backupFolder + autoName(Today)));
    // Local backups stay in the data folder, whatever the shared setting.
    QCOMPARE(filesIn(localFolder()), QStringList{localName(Today)});
    QCOMPARE(App().Settings.LastAutoBackup, autoName(Today));
    QVERIFY(messages_->texts().isEmpty());
}

void TstAutoBackup::findNewestAutoBackup_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("newest"); // empty: the setting stays

    // When Today's backup lies there it wins over a later-dated one; the next row shows that the
    // latest date wins otherwise.
    QTest::addRow("today's") << QStringList{autoName(QDate(2027, 1, 1)), autoName(Today)} << autoName(Today);
    QTest::addRow("latest date, also after today")
        << QStringList{autoName(QDate(2026, 3, 1)), autoName(QDate(2027, 1, 1)), autoName(QDate(2026, 4, 7)),
                       QStringLiteral("KavelundPurvexa-Backup.mdb")}
        << autoName(QDate(2027, 1, 1));
    // "-" sorts before "_", so the hyphenated name of the same day is picked.
    QTest::addRow("equal dates: first by name")
        << QStringList{QStringLiteral("KavelundPurvexa-AutoBackup-2026_04_07.mdb"), autoName(QDate(2026, 4, 7))}
        << autoName(QDate(2026, 4, 7));
    // Local names are ignored, so the setting stays as set.
    QTest::addRow("local backups do not count") << QStringList{localName(QDate(2026, 4, 7))} << QString();
    // Only a backup file is a backup: a link's date is its target's, and a
    // pipe or a folder holds no database at all.
    QTest::addRow("later entries that are no backup files are passed over")
        << QStringList{autoName(QDate(2026, 4, 1)), "link to a file:" + autoName(QDate(2026, 4, 7)),
                       "pipe:" + autoName(QDate(2027, 1, 1)), "link to nothing:" + autoName(QDate(2027, 1, 2)),
                       "socket:" + autoName(QDate(2027, 1, 3))}
        << autoName(QDate(2026, 4, 1));
    // Nor is a file no backup run leaves: one in write-ahead-log mode, or a
    // backup without the Version row a restore needs.
    for (const QString &kind :
         QStringList{"pipe", "empty file"} + OtherEntries::DamagedBackups + OtherEntries::NotLeftByABackupRun)
        QTest::addRow("%s at today's name: today's backup under its next name", qPrintable(kind))
            << QStringList{autoName(QDate(2026, 4, 7)), kind + ":" + autoName(Today),
                           DatedBackupName(Backups::AutoBackupPrefix, Today, 2)}
            << DatedBackupName(Backups::AutoBackupPrefix, Today, 2);
    // A link to a file is no backup file, and with nothing else present the setting stays.
    QTest::addRow("a link at today's name, none other") << QStringList{"link to a file:" + autoName(Today)} << QString();
    // Only a backup of the program's database is one.
    QTest::addRow("later files that are no backup are passed over")
        << QStringList{autoName(QDate(2026, 4, 1)), "empty file:" + autoName(Today),
                       "foreign database:" + autoName(QDate(2026, 4, 7)), "text file:" + autoName(QDate(2027, 1, 1)),
                       "cut short:" + autoName(QDate(2027, 1, 2))}
        << autoName(QDate(2026, 4, 1));
    // One damaged kind each for Today and the days after; all are passed over for the older clean
    // backup.
    QStringList damagedLater{autoName(QDate(2026, 4, 1))};
    for (int i = 0; i < OtherEntries::DamagedBackups.size(); ++i)
        damagedLater << OtherEntries::DamagedBackups[i] + ":" + autoName(Today.addDays(i));
    QTest::addRow("damaged backups, today's and later, are passed over") << damagedLater << autoName(QDate(2026, 4, 1));
    // A kind no backup run leaves at Today's name is passed over, and yesterday's backup is
    // picked.
    for (const QString &kind : OtherEntries::NotLeftByABackupRun)
        QTest::addRow("%s at today's name: yesterday's backup", qPrintable(kind))
            << QStringList{autoName(QDate(2026, 4, 7)), kind + ":" + autoName(Today)} << autoName(QDate(2026, 4, 7));
    QTest::addRow("none") << QStringList{} << QString();
}

void TstAutoBackup::findNewestAutoBackup()
{
    QFETCH(QStringList, present);
    QFETCH(QString, newest);
    QMap<QString, QString> before;
    for (const QString &entry : present) {
        place(autoFolder(), entry);
        before[nameOf(entry)] = OtherEntries::signature(autoFolder() + nameOf(entry));
    }
    const QStringList lyingBefore = entriesIn(autoFolder());
    // Set so the row can show whether the search changes the setting.
    App().Settings.LastAutoBackup = QStringLiteral("before.mdb");

    // Only looks: apart from the setting, nothing in the folder may change.
    FindNewestAutoBackup();

    // An empty expectation means the setting stays as set.
    QCOMPARE(App().Settings.LastAutoBackup, newest.isEmpty() ? QStringLiteral("before.mdb") : newest);
    // Looked at, nothing was changed, made or removed.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(OtherEntries::signature(autoFolder() + it.key()), it.value());
    // No entry was made or removed.
    QCOMPARE(entriesIn(autoFolder()), lyingBefore);
}

void TstAutoBackup::restoreMenuCaptions_data()
{
    // 0 puts the month first in captions and 1 the day, as the rows show.
    QTest::addColumn<int>("dateOrder");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("automatic"); // the backup in BackupDatabases
    QTest::addColumn<QString>("lastAutoBackup");
    QTest::addColumn<QString>("manualCaption");
    QTest::addColumn<QString>("automaticCaption");

    // Plain captions are shown when there is no backup to date.
    const QString plainManual = QStringLiteral("Restore your last Manual Database Backup...");
    const QString plainAutomatic = QStringLiteral("Restore your last Automatic Database Backup...");
    const QString datedManual = QStringLiteral("Restore your last Manual Database Backup (Apr 08 2008)...");
    const QString datedAutomatic = QStringLiteral("Restore your last Automatic Database Backup (Apr 08 2008)...");
    const QString older = autoName(QDate(2026, 4, 1));
    QTest::addRow("no backups") << 0 << false << QString() << QString() << plainManual << plainAutomatic;
    // Both backups are present. The caption's date is the file time set below, not the date in the
    // backup's name.
    QTest::addRow("both, month first") << 0 << true << older << older << datedManual << datedAutomatic;
    QTest::addRow("both, day first") << 1 << true << older << older
                                     << QStringLiteral("Restore your last Manual Database Backup (08 Apr 2008)...")
                                     << QStringLiteral("Restore your last Automatic Database Backup (08 Apr 2008)...");
    // The automatic backup is found on disk even though the setting is empty.
    QTest::addRow("automatic found though the setting names none")
        << 0 << false << older << QString() << plainManual << datedAutomatic;
    // The setting names Today's backup, which is missing, so the automatic caption stays plain
    // while the manual one is dated.
    QTest::addRow("setting names a missing file, none dated")
        << 0 << true << QString() << autoName(Today) << datedManual << plainAutomatic;
}

void TstAutoBackup::restoreMenuCaptions()
{
    QFETCH(int, dateOrder);
    QFETCH(bool, manual);
    QFETCH(QString, automatic);
    QFETCH(QString, lastAutoBackup);
    QFETCH(QString, manualCaption);
    QFETCH(QString, automaticCaption);
    App().Settings.MediumDateFormat = dateOrder;
    App().Settings.LastAutoBackup = lastAutoBackup;
    // The file time given to every backup laid by this test; the dated captions show it.
    const QDateTime written(QDate(2008, 4, 8), QTime(16, 5));
    // Shadows the file-level place: it copies the template, then sets the copy's modification
    // time.
    auto place = [&](const QString &path) {
        placeBackup(path);
        QFile f(path);
        // setFileTime needs an open file.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
    };
    if (manual)
        place(ManualBackupPath());
    if (!automatic.isEmpty())
        place(autoFolder() + automatic);

    // Captions are read only after the backups are laid, so they reflect what lies on disk.
    const RestoreMenuCaptions captions = CurrentRestoreMenuCaptions();

    QCOMPARE(captions.manual, manualCaption);
    QCOMPARE(captions.automatic, automaticCaption);
}

// Generates main, which creates the application object and runs every private slot, feeding each
// test its _data rows in turn.
QTEST_MAIN(TstAutoBackup)
#include "tst_autobackup.moc"
