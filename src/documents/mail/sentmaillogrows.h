#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <initializer_list>
#include <iterator>

// One line of a sent-mail list.
struct TSentEmailLogRow {
    int EMailID = 0;
    QString Number;            // the order's number (all-mail list only)
    QString To;
    QString Title;
    QDateTime DateSent;
    QString FileAttachments;
};

// The lines of a sent-mail list, held compactly: a shop's decade logs a mail
// per order, and four strings a line, each a block of its own in UTF-16, took
// several times the room of the texts themselves. Here every line's texts lie
// one after the other in UTF-8 (as the database holds them), in chunks of a
// fixed size, and are decoded when a line is asked for; an address that many
// mails share is held once. A NULL text comes back null, an empty one empty.
class SentEmailLogRows
{
public:
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    void reserve(qsizetype rows) { entries_.reserve(rows); }
    void clear();

    // Line i in full.
    TSentEmailLogRow at(qsizetype i) const;
    int emailId(qsizetype i) const { return entries_.at(i).emailId; }
    QString number(qsizetype i) const;

    // Adds a line with its texts in UTF-8: a null view is a NULL text.
    void append(int emailId, QByteArrayView number, QByteArrayView to, QByteArrayView title, const QDateTime &sent,
                QByteArrayView fileAttachments);
    void append(const TSentEmailLogRow &row);
    // The filling is done: gives back the last chunk's spare room and the
    // look-up that finds an address already held. Lines added after it still
    // come back whole, only without sharing an earlier line's address.
    void squeeze();

    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TSentEmailLogRow;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = TSentEmailLogRow;

        const_iterator() = default;
        const_iterator(const SentEmailLogRows *rows, qsizetype i) : rows_(rows), i_(i) {}
        TSentEmailLogRow operator*() const { return rows_->at(i_); }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator was = *this;
            ++i_;
            return was;
        }
        bool operator==(const const_iterator &other) const { return i_ == other.i_; }

    private:
        const SentEmailLogRows *rows_ = nullptr;
        qsizetype i_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    enum NullField : quint8 { NullNumber = 1, NullTo = 2, NullTitle = 4, NullAttachments = 8 };

    // Where texts lie: a chunk and the offset in it. The texts go into
    // chunks of a fixed size rather than one growing buffer, whose every
    // move to a larger block left the old one's pages behind.
    struct TextPlace {
        quint32 chunk = 0;
        quint32 offset = 0;
    };
    // 40 bytes a line beside its texts.
    struct Entry {
        QDateTime sent;
        TextPlace texts;             // Number, Title, FileAttachments
        quint32 numberEnd = 0;       // their ends, from the place
        quint32 titleEnd = 0;
        quint32 attachmentsEnd = 0;
        quint32 address = 0;         // To, in addresses_
        int emailId = 0;
        quint8 nulls = 0;            // NullField bits
    };
    struct Address {
        TextPlace place;
        quint32 size = 0;
    };

    // The parts one after the other in one chunk.
    TextPlace place(std::initializer_list<QByteArrayView> parts);
    const char *bytesAt(TextPlace at) const { return chunks_.at(at.chunk).constData() + at.offset; }
    quint32 addressOf(QByteArrayView to);
    QString textOf(const Entry &e, quint32 from, quint32 to, NullField field) const;
    QString addressText(const Entry &e) const;

    QList<Entry> entries_;
    QList<QByteArray> chunks_;
    // Every distinct address once.
    QList<Address> addresses_;
    // While filling: an address's hash to its index (a clash of two hashes
    // only costs the second address its sharing).
    QHash<size_t, quint32> addressIndex_;
};
