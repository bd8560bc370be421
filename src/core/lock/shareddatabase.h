#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <vector>

class CommandHost;
struct LockHolder;
struct SharedDatabaseSettings;

// The main window's side of the shared-database lock: who holds the lock
// this computer took, when this computer last saw the data fresh, and the
// steps every guarded command runs (see GuardedCommand). Does nothing while
// sharing is off or an archive database is open.
//
// While it holds the lock, every transaction committed on its connection
// first makes sure the lock file is still this computer's own: a lock
// removed by another computer stores nothing (see WriteLockCheck).
class SharedDatabase
{
public:
    // The connection its commands write through; empty: the data module's.
    explicit SharedDatabase(CommandHost &host, const QString &connectionName = QString());
    ~SharedDatabase();

    SharedDatabase(const SharedDatabase &) = delete;
    SharedDatabase &operator=(const SharedDatabase &) = delete;

    // Reloads and tells the user when another computer changed the data since
    // the last refresh, or put another file in the database's place (a
    // restore); true when it reloaded (the command then stops). Stops the
    // poll; it runs again when the command ends. Every reload first opens the
    // connection again on a file that replaced the one it had open.
    bool ReloadIfChangedByOther();

    // Takes the lock for a command; true when the command may go on. A lock
    // held by another computer shows who holds it (unless silent); a corrupt
    // one is reported. With audit on, a granted lock leaves an audit row,
    // written with the first change the command stores (in its transaction)
    // or, when it stores none, as the lock is let go; none goes into a file
    // found damaged meanwhile. A command run inside another one shares the
    // outer command's lock.
    bool LockDatabase(bool showInUse, const QString &action, bool audit, bool silent);

    // Ends what LockDatabase began: writes the update notice when asked (or
    // when a command run inside this one asked), and deletes the lock file
    // when it is this computer's own. Another computer's lock is never
    // deleted here. Returns a ReleaseLockResult code; 0 when nothing was held.
    int UnlockDatabase(bool writeNotice);
    // Writes now what UnlockDatabase writes first as the outermost command
    // lets go of the lock: the audit rows of commands that stored nothing.
    // Damage they meet is then known before the notice is decided.
    void WriteLeftAuditRows();

    // Breaks whatever lock lies beside the database (the options' "Remove
    // Database Lock"), leaving an audit row that names who did it and whose
    // lock it was. Returns a ReleaseLockResult code; LockReleased without
    // touching anything while sharing is off or an archive is open. A lock
    // this computer held itself is gone: its command goes on without one.
    int RemoveDatabaseLock();
    // Who holds the lock beside the database, as far as can be told; false
    // when there is none to remove (not shared, archive, no valid lock file).
    bool CurrentLockHolder(LockHolder &holder) const;

    // One audit row for the action, written now; archives the oldest rows
    // when the table has grown too long.
    void AddAuditEntry(const QString &action);
    // Moves all but the newest rows to an archive file.
    void ArchiveAuditLog(int rowCount);

    // The poll: reloads without a word when another computer changed the data.
    void tmrDBUpdateCheckTimer();
    // Starts the poll when automatic refresh is on, else stops it.
    void RestartUpdatePoll();

    // After the orders were loaded: notices up to now are seen.
    void MarkRefreshed();

    // The lock file beside the configured database.
    QString lockFileName() const;
    // The connection the commands write through.
    QSqlDatabase database() const;
    // True while a command holds the lock (or runs, when sharing is off).
    bool commandRunning() const { return depth_ > 0; }
    // How often another computer's change was read in: a command compares it
    // around a log-in, which may read everything again.
    int reloadCount() const { return reloads_; }

    QString LockUser;
    QString LockAction;
    QDateTime LastRefresh;

private:
    class HeldLockCheck;

    bool sharingActive(const SharedDatabaseSettings &settings) const;
    QString writerId(const SharedDatabaseSettings &settings);
    void reload();
    // The audit rows of the commands holding the lock: inside the outermost
    // transaction about to commit, that transaction stored, and those of
    // commands that stored nothing, as the lock is let go.
    void writeAuditWithChange(const QSqlDatabase &db);
    // Writes the first count pending rows; true when any went in.
    bool insertPendingAudit(const QSqlDatabase &db, std::size_t count);
    // Moves the oldest rows to an archive file when the table is too long.
    void archiveAuditLogWhenLong(const QSqlDatabase &db);
    void auditStored();
    void writeLeftAudit();
    // From now on this computer holds the lock, or no longer does.
    void holdLock(const QString &lockPath, const QString &settingsFile);
    void forgetLock();

    CommandHost &host_;
    QString connection_;
    std::unique_ptr<HeldLockCheck> lockCheck_;
    int depth_ = 0;
    int reloads_ = 0;
    bool noticePending_ = false;
    struct PendingAudit {
        QDateTime at;
        QString action;
    };
    std::vector<PendingAudit> pendingAudit_;
    // Rows written inside the transaction being committed.
    std::size_t auditTried_ = 0;
    // Rows were stored during the command: the table may have grown too long.
    bool auditWritten_ = false;
    QString heldLockPath_;
    QString heldSettingsFile_;
    QString writerId_;
    QString writerIdSettingsFile_;
};
