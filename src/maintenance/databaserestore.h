#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The manual backup and the two restores of the database file, done while
// the program's connection is closed. Every copy goes through SQLite and is
// checked before it takes a name that matters, so a failure leaves each file
// as it was.

// Copies the live database to the manual backup. Only once the new copy is
// complete does the previous backup become "deleted.mdb" (replacing the one
// before it). False, with the system's reason, when the copy failed; the
// old backup then keeps its name.
bool MakeManualBackup(const QString &liveDatabase, QString *reason = nullptr);

// Puts a backup in place of the live database: the backup is copied beside
// the live file and checked (it opens, passes SQLite's check and has the
// Version row every intact backup has, DatabaseFileVersion); the live file is kept as the pre-restoral copy (a damaged
// one byte for byte, as SQLite cannot copy it); then the checked copy
// replaces the live file in one rename. False, with the system's reason,
// when any step failed: the live file is then as it was.
bool RestoreDatabaseBackup(const QString &backup, const QString &liveDatabase, const QString &preRestoral,
                           QString *reason = nullptr);

// Whether a backup can take the live database's place. Found by reading
// the file only: it is left byte for byte, with what lies beside it.
enum class BackupFileState {
    Usable,     // an intact backup (IsIntactBackupFile) that passes SQLite's check of the whole file
    Damaged,    // the check found damage, or the file is no intact backup of this program's database
    NotRegular, // a link: it may point at any file, of any date
    Missing,    // nothing there, or no file (a folder, a FIFO): never opened
};
BackupFileState CheckBackupFile(const QString &path);
// True when a and b name the same backup: the same file however it is
// reached, or the same link (a link is never taken for what it points at).
bool SameBackupFile(const QString &a, const QString &b);

// The backup that a restore of a damaged database, or of a backup found
// damaged, takes: the newest, by its last change, of every backup the
// program makes of this database (the dated automatic backups, the local
// ones of this computer, the manual backup and the previous one) that is
// Usable above. An empty path when there is none. The newer ones passed
// over are named: damaged, or no regular file. Folders and FIFOs at a
// backup's name are passed over in silence.
struct NewestBackup {
    QString path;
    QDateTime written;
    bool automatic = false; // an automatic or local backup, else a manual one
    QStringList damaged;
    QStringList notRegular;
};
NewestBackup NewestDatabaseBackup();

// What the user reads when a restore of the manual or the automatic backup
// failed (with the system's reason) or is done.
QString RestoreFailedText(bool automatic, const QString &reason);
QString RestoreCompletedText(bool automatic);

// What the user can do when a copy of the database failed because the
// database itself is damaged.
QString DamagedDatabaseBackupAdvice();
