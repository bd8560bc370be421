/*
 * Runs one SQL statement with 1-based positional parameters. When SqliteRows::handle() yields a
 * native sqlite3 handle, the statement is prepared and stepped through the SQLite C API. Otherwise
 * it falls back to a forward-only QSqlQuery, with each index shifted to Qt's 0-based binding.
 * Callers bind values, then call exec(); the statement is reset after each run, so new values can
 * be bound and it can run again. PageCacheScope enlarges the SQLite page cache for its own
 * lifetime and afterwards puts back the earlier size.
 */
#include "core/database/positionalstatement.h"

#include "core/database/dbvalues.h"
#include "core/database/sqliterows.h"

#include <QLoggingCategory>
#include <QSqlError>

#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcPositional, "purvexa.database")

PositionalStatement::PositionalStatement(const QSqlDatabase &db, const QString &sql) : sql_(sql)
{
    // A null handle selects the QSqlQuery path below.
    handle_ = SqliteRows::handle(db);
    if (handle_) {
        const QByteArray utf8 = sql.toUtf8();
        // prepared_ also requires a non-null stmt_, because SQLite leaves it null for text that
        // holds no statement, such as an empty string.
        prepared_ = sqlite3_prepare_v2(handle_, utf8.constData(), int(utf8.size()), &stmt_, nullptr) == SQLITE_OK
            && stmt_;
        if (!prepared_)
            qCWarning(lcPositional) << "cannot prepare" << sql << ":" << sqlite3_errmsg(handle_);
        return;
    }
    query_.emplace(db);
    query_->setForwardOnly(true);
    prepared_ = query_->prepare(sql);
    if (!prepared_)
        qCWarning(lcPositional) << "cannot prepare" << sql << ":" << query_->lastError().text();
}

PositionalStatement::~PositionalStatement()
{
    // sqlite3_finalize() on a null statement is a no-op, so this is fine even when preparation
    // failed.
    sqlite3_finalize(stmt_);
}

void PositionalStatement::bindString(int i, const QString &text)
{
    if (query_) {
        // A null QString is bound as an empty string rather than SQL NULL.
        query_->bindValue(i - 1, text.isNull() ? QString(QLatin1String("")) : text);
        return;
    }
    // Indices outside 1 to the statement's parameter count are ignored silently.
    if (!stmt_ || i < 1 || i > sqlite3_bind_parameter_count(stmt_))
        return;
    // texts_ keeps each bound UTF-8 buffer alive, because SQLITE_STATIC tells SQLite not to copy
    // it. For example, i = 3 grows texts_ to three slots and stores the buffer in slot 2.
    if (texts_.size() < std::size_t(i))
        texts_.resize(std::size_t(i));
    // The text it replaces is let go only once SQLite holds the new one.
    QByteArray utf8 = text.toUtf8();
    // constData() of an empty array is "", never a null pointer (NULL).
    sqlite3_bind_text(stmt_, i, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    texts_[std::size_t(i - 1)] = std::move(utf8);
}

void PositionalStatement::bindText(int i, const QString &text)
{
    bindString(i, cut255(text));
}

void PositionalStatement::bindLongText(int i, const QString &text)
{
    bindString(i, text);
}

void PositionalStatement::bindInteger(int i, qint64 number)
{
    if (query_)
        query_->bindValue(i - 1, number);
    else if (stmt_)
        sqlite3_bind_int64(stmt_, i, number);
}

void PositionalStatement::bindReal(int i, double number)
{
    if (query_)
        query_->bindValue(i - 1, number);
    else if (stmt_)
        sqlite3_bind_double(stmt_, i, number);
}

void PositionalStatement::bind(int i, const QVariant &value)
{
    if (query_) {
        query_->bindValue(i - 1, value);
        return;
    }
    if (stmt_)
        BindSqliteValue(stmt_, i, value);
}

bool PositionalStatement::exec()
{
    if (!prepared_)
        return false;
    if (query_) {
        const bool ok = query_->exec();
        if (!ok)
            qCWarning(lcPositional) << "failed" << sql_ << ":" << query_->lastError().text();
        // The driver forgets the key once the statement is finished.
        bool known = false;
        // The id is read before finish() is called.
        lastId_ = ok ? query_->lastInsertId().toLongLong(&known) : -1;
        if (!known)
            lastId_ = -1;
        query_->finish();
        return ok;
    }
    // Counted by the connection's running total: a run that stopped before
    // it began changed nothing, whatever the run before it changed.
    const int before = sqlite3_total_changes(handle_);
    // Steps only once. SQLITE_ROW counts as success, and any rows still pending are dropped by the
    // reset.
    const int rc = sqlite3_step(stmt_);
    changes_ = sqlite3_total_changes(handle_) - before;
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok)
        qCWarning(lcPositional) << "failed" << sql_ << ":" << sqlite3_errmsg(handle_);
    // sqlite3_reset() keeps the current bindings, so running exec() again reuses them.
    sqlite3_reset(stmt_);
    return ok;
}

qint64 PositionalStatement::lastInsertId() const
{
    if (query_)
        return lastId_;
    // This is the rowid of the connection's latest insert, which need not come from this
    // statement.
    return handle_ ? qint64(sqlite3_last_insert_rowid(handle_)) : -1;
}

qint64 PositionalStatement::changes() const
{
    // Only the native path updates changes_.
    return changes_;
}

bool PositionalStatement::inTransaction() const
{
    // Autocommit being off means a transaction is open. The QSqlQuery path always reports false.
    return handle_ && !sqlite3_get_autocommit(handle_);
}

PageCacheScope::PageCacheScope(const QSqlDatabase &db, int mebibytes) : db_(db)
{
    QSqlQuery q(db_);
    // If the current size cannot be read, before_ stays empty and the destructor leaves the cache
    // alone.
    if (!q.exec(QStringLiteral("PRAGMA cache_size")) || !q.next())
        return;
    before_ = q.value(0).toLongLong();
    // A negative size is in KiB.
    if (!q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(-qint64(mebibytes) * 1024)))
        before_.reset();
}

PageCacheScope::~PageCacheScope()
{
    if (!before_)
        return;
    QSqlQuery q(db_);
    // Puts back the saved value; the result of exec() is ignored.
    q.exec(QStringLiteral("PRAGMA cache_size = %1").arg(*before_));
}
