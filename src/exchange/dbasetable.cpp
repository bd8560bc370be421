#include "exchange/dbasetable.h"

#include "core/translation.h"
#include "exchange/codepage.h"
#include "platform/wholefile.h"

#include <QDate>
#include <QDir>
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

// A memo file: dBASE III ends each text with 0x1A 0x1A in blocks of 512
// bytes; dBASE IV gives a block size in its header and starts each text with
// FF FF 08 00 and its length. Neither says where a memo's blocks end, so a
// memo also ends where the next memo a record points at begins.
class MemoFile
{
public:
    MemoFile(QByteArray bytes, bool dbaseIV) : bytes_(std::move(bytes))
    {
        if (dbaseIV && bytes_.size() >= 22) {
            const quint32 size = le16(bytes_.constData() + 20);
            if (size > 0)
                blockSize_ = size;
        }
    }

    // The block a memo field points at; 0 when it points nowhere.
    qint64 blockOf(QByteArrayView reference) const
    {
        bool ok = false;
        const qint64 block = reference.trimmed().toLongLong(&ok);
        // A block past the file, or one that starts at its very end, holds nothing.
        if (!ok || block <= 0 || block > (bytes_.size() - 1) / qint64(blockSize_))
            return 0;
        return block;
    }

    // The text of each memo that starts at one of wanted, cut where the next
    // memo of starts begins and after MemoLimit bytes. Both lists ascend and
    // hold each block once.
    QHash<qint64, QString> texts(const std::vector<qint64> &wanted, const std::vector<qint64> &starts,
                                 CodePage page) const
    {
        QHash<qint64, QString> out;
        out.reserve(qsizetype(wanted.size()));
        for (const qint64 block : wanted) {
            const auto next = std::upper_bound(starts.cbegin(), starts.cend(), block);
            const qint64 end = next == starts.cend() ? bytes_.size() : *next * blockSize_;
            out.insert(block, text(block * blockSize_, end, page));
        }
        return out;
    }

private:
    QString text(qint64 start, qint64 end, CodePage page) const
    {
        const char *p = bytes_.constData() + start;
        const qint64 available = end - start;
        if (available >= 8 && uchar(p[0]) == 0xFF && uchar(p[1]) == 0xFF && p[2] == 0x08 && p[3] == 0x00) {
            const qint64 stated = qMax<qint64>(qint64(le32(p + 4)) - 8, 0);
            const qint64 length = std::min({stated, available - 8, qint64(DbaseTable::MemoLimit)});
            return DecodeCodePage(QByteArrayView(p + 8, length), page);
        }
        const QByteArrayView within(p, std::min(available, qint64(DbaseTable::MemoLimit)));
        const qsizetype mark = within.indexOf(MemoEnd);
        return DecodeCodePage(mark < 0 ? within : within.first(mark), page);
    }

    QByteArray bytes_;
    quint32 blockSize_ = Dbase3MemoBlock;
};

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
    QByteArray bytes;
    QString reason;
    if (!ReadWholeFile(path, bytes, &reason))
        return fail(TranslateText("The table %1 could not be read: %2").arg(shownPath, reason));
    if (bytes.size() < HeaderSize + 1)
        return fail(TranslateText("The file is too short to be a dBASE table."));
    const char *data = bytes.constData();
    const int version = uchar(data[0]);
    // The low three bits are the file format: 3 for dBASE III and IV (and
    // their memo and SQL variants); FoxPro's and dBASE 7's differ.
    if ((version & 0x07) != 3)
        return fail(TranslateText("The file is not a dBASE III or IV table."));
    const quint32 count = le32(data + 4);
    const qint64 headerLength = le16(data + 8);
    const qint64 recordLength = le16(data + 10);
    if (headerLength < HeaderSize + DescriptorSize + 1 || headerLength > bytes.size())
        return fail(TranslateText("The table's header has a wrong length."));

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
    const qint64 recordBytes = bytes.size() - headerLength;
    if (qint64(count) > recordBytes / recordLength)
        return fail(TranslateText("The table is cut short: it should hold %1 records, but holds %2.")
                        .arg(count)
                        .arg(recordBytes / recordLength));

    version_ = version;
    languageDriver_ = uchar(data[29]);
    const std::optional<CodePage> page = codePageOf(languageDriver_);
    knownDriver_ = page.has_value();
    page_ = page.value_or(CodePage::Windows1252);
    fields_ = fields;
    offsets_ = offsets;
    headerLength_ = headerLength;
    recordLength_ = recordLength;
    bytes_ = std::move(bytes);
    data = bytes_.constData();

    records_.reserve(count);
    for (quint32 r = 0; r < count; ++r) {
        if (data[headerLength + qint64(r) * recordLength] != DeletedMark)
            records_ << r;
    }

    // Each memo is decoded once, however many records point at it. Deleted
    // records count for where the memos end, as their memos fill blocks too.
    QList<int> memoFields;
    for (qsizetype i = 0; i < fields_.size(); ++i) {
        if (fields_.at(i).type == 'M')
            memoFields << int(i);
    }
    const QString memoPath = memoFields.isEmpty() ? QString() : memoFileOf(path);
    QByteArray memoBytes;
    if (!memoPath.isEmpty() && ReadWholeFile(memoPath, memoBytes)) {
        const MemoFile memo(std::move(memoBytes), isDbaseIV());
        std::vector<qint64> starts;
        std::vector<qint64> wanted;
        for (quint32 r = 0; r < count; ++r) {
            const bool deleted = data[headerLength + qint64(r) * recordLength] == DeletedMark;
            for (const int i : std::as_const(memoFields)) {
                if (const qint64 block = memo.blockOf(stored(r, i)); block > 0) {
                    starts.push_back(block);
                    if (!deleted)
                        wanted.push_back(block);
                }
            }
        }
        for (std::vector<qint64> *blocks : {&starts, &wanted}) {
            std::sort(blocks->begin(), blocks->end());
            blocks->erase(std::unique(blocks->begin(), blocks->end()), blocks->end());
        }
        memos_ = memo.texts(wanted, starts, page_);
    }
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
    return QByteArrayView(bytes_.constData() + headerLength_ + qint64(record) * recordLength_ + offsets_.at(field),
                          fields_.at(field).length);
}

QString DbaseTable::value(qsizetype record, int field) const
{
    if (record < 0 || record >= records_.size() || field < 0 || field >= fields_.size())
        return QString();
    const QByteArrayView text = stored(records_.at(record), field);
    switch (fields_.at(field).type) {
    case 'N':
    case 'F':
        return QString::fromLatin1(text).trimmed();
    case 'D':
        return dateText(text);
    case 'L':
        return logicalText(text.at(0));
    case 'M': {
        bool ok = false;
        const qint64 block = text.trimmed().toLongLong(&ok);
        return ok ? memos_.value(block) : QString();
    }
    default:
        return withoutTrailingBlanks(DecodeCodePage(text, page_));
    }
}
