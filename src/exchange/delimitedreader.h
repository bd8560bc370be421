#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The reader of the text files the supplier and product imports take in:
// exports of contact managers, mail programs, spreadsheets and two
// distributors' catalogues. It is no general CSV parser: it expects every
// field in double quotes, lets a quoted field run over several lines, and
// first repairs the known habits of each producing program (empty fields
// left unquoted, delimiters inside quoted text, stray quotes inside a
// field). Each import configures it for the program the user names.

// What becomes of records whose field count differs from the first one's.
enum class ImportWidthRule {
    Pad,  // shorter ones get empty fields up to the width; longer ones stay
    Drop, // both are left out
};

struct DelimitedReaderOptions {
    QChar delimiter = QLatin1Char(',');
    // What a double quote that can neither open nor close a field becomes.
    QChar strayQuoteReplacement = QLatin1Char('\'');
    // Outlook leaves empty fields unquoted.
    bool fillEmptyOutlookFields = false;
    // Blanks delimiters inside quoted text and quotes every field.
    bool normaliseMultiLineFields = false;
    ImportWidthRule widthRule = ImportWidthRule::Pad;
};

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

// What a parse found besides the records: the lines it skipped because they
// held no field, and the records the width rule dropped.
struct ImportParseCounts {
    int skippedLines = 0;
    int droppedRecords = 0;
};

class TDelimitedReader
{
public:
    explicit TDelimitedReader(const DelimitedReaderOptions &options);

    // Told after each record: its number k (from 1) and the number of lines
    // to read, for "Line k of N".
    std::function<void(int k, int lineCount)> progress;

    // Repairs and splits the lines (consumed) into records, then applies the
    // width rule.
    QList<ImportRecord> ParseImportFile(QStringList lines, ImportParseCounts *counts = nullptr) const;

    // The repairs, one by one (as ParseImportFile runs them).
    void FillEmptyOutlookFields(QStringList &lines) const;
    static QString FillEmptyFieldsInLine(const QString &line);
    void NormaliseMultiLineFields(QStringList &lines) const;
    QString QuoteAllFields(const QString &line) const;
    void ReplaceStrayQuotes(QStringList &lines) const;
    // The next field of the lines (consumed as far as read); endOfRecord is
    // set when the field closed its record. skipped counts the lines passed
    // over for holding no quote.
    QString SplitCsvRecords(QStringList &lines, bool &endOfRecord, int *skipped = nullptr) const;

private:
    // QuoteAllFields, telling whether a quote was put before the first part
    // and after the last.
    QString quoteFields(const QString &line, bool &frontAdded, bool &backAdded) const;

    DelimitedReaderOptions options_;
};

// The text of an import file: a UTF-8 or UTF-16 byte-order mark decides;
// without one, valid UTF-8 is read as such, anything else as Windows-1252
// (the "€" and curly quotes of a Windows export come through).
QString DecodeImportText(const QByteArray &bytes);
// The text's lines without their terminators (CR LF, LF or CR), as a list
// editor reads a file: a final terminator ends the last line, it does not
// start another.
QStringList ImportTextLines(const QString &text);
