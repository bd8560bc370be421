#include "apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

namespace {

const char *const ProductFolder = "Purvexa";

QString productFolderIn(const QString &systemFolder, bool fallback)
{
    if (systemFolder.isEmpty())
        return fallback ? programFolder() : QString();
    const QString folder = withSlash(systemFolder) + QLatin1String(ProductFolder);
    if (!QDir().mkpath(folder))
        return QString();
    return withSlash(folder);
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

QString findFileNoCase(const QString &folder, const QString &name)
{
    const QString exact = withSlash(folder) + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return withSlash(folder) + e;
    return exact;
}

} // namespace AppPaths
