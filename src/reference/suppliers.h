#pragma once

#include "core/database/dmorders.h"
#include "reference/supplierfields.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>

// Suppliers as the Suppliers window, the supplier dialogs and the supplier
// pane of the main window read and write them. Every write names its row by
// SupplierID: two suppliers may share a company name and a contact.

// One supplier row.
struct TSupplier : TSupplierFields {
    int SupplierID = 0; // 0 until the row is written
    QDateTime CreationDate;
    QDateTime EditDate;
    double Discount = 0.0; // a percentage such as 2.5
    int Valid = 0;
};

// Every supplier by company name, then contact (the Suppliers window). False
// after a database error; the suppliers read until then stay in the list.
bool ReadSupplierRecords(QList<TSupplier> &suppliers, const QSqlDatabase &db = TdmOrders::dbKavelund());

// The supplier of that key; found is false (and the result true) when there
// is none. False after a database error.
bool ReadSupplier(int supplierID, TSupplier &supplier, bool &found,
                  const QSqlDatabase &db = TdmOrders::dbKavelund());

// A supplier as lists name it.
struct TSupplierName {
    int SupplierID = 0;
    QString CompanyName;
};

// Every supplier's key and company name, by company name as the database
// sorts it (then by key). False after a database error (names is then empty).
bool ReadSupplierNames(QList<TSupplierName> &names, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Adds the supplier with all its fields, notes included, in one statement, and
// returns its new SupplierID; 0 or -1 after a failure the user has been told
// about.
int AddSupplier(const TSupplier &supplier, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Writes the supplier's fields (not its dates) to the row of its SupplierID,
// notes included, in one statement. False when that failed or the row is gone;
// the caller tells the user.
bool UpdateSupplier(const TSupplier &supplier, const QSqlDatabase &db = TdmOrders::dbKavelund());

// A contact typed as one text becomes first and last name when neither is
// set: the text before the first blank is the first name, the rest the last
// name; a contact without a blank is the last name.
void SplitContactName(TSupplier &supplier);

// The address in one line: the non-empty parts of Address1 to Address3, City,
// Region, PostalCode and Country, joined by ", ".
QString SupplierAddress(const TSupplier &supplier);

// The discount as the lists show it: no leading zeros, at most two decimals
// (0 gives "0", 5 "5", 2.5 "2.5").
QString SupplierDiscountText(double discount);

// The Suppliers window's two cells of a supplier as simple HTML: the name
// with contact and account number, and e-mail, address and discount. Missing
// values are named in red (grey for the account number); the supplier's data
// is escaped.
QString SupplierNameCell(const TSupplier &supplier);
QString SupplierDetailsCell(const TSupplier &supplier);

// The web address a supplier's web-site field opens: http and https
// addresses as they are, an address without a scheme ("www.acme.com") as
// http. Any other scheme (file, mailto, javascript, ...) or text that is no
// address gives an invalid QUrl.
QUrl SupplierWebSiteUrl(const QString &webSite);

// The mailto: link of an e-mail address, the address percent-encoded so that
// it cannot add headers or recipients of its own. Invalid for an empty address.
QUrl SupplierMailUrl(const QString &emailAddress);
