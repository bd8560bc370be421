#include "orders/orderloader.h"

#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "core/messages.h"
#include "core/translation.h"
#include "orders/ordertotals.h"
#include "platform/clock.h"


#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The order row's columns and the record fields they fill. Column indexes are
// looked up once per statement, not once per row and field: with a whole
// business's history, name look-ups per value would dominate the load.
const std::pair<const char *, int TOrder::*> OrderIntegers[] = {
    {"OrderID", &TOrder::OrderID},
    {"SupplierID", &TOrder::SupplierID},
    {"MasterStatesID", &TOrder::MasterStatesID},
    {"OrderAuthorisedBy", &TOrder::OrderAuthorisedBy},
    {"CarrierID", &TOrder::CarrierID},
    {"DeliveryLabelID", &TOrder::DeliveryLabelID},
    {"PaymentMethodID", &TOrder::PaymentMethodID},
    {"PurchaserID", &TOrder::PurchaserID},
    {"ShippingAddressID", &TOrder::ShippingAddressID},
};

const std::pair<const char *, QString TOrder::*> OrderTexts[] = {
    {"PurchaseOrderNo", &TOrder::PurchaseOrderNo},
    {"SupplierOrderNo", &TOrder::SupplierOrderNo},
    {"OrderName", &TOrder::OrderName},
    {"OrderNoteEntry", &TOrder::OrderNoteEntry},
    {"DeliveryCourier", &TOrder::DeliveryCourier},
    {"TrackingNumber", &TOrder::TrackingNumber},
    {"OrderCurrency", &TOrder::OrderCurrency},
    {"DeliveryPriceDescription", &TOrder::DeliveryPriceDescription},
    {"PaymentMethod", &TOrder::PaymentMethod},
    {"PurchaserName", &TOrder::PurchaserName},
    {"DepartmentCode", &TOrder::DepartmentCode},
    {"QuoteNumber", &TOrder::QuoteNumber},
};

// The supplier's columns of an order row: the same for every order of one
// supplier, so read once per supplier and shared by the others.
const std::pair<const char *, QString TOrder::*> SupplierTexts[] = {
    {"AccountNumber", &TOrder::AccountNumber},
    {"CompanyName", &TOrder::CompanyName},
    {"SalesContact", &TOrder::SalesContact},
    {"EmailAddress", &TOrder::EmailAddress},
    {"Notes", &TOrder::Notes},
    {"FaxNumber", &TOrder::FaxNumber},
    {"MobilePhone", &TOrder::MobilePhone},
    {"HomePhone", &TOrder::HomePhone},
    {"WorkExtension", &TOrder::WorkExtension},
    {"WorkPhone", &TOrder::WorkPhone},
    {"Country", &TOrder::Country},
    {"Region", &TOrder::Region},
    {"PostalCode", &TOrder::PostalCode},
    {"City", &TOrder::City},
    {"Address1", &TOrder::Address1},
    {"Address2", &TOrder::Address2},
    {"Address3", &TOrder::Address3},
    {"LastName", &TOrder::LastName},
    {"FirstName", &TOrder::FirstName},
    {"Title", &TOrder::Title},
    {"WebSite", &TOrder::WebSite},
    {"VATNumber", &TOrder::VATNumber},
    {"SupplierNumber", &TOrder::SupplierNumber},
};

const std::pair<const char *, int TOrder::*> SupplierIntegers[] = {
    {"Valid", &TOrder::Valid},
};

const std::pair<const char *, QDateTime TOrder::*> SupplierDates[] = {
    {"CreationDate", &TOrder::CreationDate},
    {"EditDate", &TOrder::EditDate},
};

const std::pair<const char *, QDateTime TOrder::*> OrderDates[] = {
    {"OrderCreationDate", &TOrder::OrderCreationDate},
    {"OrderCompletionDate", &TOrder::OrderCompletionDate},
    {"OrderInvoicedDate", &TOrder::OrderInvoicedDate},
    {"OrderPaidDate", &TOrder::OrderPaidDate},
    {"OrderDueDate", &TOrder::OrderDueDate},
    {"OrderAuthorisedDate", &TOrder::OrderAuthorisedDate},
    {"OrderCancelledDate", &TOrder::OrderCancelledDate},
    {"OrderCancelEmailDate", &TOrder::OrderCancelEmailDate},
    {"OrderOnHoldDate", &TOrder::OrderOnHoldDate},
    {"QuoteDate", &TOrder::QuoteDate},
    {"PurchaseOrderDate", &TOrder::PurchaseOrderDate},
};

const std::pair<const char *, bool TOrder::*> OrderFlags[] = {
    {"OrderInvoiced", &TOrder::OrderInvoiced},
    {"OrderPaid", &TOrder::OrderPaid},
    {"OrderCompleted", &TOrder::OrderCompleted},
    {"OrderAuthorised", &TOrder::OrderAuthorised},
    {"OrderCancelled", &TOrder::OrderCancelled},
    {"OrderCancelEmailSent", &TOrder::OrderCancelEmailSent},
    {"OrderOnHold", &TOrder::OrderOnHold},
    {"DeliveryTax1Used", &TOrder::DeliveryTax1Used},
    {"DeliveryTax2Used", &TOrder::DeliveryTax2Used},
    {"DeliveryCompoundTax", &TOrder::DeliveryCompoundTax},
    {"Quote", &TOrder::Quote},
};

const std::pair<const char *, double TOrder::*> OrderAmounts[] = {
    {"DeliveryCost", &TOrder::DeliveryCost},
    {"DeliveryTax1", &TOrder::DeliveryTax1},
    {"DeliveryTax2", &TOrder::DeliveryTax2},
    {"AdvancePayment", &TOrder::AdvancePayment},
    {"OrderDiscount", &TOrder::OrderDiscount},
};

const std::pair<const char *, int TOrderItem::*> ItemIntegers[] = {
    {"OrderItemsID", &TOrderItem::OrderItemsID},
    {"ProductID", &TOrderItem::ProductID},
    {"StatesID", &TOrderItem::StatesID},
};

const std::pair<const char *, double TOrderItem::*> ItemAmounts[] = {
    {"Quantity", &TOrderItem::Quantity},
    {"Price", &TOrderItem::Price},
    {"Tax1Rate", &TOrderItem::Tax1Rate},
    {"Tax2Rate", &TOrderItem::Tax2Rate},
    {"ItemQuantityReceived", &TOrderItem::ItemQuantityReceived},
};

// The product's columns of a line, shared by the lines of one product.
const std::pair<const char *, QString TOrderItem::*> ProductTexts[] = {
    {"OrderCode", &TOrderItem::OrderCode},
    {"Description", &TOrderItem::Description},
    {"UserDescription", &TOrderItem::UserDescription},
    {"OrderUnitsLabel", &TOrderItem::OrderUnitsLabel},
};

const std::pair<const char *, int TOrderItem::*> ProductIntegers[] = {
    {"SupplierID", &TOrderItem::SupplierID},
};

const std::pair<const char *, bool TOrderItem::*> ItemFlags[] = {
    {"Tax1Used", &TOrderItem::Tax1Used},
    {"Tax2Used", &TOrderItem::Tax2Used},
    {"ItemCompoundTax", &TOrderItem::ItemCompoundTax},
};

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

const std::array<std::pair<const char *, QDateTime TOrderItem::*>, 0> NoItemDates{};

struct OrderColumns {
    explicit OrderColumns(const SqliteRows &r)
        : integers(resolve<TOrder, int>(r, OrderIntegers))
        , texts(resolve<TOrder, QString>(r, OrderTexts))
        , dates(resolve<TOrder, QDateTime>(r, OrderDates))
        , flags(resolve<TOrder, bool>(r, OrderFlags))
        , amounts(resolve<TOrder, double>(r, OrderAmounts))
    {
    }
    std::vector<std::pair<int, int TOrder::*>> integers;
    std::vector<std::pair<int, QString TOrder::*>> texts;
    // The texts a business gives many orders alike (its currency, standard
    // note, departments, buyers, couriers), each spelling held once for the
    // orders of one statement.
    mutable QSet<QString> repeating;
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
    template <class Source, class Texts, class Integers, class Dates>
    SharedParts(const Source &db, const QString &sql, const QHash<QString, QVariant> &binds, const char *key,
                const Texts &texts, const Integers &integers, const Dates &dates)
        : rows_(db, sql)
    {
        for (auto it = binds.cbegin(); it != binds.cend(); ++it)
            rows_.bind(it.key(), it.value());
        fields_.emplace(rows_, texts, integers, dates);
        const int k = rows_.column(QLatin1String(key));
        while (rows_.next()) {
            Part &rec = parts_[rows_.integer(k)];
            if (!rec) {
                rec = make();
                fields_->read(*rec, rows_);
            }
        }
        ok_ = rows_.ok();
    }
    bool ok() const { return ok_; }
    // False when the key has no row; rec's columns are then emptied.
    bool apply(int key, Rec &rec) const
    {
        const auto it = parts_.find(key);
        if (it != parts_.end()) {
            fields_->copy(rec, *it->second);
            return true;
        }
        if (!empty_)
            empty_ = make();
        fields_->copy(rec, *empty_);
        return false;
    }

private:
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
    mutable Part empty_;
    bool ok_ = false;
};

using SupplierParts = SharedParts<TOrder>;
using ProductParts = SharedParts<TOrderItem>;

SupplierParts readSuppliers(const QSqlDatabase &db, const QString &where = QString(),
                            const QHash<QString, QVariant> &binds = {})
{
    return SupplierParts(db, TdmOrders::customersSelect() + where, binds, "CustomerKey", SupplierTexts,
                         SupplierIntegers, SupplierDates);
}

// The order texts many orders share (see OrderColumns::repeating); the
// numbers and names of the orders are their own.
bool isRepeatingText(QString TOrder::*field)
{
    for (QString TOrder::*repeating : {&TOrder::OrderNoteEntry, &TOrder::DeliveryCourier, &TOrder::OrderCurrency,
                                       &TOrder::DeliveryPriceDescription, &TOrder::PaymentMethod,
                                       &TOrder::PurchaserName, &TOrder::DepartmentCode})
        if (field == repeating)
            return true;
    return false;
}

// The lines' reader thread allocates from a heap of its own, which keeps
// the room of what it freed (the catalogue it read) for that thread alone:
// the free pages go back to the system, so that the tabs and lists filled
// after a load do not add to it.
void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// Copies the current row of an order statement and its supplier's columns
// into the record.
void readOrderRow(TOrder &order, const SqliteRows &q, const OrderColumns &c, const QSet<int> &openMemos,
                  const SupplierParts &suppliers)
{
    for (const auto &[i, m] : c.integers)
        order.*m = q.integer(i);
    for (const auto &[i, m] : c.texts) {
        if (isRepeatingText(m))
            order.*m = *c.repeating.insert(q.text(i));
        else
            order.*m = q.text(i);
    }
    for (const auto &[i, m] : c.dates)
        order.*m = q.date(i);
    for (const auto &[i, m] : c.flags)
        order.*m = q.flag(i);
    for (const auto &[i, m] : c.amounts)
        order.*m = q.real(i);
    // The supplier row is gone: keep the order in the lists under a name
    // that says so instead of an empty one.
    if (!suppliers.apply(order.SupplierID, order))
        order.CompanyName = TranslateText(QLatin1String(MissingSupplierText));
    order.HasOpenMemos = openMemos.contains(order.OrderID);
    order.ChartLoaded = false;
}


bool isOverdue(const TOrder &order, const QDateTime &now)
{
    return order.OrderDueDate.isValid() && now > order.OrderDueDate;
}

} // namespace

namespace {

struct ItemColumns {
    explicit ItemColumns(const SqliteRows &r)
        : integers(resolve<TOrderItem, int>(r, ItemIntegers))
        , amounts(resolve<TOrderItem, double>(r, ItemAmounts))
        , flags(resolve<TOrderItem, bool>(r, ItemFlags))
        , orderID(r.column(QStringLiteral("CustomerOrdersID")))
    {
    }
    std::vector<std::pair<int, int TOrderItem::*>> integers;
    std::vector<std::pair<int, double TOrderItem::*>> amounts;
    std::vector<std::pair<int, bool TOrderItem::*>> flags;
    int orderID;
};

// db: a Qt connection or a reader of SqliteRows::openReader.
template <class Source>
ProductParts readProducts(const Source &db, const QString &where = QString(),
                          const QHash<QString, QVariant> &binds = {})
{
    return ProductParts(db, TdmOrders::productsSelect() + where, binds, "ProductKey", ProductTexts, ProductIntegers,
                        NoItemDates);
}

// Reads the lines of a line statement into the new lines lineOf makes for
// their orders (null: the line is skipped), each with its product's columns;
// missingProduct names a product whose row is gone.
bool readItems(SqliteRows &r, const ProductParts &products, const QString &missingProduct,
               const std::function<TOrderItem *(int orderID)> &lineOf)
{
    const ItemColumns c(r);
    while (r.next()) {
        TOrderItem *made = lineOf(r.integer(c.orderID));
        if (!made)
            continue;
        TOrderItem &line = *made;
        for (const auto &[i, m] : c.integers)
            line.*m = r.integer(i);
        for (const auto &[i, m] : c.amounts)
            line.*m = r.real(i);
        for (const auto &[i, m] : c.flags)
            line.*m = r.flag(i);
        // The product row is gone: the line still counts in the totals and
        // shows that its product is missing.
        if (!products.apply(line.ProductID, line))
            line.Description = missingProduct;
        line.ChartLoaded = line.order()->ChartLoaded;
        line.ItemReceived = ItemFullyReceived(line.ItemQuantityReceived, line.Quantity);
    }
    return r.ok() && products.ok();
}

// Every line of the database, read on a connection of its own on another
// thread while the orders are read on the list's: the lines are half of
// what a load reads. They come in the statement's order and hang on a
// stand-in order until handed over, each order's in that order, as
// AttachItems gives them. Without a reader of its own (see
// SqliteRows::openReader) nothing runs and the load reads the lines itself,
// as it does after a failure here.
// Empties every order's lines and maps each OrderID to the first order of
// it in the list, which takes its lines, as a scan would.
QHash<int, TOrder *> ordersTakingLines(TOrderList &list)
{
    QHash<int, TOrder *> byID;
    byID.reserve(qsizetype(list.size()));
    for (auto &order : list) {
        order->Items.clear();
        if (!byID.contains(order->OrderID))
            byID.insert(order->OrderID, order.get());
    }
    return byID;
}

class LinesBeside
{
public:
    explicit LinesBeside(const QSqlDatabase &db)
        : reader_(SqliteRows::openReader(db))
        , missingProduct_(TranslateText(QLatin1String(MissingProductText)))
    {
        if (!reader_)
            return;
        try {
            thread_ = std::thread([this] { read(); });
        } catch (const std::system_error &) {
            SqliteRows::closeReader(reader_); // no thread to spare: the load reads them
        }
    }
    ~LinesBeside()
    {
        if (thread_.joinable())
            thread_.join();
    }
    LinesBeside(const LinesBeside &) = delete;
    LinesBeside &operator=(const LinesBeside &) = delete;

    // Waits for the lines and gives the first order of each OrderID its own
    // (the other lines go). False when they could not be read: nothing was
    // given then.
    bool handOver(TOrderList &list)
    {
        if (!thread_.joinable())
            return false;
        thread_.join();
        if (!ok_)
            return false;
        const QHash<int, TOrder *> byID = ordersTakingLines(list);
        // Twice through the runs of one order's lines: each order's list of
        // lines is made to its size (a long history holds a hundred thousand).
        for (const bool fill : {false, true}) {
            for (std::size_t from = 0, to = 0; from < lines_.size(); from = to) {
                const int id = lines_[from].orderID;
                while (to < lines_.size() && lines_[to].orderID == id)
                    ++to;
                TOrder *order = byID.value(id, nullptr);
                if (!order)
                    continue;
                if (!fill) {
                    order->Items.reserve(order->Items.capacity() + (to - from));
                    continue;
                }
                for (std::size_t i = from; i < to; ++i) {
                    lines_[i].line->setOrder(order);
                    lines_[i].line->ChartLoaded = order->ChartLoaded;
                    order->Items.push_back(std::move(lines_[i].line));
                }
            }
        }
        decltype(lines_)().swap(lines_); // the lines of orders not listed go
        return true;
    }

private:
    void read()
    {
        {
            const ProductParts products = readProducts(reader_);
            SqliteRows q(reader_, TdmOrders::orderItemsSelect() + QStringLiteral(" order by OrderItems.OrderItemsID"));
            ok_ = readItems(q, products, missingProduct_, [this](int id) {
                lines_.push_back({id, std::make_unique<TOrderItem>(standIn_)});
                return lines_.back().line.get();
            });
        }
        SqliteRows::closeReader(reader_);
    }

    struct Line {
        int orderID;
        std::unique_ptr<TOrderItem> line;
    };
    sqlite3 *reader_;
    const QString missingProduct_;
    TOrder standIn_; // outlives the lines that were not handed over
    std::vector<Line> lines_;
    bool ok_ = false;
    std::thread thread_;
};

} // namespace

OrderSort OrderSortFromSetting(int value)
{
    if (value < 0 || value > 6)
        return OrderSort::SortOrderDescription;
    return static_cast<OrderSort>(value);
}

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
    auto statement = [&](QStringList where, const QString &orderBy) {
        where = hide + where;
        QString sql = select;
        if (!where.isEmpty())
            sql += QStringLiteral("\nwhere ") + where.join(QStringLiteral(" and "));
        // The key last, so that equal sort values always come in one order.
        return sql + QStringLiteral("\norder by ") + orderBy + QStringLiteral(", SupplierOrders.OrderID");
    };
    QStringList tabFilter;
    if (o.Tab == TabOrders)
        tabFilter << purchaseOrders;
    else if (o.Tab == TabQuoteRequests)
        tabFilter << quoteRequests;
    const bool withOrders = o.Tab != TabQuoteRequests;
    const bool withQuotes = o.Tab != TabOrders;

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
    return fromAndWhere + (fromAndWhere.contains(QLatin1String("\nwhere ")) ? QStringLiteral("\nand ") : QStringLiteral("\nwhere "))
        + QStringLiteral("SupplierOrders.OrderID in (select value from json_each(:p_OrderIDs))");
}

} // namespace

TOrderLoader::TOrderLoader(const QSqlDatabase &db)
    : db_(db)
{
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

bool TOrderLoader::RunOrderStatement(const QString &sql, const QHash<QString, QVariant> &binds,
                                     const std::function<void(std::unique_ptr<TOrder>)> &take,
                                     const QString &errorText)
{
    const SupplierParts suppliers = readSuppliers(db_);
    SqliteRows q(db_, sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        q.bind(it.key(), it.value());
    const OrderColumns columns(q);
    while (q.next()) {
        auto order = std::make_unique<TOrder>();
        readOrderRow(*order, q, columns, openMemos_, suppliers);
        take(std::move(order));
    }
    if (!q.ok() || !suppliers.ok()) {
        ShowInfoMessage(TranslateText(errorText));
        return false;
    }
    return true;
}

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
    // A search sorts the keys of its own orders alone.
    SqliteRows keys(db_, QStringLiteral("select SupplierOrders.OrderID")
                             + (only ? onlyOrderIDs(sql.mid(from, orderBy - from)) + sql.mid(orderBy) : sql.mid(from)));
    if (only)
        keys.bind(QStringLiteral(":p_OrderIDs"), jsonKeys(only->values()));
    QHash<int, int> slot;
    QList<int> wanted;
    while (keys.next()) {
        const int id = keys.integer(0);
        if (only && !only->contains(id))
            continue;
        slot.insert(id, int(slot.size()));
        wanted << id;
    }
    if (!keys.ok()) {
        ShowInfoMessage(TranslateText(errorText));
        return false;
    }
    out.resize(std::size_t(slot.size()));
    if (only && slot.isEmpty())
        return true;
    // The rows themselves: the order columns under the same conditions (they
    // name only the order's own columns), the supplier's read once apart.
    const qsizetype where = sql.indexOf(QLatin1String("\nwhere "), from);
    QString condition = where >= 0 && where < orderBy ? sql.mid(where, orderBy - where) : QString();
    QHash<QString, QVariant> binds;
    if (only) {
        // A search reads its orders alone.
        condition = onlyOrderIDs(condition);
        binds.insert(QStringLiteral(":p_OrderIDs"), jsonKeys(wanted));
    }
    return RunOrderStatement(
        TdmOrders::supplierOrdersSelect() + condition, binds,
        [&](std::unique_ptr<TOrder> o) {
            // A row added since the keys were read waits for the next load.
            const auto it = slot.constFind(o->OrderID);
            if (it != slot.cend() && !out[std::size_t(it.value())])
                out[std::size_t(it.value())] = std::move(o);
        },
        errorText);
}

bool TOrderLoader::AttachItems(TOrderList &list, bool listedOnly)
{
    const QHash<int, TOrder *> byID = ordersTakingLines(list);
    const ProductParts products = readProducts(db_);
    SqliteRows q(db_, TdmOrders::orderItemsSelect()
                          + (listedOnly ? QStringLiteral(" where OrderItems.CustomerOrdersID in"
                                                         " (select value from json_each(:p_OrderIDs))")
                                        : QString())
                          + QStringLiteral(" order by OrderItems.OrderItemsID"));
    if (listedOnly)
        q.bind(QStringLiteral(":p_OrderIDs"), jsonKeys(byID.keys()));
    // An order's lines are mostly written together, so they mostly come one
    // after the other: the last order found answers without the hash.
    int lastID = 0;
    TOrder *last = nullptr;
    return readItems(q, products, TranslateText(QLatin1String(MissingProductText)), [&](int id) -> TOrderItem * {
        if (!last || id != lastID) {
            lastID = id;
            last = byID.value(id, nullptr);
        }
        return last ? &last->addItem() : nullptr;
    });
}

bool TOrderLoader::LoadOrders(TOrderList &list, const TOrderLoadOptions &options)
{
    list.clear();
    // A search reads the lines of its own orders alone, after them.
    std::optional<LinesBeside> lines;
    if (!options.Search.Active)
        lines.emplace(db_);
    openMemos_ = OrdersWithOpenMemos();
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
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        ok = false;
    }
    for (auto &order : list)
        CalcOrderTotals(*order);
    if (lines) {
        lines.reset();
        returnFreedMemory();
    }
    return ok;
}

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
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        return false;
    }
    return true;
}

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
        itemsRead = AttachItems(orders, !whole) && itemsRead;
        for (auto &order : orders)
            CalcOrderTotals(*order);
        take(orders);
        orders.clear();
    };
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
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
    return true;
}

bool TOrderLoader::LoadOrderByID(int orderID, TOrder &order)
{
    const QString failed = QStringLiteral("Error while obtaining Order Information by Order ID");
    SqliteRows q(db_, TdmOrders::supplierOrdersSelect() + QStringLiteral("\nwhere SupplierOrders.OrderID = :P_OrderID"));
    q.bind(QStringLiteral(":P_OrderID"), orderID);
    if (!q.next()) {
        if (!q.ok()) {
            ShowInfoMessage(failed);
            return false;
        }
        return true; // gone meanwhile: the record stays as it was
    }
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
    readOrderRow(order, q, OrderColumns(q), openMemos_, supplier);
    if (!supplier.ok()) {
        ShowInfoMessage(failed);
        return false;
    }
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
    if (!readItems(items, products, TranslateText(QLatin1String(MissingProductText)),
                   [&order](int) { return &order.addItem(); })) {
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        return false;
    }
    CalcOrderTotals(order);
    return true;
}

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

QVariantList SupplierColumnValues(const TOrder &order)
{
    QVariantList values;
    values << order.SupplierID;
    for (const auto &[name, m] : SupplierTexts)
        values << order.*m;
    for (const auto &[name, m] : SupplierIntegers)
        values << order.*m;
    for (const auto &[name, m] : SupplierDates)
        values << order.*m;
    return values;
}
