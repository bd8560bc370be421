#include "shareddatabase.h"

#include "core/appglobals.h"
#include "core/commandhost.h"
#include "core/users/usersession.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/lock/actiontexts.h"
#include "core/lock/audittrail.h"
#include "core/lock/lockfiles.h"
#include "platform/clock.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace {

QString lockPathFor(const SharedDatabaseSettings &settings)
{
    // The lock always belongs to the standard database name in the configured folder.
    const QString folder = QFileInfo(settings.DatabaseLocation).path();
    return GetLockFileName(folder + QLatin1Char('/') + QLatin1String(Product::DatabaseFileName));
}

} // namespace

class SharedDatabase::HeldLockCheck : public WriteLockCheck
{
public:
    explicit HeldLockCheck(SharedDatabase &shared)
        : shared_(shared)
    {
    }
    bool stillHeld() override { return HoldsDatabaseLock(lockPath, settingsFile); }
    void writeWithChange(const QSqlDatabase &db) override { shared_.writeAuditWithChange(db); }
    void changeStored() override { shared_.auditStored(); }

    QString lockPath;
    QString settingsFile;

private:
    SharedDatabase &shared_;
};

SharedDatabase::SharedDatabase(CommandHost &host, const QString &connectionName)
    : host_(host)
    , connection_(connectionName)
    , lockCheck_(std::make_unique<HeldLockCheck>(*this))
{
}

SharedDatabase::~SharedDatabase()
{
    forgetLock();
}

QSqlDatabase SharedDatabase::database() const
{
    return connection_.isEmpty() ? TdmOrders::dbKavelund() : QSqlDatabase::database(connection_, false);
}

void SharedDatabase::holdLock(const QString &lockPath, const QString &settingsFile)
{
    heldLockPath_ = lockPath;
    heldSettingsFile_ = settingsFile;
    lockCheck_->lockPath = lockPath;
    lockCheck_->settingsFile = settingsFile;
    SetWriteLockCheck(database(), lockCheck_.get());
}

void SharedDatabase::forgetLock()
{
    if (heldLockPath_.isEmpty())
        return;
    heldLockPath_.clear();
    SetWriteLockCheck(database(), nullptr);
}

bool SharedDatabase::sharingActive(const SharedDatabaseSettings &settings) const
{
    return settings.SharedDatabase && !host_.archiveMode();
}

QString SharedDatabase::writerId(const SharedDatabaseSettings &settings)
{
    if (writerId_.isEmpty() || writerIdSettingsFile_ != settings.SettingsFile) {
        writerId_ = InstallationWriterID(settings.SettingsFile);
        writerIdSettingsFile_ = settings.SettingsFile;
    }
    return writerId_;
}

QString SharedDatabase::lockFileName() const
{
    return lockPathFor(host_.sharedDatabaseSettings());
}

void SharedDatabase::MarkRefreshed()
{
    LastRefresh = Clock::now();
}

void SharedDatabase::reload()
{
    ++reloads_;
    // A restore puts another file in the database's place: the old one, still
    // open here, holds the data from before it and can store nothing.
    QSqlDatabase db = database();
    reopenReplacedDatabaseFile(db);
    // Another computer may have added, changed or deleted users as well.
    host_.userSession().LoadUsers();
    host_.reloadOrders();
    MarkRefreshed();
}

bool SharedDatabase::ReloadIfChangedByOther()
{
    // Never reload under a running command: its dialogs hold the loaded orders.
    if (depth_ > 0)
        return false;
    host_.stopUpdatePoll();
    const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
    // A file put in the database's place is read in whether or not its
    // notice was seen (or written at all).
    if (!databaseFileReplaced(database())
        && (!sharingActive(s) || !IsDatabaseUpdatedByOther(lockPathFor(s), s.UserName, writerId(s), LastRefresh)))
        return false;
    ShowInfoMessage(TranslateText(QStringLiteral(
                        "PROGRAM_NAME has detected that your Database has been updated by another User.  It will now "
                        "automatically update its database and you will then be able to try your action again.")));
    reload();
    RestartUpdatePoll();
    return true;
}

bool SharedDatabase::LockDatabase(bool showInUse, const QString &action, bool audit, bool silent)
{
    if (depth_ > 0) {
        // A command inside a command: the outer one's lock covers it.
        ++depth_;
        if (audit && !heldLockPath_.isEmpty())
            pendingAudit_.push_back({Clock::now(), action});
        return true;
    }
    const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
    if (!sharingActive(s)) {
        depth_ = 1;
        return true;
    }
    LockUser = s.UserName;
    LockAction = action;
    const QString lockPath = lockPathFor(s);
    // A holder that lets go between our try and the read of its name leaves
    // the lock free: one more try takes it instead of naming nobody.
    for (bool retried = false;; retried = true) {
        switch (AcquireDatabaseLock(lockPath, LockUser, action, s.SettingsFile)) {
        case LockAcquired:
        case LockAlreadyOwn:
            depth_ = 1;
            noticePending_ = false;
            holdLock(lockPath, s.SettingsFile);
            // Written with the command's first stored change, or as the lock
            // is let go: a change refused (by damage in the file, say)
            // leaves no audit row behind either.
            if (audit)
                pendingAudit_.push_back({Clock::now(), action});
            return true;
        case LockHeldByOther: {
            QString holderAction;
            QString holderName;
            ReadLockInfo(lockPath, holderAction, holderName);
            if (holderName.isEmpty() && !retried && !QFileInfo::exists(lockPath))
                continue;
            if (holderName.isEmpty())
                holderName = TranslateText("Another User");
            if (showInUse && !silent)
                host_.showDatabaseInUse(holderName, holderAction);
            return false;
        }
        case LockCorrupt:
            ShowTaskMessage(TranslateText("The Database lockfile appears to be corrupted.  Please use the setting in "
                                          "Tools->Options->Networking and Sharing to try and Unlock it."),
                            IconError, ButtonOk);
            return false;
        default:
            // The error has been shown.
            return false;
        }
    }
}

int SharedDatabase::UnlockDatabase(bool writeNotice)
{
    if (depth_ > 1) {
        --depth_;
        noticePending_ = noticePending_ || writeNotice;
        return LockReleased;
    }
    depth_ = 0;
    const bool notice = writeNotice || noticePending_;
    noticePending_ = false;
    const QString lockPath = heldLockPath_;
    if (!lockPath.isEmpty())
        writeLeftAudit();
    forgetLock();

    int result = LockReleased;
    if (!lockPath.isEmpty()) {
        const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
        if (notice) {
            const QDateTime now = Clock::now();
            WriteUpdateNotice(lockPath, LockUser, LockAction, writerId(s), now);
            LastRefresh = now;
        }
        result = ReleaseOwnDatabaseLock(lockPath, heldSettingsFile_);
    }
    if (!host_.archiveMode())
        RestartUpdatePoll();
    return result;
}

void SharedDatabase::WriteLeftAuditRows()
{
    if (depth_ == 1 && !heldLockPath_.isEmpty())
        writeLeftAudit();
}

int SharedDatabase::RemoveDatabaseLock()
{
    const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
    // Unshared or archive: no lock is in force, and a stale file beside the
    // database is left alone.
    if (!sharingActive(s))
        return LockReleased;
    const QString lockPath = lockPathFor(s);
    if (!QFileInfo::exists(lockPath))
        return LockNotFound;
    QString holderAction;
    QString holderName;
    ReadLockInfo(lockPath, holderAction, holderName);
    const int result = ReleaseDatabaseLock(lockPath);
    if (result == LockReleased) {
        // Removed by this computer's own user: its command goes on unlocked,
        // as one opened under another's lock would, and its writes are not
        // refused for it.
        if (heldLockPath_ == lockPath)
            SetWriteLockCheck(database(), nullptr);
        if (holderName.isEmpty())
            holderName = QStringLiteral("Another User");
        AddAuditEntry(QLatin1String(Actions::RemoveDatabaseLock) + QStringLiteral(" (held by ") + holderName
                      + QStringLiteral(": ") + holderAction + QLatin1Char(')'));
    }
    return result;
}

bool SharedDatabase::CurrentLockHolder(LockHolder &holder) const
{
    const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
    return sharingActive(s) && ReadLockHolder(lockPathFor(s), holder);
}

void SharedDatabase::AddAuditEntry(const QString &action)
{
    const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
    const QSqlDatabase db = database();
    if (InsertAuditRow(db, Clock::now(), s.UserName, action))
        archiveAuditLogWhenLong(db);
}

void SharedDatabase::archiveAuditLogWhenLong(const QSqlDatabase &db)
{
    const int count = CountAuditRows(db);
    if (count > AuditTrail::ArchiveAbove)
        ArchiveAuditLog(count);
}

bool SharedDatabase::insertPendingAudit(const QSqlDatabase &db, std::size_t count)
{
    // Every commit while the lock is held asks: most have none to write.
    if (count == 0)
        return false;
    bool any = false;
    const QString userName = host_.sharedDatabaseSettings().UserName;
    for (std::size_t i = 0; i < count; ++i)
        any = InsertAuditRow(db, pendingAudit_[i].at, userName, pendingAudit_[i].action) || any;
    return any;
}

void SharedDatabase::writeAuditWithChange(const QSqlDatabase &db)
{
    // A transaction rolled back since took its rows with it: they go again.
    auditTried_ = pendingAudit_.size();
    insertPendingAudit(db, auditTried_);
}

void SharedDatabase::auditStored()
{
    if (auditTried_ == 0)
        return;
    pendingAudit_.erase(pendingAudit_.begin(), pendingAudit_.begin() + std::ptrdiff_t(auditTried_));
    auditTried_ = 0;
    auditWritten_ = true;
}

void SharedDatabase::writeLeftAudit()
{
    const QSqlDatabase db = database();
    // Nothing more goes into a file found damaged, nor once another
    // computer has taken the lock away.
    if (!pendingAudit_.empty() && !databaseDamageMet(db) && lockCheck_->stillHeld()
        && insertPendingAudit(db, pendingAudit_.size()))
        auditWritten_ = true;
    pendingAudit_.clear();
    auditTried_ = 0;
    if (std::exchange(auditWritten_, false) && !databaseDamageMet(db))
        archiveAuditLogWhenLong(db);
}

void SharedDatabase::ArchiveAuditLog(int rowCount)
{
    ArchiveAuditRows(database(), AuditArchiveFolder(host_.sharedDatabaseSettings()), rowCount);
}

void SharedDatabase::tmrDBUpdateCheckTimer()
{
    host_.stopUpdatePoll();
    // A running command restarts the poll when it ends.
    if (depth_ > 0)
        return;
    const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
    // An open dialog may hold the loaded orders: wait for the next round.
    if (sharingActive(s) && !ModalDialogOpen()) {
        if (databaseFileReplaced(database())
            || IsDatabaseUpdatedByOther(lockPathFor(s), s.UserName, writerId(s), LastRefresh))
            reload();
        host_.updateRestoreMenuCaptions();
    }
    RestartUpdatePoll();
}

void SharedDatabase::RestartUpdatePoll()
{
    const SharedDatabaseSettings s = host_.sharedDatabaseSettings();
    if (!s.AutoRefreshSharedDB) {
        host_.stopUpdatePoll();
        return;
    }
    // A zero or negative interval would poll without pause.
    host_.startUpdatePoll(std::max(1, s.DatabaseUpdateTime) * 60000);
}
