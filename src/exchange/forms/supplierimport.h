#pragma once

#include "exchange/forms/importwizard.h"
#include "exchange/supplierimport.h"

class TfrmDuplicateContactFound;

// "Import Supplier Records": suppliers from a CSV file that a contact
// manager, a mail program or a spreadsheet exported.
class TfrmCustomerImport : public TImportWizard
{
    Q_OBJECT

public:
    // actMenu: the ACT! import's menu command as the menu shows it ("Suppliers
    // > Import Suppliers from ACT!..."); its caption alone when not given.
    explicit TfrmCustomerImport(QWidget *owner = nullptr, const QString &actMenu = QString());
    ~TfrmCustomerImport() override;

    // The source options, in the order shown.
    static QList<SupplierImportSource> Sources();

    // Whether the run stored anything, and whether all it stored were
    // suppliers added (none it was told to update).
    bool wroteAny() const { return wroteAny_; }
    bool onlyAdded() const { return !updatedAny_; }
    // Read on each import; a test may set another locale.
    QLocale numberLocale;

protected:
    DelimitedReaderOptions readerOptions(int source) const override;
    QStringList numberTargets() const override;
    bool readTargets(QStringList &targets) override;
    bool validateMappings(bool requireMandatory) override;
    void importRecords(ImportRecordStream &records, int count) override;

private:
    TfrmDuplicateContactFound *duplicate_ = nullptr;
    bool wroteAny_ = false;
    bool updatedAny_ = false;
};

// Runs the wizard modally over owner; true when it stored anything. onlyAdded
// tells whether it only added suppliers.
bool RunSupplierImport(QWidget *owner, const QString &actMenu = QString(), bool *onlyAdded = nullptr);

