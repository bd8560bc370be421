/*
 * Registers and removes the program's two commands in the contact manager, and turns the contact
 * it shows into a supplier. RegisterActLink first takes away the older command, then adds the
 * program's command on views 1 to 5, then removes and re-adds "New Purchase Order" on the contact
 * view only. AddActCommand and RemoveActCommand each get a fresh commands object through
 * auxCommands and turn any ContactManagerError into false. A failure on a single view is reported
 * through reportFailure but does not change their result. Every outcome reaches the user through
 * ShowInfoMessage.
 */
#include "exchange/actlink.h"

#include "core/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// An older name of the program's command, taken away before the link is
// written or removed.
const QString OldCommandName = QStringLiteral("Purvexa");
// Not translated, so the name that is added, removed on re-registration and removed on
// de-registration is always the same text.
const QString NewOrderName = QStringLiteral("New Purchase Order");

// Both ends are included: 1 to 5 gives {1, 2, 3, 4, 5}, and a first above last gives an empty
// list.
QList<int> viewsFromTo(int first, int last)
{
    QList<int> views;
    for (int v = first; v <= last; ++v)
        views << v;
    return views;
}

// The view's name in the messages; empty for the view that is not reported.
QString viewName(int view, bool removing)
{
    switch (view) {
    case ActView::Startup:
        return TranslateText("Startup View");
    case ActView::Contact:
        return TranslateText("Contact View");
    case ActView::ContactList:
        return TranslateText("Contact List View");
    case ActView::Groups:
        return TranslateText("Groups View");
    case ActView::TaskList:
        return TranslateText("Task List View");
    case ActView::Calendars:
        return removing ? TranslateText("All Calendar View") : TranslateText("All Calendar Views");
    // ActView::Last and any unknown number fall here, and their failures go unreported.
    default:
        return QString();
    }
}

enum class Entry { Toolbar, ToolsMenu };

// Shows one message for a failed toolbar or Tools menu change on a view. A view with no name shows
// nothing.
void reportFailure(bool removing, Entry entry, int view)
{
    const QString name = viewName(view, removing);
    if (name.isEmpty())
        return;
    QString message;
    if (removing)
        message = entry == Entry::Toolbar ? TranslateText("ACT! De-Registration Failed:  Toolbar addition - %1")
                                          : TranslateText("ACT! De-Registration Failed:  Tools Menu addition - %1");
    else
        message = entry == Entry::Toolbar ? TranslateText("ACT! Registration Failed:  Toolbar addition - %1")
                                          : TranslateText("ACT! Registration Failed:  Tools Menu addition - %1");
    ShowInfoMessage(message.arg(name));
}

// A null manager and a manager that throws while making the object both give null, which callers
// treat as failure without a message.
std::unique_ptr<ActAuxCommands> auxCommands(ContactManager *manager)
{
    if (!manager)
        return nullptr;
    try {
        return manager->createAuxCommands();
    } catch (const ContactManagerError &) {
        return nullptr;
    }
}

// The older command shares the program's name in some languages: taking it
// away then would renew the program's own command on every registration.
bool removeOldCommand(ContactManager *manager)
{
    const QList<int> views = viewsFromTo(ActView::Contact, ActView::Calendars);
    // When the translated program name equals the older name, nothing is removed. The result then
    // only says whether the commands object could be made, so a missing contact manager still
    // fails registration.
    if (OldCommandName == TranslateText("PROGRAM_NAME"))
        return auxCommands(manager) != nullptr;
    return RemoveActCommand(manager, OldCommandName, views);
}

} // namespace

ActProgram ActProgram::current()
{
    // The running executable's full path and its folder, used to build the command line and to
    // find the icons.
    return {QCoreApplication::applicationFilePath(), QCoreApplication::applicationDirPath()};
}

ActCommand ActProgramCommand()
{
    // The argument starts with a space because it is appended directly to the program's path.
    return {TranslateText("PROGRAM_NAME"),
            QStringLiteral(" showkavelund"),
            TranslateText("PROGRAM_NAME: Manage your Purchase Orders"),
            TranslateText("Launch PROGRAM_NAME for tracking and processing of your Purchases' orders"),
            QStringLiteral("KavelundPurvexa_16_256.ico"),
            QStringLiteral("KavelundPurvexa_32_256.ico")};
}

ActCommand ActNewOrderCommand()
{
    // Name and caption are both the untranslated NewOrderName. Both icon fields name the same
    // file.
    return {NewOrderName,
            QStringLiteral(" actorder"),
            NewOrderName,
            TranslateText("Create a new Purchase Order in PROGRAM_NAME"),
            QStringLiteral("KavelundPurvexa_neworder_16_256.ico"),
            QStringLiteral("KavelundPurvexa_neworder_16_256.ico")};
}

bool AddActCommand(ContactManager *manager, const ActCommand &command, const QList<int> &views,
                   const ActProgram &program)
{
    std::unique_ptr<ActAuxCommands> aux = auxCommands(manager);
    // A missing contact manager returns false before any file check, so no message is shown.
    if (!aux)
        return false;
    const QDir folder(program.folder);
    const QString smallIcon = folder.filePath(command.smallIcon);
    const QString largeIcon = folder.filePath(command.largeIcon);
    // Paths are checked before the contact manager is called. The first missing one is shown and
    // nothing is added.
    for (const QString &path : {program.path, smallIcon, largeIcon}) {
        if (!QFileInfo::exists(path)) {
            ShowInfoMessage(TranslateText("An error occurred while trying to Register the %1 command in ACT!.  \"%2\" "
                                          "does not exist.")
                                .arg(command.name, QDir::toNativeSeparators(path)));
            return false;
        }
    }
    try {
        // An existing command is left alone, toolbars included, so re-adding it cannot change its
        // command line or icons unless it is removed first.
        if (aux->AuxCommandExists(command.name))
            return true;
        // For example, program path "C:/P/prog.exe" and argument " actorder" give "C:/P/prog.exe
        // actorder".
        aux->AddAuxCommand(command.name, program.path + command.argument, program.folder, command.caption,
                           command.description, smallIcon, largeIcon, 1);
        // Walking 0 to Last rather than the list visits views in ascending order and each one
        // once, whatever the list's order or duplicates.
        for (int view = ActView::Startup; view <= ActView::Last; ++view) {
            if (!views.contains(view))
                continue;
            // Stops placing the command once it no longer exists.
            if (!aux->AuxCommandExists(command.name))
                break;
            // Failures are only reported. The loop goes on and the function still returns true.
            if (aux->AddAuxCommandToToolbar(view, command.name) != 0)
                reportFailure(false, Entry::Toolbar, view);
            // The start-up view has a toolbar but no Tools menu.
            if (view != ActView::Startup && aux->AddAuxCommandToToolsMenu(view, command.name) != 0)
                reportFailure(false, Entry::ToolsMenu, view);
        }
    } catch (const ContactManagerError &) {
        return false;
    }
    return true;
}

bool RemoveActCommand(ContactManager *manager, const QString &name, const QList<int> &views)
{
    std::unique_ptr<ActAuxCommands> aux = auxCommands(manager);
    if (!aux)
        return false;
    try {
        // Same walk as in AddActCommand, so views are visited in ascending order.
        for (int view = ActView::Startup; view <= ActView::Last; ++view) {
            if (!views.contains(view))
                continue;
            if (!aux->AuxCommandExists(name))
                break;
            if (aux->RemoveAuxCommandFromToolbar(view, name) != 0)
                reportFailure(true, Entry::Toolbar, view);
            if (view != ActView::Startup && aux->RemoveAuxCommandFromToolsMenu(view, name) != 0)
                reportFailure(true, Entry::ToolsMenu, view);
        }
        // A command that is already absent counts as removed. Only a failed delete makes the
        // result false, not a failed toolbar or menu removal.
        if (aux->AuxCommandExists(name) && aux->DeleteAuxCommand(name) != 0)
            return false;
    } catch (const ContactManagerError &) {
        return false;
    }
    return true;
}

QString ActNotInstalledMessage()
{
    return TranslateText("PROGRAM_NAME links with ACT!, which does not appear to be installed on this computer.")
        + QStringLiteral("  ")
        + TranslateText("To enable this functionality, if ACT! is installed at a later date, choose the Menu Option "
                        "\"Re-Register ACT! Link\".")
        + QStringLiteral("\r\n\r\n")
        + TranslateText("Please note that PROGRAM_NAME is not currently compatible with ACT! 7/2005/Premium.");
}

void RegisterActLink(ContactManager *manager, const ActProgram &program)
{
    // The start-up view and view 6 are left out.
    const QList<int> views = viewsFromTo(ActView::Contact, ActView::Calendars);
    // Short-circuits: if taking away the older command fails, the program's command is not tried,
    // and both cases show the not-installed message.
    if (!removeOldCommand(manager) || !AddActCommand(manager, ActProgramCommand(), views, program)) {
        ShowInfoMessage(ActNotInstalledMessage());
        return;
    }
    const QList<int> contactView{ActView::Contact};
    // Removed first so that the exists-check in AddActCommand does not skip it, and the command is
    // rewritten with the current path and icons.
    const bool removed = RemoveActCommand(manager, NewOrderName, contactView);
    const bool added = removed && AddActCommand(manager, ActNewOrderCommand(), contactView, program);
    if (added)
        ShowInfoMessage(TranslateText("The ACT! link has been registered successfully!\r\n\r\nPlease restart ACT! for "
                                      "your changes to take effect."));
    else
        ShowInfoMessage(TranslateText("An error occurred while registering the \"New Purchase Order\" link in ACT!."));
}

void DeregisterActLink(ContactManager *manager)
{
    const QList<int> views = viewsFromTo(ActView::Contact, ActView::Calendars);
    // Its result is ignored: the older command may simply not be there.
    RemoveActCommand(manager, OldCommandName, views);
    if (!RemoveActCommand(manager, TranslateText("PROGRAM_NAME"), views)) {
        ShowInfoMessage(TranslateText("An error occurred while de-registering the \"PROGRAM_NAME\" link in ACT!."));
        return;
    }
    // The new-order command lives on the contact view only, matching where RegisterActLink adds
    // it.
    if (RemoveActCommand(manager, NewOrderName, {ActView::Contact}))
        ShowInfoMessage(TranslateText("The ACT! link has been de-registered successfully!\r\n\r\nPlease restart ACT! "
                                      "for your changes to take effect."));
    else
        ShowInfoMessage(TranslateText("An error occurred while de-registering the \"New Purchase Order\" link in "
                                      "ACT!."));
}

TNewSupplier ReadActContact(ActApplication &application)
{
    // Each field is a separate call. A ContactManagerError from any of them is not caught here and
    // leaves this function.
    auto field = [&application](int number) { return application.CurrentContactField(number); };
    TNewSupplier s;
    s.SalesContact = field(ActField::Contact);
    s.EmailAddress = field(ActField::Email);
    s.CompanyName = field(ActField::Company);
    s.Notes = field(ActField::Notes);
    s.FaxNumber = field(ActField::Fax);
    s.MobilePhone = field(ActField::MobilePhone);
    s.HomePhone = field(ActField::HomePhone);
    s.WorkExtension = field(ActField::WorkExtension);
    s.WorkPhone = field(ActField::WorkPhone);
    s.Country = field(ActField::Country);
    s.Region = field(ActField::Region);
    s.PostalCode = field(ActField::PostalCode);
    s.City = field(ActField::City);
    s.Address1 = field(ActField::Address1);
    s.Address2 = field(ActField::Address2);
    s.Address3 = field(ActField::Address3);
    s.LastName = field(ActField::LastName);
    s.FirstName = field(ActField::FirstName);
    s.Title = field(ActField::Title);
    s.SpouseName = field(ActField::SpouseName);
    s.Hometown = field(ActField::Hometown);
    s.WebSite = field(ActField::WebSite);
    return s;
}

int FindOrAddActSupplier(const TNewSupplier &contact)
{
    // Matches on contact, company and e-mail together. Only -1 from FindSupplier leads to an
    // insert.
    const int found = FindSupplier(contact.SalesContact, contact.CompanyName, contact.EmailAddress);
    return found != -1 ? found : InsertSupplier(contact);
}
