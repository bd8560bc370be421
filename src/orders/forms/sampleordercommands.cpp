/*
 * Runs the Sample Orders toggle and the toolbar button that offers it once. ToggleSampleOrders
 * works inside a GuardedCommand scope: it picks insertion or removal from the DemoEntryAdded
 * setting, writes a PDF copy of each inserted order and brings the button in line with the
 * settings. The financials and the selected order's summary are refreshed only after that scope
 * closes. The button handler checks edit rights, disables the button during the toggle, then hides
 * it and clears SampleOrdersCheckbox whatever the toggle did.
 */
#include "orders/forms/sampleordercommands.h"

#include "core/appglobals.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/translation.h"
#include "core/users/usersession.h"
#include "orders/charttemplates.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderdocuments.h"
#include "orders/orderloader.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "orders/sampleorders.h"

#include <QAction>
#include <QScopeGuard>

void ToggleSampleOrders(OrderCommandHost &host)
{
    TSettings &s = App().Settings;
    {
        GuardedCommand cmd(host, Right::None, QLatin1String(Actions::SampleOrders));
        // A command that could not begin returns before anything is changed or refreshed.
        if (!cmd.begun())
            return;
        // DemoEntryAdded false means the samples are absent, so this call inserts them; true means
        // it removes them.
        const bool inserting = !s.DemoEntryAdded;
        const bool done = inserting ? InsertSampleOrders(s, Clock::now(), DefaultStagesFile()) : RemoveSampleOrders(s);
        if (done)
            cmd.changed();
        if (done && inserting) {
            // Each sample order has its PDF copy, as a stored order has.
            TOrderLoader loader(TdmOrders::dbKavelund());
            for (const int orderID : s.DemoOrderID) {
                TOrder order;
                // A load that succeeds but yields a different order ID writes no PDF.
                if (loader.LoadOrderByID(orderID, order) && order.OrderID == orderID)
                    host.orderDocuments().saveOrderPdf(order);
            }
        }
        if (QAction *button = host.command(QStringLiteral("tbiShowSampleOrders"))) {
            // With the action's signals blocked, setting its check state emits nothing to its
            // connections.
            const QSignalBlocker quiet(button);
            button->setChecked(s.DemoEntryAdded);
            // Offered while the sample set is in and its setting is on.
            button->setVisible(SampleOrdersShown(s));
        }
    }
    // Outside the command's scope, so the guarded command has ended before the window refills.
    host.fillFinancialsSummary();
    host.refreshSelectedOrderSummary();
}

namespace {

void tbiShowSampleOrdersClick(OrderCommandHost &host)
{
    // Without the edit right nothing happens and the button stays as it is.
    if (!host.userSession().CheckEditRight())
        return;
    QAction *button = host.command(QStringLiteral("tbiShowSampleOrders"));
    if (button)
        button->setEnabled(false);
    {
        // Also after a failure: the button is used once.
        const auto afterwards = qScopeGuard([button] {
            if (button) {
                button->setEnabled(true);
                button->setVisible(false);
            }
            // Clearing this setting keeps the button from being offered again.
            App().Settings.SampleOrdersCheckbox = false;
        });
        ToggleSampleOrders(host);
    }
    ShowInfoMessage(TranslateText(QStringLiteral(
        "This Sample Orders button will now be hidden.  To show or hide the sample orders again use the View Sample "
        "Orders checkbox in Options on the Tools menu.")));
}

} // namespace

void InstallSampleOrderCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiShowSampleOrders"), [&host] { tbiShowSampleOrdersClick(host); });
}
