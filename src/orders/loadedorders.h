#pragma once

#include "orders/orderrecords.h"
#include "orders/orderrelist.h"

#include <QHash>
#include <QSqlDatabase>

class TOrderLoader;
struct TOrderLoadOptions;

// The orders of the main list, owned in one place and found by OrderID.
// Views and commands keep an OrderID and ask for the record each time they
// need it: a load frees every record, while reading one order again keeps
// its record (and every pointer the tree's rows hold into it).
class TLoadedOrders
{
public:
    // Replaces the list with what the loader reads for the options. While
    // nothing was written to db since the records were read, a sort, tab or
    // hide change puts them in their new order instead of reading them again.
    bool load(TOrderLoader &loader, const QSqlDatabase &db, const TOrderLoadOptions &options);
    void clear();
    // The writes of db's connection between the stamps from and to changed
    // nothing a record holds, the caller vouches (they only added rows no
    // order or line names): records read under from, with no other
    // connection writing since, count as read under to, and the next load
    // lists them again without reading them. False, changing nothing,
    // otherwise.
    bool keepThrough(const TOrderListStamp &from, const TOrderListStamp &to);
    // Whether the last load read the orders, rather than putting the records
    // it held in a new order.
    bool lastLoadRead() const { return lastLoadRead_; }

    // The loaded order with that key; null when it is not loaded.
    TOrder *find(int orderID) const { return byID_.value(orderID, nullptr); }

    // What reading one order again did.
    enum class Refresh {
        Refreshed,   // the record holds what is stored now
        NotLoaded,   // the order is not in the list
        Gone,        // the order was deleted meanwhile: the record is as it was
        Failed,      // a statement failed (and was reported)
    };
    // Reads the order's row, supplier, lines and totals again into its own
    // record.
    Refresh refresh(TOrderLoader &loader, int orderID);

    // Whether the list as loaded for the options would still show the order,
    // between the same neighbours: its own statements, narrowed to the three
    // orders, answer. False when it would not or a statement failed.
    bool keepsPlace(const QSqlDatabase &db, const TOrderLoadOptions &options, int orderID) const;

    // The list in its sorted order, for those that walk it.
    const TOrderList &list() const { return orders_; }
    std::size_t size() const { return orders_.size(); }
    bool empty() const { return orders_.empty(); }
    const std::unique_ptr<TOrder> &front() const { return orders_.front(); }
    const std::unique_ptr<TOrder> &operator[](std::size_t i) const { return orders_[i]; }
    TOrderList::const_iterator begin() const { return orders_.begin(); }
    TOrderList::const_iterator end() const { return orders_.end(); }

private:
    void index();

    TOrderList orders_;
    QHash<int, TOrder *> byID_;
    // What the records were read under, and those of that read the list
    // leaves out (hidden, on another tab): a later listing takes them.
    TOrderListStamp readStamp_;
    TOrderList spare_;
    bool readBySearch_ = false;
    bool lastLoadRead_ = false;
};
