#include "orders/orderloader.h"

#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/messages.h"
#include "core/translation.h"
#include "orders/ordertotals.h"
#include "platform/clock.h"

#include <QSqlRecord>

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
    {"Valid", &TOrder::Valid},
    {"CarrierID", &TOrder::CarrierID},
    {"DeliveryLabelID", &TOrder::DeliveryLabelID},
    {"PaymentMethodID", &TOrder::PaymentMethodID},
    {"PurchaserID", &TOrder::PurchaserID},
    {"ShippingAddressID", &TOrder::ShippingAddressID},
};

const std::pair<const char *, QString TOrder::*> OrderTexts[] = {
    {"PurchaseOrderNo", &TOrder::PurchaseOrderNo},
    {"SupplierOrderNo", &TOrder::SupplierOrderNo},
    {"AccountNumber", &TOrder::AccountNumber},
    {"CompanyName", &TOrder::CompanyName},
    {"SalesContact", &TOrder::SalesContact},
    {"EmailAddress", &TOrder::EmailAddress},
    {"OrderName", &TOrder::OrderName},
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
    {"OrderNoteEntry", &TOrder::OrderNoteEntry},
    {"LastName", &TOrder::LastName},
    {"FirstName", &TOrder::FirstName},
    {"Title", &TOrder::Title},
    {"WebSite", &TOrder::WebSite},
    {"VATNumber", &TOrder::VATNumber},
    {"SupplierNumber", &TOrder::SupplierNumber},
    {"DeliveryCourier", &TOrder::DeliveryCourier},
    {"TrackingNumber", &TOrder::TrackingNumber},
    {"OrderCurrency", &TOrder::OrderCurrency},
    {"DeliveryPriceDescription", &TOrder::DeliveryPriceDescription},
    {"PaymentMethod", &TOrder::PaymentMethod},
    {"PurchaserName", &TOrder::PurchaserName},
    {"DepartmentCode", &TOrder::DepartmentCode},
    {"QuoteNumber", &TOrder::QuoteNumber},
};

const std::pair<const char *, QDateTime TOrder::*> OrderDates[] = {
    {"OrderCreationDate", &TOrder::OrderCreationDate},
    {"OrderCompletionDate", &TOrder::OrderCompletionDate},
    {"OrderInvoicedDate", &TOrder::OrderInvoicedDate},
    {"OrderPaidDate", &TOrder::OrderPaidDate},
    {"OrderDueDate", &TOrder::OrderDueDate},
    {"OrderAuthorisedDate", &TOrder::OrderAuthorisedDate},
    {"CreationDate", &TOrder::CreationDate},
    {"EditDate", &TOrder::EditDate},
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
    {"SupplierID", &TOrderItem::SupplierID},
};

const std::pair<const char *, double TOrderItem::*> ItemAmounts[] = {
    {"Quantity", &TOrderItem::Quantity},
    {"Price", &TOrderItem::Price},
    {"Tax1Rate", &TOrderItem::Tax1Rate},
    {"Tax2Rate", &TOrderItem::Tax2Rate},
    {"ItemQuantityReceived", &TOrderItem::ItemQuantityReceived},
};

const std::pair<const char *, QString TOrderItem::*> ItemTexts[] = {
    {"OrderCode", &TOrderItem::OrderCode},
    {"Description", &TOrderItem::Description},
    {"UserDescription", &TOrderItem::UserDescription},
    {"OrderUnitsLabel", &TOrderItem::OrderUnitsLabel},
};

const std::pair<const char *, bool TOrderItem::*> ItemFlags[] = {
    {"Tax1Used", &TOrderItem::Tax1Used},
    {"Tax2Used", &TOrderItem::Tax2Used},
    {"ItemCompoundTax", &TOrderItem::ItemCompoundTax},
};

// Field tables resolved to the column positions of one statement's result.
template <class Rec, class T>
std::vector<std::pair<int, T Rec::*>> resolve(const QSqlRecord &record, const auto &table)
{
    std::vector<std::pair<int, T Rec::*>> out;
    for (const auto &[name, member] : table) {
        const int i = record.indexOf(QLatin1String(name));
        if (i >= 0)
            out.emplace_back(i, member);
    }
    return out;
}

QString textOf(const QVariant &v)
{
    return v.isNull() ? QString() : v.toString();
}

struct OrderColumns {
    explicit OrderColumns(const QSqlRecord &r)
        : integers(resolve<TOrder, int>(r, OrderIntegers))
        , texts(resolve<TOrder, QString>(r, OrderTexts))
        , dates(resolve<TOrder, QDateTime>(r, OrderDates))
        , flags(resolve<TOrder, bool>(r, OrderFlags))
        , amounts(resolve<TOrder, double>(r, OrderAmounts))
        , companyName(r.indexOf(QStringLiteral("CompanyName")))
        , customerKey(r.indexOf(QStringLiteral("CustomerKey")))
    {
    }
    std::vector<std::pair<int, int TOrder::*>> integers;
    std::vector<std::pair<int, QString TOrder::*>> texts;
    std::vector<std::pair<int, QDateTime TOrder::*>> dates;
    std::vector<std::pair<int, bool TOrder::*>> flags;
    std::vector<std::pair<int, double TOrder::*>> amounts;
    int companyName;
    int customerKey;
};

// Copies the current row of an order statement into the record.
void readOrderRow(TOrder &order, const QSqlQuery &q, const OrderColumns &c, const QSet<int> &openMemos)
{
    for (const auto &[i, m] : c.integers)
        order.*m = q.value(i).toInt();
    for (const auto &[i, m] : c.texts)
        order.*m = textOf(q.value(i));
    for (const auto &[i, m] : c.dates)
        order.*m = fromDbDate(q.value(i));
    for (const auto &[i, m] : c.flags)
        order.*m = fromDbFlag(q.value(i));
    for (const auto &[i, m] : c.amounts)
        order.*m = q.value(i).toDouble();
    // The supplier row is gone: keep the order in the lists under a name
    // that says so instead of an empty one.
    if (c.customerKey >= 0 && q.value(c.customerKey).isNull())
        order.CompanyName = TranslateText(QLatin1String(MissingSupplierText));
    order.HasOpenMemos = openMemos.contains(order.OrderID);
    order.ChartLoaded = false;
}

// The order row select with a column that tells whether the supplier row
// was found.
QString orderSelect()
{
    QString sql = TdmOrders::orderRowSelect();
    const int from = sql.indexOf(QStringLiteral(" from SupplierOrders"));
    sql.insert(from, QStringLiteral(", Customers.SupplierID as CustomerKey"));
    return sql;
}

bool isOverdue(const TOrder &order, const QDateTime &now)
{
    return order.OrderDueDate.isValid() && now > order.OrderDueDate;
}

} // namespace

struct TOrderLoader::ItemColumns {
    explicit ItemColumns(const QSqlRecord &r)
        : integers(resolve<TOrderItem, int>(r, ItemIntegers))
        , amounts(resolve<TOrderItem, double>(r, ItemAmounts))
        , texts(resolve<TOrderItem, QString>(r, ItemTexts))
        , flags(resolve<TOrderItem, bool>(r, ItemFlags))
        , orderID(r.indexOf(QStringLiteral("CustomerOrdersID")))
        , productKey(r.indexOf(QStringLiteral("ProductKey")))
    {
    }
    std::vector<std::pair<int, int TOrderItem::*>> integers;
    std::vector<std::pair<int, double TOrderItem::*>> amounts;
    std::vector<std::pair<int, QString TOrderItem::*>> texts;
    std::vector<std::pair<int, bool TOrderItem::*>> flags;
    int orderID;
    int productKey;
};

OrderSort OrderSortFromSetting(int value)
{
    if (value < 0 || value > 6)
        return OrderSort::SortOrderDescription;
    return static_cast<OrderSort>(value);
}

QStringList OrderListStatements(const TOrderLoadOptions &o)
{
    const QString select = orderSelect();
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

bool ContainsSearchTerm(const QString &term, const QString &text)
{
    if (term.isEmpty())
        return false;
    // Case folding covers every letter, not only A to Z as SQLite's NOCASE.
    return text.contains(term, Qt::CaseInsensitive);
}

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

QHash<int, QString> TOrderLoader::UserNames()
{
    if (!userNamesRead_) {
        userNamesRead_ = true;
        Query q(db_, QStringLiteral("select UserID, UserName from Users"));
        if (q.exec())
            while (q.next())
                userNames_.insert(int(q.raw().value(0).toLongLong()), q.raw().value(1).toString());
    }
    return userNames_;
}

bool TOrderLoader::RunOrderStatement(const QString &sql, const QHash<QString, QVariant> &binds,
                                     const std::function<void(std::unique_ptr<TOrder>)> &take,
                                     const QString &errorText)
{
    Query q(db_, sql);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        q.bind(it.key(), it.value());
    if (!q.exec()) {
        ShowInfoMessage(TranslateText(errorText));
        return false;
    }
    const OrderColumns columns(q.raw().record());
    while (q.next()) {
        auto order = std::make_unique<TOrder>();
        readOrderRow(*order, q.raw(), columns, openMemos_);
        take(std::move(order));
    }
    return true;
}

bool TOrderLoader::ReadItems(Query &q, const std::function<TOrder *(int)> &orderOf)
{
    if (!q.exec())
        return false;
    const ItemColumns c(q.raw().record());
    const QSqlQuery &r = q.raw();
    while (q.next()) {
        TOrder *order = orderOf(r.value(c.orderID).toInt());
        if (!order)
            continue;
        TOrderItem &line = order->addItem();
        for (const auto &[i, m] : c.integers)
            line.*m = r.value(i).toInt();
        for (const auto &[i, m] : c.amounts)
            line.*m = r.value(i).toDouble();
        for (const auto &[i, m] : c.texts)
            line.*m = textOf(r.value(i));
        for (const auto &[i, m] : c.flags)
            line.*m = fromDbFlag(r.value(i));
        // The product row is gone: the line still counts in the totals and
        // shows that its product is missing.
        if (c.productKey >= 0 && r.value(c.productKey).isNull())
            line.Description = TranslateText(QLatin1String(MissingProductText));
        line.ChartLoaded = order->ChartLoaded;
        line.ItemReceived = ItemFullyReceived(line.ItemQuantityReceived, line.Quantity);
    }
    return true;
}

namespace {

// The item row select with a column that tells whether the product was found.
QString itemSelect()
{
    QString sql = TdmOrders::itemRowSelect();
    const int from = sql.indexOf(QStringLiteral(" from OrderItems"));
    sql.insert(from, QStringLiteral(", Products.ProductID as ProductKey"));
    return sql;
}

} // namespace

bool TOrderLoader::AttachItems(TOrderList &list)
{
    QHash<int, TOrder *> byID;
    byID.reserve(qsizetype(list.size()));
    for (auto &order : list) {
        order->Items.clear();
        // The first order of an OrderID takes its lines, as a scan would.
        if (!byID.contains(order->OrderID))
            byID.insert(order->OrderID, order.get());
    }
    Query q(db_, itemSelect() + QStringLiteral(" order by OrderItems.OrderItemsID"));
    return ReadItems(q, [&byID](int id) { return byID.value(id, nullptr); });
}

bool TOrderLoader::LoadOrders(TOrderList &list, const TOrderLoadOptions &options)
{
    list.clear();
    openMemos_ = OrdersWithOpenMemos();
    openMemosRead_ = true;
    bool ok = true;
    for (const QString &sql : OrderListStatements(options)) {
        ok = RunOrderStatement(
                 sql, {},
                 [&](std::unique_ptr<TOrder> order) {
                     if (options.Search.Active && !MatchesSearchTerm(*order, options.Search))
                         return;
                     order->TreeIndex = int(list.size());
                     list.push_back(std::move(order));
                 },
                 QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Information."))
            && ok;
    }
    if (!AttachItems(list)) {
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        ok = false;
    }
    for (auto &order : list)
        CalcOrderTotals(*order);
    return ok;
}

bool TOrderLoader::LoadAllOrders(TOrderList &list)
{
    list.clear();
    openMemos_ = OrdersWithOpenMemos();
    openMemosRead_ = true;
    if (!RunOrderStatement(orderSelect() + QStringLiteral("\norder by SupplierOrders.OrderCreationDate asc, SupplierOrders.OrderID"),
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
    const QString department = departmentText.toLower();
    list.clear();
    openMemos_ = OrdersWithOpenMemos();
    openMemosRead_ = true;
    QString sql = orderSelect()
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
            if (keep)
                list.push_back(std::move(order));
        },
        QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Information."));
    if (!AttachItems(list))
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
    for (auto &order : list)
        CalcOrderTotals(*order);
    return true;
}

bool TOrderLoader::LoadOrderByID(int orderID, TOrder &order)
{
    const QString failed = QStringLiteral("Error while obtaining Order Information by Order ID");
    Query q(db_, orderSelect() + QStringLiteral("\nwhere SupplierOrders.OrderID = :P_OrderID"));
    q.bind(QStringLiteral(":P_OrderID"), orderID);
    if (!q.exec()) {
        ShowInfoMessage(failed);
        return false;
    }
    if (!q.next())
        return true; // gone meanwhile: the record stays as it was
    ReadOrderRow(order, q.raw(), true);
    return true;
}

bool TOrderLoader::ReadOrderRow(TOrder &order, const QSqlQuery &q, bool loadItems)
{
    if (!openMemosRead_) {
        // One order alone: ask for its memos instead of reading them all.
        openMemos_.clear();
        const int orderID = q.value(q.record().indexOf(QStringLiteral("OrderID"))).toInt();
        Query m(db_, QStringLiteral("select count(*) from Tasks where OrderID = :id and Completed = 0"));
        m.bind(QStringLiteral(":id"), orderID);
        if (m.first() && m.raw().value(0).toLongLong() > 0)
            openMemos_.insert(orderID);
    }
    readOrderRow(order, q, OrderColumns(q.record()), openMemos_);
    if (!loadItems)
        return true;
    order.Items.clear();
    Query items(db_, itemSelect() + QStringLiteral(" where OrderItems.CustomerOrdersID = :P_CustomerOrdersID"
                                                   " order by OrderItems.OrderItemsID"));
    items.bind(QStringLiteral(":P_CustomerOrdersID"), order.OrderID);
    if (!ReadItems(items, [&order](int) { return &order; })) {
        ShowInfoMessage(TranslateText(QStringLiteral("An Error occurred while PROGRAM_NAME was loading the Order Item Information.")));
        return false;
    }
    CalcOrderTotals(order);
    return true;
}

const TOrderLoader::TextMatches &TOrderLoader::textMatches(const TOrderSearch &search)
{
    if (matches_.valid && matches_.term == search.Term)
        return matches_;
    matches_ = TextMatches();
    matches_.valid = true;
    matches_.term = search.Term;
    // Each table is read once for the whole search, not once per order. A
    // failing statement counts as no match in its group.
    auto scan = [this, &search](const QString &sql, QSet<int> &into) {
        Query q(db_, sql);
        if (!q.exec())
            return;
        const QSqlQuery &r = q.raw();
        const int columns = r.record().count();
        while (q.next()) {
            const int orderID = r.value(0).toInt();
            if (into.contains(orderID))
                continue;
            for (int c = 1; c < columns; ++c)
                if (ContainsSearchTerm(search.Term, r.value(c).toString())) {
                    into.insert(orderID);
                    break;
                }
        }
    };
    scan(QStringLiteral("select OrderItems.CustomerOrdersID, Products.OrderCode, Products.Description"
                        " from OrderItems join Products on Products.ProductID = OrderItems.ProductID"),
         matches_.items);
    scan(QStringLiteral("select OrderID, TaskShort from Tasks"), matches_.memos);
    scan(QStringLiteral("select OrderID, \"To\", \"From\", CC, BCC, Title, Body, HTMLBody, FileAttachments"
                        " from EmailStore"),
         matches_.emails);
    return matches_;
}

bool TOrderLoader::MatchesSearchTerm(const TOrder &o, const TOrderSearch &search)
{
    if (!search.Active)
        return true;
    const QString &term = search.Term;
    auto any = [&term](std::initializer_list<const QString *> texts) {
        for (const QString *t : texts)
            if (ContainsSearchTerm(term, *t))
                return true;
        return false;
    };
    if (search.OrderDetails) {
        // An order without a known authoriser has no authoriser text to
        // match; a stand-in such as "User Not Found" would match every one.
        const QString authoriser = UserNames().value(o.OrderAuthorisedBy);
        if (any({&o.PurchaseOrderNo, &o.SupplierOrderNo, &o.DeliveryCourier, &o.TrackingNumber, &o.OrderNoteEntry,
                 &o.OrderName, &authoriser, &o.PaymentMethod, &o.DeliveryPriceDescription, &o.PurchaserName,
                 &o.QuoteNumber}))
            return true;
    }
    if (search.SupplierDetails
        && any({&o.AccountNumber, &o.SalesContact, &o.CompanyName, &o.EmailAddress, &o.FaxNumber, &o.MobilePhone,
                &o.HomePhone, &o.WorkExtension, &o.WorkPhone, &o.Country, &o.Region, &o.PostalCode, &o.City,
                &o.Address1, &o.Address2, &o.Address3, &o.LastName, &o.FirstName, &o.Title, &o.VATNumber, &o.Notes,
                &o.WebSite}))
        return true;
    if (search.OrderItemDetails || search.OrderMemos || search.OrderEmails) {
        const TextMatches &m = textMatches(search);
        if ((search.OrderItemDetails && m.items.contains(o.OrderID)) || (search.OrderMemos && m.memos.contains(o.OrderID))
            || (search.OrderEmails && m.emails.contains(o.OrderID)))
            return true;
    }
    return false;
}
