/*
 * Builds one SharedDatabaseSettings value. It copies the shared-database, refresh, backup and
 * user-name values from the settings mirror, and joins the settings file name to the settings
 * folder.
 */
#include "commandhost.h"

#include "core/settings.h"
#include "platform/apppaths.h"

SharedDatabaseSettings SharedDatabaseSettingsFrom(const TSettings &settings, const QString &settingsFolder,
                                                  const QString &dataFolder)
{
    SharedDatabaseSettings s;
    s.SharedDatabase = settings.SharedDatabase;
    s.DatabaseLocation = settings.DatabaseLocation;
    s.AutoRefreshSharedDB = settings.AutoRefreshSharedDB;
    s.DatabaseUpdateTime = settings.DatabaseUpdateTime;
    s.SharedDatabaseBackup = settings.SharedDatabaseBackup;
    s.DatabaseBackupLocation = settings.DatabaseBackupLocation;
    // The user name comes from the Name setting.
    s.UserName = settings.Name;
    // Both folders go through AppPaths::withSlash before use.
    s.SettingsFile = AppPaths::withSlash(settingsFolder) + QLatin1String(SettingsFiles::SettingsFileName);
    s.DocumentsFolder = AppPaths::withSlash(dataFolder);
    return s;
}
