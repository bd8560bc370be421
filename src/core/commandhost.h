#pragma once

#include <QString>

#include <memory>

class SharedDatabase;
class UserList;
class UserSession;
struct TSettings;

// The settings the shared-database lock and the audit trail read, taken fresh
// for every step so that a change in the options applies at once.
struct SharedDatabaseSettings {
    bool SharedDatabase = false;          // [Preferences] SharedDatabase
    QString DatabaseLocation;             // [Database] DatabaseLocation (path of the database file)
    bool AutoRefreshSharedDB = true;      // [Database] AutoRefreshSharedDB
    int DatabaseUpdateTime = 15;          // [Database] DatabaseUpdateTime, minutes between polls
    bool SharedDatabaseBackup = false;    // [Database] SharedDatabaseBackup
    QString DatabaseBackupLocation;       // [Database] DatabaseBackupLocation
    QString UserName;                     // [Registration] Name: this computer's user in locks, notices, audit
    QString SettingsFile;                 // the settings file, which notes this computer's lock id
    QString DocumentsFolder;              // the data folder, ends with "/"
};

// The values above from the settings mirror and the program's folders
// (the settings folder holds the settings file; both end with "/").
SharedDatabaseSettings SharedDatabaseSettingsFrom(const TSettings &settings, const QString &settingsFolder,
                                                  const QString &dataFolder);

// What a command that only adds rows no loaded order names (suppliers or
// products from a file) takes before it begins. Told once its writes are
// done, the reload its end makes lists the loaded orders again without
// reading them, when nothing else was written since they were read and no
// order, line or product names a row it added; otherwise it reads them.
class LoadedOrdersKeeper
{
public:
    virtual ~LoadedOrdersKeeper() = default;
    virtual void rowsOnlyAdded() = 0;
};

// What the guarded steps of every command need of the program around them:
// the settings, the reload of the orders, the poll timer, the log-in label
// and the three windows the steps may show. The main window implements this
// and owns one SharedDatabase and one UserSession made on it; engine tests
// use a fake that scripts the windows.
//
// The main window's part of the bargain: once the database is open it loads
// the users (userSession().LoadUsers()); after each load of the orders it
// calls sharedDatabase().MarkRefreshed(); it starts polling with
// sharedDatabase().RestartUpdatePoll(), and its poll timer's timeout calls
// sharedDatabase().tmrDBUpdateCheckTimer().
class CommandHost
{
public:
    virtual ~CommandHost() = default;

    virtual SharedDatabaseSettings sharedDatabaseSettings() const = 0;
    // True while an archive database is open instead of the live one.
    virtual bool archiveMode() const = 0;

    // Reloads the orders and refills the order tree and financial summary.
    virtual void reloadOrders() = 0;
    // See LoadedOrdersKeeper; null where no orders are loaded to keep.
    virtual std::unique_ptr<LoadedOrdersKeeper> keepLoadedOrders() { return nullptr; }
    // Brings the two restore menu captions up to date after a poll.
    virtual void updateRestoreMenuCaptions() = 0;
    // The poll timer of the update notice.
    virtual void startUpdatePoll(int intervalMs) = 0;
    virtual void stopUpdatePoll() = 0;

    // Shows who is logged in (the name, or the translated "Not Logged In").
    virtual void showLoggedInUser(const QString &caption) = 0;
    // Saves the settings file (after a log-in).
    virtual void saveSettings() = 0;

    virtual SharedDatabase &sharedDatabase() = 0;
    virtual UserSession &userSession() = 0;

    // -- the windows of the guarded steps --------------------------------------

    // Shows the log-in window for the session; a user who gives the right
    // password is handed to session.logInAccepted(). True when one did.
    virtual bool showLogIn(UserSession &session) = 0;
    // Asks for an administrator's name and password; true when they matched.
    virtual bool showAdministratorLogIn(UserList &users) = 0;
    // Tells the user that another computer holds the lock, and who.
    virtual void showDatabaseInUse(const QString &userName, const QString &action) = 0;
    // While the orders are put away (a load stopped on the file: damaged, or
    // not one the program can use) the connection is closed. A command that
    // reads the file has the file now in its place loaded first, as Refresh
    // Database does. True when the orders are loaded (or were not put away);
    // false when the load stopped again, having told the user why: the
    // command must not begin.
    virtual bool loadOrdersPutAway() { return true; }
    // SQLite found the database file damaged while a command worked (see
    // databaseDamageMet): the user is told once, naming the file, with the
    // start's offer of the newest intact backup in its place; until that is
    // taken, no command writes. Called by the guard once no command holds
    // the lock any more.
    virtual void databaseDamaged() = 0;
};
