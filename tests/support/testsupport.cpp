/*
 * Helpers shared by the tests: writing and reading files, reading a path's permission bits and the
 * process's creation mask, writing a settings file that skips first-run prompts, and pointing the
 * program's global folders at test folders.
 */
#include "testsupport.h"

#include "core/appglobals.h"
#include "core/settings.h"
#include "platform/apppaths.h"
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace TestSupport {

void writeFile(const QString &path, const QByteArray &contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // QVERIFY2 in a void function records the failure and returns at once, so nothing is written
    // when the open fails.
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    f.write(contents);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

int fileMode(const QString &path)
{
    struct stat st {};
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits: a
    // regular file's 0100644 gives 0644.
    return int(st.st_mode & 07777);
}

int creationMask()
{
    // umask can only be read by setting it, so it is set to 0 and then put straight back.
    const mode_t mask = umask(0);
    umask(mask);
    return int(mask);
}

bool writeQuietProfile(const QString &folder, const QString &name)
{
    QDir().mkpath(folder);
    IniFile ini(AppPaths::withSlash(folder) + QLatin1String(SettingsFiles::SettingsFileName));
    ini.writeInteger(QStringLiteral("Language"), QStringLiteral("LanguageCode"), 1);
    ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("ShowTutorial"), false);
    ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("ShowTips"), false);
    ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("FirstRun"), false);
    ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("ArchivePDFsOnStartup"), false);
    ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("UsingNewPOIniFile"), true);
    ini.writeBool(QStringLiteral("WebUpdate"), QStringLiteral("DisableWebUpdate"), true);
    ini.writeString(QStringLiteral("Registration"), QStringLiteral("Name"), name + QStringLiteral(" User"));
    ini.writeString(QStringLiteral("Registration"), QStringLiteral("Company"), name + QStringLiteral(" Company"));
    // The file is saved readable and writable by its owner alone (0600).
    return ini.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void writeTestProfile(const QString &folder)
{
    QVERIFY2(writeQuietProfile(folder, QStringLiteral("Test")), "the test settings file could not be saved");
}

void useFolders(const QString &settingsFolder, const QString &dataFolder)
{
    App().AppDataFolder = AppPaths::withSlash(settingsFolder);
    App().DocumentsFolder = AppPaths::withSlash(dataFolder);
}

} // namespace TestSupport
