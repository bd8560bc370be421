// Two users' profiles sharing their orders through Tools > "Networking and
// Sharing Wizard...": the first shares its database into a network folder,
// the second joins it as a client, and after the first one adds an order
// (with its update notice) the second one's poll shows it. And a program
// killed while its wizard copied the database into the folder: the next
// start or the wizard's next opening removes the copy's work files, unless
// another computer holds the folder's lock. A sharing set-up that fails and
// is cancelled leaves the window, and the next start, on the database the
// program started with. A screen reader reads each of the wizard's tests as
// its caption and its result, each once.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/settings.h"
#include "core/database/query.h"
#include "platform/clock.h"
#include "core/lock/lockfiles.h"
#include "exchange/forms/teamworkingwizard.h"
#include "exchange/teamworking.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startupservices.h"
#include "core/startupload.h"
#include "platform/wholefile.h"
#include "orders/forms/ordertreecontroller.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/othercomputer.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

// What a screen reader says of each test's result: the caption that labels
// it, then its name.
QStringList spokenResults(const QList<QLabel *> &statuses)
{
    QStringList spoken;
    for (QLabel *status : statuses) {
        QAccessibleInterface *result = QAccessible::queryAccessibleInterface(status);
        QStringList labels;
        for (const auto &relation : result->relations(QAccessible::Label))
            labels << relation.first->text(QAccessible::Name);
        spoken << labels.join(QLatin1Char('/')) + QStringLiteral(": ") + result->text(QAccessible::Name);
    }
    return spoken;
}

const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30));

// A program of the profile under home whose wizard copies its database into
// folder and is killed at the copy step: the checked copy made, before it
// takes the database's name.
int shareKilledAtCopy(const QString &home, const QString &database, const QString &folder)
{
    qputenv("HOME", home.toLocal8Bit());
    TestSupport::useHomeFolders(Now);
    App().Settings.Name = QStringLiteral("Anna");
    RecordingMessageService messages;
    TdmOrders dm;
    if (!dm.open(database))
        return 100;
    const QString target = folder + QStringLiteral("KavelundPurvexa.mdb");
    SetWriteFaultForTesting([target](const QString &path) {
        if (path == target)
            std::raise(SIGKILL);
        return QString();
    });
    TeamWorking::CopyDatabaseToSharedFolder(database, folder);
    return 101;
}

} // namespace

class TstNetworkingFlow : public QObject
{
    Q_OBJECT

private slots:
    void twoProfilesShareOrders();
    void killedCopyLeavesNoWorkFiles_data();
    void killedCopyLeavesNoWorkFiles();
    void failedSetUpKeepsTheOriginalDatabase();

private:
    // A profile of its own under home: folders, settings, its own database
    // open on the program's connection and a main window on it.
    std::unique_ptr<TfrmMainKavelundPurvexa> openProfile(const QString &home, const QString &database,
                                                         const QString &userName);
    // Runs the wizard from the window's Tools menu to its last page.
    void runWizard(TfrmMainKavelundPurvexa &w, bool server, const QString &folder);

    TdmOrders dm_;
    int loads_ = 0;
    // The database tests as a screen reader read them at the wizard's last run.
    QStringList spokenTests_;
};

std::unique_ptr<TfrmMainKavelundPurvexa> TstNetworkingFlow::openProfile(const QString &home, const QString &database,
                                                                        const QString &userName)
{
    qputenv("HOME", home.toLocal8Bit());
    App().Settings = TSettings();
    TestSupport::useHomeFolders(Now);
    if (!dm_.open(database) || !TestSupport::makeAnnaTheAdministrator())
        return nullptr;
    auto w = std::make_unique<TfrmMainKavelundPurvexa>();
    TSettings &s = App().Settings;
    s.DatabaseLocation = database;
    s.Name = userName;
    s.AutoSaveOrderPDF = false;
    s.GeneratePurchaseOrderNo = true;
    s.PurchaseOrderPrefix = QStringLiteral("PO-");
    s.NextPurchaseOrderNo = 1100;
    if (!SavePONumberSettings(false) || !SaveSettings())
        return nullptr;
    // The start-up load as the program runs it again after the wizard: the
    // orders of the database now configured.
    TfrmMainKavelundPurvexa *window = w.get();
    connect(window, &TfrmMainKavelundPurvexa::startupLoadDue, window, [this, window] {
        ++loads_;
        TestSupport::logInAndLoad(*window);
    });
    if (!TestSupport::logInAndLoad(*w))
        return nullptr;
    return w;
}

void TstNetworkingFlow::runWizard(TfrmMainKavelundPurvexa &w, bool server, const QString &folder)
{
    bool finished = false;
    TestSupport::onNextModalNamed(QStringLiteral("TfrmTeamWorkingWizard"), [&](QDialog *dialog) {
        auto *wizard = qobject_cast<TfrmTeamWorkingWizard *>(dialog);
        wizard->btnNext->click();
        (server ? wizard->optServer : wizard->optClient)->setChecked(true);
        wizard->btnNext->click();
        wizard->chooseFolder(folder);
        wizard->btnNext->click();
        spokenTests_ = spokenResults(wizard->databaseTestStatus);
        // Shared numbering from the numbering step.
        if (wizard->pgcWizard->currentWidget() == wizard->tabAutonumber)
            wizard->btnNext->click();
        finished = wizard->completed();
        wizard->btnFinish->click();
    });
    const int before = loads_;
    w.command(QStringLiteral("tbiTeamWorkingWizard"))->trigger();
    QVERIFY(finished);
    QTRY_VERIFY(loads_ > before);
}

void TstNetworkingFlow::twoProfilesShareOrders()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QTemporaryDir network;
    const QString shareFolder = network.path() + QLatin1Char('/');
    const QString shared = shareFolder + QStringLiteral("KavelundPurvexa.mdb");
    const QString firstDatabase = first.filePath(QStringLiteral("own/KavelundPurvexa.mdb"));
    const QString secondDatabase = second.filePath(QStringLiteral("own/KavelundPurvexa.mdb"));
    QVERIFY(QDir().mkpath(first.filePath(QStringLiteral("own"))));
    QVERIFY(QDir().mkpath(second.filePath(QStringLiteral("own"))));
    QVERIFY(TestDb::createSample(firstDatabase));
    QVERIFY(TestDb::createEmpty(secondDatabase));
    RecordingMessageService messages;

    // The first profile shares its orders.
    auto anna = openProfile(first.path(), firstDatabase, QStringLiteral("Anna"));
    QVERIFY(anna);
    const QStringList sampleOrders = TestSupport::listedNumbers(*anna);
    QCOMPARE(sampleOrders.size(), TestDb::Sample::OrderCount);
    runWizard(*anna, true, shareFolder);
    QCOMPARE(spokenTests_, (QStringList{"File Creation Test: Passed", "File Write Test: Passed", "File Read Test: Passed",
                                        "Copy Purvexa Database: Passed", "Access Purvexa Database: Passed",
                                        "Created Shared Database Backup Folder: Passed",
                                        "Update Purvexa Database ADO Link: Passed"}));
    QCOMPARE(App().Settings.DatabaseLocation, shared);
    QVERIFY(App().Settings.SharedDatabase);
    QCOMPARE(TestSupport::listedNumbers(*anna), sampleOrders);
    const QString annaSettings = App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini");
    anna.reset();

    // The second profile, with an empty database of its own, joins them.
    auto ben = openProfile(second.path(), secondDatabase, QStringLiteral("Ben"));
    QVERIFY(ben);
    QVERIFY(TestSupport::listedNumbers(*ben).isEmpty());
    App().Settings.NextPurchaseOrderNo = 5;
    QVERIFY(SavePONumberSettings(false));
    // The shared numbering is taken as it is, not overwritten.
    messages.messages.clear();
    messages.answers = {mrOk, mrNo};
    runWizard(*ben, false, shareFolder);
    QCOMPARE(messages.texts().size(), 2);
    QVERIFY(messages.texts().at(1).startsWith(QStringLiteral(
        "The folder you selected already contains Quote Request and Purchase Order Number settings.")));
    QCOMPARE(App().Settings.NextPurchaseOrderNo, 1100);
    QVERIFY(App().Settings.UseSharedPONumbers);
    QCOMPARE(App().Settings.DatabaseLocation, shared);
    QVERIFY(App().Settings.SharedDatabase);
    QCOMPARE(App().Settings.SharedPONumbersLocation, shareFolder);
    QCOMPARE(TestSupport::listedNumbers(*ben), sampleOrders);

    // The first profile adds an order on the shared database and leaves its
    // update notice; the second one's poll reads it in.
    Clock::setNow(Now.addSecs(120));
    {
        OtherComputer annasComputer(shared, annaSettings, QStringLiteral("Anna"));
        QVERIFY(annasComputer.ready);
        QVERIFY(annasComputer.host.shared.LockDatabase(true, QStringLiteral("Add an Order"), true, false));
        QVERIFY(OtherComputer::exec(QStringLiteral(
            "insert into SupplierOrders (SupplierID, PurchaseOrderNo, SupplierOrderNo, OrderName, MasterStatesID, "
            "ItemsCount, OrderCreationDate, OrderDueDate, OrderCompleted, OrderCurrency, PaymentMethodID, "
            "PaymentMethod, PurchaserName, Quote, QuoteNumber, PurchaseOrderDate, OrderAuthorised) "
            "select SupplierID, 'PO-01100', '', 'Shared order', MasterStatesID, 0, OrderCreationDate, OrderDueDate, "
            "0, OrderCurrency, PaymentMethodID, PaymentMethod, PurchaserName, 0, '', PurchaseOrderDate, 1 "
            "from SupplierOrders where OrderID = 1")));
        annasComputer.host.shared.UnlockDatabase(true);
    }
    auto *poll = ben->findChild<QTimer *>(QStringLiteral("tmrDBUpdateCheck"));
    QVERIFY(poll);
    QVERIFY(poll->isActive());
    poll->start(1);
    QTRY_VERIFY(TestSupport::listedNumbers(*ben).contains(QStringLiteral("PO-01100")));
    poll->stop();
    ben.reset();
    dm_.close();
    Clock::setNow(QDateTime());
}

void TstNetworkingFlow::killedCopyLeavesNoWorkFiles_data()
{
    QTest::addColumn<bool>("atStart"); // else when the wizard opens again
    QTest::addColumn<bool>("heldByOther");
    QTest::addRow("next start") << true << false;
    QTest::addRow("next start, another computer copying there") << true << true;
    QTest::addRow("wizard opened again") << false << false;
    QTest::addRow("wizard opened again, another computer copying there") << false << true;
}

void TstNetworkingFlow::killedCopyLeavesNoWorkFiles()
{
    QFETCH(bool, atStart);
    QFETCH(bool, heldByOther);
    QTemporaryDir profile;
    QTemporaryDir network;
    const QString shareFolder = network.path() + QLatin1Char('/');
    const QString database = profile.filePath(QStringLiteral("own/KavelundPurvexa.mdb"));
    QVERIFY(QDir().mkpath(profile.filePath(QStringLiteral("own"))));
    QVERIFY(TestDb::createSample(database));
    // The user's own files in the shared folder, some of names like the copy's.
    const QStringList kept = {shareFolder + "notes.txt", shareFolder + "Orders.mdb.copying",
                              shareFolder + "KavelundPurvexa.mdb.copying.bak", shareFolder + "Backup.mdb.part"};
    for (const QString &path : kept)
        QVERIFY(WriteWholeFile(path, "the user's"));

    QProcess killed;
    killed.setProcessChannelMode(QProcess::ForwardedChannels);
    killed.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--share-killed-at-copy"), profile.path(), database, shareFolder});
    QVERIFY(killed.waitForFinished(60000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);
    // The killed copy's work: the checked copy, and what a kill a moment
    // earlier leaves, the copy's part with its journal.
    const QString copying = shareFolder + QStringLiteral("KavelundPurvexa.mdb.copying");
    QVERIFY(QFileInfo(copying).size() > 0);
    QVERIFY(WriteWholeFile(copying + ".part", QByteArray(4096, 'p')));
    QVERIFY(WriteWholeFile(copying + ".part-journal", QByteArray(512, 'j')));
    const QStringList work = {copying, copying + ".part", copying + ".part-journal"};
    const QString lock = shareFolder + QStringLiteral("KavelundPurvexa.lck");
    QVERIFY(QFileInfo::exists(lock));
    if (heldByOther) {
        // Another computer sharing into the folder now, under its own lock.
        QVERIFY(QFile::remove(lock));
        QCOMPARE(CreateLockFile(lock, "Sam Birch", 4242, "Networking and Sharing Wizard", network.filePath("other.ini")),
                 int(LockCreated));
    }

    RecordingMessageService messages;
    auto anna = openProfile(profile.path(), database, QStringLiteral("Anna"));
    QVERIFY(anna);
    QByteArray before;
    QVERIFY(ReadWholeFile(database, before));
    if (atStart) {
        SubsystemStartupServices services(*anna);
        services.removeAbandonedWorkFiles();
    } else {
        bool shown = false;
        TestSupport::onNextModalNamed(QStringLiteral("TfrmTeamWorkingWizard"), [&](QDialog *dialog) {
            shown = true;
            messages.answers = {mrYes};
            qobject_cast<TfrmTeamWorkingWizard *>(dialog)->btnCancel->click();
        });
        anna->command(QStringLiteral("tbiTeamWorkingWizard"))->trigger();
        QVERIFY(shown);
    }
    for (const QString &path : work)
        QVERIFY2(QFileInfo::exists(path) == heldByOther, qPrintable(path));
    for (const QString &path : kept) {
        QByteArray content;
        QVERIFY(ReadWholeFile(path, content));
        QCOMPARE(content, QByteArray("the user's"));
    }
    QVERIFY(!QFileInfo::exists(shareFolder + QStringLiteral("KavelundPurvexa.mdb")));
    QByteArray after;
    QVERIFY(ReadWholeFile(database, after));
    QVERIFY(after == before);
    LockHolder holder;
    if (heldByOther) {
        // The other computer's lock stays, and the copy is looked for again later.
        QVERIFY(ReadLockHolder(lock, holder));
        QCOMPARE(holder.userName, QStringLiteral("Sam Birch"));
        QVERIFY(QFileInfo::exists(App().AppDataFolder + QLatin1String(TeamWorking::CopyRecordFileName)));
    } else {
        // The killed program's own lock went with its work, and so did its record.
        QVERIFY(!QFileInfo::exists(lock));
        QVERIFY(!QFileInfo::exists(App().AppDataFolder + QLatin1String(TeamWorking::CopyRecordFileName)));
        // Nothing left in the way of sharing into the folder now.
        runWizard(*anna, true, shareFolder);
        QCOMPARE(App().Settings.DatabaseLocation, shareFolder + QStringLiteral("KavelundPurvexa.mdb"));
        QCOMPARE(QDir(network.path()).entryList({"KavelundPurvexa*"}, QDir::Files | QDir::Hidden),
                 (QStringList{"KavelundPurvexa.mdb", "KavelundPurvexa.mdb.copying.bak", "KavelundPurvexaPO.ini"}));
    }
    QVERIFY(messages.texts().filter(QStringLiteral("Lock")).isEmpty());
    anna.reset();
    dm_.close();
    Clock::setNow(QDateTime());
}

void TstNetworkingFlow::failedSetUpKeepsTheOriginalDatabase()
{
    QTemporaryDir profile;
    QTemporaryDir network;
    const QString shareFolder = network.path() + QLatin1Char('/');
    const QString database = profile.filePath(QStringLiteral("own/KavelundPurvexa.mdb"));
    QVERIFY(QDir().mkpath(profile.filePath(QStringLiteral("own"))));
    QVERIFY(TestDb::createSample(database));
    // The user keeps a file named like the backup folder in the shared folder.
    QVERIFY(WriteWholeFile(shareFolder + QStringLiteral("BackupDatabases"), "the user's"));
    RecordingMessageService messages;
    auto anna = openProfile(profile.path(), database, QStringLiteral("Anna"));
    QVERIFY(anna);
    const QStringList sampleOrders = TestSupport::listedNumbers(*anna);
    const int loadsBefore = loads_;

    bool cancelled = false;
    TestSupport::onNextModalNamed(QStringLiteral("TfrmTeamWorkingWizard"), [&](QDialog *dialog) {
        auto *wizard = qobject_cast<TfrmTeamWorkingWizard *>(dialog);
        wizard->btnNext->click();
        wizard->optServer->setChecked(true);
        wizard->btnNext->click();
        wizard->chooseFolder(shareFolder);
        wizard->btnNext->click();
        spokenTests_ = spokenResults(wizard->databaseTestStatus);
        QCOMPARE(wizard->pgcWizard->currentWidget(), wizard->tabDatabaseSelection);
        messages.answers = {mrYes};
        wizard->btnCancel->click();
        cancelled = !wizard->isVisible();
    });
    anna->command(QStringLiteral("tbiTeamWorkingWizard"))->trigger();
    QVERIFY(cancelled);
    QCOMPARE(spokenTests_, (QStringList{"File Creation Test: Passed", "File Write Test: Passed", "File Read Test: Passed",
                                        "Copy Purvexa Database: Passed", "Access Purvexa Database: Passed",
                                        "Created Shared Database Backup Folder: Failed",
                                        "Update Purvexa Database ADO Link: Not Tested"}));
    QVERIFY(messages.texts().value(0).startsWith(
        QStringLiteral("A problem occurred while attempting the Database Access Tests.")));
    QCOMPARE(messages.texts().mid(1),
             (QStringList{QStringLiteral("Are you sure you want to close the Networking and Sharing Wizard?"),
                          QStringLiteral("The Networking and Sharing set-up did not complete.  Purvexa goes on "
                                         "working with its original Database:\n\n")
                              + database}));

    // The window goes on with the original database, and so does the next
    // start, from the settings the window's close saves.
    QCOMPARE(App().Settings.DatabaseLocation, database);
    QVERIFY(!App().Settings.SharedDatabase);
    QCOMPARE(loads_, loadsBefore);
    QCOMPARE(TestSupport::listedNumbers(*anna), sampleOrders);
    const auto connectedFile = [] {
        Query q(TdmOrders::dbKavelund(), QStringLiteral("pragma database_list"));
        return q.first() ? QFileInfo(q.raw().value(2).toString()).canonicalFilePath() : QString();
    };
    QCOMPARE(connectedFile(), QFileInfo(database).canonicalFilePath());
    anna->close();
    anna.reset();
    dm_.close();
    App().Settings = TSettings();
    LoadSettings();
    QCOMPARE(App().Settings.DatabaseLocation, database);
    QVERIFY(!App().Settings.SharedDatabase);
    auto next = std::make_unique<TfrmMainKavelundPurvexa>();
    SubsystemStartupServices services(*next);
    QCOMPARE(StartupLoad(*next, services, dm_).tmrLoadOrdersTimer(), StartupLoad::Loaded);
    QCOMPARE(connectedFile(), QFileInfo(database).canonicalFilePath());
    QVERIFY(TestSupport::logInAndLoad(*next));
    QCOMPARE(TestSupport::listedNumbers(*next), sampleOrders);

    // Nothing the wizard did not make was touched, and its copy is gone.
    QByteArray kept;
    QVERIFY(ReadWholeFile(shareFolder + QStringLiteral("BackupDatabases"), kept));
    QCOMPARE(kept, QByteArray("the user's"));
    QVERIFY(!QFileInfo::exists(shareFolder + QStringLiteral("KavelundPurvexa.mdb")));
    next.reset();
    dm_.close();
    Clock::setNow(QDateTime());
}

int main(int argc, char **argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--share-killed-at-copy") == 0) {
        QApplication app(argc, argv);
        return shareKilledAtCopy(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                 QString::fromLocal8Bit(argv[4]));
    }
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TstNetworkingFlow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_networkingflow.moc"
