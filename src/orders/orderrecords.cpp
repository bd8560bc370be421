#include "orderrecords.h"

TOrder::TOrder()
    : ProgressChart(this, TGraphicalStateChart::OrderChart, nullptr)
{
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
    : ProgressChart(&order, TGraphicalStateChart::ItemChart, this)
{
}

TAddOrder::TAddOrder()
{
    Orders.push_back(std::make_unique<TOrder>());
}
