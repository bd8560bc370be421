#pragma once

#include <QSqlDatabase>
#include <QString>

// Opening database files. Every connection of the program is made here, so
// they all share the same rules: a missing file is an error (never a new
// empty database), rollback journal instead of WAL (the file may sit in a
// shared network folder), no foreign-key enforcement (the program keeps its
// references itself), and a busy wait of a few seconds for other users.

// Milliseconds a statement waits for another process's lock.
inline constexpr int DbBusyTimeoutMs = 5000;

// A new, unopened QSQLITE connection under the given name. An existing
// connection of that name must have been removed first.
QSqlDatabase addSqliteConnection(const QString &connectionName);

// Opens an existing database file. False, with a reason, when the file is
// missing, cannot be opened or is not a database; the connection is then
// closed and no file has been created.
bool openDatabaseFile(QSqlDatabase &db, const QString &path, QString *error = nullptr);

// Opens a file that may not exist yet, creating it. Only for code that makes
// a new database on purpose.
bool openOrCreateDatabaseFile(QSqlDatabase &db, const QString &path, QString *error = nullptr);

// The SQLite URI for a file ("file:" + encoded absolute path + "?mode=...").
QString sqliteUri(const QString &path, bool create);
