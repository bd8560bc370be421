/*
 * Main-window commands that use the contact manager. Registering and deregistering the link each
 * ask Yes or No first, then act on a manager made from the factory at that moment. The order
 * command reads the current contact before the order wizard starts, then hands the wizard a lambda
 * that finds or adds the supplier and presets its contact, company and email.
 */
#include "exchange/forms/actlinkcommands.h"

#include "core/appglobals.h"
#include "core/forms/windowcommandhost.h"
#include "core/messages.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/ordercreationcommands.h"

#include <QWidget>

namespace {

bool confirmed(const QString &question)
{
    // Only a Yes answer counts as confirmation; No or any other result returns false.
    return ShowTaskMessage(question, IconQuestion, ButtonYes | ButtonNo) == mrYes;
}

} // namespace

void RegisterActLinkClick(const ContactManagerFactory &contactManager)
{
    if (!confirmed(TranslateText("Would you like to re-register the ACT! Link?")))
        return;
    // The manager is made only after confirmation and may be null; it is passed as a raw pointer
    // and freed when the function returns.
    const std::unique_ptr<ContactManager> manager = MakeContactManager(contactManager);
    RegisterActLink(manager.get());
}

void DeregisterActLinkClick(const ContactManagerFactory &contactManager)
{
    if (!confirmed(TranslateText("Would you like to de-register the ACT! Link?")))
        return;
    const std::unique_ptr<ContactManager> manager = MakeContactManager(contactManager);
    DeregisterActLink(manager.get());
}

void RunOrderWizardForActContact(OrderCommandHost &host, ContactManager &contactManager)
{
    // The command returns silently while a modal dialog is open.
    if (ModalDialogOpen())
        return;
    // Everything the supplier may need is read before the lock is taken:
    // the contact manager is not asked again under it.
    TNewSupplier contact;
    try {
        const std::unique_ptr<ActApplication> application = contactManager.createApplication();
        if (!application->IsDBOpen()) {
            ShowInfoMessage(TranslateText("The ACT! DB is not open - aborting."));
            return;
        }
        contact = ReadActContact(*application);
    } catch (const ContactManagerError &) {
        ShowInfoMessage(ActNotInstalledMessage());
        return;
    }
    // The host window, when there is one, is raised and activated so the wizard appears over it.
    if (QWidget *window = host.hostWindow()) {
        window->raise();
        window->activateWindow();
    }
    // The lambda holds contact by reference, which stays valid for the whole call. The supplier is
    // looked up or added only when NewOrderForSupplierClick runs the lambda.
    NewOrderForSupplierClick(host, [&contact] {
        TPresetSupplier preset;
        preset.SupplierID = FindOrAddActSupplier(contact);
        preset.Contact = contact.SalesContact;
        preset.Company = contact.CompanyName;
        preset.Email = contact.EmailAddress;
        return preset;
    });
}

void InstallActLinkCommands(WindowCommandHost &host, ContactManagerFactory contactManager)
{
    // Each command holds its own copy of the factory, so every click makes a new manager.
    host.bindCommand(QStringLiteral("tbiRegAct"), [contactManager] { RegisterActLinkClick(contactManager); });
    host.bindCommand(QStringLiteral("tbiDeRegAct"), [contactManager] { DeregisterActLinkClick(contactManager); });
}
