/*
 * Entry points the main window calls for the first-run wizard, tutorial, tips, About box, weekly
 * web update and a new order from the contact manager. It also binds the command groups on the
 * order host. Most of these functions hand straight on to a dialog or helper; the web update and
 * order paths add a date check and a modal or missing-manager check first.
 */
#include "exchange/forms/exchangeservices.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/messages.h"
#include "exchange/forms/actlinkcommands.h"
#include "exchange/forms/importcommands.h"
#include "exchange/forms/informationcommands.h"
#include "exchange/forms/informationdialogs.h"
#include "exchange/forms/supportcommands.h"
#include "exchange/forms/teamworkingwizard.h"
#include "exchange/forms/webupdate.h"
#include "platform/clock.h"
#include "exchange/forms/startupwizard.h"
#include "orders/forms/ordercommandhost.h"

namespace ExchangeServices {

int RunStartupWizard(QWidget *mainWindow, const ContactManagerFactory &contactManager)
{
    return RunStartupWizardDialog(mainWindow, contactManager);
}

void ShowTutorial(QWidget *mainWindow)
{
    // The empty setup lambda shows the form without configuring it.
    ShowFormModal<TfrmTutorial>(mainWindow, [](TfrmTutorial &) {});
}

void ShowTips(QWidget *mainWindow)
{
    ShowFormModal<TfrmTips>(mainWindow, [](TfrmTips &) {});
}

void RunWeeklyWebUpdateCheck(QWidget *mainWindow, WebUpdateHost *host)
{
    TSettings &settings = App().Settings;
    // When the check is due, the date is stamped and saved before the update dialog appears, so a
    // cancelled update is not offered again until the interval passes.
    if (!WeeklyWebUpdateDue(settings, Clock::today()))
        return;
    settings.LastWeeklyCheck = Clock::today();
    SaveSettings();
    ShowWebUpdate(mainWindow, host);
}

void ShowAbout(QWidget *mainWindow)
{
    ShowFormModal<TAboutBox>(mainWindow, [](TAboutBox &) {});
}

void NewOrderFromAct(OrderCommandHost &host, const ContactManagerFactory &contactManager)
{
    // The command is dropped while a modal dialog is open. A null manager means the contact
    // manager is not installed; otherwise the manager lives until the order wizard returns.
    if (ModalDialogOpen())
        return;
    const std::unique_ptr<ContactManager> manager = MakeContactManager(contactManager);
    if (!manager) {
        ShowInfoMessage(ActNotInstalledMessage());
        return;
    }
    RunOrderWizardForActContact(host, *manager);
}

} // namespace ExchangeServices

void InstallExchangeCommands(OrderCommandHost &host, const ContactManagerFactory &contactManager,
                             WebUpdateHost *webUpdate)
{
    InstallInformationCommands(host);
    // The lambda holds host by reference, so the host must outlive this binding.
    host.bindCommand(QStringLiteral("tbiWebUpdate"),
                     [&host, webUpdate] { ExchangeServices::ShowWebUpdate(host.hostWindow(), webUpdate); });
    InstallImportCommands(host, contactManager);
    InstallActLinkCommands(host, contactManager);
    InstallSupportCommands(host);
    InstallTeamWorkingCommands(host);
}
