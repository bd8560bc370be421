#include "exchange/delimitedreader.h"

#include "exchange/codepage.h"

#include <QStringDecoder>

namespace {

const QChar Quote = QLatin1Char('"');
const QString EmptyField = QStringLiteral("\"\"");

// Where a line of a field that runs over several lines stands.
enum class LineClass { No, DoNotProcess, StartOfLine, EndOfLine, NoRemoveCommas, MiddleLine };

// Blanks each delimiter met between quotes; inside tells whether the line
// begins inside a quoted field.
void blankQuotedDelimiters(QString &line, QChar delimiter, bool inside)
{
    for (QChar &c : line) {
        if (c == Quote)
            inside = !inside;
        else if (inside && c == delimiter)
            c = QLatin1Char(' ');
    }
}

} // namespace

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

QList<ImportRecord> TDelimitedReader::ParseImportFile(QStringList lines, ImportParseCounts *counts) const
{
    ImportParseCounts found;
    if (options_.fillEmptyOutlookFields)
        FillEmptyOutlookFields(lines);
    if (options_.normaliseMultiLineFields)
        NormaliseMultiLineFields(lines);
    ReplaceStrayQuotes(lines);

    const int lineCount = int(lines.size());
    QList<ImportRecord> records;
    qsizetype width = -1;
    while (!lines.isEmpty()) {
        ImportRecord record;
        bool endOfRecord = false;
        do {
            record << SplitCsvRecords(lines, endOfRecord, &found.skippedLines);
        } while (!endOfRecord && !lines.isEmpty());
        if (width < 0)
            width = record.size();
        records << record;
        if (progress)
            progress(int(records.size()), lineCount);
    }

    for (qsizetype i = records.size() - 1; i >= 0; --i) {
        ImportRecord &record = records[i];
        if (record.size() == width)
            continue;
        if (options_.widthRule == ImportWidthRule::Drop) {
            // Blank lines at the end make a record of nothing: no loss to tell of.
            if (!(record.size() == 1 && record.constFirst().isEmpty()))
                ++found.droppedRecords;
            records.removeAt(i);
        } else {
            while (record.size() < width)
                record << QString();
        }
    }
    if (counts)
        *counts = found;
    return records;
}

void TDelimitedReader::FillEmptyOutlookFields(QStringList &lines) const
{
    for (QString &line : lines)
        line = FillEmptyFieldsInLine(line);
}

QString TDelimitedReader::FillEmptyFieldsInLine(const QString &line)
{
    if (line.isEmpty())
        return line;
    const QChar comma = QLatin1Char(',');
    QString out;
    out.reserve(line.size() + 8);
    if (line.front() == comma)
        out += EmptyField;
    for (qsizetype i = 0; i < line.size(); ++i) {
        out += line.at(i);
        if (line.at(i) == comma && i + 1 < line.size() && line.at(i + 1) == comma)
            out += EmptyField;
    }
    return out;
}

QString TDelimitedReader::QuoteAllFields(const QString &line) const
{
    bool frontAdded = false;
    bool backAdded = false;
    return quoteFields(line, frontAdded, backAdded);
}

QString TDelimitedReader::quoteFields(const QString &line, bool &frontAdded, bool &backAdded) const
{
    frontAdded = false;
    backAdded = false;
    const QChar d = options_.delimiter;
    if (!line.contains(d))
        return line;
    const QStringList parts = line.split(d);
    QString out;
    out.reserve(line.size() + 2 * parts.size());
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (part.isEmpty()) {
            out += EmptyField;
        } else if (part.front() == Quote) {
            out += part;
        } else {
            out += Quote + part + Quote;
            frontAdded = frontAdded || i == 0;
        }
        out += d;
    }
    QString last = parts.constLast();
    if (last.isEmpty()) {
        out += EmptyField;
        return out;
    }
    if (last.front() != Quote) {
        last.prepend(Quote);
        frontAdded = frontAdded || parts.size() == 1;
    }
    if (last.back() != Quote) {
        last.append(Quote);
        backAdded = true;
    }
    return out + last;
}

void TDelimitedReader::NormaliseMultiLineFields(QStringList &lines) const
{
    const QChar d = options_.delimiter;
    QList<LineClass> classes;
    classes.reserve(lines.size());
    bool inside = false;
    for (QString &line : lines) {
        const qsizetype quotes = line.count(Quote);
        LineClass c;
        if (quotes == 0)
            c = inside ? LineClass::DoNotProcess : LineClass::No;
        else if (quotes % 2 == 1)
            c = inside ? LineClass::EndOfLine : LineClass::StartOfLine;
        else
            c = inside ? LineClass::MiddleLine : LineClass::NoRemoveCommas;
        switch (c) {
        case LineClass::StartOfLine:
        case LineClass::NoRemoveCommas: blankQuotedDelimiters(line, d, false); break;
        case LineClass::EndOfLine:
        case LineClass::MiddleLine: blankQuotedDelimiters(line, d, true); break;
        case LineClass::DoNotProcess: line.replace(d, QLatin1Char(' ')); break;
        case LineClass::No: break;
        }
        if (quotes % 2 == 1)
            inside = !inside;
        classes << c;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const LineClass c = classes.at(i);
        if (c == LineClass::DoNotProcess)
            continue;
        bool frontAdded = false;
        bool backAdded = false;
        QString line = quoteFields(lines.at(i), frontAdded, backAdded);
        // The quotes given to a field that began on an earlier line or goes
        // on in the next come off again; a character the line had of its
        // own never does.
        if (!line.isEmpty()) {
            if (backAdded && (c == LineClass::StartOfLine || c == LineClass::MiddleLine))
                line.chop(1);
            if (frontAdded && !line.isEmpty() && (c == LineClass::EndOfLine || c == LineClass::MiddleLine))
                line.remove(0, 1);
        }
        lines[i] = line;
    }
}

void TDelimitedReader::ReplaceStrayQuotes(QStringList &lines) const
{
    const QChar d = options_.delimiter;
    for (QString &line : lines) {
        const qsizetype n = line.size();
        for (qsizetype i = 0; i < n; ++i) {
            if (line.at(i) != Quote)
                continue;
            // Next to a delimiter or an end of the line, a quote may open or
            // close a field.
            if (i < 2 || i >= n - 2 || line.at(i - 1) == d || line.at(i + 1) == d)
                continue;
            line[i] = options_.strayQuoteReplacement;
        }
    }
}

QString TDelimitedReader::SplitCsvRecords(QStringList &lines, bool &endOfRecord, int *skipped) const
{
    const QChar d = options_.delimiter;
    endOfRecord = false;
    QString collected;
    qsizetype open = -1;
    for (;;) {
        if (lines.isEmpty())
            return QString();
        open = lines.constFirst().indexOf(Quote);
        if (open >= 0)
            break;
        if (skipped && !lines.constFirst().trimmed().isEmpty())
            ++*skipped;
        lines.removeFirst();
    }
    QString s;
    if (open == lines.constFirst().size() - 1) {
        // The field starts with a line break, one more for each empty line.
        do {
            lines.removeFirst();
            if (lines.isEmpty())
                return QString();
            collected += ImportFieldLineBreak;
            s = lines.constFirst();
        } while (s.isEmpty());
    } else {
        s = lines.constFirst().mid(open + 1);
    }
    for (;;) {
        const qsizetype q = s.indexOf(Quote);
        if (q >= 0) {
            if (q == s.size() - 1) {
                lines.removeFirst();
                endOfRecord = true;
                return collected + s.left(q);
            }
            if (q <= s.size() - 3 && s.at(q + 1) == d && s.at(q + 2) == Quote) {
                lines.first() = s.mid(q + 2);
                return collected + s.left(q);
            }
        }
        // The field goes on in the next line.
        collected += s + ImportFieldLineBreak;
        lines.removeFirst();
        if (lines.isEmpty())
            return QString();
        s = lines.constFirst();
    }
}

QString DecodeImportText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return utf16.decode(bytes.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeCodePage(bytes, CodePage::Windows1252);
}

QStringList ImportTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}
