/*
 * Keeps who is logged in as a name and turns that name into a user record for the rights checks of
 * the commands. LoadUsers rereads the list and logs out a user who has since been hidden, and each
 * rights check does the same before anything else. When nobody is logged in, a check opens the
 * log-in window; the window reports a correct password through logInAccepted, and LogIn then takes
 * that name. Lookups by name ignore case, and a hidden user counts as no user.
 */
#include "usersession.h"

#include "core/commandhost.h"
#include "core/messages.h"

UserSession::UserSession(CommandHost &host)
    : host_(host)
{
}

bool UserSession::LoadUsers()
{
    // The reread result is returned only after the logged-in name is checked against the fresh
    // list, so a deletion made elsewhere takes effect at once.
    const bool loaded = users_.LoadUsers(host_.sharedDatabaseSettings().UserName);
    LogOutIfDeleted();
    return loaded;
}

void UserSession::LogOutIfDeleted()
{
    // Deleting a user only hides the row, and another computer may have done
    // it: the name must not keep its rights for the rest of this session.
    const TUser *user = LoggedInUserName.isEmpty() ? nullptr : users_.findUser(LoggedInUserName, Qt::CaseInsensitive);
    if (user && user->UserHidden)
        tbiLogOutClick();
}

QString UserSession::LogIn()
{
    if (!host_.showLogIn(*this))
        return QLatin1String(TerminateProgramSignalled);
    // The name is the one the window last passed to logInAccepted, not anything LogIn itself
    // receives.
    LoggedInUserName = LastLoggedInName;
    host_.showLoggedInUser(LoggedInUserName);
    return LoggedInUserName;
}

void UserSession::logInAccepted(const QString &userName)
{
    LastLoggedInName = userName;
    host_.saveSettings();
}

void UserSession::tbiLogOutClick()
{
    LoggedInUserName.clear();
    host_.showLoggedInUser(TranslateText(QStringLiteral("Not Logged In")));
}

const TUser *UserSession::LoggedInUser() const
{
    const TUser *user = LoggedInUserName.isEmpty() ? nullptr : users_.findUser(LoggedInUserName, Qt::CaseInsensitive);
    // A hidden row still matches by name, so it is filtered here rather than in the lookup.
    return user && !user->UserHidden ? user : nullptr;
}

const TUser *UserSession::userForRightsCheck(const char *notLoggedInText)
{
    LogOutIfDeleted();
    // A cancelled log-in leaves the name empty; its TerminateProgramSignalled result is not used
    // here, the second emptiness check below covers it.
    if (LoggedInUserName.isEmpty())
        LogIn();
    if (LoggedInUserName.isEmpty()) {
        ShowInfoMessage(TranslateText(notLoggedInText));
        return nullptr;
    }
    // A name can be set yet match no visible user, which is reported apart from "not logged in".
    const TUser *user = LoggedInUser();
    if (!user)
        ShowInfoMessage(TranslateText("An error occurred while trying to lookup the information for the currently "
                                      "logged in User."));
    return user;
}

bool UserSession::CheckEditRight()
{
    const TUser *user = userForRightsCheck("You must log in as a User with Editing rights before attempting to Edit.");
    if (!user)
        return false;
    if (UserMayEdit(*user))
        return true;
    // Add-only users are told they may add; any other refused level is told it may only view.
    ShowInfoMessage(user->UserLevel == UserLevelAddOnly
                        ? TranslateText("You can only Add Orders/Quote, not Edit them.  Please contact your "
                                        "Administrator for further advice.")
                        : TranslateText("You can only View Orders/Quotes, not Edit them.  Please contact your "
                                        "Administrator for further advice."));
    return false;
}

bool UserSession::CheckAddRight()
{
    const TUser *user = userForRightsCheck("You must log in as a User with Add rights before attempting to Add.");
    if (!user)
        return false;
    if (UserMayAdd(*user))
        return true;
    ShowInfoMessage(TranslateText("You can only View Orders/Quotes, not Add them.  Please contact your "
                                  "Administrator for further advice."));
    return false;
}

bool UserSession::AdministratorLogin()
{
    return host_.showAdministratorLogIn(users_);
}

QString UserSession::GetUserNameByID(int userID) const
{
    return ::GetUserNameByID(users_.database(), userID);
}
