#include "orders/forms/wizarditems.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "core/settings.h"
#include "orders/forms/wizarddriver.h"
#include "orders/ordertotals.h"
#include "orders/ordertreepictures.h"
#include "reference/forms/referencedialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

using FormParts::labelFor;
using FormParts::text;

namespace {

const QColor HeadingColour(0x40, 0x40, 0x40);
const QColor AmountColour(Qt::darkBlue);

QLineEdit *lineEdit(const char *name, int maxLength, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    return edit;
}

QLabel *label(const char *name, QWidget *parent, const QString &caption = QString())
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// The separator and "Edit this list.", disabled when nobody can open it.
void addListEnd(QComboBox *combo, bool canEdit)
{
    combo->insertSeparator(combo->count());
    combo->addItem(text("Edit this list."));
    combo->setItemData(combo->count() - 1, TfrmAddASubItem::ChoiceEditList, TfrmAddASubItem::ChoiceKindRole);
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model()))
        model->item(combo->count() - 1)->setEnabled(canEdit);
}

void addValue(QComboBox *combo, const QString &caption, int index)
{
    combo->addItem(caption);
    combo->setItemData(combo->count() - 1, TfrmAddASubItem::ChoiceValue, TfrmAddASubItem::ChoiceKindRole);
    combo->setItemData(combo->count() - 1, index, TfrmAddASubItem::ChoiceIndexRole);
}

int kindOf(const QComboBox *combo, int index)
{
    const QVariant kind = combo->itemData(index, TfrmAddASubItem::ChoiceKindRole);
    return kind.isValid() ? kind.toInt() : -1;
}

QString taxName(int tax)
{
    return tax == 1 ? App().Settings.TaxRate1Name : App().Settings.TaxRate2Name;
}

QTreeWidget *productTree(const char *name, const QString &accessible, QWidget *parent)
{
    auto *tree = new QTreeWidget(parent);
    tree->setObjectName(QLatin1String(name));
    tree->setAccessibleName(accessible);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setUniformRowHeights(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return tree;
}

} // namespace

TfrmAddASubItem::TfrmAddASubItem(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes,
                                 OrderItemsReference &data)
    : QDialog(owner)
    , wizard_(wizard)
    , modes_(modes)
    , data_(data)
    , masks_(TItemsMasks::program())
{
    setObjectName(QStringLiteral("TfrmAddASubItem"));
    // No close box: "<< Back" and Next leave the step.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    setWindowTitle(text("Add a new Order - Step 2 of 4"));
    resize(1180, 780);
    const TSettings &s = App().Settings;
    step_ = std::make_unique<TOrderItemsStep>(
        wizard_.order(), modes_,
        TItemTaxDefaults{s.TaxRate1, s.TaxRate2, s.UseTaxRate1, s.UseTaxRate2, s.CompoundTax});
    askText = [this](const QString &caption, const QString &prompt, QString &value) {
        bool ok = false;
        const QString answer = QInputDialog::getText(this, caption, prompt, QLineEdit::Normal, value, &ok);
        if (ok)
            value = answer;
        return ok;
    };

    QWidget *header = FormParts::headerPanel(this, text("Add a new Order: Add Order Items"));
    lblFormCaption = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));

    // The product pages.
    pgcProducts = new QTabWidget(this);
    pgcProducts->setObjectName(QStringLiteral("pgcProducts"));
    auto makePage = [this](const char *pageName, QTreeWidget *&tree, const char *treeName, QLineEdit *&search,
                           const char *searchName, QPushButton *&searchButton, const char *searchButtonName,
                           QPushButton *&expand, const char *expandName, QPushButton *&collapse,
                           const char *collapseName, QPushButton *&add, const char *addName, QPushButton *&edit,
                           const char *editName, QPushButton *&manage, const char *manageName) {
        auto *page = new QWidget(pgcProducts);
        page->setObjectName(QLatin1String(pageName));
        tree = productTree(treeName, text("Products"), page);
        search = lineEdit(searchName, 255, page);
        searchButton = FormParts::button(text("Search"), searchButtonName, page);
        expand = FormParts::button(text("Expand All"), expandName, page);
        collapse = FormParts::button(text("Collapse All"), collapseName, page);
        add = FormParts::button(text("Add Product"), addName, page);
        edit = FormParts::button(text("Edit Product"), editName, page);
        manage = FormParts::button(text("Manage Products"), manageName, page);
        auto *tools = new QHBoxLayout;
        for (QPushButton *b : {expand, collapse, add, edit, manage})
            tools->addWidget(b);
        tools->addStretch();
        auto *find = new QHBoxLayout;
        find->addWidget(labelFor(text("Find Product:"), search, page));
        find->addWidget(search, 1);
        find->addWidget(searchButton);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(tools);
        layout->addLayout(find);
        layout->addWidget(tree, 1);
        QTreeWidget *t = tree;
        connect(expand, &QPushButton::clicked, this, [this, t] { expandAllRows(t); });
        connect(t, &QTreeWidget::itemExpanded, this, &TfrmAddASubItem::PriceRowsOf);
        connect(collapse, &QPushButton::clicked, t, &QTreeWidget::collapseAll);
        return page;
    };
    tabSelectedSupplier = makePage("tabSelectedSupplier", treeProductsList, "treeProductsList",
                                   txtSelectedSupplierProductSearch, "txtSelectedSupplierProductSearch",
                                   btnSelectedSupplierProductSearch, "btnSelectedSupplierProductSearch",
                                   tbiSelectedSupplierExpandAll, "tbiSelectedSupplierExpandAll",
                                   tbiSelectedSupplierCollapseAll, "tbiSelectedSupplierCollapseAll",
                                   tbiSingleSupplierAddProduct, "tbiSingleSupplierAddProduct",
                                   tbiSingleSupplierEditProduct, "tbiSingleSupplierEditProduct",
                                   tbiSingleSupplierManageProducts, "tbiSingleSupplierManageProducts");
    tabAlternateSuppliers = makePage("tabAlternateSuppliers", treeAllSuppliersProductsList,
                                     "treeAllSuppliersProductsList", txtAlternateSupplierProductSearch,
                                     "txtAlternateSupplierProductSearch", btnAlternateSupplierProductSearch,
                                     "btnAlternateSupplierProductSearch", tbiAlternateSuppliersExpandAll,
                                     "tbiAlternateSuppliersExpandAll", tbiAlternateSuppliersCollapseAll,
                                     "tbiAlternateSuppliersCollapseAll", tbiAlternateSuppliersAddProduct,
                                     "tbiAlternateSuppliersAddProduct", tbiAlternateSuppliersEditProduct,
                                     "tbiAlternateSuppliersEditProduct", tbiAlternateSuppliersManageProducts,
                                     "tbiAlternateSuppliersManageProducts");
    pgcProducts->addTab(tabSelectedSupplier, QString());
    pgcProducts->addTab(tabAlternateSuppliers, text("Alternate Suppliers"));

    // The lines.
    edProductQuantity = lineEdit("edProductQuantity", 9, this);
    lblOrderUnits = label("lblOrderUnits", this);
    elbtnAddNewSubitem = FormParts::button(text("Add Item"), "elbtnAddNewSubitem", this);
    elbtnUpdateSubitem = FormParts::button(text("Update Item"), "elbtnUpdateSubitem", this);
    btnRemoveItem = FormParts::button(text("Remove Item"), "btnRemoveItem", this);
    btnEditSelectedItemPrice = FormParts::button(text("Edit Selected Item Price"), "btnEditSelectedItemPrice", this);
    treePurchaseOrders = new QTreeWidget(this);
    treePurchaseOrders->setObjectName(QStringLiteral("treePurchaseOrders"));
    treePurchaseOrders->setAccessibleName(text("Order Items"));
    treePurchaseOrders->setColumnCount(GridColumns);
    treePurchaseOrders->setHeaderHidden(true);
    treePurchaseOrders->setRootIsDecorated(false);
    treePurchaseOrders->setWordWrap(true);
    treePurchaseOrders->setSelectionMode(QAbstractItemView::SingleSelection);
    treePurchaseOrders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treePurchaseOrders->setIconSize(QSize(24, 24));
    treePurchaseOrders->setColumnWidth(ColItem, 250);
    for (int c = ColPrice; c < ColPosition; ++c)
        treePurchaseOrders->setColumnWidth(c, 80);
    treePurchaseOrders->setColumnHidden(ColPosition, true);

    grpOrderTotals = new QGroupBox(text("Order Totals"), this);
    grpOrderTotals->setObjectName(QStringLiteral("grpOrderTotals"));
    lblItemSubtotal = label("lblItemSubtotal", grpOrderTotals);
    lblDiscountAmount = label("lblDiscountAmount", grpOrderTotals);
    lblDeliveryAmount = label("lblDeliveryAmount", grpOrderTotals);
    lblTax1SubtotalCaption = label("lblTax1SubtotalCaption", grpOrderTotals);
    lblTax1Subtotal = label("lblTax1Subtotal", grpOrderTotals);
    lblTax2SubtotalCaption = label("lblTax2SubtotalCaption", grpOrderTotals);
    lblTax2Subtotal = label("lblTax2Subtotal", grpOrderTotals);
    lblOrderTotal = label("lblOrderTotal", grpOrderTotals);
    auto *totals = new QGridLayout(grpOrderTotals);
    totals->addWidget(new QLabel(text("Item Subtotal"), grpOrderTotals), 0, 0);
    totals->addWidget(lblItemSubtotal, 0, 1, Qt::AlignRight);
    totals->addWidget(lblDiscountAmount, 1, 0, 1, 2);
    totals->addWidget(new QLabel(text("Delivery"), grpOrderTotals), 2, 0);
    totals->addWidget(lblDeliveryAmount, 2, 1, Qt::AlignRight);
    totals->addWidget(lblTax1SubtotalCaption, 3, 0);
    totals->addWidget(lblTax1Subtotal, 3, 1, Qt::AlignRight);
    totals->addWidget(lblTax2SubtotalCaption, 4, 0);
    totals->addWidget(lblTax2Subtotal, 4, 1, Qt::AlignRight);
    auto *totalCaption = new QLabel(text("Order Total"), grpOrderTotals);
    totalCaption->setStyleSheet(QStringLiteral("font-weight: bold"));
    lblOrderTotal->setStyleSheet(QStringLiteral("font-weight: bold"));
    totals->addWidget(totalCaption, 5, 0);
    totals->addWidget(lblOrderTotal, 5, 1, Qt::AlignRight);

    // The charges.
    auto *charges = new QGroupBox(text("Delivery, Payment and Discount"), this);
    charges->setObjectName(QStringLiteral("grpCharges"));
    comboDelivery = new QComboBox(charges);
    comboDelivery->setObjectName(QStringLiteral("comboDelivery"));
    lblDeliveryChargeLabel = labelFor(QString(), comboDelivery, charges);
    lblDeliveryChargeLabel->setObjectName(QStringLiteral("lblDeliveryChargeLabel"));
    lblDeliveryChargeLabel->setStyleSheet(QStringLiteral("font-weight: bold"));
    lblDeliveryChargeName = label("lblDeliveryChargeName", charges);
    edDeliveryCharge = label("edDeliveryCharge", charges);
    chkDeliveryUseTax1 = new QCheckBox(charges);
    chkDeliveryUseTax1->setObjectName(QStringLiteral("chkDeliveryUseTax1"));
    chkDeliveryUseTax2 = new QCheckBox(charges);
    chkDeliveryUseTax2->setObjectName(QStringLiteral("chkDeliveryUseTax2"));
    btnDeliveryTax1 = FormParts::button(RateText(0), "btnDeliveryTax1", charges);
    btnDeliveryTax2 = FormParts::button(RateText(0), "btnDeliveryTax2", charges);
    lblDeliveryChargeTax1Amount = label("lblDeliveryChargeTax1Amount", charges);
    lblDeliveryChargeTax2Amount = label("lblDeliveryChargeTax2Amount", charges);
    comboCarrier = new QComboBox(charges);
    comboCarrier->setObjectName(QStringLiteral("comboCarrier"));
    lblCarrierChosen = label("lblCarrierChosen", charges);
    ComboPaymentMethod = new QComboBox(charges);
    ComboPaymentMethod->setObjectName(QStringLiteral("ComboPaymentMethod"));
    lblPaymentMethod = label("lblPaymentMethod", charges);
    txtAdvancePayment = lineEdit("txtAdvancePayment", 20, charges);
    lblAdvancePayment = labelFor(text("Advance Payment"), txtAdvancePayment, charges);
    lblCurrencySymbol2 = labelFor(QString(), txtAdvancePayment, charges);
    lblCurrencySymbol2->setObjectName(QStringLiteral("lblCurrencySymbol2"));
    txtOrderNoteEntry = lineEdit("txtOrderNoteEntry", 255, charges);
    txtSupplierDiscount = new QDoubleSpinBox(charges);
    txtSupplierDiscount->setObjectName(QStringLiteral("txtSupplierDiscount"));
    txtSupplierDiscount->setDecimals(2);
    txtSupplierDiscount->setRange(0, 100);
    txtSupplierDiscount->setKeyboardTracking(true);
    lblDiscount = labelFor(text("Discount"), txtSupplierDiscount, charges);
    lblPercent = label("lblPercent", charges, QStringLiteral("%"));
    auto *chargeGrid = new QGridLayout(charges);
    chargeGrid->addWidget(lblDeliveryChargeLabel, 0, 0);
    chargeGrid->addWidget(comboDelivery, 0, 1);
    chargeGrid->addWidget(lblDeliveryChargeName, 0, 2);
    chargeGrid->addWidget(edDeliveryCharge, 0, 3);
    chargeGrid->addWidget(chkDeliveryUseTax1, 1, 0);
    chargeGrid->addWidget(btnDeliveryTax1, 1, 1);
    chargeGrid->addWidget(lblDeliveryChargeTax1Amount, 1, 2);
    chargeGrid->addWidget(chkDeliveryUseTax2, 2, 0);
    chargeGrid->addWidget(btnDeliveryTax2, 2, 1);
    chargeGrid->addWidget(lblDeliveryChargeTax2Amount, 2, 2);
    chargeGrid->addWidget(labelFor(text("Delivery Method"), comboCarrier, charges), 0, 4);
    chargeGrid->addWidget(comboCarrier, 0, 5);
    chargeGrid->addWidget(lblCarrierChosen, 0, 6);
    chargeGrid->addWidget(labelFor(text("Payment Method"), ComboPaymentMethod, charges), 1, 4);
    chargeGrid->addWidget(ComboPaymentMethod, 1, 5);
    chargeGrid->addWidget(lblPaymentMethod, 1, 6);
    chargeGrid->addWidget(lblAdvancePayment, 2, 4);
    auto *advance = new QHBoxLayout;
    advance->addWidget(lblCurrencySymbol2);
    advance->addWidget(txtAdvancePayment, 1);
    chargeGrid->addLayout(advance, 2, 5, 1, 2);
    chargeGrid->addWidget(lblDiscount, 3, 4);
    auto *discount = new QHBoxLayout;
    discount->addWidget(txtSupplierDiscount);
    discount->addWidget(lblPercent);
    discount->addStretch();
    chargeGrid->addLayout(discount, 3, 5, 1, 2);
    chargeGrid->addWidget(labelFor(text("Notes"), txtOrderNoteEntry, charges), 3, 0);
    chargeGrid->addWidget(txtOrderNoteEntry, 3, 1, 1, 3);
    chargeGrid->setColumnStretch(2, 1);
    chargeGrid->setColumnStretch(6, 1);

    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("<< Back"), "btnCancel", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);

    auto *quantityRow = new QHBoxLayout;
    quantityRow->addWidget(labelFor(text("Quantity"), edProductQuantity, this));
    quantityRow->addWidget(edProductQuantity);
    quantityRow->addWidget(lblOrderUnits);
    quantityRow->addStretch();
    for (QPushButton *b : {elbtnAddNewSubitem, elbtnUpdateSubitem, btnRemoveItem, btnEditSelectedItemPrice})
        quantityRow->addWidget(b);
    auto *linesAndTotals = new QHBoxLayout;
    linesAndTotals->addWidget(treePurchaseOrders, 1);
    linesAndTotals->addWidget(grpOrderTotals);
    auto *right = new QVBoxLayout;
    right->addLayout(quantityRow);
    right->addLayout(linesAndTotals, 1);
    auto *middle = new QHBoxLayout;
    middle->addWidget(pgcProducts, 2);
    middle->addLayout(right, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnNext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(middle, 1);
    layout->addWidget(charges);
    layout->addLayout(buttons);

    connect(pgcProducts, &QTabWidget::currentChanged, this, [this] { ShowOrderUnits(); });
    for (QTreeWidget *tree : {treeProductsList, treeAllSuppliersProductsList})
        connect(tree, &QTreeWidget::itemSelectionChanged, this, &TfrmAddASubItem::treeSelectionChanged);
    connect(txtSelectedSupplierProductSearch, &QLineEdit::textEdited, this, [this] { ProductSearch(0); });
    connect(btnSelectedSupplierProductSearch, &QPushButton::clicked, this, [this] { ProductSearch(0); });
    connect(txtAlternateSupplierProductSearch, &QLineEdit::textEdited, this, [this] { ProductSearch(1); });
    connect(btnAlternateSupplierProductSearch, &QPushButton::clicked, this, [this] { ProductSearch(1); });

    auto addProduct = [this](int page) {
        int supplierID = -1;
        if (page == 0) {
            supplierID = order().SupplierID;
        } else {
            const QList<QTreeWidgetItem *> selected = treeAllSuppliersProductsList->selectedItems();
            QTreeWidgetItem *row = selected.isEmpty() ? nullptr : selected.first();
            while (row && row->parent())
                row = row->parent();
            if (row)
                supplierID = row->data(0, KeyRole).toInt();
        }
        const int productID = ReferenceDialogs::addProduct(this, supplierID);
        if (productID != -1)
            RefreshProductTrees(productID);
    };
    connect(tbiSingleSupplierAddProduct, &QPushButton::clicked, this, [addProduct] { addProduct(0); });
    connect(tbiAlternateSuppliersAddProduct, &QPushButton::clicked, this, [addProduct] { addProduct(1); });
    auto editProduct = [this](int page) {
        QTreeWidget *tree = page == 0 ? treeProductsList : treeAllSuppliersProductsList;
        const QList<QTreeWidgetItem *> selected = tree->selectedItems();
        QTreeWidgetItem *row = selected.isEmpty() ? nullptr : selected.first();
        if (!row || row->data(0, KindRole).toInt() == SupplierRow) {
            ShowInfoMessage(text("Please select a Product first."));
            return;
        }
        if (ReferenceDialogs::editProduct(this, row->data(0, KeyRole).toInt()))
            RefreshProductTrees();
        ShowOrderUnits();
    };
    connect(tbiSingleSupplierEditProduct, &QPushButton::clicked, this, [editProduct] { editProduct(0); });
    connect(tbiAlternateSuppliersEditProduct, &QPushButton::clicked, this, [editProduct] { editProduct(1); });
    auto manageProducts = [this] {
        ReferenceDialogs::manageProducts(this);
        RefreshProductTrees();
        ShowOrderUnits();
    };
    connect(tbiSingleSupplierManageProducts, &QPushButton::clicked, this, manageProducts);
    connect(tbiAlternateSuppliersManageProducts, &QPushButton::clicked, this, manageProducts);

    connect(edProductQuantity, &QLineEdit::textEdited, this, [this] {
        if (!Synchronising)
            PendingChanges = true;
    });
    connect(edProductQuantity, &QLineEdit::returnPressed, this, [this] {
        if (edProductQuantity->text().isEmpty())
            return;
        if (modes_.ConvertMode)
            elbtnUpdateSubitemClick();
        else
            elbtnAddNewSubitemClick();
    });
    connect(elbtnAddNewSubitem, &QPushButton::clicked, this, &TfrmAddASubItem::elbtnAddNewSubitemClick);
    connect(elbtnUpdateSubitem, &QPushButton::clicked, this, &TfrmAddASubItem::elbtnUpdateSubitemClick);
    connect(btnRemoveItem, &QPushButton::clicked, this, &TfrmAddASubItem::btnRemoveItemClick);
    connect(btnEditSelectedItemPrice, &QPushButton::clicked, this, &TfrmAddASubItem::btnEditSelectedItemPriceClick);
    connect(treePurchaseOrders, &QTreeWidget::itemSelectionChanged, this, &TfrmAddASubItem::gridSelectionChanged);
    connect(treePurchaseOrders, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row, int column) {
        if (FillingGrid || (column != ColTax1 && column != ColTax2))
            return;
        const int position = row->text(ColPosition).toInt();
        if (treePurchaseOrders->indexOfTopLevelItem(row) <= 0)
            return;
        ItemTaxUsedClick(position, column == ColTax1 ? 1 : 2, row->checkState(column) == Qt::Checked);
    });

    connect(comboDelivery, &QComboBox::activated, this, &TfrmAddASubItem::comboDeliveryChange);
    connect(comboCarrier, &QComboBox::activated, this, &TfrmAddASubItem::comboCarrierChange);
    connect(ComboPaymentMethod, &QComboBox::activated, this, &TfrmAddASubItem::ComboPaymentMethodChange);
    connect(chkDeliveryUseTax1, &QCheckBox::clicked, this, [this](bool on) {
        step_->SetDeliveryTaxUsed(1, on);
        ShowDeliveryTaxes();
        ShowOrderTotals();
    });
    connect(chkDeliveryUseTax2, &QCheckBox::clicked, this, [this](bool on) {
        step_->SetDeliveryTaxUsed(2, on);
        ShowDeliveryTaxes();
        ShowOrderTotals();
    });
    connect(btnDeliveryTax1, &QPushButton::clicked, this, [this] { EditDeliveryTaxRate(1); });
    connect(btnDeliveryTax2, &QPushButton::clicked, this, [this] { EditDeliveryTaxRate(2); });
    connect(txtSupplierDiscount, &QDoubleSpinBox::valueChanged, this, &TfrmAddASubItem::txtSupplierDiscountChange);
    connect(btnHelp, &QPushButton::clicked, this, [] { ShowHelpFile(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(btnNext, &QPushButton::clicked, this, &TfrmAddASubItem::btnNextClick);
}

TfrmAddASubItem::~TfrmAddASubItem() = default;

void TfrmAddASubItem::setNextAvailable(bool available)
{
    nextAvailable_ = available;
    if (Prepared)
        btnNext->setEnabled(available && (modes_.ExistingOrder || !order().Items.empty()));
}

void TfrmAddASubItem::reject()
{
    done(mrNo);
}

bool TfrmAddASubItem::ask(const QString &caption, const QString &prompt, QString &value)
{
    return askText && askText(caption, prompt, value);
}

// -- first showing ------------------------------------------------------------------

void TfrmAddASubItem::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmAddASubItem::setCaptions()
{
    const TOrder &o = order();
    QString heading = text("Add a new Order: Add Order Items");
    QString caption = text("Add a new Order: ") + o.PurchaseOrderNo + text(" - Step 2 of 4");
    if (modes_.ExistingOrder && modes_.QuoteMode) {
        heading = text("Edit an existing Quote Request: Items");
        caption = text("Edit an existing Quote Request: ") + o.QuoteNumber + text(" - Step 1 of 1");
    } else if (modes_.ExistingOrder) {
        heading = text("Edit an existing Order: Order Items");
        caption = text("Edit an existing Order: ") + o.PurchaseOrderNo + text(" - Step 1 of 1");
    } else if (modes_.MultiQuoteMode) {
        heading = text("Add Multiple Quote Requests: Add Items");
        caption = text("Add Multiple Quote Requests - Step 2 of 4");
    } else if (modes_.QuoteMode) {
        heading = text("Add a new Quote Request: Add Items");
        caption = text("Add a new Quote Request: ") + o.QuoteNumber + text(" - Step 2 of 4");
    }
    if (modes_.CopyMode && modes_.QuoteMode) {
        heading = text("Edit a Copied Quote Request: Items");
        caption = text("Edit a Copied Quote Request: ") + o.QuoteNumber + text(" - Step 2 of 4");
    } else if (modes_.CopyMode) {
        heading = text("Edit a Copied Order: Order Items");
        caption = text("Edit a Copied Order: ") + o.PurchaseOrderNo + text(" - Step 2 of 4");
    }
    if (modes_.ConvertMode) {
        heading = text("Convert Quotation Request to Purchase Order: Items");
        caption = text("Convert Quotation Request to Purchase Order: ") + o.PurchaseOrderNo + text(" - Step 2 of 4");
    }
    lblFormCaption->setText(heading);
    setWindowTitle(caption);
}

void TfrmAddASubItem::FormShow()
{
    if (Prepared)
        return;
    WaitCursor wait;
    TOrder &o = order();
    step_->Prepare();
    FillItemGrid();
    lblCurrencySymbol2->setText(o.OrderCurrency);
    ClearProductChoice();
    Prepared = true;
    setCaptions();

    elbtnAddNewSubitem->setEnabled(true);
    lineButtonsEnabled(false);
    btnNext->setEnabled(nextAvailable_ && (modes_.ExistingOrder || !o.Items.empty()));
    lblTax1SubtotalCaption->setText(taxName(1) + QStringLiteral(" Subtotal"));
    lblTax2SubtotalCaption->setText(taxName(2) + QStringLiteral(" Subtotal"));

    ShowDeliveryCharge();
    lblPaymentMethod->setText(o.PaymentMethodID != -1 ? o.PaymentMethod : QString());
    txtAdvancePayment->setText(masks_.totals(o.AdvancePayment));
    ShowDeliveryTaxes();
    ShowOrderTotals();
    FillDeliveryPrices();
    FillDeliveryMethods();
    FillPaymentMethods();

    {
        const QSignalBlocker quiet(txtSupplierDiscount);
        txtSupplierDiscount->setValue(o.OrderDiscount);
    }
    txtSupplierDiscountChange(txtSupplierDiscount->value());
    pgcProducts->setTabText(0, o.CompanyName);
    txtOrderNoteEntry->setText(o.OrderNoteEntry);

    if (modes_.MultiQuoteMode) {
        pgcProducts->setTabVisible(0, false);
        pgcProducts->tabBar()->hide();
        pgcProducts->setCurrentIndex(1);
    } else {
        pgcProducts->setCurrentIndex(0);
    }
    if (modes_.QuoteMode) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 lblDiscount, txtSupplierDiscount, lblPercent, grpOrderTotals, lblAdvancePayment,
                 lblCurrencySymbol2, txtAdvancePayment, edDeliveryCharge, chkDeliveryUseTax1, chkDeliveryUseTax2,
                 btnDeliveryTax1, btnDeliveryTax2, lblDeliveryChargeTax1Amount, lblDeliveryChargeTax2Amount,
                 btnEditSelectedItemPrice})
            w->setVisible(false);
    }
    RefreshProductTrees();
    activeTree()->setFocus();
    if (modes_.ConvertMode && !o.Items.empty()) {
        treePurchaseOrders->setCurrentItem(treePurchaseOrders->topLevelItem(0));
        treePurchaseOrders->setCurrentItem(treePurchaseOrders->topLevelItem(1));
    }
}

// -- the product trees --------------------------------------------------------------

QTreeWidget *TfrmAddASubItem::activeTree() const
{
    return pgcProducts->currentIndex() == 0 ? treeProductsList : treeAllSuppliersProductsList;
}

void TfrmAddASubItem::RefreshProductTrees(int productToSelect)
{
    WaitCursor wait;
    TItemsCatalogue catalogue;
    bool read = false;
    try {
        read = data_.readCatalogue(catalogue);
    } catch (const std::exception &) {
        read = false;
    }
    // The products of each supplier, in the catalogue's order.
    QHash<int, QList<int>> productsOf;
    productsOf.reserve(catalogue.suppliers.size());
    productAt_.clear();
    productAt_.reserve(catalogue.products.size());
    for (int i = 0; i < catalogue.products.size(); ++i) {
        productsOf[catalogue.products[i].SupplierID] << i;
        productAt_.insert(catalogue.products[i].ProductID, i);
    }
    catalogue_ = catalogue;

    const TItemsPlaceholders placeholders = TItemsPlaceholders::translated();
    auto fill = [&](QTreeWidget *tree, int which) {
        // What to select afterwards: the product asked for, else the row
        // selected now.
        int kind = 0, key = 0, level = 0;
        if (productToSelect != -1) {
            kind = ProductRow;
            key = productToSelect;
        } else if (!tree->selectedItems().isEmpty()) {
            const QTreeWidgetItem *row = tree->selectedItems().first();
            kind = row->data(0, KindRole).toInt();
            key = row->data(0, KeyRole).toInt();
            level = row->data(0, LevelRole).toInt();
        }
        // Hidden while it fills: a shown tree lays out again for every
        // change of its thousands of rows.
        const bool wasHidden = tree->isHidden();
        tree->hide();
        tree->setUpdatesEnabled(false);
        tree->setEnabled(false);
        const QSignalBlocker quiet(tree);
        for (QLineEdit *search : {txtSelectedSupplierProductSearch, txtAlternateSupplierProductSearch})
            search->clear();
        tree->clear();
        TreeIndex &index = index_[which];
        index = TreeIndex();
        QList<QTreeWidgetItem *> roots;
        QTreeWidgetItem *toSelect = nullptr;
        const bool all = which == 1;
        for (const TItemsSupplier &s : catalogue.suppliers) {
            if (!all && s.SupplierID != order().SupplierID)
                continue;
            const QList<int> products = productsOf.value(s.SupplierID);
            auto *supplierRow = new QTreeWidgetItem;
            const QString supplierText = ItemsSupplierText(s, !products.isEmpty());
            supplierRow->setText(0, supplierText);
            supplierRow->setData(0, KeyRole, s.SupplierID);
            supplierRow->setData(0, KindRole, int(SupplierRow));
            if (kind == SupplierRow && key == s.SupplierID)
                toSelect = supplierRow;
            QList<QTreeWidgetItem *> productRows;
            QStringList productTexts;
            productRows.reserve(products.size());
            productTexts.reserve(products.size());
            for (int i : products) {
                const TItemsProduct &p = catalogue.products[i];
                auto *productRow = new QTreeWidgetItem(supplierRow);
                const QString productText = ItemsProductText(p, placeholders);
                productRow->setText(0, productText);
                productRow->setToolTip(0, s.CompanyName + QStringLiteral(", ") + productText);
                productRow->setData(0, KeyRole, p.ProductID);
                productRow->setData(0, KindRole, int(ProductRow));
                // The price rows are made when the product is first opened.
                productRow->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
                if (kind == ProductRow && key == p.ProductID)
                    toSelect = productRow;
                if (kind == PriceRow && key == p.ProductID) {
                    PriceRowsOf(productRow);
                    for (int c = 0; c < productRow->childCount(); ++c)
                        if (productRow->child(c)->data(0, LevelRole).toInt() == level)
                            toSelect = productRow->child(c);
                }
                index.products.insert(p.ProductID, productRow);
                productRows << productRow;
                productTexts << productText.toLower();
            }
            roots << supplierRow;
            index.suppliers << supplierRow;
            index.supplierTexts << supplierText.toLower();
            index.supplierProducts << productRows;
            index.productTexts << productTexts;
            index.supplierHidden << false;
            index.productHidden << QList<bool>(productRows.size(), false);
        }
        tree->addTopLevelItems(roots);
        if (!all && tree->topLevelItemCount() > 0)
            tree->topLevelItem(0)->setExpanded(true);
        if (toSelect) {
            if (toSelect->parent())
                toSelect->parent()->setExpanded(true);
            tree->setCurrentItem(toSelect);
            tree->scrollToItem(toSelect);
        }
        tree->setEnabled(true);
        tree->setUpdatesEnabled(true);
        tree->setHidden(wasHidden);
    };
    if (!modes_.MultiQuoteMode)
        fill(treeProductsList, 0);
    fill(treeAllSuppliersProductsList, 1);
    if (!read)
        ShowInfoMessage(text("An error occurred while loading the Products List."));
}

void TfrmAddASubItem::PriceRowsOf(QTreeWidgetItem *productRow)
{
    if (!productRow || productRow->childCount() > 0 || productRow->data(0, KindRole).toInt() != ProductRow)
        return;
    const int at = productAt_.value(productRow->data(0, KeyRole).toInt(), -1);
    if (at < 0)
        return;
    const TItemsProduct &p = catalogue_.products[at];
    const QString hint = productRow->text(0);
    QList<QTreeWidgetItem *> rows;
    for (int l = 1; l <= 3; ++l) {
        if (!PriceLevelOffered(p, l))
            continue;
        auto *priceRow = new QTreeWidgetItem;
        priceRow->setText(0, ItemsPriceText(p, l, masks_));
        priceRow->setToolTip(0, hint);
        priceRow->setData(0, KeyRole, p.ProductID);
        priceRow->setData(0, KindRole, int(PriceRow));
        priceRow->setData(0, LevelRole, l);
        rows << priceRow;
    }
    productRow->addChildren(rows);
}

void TfrmAddASubItem::expandAllRows(QTreeWidget *tree)
{
    WaitCursor wait;
    for (QTreeWidgetItem *product : index_[tree == treeProductsList ? 0 : 1].products)
        PriceRowsOf(product);
    tree->expandAll();
}

void TfrmAddASubItem::ProductSearch(int page)
{
    WaitCursor wait;
    QTreeWidget *tree = page == 0 ? treeProductsList : treeAllSuppliersProductsList;
    QLineEdit *box = page == 0 ? txtSelectedSupplierProductSearch : txtAlternateSupplierProductSearch;
    const QString term = box->text().trimmed().toLower();
    TreeIndex &index = index_[page];
    tree->setUpdatesEnabled(false);
    auto show = [](QTreeWidgetItem *row, bool &hidden, bool shown) {
        if (hidden == shown) {
            hidden = !shown;
            row->setHidden(!shown);
        }
    };
    for (int s = 0; s < index.suppliers.size(); ++s) {
        QTreeWidgetItem *supplier = index.suppliers[s];
        const QList<QTreeWidgetItem *> &products = index.supplierProducts[s];
        const QStringList &texts = index.productTexts[s];
        QList<bool> &hidden = index.productHidden[s];
        if (term.isEmpty()) {
            show(supplier, index.supplierHidden[s], true);
            for (int p = 0; p < products.size(); ++p)
                show(products[p], hidden[p], true);
            continue;
        }
        bool anyProduct = false;
        for (int p = 0; p < products.size() && !anyProduct; ++p)
            anyProduct = texts[p].contains(term);
        const bool supplierMatches = index.supplierTexts[s].contains(term);
        // A supplier found by its own text shows all its products.
        const bool allProducts = supplierMatches && !anyProduct;
        for (int p = 0; p < products.size(); ++p)
            show(products[p], hidden[p], allProducts || texts[p].contains(term));
        show(supplier, index.supplierHidden[s], supplierMatches || anyProduct);
        if (supplier->isExpanded() != anyProduct)
            supplier->setExpanded(anyProduct);
    }
    if (term.isEmpty())
        tree->collapseAll();
    tree->setUpdatesEnabled(true);
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (!selected.isEmpty()) {
        bool hidden = false;
        for (const QTreeWidgetItem *row = selected.first(); row; row = row->parent())
            hidden = hidden || row->isHidden();
        if (hidden)
            tree->clearSelection();
    }
}

void TfrmAddASubItem::treeSelectionChanged()
{
    if (!Synchronising)
        PendingChanges = true;
    ShowOrderUnits();
}

void TfrmAddASubItem::ShowOrderUnits()
{
    const QList<QTreeWidgetItem *> selected = activeTree()->selectedItems();
    if (selected.isEmpty() || selected.first()->data(0, KindRole).toInt() == SupplierRow) {
        lblOrderUnits->clear();
        return;
    }
    lblOrderUnits->setText(data_.orderUnitsLabel(selected.first()->data(0, KeyRole).toInt()));
}

void TfrmAddASubItem::ClearProductChoice()
{
    for (QTreeWidget *tree : {treeProductsList, treeAllSuppliersProductsList}) {
        const QSignalBlocker quiet(tree);
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
    }
    edProductQuantity->clear();
    lblOrderUnits->clear();
}

bool TfrmAddASubItem::GetChosenPrice(TChosenPrice &choice)
{
    const bool quote = modes_.QuoteMode;
    const QString needPrice = text("Please select a Supplier, Product and Price before continuing.");
    const QList<QTreeWidgetItem *> selected = activeTree()->selectedItems();
    const int kind = selected.isEmpty() ? 0 : selected.first()->data(0, KindRole).toInt();
    if (kind != ProductRow && kind != PriceRow) {
        ShowInfoMessage(quote ? text("Please select a Supplier and Product before continuing.") : needPrice);
        return false;
    }
    if (kind == ProductRow && !quote) {
        ShowInfoMessage(needPrice);
        return false;
    }
    const int productID = selected.first()->data(0, KeyRole).toInt();
    const int level = kind == PriceRow ? selected.first()->data(0, LevelRole).toInt() : 0;
    TItemsProduct product;
    bool found = false;
    if (!data_.readProduct(productID, product, found) || !found) {
        ShowInfoMessage(text("An error occurred while looking up the selected Product details."));
        return false;
    }
    choice = ChosenPriceOf(product, level);
    return true;
}

// -- the grid -----------------------------------------------------------------------

void TfrmAddASubItem::FillItemGrid()
{
    const QScopedValueRollback filling(FillingGrid, true);
    TOrder &o = order();
    const bool quote = modes_.QuoteMode;
    treePurchaseOrders->setUpdatesEnabled(false);
    treePurchaseOrders->clear();
    auto *heading = new QTreeWidgetItem;
    if (modes_.MultiQuoteMode)
        heading->setText(ColItem, o.OrderName + QStringLiteral("\n") + text("Multiple Quote Requests"));
    else
        heading->setText(ColItem, o.SalesContact + QStringLiteral("\n") + o.CompanyName);
    heading->setIcon(ColItem, QIcon(QPixmap::fromImage(OrderTreeRowPicture(o.Quote ? 13 : 6))));
    if (!quote) {
        const QString t1 = taxName(1);
        const QString t2 = taxName(2);
        heading->setText(ColPrice, text("Price"));
        heading->setText(ColTax1, t1);
        heading->setText(ColTax2, t2);
        if (!t1.isEmpty()) {
            heading->setText(ColTax1Rate, t1 + QStringLiteral("\n") + text("Rate"));
            heading->setText(ColTax1Amount, t1 + QStringLiteral("\n") + text("amount"));
        }
        if (!t2.isEmpty()) {
            heading->setText(ColTax2Rate, t2 + QStringLiteral("\n") + text("Rate"));
            heading->setText(ColTax2Amount, t2 + QStringLiteral("\n") + text("amount"));
        }
    }
    heading->setText(ColPosition, QStringLiteral("0"));
    for (int c = 0; c < GridColumns; ++c)
        heading->setForeground(c, HeadingColour);
    QList<QTreeWidgetItem *> rows{heading};
    for (std::size_t i = 0; i < o.Items.size(); ++i) {
        TOrderItem &line = *o.Items[i];
        auto *row = new QTreeWidgetItem;
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (quote ? Qt::NoItemFlags : Qt::ItemIsUserCheckable));
        row->setText(ColItem, QuantityEntryText(line.Quantity) + QStringLiteral(" ") + line.OrderUnitsLabel
                                  + QStringLiteral(" x ") + line.Description);
        if (!quote) {
            CalcItemTotals(line, o.OrderDiscount);
            row->setText(ColPrice, o.OrderCurrency + masks_.price(line.NetAmount));
            row->setCheckState(ColTax1, line.Tax1Used ? Qt::Checked : Qt::Unchecked);
            row->setCheckState(ColTax2, line.Tax2Used ? Qt::Checked : Qt::Unchecked);
            if (!taxName(1).isEmpty())
                row->setText(ColTax1Amount, o.OrderCurrency + masks_.tax(line.Tax1Amount));
            if (!taxName(2).isEmpty())
                row->setText(ColTax2Amount, o.OrderCurrency + masks_.tax(line.Tax2Amount));
            for (int c : {ColPrice, ColTax1Amount, ColTax2Amount})
                row->setForeground(c, AmountColour);
        }
        row->setText(ColPosition, QString::number(i));
        rows << row;
    }
    treePurchaseOrders->addTopLevelItems(rows);
    if (!quote) {
        for (std::size_t i = 0; i < o.Items.size(); ++i) {
            QTreeWidgetItem *row = rows[qsizetype(i) + 1];
            const TOrderItem &line = *o.Items[i];
            for (int tax : {1, 2}) {
                auto *button = new QPushButton(RateText(tax == 1 ? line.Tax1Rate : line.Tax2Rate));
                button->setObjectName(tax == 1 ? QStringLiteral("btnTax1Rate") : QStringLiteral("btnTax2Rate"));
                button->setAccessibleName(
                    (taxName(tax).isEmpty() ? (tax == 1 ? QStringLiteral("Tax 1") : QStringLiteral("Tax 2"))
                                            : taxName(tax))
                    + QStringLiteral(" ") + text("Rate"));
                const int position = int(i);
                connect(button, &QPushButton::clicked, this, [this, position, tax] { EditItemTaxRate(position, tax); });
                treePurchaseOrders->setItemWidget(row, tax == 1 ? ColTax1Rate : ColTax2Rate, button);
            }
        }
    }
    treePurchaseOrders->expandAll();
    treePurchaseOrders->setUpdatesEnabled(true);
    LastSelectedRow = -1;
}

QTreeWidgetItem *TfrmAddASubItem::gridRowOf(int position) const
{
    return treePurchaseOrders->topLevelItem(position + 1);
}

int TfrmAddASubItem::selectedLine() const
{
    const QList<QTreeWidgetItem *> selected = treePurchaseOrders->selectedItems();
    if (selected.isEmpty())
        return -1;
    const int row = treePurchaseOrders->indexOfTopLevelItem(selected.first());
    return row > 0 ? row - 1 : -1;
}

void TfrmAddASubItem::lineButtonsEnabled(bool enabled)
{
    for (QPushButton *b : {elbtnUpdateSubitem, btnRemoveItem, btnEditSelectedItemPrice})
        b->setEnabled(enabled);
}

void TfrmAddASubItem::keepingGridSelection(const std::function<void()> &fill)
{
    const int row = selectedLine() + 1;
    const QScopedValueRollback quiet(SuppressPrompt, true);
    fill();
    if (row > 0 && row < treePurchaseOrders->topLevelItemCount())
        treePurchaseOrders->setCurrentItem(treePurchaseOrders->topLevelItem(row));
}

void TfrmAddASubItem::gridSelectionChanged()
{
    if (FillingGrid)
        return;
    const QList<QTreeWidgetItem *> selected = treePurchaseOrders->selectedItems();
    if (selected.isEmpty()) {
        lineButtonsEnabled(false);
        PendingChanges = false;
        ClearProductChoice();
        LastSelectedRow = -1;
        return;
    }
    const int row = treePurchaseOrders->indexOfTopLevelItem(selected.first());
    if (row == LastSelectedRow)
        return;
    if (PendingChanges && elbtnUpdateSubitem->isEnabled()) {
        if (SuppressPrompt)
            return;
        if (ShowTaskMessage(text("Selecting a new item will cancel your changes which have not ") + QStringLiteral("\r\n")
                                + text("yet been applied.  Do you want to cancel the pending changes?"),
                            IconWarning, ButtonYes | ButtonNo)
            != mrYes) {
            const QScopedValueRollback filling(FillingGrid, true);
            if (QTreeWidgetItem *back = treePurchaseOrders->topLevelItem(LastSelectedRow))
                treePurchaseOrders->setCurrentItem(back);
            return;
        }
        PendingChanges = false;
    }
    if (row > 0) {
        const TOrderItem &line = *order().Items[std::size_t(row - 1)];
        {
            const QScopedValueRollback sync(Synchronising, true);
            showLineInTrees(line);
            edProductQuantity->setText(QuantityEntryText(line.Quantity));
        }
        lineButtonsEnabled(true);
        ShowOrderUnits();
    } else {
        lineButtonsEnabled(false);
    }
    LastSelectedRow = row;
}

void TfrmAddASubItem::showLineInTrees(const TOrderItem &line)
{
    try {
        for (int page : {0, 1}) {
            if (page == 0 && modes_.MultiQuoteMode)
                continue;
            QTreeWidgetItem *productRow = index_[page].products.value(line.ProductID);
            if (!productRow)
                continue;
            PriceRowsOf(productRow);
            QTreeWidgetItem *target = productRow;
            TItemsProduct product;
            bool found = false;
            if (data_.readProduct(line.ProductID, product, found) && found) {
                for (int c = 0; c < productRow->childCount() && target == productRow; ++c) {
                    QTreeWidgetItem *priceRow = productRow->child(c);
                    const int level = priceRow->data(0, LevelRole).toInt();
                    if (level >= 1 && level <= 3 && product.Price[std::size_t(level - 1)] == line.Price)
                        target = priceRow;
                }
            }
            pgcProducts->setCurrentIndex(page);
            QTreeWidget *tree = page == 0 ? treeProductsList : treeAllSuppliersProductsList;
            if (productRow->parent())
                productRow->parent()->setExpanded(true);
            productRow->setExpanded(true);
            tree->setCurrentItem(target);
            tree->scrollToItem(target);
            return;
        }
    } catch (const std::exception &) {
        // Showing the line's product is a convenience only.
    }
}

// -- the line operations ------------------------------------------------------------

void TfrmAddASubItem::elbtnAddNewSubitemClick()
{
    TChosenPrice choice;
    if (!GetChosenPrice(choice))
        return;
    ShowOrderUnits();
    const QString oldCurrency = order().OrderCurrency;
    const double oldDelivery = order().DeliveryCost;
    if (!step_->AddLine(choice, edProductQuantity->text(), lblOrderUnits->text())) {
        if (order().OrderCurrency != oldCurrency)
            ApplyDialogCurrency();
        return;
    }
    PendingChanges = false;
    if (order().DeliveryCost != oldDelivery)
        lblDeliveryChargeName->clear();
    showCurrency();
    FillItemGrid();
    ShowDeliveryTaxes();
    ShowOrderTotals();
    lineButtonsEnabled(false);
    btnNext->setEnabled(nextAvailable_);
    ClearProductChoice();
    activeTree()->setFocus();
    PendingChanges = false;
}

void TfrmAddASubItem::elbtnUpdateSubitemClick()
{
    double quantity = 0;
    QString problems;
    if (!step_->ParseQuantity(edProductQuantity->text(), quantity, problems)) {
        ShowInfoMessage(problems.trimmed());
        return;
    }
    const int position = selectedLine();
    if (position < 0) {
        ShowInfoMessage(text("Please select an Order Item."));
        return;
    }
    TChosenPrice choice;
    if (!GetChosenPrice(choice))
        return;
    ShowOrderUnits();
    if (!step_->UpdateLine(position, choice, edProductQuantity->text(), lblOrderUnits->text()))
        return;
    showCurrency();
    FillItemGrid();
    ShowDeliveryTaxes();
    ShowOrderTotals();
    lineButtonsEnabled(false);
    PendingChanges = false;
    ClearProductChoice();
    activeTree()->setFocus();
}

void TfrmAddASubItem::btnRemoveItemClick()
{
    const int position = selectedLine();
    if (position < 0 || !step_->RemoveLine(position)) {
        if (position < 0)
            ShowInfoMessage(text("Please select an Order Item."));
        return;
    }
    FillItemGrid();
    ShowOrderTotals();
    lineButtonsEnabled(false);
    PendingChanges = false;
    ClearProductChoice();
    activeTree()->setFocus();
    LastSelectedRow = -1;
}

void TfrmAddASubItem::btnEditSelectedItemPriceClick()
{
    const int position = selectedLine();
    if (position < 0) {
        ShowInfoMessage(text("Please select an Order Item."));
        return;
    }
    QString answer = masks_.price(order().Items[std::size_t(position)]->Price);
    if (!ask(text("Edit Order Item Per-Product Price"), text("Per-Product Price will be changed to:"), answer))
        return;
    if (!step_->SetLinePrice(position, answer))
        return;
    keepingGridSelection([this] { FillItemGrid(); });
    ShowOrderTotals();
}

void TfrmAddASubItem::ItemTaxUsedClick(int position, int tax, bool used)
{
    if (position < 0 || position >= int(order().Items.size()))
        return;
    step_->SetLineTaxUsed(position, tax, used);
    const TOrderItem &line = *order().Items[std::size_t(position)];
    if (QTreeWidgetItem *row = gridRowOf(position)) {
        const QScopedValueRollback filling(FillingGrid, true);
        const double amount = tax == 1 ? line.Tax1Amount : line.Tax2Amount;
        if (!taxName(tax).isEmpty())
            row->setText(tax == 1 ? ColTax1Amount : ColTax2Amount,
                         order().OrderCurrency + (used ? masks_.tax(amount) : QStringLiteral("0.00")));
        row->setCheckState(tax == 1 ? ColTax1 : ColTax2, used ? Qt::Checked : Qt::Unchecked);
    }
    ShowOrderTotals();
}

void TfrmAddASubItem::EditItemTaxRate(int position, int tax)
{
    if (position < 0 || position >= int(order().Items.size()))
        return;
    const TOrderItem &line = *order().Items[std::size_t(position)];
    QString answer = RateValueText(tax == 1 ? line.Tax1Rate : line.Tax2Rate);
    if (!ask(step_->ItemRateCaption(tax), step_->ItemRatePrompt(tax), answer))
        return;
    if (!step_->SetLineTaxRate(position, tax, answer))
        return;
    keepingGridSelection([this] { FillItemGrid(); });
    ShowOrderTotals();
}

// -- totals and currency ------------------------------------------------------------

void TfrmAddASubItem::ShowOrderTotals()
{
    const TItemsTotalsTexts t = ItemsTotalsTexts(order(), masks_);
    lblItemSubtotal->setText(t.ItemSubtotal);
    lblDiscountAmount->setText(t.Discount);
    lblDeliveryAmount->setText(t.Delivery);
    lblTax1Subtotal->setText(t.Tax1Subtotal);
    lblTax2Subtotal->setText(t.Tax2Subtotal);
    lblOrderTotal->setText(t.OrderTotal);
}

void TfrmAddASubItem::showCurrency()
{
    lblCurrencySymbol2->setText(order().OrderCurrency);
    edDeliveryCharge->setText(order().OrderCurrency + masks_.totals(order().DeliveryCost));
}

void TfrmAddASubItem::ApplyDialogCurrency()
{
    step_->ApplyDialogCurrency();
    showCurrency();
    keepingGridSelection([this] { FillItemGrid(); });
    ShowDeliveryTaxes();
    ShowOrderTotals();
}

// -- the charges --------------------------------------------------------------------

void TfrmAddASubItem::ShowDeliveryCharge()
{
    const TOrder &o = order();
    lblDeliveryChargeLabel->setText(o.DeliveryPriceDescription.isEmpty() ? text("Delivery")
                                                                           : o.DeliveryPriceDescription);
    lblDeliveryChargeName->clear();
    edDeliveryCharge->setText(o.OrderCurrency + masks_.totals(o.DeliveryCost));
    chkDeliveryUseTax1->setChecked(o.DeliveryTax1Used);
    chkDeliveryUseTax2->setChecked(o.DeliveryTax2Used);
    chkDeliveryUseTax1->setText(taxName(1).isEmpty() ? QStringLiteral("Tax 1") : taxName(1));
    chkDeliveryUseTax2->setText(taxName(2).isEmpty() ? QStringLiteral("Tax 2") : taxName(2));
    btnDeliveryTax1->setText(RateText(o.DeliveryTax1));
    btnDeliveryTax2->setText(RateText(o.DeliveryTax2));
    if (!modes_.QuoteMode) {
        chkDeliveryUseTax1->setVisible(!taxName(1).isEmpty());
        lblDeliveryChargeTax1Amount->setVisible(!taxName(1).isEmpty());
        chkDeliveryUseTax2->setVisible(!taxName(2).isEmpty());
        lblDeliveryChargeTax2Amount->setVisible(!taxName(2).isEmpty());
    }
    lblCarrierChosen->setText(o.DeliveryCourier);
}

void TfrmAddASubItem::ShowDeliveryTaxes()
{
    TOrder &o = order();
    CalcDeliveryTotals(o);
    lblDeliveryChargeTax1Amount->setText(o.OrderCurrency + masks_.tax(o.DeliveryTax1Amount));
    lblDeliveryChargeTax2Amount->setText(o.OrderCurrency + masks_.tax(o.DeliveryTax2Amount));
}

void TfrmAddASubItem::FillDeliveryPrices()
{
    comboDelivery->clear();
    const bool read = data_.readDeliveryPrices(deliveryPrices_);
    for (int i = 0; i < deliveryPrices_.size(); ++i) {
        const TDeliveryPriceChoice &p = deliveryPrices_[i];
        addValue(comboDelivery,
                 QStringLiteral("[") + p.Currency + masks_.totals(p.Price) + QStringLiteral("] ") + p.Description, i);
    }
    addListEnd(comboDelivery, true);
    comboDelivery->setCurrentIndex(-1);
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Delivery Prices."));
}

void TfrmAddASubItem::comboDeliveryChange(int index)
{
    const int kind = kindOf(comboDelivery, index);
    if (kind == ChoiceEditList) {
        ReferenceDialogs::manageLookup(this, LookupTable::DeliveryCharges);
        FillDeliveryPrices();
        return;
    }
    if (kind != ChoiceValue)
        return;
    const TDeliveryPriceChoice price = deliveryPrices_.value(comboDelivery->itemData(index, ChoiceIndexRole).toInt());
    const QString oldCurrency = order().OrderCurrency;
    const bool taken = step_->ChooseDeliveryPrice(price);
    if (order().OrderCurrency != oldCurrency)
        ApplyDialogCurrency();
    if (!taken)
        return;
    edDeliveryCharge->setText(price.Currency + masks_.totals(price.Price));
    lblDeliveryChargeName->setText(QStringLiteral(" ") + price.Description);
    ShowDeliveryTaxes();
    ShowOrderTotals();
}

void TfrmAddASubItem::EditDeliveryTaxRate(int tax)
{
    const TOrder &o = order();
    QString answer = RateValueText(tax == 1 ? o.DeliveryTax1 : o.DeliveryTax2);
    if (!ask(step_->DeliveryRateCaption(tax), step_->DeliveryRatePrompt(tax), answer))
        return;
    if (!step_->SetDeliveryTaxRate(tax, answer))
        return;
    (tax == 1 ? btnDeliveryTax1 : btnDeliveryTax2)->setText(RateText(tax == 1 ? o.DeliveryTax1 : o.DeliveryTax2));
    ShowDeliveryTaxes();
    ShowOrderTotals();
}

void TfrmAddASubItem::FillDeliveryMethods()
{
    comboCarrier->clear();
    const bool read = data_.readCarriers(carriers_);
    for (int i = 0; i < carriers_.size(); ++i)
        addValue(comboCarrier,
                 QStringLiteral("[") + carriers_[i].CompanyName + QStringLiteral("] ") + carriers_[i].ContactName, i);
    const int chosen = step_->DefaultCarrier(carriers_);
    if (chosen >= 0) {
        const TCarrierChoice &c = carriers_[chosen];
        comboCarrier->setCurrentIndex(chosen);
        lblCarrierChosen->setText(c.CompanyName);
        step_->ChooseCarrier(c, data_.findCarrierID(c.CompanyName, c.ContactName));
    } else {
        comboCarrier->setCurrentIndex(-1);
    }
    addListEnd(comboCarrier, true);
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Delivery Methods."));
}

void TfrmAddASubItem::comboCarrierChange(int index)
{
    const int kind = kindOf(comboCarrier, index);
    if (kind == ChoiceEditList) {
        ReferenceDialogs::manageLookup(this, LookupTable::DeliveryMethods);
        FillDeliveryMethods();
        return;
    }
    if (kind != ChoiceValue)
        return;
    const TCarrierChoice c = carriers_.value(comboCarrier->itemData(index, ChoiceIndexRole).toInt());
    lblCarrierChosen->setText(c.CompanyName);
    step_->ChooseCarrier(c, data_.findCarrierID(c.CompanyName, c.ContactName));
}

void TfrmAddASubItem::FillPaymentMethods()
{
    ComboPaymentMethod->clear();
    const bool read = data_.readPaymentMethods(paymentMethods_);
    for (int i = 0; i < paymentMethods_.size(); ++i)
        addValue(ComboPaymentMethod, paymentMethods_[i].Description, i);
    const int chosen = step_->DefaultPaymentMethod(paymentMethods_);
    if (chosen >= 0) {
        const TPaymentMethodChoice &m = paymentMethods_[chosen];
        ComboPaymentMethod->setCurrentIndex(chosen);
        lblPaymentMethod->setText(m.Description);
        step_->ChoosePaymentMethod(m, m.PaymentMethodID);
    } else {
        ComboPaymentMethod->setCurrentIndex(-1);
    }
    addListEnd(ComboPaymentMethod, true);
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Payment Methods."));
}

void TfrmAddASubItem::ComboPaymentMethodChange(int index)
{
    const int kind = kindOf(ComboPaymentMethod, index);
    if (kind == ChoiceEditList) {
        ReferenceDialogs::manageLookup(this, LookupTable::PaymentMethods);
        FillPaymentMethods();
        return;
    }
    if (kind != ChoiceValue)
        return;
    const TPaymentMethodChoice m = paymentMethods_.value(ComboPaymentMethod->itemData(index, ChoiceIndexRole).toInt());
    lblPaymentMethod->setText(m.Description);
    step_->ChoosePaymentMethod(m, m.PaymentMethodID);
}

void TfrmAddASubItem::txtSupplierDiscountChange(double value)
{
    if (!step_->SetDiscount(value))
        return;
    keepingGridSelection([this] { FillItemGrid(); });
    ShowDeliveryTaxes();
    ShowOrderTotals();
}

void TfrmAddASubItem::btnNextClick()
{
    if (!step_->Finish(txtAdvancePayment->text(), txtOrderNoteEntry->text(), lblCarrierChosen->text(),
                       lblPaymentMethod->text()))
        return;
    done(mrYes);
}
