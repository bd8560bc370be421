#pragma once

#include "core/database/query.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <vector>

// Moving finished orders into an archive database: a copy of the live file
// that keeps only the completed and cancelled orders and quote requests
// created up to a day, while the live file loses exactly those. Suppliers,
// products and every other table stay in both.

// Whether an order goes to the archive of that day: completed or cancelled,
// and created no later than the day (whole days; an order without a creation
// date counts as created before it).
bool BelongsInArchive(const QDateTime &created, bool completed, bool cancelled, const QDate &archiveDate);
// The same for the day of creation (invalid: no creation date).
bool BelongsInArchive(const QDate &createdDay, bool completed, bool cancelled, const QDate &archiveDate);

// Moves orders, with their chart, lines, memos and logged e-mails, from a
// connection's own file into the archive attached to it as "ArchiveFile",
// inside the caller's transaction: a group of orders at a time, each table's
// rows of the group in one statement. The orders of a group are named in the
// temporary table ArchiveBatch, which PrepareBatch makes (inside the
// transaction, before the mover is made) and DropBatch removes afterwards.
class TOrderMove
{
public:
    explicit TOrderMove(const QSqlDatabase &db);

    static bool PrepareBatch(const QSqlDatabase &db, QString *error);
    static void DropBatch(const QSqlDatabase &db);

    // Copies the orders' rows into the archive, then deletes them from the
    // connection's own file. False at the first statement that failed
    // (errorText says why): the caller rolls back, so an order is never left
    // half moved.
    bool MoveOrders(const std::vector<qint64> &orderIds);
    QString errorText() const { return error_; }

private:
    bool run(Query &q);

    Query clear_;
    Query add_;
    Query copyOrders_;
    Query copyItems_;
    Query copyStates_;
    Query copyTasks_;
    Query copyEmails_;
    Query states_;
    Query tasks_;
    Query emails_;
    Query items_;
    Query orders_;
    QString error_;
};

// One archive run into archivePath, for the orders of the live database
// (open on live, the file at livePath) created up to archiveDate. At every
// moment, whatever stops it, each order is in exactly one of the two files:
//  - the live file is copied to the safety copy (ArchiveSafetyCopyPath);
//  - the live file is copied, without any order, to archivePath + ".part";
//  - an archive already at archivePath is kept beside it as ".bak" (see
//    KeptArchivePath) unless it holds no order: nothing is ever replaced
//    that holds one;
//  - the copy takes the archive's name, still without orders;
//  - the archive is attached to the live connection and the orders move in
//    one transaction over both files, which SQLite commits in one step.
// A failure rolls back and puts the earlier archive back. The user is told
// of a failure or of the count once no transaction is open. The caller
// holds the shared-database lock.
class DatabaseArchiveRun
{
public:
    enum class Step { SafetyCopy, ArchiveCopy, KeepEarlier, PlaceArchive, MoveOrders, Commit };

    DatabaseArchiveRun(const QSqlDatabase &live, const QString &livePath, const QString &archivePath,
                       const QDate &archiveDate);

    // Called after each group of orders (one in 25 of them, at most 2000, at
    // least one) has been dealt with: how many orders are done and the
    // number of orders. The last call, unless the move fails, is count of
    // count.
    std::function<void(int position, int count)> progress;
    // Test seam: asked as each step begins (KeepEarlier only when there is an
    // earlier archive; MoveOrders and Commit inside the transaction); a
    // reason makes the step fail with it, as a full disk or a busy file would.
    std::function<QString(Step step)> stepFault;

    // True when the run completed (the completion message was shown).
    bool run();
    int archivedCount() const { return archived_; }
    // Where the earlier archive was kept; empty when there was none or it
    // held no order.
    QString keptEarlierPath() const { return keptPath_; }

private:
    bool fails(Step step, QString *reason) const;
    bool makeCopies();
    bool placeArchive();
    bool moveOrders();
    // Undoes what the run did to the archive's place; true when it is as it
    // was before the run, byte for byte.
    bool putBackArchive();
    void tellFailure(const QString &text, const QString &reason = QString());
    // Where the earlier archive was kept, for the user.
    QString keptText() const;

    QSqlDatabase live_;
    QString livePath_;
    QString archivePath_;
    QString framePath_;
    QString keptPath_;
    QDate archiveDate_;
    // The archive's place no longer holds what it held before the run.
    bool earlierChanged_ = false;
    // The new archive has taken the archive's name.
    bool placed_ = false;
    int archived_ = 0;
};

// The first free name for an earlier archive kept beside path: path +
// ".bak", else path + " (2).bak", " (3).bak" ...
QString KeptArchivePath(const QString &path);

// Where a run into path would keep the archive found there, for the question
// asked before the run: KeptArchivePath, or empty when there is none or it
// holds no order (it is then simply replaced).
QString EarlierArchiveKeptAs(const QString &path);
