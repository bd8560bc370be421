/*
 * Adds, finds and removes supplier rows of the Customers table and product rows of Products on the
 * database each call is given. Inserts bind every field into one statement inside a
 * TransactionScope and return the key the database generated. Look-ups go through
 * lastSupplierWith, which asks KeysWithTexts for matching SupplierIDs. Deletes hand UsedBy checks
 * and a delete statement to the row-deletion helpers. Failures are reported through tell, and each
 * operation then returns its own failure value rather than throwing.
 */
#include "supplierrows.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "platform/clock.h"
#include "rowlookup.h"

namespace {

// Also from inside a caller's transaction: the message waits until it has ended.
void tell(const QSqlDatabase &db, const char *text)
{
    ShowAfterTransaction(db, TranslateText(QString::fromUtf8(text)));
}

// Shared by the key look-up, the company index load and the contact read, so each of them reports
// a failed check with the same translated text.
constexpr const char *CheckingSupplierFailed = "An error occurred while checking for an Existing Supplier Entry.";

// The highest key among the suppliers whose columns hold the texts; -1 when
// there is none or after an error (the user is told).
int lastSupplierWith(const QSqlDatabase &db, const QList<ColumnText> &texts)
{
    QList<qint64> keys;
    // A false return means the query itself failed, which is reported here; a successful query
    // with no match leaves keys empty and is not reported.
    if (!KeysWithTexts(db, QStringLiteral("Customers"), QStringLiteral("SupplierID"), texts, keys)) {
        tell(db, CheckingSupplierFailed);
        return -1;
    }
    // An empty list and a failed query both give -1, so a caller can only tell them apart by
    // whether a message was shown. The last key of the list is taken and narrowed from qint64 to
    // int; with keys {12, 40} the result is 40.
    return keys.isEmpty() ? -1 : int(keys.last());
}

} // namespace

int InsertSupplier(const TNewSupplier &s, const QSqlDatabase &db)
{
    // fail shows the message and passes its argument through, so each exit picks 0 (database
    // error) or -1 (no key came back) while the user sees the same text.
    auto fail = [&db](int result) {
        tell(db, "An Error occurred while adding the New Supplier.");
        return result;
    };
    // Opened before the statement so the insert and the key read share one transaction; every
    // return before tx.commit() leaves it uncommitted.
    TransactionScope tx(db);
    if (!tx.begun())
        return fail(0);
    Query q(db, QStringLiteral(
                    "insert into Customers (SalesContact, AccountNumber, CompanyName, EmailAddress, Notes, FaxNumber, "
                    "MobilePhone, HomePhone, WorkExtension, WorkPhone, Country, Region, PostalCode, City, Address1, "
                    "Address2, Address3, LastName, FirstName, Title, SpouseName, Hometown, CreationDate, EditDate, "
                    "WebSite, VATNumber, SupplierNumber, Discount) "
                    "values (:P_SalesContact, :P_AccountNumber, :P_CompanyName, :P_EmailAddress, :P_Notes, "
                    ":P_FaxNumber, :P_MobilePhone, :P_HomePhone, :P_WorkExtension, :P_WorkPhone, :P_Country, "
                    ":P_Region, :P_PostalCode, :P_City, :P_Address1, :P_Address2, :P_Address3, :P_LastName, "
                    ":P_FirstName, :P_Title, :P_SpouseName, :P_Hometown, :P_CreationDate, :P_EditDate, :P_WebSite, "
                    ":P_VATNumber, :P_SupplierNumber, :P_Discount)"));
    // Read once so a new row's CreationDate and EditDate hold the identical moment.
    const QDateTime now = Clock::now();
    q.bind(QStringLiteral(":P_SalesContact"), s.SalesContact)
        .bind(QStringLiteral(":P_AccountNumber"), s.AccountNumber)
        .bind(QStringLiteral(":P_CompanyName"), s.CompanyName)
        .bind(QStringLiteral(":P_EmailAddress"), s.EmailAddress)
        .bind(QStringLiteral(":P_Notes"), s.Notes)
        .bind(QStringLiteral(":P_FaxNumber"), s.FaxNumber)
        .bind(QStringLiteral(":P_MobilePhone"), s.MobilePhone)
        .bind(QStringLiteral(":P_HomePhone"), s.HomePhone)
        .bind(QStringLiteral(":P_WorkExtension"), s.WorkExtension)
        .bind(QStringLiteral(":P_WorkPhone"), s.WorkPhone)
        .bind(QStringLiteral(":P_Country"), s.Country)
        .bind(QStringLiteral(":P_Region"), s.Region)
        .bind(QStringLiteral(":P_PostalCode"), s.PostalCode)
        .bind(QStringLiteral(":P_City"), s.City)
        .bind(QStringLiteral(":P_Address1"), s.Address1)
        .bind(QStringLiteral(":P_Address2"), s.Address2)
        .bind(QStringLiteral(":P_Address3"), s.Address3)
        .bind(QStringLiteral(":P_LastName"), s.LastName)
        .bind(QStringLiteral(":P_FirstName"), s.FirstName)
        .bind(QStringLiteral(":P_Title"), s.Title)
        .bind(QStringLiteral(":P_SpouseName"), s.SpouseName)
        .bind(QStringLiteral(":P_Hometown"), s.Hometown)
        .bind(QStringLiteral(":P_CreationDate"), now)
        .bind(QStringLiteral(":P_EditDate"), now)
        .bind(QStringLiteral(":P_WebSite"), s.WebSite)
        .bind(QStringLiteral(":P_VATNumber"), s.VATNumber)
        .bind(QStringLiteral(":P_SupplierNumber"), s.SupplierNumber)
        .bind(QStringLiteral(":P_Discount"), s.Discount);
    // A statement that did not prepare is refused before exec; both count as a database error and
    // give 0.
    if (!q.isPrepared() || !q.exec())
        return fail(0);
    const qint64 id = q.lastInsertId();
    // A key of 0 or less is treated as no key at all and gives -1, returned before the commit is
    // attempted.
    if (id <= 0)
        return fail(-1);
    // A failed commit gives 0, like the other database errors, even though the insert itself ran.
    if (!tx.commit())
        return fail(0);
    return int(id);
}

int FindSupplier(const QString &salesContact, const QString &companyName, const QString &emailAddress,
                 const QSqlDatabase &db)
{
    // The three column texts are passed together, so one row has to match all of them.
    return lastSupplierWith(db, {{QStringLiteral("SalesContact"), salesContact},
                                 {QStringLiteral("CompanyName"), companyName},
                                 {QStringLiteral("EmailAddress"), emailAddress}});
}

int FindSupplierByCompanyName(const QString &companyName, QString &emailAddress, QString &salesContact,
                              const QSqlDatabase &db)
{
    const int id = lastSupplierWith(db, {{QStringLiteral("CompanyName"), companyName}});
    // The contact is read only once a key was found. If that read fails, the key is dropped and -1
    // returned; ReadSupplierContact has already told the user, so each failure shows one message.
    if (id < 0 || !ReadSupplierContact(id, emailAddress, salesContact, db))
        return -1;
    return id;
}

bool LoadSupplierCompanies(TextKeyIndex &index, const QSqlDatabase &db, TextKeyIndex::Renames renames)
{
    // The index is filled from Customers, keyed by SupplierID with CompanyName as its text;
    // renames is passed on unchanged.
    if (index.load(db, QStringLiteral("Customers"), QStringLiteral("SupplierID"), QStringLiteral("CompanyName"), renames))
        return true;
    tell(db, CheckingSupplierFailed);
    return false;
}

bool ReadSupplierContact(int supplierID, QString &emailAddress, QString &salesContact, const QSqlDatabase &db)
{
    // A missing row and a failed query both make first() false below and are reported with the
    // same message.
    Query q(db, QStringLiteral("select EmailAddress, SalesContact from Customers where SupplierID = :id"));
    q.bind(QStringLiteral(":id"), supplierID);
    if (!q.isPrepared() || !q.first()) {
        tell(db, CheckingSupplierFailed);
        return false;
    }
    // The out-arguments are written only after the row was read, so a failure leaves the caller's
    // values untouched.
    emailAddress = q.text(QStringLiteral("EmailAddress"));
    salesContact = q.text(QStringLiteral("SalesContact"));
    return true;
}

std::optional<double> SupplierDiscount(int supplierID, const QSqlDatabase &db)
{
    Query q(db, QStringLiteral("select Discount from Customers where SupplierID = :p_SupplierID"));
    q.bind(QStringLiteral(":p_SupplierID"), supplierID);
    // Unlike the other reads this one stays silent: a missing supplier and a failed query both
    // give nullopt, and the caller decides what to tell the user.
    if (!q.isPrepared() || !q.first())
        return std::nullopt;
    return q.number(QStringLiteral("Discount"));
}

bool DeleteSupplierIfUnused(int supplierID, const QSqlDatabase &db)
{
    // Every outcome other than Deleted, including a supplier that is in use, becomes false.
    return DeleteSupplierRowIfUnused(supplierID, db) == RowDeletion::Deleted;
}

RowDeletion DeleteSupplierRowIfUnused(int supplierID, const QSqlDatabase &db)
{
    // The use check stops at the first answer that is not Free. Orders are asked first, and
    // products only when no order refers to the supplier. An error from the orders query is
    // returned as it stands, so products are then never queried.
    auto use = [&] {
        const RowUse inOrders = UsedBy(
            db, QStringLiteral("select OrderID from SupplierOrders where SupplierID = :key limit 1"), supplierID);
        if (inOrders != RowUse::Free)
            return inOrders;
        return UsedBy(db, QStringLiteral("select ProductID from Products where SupplierID = :key limit 1"),
                      supplierID);
    };
    // The first message is the one for a failed use check, the second the one for a failed delete.
    return DeleteRowIfUnused(db, use, QStringLiteral("delete from Customers where SupplierID = :key"), supplierID,
                          QStringLiteral("An error occurred while attempting to check if the Supplier was being used."),
                          QStringLiteral("An error occurred while deleting the Supplier."));
}

int InsertProduct(const TNewProduct &p, const QSqlDatabase &db)
{
    // Every failure here gives 0. Unlike InsertSupplier, a missing key is not told apart from a
    // database error.
    auto fail = [&db] {
        tell(db, "An Error occurred while adding the New Product.");
        return 0;
    };
    // The labels' columns are 50 wide: a longer label is refused, not cut.
    for (const QString *label : {&p.PriceLabel1, &p.PriceLabel2, &p.PriceLabel3})
        if (label->size() > PriceLabelWidth)
            return fail();
    // The labels are checked before the transaction is opened, so a refused product, for example
    // one with a 51-character label, never starts one.
    TransactionScope tx(db);
    if (!tx.begun())
        return fail();
    Query q(db, QStringLiteral(
                    "insert into Products (Description, OrderCode, Price, DefaultStateID, SupplierID, Price2, Price3, "
                    "PriceLabel1, PriceLabel2, PriceLabel3, PriceCurrency1, PriceCurrency2, PriceCurrency3, "
                    "OrderUnitsID, UserDescription, HideProduct) "
                    "values (:P_Description, :P_OrderCode, :P_Price, :P_DefaultStateID, :P_SupplierID, :P_Price2, "
                    ":P_Price3, :P_PriceLabel1, :P_PriceLabel2, :P_PriceLabel3, :P_PriceCurrency1, "
                    ":P_PriceCurrency2, :P_PriceCurrency3, :P_OrderUnitsID, :P_UserDescription, :P_HideProduct)"));
    q.bind(QStringLiteral(":P_Description"), p.Description)
        .bind(QStringLiteral(":P_OrderCode"), p.OrderCode)
        .bind(QStringLiteral(":P_Price"), p.Price)
        .bind(QStringLiteral(":P_DefaultStateID"), p.DefaultStateID)
        .bind(QStringLiteral(":P_SupplierID"), p.SupplierID)
        .bind(QStringLiteral(":P_Price2"), p.Price2)
        .bind(QStringLiteral(":P_Price3"), p.Price3)
        .bind(QStringLiteral(":P_PriceLabel1"), p.PriceLabel1)
        .bind(QStringLiteral(":P_PriceLabel2"), p.PriceLabel2)
        .bind(QStringLiteral(":P_PriceLabel3"), p.PriceLabel3)
        .bind(QStringLiteral(":P_PriceCurrency1"), p.PriceCurrency1)
        .bind(QStringLiteral(":P_PriceCurrency2"), p.PriceCurrency2)
        .bind(QStringLiteral(":P_PriceCurrency3"), p.PriceCurrency3)
        .bind(QStringLiteral(":P_OrderUnitsID"), p.OrderUnitsID)
        .bind(QStringLiteral(":P_UserDescription"), p.UserDescription)
        .bind(QStringLiteral(":P_HideProduct"), p.HideProduct);
    if (!q.isPrepared() || !q.exec())
        return fail();
    const qint64 id = q.lastInsertId();
    // A key of 0 or less and a failed commit both end in fail(), and the commit is attempted only
    // for a positive key.
    if (id <= 0 || !tx.commit())
        return fail();
    return int(id);
}

bool DeleteProductIfUnused(int productID, const QSqlDatabase &db)
{
    return DeleteIfUnused(
        db,
        [&] {
            // limit 1: a single order item is enough to keep the product, so the query never reads
            // more than one row.
            return UsedBy(db, QStringLiteral("select OrderItemsID from OrderItems where ProductID = :key limit 1"),
                          productID);
        },
        QStringLiteral("delete from Products where ProductID = :key"), productID,
        QStringLiteral("An error occurred while attempting to check if the Product was in use."),
        QStringLiteral("An error occurred while deleting the Product"));
}
