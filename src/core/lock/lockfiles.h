#pragma once

#include <QDateTime>
#include <QString>

// The files beside a shared database that let one computer at a time change
// data and tell the others when to reload:
//   - the lock file ("<database>.lck"), present while some computer writes;
//   - the update notice ("<database>.dbu"), naming the last writer and when.
// Both are small INI files that older versions of the program on other
// computers read as well, so their keys stay as they are.
//
// The identity of "this computer" is kept in the user's settings file: the id
// of the lock taken last ([Lock] LockID) and an id of this installation
// ([Lock] WriterID) that tells two writers of the same user name apart. Two
// programs started on one settings file share that lock id, so the lock file
// also names the process that took it (ProcessID and ProcessStart, Machine,
// BootID; older versions write none of these).
//
// Every function reports its own file errors to the user and returns a code.

namespace LockFiles {
inline constexpr const char *LockSection = "Lock";
inline constexpr const char *UpdateSection = "Update";
inline constexpr const char *LockSignature = "Purvexa Database Lock";
inline constexpr const char *UpdateSignature = "Purvexa Update File";
inline constexpr const char *FormatVersion = "180904/27";
// Shown after the system's own reason when a lock file cannot be used.
inline constexpr const char *LockErrorText =
    "Database Lock Error has occurred.  Please ensure that the database location is accessible and that full "
    "read/write access is available to the Database Folder.";
inline constexpr const char *UpdateErrorText =
    "Database Update File Error has occurred.  Please ensure that the database location is accessible and that "
    "full read/write access is available to the Database Folder.";
inline constexpr const char *ClockErrorText =
    "Database Update File Error has occurred.  Please ensure that all PC's that are using PROGRAM_NAME to access "
    "the Shared Database have their Date and Time set correctly and that they are the same as each other.";
}

// Results of CreateLockFile.
enum CreateLockResult { LockCreated = 0, LockLost = 1, LockCreateError = 2 };
// Results of AcquireDatabaseLock.
enum AcquireLockResult {
    LockAcquired = 0,
    LockHeldByOther = 1,
    LockAlreadyOwn = 2,
    LockCorrupt = 3,
    LockError = 4,
};
// Results of ReleaseDatabaseLock and ReleaseOwnDatabaseLock.
enum ReleaseLockResult {
    LockReleased = 0,
    LockNotFound = 1,
    LockNotDeleted = 2,
    // The file belongs to another computer and was left in place.
    LockNotOwn = 3,
};

// The database path with its extension changed to ".lck".
QString GetLockFileName(const QString &databasePath);
// The lock path with its extension changed to ".dbu".
QString GetUpdateFileName(const QString &lockPath);

// A new random lock id from 0 to 2147483646.
int NewLockID();

// This installation's writer id, kept in the settings file; made and saved
// the first time it is asked for. Empty when the settings file cannot be written.
QString InstallationWriterID(const QString &settingsFile);

// Creates the lock file only when none exists (an exclusive create, so two
// computers can never both make it), naming this process in it, notes the id
// in the settings file and reads both back.
int CreateLockFile(const QString &lockPath, const QString &userName, int lockId, const QString &action,
                   const QString &settingsFile);

bool IsLockFileValid(const QString &lockPath);
// True when the lock file carries the lock id last noted in the settings file
// and no other process holds it: one that is still running here, or one on
// another machine. A lock without a process (an older version's) counts as
// the settings file's own, as before.
bool IsOwnLock(const QString &lockPath, const QString &settingsFile);
// The holder's action and user name; empty when missing.
void ReadLockInfo(const QString &lockPath, QString &action, QString &userName);

// What can be told from here of the program that holds a lock.
enum class LockHolderProcess {
    NotRecorded, // an older version's lock: it names no process
    ThisProgram,
    Running,      // on this computer
    Ended,        // on this computer, or the computer has restarted since
    OtherMachine, // its process cannot be asked from here
};
struct LockHolder {
    QString userName;
    QString action;
    QString machine;
    LockHolderProcess process = LockHolderProcess::NotRecorded;
};
// The holder of a valid lock file, without telling the user anything; false
// when there is no lock file or it is corrupt or unreadable.
bool ReadLockHolder(const QString &lockPath, LockHolder &holder);

// True when the lock file is still there and this computer's own (as
// IsOwnLock), without telling the user anything: a missing, unreadable or
// foreign file means the lock was taken away.
bool HoldsDatabaseLock(const QString &lockPath, const QString &settingsFile);

// Takes the lock: LockAcquired for a new lock file, LockAlreadyOwn for this
// process's own lock (or an older version's of this settings file), used as
// it is, and for a lock of this settings file whose process has ended (after
// a crash), which is replaced by one of this process. A lock of this settings
// file held by another running program is LockHeldByOther.
int AcquireDatabaseLock(const QString &lockPath, const QString &userName, const QString &action,
                        const QString &settingsFile);
// Deletes the lock file whoever holds it (breaking a lock on purpose).
int ReleaseDatabaseLock(const QString &lockPath);
// Deletes the lock file only when it is this computer's own (IsOwnLock).
int ReleaseOwnDatabaseLock(const QString &lockPath, const QString &settingsFile);

// Writes the update notice beside the database; at is the moment of the change.
bool WriteUpdateNotice(const QString &lockPath, const QString &userName, const QString &action,
                       const QString &writerId, const QDateTime &at);

// True when a notice of another writer is newer than lastRefresh. A notice
// dated after now means the computers' clocks disagree: reported, ignored.
bool IsDatabaseUpdatedByOther(const QString &lockPath, const QString &userName, const QString &writerId,
                              const QDateTime &lastRefresh);

// Dates in the notice are days since 30 December 1899, the fraction being the
// time of day, as the older versions wrote them.
double toDayNumber(const QDateTime &value);
QDateTime fromDayNumber(double days);
// Reads a day number written with "." or "," as its decimal separator;
// false when the text is no plausible date.
bool parseDayNumber(const QString &text, QDateTime &value);
