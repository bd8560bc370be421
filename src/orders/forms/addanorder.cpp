/*
 * The first step of the order wizard: a dialog where the user picks a supplier, a delivery
 * address, a description, a number, a department code and a due date, each change written into the
 * wizard's working order by ApplyBasics, which also redraws the one-row summary. A Prepare method
 * sets the dialog up before it is shown, and FormShow, on a show the program asks for, prepares a
 * new order if nothing was prepared, reloads the pick lists and offers a number. The shared flag
 * loading_ is set while code fills the controls, so the change handlers don't write half-loaded
 * values into the order. Next checks what is missing and whether the number is taken, then accepts
 * the basics and ends the dialog with mrYes; Cancel and Escape end it with mrNo.
 */
#include "orders/forms/addanorder.h"

#include "core/appglobals.h"
#include "core/forms/dateinput.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "reference/forms/referencedialogs.h"
#include "orders/forms/wizardparts.h"
#include "orders/ordertreepictures.h"
#include "platform/clock.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

using FormParts::labelFor;
using FormParts::text;
using WizardParts::addListEnd;
using WizardParts::kindOf;
using WizardParts::lineEdit;

namespace {

// The longest texts of the order's basics.
constexpr int OrderNameLength = 40;
// Also the limit of the supplier search box, the number and the department code.
constexpr int TextLength = 255;

// Adds a drop-down entry of a kind with its key and the text it shows.
void addEntry(QComboBox *combo, const QString &caption, WizardParts::ChoiceKind kind, int id = -1,
              const QString &shown = QString())
{
    // addChoice returns the entry's index; the key and the text to show go on that entry under the
    // dialog's own roles, where chosenShippingID and the change handlers read them back. Entries
    // that are not values keep the key -1 and an empty text.
    const int i = WizardParts::addChoice(combo, caption, kind);
    combo->setItemData(i, id, TfrmMainAddAnOrder::IdRole);
    combo->setItemData(i, shown, TfrmMainAddAnOrder::TextRole);
}

} // namespace

// With no services given, services_ refers to the dialog's own noServices_, so manageSuppliers
// always gets a reference.
TfrmMainAddAnOrder::TfrmMainAddAnOrder(QWidget *owner, TOrderWizard &wizard, ReferenceFormServices *services)
    : QDialog(owner)
    , wizard_(wizard)
    , services_(services ? *services : noServices_)
{
    setObjectName(QStringLiteral("TfrmMainAddAnOrder"));
    // The window has no close box: Cancel ends the wizard.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
    setWindowTitle(text("Add a new Order  Step 1 of 4"));
    FormParts::openAtSize(this, QSize(920, 640));

    QWidget *header = FormParts::headerPanel(this, text("Add a new Order: Basics"));
    // setCaptions writes the heading through this label, so the header panel must hold a label of
    // that name.
    lblFormCaption = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));

    // The suppliers.
    grpSupplier = new QGroupBox(text("Supplier Selection"), this);
    grpSupplier->setObjectName(QStringLiteral("grpSupplier"));
    treeContactList = new QTreeWidget(grpSupplier);
    treeContactList->setObjectName(QStringLiteral("treeContactList"));
    treeContactList->setAccessibleName(text("Suppliers"));
    treeContactList->setColumnCount(1);
    // Hidden, yet what a screen reader names the column.
    treeContactList->setHeaderLabels({text("Suppliers")});
    treeContactList->setHeaderHidden(true);
    treeContactList->setRootIsDecorated(false);
    treeContactList->setUniformRowHeights(true);
    treeContactList->setSelectionMode(QAbstractItemView::SingleSelection);
    treeContactList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    prgOrderLoadingStatus = new QProgressBar(grpSupplier);
    prgOrderLoadingStatus->setObjectName(QStringLiteral("prgOrderLoadingStatus"));
    prgOrderLoadingStatus->hide();
    panSupplierFastFind = new QWidget(grpSupplier);
    panSupplierFastFind->setObjectName(QStringLiteral("panSupplierFastFind"));
    txtSupplierSearch = lineEdit("txtSupplierSearch", TextLength, panSupplierFastFind);
    btnSupplierSearch = FormParts::button(text("Search"), "btnSupplierSearch", panSupplierFastFind);
    auto *fastFind = new QHBoxLayout(panSupplierFastFind);
    fastFind->setContentsMargins(0, 0, 0, 0);
    fastFind->addWidget(labelFor(text("Fast Find:"), txtSupplierSearch, panSupplierFastFind));
    fastFind->addWidget(txtSupplierSearch, 1);
    fastFind->addWidget(btnSupplierSearch);
    btnNewSupplier = FormParts::button(text("New Supplier..."), "btnNewSupplier", grpSupplier);
    btnEditSupplier = FormParts::button(text("Edit Supplier..."), "btnEditSupplier", grpSupplier);
    btnManageSuppliers = FormParts::button(text("Manage Suppliers..."), "btnManageSuppliers", grpSupplier);
    auto *supplierButtons = new QHBoxLayout;
    supplierButtons->addWidget(btnNewSupplier);
    supplierButtons->addWidget(btnEditSupplier);
    supplierButtons->addWidget(btnManageSuppliers);
    supplierButtons->addStretch();
    auto *supplierLayout = new QVBoxLayout(grpSupplier);
    supplierLayout->addWidget(panSupplierFastFind);
    supplierLayout->addWidget(treeContactList, 1);
    supplierLayout->addWidget(prgOrderLoadingStatus);
    supplierLayout->addLayout(supplierButtons);

    // The basics.
    grpOrderInformation = new QGroupBox(text("Order Information"), this);
    grpOrderInformation->setObjectName(QStringLiteral("grpOrderInformation"));
    cboShippingAddress = new QComboBox(grpOrderInformation);
    cboShippingAddress->setObjectName(QStringLiteral("cboShippingAddress"));
    txtShippingAddress = new QLabel(grpOrderInformation);
    txtShippingAddress->setObjectName(QStringLiteral("txtShippingAddress"));
    txtShippingAddress->setWordWrap(true);
    txtShippingAddress->setMinimumHeight(36);
    txtShippingAddress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtShippingAddress->setTextInteractionFlags(Qt::TextSelectableByMouse);
    edOrderName = lineEdit("edOrderName", OrderNameLength, grpOrderInformation);
    edPurchaseOrderNumber = lineEdit("edPurchaseOrderNumber", TextLength, grpOrderInformation);
    edPurchaseOrderNumber->setReadOnly(true);
    txtDepartmentCode = lineEdit("txtDepartmentCode", TextLength, grpOrderInformation);
    cboDepartmentCode = new QComboBox(grpOrderInformation);
    cboDepartmentCode->setObjectName(QStringLiteral("cboDepartmentCode"));
    cboDepartmentCode->setMaxVisibleItems(6);
    dtpEstimatedCompletionDate = new QDateTimeEdit(grpOrderInformation);
    dtpEstimatedCompletionDate->setObjectName(QStringLiteral("dtpEstimatedCompletionDate"));
    calendarDateInput(dtpEstimatedCompletionDate);
    longDateInput(dtpEstimatedCompletionDate);
    auto *information = new QGridLayout(grpOrderInformation);
    information->addWidget(labelFor(text("Delivery Address"), cboShippingAddress, grpOrderInformation), 0, 0);
    information->addWidget(cboShippingAddress, 0, 1, 1, 2);
    information->addWidget(txtShippingAddress, 1, 1, 1, 2);
    lblOrderDescription = labelFor(text("Order Description"), edOrderName, grpOrderInformation);
    lblOrderDescription->setObjectName(QStringLiteral("lblOrderDescription"));
    information->addWidget(lblOrderDescription, 2, 0);
    information->addWidget(edOrderName, 2, 1, 1, 2);
    lblOrderNumber = labelFor(text("Purchase Order No"), edPurchaseOrderNumber, grpOrderInformation);
    lblOrderNumber->setObjectName(QStringLiteral("lblOrderNumber"));
    information->addWidget(lblOrderNumber, 3, 0);
    information->addWidget(edPurchaseOrderNumber, 3, 1, 1, 2);
    information->addWidget(labelFor(text("Dept/Proj Code"), txtDepartmentCode, grpOrderInformation), 4, 0);
    information->addWidget(txtDepartmentCode, 4, 1);
    auto *codeList = labelFor(text("Choose a Dept/Proj Code"), cboDepartmentCode, grpOrderInformation);
    codeList->hide(); // read by screen readers only: the drop-down sits beside the code
    information->addWidget(cboDepartmentCode, 4, 2);
    information->addWidget(labelFor(text("Required Delivery"), dtpEstimatedCompletionDate, grpOrderInformation), 5, 0);
    information->addWidget(dtpEstimatedCompletionDate, 5, 1, 1, 2);
    information->setColumnStretch(1, 1);

    grpOrderSummary = new QGroupBox(text("Order Summary"), this);
    grpOrderSummary->setObjectName(QStringLiteral("grpOrderSummary"));
    treePurchaseOrder = new QTreeWidget(grpOrderSummary);
    treePurchaseOrder->setObjectName(QStringLiteral("treePurchaseOrder"));
    treePurchaseOrder->setAccessibleName(text("Order Summary"));
    // The header is hidden, but a screen reader names each cell by it.
    treePurchaseOrder->setColumnCount(2);
    treePurchaseOrder->setHeaderLabels({text("Order"), text("Purchase Order No")});
    treePurchaseOrder->setHeaderHidden(true);
    treePurchaseOrder->setRootIsDecorated(false);
    // Draws the "<html>" cells that drawSummary writes.
    treePurchaseOrder->setItemDelegate(new HtmlItemDelegate(treePurchaseOrder));
    treePurchaseOrder->setIconSize(QSize(24, 24));
    treePurchaseOrder->setFixedHeight(56);
    // One row that fits: no scroll bar across it.
    treePurchaseOrder->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treePurchaseOrder->setColumnWidth(0, 260);
    treePurchaseOrder->setColumnWidth(1, 110);
    treePurchaseOrder->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(216, 228, 248), "
        "stop:1 rgb(157, 185, 235)); }"));
    lblDueDays = new QLabel(text("Order Due in x Days"), grpOrderSummary);
    lblDueDays->setObjectName(QStringLiteral("lblDueDays"));
    auto *summary = new QVBoxLayout(grpOrderSummary);
    summary->addWidget(treePurchaseOrder);
    summary->addWidget(lblDueDays);

    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("Cancel"), "btnCancel", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);
    // The default button takes Enter from controls the event filter doesn't handle; the five
    // filtered ones move the focus instead.
    btnNext->setDefault(true);

    auto *right = new QVBoxLayout;
    right->addWidget(grpOrderInformation);
    right->addWidget(grpOrderSummary);
    right->addStretch();
    auto *middle = new QHBoxLayout;
    middle->addWidget(grpSupplier, 1);
    middle->addLayout(right, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnNext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    // Filling or reselecting the list in code runs with loading_ set, so only a user's pick writes
    // the supplier into the order.
    connect(treeContactList, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!loading_)
            ApplyBasics();
    });
    // Typing filters at once; the button runs the same filter again.
    connect(txtSupplierSearch, &QLineEdit::textChanged, this, &TfrmMainAddAnOrder::btnSupplierSearchClick);
    connect(btnSupplierSearch, &QPushButton::clicked, this, &TfrmMainAddAnOrder::btnSupplierSearchClick);
    connect(btnNewSupplier, &QPushButton::clicked, this, &TfrmMainAddAnOrder::btnNewSupplierClick);
    connect(btnEditSupplier, &QPushButton::clicked, this, &TfrmMainAddAnOrder::btnEditSupplierClick);
    connect(btnManageSuppliers, &QPushButton::clicked, this, &TfrmMainAddAnOrder::btnManageSuppliersClick);
    // activated comes only from the user's pick, not from setCurrentIndex in code, so reloading a
    // list never runs these handlers.
    connect(cboShippingAddress, &QComboBox::activated, this, &TfrmMainAddAnOrder::cboShippingAddressChange);
    connect(cboDepartmentCode, &QComboBox::activated, this, &TfrmMainAddAnOrder::cboDepartmentCodeChange);
    auto basicsChanged = [this] {
        if (!loading_)
            ApplyBasics();
    };
    connect(edOrderName, &QLineEdit::textChanged, this, basicsChanged);
    connect(edPurchaseOrderNumber, &QLineEdit::textChanged, this, basicsChanged);
    connect(txtDepartmentCode, &QLineEdit::textChanged, this, basicsChanged);
    // Setting the date in showOrderValues fires this too; loading_ keeps it from applying.
    connect(dtpEstimatedCompletionDate, &QDateTimeEdit::dateTimeChanged, this, basicsChanged);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmMainAddAnOrder::btnCancelClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmMainAddAnOrder::btnNextClick);
    // Only these five get the Enter handling of eventFilter.
    for (QWidget *w : std::initializer_list<QWidget *>{cboShippingAddress, edOrderName, edPurchaseOrderNumber,
                                                        txtDepartmentCode, dtpEstimatedCompletionDate})
        w->installEventFilter(this);
}

TfrmMainAddAnOrder::~TfrmMainAddAnOrder() = default;

void TfrmMainAddAnOrder::setCaptions(const QString &heading, const QString &caption)
{
    lblFormCaption->setText(heading);
    setWindowTitle(caption);
}

// Kept so that btnNextClick, which disables Next while it works, turns it back to this state
// rather than always on.
void TfrmMainAddAnOrder::setNextAvailable(bool available)
{
    nextAvailable_ = available;
    btnNext->setEnabled(available);
}

// -- preparing -------------------------------------------------------------------

void TfrmMainAddAnOrder::ClearBasics()
{
    // Sets loading_ and restores its earlier value on return, so a caller that had it set keeps it
    // set; clearing the boxes fires textChanged, which would otherwise apply half-cleared basics.
    const QScopedValueRollback quiet(loading_, true);
    edPurchaseOrderNumber->clear();
    txtDepartmentCode->clear();
    cboShippingAddress->setCurrentIndex(-1);
    txtShippingAddress->clear();
}

void TfrmMainAddAnOrder::PrepareNewOrder()
{
    ClearBasics();
    LoadSupplierChoices();
    // Taken once and passed on, so the wizard's dates all come from one moment.
    const QDateTime now = Clock::now();
    wizard_.PrepareNewOrder(App().Settings, now);
    showOrderValues();
    btnCancel->setText(text("Cancel"));
    if (wizard_.Modes.QuoteMode)
        setCaptions(text("Add a new Quote Request: Basics"), text("Add a new Quote Request - Step 1 of 4"));
    else
        setCaptions(text("Add a new Order: Basics"), text("Add a new Order - Step 1 of 4"));
    // Until now ApplyBasics returns at once, so nothing fired while preparing wrote into the
    // order.
    Prepared = true;
}

void TfrmMainAddAnOrder::showOrderValues()
{
    const QScopedValueRollback quiet(loading_, true);
    const TOrder &o = wizard_.order();
    const bool quote = wizard_.Modes.QuoteMode;
    // A quote shows its quote number in the same box.
    edPurchaseOrderNumber->setText(quote ? o.QuoteNumber : o.PurchaseOrderNo);
    edOrderName->setText(o.OrderName);
    txtDepartmentCode->setText(o.DepartmentCode);
    // An order with no due date shows the current time.
    dtpEstimatedCompletionDate->setDateTime(o.OrderDueDate.isValid() ? o.OrderDueDate : Clock::now());
}

void TfrmMainAddAnOrder::ShowLoadedOrder()
{
    const bool quote = wizard_.Modes.QuoteMode;
    const TSettings &s = App().Settings;
    lblOrderNumber->setText(quote ? text("Quote Request No") : text("Purchase Order No"));
    // The labels for the description come from the settings, by order or quote.
    lblOrderDescription->setText(FormParts::typedCaption(quote ? s.QuoteDescriptionLabel : s.OrderDescriptionLabel));
    showOrderValues();
    btnCancel->setText(text("Cancel"));
    if (quote)
        setCaptions(text("Edit an existing Quote Request: Basics"), text("Edit an existing Quote Request - Step 1 of 1"));
    else
        setCaptions(text("Edit an existing Order: Basics"), text("Edit an existing Order - Step 1 of 1"));
    LoadSupplierChoices();
    // Selecting fires itemSelectionChanged with loading_ clear; on a dialog not prepared before,
    // ApplyBasics still returns at once because Prepared is set only below.
    selectSupplier(wizard_.order().SupplierID);
    drawSummary();
    Prepared = true;
}

void TfrmMainAddAnOrder::PrepareEditBasics(const TOrder &order)
{
    // Set before loading, so offerNumber keeps the order's own number when the dialog is shown.
    wizard_.Modes.ExistingOrder = true;
    wizard_.LoadExistingOrder(order, false, Clock::now());
    ShowLoadedOrder();
    dtpEstimatedCompletionDate->setEnabled(true);
    // Editing is a single step, so Next ends the wizard.
    btnNext->setText(text("Finish"));
    for (QWidget *w : std::initializer_list<QWidget *>{panSupplierFastFind, txtSupplierSearch, btnSupplierSearch})
        w->setEnabled(false);
    // Only the basics can change here; the supplier list and its buttons stay off.
    LockSupplierChoice();
}

void TfrmMainAddAnOrder::PrepareEditSupplier(const TOrder &order)
{
    wizard_.Modes.ExistingOrder = true;
    wizard_.LoadExistingOrder(order, false, Clock::now());
    ShowLoadedOrder();
    // Here only the supplier can change: every basic is off.
    for (QWidget *w : std::initializer_list<QWidget *>{dtpEstimatedCompletionDate, edPurchaseOrderNumber,
                                                        txtDepartmentCode, cboDepartmentCode, cboShippingAddress,
                                                        edOrderName})
        w->setEnabled(false);
    btnNext->setText(text("Finish"));
    if (wizard_.Modes.QuoteMode)
        setCaptions(text("Edit an existing Quote Request: Select Supplier"),
                    text("Edit an existing Quote Request - Step 1 of 1"));
    else
        setCaptions(text("Edit an existing Order: Select Supplier"), text("Edit an existing Order - Step 1 of 1"));
}

void TfrmMainAddAnOrder::SetPresetSupplier(const TPresetSupplier &preset)
{
    // Only remembered; FormShow selects the supplier once, when the dialog is first shown.
    PresetSupplier = true;
    PresetSupplierID = preset.SupplierID;
    PresetContact = preset.Contact;
    PresetAccountNumber = preset.AccountNumber;
    PresetCompany = preset.Company;
    PresetEmail = preset.Email;
}

void TfrmMainAddAnOrder::LoadPresetSupplierDetails(int supplierID)
{
    wizard_.ChooseSupplier(supplierID, true);
}

void TfrmMainAddAnOrder::LockSupplierChoice()
{
    // LoadSupplierChoices reads this flag, so a reloaded list stays off.
    supplierLocked_ = true;
    for (QWidget *w : std::initializer_list<QWidget *>{treeContactList, btnNewSupplier, btnEditSupplier,
                                                        btnManageSuppliers})
        w->setEnabled(false);
}

void TfrmMainAddAnOrder::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // only a show the program asks for reloads the lists.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmMainAddAnOrder::FormShow()
{
    WaitCursor wait;
    if (!Prepared)
        PrepareNewOrder();
    {
        // The lists and the number are loaded quietly; OfferedNumber is cleared first because
        // offerNumber sets it only when the number is generated.
        const QScopedValueRollback quiet(loading_, true);
        wizard_.OfferedNumber.clear();
        LoadDeliveryAddresses();
        LoadDepartmentCodes();
        offerNumber();
    }
    if (PresetSupplier && !presetShown_) {
        // Shown once: going back from step 2 keeps what the user has now.
        presetShown_ = true;
        // The order takes the preset supplier before its details are read and before the row is
        // selected, quietly, so ApplyBasics below applies it once.
        wizard_.order().SupplierID = PresetSupplierID;
        LoadPresetSupplierDetails(PresetSupplierID);
        const QScopedValueRollback quiet(loading_, true);
        selectSupplier(PresetSupplierID);
    }
    const bool quote = wizard_.Modes.QuoteMode;
    if (wizard_.Modes.CopyMode) {
        if (quote)
            setCaptions(text("Edit a Copied Quote Request: Basics"), text("Edit a Copied Quote Request - Step 1 of 4"));
        else
            setCaptions(text("Edit a Copied Order: Basics"), text("Edit a Copied Order - Step 1 of 4"));
    }
    // Checked after the copy captions, so a conversion's captions win if both modes are set.
    if (wizard_.Modes.ConvertMode)
        setCaptions(text("Convert Quotation Request to Purchase Order: Basics"),
                    text("Convert Quotation Request to Purchase Order - Step 1 of 4"));
    // After the quiet loads, writes what the controls now show into the order and redraws the
    // summary.
    ApplyBasics();
}

void TfrmMainAddAnOrder::offerNumber()
{
    TSettings &s = App().Settings;
    const bool quote = wizard_.Modes.QuoteMode;
    // An order being edited, not a copy, keeps its number: the box is read-only, and shown enabled
    // only when numbers are typed rather than generated.
    if (wizard_.Modes.ExistingOrder && !wizard_.Modes.CopyMode) {
        // An edit keeps its number.
        edPurchaseOrderNumber->setReadOnly(true);
        edPurchaseOrderNumber->setEnabled(!(quote ? s.GenerateQuoteNo : s.GeneratePurchaseOrderNo));
        return;
    }
    // Another computer may have taken the number offered last time.
    LoadPONumberSettings();
    lblOrderNumber->setText(quote ? text("Quote Request No") : text("Purchase Order No"));
    lblOrderDescription->setText(quote ? text("Description") : text("Order Description"));
    const TNumberOffer offer = OfferOrderNumber(wizard_.db(), s, quote);
    // A generated number is shown, locked and remembered in OfferedNumber; otherwise the box is
    // left as it is for the user to type.
    if (offer.Automatic) {
        edPurchaseOrderNumber->setReadOnly(true);
        edPurchaseOrderNumber->setEnabled(false);
        edPurchaseOrderNumber->setText(offer.Text);
        wizard_.OfferedNumber = offer.Text;
    } else {
        edPurchaseOrderNumber->setReadOnly(false);
        edPurchaseOrderNumber->setEnabled(true);
    }
}

// -- the pick lists ----------------------------------------------------------------

void TfrmMainAddAnOrder::LoadSupplierChoices()
{
    prgOrderLoadingStatus->setValue(0);
    prgOrderLoadingStatus->show();
    // Set and cleared by hand rather than rolled back: once the list is filled loading_ is false,
    // even if a caller had it set.
    loading_ = true;
    // Read before clearing, so a reload keeps the same supplier selected.
    const int remembered = selectedSupplierID();
    treeContactList->hide();
    treeContactList->setEnabled(false);
    treeContactList->setUpdatesEnabled(false);
    {
        // Blocked so clearing the search doesn't filter the old list.
        const QSignalBlocker block(txtSupplierSearch);
        txtSupplierSearch->clear();
    }
    treeContactList->clear();
    // Parallel to the list's top-level items: searchTexts_[i] is the lowered text of item i, which
    // btnSupplierSearchClick matches against.
    searchTexts_.clear();

    QList<TOrderSupplier> suppliers;
    const bool read = wizard_.data().readSuppliers(suppliers);
    // Built aside and added in one step, in the order read (A to Z).
    QList<QTreeWidgetItem *> items;
    items.reserve(suppliers.size());
    searchTexts_.reserve(suppliers.size());
    for (const TOrderSupplier &s : suppliers) {
        auto *item = new QTreeWidgetItem;
        const QString shown = SupplierChoiceText(s);
        item->setText(0, shown);
        item->setToolTip(0, SupplierChoiceHint(s));
        // The key rides on the shown cell: a screen reader reads only words.
        item->setData(0, Qt::UserRole, s.SupplierID);
        items << item;
        searchTexts_ << shown.toLower();
    }
    // With 120 suppliers the range is 0 to 119; with none it is 0 to 0. The value jumps to the
    // maximum once the list is in.
    prgOrderLoadingStatus->setRange(0, qMax(0, int(items.size()) - 1));
    treeContactList->addTopLevelItems(items);
    // Still under loading_, so selecting doesn't apply the basics.
    selectSupplier(remembered);
    prgOrderLoadingStatus->setValue(prgOrderLoadingStatus->maximum());
    treeContactList->setHeaderHidden(true);
    loading_ = false;
    treeContactList->setUpdatesEnabled(true);
    // A locked choice keeps the list shown but off.
    treeContactList->setEnabled(!supplierLocked_);
    treeContactList->show();
    // On a failed read the message is shown and the progress bar stays in view; only a good read
    // hides it.
    if (!read) {
        ShowInfoMessage(text("An Error occurred while loading the Suppliers List."));
        return;
    }
    prgOrderLoadingStatus->hide();
}

void TfrmMainAddAnOrder::selectSupplier(int supplierID)
{
    // -1 is what selectedSupplierID gives for no selection: nothing is selected then.
    if (supplierID < 0)
        return;
    // A scan for the key held on each row's first cell; the first match is selected and scrolled
    // into view.
    for (int i = 0; i < treeContactList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeContactList->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toInt() == supplierID) {
            treeContactList->setCurrentItem(item);
            item->setSelected(true);
            treeContactList->scrollToItem(item);
            return;
        }
    }
}

int TfrmMainAddAnOrder::selectedSupplierID() const
{
    const QList<QTreeWidgetItem *> selected = treeContactList->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(0, Qt::UserRole).toInt();
}

void TfrmMainAddAnOrder::LoadDeliveryAddresses()
{
    const QScopedValueRollback quiet(loading_, true);
    QList<TDeliveryChoice> addresses;
    const bool read = wizard_.data().readDeliveryAddresses(addresses);
    cboShippingAddress->clear();
    txtShippingAddress->clear();
    TOrder &o = wizard_.order();
    int chosen = -1;
    // The order's own address wins; otherwise the first default one, but only for a new order with
    // no address yet, and it is written into the order. With A (3, default) and B (7): an order on
    // 7 picks B; a new order on -1 picks A and takes 3, so later entries cannot match -1.
    for (const TDeliveryChoice &a : addresses) {
        addEntry(cboShippingAddress, a.CompanyName, ChoiceValue, a.ShippingID, a.Text);
        const int i = cboShippingAddress->count() - 1;
        if (a.ShippingID == o.ShippingAddressID) {
            chosen = i;
        } else if (chosen < 0 && a.IsDefault && !wizard_.Modes.ExistingOrder && o.ShippingAddressID == -1) {
            chosen = i;
            o.ShippingAddressID = a.ShippingID;
        }
    }
    // The only entry of an empty list; picking it is refused in cboShippingAddressChange.
    if (addresses.isEmpty())
        addEntry(cboShippingAddress, text("No Delivery Addresses Found."), ChoiceNoneFound);
    addListEnd(cboShippingAddress, true);
    // -1 leaves no entry chosen and the address text empty.
    cboShippingAddress->setCurrentIndex(chosen);
    if (chosen >= 0)
        txtShippingAddress->setText(cboShippingAddress->itemData(chosen, TextRole).toString());
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Delivery Addresses."));
}

int TfrmMainAddAnOrder::chosenShippingID() const
{
    const int i = cboShippingAddress->currentIndex();
    // Only a value entry counts: no choice, the none-found entry and the list's end give -1, which
    // btnNextClick treats as no address.
    return i >= 0 && kindOf(cboShippingAddress, i) == ChoiceValue ? cboShippingAddress->itemData(i, IdRole).toInt()
                                                                  : -1;
}

void TfrmMainAddAnOrder::cboShippingAddressChange(int index)
{
    switch (kindOf(cboShippingAddress, index)) {
    case ChoiceEditList:
        // The reload that follows chooses the order's address again among the edited list.
        ReferenceDialogs::manageLookup(this, LookupTable::DeliveryAddresses);
        LoadDeliveryAddresses();
        break;
    case ChoiceNoneFound:
        cboShippingAddress->setCurrentIndex(-1);
        ShowInfoMessage(text("No Delivery Addresses could be found.  Please select the \"Edit this list.\" option to "
                             "add a new Delivery Address before continuing."));
        break;
    case ChoiceValue:
        txtShippingAddress->setText(cboShippingAddress->itemData(index, TextRole).toString());
        wizard_.order().ShippingAddressID = cboShippingAddress->itemData(index, IdRole).toInt();
        break;
    // Any other entry is not a choice: the box is left empty rather than showing it.
    default:
        cboShippingAddress->setCurrentIndex(-1);
        break;
    }
}

void TfrmMainAddAnOrder::LoadDepartmentCodes()
{
    const QScopedValueRollback quiet(loading_, true);
    QList<TDepartmentCodeChoice> codes;
    const bool read = wizard_.data().readDepartmentCodes(codes);
    cboDepartmentCode->clear();
    int chosen = -1;
    // Each default entry moves the choice, so with several defaults the last one is chosen, and
    // for a new order its code fills the box.
    for (const TDepartmentCodeChoice &c : codes) {
        addEntry(cboDepartmentCode, c.Code, ChoiceValue, -1, c.Code);
        if (c.IsDefault) {
            chosen = cboDepartmentCode->count() - 1;
            // A new order starts with the default code, each time it is shown.
            if (!wizard_.Modes.ExistingOrder)
                txtDepartmentCode->setText(c.Code);
        }
    }
    if (codes.isEmpty())
        addEntry(cboDepartmentCode, text("No Department/Project Codes Found."), ChoiceNoneFound);
    addListEnd(cboDepartmentCode, true);
    cboDepartmentCode->setCurrentIndex(chosen);
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Department/Project Codes."));
}

void TfrmMainAddAnOrder::cboDepartmentCodeChange(int index)
{
    switch (kindOf(cboDepartmentCode, index)) {
    case ChoiceEditList:
        ReferenceDialogs::manageLookup(this, LookupTable::DepartmentCodes);
        LoadDepartmentCodes();
        break;
    case ChoiceValue:
        // The box stays free text: the list only fills it.
        txtDepartmentCode->setText(cboDepartmentCode->itemData(index, TextRole).toString());
        // Picking a code ends with the date, the next basic.
        dtpEstimatedCompletionDate->setFocus();
        break;
    default:
        break;
    }
}

// -- the supplier list -------------------------------------------------------------

void TfrmMainAddAnOrder::btnSupplierSearchClick()
{
    WaitCursor wait;
    const int before = selectedSupplierID();
    // Matched as a substring of the lowered shown text, so "acme" finds "Acme Tools Ltd"; an empty
    // term shows every row.
    const QString term = txtSupplierSearch->text().trimmed().toLower();
    treeContactList->setUpdatesEnabled(false);
    for (int i = 0; i < treeContactList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeContactList->topLevelItem(i);
        const bool hide = !term.isEmpty() && !searchTexts_.value(i).contains(term);
        // Only rows that change are touched, with updates off while the loop runs.
        if (item->isHidden() != hide)
            item->setHidden(hide);
    }
    treeContactList->setUpdatesEnabled(true);
    // A supplier the user can no longer see is no longer chosen.
    const QList<QTreeWidgetItem *> selected = treeContactList->selectedItems();
    // Clearing the selection fires itemSelectionChanged, which may have applied already; the check
    // below applies only when the selected key differs from before.
    if (!selected.isEmpty() && selected.first()->isHidden())
        treeContactList->clearSelection();
    // The view drops a hidden row from its selection without a word: the
    // order must not keep a supplier the user no longer sees chosen.
    if (!loading_ && selectedSupplierID() != before)
        ApplyBasics();
}

void TfrmMainAddAnOrder::rereadSelectedSupplier()
{
    const int supplierID = selectedSupplierID();
    // With no supplier selected nothing is read; ApplyBasics still runs.
    if (supplierID >= 0)
        wizard_.ChooseSupplier(supplierID, true);
    ApplyBasics();
}

void TfrmMainAddAnOrder::btnNewSupplierClick()
{
    // The list is reloaded only when a supplier was added.
    if (ReferenceDialogs::addSupplier(this))
        LoadSupplierChoices();
}

void TfrmMainAddAnOrder::btnEditSupplierClick()
{
    const int supplierID = selectedSupplierID();
    if (supplierID < 0) {
        ShowInfoMessage(text("Please select a Supplier to Edit."));
        return;
    }
    ReferenceDialogs::editSupplier(this, supplierID);
    // The reload keeps the same supplier selected, by its key.
    LoadSupplierChoices();
    // The order takes the supplier as it is stored now; keeping the
    // columns read before the edit would write them back at the end.
    rereadSelectedSupplier();
}

void TfrmMainAddAnOrder::btnManageSuppliersClick()
{
    // Suppliers may be added, changed or removed here; the reload keeps the selection if its key
    // is still listed.
    ReferenceDialogs::manageSuppliers(this, services_);
    LoadSupplierChoices();
    rereadSelectedSupplier();
}

// -- the working order -------------------------------------------------------------

void TfrmMainAddAnOrder::ApplyBasics()
{
    // Before a Prepare method or FormShow has run nothing is written into the order.
    if (!Prepared)
        return;
    wizard_.SetBasics(edPurchaseOrderNumber->text(), edOrderName->text(), dtpEstimatedCompletionDate->dateTime(),
                      txtDepartmentCode->text());
    // -1 when no row is selected.
    wizard_.ChooseSupplier(selectedSupplierID());
    drawSummary();
}

void TfrmMainAddAnOrder::drawSummary()
{
    const TOrder &o = wizard_.order();
    const bool quote = wizard_.Modes.QuoteMode;
    treePurchaseOrder->clear();
    auto *row = new QTreeWidgetItem(treePurchaseOrder);
    // A screen reader reads each cell's words, not its markup.
    SetCellText(row, 0, QStringLiteral("<html>") + o.OrderName.toHtmlEscaped() + QStringLiteral("<br>")
                            + o.CompanyName.toHtmlEscaped());
    row->setIcon(0, QIcon(QPixmap::fromImage(OrderTreeRowPicture(quote ? 13 : 6))));
    // A quote has no purchase order number, so its second cell is empty.
    SetCellText(row, 1, quote ? QString()
                              : QStringLiteral("<html><font color=\"navy\">") + o.PurchaseOrderNo.toHtmlEscaped()
                                    + QStringLiteral("</font>"));
    lblDueDays->setText(DueDaysText(o.OrderDueDate, Clock::now(), quote));
}

// -- the buttons --------------------------------------------------------------------

void TfrmMainAddAnOrder::btnNextClick()
{
    // Off while the checks run, so a second click cannot start them again behind a message; the
    // guard restores it on every return.
    btnNext->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { btnNext->setEnabled(nextAvailable_); });
    // The order first takes what the screen shows, so the checks and AcceptBasics see the same
    // values.
    ApplyBasics();
    const bool quote = wizard_.Modes.QuoteMode;
    const bool supplierChosen = selectedSupplierID() >= 0;
    const bool deliveryChosen = chosenShippingID() >= 0;
    const QString number = edPurchaseOrderNumber->text();
    const QStringList missing = MissingBasics(supplierChosen, edOrderName->text(), deliveryChosen, number, quote);
    if (!missing.isEmpty()) {
        // The last missing one keeps the focus.
        auto focus = [](QWidget *w) {
            if (w->isEnabled())
                w->setFocus();
        };
        // Each later call takes the focus from an earlier one: with no supplier and no description
        // the focus ends in the description. Disabled controls are passed over.
        if (!supplierChosen)
            focus(treeContactList);
        if (edOrderName->text().isEmpty())
            focus(edOrderName);
        if (!deliveryChosen)
            focus(cboShippingAddress);
        if (number.isEmpty())
            focus(edPurchaseOrderNumber);
        ShowInfoMessage(MissingBasicsMessage(missing));
        return;
    }
    // A failed check stops Next just as a taken number does.
    if (wizard_.ChecksDuplicateNumber()) {
        bool failed = false;
        const bool inUse = wizard_.NumberInUse(&failed);
        if (failed) {
            ShowInfoMessage(text("An error occurred while checking the Order Number."));
            return;
        }
        if (inUse) {
            ShowInfoMessage(
                quote ? text("PROGRAM_NAME has detected that the Quote Request Number you have entered has been used "
                             "for another Quote Request.  Please enter a different Quote Request Number, or if "
                             "\"Automatically generate Quote Request Numbers\" is enabled you should select a "
                             "different starting number in Tools in the Options menu.")
                      : text("PROGRAM_NAME has detected that the Purchase Order Number you have entered has been used "
                             "for another Order.  Please enter a different Purchase Order Number, or if "
                             "\"Automatically generate Purchase Order Numbers\" is enabled you should select a "
                             "different starting number in Tools in the Options menu."));
            return;
        }
    }
    wizard_.AcceptBasics();
    // If the dialog is shown again, the supplier stays as it was accepted.
    LockSupplierChoice();
    done(mrYes);
}

void TfrmMainAddAnOrder::btnCancelClick()
{
    done(mrNo);
}

void TfrmMainAddAnOrder::reject()
{
    // Escape and the window system's close both end here, with the same result as Cancel.
    done(mrNo);
}

bool TfrmMainAddAnOrder::eventFilter(QObject *watched, QEvent *event)
{
    // Every other event goes on to the dialog.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    // Enter moves on through the basics; in the date it goes on to Next.
    if (watched == cboShippingAddress) {
        if (chosenShippingID() >= 0)
            edOrderName->setFocus();
    } else if (watched == edOrderName) {
        // A generated number leaves its box disabled, so the focus skips to the department code.
        if (!edOrderName->text().isEmpty())
            (edPurchaseOrderNumber->isEnabled() ? static_cast<QWidget *>(edPurchaseOrderNumber) : txtDepartmentCode)
                ->setFocus();
    } else if (watched == edPurchaseOrderNumber) {
        if (!edPurchaseOrderNumber->text().isEmpty())
            txtDepartmentCode->setFocus();
    } else if (watched == txtDepartmentCode) {
        if (!txtDepartmentCode->text().isEmpty())
            dtpEstimatedCompletionDate->setFocus();
    } else if (watched == dtpEstimatedCompletionDate) {
        if (btnNext->isEnabled())
            btnNext->click();
    } else {
        return QDialog::eventFilter(watched, event);
    }
    return true;
}
