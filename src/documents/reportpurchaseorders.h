#pragma once

#include "documents/orderdocument.h"
#include "documents/reportcriteria.h"
#include "documents/reportengine.h"
#include "orders/orderrecords.h"

#include <QList>
#include <cstdint>
#include <memory>
#include <vector>

// The sums of one currency at the foot of a listing.
struct TCurrencyTotals {
    QString Currency;
    double Net = 0.0;   // net totals: items and delivery without tax
    double Gross = 0.0; // order totals
};

// The status column: "Cancelled", "Completed", "Overdue", "On-Hold", else
// "Outstanding" (quote request) or "Incomplete" (purchase order); the first
// that holds.
QString ListingStatusText(const TOrder &order, const QDateTime &now);

// A text of the listing: where it stands in its piece's texts.
struct TListingText {
    quint32 At = 0;
    quint32 Size = 0;
};

// One item line as the listing prints it.
struct TListingItem {
    TListingText OrderCode;
    TListingText Description;
    TListingText OrderUnitsLabel;
    double Quantity = 0.0;
    double GrossAmount = 0.0;
    double LineTotal = 0.0;
};

// The texts and item lines of the orders read together, in one block each:
// a year of orders is held while the listing is laid out, and texts shared
// with the full orders read, or held one allocation each, would pin the
// memory of those orders long after they are gone.
struct TListingPiece {
    QString Texts;
    std::vector<TListingItem> Items;
};

// One order as the listing prints it, and no more.
struct TListingOrder {
    // Shared by the orders of a piece: freed with the last of them.
    std::shared_ptr<const TListingPiece> Piece;
    TListingText Number; // the quote number of a quote request listing
    TListingText CompanyName;
    TListingText OrderName;
    TListingText Currency;
    QDateTime Date; // the quote date of a quote request listing
    double Net = 0.0;
    double Gross = 0.0;
    quint32 FirstItem = 0; // in the piece's item lines
    quint32 ItemCount = 0;
    std::uint8_t Status = 0; // of the status column, taken when read
    bool Cancelled = false;

    QStringView text(TListingText t) const { return QStringView(Piece->Texts).mid(t.At, t.Size); }
    const TListingItem &item(std::size_t i) const { return Piece->Items[FirstItem + i]; }
};
using TListingOrders = std::vector<TListingOrder>;

// What the listing of these criteria prints of the orders, the status as at now.
TListingOrders ListingOrders(const TOrderList &orders, const TReportCriteria &criteria, const QDateTime &now);

// Reads the orders of the criteria's listing from the database, in pieces,
// each order kept only as the listing prints it. Always true.
bool LoadListingOrders(const TReportCriteria &criteria, TListingOrders &orders);

// The currencies of the orders in the order they first occur, each with the
// sums of its orders. A cancelled order opens its currency's line but adds
// nothing to it.
std::vector<TCurrencyTotals> ListingCurrencyTotals(const TListingOrders &orders);

// The listing of purchase orders or quote requests over a period (full,
// open, overdue, cancelled, one supplier, one department code): a header on
// every page, one row per order of the list, optionally its item lines, and
// for purchase orders the sums per currency. Landscape, on the paper of the
// report forms. The report holds the orders as the listing prints them
// (made from full orders when given those); the criteria are a copy taken
// when the report is made.
class TfrmReportPurchaseOrders
{
public:
    TfrmReportPurchaseOrders(const TOrderList &orders, const TReportCriteria &criteria);
    TfrmReportPurchaseOrders(TListingOrders orders, const TReportCriteria &criteria);
    TfrmReportPurchaseOrders(const TfrmReportPurchaseOrders &) = delete;
    TfrmReportPurchaseOrders &operator=(const TfrmReportPurchaseOrders &) = delete;

    BandReport qrptReportPurchaseOrders;
    ReportElement *qrlblReportTitle = nullptr;

    // For a report prepared once (the preview): lets go of each order once
    // its rows are laid out, so that a year's orders and their pages are not
    // held at the same time. Prepared again, the report lists no order.
    void releaseOrdersAsLaidOut();
    // The orders the report still holds.
    std::size_t heldOrders() const { return orders_.size(); }

private:
    void qrptReportPurchaseOrdersBeforePrint();
    bool qrptReportPurchaseOrdersNeedData();
    bool itemNeedData();
    void SummaryBand1BeforePrint();

    TListingOrders orders_;
    bool release_ = false;
    // Summed before the first order is laid out.
    std::vector<TCurrencyTotals> totals_;
    TReportCriteria criteria_;
    std::size_t next_ = 0;
    const TListingOrder *current_ = nullptr;
    // The current order's currency, written before each of its amounts.
    QString currency_;
    std::size_t nextItem_ = 0;

    ReportElement *logo_ = nullptr;
    QList<ReportElement *> separators_;
    ReportElement *headerSeparator_ = nullptr;
    ReportElement *userName_ = nullptr;
    ReportElement *company_ = nullptr;
    ReportElement *startDate_ = nullptr;
    ReportElement *endDate_ = nullptr;
    ReportElement *created_ = nullptr;
    ReportElement *choiceLabel_ = nullptr;
    ReportElement *choice_ = nullptr;
    // The header's two columns of labelled values, each fitted to its labels.
    QList<OrderDocumentText::LabelledValue> leftFacts_, rightFacts_;
    // Column headings of the orders and of their items.
    QList<ReportElement *> headings_;
    QList<ReportElement *> itemHeadings_;
    // One order.
    QList<ReportElement *> cells_;
    // One item line.
    QList<ReportElement *> itemCells_;
    ReportSubDetail *items_ = nullptr;
    ReportElement *totalsLabel_ = nullptr;
    ReportElement *currencies_ = nullptr;
    ReportElement *netSums_ = nullptr;
    ReportElement *grossSums_ = nullptr;
};
