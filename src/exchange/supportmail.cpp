/*
 * Builds the texts, checks and log row for the problem report and idea mails, and leaves the
 * sending to the windows that call it. On the report side, a mode becomes the explanation, caption
 * and subject. The description and report are joined into the body, and the default account is
 * taken and checked before sending. On the idea side, the subject is built and the attachment path
 * is shortened for display. The chosen file is checked, and the check becomes a message, while
 * what was sent is recorded as a sent-mail row.
 */
#include "supportmail.h"

#include "core/settings.h"
#include "core/translation.h"

#include <QFileInfo>
#include <QLocale>

QString ProblemReportInformation(ProblemReportMode mode, const QString &supportAddress)
{
    // Error mode puts an apology before the request; Support gets the plain request.
    if (mode == ProblemReportMode::Error)
        return TranslateText("Sorry for the inconvenience, PROGRAM_NAME has experienced a problem.  To help us "
                             "improve PROGRAM_NAME, please send the information below to us using the Email button, "
                             "or manually email it to %1.")
            .arg(supportAddress);
    return TranslateText("If you encounter problems with PROGRAM_NAME or have any other comments, please send the "
                         "information below to us using the Email button, or manually email it to %1.")
        .arg(supportAddress);
}

QString ProblemReportCaption(ProblemReportMode mode)
{
    return mode == ProblemReportMode::Error ? TranslateText("PROGRAM_NAME has encountered a Problem!")
                                            : TranslateText("Send Info to Support");
}

QString ProblemReportSubject(ProblemReportMode mode)
{
    return SubstituteTerms(mode == ProblemReportMode::Error ? QStringLiteral("PROGRAM_NAME Error Information")
                                                            : QStringLiteral("PROGRAM_NAME Support Information"));
}

QString ProblemReportBody(const QString &description, const QString &report)
{
    // Lines end in CRLF, so "\r\n\r\n" leaves one empty line between the parts.
    return QStringLiteral("Problem Description:\r\n\r\n") + description + QStringLiteral("\r\n\r\n") + report;
}

TEmailAccountCopy ProblemReportAccount(const TSettings &settings)
{
    TEmailAccountCopy account = TakeEmailAccountCopy(settings, DefaultEmailAccount(settings));
    account.FromName = settings.Name.isEmpty() ? account.FromAddress : settings.Name;
    return account;
}

bool ProblemReportAccountUsable(const TEmailAccountCopy &account)
{
    return !account.SMTPServer.isEmpty() && account.SMTPPort >= 0 && !account.FromAddress.isEmpty();
}

QString IdeaMailSubject(const QString &senderAddress, const QDateTime &now)
{
    const QLocale l = QLocale::system();
    // The date and the time each use the system locale's long format, joined by one space.
    return TranslateText("PROGRAM_NAME Idea from %1 on %2")
        .arg(senderAddress,
             l.toString(now.date(), QLocale::LongFormat) + QLatin1Char(' ') + l.toString(now.time(), QLocale::LongFormat));
}

QString IdeaAttachmentCaption(const QString &path)
{
    if (path.size() < 72)
        return path;
    // For a 100-character path this gives 34 + 3 + 34 = 71 characters, so a shortened caption
    // never exceeds 71.
    return path.left(34) + QStringLiteral("...") + path.right(34);
}

IdeaAttachmentCheck CheckIdeaAttachment(const QString &path)
{
    const QFileInfo file(path);
    // A path naming a folder counts as Missing, like one that does not exist.
    if (path.isEmpty() || !file.isFile())
        return IdeaAttachmentCheck::Missing;
    // A file of exactly 1048576 bytes is still Ready; one byte more is TooLarge.
    return file.size() > MaxIdeaAttachmentBytes ? IdeaAttachmentCheck::TooLarge : IdeaAttachmentCheck::Ready;
}

QString IdeaAttachmentMessage(IdeaAttachmentCheck check)
{
    switch (check) {
    case IdeaAttachmentCheck::Ready:
        return QString();
    case IdeaAttachmentCheck::Missing:
        return TranslateText("Your attached file cannot be included with this message.");
    case IdeaAttachmentCheck::TooLarge:
        return TranslateText("Your attached file is greater than 1 MB and may not be sent.");
    }
    // Reached only for a value outside the three enumerators, which gets the same empty text as
    // Ready.
    return QString();
}

TSentEmailRow IdeaSentEmailRow(const TEmailAccountCopy &copy, const TMailFields &sent, const QString &attachmentName)
{
    // With no attachment name the row gets an empty list, not a list holding one empty name.
    TSentEmailRow row = SentEmailRowFor(copy, sent, sent.Text, 0, 0,
                                        attachmentName.isEmpty() ? QStringList() : QStringList{attachmentName});
    // Set after SentEmailRowFor, so CC and BCC follow what was sent, whatever that call filled in.
    row.CC = sent.CC;
    row.BCC.clear();
    return row;
}
