#include "guardedcommand.h"

#include "core/commandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/shareddatabase.h"
#include "core/users/usersession.h"

GuardedCommand::GuardedCommand(CommandHost &host, Right right, const QString &action)
    : host_(host)
{
    UserSession &users = host.userSession();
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
    SharedDatabase &shared = host.sharedDatabase();
    // A command run inside another one leaves the poll to the outer command.
    pollStopped_ = !shared.commandRunning();
    if (shared.ReloadIfChangedByOther())
        return;
    if (!shared.LockDatabase(true, action, ActionIsAudited(action), ActionIsSilent(action)))
        return;
    begun_ = true;
}

GuardedCommand::~GuardedCommand()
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
    if (begun_) {
        begun_ = false;
        if (changed_ && reload_) {
            host_.reloadOrders();
            shared.MarkRefreshed();
        }
        shared.UnlockDatabase(changed_);
    }
    if (pollStopped_) {
        pollStopped_ = false;
        shared.RestartUpdatePoll();
    }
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
