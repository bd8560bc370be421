#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One mailbox of a header: a display name (may be empty) and an address.
struct MailAddress {
    QString name;
    QString address;
};

// A file carried by a mail: a picture the HTML shows (with a content id) or an
// attachment (content id optional).
struct MailPart {
    QString fileName;     // name without folder, as the receiver sees it
    QString contentType;  // e.g. "image/jpeg"; empty: "application/octet-stream"
    QString contentId;    // without angle brackets; empty for none
    QByteArray data;
};

// A mail as its sender composes it. The layout follows from what is filled:
//
//   multipart/mixed                       only with attachments
//     multipart/alternative               only with both plain text and HTML
//       text/plain
//       multipart/related                 only with inline pictures
//         text/html
//         image/...  (Content-ID)
//     attachments ...
//
// Plain text alone is a single text/plain body.
struct MailMessage {
    MailAddress from;
    QList<MailAddress> to;
    QList<MailAddress> cc;
    QString subject;
    QString plainText;
    QString html;
    QList<MailPart> inlineParts;
    QList<MailPart> attachments;
    // Asks the receiver for a read receipt to this mailbox (empty address: none).
    MailAddress readReceiptTo;
    QString mailer;       // the X-Mailer header; empty for none
};

// Values that a real send takes from the clock and randomness; tests fix them.
struct MailComposeOptions {
    QDateTime date;       // invalid: Clock::now()
    QString messageId;    // without angle brackets; empty: a new unique one
    QString boundarySeed; // empty: a random one
};

// The mail as it goes on the wire: CR LF line ends, every header line pure
// ASCII (RFC 2047 words for other text, RFC 2231 for attachment names), text
// bodies quoted-printable in ISO-8859-1 when they fit, else UTF-8, files in
// base64 lines of 76 characters. Line breaks in header values become blanks,
// so no value can add a header of its own.
QByteArray ComposeMail(const MailMessage &message, const MailComposeOptions &options = {});

// The addresses typed into a To or CC field: separated by ";" or "," outside
// quotes and angle brackets, each "Name <address>" or a bare address; blanks
// and line breaks around them dropped, empty entries skipped. A line break
// within an entry becomes a blank (see AddressWithLineBreak).
QList<MailAddress> ParseAddressList(const QString &text);

// The first entry of a To or CC field that holds a line break within it
// (blanks and line breaks around it removed), or empty when none does. Such
// an entry would end its header or its SMTP command early and start another.
QString AddressWithLineBreak(const QString &text);

// An address as the SMTP envelope takes it: without line breaks, control
// characters, blanks or angle brackets, which could otherwise end the command.
QString EnvelopeAddress(const QString &address);

// Building blocks, exposed for their tests.
namespace MailEncoding {
// A header value with line breaks and other control characters made blanks.
QString headerSafe(const QString &text);
// RFC 2047: the text unchanged when it is printable ASCII without "=?",
// else "=?UTF-8?B?...?=" words of at most 75 characters (whole characters
// each), joined by CR LF and a blank. prefixLength: characters of the header
// line before the value, for the first word's room.
QByteArray encodeWords(const QString &text, int prefixLength = 0);
// "Name <address>" with the name quoted or encoded as needed.
QByteArray mailbox(const MailAddress &address);
// Base64 in lines of 76 characters, each ended by CR LF.
QByteArray base64Lines(const QByteArray &data);
// Quoted-printable of text already in its charset; line ends become CR LF,
// lines at most 76 characters with soft breaks.
QByteArray quotedPrintable(const QByteArray &data);
// "iso-8859-1" when every character fits Latin-1, else "utf-8"; the bytes.
QByteArray textCharset(const QString &text, QByteArray *bytes);
}
