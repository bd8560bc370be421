/*
 * Builds the product dialog that the add and edit forms share, and fills its supplier, order-unit
 * and currency lists in the constructor. Each list keeps a key list (supplierIDs_, orderUnitIDs_)
 * whose positions match the combo entries. showProduct puts a stored product into the fields and
 * remembers each price text it shows. priceValue then returns the stored number when that text is
 * left alone. Finish checks the fields in a fixed order, gathers a TProduct and passes it to the
 * subclass's save: the add form inserts a row, and the edit form updates the row of its ProductID
 * and keeps its DefaultStateID.
 */
#include "reference/forms/productdialogs.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/messages.h"
#include "reference/forms/lookupformparts.h"
#include "reference/lookuptables.h"
#include "reference/supplierrows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using LookupFormParts::labelFor;
using LookupFormParts::lineEdit;
using LookupFormParts::text;

namespace {

// The length given to lineEdit for the free-text fields; the price boxes get 0 and the price
// descriptions PriceLabelWidth.
constexpr int TextLength = 255;

// Not editable, so the current text is always one of the loaded entries, or empty when none is
// chosen.
QComboBox *dropDown(const char *name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(false);
    return box;
}

// The entry of that symbol (case first, then without regard to it); -1 when
// the list lacks it.
int indexOfSymbol(const QComboBox *box, const QString &symbol)
{
    int index = box->findText(symbol, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0)
        index = box->findText(symbol, Qt::MatchFixedString);
    return index;
}

} // namespace

// price1Refusal is kept as a pointer, not copied; both subclasses pass string literals, which
// outlive the dialog.
TProductDialog::TProductDialog(QWidget *owner, const QString &title, const char *price1Refusal)
    : QDialog(owner)
    , price1Refusal_(price1Refusal)
{
    auto *content = new QWidget(this);
    txtDescription = lineEdit("txtDescription", TextLength, content);
    txtOrderCode = lineEdit("txtOrderCode", TextLength, content);
    cboSupplierName = dropDown("cboSupplierName", content);
    edUnitPrice = lineEdit("edUnitPrice", 0, content);
    edUnitPrice2 = lineEdit("edUnitPrice2", 0, content);
    edUnitPrice3 = lineEdit("edUnitPrice3", 0, content);
    lblPriceDescription1 = lineEdit("lblPriceDescription1", PriceLabelWidth, content);
    lblPriceDescription2 = lineEdit("lblPriceDescription2", PriceLabelWidth, content);
    lblPriceDescription3 = lineEdit("lblPriceDescription3", PriceLabelWidth, content);
    cboCurrencySymbol1 = dropDown("cboCurrencySymbol1", content);
    cboCurrencySymbol2 = dropDown("cboCurrencySymbol2", content);
    cboCurrencySymbol3 = dropDown("cboCurrencySymbol3", content);
    cboOrderUnits = dropDown("cboOrderUnits", content);
    txtUserDescription = lineEdit("txtUserDescription", TextLength, content);
    chkHideProduct = new QCheckBox(text("Hide this Product when creating or editing an Order"), content);
    chkHideProduct->setObjectName(QStringLiteral("chkHideProduct"));

    auto *form = new QFormLayout(content);
    form->addRow(labelFor(text("Description"), txtDescription, content), txtDescription);
    form->addRow(labelFor(text("Order Code"), txtOrderCode, content), txtOrderCode);
    form->addRow(labelFor(text("Supplier Name"), cboSupplierName, content), cboSupplierName);
    // The three rows show the same captions beside their currency and
    // description: a screen reader names each by its row, whole.
    const struct {
        const char *caption;
        QComboBox *currency;
        QLineEdit *price;
        QLineEdit *label;
        const char *currencyName;
        const char *labelName;
    } prices[] = {{"Unit Price 1", cboCurrencySymbol1, edUnitPrice, lblPriceDescription1, "Price 1 currency",
                   "Price 1 description"},
                  {"Unit Price 2", cboCurrencySymbol2, edUnitPrice2, lblPriceDescription2, "Price 2 currency",
                   "Price 2 description"},
                  {"Unit Price 3", cboCurrencySymbol3, edUnitPrice3, lblPriceDescription3, "Price 3 currency",
                   "Price 3 description"}};
    // The row's caption label belongs to the price box. The repeated "Currency" and description
    // labels are told apart by the accessible names set here.
    for (const auto &p : prices) {
        p.currency->setAccessibleName(text(p.currencyName));
        p.label->setAccessibleName(text(p.labelName));
        p.price->setAlignment(Qt::AlignRight);
        auto *row = new QHBoxLayout;
        row->addWidget(labelFor(text("Currency"), p.currency, content));
        row->addWidget(p.currency);
        // The price and its description share the row's spare width equally (stretch 1 each).
        row->addWidget(p.price, 1);
        row->addWidget(labelFor(text("Price Description (e.g. 1-99 units)"), p.label, content));
        row->addWidget(p.label, 1);
        form->addRow(labelFor(text(p.caption), p.price, content), row);
    }
    form->addRow(labelFor(text("Order Units"), cboOrderUnits, content), cboOrderUnits);
    form->addRow(labelFor(text("User Description"), txtUserDescription, content), txtUserDescription);
    form->addRow(chkHideProduct);

    // Finish is the default button, so Enter in a field presses it.
    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnFinish = LookupFormParts::button(text("Finish"), "btnFinish", this);
    btnFinish->setDefault(true);
    btnCancel = LookupFormParts::button(text("Cancel"), "btnCancel", this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnFinish);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LookupFormParts::headerPanel(this, title));
    layout->addWidget(content, 1);
    layout->addLayout(buttons);
    setWindowTitle(title);

    // objectName is read when the button is clicked, so it is the subclass's name, which is set
    // after this constructor has run.
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnFinish, &QPushButton::clicked, this, &TProductDialog::btnFinishClick);
    // Cancel closes without calling save.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // The lists must be filled before showProduct or selectSupplier run, because both look up keys
    // in supplierIDs_ and orderUnitIDs_.
    FillSupplierDropDown();
    FillOrderUnitDropDown();
    FillCurrencyDropDowns();
}

void TProductDialog::FillSupplierDropDown()
{
    // The combo and its key list are cleared together so that entry i always has key
    // supplierIDs_[i].
    cboSupplierName->clear();
    supplierIDs_.clear();
    QList<TSupplierName> names;
    // On a failed read both stay empty; the message appears only when ClosedForDamage returns
    // false.
    if (!ReadSupplierNames(names)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while obtaining the Supplier List."));
        return;
    }
    for (const TSupplierName &n : names) {
        cboSupplierName->addItem(n.CompanyName);
        supplierIDs_ << n.SupplierID;
    }
    // With suppliers A and B, A is chosen. The add form keeps that choice when it is given no
    // supplier.
    cboSupplierName->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void TProductDialog::FillOrderUnitDropDown()
{
    cboOrderUnits->clear();
    orderUnitIDs_.clear();
    QList<LookupRow> units;
    if (!LoadLookupRows(LookupTable::OrderUnits, QString(), units)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while obtaining the Order Units List."));
        return;
    }
    // If several rows are flagged as default, the last one wins, because each flagged row
    // overwrites defaultIndex.
    int defaultIndex = -1;
    for (const LookupRow &unit : units) {
        if (unit.isDefault)
            defaultIndex = int(orderUnitIDs_.size());
        cboOrderUnits->addItem(unit.text);
        orderUnitIDs_ << unit.key;
    }
    // Adding the first item makes entry 0 current, so a list with no default needs this explicit
    // -1; Finish then asks for a unit.
    cboOrderUnits->setCurrentIndex(defaultIndex);
}

void TProductDialog::FillCurrencyDropDowns()
{
    QStringList symbols;
    int defaultIndex = -1;
    // The boxes are filled even when the load fails, with whatever symbols holds; the message
    // follows once all three are reset.
    const bool ok = LoadCurrencySymbols(symbols, defaultIndex);
    for (QComboBox *box : {cboCurrencySymbol1, cboCurrencySymbol2, cboCurrencySymbol3}) {
        box->clear();
        box->addItems(symbols);
        // The same default goes to all three boxes; -1 leaves each without a currency.
        box->setCurrentIndex(defaultIndex);
    }
    if (!ok && !ClosedForDamage(this))
        ShowInfoMessage(text("An error occurred while obtaining the Currency List."));
}

void TProductDialog::selectSupplier(int supplierID)
{
    // indexOf gives -1 for an unlisted key, and setCurrentIndex(-1) clears the choice.
    cboSupplierName->setCurrentIndex(int(supplierIDs_.indexOf(supplierID)));
}

int TProductDialog::selectedSupplierID() const
{
    const int index = cboSupplierName->currentIndex();
    // The bounds check also covers a failed supplier read, where the combo and the key list are
    // both empty.
    return index >= 0 && index < supplierIDs_.size() ? supplierIDs_.at(index) : 0;
}

void TProductDialog::showProduct(const TProduct &p)
{
    txtDescription->setText(p.Description);
    txtOrderCode->setText(p.OrderCode);
    txtUserDescription->setText(p.UserDescription);
    const QList<QLineEdit *> boxes = {edUnitPrice, edUnitPrice2, edUnitPrice3};
    const double values[] = {p.Price, p.Price2, p.Price3};
    for (int i = 0; i < 3; ++i) {
        // The exact text and the number behind it are kept. If the text shown for 1.2345 has fewer
        // decimals, reading it back would store a different number.
        shownPrices_[i] = {true, PriceText(values[i]), values[i]};
        boxes[i]->setText(shownPrices_[i].text);
    }
    lblPriceDescription1->setText(p.PriceLabel1);
    lblPriceDescription2->setText(p.PriceLabel2);
    lblPriceDescription3->setText(p.PriceLabel3);
    // A symbol no longer listed gives -1, so no currency is chosen, and Finish asks for one where
    // that price needs it.
    cboCurrencySymbol1->setCurrentIndex(indexOfSymbol(cboCurrencySymbol1, p.PriceCurrency1));
    cboCurrencySymbol2->setCurrentIndex(indexOfSymbol(cboCurrencySymbol2, p.PriceCurrency2));
    cboCurrencySymbol3->setCurrentIndex(indexOfSymbol(cboCurrencySymbol3, p.PriceCurrency3));
    // A unit that no longer exists leaves the default unit chosen.
    const int unit = int(orderUnitIDs_.indexOf(p.OrderUnitsID));
    if (unit >= 0)
        cboOrderUnits->setCurrentIndex(unit);
    chkHideProduct->setChecked(p.HideProduct);
    // Done last; a supplier that is no longer listed leaves none chosen, and Finish asks for one.
    selectSupplier(p.SupplierID);
}

bool TProductDialog::priceValue(int i, double &value) const
{
    // Any i other than 0 or 1 reads the third box.
    const QLineEdit *box = i == 0 ? edUnitPrice : (i == 1 ? edUnitPrice2 : edUnitPrice3);
    // A price shown with the mask's decimals and left alone keeps the
    // decimals it was stored with.
    const ShownPrice &shown = shownPrices_[i];
    // The add form never calls showProduct, so its shown flags stay false and every price is
    // parsed.
    if (shown.shown && box->text() == shown.text) {
        value = shown.value;
        return true;
    }
    // A false result means the text was refused; the caller decides what that costs.
    return ParsePrice(box->text(), value);
}

void TProductDialog::btnFinishClick()
{
    // The checks run in screen order, and the first failure shows its message and leaves the
    // dialog open with nothing stored.
    if (txtDescription->text().isEmpty()) {
        ShowInfoMessage(text("Please enter a Product Description."));
        return;
    }
    if (txtOrderCode->text().isEmpty()) {
        ShowInfoMessage(text("Please enter a Product Order Code."));
        return;
    }
    if (cboSupplierName->currentIndex() < 0) {
        ShowInfoMessage(text("Please select the Supplier Name."));
        return;
    }
    if (cboOrderUnits->currentIndex() < 0) {
        ShowInfoMessage(text("Please select the Order Units."));
        return;
    }
    TProduct p;
    // The example in the message uses the program's separators: with "," and "." it reads
    // 4,500.99.
    if (!priceValue(0, p.Price)) {
        ShowInfoMessage(text(price1Refusal_)
                            .arg(QStringLiteral("4") + App().ThousandSeparator + QStringLiteral("500")
                                 + App().DecimalSeparator + QStringLiteral("99")));
        return;
    }
    // Prices 2 and 3 never stop Finish. An empty or unreadable one becomes 0, and its box is
    // rewritten to "0" before the currency checks run.
    QLineEdit *const others[] = {edUnitPrice2, edUnitPrice3};
    double *const otherValues[] = {&p.Price2, &p.Price3};
    for (int i = 0; i < 2; ++i) {
        if (!priceValue(i + 1, *otherValues[i])) {
            // An empty or unreadable second or third price is none.
            *otherValues[i] = 0.0;
            others[i]->setText(QStringLiteral("0"));
        }
    }
    if (cboCurrencySymbol1->currentIndex() < 0) {
        ShowInfoMessage(text("Please select a Currency for Unit Price 1."));
        return;
    }
    // A currency is required for prices 2 and 3 only when they are non-zero, so a zero price may
    // be stored with an empty currency.
    if (p.Price2 != 0.0 && cboCurrencySymbol2->currentIndex() < 0) {
        ShowInfoMessage(text("Please select a Currency for Unit Price 2."));
        return;
    }
    if (p.Price3 != 0.0 && cboCurrencySymbol3->currentIndex() < 0) {
        ShowInfoMessage(text("Please select a Currency for Unit Price 3."));
        return;
    }
    p.Description = txtDescription->text();
    p.OrderCode = txtOrderCode->text();
    p.UserDescription = txtUserDescription->text();
    p.PriceLabel1 = lblPriceDescription1->text();
    p.PriceLabel2 = lblPriceDescription2->text();
    p.PriceLabel3 = lblPriceDescription3->text();
    // currentText is empty for a box with nothing chosen.
    p.PriceCurrency1 = cboCurrencySymbol1->currentText();
    p.PriceCurrency2 = cboCurrencySymbol2->currentText();
    p.PriceCurrency3 = cboCurrencySymbol3->currentText();
    p.SupplierID = selectedSupplierID();
    // The index was checked above to be non-negative; value() still gives 0 if it lies past the
    // key list.
    p.OrderUnitsID = orderUnitIDs_.value(cboOrderUnits->currentIndex(), 0);
    p.HideProduct = chkHideProduct->isChecked();
    // OK closes the dialog only when save succeeds; otherwise ClosedForDamage is consulted and
    // done(mrOk) is not called.
    if (save(p))
        done(mrOk);
    else
        ClosedForDamage(this);
}

// The add form names Price 1 in its refusal; the edit form says just Price.
TfrmAddAProduct::TfrmAddAProduct(QWidget *owner)
    : TProductDialog(owner, text("Add a new Product"), "Please enter a valid Price 1 (format %1) for your Product.")
{
    setObjectName(QStringLiteral("TfrmAddAProduct"));
}

void TfrmAddAProduct::showEvent(QShowEvent *event)
{
    // Only a show made by the program, not one reported by the window system, moves the focus to
    // Description.
    if (!event->spontaneous())
        txtDescription->setFocus();
    TProductDialog::showEvent(event);
}

bool TfrmAddAProduct::save(TProduct &p)
{
    // A new product starts with DefaultStateID 0.
    p.DefaultStateID = 0;
    const int id = AddProduct(p);
    if (id <= 0)
        return false; // told by the insert; the dialog stays open
    // NewProductID stays -1 unless the insert returned a positive key.
    NewProductID = id;
    return true;
}

TfrmEditAProduct::TfrmEditAProduct(QWidget *owner)
    : TProductDialog(owner, text("Edit an existing Product"), "Please enter a valid Price (format %1) for your Product.")
{
    setObjectName(QStringLiteral("TfrmEditAProduct"));
}

void TfrmEditAProduct::LoadProduct(int productID)
{
    // ProductID is set before the read, so it holds the key even when the read fails or finds
    // nothing.
    ProductID = productID;
    TProduct p;
    bool found = false;
    if (!ReadProduct(productID, p, found)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while retrieving the Product Information."));
        return;
    }
    // A missing product leaves the fields as the constructor made them, with no message.
    if (!found)
        return;
    // The form has no field for it, so it is kept here and written back by save.
    defaultStateID_ = p.DefaultStateID;
    showProduct(p);
}

void TfrmEditAProduct::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        txtDescription->setFocus();
    TProductDialog::showEvent(event);
}

bool TfrmEditAProduct::save(TProduct &p)
{
    // The key and the kept DefaultStateID are added to the values gathered by Finish before the
    // update.
    p.ProductID = ProductID;
    p.DefaultStateID = defaultStateID_;
    if (!UpdateProduct(p)) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while updating the Product."));
        return false;
    }
    return true;
}
