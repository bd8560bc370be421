/*
 * Carries a database from 2.1.0 to 2.1.1 in four steps that each work on the shared
 * UpgradeStepContext and report through a failure text. The first creates the new lookup tables,
 * and the second adds columns around dropping PackingAndCarriage from SupplierOrders. The third
 * checks the new keys and defaults, then fills the existing rows from the user's settings. The
 * fourth turns each order's notes into memos, drops OrderNotes, writes the new VersionStr and
 * seeds purchasers and payment methods, queuing a settings change when the seed succeeds. The
 * column lists are static and shared, so the step that creates columns and the step that checks
 * them read the same definitions.
 */
#include "maintenance/upgradesteps.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/settings.h"
#include "core/translation.h"
#include "platform/clock.h"
#include "reference/defaultrows.h"

using namespace UpgradeSteps;

namespace {

using K = OldColumnKind;

// The tables 2.1.1 adds, each column with its default. Carriers keeps its
// columns in alphabetical order, its key among them.
const QList<OldTable> &newTables()
{
    // Built once on first use; createTables and checkDefaults both read this list, so a table
    // added here is created and checked alike.
    static const QList<OldTable> tables = {
        {"Carriers",
         {{"AccountNumber", K::Text, "''"}, {"Address1", K::Text, "''"},     {"Address2", K::Text, "''"},
          {"Address3", K::Text, "''"},      {"CarrierID", K::Counter},       {"City", K::Text, "''"},
          {"CompanyName", K::Text, "''"},   {"ContactName", K::Text, "''"},  {"Country", K::Text, "''"},
          {"CreationDate", K::Date},        {"EditDate", K::Date},           {"EmailAddress", K::Text, "''"},
          {"FaxNumber", K::Text, "''"},     {"HomePhone", K::Text, "''"},    {"MobilePhone", K::Text, "''"},
          {"Notes", K::Memo, "''"},         {"PostalCode", K::Text, "''"},   {"Region", K::Text, "''"},
          {"Valid", K::Bit, "1"},           {"VATNumber", K::Text},          {"WebSite", K::Memo, "''"},
          {"WorkExtension", K::Text, "''"}, {"WorkPhone", K::Text, "''"}}},
        {"DeliveryPrices",
         {{"DeliveryPriceID", K::Counter}, {"DeliveryPrice", K::Double, "0"},
          {"DeliveryPriceDescription", K::Text, "''"}}},
        {"DeliveryLabels", {{"DeliveryLabelID", K::Counter}, {"DeliveryLabelName", K::Text, "''"}}},
        {"PaymentMethod", {{"PaymentMethodID", K::Counter}, {"PaymentMethodDescription", K::Text, "''"}}},
        {"Authorisers", {{"AuthoriserID", K::Counter}, {"AuthoriserName", K::Text, "''"}}},
        {"Purchasers", {{"PurchaserID", K::Counter}, {"PurchaserName", K::Text, "''"}}},
    };
    return tables;
}

// Before and after these, SupplierOrders loses PackingAndCarriage (the
// delivery charge replaces it).
const QList<AddedColumn> &columnsBeforeDrop()
{
    // Columns added before PackingAndCarriage is dropped from SupplierOrders; an entry without a
    // default string is added with none.
    static const QList<AddedColumn> columns = {
        {"Version", {"UpgradeDate", K::Date}},
        {"Version", {"ChangeLog", K::Memo, "''"}},
        {"Products", {"Thumbnail", K::Memo}},
        {"Products", {"Price2", K::Double, "0"}},
        {"Products", {"Price3", K::Double, "0"}},
        {"Products", {"CategoryID", K::Long, "-1"}},
        {"Products", {"StockLevel", K::Long, "0"}},
        {"Products", {"TrackStock", K::Bit, "0"}},
        {"Products", {"PriceLabel1", K::Text, "''"}},
        {"Products", {"PriceLabel2", K::Text, "''"}},
        {"Products", {"PriceLabel3", K::Text, "''"}},
        {"Customers", {"SupplierNumber", K::Text, "''"}},
        {"Customers", {"Discount", K::Double, "0"}},
    };
    return columns;
}

// Added once the drop has succeeded; setFieldProperties checks these together with the list above.
const QList<AddedColumn> &columnsAfterDrop()
{
    static const QList<AddedColumn> columns = {
        {"SupplierOrders", {"CarrierID", K::Long, "-1"}},
        {"SupplierOrders", {"DeliveryCost", K::Double, "0"}},
        {"SupplierOrders", {"DeliveryCompoundTax", K::Bit, "0"}},
        {"SupplierOrders", {"DeliveryTax1Used", K::Bit, "0"}},
        {"SupplierOrders", {"DeliveryTax2Used", K::Bit, "0"}},
        {"SupplierOrders", {"DeliveryTax1", K::Double, "0"}},
        {"SupplierOrders", {"DeliveryTax2", K::Double, "0"}},
        {"SupplierOrders", {"DeliveryLabelID", K::Long, "-1"}},
        {"SupplierOrders", {"DeliveryPriceDescription", K::Text, "''"}},
        {"SupplierOrders", {"OrderCurrency", K::Text, "''"}},
        {"SupplierOrders", {"PaymentMethodID", K::Long, "-1"}},
        {"SupplierOrders", {"PaymentMethod", K::Text, "''"}},
        {"SupplierOrders", {"AdvancePayment", K::Double, "0"}},
        {"SupplierOrders", {"OrderNoteEntry", K::Text, "''"}},
        {"SupplierOrders", {"OrderDiscount", K::Double, "0"}},
        {"SupplierOrders", {"AuthorisedBy", K::Text, "''"}},
        {"SupplierOrders", {"PurchaserID", K::Long, "-1"}},
        {"SupplierOrders", {"PurchaserName", K::Text, "''"}},
        {"OrderItems", {"Tax1Rate", K::Double, "0"}},
        {"OrderItems", {"Tax1Used", K::Bit, "0"}},
        {"OrderItems", {"Tax2Rate", K::Double, "0"}},
        {"OrderItems", {"Tax2Used", K::Bit, "0"}},
        {"OrderItems", {"ItemCompoundTax", K::Bit, "0"}},
        // No default of its own: never set by this version.
        {"OrderItems", {"StockDecremented", K::Bit}},
    };
    return columns;
}

bool addNewTables(UpgradeStepContext &context, QString &failure)
{
    // A false return leaves the reason in failure, as createTables sets it.
    return createTables(context, newTables(), failure);
}

bool changeExistingTables(UpgradeStepContext &context, QString &failure)
{
    // A failed add stops the step before the drop, so the drop never runs on a partly changed
    // schema.
    if (!addColumns(context, columnsBeforeDrop(), failure))
        return false;
    // Only the drop's failure sets failureLeavesLabelBlack here; a failed add leaves the flag as
    // addColumns leaves it.
    if (!DropUpgradeColumn(context.db, QStringLiteral("SupplierOrders"), QStringLiteral("PackingAndCarriage"))) {
        failure = TranslateText(QStringLiteral("Failed to drop PackingAndCarriage from SupplierOrders"));
        context.failureLeavesLabelBlack = true;
        return false;
    }
    // Adding these after the drop means the delivery columns only exist once the old charge column
    // is gone.
    return addColumns(context, columnsAfterDrop(), failure);
}

// The existing rows take the new columns' values; the orders and their items
// the user's current taxes. An update that fails leaves the defaults, which
// is no reason to stop.
void fillExistingRows(const QSqlDatabase &db)
{
    // Every value bound below is read from the settings at the time of the upgrade; for example, a
    // TaxRate1 of 17.5 becomes DeliveryTax1 and Tax1Rate 17.5 on every existing order and item.
    const TSettings &s = App().Settings;
    // The condition OrderID>0 selects every row with a positive key, so the update reaches all
    // stored orders in one statement.
    Query orders(db, QStringLiteral(
                         "Update SupplierOrders set CarrierID =:p_CarrierID, DeliveryLabelID =:p_DeliveryLabelID, "
                         "DeliveryCost =:p_DeliveryCost, DeliveryTax1 =:p_DeliveryTax1, DeliveryTax2 =:p_DeliveryTax2, "
                         "DeliveryTax1Used =:p_DeliveryTax1Used, DeliveryTax2Used =:p_DeliveryTax2Used, "
                         "DeliveryCompoundTax =:p_DeliveryCompoundTax, OrderCurrency =:p_OrderCurrency, "
                         "DeliveryPriceDescription =:p_DeliveryPriceDescription, PaymentMethodID =:p_PaymentMethodID, "
                         "PaymentMethod =:p_PaymentMethod, AdvancePayment =:p_AdvancePayment, "
                         "OrderNoteEntry =:p_OrderNoteEntry, OrderDiscount =:p_OrderDiscount, "
                         "AuthorisedBy =:p_AuthorisedBy, PurchaserID =:p_PurchaserID, "
                         "PurchaserName =:p_PurchaserName where OrderID>0"));
    // Payment method 1 and purchaser 1 are the first rows step 5 adds:
    // "Unknown" and the user.
    orders.bind(QStringLiteral(":p_CarrierID"), -1)
        .bind(QStringLiteral(":p_DeliveryLabelID"), -1)
        .bind(QStringLiteral(":p_DeliveryCost"), 0.0)
        .bind(QStringLiteral(":p_DeliveryTax1"), s.TaxRate1)
        .bind(QStringLiteral(":p_DeliveryTax2"), s.TaxRate2)
        .bind(QStringLiteral(":p_DeliveryTax1Used"), s.UseTaxRate1)
        .bind(QStringLiteral(":p_DeliveryTax2Used"), s.UseTaxRate2)
        .bind(QStringLiteral(":p_DeliveryCompoundTax"), s.CompoundTax)
        .bind(QStringLiteral(":p_OrderCurrency"), QString())
        .bind(QStringLiteral(":p_DeliveryPriceDescription"), s.DeliveryPriceDescription)
        .bind(QStringLiteral(":p_PaymentMethodID"), 1)
        .bind(QStringLiteral(":p_PaymentMethod"), QStringLiteral("Unknown"))
        .bind(QStringLiteral(":p_AdvancePayment"), 0.0)
        .bind(QStringLiteral(":p_OrderNoteEntry"), QString())
        .bind(QStringLiteral(":p_OrderDiscount"), 0.0)
        .bind(QStringLiteral(":p_AuthorisedBy"), s.Name)
        .bind(QStringLiteral(":p_PurchaserID"), 1)
        .bind(QStringLiteral(":p_PurchaserName"), s.Name)
        .exec();

    // Each supplier starts with no supplier number and no discount.
    Query suppliers(db, QStringLiteral("Update Customers set SupplierNumber =:p_SupplierNumber, "
                                       "Discount =:p_Discount where SupplierID>0"));
    suppliers.bind(QStringLiteral(":p_SupplierNumber"), QString()).bind(QStringLiteral(":p_Discount"), 0.0).exec();

    // Each item gets the same tax rates and flags as the delivery of its order above.
    Query items(db, QStringLiteral("Update OrderItems set Tax1Rate =:p_Tax1Rate, Tax2Rate =:p_Tax2Rate, "
                                   "Tax1Used =:p_Tax1Used, Tax2Used =:p_Tax2Used, "
                                   "ItemCompoundTax =:p_ItemCompoundTax where OrderItemsID>0"));
    items.bind(QStringLiteral(":p_Tax1Rate"), s.TaxRate1)
        .bind(QStringLiteral(":p_Tax2Rate"), s.TaxRate2)
        .bind(QStringLiteral(":p_Tax1Used"), s.UseTaxRate1)
        .bind(QStringLiteral(":p_Tax2Used"), s.UseTaxRate2)
        .bind(QStringLiteral(":p_ItemCompoundTax"), s.CompoundTax)
        .exec();

    Query products(db, QStringLiteral("Update Products set Price2 =:p_Price2, Price3 =:p_Price3, "
                                      "PriceLabel1 =:p_PriceLabel1, PriceLabel2 =:p_PriceLabel2, "
                                      "PriceLabel3 =:p_PriceLabel3, CategoryID =:p_CategoryID, "
                                      "StockLevel =:p_StockLevel, TrackStock =:p_TrackStock where ProductID>0"));
    // Products start with no second or third price, no labels, category -1 and untracked stock.
    products.bind(QStringLiteral(":p_Price2"), 0.0)
        .bind(QStringLiteral(":p_Price3"), 0.0)
        .bind(QStringLiteral(":p_PriceLabel1"), QString())
        .bind(QStringLiteral(":p_PriceLabel2"), QString())
        .bind(QStringLiteral(":p_PriceLabel3"), QString())
        .bind(QStringLiteral(":p_CategoryID"), -1)
        .bind(QStringLiteral(":p_StockLevel"), 0)
        .bind(QStringLiteral(":p_TrackStock"), false)
        .exec();

    Query version(db, QStringLiteral("Update Version set UpgradeDate =:p_UpgradeDate, ChangeLog =:p_ChangeLog "
                                     "where VersionsID>0"));
    // UpgradeDate records the moment of the upgrade on every Version row.
    version.bind(QStringLiteral(":p_UpgradeDate"), Clock::now()).bind(QStringLiteral(":p_ChangeLog"), QString()).exec();
}

bool setFieldProperties(UpgradeStepContext &context, QString &failure)
{
    // Each new table must have its key column as named here; any mismatch fails the step before a
    // row is filled.
    if (!checkKeys(context,
                   {{"Carriers", "CarrierID"},
                    {"PaymentMethod", "PaymentMethodID"},
                    {"Authorisers", "AuthoriserID"},
                    {"Purchasers", "PurchaserID"},
                    {"DeliveryPrices", "DeliveryPriceID"},
                    {"DeliveryLabels", "DeliveryLabelID"}},
                   failure))
        return false;
    // Text columns take the empty text in SQLite anyway: only the defaults
    // need a look.
    if (!checkDefaults(context, newTables(), columnsBeforeDrop() + columnsAfterDrop(), failure))
        return false;
    // Runs only once the keys and defaults have passed; its own failed updates are ignored, so the
    // step still succeeds.
    fillExistingRows(context.db);
    ShowAfterTransaction(context.db,
                         TranslateText(QStringLiteral(
                             "Your current Tax Preferences have been applied to all your existing Orders.  If you "
                             "have any Orders that have different Tax preferences, please edit them individually to "
                             "set the appropriate Tax.")));
    // Reached even when some fills failed; only a failed check above fails this step.
    return true;
}

// One memo per line of a note, in order. "¬" marked the line ends in the
// older program, so one typed in a line becomes a blank and never splits it.
// An empty line is an empty memo; a last line break adds none.
QStringList noteLines(QString note)
{
    // Example: "a\r\nb¬c\r\n" becomes "a\r\nb c\r\n", then "a¬b c¬", then splits into "a", "b c"
    // and "", and the last empty part is dropped, leaving two memos.
    const QChar mark(0x00AC);
    note.replace(mark, QLatin1Char(' '));
    note.replace(QLatin1String("\r\n"), QString(mark));
    QStringList lines = note.split(mark);
    // split always returns at least one part, so last() is never called on an empty list.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool copyColumnData(UpgradeStepContext &context, QString &failure)
{
    const QSqlDatabase &db = context.db;
    // The key is read alongside each note, so every memo is linked to the order it came from.
    Query notes(db, QStringLiteral("select SupplierOrders.OrderNotes, SupplierOrders.OrderID from SupplierOrders"));
    Query addTask(db, QStringLiteral("Insert into Tasks (OrderID, TaskShort, CreatedDate) "
                                     "values (:p_OrderID, :p_TaskShort, :p_CreatedDate)"));
    // All memos made by one run share this single creation time.
    const QDateTime now = Clock::now();
    // A select that fails leaves copied false, so the loop never runs and the step fails with the
    // copy message.
    bool copied = notes.exec();
    while (copied && notes.next()) {
        const QString note = notes.text(QStringLiteral("OrderNotes"));
        // An order without notes gets no memo at all.
        if (note.isEmpty())
            continue;
        const qint64 orderID = notes.integer(QStringLiteral("OrderID"));
        for (const QString &line : noteLines(note)) {
            // Each line whole, however long.
            addTask.bind(QStringLiteral(":p_OrderID"), orderID)
                .bindLong(QStringLiteral(":p_TaskShort"), line)
                .bind(QStringLiteral(":p_CreatedDate"), now);
            // The first failed insert ends the inner loop, and since copied is now false, the
            // outer loop stops as well.
            if (!addTask.exec()) {
                copied = false;
                break;
            }
        }
    }
    // The notes column goes only once every note is a memo.
    if (!copied) {
        failure = TranslateText(QStringLiteral("Failed to copy the Order Notes into Memos"));
        return false;
    }
    // The select is finished before OrderNotes is dropped, so no statement is still reading the
    // table while its column is removed.
    notes.finish();
    if (!DropUpgradeColumn(db, QStringLiteral("SupplierOrders"), QStringLiteral("OrderNotes"))) {
        failure = TranslateText(QStringLiteral("Failed to remove the OrderNotes column"));
        return false;
    }
    // VersionStr changes only after every note is copied and the column is gone; any earlier
    // failure leaves the row at the old version.
    Query version(db, QStringLiteral("Update Version set VersionStr = '2.1.1'"));
    if (!version.exec()) {
        failure = TranslateText(QStringLiteral("Failed to update VersionStr to 2.1.1"));
        return false;
    }
    // The payment methods get their default flag only in 3.1.0. A failure
    // here is told by the seed itself; the start-up adds the rows later then.
    if (InsertDefaultPurchasersAndPaymentMethods(db, true, App().Settings.Name))
        context.settingsChanges << [](TSettings &s) { s.AddPurchasersAndPurchaseMethods = true; };
    // Returns true even when the seed fails, because the start-up adds those rows later.
    return true;
}

} // namespace

// The steps are listed in the order they depend on one another: tables and columns first, then
// their checks and values, then the copied data and the new version.
QList<UpgradeStep> UpgradeStepsFrom210()
{
    return {
        {addingTablesLabel(), addNewTables},
        {changingTablesLabel(), changeExistingTables},
        {settingPropertiesLabel(), setFieldProperties},
        {copyingDataLabel(), copyColumnData},
    };
}
