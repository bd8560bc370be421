#pragma once

#include <QByteArrayView>

#include <QDateTime>
#include <QString>
#include <QVariant>

// How values are stored in the database, in one place: flags as 1/0, dates as
// ISO text in local time (NULL for "no date"), short texts cut to their
// column's 255 characters.

// Text format of every stored date and time.
inline constexpr const char *DbDateFormat = "yyyy-MM-dd HH:mm:ss";
// Width of a short text column.
inline constexpr int DbTextWidth = 255;

// The value to store for a date: ISO text in local time, or NULL when the
// date is invalid ("no date"). Milliseconds are dropped.
QVariant toDbDate(const QDateTime &value);
// A stored date back as local time; NULL, empty or unreadable text gives an
// invalid QDateTime ("no date"). A date without a time reads as midnight.
QDateTime fromDbDate(const QVariant &value);
// Our own stored form ("yyyy-MM-dd HH:mm:ss", nothing around it) read
// without the general parser: true, with out that local time, when text has
// that form and a valid date and time.
bool fromDbDateText(QStringView text, QDateTime &out);
// The same read from the UTF-8 bytes SQLite holds, without a conversion.
bool fromDbDateText(QByteArrayView utf8, QDateTime &out);
// The same form's day and time, without making a date and time of the
// local zone (which costs a look at the zone each).
bool fromDbDateParts(QStringView text, QDate &day, QTime &time);
bool fromDbDateParts(QByteArrayView utf8, QDate &day, QTime &time);

// The value to store for a flag.
inline int toDbFlag(bool value) { return value ? 1 : 0; }
// A stored flag: any non-zero value is true (older files stored true as -1);
// NULL is false.
bool fromDbFlag(const QVariant &value);

// The first 255 characters of a text, never ending in half a surrogate pair.
QString cut255(const QString &text);
// The same for any width.
QString cutText(const QString &text, int width);
