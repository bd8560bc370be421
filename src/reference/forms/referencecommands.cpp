#include "reference/forms/referencecommands.h"

#include "core/forms/dialoghelpers.h"
#include "core/lock/guardedcommand.h"
#include "orders/forms/ordercommandhost.h"
#include "reference/forms/completeorder.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/wizardreference.h"
#include "reference/forms/wizarditemsreference.h"

void ManageLookupClick(OrderCommandHost &host, LookupTable table)
{
    const LookupDescriptor &d = Lookup(table);
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(d.lockAction));
    if (!cmd.begun())
        return;
    ShowFormModal<TfrmManageLookup>(host.hostWindow(), [table](TfrmManageLookup &form) { form.setTable(table); });
    // Every change was written as it was made; what the table asks for
    // follows whether or not the user changed anything.
    if (d.writesNotice)
        cmd.changed(d.reloadsOrders);
    else if (d.reloadsOrders)
        host.reloadOrders();
}

void InstallReferenceCommands(OrderCommandHost &host)
{
    InstallWizardReferenceSeams();
    InstallWizardItemsSeams();
    InstallSummaryStep();
    for (LookupTable table : AllLookupTables())
        host.bindCommand(QLatin1String(Lookup(table).commandName), [&host, table] { ManageLookupClick(host, table); });
}
