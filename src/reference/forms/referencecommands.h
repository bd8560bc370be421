#pragma once

#include "reference/lookuptables.h"

class ReferenceCommandHost;

// "Manage Currencies..." and the other six Manage commands of the lookup
// tables: an administrator's password, the reload check and the shared lock
// with its audit row, then the table's list dialog. The others are told
// (update notice) after the delivery addresses and department codes; this
// computer reloads its orders after the delivery methods and order units.
void ManageLookupClick(ReferenceCommandHost &host, LookupTable table);

// Binds the seven Manage commands by their names in the command table.
void InstallReferenceCommands(ReferenceCommandHost &host);
