#pragma once

#include "exchange/contactmanager.h"
#include "reference/supplierrows.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The link between the contact manager and the program: two commands of the
// program on the contact manager's toolbars and Tools menus (one starts the
// program, the other a new purchase order for the contact it shows), and the
// supplier of that contact.

// The contact manager's views by number, as its calls take them.
namespace ActView {
inline constexpr int Startup = 0; // toolbar only
inline constexpr int Contact = 1;
inline constexpr int ContactList = 2;
inline constexpr int Groups = 3;
inline constexpr int TaskList = 4;
inline constexpr int Calendars = 5;
inline constexpr int Last = 6;   // its failures are not reported
}

// One of the program's commands in the contact manager.
struct ActCommand {
    QString name;
    QString argument;    // follows the program's path on the command line
    QString caption;
    QString description;
    QString smallIcon;   // file names beside the program
    QString largeIcon;
};

// Where the program lies: its file and its folder.
struct ActProgram {
    QString path;
    QString folder;
    // The running program.
    static ActProgram current();
};

// The program's two commands: the one that starts it and "New Purchase
// Order".
ActCommand ActProgramCommand();
ActCommand ActNewOrderCommand();

// Adds the command on the views (0 to 6) unless the contact manager has one
// of that name already, which stays as it is. The program and both icon
// files must exist (a missing one is told). True when the command exists in
// the contact manager afterwards; false without a word when the contact
// manager is missing or failed.
bool AddActCommand(ContactManager *manager, const ActCommand &command, const QList<int> &views,
                   const ActProgram &program = ActProgram::current());
// Takes the command off the views and deletes it. True when it is gone
// (also when it never was there).
bool RemoveActCommand(ContactManager *manager, const QString &name, const QList<int> &views);

// The two menu actions; each tells the user how it went.
void RegisterActLink(ContactManager *manager, const ActProgram &program = ActProgram::current());
void DeregisterActLink(ContactManager *manager);

// "... which does not appear to be installed on this computer ...".
QString ActNotInstalledMessage();

// The contact the contact manager shows, as a new supplier would hold it
// (no account, VAT or supplier number, no discount).
TNewSupplier ReadActContact(ActApplication &application);
// The supplier with the contact's contact, company and e-mail address, or
// a new one added from the contact (-1 or 0 when that failed, after telling
// the user).
int FindOrAddActSupplier(const TNewSupplier &contact);
