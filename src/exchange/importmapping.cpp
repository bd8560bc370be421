#include "exchange/importmapping.h"

#include "core/numbertext.h"
#include "core/translation.h"

#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

QStringList AutoMapFields(const QStringList &titles, const QStringList &targets)
{
    QStringList candidates = targets;
    QStringList out;
    for (const QString &title : titles) {
        QString target = NoImportTarget;
        for (qsizetype i = 0; i < candidates.size(); ++i) {
            if (candidates.at(i).compare(title, Qt::CaseInsensitive) == 0) {
                target = candidates.takeAt(i);
                break;
            }
        }
        out << target;
    }
    return out;
}

QString ImportTargetCaption(const QString &target)
{
    // The dictionary knows each target column by its own name.
    return TranslateText(target);
}

QString TargetMappedTwiceMessage(const QString &target, const QString &title)
{
    return TranslateText("The PROGRAM_NAME Field \"%1\" has already been mapped to the \"%2\" Field.")
               .arg(ImportTargetCaption(target), title)
        + QStringLiteral("\n\r\n\r")
        + TranslateText("Please change this field mapping to a different PROGRAM_NAME Field before attempting to "
                        "re-use it.");
}

QStringList SortedImportTargets(const QStringList &columns)
{
    QStringList targets = columns;
    targets.prepend(NoImportTarget);
    std::stable_sort(targets.begin(), targets.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return targets;
}

bool ReadImportFileLines(QIODevice &device, QStringList &lines, int maxLines, int *longLine, QList<qint64> *lineBytes)
{
    lines.clear();
    if (lineBytes)
        lineBytes->clear();
    // Small pieces: the preview of a large file reads little more than the
    // lines it shows.
    ImportLineReader reader(&device, 64 * 1024);
    const bool bounded = maxLines > 0;
    if (bounded)
        reader.setLongLines(ImportLineReader::LongLines::Stop);
    QString line;
    while ((!bounded || (lines.size() < maxLines && reader.bytesRead() < MaxPreviewBytes)) && reader.next(line)) {
        lines << std::move(line);
        if (lineBytes)
            *lineBytes << reader.lineBytes();
    }
    if (longLine)
        *longLine = reader.longLine();
    return !reader.failed();
}

QString LongImportLineMessage(int line)
{
    return TranslateText(QStringLiteral("Line %1 of this file is longer than %2 MB, more than any row of this import "
                                        "holds. The preview shows only the lines before it, and the import leaves "
                                        "it out."))
        .arg(line)
        .arg(MaxImportLineBytes / (1024 * 1024));
}

QString LongImportRecordMessage(int line)
{
    return TranslateText(QStringLiteral("The record that begins on line %1 of this file is longer than %2 MB, more "
                                        "than any row of this import holds. The preview leaves it out, and so does "
                                        "the import."))
        .arg(line)
        .arg(MaxImportLineBytes / (1024 * 1024));
}

namespace {

// The field numbers of the columns the mapping links to a target.
QList<int> linkedFields(const QList<ImportColumn> &columns)
{
    QList<int> linked;
    for (const ImportColumn &column : columns)
        if (column.target != NoImportTarget)
            linked << column.fieldNumber;
    return linked;
}

} // namespace

ImportRecordStream::ImportRecordStream(QIODevice *device, const DelimitedReaderOptions &options, int startRow,
                                       bool titles, const QList<ImportColumn> &columns)
    : lines_(device)
    , reader_(options)
    , cursor_(
          reader_,
          [this](QString &line, qint64 &bytes) {
              if (!lines_.next(line))
                  return false;
              bytes = lines_.lineBytes();
              return true;
          },
          // A record too long to hold is looked through to its end; should
          // it not end, the lines after its first are read again.
          {[this] { return lines_.position(); }, [this](qint64 at, int line) { return lines_.seek(at, line); }})
    , rule_(options.widthRule)
    , above_(std::max(startRow - 1, 0))
    , titleRow_(titles ? 1 : 0)
    , linked_(linkedFields(columns))
{
    // A line longer than any row is read past, not held, and named.
    lines_.setLongLines(ImportLineReader::LongLines::PassOver);
}

// The records read ahead: parts of a few thousand handed over at a time, so
// that the two threads meet once per part rather than once per record, and
// at most a few parts waiting, so that a large file is never held. Records
// may be megabytes each: a part ends sooner, and fewer wait, the more text
// they hold.
struct ImportRecordStream::ReadAhead {
    struct Item {
        ImportRecord record;
        int line = 0;
    };
    using Part = std::vector<Item>;
    static constexpr std::size_t PartRecords = 2048;
    static constexpr qsizetype PartCharacters = 1024 * 1024;
    static constexpr std::size_t WaitingParts = 8;
    static constexpr qsizetype WaitingCharacters = 4 * PartCharacters;

    // A part waiting to be taken, with the characters its records hold.
    struct Waiting {
        Part part;
        qsizetype characters = 0;
    };

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Waiting> parts;
    // The characters of the parts waiting, in all.
    qsizetype waitingCharacters = 0;
    // Parts next() has taken every record of, holding the records it let go:
    // freed on the thread that made them, which frees them fastest.
    std::vector<Part> spent;
    bool ended = false; // the thread has read its last record
    bool stop = false;  // the stream is going: the thread reads no further
    std::thread thread;
    // The part next() takes its records from.
    Part taking;
    std::size_t takenUpTo = 0;

    void run(ImportRecordStream &stream)
    {
        bool more = true;
        while (more) {
            Part part;
            part.reserve(PartRecords);
            Item item;
            qsizetype characters = 0;
            while (part.size() < PartRecords && characters < PartCharacters
                   && (more = stream.readNext(item.record, item.line))) {
                for (const QString &field : std::as_const(item.record))
                    characters += field.size();
                part.push_back(std::move(item));
            }
            std::vector<Part> freed;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] {
                    return stop || (parts.size() < WaitingParts && waitingCharacters < WaitingCharacters);
                });
                if (stop)
                    break;
                if (!part.empty()) {
                    parts.push_back({std::move(part), characters});
                    waitingCharacters += characters;
                }
                freed.swap(spent);
                changed.notify_all();
            }
        }
        const std::lock_guard lock(mutex);
        ended = true;
        changed.notify_all();
    }

    bool take(ImportRecord &record, int &line)
    {
        if (takenUpTo >= taking.size()) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return ended || !parts.empty(); });
            if (parts.empty())
                return false;
            spent.push_back(std::move(taking));
            taking = std::move(parts.front().part);
            waitingCharacters -= parts.front().characters;
            parts.pop_front();
            takenUpTo = 0;
            changed.notify_all();
        }
        Item &item = taking[takenUpTo++];
        // The record let go goes back with its part.
        record.swap(item.record);
        line = item.line;
        return true;
    }

    void finish()
    {
        if (!thread.joinable())
            return;
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        thread.join();
    }
};

ImportRecordStream::~ImportRecordStream()
{
    if (ahead_)
        ahead_->finish();
}

void ImportRecordStream::readAhead()
{
    if (ahead_)
        return;
    ahead_ = std::make_unique<ReadAhead>();
    ahead_->thread = std::thread([this] { ahead_->run(*this); });
}

void ImportRecordStream::countOnly()
{
    texts_ = false;
    cursor_.keepTexts(false);
}

const ImportRecordStream &ImportRecordStream::settled() const
{
    if (ahead_)
        ahead_->finish();
    return *this;
}

bool ImportRecordStream::next(ImportRecord &record, int &line)
{
    return ahead_ ? ahead_->take(record, line) : readNext(record, line);
}

bool ImportRecordStream::readNext(ImportRecord &record, int &line)
{
    TImportRecordCursor::Read read;
    while (cursor_.next(read)) {
        // Rows above the start row, named or not, are no part of the import.
        if (!read.leftOut.isEmpty()) {
            if (above_ < 0)
                leaveOut(read.line, read.leftOut);
            continue;
        }
        if (above_ > 0) {
            --above_;
            continue;
        }
        if (above_ == 0) {
            above_ = -1; // the start row: what follows it is named
            // It gives the width, a title row too: its titles name the
            // columns the rows below fill.
            measure_ = ImportWidthMeasure(rule_, {read.fields, read.filled}, titleRow_ > 0, linked_);
            // Counted or not, a row is then measured by its texts.
            if (measure_.needsTexts())
                cursor_.keepTexts(true);
            if (titleRow_ > 0) {
                // A cut title row lost no data.
                titleRow_ = 0;
                continue;
            }
        }
        if (const QString reason = measure_.leftOutReason({read.fields, read.filled}, read.record); !reason.isEmpty()) {
            leaveOut(read.line, reason);
            continue;
        }
        if (!texts_)
            read.record.clear();
        const qsizetype padded = texts_ ? measure_.padded() : 0;
        while (read.record.size() < padded)
            read.record << QString();
        // A row cut with nothing but blanks past the limit lost nothing.
        if (read.filled > MaxImportFields && ++cutCount_ <= NamedImportRows)
            cut_.append({read.line, read.fields, read.filled});
        record = std::move(read.record);
        line = read.line;
        return true;
    }
    return false;
}

void ImportRecordStream::leaveOut(int line, const QString &reason)
{
    if (++leftOutCount_ <= NamedImportRows)
        leftOut_.append({line, reason});
}

ImportRecordSource ImportRecordsOf(const QList<ImportRecord> &records, const QList<int> &lines)
{
    return [&records, lines, next = qsizetype(0)](ImportRecord &record, int &line) mutable {
        if (next >= records.size())
            return false;
        record = records.at(next);
        line = lines.value(next, int(next + 1));
        ++next;
        return true;
    };
}

ImportRecordSource ImportRecordStream::source()
{
    return [this](ImportRecord &record, int &line) { return next(record, line); };
}

namespace {

// A price written plainly, its digits and the decimal mark once at most,
// read from its characters: most prices of a file are, and reading them
// needs none of the rules for grouped or foreign numbers. False for any
// other, which is read as grouped.
bool plainPrice(QStringView number, QChar mark, double &price)
{
    char text[64];
    if (number.isEmpty() || number.size() + 1 >= qsizetype(sizeof text))
        return false;
    qsizetype n = 0;
    if (number.front() == mark)
        text[n++] = '0';
    bool marked = false;
    for (const QChar c : number) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            text[n++] = char(c.unicode());
        } else if (c == mark && !marked) {
            marked = true;
            text[n++] = '.';
        } else {
            return false;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text, text + n, value);
    if (error != std::errc() || end != text + n || !std::isfinite(value))
        return false;
    price = value;
    return true;
}

// A sign that makes a number negative: the hyphen-minus, the minus signs of
// mathematics, and every dash (a word processor turns "-5.00" into an en dash
// "–5.00", a Japanese input method into a full-width "－5.00"); none of them
// may be dropped with the currency names, making a credit a charge.
bool isMinusSign(QChar c)
{
    switch (c.unicode()) {
    case 0x2212: // minus sign
    case 0x2796: // heavy minus sign
    case 0x207B: // superscript minus
    case 0x208B: // subscript minus
    case 0x02D7: // modifier letter minus sign
        return true;
    default:
        return c.category() == QChar::Punctuation_Dash;
    }
}

// Whether the number reads with the mark as its decimal mark, once at most,
// and every other mark and blank grouping the digits before it in threes
// after a first group of one to three that does not start with 0.
bool groupedCleanly(QStringView number, QChar mark)
{
    const qsizetype at = number.indexOf(mark);
    if (at >= 0 && number.indexOf(mark, at + 1) >= 0)
        return false;
    const QStringView whole = at >= 0 ? number.left(at) : number;
    const QStringView fraction = at >= 0 ? number.mid(at + 1) : QStringView();
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (!std::all_of(fraction.cbegin(), fraction.cend(), isDigit))
        return false;
    int group = 0;
    int groups = 0;
    for (const QChar c : whole) {
        if (isDigit(c)) {
            ++group;
            continue;
        }
        if (group == 0 || (groups == 0 ? group > 3 : group != 3))
            return false;
        if (groups == 0 && whole.front() == QLatin1Char('0'))
            return false;
        ++groups;
        group = 0;
    }
    return groups == 0 || group == 3;
}

} // namespace

bool ImportedNumber(const QString &text, double &price, QChar mark, bool *negative)
{
    price = 0;
    if (negative)
        *negative = false;
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Digits of another script ("١٢٫٥٠") would otherwise be dropped with the
    // letters, leaving a price of 0. A plain ASCII price has none.
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    for (const char32_t c : ascii ? QList<uint>() : text.toUcs4())
        if (QChar::isDigit(c) && (c < U'0' || c > U'9'))
            return false;
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isDigit(text.at(i)))
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    if (first < 0)
        return true;
    // The sign stands among the currency names and blanks around the digits:
    // "-5.00", "EUR -5.00", "7.25-" or accounting brackets "(12.50)". Brackets
    // that open before the number and do not close after it, or two signs,
    // make no price.
    const QStringView before = QStringView(text).left(first);
    QStringView after = QStringView(text).mid(last + 1);
    // Whole money written with a dash for the cents ("12,-", "12.–"): the
    // dash is no minus. After the other mark it is no number of this file.
    if (after.size() >= 2 && (after.front() == QLatin1Char('.') || after.front() == QLatin1Char(','))
        && isMinusSign(after.at(1))) {
        if (after.front() != mark)
            return false;
        qsizetype dashes = 1;
        while (dashes + 1 < after.size() && isMinusSign(after.at(dashes + 1)))
            ++dashes;
        after = after.mid(1 + dashes);
    }
    auto minuses = [](QStringView part) { return std::count_if(part.cbegin(), part.cend(), isMinusSign); };
    const qsizetype opened = before.count(QLatin1Char('(')) - before.count(QLatin1Char(')'));
    const qsizetype closed = after.count(QLatin1Char(')')) - after.count(QLatin1Char('('));
    const bool bracketed = opened == 1 && closed == 1;
    if ((opened > 0 || closed > 0) && !bracketed)
        return false;
    const qsizetype signs = minuses(before) + minuses(after) + (bracketed ? 1 : 0);
    if (signs > 1)
        return false;
    // A decimal mark may stand before the first digit (".5"); currency
    // names and signs around the number go.
    if (first > 0 && (text.at(first - 1) == QLatin1Char('.') || text.at(first - 1) == QLatin1Char(',')))
        --first;
    const QString number = text.mid(first, last - first + 1);
    // Digits parted by anything but marks and blanks are two numbers ("5-10").
    for (QChar c : number)
        if (!isDigit(c) && c != QLatin1Char('.') && c != QLatin1Char(',') && !c.isSpace() && c != QLatin1Char('\'')
            && c != QChar(0x2019))
            return false;
    if (!plainPrice(number, mark, price)) {
        // The other mark only groups thousands: "2,5" in a file of decimal
        // points is no 25, nor "1.5" in one of decimal commas 15.
        if (!groupedCleanly(number, mark) || !ParseAmount(number, price, mark)) {
            price = 0;
            return false;
        }
    }
    if (signs == 1 && price != 0)
        price = -price;
    if (negative)
        *negative = signs == 1;
    return true;
}

QString StoredImportText(const QString &fieldText, bool keepLineBreaks)
{
    // Most fields hold neither: they are stored as they are, not copied.
    const bool plain = std::none_of(fieldText.cbegin(), fieldText.cend(), [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
    if (plain)
        return fieldText.isNull() ? QString(QLatin1String("")) : fieldText;
    QString out;
    out.reserve(fieldText.size() + 8);
    const qsizetype n = fieldText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = fieldText.at(i);
        if (c == QLatin1Char('"')) {
            out += QStringLiteral("''");
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // One break, whichever pair of characters wrote it.
            const QChar pair = c == QLatin1Char('\n') ? QLatin1Char('\r') : QLatin1Char('\n');
            if (i + 1 < n && fieldText.at(i + 1) == pair)
                ++i;
            out += keepLineBreaks ? QLatin1Char('\n') : QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

void TakeImportRows(QList<ImportRecord> &records, ImportParseReport &report, int startRow, bool titles)
{
    const qsizetype above = std::clamp<qsizetype>(startRow - 1 + (titles ? 1 : 0), 0, records.size());
    const int startLine = startRow - 1 < report.recordLines.size() ? report.recordLines.at(startRow - 1) : 0;
    records.remove(0, above);
    report.recordLines.remove(0, std::min(above, report.recordLines.size()));
    report.leftOut.removeIf([startLine](const ImportLeftOut &row) { return row.line < startLine; });
    // A cut title row lost no data.
    const int firstLine = report.recordLines.isEmpty() ? std::numeric_limits<int>::max() : report.recordLines.constFirst();
    report.cut.removeIf([firstLine](const ImportCutRecord &row) { return row.line < firstLine; });
}

void TakeImportRows(QList<ImportRecord> &records, ImportParseReport &report, int startRow, bool titles,
                    const TDelimitedReader &reader, const QList<ImportColumn> &columns)
{
    TakeImportRows(records, report, startRow, false);
    reader.ApplyWidthRule(records, &report, titles, linkedFields(columns));
    TakeImportRows(records, report, 1, titles);
}

namespace {

// A heading and the rows under it: the first ones, then how many more of
// the count in all.
QString namedLines(const QString &heading, const QList<ImportLeftOut> &rows, qsizetype count)
{
    QString out = QStringLiteral("\r\n\r\n") + heading;
    const QString row = TranslateText(QStringLiteral("Line %1: %2"));
    for (qsizetype i = 0; i < rows.size() && i < NamedImportRows; ++i)
        out += QStringLiteral("\r\n") + row.arg(QString::number(rows.at(i).line), rows.at(i).reason);
    const qsizetype all = std::max(count, rows.size());
    if (all > NamedImportRows)
        out += QStringLiteral("\r\n") + TranslateText(QStringLiteral("... and %1 more lines.")).arg(all - NamedImportRows);
    return out;
}

} // namespace

QString ImportFinishedMessage(const QList<ImportLeftOut> &leftOut, const QList<ImportCutRecord> &cut,
                              qsizetype leftOutCount, qsizetype cutCount)
{
    QString message = TranslateText(QStringLiteral("Your information has now been Imported!"));
    if (!leftOut.isEmpty())
        message += namedLines(TranslateText(QStringLiteral("These lines of the file were not imported:")), leftOut,
                              leftOutCount);
    if (!cut.isEmpty()) {
        QList<ImportLeftOut> rows;
        rows.reserve(cut.size());
        for (const ImportCutRecord &c : cut)
            rows.append({c.line, TranslateText(QStringLiteral("%1 fields")).arg(c.fields)});
        message += namedLines(TranslateText(QStringLiteral("These lines of the file held more than %1 fields; only "
                                                           "their first %1 fields were imported:"))
                                  .arg(MaxImportFields),
                              rows, cutCount);
    }
    return message;
}

QList<ImportLeftOut> MergedLeftOut(const QList<ImportLeftOut> &read, const QList<ImportLeftOut> &written)
{
    QList<ImportLeftOut> all = read + written;
    std::stable_sort(all.begin(), all.end(), [](const ImportLeftOut &a, const ImportLeftOut &b) { return a.line < b.line; });
    return all;
}

QString NoImportFieldsMessage(int lineCount, QChar delimiter)
{
    const QString shown = delimiter == QLatin1Char('\t') ? TranslateText(QStringLiteral("Tab")) : QString(delimiter);
    return TranslateText(QStringLiteral("No field was found in the first %1 lines of this file, read with the "
                                        "delimiter \"%2\". Please choose the delimiter that parts the fields of "
                                        "this file, or another file."))
        .arg(QString::number(lineCount), shown);
}

QString ImportFailedMessage(int record)
{
    return TranslateText(QStringLiteral("An error occurred while importing your information.  The import process "
                                        "will now end."))
        + QStringLiteral("\r\n\r\n")
        + TranslateText(QStringLiteral("The import stopped at record %1; the records before it have been stored."))
              .arg(record);
}

ImportBatches::ImportBatches(const QSqlDatabase &db, int batchSize) : db_(db), batchSize_(std::max(batchSize, 1))
{
}

bool ImportBatches::begin()
{
    if (!batch_)
        batch_.emplace(db_);
    return batch_->begun();
}

bool ImportBatches::written()
{
    return ++rows_ < batchSize_ || end();
}

bool ImportBatches::end()
{
    const bool ok = !batch_ || !batch_->begun() || batch_->commit();
    batch_.reset();
    rows_ = 0;
    return ok;
}
