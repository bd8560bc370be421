#pragma once

#include "orders/orderpdf.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

class TOrder;

// What the order summary panel shows for the selected order: every text with
// its colour, weight and visibility, worked out from the order alone, so the
// panel only copies it onto its labels.

// The colours of the panel.
namespace SummaryColours {
inline const QColor Blue(56, 97, 190);
inline const QColor DarkRed(161, 59, 69);
// Red and grey are darker than the pure colours, which cannot be read
// on the window's grey.
inline const QColor Red(200, 0, 0);
inline const QColor Grey(100, 100, 100);
inline const QColor Black(0, 0, 0);
inline const QColor Navy(0, 0, 128);
inline const QColor WindowGrey(100, 100, 100);
}

// One value of the panel. The hint repeats a value that may be cut off.
struct SummaryText {
    QString text;
    QColor colour = SummaryColours::Blue;
    bool bold = false;
    bool visible = true;
    QString hint;
    // The first characters that are never cut, whatever the room (an amount
    // before its payment method); 0: any of it may be.
    int wholeLength = 0;
};

struct TOrderSummaryView {
    // Nothing selected (or an order without lines): the cleared panel.
    bool cleared = true;
    QString tabCaption;    // "Summary", "Order Summary", "Quote Request Summary"
    QString summaryType;   // lblOrderSummaryType
    SummaryText purchaseOrderNumber;
    // The memo tab's caption line ("Memos for: ...").
    SummaryText memosOrderDetails;
    SummaryText accountNumber;
    QString dueDateLabel;
    SummaryText dueDate;
    QString createdLabel;
    SummaryText created;
    SummaryText orderFilename;
    bool showPdfVisible = false;
    bool showPdfEnabled = false;
    SummaryText grossOrderValue;
    SummaryText advancePayment;
    SummaryText grossOutstanding;
    SummaryText quoteRequestNo;
    SummaryText quoteFilename;
    bool showQuotePdfVisible = false;
    bool showQuotePdfEnabled = false;
    // The received-items label, link, picture and menu item.
    bool receivedItemsVisible = false;
    SummaryText notes;
    SummaryText invoiced;
    SummaryText paid;
    SummaryText memos;
};

// How the panel writes amounts and dates: the window's totals mask and
// medium date format, and the system's long date.
struct OrderSummaryFormats {
    QString totalsMask = QStringLiteral("#,##0.00");
    QString mediumDateFormat = QStringLiteral("dd mmm yyyy");
    std::function<QString(const QDate &)> longDate;
};

// Finds the newest PDF of an order by kind: a full path or "None Found".
using LatestOrderPdfFinder = std::function<QString(const TOrder &order, OrderPdfKind kind)>;

// The cleared panel ("None Selected").
TOrderSummaryView ClearedOrderSummary();

// The panel for an order (null: the cleared panel), as it is at now. The
// finder is asked only for the kinds the order has a number for.
TOrderSummaryView OrderSummaryOf(const TOrder *order, const QDateTime &now, const OrderSummaryFormats &formats,
                                 const LatestOrderPdfFinder &latestPdf = FindLatestOrderPdf);

// The panel as it shows each kind of order: none selected, a quote request
// and a purchase order, each with and without notes and open memos, the
// order invoiced, paid, both or neither. Its captions and states differ
// between these (values are cut to the room they get), so the panel takes
// the width of the widest, whichever order it shows.
std::vector<TOrderSummaryView> EveryKindOfOrderSummary();

// A due date with its distance from today: ", Today" in dark red; ", N days
// time" in blue; ", N days ago" in blue when the order is completed, red
// otherwise. No date reads "None".
SummaryText DueDateSummary(const QDateTime &due, bool completed, const QDateTime &now,
                           const std::function<QString(const QDate &)> &longDate);
// A creation date: ", Today", ", N days into the future" or ", N days ago";
// its colour stays blue. No date reads "None".
SummaryText CreatedDateSummary(const QDateTime &created, const QDateTime &now,
                               const std::function<QString(const QDate &)> &longDate);
