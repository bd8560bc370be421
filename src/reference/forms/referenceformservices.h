#pragma once

#include "reference/orderreminders.h"
#include "reference/suppliers.h"

#include <QList>

class QWidget;

// What the supplier and reminder windows offer that the parts above them
// carry out: the supplier import (data exchange), the record export
// (maintenance), and the supplier list and reminder reports (documents). The
// main window gives the program's to the reference commands through
// ReferenceCommandHost. A service that is not offered leaves its button
// disabled; this base offers none.
class ReferenceFormServices
{
public:
    virtual ~ReferenceFormServices() = default;

    virtual bool offersSupplierImport() const { return false; }
    // Runs the supplier import wizard over owner.
    virtual void importSuppliers(QWidget *owner) { Q_UNUSED(owner); }

    virtual bool offersRecordExport() const { return false; }
    // Runs the record export over owner.
    virtual void exportRecords(QWidget *owner) { Q_UNUSED(owner); }

    virtual bool offersSupplierListReport() const { return false; }
    // Prints the supplier list report (preview false) or shows it in the
    // report preview (true). The suppliers are in list order.
    virtual void supplierListReport(QWidget *owner, const QList<TSupplier> &suppliers, bool preview)
    {
        Q_UNUSED(owner);
        Q_UNUSED(suppliers);
        Q_UNUSED(preview);
    }

    virtual bool offersActivityReport() const { return false; }
    // Shows the reminder report of the list in the report preview.
    virtual void activityReport(QWidget *owner, const TActivityList &activities)
    {
        Q_UNUSED(owner);
        Q_UNUSED(activities);
    }
};
