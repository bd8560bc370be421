#pragma once

#include "core/database/dmorders.h"
#include "reference/suppliers.h"

#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Products as the Products window and the product dialogs read and write
// them, and the catalogue tree of products under their suppliers.

// One product row, as the dialogs edit it.
struct TProduct {
    int ProductID = 0; // 0 until the row is written
    QString Description;
    QString OrderCode;
    QString UserDescription;
    double Price = 0.0;
    double Price2 = 0.0;
    double Price3 = 0.0;
    QString PriceLabel1;
    QString PriceLabel2;
    QString PriceLabel3;
    QString PriceCurrency1;
    QString PriceCurrency2;
    QString PriceCurrency3;
    int DefaultStateID = 0;
    int SupplierID = 0;
    int OrderUnitsID = 0;
    bool HideProduct = false;
};

// The product of that key; found is false (and the result true) when there is
// none. False after a database error.
bool ReadProduct(int productID, TProduct &product, bool &found, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Adds the product and returns its ProductID; 0 after a failure the user has
// been told about.
int AddProduct(const TProduct &product, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Writes the product's fields to the row of its ProductID. False when that
// failed or the row is gone; the caller tells the user.
bool UpdateProduct(const TProduct &product, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Reads a price typed into a price box. Letters, currency signs and the sign
// are dropped first (a price is never negative); what is left is read with
// either separator, so "12.50" is 12.5 also where "," is the decimal
// separator, and "1,234.50" and "1.234,50" are both 1234.5. False (value 0)
// when no number is left.
bool ParsePrice(const QString &text, double &value, QChar decimalSeparator = QChar());

// A price with the price mask (thousands grouped, the configured decimals)
// and the program's separators, as the price boxes show it.
QString PriceText(double price);

// -- the catalogue tree ---------------------------------------------------------

// One product as the tree lists it.
struct TProductListEntry {
    int ProductID = 0;
    int SupplierID = 0;
    QString Description;
    QString OrderCode;
    QString UserDescription;
};

// Every supplier and every product, read once.
struct TProductCatalogue {
    QList<TSupplierName> suppliers;    // by company name
    QList<TProductListEntry> products; // by description, then order code
};

// False after a database error (the catalogue is then empty).
bool ReadProductCatalogue(TProductCatalogue &catalogue, const QSqlDatabase &db = TdmOrders::dbKavelund());

// The products of one supplier, or of none (SupplierID 0: "No Supplier").
struct TProductGroup {
    int SupplierID = 0;
    QString CompanyName;
    QList<TProductListEntry> products;
};

// The products whose description begins with filter (without regard to case,
// also beyond ASCII; "%" and "_" mean only themselves; at most its first 254
// characters count), under their suppliers in company-name order. The group
// "No Supplier" comes first and holds the products of no supplier and of a
// supplier that no longer exists, so they can still be edited or removed.
// Suppliers without such products are left out.
QList<TProductGroup> GroupProducts(const TProductCatalogue &catalogue, const QString &filter);

// What the tree shows of a product: description, order code and user
// description, each or its placeholder, joined by ", ".
QString ProductNodeText(const TProductListEntry &product);
// What it shows of a supplier: its company name or a placeholder.
QString SupplierNodeText(const TProductGroup &group);
