#include "orders/orderrelist.h"

#include "core/database/sqliterows.h"
#include "core/translation.h"

#include <QHash>
#include <QSqlDriver>

#include <sys/stat.h>

#include <vector>

TOrderListStamp OrderListStamp(const QSqlDatabase &db)
{
    TOrderListStamp s;
    if (!db.isOpen())
        return s;
    if (db.driver()) {
        const QVariant h = db.driver()->handle();
        if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
            s.connection = reinterpret_cast<quintptr>(*static_cast<void *const *>(h.constData()));
    }
    SqliteRows r(db, QStringLiteral("select total_changes(), (select data_version from pragma_data_version),"
                                    " (select file from pragma_database_list where name = 'main')"));
    if (!r.next())
        return s;
    s.ownChanges = r.value(0).toLongLong();
    s.dataVersion = r.value(1).toLongLong();
    s.file = r.text(2);
    // The same connection may be closed and opened again on a file put in
    // the old one's place (a restore): its counters start again.
    struct stat st {};
    if (s.file.isEmpty() || ::stat(s.file.toLocal8Bit().constData(), &st) != 0)
        return s;
    s.fileId = qint64(st.st_ino);
    s.fileSize = qint64(st.st_size);
    s.fileModified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.missingSupplier = TranslateText(QLatin1String(MissingSupplierText));
    s.valid = r.ok();
    return s;
}

TAddedRowsMark MarkAddedRows(const QSqlDatabase &db)
{
    TAddedRowsMark mark;
    SqliteRows r(db, QStringLiteral("select (select coalesce(max(SupplierID), 0) from Customers),"
                                    " (select coalesce(max(ProductID), 0) from Products),"
                                    " (select coalesce(max(OrderUnitsID), 0) from OrderUnits)"));
    if (!r.next())
        return mark;
    mark.supplier = r.value(0).toLongLong();
    mark.product = r.value(1).toLongLong();
    mark.units = r.value(2).toLongLong();
    mark.valid = r.ok();
    return mark;
}

bool AddedRowsAreNamed(const QSqlDatabase &db, const TAddedRowsMark &mark)
{
    if (!mark.valid)
        return true;
    // An order's supplier and a line's product, by their indexes.
    SqliteRows r(db, QStringLiteral("select exists(select 1 from SupplierOrders where SupplierID > :p_Supplier)"
                                    " or exists(select 1 from OrderItems where ProductID > :p_Product)"));
    r.bind(QStringLiteral(":p_Supplier"), mark.supplier);
    r.bind(QStringLiteral(":p_Product"), mark.product);
    if (!r.next() || r.integer(0) != 0 || !r.ok())
        return true;
    // A product's order unit: the products are read through only when units
    // were added, which only a file that names a new one does.
    const TAddedRowsMark now = MarkAddedRows(db);
    if (!now.valid)
        return true;
    if (now.units <= mark.units)
        return false;
    SqliteRows u(db, QStringLiteral("select exists(select 1 from Products where ProductID <= :p_Product"
                                    " and OrderUnitsID > :p_Units)"));
    u.bind(QStringLiteral(":p_Product"), mark.product);
    u.bind(QStringLiteral(":p_Units"), mark.units);
    return !u.next() || u.integer(0) != 0 || !u.ok();
}

bool RelistOrders(const QSqlDatabase &db, TOrderList &list, TOrderList &spare, const TOrderLoadOptions &options)
{
    if (options.Search.Active)
        return false;
    // The keys in the order a load would put them.
    std::vector<int> keys;
    QHash<int, std::size_t> place;
    for (const QString &sql : OrderListStatements(options)) {
        const qsizetype from = sql.indexOf(QLatin1String(" from SupplierOrders"));
        if (from < 0)
            return false;
        SqliteRows r(db, QStringLiteral("select SupplierOrders.OrderID") + sql.mid(from));
        while (r.next()) {
            const int id = r.integer(0);
            if (place.contains(id))
                return false; // listed twice: leave it to a load
            place.insert(id, keys.size());
            keys.push_back(id);
        }
        if (!r.ok())
            return false;
    }
    // Every listed order must have its record before any record moves.
    std::size_t available = 0;
    QHash<int, bool> seen;
    for (const TOrderList *from : {&list, &spare})
        for (const auto &o : *from)
            if (o && place.contains(o->OrderID) && !seen.contains(o->OrderID)) {
                seen.insert(o->OrderID, true);
                ++available;
            }
    if (available != keys.size())
        return false;

    TOrderList out(keys.size());
    TOrderList left;
    for (TOrderList *from : {&list, &spare})
        for (auto &o : *from) {
            if (!o)
                continue;
            const auto it = place.constFind(o->OrderID);
            if (it != place.cend() && !out[it.value()])
                out[it.value()] = std::move(o);
            else
                left.push_back(std::move(o));
        }
    for (std::size_t i = 0; i < out.size(); ++i) {
        TOrder &o = *out[i];
        o.TreeIndex = int(i);
        o.OverdueAlertShown = false;
        // A chart shown before is read again when the order is selected,
        // as after a load: its overdue marks depend on the time.
        if (o.ChartLoaded) {
            o.ChartLoaded = false;
            o.ProgressChart().ClearStages();
            for (const auto &line : o.Items) {
                line->ChartLoaded = false;
                if (line->hasChart())
                    line->chart().ClearStages();
            }
        }
    }
    list = std::move(out);
    spare = std::move(left);
    return true;
}
