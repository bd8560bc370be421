#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TOrder;
struct TItemsMasks;
struct WizardModes;

// The order's lines and totals as the wizard's summary lists them. A line
// reads quantity x price = amount, before discount and tax, so that the user
// can check it; the rows beneath take the lines through the discount, the
// delivery charge and the taxes to the order total including tax. Every
// figure is shown rounded to the totals' decimals, each total is the one the
// other views show, and a cent that rounding leaves between the rows and the
// total beneath them is a row of its own (ShownOrderTotals), so that what the
// user reads adds up.

struct TSummaryLineRow {
    QString Name;     // description and order code (HTML)
    QString Amount;   // quantity x price = amount, or quantity and unit for a quote request
    int OrderItemsID = 0;
};
QList<TSummaryLineRow> SummaryLineRows(const TOrder &order, const WizardModes &modes, const TItemsMasks &masks);

// The total rows (caption, amount), both HTML; none for a quote request. The
// order's totals must have been worked out.
QList<QPair<QString, QString>> SummaryTotalRows(const TOrder &order, const WizardModes &modes,
                                                const TItemsMasks &masks);
