#include "upgradewizards.h"

#include "platform/messageservice.h"

int RunDatabaseUpgradeWizard(DatabaseUpgrade, const QString &, bool, QWidget *)
{
    return mrCancel;
}
