// The Manage menu's lookup-table commands in the real main window: bound and
// enabled once the window enables its commands, each asking for an
// administrator's password and then opening its table's list.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/passwordhash.h"
#include "core/users/usersession.h"
#include "mainwindow/mainwindow.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/forms/mainwindowfixture.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Each run gets a new database with Anna as administrator, and each test builds its own window,
// never shown, on top of it.
class TstMainWindowLookups : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void manageItemsOpenTheirLists_data();
    void manageItemsOpenTheirLists();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstMainWindowLookups::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    // Each test starts with no open modal counted, and ends by checking that none is open.
    App().ModalDepth = 0;
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
}

void TstMainWindowLookups::cleanup()
{
    messages_.reset();
    db_.reset();
}

void TstMainWindowLookups::manageItemsOpenTheirLists_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("dialog");
    // Columns: the command's object name, the menu caption expected and the object name of the
    // list dialog it opens.
    QTest::addRow("currencies") << "tbiManageCurrencies" << "Manage Currencies..." << "TfrmManageCurrencies";
    QTest::addRow("delivery addresses") << "tbiShippingAddresses" << "Manage Delivery Addresses..."
                                        << "TfrmManageShippingAddresses";
    QTest::addRow("delivery charges") << "tbiManageDeliveryCharges" << "Manage Delivery Charges..."
                                      << "TfrmManageDeliveryPrices";
    QTest::addRow("delivery methods") << "tbiManageCarriers" << "Manage Delivery Method..." << "TfrmManageCarriers";
    QTest::addRow("department codes") << "tbiManageDepartmentCode" << "Manage Department/Project Codes..."
                                      << "TfrmManageDepartmentCode";
    QTest::addRow("order units") << "tbiManageOrderUnits" << "Manage Order Units..." << "TfrmManageOrderUnits";
    QTest::addRow("payment methods") << "tbiManagePaymentMethods" << "Manage Payment Methods..."
                                     << "TfrmManagePaymentMethods";
}

void TstMainWindowLookups::manageItemsOpenTheirLists()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(QString, dialog);
    TfrmMainKavelundPurvexa w;
    // Users are loaded and Anna is set as logged in without a login dialog; EnableCommands(true)
    // then turns the Manage items on.
    QVERIFY(w.userSession().LoadUsers());
    w.userSession().LoggedInUserName = QStringLiteral("Anna");
    w.EnableCommands(true);
    QAction *item = w.command(command);
    QVERIFY(item);
    QCOMPARE(item->text(), caption);
    QVERIFY(item->isEnabled());

    QString login, opened, listTitle;
    // The list handler is armed before OK is clicked, so it is waiting when the list opens.
    TestSupport::onNextModal([&](QDialog *d) {
        login = d->objectName();
        // The list follows once the password was taken.
        TestSupport::onNextModal([&](QDialog *list) {
            opened = list->objectName();
            listTitle = list->windowTitle();
            list->findChild<QPushButton *>("btnClose")->click();
        });
        auto *name = d->findChild<QComboBox *>("cboUsername");
        name->setCurrentIndex(name->findText("Anna"));
        d->findChild<QLineEdit *>("txtPassword")->setText("secret");
        d->findChild<QPushButton *>("btnOK")->click();
    });
    item->trigger();
    QCOMPARE(login, QString("TfrmUserAdminLogin"));
    // QTRY_COMPARE waits until the list has been opened and closed.
    QTRY_COMPARE(opened, dialog);
    // The dialog title plus '...' gives the menu caption, for example 'Manage Currencies' + '...'
    // = 'Manage Currencies...'.
    QCOMPARE(listTitle + "...", caption);
    // The login raised no message at all, and no modal is left open afterwards.
    QCOMPARE(messages_->texts(), QStringList());
    QVERIFY(!ModalDialogOpen());
}

QTEST_MAIN(TstMainWindowLookups)
#include "tst_mainwindowlookups.moc"
