#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

class TOrder;

// The note of one order as the notes dialog shows it.
struct TOrderNote {
    bool found = false;
    QString note;
    // The number the order goes by: the quote number of a quote request.
    QString numberText;
};
TOrderNote LoadOrderNote(const QSqlDatabase &db, int orderID);

// Stores the note exactly as typed (cut to the column's 255 characters) in
// one transaction, over the note as it was read (noteAsRead). False when it
// could not be stored; nothing changed then. An order deleted, or a note
// changed by another computer meanwhile, refuses the transaction (see
// RefuseTransaction).
bool SaveOrderNote(const QSqlDatabase &db, int orderID, const QString &noteAsRead, const QString &note);

// The invoice and payment boxes applied to the order in memory: a flag
// switched on takes now as its date; a flag switched off or unchanged keeps
// its date. True when either flag changed.
bool ApplyInvoicesAndPayments(TOrder &order, bool invoiced, bool paid, const QDateTime &now);

// Paid without an invoice: the dialog asks before it accepts.
inline bool PaidButNotInvoiced(bool invoiced, bool paid)
{
    return paid && !invoiced;
}
