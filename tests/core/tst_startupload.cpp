// The start-up load against real database and settings files, with the window
// and the other subsystems stood in for.

#include "core/appglobals.h"
#include "core/commandhost.h"
#include "core/lock/lockfiles.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/mainwindow/startupservices.h"
#include "core/settings.h"
#include "core/startupload.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/registry.h"
#include "support/fakecommandhost.h"
#include "support/fakestartup.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Question = QStringLiteral(
    "Purvexa was unable to locate or could not access its Database.  Would you like Purvexa to attempt to use "
    "the Default Database in its Program Folder to correct this problem?");
const QString ErrorTail = QStringLiteral(
    "\n\nTo prevent problems occurring, your Order Information will not be loaded.  Please note that Purvexa may "
    "encounter other errors if you continue to use it.\n\nTo repair your Database, please see the Purvexa Help "
    "File for information on contacting our Support team.");
const QString CannotLocate = QStringLiteral(
    "Purvexa is unable to locate or could not access its Database.  This error may have occurred due to a problem "
    "with the Installation, an Upgrade or with your computer or network.");
const QString LinkError = QStringLiteral(
    "An Error occurred while Purvexa was initialising the Database Link.  This may have occurred due to a problem "
    "with the Installation, an Upgrade or with your computer.");
const QString VersionCheckError = QStringLiteral("An error occurred while checking the Purvexa Database Version.");

QString incompatible(const QString &version)
{
    return QStringLiteral("Purvexa has detected that it is being used with an incompatible Database version (")
        + version
        + QStringLiteral(" instead of 4.0.0).  This may have occurred due to a problem with an Upgrade or with your "
                         "computer.");
}

// The one-time jobs: the service's log name, the flag that marks it done and
// the flag's key in [Preferences].
struct JobFlag {
    const char *job;
    bool TSettings::*done;
    const char *key;
};
const JobFlag jobFlags[] = {
    {"carriers", &TSettings::CarriersPricesInserted, "CarriersPricesInserted"},
    {"currencies", &TSettings::CurrenciesInserted, "CurrenciesInserted"},
    {"department codes", &TSettings::DepartmentCodesInserted, "DepartmentCodesInserted"},
    {"chart templates", &TSettings::OrderTemplatesInserted, "OrderTemplatesInserted"},
    {"purchasers", &TSettings::AddPurchasersAndPurchaseMethods, "AddPurchasersAndPurchaseMethods"},
    {"shipping address", &TSettings::AddedShippingAddresses, "AddedShippingAddresses"},
    {"order units", &TSettings::InsertOrderUnitsDefaults, "InsertOrderUnitsDefaults"},
};

QStringList jobNames()
{
    QStringList names;
    for (const JobFlag &j : jobFlags)
        names << QString::fromLatin1(j.job);
    return names;
}

// The main window serves both the commands and the start-up load; its poll
// timer is one and the same for both.
class WindowStandIn : public FakeCommandHost, public FakeStartupHost
{
public:
    explicit WindowStandIn(QStringList &log) : FakeStartupHost(log) {}
    void stopUpdatePoll() override
    {
        FakeCommandHost::stopUpdatePoll();
        FakeStartupHost::stopUpdatePoll();
    }
};

} // namespace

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
    void unreadableFileKeepsTheLoadingPanel();
    void versionChain_data();
    void versionChain();
    void emptyVersionTable();
    void attachmentMemosCompletedOnce();
    void failedMemoRepairIsTriedAgain();
    void oneTimeDefaultsRunOnce();
    void failedDefaultIsTriedAgain_data();
    void failedDefaultIsTriedAgain();
    void backupsUnderTheSharedLock_data();
    void backupsUnderTheSharedLock();
    void sampleOrders_data();
    void sampleOrders();
    void updatePoll_data();
    void updatePoll();
    void actOrderAndAlerts_data();
    void actOrderAndAlerts();
    void realDefaultRowsWrittenOnce();

private:
    StartupLoad::Outcome runLoad();
    QString dataPath() const { return App().DocumentsFolder + QLatin1String(Product::DatabaseFileName); }
    QString settingsFile() const { return App().AppDataFolder + QLatin1String(Product::SettingsFileName); }
    void makeDatabase(const QString &path, const QString &version = QStringLiteral("4.0.0"));
    // Runs statements on a database file through dbKavelund, then closes it.
    void execOn(const QString &path, const QStringList &statements);
    int count(const QString &path, const QString &select);
    QStringList jobsIn(const QStringList &log) const;

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TdmOrders> dm_;
    std::unique_ptr<MemoryRegistry> registry_;
    std::unique_ptr<RecordingMessageService> messages_;
    QStringList log_;
    std::unique_ptr<FakeStartupHost> host_;
    std::unique_ptr<FakeStartupServices> services_;
};

void TstStartupLoad::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QDir().mkpath(dir_->filePath("settings"));
    QDir().mkpath(dir_->filePath("data"));
    App().AppDataFolder = dir_->filePath("settings") + "/";
    App().DocumentsFolder = dir_->filePath("data") + "/";
    App().Settings = TSettings();
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
    registry_ = std::make_unique<MemoryRegistry>();
    Registry::install(registry_.get());
    messages_ = std::make_unique<RecordingMessageService>();
    dm_ = std::make_unique<TdmOrders>();
    log_.clear();
    host_ = std::make_unique<FakeStartupHost>(log_);
    services_ = std::make_unique<FakeStartupServices>(log_);
}

void TstStartupLoad::cleanup()
{
    services_.reset();
    host_.reset();
    dm_.reset();
    messages_.reset();
    Registry::install(nullptr);
    registry_.reset();
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    dir_.reset();
}

StartupLoad::Outcome TstStartupLoad::runLoad()
{
    StartupLoad load(*host_, *services_, *dm_);
    return load.tmrLoadOrdersTimer();
}

void TstStartupLoad::makeDatabase(const QString &path, const QString &version)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    QVERIFY2(TestDb::createEmpty(path, &error), qPrintable(error));
    if (version != QLatin1String("4.0.0"))
        QVERIFY(FakeStartupServices::writeVersion(path, version));
}

void TstStartupLoad::execOn(const QString &path, const QStringList &statements)
{
    QString error;
    QVERIFY2(dm_->open(path, &error), qPrintable(error));
    for (const QString &sql : statements) {
        Query q(TdmOrders::dbKavelund(), sql);
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
    dm_->close();
}

int TstStartupLoad::count(const QString &path, const QString &select)
{
    const bool wasOpen = dm_->isOpen();
    if (!wasOpen && !dm_->open(path))
        return -1;
    Query q(TdmOrders::dbKavelund(), select);
    const int n = q.first() ? int(q.integer(QStringLiteral("n"))) : -1;
    q.finish();
    if (!wasOpen)
        dm_->close();
    return n;
}

QStringList TstStartupLoad::jobsIn(const QStringList &log) const
{
    const QStringList jobs = jobNames();
    QStringList out;
    for (const QString &entry : log)
        if (jobs.contains(entry))
            out << entry;
    return out;
}

void TstStartupLoad::loadsInOrderFromTheDataFolder()
{
    makeDatabase(dataPath());
    QCOMPARE(runLoad(), StartupLoad::Loaded);

    const QStringList expected = {
        "search off", "label", "tree hidden", "panel shown",
        "backups closed",
        "load orders", "commands on",
        // Purchasers and payment methods are only added when the settings ask.
        "carriers", "currencies", "department codes", "chart templates", "shipping address", "order units",
        "load users", "poll", "search on",
    };
    QCOMPARE(log_, expected);
    QVERIFY(messages_->messages.isEmpty());
    QCOMPARE(App().Settings.DatabaseLocation, dataPath());
    QCOMPARE(host_->caption, "Database on " + QStorageInfo(App().DocumentsFolder).rootPath());
    QCOMPARE(host_->hint, dataPath());
    QVERIFY(dm_->isOpen());
    // The resolved path went into the settings file with the first save.
    QCOMPARE(IniFile(settingsFile()).readString("Database", "DatabaseLocation"), dataPath());
}

void TstStartupLoad::findsTheDatabase_data()
{
    // Paths: <data> is the data folder, <other> another folder. dsn "-" means
    // no data-source entry.
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("dsn");
    QTest::addColumn<QStringList>("databases");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("usedPath");
    QTest::addColumn<QStringList>("shown");

    const QString data = "<data>KavelundPurvexa.mdb";
    const QString other = "<other>KavelundPurvexa.mdb";
    QTest::addRow("empty setting, no entry: data folder")
        << "" << "-" << QStringList{data} << QList<int>{} << int(StartupLoad::Loaded) << data << QStringList{};
    QTest::addRow("data folder file copied in another case")
        << "" << "-" << QStringList{"<data>KAVELUNDPURVEXA.MDB"} << QList<int>{} << int(StartupLoad::Loaded)
        << "<data>KAVELUNDPURVEXA.MDB" << QStringList{};
    QTest::addRow("entry names the database")
        << "" << other << QStringList{data, other} << QList<int>{} << int(StartupLoad::Loaded) << other
        << QStringList{};
    QTest::addRow("setting wins over the entry")
        << data << other << QStringList{data, other} << QList<int>{} << int(StartupLoad::Loaded) << data
        << QStringList{};
    QTest::addRow("entry with empty path asks; Yes finds the data folder's file")
        << "" << "" << QStringList{data} << QList<int>{mrYes} << int(StartupLoad::Loaded) << data
        << QStringList{Question};
    QTest::addRow("entry with empty path asks; Yes with no database anywhere")
        << "" << "" << QStringList{} << QList<int>{mrYes} << int(StartupLoad::NoDatabase) << ""
        << QStringList{Question, CannotLocate + ErrorTail};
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

    const QString otherFolder = dir_->filePath("other") + "/";
    auto resolve = [&](QString text) {
        return text.replace("<data>", App().DocumentsFolder).replace("<other>", otherFolder);
    };
    for (const QString &db : databases)
        makeDatabase(resolve(db));
    if (dsn != QLatin1String("-"))
        registry_->setString(RegistryRoot::CurrentUser, OdbcDataSourceKey, "DBQ", resolve(dsn));
    App().Settings.DatabaseLocation = resolve(location);
    messages_->answers = answers;

    QCOMPARE(int(runLoad()), outcome);
    QCOMPARE(App().Settings.DatabaseLocation, resolve(usedPath));
    QCOMPARE(messages_->texts(), shown);
    QCOMPARE(host_->commandsEnabled, outcome == StartupLoad::Loaded);
}

void TstStartupLoad::noDatabaseAndAnswerNo()
{
    messages_->answers = {mrNo};
    QCOMPARE(runLoad(), StartupLoad::NoDatabase);

    QCOMPARE(messages_->messages.size(), 2);
    QCOMPARE(messages_->messages[0].text, Question);
    QCOMPARE(messages_->messages[0].icon, int(IconWarning));
    QCOMPARE(messages_->messages[0].buttons, int(ButtonYes | ButtonNo));
    QCOMPARE(messages_->messages[1].text, CannotLocate + ErrorTail);
    QCOMPARE(messages_->messages[1].icon, int(IconError));
    QCOMPARE(messages_->messages[1].buttons, int(ButtonOk));
    QCOMPARE(log_, (QStringList{"search off", "tree hidden", "panel hidden", "poll off"}));
    QVERIFY(!host_->treeVisible);
    QVERIFY(!host_->panelVisible);
    QVERIFY(!dm_->isOpen());
    // Nothing was created in the data folder.
    QVERIFY(!QFileInfo::exists(dataPath()));
}

void TstStartupLoad::missingFileIsNeverCreated()
{
    // The folder holds a database, so the file check lets the load go on to
    // open a file that does not exist: opening must fail, not make an empty one.
    const QString folder = dir_->filePath("shared") + "/";
    makeDatabase(folder + "KavelundPurvexa.mdb");
    const QString missing = folder + "Renamed.mdb";
    App().Settings.DatabaseLocation = missing;
    messages_->answers = {mrYes};

    QCOMPARE(runLoad(), StartupLoad::LinkFailed);
    QVERIFY(!QFileInfo::exists(missing));
    QCOMPARE(messages_->texts(), (QStringList{Question, LinkError + ErrorTail}));
    QVERIFY(host_->panelVisible);
    QVERIFY(!host_->commandsEnabled);
    QCOMPARE(log_.last(), QStringLiteral("poll off"));
    QVERIFY(!log_.contains("search on"));
}

void TstStartupLoad::unreadableFileKeepsTheLoadingPanel()
{
    TestSupport::writeFile(dataPath(), "this is not a database file");
    QCOMPARE(runLoad(), StartupLoad::LinkFailed);
    QCOMPARE(messages_->texts(), QStringList{LinkError + ErrorTail});
    QVERIFY(!host_->treeVisible);
    QVERIFY(host_->panelVisible);
    QVERIFY(!log_.contains("load orders"));
    QCOMPARE(TestSupport::readFile(dataPath()), QByteArray("this is not a database file"));
}

void TstStartupLoad::versionChain_data()
{
    QTest::addColumn<QString>("version");
    // What each wizard leaves in the file; a wizard not named is cancelled.
    QTest::addColumn<QStringList>("upgrades");
    QTest::addColumn<QStringList>("wizardsRun");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("finalVersion");

    const QStringList all = {"210to211=2.1.1", "300to310=3.1.0", "310to400=4.0.0"};
    QTest::addRow("current") << "4.0.0" << all << QStringList{} << int(StartupLoad::Loaded) << "4.0.0";
    QTest::addRow("3.1.0 upgraded") << "3.1.0" << all << QStringList{"310to400"} << int(StartupLoad::Loaded)
                                    << "4.0.0";
    QTest::addRow("3.1.0 cancelled") << "3.1.0" << QStringList{} << QStringList{"310to400"}
                                     << int(StartupLoad::IncompatibleVersion) << "3.1.0";
    QTest::addRow("2.1.0 passes all three")
        << "2.1.0" << all << QStringList{"210to211", "300to310", "310to400"} << int(StartupLoad::Loaded) << "4.0.0";
    QTest::addRow("2.1.1 stops at 3.1.0")
        << "2.1.1" << QStringList{"300to310=3.1.0"} << QStringList{"300to310", "310to400"}
        << int(StartupLoad::IncompatibleVersion) << "3.1.0";
    QTest::addRow("3.0.0 has no wizard") << "3.0.0" << all << QStringList{} << int(StartupLoad::IncompatibleVersion)
                                         << "3.0.0";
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

    makeDatabase(dataPath(), version);
    for (const QString &u : upgrades) {
        const QString name = u.section('=', 0, 0);
        for (DatabaseUpgrade up : {DatabaseUpgrade::Upgrade210to211, DatabaseUpgrade::Upgrade300to310,
                                   DatabaseUpgrade::Upgrade310to400})
            if (FakeStartupServices::upgradeName(up) == name)
                services_->upgradeTo.insert(up, u.section('=', 1));
    }

    QCOMPARE(int(runLoad()), outcome);
    QStringList ran;
    for (const QString &entry : log_)
        if (entry.startsWith("wizard "))
            ran << entry;
    QStringList expectedRuns;
    // The connection is closed while a wizard works on the file.
    for (const QString &w : wizardsRun)
        expectedRuns << "wizard " + w + " closed";
    QCOMPARE(ran, expectedRuns);

    if (outcome == StartupLoad::Loaded) {
        QVERIFY(messages_->messages.isEmpty());
        QVERIFY(log_.contains("commands on"));
    } else {
        QCOMPARE(messages_->texts(), QStringList{incompatible(finalVersion) + ErrorTail});
        QVERIFY(host_->panelVisible);
        QVERIFY(!log_.contains("load orders"));
        QVERIFY(!host_->commandsEnabled);
        QCOMPARE(log_.last(), QStringLiteral("poll off"));
    }
    QCOMPARE(count(dataPath(), "select count(*) as n from Version where VersionStr = '" + finalVersion + "'"), 1);
}

void TstStartupLoad::emptyVersionTable()
{
    makeDatabase(dataPath());
    execOn(dataPath(), {"delete from Version"});
    QCOMPARE(runLoad(), StartupLoad::IncompatibleVersion);
    // Each of the four checks reports, then the version counts as unknown.
    const QStringList expected = {VersionCheckError, VersionCheckError, VersionCheckError, VersionCheckError,
                                  incompatible("Unknown") + ErrorTail};
    QCOMPARE(messages_->texts(), expected);
}

void TstStartupLoad::attachmentMemosCompletedOnce()
{
    makeDatabase(dataPath());
    execOn(dataPath(), {
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'File Attachment - quote.pdf', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'File attached, drawing.png', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'Call the supplier', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed) values (1, 'file attachment - lower case', '2024-01-02 10:00:00', 0)",
        "insert into Tasks (OrderID, TaskShort, CreatedDate, Completed, CompletedDate) values (2, 'File Attachment - old.pdf', '2023-01-02 10:00:00', 1, '2023-02-03 11:00:00')",
    });

    QCOMPARE(runLoad(), StartupLoad::Loaded);
    const QString today = "2024-05-06 09:30:00";
    auto state = [&](int id) {
        Query q(TdmOrders::dbKavelund(), "select Completed, CompletedDate from Tasks where TaskID = :id");
        q.bind(":id", id);
        return q.first() ? QString::number(q.integer("Completed")) + " " + q.text("CompletedDate") : QString("?");
    };
    QCOMPARE(state(1), "1 " + today);
    QCOMPARE(state(2), "1 " + today);
    QCOMPARE(state(3), QStringLiteral("0 "));
    QCOMPARE(state(4), QStringLiteral("0 "));
    QCOMPARE(state(5), QStringLiteral("1 2023-02-03 11:00:00"));
    QVERIFY(App().Settings.SetAttachmentMemosToComplete);
    QVERIFY(IniFile(settingsFile()).readBool("Preferences", "SetAttachmentMemosToComplete", false));

    // A memo of that form written later stays open at the next start.
    dm_->close();
    execOn(dataPath(), {"insert into Tasks (OrderID, TaskShort, Completed) values (1, 'File Attachment - new.pdf', 0)"});
    QCOMPARE(runLoad(), StartupLoad::Loaded);
    QCOMPARE(state(6), QStringLiteral("0 "));
}

void TstStartupLoad::failedMemoRepairIsTriedAgain()
{
    makeDatabase(dataPath());
    execOn(dataPath(), {"drop table Tasks"});
    QCOMPARE(runLoad(), StartupLoad::Loaded);
    QVERIFY(messages_->messages.isEmpty());
    QVERIFY(!App().Settings.SetAttachmentMemosToComplete);
    QVERIFY(!IniFile(settingsFile()).readBool("Preferences", "SetAttachmentMemosToComplete", false));
}

void TstStartupLoad::oneTimeDefaultsRunOnce()
{
    makeDatabase(dataPath());
    for (const JobFlag &j : jobFlags)
        App().Settings.*j.done = false;

    QCOMPARE(runLoad(), StartupLoad::Loaded);
    QCOMPARE(jobsIn(log_), jobNames());
    // Between the enabled commands and the users.
    QVERIFY(log_.indexOf("commands on") < log_.indexOf("carriers"));
    QVERIFY(log_.indexOf("order units") < log_.indexOf("load users"));
    const IniFile ini(settingsFile());
    for (const JobFlag &j : jobFlags) {
        QVERIFY2(App().Settings.*j.done, j.key);
        // The order units' flag waits for the next save.
        const bool saved = QLatin1String(j.key) != QLatin1String("InsertOrderUnitsDefaults");
        QCOMPARE(ini.readBool("Preferences", j.key, false), saved);
    }

    log_.clear();
    QCOMPARE(runLoad(), StartupLoad::Loaded);
    QCOMPARE(jobsIn(log_), QStringList{});
}

void TstStartupLoad::failedDefaultIsTriedAgain_data()
{
    QTest::addColumn<int>("failing");
    for (int i = 0; i < int(std::size(jobFlags)); ++i)
        QTest::addRow("%s", jobFlags[i].job) << i;
}

void TstStartupLoad::failedDefaultIsTriedAgain()
{
    QFETCH(int, failing);
    const JobFlag &bad = jobFlags[failing];
    makeDatabase(dataPath());
    for (const JobFlag &j : jobFlags)
        App().Settings.*j.done = false;
    services_->failingJobs.insert(bad.job);

    QCOMPARE(runLoad(), StartupLoad::Loaded);
    // The other jobs still ran and were marked; the failed one was not.
    QCOMPARE(jobsIn(log_), jobNames());
    for (const JobFlag &j : jobFlags)
        QCOMPARE(App().Settings.*j.done, &j != &bad);
    QVERIFY(!IniFile(settingsFile()).readBool("Preferences", bad.key, false));

    // The next start (settings read back from the file) tries only that one.
    TSettings reread;
    LoadSettings(reread, App().AppDataFolder, App().DocumentsFolder);
    reread.InsertOrderUnitsDefaults = App().Settings.InsertOrderUnitsDefaults;
    App().Settings = reread;
    services_->failingJobs.clear();
    log_.clear();
    dm_->close();
    QCOMPARE(runLoad(), StartupLoad::Loaded);
    QCOMPARE(jobsIn(log_), QStringList{bad.job});
    QVERIFY(App().Settings.*bad.done);
}

void TstStartupLoad::backupsUnderTheSharedLock_data()
{
    QTest::addColumn<bool>("heldByOther");
    QTest::addRow("lock free") << false;
    QTest::addRow("another computer holds the lock") << true;
}

void TstStartupLoad::backupsUnderTheSharedLock()
{
    QFETCH(bool, heldByOther);
    makeDatabase(dataPath());
    App().Settings.SharedDatabase = true;
    App().Settings.DatabaseLocation = dataPath();
    App().Settings.Name = "Robin Quill";
    FakeCommandHost commandHost;
    commandHost.settings = SharedDatabaseSettingsFrom(App().Settings, App().AppDataFolder, App().DocumentsFolder);
    const QString lockPath = GetLockFileName(dataPath());
    if (heldByOther)
        QCOMPARE(CreateLockFile(lockPath, "Sam Birch", 4242, "Edit an Order", dir_->filePath("other.ini")),
                 int(LockCreated));
    const QByteArray lockBefore = heldByOther ? TestSupport::readFile(lockPath) : QByteArray();

    SubsystemStartupServices services(commandHost);
    StartupLoad load(*host_, services, *dm_);
    // A held lock only costs today's backups: no word, and the load goes on.
    QCOMPARE(load.tmrLoadOrdersTimer(), StartupLoad::Loaded);
    QVERIFY(messages_->messages.isEmpty());
    QCOMPARE(QFileInfo::exists(lockPath), heldByOther);
    if (heldByOther)
        QCOMPARE(TestSupport::readFile(lockPath), lockBefore);
    // No update notice: the others need not reload for a backup.
    QVERIFY(!QFileInfo::exists(GetUpdateFileName(lockPath)));
}

void TstStartupLoad::sampleOrders_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("demoAdded");
    QTest::addColumn<bool>("checkbox");
    QTest::addColumn<bool>("shown");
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
    makeDatabase(dataPath());
    host_->firstRun = firstRun;
    App().Settings.DemoEntryAdded = demoAdded;
    App().Settings.SampleOrdersCheckbox = checkbox;

    QCOMPARE(runLoad(), StartupLoad::Loaded);
    QCOMPARE(log_.contains("sample orders"), shown);
    QCOMPARE(host_->firstRun, firstRun && !shown);
    if (shown)
        QVERIFY(log_.indexOf("load users") < log_.indexOf("sample orders"));
}

void TstStartupLoad::updatePoll_data()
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

void TstStartupLoad::updatePoll()
{
    QFETCH(bool, autoRefresh);
    QFETCH(int, minutes);
    QFETCH(QString, version);
    QFETCH(int, interval);
    makeDatabase(dataPath(), version);
    App().Settings.AutoRefreshSharedDB = autoRefresh;
    App().Settings.DatabaseUpdateTime = minutes;
    App().Settings.DatabaseLocation = dataPath();
    WindowStandIn window(log_);
    window.settings = SharedDatabaseSettingsFrom(App().Settings, App().AppDataFolder, App().DocumentsFolder);
    SubsystemStartupServices services(window);
    StartupLoad(window, services, *dm_).tmrLoadOrdersTimer();
    QCOMPARE(window.pollRunning, interval > 0);
    if (interval > 0)
        QCOMPARE(window.pollInterval, interval);
}

void TstStartupLoad::actOrderAndAlerts_data()
{
    QTest::addColumn<bool>("actOrder");
    QTest::addColumn<bool>("alerts");
    QTest::addRow("neither") << false << false;
    QTest::addRow("order from the link") << true << false;
    QTest::addRow("alerts pending") << false << true;
    QTest::addRow("both") << true << true;
}

void TstStartupLoad::actOrderAndAlerts()
{
    QFETCH(bool, actOrder);
    QFETCH(bool, alerts);
    makeDatabase(dataPath());
    host_->actOrder = actOrder;
    host_->alerts = alerts;
    QCOMPARE(runLoad(), StartupLoad::Loaded);
    QCOMPARE(log_.contains("act order"), actOrder);
    QCOMPARE(log_.contains("overdue alerts"), alerts);
    QVERIFY(!host_->alerts);
    if (alerts)
        QCOMPARE(log_.last(), QStringLiteral("overdue alerts"));
    if (actOrder)
        QVERIFY(log_.indexOf("act order") < log_.indexOf("search on"));
}

void TstStartupLoad::realDefaultRowsWrittenOnce()
{
    makeDatabase(dataPath());
    App().Settings.Name = "Robin Quill";
    App().Settings.Company = "Quill Fabrication";
    App().Settings.AddPurchasersAndPurchaseMethods = false;
    FakeCommandHost commandHost;
    commandHost.settings = SharedDatabaseSettingsFrom(App().Settings, App().AppDataFolder, App().DocumentsFolder);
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
        StartupLoad load(*host_, services, *dm_);
        QCOMPARE(load.tmrLoadOrdersTimer(), StartupLoad::Loaded);
        QVERIFY(messages_->messages.isEmpty());
        for (const Table &t : tables)
            QCOMPARE(count(dataPath(), QStringLiteral("select count(*) as n from %1").arg(t.name)), t.rows);
        dm_->close();
    }
    for (const JobFlag &j : jobFlags)
        QVERIFY2(App().Settings.*j.done, j.key);
}

QTEST_MAIN(TstStartupLoad)
#include "tst_startupload.moc"
