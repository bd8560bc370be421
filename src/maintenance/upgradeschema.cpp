#include "maintenance/upgradeschema.h"

#include "core/database/query.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Table and column names here are the program's own constants, never input.
bool runDdl(const QSqlDatabase &db, const QString &sql, QString *reason)
{
    // A statement that fails to prepare is never run; either failure leaves the Query's error text
    // in *reason.
    Query q(db, sql);
    if (q.isPrepared() && q.exec())
        return true;
    if (reason)
        *reason = q.errorText();
    return false;
}

} // namespace

QString SqliteColumnDefinition(const OldColumn &column)
{
    const QString name = QString::fromLatin1(column.name);
    const QString fallback = column.defaultValue ? QString::fromLatin1(column.defaultValue) : QString();
    // NOT NULL comes before DEFAULT; a required Text column with default '' gives "Name TEXT
    // COLLATE NOCASE NOT NULL DEFAULT ''". A null or empty default adds no DEFAULT clause.
    const QString withDefault = (column.required ? QStringLiteral(" NOT NULL") : QString())
        + (fallback.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + fallback);
    switch (column.kind) {
    // The key takes neither NOT NULL nor a default: required and defaultValue are ignored for it.
    case OldColumnKind::Counter:
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    case OldColumnKind::Text:
    case OldColumnKind::Memo:
        return name + QStringLiteral(" TEXT COLLATE NOCASE") + withDefault;
    case OldColumnKind::Long:
        return name + QStringLiteral(" INTEGER") + withDefault;
    case OldColumnKind::Double:
        return name + QStringLiteral(" REAL") + withDefault;
    case OldColumnKind::Bit:
        // A flag ignores required and is NOT NULL in every case; without a default it gets 0, so a
        // Bit named Done gives "Done INTEGER NOT NULL DEFAULT 0".
        return name + QStringLiteral(" INTEGER NOT NULL DEFAULT ") + (fallback.isEmpty() ? QStringLiteral("0") : fallback);
    case OldColumnKind::Date:
        // Dates stay nullable and take no default, whatever required and defaultValue say.
        return name + QStringLiteral(" TEXT COLLATE NOCASE");
    }
    return name;
}

bool CreateUpgradeTable(const QSqlDatabase &db, const OldTable &table, QString *reason)
{
    QStringList columns;
    for (const OldColumn &column : table.columns)
        columns << SqliteColumnDefinition(column);
    return runDdl(db,
                  QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(table.name), columns.join(QStringLiteral(", "))),
                  reason);
}

bool AddUpgradeColumn(const QSqlDatabase &db, const QString &table, const OldColumn &column, QString *reason)
{
    return runDdl(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(table, SqliteColumnDefinition(column)),
                  reason);
}

bool DropUpgradeColumn(const QSqlDatabase &db, const QString &table, const QString &column, QString *reason)
{
    return runDdl(db, QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, column), reason);
}

namespace {

// The column definitions of a CREATE TABLE statement, split at the commas
// outside brackets and quotes; empty when the statement has no column list.
QStringList columnDefinitions(const QString &createSql)
{
    // The body is taken between the first '(' and the last ')' of the statement.
    const qsizetype open = createSql.indexOf(QLatin1Char('('));
    const qsizetype close = createSql.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return {};
    QStringList parts;
    QString current;
    int depth = 0;
    QChar quote;
    for (const QChar c : createSql.mid(open + 1, close - open - 1)) {
        // Inside a quote every character, commas and brackets included, is kept until the matching
        // closing one; a '[' closes with ']'.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            quote = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == QLatin1Char(',') && depth == 0) {
            // Only a comma at depth 0 splits, so "a INTEGER, b NUMERIC(10,2)" gives "a INTEGER"
            // and "b NUMERIC(10,2)"; the comma itself is dropped.
            parts << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current.trimmed();
    return parts;
}

// A column definition with another type: its name (as written), the type,
// then its constraints as they were. Empty when it defines another column.
QString retyped(const QString &definition, const QString &column, const QString &newType)
{
    // The name is the leading quoted or bare word; lastCapturedIndex picks the alternative that
    // matched, so the quotes stay out of the comparison, which ignores case.
    static const QRegularExpression name(QStringLiteral("^(?:\"([^\"]+)\"|`([^`]+)`|\\[([^\\]]+)\\]|([^\\s\"`\\[]+))"));
    const QRegularExpressionMatch m = name.match(definition);
    if (!m.hasMatch() || m.captured(m.lastCapturedIndex()).compare(column, Qt::CaseInsensitive) != 0)
        return QString();
    // The old type is the words up to the first constraint.
    static const QRegularExpression constraint(
        QStringLiteral("\\s(CONSTRAINT|PRIMARY|NOT|NULL|UNIQUE|CHECK|DEFAULT|COLLATE|REFERENCES|GENERATED|AS)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch c = constraint.match(definition, m.capturedEnd(0));
    // The search starts after the name, and without a constraint the whole rest is the old type
    // and is dropped: "Notes" MEMO NOT NULL DEFAULT '' retyped to TEXT gives "Notes" TEXT NOT NULL
    // DEFAULT '', and Qty LONG to REAL gives Qty REAL.
    return m.captured(0) + QLatin1Char(' ') + newType + (c.hasMatch() ? definition.mid(c.capturedStart()) : QString());
}

} // namespace

bool RetypeUpgradeColumn(const QSqlDatabase &db, const QString &table, const QString &column, const QString &newType,
                         QString *reason)
{
    auto fail = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    Query create(db, QStringLiteral("select sql from sqlite_master where type = 'table' and name = :table"));
    create.bind(QStringLiteral(":table"), table);
    if (!create.first())
        return fail(QStringLiteral("no table %1").arg(table));
    QStringList definitions = columnDefinitions(create.text(QStringLiteral("sql")));
    create.finish();
    bool found = false;
    // Every definition whose name matches is rewritten; the rest stay word for word and in their
    // order.
    for (QString &definition : definitions) {
        const QString changed = retyped(definition, column, newType);
        if (!changed.isEmpty()) {
            definition = changed;
            found = true;
        }
    }
    if (!found)
        return fail(QStringLiteral("no column %1 in %2").arg(column, table));

    // The indexes and triggers go with the old table and are made again.
    QStringList extras;
    bool numbered = false;
    {
        // Indexes that the table's own UNIQUE or PRIMARY KEY constraints make have no sql and come
        // back with the CREATE itself; only the written ones are kept to run again.
        Query q(db, QStringLiteral("select type, sql from sqlite_master where (tbl_name = :table and type in "
                                   "('index', 'trigger') and sql is not null) or name = 'sqlite_sequence'"));
        q.bind(QStringLiteral(":table"), table);
        if (!q.exec())
            return fail(q.errorText());
        while (q.next()) {
            // The sqlite_sequence row only shows that the database has that table, so numbered can
            // be true for a table without AUTOINCREMENT; the copy below then finds no row for it.
            if (q.text(QStringLiteral("type")) == QLatin1String("table"))
                numbered = true;
            else
                extras << q.text(QStringLiteral("sql"));
        }
    }
    const QString work = table + QStringLiteral("_retyped");
    // SELECT * fills the work table by position, which holds because the definitions keep the old
    // column order.
    QStringList statements{
        QStringLiteral("CREATE TABLE %1 (%2)").arg(work, definitions.join(QStringLiteral(", "))),
        QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(work, table),
    };
    // A key once handed out stays used, also after its row was deleted.
    if (numbered)
        statements << QStringLiteral("DELETE FROM sqlite_sequence WHERE name = '%1'").arg(work)
                   << QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT '%1', seq FROM sqlite_sequence "
                                     "WHERE name = '%2'")
                          .arg(work, table);
    // Dropping the old table drops its indexes and triggers too, so the saved ones run only after
    // the work table has taken its name.
    statements << QStringLiteral("DROP TABLE %1").arg(table) << QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(work, table);
    statements += extras;
    // The statements run in order, and the first one refused ends the call with SQLite's reason.
    for (const QString &sql : std::as_const(statements))
        if (!runDdl(db, sql, reason))
            return false;
    return true;
}

bool IsCounterKey(const QSqlDatabase &db, const QString &table, const QString &column)
{
    // Only an INTEGER key is SQLite's own row number, which hands out the
    // next key by itself.
    Query q(db, QStringLiteral("select pk, type from pragma_table_info(:table) where name = :column"));
    q.bind(QStringLiteral(":table"), table).bind(QStringLiteral(":column"), column);
    if (!q.first())
        return false;
    Query single(db, QStringLiteral("select count(*) as keys from pragma_table_info(:table) where pk > 0"));
    single.bind(QStringLiteral(":table"), table);
    // The key must be the only one and typed INTEGER in any case: a key of OrderID and Line gives
    // keys 2, and a column declared INT gives false.
    return q.integer(QStringLiteral("pk")) == 1
           && q.text(QStringLiteral("type")).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
           && single.first() && single.integer(QStringLiteral("keys")) == 1;
}

bool HasDefaults(const QSqlDatabase &db, const QString &table, const QList<OldColumn> &columns, QString *missing)
{
    Query q(db, QStringLiteral("select dflt_value from pragma_table_info(:table) where name = :column"));
    for (const OldColumn &column : columns) {
        QString wanted;
        // The expected default follows SqliteColumnDefinition: a flag's own or 0, nothing for a
        // key or a date, and the given literal for the rest.
        if (column.kind == OldColumnKind::Bit)
            wanted = column.defaultValue ? QString::fromLatin1(column.defaultValue) : QStringLiteral("0");
        else if (column.kind != OldColumnKind::Counter && column.kind != OldColumnKind::Date && column.defaultValue)
            wanted = QString::fromLatin1(column.defaultValue);
        if (wanted.isEmpty())
            continue;
        q.bind(QStringLiteral(":table"), table).bind(QStringLiteral(":column"), QString::fromLatin1(column.name));
        // dflt_value is compared as text with the literal as written, so "''" must come back as
        // "''"; a column that is not in the table fails too.
        if (!q.first() || q.text(QStringLiteral("dflt_value")) != wanted) {
            if (missing)
                *missing = table + QLatin1Char('.') + QLatin1String(column.name);
            return false;
        }
    }
    return true;
}
