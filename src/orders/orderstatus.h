#pragma once

#include <QSqlDatabase>

class TOrder;

// Writes the order's status columns (completion, invoice, payment, cancel,
// hold and their dates) to its row, which must still be cancelled or not as
// the command read it (cancelledAsRead). On failure the user is told and the
// record in memory keeps its new values. An order deleted, cancelled or
// restored by another computer meanwhile refuses the transaction (see
// RefuseTransaction).
bool SaveOrderStatus(const TOrder &order, QSqlDatabase db, bool cancelledAsRead);

// Removes the order from the database in one transaction: its row, its chart
// row, every line stored for it (also lines the list does not show) and the
// lines' chart rows. Its memos, logged e-mails, PDF files, products and
// supplier stay; the order's key is never given to another order (the keys
// are AUTOINCREMENT). On failure nothing is removed, the user is told, and
// false is returned; an order already deleted by another computer refuses
// the transaction instead.
bool DeleteOrder(const TOrder &order, QSqlDatabase db);
