#pragma once

#include "orders/forms/ordercommandhost.h"
#include "support/forms/fakeorderdocuments.h"
#include "support/forms/fakewindowhost.h"

#include <QAction>
#include <QList>
#include <QtGlobal>

// The main window as the order commands see it: the selected order the test
// sets, counters for the panels that follow an order, and scripted documents.
class FakeOrderHost : public FakeWindowHostOf<OrderCommandHost>
{
public:
    // The menu items the refusals send the user to, outside any menu bar:
    // named by their captions alone.
    FakeOrderHost()
    {
        commands.insert(QStringLiteral("tbiRestoreOrder2"), &restoreItem);
        commands.insert(QStringLiteral("tbiMenuRemoveOrderOnHold"), &removeOnHoldItem);
    }
    TOrder *selectedOrder() override { return selected; }
    TOrderTreeController &orderTree() override
    {
        if (!tree)
            qFatal("this test has no order tree");
        return *tree;
    }
    void repaintOrderTree() override { ++treeRepaints; }
    // The order list is the test's own: a refreshed order is only counted.
    void refreshOrder(int orderID) override { refreshedOrders << orderID; }
    void repaintOrderChart() override { ++chartRepaints; }
    void refreshSummaryPanels() override { ++summaryRefreshes; }
    ChartRulesHost &chartRulesHost() override
    {
        if (!rules)
            qFatal("this test has no chart rules");
        return *rules;
    }
    OrderDocuments &orderDocuments() override { return documents; }

    TOrder *selected = nullptr;
    TOrderTreeController *tree = nullptr;
    ChartRulesHost *rules = nullptr;
    FakeOrderDocuments documents;
    int treeRepaints = 0;
    QList<int> refreshedOrders;
    int chartRepaints = 0;
    int summaryRefreshes = 0;
    QAction restoreItem{QStringLiteral("Restore...")};
    QAction removeOnHoldItem{QStringLiteral("Remove from On-Hold...")};
};
