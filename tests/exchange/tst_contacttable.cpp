// The contact manager stand-in on real dBASE contact tables: the field
// numbers and the columns that hold them, the contact cursor, tables it
// refuses and why, the code page of a table's language driver, what the
// settings make of the running contact manager, and its commands kept in
// their INI file.

#include "exchange/contacttable.h"

#include "core/appglobals.h"
#include "exchange/dbasetable.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"
#include "support/dbffixture.h"
#include "support/namedpipe.h"
#include "support/testsupport.h"

#include <QDir>

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using DbfFixture::Column;
using DbfFixture::Row;
using DbfFixture::Table;

namespace {

// The columns of a contact table as a user's table may spell them.
const QList<QPair<int, QString>> UserColumns = {
    {ActField::Company, "Company"},       {ActField::Contact, "contact"},      {ActField::FirstName, "FirstName"},
    {ActField::LastName, "LastName"},     {ActField::Title, "Title"},          {ActField::Address1, "Address1"},
    {ActField::Address2, "Address2"},     {ActField::Address3, "Address3"},    {ActField::City, "City"},
    {ActField::Region, "Region"},         {ActField::PostalCode, "PostalCode"}, {ActField::Country, "Country"},
    {ActField::WorkPhone, "WorkPhone"},   {ActField::WorkExtension, "WorkExt"}, {ActField::Fax, "Fax"},
    {ActField::HomePhone, "HomePhone"},   {ActField::MobilePhone, "Mobile"},   {ActField::Email, "email"},
    {ActField::WebSite, "WebSite"},       {ActField::SpouseName, "SpouseName"}, {ActField::Hometown, "Hometown"},
    {ActField::Notes, "Notes"},
};

// Gives every column its own text per contact, with a non-ASCII letter, so a read from the wrong
// column or row or in the wrong encoding fails to match. For example, valueOf("City", 2) is "City
// of contact 2 – Müller". Notes gets a prefix plus 20 repeats of an 18-character sentence (360
// characters), which tests that long memo text is read whole.
QString valueOf(const QString &column, int contact)
{
    if (column == "Notes")
        return QString("Notes of contact %1: ").arg(contact) + QString("Call before noon. ").repeated(20);
    return QString("%1 of contact %2 – Müller").arg(column).arg(contact);
}

// Starts with MoveFirst, so it can be called again after reaching the end and reads from the first
// record once more.
QStringList companies(ActDatabase &db)
{
    QStringList seen;
    db.MoveFirst();
    while (!db.IsEOF()) {
        seen << db.Data(ActField::Company);
        db.MoveNext();
    }
    return seen;
}

} // namespace

// Opens real table files through DbfContactManager and ConfiguredContactManager. App().Settings is
// global, so init resets it before every test.
class TstContactTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fieldsByNumber_data();
    void fieldsByNumber();
    void missingColumnsReadEmpty();
    void cursor();
    void emptyTable();
    void noTable_data();
    void noTable();
    void languageDrivers_data();
    void languageDrivers();
    void versions_data();
    void versions();
    void notInstalled();
    void runningContactManagerFromSettings();
    void currentContactOutside_data();
    void currentContactOutside();
    void commands();
    void commandsRefused();
    void commandsNotWritten();

private:
    QString path(const QString &name) const { return dir_.filePath(name); }

    // One folder for the whole test case. Tables and the commands file stay between tests unless a
    // test removes them.
    QTemporaryDir dir_;
    // Written once in initTestCase and read by several tests.
    QString fullTable_;
};

void TstContactTable::initTestCase()
{
    QVERIFY(dir_.isValid());
    // Every user column is a character column except Notes, which is a memo. There are two rows,
    // contacts 1 and 2, filled from valueOf.
    Table t;
    for (const auto &[field, column] : UserColumns)
        t.columns << Column{column, field == ActField::Notes ? 'M' : 'C', 0, 0};
    for (int contact = 1; contact <= 2; ++contact) {
        QStringList texts;
        for (const auto &[field, column] : UserColumns)
            texts << valueOf(column, contact);
        t.rows << DbfFixture::row(texts);
    }
    fullTable_ = path("full.dbf");
    QVERIFY(DbfFixture::write(fullTable_, t));
}

void TstContactTable::init()
{
    // Clears any write fault and configured table a test may have left. CurrentContact 1 is the
    // starting contact.
    SetWriteFaultForTesting({});
    App().Settings.ContactTable.clear();
    App().Settings.CurrentContact = 1;
}

void TstContactTable::fieldsByNumber_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("column");
    // One row per field, labelled with its number and spelling.
    for (const auto &[field, column] : UserColumns)
        QTest::addRow("%d %s", field, qPrintable(column)) << field << column;
}

// Each field comes from its column, the long notes whole, for the import and
// for the contact the application shows.
void TstContactTable::fieldsByNumber()
{
    QFETCH(int, field);
    QFETCH(QString, column);

    // The second argument selects the application's current contact. With 2, CurrentContactField
    // reads row 2, as the last comparison shows. The columns spelled "contact" and "email" in
    // lower case are still found.
    DbfContactManager manager(fullTable_, 2);
    const auto db = manager.createDatabase();
    db->Open(fullTable_);
    QVERIFY(db->IsOpen());
    db->MoveFirst();
    QCOMPARE(db->Data(field), valueOf(column, 1));
    db->MoveNext();
    QCOMPARE(db->Data(field), valueOf(column, 2));

    const auto app = manager.createApplication();
    QVERIFY(app->IsDBOpen());
    QCOMPARE(app->CurrentContactField(field), valueOf(column, 2));
}

void TstContactTable::missingColumnsReadEmpty()
{
    Table t;
    // PHONE is not one of the contact column names, so WorkPhone reads empty instead of picking it
    // up.
    t.columns << Column{"COMPANY", 'C', 0, 0} << Column{"PHONE", 'C', 0, 0};
    t.rows << DbfFixture::row({"Acme", "0113 496 0000"});
    const QString table = path("few.dbf");
    QVERIFY(DbfFixture::write(table, t));

    // No current-contact table is set here; only the database object is used.
    const auto db = DbfContactManager(QString(), 1).createDatabase();
    db->Open(table);
    QVERIFY(db->IsOpen());
    db->MoveFirst();
    QCOMPARE(db->Data(ActField::Company), QString("Acme"));
    QCOMPARE(db->Data(ActField::Email), QString());
    QCOMPARE(db->Data(ActField::WorkPhone), QString());
    QCOMPARE(db->Data(34), QString()); // a field the table never holds
}

void TstContactTable::cursor()
{
    Table t;
    t.columns << Column{"COMPANY", 'C', 0, 0};
    // The second row is marked deleted and is skipped, so RecordCount is 3, not 4.
    t.rows << DbfFixture::row({"Acme"}) << DbfFixture::row({"Deleted Ltd"}, true) << DbfFixture::row({"Bolt"})
           << DbfFixture::row({"Core"});
    const QString table = path("cursor.dbf");
    QVERIFY(DbfFixture::write(table, t));

    const auto db = DbfContactManager(QString(), 1).createDatabase();
    db->Open(table);
    QVERIFY(!db->IsMultiUser());
    // Any user name and password are accepted without an error.
    db->ValidateUser("anyone", "anything");
    QVERIFY(!db->Error());
    QVERIFY(db->IsOpen());
    QCOMPARE(db->RecordCount(), 3);
    QCOMPARE(companies(*db), QStringList({"Acme", "Bolt", "Core"}));
    QVERIFY(db->IsEOF());
    // MoveNext past the end stays at the end. Reading at the end throws instead of giving an empty
    // value.
    db->MoveNext();
    QVERIFY(db->IsEOF());
    QVERIFY_THROWS_EXCEPTION(ContactManagerError, db->Data(ActField::Company));
    // From the start again.
    QCOMPARE(companies(*db), QStringList({"Acme", "Bolt", "Core"}));

    // After Close, Data throws just as it does at the end.
    db->Close();
    QVERIFY(!db->IsOpen());
    QVERIFY_THROWS_EXCEPTION(ContactManagerError, db->Data(ActField::Company));
}

// An empty table gives no contact to read, not an empty one.
void TstContactTable::emptyTable()
{
    const QString table = path("empty.dbf");
    // Written with no rows: MoveFirst lands at the end at once.
    QVERIFY(DbfFixture::writeContacts(table, {}));
    const auto db = DbfContactManager(QString(), 1).createDatabase();
    db->Open(table);
    QVERIFY(db->IsOpen());
    QCOMPARE(db->RecordCount(), 0);
    db->MoveFirst();
    QVERIFY(db->IsEOF());
    QVERIFY_THROWS_EXCEPTION(ContactManagerError, db->Data(ActField::Company));
}

void TstContactTable::noTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // Each row pairs file bytes with the start of the expected OpenError text. noTable compares
    // only the start, so the system's own error text may follow the "no file" reason.
    QTest::addRow("a text file") << "contacts.txt" << QByteArray("Company,Contact\r\nAcme,Ann\r\n")
                                 << "The file is too short to be a dBASE table.";
    QTest::addRow("a longer text file") << "contacts.csv" << QByteArray("Name;Town\r\n").repeated(4)
                                        << "The file is not a dBASE III or IV table.";
    QTest::addRow("a damaged table") << "damaged.dbf" << QByteArray("\x03\x7E\x01\x0F", 4) + QByteArray(40, 'x')
                                     << "The table's header has a wrong length.";
    QTest::addRow("no file") << "missing.dbf" << QByteArray()
                             << "The table " + QDir::toNativeSeparators(path("missing.dbf")) + " could not be read: ";

    // A product list: a good table, but none of its columns holds a contact.
    Table products;
    products.columns << Column{"CODE", 'C', 0, 0} << Column{"DESCRIPT", 'C', 0, 0} << Column{"PRICE", 'N', 9, 2};
    for (int i = 1; i <= 67; ++i)
        products.rows << DbfFixture::row({QString("P-%1").arg(i), QString("Product %1").arg(i), "12.50"});
    QByteArray memo;
    QTest::addRow("a product list")
        << "products.dbf" << DbfFixture::tableBytes(products, memo)
        << "The table has none of the columns of a contact table: COMPANY, CONTACT, FIRSTNAME, LASTNAME, TITLE, "
           "ADDRESS1, ADDRESS2, ADDRESS3, CITY, REGION, POSTALCODE, COUNTRY, WORKPHONE, WORKEXT, FAX, HOMEPHONE, "
           "MOBILE, EMAIL, WEBSITE, SPOUSENAME, HOMETOWN, NOTES.";
    // A record lost at the end: the header counts one more than there are.
    QByteArray cut = DbfFixture::tableBytes(products, memo);
    // In a dBASE header, bytes 4 to 7 hold the record count, least significant byte first. 67 fits
    // in byte 4 alone, so writing 68 there claims one record more than the file holds.
    cut[4] = char(68);
    QTest::addRow("a table cut short") << "cut.dbf" << cut
                                       << "The table is cut short: it should hold 68 records, but holds 67.";
    // Larger than any contact table (sparse: it takes no disk).
    QTest::addRow("a table too large") << "large.dbf" << DbfFixture::tableBytes(products, memo)
                                       << "The table " + QDir::toNativeSeparators(path("large.dbf"))
                                              + " is 2049 MB, larger than the 2048 MB that Purvexa reads from a "
                                                "dBASE table.";
    // No bytes: noTable makes a named pipe at this path. Opening a pipe for reading can wait for a
    // writer, so the table must be refused before it is opened.
    QTest::addRow("a pipe") << "pipe.dbf" << QByteArray()
                            << QDir::toNativeSeparators(path("pipe.dbf"))
                                   + " is not an ordinary file, but a folder, a pipe or a device.";
}

void TstContactTable::noTable()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // The "no file" and "a pipe" rows leave nothing written at their paths.
    if (!bytes.isEmpty())
        TestSupport::writeFile(path(file), bytes);
    if (file == "large.dbf")
        QVERIFY(QFile::resize(path(file), DbaseTable::MaxTableSize + 1));
    std::unique_ptr<NamedPipe> pipe;
    if (file == "pipe.dbf") {
        pipe = std::make_unique<NamedPipe>(path(file));
        QVERIFY(pipe->made());
    }

    // Whatever the reason, a refused table leaves the object closed and empty: no records, at the
    // end, no database version and no notice. ActVersion is still given.
    const auto db = DbfContactManager(QString(), 1).createDatabase();
    db->Open(path(file));
    QVERIFY(!db->IsOpen());
    QVERIFY(!db->IsMultiUser());
    QCOMPARE(db->RecordCount(), 0);
    QVERIFY(db->IsEOF());
    QVERIFY(!db->ActVersion().isEmpty());
    QCOMPARE(db->DatabaseVersion(), QString());
    // Prints the actual error if the prefix does not match.
    QVERIFY2(db->OpenError().startsWith(reason), qPrintable(db->OpenError()));
    QCOMPARE(db->OpenNotice(), QString());
    if (pipe)
        QVERIFY(!pipe->wasOpened());

    // The contact manager's own contact is not read from such a file either.
    App().Settings.ContactTable = path(file);
    QVERIFY(!ConfiguredContactManager()->createApplication()->IsDBOpen());
}

// Text in the code page the table's language driver names; a driver without
// one is read as Windows-1252 and named in a notice for the user.
void TstContactTable::languageDrivers_data()
{
    QTest::addColumn<int>("driver");
    QTest::addColumn<QByteArray>("company");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("notice");

    const QString unknown = QStringLiteral(
        "The contact table names a language driver that Purvexa does not know (%1), so its text is read as Western "
        "European (Windows-1252).  Letters of other alphabets may show wrongly.");
    // The raw bytes are stored unconverted. Driver 0 reads as Windows-1252 with no notice. An
    // unknown driver byte reads the same way but gets a notice naming it in hex, such as 0x7F, and
    // so does the row named Eastern European DOS.
    QTest::addRow("Windows-1251") << 0xC9 << QByteArray("\xCE\xCE\xCE \xC2\xE5\xF1\xED\xE0") << "ООО Весна" << "";
    QTest::addRow("DOS 866") << 0x65 << QByteArray("\x8E\x8E\x8E \x82\xA5\xE1\xAD\xA0") << "ООО Весна" << "";
    QTest::addRow("Windows-1250") << 0xC8 << QByteArray("\xA3\xF3" "d\x9F Sp. z o.o.") << "Łódź Sp. z o.o." << "";
    QTest::addRow("Windows ANSI") << 0x03 << QByteArray("M\xFCller") << "Müller" << "";
    QTest::addRow("none") << 0x00 << QByteArray("M\xFCller") << "Müller" << "";
    QTest::addRow("unknown") << 0x7F << QByteArray("M\xFCller") << "Müller" << unknown.arg("0x7F");
    QTest::addRow("Eastern European DOS") << 0x64 << QByteArray("Acme") << "Acme" << unknown.arg("0x64");
}

void TstContactTable::languageDrivers()
{
    QFETCH(int, driver);
    QFETCH(QByteArray, company);
    QFETCH(QString, read);
    QFETCH(QString, notice);

    Table t;
    t.columns << Column{"COMPANY", 'C', 0, 0};
    // Built with Row directly, so the bytes go into the table as they are.
    t.rows << Row{{company}, false};
    // The driver byte written into the table's header.
    t.languageDriver = quint8(driver);
    const QString table = path("driver.dbf");
    QVERIFY(DbfFixture::write(table, t));

    const auto db = DbfContactManager(QString(), 1).createDatabase();
    db->Open(table);
    QVERIFY(db->IsOpen());
    QCOMPARE(db->OpenError(), QString());
    QCOMPARE(db->OpenNotice(), notice);
    db->MoveFirst();
    QCOMPARE(db->Data(ActField::Company), read);
}

void TstContactTable::versions_data()
{
    QTest::addColumn<int>("versionByte");
    QTest::addColumn<QString>("databaseVersion");
    // The version byte with and without the memo flag maps to the same two names.
    QTest::addRow("dBASE III") << 0x03 << "dBASE III";
    QTest::addRow("dBASE III with memo") << 0x83 << "dBASE III";
    QTest::addRow("dBASE IV with memo") << 0x8B << "dBASE IV";
    QTest::addRow("dBASE IV SQL table") << 0x43 << "dBASE IV";
}

void TstContactTable::versions()
{
    QFETCH(int, versionByte);
    QFETCH(QString, databaseVersion);
    const QString table = path("version.dbf");
    QVERIFY(DbfFixture::writeContactFields(table, {{{ActField::Company, "Acme"}}}));
    QByteArray bytes = TestSupport::readFile(table);
    // Byte 0 of a dBASE header is the version byte. The table is written normally, then only that
    // byte is overwritten.
    bytes[0] = char(versionByte);
    TestSupport::writeFile(table, bytes);

    const auto db = DbfContactManager(QString(), 1).createDatabase();
    db->Open(table);
    QVERIFY(db->IsOpen());
    QCOMPARE(db->DatabaseVersion(), databaseVersion);
    // Version is the product's version whatever the table. ActVersion is a fixed description.
    QCOMPARE(db->Version(), QString(Product::Version));
    QCOMPARE(db->ActVersion(), QString("dBASE contact table"));
}

void TstContactTable::notInstalled()
{
    // init cleared ContactTable, so asking for commands or the running application throws.
    const auto manager = ConfiguredContactManager();
    QVERIFY_THROWS_EXCEPTION(ContactManagerError, manager->createAuxCommands());
    QVERIFY_THROWS_EXCEPTION(ContactManagerError, manager->createApplication());
    // The import still opens any table the user chooses.
    const auto db = manager->createDatabase();
    db->Open(fullTable_);
    QVERIFY(db->IsOpen());
}

// The user points the program at the contact manager's table in its settings.
void TstContactTable::runningContactManagerFromSettings()
{
    const QString table = path("running.dbf");
    // The column names are spelled in different cases, and only the first contact has an email.
    QVERIFY(DbfFixture::writeContacts(table, {{{"company", "Acme"}, {"EMAIL", "ann@acme.example"}},
                                              {{"COMPANY", "Müller & Söhne"}, {"CONTACT", "Jörg Müller"}}}));
    const QString folder = path("profile/");
    // The settings file is written by hand with CRLF line ends, and LoadSettings reads the table
    // and the current contact 2 from it.
    TestSupport::writeFile(folder + "KavelundPurvexa.ini",
                           "[ContactManager]\r\nContactTable=" + table.toUtf8() + "\r\nCurrentContact=2\r\n");
    LoadSettings(App().Settings, folder, folder);
    QCOMPARE(App().Settings.ContactTable, table);
    QCOMPARE(App().Settings.CurrentContact, 2);

    // Contact 2 is the second row. Its Email reads empty because the row gives none.
    const auto app = ConfiguredContactManager()->createApplication();
    QVERIFY(app->IsDBOpen());
    QCOMPARE(app->CurrentContactField(ActField::Company), QString("Müller & Söhne"));
    QCOMPARE(app->CurrentContactField(ActField::Contact), QString("Jörg Müller"));
    QCOMPARE(app->CurrentContactField(ActField::Email), QString());

    // Saving the program's settings leaves the contact manager's own.
    QVERIFY(SaveSettings(App().Settings, folder, folder));
    TSettings again;
    LoadSettings(again, folder, folder);
    QCOMPARE(again.ContactTable, table);
    QVERIFY(TestSupport::readFile(folder + "KavelundPurvexa.ini").contains("CurrentContact=2"));
}

void TstContactTable::currentContactOutside_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("open");
    // With two contacts, 3 is past the end and 0 is before the first, yet the table still opens. A
    // missing table does not open. In every row, reading the current contact throws.
    QTest::addRow("after the last") << "full.dbf" << 3 << true;
    QTest::addRow("zero") << "full.dbf" << 0 << true;
    QTest::addRow("table missing") << "nowhere.dbf" << 1 << false;
}

void TstContactTable::currentContactOutside()
{
    QFETCH(QString, table);
    QFETCH(int, current);
    QFETCH(bool, open);
    App().Settings.ContactTable = path(table);
    App().Settings.CurrentContact = current;
    const auto app = ConfiguredContactManager()->createApplication();
    QCOMPARE(app->IsDBOpen(), open);
    QVERIFY_THROWS_EXCEPTION(ContactManagerError, app->CurrentContactField(ActField::Company));
}

void TstContactTable::commands()
{
    App().Settings.ContactTable = fullTable_;
    // The commands file is looked for in the same temporary folder as the table. Removing it first
    // starts from no commands whatever an earlier test left.
    const QString iniPath = path(ContactCommandsFileName);
    QFile::remove(iniPath);
    {
        const auto cmds = ConfiguredContactManager()->createAuxCommands();
        QVERIFY(!cmds->AuxCommandExists("New Purchase Order"));
        cmds->AddAuxCommand("New Purchase Order", "/opt/purvexa/purvexa actorder", "/opt/purvexa/",
                            "New Purchase Order", "Create a new Purchase Order in Purvexa", "/opt/purvexa/small.ico",
                            "/opt/purvexa/large.ico", 1);
        cmds->AddAuxCommand("Purvexa", "/opt/purvexa/purvexa showkavelund", "/opt/purvexa/", "Purvexa: orders",
                            "Launch Purvexa", "/opt/purvexa/p16.ico", "/opt/purvexa/p32.ico", 1);
        QVERIFY(cmds->AuxCommandExists("New Purchase Order"));
        // Toolbar views are added from 5 down to 0, yet the file lists them in ascending order.
        // Removing view 3 below gives "0,1,2,4,5", and removing view 5 from the Tools menu's 1 to
        // 5 gives "1,2,3,4".
        for (int view = 5; view >= 0; --view)
            QCOMPARE(cmds->AddAuxCommandToToolbar(view, "Purvexa"), 0);
        for (int view = 1; view <= 5; ++view)
            QCOMPARE(cmds->AddAuxCommandToToolsMenu(view, "Purvexa"), 0);
        QCOMPARE(cmds->AddAuxCommandToToolbar(1, "New Purchase Order"), 0);
        // A second addition of the same view is accepted and stored only once, so the file reads
        // "1".
        QCOMPARE(cmds->AddAuxCommandToToolbar(1, "New Purchase Order"), 0); // once only
        QCOMPARE(cmds->AddAuxCommandToToolsMenu(1, "New Purchase Order"), 0);
    }

    // Another object, as the next run of the program makes, finds them all.
    const auto cmds = ConfiguredContactManager()->createAuxCommands();
    QVERIFY(cmds->AuxCommandExists("Purvexa"));
    // Command names are found regardless of case.
    QVERIFY(cmds->AuxCommandExists("new purchase order"));
    QCOMPARE(cmds->RemoveAuxCommandFromToolbar(3, "Purvexa"), 0);
    QCOMPARE(cmds->RemoveAuxCommandFromToolsMenu(5, "Purvexa"), 0);
    QCOMPARE(cmds->RemoveAuxCommandFromToolsMenu(6, "Purvexa"), 0); // a view it is not on

    IniFile ini(iniPath);
    QCOMPARE(ini.readString("Purvexa", "CommandLine"), QString("/opt/purvexa/purvexa showkavelund"));
    QCOMPARE(ini.readString("Purvexa", "SmallIcon"), QString("/opt/purvexa/p16.ico"));
    QCOMPARE(ini.readString("Purvexa", "LargeIcon"), QString("/opt/purvexa/p32.ico"));
    QCOMPARE(ini.readString("Purvexa", "Toolbar"), QString("0,1,2,4,5"));
    QCOMPARE(ini.readString("Purvexa", "ToolsMenu"), QString("1,2,3,4"));
    QCOMPARE(ini.readString("New Purchase Order", "Toolbar"), QString("1"));
    QCOMPARE(ini.readString("New Purchase Order", "ToolsMenu"), QString("1"));
    QCOMPARE(ini.readString("New Purchase Order", "CommandLine"), QString("/opt/purvexa/purvexa actorder"));

    // Deleting works once and fails the second time. Fresh objects see the deletion and still find
    // the other command.
    QCOMPARE(cmds->DeleteAuxCommand("Purvexa"), 0);
    QVERIFY(!cmds->AuxCommandExists("Purvexa"));
    QVERIFY(ConfiguredContactManager()->createAuxCommands()->AuxCommandExists("New Purchase Order"));
    QVERIFY(!ConfiguredContactManager()->createAuxCommands()->AuxCommandExists("Purvexa"));
    QVERIFY(cmds->DeleteAuxCommand("Purvexa") != 0);
}

void TstContactTable::commandsRefused()
{
    App().Settings.ContactTable = fullTable_;
    const auto cmds = ConfiguredContactManager()->createAuxCommands();
    // Only "Tool" exists. Every call below names an unknown command or an invalid view and returns
    // non-zero.
    cmds->AddAuxCommand("Tool", "/bin/true", "/bin/", "Tool", "A tool", "s.ico", "l.ico", 1);

    QVERIFY(cmds->AddAuxCommandToToolbar(1, "No Such Command") != 0);
    QVERIFY(cmds->AddAuxCommandToToolsMenu(1, "No Such Command") != 0);
    QVERIFY(cmds->RemoveAuxCommandFromToolbar(1, "No Such Command") != 0);
    QVERIFY(cmds->RemoveAuxCommandFromToolsMenu(1, "No Such Command") != 0);
    QVERIFY(cmds->DeleteAuxCommand("No Such Command") != 0);
    // Views outside 0 to 6 are refused on the toolbar.
    QVERIFY(cmds->AddAuxCommandToToolbar(7, "Tool") != 0);
    QVERIFY(cmds->AddAuxCommandToToolbar(-1, "Tool") != 0);
    QVERIFY(cmds->AddAuxCommandToToolsMenu(0, "Tool") != 0); // the start-up view has no Tools menu
    // A name in square brackets throws and is not stored.
    QVERIFY_THROWS_EXCEPTION(ContactManagerError,
                             cmds->AddAuxCommand("[Bad]", "/bin/true", "", "", "", "", "", 1));
    QVERIFY(!cmds->AuxCommandExists("[Bad]"));
    // The refused view additions left no Toolbar entry for "Tool".
    QCOMPARE(IniFile(path(ContactCommandsFileName)).readString("Tool", "Toolbar"), QString());
    // Removing "Tool" keeps the shared commands file clean for later tests.
    QCOMPARE(cmds->DeleteAuxCommand("Tool"), 0);
}

// A file that cannot be written keeps its old commands and says so.
void TstContactTable::commandsNotWritten()
{
    App().Settings.ContactTable = fullTable_;
    const QString iniPath = path(ContactCommandsFileName);
    const auto cmds = ConfiguredContactManager()->createAuxCommands();
    cmds->AddAuxCommand("Kept", "/bin/true", "/bin/", "Kept", "Kept", "s.ico", "l.ico", 1);
    const QByteArray before = TestSupport::readFile(iniPath);

    // Returns the error text for the commands file and an empty string for every other path. The
    // empty hook set later clears it.
    SetWriteFaultForTesting([iniPath](const QString &p) { return p == iniPath ? QString("disk full") : QString(); });
    // While writing fails, adding a view and deleting return non-zero, and adding a command
    // throws.
    QVERIFY(cmds->AddAuxCommandToToolbar(1, "Kept") != 0);
    QVERIFY(cmds->DeleteAuxCommand("Kept") != 0);
    QVERIFY_THROWS_EXCEPTION(ContactManagerError,
                             cmds->AddAuxCommand("Other", "/bin/true", "", "", "", "", "", 1));
    SetWriteFaultForTesting({});
    // The file's bytes are unchanged and the command is still there.
    QCOMPARE(TestSupport::readFile(iniPath), before);
    QVERIFY(cmds->AuxCommandExists("Kept"));
}

QTEST_GUILESS_MAIN(TstContactTable)
#include "tst_contacttable.moc"
