#include "importcommands.h"

#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"

namespace {

// The wizard runs under the lock; the others reload only when it wrote.
void runGuarded(WindowCommandHost &host, const char *action, bool (*run)(QWidget *))
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(action));
    if (!cmd.begun())
        return;
    if (run(host.hostWindow()))
        cmd.changed();
}

} // namespace

void ImportSuppliersClick(WindowCommandHost &host)
{
    runGuarded(host, Actions::ImportSuppliersCsv, RunSupplierImport);
}

void ImportProductsClick(WindowCommandHost &host)
{
    runGuarded(host, Actions::ImportProducts, RunProductImport);
}

void InstallImportCommands(WindowCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiImport"), [&host] { ImportSuppliersClick(host); });
    host.bindCommand(QStringLiteral("tbiImportProducts"), [&host] { ImportProductsClick(host); });
}
