/*
 * Adapts the reference reads of suppliers, delivery addresses, department codes, currency and
 * purchasers to the order wizard's interface. Each method runs on db(), which is the connection
 * given at construction or else dbKavelund fetched afresh at each call. Each method copies the
 * rows into the wizard's choice types. List reads clear their output first and return false when
 * the query fails. ProgramReferenceData hands out one shared instance that follows dbKavelund.
 */
#include "orders/orderreferencedata.h"

#include "core/database/query.h"
#include "reference/referencerows.h"
#include "reference/rowlookup.h"
#include "reference/supplierrows.h"
#include "reference/suppliers.h"

#include <QSqlError>

namespace {

TOrderSupplier orderSupplierFrom(const TSupplier &s)
{
    TOrderSupplier o;
    o.SupplierID = s.SupplierID;
    // Assigning through the base reference copies only the supplier's text fields onto the order
    // supplier.
    static_cast<TSupplierFields &>(o) = s;
    return o;
}

} // namespace

ReferenceOrderData::ReferenceOrderData(const QSqlDatabase &db)
    : fixed_(true)
    , db_(db)
{
}

QSqlDatabase ReferenceOrderData::db() const
{
    // fixed_ is true only for the constructor taking a connection; a default-built instance looks
    // dbKavelund up again on every call.
    return fixed_ ? db_ : TdmOrders::dbKavelund();
}

bool ReferenceOrderData::readSuppliers(QList<TOrderSupplier> &suppliers)
{
    suppliers.clear();
    QList<TSupplier> records;
    // The records read are converted even when ok is false, so the caller gets whatever
    // ReadSupplierRecords filled in alongside the failure.
    const bool ok = ReadSupplierRecords(records, db());
    suppliers.reserve(records.size());
    for (const TSupplier &s : records)
        suppliers << orderSupplierFrom(s);
    return ok;
}

bool ReferenceOrderData::readSupplier(int supplierID, TOrderSupplier &supplier, bool &found)
{
    TSupplier record;
    // On failure, or when found comes back false, supplier keeps its previous contents.
    if (!ReadSupplier(supplierID, record, found, db()))
        return false;
    if (found)
        supplier = orderSupplierFrom(record);
    return true;
}

std::optional<double> ReferenceOrderData::supplierDiscount(int supplierID)
{
    return SupplierDiscount(supplierID, db());
}

bool ReferenceOrderData::readDeliveryAddresses(QList<TDeliveryChoice> &addresses)
{
    addresses.clear();
    Query q(db(), QStringLiteral("select ShippingID, CompanyName, ContactName, Address1, Address2, City, Region, "
                                "PostalCode, Country, ShippingDefault from ShippingAddresses "
                                "order by CompanyName, ShippingID"));
    if (!q.exec())
        return false;
    while (q.next()) {
        TDeliveryChoice a;
        a.ShippingID = int(q.integer(QStringLiteral("ShippingID")));
        a.CompanyName = q.text(QStringLiteral("CompanyName"));
        a.Text = DeliveryAddressText(q.text(QStringLiteral("ContactName")), q.text(QStringLiteral("Address1")),
                                     q.text(QStringLiteral("Address2")), q.text(QStringLiteral("City")),
                                     q.text(QStringLiteral("Region")), q.text(QStringLiteral("PostalCode")),
                                     q.text(QStringLiteral("Country")));
        a.IsDefault = q.flag(QStringLiteral("ShippingDefault"));
        addresses << a;
    }
    // A successful exec does not cover errors met while stepping through rows, so the last error
    // is checked after the loop.
    return q.lastError().type() == QSqlError::NoError;
}

bool ReferenceOrderData::readDepartmentCodes(QList<TDepartmentCodeChoice> &codes)
{
    codes.clear();
    Query q(db(), QStringLiteral("select DepartmentCode, DepartmentCodeDefault from DepartmentCode "
                                "order by DepartmentCode, DepartmentCodeID"));
    if (!q.exec())
        return false;
    while (q.next())
        codes << TDepartmentCodeChoice{q.text(QStringLiteral("DepartmentCode")),
                                       q.flag(QStringLiteral("DepartmentCodeDefault"))};
    return q.lastError().type() == QSqlError::NoError;
}

QString ReferenceOrderData::defaultCurrencySymbol(bool silent)
{
    QString symbol;
    GetDefaultCurrencySymbol(silent, symbol, db());
    return symbol;
}

int ReferenceOrderData::findPurchaser(const QString &name)
{
    // A blank or whitespace-only name gives -1 without a query, the same answer as no match or a
    // failed lookup.
    if (name.trimmed().isEmpty())
        return -1;
    QList<qint64> keys;
    // The trailing 1 limits the lookup to one key, so duplicate purchaser names yield a single ID.
    if (!KeysWithTexts(db(), QStringLiteral("Purchasers"), QStringLiteral("PurchaserID"),
                       {{QStringLiteral("PurchaserName"), name}}, keys, 1)
        || keys.isEmpty())
        return -1;
    return int(keys.first());
}

ReferenceOrderData &ProgramReferenceData()
{
    // Made on first call and default-built, so it follows dbKavelund rather than a fixed
    // connection.
    static ReferenceOrderData data;
    return data;
}
