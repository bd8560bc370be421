#pragma once

#include "orders/orderwizard.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The rules of the first step of a multiple-quote run: the numbers of the
// chosen suppliers' requests and what Next checks of them.

// With automatic numbering every request is numbered from the top: one
// request gets prefix + the next number ("Q-00012"), several get it with
// "-1", "-2" ... after it. Typed numbers are overwritten.
void NumberQuoteRequests(QList<TQuoteRequestTarget> &requests, const QString &prefix, int nextNumber);

// What Next finds wrong with the requests' numbers, in the order the user is
// told: an empty number, a number given twice in the list, a number used by
// a stored quote request. Empty when all pass; the first problem stops the
// check. A number used only by a purchase order passes.
QString QuoteRequestsProblem(const QSqlDatabase &db, const QList<TQuoteRequestTarget> &requests);
