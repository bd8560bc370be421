/*
 * Builds the chart commands' host by passing log-in, rights and user lookup to the user session,
 * and reload and lock to the shared database. Dialogs, e-mail, PDF, status saving and view
 * refreshes go to hooks. Commands are expected to call reloadIfChangedByOther, then lockDatabase,
 * then unlockDatabase. The reload step records whether it stopped the update poll. A reload that
 * happened, a refused lock, or an unlock restarts the poll through restartPoll only in that case.
 */
#include "chartcommandadapter.h"

#include "core/commandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/shareddatabase.h"
#include "core/users/usersession.h"
#include "platform/messageservice.h"

CommandChartHost::CommandChartHost(CommandHost &host, Hooks hooks)
    : host_(host)
    , hooks_(std::move(hooks))
{
}

QString CommandChartHost::loggedInUserName()
{
    host_.userSession().LogOutIfDeleted();
    return host_.userSession().LoggedInUserName;
}

void CommandChartHost::logIn()
{
    // A cancelled log-in leaves nobody logged in, which the rule reports.
    host_.userSession().LogIn();
}

std::optional<ChartUser> CommandChartHost::findUser(const QString &userName)
{
    // The match ignores case; only the fields the chart rules read are copied, and nullopt means
    // no such user.
    const TUser *user = host_.userSession().Users().findUser(userName, Qt::CaseInsensitive);
    if (!user)
        return std::nullopt;
    ChartUser out;
    out.UserID = user->UserID;
    out.UserName = user->UserName;
    out.Administrator = user->Administrator;
    out.UserLevel = user->UserLevel;
    out.AuthorisationLevel = user->AuthorisationLevel;
    return out;
}

void CommandChartHost::showReceivedItems(TOrder &order)
{
    if (hooks_.showReceivedItems)
        hooks_.showReceivedItems(order);
}

int CommandChartHost::composeStageEmail(TOrder &order, TGraphicalState &stage, bool attachOrderPdf,
                                        const QString &stageTitle)
{
    // With no hook the result is mrCancel, as if the user had cancelled the e-mail.
    return hooks_.composeStageEmail ? hooks_.composeStageEmail(order, stage, attachOrderPdf, stageTitle) : mrCancel;
}

void CommandChartHost::saveOrderPdf(TOrder &order)
{
    if (hooks_.saveOrderPdf)
        hooks_.saveOrderPdf(order);
}

bool CommandChartHost::checkEditRight()
{
    return host_.userSession().CheckEditRight();
}

bool CommandChartHost::reloadIfChangedByOther()
{
    SharedDatabase &shared = host_.sharedDatabase();
    // A command run inside another one leaves the poll to the outer command.
    pollStopped_ = !shared.commandRunning();
    if (shared.ReloadIfChangedByOther()) {
        restartPoll();
        return true;
    }
    return false;
}

bool CommandChartHost::lockDatabase(const QString &action)
{
    // Whether the lock leaves an audit row and whether a lock held by another computer is shown
    // both follow from the action text.
    if (host_.sharedDatabase().LockDatabase(true, action, ActionIsAudited(action), ActionIsSilent(action)))
        return true;
    // A refused lock ends the command here, so the poll stopped by the reload step must run again
    // now.
    restartPoll();
    return false;
}

void CommandChartHost::unlockDatabase(bool writeUpdateNotice)
{
    host_.sharedDatabase().UnlockDatabase(writeUpdateNotice);
    restartPoll();
}

void CommandChartHost::restartPoll()
{
    // Clearing the flag makes a second call a no-op, so the poll is restarted at most once per
    // command.
    if (!pollStopped_)
        return;
    pollStopped_ = false;
    host_.sharedDatabase().RestartUpdatePoll();
}

bool CommandChartHost::saveOrderStatus(TOrder &order)
{
    return hooks_.saveOrderStatus ? hooks_.saveOrderStatus(order) : false;
}

void CommandChartHost::repaintOrderTree()
{
    if (hooks_.repaintOrderTree)
        hooks_.repaintOrderTree();
}

void CommandChartHost::refreshSummaryPanels()
{
    if (hooks_.refreshSummaryPanels)
        hooks_.refreshSummaryPanels();
}

void CommandChartHost::reloadOrders()
{
    host_.reloadOrders();
}
