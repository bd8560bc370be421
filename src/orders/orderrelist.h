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
