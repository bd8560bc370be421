#pragma once

#include "core/database/dmorders.h"
#include "core/database/readahead.h"

#include <QAbstractListModel>
#include <QSqlDatabase>
#include <QString>
#include <QStringView>

#include <vector>

// Every supplier's company name and key, by company name as the database
// sorts it (then by key): name i is text[ends[i - 1], ends[i]) (from 0 for
// the first), its key ids[i].
struct SupplierNames {
    QString text;
    std::vector<qsizetype> ends;
    std::vector<int> ids;
};

// Reads them; ok false (the list empty) after a database error.
SupplierNames ReadSupplierNames(const QSqlDatabase &db, bool *ok = nullptr);

// The same read on a connection of its own on another thread from the moment
// it is made: a contacts import brings hundreds of thousands of suppliers,
// whose names are read beside the orders when the window reloads both.
class SupplierNamesReadAhead : public ReadAhead<SupplierNames>
{
public:
    explicit SupplierNamesReadAhead(const QSqlDatabase &db);
};

// Every supplier's company name as a list, by company name as the database
// sorts it (then by key), for a list or a drop-down that offers them all.
// A shop's contacts import may bring hundreds of thousands of suppliers, so
// the names lie in one text and the rows are made only when a view asks for
// them. Each row shows the company name (or the placeholder for none) and
// carries its SupplierID in Qt::UserRole and the stored name in
// CompanyNameRole. A filter shows only the names that contain a term.
class SupplierNameModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles {
        SupplierIDRole = Qt::UserRole,
        CompanyNameRole = Qt::UserRole + 1,
    };

    explicit SupplierNameModel(QObject *parent = nullptr);

    // What a row without a company name shows.
    void setNoNameText(const QString &text) { noName_ = text; }

    // Reads every supplier anew (one reset) and drops the filter; false after
    // a database error, the list then empty.
    bool load(const QSqlDatabase &db = TdmOrders::dbKavelund());
    // The same with names read before (see SupplierNamesReadAhead::take).
    void load(SupplierNames names);
    // Empties the list (one reset).
    void clear();
    // Adds a supplier that is not stored yet (SupplierID 0) at its place by
    // name, without regard to case; its row among all suppliers.
    int insertUnstored(const QString &name);

    // How many suppliers there are, the ones the filter hides as well.
    int supplierCount() const { return int(ids_.size()); }
    // The key and stored name of a supplier by its place among all.
    int supplierID(int position) const { return ids_[size_t(position)]; }
    QStringView companyName(int position) const;

    // Shows only the suppliers whose company name contains term (trimmed,
    // without regard to case); all of them for an empty term. One reset.
    void setFilter(const QString &term);
    bool isFiltered() const { return filtered_; }

    // The row that shows the supplier; -1 when none does (not listed, or the
    // filter hides it).
    int rowOf(int supplierID) const;
    // The supplier a row shows: its place among all.
    int positionOf(int row) const { return filtered_ ? shown_[size_t(row)] : row; }
    // The first row from the top whose company name begins with letter,
    // compared in capitals; -1 when none does.
    int firstRowStartingWith(QChar letter) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // Holds the names and drops the filter, inside a reset.
    void take(SupplierNames names);

    QString text_;
    std::vector<qsizetype> ends_;
    std::vector<int> ids_;
    // The places of the suppliers the filter shows, in order.
    std::vector<int> shown_;
    bool filtered_ = false;
    QString noName_;
};
