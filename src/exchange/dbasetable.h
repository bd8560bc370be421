#pragma once

#include "exchange/codepage.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// One column of a dBASE table.
struct DbaseField {
    QString name;
    char type = 'C'; // C text, N and F numbers, D date, L logical, M memo
    int length = 0;
    int decimals = 0;
};

// A dBASE III or IV table file (.dbf) with the memo file (.dbt) beside it,
// read whole: a reader that keeps nothing open cannot be caught by a file
// changing under it. Every field is read as text: text without its trailing
// blanks, numbers trimmed, dates as yyyy-MM-dd (as stored when they are no
// date), logicals as T or F (empty when unset), memos as their text (empty
// without a memo file). Text is decoded in the code page the table's
// language driver names. The records stay as stored and are decoded as they
// are asked for, so a table takes little more memory than its files.
class DbaseTable
{
public:
    // A memo is cut after this many bytes, and where the next memo begins: a
    // memo file without end marks would otherwise give every record the rest
    // of the file.
    static constexpr qsizetype MemoLimit = 64 * 1024;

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
    // The bytes of a field of a record, by the record's number in the file.
    QByteArrayView stored(quint32 record, int field) const;

    QString error_;
    int version_ = 0;
    int languageDriver_ = 0;
    bool knownDriver_ = true;
    CodePage page_ = CodePage::Windows1252;
    QList<DbaseField> fields_;
    QList<qsizetype> offsets_; // of each field in a record
    QByteArray bytes_;         // the table file
    qsizetype headerLength_ = 0;
    qsizetype recordLength_ = 0;
    QList<quint32> records_;        // the numbers of the records not deleted
    QHash<qint64, QString> memos_;  // each memo's text by its first block, decoded once
};
