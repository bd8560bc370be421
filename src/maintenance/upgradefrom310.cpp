/*
 * Upgrades a database's tables and data in the steps listed by UpgradeStepsFrom310, ending with
 * VersionStr set to 4.0.0. The steps create OrderUnits and Users, add columns with
 * OrderItems.Quantity retyped to REAL between two batches, check keys and defaults and seed the
 * new columns, then copy data and archive old order PDFs. Each step shares one UpgradeStepContext:
 * its db for every query, a failure text passed back on a false return, settingsChanges lambdas
 * that set TSettings flags, and notes for the user. The data copy needs its sub-steps in order,
 * since orders are authorised by looking up the Users rows added just before.
 */
#include "maintenance/upgradesteps.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/orderpdf.h"
#include "reference/referencerows.h"

#include <QHash>
#include <QSet>

using namespace UpgradeSteps;

namespace {

using K = OldColumnKind;

// The tables this upgrade creates. setFieldProperties hands the same list to checkDefaults, so a
// column added here is also checked there.
const QList<OldTable> &newTables()
{
    static const QList<OldTable> tables = {
        {"OrderUnits",
         {{"OrderUnitsID", K::Counter}, {"OrderUnitsLabel", K::Text, "''", true}, {"OrderUnitsDefault", K::Bit, "0"}}},
        {"Users",
         {{"UserID", K::Counter},
          {"Administrator", K::Bit, "0"},
          {"AuthorisationLevel", K::Double, "0"},
          {"UserLevel", K::Long, "0"},
          {"UserName", K::Text, "''", true},
          {"UserPassword", K::Text, "''", true},
          {"UserHidden", K::Bit, "0"}}},
    };
    return tables;
}

// Before and after these, OrderItems.Quantity becomes a real number.
const QList<AddedColumn> &receivedColumns()
{
    // Added before Quantity is retyped. If that retype fails, these columns already exist and
    // laterColumns are never added.
    static const QList<AddedColumn> columns = {
        {"OrderItems", {"ItemQuantityReceived", K::Double, "0"}},
        {"OrderItems", {"ItemReceived", K::Bit, "0"}},
    };
    return columns;
}

// Added only after the retype succeeds. UserDescription is the one column here given no default.
// setFieldProperties joins both lists for checkDefaults.
const QList<AddedColumn> &laterColumns()
{
    static const QList<AddedColumn> columns = {
        {"Products", {"OrderUnitsID", K::Long, "0"}},
        {"Products", {"UserDescription", K::Text}},
        {"SupplierOrders", {"OrderAuthorised", K::Bit, "0"}},
        {"SupplierOrders", {"OrderAuthorisedBy", K::Long, "0"}},
        {"SupplierOrders", {"OrderAuthorisedDate", K::Date}},
    };
    return columns;
}

bool addNewTables(UpgradeStepContext &context, QString &failure)
{
    return createTables(context, newTables(), failure);
}

bool changeExistingTables(UpgradeStepContext &context, QString &failure)
{
    // Three changes in a fixed order. A failure in either addColumns call returns with the failure
    // text that addColumns set.
    if (!addColumns(context, receivedColumns(), failure))
        return false;
    if (!RetypeUpgradeColumn(context.db, QStringLiteral("OrderItems"), QStringLiteral("Quantity"),
                             QStringLiteral("REAL"))) {
        failure = TranslateText(QStringLiteral("Failed to alter Quantity in OrderItems"));
        // Only the retype failure sets this flag. The two addColumns failures leave it as it was.
        context.failureLeavesLabelBlack = true;
        return false;
    }
    return addColumns(context, laterColumns(), failure);
}

bool setFieldProperties(UpgradeStepContext &context, QString &failure)
{
    // Only the two new Counter keys are checked. The order of checks matters: defaults are checked
    // only once the keys pass.
    if (!checkKeys(context, {{"Users", "UserID"}, {"OrderUnits", "OrderUnitsID"}}, failure))
        return false;
    if (!checkDefaults(context, newTables(), receivedColumns() + laterColumns(), failure))
        return false;
    // What the new columns hold until step 5 fills them; a failed update
    // leaves the same defaults.
    const QSqlDatabase &db = context.db;
    // Every update's exec result is ignored, so this step returns true once the checks pass.
    Query orders(db, QStringLiteral("Update SupplierOrders set OrderAuthorised =:p_OrderAuthorised, "
                                    "OrderAuthorisedBy =:p_OrderAuthorisedBy, "
                                    "OrderAuthorisedDate =:p_OrderAuthorisedDate where OrderID>0"));
    orders.bind(QStringLiteral(":p_OrderAuthorised"), false)
        .bind(QStringLiteral(":p_OrderAuthorisedBy"), 0)
        .bind(QStringLiteral(":p_OrderAuthorisedDate"), QDateTime())
        .exec();
    Query products(db, QStringLiteral("Update Products set OrderUnitsID =:p_OrderUnitsID where ProductID>0"));
    products.bind(QStringLiteral(":p_OrderUnitsID"), 0).exec();
    Query items(db, QStringLiteral("Update OrderItems set ItemQuantityReceived =:p_ItemQuantityReceived, "
                                   "ItemReceived =:P_ItemReceived where OrderItemsID>0"));
    items.bind(QStringLiteral(":p_ItemQuantityReceived"), 0.0).bind(QStringLiteral(":P_ItemReceived"), false).exec();
    return true;
}

// Names compare without regard to case, beyond A to Z too.
QString nameKey(const QString &name)
{
    // Used both to detect duplicate users and to match order names to users. For example, "Ann"
    // and "ANN" give the same key, so they count as one user.
    return name.toCaseFolded();
}

// The users: the user of the settings as the administrator, then every old
// authoriser and every name that authorised an order, each once. All with a
// blank password, user level 3 and no spending limit.
bool addUsers(const QSqlDatabase &db, QString &failure)
{
    Query add(db, QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                 "AuthorisationLevel) values (:P_UserName, :P_UserPassword, :P_Administrator, "
                                 ":P_UserLevel, :P_AuthorisationLevel)"));
    // One prepared query is re-bound and run for each user. The lambda returns exec's result, so
    // the caller decides which failure text to give.
    auto insert = [&add](const QString &name, bool administrator) {
        return add.bind(QStringLiteral(":P_UserName"), name)
            .bind(QStringLiteral(":P_UserPassword"), QString())
            .bind(QStringLiteral(":P_Administrator"), administrator)
            .bind(QStringLiteral(":P_UserLevel"), 3)
            .bind(QStringLiteral(":P_AuthorisationLevel"), 0.0)
            .exec();
    };
    // The administrator is inserted even when the settings name is blank. The blank-name skip
    // below applies only to later names.
    const QString own = App().Settings.Name;
    if (!insert(own, true)) {
        failure = TranslateText(QStringLiteral("An error occurred while adding the Default User to the Users Table."));
        return false;
    }
    // A blank password is not kept: the log-in asks for one first.
    ShowAfterTransaction(db, TranslateText(QStringLiteral(
                                 "The User %1 has been added to the User List as an Administrator with a blank "
                                 "password.  You will be asked to set a password when you first log in as this "
                                 "User."))
                                 .arg(own));

    // Seeded with the administrator's key, so an authoriser spelled "ANN" is not added again when
    // the settings name is "Ann".
    QSet<QString> users{nameKey(own)};
    struct Source {
        const char *select;
        const char *column;
        QString failure;
    };
    // Read in this order, so authorisers are inserted before names that appear only on orders. A
    // select that fails stops the step with that source's own text.
    const Source sources[] = {
        {"select AuthoriserName from Authorisers order by AuthoriserID", "AuthoriserName",
         TranslateText(
             QStringLiteral("An error occurred while adding entries from the Authorisers Table to the Users Table."))},
        {"select distinct AuthorisedBy from SupplierOrders", "AuthorisedBy",
         TranslateText(QStringLiteral("An error occurred while adding AuthorisedBy entries from the SupplierOrders "
                                      "Table to the Users Table."))},
    };
    for (const Source &source : sources) {
        Query names(db, QLatin1String(source.select));
        if (!names.exec()) {
            failure = source.failure;
            return false;
        }
        while (names.next()) {
            const QString name = names.text(QLatin1String(source.column));
            // The first spelling met is the one stored. Later spellings that differ only in case
            // are skipped.
            if (name.isEmpty() || users.contains(nameKey(name)))
                continue;
            if (!insert(name, false)) {
                failure = TranslateText(QStringLiteral("An error occurred while adding the User %1 to the Users "
                                                       "Table."))
                              .arg(name);
                return false;
            }
            // The key is recorded only after a successful insert, so a failed name never blocks a
            // later row.
            users.insert(nameKey(name));
        }
    }
    return true;
}

// Every order is authorised by the user its old authoriser's name maps to,
// on its quote date (a quote request) or its creation date. An order that
// names nobody stays unauthorised; the user reads which.
bool authoriseOrders(UpgradeStepContext &context, QString &failure)
{
    const QSqlDatabase &db = context.db;
    // Maps the case-folded UserName to its UserID, so an order's AuthorisedBy finds its user
    // whatever its case.
    QHash<QString, qint64> userIDs;
    Query users(db, QStringLiteral("select UserID, UserName from Users order by UserID"));
    if (!users.exec()) {
        failure = TranslateText(
            QStringLiteral("An error occurred while updating the OrderAuthorised fields in the SupplierOrders Table."));
        return false;
    }
    while (users.next())
        userIDs.insert(nameKey(users.text(QStringLiteral("UserName"))), users.integer(QStringLiteral("UserID")));

    Query orders(db, QStringLiteral("select OrderID, AuthorisedBy, Quote, QuoteDate, QuoteNumber, "
                                    "OrderCreationDate, PurchaseOrderNo from SupplierOrders order by OrderID"));
    Query authorise(db, QStringLiteral("update SupplierOrders set OrderAuthorised = :p_OrderAuthorised, "
                                       "OrderAuthorisedBy = :p_OrderAuthorisedBy, "
                                       "OrderAuthorisedDate = :p_OrderAuthorisedDate where OrderID = :p_OrderID"));
    if (!orders.exec()) {
        failure = TranslateText(
            QStringLiteral("An error occurred while updating the OrderAuthorised fields in the SupplierOrders Table."));
        return false;
    }
    QStringList unauthorised;
    while (orders.next()) {
        const bool quote = orders.flag(QStringLiteral("Quote"));
        const QString name = orders.text(QStringLiteral("AuthorisedBy"));
        // A blank authoriser is listed by its QuoteNumber for a quote, or else its
        // PurchaseOrderNo, for the note at the end.
        if (name.isEmpty()) {
            unauthorised << orders.text(quote ? QStringLiteral("QuoteNumber") : QStringLiteral("PurchaseOrderNo"));
            continue;
        }
        const auto user = userIDs.constFind(nameKey(name));
        // addUsers, run first in copyColumnData, inserted every non-blank AuthorisedBy. A name
        // still without a user stops the step.
        if (user == userIDs.constEnd()) {
            failure = TranslateText(
                QStringLiteral("An error occurred while adding OrderAuthorisedID entries to the SupplierOrders Table."));
            return false;
        }
        // The date as it is stored, not read and written again.
        authorise.bind(QStringLiteral(":p_OrderAuthorised"), true)
            .bind(QStringLiteral(":p_OrderAuthorisedBy"), *user)
            .bind(QStringLiteral(":p_OrderAuthorisedDate"),
                  orders.value(quote ? QStringLiteral("QuoteDate") : QStringLiteral("OrderCreationDate")))
            .bind(QStringLiteral(":p_OrderID"), orders.integer(QStringLiteral("OrderID")));
        if (!authorise.exec()) {
            failure = TranslateText(QStringLiteral(
                "An error occurred while updating the OrderAuthorised fields in the SupplierOrders Table."));
            return false;
        }
    }
    // For example, two such orders give the heading, then a blank line, then "PO1, PO2".
    if (!unauthorised.isEmpty())
        context.notes << TranslateText(QStringLiteral("These Orders name no authoriser and have been left "
                                                      "unauthorised:"))
                             + QStringLiteral("\n\n") + unauthorised.join(QStringLiteral(", "));
    return true;
}

// The user's unit as the default, the common ones after it; every product
// takes the default.
bool addOrderUnits(UpgradeStepContext &context, QString &failure)
{
    const QSqlDatabase &db = context.db;
    // An empty UnitsLabel setting falls back to "unit(s)", so there is always a default label.
    const QString label = App().Settings.UnitsLabel.isEmpty() ? QStringLiteral("unit(s)") : App().Settings.UnitsLabel;
    // The true marks this unit as the default. A returned ID of zero or below means it could not
    // be found or added.
    const int unit = FindOrAddOrderUnit(label, true, db);
    if (unit <= 0) {
        failure = TranslateText(
            QStringLiteral("An error occurred while adding the default Order Units to the OrderUnits Table."));
        return false;
    }
    // Recorded only once the default unit exists. The common units' results are ignored.
    context.settingsChanges << [](TSettings &s) { s.InsertOrderUnitsDefaults = true; };
    // Each tells its own failure.
    for (const char *common : {"Feet", "Inches", "Metres", "Meters", "CuFt", "Gallons", "Litres", "Tonnes", "m3"})
        FindOrAddOrderUnit(QString::fromLatin1(common), false, db);
    // Every product with ProductID above zero takes the default unit's ID.
    Query products(db, QStringLiteral("Update Products set OrderUnitsID =:p_OrderUnitsID where ProductID>0"));
    if (!products.bind(QStringLiteral(":p_OrderUnitsID"), unit).exec()) {
        failure = TranslateText(
            QStringLiteral("An error occurred while adding the default Order Units to the Products Table entries."));
        return false;
    }
    return true;
}

bool copyColumnData(UpgradeStepContext &context, QString &failure)
{
    const QSqlDatabase &db = context.db;
    // Short-circuited in dependency order: orders need the users, and each helper sets its own
    // failure text before returning false.
    if (!addUsers(db, failure) || !authoriseOrders(context, failure) || !addOrderUnits(context, failure))
        return false;
    // A completed purchase order was received in full.
    Query received(db, QStringLiteral("update OrderItems set ItemReceived = 1, ItemQuantityReceived = Quantity "
                                      "where CustomerOrdersID in (select OrderID from SupplierOrders where "
                                      "OrderCompleted <> 0 and coalesce(Quote, 0) = 0)"));
    // This covers items of completed orders whose Quote is zero or NULL, thanks to coalesce. Their
    // received quantity copies the Quantity that is now REAL.
    if (!received.exec()) {
        failure = TranslateText(QStringLiteral("An error occurred while setting the Order Items Received status of "
                                               "Completed Orders in the OrderItems Table."));
        return false;
    }
    // Stamped only after every copy above succeeded, so a failed upgrade keeps the older version
    // string.
    Query version(db, QStringLiteral("Update Version set VersionStr = '4.0.0'"));
    if (!version.exec()) {
        failure = TranslateText(QStringLiteral("Failed to update VersionStr to 4.0.0"));
        return false;
    }
    return true;
}

// Each order keeps its newest PDF copy in the PDF folder; older copies and
// the copies of orders no longer there go to its archive. An archive
// database's orders are not the PDF folder's, so it leaves the folder alone.
bool archiveOldOrderPdfs(UpgradeStepContext &context, QString &failure)
{
    // Returning true counts the step as done when there is nothing to archive.
    if (context.isArchivedDatabase || !App().Settings.AutoSaveOrderPDF)
        return true;
    QString folderText;
    // FolderNotMade passes on the text that ArchiveOrderPdfFiles wrote to folderText. OrdersUnread
    // falls through to the generic message below.
    switch (ArchiveOrderPdfFiles(context.db, OrderPdfNames::OwnKind, &folderText)) {
    case OrderPdfArchiveStop::None:
        return true;
    case OrderPdfArchiveStop::FolderNotMade:
        failure = folderText;
        return false;
    case OrderPdfArchiveStop::OrdersUnread:
        break;
    }
    failure = TranslateText(QStringLiteral(
        "An error occurred while archiving the old Quote Request and Purchase Order PDF's using the SupplierOrders "
        "Table."));
    return false;
}

} // namespace

// Each entry pairs a progress label with its step function. The archive step carries its own
// numbered label instead of a shared one.
QList<UpgradeStep> UpgradeStepsFrom310()
{
    return {
        {addingTablesLabel(), addNewTables},
        {changingTablesLabel(), changeExistingTables},
        {settingPropertiesLabel(), setFieldProperties},
        {copyingDataLabel(), copyColumnData},
        {TranslateText(QStringLiteral("6.  Archiving old Quote Request and Purchase Order PDF's.")), archiveOldOrderPdfs},
    };
}
