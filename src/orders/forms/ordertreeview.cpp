#include "orders/forms/ordertreeview.h"

#include "core/forms/htmldelegate.h"
#include "orders/ordertreemodel.h"
#include "orders/ordertreepictures.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

TOrderTreeView::TOrderTreeView(QWidget *parent)
    : QTreeView(parent)
    , model_(new TOrderTreeModel(this))
    , delegate_(new HtmlItemDelegate(this))
{
    delegate_->setImageSource([](const QString &name) { return OrderTreeColumnPicture(name); });
    delegate_->setMinimumRowHeight(MinimumRowHeight);
    setItemDelegate(delegate_);
    setModel(model_);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(24, 24));
    setWordWrap(true);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(true);
    // Per row, whatever the style prefers: a row's place is then measured
    // from the top row shown, not from the first of the list (selectRow).
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(ColName, 200);
    setColumnWidth(ColOrder, OrderColumnLeast + SpacerWidth);
    setColumnWidth(ColUnpaidImage, 18);
    setColumnWidth(ColMemoImage, 18);
    // Amounts change with a fill and with a refreshed order.
    connect(model_, &QAbstractItemModel::modelReset, this, &TOrderTreeView::SizeOrderTreeColumns);
    connect(model_, &QAbstractItemModel::dataChanged, this, &TOrderTreeView::SizeOrderTreeColumns);
}

void TOrderTreeView::SizeOrderTreeColumns()
{
    // As the delegate lays a cell out: the style's text margins and the
    // document's own on either side.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &text : model_->orderColumnWidthTexts())
        widest = qMax(widest, metrics.horizontalAdvance(text));
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1)
        + 2 * HtmlItemDelegate::DocumentMargin + 2;
    setColumnWidth(ColOrder, qMax(OrderColumnLeast, widest + margins) + SpacerWidth);

    int w = viewport()->width() - columnWidth(ColOrder) - columnWidth(ColUnpaidImage)
        - columnWidth(ColMemoImage) - 30;
    if (w <= 99)
        w = 100;
    if (w != columnWidth(ColName)) {
        setColumnWidth(ColName, w);
        // Item lines wrap: their rows take their height at the new width.
        scheduleDelayedItemsLayout();
    }
}

int TOrderTreeView::nameCellMargins() const
{
    return iconSize().width() + 6 + 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1)
        + 2 * HtmlItemDelegate::DocumentMargin + 2;
}

int TOrderTreeView::widthForLetters(int letters) const
{
    // An item line, a step further in than its order, in bold, the widest
    // the markup draws a text.
    QFont bold = font();
    bold.setBold(true);
    const int name = QFontMetrics(bold).averageCharWidth() * letters + nameCellMargins()
        + indentation() * (1 + (rootIsDecorated() ? 1 : 0));
    return name + OrderColumnLeast + SpacerWidth + columnWidth(ColUnpaidImage) + columnWidth(ColMemoImage) + 30
        + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

int TOrderTreeView::nameColumnWidthWanted() const
{
    // Measured in bold, the widest the markup draws them; with the picture,
    // the indentation and the margins the delegate leaves around a cell.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int margins = nameCellMargins();
    const int root = rootIsDecorated() ? 1 : 0;
    const TOrderTreeModel::NameColumnTexts texts = model_->nameColumnWidthTexts();
    int wanted = 0;
    for (const QString &text : texts.orders)
        wanted = qMax(wanted, metrics.horizontalAdvance(text) + indentation() * root + margins);
    for (const QString &text : texts.lines)
        wanted = qMax(wanted, metrics.horizontalAdvance(text) + indentation() * (1 + root) + margins);
    return wanted;
}

int TOrderTreeView::rowsOnScreen() const
{
    return viewport()->height() / MinimumRowHeight + 1;
}

void TOrderTreeView::selectRow(const QModelIndex &index)
{
    // Rows differ in height, so the view finds a row's place by adding up
    // the heights of the rows between its top row and that one, and after a
    // fill or a filter the top row may be far from the row. Scrolled there
    // first, selecting and showing it measures a screen of rows.
    scrollTo(index);
    setCurrentIndex(index);
    scrollTo(index);
}

int TOrderTreeView::topOrderRow() const
{
    const QModelIndex top = indexAt(QPoint(0, 0));
    return !top.isValid() ? -1 : top.parent().isValid() ? top.parent().row() : top.row();
}

void TOrderTreeView::expandOrderRows(const std::vector<std::pair<int, int>> &runs, int topOrder)
{
    bool opening = false;
    int linesAbove = 0;
    for (const auto &[first, last] : runs) {
        const int end = qMin(last, model_->rowCount() - 1);
        for (int r = qMax(first, 0); r <= end; ++r) {
            const QModelIndex order = model_->index(r, 0);
            const int lines = model_->rowCount(order);
            if (lines == 0 || isExpanded(order))
                continue;
            if (!opening) {
                // With a layout pending, expand() only notes the row;
                // otherwise each call would insert the row's lines into the
                // laid-out rows at once.
                scheduleDelayedItemsLayout();
                opening = true;
            }
            expand(order);
            if (r < topOrder)
                linesAbove += lines;
        }
    }
    if (linesAbove > 0) {
        // Scrolled per item, the scroll bar counts the rows above the top one.
        const int value = verticalScrollBar()->value();
        executeDelayedItemsLayout();
        verticalScrollBar()->setValue(value + linesAbove);
    }
}

void TOrderTreeView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    SizeOrderTreeColumns();
    Q_EMIT resized();
}
