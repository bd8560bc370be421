/*
 * Turns the Audit table into export text and writes it to a file: ExportAuditLog builds the text
 * through AuditLogExportText, then hands it whole to WriteWholeFile, so a failed read writes
 * nothing.
 */
#include "maintenance/auditlogexport.h"

#include "core/database/query.h"
#include "platform/wholefile.h"

#include <QLocale>

bool AuditLogExportText(const QSqlDatabase &db, QByteArray &text)
{
    QString out = QStringLiteral("Kavelund Audit Log Export\r\nAuditID, AuditDate, Name, Information\r\n");
    // Ordering by AuditID after AuditDate keeps rows of the same date in a fixed order on every
    // export.
    Query q(db, QStringLiteral("select * from Audit order by AuditDate Asc, AuditID Asc"));
    if (!q.exec())
        return false;
    const QLocale locale = QLocale::system();
    while (q.next()) {
        // A row with no valid date gets an empty field, still followed by its tab, so the columns
        // stay aligned.
        const QDateTime when = q.date(QStringLiteral("AuditDate"));
        out += QString::number(q.integer(QStringLiteral("AuditID"))) + QLatin1Char('\t')
            + (when.isValid() ? locale.toString(when, QLocale::ShortFormat) : QString()) + QLatin1Char('\t')
            + q.text(QStringLiteral("Name")) + QLatin1Char('\t') + q.text(QStringLiteral("Detail"))
            + QStringLiteral("\t\r\n");
    }
    text = out.toUtf8();
    return true;
}

bool ExportAuditLog(const QSqlDatabase &db, const QString &path, QString *error)
{
    QByteArray text;
    if (!AuditLogExportText(db, text)) {
        if (error)
            *error = QStringLiteral("The Audit table cannot be read.");
        return false;
    }
    return WriteWholeFile(path, text, error);
}
