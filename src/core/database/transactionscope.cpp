#include "core/database/transactionscope.h"

#include "core/messages.h"

#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QSqlError>
#include <QSqlQuery>

Q_DECLARE_LOGGING_CATEGORY(lcQuery)

namespace {
// Open scopes per connection name.
QHash<QString, int> &depths()
{
    static QHash<QString, int> map;
    return map;
}

struct DeferredMessage {
    QString text;
    int icon;
};

// Messages told while a transaction was open, per connection name.
QHash<QString, QList<DeferredMessage>> &deferred()
{
    static QHash<QString, QList<DeferredMessage>> map;
    return map;
}

// Called once the connection's last scope has ended.
void showDeferred(const QString &connection)
{
    // Taken first: a message box runs events, and a transaction begun and
    // ended meanwhile shows its own messages.
    const QList<DeferredMessage> messages = deferred().take(connection);
    for (const DeferredMessage &m : messages)
        ShowTaskMessage(m.text, m.icon, ButtonOk);
}
} // namespace

void ShowAfterTransaction(const QSqlDatabase &db, const QString &message, int iconKind)
{
    const QString connection = db.connectionName();
    if (depths().value(connection) > 0)
        deferred()[connection].append({message, iconKind});
    else
        ShowTaskMessage(message, iconKind, ButtonOk);
}

TransactionScope::TransactionScope(const QSqlDatabase &db)
    : db_(db)
{
    if (!db_.isOpen()) {
        error_ = QStringLiteral("The database is not open.");
        return;
    }
    int &depth = depths()[db_.connectionName()];
    if (depth == 0) {
        // Take the write lock at once: a deferred transaction that later
        // needs to write can fail with "busy" without the busy wait helping.
        active_ = run(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        savepoint_ = QStringLiteral("scope%1").arg(depth);
        active_ = run(QStringLiteral("SAVEPOINT ") + savepoint_);
    }
    if (active_)
        ++depth;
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
    return false;
}

bool TransactionScope::commit()
{
    if (!active_)
        return false;
    const bool ok = savepoint_.isEmpty() ? run(QStringLiteral("COMMIT"))
                                         : run(QStringLiteral("RELEASE SAVEPOINT ") + savepoint_);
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
    if (--depths()[db_.connectionName()] == 0)
        showDeferred(db_.connectionName());
}
