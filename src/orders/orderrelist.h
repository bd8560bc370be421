#pragma once

#include "orders/orderloader.h"

#include <QSqlDatabase>
#include <QString>

// What the records of a load were read from: the connection, the database
// file as it stood, the commits of other connections (SQLite's
// data_version) and the rows this connection wrote. Two equal stamps mean
// nothing was written in between, so records read under the first still
// hold what reading them again would give. Taken before a load, so that a
// write during it counts as one after it.
struct TOrderListStamp {
    bool valid = false;
    quintptr connection = 0;
    QString file;
    qint64 fileId = -1;
    qint64 fileSize = -1;
    qint64 fileModified = -1; // nanoseconds
    qint64 dataVersion = -1;
    qint64 ownChanges = -1;
    QString missingSupplier; // the name of an order whose supplier row is gone
    bool operator==(const TOrderListStamp &) const = default;
};

// The stamp of db now; not valid when it cannot be read.
TOrderListStamp OrderListStamp(const QSqlDatabase &db);

// The largest keys of the suppliers, products and order units: taken before
// a command adds rows to them, so that the rows it added are known.
struct TAddedRowsMark {
    bool valid = false;
    qint64 supplier = 0;
    qint64 product = 0;
    qint64 units = 0;
};
TAddedRowsMark MarkAddedRows(const QSqlDatabase &db);

// Whether an order, a line or a product names a supplier, product or order
// unit added since the mark (keys only grow): a record read before holds
// nothing for such a key, a read now would. True when the mark is not valid
// or a statement fails.
bool AddedRowsAreNamed(const QSqlDatabase &db, const TAddedRowsMark &mark);

// Lists again, for other options, records read by an earlier load: a sort,
// tab or hide change over the same orders need not read ninety columns of
// every order and all their lines again. The keys of the new list are read
// in its order (the statements LoadOrders runs, for the keys alone, so ties
// come out as they would) and the records put in that order, each as a load
// leaves it (TreeIndex its place, its chart to be read on selection).
// Records the new list leaves out move to spare for a later listing. False,
// with list and spare as they were, for a full search, when an order of the
// new list has no record, or when a statement failed: the orders must then
// be read. Only for records read under a stamp equal to the current one.
bool RelistOrders(const QSqlDatabase &db, TOrderList &list, TOrderList &spare, const TOrderLoadOptions &options);
