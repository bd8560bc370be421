#pragma once

#include "exchange/actlink.h"

class OrderCommandHost;
class WindowCommandHost;

// "Re-register ACT! Link" and "De-register ACT! Link": asked first, then
// the link written or removed on the contact manager the factory makes
// (none: not installed).
void RegisterActLinkClick(const ContactManagerFactory &contactManager);
void DeregisterActLinkClick(const ContactManagerFactory &contactManager);

// A new purchase order for the contact the contact manager shows: its
// supplier found or added, then the order wizard with that supplier chosen
// (the right to add orders and the lock as "New Order..." asks them).
// Dropped while a command's dialog is open. A contact manager that is not
// installed or fails is told as not installed.
void RunOrderWizardForActContact(OrderCommandHost &host, ContactManager &contactManager);

// Binds the two link commands of the main window.
void InstallActLinkCommands(WindowCommandHost &host, ContactManagerFactory contactManager);
