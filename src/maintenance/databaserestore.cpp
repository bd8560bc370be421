#include "maintenance/databaserestore.h"

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "maintenance/autobackup.h"
#include "maintenance/backuplocations.h"
#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace {

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
}

bool hasVersionRow(const QString &path, QString *reason)
{
    QString version;
    QString why;
    withDatabaseFile(path, &why, [&](QSqlDatabase &db) {
        Query q(db, QStringLiteral("select VersionStr from Version"));
        if (q.first())
            version = q.text(QStringLiteral("VersionStr"));
        else
            why = q.errorText();
        return true;
    });
    return !version.isEmpty() || fail(reason, why.isEmpty() ? QStringLiteral("no Version row") : why);
}

// A copy of the live database as it is. SQLite cannot copy a damaged one,
// which is what a restore is most needed for: its bytes are kept instead.
bool keepAsItIs(const QString &live, const QString &copy, QString *reason)
{
    QString why;
    if (copyDatabaseFile(live, copy, &why))
        return true;
    if (checkDatabaseFile(live) != DatabaseFileCheck::Damaged)
        return fail(reason, why);
    return copyDamagedDatabaseFile(live, copy, reason);
}

} // namespace

bool MakeManualBackup(const QString &liveDatabase, QString *reason)
{
    const QString backup = ManualBackupPath();
    const QString fresh = CheckedCopyPath(backup);
    if (!copyDatabaseFile(liveDatabase, fresh, reason))
        return false;
    if (QFileInfo::exists(backup)) {
        // The copy is whole: now the old backup may step aside.
        if (!replaceFileInOneStep(backup, PreviousManualBackupPath(), reason)) {
            QFile::remove(fresh);
            return false;
        }
    }
    if (!replaceFileInOneStep(fresh, backup, reason)) {
        QFile::remove(fresh);
        return false;
    }
    return true;
}

bool RestoreDatabaseBackup(const QString &backup, const QString &liveDatabase, const QString &preRestoral,
                           QString *reason)
{
    const QString checked = CheckedCopyPath(liveDatabase);
    if (!copyDatabaseFile(backup, checked, reason))
        return false;
    if (!hasVersionRow(checked, reason)) {
        QFile::remove(checked);
        return false;
    }
    // The live database is kept as it is now, then replaced in one step.
    if (QFileInfo::exists(liveDatabase) && !keepAsItIs(liveDatabase, preRestoral, reason)) {
        QFile::remove(checked);
        return false;
    }
    AppPaths::setReplacementMode(checked, liveDatabase);
    if (!replaceFileInOneStep(checked, liveDatabase, reason)) {
        QFile::remove(checked);
        return false;
    }
    return true;
}

NewestBackup NewestDatabaseBackup()
{
    FindNewestAutoBackup();
    NewestBackup newest;
    for (const bool automatic : {true, false}) {
        const QString path = automatic ? AutoRestoreSourcePath() : ManualBackupPath();
        const QFileInfo file(path);
        if (path.isEmpty() || !file.isFile())
            continue;
        if (newest.path.isEmpty() || file.lastModified() > newest.written)
            newest = {path, file.lastModified(), automatic};
    }
    return newest;
}

QString RestoreFailedText(bool automatic, const QString &reason)
{
    const QString text =
        automatic ? TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was restoring the Automatic "
                                                 "Database Backup."))
                  : TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was restoring the Manual "
                                                 "Database Backup."));
    return text + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason);
}

QString RestoreCompletedText(bool automatic)
{
    return automatic ? TranslateText(QStringLiteral("Automatic Database Backup Restoral Completed."))
                     : TranslateText(QStringLiteral("Manual Database Backup Restoral Completed."));
}

QString DamagedDatabaseBackupAdvice()
{
    return TranslateText(QStringLiteral("The Database itself is damaged, so no copy of it can be made.  Start "
                                        "PROGRAM_NAME again: it checks the Database at start and offers to put "
                                        "your newest backup in its place."));
}
