#pragma once

class WindowCommandHost;

// File > Database: "Backup your Database...", "Restore your last Manual
// Database Backup..." and "Restore your last Automatic Database Backup...".
// Each asks for an administrator, reloads when another computer changed the
// data and holds the shared-database lock; the program's connection is
// closed while the file is copied.

void DatabaseBackupClick(WindowCommandHost &host);
// automatic: the automatic backup named by LastAutoBackup, else the manual one.
void DatabaseRestoreClick(WindowCommandHost &host, bool automatic);

// "Export your Database...": the record export, as an administrator and
// under the shared-database lock.
void DatabaseExportClick(WindowCommandHost &host);

// Binds the four commands, the archive commands (archivecommands.h) and
// "Show Audit Log..." of the Administration menu.
void InstallMaintenanceCommands(WindowCommandHost &host);
