#pragma once

// Import files as other programs write them: a text in the encoding a
// program saves it in, and a quoted field that runs on over many lines.

#include "exchange/codepage.h"
#include "exchange/delimitedreader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace ImportFiles {

enum class Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };

// The text as a file in the encoding holds it; UTF-16 with its byte-order
// mark unless told otherwise, as some programs save "Unicode text".
inline QByteArray encoded(const QString &text, Encoding encoding, bool mark = true)
{
    switch (encoding) {
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Windows1252:
        return EncodeCodePage(text, CodePage::Windows1252);
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        break;
    }
    const bool little = encoding == Encoding::Utf16LE;
    QByteArray bytes;
    bytes.reserve(2 * text.size() + 2);
    if (mark)
        bytes += little ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes += little ? QByteArray(1, low) + high : QByteArray(1, high) + low;
    }
    return bytes;
}

// The bytes the text takes in a file of the encoding, without a mark.
inline qint64 bytesIn(const QString &text, Encoding encoding)
{
    return encoded(text, encoding, false).size();
}

// A record whose last field, in quotes, runs on over lines of lineLength
// characters, the lines of the record together taking bytes bytes in the
// encoding (their ends not counted): the record's lines, without their
// ends, and the field as the reader gives it.
struct QuotedOverLines {
    QStringList lines;
    QString field;
};

inline QuotedOverLines quotedOverLines(const QString &start, qint64 bytes, qsizetype lineLength, Encoding encoding)
{
    const QString opening = start + QStringLiteral("\"Caf\u00e9 \u20ac ");
    const int perCharacter = encoding == Encoding::Utf8 || encoding == Encoding::Windows1252 ? 1 : 2;
    qint64 left = (bytes - bytesIn(opening, encoding) - bytesIn(QStringLiteral("\""), encoding)) / perCharacter;
    QuotedOverLines record;
    QString line = opening;
    record.field = opening.mid(start.size() + 1);
    for (;;) {
        const qsizetype n = std::min<qint64>(left, lineLength);
        line += QString(n, QLatin1Char('n'));
        record.field += QString(n, QLatin1Char('n'));
        left -= n;
        if (left == 0)
            break;
        record.lines << line;
        record.field += ImportFieldLineBreak;
        line.clear();
    }
    record.lines << line + QLatin1Char('"');
    return record;
}

} // namespace ImportFiles
