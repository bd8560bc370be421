/*
 * Shows the order wizard's product catalogue as two tab pages, each a tree of suppliers, then
 * their products, then each product's price levels. RefreshProductTrees reads the catalogue into
 * catalogue_ and productAt_, then FillProductTree rebuilds each tree together with its TreeIndex
 * in index_. Price rows are built lazily by PriceRowsOf: when a product row is opened, on Expand
 * All, when a price row is being reselected, and in showLine. ProductSearch hides and shows rows
 * using the TreeIndex's cached lower-case texts and hidden flags. chosenProductID and
 * GetChosenPrice read the active page's selection, and the product buttons open reference dialogs
 * and then refill the trees.
 */
#include "orders/forms/wizarditemscatalogue.h"

#include "core/forms/formparts.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "orders/forms/wizardparts.h"
#include "reference/forms/referencedialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

using FormParts::labelFor;
using FormParts::text;

namespace {

// Makes a one-column, headerless, read-only tree with single selection. Uniform row heights spare
// the view from measuring each of the many rows.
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

TItemsCataloguePanel::TItemsCataloguePanel(TOrderItemsStep &step, OrderItemsReference &data,
                                           const TItemsMasks &masks, QWidget *parent)
    : QWidget(parent)
    , step_(step)
    , data_(data)
    , masks_(masks)
{
    setObjectName(QStringLiteral("panProducts"));
    pgcProducts = new QTabWidget(this);
    pgcProducts->setObjectName(QStringLiteral("pgcProducts"));
    // Each Named binds a member pointer by reference, so the assignments in makePage fill these
    // members. Page 0 lists the order's supplier, page 1 lists all suppliers.
    makePage(0, {{tabSelectedSupplier, "tabSelectedSupplier"},
                 {treeProductsList, "treeProductsList"},
                 {txtSelectedSupplierProductSearch, "txtSelectedSupplierProductSearch"},
                 {btnSelectedSupplierProductSearch, "btnSelectedSupplierProductSearch"},
                 {tbiSelectedSupplierExpandAll, "tbiSelectedSupplierExpandAll"},
                 {tbiSelectedSupplierCollapseAll, "tbiSelectedSupplierCollapseAll"},
                 {tbiSingleSupplierAddProduct, "tbiSingleSupplierAddProduct"},
                 {tbiSingleSupplierEditProduct, "tbiSingleSupplierEditProduct"},
                 {tbiSingleSupplierManageProducts, "tbiSingleSupplierManageProducts"}});
    makePage(1, {{tabAlternateSuppliers, "tabAlternateSuppliers"},
                 {treeAllSuppliersProductsList, "treeAllSuppliersProductsList"},
                 {txtAlternateSupplierProductSearch, "txtAlternateSupplierProductSearch"},
                 {btnAlternateSupplierProductSearch, "btnAlternateSupplierProductSearch"},
                 {tbiAlternateSuppliersExpandAll, "tbiAlternateSuppliersExpandAll"},
                 {tbiAlternateSuppliersCollapseAll, "tbiAlternateSuppliersCollapseAll"},
                 {tbiAlternateSuppliersAddProduct, "tbiAlternateSuppliersAddProduct"},
                 {tbiAlternateSuppliersEditProduct, "tbiAlternateSuppliersEditProduct"},
                 {tbiAlternateSuppliersManageProducts, "tbiAlternateSuppliersManageProducts"}});
    // The supplier tab's caption stays empty until showPages sets it from the order's company
    // name.
    pgcProducts->addTab(tabSelectedSupplier, QString());
    pgcProducts->addTab(tabAlternateSuppliers, text("Alternate Suppliers"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcProducts);
    // The page decides which tree activeTree reads, so a switch can change the chosen product; the
    // tab widget's signal drives the panel's signal directly.
    connect(pgcProducts, &QTabWidget::currentChanged, this, &TItemsCataloguePanel::chosenProductChanged);
}

void TItemsCataloguePanel::makePage(int which, const PageControls &c)
{
    // Assigning through c.page.control also sets the member it refers to, such as
    // tabSelectedSupplier.
    auto *page = c.page.control = new QWidget(pgcProducts);
    page->setObjectName(QLatin1String(c.page.name));
    QTreeWidget *tree = c.tree.control = productTree(c.tree.name, text("Products"), page);
    QLineEdit *search = c.search.control = WizardParts::lineEdit(c.search.name, 255, page);
    // Writes each button into its member as it is made, just as the page, tree and search box are.
    auto button = [page](const Named<QPushButton> &b, const QString &caption) {
        return b.control = FormParts::button(caption, b.name, page);
    };
    QPushButton *searchButton = button(c.searchButton, text("Search"));
    QPushButton *expand = button(c.expand, text("Expand All"));
    QPushButton *collapse = button(c.collapse, text("Collapse All"));
    QPushButton *add = button(c.add, text("Add Product"));
    QPushButton *edit = button(c.edit, text("Edit Product"));
    QPushButton *manage = button(c.manage, text("Manage Products"));
    // Two rows: in one, the captions of some languages would widen the step
    // beyond a small screen and leave the order's lines no room.
    auto *tools = new QVBoxLayout;
    for (const auto &row : {QList<QPushButton *>{expand, collapse, manage}, QList<QPushButton *>{add, edit}}) {
        auto *line = new QHBoxLayout;
        for (QPushButton *b : row)
            line->addWidget(b);
        line->addStretch();
        tools->addLayout(line);
    }
    auto *find = new QHBoxLayout;
    find->addWidget(labelFor(text("Find Product:"), search, page));
    find->addWidget(search, 1);
    find->addWidget(searchButton);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(tools);
    layout->addLayout(find);
    layout->addWidget(tree, 1);

    // Expand All must first build every product's price rows, because an expanded product without
    // children would show nothing under it.
    connect(expand, &QPushButton::clicked, this, [this, tree] { expandAllRows(tree); });
    // Product rows have no children until first opened. Supplier rows reach PriceRowsOf through
    // this signal too, and it ignores them by their kind.
    connect(tree, &QTreeWidget::itemExpanded, this, &TItemsCataloguePanel::PriceRowsOf);
    connect(collapse, &QPushButton::clicked, tree, &QTreeWidget::collapseAll);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &TItemsCataloguePanel::treeSelectionChanged);
    // Connected to textEdited rather than textChanged, so the clear() calls in FillProductTree do
    // not start a search.
    connect(search, &QLineEdit::textEdited, this, [this, which] { ProductSearch(which); });
    connect(searchButton, &QPushButton::clicked, this, [this, which] { ProductSearch(which); });
    connect(add, &QPushButton::clicked, this, [this, which] { addProduct(which); });
    connect(edit, &QPushButton::clicked, this, [this, which] { editProduct(which); });
    connect(manage, &QPushButton::clicked, this, &TItemsCataloguePanel::manageProducts);
}

void TItemsCataloguePanel::showPages()
{
    // In multi-quote mode RefreshProductTrees never fills page 0, so its tab is hidden and the tab
    // bar with it, leaving only all suppliers' page.
    pgcProducts->setTabText(0, FormParts::typedCaption(step_.order().CompanyName));
    if (step_.modes().MultiQuoteMode) {
        pgcProducts->setTabVisible(0, false);
        pgcProducts->tabBar()->hide();
        pgcProducts->setCurrentIndex(1);
    } else {
        pgcProducts->setCurrentIndex(0);
    }
}

// -- the product rows ---------------------------------------------------------------

QTreeWidget *TItemsCataloguePanel::activeTree() const
{
    // Any index other than 0 means the all-suppliers tree, including the -1 of an empty tab
    // widget.
    return pgcProducts->currentIndex() == 0 ? treeProductsList : treeAllSuppliersProductsList;
}

void TItemsCataloguePanel::RefreshProductTrees(int productToSelect)
{
    // The trees are refilled even when the read fails, from whatever the catalogue holds, and the
    // message comes after.
    WaitCursor wait;
    TItemsCatalogue catalogue;
    const bool read = data_.readCatalogue(catalogue);
    // The products of each supplier, in the catalogue's order.
    QHash<int, QList<int>> productsOf;
    productsOf.reserve(catalogue.suppliers.size());
    productAt_.clear();
    productAt_.reserve(catalogue.products.size());
    for (int i = 0; i < catalogue.products.size(); ++i) {
        // Product indices per supplier keep the catalogue's order. With a repeated ProductID,
        // productAt_ keeps the last index.
        productsOf[catalogue.products[i].SupplierID] << i;
        productAt_.insert(catalogue.products[i].ProductID, i);
    }
    // The indices just built point into catalogue, and catalogue_ holds the same list, so
    // productAt_ and productsOf stay valid for it.
    catalogue_ = catalogue;

    const TItemsPlaceholders placeholders = TItemsPlaceholders::translated();
    // Page 0 is skipped in multi-quote mode, matching the tab that showPages hides.
    if (!step_.modes().MultiQuoteMode)
        FillProductTree(treeProductsList, 0, productsOf, placeholders, productToSelect);
    FillProductTree(treeAllSuppliersProductsList, 1, productsOf, placeholders, productToSelect);
    if (!read)
        ShowInfoMessage(text("An error occurred while loading the Products List."));
}

void TItemsCataloguePanel::FillProductTree(QTreeWidget *tree, int which, const QHash<int, QList<int>> &productsOf,
                                           const TItemsPlaceholders &placeholders, int productToSelect)
{
    // A kind of 0 matches no RowKind, which starts at 1, so nothing gets reselected. An asked-for
    // product beats the earlier selection. For example, a previous selection of the level-2 price
    // row of product 42 gives kind PriceRow, key 42 and level 2.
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
    // Hidden while it fills: a shown tree lays out again for every change of
    // its thousands of rows.
    const bool wasHidden = tree->isHidden();
    tree->hide();
    tree->setUpdatesEnabled(false);
    tree->setEnabled(false);
    // While blocked, the tree sends no itemExpanded or selection signals. So the setExpanded and
    // setCurrentItem calls below neither build price rows nor report a changed choice.
    const QSignalBlocker quiet(tree);
    // Every rebuilt row starts shown, so both search boxes are emptied to match, even when only
    // one tree is being filled.
    for (QLineEdit *search : {txtSelectedSupplierProductSearch, txtAlternateSupplierProductSearch})
        search->clear();
    tree->clear();
    TreeIndex &index = index_[which];
    index = TreeIndex();
    QList<QTreeWidgetItem *> roots;
    QTreeWidgetItem *toSelect = nullptr;
    const bool all = which == 1;
    for (const TItemsSupplier &s : catalogue_.suppliers) {
        // Page 0 takes only the order's supplier; page 1 takes every supplier.
        if (!all && s.SupplierID != step_.order().SupplierID)
            continue;
        // A supplier without products gets an empty list and a row with no children.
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
            const TItemsProduct &p = catalogue_.products[i];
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
            // To restore a price-row selection, the product's price rows are built now and the one
            // at the saved level is chosen. If that level is no longer offered, nothing is
            // selected.
            if (kind == PriceRow && key == p.ProductID) {
                PriceRowsOf(productRow);
                for (int c = 0; c < productRow->childCount(); ++c)
                    if (productRow->child(c)->data(0, LevelRole).toInt() == level)
                        toSelect = productRow->child(c);
            }
            index.products.insert(p.ProductID, productRow);
            productRows << productRow;
            // Lowered once here, so ProductSearch can compare case-insensitively without lowering
            // each row's text on every keystroke.
            productTexts << productText.toLower();
        }
        roots << supplierRow;
        // These lists run in parallel, by the supplier's position s, and the inner lists by the
        // product's position within that supplier.
        index.suppliers << supplierRow;
        index.supplierTexts << supplierText.toLower();
        index.supplierProducts << productRows;
        index.productTexts << productTexts;
        index.supplierHidden << false;
        index.productHidden << QList<bool>(productRows.size(), false);
    }
    tree->addTopLevelItems(roots);
    // Page 0 holds at most the order's one supplier, which is opened at once.
    if (!all && tree->topLevelItemCount() > 0)
        tree->topLevelItem(0)->setExpanded(true);
    if (toSelect) {
        // Only the direct parent is expanded here: for a product row that is its supplier, for a
        // price row its product.
        if (toSelect->parent())
            toSelect->parent()->setExpanded(true);
        tree->setCurrentItem(toSelect);
        tree->scrollToItem(toSelect);
    }
    tree->setEnabled(true);
    tree->setUpdatesEnabled(true);
    // Restores the tree's visibility from before the fill, so a tree on a hidden page stays
    // hidden.
    tree->setHidden(wasHidden);
}

void TItemsCataloguePanel::PriceRowsOf(QTreeWidgetItem *productRow)
{
    // Returns on rows that are not products, and on products whose price rows already exist, so
    // repeated calls add no duplicates. A product that offers no level stays childless and is
    // simply checked again next time.
    if (!productRow || productRow->childCount() > 0 || productRow->data(0, KindRole).toInt() != ProductRow)
        return;
    // Nothing is built when the row's product is not in the catalogue last read.
    const int at = productAt_.value(productRow->data(0, KeyRole).toInt(), -1);
    if (at < 0)
        return;
    const TItemsProduct &p = catalogue_.products[at];
    const QString hint = productRow->text(0);
    QList<QTreeWidgetItem *> rows;
    // Levels 1 to 3. Each price row carries its product's ID as key and its level under LevelRole.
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

void TItemsCataloguePanel::expandAllRows(QTreeWidget *tree)
{
    WaitCursor wait;
    // Builds price rows for every product in the tree, including products the search has hidden.
    for (QTreeWidgetItem *product : index_[tree == treeProductsList ? 0 : 1].products)
        PriceRowsOf(product);
    tree->expandAll();
}

void TItemsCataloguePanel::ProductSearch(int page)
{
    WaitCursor wait;
    QTreeWidget *tree = page == 0 ? treeProductsList : treeAllSuppliersProductsList;
    QLineEdit *box = page == 0 ? txtSelectedSupplierProductSearch : txtAlternateSupplierProductSearch;
    const QString term = box->text().trimmed().toLower();
    TreeIndex &index = index_[page];
    tree->setUpdatesEnabled(false);
    // The row is touched only when its cached state differs from the one wanted. In a tree of
    // thousands of rows most calls do nothing.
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
        // An empty term shows every row again, and the tree is collapsed afterwards.
        if (term.isEmpty()) {
            show(supplier, index.supplierHidden[s], true);
            for (int p = 0; p < products.size(); ++p)
                show(products[p], hidden[p], true);
            continue;
        }
        bool anyProduct = false;
        // Stops at the first product whose text contains the term.
        for (int p = 0; p < products.size() && !anyProduct; ++p)
            anyProduct = texts[p].contains(term);
        const bool supplierMatches = index.supplierTexts[s].contains(term);
        // A supplier found by its own text shows all its products.
        const bool allProducts = supplierMatches && !anyProduct;
        for (int p = 0; p < products.size(); ++p)
            show(products[p], hidden[p], allProducts || texts[p].contains(term));
        show(supplier, index.supplierHidden[s], supplierMatches || anyProduct);
        // A supplier is expanded only when one of its products matched. It is only set when the
        // state changes, to spare needless expand and collapse work.
        if (supplier->isExpanded() != anyProduct)
            supplier->setExpanded(anyProduct);
    }
    if (term.isEmpty())
        tree->collapseAll();
    tree->setUpdatesEnabled(true);
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (!selected.isEmpty()) {
        bool hidden = false;
        // Price rows are never hidden themselves, so the check walks up through the parents. A
        // selection under a hidden row is dropped so that it cannot be chosen unseen.
        for (const QTreeWidgetItem *row = selected.first(); row; row = row->parent())
            hidden = hidden || row->isHidden();
        if (hidden)
            tree->clearSelection();
    }
}

// -- the choice ---------------------------------------------------------------------

int TItemsCataloguePanel::chosenProductID() const
{
    const QList<QTreeWidgetItem *> selected = activeTree()->selectedItems();
    // Price rows keep their product's ID as key, so a product row and a price row give the same
    // answer.
    if (selected.isEmpty() || selected.first()->data(0, KindRole).toInt() == SupplierRow)
        return -1;
    return selected.first()->data(0, KeyRole).toInt();
}

void TItemsCataloguePanel::clearChoice()
{
    for (QTreeWidget *tree : {treeProductsList, treeAllSuppliersProductsList}) {
        // Blocked so that clearing the choice does not report a new selection.
        const QSignalBlocker quiet(tree);
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
    }
}

bool TItemsCataloguePanel::GetChosenPrice(TChosenPrice &choice)
{
    const bool quote = step_.modes().QuoteMode;
    const QString needPrice = text("Please select a Supplier, Product and Price before continuing.");
    const QList<QTreeWidgetItem *> selected = activeTree()->selectedItems();
    // 0 stands for no selection, since it matches no RowKind.
    const int kind = selected.isEmpty() ? 0 : selected.first()->data(0, KindRole).toInt();
    if (kind != ProductRow && kind != PriceRow) {
        ShowInfoMessage(quote ? text("Please select a Supplier and Product before continuing.") : needPrice);
        return false;
    }
    // Quote mode accepts a product row alone, with level 0. An order needs a price row. For
    // example, a product row selected in order mode gets the message asking for a price.
    if (kind == ProductRow && !quote) {
        ShowInfoMessage(needPrice);
        return false;
    }
    const int productID = selected.first()->data(0, KeyRole).toInt();
    const int level = kind == PriceRow ? selected.first()->data(0, LevelRole).toInt() : 0;
    TItemsProduct product;
    bool found = false;
    // The product is read again rather than taken from catalogue_, so the prices used are the
    // stored ones at this moment.
    if (!data_.readProduct(productID, product, found) || !found) {
        ShowInfoMessage(text("An error occurred while looking up the selected Product details."));
        return false;
    }
    choice = ChosenPriceOf(product, level);
    return true;
}

void TItemsCataloguePanel::showLine(const TOrderItem &line)
{
    // Page 0 is tried first. In multi-quote mode it is skipped because its tree was never filled.
    for (int page : {0, 1}) {
        if (page == 0 && step_.modes().MultiQuoteMode)
            continue;
        QTreeWidgetItem *productRow = index_[page].products.value(line.ProductID);
        if (!productRow)
            continue;
        PriceRowsOf(productRow);
        QTreeWidgetItem *target = productRow;
        TItemsProduct product;
        bool found = false;
        if (data_.readProduct(line.ProductID, product, found) && found) {
            // The first price level whose price equals the line's price wins. When none matches,
            // or the read fails, the product row itself is selected.
            for (int c = 0; c < productRow->childCount() && target == productRow; ++c) {
                QTreeWidgetItem *priceRow = productRow->child(c);
                const int level = priceRow->data(0, LevelRole).toInt();
                if (level >= 1 && level <= 3 && product.Price[std::size_t(level - 1)] == line.Price)
                    target = priceRow;
            }
        }
        // Switching the page also sends chosenProductChanged by way of the connection to
        // currentChanged.
        pgcProducts->setCurrentIndex(page);
        QTreeWidget *tree = page == 0 ? treeProductsList : treeAllSuppliersProductsList;
        if (productRow->parent())
            productRow->parent()->setExpanded(true);
        productRow->setExpanded(true);
        tree->setCurrentItem(target);
        tree->scrollToItem(target);
        // Stops after the first page that lists the product.
        return;
    }
}

// -- the product windows ------------------------------------------------------------

void TItemsCataloguePanel::addProduct(int page)
{
    int supplierID = -1;
    if (page == 0) {
        supplierID = step_.order().SupplierID;
    } else {
        // On page 1 the supplier is the top-level row above the selection. With nothing selected,
        // -1 goes to the dialog.
        const QList<QTreeWidgetItem *> selected = treeAllSuppliersProductsList->selectedItems();
        QTreeWidgetItem *row = selected.isEmpty() ? nullptr : selected.first();
        while (row && row->parent())
            row = row->parent();
        if (row)
            supplierID = row->data(0, KeyRole).toInt();
    }
    const int productID = ReferenceDialogs::addProduct(window(), supplierID);
    // -1 means no product was added. Otherwise the trees are refilled with the new product
    // selected.
    if (productID != -1)
        RefreshProductTrees(productID);
}

void TItemsCataloguePanel::editProduct(int page)
{
    QTreeWidget *tree = page == 0 ? treeProductsList : treeAllSuppliersProductsList;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    QTreeWidgetItem *row = selected.isEmpty() ? nullptr : selected.first();
    // A product row or a price row gives the ProductID through KeyRole.
    if (!row || row->data(0, KindRole).toInt() == SupplierRow) {
        ShowInfoMessage(text("Please select a Product first."));
        return;
    }
    if (ReferenceDialogs::editProduct(window(), row->data(0, KeyRole).toInt()))
        RefreshProductTrees();
    // Sent whether or not the product was saved.
    emit chosenProductChanged();
}

void TItemsCataloguePanel::manageProducts()
{
    ReferenceDialogs::manageProducts(window());
    // Always refilled, since the dialog does not say whether anything changed.
    RefreshProductTrees();
    emit chosenProductChanged();
}
