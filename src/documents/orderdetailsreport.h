#pragma once

#include "documents/orderdocument.h"

#include <QList>

#include <array>
#include <vector>

// The standard order document: the sender and the title, the supplier and
// delivery blocks, the order's facts in two columns, one row per line with
// its price, taxes and total, the totals with the payment line, and a footer
// with the extra lines, the footer text, the file name and the page number.
// A quote request prints no amounts. Drawn for A4 in report units.
class TfrmReportOrderDetails : public TOrderDocument
{
public:
    explicit TfrmReportOrderDetails(const QSqlDatabase &db = TdmOrders::dbKavelund());
    // The report's handlers point back here.
    TfrmReportOrderDetails(const TfrmReportOrderDetails &) = delete;
    TfrmReportOrderDetails &operator=(const TfrmReportOrderDetails &) = delete;

    BandReport qrptOrderDetails;
    BandReport &report() override { return qrptOrderDetails; }

private:
    void qrptOrderDetailsBeforePrint();
    bool qrptOrderDetailsNeedData();

    // A line's price, taxes and total as printed; empty where not printed.
    struct RowAmounts {
        QString price, tax1, tax2, total;
    };
    RowAmounts rowAmounts(const TOrderItem &item) const;
    // The columns of the lines widened to their widest amount and heading
    // word, the description yielding.
    void fitLineColumns();

    QSqlDatabase db_;
    int next_ = 0;
    bool tax1Shown_ = false;
    bool tax2Shown_ = false;
    bool prices_ = false;

    QList<ReportElement *> separators_;
    // The facts' two columns, each fitted to its labels.
    QList<OrderDocumentText::LabelledValue> leftFacts_, rightFacts_;
    ReportElement *logo_ = nullptr;
    // Title band.
    ReportElement *senderCompany_, *senderAddress_, *senderAddress2_, *senderContacts_, *emailContacts_,
        *webContacts_, *taxNumber_, *reportTitle_, *purchaseOrderNo_;
    ReportElement *supplierLabel_, *deliveryAddressLabel_;
    ReportElement *supplierBlock_, *deliveryBlock_;
    ReportElement *vatLabel_, *vatNumber_, *faoLabel_, *fullName_, *faxLabel_, *fax_, *telephoneLabel_, *tel_,
        *supplierNumberLabel_, *supplierNumber_, *orderDateLabel_, *orderDate_, *accountNumberLabel_,
        *accountNumber_, *requiredDateLabel_, *requiredDate_, *purchaserLabel_, *purchaser_,
        *orderDescriptionLabel_, *orderName_, *authorisedByLabel_, *authorisedBy_, *quoteNumberLabel_,
        *quoteNumber_, *departmentLabel_, *department_, *notesLabel_, *notes_, *detailLabel_;
    ReportElement *itemHeading_, *descriptionHeading_, *quantityHeading_, *priceHeading_, *tax1Heading_,
        *tax2Heading_, *totalHeading_;
    // Detail band.
    ReportElement *itemNo_, *description_, *quantity_, *price_, *tax1Cost_, *tax2Cost_, *totalPrice_;
    // Summary band.
    ReportElement *totalValueLabel_, *productTotal_, *postageDescription_, *postagePrice_, *tax1SubtotalLabel_,
        *tax1Subtotal_, *tax2SubtotalLabel_, *tax2Subtotal_, *roundingLabel_, *rounding_, *overallTotalLabel_,
        *overallTotal_, *orderDetails_;
    // The columns' headings and cells, left to right.
    std::array<ReportElement *, 7> headings_{}, cells_{};
    // Page footer, and the layout's tops of its elements.
    ReportElement *extraDetails_, *pageFooter_, *fileName_;
    std::vector<double> footerTops_;
};
