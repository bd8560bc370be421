#pragma once

#include "core/database/query.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The data module: the program's one connection to its database, named
// "dbKavelund", and the stored queries that forms use by name.
//
// Creating the module leaves the connection closed; the start-up load opens
// it on the database file, and the backup, restore and archive commands close
// and reopen it around their work on the file.
//
// Stored queries are looked up by their names (qryLoadContactsList,
// qryAuditLog, ...) and prepared on dbKavelund with query(). Three of them
// append a row (qryNewEmail, qryDeliveryPrices, qryPaymentMethods) and are
// inserts with one parameter per column; qryStateUpdate and qryOrderUpdate
// read the row whose columns the caller then changes with its own update.
// qryCustomerImportInsert and qryProductImportInsert have no text: the
// import builds its insert (with named parameters) itself.
class TdmOrders
{
public:
    static constexpr const char *ConnectionName = "dbKavelund";

    TdmOrders();
    ~TdmOrders();

    TdmOrders(const TdmOrders &) = delete;
    TdmOrders &operator=(const TdmOrders &) = delete;

    // The connection (possibly closed).
    static QSqlDatabase dbKavelund();

    // Opens the connection on an existing database file (closing it first
    // when open). A missing file fails and creates nothing.
    bool open(const QString &path, QString *error = nullptr);
    void close();
    bool isOpen() const;
    // The file the connection was last opened on successfully.
    QString databasePath() const { return path_; }

    // Names of all stored queries, in a fixed order.
    static QStringList queryNames();
    static bool hasQuery(const QString &name);
    // The SQL text of a stored query; empty for an unknown name and for the
    // two import queries.
    static QString queryText(const QString &name);
    // A stored query prepared on dbKavelund.
    static Query query(const QString &name);

    // The columns of an order row: every column of SupplierOrders and of its
    // supplier's Customers row (SupplierID from the order), from an order
    // joined to its supplier; an order without a supplier row is kept. Add
    // "where" and "order by" as needed.
    static QString orderRowSelect();
    // The same for an item row: every column of OrderItems, of its product
    // (the product's price as ProductPrice) and the unit label
    // OrderUnitsLabel; items without product or unit are kept.
    static QString itemRowSelect();
    // The same rows' halves apart, for lists that read each supplier and
    // product once: the order columns alone ("from SupplierOrders"), every
    // supplier column with the key as CustomerKey ("from Customers"), the line
    // columns alone ("from OrderItems"), and every product column with the
    // key as ProductKey and the unit label ("from Products", units joined).
    static QString supplierOrdersSelect();
    static QString customersSelect();
    static QString orderItemsSelect();
    static QString productsSelect();

private:
    QString path_;
};
