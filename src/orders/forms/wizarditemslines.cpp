/*
 * Builds the order lines panel from a quantity row, a row of line buttons and the grid, and turns
 * what the user does in them into signals for the dialog. FillItemGrid rebuilds the grid from the
 * step's order. It works each line's totals out with the order discount, adds all rows at once,
 * then puts the rate buttons into their cells and sizes the columns. While the code itself changes
 * the grid, FillingGrid is set so that the grid's own signals are not passed on. Lines are
 * addressed by position from 0, while selectedRow and selectRow count the heading as row 0.
 */
#include "orders/forms/wizarditemslines.h"

#include "core/displayformat.h"
#include "core/forms/formparts.h"
#include "core/forms/returninfield.h"
#include "orders/forms/wizardparts.h"
#include "orders/ordertotals.h"
#include "orders/ordertreepictures.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

using FormParts::labelFor;
using FormParts::text;
using WizardParts::taxName;

namespace {

const QColor HeadingColour(0x40, 0x40, 0x40);
const QColor AmountColour(Qt::darkBlue);

// Qt measures a row's height as if its cells had no width, so an item's text
// would keep one line however narrow its column: it is measured at the
// column's width, and its row takes the lines it wraps into.
class WrappedItemDelegate : public QStyledItemDelegate
{
public:
    explicit WrappedItemDelegate(QTreeView *tree)
        : QStyledItemDelegate(tree)
        , tree_(tree)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // A copy, so that the caller's option keeps its rectangle; only the width the text is
        // measured against changes.
        QStyleOptionViewItem at(option);
        // A rectangle without height counts as none.
        at.rect.setSize(QSize(tree_->columnWidth(index.column()), qMax(option.rect.height(), 1)));
        return QStyledItemDelegate::sizeHint(at, index);
    }

private:
    // The delegate is parented to this tree, so the tree lives at least as long as the delegate
    // does.
    QTreeView *tree_;
};

} // namespace

TItemsLinesPanel::TItemsLinesPanel(TOrderItemsStep &step, const TItemsMasks &masks, QWidget *parent)
    : QWidget(parent)
    , step_(step)
    , masks_(masks)
{
    setObjectName(QStringLiteral("panOrderItems"));
    edProductQuantity = WizardParts::lineEdit("edProductQuantity", 9, this);
    lblOrderUnits = WizardParts::label("lblOrderUnits", this);
    elbtnAddNewSubitem = FormParts::button(text("Add Item"), "elbtnAddNewSubitem", this);
    elbtnUpdateSubitem = FormParts::button(text("Update Item"), "elbtnUpdateSubitem", this);
    btnRemoveItem = FormParts::button(text("Remove Item"), "btnRemoveItem", this);
    btnEditSelectedItemPrice = FormParts::button(text("Edit Selected Item Price"), "btnEditSelectedItemPrice", this);
    treePurchaseOrders = new QTreeWidget(this);
    treePurchaseOrders->setObjectName(QStringLiteral("treePurchaseOrders"));
    treePurchaseOrders->setAccessibleName(text("Order Items"));
    // GridColumns is the enum's count, so the grid has one column for each GridColumn before it.
    treePurchaseOrders->setColumnCount(GridColumns);
    // The heading is the grid's header, not a row: a screen reader names
    // each cell by it and counts only the order's lines as rows.
    treePurchaseOrders->header()->setSectionsMovable(false);
    // Every line is a top-level row with no children, so no branch decoration is drawn.
    treePurchaseOrders->setRootIsDecorated(false);
    treePurchaseOrders->setWordWrap(true);
    treePurchaseOrders->setSelectionMode(QAbstractItemView::SingleSelection);
    // No cell is typed into; the tax ticks still change through the rows' checkable flag.
    treePurchaseOrders->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treePurchaseOrders->setIconSize(QSize(24, 24));
    // The amounts and taxes take what they show (see fitColumns); the item
    // takes the rest, its lines wrapping, so that no amount is cut or pushed
    // out of view however large it is.
    treePurchaseOrders->header()->setStretchLastSection(false);
    treePurchaseOrders->header()->setSectionResizeMode(ColItem, QHeaderView::Stretch);
    // Only the item column wraps, so only it needs the measuring delegate.
    treePurchaseOrders->setItemDelegateForColumn(ColItem, new WrappedItemDelegate(treePurchaseOrders));
    // Rows are as high as their wrapped items at the new widths.
    connect(treePurchaseOrders->header(), &QHeaderView::sectionResized, treePurchaseOrders,
            &QTreeWidget::doItemsLayout, Qt::QueuedConnection);

    auto *quantityRow = new QHBoxLayout;
    quantityRow->addWidget(labelFor(text("Quantity"), edProductQuantity, this));
    quantityRow->addWidget(edProductQuantity);
    quantityRow->addWidget(lblOrderUnits);
    quantityRow->addStretch();
    quantityRow->addWidget(btnEditSelectedItemPrice);
    // The line buttons have a row of their own: their captions run long in
    // some languages, and beside the quantity they would widen the step.
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    for (QPushButton *b : {elbtnAddNewSubitem, elbtnUpdateSubitem, btnRemoveItem})
        buttonRow->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(quantityRow);
    layout->addLayout(buttonRow);
    // Stretch factor 1: the grid takes all the height the two button rows leave.
    layout->addWidget(treePurchaseOrders, 1);

    // textEdited fires only for the user's typing, not for setText or clear from code.
    connect(edProductQuantity, &QLineEdit::textEdited, this, &TItemsLinesPanel::quantityEdited);
    // Return here adds the line, never the step's Next as well.
    KeepReturnInField(edProductQuantity);
    connect(edProductQuantity, &QLineEdit::returnPressed, this, [this] {
        if (!edProductQuantity->text().isEmpty())
            emit quantityEntered();
    });
    connect(treePurchaseOrders, &QTreeWidget::itemSelectionChanged, this, [this] {
        // clear() during a fill and selectRowQuietly both change the selection; those changes are
        // not passed on.
        if (!FillingGrid)
            emit gridSelectionChanged();
    });
    connect(treePurchaseOrders, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *row, int column) {
        // itemChanged also fires for text and colour set on any cell, so only the two tick columns
        // outside a fill count as the user's click.
        if (FillingGrid || (column != ColTax1 && column != ColTax2))
            return;
        // The heading is the header item, not a top-level row, so it gives -1 and is ignored.
        const int position = treePurchaseOrders->indexOfTopLevelItem(row);
        if (position < 0)
            return;
        // The tick's column picks tax 1 or 2, and used is the tick's new state.
        emit lineTaxUsedClicked(position, column == ColTax1 ? 1 : 2, row->checkState(column) == Qt::Checked);
    });
}

void TItemsLinesPanel::FillItemGrid()
{
    // FillingGrid goes back to its earlier value when the fill returns, on any path.
    const QScopedValueRollback filling(FillingGrid, true);
    TOrder &o = step_.order();
    const bool quote = step_.modes().QuoteMode;
    // The grid is not repainted row by row; updates come back on at the end.
    treePurchaseOrders->setUpdatesEnabled(false);
    treePurchaseOrders->clear();
    auto *heading = treePurchaseOrders->headerItem();
    // Every heading is blanked first, so price and tax headings from an earlier fill do not stay
    // when the order is a quote request.
    for (int c = 0; c < GridColumns; ++c)
        heading->setText(c, QString());
    if (step_.modes().MultiQuoteMode)
        heading->setText(ColItem, o.OrderName + QStringLiteral("\n") + text("Multiple Quote Requests"));
    else
        heading->setText(ColItem, o.SalesContact + QStringLiteral("\n") + o.CompanyName);
    // The supplier's name may be longer than the column leaves it.
    heading->setToolTip(ColItem, heading->text(ColItem));
    heading->setIcon(ColItem, QIcon(QPixmap::fromImage(OrderTreeRowPicture(o.Quote ? 13 : 6))));
    if (!quote) {
        const QString t1 = taxName(1);
        const QString t2 = taxName(2);
        heading->setText(ColPrice, text("Price"));
        heading->setText(ColTax1, t1);
        heading->setText(ColTax2, t2);
        // A tax with an empty name gets no rate or amount heading; its tick column keeps the empty
        // name.
        if (!t1.isEmpty()) {
            heading->setText(ColTax1Rate, text("%1\nRate").arg(t1));
            heading->setText(ColTax1Amount, text("%1\namount").arg(t1));
        }
        if (!t2.isEmpty()) {
            heading->setText(ColTax2Rate, text("%1\nRate").arg(t2));
            heading->setText(ColTax2Amount, text("%1\namount").arg(t2));
        }
    }
    for (int c = 0; c < GridColumns; ++c)
        heading->setForeground(c, HeadingColour);
    QList<QTreeWidgetItem *> rows;
    for (std::size_t i = 0; i < o.Items.size(); ++i) {
        TOrderItem &line = *o.Items[i];
        auto *row = new QTreeWidgetItem;
        // In quote mode the rows are not checkable and get no prices or taxes.
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (quote ? Qt::NoItemFlags : Qt::ItemIsUserCheckable));
        row->setText(ColItem, QuantityEntryText(line.Quantity) + QStringLiteral(" ") + line.OrderUnitsLabel
                                  + QStringLiteral(" x ") + line.Description);
        if (!quote) {
            // Writes the line's net and tax amounts into the order's own line, which the price and
            // amounts below then show.
            CalcItemTotals(line, o.OrderDiscount);
            row->setText(ColPrice, o.OrderCurrency + masks_.price(line.NetAmount));
            row->setCheckState(ColTax1, line.Tax1Used ? Qt::Checked : Qt::Unchecked);
            row->setCheckState(ColTax2, line.Tax2Used ? Qt::Checked : Qt::Unchecked);
            // The amounts show only for named taxes, while both ticks are always set.
            if (!taxName(1).isEmpty())
                row->setText(ColTax1Amount, o.OrderCurrency + masks_.tax(line.Tax1Amount));
            if (!taxName(2).isEmpty())
                row->setText(ColTax2Amount, o.OrderCurrency + masks_.tax(line.Tax2Amount));
            for (int c : {ColPrice, ColTax1Amount, ColTax2Amount})
                row->setForeground(c, AmountColour);
        }
        rows << row;
    }
    // The rows go into the tree before their buttons, since setItemWidget places a widget by the
    // row's index in the tree.
    treePurchaseOrders->addTopLevelItems(rows);
    if (!quote) {
        for (std::size_t i = 0; i < o.Items.size(); ++i) {
            QTreeWidgetItem *row = rows[qsizetype(i)];
            const TOrderItem &line = *o.Items[i];
            for (int tax : {1, 2}) {
                // setItemWidget below gives the tree ownership of the button.
                auto *button = new QPushButton(RateText(tax == 1 ? line.Tax1Rate : line.Tax2Rate));
                button->setObjectName(tax == 1 ? QStringLiteral("btnTax1Rate") : QStringLiteral("btnTax2Rate"));
                button->setAccessibleName(text("%1 Rate").arg(TaxNameOrDefault(tax)));
                // A button's height in a row that an item's lines make taller.
                button->setMaximumHeight(button->sizeHint().height());
                // The line's position is fixed when the button is made; each refill makes new
                // buttons, so it matches the order's Items as last filled.
                const int position = int(i);
                connect(button, &QPushButton::clicked, this,
                        [this, position, tax] { emit lineTaxRateClicked(position, tax); });
                treePurchaseOrders->setItemWidget(row, tax == 1 ? ColTax1Rate : ColTax2Rate, button);
            }
        }
    }
    treePurchaseOrders->expandAll();
    // Column widths are worked out only once the rows and buttons are in place.
    fitColumns();
    treePurchaseOrders->setUpdatesEnabled(true);
}

void TItemsLinesPanel::fitColumns()
{
    QTreeWidget *grid = treePurchaseOrders;
    QHeaderView *header = grid->header();
    // ColItem is skipped: it stretches to whatever the other columns leave.
    for (int c = ColPrice; c < GridColumns; ++c) {
        if (c != ColTax1Rate && c != ColTax2Rate) {
            // The widest amount or tick with its heading.
            grid->resizeColumnToContents(c);
            continue;
        }
        // A rate's button asks for a button's least width; its caption is all
        // it needs.
        int width = header->sectionSizeHint(c);
        for (int r = 0; r < grid->topLevelItemCount(); ++r)
            if (const auto *b = qobject_cast<const QPushButton *>(grid->itemWidget(grid->topLevelItem(r), c))) {
                // Margin and frame on each side of the caption, so the width is caption plus twice
                // this.
                const int frame = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
                    + b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                // For example, a caption 40 pixels wide with a margin of 6 and a frame of 2 asks
                // for 40 + 2 × 8 = 56, which is taken when wider than the heading and the other
                // rows.
                width = qMax(width, b->fontMetrics().horizontalAdvance(b->text()) + 2 * frame);
            }
        header->resizeSection(c, width);
    }
}

QTreeWidgetItem *TItemsLinesPanel::gridRowOf(int position) const
{
    // The heading is not a top-level row, so the position is also the row's index; beyond the last
    // line this is null.
    return treePurchaseOrders->topLevelItem(position);
}

int TItemsLinesPanel::selectedRow() const
{
    const QList<QTreeWidgetItem *> selected = treePurchaseOrders->selectedItems();
    // Counting the heading as 0, the third line (index 2) gives 3.
    return selected.isEmpty() ? -1 : treePurchaseOrders->indexOfTopLevelItem(selected.first()) + 1;
}

int TItemsLinesPanel::selectedLine() const
{
    const int row = selectedRow();
    return row > 0 ? row - 1 : -1;
}

void TItemsLinesPanel::selectRow(int row)
{
    // Row 0 clears the current item, so no line is selected; a row past the last line changes
    // nothing.
    if (row == 0)
        treePurchaseOrders->setCurrentItem(nullptr);
    else if (QTreeWidgetItem *item = treePurchaseOrders->topLevelItem(row - 1))
        treePurchaseOrders->setCurrentItem(item);
}

void TItemsLinesPanel::selectRowQuietly(int row)
{
    // With FillingGrid set, gridSelectionChanged is not emitted for this change.
    const QScopedValueRollback filling(FillingGrid, true);
    selectRow(row);
}

void TItemsLinesPanel::lineButtonsEnabled(bool enabled)
{
    // Add Item is left as it is; these three buttons act on a selected line.
    for (QPushButton *b : {elbtnUpdateSubitem, btnRemoveItem, btnEditSelectedItemPrice})
        b->setEnabled(enabled);
}

void TItemsLinesPanel::showLineTaxUsed(int position, int tax, bool used)
{
    QTreeWidgetItem *row = gridRowOf(position);
    // No grid row for this position means no change.
    if (!row)
        return;
    const TOrder &o = step_.order();
    const TOrderItem &line = *o.Items[std::size_t(position)];
    // Without this, setCheckState below would emit lineTaxUsedClicked again.
    const QScopedValueRollback filling(FillingGrid, true);
    const double amount = tax == 1 ? line.Tax1Amount : line.Tax2Amount;
    if (!taxName(tax).isEmpty())
        row->setText(tax == 1 ? ColTax1Amount : ColTax2Amount,
                     o.OrderCurrency
                         + (used ? masks_.tax(amount) : FormatFloat(QStringLiteral("0.00"), 0.0, masks_.Locale)));
    row->setCheckState(tax == 1 ? ColTax1 : ColTax2, used ? Qt::Checked : Qt::Unchecked);
}

void TItemsLinesPanel::clearQuantity()
{
    // The units label is cleared with the quantity.
    edProductQuantity->clear();
    lblOrderUnits->clear();
}
