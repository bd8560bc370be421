#include "maintenance/databaserestore.h"

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/query.h"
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
    if (QFileInfo::exists(liveDatabase) && !copyDatabaseFile(liveDatabase, preRestoral, reason)) {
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
