/*
 * Builds the supplier list report over the given suppliers, then previews it or prints it over
 * owner.
 */
#include "documents/forms/supplierlistcommands.h"

#include "documents/forms/reportpreview.h"
#include "documents/supplierlistreport.h"

void SupplierListReport(QWidget *owner, const QList<TSupplier> &suppliers, bool preview)
{
    TfrmCustomerReport report(suppliers);
    if (preview)
        PreviewReport(report.qrptCustomerReport, owner);
    else
        PrintReport(report.qrptCustomerReport, owner);
}
