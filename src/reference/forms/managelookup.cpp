/*
 * Shows the rows of one lookup table, with setTable taking every caption, link text, widget name
 * and row-height rule from the table's descriptor before the dialog is shown. Showing the dialog
 * calls ReloadList, which goes through queryRows to load the rows for the current filter and
 * FillList to rebuild the tree with the first row selected. Each keystroke in the filter restarts
 * a timer, and when it fires with a changed filter the list is queried again without touching
 * Total. Add, edit and remove run an edit dialog or RemoveLookupRow and reload with the same
 * filter on success. selected_ indexes rows_, which lists the rows in tree order.
 */
#include "reference/forms/managelookup.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/forms/returninfield.h"
#include "core/forms/commandrunner.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/waitcursor.h"
#include "core/forms/htmldelegate.h"
#include "core/messages.h"
#include "reference/forms/editlookup.h"
#include "reference/forms/lookupformparts.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

using LookupFormParts::text;

namespace {

// The names the list and the links carry in each window.
struct ControlNames {
    const char *tree;
    const char *add;
    const char *edit;
    const char *remove;
};

// DeliveryMethods gets treeCarriers with the price links, PaymentMethods and DeliveryCharges get
// treePrices with the price links, and DepartmentCodes gets treePrices with the customer links.
// The other three tables, and any value not listed, fall through to treeCarriers with the customer
// links.
ControlNames controlNamesOf(LookupTable table)
{
    switch (table) {
    case LookupTable::DeliveryMethods:
        return {"treeCarriers", "btnNewPrice", "btnEditDeliveryPrice", "lblRemoveThisPrice"};
    case LookupTable::PaymentMethods:
    case LookupTable::DeliveryCharges:
        return {"treePrices", "btnNewPrice", "btnEditDeliveryPrice", "lblRemoveThisPrice"};
    case LookupTable::DepartmentCodes:
        return {"treePrices", "btnNewCustomer", "btnEditCustomer", "lblRemoveThisCustomer"};
    case LookupTable::DeliveryAddresses:
    case LookupTable::Currencies:
    case LookupTable::OrderUnits:
        break;
    }
    return {"treeCarriers", "btnNewCustomer", "btnEditCustomer", "lblRemoveThisCustomer"};
}

// True only for a non-null, non-empty string, so a descriptor can leave a message such as
// defaultRefusal or inUse out and the matching step is skipped.
bool given(const char *text)
{
    return text && *text;
}

} // namespace

TfrmManageLookup::TfrmManageLookup(QWidget *owner)
    : QDialog(owner)
{
    FormParts::openAtSize(this, QSize(865, 487));

    grpList = new QGroupBox(this);
    treeList = new QTreeWidget(grpList);
    treeList->setColumnCount(2);
    treeList->setHeaderHidden(true);
    // Read by screen readers, which read a hidden header too.
    treeList->setHeaderLabels({text("Description"), text("Details")});
    treeList->setRootIsDecorated(false);
    treeList->setItemsExpandable(false);
    treeList->setSelectionMode(QAbstractItemView::SingleSelection);
    treeList->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeList->setAllColumnsShowFocus(true);
    treeList->setWordWrap(true);
    treeList->setColumnWidth(0, 320);
    // setTable later reaches this delegate through a static_cast to set a minimum row height, so
    // the tree's delegate must stay an HtmlItemDelegate.
    treeList->setItemDelegate(new HtmlItemDelegate(treeList));
    treeList->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(216, 228, 248), "
        "stop:1 rgb(157, 185, 235)); }"));
    treeList->header()->setStretchLastSection(true);
    auto *listLayout = new QVBoxLayout(grpList);
    listLayout->addWidget(treeList);

    grpInformation = new QGroupBox(text("Information"), this);
    edCompanyFilter = new QLineEdit(grpInformation);
    edCompanyFilter->setObjectName(QStringLiteral("edCompanyFilter"));
    // queryRows cuts the filter to this same length, so a query never uses more of the text than
    // the field can hold.
    edCompanyFilter->setMaxLength(254);
    lblFilter = LookupFormParts::labelFor(QString(), edCompanyFilter, grpInformation);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    lblFilter->setWordWrap(true);
    // Stays "0" until a reload with an empty filter succeeds.
    lblTotal = new QLabel(QStringLiteral("0"), grpInformation);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblVisible = new QLabel(QStringLiteral("0"), grpInformation);
    lblVisible->setObjectName(QStringLiteral("lblVisible"));
    auto *counters = new QFormLayout;
    counters->addRow(text("Total:"), lblTotal);
    counters->addRow(text("Visible:"), lblVisible);
    auto *infoLayout = new QVBoxLayout(grpInformation);
    infoLayout->addWidget(lblFilter);
    infoLayout->addWidget(edCompanyFilter);
    infoLayout->addLayout(counters);

    grpManage = new QGroupBox(text("Manage"), this);
    btnAdd = LookupFormParts::linkButton(QString(), grpManage);
    btnEdit = LookupFormParts::linkButton(QString(), grpManage);
    btnRemove = LookupFormParts::linkButton(QString(), grpManage);
    auto *manageLayout = new QVBoxLayout(grpManage);
    manageLayout->addWidget(btnAdd);
    manageLayout->addWidget(btnEdit);
    manageLayout->addWidget(btnRemove);

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnClose = LookupFormParts::button(text("Close"), "btnClose", this);
    btnClose->setDefault(true);

    tmrCompleteLookup = LookupFormParts::filterTimer(this, FilterDelayMs);
    // setTable inserts the header panel at index 0 of this layout through a static_cast, so the
    // dialog's layout must be a QVBoxLayout.
    LookupFormParts::listWindowLayout(this, grpList, grpInformation, grpManage, btnHelp, btnClose);
    // The header panel is added by setTable, once its title is known.

    connect(edCompanyFilter, &QLineEdit::textChanged, this, &TfrmManageLookup::edCompanyFilterChange);
    ReturnGoesToList(edCompanyFilter, treeList);
    connect(tmrCompleteLookup, &QTimer::timeout, this, &TfrmManageLookup::tmrCompleteLookupTimer);
    connect(treeList, &QTreeWidget::itemSelectionChanged, this, &TfrmManageLookup::treeSelectionChanged);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmManageLookup::AddClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmManageLookup::EditClick);
    connect(btnRemove, &QPushButton::clicked, this, &TfrmManageLookup::RemoveClick);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    // Close returns mrOk with nothing to save.
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TfrmManageLookup::setTable(LookupTable table)
{
    // d_ stays null until this call, and every handler that reads it returns early while it is
    // null.
    d_ = &Lookup(table);
    setObjectName(QLatin1String(d_->listClass));
    const QString caption = text(d_->caption);
    setWindowTitle(caption);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, LookupFormParts::headerPanel(this, caption));
    grpList->setTitle(text(d_->listGroup));
    // A list is known to a screen reader by its own name, not its frame's.
    treeList->setAccessibleName(grpList->title());
    lblFilter->setText(text(d_->filterLabel));
    btnAdd->setText(text(d_->addLink));
    btnEdit->setText(text(d_->editLink));
    btnRemove->setText(text(d_->removeLink));

    const ControlNames names = controlNamesOf(table);
    treeList->setObjectName(QLatin1String(names.tree));
    btnAdd->setObjectName(QLatin1String(names.add));
    btnEdit->setObjectName(QLatin1String(names.edit));
    btnRemove->setObjectName(QLatin1String(names.remove));
    // Tables with fixed row heights get rows at least 40 pixels high, and uniform heights let the
    // tree skip measuring each row.
    if (d_->fixedRowHeight) {
        static_cast<HtmlItemDelegate *>(treeList->itemDelegate())->setMinimumRowHeight(FixedRowHeight);
        treeList->setUniformRowHeights(true);
    }
}

void TfrmManageLookup::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, such as a restore after minimising, so
    // the list is read again only when the program itself shows the dialog.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmManageLookup::FormShow()
{
    // filterText_ starts empty, so the first show reads the whole table and sets Total; a later
    // show keeps the last filter.
    if (d_)
        ReloadList(filterText_);
}

bool TfrmManageLookup::queryRows(const QString &filter)
{
    // Counts every attempt, failed ones and those on a damaged file included.
    ++listQueries_;
    filterText_ = filter.left(edCompanyFilter->maxLength());
    QList<LookupRow> rows;
    const bool ok = LoadLookupRows(d_->table, filterText_, rows);
    // What a damaged file gave is not shown as the table's rows.
    if (ClosedForDamage(this))
        return false;
    // On a read error the rows still replace the list, so an empty list is shown, and false keeps
    // ReloadList from changing Total.
    if (!ok) {
        // A list that cannot be read is the unexpected error it would be
        // anywhere else; the dialog stays open with an empty list.
        const std::runtime_error error("The list could not be read from the database.");
        HandleApplicationException(&error);
    }
    rows_ = rows;
    FillList();
    return ok;
}

void TfrmManageLookup::ReloadList(const QString &filter)
{
    if (!d_)
        return;
    WaitCursor wait;
    // Total changes only when this query succeeded with an empty filter. With 12 rows and no
    // filter, Total and Visible both read 12; filtering down to 3 rows then sets Visible to 3
    // while Total stays 12.
    if (queryRows(filter) && filterText_.isEmpty())
        lblTotal->setText(QString::number(rows_.size()));
}

void TfrmManageLookup::FillList()
{
    // Updates are off and signals blocked while the tree is cleared and refilled, so no selection
    // signal fires per item; selected_ is therefore reset by hand.
    treeList->setUpdatesEnabled(false);
    {
        const QSignalBlocker block(treeList);
        treeList->clear();
        selected_ = -1;
        for (const LookupRow &row : rows_) {
            auto *item = new QTreeWidgetItem(treeList);
            SetCellText(item, 0, row.firstColumn);
            SetCellText(item, 1, row.secondColumn);
            // The key is stored in both columns, whichever cell is read.
            item->setData(0, Qt::UserRole, row.key);
            item->setData(1, Qt::UserRole, row.key);
        }
    }
    treeList->setUpdatesEnabled(true);
    // The direct treeSelectionChanged call below keeps selected_ right even for an empty list,
    // where no selection signal fires.
    if (treeList->topLevelItemCount() > 0) {
        QTreeWidgetItem *first = treeList->topLevelItem(0);
        treeList->setCurrentItem(first);
        first->setSelected(true);
        treeList->scrollToItem(first);
    }
    treeSelectionChanged();
    lblVisible->setText(QString::number(rows_.size()));
}

void TfrmManageLookup::edCompanyFilterChange()
{
    tmrCompleteLookup->start();
}

void TfrmManageLookup::tmrCompleteLookupTimer()
{
    tmrCompleteLookup->stop();
    // Skips the query when the text equals the last queried filter, for example after typing a
    // character and deleting it again.
    if (!d_ || edCompanyFilter->text() == filterText_)
        return;
    // Total keeps the count of the whole table.
    queryRows(edCompanyFilter->text());
}

void TfrmManageLookup::treeSelectionChanged()
{
    const QList<QTreeWidgetItem *> items = treeList->selectedItems();
    // The top-level index equals the index in rows_, because FillList adds one item per row in
    // order.
    selected_ = items.isEmpty() ? -1 : treeList->indexOfTopLevelItem(items.first());
}

bool TfrmManageLookup::runEditDialog(const LookupRow *row)
{
    const LookupTable table = d_->table;
    int result = 0;
    // Address and LoadedText forms load the record by key in edit mode, TextAndDefault gets the
    // row's text and default flag, and DeliveryCharge gets text, price and currency, or an empty
    // text, a price of 0 and no currency for a new row.
    switch (d_->editKind) {
    case LookupEditKind::Address:
        result = ShowFormModal<TfrmEditLookupAddress>(this, [&](TfrmEditLookupAddress &form) {
            form.setTable(table);
            if (row) {
                form.EditMode = true;
                form.LoadRecord(row->key);
            }
        });
        break;
    case LookupEditKind::TextAndDefault:
        result = ShowFormModal<TfrmEditLookupText>(this, [&](TfrmEditLookupText &form) {
            form.setTable(table);
            if (row)
                form.setRow(row->key, row->text, row->isDefault);
        });
        break;
    case LookupEditKind::DeliveryCharge:
        result = ShowFormModal<TfrmEditDeliveryCharge>(this, [&](TfrmEditDeliveryCharge &form) {
            form.setTable(table);
            if (row) {
                form.EditMode = true;
                form.RecordID = row->key;
                form.setValues(row->text, row->price, row->currency);
            } else {
                form.setValues(QString(), 0.0, QString());
            }
        });
        break;
    case LookupEditKind::LoadedText:
        result = ShowFormModal<TfrmEditLookupText>(this, [&](TfrmEditLookupText &form) {
            form.setTable(table);
            if (row) {
                form.EditMode = true;
                form.LoadRecord(row->key);
            }
        });
        break;
    }
    // result stays 0 if no case ran, which counts as not OK.
    return result == mrOk;
}

void TfrmManageLookup::AddClick()
{
    if (d_ && runEditDialog(nullptr))
        ReloadList(filterText_);
}

void TfrmManageLookup::EditClick()
{
    if (!d_)
        return;
    // Checked against rows_ as well, so a stale index after a reload is reported as no selection.
    if (selected_ < 0 || selected_ >= rows_.size()) {
        ShowInfoMessage(text(d_->selectFirstForEdit));
        return;
    }
    // A copy, so the row given to the edit dialog does not depend on rows_, which ReloadList
    // replaces.
    const LookupRow row = rows_.at(selected_);
    if (runEditDialog(&row))
        ReloadList(filterText_);
}

void TfrmManageLookup::RemoveClick()
{
    if (!d_)
        return;
    if (selected_ < 0 || selected_ >= rows_.size()) {
        ShowInfoMessage(text(d_->selectFirstForRemove));
        return;
    }
    const LookupRow row = rows_.at(selected_);
    // A default row is refused only when the descriptor supplies a refusal message; otherwise it
    // can be removed like any other.
    if (row.isDefault && given(d_->defaultRefusal)) {
        ShowInfoMessage(text(d_->defaultRefusal));
        return;
    }
    // Anything but Yes, closing the box included, leaves the row in place.
    if (ShowTaskMessage(text(d_->confirmRemove), IconQuestion, ButtonYes | ButtonNo) != mrYes)
        return;
    // After a failed removal nothing is shown if the dialog was closed for a damaged file or the
    // descriptor has no in-use message; inUseWarning chooses a warning box over a plain
    // information message.
    if (RemoveLookupRow(d_->table, row)) {
        ReloadList(filterText_);
        ShowInfoMessage(text(d_->removed));
    } else if (!ClosedForDamage(this) && given(d_->inUse)) {
        if (d_->inUseWarning)
            ShowTaskMessage(text(d_->inUse), IconWarning, ButtonOk);
        else
            ShowInfoMessage(text(d_->inUse));
    }
}
