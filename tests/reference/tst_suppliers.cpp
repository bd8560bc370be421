// Suppliers as the Suppliers window, the supplier dialogs and the supplier
// pane read and write them, on a real database file: every write names its
// row by SupplierID, the contact name split, the cells of the supplier list
// and the web and mail addresses a supplier's fields open.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "platform/clock.h"
#include "reference/suppliers.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QTest>

namespace {

using namespace DbRows;

// Builds a TSupplier with only the company and sales contact set; every other field keeps
// TSupplier's own defaults.
TSupplier supplier(const QString &company, const QString &contact)
{
    TSupplier s;
    s.CompanyName = company;
    s.SalesContact = contact;
    return s;
}

// Reads the Notes of the Customers row with this SupplierID. "<no row>" comes back when no row
// matches, so a missing row fails a comparison instead of passing as empty notes.
QString notesOf(int supplierID)
{
    Query q(db(), "select Notes from Customers where SupplierID = :id");
    q.bind(":id", supplierID);
    return q.first() ? q.text("Notes") : QStringLiteral("<no row>");
}

} // namespace

// Each test function gets a fresh empty database, a fresh message recorder and a fixed clock, so
// the ids and dates it checks do not depend on other tests.
class TstSuppliers : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it.
    void init();
    void cleanup();

    void contactNameSplit_data();
    void contactNameSplit();
    void addKeepsNotesExactlyAndLeavesTwinsAlone();
    void updateWritesOnlyItsOwnRow();
    void updateOfAMissingRowFails();
    void readsEveryFieldBack();
    void recordsAndNamesByCompany();
    void address_data();
    void address();
    void discountText_data();
    void discountText();
    void cellsNameWhatIsMissing();
    void cellsEscapeSupplierData();
    void webSiteUrl_data();
    void webSiteUrl();
    void mailUrlIsEncoded_data();
    void mailUrlIsEncoded();

private:
    // Created anew by init for each test and released by cleanup.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records the messages the code under test shows; a test that expects silence checks that its
    // list is empty.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstSuppliers::init()
{
    // An empty database per test makes the first added supplier get id 1 and the next id 2, as
    // addKeepsNotesExactlyAndLeavesTwinsAlone expects.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Fixes the current time at 2024-05-06 09:30, so readsEveryFieldBack can compare CreationDate
    // exactly.
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
    // Sets the separators that the expected texts below are written with: '.' for decimals and ','
    // for thousands.
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
}

void TstSuppliers::cleanup()
{
    // A null QDateTime clears the fixed time before the recorder and the database are released.
    Clock::setNow(QDateTime());
    messages_.reset();
    db_.reset();
}

// Each row gives the contact, the FirstName and LastName already set before the split, and the
// names expected after it.
void TstSuppliers::contactNameSplit_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("firstBefore");
    QTest::addColumn<QString>("lastBefore");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addRow("two words") << "Anna Birch" << "" << "" << "Anna" << "Birch";
    QTest::addRow("three words keep the blank") << "Anna van Dijk" << "" << "" << "Anna" << "van Dijk";
    QTest::addRow("one word is the last name") << "Birch" << "" << "" << "" << "Birch";
    QTest::addRow("no contact") << "" << "" << "" << "" << "";
    // A name already set stops the split, so both names stay as they were: "Ann" is kept and
    // LastName stays empty.
    QTest::addRow("a first name stops the split") << "Anna Birch" << "Ann" << "" << "Ann" << "";
    QTest::addRow("a last name stops the split") << "Anna Birch" << "" << "Birch-Lee" << "" << "Birch-Lee";
    // A leading blank leaves nothing before it, so " Birch" gives an empty first name and "Birch"
    // as the last name.
    QTest::addRow("leading blank") << " Birch" << "" << "" << "" << "Birch";
}

void TstSuppliers::contactNameSplit()
{
    QFETCH(QString, contact);
    QFETCH(QString, firstBefore);
    QFETCH(QString, lastBefore);
    QFETCH(QString, first);
    QFETCH(QString, last);
    TSupplier s = supplier("Alder", contact);
    s.FirstName = firstBefore;
    s.LastName = lastBefore;
    SplitContactName(s);
    QCOMPARE(s.FirstName, first);
    QCOMPARE(s.LastName, last);
    // The split only fills the names and never changes SalesContact.
    QCOMPARE(s.SalesContact, contact);
}

// Two rows alike in company and contact must each keep their own notes. Quotes, apostrophes and a
// line break must be stored exactly as given.
void TstSuppliers::addKeepsNotesExactlyAndLeavesTwinsAlone()
{
    // A twin: the same company and contact, notes of its own.
    TSupplier twin = supplier("Alder Components", "Anna Birch");
    twin.Notes = "Old notes";
    const int twinID = AddSupplier(twin);
    // In the empty database the first AddSupplier returns id 1 and the second returns 2.
    QCOMPARE(twinID, 1);

    TSupplier added = supplier("Alder Components", "Anna Birch");
    added.Notes = QStringLiteral("Ring first; ask for \"Anna\" -- it's O'Brien's desk\nsecond line");
    added.Discount = 2.5;
    const int id = AddSupplier(added);
    QCOMPARE(id, 2);
    QCOMPARE(notesOf(id), added.Notes);
    QCOMPARE(notesOf(twinID), QStringLiteral("Old notes"));

    // Notes hold what their column holds.
    TSupplier longNotes = supplier("Cedar", "");
    longNotes.Notes = QString(300, 'n');
    // 300 characters are stored as the first 255, with no message shown about the cut.
    QCOMPARE(notesOf(AddSupplier(longNotes)), QString(255, 'n'));
    QVERIFY(messages_->messages.isEmpty());
}

// The twins differ only in SupplierID, so an update of the second must leave the first row's notes
// and city as they were.
void TstSuppliers::updateWritesOnlyItsOwnRow()
{
    TSupplier first = supplier("Alder Components", "Anna Birch");
    first.Notes = "First";
    first.SupplierID = AddSupplier(first);
    // The copy has the same company and contact; from here on only the id returned by AddSupplier
    // tells the two rows apart.
    TSupplier second = first;
    second.Notes = "Second";
    second.SupplierID = AddSupplier(second);
    QVERIFY(first.SupplierID > 0 && second.SupplierID > first.SupplierID);

    second.Notes = "Changed \"quoted\" and 'single'";
    second.City = "Leeds";
    second.Discount = 12.75;
    QVERIFY(UpdateSupplier(second));
    QCOMPARE(notesOf(second.SupplierID), second.Notes);
    QCOMPARE(notesOf(first.SupplierID), QStringLiteral("First"));
    TSupplier stored;
    bool found = false;
    QVERIFY(ReadSupplier(first.SupplierID, stored, found));
    QVERIFY(found);
    // The first row's City is still the empty string after the second row's update.
    QCOMPARE(stored.City, QString());
    QVERIFY(ReadSupplier(second.SupplierID, stored, found));
    QCOMPARE(stored.City, QStringLiteral("Leeds"));
    QCOMPARE(stored.Discount, 12.75);
}

// UpdateSupplier returns false when no row has the id, and it adds no row: the table stays at 0
// rows.
void TstSuppliers::updateOfAMissingRowFails()
{
    TSupplier gone = supplier("Gone", "");
    gone.SupplierID = 42;
    QVERIFY(!UpdateSupplier(gone));
    QCOMPARE(count("Customers"), 0);
}

// Sets every text field to a distinct value, then checks each one, plus SupplierID, Discount and
// CreationDate, after a read-back.
void TstSuppliers::readsEveryFieldBack()
{
    TSupplier s;
    s.AccountNumber = "ACC-1";
    s.SalesContact = "Anna Birch";
    s.CompanyName = "Alder";
    s.EmailAddress = "anna@alder.example";
    s.FaxNumber = "fax";
    s.MobilePhone = "mobile";
    s.HomePhone = "home";
    s.WorkExtension = "12";
    s.WorkPhone = "work";
    s.Country = "UK";
    s.Region = "Yorkshire";
    s.PostalCode = "LS1";
    s.City = "Leeds";
    s.Address1 = "1 Mill Lane";
    s.Address2 = "Unit 2";
    s.Address3 = "Hunslet";
    s.LastName = "Birch";
    s.FirstName = "Anna";
    s.Title = "Ms";
    s.VATNumber = "GB1";
    s.SupplierNumber = "S-9";
    s.Notes = "Notes";
    s.WebSite = "www.alder.example";
    s.Discount = 2.5;
    const int id = AddSupplier(s);
    QVERIFY(id > 0);
    TSupplier r;
    bool found = false;
    QVERIFY(ReadSupplier(id, r, found));
    QVERIFY(found);
    // s takes the new id. The loop then compares each listed text field through pointers to
    // members, r.*field against s.*field.
    s.SupplierID = id;
    for (auto field : {&TSupplier::AccountNumber, &TSupplier::SalesContact, &TSupplier::CompanyName,
                       &TSupplier::EmailAddress, &TSupplier::FaxNumber, &TSupplier::MobilePhone, &TSupplier::HomePhone,
                       &TSupplier::WorkExtension, &TSupplier::WorkPhone, &TSupplier::Country, &TSupplier::Region,
                       &TSupplier::PostalCode, &TSupplier::City, &TSupplier::Address1, &TSupplier::Address2,
                       &TSupplier::Address3, &TSupplier::LastName, &TSupplier::FirstName, &TSupplier::Title,
                       &TSupplier::VATNumber, &TSupplier::SupplierNumber, &TSupplier::Notes, &TSupplier::WebSite})
        QCOMPARE(r.*field, s.*field);
    QCOMPARE(r.SupplierID, id);
    QCOMPARE(r.Discount, 2.5);
    // CreationDate is the time fixed in init, not the real time of the write.
    QCOMPARE(r.CreationDate, QDateTime(QDate(2024, 5, 6), QTime(9, 30)));

    // Reading an id with no row still returns true; only found turns false. A caller must check
    // found as well as the result.
    QVERIFY(ReadSupplier(id + 1, r, found));
    QVERIFY(!found);
}

void TstSuppliers::recordsAndNamesByCompany()
{
    // The rows are inserted with fixed ids and unsorted names, so the expected orders below can be
    // read as ids.
    exec("insert into Customers (SupplierID, CompanyName, SalesContact) values (1, 'cedar', 'Zoe'), "
         "(2, 'Alder', 'Yan'), (3, '', 'Xia'), (4, 'Birch', 'Bea'), (5, 'Birch', 'Al')");
    QList<TSupplier> records;
    QVERIFY(ReadSupplierRecords(records));
    QStringList order;
    for (const TSupplier &s : records)
        order << s.CompanyName + "/" + s.SalesContact;
    // By company without regard to case, then contact; no name sorts first.
    QCOMPARE(order, (QStringList{"/Xia", "Alder/Yan", "Birch/Al", "Birch/Bea", "cedar/Zoe"}));

    QList<TSupplierName> names;
    QVERIFY(ReadSupplierNames(names));
    QStringList keys;
    for (const TSupplierName &n : names)
        keys << QString::number(n.SupplierID);
    // The names follow the same company order, but the two Birch rows come as 4 then 5 (Bea before
    // Al), unlike the records' Al before Bea.
    QCOMPARE(keys, (QStringList{"3", "2", "4", "5", "1"}));
}

void TstSuppliers::address_data()
{
    QTest::addColumn<QStringList>("parts"); // Address1..3, City, Region, PostalCode, Country
    QTest::addColumn<QString>("address");
    QTest::addRow("all parts") << QStringList{"1 Mill Lane", "Unit 2", "Hunslet", "Leeds", "Yorks", "LS1", "UK"}
                               << "1 Mill Lane, Unit 2, Hunslet, Leeds, Yorks, LS1, UK";
    // Empty parts are dropped together with their separators, leaving "Ghent, Belgium".
    QTest::addRow("city and country only") << QStringList{"", "", "", "Ghent", "", "", "Belgium"} << "Ghent, Belgium";
    // When every part is empty, the result is an empty string.
    QTest::addRow("nothing") << QStringList{"", "", "", "", "", "", ""} << "";
}

void TstSuppliers::address()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, address);
    TSupplier s;
    s.Address1 = parts[0];
    s.Address2 = parts[1];
    s.Address3 = parts[2];
    s.City = parts[3];
    s.Region = parts[4];
    s.PostalCode = parts[5];
    s.Country = parts[6];
    QCOMPARE(SupplierAddress(s), address);
}

void TstSuppliers::discountText_data()
{
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("text");
    QTest::addRow("none") << 0.0 << "0";
    QTest::addRow("whole") << 5.0 << "5";
    QTest::addRow("two and a half") << 2.5 << "2.5";
    QTest::addRow("two decimals") << 12.75 << "12.75";
    // Discounts are rounded to two decimals with trailing zeros dropped: 7.125 gives "7.13", 5.0
    // gives "5" and 0.0 gives "0".
    QTest::addRow("rounded to two decimals") << 7.125 << "7.13";
}

void TstSuppliers::discountText()
{
    QFETCH(double, discount);
    QFETCH(QString, text);
    QCOMPARE(SupplierDiscountText(discount), text);
}

// The name cell shows the company in bold, then the contact and the account number in grey
// #666666. Each missing one gets a notice instead, red #c00000 for the contact and grey for the
// account.
void TstSuppliers::cellsNameWhatIsMissing()
{
    TSupplier bare = supplier("Alder", "");
    QCOMPARE(SupplierNameCell(bare),
             QStringLiteral("<html><b>Alder</b><br><font color=\"#c00000\">No Sales Contact entered</font><br>"
                            "<font color=\"#666666\">No Account Number entered</font></html>"));
    // A missing email or address gets a red notice. The discount line always appears, as "0%
    // Discount" at zero.
    QCOMPARE(SupplierDetailsCell(bare),
             QStringLiteral("<html><font color=\"#c00000\">No Email Address entered</font><br>"
                            "<font color=\"#c00000\">No Address entered</font><br>"
                            "<font color=\"#666666\">0% Discount</font></html>"));
    TSupplier full = supplier("Birch", "Bea");
    full.AccountNumber = "ACC-7";
    full.EmailAddress = "bea@birch.example";
    full.City = "Ghent";
    full.Country = "Belgium";
    full.Discount = 2.5;
    QCOMPARE(SupplierNameCell(full),
             QStringLiteral("<html><b>Birch</b><br><font color=\"#666666\">Bea</font><br>"
                            "<font color=\"#666666\">ACC-7</font></html>"));
    QCOMPARE(SupplierDetailsCell(full),
             QStringLiteral("<html><font color=\"#666666\">bea@birch.example</font><br>"
                            "<font color=\"#666666\">Ghent, Belgium</font><br>"
                            "<font color=\"#666666\">2.5% Discount</font></html>"));
}

// HTML characters in supplier fields are turned into entities (&lt; &gt; &amp; &quot;). A field
// therefore cannot add tags or close the cell's font early.
void TstSuppliers::cellsEscapeSupplierData()
{
    TSupplier s = supplier("<b>Smith & Sons</b>", "<img src=x>");
    s.AccountNumber = "</font><font color=\"red\">";
    s.EmailAddress = "a<b>@c.example";
    s.City = "Leeds & Bradford";
    const QString name = SupplierNameCell(s);
    const QString details = SupplierDetailsCell(s);
    QVERIFY2(name.contains("&lt;b&gt;Smith &amp; Sons&lt;/b&gt;"), qPrintable(name));
    QVERIFY2(name.contains("&lt;img src=x&gt;"), qPrintable(name));
    QVERIFY2(name.contains("&lt;/font&gt;&lt;font color=&quot;red&quot;&gt;"), qPrintable(name));
    QVERIFY2(!name.contains("<img") && !name.contains("<b>Smith"), qPrintable(name));
    QVERIFY2(details.contains("a&lt;b&gt;@c.example"), qPrintable(details));
    QVERIFY2(details.contains("Leeds &amp; Bradford"), qPrintable(details));
}

// An empty url column means the field is refused, so the result must be an invalid QUrl.
void TstSuppliers::webSiteUrl_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("url"); // empty: refused
    QTest::addRow("host only") << "www.acme.com" << "http://www.acme.com";
    QTest::addRow("host with path") << "acme.com/shop?id=2" << "http://acme.com/shop?id=2";
    QTest::addRow("host with port") << "localhost:8080/x" << "http://localhost:8080/x";
    QTest::addRow("blanks around") << "  www.acme.com  " << "http://www.acme.com";
    QTest::addRow("http") << "http://www.acme.com/" << "http://www.acme.com/";
    // The scheme is accepted in any case and comes back in lower case.
    QTest::addRow("https in capitals") << "HTTPS://www.acme.com" << "https://www.acme.com";
    // Only http and https are accepted. File, script, mail, ftp and share schemes, and plain
    // program paths, all give an invalid URL.
    QTest::addRow("local file") << "file:///etc/passwd" << "";
    QTest::addRow("script") << "javascript:alert(1)" << "";
    QTest::addRow("mail address") << "mailto:sales@acme.com" << "";
    QTest::addRow("ftp") << "ftp://acme.com" << "";
    QTest::addRow("network share") << "smb://server/share" << "";
    QTest::addRow("windows path") << "C:\\Windows\\notepad.exe" << "";
    QTest::addRow("program path") << "/usr/bin/xterm" << "";
    QTest::addRow("empty") << "" << "";
}

void TstSuppliers::webSiteUrl()
{
    QFETCH(QString, field);
    QFETCH(QString, url);
    const QUrl result = SupplierWebSiteUrl(field);
    // For a refused field only invalidity is checked; on failure the result's text is printed.
    if (url.isEmpty()) {
        QVERIFY2(!result.isValid(), qPrintable(result.toString()));
        return;
    }
    QVERIFY(result.isValid());
    QCOMPARE(result.toString(), url);
}

// Characters such as ?, &, =, the comma, the blank and + are percent-encoded inside the address.
// It therefore cannot add headers or a second recipient, and the query stays empty.
void TstSuppliers::mailUrlIsEncoded_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("encoded");
    QTest::addRow("plain") << "sales@acme.com" << "mailto:sales@acme.com";
    QTest::addRow("headers cannot be added") << "sales@acme.com?bcc=all@evil.example&subject=x"
                                             << "mailto:sales@acme.com%3Fbcc%3Dall@evil.example%26subject%3Dx";
    QTest::addRow("no second recipient") << "a@acme.com,b@evil.example" << "mailto:a@acme.com%2Cb@evil.example";
    QTest::addRow("blank and plus") << "anna birch+po@acme.com" << "mailto:anna%20birch%2Bpo@acme.com";
}

void TstSuppliers::mailUrlIsEncoded()
{
    QFETCH(QString, address);
    QFETCH(QString, encoded);
    const QUrl url = SupplierMailUrl(address);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(QString::fromLatin1(url.toEncoded()), encoded);
    QVERIFY(url.query().isEmpty());
    // An empty address gives an invalid URL; this is checked again in every data row.
    QVERIFY(!SupplierMailUrl(QString()).isValid());
}

// Runs the tests with a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TstSuppliers)
#include "tst_suppliers.moc"
