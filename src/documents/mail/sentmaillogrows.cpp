#include "sentmaillogrows.h"

#include <algorithm>

namespace {

// A chunk's room: a decade's lines fill some hundred of them. A line whose
// texts are longer gets a chunk of its own size.
constexpr qsizetype ChunkBytes = 64 * 1024;

} // namespace

void SentEmailLogRows::clear()
{
    entries_.clear();
    chunks_.clear();
    addresses_.clear();
    addressIndex_.clear();
}

SentEmailLogRows::TextPlace SentEmailLogRows::place(std::initializer_list<QByteArrayView> parts)
{
    qsizetype size = 0;
    for (const QByteArrayView part : parts)
        size += part.size();
    if (chunks_.isEmpty() || chunks_.last().capacity() - chunks_.last().size() < size) {
        // Room reserved once: appends within it never move the chunk.
        chunks_.append(QByteArray());
        chunks_.last().reserve(std::max(size, ChunkBytes));
    }
    QByteArray &chunk = chunks_.last();
    const TextPlace at{quint32(chunks_.size() - 1), quint32(chunk.size())};
    for (const QByteArrayView part : parts)
        chunk.append(part);
    return at;
}

void SentEmailLogRows::append(int emailId, QByteArrayView number, QByteArrayView to, QByteArrayView title,
                              const QDateTime &sent, QByteArrayView fileAttachments)
{
    Entry e;
    e.sent = sent;
    e.emailId = emailId;
    e.nulls = quint8((number.isNull() ? NullNumber : 0) | (to.isNull() ? NullTo : 0)
                     | (title.isNull() ? NullTitle : 0) | (fileAttachments.isNull() ? NullAttachments : 0));
    e.texts = place({number, title, fileAttachments});
    e.numberEnd = quint32(number.size());
    e.titleEnd = e.numberEnd + quint32(title.size());
    e.attachmentsEnd = e.titleEnd + quint32(fileAttachments.size());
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
        const Address &known = addresses_.at(found.value());
        if (QByteArrayView(bytesAt(known.place), known.size) == to)
            return found.value();
    }
    addresses_.append({place({to}), quint32(to.size())});
    const auto i = quint32(addresses_.size() - 1);
    addressIndex_.insert(hash, i);   // keeps the first address of a clash
    return i;
}

void SentEmailLogRows::squeeze()
{
    // The lines' list was reserved to the table's count; room it did not
    // fill was never touched, and moving the list would hold it twice.
    if (!chunks_.isEmpty())
        chunks_.last().squeeze();
    addresses_.squeeze();
    addressIndex_ = {};
}

QString SentEmailLogRows::textOf(const Entry &e, quint32 from, quint32 to, NullField field) const
{
    if (e.nulls & field)
        return QString();
    // Decoded as SQLite's own bytes are: an empty text stays empty, not null.
    return QString::fromUtf8(bytesAt(e.texts) + from, to - from);
}

QString SentEmailLogRows::addressText(const Entry &e) const
{
    if (e.nulls & NullTo)
        return QString();
    const Address &a = addresses_.at(e.address);
    return QString::fromUtf8(bytesAt(a.place), a.size);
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
