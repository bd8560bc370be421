#pragma once

#include "exchange/importtextfile.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <functional>

// The reader of the text files the supplier and product imports take in:
// exports of contact managers, mail programs, spreadsheets and two
// distributors' catalogues. Fields are parted by one delimiter; a field in
// double quotes may hold the delimiter, doubled quotes (one quote each) and
// line breaks. Exports are not always clean, so a quote that cannot open or
// close a field is taken as a character of its field, and a field that
// never closes properly ends with its own line: no record after it is lost.

// What becomes of records whose field count differs from the first one's
// (the title row, when the file has one). A longer record is always left
// out: its fields no longer line up with the columns, and a field past the
// last one would be lost without a word.
enum class ImportWidthRule {
    Pad,  // shorter ones get empty fields up to the width
    Drop, // shorter ones are left out too
};

// A record's fields as the width rule counts them: those the file gave it,
// and those up to its last one that holds more than blanks (past
// MaxImportFields too: a field cut off is still looked at).
struct ImportRecordWidth {
    int fields = 0;
    int filled = 0;
};

struct DelimitedReaderOptions {
    QChar delimiter = QLatin1Char(',');
    // Programs that put every field in quotes write nothing else as data: a
    // record without any quote is left out.
    bool quotedFieldsOnly = false;
    ImportWidthRule widthRule = ImportWidthRule::Pad;
};

// How a file's fields and numbers are written: the character that parts the
// fields and the decimal mark of its numbers.
struct DelimitedTextFormat {
    QChar delimiter = QLatin1Char(',');
    QChar decimalMark = QLatin1Char('.');
    bool operator==(const DelimitedTextFormat &) const = default;
};

// The delimiters a file may be parted by, in the order the wizards offer them.
inline const QList<QChar> ImportDelimiters = {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};

// The format the first lines of a file look written in, as a spreadsheet's
// text import proposes it: the delimiter (comma, semicolon or tab) that gives
// the most records of one width, more than one field wide, but never the
// comma where another delimiter gives most lines one width and their numbers
// decimal commas (a semicolon in one description must not let the commas cut
// every price in two); and the decimal mark the numbers of the fields show
// ("2,5" a comma, also quoted in a comma file), else the one a spreadsheet
// writes with that delimiter (a comma with semicolons, a point with commas).
// fallback when no delimiter parts the lines. A titles line that one
// delimiter alone parts into names, most lines as wide as it, proposes that
// delimiter; a comma between digits within a text ("Rabatt 2,5 %") counts as
// a decimal comma that the commas would cut.
DelimitedTextFormat ProposedTextFormat(const QStringList &lines, const DelimitedTextFormat &fallback);
// The decimal mark the numbers of the lines show when they are parted by
// that delimiter; fallback when they do not tell.
QChar ProposedDecimalMark(const QStringList &lines, QChar delimiter, QChar fallback);

// The programs a supplier file may come from, as the wizard offers them.
enum class SupplierImportSource { Act, Maximizer, Goldmine, Outlook, OutlookExpress, ExcelOrCustom };
// The sources of a product file.
enum class ProductImportSource { ExcelOrOther, Farnell, RsComponents };

DelimitedReaderOptions SupplierImportReaderOptions(SupplierImportSource source);
DelimitedReaderOptions ProductImportReaderOptions(ProductImportSource source);

// The two characters a line break inside a field becomes: line feed, then
// carriage return.
inline const QString ImportFieldLineBreak = QStringLiteral("\n\r");

// One record: its field texts in file order.
using ImportRecord = QStringList;

// True when no field of the record holds more than blanks.
bool IsEmptyImportRecord(const ImportRecord &record);
// The fields of the record up to its last one that holds more than blanks;
// 0 when none does.
int FilledImportFields(const ImportRecord &record);

// A row of the file that was not imported: the line it begins on (from 1)
// and why.
struct ImportLeftOut {
    int line = 0;
    QString reason;
    bool operator==(const ImportLeftOut &) const = default;
};

// A record holds at most this many fields: a line of nothing but delimiters
// would otherwise make a column and a mapping row of every one. The widest
// spreadsheet still imports, its first columns as far as this limit.
inline constexpr int MaxImportFields = 256;

// A record that held more than MaxImportFields fields and was cut to them:
// the line it begins on (from 1), the fields the file gave it, and those up
// to its last one that holds more than blanks.
struct ImportCutRecord {
    int line = 0;
    int fields = 0;
    int filled = 0;
    bool operator==(const ImportCutRecord &) const = default;
};

// The width rule as the first row (the title row, when the file has one)
// sets it for the rows below. Without titles a row may fill as many fields
// as the first row has. A title row names the fields a row may fill: those
// up to its last title, and those of the columns under its empty last
// titles that the mapping links: a value under a column without a title
// that nothing takes is a field past the titles (a delimiter in a text
// makes one), which would otherwise be lost without a word, or take the
// place of the next field. Empty fields at the end of a row, or of the
// first one, decide nothing: some programs end every row with a delimiter,
// or leave a last empty field off.
class ImportWidthMeasure
{
public:
    ImportWidthMeasure() = default;
    // linked: the field numbers of the columns the mapping links, looked at
    // under a title row alone.
    ImportWidthMeasure(ImportWidthRule rule, ImportRecordWidth first, bool titles, const QList<int> &linked = {});
    // Why the rule leaves out a row; empty when it is taken. Its fields are
    // looked at only where needsTexts() says so.
    QString leftOutReason(ImportRecordWidth row, const ImportRecord &record = {}) const;
    // Whether a row's texts tell: columns under the empty last titles are
    // linked, and a field of a row past the titles may be one of them.
    bool needsTexts() const { return !linked_.isEmpty(); }
    // The fields a row that is taken is given, empty ones added.
    qsizetype padded() const { return std::min(first_.fields, MaxImportFields); }

private:
    ImportWidthRule rule_ = ImportWidthRule::Pad;
    ImportRecordWidth first_;
    int width_ = 0;      // the fields a row may fill
    QList<int> linked_;  // the columns linked past them, under the title row
};

// What a parse found besides the records.
struct ImportParseReport {
    // The line (from 1) each record returned begins on, in step with them.
    QList<int> recordLines;
    // The rows it did not return, in file order.
    QList<ImportLeftOut> leftOut;
    // The records it returned cut to MaxImportFields fields, in file order.
    QList<ImportCutRecord> cut;
};

// Why a row was left out, as the final message names it.
QString NoQuotedFieldReason();
QString EmptyRecordReason();
QString FieldCountReason(int fields, int width);

// The lines a parse reads, taken from their source as the reader comes to
// them and let go once their record has been read, so that a file is never
// held whole: a record is read from its first line, and a quoted field may
// look ahead until it closes. Control characters (but the tab) are dropped
// as each line comes in.
class ImportLineWindow
{
public:
    // Gives the next line of the source and the bytes it takes in the file
    // (its end not counted); false when there is none. A line passed over
    // as too long comes empty, with all its bytes.
    using Source = std::function<bool(QString &line, qint64 &bytes)>;
    // A source that can go back: where it stands (the place its next line
    // begins), and back to such a place, the line there given by its number
    // (from 0). A window without one holds every line it looks ahead to.
    struct Rewind {
        std::function<qint64()> position;
        std::function<bool(qint64 position, int line)> seek;
    };
    explicit ImportLineWindow(Source source, Rewind rewind = {});

    // Line i (from 0); nullptr past the last one. Earlier references stay
    // valid while more lines come in.
    const QString *at(int i);
    // The bytes line i takes in the file, as at() read it.
    qint64 bytes(int i) const;
    // The lines before i are no longer needed.
    void releaseBefore(int i);

    // Reading past a record too long to hold: line i, one after the other,
    // the lines beyond those held given one at a time and let go as the
    // next comes, when the source can go back; else as at(i).
    const QString *pass(int i);
    // The line passed last, line i, is held from here on, and no line
    // before it is needed.
    void keepFrom(int i);
    // The lines passed are read again, from the one after those held.
    void comeBack();

private:
    struct Line {
        QString text;
        qint64 bytes = 0;
    };
    Source source_;
    Rewind rewind_;
    std::deque<Line> lines_;
    int first_ = 0; // the number of the line at the front
    bool ended_ = false;
    // Passing lines: the last one, its number, and where the source stood
    // before the first.
    bool passing_ = false;
    QString passedLine_;
    qint64 passedBytes_ = 0;
    int passed_ = 0;
    qint64 passedFrom_ = 0;
};

class TDelimitedReader;

// The records of a file's lines one at a time, as SplitImportRecords returns
// them together: each non-blank record as the file has it, its fields after
// the first MaxImportFields left out.
class TImportRecordCursor
{
public:
    TImportRecordCursor(const TDelimitedReader &reader, ImportLineWindow::Source lines,
                        ImportLineWindow::Rewind rewind = {});

    struct Read {
        ImportRecord record;
        int line = 0;   // the line it begins on (from 1)
        int fields = 0; // the fields the file gave it, those cut off too
        int filled = 0; // those up to the last one holding more than blanks, cut off or not
        // Why it is left out (no quoted field where one is asked for, no
        // text, or longer than MaxImportLineBytes); empty when it is
        // returned.
        QString leftOut;
    };
    // The next non-blank record; false at the end of the lines.
    bool next(Read &read);
    // Without texts each record is read for its count alone: it comes
    // empty, with its line, its field count and why it is left out as ever.
    void keepTexts(bool keep) { texts_ = keep; }
    // The lines read up to the end of the last record.
    int linesRead() const { return line_; }

private:
    const TDelimitedReader &reader_;
    ImportLineWindow window_;
    int line_ = 0;
    bool texts_ = true;
};

class TDelimitedReader
{
public:
    explicit TDelimitedReader(const DelimitedReaderOptions &options);

    // Told as the lines are read: the line k reached (from 1) of the
    // lineCount lines, for "Line k of N".
    std::function<void(int k, int lineCount)> progress;

    // The records of the lines, the width rule applied.
    QList<ImportRecord> ParseImportFile(const QStringList &lines, ImportParseReport *report = nullptr) const;

    // Every record of the lines as the file has them, its fields after the
    // first MaxImportFields left out. Control characters (but the tab) are
    // dropped. Blank lines hold no record; records that hold no text, no
    // quote where quotedFieldsOnly asks for one, or more than
    // MaxImportLineBytes, are left out. lineBytes are the bytes each line
    // takes in its file; a line without one is counted as UTF-8.
    QList<ImportRecord> SplitImportRecords(const QStringList &lines, ImportParseReport *report = nullptr,
                                           const QList<qint64> &lineBytes = {}) const;
    // The same, letting each line go once its record is read, so that a large
    // file is not held twice, as lines and as records.
    QList<ImportRecord> SplitImportRecords(QStringList &&lines, ImportParseReport *report = nullptr,
                                           const QList<qint64> &lineBytes = {}) const;

    // The width rule, the first record giving the width (ImportWidthMeasure:
    // with titles it is the title row, linked the columns the mapping
    // links); a record cut at the field limit counts the fields the file
    // gave it. The report's record lines and cut records, when given, are
    // kept in step: a record cut with nothing but blanks past the limit lost
    // nothing, and is no longer named as cut.
    void ApplyWidthRule(QList<ImportRecord> &records, ImportParseReport *report = nullptr, bool titles = false,
                        const QList<int> &linked = {}) const;

private:
    friend class TImportRecordCursor;
    struct QuotedField;
    struct RecordBytes;
    QList<ImportRecord> split(QStringList &lines, const QList<qint64> &lineBytes, bool release,
                              ImportParseReport *report) const;
    // filled tells how many fields go up to the last one holding more than
    // blanks. With keepTexts the first MaxImportFields are kept and only
    // those after them looked at here (0 when none of them holds text);
    // without it no field is kept and every one is looked at. A record
    // longer than MaxImportLineBytes is read to its end, none of it kept
    // past the bound.
    ImportRecord readRecord(ImportLineWindow &lines, int &line, bool &quoted, int &fields, int &filled,
                            RecordBytes &size, bool keepTexts) const;
    bool readQuoted(ImportLineWindow &lines, int line, qsizetype open, QuotedField &field, RecordBytes &size) const;

    DelimitedReaderOptions options_;
};

// Whether the lines read as delimited text: not so full of control
// characters as a binary file (a picture, a program) is, and some record
// with more than one field. A stray control character (a NUL, a DOS end
// mark) is no reason to refuse a text file: the reader drops it.
bool HoldsDelimitedFields(const QStringList &lines, const QList<ImportRecord> &records);
