/*
 * Checks how the program readies a user's folders at start and how a start hands over to a copy
 * already running. PrepareUserFolders takes the program, settings and data folders. On a first
 * start it copies the shipped initial files, and on a later start it only adds missing templates.
 * When an older installation kept its files beside the program, it moves or copies them into the
 * user's folders and rewrites the paths in the settings file. Each case records what would have
 * been shown in a RecordingMessageService it creates first. HandOverToRunningInstance and
 * SingleInstance are tried against a listener in this process and against the built program run as
 * child processes.
 */
#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "core/startup.h"
#include "platform/apppaths.h"
#include "platform/inifile.h"
#include "platform/singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <thread>
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

using TestSupport::readFile;
using TestSupport::writeFile;

namespace {

// Whether the process holds the file open (its descriptors under /proc).
bool holdsOpen(qint64 pid, const QString &path)
{
    // The canonical path resolves links, so it compares equal to the target the kernel reports. It
    // is empty for a missing file, and then nothing matches.
    const QString target = QFileInfo(path).canonicalFilePath();
    // Linux keeps a link here for each descriptor the process holds. System keeps links to sockets
    // and pipes in the listing.
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (!target.isEmpty() && QFile::symLinkTarget(descriptors.filePath(fd)) == target)
            return true;
    return false;
}

} // namespace

// The cases work in the real home folders of the user running the tests, which init empties before
// each one.
class TstStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void foldersComeFromTheUsersHome();
    void freshInstallationGetsInitialFiles();
    void newProfileIsForTheUserAlone();
    void missingStarterDatabaseWarnsOnceAndGoesOn();
    void existingDatabaseSurvivesFirstStart();
    void secondStartIsNotFirst();
    void laterStartAddsMissingTemplates_data();
    void laterStartAddsMissingTemplates();
    void shippedTemplatesReachANewUser();
    void olderInstallationIsMigrated();
    void migrationKeepsPathsPointingElsewhere();
    void migratedDatabaseHoldsTheCommittedState();
    void programInDataFolderMovesNothing();
    void handOver_data();
    void handOver();
    void noRunningInstanceRunsNormally();
    void realProgramHandsOverAndIgnoreStartsSecond();

private:
    // A program folder laid out as shipped.
    QString makeProgramFolder(const QTemporaryDir &dir, bool withDatabase = true);
};

// Both the settings and the data folder go, so no case sees files an earlier one left.
void TstStartup::init()
{
    // Each case starts as a user who never ran the program.
    QDir(QDir::homePath() + "/.config/Purvexa").removeRecursively();
    QDir(QDir::homePath() + "/Documents/Purvexa").removeRecursively();
}

// Writes the Initialisation Files tree that a first start copies from: a marker, a settings file
// asking for a first run, the starter database unless withDatabase is false, and one template. The
// returned path ends in a slash.
QString TstStartup::makeProgramFolder(const QTemporaryDir &dir, bool withDatabase)
{
    const QString prog = dir.filePath("prog/");
    writeFile(prog + "Initialisation Files/install.tmp", "marker");
    // FirstRun=1 lets the fresh-install case tell that the shipped settings file is the one that
    // was copied.
    writeFile(prog + "Initialisation Files/KavelundPurvexa.ini", "[Preferences]\r\nFirstRun=1\r\n");
    if (withDatabase)
        writeFile(prog + "Initialisation Files/KavelundPurvexa.mdb", "starter database");
    writeFile(prog + "Initialisation Files/Templates/Order.htm", "<html>order</html>");
    return prog;
}

void TstStartup::foldersComeFromTheUsersHome()
{
    const QString home = QDir::homePath();
    // Asking for the folders also creates them, since init removed them and the isDir checks pass.
    QCOMPARE(AppPaths::GetAppDataFolder(), home + "/.config/Purvexa/");
    QCOMPARE(AppPaths::GetDocumentsFolder(), home + "/Documents/Purvexa/");
    QVERIFY(QFileInfo(AppPaths::GetAppDataFolder()).isDir());
    QVERIFY(QFileInfo(AppPaths::GetDocumentsFolder()).isDir());
}

void TstStartup::freshInstallationGetsInitialFiles()
{
    QTemporaryDir dir;
    const QString prog = makeProgramFolder(dir);
    // A leftover test.ini in the program folder must be gone after the start, as the end of the
    // case checks.
    writeFile(prog + "test.ini", "old write test");
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    RecordingMessageService messages;
    // A settings folder without a settings file counts as a first start. Once PrepareUserFolders
    // has filled the folder, it no longer does.
    QVERIFY(IsFirstStart(settings));
    PrepareUserFolders(prog, settings, data);
    QVERIFY(messages.messages.isEmpty());
    // install.tmp and the settings file land in the settings folder. The database and the
    // templates land in the data folder.
    QCOMPARE(readFile(settings + "install.tmp"), QByteArray("marker"));
    QVERIFY(readFile(settings + "KavelundPurvexa.ini").contains("FirstRun=1"));
    QCOMPARE(readFile(data + "KavelundPurvexa.mdb"), QByteArray("starter database"));
    QCOMPARE(readFile(data + "Templates/Order.htm"), QByteArray("<html>order</html>"));
    QVERIFY(!QFileInfo::exists(prog + "test.ini"));
    QVERIFY(!IsFirstStart(settings));
}

void TstStartup::newProfileIsForTheUserAlone()
{
    QTemporaryDir dir;
    const QString prog = makeProgramFolder(dir, false);
    QString error;
    // Here the starter is a real empty database file rather than placeholder bytes.
    QVERIFY2(TestDb::createEmpty(prog + "Initialisation Files/KavelundPurvexa.mdb", &error), qPrintable(error));
    // Shipped files are readable by all.
    QVERIFY(QFile::setPermissions(prog + "Initialisation Files/KavelundPurvexa.mdb", QFileDevice::Permissions(0x6644)));
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    RecordingMessageService messages;
    // Preparing the folders, loading and saving settings and creating a lock are all run, so every
    // file a new profile gets exists for the list below.
    PrepareUserFolders(prog, settings, data);
    QVERIFY(messages.messages.isEmpty());
    TSettings s;
    LoadSettings(s, settings, data);
    QVERIFY(SaveSettings(s, settings, data));
    // The lock's name is derived from the database path.
    const QString lock = GetLockFileName(data + "KavelundPurvexa.mdb");
    QCOMPARE(CreateLockFile(lock, "Ann", 7, "Adding an Order", settings + "KavelundPurvexa.ini"), int(LockCreated));
    // Folders get 0700 and files 0600, so the shipped database loses the group and other read
    // access it had. ReportFooter.dat and ClassicReportHeaderLeft.dat appear through the loading
    // and saving steps.
    const QList<std::pair<QString, int>> expected{
        {settings, 0700},
        {settings + "KavelundPurvexa.ini", 0600},
        {settings + "install.tmp", 0600},
        {data, 0700},
        {data + "KavelundPurvexa.mdb", 0600},
        {data + "Templates", 0700},
        {data + "Templates/Order.htm", 0600},
        {data + "ReportFooter.dat", 0600},
        {data + "ClassicReportHeaderLeft.dat", 0600},
        {lock, 0600},
    };
    for (const auto &[path, mode] : expected)
        QVERIFY2(TestSupport::fileMode(path) == mode, qPrintable(QStringLiteral("%1: %2").arg(path).arg(TestSupport::fileMode(path), 0, 8)));

    // A copy into a shared folder takes the folder's defaults, and one that
    // replaces a file there keeps that file's mode.
    QTemporaryDir shared;
    const QString replaced = shared.filePath("KavelundPurvexa.mdb");
    writeFile(replaced, "the old copy");
    // Qt permission flags that give the file mode 0664, with group write.
    QVERIFY(QFile::setPermissions(replaced, QFileDevice::Permissions(0x6664)));
    QVERIFY2(copyDatabaseFile(data + "KavelundPurvexa.mdb", replaced, &error), qPrintable(error));
    // The replaced file keeps 0664 rather than taking the 0600 of its source.
    QCOMPARE(TestSupport::fileMode(replaced), 0664);
    QVERIFY2(copyDatabaseFile(data + "KavelundPurvexa.mdb", shared.filePath("new.mdb"), &error), qPrintable(error));
    // A new file takes its group and other read bits from the creation mask, not from its 0600
    // source. With a mask of 022, 0044 & ~022 is 0044, so both read bits are set.
    QCOMPARE(TestSupport::fileMode(shared.filePath("new.mdb")) & 0044, 0044 & ~TestSupport::creationMask());
}

void TstStartup::missingStarterDatabaseWarnsOnceAndGoesOn()
{
    QTemporaryDir dir;
    const QString prog = makeProgramFolder(dir, false);
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    RecordingMessageService messages;
    PrepareUserFolders(prog, settings, data);
    // A single warning with only an OK button, however many copies failed.
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].icon, int(IconWarning));
    QCOMPARE(messages.messages[0].buttons, int(ButtonOk));
    // The text names the failed copy's source and destination paths.
    QCOMPARE(messages.messages[0].text,
             "An error occurred while preparing Purvexa for a new user:\n\nCopying file " + prog
                 + "Initialisation Files/KavelundPurvexa.mdb to " + data
                 + "KavelundPurvexa.mdb\n\nPurvexa may encounter errors when initialising.  If errors occur please contact Support for further information.");
    // The copies after the failed one still ran.
    QVERIFY(QFileInfo::exists(data + "Templates/Order.htm"));
}

void TstStartup::existingDatabaseSurvivesFirstStart()
{
    QTemporaryDir dir;
    const QString prog = makeProgramFolder(dir);
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    // The user's database and an edited template exist before the first start. Neither is
    // overwritten, and skipping them raises no warning.
    writeFile(data + "KavelundPurvexa.mdb", "the business's orders");
    writeFile(data + "Templates/Order.htm", "edited by the user");
    RecordingMessageService messages;
    PrepareUserFolders(prog, settings, data);
    QCOMPARE(readFile(data + "KavelundPurvexa.mdb"), QByteArray("the business's orders"));
    QCOMPARE(readFile(data + "Templates/Order.htm"), QByteArray("edited by the user"));
    QVERIFY(messages.messages.isEmpty());
    // The settings file is still copied beside them.
    QVERIFY(QFileInfo::exists(settings + "KavelundPurvexa.ini"));
}

void TstStartup::secondStartIsNotFirst()
{
    QTemporaryDir dir;
    const QString prog = makeProgramFolder(dir);
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    // An existing settings file marks a later start: no initial files are copied.
    writeFile(settings + "KavelundPurvexa.ini", "[Registration]\r\nName=Anna\r\n");
    PrepareUserFolders(prog, settings, data);
    QVERIFY(!QFileInfo::exists(settings + "install.tmp"));
    QVERIFY(!QFileInfo::exists(data + "KavelundPurvexa.mdb"));
}

void TstStartup::laterStartAddsMissingTemplates_data()
{
    // The user's templates folder and edited template as named on disk.
    QTest::addColumn<QString>("userFolder");
    QTest::addColumn<QString>("userFile");
    QTest::addRow("same names") << "Templates" << "PODefault.html";
    // The user's folder and file differ only in case from the shipped names.
    QTest::addRow("names of another case, copied from Windows") << "templates" << "podefault.html";
}

void TstStartup::laterStartAddsMissingTemplates()
{
    QFETCH(QString, userFolder);
    QFETCH(QString, userFile);
    QTemporaryDir dir;
    const QString prog = makeProgramFolder(dir);
    // Shipped templates: one the user has edited, one the user lacks, and an image in a subfolder.
    writeFile(prog + "Initialisation Files/Templates/PODefault.html", "shipped order mail");
    writeFile(prog + "Initialisation Files/Templates/QRDefault.html", "shipped quote mail");
    writeFile(prog + "Initialisation Files/Templates/images/BlankLogo.jpg", "blank logo");
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    // A user from before the templates were shipped, who edited one.
    writeFile(settings + "KavelundPurvexa.ini", "[Registration]\r\nName=Anna\r\n");
    // The user's copy sits under the row's own spelling of the folder and file.
    writeFile(data + userFolder + "/" + userFile, "edited by the user");
    RecordingMessageService messages;
    PrepareUserFolders(prog, settings, data);
    // The added files must go into the user's folder as it is spelled on disk.
    const QString templates = data + userFolder + "/";
    QCOMPARE(readFile(templates + userFile), QByteArray("edited by the user"));
    QCOMPARE(readFile(templates + "QRDefault.html"), QByteArray("shipped quote mail"));
    QCOMPARE(readFile(templates + "images/BlankLogo.jpg"), QByteArray("blank logo"));
    // No second folder or template beside the user's under another case.
    auto named = [](const QString &folder, const QString &name) {
        QStringList found;
        for (const QString &e : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (e.compare(name, Qt::CaseInsensitive) == 0)
                found << e;
        return found;
    };
    QCOMPARE(named(data, "Templates"), QStringList{userFolder});
    QCOMPARE(named(templates, "PODefault.html"), QStringList{userFile});
    QVERIFY(messages.messages.isEmpty());
    // Still no first start: nothing else was copied.
    QVERIFY(!QFileInfo::exists(data + "KavelundPurvexa.mdb"));
}

void TstStartup::shippedTemplatesReachANewUser()
{
    // The program folder as the build makes it: the test runs beside the program.
    const QString prog = QCoreApplication::applicationDirPath() + "/";
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    RecordingMessageService messages;
    PrepareUserFolders(prog, settings, data);
    QVERIFY(messages.messages.isEmpty());
    // Markers in the text show that the real templates were copied, not empty files.
    for (const char *name : {"Templates/PODefault.html", "Templates/QRDefault.html"}) {
        const QByteArray html = readFile(data + name);
        QVERIFY2(html.contains("[BODY_TEXT]") && html.contains("[PLAIN_TEXT_START]"), name);
    }
    // The logo must still decode as a JPEG after its copy.
    QImageReader logo(data + "Templates/images/BlankLogo.jpg");
    QCOMPARE(logo.format(), QByteArray("jpeg"));
    QVERIFY(!logo.read().isNull());
}

void TstStartup::olderInstallationIsMigrated()
{
    QTemporaryDir dir;
    // An old installation kept everything in one folder beside the program.
    const QString prog = dir.filePath("old/");
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    // Three paths point into the old folder, one of them to a file there. Other is a key the
    // migration must keep unchanged.
    writeFile(prog + "KavelundPurvexa.ini",
              ("[Database]\r\nDatabaseLocation=" + prog + "KavelundPurvexa.mdb\r\nDatabaseBackupLocation=" + prog
               + "\r\n[Preferences]\r\nSharedPONumbersLocation=" + prog + "KavelundPurvexaPO.ini\r\nOther=kept\r\n")
                  .toUtf8());
    writeFile(prog + "KavelundPurvexa.mdb", "old orders");
    writeFile(prog + "KavelundPurvexaPO.ini", "[PO]\r\nNext=12\r\n");
    writeFile(prog + "ReportFooter.dat", "footer");
    writeFile(prog + "WebUpdateURLs.ini", "[Urls]\r\n");
    writeFile(prog + "PurchaseOrders/PO-00001.pdf", "pdf");
    writeFile(prog + "PurchaseOrders/Archive/PO-00000.pdf", "old pdf");
    writeFile(prog + "Templates/Order.htm", "template");
    writeFile(prog + "BackupDatabases/b.mdb", "backup");
    // A file beside the program with a name in other case is still found.
    writeFile(prog + "activitieslist.TAL", "reminders");

    RecordingMessageService messages;
    PrepareUserFolders(prog, settings, data);
    QVERIFY(messages.messages.isEmpty());

    // The database moves into the data folder, and the old file stays as a .bak beside the
    // program.
    QCOMPARE(readFile(data + "KavelundPurvexa.mdb"), QByteArray("old orders"));
    QVERIFY(QFileInfo::exists(prog + "KavelundPurvexa.mdb.bak"));
    QVERIFY(!QFileInfo::exists(prog + "KavelundPurvexa.mdb"));
    QCOMPARE(readFile(data + "ReportFooter.dat"), QByteArray("footer"));
    // The file is found under its other-case name and lands under the program's own spelling.
    QCOMPARE(readFile(data + "ActivitiesList.tal"), QByteArray("reminders"));
    // WebUpdateURLs.ini belongs with the settings, not with the data.
    QVERIFY(QFileInfo::exists(settings + "WebUpdateURLs.ini"));
    QVERIFY(QFileInfo::exists(prog + "KavelundPurvexa.ini.bak"));
    // Folders are moved; templates are copied and stay where they were.
    QCOMPARE(readFile(data + "PurchaseOrders/PO-00001.pdf"), QByteArray("pdf"));
    QCOMPARE(readFile(data + "PurchaseOrders/Archive/PO-00000.pdf"), QByteArray("old pdf"));
    QVERIFY(!QFileInfo::exists(prog + "PurchaseOrders"));
    QCOMPARE(readFile(data + "BackupDatabases/b.mdb"), QByteArray("backup"));
    QCOMPARE(readFile(data + "Templates/Order.htm"), QByteArray("template"));
    QVERIFY(QFileInfo::exists(prog + "Templates/Order.htm"));

    // Paths that pointed into the old folder now point into the data folder.
    // SharedPONumbersLocation becomes the folder itself though it named a file, and
    // PurchaseOrderFileDirectory, absent before, is added.
    const IniFile ini(settings + "KavelundPurvexa.ini");
    QCOMPARE(ini.readString("Database", "DatabaseLocation"), data + "KavelundPurvexa.mdb");
    QCOMPARE(ini.readString("Database", "DatabaseBackupLocation"), data);
    QCOMPARE(ini.readString("Preferences", "SharedPONumbersLocation"), data);
    QCOMPARE(ini.readString("Preferences", "PurchaseOrderFileDirectory"), data + "PurchaseOrders/");
    QCOMPARE(ini.readString("Preferences", "Other"), QString("kept"));
}

void TstStartup::migrationKeepsPathsPointingElsewhere()
{
    QTemporaryDir dir;
    const QString prog = dir.filePath("old/");
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    // Every path points outside the old folder, so the migration must leave each one as written.
    writeFile(prog + "KavelundPurvexa.ini",
              "[Database]\r\nDatabaseLocation=/mnt/office/KavelundPurvexa.mdb\r\nDatabaseBackupLocation=/mnt/office/\r\n"
              "[Preferences]\r\nSharedPONumbersLocation=/mnt/office/\r\nPurchaseOrderFileDirectory=/mnt/office/PDF/\r\n");
    // A database already in the data folder is kept beside the migrated one.
    writeFile(data + "KavelundPurvexa.mdb", "newer orders");
    writeFile(prog + "KavelundPurvexa.mdb", "old orders");
    PrepareUserFolders(prog, settings, data);
    const IniFile ini(settings + "KavelundPurvexa.ini");
    QCOMPARE(ini.readString("Database", "DatabaseLocation"), QString("/mnt/office/KavelundPurvexa.mdb"));
    QCOMPARE(ini.readString("Database", "DatabaseBackupLocation"), QString("/mnt/office/"));
    QCOMPARE(ini.readString("Preferences", "SharedPONumbersLocation"), QString("/mnt/office/"));
    QCOMPARE(ini.readString("Preferences", "PurchaseOrderFileDirectory"), QString("/mnt/office/PDF/"));
    // The migrated database takes the usual name, and the one already there is kept as a .bak in
    // the data folder.
    QCOMPARE(readFile(data + "KavelundPurvexa.mdb"), QByteArray("old orders"));
    QCOMPARE(readFile(data + "KavelundPurvexa.mdb.bak"), QByteArray("newer orders"));
}

void TstStartup::migratedDatabaseHoldsTheCommittedState()
{
    // An older installation whose last write was cut off: the database file
    // holds pages of a transaction that never committed, and its journal
    // (with the pages as committed) is still beside it.
    QTemporaryDir dir;
    const QString prog = dir.filePath("old/");
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    writeFile(prog + "KavelundPurvexa.ini", "[Preferences]\r\nOther=kept\r\n");
    // The writer's own database lies outside the old folder; its files are copied in when it
    // "crashes".
    const QString live = dir.filePath("live.mdb");
    const QString note(200, u'c');
    {
        QSqlDatabase db = addSqliteConnection("writer");
        QVERIFY(openOrCreateDatabaseFile(db, live));
        QSqlQuery q(db);
        QVERIFY(q.exec("create table SupplierOrders (OrderID integer primary key, OrderNoteEntry text)"));
        QSqlQuery insert(db);
        QVERIFY(insert.prepare("insert into SupplierOrders (OrderNoteEntry) values (:note)"));
        // Fifty rows of a 200-character note are committed first; these are the state the migrated
        // copy must hold.
        QVERIFY(db.transaction());
        insert.bindValue(":note", note);
        for (int i = 0; i < 50; ++i)
            QVERIFY(insert.exec());
        QVERIFY(db.commit());
        // The committed bytes, kept to show the later write changes the file before its commit.
        const QByteArray committed = readFile(live);
        // A small page cache spills the changed pages into the file before
        // the commit, as a large write does.
        QVERIFY(q.exec("pragma cache_size = 10"));
        QVERIFY(db.transaction());
        // Every row is updated, and 400 rows of 900 characters are added, far more than ten cached
        // pages can hold.
        QVERIFY(q.exec("update SupplierOrders set OrderNoteEntry = 'half-written'"));
        insert.bindValue(":note", QString(900, u'u'));
        for (int i = 0; i < 400; ++i)
            QVERIFY(insert.exec());
        // A rollback journal beside the file shows the transaction is still open.
        QVERIFY(QFileInfo::exists(live + "-journal"));
        QVERIFY2(readFile(live) != committed, "the write reached the file before its commit");
        // The writer "crashes": its files are what the older installation left.
        QVERIFY(QFile::copy(live, prog + "KavelundPurvexa.mdb"));
        QVERIFY(QFile::copy(live + "-journal", prog + "KavelundPurvexa.mdb-journal"));
        // The rollback repairs only the writer's live file; the copies were taken before it.
        QVERIFY(db.rollback());
        db.close();
    }
    // Removed only after the QSqlDatabase object went out of scope with its block, since Qt warns
    // of a connection still in use otherwise.
    QSqlDatabase::removeDatabase("writer");

    RecordingMessageService messages;
    PrepareUserFolders(prog, settings, data);
    QVERIFY(messages.messages.isEmpty());
    // The ".bak" rules stay: the older file is kept beside the program.
    QVERIFY(QFileInfo::exists(prog + "KavelundPurvexa.mdb.bak"));
    QVERIFY(!QFileInfo::exists(prog + "KavelundPurvexa.mdb"));
    // Only the finished database is left in the data folder, with no journal or partial file
    // beside it.
    QVERIFY(!QFileInfo::exists(data + "KavelundPurvexa.mdb-journal"));
    QVERIFY(!QFileInfo::exists(data + "KavelundPurvexa.mdb.part"));

    // The copy opens alone (no journal beside it) and holds what was committed.
    QStringList checks;
    // Both counts start at -1, so a query that fails shows in the comparisons instead of passing
    // quietly.
    int orders = -1;
    int halfWritten = -1;
    {
        QSqlDatabase db = addSqliteConnection("reader");
        QVERIFY(openDatabaseFile(db, data + "KavelundPurvexa.mdb"));
        QSqlQuery q(db);
        if (q.exec("pragma integrity_check"))
            while (q.next())
                checks << q.value(0).toString();
        if (q.exec("select count(*) from SupplierOrders") && q.next())
            orders = q.value(0).toInt();
        if (q.exec("select count(*) from SupplierOrders where OrderNoteEntry = 'half-written'") && q.next())
            halfWritten = q.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase("reader");
    QCOMPARE(checks, QStringList{"ok"});
    // All 50 committed rows are there and none carries the uncommitted update, so the copy holds
    // the state the journal restores.
    QCOMPARE(orders, 50);
    QCOMPARE(halfWritten, 0);
}

void TstStartup::programInDataFolderMovesNothing()
{
    const QString settings = AppPaths::GetAppDataFolder();
    const QString data = AppPaths::GetDocumentsFolder();
    writeFile(data + "KavelundPurvexa.ini", ("[Database]\r\nDatabaseLocation=" + data + "KavelundPurvexa.mdb\r\n").toUtf8());
    writeFile(data + "KavelundPurvexa.mdb", "orders");
    writeFile(data + "PurchaseOrders/a.pdf", "pdf");
    // The program folder and the data folder are the same here.
    PrepareUserFolders(data, settings, data);
    QCOMPARE(readFile(data + "KavelundPurvexa.mdb"), QByteArray("orders"));
    // Nothing was moved, so nothing was renamed to .bak.
    QVERIFY(!QFileInfo::exists(data + "KavelundPurvexa.mdb.bak"));
    QCOMPARE(readFile(data + "PurchaseOrders/a.pdf"), QByteArray("pdf"));
    // The paths are still written.
    const IniFile ini(settings + "KavelundPurvexa.ini");
    QCOMPARE(ini.readString("Database", "DatabaseLocation"), data + "KavelundPurvexa.mdb");
    QCOMPARE(ini.readString("Preferences", "PurchaseOrderFileDirectory"), data + "PurchaseOrders/");
}

void TstStartup::handOver_data()
{
    // Columns: the second start's arguments, whether it hands over and should exit, the words the
    // first one received joined by commas, and whether the second shows the already-running
    // message.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exits");
    QTest::addColumn<QString>("received");
    QTest::addColumn<bool>("anotherInstanceMessage");
    // With no argument the second sends "show yourself" and shows the message. showkavelund and
    // actorder pass as given, with no message. "ActOrder" in other case counts as no argument.
    // Ignore in any case hands nothing over and lets the second run on.
    QTest::addRow("no parameter") << QStringList() << true << "show yourself" << true;
    QTest::addRow("showkavelund") << QStringList{"showkavelund"} << true << "showkavelund" << false;
    QTest::addRow("actorder") << QStringList{"actorder"} << true << "actorder" << false;
    QTest::addRow("actorder in other case") << QStringList{"ActOrder"} << true << "show yourself" << true;
    QTest::addRow("ignore in lower case") << QStringList{"ignore"} << false << "" << false;
    QTest::addRow("IGNORE") << QStringList{"IGNORE"} << false << "" << false;
}

void TstStartup::handOver()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, exits);
    QFETCH(QString, received);
    QFETCH(bool, anotherInstanceMessage);

    SingleInstance first;
    QVERIFY(first.listen());
    QStringList words;
    // Records each word the running copy is sent.
    first.setHandler([&](const QString &w) {
        words << w;
        return 22;
    });
    RecordingMessageService messages;
    // The second start blocks on its socket, so it runs beside this event loop.
    bool result = false;
    std::atomic<bool> done = false;
    std::thread second([&] {
        result = HandOverToRunningInstance(arguments);
        done = true;
    });
    // QTRY_VERIFY runs this thread's event loop while it waits, which lets first accept the
    // connection and call its handler.
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 10000);
    // The thread is joined before result is read.
    second.join();
    QCOMPARE(result, exits);
    QCOMPARE(words.join(","), received);
    if (anotherInstanceMessage)
        QCOMPARE(messages.texts(), QStringList{"Another instance of Purvexa is already running.\n\nThis instance will now exit."});
    else
        QVERIFY(messages.messages.isEmpty());
}

void TstStartup::noRunningInstanceRunsNormally()
{
    RecordingMessageService messages;
    // With nothing listening, the start does not hand over and runs normally.
    QVERIFY(!HandOverToRunningInstance({"actorder"}));
    SingleInstance first;
    QVERIFY(first.listen());
    SingleInstance rival;
    // Once the name is taken, a second listener cannot take it.
    QVERIFY(!rival.listen());
}

void TstStartup::realProgramHandsOverAndIgnoreStartsSecond()
{
    // The build makes the program before this test (tests/CMakeLists.txt).
    const QString program = QCoreApplication::applicationDirPath() + "/purvexa";
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));
    // A user who has started before, with a profile that asks nothing at the
    // start, so that each program runs on to its start-up load.
    TestSupport::writeTestProfile(AppPaths::GetAppDataFolder());
    const QString database = AppPaths::GetDocumentsFolder() + "KavelundPurvexa.mdb";
    QString error;
    // The database the first program loads at its start.
    QVERIFY2(TestDb::createEmpty(database, &error), qPrintable(error));

    QProcess first;
    first.start(program, {});
    QVERIFY(first.waitForStarted());
    // Polled until the first program is listening.
    QTRY_VERIFY_WITH_TIMEOUT(SingleInstance::otherInstanceRunning(), 20000);

    QProcess handOver;
    handOver.start(program, {"showkavelund"});
    // The hand-over start exits with 0 and leaves the first program running.
    QVERIFY(handOver.waitForFinished(20000));
    QCOMPARE(handOver.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    // With "Ignore" the second does not hand over and end: it runs on to its
    // own start-up load, which opens the database.
    QProcess second;
    second.start(program, {"Ignore"});
    QVERIFY(second.waitForStarted());
    // Seen once is enough: the start-up load may close and reopen the file
    // (the automatic backups), so a second look could fall in between.
    bool seenOpen = false;
    // The wait ends when the database is seen open or the process stops running; the assignment
    // records which.
    QTRY_VERIFY_WITH_TIMEOUT((seenOpen = holdsOpen(second.processId(), database))
                                 || second.state() != QProcess::Running,
                             20000);
    QVERIFY2(seenOpen, "the second program ended before it opened the database");
    // Both children are killed and waited for, so none outlives the test.
    second.kill();
    second.waitForFinished();
    first.kill();
    first.waitForFinished();
}

QTEST_MAIN(TstStartup)
#include "tst_startup.moc"
