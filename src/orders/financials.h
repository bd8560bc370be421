#pragma once

#include "orders/orderloader.h"
#include "orders/orderrecords.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

// The summaries of the loaded orders that the Financials, Product Quantities
// and Monthly Spend tabs show. All amounts are the orders' NetSubtotal: the
// lines after the order discount, without delivery and taxes.
//
// Currencies, departments and suppliers are grouped and filtered without
// regard to letter case, everywhere alike, so an order counted in the totals
// is never missing from the chart.

// Count and net value of the orders of one line of the Financials block.
struct TFinancialsLine {
    int Count = 0;
    double Amount = 0.0;
};

struct TFinancialsGroup {
    TFinancialsLine OrdersInProgress;
    TFinancialsLine OrdersTotal;
    TFinancialsLine QuotesInProgress;
    TFinancialsLine QuotesTotal;
};

struct TCurrencyFinancials {
    QString Currency;
    TFinancialsGroup All;
    // One per entry of TFinancialsSummary::Departments, in that order.
    std::vector<TFinancialsGroup> Departments;
};

struct TFinancialsSummary {
    // Empty, or the reason no blocks can be shown.
    QString Message;
    QStringList Departments;
    std::vector<TCurrencyFinancials> Currencies;
};

// A quote request stays open until its due date has passed; one without a due
// date never closes.
bool QuoteStillOpen(const TOrder &order, const QDateTime &now);

// An order's texts that the Monthly Spend lists are made of: its currency,
// department and supplier.
QStringList FinancialsListTexts(const TOrder &order);

// The distinct texts in the order first met, the first spelling naming each.
QStringList DistinctTexts(const TOrderList &orders, QString TOrder::*field);
// The same, sorted alphabetically without regard to case.
QStringList DistinctTextsSorted(const TOrderList &orders, QString TOrder::*field);

TFinancialsSummary BuildFinancialsSummary(const TOrderList &orders, const QString &defaultCurrency,
                                          const QDateTime &now);
// One currency's block for the HTML grid cell (translated captions, amounts in
// whole units with thousands separators).
QString FinancialsHtml(const TCurrencyFinancials &currency, const QStringList &departments);

// Quantities per product of the purchase orders (tabs All and Orders) or of
// the quote requests (tab Quote Requests), sorted by description.
std::vector<TOrderItemSummary> BuildProductSummary(const TOrderList &orders, OrderTreeTab tab);
// The same rows unsorted, each product where its first line was met.
std::vector<TOrderItemSummary> CollectProductSummary(const TOrderList &orders, OrderTreeTab tab);
// A quantity as the grid shows it: up to 15 significant digits, no trailing zeros.
QString QuantityText(double quantity);

// What the Monthly Spend chart shows.
struct TMonthlySpendFilter {
    QString Currency;
    // Empty: every department, every supplier.
    QString Department;
    QString Supplier;
    bool ByDueDate = true; // else by creation (quote date for a quote request)
    bool operator==(const TMonthlySpendFilter &) const = default;
};

struct TMonthBar {
    QDate Month; // its first day
    double Sum = 0.0;
};

// The chart's range never exceeds this many months; a longer one keeps the
// latest months.
inline constexpr int MaxMonthlySpendMonths = 120;

// One bar for each month from the earliest to the latest date of the loaded
// purchase orders, each the net value of the purchase orders not cancelled
// that fall in it and pass the filter. Without a usable range, from
// 1 January of last year to the current month.
std::vector<TMonthBar> BuildMonthlySpend(const TOrderList &orders, const TMonthlySpendFilter &filter,
                                         const QDate &today);
