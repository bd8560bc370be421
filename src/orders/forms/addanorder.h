#pragma once

#include "orders/forms/wizardparts.h"
#include "orders/orderwizard.h"
#include "reference/forms/referenceformservices.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// A supplier the order wizard starts with: its key (-1 or 0 when it could
// not be added) and the contact, account number, company and e-mail address
// it was found or added by.
struct TPresetSupplier {
    int SupplierID = -1;
    QString Contact;
    QString AccountNumber;
    QString Company;
    QString Email;
};

// Step 1 of the order wizard ("TfrmMainAddAnOrder"): the supplier, the
// delivery address, the description, the number, the department or project
// code and the required delivery date of the wizard's working order. It
// offers the next number of the number file, and Next checks what is missing
// and whether the number is in use. The reference dialogs it opens (new,
// edit and manage suppliers, the delivery address and department code lists)
// come through the wizard's seams.
//
// Its mode flags are the working order's (TOrderWizard::Modes); a new order
// is prepared when the dialog is first shown, an existing one by
// ShowLoadedOrder, PrepareEditBasics or PrepareEditSupplier before that.
class TfrmMainAddAnOrder : public QDialog
{
    Q_OBJECT
public:
    // services: what the Manage Suppliers window offers of the parts above
    // (none when not given).
    TfrmMainAddAnOrder(QWidget *owner, TOrderWizard &wizard, ReferenceFormServices *services = nullptr);
    ~TfrmMainAddAnOrder() override;

    TOrderWizard &wizard() { return wizard_; }
    // The working order has been prepared or loaded: showing the dialog
    // again does not prepare it anew.
    bool Prepared = false;

    // A new order or quote request.
    void PrepareNewOrder();
    // Shows the order the wizard loaded (TOrderWizard::LoadExistingOrder,
    // and a copy's or conversion's preparation) and selects its supplier.
    void ShowLoadedOrder();
    // The one-step edits of an existing order's basics (the supplier cannot
    // change) and of its supplier (nothing else can change): the source is
    // loaded, Next reads "Finish".
    void PrepareEditBasics(const TOrder &order);
    void PrepareEditSupplier(const TOrder &order);
    // The supplier can no longer be changed in this run.
    void LockSupplierChoice();

    // A supplier chosen by the caller beforehand (a new order for the
    // contact manager's current contact): with the flag set, the first
    // showing makes it the order's supplier and selects it in the list. The
    // texts say whom the caller looked for; the key decides.
    bool PresetSupplier = false;
    int PresetSupplierID = -1;
    QString PresetContact;
    QString PresetAccountNumber;
    QString PresetCompany;
    QString PresetEmail;
    void SetPresetSupplier(const TPresetSupplier &preset);
    // The supplier columns of the working order from the supplier's row, as
    // a newly chosen supplier gives them; nothing when there is no such row.
    void LoadPresetSupplierDetails(int supplierID);
    // The wizard's driver: Next is disabled when no later step exists.
    void setNextAvailable(bool available);

    // The three pick lists.
    void LoadSupplierChoices();
    void LoadDeliveryAddresses();
    void LoadDepartmentCodes();
    // The controls into the working order, then the summary.
    void ApplyBasics();

    // The supplier selected in the list (-1: none).
    int selectedSupplierID() const;
    // The ShippingID of the chosen delivery entry (-1: none).
    int chosenShippingID() const;

    // What kind of entry a drop-down item is (WizardParts::KindRole), its
    // key and the text it shows.
    using enum WizardParts::ChoiceKind;
    static constexpr int KindRole = WizardParts::KindRole;
    static constexpr int IdRole = Qt::UserRole + 1;
    static constexpr int TextRole = Qt::UserRole + 2;

    QLabel *lblFormCaption;
    QGroupBox *grpSupplier;
    QTreeWidget *treeContactList;
    QProgressBar *prgOrderLoadingStatus;
    QWidget *panSupplierFastFind;
    QLineEdit *txtSupplierSearch;
    QPushButton *btnSupplierSearch;
    QPushButton *btnNewSupplier;
    QPushButton *btnEditSupplier;
    QPushButton *btnManageSuppliers;
    QGroupBox *grpOrderInformation;
    QComboBox *cboShippingAddress;
    QLabel *txtShippingAddress;
    QLabel *lblOrderDescription;
    QLineEdit *edOrderName;
    QLabel *lblOrderNumber;
    QLineEdit *edPurchaseOrderNumber;
    QLineEdit *txtDepartmentCode;
    QComboBox *cboDepartmentCode;
    QDateTimeEdit *dtpEstimatedCompletionDate;
    QGroupBox *grpOrderSummary;
    QTreeWidget *treePurchaseOrder;
    QLabel *lblDueDays;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnNext;

    void btnNextClick();
    void btnCancelClick();
    void btnSupplierSearchClick();
    void btnNewSupplierClick();
    void btnEditSupplierClick();
    void btnManageSuppliersClick();
    void cboShippingAddressChange(int index);
    void cboDepartmentCodeChange(int index);

public slots:
    // Esc and closing the window go back, as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void ClearBasics();
    void offerNumber();
    void setCaptions(const QString &heading, const QString &caption);
    void showOrderValues();
    void selectSupplier(int supplierID);
    void drawSummary();
    // Reads the selected supplier's row again after a reference dialog
    // changed it, so the working order carries what is stored.
    void rereadSelectedSupplier();

    TOrderWizard &wizard_;
    ReferenceFormServices noServices_;
    ReferenceFormServices &services_;
    // Selection changes while the list fills, and control changes while the
    // dialog fills them, are not the user's.
    bool loading_ = true;
    bool supplierLocked_ = false;
    bool nextAvailable_ = true;
    bool presetShown_ = false;
    // The lower-case text of each supplier row, for the fast find.
    QStringList searchTexts_;
};
