#include "exchange/dbasetable.h"

#include "core/translation.h"
#include "exchange/codepage.h"
#include "platform/wholefile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int HeaderSize = 32;
constexpr int DescriptorSize = 32;
constexpr char FieldListEnd = 0x0D;
constexpr char DeletedMark = '*';
constexpr char MemoEnd = 0x1A;
constexpr int Dbase3MemoBlock = 512;
// The most bytes of records read at once.
constexpr qint64 PieceBytes = 64 * 1024;

quint32 le16(const char *p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8;
}

quint32 le32(const char *p)
{
    return le16(p) | le16(p + 2) << 16;
}

// The code page a language driver names: dBASE's own drivers and the code
// page marks of the programs after it. Other drivers have none here.
std::optional<CodePage> codePageOf(int languageDriver)
{
    switch (languageDriver) {
    case 0x00: // none
    case 0x03: // Windows ANSI
    case 0x57: // ANSI
    case 0x58: // Western European ANSI
    case 0x59: // Spanish ANSI
        return CodePage::Windows1252;
    case 0x01: // US MS-DOS
    case 0x09: case 0x0B: case 0x0D: case 0x0F: case 0x11: case 0x15: case 0x18: case 0x19: case 0x1B:
        return CodePage::Dos437;
    case 0x02: // International MS-DOS
    case 0x0A: case 0x0E: case 0x10: case 0x12: case 0x14: case 0x16: case 0x1A: case 0x1D: case 0x25: case 0x37:
        return CodePage::Dos850;
    case 0x26: // Russian OEM
    case 0x65: // Russian MS-DOS
        return CodePage::Dos866;
    case 0xC8: // Eastern European Windows
        return CodePage::Windows1250;
    case 0xC9: // Russian Windows
        return CodePage::Windows1251;
    default:
        return std::nullopt;
    }
}

QString withoutTrailingBlanks(QString text)
{
    qsizetype n = text.size();
    while (n > 0 && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1).isNull()))
        --n;
    text.truncate(n);
    return text;
}

// The memo file beside the table: the same name with ".dbt", in any case.
// Only a regular file counts: reading a pipe would never end.
QString memoFileOf(const QString &tablePath)
{
    const QFileInfo table(tablePath);
    const QString wanted = table.completeBaseName() + QStringLiteral(".dbt");
    const QStringList names = table.dir().entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            const QString path = table.dir().filePath(name);
            return QFileInfo(path).isFile() ? path : QString();
        }
    }
    return QString();
}

// The size of a file in MB, rounded up, as a message gives it.
QString megabytes(qint64 bytes)
{
    return QString::number((bytes + 1024 * 1024 - 1) / (1024 * 1024));
}

// Reads up to length bytes at offset; fewer where the file ends.
QByteArray readAt(QFile &file, qint64 offset, qint64 length)
{
    if (length <= 0 || !file.seek(offset))
        return QByteArray();
    QByteArray bytes = file.read(length);
    return file.error() == QFileDevice::NoError ? bytes : QByteArray();
}

QString dateText(QByteArrayView stored)
{
    const QString text = QString::fromLatin1(stored).trimmed();
    const QDate date = QDate::fromString(text, QStringLiteral("yyyyMMdd"));
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : text;
}

QString logicalText(char stored)
{
    switch (stored) {
    case 'T': case 't': case 'Y': case 'y':
        return QStringLiteral("T");
    case 'F': case 'f': case 'N': case 'n':
        return QStringLiteral("F");
    default:
        return QString(); // '?' or blank: not set
    }
}

} // namespace

DbaseTable::DbaseTable() = default;
DbaseTable::~DbaseTable() = default;
DbaseTable::DbaseTable(DbaseTable &&) noexcept = default;
DbaseTable &DbaseTable::operator=(DbaseTable &&) noexcept = default;

bool DbaseTable::fail(const QString &reason)
{
    *this = DbaseTable();
    error_ = reason;
    return false;
}

bool DbaseTable::read(const QString &path)
{
    *this = DbaseTable();
    const QString shownPath = QDir::toNativeSeparators(path);
    // A pipe, a device or a folder is never opened: reading one may never end.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile())
        return fail(TranslateText("%1 is not an ordinary file, but a folder, a pipe or a device.").arg(shownPath));
    // Unbuffered: the reads below are of whole pieces, and a memo's blocks
    // are read where they lie, not with the bytes around them.
    auto file = std::make_unique<QFile>(path);
    QString reason = ReadFaultFor(path);
    if (reason.isEmpty() && !file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        reason = file->errorString();
    if (!reason.isEmpty())
        return fail(TranslateText("The table %1 could not be read: %2").arg(shownPath, reason));
    const qint64 size = file->size();
    if (size > MaxTableSize)
        return fail(TranslateText("The table %1 is %2 MB, larger than the %3 MB that PROGRAM_NAME reads from a dBASE "
                                  "table.")
                        .arg(shownPath, megabytes(size), megabytes(MaxTableSize)));
    if (size < HeaderSize + 1)
        return fail(TranslateText("The file is too short to be a dBASE table."));
    QByteArray header = readAt(*file, 0, HeaderSize);
    if (header.size() < HeaderSize)
        return fail(TranslateText("The file is too short to be a dBASE table."));
    const int version = uchar(header[0]);
    // The low three bits are the file format: 3 for dBASE III and IV (and
    // their memo and SQL variants); FoxPro's and dBASE 7's differ.
    if ((version & 0x07) != 3)
        return fail(TranslateText("The file is not a dBASE III or IV table."));
    const quint32 count = le32(header.constData() + 4);
    const qint64 headerLength = le16(header.constData() + 8);
    const qint64 recordLength = le16(header.constData() + 10);
    if (headerLength < HeaderSize + DescriptorSize + 1 || headerLength > size)
        return fail(TranslateText("The table's header has a wrong length."));
    header = readAt(*file, 0, headerLength);
    if (header.size() != headerLength)
        return fail(TranslateText("The table's header has a wrong length."));
    const char *data = header.constData();

    QList<DbaseField> fields;
    QList<qsizetype> offsets;
    qint64 at = HeaderSize;
    qint64 width = 1; // the deleted mark
    for (; at < headerLength && data[at] != FieldListEnd; at += DescriptorSize) {
        if (at + DescriptorSize > headerLength)
            return fail(TranslateText("The table's field list is cut short."));
        const char *d = data + at;
        DbaseField f;
        f.name = QString::fromLatin1(d, qstrnlen(d, 11)).trimmed();
        f.type = char(QChar::toUpper(uchar(d[11])));
        f.length = uchar(d[16]);
        f.decimals = uchar(d[17]);
        if (f.name.isEmpty() || f.length == 0)
            return fail(TranslateText("The table's field list is damaged."));
        offsets << width;
        width += f.length;
        fields << f;
    }
    if (at >= headerLength)
        return fail(TranslateText("The table's field list has no end."));
    if (fields.isEmpty())
        return fail(TranslateText("The table has no fields."));
    if (width != recordLength)
        return fail(TranslateText("The table's record length does not match its fields."));
    const auto cutShort = [count, recordLength](qint64 recordBytes) {
        return TranslateText("The table is cut short: it should hold %1 records, but holds %2.")
            .arg(count)
            .arg(recordBytes / recordLength);
    };
    if (qint64(count) > (size - headerLength) / recordLength)
        return fail(cutShort(size - headerLength));
    if (qint64(count) > MaxRecords)
        return fail(TranslateText("The table %1 holds %2 records, more than the %3 that PROGRAM_NAME reads from a "
                                  "dBASE table.")
                        .arg(shownPath)
                        .arg(count)
                        .arg(MaxRecords));

    version_ = version;
    languageDriver_ = uchar(data[29]);
    const std::optional<CodePage> page = codePageOf(languageDriver_);
    knownDriver_ = page.has_value();
    page_ = page.value_or(CodePage::Windows1252);
    fields_ = fields;
    offsets_ = offsets;
    headerLength_ = headerLength;
    recordLength_ = recordLength;
    table_ = std::move(file);

    QList<int> memoFields;
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_.at(i).type == 'M')
            memoFields << int(i);
    }
    // Without a memo file that can be read, the memos are empty.
    const QString memoPath = memoFields.isEmpty() ? QString() : memoFileOf(path);
    if (!memoPath.isEmpty() && ReadFaultFor(memoPath).isEmpty()) {
        auto memo = std::make_unique<QFile>(memoPath);
        if (memo->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            const qint64 memoSize = memo->size();
            if (memoSize > MaxMemoFileSize)
                return fail(TranslateText("The memo file %1 is %2 MB, larger than the %3 MB that PROGRAM_NAME reads "
                                          "beside a dBASE table.")
                                .arg(QDir::toNativeSeparators(memoPath), megabytes(memoSize),
                                     megabytes(MaxMemoFileSize)));
            // dBASE IV gives its block size in the memo file's header.
            memoBlockSize_ = Dbase3MemoBlock;
            if (const QByteArray head = readAt(*memo, 0, 22); isDbaseIV() && head.size() == 22) {
                if (const quint32 blockSize = le16(head.constData() + 20); blockSize > 0)
                    memoBlockSize_ = blockSize;
            }
            memoFileSize_ = memoSize;
            memo_ = std::move(memo);
        }
    }

    // Once through the records, a piece at a time: which are not deleted,
    // and where each memo begins. Deleted records count for where the memos
    // end, as their memos fill blocks too.
    records_.reserve(count);
    size_t dedupedAt = PieceBytes;
    const qint64 perPiece = std::max<qint64>(1, PieceBytes / recordLength);
    for (qint64 first = 0; first < qint64(count); first += perPiece) {
        const qint64 n = std::min<qint64>(perPiece, qint64(count) - first);
        const QByteArray piece = readAt(*table_, headerLength + first * recordLength, n * recordLength);
        if (piece.size() != n * recordLength)
            return fail(cutShort(first * recordLength + piece.size()));
        for (qint64 i = 0; i < n; ++i) {
            const char *record = piece.constData() + i * recordLength;
            if (record[0] != DeletedMark)
                records_ << quint32(first + i);
            for (const int f : std::as_const(memoFields)) {
                const QByteArrayView reference(record + offsets_.at(f), fields_.at(f).length);
                if (const qint64 block = memoBlockOf(reference); block > 0)
                    starts_.push_back(block);
            }
        }
        // Kept to one entry per memo as it goes, however many records share one.
        if (starts_.size() > 2 * dedupedAt) {
            std::sort(starts_.begin(), starts_.end());
            starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
            dedupedAt = std::max(starts_.size(), size_t(PieceBytes));
        }
    }
    std::sort(starts_.begin(), starts_.end());
    starts_.erase(std::unique(starts_.begin(), starts_.end()), starts_.end());
    starts_.shrink_to_fit();
    return true;
}

bool DbaseTable::isDbaseIV() const
{
    switch (version_) {
    case 0x43: // SQL table
    case 0x63: // SQL system table
    case 0x8B: // with memo
    case 0xCB: // SQL table with memo
        return true;
    default:
        return false;
    }
}

int DbaseTable::fieldIndex(const QString &name) const
{
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QByteArrayView DbaseTable::stored(quint32 record, int field) const
{
    const qint64 inPiece = qint64(record) - pieceFirst_;
    if (pieceFirst_ < 0 || inPiece < 0 || (inPiece + 1) * recordLength_ > piece_.size()) {
        // The records from this one on, for the next ones asked for.
        const qint64 perPiece = std::max<qint64>(1, PieceBytes / recordLength_);
        piece_ = table_ ? readAt(*table_, headerLength_ + qint64(record) * recordLength_, perPiece * recordLength_)
                        : QByteArray();
        pieceFirst_ = record;
        if (piece_.size() < recordLength_)
            return QByteArrayView();
    }
    return QByteArrayView(piece_.constData() + (qint64(record) - pieceFirst_) * recordLength_ + offsets_.at(field),
                          fields_.at(field).length);
}

qint64 DbaseTable::memoBlockOf(QByteArrayView reference) const
{
    if (!memo_)
        return 0;
    bool ok = false;
    const qint64 block = reference.trimmed().toLongLong(&ok);
    // A block past the file, or one that starts at its very end, holds nothing.
    if (!ok || block <= 0 || block > (memoFileSize_ - 1) / memoBlockSize_)
        return 0;
    return block;
}

// dBASE III ends each text with 0x1A 0x1A in blocks of 512 bytes; dBASE IV
// starts each text with FF FF 08 00 and its length. Neither says where a
// memo's blocks end, so a memo also ends where the next memo a record
// points at begins.
QString DbaseTable::memoText(qint64 block) const
{
    if (block == lastMemoBlock_)
        return lastMemo_;
    const auto next = std::upper_bound(starts_.cbegin(), starts_.cend(), block);
    const qint64 start = block * memoBlockSize_;
    const qint64 end = next == starts_.cend() ? memoFileSize_ : *next * memoBlockSize_;
    const qint64 available = std::min(end - start, qint64(MemoLimit) + 8);
    const QByteArray head = readAt(*memo_, start, std::min<qint64>(8, available));
    if (head.size() == 8 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xFF && head[2] == 0x08 && head[3] == 0x00) {
        const qint64 stated = qMax<qint64>(qint64(le32(head.constData() + 4)) - 8, 0);
        const qint64 length = std::min({stated, available - 8, qint64(MemoLimit)});
        lastMemo_ = DecodeCodePage(readAt(*memo_, start + 8, length), page_);
        lastMemoBlock_ = block;
        return lastMemo_;
    }
    // A block at a time up to the end mark.
    const qint64 limit = std::min(available, qint64(MemoLimit));
    QByteArray text;
    while (text.size() < limit) {
        const qint64 wanted = std::min<qint64>(Dbase3MemoBlock, limit - text.size());
        const QByteArray piece = readAt(*memo_, start + text.size(), wanted);
        if (const qsizetype mark = piece.indexOf(MemoEnd); mark >= 0) {
            text += piece.first(mark);
            break;
        }
        text += piece;
        if (piece.size() < wanted) // the file ends here
            break;
    }
    lastMemo_ = DecodeCodePage(text, page_);
    lastMemoBlock_ = block;
    return lastMemo_;
}

QString DbaseTable::value(qsizetype record, int field) const
{
    if (record < 0 || record >= records_.size() || field < 0 || field >= fields_.size())
        return QString();
    const QByteArrayView text = stored(records_.at(record), field);
    if (text.isEmpty())
        return QString();
    switch (fields_.at(field).type) {
    case 'N':
    case 'F':
        return QString::fromLatin1(text).trimmed();
    case 'D':
        return dateText(text);
    case 'L':
        return logicalText(text.at(0));
    case 'M': {
        const qint64 block = memoBlockOf(text);
        return block > 0 ? memoText(block) : QString();
    }
    default:
        return withoutTrailingBlanks(DecodeCodePage(text, page_));
    }
}
