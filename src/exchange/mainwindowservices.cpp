/*
 * Groups the main window's service calls under ExchangeServices; ShowAbout shows the program's
 * name, version and build in an information message over the window passed in.
 */
#include "mainwindowservices.h"

#include "core/appglobals.h"
#include "core/dialoghelpers.h"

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

void ShowAbout(QWidget *mainWindow)
{
    // Only the labels pass through TranslateText; the version and build are appended as Latin-1
    // text, each on its own line.
    ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME")) + QStringLiteral("\n\n") + TranslateText(QStringLiteral("Version"))
                        + QLatin1Char(' ') + QLatin1String(Product::Version) + QStringLiteral("\n") + TranslateText(QStringLiteral("Build"))
                        + QLatin1Char(' ') + QLatin1String(Product::Build),
                    mainWindow);
}

void NewOrderFromAct(QWidget *)
{
}

} // namespace ExchangeServices
