#include "orders/orderloader.h"

#include "core/database/sqliterows.h"
#include "core/translation.h"

// The full search: which orders a term finds in the ticked groups of texts,
// kept until the search changes.

namespace {

// The statement that finds the OrderIDs a full search matches: the order's
// and its supplier's columns, the product texts of its lines, its memos and
// its sent e-mails, each group only when ticked. contains_text is
// ContainsSearchTerm on SQLite's side; :p_Term is the term.
QString searchHitsStatement(const TOrderSearch &s)
{
    auto any = [](std::initializer_list<const char *> columns) {
        QStringList tests;
        for (const char *c : columns)
            tests << QStringLiteral("contains_text(%1, :p_Term)").arg(QLatin1String(c));
        return QLatin1Char('(') + tests.join(QLatin1String(" or ")) + QLatin1Char(')');
    };
    QStringList orderTests;
    if (s.OrderDetails)
        orderTests << any({"SupplierOrders.PurchaseOrderNo", "SupplierOrders.SupplierOrderNo",
                           "SupplierOrders.DeliveryCourier", "SupplierOrders.TrackingNumber",
                           "SupplierOrders.OrderNoteEntry", "SupplierOrders.OrderName",
                           // An order without a known authoriser has no authoriser
                           // text to match; a stand-in such as "User Not Found"
                           // would match every one.
                           "(select Users.UserName from Users where Users.UserID = SupplierOrders.OrderAuthorisedBy)",
                           "SupplierOrders.PaymentMethod", "SupplierOrders.DeliveryPriceDescription",
                           "SupplierOrders.PurchaserName", "SupplierOrders.QuoteNumber"});
    if (s.SupplierDetails)
        orderTests << any({"Customers.AccountNumber", "Customers.SalesContact",
                           // The list names an order whose supplier is gone so.
                           "case when Customers.SupplierID is null then :p_MissingSupplier else Customers.CompanyName end",
                           "Customers.EmailAddress", "Customers.FaxNumber", "Customers.MobilePhone",
                           "Customers.HomePhone", "Customers.WorkExtension", "Customers.WorkPhone", "Customers.Country",
                           "Customers.Region", "Customers.PostalCode", "Customers.City", "Customers.Address1",
                           "Customers.Address2", "Customers.Address3", "Customers.LastName", "Customers.FirstName",
                           "Customers.Title", "Customers.VATNumber", "Customers.Notes", "Customers.WebSite"});
    QStringList parts;
    if (!orderTests.isEmpty())
        parts << QStringLiteral("select SupplierOrders.OrderID from SupplierOrders"
                                " left join Customers on Customers.SupplierID = SupplierOrders.SupplierID where ")
                + orderTests.join(QLatin1String(" or "));
    // A line counts through its product's texts: the products are looked
    // through, not the lines.
    if (s.OrderItemDetails)
        parts << QStringLiteral("select OrderItems.CustomerOrdersID from OrderItems where OrderItems.ProductID in"
                                " (select Products.ProductID from Products where ")
                + any({"Products.OrderCode", "Products.Description"}) + QLatin1Char(')');
    if (s.OrderMemos)
        parts << QStringLiteral("select Tasks.OrderID from Tasks where contains_text(Tasks.TaskShort, :p_Term)");
    if (s.OrderEmails)
        parts << QStringLiteral("select EmailStore.OrderID from EmailStore where ")
                + any({"EmailStore.\"To\"", "EmailStore.\"From\"", "EmailStore.CC", "EmailStore.BCC",
                       "EmailStore.Title", "EmailStore.Body", "EmailStore.HTMLBody", "EmailStore.FileAttachments"});
    return parts.join(QLatin1String("\nunion all "));
}

bool sameSearch(const TOrderSearch &a, const TOrderSearch &b)
{
    return a.Term == b.Term && a.OrderDetails == b.OrderDetails && a.SupplierDetails == b.SupplierDetails
        && a.OrderItemDetails == b.OrderItemDetails && a.OrderMemos == b.OrderMemos && a.OrderEmails == b.OrderEmails;
}

} // namespace

bool ContainsSearchTerm(const QString &term, const QString &text)
{
    if (term.isEmpty())
        return false;
    // Case folding covers every letter, not only A to Z as SQLite's NOCASE.
    return text.contains(term, Qt::CaseInsensitive);
}

const QSet<int> &TOrderLoader::SearchHits(const TOrderSearch &search)
{
    if (hits_.valid && sameSearch(hits_.search, search))
        return hits_.ids;
    hits_ = SearchHitsKept();
    hits_.valid = true;
    hits_.search = search;
    const QString sql = searchHitsStatement(search);
    if (search.Term.isEmpty() || sql.isEmpty() || !RegisterContainsText(db_))
        return hits_.ids;
    SqliteRows r(db_, sql);
    r.bind(QStringLiteral(":p_Term"), search.Term);
    if (search.SupplierDetails)
        r.bind(QStringLiteral(":p_MissingSupplier"), TranslateText(QLatin1String(MissingSupplierText)));
    while (r.next())
        hits_.ids.insert(r.integer(0));
    if (!r.ok())
        hits_.ids.clear();
    return hits_.ids;
}

bool TOrderLoader::MatchesSearchTerm(const TOrder &o, const TOrderSearch &search)
{
    return !search.Active || SearchHits(search).contains(o.OrderID);
}
