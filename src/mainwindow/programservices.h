#pragma once

#include "reference/forms/referenceformservices.h"

// What the supplier and reminder windows offer of the parts above them, as
// the program has them: the supplier list and reminder reports of the
// documents, the record export of the maintenance and the supplier import of
// the data exchange.
class ProgramReferenceServices : public ReferenceFormServices
{
public:
    bool offersSupplierListReport() const override { return true; }
    void supplierListReport(QWidget *owner, const QList<TSupplier> &suppliers, bool preview) override;
    bool offersActivityReport() const override { return true; }
    void activityReport(QWidget *owner, const TActivityList &activities) override;
    bool offersSupplierImport() const override { return true; }
    void importSuppliers(QWidget *owner) override;
    bool offersRecordExport() const override { return true; }
    void exportRecords(QWidget *owner) override;
};
