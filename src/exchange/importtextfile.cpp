#include "exchange/importtextfile.h"

#include "core/translation.h"
#include "exchange/delimitedreader.h"
#include "exchange/codepage.h"

#include <QFileDevice>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace {

// A line of a file without a byte-order mark: UTF-8 when it is valid as
// such, else Windows-1252. No byte of a UTF-8 sequence is a line end, so a
// line's bytes are its own.
QString decodeLine(QByteArrayView line)
{
    return line.isValidUtf8() ? QString::fromUtf8(line) : DecodeCodePage(line, CodePage::Windows1252);
}

const QChar DosEndOfFile(0x1A);

// The bytes looked at for the encoding of a file without a byte-order mark.
constexpr qsizetype EncodingHead = 4096;

// A UTF-16 file written without its byte-order mark, as some spreadsheets
// and databases save "Unicode text", is told by its zero bytes: its line
// ends and delimiters, of one byte in any script, have the other byte of
// their pair zero, always the same one; in a Latin, Greek or Cyrillic file
// most letters do too. A file of one byte a character may hold zeros as
// well: padding, which comes in runs, or strays, which fall on either byte
// of a pair and seldom beside a line end and a delimiter on every line.
std::optional<QStringConverter::Encoding> utf16WithoutMark(QByteArrayView head)
{
    const qsizetype pairs = std::min(head.size(), EncodingHead) / 2;
    if (pairs < 2)
        return std::nullopt;
    // The head read as characters of two bytes in one order.
    struct Reading {
        qsizetype oneByte = 0; // characters of one byte, the other zero
        qsizetype lowZero = 0; // characters whose low byte alone is zero (一, 开, Ā)
        qsizetype zero = 0;    // zero characters
        qsizetype lines = 0;   // the line ends, CR LF counted once
        qsizetype delimited = 0; // the lines holding a delimiter
        bool delimiter = false;  // the line read so far holds one
        bool afterCr = false;
        void add(char low, char high)
        {
            if (high != '\0' || low == '\0') {
                if (low == '\0')
                    ++(high == '\0' ? zero : lowZero);
                afterCr = false;
                return;
            }
            ++oneByte;
            if (low == '\r' || low == '\n') {
                if (low == '\r' || !afterCr) {
                    ++lines;
                    delimited += delimiter ? 1 : 0;
                    delimiter = false;
                }
                afterCr = low == '\r';
                return;
            }
            afterCr = false;
            delimiter = delimiter || ImportDelimiters.contains(QLatin1Char(low));
        }
        // singleLineEnds: the CR LF of a file of one byte a character, read
        // as one character (U+0A0D, which no script has, or U+0D0A).
        bool isUtf16(qsizetype pairs, qsizetype singleLineEnds) const
        {
            // Most characters of one byte, hardly any zero on the other byte.
            if (oneByte * 4 >= pairs && (lowZero + zero) * 16 <= oneByte)
                return true;
            // Another script: lines ended by characters of two bytes, most
            // parted by a delimiter of two bytes, and no run of zeros.
            return lines >= 2 && delimited * 3 >= lines * 2 && singleLineEnds <= lines && zero * 16 <= oneByte;
        }
    };
    Reading little;
    Reading big;
    qsizetype singleLineEnds = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const char first = head.at(2 * i);
        const char second = head.at(2 * i + 1);
        little.add(first, second);
        big.add(second, first);
        singleLineEnds += first == '\r' && second == '\n' ? 1 : 0;
    }
    if (little.isUtf16(pairs, singleLineEnds))
        return QStringConverter::Utf16LE;
    if (big.isUtf16(pairs, singleLineEnds))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

} // namespace

ImportLineReader::ImportLineReader(QIODevice *device, qint64 pieceSize)
    : device_(device), pieceSize_(std::max<qint64>(pieceSize, 4))
{
}

bool ImportLineReader::readPiece()
{
    if (ended_)
        return false;
    bytes_.remove(0, at_);
    at_ = 0;
    const qsizetype had = bytes_.size();
    bytes_.resize(had + pieceSize_);
    const qint64 got = device_ ? device_->read(bytes_.data() + had, pieceSize_) : -1;
    bytes_.resize(had + std::max<qint64>(got, 0));
    if (got > 0) {
        bytesRead_ += got;
        return true;
    }
    ended_ = true;
    const auto *file = qobject_cast<const QFileDevice *>(device_);
    failed_ = got < 0 || (file && file->error() != QFileDevice::NoError);
    return false;
}

bool ImportLineReader::next(QString &line)
{
    passedOver_ = false;
    if (stopped_)
        return false;
    if (!started_) {
        started_ = true;
        // The byte-order mark needs the first three bytes, a file without
        // one a few thousand.
        while (bytes_.size() < EncodingHead && readPiece()) {
        }
        if (bytes_.startsWith("\xEF\xBB\xBF")) {
            utf8_ = true;
            at_ = 3;
        } else if (bytes_.startsWith("\xFF\xFE") || bytes_.startsWith("\xFE\xFF")) {
            utf16_.emplace(bytes_.startsWith("\xFF") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
            at_ = 2;
        } else if (const auto encoding = utf16WithoutMark(bytes_)) {
            utf16_.emplace(*encoding);
        }
        textOrigin_ = bytesRead_ - bytes_.size() + at_;
    }
    if (!(utf16_ ? nextTextLine(line) : nextBytesLine(line)))
        return false;
    ++lineCount_;
    if (passedOver_)
        longLine_ = lineCount_;
    return true;
}

qint64 ImportLineReader::position() const
{
    if (utf16_)
        return textOrigin_ + 2 * (textBase_ + textAt_);
    return bytesRead_ - bytes_.size() + at_;
}

bool ImportLineReader::seek(qint64 position, int line)
{
    bytes_.clear();
    at_ = 0;
    text_.clear();
    textAt_ = 0;
    textBase_ = 0;
    textOrigin_ = position;
    if (utf16_)
        utf16_->resetState();
    passing_ = false;
    passedOver_ = false;
    lineCount_ = line;
    if (!device_ || !device_->seek(position)) {
        // What follows cannot be read.
        failed_ = true;
        stopped_ = true;
        return false;
    }
    bytesRead_ = position;
    ended_ = false;
    return true;
}

bool ImportLineReader::tooLong(qint64 bytes) const
{
    return longLines_ != LongLines::Read && bytes > MaxImportLineBytes;
}

bool ImportLineReader::lineTooLong()
{
    if (longLines_ == LongLines::Stop) {
        longLine_ = lineCount_ + 1;
        stopped_ = true;
        return false;
    }
    passing_ = true;
    return true;
}

QString ImportLineReader::lastLine(QString line) const
{
    // Old DOS programs end a file with this mark; it is no row.
    if (line.endsWith(DosEndOfFile))
        line.chop(1);
    return line;
}

bool ImportLineReader::nextBytesLine(QString &line)
{
    auto decode = [this](QByteArrayView bytes) { return utf8_ ? QString::fromUtf8(bytes) : decodeLine(bytes); };
    // Where the line begins and ends in the file.
    auto offset = [this](qsizetype i) { return bytesRead_ - bytes_.size() + i; };
    const qint64 start = offset(at_);
    qsizetype scanned = 0; // the bytes after at_ known to hold no line end
    for (;;) {
        const char *data = bytes_.constData();
        const qsizetype n = bytes_.size();
        qsizetype end = at_ + scanned;
        while (end < n && data[end] != '\n' && data[end] != '\r')
            ++end;
        // A CR at the end of a piece may be the first half of CR LF.
        if (end < n && !(data[end] == '\r' && end + 1 == n && !ended_)) {
            // Its end may have come in the piece that made it too long.
            if (!passing_ && tooLong(end - at_) && !lineTooLong())
                return false;
            line = passing_ ? QString() : decode(QByteArrayView(data + at_, end - at_));
            lineBytes_ = offset(end) - start;
            at_ = end + 1;
            if (data[end] == '\r' && at_ < n && data[at_] == '\n')
                ++at_;
            passedOver_ = std::exchange(passing_, false);
            return true;
        }
        scanned = end - at_;
        if (passing_ || tooLong(scanned)) {
            if (!passing_ && !lineTooLong())
                return false;
            // Read past, not held: the bytes so far go with the next piece.
            at_ = end;
            scanned = 0;
        }
        if (readPiece())
            continue;
        if (failed_)
            return false;
        if (at_ + scanned < bytes_.size())
            continue; // the CR that ends the file
        if (at_ >= bytes_.size()) {
            // A long last line without a terminator.
            passedOver_ = std::exchange(passing_, false);
            lineBytes_ = offset(at_) - start;
            line.clear();
            return passedOver_;
        }
        // The last line has no terminator.
        if (tooLong(bytes_.size() - at_) && !lineTooLong())
            return false;
        if (passing_) {
            at_ = bytes_.size();
            scanned = 0;
            continue;
        }
        line = lastLine(decode(QByteArrayView(bytes_).sliced(at_)));
        lineBytes_ = offset(bytes_.size()) - start;
        at_ = bytes_.size();
        return !line.isEmpty();
    }
}

bool ImportLineReader::nextTextLine(QString &line)
{
    // Where the line begins and ends, in characters of two bytes.
    const qint64 start = textBase_ + textAt_;
    auto bytesTo = [this, start](qsizetype end) { return 2 * (textBase_ + end - start); };
    qsizetype scanned = 0; // the characters after textAt_ known to hold no line end
    for (;;) {
        if (at_ < bytes_.size()) {
            text_.remove(0, textAt_);
            textBase_ += textAt_;
            textAt_ = 0;
            text_ += utf16_->decode(QByteArrayView(bytes_).sliced(at_));
            at_ = bytes_.size();
        }
        const qsizetype n = text_.size();
        qsizetype end = textAt_ + scanned;
        while (end < n && text_.at(end) != QLatin1Char('\n') && text_.at(end) != QLatin1Char('\r'))
            ++end;
        if (end < n && !(text_.at(end) == QLatin1Char('\r') && end + 1 == n && !ended_)) {
            if (!passing_ && tooLong(2 * (end - textAt_)) && !lineTooLong())
                return false;
            line = passing_ ? QString() : text_.mid(textAt_, end - textAt_);
            lineBytes_ = bytesTo(end);
            textAt_ = end + 1;
            if (text_.at(end) == QLatin1Char('\r') && textAt_ < n && text_.at(textAt_) == QLatin1Char('\n'))
                ++textAt_;
            passedOver_ = std::exchange(passing_, false);
            return true;
        }
        scanned = end - textAt_;
        // Two bytes a character.
        if (passing_ || tooLong(2 * scanned)) {
            if (!passing_ && !lineTooLong())
                return false;
            textAt_ = end;
            scanned = 0;
        }
        if (readPiece())
            continue;
        if (failed_)
            return false;
        if (end < n)
            continue; // the CR that ends the file
        if (textAt_ >= n) {
            passedOver_ = std::exchange(passing_, false);
            lineBytes_ = bytesTo(textAt_);
            line.clear();
            return passedOver_;
        }
        if (tooLong(2 * (n - textAt_)) && !lineTooLong())
            return false;
        if (passing_) {
            textAt_ = n;
            scanned = 0;
            continue;
        }
        line = lastLine(text_.mid(textAt_));
        lineBytes_ = bytesTo(n);
        textAt_ = n;
        return !line.isEmpty();
    }
}

QString LongLineReason()
{
    return TranslateText(QStringLiteral("the line is longer than %1 MB and was not read"))
        .arg(MaxImportLineBytes / (1024 * 1024));
}

QString LongRecordReason()
{
    return TranslateText(QStringLiteral("the record that begins on this line is longer than %1 MB and was not read"))
        .arg(MaxImportLineBytes / (1024 * 1024));
}

QString DecodeImportText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(bytes.startsWith("\xFF") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        return utf16.decode(bytes.mid(2));
    }
    if (const auto encoding = utf16WithoutMark(bytes)) {
        QStringDecoder utf16(*encoding);
        return utf16.decode(bytes);
    }
    // Line by line: a file gathered from several programs may hold a
    // Windows-1252 line among UTF-8 ones. No byte of a UTF-8 sequence is a
    // line end, so a line's bytes are its own.
    QString text;
    text.reserve(bytes.size());
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    while (start < n) {
        qsizetype end = start;
        while (end < n && bytes.at(end) != '\n' && bytes.at(end) != '\r')
            ++end;
        text += decodeLine(QByteArrayView(bytes.constData() + start, end - start));
        while (end < n && (bytes.at(end) == '\n' || bytes.at(end) == '\r'))
            text += QLatin1Char(bytes.at(end++));
        start = end;
    }
    // Old DOS programs end a file with this mark; it is no row.
    if (text.endsWith(DosEndOfFile))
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
