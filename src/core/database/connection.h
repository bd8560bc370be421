#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <functional>

// Opening database files. Every connection of the program is made here, so
// they all share the same rules: a missing file is an error (never a new
// empty database), rollback journal instead of WAL (the file may sit in a
// shared network folder), no foreign-key enforcement (the program keeps its
// references itself), and a busy wait of a few seconds for other users.

// Called before the process's first connection: SQLite keeps no count of the
// memory it holds. The count takes one lock for each allocation of every
// connection (the system's SQLite allocates each small object on its own),
// and a start reads the file on several connections at once.
void prepareSqliteForThreads();

// Milliseconds a statement waits for another process's lock.
inline constexpr int DbBusyTimeoutMs = 5000;

// A new, unopened QSQLITE connection under the given name. An existing
// connection of that name must have been removed first.
QSqlDatabase addSqliteConnection(const QString &connectionName);

// Opens an existing database file. False, with a reason, when the file is
// missing, cannot be opened or is not a database; the connection is then
// closed and no file has been created.
bool openDatabaseFile(QSqlDatabase &db, const QString &path, QString *error = nullptr);

// How a connection of its own reaches a file.
enum class FileAccess {
    // As the program's connection: what a write cut off left beside the
    // file is settled first, and the file is kept in rollback mode.
    Write,
    // Only read, for a file the program only looks at (a backup, another
    // program's file): it is left byte for byte, and so is what lies beside
    // it (its journal, write-ahead log and shared memory). A file that
    // cannot be read so is not opened, and the reason says why: one whose
    // journal holds a change cut off, or with a write-ahead log beside it
    // but no shared memory.
    ReadOnly,
};

// Runs work on a connection of its own to the existing file at path, and
// removes the connection afterwards (work must not keep the handle). False,
// with a reason, when the file cannot be opened; else work's result.
bool withDatabaseFile(const QString &path, QString *error, const std::function<bool(QSqlDatabase &db)> &work,
                      FileAccess access = FileAccess::Write);

// Whether another file now carries the name of the file the open connection
// was opened on: a restore (on this computer or another) puts a copy in the
// database's place by renaming it over the old file, and a connection still
// open on the old one reads the data from before and can store nothing. A
// file that is no longer there at all counts as not replaced: there is
// nothing to open instead.
bool databaseFileReplaced(const QSqlDatabase &db);

// Opens the connection again on its file when that was replaced (as
// databaseFileReplaced). True when it did; false when nothing was replaced
// or the opening failed (error then says why and the connection is closed).
bool reopenReplacedDatabaseFile(QSqlDatabase &db, QString *error = nullptr);

// Opens a file that may not exist yet, creating it. Only for code that makes
// a new database on purpose.
bool openOrCreateDatabaseFile(QSqlDatabase &db, const QString &path, QString *error = nullptr);

// The SQLite URI for a file ("file:" + encoded absolute path + "?mode=...").
QString sqliteUri(const QString &path, bool create);

// True when the file can be read and is plainly no SQLite database: empty
// (SQLite would take it for a new, empty database) or not beginning with
// SQLite's header. A file that cannot be read is left to the opening to
// report.
bool fileIsNotADatabase(const QString &path);

// Whether SQLite can write to the open database. False when the file or its
// folder is read-only: SQLite then opens the file for reading only, or
// cannot create the journal beside it. Found out by starting a write that
// is rolled back at once; a database busy with another user's write counts
// as writable.
bool databaseIsWritable(const QSqlDatabase &db);

// What caused a failure SQLite reported, as far as what the user should do
// about it depends on it. Read from SQLite's own message within a reason
// that the functions here give (SQLite does not translate its messages).
enum class DatabaseFailure {
    Other,   // anything else: a full disk, a folder that may not be written, ...
    Busy,    // another connection holds the file ("database is locked")
    Damaged, // the file is damaged ("database disk image is malformed")
};
DatabaseFailure databaseFailureOf(const QString &reason);

// Whether SQLite reported a statement's failure as damage of the file: a page
// that does not read as SQLite wrote it (SQLITE_CORRUPT), or a header that no
// longer reads as a database (SQLITE_NOTADB). A busy or locked file, a full
// disk or a refused write are no damage.
bool isDamageError(const QSqlError &error);

// Damage SQLite reported while the program worked with a file (see
// TransactionScope, which notes it for every statement run through Query or
// a scope), on the connection's file or on the file at path. The note is
// the file's, not the connection's: damage met by a copy, a check or a
// reader of its own (an archive, a backup, a list read on another thread)
// counts for every connection on that file, opened before or after. It
// lasts while that file still lies where it was found; another file put in
// its place (a restore) is not damaged. No start reads every page, so this
// is how the start learns of damage a command met.
void noteDatabaseDamage(const QSqlDatabase &db);
void noteDatabaseFileDamage(const QString &path);
// Drops the note on the file now at path: SQLite read it whole and found it
// sound. A copy put back over the damaged file (rather than renamed into its
// place) keeps the file's identity, so only a check tells it apart.
void forgetDatabaseFileDamage(const QString &path);
// The database file the connection is on when SQLite found it damaged, on
// this connection or another; empty when it is not known damaged.
QString damagedDatabaseFile(const QSqlDatabase &db);
inline bool databaseDamageMet(const QSqlDatabase &db) { return !damagedDatabaseFile(db).isEmpty(); }
// The command that met the damage had stored a change in the file before
// (a read after it found the damage): what the user is told of the damage
// must not say that nothing was written. Kept with the file's note.
void noteDatabaseDamageAfterStoring(const QSqlDatabase &db);
bool databaseDamageFoundAfterStoring(const QSqlDatabase &db);

// SQLite's quick check of the open database ("pragma quick_check"): every
// page of every table and index is read and its b-tree structure checked
// (indexes are not compared with their tables). True when it found nothing;
// else findings holds what it found, or the error that ended it.
bool databaseQuickCheck(QSqlDatabase &db, QString *findings = nullptr);

// What SQLite finds when it reads the whole database file at path.
enum class DatabaseFileCheck {
    Intact,    // opened, and the quick check found nothing
    Damaged,   // the quick check found damage, or SQLite called the file malformed
    Unchecked, // not opened or not checked for another cause (missing, busy, not a database)
};
// Checks the file on a connection of its own (see FileAccess), reading
// nothing else. findings holds what was found or why it was not checked.
DatabaseFileCheck checkDatabaseFile(const QString &path, QString *findings = nullptr,
                                    FileAccess access = FileAccess::Write);

// Test seam: a file this returns true for is opened read-only ("mode=ro"),
// as SQLite opens a file the user may not write (tests run as root, who
// writes every file). An empty function removes it.
void setReadOnlyOpenForTesting(std::function<bool(const QString &path)> readOnly);
