#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <functional>

// The record export: the purchase orders and quote requests with their items
// and memos, the suppliers and the products as three tab-separated text files
// in the folder ExportedDatabase of the data folder. Each file starts with
// four header lines (title, version, time of the export, section and column
// count); lines end with CR LF. Values are written as the system shows them:
// flags True or False, dates in the short date (and time) format, numbers in
// the system's decimal form; a price with the program's price masks. A text
// that starts with "=", "+", "-" or "@" is written after an apostrophe, so
// that a spreadsheet opening the file does not take it for a formula.

// The text with each tab, apostrophe, CR and LF replaced by "_", so that a
// value never spans lines or shifts the columns after it.
QString CleanExportValue(const QString &text);

enum class RecordExport { PurchaseOrders, Suppliers, Products };

// ExportedDatabase in the data folder (no "/" at the end).
QString RecordExportFolder();
// "purchaseorders_export.txt", "suppliers_export.txt", "products_export.txt".
QString RecordExportFileName(RecordExport which);

// Told the 1-based position of the row about to be written and the count of
// rows; at the end once more with position == count.
using ExportProgress = std::function<void(int position, int count)>;

// The whole file's contents, values in the formats of locale; false when the
// rows could not be read. For small exports: ExportRecordsTo never holds the
// text whole.
bool RecordExportText(RecordExport which, QByteArray &text, const ExportProgress &progress = {},
                      const QLocale &locale = QLocale::system());

enum class ExportOutcome { Written, DatabaseError, WriteError };

// Writes the file to path as its rows are read, in pieces, and puts it in
// place only once the last row is written: a failed read or write leaves a
// file already there as it was and no part of the new one. Every read
// counts: orders whose lines or memos, or products whose units' labels,
// cannot be read are a DatabaseError, not a file without them. error
// receives the reason of a failed read or write.
ExportOutcome ExportRecordsTo(RecordExport which, const QString &path, const ExportProgress &progress = {},
                              QString *error = nullptr);
