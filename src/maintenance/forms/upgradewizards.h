#pragma once

#include "core/databaseconnection.h"

#include <QString>

class QWidget;

// The wizards that bring an older database one version further:
// TfrmDBUpgrade210to211 (from "2.1.0"), TfrmDBUpgrade300to310 (from "2.1.1")
// and TfrmDBUpgrade310to400 (from "3.1.0"). The caller closes the connection,
// runs the wizard on the database file and opens the connection again; the
// file's Version row then names the new version when the upgrade succeeded
// and is unchanged otherwise.
//
// Not built yet: the wizard is not shown and the file stays as it is, as
// when the user cancels. Returns the wizard's modal result.
int RunDatabaseUpgradeWizard(DatabaseUpgrade upgrade, const QString &databasePath, bool isArchivedDatabase,
                             QWidget *owner);
