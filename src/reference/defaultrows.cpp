#include "defaultrows.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "platform/clock.h"
#include "referencerows.h"
#include "rowlookup.h"

#include <QLocale>

namespace {

bool run(Query &q)
{
    return q.isPrepared() && q.exec();
}

// Whether a row of table already holds the text in column. A settings file
// of its own (a second computer on a shared database, a lost settings file)
// runs the seeds again: rows that are there stay as they are, so nothing is
// added twice and no default the user chose moves. Unknown after an error.
RowUse present(const QSqlDatabase &db, const char *table, const char *key, const char *column, const QString &text)
{
    return UsedByText(db, QLatin1String(table), QLatin1String(key), QLatin1String(column), text);
}

// The default rows are written in the language chosen, as the chart
// templates are. A row there in English or in that language (another
// computer's, or one from before the choice) counts as there.
RowUse presentInEither(const QSqlDatabase &db, const char *table, const char *key, const char *column,
                       const char *english)
{
    const RowUse inEnglish = present(db, table, key, column, QString::fromUtf8(english));
    if (inEnglish != RowUse::Free)
        return inEnglish;
    return present(db, table, key, column, TranslateText(english));
}

struct Charge {
    double price;
    const char *description;
};

// The default rows' texts in English; each is written in the language chosen.
const char *const CarrierNames[] = {"DHL", "TNT", "UPS", "FedEx", "Air Mail", "Normal Delivery"};
const Charge DeliveryCharges[] = {{5.0, "Standard Carriage"}, {10.0, "Express Carriage"}, {15.0, "Air Mail"},
                                  {0.0, "Normal Delivery"}};
// The department codes: numbers, the same in every language, then names,
// written in the language chosen.
const char *const DepartmentNumbers[] = {"4001", "5001", "6001"};
const char *const DepartmentNames[] = {"Sales", "Office", "Engineering"};
const char *const PaymentMethods[] = {"Unknown", "Account", "Invoice", "Cash", "Credit Card", "Cheque", "Debit Card",
                                      "Bank Transfer"};

} // namespace

bool AddDefaultCarriersAndDeliveryPrices(const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    Query carrier(db, QStringLiteral(
                          "insert into Carriers (CompanyName, EmailAddress, Address1, Address2, Address3, "
                          "AccountNumber, City, ContactName, Country, CreationDate, EditDate, FaxNumber, HomePhone, "
                          "MobilePhone, Notes, PostalCode, Region, Valid, VATNumber, WebSite, WorkExtension, "
                          "WorkPhone, CarrierDefault) "
                          "values (:p_CompanyName, :p_EmailAddress, :p_Address1, '', '', '', '', '', '', "
                          ":p_CreationDate, :p_EditDate, '', '', '', '', '', '', 1, '', '', '', '', :p_CarrierDefault)"));
    const QDateTime now = Clock::now();
    const QString toBeEntered = TranslateText("To be entered");
    for (const char *name : CarrierNames) {
        const QString company = TranslateText(name);
        const RowUse there = presentInEither(db, "Carriers", "CarrierID", "CompanyName", name);
        if (there == RowUse::Unknown)
            return false;
        if (there == RowUse::Used)
            continue;
        const bool isDefault = qstrcmp(name, "Normal Delivery") == 0;
        // The seeded default takes the flag like every other default writer does.
        if (isDefault) {
            Query clear(db, QStringLiteral("update Carriers set CarrierDefault = 0 where CarrierID >= 0"));
            if (!run(clear))
                return false;
        }
        carrier.bind(QStringLiteral(":p_CompanyName"), company)
            .bind(QStringLiteral(":p_EmailAddress"), toBeEntered)
            .bind(QStringLiteral(":p_Address1"), toBeEntered)
            .bind(QStringLiteral(":p_CreationDate"), now)
            .bind(QStringLiteral(":p_EditDate"), now)
            .bind(QStringLiteral(":p_CarrierDefault"), isDefault);
        if (!run(carrier))
            return false;
    }
    Query price(db, QStringLiteral("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, "
                                   "DeliveryPriceCurrency) "
                                   "values (:p_DeliveryPrice, :p_DeliveryPriceDescription, :p_DeliveryPriceCurrency)"));
    // A charge without a currency matches no order's currency.
    const QString currency = PriceCurrencySymbol(db);
    for (const Charge &c : DeliveryCharges) {
        const QString description = TranslateText(c.description);
        const RowUse there = presentInEither(db, "DeliveryPrices", "DeliveryPriceID", "DeliveryPriceDescription",
                                             c.description);
        if (there == RowUse::Unknown)
            return false;
        if (there == RowUse::Used)
            continue;
        price.bind(QStringLiteral(":p_DeliveryPrice"), c.price)
            .bind(QStringLiteral(":p_DeliveryPriceDescription"), description)
            .bind(QStringLiteral(":p_DeliveryPriceCurrency"), currency);
        if (!run(price))
            return false;
    }
    return tx.commit();
}

bool InsertDefaultPurchasersAndPaymentMethods(const QSqlDatabase &db, bool upgradeMode, const QString &purchaserName)
{
    auto fail = [&db] {
        ShowAfterTransaction(db, TranslateText(QStringLiteral(
                                     "An error occurred while adding the Purchasers and Purchase Methods default entries.")));
        return false;
    };
    TransactionScope tx(db);
    if (!tx.begun())
        return fail();
    // A nameless purchaser would only be an empty entry in the purchaser lists.
    if (!purchaserName.trimmed().isEmpty() && FindOrAddPurchaser(purchaserName, db) < 0)
        return fail();
    // An upgraded database of 2.1.1 has no default flag for payment methods
    // yet, and none is set when it gets one.
    Query method(db, upgradeMode ? QStringLiteral("insert into PaymentMethod (PaymentMethodDescription) "
                                                  "values (:p_PaymentMethodDescription)")
                                 : QStringLiteral("insert into PaymentMethod (PaymentMethodDescription, "
                                                  "PaymentMethodDefault) "
                                                  "values (:p_PaymentMethodDescription, :p_PaymentMethodDefault)"));
    for (const char *name : PaymentMethods) {
        const QString description = TranslateText(name);
        const RowUse there = presentInEither(db, "PaymentMethod", "PaymentMethodID", "PaymentMethodDescription", name);
        if (there == RowUse::Unknown)
            return fail();
        if (there == RowUse::Used)
            continue;
        const bool isDefault = !upgradeMode && qstrcmp(name, "Account") == 0;
        if (isDefault) {
            Query clear(db, QStringLiteral("update PaymentMethod set PaymentMethodDefault = 0 "
                                           "where PaymentMethodID >= 0"));
            if (!run(clear))
                return fail();
        }
        method.bind(QStringLiteral(":p_PaymentMethodDescription"), description);
        if (!upgradeMode)
            method.bind(QStringLiteral(":p_PaymentMethodDefault"), isDefault);
        if (!run(method))
            return fail();
    }
    return tx.commit() || fail();
}

bool AddDefaultPurchasersAndPaymentMethods(const QSqlDatabase &db)
{
    return InsertDefaultPurchasersAndPaymentMethods(db, false, App().Settings.Name);
}

QString SystemCurrencySymbol()
{
    const QString symbol = QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    return symbol.isEmpty() ? App().Settings.CurrencySymbol : symbol;
}

QString NewDatabaseCurrencySymbol()
{
    // A German or French company works in euros whatever the computer's
    // regional settings say.
    const auto country = CountryDefaultsOf(CurrentDictionaryLanguage());
    return country ? country->CurrencySymbol : SystemCurrencySymbol();
}

QString PriceCurrencySymbol(const QSqlDatabase &db)
{
    QString symbol;
    GetDefaultCurrencySymbol(true, symbol, db);
    return symbol.isEmpty() ? NewDatabaseCurrencySymbol() : symbol;
}

bool AddDefaultCurrencies(const QString &defaultSymbol, const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun() || !InsertCurrency(defaultSymbol, true, db))
        return false;
    // The pound, euro and yen signs as well as their codes.
    static const QStringList others = {
        QStringLiteral("$"),   QStringLiteral("\u00A3"), QStringLiteral("\u20AC"), QStringLiteral("\u00A5"),
        QStringLiteral("AED"), QStringLiteral("AUD"),    QStringLiteral("CAD"),    QStringLiteral("CHF"),
        QStringLiteral("DKK"), QStringLiteral("EUR"),    QStringLiteral("GBP"),    QStringLiteral("ILS"),
        QStringLiteral("ISK"), QStringLiteral("JPY"),    QStringLiteral("MXN"),    QStringLiteral("NOK"),
        QStringLiteral("NZD"), QStringLiteral("SEK"),    QStringLiteral("USD"),    QStringLiteral("ZAR"),
    };
    for (const QString &symbol : others)
        if (!InsertCurrency(symbol, false, db))
            return false;
    return tx.commit();
}

bool AddDefaultCurrencies(const QSqlDatabase &db)
{
    return AddDefaultCurrencies(NewDatabaseCurrencySymbol(), db);
}

bool AddDefaultDepartmentCodes(const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    std::vector<std::pair<const char *, QString>> codes;
    for (const char *number : DepartmentNumbers)
        codes.emplace_back(number, QString::fromLatin1(number));
    for (const char *name : DepartmentNames)
        codes.emplace_back(name, TranslateText(name));
    for (const auto &[english, text] : codes) {
        const RowUse there = presentInEither(db, "DepartmentCode", "DepartmentCodeID", "DepartmentCode", english);
        if (there == RowUse::Unknown)
            return false;
        if (there == RowUse::Used)
            continue;
        if (!InsertDepartmentCode(text, qstrcmp(english, "Office") == 0, db))
            return false;
    }
    return tx.commit();
}

int AddOwnCompanyShippingAddress(const QSqlDatabase &db)
{
    const TSettings &s = App().Settings;
    TDeliveryAddress a;
    a.ContactName = s.Name;
    a.CompanyName = s.Company;
    a.EmailAddress = s.CompanyEmail;
    a.FaxNumber = s.CompanyFax;
    a.WorkPhone = s.CompanyTel;
    a.Address1 = s.CompanyAddress1;
    a.Address2 = s.CompanyAddress2;
    a.Address3 = s.CompanyAddress3;
    a.City = s.CompanyCity;
    a.Region = s.CompanyRegion;
    a.PostalCode = s.CompanyPostcode;
    a.Country = s.CompanyCountry;
    a.WebSite = s.CompanyWeb;
    QList<qint64> same;
    if (!KeysWithTexts(db, QStringLiteral("ShippingAddresses"), QStringLiteral("ShippingID"),
                       {{QStringLiteral("CompanyName"), a.CompanyName}, {QStringLiteral("ContactName"), a.ContactName}},
                       same, 1))
        return 0;
    // The own company is there already (perhaps no longer the default: the
    // user's choice stands).
    if (!same.isEmpty())
        return int(same.first());
    return InsertDeliveryAddress(a, true, db);
}

bool AddDefaultOrderUnits(const QString &unitsLabel, const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    const QString defaultUnit = unitsLabel.isEmpty() ? TranslateText("unit(s)") : unitsLabel;
    if (FindOrAddOrderUnit(defaultUnit, true, db) < 0)
        return false;
    for (const char *unit : {"Feet", "Inches", "Metres", "Meters", "CuFt", "Gallons", "Litres", "Tonnes", "m3"})
        if (FindOrAddOrderUnit(QString::fromUtf8(unit), false, db) < 0)
            return false;
    return tx.commit();
}

bool AddDefaultOrderUnits(const QSqlDatabase &db)
{
    return AddDefaultOrderUnits(App().Settings.UnitsLabel, db);
}
