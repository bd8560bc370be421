/*
 * Loads orders with their lines and totals into a TOrderList for the order list, the archive, the
 * reports and the refresh of one order. OrderListStatements turns the tab, sort and hide settings
 * into one or two statements. ReadSortedOrders has SQLite sort only the OrderIDs, then places
 * whole rows, read unsorted, into the slots TOrderKeySlots gives those keys. AttachItems then
 * hangs each line on its order, and CalcOrderTotals runs once the lines are in place. openMemos_
 * is filled before any order row is read, because readOrderRow is given it, and every failure text
 * goes through report.
 */
#include "orders/orderloader.h"

#include "core/database/connection.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "core/messages.h"
#include "core/translation.h"
#include "orders/orderrowreaders.h"
#include "orders/ordertotals.h"
#include "platform/clock.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Strictly later than the due date counts: an order due exactly at now is not overdue, and one
// without a valid due date never is.
bool isOverdue(const TOrder &order, const QDateTime &now)
{
    return order.OrderDueDate.isValid() && now > order.OrderDueDate;
}

} // namespace

using namespace OrderRowReaders;

// The stored setting is the enum's value itself, so 0 to 6 cast straight through; anything else,
// such as -1 or 7, falls back to sorting by order description.
OrderSort OrderSortFromSetting(int value)
{
    if (value < 0 || value > 6)
        return OrderSort::SortOrderDescription;
    return static_cast<OrderSort>(value);
}

// The list shows the rows of these statements one after the other, so a sort that returns two
// statements puts one kind of order wholly before the other. ReadSortedOrders and FindsOrders find
// the parts of each text by " from SupplierOrders", "\nwhere " and "\norder by ", so the lambda
// below must keep those exact separators.
QStringList OrderListStatements(const TOrderLoadOptions &o)
{
    const QString select = TdmOrders::orderRowSelect();
    QStringList hide;
    if (!o.ShowCompletedOrders)
        hide << QStringLiteral("SupplierOrders.OrderCompleted = 0");
    if (!o.ShowCancelledOrders)
        hide << QStringLiteral("SupplierOrders.OrderCancelled = 0");
    const QString purchaseOrders = QStringLiteral("SupplierOrders.Quote = 0");
    const QString quoteRequests = QStringLiteral("SupplierOrders.Quote <> 0");
    // The hide conditions come first and everything is joined with "and". For example, hiding
    // completed orders on the orders tab gives "where SupplierOrders.OrderCompleted = 0 and
    // SupplierOrders.Quote = 0".
    auto statement = [&](QStringList where, const QString &orderBy) {
        where = hide + where;
        QString sql = select;
        if (!where.isEmpty())
            sql += QStringLiteral("\nwhere ") + where.join(QStringLiteral(" and "));
        // The key last, so that equal sort values always come in one order.
        return sql + QStringLiteral("\norder by ") + orderBy + QStringLiteral(", SupplierOrders.OrderID");
    };
    // The tab showing both kinds adds no Quote condition, and it is the only tab for which both
    // flags below are true.
    QStringList tabFilter;
    if (o.Tab == TabOrders)
        tabFilter << purchaseOrders;
    else if (o.Tab == TabQuoteRequests)
        tabFilter << quoteRequests;
    const bool withOrders = o.Tab != TabQuoteRequests;
    const bool withQuotes = o.Tab != TabOrders;

    // The two split sorts build their own filters, one per kind. On a single-kind tab they return
    // just one statement, and neither of them uses tabFilter.
    switch (o.Sort) {
    case OrderSort::SortOrderThenQuote: {
        QStringList out;
        const QString by = QStringLiteral("SupplierOrders.OrderCreationDate desc");
        if (withOrders)
            out << statement({purchaseOrders}, by);
        if (withQuotes)
            out << statement({quoteRequests}, by);
        return out;
    }
    case OrderSort::SortQRNoThenPONo: {
        QStringList out;
        if (withQuotes)
            out << statement({quoteRequests}, QStringLiteral("SupplierOrders.QuoteNumber desc"));
        if (withOrders)
            out << statement({purchaseOrders}, QStringLiteral("SupplierOrders.PurchaseOrderNo desc"));
        return out;
    }
    case OrderSort::MostOverdueOrderAtTop:
        // NULL is "no date": never overdue, so after every dated order
        // (SQLite would put NULL first in ascending order).
        return {statement(tabFilter, QStringLiteral("SupplierOrders.OrderDueDate is null,"
                                                     " SupplierOrders.OrderDueDate asc"))};
    case OrderSort::MostRecentEntryAtTop:
        return {statement(tabFilter, QStringLiteral("SupplierOrders.OrderCreationDate desc"))};
    case OrderSort::SortSupplier:
        return {statement(tabFilter, QStringLiteral("Customers.CompanyName asc"))};
    case OrderSort::SortUnpaidThenMostRecentEntry:
        // Flags are 1 and 0 here: ascending puts purchase orders before quote
        // requests and the unpaid before the paid.
        return {statement(tabFilter, QStringLiteral("SupplierOrders.Quote asc, SupplierOrders.OrderPaid asc,"
                                                     " SupplierOrders.OrderCreationDate desc"))};
    // Description order is also what OrderSortFromSetting falls back to, so it is the shared
    // statement after the switch.
    case OrderSort::SortOrderDescription:
        break;
    }
    return {statement(tabFilter, QStringLiteral("SupplierOrders.OrderName asc"))};
}

namespace {

// OrderIDs as a JSON array, for "in (select value from json_each(...))": a
// set of keys bound as one value.
QString jsonKeys(const QList<int> &ids)
{
    QString out;
    // About eight characters per key plus the brackets, so a list of typical OrderIDs is built
    // without reallocating.
    out.reserve(ids.size() * 8 + 2);
    out += QLatin1Char('[');
    for (qsizetype i = 0; i < ids.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(',');
        out += QString::number(ids[i]);
    }
    out += QLatin1Char(']');
    return out;
}

// A statement's conditions (from its "from" on, without its order by) kept
// to the OrderIDs bound as :p_OrderIDs.
QString onlyOrderIDs(const QString &fromAndWhere)
{
    return withCondition(fromAndWhere, QStringLiteral("SupplierOrders.OrderID in (select value from json_each(:p_OrderIDs))"));
}

} // namespace

TOrderLoader::TOrderLoader(const QSqlDatabase &db)
    : db_(db)
{
}

// An installed failure callback takes every text. Without one, the message box is skipped once
// damage has been met on this connection, because that damage is reported elsewhere.
void TOrderLoader::report(const QString &text) const
{
    if (failureReport_)
        failureReport_(text);
    // A read that met damage in the file is told as damage, once, by the
    // command it ran in (or the window, for a read of its own).
    else if (!databaseDamageMet(db_))
        ShowInfoMessage(text);
}

QSet<int> TOrderLoader::OrdersWithOpenMemos()
{
    QSet<int> out;
    Query q(db_, QStringLiteral("select distinct OrderID from Tasks where Completed = 0"));
    if (!q.exec())
        return out; // no memo counts as open when they cannot be read
    while (q.next())
        out.insert(int(q.raw().value(0).toLongLong()));
    return out;
}

// Suppliers are read once before the rows, and each row gets its supplier parts from that read.
// Ownership of each new order passes to take as soon as its row is read. Errors are checked only
// after the loop, so take may already hold orders when false comes back. Either a failed row read
// or a failed supplier read reports errorText.
bool TOrderLoader::RunOrderStatement(const QString &sql, const QHash<QString, QVariant> &binds,
                                     const std::function<void(std::unique_ptr<TOrder>)> &take,
                                     const QString &errorText)
{
    const SupplierParts suppliers = readSuppliers(db_, SuppliersOfOrders());
    const QString missingSupplier = TranslateText(QLatin1String(MissingSupplierText));
    SqliteRows q(db_, sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        q.bind(it.key(), it.value());
    const OrderColumns columns(q);
    while (q.next()) {
        auto order = std::make_unique<TOrder>();
        readOrderRow(*order, q, columns, openMemos_, suppliers, missingSupplier);
        take(std::move(order));
    }
    if (!q.ok() || !suppliers.ok()) {
        report(TranslateText(errorText));
        return false;
    }
    return true;
}

// out gets one slot per key that passed, in sorted order. A slot whose row never arrives stays
// null, and LoadOrders skips nulls. When the statement lacks the expected markers, rows are read
// in statement order instead, filtered by only.
bool TOrderLoader::ReadSortedOrders(const QString &sql, std::vector<std::unique_ptr<TOrder>> &out,
                                    const QString &errorText, const QSet<int> *only)
{
    // SQLite would sort the whole rows, over ninety columns each; it sorts
    // only the keys here, and the rows are read in table order and put in
    // their places. Same statement, same order, a fraction of the sorting.
    const qsizetype orderBy = sql.lastIndexOf(QLatin1String("\norder by "));
    const qsizetype from = sql.indexOf(QLatin1String(" from SupplierOrders"));
    if (orderBy < 0 || from < 0 || from > orderBy)
        return RunOrderStatement(
            sql, {},
            [&out, only](std::unique_ptr<TOrder> o) {
                if (!only || only->contains(o->OrderID))
                    out.push_back(std::move(o));
            },
            errorText);
    // The rows themselves: the order columns under the same conditions (they
    // name only the order's own columns), the supplier's read once apart.
    const qsizetype where = sql.indexOf(QLatin1String("\nwhere "), from);
    // The text from "\nwhere " up to the order by, with its leading line break. It is empty when
    // the statement has no conditions, for example when nothing is hidden and the tab shows both
    // kinds.
    QString condition = where >= 0 && where < orderBy ? sql.mid(where, orderBy - where) : QString();
    // The whole list's rows are read on other threads while the keys are
    // read and sorted here.
    std::optional<OrdersBeside> beside;
    // A search reads only its own rows after its keys, so the background read of the whole list is
    // skipped.
    if (!only)
        beside.emplace(db_, TdmOrders::supplierOrdersSelect() + condition, openMemos_,
                       TranslateText(QLatin1String(MissingSupplierText)));
    // A search sorts the keys of its own orders alone.
    SqliteRows keys(db_, QStringLiteral("select SupplierOrders.OrderID")
                             + (only ? onlyOrderIDs(sql.mid(from, orderBy - from)) + sql.mid(orderBy) : sql.mid(from)));
    if (only)
        keys.bind(QStringLiteral(":p_OrderIDs"), jsonKeys(only->values()));
    std::vector<int> wanted;
    while (keys.next()) {
        const int id = keys.integer(0);
        // With a search, only hit IDs are kept, so wanted holds exactly the keys the rows will be
        // placed by.
        if (!only || only->contains(id))
            wanted.push_back(id);
    }
    if (!keys.ok()) {
        report(TranslateText(errorText));
        return false;
    }
    // A key listed twice keeps its first position, and place fills each slot only once, so a
    // second row with the same OrderID is dropped.
    const TOrderKeySlots slot(wanted);
    out.resize(wanted.size());
    // A search whose hits all fall outside this statement's conditions has nothing to read, and
    // out stays empty.
    if (only && wanted.empty())
        return true;
    const auto place = [&](std::unique_ptr<TOrder> o) {
        // A row added since the keys were read waits for the next load.
        const int at = slot.find(o->OrderID);
        if (at >= 0 && !out[std::size_t(at)])
            out[std::size_t(at)] = std::move(o);
    };
    // When the background reader is running, its rows are placed and no second statement is run
    // here. When it is not running, the rows are read below on this thread.
    if (beside && beside->running()) {
        if (beside->handOver(place)) {
            return true;
        }
        report(TranslateText(errorText));
        return false;
    }
    QHash<QString, QVariant> binds;
    if (only) {
        // A search reads its orders alone.
        condition = onlyOrderIDs(condition);
        // Only the keys that passed this statement's conditions are bound, not every hit, so no
        // row is read that has no slot.
        binds.insert(QStringLiteral(":p_OrderIDs"), jsonKeys(QList<int>(wanted.begin(), wanted.end())));
    }
    return RunOrderStatement(TdmOrders::supplierOrdersSelect() + condition, binds, place, errorText);
}

bool TOrderLoader::AttachItems(TOrderList &list, bool listedOnly)
{
    // Lines come in OrderItemsID order, so each order receives its lines in the order they were
    // written. In listed mode only the lines of the list's OrderIDs are selected.
    const OrdersTakingLines byID(list);
    const ProductParts products = readProducts(db_, ProductsOfLines());
    SqliteRows q(db_, TdmOrders::orderItemsSelect()
                          + (listedOnly ? QStringLiteral(" where OrderItems.CustomerOrdersID in"
                                                         " (select value from json_each(:p_OrderIDs))")
                                        : QString())
                          + QStringLiteral(" order by OrderItems.OrderItemsID"));
    if (listedOnly)
        q.bind(QStringLiteral(":p_OrderIDs"), jsonKeys(QList<int>(byID.keys().begin(), byID.keys().end())));
    // An order's lines are mostly written together, so they mostly come one
    // after the other: the last order found answers without a look-up.
    int lastID = 0;
    TOrder *last = nullptr;
    return readItems(q, &products, TranslateText(QLatin1String(MissingProductText)), [&](int id) -> TOrderItem * {
        if (!last || id != lastID) {
            lastID = id;
            last = byID.find(id);
        }
        // A line whose order is not in the list gets nullptr instead of a new item.
        return last ? &last->addItem() : nullptr;
    });
}

// Clears the list and fills it statement by statement, setting each order's TreeIndex to its
// position. ReadSortedOrders is called before the "&& ok", so every statement still runs after one
// has failed. Lines come from the background reader when it hands over, else from AttachItems.
// linesAttached_ runs only when lines were attached, and totals are calculated afterwards for
// every order.
bool TOrderLoader::LoadOrders(TOrderList &list, const TOrderLoadOptions &options)
{
    list.clear();
    // A search reads the lines of its own orders alone, after them.
    std::optional<LinesBeside> lines;
    if (!options.Search.Active)
        lines.emplace(db_, TranslateText(QLatin1String(MissingProductText)));
    openMemos_ = OrdersWithOpenMemos();
    // With the flag set, a later LoadOrderByID reuses this set rather than counting one order's
    // memos.
    openMemosRead_ = true;
    bool ok = true;
    const QString failed = QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Information.");
    // A search finds its orders first and reads those alone.
    const QSet<int> *hits = options.Search.Active ? &SearchHits(options.Search) : nullptr;
    for (const QString &sql : OrderListStatements(options)) {
        std::vector<std::unique_ptr<TOrder>> sorted;
        ok = ReadSortedOrders(sql, sorted, failed, hits) && ok;
        for (auto &order : sorted) {
            if (!order)
                continue;
            order->TreeIndex = int(list.size());
            list.push_back(std::move(order));
        }
    }
    if (!(lines && lines->handOver(list)) && !AttachItems(list, hits != nullptr)) {
        report(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        ok = false;
    } else if (linesAttached_) {
        linesAttached_(list);
    }
    for (auto &order : list)
        CalcOrderTotals(*order);
    if (lines) {
        // The background reader is destroyed before memory is returned, so what it held is freed
        // first.
        lines.reset();
        returnFreedMemory();
    }
    return ok;
}

// Reads every order oldest first and then every line. A failed order read leaves the list empty. A
// failed line read leaves the orders without lines and without calculated totals.
bool TOrderLoader::LoadAllOrders(TOrderList &list)
{
    list.clear();
    openMemos_ = OrdersWithOpenMemos();
    openMemosRead_ = true;
    if (!RunOrderStatement(TdmOrders::supplierOrdersSelect() + QStringLiteral("\norder by SupplierOrders.OrderCreationDate asc, SupplierOrders.OrderID"),
                           {}, [&](std::unique_ptr<TOrder> order) { list.push_back(std::move(order)); },
                           QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Archive Order Information."))) {
        list.clear();
        return false;
    }
    if (!AttachItems(list)) {
        report(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        return false;
    }
    return true;
}

// Piece 0 asks for the whole result at once. The first piece is swapped in and later ones are
// moved onto the end. The value returned is ReadReportOrders's.
bool TOrderLoader::LoadReportOrders(TOrderList &list, int supplierID, bool openOnly, const QDateTime &startDate,
                                    const QDateTime &endDate, bool overdueOnly, bool departmentOnly,
                                    const QString &departmentText, bool quoteRequests, bool cancelledOnly)
{
    list.clear();
    return ReadReportOrders(supplierID, openOnly, startDate, endDate, overdueOnly, departmentOnly, departmentText,
                            quoteRequests, cancelledOnly, 0, [&list](TOrderList &piece) {
                                if (list.empty())
                                    list.swap(piece);
                                else
                                    std::move(piece.begin(), piece.end(), std::back_inserter(list));
                            });
}

// Only the first set flag among openOnly, overdueOnly, cancelledOnly and departmentOnly filters.
// The department match is a case-insensitive substring, and an empty department text keeps
// nothing. The start day counts from 00:00 and the end day up to 23:59:59, so any times the caller
// passes are ignored. now is taken once, so every order is judged against the same instant.
bool TOrderLoader::ReadReportOrders(int supplierID, bool openOnly, const QDateTime &startDate,
                                    const QDateTime &endDate, bool overdueOnly, bool departmentOnly,
                                    const QString &departmentText, bool quoteRequests, bool cancelledOnly,
                                    std::size_t piece, const std::function<void(TOrderList &)> &take)
{
    const QString department = departmentText.toLower();
    openMemos_ = OrdersWithOpenMemos();
    openMemosRead_ = true;
    QString sql = TdmOrders::supplierOrdersSelect()
        + QStringLiteral("\nwhere SupplierOrders.OrderCreationDate >= :p_StartDate"
                         "\nand SupplierOrders.OrderCreationDate <= :p_EndDate");
    sql += quoteRequests ? QStringLiteral("\nand SupplierOrders.Quote <> 0") : QStringLiteral("\nand SupplierOrders.Quote = 0");
    QHash<QString, QVariant> binds;
    binds.insert(QStringLiteral(":p_StartDate"), toDbDate(QDateTime(startDate.date(), QTime(0, 0))));
    binds.insert(QStringLiteral(":p_EndDate"), toDbDate(QDateTime(endDate.date(), QTime(23, 59, 59))));
    if (supplierID != -1) {
        sql += QStringLiteral("\nand SupplierOrders.SupplierID = :p_SupplierID");
        binds.insert(QStringLiteral(":p_SupplierID"), supplierID);
    }
    sql += QStringLiteral("\norder by SupplierOrders.OrderCreationDate asc, SupplierOrders.OrderID");
    const QDateTime now = Clock::now();
    const bool whole = piece == 0;
    TOrderList orders;
    bool itemsRead = true;
    // In pieces, each piece's lines are read by its OrderIDs; whole, every
    // line of the table is read once.
    auto handOver = [&] {
        if (orders.empty())
            return;
        // Each piece's orders get lines and totals before they go to take, and one failed line
        // read makes itemsRead false for good. For example, with piece 500 every 500 kept orders
        // are handed over, and the rest at the final call.
        itemsRead = AttachItems(orders, !whole) && itemsRead;
        for (auto &order : orders)
            CalcOrderTotals(*order);
        take(orders);
        // take may swap or move out the list's contents, so it is emptied afterwards before the
        // next orders arrive.
        orders.clear();
    };
    // A failed order read is reported inside RunOrderStatement, and the kept orders read up to
    // then are still handed over below.
    RunOrderStatement(
        sql, binds,
        [&](std::unique_ptr<TOrder> order) {
            const bool open = !order->OrderCancelled && !order->OrderCompleted;
            bool keep = true;
            if (openOnly)
                keep = open;
            else if (overdueOnly)
                keep = open && isOverdue(*order, now);
            else if (cancelledOnly)
                keep = order->OrderCancelled;
            else if (departmentOnly)
                keep = !department.isEmpty() && order->DepartmentCode.toLower().contains(department);
            if (!keep)
                return;
            orders.push_back(std::move(order));
            if (!whole && orders.size() >= piece)
                handOver();
        },
        QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Information."));
    handOver();
    if (!itemsRead)
        report(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
    return true;
}

// Refreshes the given record from the database. When the order no longer exists, the record is
// left untouched and true is returned. Only its supplier and the products its lines use are read.
bool TOrderLoader::LoadOrderByID(int orderID, TOrder &order)
{
    const QString failed = QStringLiteral("Error while obtaining Order Information by Order ID");
    SqliteRows q(db_, TdmOrders::supplierOrdersSelect() + QStringLiteral("\nwhere SupplierOrders.OrderID = :P_OrderID"));
    q.bind(QStringLiteral(":P_OrderID"), orderID);
    if (!q.next()) {
        if (!q.ok()) {
            report(failed);
            return false;
        }
        return true; // gone meanwhile: the record stays as it was
    }
    // Once a full load has run, openMemos_ is reused as that load left it.
    if (!openMemosRead_) {
        // One order alone: ask for its memos instead of reading them all.
        openMemos_.clear();
        Query m(db_, QStringLiteral("select count(*) from Tasks where OrderID = :id and Completed = 0"));
        m.bind(QStringLiteral(":id"), orderID);
        if (m.first() && m.raw().value(0).toLongLong() > 0)
            openMemos_.insert(orderID);
    }
    // Its supplier and the products of its lines alone.
    const int supplierID = q.integer(q.column(QStringLiteral("SupplierID")));
    const SupplierParts supplier = readSuppliers(db_, QStringLiteral(" where Customers.SupplierID = :p_SupplierID"),
                                                 {{QStringLiteral(":p_SupplierID"), supplierID}});
    // The row is copied into the record before the supplier check, so a false return may leave the
    // record partly refreshed.
    readOrderRow(order, q, OrderColumns(q), openMemos_, supplier, TranslateText(QLatin1String(MissingSupplierText)));
    if (!supplier.ok()) {
        report(failed);
        return false;
    }
    // The old lines are cleared first, so the lines read below replace them rather than being
    // added to them.
    order.Items.clear();
    const QHash<QString, QVariant> ofOrder{{QStringLiteral(":P_CustomerOrdersID"), order.OrderID}};
    const ProductParts products = readProducts(
        db_, QStringLiteral(" where Products.ProductID in (select ProductID from OrderItems"
                            " where CustomerOrdersID = :P_CustomerOrdersID)"),
        ofOrder);
    SqliteRows items(db_, TdmOrders::orderItemsSelect()
                              + QStringLiteral(" where OrderItems.CustomerOrdersID = :P_CustomerOrdersID"
                                               " order by OrderItems.OrderItemsID"));
    items.bind(QStringLiteral(":P_CustomerOrdersID"), order.OrderID);
    if (!readItems(items, &products, TranslateText(QLatin1String(MissingProductText)),
                   [&order](int) { return &order.addItem(); })) {
        report(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        return false;
    }
    CalcOrderTotals(order);
    return true;
}

// Without a search, any order can be found. With a search, each list statement is asked for one
// hit under its own tab and hide conditions, and the first row found answers true.
bool TOrderLoader::FindsOrders(const TOrderLoadOptions &options)
{
    if (!options.Search.Active)
        return true;
    const QSet<int> &hits = SearchHits(options.Search);
    if (hits.isEmpty())
        return false;
    // The tab and the hide settings may leave out every order found.
    for (const QString &sql : OrderListStatements(options)) {
        const qsizetype from = sql.indexOf(QLatin1String(" from SupplierOrders"));
        const qsizetype orderBy = sql.lastIndexOf(QLatin1String("\norder by "));
        if (from < 0 || orderBy < from)
            return true; // no keys to look at: the load itself tells
        SqliteRows keys(db_, QStringLiteral("select SupplierOrders.OrderID")
                                 + onlyOrderIDs(sql.mid(from, orderBy - from)) + QStringLiteral(" limit 1"));
        keys.bind(QStringLiteral(":p_OrderIDs"), jsonKeys(hits.values()));
        if (keys.next())
            return true;
    }
    return false;
}

// Passes straight to the row readers' supplierColumnValues for the given order.
QVariantList SupplierColumnValues(const TOrder &order)
{
    return supplierColumnValues(order);
}
