// Damage in a shared database that no start reads (a page of an index, of a
// table), met later by whatever part of the program reads or copies it: the
// archive's copies, a report, the record export, the backup, a command's
// own writes, the list read again, a window's own reads and writes (the
// supplier and product windows and the dialogs opened in them, the lookup
// lists, a reminder's dialog, the sent e-mail logs, the audit log, the
// users, the imports), which close with every window they were opened
// from. Each is told with the one message about
// the damaged file and the offer of a backup, first and only once; what it
// says was written is what the file holds; and after No nothing more is
// written, the orders pane says why it is empty, and Refresh tells it again.
// After No nothing reads or shows the list put away, and a command that
// would read the file reads the file now in the damaged one's place first,
// as Refresh does: the damage is named again, a sound file (renamed there or
// copied over it) is loaded and the command goes on, another program's file
// is named as such.

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "core/startupload.h"
#include "core/translation.h"
#include "core/users/passwordhash.h"
#include "documents/forms/mailwindowparts.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"
#include "maintenance/backuplocations.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startupservices.h"
#include "mainwindow/wiredstart.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/ordertreecontroller.h"
#include "platform/clock.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/startupfixture.h"
#include "support/testsupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const int French = 7;
const int German = 8;

// What the user reads, by language: that nothing was written, that what was
// stored before the damage was found was written, and the orders pane.
struct Told {
    QString nothingWritten;
    QString storedBefore;
    QString notLoaded;
};

Told toldIn(int language)
{
    if (language == German)
        return {"Purvexa hat festgestellt, dass die folgende Datenbank beschädigt ist; es wurde nichts in sie "
                "geschrieben:\n\n",
                "Purvexa hat festgestellt, dass die folgende Datenbank beschädigt ist.  Was Sie gespeichert haben, "
                "bevor die Beschädigung festgestellt wurde, ist in sie geschrieben worden; seitdem wurde nichts mehr "
                "in sie geschrieben:\n\n",
                "Ihre Bestellungen sind nicht geladen, weil die Datenbankdatei beschädigt ist."};
    if (language == French)
        return {"Purvexa a constaté que la base de données ci-dessous est endommagée ; rien n'y a été écrit :\n\n",
                "Purvexa a constaté que la base de données ci-dessous est endommagée.  Ce que vous avez enregistré "
                "avant que le dommage ne soit constaté y a été écrit ; rien n'y a été écrit depuis :\n\n",
                "Vos commandes ne sont pas chargées, car le fichier de base de données est endommagé."};
    return {"Purvexa has found that its Database below is damaged, and nothing has been written to it:\n\n",
            "Purvexa has found that its Database below is damaged.  What you stored before the damage was found has "
            "been written to it, and nothing has been written to it since:\n\n",
            "Your Orders are not loaded because the Database file is damaged."};
}

const char Index[] = "IX_OrderItems_CustomerOrdersID";
const char Lines[] = "OrderItems";

// Logs in to the administrator's log-in window as Anna.
void logInAsAnna(QDialog *d)
{
    auto *name = d->findChild<QComboBox *>("cboUsername");
    name->setCurrentIndex(name->findText("Anna"));
    d->findChild<QLineEdit *>("txtPassword")->setText("secret");
    d->findChild<QPushButton *>("btnOK")->click();
}

// Answers the administrator's log-in as Anna, then hands the next window,
// if one is asked for, to next.
void asAnna(std::function<void(QDialog *)> next = {})
{
    TestSupport::onNextModal([next = std::move(next)](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TfrmUserAdminLogin"));
        if (next)
            TestSupport::onNextModal(next);
        logInAsAnna(d);
    });
}

// An e-mail account and the support address, for the copy mailed to
// support; no server answers.
void setUpMailAccount()
{
    TEmailAccountSettings &account = App().Settings.EmailAccounts[0];
    account.AccountName = "Office";
    account.AccountAsDefault = true;
    account.SMTPServer = "127.0.0.1";
    account.SMTPPort = 25;
    account.YourEmail = "buyer@example.test";
    account.UserName = "Buyer";
    App().Settings.SupportEmailAddress = "help@support.test";
    CurrentEmailAccounts().SelectEmailAccount(1, true);
}

// Closes every window that opens over the one shown when it was armed, for
// as long as it lives, and keeps their names: a report's preview, say.
class NewWindows
{
public:
    NewWindows()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || w == base_ || !w->isVisible())
                return;
            shown << w->objectName();
            w->close();
        });
    }
    void arm()
    {
        base_ = QApplication::activeModalWidget();
        timer_.start(10);
    }
    QStringList shown;

private:
    QTimer timer_;
    QPointer<QWidget> base_;
};

// Goes through the windows a command opens as the user would: act is handed
// each dialog as it shows, in the dialog's own event loop. A dialog still
// open after act, which act closed or which was to close by itself, is named
// in leftOpen and closed once it is the one the user works in, so that
// nothing hangs; any other window is named in shown and closed at once.
class WindowPath : public TestSupport::WindowShowWatch
{
public:
    explicit WindowPath(std::function<void(QDialog *)> act)
        : act_(std::move(act))
    {
    }
    QStringList shown;
    QStringList leftOpen;

protected:
    void windowShown(QWidget *window) override
    {
        if (!TestSupport::isOwnWindow(window))
            return;
        shown << window->objectName();
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog) {
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            return;
        }
        QTimer::singleShot(0, dialog, [this, dialog] {
            act_(dialog);
            if (QTest::qWaitFor([dialog] { return !dialog->isVisible(); }))
                return;
            leftOpen << dialog->objectName();
            auto *closer = new QTimer(dialog);
            QObject::connect(closer, &QTimer::timeout, dialog, [dialog, closer] {
                if (QApplication::activeModalWidget() != dialog)
                    return;
                closer->stop();
                dialog->done(QDialog::Rejected);
            });
            closer->start(20);
        });
    }

private:
    std::function<void(QDialog *)> act_;
};

// Presses the button or triggers the action of that name in the window.
void press(QDialog *d, const QString &control)
{
    if (auto *button = d->findChild<QAbstractButton *>(control))
        button->click();
    else if (auto *action = d->findChild<QAction *>(control))
        action->trigger();
    else
        QFAIL(qPrintable(QStringLiteral("%1 has no %2").arg(d->objectName(), control)));
}

} // namespace

class TstDamageMet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void damageMetAnywhereIsNamedFirstAndOnce_data();
    void damageMetAnywhereIsNamedFirstAndOnce();
    void damageMetByAWindowIsNamedFirstAndOnce_data();
    void damageMetByAWindowIsNamedFirstAndOnce();
    void afterNoWhatStaysOnTellsTheTruth_data();
    void afterNoWhatStaysOnTellsTheTruth();

private:
    void startOnSharedSample(int language);
    void toldOnceAndPutAway(const QStringList &questions, bool stored, const Told &expected, const QByteArray &before,
                            const QByteArray &noticeBefore);

    std::unique_ptr<StartupFixture> f_;
    QString path_;
    QString folder_;
    QString todaysAutomatic_;
    QString todaysLocal_;
    std::unique_ptr<WiredStart> start_;
};

void TstDamageMet::init()
{
    f_ = std::make_unique<StartupFixture>();
    QVERIFY(f_->isReady());
}

void TstDamageMet::cleanup()
{
    start_.reset();
    f_.reset();
    SetDictionaryLanguage(LanguageEnglish);
}

// The sample database, shared, with Anna as its administrator and the day's
// backups made by its first start: the window is loaded by a later start,
// which does not read the whole file. Order 1 is selected, Anna logged in.
void TstDamageMet::startOnSharedSample(int language)
{
    path_ = QFileInfo(f_->dataPath()).absoluteFilePath();
    folder_ = QFileInfo(path_).absolutePath();
    const QString &path = path_;
    QString error;
    QVERIFY2(TestDb::createSample(path, &error), qPrintable(error));
    f_->execOn(path, {"delete from Users",
                      "insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel, "
                      "UserHidden) values ('Anna', '" + HashPassword("secret", 1000) + "', 1, 3, 0, 0)",
                      "update SupplierOrders set OrderCreationDate = '2024-05-01 10:00:00'",
                      // What the order wizard asks for before it goes on.
                      "insert into ShippingAddresses (ShippingID, CompanyName, Address1, ShippingDefault) values "
                      "(1, 'Head Office', '1 High St', 1)",
                      "insert into Carriers (CarrierID, CompanyName, ContactName, CarrierDefault) values "
                      "(1, 'Fast Freight', 'Kim', 1)",
                      "insert into PaymentMethod (PaymentMethodID, PaymentMethodDescription, PaymentMethodDefault) "
                      "values (1, 'Invoice', 1)",
                      "update SupplierOrders set ShippingAddressID = 1, CarrierID = 1, DeliveryCourier = 'Fast Freight', "
                      "PaymentMethodID = 1, PaymentMethod = 'Invoice'"});
    const QDate today = Clock::today();
    todaysAutomatic_ = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today);
    todaysLocal_ = LocalBackupFolder() + DatedBackupName(Backups::LocalBackupPrefix, today);
    for (const QString &backup : {todaysAutomatic_, todaysLocal_}) {
        QVERIFY(QDir().mkpath(QFileInfo(backup).absolutePath()));
        QVERIFY2(copyDatabaseFile(path, backup, &error), qPrintable(error));
    }
    TestSupport::writeTestProfile(App().AppDataFolder);
    start_ = std::make_unique<WiredStart>(f_->dm);
    TfrmMainKavelundPurvexa &window = start_->window;
    App().Settings.DatabaseLocation = path;
    App().Settings.SetAttachmentMemosToComplete = true;
    App().Settings.SharedDatabase = true;
    App().Settings.Name = "Anna";
    window.restartStartupLoad();
    QTRY_COMPARE(start_->loads, QList<StartupLoad::Outcome>{StartupLoad::Loaded});
    QCOMPARE(f_->messages.texts(), QStringList{});
    QVERIFY(SetDictionaryLanguage(language));
    window.userSession().LoggedInUserName = "Anna";
    QVERIFY(window.orderTree().SelectOrderByID(1));
}

void TstDamageMet::damageMetAnywhereIsNamedFirstAndOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("damaged");      // the index or table whose root page is overwritten
    QTest::addColumn<QStringList>("questions"); // asked before the damage is met, answered Yes
    QTest::addColumn<QString>("stored");       // what the command stored before the damage was found, "" for nothing
    QTest::addColumn<int>("language");
    QTest::addRow("the archive's copies") << "tbiArchiveDatabase" << Index << QStringList{} << "" << int(LanguageEnglish);
    QTest::addRow("a report's read") << "tbiPurchaseOrderReport" << Index << QStringList{} << "" << int(LanguageEnglish);
    QTest::addRow("the record export") << "tbiDatabaseExport" << Lines << QStringList{} << "" << int(LanguageEnglish);
    QTest::addRow("the record export meeting an index")
        << "tbiDatabaseExport" << Index << QStringList{} << "" << int(LanguageEnglish);
    QTest::addRow("the backup") << "tbiDatabaseBackup" << Lines << QStringList{} << "" << int(LanguageEnglish);
    QTest::addRow("the list read again") << "tbiRefreshDatabase" << Lines << QStringList{} << "" << int(LanguageEnglish);
    QTest::addRow("the copy mailed to support") << "tbiEmailOrdersDatabase" << Lines << QStringList{} << "" << int(LanguageEnglish);
    QTest::addRow("the PDF archive's read") << "tbiArchiveOrderPDf" << Lines << QStringList{} << "" << int(LanguageEnglish);
    // Its writes do not read the index; the list read after them does.
    QTest::addRow("the reload after Edit > Finish")
        << "tbiEditOrder" << Index << QStringList{}
        << "select count(*) as n from SupplierOrders where OrderID = 1 and OrderName = 'Renamed in the wizard'"
        << int(LanguageEnglish);
    QTest::addRow("a delete's own writes")
        << "tbiDeleteOrder" << Index << QStringList{"Are you sure you want to Delete the Complete Order with"} << ""
        << int(LanguageEnglish);
    QTest::addRow("the reload after Place On-Hold")
        << "tbiOrderOnHold" << Index << QStringList{"Are you sure you want to place the Order with"}
        << "select count(*) as n from SupplierOrders where OrderID = 1 and OrderOnHold <> 0" << int(LanguageEnglish);
    // A command that stores nothing writes its audit row as it ends: the
    // damage that row meets leaves no notice for the others.
    QTest::addRow("a new order's audit row, the wizard cancelled")
        << "tbiAddOrder" << "Audit" << QStringList{} << "" << int(LanguageEnglish);
    // Told in the program's language.
    QTest::addRow("the reload after Place On-Hold, in German")
        << "tbiOrderOnHold" << Index << QStringList{"Möchten Sie die Bestellung bei"}
        << "select count(*) as n from SupplierOrders where OrderID = 1 and OrderOnHold <> 0" << German;
    QTest::addRow("the archive's copies, in French") << "tbiArchiveDatabase" << Index << QStringList{} << "" << French;
}

void TstDamageMet::damageMetAnywhereIsNamedFirstAndOnce()
{
    QFETCH(QString, command);
    QFETCH(QString, damaged);
    QFETCH(QStringList, questions);
    QFETCH(QString, stored);
    QFETCH(int, language);
    const Told expected = toldIn(language);
    startOnSharedSample(language);
    if (QTest::currentTestFailed())
        return;
    const QString &path = path_;
    const QString &folder = folder_;
    const QDate today = Clock::today();
    TfrmMainKavelundPurvexa &window = start_->window;
    QString error;
    QVERIFY(window.command(command)->isEnabled());

    const QString audit = "select count(*) as n from Audit";
    const int auditedBefore = f_->count(path, audit);
    QVERIFY(auditedBefore >= 0);
    qint64 page = 0;
    QByteArray original;
    QVERIFY2(TestDb::damageTableRoot(path, damaged, &page, &original, &error), qPrintable(error));
    const QByteArray before = TestSupport::readFile(path);
    const QString noticePath = folder + "/KavelundPurvexa.dbu";
    const QByteArray noticeBefore = TestSupport::readFile(noticePath);
    QList<int> answers;
    for (int i = 0; i < questions.size(); ++i)
        answers << int(mrYes);
    f_->messages.answers = answers << int(mrNo);

    // Each command as the user goes through it.
    NewWindows windowsAfter;
    QStringList wizardSteps;
    std::function<void(QDialog *)> step;
    const QString archive = folder + "/Archive.mdb";
    if (command == "tbiArchiveDatabase") {
        asAnna([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmArchiveDatabase"));
            d->findChild<QDateEdit *>("dtpArchiveDate")->setDate(today);
            d->findChild<QLineEdit *>("txtArchiveDatabaseLocation")->setText(QDir::toNativeSeparators(archive));
            windowsAfter.arm();
            d->findChild<QPushButton *>("btnArchive")->click();
        });
    } else if (command == "tbiPurchaseOrderReport") {
        TestSupport::onNextModal([&](QDialog *d) {
            d->findChild<QDateEdit *>("dtpStartDate")->setDate(QDate(2024, 1, 1));
            d->findChild<QDateEdit *>("dtpEndDate")->setDate(QDate(2024, 12, 31));
            // No preview of what could be read.
            windowsAfter.arm();
            d->findChild<QPushButton *>("btnDatesOK")->click();
        });
    } else if (command == "tbiDatabaseExport") {
        asAnna([&](QDialog *d) {
            windowsAfter.arm();
            d->findChild<QPushButton *>("elbtnExportOrderInformation")->click();
            // Closed at once, not left at its first status for the user to close.
            QVERIFY2(!d->isVisible(), qPrintable(d->findChild<QLabel *>("lblStatus")->text()));
        });
    } else if (command == "tbiDatabaseBackup") {
        asAnna();
    } else if (command == "tbiEditOrder") {
        // The order renamed, every other step passed as it stands, then
        // Finish (no preview offered).
        App().Settings.PreviewOrderPrintout = false;
        step = [&](QDialog *d) {
            wizardSteps << d->objectName();
            if (auto *name = d->findChild<QLineEdit *>("edOrderName"))
                name->setText("Renamed in the wizard");
            if (auto *finish = d->findChild<QPushButton *>("btnFinish")) {
                windowsAfter.arm();
                finish->click();
                return;
            }
            TestSupport::onNextModal(step);
            d->findChild<QPushButton *>("btnNext")->click();
        };
        TestSupport::onNextModal(step);
    } else if (command == "tbiAddOrder") {
        // Company details given: no question before the wizard.
        App().Settings.CompanyCity = "York";
        TestSupport::onNextModal([&](QDialog *d) {
            wizardSteps << d->objectName();
            windowsAfter.arm();
            d->findChild<QPushButton *>("btnCancel")->click();
        });
    } else if (command == "tbiEmailOrdersDatabase") {
        // The copy is made before any server is asked.
        setUpMailAccount();
        TestSupport::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmEmailDatabase"));
            windowsAfter.arm();
            d->findChild<QPushButton *>("btnSend")->click();
        });
    }

    window.command(command)->trigger();

    QTRY_VERIFY(!ModalDialogOpen());
    toldOnceAndPutAway(questions, !stored.isEmpty(), expected, before, noticeBefore);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(windowsAfter.shown.isEmpty(), qPrintable(windowsAfter.shown.join(", ")));
    if (command == "tbiEditOrder")
        QCOMPARE(wizardSteps, (QStringList{"TfrmMainAddAnOrder", "TfrmAddASubItem", "TfrmSetupProcessChartStages",
                                           "TfrmCompleteOrder"}));
    QVERIFY(!QFileInfo::exists(archive));
    QVERIFY(!QFileInfo::exists(archive + ".part"));

    // Read as it was: the command's change and its audit row are there
    // together, or neither is.
    QVERIFY(TestDb::putPageBack(path, page, original));
    if (!stored.isEmpty())
        QCOMPARE(f_->count(path, stored), 1);
    QCOMPARE(f_->count(path, audit), auditedBefore + (stored.isEmpty() ? 0 : 1));
}

void TstDamageMet::damageMetByAWindowIsNamedFirstAndOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("damaged");     // the index or table whose root page is overwritten
    QTest::addColumn<QString>("damagedIn");   // the window open when it is, "" for before the command
    // Each window the command shows, in order, with the control pressed in
    // it after ">"; a window without one closes by itself.
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("questions"); // asked before the damage is met, answered Yes
    QTest::addColumn<int>("language");
    const QString login = "TfrmUserAdminLogin";
    const QString suppliersIndex = "IX_Customers_CompanyName";
    // The windows' own reads as they open.
    QTest::addRow("Manage Suppliers")
        << "tbiManageCustomers" << suppliersIndex << "" << QStringList{login, "TfrmManageCustomers"} << QStringList{}
        << int(LanguageEnglish);
    QTest::addRow("Manage Suppliers, in French")
        << "tbiManageCustomers" << suppliersIndex << "" << QStringList{login, "TfrmManageCustomers"} << QStringList{}
        << French;
    QTest::addRow("Manage Products")
        << "tbiManageProducts" << "IX_Products_Description" << "" << QStringList{login, "TfrmManageProducts"}
        << QStringList{} << int(LanguageEnglish);
    QTest::addRow("a lookup list") << "tbiManageCurrencies" << "Currencies" << ""
                                   << QStringList{login, "TfrmManageCurrencies"} << QStringList{}
                                   << int(LanguageEnglish);
    QTest::addRow("a new order reminder's suppliers")
        << "tbiAddActivity" << suppliersIndex << "" << QStringList{"frmAddActivity"} << QStringList{}
        << int(LanguageEnglish);
    QTest::addRow("the sent e-mails of every order")
        << "TBItem2" << "IX_EmailStore_DateSent" << "" << QStringList{"frmAllSentEmails"} << QStringList{}
        << int(LanguageEnglish);
    QTest::addRow("the sent e-mails of an order")
        << "tbiSentEmailLog" << "IX_EmailStore_SupplierID" << "" << QStringList{"frmSentEmailLog"} << QStringList{}
        << int(LanguageEnglish);
    QTest::addRow("the audit log") << "tbiAuditLog" << "IX_Audit_AuditDate" << "" << QStringList{"TfrmAuditLog"} << QStringList{}
                                   << int(LanguageEnglish);
    QTest::addRow("the users") << "tbiManageUsers" << "Users" << "" << QStringList{login, "TfrmUserManager"}
                               << QStringList{} << int(LanguageEnglish);
    // The windows opened inside them, on a file damaged while the list was
    // open, and the list's own writes.
    QTest::addRow("Add Supplier > Finish")
        << "tbiManageCustomers" << suppliersIndex << "TfrmManageCustomers"
        << QStringList{login, "TfrmManageCustomers>tbiAddCustomer", "TfrmAddACustomer>btnFinish",
                       "TfrmExtraCustomerDetails>btnClose"}
        << QStringList{"You have not entered your Supplier's address details."} << int(LanguageEnglish);
    QTest::addRow("New Supplier... > Finish in the order wizard")
        << "tbiAddOrder" << suppliersIndex << "TfrmMainAddAnOrder"
        << QStringList{"TfrmMainAddAnOrder>btnNewSupplier", "TfrmAddACustomer>btnFinish",
                       "TfrmExtraCustomerDetails>btnClose"}
        << QStringList{"You have not entered your Supplier's address details."} << int(LanguageEnglish);
    QTest::addRow("New Product in the order wizard's second step")
        << "tbiAddOrder" << "OrderUnits" << "TfrmAddASubItem"
        << QStringList{"TfrmMainAddAnOrder>btnNext", "TfrmAddASubItem>tbiSingleSupplierAddProduct", "TfrmAddAProduct"}
        << QStringList{} << int(LanguageEnglish);
    QTest::addRow("Export Supplier")
        << "tbiManageCustomers" << "OrderItems" << "TfrmManageCustomers"
        << QStringList{login, "TfrmManageCustomers>TBXItem1", "TfrmBackupDB>elbtnExportOrderInformation"}
        << QStringList{} << int(LanguageEnglish);
    QTest::addRow("Add Reminder in Manage Order Reminders")
        << "tbiManageActivities" << suppliersIndex << ""
        << QStringList{"frmManageActivities>tbiAddActivity", "frmAddActivity"} << QStringList{}
        << int(LanguageEnglish);
    QTest::addRow("Import Supplier")
        << "tbiManageCustomers" << suppliersIndex << "TfrmManageCustomers"
        << QStringList{login, "TfrmManageCustomers>tbiImportCustomers", "TfrmCustomerImport>btnImport"}
        << QStringList{} << int(LanguageEnglish);
    QTest::addRow("Import Products") << "tbiImportProducts" << "IX_Products_Description" << ""
                                     << QStringList{login, "TfrmProductsImport>btnImport"} << QStringList{}
                                     << int(LanguageEnglish);
    QTest::addRow("Edit Supplier") << "tbiManageCustomers" << "Customers" << "TfrmManageCustomers"
                                   << QStringList{login, "TfrmManageCustomers>tbiEditCustomer", "TfrmEditACustomer"}
                                   << QStringList{} << int(LanguageEnglish);
    QTest::addRow("Delete Supplier(s), one")
        << "tbiManageCustomers" << "IX_SupplierOrders_SupplierID" << "TfrmManageCustomers"
        << QStringList{login, "TfrmManageCustomers>tbiDeleteCustomers"}
        << QStringList{"Do you wish to delete the currently selected Supplier?"} << int(LanguageEnglish);
    QTest::addRow("Add a New Product") << "tbiManageProducts" << "OrderUnits" << "TfrmManageProducts"
                                       << QStringList{login, "TfrmManageProducts>btnAddNewProduct", "TfrmAddAProduct"}
                                       << QStringList{} << int(LanguageEnglish);
    QTest::addRow("Edit this Product") << "tbiManageProducts" << "Products" << "TfrmManageProducts"
                                       << QStringList{login, "TfrmManageProducts>btnEdit", "TfrmEditAProduct"}
                                       << QStringList{} << int(LanguageEnglish);
    QTest::addRow("Remove this Product")
        << "tbiManageProducts" << "IX_OrderItems_ProductID" << "TfrmManageProducts"
        << QStringList{login, "TfrmManageProducts>lblRemoveThisProduct"}
        << QStringList{"Do you wish to delete the currently selected Product?"} << int(LanguageEnglish);
    QTest::addRow("a lookup row's edit")
        << "tbiShippingAddresses" << "ShippingAddresses" << "TfrmManageShippingAddresses"
        << QStringList{login, "TfrmManageShippingAddresses>btnEditCustomer", "TfrmEditShippingAddresses"}
        << QStringList{} << int(LanguageEnglish);
    QTest::addRow("a lookup row's removal")
        << "tbiManageCarriers" << "IX_SupplierOrders_CarrierID" << "TfrmManageCarriers"
        << QStringList{login, "TfrmManageCarriers>lblRemoveThisPrice"}
        << QStringList{"Do you wish to delete the currently selected Delivery Method?"} << int(LanguageEnglish);
}

// A window that reads or writes the database by itself meets damage (as it
// opens, or in a window opened inside it): it says nothing of its own, shows
// nothing read in part, and every window of the command closes; then the
// damage is named, once, with the offer of a backup, as for every command.
void TstDamageMet::damageMetByAWindowIsNamedFirstAndOnce()
{
    QFETCH(QString, command);
    QFETCH(QString, damaged);
    QFETCH(QString, damagedIn);
    QFETCH(QStringList, path);
    QFETCH(QStringList, questions);
    QFETCH(int, language);
    const Told expected = toldIn(language);
    startOnSharedSample(language);
    if (QTest::currentTestFailed())
        return;
    TfrmMainKavelundPurvexa &window = start_->window;
    QVERIFY(window.command(command)->isEnabled());
    const QString audit = "select count(*) as n from Audit";
    const int auditedBefore = f_->count(path_, audit);
    QVERIFY(auditedBefore >= 0);
    const QString noticePath = folder_ + "/KavelundPurvexa.dbu";
    const QByteArray noticeBefore = TestSupport::readFile(noticePath);
    qint64 page = 0;
    QByteArray original;
    QByteArray before;
    auto damage = [&] {
        QString error;
        QVERIFY2(TestDb::damageTableRoot(path_, damaged, &page, &original, &error), qPrintable(error));
        before = TestSupport::readFile(path_);
    };
    if (damagedIn.isEmpty())
        damage();
    QList<int> answers;
    for (int i = 0; i < questions.size(); ++i)
        answers << int(mrYes);
    f_->messages.answers = answers << int(mrNo);
    // The windows open while each message is.
    QList<QStringList> openWhenTold;
    f_->messages.onShow = [&](const TaskMessage &) {
        QStringList open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog *>(w) && w->isVisible())
                open << w->objectName();
        openWhenTold << open;
    };
    const auto forget = qScopeGuard([this] { f_->messages.onShow = nullptr; });
    // Company details given: no question before the order wizard.
    App().Settings.CompanyCity = "York";
    const QString file = folder_ + "/suppliers.csv";
    TestSupport::writeFile(file, "CompanyName,SalesContact\r\nKestrel Tools,Bo Lind\r\n");
    const QString productsFile = folder_ + "/products.csv";
    TestSupport::writeFile(productsFile, "OrderCode,Description,Supplier,Price\r\nP01,Bolt,Kestrel Tools,1.00\r\n");

    QStringList steps = path;
    WindowPath windows([&](QDialog *d) {
        const QString step = steps.isEmpty() ? QString() : steps.takeFirst();
        if (d->objectName() != step.section('>', 0, 0))
            return;
        if (d->objectName() == damagedIn)
            damage();
        if (d->objectName() == "TfrmUserAdminLogin") {
            logInAsAnna(d);
            return;
        }
        // Nothing read from the damaged file is counted as the suppliers.
        if (auto *count = d->findChild<QLabel *>("tblnkTotalCustomers"); count && damagedIn.isEmpty())
            QCOMPARE(count->text(), QString());
        // What the user gives each window before pressing its button.
        if (auto *company = d->findChild<QLineEdit *>("edCompany"))
            company->setText("Kestrel Tools");
        if (auto *products = d->findChild<QTreeView *>("treeProducts")) {
            const QModelIndex first = products->model()->index(0, 0, products->model()->index(0, 0));
            products->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
        }
        if (auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d)) {
            step1->treeContactList->setCurrentItem(step1->treeContactList->topLevelItem(0));
            step1->edOrderName->setText("Bolts");
        }
        if (auto *wizard = qobject_cast<TImportWizard *>(d)) {
            // A spreadsheet's file, its titles linked as they stand.
            const bool products = qobject_cast<TfrmProductsImport *>(d);
            (products ? wizard->sourceOptions.constFirst() : wizard->sourceOptions.constLast())->setChecked(true);
            QTest::keyClicks(wizard->edtImportFile, QDir::toNativeSeparators(products ? productsFile : file));
            QTest::keyClick(wizard->edtImportFile, Qt::Key_Return);
            wizard->btnNext->click();
            wizard->cbFirstRowTitles->setChecked(true);
            wizard->btnNext->click();
            wizard->btnNext->click();
            QCOMPARE(wizard->page(), TImportWizard::ImportFields);
        }
        if (step.contains('>'))
            press(d, step.section('>', 1));
    });
    window.command(command)->trigger();

    QTRY_VERIFY(!ModalDialogOpen());
    QStringList reached;
    for (const QString &step : path)
        reached << step.section('>', 0, 0);
    const QString told = "; told:\n" + f_->messages.texts().join("\n----\n");
    QVERIFY2(windows.shown == reached, qPrintable(windows.shown.join(", ") + told));
    QVERIFY2(windows.leftOpen.isEmpty(), qPrintable(windows.leftOpen.join(", ") + told));
    toldOnceAndPutAway(questions, false, expected, before, noticeBefore);
    if (QTest::currentTestFailed())
        return;
    // Named once every window of the command had closed.
    QCOMPARE(openWhenTold.value(questions.size()), QStringList{});

    QVERIFY(TestDb::putPageBack(path_, page, original));
    QCOMPARE(f_->count(path_, audit), auditedBefore);
}

// Once the command that met the damage has ended: one message, first after
// the questions asked before it (each answered Yes), names the damage, the
// file and the offer of the newest intact backup (answered No); the orders
// are put away and the pane says why; no lock or journal is left; the file
// is as it was (or holds what the command stored before, with the notice
// for the others); and Refresh tells the same again, reading and writing
// nothing.
void TstDamageMet::toldOnceAndPutAway(const QStringList &questions, bool stored, const Told &expected,
                                      const QByteArray &before, const QByteArray &noticeBefore)
{
    const QString &path = path_;
    TfrmMainKavelundPurvexa &window = start_->window;
    const QString noticePath = folder_ + "/KavelundPurvexa.dbu";
    const QStringList texts = f_->messages.texts();
    QVERIFY2(texts.size() == questions.size() + 1, qPrintable(texts.join("\n----\n")));
    for (int i = 0; i < questions.size(); ++i)
        QVERIFY2(texts[i].startsWith(questions[i]), qPrintable(texts[i]));
    const QString told = texts.last();
    QVERIFY2(told.startsWith((stored ? expected.storedBefore : expected.nothingWritten) + QDir::toNativeSeparators(path)
                             + "\n\n"),
             qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(todaysLocal_)) || told.contains(QDir::toNativeSeparators(todaysAutomatic_)),
             qPrintable(told));
    QCOMPARE(start_->loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::DamagedFile}));
    QVERIFY(!QFileInfo::exists(GetLockFileName(path)));
    QVERIFY(!QFileInfo::exists(path + "-journal"));

    // The pane says why there are no orders, and nothing more can change
    // the file.
    QVERIFY(!window.findChild<QWidget *>("treePurchaseOrders")->isVisibleTo(&window));
    QVERIFY(window.findChild<QWidget *>("panDatabaseLoading")->isVisibleTo(&window));
    QCOMPARE(window.findChild<QLabel *>("lblOrderLoadingStatus")->text(), expected.notLoaded);
    QVERIFY(!window.findChild<QProgressBar *>("prgOrderLoadingStatus")->isVisibleTo(&window));
    QVERIFY(!window.command("tbiOrderOnHold")->isEnabled());
    const QByteArray after = TestSupport::readFile(path);
    if (!stored) {
        QCOMPARE(after, before);
        QCOMPARE(TestSupport::readFile(noticePath), noticeBefore);
    } else {
        QVERIFY(TestSupport::readFile(noticePath) != noticeBefore);
    }

    // Refresh tells the same again, and reads and writes nothing.
    f_->messages.answers = {int(mrNo)};
    window.command("tbiRefreshDatabase")->trigger();
    QCOMPARE(f_->messages.texts().size(), texts.size() + 1);
    QCOMPARE(f_->messages.texts().last(), told);
    QCOMPARE(TestSupport::readFile(path), after);
    QCOMPARE(window.findChild<QLabel *>("lblOrderLoadingStatus")->text(), expected.notLoaded);
}

void TstDamageMet::afterNoWhatStaysOnTellsTheTruth_data()
{
    QTest::addColumn<QString>("after");
    QTest::addRow("Options, Cancel") << "options, cancel";
    QTest::addRow("Options, Save") << "options, save";
    QTest::addRow("another tab of the list") << "tab";
    // Commands that read the file without a guard.
    QTest::addRow("Send Database to Support") << "tbiEmailOrdersDatabase";
    QTest::addRow("Archive old PDFs") << "tbiArchiveOrderPDf";
    QTest::addRow("an intact copy put in its place, Refresh") << "replaced";
    // Copied over the damaged file, which keeps its identity.
    QTest::addRow("an intact copy copied over it, Refresh") << "copied";
    // Before any Refresh: the command loads the file in place first.
    QTest::addRow("an intact copy put in its place, Export") << "replaced, tbiDatabaseExport";
    QTest::addRow("an intact copy put in its place, Archive old PDFs") << "replaced, tbiArchiveOrderPDf";
    QTest::addRow("another program's database put in its place, Refresh") << "foreign";
    QTest::addRow("another program's database put in its place, Export") << "foreign, tbiDatabaseExport";
}

// The archive meets damage in an index, and the user answers No to the
// offer of a backup: the orders stay put away and nothing reads the closed
// file; a command that would copy it names the damage with the offer again;
// a sound file put in the damaged one's place is loaded at Refresh or by
// the next command that reads it, and another program's is named.
void TstDamageMet::afterNoWhatStaysOnTellsTheTruth()
{
    QFETCH(QString, after);
    const Told expected = toldIn(LanguageEnglish);
    startOnSharedSample(LanguageEnglish);
    if (QTest::currentTestFailed())
        return;
    WiredStart &start = *start_;
    TfrmMainKavelundPurvexa &window = start.window;
    const QString noticePath = folder_ + "/KavelundPurvexa.dbu";
    QString error;
    qint64 page = 0;
    QByteArray original;
    QVERIFY2(TestDb::damageTableRoot(path_, Index, &page, &original, &error), qPrintable(error));
    f_->messages.answers = {int(mrNo)};
    asAnna([&](QDialog *d) {
        d->findChild<QDateEdit *>("dtpArchiveDate")->setDate(Clock::today());
        d->findChild<QLineEdit *>("txtArchiveDatabaseLocation")->setText(QDir::toNativeSeparators(folder_ + "/Archive.mdb"));
        d->findChild<QPushButton *>("btnArchive")->click();
    });
    window.command("tbiArchiveDatabase")->trigger();
    QTRY_VERIFY(!ModalDialogOpen());
    QCOMPARE(f_->messages.texts().size(), 1);
    const QString told = f_->messages.texts().constFirst();
    QVERIFY2(told.startsWith(expected.nothingWritten + QDir::toNativeSeparators(path_) + "\n\n"), qPrintable(told));
    QCOMPARE(window.findChild<QLabel *>("lblOrderLoadingStatus")->text(), expected.notLoaded);
    const QByteArray damagedFile = TestSupport::readFile(path_);
    const QByteArray noticeBefore = TestSupport::readFile(noticePath);
    auto putAway = [&] {
        QVERIFY(!window.findChild<QWidget *>("treePurchaseOrders")->isVisibleTo(&window));
        QVERIFY(window.findChild<QWidget *>("panDatabaseLoading")->isVisibleTo(&window));
        QCOMPARE(window.findChild<QLabel *>("lblOrderLoadingStatus")->text(), expected.notLoaded);
        QVERIFY(!window.command("tbiOrderOnHold")->isEnabled());
        QCOMPARE(TestSupport::readFile(path_), damagedFile);
        QCOMPARE(TestSupport::readFile(noticePath), noticeBefore);
    };

    NewWindows windowsAfter;
    if (after.startsWith("options")) {
        const bool save = after.endsWith("save");
        TestSupport::onNextModal([&](QDialog *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmNewOptions"));
            d->findChild<QPushButton *>(save ? "btnClose" : "btnCancel")->click();
        });
        window.command("tbiOptions")->trigger();
        QTRY_VERIFY(!ModalDialogOpen());
        // Nothing more is said, and nothing read shows.
        QVERIFY2(f_->messages.texts() == QStringList{told}, qPrintable(f_->messages.texts().join("\n----\n")));
        putAway();
        QCOMPARE(start.loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::DamagedFile}));
    } else if (after == "tab") {
        auto *tabs = window.findChild<QTabBar *>("OrderTreeTabs");
        tabs->setCurrentIndex((tabs->currentIndex() + 1) % tabs->count());
        QVERIFY2(f_->messages.texts() == QStringList{told}, qPrintable(f_->messages.texts().join("\n----\n")));
        putAway();
    } else if (after.startsWith("tbi")) {
        setUpMailAccount();
        f_->messages.answers = {int(mrNo)};
        windowsAfter.arm();
        window.command(after)->trigger();
        QTRY_VERIFY(!ModalDialogOpen());
        // The damage and the offer again, before any window of the command.
        QCOMPARE(f_->messages.texts(), (QStringList{told, told}));
        QVERIFY2(windowsAfter.shown.isEmpty(), qPrintable(windowsAfter.shown.join(", ")));
        putAway();
        QCOMPARE(start.loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::DamagedFile,
                                                           StartupLoad::DamagedFile}));
    } else if (after.startsWith("replaced") || after == "copied") {
        // A sound copy put in the damaged file's place by hand: renamed
        // there, or copied over it.
        const QString copy = folder_ + "/Sound copy.mdb";
        QVERIFY(QFile::copy(path_, copy));
        QVERIFY(TestDb::putPageBack(copy, page, original));
        if (after == "copied") {
            TestSupport::writeFile(path_, TestSupport::readFile(copy));
            QVERIFY(QFile::remove(copy));
        } else {
            QVERIFY(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path_).constData()) == 0);
        }
        const QString command = after.section(", ", 1);
        QStringList windows;
        if (command.isEmpty()) {
            QVERIFY(window.command("tbiRefreshDatabase")->isEnabled());
            window.command("tbiRefreshDatabase")->trigger();
        } else {
            if (command == "tbiDatabaseExport")
                asAnna([&](QDialog *d) {
                    windows << d->objectName();
                    d->reject();
                });
            QVERIFY(window.command(command)->isEnabled());
            window.command(command)->trigger();
            QTRY_VERIFY(!ModalDialogOpen());
        }
        QTRY_COMPARE(start.loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::DamagedFile,
                                                               StartupLoad::Loaded}));
        // The command went on with the file loaded, as it would have before.
        QStringList texts{told};
        if (command == "tbiArchiveOrderPDf")
            texts << "The old Quote Request and Purchase Order PDF's have been Archived.";
        QCOMPARE(f_->messages.texts(), texts);
        if (command == "tbiDatabaseExport")
            QCOMPARE(windows, QStringList{"TfrmBackupDB"});
        QVERIFY(window.findChild<QWidget *>("treePurchaseOrders")->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget *>("panDatabaseLoading")->isVisibleTo(&window));
        QVERIFY(window.command("tbiOrderOnHold")->isEnabled());
        QVERIFY(window.orderTree().SelectOrderByID(1));
        // Each tab of the list shows its own orders again: two purchase
        // orders and a quote request.
        auto *tabs = window.findChild<QTabBar *>("OrderTreeTabs");
        auto *model = window.findChild<QAbstractItemView *>("treePurchaseOrders")->model();
        const QList<QList<int>> perTab{{1, 2, 3}, {1, 2}, {3}};
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            QList<int> shown;
            for (int row = 0; row < model->rowCount(); ++row)
                shown << model->index(row, 0).data(Qt::UserRole).toInt();
            std::sort(shown.begin(), shown.end());
            QCOMPARE(shown, perTab.at(tab));
        }
    } else if (after.startsWith("foreign")) {
        // Another program's database renamed into the damaged file's place.
        const QString other = folder_ + "/Notes.db";
        {
            QSqlDatabase db = addSqliteConnection("foreign");
            QVERIFY(openOrCreateDatabaseFile(db, other));
            QVERIFY(QSqlQuery(db).exec("create table Notes (NoteID integer primary key, Body text)"));
            db.close();
        }
        QSqlDatabase::removeDatabase("foreign");
        QVERIFY(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path_).constData()) == 0);
        const QByteArray foreign = TestSupport::readFile(path_);
        const QString notOurs = "The file below is not a Purvexa Database.  It may be empty or damaged, or belong to "
                                "another program.\n\n"
            + QDir::toNativeSeparators(path_);
        const QString command = after.section(", ", 1);
        window.command("tbiRefreshDatabase")->trigger();
        QTRY_COMPARE(start.loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::DamagedFile,
                                                               StartupLoad::NotADatabase}));
        QCOMPARE(f_->messages.texts().size(), 2);
        QVERIFY2(f_->messages.texts().last().startsWith(notOurs), qPrintable(f_->messages.texts().last()));
        // Not a load that never ends: the pane says why.
        const QString why = "Your Orders are not loaded because the Database file is not a Purvexa Database.";
        QCOMPARE(window.findChild<QLabel *>("lblOrderLoadingStatus")->text(), why);
        QVERIFY(!window.findChild<QProgressBar *>("prgOrderLoadingStatus")->isVisibleTo(&window));
        QVERIFY(!window.findChild<QWidget *>("treePurchaseOrders")->isVisibleTo(&window));
        if (!command.isEmpty()) {
            // The command reads the file in place first, and says only that.
            windowsAfter.arm();
            window.command(command)->trigger();
            QTRY_VERIFY(!ModalDialogOpen());
            QCOMPARE(start.loads.size(), 4);
            QCOMPARE(start.loads.last(), StartupLoad::NotADatabase);
            QCOMPARE(f_->messages.texts().size(), 3);
            QCOMPARE(f_->messages.texts().last(), f_->messages.texts().at(1));
            QVERIFY2(windowsAfter.shown.isEmpty(), qPrintable(windowsAfter.shown.join(", ")));
            QCOMPARE(window.findChild<QLabel *>("lblOrderLoadingStatus")->text(), why);
        }
        QCOMPARE(TestSupport::readFile(path_), foreign);
        QVERIFY(!window.command("tbiOrderOnHold")->isEnabled());
    }
}

QTEST_MAIN(TstDamageMet)
#include "tst_damagemet.moc"
