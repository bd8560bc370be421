/*
 * Reads every supplier's key and company name into one packed text with end offsets, and serves
 * them as a list model. readSupplierNames sizes its buffers from a count query, then appends the
 * names in database order. The model takes such a list by move, either from its own read or from
 * one made ahead on another thread. A filter keeps the positions of matching names in shown_, and
 * positionOf maps rows to positions. Each change to the names or the filter happens inside one
 * model reset.
 */
#include "reference/suppliernamemodel.h"

#include "core/database/sqliterows.h"

#include <algorithm>

namespace {

// source: a Qt connection, or a reader of SqliteRows::openReader.
template <class Source>
SupplierNames readSupplierNames(Source source, bool *ok)
{
    SupplierNames names;
    {
        // Sized once: growing a text of some tens of megabytes copies it
        // again and again.
        SqliteRows size(source, QStringLiteral("select count(*), total(length(CompanyName)) from Customers"));
        // When the count query returns no row, nothing is reserved and the read still goes on.
        if (size.next()) {
            names.ids.reserve(size_t(size.integer(0)));
            names.ends.reserve(size_t(size.integer(0)));
            // total() gives a real, 0.0 when there are no rows, so the text size is read with
            // real().
            names.text.reserve(qsizetype(size.real(1)));
        }
    }
    // This order is the one the model promises: by name as the database sorts it, then by key.
    SqliteRows q(source, QStringLiteral("select SupplierID, CompanyName from Customers order by CompanyName, SupplierID"));
    const int id = q.column(QStringLiteral("SupplierID")), name = q.column(QStringLiteral("CompanyName"));
    while (q.next()) {
        names.ids.push_back(q.integer(id));
        names.text += q.text(name);
        // For example, names "Ab" and "C" give text "AbC" and ends 2, 3, so name 1 is text[2, 3).
        names.ends.push_back(names.text.size());
    }
    // A failed read yields an empty list, never a partial one.
    if (!q.ok())
        names = SupplierNames();
    // SQLite counts characters, and one beyond the Basic Multilingual Plane
    // takes two places in the text: the size was a guess.
    names.text.squeeze();
    names.ids.shrink_to_fit();
    names.ends.shrink_to_fit();
    if (ok)
        *ok = q.ok();
    return names;
}

} // namespace

SupplierNames ReadSupplierNames(const QSqlDatabase &db, bool *ok)
{
    return readSupplierNames(db, ok);
}

SupplierNamesReadAhead::SupplierNamesReadAhead(const QSqlDatabase &db)
    : ReadAhead(db, [](auto source, bool *ok) { return readSupplierNames(source, ok); })
{
}

SupplierNameModel::SupplierNameModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

bool SupplierNameModel::load(const QSqlDatabase &db)
{
    // The reset begins before the members are emptied, so views never read them half changed.
    beginResetModel();
    // The list read before goes first: a shop's hundreds of thousands of
    // names are not held twice while they are read again.
    text_ = QString();
    ends_ = {};
    ids_ = {};
    bool ok = false;
    take(ReadSupplierNames(db, &ok));
    endResetModel();
    return ok;
}

void SupplierNameModel::load(SupplierNames names)
{
    beginResetModel();
    take(std::move(names));
    endResetModel();
}

void SupplierNameModel::take(SupplierNames names)
{
    text_ = std::move(names.text);
    ends_ = std::move(names.ends);
    ids_ = std::move(names.ids);
    shown_ = {};
    filtered_ = false;
}

void SupplierNameModel::clear()
{
    beginResetModel();
    text_ = QString();
    ends_ = {};
    ids_ = {};
    shown_ = {};
    filtered_ = false;
    endResetModel();
}

int SupplierNameModel::insertUnstored(const QString &name)
{
    int at = 0;
    // The new name goes after every name it equals or follows without regard to case: "b" among
    // "A", "B", "c" gets at = 2.
    while (at < supplierCount() && name.compare(companyName(at), Qt::CaseInsensitive) >= 0)
        ++at;
    beginResetModel();
    const qsizetype start = at == 0 ? 0 : ends_[size_t(at - 1)];
    text_.insert(start, name);
    // The ends from at onward shift by the name's length. Inserting "X" at 1 into "AbC" (ends 2,
    // 3) gives "AbXC" with ends 2, 3, 4.
    for (size_t i = size_t(at); i < ends_.size(); ++i)
        ends_[i] += name.size();
    ends_.insert(ends_.begin() + at, start + name.size());
    // Key 0 marks the supplier as not yet stored.
    ids_.insert(ids_.begin() + at, 0);
    // The shown positions no longer match after the shift, so the filter is dropped.
    shown_.clear();
    filtered_ = false;
    endResetModel();
    return at;
}

QStringView SupplierNameModel::companyName(int position) const
{
    const qsizetype start = position == 0 ? 0 : ends_[size_t(position - 1)];
    return QStringView(text_).sliced(start, ends_[size_t(position)] - start);
}

void SupplierNameModel::setFilter(const QString &term)
{
    const QString wanted = term.trimmed();
    beginResetModel();
    shown_.clear();
    filtered_ = !wanted.isEmpty();
    if (filtered_) {
        for (int i = 0; i < supplierCount(); ++i)
            if (companyName(i).contains(wanted, Qt::CaseInsensitive))
                shown_.push_back(i);
    }
    shown_.shrink_to_fit();
    endResetModel();
}

int SupplierNameModel::rowOf(int supplierID) const
{
    // This is a linear search that returns the first match; with several unstored rows, rowOf(0)
    // finds the first of them.
    const auto found = std::find(ids_.cbegin(), ids_.cend(), supplierID);
    if (found == ids_.cend())
        return -1;
    const int position = int(found - ids_.cbegin());
    if (!filtered_)
        return position;
    // shown_ was filled in position order, so a binary search finds the row.
    const auto row = std::lower_bound(shown_.cbegin(), shown_.cend(), position);
    return row != shown_.cend() && *row == position ? int(row - shown_.cbegin()) : -1;
}

int SupplierNameModel::firstRowStartingWith(QChar letter) const
{
    const QString wanted = QString(letter).toUpper();
    for (int row = 0; row < rowCount(); ++row) {
        // A letter's capital may be longer than the letter, never shorter.
        if (companyName(positionOf(row)).left(wanted.size()).toString().toUpper().startsWith(wanted))
            return row;
    }
    return -1;
}

int SupplierNameModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return filtered_ ? int(shown_.size()) : supplierCount();
}

QVariant SupplierNameModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int position = positionOf(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        const QStringView name = companyName(position);
        // A row with an empty name shows the placeholder text, while CompanyNameRole still returns
        // the empty name.
        return name.isEmpty() ? noName_ : name.toString();
    }
    case SupplierIDRole:
        return supplierID(position);
    case CompanyNameRole:
        return companyName(position).toString();
    default:
        return {};
    }
}

Qt::ItemFlags SupplierNameModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
