#include "maintenance/archivedatabase.h"

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/translation.h"
#include "maintenance/backuplocations.h"
#include "platform/apppaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

bool BelongsInArchive(const QDateTime &created, bool completed, bool cancelled, const QDate &archiveDate)
{
    return BelongsInArchive(created.isValid() ? created.date() : QDate(), completed, cancelled, archiveDate);
}

bool BelongsInArchive(const QDate &createdDay, bool completed, bool cancelled, const QDate &archiveDate)
{
    // Created after the day's last moment: stays live whatever its state.
    if (createdDay.isValid() && createdDay > archiveDate)
        return false;
    return completed || cancelled;
}

namespace {

// Which rows of a table the archive's starting file takes from the live
// file: none of the orders with their charts, lines, memos and logged
// e-mails; all else.
QString RowsWithoutOrders(const QString &table)
{
    // Rows of other tables go whole. "is not 1" keeps a row whose key is
    // missing (an IN over a list with a NULL is NULL, never false).
    const QString orders = QStringLiteral("(select OrderID from Source.SupplierOrders)");
    if (table == QLatin1String("SupplierOrders"))
        return QStringLiteral("0");
    if (table == QLatin1String("OrderItems"))
        return QStringLiteral("(CustomerOrdersID in %1) is not 1").arg(orders);
    if (table == QLatin1String("Tasks") || table == QLatin1String("EmailStore"))
        return QStringLiteral("(OrderID in %1) is not 1").arg(orders);
    if (table == QLatin1String("States"))
        return QStringLiteral("(StateID in (select MasterStatesID from Source.SupplierOrders) or StateID in "
                              "(select StatesID from Source.OrderItems where CustomerOrdersID in %1)) is not 1")
            .arg(orders);
    return QString();
}

// The archive's copy of the live file holds the same tables column for
// column, so whole rows move as they are.
const char Batch[] = "(select OrderID from temp.ArchiveBatch)";

QString inBatch(const char *head)
{
    return QLatin1String(head) + QLatin1String(Batch);
}

// The charts of the group's orders and of their lines.
QString withStates(const char *head)
{
    return QLatin1String(head) + QStringLiteral("(select MasterStatesID from main.SupplierOrders where OrderID in ")
        + QLatin1String(Batch) + QStringLiteral(" union select StatesID from main.OrderItems where CustomerOrdersID in ")
        + QLatin1String(Batch) + QLatin1Char(')');
}

} // namespace

bool TOrderMove::PrepareBatch(const QSqlDatabase &db, QString *error)
{
    for (const char *sql : {"create temp table if not exists ArchiveBatch (OrderID integer primary key)",
                            "delete from temp.ArchiveBatch"}) {
        Query q(db, QLatin1String(sql));
        if (!q.exec()) {
            if (error)
                *error = q.errorText();
            return false;
        }
    }
    return true;
}

void TOrderMove::DropBatch(const QSqlDatabase &db)
{
    Query(db, QStringLiteral("drop table if exists temp.ArchiveBatch")).exec();
}

TOrderMove::TOrderMove(const QSqlDatabase &db)
    : clear_(db, QStringLiteral("delete from temp.ArchiveBatch"))
    , add_(db, QStringLiteral("insert into temp.ArchiveBatch (OrderID) values (:id)"))
    , copyOrders_(db, inBatch("insert into ArchiveFile.SupplierOrders select * from main.SupplierOrders where OrderID in "))
    , copyItems_(db, inBatch("insert into ArchiveFile.OrderItems select * from main.OrderItems "
                             "where CustomerOrdersID in "))
    , copyStates_(db, withStates("insert into ArchiveFile.States select * from main.States where StateID in "))
    , copyTasks_(db, inBatch("insert into ArchiveFile.Tasks select * from main.Tasks where OrderID in "))
    , copyEmails_(db, inBatch("insert into ArchiveFile.EmailStore select * from main.EmailStore where OrderID in "))
    , states_(db, withStates("delete from main.States where StateID in "))
    , tasks_(db, inBatch("delete from main.Tasks where OrderID in "))
    , emails_(db, inBatch("delete from main.EmailStore where OrderID in "))
    , items_(db, inBatch("delete from main.OrderItems where CustomerOrdersID in "))
    , orders_(db, inBatch("delete from main.SupplierOrders where OrderID in "))
{
}

bool TOrderMove::run(Query &q)
{
    if (q.exec())
        return true;
    error_ = q.errorText();
    return false;
}

bool TOrderMove::MoveOrders(const std::vector<qint64> &orderIds)
{
    if (orderIds.empty())
        return true;
    if (!run(clear_))
        return false;
    for (const qint64 id : orderIds) {
        add_.bind(QStringLiteral(":id"), id);
        if (!run(add_))
            return false;
    }
    // The charts go before the orders and lines they are found through.
    for (Query *q : {&copyOrders_, &copyItems_, &copyStates_, &copyTasks_, &copyEmails_, &states_, &tasks_, &emails_,
                     &items_, &orders_})
        if (!run(*q))
            return false;
    return true;
}

QString KeptArchivePath(const QString &path)
{
    QString kept = path + QStringLiteral(".bak");
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo::exists(kept + QStringLiteral("-journal")); ++n)
        kept = path + QStringLiteral(" (%1).bak").arg(n);
    return kept;
}

namespace {

// The orders in the database at path; -1 when it cannot be read as one
// (only read: a file that cannot be read without writing is kept).
qint64 ordersIn(const QString &path)
{
    qint64 orders = -1;
    withDatabaseFile(
        path, nullptr,
        [&orders](QSqlDatabase &db) {
            Query q(db, QStringLiteral("select count(*) as n from SupplierOrders"));
            if (q.first())
                orders = q.integer(QStringLiteral("n"));
            return true;
        },
        FileAccess::ReadOnly);
    return orders;
}

} // namespace

QString EarlierArchiveKeptAs(const QString &path)
{
    if (!QFileInfo::exists(path) || ordersIn(path) == 0)
        return QString();
    return KeptArchivePath(path);
}

DatabaseArchiveRun::DatabaseArchiveRun(const QSqlDatabase &live, const QString &livePath,
                                       const QString &archivePath, const QDate &archiveDate)
    : live_(live)
    , livePath_(livePath)
    , archivePath_(archivePath)
    , framePath_(archivePath + QStringLiteral(".part"))
    , archiveDate_(archiveDate)
{
}

bool DatabaseArchiveRun::fails(Step step, QString *reason) const
{
    if (!stepFault)
        return false;
    const QString why = stepFault(step);
    if (why.isEmpty())
        return false;
    *reason = why;
    return true;
}

QString DatabaseArchiveRun::keptText() const
{
    return TranslateText(QStringLiteral("The earlier Archive Database has been kept as:")) + QStringLiteral("\n\n")
        + QDir::toNativeSeparators(keptPath_);
}

void DatabaseArchiveRun::tellFailure(const QString &text, const QString &reason)
{
    // Damage in the live file, met by a copy or the move, is named once, by
    // the archive's command, with the offer of a backup.
    if (databaseDamageMet(live_))
        return;
    QString message = text;
    // The earlier archive could not take its name back: the user finds it here.
    if (!keptPath_.isEmpty())
        message += QStringLiteral("\n\n") + keptText();
    if (!reason.isEmpty())
        message += QStringLiteral("\n\n") + reason;
    ShowTaskMessage(message, IconError, ButtonOk);
}

bool DatabaseArchiveRun::run()
{
    archived_ = 0;
    keptPath_.clear();
    earlierChanged_ = false;
    placed_ = false;
    if (!makeCopies() || !placeArchive() || !moveOrders())
        return false;
    // The earlier archive was not lost: the user is told where it is.
    ShowInfoMessage(TranslateText(QStringLiteral("The Archive Database procedure is now complete!")) + QStringLiteral("\n\n")
                    + TranslateText(QStringLiteral("Purchase Orders/Quote Requests archived:")) + QLatin1Char(' ')
                    + QString::number(archived_)
                    + (keptPath_.isEmpty() ? QString() : QStringLiteral("\n\n") + keptText()));
    return true;
}

bool DatabaseArchiveRun::makeCopies()
{
    QString reason;
    QString frameReason;
    const QString safetyCopy = ArchiveSafetyCopyPath();
    bool safetyMade = false;
    bool frameMade = false;
    if (!fails(Step::SafetyCopy, &reason)) {
        const bool frameRefused = fails(Step::ArchiveCopy, &frameReason);
        // A copy of the file as it stands: it is what a user goes back to,
        // and rebuilding and checking every row of it would cost more than
        // the move. Both copies only read the live file, each through
        // connections of its own, so the page copy runs beside the other.
        std::jthread safety([&] { safetyMade = copyDatabasePages(livePath_, safetyCopy, &reason); });
        // The archive is made beside its place, as the live file without
        // any order: until the orders move, nothing in it is missed if it is
        // lost. Built from the live file's layout and the rows it keeps, it
        // never reads or writes the orders that make up most of the file.
        if (!frameRefused)
            frameMade = makeCheckedPartialDatabaseCopy(livePath_, framePath_, RowsWithoutOrders, &frameReason);
    }
    if (!safetyMade) {
        removeDatabaseFile(framePath_);
        tellFailure(TranslateText(QStringLiteral("An error occurred while creating the backup of the Current Database.  "
                                                 "The Archive Database procedure will be aborted.  Please contact "
                                                 "Support for more information.")),
                    reason);
        return false;
    }
    if (!QFileInfo(safetyCopy).isFile()) {
        removeDatabaseFile(framePath_);
        tellFailure(TranslateText(QStringLiteral("The backup of the Current Database did not finish successfully and "
                                                 "the Archive Database procedure will be aborted.  Please contact "
                                                 "Support for more information.")));
        return false;
    }
    if (!frameMade) {
        removeDatabaseFile(framePath_);
        tellFailure(TranslateText(QStringLiteral("An error occurred while copying the Database Archive.  The Archive "
                                                 "Database procedure will be aborted.  Please contact Support for "
                                                 "more information.")),
                    frameReason);
        return false;
    }
    if (!QFileInfo(framePath_).isFile()) {
        tellFailure(TranslateText(QStringLiteral("A problem occurred with copying the Archive Database.  The Archive "
                                                 "Database procedure will be aborted.  Please contact Support for "
                                                 "more information.")));
        return false;
    }
    return true;
}

bool DatabaseArchiveRun::placeArchive()
{
    QString reason;
    // The user agreed to overwrite an earlier archive; its orders are kept
    // beside it all the same, under a name that holds nothing yet.
    if (QFileInfo::exists(archivePath_)) {
        const bool hadJournal = QFileInfo::exists(archivePath_ + QStringLiteral("-journal"));
        // A journal that a killed run left beside it is settled first: rolled
        // back, or removed when it was cut off before the file was changed.
        bool ok = !fails(Step::KeepEarlier, &reason) && settleDatabaseJournal(archivePath_, &reason);
        if (ok) {
            // A change cut off in it has just been undone.
            earlierChanged_ = hadJournal;
            // One without orders (what a run stopped before its orders moved
            // leaves) is simply replaced; anything else is kept.
            if (ordersIn(archivePath_) != 0) {
                const QString kept = KeptArchivePath(archivePath_);
                ok = replaceFileInOneStep(archivePath_, kept, &reason);
                if (ok)
                    keptPath_ = kept;
            }
        }
        if (!ok) {
            putBackArchive();
            // Nothing was renamed: the message names the archive where it is.
            tellFailure(TranslateText(QStringLiteral("An error occurred while keeping the existing Archive Database "
                                                     "under another name.  The Archive Database procedure will be "
                                                     "aborted, and the existing Archive Database stays where it "
                                                     "is:\n\n%1"))
                            .arg(QDir::toNativeSeparators(archivePath_)),
                        reason);
            return false;
        }
    }
    // A file written over keeps its mode; a new one in the user's own folders
    // is the user's alone.
    AppPaths::setReplacementMode(framePath_, archivePath_);
    const bool replacing = QFileInfo::exists(archivePath_);
    if (fails(Step::PlaceArchive, &reason) || !replaceFileInOneStep(framePath_, archivePath_, &reason)) {
        putBackArchive();
        tellFailure(TranslateText(QStringLiteral("An error occurred while copying the Database Archive.  The Archive "
                                                 "Database procedure will be aborted.  Please contact Support for "
                                                 "more information.")),
                    reason);
        return false;
    }
    placed_ = true;
    if (replacing)
        earlierChanged_ = true;
    return true;
}

bool DatabaseArchiveRun::moveOrders()
{
    QString reason;
    Query attach(live_, QStringLiteral("attach database :file as ArchiveFile"));
    attach.bind(QStringLiteral(":file"), sqliteUri(archivePath_, false));
    bool attached = attach.exec();
    if (!attached)
        reason = attach.errorText();
    attach.finish();
    auto detach = [this] { Query(live_, QStringLiteral("detach database ArchiveFile")).exec(); };
    if (attached) {
        // SQLite commits both files in one step only with a rollback journal.
        Query mode(live_, QStringLiteral("pragma ArchiveFile.journal_mode = delete"));
        if (!mode.first()
            || mode.raw().value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0) {
            reason = mode.errorText();
            mode.finish();
            detach();
            attached = false;
        }
    }
    if (!attached) {
        putBackArchive();
        tellFailure(TranslateText(QStringLiteral("An error occurred while opening the connection to the Archive "
                                                 "Database.  The Archive Database procedure will be aborted.")),
                    reason);
        return false;
    }

    bool listFailed = false;
    bool moved = false;
    bool batchMade = false;
    int archived = 0;
    {
        TransactionScope tx(live_);
        if (!tx.begun()) {
            reason = tx.errorText();
        } else if (!fails(Step::MoveOrders, &reason)) {
            std::vector<std::pair<qint64, bool>> orders;
            // SQLite reads the day of each date as text: a date and time made
            // for each of many orders costs a look at the time zone each.
            // Orders it reads as made after the day stay whatever their
            // state, and are not read at all.
            Query list(live_, QStringLiteral("select OrderID, OrderCreationDate, date(OrderCreationDate) as CreatedDay, "
                                             "OrderCompleted, OrderCancelled from main.SupplierOrders "
                                             "where date(OrderCreationDate) is null or date(OrderCreationDate) <= :day "
                                             "order by OrderID"));
            list.bind(QStringLiteral(":day"), archiveDate_.toString(Qt::ISODate));
            listFailed = !list.exec();
            if (listFailed)
                reason = list.errorText();
            while (!listFailed && list.next()) {
                QDate day = QDate::fromString(list.text(QStringLiteral("CreatedDay")), Qt::ISODate);
                // A form SQLite does not read, read as the program reads dates.
                if (!day.isValid() && !list.isNull(QStringLiteral("OrderCreationDate")))
                    day = list.date(QStringLiteral("OrderCreationDate")).date();
                orders.emplace_back(list.integer(QStringLiteral("OrderID")),
                                    BelongsInArchive(day, list.flag(QStringLiteral("OrderCompleted")),
                                                     list.flag(QStringLiteral("OrderCancelled")), archiveDate_));
            }
            list.finish();
            bool ok = !listFailed && TOrderMove::PrepareBatch(live_, &reason);
            batchMade = ok;
            std::optional<TOrderMove> move;
            if (ok)
                move.emplace(live_);
            const int count = int(orders.size());
            // A group's rows move together, which one statement per order
            // and table would make many times slower; each group costs ten
            // statements of its own, so the bar moves some 25 times.
            const int group = std::clamp(count / 25, 1, 2000);
            std::vector<qint64> ids;
            for (int first = 0; ok && first < count; first += group) {
                const int end = std::min(first + group, count);
                ids.clear();
                for (int i = first; i < end; ++i)
                    if (orders[size_t(i)].second)
                        ids.push_back(orders[size_t(i)].first);
                ok = move->MoveOrders(ids);
                if (ok)
                    archived += int(ids.size());
                else
                    reason = move->errorText();
                // After the group, so that the last report is count of count.
                if (ok && progress)
                    progress(end, count);
            }
            move.reset();
            if (ok && !fails(Step::Commit, &reason)) {
                moved = tx.commit();
                if (!moved)
                    reason = tx.errorText();
            }
        }
    }
    if (batchMade)
        TOrderMove::DropBatch(live_);
    // Let go of the archive before its place is put back.
    detach();
    if (moved) {
        archived_ = archived;
        return true;
    }
    // Rolled back: the live file is as it was.
    const bool asBefore = putBackArchive();
    if (listFailed)
        tellFailure(TranslateText(QStringLiteral("An error occurred while creating the Orders List.  The Archive "
                                                 "Database procedure will be aborted.")),
                    reason);
    else if (asBefore)
        tellFailure(TranslateText(QStringLiteral("An error occurred while moving the Orders to the Archive Database.  "
                                                 "The Archive Database procedure has been aborted and both Databases "
                                                 "have been left as they were.")),
                    reason);
    else
        tellFailure(TranslateText(QStringLiteral("An error occurred while moving the Orders to the Archive Database.  "
                                                 "The Archive Database procedure has been aborted and your Database "
                                                 "has been left as it was.")),
                    reason);
    return false;
}

bool DatabaseArchiveRun::putBackArchive()
{
    removeDatabaseFile(framePath_);
    if (!keptPath_.isEmpty()) {
        // One rename puts the earlier archive back (over the new one).
        if (!replaceFileInOneStep(keptPath_, archivePath_))
            return false;
        keptPath_.clear();
        placed_ = false;
        return !earlierChanged_;
    }
    if (placed_ && !earlierChanged_) {
        // There was none: the new one goes again.
        removeDatabaseFile(archivePath_);
        placed_ = QFileInfo::exists(archivePath_);
        return !placed_;
    }
    // An earlier archive without orders stays replaced by the new one, as
    // empty of orders, or was changed as a cut-off change was undone.
    return !earlierChanged_;
}
