/*
 * Wraps one QSqlQuery prepared at construction: the bind methods turn each value into its stored
 * form and hand it on by name, exec and next run and step it, and the readers turn column values
 * back. Failures while running or stepping are passed to NoteStatementFailure on the connection
 * found again by its name, and execOne refuses the open transaction when its write changed no row.
 */
#include "core/database/query.h"

#include "core/database/dbvalues.h"
#include "core/database/transactionscope.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcQuery, "purvexa.database")

Query::Query(const QSqlDatabase &db, const QString &sql)
    : query_(db)
    , connection_(db.connectionName())
    , sql_(sql)
{
    // Rows are only stepped forward, so the driver need not keep those already read.
    query_.setForwardOnly(true);
    // A blank text never reaches prepare: prepared_ stays false with no error set, which errorText
    // reports as an empty statement.
    prepared_ = !sql.trimmed().isEmpty() && query_.prepare(sql);
    if (!prepared_)
        qCWarning(lcQuery) << "cannot prepare" << sql << ":" << query_.lastError().text();
}

Query &Query::bindValue(const QString &name, const QVariant &value)
{
    query_.bindValue(name, value);
    return *this;
}

Query &Query::bind(const QString &name, const QString &text)
{
    // A null QString is stored as the empty text, not NULL; any other text goes through cut255.
    return bindValue(name, text.isNull() ? QString(QLatin1String("")) : cut255(text));
}

Query &Query::bindLong(const QString &name, const QString &text)
{
    return bindValue(name, text.isNull() ? QString(QLatin1String("")) : text);
}

Query &Query::bind(const QString &name, bool flag)
{
    return bindValue(name, toDbFlag(flag));
}

Query &Query::bind(const QString &name, const QDateTime &date)
{
    return bindValue(name, toDbDate(date));
}

Query &Query::bind(const QString &name, double number)
{
    return bindValue(name, number);
}

bool Query::exec()
{
    if (!prepared_)
        return false;
    const bool ok = query_.exec();
    if (!ok) {
        qCWarning(lcQuery) << "failed" << sql_ << ":" << query_.lastError().text();
        // Looked up with open set to false, so the connection is not opened just to note the
        // failure.
        NoteStatementFailure(QSqlDatabase::database(connection_, false), query_.lastError());
    }
    return ok;
}

bool Query::next()
{
    if (query_.next())
        return true;
    // Damage under a page the rows run into shows only while stepping.
    if (query_.lastError().isValid())
        NoteStatementFailure(QSqlDatabase::database(connection_, false), query_.lastError());
    return false;
}

bool Query::execOne()
{
    if (!exec())
        return false;
    // Only exactly one changed row succeeds. An update matching two rows is logged and returns
    // false without refusing; zero rows also refuses the transaction.
    if (query_.numRowsAffected() == 1)
        return true;
    qCWarning(lcQuery) << "changed" << query_.numRowsAffected() << "rows instead of one:" << sql_;
    if (query_.numRowsAffected() == 0)
        RefuseTransaction(QSqlDatabase::database(connection_, false), Refusal::RowChanged);
    return false;
}

QString Query::text(const QString &column) const
{
    const QVariant v = query_.value(column);
    // NULL reads as the null QString, so isNull and an empty text stay apart.
    return v.isNull() ? QString() : v.toString();
}

qint64 Query::integer(const QString &column) const
{
    return query_.value(column).toLongLong();
}

double Query::number(const QString &column) const
{
    return query_.value(column).toDouble();
}

bool Query::flag(const QString &column) const
{
    return fromDbFlag(query_.value(column));
}

QDateTime Query::date(const QString &column) const
{
    return fromDbDate(query_.value(column));
}

qint64 Query::lastInsertId() const
{
    const QVariant id = query_.lastInsertId();
    bool ok = false;
    // An id that does not convert, as after a statement that inserted nothing, gives -1.
    const qint64 key = id.toLongLong(&ok);
    return ok ? key : -1;
}

QString Query::errorText() const
{
    if (!prepared_ && query_.lastError().type() == QSqlError::NoError)
        return QStringLiteral("The statement is empty.");
    return query_.lastError().text();
}
