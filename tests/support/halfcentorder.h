#pragma once

// An order whose rows each round up while its total does not, as the tests
// of its totals on every page share it.

#include "orders/orderrecords.h"

#include <cmath>

namespace HalfCentOrder {

// The order's first two lines become two and a half at 12.75 and three at
// 1234.50: with 20 % tax their net 3735.375 and tax 747.075 each end in half
// a cent, and the order's total is 4482.45 where the rows read 4482.46.
inline void useHalfCentLines(TOrder &order)
{
    order.Items[0]->Quantity = 2.5;
    order.Items[0]->Price = 12.75;
    order.Items[1]->Quantity = 3;
    order.Items[1]->Price = 1234.50;
}

// Every line with tax 1 at its rate and tax 2 at |tax2|, compounded when
// tax2 is negative and not used when it is 0.
inline void useLineTaxes(TOrder &order, double tax1, double tax2)
{
    for (const auto &line : order.Items) {
        line->Tax1Rate = tax1;
        line->Tax1Used = true;
        line->Tax2Rate = std::abs(tax2);
        line->Tax2Used = tax2 != 0;
        line->ItemCompoundTax = tax2 < 0;
    }
}

} // namespace HalfCentOrder
