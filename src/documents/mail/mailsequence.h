#pragma once

#include "documents/mail/mailaccounts.h"
#include "documents/mail/mailmessage.h"
#include "documents/mail/sentmaillog.h"
#include "documents/mail/smtpsender.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a mail window hands to the sending sequence.
struct TMailFields {
    QString To;
    QString CC;
    QString Subject;
    QString Text;           // the plain text (the body, or the alternative to the HTML)
    QString Html;           // empty for a plain mail
    QList<MailPart> InlineParts;
    QList<MailPart> Attachments;
    bool RequestReadReceipt = false;
};

// A mail ready for MailSendJob: where it goes and its bytes.
struct TPreparedMail {
    SmtpServer Server;
    QString EnvelopeFrom;
    QStringList Recipients;   // To and CC; the BCC list is always empty
    QByteArray Message;
};

// The check before anything is sent: an address of To or CC that holds a
// line break is refused with a message naming it. False when refused.
bool CheckMailAddresses(const TMailFields &fields);

// Steps 2 to 5 of the sequence: the sender, server and log-in of the account
// that is current now (the user may have switched in the window), the
// recipients, the mail agent and, when asked, the read receipt to the sender.
TPreparedMail PrepareMail(const TEmailAccountCopy &current, const TMailFields &fields, Mailer mailer,
                          const QString &caFile = QString());

// The log row of a sent mail: From and BCC from the window's account copy.
// (The database and ideas mails log the copy's UserCC as CC whatever they sent.)
TSentEmailRow SentEmailRowFor(const TEmailAccountCopy &copy, const TMailFields &fields, const QString &loggedBody,
                              int orderId, int supplierId, const QStringList &attachmentNames);
