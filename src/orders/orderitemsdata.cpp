/*
 * Reads the items step's reference data (suppliers, visible products, order units, delivery
 * prices, carriers and payment methods) through Query and returns it in the step's own structures.
 * Each list read clears its output first, then returns false when the statement fails to run or
 * the row loop ends with a database error, keeping any rows already gathered. The connection is
 * either the one given to the explicit constructor or, for a default-built object, the one
 * TdmOrders::dbKavelund returns at each call. Product rows are read by position through
 * productFrom, so ProductColumns and productFrom must change together.
 */
#include "orders/orderitemsdata.h"

#include "core/database/query.h"
#include "reference/referencerows.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Shared by the catalogue read and the single-product read; productFrom reads indexes 0 to 14 in
// exactly this order, so a column added or moved here must be matched there.
const QString ProductColumns = QStringLiteral(
    "ProductID, SupplierID, Description, OrderCode, UserDescription, Price, Price2, Price3, PriceLabel1, "
    "PriceLabel2, PriceLabel3, PriceCurrency1, PriceCurrency2, PriceCurrency3, OrderUnitsID");

// Read by position in the order of ProductColumns: looking columns up by
// name for every value of a catalogue of many thousand rows costs more than
// reading them.
TItemsProduct productFrom(Query &q)
{
    const QSqlQuery &r = q.raw();
    // A NULL column yields a null QString; it is replaced by an empty, non-null one so callers see
    // NULL and '' columns alike.
    auto text = [&r](int i) {
        const QString t = r.value(i).toString();
        return t.isNull() ? QString(QLatin1String("")) : t;
    };
    TItemsProduct p;
    p.ProductID = r.value(0).toInt();
    p.SupplierID = r.value(1).toInt();
    p.Description = text(2);
    p.OrderCode = text(3);
    p.UserDescription = text(4);
    // The three price levels in column order; a NULL price reads as 0.0, which PriceLevelOffered
    // treats as not offered unless the level has a label.
    p.Price = {r.value(5).toDouble(), r.value(6).toDouble(), r.value(7).toDouble()};
    p.PriceLabel = {text(8), text(9), text(10)};
    p.PriceCurrency = {text(11), text(12), text(13)};
    p.OrderUnitsID = r.value(14).toInt();
    return p;
}

} // namespace

// fixed_ pins this connection; the default constructor leaves fixed_ false so db() follows
// dbKavelund instead.
ReferenceOrderItemsData::ReferenceOrderItemsData(const QSqlDatabase &db)
    : fixed_(true)
    , db_(db)
{
}

QSqlDatabase ReferenceOrderItemsData::db() const
{
    // For the default instance the connection is asked for at every read rather than kept.
    return fixed_ ? db_ : TdmOrders::dbKavelund();
}

bool ReferenceOrderItemsData::readCatalogue(TItemsCatalogue &catalogue)
{
    // Reset first, so a failed read never leaves an earlier catalogue mixed with new rows.
    catalogue = TItemsCatalogue();
    {
        // Scoped so the supplier query is destroyed before the product query is built on the same
        // connection.
        Query q(db(), QStringLiteral("select SupplierID, CompanyName, AccountNumber, SalesContact, EmailAddress "
                                     "from Customers order by CompanyName, SupplierID"));
        if (!q.exec())
            return false;
        const QSqlQuery &r = q.raw();
        // next() returns false both at the end of the rows and on an error; the lastError check
        // after the loop tells the two apart.
        while (q.next())
            catalogue.suppliers << TItemsSupplier{r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(),
                                                  r.value(3).toString(), r.value(4).toString()};
        if (q.lastError().type() != QSqlError::NoError)
            return false;
    }
    // Hidden products are left out of the list; readProduct has no such filter, so a line's hidden
    // product can still be read by its ID.
    Query q(db(), QStringLiteral("select %1 from Products where HideProduct = 0 order by Description, ProductID")
                      .arg(ProductColumns));
    if (!q.exec())
        return false;
    while (q.next())
        catalogue.products << productFrom(q);
    return q.lastError().type() == QSqlError::NoError;
}

bool ReferenceOrderItemsData::readProduct(int productID, TItemsProduct &product, bool &found)
{
    // A missing product is not a failure: the result is true with found still false; false means
    // only that the query could not run or read.
    found = false;
    Query q(db(), QStringLiteral("select %1 from Products where ProductID = :P_ProductID").arg(ProductColumns));
    q.bind(QStringLiteral(":P_ProductID"), productID);
    if (!q.exec())
        return false;
    if (q.next()) {
        product = productFrom(q);
        found = true;
    }
    return q.lastError().type() == QSqlError::NoError;
}

QString ReferenceOrderItemsData::orderUnitsLabel(int productID)
{
    Query product(db(), QStringLiteral("select OrderUnitsID from Products where ProductID = :P_ProductID"));
    product.bind(QStringLiteral(":P_ProductID"), productID);
    if (!product.exec())
        return QString();
    // Unknown product: unitID stays 0 and the default unit's label is used instead.
    const bool found = product.next();
    const qint64 unitID = found ? product.integer(QStringLiteral("OrderUnitsID")) : 0;
    // Found, the product's own unit is looked up, and an ID that matches no unit gives an empty
    // label; not found, the lowest-numbered unit flagged default is taken, e.g. defaults 3 and 5
    // give unit 3's label. A failed query also gives an empty label.
    Query unit(db(), found ? QStringLiteral("select OrderUnitsLabel from OrderUnits where OrderUnitsID = "
                                            ":P_OrderUnitsID order by OrderUnitsID limit 1")
                           : QStringLiteral("select OrderUnitsLabel from OrderUnits where OrderUnitsDefault <> 0 "
                                            "order by OrderUnitsID limit 1"));
    if (found)
        unit.bind(QStringLiteral(":P_OrderUnitsID"), unitID);
    return unit.first() ? unit.text(QStringLiteral("OrderUnitsLabel")) : QString();
}

bool ReferenceOrderItemsData::readDeliveryPrices(QList<TDeliveryPriceChoice> &prices)
{
    prices.clear();
    // Cheapest price first, ties in ID order.
    Query q(db(), QStringLiteral("select DeliveryPriceID, DeliveryPrice, DeliveryPriceDescription, "
                                 "DeliveryPriceCurrency from DeliveryPrices order by DeliveryPrice asc, "
                                 "DeliveryPriceID"));
    if (!q.exec())
        return false;
    while (q.next())
        prices << TDeliveryPriceChoice{int(q.integer(QStringLiteral("DeliveryPriceID"))),
                                       q.number(QStringLiteral("DeliveryPrice")),
                                       q.text(QStringLiteral("DeliveryPriceCurrency")),
                                       q.text(QStringLiteral("DeliveryPriceDescription"))};
    return q.lastError().type() == QSqlError::NoError;
}

bool ReferenceOrderItemsData::readCarriers(QList<TCarrierChoice> &carriers)
{
    carriers.clear();
    // distinct collapses rows with equal company, contact and default flag; two rows that differ
    // only in the flag still both appear.
    Query q(db(), QStringLiteral("select distinct CompanyName, ContactName, CarrierDefault from Carriers "
                                 "order by CompanyName, ContactName"));
    if (!q.exec())
        return false;
    while (q.next())
        carriers << TCarrierChoice{q.text(QStringLiteral("CompanyName")), q.text(QStringLiteral("ContactName")),
                                   q.flag(QStringLiteral("CarrierDefault"))};
    return q.lastError().type() == QSqlError::NoError;
}

bool ReferenceOrderItemsData::readPaymentMethods(QList<TPaymentMethodChoice> &methods)
{
    methods.clear();
    Query q(db(), QStringLiteral("select PaymentMethodID, PaymentMethodDescription, PaymentMethodDefault from "
                                 "PaymentMethod order by PaymentMethodDescription, PaymentMethodID"));
    if (!q.exec())
        return false;
    while (q.next())
        methods << TPaymentMethodChoice{int(q.integer(QStringLiteral("PaymentMethodID"))),
                                        q.text(QStringLiteral("PaymentMethodDescription")),
                                        q.flag(QStringLiteral("PaymentMethodDefault"))};
    return q.lastError().type() == QSqlError::NoError;
}

// The carrier list carries no IDs, so the ID is looked up from the chosen names.
int ReferenceOrderItemsData::findCarrierID(const QString &companyName, const QString &contactName)
{
    return FindCarrierID(companyName, contactName, db());
}

ReferenceOrderItemsData &ProgramOrderItemsData()
{
    // Built on first use with the default constructor, so it follows dbKavelund.
    static ReferenceOrderItemsData data;
    return data;
}
