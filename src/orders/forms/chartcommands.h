#pragma once

#include <Qt>

class ChartRulesHost;
class OrderCommandHost;
class TOrder;

// A mouse press on the selected order's chart, in bitmap coordinates. Only a
// left double-click on a stage box or e-mail icon works the chart; any press
// on a cancelled or on-hold order explains why the chart cannot change. The
// click is a guarded command ("Updating Progress Chart - "): the edit right,
// the reload check and the shared lock, then the chart's own two steps (the
// click's decisions, then one write, see ClickStage), then the tree and the
// summary panels follow. The orders are reloaded when the received-items
// dialog was shown; the update notice is written only when something was
// stored. order may be null (nothing selected); it may be freed by the reload
// when this returns.
void ProgressChartMouseDown(OrderCommandHost &host, TOrder *order, Qt::MouseButton button, bool doubleClick, int x,
                            int y, ChartRulesHost &rules);

// A double-click on the selected order's stage of that index, as the user
// would give it: the chart's own rules (rights, limits, stage e-mail) decide.
// A stage not painted yet is laid out first to find its box.
void ClickChartStage(OrderCommandHost &host, int index);

// "Authorise or Complete the Next Stage...": the keyboard's way to the
// chart's double-click, on the selected order's first stage not completed
// (its authorisation while it has none).
void CompleteNextStageClick(OrderCommandHost &host);

// Binds the command above by its name in the command table.
void InstallChartCommands(OrderCommandHost &host);
