#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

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
// one after the other in one UTF-8 buffer (as the database holds them) and
// are decoded when a line is asked for; an address that many mails share is
// held once. A NULL text comes back null, an empty one empty.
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
    // The filling is done: gives back the room left over from growing and the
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

    // 40 bytes a line beside its texts.
    struct Entry {
        QDateTime sent;
        qint64 start = 0;            // the line's own texts in texts_
        quint32 numberEnd = 0;       // the ends of Number, Title and
        quint32 titleEnd = 0;        // FileAttachments, from start
        quint32 attachmentsEnd = 0;
        quint32 address = 0;         // To, in addressEnds_
        int emailId = 0;
        quint8 nulls = 0;            // NullField bits
    };

    quint32 addressOf(QByteArrayView to);
    QString textOf(const Entry &e, quint32 from, quint32 to, NullField field) const;
    QString addressText(const Entry &e) const;

    QList<Entry> entries_;
    QByteArray texts_;
    // Every distinct address once, one after the other, and where each ends.
    QByteArray addresses_;
    QList<qint64> addressEnds_;
    // While filling: an address's hash to its index (a clash of two hashes
    // only costs the second address its sharing).
    QHash<size_t, quint32> addressIndex_;
};
