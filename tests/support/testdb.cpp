/*
 * Builds SQLite database files for tests: empty ones, one filled with a small fixed sample, and
 * copies of the sample damaged in chosen places by writing over whole pages or header fields. Most
 * makers first build a sample through createSample, grow it with bulk rows on a connection from
 * withDatabaseFile, ask SQLite for the page size and the page numbers to hit, and then close it
 * and change the file's bytes with QFile. Each pass that opens its own named Qt connection removes
 * that name only after the connection object has gone out of scope. damageTableRoot and
 * putPageBack are used as a pair: the bytes the first returns are what the second writes back.
 * TempDatabase gives one test a sample or empty file in a folder of its own, already opened in a
 * TdmOrders.
 */
#include "testdb.h"

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/database/transactionscope.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// Reads "yyyy-MM-dd HH:mm"; any text in another layout gives an invalid QDateTime, which binds as
// no date.
QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The rows of fill(). The supplier, product and order numbers in these tables are 1-based
// positions in the tables before them, and they match the ids the inserts get only because fill()
// writes into empty tables in this order.
struct SupplierRow { const char *company, *contact, *account, *email, *city; };
struct ProductRow { int supplier; const char *code, *description; double price; int unit; bool hidden; };
struct OrderRow {
    int supplier; const char *poNo, *quoteNo, *name; bool quote;
    const char *created, *due; bool completed, paid; int states;
};
struct ItemRow { int order, product, states; double price, quantity, received; };

// Runs q, and on failure puts the driver's error and the statement's SQL into *error, so a failing
// insert can be found from the message alone.
bool exec(Query &q, QString *error)
{
    if (q.exec())
        return true;
    if (error)
        *error = q.errorText() + QStringLiteral(" in: ") + q.sql();
    return false;
}

// Inserts the sample rows table by table and stops at the first failing insert, leaving its error
// in *error. It writes no transaction of its own; createSample wraps it in one, so a failure
// leaves none of the rows behind.
bool fill(QSqlDatabase &db, QString *error)
{
    static const SupplierRow suppliers[] = {
        {"Alder Components Ltd", "Jo Alder", "ALD-001", "orders@alder.example", "Leeds"},
        {"Birch Office Supply", "Sam Birch", "BIR-002", "sales@birch.example", "York"},
        {"Cedar Tools", "Kim Cedar", "CED-003", "", "Hull"},
    };
    static const ProductRow products[] = {
        {1, "A-100", "Hex bolts M6", 0.25, 1, false},
        {1, "A-200", "Washers M6", 0.05, 1, false},
        {1, "A-300", "Steel cable", 1.20, 2, false},
        {2, "B-10", "Copier paper A4", 4.50, 1, false},
        {2, "B-99", "Old toner", 30.00, 1, true},
    };
    static const OrderRow orders[] = {
        {1, "PO-1001", "", "Workshop fixings", false, "2024-03-01 09:00", "2024-03-15 09:00", false, false, 1},
        {2, "PO-1002", "", "Office paper", false, "2024-03-05 10:30", "2024-03-12 10:30", true, true, 2},
        {1, "", "QR-2001", "Cable quote", true, "2024-03-10 14:00", "2024-03-24 14:00", false, false, 3},
    };
    static const ItemRow items[] = {
        {1, 1, 4, 0.25, 100, 0},
        {1, 2, 5, 0.05, 100, 0},
        {2, 4, 6, 4.50, 10, 10},
        {3, 3, 7, 1.20, 25, 0},
    };

    for (const SupplierRow &s : suppliers) {
        Query q(db, QStringLiteral(
            "insert into Customers (CompanyName, SalesContact, AccountNumber, EmailAddress, City, Valid,"
            " CreationDate, EditDate) values (:company, :contact, :account, :email, :city, 1, :created, :created)"));
        q.bind(QStringLiteral(":company"), s.company).bind(QStringLiteral(":contact"), s.contact)
            .bind(QStringLiteral(":account"), s.account).bind(QStringLiteral(":email"), s.email)
            .bind(QStringLiteral(":city"), s.city).bind(QStringLiteral(":created"), at("2024-01-02 08:00"));
        if (!exec(q, error))
            return false;
    }
    // Two units, of which only "unit(s)" is marked as the default.
    for (const char *label : {"unit(s)", "Metres"}) {
        Query q(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values (:label, :def)"));
        q.bind(QStringLiteral(":label"), label).bind(QStringLiteral(":def"), qstrcmp(label, "unit(s)") == 0);
        if (!exec(q, error))
            return false;
    }
    {
        Query q(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)"));
        if (!exec(q, error))
            return false;
    }
    for (const ProductRow &p : products) {
        Query q(db, QStringLiteral(
            "insert into Products (SupplierID, OrderCode, Description, Price, DefaultStateID, OrderUnitsID,"
            " HideProduct, PriceCurrency1, PriceCurrency2, PriceCurrency3)"
            " values (:supplier, :code, :description, :price, 0, :unit, :hidden, '$', '$', '$')"));
        q.bind(QStringLiteral(":supplier"), p.supplier).bind(QStringLiteral(":code"), p.code)
            .bind(QStringLiteral(":description"), p.description).bind(QStringLiteral(":price"), p.price)
            .bind(QStringLiteral(":unit"), p.unit).bind(QStringLiteral(":hidden"), p.hidden);
        if (!exec(q, error))
            return false;
    }
    // StatesCount rows that differ only in EntryKey: "sample_1", "sample_2" and so on.
    for (int i = 0; i < TestDb::Sample::StatesCount; ++i) {
        Query q(db, QStringLiteral(
            "insert into States (State1Text, State1EmailText, State2Text, State2EmailText, State3Text,"
            " State3EmailText, EntryKey) values ('Ordered', '', 'Delivered', '', 'Paid', '', :key)"));
        q.bind(QStringLiteral(":key"), QStringLiteral("sample_%1").arg(i + 1));
        if (!exec(q, error))
            return false;
    }
    for (const OrderRow &o : orders) {
        Query q(db, QStringLiteral(
            "insert into SupplierOrders (SupplierID, PurchaseOrderNo, SupplierOrderNo, OrderName, MasterStatesID,"
            " ItemsCount, OrderCreationDate, OrderDueDate, OrderCompleted, OrderCompletionDate, OrderPaid,"
            " OrderPaidDate, OrderCurrency, PaymentMethodID, PaymentMethod, PurchaserName, Quote, QuoteNumber,"
            " QuoteDate, PurchaseOrderDate, DeliveryCost, DeliveryTax1, DeliveryTax1Used, OrderAuthorised)"
            " values (:supplier, :po, '', :name, :states, :count, :created, :due, :completed, :completedDate,"
            " :paid, :paidDate, '$', -1, '', 'Pat Buyer', :quote, :quoteNo, :quoteDate, :poDate, 5, 20, 1, 1)"));
        const QDateTime created = at(o.created);
        // A completed order is taken as done six days after it was made; an open one gets no date.
        const QDateTime done = o.completed ? created.addDays(6) : QDateTime();
        // The order's number is its position in orders plus one, so the first row is order 1.
        const int orderNo = int(&o - orders) + 1;
        // The number of items that name this order: 2 for order 1, and 1 each for orders 2 and 3.
        int count = 0;
        for (const ItemRow &item : items)
            count += item.order == orderNo ? 1 : 0;
        q.bind(QStringLiteral(":supplier"), o.supplier).bind(QStringLiteral(":po"), o.poNo)
            .bind(QStringLiteral(":name"), o.name).bind(QStringLiteral(":states"), o.states)
            .bind(QStringLiteral(":count"), count).bind(QStringLiteral(":created"), created)
            .bind(QStringLiteral(":due"), at(o.due)).bind(QStringLiteral(":completed"), o.completed)
            .bind(QStringLiteral(":completedDate"), done).bind(QStringLiteral(":paid"), o.paid)
            .bind(QStringLiteral(":paidDate"), o.paid ? done : QDateTime())
            .bind(QStringLiteral(":quote"), o.quote).bind(QStringLiteral(":quoteNo"), o.quoteNo)
            .bind(QStringLiteral(":quoteDate"), o.quote ? created : QDateTime())
            .bind(QStringLiteral(":poDate"), o.quote ? QDateTime() : created);
        if (!exec(q, error))
            return false;
    }
    for (const ItemRow &i : items) {
        Query q(db, QStringLiteral(
            "insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, Tax1Rate, Tax1Used,"
            " ItemQuantityReceived, ItemReceived) values (:order, :product, :states, :price, :qty, 20, 1,"
            " :received, :done)"));
        // ItemReceived is set when the whole quantity has arrived; in the sample only order 2's
        // paper (10 of 10) has.
        q.bind(QStringLiteral(":order"), i.order).bind(QStringLiteral(":product"), i.product)
            .bind(QStringLiteral(":states"), i.states).bind(QStringLiteral(":price"), i.price)
            .bind(QStringLiteral(":qty"), i.quantity).bind(QStringLiteral(":received"), i.received)
            .bind(QStringLiteral(":done"), i.received >= i.quantity);
        if (!exec(q, error))
            return false;
    }
    {
        Query q(db, QStringLiteral(
            "insert into Tasks (OrderID, TaskShort, TaskLong, CreatedDate, Completed, CompletedDate)"
            " values (:order, :text, '', :created, :done, :doneDate)"));
        q.bind(QStringLiteral(":order"), 1).bind(QStringLiteral(":text"), "Chase delivery date")
            .bind(QStringLiteral(":created"), at("2024-03-02 11:00")).bind(QStringLiteral(":done"), false)
            .bind(QStringLiteral(":doneDate"), QDateTime());
        if (!exec(q, error))
            return false;
        // The same prepared insert is bound again and run a second time for the second task.
        q.bind(QStringLiteral(":order"), 2).bind(QStringLiteral(":text"), "Invoice checked")
            .bind(QStringLiteral(":created"), at("2024-03-11 16:00")).bind(QStringLiteral(":done"), true)
            .bind(QStringLiteral(":doneDate"), at("2024-03-11 16:30"));
        if (!exec(q, error))
            return false;
    }
    return true;
}

} // namespace

namespace TestDb {

// Removes any file already at path before making the new one, and fails without touching the
// database when it cannot be removed.
bool createEmpty(const QString &path, QString *error)
{
    if (QFile::exists(path) && !QFile::remove(path)) {
        if (error)
            *error = QStringLiteral("Cannot remove the old file %1").arg(path);
        return false;
    }
    return createEmptyDatabase(path, error);
}

// Fills a newly made empty file inside one transaction, so the file ends up with either all the
// sample rows or none of them.
bool createSample(const QString &path, QString *error)
{
    if (!createEmpty(path, error))
        return false;
    // Each call gets a connection name of its own, so the connection of an earlier call can never
    // be reused.
    static int serial = 0;
    const QString name = QStringLiteral("testdbSample%1").arg(++serial);
    bool ok = false;
    {
        QSqlDatabase db = addSqliteConnection(name);
        if (openDatabaseFile(db, path, error)) {
            TransactionScope tx(db);
            ok = tx.begun() && fill(db, error) && tx.commit();
            // Fills in the transaction's error text when the begin or commit failed without
            // leaving any error of its own.
            if (!ok && error && error->isEmpty())
                *error = tx.errorText();
        }
        db.close();
    }
    // Done after the block ends, so no QSqlDatabase still refers to the connection when it is
    // removed.
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Adds 3000 order lines so the table spreads over many pages, finds the table's root page, and
// overwrites two leaf pages that the root's cells name in the middle of the table. The root and
// the table's first and last leaves are left as they were.
bool createDamagedInTheMiddle(const QString &path, const QString &table, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // A failing sample leaves its own error in *error.
    if (!createSample(path, error))
        return false;
    // Enough lines for a b-tree of many leaf pages under the table's root.
    qint64 root = 0;
    qint64 pageSize = 0;
    const bool filled = withDatabaseFile(path, error, [&](QSqlDatabase &db) {
        Query lines(db, QStringLiteral(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)"
            " insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, Tax1Rate, Tax1Used)"
            " select 1 + i % 3, 1 + i % 4, 0, 1.5, i, 20, 1 from n"));
        // Written for tables and indexes alike; sqlite_master itself is not listed in
        // sqlite_master, hence the special case below.
        Query rootPage(db, QStringLiteral("select rootpage from sqlite_master where type in ('table', 'index') and name = :name"));
        rootPage.bind(QStringLiteral(":name"), table);
        Query size(db, QStringLiteral("pragma page_size"));
        if (!exec(lines, error) || !size.first())
            return false;
        // SQLite's own layout table always starts on page 1.
        root = table == QLatin1String("sqlite_master") ? 1 : (rootPage.first() ? rootPage.raw().value(0).toLongLong() : 0);
        pageSize = size.raw().value(0).toLongLong();
        return true;
    });
    if (!filled)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return fail(file.errorString());
    // The root is an interior page: its cells name the leaf pages (a 4-byte
    // page number at the start of each cell) after a 12-byte header whose
    // cell count is at offset 3; page 1 starts after the 100-byte file header.
    const qint64 rootStart = (root - 1) * pageSize;
    // With root 1 this reads from offset 0, so the page includes the 100-byte file header.
    file.seek(rootStart);
    const QByteArray page = file.read(pageSize);
    const int headerAt = root == 1 ? 100 : 0;
    // A short read or a root that is not an interior table page, such as a leaf when the table
    // fits on one page, ends here.
    if (page.size() != pageSize || quint8(page[headerAt]) != 0x05)
        return fail(QStringLiteral("The root page %1 of %2 is no interior page.").arg(root).arg(table));
    // Reads a big-endian number of the given number of bytes at an offset inside the root page.
    auto number = [&page](qint64 at, int bytes) {
        qint64 n = 0;
        for (int b = 0; b < bytes; ++b)
            n = (n << 8) | quint8(page[at + b]);
        return n;
    };
    // The cell count, a 2-byte number at offset 3 of the page header.
    const int cells = int(number(headerAt + 3, 2));
    // Fewer than two cells leaves no leaf between the first and the last; the table then has cells
    // + 1 leaves, the last one being the right-most child that the header names rather than a
    // cell.
    if (cells < 2)
        return fail(QStringLiteral("%1 fills only %2 pages.").arg(table).arg(cells + 1));
    // Leaves from the middle of the table, neither its first nor its last.
    for (const int cell : QSet<int>{qMax(1, cells / 3), cells / 2}) {
        // The 2-byte pointer at headerAt + 12 + 2 * cell gives the cell's offset from the start of
        // the page; its first 4 bytes are the number of the child page.
        const qint64 leaf = number(number(headerAt + 12 + 2 * cell, 2), 4);
        // A page number of 1 or the root itself means the bytes were not read as expected, and
        // nothing is written.
        if (leaf <= 1 || leaf == root)
            return fail(QStringLiteral("Cell %1 names page %2.").arg(cell).arg(leaf));
        file.seek((leaf - 1) * pageSize);
        if (file.write(QByteArray(pageSize, '\x5a')) != pageSize)
            return fail(file.errorString());
    }
    return true;
}

// Grows the sample with 600 orders, 3000 order lines and 3000 audit rows, asks SQLite which pages
// belong to the part that damage names, and overwrites each of those pages in full after the
// connection is closed.
bool createDamagedSample(const QString &path, Damage damage, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!createSample(path, error))
        return false;
    // The pages each table's b-tree holds, by SQLite's own account of them.
    QList<qint64> pages;
    qint64 pageSize = 0;
    qint64 pageCount = 0;
    const bool filled = withDatabaseFile(path, error, [&](QSqlDatabase &db) {
        const QStringList more = {
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 600)"
            " insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, Quote, OrderCompleted,"
            " OrderCancelled) select 1 + i % 2, 'PO-' || (5000 + i), 'Order ' || i, 0, 0, 0 from n",
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)"
            " insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, Tax1Rate, Tax1Used)"
            " select 1 + i % 600, 1 + i % 4, 0, 1.5, i, 20, 1 from n",
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000)"
            " insert into Audit (AuditDate, Name, Detail) select '2024-05-01 10:00:00', 'Robin Quill',"
            " 'Changed order ' || i from n",
        };
        for (const QString &sql : more) {
            Query q(db, sql);
            if (!exec(q, error))
                return false;
        }
        // Read after the bulk inserts, so the page count covers the grown file.
        Query size(db, QStringLiteral("select page_size, page_count from pragma_page_size, pragma_page_count"));
        if (!size.first())
            return false;
        pageSize = size.raw().value(0).toLongLong();
        pageCount = size.raw().value(1).toLongLong();
        // Appends the page number of every dbstat row that matches where, in page order.
        auto pagesOf = [&](const QString &where) {
            Query q(db, QStringLiteral("select pageno from dbstat where ") + where + QStringLiteral(" order by pageno"));
            if (!q.exec())
                return false;
            while (q.next())
                pages << q.raw().value(0).toLongLong();
            return true;
        };
        switch (damage) {
        // Every page from 3 to the end, which leaves page 1 and page 2 as they were.
        case Damage::AfterSecondPage:
            for (qint64 page = 3; page <= pageCount; ++page)
                pages << page;
            return true;
        case Damage::OrderTablesBelowRoot:
            // In dbstat the path "/" is a b-tree's root, so this takes every page of both tables
            // except their roots.
            return pagesOf(QStringLiteral("name in ('SupplierOrders', 'OrderItems') and path <> '/'"));
        case Damage::OrderLinesInTheMiddle: {
            // Ordered by path, the leaves come in the order of the tree, left to right; with 12
            // leaves, the ones at positions 4 and 6 are picked.
            QList<qint64> leaves;
            Query q(db, QStringLiteral("select pageno from dbstat where name = 'OrderItems' and pagetype = 'leaf' "
                                       "order by path"));
            if (!q.exec())
                return false;
            while (q.next())
                leaves << q.raw().value(0).toLongLong();
            if (leaves.size() < 4)
                return false;
            pages << leaves[leaves.size() / 3] << leaves[leaves.size() / 2];
            return true;
        }
        case Damage::VersionTable:
            // The Version table's pages, its root included.
            return pagesOf(QStringLiteral("name = 'Version'"));
        case Damage::AuditTable:
            // Leaf pages below the root; a table held on one page has none, and that ends below as
            // "No pages to damage.".
            return pagesOf(QStringLiteral("name = 'Audit' and pagetype = 'leaf' and path like '/%/%'"));
        }
        return false;
    });
    // The error from the connection, if any, is kept after the prefix.
    if (!filled)
        return fail(QStringLiteral("The damage could not be placed: ") + (error ? *error : QString()));
    if (pages.isEmpty())
        return fail(QStringLiteral("No pages to damage."));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return fail(file.errorString());
    for (const qint64 page : pages) {
        file.seek((page - 1) * pageSize);
        if (file.write(QByteArray(pageSize, '\x5a')) != pageSize)
            return fail(file.errorString());
    }
    return true;
}

// Makes a sample in a folder of its own, adds 100 audit rows, copies it with
// copyDatabaseFileToFreeName, breaks the copy's bytes in the way damage names and writes them to
// path. It then checks that SQLite reads, or does not read, the list of tables as that kind of
// damage should produce.
bool createDamagedBackup(const QString &path, DamagedBackup damage, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QTemporaryDir work;
    const QString database = work.filePath(QStringLiteral("KavelundPurvexa.mdb"));
    const QString made = work.filePath(QStringLiteral("backup.mdb"));
    if (!createSample(database, error))
        return false;
    const bool inUse = withDatabaseFile(database, error, [error](QSqlDatabase &db) {
        Query q(db, QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 100)"
                                   " insert into Audit (AuditDate, Name, Detail)"
                                   " select '2026-04-07 10:00:00', 'Robin Quill', 'Edit an Order' from n"));
        return exec(q, error);
    });
    if (!inUse || !copyDatabaseFileToFreeName(database, made, error))
        return false;
    QFile in(made);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    QByteArray bytes = in.readAll();
    if (bytes.size() < 100)
        return fail(QStringLiteral("The backup has no header."));
    // Big-endian numbers of the header: the page size at 16, the change
    // counter at 24, the page count at 28, the counter's copy at 92.
    auto number = [&bytes](int at, int size) {
        quint32 n = 0;
        for (int b = 0; b < size; ++b)
            n = (n << 8) | quint8(bytes[at + b]);
        return n;
    };
    auto setNumber = [&bytes](int at, int size, quint32 n) {
        for (int b = size - 1; b >= 0; --b, n >>= 8)
            bytes[at + b] = char(n & 0xff);
    };
    // The counters must agree before any damage, so that only CutShortCountersDiffer makes them
    // differ.
    if (number(24, 4) != number(92, 4))
        return fail(QStringLiteral("The copy's change counters differ."));
    // A stored page size of 1 stands for 65536, which does not fit in the 2-byte field.
    const qint64 pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    switch (damage) {
    case DamagedBackup::PageOneZeroed:
        // Keeps the 100-byte file header and zeroes the rest of page 1, where the list of tables
        // starts.
        bytes.replace(100, pageSize - 100, QByteArray(pageSize - 100, '\0'));
        break;
    case DamagedBackup::OnePageHeader:
        // Leaves a 512-byte file: the original header, which now claims pages of 512 bytes and a
        // count of 1, followed by zeroes.
        bytes = bytes.left(100) + QByteArray(412, '\0');
        setNumber(16, 2, 512);
        setNumber(28, 4, 1);
        break;
    case DamagedBackup::CutShortCountersDiffer:
        // Drops the last page and makes the copy of the counter differ from the counter, so the
        // page count in the header no longer counts as valid and the length of the file is used
        // instead.
        bytes.chop(pageSize);
        setNumber(92, 4, number(24, 4) + 1);
        break;
    }
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return fail(out.errorString());
    out.close();
    // What SQLite makes of the list of tables, on a connection that notes
    // nothing.
    sqlite3 *db = nullptr;
    // Uses the raw sqlite3 API rather than a Qt connection, opening the file read-only.
    const QByteArray native = QFile::encodeName(path);
    sqlite3_open_v2(native.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *statement = nullptr;
    const bool listed = sqlite3_prepare_v2(db, "select count(*) from sqlite_master where name = 'Version'", -1,
                                           &statement, nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    // Only the cut copy should still list the Version table; a zeroed or one-page list must not,
    // or the damage has missed what it was meant to break.
    if (listed != (damage == DamagedBackup::CutShortCountersDiffer))
        return fail(listed ? QStringLiteral("SQLite still reads the list of tables.")
                           : QStringLiteral("SQLite does not read the list of tables."));
    return true;
}

// Overwrites the root page of table in full and raises the file's change counter, then hands back
// the page number and its old bytes for putPageBack. Page 1, with the file header, is never
// overwritten.
bool damageTableRoot(const QString &path, const QString &table, qint64 *page, QByteArray *original, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    qint64 root = 0;
    qint64 pageSize = 0;
    const bool read = withDatabaseFile(path, error, [&](QSqlDatabase &db) {
        Query rootPage(db, QStringLiteral("select rootpage from sqlite_master where type in ('table', 'index') and name = :name"));
        rootPage.bind(QStringLiteral(":name"), table);
        Query size(db, QStringLiteral("pragma page_size"));
        if (!rootPage.first() || !size.first())
            return false;
        root = rootPage.raw().value(0).toLongLong();
        pageSize = size.raw().value(0).toLongLong();
        return true;
    });
    // A root of 1 or less, or one that was not found, fails without writing anything.
    if (!read || root <= 1 || pageSize <= 0)
        return fail(QStringLiteral("No root page of %1 was found.").arg(table));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return fail(file.errorString());
    // The page is read before it is written over, so the caller can put it back.
    file.seek((root - 1) * pageSize);
    const QByteArray before = file.read(pageSize);
    file.seek((root - 1) * pageSize);
    if (before.size() != pageSize || file.write(QByteArray(pageSize, '\x5a')) != pageSize)
        return fail(file.errorString());
    // The change counter: a big-endian number at offset 24 of the header.
    file.seek(24);
    const QByteArray counter = file.read(4);
    quint32 n = 0;
    for (const char c : counter)
        n = (n << 8) | quint8(c);
    ++n;
    // Stored back big-endian, highest byte first.
    const char bytes[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    const QByteArray next(bytes, 4);
    file.seek(24);
    if (file.write(next) != 4)
        return fail(file.errorString());
    if (page)
        *page = root;
    if (original)
        *original = before;
    return true;
}

// Works out the page's offset from the size of original, which must be one whole page as
// damageTableRoot returns it.
bool putPageBack(const QString &path, qint64 page, const QByteArray &original)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.seek((page - 1) * original.size())
        && file.write(original) == original.size();
}

// Runs statement on a connection of its own and closes it, as another program would; an empty
// statement adds one Audit row instead. Returns whether the statement ran.
bool writeFromAnotherConnection(const QString &path, const QString &statement)
{
    static int serial = 0;
    const QString name = QStringLiteral("testdbOther%1").arg(++serial);
    bool written = false;
    {
        QSqlDatabase db = addSqliteConnection(name);
        if (openDatabaseFile(db, path)) {
            QSqlQuery noWait(db);
            Query q(db, statement.isEmpty()
                            ? QStringLiteral("insert into Audit (AuditDate, Name, Detail) values (:date, :name, :detail)")
                            : statement);
            if (statement.isEmpty())
                q.bind(QStringLiteral(":date"), QDateTime::currentDateTime())
                    .bind(QStringLiteral(":name"), QStringLiteral("Another computer"))
                    .bind(QStringLiteral(":detail"), QStringLiteral("Writes meanwhile"));
            // With the busy timeout at zero, a file locked elsewhere makes the write fail at once
            // rather than wait.
            written = noWait.exec(QStringLiteral("PRAGMA busy_timeout = 0")) && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return written;
}

// When the temporary folder cannot be made, nothing is created or opened and the reason is left in
// error_.
TempDatabase::TempDatabase(Content content)
    : path_(dir_.filePath(QStringLiteral("KavelundPurvexa.mdb")))
    , dm_(std::make_unique<TdmOrders>())
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("No temporary folder: ") + dir_.errorString();
        return;
    }
    QString error;
    const bool made = content == Sample ? createSample(path_, &error) : createEmpty(path_, &error);
    // An open that fails after the file was made also ends here; the generic text is used only
    // when no error text came back.
    if (!made || !dm_->open(path_, &error))
        error_ = error.isEmpty() ? QStringLiteral("The test database could not be made.") : error;
}

TempDatabase::~TempDatabase() = default;

}
