/*
 * Serves the product quantity rows to views as a flat table, building each cell's text from the
 * held summaries only when a view asks. setRows and setMessage each reset the model and leave it
 * in one of two states: a list of rows, or a single message row while message_ is non-empty.
 * rowCount, data and sort all check message_ first, so the message state wins over the rows. sort
 * reorders the held rows by one column's text and moves the views' persistent indexes with them,
 * so a selection follows its rows.
 */
#include "orders/forms/productsummarymodel.h"

#include "core/forms/htmldelegate.h"
#include "core/translation.h"
#include "orders/financials.h"

#include <algorithm>

ProductSummaryModel::ProductSummaryModel(QObject *parent) : QAbstractTableModel(parent) {}

void ProductSummaryModel::setRows(std::vector<TOrderItemSummary> rows)
{
    // Clearing the message here is what brings the rows back after setMessage; doing it inside the
    // reset makes views drop every index they held.
    beginResetModel();
    rows_ = std::move(rows);
    message_.clear();
    endResetModel();
}

void ProductSummaryModel::setMessage(const QString &text)
{
    beginResetModel();
    rows_.clear();
    // The message state holds no rows, so the memory of a large earlier summary is released rather
    // than kept.
    rows_.shrink_to_fit();
    message_ = text;
    endResetModel();
}

int ProductSummaryModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // A message always counts as exactly one row; with no message the count is the number of rows,
    // which may be zero.
    return message_.isEmpty() ? int(rows_.size()) : 1;
}

int ProductSummaryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ProductSummaryModel::text(const TOrderItemSummary &row, int column) const
{
    switch (column) {
    case ColDescription:
        return row.Description;
    case ColOrderCode:
        return row.OrderCode;
    // Every column other than the two text columns, in practice ColQuantity, shows the quantity as
    // formatted by QuantityText.
    default:
        return QuantityText(row.Quantity);
    }
}

QVariant ProductSummaryModel::data(const QModelIndex &index, int role) const
{
    // Rejects invalid indexes and indexes with a parent, so the rows_ lookup below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (!message_.isEmpty()) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return index.column() == 0 ? message_ : QString();
        return {};
    }
    const TOrderItemSummary &row = rows_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case Qt::AccessibleTextRole:
        // Screen readers get the display text passed through HtmlItemDelegate::plainText rather
        // than the display text itself.
        return HtmlItemDelegate::plainText(text(row, index.column()));
    case QuantityRole:
        // The raw quantity, in the quantity column only, for code that needs the number rather
        // than its text.
        return index.column() == ColQuantity ? QVariant(row.Quantity) : QVariant();
    default:
        return {};
    }
}

QVariant ProductSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // In the language chosen when it is asked, as the window's other captions.
    if (orientation == Qt::Horizontal)
        return role == Qt::DisplayRole ? QVariant(TranslateText(headers_.value(section))) : QVariant();
    // A row reads as the first line of its description, not as its number.
    if (role == Qt::AccessibleTextRole)
        return data(index(section, ColDescription), Qt::AccessibleTextRole).toString().section(QLatin1Char('\n'), 0, 0);
    // Row headings count from one: section 0 shows "1".
    if (role == Qt::DisplayRole)
        return QString::number(section + 1);
    return {};
}

void ProductSummaryModel::sort(int column, Qt::SortOrder order)
{
    // The message state and a column outside 0..ColumnCount-1 leave the rows as they are, with no
    // layout signals sent.
    if (!message_.isEmpty() || column < 0 || column >= ColumnCount)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Each row's text once, not once per comparison.
    std::vector<std::pair<QString, std::size_t>> keys;
    keys.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        keys.emplace_back(text(rows_[i], column), i);
    // QString's operator< compares character codes, so "10" sorts before "9" and upper case before
    // lower case.
    const auto less = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (order == Qt::AscendingOrder)
        std::stable_sort(keys.begin(), keys.end(), less);
    else
        std::stable_sort(keys.begin(), keys.end(), [&less](const auto &a, const auto &b) { return less(b, a); });
    std::vector<TOrderItemSummary> sorted;
    sorted.reserve(rows_.size());
    for (const auto &key : keys)
        sorted.push_back(std::move(rows_[key.second]));
    rows_ = std::move(sorted);
    // The view's current cell and selection follow their rows.
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    std::vector<int> placeOf(keys.size());
    // placeOf inverts that mapping, old position to new: keys holding old positions 2, 0, 1 give
    // placeOf[2] = 0, placeOf[0] = 1 and placeOf[1] = 2.
    for (std::size_t i = 0; i < keys.size(); ++i)
        placeOf[keys[i].second] = int(i);
    for (const QModelIndex &i : from)
        to << index(placeOf[std::size_t(i.row())], i.column());
    // The persistent indexes are moved before layoutChanged, so the views see them already in
    // their new places.
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
