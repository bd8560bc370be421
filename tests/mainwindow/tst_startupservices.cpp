// The start-up load with the program's own subsystems behind it (the shared
// lock, the daily backups, the update poll, the one-time default rows), on
// real database and settings files; the window is stood in for.

#include "core/appglobals.h"
#include "core/commandhost.h"
#include "core/database/connection.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "core/startupload.h"
#include "core/translation.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "maintenance/autobackup.h"
#include "maintenance/backuplocations.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startupservices.h"
#include "mainwindow/wiredstart.h"
#include "orders/forms/ordertreecontroller.h"
#include "platform/clock.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/modaldriver.h"
#include "support/otherentries.h"
#include "support/startupfixture.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QDir>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QScopeGuard>
#include <QTest>

#include <sqlite3.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

const QString Damaged = QStringLiteral(
    "Purvexa has found that its Database below is damaged, and nothing has been written to it:\n\n");

// A program of this user and settings folder that starts the day's backup
// under the shared lock and is killed half-way through the copy, before it
// could tidy up or release the lock.
int backupKilledHalfWay(const QString &settingsFolder, const QString &dataFolder, const QString &database,
                        const QDateTime &now)
{
    Clock::setNow(now);
    TestSupport::useFolders(settingsFolder, dataFolder);
    App().Settings.DatabaseLocation = database;
    App().Settings.SharedDatabase = true;
    App().Settings.Name = QStringLiteral("Robin Quill");
    FakeWindowHost host;
    host.settings = SharedDatabaseSettingsFrom(App().Settings, App().AppDataFolder, App().DocumentsFolder);
    DatabaseLockScope lock(host.sharedDatabase(), QLatin1String(Actions::AutomatedDatabaseBackup));
    if (!lock.locked())
        return 100;
    SetBackupCopierForTests([](const QString &source, const QString &target, QString *) {
        const QByteArray whole = TestSupport::readFile(source);
        TestSupport::writeFile(target + QStringLiteral(".part"), whole.left(whole.size() / 2));
        std::raise(SIGKILL);
        return false;
    });
    CreateAutoBackup();
    return 101;
}

// The window, with work of another computer begun as it reads the list. A
// first read that fails stands in for one that met another computer's long
// change: what it could not read is held back as the loader holds it.
class WindowWithOthersAtWork : public TfrmMainKavelundPurvexa
{
public:
    std::function<void()> meanwhile;
    QStringList firstReadFails;
    QStringList loadOrders(bool holdFailures) override
    {
        if (holdFailures && !firstReadFails.isEmpty())
            return std::exchange(firstReadFails, {});
        if (meanwhile)
            meanwhile();
        return TfrmMainKavelundPurvexa::loadOrders(holdFailures);
    }
};

// A save as another computer makes it, on a thread of its own so that the
// start goes on meanwhile: it takes the shared lock first, as every command
// does, then writes on a connection of its own with the program's busy
// time-out. Begun once, at the first begin().
class AnotherComputersSave
{
public:
    static inline const QString Stored = QStringLiteral("stored");
    static inline const QString ToldInUse = QStringLiteral("told that the database is in use");
    static inline const QString NotBegun = QStringLiteral("not begun");

    AnotherComputersSave(QString path, QString settingsFile)
        : path_(std::move(path))
        , settingsFile_(std::move(settingsFile))
    {
    }
    ~AnotherComputersSave() { result(); }
    AnotherComputersSave(const AnotherComputersSave &) = delete;
    AnotherComputersSave &operator=(const AnotherComputersSave &) = delete;

    void begin()
    {
        std::call_once(begun_, [this] { thread_ = std::thread([this] { result_ = save(); }); });
    }
    // Stored, ToldInUse, NotBegun, or SQLite's reason the save failed.
    QString result()
    {
        if (thread_.joinable())
            thread_.join();
        return result_;
    }

private:
    QString save()
    {
        const QString lockPath = GetLockFileName(path_);
        if (CreateLockFile(lockPath, QStringLiteral("Sam Birch"), 4242, QLatin1String(Actions::EditOrder),
                           settingsFile_)
            != LockCreated)
            return ToldInUse;
        const auto unlock = qScopeGuard([&] { QFile::remove(lockPath); });
        QString failure;
        const QString name = QStringLiteral("anotherComputer");
        {
            QSqlDatabase db = addSqliteConnection(name);
            if (openDatabaseFile(db, path_, &failure)) {
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("insert into Audit (AuditDate, Name, Detail) values "
                                           "('2024-05-06 09:31:00', 'Sam Birch', 'Saved an order')")))
                    failure = q.lastError().text();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return failure.isEmpty() ? Stored : failure;
    }

    const QString path_;
    const QString settingsFile_;
    std::once_flag begun_;
    std::thread thread_;
    QString result_ = NotBegun;
};

// The backups of a start begun before midnight, run just after it.
class BackupsAfterMidnight : public SubsystemStartupServices
{
public:
    using SubsystemStartupServices::SubsystemStartupServices;
    DailyBackupResult createDailyBackups(const QString &databasePath) override
    {
        Clock::setNow(QDateTime(Clock::today().addDays(1), QTime(0, 0, 1)));
        return SubsystemStartupServices::createDailyBackups(databasePath);
    }
};

// The main window serves both the commands and the start-up load; its poll
// timer is one and the same for both.
class WindowStandIn : public FakeWindowHost, public FakeStartupHost
{
public:
    explicit WindowStandIn(QStringList &log) : FakeStartupHost(log) {}
    void stopUpdatePoll() override
    {
        FakeWindowHost::stopUpdatePoll();
        FakeStartupHost::stopUpdatePoll();
    }
};

} // namespace

class TstStartupServices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backupsUnderTheSharedLock_data();
    void backupsUnderTheSharedLock();
    void somethingElseAtTodaysBackupName_data();
    void somethingElseAtTodaysBackupName();
    void noFreeNameForTodaysBackup_data();
    void noFreeNameForTodaysBackup();
    void updatePoll_data();
    void updatePoll();
    void realDefaultRowsWrittenOnce();
    void oldDatabaseUpgradedAtStart_data();
    void oldDatabaseUpgradedAtStart();
    void readOnlyDatabaseInTheWindow_data();
    void readOnlyDatabaseInTheWindow();
    void truncatedDatabaseIsNotBackedUp();
    void damageFoundWhereverTheStartReads_data();
    void damageFoundWhereverTheStartReads();
    void damageMetByACommandIsNamedOnce_data();
    void damageMetByACommandIsNamedOnce();
    void aSaveMeanwhileIsNotFailedByTheStart_data();
    void aSaveMeanwhileIsNotFailedByTheStart();
    void startPassingMidnightCopiesOnlyACheckedFile_data();
    void startPassingMidnightCopiesOnlyACheckedFile();
    void damagedDatabaseOffersTheNewestBackup_data();
    void damagedDatabaseOffersTheNewestBackup();
    void onlyAnIntactRegularBackupIsOffered_data();
    void onlyAnIntactRegularBackupIsOffered();
    void failedRestoreNamesTheFile_data();
    void failedRestoreNamesTheFile();
    void missingIndexesWaitForTheSharedLock_data();
    void missingIndexesWaitForTheSharedLock();
    void workFilesOfKilledRuns_data();
    void workFilesOfKilledRuns();

private:
    // A host whose lock settings are the ones in App().Settings.
    static void takeSettings(FakeWindowHost &host)
    {
        host.settings = SharedDatabaseSettingsFrom(App().Settings, App().AppDataFolder, App().DocumentsFolder);
    }

    std::unique_ptr<StartupFixture> f_;
};

void TstStartupServices::init()
{
    f_ = std::make_unique<StartupFixture>();
    QVERIFY(f_->isReady());
}

void TstStartupServices::cleanup()
{
    f_.reset();
}

void TstStartupServices::backupsUnderTheSharedLock_data()
{
    QTest::addColumn<bool>("heldByOther");
    QTest::addRow("lock free") << false;
    QTest::addRow("another computer holds the lock") << true;
}

void TstStartupServices::backupsUnderTheSharedLock()
{
    QFETCH(bool, heldByOther);
    f_->makeDatabase(f_->dataPath());
    App().Settings.SharedDatabase = true;
    App().Settings.DatabaseLocation = f_->dataPath();
    App().Settings.Name = "Robin Quill";
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    const QString lockPath = GetLockFileName(f_->dataPath());
    if (heldByOther)
        QCOMPARE(CreateLockFile(lockPath, "Sam Birch", 4242, "Edit an Order", f_->file("other.ini")),
                 int(LockCreated));
    const QByteArray lockBefore = heldByOther ? TestSupport::readFile(lockPath) : QByteArray();

    QStringList statuses;
    SubsystemStartupServices services(commandHost, [&statuses](const QString &text) { statuses << text; });
    StartupLoad load(f_->host, services, f_->dm);
    // A held lock only costs today's backups: no word, and the load goes on.
    QCOMPARE(load.tmrLoadOrdersTimer(), StartupLoad::Loaded);
    const QDate today = Clock::today();
    QCOMPARE(QFileInfo::exists(AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today)), !heldByOther);
    QCOMPARE(QFileInfo::exists(LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, today)), !heldByOther);
    const QStringList shown{TranslateText("Automatically backing up your PROGRAM_NAME Database..."),
                            TranslateText("Automatically backing up your PROGRAM_NAME Database Locally...")};
    QCOMPARE(statuses, heldByOther ? QStringList() : shown);
    QVERIFY(f_->messages.messages.isEmpty());
    QCOMPARE(commandHost.inUseShown, QStringList{});
    QCOMPARE(QFileInfo::exists(lockPath), heldByOther);
    if (heldByOther)
        QCOMPARE(TestSupport::readFile(lockPath), lockBefore);
    // No update notice: the others need not reload for a backup.
    QVERIFY(!QFileInfo::exists(GetUpdateFileName(lockPath)));
}

namespace {

// Every entry of a folder, whatever it is.
QStringList entriesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A day's backup file as the day's first start made it: a checked copy of a
// database.
bool makeBackupFile(const QString &path)
{
    QString error;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (TestDb::createSample(path, &error))
        return true;
    qWarning("%s", qPrintable(error));
    return false;
}

// The day's backups as its first start leaves them: each file written a
// second after the one before, so the last is the newest.
bool writtenInTurn(const QStringList &files, QDateTime written)
{
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(written, QFileDevice::FileModificationTime))
            return false;
        written = written.addSecs(1);
    }
    return true;
}

} // namespace

void TstStartupServices::somethingElseAtTodaysBackupName_data()
{
    QTest::addColumn<bool>("local");       // the entry lies in the local backup folder
    QTest::addColumn<QString>("kind");     // what lies at today's name ("backup file": a backup made earlier)
    QTest::addColumn<bool>("earlier");     // backups of earlier days are there
    QTest::addColumn<int>("madeAs");       // the number of the day's name the backup takes; 0: none is made

    for (const char *kind : {"pipe", "folder", "link to nothing", "link to a file", "socket"})
        QTest::addRow("%s at the automatic backup's name", kind) << false << QString(kind) << false << 2;
    // A file that is no backup of this database is not the day's backup,
    // at the first start of the day or any later one.
    for (const char *kind : {"empty file", "text file", "foreign database"}) {
        QTest::addRow("%s at the automatic backup's name", kind) << false << QString(kind) << true << 2;
        QTest::addRow("%s at the local backup's name", kind) << true << QString(kind) << false << 2;
    }
    // Nor is a backup damaged where its header and length do not show it,
    // nor a file no backup run leaves, which the start only looks at and
    // leaves as it is, with what lies beside it: one in write-ahead-log
    // mode, one without the Version row a restore needs, one with a change
    // cut off.
    for (const QString &kind : OtherEntries::DamagedBackups + OtherEntries::NotLeftByABackupRun) {
        QTest::addRow("%s at the automatic backup's name", qPrintable(kind)) << false << kind << true << 2;
        QTest::addRow("%s at the local backup's name", qPrintable(kind)) << true << kind << false << 2;
    }
    QTest::addRow("folder at the automatic backup's name, earlier backups") << false << "folder" << true << 2;
    QTest::addRow("pipe at the local backup's name") << true << "pipe" << false << 2;
    QTest::addRow("link to nothing at the local backup's name, earlier backups")
        << true << "link to nothing" << true << 2;
    // An ordinary later start of the day: the backup made then stays the day's.
    QTest::addRow("the day's automatic backup made earlier") << false << "backup file" << true << 0;
    QTest::addRow("the day's local backup made earlier") << true << "backup file" << false << 0;
}

// Whatever lies at the name of today's backup, the day's first start makes
// that backup, and never through or over what lies there; later starts of
// the day make no other.
void TstStartupServices::somethingElseAtTodaysBackupName()
{
    QFETCH(bool, local);
    QFETCH(QString, kind);
    QFETCH(bool, earlier);
    QFETCH(int, madeAs);
    f_->makeDatabase(f_->dataPath());
    App().Settings.SharedDatabase = true;
    App().Settings.DatabaseLocation = f_->dataPath();
    App().Settings.Name = "Robin Quill";
    const QDate today = Clock::today();
    const QString autoFolder = AutoBackupFolder();
    const QString localFolder = LocalBackupFolder();
    const QString folder = local ? localFolder : autoFolder;
    const char *prefix = local ? Backups::LocalBackupPrefix : Backups::AutoBackupPrefix;
    const QString taken = folder + DatedBackupName(prefix, today);
    if (kind == "backup file")
        QVERIFY(makeBackupFile(taken));
    else
        QVERIFY2(OtherEntries::make(kind, taken), qPrintable(kind));
    const QString lying = OtherEntries::signature(taken);
    const QString earlierAutomatic = DatedBackupName(Backups::AutoBackupPrefix, today.addDays(-1));
    const QString earlierLocal = DatedBackupName(Backups::LocalBackupPrefix, today.addDays(-1));
    if (earlier) {
        QVERIFY(makeBackupFile(autoFolder + earlierAutomatic));
        QVERIFY(makeBackupFile(localFolder + earlierLocal));
    }
    QStringList autoBefore = entriesIn(autoFolder);
    QStringList localBefore = entriesIn(localFolder);
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    QCOMPARE(StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::Loaded);

    QCOMPARE(f_->messages.texts(), QStringList{});
    QCOMPARE(OtherEntries::signature(taken), lying);
    // The day's backups: under the next free name where something else lay,
    // under the day's name elsewhere, not again where one was made earlier.
    const QString automatic = DatedBackupName(Backups::AutoBackupPrefix, today, local ? 1 : madeAs);
    const QString localMade = DatedBackupName(Backups::LocalBackupPrefix, today, local ? madeAs : 1);
    QStringList autoAfter = autoBefore;
    if (local || madeAs > 0)
        autoAfter << automatic;
    QStringList localAfter = localBefore;
    if (!local || madeAs > 0)
        localAfter << localMade;
    autoAfter.sort();
    localAfter.sort();
    QCOMPARE(entriesIn(autoFolder), autoAfter);
    QCOMPARE(entriesIn(localFolder), localAfter);
    for (const QString &made : {autoFolder + automatic, localFolder + localMade})
        QCOMPARE(checkDatabaseFile(made), DatabaseFileCheck::Intact);
    QCOMPARE(App().Settings.LastAutoBackup, automatic);
    QVERIFY(!DailyBackupsDue(today));

    // A later start of the day finds the day's backups made.
    f_->dm.close();
    QCOMPARE(StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::Loaded);
    QCOMPARE(f_->messages.texts(), QStringList{});
    QCOMPARE(entriesIn(autoFolder), autoAfter);
    QCOMPARE(entriesIn(localFolder), localAfter);
    QCOMPARE(OtherEntries::signature(taken), lying);
    QCOMPARE(App().Settings.LastAutoBackup, automatic);
}

void TstStartupServices::noFreeNameForTodaysBackup_data()
{
    QTest::addColumn<bool>("local");    // the names of the local backup are taken
    QTest::addColumn<int>("language"); // the dictionary's
    QTest::addRow("automatic backup") << false << LanguageEnglish;
    QTest::addRow("local backup") << true << LanguageEnglish;
    QTest::addRow("automatic backup, in German") << false << 8;
    QTest::addRow("local backup, in French") << true << 7;
}

// With every name the day's backup may take held by something that is no
// backup, the start makes none, says so and why, and goes on.
void TstStartupServices::noFreeNameForTodaysBackup()
{
    QFETCH(bool, local);
    QFETCH(int, language);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    f_->makeDatabase(f_->dataPath());
    App().Settings.DatabaseLocation = f_->dataPath();
    const QDate today = Clock::today();
    const QString autoFolder = AutoBackupFolder();
    const QString localFolder = LocalBackupFolder();
    const QString folder = local ? localFolder : autoFolder;
    const char *prefix = local ? Backups::LocalBackupPrefix : Backups::AutoBackupPrefix;
    const char *kinds[] = {"pipe", "folder", "link to nothing", "link to a file", "socket"};
    QMap<QString, QString> lying;
    for (int number = 1; number <= 10; ++number) {
        const QString path = folder + DatedBackupName(prefix, today, number);
        QVERIFY(OtherEntries::make(kinds[number % 5], path));
        lying[path] = OtherEntries::signature(path);
    }
    const QString earlierAutomatic = DatedBackupName(Backups::AutoBackupPrefix, today.addDays(-1));
    QVERIFY(makeBackupFile(autoFolder + earlierAutomatic));
    const QStringList before = entriesIn(folder);
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    QCOMPARE(StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::Loaded);

    const QString shownFolder = QDir::toNativeSeparators(folder.chopped(1));
    const QString first = DatedBackupName(prefix, today);
    const QString last = DatedBackupName(prefix, today, 10);
    QString text;
    if (language == 8) {
        text = "Purvexa konnte die Datenbank nicht automatisch sichern.\n\nJeder Name, den die heutige Sicherung "
               "tragen kann, von " + first + " bis " + last + ", ist im folgenden Ordner durch einen Ordner, eine "
               "Verknüpfung oder einen anderen Eintrag belegt, der keine Sicherungsdatei ist, und Purvexa "
               "überschreibt einen solchen Eintrag nicht:\n\n" + shownFolder + "\n\nBitte verschieben Sie diese "
               "Einträge oder benennen Sie sie um, und starten Sie dann Purvexa neu oder verwenden Sie "
               "Datei->Datenbank->Datenbank sichern, um eine erfolgreiche Sicherung zu erstellen.";
    } else if (language == 7) {
        text = "Purvexa n'a pas pu sauvegarder automatiquement la base de données en local.\n\nChaque nom que peut "
               "prendre la sauvegarde d'aujourd'hui, de " + first + " à " + last + ", est occupé dans le dossier "
               "ci-dessous par un dossier, un lien ou une autre entrée qui n'est pas un fichier de sauvegarde, et "
               "Purvexa n'écrase pas une telle entrée :\n\n" + shownFolder + "\n\nVeuillez les déplacer ou les "
               "renommer, puis redémarrez Purvexa pour créer une sauvegarde réussie.";
    } else {
        const QString why = "Each name that today's backup may take, from " + first + " to " + last + ", is taken "
            "in the folder below by a folder, a link or another entry that is no backup file, and Purvexa does not "
            "write over such an entry:\n\n" + shownFolder + "\n\n";
        text = local ? "Purvexa was unable to automatically locally back up the Database.\n\n" + why
                + "Please move or rename them, then restart Purvexa to create a successful Backup."
                     : "Purvexa was unable to automatically back up the Database.\n\n" + why
                + "Please move or rename them, then either restart Purvexa or use the File->Database->Backup your "
                  "Database option to create a successful Backup.";
    }
    QCOMPARE(f_->messages.texts(), QStringList{text});
    QCOMPARE(f_->messages.messages.first().icon, int(IconError));
    for (auto it = lying.cbegin(); it != lying.cend(); ++it)
        QCOMPARE(OtherEntries::signature(it.key()), it.value());
    QCOMPARE(entriesIn(folder), before);
    // The other backup of the day is made as always.
    const QString other = local ? autoFolder + DatedBackupName(Backups::AutoBackupPrefix, today)
                                : localFolder + DatedBackupName(Backups::LocalBackupPrefix, today);
    QCOMPARE(checkDatabaseFile(other), DatabaseFileCheck::Intact);
    QCOMPARE(App().Settings.LastAutoBackup,
             local ? DatedBackupName(Backups::AutoBackupPrefix, today) : earlierAutomatic);
}

void TstStartupServices::updatePoll_data()
{
    QTest::addColumn<bool>("autoRefresh");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("interval"); // 0: not polling
    QTest::addRow("every 5 minutes") << true << 5 << "4.0.0" << 300000;
    QTest::addRow("default 15 minutes") << true << 15 << "4.0.0" << 900000;
    QTest::addRow("automatic refresh off") << false << 5 << "4.0.0" << 0;
    QTest::addRow("zero polls each minute") << true << 0 << "4.0.0" << 60000;
    // The backup's lock re-arms the poll; a refused database stops it again.
    QTest::addRow("refused database") << true << 5 << "3.0.0" << 0;
}

void TstStartupServices::updatePoll()
{
    QFETCH(bool, autoRefresh);
    QFETCH(int, minutes);
    QFETCH(QString, version);
    QFETCH(int, interval);
    f_->makeDatabase(f_->dataPath(), version);
    App().Settings.AutoRefreshSharedDB = autoRefresh;
    App().Settings.DatabaseUpdateTime = minutes;
    App().Settings.DatabaseLocation = f_->dataPath();
    WindowStandIn window(f_->log);
    takeSettings(window);
    SubsystemStartupServices services(window);
    StartupLoad(window, services, f_->dm).tmrLoadOrdersTimer();
    QCOMPARE(window.pollRunning, interval > 0);
    if (interval > 0)
        QCOMPARE(window.pollInterval, interval);
}

void TstStartupServices::realDefaultRowsWrittenOnce()
{
    f_->makeDatabase(f_->dataPath());
    App().Settings.Name = "Robin Quill";
    App().Settings.Company = "Quill Fabrication";
    App().Settings.AddPurchasersAndPurchaseMethods = false;
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    struct Table {
        const char *name;
        int rows;
    };
    // Twenty common currencies, and the system's own symbol when it is none of
    // them (the C locale has none: the setting's "$" stands in).
    const QString own = QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    const QStringList common = {"$", "\u00A3", "\u20AC", "\u00A5", "AED", "AUD", "CAD", "CHF", "DKK", "EUR",
                                "GBP", "ILS", "ISK", "JPY", "MXN", "NOK", "NZD", "SEK", "USD", "ZAR"};
    const int currencies = own.isEmpty() || common.contains(own, Qt::CaseInsensitive) ? 20 : 21;
    const Table tables[] = {{"Carriers", 6},  {"DeliveryPrices", 4}, {"Currencies", currencies},
                            {"DepartmentCode", 6}, {"OrderTemplates", 2}, {"Purchasers", 1},
                            {"PaymentMethod", 8}, {"ShippingAddresses", 1}, {"OrderUnits", 10},
                            {"Users", 1}};
    for (int start = 1; start <= 2; ++start) {
        StartupLoad load(f_->host, services, f_->dm);
        QCOMPARE(load.tmrLoadOrdersTimer(), StartupLoad::Loaded);
        QVERIFY(f_->messages.messages.isEmpty());
        for (const Table &t : tables)
            QCOMPARE(f_->count(f_->dataPath(), QStringLiteral("select count(*) as n from %1").arg(t.name)), t.rows);
        f_->dm.close();
    }
    for (const StartupJobFlag &j : StartupJobFlags)
        QVERIFY2(App().Settings.*j.done, j.key);
}

void TstStartupServices::oldDatabaseUpgradedAtStart_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("wizards");
    QTest::addColumn<int>("orders");
    QTest::addRow("2.1.0") << "v210.mdb"
                           << QStringList{"TfrmDBUpgrade210to211", "TfrmDBUpgrade300to310", "TfrmDBUpgrade310to400"}
                           << 6;
    QTest::addRow("3.1.0") << "v310.mdb" << QStringList{"TfrmDBUpgrade310to400"} << 6;
}

void TstStartupServices::oldDatabaseUpgradedAtStart()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, wizards);
    QFETCH(int, orders);
    const QString script = qEnvironmentVariable("PURVEXA_SOURCE_DIR") + "/tests/maintenance/make_old_databases.py";
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), {script, f_->file("old")});
    QVERIFY(python.waitForFinished(120000));
    QCOMPARE(python.exitCode(), 0);
    QVERIFY(QFile::copy(f_->file("old/" + fixture), f_->dataPath()));
    App().Settings.DatabaseLocation = f_->dataPath();
    App().Settings.Name = "Ann";
    App().Settings.Company = "Quill Fabrication";
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    // The user starts each wizard's conversion as it comes.
    QStringList shown;
    std::function<void(QDialog *)> convert = [&](QDialog *dialog) {
        shown << dialog->objectName();
        auto *start = dialog->findChild<QPushButton *>(QStringLiteral("btnStartConversion"));
        if (!start)
            return;
        // The run is over when click() returns: the wizard has closed.
        start->click();
        // No driver may outlive the test.
        if (shown.size() < wizards.size())
            TestSupport::onNextModal(convert);
    };
    TestSupport::onNextModal(convert);
    StartupLoad load(f_->host, services, f_->dm);
    QCOMPARE(load.tmrLoadOrdersTimer(), StartupLoad::Loaded);
    QCOMPARE(shown, wizards);
    QCOMPARE(f_->messages.texts().filter("The Database Conversion is complete!").size(), wizards.size());
    QVERIFY(!f_->messages.texts().filter("The User Ann has been added").isEmpty());
    f_->dm.close();
    QCOMPARE(f_->count(f_->dataPath(), "select count(*) as n from SupplierOrders"), orders);
    QCOMPARE(f_->count(f_->dataPath(), "select count(*) as n from Version where VersionStr = '4.0.0'"), 1);
    QCOMPARE(f_->count(f_->dataPath(), "select count(*) as n from Users where UserName = 'Ann' and "
                                       "Administrator <> 0 and UserPassword = ''"),
             1);
    QVERIFY(App().Settings.InsertOrderUnitsDefaults);
}

void TstStartupServices::readOnlyDatabaseInTheWindow_data()
{
    // What the Users table holds; each but the first would be repaired on a
    // database that may be written.
    QTest::addColumn<QStringList>("users");
    QTest::addColumn<int>("usersInTheList");
    QTest::addRow("an administrator") << QStringList{"insert into Users (UserName, Administrator, UserLevel) "
                                                     "values ('Robin Quill', 1, 0)"}
                                      << 1;
    QTest::addRow("no users yet") << QStringList{} << 0;
    QTest::addRow("an older password kept as typed")
        << QStringList{"insert into Users (UserName, UserPassword, Administrator, UserLevel) "
                       "values ('Robin Quill', 'Secret', 1, 3)"}
        << 1;
    QTest::addRow("no administrator left") << QStringList{"insert into Users (UserName, Administrator, UserLevel) "
                                                          "values ('Robin Quill', 0, 1)"}
                                           << 1;
}

void TstStartupServices::readOnlyDatabaseInTheWindow()
{
    QFETCH(QStringList, users);
    QFETCH(int, usersInTheList);
    f_->makeDatabase(f_->dataPath());
    if (!users.isEmpty())
        f_->execOn(f_->dataPath(), users);
    // Tests run as root: SQLite is made to open the file for reading only, as
    // it does a write-protected one.
    const QString path = QFileInfo(f_->dataPath()).absoluteFilePath();
    setReadOnlyOpenForTesting([path](const QString &p) { return QFileInfo(p).absoluteFilePath() == path; });
    const auto writable = qScopeGuard([] { setReadOnlyOpenForTesting({}); });
    TestSupport::writeTestProfile(App().AppDataFolder);
    TfrmMainKavelundPurvexa window;
    // Commands still to come get a handler, so only the groups decide.
    const char *changing[] = {"tbiAddOrder", "tbiDeleteOrder", "tbiDatabaseBackup", "tbiImport"};
    const char *reading[] = {"tbiSalesReport", "tbiAuditLog"};
    for (const char *name : changing)
        window.bindCommand(name, [] {});
    for (const char *name : reading)
        window.bindCommand(name, [] {});
    App().Settings.DatabaseLocation = path;
    for (const StartupJobFlag &j : StartupJobFlags)
        App().Settings.*j.done = false;
    SubsystemStartupServices services(window);
    const QByteArray before = TestSupport::readFile(path);

    QCOMPARE(StartupLoad(window, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::Loaded);
    // One word about it, none from the default rows or users that could not
    // be written: nothing was tried.
    QCOMPARE(f_->messages.messages.size(), 1);
    QVERIFY2(f_->messages.messages[0].text.startsWith("Purvexa can only read its Database:\n\n" + path),
             qPrintable(f_->messages.messages[0].text));
    QCOMPARE(f_->count(path, "select count(*) as n from Currencies"), 0);
    QCOMPARE(TestSupport::readFile(path), before);
    QCOMPARE(int(window.userSession().Users().users().size()), usersInTheList);
    // As with an archive database: the commands that change data stay off,
    // the ones that only read come on.
    for (const char *name : changing)
        QVERIFY2(!window.command(name)->isEnabled(), name);
    for (const char *name : reading)
        QVERIFY2(window.command(name)->isEnabled(), name);
    QVERIFY(window.command("tbsReports")->isEnabled());
}

void TstStartupServices::truncatedDatabaseIsNotBackedUp()
{
    // A real database cut off half-way, as an interrupted copy leaves it.
    QString error;
    QVERIFY2(TestDb::createSample(f_->dataPath(), &error), qPrintable(error));
    const QByteArray whole = TestSupport::readFile(f_->dataPath());
    TestSupport::writeFile(f_->dataPath(), whole.left(whole.size() / 2));
    App().Settings.DatabaseLocation = f_->dataPath();
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    QCOMPARE(StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::DamagedFile);
    // What is wrong, and nothing about backups of it: there are none to
    // offer, and none is made of it.
    QCOMPARE(f_->messages.texts().size(), 1);
    QVERIFY2(f_->messages.texts()[0].startsWith(Damaged + f_->dataPath() + "\n\nThere is no backup"),
             qPrintable(f_->messages.texts()[0]));
    const QDate today = Clock::today();
    QVERIFY(!QFileInfo::exists(AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today)));
    QVERIFY(!QFileInfo::exists(LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, today)));
}

void TstStartupServices::damageFoundWhereverTheStartReads_data()
{
    QTest::addColumn<int>("damage");     // TestDb::Damage
    QTest::addColumn<bool>("laterStart"); // the day's backups are made: the file is not read whole
    QTest::addColumn<bool>("memosRepaired"); // false: the one-time repair reads the file whole first
    QTest::addColumn<int>("outcome");
    const int damaged = int(StartupLoad::DamagedFile);
    const struct {
        const char *name;
        TestDb::Damage damage;
    } places[] = {
        {"every page after the second", TestDb::Damage::AfterSecondPage},
        {"the order tables below their roots", TestDb::Damage::OrderTablesBelowRoot},
        {"order lines in the middle", TestDb::Damage::OrderLinesInTheMiddle},
        {"the version table", TestDb::Damage::VersionTable},
    };
    for (const auto &place : places) {
        QTest::addRow("%s, the day's first start", place.name) << int(place.damage) << false << true << damaged;
        QTest::addRow("%s, a later start", place.name) << int(place.damage) << true << true << damaged;
    }
    // What no start reads is found where the day's backups read the whole
    // file; a later start of that day does not read it.
    QTest::addRow("the audit trail, the day's first start")
        << int(TestDb::Damage::AuditTable) << false << true << damaged;
    QTest::addRow("the audit trail, a later start")
        << int(TestDb::Damage::AuditTable) << true << true << int(StartupLoad::Loaded);
    // Updated during the day: the repair's check, under the shared lock,
    // finds it before anything is written.
    QTest::addRow("the audit trail, a later start before the memo repair")
        << int(TestDb::Damage::AuditTable) << true << false << damaged;
}

void TstStartupServices::damageFoundWhereverTheStartReads()
{
    QFETCH(int, damage);
    QFETCH(bool, laterStart);
    QFETCH(bool, memosRepaired);
    QFETCH(int, outcome);
    const QString path = QFileInfo(f_->dataPath()).absoluteFilePath();
    QString error;
    QVERIFY2(TestDb::createDamagedSample(path, TestDb::Damage(damage), &error), qPrintable(error));
    const QByteArray before = TestSupport::readFile(path);
    const QDate today = Clock::today();
    const QString todaysAutomatic = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today);
    const QString todaysLocal = LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, today);
    if (laterStart) {
        // Made by the day's first start, before the damage: the local one
        // just after the automatic one, so it is the newest.
        QVERIFY(makeBackupFile(todaysAutomatic) && makeBackupFile(todaysLocal));
        QVERIFY(writtenInTurn({todaysAutomatic, todaysLocal}, QDateTime(today, QTime(8, 0))));
    }
    TestSupport::writeTestProfile(App().AppDataFolder);
    TfrmMainKavelundPurvexa window;
    App().Settings.DatabaseLocation = path;
    // A user who started before: no one-time repair reads the file first.
    App().Settings.SetAttachmentMemosToComplete = memosRepaired;
    // On a shared file, as in an office: the lock is taken around the reads.
    App().Settings.SharedDatabase = true;
    App().Settings.Name = QStringLiteral("Robin Quill");
    SubsystemStartupServices services(window);
    auto *tree = window.findChild<QWidget *>(QStringLiteral("treePurchaseOrders"));
    QVERIFY(tree);
    bool treeShownAtTheMessage = false;
    bool lockedAtTheMessage = false;
    f_->messages.onShow = [&](const TaskMessage &) {
        treeShownAtTheMessage = treeShownAtTheMessage || tree->isVisibleTo(&window);
        lockedAtTheMessage = lockedAtTheMessage || QFileInfo::exists(GetLockFileName(path));
    };
    f_->messages.answers = {int(mrNo)};

    QCOMPARE(int(StartupLoad(window, services, f_->dm).tmrLoadOrdersTimer()), outcome);
    const QStringList texts = f_->messages.texts();
    if (outcome == StartupLoad::Loaded) {
        QCOMPARE(texts, QStringList{});
        return;
    }
    // The one message, whatever read the damage first: no link error, no
    // loader's box, no list of orders without their lines behind it.
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].startsWith(Damaged + QDir::toNativeSeparators(path) + "\n\n"), qPrintable(texts[0]));
    if (laterStart)
        QVERIFY2(texts[0].contains("\n\n" + todaysLocal + "\n\n"), qPrintable(texts[0]));
    else
        QVERIFY2(texts[0].contains("There is no backup"), qPrintable(texts[0]));
    QVERIFY(!treeShownAtTheMessage);
    // The others are not kept out while the user reads it.
    QVERIFY(!lockedAtTheMessage);
    QVERIFY(!QFileInfo::exists(GetLockFileName(path)));
    QVERIFY(!tree->isVisibleTo(&window));
    QVERIFY(!window.command("tbiAddOrder")->isEnabled());
    QVERIFY(!f_->dm.isOpen());
    // Nothing was written to it, and no copy of it was made.
    QCOMPARE(TestSupport::readFile(path), before);
    QVERIFY(!QFileInfo::exists(path + "-journal"));
    QCOMPARE(QFileInfo::exists(todaysAutomatic), laterStart);
    QCOMPARE(QFileInfo::exists(todaysLocal), laterStart);
}

void TstStartupServices::damageMetByACommandIsNamedOnce_data()
{
    QTest::addColumn<QString>("damaged"); // the table whose pages SQLite finds damaged
    QTest::addColumn<bool>("shared");
    QTest::addColumn<int>("answer");      // to the offer of the backup
    QTest::addColumn<QString>("command");
    const QString onHold = "tbiOrderOnHold";
    // The audit trail is damaged before a later start of the day, which
    // does not read it; an order table while the window has it loaded.
    QTest::addRow("the audit trail, a shared file") << "Audit" << true << int(mrNo) << onHold;
    QTest::addRow("the orders' table, a shared file") << "SupplierOrders" << true << int(mrNo) << onHold;
    QTest::addRow("the orders' table, an unshared file") << "SupplierOrders" << false << int(mrNo) << onHold;
    QTest::addRow("the audit trail, the backup restored") << "Audit" << true << int(mrYes) << onHold;
    QTest::addRow("the orders' table, read again") << "SupplierOrders" << true << int(mrNo) << "tbiRefreshDatabase";
}

void TstStartupServices::damageMetByACommandIsNamedOnce()
{
    QFETCH(QString, damaged);
    QFETCH(bool, shared);
    QFETCH(int, answer);
    QFETCH(QString, command);
    const bool audit = damaged == "Audit";
    // Place On-Hold asks first, once it has begun; its audit row goes in
    // with its change.
    const bool asks = command == "tbiOrderOnHold";
    const QString path = QFileInfo(f_->dataPath()).absoluteFilePath();
    QString error;
    if (audit)
        QVERIFY2(TestDb::createDamagedSample(path, TestDb::Damage::AuditTable, &error), qPrintable(error));
    else
        QVERIFY2(TestDb::createSample(path, &error), qPrintable(error));
    // The day's backups were made by its first start, before the damage.
    const QDate today = Clock::today();
    const QString todaysAutomatic = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today);
    const QString todaysLocal = LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, today);
    for (const QString &backup : {todaysAutomatic, todaysLocal}) {
        QVERIFY(QDir().mkpath(QFileInfo(backup).absolutePath()));
        QVERIFY2(TestDb::createSample(backup, &error), qPrintable(error));
    }
    // The user who works, in the file and in its backups.
    for (const QString &file : {path, todaysAutomatic, todaysLocal})
        f_->execOn(file, {"insert into Users (UserName, Administrator, UserLevel) values ('Robin Quill', 1, 0)"});
    // The local backup is made just after the automatic one, so it is the
    // newest intact backup the offer names.
    QVERIFY(writtenInTurn({todaysAutomatic, todaysLocal}, QDateTime(today, QTime(8, 0))));
    TestSupport::writeTestProfile(App().AppDataFolder);
    WiredStart start(f_->dm);
    TfrmMainKavelundPurvexa &window = start.window;
    App().Settings.DatabaseLocation = path;
    App().Settings.SetAttachmentMemosToComplete = true;
    App().Settings.SharedDatabase = shared;
    App().Settings.Name = "Robin Quill";
    window.restartStartupLoad();
    QTRY_COMPARE(start.loads, QList<StartupLoad::Outcome>{StartupLoad::Loaded});
    QCOMPARE(f_->messages.texts(), QStringList{});
    window.userSession().LoggedInUserName = "Robin Quill";
    QVERIFY(window.orderTree().SelectOrderByID(1));
    QVERIFY(window.command("tbiOrderOnHold")->isEnabled());

    qint64 page = 0;
    QByteArray original;
    if (!audit)
        QVERIFY2(TestDb::damageTableRoot(path, damaged, &page, &original, &error), qPrintable(error));
    const QByteArray before = TestSupport::readFile(path);
    const QString lockPath = GetLockFileName(path);
    f_->messages.answers = asks ? QList<int>{int(mrYes), answer} : QList<int>{answer};

    window.command(command)->trigger();

    QStringList texts = f_->messages.texts();
    if (answer == mrYes)
        QCOMPARE(texts.takeLast(), QString("Automatic Database Backup Restoral Completed."));
    QCOMPARE(texts.size(), asks ? 2 : 1);
    if (asks)
        QVERIFY2(texts[0].startsWith("Are you sure you want to place the Order with"), qPrintable(texts[0]));
    // One message: the damage, the file, and the start's offer of the newest
    // intact backup; nothing of the audit log or of an order not updated.
    const QString told = texts.last();
    QVERIFY2(told.startsWith(Damaged + QDir::toNativeSeparators(path) + "\n\n"), qPrintable(told));
    QVERIFY2(told.contains("\n\n" + QDir::toNativeSeparators(todaysLocal) + "\n\n"), qPrintable(told));
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(!QFileInfo::exists(path + "-journal"));

    if (answer == mrYes) {
        QCOMPARE(start.loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::Loaded}));
        QCOMPARE(TestSupport::readFile(PreRestoralPath()), before);
        QVERIFY(window.command("tbiOrderOnHold")->isEnabled());
        f_->messages.answers = {int(mrYes)};
        QVERIFY(window.orderTree().SelectOrderByID(1));
        window.command("tbiOrderOnHold")->trigger();
        QCOMPARE(f_->count(path, "select count(*) as n from SupplierOrders where OrderID = 1 and OrderOnHold <> 0"),
                 1);
        return;
    }
    QCOMPARE(start.loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::DamagedFile}));
    // Nothing was written once the damage was met, not even the command's
    // audit row, and nothing is open on the file.
    const QByteArray after = TestSupport::readFile(path);
    QCOMPARE(after, before);
    QVERIFY(!f_->dm.isOpen());
    QVERIFY(!window.command("tbiOrderOnHold")->isEnabled());

    // A second command is refused as well, and told the same.
    {
        GuardedCommand again(window, Right::Edit, ActionText(Actions::PlaceOrderOnHold, "PO-1001"));
        QVERIFY(!again.begun());
    }
    QCOMPARE(f_->messages.texts().size(), texts.size() + 1);
    QCOMPARE(f_->messages.texts().last(), told);
    QCOMPARE(TestSupport::readFile(path), after);
    QVERIFY(!QFileInfo::exists(lockPath));

    if (!audit) {
        // Read as it was, the order was never put on hold, and no audit row
        // says it was.
        QVERIFY(TestDb::putPageBack(path, page, original));
        QCOMPARE(f_->count(path, "select count(*) as n from SupplierOrders where OrderID = 1 and OrderOnHold = 0"),
                 1);
        QCOMPARE(f_->count(path, "select count(*) as n from Audit where Detail like 'Place Order On-Hold%'"), 0);
    }
}

namespace {

// Makes SQLite's check of a whole file, on any connection this process
// opens meanwhile, hold its read lock for a while before it reads on: as
// long as a long history's file takes on a slow share. Whatever is given as
// whileChecking runs as each check holds its read lock, before the wait.
class SlowWholeFileChecks
{
public:
    explicit SlowWholeFileChecks(int ms, std::function<void()> whileChecking = {})
    {
        lingerMs = ms;
        meanwhile = std::move(whileChecking);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watch));
    }
    ~SlowWholeFileChecks()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&watch));
        meanwhile = {};
    }
    SlowWholeFileChecks(const SlowWholeFileChecks &) = delete;
    SlowWholeFileChecks &operator=(const SlowWholeFileChecks &) = delete;

private:
    static inline std::atomic<int> lingerMs = 0;
    static inline std::function<void()> meanwhile;
    static inline std::atomic<sqlite3 *> checking = nullptr;

    static int watch(sqlite3 *db, const char **, const sqlite3_api_routines *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &started, nullptr);
        sqlite3_progress_handler(db, 1000, &stepped, db);
        return SQLITE_OK;
    }
    static int started(unsigned, void *, void *statement, void *)
    {
        auto *s = static_cast<sqlite3_stmt *>(statement);
        if (qstrnicmp(sqlite3_sql(s), "pragma quick_check", 18) == 0)
            checking = sqlite3_db_handle(s);
        return 0;
    }
    // Called while the statement runs, its read lock taken.
    static int stepped(void *db)
    {
        sqlite3 *expected = static_cast<sqlite3 *>(db);
        if (checking.compare_exchange_strong(expected, nullptr)) {
            if (meanwhile)
                meanwhile();
            QThread::msleep(lingerMs);
        }
        return 0;
    }
};

} // namespace

void TstStartupServices::aSaveMeanwhileIsNotFailedByTheStart_data()
{
    // Each start on a shared file; the other computer begins its save as soon
    // as the start reads the whole file (wherever it does, before the list or
    // beside it), else as the start reads the list.
    QTest::addColumn<bool>("firstStart");        // the day's backups are still to be made
    QTest::addColumn<bool>("memosRepaired");      // the one-time repair of memos has run
    QTest::addColumn<QString>("version");         // "" for the current one
    QTest::addColumn<QStringList>("layoutDamage"); // statements that leave a layout fault
    QTest::addColumn<bool>("firstReadFails");     // the list's first read fails, the file intact
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("save"); // what the other computer's save comes to
    const int loaded = int(StartupLoad::Loaded);
    const QString stored = AnotherComputersSave::Stored;
    const QString inUse = AnotherComputersSave::ToldInUse;
    // The start's own reads are short: the save made meanwhile is stored.
    QTest::addRow("a later start") << false << true << "" << QStringList{} << false << loaded << stored;
    // The file is read whole under the shared lock: the other computer is
    // told, and does not wait behind the read until its save fails.
    QTest::addRow("the day's first start") << true << true << "" << QStringList{} << false << loaded << inUse;
    QTest::addRow("the memo repair still to run")
        << false << false << "" << QStringList{} << false << loaded << inUse;
    QTest::addRow("before an upgrade") << false << true << "3.1.0" << QStringList{} << false
                                       << int(StartupLoad::IncompatibleVersion) << inUse;
    QTest::addRow("after a layout fault")
        << false << true << "" << QStringList{"alter table Customers drop column Discount"} << false
        << int(StartupLoad::DamagedLayout) << inUse;
    QTest::addRow("after a failed read of the list")
        << false << true << "" << QStringList{} << true << loaded << inUse;
}

void TstStartupServices::aSaveMeanwhileIsNotFailedByTheStart()
{
    QFETCH(bool, firstStart);
    QFETCH(bool, memosRepaired);
    QFETCH(QString, version);
    QFETCH(QStringList, layoutDamage);
    QFETCH(bool, firstReadFails);
    QFETCH(int, outcome);
    QFETCH(QString, save);
    QString error;
    const QString path = QFileInfo(f_->dataPath()).absoluteFilePath();
    QVERIFY2(TestDb::createSample(path, &error), qPrintable(error));
    if (!layoutDamage.isEmpty())
        f_->execOn(path, layoutDamage);
    if (!version.isEmpty())
        QVERIFY(FakeStartupServices::writeVersion(path, version));
    const QDate today = Clock::today();
    const QString todaysAutomatic = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today);
    const QString todaysLocal = LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, today);
    if (!firstStart) {
        for (const QString &backup : {todaysAutomatic, todaysLocal}) {
            QVERIFY(QDir().mkpath(QFileInfo(backup).absolutePath()));
            QVERIFY2(TestDb::createSample(backup, &error), qPrintable(error));
        }
    }
    AnotherComputersSave other(path, f_->file("other.ini"));
    // Reading this file whole takes longer than another computer waits for
    // a lock, as a long history's file on a slow share does.
    const SlowWholeFileChecks slowChecks(DbBusyTimeoutMs + 1500, [&] { other.begin(); });
    TestSupport::writeTestProfile(App().AppDataFolder);
    WindowWithOthersAtWork window;
    App().Settings.DatabaseLocation = path;
    App().Settings.SharedDatabase = true;
    App().Settings.Name = QStringLiteral("Robin Quill");
    App().Settings.SetAttachmentMemosToComplete = memosRepaired;
    SubsystemStartupServices services(window);
    window.meanwhile = [&] { other.begin(); };
    if (firstReadFails)
        window.firstReadFails = {"An Error occurred while Purvexa was loading the Order Item Information."};
    // The upgrade is put off: its wizard is closed as it shows.
    if (!version.isEmpty())
        TestSupport::onNextModal([](QDialog *wizard) { wizard->reject(); });

    QCOMPARE(int(StartupLoad(window, services, f_->dm).tmrLoadOrdersTimer()), outcome);
    // Stored, or refused by the lock with the in-use notice: never failed
    // by SQLite behind the start's read.
    QCOMPARE(other.result(), save);
    QVERIFY(!QFileInfo::exists(GetLockFileName(path)));
    if (outcome == StartupLoad::Loaded)
        QCOMPARE(f_->messages.texts(), QStringList{});
    QCOMPARE(App().Settings.SetAttachmentMemosToComplete, memosRepaired || outcome == StartupLoad::Loaded);
    f_->dm.close();
    QCOMPARE(f_->count(path, "select count(*) as n from Audit where Name = 'Sam Birch'"),
             save == AnotherComputersSave::Stored ? 1 : 0);
    // The day's first start made its backups under the same lock.
    QVERIFY(QFileInfo::exists(todaysAutomatic));
    QVERIFY(QFileInfo::exists(todaysLocal));
    // The file's whole check does take that long.
    QElapsedTimer checking;
    checking.start();
    QVERIFY(checkDatabaseFile(path) != DatabaseFileCheck::Damaged);
    QVERIFY(checking.elapsed() > DbBusyTimeoutMs);
}

void TstStartupServices::startPassingMidnightCopiesOnlyACheckedFile_data()
{
    QTest::addColumn<bool>("damaged"); // where no start reads: the audit trail
    QTest::addRow("intact") << false;
    QTest::addRow("damaged") << true;
}

void TstStartupServices::startPassingMidnightCopiesOnlyACheckedFile()
{
    QFETCH(bool, damaged);
    QString error;
    const QString path = QFileInfo(f_->dataPath()).absoluteFilePath();
    if (damaged)
        QVERIFY2(TestDb::createDamagedSample(path, TestDb::Damage::AuditTable, &error), qPrintable(error));
    else
        QVERIFY2(TestDb::createSample(path, &error), qPrintable(error));
    // A later start of the day, begun a second before midnight.
    const QDate day = Clock::today();
    Clock::setNow(QDateTime(day, QTime(23, 59, 59)));
    for (const QString &backup : {AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, day),
                                  LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, day)}) {
        QVERIFY(QDir().mkpath(QFileInfo(backup).absolutePath()));
        QVERIFY2(TestDb::createSample(backup, &error), qPrintable(error));
    }
    App().Settings.DatabaseLocation = path;
    App().Settings.SetAttachmentMemosToComplete = true;
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    BackupsAfterMidnight services(commandHost);
    f_->messages.answers = {int(mrNo)};

    const StartupLoad::Outcome outcome = StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer();
    // The new day's backups are made of a file checked for them, or not at all.
    const QDate next = day.addDays(1);
    const QString nextAutomatic = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, next);
    const QString nextLocal = LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, next);
    QCOMPARE(QFileInfo::exists(nextAutomatic), !damaged);
    QCOMPARE(QFileInfo::exists(nextLocal), !damaged);
    if (!damaged) {
        QCOMPARE(outcome, StartupLoad::Loaded);
        QCOMPARE(f_->messages.texts(), QStringList{});
        QCOMPARE(checkDatabaseFile(nextAutomatic), DatabaseFileCheck::Intact);
        return;
    }
    QCOMPARE(outcome, StartupLoad::DamagedFile);
    QCOMPARE(f_->messages.texts().size(), 1);
    QVERIFY2(f_->messages.texts()[0].startsWith(Damaged + path), qPrintable(f_->messages.texts()[0]));
}

void TstStartupServices::damagedDatabaseOffersTheNewestBackup_data()
{
    // The backups there are: an automatic one of yesterday 18:00, a manual
    // one written at the given time ("" for none).
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("manualWritten");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("restored"); // the backup that takes the file's place, "" for none
    QTest::addColumn<bool>("heldByOther"); // another computer holds the shared lock
    QTest::addRow("no backup") << false << "" << 0 << "" << false;
    QTest::addRow("automatic backup, declined") << true << "" << int(mrNo) << "" << false;
    QTest::addRow("automatic backup restored") << true << "" << int(mrYes) << "automatic" << false;
    QTest::addRow("manual backup restored") << false << "2024-05-01 12:00" << int(mrYes) << "manual" << false;
    QTest::addRow("the newer of both") << true << "2024-05-06 08:00" << int(mrYes) << "manual" << false;
    QTest::addRow("the automatic one is newer") << true << "2024-05-01 12:00" << int(mrYes) << "automatic" << false;
    // Nothing is replaced under another computer's command: the in-use
    // notice says who holds the database.
    QTest::addRow("another computer holds the lock") << true << "" << int(mrYes) << "" << true;
}

void TstStartupServices::damagedDatabaseOffersTheNewestBackup()
{
    QFETCH(bool, automatic);
    QFETCH(QString, manualWritten);
    QFETCH(int, answer);
    QFETCH(QString, restored);
    QFETCH(bool, heldByOther);
    const QString path = f_->dataPath();
    App().Settings.DatabaseLocation = path;
    App().Settings.SharedDatabase = true;
    App().Settings.Name = "Robin Quill";
    // Good backups, each telling which it is by a memo of its own.
    auto makeBackup = [this](const QString &target, const QString &which, const QDateTime &written) {
        QString error;
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        QVERIFY2(TestDb::createSample(target, &error), qPrintable(error));
        f_->execOn(target, {"insert into Tasks (OrderID, TaskShort, Completed) values (1, 'from the " + which
                            + " backup', 0)"});
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    };
    const QDate today = Clock::today();
    const QString automaticBackup = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today.addDays(-1));
    if (automatic)
        makeBackup(automaticBackup, "automatic", QDateTime(today.addDays(-1), QTime(18, 0)));
    if (!manualWritten.isEmpty())
        makeBackup(ManualBackupPath(), "manual", QDateTime::fromString(manualWritten, "yyyy-MM-dd HH:mm"));
    QString error;
    // While another computer holds the lock the start does not read the
    // whole file: the damage is where every start reads.
    if (heldByOther)
        QVERIFY2(TestDb::createDamagedSample(path, TestDb::Damage::VersionTable, &error), qPrintable(error));
    else
        QVERIFY2(TestDb::createDamagedInTheMiddle(path, "OrderItems", &error), qPrintable(error));
    const QByteArray damaged = TestSupport::readFile(path);
    const QString backupsBefore = QStringList(QDir(AutoBackupFolder()).entryList(QDir::Files)).join('|');
    if (answer)
        f_->messages.answers = {answer};
    const QString lockPath = GetLockFileName(path);
    if (heldByOther)
        QCOMPARE(CreateLockFile(lockPath, "Sam Birch", 4242, "Edit an Order", f_->file("other.ini")),
                 int(LockCreated));
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    const StartupLoad::Outcome outcome = StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer();
    QCOMPARE(commandHost.inUseShown.isEmpty(), !heldByOther);

    const QStringList texts = f_->messages.texts();
    QVERIFY(!texts.isEmpty());
    // One message says what is wrong, first; none speaks of backups failing
    // or of other users.
    QVERIFY2(texts[0].startsWith(Damaged + path + "\n\n"), qPrintable(texts[0]));
    for (const QString &text : texts)
        QVERIFY2(!text.contains("back up") && !text.contains("other copies"), qPrintable(text));
    const QString offered = restored == "manual" || (!automatic && !manualWritten.isEmpty()) ? ManualBackupPath()
                                                                                              : automaticBackup;
    if (automatic || !manualWritten.isEmpty())
        QVERIFY2(texts[0].contains("\n\n" + offered + "\n\n"), qPrintable(texts[0]));
    else
        QVERIFY2(texts[0].contains("There is no backup"), qPrintable(texts[0]));
    const QString todaysAutomatic = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today);
    const QString todaysLocal = LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, today);

    if (restored.isEmpty()) {
        QCOMPARE(outcome, StartupLoad::DamagedFile);
        QCOMPARE(texts.size(), 1);
        // The file is as it was, byte for byte, and no copy of it was made.
        QCOMPARE(QCryptographicHash::hash(TestSupport::readFile(path), QCryptographicHash::Sha256),
                 QCryptographicHash::hash(damaged, QCryptographicHash::Sha256));
        QVERIFY(!QFileInfo::exists(path + "-journal"));
        QVERIFY(!QFileInfo::exists(todaysAutomatic));
        QVERIFY(!QFileInfo::exists(todaysLocal));
        QVERIFY(!QFileInfo::exists(PreRestoralPath()));
        QCOMPARE(QStringList(QDir(AutoBackupFolder()).entryList(QDir::Files)).join('|'), backupsBefore);
        QVERIFY(!QFileInfo::exists(GetUpdateFileName(lockPath)));
        QCOMPARE(QFileInfo::exists(lockPath), heldByOther);
        return;
    }
    QCOMPARE(outcome, StartupLoad::Loaded);
    QCOMPARE(texts.mid(1), QStringList{restored == "manual" ? "Manual Database Backup Restoral Completed."
                                                            : "Automatic Database Backup Restoral Completed."});
    f_->dm.close();
    // The backup took the file's place; the damaged file is kept as it was.
    QCOMPARE(checkDatabaseFile(path), DatabaseFileCheck::Intact);
    QCOMPARE(f_->count(path, "select count(*) as n from Tasks where TaskShort = 'from the " + restored + " backup'"), 1);
    QCOMPARE(TestSupport::readFile(PreRestoralPath()), damaged);
    // The others reload the restored file.
    QVERIFY(QFileInfo::exists(GetUpdateFileName(lockPath)));
    QVERIFY(!QFileInfo::exists(lockPath));
    // The day's backups are of the restored database.
    QCOMPARE(checkDatabaseFile(todaysAutomatic), DatabaseFileCheck::Intact);
    QCOMPARE(checkDatabaseFile(todaysLocal), DatabaseFileCheck::Intact);
}

void TstStartupServices::onlyAnIntactRegularBackupIsOffered_data()
{
    // Each backup: its place in the data folder ("shared:" for the office
    // folder that holds the shared backup location "BackupDatabases"), when
    // it was written, and what it is: "intact", "damaged", "link" (to an
    // intact database elsewhere, of that date, or to the backup named after
    // it, whose date it shows), "folder" or "fifo" (both
    // left with the real time as their date, so the newest of all), or a
    // kind of support/otherentries.h that no backup run leaves (a backup
    // without its Version row, files in write-ahead-log mode).
    QTest::addColumn<bool>("sharedBackups");
    QTest::addColumn<QStringList>("backups");
    QTest::addColumn<QString>("offered"); // "" for none
    QTest::addColumn<QStringList>("damaged");
    QTest::addColumn<QStringList>("links");
    const QString newest = "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-05.mdb";
    const QString older = "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-04.mdb";
    const QString oldest = "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-03.mdb";
    const QString manual = "KavelundPurvexa-Backup.mdb";
    const QString previousManual = "deleted.mdb";
    const QString local = "LocalBackupDatabases/KavelundPurvexa-LocalAutoBackup-2024-05-05.mdb";
    const QString olderLocal = "LocalBackupDatabases/KavelundPurvexa-LocalAutoBackup-2024-05-04.mdb";
    const QString sharedNewest = "shared:" + newest;
    const QString sharedOlder = "shared:" + older;
    const QString sharedManual = "shared:BackupDatabases/" + manual;
    QTest::addRow("the newest automatic damaged, an older one intact")
        << false << QStringList{newest + "|2024-05-05 18:00|damaged", older + "|2024-05-04 18:00|intact"} << older
        << QStringList{newest} << QStringList{};
    QTest::addRow("the newest automatic damaged, an older manual intact")
        << false << QStringList{newest + "|2024-05-05 18:00|damaged", manual + "|2024-05-03 12:00|intact"} << manual
        << QStringList{newest} << QStringList{};
    QTest::addRow("the manual damaged, an older automatic intact")
        << false << QStringList{manual + "|2024-05-05 20:00|damaged", older + "|2024-05-04 18:00|intact"} << older
        << QStringList{manual} << QStringList{};
    QTest::addRow("the newest a link to a database elsewhere")
        << false << QStringList{newest + "|2024-05-05 18:00|link", older + "|2024-05-04 18:00|intact"} << older
        << QStringList{} << QStringList{newest};
    QTest::addRow("every backup damaged or a link")
        << false << QStringList{newest + "|2024-05-05 18:00|link", manual + "|2024-05-04 12:00|damaged"} << ""
        << QStringList{manual} << QStringList{newest};
    // This computer's own copies, made just after the automatic ones (so
    // the damaged older one is not named).
    QTest::addRow("the automatic damaged, the local backup intact")
        << false << QStringList{newest + "|2024-05-05 18:00|damaged", local + "|2024-05-05 18:01|intact"} << local
        << QStringList{} << QStringList{};
    QTest::addRow("shared backups: the automatic damaged, the local backup intact")
        << true << QStringList{sharedNewest + "|2024-05-05 18:00|damaged", local + "|2024-05-05 18:01|intact"}
        << local << QStringList{} << QStringList{};
    QTest::addRow("shared backups: the local damaged, the shared manual intact")
        << true
        << QStringList{local + "|2024-05-05 18:01|damaged", sharedManual + "|2024-05-05 12:00|intact",
                       sharedOlder + "|2024-05-04 18:00|intact"}
        << sharedManual << QStringList{local} << QStringList{};
    QTest::addRow("shared backups: every one damaged, the local ones too")
        << true
        << QStringList{sharedNewest + "|2024-05-05 18:00|damaged", local + "|2024-05-05 18:01|damaged",
                       sharedManual + "|2024-05-04 12:00|damaged", olderLocal + "|2024-05-04 18:01|link"}
        << "" << QStringList{local, sharedNewest, sharedManual} << QStringList{olderLocal};
    QTest::addRow("the manual damaged, the previous manual backup intact")
        << false
        << QStringList{manual + "|2024-05-05 20:00|damaged", previousManual + "|2024-05-04 20:00|intact",
                       oldest + "|2024-05-03 18:00|intact"}
        << previousManual << QStringList{manual} << QStringList{};
    // A link shows its target's date; the target itself is still offered.
    QTest::addRow("a link to the manual backup among the automatic ones")
        << false
        << QStringList{manual + "|2024-05-03 12:00|intact", newest + "|2024-05-03 12:00|link|" + manual}
        << manual << QStringList{} << QStringList{newest};
    // A backup the restore cannot use is no intact backup: it is named, and
    // left as it is, with the log and shared memory beside it.
    QTest::addRow("the newest automatic without a Version row, an older one intact")
        << false
        << QStringList{newest + "|2024-05-05 18:00|backup without a Version row", older + "|2024-05-04 18:00|intact"}
        << older << QStringList{newest} << QStringList{};
    QTest::addRow("the newest automatic in WAL mode with its log, an older one intact")
        << false
        << QStringList{newest + "|2024-05-05 18:00|backup in WAL mode with its log", older + "|2024-05-04 18:00|intact"}
        << older << QStringList{newest} << QStringList{};
    QTest::addRow("the manual and the local in WAL mode, the previous manual intact")
        << false
        << QStringList{manual + "|2024-05-05 20:00|backup in WAL mode",
                       local + "|2024-05-05 18:01|WAL database with its log",
                       previousManual + "|2024-05-04 20:00|intact"}
        << previousManual << QStringList{manual, local} << QStringList{};
    // Never opened (a FIFO would hold the start for ever) and not named.
    QTest::addRow("a folder and a FIFO at the names of the newest local backups")
        << false
        << QStringList{local + "|2024-05-05 18:01|folder", olderLocal + "|2024-05-04 18:01|fifo",
                       oldest + "|2024-05-03 18:00|intact"}
        << oldest << QStringList{} << QStringList{};
}

void TstStartupServices::onlyAnIntactRegularBackupIsOffered()
{
    QFETCH(bool, sharedBackups);
    QFETCH(QStringList, backups);
    QFETCH(QString, offered);
    QFETCH(QStringList, damaged);
    QFETCH(QStringList, links);
    const QString data = App().DocumentsFolder;
    const QString office = f_->file("office") + "/";
    const auto where = [&](const QString &name) {
        return name.startsWith("shared:") ? office + name.mid(7) : data + name;
    };
    const QString path = f_->dataPath();
    App().Settings.DatabaseLocation = path;
    if (sharedBackups) {
        App().Settings.SharedDatabaseBackup = true;
        App().Settings.DatabaseBackupLocation = office + "BackupDatabases";
    }
    QString error;
    for (const QString &backup : backups) {
        const QStringList parts = backup.split('|');
        const QString file = where(parts[0]);
        const QDateTime written = QDateTime::fromString(parts[1], "yyyy-MM-dd HH:mm");
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        if (parts[2] == "folder") {
            QVERIFY(QDir().mkpath(file + "/inside"));
            continue;
        }
        if (parts[2] == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            continue;
        }
        if (parts[2] == "link" && parts.size() > 3) {
            QVERIFY(QFile::link(where(parts[3]), file));
            continue;
        }
        if (parts[2] != "link" && parts[2] != "damaged" && parts[2] != "intact") {
            QVERIFY2(OtherEntries::make(parts[2], file), qPrintable(parts[2]));
            QFile made(file);
            QVERIFY(made.open(QIODevice::ReadWrite));
            QVERIFY(made.setFileTime(written, QFileDevice::FileModificationTime));
            continue;
        }
        // Each intact database tells which it is by a memo of its own.
        const QString target = parts[2] == "link" ? f_->file("elsewhere.mdb") : file;
        if (parts[2] == "damaged") {
            QVERIFY2(TestDb::createDamagedSample(target, TestDb::Damage::OrderLinesInTheMiddle, &error),
                     qPrintable(error));
        } else {
            QVERIFY2(TestDb::createSample(target, &error), qPrintable(error));
            f_->execOn(target, {"insert into Tasks (OrderID, TaskShort, Completed) values (1, 'from " + parts[0]
                                + "', 0)"});
        }
        QFile written_(target);
        QVERIFY(written_.open(QIODevice::ReadWrite));
        QVERIFY(written_.setFileTime(written, QFileDevice::FileModificationTime));
        written_.close();
        if (parts[2] == "link")
            QVERIFY(QFile::link(target, file));
    }
    QVERIFY2(TestDb::createDamagedSample(path, TestDb::Damage::OrderTablesBelowRoot, &error), qPrintable(error));
    const QByteArray elsewhere = QFileInfo::exists(f_->file("elsewhere.mdb")) ? TestSupport::readFile(f_->file("elsewhere.mdb")) : QByteArray();
    QMap<QString, QString> damagedBefore;
    for (const QString &name : damaged)
        damagedBefore.insert(name, OtherEntries::signature(where(name)));
    f_->messages.answers = {int(mrYes)};
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    const StartupLoad::Outcome outcome = StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer();
    const QStringList texts = f_->messages.texts();
    QVERIFY(!texts.isEmpty());
    QVERIFY2(texts[0].startsWith(Damaged + path + "\n\n"), qPrintable(texts[0]));
    // Each backup passed over is named with why, and nothing else is.
    QStringList named;
    for (const QString &name : damaged)
        named << "The backup " + where(name) + " is damaged as well.";
    for (const QString &name : links)
        named << "The backup " + where(name) + " is no regular file (it may be a link to another file), so it is "
                                                "not restored.";
    QCOMPARE(texts[0].count("The backup "), named.size());
    for (const QString &line : named)
        QVERIFY2(texts[0].contains(line), qPrintable(texts[0]));
    // Whatever else was passed over, the damaged backups are as they were,
    // with what lies beside them.
    for (auto it = damagedBefore.cbegin(); it != damagedBefore.cend(); ++it)
        QCOMPARE(OtherEntries::signature(where(it.key())), it.value());
    if (offered.isEmpty()) {
        QCOMPARE(outcome, StartupLoad::DamagedFile);
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts[0].contains("None of its backups can take its place:"), qPrintable(texts[0]));
        return;
    }
    QVERIFY2(texts[0].contains(named.isEmpty() ? "The newest backup of your Database was made on "
                                               : "The newest intact backup of your Database was made on "),
             qPrintable(texts[0]));
    QVERIFY2(texts[0].contains(":\n\n" + where(offered) + "\n\n"), qPrintable(texts[0]));
    QCOMPARE(outcome, StartupLoad::Loaded);
    f_->dm.close();
    QCOMPARE(f_->count(path, "select count(*) as n from Tasks where TaskShort = 'from " + offered + "'"), 1);
    // A link's target is left as it was.
    if (!elsewhere.isEmpty())
        QCOMPARE(TestSupport::readFile(f_->file("elsewhere.mdb")), elsewhere);
}

void TstStartupServices::failedRestoreNamesTheFile_data()
{
    // A file the restore writes, whose place is taken by a folder that holds
    // something: writing it fails, as on a full disk.
    QTest::addColumn<QString>("blocked");
    QTest::addRow("the checked copy beside the database") << QString(".KavelundPurvexa.mdb.new");
    QTest::addRow("the copy the damaged database is kept as") << QString("KavelundPurvexa-PreRestoral.mdb");
}

void TstStartupServices::failedRestoreNamesTheFile()
{
    QFETCH(QString, blocked);
    const QString data = App().DocumentsFolder;
    const QString path = f_->dataPath();
    App().Settings.DatabaseLocation = path;
    QString error;
    const QString backup = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, Clock::today().addDays(-1));
    QVERIFY(QDir().mkpath(AutoBackupFolder()));
    QVERIFY2(TestDb::createSample(backup, &error), qPrintable(error));
    QVERIFY2(TestDb::createDamagedSample(path, TestDb::Damage::OrderLinesInTheMiddle, &error), qPrintable(error));
    const QByteArray damaged = TestSupport::readFile(path);
    QVERIFY(QDir().mkpath(data + blocked + "/in the way"));
    f_->messages.answers = {int(mrYes)};
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);

    QCOMPARE(StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::DamagedFile);
    const QStringList texts = f_->messages.texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY2(texts[1].startsWith("An Error occurred while Purvexa was restoring the Automatic Database Backup.\n\n"),
             qPrintable(texts[1]));
    QVERIFY2(texts[1].contains(data + blocked), qPrintable(texts[1]));
    // The database is as it was.
    QCOMPARE(TestSupport::readFile(path), damaged);
}

void TstStartupServices::missingIndexesWaitForTheSharedLock_data()
{
    QTest::addColumn<bool>("heldByOther");
    QTest::addRow("lock free") << false;
    // Its change is not held up behind the index's build: that waits for a
    // later start.
    QTest::addRow("another computer holds the lock") << true;
}

void TstStartupServices::missingIndexesWaitForTheSharedLock()
{
    QFETCH(bool, heldByOther);
    f_->makeDatabase(f_->dataPath());
    f_->execOn(f_->dataPath(), {"drop index IX_EmailStore_DateSent"});
    App().Settings.SharedDatabase = true;
    App().Settings.DatabaseLocation = f_->dataPath();
    App().Settings.Name = "Robin Quill";
    FakeWindowHost commandHost;
    takeSettings(commandHost);
    const QString lockPath = GetLockFileName(f_->dataPath());
    if (heldByOther)
        QCOMPARE(CreateLockFile(lockPath, "Sam Birch", 4242, "Edit an Order", f_->file("other.ini")),
                 int(LockCreated));
    SubsystemStartupServices services(commandHost);

    QCOMPARE(StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::Loaded);
    QCOMPARE(f_->messages.texts(), QStringList{});
    QCOMPARE(commandHost.inUseShown, QStringList{});
    QCOMPARE(f_->count(f_->dataPath(), "select count(*) as n from sqlite_master where name = 'IX_EmailStore_DateSent'"),
             heldByOther ? 0 : 1);
    // So does the one-time repair of memos: the file it writes is not read
    // whole behind the other computer's back.
    QCOMPARE(App().Settings.SetAttachmentMemosToComplete, !heldByOther);
    QCOMPARE(QFileInfo::exists(lockPath), heldByOther);
}

void TstStartupServices::workFilesOfKilledRuns_data()
{
    QTest::addColumn<bool>("heldByOther");
    QTest::addRow("lock free") << false;
    // It may be that computer's backup, restore or archive under way.
    QTest::addRow("another computer holds the lock") << true;
}

void TstStartupServices::workFilesOfKilledRuns()
{
    QFETCH(bool, heldByOther);
    f_->makeDatabase(f_->dataPath());
    App().Settings.SharedDatabase = true;
    App().Settings.DatabaseLocation = f_->dataPath();
    App().Settings.Name = "Robin Quill";
    const QString data = App().DocumentsFolder;
    const QString today = DatedBackupName(Backups::AutoBackupPrefix, Clock::today());
    const QString yesterday = DatedBackupName(Backups::AutoBackupPrefix, Clock::today().addDays(-1));
    const QString lockPath = GetLockFileName(f_->dataPath());

    // Yesterday's start was killed while it copied the day's backup.
    QProcess killed;
    killed.setProcessChannelMode(QProcess::ForwardedChannels);
    killed.start(QCoreApplication::applicationFilePath(),
                 {"--backup-killed-half-way", App().AppDataFolder, data, f_->dataPath(),
                  Clock::now().addDays(-1).toString(Qt::ISODate)});
    QVERIFY(killed.waitForFinished(60000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFileInfo::exists(data + "BackupDatabases/" + yesterday + ".part"));
    QVERIFY(QFileInfo::exists(lockPath));
    if (heldByOther) {
        QVERIFY(QFile::remove(lockPath));
        QCOMPARE(CreateLockFile(lockPath, "Sam Birch", 4242, "Restore Manual Database Backup", f_->file("other.ini")),
                 int(LockCreated));
    }

    // What the other commands leave when killed: the checked copies of a
    // restore and of a manual backup (with a journal of its own), the
    // pre-restoral copy's part, and an archive run's safety copy and archive.
    const QStringList abandoned = {
        data + "BackupDatabases/" + yesterday + ".part",
        data + ".KavelundPurvexa.mdb.new",
        data + ".KavelundPurvexa.mdb.new.part",
        data + ".KavelundPurvexa-Backup.mdb.new",
        data + ".KavelundPurvexa-Backup.mdb.new-journal",
        data + "KavelundPurvexa-PreRestoral.mdb.part",
        data + "ArchiveDatabaseBackup.mdb.part",
        data + "ArchivedDatabases/Archive_Database_Apr_06_2024.mdb.part",
        data + "LocalBackupDatabases/KavelundPurvexa-LocalAutoBackup-2024-05-05.mdb.part",
    };
    // The user's and the program's files of those names' neighbourhood: a
    // backup with the journal an interrupted write left beside it, the
    // previous manual backup, the pre-restoral copy, an archive and the
    // earlier archive it replaced, and files the program did not make.
    const QStringList kept = {
        data + "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-01.mdb",
        data + "BackupDatabases/KavelundPurvexa-AutoBackup-2024-05-01.mdb-journal",
        data + "deleted.mdb",
        data + "KavelundPurvexa-PreRestoral.mdb",
        data + "ArchivedDatabases/Archive_Database_Apr_06_2024.mdb",
        data + "ArchivedDatabases/Archive_Database_Mar_01_2024.mdb.bak",
        data + "KavelundPurvexa.mdb.new",
        data + ".kavelundpurvexa.mdb.new",
        data + "notes.part",
        data + "BackupDatabases/holiday.part",
    };
    for (const QString &path : abandoned + kept) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (!QFileInfo::exists(path))
            TestSupport::writeFile(path, "work");
    }

    FakeWindowHost commandHost;
    takeSettings(commandHost);
    SubsystemStartupServices services(commandHost);
    QCOMPARE(StartupLoad(f_->host, services, f_->dm).tmrLoadOrdersTimer(), StartupLoad::Loaded);
    QCOMPARE(f_->messages.texts(), QStringList{});
    for (const QString &path : abandoned)
        QVERIFY2(QFileInfo::exists(path) == heldByOther, qPrintable(path));
    for (const QString &path : kept)
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QVERIFY(QFileInfo::exists(f_->dataPath()));
    // The killed start's lock was this computer's: taken back and released.
    QCOMPARE(QFileInfo::exists(lockPath), heldByOther);
    QCOMPARE(QFileInfo::exists(AutoBackupFolder() + today), !heldByOther);
}

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--backup-killed-half-way") == 0) {
        QApplication app(argc, argv);
        return backupKilledHalfWay(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                   QString::fromLocal8Bit(argv[4]),
                                   QDateTime::fromString(QString::fromLocal8Bit(argv[5]), Qt::ISODate));
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TstStartupServices test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupservices.moc"
