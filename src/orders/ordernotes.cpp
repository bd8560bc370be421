/*
 * Reads and saves the note of one order, and applies the invoice and payment boxes to an order
 * record in memory.
 */
#include "ordernotes.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "orderrecords.h"

TOrderNote LoadOrderNote(const QSqlDatabase &db, int orderID)
{
    TOrderNote out;
    Query q(db, QStringLiteral(
                    "select OrderNoteEntry, PurchaseOrderNo, Quote, QuoteNumber from SupplierOrders where OrderID = :p_oid"));
    q.bind(QStringLiteral(":p_oid"), orderID);
    // No row for the OrderID leaves found false with empty texts.
    if (!q.first())
        return out;
    out.found = true;
    out.note = q.text(QStringLiteral("OrderNoteEntry"));
    // A quote request (Quote set) shows its QuoteNumber, any other order its PurchaseOrderNo.
    out.numberText = q.flag(QStringLiteral("Quote")) ? q.text(QStringLiteral("QuoteNumber"))
                                                     : q.text(QStringLiteral("PurchaseOrderNo"));
    return out;
}

bool SaveOrderNote(const QSqlDatabase &db, int orderID, const QString &noteAsRead, const QString &note)
{
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    // Compared exactly: the column itself ignores case.
    Query q(db, QStringLiteral("update SupplierOrders set OrderNoteEntry = :note where OrderID = :p_oid and "
                               "coalesce(OrderNoteEntry, '') = :p_read collate binary"));
    // The where clause matches only while the stored note, with null read as empty, still equals
    // noteAsRead, so a note changed elsewhere updates no row.
    q.bind(QStringLiteral(":note"), note).bind(QStringLiteral(":p_oid"), orderID).bindLong(QStringLiteral(":p_read"), noteAsRead);
    if (!q.execOne())
        return false;
    return tx.commit();
}

bool ApplyInvoicesAndPayments(TOrder &order, bool invoiced, bool paid, const QDateTime &now)
{
    bool changed = false;
    // Only a changed flag touches the record: invoiced already true and passed true again keeps
    // its old date and leaves changed false.
    if (invoiced != order.OrderInvoiced) {
        order.OrderInvoiced = invoiced;
        if (invoiced)
            order.OrderInvoicedDate = now;
        changed = true;
    }
    if (paid != order.OrderPaid) {
        order.OrderPaid = paid;
        if (paid)
            order.OrderPaidDate = now;
        changed = true;
    }
    return changed;
}
