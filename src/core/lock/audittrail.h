#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

struct SharedDatabaseSettings;

// The audit trail of a shared database: one row of the Audit table per
// change, the oldest rows moved to text files once the table grows past a
// limit.
namespace AuditTrail {
// The table is cut back to this many rows ...
inline constexpr int KeepRows = 1000;
// ... once it holds more than this.
inline constexpr int ArchiveAbove = 1100;
inline constexpr const char *InsertErrorText = "An error occurred while adding an entry to the Audit Log.";
}

// Writes one row; false, after telling the user, when that failed (not told
// when SQLite found the file damaged: see databaseDamageMet).
bool InsertAuditRow(const QSqlDatabase &db, const QDateTime &at, const QString &userName, const QString &detail);

// The number of rows in the Audit table; -1 when it cannot be counted.
int CountAuditRows(const QSqlDatabase &db);

// Where archived rows go: beside the shared database when its backups are
// kept there, else in the data folder. Ends with "/".
QString AuditArchiveFolder(const SharedDatabaseSettings &settings);

// The archive file name for the first and last archived rows' dates.
QString AuditArchiveFileName(const QDateTime &first, const QDateTime &last);

// Moves the oldest rowCount - KeepRows rows into a new file in folder. The
// file is complete on disk before the rows are deleted, and the rows go in
// one transaction, so a failure loses nothing. Returns the number of rows
// moved; 0 when there was nothing to move or the archiving failed (it fails
// silently, except that a folder that cannot be made is reported).
int ArchiveAuditRows(const QSqlDatabase &db, const QString &folder, int rowCount);
