#pragma once

#include "documents/mail/mailmessage.h"

#include <QString>

// Files that go with a mail. The PDF and zip made for one mail live in a
// QTemporaryDir of the sender, so they are gone on every way out.

// Writes a zip at zipPath holding the one file source under its name without
// folder, read from its file as it is compressed (never whole in memory). An
// older file at zipPath is replaced; a failure leaves none.
bool ZipSingleFile(const QString &source, const QString &zipPath, QString *error = nullptr);

// A file as a mail part: its bytes, its name without folder, the content type
// (by the file's extension when contentType is empty) and content id.
bool ReadMailPart(const QString &path, MailPart &part, const QString &contentType = QString(),
                  const QString &contentId = QString());
