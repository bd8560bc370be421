#pragma once

#include "reference/lookuptables.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The edit dialogs of the lookup tables. Each adds a row (EditMode false) or
// changes the row of RecordID, and returns mrOk when it wrote the row or at
// least tried to (the list then shows what is stored); Cancel (mrCancel)
// writes nothing. setTable must be called before anything else.

// Delivery addresses and delivery methods ("TfrmEditShippingAddresses",
// "TfrmEditCarriers"): the contact's fields on three pages.
class TfrmEditLookupAddress : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditLookupAddress(QWidget *owner);
    void setTable(LookupTable table);

    bool EditMode = false;
    int RecordID = -1;
    // Edit mode: the row of key into the fields.
    void LoadRecord(int key);

    QTabWidget *pgcPages;
    QLineEdit *txtCompanyName;
    QLineEdit *txtContactName;
    QLineEdit *edAddress1;
    QLineEdit *edAddress2;
    QLineEdit *edAddress3;
    QLineEdit *txtAccountNo;
    QLineEdit *edCity;
    QLineEdit *edRegion;
    QLineEdit *edPostalCode;
    QLineEdit *edCountry;
    QCheckBox *chkUseAsDefault;
    QLineEdit *edWorkNumber;
    QLineEdit *edWorkExtension;
    QLineEdit *edFaxNumber;
    QLineEdit *edWebSite;
    QLineEdit *edMobileNumber;
    QLineEdit *txtEmailAddress;
    QLineEdit *edHomeNumber;
    QLineEdit *edVATNumber;
    QPlainTextEdit *memoNotes;
    QPushButton *btnHelp;
    QPushButton *btnClose;
    QPushButton *btnCancel;

    void btnCloseClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TDeliveryAddress address() const;
    void setAddress(const TDeliveryAddress &a);

    const LookupDescriptor *d_ = nullptr;
    QLabel *lblTitle_ = nullptr;
};

// The one text with a "Set as Default" tick: department codes and payment
// methods (the list passes the text and the tick) and currencies and order
// units (the dialog loads its row itself).
class TfrmEditLookupText : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditLookupText(QWidget *owner);
    void setTable(LookupTable table);

    bool EditMode = false;
    int RecordID = -1;
    // Edit mode of the department codes and payment methods: the list row's
    // text and default flag.
    void setRow(int key, const QString &text, bool isDefault);
    // Edit mode of the currencies and order units: the stored row of key.
    void LoadRecord(int key);

    QLabel *lblText;
    QLineEdit *txtText; // "edDeliveryPriceDescription" or "txtCurrencySymbol"
    QCheckBox *chkSetAsDefault;
    QPushButton *btnHelp;
    QPushButton *btnOk;
    QPushButton *btnCancel;

    void btnOkClick();

private:
    void setAsDefaultToggled(bool checked);

    const LookupDescriptor *d_ = nullptr;
    QLabel *lblTitle_ = nullptr;
    // The row was loaded as the default: its tick cannot be taken away, the
    // default only moves by ticking another row.
    bool loadedDefault_ = false;
};

// A delivery charge ("TfrmEditDeliveryPrices"): currency, price and
// description. The currency list is filled when the dialog is created, with
// the default currency selected.
class TfrmEditDeliveryCharge : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditDeliveryCharge(QWidget *owner);
    void setTable(LookupTable table);

    bool EditMode = false;
    int RecordID = -1;
    // The price box shows price with the totals mask; the currency is
    // selected by its symbol (none when the list lacks it).
    void setValues(const QString &description, double price, const QString &currency);
    // The price box read back: thousands separators are skipped, a text that
    // is no number gives 0.
    double price() const;

    QComboBox *cboCurrencySymbol;
    QLineEdit *edDeliveryPrice;
    QLineEdit *edDeliveryPriceDescription;
    QPushButton *btnHelp;
    QPushButton *btnOk;
    QPushButton *btnCancel;

    void btnOkClick();

private:
    void FillCurrencyList();

    const LookupDescriptor *d_ = nullptr;
    QLabel *lblTitle_ = nullptr;
};

// The price text of a delivery charge: price with the totals mask.
QString DeliveryPriceText(double price);
