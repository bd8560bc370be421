#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One column of a dBASE table.
struct DbaseField {
    QString name;
    char type = 'C'; // C text, N and F numbers, D date, L logical, M memo
    int length = 0;
    int decimals = 0;
};

// A dBASE III or IV table file (.dbf) with the memo file (.dbt) beside it,
// read whole: contact tables are small, and a reader that keeps nothing open
// cannot be caught by a file changing under it. Every field is read as text:
// text without its trailing blanks, numbers trimmed, dates as yyyy-MM-dd
// (as stored when they are no date), logicals as T or F (empty when unset),
// memos as their text (empty without a memo file). Text is decoded in the
// code page the table's language driver names.
class DbaseTable
{
public:
    // False, with the reason in errorString(), when the file cannot be read,
    // is no dBASE III or IV table or is cut short; the table is then empty.
    bool read(const QString &path);
    QString errorString() const { return error_; }

    // The header's version byte (0x03, 0x83 dBASE III; 0x8B dBASE IV with memo).
    int versionByte() const { return version_; }
    int languageDriver() const { return languageDriver_; }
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

    QString error_;
    int version_ = 0;
    int languageDriver_ = 0;
    QList<DbaseField> fields_;
    QList<QStringList> records_;
};
