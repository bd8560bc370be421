#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <concepts>

// One database statement with named parameters. The text is prepared once at
// construction; values are bound by name and never spliced into the text.
//
//   Query q(db, "update Tasks set Completed = :done where TaskID = :id");
//   q.bind(":done", true).bind(":id", taskId);
//   if (!q.exec()) ...
//
// Binding follows the storage rules of dbvalues.h: a bool becomes 1/0, a
// QDateTime ISO text or NULL, a QString is cut to 255 characters (bindLong
// keeps it whole). A null QString is stored as the empty text, as the older
// files never held NULL in text columns.
class Query
{
public:
    Query(const QSqlDatabase &db, const QString &sql);

    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;
    Query(Query &&) noexcept = default;
    Query &operator=(Query &&) noexcept = default;

    // False when the text did not compile (unknown table or column, syntax).
    bool isPrepared() const { return prepared_; }
    QString sql() const { return sql_; }

    Query &bind(const QString &name, const QString &text);
    Query &bind(const QString &name, const char *text) { return bind(name, QString::fromUtf8(text)); }
    Query &bind(const QString &name, bool flag);
    Query &bind(const QString &name, const QDateTime &date);
    Query &bind(const QString &name, double number);
    template<std::integral T>
        requires(!std::same_as<T, bool>)
    Query &bind(const QString &name, T number)
    {
        return bindValue(name, QVariant::fromValue(static_cast<qint64>(number)));
    }
    // A value exactly as given (no cut, no conversion); QVariant() is NULL.
    Query &bind(const QString &name, const QVariant &value) { return bindValue(name, value); }
    // Long text (memo and mail bodies, notes that may exceed 255 characters).
    Query &bindLong(const QString &name, const QString &text);

    // Runs the statement with the values bound so far. May be called again
    // after binding new values.
    bool exec();
    // Runs a write of one row as the command read it (an update or delete
    // whose conditions say what the row must still be, an insert whose select
    // requires its order): true when it changed exactly that row. Changing
    // none means another computer changed or deleted the row meanwhile: the
    // open transaction is refused (RefuseTransaction, Refusal::RowChanged).
    // False as well when the statement failed, which refuses nothing.
    bool execOne();
    // Steps through the rows of a select.
    bool next();
    // Runs a select and moves to its first row: true when there is one.
    bool first() { return exec() && next(); }

    // Column values of the current row, by column name or alias. NULL reads
    // as the empty text, 0, false or the invalid date.
    QVariant value(const QString &column) const { return query_.value(column); }
    QString text(const QString &column) const;
    qint64 integer(const QString &column) const;
    double number(const QString &column) const;
    bool flag(const QString &column) const;
    QDateTime date(const QString &column) const;
    bool isNull(const QString &column) const { return query_.isNull(column); }

    // Key of the row the last insert added; -1 when there is none.
    qint64 lastInsertId() const;
    int rowsAffected() const { return query_.numRowsAffected(); }

    QSqlError lastError() const { return query_.lastError(); }
    QString errorText() const;

    // Frees the statement's locks and cursor; the query can be run again.
    void finish() { query_.finish(); }
    QSqlQuery &raw() { return query_; }

private:
    Query &bindValue(const QString &name, const QVariant &value);

    QSqlQuery query_;
    QString connection_;
    QString sql_;
    bool prepared_ = false;
};
