#include "orderrecords.h"

TOrder::TOrder() = default;

TGraphicalStateChart &TOrder::ProgressChart()
{
    if (!progressChart_)
        progressChart_ = std::make_unique<TGraphicalStateChart>(this, TGraphicalStateChart::OrderChart, nullptr);
    return *progressChart_;
}

const TGraphicalStateChart &TOrder::ProgressChart() const
{
    // An empty chart bound to this order, as a new one would be.
    return const_cast<TOrder *>(this)->ProgressChart();
}

// Lines go first: their charts point at this order.
TOrder::~TOrder()
{
    Items.clear();
}

TOrderItem &TOrder::addItem()
{
    Items.push_back(std::make_unique<TOrderItem>(*this));
    return *Items.back();
}

TOrderItem::TOrderItem(TOrder &order)
    : order_(&order)
{
}

TGraphicalStateChart &TOrderItem::chart()
{
    if (!chart_)
        chart_ = std::make_unique<TGraphicalStateChart>(order_, TGraphicalStateChart::ItemChart, this);
    return *chart_;
}

void TOrderItem::setOrder(TOrder *order)
{
    order_ = order;
    if (chart_)
        chart_->OwnerOrder = order;
}

TAddOrder::TAddOrder()
{
    Orders.push_back(std::make_unique<TOrder>());
}
