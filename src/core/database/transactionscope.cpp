#include "core/database/transactionscope.h"

#include "core/database/connection.h"
#include "core/messages.h"

#include <QList>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <mutex>
#include <optional>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcQuery)

namespace {

struct DeferredMessage {
    QString text;
    int icon;
};

// What the scopes keep per connection name.
struct ConnectionState {
    int depth = 0; // open scopes
    std::source_location begunAt; // of the outermost open scope
    // Messages told while a transaction was open.
    QList<DeferredMessage> deferred;
    // Set once the open transaction has been refused.
    std::optional<Refusal> refusal;
    // Transactions refused so far.
    int refusals = 0;
    // Outermost transactions committed so far.
    int stored = 0;
    WriteLockCheck *lockCheck = nullptr;
};

// Copies and checks of the database run on threads of their own, on
// connections of their own, and their failed statements pass through here
// too: the map is looked up and grown under a lock, and keeps each state in
// its place while others are added (a connection's state is used only by
// the thread working on that connection).
std::mutex &statesLock()
{
    static std::mutex lock;
    return lock;
}

std::map<QString, ConnectionState> &states()
{
    static std::map<QString, ConnectionState> map;
    return map;
}

ConnectionState &state(const QString &connection)
{
    const std::lock_guard lock(statesLock());
    return states()[connection];
}

// Looked up, not made: the work connections of copies and checks come and
// go by the hundred.
ConnectionState *foundState(const QString &connection)
{
    const std::lock_guard lock(statesLock());
    const auto found = states().find(connection);
    return found == states().end() ? nullptr : &found->second;
}

// Called once the connection's last scope has ended.
void showDeferred(const QString &connection)
{
    // Taken first: a message box runs events, and a transaction begun and
    // ended meanwhile shows its own messages.
    const QList<DeferredMessage> messages = std::exchange(state(connection).deferred, {});
    for (const DeferredMessage &m : messages)
        ShowTaskMessage(m.text, m.icon, ButtonOk);
}

} // namespace

QString refusalText(Refusal why)
{
    switch (why) {
    case Refusal::LockLost:
        return TranslateText("The Database Lock was removed by another user while you were working. Nothing was "
                             "stored.");
    case Refusal::DatabaseReplaced:
        return TranslateText("The Database was replaced by another user while you were working. Nothing was "
                             "stored.");
    case Refusal::DatabaseDamaged:
        return TranslateText("The Database file is damaged. Nothing was stored.");
    case Refusal::RowChanged:
        break;
    }
    return TranslateText("Another computer changed this order while you were working on it. Nothing was stored.");
}

void ShowAfterTransaction(const QSqlDatabase &db, const QString &message, int iconKind)
{
    if (databaseDamageMet(db))
        return;
    ConnectionState &s = state(db.connectionName());
    if (s.depth > 0)
        s.deferred.append({message, iconKind});
    else
        ShowTaskMessage(message, iconKind, ButtonOk);
}

void RefuseTransaction(const QSqlDatabase &db, Refusal why)
{
    ConnectionState &s = state(db.connectionName());
    if (s.depth > 0) {
        if (!s.refusal)
            s.refusal = why;
        return;
    }
    ++s.refusals;
    ShowTaskMessage(refusalText(why), IconWarning, ButtonOk);
}

void NoteStatementFailure(const QSqlDatabase &db, const QSqlError &error)
{
    if (!isDamageError(error))
        return;
    noteDatabaseDamage(db);
    ConnectionState *s = foundState(db.connectionName());
    if (s && s->depth > 0 && !s->refusal)
        s->refusal = Refusal::DatabaseDamaged;
}

void SetWriteLockCheck(const QSqlDatabase &db, WriteLockCheck *check)
{
    state(db.connectionName()).lockCheck = check;
}

int StoredTransactions(const QSqlDatabase &db)
{
    const ConnectionState *s = foundState(db.connectionName());
    return s ? s->stored : 0;
}

RefusedWrites::RefusedWrites(const QSqlDatabase &db)
    : connection_(db.connectionName())
    , before_(state(connection_).refusals)
{
}

bool RefusedWrites::any() const
{
    return state(connection_).refusals != before_;
}

std::optional<std::source_location> OpenTransactionBegunAt(const QString &connection)
{
    const ConnectionState *s = foundState(connection);
    if (!s || s->depth == 0)
        return std::nullopt;
    return s->begunAt;
}

TransactionScope::TransactionScope(const QSqlDatabase &db, std::source_location begunAt)
    : TransactionScope(db, WriteLock::AtBegin, begunAt)
{
}

TransactionScope::TransactionScope(const QSqlDatabase &db, WriteLock writeLock, std::source_location begunAt)
    : db_(db)
{
    if (!db_.isOpen()) {
        error_ = QStringLiteral("The database is not open.");
        return;
    }
    ConnectionState &s = state(db_.connectionName());
    int &depth = s.depth;
    bool replaced = false;
    if (depth == 0) {
        // Nothing more goes into a file SQLite called damaged, whatever
        // command asks.
        if (databaseDamageMet(db_)) {
            error_ = refusalText(Refusal::DatabaseDamaged);
            return;
        }
        s.begunAt = begunAt;
        // Never written through a handle on a file that is no longer the
        // database: the new one is opened, and this transaction, begun on
        // what was read from the old one, stores nothing.
        if (databaseFileReplaced(db_)) {
            QSqlDatabase reopened = db_;
            if (!reopenReplacedDatabaseFile(reopened, &error_))
                return;
            replaced = true;
        }
        active_ = run(writeLock == WriteLock::AtBegin ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    } else {
        savepoint_ = QStringLiteral("scope%1").arg(depth);
        active_ = run(QStringLiteral("SAVEPOINT ") + savepoint_);
    }
    if (active_) {
        ++depth;
        if (replaced)
            s.refusal = Refusal::DatabaseReplaced;
    } else if (replaced) {
        ++s.refusals;
        ShowTaskMessage(refusalText(Refusal::DatabaseReplaced), IconWarning, ButtonOk);
    }
}

TransactionScope::~TransactionScope()
{
    rollback();
}

bool TransactionScope::run(const QString &statement)
{
    QSqlQuery q(db_);
    if (q.exec(statement))
        return true;
    error_ = q.lastError().text();
    qCWarning(lcQuery) << statement << "failed:" << error_;
    NoteStatementFailure(db_, q.lastError());
    return false;
}

bool TransactionScope::commit()
{
    if (!active_)
        return false;
    ConnectionState &s = state(db_.connectionName());
    // Asked under SQLite's write lock, so nothing changes between the
    // answer and the commit.
    if (savepoint_.isEmpty() && !s.refusal && s.lockCheck && !s.lockCheck->stillHeld())
        s.refusal = Refusal::LockLost;
    if (savepoint_.isEmpty() && !s.refusal && s.lockCheck)
        s.lockCheck->writeWithChange(db_);
    if (s.refusal) {
        error_ = refusalText(*s.refusal);
        return false;
    }
    const bool ok = savepoint_.isEmpty() ? run(QStringLiteral("COMMIT"))
                                         : run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    if (ok && savepoint_.isEmpty()) {
        ++s.stored;
        if (s.lockCheck)
            s.lockCheck->changeStored();
    }
    if (ok)
        end();
    return ok;
}

void TransactionScope::rollback()
{
    if (!active_)
        return;
    if (savepoint_.isEmpty()) {
        run(QStringLiteral("ROLLBACK"));
    } else {
        // Rolling back to a savepoint leaves it open; release it so the outer
        // transaction goes on without it.
        run(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint_);
        run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
    }
    end();
}

void TransactionScope::end()
{
    active_ = false;
    const QString connection = db_.connectionName();
    ConnectionState &s = state(connection);
    if (--s.depth > 0)
        return;
    if (const std::optional<Refusal> why = std::exchange(s.refusal, std::nullopt)) {
        ++s.refusals;
        // What the transaction's reports speak of was not stored either.
        // Damage is named once, by the command's guard.
        s.deferred.clear();
        if (*why != Refusal::DatabaseDamaged)
            s.deferred = {{refusalText(*why), IconWarning}};
    }
    showDeferred(connection);
}
