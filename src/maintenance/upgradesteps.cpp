/*
 * Runs the shared steps 2 to 4 of a version upgrade over lists of tables, columns and keys,
 * turning the first failure of the schema calls into a translated text in failure. Each one stops
 * at its first failure and returns false, leaving the later items untouched.
 */
#include "maintenance/upgradesteps.h"

#include "core/translation.h"

namespace UpgradeSteps {

// Each caption is translated anew at every call.
QString addingTablesLabel()
{
    return TranslateText(QStringLiteral("2.  Adding new tables to the database."));
}

QString changingTablesLabel()
{
    return TranslateText(QStringLiteral("3.  Change existing tables' fields."));
}

QString settingPropertiesLabel()
{
    return TranslateText(QStringLiteral("4.  Setting field properties and constraints."));
}

QString copyingDataLabel()
{
    return TranslateText(QStringLiteral("5.  Copying required Column data."));
}

bool createTables(UpgradeStepContext &context, const QList<OldTable> &tables, QString &failure)
{
    for (const OldTable &table : tables) {
        // A table of that name in the file already refuses the statement.
        if (!CreateUpgradeTable(context.db, table)) {
            failure = TranslateText(QStringLiteral("Failed to create the %1 Table")).arg(QLatin1String(table.name));
            return false;
        }
    }
    return true;
}

bool addColumns(UpgradeStepContext &context, const QList<AddedColumn> &columns, QString &failure)
{
    for (const AddedColumn &added : columns) {
        if (!AddUpgradeColumn(context.db, QLatin1String(added.table), added.column)) {
            failure = TranslateText(QStringLiteral("Failed to add %1 to %2"))
                          .arg(QLatin1String(added.column.name), QLatin1String(added.table));
            // Set only on failure; a step that succeeds leaves the flag as it found it.
            context.failureLeavesLabelBlack = true;
            return false;
        }
    }
    return true;
}

bool checkKeys(UpgradeStepContext &context, const QList<KeyedTable> &tables, QString &failure)
{
    for (const KeyedTable &table : tables) {
        if (!IsCounterKey(context.db, QLatin1String(table.table), QLatin1String(table.key))) {
            failure = TranslateText(QStringLiteral("Failed to make Primary Key on %1 in %2"))
                          .arg(QLatin1String(table.key), QLatin1String(table.table));
            context.failureLeavesLabelBlack = true;
            return false;
        }
    }
    return true;
}

bool checkDefaults(UpgradeStepContext &context, const QList<OldTable> &created, const QList<AddedColumn> &added,
                   QString &failure)
{
    QString missing;
    for (const OldTable &table : created) {
        if (!HasDefaults(context.db, QLatin1String(table.name), table.columns, &missing)) {
            // missing holds "table.column" from HasDefaults, such as "Orders.Tax"; the tables made
            // are all checked before any added column.
            failure = DatabaseUpgradeError(missing);
            return false;
        }
    }
    for (const AddedColumn &column : added) {
        // Each added column is checked on its own, wrapped in a one-item list, against the table
        // it was added to.
        if (!HasDefaults(context.db, QLatin1String(column.table), {column.column}, &missing)) {
            failure = DatabaseUpgradeError(missing);
            return false;
        }
    }
    return true;
}

} // namespace UpgradeSteps
