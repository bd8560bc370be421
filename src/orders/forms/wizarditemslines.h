#pragma once

#include "orders/orderitemsstep.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The order lines of the order wizard's items step: the quantity with the
// chosen product's order units, the Add, Update and Remove Item and Edit
// Selected Item Price buttons, and the grid of the step's order, a heading
// row and a row a line with its price, its taxes (switched on and off in the
// grid, their rates on buttons) and their amounts. It tells what the user
// did; the dialog carries it out.
class TItemsLinesPanel : public QWidget
{
    Q_OBJECT
public:
    TItemsLinesPanel(TOrderItemsStep &step, const TItemsMasks &masks, QWidget *parent);

    // Grid columns.
    enum GridColumn { ColItem, ColPrice, ColTax1, ColTax1Rate, ColTax2, ColTax2Rate, ColTax1Amount,
                      ColTax2Amount, GridColumns };

    QLineEdit *edProductQuantity;
    QLabel *lblOrderUnits;
    QPushButton *elbtnAddNewSubitem;
    QPushButton *elbtnUpdateSubitem;
    QPushButton *btnRemoveItem;
    QPushButton *btnEditSelectedItemPrice;
    QTreeWidget *treePurchaseOrders;

    // The heading (the grid's header) and the order's lines, each
    // recalculated with the order's discount.
    void FillItemGrid();
    // The grid row of a line, and the line of the selected grid row (-1:
    // none).
    QTreeWidgetItem *gridRowOf(int position) const;
    int selectedLine() const;
    // The selected grid row, counted as the heading being 0 and the first
    // line 1 (-1: none).
    int selectedRow() const;
    // Makes a grid row the current one, if there is such a row (0, the
    // heading: no line); quietly, the change is not the user's.
    void selectRow(int row);
    void selectRowQuietly(int row);
    void lineButtonsEnabled(bool enabled);
    // A line's tax switched on or off, as its row shows it.
    void showLineTaxUsed(int position, int tax, bool used);
    void clearQuantity();

signals:
    // The quantity typed in.
    void quantityEdited();
    // Enter in a quantity box that is not empty.
    void quantityEntered();
    // Another grid row selected, or none.
    void gridSelectionChanged();
    // A line's tax checked or unchecked in the grid.
    void lineTaxUsedClicked(int position, int tax, bool used);
    // A line's tax rate button pressed.
    void lineTaxRateClicked(int position, int tax);

private:
    // The columns beside the item as wide as what they show.
    void fitColumns();

    TOrderItemsStep &step_;
    const TItemsMasks &masks_;
    // The grid's changes while it is filled are not the user's.
    bool FillingGrid = false;
};
