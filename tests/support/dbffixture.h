#pragma once

#include "exchange/codepage.h"
#include "exchange/contacttable.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>

// Writes dBASE III tables (.dbf), with their memo file (.dbt) when a column
// is a memo, as the contact manager's tables are: for the reader's tests and
// as the contact tables of the import and link tests.
namespace DbfFixture {

struct Column {
    QString name;    // at most ten characters
    char type = 'C'; // C, N, F, D, L or M
    int length = 0;  // 0: the longest value (at least 1); a memo column is always 10
    int decimals = 0;
};

struct Row {
    // Each column's bytes as dBASE stores them: text, a number (written
    // right-aligned), a date yyyyMMdd, a logical T/F/?, a memo's text.
    QList<QByteArray> values;
    bool deleted = false;
};

struct Table {
    QList<Column> columns;
    QList<Row> rows;
    quint8 languageDriver = 0x03; // Windows ANSI
};

// Text in Windows-1252; a character it lacks becomes '?'.
inline QByteArray windows1252(const QString &text)
{
    static const QHash<QChar, char> high = [] {
        QHash<QChar, char> h;
        for (int b = 0x80; b < 0x100; ++b) {
            const char byte = char(b);
            h.insert(DecodeCodePage(QByteArrayView(&byte, 1), CodePage::Windows1252).at(0), byte);
        }
        return h;
    }();
    QByteArray bytes;
    for (const QChar c : text)
        bytes += c.unicode() < 0x80 ? char(c.unicode()) : high.value(c, '?');
    return bytes;
}

// A row of texts, each in Windows-1252.
inline Row row(const QStringList &texts, bool deleted = false)
{
    Row r;
    for (const QString &t : texts)
        r.values << windows1252(t);
    r.deleted = deleted;
    return r;
}

// The memo file beside a table.
inline QString memoPath(const QString &tablePath)
{
    const QFileInfo info(tablePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".dbt"));
}

inline void appendLe(QByteArray &bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += char((value >> (8 * i)) & 0xFF);
}

// The table file's bytes; memo receives the memo file's (a header block,
// then each memo's text ended by 0x1A 0x1A, in blocks of 512 bytes).
inline QByteArray tableBytes(const Table &table, QByteArray &memo)
{
    QList<int> lengths;
    bool hasMemo = false;
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const Column &col = table.columns.at(c);
        int length = col.length;
        if (col.type == 'M') {
            hasMemo = true;
            length = 10;
        } else if (length == 0) {
            length = 1;
            for (const Row &r : table.rows)
                length = std::max(length, int(r.values.value(c).size()));
        }
        lengths << length;
    }
    int recordLength = 1;
    for (const int l : lengths)
        recordLength += l;
    const int headerLength = 32 + 32 * int(table.columns.size()) + 1;

    QByteArray out;
    out += char(hasMemo ? 0x83 : 0x03);
    out += char(126); // last update 2026-01-15
    out += char(1);
    out += char(15);
    appendLe(out, quint32(table.rows.size()), 4);
    appendLe(out, quint32(headerLength), 2);
    appendLe(out, quint32(recordLength), 2);
    out += QByteArray(17, '\0');
    out += char(table.languageDriver);
    out += QByteArray(2, '\0');
    for (qsizetype c = 0; c < table.columns.size(); ++c) {
        const Column &col = table.columns.at(c);
        QByteArray d = col.name.toLatin1().left(10);
        d.resize(11, '\0');
        d += col.type;
        d += QByteArray(4, '\0');
        d += char(lengths.at(c));
        d += char(col.decimals);
        d += QByteArray(14, '\0');
        out += d;
    }
    out += char(0x0D);

    memo = QByteArray(512, '\0');
    memo[16] = 0x03;
    for (const Row &r : table.rows) {
        out += r.deleted ? '*' : ' ';
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            const Column &col = table.columns.at(c);
            QByteArray value = r.values.value(c);
            if (col.type == 'M' && !value.isEmpty()) {
                value = QByteArray::number(memo.size() / 512);
                memo += r.values.value(c) + "\x1A\x1A";
                memo += QByteArray((512 - memo.size() % 512) % 512, '\0');
            }
            const int length = lengths.at(c);
            value.truncate(length);
            out += (col.type == 'N' || col.type == 'F' || col.type == 'M') ? value.rightJustified(length, ' ')
                                                                            : value.leftJustified(length, ' ');
        }
    }
    out += char(0x1A);
    const quint32 nextFree = quint32(memo.size() / 512);
    for (int i = 0; i < 4; ++i)
        memo[i] = char((nextFree >> (8 * i)) & 0xFF);
    if (!hasMemo)
        memo.clear();
    return out;
}

// Writes the table to path and, when a column is a memo, its memo file.
// True when both were written.
inline bool write(const QString &path, const Table &table)
{
    QByteArray memo;
    const QByteArray bytes = tableBytes(table, memo);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    if (memo.isEmpty())
        return true;
    QFile memoFile(memoPath(path));
    return memoFile.open(QIODevice::WriteOnly) && memoFile.write(memo) == memo.size();
}

// A contact table as the contact manager stand-in reads it: every column of
// its contacts (ContactTableColumn), the notes as a memo, text in
// Windows-1252. Each row gives texts by column name (any case); a column it
// leaves out is empty.
inline bool writeContacts(const QString &path, const QList<QMap<QString, QString>> &rows)
{
    Table table;
    const QList<int> fields = ContactTableFields();
    for (const int f : fields)
        table.columns << Column{ContactTableColumn(f), f == ActField::Notes ? 'M' : 'C', 0, 0};
    for (const QMap<QString, QString> &contact : rows) {
        QMap<QString, QString> byColumn;
        for (auto it = contact.cbegin(); it != contact.cend(); ++it)
            byColumn.insert(it.key().toUpper(), it.value());
        QStringList texts;
        for (const int f : fields)
            texts << byColumn.value(ContactTableColumn(f));
        table.rows << row(texts);
    }
    return write(path, table);
}

// The same with each row's texts by the contact manager's field numbers
// (ActField), as FakeContactManager::Contact gives them.
inline bool writeContactFields(const QString &path, const QList<QMap<int, QString>> &rows)
{
    QList<QMap<QString, QString>> byColumn;
    for (const QMap<int, QString> &contact : rows) {
        QMap<QString, QString> c;
        for (auto it = contact.cbegin(); it != contact.cend(); ++it)
            c.insert(ContactTableColumn(it.key()), it.value());
        byColumn << c;
    }
    return writeContacts(path, byColumn);
}

} // namespace DbfFixture
