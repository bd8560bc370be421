#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The daily automatic backups of the database file, made at start-up while
// the connection is closed and the shared-database lock is held, and what
// the two restore commands show of the backups they would take.
//
// Each run copies the live database into its folder once a day, under a
// dated name (see maintenance/backuplocations.h). Before the copy, a folder
// holding more than 10 ".mdb" entries (folders and the like included) loses
// its single oldest dated backup (dated before now; among equal dates the
// first by name); entries without a date in their name count but are never
// deleted, nor is anything that is no intact backup of the program's
// database (IsIntactBackupFile). A day's copy that failed leaves no file of
// that day, so the next start tries again. Failures are told through the
// message service, with the system's reason, and never stop the caller.
//
// Only an intact backup under one of the day's names (DatedBackupName,
// numbers 1 to DatedBackupNames) is the day's backup. Where anything else
// lies at the day's name (a folder, a named pipe, a link, an empty file,
// another program's file), the copy takes the first of the numbered names at
// which nothing lies, and the next one when that is taken while the copy is
// made; nothing the program did not make is written over or removed. When
// there is no free name, no copy is made and the user is told why.

// Shows what is being done, e.g. in the main window's loading panel.
using BackupStatus = std::function<void(const QString &text)>;

// The day's copy into AutoBackupFolder(). Sets LastAutoBackup to the day's
// name before copying, then lets FindNewestAutoBackup correct it. A trailing
// separator of the shared backup location is first removed from the setting.
// day: the day the caller found the copies due for (a start that passes
// midnight copies for the day it checked the file); invalid: today.
void CreateAutoBackup(const BackupStatus &status = {}, const QDate &day = {});
// The day's copy into LocalBackupFolder(), never the shared location. Like
// the automatic one it names its copy in LastAutoBackup before copying; the
// FindNewestAutoBackup that follows puts an automatic backup back there
// whenever one exists.
void CreateLocalAutoBackup(const BackupStatus &status = {}, const QDate &day = {});
// True when one of the two copies above is still to be made for day: no
// intact backup lies under any of that day's names.
bool DailyBackupsDue(const QDate &day);

// Sets LastAutoBackup to today's automatic backup when it exists, else to the
// newest dated one in AutoBackupFolder() (the first by name among equal
// dates); with none it leaves the setting as it is. Only intact backups of
// the program's database count.
void FindNewestAutoBackup();

// The captions of the two restore commands, with the last-write date of the
// backup each would restore in the window's medium date format, or without a
// date when that file is missing. Runs FindNewestAutoBackup first.
struct RestoreMenuCaptions {
    QString manual;
    QString automatic;
};
RestoreMenuCaptions CurrentRestoreMenuCaptions();

// How a backup is copied: copyDatabaseFile unless a test replaces it (an
// empty function puts it back). Same contract: false, with a reason, when
// the copy failed.
using BackupCopier = std::function<bool(const QString &source, const QString &target, QString *error)>;
void SetBackupCopierForTests(BackupCopier copier);
