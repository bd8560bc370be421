#pragma once

#include "reference/products.h"

#include <QDialog>
#include <QList>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// What the add and edit dialogs of a product share: the fields, the
// supplier, order-unit and currency lists (filled when the dialog is made,
// each with its default chosen), and the checks of Finish.
class TProductDialog : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *txtDescription;
    QLineEdit *txtOrderCode;
    QComboBox *cboSupplierName;
    QLineEdit *edUnitPrice;
    QLineEdit *edUnitPrice2;
    QLineEdit *edUnitPrice3;
    QLineEdit *lblPriceDescription1;
    QLineEdit *lblPriceDescription2;
    QLineEdit *lblPriceDescription3;
    QComboBox *cboCurrencySymbol1;
    QComboBox *cboCurrencySymbol2;
    QComboBox *cboCurrencySymbol3;
    QComboBox *cboOrderUnits;
    QLineEdit *txtUserDescription;
    QCheckBox *chkHideProduct;
    QPushButton *btnHelp;
    QPushButton *btnFinish;
    QPushButton *btnCancel;

    // Chooses the supplier of that key; none when it is not listed.
    void selectSupplier(int supplierID);
    // The key of the chosen supplier; 0 when none is chosen.
    int selectedSupplierID() const;

    void btnFinishClick();

protected:
    TProductDialog(QWidget *owner, const QString &title, const char *price1Refusal);
    // Stores the product; true when the dialog may close with OK.
    virtual bool save(TProduct &product) = 0;

    // The product's values into the fields; the prices shown are remembered,
    // so that a price the user leaves alone keeps its stored value exactly.
    void showProduct(const TProduct &product);

private:
    void FillSupplierDropDown();
    void FillOrderUnitDropDown();
    void FillCurrencyDropDowns();
    // The price of box i (0 to 2) as typed, or as stored when unchanged.
    bool priceValue(int i, double &value) const;

    const char *price1Refusal_;
    QList<int> supplierIDs_;
    QList<int> orderUnitIDs_;
    struct ShownPrice {
        bool shown = false;
        QString text;
        double value = 0.0;
    };
    std::array<ShownPrice, 3> shownPrices_;
};

// "Add a new Product" ("TfrmAddAProduct"). Choose the supplier before
// showing it (the first supplier is chosen otherwise).
class TfrmAddAProduct : public TProductDialog
{
    Q_OBJECT
public:
    explicit TfrmAddAProduct(QWidget *owner);
    // The key of the product added; -1 until Finish stored one.
    int NewProductID = -1;

protected:
    void showEvent(QShowEvent *event) override;
    bool save(TProduct &product) override;
};

// "Edit an existing Product" ("TfrmEditAProduct"): LoadProduct before it is
// shown; Finish writes the row of that ProductID.
class TfrmEditAProduct : public TProductDialog
{
    Q_OBJECT
public:
    explicit TfrmEditAProduct(QWidget *owner);
    // Fills the dialog from the product of that key with its supplier
    // chosen (none when that supplier no longer exists).
    void LoadProduct(int productID);
    int ProductID = 0;

protected:
    void showEvent(QShowEvent *event) override;
    bool save(TProduct &product) override;

private:
    // Kept as it was stored.
    int defaultStateID_ = 0;
};
