#include "maintenance/backuplocations.h"

#include "core/appglobals.h"
#include "core/databaseconnection.h"
#include "core/displayformat.h"
#include "core/settings.h"
#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The shared backup location without a final separator.
QString sharedLocation()
{
    QString location = App().Settings.DatabaseBackupLocation;
    while (location.size() > 1 && (location.endsWith(QLatin1Char('/')) || location.endsWith(QLatin1Char('\\'))))
        location.chop(1);
    return location;
}

bool sharedBackups()
{
    return App().Settings.SharedDatabaseBackup;
}

} // namespace

QString LiveDatabasePath()
{
    return QFileInfo(App().Settings.DatabaseLocation).absoluteDir().filePath(QLatin1String(Product::DatabaseFileName));
}

QString AutoBackupFolder()
{
    const QString parent = sharedBackups() ? QFileInfo(sharedLocation()).absolutePath() : App().DocumentsFolder;
    return AppPaths::withSlash(AppPaths::withSlash(parent) + QStringLiteral("BackupDatabases"));
}

QString LocalBackupFolder()
{
    return AppPaths::withSlash(AppPaths::withSlash(App().DocumentsFolder) + QStringLiteral("LocalBackupDatabases"));
}

QString ManualBackupFolder()
{
    return AppPaths::withSlash(sharedBackups() ? sharedLocation() : App().DocumentsFolder);
}

QString ManualBackupPath()
{
    return ManualBackupFolder() + QLatin1String(Backups::ManualBackupName);
}

QString PreviousManualBackupPath()
{
    return ManualBackupFolder() + QLatin1String(Backups::PreviousManualBackupName);
}

QString PreRestoralPath()
{
    return ManualBackupFolder() + QLatin1String(Backups::PreRestoralName);
}

QString AutoRestoreSourcePath()
{
    const QString name = App().Settings.LastAutoBackup;
    if (name.isEmpty())
        return QString();
    const QString folder = sharedBackups()
        ? AppPaths::withSlash(sharedLocation())
        : AppPaths::withSlash(AppPaths::withSlash(App().DocumentsFolder) + QStringLiteral("BackupDatabases"));
    // A name only: a setting edited by hand never reaches another folder.
    return folder + QFileInfo(name).fileName();
}

QString ArchiveDatabaseFolder()
{
    const QString parent = sharedBackups() ? QFileInfo(sharedLocation()).absolutePath() : App().DocumentsFolder;
    return AppPaths::withSlash(AppPaths::withSlash(parent) + QStringLiteral("ArchivedDatabases"));
}

QString DefaultArchiveDatabasePath(const QDate &day)
{
    return ArchiveDatabaseFolder() + QStringLiteral("Archive_Database_")
        + FormatDateTime(QStringLiteral("mmm_dd_yyyy"), QDateTime(day, QTime(0, 0)), DisplayLocale::forFileNames()) + QStringLiteral(".mdb");
}

QString ArchiveSafetyCopyPath()
{
    return AppPaths::withSlash(App().DocumentsFolder) + QLatin1String(Backups::ArchiveSafetyCopyName);
}

QString CheckedCopyPath(const QString &target)
{
    const QFileInfo info(target);
    return info.absoluteDir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".new"));
}

QString DatedBackupName(const char *prefix, const QDate &day, int number)
{
    const QString numbered = number > 1 ? QStringLiteral(" (%1)").arg(number) : QString();
    return QLatin1String(prefix) + day.toString(QStringLiteral("yyyy-MM-dd")) + numbered + QStringLiteral(".mdb");
}

bool IsBackupFile(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() && !file.isSymLink();
}

bool IsIntactBackupFile(const QString &path)
{
    if (!IsBackupFile(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // SQLite's file header: the page size at offset 16 (1 for 65536), the
    // change counter at 24, the page count at 28, valid while the counter
    // repeats at 92. Every SQLite since 3.7.0 keeps it valid, so a copy the
    // program made always names its length: a header that does not cannot
    // vouch for the file's end.
    const QByteArray header = file.read(100);
    if (header.size() < 100)
        return false;
    const auto number = [&header](int at, int bytes) {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | quint8(header.at(at + i));
        return value;
    };
    const qint64 pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    const qint64 pages = number(24, 4) == number(92, 4) ? number(28, 4) : 0;
    const qint64 size = file.size();
    file.close();
    const bool whole = pageSize >= 512 && pages > 0 && size == pages * pageSize;
    // A backup run leaves its copy in rollback mode (write and read
    // versions at 18 and 19 both 1): one in write-ahead-log mode has been
    // switched by another program, or is another program's.
    const bool rollbackMode = number(18, 1) == 1 && number(19, 1) == 1;
    // A file SQLite cannot read, or without the Version row a restore
    // reads, is no intact copy either.
    return whole && rollbackMode && !DatabaseFileVersion(path).isEmpty();
}

QDate BackupNameDate(const QString &fileName, const char *prefix)
{
    const QString start = QLatin1String(prefix);
    if (!fileName.startsWith(start, Qt::CaseInsensitive))
        return QDate();
    // yyyy?mm?dd right after the prefix.
    const QString rest = fileName.mid(start.size());
    if (rest.size() < 10)
        return QDate();
    bool y = false, m = false, d = false;
    const QDate date(rest.left(4).toInt(&y), rest.mid(5, 2).toInt(&m), rest.mid(8, 2).toInt(&d));
    return y && m && d ? date : QDate();
}
