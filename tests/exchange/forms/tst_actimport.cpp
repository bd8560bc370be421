// "Import Suppliers from ACT!" driven as the user does, on a real database
// file and a scripted contact manager: opening a database (with and without
// its log-in, and the ways it fails), the import with a duplicate and its
// closing message, a contact manager failing half-way, the "ACT! Database
// Login" dialog, and File > "Import Suppliers from ACT!..." with its
// administrator's log-in and lock. Real contact tables show why one is
// refused and how the text of one is read.

#include "core/appglobals.h"
#include "core/helpbook.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "exchange/contacttable.h"
#include "exchange/dbasetable.h"
#include "exchange/forms/actimport.h"
#include "exchange/forms/duplicatecontact.h"
#include "exchange/forms/importcommands.h"
#include "platform/messageservice.h"
#include "platform/wholefile.h"
#include "support/dbffixture.h"
#include "support/dbrows.h"
#include "support/fakecontactmanager.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/modaldriver.h"
#include "support/namedpipe.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Expected message texts, compared whole, so their CR-LF paragraph breaks and double spaces must
// match what the form shows.
const QString RequiresLogIn = QStringLiteral(
    "The selected ACT! Database requires a User name and Password before it can be imported.\r\n\r\n"
    "Please try to open the Database again and enter your User name and Password.");
const QString InvalidLogIn = QStringLiteral(
    "The User name and Password provided are not valid for this ACT! Database.\r\n\r\n"
    "Please try to open the Database again and re-enter your User name and Password.");
const QString NotDbf = QStringLiteral(
    "Your selected file does not seem to be a valid ACT! database.\r\n\r\n"
    "The selected file's extension is not \".dbf\"\r\n\r\n"
    "Please select a different file to import.");
// Also the head of every refused-table message in contactTableRefused, which adds a blank line and
// the reason after it.
const QString CannotOpen = QStringLiteral(
    "Your ACT! Database cannot be opened.  This may be due to:-\r\n\r\n"
    "Your Database may have been created using an incompatible version of ACT!.\r\n\r\n"
    "Your Database may have been Locked by its Administrator.\r\n\r\n"
    "Your Database may be in use by another copy of ACT!.  Please close down any copies of ACT! that are using "
    "this Database.");
// The closing message of a finished import, shown with the information icon.
const QString Imported = QStringLiteral("Your ACT! Database has now been imported.");
const QString ReadyToImport = QStringLiteral("Ready to Import");

// A scripted contact holding company, person and email; the email defaults to a null string, so
// most contacts have none.
FakeContactManager::Contact contact(const QString &company, const QString &person, const QString &email = QString())
{
    return {{ActField::Company, company}, {ActField::Contact, person}, {ActField::Email, email}};
}

QString contactOf(const QString &company)
{
    Query q(DbRows::db(), QStringLiteral("select SalesContact from Customers where CompanyName = :c"));
    q.bind(QStringLiteral(":c"), company);
    // Only the first matching row is read.
    return q.first() ? q.text(QStringLiteral("SalesContact")) : QStringLiteral("<none>");
}

// The test's contact manager handed to the command, which owns what it is given.
class SharedContactManager : public ContactManager
{
public:
    // Holds the fixture's fake by reference, so the command can own and destroy this wrapper while
    // the fake, with its recorded opens and closes, stays alive for the test's checks.
    explicit SharedContactManager(FakeContactManager &fake) : fake_(fake) {}
    // Each factory call is passed straight to the fake, so what it makes follows the test's
    // script.
    std::unique_ptr<ActDatabase> createDatabase() override { return fake_.createDatabase(); }
    std::unique_ptr<ActAuxCommands> createAuxCommands() override { return fake_.createAuxCommands(); }
    std::unique_ptr<ActApplication> createApplication() override { return fake_.createApplication(); }

private:
    FakeContactManager &fake_;
};

} // namespace

class TstActImportForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void importsTheContacts();
    void logIn_data();
    void logIn();
    void openFailures_data();
    void openFailures();
    void contactManagerFailingHalfWay();
    void contactTableRefused_data();
    void contactTableRefused();
    void contactTableCodePages_data();
    void contactTableCodePages();
    void menuCommandLocksAsAdministrator_data();
    void menuCommandLocksAsAdministrator();
    void menuCommandWithoutContactManager();

private:
    // Path of the contact table in the test's temporary folder; the tests that use the real table
    // reader write a table there first.
    QString dbf() const { return files_.filePath(QStringLiteral("contacts.dbf")); }

    // Rebuilt in init and dropped in cleanup, so each test gets a fresh sample database, an empty
    // record of messages and a fresh scripted contact manager.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<FakeContactManager> act_;
    // Lives as long as the test object, so tables written by one test may remain for the next; the
    // refused-table rows each use their own file name.
    QTemporaryDir files_;
};

void TstActImportForm::init()
{
    // The sample database already holds the supplier that the second scripted contact duplicates.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Default settings pointed at the fresh database, so no setting from an earlier test leaks in.
    App().Settings = TSettings();
    App().Settings.DatabaseLocation = db_->path();
    // Messages the form raises are recorded rather than shown; the tests compare their texts and
    // icons.
    messages_ = std::make_unique<RecordingMessageService>();
    act_ = std::make_unique<FakeContactManager>();
    // Three contacts: an empty one, a duplicate of a sample supplier, and a new one with accented
    // letters.
    act_->contacts = {contact(QString(), QString()),
                      contact(QStringLiteral("birch office supply"), QStringLiteral("Bo"),
                              QStringLiteral("bo@b.example")),
                      contact(QStringLiteral("Müller & Söhne"), QStringLiteral("Jörg"))};
}

void TstActImportForm::cleanup()
{
    // Released in the reverse order of creation.
    act_.reset();
    messages_.reset();
    db_.reset();
}

void TstActImportForm::importsTheContacts()
{
    TfrmImportFromACT w(act_.get());
    QCOMPARE(w.windowTitle(), QStringLiteral("Import Suppliers from ACT!"));
    // The form's object name maps to the suppliers help page.
    QCOMPARE(HelpPageFor(w.objectName()), QStringLiteral("suppliers.html"));
    QVERIFY(w.edtDatabase->isReadOnly());
    QVERIFY(!w.btnImport->isEnabled());
    QVERIFY(w.prgImport->isHidden());

    // A database without users opens without asking for a log-in.
    w.chooseFile(dbf());
    // Choosing a file opens it at once; the fake records each path it was asked to open.
    QCOMPARE(act_->openedPaths, QStringList{dbf()});
    QCOMPARE(w.edtDatabase->text(), dbf());
    QVERIFY(w.btnImport->isEnabled());
    QCOMPARE(w.lblStatus->text(), ReadyToImport);
    // All three scripted contacts are counted, the empty one included.
    QCOMPARE(w.lblSuppliersCount->text(), QStringLiteral("3"));
    QCOMPARE(w.lblACTVersion->text(), QStringLiteral("6.0"));
    QCOMPARE(w.lblACTOLEVersion->text(), QStringLiteral("6.0.1"));
    QCOMPARE(w.lblDatabaseVersion->text(), QStringLiteral("6.0"));
    QVERIFY(messages_->texts().isEmpty());

    DuplicateSupplier shown;
    bool progressShown = false;
    bool browseDisabled = false;
    // The handler runs while the duplicate dialog is modal, so it sees the form mid-import: the
    // progress bar shown at 2, for the second contact, and Browse disabled.
    TestSupport::onNextModal([&](QDialog *dialog) {
        auto *d = qobject_cast<TfrmDuplicateContactFound *>(dialog);
        QVERIFY(d);
        shown = {d->lblExistingCompany->text(), d->lblExistingSalesContact->text(),
                 d->lblExistingEmailAddress->text(), d->lblNewCompany->text(),
                 d->lblNewSalesContact->text(), d->lblNewEmailAddress->text()};
        progressShown = w.prgImport->isVisibleTo(&w) && w.prgImport->value() == 2;
        browseDisabled = !w.btnBrowse->isEnabled();
        // Replace overwrites the existing supplier with the incoming contact, seen below in its
        // new sales contact.
        d->btnReplace->click();
    });
    w.btnImport->click();
    QCOMPARE(shown.existingCompany, QStringLiteral("birch office supply"));
    QCOMPARE(shown.existingContact, QStringLiteral("Sam Birch"));
    QCOMPARE(shown.newContact, QStringLiteral("Bo"));
    QCOMPARE(shown.newEmail, QStringLiteral("bo@b.example"));
    QVERIFY(progressShown);
    QVERIFY(browseDisabled);
    QCOMPARE(contactOf("."), QStringLiteral("Sales"));
    QCOMPARE(contactOf("birch office supply"), QStringLiteral("Bo"));
    QCOMPARE(contactOf("Müller & Söhne"), QStringLiteral("Jörg"));
    // Three contacts, one of which replaced an existing supplier, leave two more rows than the
    // sample holds.
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").size(), TestDb::Sample::SupplierCount + 2);
    QCOMPARE(messages_->texts(), QStringList{Imported});
    QCOMPARE(messages_->messages.constFirst().icon, int(IconInformation));
    // The contact manager's database is closed exactly once when the import ends.
    QCOMPARE(act_->closes, 1);
    QVERIFY(w.wroteAny());
    // The form closes accepted because something was written.
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QVERIFY(w.prgImport->isHidden());
    QVERIFY(w.btnBrowse->isEnabled());
    // The status keeps the importing text after the run, while progress bar and Browse return to
    // their idle state.
    QCOMPARE(w.lblStatus->text(), QStringLiteral("Importing..."));
}

void TstActImportForm::logIn_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("opened");
    // The fake accepts only user "ann" with password "secret"; each row lists the messages
    // expected in order and whether the database ends open.
    QTest::addRow("right password") << "ann" << "secret" << false << QStringList() << true;
    QTest::addRow("wrong password") << "ann" << "guess" << false << QStringList{InvalidLogIn} << false;
    QTest::addRow("cancelled") << "ann" << "secret" << true << QStringList{RequiresLogIn} << false;
    // With no user name, OK asks for one and keeps the dialog open; Cancel then gives the same
    // log-in warning as the cancelled row.
    QTest::addRow("no user name") << "" << "secret" << true
                                  << QStringList{"Please enter your Username to continue.", RequiresLogIn} << false;
}

void TstActImportForm::logIn()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, cancel);
    QFETCH(QStringList, messages);
    QFETCH(bool, opened);
    act_->user = QStringLiteral("ann");
    act_->password = QStringLiteral("secret");
    TfrmImportFromACT w(act_.get());
    // Left over from an earlier log-in: emptied when the dialog is shown.
    w.loginDialog()->edtUserName->setText(QStringLiteral("old"));
    w.loginDialog()->edtPassword->setText(QStringLiteral("old"));
    QString title;
    bool emptied = false;
    bool hidden = false;
    bool stayedAfterReturn = false;
    // Starts true so rows with a user name, which skip the OK click, pass the check.
    bool stayedWithoutUser = true;
    TestSupport::onNextModal([&](QDialog *dialog) {
        auto *d = qobject_cast<TfrmActDatabaseLogin *>(dialog);
        QVERIFY(d);
        title = d->windowTitle();
        emptied = d->edtUserName->text().isEmpty() && d->edtPassword->text().isEmpty();
        hidden = d->edtPassword->echoMode() == QLineEdit::Password;
        // Typing an empty user leaves the field empty for the last row.
        QTest::keyClicks(d->edtUserName, user);
        // Return in the user name goes on to the password, not OK.
        QTest::keyClick(d->edtUserName, Qt::Key_Return);
        stayedAfterReturn = d->isVisible();
        QTest::keyClicks(d->edtPassword, password);
        if (user.isEmpty()) {
            d->btnOK->click();
            stayedWithoutUser = d->isVisible();
        }
        if (cancel)
            d->btnCancel->click();
        else
            QTest::keyClick(d->edtPassword, Qt::Key_Return);
    });
    w.chooseFile(dbf());
    QCOMPARE(title, QStringLiteral("ACT! Database Login"));
    QVERIFY(emptied);
    QVERIFY(hidden);
    QVERIFY(stayedAfterReturn);
    QVERIFY(stayedWithoutUser);
    QCOMPARE(messages_->texts(), messages);
    // Every message but the user-name prompt must carry the warning icon; the prompt's icon is not
    // checked.
    for (const TaskMessage &m : messages_->messages)
        if (m.text != QLatin1String("Please enter your Username to continue."))
            QCOMPARE(m.icon, int(IconWarning));
    QCOMPARE(w.btnImport->isEnabled(), opened);
    QCOMPARE(w.edtDatabase->text(), opened ? dbf() : QString());
    // A failed log-in leaves "Failed to Open" and clears path and count.
    QCOMPARE(w.lblStatus->text(), opened ? ReadyToImport : QStringLiteral("Failed to Open"));
    QCOMPARE(w.lblSuppliersCount->text(), opened ? QStringLiteral("3") : QString());
}

void TstActImportForm::openFailures_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");
    QTest::addRow("not a .dbf") << true << "contacts.txt" << NotDbf << "Failed to Open";
    // The upper-case extension passes the extension check, so this failure comes from the contact
    // manager refusing to open the file.
    QTest::addRow(".dbf that does not open") << true << "contacts.DBF" << CannotOpen << "Failed to Open";
    // A missing contact manager says nothing of its own.
    QTest::addRow("not installed") << false << "contacts.dbf" << QString() << QString();
}

void TstActImportForm::openFailures()
{
    QFETCH(bool, installed);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QFETCH(QString, status);
    act_->installed = installed;
    // In every row the contact manager refuses to open any database.
    act_->opens = false;
    TfrmImportFromACT w(act_.get());
    // The path is in the temporary folder; no file of that name is written beforehand.
    w.chooseFile(files_.filePath(file));
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty())
        QCOMPARE(messages_->messages.constFirst().icon, int(IconError));
    QVERIFY(!w.btnImport->isEnabled());
    QVERIFY(w.edtDatabase->text().isEmpty());
    QCOMPARE(w.lblStatus->text(), status.isEmpty() ? QString() : status);
    QVERIFY(w.lblSuppliersCount->text().isEmpty());
    // The versions are shown all the same.
    QCOMPARE(w.lblACTVersion->text(), installed ? QStringLiteral("6.0") : QString());
}

void TstActImportForm::contactManagerFailingHalfWay()
{
    act_->contacts = {contact(QStringLiteral("Ash Ltd"), QStringLiteral("Al")),
                      contact(QStringLiteral("Beech Ltd"), QStringLiteral("Bea")),
                      contact(QStringLiteral("Cherry Ltd"), QStringLiteral("Cy"))};
    // The scripted manager fails at the second contact, so only the first is written; no message
    // is shown, yet the form closes accepted with the database closed once.
    act_->failAtContact = 2;
    TfrmImportFromACT w(act_.get());
    w.chooseFile(dbf());
    w.btnImport->click();
    QCOMPARE(contactOf("Ash Ltd"), QStringLiteral("Al"));
    QCOMPARE(contactOf("Beech Ltd"), QStringLiteral("<none>"));
    QCOMPARE(contactOf("Cherry Ltd"), QStringLiteral("<none>"));
    QCOMPARE(act_->closes, 1);
    QVERIFY(messages_->texts().isEmpty());
    QVERIFY(w.wroteAny());
    QVERIFY(w.prgImport->isHidden());
    QVERIFY(w.btnBrowse->isEnabled());
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

// A table the contact manager cannot take: the message says why under the
// general causes, and nothing can be imported from it.
void TstActImportForm::contactTableRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: a named pipe
    QTest::addColumn<qint64>("size");      // the file grown to this (sparse); 0: as written
    QTest::addColumn<QString>("reason");

    // A well-formed table of 67 rows whose column names match none of the contact columns listed
    // in the reason.
    DbfFixture::Table products;
    products.columns << DbfFixture::Column{"CODE", 'C', 0, 0} << DbfFixture::Column{"DESCRIPT", 'C', 0, 0}
                     << DbfFixture::Column{"PRICE", 'N', 9, 2};
    for (int i = 1; i <= 67; ++i)
        products.rows << DbfFixture::row({QString("P-%1").arg(i), QString("Product %1").arg(i), "12.50"});
    QByteArray memo;
    const QByteArray productList = DbfFixture::tableBytes(products, memo);
    QTest::addRow("a product list")
        << "products.dbf" << productList << qint64(0)
        << "The table has none of the columns of a contact table: COMPANY, CONTACT, FIRSTNAME, LASTNAME, TITLE, "
           "ADDRESS1, ADDRESS2, ADDRESS3, CITY, REGION, POSTALCODE, COUNTRY, WORKPHONE, WORKEXT, FAX, HOMEPHONE, "
           "MOBILE, EMAIL, WEBSITE, SPOUSENAME, HOMETOWN, NOTES.";

    QByteArray contacts;
    {
        DbfFixture::Table t;
        t.columns << DbfFixture::Column{"COMPANY", 'C', 20, 0};
        for (int i = 1; i <= 67; ++i)
            t.rows << DbfFixture::row({QString("Company %1").arg(i)});
        contacts = DbfFixture::tableBytes(t, memo);
    }
    QByteArray cut = contacts;
    // Bytes 4 to 7 of a .dbf header hold the record count; setting the low byte to 68 claims one
    // record more than the 67 written.
    cut[4] = char(68);
    QTest::addRow("a table cut short") << "cut.dbf" << cut << qint64(0)
                                       << "The table is cut short: it should hold 68 records, but holds 67.";
    // Bytes 8 and 9 of the header hold its length; they are overwritten with a value that does not
    // match the header written.
    QTest::addRow("a header of a wrong length") << "header.dbf" << QByteArray(contacts).replace(8, 2, "\xFF\x7F")
                                                << qint64(0) << "The table's header has a wrong length.";
    // The largest table read, 2 GB of records of two bytes: a billion of them.
    QByteArray billion;
    {
        DbfFixture::Table t;
        t.columns << DbfFixture::Column{"COMPANY", 'C', 1, 0};
        billion = DbfFixture::tableBytes(t, memo);
        billion.chop(1); // the end mark
    }
    // Each record takes two bytes, its deletion flag and the one-character column, so the count is
    // the room under MaxTableSize left after the header, halved.
    const qint64 records = (DbaseTable::MaxTableSize - billion.size()) / 2;
    for (int i = 0; i < 4; ++i)
        billion[4 + i] = char((quint64(records) >> (8 * i)) & 0xFF);
    QTest::addRow("a billion contacts")
        << "billion.dbf" << billion << billion.size() + records * 2
        << QString("The table %1 holds %2 records, more than the 2000000 that Purvexa reads from a dBASE table.")
               .arg(QDir::toNativeSeparators(files_.filePath("billion.dbf")))
               .arg(records);
    // The empty byte array marks this row as the pipe; the reason names the path with native
    // separators.
    QTest::addRow("a pipe") << "pipe.dbf" << QByteArray() << qint64(0)
                            << QDir::toNativeSeparators(files_.filePath("pipe.dbf"))
                                   + " is not an ordinary file, but a folder, a pipe or a device.";
}

void TstActImportForm::contactTableRefused()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString path = files_.filePath(file);
    std::unique_ptr<NamedPipe> pipe;
    if (bytes.isEmpty()) {
        // A named pipe made at the path stands in for a table that is not an ordinary file.
        pipe = std::make_unique<NamedPipe>(path);
        QVERIFY(pipe->made());
    } else {
        QVERIFY(WriteWholeFile(path, bytes));
        if (size > 0)
            QVERIFY(QFile::resize(path, size));
    }
    // Counted before, so the check below shows that nothing was added.
    const qsizetype suppliers = DbRows::texts("Customers", "CompanyName", "SupplierID").size();

    // The real table reader rather than the fake, so the file written above is what gets read.
    DbfContactManager contactManager(QString(), 1);
    TfrmImportFromACT w(&contactManager);
    w.chooseFile(path);
    // The reason follows the general message after a blank line, shown as one message with the
    // error icon.
    QCOMPARE(messages_->texts(), QStringList{CannotOpen + "\r\n\r\n" + reason});
    QCOMPARE(messages_->messages.constFirst().icon, int(IconError));
    QCOMPARE(w.lblStatus->text(), QStringLiteral("Failed to Open"));
    QVERIFY(w.lblSuppliersCount->text().isEmpty());
    QVERIFY(w.edtDatabase->text().isEmpty());
    QVERIFY(!w.btnImport->isEnabled());
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").size(), suppliers);
    if (pipe)
        QVERIFY(!pipe->wasOpened());
}

// A table's text is read in the code page its language driver names; one the
// program does not know is read as Windows-1252, and the user is told once.
void TstActImportForm::contactTableCodePages_data()
{
    QTest::addColumn<int>("driver");
    QTest::addColumn<QByteArray>("company");
    QTest::addColumn<QByteArray>("person");
    QTest::addColumn<QString>("storedCompany");
    QTest::addColumn<QString>("storedContact");
    QTest::addColumn<QStringList>("notices");

    // Each row gives the language-driver byte, the raw company and contact bytes, the text
    // expected in the database, and the notices expected on opening.
    QTest::addRow("Cyrillic Windows-1251") << 0xC9 << QByteArray("\xCE\xCE\xCE \xC2\xE5\xF1\xED\xE0")
                                           << QByteArray("\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2")
                                           << "ООО Весна" << "Иван Петров" << QStringList();
    QTest::addRow("an unknown driver")
        << 0x7F << QByteArray("M\xFCller & S\xF6hne") << QByteArray("J\xF6rg") << "Müller & Söhne" << "Jörg"
        << QStringList{"The contact table names a language driver that Purvexa does not know (0x7F), so its text is "
                       "read as Western European (Windows-1252).  Letters of other alphabets may show wrongly."};
}

void TstActImportForm::contactTableCodePages()
{
    QFETCH(int, driver);
    QFETCH(QByteArray, company);
    QFETCH(QByteArray, person);
    QFETCH(QString, storedCompany);
    QFETCH(QString, storedContact);
    QFETCH(QStringList, notices);

    DbfFixture::Table t;
    t.columns << DbfFixture::Column{"COMPANY", 'C', 0, 0} << DbfFixture::Column{"CONTACT", 'C', 0, 0};
    t.rows << DbfFixture::Row{{company, person}, false};
    t.languageDriver = quint8(driver);
    QVERIFY(DbfFixture::write(dbf(), t));

    DbfContactManager contactManager(QString(), 1);
    TfrmImportFromACT w(&contactManager);
    w.chooseFile(dbf());
    // Notices come when the file is chosen, before any import.
    QCOMPARE(messages_->texts(), notices);
    for (const TaskMessage &m : messages_->messages)
        QCOMPARE(m.icon, int(IconWarning));
    // A notice does not stop the table from opening; its one row is counted and can be imported.
    QCOMPARE(w.lblStatus->text(), ReadyToImport);
    QCOMPARE(w.lblSuppliersCount->text(), QStringLiteral("1"));
    QVERIFY(w.btnImport->isEnabled());

    w.btnImport->click();
    // After the import only the closing message is added, so the unknown-driver notice is shown
    // once.
    QCOMPARE(messages_->texts(), notices + QStringList{Imported});
    QCOMPARE(contactOf(storedCompany), storedContact);
}

void TstActImportForm::menuCommandLocksAsAdministrator_data()
{
    QTest::addColumn<bool>("import");
    QTest::addRow("imported") << true;
    QTest::addRow("cancelled") << false;
}

void TstActImportForm::menuCommandLocksAsAdministrator()
{
    QFETCH(bool, import);
    FakeWindowHost host;
    // Shares the database with a settings file beside it, so the command runs on a shared database
    // and takes its lock.
    host.shareDatabase(db_->path(), db_->folder() + QStringLiteral("/KavelundPurvexa.ini"));
    // The administrator log-in is taken as passed.
    host.administratorPasswordGiven = true;
    FakeContactManager &fake = *act_;
    // The factory wraps the fixture's fake on each run, so the fake's script and records stay with
    // the test.
    InstallImportCommands(host, [&fake] { return std::make_unique<SharedContactManager>(fake); });
    QVERIFY(host.boundCommands.contains(QStringLiteral("tbiImportSuppliersFromACT")));

    const QString lock = GetLockFileName(db_->path());
    QString action, user, shown, duplicateShown;
    // The lock file is read while the import form is modal, showing it is held during the import
    // with its action and user.
    TestSupport::onNextModalNamed(QStringLiteral("TfrmImportFromACT"), [&](QDialog *dialog) {
        shown = dialog->objectName();
        ReadLockInfo(lock, action, user);
        auto *w = qobject_cast<TfrmImportFromACT *>(dialog);
        QVERIFY(w);
        if (!import) {
            w->btnCancel->click();
            return;
        }
        w->chooseFile(dbf());
        TestSupport::onNextModalNamed(QStringLiteral("TfrmDuplicateContactFound"), [&](QDialog *d) {
            duplicateShown = d->objectName();
            // Create New adds the duplicate as a new supplier, so all three contacts add rows.
            qobject_cast<TfrmDuplicateContactFound *>(d)->btnCreateNew->click();
        });
        w->btnImport->click();
    });
    // Runs the bound handler as the menu item would.
    host.handlers.value(QStringLiteral("tbiImportSuppliersFromACT"))();
    QCOMPARE(shown, QStringLiteral("TfrmImportFromACT"));
    // The administrator log-in is asked once in either row.
    QCOMPARE(host.administratorLogInsShown, 1);
    QCOMPARE(action, QStringLiteral("Import Suppliers from ACT!"));
    QCOMPARE(user, QStringLiteral("Anna"));
    QCOMPARE(messages_->texts(), import ? QStringList{Imported} : QStringList());
    // The lock is released when the command ends, imported or cancelled.
    QVERIFY(!IsLockFileValid(lock));
    QCOMPARE(duplicateShown, import ? QStringLiteral("TfrmDuplicateContactFound") : QString());
    // Three rows are added when importing: the duplicate went in as new.
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").size(),
             TestDb::Sample::SupplierCount + (import ? 3 : 0));
    // The others are told to reload only when something was written.
    QCOMPARE(QFileInfo::exists(GetUpdateFileName(lock)), import);
}

void TstActImportForm::menuCommandWithoutContactManager()
{
    FakeWindowHost host;
    host.shareDatabase(db_->path(), db_->folder() + QStringLiteral("/KavelundPurvexa.ini"));
    host.administratorPasswordGiven = true;
    // The factory returns no contact manager.
    InstallImportCommands(host, [] { return std::unique_ptr<ContactManager>(); });
    host.handlers.value(QStringLiteral("tbiImportSuppliersFromACT"))();
    // Nothing asked, locked or shown.
    QCOMPARE(host.administratorLogInsShown, 0);
    QVERIFY(!QFileInfo::exists(GetLockFileName(db_->path())));
    QVERIFY(messages_->texts().isEmpty());
    // Called with two null arguments, RunActImport returns false.
    QVERIFY(!RunActImport(nullptr, nullptr));
}

QTEST_MAIN(TstActImportForm)
#include "tst_actimport.moc"
