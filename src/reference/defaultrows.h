#pragma once

#include "core/database/dmorders.h"

#include <QSqlDatabase>
#include <QString>

// The default rows a new database gets once per settings file: carriers and
// delivery charges, purchasers and payment methods, currencies, department
// codes, the own company as delivery address and the order units. Each set is
// written in one transaction and returns true when it was written; on failure
// none of its rows remain, so it can simply be run again later. A row whose
// text is there already (compared without regard to case) is passed over and
// keeps its default flag, so running a set again adds nothing: the flags that
// guard the sets live in each computer's settings file, not in the database.
// The rows' words are written in the dictionary's language ("Normal
// Delivery" as "Normaler Versand" in German); a row there in English or in
// that language counts as there.

// The carriers "DHL", "TNT", "UPS", "FedEx", "Air Mail" and "Normal Delivery"
// (the default) and four delivery charges in PriceCurrencySymbol(), so that
// an order in the default currency can take them.
bool AddDefaultCarriersAndDeliveryPrices(const QSqlDatabase &db = TdmOrders::dbKavelund());

// The purchaser purchaserName (none when empty) and eight payment methods.
// Outside upgradeMode "Account" becomes the default payment method; an
// upgraded database gets no default. Tells the user when it failed.
bool InsertDefaultPurchasersAndPaymentMethods(const QSqlDatabase &db, bool upgradeMode,
                                              const QString &purchaserName);
// The same for the user of the settings ([Registration] Name), not in upgrade mode.
bool AddDefaultPurchasersAndPaymentMethods(const QSqlDatabase &db = TdmOrders::dbKavelund());

// The currency symbol of the system's locale; the [Regional Settings]
// CurrencySymbol setting when the locale has none (the C locale).
QString SystemCurrencySymbol();
// The default currency a new database gets: the currency of the country whose
// language was chosen (the euro for German and French), else the system's.
QString NewDatabaseCurrencySymbol();
// The currency of a price that is given none: the database's default
// currency, else the one a new database gets.
QString PriceCurrencySymbol(const QSqlDatabase &db);
// defaultSymbol as the default currency, then the common symbols and codes;
// symbols that exist already are left as they are.
bool AddDefaultCurrencies(const QString &defaultSymbol, const QSqlDatabase &db);
// The same with NewDatabaseCurrencySymbol().
bool AddDefaultCurrencies(const QSqlDatabase &db = TdmOrders::dbKavelund());

// "4001", "5001", "6001", "Sales", "Office" (the default) and "Engineering".
bool AddDefaultDepartmentCodes(const QSqlDatabase &db = TdmOrders::dbKavelund());

// The user's own company, from the settings, as the default delivery address.
// Returns its ShippingID (that of the row there already, when there is one);
// 0 or less when it could not be added.
int AddOwnCompanyShippingAddress(const QSqlDatabase &db = TdmOrders::dbKavelund());

// unitsLabel (or "unit(s)" when empty) as the default order unit, then the
// common units; labels that exist already are found, not added again.
bool AddDefaultOrderUnits(const QString &unitsLabel, const QSqlDatabase &db);
// The same with the UnitsLabel setting.
bool AddDefaultOrderUnits(const QSqlDatabase &db = TdmOrders::dbKavelund());
