#pragma once

#include "documents/reportengine.h"
#include "reference/suppliers.h"

#include <QList>

// The "Supplier List" report of the Suppliers window: a title with the
// user's name and company and when it was made, then every supplier with its
// numbers, notes and address, in the order of the list it is given. Paper
// and margins follow the settings as they are when the report is made, the
// blue separators and the title as they are each time it runs.
class TfrmCustomerReport
{
public:
    explicit TfrmCustomerReport(const QList<TSupplier> &suppliers);
    // The report's handlers point back here.
    TfrmCustomerReport(const TfrmCustomerReport &) = delete;
    TfrmCustomerReport &operator=(const TfrmCustomerReport &) = delete;

    BandReport qrptCustomerReport;

    // The line under the street lines: region and postal code joined by
    // ", " when both exist, else the one that does.
    static QString RegionLine(const TSupplier &supplier);

private:
    void qrptCustomerReportBeforePrint();
    bool qrptCustomerReportNeedData();

    QList<TSupplier> suppliers_;
    int next_ = 0;
    ReportElement *created_ = nullptr;
    ReportElement *userName_ = nullptr;
    ReportElement *company_ = nullptr;
    QList<ReportElement *> separators_;
    // The detail band's values, filled for each supplier.
    ReportElement *companyName_ = nullptr;
    QList<ReportElement *> values_;
    ReportElement *notes_ = nullptr;
    ReportElement *address_ = nullptr;
};
