#include "exchange/delimitedreader.h"

#include "core/translation.h"
#include "exchange/codepage.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

const QChar Quote = QLatin1Char('"');

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

struct TDelimitedReader::QuotedField {
    QString text;
    int line = 0;       // the line its closing quote stands on
    qsizetype next = 0; // where the text after the closing quote and its blanks goes on
};

DelimitedReaderOptions SupplierImportReaderOptions(SupplierImportSource source)
{
    DelimitedReaderOptions o;
    o.quotedFieldsOnly = source == SupplierImportSource::Act || source == SupplierImportSource::Maximizer
        || source == SupplierImportSource::Goldmine;
    o.widthRule = source == SupplierImportSource::Maximizer ? ImportWidthRule::Drop : ImportWidthRule::Pad;
    return o;
}

DelimitedReaderOptions ProductImportReaderOptions(ProductImportSource source)
{
    DelimitedReaderOptions o;
    o.delimiter = source == ProductImportSource::RsComponents ? QLatin1Char(';') : QLatin1Char(',');
    o.widthRule = ImportWidthRule::Drop;
    return o;
}

bool IsEmptyImportRecord(const ImportRecord &record)
{
    return std::all_of(record.cbegin(), record.cend(), [](const QString &field) { return field.trimmed().isEmpty(); });
}

QString NoQuotedFieldReason()
{
    return TranslateText(QStringLiteral("no field in double quotes"));
}

QString EmptyRecordReason()
{
    return TranslateText(QStringLiteral("every field is empty"));
}

QString FieldCountReason(int fields, int width)
{
    return TranslateText(QStringLiteral("the number of fields (%1) differs from the first record's (%2)"))
        .arg(fields)
        .arg(width);
}

TDelimitedReader::TDelimitedReader(const DelimitedReaderOptions &options)
    : options_(options)
{
}

QList<ImportRecord> TDelimitedReader::ParseImportFile(const QStringList &lines, ImportParseReport *report) const
{
    ImportParseReport own;
    ImportParseReport &found = report ? *report : own;
    QList<ImportRecord> records = SplitImportRecords(lines, &found);
    ApplyWidthRule(records, &found);
    return records;
}

QList<ImportRecord> TDelimitedReader::SplitImportRecords(const QStringList &lines, ImportParseReport *report) const
{
    QStringList shared = lines;
    return split(shared, false, report);
}

QList<ImportRecord> TDelimitedReader::SplitImportRecords(QStringList &&lines, ImportParseReport *report) const
{
    QStringList own = std::move(lines);
    return split(own, true, report);
}

QList<ImportRecord> TDelimitedReader::split(QStringList &lines, bool release, ImportParseReport *report) const
{
    ImportParseReport found;
    QList<ImportRecord> records;
    const int count = int(lines.size());
    int line = 0;
    while (line < count) {
        const int first = line;
        if (lines.at(line).trimmed().isEmpty()) {
            ++line;
            continue;
        }
        bool quoted = false;
        ImportRecord record = readRecord(lines, line, quoted);
        if (release)
            for (int i = first; i < line; ++i)
                lines[i] = QString();
        if (options_.quotedFieldsOnly && !quoted) {
            found.leftOut.append({first + 1, NoQuotedFieldReason()});
        } else if (IsEmptyImportRecord(record)) {
            found.leftOut.append({first + 1, EmptyRecordReason()});
        } else {
            records << std::move(record);
            found.recordLines << first + 1;
        }
        if (progress)
            progress(line, count);
    }
    if (report)
        *report = std::move(found);
    return records;
}

void TDelimitedReader::ApplyWidthRule(QList<ImportRecord> &records, ImportParseReport *report) const
{
    if (records.isEmpty())
        return;
    const qsizetype width = records.constFirst().size();
    auto lineOf = [report](qsizetype i) {
        return report && i < report->recordLines.size() ? report->recordLines.at(i) : int(i + 1);
    };
    QList<ImportRecord> kept;
    QList<int> keptLines;
    QList<ImportLeftOut> dropped;
    kept.reserve(records.size());
    keptLines.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        ImportRecord &record = records[i];
        if (record.size() != width && options_.widthRule == ImportWidthRule::Drop) {
            dropped.append({lineOf(i), FieldCountReason(int(record.size()), int(width))});
            continue;
        }
        while (record.size() < width)
            record << QString();
        kept << std::move(record);
        keptLines << lineOf(i);
    }
    records = std::move(kept);
    if (!report)
        return;
    report->recordLines = std::move(keptLines);
    report->leftOut += dropped;
    std::stable_sort(report->leftOut.begin(), report->leftOut.end(),
                     [](const ImportLeftOut &a, const ImportLeftOut &b) { return a.line < b.line; });
}

ImportRecord TDelimitedReader::readRecord(const QStringList &lines, int &line, bool &quoted) const
{
    const QChar d = options_.delimiter;
    ImportRecord record;
    quoted = false;
    qsizetype at = 0;
    for (;;) {
        const QString &s = lines.at(line);
        qsizetype start = at;
        // Some programs put a blank after each delimiter, before the quote.
        while (start < s.size() && isBlank(s.at(start)))
            ++start;
        QuotedField field;
        if (start < s.size() && s.at(start) == Quote && readQuoted(lines, line, start, field)) {
            record << std::move(field.text);
            quoted = true;
            line = field.line;
            at = field.next;
        } else {
            qsizetype end = s.indexOf(d, at);
            if (end < 0)
                end = s.size();
            QString text = s.mid(at, end - at);
            quoted = quoted || text.contains(Quote);
            record << std::move(text);
            at = end;
        }
        if (at >= lines.at(line).size()) {
            ++line;
            return record;
        }
        ++at; // the delimiter
    }
}

bool TDelimitedReader::readQuoted(const QStringList &lines, int line, qsizetype open, QuotedField &field) const
{
    const QChar d = options_.delimiter;
    QString text;
    bool strayQuote = false;
    int at = line;
    qsizetype i = open + 1;
    for (;;) {
        const QString &s = lines.at(at);
        const qsizetype n = s.size();
        while (i < n) {
            const qsizetype q = s.indexOf(Quote, i);
            if (q < 0) {
                text += QStringView(s).mid(i);
                break;
            }
            text += QStringView(s).mid(i, q - i);
            if (q + 1 < n && s.at(q + 1) == Quote) {
                text += Quote;
                i = q + 2;
                continue;
            }
            qsizetype after = q + 1;
            while (after < n && isBlank(s.at(after)))
                ++after;
            if (after == n || s.at(after) == d) {
                field.text = std::move(text);
                field.line = at;
                field.next = after;
                return true;
            }
            // A quote inside the text, as in 3.5" drive: a character of the
            // field, as long as the field stays on its first line.
            if (at != line)
                return false;
            strayQuote = true;
            text += Quote;
            i = q + 1;
        }
        // A field runs on into the next line only from a clean start: a stray
        // quote ends nowhere beyond its own line.
        if (strayQuote || at + 1 >= lines.size())
            return false;
        text += ImportFieldLineBreak;
        ++at;
        i = 0;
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
    if (utf8.hasError())
        text = DecodeCodePage(bytes, CodePage::Windows1252);
    // Old DOS programs end a file with this mark; it is no row.
    if (text.endsWith(QChar(0x1A)))
        text.chop(1);
    return text;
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

bool HoldsDelimitedFields(const QStringList &lines, const QList<ImportRecord> &records)
{
    // Tabs and form feeds occur in text files too.
    for (const QString &line : lines)
        for (QChar c : line)
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\f'))
                return false;
    return std::any_of(records.cbegin(), records.cend(), [](const ImportRecord &r) { return r.size() > 1; });
}
