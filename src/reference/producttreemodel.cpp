/*
 * Presents a list of TProductGroup as a two-level Qt item model: root rows are the groups, their
 * children the products. A row's internal id encodes its level, 0 for a root row and the group row
 * plus one for a product, so parent(), groupOf() and keyOf() find a product's group without stored
 * pointers. setGroups() replaces the groups in one model reset and rebuilds the hashes that
 * supplierIndex() and productIndex() use to find a row by its key.
 */
#include "producttreemodel.h"

ProductTreeModel::ProductTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

void ProductTreeModel::setGroups(QList<TProductGroup> groups)
{
    beginResetModel();
    groups_ = std::move(groups);
    supplierRow_.clear();
    productRow_.clear();
    productCount_ = 0;
    for (int g = 0; g < groups_.size(); ++g) {
        // A duplicate SupplierID or ProductID keeps only its last position in the hashes.
        supplierRow_.insert(groups_.at(g).SupplierID, g);
        const QList<TProductListEntry> &products = groups_.at(g).products;
        productCount_ += int(products.size());
        for (int p = 0; p < products.size(); ++p)
            productRow_.insert(products.at(p).ProductID, {g, p});
    }
    endResetModel();
}

QModelIndex ProductTreeModel::supplierIndex(int supplierID) const
{
    const auto it = supplierRow_.constFind(supplierID);
    return it == supplierRow_.cend() ? QModelIndex() : createIndex(*it, 0, quintptr(0));
}

QModelIndex ProductTreeModel::productIndex(int productID) const
{
    const auto it = productRow_.constFind(productID);
    // E.g. the fifth product of group 2 becomes row 4 with internal id 3.
    return it == productRow_.cend() ? QModelIndex() : createIndex(it->second, 0, quintptr(it->first + 1));
}

int ProductTreeModel::keyOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return -1;
    if (!isProduct(index))
        return groups_.at(index.row()).SupplierID;
    return groups_.at(int(index.internalId()) - 1).products.at(index.row()).ProductID;
}

const TProductGroup *ProductTreeModel::groupOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return &groups_.at(isProduct(index) ? int(index.internalId()) - 1 : index.row());
}

QModelIndex ProductTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return row < groups_.size() ? createIndex(row, 0, quintptr(0)) : QModelIndex();
    // Only column 0 exists; product rows have no children, and out-of-range rows give an invalid
    // index.
    if (isProduct(parent) || parent.row() >= groups_.size() || row >= groups_.at(parent.row()).products.size())
        return {};
    return createIndex(row, 0, quintptr(parent.row() + 1));
}

QModelIndex ProductTreeModel::parent(const QModelIndex &child) const
{
    if (!isProduct(child))
        return {};
    // A product's parent is the root row at its internal id minus one.
    return createIndex(int(child.internalId()) - 1, 0, quintptr(0));
}

int ProductTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return int(groups_.size());
    if (parent.column() != 0 || isProduct(parent))
        return 0;
    return int(groups_.at(parent.row()).products.size());
}

int ProductTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant ProductTreeModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // groupOf() returns null only for an invalid index, which is excluded above.
    const TProductGroup &group = *groupOf(index);
    if (!isProduct(index)) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return SupplierNodeText(group);
        case KeyRole:
            return group.SupplierID;
        case IsProductRole:
            return false;
        default:
            return {};
        }
    }
    const TProductListEntry &product = group.products.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return ProductNodeText(product);
    case Qt::ToolTipRole:
        // A product's hint puts its supplier's text before the product text.
        return SupplierNodeText(group) + QStringLiteral(", ") + ProductNodeText(product);
    case KeyRole:
        return product.ProductID;
    case IsProductRole:
        return true;
    default:
        return {};
    }
}

Qt::ItemFlags ProductTreeModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // ItemNeverHasChildren tells views a product row need not be asked for children.
    if (isProduct(index))
        f |= Qt::ItemNeverHasChildren;
    return f;
}
