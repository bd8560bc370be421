#pragma once

#include "maintenance/databaseupgrade.h"
#include "maintenance/upgradeschema.h"

#include <QList>
#include <QString>

// The steps between the copy and the copy back of each version's upgrade.

// A database of 2.1.0 to 2.1.1: the lookup tables for carriers, delivery
// charges and labels, payment methods, authorisers and purchasers; taxes,
// delivery, payment and discount on orders; the notes become memos.
QList<UpgradeStep> UpgradeStepsFrom210();
// A database of 2.1.1 to 3.1.0: audit log, currencies, department codes,
// chart templates and delivery addresses, seeded.
QList<UpgradeStep> UpgradeStepsFrom211();
// A database of 3.1.0 to 4.0.0: users from the authorisers, every order
// authorised, order units, received quantities; then the order PDF folder
// tidied.
QList<UpgradeStep> UpgradeStepsFrom310();

// What the version steps have in common.
namespace UpgradeSteps {

// The captions of steps 2 to 5.
QString addingTablesLabel();
QString changingTablesLabel();
QString settingPropertiesLabel();
QString copyingDataLabel();

// Step 2: the tables in order; the first refused fails the step with
// "Failed to create the <table> Table".
bool createTables(UpgradeStepContext &context, const QList<OldTable> &tables, QString &failure);

// A column that step 3 adds to a table.
struct AddedColumn {
    const char *table;
    OldColumn column;
};
// Step 3: the columns in order; the first refused fails the step with
// "Failed to add <column> to <table>", its label left black.
bool addColumns(UpgradeStepContext &context, const QList<AddedColumn> &columns, QString &failure);

// Step 4: each table's numbered key ("Failed to make Primary Key on <key>
// in <table>", label left black) ...
struct KeyedTable {
    const char *table;
    const char *key;
};
bool checkKeys(UpgradeStepContext &context, const QList<KeyedTable> &tables, QString &failure);
// ... and the defaults of the columns made, in every table named.
bool checkDefaults(UpgradeStepContext &context, const QList<OldTable> &created,
                   const QList<AddedColumn> &added, QString &failure);

} // namespace UpgradeSteps
