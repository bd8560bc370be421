#include "maintenance/upgradeschema.h"

#include "core/database/query.h"

#include <QStringList>

namespace {

// Table and column names here are the program's own constants, never input.
bool runDdl(const QSqlDatabase &db, const QString &sql, QString *reason)
{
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
    const QString withDefault = fallback.isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + fallback;
    switch (column.kind) {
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
        return name + QStringLiteral(" INTEGER NOT NULL DEFAULT ") + (fallback.isEmpty() ? QStringLiteral("0") : fallback);
    case OldColumnKind::Date:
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
    return q.integer(QStringLiteral("pk")) == 1
           && q.text(QStringLiteral("type")).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0
           && single.first() && single.integer(QStringLiteral("keys")) == 1;
}

bool HasDefaults(const QSqlDatabase &db, const QString &table, const QList<OldColumn> &columns, QString *missing)
{
    Query q(db, QStringLiteral("select dflt_value from pragma_table_info(:table) where name = :column"));
    for (const OldColumn &column : columns) {
        QString wanted;
        if (column.kind == OldColumnKind::Bit)
            wanted = column.defaultValue ? QString::fromLatin1(column.defaultValue) : QStringLiteral("0");
        else if (column.kind != OldColumnKind::Counter && column.kind != OldColumnKind::Date && column.defaultValue)
            wanted = QString::fromLatin1(column.defaultValue);
        if (wanted.isEmpty())
            continue;
        q.bind(QStringLiteral(":table"), table).bind(QStringLiteral(":column"), QString::fromLatin1(column.name));
        if (!q.first() || q.text(QStringLiteral("dflt_value")) != wanted) {
            if (missing)
                *missing = table + QLatin1Char('.') + QLatin1String(column.name);
            return false;
        }
    }
    return true;
}
