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

// Makes a new, empty database of the current layout at path. The file is
// built under a temporary name beside it and renamed into place when
// complete; an existing file at path is never replaced (false instead).
bool createEmptyDatabase(const QString &path, QString *error = nullptr);
