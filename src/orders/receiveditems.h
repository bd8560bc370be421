#pragma once

#include "core/displayformat.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QString>

#include <vector>

// One line of an order in the received-items check-off: what was ordered,
// how much has arrived and whether the line counts as fully received.
struct TReceivedItemRow {
    int OrderItemsID = 0;
    QString Description;
    QString OrderCode;
    QString OrderUnitsLabel;
    double Quantity = 0.0;
    double Received = 0.0;
    bool FullyReceived = false;
    // Changed since loading: only these rows are written.
    bool Updated = false;
};

// The row's picture: 0 nothing received, 1 partly received, 2 fully received.
int ReceivedItemStatus(bool fullyReceived, double ordered, double received);
inline int ReceivedItemStatus(const TReceivedItemRow &row)
{
    return ReceivedItemStatus(row.FullyReceived, row.Quantity, row.Received);
}

// The order's lines sorted by description. A line whose product or unit row
// is missing is listed too (blank texts): it counts for the order's
// completion, so it must be possible to check it off. False on a read error.
bool LoadReceivedItems(const QSqlDatabase &db, int orderID, std::vector<TReceivedItemRow> &rows);

// What an entered received quantity does to its row.
struct ReceivedEntry {
    enum Kind { NotANumber, GreaterThanOrdered, Negative, Accepted };
    Kind kind = Accepted;
    // The quantity the cell takes and the box state (unused for NotANumber).
    double value = 0.0;
    bool fullyReceived = false;
    // The message the user is shown; empty when accepted as typed.
    QString message;
};
ReceivedEntry ValidateReceivedQuantity(const QString &text, double ordered, const QLocale &locale = DisplayLanguageLocale());

// Applies the entry, the box or "all arrived" to a row, marking it updated.
void SetRowReceived(TReceivedItemRow &row, double received, bool fullyReceived);
void SetRowBox(TReceivedItemRow &row, bool checked);
void MarkAllReceived(std::vector<TReceivedItemRow> &rows);

// Shortest decimal text of a quantity in the locale's format; by default as
// the program's language writes it, as the entries are read.
QString QuantityText(double value, const QLocale &locale = DisplayLanguageLocale());

// Writes the updated rows (flag and quantity together) in one transaction.
// False when any row could not be written: nothing is stored then, and
// failedRow names the first row that failed (its description). A line gone,
// or of an order cancelled or deleted meanwhile, refuses the transaction
// (see RefuseTransaction).
bool SaveReceivedItems(const QSqlDatabase &db, const std::vector<TReceivedItemRow> &rows, QString *failedRow = nullptr);
