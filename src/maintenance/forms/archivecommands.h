#pragma once

class WindowCommandHost;

// File > Database: "Archive Database...", "Open an Archived Database..." and
// "Close Archived Database..." (the "Archived Database" toolbar item closes
// as well). While an archive is open the program's connection is on the
// archive's file and the window is in its archived-database mode, in which
// nothing can be changed; the live database's settings stay as they were.

void ArchiveDatabaseClick(WindowCommandHost &host);
void OpenArchivedDatabaseClick(WindowCommandHost &host);
void CloseArchivedDatabaseClick(WindowCommandHost &host);

void InstallArchiveCommands(WindowCommandHost &host);
