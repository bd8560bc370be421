#include "exchange/delimitedreader.h"

// Being written: the interface is settled, the parse follows.

DelimitedReaderOptions SupplierImportReaderOptions(SupplierImportSource source)
{
    DelimitedReaderOptions o;
    o.fillEmptyOutlookFields = source == SupplierImportSource::Outlook;
    o.normaliseMultiLineFields =
        source == SupplierImportSource::OutlookExpress || source == SupplierImportSource::ExcelOrCustom;
    o.widthRule = source == SupplierImportSource::Maximizer ? ImportWidthRule::Drop : ImportWidthRule::Pad;
    return o;
}

DelimitedReaderOptions ProductImportReaderOptions(ProductImportSource source)
{
    DelimitedReaderOptions o;
    o.delimiter = source == ProductImportSource::RsComponents ? QLatin1Char(';') : QLatin1Char(',');
    o.strayQuoteReplacement = o.delimiter;
    o.normaliseMultiLineFields = true;
    o.widthRule = ImportWidthRule::Drop;
    return o;
}

TDelimitedReader::TDelimitedReader(const DelimitedReaderOptions &options)
    : options_(options)
{
}

QList<ImportRecord> TDelimitedReader::ParseImportFile(QStringList, ImportParseCounts *) const { return {}; }
void TDelimitedReader::FillEmptyOutlookFields(QStringList &) const {}
QString TDelimitedReader::FillEmptyFieldsInLine(const QString &line) { return line; }
void TDelimitedReader::NormaliseMultiLineFields(QStringList &) const {}
QString TDelimitedReader::QuoteAllFields(const QString &line) const { return line; }
void TDelimitedReader::ReplaceStrayQuotes(QStringList &) const {}
QString TDelimitedReader::SplitCsvRecords(QStringList &lines, bool &endOfRecord, int *) const
{
    lines.clear();
    endOfRecord = true;
    return {};
}
QString DecodeImportText(const QByteArray &bytes) { return QString::fromUtf8(bytes); }
QStringList ImportTextLines(const QString &text) { return text.split(QLatin1Char('\n')); }
