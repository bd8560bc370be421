#pragma once

#include "core/database/transactionscope.h"
#include "exchange/delimitedreader.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QIODevice;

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

// A number field as the imports store it (a price, a discount), read with
// the file's decimal mark: currency names and blanks around it go ("EUR
// 1.234" is 1.234 with "."), the other of "." and "," may only group
// thousands ("1,250" is 1250 with ".", "1.234,50" 1234.5 with ","), so that
// a number written with the other mark ("2,5" with ".", "1.5" with ",") is
// never read as ten or a hundred times its value but not read at all. 0 for
// a field without digits ("POA", "n/a"). False when the digits make no
// number ("1.2.3", "5-10"), or when they are not the digits 0 to 9
// ("١٢٫٥٠"). A minus before or after the number, or accounting brackets
// around it, make it negative ("-5.00", "7.25-" and "(12.50)"); so does any
// dash or minus sign in place of the minus ("–5.00", "－5.00", "−5.00"); two
// signs, or a bracket left open, make no number. Dashes right after the
// decimal mark stand for no cents ("12,-" is 12 with ","); after the other
// mark they make no number.
// negative, when given, tells whether a sign or brackets marked the number
// negative, "-0" and "(0)" too.
bool ImportedNumber(const QString &text, double &value, QChar decimalMark, bool *negative = nullptr);

// The targets sorted without regard to case, NoImportTarget among them.
QStringList SortedImportTargets(const QStringList &columns);

// The most bytes of a file the pages before "Import" read for its first
// lines.
inline constexpr qint64 MaxPreviewBytes = 4 * MaxImportLineBytes;

// The lines of an import file open for reading (decoded as the reader
// expects), at most maxLines of them when maxLines > 0, for which little
// more of the file is read than they take. False when it cannot be read.
// With maxLines, reading also ends once MaxPreviewBytes have been read, and
// stops before a line longer than MaxImportLineBytes, whose number (from 1)
// longLine then receives (0 when there is none): a first line of a hundred
// megabytes is not read whole to show a preview. lineBytes, when given,
// receives the bytes each line takes in the file, for the bound on a record.
bool ReadImportFileLines(QIODevice &device, QStringList &lines, int maxLines = 0, int *longLine = nullptr,
                         QList<qint64> *lineBytes = nullptr);

// What the file page says of a line longer than MaxImportLineBytes.
QString LongImportLineMessage(int line);
// What it says of a record of several lines that together are longer.
QString LongImportRecordMessage(int line);

// Hands an import its records one at a time, with the file line each begins
// on; false when there are no more.
using ImportRecordSource = std::function<bool(ImportRecord &record, int &line)>;

// A source over records already read, each with its line from lines (its
// number from 1 when lines has none for it). The records must outlive it.
ImportRecordSource ImportRecordsOf(const QList<ImportRecord> &records, const QList<int> &lines);

// The records an import writes, read from the file one at a time, so that
// no more of a file is held than the record being written and the lines of
// a field still open, at most MaxImportLineBytes of them (a longer record is
// read through, not held, and named): the records from the start row on (1 for the first
// record), without the title row when titles is set, the width rule applied
// with the start row (the title row too) giving the width, and the mapping
// (columns) telling which columns under the title row's empty last titles
// take values. The same records, rows left out and rows cut as
// TakeImportRows with the reader and the mapping leaves of the whole file.
class ImportRecordStream
{
public:
    ImportRecordStream(QIODevice *device, const DelimitedReaderOptions &options, int startRow, bool titles,
                       const QList<ImportColumn> &columns = {});
    // Its reader and source refer to it.
    ImportRecordStream(const ImportRecordStream &) = delete;
    ImportRecordStream &operator=(const ImportRecordStream &) = delete;
    ~ImportRecordStream();

    // From now on the file is read and split on a thread of its own, a few
    // thousand records ahead of next(), so that an import writes while the
    // next records are read: the same records in the same order. The device
    // is then the thread's until the end of the file has been returned (or
    // the stream is gone); bytesRead() is no longer told, and the counts and
    // lists below, and failed(), wait for the thread to end.
    void readAhead();
    // From now on the records are read for their count alone: next() gives
    // each one empty, with its line; the rows left out and cut are as ever.
    void countOnly();

    // The next record and the line it begins on; false at the end of the
    // file, or when it could not be read (failed()).
    bool next(ImportRecord &record, int &line);
    // A source over this stream.
    ImportRecordSource source();

    bool failed() const { return settled().lines_.failed(); }
    qint64 bytesRead() const { return lines_.bytesRead(); }
    // The first NamedImportRows rows left out and rows cut so far, in file
    // order, and how many there were of each: a file of a million rows too
    // wide is not held as a million reasons.
    const QList<ImportLeftOut> &leftOut() const { return settled().leftOut_; }
    const QList<ImportCutRecord> &cut() const { return settled().cut_; }
    qsizetype leftOutCount() const { return settled().leftOutCount_; }
    qsizetype cutCount() const { return settled().cutCount_; }

private:
    struct ReadAhead;
    bool readNext(ImportRecord &record, int &line);
    // The stream once the reading thread, if any, has ended.
    const ImportRecordStream &settled() const;
    std::unique_ptr<ReadAhead> ahead_;
    ImportLineReader lines_;
    TDelimitedReader reader_;
    TImportRecordCursor cursor_;
    ImportWidthRule rule_;
    int above_;     // records still to pass before the start row
    int titleRow_;  // the title row still to pass (0 or 1)
    QList<int> linked_; // the field numbers of the columns linked
    ImportWidthMeasure measure_; // set by the start row
    bool texts_ = true;
    void leaveOut(int line, const QString &reason);
    QList<ImportLeftOut> leftOut_;
    QList<ImportCutRecord> cut_;
    qsizetype leftOutCount_ = 0;
    qsizetype cutCount_ = 0;
};

// The records from the start row on (1 for the first record), without the
// title row when titles is set; the report's record lines stay in step, and
// the rows it names above the start row, and the title row as cut, are no
// longer named.
void TakeImportRows(QList<ImportRecord> &records, ImportParseReport &report, int startRow, bool titles);
// The same, the reader's width rule applied with the start row (the title
// row too) giving the width, and the mapping (columns) telling which columns
// under the title row's empty last titles take values: the records an
// import with that mapping takes, and the rows it names.
void TakeImportRows(QList<ImportRecord> &records, ImportParseReport &report, int startRow, bool titles,
                    const TDelimitedReader &reader, const QList<ImportColumn> &columns = {});

// The rows of each kind the final message names one by one; of more it
// tells how many.
inline constexpr int NamedImportRows = 100;

// The message of a finished import, naming each row of the file that was
// not imported, with its line and why, and each row whose fields beyond
// MaxImportFields were not (the first NamedImportRows of each, then how many
// more). leftOutCount and cutCount, when larger, are how many rows there
// were in all, of which the lists hold the first.
QString ImportFinishedMessage(const QList<ImportLeftOut> &leftOut, const QList<ImportCutRecord> &cut = {},
                              qsizetype leftOutCount = 0, qsizetype cutCount = 0);

// The rows the reader and the import left out, in file order.
QList<ImportLeftOut> MergedLeftOut(const QList<ImportLeftOut> &read, const QList<ImportLeftOut> &written);

// What the file page says when the first lines of a file held no field.
QString NoImportFieldsMessage(int lineCount, QChar delimiter);

// The message of an import that stopped at a record (from 1) that could not
// be written; those before it stay stored.
QString ImportFailedMessage(int record);

// The records an import writes per transaction. Every commit waits for the
// disk, so small batches made the commits a large part of an import (2,000
// records a batch spent half a 100 MB import waiting for them, 10,000 still
// a quarter of it); a batch of this size, at some 10 to 20 microseconds a
// record stored through SQLite's own statements, still takes under half a
// second, well under the second another computer sharing the file may have
// to wait.
inline constexpr int ImportBatchRows = 25000;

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
