// Pointing the connection at a file, the data-source entry and the version check.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/databaseconnection.h"
#include "core/settings.h"
#include "platform/registry.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The exact text the message recorder must capture when re-pointing an open connection fails; the
// tests compare whole texts, so any change in wording at the source breaks them.
const QString AdoError = QStringLiteral("An error occurred while updating the ADO Database Connection.");
// Shown when the version cannot be read: an empty Version table, no table at all, or no open
// connection.
const QString VersionError = QStringLiteral("An error occurred while checking the Purvexa Database Version.");
}

// Each test function gets a fresh temporary folder, data module and message recorder from init(),
// and drives the free functions of the connection code against them; nothing carries over between
// functions or data rows.
class TstDatabaseConnection : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and before every data row, so each row starts
    // with a closed data module and an empty message list.
    void init();
    // The data module goes first, so any database it has open inside the temporary folder is
    // closed before that folder and its files are removed.
    void cleanup();

    void closedConnectionOnlyChangesTheCaption();
    void openConnectionMovesToTheNewFile();
    void failedReopenSaysNotConnected();
    void folderNames_data();
    void folderNames();
    void switchDatabaseLink_data();
    void switchDatabaseLink();
    void pathFromDataSource_data();
    void pathFromDataSource();
    void versionCheck_data();
    void versionCheck();
    void versionCheckWithoutConnection();

private:
    QString makeDatabase(const QString &name);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TdmOrders> dm_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstDatabaseConnection::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    dm_ = std::make_unique<TdmOrders>();
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstDatabaseConnection::cleanup()
{
    dm_.reset();
    messages_.reset();
    dir_.reset();
}

// On failure this only warns and still returns the path; the caller's following open() then fails
// its QVERIFY, so the test stops at a clear point.
QString TstDatabaseConnection::makeDatabase(const QString &name)
{
    const QString path = dir_->filePath(name);
    QString error;
    if (!TestDb::createEmpty(path, &error))
        qWarning() << error;
    return path;
}

// Uses the real home folder, because DatabaseFolderName abbreviates paths below home to "~". With
// the data module closed, SetDatabaseConnection still reports connected, fills the caption and
// leaves the module closed without showing any message.
void TstDatabaseConnection::closedConnectionOnlyChangesTheCaption()
{
    // The database where a new user's is: the header names its folder.
    const QString folder = QDir::homePath() + "/Documents/Purvexa";
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/KavelundPurvexa.mdb";
    QString error;
    QVERIFY2(TestDb::createEmpty(path, &error), qPrintable(error));
    const DatabaseConnectionCaption caption = SetDatabaseConnection(*dm_, path);
    QVERIFY(caption.connected);
    // The caption text names only the folder; the full file path goes into the hint.
    QCOMPARE(caption.text, QStringLiteral("Database on ~/Documents/Purvexa"));
    QCOMPARE(caption.hint, path);
    QVERIFY(!dm_->isOpen());
    QVERIFY(messages_->messages.isEmpty());
}

// Here the module is already open on the first file, so the call has to reopen it on the second
// one rather than just change the caption.
void TstDatabaseConnection::openConnectionMovesToTheNewFile()
{
    const QString first = makeDatabase("first.mdb");
    const QString second = makeDatabase("second.mdb");
    QVERIFY(dm_->open(first));
    const DatabaseConnectionCaption caption = SetDatabaseConnection(*dm_, second);
    QVERIFY(caption.connected);
    QVERIFY(dm_->isOpen());
    QCOMPARE(dm_->databasePath(), second);
    QCOMPARE(caption.hint, second);
}

// The target file was never created, so the reopen fails; the caption then says not connected, the
// hint appends the path, and exactly one AdoError is shown.
void TstDatabaseConnection::failedReopenSaysNotConnected()
{
    QVERIFY(dm_->open(makeDatabase("first.mdb")));
    const QString missing = dir_->filePath("missing.mdb");
    const DatabaseConnectionCaption caption = SetDatabaseConnection(*dm_, missing);
    QVERIFY(!caption.connected);
    QCOMPARE(caption.text, QStringLiteral("Database not Connected"));
    QCOMPARE(caption.hint, "Database not Connected - " + missing);
    QCOMPARE(messages_->texts(), QStringList{AdoError});
    QVERIFY(!dm_->isOpen());
    // Opening a missing file with SQLite would normally create an empty one; this check holds that
    // the failed reopen leaves no such file behind.
    QVERIFY(!QFileInfo::exists(missing));
}

// Rules shown by the rows: a home prefix becomes "~", and a folder with at most two names below
// home or the root is kept whole. Anything deeper keeps only its last two folder names after "…";
// for example home/work/shared/office/X gives "…/office/X". A file in the root gives "/", and an
// empty path gives an empty name.
void TstDatabaseConnection::folderNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    const QString home = QDir::homePath();
    QTest::addRow("below home") << home + "/Documents/Purvexa/KavelundPurvexa.mdb" << "~/Documents/Purvexa";
    QTest::addRow("home itself") << home + "/KavelundPurvexa.mdb" << "~";
    QTest::addRow("deep below home") << home + "/work/shared/office/Purvexa/KavelundPurvexa.mdb"
                                     << QString::fromUtf8("…/office/Purvexa");
    QTest::addRow("a mounted share") << "/mnt/office/KavelundPurvexa.mdb" << "/mnt/office";
    QTest::addRow("deep in a share") << "/mnt/office/shared/Purvexa/KavelundPurvexa.mdb"
                                     << QString::fromUtf8("…/shared/Purvexa");
    QTest::addRow("the root") << "/KavelundPurvexa.mdb" << "/";
    QTest::addRow("no file") << "" << "";
}

void TstDatabaseConnection::folderNames()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QCOMPARE(DatabaseFolderName(path), folder);
}

// The file the program's connection is on, as SQLite names it.
static QString connectedFile()
{
    // Reads the program's shared static connection rather than dm_, so the check sees the file
    // that every other part of the program would use.
    QSqlDatabase db = TdmOrders::dbKavelund();
    if (!db.isOpen())
        return QStringLiteral("<closed>");
    Query q(db, QStringLiteral("pragma database_list"));
    // canonicalFilePath resolves symbolic links in temporary paths, so both sides of the caller's
    // comparison use one spelling. The "<closed>" and "<error>" texts can never match a real path,
    // so such a case fails the comparison visibly.
    return q.first() ? QFileInfo(q.raw().value(2).toString()).canonicalFilePath() : QStringLiteral("<error>");
}

// Only a real database of this program at the shared path may switch the link. When the current
// location names no existing file, the switch is refused as well, even with a good shared
// database.
void TstDatabaseConnection::switchDatabaseLink_data()
{
    QTest::addColumn<QString>("shared");   // "database", "garbage", "foreign", "missing"
    QTest::addColumn<bool>("locationIsFile");
    QTest::addColumn<bool>("switched");
    QTest::addRow("shared database opens") << "database" << true << true;
    QTest::addRow("shared file is no database") << "garbage" << true << false;
    QTest::addRow("shared file belongs to another program") << "foreign" << true << false;
    QTest::addRow("no shared file") << "missing" << true << false;
    QTest::addRow("location names no file") << "database" << false << false;
}

void TstDatabaseConnection::switchDatabaseLink()
{
    QFETCH(QString, shared);
    QFETCH(bool, locationIsFile);
    QFETCH(bool, switched);
    const QString previous = makeDatabase("KavelundPurvexa.mdb");
    QVERIFY(QDir(dir_->path()).mkpath("shared"));
    const QString sharedPath = dir_->filePath("shared/KavelundPurvexa.mdb");
    if (shared == "database") {
        makeDatabase("shared/KavelundPurvexa.mdb");
    } else if (shared == "garbage") {
        QFile f(sharedPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file exists but holds plain text instead of a database.
        f.write("not a database at all, just some text in a file that is long enough");
    } else if (shared == "foreign") {
        // A valid SQLite file whose only table is unknown to this program. It is built on a
        // separately named connection, so the program's default connection stays untouched.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        other.setDatabaseName(sharedPath);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("create table Other (x integer)"));
        other.close();
        // The handle has to be dropped before removeDatabase; otherwise Qt warns that the
        // connection is still in use.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("foreign");
    }
    QVERIFY(dm_->open(previous));
    TSettings settings;
    // In the refusing row the location points into a "gone" folder that was never created.
    settings.DatabaseLocation = locationIsFile ? previous : dir_->filePath("gone/KavelundPurvexa.mdb");
    const QString location = settings.DatabaseLocation;

    DatabaseConnectionCaption caption;
    // Returns whether the link moved and fills the caption for the connection in use afterwards.
    QCOMPARE(SwitchDatabaseLink(settings, sharedPath, &caption), switched);
    // Settings and connection never disagree, and the program keeps a database.
    const QString expectedFile = switched ? sharedPath : previous;
    QCOMPARE(connectedFile(), QFileInfo(expectedFile).canonicalFilePath());
    QCOMPARE(settings.DatabaseLocation, switched ? sharedPath : location);
    // Connected in every row, refusals included, because the previous database stays open when the
    // switch is refused.
    QVERIFY(caption.connected);
    QCOMPARE(caption.hint, switched ? sharedPath : location);
    QVERIFY(messages_->messages.isEmpty());
}

void TstDatabaseConnection::pathFromDataSource_data()
{
    QTest::addColumn<bool>("keyExists");
    QTest::addColumn<QString>("dbq");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("path");
    QTest::addRow("no entry") << false << "" << false << "unchanged";
    QTest::addRow("entry with a path") << true << "/srv/KavelundPurvexa.mdb" << true << "/srv/KavelundPurvexa.mdb";
    QTest::addRow("entry without a path") << true << "" << true << "";
}

void TstDatabaseConnection::pathFromDataSource()
{
    QFETCH(bool, keyExists);
    QFETCH(QString, dbq);
    QFETCH(bool, found);
    QFETCH(QString, path);
    // An in-memory registry stands in for the platform one through Registry::install, so the test
    // never touches the user's real data-source entries.
    MemoryRegistry registry;
    if (keyExists)
        registry.addKey(RegistryRoot::CurrentUser, OdbcDataSourceKey);
    if (!dbq.isEmpty())
        registry.setString(RegistryRoot::CurrentUser, OdbcDataSourceKey, "DBQ", dbq);
    Registry::install(&registry);
    // Starts from a marker text, so the "no entry" row can prove that the function leaves the
    // out-parameter alone when the key is missing.
    QString result = QStringLiteral("unchanged");
    QCOMPARE(GetDatabasePathFromDsn(result), found);
    // Uninstalled before the following QCOMPARE, because a failing comparison returns from the
    // function and would otherwise leave a pointer to this stack-local registry installed.
    Registry::install(nullptr);
    QCOMPARE(result, path);
}

// Each row changes the fresh empty database through its statements. The rows rely on that database
// starting with one Version row that reads "4.0.0" with empty notes. The expected version is
// always "4.0.0", and only the first row of the table is read: in "first row counts" an added
// older row changes nothing.
void TstDatabaseConnection::versionCheck_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("current") << QStringList{"update Version set BriefNotes = 'Spring build'"} << true << "4.0.0"
                             << "Spring build" << QStringList{};
    QTest::addRow("older") << QStringList{"update Version set VersionStr = '3.1.0'"} << false << "3.1.0" << ""
                           << QStringList{};
    // Compared exactly, as the upgrades write it.
    QTest::addRow("different spelling") << QStringList{"update Version set VersionStr = '4.0'"} << false << "4.0"
                                        << "" << QStringList{};
    QTest::addRow("first row counts")
        << QStringList{"insert into Version (VersionStr, BriefNotes) values ('3.1.0', 'second')"} << true << "4.0.0"
        << "" << QStringList{};
    QTest::addRow("empty table") << QStringList{"delete from Version"} << false << "Unknown" << ""
                                 << QStringList{VersionError};
    QTest::addRow("no table") << QStringList{"drop table Version"} << false << "Unknown" << ""
                              << QStringList{VersionError};
}

void TstDatabaseConnection::versionCheck()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, current);
    QFETCH(QString, version);
    QFETCH(QString, notes);
    QFETCH(QStringList, shown);
    QVERIFY(dm_->open(makeDatabase("KavelundPurvexa.mdb")));
    for (const QString &sql : statements) {
        Query q(TdmOrders::dbKavelund(), sql);
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
    QString v, expected, n;
    // All three strings come back by reference; the result is true only when the stored version
    // equals the expected one character for character.
    QCOMPARE(CheckDatabaseVersion(v, expected, n), current);
    QCOMPARE(v, version);
    QCOMPARE(expected, QStringLiteral("4.0.0"));
    QCOMPARE(n, notes);
    QCOMPARE(messages_->texts(), shown);
}

// dm_ is never opened here, so the check has no connection to read; it still fills the expected
// version and reports VersionError once.
void TstDatabaseConnection::versionCheckWithoutConnection()
{
    QString v, expected, n;
    QVERIFY(!CheckDatabaseVersion(v, expected, n));
    QCOMPARE(v, QStringLiteral("Unknown"));
    QCOMPARE(expected, QStringLiteral("4.0.0"));
    QCOMPARE(messages_->texts(), QStringList{VersionError});
}

QTEST_MAIN(TstDatabaseConnection)
#include "tst_databaseconnection.moc"
