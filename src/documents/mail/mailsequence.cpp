#include "mailsequence.h"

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
    if (fields.RequestReadReceipt)
        m.readReceiptTo = m.from;
    m.mailer = MailAgentText(mailer);

    TPreparedMail prepared;
    prepared.Server = SmtpServerFor(current, caFile);
    prepared.EnvelopeFrom = current.FromAddress;
    for (const MailAddress &a : m.to + m.cc)
        if (!prepared.Recipients.contains(a.address, Qt::CaseInsensitive))
            prepared.Recipients << a.address;
    prepared.Message = ComposeMail(m);
    return prepared;
}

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
