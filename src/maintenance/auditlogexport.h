#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

// The audit trail as a text file: the title line, the column line, then each
// row of the Audit table, oldest first, every value followed by a tab, lines
// ended by CR LF. Values are written as they are stored, so a detail with
// line breaks spans several lines; the date in the system's date and time
// format.

// The file's contents; false when the table could not be read.
bool AuditLogExportText(const QSqlDatabase &db, QByteArray &text);

// Writes the contents to path whole (a failed write leaves an existing file
// as it was). False, with the reason, when reading or writing failed.
bool ExportAuditLog(const QSqlDatabase &db, const QString &path, QString *error = nullptr);
