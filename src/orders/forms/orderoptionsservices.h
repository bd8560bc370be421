#pragma once

#include "core/forms/windowcommandhost.h"

class OrderCommandHost;

// What the options dialog reaches of the orders: the progress-chart template
// manager and the sample orders. The main window owns one.
class OrderOptionsServices : public OptionsServices
{
public:
    explicit OrderOptionsServices(OrderCommandHost &host)
        : host_(host)
    {
    }

    bool offersProgressCharts() const override { return true; }
    // Opened from the options, which hold the shared-database lock already.
    void manageProgressCharts(QWidget *owner) override;
    // Run from the options, whose lock the sample orders' guarded command
    // shares; nothing when the sample orders are as asked already.
    void toggleSampleOrders(bool show) override;

private:
    OrderCommandHost &host_;
};
