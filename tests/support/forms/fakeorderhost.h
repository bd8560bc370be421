#pragma once

#include "orders/forms/ordercommandhost.h"
#include "support/forms/fakewindowhost.h"

#include <QtGlobal>

// The main window as the order commands see it: the selected order the test
// sets, and counters for the panels that follow an order.
class FakeOrderHost : public FakeWindowHostOf<OrderCommandHost>
{
public:
    TOrder *selectedOrder() override { return selected; }
    TOrderTreeController &orderTree() override
    {
        if (!tree)
            qFatal("this test has no order tree");
        return *tree;
    }
    void repaintOrderTree() override { ++treeRepaints; }
    void refreshSummaryPanels() override { ++summaryRefreshes; }
    ChartRulesHost &chartRulesHost() override
    {
        if (!rules)
            qFatal("this test has no chart rules");
        return *rules;
    }

    TOrder *selected = nullptr;
    TOrderTreeController *tree = nullptr;
    ChartRulesHost *rules = nullptr;
    int treeRepaints = 0;
    int summaryRefreshes = 0;
};
