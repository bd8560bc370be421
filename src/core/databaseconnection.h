#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class TdmOrders;
struct TSettings;

// Pointing the data module's connection at a database file, finding that file
// through the ODBC data-source entry, and checking the layout version of the
// file before anything reads it. Used by the start-up load, the networking
// wizard and the opening and closing of archive databases.

// The registry key of the program's ODBC data source (under the current user).
inline constexpr const char *OdbcDataSourceKey = "software\\ODBC\\ODBC.INI\\Kavelund Purvexa\\";
// The value of that key that holds the database path.
inline constexpr const char *OdbcDatabaseValue = "DBQ";

// The older layouts that an upgrade wizard brings one step further, each named
// after its wizard.
enum class DatabaseUpgrade {
    Upgrade210to211,   // from "2.1.0"
    Upgrade300to310,   // from "2.1.1"
    Upgrade310to400,   // from "3.1.0"
};

// What the window shows about the connection: the caption of its database
// label and the hint with the full path.
struct DatabaseConnectionCaption {
    QString text;
    QString hint;
    bool connected = true;
};

// The folder of a database file as the window's header names it, short
// enough to read at a glance: below the home folder from "~"
// ("~/Documents/Purvexa"), and only its last two folders when it lies deeper
// ("…/shared/Purvexa"). Empty for no path.
QString DatabaseFolderName(const QString &path);
// The header's text for a connected database file: "Database on " and its
// folder. The full path is the hint.
QString DatabaseOnText(const QString &path);

// Makes path the database of the connection dbKavelund. An open connection is
// closed and opened again on the new file; a closed one stays closed (the
// caller opens it). When reopening fails the caption says "Database not
// Connected" and the user is told.
DatabaseConnectionCaption SetDatabaseConnection(TdmOrders &dm, const QString &path);
// Opens the connection dbKavelund on path, open or not before (the archive
// commands switch between files with it); the user is told when it fails.
DatabaseConnectionCaption SwitchDatabaseConnection(const QString &path);

// Moves the connection dbKavelund and settings.DatabaseLocation together to
// the database file at sharedPath (the networking wizard's switch). Nothing
// is closed unless both the current location and sharedPath name existing
// files. When the shared file does not open as a database of this program,
// the connection is opened on the previous file again and DatabaseLocation
// is restored, so that the settings never name a file the connection is not
// on. caption, when given, is what the window's database label shows
// afterwards. False when the connection is not on sharedPath; the user is
// told only when not even the previous file could be opened again.
bool SwitchDatabaseLink(TSettings &settings, const QString &sharedPath, DatabaseConnectionCaption *caption = nullptr);

// The database path from the ODBC data-source entry: true when the entry
// exists (path is then its DBQ value, possibly empty); false when there is no
// entry.
bool GetDatabasePathFromDsn(QString &path);

// True when the file can be read and is no database of this program: empty,
// no SQLite database, or one without the Version table that every layout of
// the program has. Only read (HasVersionTable): another program's file is
// left as it is. A file that cannot be read so or opened is not judged here:
// opening it reports that.
bool IsForeignDatabaseFile(const QString &path);

// Whether the list of tables of the database file at path names the Version
// table that every layout of the program has. Nothing when SQLite could not
// read that list: the file cannot be opened, is busy, is no database or is
// damaged where the list lies, or it cannot be read without writing (see
// FileAccess::ReadOnly). Only read, on a connection of its own: damage met
// there is noted on that file alone, and nothing is said to the user.
std::optional<bool> HasVersionTable(const QString &path);

// The version the first row of the Version table of the database file at
// path names: what a restore needs of a backup before it puts it in the
// database's place, so a backup without it is no intact one. Read as
// HasVersionTable reads. Empty when there is none, with SQLite's reason, or
// "no Version row" when the table names no version.
QString DatabaseFileVersion(const QString &path, QString *reason = nullptr);

// Reads the Version row of the open database. True when its version is the one
// this program works with. With no row or on any error the user is told,
// version becomes "Unknown" and the result is false; expectedVersion is
// always the current layout's version.
bool CheckDatabaseVersion(QString &version, QString &expectedVersion, QString &notes);

// What the user reads when the database is still not of the current version
// after the upgrades.
QString IncompatibleVersionMessage(const QString &version, const QString &expectedVersion);

// Brings the database open on db at path up to the current version, one upgrade
// wizard per older version (2.1.0, 2.1.1, 3.1.0), as the start-up and a
// restore do: for each, the connection is closed, runWizard shows the wizard
// on the file and the connection is opened again. False only when it could
// not be opened again. The caller then reads the version (CheckDatabaseVersion):
// the current one when every wizard succeeded.
bool RunUpgradeChain(QSqlDatabase db, const QString &path, const std::function<void(DatabaseUpgrade)> &runWizard);
