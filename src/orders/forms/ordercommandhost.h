#pragma once

#include "orders/forms/wizardsteps.h"
#include "reference/forms/referencecommandhost.h"

class ChartRulesHost;
class OrderDocuments;
class TOrder;
class TOrderTreeController;

// What the commands of the order windows (and of the subsystems above them)
// need of the main window besides the command table, the guard and the
// reference services: the selected order, the order list, the panels that
// show an order, and the documents above the orders.
class OrderCommandHost : public ReferenceCommandHost
{
public:
    // The order selected in the tree; null when none is.
    virtual TOrder *selectedOrder() = 0;
    // The loaded orders, the tree, its tabs, sort, hide and search.
    virtual TOrderTreeController &orderTree() = 0;
    // Shows what is stored of one order that a command changed: its row,
    // lines and pictures in the tree and the panels that show it. The list
    // is read whole when the change may add, remove or move rows.
    virtual void refreshOrder(int orderID)
    {
        Q_UNUSED(orderID);
        reloadOrders();
    }
    // Repaints the tree's rows after an order changed in memory.
    virtual void repaintOrderTree() = 0;
    // Shows the selected order's chart again after it changed in memory: a
    // change made by a command shows at once, not when the pointer next
    // passes over the chart.
    virtual void repaintOrderChart() = 0;
    // Refreshes the summary panels and the financials view.
    virtual void refreshSummaryPanels() = 0;
    // Reads the selected order's memos again (after a mail added some).
    virtual void reloadOrderMemos() {}
    // What the chart rules ask of the program when a command clicks a stage
    // (the authorisation offered after a new order).
    virtual ChartRulesHost &chartRulesHost() = 0;
    // The order's PDF copies, its preview and status e-mails.
    virtual OrderDocuments &orderDocuments() = 0;

    // How the order commands run the wizard.
    OrderWizardSetup wizardSetup;
};

// The selected order; when none is, the user is told "Please select an Order
// first." and null is returned. The main window asks it before every command
// its table marks as needing a selected order, so those commands only guard
// against null; a command that asks something else first (the right to add,
// the printer) and the summary's links ask it themselves.
TOrder *RequireSelectedOrder(OrderCommandHost &host);

// The menu items that restore a cancelled order and take an order off hold,
// named as the menus show them in the chosen language ("Quotes/Orders >
// Restore..."), for the refusals that send the user there.
QString RestoreOrderMenuPath(const OrderCommandHost &host);
QString RemoveOnHoldMenuPath(const OrderCommandHost &host);
