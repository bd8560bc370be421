// Damage in a shared database that no start reads (a page of an index, of a
// table), met later by whatever part of the program reads or copies it: the
// archive's copies, a report, the record export, the backup, a command's
// own writes, the list read again. Each is told with the one message about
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
#include "maintenance/backuplocations.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/startupservices.h"
#include "mainwindow/wiredstart.h"
#include "orders/forms/ordertreecontroller.h"
#include "platform/clock.h"
#include "support/forms/modaldriver.h"
#include "support/startupfixture.h"
#include "support/testsupport.h"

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
#include <QSqlQuery>
#include <QTabBar>
#include <QTest>
#include <QTimer>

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

// Answers the administrator's log-in as Anna, then hands the next window,
// if one is asked for, to next.
void asAnna(std::function<void(QDialog *)> next = {})
{
    TestSupport::onNextModal([next = std::move(next)](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TfrmUserAdminLogin"));
        if (next)
            TestSupport::onNextModal(next);
        auto *name = d->findChild<QComboBox *>("cboUsername");
        name->setCurrentIndex(name->findText("Anna"));
        d->findChild<QLineEdit *>("txtPassword")->setText("secret");
        d->findChild<QPushButton *>("btnOK")->click();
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

} // namespace

class TstDamageMet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void damageMetAnywhereIsNamedFirstAndOnce_data();
    void damageMetAnywhereIsNamedFirstAndOnce();
    void afterNoWhatStaysOnTellsTheTruth_data();
    void afterNoWhatStaysOnTellsTheTruth();

private:
    void startOnSharedSample(int language);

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
    const QString &todaysAutomatic = todaysAutomatic_;
    const QString &todaysLocal = todaysLocal_;
    const QDate today = Clock::today();
    WiredStart &start = *start_;
    TfrmMainKavelundPurvexa &window = start.window;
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
    QStringList texts = f_->messages.texts();
    QVERIFY2(texts.size() == questions.size() + 1, qPrintable(texts.join("\n----\n")));
    for (int i = 0; i < questions.size(); ++i)
        QVERIFY2(texts[i].startsWith(questions[i]), qPrintable(texts[i]));
    // One message, first after the questions: the damage, the file, and the
    // offer of the newest intact backup.
    const QString told = texts.last();
    QVERIFY2(told.startsWith((stored.isEmpty() ? expected.nothingWritten : expected.storedBefore) + QDir::toNativeSeparators(path)
                             + "\n\n"),
             qPrintable(told));
    QVERIFY2(told.contains(QDir::toNativeSeparators(todaysLocal)) || told.contains(QDir::toNativeSeparators(todaysAutomatic)),
             qPrintable(told));
    QVERIFY2(windowsAfter.shown.isEmpty(), qPrintable(windowsAfter.shown.join(", ")));
    if (command == "tbiEditOrder")
        QCOMPARE(wizardSteps, (QStringList{"TfrmMainAddAnOrder", "TfrmAddASubItem", "TfrmSetupProcessChartStages",
                                           "TfrmCompleteOrder"}));
    QCOMPARE(start.loads, (QList<StartupLoad::Outcome>{StartupLoad::Loaded, StartupLoad::DamagedFile}));
    QVERIFY(!QFileInfo::exists(GetLockFileName(path)));
    QVERIFY(!QFileInfo::exists(path + "-journal"));
    QVERIFY(!QFileInfo::exists(archive));
    QVERIFY(!QFileInfo::exists(archive + ".part"));

    // The pane says why there are no orders, and nothing more can change
    // the file.
    QVERIFY(!window.findChild<QWidget *>("treePurchaseOrders")->isVisibleTo(&window));
    QVERIFY(window.findChild<QWidget *>("panDatabaseLoading")->isVisibleTo(&window));
    QCOMPARE(window.findChild<QLabel *>("lblOrderLoadingStatus")->text(), expected.notLoaded);
    QVERIFY(!window.findChild<QProgressBar *>("prgOrderLoadingStatus")->isVisibleTo(&window));
    QVERIFY(!window.command("tbiOrderOnHold")->isEnabled());
    const QByteArray after = TestSupport::readFile(path);
    if (stored.isEmpty()) {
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

    // Read as it was: the command's change and its audit row are there
    // together, or neither is.
    QVERIFY(TestDb::putPageBack(path, page, original));
    if (!stored.isEmpty())
        QCOMPARE(f_->count(path, stored), 1);
    QCOMPARE(f_->count(path, audit), auditedBefore + (stored.isEmpty() ? 0 : 1));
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
