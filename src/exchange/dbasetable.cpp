#include "exchange/dbasetable.h"

#include "exchange/codepage.h"
#include "platform/wholefile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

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

// The language drivers of DOS code pages; every other one (Windows ANSI,
// none, or one we do not know) reads as Windows-1252.
CodePage codePageOf(int languageDriver)
{
    switch (languageDriver) {
    case 0x01:
        return CodePage::Dos437;
    case 0x02:
        return CodePage::Dos850;
    default:
        return CodePage::Windows1252;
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
QString memoFileOf(const QString &tablePath)
{
    const QFileInfo table(tablePath);
    const QString wanted = table.completeBaseName() + QStringLiteral(".dbt");
    const QStringList names = table.dir().entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return table.dir().filePath(name);
    }
    return QString();
}

// A memo file: dBASE III ends each text with 0x1A 0x1A in blocks of 512
// bytes; dBASE IV gives a block size in its header and starts each text with
// FF FF 08 00 and its length.
class MemoFile
{
public:
    MemoFile(QByteArray bytes, bool dbaseIV, CodePage page) : bytes_(std::move(bytes)), page_(page)
    {
        if (dbaseIV && bytes_.size() >= 22) {
            const quint32 size = le16(bytes_.constData() + 20);
            if (size > 0)
                blockSize_ = size;
        }
    }

    // The text a memo field's block number points to; empty when it points
    // nowhere.
    QString text(QByteArrayView reference) const
    {
        bool ok = false;
        const qint64 block = reference.trimmed().toLongLong(&ok);
        if (!ok || block <= 0 || block > bytes_.size() / qint64(blockSize_))
            return QString();
        const qint64 start = block * blockSize_;
        const qint64 available = bytes_.size() - start;
        const char *p = bytes_.constData() + start;
        if (available >= 8 && uchar(p[0]) == 0xFF && uchar(p[1]) == 0xFF && p[2] == 0x08 && p[3] == 0x00) {
            const qint64 length = qMin<qint64>(qMax<qint64>(qint64(le32(p + 4)) - 8, 0), available - 8);
            return DecodeCodePage(QByteArrayView(p + 8, length), page_);
        }
        const qsizetype end = bytes_.indexOf(MemoEnd, start);
        return DecodeCodePage(QByteArrayView(p, (end < 0 ? bytes_.size() : end) - start), page_);
    }

private:
    QByteArray bytes_;
    CodePage page_;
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
    QByteArray bytes;
    QString reason;
    if (!ReadWholeFile(path, bytes, &reason))
        return fail(QStringLiteral("The table %1 could not be read: %2").arg(QDir::toNativeSeparators(path), reason));
    if (bytes.size() < HeaderSize + 1)
        return fail(QStringLiteral("The file is too short to be a dBASE table."));
    const char *data = bytes.constData();
    const int version = uchar(data[0]);
    // The low three bits are the file format: 3 for dBASE III and IV (and
    // their memo and SQL variants); FoxPro's and dBASE 7's differ.
    if ((version & 0x07) != 3)
        return fail(QStringLiteral("The file is not a dBASE III or IV table."));
    const quint32 count = le32(data + 4);
    const qint64 headerLength = le16(data + 8);
    const qint64 recordLength = le16(data + 10);
    if (headerLength < HeaderSize + DescriptorSize + 1 || headerLength > bytes.size())
        return fail(QStringLiteral("The table's header has a wrong length."));

    QList<DbaseField> fields;
    QList<qsizetype> offsets;
    qint64 at = HeaderSize;
    qint64 width = 1; // the deleted mark
    for (; at < headerLength && data[at] != FieldListEnd; at += DescriptorSize) {
        if (at + DescriptorSize > headerLength)
            return fail(QStringLiteral("The table's field list is cut short."));
        const char *d = data + at;
        DbaseField f;
        f.name = QString::fromLatin1(d, qstrnlen(d, 11)).trimmed();
        f.type = char(QChar::toUpper(uchar(d[11])));
        f.length = uchar(d[16]);
        f.decimals = uchar(d[17]);
        if (f.name.isEmpty() || f.length == 0)
            return fail(QStringLiteral("The table's field list is damaged."));
        offsets << width;
        width += f.length;
        fields << f;
    }
    if (at >= headerLength)
        return fail(QStringLiteral("The table's field list has no end."));
    if (fields.isEmpty())
        return fail(QStringLiteral("The table has no fields."));
    if (width != recordLength)
        return fail(QStringLiteral("The table's record length does not match its fields."));
    const qint64 recordBytes = bytes.size() - headerLength;
    if (qint64(count) > recordBytes / recordLength)
        return fail(QStringLiteral("The table is cut short: it should hold %1 records, but holds %2.")
                        .arg(count)
                        .arg(recordBytes / recordLength));

    version_ = version;
    languageDriver_ = uchar(data[29]);
    const CodePage page = codePageOf(languageDriver_);
    MemoFile memo({}, false, page);
    const bool hasMemo = std::any_of(fields.cbegin(), fields.cend(), [](const DbaseField &f) { return f.type == 'M'; });
    if (hasMemo) {
        QByteArray memoBytes;
        const QString memoPath = memoFileOf(path);
        if (!memoPath.isEmpty() && ReadWholeFile(memoPath, memoBytes))
            memo = MemoFile(std::move(memoBytes), isDbaseIV(), page);
    }

    records_.reserve(count);
    for (quint32 r = 0; r < count; ++r) {
        const char *record = data + headerLength + qint64(r) * recordLength;
        if (record[0] == DeletedMark)
            continue;
        QStringList values;
        values.reserve(fields.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const DbaseField &f = fields.at(i);
            const QByteArrayView stored(record + offsets.at(i), f.length);
            switch (f.type) {
            case 'N':
            case 'F':
                values << QString::fromLatin1(stored).trimmed();
                break;
            case 'D':
                values << dateText(stored);
                break;
            case 'L':
                values << logicalText(stored.at(0));
                break;
            case 'M':
                values << memo.text(stored);
                break;
            default:
                values << withoutTrailingBlanks(DecodeCodePage(stored, page));
                break;
            }
        }
        records_ << values;
    }
    fields_ = fields;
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

QString DbaseTable::value(qsizetype record, int field) const
{
    if (record < 0 || record >= records_.size() || field < 0 || field >= fields_.size())
        return QString();
    return records_.at(record).at(field);
}
