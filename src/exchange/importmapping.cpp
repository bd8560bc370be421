#include "exchange/importmapping.h"

#include "core/translation.h"

#include <QFile>

#include <algorithm>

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

QStringList SortedImportTargets(const QStringList &columns)
{
    QStringList targets = columns;
    targets.prepend(NoImportTarget);
    std::stable_sort(targets.begin(), targets.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return targets;
}

bool ReadImportFileLines(const QString &path, QStringList &lines, int maxLines)
{
    lines.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    lines = ImportTextLines(DecodeImportText(bytes));
    if (maxLines > 0 && lines.size() > maxLines)
        lines.resize(maxLines);
    return true;
}

QString StoredImportText(const QString &fieldText)
{
    QString out = fieldText;
    for (QChar &c : out)
        if (c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    return out;
}

QString ImportFinishedMessage(const ImportParseCounts &counts)
{
    QString message = TranslateText(QStringLiteral("Your information has now been Imported!"));
    if (counts.skippedLines > 0)
        message += QStringLiteral("\r\n\r\n")
            + TranslateText(QStringLiteral("Lines of the file skipped because they held no field in double quotes: %1."))
                  .arg(counts.skippedLines);
    if (counts.droppedRecords > 0)
        message += QStringLiteral("\r\n\r\n")
            + TranslateText(QStringLiteral("Records not imported because their number of fields differed from the "
                                           "first record: %1."))
                  .arg(counts.droppedRecords);
    return message;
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
