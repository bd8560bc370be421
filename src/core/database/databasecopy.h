#pragma once

#include <QString>

// Whole-file copies of a database. A database is never copied as plain
// bytes: a journal left beside it by an interrupted write belongs to it, and
// a copy of the file alone would hold the half-written pages.

// Copies the database at source through SQLite (VACUUM INTO) into a
// temporary file beside target, checks the copy, then renames it into place
// (replacing a file at target). Opening the source first applies a journal
// left beside it, so the copy holds the last committed state. False, with a
// reason, when the source cannot be opened as a database or a step fails;
// target is then as it was and no temporary file is left.
bool copyDatabaseFile(const QString &source, const QString &target, QString *error = nullptr);

// The temporary file beside target that copyDatabaseFile writes first:
// target + ".part".
inline constexpr const char *DatabaseCopyWorkSuffix = ".part";
QString databaseCopyWorkPath(const QString &target);

// Puts the file at source in target's place in one rename (same folder or
// file system), so there is never a moment without a file at target and a
// failure leaves it as it was. False, with the system's reason, on failure.
bool replaceFileInOneStep(const QString &source, const QString &target, QString *error = nullptr);

// Removes a database file and what SQLite may keep beside it (its journal,
// write-ahead log and shared-memory file).
void removeDatabaseFile(const QString &path);
