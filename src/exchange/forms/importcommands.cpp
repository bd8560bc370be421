#include "importcommands.h"

#include "core/forms/formparts.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "exchange/contactmanager.h"
#include "exchange/forms/actimport.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"

namespace {

// The wizard runs under the lock; the others reload only when it wrote. A
// run that only added rows (new suppliers, new products) leaves the loaded
// orders as they are, and the reload lists them again without reading them.
// The keeper is taken before the command begins: the command's own audit row
// is among the writes it vouches for.
void runGuarded(WindowCommandHost &host, const char *action,
                const std::function<bool(QWidget *, bool &onlyAdded)> &run)
{
    const std::unique_ptr<LoadedOrdersKeeper> keeper = host.keepLoadedOrders();
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(action));
    if (!cmd.begun())
        return;
    bool onlyAdded = false;
    if (run(host.hostWindow(), onlyAdded)) {
        if (onlyAdded && keeper)
            keeper->rowsOnlyAdded();
        cmd.changed();
    }
}

} // namespace

void ImportSuppliersClick(WindowCommandHost &host)
{
    const QString actMenu = FormParts::menuPath(host.command(QStringLiteral("tbiImportSuppliersFromACT")));
    runGuarded(host, Actions::ImportSuppliersCsv, [&actMenu](QWidget *owner, bool &onlyAdded) {
        return RunSupplierImport(owner, actMenu, &onlyAdded);
    });
}

void ImportProductsClick(WindowCommandHost &host)
{
    runGuarded(host, Actions::ImportProducts,
               [](QWidget *owner, bool &onlyAdded) { return RunProductImport(owner, &onlyAdded); });
}

void ImportSuppliersFromActClick(WindowCommandHost &host, const ContactManagerFactory &contactManager)
{
    const std::unique_ptr<ContactManager> manager = MakeContactManager(contactManager);
    if (!manager)
        return;
    runGuarded(host, Actions::ImportSuppliersAct,
               [&manager](QWidget *owner, bool &) { return RunActImport(owner, manager.get()); });
}

void InstallImportCommands(WindowCommandHost &host, ContactManagerFactory contactManager)
{
    host.bindCommand(QStringLiteral("tbiImport"), [&host] { ImportSuppliersClick(host); });
    host.bindCommand(QStringLiteral("tbiImportProducts"), [&host] { ImportProductsClick(host); });
    host.bindCommand(QStringLiteral("tbiImportSuppliersFromACT"), [&host, contactManager = std::move(contactManager)] {
        ImportSuppliersFromActClick(host, contactManager);
    });
}
