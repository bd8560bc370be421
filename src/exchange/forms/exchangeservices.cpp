#include "exchange/forms/exchangeservices.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "exchange/forms/actlinkcommands.h"
#include "exchange/forms/importcommands.h"
#include "exchange/forms/startupwizard.h"
#include "orders/forms/ordercommandhost.h"

namespace ExchangeServices {

int RunStartupWizard(QWidget *mainWindow, const ContactManagerFactory &contactManager)
{
    return RunStartupWizardDialog(mainWindow, contactManager);
}

void ShowTutorial(QWidget *)
{
}

void ShowTips(QWidget *)
{
}

void RunWeeklyWebUpdateCheck(QWidget *)
{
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

void InstallExchangeCommands(OrderCommandHost &host, const ContactManagerFactory &contactManager)
{
    host.bindCommand(QStringLiteral("tbiAbout"), [&host] { ExchangeServices::ShowAbout(host.hostWindow()); });
    InstallImportCommands(host, contactManager);
    InstallActLinkCommands(host, contactManager);
}
