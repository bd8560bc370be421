#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// Whole-file copies of a database. A database is never copied as plain
// bytes: a journal left beside it by an interrupted write belongs to it, and
// a copy of the file alone would hold the half-written pages. For the same
// reason a database file is never renamed away from its journal, and no file
// takes a name that still has a journal beside it (SQLite would roll that
// journal into the newcomer and damage it).

// Copies the database at source through SQLite (VACUUM INTO) into a
// temporary file beside target, checks the copy, then renames it into place
// (replacing a file at target). Opening the source first applies a journal
// left beside it, so the copy holds the last committed state. False, with a
// reason, when the source cannot be opened as a database or a step fails;
// target is then as it was and no temporary file is left.
bool copyDatabaseFile(const QString &source, const QString &target, QString *error = nullptr);

// As copyDatabaseFile, but into a name at which nothing lies: the copy takes
// target only while nothing is there (PlacePlainFileUnderFreeName), so that
// whatever appeared there meanwhile, a folder, a named pipe or a link, is
// neither written through nor replaced, and the copy fails instead.
bool copyDatabaseFileToFreeName(const QString &source, const QString &target, QString *error = nullptr);

// As copyDatabaseFile, but page for page through SQLite's online backup: the
// file as it stands (free pages too), in about the time of reading and
// writing it once. SQLite reports any page it could not read or write, so
// the copy is checked only for being whole (as many pages as the source),
// not rebuilt or read through again. Where Qt's driver runs on another
// SQLite than the one linked here, the same as copyDatabaseFile. It may run
// on a thread of its own: its connections are made and dropped there.
bool copyDatabasePages(const QString &source, const QString &target, QString *error = nullptr);

// Copies the file at source to target byte for byte, through target's work
// file renamed into place. Only for a database that SQLite cannot read
// whole (a damaged one kept as it is): every other copy goes through
// copyDatabaseFile. False, with a reason, when a step failed; target is then
// as it was.
bool copyDamagedDatabaseFile(const QString &source, const QString &target, QString *error = nullptr);

// Changes made to a fresh copy before it is checked; false, with a reason in
// error, refuses the copy.
using DatabaseCopyChange = std::function<bool(QSqlDatabase &copy, QString *error)>;

// The first half of copyDatabaseFile: a checked copy of source at path, a
// file of the caller's own (whatever lay there is removed first). change,
// when given, runs on the copy in one transaction before the check. False,
// with a reason, when a step failed; nothing is then left at path.
bool makeCheckedDatabaseCopy(const QString &source, const QString &path, QString *error = nullptr,
                             const DatabaseCopyChange &change = {});

// Which rows of one table a partial copy takes: an SQL condition on the row,
// in which the source's tables are named "Source.<table>"; empty for all.
using DatabaseCopyRows = std::function<QString(const QString &table)>;

// A checked copy of source at path, as makeCheckedDatabaseCopy makes, built
// from source's layout (tables, indexes, triggers, views, the counters of the
// tables' keys and the file's own settings) with only the rows that rows
// names. For a copy that leaves most of a large file behind: it reads and
// writes only what it keeps, and checks no more than that. Statistics of
// ANALYZE are not copied. False, with a reason, when a step failed; nothing
// is then left at path.
bool makeCheckedPartialDatabaseCopy(const QString &source, const QString &path, const DatabaseCopyRows &rows,
                                    QString *error = nullptr);

// Has SQLite deal with a journal left beside the database at path by a
// write that was cut off: taking the file's write lock rolls the unfinished
// change back (or drops the journal of one that had committed), and a
// journal SQLite leaves then, one cut off before the file was changed at
// all, is removed under that lock. True when no journal is left beside
// path, also when there was none; false, with a reason, while one stays
// (another program is writing the file, or it is no database).
bool settleDatabaseJournal(const QString &path, QString *error = nullptr);

// The temporary file beside target that copyDatabaseFile writes first:
// target + ".part".
inline constexpr const char *DatabaseCopyWorkSuffix = ".part";
QString databaseCopyWorkPath(const QString &target);

// Puts the database file at source in target's place in one rename, as
// ReplacePlainFileInOneStep does, once a journal beside either name is
// settled; while one stays, nothing is renamed. For databases only: settling
// opens a file with a journal beside it as a database. False, with the
// reason, on failure.
bool replaceFileInOneStep(const QString &source, const QString &target, QString *error = nullptr);

// Removes a database file and what SQLite may keep beside it (its journal,
// write-ahead log and shared-memory file).
void removeDatabaseFile(const QString &path);
