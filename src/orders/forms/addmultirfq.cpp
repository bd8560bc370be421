/*
 * Step 1 of the multiple quote request wizard. The user moves suppliers from the left-hand list
 * into the quote list and fills in the delivery address, description, department or project code
 * and required delivery date, which are written straight into the wizard's working order. Each
 * non-spontaneous showing prepares new quote requests unless Prepared is set, reloads the two pick
 * lists and offers a number; an automatic offer numbers the quote rows from its counter. While
 * loading_ is set, the control handlers leave the order alone. Next checks what is missing, stores
 * the chosen rows in wizard_.QuoteRequests, locks the choice and ends with mrYes.
 */
#include "orders/forms/addmultirfq.h"

#include "core/appglobals.h"
#include "core/forms/dateinput.h"
#include "core/forms/formparts.h"
#include "core/forms/returninfield.h"
#include "core/messages.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "reference/forms/referencedialogs.h"
#include "orders/multiquote.h"
#include "platform/clock.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

using FormParts::text;

namespace {

// These roles are this file's own. A delivery entry keeps its ShippingID under IdRole and its
// address text under TextRole, and a supplier row keeps its supplier key under IdRole.
constexpr int IdRole = Qt::UserRole;
constexpr int TextRole = Qt::UserRole + 1;

} // namespace

// Builds and wires the controls only; nothing is read from the database until the dialog is shown.
TfrmAddMultiRFQ::TfrmAddMultiRFQ(QWidget *owner, TOrderWizard &wizard)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                         | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , wizard_(wizard)
{
    setObjectName(QStringLiteral("TfrmAddMultiRFQ"));
    lblFormCaption = new QLabel(text("Add Multiple Quote Requests: Basics"), this);
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));
    QFont bold = lblFormCaption->font();
    bold.setBold(true);
    lblFormCaption->setFont(bold);
    setWindowTitle(text("Add Multiple Quote Requests - Step 1 of 4"));

    auto *grpSuppliers = new QGroupBox(text("Suppliers"), this);
    treeContactList = new QTreeWidget(grpSuppliers);
    treeContactList->setObjectName(QStringLiteral("treeContactList"));
    treeContactList->setHeaderHidden(true);
    treeContactList->setRootIsDecorated(false);
    treeContactList->setAccessibleName(text("Suppliers"));
    txtSupplierSearch = new QLineEdit(grpSuppliers);
    txtSupplierSearch->setObjectName(QStringLiteral("txtSupplierSearch"));
    btnSupplierSearch = FormParts::button(text("Search"), "btnSupplierSearch", grpSuppliers);
    auto *search = new QHBoxLayout;
    search->addWidget(FormParts::labelFor(text("Find:"), txtSupplierSearch, grpSuppliers));
    search->addWidget(txtSupplierSearch, 1);
    search->addWidget(btnSupplierSearch);
    auto *suppliersLayout = new QVBoxLayout(grpSuppliers);
    suppliersLayout->addWidget(treeContactList, 1);
    suppliersLayout->addLayout(search);

    auto *grpQuotes = new QGroupBox(this);
    auto *lblQuoteList = new QLabel(text("Selected Suppliers for Quote Requests:"), grpQuotes);
    treeQuoteList = new QTreeWidget(grpQuotes);
    treeQuoteList->setAccessibleName(lblQuoteList->text());
    treeQuoteList->setObjectName(QStringLiteral("treeQuoteList"));
    // The supplier key is kept as visible column text, and chosen() and Remove read it back with
    // toInt.
    treeQuoteList->setHeaderLabels({text("Supplier"), text("SupplierID"), text("Quote Request No.")});
    treeQuoteList->setRootIsDecorated(false);
    // With no edit triggers, a number cell can be edited only through the explicit editItem call
    // in the double-click handler, and only on rows that Add made editable.
    treeQuoteList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblQuoteList->setBuddy(treeQuoteList);
    btnAddSupplier = FormParts::button(text("Add"), "btnAddSupplier", grpQuotes);
    btnRemoveSupplier = FormParts::button(text("Remove"), "btnRemoveSupplier", grpQuotes);
    auto *quoteButtons = new QHBoxLayout;
    quoteButtons->addWidget(btnAddSupplier);
    quoteButtons->addWidget(btnRemoveSupplier);
    quoteButtons->addStretch();
    auto *quotesLayout = new QVBoxLayout(grpQuotes);
    quotesLayout->addWidget(lblQuoteList);
    quotesLayout->addWidget(treeQuoteList, 1);
    quotesLayout->addLayout(quoteButtons);

    grpOrderInformation = new QGroupBox(text("Order Information"), this);
    cboShippingAddress = new QComboBox(grpOrderInformation);
    cboShippingAddress->setObjectName(QStringLiteral("cboShippingAddress"));
    txtShippingAddress = new QLabel(grpOrderInformation);
    txtShippingAddress->setObjectName(QStringLiteral("txtShippingAddress"));
    txtShippingAddress->setWordWrap(true);
    edOrderName = new QLineEdit(grpOrderInformation);
    edOrderName->setObjectName(QStringLiteral("edOrderName"));
    edOrderName->setMaxLength(40);
    txtDepartmentCode = new QLineEdit(grpOrderInformation);
    txtDepartmentCode->setObjectName(QStringLiteral("txtDepartmentCode"));
    cboDepartmentCode = new QComboBox(grpOrderInformation);
    cboDepartmentCode->setObjectName(QStringLiteral("cboDepartmentCode"));
    cboDepartmentCode->setAccessibleName(text("Department codes"));
    dtpEstimatedCompletionDate = new QDateTimeEdit(grpOrderInformation);
    dtpEstimatedCompletionDate->setObjectName(QStringLiteral("dtpEstimatedCompletionDate"));
    calendarDateInput(dtpEstimatedCompletionDate);
    longDateInput(dtpEstimatedCompletionDate);
    lblDueDays = new QLabel(grpOrderInformation);
    lblDueDays->setObjectName(QStringLiteral("lblDueDays"));
    auto *info = new QGridLayout(grpOrderInformation);
    info->addWidget(FormParts::labelFor(text("Delivery Address"), cboShippingAddress, grpOrderInformation), 0, 0);
    info->addWidget(cboShippingAddress, 0, 1, 1, 2);
    info->addWidget(txtShippingAddress, 1, 1, 1, 2);
    info->addWidget(FormParts::labelFor(text("Description"), edOrderName, grpOrderInformation), 2, 0);
    info->addWidget(edOrderName, 2, 1, 1, 2);
    info->addWidget(FormParts::labelFor(text("Department / Project Code"), txtDepartmentCode, grpOrderInformation), 3,
                    0);
    info->addWidget(txtDepartmentCode, 3, 1);
    auto *codes = new QHBoxLayout;
    codes->addWidget(FormParts::labelFor(text("or choose:"), cboDepartmentCode, grpOrderInformation));
    codes->addWidget(cboDepartmentCode, 1);
    info->addLayout(codes, 3, 2);
    info->addWidget(FormParts::labelFor(text("Required Delivery Date"), dtpEstimatedCompletionDate,
                                        grpOrderInformation),
                    4, 0);
    info->addWidget(dtpEstimatedCompletionDate, 4, 1);
    info->addWidget(lblDueDays, 4, 2);

    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("Cancel"), "btnCancel", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);
    btnNext->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnNext);

    auto *top = new QHBoxLayout;
    top->addWidget(grpSuppliers, 1);
    top->addWidget(grpQuotes, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFormCaption);
    layout->addLayout(top, 1);
    layout->addWidget(grpOrderInformation);
    layout->addLayout(buttons);
    FormParts::openAtSize(this, QSize(860, 620));

    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    // Cancel and Esc end with mrNo, but the close box ends with mrCancel, so the caller can tell
    // the two apart.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(btnAddSupplier, &QPushButton::clicked, this, [this] { btnAddSupplierClick(); });
    connect(btnRemoveSupplier, &QPushButton::clicked, this, [this] { btnRemoveSupplierClick(); });
    connect(btnSupplierSearch, &QPushButton::clicked, this, [this] { btnSupplierSearchClick(); });
    connect(txtSupplierSearch, &QLineEdit::returnPressed, this, [this] { btnSupplierSearchClick(); });
    connect(treeContactList, &QTreeWidget::itemDoubleClicked, this, [this] { btnAddSupplierClick(); });
    connect(treeQuoteList, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item, int column) {
        // Only the number can be typed, and only when it is not automatic.
        if (column == ColNumber && !App().Settings.GenerateQuoteNo)
            treeQuoteList->editItem(item, ColNumber);
    });
    // The -2 key marks the trailing "Edit this list." entry. The reload reselects by the order's
    // ShippingAddressID, which this branch left unchanged, so the previous address is selected
    // again rather than the edit entry.
    connect(cboShippingAddress, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_)
            return;
        if (index >= 0 && cboShippingAddress->itemData(index, IdRole).toInt() == -2) {
            ReferenceDialogs::manageLookup(this, LookupTable::DeliveryAddresses);
            LoadDeliveryAddresses();
            return;
        }
        // Index -1 (a cleared list) empties the address text and sets the order's address to -1.
        txtShippingAddress->setText(index >= 0 ? cboShippingAddress->itemData(index, TextRole).toString() : QString());
        wizard_.order().ShippingAddressID = index >= 0 ? cboShippingAddress->itemData(index, IdRole).toInt() : -1;
    });
    // Activated fires only on a user choice. The picked code is copied into the text field, whose
    // textChanged then writes it to the order.
    connect(cboDepartmentCode, &QComboBox::activated, this, [this](int index) {
        if (index >= 0)
            txtDepartmentCode->setText(cboDepartmentCode->itemText(index));
    });
    // Enter moves on through the basics once each is filled in.
    connect(cboShippingAddress, &QComboBox::activated, this, [this](int index) {
        // Requiring a key above 0 keeps the -2 edit entry from moving focus on.
        if (index >= 0 && cboShippingAddress->itemData(index, IdRole).toInt() > 0)
            edOrderName->setFocus();
    });
    connect(edOrderName, &QLineEdit::returnPressed, this, [this] {
        if (!edOrderName->text().isEmpty())
            txtDepartmentCode->setFocus();
    });
    connect(txtDepartmentCode, &QLineEdit::returnPressed, this, [this] {
        if (!txtDepartmentCode->text().isEmpty())
            dtpEstimatedCompletionDate->setFocus();
    });
    // Every edit goes straight into the working order, except while loading_ is set, when
    // ApplyBasics returns at once.
    connect(edOrderName, &QLineEdit::textChanged, this, [this] { ApplyBasics(); });
    connect(txtDepartmentCode, &QLineEdit::textChanged, this, [this] { ApplyBasics(); });
    connect(dtpEstimatedCompletionDate, &QDateTimeEdit::dateTimeChanged, this, [this] { ApplyBasics(); });
    // Enter in the date goes on to Next; in the other fields it does only
    // what they say.
    dtpEstimatedCompletionDate->installEventFilter(this);
    for (QLineEdit *field : {txtSupplierSearch, edOrderName, txtDepartmentCode})
        KeepReturnInField(field);
}

// Return or Enter in the date field is consumed even when Next is disabled, so it never reaches
// the default button by another path.
bool TfrmAddMultiRFQ::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dtpEstimatedCompletionDate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (btnNext->isEnabled())
                btnNext->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAddMultiRFQ::setNextAvailable(bool available)
{
    // The flag is remembered so that the scope guard in btnNextClick restores this value instead
    // of always re-enabling Next.
    nextAvailable_ = available;
    btnNext->setEnabled(available);
}

void TfrmAddMultiRFQ::reject()
{
    done(mrNo);
}

// The event is ignored and done() closes the dialog with its own result code.
void TfrmAddMultiRFQ::closeEvent(QCloseEvent *event)
{
    // The close box abandons the whole wizard.
    event->ignore();
    done(mrCancel);
}

// Spontaneous shows, such as a restore by the window system, change nothing. Every other show
// reloads addresses and codes and offers a number again, while Prepared guards only the
// preparation of a new order. loading_ is cleared before the final ApplyBasics, so the controls'
// values reach the order.
void TfrmAddMultiRFQ::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (!Prepared)
        PrepareNewQuoteRequests();
    LoadDeliveryAddresses();
    LoadDepartmentCodes();
    LoadPONumberSettings();
    const TNumberOffer offer = OfferOrderNumber(wizard_.db(), App().Settings, true);
    // When the number is automatic, the offered text is kept on the wizard and the counter numbers
    // the quote rows; otherwise the offered text is cleared.
    if (offer.Automatic) {
        wizard_.OfferedNumber = offer.Text;
        offeredCounter_ = offer.Counter;
        NumberRows();
    } else {
        wizard_.OfferedNumber.clear();
    }
    loading_ = false;
    ApplyBasics();
}

void TfrmAddMultiRFQ::PrepareNewQuoteRequests()
{
    // The rollback sets loading_ for this scope and restores its earlier value on return, so the
    // clears and the date below do not write back into the freshly prepared order.
    const QScopedValueRollback quiet(loading_, true);
    treeQuoteList->clear();
    txtDepartmentCode->clear();
    wizard_.Modes.QuoteMode = true;
    wizard_.Modes.MultiQuoteMode = true;
    const QDateTime now = Clock::now();
    wizard_.PrepareNewOrder(App().Settings, now);
    wizard_.QuoteRequests.clear();
    LoadSupplierChoices();
    // The date control starts from the due date that PrepareNewOrder gave the order.
    dtpEstimatedCompletionDate->setDateTime(wizard_.order().OrderDueDate);
    edOrderName->clear();
    Prepared = true;
}

// Builds one supplier row. It is used both when loading the list and when a supplier returns from
// the quote list, so both kinds of row carry the key and tooltip the same way.
QTreeWidgetItem *TfrmAddMultiRFQ::supplierRow(int supplierID, const QString &rowText, const QString &hint)
{
    auto *item = new QTreeWidgetItem(QStringList{rowText});
    item->setData(0, IdRole, supplierID);
    item->setToolTip(0, hint);
    return item;
}

// Whatever was read is listed even when the read reports failure, and the message then follows.
void TfrmAddMultiRFQ::LoadSupplierChoices()
{
    treeContactList->clear();
    QList<TOrderSupplier> suppliers;
    const bool read = wizard_.data().readSuppliers(suppliers);
    for (const TOrderSupplier &s : suppliers)
        treeContactList->addTopLevelItem(supplierRow(s.SupplierID, SupplierChoiceText(s), SupplierChoiceHint(s)));
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Suppliers."));
}

// Selection rule: an exact match with the order's ShippingAddressID wins; otherwise, when the
// order has no address (-1), the first default entry is chosen and written into the order.
// Example: entries 3 (default) and 7 with order -1 select index 0 and set the order to 3; with
// order 7 they select index 1.
void TfrmAddMultiRFQ::LoadDeliveryAddresses()
{
    const QScopedValueRollback quiet(loading_, true);
    QList<TDeliveryChoice> addresses;
    const bool read = wizard_.data().readDeliveryAddresses(addresses);
    cboShippingAddress->clear();
    txtShippingAddress->clear();
    TOrder &o = wizard_.order();
    int chosen = -1;
    for (const TDeliveryChoice &a : addresses) {
        cboShippingAddress->addItem(a.CompanyName);
        const int i = cboShippingAddress->count() - 1;
        cboShippingAddress->setItemData(i, a.ShippingID, IdRole);
        cboShippingAddress->setItemData(i, a.Text, TextRole);
        if (a.ShippingID == o.ShippingAddressID)
            chosen = i;
        else if (chosen < 0 && a.IsDefault && o.ShippingAddressID == -1) {
            chosen = i;
            o.ShippingAddressID = a.ShippingID;
        }
    }
    cboShippingAddress->addItem(text("Edit this list."));
    cboShippingAddress->setItemData(cboShippingAddress->count() - 1, -2, IdRole);
    // With no match, index -1 leaves the list empty-looking. loading_ is still set, so the change
    // handler returns early, and the address label is filled here instead.
    cboShippingAddress->setCurrentIndex(chosen);
    if (chosen >= 0)
        txtShippingAddress->setText(cboShippingAddress->itemData(chosen, TextRole).toString());
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Delivery Addresses."));
}

void TfrmAddMultiRFQ::LoadDepartmentCodes()
{
    const QScopedValueRollback quiet(loading_, true);
    QList<TDepartmentCodeChoice> codes;
    const bool read = wizard_.data().readDepartmentCodes(codes);
    cboDepartmentCode->clear();
    for (const TDepartmentCodeChoice &c : codes) {
        cboDepartmentCode->addItem(c.Code);
        // A default code fills the field only when both the order's code and the field are empty.
        // After that the field is no longer empty, so the first default wins and a user's code is
        // never replaced.
        if (c.IsDefault && wizard_.order().DepartmentCode.isEmpty() && txtDepartmentCode->text().isEmpty())
            txtDepartmentCode->setText(c.Code);
    }
    // The list shows no selection; the code itself lives in the text field.
    cboDepartmentCode->setCurrentIndex(-1);
    if (!read)
        ShowInfoMessage(text("An error occurred while retrieving the Department Codes."));
}

// The delivery address is not written here; the combo handler and LoadDeliveryAddresses keep
// ShippingAddressID.
void TfrmAddMultiRFQ::ApplyBasics()
{
    if (loading_)
        return;
    TOrder &o = wizard_.order();
    o.OrderName = edOrderName->text();
    o.OrderDueDate = dtpEstimatedCompletionDate->dateTime();
    o.DepartmentCode = txtDepartmentCode->text();
    lblDueDays->setText(DueDaysText(o.OrderDueDate, Clock::now(), true));
}

// Runs after every add and remove. It rebuilds all numbers from the same prefix and
// offeredCounter_ in list order, and writes row i's number back into top-level item i. Hand-typed
// numbers are untouched when GenerateQuoteNo is off.
void TfrmAddMultiRFQ::NumberRows()
{
    if (!App().Settings.GenerateQuoteNo || treeQuoteList->topLevelItemCount() == 0)
        return;
    QList<TQuoteRequestTarget> rows = chosen();
    NumberQuoteRequests(rows, App().Settings.QuotePrefix, offeredCounter_);
    for (int i = 0; i < rows.size(); ++i)
        treeQuoteList->topLevelItem(i)->setText(ColNumber, rows[i].QuoteNumber);
}

// Rows are read in list order; a key column that is not a number gives 0, and the number is
// trimmed.
QList<TQuoteRequestTarget> TfrmAddMultiRFQ::chosen() const
{
    QList<TQuoteRequestTarget> rows;
    for (int i = 0; i < treeQuoteList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = treeQuoteList->topLevelItem(i);
        rows << TQuoteRequestTarget{item->text(ColSupplierID).toInt(), item->text(ColSupplier),
                                    item->text(ColNumber).trimmed()};
    }
    return rows;
}

void TfrmAddMultiRFQ::btnAddSupplierClick()
{
    // The enabled check also refuses double-click adds once LockSupplierChoice has run.
    QTreeWidgetItem *row = treeContactList->currentItem();
    if (!row || !treeContactList->isEnabled()) {
        ShowInfoMessage(text("Please select a Supplier to Add."));
        return;
    }
    // The new row starts with a blank number, which NumberRows fills only when numbering is
    // automatic.
    auto *item = new QTreeWidgetItem(QStringList{row->text(0), QString::number(row->data(0, IdRole).toInt()),
                                                 QString()});
    item->setToolTip(0, row->toolTip(0));
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    treeQuoteList->addTopLevelItem(item);
    // Taking the row out of the supplier list means a supplier cannot be added twice.
    delete treeContactList->takeTopLevelItem(treeContactList->indexOfTopLevelItem(row));
    NumberRows();
}

void TfrmAddMultiRFQ::btnRemoveSupplierClick()
{
    QTreeWidgetItem *row = treeQuoteList->currentItem();
    if (!row || !treeQuoteList->isEnabled()) {
        ShowInfoMessage(text("Please select a Supplier to Remove."));
        return;
    }
    // A removed supplier goes back at the top of the supplier list, not at its former place.
    treeContactList->insertTopLevelItem(
        0, supplierRow(row->text(ColSupplierID).toInt(), row->text(ColSupplier), row->toolTip(0)));
    delete treeQuoteList->takeTopLevelItem(treeQuoteList->indexOfTopLevelItem(row));
    NumberRows();
}

// The scan always starts at the top and stops at the first row whose text contains the term,
// ignoring case, so repeating a search finds the same row. An empty term selects the first row,
// and no match leaves the selection as it was.
void TfrmAddMultiRFQ::btnSupplierSearchClick()
{
    const QString term = txtSupplierSearch->text().trimmed();
    for (int i = 0; i < treeContactList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = treeContactList->topLevelItem(i);
        if (term.isEmpty() || item->text(0).contains(term, Qt::CaseInsensitive)) {
            treeContactList->setCurrentItem(item);
            treeContactList->scrollToItem(item);
            return;
        }
    }
}

// Nothing in this dialog enables these again. Add and Remove also check the lists' enabled state,
// so double-clicks are refused too.
void TfrmAddMultiRFQ::LockSupplierChoice()
{
    treeContactList->setEnabled(false);
    treeQuoteList->setEnabled(false);
    btnAddSupplier->setEnabled(false);
    btnRemoveSupplier->setEnabled(false);
}

void TfrmAddMultiRFQ::btnNextClick()
{
    // Next stays disabled while the checks run, and the guard restores nextAvailable_ on every
    // return path.
    btnNext->setEnabled(false);
    const auto enable = qScopeGuard([this] { btnNext->setEnabled(nextAvailable_); });
    ApplyBasics();
    QString missing;
    // Messages build up, and focus goes to the first missing field.
    if (edOrderName->text().isEmpty()) {
        missing += text("Please enter your Order Description.") + QStringLiteral("\r\n");
        edOrderName->setFocus();
    }
    if (wizard_.order().ShippingAddressID <= 0) {
        missing += text("Please enter a Delivery Address for your Order.") + QStringLiteral("\r\n");
        // Focus moves to the address only when its line is the first one so far. Example: with
        // both missing, the count is 2 and focus stays on the description.
        if (missing.count(QStringLiteral("\r\n")) == 1)
            cboShippingAddress->setFocus();
    }
    // This line has no line break and moves no focus.
    if (treeQuoteList->topLevelItemCount() == 0)
        missing += text("Please select at least one Supplier to produce a Quote Request for.");
    if (!missing.isEmpty()) {
        ShowInfoMessage(text("Please enter the following information before continuing with your Order:")
                        + QStringLiteral("\r\n\r\n\r\n") + missing);
        return;
    }
    const QList<TQuoteRequestTarget> rows = chosen();
    // A non-empty text from QuoteRequestsProblem keeps the user on this step with that message.
    const QString problem = QuoteRequestsProblem(wizard_.db(), rows);
    if (!problem.isEmpty()) {
        ShowInfoMessage(problem);
        return;
    }
    // The rows reach the wizard only after both checks pass; rows.first() below is valid because
    // an empty list was refused above.
    wizard_.QuoteRequests = rows;
    // Until the summary writes each request, the working order carries the first.
    wizard_.order().QuoteNumber = rows.first().QuoteNumber;
    // The choice is locked before the step ends with mrYes, so the supplier lists stay fixed if
    // the dialog is shown again.
    LockSupplierChoice();
    done(mrYes);
}
