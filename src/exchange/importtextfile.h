#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <optional>

class QIODevice;

// How the text of an import file is read: its encoding told from its bytes,
// its lines parted as a list editor parts them, and a file of any size read
// a piece at a time with no line held past a bound.

// The text of an import file: a UTF-8 or UTF-16 byte-order mark decides;
// without one, a file whose first few thousand bytes have a zero in the same
// place of most pairs, or of the pairs of their line ends and delimiters
// (in any script), is UTF-16 (little- or big-endian as that place says);
// else each line that is valid UTF-8 is read as such, any other line
// as Windows-1252 (the "€" and curly quotes of a Windows export come
// through), so that one line a Windows program added leaves the letters of
// the others alone. A DOS end-of-file mark at the end is left out.
QString DecodeImportText(const QByteArray &bytes);
// The longest line of an import file that is read, in bytes. No row of
// suppliers or products comes near it, and a line of a hundred megabytes
// would be held several times over, as bytes, text and fields: a longer line
// is never held (ImportLineReader::LongLines).
inline constexpr qint64 MaxImportLineBytes = 4 * 1024 * 1024;

// Why the import left out a line longer than MaxImportLineBytes.
QString LongLineReason();
// Why it left out a record of several lines that together are longer:
// a quoted field that runs on over many lines is bounded as a line is.
QString LongRecordReason();

// The lines of an import file read from a device a piece at a time, each
// decoded as DecodeImportText decodes a whole file and ended as
// ImportTextLines ends them, so that a file of any size is read with no
// more of it held than a piece and a line.
class ImportLineReader
{
public:
    explicit ImportLineReader(QIODevice *device, qint64 pieceSize = 1024 * 1024);

    // What becomes of a line longer than MaxImportLineBytes.
    enum class LongLines {
        Read,     // it is read whole
        PassOver, // it is read past without being held, and given as empty
        Stop,     // nothing more is read: next() gives false from it on
    };
    void setLongLines(LongLines handling) { longLines_ = handling; }

    // The next line without its terminator; false at the end of the file or
    // when it could not be read (failed()).
    bool next(QString &line);
    // Whether the device reported an error before the end.
    bool failed() const { return failed_; }
    // How far into the file the pieces read reach, in bytes: the bytes
    // taken from the device so far, unless it went back (seek).
    qint64 bytesRead() const { return bytesRead_; }
    // The bytes the line next() gave last takes in the file, its end not
    // counted; all of them for a line passed over.
    qint64 lineBytes() const { return lineBytes_; }
    // Where the next line begins, in bytes from the start of the file.
    qint64 position() const;
    // Back (or on) to a place position() gave, the line there counted as
    // the line-th (from 0); false when the device cannot go there.
    bool seek(qint64 position, int line);
    // The number (from 1) of the last line found longer than
    // MaxImportLineBytes, passed over or stopped at; 0 when none was.
    int longLine() const { return longLine_; }
    // Whether the line next() gave last was one passed over.
    bool passedOver() const { return passedOver_; }
    // The lines given so far.
    int lineCount() const { return lineCount_; }

private:
    bool readPiece();
    bool nextBytesLine(QString &line);
    bool nextTextLine(QString &line);
    QString lastLine(QString line) const;
    // Whether a line of that many bytes is one not to hold.
    bool tooLong(qint64 bytes) const;
    // Called when the line being read has grown past MaxImportLineBytes;
    // false when reading stops there.
    bool lineTooLong();

    QIODevice *device_;
    qint64 pieceSize_;
    QByteArray bytes_;
    qsizetype at_ = 0;
    // A UTF-16 file is decoded as it comes in and parted as text.
    std::optional<QStringDecoder> utf16_;
    QString text_;
    qsizetype textAt_ = 0;
    // Where text_ begins in the file: the characters decoded before it
    // from the place decoding began.
    qint64 textBase_ = 0;
    qint64 textOrigin_ = 0;
    bool utf8_ = false; // a UTF-8 byte-order mark: every line is UTF-8
    bool started_ = false;
    bool ended_ = false;
    bool failed_ = false;
    qint64 bytesRead_ = 0;
    LongLines longLines_ = LongLines::Read;
    bool passing_ = false; // reading past a long line to its end
    bool passedOver_ = false;
    bool stopped_ = false;
    int longLine_ = 0;
    int lineCount_ = 0;
    qint64 lineBytes_ = 0;
};

// The text's lines without their terminators (CR LF, LF or CR), as a list
// editor reads a file: a final terminator ends the last line, it does not
// start another.
QStringList ImportTextLines(const QString &text);
