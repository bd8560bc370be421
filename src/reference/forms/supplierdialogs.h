#pragma once

#include "reference/suppliers.h"

#include <QDialog>

class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The supplier's name, address, numbers and notes ("Address & Other
// Details"), opened by "Supplier Details..." of the add and edit dialogs. It
// edits the record it is given; "Close" (or Esc) stores the fields in it,
// closing the window otherwise stores nothing.
class TfrmExtraCustomerDetails : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExtraCustomerDetails(QWidget *owner);

    // Fills the page from record, which it keeps (not owned) until it
    // closes. A contact typed as one text is split into first and last name
    // in the record itself.
    void LoadSupplierDetails(TSupplier &record);
    // The fields back into the record.
    void StoreSupplierDetails();

    QTabWidget *pgcDetails;
    QGroupBox *grpSupplierInformation;
    QLabel *lblSalesContact;
    QLabel *lblSupplier;
    QLabel *lblAccountNumber;
    QLabel *lblEmail;
    QLineEdit *edTitle;
    QLineEdit *edFirstName;
    QLineEdit *edLastName;
    QLineEdit *edAddress1;
    QLineEdit *edAddress2;
    QLineEdit *edAddress3;
    QLineEdit *edCity;
    QLineEdit *edRegion;
    QLineEdit *edPostalCode;
    QLineEdit *edCountry;
    QLineEdit *edWorkNumber;
    QLineEdit *edWorkExtension;
    QLineEdit *edHomeNumber;
    QLineEdit *edMobileNumber;
    QLineEdit *edFaxNumber;
    QLineEdit *edWebSite;
    QLineEdit *edVATNumber;
    QLineEdit *edSupplierNumber;
    QPlainTextEdit *memoNotes;
    QPushButton *btnHelp;
    QPushButton *btnClose;

    void btnCloseClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    TSupplier *record_ = nullptr;
};

// What the add and edit dialogs share: the four fields that name a supplier
// and its discount in the dialog, everything else in a record that the
// details page edits.
class TSupplierDialog : public QDialog
{
    Q_OBJECT
public:
    QLabel *lblCompany;
    QLineEdit *edCompany;
    QLineEdit *edAccountNumber;
    QLineEdit *edSalesContact;
    QLineEdit *edEmailAddress;
    QDoubleSpinBox *txtSupplierDiscount;
    QPushButton *btnHelp;
    QPushButton *btnSupplierDetails;
    QPushButton *btnFinish;
    QPushButton *btnCancel;

    void btnFinishClick();
    void btnSupplierDetailsClick();

    // The supplier as the dialog holds it (the four fields and the discount
    // as they were last taken from the edits).
    const TSupplier &record() const { return record_; }

protected:
    TSupplierDialog(QWidget *owner, const QString &title, const QString &companyLabel);
    // Stores the record; true when the dialog may close with OK.
    virtual bool save() = 0;

    // The edits into the record.
    void readEdits();
    // The record into the edits.
    void showRecord();

    TSupplier record_;
};

// "Add a new Supplier" ("TfrmAddACustomer"): Finish adds the supplier, its
// notes included, as one new row.
class TfrmAddACustomer : public TSupplierDialog
{
    Q_OBJECT
public:
    explicit TfrmAddACustomer(QWidget *owner);
    // The key of the supplier added; 0 until Finish stored one.
    int NewSupplierID = 0;

protected:
    void showEvent(QShowEvent *event) override;
    bool save() override;
};

// "Edit an existing Supplier" ("TfrmEditACustomer"): LoadSupplier before it
// is shown; Finish writes the row of that SupplierID and nothing else.
class TfrmEditACustomer : public TSupplierDialog
{
    Q_OBJECT
public:
    explicit TfrmEditACustomer(QWidget *owner);
    // Fills the dialog from the supplier of that key; a key that names no
    // supplier leaves it empty (Finish then reports that it cannot store).
    void LoadSupplier(int supplierID);
    int SupplierID = 0;

protected:
    void showEvent(QShowEvent *event) override;
    bool save() override;
};
