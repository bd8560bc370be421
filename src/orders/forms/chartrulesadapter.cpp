/*
 * Implements the chart rules' host: user name, log-in and user look-up go to the user session, and
 * the received-items dialog, stage e-mail and order PDF go to the hooks, each skipped when empty.
 */
#include "orders/forms/chartrulesadapter.h"

#include "core/commandhost.h"
#include "core/users/usersession.h"
#include "platform/messageservice.h"

SessionChartRules::SessionChartRules(CommandHost &host, Hooks hooks)
    : host_(host)
    , hooks_(std::move(hooks))
{
}

QString SessionChartRules::loggedInUserName()
{
    host_.userSession().LogOutIfDeleted();
    return host_.userSession().LoggedInUserName;
}

void SessionChartRules::logIn()
{
    // A cancelled log-in leaves nobody logged in, which the rule reports.
    host_.userSession().LogIn();
}

std::optional<ChartUser> SessionChartRules::findUser(const QString &userName)
{
    // Matches the name without regard to case; an unknown name gives no user.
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

void SessionChartRules::showReceivedItems(TOrder &order)
{
    if (hooks_.showReceivedItems)
        hooks_.showReceivedItems(order);
}

int SessionChartRules::composeStageEmail(TOrder &order, TGraphicalState &stage, bool attachOrderPdf,
                                         const QString &stageTitle)
{
    // With no e-mail hook the answer is mrCancel, as if the user had cancelled the e-mail.
    return hooks_.composeStageEmail ? hooks_.composeStageEmail(order, stage, attachOrderPdf, stageTitle) : mrCancel;
}

void SessionChartRules::saveOrderPdf(TOrder &order)
{
    if (hooks_.saveOrderPdf)
        hooks_.saveOrderPdf(order);
}
