#pragma once

#include "orders/forms/wizarditemscatalogue.h"
#include "orders/forms/wizarditemscharges.h"
#include "orders/forms/wizarditemslines.h"
#include "orders/forms/wizarditemstotals.h"
#include "orders/forms/wizarddriver.h"
#include "orders/orderitemsstep.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

// Step 2 of the order wizard ("TfrmAddASubItem"): the product catalogue
// (wizarditemscatalogue.h), the order's lines (wizarditemslines.h), the
// charges (wizarditemscharges.h) and the running totals (wizarditemstotals.h)
// under the header, with Help, "<< Back" and Next. The dialog owns the
// step's rules (TOrderItemsStep) and carries what the user does in one panel
// over to the others. It works on the wizard's working order in place and
// writes nothing to the database.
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

    // Asks for a text in an input box; false when cancelled. The box's OK
    // first asks check (when given): an answer it refuses, after telling the
    // user why, stays in the open box with the focus, to be corrected in
    // place. Tests replace it.
    using AnswerCheck = std::function<bool(const QString &answer)>;
    std::function<bool(const QString &caption, const QString &prompt, QString &value, const AnswerCheck &check)>
        askText;

    // The rows of the product trees and the columns of the grid, as the
    // panels name them.
    using enum TItemsCataloguePanel::RowKind;
    static constexpr int KeyRole = TItemsCataloguePanel::KeyRole;
    static constexpr int KindRole = TItemsCataloguePanel::KindRole;
    static constexpr int LevelRole = TItemsCataloguePanel::LevelRole;
    using enum TItemsLinesPanel::GridColumn;

    QLabel *lblFormCaption;
    TItemsCataloguePanel *panProducts;
    TItemsLinesPanel *panOrderItems;
    TItemsTotalsPanel *grpOrderTotals;
    TItemsChargesPanel *grpCharges;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnNext;

    // The panels' controls that the wizard's callers and tests reach
    // through the dialog.
    QTabWidget *pgcProducts;
    QTreeWidget *treeProductsList;
    QTreeWidget *treeAllSuppliersProductsList;
    QLineEdit *txtAlternateSupplierProductSearch;
    QPushButton *btnAlternateSupplierProductSearch;
    QPushButton *tbiAlternateSuppliersExpandAll;
    QLineEdit *edProductQuantity;
    QPushButton *elbtnAddNewSubitem;
    QPushButton *elbtnUpdateSubitem;
    QPushButton *btnRemoveItem;
    QPushButton *btnEditSelectedItemPrice;
    QTreeWidget *treePurchaseOrders;
    QLabel *lblItemSubtotal;
    QLabel *lblDiscountAmount;
    QLabel *lblDeliveryAmount;
    QLabel *lblTax1SubtotalCaption;
    QLabel *lblTax1Subtotal;
    QLabel *lblTax2Subtotal;
    QLabel *lblOrderTotal;
    QLabel *lblDeliveryChargeLabel;
    QComboBox *comboDelivery;
    QLabel *lblDeliveryChargeName;
    QLabel *edDeliveryCharge;
    QLabel *lblDeliveryChargeTax1Amount;
    QComboBox *comboCarrier;
    QLabel *lblCarrierChosen;
    QComboBox *ComboPaymentMethod;
    QLabel *lblPaymentMethod;
    QLabel *lblCurrencySymbol2;
    QLineEdit *txtAdvancePayment;
    QLineEdit *txtOrderNoteEntry;
    QDoubleSpinBox *txtSupplierDiscount;

    // The operations the handlers share.
    void FillItemGrid();
    void ShowOrderTotals();
    void RefreshProductTrees(int productToSelect = -1) { panProducts->RefreshProductTrees(productToSelect); }
    void ProductSearch(int page) { panProducts->ProductSearch(page); }
    void ShowOrderUnits();
    void ClearProductChoice();

    void elbtnAddNewSubitemClick();
    void elbtnUpdateSubitemClick();
    void btnRemoveItemClick();
    void btnEditSelectedItemPriceClick();
    void EditItemTaxRate(int position, int tax);
    void ItemTaxUsedClick(int position, int tax, bool used);
    void comboDeliveryChange(int index) { grpCharges->comboDeliveryChange(index); }
    void comboCarrierChange(int index) { grpCharges->comboCarrierChange(index); }
    void ComboPaymentMethodChange(int index) { grpCharges->ComboPaymentMethodChange(index); }
    void EditDeliveryTaxRate(int tax);
    void txtSupplierDiscountChange(double value);
    void btnNextClick();

    QTreeWidgetItem *gridRowOf(int position) const { return panOrderItems->gridRowOf(position); }
    int selectedLine() const { return panOrderItems->selectedLine(); }

public slots:
    // Esc goes back, as "<< Back" does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void setCaptions();
    void ApplyDialogCurrency();
    void treeSelectionChanged();
    void gridSelectionChanged();
    // Runs fill while keeping the selected line selected and the pending
    // question quiet.
    void keepingGridSelection(const std::function<void()> &fill);
    // The rate input boxes' check: the step's own.
    AnswerCheck rateCheck() const;
    bool ask(const QString &caption, const QString &prompt, QString &value, const AnswerCheck &check = {});

    TOrderWizard &wizard_;
    WizardModes modes_;
    OrderItemsReference &data_;
    std::unique_ptr<TOrderItemsStep> step_;
    TItemsMasks masks_;
    bool nextAvailable_ = true;

    bool PendingChanges = false;
    bool Synchronising = false;
    bool SuppressPrompt = false;
    int LastSelectedRow = -1;
};
