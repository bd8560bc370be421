/*
 * Presents the loaded orders to a Qt tree view: each order is a root row, its lines are its
 * children, and a FindFast term can narrow both. rows_ keeps every order row in fill order, shown_
 * lists the rows_ positions on show, and shownLines_ holds, for each shown row, a slice of
 * matching line numbers. A fill runs beginFill, then AddOrderRow for each order, then endFill, all
 * inside one model reset. Column widths and FindFast search texts can be worked out on background
 * threads (the beside_ state) while orders load. They are adopted only when the filled rows prove
 * to be the same orders.
 */
#include "orders/ordertreemodel.h"

#include "core/itemroles.h"
#include "core/translation.h"
#include "orders/ordertreepictures.h"
#include "platform/clock.h"

#include <QHash>
#include <QImage>

#include <algorithm>
#include <numeric>
#include <system_error>
#include <QSet>
#include <QSize>

namespace {
// Root rows have internal id 0; a line's row has its order's shown row + 1.
constexpr quintptr RootId = 0;
}

// The widths helper is given the row count and each row's order through callbacks on rows_.
TOrderTreeModel::TOrderTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
    , widths_([this] { return int(rows_.size()); },
              [this](int position) -> const TOrder & { return *rows_[std::size_t(position)].order; })
{
}

TOrderTreeModel::~TOrderTreeModel()
{
    // A std::thread destroyed while joinable ends the program, and these threads read Beside
    // members, so both threads are joined before the Beside goes.
    dropBeside();
}

void TOrderTreeModel::clear()
{
    dropBeside();
    beginResetModel();
    shownLines_.clear();
    widths_.invalidate();
    findFastTextsBuilt_ = false;
    rows_.clear();
    shown_.clear();
    findFast_.clear();
    endResetModel();
}

void TOrderTreeModel::beginFill()
{
    // What was begun while the orders loaded serves this fill.
    if (!beside_ || !beside_->early)
        dropBeside();
    // filling_ makes AddOrderRow skip its own insert signals. The reset begun here is ended by
    // endFill, so views see the whole fill as one reset.
    beginResetModel();
    shownLines_.clear();
    filling_ = true;
    widths_.invalidate();
    findFastTextsBuilt_ = false;
    rows_.clear();
    shown_.clear();
    findFast_.clear();
}

// Allocates the row's cached texts on first use; resetTexts frees them, so the next request
// rebuilds them from the order.
TOrderTreeModel::RowTexts &TOrderTreeModel::textsOf(const OrderRow &row) const
{
    if (!row.texts)
        row.texts = std::make_unique<RowTexts>();
    return *row.texts;
}

void TOrderTreeModel::resetTexts(OrderRow &row)
{
    row.texts.reset();
}

void TOrderTreeModel::refreshFindFastTexts(std::size_t p)
{
    // The row's texts are added anew after all others and the row points to
    // them; the other rows keep theirs. Its parts are never shared: the keys
    // of the shared ones are the data of strings, and the refresh may just
    // have freed some that its new ones could be mistaken for.
    rows_[p].findFastOwnParts = true;
    // Only a row already among the prepared search texts needs adding now. A later row is added by
    // prepareFindFastTexts, which passes false for shared parts once findFastOwnParts is set.
    if (findFastTextsBuilt_ && p < findFastPrepared_)
        findFastRows_.addRow(p, *rows_[p].order, rows_[p].itemCount, false, format_);
}

const std::vector<TOrderTreeModel::ItemRow> &TOrderTreeModel::itemsOf(const OrderRow &row) const
{
    RowTexts &t = textsOf(row);
    // Built once per cache: each ItemRow points at the order's line and keeps its index, which
    // PositionRole reports.
    if (!t.itemsBuilt) {
        const TOrder &o = *row.order;
        t.items.clear();
        t.items.resize(o.Items.size());
        for (std::size_t j = 0; j < o.Items.size(); ++j) {
            t.items[j].line = o.Items[j].get();
            t.items[j].position = int(j);
        }
        t.itemsBuilt = true;
    }
    return t.items;
}

bool TOrderTreeModel::prepareFindFastTexts(std::size_t orders) const
{
    if (!findFastTextsBuilt_) {
        // There is one search text per order plus one per line: 3 orders with 2, 0 and 5 lines
        // reserve 10.
        std::size_t texts = rows_.size();
        for (const OrderRow &row : rows_)
            texts += std::size_t(row.itemCount);
        findFastRows_.start(rows_.size(), texts);
        findFastPrepared_ = 0;
        findFastTextsBuilt_ = true;
    }
    // Prepares at most orders more rows per call. With 1000 rows, 400 prepared and orders 250, it
    // stops at 650 and returns false; a later call carries on from there.
    const std::size_t end = rows_.size() - findFastPrepared_ > orders ? findFastPrepared_ + orders : rows_.size();
    for (std::size_t p = findFastPrepared_; p < end; ++p) {
        const OrderRow &row = rows_[p];
        findFastRows_.addRow(p, *row.order, row.itemCount, !row.findFastOwnParts, format_);
    }
    findFastPrepared_ = end;
    if (findFastPrepared_ < rows_.size())
        return false;
    // An order prepared again later keeps parts of its own.
    findFastRows_.finish();
    return true;
}

// The callbacks hold references to the orders list, so that list must outlive this Beside and any
// thread using it.
TOrderTreeModel::Beside::Beside(const TOrderList &orders, const TOrderRowFormat &format)
    : orders(orders)
    , format(format)
    , widths([&orders] { return int(orders.size()); },
             [&orders](int position) -> const TOrder & { return *orders[std::size_t(position)]; })
{
    widths.setFormat(format);
}

void TOrderTreeModel::prepareTextsBeside(const TOrderList &orders, const TOrderRowFormat &format)
{
    dropBeside();
    auto beside = std::make_unique<Beside>(orders, format);
    // Only the search-text thread starts here; prepareBeside starts the widths thread for the same
    // list later. If the thread cannot start, nothing is kept.
    beside->early = true;
    if (startTextsBeside(*beside))
        beside_ = std::move(beside);
}

void TOrderTreeModel::prepareBeside(const TOrderList &orders)
{
    // Begun while these orders loaded: the "Order" column's amounts are
    // theirs now.
    if (beside_ && beside_->early && &beside_->orders == &orders) {
        beside_->early = false;
        try {
            beside_->widthsThread = std::thread([&widths = beside_->widths] { widths.orderColumnTexts(); });
        } catch (const std::system_error &) {
            // No thread to spare: made when first asked for.
        }
        return;
    }
    // Any other Beside is for other orders: it is joined and replaced with one that starts both
    // threads.
    dropBeside();
    auto beside = std::make_unique<Beside>(orders, format_);
    try {
        beside->widthsThread = std::thread([&widths = beside->widths] { widths.orderColumnTexts(); });
    } catch (const std::system_error &) {
        return; // made as they are asked for
    }
    // If the search-text thread cannot start, startTextsBeside joins the widths thread and the new
    // Beside is destroyed on return, leaving both texts to be made on demand.
    if (startTextsBeside(*beside))
        beside_ = std::move(beside);
}

bool TOrderTreeModel::startTextsBeside(Beside &beside)
{
    try {
        // The thread holds references to members of beside, so beside must stay alive until
        // joinBeside; the format is copied in. Every row is added with shared parts, and endFill
        // refuses the result if any filled row has parts of its own.
        beside.findFastThread = std::thread([&rows = beside.findFast, &orders = beside.orders, format = beside.format] {
            std::size_t texts = orders.size();
            for (const auto &order : orders)
                texts += order->Items.size();
            rows.start(orders.size(), texts);
            for (std::size_t p = 0; p < orders.size(); ++p)
                rows.addRow(p, *orders[p], int(orders[p]->Items.size()), true, format);
            rows.finish();
        });
    } catch (const std::system_error &) {
        // No threads to spare: made as they are asked for.
        joinBeside(beside);
        return false;
    }
    return true;
}

void TOrderTreeModel::takeFindFastBeside()
{
    if (!beside_)
        return;
    joinBeside(*beside_);
    // The texts are adopted only when endFill found the filled rows identical to the list and the
    // model has built none of its own. Either way, the Beside is dropped after.
    if (beside_->sameRows && !findFastTextsBuilt_) {
        findFastRows_ = std::move(beside_->findFast);
        findFastPrepared_ = rows_.size();
        findFastTextsBuilt_ = true;
    }
    beside_.reset();
}

void TOrderTreeModel::joinBeside(Beside &beside)
{
    for (std::thread *t : {&beside.widthsThread, &beside.findFastThread})
        if (t->joinable())
            t->join();
}

void TOrderTreeModel::dropBeside()
{
    if (!beside_)
        return;
    joinBeside(*beside_);
    beside_.reset();
}

int TOrderTreeModel::shownItemCount(const OrderRow &row) const
{
    // Without a term every line of the order shows; with one, only the count that applyFilter or
    // setFindFastTerm stored.
    return findFast_.isEmpty() ? row.itemCount : row.shownCount;
}

const TOrderTreeModel::ItemRow *TOrderTreeModel::shownItem(const OrderRow &row, int shownRow) const
{
    if (shownRow < 0 || shownRow >= shownItemCount(row))
        return nullptr;
    const std::vector<ItemRow> &items = itemsOf(row);
    // With a term, shown rows index into this row's slice of shownLines_, which holds line
    // indexes: shownFirst 7 and shownRow 1 read shownLines_[8].
    const int j = findFast_.isEmpty() ? shownRow : shownLines_[std::size_t(row.shownFirst + shownRow)];
    return j < int(items.size()) ? &items[std::size_t(j)] : nullptr;
}

void TOrderTreeModel::AddOrderRow(TOrder &order, int rowIndex)
{
    OrderRow row;
    row.order = &order;
    row.position = rowIndex;
    row.itemCount = int(order.Items.size());
    row.unpaidLit = OrderRowUnpaidLit(order);
    row.memoLit = order.HasOpenMemos;
    // TreeIndex lets rowPositionOf find the row in one step instead of a scan.
    order.TreeIndex = rowIndex;
    widths_.invalidate();
    // Cached widths and search texts no longer match the rows and are rebuilt when next needed.
    findFastTextsBuilt_ = false;
    if (!findFast_.isEmpty())
        applyFilter(row);
    // During a fill the model is inside beginResetModel, so per-row insert signals are skipped.
    const bool inBracket = filling_;
    if (!inBracket)
        beginInsertRows({}, int(shown_.size()), int(shown_.size()));
    rows_.push_back(std::move(row));
    shown_.push_back(int(rows_.size()) - 1);
    if (!inBracket)
        endInsertRows();
}

void TOrderTreeModel::endFill()
{
    filling_ = false;
    if (beside_) {
        // Prepared for the list as filled, every line of each order.
        const TOrderList &orders = beside_->orders;
        // The Beside's results fit only if the list and the rows agree position by position: same
        // order objects, same line counts, and no row carrying parts of its own.
        bool same = orders.size() == rows_.size();
        for (std::size_t p = 0; same && p < rows_.size(); ++p) {
            const OrderRow &row = rows_[p];
            same = row.order == orders[p].get() && row.itemCount == int(row.order->Items.size())
                && !row.findFastOwnParts;
        }
        beside_->sameRows = same;
        // The widths thread must finish before its results are moved or thrown away with the
        // Beside.
        if (beside_->widthsThread.joinable())
            beside_->widthsThread.join();
        if (same)
            widths_.adopt(std::move(beside_->widths));
    }
    endResetModel();
}

// Returns the shown row of a rows_ position, or -1 when the row is filtered out. With no term,
// shown_ is 0..n-1, so the entry at the position must equal the position.
int TOrderTreeModel::shownRowOf(int rowPosition) const
{
    // Without a FindFast term every row shows in its place.
    if (findFast_.isEmpty())
        return rowPosition >= 0 && rowPosition < int(shown_.size()) && shown_[std::size_t(rowPosition)] == rowPosition
            ? rowPosition
            : -1;
    // With a term, shown_ holds positions in ascending order, so a binary search finds them:
    // shown_ {2, 5, 9} gives position 5 the shown row 1, and position 6 gets -1.
    const auto at = std::lower_bound(shown_.cbegin(), shown_.cend(), rowPosition);
    return at != shown_.cend() && *at == rowPosition ? int(at - shown_.cbegin()) : -1;
}

int TOrderTreeModel::rowPositionOf(const TOrder &order) const
{
    // A fill numbers the rows as it adds them.
    const auto at = std::size_t(order.TreeIndex);
    // A negative TreeIndex becomes a huge size_t and fails the range check, so it falls through to
    // the scan.
    if (at < rows_.size() && rows_[at].position == order.TreeIndex && rows_[at].order == &order)
        return int(at);
    // The scan is the fallback for a TreeIndex that does not point at this row; both the position
    // and the object must match.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].position == order.TreeIndex && rows_[i].order == &order)
            return int(i);
    return -1;
}

bool TOrderTreeModel::RefreshOrderRow(TOrder &order)
{
    const int pos = rowPositionOf(order);
    if (pos < 0)
        return false;
    widths_.rowRefreshed(pos);
    OrderRow &row = rows_[std::size_t(pos)];
    const int shownRow = shownRowOf(pos);
    // A hidden row only has its cache and filter state renewed. No view holds an index for it, so
    // no signal is sent.
    if (shownRow < 0) {
        resetTexts(row);
        row.itemCount = int(row.order->Items.size());
        applyFilter(row);
        refreshFindFastTexts(std::size_t(pos));
        return true;
    }
    const QModelIndex parentIndex = index(shownRow, 0);
    const int before = shownItemCount(row);
    // The new filter state is worked out on a scratch row first, so the old child count stays in
    // force while old children are removed. itemCount is set before applyFilter because it bounds
    // the lines checked.
    OrderRow next;
    next.order = row.order;
    next.itemCount = int(row.order->Items.size());
    applyFilter(next);
    const int after = shownItemCount(next);
    if (after == before) {
        // As many line rows as before: rewritten in place. Removing and
        // inserting them would have the view lay out every row of the list.
        resetTexts(row);
        row.itemCount = next.itemCount;
        row.shownFirst = next.shownFirst;
        row.shownCount = next.shownCount;
        refreshFindFastTexts(std::size_t(pos));
        if (after > 0)
            Q_EMIT dataChanged(index(0, 0, parentIndex), index(after - 1, OrderTreeColumnCount - 1, parentIndex));
        Q_EMIT dataChanged(index(shownRow, 0), index(shownRow, OrderTreeColumnCount - 1));
        return true;
    }
    if (before > 0) {
        beginRemoveRows(parentIndex, 0, before - 1);
        // The counts drop to zero inside the bracket, so rowCount reports no children when
        // endRemoveRows runs.
        row.shownCount = 0;
        row.itemCount = 0;
        endRemoveRows();
    }
    resetTexts(row);
    if (after > 0) {
        // The new counts take effect inside the insert bracket, so the view finds the new children
        // once endInsertRows runs.
        beginInsertRows(parentIndex, 0, after - 1);
        row.itemCount = next.itemCount;
        row.shownFirst = next.shownFirst;
        row.shownCount = next.shownCount;
        endInsertRows();
    } else {
        row.itemCount = next.itemCount;
        row.shownFirst = next.shownFirst;
        row.shownCount = next.shownCount;
    }
    refreshFindFastTexts(std::size_t(pos));
    // The order row's own texts may have changed, whatever happened to its lines.
    Q_EMIT dataChanged(index(shownRow, 0), index(shownRow, OrderTreeColumnCount - 1));
    return true;
}

void TOrderTreeModel::UpdateOrderRowIcons(const TOrder &order)
{
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        OrderRow &row = rows_[i];
        // Only the first row holding this order is updated, and only its two picture columns are
        // reported changed.
        if (row.order != &order)
            continue;
        row.unpaidLit = OrderRowUnpaidLit(order);
        row.memoLit = order.HasOpenMemos;
        const int shownRow = shownRowOf(int(i));
        if (shownRow >= 0)
            Q_EMIT dataChanged(index(shownRow, ColUnpaidImage), index(shownRow, ColMemoImage));
        return;
    }
}

void TOrderTreeModel::applyFilter(OrderRow &row)
{
    // One row alone (added or refreshed): its texts are folded here, and its
    // lines added after those of all rows.
    row.shownFirst = int(shownLines_.size());
    // Matching lines are appended, so any slice this row had earlier stays in shownLines_ unused
    // until the next setFindFastTerm rebuilds the list.
    row.shownCount = 0;
    if (findFast_.isEmpty())
        return;
    const TOrder &o = *row.order;
    // Folds each line's visible text on every call, unlike setFindFastTerm, which searches
    // prepared texts. Only the first itemCount lines are considered.
    for (std::size_t j = 0; j < o.Items.size() && int(j) < row.itemCount; ++j)
        if (ItemRowVisibleText(*o.Items[j], format_).toCaseFolded().contains(findFast_))
            shownLines_.push_back(int(j));
    row.shownCount = int(shownLines_.size()) - row.shownFirst;
}

void TOrderTreeModel::setFindFastTerm(const QString &term)
{
    // Folded, not lowered: every letter compares without regard to case
    // (final sigma, for one, has no capital of its own).
    const QString folded = term.trimmed().toCaseFolded();
    // A text that holds the longer term holds the shorter one too.
    const bool narrowing = !findFast_.isEmpty() && folded.contains(findFast_);
    beginResetModel();
    findFast_ = folded;
    std::vector<int> candidates;
    // Narrowing checks only the rows shown under the previous term, taken over from shown_ before
    // it is rebuilt.
    if (narrowing)
        candidates.swap(shown_);
    shown_.clear();
    // An empty term shows every row in fill order with all its lines, and needs no search texts.
    if (findFast_.isEmpty()) {
        shownLines_.clear();
        shown_.resize(rows_.size());
        std::iota(shown_.begin(), shown_.end(), 0);
        endResetModel();
        return;
    }
    // Prepares whatever rows remain, so every row has search texts and firstText is valid for all.
    prepareFindFastTexts(rows_.size());
    const FindFastTexts &texts = findFastRows_.texts();
    const FindFastTexts::Search search(texts, findFast_);
    // Room for every line and row the term may show, written in place: a
    // number goes in whether or not its text matches and stays only when
    // it does, which spares the processor a guess per text.
    std::vector<int> &lines = nextShownLines_;
    // textCount less one text per order is the number of lines. A narrowed search cannot exceed
    // the lines shown before.
    lines.resize(narrowing ? shownLines_.size() : texts.textCount() - rows_.size());
    shown_.resize(narrowing ? candidates.size() : rows_.size());
    int *const lineOut = lines.data();
    int *const rowOut = shown_.data();
    int lineCount = 0;
    int rowCount = 0;
    auto filter = [&](std::size_t p) {
        OrderRow &row = rows_[p];
        const int first = findFastRows_.firstText(p);
        // Counted in a local, which stays in a register through the loops.
        const int from = lineCount;
        int found = lineCount;
        if (narrowing) {
            // Only the lines the shorter term showed can hold the longer one.
            for (int k = row.shownFirst; k < row.shownFirst + row.shownCount; ++k) {
                // shownLines_ still holds the previous results here. Output goes to
                // nextShownLines_, so reading and writing never overlap.
                const int j = shownLines_[std::size_t(k)];
                lineOut[found] = j;
                found += search.contains(first + 1 + j) ? 1 : 0;
            }
        } else {
            const int count = findFastRows_.lineTexts(p);
            for (int j = 0; j < count; ++j) {
                lineOut[found] = j;
                found += search.contains(first + 1 + j) ? 1 : 0;
            }
        }
        lineCount = found;
        row.shownFirst = from;
        row.shownCount = found - from;
        rowOut[rowCount] = int(p);
        // The row stays when any of its lines or its own text matches. Candidates and 0..n-1 are
        // both ascending, so shown_ stays sorted for shownRowOf.
        rowCount += row.shownCount > 0 || search.contains(first) ? 1 : 0;
    };
    if (narrowing) {
        for (int p : candidates)
            filter(std::size_t(p));
    } else {
        for (std::size_t p = 0; p < rows_.size(); ++p)
            filter(p);
    }
    lines.resize(std::size_t(lineCount));
    shown_.resize(std::size_t(rowCount));
    // The swap keeps the old list's storage in nextShownLines_ for the next search to write into.
    shownLines_.swap(nextShownLines_);
    endResetModel();
}

TOrder *TOrderTreeModel::orderAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    // A line's internal id is its order's shown row + 1, so both kinds of index lead back to the
    // same order.
    const int root = index.internalId() == RootId ? index.row() : int(index.internalId() - 1);
    if (root < 0 || root >= int(shown_.size()))
        return nullptr;
    return rows_[std::size_t(shown_[std::size_t(root)])].order;
}

QModelIndex TOrderTreeModel::indexOfOrder(const TOrder &order) const
{
    const int pos = rowPositionOf(order);
    const int shownRow = pos < 0 ? -1 : shownRowOf(pos);
    return shownRow < 0 ? QModelIndex() : index(shownRow, 0);
}

QModelIndex TOrderTreeModel::indexOfOrder(int orderID) const
{
    // Scans the shown rows only: the first with a matching OrderID wins, and a hidden order gives
    // an invalid index.
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (rows_[std::size_t(shown_[i])].order->OrderID == orderID)
            return index(int(i), 0);
    return {};
}

QModelIndex TOrderTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= OrderTreeColumnCount)
        return {};
    // Root rows carry internal id 0.
    if (!parent.isValid())
        return row < int(shown_.size()) ? createIndex(row, column, RootId) : QModelIndex();
    // Only root rows have children; a line index as parent yields nothing.
    if (parent.internalId() != RootId || parent.row() >= int(shown_.size()))
        return {};
    const OrderRow &r = rows_[std::size_t(shown_[std::size_t(parent.row())])];
    if (row >= shownItemCount(r))
        return {};
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex TOrderTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == RootId)
        return {};
    return createIndex(int(child.internalId() - 1), 0, RootId);
}

int TOrderTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(shown_.size());
    // Only column 0 of an order row has children.
    if (parent.internalId() != RootId || parent.column() != 0 || parent.row() >= int(shown_.size()))
        return 0;
    return shownItemCount(rows_[std::size_t(shown_[std::size_t(parent.row())])]);
}

bool TOrderTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !shown_.empty();
    if (parent.internalId() != RootId || parent.column() != 0 || parent.row() >= int(shown_.size()))
        return false;
    return shownItemCount(rows_[std::size_t(shown_[std::size_t(parent.row())])]) > 0;
}

int TOrderTreeModel::columnCount(const QModelIndex &) const
{
    return OrderTreeColumnCount;
}

QVariant TOrderTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    switch (section) {
    case ColName: return TranslateText(QStringLiteral("Description"));
    case ColOrder: return TranslateText(QStringLiteral("Order"));
    case ColUnpaidImage: return TranslateText(QStringLiteral("Payment"));
    case ColMemoImage: return TranslateText(QStringLiteral("Memos"));
    default: return {};
    }
}

Qt::ItemFlags TOrderTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A line never opens: the view keeps no open state for it.
    if (index.internalId() != RootId)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant TOrderTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    const bool isLine = index.internalId() != RootId;
    const int root = isLine ? int(index.internalId() - 1) : index.row();
    if (root >= int(shown_.size()))
        return {};
    const OrderRow &row = rows_[std::size_t(shown_[std::size_t(root)])];
    // These roles answer for every column before any text is built.
    if (role == OrderIDRole)
        return row.order->OrderID;
    if (role == IsItemRowRole)
        return isLine;
    if (role == PositionRole) {
        if (!isLine)
            return row.position;
        const ItemRow *shown = shownItem(row, index.row());
        return shown ? QVariant(shown->position) : QVariant();
    }
    // Order rows keep their two lines; a line's description wraps, into two
    // lines at most: the list keeps its width whatever a line's length, and
    // the tool tip holds the whole line. Amounts never break: their column
    // is as wide as the widest.
    if (role == ItemRoles::Wrap)
        return isLine && index.column() == ColName;
    if (role == ItemRoles::MaxLines)
        return isLine && index.column() == ColName ? QVariant(2) : QVariant();
    if (!isLine) {
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case ColName: {
                // The text is built on first display and cached until resetTexts.
                RowTexts &t = textsOf(row);
                if (!t.mainTextBuilt) {
                    t.mainText = OrderRowMainText(*row.order);
                    t.mainTextBuilt = true;
                }
                return t.mainText;
            }
            case ColOrder: {
                RowTexts &t = textsOf(row);
                if (!t.orderTextBuilt) {
                    t.orderText = OrderRowOrderText(*row.order, format_);
                    t.orderTextBuilt = true;
                }
                return t.orderText;
            }
            // The payment and memo columns come from flags stored by AddOrderRow or
            // UpdateOrderRowIcons, not read from the order here.
            case ColUnpaidImage: return UnpaidPictureText(row.unpaidLit);
            case ColMemoImage: return MemoPictureText(row.memoLit);
            default: return QString();
            }
        case PlainTextRole:
            return index.column() == ColName ? OrderRowVisibleText(*row.order) : QVariant();
        case Qt::AccessibleTextRole:
            // Screen readers get the words, not the markup.
            switch (index.column()) {
            case ColName: return OrderRowVisibleText(*row.order);
            case ColOrder: return OrderRowOrderVisibleText(*row.order, format_);
            case ColUnpaidImage: return OrderRowUnpaidVisibleText(*row.order);
            case ColMemoImage: return OrderRowMemoVisibleText(*row.order);
            default: return QString();
            }
        case Qt::ToolTipRole:
            // A long name ends in an ellipsis in the cell; whole here.
            return index.column() == ColName ? OrderRowVisibleText(*row.order) : QVariant();
        // The current time is passed on each request, so the picture can change between paints
        // without a refresh.
        case Qt::DecorationRole:
            // Drawn from the loaded record: painting a row reads no table.
            if (index.column() == ColName)
                return OrderTreeRowPicture(OrderRowPicture(*row.order, Clock::now()));
            return {};
        default:
            return {};
        }
    }
    // A line index past the shown lines or past the order's lines gives no data.
    const ItemRow *shown = shownItem(row, index.row());
    if (!shown)
        return {};
    const ItemRow &item = *shown;
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case ColName:
            // ItemRow caches are filled through a const reference. They live in the row's RowTexts
            // and go when resetTexts drops it.
            if (!item.mainTextBuilt) {
                item.mainText = ItemRowMainText(*item.line, format_);
                item.mainTextBuilt = true;
            }
            return item.mainText;
        case ColOrder:
            if (!item.orderTextBuilt) {
                item.orderText = ItemRowOrderText(*row.order, *item.line, format_);
                item.orderTextBuilt = true;
            }
            return item.orderText;
        default: return QVariant();
        }
    case PlainTextRole:
        return index.column() == ColName ? ItemRowVisibleText(*item.line, format_) : QVariant();
    case Qt::AccessibleTextRole:
        switch (index.column()) {
        case ColName: return ItemRowVisibleText(*item.line, format_);
        case ColOrder: return ItemRowOrderVisibleText(*row.order, *item.line, format_);
        default: return QString();
        }
    case Qt::ToolTipRole:
        return index.column() == ColName ? ItemRowVisibleText(*item.line, format_) : QVariant();
    case Qt::DecorationRole:
        if (index.column() == ColName) {
            const int pic = ItemRowPicture(*row.order, *item.line);
            // A negative picture number means the line has no picture.
            if (pic >= 0)
                return OrderTreeRowPicture(pic);
        }
        return {};
    default:
        return {};
    }
}
