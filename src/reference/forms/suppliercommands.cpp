/*
 * Each data-changing command opens a GuardedCommand with the administrator right and its action
 * name, and ends at once when begun() is false. It reports changed() only when the dialog says
 * something was stored. InstallSupplierCommands binds the commands by name; the lambdas hold host
 * by reference and pane by pointer, so both must outlive the bindings.
 */
#include "reference/forms/suppliercommands.h"

#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "reference/forms/lookupformparts.h"
#include "reference/forms/referencecommandhost.h"
#include "reference/forms/referencedialogs.h"
#include "reference/forms/supplierpane.h"

using LookupFormParts::text;


void ManageSuppliersClick(ReferenceCommandHost &host)
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::ManageSuppliers));
    if (!cmd.begun())
        return;
    if (ReferenceDialogs::manageSuppliers(host.hostWindow(), host.referenceServices()))
        cmd.changed();
}

void ManageProductsClick(ReferenceCommandHost &host)
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::ManageProducts));
    if (!cmd.begun())
        return;
    if (ReferenceDialogs::manageProducts(host.hostWindow()))
        cmd.changed();
}

void EditPaneSupplierClick(ReferenceCommandHost &host, TSupplierPane &pane)
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::EditSupplierDetails));
    if (!cmd.begun())
        return;
    const int supplierID = pane.selectedSupplierID();
    // A key of 0 ends the command after the guard has begun, without opening a dialog.
    if (supplierID == 0)
        return;
    if (ReferenceDialogs::editSupplier(host.hostWindow(), supplierID))
        cmd.changed();
}

void SupplierListClick(ReferenceCommandHost &host)
{
    // The menu path is read from the command table as the window shows it, so the message follows
    // the menus.
    ShowInfoMessage(text("To view the Supplier List report, select the \"%1\" menu option, then select the \"%2\" "
                         "button on the Toolbar.")
                        .arg(FormParts::menuPath(host.command(QStringLiteral("tbiManageCustomers"))),
                             text("Preview List")));
}

void InstallSupplierCommands(ReferenceCommandHost &host, TSupplierPane *pane)
{
    host.bindCommand(QStringLiteral("tbiManageCustomers"), [&host] { ManageSuppliersClick(host); });
    host.bindCommand(QStringLiteral("tbiManageProducts"), [&host] { ManageProductsClick(host); });
    host.bindCommand(QStringLiteral("tbiSupplierList"), [&host] { SupplierListClick(host); });
    // Without a pane, the edit command is left unbound.
    if (pane)
        host.bindCommand(QStringLiteral("tbiContactsEditSupplierDetails"),
                         [&host, pane] { EditPaneSupplierClick(host, *pane); });
}
