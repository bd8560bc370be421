#pragma once

#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

// Small readers for tests that check what a command wrote to dbKavelund.
namespace DbRows {

inline QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

inline void exec(const QString &sql)
{
    Query q(db(), sql);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
}

// The same for a fixture's set-up that checks the result itself
// (QVERIFY(execOk(...))); a failure names the statement.
inline bool execOk(const QString &sql)
{
    Query q(db(), sql);
    const bool ok = q.exec();
    if (!ok)
        qWarning() << q.errorText() << sql;
    return ok;
}

// The text column of every row in key order, "*" marking the default row.
inline QStringList rows(const QString &table, const QString &textColumn, const QString &flagColumn, const QString &key)
{
    QStringList out;
    Query q(db(), QStringLiteral("select %1, %2 from %3 order by %4").arg(textColumn, flagColumn, table, key));
    if (!q.exec())
        return {QStringLiteral("error: ") + q.errorText()};
    while (q.next())
        out << q.text(textColumn) + (q.flag(flagColumn) ? QStringLiteral("*") : QString());
    return out;
}

// The rows after a key (those a command added to a fixture's), a line each
// with the columns' values joined by "|", in key order.
inline QStringList rowsAfter(const QString &table, const QString &key, qint64 after, const QString &columns)
{
    QStringList out;
    Query q(db(), QStringLiteral("select %1 from %2 where %3 > %4 order by %3").arg(columns, table, key).arg(after));
    if (!q.exec())
        return {q.errorText()};
    const QStringList names = columns.split(QStringLiteral(", "));
    while (q.next()) {
        QStringList values;
        for (const QString &n : names)
            values << q.value(n).toString();
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

// One text column of every row in key order ("select Detail from Audit").
inline QStringList texts(const QString &table, const QString &column, const QString &key)
{
    QStringList out;
    Query q(db(), QStringLiteral("select %1 from %2 order by %3").arg(column, table, key));
    if (!q.exec())
        return {QStringLiteral("error: ") + q.errorText()};
    while (q.next())
        out << q.text(column);
    return out;
}

// What the audit trail holds, oldest first.
inline QStringList auditDetails()
{
    return texts(QStringLiteral("Audit"), QStringLiteral("Detail"), QStringLiteral("AuditID"));
}

// Every row of the tables, a line each ("Table: value|value|..."), in key
// order: what a test compares to tell that nothing was stored.
inline QStringList everyRow(const QStringList &tables)
{
    QStringList out;
    for (const QString &table : tables) {
        QSqlQuery q(db());
        if (!q.exec(QStringLiteral("select * from %1 order by 1").arg(table)))
            return {QStringLiteral("error: ") + table};
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            out << table + QStringLiteral(": ") + values.join(QLatin1Char('|'));
        }
    }
    return out;
}

inline int count(const QString &table)
{
    Query q(db(), QStringLiteral("select count(*) as n from %1").arg(table));
    return q.first() ? int(q.integer("n")) : -1;
}

// Rows of a table in another database file, through a connection of its
// own; -1 when the file or table cannot be read.
inline int countIn(const QString &path, const QString &table)
{
    int n = -1;
    withDatabaseFile(path, nullptr, [&](QSqlDatabase &file) {
        Query q(file, QStringLiteral("select count(*) as n from %1").arg(table));
        if (q.first())
            n = int(q.integer(QStringLiteral("n")));
        return true;
    });
    return n;
}

} // namespace DbRows
