/*
 * Creates and removes the example purchase order and quote request, with their suppliers,
 * products, lines, charts and memos. InsertSampleOrders builds everything inside one
 * TransactionScope and collects each new key in a copy of the settings. It copies the keys into
 * the caller's settings only after the commit succeeds. RemoveSampleOrders works through those
 * stored keys: orders with their chart rows first, then memos, then products and suppliers that
 * are no longer used. The constant tables are tied together by index: a line names a product and
 * an order by position, a product names a supplier, and a memo names an order.
 */
#include "orders/sampleorders.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/orderwizard.h"
#include "orders/ordercommit.h"
#include "orders/orderreferencedata.h"
#include "reference/referencerows.h"
#include "reference/supplierrows.h"

#include <array>

namespace {

// One product of the sample catalogue: supplier indexes DemoSupplierID, and the three prices go
// with the price labels 1-4, 5-10 and 11-20 set on insert.
struct SampleProduct {
    const char *code;
    const char *description;
    int supplier; // 0 or 1
    double prices[3];
};

// Prices are kept exactly as written: the order totals then come out as a
// user would work them out by hand.
const std::array<SampleProduct, 5> Products{{
    {"565531", "Ballpoint Pens Black (12 pack)", 0, {4.08, 4.00, 3.92}},
    {"821277", "Ballpoint Pens Red (12 pack)", 0, {5.20, 5.00, 4.80}},
    {"189241", "Ballpoint Pens Blue (12 pack)", 0, {7.75, 7.50, 7.25}},
    {"G27-VKLZ", "Paper A4 Laser (1 ream)", 1, {8.85, 8.50, 7.10}},
    {"G27-CHP113", "Paper A4 Quickpack (5 reams)", 1, {21.99, 21.49, 21.29}},
}};

struct SampleLine {
    int order;   // 0 purchase order, 1 quote request
    int product; // index into Products
    double quantity;
};
const std::array<SampleLine, 5> Lines{{{0, 0, 5}, {0, 1, 1}, {0, 2, 1}, {1, 3, 1}, {1, 4, 1}}};

// Builds the first sample supplier for n == 0 and the second for any other n; the sales contact,
// company name and e-mail address are what FindSupplier later matches to reuse a surviving
// supplier.
TNewSupplier sampleSupplier(int n)
{
    TNewSupplier s;
    if (n == 0) {
        s.SalesContact = QStringLiteral("Mr Daniel Hartley (sample)");
        s.Title = QStringLiteral("Mr");
        s.FirstName = QStringLiteral("Daniel");
        s.LastName = QStringLiteral("Hartley");
        s.CompanyName = QStringLiteral("Brightline Office Supplies");
        s.AccountNumber = QStringLiteral("BOS-10442");
        s.EmailAddress = QStringLiteral("sales@brightline-office.example.com");
        s.WebSite = QStringLiteral("www.brightline-office.example.com");
        s.WorkPhone = QStringLiteral("(555) 010-4420");
        s.FaxNumber = QStringLiteral("(555) 010-4421");
        s.Address1 = QStringLiteral("Suite 200");
        s.Address2 = QStringLiteral("1450 Commerce Drive");
        s.City = QStringLiteral("Springfield");
        s.Region = QStringLiteral("IL");
        s.PostalCode = QStringLiteral("62701");
        s.Country = QStringLiteral("United States");
        s.Notes = TranslateText("Order deadline is before 5pm for next day delivery!");
    } else {
        s.SalesContact = QStringLiteral("Mrs Claire Bennett (sample)");
        s.Title = QStringLiteral("Mrs");
        s.FirstName = QStringLiteral("Claire");
        s.LastName = QStringLiteral("Bennett");
        s.CompanyName = QStringLiteral("Paperway Stationers Ltd");
        s.AccountNumber = QStringLiteral("PWS-7781");
        s.EmailAddress = QStringLiteral("orders@paperway.example.co.uk");
        s.WebSite = QStringLiteral("www.paperway.example.co.uk");
        s.WorkPhone = QStringLiteral("01632 960 118");
        s.FaxNumber = QStringLiteral("01632 960 119");
        s.Address1 = QStringLiteral("Unit 4");
        s.Address2 = QStringLiteral("Riverside Trading Estate");
        s.Address3 = QStringLiteral("Mill Lane");
        s.City = QStringLiteral("Northampton");
        s.PostalCode = QStringLiteral("NN1 1AA");
        s.Country = QStringLiteral("United Kingdom");
        s.Notes = TranslateText("Remember to look out for free offers on website before ordering by phone.");
    }
    return s;
}

// The memos and the suppliers' notes are made in the language chosen, as the
// orders' charts are.
struct SampleMemo {
    int order;
    const char *shortText;
    const char *longText;
    bool completed;
};
// Memos 0 and 1 go to the purchase order, and 2 and 3 to the quote request; a completed memo gets
// the creation time as its completion date too.
const std::array<SampleMemo, 4> Memos{{
    {0, "Get the order sent on our DHL Parcel account", "", false},
    {0, "Telephone Sarah to say her red pens have been ordered", "", true},
    {1, "Inquire about the free order gift", "", false},
    {1, "E-mail Tom a copy of the order", "", true},
}};

// Counts the insert's steps: each added supplier, product, order and memo calls next once,
// thirteen calls in all. With the seam at 3, the third call makes done_ 3 and returns false, so
// the insert fails once its third row has been written.
class Steps
{
public:
    // False when the test seam stops the insert at this step.
    bool next() { return SampleOrdersFailAfterStep <= 0 || ++done_ < SampleOrdersFailAfterStep; }

private:
    int done_ = 0;
};

// Adds one memo row and returns its new key, or -1 when the statement fails or yields no positive
// key. The short text is translated; the long text is taken as written. A memo that is not
// completed binds an invalid QDateTime as its completion date.
int insertMemo(const QSqlDatabase &db, int orderID, const SampleMemo &memo, const QDateTime &now)
{
    Query q(db, QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, CreatedDate, Completed, "
                               "CompletedDate) values (:p_OrderID, :p_TaskShort, :p_TaskLong, :p_CreatedDate, "
                               ":p_Completed, :p_CompletedDate)"));
    q.bind(QStringLiteral(":p_OrderID"), orderID)
        .bind(QStringLiteral(":p_TaskShort"), TranslateText(memo.shortText))
        .bind(QStringLiteral(":p_TaskLong"), QString::fromUtf8(memo.longText))
        .bind(QStringLiteral(":p_CreatedDate"), now)
        .bind(QStringLiteral(":p_Completed"), memo.completed)
        .bind(QStringLiteral(":p_CompletedDate"), memo.completed ? now : QDateTime());
    if (!q.exec() || q.lastInsertId() <= 0)
        return -1;
    return int(q.lastInsertId());
}

// Zeroes every sample key; the removal acts only on keys above 0, so a zeroed slot is skipped.
void clearKeys(TSettings &s)
{
    s.DemoSupplierID.fill(0);
    s.DemoStateID.fill(0);
    s.DemoProductID.fill(0);
    s.DemoOrderID.fill(0);
    s.DemoOrderItemID.fill(0);
    s.DemoTaskItemID.fill(0);
}

// Runs one statement whose only parameter is :p_id, and returns false when it fails.
bool deleteByKey(const QSqlDatabase &db, const char *statement, int key)
{
    Query q(db, QString::fromUtf8(statement));
    q.bind(QStringLiteral(":p_id"), key);
    return q.exec();
}

// An order with its lines and every chart row they name.
bool deleteOrder(const QSqlDatabase &db, int orderID)
{
    // An order key of zero or less stands for no order and counts as removed. The chart rows are
    // deleted first because their keys are found through OrderItems and SupplierOrders; if those
    // rows went first, the chart rows could no longer be found. The && chain stops at the first
    // statement that fails.
    if (orderID <= 0)
        return true;
    return deleteByKey(db, "delete from States where StateID in (select StatesID from OrderItems where "
                           "CustomerOrdersID = :p_id)", orderID)
        && deleteByKey(db, "delete from States where StateID in (select MasterStatesID from SupplierOrders where "
                           "OrderID = :p_id)", orderID)
        && deleteByKey(db, "delete from OrderItems where CustomerOrdersID = :p_id", orderID)
        && deleteByKey(db, "delete from SupplierOrders where OrderID = :p_id", orderID);
}

} // namespace

bool InsertSampleOrders(TSettings &settings, const QDateTime &now, const QString &stagesFile, const QSqlDatabase &db)
{
    // Tells the user why the insert failed and returns false; returning here leaves tx without its
    // commit.
    auto fail = [&db](const QString &why) {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("The Sample Orders could not be added.")) + QStringLiteral("\r\n\r\n")
                                     + why,
                             IconError);
        return false;
    };
    // Keys are gathered in a copy, so the caller's settings keep their old keys unless the whole
    // insert commits.
    TSettings keys = settings;
    clearKeys(keys);
    Steps steps;
    TransactionScope tx(db);
    if (!tx.begun())
        return fail(tx.errorText());

    for (int n = 0; n < 2; ++n) {
        const TNewSupplier s = sampleSupplier(n);
        // A supplier left over from an earlier removal, kept because real data used it, is found
        // again instead of being added twice.
        int id = FindSupplier(s.SalesContact, s.CompanyName, s.EmailAddress, db);
        if (id <= 0)
            id = InsertSupplier(s, db);
        if (id <= 0 || !steps.next())
            return fail(TranslateText(QStringLiteral("The new Supplier could not be added.")));
        keys.DemoSupplierID[size_t(n)] = id;
    }

    QString currency;
    GetDefaultCurrencySymbol(true, currency, db);
    const int units = DefaultOrderUnitsID(db);
    // Product i's key goes to DemoProductID[i], the index the Lines table uses.
    for (size_t i = 0; i < Products.size(); ++i) {
        const SampleProduct &p = Products[i];
        TNewProduct np;
        np.OrderCode = QString::fromUtf8(p.code);
        np.Description = QString::fromUtf8(p.description);
        np.SupplierID = keys.DemoSupplierID[size_t(p.supplier)];
        np.PriceLabel1 = QStringLiteral("1-4");
        np.PriceLabel2 = QStringLiteral("5-10");
        np.PriceLabel3 = QStringLiteral("11-20");
        np.Price = p.prices[0];
        np.Price2 = p.prices[1];
        np.Price3 = p.prices[2];
        np.PriceCurrency1 = np.PriceCurrency2 = np.PriceCurrency3 = currency;
        np.OrderUnitsID = units;
        const int id = InsertProduct(np, db);
        if (id <= 0 || !steps.next())
            return fail(TranslateText(QStringLiteral("The new Product could not be added.")));
        keys.DemoProductID[i] = id;
    }

    // The default rows speak the language they were made in: this one's, or
    // English when they were made before it was chosen.
    QString carrier = TranslateText("Normal Delivery");
    int carrierID = FindCarrierID(carrier, QString(), db);
    if (carrierID < 0) {
        carrier = QStringLiteral("Normal Delivery");
        carrierID = FindCarrierID(carrier, QString(), db);
    }
    QString payment = TranslateText("Invoice");
    int paymentID = FindPaymentMethodID(payment, db);
    if (paymentID < 0) {
        payment = QStringLiteral("Invoice");
        paymentID = FindPaymentMethodID(payment, db);
    }
    ReferenceOrderData reference(db);
    int itemIndex = 0;
    // Pass 0 builds the purchase order and pass 1 the quote request, each on its own wizard, which
    // CommitOrder then writes with its lines and charts.
    for (int n = 0; n < 2; ++n) {
        const bool quote = n == 1;
        TOrderWizard wizard(reference, db);
        TOrder &o = wizard.order();
        o.Quote = quote;
        o.SupplierID = keys.DemoSupplierID[size_t(n)];
        if (quote) {
            o.QuoteNumber = QStringLiteral("QR-Sample01");
            o.OrderName = QStringLiteral("New Paper for Office Laser");
        } else {
            o.PurchaseOrderNo = QStringLiteral("P-Sample01");
            o.SupplierOrderNo = QStringLiteral("P-2004-345");
            o.OrderName = QStringLiteral("Replacement Pen Order");
        }
        // Dates are relative to now: the quote request was created 40 days ago and is due in 10;
        // the purchase order was created 30 days ago and is due in 22.
        o.OrderCreationDate = o.PurchaseOrderDate = now.addDays(quote ? -40 : -30);
        o.OrderDueDate = now.addDays(quote ? 10 : 22);
        o.QuoteDate = now.addDays(quote ? -10 : -15);
        o.DeliveryCost = quote ? 10.0 : 5.0;
        o.DeliveryPriceDescription = QStringLiteral("Carriage");
        // The rate the user gave the start-up wizard, as a real order of
        // theirs would carry.
        o.DeliveryTax1 = settings.TaxRate1;
        o.DeliveryTax1Used = true;
        o.PurchaserName = settings.Name;
        o.PurchaserID = FindOrAddPurchaser(settings.Name, db);
        o.OrderAuthorisedBy = 0;
        o.DeliveryCourier = carrier;
        o.CarrierID = carrierID;
        o.PaymentMethod = payment;
        o.PaymentMethodID = paymentID;
        o.OrderCurrency = currency;
        o.ShippingAddressID = -1;
        o.ProgressChart().LoadDefaultStages(stagesFile, quote);
        std::vector<int> lineIndexes;
        // Only the table lines whose order index equals this pass are added; each takes the
        // product's prices[0] and its own chart from the same stages file.
        for (size_t k = 0; k < Lines.size(); ++k) {
            if (Lines[k].order != n)
                continue;
            const SampleProduct &p = Products[size_t(Lines[k].product)];
            TOrderItem &line = o.addItem();
            line.ProductID = keys.DemoProductID[size_t(Lines[k].product)];
            line.SupplierID = o.SupplierID;
            line.OrderCode = QString::fromUtf8(p.code);
            line.Description = QString::fromUtf8(p.description);
            line.Quantity = Lines[k].quantity;
            line.Price = p.prices[0];
            line.Tax1Rate = settings.TaxRate1;
            line.Tax1Used = true;
            line.chart().LoadDefaultStages(stagesFile, quote);
            lineIndexes.push_back(int(k));
        }
        QString error;
        // CommitOrder fills in the order's and the lines' keys read just below; an empty error
        // text falls back to a general message.
        if (!CommitOrder(db, wizard, TSupplierDecision(), TCommitOptions(), &error) || !steps.next())
            return fail(error.isEmpty() ? TranslateText(QStringLiteral("An Error occurred while adding the New Order.")) : error);
        keys.DemoOrderID[size_t(n)] = o.OrderID;
        keys.DemoStateID[size_t(n)] = o.MasterStatesID;
        // itemIndex keeps counting across both passes, so the quote request's two lines take slots
        // 3 and 4.
        for (const auto &line : o.Items)
            keys.DemoOrderItemID[size_t(itemIndex++)] = line->OrderItemsID;
    }

    for (size_t m = 0; m < Memos.size(); ++m) {
        // The memo's order index picks the order key the commit just stored.
        const int id = insertMemo(db, keys.DemoOrderID[size_t(Memos[m].order)], Memos[m], now);
        if (id <= 0 || !steps.next())
            return fail(TranslateText(QStringLiteral("An error occurred while adding the Memo")));
        keys.DemoTaskItemID[m] = id;
    }
    // A failed commit also reports and returns false before the caller's settings are touched.
    if (!tx.commit())
        return fail(tx.errorText());

    // Kept at once: only these keys let the toggle find the rows again.
    settings.DemoSupplierID = keys.DemoSupplierID;
    settings.DemoStateID = keys.DemoStateID;
    settings.DemoProductID = keys.DemoProductID;
    settings.DemoOrderID = keys.DemoOrderID;
    settings.DemoOrderItemID = keys.DemoOrderItemID;
    settings.DemoTaskItemID = keys.DemoTaskItemID;
    settings.DemoEntryAdded = true;
    SaveSettings();
    return true;
}

bool RemoveSampleOrders(TSettings &settings, const QSqlDatabase &db)
{
    auto fail = [&db] {
        ShowAfterTransaction(db, TranslateText(QStringLiteral("The Sample Orders could not be removed.")), IconError);
        return false;
    };
    TransactionScope tx(db);
    if (!tx.begun())
        return fail();
    // Orders go first, so the sample lines that name the sample products are gone before those
    // products are checked for use.
    for (const int orderID : settings.DemoOrderID)
        if (!deleteOrder(db, orderID))
            return fail();
    // Memos are deleted by their own keys, and zero slots are skipped.
    for (const int taskID : settings.DemoTaskItemID)
        if (taskID > 0 && !deleteByKey(db, "delete from Tasks where TaskID = :p_id", taskID))
            return fail();
    // A product or supplier that real orders use stays (reported as in use,
    // not as an error).
    for (const int productID : settings.DemoProductID)
        if (productID > 0)
            DeleteProductIfUnused(productID, db);
    for (const int supplierID : settings.DemoSupplierID)
        if (supplierID > 0)
            DeleteSupplierIfUnused(supplierID, db);
    // Keys are cleared only after the commit, so a failed removal leaves them in settings for a
    // later try.
    if (!tx.commit())
        return fail();
    clearKeys(settings);
    settings.DemoEntryAdded = false;
    SaveSettings();
    return true;
}
