#include "orders/orderrowreaders.h"

#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "orders/ordertotals.h"
#include "core/translation.h"
#include "platform/heapreturns.h"

#include <sqlite3.h>

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <limits>
#include <system_error>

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

const std::array<std::pair<const char *, QDateTime TOrderItem::*>, 0> NoItemDates{};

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

struct ItemColumns {
    explicit ItemColumns(const SqliteRows &r)
        : integers(OrderRowReaders::resolve<TOrderItem, int>(r, ItemIntegers))
        , amounts(OrderRowReaders::resolve<TOrderItem, double>(r, ItemAmounts))
        , flags(OrderRowReaders::resolve<TOrderItem, bool>(r, ItemFlags))
        , orderID(r.column(QStringLiteral("CustomerOrdersID")))
    {
    }
    std::vector<std::pair<int, int TOrderItem::*>> integers;
    std::vector<std::pair<int, double TOrderItem::*>> amounts;
    std::vector<std::pair<int, bool TOrderItem::*>> flags;
    int orderID;
};


template <class Source>
OrderRowReaders::ProductParts productsFrom(const Source &db, const QString &where, const QHash<QString, QVariant> &binds)
{
    return OrderRowReaders::ProductParts(db, TdmOrders::productsSelect() + where, binds, "ProductKey", ProductTexts,
                                         ProductIntegers, NoItemDates, &TOrderItem::OrderUnitsLabel);
}

// The smallest and largest key of a table, read on a reader; false when the
// table is empty or cannot be read.
bool keyBounds(sqlite3 *reader, const QString &sql, qint64 &low, qint64 &high)
{
    SqliteRows q(reader, sql);
    if (!q.next() || q.isNull(0) || q.isNull(1))
        return false;
    low = q.value(0).toLongLong();
    high = q.value(1).toLongLong();
    return q.ok();
}

// Where each of count ranges of the keys low to high starts; the first
// takes everything below, the last everything above.
std::vector<qint64> rangeStarts(qint64 low, qint64 high, int count)
{
    std::vector<qint64> out{std::numeric_limits<qint64>::min()};
    for (int i = 1; i < count; ++i)
        out.push_back(low + (high - low + 1) * i / count);
    out.push_back(std::numeric_limits<qint64>::max());
    return out;
}

} // namespace

namespace OrderRowReaders {

OrderColumns::OrderColumns(const SqliteRows &r)
    : integers(resolve<TOrder, int>(r, OrderIntegers))
    , texts(resolve<TOrder, QString>(r, OrderTexts))
    , last(texts.size())
    , dates(resolve<TOrder, QDateTime>(r, OrderDates))
    , flags(resolve<TOrder, bool>(r, OrderFlags))
    , amounts(resolve<TOrder, double>(r, OrderAmounts))
{
    for (std::size_t t = 0; t < texts.size(); ++t)
        last[t].repeats = isRepeatingText(texts[t].second);
}

SupplierParts readSuppliers(const QSqlDatabase &db, const QString &where, const QHash<QString, QVariant> &binds)
{
    return SupplierParts(db, TdmOrders::customersSelect() + where, binds, "CustomerKey", SupplierTexts,
                         SupplierIntegers, SupplierDates);
}

// A contacts import may bring hundreds of thousands of suppliers, of which
// the orders name a few thousand: only those are read for them.
const QString &SuppliersOfOrders()
{
    static const QString where =
        QStringLiteral(" where Customers.SupplierID in (select SupplierID from SupplierOrders)");
    return where;
}

ProductParts readProducts(const QSqlDatabase &db, const QString &where, const QHash<QString, QVariant> &binds)
{
    return productsFrom(db, where, binds);
}

// A catalogue imported from a distributor may hold a million products, of
// which the lines name a few thousand: only those are read.
const QString &ProductsOfLines()
{
    static const QString where =
        QStringLiteral(" where Products.ProductID in (select ProductID from OrderItems)");
    return where;
}

ProductParts readProducts(sqlite3 *reader)
{
    return productsFrom(reader, ProductsOfLines(), {});
}

// The readers' threads allocate from heaps of their own, which keep the
// room of what they freed (the catalogue they read) for those threads
// alone: the free pages go back to the system, so that the tabs and lists
// filled after a load do not add to it.
void returnFreedMemory()
{
    returnFreeHeapPages();
}

void readOrderRow(TOrder &order, const SqliteRows &q, const OrderColumns &c, const QSet<int> &openMemos,
                  const SupplierParts &suppliers, const QString &missingSupplier, bool datesAsStored)
{
    for (const auto &[i, m] : c.integers)
        order.*m = q.integer(i);
    for (std::size_t t = 0; t < c.texts.size(); ++t) {
        const auto &[i, m] = c.texts[t];
        OrderColumns::LastText &last = c.last[t];
        if (!last.repeats) {
            order.*m = q.text(i);
            continue;
        }
        // Known by SQLite's own bytes: neither decoded nor looked up again.
        const QByteArrayView bytes = q.utf8(i);
        if (!last.known || bytes.isNull() != last.bytes.isNull() || bytes != QByteArrayView(last.bytes)) {
            last.known = true;
            last.bytes = bytes.isNull() ? QByteArray() : bytes.toByteArray();
            // None stays none: the set holds an empty text as its equal.
            last.text = bytes.isNull() ? QString() : *c.repeating.insert(q.text(i));
        }
        order.*m = last.text;
    }
    for (const auto &[i, m] : c.dates) {
        QDate day;
        QTime time;
        if (datesAsStored && fromDbDateParts(q.utf8(i), day, time))
            order.*m = QDateTime(day, time, Qt::UTC);
        else
            order.*m = q.date(i);
    }
    for (const auto &[i, m] : c.flags)
        order.*m = q.flag(i);
    for (const auto &[i, m] : c.amounts)
        order.*m = q.real(i);
    // The supplier row is gone: keep the order in the lists under a name
    // that says so instead of an empty one.
    if (!suppliers.apply(order.SupplierID, order))
        order.CompanyName = missingSupplier;
    order.HasOpenMemos = openMemos.contains(order.OrderID);
    order.ChartLoaded = false;
}

void makeDatesLocal(TOrder &order)
{
    // Nothing else is read as UTC: local times stay as they are.
    for (const auto &[name, m] : OrderDates) {
        QDateTime &date = order.*m;
        if (date.timeSpec() == Qt::UTC)
            date = QDateTime(date.date(), date.time());
    }
}

void applyProduct(TOrderItem &line, const ProductParts &products, const QString &missingProduct)
{
    // The product row is gone: the line still counts in the totals and
    // shows that its product is missing.
    if (!products.apply(line.ProductID, line))
        line.Description = missingProduct;
}

bool readItems(SqliteRows &r, const ProductParts *products, const QString &missingProduct,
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
        if (products)
            applyProduct(line, *products, missingProduct);
        line.ChartLoaded = line.order()->ChartLoaded;
        line.ItemReceived = ItemFullyReceived(line.ItemQuantityReceived, line.Quantity);
    }
    return r.ok() && (!products || products->ok());
}

QString withCondition(const QString &fromAndWhere, const QString &condition)
{
    return fromAndWhere
        + (fromAndWhere.contains(QLatin1String("\nwhere ")) ? QStringLiteral("\nand ") : QStringLiteral("\nwhere "))
        + condition;
}

OrdersTakingLines::OrdersTakingLines(TOrderList &list)
    : list_(list)
{
    keys_.reserve(list.size());
    for (auto &order : list) {
        order->Items.clear();
        keys_.push_back(order->OrderID);
    }
    slots_.assign(keys_);
}

LinesBeside::LinesBeside(const QSqlDatabase &db, const QString &missingProduct)
    : missingProduct_(missingProduct)
{
    for (int i = 0; i < RangesSideBySide; ++i) {
        sqlite3 *reader = SqliteRows::openReader(db);
        if (!reader)
            break;
        ranges_.push_back({reader, {}, false});
    }
    if (ranges_.empty())
        return;
    try {
        thread_ = std::thread([this] { read(); });
    } catch (const std::system_error &) {
        // No thread to spare: the load reads them.
        for (Range &range : ranges_)
            SqliteRows::closeReader(range.reader);
        ranges_.clear();
    }
}

LinesBeside::~LinesBeside()
{
    if (thread_.joinable())
        thread_.join();
}

bool LinesBeside::handOver(TOrderList &list)
{
    if (!thread_.joinable())
        return false;
    thread_.join();
    if (!ok_)
        return false;
    const OrdersTakingLines byID(list);
    // Twice through the runs of one order's lines: each order's list of
    // lines is made to its size (a long history holds a hundred thousand).
    // The ranges follow each other in the statement's order.
    for (const bool fill : {false, true}) {
        for (Range &range : ranges_) {
            std::vector<Line> &lines = range.lines;
            for (std::size_t from = 0, to = 0; from < lines.size(); from = to) {
                const int id = lines[from].orderID;
                while (to < lines.size() && lines[to].orderID == id)
                    ++to;
                TOrder *order = byID.find(id);
                if (!order)
                    continue;
                if (!fill) {
                    order->Items.reserve(order->Items.capacity() + (to - from));
                    continue;
                }
                for (std::size_t i = from; i < to; ++i) {
                    lines[i].line->setOrder(order);
                    lines[i].line->ChartLoaded = order->ChartLoaded;
                    order->Items.push_back(std::move(lines[i].line));
                }
            }
        }
    }
    for (Range &range : ranges_)
        decltype(range.lines)().swap(range.lines); // the lines of orders not listed go
    return true;
}

void LinesBeside::read()
{
    {
        qint64 low = 0;
        qint64 high = 0;
        const bool split = ranges_.size() > 1
            && keyBounds(ranges_.front().reader,
                         QStringLiteral("select min(OrderItemsID), max(OrderItemsID) from OrderItems"), low, high);
        const std::vector<qint64> starts = rangeStarts(low, high, split ? int(ranges_.size()) : 1);
        // The other ranges read their lines while the catalogue is read,
        // once, on the first reader, and shared; they take their products'
        // columns when it is there.
        std::promise<const ProductParts *> catalogue;
        const std::shared_future<const ProductParts *> catalogueRead = catalogue.get_future().share();
        std::vector<std::thread> others;
        try {
            for (std::size_t i = 1; i + 1 < starts.size(); ++i)
                others.emplace_back([this, &starts, &catalogueRead, i] {
                    readRange(ranges_[i], nullptr, catalogueRead, starts[i], starts[i + 1]);
                });
        } catch (const std::system_error &) {
            // Fewer threads than ranges: this one reads the rest below.
        }
        const ProductParts products = readProducts(ranges_.front().reader);
        catalogue.set_value(&products);
        readRange(ranges_.front(), &products, catalogueRead, starts[0], starts[1]);
        for (std::size_t i = others.size() + 1; i + 1 < starts.size(); ++i)
            readRange(ranges_[i], &products, catalogueRead, starts[i], starts[i + 1]);
        for (std::thread &t : others)
            t.join();
        ok_ = products.ok();
        for (std::size_t i = 0; i + 1 < starts.size(); ++i)
            ok_ = ok_ && ranges_[i].ok;
    }
    for (Range &range : ranges_)
        SqliteRows::closeReader(range.reader);
}

void LinesBeside::readRange(Range &range, const ProductParts *products,
                            const std::shared_future<const ProductParts *> &later, qint64 from, qint64 to)
{
    SqliteRows q(range.reader, TdmOrders::orderItemsSelect()
                                   + QStringLiteral(" where OrderItems.OrderItemsID >= :p_From"
                                                    " and OrderItems.OrderItemsID < :p_To"
                                                    " order by OrderItems.OrderItemsID"));
    q.bind(QStringLiteral(":p_From"), from);
    q.bind(QStringLiteral(":p_To"), to);
    range.ok = readItems(q, products, missingProduct_, [this, &range](int id) {
        range.lines.push_back({id, std::make_unique<TOrderItem>(standIn_)});
        return range.lines.back().line.get();
    });
    if (products)
        return;
    const ProductParts &catalogue = *later.get();
    for (const Line &line : range.lines)
        applyProduct(*line.line, catalogue, missingProduct_);
}

OrdersBeside::OrdersBeside(const QSqlDatabase &db, const QString &rowsSql, const QSet<int> &openMemos,
                           const QString &missingSupplier)
    : openMemos_(openMemos)
    , missingSupplier_(missingSupplier)
{
    const int count = RangesSideBySide;
    std::vector<sqlite3 *> readers;
    for (int i = 0; i < count; ++i)
        if (sqlite3 *reader = SqliteRows::openReader(db))
            readers.push_back(reader);
    qint64 low = 0;
    qint64 high = 0;
    if (readers.size() == std::size_t(count)) {
        suppliers_.reset(new SupplierParts(readSuppliers(db, SuppliersOfOrders())));
        if (!suppliers_->ok()
            || !keyBounds(readers.front(), QStringLiteral("select min(OrderID), max(OrderID) from SupplierOrders"),
                          low, high)) {
            low = high = 0;
        }
    }
    if (readers.size() != std::size_t(count) || low == high) {
        // Nothing to share out: the caller reads them.
        for (sqlite3 *reader : readers)
            SqliteRows::closeReader(reader);
        suppliers_.reset();
        return;
    }
    // The statement's conditions, and the range.
    const QString sql = withCondition(
        rowsSql, QStringLiteral("SupplierOrders.OrderID >= :p_From and SupplierOrders.OrderID < :p_To"));
    const std::vector<qint64> starts = rangeStarts(low, high, count);
    ranges_.resize(readers.size());
    for (std::size_t i = 0; i < readers.size(); ++i)
        ranges_[i].reader = readers[i];
    reading_ = ranges_.size();
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        try {
            ranges_[i].thread = std::thread([this, sql, i, from = starts[i], to = starts[i + 1]] {
                readRange(ranges_[i], sql, from, to);
            });
        } catch (const std::system_error &) {
            readRange(ranges_[i], sql, starts[i], starts[i + 1]); // no thread to spare
        }
    }
}

OrdersBeside::~OrdersBeside()
{
    for (Range &range : ranges_)
        if (range.thread.joinable())
            range.thread.join();
}

bool OrdersBeside::handOver(const std::function<void(std::unique_ptr<TOrder>)> &take)
{
    for (;;) {
        std::vector<TOrder *> read;
        {
            std::unique_lock<std::mutex> guard(readLock_);
            orderRead_.wait(guard, [this] { return !storedDates_.empty() || reading_ == 0; });
            if (storedDates_.empty())
                break;
            read.swap(storedDates_);
        }
        for (TOrder *order : read)
            makeDatesLocal(*order);
    }
    bool ok = true;
    for (Range &range : ranges_) {
        if (range.thread.joinable())
            range.thread.join();
        ok = ok && range.ok;
    }
    if (!ok)
        return false;
    for (Range &range : ranges_)
        for (auto &order : range.orders)
            take(std::move(order));
    return true;
}

void OrdersBeside::readRange(Range &range, const QString &sql, qint64 from, qint64 to)
{
    {
        SqliteRows q(range.reader, sql);
        q.bind(QStringLiteral(":p_From"), from);
        q.bind(QStringLiteral(":p_To"), to);
        const OrderColumns columns(q);
        std::vector<TOrder *> read;
        while (q.next()) {
            auto order = std::make_unique<TOrder>();
            readOrderRow(*order, q, columns, openMemos_, *suppliers_, missingSupplier_, true);
            read.push_back(order.get());
            range.orders.push_back(std::move(order));
            if (read.size() == 256)
                readDone(read, false);
        }
        range.ok = q.ok();
        readDone(read, true);
    }
    SqliteRows::closeReader(range.reader);
}

void OrdersBeside::readDone(std::vector<TOrder *> &orders, bool last)
{
    {
        const std::lock_guard<std::mutex> guard(readLock_);
        storedDates_.insert(storedDates_.end(), orders.begin(), orders.end());
        if (last)
            --reading_;
    }
    orders.clear();
    orderRead_.notify_one();
}

QVariantList supplierColumnValues(const TOrder &order)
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

} // namespace OrderRowReaders
