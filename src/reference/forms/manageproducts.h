#pragma once

#include "reference/products.h"

#include <QDialog>

class ProductTreeModel;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeView;

// "Manage Products" ("TfrmManageProducts"): every product under its
// supplier, narrowed by the beginning of the description while the user
// types, and the links that add, edit and remove a product. Products of no
// supplier, or of one that no longer exists, are listed under "No Supplier".
// The catalogue is read when the window opens and after each change (nobody
// else can change it meanwhile: the command holds the shared lock); a filter
// step regroups what was read.
class TfrmManageProducts : public QDialog
{
    Q_OBJECT
public:
    // The filter applies this long after the last keystroke.
    static constexpr int FilterDelayMs = 650;

    explicit TfrmManageProducts(QWidget *owner);

    QTreeView *treeProducts;
    ProductTreeModel *productModel;
    QGroupBox *grpInformation;
    QLineEdit *edProdTypeFilter;
    QLabel *lblVisible;
    QGroupBox *grpManage;
    QPushButton *btnEdit;
    QPushButton *lblRemoveThisProduct;
    QPushButton *btnAddNewProduct;
    QPushButton *btnHelp;
    QPushButton *btnClose;
    QTimer *tmrCompleteLookup;

    // Rebuilds the tree with the current filter, keeping the selected
    // supplier or product selected. reread: the catalogue is read again.
    void FillProductTree(bool reread = true);

    void btnEditClick();
    void btnAddNewProductClick();
    void lblRemoveThisProductClick();
    // The pause after the last keystroke is over: the tree shows the
    // products that begin with the filter edit's text.
    void tmrCompleteLookupTimer();

    // The filter in force (the text the tree was last built with).
    QString filterText() const { return filter_; }
    // How often the catalogue was read from the database.
    int catalogueReads() const { return catalogueReads_; }
    // True once something was stored while the window was open.
    bool changedData() const { return changed_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void selectionChanged();
    // The selected product's key; 0 when a supplier or nothing is selected.
    int selectedProductID() const;

    TProductCatalogue catalogue_;
    QString filter_;
    int catalogueReads_ = 0;
    bool changed_ = false;
};
