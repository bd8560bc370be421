#include "webupdatehost.h"

#include "core/forms/waitcursor.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/shareddatabase.h"
#include "maintenance/autobackup.h"
#include "maintenance/backuplocations.h"

#include <QWidget>

ProgramWebUpdateHost::ProgramWebUpdateHost(WindowCommandHost &host)
    : host_(host)
{
}

void ProgramWebUpdateHost::createUpdateBackups()
{
    WaitCursor wait;
    {
        DatabaseLockScope lock(host_.sharedDatabase(), QLatin1String(Actions::AutomatedDatabaseBackup));
        if (lock.locked())
            CreateAutoBackup();
    }
    // The live database is copied through SQLite by the backup above; a plain
    // file copy of it could catch a write half-done.
    CreateProgramBackup({LiveDatabasePath()});
    host_.updateRestoreMenuCaptions();
}

void ProgramWebUpdateHost::endProgram()
{
    if (QWidget *window = host_.hostWindow())
        window->close();
}
