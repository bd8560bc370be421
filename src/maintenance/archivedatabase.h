#pragma once

#include "core/database/query.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <memory>

class TOrder;

// Moving finished orders into an archive database: a copy of the live file
// that keeps only the completed and cancelled orders and quote requests
// created up to a day, while the live file loses exactly those. Suppliers,
// products and every other table stay in both.

// Whether the order goes to the archive of that day: completed or cancelled,
// and created no later than the day (whole days; an order without a creation
// date counts as created before it).
bool BelongsInArchive(const TOrder &order, const QDate &archiveDate);

// Deletes orders one by one with their chart, lines, memos and logged
// e-mails, through one connection, inside the caller's transaction. The
// statements are prepared once for all orders.
class TOrderPurge
{
public:
    explicit TOrderPurge(const QSqlDatabase &db);

    // False at the first statement that failed (errorText says why): the
    // caller rolls back, so an order is never left half deleted.
    bool PurgeOrder(const TOrder &order);
    QString errorText() const { return error_; }

private:
    bool run(Query &q, const char *parameter, qint64 value);

    Query orders_;
    Query emails_;
    Query tasks_;
    Query states_;
    Query items_;
    QString error_;
};

// One archive run into archivePath, for the orders of the live database
// (open on live, the file at livePath) created up to archiveDate:
//  - the live file is copied to the safety copy (ArchiveSafetyCopyPath);
//  - an archive already at archivePath is kept as archivePath + ".bak";
//  - the live file is copied to archivePath;
//  - every order is deleted from the one file it does not belong in, each
//    file in one transaction: the archive's commits first, then the live
//    one's. Any failure rolls back, puts the earlier archive back (or
//    removes the new one) and leaves the live file as it was, so each
//    order is always in at least one file, and in exactly one once done.
// The user is told of a failure or of the count once no transaction is
// open. The caller holds the shared-database lock.
class DatabaseArchiveRun
{
public:
    DatabaseArchiveRun(const QSqlDatabase &live, const QString &livePath, const QString &archivePath,
                       const QDate &archiveDate);

    // Called before each order: its position (from 1) and the number of orders.
    std::function<void(int position, int count)> progress;

    // True when the run completed (the completion message was shown).
    bool run();
    int archivedCount() const { return archived_; }

private:
    bool makeCopies();
    bool moveOrders();
    // Undoes what the run did to the archive's place, before the user is told.
    void putBackArchive();
    void tellFailure(const QString &text, const QString &reason = QString());

    QSqlDatabase live_;
    QString livePath_;
    QString archivePath_;
    QString keptPath_;
    QDate archiveDate_;
    bool keptEarlier_ = false;
    int archived_ = 0;
};
