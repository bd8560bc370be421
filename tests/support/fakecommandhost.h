#pragma once

#include "core/appglobals.h"
#include "core/commandhost.h"
#include "core/lock/shareddatabase.h"
#include "core/users/usersession.h"

#include <QStringList>

#include <functional>

// Stands in for the main window in tests: records reloads, the poll timer
// and the log-in label, hands out settings the test sets, and answers the
// windows of the guarded steps from a script instead of showing them. Host is
// CommandHost or one of the window hosts derived from it (see support/forms/),
// whose own members the deriving fake adds.
template <class Host>
class FakeCommandHostOf : public Host
{
public:
    // connectionName: the connection the shared database writes through
    // (another computer's); empty for the data module's.
    explicit FakeCommandHostOf(const QString &connectionName = QString())
        : shared(*this, connectionName)
        , session(*this)
    {
    }

    // A computer of user Anna sharing the database at path, its lock id
    // noted in settingsFile, the data folder App()'s.
    void shareDatabase(const QString &path, const QString &settingsFile)
    {
        settings.SharedDatabase = true;
        settings.DatabaseLocation = path;
        settings.UserName = QStringLiteral("Anna");
        settings.SettingsFile = settingsFile;
        settings.DocumentsFolder = App().DocumentsFolder;
    }

    SharedDatabaseSettings sharedDatabaseSettings() const override { return settings; }
    bool archiveMode() const override { return archive; }
    void reloadOrders() override
    {
        ++reloads;
        if (onReload)
            onReload();
    }
    void updateRestoreMenuCaptions() override { ++captionUpdates; }
    void startUpdatePoll(int intervalMs) override
    {
        pollRunning = true;
        pollInterval = intervalMs;
    }
    void stopUpdatePoll() override { pollRunning = false; }
    void showLoggedInUser(const QString &caption) override { captions << caption; }
    void saveSettings() override { ++settingsSaves; }
    SharedDatabase &sharedDatabase() override { return shared; }
    UserSession &userSession() override { return session; }

    // The log-in window: the user named in logInAs logs in (as the window
    // does once the password matched); empty: the window is cancelled.
    bool showLogIn(UserSession &s) override
    {
        ++logInsShown;
        if (logInAs.isEmpty())
            return false;
        s.logInAccepted(logInAs);
        return true;
    }
    bool showAdministratorLogIn(UserList &) override
    {
        ++administratorLogInsShown;
        return administratorPasswordGiven;
    }
    // Each showing as "holder: action".
    void showDatabaseInUse(const QString &userName, const QString &action) override
    {
        inUseShown << userName + QStringLiteral(": ") + action;
    }
    void databaseDamaged() override { ++damageTold; }

    SharedDatabaseSettings settings;
    bool archive = false;
    int reloads = 0;
    int damageTold = 0; // databaseDamaged() calls
    std::function<void()> onReload;
    int captionUpdates = 0;
    int settingsSaves = 0;
    bool pollRunning = false;
    int pollInterval = 0;
    QStringList captions;

    QString logInAs;
    int logInsShown = 0;
    bool administratorPasswordGiven = false;
    int administratorLogInsShown = 0;
    QStringList inUseShown;

    SharedDatabase shared;
    UserSession session;
};

using FakeCommandHost = FakeCommandHostOf<CommandHost>;
