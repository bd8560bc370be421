#pragma once

#include "core/database/dmorders.h"
#include "reference/rowlookup.h"
#include "reference/supplierfields.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

// Suppliers (Customers rows) and products as the order wizard, the imports,
// the new order from ACT!, the sample orders and the delete commands of the
// supplier and product lists add, find and remove them. Each operation
// reports its own database errors to the user and returns its failure value;
// texts are cut to their column's 255 characters; text look-ups compare
// without regard to case, also beyond ASCII, as the stored database did.

// A new supplier's texts (Notes is cut to 255 like the others) and discount.
struct TNewSupplier : TSupplierFields {
    QString SpouseName;
    QString Hometown;
    double Discount = 0.0; // a percentage such as 2.5
};

// Adds the supplier, created and edited now. Returns its SupplierID; 0 after a
// database error and -1 when no key came back, in both cases after telling
// the user.
int InsertSupplier(const TNewSupplier &supplier, const QSqlDatabase &db = TdmOrders::dbKavelund());

// The SupplierID of the supplier with that contact, company and e-mail
// address (the highest key when several match); -1 when there is none or the
// look-up failed (the user is told).
int FindSupplier(const QString &salesContact, const QString &companyName, const QString &emailAddress,
                 const QSqlDatabase &db = TdmOrders::dbKavelund());

// The SupplierID of the supplier with that company name (the highest key when
// several match), with its e-mail address and contact; -1 when there is none
// or the look-up failed (the user is told), and the out-arguments are then
// left as they were.
int FindSupplierByCompanyName(const QString &companyName, QString &emailAddress, QString &salesContact,
                              const QSqlDatabase &db = TdmOrders::dbKavelund());

// Every supplier's key by company name, compared as FindSupplierByCompanyName
// compares, for a run that finds many suppliers by name while it holds the
// database. False after a database error (the user is told).
bool LoadSupplierCompanies(TextKeyIndex &index, const QSqlDatabase &db = TdmOrders::dbKavelund(),
                           TextKeyIndex::Renames renames = TextKeyIndex::Renames::Kept);

// The supplier's e-mail address and contact. False when they cannot be read
// (the user is told); the out-arguments are then left as they were.
bool ReadSupplierContact(int supplierID, QString &emailAddress, QString &salesContact,
                         const QSqlDatabase &db = TdmOrders::dbKavelund());

// The supplier's discount in percent as stored (0 when none is); none when
// there is no such supplier or it cannot be read. Tells the user nothing.
std::optional<double> SupplierDiscount(int supplierID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes the supplier unless an order or a product refers to it. False when
// it is in use, the check failed or the delete failed (the last two after
// telling the user).
bool DeleteSupplierIfUnused(int supplierID, const QSqlDatabase &db = TdmOrders::dbKavelund());
// The same, saying why a supplier stays.
RowDeletion DeleteSupplierRowIfUnused(int supplierID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// A new product. Prices are stored as given (double precision); price labels
// hold at most PriceLabelWidth characters.
struct TNewProduct {
    QString OrderCode;
    QString Description;
    double Price = 0.0;
    int DefaultStateID = -1;
    int SupplierID = -1;
    QString PriceLabel1;
    double Price2 = 0.0;
    QString PriceLabel2;
    double Price3 = 0.0;
    QString PriceLabel3;
    QString PriceCurrency1;
    QString PriceCurrency2;
    QString PriceCurrency3;
    int OrderUnitsID = -1;
    QString UserDescription;
    bool HideProduct = false; // left out when orders are made or edited
};

inline constexpr int PriceLabelWidth = 50;

// Adds the product. Returns its ProductID; 0, after telling the user, when a
// price label is longer than PriceLabelWidth (nothing is written) or the
// product could not be added.
int InsertProduct(const TNewProduct &product, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes the product unless an order item refers to it. False when it is in
// use, the check failed or the delete failed (the last two after telling the
// user).
bool DeleteProductIfUnused(int productID, const QSqlDatabase &db = TdmOrders::dbKavelund());
