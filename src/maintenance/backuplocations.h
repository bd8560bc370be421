#pragma once

#include <QDate>
#include <QString>

// Where the database's backups lie and what they are called. With
// [Database] SharedDatabaseBackup set they go beside the shared backup
// location (DatabaseBackupLocation), else into the user's data folder. Every
// folder is returned with a final "/".

namespace Backups {

inline constexpr const char *AutoBackupPrefix = "KavelundPurvexa-AutoBackup-";
inline constexpr const char *LocalBackupPrefix = "KavelundPurvexa-LocalAutoBackup-";
inline constexpr const char *ManualBackupName = "KavelundPurvexa-Backup.mdb";
inline constexpr const char *PreviousManualBackupName = "deleted.mdb";
inline constexpr const char *PreRestoralName = "KavelundPurvexa-PreRestoral.mdb";
inline constexpr const char *ArchiveSafetyCopyName = "ArchiveDatabaseBackup.mdb";

} // namespace Backups

// The live database: KavelundPurvexa.mdb in the folder of DatabaseLocation.
QString LiveDatabasePath();

// "BackupDatabases" in the parent folder of the shared backup location when
// backups are shared (the location itself, as the networking wizard sets
// it), else in the data folder.
QString AutoBackupFolder();
// Always the data folder's "LocalBackupDatabases".
QString LocalBackupFolder();
// The folder of the manual backup, its previous copy and the pre-restoral
// copy: the shared backup location itself, or the data folder.
QString ManualBackupFolder();
QString ManualBackupPath();
QString PreviousManualBackupPath();
QString PreRestoralPath();
// The automatic backup a restore takes: the last automatic backup's name
// (LastAutoBackup) in the shared backup location itself, or in the data
// folder's "BackupDatabases". Empty when no name is set.
QString AutoRestoreSourcePath();

// Archive databases: "ArchivedDatabases" beside the automatic backups
// folder (so in the shared place when backups are shared).
QString ArchiveDatabaseFolder();
// The archive proposed for a day: "Archive_Database_" + the day as
// "mmm_dd_yyyy" (the system's short month name) + ".mdb".
QString DefaultArchiveDatabasePath(const QDate &day);
// The copy of the live database each archive run makes first: always in the
// data folder.
QString ArchiveSafetyCopyPath();

// The checked copy that the manual backup and the restores write beside the
// file it is to replace: "." + the file's name + ".new" in the same folder.
QString CheckedCopyPath(const QString &target);

// prefix + "yyyy-MM-dd" + ".mdb"; from number 2 on, " (number)" before the
// ".mdb": the names a day's backup takes when something that is no backup
// lies at its first name. The date is read from all of them alike.
QString DatedBackupName(const char *prefix, const QDate &day, int number = 1);
// The number of names a day's backup may take.
inline constexpr int DatedBackupNames = 10;
// True for a regular file, not a link: only such a file is a backup. A
// folder, a named pipe, a socket or a link (to a backup or to nothing) that
// lies under a backup's name is none, and is never written through or over.
bool IsBackupFile(const QString &path);
// True for a backup of the program's database as a backup run leaves it: a
// backup file (above) that holds an SQLite database whole (as many pages as
// its header names), in rollback mode, whose Version table has the row a
// restore reads (DatabaseFileVersion). An empty file, a text file, another
// program's database, a file in write-ahead-log mode, a copy cut short, one
// whose list of tables cannot be read or one without that row is none, and
// is never written over or removed. Only read (FileAccess::ReadOnly): its
// header, layout and Version row, not every page; the file and what lies
// beside it are left byte for byte.
bool IsIntactBackupFile(const QString &path);
// The date written after prefix in a backup's name (year, month and day
// each after one separator); invalid for a name that has none.
QDate BackupNameDate(const QString &fileName, const char *prefix);
