#pragma once

#include "documents/mail/mailmessage.h"

#include <QDateTime>
#include <QString>

// The database mailed to support: the attachment and the texts around it.

namespace DatabaseMail {
// The attachment's name, as the receiver and the sent-mail log see it.
inline constexpr const char *ZipName = "PurvexaDatabase.zip";
inline constexpr const char *ContentId = "attach_1";
}

enum class DatabaseAttachmentResult { Ready, MissingDatabase, ZipFailed };

// Makes the zip that goes with the mail. In a temporary folder of its own a
// copy of the database is taken through SQLite (the open connection stays
// open; the copy holds the last committed state), every user's password hash
// is blanked in the copy and its free pages wiped, and the copy is zipped
// under the database's own file name without folder. The folder is removed
// before this returns, on every way out; the live database is only read.
// part receives the zip (application/octet-stream, content id attach_1).
// Safe to call on a worker thread.
DatabaseAttachmentResult MakeDatabaseAttachment(const QString &databasePath, MailPart &part, QString *error = nullptr);

// The message for a result other than Ready (translated).
QString DatabaseAttachmentMessage(DatabaseAttachmentResult result);

// "PROGRAM_NAME Support Orders Database from " + the sender address + " on "
// + now as long date and long time.
QString DatabaseMailSubject(const QString &senderAddress, const QDateTime &now);
// The user's text, an empty line, then the support report.
QString DatabaseMailBody(const QString &additionalInformation, const QString &report);
