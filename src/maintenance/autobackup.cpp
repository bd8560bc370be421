#include "autobackup.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/startdefaults.h"
#include "maintenance/backuplocations.h"
#include "maintenance/databaserestore.h"
#include "platform/apppaths.h"
#include "platform/clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <utility>

namespace {

// More files than this in a backup folder and its oldest dated one goes.
constexpr int KeptBackups = 10;

BackupCopier &copier()
{
    static BackupCopier replaced;
    return replaced;
}

bool copyBackup(const QString &source, const QString &target, QString *error)
{
    // A name found free may be taken before the copy is done: by then it is
    // neither written through nor replaced.
    return copier() ? copier()(source, target, error) : copyDatabaseFileToFreeName(source, target, error);
}

// The texts and places of one of the two backups.
struct BackupKind {
    const char *prefix;
    QString folder;
    QString statusText;
    QString folderNotMadeFirst; // then the folder
    QString folderNotMadeLast;
    QString copyFailedFirst; // then the reason, then the advice for its cause
    QString copyFailedBusy;  // another user holds the database
    QString copyFailedOther; // a full disk, a folder that may not be written, ...
    QString noFreeNameAdvice; // every name of the day taken by something that is no backup
};

// A folder as the user reads it: native separators, no final one.
QString shownFolder(const QString &folder)
{
    QString shown = QDir::toNativeSeparators(folder);
    if (shown.size() > 1 && shown.endsWith(QDir::separator()))
        shown.chop(1);
    return shown;
}

// Where a day's backup stands in its folder: the name of the backup it was
// made under (the first of the day's names that holds an intact backup of
// the program's database), or else the first of those names at which
// nothing lies at all; both empty when every name is taken by something
// that is no backup.
struct DayBackup {
    QString made;
    QString free;
};

// Something lies at path: a link that leads nowhere is still there.
bool taken(const QString &path)
{
    const QFileInfo entry(path);
    return entry.exists() || entry.isSymLink();
}

DayBackup dayBackup(const QString &folder, const char *prefix, const QDate &day)
{
    DayBackup found;
    for (int number = 1; number <= DatedBackupNames; ++number) {
        const QString name = DatedBackupName(prefix, day, number);
        if (IsIntactBackupFile(folder + name))
            return {name, QString()};
        if (found.free.isEmpty() && !taken(folder + name))
            found.free = name;
    }
    return found;
}

BackupKind automaticKind()
{
    return {Backups::AutoBackupPrefix, AutoBackupFolder(),
            TranslateText("Automatically backing up your PROGRAM_NAME Database..."),
            TranslateText("PROGRAM_NAME was unable to create the folder below for the Automatic Database Backup:"),
            TranslateText("The Automatic Database Backup has been aborted."),
            TranslateText("PROGRAM_NAME was unable to automatically back up the Database."),
            TranslateText("Please close all other copies of PROGRAM_NAME that are using the Database and then "
                          "either restart PROGRAM_NAME or use the File->Database->Backup your Database option "
                          "to create a successful Backup."),
            TranslateText("Please make sure that the backup folder may be written and has room for a copy of the "
                          "Database, then either restart PROGRAM_NAME or use the File->Database->Backup your "
                          "Database option to create a successful Backup."),
            TranslateText("Please move or rename them, then either restart PROGRAM_NAME or use the "
                          "File->Database->Backup your Database option to create a successful Backup.")};
}

BackupKind localKind()
{
    return {Backups::LocalBackupPrefix, LocalBackupFolder(),
            TranslateText("Automatically backing up your PROGRAM_NAME Database Locally..."),
            TranslateText("PROGRAM_NAME was unable to create the folder below for the Automatic Local Database Backup:"),
            TranslateText("The Automatic Local Database Backup has been aborted."),
            TranslateText("PROGRAM_NAME was unable to automatically locally back up the Database."),
            TranslateText("Please close all other copies of PROGRAM_NAME that are using the Database and then "
                          "restart PROGRAM_NAME to create a successful Backup."),
            TranslateText("Please make sure that the local backup folder may be written and has room for a copy "
                          "of the Database, then restart PROGRAM_NAME to create a successful Backup."),
            TranslateText("Please move or rename them, then restart PROGRAM_NAME to create a successful Backup.")};
}

// Why the copy failed, as the system said it, and what to do about it.
// Only a database held by another user is helped by closing the other
// copies; another user viewing it is named as a cause only where there are
// other users.
QString copyFailedText(const BackupKind &kind, const QString &reason)
{
    const QString gap = QStringLiteral("\n\n");
    QString text = kind.copyFailedFirst;
    if (!reason.isEmpty())
        text += gap + reason;
    switch (databaseFailureOf(reason)) {
    case DatabaseFailure::Busy:
        if (App().Settings.SharedDatabase)
            text += gap
                + TranslateText("This may have occurred because you are using a Shared Database and another user "
                                "is viewing the Database.");
        return text + gap + kind.copyFailedBusy;
    case DatabaseFailure::Damaged:
        return text + gap + DamagedDatabaseBackupAdvice();
    case DatabaseFailure::Other:
        break;
    }
    return text + gap + kind.copyFailedOther;
}

// Why no backup was made when every name the day's backup may take is held
// by something that is no backup: nothing is written through or over it.
QString noFreeNameText(const BackupKind &kind, const QDate &day)
{
    const QString gap = QStringLiteral("\n\n");
    return kind.copyFailedFirst + gap
        + TranslateText("Each name that today's backup may take, from %1 to %2, is taken in the folder below by a "
                        "folder, a link or another entry that is no backup file, and PROGRAM_NAME does not write "
                        "over such an entry:")
              .arg(DatedBackupName(kind.prefix, day), DatedBackupName(kind.prefix, day, DatedBackupNames))
        + gap + shownFolder(kind.folder) + gap + kind.noFreeNameAdvice;
}

// The ".mdb" entries of a folder (files, folders, links and other
// entries), hidden ones included, by name so that "the first among equal
// dates" is the same on every run.
QStringList backupNames(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.mdb")},
                                  QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// The single oldest backup dated before now, when the folder is over its
// limit; empty when none may go. Every entry listed counts, but only an
// intact backup of the program's database ever goes: a link, a pipe or a
// file of someone else's under a backup's name is no backup of ours. Only
// a name that would be the oldest so far is opened.
QString pruningCandidate(const QString &folder, const QStringList &names, const char *prefix)
{
    if (names.size() <= KeptBackups)
        return QString();
    QDateTime oldest = Clock::now();
    QString candidate;
    for (const QString &name : names) {
        const QDate date = BackupNameDate(name, prefix);
        if (date.isValid() && date.startOfDay() < oldest && IsIntactBackupFile(folder + name)) {
            oldest = date.startOfDay();
            candidate = name;
        }
    }
    return candidate;
}

void createBackup(const BackupKind &kind, const BackupStatus &status, const QDate &day)
{
    if (status)
        status(kind.statusText);
    if (!QFileInfo(kind.folder).isDir() && !AppPaths::makeFolder(kind.folder)) {
        ShowTaskMessage(kind.folderNotMadeFirst + QStringLiteral("\n\n") + shownFolder(kind.folder) + QStringLiteral("\n\n")
                            + kind.folderNotMadeLast,
                        IconError, ButtonOk);
        return;
    }
    const QDate backupDay = day.isValid() ? day : Clock::today();
    DayBackup today = dayBackup(kind.folder, kind.prefix, backupDay);
    if (today.made.isEmpty() && !today.free.isEmpty()) {
        const QString old = pruningCandidate(kind.folder, backupNames(kind.folder), kind.prefix);
        if (!old.isEmpty())
            QFile::remove(kind.folder + old); // one that will not go stays until a later day
    }
    // A name found free may be taken by something else while the copy is
    // made: the copy then goes to the next free name. Settled: the day's
    // backup is there, or the user has been told why not.
    bool settled = !today.made.isEmpty();
    for (int tries = 0; !settled && !today.free.isEmpty() && tries < DatedBackupNames; ++tries) {
        const QString target = kind.folder + today.free;
        // Named before the copy: a failed copy still points the restore at
        // today, until FindNewestAutoBackup finds an older one.
        App().Settings.LastAutoBackup = today.free;
        QString error;
        if (copyBackup(LiveDatabasePath(), target, &error)) {
            settled = true;
            break;
        }
        // A failed copy leaves nothing of its own at its name: whatever lies
        // there now came meanwhile from someone else, and stays as it is.
        if (taken(target)) {
            today = dayBackup(kind.folder, kind.prefix, backupDay);
            settled = !today.made.isEmpty();
            continue;
        }
        ShowTaskMessage(copyFailedText(kind, error), IconError, ButtonOk);
        settled = true;
    }
    if (!settled)
        ShowTaskMessage(noFreeNameText(kind, backupDay), IconError, ButtonOk);
    FindNewestAutoBackup();
}

// The last-write date of a file in the window's medium date format; empty
// when there is no such file.
QString fileDate(const QString &path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return QString();
    return FormatDateTime(MediumDateFormatFor(App().Settings.MediumDateFormat), file.lastModified());
}

} // namespace

void CreateAutoBackup(const BackupStatus &status, const QDate &day)
{
    TSettings &s = App().Settings;
    if (s.SharedDatabaseBackup && s.DatabaseBackupLocation.size() > 1
        && (s.DatabaseBackupLocation.endsWith(QLatin1Char('/')) || s.DatabaseBackupLocation.endsWith(QLatin1Char('\\'))))
        s.DatabaseBackupLocation.chop(1);
    createBackup(automaticKind(), status, day);
}

void CreateLocalAutoBackup(const BackupStatus &status, const QDate &day)
{
    createBackup(localKind(), status, day);
}

bool DailyBackupsDue(const QDate &day)
{
    return dayBackup(AutoBackupFolder(), Backups::AutoBackupPrefix, day).made.isEmpty()
        || dayBackup(LocalBackupFolder(), Backups::LocalBackupPrefix, day).made.isEmpty();
}

void FindNewestAutoBackup()
{
    const QString folder = AutoBackupFolder();
    const QString today = dayBackup(folder, Backups::AutoBackupPrefix, Clock::today()).made;
    if (!today.isEmpty()) {
        App().Settings.LastAutoBackup = today;
        return;
    }
    // Newest first (the first by name among equal dates): only the names
    // up to the first intact backup are opened.
    QList<std::pair<QDate, QString>> dated;
    for (const QString &name : backupNames(folder)) {
        const QDate date = BackupNameDate(name, Backups::AutoBackupPrefix);
        if (date.isValid())
            dated.append({date, name});
    }
    std::stable_sort(dated.begin(), dated.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &entry : dated) {
        if (IsIntactBackupFile(folder + entry.second)) {
            App().Settings.LastAutoBackup = entry.second;
            return;
        }
    }
}

RestoreMenuCaptions CurrentRestoreMenuCaptions()
{
    FindNewestAutoBackup();
    RestoreMenuCaptions captions;
    const QString manualDate = fileDate(ManualBackupPath());
    captions.manual = manualDate.isEmpty()
        ? TranslateText("Restore your last Manual Database Backup...")
        : TranslateText("Restore your last Manual Database Backup (%1)...").arg(manualDate);
    const QString automaticDate = fileDate(AutoRestoreSourcePath());
    captions.automatic = automaticDate.isEmpty()
        ? TranslateText("Restore your last Automatic Database Backup...")
        : TranslateText("Restore your last Automatic Database Backup (%1)...").arg(automaticDate);
    return captions;
}

void SetBackupCopierForTests(BackupCopier replacement)
{
    copier() = std::move(replacement);
}
