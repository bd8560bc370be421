#include "core/database/dbvalues.h"

#include <QDate>
#include <QTime>

QVariant toDbDate(const QDateTime &value)
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return value.toLocalTime().toString(QLatin1String(DbDateFormat));
}

QDateTime fromDbDate(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return value.toDateTime().toLocalTime();
    case QMetaType::QDate:
        return value.toDate().startOfDay();
    default:
        break;
    }
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    // Besides our own format, accept the ISO "T" form and fractions of a
    // second, which other tools write into the same columns.
    static const char *const formats[] = {
        "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.zzz",
        "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-dd HH:mm",
    };
    for (const char *format : formats) {
        const QDateTime dt = QDateTime::fromString(text, QLatin1String(format));
        if (dt.isValid())
            return dt;
    }
    const QDate date = QDate::fromString(text, Qt::ISODate);
    if (date.isValid())
        return date.startOfDay();
    return {};
}

bool fromDbFlag(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    return value.toDouble() != 0.0;
}

QString cutText(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    qsizetype end = width;
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

QString cut255(const QString &text)
{
    return cutText(text, DbTextWidth);
}
