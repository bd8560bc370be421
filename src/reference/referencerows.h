#pragma once

#include "core/database/dmorders.h"

#include <QSqlDatabase>
#include <QString>

// Rows of the lookup tables that other parts of the program add, find and
// remove (the one-time default rows are in defaultrows.h). Each takes the
// connection to work on: dbKavelund normally, the work copy's connection
// while an upgrade wizard runs. Every text is cut to its column's 255
// characters. A row written as its table's default takes the flag from every
// other row in the same transaction, so a table has at most one default and a
// failed write leaves the old one in place.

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

// Text look-ups compare without regard to case, also beyond ASCII, as the
// stored database did. A look-up that fails counts as "in use": the
// delete-if-unused services then delete nothing. Each check and its delete run
// in one transaction.

// Deletes the delivery address unless an order uses it. False when it is in
// use, the check failed or the delete failed (the last two after telling the
// user).
bool DeleteDeliveryAddressIfUnused(int shippingID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// The lowest CarrierID of the carriers with that company and contact name;
// -1 when there is none or on a database error.
int FindCarrierID(const QString &companyName, const QString &contactName,
                  const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes the delivery method unless an order uses it; as
// DeleteDeliveryAddressIfUnused.
bool DeleteCarrierIfUnused(int carrierID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes a department code (orders keep their copy of the text). False,
// after telling the user, when it failed.
bool DeleteDepartmentCode(int departmentCodeID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Adds a payment method (no duplicate test). False when it could not be
// added; the caller tells the user.
bool InsertPaymentMethod(const QString &description, bool isDefault,
                         const QSqlDatabase &db = TdmOrders::dbKavelund());

// The lowest PaymentMethodID with that description; -1 when there is none or
// on a database error.
int FindPaymentMethodID(const QString &description, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes a payment method (orders keep their copy of the text). False, after
// telling the user, when it failed.
bool DeletePaymentMethod(int paymentMethodID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Adds a delivery charge (no default, no duplicate test). False when it could
// not be added; the caller tells the user.
bool InsertDeliveryPrice(const QString &description, const QString &currencySymbol, double price,
                         const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes a delivery charge. False, after telling the user, when it failed.
bool DeleteDeliveryPrice(int deliveryPriceID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes the currency unless its symbol is used by an order, a delivery
// charge or any of a product's three prices. The symbol is the one the
// caller shows; the stored one is checked as well. False when it is in use
// or could not be checked (the caller tells the user), or when the delete
// failed (after telling the user).
bool DeleteCurrencyIfUnused(int currencyID, const QString &symbol,
                            const QSqlDatabase &db = TdmOrders::dbKavelund());

// Deletes the order unit unless a product uses it. False when it is in use
// or could not be checked (the caller tells the user), or when the delete
// failed (after telling the user).
bool DeleteOrderUnitIfUnused(int orderUnitsID, const QSqlDatabase &db = TdmOrders::dbKavelund());

// The PurchaserID of the purchaser with that name, adding it when there is
// none. -1 for an empty name (a nameless purchaser is no entry) and when it
// could not be added; the caller tells the user.
int FindOrAddPurchaser(const QString &name, const QSqlDatabase &db = TdmOrders::dbKavelund());
