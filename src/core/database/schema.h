#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The current database layout. The same schema.sql builds the starter
// database that ships with the program and every database the code creates.

// The version the current layout writes into its Version row.
inline constexpr const char *CurrentDatabaseVersion = "4.0.0";

// Text of schema.sql (built into the program).
QString schemaSql();

// Splits an SQL script into its statements: at every ";" outside quotes and
// comments. Comments are dropped; empty statements are left out.
QStringList splitSqlStatements(const QString &script);

// Runs every statement of a script on an open connection, in one
// transaction: on failure nothing of it remains and error names the statement.
bool runSqlScript(QSqlDatabase &db, const QString &script, QString *error = nullptr);

// What an open database lacks of the current layout, one line per fault: a
// missing table by its name ("Users"), a missing column as "Table.Column", a
// column whose declared type SQLite reads as another kind of value as
// "Table.Column: TEXT instead of REAL" (INTEGER, REAL, TEXT, NUMERIC or
// BLOB, as SQLite sorts declared types). A table that cannot be read counts
// as missing. Tables and columns the layout does not have are allowed. Empty
// when every table and column of schema.sql is there. Reads only.
QStringList CheckDatabaseLayout(const QSqlDatabase &db);

// Makes the indexes of the current layout that the open database lacks: a
// file made before an index joined the layout, or upgraded from an older
// version, which had none. Indexes change no result, only how much of the
// file a read takes. In one transaction: false, with error, when it could
// not write (nothing of it then remains). True when nothing was missing.
bool AddMissingLayoutIndexes(QSqlDatabase &db, QString *error = nullptr);
// Whether the open database lacks one of those indexes (false when its
// indexes cannot be read). Reads only the file's list of its indexes.
bool LayoutIndexesMissing(const QSqlDatabase &db);

// Makes a new, empty database of the current layout at path. The file is
// built under a temporary name beside it and renamed into place when
// complete; an existing file at path is never replaced (false instead).
bool createEmptyDatabase(const QString &path, QString *error = nullptr);
