// The one-time default rows of the lookup tables, on a real database file.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/translation.h"
#include "platform/clock.h"
#include "reference/defaultrows.h"
#include "support/recordingmessageservice.h"
#include "support/dbrows.h"
#include "support/testdb.h"

#include <QLocale>
#include <QScopeGuard>
#include <QTest>

namespace {

using namespace DbRows;

// The symbols the currency seed adds after any row for the system's own symbol, in the order their
// CurrencyID gives. When the system symbol is one of these, as "$" is, it takes the default flag
// in its place here and is not added a second time.
const QStringList CommonCurrencies = {"$", "\u00A3", "\u20AC", "\u00A5", "AED", "AUD", "CAD", "CHF", "DKK", "EUR",
                                      "GBP", "ILS", "ISK", "JPY", "MXN", "NOK", "NZD", "SEK", "USD", "ZAR"};

} // namespace

// Each slot runs on a new empty temporary database. The settings are reset and the clock is
// pinned, so seeded rows and their timestamps can be compared as fixed text.
class TstDefaultRows : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and again before each row of its _data table, so
    // no row sees another row's inserts or dropped tables.
    void init();
    // Undoes the process-wide state a test may have changed: the dictionary language, the pinned
    // clock and the settings. It then frees the objects in the reverse order init made them.
    void cleanup();

    void carriersAndDeliveryPrices();
    void carriersRolledBackOnFailure();
    // Each *_data slot fills a table whose rows QtTest feeds, one call per row, to the slot of the
    // same name, fetched there with QFETCH.
    void purchasersAndPaymentMethods_data();
    void purchasersAndPaymentMethods();
    void purchasersFailureIsReported();
    void currencies_data();
    void currencies();
    void currencyOfTheSystem();
    void currencyOfTheChosenLanguage_data();
    void currencyOfTheChosenLanguage();
    void departmentCodes_data();
    void departmentCodes();
    void ownCompanyShippingAddress();
    void orderUnits_data();
    void orderUnits();
    void seedsRunAgainAddNothing_data();
    void seedsRunAgainAddNothing();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records the messages the seeds raise, so a test can require none or compare the exact texts
    // shown.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstDefaultRows::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Fresh default settings, so a Name, Company or UnitsLabel set by an earlier test does not
    // leak into the rows seeded here.
    App().Settings = TSettings();
    // Every row a seed stamps reads "2024-05-06 09:30:00", as carriersAndDeliveryPrices checks.
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
}

void TstDefaultRows::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    messages_.reset();
    db_.reset();
}

void TstDefaultRows::carriersAndDeliveryPrices()
{
    // A carrier the user made the default before loses the flag.
    exec("insert into Carriers (CompanyName, CarrierDefault) values ('Own van', 1)");
    // The charges are in the database's default currency.
    exec("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('kr', 1)");
    // The user's "Own van" keeps its row but loses its flag. The flag goes to the seeded "Normal
    // Delivery", whose "*" the rows helper shows.
    QVERIFY(AddDefaultCarriersAndDeliveryPrices());
    QCOMPARE(rows("Carriers", "CompanyName", "CarrierDefault", "CarrierID"),
             (QStringList{"Own van", "DHL", "TNT", "UPS", "FedEx", "Air Mail", "Normal Delivery*"}));
    // CarrierID 1 is the user's own carrier, inserted first. "> 1" leaves exactly the six seeded
    // carriers counted below.
    Query q(db(), "select EmailAddress, Address1, Address2, ContactName, Valid, CreationDate, EditDate "
                  "from Carriers where CarrierID > 1");
    QVERIFY(q.exec());
    int seen = 0;
    while (q.next()) {
        ++seen;
        QCOMPARE(q.text("EmailAddress"), QStringLiteral("To be entered"));
        QCOMPARE(q.text("Address1"), QStringLiteral("To be entered"));
        QCOMPARE(q.text("Address2"), QString());
        QCOMPARE(q.text("ContactName"), QString());
        QCOMPARE(q.integer("Valid"), 1);
        QCOMPARE(q.text("CreationDate"), QStringLiteral("2024-05-06 09:30:00"));
        QCOMPARE(q.text("EditDate"), QStringLiteral("2024-05-06 09:30:00"));
    }
    QCOMPARE(seen, 6);

    QStringList charges;
    Query p(db(), "select DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency from DeliveryPrices "
                  "order by DeliveryPriceID");
    QVERIFY(p.exec());
    // Each charge is formatted as amount with two decimals, description, then currency after "|".
    // A price of 5 with the "Standard Carriage" description in "kr" gives "5.00 Standard
    // Carriage|kr".
    while (p.next())
        charges << QStringLiteral("%1 %2|%3").arg(p.number("DeliveryPrice"), 0, 'f', 2)
                       .arg(p.text("DeliveryPriceDescription"), p.text("DeliveryPriceCurrency"));
    // Every charge takes "kr", the currency flagged as default before the seed ran, not the
    // system's symbol.
    QCOMPARE(charges, (QStringList{"5.00 Standard Carriage|kr", "10.00 Express Carriage|kr", "15.00 Air Mail|kr",
                                   "0.00 Normal Delivery|kr"}));
    QVERIFY(messages_->messages.isEmpty());
}

void TstDefaultRows::carriersRolledBackOnFailure()
{
    // With DeliveryPrices gone, the second half of the seed cannot write, so the call must report
    // failure.
    exec("drop table DeliveryPrices");
    QVERIFY(!AddDefaultCarriersAndDeliveryPrices());
    // Nothing half-written: a later run adds the carriers once.
    QCOMPARE(count("Carriers"), 0);
}

void TstDefaultRows::purchasersAndPaymentMethods_data()
{
    QTest::addColumn<bool>("upgradeMode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("purchasers");
    QTest::addColumn<QStringList>("methods");
    const QStringList plain = {"Unknown", "Account", "Invoice", "Cash", "Credit Card", "Cheque", "Debit Card",
                               "Bank Transfer"};
    // Only "Account" is flagged on a new database. The upgrade row expects the same eight methods
    // with no flag at all.
    QStringList withDefault = plain;
    withDefault[1] = "Account*";
    QTest::addRow("new database") << false << "Robin Quill" << QStringList{"Robin Quill"} << withDefault;
    QTest::addRow("upgraded database has no default") << true << "Robin Quill" << QStringList{"Robin Quill"} << plain;
    // A name made only of blanks writes no purchaser, but the payment methods are still seeded.
    QTest::addRow("no user name, no purchaser") << false << "  " << QStringList{} << withDefault;
}

void TstDefaultRows::purchasersAndPaymentMethods()
{
    QFETCH(bool, upgradeMode);
    QFETCH(QString, name);
    QFETCH(QStringList, purchasers);
    QFETCH(QStringList, methods);
    // This variant takes the database, the upgrade mode and the name as arguments. The test below
    // instead sets Settings.Name and calls the argument-less
    // AddDefaultPurchasersAndPaymentMethods.
    QVERIFY(InsertDefaultPurchasersAndPaymentMethods(db(), upgradeMode, name));
    QStringList names;
    Query q(db(), "select PurchaserName from Purchasers order by PurchaserID");
    QVERIFY(q.exec());
    while (q.next())
        names << q.text("PurchaserName");
    QCOMPARE(names, purchasers);
    QCOMPARE(rows("PaymentMethod", "PaymentMethodDescription", "PaymentMethodDefault", "PaymentMethodID"), methods);
}

void TstDefaultRows::purchasersFailureIsReported()
{
    App().Settings.Name = "Robin Quill";
    // Dropping PaymentMethod makes the seed fail. The message text and the empty Purchasers table
    // below show that no purchaser remains from the failed run.
    exec("drop table PaymentMethod");
    QVERIFY(!AddDefaultPurchasersAndPaymentMethods());
    QCOMPARE(messages_->texts(),
             QStringList{"An error occurred while adding the Purchasers and Purchase Methods default entries."});
    QCOMPARE(count("Purchasers"), 0);
}

void TstDefaultRows::currencies_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("systemSymbol");
    QTest::addColumn<QStringList>("expected");

    // "kr" is not among the common symbols, so it gets its own default row ahead of all of them.
    QStringList krFirst = QStringList{"kr*"} + CommonCurrencies;
    QStringList dollarDefault = CommonCurrencies;
    dollarDefault[0] = "$*";
    QTest::addRow("empty table") << QStringList{} << "kr" << krFirst;
    QTest::addRow("system symbol among the common ones") << QStringList{} << "$" << dollarDefault;
    // An existing symbol keeps its row and flag; the other default loses it
    // only when a new default row is written.
    QTest::addRow("existing default of another symbol")
        << QStringList{"\u20AC*"} << "kr"
        << QStringList{"\u20AC", "kr*", "$", "\u00A3", "\u00A5", "AED", "AUD", "CAD", "CHF", "DKK", "EUR", "GBP",
                       "ILS", "ISK", "JPY", "MXN", "NOK", "NZD", "SEK", "USD", "ZAR"};
    // Existing symbols are matched without regard to case. The existing "usd" stands for "USD",
    // and "$" exists already, so neither is added again. No new default row is written, so "$"
    // keeps its flag.
    QTest::addRow("system symbol exists already")
        << QStringList{"usd", "$*"} << "USD"
        << QStringList{"usd", "$*", "\u00A3", "\u20AC", "\u00A5", "AED", "AUD", "CAD", "CHF", "DKK", "EUR", "GBP",
                       "ILS", "ISK", "JPY", "MXN", "NOK", "NZD", "SEK", "ZAR"};
}

void TstDefaultRows::currencies()
{
    QFETCH(QStringList, before);
    QFETCH(QString, systemSymbol);
    QFETCH(QStringList, expected);
    for (const QString &row : before) {
        Query q(db(), "insert into Currencies (CurrencySymbol, CurrencyDefault) values (:s, :d)");
        // The "*" a data row carries is stripped from the symbol and stored as the CurrencyDefault
        // flag instead.
        q.bind(":s", QString(row).remove('*')).bind(":d", row.endsWith('*'));
        QVERIFY(q.exec());
    }
    QVERIFY(AddDefaultCurrencies(systemSymbol, db()));
    QCOMPARE(rows("Currencies", "CurrencySymbol", "CurrencyDefault", "CurrencyID"), expected);
    // Once, not twice.
    QVERIFY(AddDefaultCurrencies(systemSymbol, db()));
    QCOMPARE(rows("Currencies", "CurrencySymbol", "CurrencyDefault", "CurrencyID"), expected);
    QVERIFY(messages_->messages.isEmpty());
}

void TstDefaultRows::currencyOfTheSystem()
{
    // "R" is what SystemCurrencySymbol is expected to give when the system locale reports an empty
    // currency symbol.
    App().Settings.CurrencySymbol = "R";
    const QString locale = QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    QCOMPARE(SystemCurrencySymbol(), locale.isEmpty() ? QStringLiteral("R") : locale);
}

void TstDefaultRows::currencyOfTheChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("currency"); // empty: the system's
    QTest::addRow("en") << LanguageEnglish << QString();
    QTest::addRow("de") << 8 << QStringLiteral("\u20AC");
    QTest::addRow("fr") << 7 << QStringLiteral("\u20AC");
}

// A new database made after the language was chosen: its default currency,
// and the delivery charges seeded before the currencies are in it too.
void TstDefaultRows::currencyOfTheChosenLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, currency);
    // An empty currency in the data means the expectation is whatever this machine's
    // SystemCurrencySymbol gives.
    if (currency.isEmpty())
        currency = SystemCurrencySymbol();
    QVERIFY(SetDictionaryLanguage(language));
    // Puts English back even when a failing QVERIFY or QCOMPARE returns from the slot early.
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    QCOMPARE(NewDatabaseCurrencySymbol(), currency);
    // The carriers and delivery charges are seeded before any currency exists, yet the charges
    // must still carry the chosen language's currency.
    QVERIFY(AddDefaultCarriersAndDeliveryPrices());
    QVERIFY(AddDefaultCurrencies());
    // The first Currencies row must be the language's currency, flagged as default.
    QCOMPARE(rows("Currencies", "CurrencySymbol", "CurrencyDefault", "CurrencyID").first(), currency + "*");
    Query q(db(), "select distinct DeliveryPriceCurrency from DeliveryPrices");
    QVERIFY(q.first());
    QCOMPARE(q.text("DeliveryPriceCurrency"), currency);
    // Every delivery charge shares that single currency; a second distinct value would fail here.
    QVERIFY(!q.next());
}

void TstDefaultRows::departmentCodes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("before"); // the rows there already
    QTest::addColumn<QStringList>("after");  // "*" marks the default
    // "Workshop" is inserted as the default. The seed's "Office" takes the flag from it, and the
    // seed adds its other codes after the existing row.
    QTest::addRow("English") << int(LanguageEnglish) << QStringList{"Workshop"}
                             << QStringList{"Workshop", "4001", "5001", "6001", "Sales", "Office*", "Engineering"};
    // Printed on the orders as "Kostenstelle: Verwaltung": in the language.
    QTest::addRow("German") << 8 << QStringList{"Workshop"}
                            << QStringList{"Workshop", "4001", "5001", "6001", "Vertrieb", "Verwaltung*", "Technik"};
    QTest::addRow("French") << 7 << QStringList{"Workshop"}
                            << QStringList{"Workshop", "4001", "5001", "6001", "Ventes", "Bureau*", "Ing\u00e9nierie"};
    // Rows another computer wrote in English count as there.
    QTest::addRow("German beside English rows")
        << 8 << QStringList{"Sales", "Office"} << QStringList{"Sales*", "Office", "4001", "5001", "6001", "Technik"};
}

void TstDefaultRows::departmentCodes()
{
    QFETCH(int, language);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QVERIFY(SetDictionaryLanguage(language));
    // Only the first of the rows there already is flagged as default; any later ones are inserted
    // unflagged.
    for (const QString &code : before)
        QVERIFY(execOk(QStringLiteral("insert into DepartmentCode (DepartmentCode, DepartmentCodeDefault) "
                                      "values ('%1', %2)").arg(code).arg(code == before.first() ? 1 : 0)));
    QVERIFY(AddDefaultDepartmentCodes());
    QCOMPARE(rows("DepartmentCode", "DepartmentCode", "DepartmentCodeDefault", "DepartmentCodeID"), after);
}

void TstDefaultRows::ownCompanyShippingAddress()
{
    TSettings &s = App().Settings;
    s.Name = "Robin Quill";
    s.Company = "Quill Fabrication";
    s.CompanyEmail = "office@quill.example";
    s.CompanyFax = "0113 000 0001";
    s.CompanyTel = "0113 000 0000";
    s.CompanyAddress1 = "Unit 4";
    s.CompanyAddress2 = "Mill Lane";
    s.CompanyAddress3 = "Holbeck";
    s.CompanyCity = "Leeds";
    s.CompanyRegion = "West Yorkshire";
    s.CompanyPostcode = "LS11 5AA";
    s.CompanyCountry = "United Kingdom";
    s.CompanyWeb = "https://quill.example";
    // An earlier default delivery address must lose its flag to the company's own address.
    exec("insert into ShippingAddresses (CompanyName, ShippingDefault) values ('Old depot', 1)");

    // Success is reported as a value above zero, not as a bool. seedsRunAgainAddNothing tests it
    // the same way.
    QVERIFY(AddOwnCompanyShippingAddress() > 0);
    QCOMPARE(rows("ShippingAddresses", "CompanyName", "ShippingDefault", "ShippingID"),
             (QStringList{"Old depot", "Quill Fabrication*"}));
    // ShippingID 2 is the row just seeded, since "Old depot" took ID 1.
    Query q(db(), "select ContactName, EmailAddress, FaxNumber, WorkPhone, Address1, Address2, Address3, City, "
                  "Region, PostalCode, Country, WebSite, AccountNumber, Notes, MobilePhone, HomePhone, "
                  "WorkExtension, VATNumber from ShippingAddresses where ShippingID = 2");
    QVERIFY(q.first());
    const QStringList stored = {q.text("ContactName"), q.text("EmailAddress"), q.text("FaxNumber"),
                                q.text("WorkPhone"),   q.text("Address1"),     q.text("Address2"),
                                q.text("Address3"),    q.text("City"),         q.text("Region"),
                                q.text("PostalCode"),  q.text("Country"),      q.text("WebSite")};
    QCOMPARE(stored, (QStringList{"Robin Quill", "office@quill.example", "0113 000 0001", "0113 000 0000", "Unit 4",
                                  "Mill Lane", "Holbeck", "Leeds", "West Yorkshire", "LS11 5AA", "United Kingdom",
                                  "https://quill.example"}));
    // Fields with no matching company setting must stay empty, not take a placeholder.
    for (const char *empty : {"AccountNumber", "Notes", "MobilePhone", "HomePhone", "WorkExtension", "VATNumber"})
        QVERIFY2(q.text(empty).isEmpty(), empty);
}

void TstDefaultRows::orderUnits_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("unitsLabel");
    QTest::addColumn<QStringList>("expected");
    const QStringList common = {"Feet", "Inches", "Metres", "Meters", "CuFt", "Gallons", "Litres", "Tonnes", "m3"};
    QTest::addRow("default label") << QStringList{} << "unit(s)" << QStringList{"unit(s)*"} + common;
    // An empty UnitsLabel setting falls back to "unit(s)" as the flagged default.
    QTest::addRow("empty setting") << QStringList{} << "" << QStringList{"unit(s)*"} + common;
    QTest::addRow("own label instead of unit(s)") << QStringList{} << "pcs" << QStringList{"pcs*"} + common;
    // Existing labels are found, not added twice, and keep their flags.
    QTest::addRow("existing units")
        << QStringList{"Metres", "unit(s)"} << "unit(s)"
        << QStringList{"Metres", "unit(s)", "Feet", "Inches", "Meters", "CuFt", "Gallons", "Litres", "Tonnes", "m3"};
}

void TstDefaultRows::orderUnits()
{
    QFETCH(QStringList, before);
    QFETCH(QString, unitsLabel);
    QFETCH(QStringList, expected);
    for (const QString &label : before) {
        // Existing labels are inserted unflagged. The "existing units" row expects them to stay
        // that way, since no default row is written when the label is found.
        Query q(db(), "insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values (:l, 0)");
        q.bind(":l", label);
        QVERIFY(q.exec());
    }
    // The seed is called with no arguments, so the label it flags comes from the UnitsLabel set
    // here.
    App().Settings.UnitsLabel = unitsLabel;
    QVERIFY(AddDefaultOrderUnits());
    QCOMPARE(rows("OrderUnits", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsID"), expected);
    QVERIFY(AddDefaultOrderUnits());
    QCOMPARE(rows("OrderUnits", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsID"), expected);
}

// A second settings file (another computer on the shared database, a lost
// settings file) runs every seed again: nothing is added twice and the
// defaults the user chose since stay where they are.
void TstDefaultRows::seedsRunAgainAddNothing_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<QStringList>("tables"); // table, text column, flag column, key; four per table
    QTest::addColumn<QString>("userChange");
    // Each row pairs a seed with the tables it writes and an update that moves the default, as a
    // user might, before the final run.
    QTest::addRow("carriers and delivery charges")
        << 0
        << QStringList{"Carriers", "CompanyName", "CarrierDefault", "CarrierID", "DeliveryPrices",
                       "DeliveryPriceDescription", "0", "DeliveryPriceID"}
        << "update Carriers set CarrierDefault = (CompanyName = 'DHL')";
    QTest::addRow("purchasers and payment methods")
        << 1
        << QStringList{"Purchasers", "PurchaserName", "0", "PurchaserID", "PaymentMethod", "PaymentMethodDescription",
                       "PaymentMethodDefault", "PaymentMethodID"}
        << "update PaymentMethod set PaymentMethodDefault = (PaymentMethodDescription = 'Cash')";
    QTest::addRow("department codes")
        << 2 << QStringList{"DepartmentCode", "DepartmentCode", "DepartmentCodeDefault", "DepartmentCodeID"}
        << "update DepartmentCode set DepartmentCodeDefault = (DepartmentCode = 'Sales')";
    // No address is left flagged, so a further run must not flag one again.
    QTest::addRow("own company as delivery address")
        << 3 << QStringList{"ShippingAddresses", "CompanyName", "ShippingDefault", "ShippingID"}
        << "update ShippingAddresses set ShippingDefault = 0";
    QTest::addRow("currencies") << 4 << QStringList{"Currencies", "CurrencySymbol", "CurrencyDefault", "CurrencyID"}
                                << "update Currencies set CurrencyDefault = (CurrencySymbol = 'EUR')";
    QTest::addRow("order units") << 5
                                 << QStringList{"OrderUnits", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsID"}
                                 << "update OrderUnits set OrderUnitsDefault = (OrderUnitsLabel = 'Feet')";
}

void TstDefaultRows::seedsRunAgainAddNothing()
{
    QFETCH(int, seed);
    QFETCH(QStringList, tables);
    QFETCH(QString, userChange);
    App().Settings.Name = "Robin Quill";
    App().Settings.Company = "Quill Fabrication";
    // Maps the data row's number to its seed, so each seed runs the same way three times. The
    // currency and unit seeds get fixed arguments so every run asks for the same symbol and label.
    auto run = [seed] {
        switch (seed) {
        case 0:
            return AddDefaultCarriersAndDeliveryPrices();
        case 1:
            return AddDefaultPurchasersAndPaymentMethods();
        case 2:
            return AddDefaultDepartmentCodes();
        case 3:
            return AddOwnCompanyShippingAddress() > 0;
        case 4:
            return AddDefaultCurrencies(QStringLiteral("kr"), db());
        default:
            return AddDefaultOrderUnits(QStringLiteral("unit(s)"), db());
        }
    };
    // Lists every row of each table in key order as "Table: text", with "*" when the row is
    // flagged. This single list is what the runs are compared by.
    auto snapshot = [&tables] {
        QStringList all;
        // Stops on whole groups of four, so a list with a partial group ignores the unfinished
        // group.
        for (qsizetype i = 0; i + 3 < tables.size(); i += 4) {
            // A "0" flag column means the table has none. The query then selects a constant 0
            // named NoFlag, and its rows never get "*". For example, Purchasers gives "Purchasers:
            // Robin Quill".
            const QString flag = tables[i + 2] == "0" ? QStringLiteral("0 as NoFlag") : tables[i + 2];
            const QString flagName = tables[i + 2] == "0" ? QStringLiteral("NoFlag") : tables[i + 2];
            Query q(db(), QStringLiteral("select %1, %2 from %3 order by %4")
                              .arg(tables[i + 1], flag, tables[i], tables[i + 3]));
            // A failed query becomes a one-entry list, so the comparison shows the error text
            // rather than passing on an empty list.
            if (!q.exec())
                return QStringList{"error: " + q.errorText()};
            while (q.next())
                all << tables[i] + ": " + q.text(tables[i + 1]) + (q.flag(flagName) ? "*" : "");
        }
        return all;
    };
    QVERIFY(run());
    const QStringList first = snapshot();
    // An empty snapshot would make the comparisons below pass without the seed having written
    // anything.
    QVERIFY(!first.isEmpty());
    QVERIFY(run());
    // The second run must add no row and move no flag.
    QCOMPARE(snapshot(), first);

    // The user's own choice of default survives a further run.
    exec(userChange);
    // Taken after the user's change, so the next run is checked against the moved default, not the
    // seeded one.
    const QStringList changed = snapshot();
    QVERIFY(run());
    QCOMPARE(snapshot(), changed);
    QVERIFY(messages_->messages.isEmpty());
}

// Builds the test executable's main, which runs every private slot. The generated moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstDefaultRows)
#include "tst_defaultrows.moc"
