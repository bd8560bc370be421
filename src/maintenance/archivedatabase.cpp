#include "maintenance/archivedatabase.h"

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/translation.h"
#include "maintenance/backuplocations.h"
#include "orders/orderloader.h"
#include "orders/orderrecords.h"

#include <QFileInfo>

bool BelongsInArchive(const TOrder &order, const QDate &archiveDate)
{
    // Created after the day's last moment: stays live whatever its state.
    if (order.OrderCreationDate.isValid() && order.OrderCreationDate.date() > archiveDate)
        return false;
    return order.OrderCompleted || order.OrderCancelled;
}

TOrderPurge::TOrderPurge(const QSqlDatabase &db)
    : orders_(db, QStringLiteral("delete from SupplierOrders where OrderID = :P_OrderID"))
    , emails_(db, QStringLiteral("delete from EmailStore where OrderID = :P_OrderID"))
    , tasks_(db, QStringLiteral("delete from Tasks where OrderID = :P_OrderID"))
    , states_(db, QStringLiteral("delete from States where StateID = :P_StateID"))
    , items_(db, QStringLiteral("delete from OrderItems where OrderItemsID = :P_OrderItemID"))
{
}

bool TOrderPurge::run(Query &q, const char *parameter, qint64 value)
{
    q.bind(QLatin1String(parameter), value);
    if (q.exec())
        return true;
    error_ = q.errorText();
    return false;
}

bool TOrderPurge::PurgeOrder(const TOrder &order)
{
    if (!run(orders_, ":P_OrderID", order.OrderID) || !run(emails_, ":P_OrderID", order.OrderID)
        || !run(tasks_, ":P_OrderID", order.OrderID) || !run(states_, ":P_StateID", order.MasterStatesID))
        return false;
    for (const auto &item : order.Items) {
        if (!run(items_, ":P_OrderItemID", item->OrderItemsID) || !run(states_, ":P_StateID", item->StatesID))
            return false;
    }
    return true;
}

DatabaseArchiveRun::DatabaseArchiveRun(const QSqlDatabase &live, const QString &livePath,
                                       const QString &archivePath, const QDate &archiveDate)
    : live_(live)
    , livePath_(livePath)
    , archivePath_(archivePath)
    , keptPath_(archivePath + QStringLiteral(".bak"))
    , archiveDate_(archiveDate)
{
}

void DatabaseArchiveRun::tellFailure(const QString &text, const QString &reason)
{
    ShowTaskMessage(reason.isEmpty() ? text : text + QStringLiteral("\n\n") + reason, IconError, ButtonOk);
}

bool DatabaseArchiveRun::run()
{
    archived_ = 0;
    keptEarlier_ = false;
    if (!makeCopies())
        return false;
    if (!moveOrders())
        return false;
    ShowInfoMessage(TranslateText(QStringLiteral("The Archive Database procedure is now complete!")) + QStringLiteral("\n\n")
                    + TranslateText(QStringLiteral("Purchase Orders/Quote Requests archived:")) + QLatin1Char(' ')
                    + QString::number(archived_));
    return true;
}

bool DatabaseArchiveRun::makeCopies()
{
    QString reason;
    const QString safetyCopy = ArchiveSafetyCopyPath();
    if (!copyDatabaseFile(livePath_, safetyCopy, &reason)) {
        tellFailure(TranslateText(QStringLiteral("An error occurred while creating the backup of the Current Database.  "
                                                 "The Archive Database procedure will be aborted.  Please contact "
                                                 "Support for more information.")),
                    reason);
        return false;
    }
    if (!QFileInfo(safetyCopy).isFile()) {
        tellFailure(TranslateText(QStringLiteral("The backup of the Current Database did not finish successfully and "
                                                 "the Archive Database procedure will be aborted.  Please contact "
                                                 "Support for more information.")));
        return false;
    }
    // The user agreed to overwrite an earlier archive; its orders are kept
    // beside it all the same.
    if (QFileInfo::exists(archivePath_)) {
        if (!replaceFileInOneStep(archivePath_, keptPath_, &reason)) {
            tellFailure(TranslateText(QStringLiteral("An error occurred while keeping the existing Archive Database as "
                                                     "the file below.  The Archive Database procedure will be "
                                                     "aborted."))
                            + QStringLiteral("\n\n") + keptPath_,
                        reason);
            return false;
        }
        keptEarlier_ = true;
    }
    if (!copyDatabaseFile(livePath_, archivePath_, &reason)) {
        putBackArchive();
        tellFailure(TranslateText(QStringLiteral("An error occurred while copying the Database Archive.  The Archive "
                                                 "Database procedure will be aborted.  Please contact Support for "
                                                 "more information.")),
                    reason);
        return false;
    }
    if (!QFileInfo(archivePath_).isFile()) {
        putBackArchive();
        tellFailure(TranslateText(QStringLiteral("A problem occurred with copying the Archive Database.  The Archive "
                                                 "Database procedure will be aborted.  Please contact Support for "
                                                 "more information.")));
        return false;
    }
    return true;
}

bool DatabaseArchiveRun::moveOrders()
{
    TOrderList orders;
    if (!TOrderLoader(live_).LoadAllOrders(orders)) {
        putBackArchive();
        tellFailure(TranslateText(QStringLiteral("An error occurred while creating the Orders List.  The Archive "
                                                 "Database procedure will be aborted.")));
        return false;
    }
    const QString purgeFailed = TranslateText(QStringLiteral(
        "An error occurred while moving the Orders to the Archive Database.  The Archive Database procedure has "
        "been aborted and both Databases have been left as they were."));
    QString reason;
    bool opened = false;
    bool moved = false;
    withDatabaseFile(archivePath_, &reason, [&](QSqlDatabase &archive) {
        opened = true;
        TransactionScope archiveTx(archive);
        TransactionScope liveTx(live_);
        if (!archiveTx.begun() || !liveTx.begun()) {
            reason = archiveTx.begun() ? liveTx.errorText() : archiveTx.errorText();
            return false;
        }
        TOrderPurge archivePurge(archive);
        TOrderPurge livePurge(live_);
        int archived = 0;
        const int count = int(orders.size());
        for (int i = 0; i < count; ++i) {
            if (progress)
                progress(i + 1, count);
            const TOrder &order = *orders[size_t(i)];
            // It lives on in the file it belongs in and leaves the other.
            const bool toArchive = BelongsInArchive(order, archiveDate_);
            TOrderPurge &purge = toArchive ? livePurge : archivePurge;
            if (!purge.PurgeOrder(order)) {
                reason = purge.errorText();
                return false;
            }
            if (toArchive)
                ++archived;
        }
        // The archive first: should the live commit fail, its orders are
        // still in the live file and the archive is put back.
        if (!archiveTx.commit()) {
            reason = archiveTx.errorText();
            return false;
        }
        if (!liveTx.commit()) {
            reason = liveTx.errorText();
            return false;
        }
        archived_ = archived;
        moved = true;
        return true;
    });
    if (!moved)
        putBackArchive();
    if (!opened) {
        tellFailure(TranslateText(QStringLiteral("An error occurred while opening the connection to the Archive "
                                                 "Database.  The Archive Database procedure will be aborted.")),
                    reason);
        return false;
    }
    if (!moved)
        tellFailure(purgeFailed, reason);
    return moved;
}

void DatabaseArchiveRun::putBackArchive()
{
    removeDatabaseFile(archivePath_);
    if (keptEarlier_)
        replaceFileInOneStep(keptPath_, archivePath_);
    keptEarlier_ = false;
}
