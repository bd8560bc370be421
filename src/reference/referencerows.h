#pragma once

#include "core/database/dmorders.h"

#include <QSqlDatabase>
#include <QString>

// Rows of the lookup tables that other parts of the program add and find.
// Each takes the connection to work on: dbKavelund normally, the work copy's
// connection while an upgrade wizard runs. Every text is cut to its column's
// 255 characters. A row written as its table's default first takes the flag
// from every other row, so a table has at most one default.

// One delivery address (a ShippingAddresses row).
struct TDeliveryAddress {
    QString ContactName;
    QString AccountNumber;
    QString CompanyName;
    QString EmailAddress;
    QString Notes;
    QString FaxNumber;
    QString MobilePhone;
    QString HomePhone;
    QString WorkExtension;
    QString WorkPhone;
    QString Country;
    QString Region;
    QString PostalCode;
    QString City;
    QString Address1;
    QString Address2;
    QString Address3;
    QString WebSite;
    QString VATNumber;
};

// Adds a currency unless one with that symbol exists (compared without regard
// to case); an existing symbol changes nothing, not even the default. An
// empty symbol does nothing. False, after telling the user, when the row
// could not be added.
bool InsertCurrency(const QString &symbol, bool isDefault,
                    const QSqlDatabase &db = TdmOrders::dbKavelund());

// Adds a department code (no duplicate test). False when it could not be
// added; the user is not told.
bool InsertDepartmentCode(const QString &code, bool isDefault,
                          const QSqlDatabase &db = TdmOrders::dbKavelund());

// Adds a delivery address, dated now. Returns its ShippingID; 0 when a
// statement failed and -1 when no key came back, in both cases after telling
// the user.
int InsertDeliveryAddress(const TDeliveryAddress &address, bool isDefault,
                          const QSqlDatabase &db = TdmOrders::dbKavelund());

// The OrderUnitsID of the unit with that label (compared without regard to
// case), adding it when there is none. 0 for an empty label (nothing is
// touched); -1, after telling the user, when the unit could not be added.
int FindOrAddOrderUnit(const QString &label, bool isDefault,
                       const QSqlDatabase &db = TdmOrders::dbKavelund());

// The symbol of the default currency; empty when there is none or it cannot be
// read, which the user is told about unless silent. True when one was found.
bool GetDefaultCurrencySymbol(bool silent, QString &symbol,
                              const QSqlDatabase &db = TdmOrders::dbKavelund());
