#include "exchange/delimitedreader.h"

#include "core/translation.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

const QChar Quote = QLatin1Char('"');

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A control character such as no text field holds: a NUL, a DOS end mark.
// Tabs and line ends are text.
bool isControl(QChar c)
{
    return c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r');
}

QString withoutControls(const QString &line)
{
    QString out;
    out.reserve(line.size());
    for (QChar c : line)
        if (!isControl(c))
            out += c;
    return out;
}

// A stray control character goes; the line it stood on is read.
void dropControls(QString &line)
{
    if (std::any_of(line.cbegin(), line.cend(), isControl))
        line = withoutControls(line);
}

// The bytes a line takes written in UTF-8, for lines that come without the
// count of their file.
qint64 utf8Bytes(QStringView line)
{
    qint64 bytes = 0;
    for (const QChar c : line) {
        const char16_t u = c.unicode();
        bytes += u < 0x80 ? 1 : (u < 0x800 || c.isSurrogate()) ? 2 : 3;
    }
    return bytes;
}

} // namespace

struct TDelimitedReader::QuotedField {
    QString text;
    // Without its text kept, only whether it held more than blanks.
    bool keepText = true;
    bool filled = false;
    void add(QStringView part)
    {
        if (keepText)
            text += part;
        else if (!filled)
            filled = !part.trimmed().isEmpty();
    }
    void add(QChar c)
    {
        if (keepText)
            text += c;
        else
            filled = filled || !c.isSpace();
    }
    int line = 0;       // the line its closing quote stands on
    qsizetype next = 0; // where the text after the closing quote and its blanks goes on
    // Nothing more of it is kept: its record is too long to be read.
    void drop()
    {
        text = QString();
        keepText = false;
        filled = true;
    }
};

// The bytes of the lines of a record counted so far, from its first line
// to the one a quoted field has run on to.
struct TDelimitedReader::RecordBytes {
    qint64 bytes = 0;
    // Past MaxImportLineBytes the record is read to its end and left out.
    bool tooLong = false;
    // One line more; true when it takes the record past the bound.
    bool add(qint64 line)
    {
        bytes += line;
        tooLong = bytes > MaxImportLineBytes;
        return tooLong;
    }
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
    return std::all_of(record.cbegin(), record.cend(), [](const QString &field) { return QStringView(field).trimmed().isEmpty(); });
}

QString NoQuotedFieldReason()
{
    return TranslateText(QStringLiteral("no field in double quotes"));
}

QString EmptyRecordReason()
{
    return TranslateText(QStringLiteral("every field is empty"));
}

int FilledImportFields(const ImportRecord &record)
{
    qsizetype n = record.size();
    while (n > 0 && QStringView(record.at(n - 1)).trimmed().isEmpty())
        --n;
    return int(n);
}

ImportWidthMeasure::ImportWidthMeasure(ImportWidthRule rule, ImportRecordWidth first, bool titles,
                                       const QList<int> &linked)
    : rule_(rule), first_(first), width_(titles ? first.filled : first.fields)
{
    if (!titles)
        return;
    // A column past the title row's fields, or past those a row keeps, has
    // no place to be linked.
    const int columns = std::min(first.fields, MaxImportFields);
    for (const int field : linked)
        if (field >= width_ && field < columns)
            linked_ << field;
}

QString ImportWidthMeasure::leftOutReason(ImportRecordWidth row, const ImportRecord &record) const
{
    int filled = row.filled;
    // Fields under the linked columns are data: the row is wider only where
    // another field past the titles holds text. A text past the fields kept
    // lies past every column that can be linked.
    if (filled > width_ && !linked_.isEmpty() && filled <= record.size()) {
        while (filled > width_
               && (linked_.contains(filled - 1) || QStringView(record.at(filled - 1)).trimmed().isEmpty()))
            --filled;
    }
    if (filled > width_)
        return FieldCountReason(row.filled, width_);
    if (rule_ == ImportWidthRule::Drop && row.fields < first_.filled)
        return FieldCountReason(row.fields, first_.filled);
    return {};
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

QList<ImportRecord> TDelimitedReader::SplitImportRecords(const QStringList &lines, ImportParseReport *report,
                                                         const QList<qint64> &lineBytes) const
{
    QStringList shared = lines;
    return split(shared, lineBytes, false, report);
}

QList<ImportRecord> TDelimitedReader::SplitImportRecords(QStringList &&lines, ImportParseReport *report,
                                                         const QList<qint64> &lineBytes) const
{
    QStringList own = std::move(lines);
    return split(own, lineBytes, true, report);
}

ImportLineWindow::ImportLineWindow(Source source, Rewind rewind)
    : source_(std::move(source)), rewind_(std::move(rewind))
{
}

const QString *ImportLineWindow::at(int i)
{
    while (!ended_ && i - first_ >= int(lines_.size())) {
        Line line;
        if (!source_(line.text, line.bytes)) {
            ended_ = true;
            break;
        }
        dropControls(line.text);
        lines_.push_back(std::move(line));
    }
    const int k = i - first_;
    return k >= 0 && k < int(lines_.size()) ? &lines_[std::size_t(k)].text : nullptr;
}

qint64 ImportLineWindow::bytes(int i) const
{
    const int k = i - first_;
    return k >= 0 && k < int(lines_.size()) ? lines_[std::size_t(k)].bytes : 0;
}

void ImportLineWindow::releaseBefore(int i)
{
    while (first_ < i && !lines_.empty()) {
        lines_.pop_front();
        ++first_;
    }
}

const QString *ImportLineWindow::pass(int i)
{
    const int held = first_ + int(lines_.size());
    if (!rewind_.seek || i < held)
        return at(i);
    if (!passing_) {
        passing_ = true;
        passedFrom_ = rewind_.position();
        passed_ = held - 1;
    }
    while (passed_ < i) {
        if (ended_ || !source_(passedLine_, passedBytes_)) {
            ended_ = true;
            return nullptr;
        }
        ++passed_;
    }
    dropControls(passedLine_);
    return &passedLine_;
}

void ImportLineWindow::keepFrom(int i)
{
    if (!passing_ || i != passed_)
        return;
    passing_ = false;
    lines_.clear();
    lines_.push_back({std::exchange(passedLine_, QString()), passedBytes_});
    first_ = i;
}

void ImportLineWindow::comeBack()
{
    if (!passing_)
        return;
    passing_ = false;
    passedLine_ = QString();
    ended_ = !rewind_.seek(passedFrom_, first_ + int(lines_.size()));
}

TImportRecordCursor::TImportRecordCursor(const TDelimitedReader &reader, ImportLineWindow::Source lines,
                                         ImportLineWindow::Rewind rewind)
    : reader_(reader), window_(std::move(lines), std::move(rewind))
{
}

bool TImportRecordCursor::next(Read &read)
{
    for (;;) {
        const QString *s = window_.at(line_);
        if (!s)
            return false;
        TDelimitedReader::RecordBytes size;
        size.add(window_.bytes(line_));
        // A line passed over as too long comes empty: it is named, not
        // taken for a blank one.
        if (QStringView(*s).trimmed().isEmpty() && !size.tooLong) {
            window_.releaseBefore(++line_);
            continue;
        }
        const int first = line_;
        bool quoted = false;
        read.record = reader_.readRecord(window_, line_, quoted, read.fields, read.filled, size, texts_);
        if (texts_ && read.filled == 0)
            read.filled = FilledImportFields(read.record);
        read.line = first + 1;
        window_.releaseBefore(line_);
        if (size.tooLong) {
            read.record.clear();
            read.leftOut = line_ - first > 1 ? LongRecordReason() : LongLineReason();
        } else if (reader_.options_.quotedFieldsOnly && !quoted)
            read.leftOut = NoQuotedFieldReason();
        else if (read.filled == 0)
            read.leftOut = EmptyRecordReason();
        else
            read.leftOut.clear();
        return true;
    }
}

QList<ImportRecord> TDelimitedReader::split(QStringList &lines, const QList<qint64> &lineBytes, bool release,
                                            ImportParseReport *report) const
{
    ImportParseReport found;
    QList<ImportRecord> records;
    const int count = int(lines.size());
    int given = 0;
    // Each line is handed on once; a list of its own lets it go as well.
    TImportRecordCursor cursor(*this, [&lines, &lineBytes, &given, release, count](QString &line, qint64 &bytes) {
        if (given >= count)
            return false;
        line = release ? std::exchange(lines[given], QString()) : lines.at(given);
        bytes = given < lineBytes.size() ? lineBytes.at(given) : utf8Bytes(line);
        ++given;
        return true;
    });
    TImportRecordCursor::Read read;
    while (cursor.next(read)) {
        if (!read.leftOut.isEmpty()) {
            found.leftOut.append({read.line, read.leftOut});
        } else {
            records << std::move(read.record);
            found.recordLines << read.line;
            if (read.fields > MaxImportFields)
                found.cut.append({read.line, read.fields, read.filled});
        }
        if (progress)
            progress(cursor.linesRead(), count);
    }
    if (report)
        *report = std::move(found);
    return records;
}

void TDelimitedReader::ApplyWidthRule(QList<ImportRecord> &records, ImportParseReport *report, bool titles,
                                      const QList<int> &linked) const
{
    if (records.isEmpty())
        return;
    auto lineOf = [report](qsizetype i) {
        return report && i < report->recordLines.size() ? report->recordLines.at(i) : int(i + 1);
    };
    // A record cut at the field limit is as wide as the file made it.
    QHash<int, ImportRecordWidth> cutWidths;
    if (report)
        for (const ImportCutRecord &c : std::as_const(report->cut))
            cutWidths.insert(c.line, {c.fields, c.filled});
    auto widthOf = [&](qsizetype i) {
        const ImportRecord &record = records.at(i);
        const auto cut = cutWidths.constFind(lineOf(i));
        return cut != cutWidths.cend() ? *cut : ImportRecordWidth{int(record.size()), FilledImportFields(record)};
    };
    const ImportWidthMeasure measure(options_.widthRule, widthOf(0), titles, linked);
    const qsizetype padded = measure.padded();
    QList<ImportRecord> kept;
    QList<int> keptLines;
    QList<ImportLeftOut> dropped;
    kept.reserve(records.size());
    keptLines.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i) {
        ImportRecord &record = records[i];
        if (const QString reason = measure.leftOutReason(widthOf(i), record); !reason.isEmpty()) {
            dropped.append({lineOf(i), reason});
            continue;
        }
        while (record.size() < padded)
            record << QString();
        kept << std::move(record);
        keptLines << lineOf(i);
    }
    records = std::move(kept);
    if (!report)
        return;
    report->recordLines = std::move(keptLines);
    // A record left out is named once, as left out.
    for (const ImportLeftOut &row : std::as_const(dropped))
        report->cut.removeIf([&row](const ImportCutRecord &c) { return c.line == row.line; });
    report->cut.removeIf([](const ImportCutRecord &c) { return c.filled <= MaxImportFields; });
    report->leftOut += dropped;
    std::stable_sort(report->leftOut.begin(), report->leftOut.end(),
                     [](const ImportLeftOut &a, const ImportLeftOut &b) { return a.line < b.line; });
}

ImportRecord TDelimitedReader::readRecord(ImportLineWindow &lines, int &line, bool &quoted, int &fields,
                                          int &filled, RecordBytes &size, bool keepTexts) const
{
    const QChar d = options_.delimiter;
    ImportRecord record;
    quoted = false;
    fields = 0;
    filled = 0;
    qsizetype at = 0;
    // The fields after the limit are read to find the record's end and
    // whether they hold text, not kept; nor is any field of a record too
    // long to be read.
    auto keep = [&record, &fields, &filled, &size](QString &&text) {
        if (size.tooLong)
            ++fields;
        else if (++fields <= MaxImportFields)
            record << std::move(text);
        else if (!QStringView(text).trimmed().isEmpty())
            filled = fields;
    };
    auto count = [&fields, &filled, &size](bool text) {
        ++fields;
        if (text && !size.tooLong)
            filled = fields;
    };
    for (;;) {
        const QString &s = *lines.at(line);
        qsizetype start = at;
        // Some programs put a blank after each delimiter, before the quote.
        while (start < s.size() && isBlank(s.at(start)))
            ++start;
        QuotedField field;
        field.keepText = keepTexts;
        if (size.tooLong)
            field.drop();
        // The line the field ends on may take the place of s.
        if (start < s.size() && s.at(start) == Quote && readQuoted(lines, line, start, field, size)) {
            if (keepTexts)
                keep(std::move(field.text));
            else
                count(field.filled);
            quoted = true;
            line = field.line;
            at = field.next;
        } else {
            qsizetype end = s.indexOf(d, at);
            if (end < 0)
                end = s.size();
            const QStringView text = QStringView(s).mid(at, end - at);
            quoted = quoted || text.contains(Quote);
            if (keepTexts)
                keep(text.toString());
            else
                count(!text.trimmed().isEmpty());
            at = end;
        }
        if (at >= lines.at(line)->size()) {
            ++line;
            return record;
        }
        ++at; // the delimiter
    }
}

bool TDelimitedReader::readQuoted(ImportLineWindow &lines, int line, qsizetype open, QuotedField &field,
                                  RecordBytes &size) const
{
    const QChar d = options_.delimiter;
    bool strayQuote = false;
    int at = line;
    qsizetype i = open + 1;
    // Should the field not close, its record goes on on its first line.
    const RecordBytes opened = size;
    auto notClosed = [&] {
        lines.comeBack();
        size = opened;
        return false;
    };
    const QString *s = lines.at(line);
    for (;;) {
        const qsizetype n = s->size();
        while (i < n) {
            const qsizetype q = s->indexOf(Quote, i);
            if (q < 0) {
                field.add(QStringView(*s).mid(i));
                break;
            }
            field.add(QStringView(*s).mid(i, q - i));
            if (q + 1 < n && s->at(q + 1) == Quote) {
                field.add(Quote);
                i = q + 2;
                continue;
            }
            qsizetype after = q + 1;
            while (after < n && isBlank(s->at(after)))
                ++after;
            if (after == n || s->at(after) == d) {
                field.line = at;
                field.next = after;
                if (size.tooLong)
                    lines.keepFrom(at);
                return true;
            }
            // A quote inside the text, as in 3.5" drive: a character of the
            // field, as long as the field stays on its first line.
            if (at != line)
                return notClosed();
            strayQuote = true;
            field.add(Quote);
            i = q + 1;
        }
        // A field runs on into the next line only from a clean start: a stray
        // quote ends nowhere beyond its own line.
        if (strayQuote)
            return false;
        // Past the bound the lines are only looked through for the field's
        // end, and not held.
        const QString *next = size.tooLong ? lines.pass(at + 1) : lines.at(at + 1);
        if (!next)
            return notClosed();
        ++at;
        if (!size.tooLong && size.add(lines.bytes(at)))
            field.drop();
        field.add(ImportFieldLineBreak);
        s = next;
        i = 0;
    }
}

bool HoldsDelimitedFields(const QStringList &lines, const QList<ImportRecord> &records)
{
    // A picture or a program holds control characters of every kind
    // throughout (one byte in ten of random bytes); a text file at most a
    // stray one here and there. Zero bytes tell neither: a program that
    // writes fields of a fixed width may pad them with zeros, which the
    // reader drops, as the preview shows.
    constexpr qsizetype FewControls = 8;
    qsizetype characters = 0;
    qsizetype controls = 0;
    for (const QString &line : lines) {
        for (const QChar c : line) {
            if (c.isNull())
                continue;
            ++characters;
            controls += isControl(c) ? 1 : 0;
        }
    }
    if (controls >= FewControls && controls * 20 > characters)
        return false;
    return std::any_of(records.cbegin(), records.cend(), [](const ImportRecord &r) { return r.size() > 1; });
}

namespace {

// The records of the lines read with that delimiter; none for a picture or
// a program.
QList<ImportRecord> recordsWith(const QStringList &lines, QChar delimiter)
{
    DelimitedReaderOptions options;
    options.delimiter = delimiter;
    QList<ImportRecord> records = TDelimitedReader(options).SplitImportRecords(lines);
    if (!HoldsDelimitedFields(lines, records))
        records.clear();
    return records;
}

// How many records share the most common width of more than one field: the
// lines read with that delimiter make a table. A title above the table (a
// single field) does not count against it.
qsizetype tableRows(const QList<ImportRecord> &records)
{
    QHash<qsizetype, qsizetype> widths;
    qsizetype most = 0;
    for (const ImportRecord &record : records)
        if (record.size() > 1)
            most = std::max(most, ++widths[record.size()]);
    return most;
}

// A number written with a decimal comma ("2,5", "0,001", "1.234,50"), which
// cannot be a number grouped by a comma.
const QRegularExpression &commaDecimal()
{
    static const QRegularExpression comma(QStringLiteral("^[-+]?[0-9. ]*[0-9],[0-9]{1,2}$|^[-+]?[0-9]+,[0-9]{4,}$|^[-+]?0,[0-9]+$"));
    return comma;
}

// A comma between two digits inside a text ("Rabatt 2,5 %"): as much a
// decimal comma as a field of its own is.
const QRegularExpression &commaBetweenDigits()
{
    static const QRegularExpression comma(QStringLiteral("[0-9],[0-9]"));
    return comma;
}

// Whether most records hold a number with a decimal comma, alone in its
// field or within a text: parted by commas, their numbers would fall apart.
bool mostHoldCommaDecimals(const QList<ImportRecord> &records)
{
    const qsizetype holding = std::count_if(records.cbegin(), records.cend(), [](const ImportRecord &record) {
        return std::any_of(record.cbegin(), record.cend(), [](const QString &field) {
            return commaDecimal().match(field.trimmed()).hasMatch() || commaBetweenDigits().match(field).hasMatch();
        });
    });
    return !records.isEmpty() && holding * 2 > records.size();
}

// Whether the first record is a titles line that this delimiter alone parts:
// more than one field, each a name, while the others leave it whole; and
// most records are as wide as it is.
bool titledBy(const QList<ImportRecord> &records, const QList<ImportRecord> &others)
{
    if (records.isEmpty() || records.constFirst().size() < 2)
        return false;
    const ImportRecord &titles = records.constFirst();
    const bool named = std::all_of(titles.cbegin(), titles.cend(), [](const QString &field) {
        return std::any_of(field.cbegin(), field.cend(), [](QChar c) { return c.isLetter(); });
    });
    const bool whole = std::all_of(others.cbegin(), others.cend(), [](const ImportRecord &first) {
        return first.size() == 1;
    });
    const qsizetype wide = std::count_if(records.cbegin(), records.cend(),
                                         [&titles](const ImportRecord &r) { return r.size() == titles.size(); });
    return named && whole && wide * 2 > records.size();
}

// The decimal mark the numbers of the fields show: "2,5" and "1.234,50" a
// comma, "2.5" and "1,234.50" a point.
QChar decimalMarkOf(const QList<ImportRecord> &records, QChar fallback)
{
    static const QRegularExpression point(QStringLiteral("^[-+]?[0-9, ]*[0-9]\\.[0-9]{1,2}$|^[-+]?[0-9]+\\.[0-9]{4,}$|^[-+]?0\\.[0-9]+$"));
    // A price may carry its currency: "EUR 1,25", "€ 0,012", "12.50 USD".
    static const QRegularExpression currency(QStringLiteral("^(\\p{Sc}|[A-Z]{3}\\b)?\\s*|\\s*(\\p{Sc}|\\b[A-Z]{3})?$"));
    qsizetype commas = 0;
    qsizetype points = 0;
    for (const ImportRecord &record : records)
        for (const QString &field : record) {
            const QString t = QString(field).remove(currency);
            commas += commaDecimal().match(t).hasMatch() ? 1 : 0;
            points += point.match(t).hasMatch() ? 1 : 0;
        }
    if (commas == points)
        return fallback;
    return commas > points ? QLatin1Char(',') : QLatin1Char('.');
}

} // namespace

DelimitedTextFormat ProposedTextFormat(const QStringList &lines, const DelimitedTextFormat &fallback)
{
    // Decimal commas part a comma file's lines too, so on a tie the
    // semicolon, then the tab, is the more telling delimiter.
    const QChar tried[] = {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')};
    QList<ImportRecord> records[std::size(tried)];
    qsizetype rows[std::size(tried)] = {};
    for (std::size_t i = 0; i < std::size(tried); ++i) {
        records[i] = recordsWith(lines, tried[i]);
        rows[i] = tableRows(records[i]);
    }
    // Commas are no delimiter where another one makes a table of most lines
    // whose numbers have decimal commas: a description with a semicolon (or
    // a note with "; netto") would otherwise let the commas win, cutting
    // every price in two.
    bool commaSplitsNumbers = false;
    for (std::size_t i = 0; i + 1 < std::size(tried); ++i)
        commaSplitsNumbers = commaSplitsNumbers
            || (rows[i] * 2 > records[i].size() && mostHoldCommaDecimals(records[i]));
    qsizetype best = 0;
    std::size_t chosen = std::size(tried);
    for (std::size_t i = 0; i < std::size(tried); ++i) {
        if (tried[i] == QLatin1Char(',') && commaSplitsNumbers)
            continue;
        if (rows[i] > best) {
            best = rows[i];
            chosen = i;
        }
    }
    // A titles line that one delimiter alone parts into names tells how the
    // file is written, even where the commas of its texts ("Rabatt 2,5 %",
    // "frei Haus, netto") would part more lines; but never the commas that
    // would cut the numbers.
    for (std::size_t i = 0; i < std::size(tried); ++i) {
        if (tried[i] == QLatin1Char(',') && commaSplitsNumbers)
            continue;
        QList<ImportRecord> firstOfOthers;
        for (std::size_t j = 0; j < std::size(tried); ++j)
            if (j != i && !records[j].isEmpty())
                firstOfOthers << records[j].constFirst();
        if (titledBy(records[i], firstOfOthers))
            chosen = i;
    }
    if (chosen == std::size(tried))
        return fallback;
    DelimitedTextFormat format;
    format.delimiter = tried[chosen];
    // A spreadsheet that parts its fields by semicolons writes decimal
    // commas, one that parts them by commas decimal points, unless the
    // numbers say otherwise: a comma file's numbers with a decimal comma are
    // quoted ("2,5").
    const QChar usual = format.delimiter == QLatin1Char(';')   ? QLatin1Char(',')
                        : format.delimiter == QLatin1Char(',') ? QLatin1Char('.')
                                                                : fallback.decimalMark;
    format.decimalMark = decimalMarkOf(records[chosen], usual);
    return format;
}

QChar ProposedDecimalMark(const QStringList &lines, QChar delimiter, QChar fallback)
{
    return decimalMarkOf(recordsWith(lines, delimiter), fallback);
}
