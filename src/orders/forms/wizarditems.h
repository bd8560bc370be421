#pragma once

#include "orders/forms/wizarddriver.h"
#include "orders/orderitemsstep.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Step 2 of the order wizard ("TfrmAddASubItem"): the products of the
// order's supplier and of all suppliers with their price levels, the order's
// lines with their quantities, prices and taxes, and the charges: delivery
// price with its taxes, delivery and payment method, discount, advance
// payment and notes, with the running totals. It works on the wizard's
// working order in place and writes nothing to the database; the rules are
// TOrderItemsStep's.
class TfrmAddASubItem : public QDialog
{
    Q_OBJECT
public:
    TfrmAddASubItem(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes, OrderItemsReference &data);
    ~TfrmAddASubItem() override;

    TOrderItemsStep &step() { return *step_; }
    TOrder &order() { return wizard_.order(); }
    void setNextAvailable(bool available);

    bool Prepared = false;

    // Asks for a text in an input box; false when cancelled. Tests replace it.
    std::function<bool(const QString &caption, const QString &prompt, QString &value)> askText;

    // The row kinds of the product trees (Qt::UserRole + 1 of column 0).
    enum RowKind { SupplierRow = 1, ProductRow = 2, PriceRow = 3 };
    static constexpr int KeyRole = Qt::UserRole;
    static constexpr int KindRole = Qt::UserRole + 1;
    static constexpr int LevelRole = Qt::UserRole + 2;
    // The drop-down entries (Qt::UserRole of each entry).
    enum ChoiceKind { ChoiceValue = 0, ChoiceEditList = 2 };
    static constexpr int ChoiceKindRole = Qt::UserRole;
    static constexpr int ChoiceIndexRole = Qt::UserRole + 1;

    // Grid columns.
    enum GridColumn { ColItem, ColPrice, ColTax1, ColTax1Rate, ColTax2, ColTax2Rate, ColTax1Amount,
                      ColTax2Amount, ColPosition, GridColumns };

    QLabel *lblFormCaption;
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
    QLineEdit *edProductQuantity;
    QLabel *lblOrderUnits;
    QPushButton *elbtnAddNewSubitem;
    QPushButton *elbtnUpdateSubitem;
    QPushButton *btnRemoveItem;
    QPushButton *btnEditSelectedItemPrice;
    QTreeWidget *treePurchaseOrders;
    QGroupBox *grpOrderTotals;
    QLabel *lblItemSubtotal;
    QLabel *lblDiscountAmount;
    QLabel *lblDeliveryAmount;
    QLabel *lblTax1SubtotalCaption;
    QLabel *lblTax1Subtotal;
    QLabel *lblTax2SubtotalCaption;
    QLabel *lblTax2Subtotal;
    QLabel *lblOrderTotal;

    QLabel *lblDeliveryChargeLabel;
    QComboBox *comboDelivery;
    QLabel *lblDeliveryChargeName;
    QLabel *edDeliveryCharge;
    QCheckBox *chkDeliveryUseTax1;
    QCheckBox *chkDeliveryUseTax2;
    QPushButton *btnDeliveryTax1;
    QPushButton *btnDeliveryTax2;
    QLabel *lblDeliveryChargeTax1Amount;
    QLabel *lblDeliveryChargeTax2Amount;
    QComboBox *comboCarrier;
    QLabel *lblCarrierChosen;
    QComboBox *ComboPaymentMethod;
    QLabel *lblPaymentMethod;
    QLabel *lblAdvancePayment;
    QLabel *lblCurrencySymbol2;
    QLineEdit *txtAdvancePayment;
    QLineEdit *txtOrderNoteEntry;
    QLabel *lblDiscount;
    QDoubleSpinBox *txtSupplierDiscount;
    QLabel *lblPercent;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnNext;

    // The operations the handlers share.
    void FillItemGrid();
    void ShowOrderTotals();
    void RefreshProductTrees(int productToSelect = -1);
    void ShowOrderUnits();
    void ClearProductChoice();
    // The chosen product and price of the active page; false, after telling
    // the user, when there is none.
    bool GetChosenPrice(TChosenPrice &choice);
    // Runs the product search of a page (0 the supplier's, 1 all suppliers).
    void ProductSearch(int page);
    // Makes the price rows of a product row, which are made only when the
    // product is first opened or its price is needed.
    void PriceRowsOf(QTreeWidgetItem *productRow);

    void elbtnAddNewSubitemClick();
    void elbtnUpdateSubitemClick();
    void btnRemoveItemClick();
    void btnEditSelectedItemPriceClick();
    void EditItemTaxRate(int position, int tax);
    void ItemTaxUsedClick(int position, int tax, bool used);
    void comboDeliveryChange(int index);
    void comboCarrierChange(int index);
    void ComboPaymentMethodChange(int index);
    void EditDeliveryTaxRate(int tax);
    void txtSupplierDiscountChange(double value);
    void btnNextClick();

    // The grid row of a line, and the line of the selected grid row (-1:
    // none or the heading).
    QTreeWidgetItem *gridRowOf(int position) const;
    int selectedLine() const;

public slots:
    // Esc goes back, as "<< Back" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void setCaptions();
    void ShowDeliveryCharge();
    void ShowDeliveryTaxes();
    void FillDeliveryPrices();
    void FillDeliveryMethods();
    void FillPaymentMethods();
    void ApplyDialogCurrency();
    // The currency labels and the delivery amount in the order's currency.
    void showCurrency();
    void FillProductTree(QTreeWidget *tree, bool allSuppliers);
    QTreeWidget *activeTree() const;
    // "Expand All": every product with its price rows.
    void expandAllRows(QTreeWidget *tree);
    void lineButtonsEnabled(bool enabled);
    void treeSelectionChanged();
    void gridSelectionChanged();
    void showLineInTrees(const TOrderItem &line);
    // Runs fill while keeping the selected line selected and the pending
    // question quiet.
    void keepingGridSelection(const std::function<void()> &fill);
    bool ask(const QString &caption, const QString &prompt, QString &value);

    TOrderWizard &wizard_;
    WizardModes modes_;
    OrderItemsReference &data_;
    std::unique_ptr<TOrderItemsStep> step_;
    TItemsMasks masks_;
    bool nextAvailable_ = true;

    bool PendingChanges = false;
    bool Synchronising = false;
    bool SuppressPrompt = false;
    bool FillingGrid = false;
    int LastSelectedRow = -1;

    // The catalogue the trees were filled from, and each product's place in it.
    TItemsCatalogue catalogue_;
    QHash<int, int> productAt_;

    // The drop-downs' rows, in entry order.
    QList<TDeliveryPriceChoice> deliveryPrices_;
    QList<TCarrierChoice> carriers_;
    QList<TPaymentMethodChoice> paymentMethods_;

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
