/*
 * Binds six toolbar command names of the main window to handlers for the help file, the language
 * choice, logging in and out, the user manager and the options.
 */
#include "core/forms/corecommands.h"

#include "core/forms/newoptions.h"
#include "core/forms/selectlanguage.h"
#include "core/forms/usermanager.h"
#include "core/forms/windowcommandhost.h"
#include "core/messages.h"
#include "core/users/usersession.h"

void InstallCoreCommands(WindowCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiHelpContents"), [] { ShowHelpFile(); });
    // These lambdas hold host by reference, so the host must outlive the commands it binds.
    host.bindCommand(QStringLiteral("tbiSelectLanguage"), [&host] { SelectLanguageClick(host.hostWindow()); });
    host.bindCommand(QStringLiteral("tbiLogIn"), [&host] { host.userSession().LogIn(); });
    host.bindCommand(QStringLiteral("tbiLogOut"), [&host] { host.userSession().tbiLogOutClick(); });
    host.bindCommand(QStringLiteral("tbiManageUsers"), [&host] { tbiManageUsersClick(host); });
    host.bindCommand(QStringLiteral("tbiOptions"), [&host] { tbiOptionsClick(host); });
}
