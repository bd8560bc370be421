// Tools > "Networking and Sharing Wizard..." driven as the user does, on real
// database files and folders: a server sharing into an empty folder (every
// test, the copy, the PDF folder with the old PDFs, the shared numbering and
// the settings file, each page's results in view behind its message), a
// client joining a folder without a database, a server's folder that already
// holds another computer's database (joined or left, never replaced, also
// when it arrives before Next), a folder gone before Next, a folder that
// takes new files but no writing, a shared file that does not open as this
// program's database, the refusals of the folder choice, the close question,
// a second run while sharing is on, the shared numbering of a joined
// database that holds orders, and a set-up left before its end (after a test
// failed, a name taken by a file, or a plain Cancel on any page): the
// program stays on the database it started with, also at its next start,
// and says so.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/lock/lockfiles.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "core/startupload.h"
#include "core/translation.h"
#include "exchange/forms/teamworkingwizard.h"
#include "exchange/teamworking.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"
#include "support/forms/fakewindowhost.h"
#include "support/fakestartup.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Drives the sharing wizard through its own buttons and checks the settings, files, connection and
// messages it leaves behind. runWizard registers a handler for the next modal dialog of the
// wizard's class and then calls the menu command, so each drive lambda runs while the wizard is
// modal and has to close it with Finish or Cancel. Every message goes to the
// RecordingMessageService: its answers queue supplies the buttons pressed, and onShow lets a test
// read the wizard while a message is up. SetWriteFaultForTesting makes chosen writes fail, or runs
// test code at that exact moment. The constants below are compared whole against what the user is
// shown.
const QString AccessPassed = QStringLiteral("The Database Access Tests have completed successfully!");
// Shown when any of the database tests fails. The wizard then goes back to the folder page so Next
// can retry.
const QString AccessFailed = QStringLiteral(
    "A problem occurred while attempting the Database Access Tests.  Please check the Permissions on your Shared "
    "Database Folder and ensure that it can be accessed normally.  Press 'Next' again to reattempt the tests.");
const QString PdfPassed = QStringLiteral("The Shared Purchase Order PDF Folder Tests have completed successfully!");
// Shown as soon as a client picks a folder without a database; the folder field is cleared again.
const QString NoDatabaseInFolder = QStringLiteral(
    "Purvexa was unable to find an Orders Database in the Folder you have selected.  Please check the Shared Folder "
    "location of the Database you wish to use.");
// Only the server option refuses the folder of the current database; see
// serverRefusesTheDatabaseFolder.
const QString SameFolderServer = QStringLiteral(
    "You have selected the same Folder that your Purvexa Database is currently located in.  Please choose a "
    "different Folder for the Shared Folder.");
// The order count and time in this text match the folder's database as the tests prepare it: one
// sample order deleted and the file's modification time set. The date comes out in this form only
// after MediumDateFormat is set to 1 before the folder is chosen.
const QString FolderHoldsADatabase = QStringLiteral(
    "The Folder you have selected already holds a Purvexa Orders Database (Orders: 2, last changed: 01 Mar 2026 "
    "14:05).  Purvexa will not replace it.\n\nWould you like to join this Database instead?  Choose 'No' to select a "
    "different Folder.");
// Asked on every Cancel that is not refused for being busy; mrYes closes the wizard, mrNo keeps it
// open.
const QString CloseQuestion = QStringLiteral("Are you sure you want to close the Networking and Sharing Wizard?");
const QString PdfFailed = QStringLiteral(
    "A problem occurred while attempting the Shared Purchase Order PDF Folder Tests.  Please check the Permissions on "
    "your Shared Database Folder and ensure that it and all Subfolders can be accessed normally.  Press 'Next' again "
    "to reattempt the tests.");

// What the user reads when the set-up was left before its end.
QString unfinished(const QString &database)
{
    // A function rather than a constant because the path differs. In
    // unfinishedSecondRunKeepsTheFirstShare it is the first share's database, not the temporary
    // one.
    return QStringLiteral("The Networking and Sharing set-up did not complete.  Purvexa goes on working with its "
                          "original Database:\n\n")
        + database;
}
// Expected last, in place of the unfinished() text, when Cancel cannot reopen the original
// database.
const QString LinkNotRecovered = QStringLiteral(
    "An error occurred while updating the Purvexa ADO Link that Purvexa was unable to recover from.  Please restart "
    "Purvexa and if problems occur contact Support.");
// Asked by the command before any wizard is shown whenever SharedDatabase is already set; No
// returns without a dialog.
const QString AgainQuestion = QStringLiteral(
    "You have already setup your Networking and Sharing settings for Purvexa.  Would you like to change your "
    "Networking and Sharing settings again?");

// Counts the calls that reload the window. Tests expect 0 wherever the program must end up on its
// original database without a reload, and at least 1 after a completed share.
class WizardHost : public FakeWindowHost
{
public:
    void restartStartupLoad() override { ++loadRestarts; }
    int loadRestarts = 0;
};

// Returns the labels' texts in list order. Index positions therefore follow the wizard's own order
// of tests: seven for the database and three for the PDF folder.
QStringList statuses(const QList<QLabel *> &labels)
{
    QStringList out;
    for (QLabel *l : labels)
        out << l->text();
    return out;
}

// The file the program's connection is on.
QString connectedFile()
{
    // Asks SQLite for the attached databases: the first row is "main", and column 2 holds its file
    // path. "<closed>" and "<error>" are returned as text so they can take part in a QCOMPARE.
    // canonicalFilePath makes temporary-folder paths comparable, and it yields an empty string for
    // a file that no longer exists.
    QSqlDatabase db = TdmOrders::dbKavelund();
    if (!db.isOpen())
        return QStringLiteral("<closed>");
    Query q(db, QStringLiteral("pragma database_list"));
    return q.first() ? QFileInfo(q.raw().value(2).toString()).canonicalFilePath() : QStringLiteral("<error>");
}

// Uses its own connection name so the program's connection stays as it is. The inner block
// destroys the handle before removeDatabase, which Qt wants so the connection is no longer in use.
bool execIn(const QString &path, const QString &sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db.setDatabaseName(path);
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    return ok;
}

// Returns -1 when the file does not open, the query fails or it yields no row. Otherwise it
// returns the first column of the first row, so any "select count(*)" fits.
int countRows(const QString &path, const QString &sql)
{
    int n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                n = q.value(0).toInt();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return n;
}

} // namespace

// Qt Test calls init before and cleanup after every test function, and again for each row of a
// _data function. No state carries over between rows except what a test itself writes to the home
// folder.
class TstTeamWorkingWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void serverSharesIntoAnEmptyFolder();
    void clientFolderWithoutDatabase();
    void serverFolderHoldsADatabase_data();
    void serverFolderHoldsADatabase();
    void databaseArrivesBeforeNext();
    void serverFolderHoldsAnotherFile();
    void folderGoneBeforeNext();
    void writeFailureStopsTheTests_data();
    void writeFailureStopsTheTests();
    void failingSwitchKeepsTheOldDatabase();
    void serverRefusesTheDatabaseFolder();
    void closingAsksAndBusyRefuses();
    void secondRunWhileShared_data();
    void secondRunWhileShared();
    void joiningStartsTheSharedNumbersAfterTheOrders();
    void unfinishedSetUpKeepsTheOriginal_data();
    void unfinishedSetUpKeepsTheOriginal();
    void unfinishedSetUpKeepsACopyInUse();
    void unfinishedSecondRunKeepsTheFirstShare();
    void plainCancelChangesNothing_data();
    void plainCancelChangesNothing();
    void killedAfterThePdfTestFailed_data();
    void killedAfterThePdfTestFailed();
    void originalNotOpenedAgainAfterTheCopy_data();
    void originalNotOpenedAgainAfterTheCopy();

private:
    // Runs the command; drive gets the wizard once it is shown.
    void runWizard(const std::function<void(TfrmTeamWorkingWizard *)> &drive);
    // From the first page to the folder page with the option chosen.
    static void toFolderPage(TfrmTeamWorkingWizard *w, bool server);

    // The sample database the program is connected to at the start of every test; its path is the
    // "original" that the cancel tests expect to be back on.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records each message in order. answers is consumed one per question, so it must be set
    // before the click that asks.
    std::unique_ptr<RecordingMessageService> messages_;
    // An empty temporary folder used as the shared folder; it is deleted with its contents in
    // cleanup.
    std::unique_ptr<QTemporaryDir> share_;
    std::unique_ptr<WizardHost> host_;
    // The local PDF folder under the documents folder; unfinished set-ups must leave the PDF
    // setting pointing here.
    QString oldPdfs_;
};

void TstTeamWorkingWizard::init()
{
    // Stops the test at once if the sample could not be made, since every later step assumes its
    // connection.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    share_ = std::make_unique<QTemporaryDir>();
    // Settings are reset before the folders and fields are set, so a share finished by an earlier
    // test does not leak into this one.
    App().Settings = TSettings();
    App().AppDataFolder = QDir::homePath() + QStringLiteral("/.config/Purvexa/");
    App().DocumentsFolder = QDir::homePath() + QStringLiteral("/Documents/Purvexa/");
    QVERIFY(QDir().mkpath(App().AppDataFolder));
    oldPdfs_ = App().DocumentsFolder + QStringLiteral("PurchaseOrders/");
    QVERIFY(QDir().mkpath(oldPdfs_));
    App().Settings.DatabaseLocation = db_->path();
    App().Settings.PurchaseOrderFileDirectory = oldPdfs_;
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.GeneratePurchaseOrderNo = true;
    App().Settings.NextPurchaseOrderNo = 1234;
    // Stores the local numbering, with next number 1234, so a server share has a value to carry
    // into the shared numbering file.
    QVERIFY(SavePONumberSettings(false));
    messages_ = std::make_unique<RecordingMessageService>();
    host_ = std::make_unique<WizardHost>();
}

void TstTeamWorkingWizard::cleanup()
{
    // The write fault is cleared first: a hook left from a failed test could otherwise act on
    // files written while the other members are freed, or in the next test.
    SetWriteFaultForTesting({});
    host_.reset();
    messages_.reset();
    db_.reset();
    share_.reset();
}

void TstTeamWorkingWizard::runWizard(const std::function<void(TfrmTeamWorkingWizard *)> &drive)
{
    // Set by the handler, so a command that returns without showing the wizard fails the test
    // instead of passing silently.
    bool shown = false;
    // Registered before the command, because the command shows the wizard modally and returns only
    // after it has closed.
    TestSupport::onNextModalNamed(QStringLiteral("TfrmTeamWorkingWizard"), [&](QDialog *dialog) {
        shown = true;
        drive(qobject_cast<TfrmTeamWorkingWizard *>(dialog));
    });
    // Returns once drive has closed the wizard and the command has finished its work after the
    // close, such as the unfinished message.
    TeamWorkingWizardClick(*host_);
    QVERIFY(shown);
}

void TstTeamWorkingWizard::toFolderPage(TfrmTeamWorkingWizard *w, bool server)
{
    // Checks the step label on each page, which pins down the order of pages as well as the option
    // pages the user passes.
    QCOMPARE(w->pgcWizard->currentWidget(), w->tabIntroduction);
    QCOMPARE(w->lblPageNo->text(), QStringLiteral("Step 1 of 6"));
    w->btnNext->click();
    QCOMPARE(w->lblPageNo->text(), QStringLiteral("Step 2 of 6"));
    (server ? w->optServer : w->optClient)->setChecked(true);
    w->btnNext->click();
    QCOMPARE(w->pgcWizard->currentWidget(), w->tabDatabaseSelection);
    QCOMPARE(w->lblPageNo->text(), QStringLiteral("Step 3 of 6"));
    // Next stays disabled on the folder page until chooseFolder has accepted a folder.
    QVERIFY(!w->btnNext->isEnabled());
}

void TstTeamWorkingWizard::serverSharesIntoAnEmptyFolder()
{
    // Two old PDFs in the local folder. After the share they must be found in the shared
    // PurchaseOrders folder.
    for (const char *name : {"PO-1001.pdf", "QR-2001.pdf"}) {
        QFile pdf(oldPdfs_ + QLatin1String(name));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.write("%PDF-1.4 ");
    }
    // The folder field shows the path with a trailing slash, and the settings below use the same
    // form.
    const QString folder = share_->path() + QLatin1Char('/');
    const QString shared = folder + QStringLiteral("KavelundPurvexa.mdb");
    QStringList databasePage;
    QStringList pdfPage;
    bool finishedOnLastPage = false;
    // What the user sees behind each message, and the database the
    // settings file names meanwhile.
    QStringList behindMessages;
    QStringList savedDatabase;
    QString savedOnLastPage;
    // Writes the settings file first, so savedLocation reads the original database until the
    // wizard saves the shared one.
    QVERIFY(SaveSettings());
    const QString settingsFile = App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini");
    // Reads the file from disk on every call, so it shows what a restart at that moment would
    // open.
    const auto savedLocation = [settingsFile] {
        return IniFile(settingsFile).readString(QStringLiteral("Database"), QStringLiteral("DatabaseLocation"), QString());
    };
    runWizard([&](TfrmTeamWorkingWizard *w) {
        // Runs once per message. Whichever results panel is visible at that moment is what the
        // user sees behind the message.
        messages_->onShow = [&behindMessages, &savedDatabase, savedLocation, w](const TaskMessage &) {
            const bool database = w->panDatabaseTest->isVisible();
            const bool pdf = w->panPDFFolderTests->isVisible();
            behindMessages << (database ? statuses(w->databaseTestStatus).join(',')
                               : pdf    ? statuses(w->pdfTestStatus).join(',')
                                        : QStringLiteral("no results"));
            savedDatabase << savedLocation();
        };
        toFolderPage(w, true);
        // Passes the folder as if the folder dialog had returned it.
        w->chooseFolder(share_->path());
        QCOMPARE(w->txtDatabaseFolderName->text(), folder);
        QVERIFY(w->btnNext->isEnabled());
        w->btnNext->click();
        databasePage = statuses(w->databaseTestStatus);
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabPDFFolder);
        // Back is disabled after the database tests, because by then the program has already
        // switched to the shared copy.
        QVERIFY(!w->btnBack->isEnabled());
        QVERIFY(w->optSharedPDF->isChecked());
        QVERIFY(w->chkTransferOrderPDF->isChecked());
        w->btnNext->click();
        pdfPage = statuses(w->pdfTestStatus);
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabAutonumber);
        // The numbering page shows "Not Shared" because no shared numbering exists yet at this
        // point.
        QCOMPARE(w->txtCurrentNumbersFolder->text(), QStringLiteral("Not Shared"));
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabComplete);
        QCOMPARE(w->lblPageNo->text(), QStringLiteral("Step 6 of 6"));
        // Read before Finish, while the dialog still exists.
        finishedOnLastPage = w->completed();
        savedOnLastPage = savedLocation();
        w->btnFinish->click();
    });
    QVERIFY(finishedOnLastPage);
    // The settings file names the shared copy once the whole set-up has
    // succeeded, not before.
    QCOMPARE(savedDatabase, (QStringList{db_->path(), db_->path()}));
    QCOMPARE(savedOnLastPage, shared);
    // All seven pass for a server, including the copy test at index 3, which a client shows as
    // N/A.
    QCOMPARE(databasePage, QStringList(7, QStringLiteral("Passed")));
    QCOMPARE(pdfPage, QStringList(3, QStringLiteral("Passed")));
    QCOMPARE(messages_->texts(), (QStringList{AccessPassed, PdfPassed}));
    // Cleared so that no later message calls the callback, which holds a pointer to the closed
    // wizard.
    messages_->onShow = nullptr;
    // The results stay in view until their message has been read.
    QCOMPARE(behindMessages, (QStringList{QStringList(7, QStringLiteral("Passed")).join(','),
                                          QStringList(3, QStringLiteral("Passed")).join(',')}));

    // The settings, in memory and in the settings file.
    const TSettings &s = App().Settings;
    QCOMPARE(s.DatabaseLocation, shared);
    QVERIFY(s.SharedDatabase);
    // The backup folder is made inside the shared folder and has no trailing slash, unlike the PDF
    // folder.
    QCOMPARE(s.DatabaseBackupLocation, folder + QStringLiteral("BackupDatabases"));
    QVERIFY(s.SharedDatabaseBackup);
    QCOMPARE(s.PurchaseOrderFileDirectory, folder + QStringLiteral("PurchaseOrders/"));
    QVERIFY(s.UseSharedPONumbers);
    QCOMPARE(s.SharedPONumbersLocation, folder);
    const IniFile ini(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"));
    QCOMPARE(ini.readString(QStringLiteral("Database"), QStringLiteral("DatabaseLocation"), QString()), shared);
    QVERIFY(ini.readBool(QStringLiteral("Preferences"), QStringLiteral("SharedDatabase"), false));
    QCOMPARE(ini.readString(QStringLiteral("Database"), QStringLiteral("DatabaseBackupLocation"), QString()),
             folder + QStringLiteral("BackupDatabases"));
    QVERIFY(ini.readBool(QStringLiteral("Database"), QStringLiteral("SharedDatabaseBackup"), false));

    // The files: the copy with every order, the folders, the numbering and
    // the old PDFs; no probe left behind.
    QCOMPARE(countRows(shared, QStringLiteral("select count(*) from SupplierOrders")), TestDb::Sample::OrderCount);
    // The table the access tests create must have been dropped from the copy again.
    QCOMPARE(countRows(shared, QStringLiteral("select count(*) from sqlite_master where name = 'TestTable'")), 0);
    QVERIFY(QFileInfo(folder + QStringLiteral("BackupDatabases")).isDir());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("test.txt")));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("PurchaseOrders/TestPDF.pdf")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("PurchaseOrders/PO-1001.pdf")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("PurchaseOrders/QR-2001.pdf")));
    const IniFile numbers(folder + QStringLiteral("KavelundPurvexaPO.ini"));
    QCOMPARE(numbers.readString(QStringLiteral("Order Settings"), QStringLiteral("NextPurchaseOrderNo"), QString()),
             QStringLiteral("1234"));
    // Exactly two files: the database and the numbering file. No lock file, probe or temporary
    // copy is left, and QDir::Hidden catches hidden leftovers too.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2); // the database and the numbering

    // The connection is on the shared copy; the window loads it again.
    QCOMPARE(connectedFile(), QFileInfo(shared).canonicalFilePath());
    // At least one reload, with the window caption ending in the shared path, so the window shows
    // the new database.
    QVERIFY(host_->loadRestarts >= 1);
    QVERIFY(host_->databaseCaptions.last().endsWith(QStringLiteral(" | ") + shared));
    QVERIFY(host_->pollRunning);
}

void TstTeamWorkingWizard::clientFolderWithoutDatabase()
{
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, false);
        w->chooseFolder(share_->path());
        // A client learns at choose time, not at Next, that the folder has no database to join.
        QCOMPARE(messages_->texts(), QStringList{NoDatabaseInFolder});
        QVERIFY(w->txtDatabaseFolderName->text().isEmpty());
        QVERIFY(!w->btnNext->isEnabled());
        // Answers the close question that Cancel asks.
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
    QVERIFY(!App().Settings.SharedDatabase);
}

void TstTeamWorkingWizard::serverFolderHoldsADatabase_data()
{
    // The button result is stored as an int so QFETCH can take it.
    QTest::addColumn<int>("answer");
    QTest::addRow("No: another folder") << int(mrNo);
    QTest::addRow("Yes: join it") << int(mrYes);
}

void TstTeamWorkingWizard::serverFolderHoldsADatabase()
{
    QFETCH(int, answer);
    // Another computer shared its orders here: two of them, last changed on
    // 1 March.
    const QString folder = share_->path() + QLatin1Char('/');
    const QString other = folder + QStringLiteral("KavelundPurvexa.mdb");
    // Sample and then one deleted order: these are the two orders the message and the later counts
    // expect.
    QVERIFY(TestDb::createSample(other));
    QVERIFY(execIn(other, QStringLiteral("delete from SupplierOrders where OrderID = 3")));
    const QDateTime changed(QDate(2026, 3, 1), QTime(14, 5));
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    QStringList shown;
    bool joining = false;
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        // Set after the first pages but before chooseFolder, because the message is formatted when
        // the folder is chosen.
        App().Settings.MediumDateFormat = 1; // day first
        messages_->answers = {answer};
        w->chooseFolder(share_->path());
        QCOMPARE(messages_->texts(), QStringList{FolderHoldsADatabase});
        // A Yes/No question, unlike the plain refusals for other files in the folder.
        QCOMPARE(messages_->messages.value(0).buttons, int(ButtonYes | ButtonNo));
        if (answer == mrNo) {
            QVERIFY(w->txtDatabaseFolderName->text().isEmpty());
            QVERIFY(!w->btnNext->isEnabled());
            messages_->answers = {mrYes};
            w->btnCancel->click();
            return;
        }
        // Joining turns the choice into a client: the client option is checked, the server option
        // is cleared, and the page text changes to the client's.
        joining = w->optClient->isChecked() && !w->optServer->isChecked();
        QVERIFY(w->lblSelectionText->text().startsWith(
            QStringLiteral("Please select the Shared Folder that the Purvexa Database is located in.")));
        QCOMPARE(w->txtDatabaseFolderName->text(), folder);
        QVERIFY(w->btnNext->isEnabled());
        w->btnNext->click();
        shown = statuses(w->databaseTestStatus);
        // Finish closes the wizard from the page the tests led to; this test checks only the join
        // and its tests.
        w->btnFinish->click();
    });
    // The other computer's orders are all still there.
    QCOMPARE(countRows(other, QStringLiteral("select count(*) from SupplierOrders")), 2);
    if (answer == mrNo) {
        // An unchanged modification time shows that the wizard wrote nothing into the other
        // database.
        QCOMPARE(QFileInfo(other).lastModified(), changed);
        QCOMPARE(App().Settings.DatabaseLocation, db_->path());
        QVERIFY(!App().Settings.SharedDatabase);
        QCOMPARE(connectedFile(), QFileInfo(db_->path()).canonicalFilePath());
        // Even asked directly, the copy does not replace it.
        QVERIFY(!TeamWorking::CopyDatabaseToSharedFolder(db_->path(), folder));
        QCOMPARE(countRows(other, QStringLiteral("select count(*) from SupplierOrders")), 2);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"KavelundPurvexa.mdb"});
        return;
    }
    QVERIFY(joining);
    // After joining, the copy test at index 3 is N/A, as for any client.
    QCOMPARE(shown, (QStringList{"Passed", "Passed", "Passed", "N/A", "Passed", "Passed", "Passed"}));
    QCOMPARE(App().Settings.DatabaseLocation, other);
    QVERIFY(App().Settings.SharedDatabase);
    QCOMPARE(connectedFile(), QFileInfo(other).canonicalFilePath());
}

void TstTeamWorkingWizard::databaseArrivesBeforeNext()
{
    // The folder was empty when chosen; another computer shared its
    // database there before Next.
    const QString folder = share_->path() + QLatin1Char('/');
    const QString other = folder + QStringLiteral("KavelundPurvexa.mdb");
    // The folder is empty at chooseFolder, so no question comes then; the database appears before
    // Next and the check is made again.
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        App().Settings.MediumDateFormat = 1; // day first
        w->chooseFolder(share_->path());
        QVERIFY(messages_->messages.isEmpty());
        QVERIFY(TestDb::createSample(other));
        QVERIFY(execIn(other, QStringLiteral("delete from SupplierOrders where OrderID = 3")));
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2026, 3, 1), QTime(14, 5)), QFileDevice::FileModificationTime));
        }
        // No to joining at Next: the wizard stays on the folder page with the field cleared and no
        // test panel shown.
        messages_->answers = {mrNo};
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabDatabaseSelection);
        QVERIFY(w->txtDatabaseFolderName->text().isEmpty());
        QVERIFY(!w->btnNext->isEnabled());
        QVERIFY(!w->panDatabaseTest->isVisible());
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    // No test ran (none reported), and nothing was written into the folder.
    QCOMPARE(messages_->texts(), (QStringList{FolderHoldsADatabase, CloseQuestion}));
    QCOMPARE(countRows(other, QStringLiteral("select count(*) from SupplierOrders")), 2);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"KavelundPurvexa.mdb"});
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
}

void TstTeamWorkingWizard::serverFolderHoldsAnotherFile()
{
    // A file of the database's name that is no database: it cannot be
    // joined, and it is not replaced either.
    const QString other = share_->path() + QStringLiteral("/KavelundPurvexa.mdb");
    // Plain text under the database's file name. The CRLF bytes are compared back exactly below.
    const QByteArray content("Orders kept by another program\r\n");
    QVERIFY(WriteWholeFile(other, content));
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        w->chooseFolder(share_->path());
        // The folder is refused at choose time and the server option stays; no join is offered for
        // a file that is not a database.
        QVERIFY(w->txtDatabaseFolderName->text().isEmpty());
        QVERIFY(!w->btnNext->isEnabled());
        QVERIFY(w->optServer->isChecked());
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    // One plain refusal and then the close question; answers holds just mrYes, for that close
    // question.
    QCOMPARE(messages_->texts(),
             (QStringList{QStringLiteral("The Folder you have selected already holds a file named \"KavelundPurvexa.mdb\" "
                                         "that Purvexa cannot read as an Orders Database.  Purvexa will not replace "
                                         "it.  Please choose a different Folder for the Shared Folder."),
                          CloseQuestion}));
    QByteArray kept;
    QVERIFY(ReadWholeFile(other, kept));
    QCOMPARE(kept, content);
}

void TstTeamWorkingWizard::folderGoneBeforeNext()
{
    const QString gone = share_->path() + QStringLiteral("/Orders");
    QVERIFY(QDir().mkpath(gone));
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        w->chooseFolder(gone);
        // The folder exists when chosen; its removal before Next has to be caught by a second
        // check at Next.
        QVERIFY(w->btnNext->isEnabled());
        QVERIFY(QDir(gone).removeRecursively());
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabDatabaseSelection);
        QVERIFY(w->txtDatabaseFolderName->text().isEmpty());
        QVERIFY(!w->btnNext->isEnabled());
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    // The missing folder's name is shown with the trailing slash the field adds.
    QCOMPARE(messages_->texts(),
             (QStringList{QStringLiteral("Purvexa cannot find the Folder \"%1/\".  Please check that it can still be "
                                         "reached, or select a different Folder.")
                              .arg(gone),
                          CloseQuestion}));
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
}

void TstTeamWorkingWizard::writeFailureStopsTheTests_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("copyStatus");
    // A server stops at index 1 before the copy, so its copy status is "Not Tested"; a client has
    // no copy test, so "N/A".
    QTest::addRow("server") << true << "Not Tested";
    QTest::addRow("client") << false << "N/A";
}

void TstTeamWorkingWizard::writeFailureStopsTheTests()
{
    QFETCH(bool, server);
    QFETCH(QString, copyStatus);
    const QString folder = share_->path() + QLatin1Char('/');
    if (!server)
        QVERIFY(TestDb::createSample(folder + QStringLiteral("KavelundPurvexa.mdb")));
    // The folder takes new files, but nothing can be written into them.
    SetWriteFaultForTesting([](const QString &path) {
        return path.endsWith(QStringLiteral("/test.txt")) ? QStringLiteral("Permission denied") : QString();
    });
    QStringList shown;
    QStringList behindMessage;
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, server);
        w->chooseFolder(folder);
        // Set after chooseFolder, so only messages from the tests are seen; it keeps the first one
        // shown while the test panel is visible.
        messages_->onShow = [&behindMessage, w](const TaskMessage &) {
            if (behindMessage.isEmpty() && w->panDatabaseTest->isVisible())
                behindMessage = statuses(w->databaseTestStatus);
        };
        w->btnNext->click();
        messages_->onShow = nullptr;
        shown = statuses(w->databaseTestStatus);
        // After the message the panel is hidden, the folder page is current and Next is enabled
        // again, so the user can retry.
        QVERIFY(!w->panDatabaseTest->isVisible());
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabDatabaseSelection);
        QVERIFY(w->btnNext->isEnabled());
        QVERIFY(!w->busy());
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    QCOMPARE(shown, (QStringList{"Passed", "Failed", "Not Tested", copyStatus, "Not Tested", "Not Tested",
                                 "Not Tested"}));
    // The unfinished notice comes after the close question because a test had run.
    QCOMPARE(messages_->texts(), (QStringList{AccessFailed, CloseQuestion, unfinished(db_->path())}));
    // "Failed" is in view while the message says what to check.
    QCOMPARE(behindMessage, shown);
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
    QVERIFY(!App().Settings.SharedDatabase);
    QVERIFY(!App().Settings.SharedDatabaseBackup);
    // The probe file is gone even though writing into it failed.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("test.txt")));
    // A server never got as far as the copy, so nothing new is in the folder; a client's joined
    // database stays.
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("KavelundPurvexa.mdb")), !server);
    QCOMPARE(connectedFile(), QFileInfo(db_->path()).canonicalFilePath());
    QCOMPARE(host_->loadRestarts, 0);
}

void TstTeamWorkingWizard::failingSwitchKeepsTheOldDatabase()
{
    // A file of the right name that another program made: it takes a table,
    // but it is no database of this program.
    const QString foreign = share_->path() + QStringLiteral("/KavelundPurvexa.mdb");
    {
        // A separate named connection makes a valid SQLite file holding only an unrelated table,
        // then is closed and removed before the wizard runs.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        db.setDatabaseName(foreign);
        QVERIFY(db.open());
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("create table Other (x integer)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    QStringList shown;
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, false);
        w->chooseFolder(share_->path());
        w->btnNext->click();
        shown = statuses(w->databaseTestStatus);
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    // Every test passes except the last one, at index 6, which opens the file as the program's
    // database; the table of orders is missing there.
    QCOMPARE(shown, (QStringList{"Passed", "Passed", "Passed", "N/A", "Passed", "Passed", "Failed"}));
    QCOMPARE(messages_->texts(), (QStringList{AccessFailed, CloseQuestion, unfinished(db_->path())}));
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
    QCOMPARE(connectedFile(), QFileInfo(db_->path()).canonicalFilePath());
    QVERIFY(!App().Settings.SharedDatabase);
}

void TstTeamWorkingWizard::serverRefusesTheDatabaseFolder()
{
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        // The folder of the temporary database itself.
        w->chooseFolder(db_->folder());
        QCOMPARE(messages_->texts(), QStringList{SameFolderServer});
        QVERIFY(w->txtDatabaseFolderName->text().isEmpty());
        QVERIFY(!w->btnNext->isEnabled());
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
}

void TstTeamWorkingWizard::closingAsksAndBusyRefuses()
{
    bool stayedOpen = false;
    bool busyStayedOpen = false;
    runWizard([&](TfrmTeamWorkingWizard *w) {
        // The first Next leads to the server/client page; the second, with no option chosen, is
        // refused with a message.
        w->btnNext->click();
        w->btnNext->click(); // nothing chosen
        QCOMPARE(messages_->texts(), QStringList{"Please make a selection before preceeding with the Wizard."});
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabServerClient);
        // No keeps the wizard open; Yes on the second Cancel closes it.
        messages_->answers = {mrNo};
        w->btnCancel->click();
        stayedOpen = w->isVisible();
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    QVERIFY(stayedOpen);
    // The selection message is skipped with mid(1); the two close questions follow it.
    QCOMPARE(messages_->texts().mid(1), (QStringList{CloseQuestion, CloseQuestion}));

    // While the tests run, closing is refused without a question.
    messages_->messages.clear();
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        w->chooseFolder(share_->path());
        // The hook is used as a moment during the tests rather than as a fault: it tries to close
        // the wizard while the probe file is written, records whether it stayed open and busy, and
        // lets the write succeed.
        SetWriteFaultForTesting([&](const QString &path) {
            if (path.endsWith(QStringLiteral("/test.txt"))) {
                w->reject();
                busyStayedOpen = w->isVisible() && w->busy();
            }
            return QString();
        });
        w->btnNext->click();
        // Cleared before Finish, because the hook holds the wizard's pointer.
        SetWriteFaultForTesting({});
        w->btnFinish->click();
    });
    QVERIFY(busyStayedOpen);
    // The busy refusal asks nothing, and the later Finish asks nothing either.
    QVERIFY(!messages_->texts().contains(CloseQuestion));
}

void TstTeamWorkingWizard::secondRunWhileShared_data()
{
    QTest::addColumn<int>("answer");
    QTest::addRow("No keeps everything") << int(mrNo);
    QTest::addRow("Yes shows the wizard") << int(mrYes);
}

void TstTeamWorkingWizard::secondRunWhileShared()
{
    QFETCH(int, answer);
    // Set directly, so the command believes sharing is already on; the first answer in the queue
    // goes to AgainQuestion.
    App().Settings.SharedDatabase = true;
    messages_->answers = {answer};
    bool shown = false;
    // With No the command returns without showing the wizard: nothing waits
    // for it then.
    if (answer == mrYes)
        TestSupport::onNextModalNamed(QStringLiteral("TfrmTeamWorkingWizard"), [&](QDialog *dialog) {
            shown = true;
            auto *w = qobject_cast<TfrmTeamWorkingWizard *>(dialog);
            QCOMPARE(w->pgcWizard->currentWidget(), w->tabIntroduction);
            QVERIFY(!w->optServer->isChecked() && !w->optClient->isChecked());
            messages_->answers = {mrYes};
            w->btnCancel->click();
        });
    TeamWorkingWizardClick(*host_);
    QCOMPARE(messages_->texts().value(0), AgainQuestion);
    QCOMPARE(shown, answer == mrYes);
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
    // In both cases the host's poll is running with this interval once the command returns.
    QVERIFY(host_->pollRunning);
    QCOMPARE(host_->pollInterval, 15 * 60000);
}

void TstTeamWorkingWizard::joiningStartsTheSharedNumbersAfterTheOrders()
{
    // The colleague's shared database holds P-00001 to P-00040 and quote
    // requests up to QR-00006; this computer's own numbering starts at 1.
    const QString folder = share_->path() + QLatin1Char('/');
    const QString shared = folder + QStringLiteral("KavelundPurvexa.mdb");
    QVERIFY(TestDb::createSample(shared));
    // A recursive CTE adds 40 orders. substr('0000' || i, -5) keeps the last five characters, so i
    // = 7 gives '00007' and i = 40 gives '00040', which makes P-00001 to P-00040.
    QVERIFY(execIn(shared, QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 40) "
                                          "insert into SupplierOrders (SupplierID, PurchaseOrderNo, Quote) "
                                          "select 1, 'P-' || substr('0000' || i, -5), 0 from n")));
    // The quote numbers' trailing parts are ignored: QR-00006-1 and QR-00006-2 count as 6, the
    // highest, so the next is 7.
    QVERIFY(execIn(shared, QStringLiteral("insert into SupplierOrders (SupplierID, Quote, QuoteNumber) values "
                                          "(1, 1, 'QR-00002'), (1, 1, 'QR-00006-1'), (1, 1, 'QR-00006-2')")));
    // The local numbering starts at 1, so the expected 41 and 7 can only come from the database.
    App().Settings.NextPurchaseOrderNo = 1;
    App().Settings.GenerateQuoteNo = true;
    App().Settings.NextQuoteNo = 1;
    QVERIFY(SavePONumberSettings(false));
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, false);
        w->chooseFolder(share_->path());
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabPDFFolder);
        // Local PDFs skip the PDF tests, so no PDF message is expected below.
        w->optLocalPDF->setChecked(true);
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabAutonumber);
        // When joining, the numbering page offers the shared numbering by default.
        QVERIFY(w->optPOServer->isChecked());
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabComplete);
        w->btnFinish->click();
    });
    // The new shared number file goes on after the numbers already taken, and says so.
    const IniFile numbers(folder + QStringLiteral("KavelundPurvexaPO.ini"));
    // 40 + 1 and 6 + 1, read from the new numbering file in the shared folder.
    QCOMPARE(numbers.readInteger(QStringLiteral("Order Settings"), QStringLiteral("NextPurchaseOrderNo"), -1), 41);
    QCOMPARE(numbers.readInteger(QStringLiteral("Order Settings"), QStringLiteral("NextQuoteNo"), -1), 7);
    // The in-memory next number and the prefix format the same number the message names.
    QCOMPARE(FormatOrderNumber(App().Settings.PurchaseOrderPrefix, App().Settings.NextPurchaseOrderNo),
             QStringLiteral("P-00041"));
    QCOMPARE(messages_->texts(),
             (QStringList{AccessPassed,
                          QStringLiteral("The Database already holds Purchase Orders or Quote Requests with the shared "
                                         "numbers' prefixes, so the shared numbering starts after them: the next "
                                         "Purchase Order Number is P-00041 and the next Quote Request Number is "
                                         "QR-00007.")}));
}

void TstTeamWorkingWizard::unfinishedSetUpKeepsTheOriginal_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("fault");     // what goes wrong in the shared folder
    QTest::addColumn<QString>("leftOn");    // the page the user cancels on
    QTest::addColumn<QStringList>("shown"); // the database tests' results
    // The results when the database tests pass and the wizard goes on; a client's differ only at
    // index 3.
    const QStringList allPassed(7, QStringLiteral("Passed"));
    QStringList clientPassed = allPassed;
    clientPassed[3] = QStringLiteral("N/A");
    const QString nt = QStringLiteral("Not Tested");
    // A file named BackupDatabases fails the backup folder test at index 5; the remaining test
    // stays "Not Tested".
    QTest::addRow("server, BackupDatabases is a file")
        << true << "backup name" << "folder"
        << QStringList{"Passed", "Passed", "Passed", "Passed", "Passed", "Failed", nt};
    QTest::addRow("client, BackupDatabases is a file")
        << false << "backup name" << "folder" << QStringList{"Passed", "Passed", "Passed", "N/A", "Passed", "Failed", nt};
    // A failing write to the shared path fails the copy at index 3; "access" lets the copy be
    // written and then fails the change test at index 4.
    QTest::addRow("server, copy fails")
        << true << "copy" << "folder" << QStringList{"Passed", "Passed", "Passed", "Failed", nt, nt, nt};
    QTest::addRow("server, the copy cannot be changed")
        << true << "access" << "folder" << QStringList{"Passed", "Passed", "Passed", "Passed", "Failed", nt, nt};
    QTest::addRow("server, cancel on the PDF page") << true << "" << "pdf" << allPassed;
    QTest::addRow("client, cancel on the PDF page") << false << "" << "pdf" << clientPassed;
    // The database tests pass, the program switches over, and then the PDF test fails on the PDF
    // page before the user cancels.
    QTest::addRow("server, PDF test fails, cancel") << true << "pdf" << "pdf" << allPassed;
    QTest::addRow("server, cancel on the numbering page") << true << "" << "numbering" << allPassed;
    QTest::addRow("client, cancel on the numbering page") << false << "" << "numbering" << clientPassed;
}

void TstTeamWorkingWizard::unfinishedSetUpKeepsTheOriginal()
{
    QFETCH(bool, server);
    QFETCH(QString, fault);
    QFETCH(QString, leftOn);
    QFETCH(QStringList, shown);
    const QString folder = share_->path() + QLatin1Char('/');
    const QString shared = folder + QStringLiteral("KavelundPurvexa.mdb");
    // A colleague's shared orders for a client to join.
    if (!server) {
        QVERIFY(TestDb::createSample(shared));
        QVERIFY(execIn(shared, QStringLiteral("delete from SupplierOrders where OrderID = 3")));
    }
    // A file of the user's where the backups would go.
    const QByteArray notes("the user's notes\r\n");
    // The user's file in place of the backup folder, which must survive byte for byte.
    if (fault == QLatin1String("backup name"))
        QVERIFY(WriteWholeFile(folder + QStringLiteral("BackupDatabases"), notes));
    // The original's bytes, to show the wizard wrote nothing into it.
    QByteArray originalBefore;
    QVERIFY(ReadWholeFile(db_->path(), originalBefore));
    // Checked on every write. "copy" fails each write to the shared path; "access" fails only once
    // the copy exists; "pdf" fails only the test PDF.
    SetWriteFaultForTesting([&](const QString &path) {
        // The copy cannot be written at all, or is made but cannot be
        // changed afterwards; the test PDF cannot be written.
        if (fault == QLatin1String("copy") && path == shared)
            return QStringLiteral("Permission denied");
        if (fault == QLatin1String("access") && path == shared && QFileInfo::exists(shared))
            return QStringLiteral("Permission denied");
        if (fault == QLatin1String("pdf") && path.endsWith(QStringLiteral("/TestPDF.pdf")))
            return QStringLiteral("Permission denied");
        return QString();
    });
    QStringList results;
    QString onPage;
    QString connectedBeforeCancel;
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, server);
        w->chooseFolder(share_->path());
        QVERIFY(w->btnNext->isEnabled());
        w->btnNext->click();
        results = statuses(w->databaseTestStatus);
        // Passing database tests lead to the PDF page, and by then the program has already
        // switched to the shared database and connected to it.
        if (leftOn != QLatin1String("folder")) {
            QCOMPARE(w->pgcWizard->currentWidget(), w->tabPDFFolder);
            // The tests switched the program over to the shared database.
            QCOMPARE(App().Settings.DatabaseLocation, shared);
            QVERIFY(App().Settings.SharedDatabase);
            QCOMPARE(connectedFile(), QFileInfo(shared).canonicalFilePath());
            // The PDF tests run (and fail, or pass and go on). The wizard
            // keeps its options between runs.
            w->optSharedPDF->setChecked(true);
            // Next runs the PDF tests. With the PDF fault the wizard stays on the PDF page; on the
            // numbering rows it moves on.
            if (leftOn == QLatin1String("numbering") || fault == QLatin1String("pdf"))
                w->btnNext->click();
        }
        if (leftOn == QLatin1String("numbering")) {
            QCOMPARE(w->pgcWizard->currentWidget(), w->tabAutonumber);
            // On the numbering page the PDF folder setting already points into the shared folder,
            // which Cancel must undo as well.
            QCOMPARE(App().Settings.PurchaseOrderFileDirectory, folder + QStringLiteral("PurchaseOrders/"));
        }
        onPage = w->lblPageNo->text();
        connectedBeforeCancel = connectedFile();
        messages_->answers = {mrYes};
        w->btnCancel->click();
        // Yes to the close question hides the wizard at once.
        QVERIFY(!w->isVisible());
    });
    SetWriteFaultForTesting({});
    QCOMPARE(results, shown);
    // Steps 3, 4 and 5 are the folder, PDF and numbering pages.
    QCOMPARE(onPage, leftOn == QLatin1String("folder") ? QStringLiteral("Step 3 of 6")
                     : leftOn == QLatin1String("pdf") ? QStringLiteral("Step 4 of 6")
                                                       : QStringLiteral("Step 5 of 6"));

    // The program is on the database it started with: its settings, its
    // connection, and the settings file the next start reads once the
    // window's close has saved them.
    const TSettings &s = App().Settings;
    QCOMPARE(s.DatabaseLocation, db_->path());
    QVERIFY(!s.SharedDatabase);
    QVERIFY(!s.SharedDatabaseBackup);
    // The backup location is back at the default TSettings value, not at the shared one.
    QCOMPARE(s.DatabaseBackupLocation, TSettings().DatabaseBackupLocation);
    QCOMPARE(s.PurchaseOrderFileDirectory, oldPdfs_);
    QVERIFY(!s.UseSharedPONumbers);
    QCOMPARE(connectedFile(), QFileInfo(db_->path()).canonicalFilePath());

    // The user is told, last, which database the program goes on with.
    QStringList expected;
    // A failure on the folder page means the access tests failed; every other row passed them.
    if (leftOn == QLatin1String("folder"))
        expected << AccessFailed;
    else
        expected << AccessPassed;
    if (fault == QLatin1String("pdf"))
        expected << PdfFailed;
    if (leftOn == QLatin1String("numbering"))
        expected << PdfPassed;
    // The close question comes before the unfinished notice, which names the original database.
    expected << CloseQuestion << unfinished(db_->path());
    QCOMPARE(messages_->texts(), expected);
    QCOMPARE(host_->loadRestarts, 0);
    const IniFile saved(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"));
    // The settings file already names the original database before this test saves anything.
    QCOMPARE(saved.readString(QStringLiteral("Database"), QStringLiteral("DatabaseLocation"), QString()), db_->path());
    // Saves and reloads into a fresh TSettings, as the next start would, to check that none of the
    // shared values come back.
    QVERIFY(SaveSettings());
    TSettings next;
    LoadSettings(next, App().AppDataFolder, App().DocumentsFolder);
    QCOMPARE(next.DatabaseLocation, db_->path());
    QVERIFY(!next.SharedDatabase);
    QVERIFY(!next.SharedDatabaseBackup);
    QCOMPARE(next.PurchaseOrderFileDirectory, oldPdfs_);

    // Nothing of the user's or a colleague's is touched; the server's copy,
    // which nobody was told of, is gone again.
    QByteArray originalAfter;
    QVERIFY(ReadWholeFile(db_->path(), originalAfter));
    QVERIFY(originalAfter == originalBefore);
    if (fault == QLatin1String("backup name")) {
        QByteArray kept;
        QVERIFY(ReadWholeFile(folder + QStringLiteral("BackupDatabases"), kept));
        QCOMPARE(kept, notes);
    }
    // The server's copy is deleted; a client's joined database is the colleague's and keeps its
    // two orders.
    if (server) {
        QVERIFY(!QFileInfo::exists(shared));
    } else {
        QCOMPARE(countRows(shared, QStringLiteral("select count(*) from SupplierOrders")), 2);
    }
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("test.txt")));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("KavelundPurvexa.lck")));
    // The record of the copy in the app data folder is gone too, so a later start does not act on
    // it.
    QVERIFY(!QFileInfo::exists(App().AppDataFolder + QLatin1String(TeamWorking::CopyRecordFileName)));
    QVERIFY(QFileInfo(oldPdfs_).isDir());

    // Sharing again later starts afresh and switches over.
    if (fault == QLatin1String("backup name"))
        QVERIFY(QFile::remove(folder + QStringLiteral("BackupDatabases")));
    // The second run expects only the access message: local PDFs skip the PDF tests, and the
    // client numbering adds no note.
    messages_->messages.clear();
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, server);
        w->chooseFolder(share_->path());
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabPDFFolder);
        w->optLocalPDF->setChecked(true);
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabAutonumber);
        w->optPOClient->setChecked(true);
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabComplete);
        w->btnFinish->click();
    });
    QCOMPARE(messages_->texts(), QStringList{AccessPassed});
    QCOMPARE(App().Settings.DatabaseLocation, shared);
    QVERIFY(App().Settings.SharedDatabase);
    QCOMPARE(connectedFile(), QFileInfo(shared).canonicalFilePath());
}

void TstTeamWorkingWizard::unfinishedSetUpKeepsACopyInUse()
{
    // The server's copy is made and the program switched to it; before the
    // user cancels, another computer has begun working on it.
    const QString folder = share_->path() + QLatin1Char('/');
    const QString shared = folder + QStringLiteral("KavelundPurvexa.mdb");
    const QString lock = folder + QStringLiteral("KavelundPurvexa.lck");
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        w->chooseFolder(share_->path());
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabPDFFolder);
        // A lock from another user, made while the wizard is on the PDF page, which counts as
        // another computer working in the folder when Cancel decides about the copy.
        QCOMPARE(CreateLockFile(lock, "Sam Birch", 4242, "Add an Order", share_->filePath("other.ini")),
                 int(LockCreated));
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    // The unfinished notice is extended with the copy's path, and the copy is left in place.
    QCOMPARE(messages_->texts(),
             (QStringList{AccessPassed, CloseQuestion,
                          unfinished(db_->path())
                              + QStringLiteral("\n\nThe copy of your Database that the Wizard made in the Shared Folder "
                                               "is still there, because another computer is working in that Folder.  "
                                               "Please make sure that nobody joins it, and delete it once it is no "
                                               "longer in use:\n\n")
                              + shared}));
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
    QVERIFY(!App().Settings.SharedDatabase);
    QCOMPARE(connectedFile(), QFileInfo(db_->path()).canonicalFilePath());
    // The copy and the other computer's lock stay.
    QCOMPARE(countRows(shared, QStringLiteral("select count(*) from SupplierOrders")), TestDb::Sample::OrderCount);
    // The other computer's lock is still readable, with its user name unchanged.
    LockHolder holder;
    QVERIFY(ReadLockHolder(lock, holder));
    QCOMPARE(holder.userName, QStringLiteral("Sam Birch"));
}

void TstTeamWorkingWizard::unfinishedSecondRunKeepsTheFirstShare()
{
    // Shared once into the first folder; then the user moves to another one
    // whose backup folder's name is taken by a file, and cancels.
    const QString first = share_->path() + QStringLiteral("/first/");
    const QString second = share_->path() + QStringLiteral("/second/");
    QVERIFY(QDir().mkpath(first));
    QVERIFY(QDir().mkpath(second));
    // A file takes the name of the second folder's backup folder, so the second run's backup test
    // fails.
    QVERIFY(WriteWholeFile(second + QStringLiteral("BackupDatabases"), "the user's"));
    const QString firstShared = first + QStringLiteral("KavelundPurvexa.mdb");
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        w->chooseFolder(first);
        w->btnNext->click();
        w->optLocalPDF->setChecked(true);
        w->btnNext->click();
        w->optPOClient->setChecked(true);
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabComplete);
        w->btnFinish->click();
    });
    // The first run completed, so the program is on the first share; this snapshot is compared
    // whole after the second run.
    QCOMPARE(App().Settings.DatabaseLocation, firstShared);
    QVERIFY(App().Settings.SharedDatabase);
    const TSettings shared = App().Settings;
    messages_->messages.clear();
    // The queued Yes answers AgainQuestion, which comes before the second wizard is shown.
    messages_->answers = {mrYes};
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        w->chooseFolder(second);
        w->btnNext->click();
        // The index of the backup folder test is taken from the enum instead of a number.
        QCOMPARE(statuses(w->databaseTestStatus).value(TeamWorking::SharedBackupFolderTest), QStringLiteral("Failed"));
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    QCOMPARE(App().Settings.DatabaseLocation, firstShared);
    QVERIFY(App().Settings.SharedDatabase);
    QVERIFY(App().Settings.SharedDatabaseBackup);
    QCOMPARE(App().Settings.DatabaseBackupLocation, first + QStringLiteral("BackupDatabases"));
    // The settings are back to the first share's exactly, including the backup and PDF folders.
    QVERIFY(App().Settings == shared);
    QCOMPARE(connectedFile(), QFileInfo(firstShared).canonicalFilePath());
    // The unfinished notice names the first share, which is the database the program had before
    // this run.
    QCOMPARE(messages_->texts(), (QStringList{AgainQuestion, AccessFailed, CloseQuestion, unfinished(firstShared)}));
    // The second folder gets no copy, because the backup test failed before the switch.
    QVERIFY(!QFileInfo::exists(second + QStringLiteral("KavelundPurvexa.mdb")));
}

void TstTeamWorkingWizard::plainCancelChangesNothing_data()
{
    QTest::addColumn<QString>("page");
    // Each row is the object name of the page Cancel is pressed on, compared against the current
    // page before the click.
    QTest::addRow("introduction") << "tabIntroduction";
    QTest::addRow("server or client") << "tabServerClient";
    QTest::addRow("server explanation") << "tabServerInfo";
    QTest::addRow("client explanation") << "tabClientInfo";
    QTest::addRow("folder chosen, not tested") << "tabDatabaseSelection";
}

void TstTeamWorkingWizard::plainCancelChangesNothing()
{
    QFETCH(QString, page);
    const TSettings before = App().Settings;
    QString cancelledOn;
    runWizard([&](TfrmTeamWorkingWizard *w) {
        if (page != QLatin1String("tabIntroduction"))
            w->btnNext->click();
        if (page == QLatin1String("tabServerInfo"))
            w->lnkServerInfo->click();
        if (page == QLatin1String("tabClientInfo"))
            w->lnkClientInfo->click();
        if (page == QLatin1String("tabDatabaseSelection")) {
            w->optServer->setChecked(true);
            w->btnNext->click();
            // A folder chosen but not yet tested counts as nothing tried.
            w->chooseFolder(share_->path());
            QVERIFY(w->btnNext->isEnabled());
        }
        cancelledOn = w->pgcWizard->currentWidget()->objectName();
        messages_->answers = {mrYes};
        w->btnCancel->click();
        QVERIFY(!w->isVisible());
    });
    QCOMPARE(cancelledOn, page);
    // Nothing was tried, so there is nothing to tell beyond the question.
    QCOMPARE(messages_->texts(), QStringList{CloseQuestion});
    QVERIFY(App().Settings == before);
    QCOMPARE(connectedFile(), QFileInfo(db_->path()).canonicalFilePath());
    // The shared folder holds no file at all, not even a hidden one.
    QVERIFY(QDir(share_->path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    QCOMPARE(host_->loadRestarts, 0);
}

void TstTeamWorkingWizard::killedAfterThePdfTestFailed_data()
{
    QTest::addColumn<bool>("server");
    QTest::addRow("server") << true;
    QTest::addRow("client") << false;
}

// The database tests passed and switched the program over, then the PDF
// test failed: a process killed (or a session logged out) at that moment
// starts next time on the database it had before, with nothing changed.
void TstTeamWorkingWizard::killedAfterThePdfTestFailed()
{
    QFETCH(bool, server);
    const QString folder = share_->path() + QLatin1Char('/');
    const QString shared = folder + QStringLiteral("KavelundPurvexa.mdb");
    // A client needs a database to join for its database tests to pass.
    if (!server)
        QVERIFY(TestDb::createSample(shared));
    // Writes the settings file and keeps its bytes as the state before the wizard.
    QVERIFY(SaveSettings());
    const QString settingsFile = App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini");
    const QByteArray before = TestSupport::readFile(settingsFile);
    SetWriteFaultForTesting([](const QString &path) {
        return path.endsWith(QStringLiteral("/TestPDF.pdf")) ? QStringLiteral("Permission denied") : QString();
    });
    // The settings file as the kill leaves it.
    QByteArray atTheKill;
    QString connectedAtTheKill;
    // Takes the settings file and the connection at the moment the PDF failure is shown, as a
    // process killed then would leave them.
    messages_->onShow = [&](const TaskMessage &shown) {
        if (shown.text == PdfFailed) {
            atTheKill = TestSupport::readFile(settingsFile);
            connectedAtTheKill = connectedFile();
        }
    };
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, server);
        w->chooseFolder(share_->path());
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabPDFFolder);
        w->optSharedPDF->setChecked(true);
        w->btnNext->click();
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabPDFFolder);
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    messages_->onShow = nullptr;
    SetWriteFaultForTesting({});
    // The first two messages are the access and PDF results; the close and unfinished messages
    // follow them.
    QCOMPARE(messages_->texts().mid(0, 2), (QStringList{AccessPassed, PdfFailed}));
    // The program itself was on the shared database then.
    QCOMPARE(connectedAtTheKill, QFileInfo(share_->path()).canonicalFilePath() + QStringLiteral("/KavelundPurvexa.mdb"));
    // The file is unchanged byte for byte: the switch to the shared database was not yet written
    // to disk.
    QCOMPARE(atTheKill, before);

    // The next start reads that file and opens the original database.
    QVERIFY(QFile::remove(settingsFile));
    TestSupport::writeFile(settingsFile, atTheKill);
    App().Settings = TSettings();
    LoadSettings();
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
    QVERIFY(!App().Settings.SharedDatabase);
    QVERIFY(!App().Settings.SharedDatabaseBackup);
    QCOMPARE(App().Settings.PurchaseOrderFileDirectory, oldPdfs_);
    // Closes the connection so StartupLoad opens the database from scratch, with fakes for its
    // host and services.
    db_->dm().close();
    messages_->messages.clear();
    QStringList log;
    FakeStartupHost host(log);
    FakeStartupServices services(log);
    // The load completes without any message and hints the original database's path.
    QCOMPARE(StartupLoad(host, services, db_->dm()).tmrLoadOrdersTimer(), StartupLoad::Loaded);
    QCOMPARE(messages_->texts(), QStringList{});
    QCOMPARE(host.hint, db_->path());
    QCOMPARE(connectedFile(), QFileInfo(db_->path()).canonicalFilePath());
}

void TstTeamWorkingWizard::originalNotOpenedAgainAfterTheCopy_data()
{
    QTest::addColumn<int>("language");     // the dictionary's
    QTest::addColumn<bool>("comesBack");   // the original database is there again before Cancel
    // The copy-left message in the dictionary's language; %1 is filled with the copy's path in
    // native separators.
    QTest::addColumn<QString>("copyLeft"); // what the user reads first; %1 the copy
    const QString english = QStringLiteral(
        "Purvexa could not open its original Database again after copying it into the Shared Folder.  The copy of "
        "your Database that the Wizard made there has been left in place:\n\n%1");
    QTest::addRow("original back before Cancel") << LanguageEnglish << true << english;
    QTest::addRow("original gone for good") << LanguageEnglish << false << english;
    QTest::addRow("in German") << 8 << true
                               << QStringLiteral(
                                      "Purvexa konnte die ursprüngliche Datenbank nach dem Kopieren in den "
                                      "freigegebenen Ordner nicht wieder öffnen.  Die Kopie Ihrer Datenbank, die der "
                                      "Assistent dort angelegt hat, wurde dort belassen:\n\n%1");
    QTest::addRow("in French") << 7 << true
                               << QStringLiteral(
                                      "Purvexa n'a pas pu rouvrir sa base de données d'origine après l'avoir copiée "
                                      "dans le dossier partagé.  La copie de votre base de données faite par "
                                      "l'assistant y a été laissée :\n\n%1");
}

// The copy took its name in the shared folder, then the original database
// would not open again (its disk gone meanwhile): the copy, perhaps the
// only sound one, stays, and the user is told where it lies.
void TstTeamWorkingWizard::originalNotOpenedAgainAfterTheCopy()
{
    QFETCH(int, language);
    QFETCH(bool, comesBack);
    QFETCH(QString, copyLeft);
    // Restores English even when a check returns early from the test.
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    const QString folder = share_->path() + QLatin1Char('/');
    const QString shared = folder + QStringLiteral("KavelundPurvexa.mdb");
    // Where the original database is moved while the copy is being finished.
    const QString aside = db_->path() + QStringLiteral(".away");
    // Asked just before the checked copy takes its name: the original goes.
    SetWriteFaultForTesting([&](const QString &path) {
        // The copy is written under a ".copying" name first; the hook acts when the shared name
        // itself is written. The check on the aside path makes the move happen only once.
        if (path == shared && QFileInfo::exists(shared + QStringLiteral(".copying")) && !QFileInfo::exists(aside))
            QFile::rename(db_->path(), aside);
        return QString();
    });
    QVERIFY(SaveSettings());
    QStringList results;
    runWizard([&](TfrmTeamWorkingWizard *w) {
        toFolderPage(w, true);
        w->chooseFolder(share_->path());
        // Only Next runs in the chosen language, so the first message appears in it and the later
        // ones in English.
        QVERIFY(SetDictionaryLanguage(language));
        w->btnNext->click();
        QVERIFY(SetDictionaryLanguage(LanguageEnglish));
        results = statuses(w->databaseTestStatus);
        QCOMPARE(w->pgcWizard->currentWidget(), w->tabDatabaseSelection);
        // Cleared before the original comes back, so that Cancel works without the hook.
        SetWriteFaultForTesting({});
        if (comesBack)
            QVERIFY(QFile::rename(aside, db_->path()));
        messages_->answers = {mrYes};
        w->btnCancel->click();
    });
    SetWriteFaultForTesting({});
    // Puts the original back if it is still aside, so the temporary database can be removed in
    // cleanup.
    const auto restore = qScopeGuard([&] {
        if (QFileInfo::exists(aside))
            QFile::rename(aside, db_->path());
    });
    const QString nt = QStringLiteral("Not Tested");
    const QStringList texts = messages_->texts();
    QCOMPARE(texts.value(0), copyLeft.arg(QDir::toNativeSeparators(shared)));
    QCOMPARE(messages_->messages.value(0).icon, int(IconError));
    // The copy-left message, the access result, the close question and the final notice.
    QCOMPARE(texts.size(), 4);
    // The result texts and the access message are compared only in English, because the tests ran
    // in the chosen language.
    if (language == LanguageEnglish) {
        QCOMPARE(results, (QStringList{"Passed", "Passed", "Passed", "Failed", nt, nt, nt}));
        QCOMPARE(texts.value(1), AccessFailed);
    }
    QCOMPARE(texts.value(2), CloseQuestion);
    QCOMPARE(texts.value(3), comesBack ? unfinished(db_->path()) : LinkNotRecovered);
    // The copy is kept whole, with every order.
    QCOMPARE(countRows(shared, QStringLiteral("select count(*) from SupplierOrders")), TestDb::Sample::OrderCount);
    // The temporary name is gone: the copy was completed under its final name.
    QVERIFY(!QFileInfo::exists(shared + QStringLiteral(".copying")));
    // The settings are the original ones, in memory and in the file.
    QCOMPARE(App().Settings.DatabaseLocation, db_->path());
    QVERIFY(!App().Settings.SharedDatabase);
    TSettings saved;
    LoadSettings(saved, App().AppDataFolder, App().DocumentsFolder);
    QCOMPARE(saved.DatabaseLocation, db_->path());
    QVERIFY(!saved.SharedDatabase);
    // Cancel put the program back on its original database when it was there.
    QCOMPARE(connectedFile(), comesBack ? QFileInfo(db_->path()).canonicalFilePath() : QStringLiteral("<closed>"));
    QCOMPARE(host_->loadRestarts, 0);
}

// Creates the application and runs every private slot in declared order; the moc include is needed
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstTeamWorkingWizard)
#include "tst_teamworkingwizard.moc"
