/*
 * Carries out the four reference-window services by passing the owner widget and any data straight
 * to the report, record export and supplier import routines; the header's offer checks all return
 * true, so each one is always offered.
 */
#include "programservices.h"

#include "documents/forms/activityreportcommands.h"
#include "documents/forms/supplierlistcommands.h"
#include "exchange/forms/supplierimport.h"
#include "maintenance/forms/recordexport.h"

void ProgramReferenceServices::supplierListReport(QWidget *owner, const QList<TSupplier> &suppliers, bool preview)
{
    SupplierListReport(owner, suppliers, preview);
}

void ProgramReferenceServices::activityReport(QWidget *owner, const TActivityList &activities)
{
    ActivityReport(owner, activities);
}

void ProgramReferenceServices::exportRecords(QWidget *owner)
{
    ShowRecordExport(owner);
}

void ProgramReferenceServices::importSuppliers(QWidget *owner)
{
    // The Suppliers window's command holds the lock already.
    RunSupplierImport(owner);
}
