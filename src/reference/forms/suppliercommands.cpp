#include "reference/forms/suppliercommands.h"

#include "core/forms/dialoghelpers.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/orderrecords.h"
#include "reference/forms/lookupformparts.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/supplierdialogs.h"
#include "reference/forms/supplierpane.h"
#include "reference/forms/supplierseams.h"

using LookupFormParts::text;

namespace {

// Shows a window of class T over the main window; true when it stored
// something (asked of the window as it closes).
template <class T>
bool runManageWindow(OrderCommandHost &host)
{
    bool stored = false;
    ShowFormModal<T>(host.hostWindow(), [&stored](T &form) {
        QObject::connect(&form, &QDialog::finished, &form, [&form, &stored] { stored = form.changedData(); });
    });
    return stored;
}

// Runs the edit dialog of a supplier; true when it stored the supplier.
bool editSupplier(OrderCommandHost &host, int supplierID)
{
    return ShowFormModal<TfrmEditACustomer>(host.hostWindow(),
                                            [supplierID](TfrmEditACustomer &form) { form.LoadSupplier(supplierID); })
        == mrOk;
}

} // namespace

void ManageSuppliersClick(OrderCommandHost &host)
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::ManageSuppliers));
    if (!cmd.begun())
        return;
    if (runManageWindow<TfrmManageCustomers>(host))
        cmd.changed();
}

void ManageProductsClick(OrderCommandHost &host)
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::ManageProducts));
    if (!cmd.begun())
        return;
    if (runManageWindow<TfrmManageProducts>(host))
        cmd.changed();
}

void EditOrderSupplierClick(OrderCommandHost &host)
{
    const TOrder *selected = host.selectedOrder();
    if (!selected) {
        ShowInfoMessage(text("Please select an Order first."));
        return;
    }
    GuardedCommand cmd(host, Right::Edit, ActionText(Actions::EditOrderNumbered, OrderDisplayNumber(*selected)));
    if (!cmd.begun())
        return;
    // Beginning may have read the orders again: take the selection anew.
    const TOrder *order = host.selectedOrder();
    if (!order)
        return;
    if (order->OrderCancelled) {
        ShowInfoMessage(text("You cannot edit orders that have been Cancelled.  Please restore this order first by "
                             "selecting 'Restore this Order...' from the Orders menu."));
        return;
    }
    const int orderID = order->OrderID;
    if (!editSupplier(host, order->SupplierID))
        return;
    // The order's PDF names the supplier: it is written again.
    if (const auto &saveOrderPdf = SupplierSeams().saveOrderPdf)
        saveOrderPdf(orderID);
    cmd.changed();
}

void EditPaneSupplierClick(OrderCommandHost &host, TSupplierPane &pane)
{
    GuardedCommand cmd(host, Right::Administrator, QLatin1String(Actions::EditSupplierDetails));
    if (!cmd.begun())
        return;
    const int supplierID = pane.selectedSupplierID();
    if (supplierID == 0)
        return;
    if (editSupplier(host, supplierID))
        cmd.changed();
}

void SupplierListClick()
{
    ShowInfoMessage(text("To view the Supplier List report, select the Manage->Manage Suppliers menu option, then "
                         "select the 'Preview List' button on the Toolbar."));
}

void InstallSupplierCommands(OrderCommandHost &host, TSupplierPane *pane)
{
    host.bindCommand(QStringLiteral("tbiManageCustomers"), [&host] { ManageSuppliersClick(host); });
    host.bindCommand(QStringLiteral("tbiManageProducts"), [&host] { ManageProductsClick(host); });
    host.bindCommand(QStringLiteral("tbiCustomer"), [&host] { EditOrderSupplierClick(host); });
    host.bindCommand(QStringLiteral("tbiSupplierList"), [] { SupplierListClick(); });
    if (pane)
        host.bindCommand(QStringLiteral("tbiContactsEditSupplierDetails"),
                         [&host, pane] { EditPaneSupplierClick(host, *pane); });
}
