#pragma once

#include "reference/suppliers.h"

#include <QDialog>
#include <QList>

class QAction;
class QLabel;
class ReferenceFormServices;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// "Manage Suppliers" ("TfrmManageCustomers"): every supplier in a grid of
// two HTML cells, where suppliers are added, edited, deleted one or several
// at a time, imported, exported and printed as the supplier list. Each change
// is written at once by its dialog or the delete service; changedData() tells
// the command whether anything was.
class TfrmManageCustomers : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmManageCustomers(QWidget *owner);

    // The import, export and list report of the parts above; without them
    // their buttons stay disabled.
    void setServices(ReferenceFormServices &services);

    QToolBar *tbCustomers;
    QAction *tbiAddCustomer;
    QAction *tbiEditCustomer;
    QAction *tbiDeleteCustomers;
    QAction *tbiImportCustomers;
    QAction *TBXItem1; // "Export Supplier"
    QAction *tbiPrintCustomerList;
    QAction *tbiPreviewCustomerList;
    QLabel *tblnkTotalCustomers;
    QStackedWidget *panCustomers;
    QLabel *lblProcessing;
    QTreeWidget *sgrdCustomers;
    QPushButton *btnHelp;
    QPushButton *btnClose;

    // Reads every supplier and shows them.
    void ReloadSuppliers();

    void tbiAddCustomerClick();
    void tbiEditCustomerClick();
    void tbiDeleteCustomersClick();
    void tbiImportCustomersClick();
    void TBXItem1Click();
    void tbiPrintCustomerListClick();
    void tbiPreviewCustomerListClick();

    // The suppliers in list order, as the grid shows them.
    const QList<TSupplier> &suppliers() const { return records_; }
    // True once something was stored while the window was open.
    bool changedData() const { return changed_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void ReadSupplierRecords();
    void FillSupplierGrid();
    void RenderSupplierRow(QTreeWidgetItem *item, const TSupplier &supplier);
    bool RefreshSupplierRecord(int supplierID);
    void RedrawSupplierRow(int supplierID);
    void RemoveSupplierRecord(int supplierID, bool reload);
    // The selected rows' suppliers, top to bottom.
    QList<TSupplier> selectedSuppliers() const;
    void printOrPreview(bool preview);

    ReferenceFormServices *services_ = nullptr;
    QList<TSupplier> records_;
    bool changed_ = false;
};
