#pragma once

#include "documents/mail/mailaccounts.h"
#include "documents/mail/mailsequence.h"
#include "documents/mail/sentmaillog.h"

#include <QDateTime>
#include <QString>

struct TSettings;

// The two mails to support that the Help menu offers besides the database:
// the problem report and an idea. The texts, checks and log row they use; the
// windows that send them are in forms/.

// -- the problem report --------------------------------------------------------

// Shown for an error no command handled (with "Exit"), or from "Send Info to
// Support..." (without).
enum class ProblemReportMode { Support = 0, Error = 1 };

// The explanation above the report, ending with the support address.
QString ProblemReportInformation(ProblemReportMode mode, const QString &supportAddress);
// The window's caption.
QString ProblemReportCaption(ProblemReportMode mode);
// The subject; support reads it, so it is substituted but not translated.
QString ProblemReportSubject(ProblemReportMode mode);
// "Problem Description:", an empty line, the description, an empty line,
// the report.
QString ProblemReportBody(const QString &description, const QString &report);
// The account the report goes through: the default one (not the current),
// with the user's name setting as sender name, or the sender address when
// that is empty.
TEmailAccountCopy ProblemReportAccount(const TSettings &settings);
// The account's server, port and sender address are there: the last check
// before sending.
bool ProblemReportAccountUsable(const TEmailAccountCopy &account);

// -- the ideas mail ------------------------------------------------------------

// The largest file an idea may carry.
inline constexpr qint64 MaxIdeaAttachmentBytes = 1048576;
inline constexpr const char *IdeaAttachmentContentId = "attach_1";

// "PROGRAM_NAME Idea from " + the sender address + " on " + now as long date
// and long time.
QString IdeaMailSubject(const QString &senderAddress, const QDateTime &now);

// The attachment label: a path of fewer than 72 characters whole, a longer
// one as its first 34 characters, "..." and its last 34.
QString IdeaAttachmentCaption(const QString &path);

// Whether a chosen file can go with the idea.
enum class IdeaAttachmentCheck { Ready, Missing, TooLarge };
IdeaAttachmentCheck CheckIdeaAttachment(const QString &path);
// The message for a file that is dropped (translated); empty for Ready.
QString IdeaAttachmentMessage(IdeaAttachmentCheck check);

// The log row of a sent idea, as it really went: CC holds the copy that went
// to the sender ("CC to myself"), or nothing; BCC stays empty, as no blind
// copy is sent. From is the window's account copy.
TSentEmailRow IdeaSentEmailRow(const TEmailAccountCopy &copy, const TMailFields &sent,
                               const QString &attachmentName);
