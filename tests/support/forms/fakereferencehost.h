#pragma once

#include "reference/forms/referencecommandhost.h"
#include "support/forms/fakewindowhost.h"

#include <QList>

#include <functional>

// The services of the parts above the reference windows as a test scripts
// them: each is offered when its function is set, and runs it.
class FakeReferenceServices : public ReferenceFormServices
{
public:
    std::function<void(QWidget *owner)> import;
    std::function<void(QWidget *owner)> exportRecords_;
    std::function<void(QWidget *owner, const QList<TSupplier> &suppliers, bool preview)> supplierList;
    std::function<void(QWidget *owner, const TActivityList &activities)> activities;

    bool offersSupplierImport() const override { return bool(import); }
    void importSuppliers(QWidget *owner) override { import(owner); }
    bool offersRecordExport() const override { return bool(exportRecords_); }
    void exportRecords(QWidget *owner) override { exportRecords_(owner); }
    bool offersSupplierListReport() const override { return bool(supplierList); }
    void supplierListReport(QWidget *owner, const QList<TSupplier> &suppliers, bool preview) override
    {
        supplierList(owner, suppliers, preview);
    }
    bool offersActivityReport() const override { return bool(activities); }
    void activityReport(QWidget *owner, const TActivityList &list) override { activities(owner, list); }
};

// The main window as the reference commands see it, with scripted services.
class FakeReferenceHost : public FakeWindowHostOf<ReferenceCommandHost>
{
public:
    ReferenceFormServices &referenceServices() override { return services; }

    FakeReferenceServices services;
};
