/*
 * Reads, adds and ticks the memos of an order, which are rows of the Tasks table keyed by TaskID
 * and tied to an order by OrderID. AddOrderMemo and SetMemoCompleted each wrap their single
 * statement in their own TransactionScope and report failure unless it commits. InsertMemo shares
 * the private insertTask with AddOrderMemo, but it opens no transaction and tells the user of a
 * failure itself.
 */
#include "ordermemos.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"

bool LoadOrderMemos(const QSqlDatabase &db, int orderID, std::vector<TOrderMemo> &memos)
{
    // Cleared first, so a failed exec returns false with an empty vector rather than memos left
    // from an earlier order.
    memos.clear();
    // Completed is stored as 1/0: ascending puts the open memos first.
    Query q(db, QStringLiteral("select TaskID, TaskShort, Completed, CreatedDate, CompletedDate from Tasks "
                               "where OrderID = :p_oid order by Completed asc, TaskID asc"));
    q.bind(QStringLiteral(":p_oid"), orderID);
    if (!q.exec())
        return false;
    while (q.next()) {
        TOrderMemo m;
        m.TaskID = int(q.integer(QStringLiteral("TaskID")));
        m.TaskShort = q.text(QStringLiteral("TaskShort"));
        m.Completed = q.flag(QStringLiteral("Completed"));
        m.CreatedDate = q.date(QStringLiteral("CreatedDate"));
        m.CompletedDate = q.date(QStringLiteral("CompletedDate"));
        memos.push_back(m);
    }
    return true;
}

// Stops at the first open memo; an empty vector gives false.
bool AnyOpenMemo(const std::vector<TOrderMemo> &memos)
{
    for (const TOrderMemo &m : memos)
        if (!m.Completed)
            return true;
    return false;
}

namespace {

// Returns the new TaskID, or 0 when the statement fails or no positive rowid comes back, so 0 is
// the one failure value every caller tests.
int insertTask(const QSqlDatabase &db, const QString &text, bool completed, int orderID, const QDateTime &now)
{
    // Only for an order that is still there: another computer may have
    // deleted it meanwhile.
    Query q(db, QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, Completed, CreatedDate) "
                               "select :P_OrderID, :P_TaskShort, :P_TaskLong, :P_Completed, :P_CreatedDate "
                               "where exists (select 1 from SupplierOrders where OrderID = :P_ExistingOrderID)"));
    // The same orderID is bound under two names, once for the new row and once for the existence
    // check; TaskLong is always stored empty.
    q.bind(QStringLiteral(":P_OrderID"), orderID)
        .bind(QStringLiteral(":P_TaskShort"), text)
        .bind(QStringLiteral(":P_TaskLong"), QString())
        .bind(QStringLiteral(":P_Completed"), completed)
        .bind(QStringLiteral(":P_CreatedDate"), now)
        .bind(QStringLiteral(":P_ExistingOrderID"), orderID);
    if (!q.execOne())
        return 0;
    const qint64 id = q.lastInsertId();
    return id > 0 ? int(id) : 0;
}

} // namespace

int AddOrderMemo(const QSqlDatabase &db, int orderID, const QString &text, const QDateTime &now)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return 0;
    const int id = insertTask(db, text, false, orderID, now);
    // A failed insert returns before commit is reached, so nothing is committed for it.
    if (id == 0 || !tx.commit())
        return 0;
    return id;
}

bool SetMemoCompleted(const QSqlDatabase &db, int taskID, bool completed, const QDateTime &now)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    // CompletedDate takes now on unticking as well, so it holds the time of the last change rather
    // than being cleared.
    Query q(db, QStringLiteral("update Tasks set Completed = :p_c, CompletedDate = :p_d where TaskID = :p_tid"));
    q.bind(QStringLiteral(":p_c"), completed).bind(QStringLiteral(":p_d"), now).bind(QStringLiteral(":p_tid"), taskID);
    if (!q.execOne())
        return false;
    return tx.commit();
}

int InsertMemo(const QSqlDatabase &db, const QString &text, bool completed, int orderID, const QDateTime &now)
{
    // No transaction here: the insert runs in whatever the caller has open.
    const int id = insertTask(db, text, completed, orderID, now);
    if (id == 0)
        ShowAfterTransaction(db, TranslateText(QStringLiteral("An Error occurred while adding the New Task.")));
    return id;
}
