#pragma once

// The daily automatic backups of the database file, made at start-up while
// the connection is closed and the shared-database lock is held.
//
// Not built yet: both return at once and copy nothing.

// The day's copy into "BackupDatabases" (shared or in the data folder).
void CreateAutoBackup();
// The day's copy into the data folder's "LocalBackupDatabases".
void CreateLocalAutoBackup();
