/*
 * Step 2 dialog of the order wizard: it lays out four panels around a TOrderItemsStep, which
 * applies the line, tax, discount and charge changes. Each panel signal is relayed to a handler
 * that calls the step and then redraws the grid, charges and totals. FormShow prepares the step
 * and fills the controls once, on the first non-spontaneous show. Three flags coordinate
 * selection: Synchronising marks edits the dialog makes itself, PendingChanges marks user edits
 * not yet applied, and SuppressPrompt silences the discard question while the grid is refilled.
 * Next calls the step's Finish and closes with mrYes, while Back and Esc close with mrNo.
 */
#include "orders/forms/wizarditems.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/forms/numberinput.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "core/settings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

using FormParts::text;

namespace {

// An input box whose OK asks its check first: a refused answer (the check
// has told the user why) stays in the box, with the focus, to be corrected.
class CheckedInputBox : public QInputDialog
{
public:
    CheckedInputBox(QWidget *owner, TfrmAddASubItem::AnswerCheck check)
        : QInputDialog(owner)
        , check_(std::move(check))
    {
        setInputMode(QInputDialog::TextInput);
    }

    void done(int result) override
    {
        // Only an accepted result is checked; Cancel closes regardless. Returning without calling
        // the base done keeps the box's exec loop running.
        if (result == QDialog::Accepted && check_ && !check_(textValue())) {
            // In text mode the box's line edit is its child. If none is found, the answer still
            // stays in the box but the focus is not moved.
            if (auto *edit = findChild<QLineEdit *>())
                edit->setFocus(Qt::OtherFocusReason);
            return;
        }
        QInputDialog::done(result);
    }

private:
    TfrmAddASubItem::AnswerCheck check_;
};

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
    FormParts::openAtSize(this, QSize(1180, 660));
    const TSettings &s = App().Settings;
    // The tax defaults are read from the settings here, once per dialog, and handed to the step
    // with the working order and the mode flags.
    step_ = std::make_unique<TOrderItemsStep>(
        wizard_.order(), modes_,
        TItemTaxDefaults{s.TaxRate1, s.TaxRate2, s.UseTaxRate1, s.UseTaxRate2, s.CompoundTax});
    // This is the default input box, made anew for each question. value is written back only on
    // acceptance, so on Cancel it keeps what the caller passed.
    askText = [this](const QString &caption, const QString &prompt, QString &value, const AnswerCheck &check) {
        CheckedInputBox box(this, check);
        box.setWindowTitle(caption);
        box.setLabelText(prompt);
        box.setTextValue(value);
        ModalDialogScope modal;
        if (box.exec() != QDialog::Accepted)
            return false;
        value = box.textValue();
        return true;
    };

    // Made in the order of the tab chain.
    QWidget *header = FormParts::headerPanel(this, text("Add a new Order: Add Order Items"));
    // The header's title label is found by the name lblTitle and renamed; setCaptions later writes
    // the step's heading into it.
    lblFormCaption = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));
    panProducts = new TItemsCataloguePanel(*step_, data_, masks_, this);
    panOrderItems = new TItemsLinesPanel(*step_, masks_, this);
    grpOrderTotals = new TItemsTotalsPanel(masks_, this);
    grpCharges = new TItemsChargesPanel(*step_, data_, masks_, this);
    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("<< Back"), "btnCancel", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);
    btnNext->setDefault(true);

    // These are aliases of controls that the panels create and own, copied once after the panels
    // are built.
    pgcProducts = panProducts->pgcProducts;
    treeProductsList = panProducts->treeProductsList;
    treeAllSuppliersProductsList = panProducts->treeAllSuppliersProductsList;
    txtAlternateSupplierProductSearch = panProducts->txtAlternateSupplierProductSearch;
    btnAlternateSupplierProductSearch = panProducts->btnAlternateSupplierProductSearch;
    tbiAlternateSuppliersExpandAll = panProducts->tbiAlternateSuppliersExpandAll;
    edProductQuantity = panOrderItems->edProductQuantity;
    elbtnAddNewSubitem = panOrderItems->elbtnAddNewSubitem;
    elbtnUpdateSubitem = panOrderItems->elbtnUpdateSubitem;
    btnRemoveItem = panOrderItems->btnRemoveItem;
    btnEditSelectedItemPrice = panOrderItems->btnEditSelectedItemPrice;
    treePurchaseOrders = panOrderItems->treePurchaseOrders;
    lblItemSubtotal = grpOrderTotals->lblItemSubtotal;
    lblDiscountAmount = grpOrderTotals->lblDiscountAmount;
    lblDeliveryAmount = grpOrderTotals->lblDeliveryAmount;
    lblTax1SubtotalCaption = grpOrderTotals->lblTax1SubtotalCaption;
    lblTax1Subtotal = grpOrderTotals->lblTax1Subtotal;
    lblTax2Subtotal = grpOrderTotals->lblTax2Subtotal;
    lblOrderTotal = grpOrderTotals->lblOrderTotal;
    lblDeliveryChargeLabel = grpCharges->lblDeliveryChargeLabel;
    comboDelivery = grpCharges->comboDelivery;
    lblDeliveryChargeName = grpCharges->lblDeliveryChargeName;
    edDeliveryCharge = grpCharges->edDeliveryCharge;
    lblDeliveryChargeTax1Amount = grpCharges->lblDeliveryChargeTax1Amount;
    comboCarrier = grpCharges->comboCarrier;
    lblCarrierChosen = grpCharges->lblCarrierChosen;
    ComboPaymentMethod = grpCharges->ComboPaymentMethod;
    lblPaymentMethod = grpCharges->lblPaymentMethod;
    lblCurrencySymbol2 = grpCharges->lblCurrencySymbol2;
    txtAdvancePayment = grpCharges->txtAdvancePayment;
    txtOrderNoteEntry = grpCharges->txtOrderNoteEntry;
    txtSupplierDiscount = grpCharges->txtSupplierDiscount;

    auto *middle = new QHBoxLayout;
    // The lines' columns of amounts and taxes need the larger share.
    middle->addWidget(panProducts, 1);
    middle->addWidget(panOrderItems, 2);
    // The totals beside the charges that go into them: beside the lines they
    // would leave the lines' amounts no room.
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(grpCharges, 1);
    bottom->addWidget(grpOrderTotals);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnNext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    // Only the middle row takes spare height.
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    layout->addLayout(buttons);

    connect(panProducts, &TItemsCataloguePanel::chosenProductChanged, this, &TfrmAddASubItem::ShowOrderUnits);
    connect(panProducts, &TItemsCataloguePanel::treeSelectionChanged, this, &TfrmAddASubItem::treeSelectionChanged);

    // Quantity edits count as pending only when the user makes them, not when gridSelectionChanged
    // writes a line's quantity under Synchronising.
    connect(panOrderItems, &TItemsLinesPanel::quantityEdited, this, [this] {
        if (!Synchronising)
            PendingChanges = true;
    });
    // Entering a quantity applies it: in convert mode to the selected line, otherwise as a new
    // line.
    connect(panOrderItems, &TItemsLinesPanel::quantityEntered, this, [this] {
        if (modes_.ConvertMode)
            elbtnUpdateSubitemClick();
        else
            elbtnAddNewSubitemClick();
    });
    connect(elbtnAddNewSubitem, &QPushButton::clicked, this, &TfrmAddASubItem::elbtnAddNewSubitemClick);
    connect(elbtnUpdateSubitem, &QPushButton::clicked, this, &TfrmAddASubItem::elbtnUpdateSubitemClick);
    connect(btnRemoveItem, &QPushButton::clicked, this, &TfrmAddASubItem::btnRemoveItemClick);
    connect(btnEditSelectedItemPrice, &QPushButton::clicked, this, &TfrmAddASubItem::btnEditSelectedItemPriceClick);
    connect(panOrderItems, &TItemsLinesPanel::gridSelectionChanged, this, &TfrmAddASubItem::gridSelectionChanged);
    connect(panOrderItems, &TItemsLinesPanel::lineTaxUsedClicked, this, &TfrmAddASubItem::ItemTaxUsedClick);
    connect(panOrderItems, &TItemsLinesPanel::lineTaxRateClicked, this, &TfrmAddASubItem::EditItemTaxRate);

    connect(grpCharges, &TItemsChargesPanel::orderCurrencyChanged, this, &TfrmAddASubItem::ApplyDialogCurrency);
    connect(grpCharges, &TItemsChargesPanel::totalsChanged, this, &TfrmAddASubItem::ShowOrderTotals);
    connect(grpCharges, &TItemsChargesPanel::deliveryTaxRateClicked, this, &TfrmAddASubItem::EditDeliveryTaxRate);
    // The discount applies on every change of the spin box; FormShow blocks this signal while
    // loading the order's own value.
    connect(txtSupplierDiscount, &QDoubleSpinBox::valueChanged, this, &TfrmAddASubItem::txtSupplierDiscountChange);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    // mrNo makes the driver go back one step.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(btnNext, &QPushButton::clicked, this, &TfrmAddASubItem::btnNextClick);
}

TfrmAddASubItem::~TfrmAddASubItem() = default;

void TfrmAddASubItem::setNextAvailable(bool available)
{
    nextAvailable_ = available;
    // Before FormShow the flag is only remembered, and FormShow applies it. Next also needs at
    // least one line unless the order already exists.
    if (Prepared)
        btnNext->setEnabled(available && (modes_.ExistingOrder || !order().Items.empty()));
}

void TfrmAddASubItem::reject()
{
    done(mrNo);
}

bool TfrmAddASubItem::ask(const QString &caption, const QString &prompt, QString &value, const AnswerCheck &check)
{
    // If askText has been cleared, this returns false, as a cancel would.
    return askText && askText(caption, prompt, value, check);
}

// -- first showing ------------------------------------------------------------------

void TfrmAddASubItem::showEvent(QShowEvent *event)
{
    // Spontaneous shows come from the window system, not from the program, and they do not prepare
    // the dialog.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

// The checks are applied in order, and later ones override earlier ones. Convert mode wins over
// copy mode, and copy mode wins over the existing and new cases. For example, CopyMode with
// QuoteMode gives "Edit a Copied Quote Request" whatever ExistingOrder says.
void TfrmAddASubItem::setCaptions()
{
    const TOrder &o = order();
    // Each caption is one text of the dictionary with the number in its place.
    QString heading = text("Add a new Order: Add Order Items");
    QString caption = text("Add a new Order: %1 - Step 2 of 4").arg(o.PurchaseOrderNo);
    if (modes_.ExistingOrder && modes_.QuoteMode) {
        heading = text("Edit an existing Quote Request: Items");
        caption = text("Edit an existing Quote Request: %1 - Step 1 of 1").arg(o.QuoteNumber);
    } else if (modes_.ExistingOrder) {
        heading = text("Edit an existing Order: Order Items");
        caption = text("Edit an existing Order: %1 - Step 1 of 1").arg(o.PurchaseOrderNo);
    } else if (modes_.MultiQuoteMode) {
        heading = text("Add Multiple Quote Requests: Add Items");
        caption = text("Add Multiple Quote Requests - Step 2 of 4");
    } else if (modes_.QuoteMode) {
        heading = text("Add a new Quote Request: Add Items");
        caption = text("Add a new Quote Request: %1 - Step 2 of 4").arg(o.QuoteNumber);
    }
    if (modes_.CopyMode && modes_.QuoteMode) {
        heading = text("Edit a Copied Quote Request: Items");
        caption = text("Edit a Copied Quote Request: %1 - Step 2 of 4").arg(o.QuoteNumber);
    } else if (modes_.CopyMode) {
        heading = text("Edit a Copied Order: Order Items");
        caption = text("Edit a Copied Order: %1 - Step 2 of 4").arg(o.PurchaseOrderNo);
    }
    if (modes_.ConvertMode) {
        heading = text("Convert Quotation Request to Purchase Order: Items");
        caption = text("Convert Quotation Request to Purchase Order: %1 - Step 2 of 4").arg(o.PurchaseOrderNo);
    }
    lblFormCaption->setText(heading);
    setWindowTitle(caption);
}

void TfrmAddASubItem::FormShow()
{
    // FormShow runs once per dialog, so going back to this step keeps the user's choices.
    if (Prepared)
        return;
    WaitCursor wait;
    TOrder &o = order();
    // The step is prepared before anything reads the order to display it.
    step_->Prepare();
    FillItemGrid();
    ClearProductChoice();
    // Prepared is set here, so that later setNextAvailable calls act on the button directly.
    Prepared = true;
    setCaptions();

    elbtnAddNewSubitem->setEnabled(true);
    panOrderItems->lineButtonsEnabled(false);
    btnNext->setEnabled(nextAvailable_ && (modes_.ExistingOrder || !o.Items.empty()));
    grpOrderTotals->showTaxCaptions();
    grpCharges->showOrderCharges();
    ShowOrderTotals();
    grpCharges->fillLists();

    {
        // The order's discount is loaded with the signals blocked and then applied by a direct
        // call. That way it takes effect even when it equals the box's current value, which
        // setValue alone would not signal.
        const QSignalBlocker quiet(txtSupplierDiscount);
        txtSupplierDiscount->setValue(o.OrderDiscount);
    }
    txtSupplierDiscountChange(txtSupplierDiscount->value());
    panProducts->showPages();
    // Quote requests carry no prices, so the price controls and the totals are hidden.
    if (modes_.QuoteMode) {
        grpCharges->hidePrices();
        grpOrderTotals->setVisible(false);
        btnEditSelectedItemPrice->setVisible(false);
    }
    RefreshProductTrees();
    panProducts->activeTree()->setFocus();
    // Grid row r shows line r - 1, and row 0 is not a line. This pair of calls ends with row 1,
    // the first line, selected.
    if (modes_.ConvertMode && !o.Items.empty()) {
        panOrderItems->selectRow(0);
        panOrderItems->selectRow(1);
    }
}

// -- between the catalogue and the lines --------------------------------------------

void TfrmAddASubItem::treeSelectionChanged()
{
    // A catalogue pick by the user marks changes pending. Picks made while a line is being shown
    // (Synchronising) do not.
    if (!Synchronising)
        PendingChanges = true;
    ShowOrderUnits();
}

void TfrmAddASubItem::ShowOrderUnits()
{
    const int productID = panProducts->chosenProductID();
    // -1 means no product is chosen, and the units label is then cleared.
    if (productID == -1) {
        panOrderItems->lblOrderUnits->clear();
        return;
    }
    panOrderItems->lblOrderUnits->setText(data_.orderUnitsLabel(productID));
}

void TfrmAddASubItem::ClearProductChoice()
{
    panProducts->clearChoice();
    panOrderItems->clearQuantity();
}

void TfrmAddASubItem::FillItemGrid()
{
    panOrderItems->FillItemGrid();
    // The refill drops the selection, so the remembered row is reset. Otherwise the next selection
    // could be taken for a repeat and ignored.
    LastSelectedRow = -1;
}

void TfrmAddASubItem::keepingGridSelection(const std::function<void()> &fill)
{
    const int row = panOrderItems->selectedLine() + 1;
    const QScopedValueRollback quiet(SuppressPrompt, true);
    fill();
    if (row > 0)
        panOrderItems->selectRow(row);
}

void TfrmAddASubItem::gridSelectionChanged()
{
    const int row = panOrderItems->selectedRow();
    // With no row selected, the line buttons are disabled and any unapplied edit is dropped
    // without asking.
    if (row < 0) {
        panOrderItems->lineButtonsEnabled(false);
        PendingChanges = false;
        ClearProductChoice();
        LastSelectedRow = -1;
        return;
    }
    // Reselecting the same row does nothing. This happens after a declined prompt puts the old row
    // back.
    if (row == LastSelectedRow)
        return;
    // The discard question is asked only when the user has unapplied edits and the Update button
    // is enabled.
    if (PendingChanges && elbtnUpdateSubitem->isEnabled()) {
        // While the grid is being refilled, the change is ignored: the pending edit and
        // LastSelectedRow stay as they were.
        if (SuppressPrompt)
            return;
        if (ShowTaskMessage(text("Selecting a new item will cancel your changes which have not \r\nyet been applied.  "
                                 "Do you want to cancel the pending changes?"),
                            IconWarning, ButtonYes | ButtonNo)
            != mrYes) {
            // Declining puts the selection back on the previous row and keeps the edit.
            panOrderItems->selectRowQuietly(LastSelectedRow);
            return;
        }
        PendingChanges = false;
    }
    // Row r shows line r - 1; row 0 only disables the line buttons.
    if (row > 0) {
        const TOrderItem &line = *order().Items[std::size_t(row - 1)];
        {
            // Synchronising is on while the line is copied into the catalogue and the quantity
            // box, so those writes do not mark changes pending.
            const QScopedValueRollback sync(Synchronising, true);
            panProducts->showLine(line);
            edProductQuantity->setText(QuantityEntryText(line.Quantity));
        }
        panOrderItems->lineButtonsEnabled(true);
        ShowOrderUnits();
    } else {
        panOrderItems->lineButtonsEnabled(false);
    }
    LastSelectedRow = row;
}

// -- the line operations ------------------------------------------------------------

void TfrmAddASubItem::elbtnAddNewSubitemClick()
{
    TChosenPrice choice;
    if (!panProducts->GetChosenPrice(choice))
        return;
    ShowOrderUnits();
    // The currency and delivery cost are remembered because AddLine may change them even when it
    // refuses the line. If the currency changed on a failed add, it is applied to the whole dialog
    // before returning.
    const QString oldCurrency = order().OrderCurrency;
    const double oldDelivery = order().DeliveryCost;
    if (!step_->AddLine(choice, edProductQuantity->text(), panOrderItems->lblOrderUnits->text())) {
        if (order().OrderCurrency != oldCurrency)
            ApplyDialogCurrency();
        return;
    }
    PendingChanges = false;
    // A changed delivery cost no longer matches the shown delivery charge name, so the name is
    // cleared.
    if (order().DeliveryCost != oldDelivery)
        lblDeliveryChargeName->clear();
    grpCharges->showCurrency();
    FillItemGrid();
    grpCharges->ShowDeliveryTaxes();
    ShowOrderTotals();
    panOrderItems->lineButtonsEnabled(false);
    // After a successful add the order has a line, so only the driver's flag decides whether Next
    // is enabled.
    btnNext->setEnabled(nextAvailable_);
    ClearProductChoice();
    panProducts->activeTree()->setFocus();
    // This flag is cleared again after the catalogue and quantity have been reset.
    PendingChanges = false;
}

void TfrmAddASubItem::elbtnUpdateSubitemClick()
{
    double quantity = 0;
    QString problems;
    // The quantity is checked first, so a bad quantity is reported before the selection or the
    // price is looked at.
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
    if (!panProducts->GetChosenPrice(choice))
        return;
    ShowOrderUnits();
    if (!step_->UpdateLine(position, choice, edProductQuantity->text(), panOrderItems->lblOrderUnits->text()))
        return;
    grpCharges->showCurrency();
    FillItemGrid();
    grpCharges->ShowDeliveryTaxes();
    ShowOrderTotals();
    panOrderItems->lineButtonsEnabled(false);
    PendingChanges = false;
    ClearProductChoice();
    panProducts->activeTree()->setFocus();
}

void TfrmAddASubItem::btnRemoveItemClick()
{
    const int position = selectedLine();
    // Both failures return early, but only a missing selection is reported here; when the step
    // refuses the removal, this method shows nothing.
    if (position < 0 || !step_->RemoveLine(position)) {
        if (position < 0)
            ShowInfoMessage(text("Please select an Order Item."));
        return;
    }
    FillItemGrid();
    ShowOrderTotals();
    panOrderItems->lineButtonsEnabled(false);
    PendingChanges = false;
    ClearProductChoice();
    panProducts->activeTree()->setFocus();
    LastSelectedRow = -1;
}

void TfrmAddASubItem::btnEditSelectedItemPriceClick()
{
    const int position = selectedLine();
    if (position < 0) {
        ShowInfoMessage(text("Please select an Order Item."));
        return;
    }
    // The current price is offered in the program's price mask. SetLinePrice then decides whether
    // the answer is accepted.
    QString answer = masks_.price(order().Items[std::size_t(position)]->Price);
    if (!ask(text("Edit Order Item Per-Product Price"), text("Per-Product Price will be changed to:"), answer))
        return;
    if (!step_->SetLinePrice(position, answer))
        return;
    // The grid is refilled with the edited line still selected and the pending question silenced.
    keepingGridSelection([this] { FillItemGrid(); });
    ShowOrderTotals();
}

void TfrmAddASubItem::ItemTaxUsedClick(int position, int tax, bool used)
{
    // Positions from the grid's signal are checked against the order's lines, and out-of-range
    // ones are ignored.
    if (position < 0 || position >= int(order().Items.size()))
        return;
    step_->SetLineTaxUsed(position, tax, used);
    // Only that cell is redrawn; the grid is not refilled.
    panOrderItems->showLineTaxUsed(position, tax, used);
    ShowOrderTotals();
}

TfrmAddASubItem::AnswerCheck TfrmAddASubItem::rateCheck() const
{
    // The check captures this dialog, so it is valid only while the dialog lives; ask uses it
    // within one modal box.
    return [this](const QString &answer) { return step_->AcceptRate(answer); };
}

void TfrmAddASubItem::EditItemTaxRate(int position, int tax)
{
    if (position < 0 || position >= int(order().Items.size()))
        return;
    const TOrderItem &line = *order().Items[std::size_t(position)];
    // tax 1 edits Tax1Rate, and any other value edits Tax2Rate.
    QString answer = RateValueText(tax == 1 ? line.Tax1Rate : line.Tax2Rate);
    // On OK, the box runs the step's AcceptRate, so a refused rate stays in the box.
    // SetLineTaxRate then stores the accepted answer.
    if (!ask(step_->ItemRateCaption(tax), step_->ItemRatePrompt(tax), answer, rateCheck()))
        return;
    if (!step_->SetLineTaxRate(position, tax, answer))
        return;
    keepingGridSelection([this] { FillItemGrid(); });
    ShowOrderTotals();
}

// -- totals, currency and charges ---------------------------------------------------

void TfrmAddASubItem::ShowOrderTotals()
{
    grpOrderTotals->ShowOrderTotals(order());
}

void TfrmAddASubItem::ApplyDialogCurrency()
{
    // The step applies the currency first. Then the charges, the grid (keeping its selection), the
    // delivery taxes and the totals are redrawn.
    step_->ApplyDialogCurrency();
    grpCharges->showCurrency();
    keepingGridSelection([this] { FillItemGrid(); });
    grpCharges->ShowDeliveryTaxes();
    ShowOrderTotals();
}

void TfrmAddASubItem::EditDeliveryTaxRate(int tax)
{
    const TOrder &o = order();
    // As for lines, tax 1 reads DeliveryTax1 and any other value reads DeliveryTax2.
    QString answer = RateValueText(tax == 1 ? o.DeliveryTax1 : o.DeliveryTax2);
    if (!ask(step_->DeliveryRateCaption(tax), step_->DeliveryRatePrompt(tax), answer, rateCheck()))
        return;
    if (!step_->SetDeliveryTaxRate(tax, answer))
        return;
    grpCharges->showDeliveryTaxRate(tax);
    grpCharges->ShowDeliveryTaxes();
    ShowOrderTotals();
}

void TfrmAddASubItem::txtSupplierDiscountChange(double value)
{
    // When SetDiscount returns false, the displays are left as they are.
    if (!step_->SetDiscount(value))
        return;
    keepingGridSelection([this] { FillItemGrid(); });
    grpCharges->ShowDeliveryTaxes();
    ShowOrderTotals();
}

void TfrmAddASubItem::btnNextClick()
{
    // A discount typed outside 0 to 100 is refused before anything else.
    if (!TakeTypedNumbers(this))
        return;
    // Finish gets the typed advance payment and note, and the carrier and payment method as their
    // labels show them. If it refuses, the dialog stays open.
    if (!step_->Finish(txtAdvancePayment->text(), txtOrderNoteEntry->text(), lblCarrierChosen->text(),
                       lblPaymentMethod->text()))
        return;
    // mrYes makes the driver go on to the next step.
    done(mrYes);
}
