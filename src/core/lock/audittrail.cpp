/*
 * Writes, counts and archives rows of the Audit table. InsertAuditRow adds one row per change, and
 * CountAuditRows supplies the row count that ArchiveAuditRows takes. Archiving runs in one
 * transaction. It reads the oldest rows beyond AuditTrail::KeepRows in date and ID order, writes
 * them as tab-separated lines to a file in the folder from AuditArchiveFolder, and names that file
 * after the first and last rows' dates. Only after that does it delete the rows and commit.
 */
#include "audittrail.h"

#include "core/appglobals.h"
#include "core/commandhost.h"
#include "core/database/connection.h"
#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "platform/apppaths.h"
#include "platform/wholefile.h"

#include <QLocale>
#include <vector>

namespace {

// "yyyymmmdd_hhnnss": the month by its short name.
QString fileNameDate(const QDateTime &value)
{
    // An invalid date is named as 30 December 1899 at midnight, so the file name keeps its shape,
    // for example 1899Dec30_000000 under an English locale.
    const QDateTime v = value.isValid() ? value : QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    const QLocale locale = QLocale::system();
    return v.toString(QStringLiteral("yyyy")) + locale.monthName(v.date().month(), QLocale::ShortFormat)
        + v.toString(QStringLiteral("dd_HHmmss"));
}

// The computer's short date and long time, without a time zone name.
QString lineDate(const QDateTime &value)
{
    if (!value.isValid())
        return QString();
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Removing every 't' drops the time-zone field from the long time format, so "HH:mm:ss t"
    // becomes "HH:mm:ss " and trimmed() then removes the trailing space.
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(value.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(value.time(), timeFormat.trimmed());
}

// Everything up to and including the last path separator.
QString folderPart(const QString &path)
{
    // Both separators are searched so that either path style works: "C:\data\orders.db" gives
    // "C:\data\", and a bare file name gives an empty string.
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return slash < 0 ? QString() : path.left(slash + 1);
}

struct AuditRow {
    qint64 id = 0;
    QDateTime date;
    QString name;
    QString detail;
};

} // namespace

bool InsertAuditRow(const QSqlDatabase &db, const QDateTime &at, const QString &userName, const QString &detail)
{
    Query q(db, QStringLiteral("insert into Audit (AuditDate, Name, Detail) values (:p_AuditDate, :p_Name, :p_Detail)"));
    q.bind(QStringLiteral(":p_AuditDate"), at).bind(QStringLiteral(":p_Name"), cut255(userName));
    q.bindLong(QStringLiteral(":p_Detail"), detail);
    if (q.exec())
        return true;
    // Written with a command's change, inside its transaction: told once it
    // has ended. A damaged file is named once, by the command's guard.
    ShowAfterTransaction(db, TranslateText(QLatin1String(AuditTrail::InsertErrorText)));
    return false;
}

int CountAuditRows(const QSqlDatabase &db)
{
    Query q(db, QStringLiteral("select count(*) as RowCount from Audit"));
    // An empty table gives 0, while a query that yields no row gives -1.
    return q.first() ? int(q.integer(QStringLiteral("RowCount"))) : -1;
}

QString AuditArchiveFolder(const SharedDatabaseSettings &settings)
{
    // With shared backups, the archive goes beside the backup location; a location without a
    // separator gives an empty base and falls back to the documents folder, as does an unshared
    // database.
    QString base = settings.SharedDatabaseBackup ? folderPart(settings.DatabaseBackupLocation) : QString();
    if (base.isEmpty())
        base = settings.DocumentsFolder;
    return AppPaths::withSlash(base) + QStringLiteral("AuditLogArchive/");
}

QString AuditArchiveFileName(const QDateTime &first, const QDateTime &last)
{
    return SanitiseFileName(QStringLiteral("AuditLog_") + fileNameDate(first) + QStringLiteral("_to_")
                            + fileNameDate(last) + QStringLiteral(".log"));
}

int ArchiveAuditRows(const QSqlDatabase &db, const QString &folder, int rowCount)
{
    // A rowCount of 1100 moves the 100 oldest rows, and a rowCount of 1000 or fewer moves nothing.
    const int n = rowCount - AuditTrail::KeepRows;
    if (n <= 0)
        return 0;
    if (!AppPaths::makeFolder(folder)) {
        ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME was unable to create the folder below for the Audit Log Archive:"))
                            + QStringLiteral("\n\n") + folder + QStringLiteral("\n\n")
                            + TranslateText(QStringLiteral("The Audit Log Archive has been aborted.")),
                        IconError, ButtonOk);
        return 0;
    }

    // Every early return below skips commit(), so no deletion made here is committed unless the
    // whole archive succeeds.
    TransactionScope tx(db);
    if (!tx.begun())
        return 0;
    std::vector<AuditRow> rows;
    {
        // Rows sharing an AuditDate are ordered by AuditID, so the same n oldest rows are chosen
        // and written in a stable order.
        Query q(db, QStringLiteral("select AuditID, AuditDate, Name, Detail from Audit "
                                   "order by AuditDate asc, AuditID asc limit :n"));
        q.bind(QStringLiteral(":n"), n);
        if (!q.exec())
            return 0;
        while (q.next())
            rows.push_back({q.integer(QStringLiteral("AuditID")), fromDbDate(q.value(QStringLiteral("AuditDate"))),
                            q.text(QStringLiteral("Name")), q.text(QStringLiteral("Detail"))});
    }
    // Fewer than n rows may come back, so the archive and the returned count follow rows, not n.
    if (rows.empty())
        return 0;

    const QString eol = QStringLiteral("\r\n");
    const QChar tab = QLatin1Char('\t');
    // One line follows per row (ID, local date, name and detail, separated by tabs), and each line
    // ends in a tab and CRLF.
    QString text = QStringLiteral("Kavelund Audit Log Archive") + eol + QStringLiteral("AuditID, AuditDate, Name, Information") + eol;
    for (const AuditRow &r : rows)
        text += QString::number(r.id) + tab + lineDate(r.date) + tab + r.name + tab + r.detail + tab + eol;

    // The rows are deleted only once their archive is whole on disk.
    if (!WriteWholeFile(folder + AuditArchiveFileName(rows.front().date, rows.back().date), text.toUtf8()))
        return 0;

    // Each row is deleted by its own ID, so rows added after the select stay, and a single failed
    // delete returns 0 before the commit.
    Query del(db, QStringLiteral("delete from Audit where AuditID = :id"));
    for (const AuditRow &r : rows) {
        del.bind(QStringLiteral(":id"), r.id);
        if (!del.exec())
            return 0;
    }
    // A failed commit returns 0 even though the archive file is already written.
    return tx.commit() ? int(rows.size()) : 0;
}
