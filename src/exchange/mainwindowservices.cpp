#include "mainwindowservices.h"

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

void NewOrderFromAct(QWidget *)
{
}

} // namespace ExchangeServices
