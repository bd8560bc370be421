#pragma once

#include "reference/products.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>

// The Products window's tree: one root row per supplier group, one child row
// per product, plain text. Every row carries its key in Qt::UserRole: a
// group's SupplierID (0 for "No Supplier"), a product's ProductID. The hint
// of a product names its supplier.
class ProductTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Roles {
        KeyRole = Qt::UserRole,
        IsProductRole = Qt::UserRole + 1,
    };

    explicit ProductTreeModel(QObject *parent = nullptr);

    // Shows the groups instead of the rows before (one reset).
    void setGroups(QList<TProductGroup> groups);
    const QList<TProductGroup> &groups() const { return groups_; }
    // How many product rows there are.
    int productCount() const { return productCount_; }

    // The root row of a supplier group, the row of a product; invalid when
    // not shown.
    QModelIndex supplierIndex(int supplierID) const;
    QModelIndex productIndex(int productID) const;
    bool isProduct(const QModelIndex &index) const { return index.isValid() && index.internalId() != 0; }
    // The key of a row (see above); -1 for an invalid index.
    int keyOf(const QModelIndex &index) const;
    // The group a row lies in (a product's parent group), or null.
    const TProductGroup *groupOf(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // A child's internal id is its group's row plus one; a root row's is 0.
    QList<TProductGroup> groups_;
    QHash<int, int> supplierRow_;
    QHash<int, std::pair<int, int>> productRow_; // ProductID -> group row, child row
    int productCount_ = 0;
};
