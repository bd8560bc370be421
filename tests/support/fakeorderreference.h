/*
 * Each override answers from the public lists and fields. Only readSuppliers can report a failure,
 * and only because failSuppliers was set. The two read counters let a test tell a list read from a
 * single-supplier lookup.
 */
#pragma once

#include "orders/orderwizard.h"

#include <QHash>
#include <QList>

// The reference data of the order wizard as a test gives it: suppliers,
// delivery addresses and department codes in memory, with counters of what
// was read.
class FakeOrderReference : public OrderReferenceData
{
public:
    bool readSuppliers(QList<TOrderSupplier> &out) override
    {
        ++supplierListReads;
        out = suppliers;
        // The list is handed over even when the read is failing.
        return !failSuppliers;
    }
    bool readSupplier(int supplierID, TOrderSupplier &supplier, bool &found) override
    {
        ++supplierReads;
        found = false;
        // With duplicate ids the last match wins; without a match, supplier is left as given and
        // the call still succeeds.
        for (const TOrderSupplier &s : suppliers)
            if (s.SupplierID == supplierID) {
                supplier = s;
                found = true;
            }
        return true;
    }
    std::optional<double> supplierDiscount(int supplierID) override
    {
        // A stored discount of 0 is still returned as a value; only an id with no entry gives no
        // discount.
        if (!discounts.contains(supplierID))
            return std::nullopt;
        return discounts.value(supplierID);
    }
    bool readDeliveryAddresses(QList<TDeliveryChoice> &out) override
    {
        out = addresses;
        return true;
    }
    bool readDepartmentCodes(QList<TDepartmentCodeChoice> &out) override
    {
        out = codes;
        return true;
    }
    QString defaultCurrencySymbol(bool) override { return currency; }
    int findPurchaser(const QString &) override { return purchaserID; }

    // A supplier with its company name, account and city.
    TOrderSupplier &addSupplier(int id, const QString &company, const QString &account = QString(),
                                const QString &city = QString())
    {
        TOrderSupplier s;
        s.SupplierID = id;
        s.CompanyName = company;
        s.AccountNumber = account;
        s.City = city;
        suppliers << s;
        // The reference stays valid only until the list next grows, so set its fields before
        // adding another supplier.
        return suppliers.last();
    }

    QList<TOrderSupplier> suppliers;
    QHash<int, double> discounts;
    QList<TDeliveryChoice> addresses;
    QList<TDepartmentCodeChoice> codes;
    QString currency = QStringLiteral("$");
    int purchaserID = -1;
    bool failSuppliers = false;
    int supplierListReads = 0;
    int supplierReads = 0;
};
