#pragma once

#include "core/database/connection.h"
#include "core/databaseconnection.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class TdmOrders;

// The start-up load: what runs once, shortly after the main window was first
// shown. It finds the database file, connects to it, removes what killed
// backups, restores and archives left behind, brings an older database up to
// date through the upgrade wizards, checks it, makes the daily backups of a
// database that SQLite read whole without finding damage, loads the orders,
// enables the commands,
// writes the one-time default rows, loads the users, adds the sample orders
// on a first run, starts the shared-database poll and shows the overdue
// alerts. Wherever SQLite finds the file damaged on the way (opening it,
// reading its version, the check before an upgrade or the day's backups,
// reading the orders), the load stops with one message saying so, writes
// nothing, and offers the newest intact backup in its place. SQLite's check
// of the whole file runs only under the shared-database lock. Damage that
// SQLite reported to a command since the file was opened (see
// databaseDamageMet) is named the same way, before anything else, when the
// load runs again (the window runs it at once for such a command).
//
// The load talks to the window through StartupLoadHost and reaches the work
// of the other subsystems (lock, backups, upgrades, default rows, users)
// through StartupServices, so it runs and is tested without either.

// What the load needs of the main window.
class StartupLoadHost
{
public:
    virtual ~StartupLoadHost() = default;

    // The search controls of the order tree.
    virtual void setOrderSearchEnabled(bool enabled) = 0;
    // The database label of the window and its hint.
    virtual void showDatabaseConnection(const QString &caption, const QString &hint) = 0;
    // The order tree (treePurchaseOrders) and the "Loading your Orders..."
    // panel (panDatabaseLoading).
    virtual void setOrderTreeVisible(bool visible) = 0;
    virtual void setLoadingPanelVisible(bool visible) = 0;
    // The panel says why the orders are not loaded, in place of the loading
    // text and its progress, with the tree hidden.
    virtual void showOrdersNotLoaded(const QString &why) = 0;
    // The orders are put away: a load stopped on the file (found damaged,
    // or not one the program can use) and the pane says why. A load asked
    // for then (Refresh Database, a command that reads the file) reads the
    // file now in its place afresh, as at the program's start.
    virtual bool ordersPutAway() const { return false; }
    // Loads the orders and fills the order tree, as the Connect button does.
    // With holdFailures, what the loader could not read is returned instead
    // of being shown, and when there is any the tree is left unfilled and
    // hidden behind the loading panel: the load decides what to say.
    virtual QStringList loadOrders(bool holdFailures) = 0;
    virtual void enableCommands(bool enabled) = 0;
    // The database can only be read: the commands that change data stay
    // disabled while the others follow enableCommands, as with an archive
    // database.
    virtual void setDatabaseReadOnly(bool readOnly) = 0;

    // The window's run-time flags.
    virtual bool firstRunFlag() const = 0;
    virtual void setFirstRunFlag(bool on) = 0;
    virtual bool actOrderFlag() const = 0;
    virtual bool alertsPending() const = 0;
    virtual void setAlertsPending(bool on) = 0;

    // Ticks "Show Sample Orders" and adds the sample orders.
    virtual void showSampleOrders() = 0;
    // Starts the timer that opens a new order from the ACT! link.
    virtual void startNewOrderFromAct() = 0;
    // Stops the shared-database poll (tmrDBUpdateCheck).
    virtual void stopUpdatePoll() = 0;
    virtual void showOverdueAlerts() = 0;
};

// A backup that could take the place of a damaged database.
struct DatabaseBackupOffer {
    QString path;        // empty: there is no intact backup
    QDateTime written;   // when the backup file was last written
    bool automatic = false; // an automatic backup, else the manual backup
    QString damagedKeptAs;  // where a restore keeps the file it replaces
    // Newer backups passed over: SQLite found them damaged, or they are no
    // regular files (a link may point anywhere).
    QStringList damaged;
    QStringList notRegular;
};

// The backups passed over in the search for an intact one, a line each
// saying why, so that nobody restores one of them by hand.
QStringList BackupsPassedOver(const QStringList &damaged, const QStringList &notRegular);

// What the day's backups found of the database file.
enum class DailyBackupResult {
    NotDue,      // the day's backups were there already: the file was not read
    LockRefused, // another computer held the shared lock: nothing was checked or copied
    Made,        // the file passed SQLite's check of it whole, then was copied
    Damaged,     // the check found the file damaged: nothing was copied
};

// The work of other subsystems that the load starts.
class StartupServices
{
public:
    virtual ~StartupServices() = default;

    // Removes the work files that a backup, restore or archive killed before
    // it ended left beside its targets, under the shared-database lock
    // (taken as for the backups), and those of a sharing wizard's copy killed
    // in the folder it shared into, under that folder's lock. When a lock is
    // refused they may be another computer's work in progress, and stay.
    virtual void removeAbandonedWorkFiles() = 0;
    // On the day's first start (one of the day's backups is missing), while
    // the connection is closed and under the shared-database lock
    // ("Automated Database Backup": taken silently, no audit row, released
    // without an update notice): SQLite's check of the whole database file,
    // then, when it found nothing, the daily automatic backup and the local
    // one. The day is read once, so a start that passes midnight copies
    // only what it checked. When the lock is refused nothing is read.
    virtual DailyBackupResult createDailyBackups(const QString &databasePath) = 0;
    // SQLite's check of the whole database file (checkDatabaseFile), under
    // the shared-database lock taken as for the backups and released before
    // it returns: another computer's change is refused with the in-use
    // notice meanwhile instead of failing behind the read. Nothing when the
    // lock was refused: the file was not read.
    virtual std::optional<DatabaseFileCheck> checkWholeDatabaseFile(const QString &databasePath) = 0;
    // Makes the layout's indexes the open database lacks, under the shared
    // lock so that no other computer's change waits on it; when the lock is
    // refused they are made at a later start.
    virtual void addMissingLayoutIndexes() = 0;
    // The backup that a restore of a damaged database takes: the newest (by
    // its last change) of every backup made of it (automatic, local, manual,
    // in the shared backup location or the data folder) that is a regular
    // file and passes SQLite's check; an empty path when there is none. The
    // newer ones passed over are named.
    virtual DatabaseBackupOffer newestDatabaseBackup() = 0;
    // Puts the backup in the place of the damaged database at databasePath,
    // as the restore commands do (the damaged file kept, as it is, at
    // damagedKeptAs), under the shared-database lock, leaving an update
    // notice for the others. True when the backup stands there now;
    // otherwise the user has been told why and the file is as it was.
    virtual bool restoreDatabaseBackup(const DatabaseBackupOffer &backup, const QString &databasePath) = 0;
    // Shows one upgrade wizard modally on the database file (the connection is
    // closed meanwhile).
    virtual void runUpgradeWizard(DatabaseUpgrade upgrade, const QString &databasePath) = 0;

    // One-time default rows; each true when its rows were written.
    virtual bool addDefaultCarriersAndDeliveryPrices() = 0;
    virtual bool addDefaultCurrencies() = 0;
    virtual bool addDefaultDepartmentCodes() = 0;
    virtual bool addDefaultChartTemplates() = 0;
    virtual bool addDefaultPurchasersAndPaymentMethods() = 0;
    virtual bool addOwnCompanyShippingAddress() = 0;
    virtual bool addDefaultOrderUnits() = 0;

    // Reads the users of the database. When it may not be written (opened
    // for reading only), the users are read without any repair being stored,
    // also at later reloads.
    virtual void loadUsers(bool databaseWritable) = 0;
    // Starts the shared-database poll every DatabaseUpdateTime minutes, or
    // stops it when AutoRefreshSharedDB is off.
    virtual void startUpdatePoll() = 0;
};

// The database file the start-up load looks for first: the setting, else
// the data source's, else the one in the documents folder.
QString DatabaseFileLocated(const QString &setting);

class StartupLoad
{
public:
    // How the load ended.
    enum Outcome {
        Loaded,              // every step ran
        NoDatabase,          // no database file: tree and loading panel hidden
        LinkFailed,          // the connection could not be opened: loading panel shown
        IncompatibleVersion, // the version is still not the current one after the upgrades
        DamagedLayout,       // a table or column of the current layout is missing or of another type
        NotADatabase,        // the file is no database of this program: loading panel shown
        DamagedFile,         // SQLite found the file damaged, and no backup took its place
        ReopenFailed,        // the connection was lost before the orders were loaded
    };

    StartupLoad(StartupLoadHost &host, StartupServices &services, TdmOrders &dm);

    // The whole load, in its fixed order. Works on App().Settings and saves
    // them after each one-time job. When it stops early the commands and the
    // search controls stay disabled and the poll stays off. A database that
    // can only be read is loaded with the changing commands disabled and
    // without the one-time rows and the sample orders.
    Outcome tmrLoadOrdersTimer();

private:
    bool resolveDatabaseFile();
    void showDatabaseErrorMessage(const QString &firstText);
    void showCannotLocateDatabase();
    void showReadOnlyDatabase(const QString &path);
    void showDamagedLayout(const QStringList &faults);
    bool restoreDamagedDatabase(const QString &path);
    // SQLite's check of the whole file, under the shared lock, found it damaged.
    bool wholeFileDamaged(const QString &path);
    Outcome damagedFile(const QString &path);
    // Stops with the loading panel saying why the orders are not shown.
    Outcome notLoaded(Outcome outcome, const QString &why);
    Outcome stop(Outcome outcome);
    void addOneTimeDefaults();

    StartupLoadHost &host_;
    StartupServices &services_;
    TdmOrders &dm_;
};

// Marks open memos about attached files ("File attached, ", "File Attachment
// - ") as completed now; older versions left them open. True when the change
// was written (or nothing needed it); on failure nothing changes and error,
// when given, holds SQLite's reason.
bool CompleteAttachmentMemos(const QSqlDatabase &db, QString *error = nullptr);
