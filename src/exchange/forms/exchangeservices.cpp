#include "exchange/forms/exchangeservices.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "exchange/contactmanager.h"
#include "exchange/forms/importcommands.h"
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

void RunWeeklyWebUpdateCheck(QWidget *)
{
}

void ShowAbout(QWidget *)
{
    ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME")) + QStringLiteral("\n\n") + TranslateText(QStringLiteral("Version"))
                        + QLatin1Char(' ') + QLatin1String(Product::Version) + QStringLiteral("\n") + TranslateText(QStringLiteral("Build"))
                        + QLatin1Char(' ') + QLatin1String(Product::Build));
}

void NewOrderFromAct(QWidget *)
{
}

} // namespace ExchangeServices

void InstallExchangeCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiAbout"), [&host] { ExchangeServices::ShowAbout(host.hostWindow()); });
    // No contact manager is linked in yet: the ACT! import shows nothing.
    InstallImportCommands(host, []() -> std::unique_ptr<ContactManager> { return nullptr; });
}
