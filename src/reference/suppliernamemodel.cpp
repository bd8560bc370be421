#include "reference/suppliernamemodel.h"

#include "core/database/query.h"

#include <QSqlError>

#include <algorithm>

SupplierNameModel::SupplierNameModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

bool SupplierNameModel::load(const QSqlDatabase &db)
{
    beginResetModel();
    // The list read before goes first: a shop's hundreds of thousands of
    // names are not held twice while they are read again.
    text_ = QString();
    ends_ = {};
    ids_ = {};
    QString text;
    std::vector<qsizetype> ends;
    std::vector<int> ids;
    Query q(db, QStringLiteral("select SupplierID, CompanyName from Customers order by CompanyName, SupplierID"));
    bool ok = q.isPrepared() && q.exec();
    if (ok) {
        while (q.next()) {
            ids.push_back(int(q.integer(QStringLiteral("SupplierID"))));
            text += q.text(QStringLiteral("CompanyName"));
            ends.push_back(text.size());
        }
        ok = q.lastError().type() == QSqlError::NoError;
    }
    if (ok) {
        text.squeeze();
        ids.shrink_to_fit();
        ends.shrink_to_fit();
        text_ = std::move(text);
        ends_ = std::move(ends);
        ids_ = std::move(ids);
    } else {
        text_.clear();
        ends_.clear();
        ids_.clear();
    }
    shown_.clear();
    shown_.shrink_to_fit();
    filtered_ = false;
    endResetModel();
    return ok;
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
    while (at < supplierCount() && name.compare(companyName(at), Qt::CaseInsensitive) >= 0)
        ++at;
    beginResetModel();
    const qsizetype start = at == 0 ? 0 : ends_[size_t(at - 1)];
    text_.insert(start, name);
    for (size_t i = size_t(at); i < ends_.size(); ++i)
        ends_[i] += name.size();
    ends_.insert(ends_.begin() + at, start + name.size());
    ids_.insert(ids_.begin() + at, 0);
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
    const auto found = std::find(ids_.cbegin(), ids_.cend(), supplierID);
    if (found == ids_.cend())
        return -1;
    const int position = int(found - ids_.cbegin());
    if (!filtered_)
        return position;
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
