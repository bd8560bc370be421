#include "backupcommands.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/transactionscope.h"
#include "core/databaseconnection.h"
#include "core/displayformat.h"
#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/startdefaults.h"
#include "core/startupload.h"
#include "core/translation.h"
#include "maintenance/backuplocations.h"
#include "maintenance/databaserestore.h"
#include "maintenance/forms/archivecommands.h"
#include "maintenance/forms/auditlog.h"
#include "maintenance/forms/recordexport.h"
#include "maintenance/forms/upgradewizards.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString linkErrorText()
{
    return TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was initialising the Database Link."));
}

// Opens the program's connection on the database file again.
bool reopenDatabase()
{
    QSqlDatabase db = TdmOrders::dbKavelund();
    return openDatabaseFile(db, App().Settings.DatabaseLocation);
}

// What to do about a manual backup that failed for reason: closing the
// other copies helps only when another user holds the database.
QString manualBackupAdvice(const QString &reason)
{
    switch (databaseFailureOf(reason)) {
    case DatabaseFailure::Busy:
        return TranslateText(QStringLiteral("This may have occurred because another user is viewing the Database.  "
                                            "Please close all other copies of PROGRAM_NAME that are using the "
                                            "Database before Backup."));
    case DatabaseFailure::Damaged:
        return DamagedDatabaseBackupAdvice();
    case DatabaseFailure::Other:
        break;
    }
    return TranslateText(QStringLiteral("Please make sure that the backup folder may be written and has room for a "
                                        "copy of the Database, then back it up again."));
}

// Why the backup a restore was asked for cannot take the database's place.
QString UnusableBackupText(bool automatic, BackupFileState state, const QString &path)
{
    QString text;
    if (state == BackupFileState::NotRegular)
        text = automatic ? TranslateText(QStringLiteral("The Automatic Database Backup below is no regular file (it "
                                                        "may be a link to another file), so PROGRAM_NAME does not "
                                                        "restore it:"))
                         : TranslateText(QStringLiteral("The Manual Database Backup below is no regular file (it may "
                                                        "be a link to another file), so PROGRAM_NAME does not restore "
                                                        "it:"));
    else
        text = automatic ? TranslateText(QStringLiteral("The Automatic Database Backup below is damaged, so "
                                                        "PROGRAM_NAME cannot restore it:"))
                         : TranslateText(QStringLiteral("The Manual Database Backup below is damaged, so PROGRAM_NAME "
                                                        "cannot restore it:"));
    return text + QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
}

} // namespace

void DatabaseBackupClick(WindowCommandHost &host)
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::BackupDatabaseManually));
    if (!cmd.begun())
        return;
    TdmOrders::dbKavelund().close();
    QString reason;
    bool copied = false;
    {
        WaitCursor busy;
        copied = MakeManualBackup(LiveDatabasePath(), &reason);
    }
    const bool reopened = reopenDatabase();
    // Damage the copy met in the database is named once, by this command's
    // guard, with the offer of a backup.
    if (!copied && !(reopened && databaseDamageMet(TdmOrders::dbKavelund())))
        ShowTaskMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was backing up the "
                                                     "Database."))
                            + QStringLiteral("\n\n") + manualBackupAdvice(reason)
                            + (reason.isEmpty() ? QString() : QStringLiteral("\n\n") + reason),
                        IconError, ButtonOk);
    if (!reopened) {
        ShowTaskMessage(linkErrorText(), IconError, ButtonOk);
        return;
    }
    host.updateRestoreMenuCaptions();
    // Where the copy is, so that it can be found to be kept elsewhere.
    if (copied)
        ShowInfoMessage(TranslateText(QStringLiteral("Database Backup Completed.")) + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("The backup copy is:\n%1"))
                              .arg(QDir::toNativeSeparators(ManualBackupPath())));
}

void DatabaseRestoreClick(WindowCommandHost &host, bool automatic)
{
    GuardedCommand cmd(host, Right::Administrator,
                       QLatin1String(automatic ? Actions::RestoreAutomaticBackup : Actions::RestoreManualBackup));
    if (!cmd.begun())
        return;
    QString source = automatic ? AutoRestoreSourcePath() : ManualBackupPath();
    BackupFileState state = BackupFileState::Missing;
    if (!source.isEmpty()) {
        WaitCursor busy;
        state = CheckBackupFile(source);
    }
    if (state == BackupFileState::Missing) {
        ShowInfoMessage(automatic
                            ? TranslateText(QStringLiteral("There is no Automatic Database Backup file from which to "
                                                           "restore."))
                            // The backup command as the menus show it in the chosen language.
                            : TranslateText(QStringLiteral("There is no Manual Database Backup file from which to "
                                                           "restore.  Select the '%1' option to create a Manual "
                                                           "Database Backup."))
                                  .arg(FormParts::menuPath(host.command(QStringLiteral("tbiDatabaseBackup")))));
        return;
    }
    QString question =
        automatic ? TranslateText(QStringLiteral("Are you sure that you want to completely replace the current "
                                                 "database with the most recent Automatic Database Backup copy?"))
                  : TranslateText(QStringLiteral("Are you sure that you want to completely replace the current "
                                                 "database with the most recent Manual Database Backup copy?"));
    // The backup restored: the one asked for, or the newest intact one
    // offered in place of it.
    bool restoresAutomatic = automatic;
    if (state != BackupFileState::Usable) {
        // It would fail the copy half-way, or is not what it seems: the
        // backup that a damaged database is offered at start is offered
        // instead.
        NewestBackup newest;
        {
            WaitCursor busy;
            newest = NewestDatabaseBackup();
        }
        // The backup asked for is named once, first.
        const auto isSource = [&source](const QString &path) { return SameBackupFile(path, source); };
        newest.damaged.removeIf(isSource);
        newest.notRegular.removeIf(isSource);
        QStringList lines{UnusableBackupText(automatic, state, source)};
        lines << BackupsPassedOver(newest.damaged, newest.notRegular).join(QLatin1Char('\n'));
        lines.removeAll(QString());
        if (newest.path.isEmpty()) {
            lines << TranslateText(QStringLiteral("There is no intact backup from which PROGRAM_NAME could restore "
                                                  "your Database, so nothing has been restored."));
            ShowTaskMessage(lines.join(QStringLiteral("\n\n")), IconError, ButtonOk);
            return;
        }
        lines << TranslateText(QStringLiteral("The newest intact backup of your Database was made on %1:\n\n%2\n\nAre "
                                              "you sure that you want to completely replace the current database "
                                              "with this backup instead?"))
                     .arg(FormatDateTime(MediumDateFormatFor(App().Settings.MediumDateFormat), newest.written),
                          QDir::toNativeSeparators(newest.path));
        question = lines.join(QStringLiteral("\n\n"));
        source = newest.path;
        restoresAutomatic = newest.automatic;
    }
    // Copies left open do not make the restore fail: each changes over to
    // the restored file, and a change begun on the old one is refused.
    ShowInfoMessage(TranslateText(QStringLiteral(
                        "When your Database is restored, every other copy of PROGRAM_NAME that uses the same "
                        "Database changes over to the restored Database at its next check for changes or its next "
                        "command.  A change that one of them is storing at that moment is not stored, and its user "
                        "reads:\n\n%1"))
                        .arg(refusalText(Refusal::DatabaseReplaced)));
    // Yes or No, the others reload.
    cmd.changed();
    // Return keeps the database: replacing it must be chosen.
    if (ShowTaskMessage(question, IconWarning, ButtonYes | ButtonNo, ButtonNo) != mrYes)
        return;

    QSqlDatabase db = TdmOrders::dbKavelund();
    db.close();
    QString reason;
    bool restored = false;
    {
        WaitCursor busy;
        restored = RestoreDatabaseBackup(source, LiveDatabasePath(), PreRestoralPath(), &reason);
    }
    if (!restored)
        ShowTaskMessage(RestoreFailedText(restoresAutomatic, reason), IconError, ButtonOk);
    const QString path = App().Settings.DatabaseLocation;
    if (!reopenDatabase()) {
        ShowTaskMessage(linkErrorText(), IconError, ButtonOk);
        return;
    }
    if (!restored)
        return;
    // A backup of an older version is brought up to date as at start.
    if (!RunUpgradeChain(db, path, [&host, &path](DatabaseUpgrade upgrade) {
            RunDatabaseUpgradeWizard(upgrade, path, false, host.hostWindow());
        })) {
        ShowTaskMessage(linkErrorText(), IconError, ButtonOk);
        return;
    }
    QString version;
    QString expected;
    QString notes;
    if (!CheckDatabaseVersion(version, expected, notes)) {
        ShowTaskMessage(IncompatibleVersionMessage(version, expected), IconError, ButtonOk);
        return;
    }
    ShowInfoMessage(RestoreCompletedText(restoresAutomatic));
}

void DatabaseExportClick(WindowCommandHost &host)
{
    // The export only reads: the others are not told to reload.
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::ExportingDatabase));
    if (!cmd.begun())
        return;
    ShowRecordExport(host.hostWindow());
}

void InstallMaintenanceCommands(WindowCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiDatabaseBackup"), [&host] { DatabaseBackupClick(host); });
    host.bindCommand(QStringLiteral("tbiDatabaseRestore"), [&host] { DatabaseRestoreClick(host, false); });
    host.bindCommand(QStringLiteral("tbiRestoreLastDatabaseBackup"), [&host] { DatabaseRestoreClick(host, true); });
    host.bindCommand(QStringLiteral("tbiDatabaseExport"), [&host] { DatabaseExportClick(host); });
    InstallArchiveCommands(host);
    // Reading the trail needs no log-in and no lock.
    host.bindCommand(QStringLiteral("tbiAuditLog"), [&host] { ShowAuditLog(host.hostWindow()); });
}
