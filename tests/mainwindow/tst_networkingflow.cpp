// Two users' profiles sharing their orders through Tools > "Networking and
// Sharing Wizard...": the first shares its database into a network folder,
// the second joins it as a client, and after the first one adds an order
// (with its update notice) the second one's poll shows it.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "exchange/forms/teamworkingwizard.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/othercomputer.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30));

} // namespace

class TstNetworkingFlow : public QObject
{
    Q_OBJECT

private slots:
    void twoProfilesShareOrders();

private:
    // A profile of its own under home: folders, settings, its own database
    // open on the program's connection and a main window on it.
    std::unique_ptr<TfrmMainKavelundPurvexa> openProfile(const QString &home, const QString &database,
                                                         const QString &userName);
    // Runs the wizard from the window's Tools menu to its last page.
    void runWizard(TfrmMainKavelundPurvexa &w, bool server, const QString &folder);

    TdmOrders dm_;
    int loads_ = 0;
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

QTEST_MAIN(TstNetworkingFlow)
#include "tst_networkingflow.moc"
