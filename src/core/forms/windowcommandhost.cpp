/*
 * Implements CommandHost's three dialog steps by calling the matching free functions, with
 * hostWindow() as their owner; the administrator log-in also passes this host along.
 */
#include "core/forms/windowcommandhost.h"

#include "core/forms/databaseinuse.h"
#include "core/forms/useradminlogin.h"
#include "core/forms/userlogin.h"

bool WindowCommandHost::showLogIn(UserSession &session)
{
    return ShowUserLogIn(session, hostWindow());
}

bool WindowCommandHost::showAdministratorLogIn(UserList &users)
{
    return ShowAdministratorLogIn(*this, users, hostWindow());
}

void WindowCommandHost::showDatabaseInUse(const QString &userName, const QString &action)
{
    ShowDatabaseInUse(userName, action, hostWindow());
}
