/*
 * Shows every product in a tree grouped under its supplier, with a typed filter on the description
 * and links to add, edit or remove a product. The catalogue is read into catalogue_ when the
 * dialog is shown and after each stored change. Each filter step only regroups that in-memory
 * catalogue by filter_. FillProductTree hands the groups to ProductTreeModel and puts the previous
 * supplier or product selection back. selectionChanged then enables the Edit and Remove links only
 * while a product row, not a supplier row, is selected.
 */
#include "reference/forms/manageproducts.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/forms/returninfield.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "reference/forms/lookupformparts.h"
#include "reference/forms/productdialogs.h"
#include "reference/producttreemodel.h"
#include "reference/supplierrows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

using LookupFormParts::text;

TfrmManageProducts::TfrmManageProducts(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmManageProducts"));
    const QString caption = text("Manage Products");
    setWindowTitle(caption);
    FormParts::openAtSize(this, QSize(865, 560));

    auto *grpList = new QGroupBox(text("Products"), this);
    treeProducts = new QTreeView(grpList);
    treeProducts->setObjectName(QStringLiteral("treeProducts"));
    // A list is known to a screen reader by its own name, not its frame's.
    treeProducts->setAccessibleName(grpList->title());
    // The model is parented to the tree, so it is deleted together with the view.
    productModel = new ProductTreeModel(treeProducts);
    treeProducts->setModel(productModel);
    treeProducts->setHeaderHidden(true);
    treeProducts->setUniformRowHeights(true);
    treeProducts->setSelectionMode(QAbstractItemView::SingleSelection);
    treeProducts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Double-click opens the edit dialog (connected below), so it must not also fold or unfold a
    // supplier's row.
    treeProducts->setExpandsOnDoubleClick(false);
    treeProducts->setStyleSheet(QStringLiteral(
        "QTreeView { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(216, 228, 248), "
        "stop:1 rgb(157, 185, 235)); }"));
    auto *listLayout = new QVBoxLayout(grpList);
    listLayout->addWidget(treeProducts);

    grpInformation = new QGroupBox(text("Information"), this);
    edProdTypeFilter = new QLineEdit(grpInformation);
    edProdTypeFilter->setObjectName(QStringLiteral("edProdTypeFilter"));
    edProdTypeFilter->setMaxLength(254);
    edProdTypeFilter->setToolTip(text("Filters the results to show only those products starting with this text"));
    QLabel *lblFilter = LookupFormParts::labelFor(text("Find Product matching Description:"), edProdTypeFilter,
                                                  grpInformation);
    lblFilter->setWordWrap(true);
    // Starts at "0" until FillProductTree writes the product count of the grouped model.
    lblVisible = new QLabel(QStringLiteral("0"), grpInformation);
    lblVisible->setObjectName(QStringLiteral("lblVisible"));
    auto *counters = new QFormLayout;
    counters->addRow(text("Visible:"), lblVisible);
    auto *infoLayout = new QVBoxLayout(grpInformation);
    infoLayout->addWidget(lblFilter);
    infoLayout->addWidget(edProdTypeFilter);
    infoLayout->addLayout(counters);

    grpManage = new QGroupBox(text("Manage"), this);
    // Builds one link button in the Manage group with the given object name and translated
    // caption.
    auto link = [this](const char *name, const char *caption) {
        QPushButton *b = LookupFormParts::linkButton(text(caption), grpManage);
        b->setObjectName(QLatin1String(name));
        // Links that need a product are grey while none is selected.
        b->setStyleSheet(b->styleSheet() + QStringLiteral(" QPushButton:disabled { color: silver; }"));
        return b;
    };
    btnEdit = link("btnEdit", "Edit this Product");
    lblRemoveThisProduct = link("lblRemoveThisProduct", "Remove this Product");
    btnAddNewProduct = link("btnAddNewProduct", "Add a New Product");
    auto *manageLayout = new QVBoxLayout(grpManage);
    manageLayout->addWidget(btnEdit);
    manageLayout->addWidget(lblRemoveThisProduct);
    manageLayout->addWidget(btnAddNewProduct);

    btnHelp = LookupFormParts::button(text("&Help"), "btnHelp", this);
    btnClose = LookupFormParts::button(text("Close"), "btnClose", this);
    btnClose->setDefault(true);

    // The delay comes from FilterDelayMs, so the filter runs only after typing pauses.
    tmrCompleteLookup = LookupFormParts::filterTimer(this, FilterDelayMs);
    LookupFormParts::listWindowLayout(this, grpList, grpInformation, grpManage, btnHelp, btnClose)
        ->insertWidget(0, LookupFormParts::headerPanel(this, caption));

    // Each keystroke restarts the timer. qOverload picks the argument-less start(), which keeps
    // the interval set by filterTimer.
    connect(edProdTypeFilter, &QLineEdit::textChanged, tmrCompleteLookup, qOverload<>(&QTimer::start));
    ReturnGoesToList(edProdTypeFilter, treeProducts);
    connect(tmrCompleteLookup, &QTimer::timeout, this, &TfrmManageProducts::tmrCompleteLookupTimer);
    // A view creates its selection model in setModel, so this connection is only possible after
    // the model was set above.
    connect(treeProducts->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmManageProducts::selectionChanged);
    connect(treeProducts, &QTreeView::doubleClicked, this, [this] { btnEditClick(); });
    connect(btnEdit, &QPushButton::clicked, this, &TfrmManageProducts::btnEditClick);
    connect(lblRemoveThisProduct, &QPushButton::clicked, this, &TfrmManageProducts::lblRemoveThisProductClick);
    connect(btnAddNewProduct, &QPushButton::clicked, this, &TfrmManageProducts::btnAddNewProductClick);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    // Close always ends with mrOk. Whether anything was stored is reported separately through
    // changedData().
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrOk); });
    // Nothing is selected yet, so this starts the Edit and Remove links disabled.
    selectionChanged();
}

void TfrmManageProducts::showEvent(QShowEvent *event)
{
    // Non-spontaneous show events come from the program's own show or exec call. A window-system
    // show, such as restoring from minimised, rereads nothing.
    if (!event->spontaneous())
        FillProductTree();
    QDialog::showEvent(event);
}

void TfrmManageProducts::FillProductTree(bool reread)
{
    WaitCursor wait;
    // What was selected is selected again: a supplier by its key, a product
    // by its own.
    const QModelIndex current = treeProducts->selectionModel()->currentIndex();
    const bool wasProduct = productModel->isProduct(current);
    // A key below 0 is treated as nothing to restore (see the check further down).
    const int rememberedKey = productModel->keyOf(current);

    if (reread) {
        // Counted on every attempt, whether or not the read succeeds.
        ++catalogueReads_;
        const bool read = ReadProductCatalogue(catalogue_);
        // What a damaged file gave is not shown as the user's products.
        if (ClosedForDamage(this))
            return;
        // After a failed read the tree is still regrouped from whatever catalogue_ holds.
        if (!read)
            ShowInfoMessage(text("An error occurred while processing your Products' Details."));
    }
    // Painting is held off while the model is replaced and every group expanded, so the tree is
    // drawn once.
    treeProducts->setUpdatesEnabled(false);
    productModel->setGroups(GroupProducts(catalogue_, filter_));
    treeProducts->expandAll();
    QModelIndex target;
    if (rememberedKey >= 0)
        target = wasProduct ? productModel->productIndex(rememberedKey) : productModel->supplierIndex(rememberedKey);
    // The remembered row may have been filtered out; then nothing is selected and the links become
    // disabled.
    if (target.isValid()) {
        treeProducts->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        treeProducts->scrollTo(target);
    }
    // Counts only the products that passed the filter, which are the visible ones.
    lblVisible->setText(QString::number(productModel->productCount()));
    treeProducts->setUpdatesEnabled(true);
    // Called directly so the links match the new selection even when the reset emitted no
    // selection signal.
    selectionChanged();
}

void TfrmManageProducts::tmrCompleteLookupTimer()
{
    // Stopped so a timer that repeats cannot fire again for the same text.
    tmrCompleteLookup->stop();
    const QString typed = edProdTypeFilter->text();
    // Typing "ab", then deleting and retyping the "b" within the pause, leaves the text equal to
    // filter_ and rebuilds nothing.
    if (typed == filter_)
        return;
    filter_ = typed;
    // Passes false, so the catalogue in memory is only regrouped and not read again.
    FillProductTree(false);
}

int TfrmManageProducts::selectedProductID() const
{
    // The tree allows single selection, so at most one row is selected.
    const QModelIndexList rows = treeProducts->selectionModel()->selectedRows();
    if (rows.isEmpty() || !productModel->isProduct(rows.first()))
        return 0;
    return productModel->keyOf(rows.first());
}

void TfrmManageProducts::selectionChanged()
{
    // A supplier row or an empty selection yields 0, which disables both links.
    const bool product = selectedProductID() > 0;
    btnEdit->setEnabled(product);
    lblRemoveThisProduct->setEnabled(product);
}

void TfrmManageProducts::btnEditClick()
{
    // This is also reached by double-clicking, which may land on a supplier row; then the message
    // is shown instead.
    const int productID = selectedProductID();
    if (productID <= 0) {
        ShowInfoMessage(text("Please select a Product first."));
        return;
    }
    // The lambda loads the product into the form before it is shown. Only an mrOk result counts as
    // a stored change.
    if (ShowFormModal<TfrmEditAProduct>(this, [productID](TfrmEditAProduct &form) { form.LoadProduct(productID); })
        != mrOk)
        return;
    changed_ = true;
    // With the default reread, the edited values are read back from the database.
    FillProductTree();
}

void TfrmManageProducts::btnAddNewProductClick()
{
    // The supplier selected, or the one of the product selected; the first
    // supplier when neither (or "No Supplier") is.
    const QModelIndexList rows = treeProducts->selectionModel()->selectedRows();
    // groupOf gives the group of a supplier row as well as that of a product row.
    const TProductGroup *group = rows.isEmpty() ? nullptr : productModel->groupOf(rows.first());
    const int supplierID = group ? group->SupplierID : 0;
    int newProductID = -1;
    const int result = ShowFormModal<TfrmAddAProduct>(this, [&](TfrmAddAProduct &form) {
        // Only a positive supplier key is preselected; the "No Supplier" group gives 0.
        if (supplierID > 0)
            form.selectSupplier(supplierID);
        // If no supplier was preselected, or none matched, the first entry is taken whenever the
        // combo has any entries.
        if (form.cboSupplierName->currentIndex() < 0 && form.cboSupplierName->count() > 0)
            form.cboSupplierName->setCurrentIndex(0);
        // The form is freed when it closes: its key is taken as it does.
        QObject::connect(&form, &QDialog::finished, &form, [&form, &newProductID] { newProductID = form.NewProductID; });
    });
    if (result != mrOk)
        return;
    changed_ = true;
    // This refill first restores the old selection, which the lines below then replace with the
    // new product.
    FillProductTree();
    // The new product is the one the user goes on with.
    const QModelIndex target = productModel->productIndex(newProductID);
    if (target.isValid()) {
        treeProducts->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        treeProducts->scrollTo(target);
    }
}

void TfrmManageProducts::lblRemoveThisProductClick()
{
    const int productID = selectedProductID();
    if (productID <= 0) {
        ShowInfoMessage(text("Please select a Product first."));
        return;
    }
    if (ShowTaskMessage(text("Do you wish to delete the currently selected Product?"), IconQuestion,
                        ButtonYes | ButtonNo)
        != mrYes)
        return;
    // A true result means the product was deleted, so the catalogue is reread without it.
    if (DeleteProductIfUnused(productID)) {
        changed_ = true;
        FillProductTree();
        return;
    }
    // A false result may come from a damaged file. In that case the window has already closed and
    // no explanation is shown.
    if (ClosedForDamage(this))
        return;
    ShowTaskMessage(text("This Product is being used in one or more Order(s) or Product(s) and it cannot be deleted.")
                        + QStringLiteral("\n\n")
                        + text("To delete this Product, please remove it from any Orders or Products that it is "
                               "being used in first.  You can do this by deleting Orders from the main interface, "
                               "or selecting Manage Products from the main menu respectively."),
                    IconWarning, ButtonOk);
}
