// The start-up load against real database and settings files, with the window
// and the other subsystems stood in for. The real subsystems behind the load
// are tested with the main window's (tests/mainwindow/tst_startupservices).

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/startupload.h"
#include "platform/inifile.h"
#include "platform/registry.h"
#include "support/otherentries.h"
#include "support/startupfixture.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <iterator>
#include <memory>

namespace {

// The question the load asks, with a warning icon and Yes and No buttons, when it cannot find or
// reach its database. Every test compares message texts exactly, so these constants must match the
// load's wording character for character.
const QString Question = QStringLiteral(
    "Purvexa was unable to locate or could not access its Database.  Would you like Purvexa to attempt to use "
    "the Default Database in its Program Folder to correct this problem?");
// Appended to each message that stops the load: cannot locate, link error, not a database,
// incompatible version, damaged layout and damaged with no backup. It is not appended to the
// restore question, the read-only notice or the version check error.
const QString ErrorTail = QStringLiteral(
    "\n\nTo prevent problems occurring, your Order Information will not be loaded.  Please note that Purvexa may "
    "encounter other errors if you continue to use it.\n\nTo repair your Database, please see the Purvexa Help "
    "File for information on contacting our Support team.");
// Shown with an error icon and an Ok button after the question, when the answer is No or when Yes
// still finds no file.
const QString CannotLocate = QStringLiteral(
    "Purvexa is unable to locate or could not access its Database.  This error may have occurred due to a problem "
    "with the Installation, an Upgrade or with your computer or network.");
// Shown when the file was found but opening it failed. The loading panel stays up with the "could
// not be opened" reason.
const QString LinkError = QStringLiteral(
    "An Error occurred while Purvexa was initialising the Database Link.  This may have occurred due to a problem "
    "with the Installation, an Upgrade or with your computer.");
// Shown once by each failing version check and without the error tail. With an empty Version table
// it appears four times before the incompatible-version message.
const QString VersionCheckError = QStringLiteral("An error occurred while checking the Purvexa Database Version.");

// What the loading panel says in place of "Loading your Orders..." when the
// load stopped with it shown.
QString notLoaded(const QString &why)
{
    // Tests pick this entry out of the log with filter("orders not loaded"), so the prefix must
    // stay as it is. The reason text is compared whole, full stop included.
    return "orders not loaded: Your Orders are not loaded because " + why;
}

// The path stands alone after a blank line. Callers add ErrorTail themselves because this text
// does not include it.
QString notADatabase(const QString &path)
{
    return QStringLiteral("The file below is not a Purvexa Database.  It may be empty or damaged, or belong to "
                          "another program.\n\n")
        + path;
}

// Carries no error tail because a read-only database still ends the load as Loaded. Only the
// changing commands are kept off.
QString readOnlyDatabase(const QString &path)
{
    return QStringLiteral("Purvexa can only read its Database:\n\n") + path
        + QStringLiteral("\n\nThe file or its folder is read-only, so your Orders are shown but cannot be changed.  "
                         "To change them, make sure that you may write to the file and its folder, then start "
                         "Purvexa again.");
}

// The version may be the word "Unknown" when no version row could be read. The wanted version is
// fixed in the text and matches the last target of the upgrade chain in versionChain.
QString incompatible(const QString &version)
{
    return QStringLiteral("Purvexa has detected that it is being used with an incompatible Database version (")
        + version
        + QStringLiteral(" instead of 4.0.0).  This may have occurred due to a problem with an Upgrade or with your "
                         "computer.");
}

// Faults are joined one per line in the order the load reports them, and the error tail is already
// included. damagedLayoutIsNamedAndNotOpened therefore compares this text without adding anything.
QString damagedLayout(const QStringList &faults)
{
    return QStringLiteral("Purvexa has found that tables or columns of its Database are missing or of the wrong "
                          "type:\n\n")
        + faults.join('\n') + ErrorTail;
}

// Includes the error tail, unlike the restore question below, because with no backup the load can
// only stop.
QString damagedNoBackup(const QString &path)
{
    return QStringLiteral("Purvexa has found that its Database below is damaged, and nothing has been written to "
                          "it:\n\n")
        + path
        + QStringLiteral("\n\nThere is no backup from which Purvexa could restore it.  If you keep a copy of your "
                         "Database elsewhere, put it in the place of this file and start Purvexa again.")
        + ErrorTail;
}

// A question, so it has no error tail. The date argument must equal the text the load makes from
// the backup's time under the MediumDateFormat the calling test sets.
QString damagedRestoreQuestion(const QString &path, const QString &date, const QString &backup, const QString &keptAs)
{
    return QStringLiteral("Purvexa has found that its Database below is damaged, and nothing has been written to "
                          "it:\n\n")
        + path + QStringLiteral("\n\nThe newest backup of your Database was made on ") + date
        + QStringLiteral(":\n\n") + backup
        + QStringLiteral("\n\nWould you like Purvexa to put this backup in the place of the damaged Database?  The "
                         "damaged Database is kept as ")
        + keptAs + QStringLiteral(".  If you answer No, your Order Information will not be loaded.");
}

// Hashes the whole file's bytes with SHA-256. Equal hashes before and after a load show that not
// one byte of the database changed.
QByteArray fileHash(const QString &path)
{
    return QCryptographicHash::hash(TestSupport::readFile(path), QCryptographicHash::Sha256);
}

// Lists the job names in the order of StartupJobFlags. Tests compare jobsIn(log) with this list,
// so that order is the order in which the load must run the one-time jobs.
QStringList jobNames()
{
    QStringList names;
    for (const StartupJobFlag &j : StartupJobFlags)
        names << QString::fromLatin1(j.job);
    return names;
}

// The one-time jobs in a log, in the order they ran.
QStringList jobsIn(const QStringList &log)
{
    // Built once per call and then searched for each log entry.
    const QStringList jobs = jobNames();
    QStringList out;
    // Keeps log order and keeps repeats, so a job that ran twice appears twice and no longer
    // equals jobNames().
    for (const QString &entry : log)
        if (jobs.contains(entry))
            out << entry;
    return out;
}

} // namespace

// A Qt Test class whose private slots run in declaration order. A slot ending in _data fills a row
// table that its partner slot reads with QFETCH, and init and cleanup wrap every row, so each row
// starts from a newly built StartupFixture.
class TstStartupLoad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadsInOrderFromTheDataFolder();
    void findsTheDatabase_data();
    void findsTheDatabase();
    void noDatabaseAndAnswerNo();
    void missingFileIsNeverCreated();
    void damagedFileKeepsTheLoadingPanel();
    void fileThatIsNotADatabase_data();
    void fileThatIsNotADatabase();
    void damagedFileIsNeitherWrittenNorBackedUp_data();
    void damagedFileIsNeitherWrittenNorBackedUp();
    void laterStartFindsDamageWhereTheListReads_data();
    void laterStartFindsDamageWhereTheListReads();
    void versionChain_data();
    void versionChain();
    void damagedOlderDatabaseIsNotUpgraded();
    void emptyVersionTable();
    void damagedLayoutIsNamedAndNotOpened_data();
    void damagedLayoutIsNamedAndNotOpened();
    void readOnlyDatabaseLoadsWithoutWriting_data();
    void readOnlyDatabaseLoadsWithoutWriting();
    void attachmentMemosCompletedOnce();
    void failedMemoRepairIsTriedAgain();
    void missingIndexesAreMadeAtTheStart();
    void oneTimeDefaultsRunOnce();
    void failedDefaultIsTriedAgain_data();
    void failedDefaultIsTriedAgain();
    void sampleOrders_data();
    void sampleOrders();
    void actOrderAndAlerts_data();
    void actOrderAndAlerts();

private:
    // Held by pointer so that init can build a new StartupFixture for every test and data row and
    // cleanup can destroy it before the next one.
    std::unique_ptr<StartupFixture> f_;
};

void TstStartupLoad::init()
{
    // Assigning a new fixture destroys any old one first, but cleanup has already reset it, so two
    // fixtures never exist at the same time.
    f_ = std::make_unique<StartupFixture>();
    // A failed check in init skips the test function or row that follows, so no test runs on a
    // fixture that is not ready.
    QVERIFY(f_->isReady());
}

void TstStartupLoad::cleanup()
{
    // Destroys the fixture after each row, including a row that failed or returned early.
    f_.reset();
}

void TstStartupLoad::loadsInOrderFromTheDataFolder()
{
    // Only the data folder holds a database. The load must resolve to that file by itself and
    // store the path it used in the settings.
    f_->makeDatabase(f_->dataPath());
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);

    // The whole log of a good load, compared exactly: adding, dropping or reordering any step
    // fails this test. An entry ending in "closed" marks a step that ran while the connection was
    // closed.
    const QStringList expected = {
        "search off", "label", "tree hidden", "panel shown",
        "work files closed",
        "backups closed",
        "load orders", "commands on",
        // Purchasers and payment methods are only added when the settings ask.
        "carriers", "currencies", "department codes", "chart templates", "shipping address", "order units",
        "load users", "poll", "search on",
    };
    QCOMPARE(f_->log, expected);
    // A clean load shows no message at all.
    QVERIFY(f_->messages.messages.isEmpty());
    QCOMPARE(App().Settings.DatabaseLocation, f_->dataPath());
    // The header names the database's folder, here the last two of it.
    QCOMPARE(f_->host.caption, QString::fromUtf8("Database on …/")
                                   + QFileInfo(QDir::cleanPath(App().DocumentsFolder + QStringLiteral(".."))).fileName() + "/data");
    // The full path goes in the hint, while the caption shows only its last two folders.
    QCOMPARE(f_->host.hint, f_->dataPath());
    QVERIFY(f_->dm.isOpen());
    // The resolved path went into the settings file with the first save.
    QCOMPARE(IniFile(f_->settingsFile()).readString("Database", "DatabaseLocation"), f_->dataPath());
}

// Each row sets a location setting, a data-source entry and the database files that exist. It then
// gives the answers queued for the questions, the expected outcome, the path the setting must hold
// afterwards and the texts shown.
void TstStartupLoad::findsTheDatabase_data()
{
    // Paths: <data> is the data folder, <other> another folder. dsn "-" means
    // no data-source entry.
    QTest::addColumn<QString>("location");
    // "-" means no entry at all, while "" writes an entry whose path is empty. The two are
    // distinct cases below.
    QTest::addColumn<QString>("dsn");
    QTest::addColumn<QStringList>("databases");
    // Handed to the fixture's message recorder. Each answer is used, in order, for one question
    // the load asks.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("outcome");
    // Checked even when the load fails. An empty value means the setting is left empty when no
    // file is found.
    QTest::addColumn<QString>("usedPath");
    QTest::addColumn<QStringList>("shown");

    const QString data = "<data>KavelundPurvexa.mdb";
    const QString other = "<other>KavelundPurvexa.mdb";
    QTest::addRow("empty setting, no entry: data folder")
        << "" << "-" << QStringList{data} << QList<int>{} << int(StartupLoad::Loaded) << data << QStringList{};
    // The file's name differs only in letter case, and the load still finds it. The setting keeps
    // the file's own spelling, not the expected one.
    QTest::addRow("data folder file copied in another case")
        << "" << "-" << QStringList{"<data>KAVELUNDPURVEXA.MDB"} << QList<int>{} << int(StartupLoad::Loaded)
        << "<data>KAVELUNDPURVEXA.MDB" << QStringList{};
    QTest::addRow("entry names the database")
        << "" << other << QStringList{data, other} << QList<int>{} << int(StartupLoad::Loaded) << other
        << QStringList{};
    // Both files exist and both point somewhere valid. The location setting is used and the entry
    // is ignored.
    QTest::addRow("setting wins over the entry")
        << data << other << QStringList{data, other} << QList<int>{} << int(StartupLoad::Loaded) << data
        << QStringList{};
    // An entry with an empty path counts as not finding the database, so the question is asked.
    // Yes then finds the data folder's file.
    QTest::addRow("entry with empty path asks; Yes finds the data folder's file")
        << "" << "" << QStringList{data} << QList<int>{mrYes} << int(StartupLoad::Loaded) << data
        << QStringList{Question};
    // Yes with no file anywhere: the question is followed by the cannot-locate error, the outcome
    // is NoDatabase and the setting stays empty.
    QTest::addRow("entry with empty path asks; Yes with no database anywhere")
        << "" << "" << QStringList{} << QList<int>{mrYes} << int(StartupLoad::NoDatabase) << ""
        << QStringList{Question, CannotLocate + ErrorTail};
    // The setting names a file that no longer exists. The question is asked, and Yes replaces the
    // setting with the data folder's path.
    QTest::addRow("moved database; Yes takes the data folder's file")
        << "<other>gone.mdb" << "-" << QStringList{data} << QList<int>{mrYes} << int(StartupLoad::Loaded) << data
        << QStringList{Question};
}

void TstStartupLoad::findsTheDatabase()
{
    QFETCH(QString, location);
    QFETCH(QString, dsn);
    QFETCH(QStringList, databases);
    QFETCH(QList<int>, answers);
    QFETCH(int, outcome);
    QFETCH(QString, usedPath);
    QFETCH(QStringList, shown);

    // Ends with a slash, like DocumentsFolder, so a placeholder can be joined directly to a file
    // name.
    const QString otherFolder = f_->file("other") + "/";
    // Takes its text by value, so replace works on a copy and the row's data is untouched. An
    // empty or placeholder-free text passes through unchanged, which keeps an empty usedPath
    // empty.
    auto resolve = [&](QString text) {
        return text.replace("<data>", App().DocumentsFolder).replace("<other>", otherFolder);
    };
    for (const QString &db : databases)
        f_->makeDatabase(resolve(db));
    // Only "-" skips the entry. An empty dsn writes DBQ with an empty path under the current
    // user's data-source key.
    if (dsn != QLatin1String("-"))
        f_->registry.setString(RegistryRoot::CurrentUser, OdbcDataSourceKey, "DBQ", resolve(dsn));
    App().Settings.DatabaseLocation = resolve(location);
    f_->messages.answers = answers;

    // The row stores the outcome as an int, so the result is cast before the comparison.
    QCOMPARE(int(f_->runLoad()), outcome);
    QCOMPARE(App().Settings.DatabaseLocation, resolve(usedPath));
    QCOMPARE(f_->messages.texts(), shown);
    // The commands come on exactly when the load ends Loaded, and stay off for every failure row.
    QCOMPARE(f_->host.commandsEnabled, outcome == StartupLoad::Loaded);
}

void TstStartupLoad::noDatabaseAndAnswerNo()
{
    // No file exists anywhere, and the single queued answer declines the question.
    f_->messages.answers = {mrNo};
    QCOMPARE(f_->runLoad(), StartupLoad::NoDatabase);

    // Exactly two messages: first the question as a Yes/No warning, then the cannot-locate error
    // with Ok only.
    QCOMPARE(f_->messages.messages.size(), 2);
    QCOMPARE(f_->messages.messages[0].text, Question);
    QCOMPARE(f_->messages.messages[0].icon, int(IconWarning));
    QCOMPARE(f_->messages.messages[0].buttons, int(ButtonYes | ButtonNo));
    QCOMPARE(f_->messages.messages[1].text, CannotLocate + ErrorTail);
    QCOMPARE(f_->messages.messages[1].icon, int(IconError));
    QCOMPARE(f_->messages.messages[1].buttons, int(ButtonOk));
    // The load stops before the "label" step: the panel is hidden rather than shown, and polling
    // is turned off last.
    QCOMPARE(f_->log, (QStringList{"search off", "tree hidden", "panel hidden", "poll off"}));
    QVERIFY(!f_->host.treeVisible);
    QVERIFY(!f_->host.panelVisible);
    QVERIFY(!f_->dm.isOpen());
    // Nothing was created in the data folder.
    QVERIFY(!QFileInfo::exists(f_->dataPath()));
}

void TstStartupLoad::missingFileIsNeverCreated()
{
    // The folder holds a database, so the file check lets the load go on to
    // open a file that does not exist: opening must fail, not make an empty one.
    const QString folder = f_->file("shared") + "/";
    // The database that does exist is in the same folder as the missing file named by the setting.
    f_->makeDatabase(folder + "KavelundPurvexa.mdb");
    const QString missing = folder + "Renamed.mdb";
    App().Settings.DatabaseLocation = missing;
    // Yes is the answer to the question that the missing file brings up.
    f_->messages.answers = {mrYes};

    // Link failure, not NoDatabase: the load gets as far as opening the named path, and the open
    // must neither succeed nor create the file.
    QCOMPARE(f_->runLoad(), StartupLoad::LinkFailed);
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(f_->messages.texts(), (QStringList{Question, LinkError + ErrorTail}));
    // Unlike NoDatabase, a failed open leaves the loading panel up, with the reason text in place
    // of its usual line.
    QVERIFY(f_->host.panelVisible);
    QCOMPARE(f_->log.filter("orders not loaded"), QStringList{notLoaded("the Database could not be opened.")});
    QVERIFY(!f_->host.commandsEnabled);
    // Polling ends the log, and search is never turned back on after a failed load.
    QCOMPARE(f_->log.last(), QStringLiteral("poll off"));
    QVERIFY(!f_->log.contains("search on"));
}

void TstStartupLoad::damagedFileKeepsTheLoadingPanel()
{
    // A database whose pages after the header are garbage: SQLite refuses it.
    const QByteArray damaged = QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a');
    TestSupport::writeFile(f_->dataPath(), damaged);
    QCOMPARE(f_->runLoad(), StartupLoad::LinkFailed);
    QCOMPARE(f_->messages.texts(), QStringList{LinkError + ErrorTail});
    // The tree stays hidden while the panel stays shown with the open-failure reason.
    QVERIFY(!f_->host.treeVisible);
    QVERIFY(f_->host.panelVisible);
    QCOMPARE(f_->log.filter("orders not loaded"), QStringList{notLoaded("the Database could not be opened.")});
    QVERIFY(!f_->log.contains("load orders"));
    // A file that does not open is not backed up either: the copies would
    // only fail, blaming something else first.
    QVERIFY(f_->log.filter("backups").isEmpty());
    // A byte-for-byte comparison shows the load left the damaged file exactly as written.
    QCOMPARE(TestSupport::readFile(f_->dataPath()), damaged);
}

void TstStartupLoad::fileThatIsNotADatabase_data()
{
    // Rows use one of three sources, in this precedence: otherEntry if set, else statements if
    // given, else content written as raw bytes.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("statements"); // run on a new SQLite file instead, when given
    QTest::addColumn<QString>("otherEntry");     // a kind of support/otherentries.h laid there instead, when given
    // A zero-length file is treated as not a database. It is not treated as a new one to fill.
    QTest::addRow("empty file") << QByteArray() << QStringList{} << QString();
    QTest::addRow("text") << QByteArray("this is not a database file\n") << QStringList{} << QString();
    // A valid SQLite file with unrelated tables. The load must tell it apart from its own database
    // without adding its tables or rows.
    QTest::addRow("another program's database")
        << QByteArray()
        << QStringList{"create table Notes (NoteID integer primary key, Body text)",
                       "insert into Notes (Body) values ('keep me')"}
        << QString();
    // Only looked at: left in its mode, with its log and shared memory.
    QTest::addRow("another program's database in WAL mode")
        << QByteArray()
        << QStringList{"pragma journal_mode = wal", "create table Notes (NoteID integer primary key, Body text)",
                       "insert into Notes (Body) values ('keep me')"}
        << QString();
    // Made by OtherEntries, which leaves the write-ahead log file beside the database.
    QTest::addRow("another program's database in WAL mode, its log beside it")
        << QByteArray() << QStringList{} << QStringLiteral("WAL database with its log");
}

void TstStartupLoad::fileThatIsNotADatabase()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, statements);
    QFETCH(QString, otherEntry);
    const QString path = f_->dataPath();
    // The same precedence as in the data table: otherEntry first, then raw content when no
    // statements are given.
    if (!otherEntry.isEmpty()) {
        QVERIFY(OtherEntries::make(otherEntry, path));
    } else if (statements.isEmpty()) {
        TestSupport::writeFile(path, content);
    } else {
        {
            QSqlDatabase db = addSqliteConnection("foreign");
            QVERIFY(openOrCreateDatabaseFile(db, path));
            for (const QString &sql : statements)
                QVERIFY(QSqlQuery(db).exec(sql));
            db.close();
        }
        QSqlDatabase::removeDatabase("foreign");
    }
    // Whatever OtherEntries::signature records for the path is compared after the load. Any change
    // to the file or the entries it covers fails the test.
    const QString before = OtherEntries::signature(path);

    QCOMPARE(f_->runLoad(), StartupLoad::NotADatabase);
    // Named once, as the version check would not: the load stops as for an
    // incompatible version.
    QCOMPARE(f_->messages.texts(), QStringList{notADatabase(path) + ErrorTail});
    // An error icon, since the load stops and asks nothing.
    QCOMPARE(f_->messages.messages[0].icon, int(IconError));
    QVERIFY(f_->host.panelVisible);
    QCOMPARE(f_->log.filter("orders not loaded"),
             QStringList{notLoaded("the Database file is not a Purvexa Database.")});
    QVERIFY(!f_->host.treeVisible);
    QVERIFY(!f_->host.commandsEnabled);
    QVERIFY(!f_->log.contains("load orders"));
    QVERIFY(!f_->log.contains("search on"));
    QCOMPARE(f_->log.last(), QStringLiteral("poll off"));
    // Nothing of it was backed up, upgraded or changed.
    for (const QString &entry : f_->log)
        QVERIFY2(!entry.startsWith("backups") && !entry.startsWith("wizard"), qPrintable(entry));
    QVERIFY(!f_->dm.isOpen());
    QCOMPARE(OtherEntries::signature(path), before);
}

void TstStartupLoad::damagedFileIsNeitherWrittenNorBackedUp_data()
{
    // Rows combine the damaged table, whether a backup exists, the answer to the restore offer,
    // whether the restore works, the expected outcome and whether this is a later start of the
    // day.
    QTest::addColumn<QString>("table"); // whose pages in the middle of the file are overwritten
    QTest::addColumn<bool>("backup");   // a backup is there to offer
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restoreSucceeds");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("laterStart"); // the day's backups made: the list's read meets the damage
    // One row set damages order line pages, the other damages the table SQLite keeps its schema
    // in.
    const QString lines = QStringLiteral("OrderItems");
    const QString layout = QStringLiteral("sqlite_master");
    const int damaged = int(StartupLoad::DamagedFile);
    // Answer 0 queues no answer at all, since with no backup there is no question to answer.
    QTest::addRow("order lines, no backup") << lines << false << 0 << true << damaged << false;
    QTest::addRow("layout, no backup") << layout << false << 0 << true << damaged << false;
    QTest::addRow("order lines, restore declined") << lines << true << int(mrNo) << true << damaged << false;
    // The user accepts, but the restore fails, so the load still ends DamagedFile.
    QTest::addRow("order lines, restore failed") << lines << true << int(mrYes) << false << damaged << false;
    // Only a backup that was restored turns the outcome into Loaded.
    QTest::addRow("order lines, backup restored") << lines << true << int(mrYes) << true << int(StartupLoad::Loaded)
                                                  << false;
    QTest::addRow("layout, backup restored") << layout << true << int(mrYes) << true << int(StartupLoad::Loaded)
                                             << false;
    // Backups already made today: the damage is met only when the order list is read.
    QTest::addRow("order lines, later start, no backup") << lines << false << 0 << true << damaged << true;
    QTest::addRow("order lines, later start, backup restored")
        << lines << true << int(mrYes) << true << int(StartupLoad::Loaded) << true;
}

void TstStartupLoad::damagedFileIsNeitherWrittenNorBackedUp()
{
    QFETCH(QString, table);
    QFETCH(bool, backup);
    QFETCH(int, answer);
    QFETCH(bool, restoreSucceeds);
    QFETCH(int, outcome);
    QFETCH(bool, laterStart);
    const QString path = f_->dataPath();
    QString error;
    QVERIFY2(TestDb::createDamagedInTheMiddle(path, table, &error), qPrintable(error));
    // Sets every job's done flag to false through its pointer to member. Every one-time job is
    // then due, so a job running on the damaged file would show in the log.
    for (const StartupJobFlag &j : StartupJobFlags)
        App().Settings.*j.done = false;
    // A first run with sample orders ticked, so the samples would be offered if the load ever got
    // that far.
    f_->host.firstRun = true;
    App().Settings.SampleOrdersCheckbox = true;
    // Picks the date form that the expected question text uses for the backup's time.
    App().Settings.MediumDateFormat = 0;
    const QString backupPath = f_->file("BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-05.mdb");
    const QString keptAs = f_->file("KavelundPurvexa-PreRestoral.mdb");
    // The backup offer: its path, its time, a flag and the name the damaged file is kept under.
    // With no backup the field is left as the fixture made it.
    if (backup)
        f_->services.backup = {backupPath, QDateTime(QDate(2024, 5, 5), QTime(18, 0)), true, keptAs};
    f_->services.restoreSucceeds = restoreSucceeds;
    // Queues the single answer only when the row has one.
    if (answer)
        f_->messages.answers = {answer};
    const QByteArray before = fileHash(path);
    // A later start: backups are no longer due and the memo repair is already done. The host's
    // first read of the list fails with the order item error, which is where the damage is met.
    if (laterStart) {
        f_->services.backupsDue = false;
        App().Settings.SetAttachmentMemosToComplete = true;
        f_->host.loadFailures = {{"An Error occurred while Purvexa was loading the Order Item Information."}};
    }

    QCOMPARE(int(f_->runLoad()), outcome);

    const QString question = damagedRestoreQuestion(path, "May 05 2024", backupPath, keptAs);
    // Exactly one message: the restore question when a backup exists, otherwise the
    // damaged-with-no-backup error.
    QCOMPARE(f_->messages.texts(), backup ? QStringList{question} : QStringList{damagedNoBackup(path)});
    // A warning for the question, since it is answerable, and an error when the load can only
    // stop.
    QCOMPARE(f_->messages.messages[0].icon, int(backup ? IconWarning : IconError));
    if (backup) {
        QCOMPARE(f_->messages.messages[0].buttons, int(ButtonYes | ButtonNo));
        // Replacing the database must be chosen.
        QCOMPARE(f_->messages.messages[0].defaultButton, int(ButtonNo));
    }
    const bool restored = outcome == StartupLoad::Loaded;
    // The restore runs, with the connection closed, exactly when a backup was offered and Yes was
    // given. This includes the row where the restore then fails.
    QCOMPARE(f_->log.contains("restore " + backupPath + " closed"), backup && answer == mrYes);
    if (restored) {
        // What took the file's place is loaded and backed up as any database.
        if (!laterStart)
            QVERIFY(f_->log.indexOf("restore " + backupPath + " closed") < f_->log.indexOf("backups closed"));
        QVERIFY(f_->log.contains("load orders"));
        // Every job runs, in table order, on the database that was restored.
        QCOMPARE(jobsIn(f_->log), jobNames());
        return;
    }
    // Nothing of it was upgraded, backed up, loaded or written: no memo
    // repair, default rows, sample orders or users; the load stops as for a
    // refused layout.
    const QStringList expected = {"search off", "label", "tree hidden", "panel shown", "work files closed"};
    QCOMPARE(f_->log.mid(0, expected.size()), expected);
    QCOMPARE(f_->log.last(), QStringLiteral("poll off"));
    for (const QString &entry : f_->log)
        QVERIFY2(!entry.startsWith("backups") && !entry.startsWith("wizard"), qPrintable(entry));
    // A later start reads the list before it meets the damage; nothing of
    // it is shown.
    QCOMPARE(f_->log.contains("load orders"), laterStart && table == QLatin1String("OrderItems"));
    QVERIFY(!f_->log.contains("load orders again"));
    QVERIFY(!f_->host.treeVisible);
    QVERIFY(!f_->log.contains("load users"));
    QVERIFY(!f_->log.contains("sample orders"));
    QCOMPARE(jobsIn(f_->log), QStringList{});
    // On a first start the memo flag is never set. On a later start it was set beforehand, so
    // nothing about it can be checked.
    QVERIFY(laterStart || !App().Settings.SetAttachmentMemosToComplete);
    QVERIFY(f_->host.panelVisible);
    QVERIFY(!f_->host.commandsEnabled);
    QVERIFY(!f_->dm.isOpen());
    QCOMPARE(fileHash(path), before);
    // No rollback journal is left beside the file, so no write was begun on it.
    QVERIFY(!QFileInfo::exists(path + "-journal"));
}

void TstStartupLoad::laterStartFindsDamageWhereTheListReads_data()
{
    QTest::addColumn<bool>("damaged");
    // This flag is the reverse of SetAttachmentMemosToComplete: when true the repair is still due.
    QTest::addColumn<bool>("memoRepairDue"); // a write before the list is read
    QTest::addColumn<int>("answer");         // to the restore offer; 0: no backup
    QTest::addColumn<int>("outcome");
    QTest::addColumn<bool>("listFails"); // what the list's reader could not read
    const int refused = int(StartupLoad::DamagedFile);
    const int loaded = int(StartupLoad::Loaded);
    // An intact file with the memo repair due: the repair runs, the list loads and no message is
    // shown.
    QTest::addRow("intact") << false << true << 0 << loaded << false;
    // Another cause (a long change of another computer): read once more,
    // telling as always.
    QTest::addRow("intact, the list's read failed") << false << false << 0 << loaded << true;
    // Damaged, no repair due: the list's read is where the damage is met, and with no backup the
    // load stops.
    QTest::addRow("damaged, no backup") << true << false << 0 << refused << true;
    QTest::addRow("damaged, restore declined") << true << false << int(mrNo) << refused << true;
    // With the repair due, the damage is found before that write, before the list is ever read.
    // The row therefore sets no list failure.
    QTest::addRow("damaged, memo repair due, restore declined") << true << true << int(mrNo) << refused << false;
    QTest::addRow("damaged, backup restored") << true << false << int(mrYes) << loaded << true;
}

void TstStartupLoad::laterStartFindsDamageWhereTheListReads()
{
    QFETCH(bool, damaged);
    QFETCH(bool, memoRepairDue);
    QFETCH(int, answer);
    QFETCH(int, outcome);
    QFETCH(bool, listFails);
    const QString path = f_->dataPath();
    QString error;
    if (damaged)
        QVERIFY2(TestDb::createDamagedInTheMiddle(path, QStringLiteral("OrderItems"), &error), qPrintable(error));
    else
        f_->makeDatabase(path);
    for (const StartupJobFlag &j : StartupJobFlags)
        App().Settings.*j.done = false;
    // True means the repair was done before, so false makes it due at this start.
    App().Settings.SetAttachmentMemosToComplete = !memoRepairDue;
    f_->host.firstRun = true;
    App().Settings.SampleOrdersCheckbox = true;
    App().Settings.MediumDateFormat = 0;
    // Marks this as a later start of the day, so no backups run before the list is read.
    f_->services.backupsDue = false;
    const QString backupPath = f_->file("BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-05.mdb");
    const QString keptAs = f_->file("KavelundPurvexa-PreRestoral.mdb");
    if (answer) {
        f_->services.backup = {backupPath, QDateTime(QDate(2024, 5, 5), QTime(18, 0)), true, keptAs};
        f_->messages.answers = {answer};
    }
    const QByteArray before = fileHash(path);
    const QString itemsFailed = QStringLiteral("An Error occurred while Purvexa was loading the Order Item Information.");
    // A damaged file is read once; another cause fails the second read too.
    if (listFails)
        f_->host.loadFailures = damaged ? QList<QStringList>{{itemsFailed}} : QList<QStringList>{{itemsFailed}, {itemsFailed}};

    QCOMPARE(int(f_->runLoad()), outcome);

    const QString restore = "restore " + backupPath + " closed";
    if (!damaged) {
        // Even with both reads failing, the order item error is shown exactly once, and the list
        // is read once more.
        QCOMPARE(f_->messages.texts(), listFails ? QStringList{itemsFailed} : QStringList{});
        QCOMPARE(f_->log.contains("load orders again"), listFails);
        QVERIFY(f_->log.contains("commands on"));
        QCOMPARE(jobsIn(f_->log), jobNames());
        // After a good load the memo flag is always set, whether the repair ran here or was
        // already done.
        QVERIFY(App().Settings.SetAttachmentMemosToComplete);
        return;
    }
    const QString question = damagedRestoreQuestion(path, "May 05 2024", backupPath, keptAs);
    QCOMPARE(f_->messages.texts(), answer ? QStringList{question} : QStringList{damagedNoBackup(path)});
    if (outcome == StartupLoad::Loaded) {
        // Nothing wrote to the damaged file before it was replaced; what took
        // its place is loaded from the start.
        const qsizetype restoredAt = f_->log.indexOf(restore);
        // The restore is never the first log entry: the load has already started before it finds
        // the damage.
        QVERIFY(restoredAt > 0);
        QVERIFY(f_->log.indexOf("commands on") > restoredAt);
        // Appearing once, after the restore, shows the commands never came on for the damaged
        // file.
        QCOMPARE(f_->log.count("commands on"), 1);
        // Every job runs after the restore and none before it, so nothing was written to the
        // damaged file.
        QCOMPARE(jobsIn(f_->log.mid(restoredAt)), jobNames());
        QCOMPARE(jobsIn(f_->log.mid(0, restoredAt)), QStringList{});
        return;
    }
    // The list may have been read, but nothing of it was shown, nothing that
    // writes ran or was offered to the user, and the damaged file is closed
    // as it was.
    QCOMPARE(f_->log.contains("load orders"), !memoRepairDue);
    QVERIFY(!f_->log.contains("load orders again"));
    QVERIFY(!f_->log.contains("commands on"));
    QVERIFY(!f_->log.contains("load users"));
    QVERIFY(!f_->log.contains("sample orders"));
    QCOMPARE(jobsIn(f_->log), QStringList{});
    QCOMPARE(f_->log.last(), QStringLiteral("poll off"));
    // If the repair was due, its flag must still be false, because no repair was done on the
    // damaged file.
    QVERIFY(!App().Settings.SetAttachmentMemosToComplete || !memoRepairDue);
    QVERIFY(f_->host.panelVisible);
    QVERIFY(!f_->host.treeVisible);
    QVERIFY(!f_->host.commandsEnabled);
    QVERIFY(!f_->dm.isOpen());
    QCOMPARE(fileHash(path), before);
    QVERIFY(!QFileInfo::exists(path + "-journal"));
}

void TstStartupLoad::versionChain_data()
{
    QTest::addColumn<QString>("version");
    // What each wizard leaves in the file; a wizard not named is cancelled.
    QTest::addColumn<QStringList>("upgrades");
    QTest::addColumn<QStringList>("wizardsRun");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("finalVersion");

    // The three wizards with the versions they write.
    const QStringList all = {"210to211=2.1.1", "300to310=3.1.0", "310to400=4.0.0"};
    QTest::addRow("current") << "4.0.0" << all << QStringList{} << int(StartupLoad::Loaded) << "4.0.0";
    QTest::addRow("3.1.0 upgraded") << "3.1.0" << all << QStringList{"310to400"} << int(StartupLoad::Loaded)
                                    << "4.0.0";
    // The 3.1.0 wizard runs but is cancelled, so the file stays at 3.1.0 and is refused as
    // incompatible.
    QTest::addRow("3.1.0 cancelled") << "3.1.0" << QStringList{} << QStringList{"310to400"}
                                     << int(StartupLoad::IncompatibleVersion) << "3.1.0";
    // Traced: 2.1.0 goes to 2.1.1 through 210to211, then to 3.1.0 through 300to310, then to 4.0.0
    // through 310to400.
    QTest::addRow("2.1.0 passes all three")
        << "2.1.0" << all << QStringList{"210to211", "300to310", "310to400"} << int(StartupLoad::Loaded) << "4.0.0";
    // 300to310 writes 3.1.0, then 310to400 is cancelled. The file stays at 3.1.0 and is refused.
    QTest::addRow("2.1.1 stops at 3.1.0")
        << "2.1.1" << QStringList{"300to310=3.1.0"} << QStringList{"300to310", "310to400"}
        << int(StartupLoad::IncompatibleVersion) << "3.1.0";
    // The chain enters 300to310 only from 2.1.1, so a file at 3.0.0 gets no wizard and is refused
    // unchanged.
    QTest::addRow("3.0.0 has no wizard") << "3.0.0" << all << QStringList{} << int(StartupLoad::IncompatibleVersion)
                                         << "3.0.0";
    // A version newer than the last upgrade target is refused without any wizard being shown.
    QTest::addRow("newer than this program") << "5.0.0" << all << QStringList{}
                                             << int(StartupLoad::IncompatibleVersion) << "5.0.0";
}

void TstStartupLoad::versionChain()
{
    QFETCH(QString, version);
    QFETCH(QStringList, upgrades);
    QFETCH(QStringList, wizardsRun);
    QFETCH(int, outcome);
    QFETCH(QString, finalVersion);

    f_->makeDatabase(f_->dataPath(), version);
    // The text before '=' is matched against each DatabaseUpgrade's upgradeName. The text after it
    // becomes the version that wizard writes, and a name that matches nothing is skipped.
    for (const QString &u : upgrades) {
        const QString name = u.section('=', 0, 0);
        for (DatabaseUpgrade up : {DatabaseUpgrade::Upgrade210to211, DatabaseUpgrade::Upgrade300to310,
                                   DatabaseUpgrade::Upgrade310to400})
            if (FakeStartupServices::upgradeName(up) == name)
                f_->services.upgradeTo.insert(up, u.section('=', 1));
    }

    QCOMPARE(int(f_->runLoad()), outcome);
    // Collects the wizard entries in the order they ran, for an exact comparison with the row.
    QStringList ran;
    for (const QString &entry : f_->log)
        if (entry.startsWith("wizard "))
            ran << entry;
    QStringList expectedRuns;
    // The connection is closed while a wizard works on the file.
    for (const QString &w : wizardsRun)
        expectedRuns << "wizard " + w + " closed";
    QCOMPARE(ran, expectedRuns);

    if (outcome == StartupLoad::Loaded) {
        QVERIFY(f_->messages.messages.isEmpty());
        QVERIFY(f_->log.contains("commands on"));
        // The day's backups are of the database as it is loaded: after the
        // upgrades, with the connection closed.
        QVERIFY(f_->log.contains("backups closed"));
        // When wizards ran, the day's backups come after the last one, so the copy holds the
        // upgraded file.
        if (!ran.isEmpty())
            QVERIFY(f_->log.indexOf("backups closed") > f_->log.indexOf(ran.last()));
    } else {
        // Only a database that passed the checks is backed up.
        QVERIFY(f_->log.filter("backups").isEmpty());
        QCOMPARE(f_->messages.texts(), QStringList{incompatible(finalVersion) + ErrorTail});
        QVERIFY(f_->host.panelVisible);
        QVERIFY(!f_->log.contains("load orders"));
        QVERIFY(!f_->host.commandsEnabled);
        QCOMPARE(f_->log.last(), QStringLiteral("poll off"));
    }
    // Exactly one Version row holds the expected version. A cancelled wizard leaves the last
    // version written, not the starting one.
    QCOMPARE(f_->count(f_->dataPath(), "select count(*) as n from Version where VersionStr = '" + finalVersion + "'"), 1);
}

void TstStartupLoad::damagedOlderDatabaseIsNotUpgraded()
{
    // An upgrade copies and rewrites the whole file: at a later start of the
    // day too, the file is read whole first, and no wizard is shown.
    const QString path = f_->dataPath();
    QString error;
    QVERIFY2(TestDb::createDamagedInTheMiddle(path, QStringLiteral("OrderItems"), &error), qPrintable(error));
    // The damaged file is marked 3.1.0, so the 310to400 wizard would apply.
    QVERIFY(FakeStartupServices::writeVersion(path, "3.1.0"));
    // A later start: backups are not due, so only reading the whole file can expose the damage
    // before an upgrade.
    f_->services.backupsDue = false;
    // The wizard would succeed if shown, so the empty wizard log is due to the damage check alone.
    f_->services.upgradeTo = {{DatabaseUpgrade::Upgrade310to400, "4.0.0"}};
    const QByteArray before = fileHash(path);

    QCOMPARE(f_->runLoad(), StartupLoad::DamagedFile);
    QCOMPARE(f_->messages.texts(), QStringList{damagedNoBackup(path)});
    for (const QString &entry : f_->log)
        QVERIFY2(!entry.startsWith("wizard") && !entry.startsWith("backups"), qPrintable(entry));
    QVERIFY(!f_->log.contains("load orders"));
    QCOMPARE(fileHash(path), before);
}

void TstStartupLoad::emptyVersionTable()
{
    f_->makeDatabase(f_->dataPath());
    // Removes every version row while leaving the rest of the database intact.
    f_->execOn(f_->dataPath(), {"delete from Version"});
    QCOMPARE(f_->runLoad(), StartupLoad::IncompatibleVersion);
    // Each of the four checks reports, then the version counts as unknown.
    const QStringList expected = {VersionCheckError, VersionCheckError, VersionCheckError, VersionCheckError,
                                  incompatible("Unknown") + ErrorTail};
    QCOMPARE(f_->messages.texts(), expected);
    // The panel gives the incompatible-version reason, the same as for a real version mismatch.
    QCOMPARE(f_->log.filter("orders not loaded"), QStringList{notLoaded("the Database version is incompatible.")});
}

void TstStartupLoad::damagedLayoutIsNamedAndNotOpened_data()
{
    // shipped: the starter database the build places beside the program
    // (made by the sqlite3 tool), else one made by the program's own code.
    QTest::addColumn<bool>("shipped");
    // SQL run on the file before the load, and the fault lines the message must list, in order.
    QTest::addColumn<QStringList>("damage");
    QTest::addColumn<QStringList>("faults");
    // No damage and no faults: the row expects a clean load with no message.
    QTest::addRow("a new database") << false << QStringList{} << QStringList{};
    QTest::addRow("the shipped starter database") << true << QStringList{} << QStringList{};
    QTest::addRow("a table dropped") << false << QStringList{"drop table Users"} << QStringList{"Users"};
    QTest::addRow("a column dropped") << true << QStringList{"alter table SupplierOrders drop column QuoteNumber"}
                                      << QStringList{"SupplierOrders.QuoteNumber"};
    // The column keeps its name but is declared TEXT, so it is reported with the found type and
    // the wanted type.
    QTest::addRow("a column of another type")
        << false
        << QStringList{"alter table OrderItems rename column Quantity to OldQuantity",
                       "alter table OrderItems add column Quantity TEXT"}
        << QStringList{"OrderItems.Quantity: TEXT instead of REAL"};
    // A column added with no declared type is reported as BLOB, the affinity SQLite gives such a
    // column.
    QTest::addRow("a column without a type")
        << false
        << QStringList{"alter table Tasks rename column Completed to OldCompleted",
                       "alter table Tasks add column Completed"}
        << QStringList{"Tasks.Completed: BLOB instead of INTEGER"};
    // Table and column names differing only in letter case are not reported, so layout names are
    // compared without regard to case.
    QTest::addRow("names in other letter case")
        << false
        << QStringList{"alter table Tasks rename to OldTasks", "alter table OldTasks rename to TASKS",
                       "alter table TASKS rename column OrderID to ORDERID"}
        << QStringList{};
    // Customers.Discount is listed before Audit although Audit is dropped first. The order comes
    // from the layout check, not from the damage.
    QTest::addRow("faults in several tables")
        << false << QStringList{"drop table Audit", "alter table Customers drop column Discount"}
        << QStringList{"Customers.Discount", "Audit"};
    // A table left with a few of its columns: the first 25 are named, and how
    // many more there are.
    QStringList states;
    // Seven groups of seven give 49 expected missing columns, such as States.State1Text up to
    // States.State7EmailedDate. The first 25 are named and "… (+24)" counts the other 49 − 25.
    for (int n = 1; n <= 7; ++n)
        for (const char *column : {"Text", "EmailText", "EmailPrompt", "Completed", "CompletedDate", "Emailed",
                                   "EmailedDate"})
            states << QStringLiteral("States.State%1%2").arg(n).arg(QLatin1String(column));
    QTest::addRow("a table of an older layout")
        << false << QStringList{"drop table States", "create table States (StateID INTEGER PRIMARY KEY, EntryKey TEXT)"}
        << (states.mid(0, 25) << QStringLiteral("\u2026 (+24)"));
}

void TstStartupLoad::damagedLayoutIsNamedAndNotOpened()
{
    QFETCH(bool, shipped);
    QFETCH(QStringList, damage);
    QFETCH(QStringList, faults);
    if (shipped) {
        // Copies the starter file found beside the test program. QFile::copy does not overwrite,
        // so the copy fails if a file is already at the data path.
        const QString starter = QCoreApplication::applicationDirPath() + "/Initialisation Files/KavelundPurvexa.mdb";
        QVERIFY2(QFile::copy(starter, f_->dataPath()), qPrintable(starter));
    } else {
        f_->makeDatabase(f_->dataPath());
    }
    if (!damage.isEmpty())
        f_->execOn(f_->dataPath(), damage);
    // The raw bytes before the load, compared after it to show the file was not touched.
    const QByteArray before = TestSupport::readFile(f_->dataPath());

    // A row with no faults must load cleanly. Any message that does appear is printed, joined by
    // '|'.
    if (faults.isEmpty()) {
        QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
        QVERIFY2(f_->messages.messages.isEmpty(), qPrintable(f_->messages.texts().join('|')));
        return;
    }
    // A reported layout fault stops the load with its own outcome, distinct from a damaged file.
    QCOMPARE(f_->runLoad(), StartupLoad::DamagedLayout);
    QCOMPARE(f_->messages.texts(), QStringList{damagedLayout(faults)});
    // As with an incompatible version: nothing is loaded, the commands stay
    // off, and the file is neither repaired nor written.
    QVERIFY(f_->host.panelVisible);
    QCOMPARE(f_->log.filter("orders not loaded"),
             QStringList{notLoaded("tables or columns of the Database are missing or of the wrong type.")});
    QVERIFY(!f_->host.commandsEnabled);
    QVERIFY(!f_->log.contains("load orders"));
    QVERIFY(!f_->log.contains("load users"));
    QVERIFY(f_->log.filter("backups").isEmpty());
    // No one-time job ran and no memo repair was marked, because all of them write.
    QCOMPARE(jobsIn(f_->log), QStringList{});
    QCOMPARE(f_->log.last(), QStringLiteral("poll off"));
    QVERIFY(!App().Settings.SetAttachmentMemosToComplete);
    f_->dm.close();
    QCOMPARE(TestSupport::readFile(f_->dataPath()), before);
    QVERIFY(!QFileInfo::exists(f_->dataPath() + "-journal"));
}

void TstStartupLoad::readOnlyDatabaseLoadsWithoutWriting_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addRow("usual start") << false;
    QTest::addRow("first run with sample orders") << true;
}

void TstStartupLoad::readOnlyDatabaseLoadsWithoutWriting()
{
    QFETCH(bool, firstRun);
    f_->makeDatabase(f_->dataPath());
    // A memo task that the repair would complete. It is counted at the end to show it is still
    // open.
    f_->execOn(f_->dataPath(), {"insert into Tasks (OrderID, TaskShort, Completed) values (1, 'File Attachment - a.pdf', 0)"});
    // Every job is made due, so any write the load tried would show in the log.
    for (const StartupJobFlag &j : StartupJobFlags)
        App().Settings.*j.done = false;
    f_->host.firstRun = firstRun;
    // Sample orders would be offered in the first-run row if the load were allowed to write.
    App().Settings.SampleOrdersCheckbox = true;
    App().Settings.DemoEntryAdded = false;
    // Tests run as root, who may write any file: SQLite is made to open this
    // one for reading only, as it does a write-protected file.
    const QString path = QFileInfo(f_->dataPath()).absoluteFilePath();
    // Compares absolute paths, so the hook matches however the load spells the path. Every other
    // file still opens writable.
    setReadOnlyOpenForTesting([path](const QString &p) { return QFileInfo(p).absoluteFilePath() == path; });
    // Clears the hook when the function returns, even after a failed QCOMPARE, so later tests open
    // their files writable.
    const auto writable = qScopeGuard([] { setReadOnlyOpenForTesting({}); });
    const QByteArray before = TestSupport::readFile(path);

    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    // Exactly one message: the read-only notice, with the absolute path.
    QCOMPARE(f_->messages.texts(), QStringList{readOnlyDatabase(path)});
    QVERIFY(f_->host.databaseReadOnly);
    // Told before the commands come on, so the changing ones never do.
    QVERIFY(f_->log.indexOf("read-only") < f_->log.indexOf("commands on"));
    QVERIFY(f_->log.contains("load orders"));
    // The users are read, told that nothing may be stored.
    QVERIFY(f_->log.contains("read users"));
    QVERIFY(!f_->log.contains("load users"));
    QVERIFY(f_->log.contains("search on"));
    // No write is tried: no default rows, no samples, no memo repair; each
    // stays due for a start that may write.
    QCOMPARE(jobsIn(f_->log), QStringList{});
    QVERIFY(!f_->log.contains("sample orders"));
    // firstRun is left as it was, so the samples stay due for a start that may write.
    QCOMPARE(f_->host.firstRun, firstRun);
    // Every job's flag stays false. QVERIFY2 names the key of any flag that was set.
    for (const StartupJobFlag &j : StartupJobFlags)
        QVERIFY2(!(App().Settings.*j.done), j.key);
    QVERIFY(!App().Settings.SetAttachmentMemosToComplete);
    // The memo task is still open in the file itself.
    QCOMPARE(f_->count(path, "select count(*) as n from Tasks where Completed = 0"), 1);
    QCOMPARE(TestSupport::readFile(path), before);
    QVERIFY(!QFileInfo::exists(path + "-journal"));

    // The same file writable again: a usual load, with no word about it.
    setReadOnlyOpenForTesting({});
    f_->dm.close();
    // Messages and log are emptied so the checks below see only the second load.
    f_->messages.messages.clear();
    f_->log.clear();
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    QVERIFY(f_->messages.messages.isEmpty());
    QVERIFY(!f_->host.databaseReadOnly);
    // With writes allowed, every job that stayed due now runs.
    QCOMPARE(jobsIn(f_->log), jobNames());
}

void TstStartupLoad::attachmentMemosCompletedOnce()
{
    f_->makeDatabase(f_->dataPath());
    // Rows become tasks 1 to 5 in this order. Tasks 1 and 2 match the memo forms; task 3 does not;
    // task 4 differs only in case; task 5 was completed long ago.
    f_->execOn(f_->dataPath(), {
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'File Attachment - quote.pdf', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'File attached, drawing.png', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'Call the supplier', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'file attachment - lower case', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed, CompletedDate) values (2, 'File Attachment - old.pdf', '2023-01-02 10:00:00', 1, '2023-02-03 11:00:00')",
    });

    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    // The exact CompletedDate text the repair must write; the time the load uses under the fixture
    // has to give it.
    const QString today = "2024-05-06 09:30:00";
    // Reads through the load's own connection and returns "Completed CompletedDate". It returns
    // "?" when no such task exists, and "0 " for an open task whose date is empty.
    auto state = [&](int id) {
        Query q(TdmOrders::dbKavelund(), "select Completed, CompletedDate from Tasks where TaskID = :id");
        q.bind(":id", id);
        return q.first() ? QString::number(q.integer("Completed")) + " " + q.text("CompletedDate") : QString("?");
    };
    QCOMPARE(state(1), "1 " + today);
    QCOMPARE(state(2), "1 " + today);
    // An unrelated task stays open.
    QCOMPARE(state(3), QStringLiteral("0 "));
    // The lower-case memo stays open, so the match is case-sensitive.
    QCOMPARE(state(4), QStringLiteral("0 "));
    // An already completed memo keeps its old completion time.
    QCOMPARE(state(5), QStringLiteral("1 2023-02-03 11:00:00"));
    QVERIFY(App().Settings.SetAttachmentMemosToComplete);
    // The flag is also saved in the settings file, so the repair never runs again.
    QVERIFY(IniFile(f_->settingsFile()).readBool("Preferences", "SetAttachmentMemosToComplete", false));

    // A memo of that form written later stays open at the next start.
    f_->dm.close();
    // This becomes task 6, written after the flag was set.
    f_->execOn(f_->dataPath(), {"insert into Tasks (OrderID, TaskShort, Completed) values (1, 'File Attachment - new.pdf', 0)"});
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    // The flag is set, so the repair does not run and the new memo stays open.
    QCOMPARE(state(6), QStringLiteral("0 "));
}

void TstStartupLoad::failedMemoRepairIsTriedAgain()
{
    f_->makeDatabase(f_->dataPath());
    // The memos cannot be written: the update of a due memo is refused.
    f_->execOn(f_->dataPath(),
               {"insert into Tasks (OrderID, TaskShort, Completed) values (1, 'File Attachment - a.pdf', 0)",
                "create trigger RefuseTaskUpdates before update on Tasks begin select raise(abort, 'refused'); end"});
    // A refused update neither fails the load nor shows a message.
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    QVERIFY(f_->messages.messages.isEmpty());
    // The flag stays false in memory and in the file, so the next start tries the repair again.
    QVERIFY(!App().Settings.SetAttachmentMemosToComplete);
    QVERIFY(!IniFile(f_->settingsFile()).readBool("Preferences", "SetAttachmentMemosToComplete", false));
}

void TstStartupLoad::missingIndexesAreMadeAtTheStart()
{
    // A file made before the sent mails' index joined the layout gets it at
    // its next start, with any other index it lacks, and nothing is said.
    f_->makeDatabase(f_->dataPath());
    // Drops two of the layout's indexes. The checks count them as 0 before the load and 2 after.
    f_->execOn(f_->dataPath(), {"drop index IX_EmailStore_DateSent", "drop index IX_Tasks_OrderID"});
    const QString missing = "select count(*) as n from sqlite_master where type = 'index' and name in "
                            "('IX_EmailStore_DateSent', 'IX_Tasks_OrderID')";
    QCOMPARE(f_->count(f_->dataPath(), missing), 0);
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    QCOMPARE(f_->count(f_->dataPath(), missing), 2);
    // Rebuilding the indexes shows no message.
    QVERIFY(f_->messages.messages.isEmpty());
}

void TstStartupLoad::oneTimeDefaultsRunOnce()
{
    f_->makeDatabase(f_->dataPath());
    // Every job is made due for this first load.
    for (const StartupJobFlag &j : StartupJobFlags)
        App().Settings.*j.done = false;

    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    // Every job ran once, in table order.
    QCOMPARE(jobsIn(f_->log), jobNames());
    // Between the enabled commands and the users.
    QVERIFY(f_->log.indexOf("commands on") < f_->log.indexOf("carriers"));
    QVERIFY(f_->log.indexOf("order units") < f_->log.indexOf("load users"));
    const IniFile ini(f_->settingsFile());
    for (const StartupJobFlag &j : StartupJobFlags) {
        QVERIFY2(App().Settings.*j.done, j.key);
        // The order units' flag waits for the next save.
        const bool saved = QLatin1String(j.key) != QLatin1String("InsertOrderUnitsDefaults");
        QCOMPARE(ini.readBool("Preferences", j.key, false), saved);
    }

    // The second load runs no job, since every flag is now set.
    f_->log.clear();
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    QCOMPARE(jobsIn(f_->log), QStringList{});
}

void TstStartupLoad::failedDefaultIsTriedAgain_data()
{
    QTest::addColumn<int>("failing");
    // One row per job, named after it. The row holds the job's index in StartupJobFlags.
    for (int i = 0; i < int(std::size(StartupJobFlags)); ++i)
        QTest::addRow("%s", StartupJobFlags[i].job) << i;
}

void TstStartupLoad::failedDefaultIsTriedAgain()
{
    QFETCH(int, failing);
    // A reference into the array, so &j != &bad below picks out exactly this job by address.
    const StartupJobFlag &bad = StartupJobFlags[failing];
    f_->makeDatabase(f_->dataPath());
    for (const StartupJobFlag &j : StartupJobFlags)
        App().Settings.*j.done = false;
    // Only this job fails. The others run and mark their flags.
    f_->services.failingJobs.insert(bad.job);

    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    // The other jobs still ran and were marked; the failed one was not.
    QCOMPARE(jobsIn(f_->log), jobNames());
    for (const StartupJobFlag &j : StartupJobFlags)
        QCOMPARE(App().Settings.*j.done, &j != &bad);
    // The failed job's flag is not saved either, so a restart sees it as still due.
    QVERIFY(!IniFile(f_->settingsFile()).readBool("Preferences", bad.key, false));

    // The next start (settings read back from the file) tries only that one.
    TSettings reread;
    // Reads the settings back from the file into a new object, as a fresh start would.
    LoadSettings(reread, App().AppDataFolder, App().DocumentsFolder);
    // Keeps the order units' flag from memory, since oneTimeDefaultsRunOnce shows it is not in the
    // file until a later save.
    reread.InsertOrderUnitsDefaults = App().Settings.InsertOrderUnitsDefaults;
    App().Settings = reread;
    f_->services.failingJobs.clear();
    f_->log.clear();
    f_->dm.close();
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    // Only the job that failed runs again, and this time it is marked.
    QCOMPARE(jobsIn(f_->log), QStringList{bad.job});
    QVERIFY(App().Settings.*bad.done);
}

void TstStartupLoad::sampleOrders_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("demoAdded");
    QTest::addColumn<bool>("checkbox");
    QTest::addColumn<bool>("shown");
    // Samples are shown only on a first run, with the box ticked and no samples added yet; each
    // other row fails one of these.
    QTest::addRow("first run") << true << false << true << true;
    QTest::addRow("first run, sample orders unticked") << true << false << false << false;
    QTest::addRow("first run, samples already added") << true << true << true << false;
    QTest::addRow("not a first run") << false << false << true << false;
}

void TstStartupLoad::sampleOrders()
{
    QFETCH(bool, firstRun);
    QFETCH(bool, demoAdded);
    QFETCH(bool, checkbox);
    QFETCH(bool, shown);
    f_->makeDatabase(f_->dataPath());
    f_->host.firstRun = firstRun;
    App().Settings.DemoEntryAdded = demoAdded;
    App().Settings.SampleOrdersCheckbox = checkbox;

    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    QCOMPARE(f_->log.contains("sample orders"), shown);
    // Showing the samples clears firstRun, while a row that shows none leaves it as set.
    QCOMPARE(f_->host.firstRun, firstRun && !shown);
    if (shown)
        QVERIFY(f_->log.indexOf("load users") < f_->log.indexOf("sample orders"));
}

void TstStartupLoad::actOrderAndAlerts_data()
{
    QTest::addColumn<bool>("actOrder");
    QTest::addColumn<bool>("alerts");
    // Every combination of the two host flags.
    QTest::addRow("neither") << false << false;
    QTest::addRow("order from the link") << true << false;
    QTest::addRow("alerts pending") << false << true;
    QTest::addRow("both") << true << true;
}

void TstStartupLoad::actOrderAndAlerts()
{
    QFETCH(bool, actOrder);
    QFETCH(bool, alerts);
    f_->makeDatabase(f_->dataPath());
    f_->host.actOrder = actOrder;
    f_->host.alerts = alerts;
    QCOMPARE(f_->runLoad(), StartupLoad::Loaded);
    QCOMPARE(f_->log.contains("act order"), actOrder);
    QCOMPARE(f_->log.contains("overdue alerts"), alerts);
    // The alerts flag is always cleared by the end of the load, whether or not it was set.
    QVERIFY(!f_->host.alerts);
    if (alerts)
        QCOMPARE(f_->log.last(), QStringLiteral("overdue alerts"));
    if (actOrder)
        QVERIFY(f_->log.indexOf("act order") < f_->log.indexOf("search on"));
}

// Builds the application object and runs every private slot of the class. The .moc include that
// follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstStartupLoad)
#include "tst_startupload.moc"
