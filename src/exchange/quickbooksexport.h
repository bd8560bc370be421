#pragma once

#include <QByteArray>
#include <QString>

class TOrder;

// An order as one purchase-order transaction of QuickBooks' tab-separated IIF
// import format: the header lines, the transaction, one split per line and
// one for the delivery charge where the order has one. The order's totals
// must have been worked out (CalcOrderTotals), as a loaded order's are.
//
// The file is the same on every system: amounts with "." and two decimals
// and no thousands separator, dates as MM/dd/yy, UTF-8 text, CR LF line ends.
// Each split's amount is rounded to the cent and the transaction's amount is
// the negated sum of the rounded splits, so the transaction always balances.
// Tabs and line breaks inside a value become spaces, so a value never shifts
// the columns.
QByteArray IifOrderFile(const TOrder &order);

// The file name proposed for the order's export: its number with the
// characters a file name cannot hold replaced, and ".iif".
QString IifFileNameFor(const TOrder &order);

