#include "guardedcommand.h"

#include "core/commandhost.h"
#include "core/database/connection.h"
#include "core/lock/actiontexts.h"
#include "core/lock/shareddatabase.h"
#include "core/users/usersession.h"

#include <exception>
#include <utility>

GuardedCommand::GuardedCommand(CommandHost &host, Right right, const QString &action)
    : host_(host)
    , loaded_(host.loadOrdersPutAway())
    , uncaught_(std::uncaught_exceptions())
    , refused_(host.sharedDatabase().database())
    , storedBefore_(StoredTransactions(host.sharedDatabase().database()))
{
    UserSession &users = host.userSession();
    SharedDatabase &shared = host.sharedDatabase();
    // The load has told why it stopped: that is all the user hears.
    if (!loaded_) {
        ended_ = true;
        return;
    }
    // Nothing more goes into a file found damaged: no log-in, no lock; the
    // end names the damage again.
    if (databaseDamageMet(shared.database()))
        return;
    const int reloads = shared.reloadCount();
    switch (right) {
    case Right::Add:
        if (!users.CheckAddRight())
            return;
        break;
    case Right::Edit:
        if (!users.CheckEditRight())
            return;
        break;
    case Right::Administrator:
        if (!users.AdministratorLogin())
            return;
        break;
    case Right::None:
        break;
    }
    // A log-in during the check may have read everything again (storing a
    // password is a command of its own): what this one began on may be gone.
    if (shared.reloadCount() != reloads)
        return;
    // A command run inside another one leaves the poll to the outer command.
    outermost_ = !shared.commandRunning();
    if (shared.ReloadIfChangedByOther())
        return;
    if (!shared.LockDatabase(true, action, ActionIsAudited(action), ActionIsSilent(action)))
        return;
    begun_ = true;
}

GuardedCommand::~GuardedCommand() noexcept(false)
{
    end();
}

void GuardedCommand::changed(bool reloadOrders)
{
    changed_ = true;
    reload_ = reload_ && reloadOrders;
}

void GuardedCommand::end()
{
    SharedDatabase &shared = host_.sharedDatabase();
    const QSqlDatabase db = shared.database();
    std::exception_ptr reloadFailure;
    const bool damaged = databaseDamageMet(db);
    if (begun_) {
        begun_ = false;
        const bool failed = std::uncaught_exceptions() > uncaught_;
        // Left by an exception, the loaded orders may hold changes that were
        // rolled back, and a refused write met data that another computer
        // changed: the screen must show what is stored. The outermost command
        // reloads once for all.
        // A damaged file's list is not read: the host's offer replaces it.
        if (!damaged && ((changed_ && reload_) || ((failed || refused_.any()) && outermost_))) {
            try {
                host_.reloadOrders();
                shared.MarkRefreshed();
            } catch (...) {
                // A failing reload while another exception unwinds is dropped
                // (it would end the program); otherwise it goes on once the
                // lock is released.
                if (!failed)
                    reloadFailure = std::current_exception();
            }
        }
        // Damage met, by the command or by the reload after it: what it
        // stored before is in the file, and the user is told so. The others
        // reload only what was stored.
        const bool stored = StoredTransactions(db) != storedBefore_;
        // Damage that the audit row of a command which stored nothing meets
        // leaves no notice either.
        shared.WriteLeftAuditRows();
        const bool damagedNow = databaseDamageMet(db);
        if (damagedNow && stored)
            noteDatabaseDamageAfterStoring(db);
        shared.UnlockDatabase(changed_ && (stored || !damagedNow));
    }
    if (outermost_) {
        outermost_ = false;
        shared.RestartUpdatePoll();
    }
    // Told once the lock is let go (the offer may restore a backup), and by
    // the outermost command only; not while an exception unwinds.
    if (!std::exchange(ended_, true) && !shared.commandRunning() && databaseDamageMet(db)
        && std::uncaught_exceptions() <= uncaught_)
        host_.databaseDamaged();
    if (reloadFailure)
        std::rethrow_exception(reloadFailure);
}

bool RefusedForDamage(CommandHost &host)
{
    if (!host.loadOrdersPutAway())
        return true;
    if (!databaseDamageMet(host.sharedDatabase().database()))
        return false;
    host.databaseDamaged();
    return true;
}

DatabaseLockScope::DatabaseLockScope(SharedDatabase &shared, const QString &action)
    : shared_(shared)
{
    locked_ = shared.LockDatabase(true, action, ActionIsAudited(action), ActionIsSilent(action));
}

DatabaseLockScope::~DatabaseLockScope()
{
    if (locked_)
        shared_.UnlockDatabase(changed_);
}
