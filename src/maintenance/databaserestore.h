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
// the live file and checked (it opens, passes SQLite's check and has its
// Version row); the live file is kept as the pre-restoral copy (a damaged
// one byte for byte, as SQLite cannot copy it); then the checked copy
// replaces the live file in one rename. False, with the system's reason,
// when any step failed: the live file is then as it was.
bool RestoreDatabaseBackup(const QString &backup, const QString &liveDatabase, const QString &preRestoral,
                           QString *reason = nullptr);

// The backup that a restore of a damaged database takes: the newest, by its
// last change, of the dated automatic backups and the manual backup that is
// a regular file and passes SQLite's check of the whole file. An empty path
// when there is none. The newer ones passed over are named: damaged (the
// check found damage, or the file is no database) or no regular file (a
// link may point at any file, of any date).
struct NewestBackup {
    QString path;
    QDateTime written;
    bool automatic = false;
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
