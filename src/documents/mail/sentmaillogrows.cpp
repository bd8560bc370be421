#include "sentmaillogrows.h"

namespace {

// A text's bytes where the buffer holds them; decoded as SQLite's own bytes
// are (a non-null pointer: an empty text stays empty, not null).
QString decoded(const QByteArray &buffer, qint64 from, qint64 to)
{
    return QString::fromUtf8(buffer.constData() + from, to - from);
}

quint32 appendText(QByteArray &buffer, qint64 start, QByteArrayView text)
{
    buffer.append(text);
    return quint32(buffer.size() - start);
}

} // namespace

void SentEmailLogRows::clear()
{
    entries_.clear();
    texts_.clear();
    addresses_.clear();
    addressEnds_.clear();
    addressIndex_.clear();
}

void SentEmailLogRows::append(int emailId, QByteArrayView number, QByteArrayView to, QByteArrayView title,
                              const QDateTime &sent, QByteArrayView fileAttachments)
{
    Entry e;
    e.sent = sent;
    e.emailId = emailId;
    e.start = texts_.size();
    e.nulls = quint8((number.isNull() ? NullNumber : 0) | (to.isNull() ? NullTo : 0)
                     | (title.isNull() ? NullTitle : 0) | (fileAttachments.isNull() ? NullAttachments : 0));
    e.numberEnd = appendText(texts_, e.start, number);
    e.titleEnd = appendText(texts_, e.start, title);
    e.attachmentsEnd = appendText(texts_, e.start, fileAttachments);
    e.address = addressOf(to);
    entries_.append(e);
}

void SentEmailLogRows::append(const TSentEmailLogRow &row)
{
    const QByteArray number = row.Number.toUtf8(), to = row.To.toUtf8(), title = row.Title.toUtf8(),
                     attachments = row.FileAttachments.toUtf8();
    // Each text's null kept; an empty one points at its (empty) bytes.
    const auto view = [](const QString &text, const QByteArray &bytes) {
        return text.isNull() ? QByteArrayView() : QByteArrayView(bytes.constData(), bytes.size());
    };
    append(row.EMailID, view(row.Number, number), view(row.To, to), view(row.Title, title), row.DateSent,
           view(row.FileAttachments, attachments));
}

quint32 SentEmailLogRows::addressOf(QByteArrayView to)
{
    const size_t hash = qHash(to);
    const auto found = addressIndex_.constFind(hash);
    if (found != addressIndex_.cend()) {
        const quint32 i = found.value();
        const qint64 from = i == 0 ? 0 : addressEnds_.at(i - 1);
        if (QByteArrayView(addresses_.constData() + from, addressEnds_.at(i) - from) == to)
            return i;
    }
    addresses_.append(to);
    addressEnds_.append(addresses_.size());
    const auto i = quint32(addressEnds_.size() - 1);
    addressIndex_.insert(hash, i);   // keeps the first address of a clash
    return i;
}

void SentEmailLogRows::squeeze()
{
    entries_.squeeze();
    texts_.squeeze();
    addresses_.squeeze();
    addressEnds_.squeeze();
    addressIndex_ = {};
}

QString SentEmailLogRows::textOf(const Entry &e, quint32 from, quint32 to, NullField field) const
{
    if (e.nulls & field)
        return QString();
    return decoded(texts_, e.start + from, e.start + to);
}

QString SentEmailLogRows::addressText(const Entry &e) const
{
    if (e.nulls & NullTo)
        return QString();
    return decoded(addresses_, e.address == 0 ? 0 : addressEnds_.at(e.address - 1), addressEnds_.at(e.address));
}

QString SentEmailLogRows::number(qsizetype i) const
{
    const Entry &e = entries_.at(i);
    return textOf(e, 0, e.numberEnd, NullNumber);
}

TSentEmailLogRow SentEmailLogRows::at(qsizetype i) const
{
    const Entry &e = entries_.at(i);
    TSentEmailLogRow r;
    r.EMailID = e.emailId;
    r.Number = textOf(e, 0, e.numberEnd, NullNumber);
    r.To = addressText(e);
    r.Title = textOf(e, e.numberEnd, e.titleEnd, NullTitle);
    r.DateSent = e.sent;
    r.FileAttachments = textOf(e, e.titleEnd, e.attachmentsEnd, NullAttachments);
    return r;
}
