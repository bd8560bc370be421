#pragma once

#include "core/database/transactionscope.h"
#include "exchange/delimitedreader.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// What the import wizards share: the mapping of file columns to a table's
// columns, and the reading of the file the user chose.

// The target of a file column that is not imported.
inline const QString NoImportTarget = QStringLiteral("(None)");

// A target as the mapping page shows it: the column's name in the user's
// language ("(None)" included); the mapping itself keeps the column's name.
QString ImportTargetCaption(const QString &target);

// The message for a target that a second column takes: the target by its
// caption, the column by its title.
QString TargetMappedTwiceMessage(const QString &target, const QString &title);

// One file column of the mapping: its title (or "Field #n"), its target and
// its field number (0 for the first file column).
struct ImportColumn {
    QString title;
    QString target = NoImportTarget;
    int fieldNumber = 0;
};

// The targets whose name equals a column's title without regard to case, each
// target used once, the first column that names it winning; NoImportTarget for
// the others. One result per column, in order.
QStringList AutoMapFields(const QStringList &titles, const QStringList &targets);

// A field's text as the imports store it: a double quote becomes two
// apostrophes (so 3.5" reads 3.5''); a line break becomes a line feed where
// the column holds several lines (keepLineBreaks), else one blank.
QString StoredImportText(const QString &fieldText, bool keepLineBreaks = false);

// The targets sorted without regard to case, NoImportTarget among them.
QStringList SortedImportTargets(const QStringList &columns);

// The lines of an import file (decoded as the reader expects), at most
// maxLines of them when maxLines > 0, for which no more of the file is read
// than they take. False when the file cannot be read.
bool ReadImportFileLines(const QString &path, QStringList &lines, int maxLines = 0);

// The records from the start row on (1 for the first record), without the
// title row when titles is set; the report's record lines stay in step, and
// the rows it names above the start row, and the title row as cut, are no
// longer named.
void TakeImportRows(QList<ImportRecord> &records, ImportParseReport &report, int startRow, bool titles);

// The message of a finished import, naming each row of the file that was
// not imported, with its line and why, and each row whose fields beyond
// MaxImportFields were not (the first hundred of each, then how many more).
QString ImportFinishedMessage(const QList<ImportLeftOut> &leftOut, const QList<ImportCutRecord> &cut = {});

// The rows the reader and the import left out, in file order.
QList<ImportLeftOut> MergedLeftOut(const QList<ImportLeftOut> &read, const QList<ImportLeftOut> &written);

// What the file page says when the first lines of a file held no field.
QString NoImportFieldsMessage(int lineCount, QChar delimiter);

// The message of an import that stopped at a record (from 1) that could not
// be written; those before it stay stored.
QString ImportFailedMessage(int record);

// The records an import writes per transaction. Every commit waits for the
// disk, so a batch per hundred records made the commits a large part of an
// import; a batch of this size still takes well under a second, which is as
// long as another computer sharing the file may have to wait.
inline constexpr int ImportBatchRows = 2000;

// The writes of an import in short transactions of batchSize rows, so that no
// transaction stays open for a whole file and none is open while the user is
// asked.
class ImportBatches
{
public:
    ImportBatches(const QSqlDatabase &db, int batchSize);

    // Opens a transaction unless one is open; false when it could not.
    bool begin();
    // A row was written: the transaction ends once it holds batchSize rows.
    // False when that commit failed.
    bool written();
    // Commits the open transaction, if any; false when that failed.
    bool end();
    // Whether a transaction is open.
    bool isOpen() const { return batch_.has_value(); }

private:
    QSqlDatabase db_;
    int batchSize_;
    int rows_ = 0;
    std::optional<TransactionScope> batch_;
};
