#include "exchange/importmapping.h"

#include "core/translation.h"

#include <QFile>

#include <algorithm>
#include <limits>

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

namespace {

// The file's bytes as far as its first maxLines lines reach, so that the
// preview of a large file reads no more than it shows. A line ends at LF, CR
// or both: once either has been met maxLines times, the lines are complete.
QByteArray firstLinesBytes(QFile &file, int maxLines)
{
    constexpr qint64 Chunk = 64 * 1024;
    QByteArray bytes;
    qsizetype feeds = 0;
    qsizetype returns = 0;
    while (!file.atEnd() && std::max(feeds, returns) < maxLines) {
        const QByteArray chunk = file.read(Chunk);
        if (chunk.isEmpty())
            break;
        feeds += chunk.count('\n');
        returns += chunk.count('\r');
        bytes += chunk;
        // A UTF-16 file's line ends are two bytes, and its other characters
        // may hold those bytes too: it is read whole.
        if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
            return bytes + file.readAll();
    }
    return bytes;
}

} // namespace

bool ReadImportFileLines(const QString &path, QStringList &lines, int maxLines)
{
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QString text;
    {
        const QByteArray bytes = maxLines > 0 ? firstLinesBytes(file, maxLines) : file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        text = DecodeImportText(bytes);
    }
    // The bytes have gone: a large file is held as text and lines, not more.
    lines = ImportTextLines(text);
    if (maxLines > 0 && lines.size() > maxLines)
        lines.resize(maxLines);
    return true;
}

QString StoredImportText(const QString &fieldText, bool keepLineBreaks)
{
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

namespace {

// A heading and the rows under it: the first hundred, then how many more.
QString namedLines(const QString &heading, const QList<ImportLeftOut> &rows)
{
    constexpr int Named = 100;
    QString out = QStringLiteral("\r\n\r\n") + heading;
    const QString row = TranslateText(QStringLiteral("Line %1: %2"));
    for (qsizetype i = 0; i < rows.size() && i < Named; ++i)
        out += QStringLiteral("\r\n") + row.arg(QString::number(rows.at(i).line), rows.at(i).reason);
    if (rows.size() > Named)
        out += QStringLiteral("\r\n") + TranslateText(QStringLiteral("... and %1 more lines.")).arg(rows.size() - Named);
    return out;
}

} // namespace

QString ImportFinishedMessage(const QList<ImportLeftOut> &leftOut, const QList<ImportCutRecord> &cut)
{
    QString message = TranslateText(QStringLiteral("Your information has now been Imported!"));
    if (!leftOut.isEmpty())
        message += namedLines(TranslateText(QStringLiteral("These lines of the file were not imported:")), leftOut);
    if (!cut.isEmpty()) {
        QList<ImportLeftOut> rows;
        rows.reserve(cut.size());
        for (const ImportCutRecord &c : cut)
            rows.append({c.line, TranslateText(QStringLiteral("%1 fields")).arg(c.fields)});
        message += namedLines(TranslateText(QStringLiteral("These lines of the file held more than %1 fields; only "
                                                           "their first %1 fields were imported:"))
                                  .arg(MaxImportFields),
                              rows);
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
