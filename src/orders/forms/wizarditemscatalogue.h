#pragma once

#include "orders/orderitemsstep.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The product catalogue of the order wizard's items step: a page of the
// products of the order's supplier and one of all suppliers' products, each a
// tree of suppliers, products and their price levels with a search, Expand
// and Collapse All and the Add, Edit and Manage Products buttons. It shows
// the step's order and modes and says what is chosen; what becomes of the
// choice is the dialog's.
class TItemsCataloguePanel : public QWidget
{
    Q_OBJECT
public:
    TItemsCataloguePanel(TOrderItemsStep &step, OrderItemsReference &data, const TItemsMasks &masks,
                         QWidget *parent);

    // The row kinds of the trees (KindRole of column 0).
    enum RowKind { SupplierRow = 1, ProductRow = 2, PriceRow = 3 };
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int KindRole = Qt::UserRole + 1;
    static constexpr int LevelRole = Qt::UserRole + 2;

    QTabWidget *pgcProducts;
    QWidget *tabSelectedSupplier;
    QWidget *tabAlternateSuppliers;
    QTreeWidget *treeProductsList;
    QTreeWidget *treeAllSuppliersProductsList;
    QLineEdit *txtSelectedSupplierProductSearch;
    QLineEdit *txtAlternateSupplierProductSearch;
    QPushButton *btnSelectedSupplierProductSearch;
    QPushButton *btnAlternateSupplierProductSearch;
    QPushButton *tbiSelectedSupplierExpandAll;
    QPushButton *tbiSelectedSupplierCollapseAll;
    QPushButton *tbiAlternateSuppliersExpandAll;
    QPushButton *tbiAlternateSuppliersCollapseAll;
    QPushButton *tbiSingleSupplierAddProduct;
    QPushButton *tbiAlternateSuppliersAddProduct;
    QPushButton *tbiSingleSupplierEditProduct;
    QPushButton *tbiAlternateSuppliersEditProduct;
    QPushButton *tbiSingleSupplierManageProducts;
    QPushButton *tbiAlternateSuppliersManageProducts;

    // The first showing: the supplier's page takes its name; a multiple
    // quote request has no single supplier, so only all suppliers' page.
    void showPages();
    void RefreshProductTrees(int productToSelect = -1);
    // Makes the price rows of a product row, which are made only when the
    // product is first opened or its price is needed.
    void PriceRowsOf(QTreeWidgetItem *productRow);
    // Runs the product search of a page (0 the supplier's, 1 all suppliers).
    void ProductSearch(int page);
    QTreeWidget *activeTree() const;
    // The product of the active tree's selected product or price row; -1
    // when none is selected or a supplier row is.
    int chosenProductID() const;
    // Both trees without a selection, quietly.
    void clearChoice();
    // The chosen product and price of the active page; false, after telling
    // the user, when there is none.
    bool GetChosenPrice(TChosenPrice &choice);
    // Selects the line's product, at the line's price where one matches, on
    // the first page that lists it.
    void showLine(const TOrderItem &line);

signals:
    // A row of either tree was selected.
    void treeSelectionChanged();
    // Another page, or a product edited: the chosen product's order units
    // may have changed.
    void chosenProductChanged();

private:
    // A control of a page: the member that holds it and its name.
    template <class Control>
    struct Named {
        Control *&control;
        const char *name;
    };
    struct PageControls {
        Named<QWidget> page;
        Named<QTreeWidget> tree;
        Named<QLineEdit> search;
        Named<QPushButton> searchButton, expand, collapse, add, edit, manage;
    };
    // Makes page 0 (the supplier's) or 1 (all suppliers').
    void makePage(int which, const PageControls &c);
    // Fills the tree of a page from catalogue_, selecting the product asked
    // for, else the row selected before.
    void FillProductTree(QTreeWidget *tree, int which, const QHash<int, QList<int>> &productsOf,
                         const TItemsPlaceholders &placeholders, int productToSelect);
    // "Expand All": every product with its price rows.
    void expandAllRows(QTreeWidget *tree);
    void addProduct(int page);
    void editProduct(int page);
    void manageProducts();

    TOrderItemsStep &step_;
    OrderItemsReference &data_;
    const TItemsMasks &masks_;

    // The catalogue the trees were filled from, and each product's place in it.
    TItemsCatalogue catalogue_;
    QHash<int, int> productAt_;

    // Per tree (0 the supplier's, 1 all): the product rows by ProductID and
    // the lower-case texts of the supplier and product rows for the search.
    struct TreeIndex {
        QHash<int, QTreeWidgetItem *> products;
        QList<QTreeWidgetItem *> suppliers;
        QStringList supplierTexts;
        QList<QList<QTreeWidgetItem *>> supplierProducts;
        QList<QStringList> productTexts;
        // What the search has hidden: the rows' own flags would be asked of
        // the view one model index at a time.
        QList<bool> supplierHidden;
        QList<QList<bool>> productHidden;
    };
    TreeIndex index_[2];
};
