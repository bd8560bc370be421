/*
 * Logs each sent mail as a row of the e-mail table and reads the log back, either for one order
 * and supplier or for all mails, and turns the rows into the list's cells, headers and column
 * widths. The all-mails list reads rows straight from SQLite with only the columns it shows,
 * either at once or through a read-ahead. Each row's number is taken from the quote number or the
 * purchase order number according to the order's flag. FindOrderForSentEmail maps such a number
 * back to a position in the order tree.
 */
#include "sentmaillog.h"

#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/startdefaults.h"
#include "platform/clock.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <system_error>

bool WriteSentEmailRow(const QSqlDatabase &db, const TSentEmailRow &row, QString *error)
{
    // The send time is taken here, when the row is written, not from the row. ProductID is always
    // 0.
    Query q(db, TdmOrders::queryText(QStringLiteral("qryNewEmail")));
    q.bind(QStringLiteral(":P_To"), row.To)
        .bind(QStringLiteral(":P_From"), row.From)
        .bind(QStringLiteral(":P_CC"), row.CC)
        .bind(QStringLiteral(":P_BCC"), row.BCC)
        .bind(QStringLiteral(":P_Title"), row.Title)
        .bindLong(QStringLiteral(":P_Body"), row.Body)
        .bindLong(QStringLiteral(":P_HTMLBody"), row.HTMLBody)
        .bind(QStringLiteral(":P_DateSent"), Clock::now())
        .bind(QStringLiteral(":P_OrderID"), row.OrderID)
        .bind(QStringLiteral(":P_SupplierID"), row.SupplierID)
        .bind(QStringLiteral(":P_ProductID"), 0)
        .bindLong(QStringLiteral(":P_FileAttachments"), row.FileAttachments);
    if (q.exec())
        return true;
    // The error text is passed back only when the caller asks for it.
    if (error)
        *error = q.errorText();
    return false;
}

bool InsertSentEmailRow(const QSqlDatabase &db, const TSentEmailRow &row)
{
    if (WriteSentEmailRow(db, row))
        return true;
    // This is the variant that reports failure to the user; WriteSentEmailRow leaves that to its
    // caller.
    ShowInfoMessage(TranslateText(QStringLiteral("Error updating Email Table")));
    return false;
}

QString JoinAttachmentNames(const QStringList &paths)
{
    // Folders are dropped and names are joined with a bare comma. For example, "C:/x/a.pdf" and
    // "b.txt" give "a.pdf,b.txt".
    QStringList names;
    for (const QString &p : paths)
        names << QFileInfo(p).fileName();
    return names.join(u',');
}

namespace {

// Number is not filled for the per-order list; only the all-mails list shows it.
TSentEmailLogRow rowOf(const Query &q)
{
    TSentEmailLogRow r;
    r.EMailID = int(q.integer(QStringLiteral("EMailID")));
    r.To = q.text(QStringLiteral("To"));
    r.Title = q.text(QStringLiteral("Title"));
    r.DateSent = q.date(QStringLiteral("DateSent"));
    r.FileAttachments = q.text(QStringLiteral("FileAttachments"));
    return r;
}

QString html(const QString &text)
{
    // The text is escaped, so any markup characters in a title or address show as typed.
    return QStringLiteral("<html>") + text.toHtmlEscaped();
}

} // namespace

SentEmailLogRows LoadOrderSentEmails(const QSqlDatabase &db, int supplierId, int orderId, bool *ok)
{
    SentEmailLogRows rows;
    Query q(db, TdmOrders::queryText(QStringLiteral("qrySentEmailLog")));
    q.bind(QStringLiteral(":P_SupplierID"), supplierId).bind(QStringLiteral(":P_OrderID"), orderId);
    const bool done = q.exec();
    // If the query fails, no rows are read, and ok reports the failure.
    while (done && q.next())
        rows.append(rowOf(q));
    if (ok)
        *ok = done;
    return rows;
}

namespace {

// The rows of qryAllSentEmailsLog with the columns the list shows alone: the
// sort would otherwise carry every mail's bodies, hundreds of megabytes on a
// long history, through temporary files. Its supplier join only adds columns
// (one supplier row per key), so it is left out.
constexpr const char AllSentEmailsListSql[] =
    "select EmailStore.EMailID as EMailID, EmailStore.\"To\" as \"To\", EmailStore.Title as Title,"
    " EmailStore.DateSent as DateSent, EmailStore.FileAttachments as FileAttachments,"
    " SupplierOrders.PurchaseOrderNo as PurchaseOrderNo, SupplierOrders.QuoteNumber as QuoteNumber,"
    " SupplierOrders.Quote as Quote"
    " from EmailStore join SupplierOrders on SupplierOrders.OrderID = EmailStore.OrderID"
    " order by EmailStore.DateSent desc, EmailStore.EMailID desc";

} // namespace

namespace {

// A long history logs a mail per order: the rows are read straight from
// SQLite without the bodies, and their texts go into the list as the
// database holds them, in UTF-8. source: the list's connection, or a reader
// of SqliteRows::openReader.
template <class Source>
SentEmailLogRows readAllSentEmails(Source source, bool *ok)
{
    SentEmailLogRows rows;
    {
        // The count is read in its own scope to reserve room, and its reader ends before the list
        // query starts.
        SqliteRows count(source, QStringLiteral("select count(*) from EmailStore"));
        if (count.next())
            rows.reserve(count.integer(0));
    }
    SqliteRows q(source, QString::fromLatin1(AllSentEmailsListSql));
    // Column indexes are looked up once, not for each row.
    const int id = q.column(QStringLiteral("EMailID")), to = q.column(QStringLiteral("To")),
              title = q.column(QStringLiteral("Title")), sent = q.column(QStringLiteral("DateSent")),
              attachments = q.column(QStringLiteral("FileAttachments")), quote = q.column(QStringLiteral("Quote")),
              quoteNumber = q.column(QStringLiteral("QuoteNumber")),
              orderNumber = q.column(QStringLiteral("PurchaseOrderNo"));
    while (q.next())
        rows.append(q.integer(id), q.utf8(q.flag(quote) ? quoteNumber : orderNumber), q.utf8(to), q.utf8(title),
                    q.date(sent), q.utf8(attachments));
    // A read that fails part-way gives an empty list, not a partial one.
    if (!q.ok())
        rows.clear();
    rows.squeeze();
    if (ok)
        *ok = q.ok();
    return rows;
}

} // namespace

SentEmailLogRows LoadAllSentEmails(const QSqlDatabase &db, bool *ok)
{
    return readAllSentEmails(db, ok);
}

// The same reader runs on the read-ahead's source, so both load paths give the same rows.
AllSentEmailsReadAhead::AllSentEmailsReadAhead(const QSqlDatabase &db)
    : ReadAhead(db, [](auto source, bool *ok) { return readAllSentEmails(source, ok); })
{
}

QString SentEmailDateText(const QDateTime &sent, const TSettings &settings)
{
    // An invalid time, such as a missing date, shows as an empty cell.
    if (!sent.isValid())
        return QString();
    return FormatDateTime(MediumDateFormatFor(settings.MediumDateFormat) + QStringLiteral(" hh:nn"), sent);
}

QStringList OrderSentEmailCells(const TSentEmailLogRow &row, const TSettings &settings)
{
    // The cells follow the order of OrderSentEmailHeaders and OrderSentEmailWidths.
    return {html(row.To), html(row.Title), html(SentEmailDateText(row.DateSent, settings)),
            html(row.FileAttachments)};
}

QStringList AllSentEmailCells(const TSentEmailLogRow &row, const TSettings &settings)
{
    // Number comes first, matching AllSentEmailHeaders and AllSentEmailWidths.
    return QStringList{html(row.Number)} + OrderSentEmailCells(row, settings);
}

QStringList OrderSentEmailHeaders()
{
    return {QStringLiteral("To"), QStringLiteral("Subject"), QStringLiteral("Sent"), QStringLiteral("File Attachments")};
}

QList<int> OrderSentEmailWidths() { return {150, 145, 100, 300}; }

QStringList AllSentEmailHeaders() { return QStringList{QStringLiteral("Number")} + OrderSentEmailHeaders(); }

QList<int> AllSentEmailWidths() { return {75, 150, 145, 100, 300}; }

int FindOrderForSentEmail(const QStringList &treeOrderNumbers, const QString &rowNumber)
{
    // The comparison is exact and case-sensitive, and it returns the first match, or -1 when none
    // matches.
    for (int i = 0; i < treeOrderNumbers.size(); ++i)
        if (treeOrderNumbers.at(i) == rowNumber)
            return i;
    return -1;
}
