#include "referencerows.h"

#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "platform/clock.h"

namespace {

// Takes the default flag from every row of a table. The statements are fixed
// texts, chosen by the caller.
bool clearDefaults(const QSqlDatabase &db, const QString &statement)
{
    Query q(db, statement);
    return q.isPrepared() && q.exec();
}

// The key of the first row whose text column equals text without regard to
// case, or -1. Compared here rather than in SQL, as the database folds only
// ASCII letters and symbols such as "zł" must match "ZŁ". The tables are a
// few dozen rows.
qint64 findByText(const QSqlDatabase &db, const QString &select, const QString &keyColumn,
                  const QString &textColumn, const QString &text)
{
    Query q(db, select);
    if (!q.isPrepared() || !q.exec())
        return -1;
    const QString wanted = cut255(text);
    while (q.next())
        if (q.text(textColumn).compare(wanted, Qt::CaseInsensitive) == 0)
            return q.integer(keyColumn);
    return -1;
}

} // namespace

bool InsertCurrency(const QString &symbol, bool isDefault, const QSqlDatabase &db)
{
    if (symbol.isEmpty())
        return true;
    if (findByText(db, QStringLiteral("select CurrencyID, CurrencySymbol from Currencies order by CurrencyID"),
                   QStringLiteral("CurrencyID"), QStringLiteral("CurrencySymbol"), symbol)
        >= 0)
        return true;

    TransactionScope tx(db);
    bool ok = tx.begun();
    if (ok && isDefault)
        ok = clearDefaults(db, QStringLiteral("update Currencies set CurrencyDefault = 0 where CurrencyID >= 0"));
    if (ok) {
        Query q(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) "
                                   "values (:P_CurrencySymbol, :P_CurrencyDefault)"));
        q.bind(QStringLiteral(":P_CurrencySymbol"), symbol).bind(QStringLiteral(":P_CurrencyDefault"), isDefault);
        ok = q.isPrepared() && q.exec() && tx.commit();
    }
    if (!ok)
        ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while adding the new Currency Symbol.")));
    return ok;
}

bool InsertDepartmentCode(const QString &code, bool isDefault, const QSqlDatabase &db)
{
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
    auto fail = [](int result) {
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while adding the New Delivery Address.")));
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
    if (!q.isPrepared() || !q.exec())
        return fail(0);
    const qint64 id = q.lastInsertId();
    if (id <= 0)
        return fail(-1);
    if (!tx.commit())
        return fail(0);
    return int(id);
}

int FindOrAddOrderUnit(const QString &label, bool isDefault, const QSqlDatabase &db)
{
    if (label.isEmpty())
        return 0;
    const qint64 existing =
        findByText(db, QStringLiteral("select OrderUnitsID, OrderUnitsLabel from OrderUnits order by OrderUnitsID"),
                   QStringLiteral("OrderUnitsID"), QStringLiteral("OrderUnitsLabel"), label);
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
        id = ok ? q.lastInsertId() : -1;
        ok = ok && id > 0 && tx.commit();
    }
    if (!ok) {
        ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while adding the new Order Unit.")));
        return -1;
    }
    return int(id);
}

bool GetDefaultCurrencySymbol(bool silent, QString &symbol, const QSqlDatabase &db)
{
    symbol.clear();
    Query q(db, QStringLiteral("select CurrencySymbol from Currencies where CurrencyDefault <> 0 order by CurrencyID"));
    if (!q.isPrepared() || !q.exec()) {
        if (!silent)
            ShowInfoMessage(TranslateText(QStringLiteral("Unable to retrieve the Default Currency Symbol")));
        return false;
    }
    if (!q.next()) {
        if (!silent)
            ShowInfoMessage(TranslateText(QStringLiteral("Unable to find a Default Currency Symbol.")));
        return false;
    }
    symbol = q.text(QStringLiteral("CurrencySymbol"));
    return true;
}
