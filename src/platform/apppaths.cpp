/*
 * Finds and makes the per-user folders and decides the permissions of what the program creates.
 * The settings and data folders are the product folder inside the system's configuration and
 * documents locations. makeFolder creates missing folders, owner-only when inside those user
 * folders, and newFileMode, replacementMode and setReplacementMode give files the matching mode.
 * isInUserFolders compares cleaned absolute paths with the two product folders, whether they exist
 * yet or not.
 */
#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppPaths {

namespace {

const char *const ProductFolder = "Purvexa";

// An unknown system location falls back to the program folder only when fallback is set. A folder
// that cannot be made always gives empty, never the fallback.
QString productFolderIn(const QString &systemFolder, bool fallback)
{
    if (systemFolder.isEmpty())
        return fallback ? programFolder() : QString();
    const QString folder = withSlash(systemFolder) + QLatin1String(ProductFolder);
    if (!makeFolder(folder))
        return QString();
    return withSlash(folder);
}

// The product folders of the user's own, whether made yet or not.
QStringList userFolders()
{
    QStringList folders;
    // The paths are cleaned and absolute, so isInUserFolders can compare them as plain text.
    for (auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::DocumentsLocation}) {
        const QString system = QStandardPaths::writableLocation(location);
        if (!system.isEmpty())
            folders << QDir::cleanPath(QDir(system).absoluteFilePath(QLatin1String(ProductFolder)));
    }
    return folders;
}

} // namespace

QString withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString GetAppDataFolder()
{
    return productFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), true);
}

QString GetAppDataFolderNoFallback()
{
    return productFolderIn(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), false);
}

QString GetDocumentsFolder()
{
    return productFolderIn(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), true);
}

QString programFolder()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

bool isInUserFolders(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString &folder : userFolders())
        if (clean == folder || clean.startsWith(folder + QLatin1Char('/')))
            return true;
    return false;
}

bool makeFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The missing folders, from the deepest up to the first one there.
    QStringList missing;
    // Walks up until a path exists. When the parent equals the path, the root has been reached and
    // the walk stops.
    while (!QFileInfo(path).exists()) {
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    // Creates from the top down so each mkdir finds its parent; only folders inside the user
    // folders get the owner-only mode.
    for (const QString &m : std::as_const(missing)) {
        // Another process may make it meanwhile: what counts is that it is there.
        const bool made = isInUserFolders(m) ? QDir().mkdir(m, PrivateFolderMode) : QDir().mkdir(m);
        if (!made && !QFileInfo(m).isDir())
            return false;
    }
    // Checks the folder as given, so a file standing in its place gives false.
    return QFileInfo(folder).isDir();
}

QFileDevice::Permissions newFileMode(const QString &path)
{
    return isInUserFolders(path) ? PrivateFileMode : QFileDevice::Permissions();
}

QFileDevice::Permissions replacementMode(const QString &target)
{
    const QFileInfo existing(target);
    // An existing target passes its own mode on; otherwise the rule for a new file applies.
    return existing.exists() ? existing.permissions() : newFileMode(target);
}

void setReplacementMode(const QString &file, const QString &target)
{
    // An empty mode stands for the system default, so the file's permissions are left as they are.
    if (const QFileDevice::Permissions mode = replacementMode(target))
        QFile::setPermissions(file, mode);
}

QString findFileNoCase(const QString &folder, const QString &name)
{
    const QString exact = withSlash(folder) + name;
    // The exact name is tried first, so the folder is listed only on a miss.
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return withSlash(folder) + e;
    // With no match the exact path is returned, so the caller can create the file there.
    return exact;
}

} // namespace AppPaths
