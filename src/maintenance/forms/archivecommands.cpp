/*
 * Binds the host window's three archive commands and carries them out. Opening an archive works on
 * the program's one connection: it is switched to the chosen file, upgraded if older, and its
 * version is checked. On any failure it is switched back to the live location from the settings,
 * so the window is never left on a half-opened archive. Closing reconnects to the live location
 * after a confirmation. Archiving runs inside a GuardedCommand and reports a change only when the
 * dialog says a run completed. In each path the connection is switched before the archive mode is
 * set and the orders are reloaded.
 */
#include "archivecommands.h"

#include "core/appglobals.h"
#include "core/databaseconnection.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/translation.h"
#include "core/users/usersession.h"
#include "core/database/dmorders.h"
#include "maintenance/backuplocations.h"
#include "maintenance/forms/archivedatabase.h"
#include "maintenance/forms/upgradewizards.h"

#include <QFileDialog>

namespace {

// Points the connection at path and shows it; false when it did not open.
bool connectTo(WindowCommandHost &host, const QString &path)
{
    // The caption is shown even when the switch failed, so the window's connection display always
    // follows the last attempt. Callers decide from connected alone what to do next.
    const DatabaseConnectionCaption caption = SwitchDatabaseConnection(path);
    host.showDatabaseConnection(caption.text, caption.hint);
    return caption.connected;
}

// Only an existing file may be chosen, starting in the archive folder. The caller takes an empty
// result as a cancel and does nothing.
QString chooseArchive(QWidget *owner)
{
    QFileDialog dialog(owner, TranslateText(QStringLiteral("Please select an Archived PROGRAM_NAME database.")));
    dialog.setObjectName(QStringLiteral("odlgArchiveDatabase"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(TranslateText(QStringLiteral("Archived PROGRAM_NAME Databases (*.mdb)")));
    dialog.setDirectory(ArchiveDatabaseFolder());
    return ChosenFile(dialog);
}

// Brings the archive at path to the current version. False after the user
// was told why it cannot be shown.
bool openArchive(WindowCommandHost &host, const QString &path)
{
    if (!connectTo(host, path))
        return false;
    // Taken after connectTo has pointed the connection at path, so the upgrade chain works on the
    // archive and not on the live file.
    QSqlDatabase db = TdmOrders::dbKavelund();
    // An older archive is upgraded as the live database is at start, but
    // changes no setting and leaves the live order PDFs alone.
    if (!RunUpgradeChain(db, path, [&host, &path](DatabaseUpgrade upgrade) {
            RunDatabaseUpgradeWizard(upgrade, path, true, host.hostWindow());
        })) {
        // An upgrade chain that fails gets the same text as a failed start. The caller then moves
        // the connection back to the live database.
        ShowTaskMessage(
            TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was initialising the Database Link.  "
                                         "This may have occurred due to a problem with the Installation, an Upgrade "
                                         "or with your computer."))
                + QStringLiteral("\n\n")
                + TranslateText(QStringLiteral("To prevent problems occurring, your Order Information will not be "
                                               "loaded.  Please note that PROGRAM_NAME may encounter other errors if "
                                               "you continue to use it."))
                + QStringLiteral("\n\n")
                + TranslateText(QStringLiteral("To repair your Database, please see the PROGRAM_NAME Help File for "
                                               "information on contacting our Support team.")),
            IconError, ButtonOk);
        return false;
    }
    QString version;
    QString expected;
    QString notes;
    // The version found and the version expected are filled in by the check and shown side by
    // side, so the user sees how far apart they are.
    if (!CheckDatabaseVersion(version, expected, notes)) {
        ShowInfoMessage(TranslateText(QStringLiteral("The selected Database version is not compatible with the "
                                                     "Archive Database feature in this version of Kavelund "
                                                     "PROGRAM_NAME."))
                        + QStringLiteral("\n\n") + TranslateText(QStringLiteral("Expected Version:"))
                        + QLatin1Char(' ') + expected + QLatin1Char('\n')
                        + TranslateText(QStringLiteral("Database Version:")) + QLatin1Char(' ') + version);
        return false;
    }
    // True leaves the connection on the archive. The caller sets the archive mode and reloads.
    return true;
}

} // namespace

void ArchiveDatabaseClick(WindowCommandHost &host)
{
    // Archiving needs the Administrator right. When the guarded command does not begin, nothing is
    // shown.
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::ArchivingDatabase));
    if (!cmd.begun())
        return;
    // The other computers reload: the archived orders left the live file.
    if (ShowArchiveDatabase(host.hostWindow()))
        cmd.changed();
}

void OpenArchivedDatabaseClick(WindowCommandHost &host)
{
    // Nothing happens unless the administrator login succeeds.
    if (!host.userSession().AdministratorLogin())
        return;
    const QString path = chooseArchive(host.hostWindow());
    if (path.isEmpty())
        return;
    // connectTo may already have succeeded before the upgrade or version check failed. The
    // connection is therefore always put back on the live location, the mode cleared and the
    // orders reloaded, which leaves the window as it was before.
    if (!openArchive(host, path)) {
        host.setArchiveMode(false);
        connectTo(host, App().Settings.DatabaseLocation);
        host.reloadOrders();
        return;
    }
    // The mode is set before the reload, so the orders are shown from the archive in the mode
    // where nothing can be changed.
    host.setArchiveMode(true);
    host.reloadOrders();
    ShowInfoMessage(TranslateText(QStringLiteral("The Archived Database is now open.  To return to your normal "
                                                 "Database, select the File->Database->Close Archived Database... "
                                                 "menu option.")));
}

void CloseArchivedDatabaseClick(WindowCommandHost &host)
{
    if (!host.archiveMode()) {
        ShowInfoMessage(TranslateText(QStringLiteral("There is currently no Archived Database open.")));
        return;
    }
    // Only an explicit No cancels. Any other answer goes on to close the archive.
    if (ShowTaskMessage(TranslateText(QStringLiteral("Are you sure you wish to close the currently open Archived "
                                                     "Database and revert to your normal Database?")),
                        IconQuestion, ButtonYes | ButtonNo)
        == mrNo)
        return;
    connectTo(host, App().Settings.DatabaseLocation);
    host.setArchiveMode(false);
    host.reloadOrders();
}

void InstallArchiveCommands(WindowCommandHost &host)
{
    // The lambdas keep host by reference, so host must outlive the bound commands.
    host.bindCommand(QStringLiteral("tbiArchiveDatabase"), [&host] { ArchiveDatabaseClick(host); });
    host.bindCommand(QStringLiteral("tbiOpenArchivedDatabase"), [&host] { OpenArchivedDatabaseClick(host); });
    host.bindCommand(QStringLiteral("tbiCloseArchivedDatabase"), [&host] { CloseArchivedDatabaseClick(host); });
}
