#include "orderrecords.h"

TOrder::TOrder() = default;

TGraphicalStateChart &TOrder::ProgressChart() const
{
    if (!progressChart_)
        progressChart_ = std::make_unique<TGraphicalStateChart>(const_cast<TOrder *>(this),
                                                                TGraphicalStateChart::OrderChart, nullptr);
    return *progressChart_;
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
