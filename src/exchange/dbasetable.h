#pragma once

#include "exchange/codepage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class QFile;

// One column of a dBASE table.
struct DbaseField {
    QString name;
    char type = 'C'; // C text, N and F numbers, D date, L logical, M memo
    int length = 0;
    int decimals = 0;
};

// A dBASE III or IV table file (.dbf) with the memo file (.dbt) beside it.
// Every field is read as text: text without its trailing blanks, numbers
// trimmed, dates as yyyy-MM-dd (as stored when they are no date), logicals as
// T or F (empty when unset), memos as their text (empty without a memo file).
// Text is decoded in the code page the table's language driver names.
// Both files stay open and are read where a value is asked for: opening goes
// through the table once, a piece at a time, and keeps a few bytes per record
// (which records are not deleted, where the memos begin); a memo is read from
// where its record points, a block at a time. So neither file is ever held
// whole, however large. A record or memo the file no longer holds when it is
// asked for (a file cut short meanwhile) reads as empty.
class DbaseTable
{
public:
    // A memo is cut after this many bytes, and where the next memo begins: a
    // memo file without end marks would otherwise give every record the rest
    // of the file.
    static constexpr qsizetype MemoLimit = 64 * 1024;
    // The largest files read. dBASE itself keeps a table under 2 GB; a memo
    // file is read only where records point, so it may be larger, but one
    // past these is no contact table's and is refused with its size.
    static constexpr qint64 MaxTableSize = 2LL * 1024 * 1024 * 1024;
    static constexpr qint64 MaxMemoFileSize = 8LL * 1024 * 1024 * 1024;
    // The most records read from a table. Opening keeps a few bytes for each
    // and an import writes each as a supplier: a shop's contacts are tens of
    // thousands, while a table of the largest size in records of two bytes
    // would claim a billion, and gigabytes with them. One with more is
    // refused with its count, before its records are read.
    static constexpr qint64 MaxRecords = 2'000'000;

    DbaseTable();
    ~DbaseTable();
    DbaseTable(DbaseTable &&) noexcept;
    DbaseTable &operator=(DbaseTable &&) noexcept;

    // False, with the reason for the user in errorString(), when the path is
    // no regular file (a pipe would never end), cannot be read, is no
    // dBASE III or IV table or is cut short; the table is then empty.
    bool read(const QString &path);
    QString errorString() const { return error_; }

    // The header's version byte (0x03, 0x83 dBASE III; 0x8B dBASE IV with memo).
    int versionByte() const { return version_; }
    int languageDriver() const { return languageDriver_; }
    // False for a language driver without a code page here; its text is read
    // as Windows-1252. A table without one (0) is Windows-1252 too.
    bool knowsLanguageDriver() const { return knownDriver_; }
    // True for the version bytes only dBASE IV writes.
    bool isDbaseIV() const;

    const QList<DbaseField> &fields() const { return fields_; }
    // The column of that name, found without regard to case; -1 when none.
    int fieldIndex(const QString &name) const;

    // The records not marked deleted, in file order.
    qsizetype recordCount() const { return records_.size(); }
    // A field of a record; empty text outside the table.
    QString value(qsizetype record, int field) const;

private:
    bool fail(const QString &reason);
    // The bytes of a field of a record, by the record's number in the file;
    // empty when the file no longer holds it.
    QByteArrayView stored(quint32 record, int field) const;
    // The block a memo field points at; 0 when it points nowhere.
    qint64 memoBlockOf(QByteArrayView reference) const;
    QString memoText(qint64 block) const;

    QString error_;
    int version_ = 0;
    int languageDriver_ = 0;
    bool knownDriver_ = true;
    CodePage page_ = CodePage::Windows1252;
    QList<DbaseField> fields_;
    QList<qsizetype> offsets_; // of each field in a record
    std::unique_ptr<QFile> table_;
    std::unique_ptr<QFile> memo_;
    qint64 headerLength_ = 0;
    qint64 recordLength_ = 0;
    QList<quint32> records_;     // the numbers of the records not deleted
    std::vector<qint64> starts_; // the first block of every memo a record points at, ascending
    qint64 memoFileSize_ = 0;
    qint64 memoBlockSize_ = 0;
    // The records last read from the table, and the number of the first.
    mutable QByteArray piece_;
    mutable qint64 pieceFirst_ = -1;
    // The memo last read, by its first block: records that share a memo
    // share its text as long as they come one after the other.
    mutable qint64 lastMemoBlock_ = 0;
    mutable QString lastMemo_;
};
