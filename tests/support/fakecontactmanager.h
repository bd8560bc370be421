/*
 * The public fields are both the script a test sets and the record it reads back. Each create
 * method checks installed, then returns a new object that holds a reference to this manager, so it
 * sees field changes made after it was created and writes its counters back here. A Database
 * object also keeps its own open, log-in, error and cursor state, which are reset only by creating
 * another. AuxCommands edits the commands map in place, and Application only reads databaseOpen
 * and current.
 */
#pragma once

#include "exchange/contactmanager.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

// A contact manager for tests: scripted contacts, a database with users and a
// password, a database that does not open, an error after some contacts, an
// application showing one contact, and commands kept in memory. Not
// installed (every create throws) when installed is false.
class FakeContactManager : public ContactManager
{
public:
    using Contact = QMap<int, QString>; // field number -> text

    // The database.
    bool installed = true;
    bool opens = true;          // Open leaves it closed when false
    QString user;               // a database with users when not empty
    QString password;
    QList<Contact> contacts;
    int failAtContact = 0;      // Data throws on this contact (from 1); 0 never
    QString actVersion = QStringLiteral("6.0");
    QString oleVersion = QStringLiteral("6.0.1");
    QString databaseVersion = QStringLiteral("6.0");
    // What happened.
    QStringList openedPaths;
    int closes = 0;

    // The application.
    bool databaseOpen = true;
    Contact current;

    // The commands: name -> views on the toolbar and in the Tools menu.
    struct Command {
        QString commandLine;
        QString smallIcon;
        QString largeIcon;
        QSet<int> toolbar;
        QSet<int> toolsMenu;
    };
    QMap<QString, Command> commands;
    QSet<int> failingViews; // adding to or removing from these views fails

    // Every call gives a fresh cursor and log-in state; the manager must outlive what it returns.
    std::unique_ptr<ActDatabase> createDatabase() override
    {
        check();
        return std::make_unique<Database>(*this);
    }
    std::unique_ptr<ActAuxCommands> createAuxCommands() override
    {
        check();
        return std::make_unique<AuxCommands>(*this);
    }
    std::unique_ptr<ActApplication> createApplication() override
    {
        check();
        return std::make_unique<Application>(*this);
    }

private:
    void check() const
    {
        if (!installed)
            throw ContactManagerError("not installed");
    }

    class Database : public ActDatabase
    {
    public:
        explicit Database(FakeContactManager &m) : m_(m) {}
        // The log-in starts done only when no user is set, so a single-user file is open right
        // after Open, while a file with a user stays closed until ValidateUser matches.
        void Open(const QString &path) override
        {
            m_.openedPaths << path;
            open_ = m_.opens;
            loggedIn_ = m_.user.isEmpty();
        }
        // Reports the users only while open, so a file that did not open looks single-user.
        bool IsMultiUser() override { return open_ && !m_.user.isEmpty(); }
        void ValidateUser(const QString &userName, const QString &password) override
        {
            // Error is set only by a mismatch here, and a later matching call clears it; Open
            // leaves it as it was.
            loggedIn_ = userName == m_.user && password == m_.password;
            error_ = !loggedIn_;
        }
        bool Error() override { return error_; }
        bool IsOpen() override { return open_ && loggedIn_; }
        QString ActVersion() override { return m_.actVersion; }
        QString Version() override { return m_.oleVersion; }
        QString DatabaseVersion() override { return m_.databaseVersion; }
        int RecordCount() override { return int(m_.contacts.size()); }
        void MoveFirst() override { at_ = 0; }
        void MoveNext() override { ++at_; }
        // This reads the live list, so contacts added after MoveFirst are still walked.
        bool IsEOF() override { return at_ >= m_.contacts.size(); }
        QString Data(int field) override
        {
            // The cursor counts from 0 and failAtContact from 1: with failAtContact 2, every field
            // of the second contact throws. Past the end, fields are empty.
            if (m_.failAtContact == at_ + 1)
                throw ContactManagerError("the contact cannot be read");
            return at_ < m_.contacts.size() ? m_.contacts.at(at_).value(field) : QString();
        }
        // This counts every call, including on an object that never opened; the log-in state is
        // kept.
        void Close() override
        {
            open_ = false;
            ++m_.closes;
        }

    private:
        FakeContactManager &m_;
        bool open_ = false;
        bool loggedIn_ = false;
        bool error_ = false;
        qsizetype at_ = 0;
    };

    class AuxCommands : public ActAuxCommands
    {
    public:
        explicit AuxCommands(FakeContactManager &m) : m_(m) {}
        bool AuxCommandExists(const QString &name) override { return m_.commands.contains(name); }
        void AddAuxCommand(const QString &name, const QString &commandLine, const QString &, const QString &,
                           const QString &, const QString &smallIcon, const QString &largeIcon, int) override
        {
            // A command of the same name is replaced, and its toolbar and menu views are emptied;
            // the unnamed arguments are dropped.
            m_.commands.insert(name, Command{commandLine, smallIcon, largeIcon, {}, {}});
        }
        int AddAuxCommandToToolbar(int view, const QString &name) override { return change(name, view, true, true); }
        int AddAuxCommandToToolsMenu(int view, const QString &name) override { return change(name, view, false, true); }
        int RemoveAuxCommandFromToolbar(int view, const QString &name) override { return change(name, view, true, false); }
        int RemoveAuxCommandFromToolsMenu(int view, const QString &name) override
        {
            return change(name, view, false, false);
        }
        // The return follows the change convention: 0 on success, 1 when there was nothing to
        // delete.
        int DeleteAuxCommand(const QString &name) override { return m_.commands.remove(name) ? 0 : 1; }

    private:
        // The result is 1 when the command is unknown or the view is listed in failingViews, and
        // then the sets are not touched; otherwise it is 0. Adding a view twice or removing one
        // that is absent both succeed.
        int change(const QString &name, int view, bool toolbar, bool add)
        {
            if (!m_.commands.contains(name) || m_.failingViews.contains(view))
                return 1;
            // The contains check above means operator[] never creates a command here.
            QSet<int> &views = toolbar ? m_.commands[name].toolbar : m_.commands[name].toolsMenu;
            if (add)
                views.insert(view);
            else
                views.remove(view);
            return 0;
        }
        FakeContactManager &m_;
    };

    class Application : public ActApplication
    {
    public:
        explicit Application(FakeContactManager &m) : m_(m) {}
        bool IsDBOpen() override { return m_.databaseOpen; }
        QString CurrentContactField(int field) override { return m_.current.value(field); }

    private:
        FakeContactManager &m_;
    };
};
