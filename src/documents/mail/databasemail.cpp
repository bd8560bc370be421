/*
 * Prepares the support mail that carries the orders database. It copies the database into a
 * private temporary folder, blanks the password hashes in the copy, zips it and loads the zip as a
 * mail part. It also supplies the error text, the subject and the body for that mail. The first
 * failing step ends the work and leaves part empty.
 */
#include "databasemail.h"

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "documents/mail/mailfiles.h"

#include <QFileInfo>
#include <QLocale>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <atomic>

namespace {

// Blanks the password hashes of the copy at path. secure_delete overwrites
// what the update frees, and the vacuum rebuilds the file, so no old hash
// survives in a free page or a page's unused space.
bool blankPasswords(const QString &path, QString *error)
{
    // Each call gets its own connection name from the atomic counter, so concurrent calls never
    // register the same name.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("databaseMail%1").arg(++serial);
    bool ok = false;
    {
        QSqlDatabase db = addSqliteConnection(name);
        if (openDatabaseFile(db, path, error)) {
            ok = true;
            // The statements run in this order because secure_delete must be on before the update
            // for the freed space to be overwritten; the first failure stops the rest.
            for (const char *sql : {"pragma secure_delete = on", "update Users set UserPassword = ''", "vacuum"}) {
                Query q(db, QLatin1String(sql));
                if (!q.exec()) {
                    if (error)
                        *error = q.errorText();
                    ok = false;
                    break;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

DatabaseAttachmentResult MakeDatabaseAttachment(const QString &databasePath, MailPart &part, QString *error)
{
    // part is cleared first, so a missing database also leaves it empty.
    part = MailPart();
    if (databasePath.isEmpty() || !QFileInfo(databasePath).isFile())
        return DatabaseAttachmentResult::MissingDatabase;
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        part = MailPart();
        return DatabaseAttachmentResult::ZipFailed;
    };
    // QTemporaryDir deletes the folder with its files when work goes out of scope, so each return
    // below cleans up.
    QTemporaryDir work;
    if (!work.isValid())
        return fail(work.errorString());
    const QString copy = work.filePath(QFileInfo(databasePath).fileName());
    const QString zip = work.filePath(QLatin1String(DatabaseMail::ZipName));
    QString why;
    // The steps short-circuit in order (copy, blank, zip), and the text that the first failing
    // step put in why becomes the error.
    if (!copyDatabaseFile(databasePath, copy, &why) || !blankPasswords(copy, &why) || !ZipSingleFile(copy, zip, &why))
        return fail(why);
    if (!ReadMailPart(zip, part, QStringLiteral("application/octet-stream"), QLatin1String(DatabaseMail::ContentId)))
        return fail(QStringLiteral("The zip file could not be read."));
    return DatabaseAttachmentResult::Ready;
}

QString DatabaseAttachmentMessage(DatabaseAttachmentResult result)
{
    switch (result) {
    case DatabaseAttachmentResult::MissingDatabase:
        return TranslateText("Unable to locate the Orders Database.");
    case DatabaseAttachmentResult::ZipFailed:
        return TranslateText("An error occurred while achiving the Orders Database before emailing.");
    case DatabaseAttachmentResult::Ready:
        break;
    }
    // Ready has no message and yields an empty string.
    return QString();
}

QString DatabaseMailSubject(const QString &senderAddress, const QDateTime &now)
{
    const QLocale l = QLocale::system();
    return TranslateText("PROGRAM_NAME Support Orders Database from %1 on %2")
        .arg(senderAddress,
             l.toString(now.date(), QLocale::LongFormat) + QLatin1Char(' ') + l.toString(now.time(), QLocale::LongFormat));
}

QString DatabaseMailBody(const QString &additionalInformation, const QString &report)
{
    return additionalInformation + QStringLiteral("\r\n\r\n") + report;
}
