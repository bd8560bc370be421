// Adding and finding rows of the lookup tables, on a real database file.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "platform/clock.h"
#include "reference/referencerows.h"
#include "support/recordingmessageservice.h"
#include "support/dbrows.h"
#include "support/testdb.h"

#include <QTest>

namespace {

using namespace DbRows;

// Currency symbols in key order; the expected lists mark a row whose default flag is set with a
// trailing '*', as the seeding loop in insertCurrency writes them.
QStringList currencies()
{
    return rows("Currencies", "CurrencySymbol", "CurrencyDefault", "CurrencyID");
}
// Order-unit labels in key order, marked the same way.
QStringList units()
{
    return rows("OrderUnits", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsID");
}

// Makes every insert into (or update of) the table fail, as a full disk or a
// lost share would.
void refuse(const QString &table, const QString &what = QStringLiteral("insert"))
{
    // Makes a before-trigger named refuse_<table> for the given operation, and raise(abort) fails
    // that statement. Only that operation is blocked, so reads and other kinds of write on the
    // table still work. A second call for the same table would try to create a trigger with the
    // same name.
    exec(QStringLiteral("create trigger refuse_%1 before %2 on %1 begin select raise(abort, 'write refused'); end")
             .arg(table, what));
}

// The where text is pasted into the SQL, not bound, so it must be a literal condition.
int count(const QString &table, const QString &where)
{
    Query q(db(), QStringLiteral("select count(*) as n from %1 where %2").arg(table, where));
    // count(*) always returns one row when the table can be read, so -1 means the query itself
    // failed, for example on a dropped table.
    return q.first() ? int(q.integer("n")) : -1;
}

} // namespace

// Every slot gets a fresh, empty database and a fixed clock time, so stored creation and edit
// stamps can be compared exactly.
class TstReferenceRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertCurrency_data();
    void insertCurrency();
    void insertCurrencyCutsLongSymbols();
    void insertCurrencyFailureIsReported();
    void insertDepartmentCode();
    void insertDeliveryAddress();
    void insertDeliveryAddressFailure();
    void findOrAddOrderUnit_data();
    void findOrAddOrderUnit();
    void findOrAddOrderUnitFailure();
    void defaultCurrencySymbol_data();
    void defaultCurrencySymbol();
    void failedInsertKeepsTheOldDefault_data();
    void failedInsertKeepsTheOldDefault();
    void insertPaymentMethodAndDeliveryPrice();
    void findByTextWithoutRegardToCase_data();
    void findByTextWithoutRegardToCase();
    void findOrAddPurchaser();
    void deleteIfUnused_data();
    void deleteIfUnused();
    void currencyUseIsMatchedAsText();
    void plainDeletes_data();
    void plainDeletes();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstReferenceRows::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
}

void TstReferenceRows::cleanup()
{
    // Passes a null QDateTime in place of the fixed time set in init.
    Clock::setNow(QDateTime());
    messages_.reset();
    db_.reset();
}

// before seeds the table and after is the expected content, both with '*' marking the default row.
void TstReferenceRows::insertCurrency_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QStringList>("after");
    // A new default takes the flag from the old one: "$*" turns into "$" and "kr*" is added.
    QTest::addRow("new default takes the flag") << QStringList{"$*", "EUR"} << "kr" << true
                                                << QStringList{"$", "EUR", "kr*"};
    QTest::addRow("new, not default") << QStringList{"$*"} << "kr" << false << QStringList{"$*", "kr"};
    // A symbol already present is neither added again nor made the default, even when isDefault is
    // true.
    QTest::addRow("existing symbol stays as it is, even as default")
        << QStringList{"$*", "EUR"} << "EUR" << true << QStringList{"$*", "EUR"};
    QTest::addRow("existing in another case") << QStringList{"$*", "eur"} << "EUR" << true
                                              << QStringList{"$*", "eur"};
    // The match without regard to case covers non-ASCII letters too: "ZŁ" finds "zł".
    QTest::addRow("existing with non-ASCII case") << QStringList{"zł*"} << "ZŁ" << false << QStringList{"zł*"};
    // An empty symbol adds nothing, and the call still returns true.
    QTest::addRow("empty symbol does nothing") << QStringList{"$*"} << "" << true << QStringList{"$*"};
}

void TstReferenceRows::insertCurrency()
{
    QFETCH(QStringList, before);
    QFETCH(QString, symbol);
    QFETCH(bool, isDefault);
    QFETCH(QStringList, after);
    // Each seed row is stored with its '*' removed and its default flag set when it had one, the
    // same form currencies() returns.
    for (const QString &row : before) {
        Query q(db(), "insert into Currencies (CurrencySymbol, CurrencyDefault) values (:s, :d)");
        q.bind(":s", QString(row).remove('*')).bind(":d", row.endsWith('*'));
        QVERIFY(q.exec());
    }
    QVERIFY(InsertCurrency(symbol, isDefault));
    QCOMPARE(currencies(), after);
    QVERIFY(messages_->messages.isEmpty());
}

void TstReferenceRows::insertCurrencyCutsLongSymbols()
{
    // Symbols are cut to 255 characters when stored. The second call with the same 300 characters
    // finds that stored row, so the look-up also compares the cut text; otherwise it would add a
    // second row.
    const QString longSymbol(300, 'X');
    QVERIFY(InsertCurrency(longSymbol, false));
    QCOMPARE(currencies(), QStringList{QString(255, 'X')});
    // The stored, cut symbol is found again: no second row.
    QVERIFY(InsertCurrency(longSymbol, false));
    QCOMPARE(currencies().size(), 1);
}

void TstReferenceRows::insertCurrencyFailureIsReported()
{
    // With the table gone the insert fails; InsertCurrency returns false and reports exactly one
    // message.
    exec("drop table Currencies");
    QVERIFY(!InsertCurrency("$", true));
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while adding the new Currency Symbol."});
}

// InsertDepartmentCode adds duplicates and does not report failures. A later default clears the
// earlier one, so the second "Sales" row, added without the flag, does not take it back.
void TstReferenceRows::insertDepartmentCode()
{
    QVERIFY(InsertDepartmentCode("Sales", true));
    QVERIFY(InsertDepartmentCode("Office", true));
    // No duplicate test: the list dialogs decide that.
    QVERIFY(InsertDepartmentCode("Sales", false));
    QCOMPARE(rows("DepartmentCode", "DepartmentCode", "DepartmentCodeDefault", "DepartmentCodeID"),
             (QStringList{"Sales", "Office*", "Sales"}));
    exec("drop table DepartmentCode");
    QVERIFY(!InsertDepartmentCode("Lab", false));
    // Failures are not shown.
    QVERIFY(messages_->messages.isEmpty());
}

// Each call adds a row and returns its key, so keys rise even for the same contact and company.
// The address added with the flag takes it from the first; the third row, added without it,
// changes nothing.
void TstReferenceRows::insertDeliveryAddress()
{
    TDeliveryAddress first;
    first.ContactName = "Robin Quill";
    first.CompanyName = "Quill Fabrication";
    first.Address1 = "1 Mill Lane";
    first.City = "Leeds";
    first.Notes = QString(300, 'n');
    const int a = InsertDeliveryAddress(first, true);
    QVERIFY(a > 0);
    // The same contact and company again is a new row with the newer key.
    const int b = InsertDeliveryAddress(first, true);
    QVERIFY(b > a);
    TDeliveryAddress other;
    other.CompanyName = "Depot";
    const int c = InsertDeliveryAddress(other, false);
    QVERIFY(c > b);

    QCOMPARE(rows("ShippingAddresses", "CompanyName", "ShippingDefault", "ShippingID"),
             (QStringList{"Quill Fabrication", "Quill Fabrication*", "Depot"}));
    Query q(db(), "select ContactName, Address1, City, Notes, CreationDate, EditDate, Valid "
                  "from ShippingAddresses where ShippingID = :id");
    q.bind(":id", a);
    QVERIFY(q.first());
    QCOMPARE(q.text("ContactName"), QStringLiteral("Robin Quill"));
    QCOMPARE(q.text("Address1"), QStringLiteral("1 Mill Lane"));
    QCOMPARE(q.text("City"), QStringLiteral("Leeds"));
    // Notes longer than 255 characters are cut to 255.
    QCOMPARE(q.text("Notes").size(), 255);
    // Creation and edit stamps both come from the fixed clock, in "yyyy-MM-dd HH:mm:ss" form.
    QCOMPARE(q.text("CreationDate"), QStringLiteral("2024-05-06 09:30:00"));
    QCOMPARE(q.text("EditDate"), QStringLiteral("2024-05-06 09:30:00"));
    QVERIFY(q.flag("Valid"));
    QVERIFY(messages_->messages.isEmpty());
}

void TstReferenceRows::insertDeliveryAddressFailure()
{
    exec("drop table ShippingAddresses");
    // On failure InsertDeliveryAddress returns 0, not -1, and reports its own message.
    QCOMPARE(InsertDeliveryAddress(TDeliveryAddress(), true), 0);
    QCOMPARE(messages_->texts(), QStringList{"An Error occurred while adding the New Delivery Address."});
}

// Seeded as key 1 "unit(s)" (default) and key 2 "Metres"; key is the expected return value, and
// after the expected table content.
void TstReferenceRows::findOrAddOrderUnit_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("after");
    const QStringList start = {"unit(s)*", "Metres"};
    // An existing label returns its key, and even with isDefault true the default flag stays where
    // it was.
    QTest::addRow("existing label") << "Metres" << true << 2 << start;
    QTest::addRow("existing in another case") << "METRES" << false << 2 << start;
    // An empty label returns 0 and touches nothing.
    QTest::addRow("empty label touches nothing") << "" << true << 0 << start;
    // A new label gets key 3; as a default it takes the flag from "unit(s)".
    QTest::addRow("new default takes the flag") << "pcs" << true << 3 << QStringList{"unit(s)", "Metres", "pcs*"};
    QTest::addRow("new, not default") << "Feet" << false << 3 << QStringList{"unit(s)*", "Metres", "Feet"};
}

void TstReferenceRows::findOrAddOrderUnit()
{
    QFETCH(QString, label);
    QFETCH(bool, isDefault);
    QFETCH(int, key);
    QFETCH(QStringList, after);
    exec("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('unit(s)', 1)");
    exec("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('Metres', 0)");
    QCOMPARE(FindOrAddOrderUnit(label, isDefault), key);
    QCOMPARE(units(), after);
    // Asking again finds the same row.
    if (key > 0)
        QCOMPARE(FindOrAddOrderUnit(label, false), key);
    QCOMPARE(units(), after);
}

void TstReferenceRows::findOrAddOrderUnitFailure()
{
    exec("drop table OrderUnits");
    // Failure returns -1, unlike the 0 returned for an empty label, and reports a message.
    QCOMPARE(FindOrAddOrderUnit("Feet", false), -1);
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while adding the new Order Unit."});
}

// setup is any SQL statement run first: seeding with or without a default row, or dropping the
// table so the read fails.
void TstReferenceRows::defaultCurrencySymbol_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QStringList>("shown");
    const QString two = "insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 0), ('kr', 1)";
    const QString none = "insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 0)";
    QTest::addRow("default present") << two << false << true << "kr" << QStringList{};
    // No default row gives false, an empty symbol and one message unless silent is set. An
    // unreadable table gives a different message, also only when silent is not set.
    QTest::addRow("no default") << none << false << false << "" << QStringList{"Unable to find a Default Currency Symbol."};
    QTest::addRow("no default, silent") << none << true << false << "" << QStringList{};
    QTest::addRow("unreadable") << "drop table Currencies" << false << false << ""
                                << QStringList{"Unable to retrieve the Default Currency Symbol"};
    QTest::addRow("unreadable, silent") << "drop table Currencies" << true << false << "" << QStringList{};
}

void TstReferenceRows::defaultCurrencySymbol()
{
    QFETCH(QString, setup);
    QFETCH(bool, silent);
    QFETCH(bool, found);
    QFETCH(QString, symbol);
    QFETCH(QStringList, shown);
    exec(setup);
    // The result starts as "stale", so the comparison with "" shows the output is cleared even
    // when no symbol is found.
    QString result = "stale";
    QCOMPARE(GetDefaultCurrencySymbol(silent, result), found);
    QCOMPARE(result, symbol);
    QCOMPARE(messages_->texts(), shown);
}

// Clearing the other rows' default and writing the new default row happen
// together or not at all.
void TstReferenceRows::failedInsertKeepsTheOldDefault_data()
{
    // message is the one text expected from a failed add, or empty where that function reports
    // nothing (department codes and payment methods).
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("seed");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("message");
    QTest::addRow("currency") << "Currencies"
                              << "insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1), ('EUR', 0)"
                              << QStringList{"$*", "EUR"} << "An error occurred while adding the new Currency Symbol.";
    QTest::addRow("department code")
        << "DepartmentCode"
        << "insert into DepartmentCode (DepartmentCode, DepartmentCodeDefault) values ('Sales', 1), ('Lab', 0)"
        << QStringList{"Sales*", "Lab"} << "";
    QTest::addRow("payment method")
        << "PaymentMethod"
        << "insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values ('Cash', 1), ('Card', 0)"
        << QStringList{"Cash*", "Card"} << "";
    QTest::addRow("order unit") << "OrderUnits"
                                << "insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('pcs', 1)"
                                << QStringList{"pcs*"} << "An error occurred while adding the new Order Unit.";
    QTest::addRow("delivery address")
        << "ShippingAddresses"
        << "insert into ShippingAddresses (CompanyName, ShippingDefault) values ('Depot', 1), ('Yard', 0)"
        << QStringList{"Depot*", "Yard"} << "An Error occurred while adding the New Delivery Address.";
}

// The trigger blocks only inserts. If the default flag of the seed rows were cleared apart from
// the failed insert, that update would stand. Finding the old '*' unchanged shows both writes were
// undone together.
void TstReferenceRows::failedInsertKeepsTheOldDefault()
{
    QFETCH(QString, table);
    QFETCH(QString, seed);
    QFETCH(QStringList, before);
    QFETCH(QString, message);
    exec(seed);
    refuse(table);
    const QString name = "New row";
    bool written = true;
    // The column names are picked per table so rows() can read the table back in the same form as
    // before.
    QString textColumn, flagColumn, key;
    if (table == "Currencies") {
        written = InsertCurrency(name, true);
        textColumn = "CurrencySymbol", flagColumn = "CurrencyDefault", key = "CurrencyID";
    } else if (table == "DepartmentCode") {
        written = InsertDepartmentCode(name, true);
        textColumn = "DepartmentCode", flagColumn = "DepartmentCodeDefault", key = "DepartmentCodeID";
    } else if (table == "PaymentMethod") {
        written = InsertPaymentMethod(name, true);
        textColumn = "PaymentMethodDescription", flagColumn = "PaymentMethodDefault", key = "PaymentMethodID";
    } else if (table == "OrderUnits") {
        // FindOrAddOrderUnit and InsertDeliveryAddress return keys, so a key above 0 counts as
        // written.
        written = FindOrAddOrderUnit(name, true) > 0;
        textColumn = "OrderUnitsLabel", flagColumn = "OrderUnitsDefault", key = "OrderUnitsID";
    } else {
        TDeliveryAddress a;
        a.CompanyName = name;
        written = InsertDeliveryAddress(a, true) > 0;
        textColumn = "CompanyName", flagColumn = "ShippingDefault", key = "ShippingID";
    }
    QVERIFY(!written);
    QCOMPARE(rows(table, textColumn, flagColumn, key), before);
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
}

void TstReferenceRows::insertPaymentMethodAndDeliveryPrice()
{
    // Payment methods act like department codes: duplicates are added, and the last default added
    // keeps the flag.
    QVERIFY(InsertPaymentMethod("Cash", true));
    QVERIFY(InsertPaymentMethod("Card", false));
    QVERIFY(InsertPaymentMethod("Account", true));
    // No duplicate test.
    QVERIFY(InsertPaymentMethod("Cash", false));
    QCOMPARE(rows("PaymentMethod", "PaymentMethodDescription", "PaymentMethodDefault", "PaymentMethodID"),
             (QStringList{"Cash", "Card", "Account*", "Cash"}));

    // The delivery price description is cut to 255 characters; the price and currency are stored
    // as given.
    QVERIFY(InsertDeliveryPrice(QString(300, 'd'), "EUR", 0.1));
    QVERIFY(InsertDeliveryPrice("Courier", "$", 1250.75));
    Query q(db(), "select DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency from DeliveryPrices "
                  "order by DeliveryPriceID");
    QVERIFY(q.exec());
    QVERIFY(q.next());
    QCOMPARE(q.number("DeliveryPrice"), 0.1);
    QCOMPARE(q.text("DeliveryPriceDescription"), QString(255, 'd'));
    QCOMPARE(q.text("DeliveryPriceCurrency"), QStringLiteral("EUR"));
    QVERIFY(q.next());
    QCOMPARE(q.number("DeliveryPrice"), 1250.75);
    // Ends the read, so no statement is still open on DeliveryPrices when that table is dropped
    // below.
    q.finish();
    QVERIFY(messages_->messages.isEmpty());

    exec("drop table DeliveryPrices");
    QVERIFY(!InsertDeliveryPrice("Courier", "$", 1.0));
    exec("drop table PaymentMethod");
    QVERIFY(!InsertPaymentMethod("Cash", true));
    // The callers report these.
    QVERIFY(messages_->messages.isEmpty());
}

// Carrier rows are looked up by company and contact together; payment methods and order units by
// their whole text. All of them match without regard to case, and -1 means nothing was found.
void TstReferenceRows::findByTextWithoutRegardToCase_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("key");
    // Carriers: 1 "Swift Couriers"/"Ann", 2 "Swift Couriers"/"Ann", 3 "Łódź Transport"/"Żaneta".
    QTest::addRow("carrier: the older of two") << "carrier" << "Swift Couriers" << "Ann" << 1;
    QTest::addRow("carrier in another case") << "carrier" << "SWIFT couriers" << "ann" << 1;
    QTest::addRow("carrier beyond ASCII") << "carrier" << "łÓDŹ TRANSPORT" << "ŻANETA" << 3;
    QTest::addRow("carrier: contact must match") << "carrier" << "Swift Couriers" << "Bob" << -1;
    QTest::addRow("carrier: no company") << "carrier" << "Swift" << "Ann" << -1;
    // Payment methods: 1 "Credit Card", 2 "Crédit Spécial", 3 255 x "p".
    QTest::addRow("payment method") << "payment" << "Credit Card" << "" << 1;
    QTest::addRow("payment method in another case") << "payment" << "CRÉDIT SPÉCIAL" << "" << 2;
    QTest::addRow("payment method: whole text") << "payment" << "Credit" << "" << -1;
    // The 300-character text was stored cut to 255, and the look-up with the full text still finds
    // key 3.
    QTest::addRow("long payment method found again") << "payment" << QString(300, 'p') << "" << 3;
    // Order units: 1 "Feet", 2 "Ärmel".
    QTest::addRow("order unit in another case") << "unit" << "feet" << "" << 1;
    QTest::addRow("order unit beyond ASCII") << "unit" << "ÄRMEL" << "" << 2;
}

void TstReferenceRows::findByTextWithoutRegardToCase()
{
    QFETCH(QString, what);
    QFETCH(QString, text);
    QFETCH(QString, second);
    QFETCH(int, key);
    // One prepared query is bound again and run for each carrier, giving keys 1 to 3.
    Query carrier(db(), "insert into Carriers (CompanyName, ContactName) values (:c, :n)");
    for (const auto &[company, contact] : {std::pair<QString, QString>{"Swift Couriers", "Ann"},
                                           {"Swift Couriers", "Ann"},
                                           {"Łódź Transport", "Żaneta"}}) {
        carrier.bind(":c", company).bind(":n", contact);
        QVERIFY(carrier.exec());
    }
    QVERIFY(InsertPaymentMethod("Credit Card", false));
    QVERIFY(InsertPaymentMethod("Crédit Spécial", false));
    QVERIFY(InsertPaymentMethod(QString(300, 'p'), false));
    // On the empty table these two calls add the units as keys 1 and 2; the unit rows below then
    // look them up.
    QCOMPARE(FindOrAddOrderUnit("Feet", true), 1);
    QCOMPARE(FindOrAddOrderUnit("Ärmel", false), 2);

    if (what == "carrier")
        QCOMPARE(FindCarrierID(text, second), key);
    else if (what == "payment")
        QCOMPARE(FindPaymentMethodID(text), key);
    else
        QCOMPARE(FindOrAddOrderUnit(text, false), key);
    // A look-up only: nothing was added.
    QCOMPARE(count("Carriers"), 3);
    QCOMPARE(count("PaymentMethod"), 3);
    QCOMPARE(count("OrderUnits"), 2);

    // With the tables gone, the finders return -1 and report nothing.
    exec("drop table Carriers");
    exec("drop table PaymentMethod");
    QCOMPARE(FindCarrierID("Swift Couriers", "Ann"), -1);
    QCOMPARE(FindPaymentMethodID("Credit Card"), -1);
    QVERIFY(messages_->messages.isEmpty());
}

void TstReferenceRows::findOrAddPurchaser()
{
    // Seeds keys 1 and 2; existing names are then found without regard to case, non-ASCII letters
    // included.
    exec("insert into Purchasers (PurchaserName) values ('Robin Quill'), ('Zoë Ørsted')");
    QCOMPARE(FindOrAddPurchaser("Robin Quill"), 1);
    QCOMPARE(FindOrAddPurchaser("ROBIN QUILL"), 1);
    QCOMPARE(FindOrAddPurchaser("ZOË ØRSTED"), 2);
    // A new name gets the key of its own insert.
    exec("insert into Purchasers (PurchaserID, PurchaserName) values (10, 'Gap')");
    exec("delete from Purchasers where PurchaserID = 10");
    QCOMPARE(FindOrAddPurchaser("Sam Birch"), 11);
    QCOMPARE(FindOrAddPurchaser("sam birch"), 11);
    // A nameless purchaser is no entry.
    QCOMPARE(FindOrAddPurchaser("  "), -1);
    QCOMPARE(DbRows::texts("Purchasers", "PurchaserName", "PurchaserID"),
             (QStringList{"Robin Quill", "Zoë Ørsted", "Sam Birch"}));
    // A refused insert returns -1, adds no row and reports nothing.
    refuse("Purchasers");
    QCOMPARE(FindOrAddPurchaser("Kim Cedar"), -1);
    QCOMPARE(count("Purchasers"), 3);
    QVERIFY(messages_->messages.isEmpty());
}

namespace {

// One order (key 1) that uses delivery address 1, carrier 1 and currency
// "EUR"; one product that uses order unit 1 and the currencies "£", "¥" and
// "zł"; one delivery charge in "CHF".
void useRows()
{
    // In each pair the first row (key 1) is the one used and the second (key 2) is free.
    exec("insert into ShippingAddresses (CompanyName) values ('Used depot'), ('Free depot')");
    exec("insert into Carriers (CompanyName) values ('Used carrier'), ('Free carrier')");
    exec("insert into OrderUnits (OrderUnitsLabel) values ('Used unit'), ('Free unit')");
    exec("insert into SupplierOrders (SupplierID, ShippingAddressID, CarrierID, OrderCurrency) "
         "values (1, 1, 1, 'EUR')");
    exec("insert into Products (SupplierID, OrderUnitsID, PriceCurrency1, PriceCurrency2, PriceCurrency3) "
         "values (1, 1, '£', '¥', 'zł')");
    exec("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency) "
         "values (5, 'Courier', 'CHF')");
    // Currency keys 1 to 6: EUR is used by the order, £ and ¥ by a product's first and second
    // prices, ZŁ only by the third price written in another case, CHF by the delivery charge, and
    // kr is free.
    exec("insert into Currencies (CurrencySymbol) values ('EUR'), ('£'), ('¥'), ('ZŁ'), ('CHF'), ('kr')");
}

// Expected texts when the in-use check for an address or a carrier fails; both are shared by the
// data rows below.
const QString AddressCheckFailed =
    QStringLiteral("An error occurred while attempting to check if the Delivery Address was being used.");
const QString CarrierCheckFailed =
    QStringLiteral("An error occurred while attempting to check if the Delivery Method was being used.");

} // namespace

// breakage is empty for none, "delete" to block deletes with a trigger, or an SQL statement that
// breaks a look-up.
void TstReferenceRows::deleteIfUnused_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QStringList>("shown");
    const QStringList none;
    QTest::addRow("address used by an order") << "address" << 1 << "" << false << none;
    QTest::addRow("free address") << "address" << 2 << "" << true << none;
    QTest::addRow("address: check fails") << "address" << 2 << "drop table SupplierOrders" << false
                                          << QStringList{AddressCheckFailed};
    QTest::addRow("address: delete fails") << "address" << 2 << "delete" << false
                                           << QStringList{"An error occurred while deleting the Delivery Address"};
    QTest::addRow("carrier used by an order") << "carrier" << 1 << "" << false << none;
    QTest::addRow("free carrier") << "carrier" << 2 << "" << true << none;
    QTest::addRow("carrier: check fails") << "carrier" << 2 << "drop table SupplierOrders" << false
                                          << QStringList{CarrierCheckFailed};
    QTest::addRow("carrier: delete fails") << "carrier" << 2 << "delete" << false
                                           << QStringList{"An error occurred while deleting the Delivery Method"};
    QTest::addRow("unit used by a product") << "unit" << 1 << "" << false << none;
    QTest::addRow("free unit") << "unit" << 2 << "" << true << none;
    // The caller shows its in-use text then.
    QTest::addRow("unit: check fails") << "unit" << 2 << "drop table Products" << false << none;
    QTest::addRow("unit: delete fails") << "unit" << 2 << "delete" << false
                                        << QStringList{"An error occurred while deleting the Order Unit."};
    QTest::addRow("currency of an order") << "currency" << 1 << "" << false << none;
    QTest::addRow("currency of a product's first price") << "currency" << 2 << "" << false << none;
    QTest::addRow("currency of a product's second price") << "currency" << 3 << "" << false << none;
    QTest::addRow("currency only of a product's third price, other case")
        << "currency" << 4 << "" << false << none;
    QTest::addRow("currency of a delivery charge") << "currency" << 5 << "" << false << none;
    QTest::addRow("free currency") << "currency" << 6 << "" << true << none;
    // Dropping either table the currency checks read makes the call return false without deleting
    // and without a message.
    QTest::addRow("currency: a look-up fails") << "currency" << 6 << "drop table DeliveryPrices" << false << none;
    QTest::addRow("currency: the product look-up fails") << "currency" << 6 << "drop table Products" << false << none;
    QTest::addRow("currency: delete fails") << "currency" << 6 << "delete" << false
                                            << QStringList{"An error occurred while deleting the Currency"};
}

void TstReferenceRows::deleteIfUnused()
{
    QFETCH(QString, what);
    QFETCH(int, key);
    QFETCH(QString, breakage);
    QFETCH(bool, deleted);
    QFETCH(QStringList, shown);
    useRows();
    // Names the table and key column of what is being deleted, so the counts below work for all
    // four kinds.
    struct Table {
        const char *name, *key;
    };
    const Table t = what == "address"  ? Table{"ShippingAddresses", "ShippingID"}
                  : what == "carrier"  ? Table{"Carriers", "CarrierID"}
                  : what == "unit"     ? Table{"OrderUnits", "OrderUnitsID"}
                                       : Table{"Currencies", "CurrencyID"};
    if (breakage == "delete")
        refuse(t.name, "delete");
    else if (!breakage.isEmpty())
        exec(breakage);
    // The row count before the call lets the check below confirm that at most the one keyed row
    // went.
    const int before = count(t.name);
    bool result = false;
    if (what == "address")
        result = DeleteDeliveryAddressIfUnused(key);
    else if (what == "carrier")
        result = DeleteCarrierIfUnused(key);
    else if (what == "unit")
        result = DeleteOrderUnitIfUnused(key);
    else
        result = DeleteCurrencyIfUnused(key, DbRows::texts("Currencies", "CurrencySymbol", "CurrencyID").at(key - 1));
    QCOMPARE(result, deleted);
    // The keyed row must be gone exactly when the call reports a delete.
    QCOMPARE(count(t.name, QStringLiteral("%1 = %2").arg(t.key).arg(key)), deleted ? 0 : 1);
    QCOMPARE(count(t.name), before - (deleted ? 1 : 0));
    QCOMPARE(messages_->texts(), shown);
}

// A currency is found by its symbol text: renaming it frees it, and the list
// showing an older symbol does not hide the stored one's use.
void TstReferenceRows::currencyUseIsMatchedAsText()
{
    useRows();
    // Key 1 now holds "Euro"; the order's text "EUR" no longer matches it, so the currency counts
    // as unused and is deleted.
    exec("update Currencies set CurrencySymbol = 'Euro' where CurrencyID = 1");
    QVERIFY(DeleteCurrencyIfUnused(1, "Euro"));
    // The list still says "kr" but the row holds "CHF" now, which a charge uses.
    exec("update Currencies set CurrencySymbol = 'chf' where CurrencyID = 6");
    exec("delete from Currencies where CurrencyID = 5");
    // Called with "kr", but key 6 stores "chf", which matches the delivery charge's "CHF" without
    // regard to case, so the row is kept. The use is therefore checked against the stored symbol,
    // not the text passed in.
    QVERIFY(!DeleteCurrencyIfUnused(6, "kr"));
    QCOMPARE(count("Currencies", "CurrencyID = 6"), 1);
    // Deleting a currency leaves the order's currency text as it was.
    QCOMPARE(DbRows::texts("SupplierOrders", "OrderCurrency", "OrderID"), QStringList{"EUR"});
    QVERIFY(messages_->messages.isEmpty());
}

// These deletes have no in-use check; broken blocks the delete with a trigger, and message is the
// text then expected.
void TstReferenceRows::plainDeletes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QString>("message");
    QTest::addRow("department code") << "DepartmentCode" << false << "";
    QTest::addRow("department code fails") << "DepartmentCode" << true
                                           << "An error occurred while deleting the Department Code";
    QTest::addRow("payment method") << "PaymentMethod" << false << "";
    QTest::addRow("payment method fails") << "PaymentMethod" << true
                                          << "An error occurred while deleting the Payment Method";
    QTest::addRow("delivery charge") << "DeliveryPrices" << false << "";
    QTest::addRow("delivery charge fails") << "DeliveryPrices" << true
                                           << "An error occurred while deleting the Delivery Price";
}

void TstReferenceRows::plainDeletes()
{
    QFETCH(QString, table);
    QFETCH(bool, broken);
    QFETCH(QString, message);
    // An order carries the code, the method and the charge as copies of their texts.
    exec("insert into DepartmentCode (DepartmentCode, DepartmentCodeDefault) values ('Sales', 1), ('Lab', 0)");
    exec("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values ('Cash', 1)");
    exec("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription) values (5, 'Courier')");
    exec("insert into SupplierOrders (SupplierID, DepartmentCode, PaymentMethodID, PaymentMethod, "
         "DeliveryPriceDescription) values (1, 'Sales', 1, 'Cash', 'Courier')");
    if (broken)
        refuse(table, "delete");
    bool deleted = false;
    if (table == "DepartmentCode")
        deleted = DeleteDepartmentCode(1);
    else if (table == "PaymentMethod")
        deleted = DeletePaymentMethod(1);
    else
        deleted = DeleteDeliveryPrice(1);
    QCOMPARE(deleted, !broken);
    // DepartmentCode is seeded with two rows and the others with one, so a successful delete
    // leaves one row or none.
    QCOMPARE(count(table), broken ? (table == "DepartmentCode" ? 2 : 1) : (table == "DepartmentCode" ? 1 : 0));
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    // The order's copied texts are unchanged after the delete, whether or not it succeeded.
    Query q(db(), "select DepartmentCode, PaymentMethod, DeliveryPriceDescription from SupplierOrders");
    QVERIFY(q.first());
    QCOMPARE(q.text("DepartmentCode") + "|" + q.text("PaymentMethod") + "|" + q.text("DeliveryPriceDescription"),
             QStringLiteral("Sales|Cash|Courier"));
}

QTEST_MAIN(TstReferenceRows)
#include "tst_referencerows.moc"
