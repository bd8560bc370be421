/*
 * Builds the summary shown on the order wizard's last step, then writes the order when the user
 * finishes. BuildNewOrderSummary and BuildEditedOrderSummary compare the working order with the
 * database or with the loaded basics. They fill a TCommitSummary whose TSupplierDecision later
 * tells the commit which supplier to add or which columns to correct. CommitOrder works inside one
 * transaction: it checks the number again, then inserts or updates the order, and on any failure
 * rolls back and puts the record's keys back. FinishOrderWizard drives this, looping over the
 * suppliers of a multiple-quote run, and moves the shared number counter on after a write.
 */
#include "orders/ordercommit.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/ordertotals.h"
#include "platform/clock.h"
#include "reference/supplierrows.h"

#include <QLockFile>
#include <QRandomGenerator>
#include <QSet>

namespace {

// The error pointer may be null, in which case the message is dropped, so every helper can pass
// its caller's pointer straight through.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The supplier columns the summary compares and the commit may correct,
// with their change code letters.
struct ChangeColumn {
    // The letter that stands for this column in TSupplierDecision::SupplierChangeCodes.
    char code;
    // The column name in Customers; applySupplier puts it straight into its update statement.
    const char *column;
    // The TOrder member that holds the value, read as order.*field.
    QString TOrder::*field;
};
// The letters run from a to q, then y for VATNumber and z for SupplierNumber. Summary building
// collects letters in table order (y before q), while applySupplier writes in letter order from a
// to z.
constexpr ChangeColumn changeColumns[] = {
    {'a', "Title", &TOrder::Title},           {'b', "FirstName", &TOrder::FirstName},
    {'c', "LastName", &TOrder::LastName},     {'d', "Address1", &TOrder::Address1},
    {'e', "Address2", &TOrder::Address2},     {'f', "Address3", &TOrder::Address3},
    {'g', "City", &TOrder::City},             {'h', "Region", &TOrder::Region},
    {'i', "Country", &TOrder::Country},       {'j', "PostalCode", &TOrder::PostalCode},
    {'k', "WorkPhone", &TOrder::WorkPhone},   {'l', "WorkExtension", &TOrder::WorkExtension},
    {'m', "HomePhone", &TOrder::HomePhone},   {'n', "MobilePhone", &TOrder::MobilePhone},
    {'o', "FaxNumber", &TOrder::FaxNumber},   {'p', "WebSite", &TOrder::WebSite},
    {'y', "VATNumber", &TOrder::VATNumber},   {'q', "Notes", &TOrder::Notes},
    {'z', "SupplierNumber", &TOrder::SupplierNumber},
};

// Linear search over the table. Returns null for any letter not in it, such as r to x.
const ChangeColumn *changeColumnOf(QChar code)
{
    for (const ChangeColumn &c : changeColumns)
        if (QLatin1Char(c.code) == code)
            return &c;
    return nullptr;
}

// The text is escaped before wrapping, so a value containing < or & shows as typed; the colour
// name is passed into the markup as it stands.
QString grey(const QString &text)
{
    return QStringLiteral("<font color=\"clGray\">") + text.toHtmlEscaped() + QStringLiteral("</font>");
}

// The caption goes through translation unescaped; only the value is escaped, through grey.
QString changedRow(const char *caption, const QString &value)
{
    return QStringLiteral("<html><font color=\"clRed\">") + TranslateText(caption) + QStringLiteral("</font>") + grey(value);
}

// The product row of the summary that a line would use: its own product,
// or one of the supplier with its code and description.
int storedProductOf(const QSqlDatabase &db, const TOrderItem &line, int supplierID, bool ownSupplierOnly,
                    bool *failed)
{
    // The line's own product comes first if it still exists. With ownSupplierOnly it must also
    // belong to supplierID; otherwise the search falls through to the supplier's products by code.
    if (line.ProductID > 0) {
        Query q(db, QStringLiteral("select ProductID, SupplierID from Products where ProductID = :p_pid"));
        q.bind(QStringLiteral(":p_pid"), line.ProductID);
        // A failed read sets *failed and returns -1, the same value as "no product", so callers
        // must test the flag to tell the two apart.
        if (!q.exec()) {
            *failed = true;
            return -1;
        }
        if (q.next() && (!ownSupplierOnly || q.integer(QStringLiteral("SupplierID")) == supplierID))
            return line.ProductID;
    }
    // Without a supplier key there is nothing to search by code, so the line counts as a new
    // product.
    if (supplierID <= 0)
        return -1;
    // Matches code and description, with a null description treated as empty; when several rows
    // match, the lowest ProductID wins.
    Query q(db, QStringLiteral("select ProductID from Products where SupplierID = :p_supplierid and "
                               "OrderCode = :p_name and coalesce(Description, '') = :p_model order by ProductID"));
    q.bind(QStringLiteral(":p_supplierid"), supplierID)
        .bind(QStringLiteral(":p_name"), line.OrderCode)
        .bind(QStringLiteral(":p_model"), line.Description);
    if (!q.exec()) {
        *failed = true;
        return -1;
    }
    return q.next() ? int(q.integer(QStringLiteral("ProductID"))) : -1;
}

// The current time in milliseconds since the epoch, an underscore and a random number below 9999,
// for example "<ms>_42".
QString entryKey()
{
    return QString::number(Clock::now().toMSecsSinceEpoch()) + QLatin1Char('_')
        + QString::number(QRandomGenerator::global()->bounded(9999));
}

// Writes one line in dependency order: its chart row, then its product (found or added), then the
// OrderItems row that points at both. Any failure returns false, and rolling back is left to
// CommitOrder's transaction.
bool insertLine(const QSqlDatabase &db, TOrder &order, TOrderItem &line, const TCommitOptions &options,
                QString *error)
{
    // InsertStatesRow returns -1 on failure, so any key that is not positive stops the line.
    const int stateID = InsertStatesRow(db, line.chart(), error);
    if (stateID <= 0)
        return false;
    const int productID = FindOrInsertItemProduct(db, line, order.SupplierID, order.OrderCurrency,
                                                  options.OwnSupplierProductsOnly, error);
    if (productID <= 0)
        return false;
    Query q(db, QStringLiteral(
                    "insert into OrderItems (StatesID, CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, "
                    "Tax1Used, Tax2Rate, Tax2Used, ItemCompoundTax) values (:p_sid, :p_coid, :p_pid, :p_price, "
                    ":p_qty, :p_Tax1Rate, :p_Tax1Used, :p_Tax2Rate, :p_Tax2Used, :p_ItemCompoundTax)"));
    // :p_coid binds order.OrderID, so this must run only after the order row has been inserted and
    // its key stored.
    q.bind(QStringLiteral(":p_sid"), stateID)
        .bind(QStringLiteral(":p_coid"), order.OrderID)
        .bind(QStringLiteral(":p_pid"), productID)
        .bind(QStringLiteral(":p_price"), line.Price)
        .bind(QStringLiteral(":p_qty"), line.Quantity)
        .bind(QStringLiteral(":p_Tax1Rate"), line.Tax1Rate)
        .bind(QStringLiteral(":p_Tax1Used"), line.Tax1Used)
        .bind(QStringLiteral(":p_Tax2Rate"), line.Tax2Rate)
        .bind(QStringLiteral(":p_Tax2Used"), line.Tax2Used)
        .bind(QStringLiteral(":p_ItemCompoundTax"), line.ItemCompoundTax);
    if (!q.exec() || q.lastInsertId() <= 0) {
        setError(error, q.errorText());
        return false;
    }
    // The update touches only a product with no value in any of its three price columns, so a
    // product that was priced before keeps its price.
    if (options.Modes.ConvertMode) {
        // A product first priced by a conversion takes the line's price.
        Query p(db, QStringLiteral("update Products set Price = :p_price, PriceCurrency1 = :p_currency where "
                                   "ProductID = :p_pid and coalesce(Price, 0) = 0 and coalesce(Price2, 0) = 0 and "
                                   "coalesce(Price3, 0) = 0"));
        p.bind(QStringLiteral(":p_price"), line.Price)
            .bind(QStringLiteral(":p_currency"), order.OrderCurrency)
            .bind(QStringLiteral(":p_pid"), productID);
        if (!p.exec()) {
            setError(error, p.errorText());
            return false;
        }
    }
    // The line takes its keys only after every statement for it has succeeded; CommitOrder
    // restores them if a later step fails.
    line.OrderItemsID = int(q.lastInsertId());
    line.StatesID = stateID;
    line.ProductID = productID;
    return true;
}

// Three cases follow from the summary's decision. A new supplier is inserted from the order's
// supplier fields and its key copied into the order. An existing supplier has only the columns the
// summary marked as changed rewritten. With neither flag, nothing is written and the call
// succeeds.
bool applySupplier(const QSqlDatabase &db, TOrder &order, const TSupplierDecision &decision, QString *error)
{
    if (decision.NewSupplier) {
        TNewSupplier n;
        // Assigning through a TSupplierFields reference copies just that base part of the order
        // into the new supplier record.
        static_cast<TSupplierFields &>(n) = order;
        // The order's discount becomes the new supplier's discount.
        n.Discount = order.OrderDiscount;
        const int id = InsertSupplier(n, db);
        if (id <= 0) {
            setError(error, TranslateText("The new Supplier could not be added."));
            return false;
        }
        order.SupplierID = id;
        return true;
    }
    if (!decision.ExistingSupplier)
        return true;
    auto update = [&](const QString &column, const QString &value) {
        // The column name comes from the fixed table above, never from data.
        Query q(db, QStringLiteral("update Customers set %1 = :p_param where SupplierID = :p_cid").arg(column));
        q.bindLong(QStringLiteral(":p_param"), value).bind(QStringLiteral(":p_cid"), order.SupplierID);
        if (!q.exec()) {
            setError(error, q.errorText());
            return false;
        }
        return true;
    };
    // Account number and email are cut to 255 characters before they are written.
    if (decision.AccountNumberChanged && !update(QStringLiteral("AccountNumber"), order.AccountNumber.left(255)))
        return false;
    if (decision.EmailAddressChanged && !update(QStringLiteral("EmailAddress"), order.EmailAddress.left(255)))
        return false;
    if (decision.OtherDetailsChanged)
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            if (!decision.SupplierChangeCodes.contains(QLatin1Char(letter)))
                continue;
            const ChangeColumn *c = changeColumnOf(QLatin1Char(letter));
            if (!c)
                continue;
            const QString value = order.*c->field;
            // Notes are kept whole; the other columns are 255 wide.
            if (!update(QLatin1String(c->column), letter == 'q' ? value : value.left(255)))
                return false;
        }
    return true;
}

// Returns the order's purchaser key as it stands when it already has one or when no name is typed.
// Otherwise it looks the name up, taking the lowest key on duplicates, and adds a Purchasers row
// when none matches. -2 marks a failed insert, and callers test for exactly that value.
int purchaserOf(const QSqlDatabase &db, TOrder &order, QString *error)
{
    if (order.PurchaserID > 0 || order.PurchaserName.trimmed().isEmpty())
        return order.PurchaserID;
    Query find(db, QStringLiteral("select PurchaserID from Purchasers where PurchaserName = :p_name order by "
                                  "PurchaserID"));
    find.bind(QStringLiteral(":p_name"), order.PurchaserName);
    if (find.first())
        return int(find.integer(QStringLiteral("PurchaserID")));
    Query q(db, QStringLiteral("insert into Purchasers (PurchaserName) values (:p_name)"));
    q.bind(QStringLiteral(":p_name"), order.PurchaserName);
    if (!q.exec() || q.lastInsertId() <= 0) {
        setError(error, q.errorText());
        return -2;
    }
    return int(q.lastInsertId());
}

// Binds the placeholders shared by the insert and the update; each statement binds its own extra
// ones afterwards. Free-text columns are cut to 254 characters, and OrderName and OrderCurrency go
// through bindLong.
void bindOrderColumns(Query &q, const TOrder &o)
{
    q.bind(QStringLiteral(":p_cid"), o.SupplierID)
        .bind(QStringLiteral(":p_con"), o.SupplierOrderNo)
        .bind(QStringLiteral(":p_ion"), o.PurchaseOrderNo)
        .bind(QStringLiteral(":p_odd"), o.OrderDueDate)
        .bindLong(QStringLiteral(":p_OrderName"), o.OrderName)
        .bindLong(QStringLiteral(":p_OrderCurrency"), o.OrderCurrency)
        .bind(QStringLiteral(":p_CarrierID"), o.CarrierID)
        .bind(QStringLiteral(":p_DeliveryLabelID"), o.DeliveryLabelID)
        .bind(QStringLiteral(":p_DeliveryCost"), o.DeliveryCost)
        .bind(QStringLiteral(":p_DeliveryPriceDescription"), o.DeliveryPriceDescription.left(254))
        .bind(QStringLiteral(":p_PaymentMethodID"), o.PaymentMethodID)
        .bind(QStringLiteral(":p_PaymentMethod"), o.PaymentMethod.left(254))
        .bind(QStringLiteral(":p_DeliveryCourier"), o.DeliveryCourier.left(254))
        .bind(QStringLiteral(":p_AdvancePayment"), o.AdvancePayment)
        .bind(QStringLiteral(":p_OrderNoteEntry"), o.OrderNoteEntry.left(254))
        .bind(QStringLiteral(":p_OrderDiscount"), o.OrderDiscount)
        .bind(QStringLiteral(":p_DeliveryTax1"), o.DeliveryTax1)
        .bind(QStringLiteral(":p_DeliveryTax1Used"), o.DeliveryTax1Used)
        .bind(QStringLiteral(":p_DeliveryTax2"), o.DeliveryTax2)
        .bind(QStringLiteral(":p_DeliveryTax2Used"), o.DeliveryTax2Used)
        .bind(QStringLiteral(":p_DeliveryCompoundTax"), o.DeliveryCompoundTax)
        .bind(QStringLiteral(":p_OrderAuthorised"), o.OrderAuthorised)
        .bind(QStringLiteral(":p_OrderAuthorisedBy"), o.OrderAuthorisedBy)
        .bind(QStringLiteral(":p_OrderAuthorisedDate"), o.OrderAuthorisedDate)
        .bind(QStringLiteral(":p_PurchaserName"), o.PurchaserName.left(254))
        .bind(QStringLiteral(":p_PurchaserID"), o.PurchaserID)
        .bind(QStringLiteral(":p_DepartmentCode"), o.DepartmentCode.left(254))
        .bind(QStringLiteral(":p_ShippingAddressID"), o.ShippingAddressID)
        .bind(QStringLiteral(":p_Quote"), o.Quote)
        .bind(QStringLiteral(":p_QuoteNumber"), o.QuoteNumber.left(254))
        .bind(QStringLiteral(":p_QuoteDate"), o.QuoteDate);
}

// Steps run in dependency order: supplier, purchaser, master chart row, order row, then lines.
// Each step needs the keys the earlier ones produced.
bool insertNewOrder(const QSqlDatabase &db, TOrder &order, const TSupplierDecision &decision,
                    const TCommitOptions &options, QString *error)
{
    if (!applySupplier(db, order, decision, error))
        return false;
    // Checked after applySupplier, because a new supplier only gets its key there.
    if (order.SupplierID <= 0) {
        setError(error, TranslateText("The Order has no Supplier."));
        return false;
    }
    // Every line takes the order's supplier, whatever it held before.
    for (auto &line : order.Items)
        line->SupplierID = order.SupplierID;
    const int purchaserID = purchaserOf(db, order, error);
    if (purchaserID == -2)
        return false;
    order.PurchaserID = purchaserID;
    // The master chart row is inserted before the order row because the order row stores its key
    // as MasterStatesID.
    const int masterID = InsertStatesRow(db, order.ProgressChart(), error);
    if (masterID <= 0)
        return false;

    Query q(db, QStringLiteral(
                    "insert into SupplierOrders (SupplierID, OrderCreationDate, SupplierOrderNo, PurchaseOrderNo, "
                    "OrderDueDate, MasterStatesID, ItemsCount, OrderName, OrderCurrency, CarrierID, DeliveryLabelID, "
                    "DeliveryCost, DeliveryPriceDescription, PaymentMethodID, PaymentMethod, DeliveryCourier, "
                    "AdvancePayment, OrderNoteEntry, OrderDiscount, DeliveryTax1, DeliveryTax1Used, DeliveryTax2, "
                    "DeliveryTax2Used, DeliveryCompoundTax, OrderAuthorised, OrderAuthorisedBy, OrderAuthorisedDate, "
                    "PurchaserName, PurchaserID, DepartmentCode, ShippingAddressID, Quote, QuoteNumber, QuoteDate, "
                    "PurchaseOrderDate) values (:p_cid, :p_ocd, :p_con, :p_ion, :p_odd, :p_msid, :p_ic, "
                    ":p_OrderName, :p_OrderCurrency, :p_CarrierID, :p_DeliveryLabelID, :p_DeliveryCost, "
                    ":p_DeliveryPriceDescription, :p_PaymentMethodID, :p_PaymentMethod, :p_DeliveryCourier, "
                    ":p_AdvancePayment, :p_OrderNoteEntry, :p_OrderDiscount, :p_DeliveryTax1, :p_DeliveryTax1Used, "
                    ":p_DeliveryTax2, :p_DeliveryTax2Used, :p_DeliveryCompoundTax, :p_OrderAuthorised, "
                    ":p_OrderAuthorisedBy, :p_OrderAuthorisedDate, :p_PurchaserName, :p_PurchaserID, "
                    ":p_DepartmentCode, :p_ShippingAddressID, :p_Quote, :p_QuoteNumber, :p_QuoteDate, "
                    ":p_PurchaseOrderDate)"));
    bindOrderColumns(q, order);
    q.bind(QStringLiteral(":p_ocd"), order.OrderCreationDate)
        .bind(QStringLiteral(":p_msid"), masterID)
        .bind(QStringLiteral(":p_ic"), int(order.Items.size()))
        .bind(QStringLiteral(":p_PurchaseOrderDate"), order.PurchaseOrderDate);
    if (!q.exec() || q.lastInsertId() <= 0) {
        setError(error, q.errorText());
        return false;
    }
    // The new key is stored before the lines are written because insertLine binds it as
    // CustomerOrdersID.
    order.OrderID = int(q.lastInsertId());
    order.MasterStatesID = masterID;
    for (auto &line : order.Items)
        if (!insertLine(db, order, *line, options, error))
            return false;
    return true;
}

// Rewrites the supplier's contact columns, the order row, the removed, kept and new lines, and the
// progress chart, in that order. Each statement's failure stops the update with that statement's
// error text.
bool updateExistingOrder(const QSqlDatabase &db, TOrder &order, const TLoadedBasics &loaded,
                         const TCommitOptions &options, QString *error)
{
    auto fail = [error](const Query &q) {
        setError(error, q.errorText());
        return false;
    };
    // Contact, account, company and email are written back to the supplier on every edit, whatever
    // the summary found.
    Query s(db, QStringLiteral("update Customers set SalesContact = :p_fn, AccountNumber = :p_an, CompanyName = "
                               ":p_cn, EmailAddress = :p_ea where SupplierID = :p_cid"));
    s.bind(QStringLiteral(":p_fn"), order.SalesContact)
        .bind(QStringLiteral(":p_an"), order.AccountNumber)
        .bind(QStringLiteral(":p_cn"), order.CompanyName)
        .bind(QStringLiteral(":p_ea"), order.EmailAddress)
        .bind(QStringLiteral(":p_cid"), order.SupplierID);
    if (!s.exec())
        return fail(s);
    for (auto &line : order.Items)
        line->SupplierID = order.SupplierID;
    const int purchaserID = purchaserOf(db, order, error);
    if (purchaserID == -2)
        return false;
    order.PurchaserID = purchaserID;
    // An authorisation covers the total it was given for: a higher total
    // must be authorised again, a lower one keeps it.
    CalcOrderTotals(order);
    // For example, an order authorised at a total of 120.00 and edited down to 119.50 stays
    // authorised; edited up to 120.01, it loses its authorisation, authoriser and date.
    if (order.OrderAuthorised && OrderTotalRaised(loaded.OrderTotal, order.OrderTotal)) {
        order.OrderAuthorised = false;
        order.OrderAuthorisedBy = 0;
        order.OrderAuthorisedDate = QDateTime();
    }

    Query q(db, QStringLiteral(
                    "update SupplierOrders set SupplierID = :p_cid, SupplierOrderNo = :p_con, PurchaseOrderNo = "
                    ":p_ion, OrderName = :p_OrderName, OrderAuthorised = :p_OrderAuthorised, OrderAuthorisedBy = "
                    ":p_OrderAuthorisedBy, OrderAuthorisedDate = :p_OrderAuthorisedDate, OrderDueDate = :p_odd, "
                    "OrderCurrency = :p_OrderCurrency, CarrierID = :p_CarrierID, DeliveryLabelID = "
                    ":p_DeliveryLabelID, DeliveryCost = :p_DeliveryCost, DeliveryPriceDescription = "
                    ":p_DeliveryPriceDescription, DeliveryTax1 = :p_DeliveryTax1, DeliveryTax1Used = "
                    ":p_DeliveryTax1Used, DeliveryTax2 = :p_DeliveryTax2, DeliveryTax2Used = :p_DeliveryTax2Used, "
                    "DeliveryCompoundTax = :p_DeliveryCompoundTax, PaymentMethodID = :p_PaymentMethodID, "
                    "DeliveryCourier = :p_DeliveryCourier, AdvancePayment = :p_AdvancePayment, OrderNoteEntry = "
                    ":p_OrderNoteEntry, OrderDiscount = :p_OrderDiscount, PurchaserName = :p_PurchaserName, "
                    "PurchaserID = :p_PurchaserID, PaymentMethod = :p_PaymentMethod, DepartmentCode = "
                    ":p_DepartmentCode, ShippingAddressID = :p_ShippingAddressID, Quote = :p_Quote, QuoteNumber = "
                    ":p_QuoteNumber, QuoteDate = :p_QuoteDate where OrderID = :p_oid and "
                    "coalesce(OrderCancelled, 0) = 0"));
    bindOrderColumns(q, order);
    // Binding OrderCurrency again replaces bindOrderColumns' value with one cut to 50 characters.
    q.bind(QStringLiteral(":p_OrderCurrency"), order.OrderCurrency.left(50))
        .bind(QStringLiteral(":p_oid"), order.OrderID);
    // A cancelled order is never edited: one cancelled or deleted by another
    // computer while the wizard was open takes no lines either.
    if (!q.execOne())
        return fail(q);

    // Loaded line keys still present in the working order are kept; every other loaded key is
    // deleted.
    QSet<int> kept;
    for (const auto &line : order.Items)
        if (line->OrderItemsID > 0)
            kept.insert(line->OrderItemsID);
    for (int removed : loaded.OrderItemIDs) {
        if (removed <= 0 || kept.contains(removed))
            continue;
        // The chart row goes first because its delete finds StatesID through the OrderItems row
        // that the next statement removes.
        Query d1(db, QStringLiteral("delete from States where StateID = (select StatesID from OrderItems where "
                                    "OrderItemsID = :p_oiid)"));
        d1.bind(QStringLiteral(":p_oiid"), removed);
        if (!d1.exec())
            return fail(d1);
        // CustomerOrdersID limits the delete to lines of this order.
        Query d2(db, QStringLiteral("delete from OrderItems where OrderItemsID = :p_oiid and CustomerOrdersID = "
                                    ":p_oid"));
        d2.bind(QStringLiteral(":p_oiid"), removed).bind(QStringLiteral(":p_oid"), order.OrderID);
        if (!d2.execOne())
            return fail(d2);
    }
    for (auto &line : order.Items) {
        // Lines without a key (below 1) are new and are inserted. The others are rewritten in
        // place, and their StatesID is left unchanged.
        if (line->OrderItemsID < 1) {
            if (!insertLine(db, order, *line, options, error))
                return false;
            continue;
        }
        Query u(db, QStringLiteral("update OrderItems set ProductID = :p_pid, Price = :p_price, Quantity = :p_q, "
                                   "Tax1Rate = :p_Tax1Rate, Tax1Used = :p_Tax1Used, Tax2Rate = :p_Tax2Rate, "
                                   "Tax2Used = :p_Tax2Used, ItemCompoundTax = :p_ItemCompoundTax where "
                                   "OrderItemsID = :p_oiid and CustomerOrdersID = :p_oid"));
        u.bind(QStringLiteral(":p_pid"), line->ProductID)
            .bind(QStringLiteral(":p_price"), line->Price)
            .bind(QStringLiteral(":p_q"), line->Quantity)
            .bind(QStringLiteral(":p_Tax1Rate"), line->Tax1Rate)
            .bind(QStringLiteral(":p_Tax1Used"), line->Tax1Used)
            .bind(QStringLiteral(":p_Tax2Rate"), line->Tax2Rate)
            .bind(QStringLiteral(":p_Tax2Used"), line->Tax2Used)
            .bind(QStringLiteral(":p_ItemCompoundTax"), line->ItemCompoundTax)
            .bind(QStringLiteral(":p_oiid"), line->OrderItemsID)
            .bind(QStringLiteral(":p_oid"), order.OrderID);
        if (!u.execOne())
            return fail(u);
    }
    // The chart is saved into the order's existing master States row; when no master key was
    // loaded, the chart is not written.
    if (loaded.MasterStatesID > 0
        && !TGraphicalStateChart::SaveStageDefinitions(db, order.ProgressChart(), loaded.MasterStatesID)) {
        setError(error, TranslateText("The Progress Chart could not be saved."));
        return false;
    }
    return true;
}

} // namespace

bool OrderTotalRaised(double loadedTotal, double newTotal)
{
    // Compared in cents: the totals are sums of rounded amounts.
    return qRound64(newTotal * 100.0) > qRound64(loadedTotal * 100.0);
}

// Returns an empty string for a letter with no table entry.
QString SupplierChangeColumn(QChar code)
{
    const ChangeColumn *c = changeColumnOf(code);
    return c ? QLatin1String(c->column) : QString();
}

// -- the summary -----------------------------------------------------------------

TCommitSummary BuildNewOrderSummary(const QSqlDatabase &db, TOrderWizard &wizard, const WizardModes &modes,
                                    const TItemsMasks &masks)
{
    TOrder &order = wizard.order();
    // Totals are computed first so that the total rows show the current figures.
    CalcOrderTotals(order);
    TCommitSummary summary;
    summary.LineRows = SummaryLineRows(order, modes, masks);
    summary.TotalRows = SummaryTotalRows(order, modes, masks);

    // A multiple-quote run gets a single root row that lists each target's supplier text up to its
    // first comma. No supplier decision is set for it.
    if (modes.MultiQuoteMode) {
        TSummaryRow root{QStringLiteral("<html><b>") + TranslateText("Multiple Quote Requests"), IconNewSupplier, {}};
        for (const TQuoteRequestTarget &t : wizard.QuoteRequests)
            root.Children << QStringLiteral("<html>") + t.SupplierText.section(QLatin1Char(','), 0, 0).toHtmlEscaped();
        summary.SupplierRows << root;
    } else {
        bool found = false;
        Query q(db, QStringLiteral("select AccountNumber, EmailAddress, Title, FirstName, LastName, Address1, "
                                   "Address2, Address3, City, Region, Country, PostalCode, WorkPhone, WorkExtension, "
                                   "HomePhone, MobilePhone, FaxNumber, WebSite, VATNumber, Notes, SupplierNumber "
                                   "from Customers where SupplierID = :p_cid"));
        q.bind(QStringLiteral(":p_cid"), order.SupplierID);
        // With no supplier key the query is not run, and the supplier is summarised as new.
        if (order.SupplierID > 0 && q.first())
            found = true;
        TSupplierDecision &d = summary.Supplier;
        if (!found) {
            d.NewSupplier = true;
            TSummaryRow root;
            root.Icon = IconNewSupplier;
            root.Text = QStringLiteral("<html><font color=clNavy>") + TranslateText("<b>New</b> Supplier")
                + QStringLiteral("</font><br>")
                + grey(order.SalesContact + QStringLiteral(", ") + order.CompanyName);
            root.Children << QStringLiteral("<html>") + grey(order.AccountNumber)
                          << QStringLiteral("<html>") + grey(order.EmailAddress);
            summary.SupplierRows << root;
        } else {
            d.ExistingSupplier = true;
            TSummaryRow root;
            root.Icon = IconUnchanged;
            root.Text = QStringLiteral("<html>") + TranslateText("Existing Supplier") + QStringLiteral("<br>")
                + grey(order.SalesContact);
            // The comparison is exact and case-sensitive, so changing only the case of the account
            // number marks it as changed.
            if (q.text(QStringLiteral("AccountNumber")) != order.AccountNumber) {
                d.AccountNumberChanged = true;
                root.Children << QStringLiteral("<html><font color=\"clRed\">") + TranslateText("Account Number")
                        + QStringLiteral("</font> - ") + order.AccountNumber.toHtmlEscaped();
            }
            if (q.text(QStringLiteral("EmailAddress")) != order.EmailAddress) {
                d.EmailAddressChanged = true;
                root.Children << QStringLiteral("<html><font color=\"clRed\">") + TranslateText("Email Address")
                        + QStringLiteral("</font> - ") + order.EmailAddress.toHtmlEscaped();
            }
            // Every differing column adds its letter in table order; a changed City and Notes, for
            // example, give "gq".
            for (const ChangeColumn &c : changeColumns)
                if (q.text(QLatin1String(c.column)) != order.*c.field)
                    d.SupplierChangeCodes += QLatin1Char(c.code);
            if (!d.SupplierChangeCodes.isEmpty()) {
                d.OtherDetailsChanged = true;
                root.Children << QStringLiteral("<html><font color=\"clRed\">") + TranslateText("Other Details")
                        + QStringLiteral("</font> - ") + TranslateText("changed");
            }
            summary.SupplierRows << root;
        }
        // Lines take the chosen supplier so that later product lookups search that supplier's
        // products.
        for (auto &line : order.Items)
            line->SupplierID = order.SupplierID;
    }

    // One row per distinct product and price; a product new to the
    // database is collected once, at its first price.
    QSet<QString> seenKeys;
    // Holds code and description without price, so one product seen at a second price is not
    // collected as new again.
    QSet<QString> seenProducts;
    for (const auto &linePtr : order.Items) {
        const TOrderItem &line = *linePtr;
        const QString priceText = masks.price(line.Price);
        // The unit separator joins the parts so that code "AB" with description "C" and code "A"
        // with description "BC" stay apart.
        const QString product = line.OrderCode + QLatin1Char('\x1f') + line.Description;
        // The price is taken as the mask formats it, so two prices that differ only below the
        // mask's precision fall on the same row.
        const QString key = product + QLatin1Char('\x1f') + priceText;
        if (seenKeys.contains(key))
            continue;
        seenKeys.insert(key);
        bool failed = false;
        // A multiple-quote run uses the line's own product key without reading the database; every
        // other run searches with storedProductOf.
        const int stored = modes.MultiQuoteMode ? (line.ProductID > 0 ? line.ProductID : -1)
                                                : storedProductOf(db, line, order.SupplierID, false, &failed);
        const QString name = line.Description.toHtmlEscaped() + QStringLiteral(", ") + line.OrderCode.toHtmlEscaped();
        const QString price = QStringLiteral("<br>") + grey(order.OrderCurrency + priceText);
        // In quote mode a stored product's row leaves out its price.
        if (stored > 0) {
            summary.ProductRows << TSummaryRow{QStringLiteral("<html>") + name + (modes.QuoteMode ? QString() : price),
                                               IconExistingProduct, {}};
        } else if (seenProducts.contains(product)) {
            summary.ProductRows << TSummaryRow{QStringLiteral("<html>") + name + price, IconExistingProduct, {}};
        } else {
            summary.ProductRows << TSummaryRow{QStringLiteral("<html><font color=clNavy><b>") + TranslateText("New ")
                                                   + QStringLiteral("</b></font>") + name + price,
                                               IconNewProduct, {}};
            summary.NewProducts << TNewProductEntry{line.OrderCode, line.Description, line.Price};
        }
        seenProducts.insert(product);
    }
    return summary;
}

TCommitSummary BuildEditedOrderSummary(TOrderWizard &wizard, const WizardModes &modes, const TItemsMasks &masks)
{
    TOrder &o = wizard.order();
    CalcOrderTotals(o);
    const TLoadedBasics &b = wizard.LoadedBasics;
    TCommitSummary summary;
    summary.LineRows = SummaryLineRows(o, modes, masks);
    summary.TotalRows = SummaryTotalRows(o, modes, masks);

    TSummaryRow basics;
    QStringList &rows = basics.Children;
    // Each test compares the working order with what was loaded when the wizard opened, and adds a
    // red row for every difference.
    if (o.SupplierID != b.SupplierID)
        rows << QStringLiteral("<html><font color=\"clRed\">") + TranslateText("Different Customer selected")
                + QStringLiteral("</font>");
    if (o.CompanyName != b.CompanyName)
        rows << changedRow("Company ", o.CompanyName);
    if (o.SalesContact != b.SalesContact)
        rows << changedRow("Sales Contact ", o.SalesContact);
    if (o.AccountNumber != b.AccountNumber)
        rows << changedRow("Account Number ", o.AccountNumber);
    if (o.EmailAddress != b.EmailAddress)
        rows << changedRow("Email ", o.EmailAddress);
    // Which number is compared depends on the mode: the quote number in quote mode, otherwise the
    // purchase order number.
    const QString number = modes.QuoteMode ? o.QuoteNumber : o.PurchaseOrderNo;
    if (number != b.Number)
        rows << changedRow(modes.QuoteMode ? "Quote Request Number " : "Purchase Order No. ", number);
    if (o.OrderName != b.OrderName)
        rows << changedRow("Order Description ", o.OrderName);
    if (o.OrderDueDate != b.OrderDueDate)
        rows << changedRow("Dispatch date ", o.OrderDueDate.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (o.OrderCurrency != b.OrderCurrency)
        rows << changedRow("Order Currency ", o.OrderCurrency);
    // The carrier row and the delivery address row below carry a caption only, with no value.
    if (o.CarrierID != b.CarrierID)
        rows << changedRow("Carrier ", QString());
    if (o.DeliveryCost != b.DeliveryCost)
        rows << changedRow("Delivery Cost ", o.OrderCurrency + masks.totals(o.DeliveryCost));
    if (o.PaymentMethodID != b.PaymentMethodID)
        rows << changedRow("Payment Method ", o.PaymentMethod);
    if (o.AdvancePayment != b.AdvancePayment)
        rows << changedRow("Advance Payment ", o.OrderCurrency + masks.totals(o.AdvancePayment));
    if (o.OrderNoteEntry != b.OrderNoteEntry)
        rows << changedRow("Order Note ", o.OrderNoteEntry);
    if (o.OrderDiscount != b.OrderDiscount)
        rows << changedRow("Order Discount ", FormatFloat(QLatin1String(PercentMask), o.OrderDiscount, masks.Locale)
                                                    + QLatin1Char('%'));
    if (o.DepartmentCode != b.DepartmentCode)
        rows << changedRow("Department Code ", o.DepartmentCode);
    if (o.ShippingAddressID != b.ShippingAddressID)
        rows << QStringLiteral("<html><font color=\"clRed\">") + TranslateText("Delivery Address ") + QStringLiteral("</font>");
    // The heading says "No changes" in grey or "Changed" in red, depending on whether any row was
    // added above.
    basics.Text = QStringLiteral("<html>") + TranslateText("Order Basics: ")
        + (rows.isEmpty() ? QStringLiteral("<font color=clGray>") + TranslateText("No changes")
                          : QStringLiteral("<font color=clRed>") + TranslateText("Changed"))
        + QStringLiteral("</font>");
    summary.SupplierRows << basics;

    // Counted from the keys: a line added and removed again in this run
    // leaves no trace.
    QSet<int> kept;
    int additions = 0;
    for (const auto &line : o.Items) {
        if (line->OrderItemsID > 0)
            kept.insert(line->OrderItemsID);
        else
            ++additions;
    }
    int deletions = 0;
    // Keys that are not positive are ignored, as in updateExistingOrder.
    for (int id : b.OrderItemIDs)
        if (id > 0 && !kept.contains(id))
            ++deletions;
    TSummaryRow items;
    if (deletions > 0)
        items.Children << QStringLiteral("<html>") + TranslateText("Deletions: ") + QStringLiteral("<font color=\"clRed\">")
                + QString::number(deletions) + QStringLiteral("</font>");
    if (additions > 0)
        items.Children << QStringLiteral("<html>") + TranslateText("Additions: ") + QStringLiteral("<font color=\"clRed\">")
                + QString::number(additions) + QStringLiteral("</font>");
    items.Text = QStringLiteral("<html>") + TranslateText("Order Items: ")
        + (items.Children.isEmpty() ? QStringLiteral("<font color=clGray>") + TranslateText("No changes")
                                    : QStringLiteral("<font color=clRed>") + TranslateText("Changed"))
        + QStringLiteral("</font>");
    summary.ProductRows << items;
    return summary;
}

TSummaryCaptions SummaryCaptions(const TOrder &order, const WizardModes &m)
{
    // Each caption is one text of the dictionary, so that a translation puts
    // the number where its language wants it.
    auto make = [](const char *heading, const char *caption, const QString &number) {
        return TSummaryCaptions{TranslateText(heading), TranslateText(caption).arg(number)};
    };
    // Modes are tested in precedence order: convert, copy, existing, multiple quote, then new.
    // Every caption except the multiple-quote one carries the order's number.
    if (m.ConvertMode)
        return make("Convert Quotation Request to Purchase Order: Summary",
                    "Convert Quotation Request to Purchase Order: %1 - Step 4 of 4", order.PurchaseOrderNo);
    if (m.CopyMode)
        return m.QuoteMode ? make("Edit a Copied Quote Request: Summary", "Edit a Copied Quote Request: %1 - Step 4 of 4",
                                  order.QuoteNumber)
                           : make("Edit a Copied Order: Summary", "Edit a Copied Order: %1 - Step 4 of 4",
                                  order.PurchaseOrderNo);
    if (m.ExistingOrder)
        return m.QuoteMode ? make("Edit an existing Quote Request: Summary",
                                  "Edit an existing Quote Request: %1 - Step 4 of 4", order.QuoteNumber)
                           : make("Edit an existing Order: Summary", "Edit an existing Order: %1 - Step 4 of 4",
                                  order.PurchaseOrderNo);
    if (m.MultiQuoteMode)
        return {TranslateText("Add Multiple Quote Requests: Summary"),
                TranslateText("Add Multiple Quote Requests - Step 4 of 4")};
    return m.QuoteMode ? make("Add a new Quote Request: Summary", "Add a new Quote Request: %1 - Step 4 of 4",
                              order.QuoteNumber)
                       : make("Add a new Order: Summary", "Add a new Order: %1 - Step 4 of 4", order.PurchaseOrderNo);
}

// -- the writes --------------------------------------------------------------------

int InsertStatesRow(const QSqlDatabase &db, const TGraphicalStateChart &chart, QString *error)
{
    // Builds columns and placeholders for seven stages; EntryKey is added last in both lists.
    QString columns;
    QString values;
    for (int k = 1; k <= 7; ++k) {
        columns += QStringLiteral("State%1Text, State%1EmailText, State%1EmailPrompt, ").arg(k);
        values += QStringLiteral(":p_%1t, :p_%1et, :p_%1ep, ").arg(k);
    }
    Query q(db, QStringLiteral("insert into States (%1EntryKey) values (%2:p_ek)").arg(columns, values));
    for (int k = 1; k <= 7; ++k) {
        // A chart with 3 stages fills State1 to State3, and State4 to State7 get empty texts and a
        // false prompt; stages beyond the seventh are not stored.
        const bool has = k <= chart.count();
        q.bind(QStringLiteral(":p_%1t").arg(k), has ? chart.stage(k - 1).StageTitle : QString())
            .bind(QStringLiteral(":p_%1et").arg(k), has ? chart.stage(k - 1).EmailText : QString())
            .bind(QStringLiteral(":p_%1ep").arg(k), has && chart.stage(k - 1).EmailPrompt);
    }
    // The entry key is a fresh time-and-random value each time a row is inserted.
    q.bind(QStringLiteral(":p_ek"), entryKey());
    if (!q.exec() || q.lastInsertId() <= 0) {
        setError(error, q.errorText());
        return -1;
    }
    return int(q.lastInsertId());
}

// Returns the lowest default unit's key, or -1 when there is none or the read fails.
int DefaultOrderUnitsID(const QSqlDatabase &db)
{
    Query q(db, QStringLiteral("select OrderUnitsID from OrderUnits where OrderUnitsDefault <> 0 order by "
                               "OrderUnitsID"));
    if (!q.first())
        return -1;
    return int(q.integer(QStringLiteral("OrderUnitsID")));
}

int InsertItemProduct(const QSqlDatabase &db, const TOrderItem &line, int supplierID, const QString &currency,
                      QString *error)
{
    // A product of that code elsewhere lends the new one its default chart.
    Query s(db, QStringLiteral("select DefaultStateID from Products where OrderCode = :p_name order by ProductID"));
    s.bind(QStringLiteral(":p_name"), line.OrderCode);
    // Stays 0 when no product of that code exists; otherwise it takes the chart of the lowest
    // ProductID with the code, from any supplier.
    int defaultState = 0;
    if (s.first())
        defaultState = int(s.integer(QStringLiteral("DefaultStateID")));
    Query q(db, QStringLiteral("insert into Products (OrderCode, Description, Price, DefaultStateID, SupplierID, "
                               "PriceCurrency1, OrderUnitsID, UserDescription) values (:p_name, :p_model, :p_price, "
                               ":p_state, :p_supplierid, :p_PriceCurrency1, :p_units, :p_UserDescription)"));
    q.bind(QStringLiteral(":p_name"), line.OrderCode)
        .bind(QStringLiteral(":p_model"), line.Description)
        .bind(QStringLiteral(":p_price"), line.Price)
        .bind(QStringLiteral(":p_state"), defaultState)
        .bind(QStringLiteral(":p_supplierid"), supplierID)
        .bind(QStringLiteral(":p_PriceCurrency1"), currency)
        .bind(QStringLiteral(":p_units"), DefaultOrderUnitsID(db))
        .bind(QStringLiteral(":p_UserDescription"), line.UserDescription);
    if (!q.exec() || q.lastInsertId() <= 0) {
        setError(error, q.errorText());
        return -1;
    }
    return int(q.lastInsertId());
}

int FindOrInsertItemProduct(const QSqlDatabase &db, const TOrderItem &line, int supplierID, const QString &currency,
                            bool ownSupplierOnly, QString *error)
{
    bool failed = false;
    const int stored = storedProductOf(db, line, supplierID, ownSupplierOnly, &failed);
    // A failed lookup stops here instead of falling through to an insert, so a read error never
    // adds a duplicate product.
    if (failed) {
        setError(error, TranslateText("The Products could not be read."));
        return -1;
    }
    if (stored > 0)
        return stored;
    return InsertItemProduct(db, line, supplierID, currency, error);
}

bool CommitNumberInUse(const QSqlDatabase &db, const TOrder &order, bool *failed)
{
    // Quote numbers are checked only among quotes, and purchase order numbers only among orders;
    // the order's own row is excluded through :p_self.
    Query q(db, order.Quote ? QStringLiteral("select OrderID from SupplierOrders where QuoteNumber = :p_n and Quote "
                                             "<> 0 and OrderID <> :p_self")
                            : QStringLiteral("select OrderID from SupplierOrders where PurchaseOrderNo = :p_n and "
                                             "Quote = 0 and OrderID <> :p_self"));
    q.bind(QStringLiteral(":p_n"), OrderDisplayNumber(order)).bind(QStringLiteral(":p_self"), order.OrderID);
    const bool ran = q.exec();
    // failed may be null; it is set only when the caller passes a pointer.
    if (failed)
        *failed = !ran;
    // A failed read also returns false, so callers must check failed before reading false as
    // "free".
    return ran && q.next();
}

bool CommitOrder(const QSqlDatabase &db, TOrderWizard &wizard, const TSupplierDecision &supplier,
                 const TCommitOptions &options, QString *error)
{
    TOrder &order = wizard.order();
    // Keys are only handed to the record once everything is stored.
    const int orderID = order.OrderID;
    const int supplierID = order.SupplierID;
    const int purchaserID = order.PurchaserID;
    const int masterID = order.MasterStatesID;
    const bool authorised = order.OrderAuthorised;
    const int authorisedBy = order.OrderAuthorisedBy;
    const QDateTime authorisedDate = order.OrderAuthorisedDate;
    struct LineKeys {
        int item, state, product, supplier;
    };
    // Line keys are saved by position, and restore matches them back by index.
    std::vector<LineKeys> lineKeys;
    for (const auto &line : order.Items)
        lineKeys.push_back({line->OrderItemsID, line->StatesID, line->ProductID, line->SupplierID});
    auto restore = [&] {
        order.OrderID = orderID;
        order.SupplierID = supplierID;
        order.PurchaserID = purchaserID;
        order.MasterStatesID = masterID;
        order.OrderAuthorised = authorised;
        order.OrderAuthorisedBy = authorisedBy;
        order.OrderAuthorisedDate = authorisedDate;
        // Bounded by both sizes so that restore never indexes past either list.
        for (std::size_t i = 0; i < lineKeys.size() && i < order.Items.size(); ++i) {
            order.Items[i]->OrderItemsID = lineKeys[i].item;
            order.Items[i]->StatesID = lineKeys[i].state;
            order.Items[i]->ProductID = lineKeys[i].product;
            order.Items[i]->SupplierID = lineKeys[i].supplier;
        }
    };

    TransactionScope tx(db);
    if (!tx.begun()) {
        setError(error, tx.errorText());
        return false;
    }
    bool failed = false;
    // The number is checked for every new order and every copy, but for an edit only when the
    // number differs from the loaded one.
    const bool checksNumber = !options.Modes.ExistingOrder || options.Modes.CopyMode
        || OrderDisplayNumber(order) != wizard.LoadedBasics.Number;
    if (checksNumber && CommitNumberInUse(db, order, &failed)) {
        setError(error, order.Quote ? TranslateText("The Quote Request No. %1 has been used meanwhile for another Quote Request. "
                                         "Please go back and enter a different number.")
                                          .arg(order.QuoteNumber)
                                    : TranslateText("The Purchase Order No. %1 has been used meanwhile for another Order. Please "
                                         "go back and enter a different number.")
                                          .arg(order.PurchaseOrderNo));
        // Nothing has been written to the record yet at this point, so no restore is needed.
        return false;
    }
    // Tested after the in-use check because CommitNumberInUse returns false when its read fails.
    if (failed) {
        setError(error, TranslateText("The Orders could not be read."));
        return false;
    }
    const bool written = options.Modes.ExistingOrder && !options.Modes.CopyMode
        ? updateExistingOrder(db, order, wizard.LoadedBasics, options, error)
        : insertNewOrder(db, order, supplier, options, error);
    // When the write succeeded but the commit failed, the error text comes from the transaction; a
    // failed write keeps its own message.
    if (!written || !tx.commit()) {
        if (written)
            setError(error, tx.errorText());
        tx.rollback();
        // Restoring the record leaves it as it was before Finish, so a second attempt starts from
        // the same keys.
        restore();
        return false;
    }
    return true;
}

bool AdvanceOrderNumber(TSettings &settings, const QString &dataFolder, bool quote, const QString &number)
{
    if (number.isEmpty())
        return false;
    // A lock file beside the number file serialises the counter. A lock older than 30 seconds
    // counts as stale, and the wait for it lasts up to 5 seconds before giving up.
    const PONumberFileLocation where = LocatePONumberFile(settings, dataFolder);
    QLockFile lock(where.fileName + QStringLiteral(".lock"));
    lock.setStaleLockTime(30000);
    if (!lock.tryLock(5000))
        return false;
    // Another computer may have moved the counter on since it was offered.
    LoadPONumberSettings(settings, dataFolder);
    int &counter = quote ? settings.NextQuoteNo : settings.NextPurchaseOrderNo;
    const QString &prefix = quote ? settings.QuotePrefix : settings.PurchaseOrderPrefix;
    // The offer may have passed over numbers already taken: the file follows
    // it, but never goes back.
    const int used = OrderNumberCounter(prefix, number);
    // The number must parse back to a counter with this prefix, be no lower than the current
    // counter, and format back to exactly the same text. With the counter at 12, a number
    // formatted from 15 moves it to 16, while one from 10 leaves it alone.
    if (used < 0 || used < counter || FormatOrderNumber(prefix, used) != number)
        return false;
    const int before = counter;
    counter = used + 1;
    // If saving fails, the counter in memory goes back to its previous value so that it matches
    // the file.
    if (!SavePONumberSettings(settings, dataFolder, false)) {
        counter = before;
        return false;
    }
    return true;
}

TQuoteRunOutcome CommitQuoteRequests(const QSqlDatabase &db, TOrderWizard &wizard)
{
    TQuoteRunOutcome outcome;
    TOrder &order = wizard.order();
    // Every request is written as a new quote, using only its own supplier's products.
    TCommitOptions options;
    options.Modes = wizard.Modes;
    options.Modes.ExistingOrder = false;
    options.Modes.CopyMode = false;
    options.OwnSupplierProductsOnly = true;
    // Each request starts from the shared content with no keys of its own.
    std::vector<int> productIDs;
    for (const auto &line : order.Items)
        productIDs.push_back(line->ProductID);
    for (const TQuoteRequestTarget &target : wizard.QuoteRequests) {
        const QString name = target.SupplierText.section(QLatin1Char(','), 0, 0);
        TOrderSupplier supplier;
        bool found = false;
        // A supplier that cannot be read or found is listed as failed, and the run goes on with
        // the next one.
        if (!wizard.data().readSupplier(target.SupplierID, supplier, found) || !found) {
            outcome.Failed << name + QStringLiteral(": ") + TranslateText("The Supplier could not be found.");
            continue;
        }
        // The one working order is reused for every request: supplier fields, number and quote
        // flag are set, and every key is reset so that CommitOrder inserts afresh.
        ApplySupplierToOrder(supplier, order);
        order.QuoteNumber = target.QuoteNumber;
        order.Quote = true;
        order.OrderID = -1;
        order.MasterStatesID = 0;
        for (std::size_t i = 0; i < order.Items.size(); ++i) {
            order.Items[i]->OrderItemsID = -1;
            order.Items[i]->StatesID = 0;
            order.Items[i]->ProductID = productIDs[i];
        }
        QString error;
        const RefusedWrites refused(db);
        // A default TSupplierDecision is passed, since every supplier here already exists.
        if (!CommitOrder(db, wizard, TSupplierDecision(), options, &error)) {
            // The lock was taken away: the others cannot be written either,
            // and the user has been told why.
            if (refused.any()) {
                outcome.Refused = true;
                break;
            }
            outcome.Failed << name + QStringLiteral(": ") + error;
            continue;
        }
        // CommitOrder has set the new key on the working order, and it is read before the next
        // request resets it.
        outcome.Written << order.OrderID;
    }
    return outcome;
}

bool FinishOrderWizard(const QSqlDatabase &db, TOrderWizard &wizard, const WizardModes &modes,
                       const TSupplierDecision &supplier, TSettings &settings, const QString &dataFolder,
                       QList<int> &written)
{
    TOrder &order = wizard.order();
    written.clear();
    if (modes.MultiQuoteMode) {
        const TQuoteRunOutcome outcome = CommitQuoteRequests(db, wizard);
        written = outcome.Written;
        // The counter moves on once for the offered number, and only if at least one request was
        // written and automatic quote numbering is on.
        if (!outcome.Written.isEmpty() && settings.GenerateQuoteNo)
            AdvanceOrderNumber(settings, dataFolder, true, wizard.OfferedNumber);
        // Failures are listed only when the run was not stopped by a refusal, which has already
        // been reported.
        if (!outcome.Failed.isEmpty() && !outcome.Refused)
            ShowInfoMessage(TranslateText("These Quote Requests could not be written:") + QStringLiteral("\n\n")
                            + outcome.Failed.join(QLatin1Char('\n')));
        // A written request must not be written again by a second Finish.
        return !outcome.Written.isEmpty();
    }
    TCommitOptions options;
    options.Modes = modes;
    QString error;
    const RefusedWrites refused(db);
    if (!CommitOrder(db, wizard, supplier, options, &error)) {
        // A refusal has been told on its own.
        if (refused.any())
            return false;
        ShowInfoMessage((modes.QuoteMode ? TranslateText("Your Quote Request could not be written, and nothing was stored.")
                                         : TranslateText("Your Order could not be written, and nothing was stored."))
                        + QStringLiteral("\n\n") + error);
        return false;
    }
    const QString number = modes.QuoteMode ? order.QuoteNumber : order.PurchaseOrderNo;
    // The counter moves only when the stored number is the one that was offered; a number the user
    // typed leaves it unchanged.
    if (!wizard.OfferedNumber.isEmpty() && number == wizard.OfferedNumber)
        AdvanceOrderNumber(settings, dataFolder, modes.QuoteMode, number);
    // On success, written holds exactly the new or edited order's key.
    written << order.OrderID;
    return true;
}
