#pragma once

// The readers of order and line rows that the order loader is made of: the
// columns of a statement resolved to record fields once, the supplier and
// product columns read once and shared, and the rows read in ranges on
// connections of their own on other threads while the list's connection
// reads too.

#include "core/database/sqliterows.h"
#include "orders/orderkeyslots.h"
#include "orders/orderrecords.h"

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;

namespace OrderRowReaders {
// Field tables resolved to the column positions of one statement's result.
template <class Rec, class T>
std::vector<std::pair<int, T Rec::*>> resolve(const SqliteRows &rows, const auto &table)
{
    std::vector<std::pair<int, T Rec::*>> out;
    for (const auto &[name, member] : table) {
        const int i = rows.column(QLatin1String(name));
        if (i >= 0)
            out.emplace_back(i, member);
    }
    return out;
}

// Copies a row's fields of one kind into a record.
template <class Rec>
struct FieldSet {
    template <class Texts, class Integers, class Dates>
    FieldSet(const SqliteRows &r, const Texts &t, const Integers &i, const Dates &d)
        : texts(resolve<Rec, QString>(r, t))
        , integers(resolve<Rec, int>(r, i))
        , dates(resolve<Rec, QDateTime>(r, d))
    {
    }
    void read(Rec &rec, const SqliteRows &r) const
    {
        for (const auto &[i, m] : texts)
            rec.*m = r.text(i);
        for (const auto &[i, m] : integers)
            rec.*m = r.integer(i);
        for (const auto &[i, m] : dates)
            rec.*m = r.date(i);
    }
    // The same fields from a record read before: the texts share its data.
    void copy(Rec &rec, const Rec &from) const
    {
        for (const auto &[i, m] : texts)
            rec.*m = from.*m;
        for (const auto &[i, m] : integers)
            rec.*m = from.*m;
        for (const auto &[i, m] : dates)
            rec.*m = from.*m;
    }
    std::vector<std::pair<int, QString Rec::*>> texts;
    std::vector<std::pair<int, int Rec::*>> integers;
    std::vector<std::pair<int, QDateTime Rec::*>> dates;
};

struct OrderColumns {
    explicit OrderColumns(const SqliteRows &r);
    std::vector<std::pair<int, int TOrder::*>> integers;
    std::vector<std::pair<int, QString TOrder::*>> texts;
    // The texts a business gives many orders alike (its currency, standard
    // note, departments, buyers, couriers), each spelling held once for the
    // orders of one statement; per text column, whether it is one of them
    // and the last one read, which the next order mostly has too.
    mutable QSet<QString> repeating;
    struct LastText {
        bool repeats = false;
        bool known = false;
        QByteArray bytes;
        QString text;
    };
    mutable std::vector<LastText> last;
    std::vector<std::pair<int, QDateTime TOrder::*>> dates;
    std::vector<std::pair<int, bool TOrder::*>> flags;
    std::vector<std::pair<int, double TOrder::*>> amounts;
};

// Deletes a record made by makeOnHeap.
struct HeapRecordDelete {
    template <class T>
    void operator()(T *p) const noexcept
    {
        p->~T();
        ::operator delete(p);
    }
};

// A record on the general heap rather than in the records' pool (which keeps
// the room of a freed record for records of its size alone): for records
// that live only while a load reads, so that their room serves whatever
// comes next.
template <class T, class... Args>
std::unique_ptr<T, HeapRecordDelete> makeOnHeap(Args &&...args)
{
    void *raw = ::operator new(sizeof(T));
    try {
        return std::unique_ptr<T, HeapRecordDelete>(::new (raw) T(std::forward<Args>(args)...));
    } catch (...) {
        ::operator delete(raw);
        throw;
    }
}

// The supplier and product columns of the records, read once per supplier or
// product and shared by their orders and lines: a whole history names a few
// hundred suppliers and some thousands of products in a hundred thousand
// orders, and their texts are then held once. A record whose supplier or
// product row is gone gets empty columns and the name that says so, as the
// joined rows would give.
template <class Rec>
class SharedParts
{
public:
    // repeating: a text many parts hold alike (a product's unit), each
    // spelling then held once.
    template <class Source, class Texts, class Integers, class Dates>
    SharedParts(const Source &db, const QString &sql, const QHash<QString, QVariant> &binds, const char *key,
                const Texts &texts, const Integers &integers, const Dates &dates,
                QString Rec::*repeating = nullptr)
        : rows_(db, sql)
    {
        for (auto it = binds.cbegin(); it != binds.cend(); ++it)
            rows_.bind(it.key(), it.value());
        fields_.emplace(rows_, texts, integers, dates);
        const int k = rows_.column(QLatin1String(key));
        QSet<QString> spellings;
        while (rows_.next()) {
            Part &rec = parts_[rows_.integer(k)];
            if (!rec) {
                rec = make();
                fields_->read(*rec, rows_);
                if (repeating)
                    (*rec).*repeating = *spellings.insert((*rec).*repeating);
            }
        }
        ok_ = rows_.ok();
        // Made here, so that threads reading side by side may share the parts.
        empty_ = make();
        // Keys handed out one after the other are looked up by place: half
        // a million lines look up their product.
        if (!parts_.empty()) {
            const auto [low, high] = std::minmax_element(parts_.begin(), parts_.end(),
                                                         [](const auto &a, const auto &b) { return a.first < b.first; });
            const qint64 span = qint64(high->first) - low->first + 1;
            if (span <= 4 * qint64(parts_.size()) + 1024) {
                lowest_ = low->first;
                byPlace_.assign(std::size_t(span), nullptr);
                for (const auto &[key, part] : parts_)
                    byPlace_[std::size_t(qint64(key) - lowest_)] = part.get();
            }
        }
    }
    bool ok() const { return ok_; }
    // False when the key has no row; rec's columns are then emptied.
    bool apply(int key, Rec &rec) const
    {
        const Rec *part = find(key);
        fields_->copy(rec, part ? *part : *empty_);
        return part != nullptr;
    }

private:
    const Rec *find(int key) const
    {
        if (!byPlace_.empty()) {
            const qint64 at = qint64(key) - lowest_;
            return at >= 0 && at < qint64(byPlace_.size()) ? byPlace_[std::size_t(at)] : nullptr;
        }
        const auto it = parts_.find(key);
        return it != parts_.end() ? it->second.get() : nullptr;
    }
    // A few thousand records that live while the load reads: a whole
    // catalogue's products would otherwise stay in the pool after it.
    using Part = std::unique_ptr<Rec, HeapRecordDelete>;
    Part make() const
    {
        if constexpr (std::is_same_v<Rec, TOrderItem>)
            return makeOnHeap<TOrderItem>(holder_);
        else
            return makeOnHeap<Rec>();
    }
    mutable TOrder holder_; // the order the product records hang on
    SqliteRows rows_;
    std::optional<FieldSet<Rec>> fields_;
    std::unordered_map<int, Part> parts_;
    std::vector<const Rec *> byPlace_; // by key from lowest_, where keys are close together
    qint64 lowest_ = 0;
    Part empty_;
    bool ok_ = false;
};

using SupplierParts = SharedParts<TOrder>;
using ProductParts = SharedParts<TOrderItem>;

SupplierParts readSuppliers(const QSqlDatabase &db, const QString &where = QString(),
                            const QHash<QString, QVariant> &binds = {});
// The condition that reads only the suppliers some order names.
const QString &SuppliersOfOrders();
// db: the list's connection, or reader: a reader of SqliteRows::openReader.
ProductParts readProducts(const QSqlDatabase &db, const QString &where = QString(),
                          const QHash<QString, QVariant> &binds = {});
// The products some order line names, for the lines of many orders.
ProductParts readProducts(sqlite3 *reader);
// The same condition, for readProducts(db, ...).
const QString &ProductsOfLines();

// Gives the room of the records a load freed on other threads back to the
// system.
void returnFreedMemory();

// Copies the current row of an order statement and its supplier's columns
// into the record; missingSupplier names a supplier whose row is gone.
// datesAsStored: the order's dates in our stored form are kept as they stand
// (day and time, held as UTC) for makeDatesLocal to finish.
void readOrderRow(TOrder &order, const SqliteRows &q, const OrderColumns &c, const QSet<int> &openMemos,
                  const SupplierParts &suppliers, const QString &missingSupplier, bool datesAsStored = false);
// Makes the dates readOrderRow kept as stored local times.
void makeDatesLocal(TOrder &order);

// Reads the lines of a line statement into the new lines lineOf makes for
// their orders (null: the line is skipped), each with its product's columns
// unless products is null (see applyProduct); missingProduct names a
// product whose row is gone.
bool readItems(SqliteRows &r, const ProductParts *products, const QString &missingProduct,
               const std::function<TOrderItem *(int orderID)> &lineOf);
// Gives a line read without its product's columns those columns.
void applyProduct(TOrderItem &line, const ProductParts &products, const QString &missingProduct);

// The supplier's columns of an order: its key, texts, flag and dates.
QVariantList supplierColumnValues(const TOrder &order);

// A statement's part from its "from" on with one more condition, joined
// to those it has.
QString withCondition(const QString &fromAndWhere, const QString &condition);

// The orders of a list by OrderID: each key finds the first order of it in
// the list, which takes its lines, as a scan would.
class OrdersTakingLines
{
public:
    // Empties every order's lines.
    explicit OrdersTakingLines(TOrderList &list);
    TOrder *find(int orderID) const
    {
        const int at = slots_.find(orderID);
        return at < 0 ? nullptr : list_[std::size_t(at)].get();
    }
    const std::vector<int> &keys() const { return keys_; }

private:
    TOrderList &list_;
    std::vector<int> keys_;
    TOrderKeySlots slots_;
};

// How many ranges a whole table is read in side by side, each on a thread
// of its own.
inline constexpr int RangesSideBySide = 2;

// Every line of the database, read on connections of their own on other
// threads while the orders are read on the list's: the lines are half of
// what a load reads. They come in the statement's order and hang on a
// stand-in order until handed over, each order's in that order, as
// AttachItems gives them. Without a reader of its own (see
// SqliteRows::openReader) nothing runs and the load reads the lines itself,
// as it does after a failure here.
class LinesBeside
{
public:
    // missingProduct: the description of a line whose product row is gone.
    LinesBeside(const QSqlDatabase &db, const QString &missingProduct);
    ~LinesBeside();
    LinesBeside(const LinesBeside &) = delete;
    LinesBeside &operator=(const LinesBeside &) = delete;

    // Waits for the lines and gives the first order of each OrderID its own
    // (the other lines go). False when they could not be read: nothing was
    // given then.
    bool handOver(TOrderList &list);

private:
    struct Line {
        int orderID;
        std::unique_ptr<TOrderItem> line;
    };
    struct Range {
        sqlite3 *reader = nullptr;
        std::vector<Line> lines;
        bool ok = false;
    };
    void read();
    // products: the catalogue, or null for the lines to wait for it and
    // take their products' columns after they are read.
    void readRange(Range &range, const ProductParts *products, const std::shared_future<const ProductParts *> &later,
                   qint64 from, qint64 to);

    const QString missingProduct_;
    TOrder standIn_; // outlives the lines that were not handed over
    std::vector<Range> ranges_;
    bool ok_ = false;
    std::thread thread_;
};

// The rows of one order statement read in ranges of OrderID, each on a
// connection of its own on another thread, while the list's connection reads
// the order they are listed in. The supplier columns are read once on the
// list's connection and shared. Nothing runs without readers of their own
// (see SqliteRows::openReader): the caller reads the rows itself then.
class OrdersBeside
{
public:
    // rowsSql: the order rows' statement with its conditions (on the order's
    // own columns), without an order by.
    // missingSupplier: the name of an order whose supplier row is gone.
    OrdersBeside(const QSqlDatabase &db, const QString &rowsSql, const QSet<int> &openMemos,
                 const QString &missingSupplier);
    ~OrdersBeside();
    OrdersBeside(const OrdersBeside &) = delete;
    OrdersBeside &operator=(const OrdersBeside &) = delete;

    bool running() const { return !ranges_.empty(); }
    // Waits for the rows and hands every order to take, in table order.
    // False when a range could not be read.
    bool handOver(const std::function<void(std::unique_ptr<TOrder>)> &take);

private:
    // Orders read whose dates are still as stored. Qt makes every local time
    // under one lock, for which the ranges would queue: the thread waiting
    // for them makes the dates local as the orders come (see handOver).
    void readDone(std::vector<TOrder *> &orders, bool last);

    struct Range {
        sqlite3 *reader = nullptr;
        std::vector<std::unique_ptr<TOrder>> orders;
        bool ok = false;
        std::thread thread;
    };
    void readRange(Range &range, const QString &sql, qint64 from, qint64 to);

    const QSet<int> &openMemos_;
    const QString missingSupplier_;
    std::unique_ptr<const SupplierParts> suppliers_;
    std::mutex readLock_;
    std::condition_variable orderRead_;
    std::vector<TOrder *> storedDates_; // guarded by readLock_
    std::size_t reading_ = 0;           // ranges still reading; guarded by readLock_
    std::vector<Range> ranges_;
};

} // namespace OrderRowReaders
