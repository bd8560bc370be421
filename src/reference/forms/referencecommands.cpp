#include "reference/forms/referencecommands.h"

#include "core/lock/guardedcommand.h"
#include "reference/forms/referencecommandhost.h"
#include "reference/forms/referencedialogs.h"

void ManageLookupClick(ReferenceCommandHost &host, LookupTable table)
{
    const LookupDescriptor &d = Lookup(table);
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(d.lockAction));
    if (!cmd.begun())
        return;
    ReferenceDialogs::manageLookup(host.hostWindow(), table);
    // Every change was written as it was made; what the table asks for
    // follows whether or not the user changed anything.
    if (d.writesNotice)
        cmd.changed(d.reloadsOrders);
    else if (d.reloadsOrders)
        host.reloadOrders();
}

void InstallReferenceCommands(ReferenceCommandHost &host)
{
    for (LookupTable table : AllLookupTables())
        host.bindCommand(QLatin1String(Lookup(table).commandName), [&host, table] { ManageLookupClick(host, table); });
}
