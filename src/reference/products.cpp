/*
 * Reads and writes rows of the Products table and builds the data behind the product catalogue
 * tree. ReadProduct, AddProduct and UpdateProduct move one TProduct between the table and the
 * dialogs, and AddProduct passes its work to InsertProduct through a TNewProduct copy.
 * ReadProductCatalogue loads the supplier names and the product list in one call. GroupProducts
 * then places those entries under supplier groups, with an optional description prefix filter.
 * ProductNodeText and SupplierNodeText give the text a tree shows, while ParsePrice and PriceText
 * convert between typed price text and doubles.
 */
#include "products.h"

#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "core/numbertext.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "supplierrows.h"

#include <QHash>
#include <QSqlError>

namespace {

QString translated(const char *text)
{
    return TranslateText(QString::fromUtf8(text));
}

// Characters that may group the thousands of a number.
bool isGrouping(QChar c)
{
    // Space, no-break space, narrow no-break space, apostrophe and right single quotation mark;
    // ParsePrice keeps them and leaves their reading to ParseAmount.
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QLatin1Char('\'')
        || c == QChar(0x2019);
}

} // namespace

bool ReadProduct(int productID, TProduct &p, bool &found, const QSqlDatabase &db)
{
    // Cleared first, so found stays false after a failed prepare or exec and when no row matches;
    // in that case p keeps whatever it held.
    found = false;
    Query q(db, QStringLiteral("select ProductID, Description, OrderCode, UserDescription, Price, Price2, Price3, "
                               "PriceLabel1, PriceLabel2, PriceLabel3, PriceCurrency1, PriceCurrency2, "
                               "PriceCurrency3, DefaultStateID, SupplierID, OrderUnitsID, HideProduct "
                               "from Products where ProductID = :p_pid"));
    q.bind(QStringLiteral(":p_pid"), productID);
    if (!q.isPrepared() || !q.exec())
        return false;
    if (q.next()) {
        p.ProductID = int(q.integer(QStringLiteral("ProductID")));
        p.Description = q.text(QStringLiteral("Description"));
        p.OrderCode = q.text(QStringLiteral("OrderCode"));
        p.UserDescription = q.text(QStringLiteral("UserDescription"));
        p.Price = q.number(QStringLiteral("Price"));
        p.Price2 = q.number(QStringLiteral("Price2"));
        p.Price3 = q.number(QStringLiteral("Price3"));
        p.PriceLabel1 = q.text(QStringLiteral("PriceLabel1"));
        p.PriceLabel2 = q.text(QStringLiteral("PriceLabel2"));
        p.PriceLabel3 = q.text(QStringLiteral("PriceLabel3"));
        p.PriceCurrency1 = q.text(QStringLiteral("PriceCurrency1"));
        p.PriceCurrency2 = q.text(QStringLiteral("PriceCurrency2"));
        p.PriceCurrency3 = q.text(QStringLiteral("PriceCurrency3"));
        p.DefaultStateID = int(q.integer(QStringLiteral("DefaultStateID")));
        p.SupplierID = int(q.integer(QStringLiteral("SupplierID")));
        p.OrderUnitsID = int(q.integer(QStringLiteral("OrderUnitsID")));
        p.HideProduct = q.flag(QStringLiteral("HideProduct"));
        found = true;
    }
    // An error while fetching makes the call return false even after exec succeeded; no row and no
    // error gives true with found false.
    return q.lastError().type() == QSqlError::NoError;
}

int AddProduct(const TProduct &p, const QSqlDatabase &db)
{
    // ProductID is not copied: the new row gets its key from InsertProduct, whose return value is
    // passed on unchanged.
    TNewProduct n;
    n.OrderCode = p.OrderCode;
    n.Description = p.Description;
    n.Price = p.Price;
    n.DefaultStateID = p.DefaultStateID;
    n.SupplierID = p.SupplierID;
    n.PriceLabel1 = p.PriceLabel1;
    n.Price2 = p.Price2;
    n.PriceLabel2 = p.PriceLabel2;
    n.Price3 = p.Price3;
    n.PriceLabel3 = p.PriceLabel3;
    n.PriceCurrency1 = p.PriceCurrency1;
    n.PriceCurrency2 = p.PriceCurrency2;
    n.PriceCurrency3 = p.PriceCurrency3;
    n.OrderUnitsID = p.OrderUnitsID;
    n.UserDescription = p.UserDescription;
    n.HideProduct = p.HideProduct;
    return InsertProduct(n, db);
}

bool UpdateProduct(const TProduct &p, const QSqlDatabase &db)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    Query q(db, QStringLiteral(
                    "update Products set OrderCode = :p_ordercode, Description = :p_description, Price = :p_price, "
                    "Price2 = :P_Price2, Price3 = :P_Price3, PriceLabel1 = :P_PriceLabel1, "
                    "PriceLabel2 = :P_PriceLabel2, PriceLabel3 = :P_PriceLabel3, SupplierID = :p_supplierid, "
                    "HideProduct = :p_hideproduct, PriceCurrency1 = :p_PriceCurrency1, "
                    "PriceCurrency2 = :p_PriceCurrency2, PriceCurrency3 = :p_PriceCurrency3, "
                    "OrderUnitsID = :p_OrderUnitsID, UserDescription = :p_UserDescription where ProductID = :p_pid"));
    // Only the three price labels are cut, to PriceLabelWidth; DefaultStateID is not among the
    // columns set, so it keeps its stored value.
    q.bind(QStringLiteral(":p_ordercode"), p.OrderCode)
        .bind(QStringLiteral(":p_description"), p.Description)
        .bind(QStringLiteral(":p_price"), p.Price)
        .bind(QStringLiteral(":P_Price2"), p.Price2)
        .bind(QStringLiteral(":P_Price3"), p.Price3)
        .bind(QStringLiteral(":P_PriceLabel1"), cutText(p.PriceLabel1, PriceLabelWidth))
        .bind(QStringLiteral(":P_PriceLabel2"), cutText(p.PriceLabel2, PriceLabelWidth))
        .bind(QStringLiteral(":P_PriceLabel3"), cutText(p.PriceLabel3, PriceLabelWidth))
        .bind(QStringLiteral(":p_supplierid"), p.SupplierID)
        .bind(QStringLiteral(":p_hideproduct"), p.HideProduct)
        .bind(QStringLiteral(":p_PriceCurrency1"), p.PriceCurrency1)
        .bind(QStringLiteral(":p_PriceCurrency2"), p.PriceCurrency2)
        .bind(QStringLiteral(":p_PriceCurrency3"), p.PriceCurrency3)
        .bind(QStringLiteral(":p_OrderUnitsID"), p.OrderUnitsID)
        .bind(QStringLiteral(":p_UserDescription"), p.UserDescription)
        .bind(QStringLiteral(":p_pid"), p.ProductID);
    // rowsAffected() > 0 makes an update of a ProductID that has no row a failure, and the
    // short-circuit means commit is tried only after a row changed.
    return q.isPrepared() && q.exec() && q.rowsAffected() > 0 && tx.commit();
}

bool ParsePrice(const QString &text, double &value, QChar decimalSeparator)
{
    const QChar dec = decimalSeparator.isNull() ? App().DecimalSeparator : decimalSeparator;
    QString kept;
    // Everything but digits, '.', ',', the decimal separator and group marks is dropped, including
    // letters, currency signs and a minus; e.g. "€ -1.234,50" keeps " 1.234,50", which trimming
    // turns into "1.234,50" before ParseAmount reads it. A null separator argument falls back to
    // App().DecimalSeparator.
    for (QChar c : text)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',')
            || c == dec || isGrouping(c))
            kept += c;
    // ParseAmount never reads a separator as a factor of 100 or 1000 more
    // than the user meant, whichever the system's decimal separator is.
    return ParseAmount(kept.trimmed(), value, dec);
}

QString PriceText(double price)
{
    // Uses the program's display locale, not the system's, and a mask built from both the
    // product-price and the totals decimal settings.
    const DisplayLocale locale = DisplayLocale::program();
    return FormatFloat(PriceMaskFor(App().Settings.ProductPriceDP, App().Settings.TotalsDP), price, locale);
}

bool ReadProductCatalogue(TProductCatalogue &catalogue, const QSqlDatabase &db)
{
    catalogue = TProductCatalogue();
    // The catalogue is reset before anything is read, so no call returns data from an earlier one;
    // suppliers are read first, and a failure there returns false with the catalogue empty.
    if (!ReadSupplierNames(catalogue.suppliers, db))
        return false;
    Query q(db, QStringLiteral("select ProductID, SupplierID, Description, OrderCode, UserDescription from Products "
                               "order by Description, OrderCode, ProductID"));
    if (!q.isPrepared() || !q.exec()) {
        catalogue = TProductCatalogue();
        return false;
    }
    while (q.next()) {
        TProductListEntry p;
        p.ProductID = int(q.integer(QStringLiteral("ProductID")));
        p.SupplierID = int(q.integer(QStringLiteral("SupplierID")));
        p.Description = q.text(QStringLiteral("Description"));
        p.OrderCode = q.text(QStringLiteral("OrderCode"));
        p.UserDescription = q.text(QStringLiteral("UserDescription"));
        catalogue.products << p;
    }
    // An error while fetching also empties the catalogue, so neither the supplier names nor a
    // partial product list is handed back.
    if (q.lastError().type() != QSqlError::NoError) {
        catalogue = TProductCatalogue();
        return false;
    }
    return true;
}

QList<TProductGroup> GroupProducts(const TProductCatalogue &catalogue, const QString &filter)
{
    const QString wanted = cutText(filter, 254);
    QList<TProductGroup> groups;
    groups.reserve(catalogue.suppliers.size() + 1);
    // The "No Supplier" group sits at index 0, which is also the fallback index used below.
    TProductGroup none;
    none.SupplierID = 0;
    none.CompanyName = translated("No Supplier");
    groups << none;
    // Maps each SupplierID to its group's index; groups follow the order of catalogue.suppliers. A
    // SupplierID listed twice keeps only its later index, leaving the earlier group empty.
    QHash<int, qsizetype> groupOf;
    groupOf.reserve(catalogue.suppliers.size());
    for (const TSupplierName &s : catalogue.suppliers) {
        // A supplier numbered 0 would pose as "No Supplier": its products
        // are listed there.
        if (s.SupplierID == 0)
            continue;
        groupOf.insert(s.SupplierID, groups.size());
        groups << TProductGroup{s.SupplierID, s.CompanyName, {}};
    }
    for (const TProductListEntry &p : catalogue.products) {
        if (!wanted.isEmpty() && !p.Description.startsWith(wanted, Qt::CaseInsensitive))
            continue;
        // SupplierID 0 and any ID without a group fall back to index 0. E.g. suppliers 3 and 5,
        // products of suppliers 5 and 9: the product of 9 lands in "No Supplier", that of 5 under
        // supplier 5.
        groups[groupOf.value(p.SupplierID, 0)].products << p;
    }
    // Drops every group left empty, "No Supplier" included, so a filter that matches nothing
    // returns an empty list.
    groups.removeIf([](const TProductGroup &g) { return g.products.isEmpty(); });
    return groups;
}

QString ProductNodeText(const TProductListEntry &p)
{
    // Each empty field is replaced by its translated placeholder, so three parts and two
    // separators are always present; e.g. "Bolt", "" and "M6" give "Bolt, No Order Code, M6" with
    // the placeholder untranslated.
    const QString description = p.Description.isEmpty() ? translated("(No Description)") : p.Description;
    const QString code = p.OrderCode.isEmpty() ? translated("No Order Code") : p.OrderCode;
    const QString user = p.UserDescription.isEmpty() ? translated("No User Description") : p.UserDescription;
    return description + QStringLiteral(", ") + code + QStringLiteral(", ") + user;
}

QString SupplierNodeText(const TProductGroup &group)
{
    return group.CompanyName.isEmpty() ? translated("(No Company Name Entered)") : group.CompanyName;
}
