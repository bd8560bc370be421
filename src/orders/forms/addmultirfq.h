#pragma once

#include "orders/orderwizard.h"

#include <QDialog>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// Step 1 of the wizard that sends one quote request to each of several
// suppliers ("TfrmAddMultiRFQ"): the suppliers picked into a list, each with
// its quote-request number (numbered from the number file when quote
// numbers are automatic, else typed), and the basics all the requests
// share. Next checks the numbers against each other and against the stored
// quote requests and puts the chosen suppliers into the wizard's
// QuoteRequests; the summary step writes one request for each.
class TfrmAddMultiRFQ : public QDialog
{
    Q_OBJECT
public:
    TfrmAddMultiRFQ(QWidget *owner, TOrderWizard &wizard);

    bool Prepared = false;
    void setNextAvailable(bool available);

    // The columns of the quote list.
    enum QuoteColumn { ColSupplier = 0, ColSupplierID = 1, ColNumber = 2 };

    QLabel *lblFormCaption;
    QTreeWidget *treeContactList;
    QLineEdit *txtSupplierSearch;
    QPushButton *btnSupplierSearch;
    QTreeWidget *treeQuoteList;
    QPushButton *btnAddSupplier;
    QPushButton *btnRemoveSupplier;
    QGroupBox *grpOrderInformation;
    QComboBox *cboShippingAddress;
    QLabel *txtShippingAddress;
    QLineEdit *edOrderName;
    QLineEdit *txtDepartmentCode;
    QComboBox *cboDepartmentCode;
    QDateTimeEdit *dtpEstimatedCompletionDate;
    QLabel *lblDueDays;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnNext;

    void btnAddSupplierClick();
    void btnRemoveSupplierClick();
    void btnSupplierSearchClick();
    void btnNextClick();
    void LockSupplierChoice();

public slots:
    // Esc goes back (which ends the wizard from its first step).
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void PrepareNewQuoteRequests();
    void LoadSupplierChoices();
    void LoadDeliveryAddresses();
    void LoadDepartmentCodes();
    void ApplyBasics();
    void NumberRows();
    QList<TQuoteRequestTarget> chosen() const;
    QTreeWidgetItem *supplierRow(int supplierID, const QString &text, const QString &hint);

    TOrderWizard &wizard_;
    // The counter of the number offered when the step was shown.
    int offeredCounter_ = 0;
    bool loading_ = true;
    bool nextAvailable_ = true;
    bool closing_ = false;
};
