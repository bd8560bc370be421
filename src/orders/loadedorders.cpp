#include "orders/loadedorders.h"

#include "core/database/query.h"
#include "orders/orderloader.h"

bool TLoadedOrders::load(TOrderLoader &loader, const QSqlDatabase &db, const TOrderLoadOptions &options)
{
    byID_.clear();
    const TOrderListStamp stamp = OrderListStamp(db);
    bool ok = true;
    lastLoadRead_ = false;
    // A search's records are its few orders: any other list needs the rest,
    // which only a read gives (reading every key to find that out first
    // made Clear slower than the start).
    if (!stamp.valid || stamp != readStamp_ || readBySearch_ || !RelistOrders(db, orders_, spare_, options)) {
        // Freed before the read, so that the two lists never meet in memory.
        clear();
        ok = loader.LoadOrders(orders_, options);
        readStamp_ = ok ? stamp : TOrderListStamp();
        readBySearch_ = options.Search.Active;
        lastLoadRead_ = true;
    }
    index();
    return ok;
}

void TLoadedOrders::clear()
{
    byID_.clear();
    orders_.clear();
    spare_.clear();
    readStamp_ = TOrderListStamp();
    readBySearch_ = false;
}

bool TLoadedOrders::keepThrough(const TOrderListStamp &from, const TOrderListStamp &to)
{
    if (!from.valid || !to.valid || readStamp_ != from || readBySearch_)
        return false;
    // Another connection's commit moves the data version: what it wrote is
    // not vouched for.
    if (to.connection != from.connection || to.file != from.file || to.fileId != from.fileId
        || to.dataVersion != from.dataVersion || to.missingSupplier != from.missingSupplier)
        return false;
    readStamp_ = to;
    return true;
}

void TLoadedOrders::index()
{
    byID_.clear();
    byID_.reserve(qsizetype(orders_.size()));
    for (const auto &order : orders_)
        byID_.insert(order->OrderID, order.get());
}

TLoadedOrders::Refresh TLoadedOrders::refresh(TOrderLoader &loader, int orderID)
{
    TOrder *order = find(orderID);
    if (!order)
        return Refresh::NotLoaded;
    // The loader leaves the record alone when the row is gone: the key it
    // would have written back tells the two apart.
    order->OrderID = -1;
    const bool ok = loader.LoadOrderByID(orderID, *order);
    const bool gone = order->OrderID == -1;
    order->OrderID = orderID;
    if (gone)
        return ok ? Refresh::Gone : Refresh::Failed;
    return ok ? Refresh::Refreshed : Refresh::Failed;
}

bool TLoadedOrders::keepsPlace(const QSqlDatabase &db, const TOrderLoadOptions &options, int orderID) const
{
    const TOrder *order = find(orderID);
    if (!order || options.Search.Active)
        return false;
    // The loader numbers the orders in list order.
    const std::size_t at = std::size_t(order->TreeIndex);
    if (at >= orders_.size() || orders_[at].get() != order)
        return false;
    QList<int> expected;
    if (at > 0)
        expected << orders_[at - 1]->OrderID;
    expected << orderID;
    if (at + 1 < orders_.size())
        expected << orders_[at + 1]->OrderID;

    const QString only = QStringLiteral("SupplierOrders.OrderID in (:p_a, :p_b, :p_c)");
    const QString orderBy = QStringLiteral("\norder by ");
    QList<int> listed;
    for (QString sql : OrderListStatements(options)) {
        const qsizetype by = sql.lastIndexOf(orderBy);
        if (by < 0)
            return false;
        const bool filtered = sql.left(by).contains(QStringLiteral("\nwhere "));
        sql.insert(by, (filtered ? QStringLiteral(" and ") : QStringLiteral("\nwhere ")) + only);
        Query q(db, sql);
        q.bind(QStringLiteral(":p_a"), expected.value(0)).bind(QStringLiteral(":p_b"), expected.value(1));
        q.bind(QStringLiteral(":p_c"), expected.value(2, expected.value(0)));
        if (!q.exec())
            return false;
        while (q.next())
            listed << q.value(QStringLiteral("OrderID")).toInt();
    }
    return listed == expected;
}
