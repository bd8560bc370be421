#pragma once

class ReferenceCommandHost;
class TSupplierPane;

// The supplier and product commands of the main window. Each that changes
// data is a guarded command: the right, the reload check and the shared lock
// with its audit row, then its windows; the others are told (update notice)
// and the orders read again only when something was stored.

// "Manage Suppliers..." and "Manage Products...": an administrator's password,
// then the window.
void ManageSuppliersClick(ReferenceCommandHost &host);
void ManageProductsClick(ReferenceCommandHost &host);

// "Edit this Supplier's Details..." of the supplier pane: the pane's
// selected supplier, with an administrator's password.
void EditPaneSupplierClick(ReferenceCommandHost &host, TSupplierPane &pane);

// "Supplier List" of the Reports menu: where the report is, by the menus
// as the window shows them.
void SupplierListClick(ReferenceCommandHost &host);

// Binds the commands above by their names in the command table; the pane's
// command only when a pane is given.
void InstallSupplierCommands(ReferenceCommandHost &host, TSupplierPane *pane);
