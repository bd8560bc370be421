#include "exchange/forms/exchangeservices.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "exchange/forms/actlinkcommands.h"
#include "exchange/forms/importcommands.h"
#include "exchange/forms/webupdate.h"
#include "platform/clock.h"
#include "orders/forms/ordercommandhost.h"

namespace ExchangeServices {

int RunStartupWizard(QWidget *)
{
    return 0;
}

void ShowTutorial(QWidget *)
{
}

void ShowTips(QWidget *)
{
}

void RunWeeklyWebUpdateCheck(QWidget *mainWindow, WebUpdateHost *host)
{
    TSettings &settings = App().Settings;
    if (!WeeklyWebUpdateDue(settings, Clock::today()))
        return;
    settings.LastWeeklyCheck = Clock::today();
    SaveSettings();
    ShowWebUpdate(mainWindow, host);
}

void ShowAbout(QWidget *)
{
    ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME")) + QStringLiteral("\n\n") + TranslateText(QStringLiteral("Version"))
                        + QLatin1Char(' ') + QLatin1String(Product::Version) + QStringLiteral("\n") + TranslateText(QStringLiteral("Build"))
                        + QLatin1Char(' ') + QLatin1String(Product::Build));
}

void NewOrderFromAct(OrderCommandHost &host, const ContactManagerFactory &contactManager)
{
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
    host.bindCommand(QStringLiteral("tbiAbout"), [&host] { ExchangeServices::ShowAbout(host.hostWindow()); });
    host.bindCommand(QStringLiteral("tbiWebUpdate"),
                     [&host, webUpdate] { ExchangeServices::ShowWebUpdate(host.hostWindow(), webUpdate); });
    InstallImportCommands(host, contactManager);
    InstallActLinkCommands(host, contactManager);
}
