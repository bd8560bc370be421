#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The table changes of the version upgrades, in SQLite. The older versions'
// upgrades made a table or column first and gave it its key and its default
// afterwards; SQLite takes both only when the table or column is made. So a
// column is made here with its final key or default, and the later key and
// default steps check that the column has what it should, failing with the
// same texts as the steps that set them.

enum class OldColumnKind {
    Counter, // the table's key, numbered by the database
    Text,    // up to 255 characters
    Memo,    // long text
    Long,
    Double,
    Bit,  // a flag: 1/0, never NULL
    Date, // ISO text; NULL is "no date", so dates take no default
};

struct OldColumn {
    const char *name;
    OldColumnKind kind;
    // The default as an SQL literal ("''", "0", "-1", "1"); none when null.
    // A flag without one defaults to 0.
    const char *defaultValue = nullptr;
    // Never NULL (text and numbers; a flag never is anyway).
    bool required = false;
};

struct OldTable {
    const char *name;
    QList<OldColumn> columns;
};

// The column as SQLite declares it, in the program's own conventions (text
// compares without regard to case, flags are NOT NULL).
QString SqliteColumnDefinition(const OldColumn &column);

// Each returns false, with SQLite's reason, when the statement was refused
// (a table or column of that name is there already, for one).
bool CreateUpgradeTable(const QSqlDatabase &db, const OldTable &table, QString *reason = nullptr);
bool AddUpgradeColumn(const QSqlDatabase &db, const QString &table, const OldColumn &column,
                      QString *reason = nullptr);
bool DropUpgradeColumn(const QSqlDatabase &db, const QString &table, const QString &column,
                       QString *reason = nullptr);

// Gives a column another declared type, keeping every row, key and value
// (SQLite cannot alter a column: the table is made anew under its own name,
// with its indexes, and the numbering of its keys goes on where it stood).
bool RetypeUpgradeColumn(const QSqlDatabase &db, const QString &table, const QString &column,
                         const QString &newType, QString *reason = nullptr);

// Whether column is the numbered key of table.
bool IsCounterKey(const QSqlDatabase &db, const QString &table, const QString &column);

// Whether every column of the list that takes a default has it in table.
// False names the first that has not in *missing ("Products.Price2").
bool HasDefaults(const QSqlDatabase &db, const QString &table, const QList<OldColumn> &columns,
                 QString *missing = nullptr);
