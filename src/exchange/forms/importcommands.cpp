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

// The wizard runs under the lock; the others reload only when it wrote.
void runGuarded(WindowCommandHost &host, const char *action, const std::function<bool(QWidget *)> &run)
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
    const QString actMenu = FormParts::menuPath(host.command(QStringLiteral("tbiImportSuppliersFromACT")));
    runGuarded(host, Actions::ImportSuppliersCsv,
               [&actMenu](QWidget *owner) { return RunSupplierImport(owner, actMenu); });
}

void ImportProductsClick(WindowCommandHost &host)
{
    runGuarded(host, Actions::ImportProducts, RunProductImport);
}

void ImportSuppliersFromActClick(WindowCommandHost &host, const ContactManagerFactory &contactManager)
{
    const std::unique_ptr<ContactManager> manager = MakeContactManager(contactManager);
    if (!manager)
        return;
    runGuarded(host, Actions::ImportSuppliersAct,
               [&manager](QWidget *owner) { return RunActImport(owner, manager.get()); });
}

void InstallImportCommands(WindowCommandHost &host, ContactManagerFactory contactManager)
{
    host.bindCommand(QStringLiteral("tbiImport"), [&host] { ImportSuppliersClick(host); });
    host.bindCommand(QStringLiteral("tbiImportProducts"), [&host] { ImportProductsClick(host); });
    host.bindCommand(QStringLiteral("tbiImportSuppliersFromACT"), [&host, contactManager = std::move(contactManager)] {
        ImportSuppliersFromActClick(host, contactManager);
    });
}
