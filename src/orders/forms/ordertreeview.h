#pragma once

#include <QTreeView>

#include <utility>
#include <vector>

class HtmlItemDelegate;
class TOrderTreeModel;

// The order tree: HTML rows of the order tree model, one selected row at
// most, no header, no editing, the "OrderList" column hidden.
class TOrderTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit TOrderTreeView(QWidget *parent = nullptr);

    // Rows are never lower than this many pixels.
    static constexpr int MinimumRowHeight = 30;
    // The gap between the amounts and the status pictures.
    static constexpr int SpacerWidth = 10;
    // The "Order" column is never narrower than this, before its gap.
    static constexpr int OrderColumnLeast = 80;
    // The most top-level rows the viewport can show at once.
    int rowsOnScreen() const;

    TOrderTreeModel *orderModel() const { return model_; }

    // Makes the "Order" column as wide as its widest amount (80 pixels at
    // least), then gives the "Name" column the width the other visible
    // columns leave.
    void SizeOrderTreeColumns();
    // The "Name" column's width at which the orders' names and suppliers and
    // the item lines of the list each stand on one line beside their
    // pictures.
    int nameColumnWidthWanted() const;
    // The view's width at which a name or an item line of that many average
    // letters stands on one line beside its picture, with the "Order" column
    // at its least: the same whatever the orders say.
    int widthForLetters(int letters) const;

    // Selects the row and makes it current, on screen as scrollTo puts it.
    void selectRow(const QModelIndex &index);

    // Opens the order rows (top-level rows) of the runs, first to last
    // each, that have lines to show, with one layout of the view afterwards,
    // not one per row; nothing is laid out when none opens. The screen keeps
    // the order row topOrder at its top when rows open above it (-1: the
    // screen may move).
    void expandOrderRows(const std::vector<std::pair<int, int>> &runs, int topOrder);
    // The order row at the top of the screen (for a line, its order's); -1
    // for none.
    int topOrderRow() const;

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The picture and the margins the delegate leaves around a cell's text.
    int nameCellMargins() const;

    TOrderTreeModel *model_;
    HtmlItemDelegate *delegate_;
};
