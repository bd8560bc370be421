// Adding, finding and removing suppliers and products, on a real database file.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "platform/clock.h"
#include "reference/supplierrows.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QTest>

namespace {

using namespace DbRows;

// Makes every later statement of kind `what` on `table` fail, by adding a SQLite trigger that
// aborts it with an error, so a test can break one write while reads of the same table still work.
void refuse(const QString &table, const QString &what)
{
    exec(QStringLiteral("create trigger refuse_%1 before %2 on %1 begin select raise(abort, 'write refused'); end")
             .arg(table, what));
}

// Builds a new supplier with only the four fields the look-ups compare; every other field keeps
// its default, and the account number is empty unless given.
TNewSupplier supplier(const QString &company, const QString &contact, const QString &email,
                      const QString &account = QString())
{
    TNewSupplier s;
    s.CompanyName = company;
    s.SalesContact = contact;
    s.EmailAddress = email;
    s.AccountNumber = account;
    return s;
}

// The one message both supplier look-ups show when they cannot read the table; findSupplierFailure
// expects it once for each call.
const QString CheckingSupplierFailed = QStringLiteral("An error occurred while checking for an Existing Supplier Entry.");

} // namespace

class TstSupplierRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertSupplierStoresEveryColumn();
    void insertSupplierKeys();
    void insertSupplierFailure();
    void findSupplier_data();
    void findSupplier();
    void findSupplierByCompanyName();
    void findSupplierFailure();
    void companyIndexAgreesWithTheLookUp_data();
    void companyIndexAgreesWithTheLookUp();
    void companyIndexFollowsTheRun();
    void supplierDiscount_data();
    void supplierDiscount();
    void deleteSupplierIfUnused_data();
    void deleteSupplierIfUnused();
    void insertProduct();
    void insertProductLabels_data();
    void insertProductLabels();
    void insertProductFailure();
    void deleteProductIfUnused_data();
    void deleteProductIfUnused();

private:
    // A fresh, empty database file for each test function and each data row, made in init and
    // dropped in cleanup, so no row or trigger leaks between cases.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Collects the messages the code under test shows; tests compare its texts exactly, or check
    // it is empty when nothing should have failed.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstSupplierRows::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // The clock is pinned so the creation and edit stamps written on insert can be compared
    // against one known text.
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
}

void TstSupplierRows::cleanup()
{
    // The pinned time is cleared before the database goes, so no later test runs with it.
    Clock::setNow(QDateTime());
    messages_.reset();
    db_.reset();
}

void TstSupplierRows::insertSupplierStoresEveryColumn()
{
    TNewSupplier s;
    // Twenty-five text columns; each gets the text "<column> value", so a value stored under the
    // wrong column fails on the column it landed in.
    QStringList columns = {"SalesContact", "AccountNumber", "CompanyName", "EmailAddress", "Notes", "FaxNumber",
                           "MobilePhone", "HomePhone", "WorkExtension", "WorkPhone", "Country", "Region",
                           "PostalCode", "City", "Address1", "Address2", "Address3", "LastName", "FirstName",
                           "Title", "SpouseName", "Hometown", "WebSite", "VATNumber", "SupplierNumber"};
    // Pointers in exactly the order of the names above: entry i of this array is filled with and
    // checked against columns[i].
    QString *fields[] = {&s.SalesContact, &s.AccountNumber, &s.CompanyName, &s.EmailAddress, &s.Notes,
                         &s.FaxNumber,    &s.MobilePhone,   &s.HomePhone,   &s.WorkExtension, &s.WorkPhone,
                         &s.Country,      &s.Region,        &s.PostalCode,  &s.City,        &s.Address1,
                         &s.Address2,     &s.Address3,      &s.LastName,    &s.FirstName,   &s.Title,
                         &s.SpouseName,   &s.Hometown,      &s.WebSite,     &s.VATNumber,   &s.SupplierNumber};
    for (int i = 0; i < columns.size(); ++i)
        *fields[i] = columns[i] + " value";
    // Set after the loop, so the generated Notes text is replaced by 300 letters to show the
    // 255-letter limit.
    s.Notes = QString(300, 'n');
    s.Discount = 2.5;
    const int id = InsertSupplier(s);
    QCOMPARE(id, 1);
    // Suppliers are kept in the Customers table, keyed by SupplierID.
    Query q(db(), "select * from Customers where SupplierID = 1");
    QVERIFY(q.first());
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i] != "Notes")
            QCOMPARE(q.text(columns[i]), columns[i] + " value");
    // Notes are cut like every other text.
    QCOMPARE(q.text("Notes"), QString(255, 'n'));
    QCOMPARE(q.number("Discount"), 2.5);
    QCOMPARE(q.text("CreationDate"), QStringLiteral("2024-05-06 09:30:00"));
    QCOMPARE(q.text("EditDate"), QStringLiteral("2024-05-06 09:30:00"));
    QVERIFY(messages_->messages.isEmpty());
}

void TstSupplierRows::insertSupplierKeys()
{
    // Two identical suppliers are two rows, each call returning its own.
    const int a = InsertSupplier(supplier("Alder", "Jo", "jo@alder.example", "A1"));
    const int b = InsertSupplier(supplier("Alder", "Jo", "jo@alder.example", "A1"));
    QCOMPARE(a, 1);
    QCOMPARE(b, 2);
    // After a removed newest row the key is not reused, and the call still
    // returns the row it added rather than an older one with the same texts.
    exec("delete from Customers where SupplierID = 2");
    QCOMPARE(InsertSupplier(supplier("Alder", "Jo", "jo@alder.example", "A1")), 3);
    // Rows 1 and 3 remain.
    QCOMPARE(count("Customers"), 2);
}

void TstSupplierRows::insertSupplierFailure()
{
    // With inserts refused, the call returns 0 rather than a key, shows exactly one message and
    // leaves the table empty.
    refuse("Customers", "insert");
    QCOMPARE(InsertSupplier(supplier("Alder", "Jo", "")), 0);
    QCOMPARE(messages_->texts(), QStringList{"An Error occurred while adding the New Supplier."});
    QCOMPARE(count("Customers"), 0);
}

void TstSupplierRows::findSupplier_data()
{
    QTest::addColumn<QString>("contact");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("email");
    // -1 is the key expected when no supplier matches.
    QTest::addColumn<int>("key");
    // 1 and 3 "Alder"/"Jo", 2 "Żuraw Sp."/"Łucja".
    QTest::addRow("the last of two matches") << "Jo" << "Alder" << "jo@alder.example" << 3;
    // All three fields are compared without regard to case.
    QTest::addRow("another case") << "JO" << "alder" << "JO@ALDER.EXAMPLE" << 3;
    // An empty e-mail address matches a supplier stored with an empty one, and case is ignored for
    // Polish letters too.
    QTest::addRow("another case beyond ASCII") << "łUCJA" << "żURAW SP." << "" << 2;
    QTest::addRow("e-mail address differs") << "Jo" << "Alder" << "sales@alder.example" << -1;
    QTest::addRow("contact differs") << "Sam" << "Alder" << "jo@alder.example" << -1;
    // The company must match in full; a leading part is no match.
    QTest::addRow("part of the company only") << "Jo" << "Ald" << "jo@alder.example" << -1;
}

void TstSupplierRows::findSupplier()
{
    QFETCH(QString, contact);
    QFETCH(QString, company);
    QFETCH(QString, email);
    QFETCH(int, key);
    // Rows 1 and 3 differ only in account number, which the look-up ignores, so a match on them
    // yields 3, the newer row.
    QCOMPARE(InsertSupplier(supplier("Alder", "Jo", "jo@alder.example", "A1")), 1);
    QCOMPARE(InsertSupplier(supplier("Żuraw Sp.", "Łucja", "")), 2);
    QCOMPARE(InsertSupplier(supplier("Alder", "Jo", "jo@alder.example", "A2")), 3);
    QCOMPARE(FindSupplier(contact, company, email), key);
    QVERIFY(messages_->messages.isEmpty());
}

void TstSupplierRows::findSupplierByCompanyName()
{
    // The look-up compares the company name only, without regard to case: "alder" matches rows 1
    // and 3, and row 3 wins.
    QCOMPARE(InsertSupplier(supplier("Alder", "Jo", "jo@alder.example")), 1);
    QCOMPARE(InsertSupplier(supplier("Birch", "Sam", "sam@birch.example")), 2);
    QCOMPARE(InsertSupplier(supplier("ALDER", "Kim", "kim@alder.example")), 3);
    QString email = "untouched";
    QString contact = "untouched";
    // On a match the row's e-mail address and sales contact are written into the two
    // out-arguments.
    QCOMPARE(FindSupplierByCompanyName("alder", email, contact), 3);
    QCOMPARE(email, QStringLiteral("kim@alder.example"));
    QCOMPARE(contact, QStringLiteral("Kim"));
    email = contact = "untouched";
    // With no match, -1 is returned and both out-arguments are left as they were.
    QCOMPARE(FindSupplierByCompanyName("Cedar", email, contact), -1);
    QCOMPARE(email, QStringLiteral("untouched"));
    QCOMPARE(contact, QStringLiteral("untouched"));
    QVERIFY(messages_->messages.isEmpty());
}

void TstSupplierRows::findSupplierFailure()
{
    // With the table gone, each look-up fails: it returns -1, shows the shared message once and
    // leaves its out-arguments alone.
    exec("drop table Customers");
    QString email = "untouched", contact = "untouched";
    QCOMPARE(FindSupplier("Jo", "Alder", ""), -1);
    QCOMPARE(FindSupplierByCompanyName("Alder", email, contact), -1);
    QCOMPARE(email, QStringLiteral("untouched"));
    QCOMPARE(messages_->texts(), (QStringList{CheckingSupplierFailed, CheckingSupplierFailed}));
}

void TstSupplierRows::companyIndexAgreesWithTheLookUp_data()
{
    QTest::addColumn<QString>("company");
    // Stored: 1 "Alder", 2 "Żuraw Sp.", 3 "ALDER", 4 the Deseret "𐐀 Co" (a
    // letter beyond the first 65,536), 5 a 300-letter name stored cut to 255,
    // 6 "Kelvin" with the Kelvin sign, 7 an empty name.
    QTest::addRow("the last of two") << "alder";
    QTest::addRow("the last of two, in mixed case") << "aLdEr";
    QTest::addRow("beyond ASCII") << "żURAW SP.";
    // The small Deseret letter, the lower case of the stored capital.
    QTest::addRow("beyond the first plane") << QStringLiteral("\U00010428 co");
    // Three hundred lower-case letters against a stored name that was cut to 255 capitals; the
    // index and the look-up must give the same answer either way.
    QTest::addRow("longer than a column") << QString(300, QLatin1Char('q'));
    QTest::addRow("Kelvin sign folds to k") << "kelvin";
    QTest::addRow("empty") << "";
    QTest::addRow("part of a name") << "Ald";
    QTest::addRow("none") << "Birch";
}

// Only agreement is checked, not a key: whatever the database look-up returns for a name, the
// loaded index must return the same.
void TstSupplierRows::companyIndexAgreesWithTheLookUp()
{
    QFETCH(QString, company);
    for (const QString &name : {QStringLiteral("Alder"), QStringLiteral("Żuraw Sp."), QStringLiteral("ALDER"),
                                QStringLiteral("\U00010400 Co"), QString(300, QLatin1Char('Q')),
                                QStringLiteral("\u212Aelvin")})
        QVERIFY(InsertSupplier(supplier(name, "Jo", "")) > 0);
    // Written directly in SQL to store an empty company name without going through InsertSupplier.
    exec("insert into Customers (CompanyName) values ('')");
    TextKeyIndex index;
    QVERIFY(LoadSupplierCompanies(index));
    QString email, contact;
    // The index yields a 64-bit key and the look-up an int, so the look-up's result is widened
    // before the two are compared.
    QCOMPARE(index.lastKeyOf(company), qint64(FindSupplierByCompanyName(company, email, contact)));
    QVERIFY(messages_->messages.isEmpty());
}

// set(name, key) files a key under a name and takes it from the name it had before; lastKeyOf
// finds names without regard to case and returns -1 when none holds a key.
void TstSupplierRows::companyIndexFollowsTheRun()
{
    QCOMPARE(InsertSupplier(supplier("Alder", "Jo", "")), 1);
    TextKeyIndex index;
    QVERIFY(LoadSupplierCompanies(index));
    // A supplier the run adds is found; one it renames is found by its new name only.
    index.set(QStringLiteral("Birch"), 2);
    QCOMPARE(index.lastKeyOf(QStringLiteral("BIRCH")), 2);
    // Key 1 moves from "Alder" to ".", so "alder" no longer finds anything.
    index.set(QStringLiteral("."), 1);
    QCOMPARE(index.lastKeyOf(QStringLiteral("alder")), -1);
    QCOMPARE(index.lastKeyOf(QStringLiteral(".")), 1);
    // Of three rows of one name, the last renamed leaves the one before it
    // found, and so on; one renamed back is found again.
    index.set(QStringLiteral("Alder"), 3);
    index.set(QStringLiteral("alder"), 5);
    index.set(QStringLiteral("ALDER"), 4);
    QCOMPARE(index.lastKeyOf(QStringLiteral("Alder")), 5);
    // Moving 5 away leaves 4 as the highest under "Alder", and moving 4 leaves 3; "cedar" then
    // holds 5 and 4 and finds 5.
    index.set(QStringLiteral("Cedar"), 5);
    QCOMPARE(index.lastKeyOf(QStringLiteral("Alder")), 4);
    index.set(QStringLiteral("Cedar"), 4);
    QCOMPARE(index.lastKeyOf(QStringLiteral("Alder")), 3);
    QCOMPARE(index.lastKeyOf(QStringLiteral("cedar")), 5);
    index.set(QStringLiteral("Alder"), 5);
    QCOMPARE(index.lastKeyOf(QStringLiteral("Alder")), 5);
    // Moving 5 and then 3 to "Elm" empties "Alder", since 1 is under "." and 4 under "Cedar";
    // "Cedar" keeps only 4.
    index.set(QStringLiteral("Elm"), 5);
    index.set(QStringLiteral("Elm"), 3);
    QCOMPARE(index.lastKeyOf(QStringLiteral("Alder")), -1);
    QCOMPARE(index.lastKeyOf(QStringLiteral("elm")), 5);
    QCOMPARE(index.lastKeyOf(QStringLiteral("Cedar")), 4);
}

void TstSupplierRows::supplierDiscount_data()
{
    // A SQL statement run before the call: it inserts supplier 1 or drops the table.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("discount");
    QTest::addRow("with decimals") << "insert into Customers (CompanyName, Discount) values ('Alder', 2.5)" << 1
                                   << true << 2.5;
    // A null discount is read as 0.0 but still counts as found.
    QTest::addRow("none stored") << "insert into Customers (CompanyName, Discount) values ('Alder', null)" << 1
                                 << true << 0.0;
    // Told apart from a supplier that is not there.
    QTest::addRow("stored as -1") << "insert into Customers (CompanyName, Discount) values ('Alder', -1)" << 1
                                  << true << -1.0;
    // No row has key 7, so no value is returned.
    QTest::addRow("no such supplier") << "insert into Customers (CompanyName, Discount) values ('Alder', 2.5)" << 7
                                      << false << 0.0;
    // A failed read also returns no value, and unlike the other look-ups it shows no message.
    QTest::addRow("unreadable") << "drop table Customers" << 1 << false << 0.0;
}

void TstSupplierRows::supplierDiscount()
{
    QFETCH(QString, setup);
    QFETCH(int, id);
    QFETCH(bool, found);
    QFETCH(double, discount);
    exec(setup);
    const std::optional<double> read = SupplierDiscount(id);
    QCOMPARE(read.has_value(), found);
    if (found)
        QCOMPARE(*read, discount);
    QVERIFY(messages_->messages.isEmpty());
}

void TstSupplierRows::deleteSupplierIfUnused_data()
{
    QTest::addColumn<int>("id");
    // Empty for none; "refuse" adds a trigger that refuses deletes from Customers; any other text
    // is run as SQL.
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("shown");
    // 1 has an order, 2 a product only, 3 neither.
    QTest::addRow("supplier with an order") << 1 << "" << false << QStringList{};
    QTest::addRow("supplier with products but no orders") << 2 << "" << false << QStringList{};
    QTest::addRow("supplier with neither") << 3 << "" << true << QStringList{};
    // Dropping either table makes the use check fail, and both failures show the same message.
    QTest::addRow("order check fails") << 3 << "drop table SupplierOrders" << false
                                       << QStringList{"An error occurred while attempting to check if the Supplier "
                                                      "was being used."};
    QTest::addRow("product check fails") << 3 << "drop table Products" << false
                                         << QStringList{"An error occurred while attempting to check if the "
                                                        "Supplier was being used."};
    // The use check passes, but the delete is refused; a message of its own is shown.
    QTest::addRow("delete fails") << 3 << "refuse" << false
                                  << QStringList{"An error occurred while deleting the Supplier."};
}

void TstSupplierRows::deleteSupplierIfUnused()
{
    QFETCH(int, id);
    QFETCH(QString, breakage);
    QFETCH(bool, deleted);
    QFETCH(QStringList, shown);
    // Keys 1 to 3; then supplier 1 gets an order and supplier 2 a product, leaving only 3 unused.
    for (const char *company : {"Alder", "Birch", "Cedar"})
        QVERIFY(InsertSupplier(supplier(company, "", "")) > 0);
    exec("insert into SupplierOrders (SupplierID) values (1)");
    exec("insert into Products (SupplierID, Description) values (2, 'Paper')");
    if (breakage == "refuse")
        refuse("Customers", "delete");
    else if (!breakage.isEmpty())
        exec(breakage);
    QCOMPARE(DeleteSupplierIfUnused(id), deleted);
    // Every case that deletes removes exactly one of the three suppliers.
    QCOMPARE(count("Customers"), deleted ? 2 : 3);
    QCOMPARE(messages_->texts(), shown);
}

void TstSupplierRows::insertProduct()
{
    TNewProduct p;
    p.OrderCode = "A-100";
    // Three hundred letters, expected back cut to 255.
    p.Description = QString(300, 'd');
    p.Price = 0.1;
    p.DefaultStateID = 4;
    p.SupplierID = 2;
    p.PriceLabel1 = "Each";
    p.Price2 = 1250.33;
    p.PriceLabel2 = "Box of 10";
    // A value with no exact short decimal form, to show the full double is kept.
    p.Price3 = 1.0 / 3.0;
    // Fifty letters, the longest label that is kept whole.
    p.PriceLabel3 = QString(50, 'l');
    p.PriceCurrency1 = "$";
    p.PriceCurrency2 = "\u20AC";
    p.PriceCurrency3 = "zł";
    p.OrderUnitsID = 3;
    p.UserDescription = "Our bolts";
    QCOMPARE(InsertProduct(p), 1);
    // The same product again is a row of its own with its own key.
    QCOMPARE(InsertProduct(p), 2);

    Query q(db(), "select * from Products where ProductID = 1");
    QVERIFY(q.first());
    // Prices keep their double precision: 0.1 is not 0.10000000149011612.
    QCOMPARE(q.number("Price"), 0.1);
    QCOMPARE(q.number("Price2"), 1250.33);
    QCOMPARE(q.number("Price3"), 1.0 / 3.0);
    QCOMPARE(q.text("OrderCode"), QStringLiteral("A-100"));
    QCOMPARE(q.text("Description"), QString(255, 'd'));
    QCOMPARE(q.integer("DefaultStateID"), 4);
    QCOMPARE(q.integer("SupplierID"), 2);
    QCOMPARE(q.integer("OrderUnitsID"), 3);
    QCOMPARE(q.text("PriceLabel1") + "|" + q.text("PriceLabel2"), QStringLiteral("Each|Box of 10"));
    QCOMPARE(q.text("PriceLabel3"), QString(50, 'l'));
    QCOMPARE(q.text("PriceCurrency1") + q.text("PriceCurrency2") + q.text("PriceCurrency3"),
             QStringLiteral("$\u20ACzł"));
    QCOMPARE(q.text("UserDescription"), QStringLiteral("Our bolts"));
    // Not set on the product, yet stored as 0.
    QCOMPARE(q.integer("HideProduct"), 0);
    QVERIFY(messages_->messages.isEmpty());
}

void TstSupplierRows::insertProductLabels_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("added");
    for (int which = 1; which <= 3; ++which) {
        // Each of the three labels is accepted at 50 letters and refused at 51: the insert fails
        // with its message instead of cutting the text.
        QTest::addRow("label %d of 50", which) << which << 50 << true;
        QTest::addRow("label %d of 51", which) << which << 51 << false;
    }
    // A negative length asks for that many Ä letters; 50 of them are 100 bytes in UTF-8, so
    // acceptance shows the limit is not counted in UTF-8 bytes.
    QTest::addRow("50 letters beyond ASCII") << 1 << -50 << true;
}

void TstSupplierRows::insertProductLabels()
{
    QFETCH(int, which);
    QFETCH(int, length);
    QFETCH(bool, added);
    TNewProduct p;
    p.Description = "Bolts";
    const QString label = length < 0 ? QString(-length, QChar(0x00C4)) : QString(length, 'x');
    (which == 1 ? p.PriceLabel1 : which == 2 ? p.PriceLabel2 : p.PriceLabel3) = label;
    // A refused insert returns 0 and adds no row.
    QCOMPARE(InsertProduct(p), added ? 1 : 0);
    QCOMPARE(count("Products"), added ? 1 : 0);
    QCOMPARE(messages_->texts(),
             added ? QStringList{} : QStringList{"An Error occurred while adding the New Product."});
}

void TstSupplierRows::insertProductFailure()
{
    // Inserts refused: InsertProduct returns 0 and shows its message once.
    refuse("Products", "insert");
    TNewProduct p;
    p.Description = "Bolts";
    QCOMPARE(InsertProduct(p), 0);
    QCOMPARE(messages_->texts(), QStringList{"An Error occurred while adding the New Product."});
}

void TstSupplierRows::deleteProductIfUnused_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("shown");
    QTest::addRow("named on an order item") << 1 << "" << false << QStringList{};
    QTest::addRow("on no order") << 2 << "" << true << QStringList{};
    // Dropping OrderItems makes the use check fail, so nothing is deleted.
    QTest::addRow("check fails") << 2 << "drop table OrderItems" << false
                                 << QStringList{"An error occurred while attempting to check if the Product was in "
                                                "use."};
    // This message has no closing full stop, and texts are compared exactly.
    QTest::addRow("delete fails") << 2 << "refuse" << false
                                  << QStringList{"An error occurred while deleting the Product"};
}

void TstSupplierRows::deleteProductIfUnused()
{
    QFETCH(int, id);
    QFETCH(QString, breakage);
    QFETCH(bool, deleted);
    QFETCH(QStringList, shown);
    TNewProduct p;
    p.Description = "Bolts";
    // Products 1 and 2; only product 1 is then named on an order item.
    QCOMPARE(InsertProduct(p), 1);
    p.Description = "Nuts";
    QCOMPARE(InsertProduct(p), 2);
    exec("insert into OrderItems (CustomerOrdersID, ProductID) values (1, 1)");
    if (breakage == "refuse")
        refuse("Products", "delete");
    else if (!breakage.isEmpty())
        exec(breakage);
    QCOMPARE(DeleteProductIfUnused(id), deleted);
    // A delete removes one of the two products.
    QCOMPARE(count("Products"), deleted ? 1 : 2);
    QCOMPARE(messages_->texts(), shown);
}

// Runs the test class without a GUI application; the moc include below is needed because a
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TstSupplierRows)
#include "tst_supplierrows.moc"
