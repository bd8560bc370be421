/*
 * Converts between the program's values and the forms the database stores: dates as fixed
 * local-time text, flags as numbers, and short texts cut to a width. toDbDate writes the date
 * format, and fromDbDate reads it back. fromDbDate first tries the hand-written reader dateParts,
 * which the UTF-16 and UTF-8 entry points share through one template. It falls back to Qt's
 * parsers for other layouts.
 */
#include "core/database/dbvalues.h"

#include <QDate>
#include <QTime>

#include <type_traits>

QVariant toDbDate(const QDateTime &value)
{
    // A null QVariant typed as QString, so it binds as NULL to a text column.
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return value.toLocalTime().toString(QLatin1String(DbDateFormat));
}

namespace {

// "yyyy-MM-dd HH:mm:ss" in UTF-16 or in UTF-8 bytes alike.
template <class Text>
bool dateParts(const Text &text, QDate &day, QTime &time)
{
    // Reads one code unit from either kind of text; bytes go through unsigned char so those above
    // 127 stay positive.
    auto at = [&text](int i) -> char16_t {
        if constexpr (std::is_same_v<Text, QStringView>)
            return text[i].unicode();
        else
            return char16_t(static_cast<unsigned char>(text[i]));
    };
    // The length is checked first, so at() never reads past the end at the fixed positions below.
    if (text.size() != 19 || at(4) != u'-' || at(7) != u'-' || at(10) != u' ' || at(13) != u':' || at(16) != u':')
        return false;
    auto number = [&at](int from, int length) {
        int n = 0;
        for (int i = from; i < from + length; ++i) {
            const char16_t c = at(i);
            // A non-digit gives -1, which makes the QDate or QTime invalid, so the isValid checks
            // reject it without a separate test.
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    day = QDate(number(0, 4), number(5, 2), number(8, 2));
    time = QTime(number(11, 2), number(14, 2), number(17, 2));
    return day.isValid() && time.isValid();
}

} // namespace

bool fromDbDateParts(QStringView text, QDate &day, QTime &time)
{
    return dateParts(text, day, time);
}

bool fromDbDateParts(QByteArrayView utf8, QDate &day, QTime &time)
{
    return dateParts(utf8, day, time);
}

bool fromDbDateText(QStringView text, QDateTime &out)
{
    QDate day;
    QTime time;
    if (!dateParts(text, day, time))
        return false;
    out = QDateTime(day, time);
    return true;
}

bool fromDbDateText(QByteArrayView utf8, QDateTime &out)
{
    QDate day;
    QTime time;
    if (!dateParts(utf8, day, time))
        return false;
    out = QDateTime(day, time);
    return true;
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
    // Trimmed so surrounding spaces don't defeat the fixed-length fast path.
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return {};
    // Our own format, read by hand: lists read thousands of dates, and the
    // general parser costs microseconds each.
    QDateTime own;
    if (fromDbDateText(text, own))
        return own;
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
    // A stored -1 gives -1.0, which is true; the text "0" gives 0.0, which is false.
    return value.toDouble() != 0.0;
}

QString cutText(const QString &text, int width)
{
    if (text.size() <= width)
        return text;
    qsizetype end = width;
    // With width 3 and a high surrogate as the third unit, end becomes 2 and the pair is dropped
    // whole.
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

QString cut255(const QString &text)
{
    return cutText(text, DbTextWidth);
}
