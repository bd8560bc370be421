#pragma once

#include <QString>

// The texts of a supplier row (Customers) that a supplier, a new supplier, an
// order and the order wizard's supplier all carry. They inherit it, so one
// assignment copies the block from one to another; what only some of them
// have (keys, dates, discount, Valid) stays in their own struct.
struct TSupplierFields {
    QString AccountNumber;
    QString SalesContact;
    QString CompanyName;
    QString EmailAddress;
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
    QString LastName;
    QString FirstName;
    QString Title;
    QString VATNumber;
    QString SupplierNumber;
    QString WebSite;
    QString Notes;
};
