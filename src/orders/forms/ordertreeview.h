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
    // The most top-level rows the viewport can show at once.
    int rowsOnScreen() const;

    TOrderTreeModel *orderModel() const { return model_; }

    // Makes the "Order" column as wide as its widest amount (80 pixels at
    // least), then gives the "Name" column the width the other visible
    // columns leave.
    void SizeOrderTreeColumns();
    // The view's width at which SizeOrderTreeColumns gives "Name" that many
    // pixels, with room for a scroll bar.
    int widthForNameColumn(int nameWidth) const;

    // Selects the row and makes it current, on screen as scrollTo puts it.
    void selectRow(const QModelIndex &index);

    // Opens the order rows first to last (top-level rows) that have lines
    // to show. The view lays its rows out once afterwards, not once per row.
    // With keepTopRow the row at the top of the screen stays there when
    // rows open above it.
    void expandOrderRows(int first, int last, bool keepTopRow);
    // The same for several runs of order rows at once, with one layout.
    void expandOrderRows(const std::vector<std::pair<int, int>> &runs, bool keepTopRow);

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TOrderTreeModel *model_;
    HtmlItemDelegate *delegate_;
};
