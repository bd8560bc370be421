#pragma once

#include "documents/orderdocument.h"

#include <QList>

#include <array>

// The classic, boxed order document: three header texts of the user's, the
// title, the order's numbers, vendor and delivery boxes, one boxed row per
// line and a delivery row on every order (and a rounding row where the rows'
// totals, each rounded, leave a cent to the order total), the two totals with
// the payment line, and a form to fill in by hand (ordered, authorised and
// received by).
// No logo and no separator lines. Drawn for A4 in report units.
class TfrmClassicOrderReport : public TOrderDocument
{
public:
    explicit TfrmClassicOrderReport(const QSqlDatabase &db = TdmOrders::dbKavelund());
    TfrmClassicOrderReport(const TfrmClassicOrderReport &) = delete;
    TfrmClassicOrderReport &operator=(const TfrmClassicOrderReport &) = delete;

    BandReport qrptClassicOrderReport;
    BandReport &report() override { return qrptClassicOrderReport; }

private:
    void qrptClassicOrderReportBeforePrint();
    bool qrptClassicOrderReportNeedData();

    // The texts of a row: a line of the order, or after the last the
    // delivery row, then the rounding row; amounts empty where not printed.
    struct RowTexts {
        QString quantity, description, price, tax1, tax2, total;
    };
    RowTexts rowTexts(int row) const;
    // The lines, the delivery row and the rounding row where there is one.
    int rowCount() const;
    // The columns of the rows widened to their widest amount and heading
    // word, the description yielding.
    void fitLineColumns();

    QSqlDatabase db_;
    // The next row to print.
    int next_ = 0;
    // The cent the rows' rounded totals leave to the order total, printed as
    // a row of its own after the delivery row; 0: none.
    double rounding_ = 0;
    bool prices_ = false;
    bool tax1Shown_ = false;
    bool tax2Shown_ = false;

    // The numbers' two columns, each fitted to its labels.
    QList<OrderDocumentText::LabelledValue> leftNumbers_, rightNumbers_;
    ReportElement *leftHeader_, *centreHeader_, *rightHeader_, *reportTitle_;
    ReportElement *accountNumber_, *purchaseOrderNoLabel_, *purchaseOrderNo_, *vendorNumber_, *orderDate_,
        *departmentCode_, *info_, *quoteRequestNoLabel_, *quoteRequestNo_;
    ReportElement *vendorBlock_, *deliveryBlock_;
    ReportElement *fullName_, *notes_, *tax1Heading_, *tax2Heading_;
    // Detail band.
    ReportElement *quantity_, *description_, *unitPrice_, *tax1_, *tax2_, *total_;
    // Summary band.
    ReportElement *netLabel_, *netTotal_, *orderTotalLabel_, *orderTotal_, *orderDetails_, *purchaser_,
        *orderedDate_, *authorisedBy_;
    // The columns' headings, cells (none for the quantity received) and the
    // rules at their left edges (none at the table's left).
    std::array<ReportElement *, 7> headings_{}, cells_{}, headingRules_{}, detailRules_{};
    // Page footer.
    ReportElement *fileName_;
};
