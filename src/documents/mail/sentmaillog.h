#pragma once

#include "core/database/readahead.h"
#include "documents/mail/sentmaillogrows.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>


struct TSettings;

// One sent mail as the mailers log it in EmailStore.
struct TSentEmailRow {
    QString To;
    QString From;
    QString CC;
    QString BCC;
    QString Title;
    QString Body;
    QString HTMLBody;
    int OrderID = 0;
    int SupplierID = 0;
    QString FileAttachments;   // names without folder, joined by ","
};

// Writes the row (short texts cut to 255 characters, DateSent now, ProductID
// 0). False on failure, with the reason in error.
bool WriteSentEmailRow(const QSqlDatabase &db, const TSentEmailRow &row, QString *error = nullptr);
// The mailers' log step: the write, and on failure the message "Error updating
// Email Table". The mail is sent either way; the caller goes on.
bool InsertSentEmailRow(const QSqlDatabase &db, const TSentEmailRow &row);

// The attachment names as the log keeps them: without folder, joined by ",".
QString JoinAttachmentNames(const QStringList &paths);

// The mails of one order: rows whose SupplierID and OrderID both match, in
// the order they were logged. A failed query gives an empty list (ok false).
SentEmailLogRows LoadOrderSentEmails(const QSqlDatabase &db, int supplierId, int orderId, bool *ok = nullptr);
// The mails of every order, newest first, numbered with the order's quote
// number for a quote request, else its purchase-order number. Mails about no
// order (OrderID 0) are not listed.
SentEmailLogRows LoadAllSentEmails(const QSqlDatabase &db, bool *ok = nullptr);

// The same list read on a connection of its own on another thread from the
// moment it is made, for a list shown later: a long history logs a hundred
// thousand mails.
class AllSentEmailsReadAhead : public ReadAhead<SentEmailLogRows>
{
public:
    explicit AllSentEmailsReadAhead(const QSqlDatabase &db);
};

// The "Sent" cell: the medium date format of the settings + " hh:nn".
QString SentEmailDateText(const QDateTime &sent, const TSettings &settings);

// The cells of the lists as HTML for the grid delegate: every value escaped,
// so that a subject such as "<b>" shows as typed. The order list has To,
// Subject, Sent, File Attachments; the all list starts with the number.
QStringList OrderSentEmailCells(const TSentEmailLogRow &row, const TSettings &settings);
QStringList AllSentEmailCells(const TSentEmailLogRow &row, const TSettings &settings);
// Headers and pixel widths of the main window's two grids.
QStringList OrderSentEmailHeaders();
QList<int> OrderSentEmailWidths();
QStringList AllSentEmailHeaders();
QList<int> AllSentEmailWidths();

// The all-mail grid's click: the first order number of the tree's top-level
// items (in tree order) that equals the row's number exactly; -1 for none.
int FindOrderForSentEmail(const QStringList &treeOrderNumbers, const QString &rowNumber);
