#pragma once

#include "exchange/actlink.h"

class QWidget;
class OrderCommandHost;
class WebUpdateHost;

// What the main window asks of the wizards and support dialogs. Each does the
// least until its own forms exist.
namespace ExchangeServices {
// The first-run wizard on the program's settings; its supplier import from
// ACT! reads the contact manager the factory makes. Returns the wizard's
// modal result.
int RunStartupWizard(QWidget *mainWindow, const ContactManagerFactory &contactManager);
// The tutorial and tips dialogs shown at start when their settings are on.
void ShowTutorial(QWidget *mainWindow);
void ShowTips(QWidget *mainWindow);
// Offers the web update once a week: when the weekly check is on, web update
// is not disabled and more than 7 days have passed since the last check
// (which is then set to today and saved).
void RunWeeklyWebUpdateCheck(QWidget *mainWindow, WebUpdateHost *host);
// The About box.
void ShowAbout(QWidget *mainWindow);
// A new order for the current contact of the contact manager the factory
// makes (none: the user is told it is not installed); dropped while a
// command's dialog is open.
void NewOrderFromAct(OrderCommandHost &host, const ContactManagerFactory &contactManager);
}

// Binds the support tools' commands of the main window: the information
// dialogs, the QuickBooks export, the imports and the contact manager's link
// (on the contact manager the factory makes when a command runs), the problem
// report, the ideas mail, the networking wizard and the web update, whose
// install goes through webUpdate.
void InstallExchangeCommands(OrderCommandHost &host, const ContactManagerFactory &contactManager,
                             WebUpdateHost *webUpdate);
