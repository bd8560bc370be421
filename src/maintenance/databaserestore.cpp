#include "maintenance/databaserestore.h"

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/databaseconnection.h"
#include "core/translation.h"
#include "maintenance/autobackup.h"
#include "maintenance/backuplocations.h"
#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>


namespace {

bool fail(QString *reason, const QString &why)
{
    if (reason)
        *reason = why;
    return false;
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
    // Every reason names the file it is about: a full disk or a folder that
    // may not be written is mended where that file lies.
    const auto failedOn = [reason](const QString &what, const QString &why) {
        return fail(reason, why.isEmpty() ? what : what + QStringLiteral("\n\n") + why);
    };
    const auto shown = [](const QString &path) { return QDir::toNativeSeparators(path); };
    const QString checked = CheckedCopyPath(liveDatabase);
    QString why;
    if (!copyDatabaseFile(backup, checked, &why))
        return failedOn(TranslateText(QStringLiteral("PROGRAM_NAME could not copy the backup %1 to %2."))
                            .arg(shown(backup), shown(checked)),
                        why);
    if (DatabaseFileVersion(checked, &why).isEmpty()) {
        QFile::remove(checked);
        return failedOn(TranslateText(QStringLiteral("The backup %1 holds no Database version PROGRAM_NAME can read."))
                            .arg(shown(backup)),
                        why);
    }
    // The live database is kept as it is now, then replaced in one step.
    if (QFileInfo::exists(liveDatabase) && !keepAsItIs(liveDatabase, preRestoral, &why)) {
        QFile::remove(checked);
        return failedOn(TranslateText(QStringLiteral("PROGRAM_NAME could not keep the Database %1 as %2."))
                            .arg(shown(liveDatabase), shown(preRestoral)),
                        why);
    }
    AppPaths::setReplacementMode(checked, liveDatabase);
    if (!replaceFileInOneStep(checked, liveDatabase, &why)) {
        QFile::remove(checked);
        return failedOn(TranslateText(QStringLiteral("PROGRAM_NAME could not put the copy %1 in the place of the "
                                                     "Database %2."))
                            .arg(shown(checked), shown(liveDatabase)),
                        why);
    }
    return true;
}

bool SameBackupFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.isSymLink() || second.isSymLink())
        return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
    const QString canonical = first.canonicalFilePath();
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

BackupFileState CheckBackupFile(const QString &path)
{
    // A link's own date would be its target's, and its target may be any
    // file: it is never opened.
    if (QFileInfo(path).isSymLink())
        return BackupFileState::NotRegular;
    if (!IsBackupFile(path))
        return BackupFileState::Missing;
    // Only looked at: it is left byte for byte, whatever it is.
    if (!IsIntactBackupFile(path)
        || checkDatabaseFile(path, nullptr, FileAccess::ReadOnly) != DatabaseFileCheck::Intact)
        return BackupFileState::Damaged;
    return BackupFileState::Usable;
}

NewestBackup NewestDatabaseBackup()
{
    FindNewestAutoBackup();
    struct Candidate {
        QString path;
        QDateTime written;
        bool automatic;
    };
    std::vector<Candidate> candidates;
    const auto consider = [&candidates](const QString &path, bool automatic) {
        // Links are listed by the date they show, and passed over.
        const QFileInfo file(path);
        if (path.isEmpty() || !(file.isFile() || file.isSymLink()))
            return;
        // The same file reached by two names of its folder is checked once;
        // a link is never taken for the file it points at.
        if (std::any_of(candidates.begin(), candidates.end(),
                        [&](const Candidate &c) { return SameBackupFile(c.path, path); }))
            return;
        candidates.push_back({path, file.lastModified(), automatic});
    };
    const auto considerDated = [&consider](const QString &folder, const char *prefix) {
        for (const QString &name : QDir(folder).entryList({QStringLiteral("*.mdb")},
                                                          QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
            if (BackupNameDate(name, prefix).isValid())
                consider(folder + name, true);
    };
    considerDated(AutoBackupFolder(), Backups::AutoBackupPrefix);
    // The automatic restore's own file, where it lies elsewhere (the shared
    // backup location itself).
    consider(AutoRestoreSourcePath(), true);
    // This computer's own copies: with shared backups they may be all that
    // is left intact.
    considerDated(LocalBackupFolder(), Backups::LocalBackupPrefix);
    consider(ManualBackupPath(), false);
    consider(PreviousManualBackupPath(), false);
    // Newest first; among equal times in the order above.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.written > b.written; });
    NewestBackup newest;
    for (const Candidate &c : candidates) {
        switch (CheckBackupFile(c.path)) {
        case BackupFileState::Usable:
            newest.path = c.path;
            newest.written = c.written;
            newest.automatic = c.automatic;
            return newest;
        case BackupFileState::NotRegular:
            newest.notRegular << c.path;
            break;
        case BackupFileState::Damaged:
            newest.damaged << c.path;
            break;
        case BackupFileState::Missing: // gone meanwhile
            break;
        }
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
