#include "startupservices.h"

#include "core/appglobals.h"
#include "core/forms/waitcursor.h"
#include "core/forms/windowcommandhost.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/schema.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/shareddatabase.h"
#include "core/users/usersession.h"
#include "core/messages.h"
#include "exchange/teamworking.h"
#include "maintenance/autobackup.h"
#include "maintenance/backuplocations.h"
#include "maintenance/databaserestore.h"
#include "maintenance/forms/upgradewizards.h"
#include "maintenance/workfiles.h"
#include "orders/charttemplates.h"
#include "platform/clock.h"
#include "reference/defaultrows.h"

SubsystemStartupServices::SubsystemStartupServices(WindowCommandHost &host,
                                                   std::function<void(const QString &)> showStatus)
    : host_(host)
    , showStatus_(std::move(showStatus))
{
}

void SubsystemStartupServices::removeAbandonedWorkFiles()
{
    // Under the lock no other computer is backing up, restoring or archiving:
    // whatever work files lie about belong to runs that were killed.
    {
        DatabaseLockScope lock(host_.sharedDatabase(), QLatin1String(Actions::AutomatedDatabaseBackup));
        if (lock.locked())
            RemoveAbandonedWorkFiles();
    }
    // A killed sharing wizard's copy lies in the folder it shared into, under
    // that folder's lock (taken after this one is released: it may be the same).
    TeamWorking::RemoveAbandonedSharingCopy();
}

DailyBackupResult SubsystemStartupServices::createDailyBackups(const QString &databasePath)
{
    // One day throughout: a start that passes midnight copies for the day
    // it found the copies due, and only after the check of that run.
    const QDate day = Clock::today();
    if (!DailyBackupsDue(day))
        return DailyBackupResult::NotDue;
    // Another computer working on the shared file only costs today's backups.
    // Under the lock the others' changes wait for it instead of failing
    // behind the read of the whole file.
    DatabaseLockScope lock(host_.sharedDatabase(), QLatin1String(Actions::AutomatedDatabaseBackup));
    if (!lock.locked())
        return DailyBackupResult::LockRefused;
    WaitCursor wait;
    if (checkDatabaseFile(databasePath) == DatabaseFileCheck::Damaged)
        return DailyBackupResult::Damaged;
    CreateAutoBackup(showStatus_, day);
    CreateLocalAutoBackup(showStatus_, day);
    host_.updateRestoreMenuCaptions();
    return DailyBackupResult::Made;
}

std::optional<DatabaseFileCheck> SubsystemStartupServices::checkWholeDatabaseFile(const QString &databasePath)
{
    // As for the backups: under the lock the others' changes are refused
    // with a word instead of failing behind the read.
    DatabaseLockScope lock(host_.sharedDatabase(), QLatin1String(Actions::AutomatedDatabaseBackup));
    if (!lock.locked())
        return std::nullopt;
    WaitCursor wait;
    return checkDatabaseFile(databasePath);
}

void SubsystemStartupServices::addMissingLayoutIndexes()
{
    QSqlDatabase db = TdmOrders::dbKavelund();
    if (!LayoutIndexesMissing(db))
        return;
    // Building an index writes for as long as it reads its table: another
    // computer's change is refused by the lock meanwhile, and does not fail
    // waiting behind it.
    DatabaseLockScope lock(host_.sharedDatabase(), QLatin1String(Actions::AutomatedDatabaseBackup));
    if (lock.locked())
        AddMissingLayoutIndexes(db);
}

DatabaseBackupOffer SubsystemStartupServices::newestDatabaseBackup()
{
    const NewestBackup newest = NewestDatabaseBackup();
    return {newest.path, newest.written, newest.automatic, PreRestoralPath(), newest.damaged, newest.notRegular};
}

bool SubsystemStartupServices::restoreDatabaseBackup(const DatabaseBackupOffer &backup, const QString &databasePath)
{
    // As the restore commands: the others are kept out meanwhile (a refusal
    // shows who holds the database), no audit row, and an update notice so
    // that they reload. No administrator's log-in: the users are in the
    // damaged file.
    DatabaseLockScope lock(host_.sharedDatabase(), QLatin1String(backup.automatic ? Actions::RestoreAutomaticBackup
                                                                                   : Actions::RestoreManualBackup));
    if (!lock.locked())
        return false;
    QString reason;
    bool restored = false;
    {
        WaitCursor wait;
        restored = RestoreDatabaseBackup(backup.path, databasePath, backup.damagedKeptAs, &reason);
    }
    if (!restored) {
        ShowTaskMessage(RestoreFailedText(backup.automatic, reason), IconError, ButtonOk);
        return false;
    }
    lock.changed();
    host_.updateRestoreMenuCaptions();
    ShowInfoMessage(RestoreCompletedText(backup.automatic));
    return true;
}

void SubsystemStartupServices::runUpgradeWizard(DatabaseUpgrade upgrade, const QString &databasePath)
{
    ModalDialogScope modal;
    RunDatabaseUpgradeWizard(upgrade, databasePath, false, host_.hostWindow());
}

bool SubsystemStartupServices::addDefaultCarriersAndDeliveryPrices()
{
    return AddDefaultCarriersAndDeliveryPrices(TdmOrders::dbKavelund());
}

bool SubsystemStartupServices::addDefaultCurrencies()
{
    return AddDefaultCurrencies(TdmOrders::dbKavelund());
}

bool SubsystemStartupServices::addDefaultDepartmentCodes()
{
    return AddDefaultDepartmentCodes(TdmOrders::dbKavelund());
}

bool SubsystemStartupServices::addDefaultChartTemplates()
{
    return AddDefaultChartTemplates(TdmOrders::dbKavelund());
}

bool SubsystemStartupServices::addDefaultPurchasersAndPaymentMethods()
{
    return AddDefaultPurchasersAndPaymentMethods(TdmOrders::dbKavelund());
}

bool SubsystemStartupServices::addOwnCompanyShippingAddress()
{
    return AddOwnCompanyShippingAddress(TdmOrders::dbKavelund()) > 0;
}

bool SubsystemStartupServices::addDefaultOrderUnits()
{
    return AddDefaultOrderUnits(TdmOrders::dbKavelund());
}

void SubsystemStartupServices::loadUsers(bool databaseWritable)
{
    host_.userSession().Users().setDatabaseWritable(databaseWritable);
    host_.userSession().LoadUsers();
}

void SubsystemStartupServices::startUpdatePoll()
{
    host_.sharedDatabase().RestartUpdatePoll();
}
