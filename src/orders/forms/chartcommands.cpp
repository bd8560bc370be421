#include "orders/forms/chartcommands.h"

#include "core/database/dmorders.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/shareddatabase.h"
#include "core/messages.h"
#include "core/users/usersession.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"

#include <QImage>

void ProgressChartMouseDown(OrderCommandHost &host, TOrder *order, Qt::MouseButton button, bool doubleClick, int x,
                            int y, ChartRulesHost &rules)
{
    if (!order)
        return;
    if (order->OrderCancelled) {
        ShowInfoMessage(TranslateText(QStringLiteral("You cannot edit orders that have been Cancelled.  Please restore "
                                                     "this order first by selecting the \"%1\" menu option."))
                            .arg(RestoreOrderMenuPath(host)));
        return;
    }
    if (order->OrderOnHold) {
        ShowInfoMessage(TranslateText(QStringLiteral("You cannot progress orders that are On-Hold.  Please remove the "
                                                     "On-Hold status from this order first by selecting the \"%1\" "
                                                     "menu option."))
                            .arg(RemoveOnHoldMenuPath(host)));
        return;
    }
    if (button != Qt::LeftButton || !doubleClick)
        return;

    // The right first, as for every edit; then only a click on a stage goes on
    // to the reload check and the lock.
    const int reloads = host.sharedDatabase().reloadCount();
    if (!host.userSession().CheckEditRight())
        return;
    // A log-in that read the orders again has freed this one.
    if (host.sharedDatabase().reloadCount() != reloads)
        return;
    TGraphicalStateChart &chart = order->ProgressChart();
    if (chart.HitTest(x, y) <= 0)
        return;
    const int orderID = order->OrderID;
    GuardedCommand cmd(host, Right::None, ActionText(Actions::UpdatingProgressChart, OrderDisplayNumber(*order)));
    if (!cmd.begun())
        return;

    bool saved = false;
    const int result = chart.ClickStage(TdmOrders::dbKavelund(), x, y, rules, &saved);
    host.repaintOrderChart();
    host.repaintOrderTree();
    host.refreshSummaryPanels();
    // The received-items dialog writes the order's lines itself: the order
    // is read again, and the others are told, whatever the chart did.
    if (result == 1 || saved) {
        cmd.changed(false);
        host.refreshOrder(orderID);
    }
}

void ClickChartStage(OrderCommandHost &host, int index)
{
    TOrder *order = host.selectedOrder();
    if (!order || index < 0 || index >= order->ProgressChart().count())
        return;
    TGraphicalStateChart &chart = order->ProgressChart();
    if (chart.stage(index).BoxRect.isEmpty()) {
        // Not painted yet: lay it out on a picture of its own to find the box.
        QImage scratch;
        QImage *before = chart.TargetBitmap;
        chart.TargetBitmap = &scratch;
        chart.LayoutAndDraw(qMax(chart.LastWidth, 420), qMax(chart.LastHeight, 300));
        chart.TargetBitmap = before;
    }
    const QPoint at = chart.stage(index).BoxRect.topLeft();
    ProgressChartMouseDown(host, order, Qt::LeftButton, true, at.x(), at.y(), host.chartRulesHost());
    host.repaintOrderTree();
}

void CompleteNextStageClick(OrderCommandHost &host)
{
    TOrder *order = host.selectedOrder();
    if (!order)
        return;
    const TGraphicalStateChart &chart = order->ProgressChart();
    int next = 0;
    while (next < chart.count() && chart.stage(next).Completed)
        ++next;
    // A click on a completed stage takes it back; this command only goes on.
    if (next == chart.count() && !order->OrderCancelled && !order->OrderOnHold) {
        ShowInfoMessage(TranslateText(QStringLiteral("Every Stage of this Progress Chart has already been Completed.")));
        return;
    }
    ClickChartStage(host, qMin(next, chart.count() - 1));
}

void InstallChartCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiCompleteNextStage"), [&host] { CompleteNextStageClick(host); });
}
