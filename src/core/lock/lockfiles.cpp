#include "lockfiles.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/inifile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <QUuid>
#include <cerrno>
#include <cmath>
#include <signal.h>

namespace {

// The settings file holds log-ins as well, so it stays private to its user.
constexpr QFileDevice::Permissions SettingsPermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

const QDate DayZero(1899, 12, 30);
constexpr qint64 MsPerDay = 86400000;

void reportLockError(const QString &reason)
{
    ShowInfoMessage(reason + QStringLiteral("\n\n") + QLatin1String(LockFiles::LockErrorText));
}

void reportUpdateError(const QString &reason)
{
    ShowInfoMessage(reason + QStringLiteral("\n\n") + QLatin1String(LockFiles::UpdateErrorText));
}

QString withExtension(const QString &path, const QString &extension)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty() || info.fileName() == QLatin1Char('.') + suffix
        ? path
        : path.left(path.size() - suffix.size() - 1);
    return base + extension;
}

QString oneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// What a lock file says, read without telling the user anything.
struct LockFileContents {
    // No lock file: nobody holds the lock. Also when its holder removed it
    // between a look at the folder and this read.
    bool missing = false;
    bool readable = true;
    QString error;
    QString signature;
    QString userName;
    QString action;
    int lockId = -1;
    // The process that took the lock; older versions record none (0).
    qint64 processId = 0;
    // When it started, which tells it from a later process given the same id.
    QString processStart;
    QString machine;
    QString bootId;

    bool valid() const { return readable && !missing && signature == QLatin1String(LockFiles::LockSignature) && lockId != -1; }
};

LockFileContents readLockFile(const QString &lockPath)
{
    LockFileContents out;
    const IniFile ini(lockPath);
    if (!ini.fileExisted()) {
        // A holder releasing its lock at this moment makes the open fail with
        // "No such file or directory": that lock is free, not unreadable.
        if (!ini.readFailed() || !QFileInfo::exists(lockPath)) {
            out.missing = true;
            return out;
        }
        out.readable = false;
        out.error = ini.errorString();
        return out;
    }
    const QString s = QLatin1String(LockFiles::LockSection);
    out.signature = ini.readString(s, QStringLiteral("Signature"));
    out.userName = ini.readString(s, QStringLiteral("Username"));
    out.action = ini.readString(s, QStringLiteral("Action"));
    out.lockId = ini.readInteger(s, QStringLiteral("LockID"), -1);
    out.processId = ini.readInteger(s, QStringLiteral("ProcessID"), 0);
    out.processStart = ini.readString(s, QStringLiteral("ProcessStart"));
    out.machine = ini.readString(s, QStringLiteral("Machine"));
    out.bootId = ini.readString(s, QStringLiteral("BootID"));
    return out;
}

int settingsLockId(const QString &settingsFile)
{
    return IniFile(settingsFile).readInteger(QLatin1String(LockFiles::LockSection), QStringLiteral("LockID"), -1);
}

QString thisMachine()
{
    return QSysInfo::machineHostName();
}

QString thisBoot()
{
    return QString::fromLatin1(QSysInfo::bootUniqueId());
}

bool processAlive(qint64 pid)
{
    // Signal 0 only asks whether the process exists; EPERM: it does, as another user's.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// The start of a running process in clock ticks after boot (the 22nd field
// of /proc/<pid>/stat); empty when it cannot be read.
QString processStartOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The name in brackets may hold spaces; the fields after it are plain.
    const int nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return {};
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    // Counted from the state, the third field of the line.
    constexpr int StartField = 22 - 3;
    return fields.size() > StartField ? QString::fromLatin1(fields.at(StartField)) : QString();
}

QString thisProcessStart()
{
    static const QString start = processStartOf(QCoreApplication::applicationPid());
    return start;
}

LockHolderProcess holderProcess(const LockFileContents &c)
{
    if (c.processId <= 0)
        return LockHolderProcess::NotRecorded;
    if (c.machine.compare(thisMachine(), Qt::CaseInsensitive) != 0)
        return LockHolderProcess::OtherMachine;
    // Process ids start again after a restart.
    if (!c.bootId.isEmpty() && c.bootId != thisBoot())
        return LockHolderProcess::Ended;
    if (!processAlive(c.processId))
        return LockHolderProcess::Ended;
    // A process id is handed out again once its process has ended.
    const QString start = processStartOf(c.processId);
    if (!c.processStart.isEmpty() && !start.isEmpty() && start != c.processStart)
        return LockHolderProcess::Ended;
    return c.processId == QCoreApplication::applicationPid() ? LockHolderProcess::ThisProgram
                                                             : LockHolderProcess::Running;
}

// Who holds a lock that carries this profile's lock id: two programs started
// on one profile share that id, so the recorded process tells them apart.
enum class ProfileHolder {
    ThisProcess,
    NotRecorded,  // written by an older version: this profile's, as it always was
    OtherProcess, // alive, or on another machine where it cannot be asked
    Leftover,     // its process has ended: the profile's own leftover
};

ProfileHolder profileHolder(const LockFileContents &c)
{
    switch (holderProcess(c)) {
    case LockHolderProcess::NotRecorded:
        return ProfileHolder::NotRecorded;
    case LockHolderProcess::ThisProgram:
        return ProfileHolder::ThisProcess;
    case LockHolderProcess::Ended:
        return ProfileHolder::Leftover;
    case LockHolderProcess::Running:
    case LockHolderProcess::OtherMachine:
        break;
    }
    return ProfileHolder::OtherProcess;
}

bool isOwn(const LockFileContents &c, const QString &settingsFile)
{
    return c.lockId != -1 && c.lockId == settingsLockId(settingsFile)
        && profileHolder(c) != ProfileHolder::OtherProcess;
}

} // namespace

QString GetLockFileName(const QString &databasePath)
{
    return withExtension(databasePath, QStringLiteral(".lck"));
}

QString GetUpdateFileName(const QString &lockPath)
{
    return withExtension(lockPath, QStringLiteral(".dbu"));
}

int NewLockID()
{
    // The system source is seeded afresh by the kernel for every draw.
    return int(QRandomGenerator::system()->bounded(quint32(2147483647)));
}

QString InstallationWriterID(const QString &settingsFile)
{
    IniFile ini(settingsFile);
    const QString section = QLatin1String(LockFiles::LockSection);
    QString id = ini.readString(section, QStringLiteral("WriterID"));
    if (!id.isEmpty())
        return id;
    id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    ini.writeString(section, QStringLiteral("WriterID"), id);
    return ini.save(SettingsPermissions) ? id : QString();
}

int CreateLockFile(const QString &lockPath, const QString &userName, int lockId, const QString &action,
                   const QString &settingsFile)
{
    QFile lock(lockPath);
    // Exclusive create: when another computer made the file first, this one
    // has lost the race and must not touch that file.
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::NewOnly;
    const QFileDevice::Permissions permissions = AppPaths::newFileMode(lockPath);
    if (!(permissions ? lock.open(mode, permissions) : lock.open(mode))) {
        if (QFileInfo::exists(lockPath))
            return LockLost;
        reportLockError(lock.errorString());
        return LockCreateError;
    }
    const QString eol = QStringLiteral("\r\n");
    const QString text = QLatin1Char('[') + QLatin1String(LockFiles::LockSection) + QLatin1Char(']') + eol
        + QStringLiteral("Signature=") + QLatin1String(LockFiles::LockSignature) + eol
        + QStringLiteral("Version=") + QLatin1String(LockFiles::FormatVersion) + eol
        + QStringLiteral("Username=") + oneLine(userName) + eol
        + QStringLiteral("LockID=") + QString::number(lockId) + eol
        + QStringLiteral("Action=") + oneLine(action) + eol
        + QStringLiteral("ProcessID=") + QString::number(QCoreApplication::applicationPid()) + eol
        + QStringLiteral("ProcessStart=") + thisProcessStart() + eol
        + QStringLiteral("Machine=") + oneLine(thisMachine()) + eol
        + QStringLiteral("BootID=") + oneLine(thisBoot()) + eol;
    const QByteArray bytes = text.toUtf8();
    const bool written = lock.write(bytes) == bytes.size() && lock.flush();
    const QString writeError = lock.errorString();
    lock.close();
    if (!written) {
        // The half-written file is this computer's own; leaving it would block everyone.
        QFile::remove(lockPath);
        reportLockError(writeError);
        return LockCreateError;
    }

    IniFile settings(settingsFile);
    settings.writeInteger(QLatin1String(LockFiles::LockSection), QStringLiteral("LockID"), lockId);
    if (!settings.save(SettingsPermissions)) {
        QFile::remove(lockPath);
        reportLockError(settings.errorString());
        return LockCreateError;
    }

    const LockFileContents back = readLockFile(lockPath);
    if (!back.readable) {
        reportLockError(back.error);
        return LockCreateError;
    }
    const int noted = settingsLockId(settingsFile);
    if (back.lockId == lockId && noted == lockId)
        return LockCreated;
    // The file holds this id but the settings lost it: nobody could ever
    // release that file as their own, so take it away again.
    if (back.lockId == lockId)
        QFile::remove(lockPath);
    return LockLost;
}

bool IsLockFileValid(const QString &lockPath)
{
    const LockFileContents c = readLockFile(lockPath);
    if (!c.readable) {
        reportLockError(c.error);
        return false;
    }
    return c.valid();
}

bool IsOwnLock(const QString &lockPath, const QString &settingsFile)
{
    const LockFileContents c = readLockFile(lockPath);
    if (!c.readable) {
        reportLockError(c.error);
        return false;
    }
    return isOwn(c, settingsFile);
}

bool ReadLockHolder(const QString &lockPath, LockHolder &holder)
{
    if (!QFileInfo::exists(lockPath))
        return false;
    const LockFileContents c = readLockFile(lockPath);
    if (!c.valid())
        return false;
    holder.userName = c.userName;
    holder.action = c.action;
    holder.machine = c.machine;
    holder.process = holderProcess(c);
    return true;
}

bool HoldsDatabaseLock(const QString &lockPath, const QString &settingsFile)
{
    if (!QFileInfo::exists(lockPath))
        return false;
    const LockFileContents c = readLockFile(lockPath);
    return c.valid() && isOwn(c, settingsFile);
}

void ReadLockInfo(const QString &lockPath, QString &action, QString &userName)
{
    const LockFileContents c = readLockFile(lockPath);
    if (!c.readable)
        reportLockError(c.error);
    action = c.action;
    userName = c.userName;
}

namespace {

// Replaces a leftover lock of this profile (its program has ended) by one of
// this process, so that another program on the profile sees who holds it now.
int takeOverLeftover(const QString &lockPath, const LockFileContents &leftover, const QString &userName,
                     const QString &action, const QString &settingsFile)
{
    // Moved aside first: of two programs taking it over at once, only one can move it.
    const QString aside = lockPath + QLatin1Char('.') + QString::number(QCoreApplication::applicationPid());
    QFile::remove(aside);
    if (QFile::rename(lockPath, aside)) {
        const LockFileContents moved = readLockFile(aside);
        if (moved.lockId != leftover.lockId || moved.processId != leftover.processId) {
            // Another program took it over first: this was its new lock.
            QFile::rename(aside, lockPath);
            return LockHeldByOther;
        }
        QFile::remove(aside);
    }
    switch (CreateLockFile(lockPath, userName, NewLockID(), action, settingsFile)) {
    case LockCreated:
        return LockAlreadyOwn;
    case LockLost:
        return LockHeldByOther;
    default:
        return LockError;
    }
}

} // namespace

int AcquireDatabaseLock(const QString &lockPath, const QString &userName, const QString &action,
                        const QString &settingsFile)
{
    if (QFileInfo::exists(lockPath)) {
        // Another computer may be between creating its lock file and writing
        // it; give it a moment before calling the file corrupt.
        LockFileContents c = readLockFile(lockPath);
        for (int attempt = 0; attempt < 5 && c.readable && !c.missing && !c.valid(); ++attempt) {
            QThread::msleep(40);
            c = readLockFile(lockPath);
        }
        if (!c.missing) {
            if (!c.readable) {
                reportLockError(c.error);
                return LockCorrupt;
            }
            if (!c.valid())
                return LockCorrupt;
            if (c.lockId != settingsLockId(settingsFile))
                return LockHeldByOther;
            switch (profileHolder(c)) {
            case ProfileHolder::ThisProcess:
            case ProfileHolder::NotRecorded:
                return LockAlreadyOwn;
            case ProfileHolder::OtherProcess:
                return LockHeldByOther;
            case ProfileHolder::Leftover:
                break;
            }
            return takeOverLeftover(lockPath, c, userName, action, settingsFile);
        }
        // The holder released it meanwhile: take it as if it had never been there.
    }
    switch (CreateLockFile(lockPath, userName, NewLockID(), action, settingsFile)) {
    case LockCreated:
        return LockAcquired;
    case LockLost:
        return LockHeldByOther;
    default:
        return LockError;
    }
}

int ReleaseDatabaseLock(const QString &lockPath)
{
    QFile lock(lockPath);
    if (!lock.exists())
        return LockNotFound;
    if (!lock.remove()) {
        reportLockError(lock.errorString());
        return LockNotDeleted;
    }
    return LockReleased;
}

int ReleaseOwnDatabaseLock(const QString &lockPath, const QString &settingsFile)
{
    if (!QFileInfo::exists(lockPath))
        return LockNotFound;
    const LockFileContents c = readLockFile(lockPath);
    if (!c.readable)
        reportLockError(c.error);
    if (!c.readable || c.missing)
        return LockNotFound;
    if (!isOwn(c, settingsFile))
        return LockNotOwn;
    return ReleaseDatabaseLock(lockPath);
}

bool WriteUpdateNotice(const QString &lockPath, const QString &userName, const QString &action,
                       const QString &writerId, const QDateTime &at)
{
    const QString s = QLatin1String(LockFiles::UpdateSection);
    IniFile notice;
    notice.writeString(s, QStringLiteral("Signature"), QLatin1String(LockFiles::UpdateSignature));
    notice.writeString(s, QStringLiteral("Version"), QLatin1String(LockFiles::FormatVersion));
    notice.writeString(s, QStringLiteral("Username"), userName);
    notice.writeString(s, QStringLiteral("Action"), action);
    notice.writeFloat(s, QStringLiteral("Date"), toDayNumber(at));
    notice.writeString(s, QStringLiteral("WriterID"), writerId);
    // Written whole or not at all, so a reader never sees half a notice.
    if (!notice.saveAs(GetUpdateFileName(lockPath))) {
        reportUpdateError(notice.errorString());
        return false;
    }
    return true;
}

bool IsDatabaseUpdatedByOther(const QString &lockPath, const QString &userName, const QString &writerId,
                              const QDateTime &lastRefresh)
{
    const QString path = GetUpdateFileName(lockPath);
    if (!QFileInfo::exists(path))
        return false;
    const IniFile notice(path);
    if (!notice.fileExisted()) {
        // Removed between the look and the read: no notice, as when there was none.
        if (notice.readFailed() && QFileInfo::exists(path))
            reportUpdateError(notice.errorString());
        return false;
    }
    const QString s = QLatin1String(LockFiles::UpdateSection);
    const QString noticeWriter = notice.readString(s, QStringLiteral("WriterID"));
    const QString noticeUser = notice.readString(s, QStringLiteral("Username"), userName);
    const QDateTime now = Clock::now();
    QDateTime date;
    if (!parseDayNumber(notice.readString(s, QStringLiteral("Date")), date))
        date = now;

    // Older versions write no writer id; their notices are told apart by user name alone.
    const bool sameWriter = noticeWriter.isEmpty() ? noticeUser == userName : noticeWriter == writerId;
    if (sameWriter)
        return false;
    if (now < date) {
        ShowInfoMessage(TranslateText(QLatin1String(LockFiles::ClockErrorText)));
        return false;
    }
    return date > lastRefresh;
}

double toDayNumber(const QDateTime &value)
{
    const qint64 ms = DayZero.daysTo(value.date()) * MsPerDay + value.time().msecsSinceStartOfDay();
    return double(ms) / double(MsPerDay);
}

QDateTime fromDayNumber(double days)
{
    const qint64 ms = std::llround(days * double(MsPerDay));
    qint64 whole = ms / MsPerDay;
    qint64 rest = ms % MsPerDay;
    if (rest < 0) {
        rest += MsPerDay;
        --whole;
    }
    return QDateTime(DayZero.addDays(whole), QTime::fromMSecsSinceStartOfDay(int(rest)));
}

bool parseDayNumber(const QString &text, QDateTime &value)
{
    QString t = text.trimmed();
    // The writer used its own decimal separator; either one is accepted here.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double days = QLocale::c().toDouble(t, &ok);
    // Day 1 is 31 December 1899; 2958465 is 31 December 9999.
    if (!ok || !std::isfinite(days) || days < 1.0 || days >= 2958466.0)
        return false;
    value = fromDayNumber(days);
    return value.isValid();
}
