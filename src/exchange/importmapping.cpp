#include "exchange/importmapping.h"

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
