#pragma once

// The floors the order list benchmark times its figures against: the rows
// the list shows read by the sqlite3 tool, the list's columns read by a
// plain reader on SQLite's C interface into plain records, and SQLite's own
// scan of the texts a full search covers.

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <sqlite3.h>

#include <string>
#include <vector>

namespace OrderListFloors {

// A connection of its own to the database file; null when it cannot open.
inline sqlite3 *openReadOnly(const QString &path)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        return db;
    sqlite3_close(db);
    return nullptr;
}

// The same rows as the list (orders with their suppliers, the lines with their
// products and units, the orders with open memos) read by the sqlite3 tool.
inline double sqliteFloor(const QString &path)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path});
    if (!p.waitForStarted())
        return -1;
    const QString script = QStringLiteral(".output /dev/null\n") + TdmOrders::orderRowSelect() + QStringLiteral(";\n")
        + TdmOrders::itemRowSelect() + QStringLiteral(";\nselect distinct OrderID from Tasks where Completed = 0;\n");
    p.write(script.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

// The columns the list shows, read into plain records through SQLite's C
// interface on a connection of its own: the orders in the list's order with
// their supplier's name, their lines with product and unit, the open memos.
inline double plainReaderFloor(const QString &path)
{
    struct Line {
        int order;
        double quantity, price, tax1, tax2, received;
        std::string description, unit;
    };
    struct Order {
        int id;
        std::string name, company, number, quote, currency, due;
        int flags;
    };
    QElapsedTimer t;
    t.start();
    sqlite3 *db = openReadOnly(path);
    if (!db)
        return -1;
    auto text = [](sqlite3_stmt *s, int i) {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
        return p ? std::string(p, std::size_t(sqlite3_column_bytes(s, i))) : std::string();
    };
    std::vector<Order> orders;
    std::vector<Line> lines;
    std::vector<int> memos;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db,
                       "select o.OrderID, o.OrderName, c.CompanyName, o.PurchaseOrderNo, o.QuoteNumber,"
                       " o.OrderCurrency, o.OrderDueDate, o.Quote + 2 * o.OrderPaid + 4 * o.OrderCompleted"
                       " + 8 * o.OrderCancelled + 16 * o.OrderOnHold + 32 * o.OrderAuthorised"
                       " from SupplierOrders o left join Customers c on c.SupplierID = o.SupplierID"
                       " order by o.OrderCreationDate desc, o.OrderID",
                       -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW)
        orders.push_back({sqlite3_column_int(s, 0), text(s, 1), text(s, 2), text(s, 3), text(s, 4), text(s, 5),
                          text(s, 6), sqlite3_column_int(s, 7)});
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db,
                       "select i.CustomerOrdersID, i.Quantity, i.Price, i.Tax1Rate, i.Tax2Rate,"
                       " i.ItemQuantityReceived, p.Description, u.OrderUnitsLabel from OrderItems i"
                       " left join Products p on p.ProductID = i.ProductID"
                       " left join OrderUnits u on u.OrderUnitsID = p.OrderUnitsID order by i.OrderItemsID",
                       -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW)
        lines.push_back({sqlite3_column_int(s, 0), sqlite3_column_double(s, 1), sqlite3_column_double(s, 2),
                         sqlite3_column_double(s, 3), sqlite3_column_double(s, 4), sqlite3_column_double(s, 5),
                         text(s, 6), text(s, 7)});
    sqlite3_finalize(s);
    sqlite3_prepare_v2(db, "select distinct OrderID from Tasks where Completed = 0", -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW)
        memos.push_back(sqlite3_column_int(s, 0));
    sqlite3_finalize(s);
    sqlite3_close(db);
    if (orders.empty())
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

// A full search's texts scanned by SQLite itself on a connection of its own:
// the order and supplier columns, the product texts of every line, the memos
// and the e-mails, each compared with LIKE (case-blind for ASCII). Returns
// the milliseconds, -1 on failure.
inline double searchScanFloor(const QString &path, const QString &term)
{
    QElapsedTimer t;
    t.start();
    sqlite3 *db = openReadOnly(path);
    if (!db)
        return -1;
    auto like = [](std::initializer_list<const char *> columns) {
        std::string out;
        for (const char *c : columns)
            out += std::string(out.empty() ? "" : " or ") + c + " like ?1";
        return out;
    };
    const std::string statements[] = {
        "select count(*) from SupplierOrders o left join Customers c on c.SupplierID = o.SupplierID where "
            + like({"o.PurchaseOrderNo", "o.SupplierOrderNo", "o.DeliveryCourier", "o.TrackingNumber",
                    "o.OrderNoteEntry", "o.OrderName", "o.PaymentMethod", "o.DeliveryPriceDescription",
                    "o.PurchaserName", "o.QuoteNumber", "c.AccountNumber", "c.SalesContact", "c.CompanyName",
                    "c.EmailAddress", "c.FaxNumber", "c.MobilePhone", "c.HomePhone", "c.WorkExtension",
                    "c.WorkPhone", "c.Country", "c.Region", "c.PostalCode", "c.City", "c.Address1", "c.Address2",
                    "c.Address3", "c.LastName", "c.FirstName", "c.Title", "c.VATNumber", "c.Notes", "c.WebSite"}),
        "select count(*) from OrderItems i join Products p on p.ProductID = i.ProductID where "
            + like({"p.OrderCode", "p.Description"}),
        "select count(*) from Tasks where " + like({"TaskShort"}),
        "select count(*) from EmailStore where "
            + like({"\"To\"", "\"From\"", "CC", "BCC", "Title", "Body", "HTMLBody", "FileAttachments"}),
    };
    const QByteArray pattern = ("%" + term + "%").toUtf8();
    bool ok = true;
    for (const std::string &sql : statements) {
        sqlite3_stmt *s = nullptr;
        ok = sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && ok;
        sqlite3_bind_text(s, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return ok ? double(t.nsecsElapsed()) / 1e6 : -1;
}

} // namespace OrderListFloors
