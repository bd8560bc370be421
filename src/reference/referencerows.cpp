/*
 * Inserts, looks up and deletes rows of small reference tables: currencies, department codes,
 * delivery addresses, order units, carriers, payment methods, delivery prices and purchasers.
 * Inserts that may make a row the default first clear the table's default flag on every row,
 * inside the same transaction as the insert. Look-ups by text go through findByText or
 * KeysWithTexts; deletes of rows that orders or products may refer to go through DeleteIfUnused
 * with a usage check, the others through deleteRow. Some functions report failures with
 * ShowAfterTransaction, while others return false and leave reporting to the caller.
 */
#include "referencerows.h"

#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "platform/clock.h"
#include "rowlookup.h"

namespace {

// Takes the default flag from every row of a table. The statements are fixed
// texts, chosen by the caller.
bool clearDefaults(const QSqlDatabase &db, const QString &statement)
{
    // The caller's statement sets the flag to 0 on every row with a non-negative key.
    Query q(db, statement);
    return q.isPrepared() && q.exec();
}

// The key of the first row (lowest key) whose text column equals text
// without regard to case, or -1; also -1 when the look-up failed.
qint64 findByText(const QSqlDatabase &db, const QString &table, const QString &keyColumn,
                  const QList<ColumnText> &texts)
{
    // A failed look-up and a look-up with no match both give -1, so callers cannot tell them
    // apart.
    QList<qint64> keys;
    if (!KeysWithTexts(db, table, keyColumn, texts, keys, 1) || keys.isEmpty())
        return -1;
    return keys.first();
}

// A plain delete (with the parameter :key) in its own transaction; the
// message when it failed.
bool deleteRow(const QSqlDatabase &db, const QString &statement, qint64 key, const QString &failure)
{
    // The steps short-circuit in order: the delete runs only in a begun transaction, and commit
    // only after it succeeded; every failure shows the one translated message.
    TransactionScope tx(db);
    Query q(db, statement);
    q.bind(QStringLiteral(":key"), key);
    if (tx.begun() && q.isPrepared() && q.exec() && tx.commit())
        return true;
    ShowAfterTransaction(db, TranslateText(failure));
    return false;
}

} // namespace

bool InsertCurrency(const QString &symbol, bool isDefault, const QSqlDatabase &db)
{
    // An empty symbol is taken as success without touching the table.
    if (symbol.isEmpty())
        return true;
    // A look-up error counts as no row: the insert then reports the trouble.
    if (findByText(db, QStringLiteral("Currencies"), QStringLiteral("CurrencyID"),
                   {{QStringLiteral("CurrencySymbol"), symbol}})
        >= 0)
        return true;

    // Reaching here means no row with the symbol exists; an existing symbol returns true above
    // without an insert and without changing its default flag.
    TransactionScope tx(db);
    bool ok = tx.begun();
    // Defaults are cleared before the insert, so the new row's flag is not cleared with the
    // others.
    if (ok && isDefault)
        ok = clearDefaults(db, QStringLiteral("update Currencies set CurrencyDefault = 0 where CurrencyID >= 0"));
    if (ok) {
        Query q(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) "
                                   "values (:P_CurrencySymbol, :P_CurrencyDefault)"));
        q.bind(QStringLiteral(":P_CurrencySymbol"), symbol).bind(QStringLiteral(":P_CurrencyDefault"), isDefault);
        ok = q.isPrepared() && q.exec() && tx.commit();
    }
    // Any failed step, from begin to commit, gives the same message.
    if (!ok)
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while adding the new Currency Symbol.")));
    return ok;
}

bool InsertDepartmentCode(const QString &code, bool isDefault, const QSqlDatabase &db)
{
    // Unlike InsertCurrency, there is no duplicate check and no message here; the caller reports a
    // false result.
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    if (isDefault
        && !clearDefaults(db, QStringLiteral("update DepartmentCode set DepartmentCodeDefault = 0 "
                                             "where DepartmentCodeID >= 0")))
        return false;
    Query q(db, QStringLiteral("insert into DepartmentCode (DepartmentCode, DepartmentCodeDefault) "
                               "values (:P_DepartmentCode, :P_DepartmentCodeDefault)"));
    q.bind(QStringLiteral(":P_DepartmentCode"), code).bind(QStringLiteral(":P_DepartmentCodeDefault"), isDefault);
    return q.isPrepared() && q.exec() && tx.commit();
}

int InsertDeliveryAddress(const TDeliveryAddress &a, bool isDefault, const QSqlDatabase &db)
{
    // Every failure path goes through fail, which shows the message and returns the code given.
    auto fail = [&db](int result) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An Error occurred while adding the New Delivery Address.")));
        return result;
    };
    TransactionScope tx(db);
    if (!tx.begun())
        return fail(0);
    if (isDefault
        && !clearDefaults(db, QStringLiteral("update ShippingAddresses set ShippingDefault = 0 where ShippingID >= 0")))
        return fail(0);
    Query q(db, QStringLiteral(
                    "insert into ShippingAddresses (ContactName, AccountNumber, CompanyName, EmailAddress, Notes, "
                    "FaxNumber, MobilePhone, HomePhone, WorkExtension, WorkPhone, Country, Region, PostalCode, City, "
                    "Address1, Address2, Address3, CreationDate, EditDate, WebSite, VATNumber, ShippingDefault) "
                    "values (:P_ContactName, :P_AccountNumber, :P_CompanyName, :P_EmailAddress, :P_Notes, "
                    ":P_FaxNumber, :P_MobilePhone, :P_HomePhone, :P_WorkExtension, :P_WorkPhone, :P_Country, "
                    ":P_Region, :P_PostalCode, :P_City, :P_Address1, :P_Address2, :P_Address3, :P_CreationDate, "
                    ":P_EditDate, :P_WebSite, :P_VATNumber, :P_ShippingDefault)"));
    // One clock reading for both dates, so CreationDate and EditDate are equal on a new row.
    const QDateTime now = Clock::now();
    q.bind(QStringLiteral(":P_ContactName"), a.ContactName)
        .bind(QStringLiteral(":P_AccountNumber"), a.AccountNumber)
        .bind(QStringLiteral(":P_CompanyName"), a.CompanyName)
        .bind(QStringLiteral(":P_EmailAddress"), a.EmailAddress)
        .bind(QStringLiteral(":P_Notes"), a.Notes)
        .bind(QStringLiteral(":P_FaxNumber"), a.FaxNumber)
        .bind(QStringLiteral(":P_MobilePhone"), a.MobilePhone)
        .bind(QStringLiteral(":P_HomePhone"), a.HomePhone)
        .bind(QStringLiteral(":P_WorkExtension"), a.WorkExtension)
        .bind(QStringLiteral(":P_WorkPhone"), a.WorkPhone)
        .bind(QStringLiteral(":P_Country"), a.Country)
        .bind(QStringLiteral(":P_Region"), a.Region)
        .bind(QStringLiteral(":P_PostalCode"), a.PostalCode)
        .bind(QStringLiteral(":P_City"), a.City)
        .bind(QStringLiteral(":P_Address1"), a.Address1)
        .bind(QStringLiteral(":P_Address2"), a.Address2)
        .bind(QStringLiteral(":P_Address3"), a.Address3)
        .bind(QStringLiteral(":P_CreationDate"), now)
        .bind(QStringLiteral(":P_EditDate"), now)
        .bind(QStringLiteral(":P_WebSite"), a.WebSite)
        .bind(QStringLiteral(":P_VATNumber"), a.VATNumber)
        .bind(QStringLiteral(":P_ShippingDefault"), isDefault);
    // A failed prepare or exec returns 0 through fail, and nothing is committed.
    if (!q.isPrepared() || !q.exec())
        return fail(0);
    const qint64 id = q.lastInsertId();
    // An insert that yields no positive key returns -1, apart from the 0 of other failures, and
    // leaves the transaction uncommitted.
    if (id <= 0)
        return fail(-1);
    if (!tx.commit())
        return fail(0);
    return int(id);
}

int FindOrAddOrderUnit(const QString &label, bool isDefault, const QSqlDatabase &db)
{
    // Three outcomes: 0 for an empty label without any database access, the existing key when the
    // label is found, otherwise the new key or -1 after a reported failure.
    if (label.isEmpty())
        return 0;
    const qint64 existing = findByText(db, QStringLiteral("OrderUnits"), QStringLiteral("OrderUnitsID"),
                                       {{QStringLiteral("OrderUnitsLabel"), label}});
    if (existing >= 0)
        return int(existing);

    qint64 id = -1;
    TransactionScope tx(db);
    bool ok = tx.begun();
    if (ok && isDefault)
        ok = clearDefaults(db, QStringLiteral("update OrderUnits set OrderUnitsDefault = 0 where OrderUnitsID >= 0"));
    if (ok) {
        Query q(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) "
                                   "values (:P_OrderUnitsLabel, :P_OrderUnitsDefault)"));
        q.bind(QStringLiteral(":P_OrderUnitsLabel"), label).bind(QStringLiteral(":P_OrderUnitsDefault"), isDefault);
        ok = q.isPrepared() && q.exec();
        // The key is read only after a successful exec, and commit needs a positive key.
        id = ok ? q.lastInsertId() : -1;
        ok = ok && id > 0 && tx.commit();
    }
    if (!ok) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An error occurred while adding the new Order Unit.")));
        return -1;
    }
    return int(id);
}

bool GetDefaultCurrencySymbol(bool silent, QString &symbol, const QSqlDatabase &db)
{
    symbol.clear();
    // When several rows are flagged as default, the one with the lowest CurrencyID wins.
    Query q(db, QStringLiteral("select CurrencySymbol from Currencies where CurrencyDefault <> 0 order by CurrencyID"));
    if (!q.isPrepared() || !q.exec()) {
        if (!silent)
            ShowInfoMessage(TranslateText(QStringLiteral("Unable to retrieve the Default Currency Symbol")));
        return false;
    }
    // No flagged row counts as failure too; silent suppresses the message in both cases, and
    // symbol stays empty.
    if (!q.next()) {
        if (!silent)
            ShowInfoMessage(TranslateText(QStringLiteral("Unable to find a Default Currency Symbol.")));
        return false;
    }
    symbol = q.text(QStringLiteral("CurrencySymbol"));
    return true;
}

bool DeleteDeliveryAddressIfUnused(int shippingID, const QSqlDatabase &db)
{
    // The check looks for any supplier order that names this address; the two texts are the
    // messages for a failed check and a failed delete.
    return DeleteIfUnused(
        db,
        [&] {
            return UsedBy(db, QStringLiteral("select OrderID from SupplierOrders where ShippingAddressID = :key limit 1"),
                          shippingID);
        },
        QStringLiteral("delete from ShippingAddresses where ShippingID = :key"), shippingID,
        QStringLiteral("An error occurred while attempting to check if the Delivery Address was being used."),
        QStringLiteral("An error occurred while deleting the Delivery Address"));
}

int FindCarrierID(const QString &companyName, const QString &contactName, const QSqlDatabase &db)
{
    // Both company and contact name must match; -1 means no match or a failed look-up.
    return int(findByText(db, QStringLiteral("Carriers"), QStringLiteral("CarrierID"),
                          {{QStringLiteral("CompanyName"), companyName}, {QStringLiteral("ContactName"), contactName}}));
}

bool DeleteCarrierIfUnused(int carrierID, const QSqlDatabase &db)
{
    return DeleteIfUnused(
        db,
        [&] {
            // A carrier counts as in use while any supplier order names it.
            return UsedBy(db, QStringLiteral("select OrderID from SupplierOrders where CarrierID = :key limit 1"),
                          carrierID);
        },
        QStringLiteral("delete from Carriers where CarrierID = :key"), carrierID,
        QStringLiteral("An error occurred while attempting to check if the Delivery Method was being used."),
        QStringLiteral("An error occurred while deleting the Delivery Method"));
}

bool DeleteDepartmentCode(int departmentCodeID, const QSqlDatabase &db)
{
    // Deleted without any usage check, unlike carriers and delivery addresses.
    return deleteRow(db, QStringLiteral("delete from DepartmentCode where DepartmentCodeID = :key"), departmentCodeID,
                     QStringLiteral("An error occurred while deleting the Department Code"));
}

bool InsertPaymentMethod(const QString &description, bool isDefault, const QSqlDatabase &db)
{
    // No duplicate check and no message: a false result is left to the caller to report.
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    if (isDefault
        && !clearDefaults(db, QStringLiteral("update PaymentMethod set PaymentMethodDefault = 0 "
                                             "where PaymentMethodID >= 0")))
        return false;
    Query q(db, QStringLiteral("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) "
                               "values (:P_PaymentMethodDescription, :P_PaymentMethodDefault)"));
    q.bind(QStringLiteral(":P_PaymentMethodDescription"), description)
        .bind(QStringLiteral(":P_PaymentMethodDefault"), isDefault);
    return q.isPrepared() && q.exec() && tx.commit();
}

int FindPaymentMethodID(const QString &description, const QSqlDatabase &db)
{
    // Compared with the description cut as the insert cut it, so a long
    // description is found again.
    return int(findByText(db, QStringLiteral("PaymentMethod"), QStringLiteral("PaymentMethodID"),
                          {{QStringLiteral("PaymentMethodDescription"), description}}));
}

bool DeletePaymentMethod(int paymentMethodID, const QSqlDatabase &db)
{
    return deleteRow(db, QStringLiteral("delete from PaymentMethod where PaymentMethodID = :key"), paymentMethodID,
                     QStringLiteral("An error occurred while deleting the Payment Method"));
}

bool InsertDeliveryPrice(const QString &description, const QString &currencySymbol, double price,
                         const QSqlDatabase &db)
{
    // No default flag and no message here; the price is stored with the currency text as given.
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    Query q(db, QStringLiteral("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, "
                               "DeliveryPriceCurrency) values (:P_DeliveryPrice, :P_DeliveryPriceDescription, "
                               ":P_DeliveryPriceCurrency)"));
    q.bind(QStringLiteral(":P_DeliveryPrice"), price)
        .bind(QStringLiteral(":P_DeliveryPriceDescription"), description)
        .bind(QStringLiteral(":P_DeliveryPriceCurrency"), currencySymbol);
    return q.isPrepared() && q.exec() && tx.commit();
}

bool DeleteDeliveryPrice(int deliveryPriceID, const QSqlDatabase &db)
{
    return deleteRow(db, QStringLiteral("delete from DeliveryPrices where DeliveryPriceID = :key"), deliveryPriceID,
                     QStringLiteral("An error occurred while deleting the Delivery Price"));
}

bool DeleteCurrencyIfUnused(int currencyID, const QString &symbol, const QSqlDatabase &db)
{
    // Returns the first result other than RowUse::Free; a failed read of the stored symbol gives
    // RowUse::Unknown before any table is searched.
    auto use = [&] {
        // The list may show an older symbol than the one stored: both count.
        QStringList symbols{symbol};
        Query stored(db, QStringLiteral("select CurrencySymbol from Currencies where CurrencyID = :key"));
        stored.bind(QStringLiteral(":key"), currencyID);
        if (!stored.isPrepared() || !stored.exec())
            return RowUse::Unknown;
        // A stored symbol equal to the listed one by SameText is not added again, and a missing
        // row leaves only the listed symbol. E.g. listed "EUR", stored "€": both are searched in
        // all five columns, at most ten look-ups.
        if (stored.next() && !SameText(stored.text(QStringLiteral("CurrencySymbol")), symbol))
            symbols << stored.text(QStringLiteral("CurrencySymbol"));
        struct Place {
            const char *table, *key, *column;
        };
        static constexpr Place places[] = {
            {"SupplierOrders", "OrderID", "OrderCurrency"},
            {"DeliveryPrices", "DeliveryPriceID", "DeliveryPriceCurrency"},
            {"Products", "ProductID", "PriceCurrency1"},
            {"Products", "ProductID", "PriceCurrency2"},
            {"Products", "ProductID", "PriceCurrency3"},
        };
        for (const QString &s : symbols)
            for (const Place &p : places) {
                const RowUse used = UsedByText(db, QLatin1String(p.table), QLatin1String(p.key),
                                            QLatin1String(p.column), s);
                if (used != RowUse::Free)
                    return used;
            }
        return RowUse::Free;
    };
    return DeleteIfUnused(db, use, QStringLiteral("delete from Currencies where CurrencyID = :key"), currencyID,
                          QString(), QStringLiteral("An error occurred while deleting the Currency"));
}

bool DeleteOrderUnitIfUnused(int orderUnitsID, const QSqlDatabase &db)
{
    return DeleteIfUnused(
        db,
        [&] {
            // An order unit counts as in use while any product refers to it.
            return UsedBy(db, QStringLiteral("select ProductID from Products where OrderUnitsID = :key limit 1"),
                          orderUnitsID);
        },
        QStringLiteral("delete from OrderUnits where OrderUnitsID = :key"), orderUnitsID, QString(),
        QStringLiteral("An error occurred while deleting the Order Unit."));
}

int FindOrAddPurchaser(const QString &name, const QSqlDatabase &db)
{
    // A blank or whitespace-only name gives -1 without a look-up.
    if (name.trimmed().isEmpty())
        return -1;
    QList<qint64> keys;
    // Unlike FindOrAddOrderUnit, a failed look-up is a failure here rather than a reason to
    // insert, and no message is shown on any failure.
    if (!KeysWithTexts(db, QStringLiteral("Purchasers"), QStringLiteral("PurchaserID"),
                       {{QStringLiteral("PurchaserName"), name}}, keys, 1))
        return -1;
    if (!keys.isEmpty())
        return int(keys.first());
    // The insert gets its own transaction, begun only after the look-up found no match.
    TransactionScope tx(db);
    if (!tx.begun())
        return -1;
    Query q(db, QStringLiteral("insert into Purchasers (PurchaserName) values (:p_PurchaserName)"));
    q.bind(QStringLiteral(":p_PurchaserName"), name);
    if (!q.isPrepared() || !q.exec())
        return -1;
    const qint64 id = q.lastInsertId();
    // A non-positive key leaves the transaction uncommitted and returns -1.
    return id > 0 && tx.commit() ? int(id) : -1;
}
