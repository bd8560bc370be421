#pragma once

#include "orders/findfastrows.h"
#include "orders/orderrecords.h"
#include "orders/ordertreerows.h"
#include "orders/ordertreewidths.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <thread>
#include <vector>

// The rows of the order tree over the loaded order list: one root row per
// order and one child row per line, with the cell texts made when first shown.
// Every row carries its order's OrderID in Qt::UserRole (a line's row that of
// its order) and its position in the list in PositionRole. Screen readers
// read every column of the model, so the model has no hidden ones.
//
// The model points into the list it was filled from: clear() it before the
// list is emptied, and fill it again afterwards.
class TOrderTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Roles {
        OrderIDRole = Qt::UserRole,
        IsItemRowRole = Qt::UserRole + 1,
        // The visible text of the main cell, without markup.
        PlainTextRole = Qt::UserRole + 2,
        // The row's position in the list (an order's in the order list, a
        // line's in its order).
        PositionRole = Qt::UserRole + 3,
    };

    explicit TOrderTreeModel(QObject *parent = nullptr);
    ~TOrderTreeModel() override;

    void setFormat(const TOrderRowFormat &format)
    {
        if (!beside_ || !beside_->early || !(beside_->format == format))
            dropBeside(); // prepared in the format before
        format_ = format;
        widths_.setFormat(format);
        findFastTextsBuilt_ = false;
    }
    const TOrderRowFormat &format() const { return format_; }

    // Drops every row.
    void clear();
    // Room for this many rows at the next fill (a long list grows once).
    void reserveRows(int count) { rows_.reserve(std::size_t(qMax(count, 0))); shown_.reserve(std::size_t(qMax(count, 0))); }
    // Rebuilding all rows: beginFill, AddOrderRow per order, endFill. Views
    // see one reset, not one insert per row.
    void beginFill();
    void AddOrderRow(TOrder &order, int rowIndex);
    void endFill();
    // During a fill of the whole list, in its order (AddOrderRow(*orders[i],
    // i)): prepares the texts the columns are sized to and those FindFast
    // looks in on other threads while the fill goes on. endFill() waits for
    // the first, takeFindFastBeside() for the others, and the rows keep
    // them. Until then the orders must neither change nor go.
    void prepareBeside(const TOrderList &orders);
    void takeFindFastBeside();
    // Before such a fill, while the orders load, as soon as they and their
    // lines are read: begins what reads only their own columns (the texts
    // FindFast looks in), for a fill in this format of these orders; the
    // fill's prepareBeside adds the rest. Until the fill takes it the orders
    // may gain their totals, but their other columns must neither change nor
    // go.
    void prepareTextsBeside(const TOrderList &orders, const TOrderRowFormat &format);

    // Rewrites one order's row and its line rows in place (after the order
    // was loaded again). False when the order has no row.
    bool RefreshOrderRow(TOrder &order);
    // Rewrites the unpaid and memo pictures of the order's row.
    void UpdateOrderRowIcons(const TOrder &order);

    // Hides the rows whose visible text does not contain the term (trimmed,
    // without regard to the case of any letter); an order row stays when one
    // of its lines matches. An empty term shows every row. A term that
    // extends the one before looks only at the rows it left shown.
    void setFindFastTerm(const QString &term);
    QString findFastTerm() const { return findFast_; }

    // The order of a row (for a line's row, its order); null for none.
    TOrder *orderAt(const QModelIndex &index) const;
    // The root row of the order with that key, when shown.
    QModelIndex indexOfOrder(int orderID) const;
    // The same for an order of the list the model was filled from, without
    // looking through the rows.
    QModelIndex indexOfOrder(const TOrder &order) const;
    int orderRowCount() const { return int(rows_.size()); }

    // The texts of the "Order" column, without markup, among which is the
    // widest when drawn: per currency the largest amounts of the orders and
    // of the lines, and the longest order numbers. The column is sized to
    // them without formatting every amount of a long history; a refreshed
    // row changes them from that row alone.
    QStringList orderColumnWidthTexts() const { return widths_.orderColumnTexts(); }
    // The same for the "Name" column: the longest order names and supplier
    // names (orders) and item lines (lines), without markup.
    using NameColumnTexts = TOrderTreeWidthTexts::NameTexts;
    NameColumnTexts nameColumnWidthTexts() const { return widths_.nameColumnTexts(); }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    // Asked of every order row at each layout: answered without counting.
    bool hasChildren(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The captions of the hidden header, for screen readers.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // Nothing is formatted at a fill: a cell's text is made when the cell is
    // first asked for, and the line rows of an order when the order is first
    // opened, so a fill of a long history costs a row record per order.
    // FindFast compares the case-folded visible texts, folded on the first
    // search of a fill (findFastTexts_).
    struct ItemRow {
        const TOrderItem *line = nullptr;
        int position = 0;
        mutable QString mainText;
        mutable QString orderText;
        mutable bool mainTextBuilt = false;
        mutable bool orderTextBuilt = false;
    };
    // What an order's row has made so far; none until a cell of the order
    // or one of its lines is first asked for.
    struct RowTexts {
        QString mainText;
        QString orderText;
        bool mainTextBuilt = false;
        bool orderTextBuilt = false;
        bool itemsBuilt = false;
        std::vector<ItemRow> items;
    };
    struct OrderRow {
        TOrder *order = nullptr;
        mutable std::unique_ptr<RowTexts> texts;
        // While a FindFast term hides lines: the positions of the shown line
        // rows, shownCount of them in shownLines_ from shownFirst. With no
        // term every line shows.
        int shownFirst = 0;
        int shownCount = 0;
        int position = 0;
        // The lines the view knows of: the record's count at the last fill
        // or refresh of the row.
        int itemCount = 0;
        // Refreshed since the fill: FindFast shares none of its parts.
        bool findFastOwnParts = false;
        // The two pictures change only through UpdateOrderRowIcons.
        bool unpaidLit = false;
        bool memoLit = false;
    };
    RowTexts &textsOf(const OrderRow &row) const;
    void resetTexts(OrderRow &row);
    // Brings the FindFast texts of the row at that place up to date.
    void refreshFindFastTexts(std::size_t p);
    const std::vector<ItemRow> &itemsOf(const OrderRow &row) const;
public:
    // Prepares the FindFast texts of up to this many more orders (the next
    // search prepares the rest); true once all are prepared. Run a slice at
    // a time after a fill, the first key finds them ready.
    bool prepareFindFastTexts(std::size_t orders) const;

private:
    int shownItemCount(const OrderRow &row) const;
    const ItemRow *shownItem(const OrderRow &row, int shownRow) const;
    void applyFilter(OrderRow &row);
    int shownRowOf(int rowPosition) const;
    // The order's place in rows_; -1 when it has no row.
    int rowPositionOf(const TOrder &order) const;

    TOrderRowFormat format_;
    std::vector<OrderRow> rows_;
    std::vector<int> shown_; // positions in rows_, ascending
    // The shown lines of every row while a FindFast term is set, a row's
    // after each other; and the buffer the next term fills, kept for its
    // room. One block for all rows, not one per row.
    std::vector<int> shownLines_;
    std::vector<int> nextShownLines_;
    QString findFast_;
    // The visible texts of every row for FindFast, prepared up to
    // findFastPrepared_; false in findFastTextsBuilt_ starts over.
    mutable FindFastRows findFastRows_;
    // What a fill prepares on other threads while it goes on.
    struct Beside {
        Beside(const TOrderList &orders, const TOrderRowFormat &format);
        const TOrderList &orders;
        TOrderRowFormat format;
        // Begun while the orders loaded, before the fill.
        bool early = false;
        std::thread widthsThread; // the "Order" column's texts
        TOrderTreeWidthTexts widths;
        std::thread findFastThread;
        FindFastRows findFast;
        // The rows are those of the orders, every line of each.
        bool sameRows = false;
    };
    std::unique_ptr<Beside> beside_;
    static void joinBeside(Beside &beside);
    // FindFast's thread; false (and none left running) when there is none
    // to spare.
    static bool startTextsBeside(Beside &beside);
    void dropBeside();
    mutable std::size_t findFastPrepared_ = 0;
    mutable bool findFastTextsBuilt_ = false;
    bool filling_ = false;
    mutable TOrderTreeWidthTexts widths_;
};
