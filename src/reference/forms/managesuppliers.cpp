/*
 * Manages suppliers in a two-column grid, with toolbar commands to add, edit, delete, import,
 * export and print or preview the list. records_ holds the suppliers read from the database. Each
 * grid row stores its SupplierID in Qt::UserRole, which ties the row back to records_. Adding and
 * importing reread everything. Editing rereads and redraws only the edited supplier. Deleting
 * removes records from records_ and refills the grid from it. Import, export and the list report
 * stay disabled until setServices supplies a ReferenceFormServices that offers them. changed_ is
 * set by every stored change so the caller can react.
 */
#include "reference/forms/managesuppliers.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "core/forms/formparts.h"
#include "reference/forms/lookupformparts.h"
#include "reference/forms/supplierdialogs.h"
#include "reference/forms/referenceformservices.h"
#include "reference/supplierrows.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

using LookupFormParts::text;

namespace {

// Initial width, in pixels, of the Supplier column; the Details column stretches over the rest.
constexpr int SupplierColumnWidth = 300;

// Joins two message paragraphs with a blank line between them.
QString paragraphs(const QString &first, const QString &second)
{
    return first + QStringLiteral("\n\n") + second;
}

} // namespace

TfrmManageCustomers::TfrmManageCustomers(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmManageCustomers"));
    const QString caption = text("Manage Suppliers");
    setWindowTitle(caption);
    // The window can be maximised to give the grid more room.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    FormParts::openAtSize(this, QSize(800, 600));

    tbCustomers = new QToolBar(this);
    tbCustomers->setObjectName(QStringLiteral("tbCustomers"));
    // Adds one toolbar action with a translated caption and the given object name.
    auto action = [this](const char *name, const char *caption) {
        auto *a = tbCustomers->addAction(text(caption));
        a->setObjectName(QLatin1String(name));
        return a;
    };
    tbiAddCustomer = action("tbiAddCustomer", "Add Supplier");
    tbiEditCustomer = action("tbiEditCustomer", "Edit Supplier");
    tbiDeleteCustomers = action("tbiDeleteCustomers", "Delete Supplier(s)");
    tbCustomers->addSeparator();
    tbiImportCustomers = action("tbiImportCustomers", "Import Supplier");
    TBXItem1 = action("TBXItem1", "Export Supplier");
    tbCustomers->addSeparator();
    tbiPrintCustomerList = action("tbiPrintCustomerList", "Print List");
    tbiPreviewCustomerList = action("tbiPreviewCustomerList", "Preview List");
    tbCustomers->addSeparator();
    FormParts::showPictures(tbCustomers, {
        {tbiAddCustomer, "list-add", QStyle::SP_FileDialogNewFolder},
        {tbiEditCustomer, "document-properties", QStyle::SP_FileDialogDetailedView},
        {tbiDeleteCustomers, "edit-delete", QStyle::SP_TrashIcon},
        {tbiImportCustomers, "document-import", QStyle::SP_ArrowDown},
        {TBXItem1, "document-export", QStyle::SP_ArrowUp},
        {tbiPrintCustomerList, "document-print", QStyle::SP_ComputerIcon},
        {tbiPreviewCustomerList, "document-print-preview", QStyle::SP_FileDialogContentsView},
    });
    // The count stands beside the window's buttons: on the toolbar it would
    // take the room of a command in the longer languages.
    tblnkTotalCustomers = new QLabel(this);
    tblnkTotalCustomers->setObjectName(QStringLiteral("tblnkTotalCustomers"));
    // Offered once the parts of the program that carry them out are given.
    for (QAction *a : {tbiImportCustomers, TBXItem1, tbiPrintCustomerList, tbiPreviewCustomerList})
        a->setEnabled(false);
    FormParts::commandKeys(this, tbiAddCustomer, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    FormParts::commandKeys(this, tbiEditCustomer, {QKeySequence(Qt::Key_F2)});
    FormParts::commandKeys(this, tbiDeleteCustomers, {QKeySequence(Qt::Key_Delete)});
    FormParts::commandKeys(this, tbiImportCustomers, {QKeySequence(Qt::CTRL | Qt::Key_I)});
    FormParts::commandKeys(this, TBXItem1, {QKeySequence(Qt::CTRL | Qt::Key_E)});
    FormParts::commandKeys(this, tbiPrintCustomerList, {QKeySequence(Qt::CTRL | Qt::Key_P)});
    FormParts::commandKeys(this, tbiPreviewCustomerList, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});

    panCustomers = new QStackedWidget(this);
    panCustomers->setObjectName(QStringLiteral("panCustomers"));
    // Shown in the stacked panel while FillSupplierGrid rebuilds the rows.
    lblProcessing = new QLabel(text("Please wait while your Customers' Details are processed..."), panCustomers);
    lblProcessing->setObjectName(QStringLiteral("lblProcessing"));
    lblProcessing->setAlignment(Qt::AlignCenter);
    sgrdCustomers = new QTreeWidget(panCustomers);
    sgrdCustomers->setObjectName(QStringLiteral("sgrdCustomers"));
    sgrdCustomers->setAccessibleName(text("Suppliers"));
    // Column 0 holds the name cell and column 1 the details cell written by RenderSupplierRow.
    sgrdCustomers->setColumnCount(2);
    sgrdCustomers->setHeaderLabels({text("Supplier"), text("Details")});
    sgrdCustomers->setRootIsDecorated(false);
    sgrdCustomers->setItemsExpandable(false);
    sgrdCustomers->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows are chosen as one range.
    sgrdCustomers->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sgrdCustomers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrdCustomers->setAllColumnsShowFocus(true);
    sgrdCustomers->setWordWrap(true);
    // Draws each cell's text as HTML, which is how SetCellText's content is rendered.
    sgrdCustomers->setItemDelegate(new HtmlItemDelegate(sgrdCustomers));
    sgrdCustomers->header()->setStretchLastSection(true);
    sgrdCustomers->header()->setSectionsMovable(false);
    sgrdCustomers->setColumnWidth(0, SupplierColumnWidth);
    // The stack holds the wait label and the grid; FillSupplierGrid switches between them by
    // widget, not by index.
    panCustomers->addWidget(lblProcessing);
    panCustomers->addWidget(sgrdCustomers);

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnClose = LookupFormParts::button(text("Close"), "btnClose", this);
    btnClose->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(tblnkTotalCustomers);
    buttons->addSpacing(16);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LookupFormParts::headerPanel(this, caption, text("Manage and Edit your Suppliers' Details")));
    layout->addWidget(tbCustomers);
    layout->addWidget(panCustomers, 1);
    layout->addLayout(buttons);
    FormParts::widenForToolbar(this, tbCustomers);

    connect(tbiAddCustomer, &QAction::triggered, this, &TfrmManageCustomers::tbiAddCustomerClick);
    connect(tbiEditCustomer, &QAction::triggered, this, &TfrmManageCustomers::tbiEditCustomerClick);
    connect(tbiDeleteCustomers, &QAction::triggered, this, &TfrmManageCustomers::tbiDeleteCustomersClick);
    connect(tbiImportCustomers, &QAction::triggered, this, &TfrmManageCustomers::tbiImportCustomersClick);
    connect(TBXItem1, &QAction::triggered, this, &TfrmManageCustomers::TBXItem1Click);
    connect(tbiPrintCustomerList, &QAction::triggered, this, &TfrmManageCustomers::tbiPrintCustomerListClick);
    connect(tbiPreviewCustomerList, &QAction::triggered, this, &TfrmManageCustomers::tbiPreviewCustomerListClick);
    // A double-click on any row edits the current supplier of the selection.
    connect(sgrdCustomers, &QTreeWidget::itemDoubleClicked, this, [this] { tbiEditCustomerClick(); });
    // Enter in the list opens the supplier too; elsewhere it stays the buttons'.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), sgrdCustomers, nullptr, nullptr, Qt::WidgetShortcut),
                &QShortcut::activated, this, [this] { tbiEditCustomerClick(); });
    // Rows are as high as their wrapped cells: measured again at the new
    // widths, once the resizing is over.
    connect(sgrdCustomers->header(), &QHeaderView::sectionResized, sgrdCustomers, &QTreeWidget::doItemsLayout,
            Qt::QueuedConnection);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrOk); });
}

void TfrmManageCustomers::showEvent(QShowEvent *event)
{
    // Only a show requested by the program rereads the suppliers; a restore from minimised does
    // not.
    if (!event->spontaneous())
        ReloadSuppliers();
    QDialog::showEvent(event);
}

void TfrmManageCustomers::ReloadSuppliers()
{
    WaitCursor wait;
    // Fills records_, or leaves it as the read left it after a failure.
    ReadSupplierRecords();
    // What a damaged file gave is not shown as the user's suppliers.
    if (ClosedForDamage(this))
        return;
    FillSupplierGrid();
}

void TfrmManageCustomers::ReadSupplierRecords()
{
    // The leading :: calls the free read function; without it this member would call itself. No
    // message is shown if the window was closed for a damaged file.
    if (!::ReadSupplierRecords(records_) && !ClosedForDamage(this))
        ShowInfoMessage(text("An error occurred while processing your Suppliers' Details."));
}

void TfrmManageCustomers::FillSupplierGrid()
{
    // The wait label stands in for the grid until the last line switches back.
    panCustomers->setCurrentWidget(lblProcessing);
    sgrdCustomers->setUpdatesEnabled(false);
    {
        // Blocks the grid's signals, so clearing and refilling emit no selection or current-item
        // changes for each row.
        const QSignalBlocker block(sgrdCustomers);
        sgrdCustomers->clear();
        QList<QTreeWidgetItem *> items;
        items.reserve(records_.size());
        for (const TSupplier &s : records_) {
            auto *item = new QTreeWidgetItem;
            RenderSupplierRow(item, s);
            items << item;
        }
        // All rows are inserted in one call, in the order of records_.
        sgrdCustomers->addTopLevelItems(items);
    }
    // The first row is chosen, as a grid always has a current row.
    if (QTreeWidgetItem *first = sgrdCustomers->topLevelItem(0))
        sgrdCustomers->setCurrentItem(first);
    sgrdCustomers->setUpdatesEnabled(true);
    // records_.size() equals the row count, because exactly one row was built per record.
    tblnkTotalCustomers->setText(text("%1 Total Suppliers").arg(records_.size()));
    panCustomers->setCurrentWidget(sgrdCustomers);
}

void TfrmManageCustomers::RenderSupplierRow(QTreeWidgetItem *item, const TSupplier &s)
{
    SetCellText(item, 0, SupplierNameCell(s));
    SetCellText(item, 1, SupplierDetailsCell(s));
    // The key is stored in both columns; every lookup in this class reads column 0.
    item->setData(0, Qt::UserRole, s.SupplierID);
    item->setData(1, Qt::UserRole, s.SupplierID);
}

QList<TSupplier> TfrmManageCustomers::selectedSuppliers() const
{
    QList<int> rows;
    for (QTreeWidgetItem *item : sgrdCustomers->selectedItems())
        rows << sgrdCustomers->indexOfTopLevelItem(item);
    QList<TSupplier> out;
    if (rows.isEmpty())
        return out;
    // Contiguous selection means the rows from the lowest to the highest form the whole selection.
    // For example, rows 5, 3 and 4 give rows 3 to 5, top to bottom.
    const auto [top, bottom] = std::minmax_element(rows.cbegin(), rows.cend());
    for (int row = *top; row <= *bottom; ++row) {
        const int id = sgrdCustomers->topLevelItem(row)->data(0, Qt::UserRole).toInt();
        const auto it = std::find_if(records_.cbegin(), records_.cend(),
                                     [id](const TSupplier &s) { return s.SupplierID == id; });
        // A row whose key is no longer in records_ is left out.
        if (it != records_.cend())
            out << *it;
    }
    return out;
}

void TfrmManageCustomers::tbiAddCustomerClick()
{
    // The new supplier's key is not known here, so the whole list is reread.
    if (ShowFormModal<TfrmAddACustomer>(this, [](TfrmAddACustomer &) {}) != mrOk)
        return;
    changed_ = true;
    ReloadSuppliers();
}

void TfrmManageCustomers::tbiEditCustomerClick()
{
    const QList<TSupplier> selected = selectedSuppliers();
    if (selected.isEmpty())
        return;
    // The row the user works on is the current one within the selection.
    int id = selected.first().SupplierID;
    // With rows 2 to 4 selected and row 3 current, row 3 is edited. If the current row lies
    // outside the selection, the top selected row is used.
    if (QTreeWidgetItem *current = sgrdCustomers->currentItem(); current && current->isSelected())
        id = current->data(0, Qt::UserRole).toInt();
    if (ShowFormModal<TfrmEditACustomer>(this, [id](TfrmEditACustomer &form) { form.LoadSupplier(id); }) != mrOk)
        return;
    changed_ = true;
    // Only this supplier is reread; if that fails, its row keeps the old text.
    if (RefreshSupplierRecord(id))
        RedrawSupplierRow(id);
}

bool TfrmManageCustomers::RefreshSupplierRecord(int supplierID)
{
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [supplierID](const TSupplier &s) { return s.SupplierID == supplierID; });
    // A key that is not in records_ triggers no database read.
    if (it == records_.end())
        return false;
    TSupplier stored;
    bool found = false;
    // A failed read and a supplier that no longer exists both leave the record as it was.
    if (!ReadSupplier(supplierID, stored, found) || !found) {
        if (!ClosedForDamage(this))
            ShowInfoMessage(text("An error occurred while updating the information for the selected Supplier from the Database."));
        return false;
    }
    *it = stored;
    return true;
}

void TfrmManageCustomers::RedrawSupplierRow(int supplierID)
{
    const auto it = std::find_if(records_.cbegin(), records_.cend(),
                                 [supplierID](const TSupplier &s) { return s.SupplierID == supplierID; });
    if (it == records_.cend())
        return;
    // Linear search for the row whose column-0 key matches; a key with no row is ignored.
    for (int row = 0; row < sgrdCustomers->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = sgrdCustomers->topLevelItem(row);
        if (item->data(0, Qt::UserRole).toInt() == supplierID) {
            RenderSupplierRow(item, *it);
            return;
        }
    }
}

void TfrmManageCustomers::RemoveSupplierRecord(int supplierID, bool reload)
{
    const auto it = std::find_if(records_.begin(), records_.end(),
                                 [supplierID](const TSupplier &s) { return s.SupplierID == supplierID; });
    // When the record is found it is removed and the reload flag is not used.
    if (it != records_.end()) {
        records_.erase(it);
        return;
    }
    // The full reread happens only when the key is absent from records_ and reload is set.
    if (reload) {
        WaitCursor wait;
        ReadSupplierRecords();
    }
}

void TfrmManageCustomers::tbiDeleteCustomersClick()
{
    const QList<TSupplier> selected = selectedSuppliers();
    if (selected.isEmpty())
        return;
    // A single supplier gets its own confirmation and result message.
    if (selected.size() == 1) {
        if (ShowTaskMessage(text("Do you wish to delete the currently selected Supplier?"), IconQuestion,
                            ButtonYes | ButtonNo)
            != mrYes)
            return;
        const int id = selected.first().SupplierID;
        // True means the supplier was deleted, so only its record is dropped from the in-memory
        // list.
        if (DeleteSupplierIfUnused(id)) {
            changed_ = true;
            RemoveSupplierRecord(id, true);
            {
                WaitCursor wait;
                // Refilling makes the first row current again.
                FillSupplierGrid();
            }
            ShowInfoMessage(text("The currently selected Supplier has been deleted."));
        } else if (!ClosedForDamage(this)) {
            ShowTaskMessage(paragraphs(text("This Supplier is being used for one or more Order(s) or Product(s) and "
                                            "cannot be deleted."),
                                       text("To delete this Supplier, please remove any Orders or Products to which "
                                            "the Supplier is allocated first.")),
                            IconWarning, ButtonOk);
        }
        return;
    }
    // Several suppliers are confirmed once, with their count in the question.
    if (ShowTaskMessage(text("Do you wish to delete the %1 selected Suppliers?").arg(selected.size()),
                        IconQuestion, ButtonYes | ButtonNo)
        != mrYes)
        return;
    // One account at the end: which went, which stayed and why.
    QStringList deleted;
    QStringList inUse;
    QStringList failed;
    // Stands in for a supplier with an empty company name in the result lists.
    const QString noName = text("(No Company Name Entered)");
    for (const TSupplier &s : selected) {
        const QString name = s.CompanyName.isEmpty() ? noName : s.CompanyName;
        // Each supplier ends in one of three outcomes, and each outcome is collected in its own
        // name list.
        switch (DeleteSupplierRowIfUnused(s.SupplierID)) {
        case RowDeletion::Deleted:
            changed_ = true;
            // Passes false, so a missing record does not cause a reread for every row.
            RemoveSupplierRecord(s.SupplierID, false);
            deleted << name;
            break;
        case RowDeletion::InUse:
            inUse << name;
            break;
        case RowDeletion::Failed:
            failed << name;
            break;
        }
    }
    // Checked once, after every selected supplier has been tried.
    if (ClosedForDamage(this))
        return;
    {
        WaitCursor wait;
        FillSupplierGrid();
    }
    // The short message is shown only when every selected supplier was deleted.
    if (inUse.isEmpty() && failed.isEmpty()) {
        ShowInfoMessage(text("The selected Suppliers have been deleted."));
        return;
    }
    // Puts a sentence above a list of names, one name per line.
    const auto listed = [](const QString &sentence, const QStringList &names) {
        return sentence + QLatin1Char('\n') + names.join(QLatin1Char('\n'));
    };
    QStringList parts;
    if (deleted.isEmpty())
        parts << text("None of the selected Suppliers has been deleted.");
    else
        parts << listed(text("These Suppliers have been deleted:"), deleted);
    if (!inUse.isEmpty())
        parts << listed(text("These Suppliers are being used for one or more Order(s) or Product(s) and have been "
                             "kept:"),
                        inUse)
              << text("To delete them, please remove any Orders or Products to which they are allocated first.");
    if (!failed.isEmpty())
        parts << listed(text("These Suppliers have been kept, as an error occurred while deleting them:"), failed);
    // For example, with A deleted and B in use, the message shows the deleted list, the kept list
    // and the advice, each separated by a blank line.
    ShowTaskMessage(parts.join(QStringLiteral("\n\n")), IconWarning, ButtonOk);
}

void TfrmManageCustomers::setServices(ReferenceFormServices &services)
{
    // Kept only as a pointer, so the services object must outlive the window's use of it.
    services_ = &services;
    // Each action follows what the services offer; print and preview both depend on the list
    // report.
    tbiImportCustomers->setEnabled(services.offersSupplierImport());
    TBXItem1->setEnabled(services.offersRecordExport());
    tbiPrintCustomerList->setEnabled(services.offersSupplierListReport());
    tbiPreviewCustomerList->setEnabled(services.offersSupplierListReport());
}

void TfrmManageCustomers::tbiImportCustomersClick()
{
    // Without services, or without an import offer, the command does nothing.
    if (!services_ || !services_->offersSupplierImport())
        return;
    services_->importSuppliers(this);
    // Whatever the wizard stored is shown, and the orders are read again
    // when the window closes.
    changed_ = true;
    ReloadSuppliers();
}

void TfrmManageCustomers::TBXItem1Click()
{
    // Export does not change the suppliers, so nothing is reread and changed_ stays as it was.
    if (services_ && services_->offersRecordExport())
        services_->exportRecords(this);
}

void TfrmManageCustomers::printOrPreview(bool preview)
{
    if (!services_ || !services_->offersSupplierListReport())
        return;
    // With no suppliers, only a message is shown and no report is produced.
    if (records_.isEmpty()) {
        ShowInfoMessage(text("Please enter at least one Supplier before attempting to Print or Preview."));
        return;
    }
    // The report receives records_ in list order, the same order as the grid rows.
    services_->supplierListReport(this, records_, preview);
}

void TfrmManageCustomers::tbiPrintCustomerListClick()
{
    printOrPreview(false);
}

void TfrmManageCustomers::tbiPreviewCustomerListClick()
{
    printOrPreview(true);
}
