#pragma once

#include <QString>

// A tax rate is a percentage from 0 to 100 wherever it is set: an order
// line's, the delivery charge's, and the defaults new lines take from the
// options and the start-up wizard. A slip such as 150 for 15,0 is refused,
// never taken.
inline constexpr double MaxTaxRate = 100;

inline bool IsValidTaxRate(double rate)
{
    return rate >= 0 && rate <= MaxTaxRate;
}

// What the user is told when a rate is outside that range.
QString TaxRateRangeMessage();
