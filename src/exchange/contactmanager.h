#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

// The contact manager the program links with, reached only through the calls
// below: its database (open, log-in, versions, the contact table read one
// contact at a time, each field by its number), its commands (the program's
// entries on the contact manager's toolbars and Tools menus) and the running
// application (the contact it shows). Each call may fail with
// ContactManagerError, as an automation call of the contact manager fails.

// A call the contact manager could not carry out.
class ContactManagerError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The contact manager's field numbers the program reads.
namespace ActField {
inline constexpr int Company = 25;
inline constexpr int Contact = 26;
inline constexpr int Address1 = 27;
inline constexpr int Address2 = 28;
inline constexpr int Address3 = 29;
inline constexpr int City = 30;
inline constexpr int Region = 31;
inline constexpr int PostalCode = 32;
inline constexpr int Country = 33;
inline constexpr int WorkPhone = 35;
inline constexpr int Fax = 36;
inline constexpr int HomePhone = 37;
inline constexpr int MobilePhone = 38;
inline constexpr int Title = 46;
inline constexpr int Hometown = 67;
inline constexpr int FirstName = 78;
inline constexpr int LastName = 79;
inline constexpr int WorkExtension = 80;
inline constexpr int SpouseName = 89;
inline constexpr int WebSite = 94;
inline constexpr int Email = 200;
inline constexpr int Notes = 201;
}

// A contact database ("ACTOLE.DATABASE").
class ActDatabase
{
public:
    virtual ~ActDatabase() = default;

    virtual void Open(const QString &path) = 0;
    // True when the database has users and needs a log-in.
    virtual bool IsMultiUser() = 0;
    virtual void ValidateUser(const QString &userName, const QString &password) = 0;
    // True when the last log-in failed.
    virtual bool Error() = 0;
    virtual bool IsOpen() = 0;
    // Why the last Open left the database closed, for the user to read;
    // empty when the contact manager does not say.
    virtual QString OpenError() { return QString(); }
    // What the user should know of the database the last Open opened (how
    // its text is read, say); empty when there is nothing to tell.
    virtual QString OpenNotice() { return QString(); }
    virtual QString ActVersion() = 0;
    virtual QString Version() = 0;
    virtual QString DatabaseVersion() = 0;

    // The contact table, read one contact at a time.
    virtual int RecordCount() = 0;
    virtual void MoveFirst() = 0;
    virtual void MoveNext() = 0;
    // True after the last contact.
    virtual bool IsEOF() = 0;
    // The current contact's field, as text.
    virtual QString Data(int field) = 0;

    virtual void Close() = 0;
};

// The contact manager's commands ("ACTOLE.AUXCMDS"). The numbered calls
// return 0 on success.
class ActAuxCommands
{
public:
    virtual ~ActAuxCommands() = default;

    virtual bool AuxCommandExists(const QString &name) = 0;
    virtual void AddAuxCommand(const QString &name, const QString &commandLine, const QString &folder,
                               const QString &caption, const QString &description, const QString &smallIcon,
                               const QString &largeIcon, int kind) = 0;
    virtual int AddAuxCommandToToolbar(int view, const QString &name) = 0;
    virtual int AddAuxCommandToToolsMenu(int view, const QString &name) = 0;
    virtual int RemoveAuxCommandFromToolbar(int view, const QString &name) = 0;
    virtual int RemoveAuxCommandFromToolsMenu(int view, const QString &name) = 0;
    virtual int DeleteAuxCommand(const QString &name) = 0;
};

// The running contact manager ("ACTOLE.APPOBJECT").
class ActApplication
{
public:
    virtual ~ActApplication() = default;

    // True when it has a database open.
    virtual bool IsDBOpen() = 0;
    // A field of the contact its contact view shows.
    virtual QString CurrentContactField(int field) = 0;
};

// Makes the three objects, as the automation server creates them. Each
// throws ContactManagerError when the contact manager is not installed.
class ContactManager
{
public:
    virtual ~ContactManager() = default;

    virtual std::unique_ptr<ActDatabase> createDatabase() = 0;
    virtual std::unique_ptr<ActAuxCommands> createAuxCommands() = 0;
    virtual std::unique_ptr<ActApplication> createApplication() = 0;
};

// The contact manager of this computer: the stand-in on the settings' contact
// table (see contacttable.h).
std::unique_ptr<ContactManager> ConfiguredContactManager();

// Makes the contact manager when it is asked for; null when it is not
// installed. Commands take one, so that tests give them another.
using ContactManagerFactory = std::function<std::unique_ptr<ContactManager>()>;

// The factory's contact manager; null without a factory.
inline std::unique_ptr<ContactManager> MakeContactManager(const ContactManagerFactory &factory)
{
    return factory ? factory() : nullptr;
}
