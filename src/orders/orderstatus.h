#pragma once

#include <QSqlDatabase>

class TOrder;

// Writes the order's status columns (completion, invoice, payment, cancel,
// hold and their dates) to its row. On failure the user is told and the
// record in memory keeps its new values.
bool SaveOrderStatus(const TOrder &order, QSqlDatabase db);
