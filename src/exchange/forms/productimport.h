#pragma once

#include "exchange/forms/importwizard.h"
#include "exchange/productimport.h"
#include "reference/suppliers.h"

class QComboBox;
class SupplierNameModel;

// "Import Products": products from a spreadsheet's CSV file or from the
// catalogue exports of the distributors Farnell InOne and RS Components.
class TfrmProductsImport : public TImportWizard
{
    Q_OBJECT

public:
    explicit TfrmProductsImport(QWidget *owner = nullptr);

    // The source options, in the order shown.
    static QList<ProductImportSource> Sources();

    QPushButton *btnTellMeMoreFarnell = nullptr;
    QPushButton *btnTellMeMoreRS = nullptr;
    QCheckBox *cbAssociateSupplier = nullptr;
    QComboBox *cboSupplierName = nullptr;

    // Whether the run stored anything.
    bool wroteAny() const { return wroteAny_; }
    // The supplier list's entries, in the list's order.
    const SupplierNameModel &supplierNames() const { return *suppliers_; }

protected:
    DelimitedReaderOptions readerOptions(int source) const override;
    std::optional<QChar> fixedDelimiter(int source) const override;
    QStringList numberTargets() const override;
    bool readTargets(QStringList &targets) override;
    bool validateMappings(bool requireMandatory) override;
    void importRecords(ImportRecordStream &records, int count) override;
    void autoMap(QList<ImportColumn> &columns) override;
    void previewLoaded() override;
    void mappingPageShowing() override;

private:
    ProductImportSource chosenSource() const;
    void fillSupplierList();

    SupplierNameModel *suppliers_ = nullptr;
    bool wroteAny_ = false;
};

// Runs the wizard modally over owner; true when it stored anything. An import
// of products only adds rows (products, and the suppliers and order units
// they name that were not stored): onlyAdded says so.
bool RunProductImport(QWidget *owner, bool *onlyAdded = nullptr);
