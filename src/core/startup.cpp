/*
 * Prepares the per-user settings and data folders at start, and decides whether this start hands
 * over to an instance that is already running. PrepareUserFolders chooses between copying the
 * shipped initial files and migrating an older installation beside the program, then tops up the
 * templates. Both paths go through MigrateFile, MoveFolderTo and CopyFolderTo. These rest on
 * helpers that copy through a temporary ".part" name and compare paths case-insensitively. Files
 * are looked up with findFileNoCase throughout, so a name in another case counts as the same file.
 */
#include "startup.h"

#include "appglobals.h"
#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/messages.h"
#include "platform/apppaths.h"
#include "platform/inifile.h"
#include "platform/singleinstance.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QLatin1String IniName("KavelundPurvexa.ini");

bool sameFolder(const QString &a, const QString &b)
{
    // canonicalPath is empty for a folder that does not exist, so a missing folder never counts as
    // the same folder, not even against another missing one.
    const QString ca = QFileInfo(a).absoluteDir().canonicalPath();
    const QString cb = QFileInfo(b).absoluteDir().canonicalPath();
    return !ca.isEmpty() && ca == cb;
}

bool samePath(const QString &a, const QString &b)
{
    // cleanPath drops trailing slashes and "." parts, so "/data/Orders/" and "/DATA/orders"
    // compare equal.
    return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

// Copies through a temporary name so that no half-copied file ever carries the
// target's name. The copy takes the mode the target should have, not the
// source's: a shipped file is readable by all, the user's copy is not.
bool copyFileAtomically(const QString &source, const QString &target)
{
    const QString part = target + QStringLiteral(".part");
    // A stale ".part" left by an earlier attempt is removed first, since QFile::copy will not
    // overwrite an existing file.
    QFile::remove(part);
    if (!QFile::copy(source, part))
        return false;
    AppPaths::setReplacementMode(part, target);
    // QFile::rename will not replace an existing file either, so the old target is removed just
    // before the rename. If that removal fails, the part file is dropped and the target stays as
    // it was.
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(part);
        return false;
    }
    return QFile::rename(part, target);
}

// A database goes through SQLite, so that a journal an interrupted write left
// beside it is applied and the copy holds what was committed; any other file
// (and one that is no database, such as a file of text) is copied as it is.
bool copyFileOrDatabase(const QString &source, const QString &target)
{
    if (fileIsNotADatabase(source))
        return copyFileAtomically(source, target);
    return copyDatabaseFile(source, target);
}

bool moveFile(const QString &source, const QString &target)
{
    // The target is removed first for the same reason: rename does not overwrite.
    if (QFile::exists(target))
        QFile::remove(target);
    if (QFile::rename(source, target))
        return true;
    // Across file systems a rename fails: copy, then remove the source.
    return copyFileAtomically(source, target) && QFile::remove(source);
}

QString stripSlash(const QString &folder)
{
    // Roots such as "C:/" or "/" keep their slash, while "/data/" becomes "/data".
    if (folder.length() > 3 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        return folder.left(folder.length() - 1);
    return folder;
}

bool mergeFolder(const QString &source, const QString &target, bool move, bool overwrite)
{
    if (!AppPaths::makeFolder(target))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(source).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &e : entries) {
        // A file the user copied from Windows under another case is the same file.
        const QString to = AppPaths::findFileNoCase(target, e.fileName());
        // ok is and-ed after each call, so one failure never skips the remaining entries. A
        // directory that is a symbolic link is handled as a file rather than descended into.
        if (e.isDir() && !e.isSymLink()) {
            ok = mergeFolder(e.filePath(), to, move, overwrite) && ok;
        } else if (move) {
            ok = moveFile(e.filePath(), to) && ok;
        } else if (overwrite || !QFileInfo::exists(to)) {
            ok = copyFileAtomically(e.filePath(), to) && ok;
        }
    }
    // rmdir only removes an empty folder, so a source that still holds anything after a failed
    // move stays in place.
    if (move)
        QDir().rmdir(source);
    return ok;
}

QString initialFilesFolder(const QString &programFolder)
{
    return AppPaths::findFileNoCase(programFolder, QStringLiteral("Initialisation Files")) + QLatin1Char('/');
}

void warnCopyFailed(const QString &source, const QString &target)
{
    ShowTaskMessage(TranslateText(QStringLiteral("An error occurred while preparing PROGRAM_NAME for a new user:")) + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("Copying file %1 to %2")).arg(source, target)
                        + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("PROGRAM_NAME may encounter errors when initialising.  If errors occur please contact Support for further information.")),
                    IconWarning, ButtonOk);
}

} // namespace

QString GetVirtualStoreFolder()
{
    // The empty result leaves MigrateOlderInstallation with the program folder as its only source.
    return QString();
}

bool IsWindowsNT6OrLater()
{
    return true;
}

void DisableWindowGhosting()
{
}

void MigrateFile(const QString &source1, const QString &source2, const QString &target)
{
    QString source;
    if (!source1.isEmpty() && QFileInfo::exists(source1))
        source = source1;
    else if (!source2.isEmpty() && QFileInfo::exists(source2))
        source = source2;
    if (source.isEmpty() || sameFolder(source, target))
        return;
    // A file already at the target is kept beside it rather than lost.
    if (QFileInfo::exists(target)) {
        QFile::remove(target + QStringLiteral(".bak"));
        // If the old target cannot be set aside, nothing is copied over it.
        if (!QFile::rename(target, target + QStringLiteral(".bak")))
            return;
    }
    if (!copyFileOrDatabase(source, target))
        return;
    // The source is set aside as ".bak" only after a successful copy, replacing an older ".bak" of
    // the same name.
    if (QFileInfo::exists(source)) {
        QFile::remove(source + QStringLiteral(".bak"));
        QFile::rename(source, source + QStringLiteral(".bak"));
    }
}

void DeleteFileIfExists(const QString &file)
{
    if (QFileInfo::exists(file))
        QFile::remove(file);
}

void MoveFolderTo(const QString &source1, const QString &source2, const QString &targetFolder)
{
    if (!AppPaths::makeFolder(targetFolder))
        return;
    QString source;
    if (!source1.isEmpty() && QFileInfo(source1).isDir())
        source = source1;
    else if (!source2.isEmpty() && QFileInfo(source2).isDir())
        source = source2;
    if (source.isEmpty())
        return;
    source = stripSlash(source);
    // For example, source "/opt/prog/PurchaseOrders/" and targetFolder "/home/u/data/" give
    // "/home/u/data/PurchaseOrders", or an existing folder of that name in another case.
    const QString target = AppPaths::findFileNoCase(stripSlash(targetFolder), QFileInfo(source).fileName());
    // A source that already is the target is left alone rather than merged into itself.
    if (samePath(source, target))
        return;
    mergeFolder(source, target, true, true);
}

bool CopyFolderTo(const QString &sourceFolder, const QString &targetFolder, bool overwrite)
{
    if (!AppPaths::makeFolder(targetFolder))
        return false;
    if (!QFileInfo(sourceFolder).isDir())
        return true;
    const QString source = stripSlash(sourceFolder);
    const QString target = AppPaths::findFileNoCase(stripSlash(targetFolder), QFileInfo(source).fileName());
    if (samePath(source, target))
        return true;
    return mergeFolder(source, target, false, overwrite);
}

bool IsFirstStart(const QString &settingsFolder)
{
    return !QFileInfo::exists(AppPaths::findFileNoCase(settingsFolder, IniName));
}

void MigrateOlderInstallation(const QString &programFolder, const QString &settingsFolder, const QString &dataFolder)
{
    // Sources: the VirtualStore copy wins over the program folder where there is one.
    QString first = programFolder;
    QString second;
    const QString store = IsWindowsNT6OrLater() ? GetVirtualStoreFolder() : QString();
    if (!store.isEmpty() && QFileInfo::exists(store + IniName)) {
        first = store;
        second = programFolder;
    }
    auto src = [&](const QString &folder, const QString &name) {
        return folder.isEmpty() ? QString() : AppPaths::findFileNoCase(folder, name);
    };

    // The four paths are read from the old settings file before anything moves, in a scope of
    // their own. The loop further down migrates that settings file and renames its source to
    // ".bak".
    QString databaseLocation, sharedPONumbersLocation, purchaseOrderFileDirectory, databaseBackupLocation;
    {
        const IniFile old(src(first, IniName));
        databaseLocation = old.readString(QStringLiteral("Database"), QStringLiteral("DatabaseLocation"));
        sharedPONumbersLocation = old.readString(QStringLiteral("Preferences"), QStringLiteral("SharedPONumbersLocation"));
        // This default makes an unset directory equal to the program folder's PurchaseOrders/, so
        // the check after the folder move rewrites it as well.
        purchaseOrderFileDirectory = old.readString(QStringLiteral("Preferences"), QStringLiteral("PurchaseOrderFileDirectory"),
                                                    programFolder + QStringLiteral("PurchaseOrders/"));
        databaseBackupLocation = old.readString(QStringLiteral("Database"), QStringLiteral("DatabaseBackupLocation"));
    }

    auto toData = [&](const QString &name) { MigrateFile(src(first, name), src(second, name), dataFolder + name); };
    toData(QStringLiteral("KavelundPurvexa.mdb"));
    // Only a location that pointed at the program folder's database is rewritten; a location
    // anywhere else is kept.
    if (samePath(databaseLocation, programFolder + QStringLiteral("KavelundPurvexa.mdb")))
        databaseLocation = dataFolder + QStringLiteral("KavelundPurvexa.mdb");
    toData(QStringLiteral("KavelundPurvexaPO.ini"));
    // The shared number location is a folder; an older file path beside the
    // program becomes the data folder.
    if (samePath(sharedPONumbersLocation, programFolder + QStringLiteral("KavelundPurvexaPO.ini"))
        || (!sharedPONumbersLocation.isEmpty() && samePath(sharedPONumbersLocation, programFolder)))
        sharedPONumbersLocation = dataFolder;
    // Each of these files goes into the data folder; MigrateFile skips a name that neither source
    // holds.
    for (const char *name : {"ActivitiesList.tal", "ReportFooter.dat", "QRReportFooter.dat", "ClassicReportHeaderLeft.dat",
                             "ClassicReportHeaderMiddle.dat", "ClassicReportHeaderRight.dat", "newconvert.mdb",
                             "KavelundPurvexa_DatabaseUpgradeBackup_210_KavelundPurvexa.mdb.bak",
                             "KavelundPurvexa_DatabaseUpgradeBackup_300_KavelundPurvexa.mdb.bak",
                             "KavelundPurvexa_DatabaseUpgradeBackup_320_KavelundPurvexa.mdb.bak"})
        toData(QLatin1String(name));

    for (const char *name : {"KavelundPurvexa.ini", "WebUpdateURLs.ini", "install.tmp"}) {
        const QString n = QLatin1String(name);
        MigrateFile(src(first, n), src(second, n), settingsFolder + n);
    }

    auto moveIn = [&](const QString &name) {
        MoveFolderTo(src(first, name), src(second, name), dataFolder);
    };
    moveIn(QStringLiteral("PurchaseOrders"));
    if (samePath(purchaseOrderFileDirectory, programFolder + QStringLiteral("PurchaseOrders/")))
        purchaseOrderFileDirectory = dataFolder + QStringLiteral("PurchaseOrders/");
    moveIn(QStringLiteral("AUTO_BACKUP_DIR"));
    if (samePath(databaseBackupLocation, programFolder))
        databaseBackupLocation = dataFolder;
    for (const char *name : {"BackupDatabases", "KavelundProgramBackup", "ArchivedDatabases", "LocalBackupDatabases", "AuditLogArchive"})
        moveIn(QLatin1String(name));
    // Both sources' templates are copied with overwrite on. The second source is copied last, so
    // its files replace same-named ones from the first.
    CopyFolderTo(src(first, QStringLiteral("Templates")), dataFolder, true);
    if (!second.isEmpty())
        CopyFolderTo(src(second, QStringLiteral("Templates")), dataFolder, true);
    moveIn(QStringLiteral("ExportedDatabase"));

    // Opens the settings file in the settings folder, the one just migrated there, and writes the
    // four paths worked out above. The file is saved with owner read and write permissions.
    IniFile settings(settingsFolder + IniName);
    settings.writeString(QStringLiteral("Database"), QStringLiteral("DatabaseLocation"), databaseLocation);
    settings.writeString(QStringLiteral("Preferences"), QStringLiteral("SharedPONumbersLocation"), sharedPONumbersLocation);
    settings.writeString(QStringLiteral("Preferences"), QStringLiteral("PurchaseOrderFileDirectory"), purchaseOrderFileDirectory);
    settings.writeString(QStringLiteral("Database"), QStringLiteral("DatabaseBackupLocation"), databaseBackupLocation);
    settings.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void CopyInitialFiles(const QString &programFolder, const QString &settingsFolder, const QString &dataFolder)
{
    const QString init = initialFilesFolder(programFolder);
    auto copyOne = [&](const QString &name, const QString &targetFolder) {
        const QString source = AppPaths::findFileNoCase(init, name);
        const QString target = targetFolder + name;
        // A file already in place (a database kept from before) is never replaced.
        if (QFileInfo::exists(target))
            return;
        // A missing shipped file gets the same warning as a failed copy.
        if (!QFileInfo(source).isFile() || !copyFileOrDatabase(source, target))
            warnCopyFailed(source, target);
    };
    copyOne(QStringLiteral("install.tmp"), settingsFolder);
    copyOne(IniName, settingsFolder);
    copyOne(QLatin1String(Product::DatabaseFileName), dataFolder);
    const QString templates = AppPaths::findFileNoCase(init, QStringLiteral("Templates"));
    // Templates are copied without overwrite, so files already in the data folder stay.
    if (!CopyFolderTo(templates, dataFolder, false))
        warnCopyFailed(templates + QLatin1Char('/'), dataFolder + QStringLiteral("Templates/"));
}

void PrepareUserFolders(const QString &programFolder, const QString &settingsFolder, const QString &dataFolder)
{
    if (IsFirstStart(settingsFolder)) {
        DeleteFileIfExists(programFolder + QStringLiteral("test.ini"));
        // With no settings file beside the program there is nothing to migrate: the shipped files
        // are copied instead. The return skips the template copy below, which CopyInitialFiles has
        // just done.
        if (!QFileInfo::exists(AppPaths::findFileNoCase(programFolder, IniName))) {
            CopyInitialFiles(programFolder, settingsFolder, dataFolder);
            return;
        }
        MigrateOlderInstallation(programFolder, settingsFolder, dataFolder);
    }
    // Users from before the e-mail templates were shipped, and older
    // installations that had none, would have no order e-mail at all.
    CopyFolderTo(AppPaths::findFileNoCase(initialFilesFolder(programFolder), QStringLiteral("Templates")), dataFolder,
                 false);
}

bool HandOverToRunningInstance(const QStringList &arguments)
{
    // value(0) gives an empty string when there are no arguments, and that falls to the last case.
    const QString first = arguments.value(0);
    if (!SingleInstance::otherInstanceRunning())
        return false;
    // "IGNORE", in any case, lets this start run beside the other instance.
    if (first.toUpper() == QLatin1String("IGNORE"))
        return false;
    // These two words are matched exactly and forwarded as they are, with no message shown here.
    if (first == QLatin1String("actorder") || first == QLatin1String("showkavelund")) {
        SingleInstance::sendToRunning(first);
        return true;
    }
    // Any other start asks the running instance to show itself, tells the user, and ends.
    SingleInstance::sendToRunning(QLatin1String(SingleInstance::ShowYourself));
    ShowInfoMessage(TranslateText(QStringLiteral("Another instance of PROGRAM_NAME is already running.")) + QStringLiteral("\n\n")
                    + TranslateText(QStringLiteral("This instance will now exit.")));
    return true;
}
