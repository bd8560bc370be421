#pragma once

#include <QTreeView>

class HtmlItemDelegate;
class TOrderTreeModel;

// The order tree: HTML rows of the order tree model, one selected row at
// most, no header, no editing, the "OrderList" column hidden.
class TOrderTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit TOrderTreeView(QWidget *parent = nullptr);

    TOrderTreeModel *orderModel() const { return model_; }

    // Makes the "Order" column as wide as its widest amount (80 pixels at
    // least), then gives the "Name" column the width the other visible
    // columns leave.
    void SizeOrderTreeColumns();

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TOrderTreeModel *model_;
    HtmlItemDelegate *delegate_;
};
