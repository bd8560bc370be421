#pragma once

#include "documents/orderdocument.h"
#include "documents/reportcriteria.h"
#include "documents/reportengine.h"
#include "orders/orderrecords.h"

#include <QDateTime>
#include <array>
#include <vector>

// The orders of one currency in the overview, counted and summed by group.
struct TOverviewBlock {
    // The groups; Total holds every order of the currency in its count and
    // the cancelled ones in no sum.
    enum Group { Total, Received, Invoiced, InProgress, Overdue, GroupCount };
    QString Currency;
    std::array<int, GroupCount> Count{};
    std::array<double, GroupCount> Net{};   // net totals
    std::array<double, GroupCount> Gross{}; // order totals
};

// One block per currency in the order the currencies first occur. Every
// order counts in Total; a cancelled one goes no further. A completed order
// is Invoiced when invoiced (paid or not), else Received; an open one is
// Overdue once now is later than its due date, else InProgress.
std::vector<TOverviewBlock> OverviewCurrencyBlocks(const TOrderList &orders, const QDateTime &now);

// The order overview: for the orders of a period, per currency, how many
// there are and what they are worth, completed and received, completed and
// invoiced, in progress and overdue. Portrait, on the paper of the report
// forms; never a total across currencies.
class TfrmReportInvoicingSummary
{
public:
    TfrmReportInvoicingSummary(const TOrderList &orders, const TReportCriteria &criteria);
    TfrmReportInvoicingSummary(const TfrmReportInvoicingSummary &) = delete;
    TfrmReportInvoicingSummary &operator=(const TfrmReportInvoicingSummary &) = delete;

    BandReport qrptReportInvoicingSummary;
    ReportElement *qrlblReportTitle = nullptr;

private:
    void qrptReportInvoicingSummaryBeforePrint();
    bool qrptReportInvoicingSummaryNeedData();
    // The columns of the blocks as wide as their labels, headings and
    // amounts need, the amounts yielding what they do not.
    void fitBlockColumns();

    const TOrderList &orders_;
    TReportCriteria criteria_;
    std::vector<TOverviewBlock> blocks_;
    std::size_t next_ = 0;

    ReportElement *logo_ = nullptr;
    QList<ReportElement *> separators_;
    ReportElement *titleSeparator_ = nullptr;
    ReportElement *userName_ = nullptr;
    ReportElement *company_ = nullptr;
    ReportElement *created_ = nullptr;
    ReportElement *startDate_ = nullptr;
    ReportElement *endDate_ = nullptr;
    ReportElement *currency_ = nullptr;
    // Per group: count, net, gross.
    std::array<std::array<ReportElement *, 3>, TOverviewBlock::GroupCount> rows_{};
    // The title's labelled values, and the texts of each column of a block:
    // the row labels, the counts, the net and the gross amounts.
    QList<OrderDocumentText::LabelledValue> facts_;
    std::array<QList<ReportElement *>, 4> columns_;
};
