/*
 * Binds the main window's order-list commands. Each sort item gets a handler that ticks it alone,
 * stores the sort order derived from the ticks and reloads the list. The two hide items forward to
 * the tree controller, and the PDF, creation, follow-up and chart installers add their own
 * bindings to the same host.
 */
#include "orders/forms/ordercommands.h"

#include "core/appglobals.h"
#include "core/settings.h"
#include "orders/forms/chartcommands.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/ordercreationcommands.h"
#include "orders/forms/followupcommands.h"
#include "orders/forms/orderpdfcommands.h"
#include "orders/forms/ordertreecontroller.h"

#include <QAction>
#include <array>

namespace {

void sortItemClick(OrderCommandHost &host, const QString &name)
{
    // The sort items behave as one choice: the clicked one is ticked alone.
    std::array<bool, 7> checks{};
    // checks[i] mirrors SortItems[i], so SortOrderFromMenu sees the ticks in menu order; an item
    // the host has no action for still gets its entry.
    for (size_t i = 0; i < ViewMenu::SortItems.size(); ++i) {
        checks[i] = name == QLatin1String(ViewMenu::SortItems[i]);
        if (QAction *item = host.command(QLatin1String(ViewMenu::SortItems[i])))
            item->setChecked(checks[i]);
    }
    App().Settings.SortOrder = SortOrderFromMenu(checks, App().Settings.SortOrder);
    host.reloadOrders();
}

} // namespace

void InstallOrderCommands(OrderCommandHost &host)
{
    for (const char *name : ViewMenu::SortItems)
        host.bindCommand(QLatin1String(name), [&host, name] { sortItemClick(host, QLatin1String(name)); });
    host.bindCommand(QStringLiteral("tbiShowCompletedOrders"), [&host] { host.orderTree().tbiShowCompletedOrdersClick(); });
    host.bindCommand(QStringLiteral("tbiShowCancelledOrders"), [&host] { host.orderTree().tbiShowCancelledOrdersClick(); });
    InstallOrderPdfCommands(host);
    InstallOrderCreationCommands(host);
    InstallFollowUpCommands(host);
    InstallChartCommands(host);
}
