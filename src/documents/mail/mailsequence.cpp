/*
 * Connects a mail window's fields and account copy to the composer. CheckMailAddresses refuses To
 * and CC fields with a line break inside an entry; ParseAddressList would otherwise turn such a
 * break into a blank. PrepareMail produces the server settings, the envelope and the wire bytes,
 * and SentEmailRowFor builds the log row from the same copy and fields.
 */
#include "mailsequence.h"

#include "core/messages.h"
#include "core/translation.h"

bool CheckMailAddresses(const TMailFields &fields)
{
    // To is checked before CC. Only the first offending entry is reported, in a single message.
    for (const QString &list : {fields.To, fields.CC}) {
        QString address = AddressWithLineBreak(list);
        if (address.isEmpty())
            continue;
        // Named on one line, as the field shows it.
        address.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
        ShowInfoMessage(TranslateText("The Email address \"%1\" contains a line break.  Please correct the address "
                                      "and try again.")
                            .arg(address));
        return false;
    }
    return true;
}

TPreparedMail PrepareMail(const TEmailAccountCopy &current, const TMailFields &fields, Mailer mailer,
                          const QString &caFile)
{
    MailMessage m;
    m.from = {current.FromName, current.FromAddress};
    m.to = ParseAddressList(fields.To);
    m.cc = ParseAddressList(fields.CC);
    m.subject = fields.Subject;
    m.plainText = fields.Text;
    m.html = fields.Html;
    m.inlineParts = fields.InlineParts;
    m.attachments = fields.Attachments;
    // The read receipt goes back to the sending account's own mailbox.
    if (fields.RequestReadReceipt)
        m.readReceiptTo = m.from;
    m.mailer = MailAgentText(mailer);

    TPreparedMail prepared;
    prepared.Server = SmtpServerFor(current, caFile);
    prepared.EnvelopeFrom = current.FromAddress;
    // To comes before CC. An address already listed, compared case-insensitively, is skipped, so
    // its first spelling is kept.
    for (const MailAddress &a : m.to + m.cc)
        if (!prepared.Recipients.contains(a.address, Qt::CaseInsensitive))
            prepared.Recipients << a.address;
    prepared.Message = ComposeMail(m);
    return prepared;
}

// To and CC are logged as typed, not as parsed. The logged body comes from the caller rather than
// from fields.Text.
TSentEmailRow SentEmailRowFor(const TEmailAccountCopy &copy, const TMailFields &fields, const QString &loggedBody,
                              int orderId, int supplierId, const QStringList &attachmentNames)
{
    TSentEmailRow row;
    row.To = fields.To;
    row.From = LoggedFrom(copy);
    row.CC = fields.CC;
    row.BCC = copy.BccAddress;
    row.Title = fields.Subject;
    row.Body = loggedBody;
    row.HTMLBody = fields.Html;
    row.OrderID = orderId;
    row.SupplierID = supplierId;
    row.FileAttachments = JoinAttachmentNames(attachmentNames);
    return row;
}
