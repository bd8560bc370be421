/*
 * Turns a MailMessage into the bytes of a MIME mail. ComposeMail builds the body from the inside
 * out with textEntity, fileEntity and multipart, each an Entity of header lines plus body, and
 * then puts the header fields in front of it. Header text passes through headerSafe and then
 * encodeWords or mailbox, so every header line is ASCII and has no line break of its own. Bodies
 * go through quotedPrintable or base64Lines. The address helpers split typed To and CC fields with
 * addressEntries and strip envelope addresses with EnvelopeAddress.
 */
#include "mailmessage.h"

#include "platform/clock.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QUuid>

namespace {

// Line limit shared by base64 lines, quoted-printable lines and header folding.
constexpr int LineLimit = 76;

// Only 0x20 to 0x7e pass, so a tab or any non-ASCII character fails; an empty text passes.
bool isPrintableAscii(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

// Breaks a long ASCII value at blanks so that header lines stay readable; the
// blank starts the continuation line, which a reader joins back unchanged.
QByteArray foldAscii(const QByteArray &value, int prefixLength)
{
    // lineLength starts at prefixLength because the header name already fills the first line; for
    // example, "Subject: " leaves room for 67 characters.
    QByteArray out;
    int lineLength = prefixLength;
    qsizetype start = 0;
    while (start < value.size()) {
        qsizetype room = LineLimit - lineLength;
        if (value.size() - start <= room) {
            out += value.mid(start);
            break;
        }
        // Finds the last blank that still fits. The blank at start opened this line, so it does
        // not count; otherwise the loop would stop on the same blank forever.
        qsizetype cut = value.lastIndexOf(' ', start + room);
        if (cut <= start) {
            // No blank fits, so the line runs on to the next blank. With none left, the rest stays
            // on one line however long.
            cut = value.indexOf(' ', start + 1);
            if (cut < 0) {
                out += value.mid(start);
                break;
            }
        }
        out += value.mid(start, cut - start) + "\r\n";
        start = cut;   // the blank opens the next line
        lineLength = 0;
    }
    return out;
}

// A name may go unquoted only without these specials. Blanks are allowed because they separate the
// words of a phrase.
bool isAtomText(const QString &text)
{
    static const QString specials = QStringLiteral("()<>@,;:\\\".[]");
    for (QChar c : text)
        if (specials.contains(c))
            return false;
    return true;
}

// Escapes quote and backslash with a backslash. Callers pass only printable ASCII, so toLatin1
// loses nothing.
QByteArray quotedString(const QString &text)
{
    QByteArray out = "\"";
    for (char c : text.toLatin1()) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A MIME parameter: plain when it is a simple ASCII value, else RFC 2231
// pieces of UTF-8 (name*0*=UTF-8''..., name*1*=...), each on its own line.
QByteArray parameter(const char *name, const QString &value)
{
    // Example: "report.pdf" stays a quoted plain value, while "Bericht März.pdf" takes the RFC
    // 2231 path.
    if (isPrintableAscii(value) && !value.contains(u'"') && !value.contains(u'\\'))
        return QByteArray(";\r\n ") + name + '=' + quotedString(value);
    // The exclude list keeps these punctuation characters literal; letters, digits and "-._~" stay
    // literal by default.
    const QByteArray encoded = value.toUtf8().toPercentEncoding(QByteArray("!#$&+-.^_`|~"));
    QByteArray out;
    int piece = 0;
    for (qsizetype at = 0; at < encoded.size(); ++piece) {
        qsizetype length = std::min<qsizetype>(60, encoded.size() - at);
        // Never split a "%XX" escape.
        if (at + length < encoded.size()) {
            if (encoded.at(at + length - 1) == '%')
                length -= 1;
            else if (length >= 2 && encoded.at(at + length - 2) == '%')
                length -= 2;
        }
        // Only piece 0 carries the charset and the empty language tag.
        out += QByteArray(";\r\n ") + name + '*' + QByteArray::number(piece) + '*' + '='
               + (piece == 0 ? QByteArray("UTF-8''") : QByteArray()) + encoded.mid(at, length);
        at += length;
    }
    return out;
}

QByteArray withFinalLineEnd(QByteArray body)
{
    if (!body.endsWith("\r\n"))
        body += "\r\n";
    return body;
}

// A MIME part. bytes() puts the blank line between headers and body, so headers must already end
// in CR LF.
struct Entity {
    QByteArray headers;   // each line ended by CR LF
    QByteArray body;      // ends with CR LF
    QByteArray bytes() const { return headers + "\r\n" + body; }
};

// The charset is chosen per text, so a plain part and an HTML part of one mail may differ.
Entity textEntity(const char *subtype, const QString &text)
{
    QByteArray bytes;
    const QByteArray charset = MailEncoding::textCharset(text, &bytes);
    return {QByteArray("Content-Type: text/") + subtype + "; charset=\"" + charset + "\"\r\n"
                "Content-Transfer-Encoding: quoted-printable\r\n",
            // The last line end goes with the boundary that follows, so the
            // text's own one is kept by adding one.
            MailEncoding::quotedPrintable(bytes) + "\r\n"};
}

// The name is given twice, as the Content-Type name and the Content-Disposition filename. The
// Content-ID goes through EnvelopeAddress, so blanks and angle brackets a caller leaves in it are
// dropped before it is wrapped in its own brackets.
Entity fileEntity(const MailPart &part, const char *disposition)
{
    const QString type = part.contentType.isEmpty() ? QStringLiteral("application/octet-stream")
                                                    : MailEncoding::headerSafe(part.contentType).trimmed();
    QByteArray headers = "Content-Type: " + type.toLatin1();
    if (!part.fileName.isEmpty())
        headers += parameter("name", MailEncoding::headerSafe(part.fileName));
    headers += "\r\nContent-Transfer-Encoding: base64\r\n";
    headers += QByteArray("Content-Disposition: ") + disposition;
    if (!part.fileName.isEmpty())
        headers += parameter("filename", MailEncoding::headerSafe(part.fileName));
    headers += "\r\n";
    if (!part.contentId.isEmpty())
        headers += "Content-ID: <" + EnvelopeAddress(part.contentId).toLatin1() + ">\r\n";
    return {headers, withFinalLineEnd(MailEncoding::base64Lines(part.data))};
}

// Each child follows a delimiter line. Each child body ends in CR LF, so every delimiter starts on
// a line of its own, and the closing one ends in "--".
Entity multipart(const char *subtype, const QByteArray &boundary, const QList<Entity> &children)
{
    Entity e;
    e.headers = QByteArray("Content-Type: multipart/") + subtype + ";\r\n boundary=\"" + boundary + "\"\r\n";
    for (const Entity &child : children)
        e.body += "--" + boundary + "\r\n" + child.bytes();
    e.body += "--" + boundary + "--\r\n";
    return e;
}

// Entries whose stripped address is empty are dropped. An empty result makes ComposeMail leave the
// header out.
QByteArray addressList(const QList<MailAddress> &list)
{
    QList<QByteArray> parts;
    for (const MailAddress &a : list)
        if (!EnvelopeAddress(a.address).isEmpty())
            parts << MailEncoding::mailbox(a);
    return parts.join(",\r\n ");
}

// The C locale keeps day and month names English. The offset is in minutes: -330 gives "-0530" and
// +60 gives "+0100".
QByteArray rfc2822Date(const QDateTime &date)
{
    const QLocale c = QLocale::c();
    const int offset = date.offsetFromUtc() / 60;
    const int hours = std::abs(offset) / 60, minutes = std::abs(offset) % 60;
    return c.toString(date, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toLatin1()
           + (offset < 0 ? '-' : '+') + QByteArray::number(hours).rightJustified(2, '0')
           + QByteArray::number(minutes).rightJustified(2, '0');
}

// The entries of a To or CC field: separated by ";" or "," outside quotes and
// angle brackets. A line break separates nothing: within an entry it is an
// error the sending sequence refuses.
QStringList addressEntries(const QString &text)
{
    QStringList entries;
    QString current;
    bool inQuotes = false, inAngle = false;
    for (QChar c : text) {
        if (c == u'"' && !inAngle)
            inQuotes = !inQuotes;
        else if (c == u'<' && !inQuotes)
            inAngle = true;
        else if (c == u'>' && !inQuotes)
            inAngle = false;
        if ((c == u',' || c == u';') && !inQuotes && !inAngle) {
            entries << current;
            current.clear();
        } else {
            current += c;
        }
    }
    entries << current;
    return entries;
}

} // namespace

namespace MailEncoding {

// Replaces character for character, so the length stays the same. Tab, CR, LF, DEL and the Unicode
// line and paragraph separators all become blanks.
QString headerSafe(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return out;
}

// A text that contains "=?" is encoded even when it is ASCII, so a reader never decodes it as a
// word of its own.
QByteArray encodeWords(const QString &text, int prefixLength)
{
    const QString safe = headerSafe(text);
    if (isPrintableAscii(safe) && !safe.contains(QStringLiteral("=?")))
        return foldAscii(safe.toLatin1(), prefixLength);
    // "=?UTF-8?B?" + base64 + "?=" is at most 75 characters: 45 bytes a word.
    QList<QByteArray> words;
    QByteArray chunk;
    // The first word's byte budget is (76 - prefix - 12) / 4 * 3, where 12 is the length of the
    // "=?UTF-8?B?" and "?=" wrapper. With prefix 9 this gives 55 / 4 * 3 = 39 bytes. Later words
    // get 45 bytes, which is 60 base64 characters, 72 with the wrapper.
    int room = std::max(3, (LineLimit - prefixLength - 12) / 4 * 3);
    const QList<uint> codes = safe.toUcs4();
    // The text is cut per code point, so the bytes of one UTF-8 character never span two words.
    for (uint code : codes) {
        const QByteArray bytes = QString::fromUcs4(reinterpret_cast<const char32_t *>(&code), 1).toUtf8();
        if (chunk.size() + bytes.size() > room && !chunk.isEmpty()) {
            words << chunk;
            chunk.clear();
            room = 45;
        }
        chunk += bytes;
    }
    if (!chunk.isEmpty())
        words << chunk;
    QList<QByteArray> encoded;
    for (const QByteArray &w : words)
        encoded << "=?UTF-8?B?" + w.toBase64() + "?=";
    return encoded.join("\r\n ");
}

// An empty name gives the bare address. Otherwise the phrase is encoded when it is non-ASCII or
// holds "=?", left bare when it has no specials, and quoted in every other case.
QByteArray mailbox(const MailAddress &address)
{
    const QByteArray addr = EnvelopeAddress(address.address).toLatin1();
    const QString name = headerSafe(address.name).trimmed();
    if (name.isEmpty())
        return addr;
    QByteArray phrase;
    if (!isPrintableAscii(name) || name.contains(QStringLiteral("=?")))
        phrase = encodeWords(name);
    else if (isAtomText(name))
        phrase = name.toLatin1();
    else
        phrase = quotedString(name);
    // Long pairs fold before the address so that header lines stay short.
    const QByteArray gap = phrase.size() + addr.size() > 40 ? QByteArray("\r\n ") : QByteArray(" ");
    return phrase + gap + '<' + addr + '>';
}

QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    // The reserve estimate covers one CR LF per full line plus one more. Empty data gives empty
    // output, and fileEntity's withFinalLineEnd then adds the CR LF.
    out.reserve(b64.size() + b64.size() / LineLimit * 2 + 2);
    for (qsizetype at = 0; at < b64.size(); at += LineLimit)
        out += b64.mid(at, LineLimit) + "\r\n";
    return out;
}

QByteArray quotedPrintable(const QByteArray &data)
{
    static const char hex[] = "0123456789ABCDEF";
    // Every line end (CR LF, CR or LF) becomes CR LF.
    QList<QByteArray> lines;
    QByteArray line;
    // First pass: splits the bytes into lines. A text that ends in a line end leaves an empty last
    // line, so the output also ends in CR LF, and "a\r\nb" gives "a\r\nb".
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data.at(i);
        if (c == '\r' || c == '\n') {
            lines << line;
            line.clear();
            if (c == '\r' && i + 1 < data.size() && data.at(i + 1) == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    lines << line;

    QByteArray out;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray &in = lines.at(n);
        QByteArray current;
        for (qsizetype i = 0; i < in.size(); ++i) {
            const uchar c = static_cast<uchar>(in.at(i));
            const bool last = i + 1 == in.size();
            QByteArray token;
            // "=" and other non-printables are always escaped. A blank or tab is escaped only when
            // it ends a line, as "=20" or "=09", so trailing white space cannot be lost in
            // transport.
            if ((c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last))
                token = QByteArray(1, char(c));
            else
                token = QByteArray("=") + hex[c >> 4] + hex[c & 15];
            // Room for the token and, unless it ends the line, a soft break "=".
            const int limit = last ? LineLimit : LineLimit - 1;
            // Tokens are never split, so an "=XX" escape stays on one line.
            if (current.size() + token.size() > limit) {
                out += current + "=\r\n";
                current.clear();
            }
            current += token;
        }
        out += current;
        if (n + 1 < lines.size())
            out += "\r\n";
    }
    return out;
}

QByteArray textCharset(const QString &text, QByteArray *bytes)
{
    // QChar is a UTF-16 unit, so any character beyond U+00FF, including surrogate pairs, selects
    // UTF-8. An empty text selects ISO-8859-1.
    for (QChar c : text)
        if (c.unicode() > 0xff) {
            *bytes = text.toUtf8();
            return "utf-8";
        }
    *bytes = text.toLatin1();
    return "iso-8859-1";
}

} // namespace MailEncoding

QString EnvelopeAddress(const QString &address)
{
    QString out;
    for (QChar c : address.trimmed())
        if (c.unicode() > 0x20 && c.unicode() != 0x7f && c != u'<' && c != u'>' && !c.isSpace())
            out += c;
    return out;
}

QString AddressWithLineBreak(const QString &text)
{
    for (const QString &entry : addressEntries(text)) {
        const QString trimmed = entry.trimmed();
        // The test runs after trimming, so a line break only at either end of an entry passes. The
        // entry comes back with its inner breaks still in it.
        if (trimmed.contains(u'\r') || trimmed.contains(u'\n'))
            return trimmed;
    }
    return QString();
}

QList<MailAddress> ParseAddressList(const QString &text)
{
    const QStringList entries = addressEntries(text);
    QList<MailAddress> out;
    for (const QString &raw : entries) {
        // headerSafe runs first, so an inner line break becomes a blank.
        const QString entry = MailEncoding::headerSafe(raw).trimmed();
        if (entry.isEmpty())
            continue;
        const qsizetype open = entry.lastIndexOf(u'<');
        const qsizetype close = entry.lastIndexOf(u'>');
        MailAddress a;
        if (open >= 0 && close > open) {
            a.address = EnvelopeAddress(entry.mid(open + 1, close - open - 1));
            a.name = entry.left(open).trimmed();
            if (a.name.size() >= 2 && a.name.startsWith(u'"') && a.name.endsWith(u'"'))
                a.name = a.name.mid(1, a.name.size() - 2).replace(QStringLiteral("\\\""), QStringLiteral("\""));
        } else {
            // Without brackets the whole entry is the address. EnvelopeAddress removes every blank
            // in it.
            a.address = EnvelopeAddress(entry);
        }
        if (!a.address.isEmpty())
            out << a;
    }
    return out;
}

QByteArray ComposeMail(const MailMessage &message, const MailComposeOptions &options)
{
    const QDateTime date = options.date.isValid() ? options.date : Clock::now();
    const QString fromAddress = EnvelopeAddress(message.from.address);
    QString messageId = EnvelopeAddress(options.messageId);
    if (messageId.isEmpty()) {
        // The id's domain is what follows the sender address's last "@". With no "@", or nothing
        // after it, the fixed fallback domain is used.
        const qsizetype at = fromAddress.lastIndexOf(u'@');
        const QString domain = at >= 0 && at + 1 < fromAddress.size() ? fromAddress.mid(at + 1)
                                                                      : QStringLiteral("purvexa.invalid");
        messageId = QUuid::createUuid().toString(QUuid::WithoutBraces) + u'@' + domain;
    }
    QByteArray seed = options.boundarySeed.toLatin1();
    if (seed.isEmpty())
        seed = QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    int level = 0;
    // Each call numbers a new boundary. In order, related takes 1, alternative 2 and mixed 3,
    // counting only the levels present, so nested parts never share a boundary. For example, seed
    // "x" with all three gives "=_Part_x_1", "=_Part_x_2" and "=_Part_x_3".
    auto boundary = [&] { return "=_Part_" + seed + '_' + QByteArray::number(++level); };

    // Innermost first: the HTML with its pictures, then its plain alternative.
    Entity body;
    const bool hasHtml = !message.html.isEmpty();
    if (hasHtml) {
        body = textEntity("html", message.html);
        if (!message.inlineParts.isEmpty()) {
            QList<Entity> related{body};
            for (const MailPart &p : message.inlineParts)
                related << fileEntity(p, "inline");
            body = multipart("related", boundary(), related);
        }
        if (!message.plainText.isEmpty())
            body = multipart("alternative", boundary(), {textEntity("plain", message.plainText), body});
    } else {
        // Without HTML this becomes a text/plain part even when the text is empty.
        body = textEntity("plain", message.plainText);
    }
    if (!message.attachments.isEmpty()) {
        QList<Entity> mixed{body};
        // Pictures without HTML to show them travel as attachments.
        if (!hasHtml)
            for (const MailPart &p : message.inlineParts)
                mixed << fileEntity(p, "attachment");
        for (const MailPart &p : message.attachments)
            mixed << fileEntity(p, "attachment");
        body = multipart("mixed", boundary(), mixed);
    }

    QByteArray head;
    // From and Subject are always written, even when empty; an empty subject encodes to nothing.
    head += "From: " + MailEncoding::mailbox(message.from) + "\r\n";
    const QByteArray to = addressList(message.to);
    if (!to.isEmpty())
        head += "To: " + to + "\r\n";
    const QByteArray cc = addressList(message.cc);
    if (!cc.isEmpty())
        head += "Cc: " + cc + "\r\n";
    // 9 and 10 are the lengths of "Subject: " and "X-Mailer: ", which give encodeWords the room
    // left on the first line.
    head += "Subject: " + MailEncoding::encodeWords(message.subject, 9) + "\r\n";
    head += "Date: " + rfc2822Date(date) + "\r\n";
    head += "Message-ID: <" + messageId.toLatin1() + ">\r\n";
    if (!EnvelopeAddress(message.readReceiptTo.address).isEmpty())
        head += "Disposition-Notification-To: " + MailEncoding::mailbox(message.readReceiptTo) + "\r\n";
    if (!message.mailer.trimmed().isEmpty())
        head += "X-Mailer: " + MailEncoding::encodeWords(message.mailer.trimmed(), 10) + "\r\n";
    head += "MIME-Version: 1.0\r\n";
    return head + body.bytes();
}
