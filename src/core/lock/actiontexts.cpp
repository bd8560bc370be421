/*
 * Classifies action texts by exact match with the Actions constants: the four backup and restore
 * texts are not audited, and only the automated backup is silent.
 */
#include "actiontexts.h"

bool ActionIsAudited(const QString &action)
{
    for (const char *unaudited : {Actions::BackupDatabaseManually, Actions::RestoreManualBackup,
                                  Actions::RestoreAutomaticBackup, Actions::AutomatedDatabaseBackup})
        if (action == QLatin1String(unaudited))
            return false;
    return true;
}

bool ActionIsSilent(const QString &action)
{
    return action == QLatin1String(Actions::AutomatedDatabaseBackup);
}
