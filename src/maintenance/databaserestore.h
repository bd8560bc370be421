#pragma once

#include <QString>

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
// Version row); the live file is kept as the pre-restoral copy; then the
// checked copy replaces the live file in one rename. False, with the
// system's reason, when any step failed: the live file is then as it was.
bool RestoreDatabaseBackup(const QString &backup, const QString &liveDatabase, const QString &preRestoral,
                           QString *reason = nullptr);
