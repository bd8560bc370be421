#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TOrder;

// An order as one purchase-order transaction of QuickBooks' tab-separated IIF
// import format: the header lines, the transaction, one split per line and
// one for the delivery charge where the order has one. The order's totals
// must have been worked out (CalcOrderTotals), as a loaded order's are.
//
// The file is the same on every system: amounts with "." and two decimals
// and no thousands separator, dates as MM/dd/yy, CR LF line ends, and the
// text in Windows-1252, which QuickBooks' Western European and US versions
// read (a character it lacks loses its accent, or becomes "?": the export
// names such values first, IifReplacedValues). The
// transaction's amount is the order's gross negated, to the cent as shown
// and printed; each split is its line's total rounded to the cent, and a
// cent that rounding leaves between them and the gross is a "Rounding" split
// of its own, as the classic document prints it, so the transaction always
// balances.
// A split's price is its amount over its quantity, with the decimals it takes
// for quantity times price to be the amount to the cent: the line's discount
// and taxes are in it, so QuickBooks neither works the line out anew nor
// refuses it.
// Tabs and line breaks inside a value become spaces, so a value never shifts
// the columns; a value holding a double quote is written in quotes with its
// own quotes doubled, so a reader that honours quotes reads it whole.
QByteArray IifOrderFile(const TOrder &order);

// The file name proposed for the order's export: its number with the
// characters a file name cannot hold replaced, and ".iif".
QString IifFileNameFor(const TOrder &order);

// A value of the order that the file's character set cannot hold as it is:
// what it is (translated: "Supplier", "Order Code", ...), the value, and what
// QuickBooks reads in its place.
struct IifReplacedValue {
    QString what;
    QString value;
    QString written;
    bool operator==(const IifReplacedValue &) const = default;
};

// The order's values that IifOrderFile writes with characters replaced, each
// once, in the order the file holds them. Two suppliers named in Cyrillic
// would otherwise reach QuickBooks as one vendor of question marks.
QList<IifReplacedValue> IifReplacedValues(const TOrder &order);

// The values a line each (Supplier "ООО" is written as "???"), as the
// export's question and closing message list them; a long list ends with a
// line that says how many more there are.
QString IifReplacedValuesText(const QList<IifReplacedValue> &values);
