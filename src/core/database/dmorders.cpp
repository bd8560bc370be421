/*
 * Holds the text of every named stored query and the join selects that read order and item rows,
 * and manages the one named database connection that runs them. The column lists feed qualified(),
 * which gives each selected column an explicit alias, so result names stay fixed however many
 * tables a join spans. buildStoredQueries() runs once, through storedQueries(), and the resulting
 * list is both the lookup table for findStoredQuery() and the order queryNames() reports. The
 * connection is registered by the constructor, opened and closed by open() and close(), and
 * removed by the destructor. query() pairs a fresh handle to that connection with a stored text.
 */
#include "core/database/dmorders.h"

#include "core/database/connection.h"

#include <QHash>
#include <QLoggingCategory>

// This only declares lcQuery; its definition has to exist once in another translation unit, or the
// qCWarning in queryText() fails to link.
Q_DECLARE_LOGGING_CATEGORY(lcQuery)

namespace {

// Column lists of the tables that joins read in full. A column named like an
// SQL word is quoted.
const QStringList &supplierOrdersColumns()
{
    // A function-local static is built on the first call, and C++11 makes that first build
    // thread-safe. The reference returned stays valid for the rest of the program, and the list
    // order is the column order of every select built from it.
    static const QStringList columns = {
        QStringLiteral("OrderID"), QStringLiteral("SupplierID"), QStringLiteral("PurchaseOrderNo"),
        QStringLiteral("SupplierOrderNo"), QStringLiteral("OrderName"), QStringLiteral("MasterStatesID"),
        QStringLiteral("ItemsCount"), QStringLiteral("OrderCreationDate"), QStringLiteral("OrderDueDate"),
        QStringLiteral("OrderAcknowledged"), QStringLiteral("OrderAckDate"), QStringLiteral("OrderCompleted"),
        QStringLiteral("OrderCompletionDate"), QStringLiteral("OrderInvoiced"), QStringLiteral("OrderInvoicedDate"),
        QStringLiteral("OrderPaid"), QStringLiteral("OrderPaidDate"), QStringLiteral("OrderCancelled"),
        QStringLiteral("OrderCancelledDate"), QStringLiteral("OrderCancelEmailSent"),
        QStringLiteral("OrderCancelEmailDate"), QStringLiteral("DeliveryCourier"), QStringLiteral("TrackingNumber"),
        QStringLiteral("CarrierID"), QStringLiteral("DeliveryLabelID"), QStringLiteral("DeliveryCost"),
        QStringLiteral("DeliveryPriceDescription"), QStringLiteral("DeliveryTax1"), QStringLiteral("DeliveryTax2"),
        QStringLiteral("DeliveryTax1Used"), QStringLiteral("DeliveryTax2Used"), QStringLiteral("DeliveryCompoundTax"),
        QStringLiteral("OrderCurrency"), QStringLiteral("PaymentMethodID"), QStringLiteral("PaymentMethod"),
        QStringLiteral("AdvancePayment"), QStringLiteral("OrderNoteEntry"), QStringLiteral("OrderDiscount"),
        QStringLiteral("AuthorisedBy"), QStringLiteral("PurchaserID"), QStringLiteral("PurchaserName"),
        QStringLiteral("DepartmentCode"), QStringLiteral("ShippingAddressID"), QStringLiteral("OrderOnHold"),
        QStringLiteral("OrderOnHoldDate"), QStringLiteral("Quote"), QStringLiteral("QuoteNumber"),
        QStringLiteral("QuoteDate"), QStringLiteral("PurchaseOrderDate"), QStringLiteral("OrderAuthorised"),
        QStringLiteral("OrderAuthorisedBy"), QStringLiteral("OrderAuthorisedDate"),
    };
    return columns;
}

// Every Customers column but its key.
const QStringList &customersColumns()
{
    // The key left out is SupplierID. In orderRowSelect() the order's own SupplierID carries it,
    // so there is only one result column of that name. customersSelect() adds it back as
    // CustomerKey.
    static const QStringList columns = {
        QStringLiteral("SalesContact"), QStringLiteral("CompanyName"), QStringLiteral("AccountNumber"),
        QStringLiteral("EmailAddress"), QStringLiteral("Title"), QStringLiteral("FirstName"),
        QStringLiteral("LastName"), QStringLiteral("Address1"), QStringLiteral("Address2"),
        QStringLiteral("Address3"), QStringLiteral("City"), QStringLiteral("Region"),
        QStringLiteral("PostalCode"), QStringLiteral("Country"), QStringLiteral("InvoiceAddress1"),
        QStringLiteral("InvoiceAddress2"), QStringLiteral("InvoiceAddress3"), QStringLiteral("InvoiceCity"),
        QStringLiteral("InvoiceRegion"), QStringLiteral("InvoicePostalCode"), QStringLiteral("InvoiceCountry"),
        QStringLiteral("WorkPhone"), QStringLiteral("WorkExtension"), QStringLiteral("HomePhone"),
        QStringLiteral("MobilePhone"), QStringLiteral("FaxNumber"), QStringLiteral("WebSite"),
        QStringLiteral("VATNumber"), QStringLiteral("Notes"), QStringLiteral("MaritalStatus"),
        QStringLiteral("SpouseName"), QStringLiteral("SpousesInterests"), QStringLiteral("ChildrenNames"),
        QStringLiteral("Hometown"), QStringLiteral("ContactsInterests"), QStringLiteral("ImportedType"),
        QStringLiteral("ImportFile"), QStringLiteral("CreationDate"), QStringLiteral("EditDate"),
        QStringLiteral("Valid"), QStringLiteral("SupplierNumber"), QStringLiteral("Discount"),
    };
    return columns;
}

// Both OrderItemsID and ProductID are here. That is why productsColumns() can drop the Products
// key without losing the link between item and product.
const QStringList &orderItemsColumns()
{
    static const QStringList columns = {
        QStringLiteral("OrderItemsID"), QStringLiteral("CustomerOrdersID"), QStringLiteral("ProductID"),
        QStringLiteral("StatesID"), QStringLiteral("Price"), QStringLiteral("Quantity"),
        QStringLiteral("Tax1Rate"), QStringLiteral("Tax2Rate"), QStringLiteral("Tax1Used"),
        QStringLiteral("Tax2Used"), QStringLiteral("ItemCompoundTax"), QStringLiteral("StockDecremented"),
        QStringLiteral("ItemQuantityReceived"), QStringLiteral("ItemReceived"),
    };
    return columns;
}

// Products columns of an item row: the key and the price would clash with
// the item's own, so the key is left out (the item has it) and the price is
// renamed in itemRowSelect().
const QStringList &productsColumns()
{
    // SupplierID appears here and not in the OrderItems list, so it needs no rename in
    // itemRowSelect().
    static const QStringList columns = {
        QStringLiteral("SupplierID"), QStringLiteral("OrderCode"), QStringLiteral("Description"),
        QStringLiteral("DefaultStateID"), QStringLiteral("Thumbnail"), QStringLiteral("Price2"),
        QStringLiteral("Price3"), QStringLiteral("PriceLabel1"), QStringLiteral("PriceLabel2"),
        QStringLiteral("PriceLabel3"), QStringLiteral("CategoryID"), QStringLiteral("StockLevel"),
        QStringLiteral("TrackStock"), QStringLiteral("PriceCurrency1"), QStringLiteral("PriceCurrency2"),
        QStringLiteral("PriceCurrency3"), QStringLiteral("HideProduct"), QStringLiteral("OrderUnitsID"),
        QStringLiteral("UserDescription"),
    };
    return columns;
}

const QStringList &emailStoreColumns()
{
    // "To" and "From" keep their double quotes. Through qualified() they become EmailStore."To" as
    // "To", and the quoted alias gives a result column named To.
    static const QStringList columns = {
        QStringLiteral("EMailID"), QStringLiteral("\"To\""), QStringLiteral("\"From\""),
        QStringLiteral("CC"), QStringLiteral("BCC"), QStringLiteral("Title"),
        QStringLiteral("Body"), QStringLiteral("HTMLBody"), QStringLiteral("DateSent"),
        QStringLiteral("OrderID"), QStringLiteral("SupplierID"), QStringLiteral("ProductID"),
        QStringLiteral("FileAttachments"),
    };
    return columns;
}

// "Table.Column as Column, ...": result names are only certain with an alias.
QString qualified(const QString &table, const QStringList &columns)
{
    // For example, qualified("Products", {"Price2", "Price3"}) gives "Products.Price2 as Price2,
    // Products.Price3 as Price3". An empty list gives an empty string.
    QStringList parts;
    parts.reserve(columns.size());
    for (const QString &column : columns)
        parts << table + u'.' + column + QStringLiteral(" as ") + column;
    return parts.join(QStringLiteral(", "));
}

// This overload exists so that brace lists of literals can be passed directly. Each name is read
// as Latin-1 before the QStringList overload builds the text.
QString qualified(const QString &table, std::initializer_list<const char *> columns)
{
    QStringList list;
    for (const char *column : columns)
        list << QString::fromLatin1(column);
    return qualified(table, list);
}

// name is the lookup key, compared exactly. sql may be empty, as it is for the two import entries.
struct StoredQuery
{
    QString name;
    QString sql;
};

// The order of the appends is the order queryNames() returns. Names are not checked for
// uniqueness: findStoredQuery() returns the first match, so a repeated name would hide any later
// entry with that name.
QList<StoredQuery> buildStoredQueries()
{
    // The same text is registered under three names (qryAddProductSupplierNames,
    // qryEditProductSupplierNames and qryProductImportSupplierNames).
    const QString supplierNames = QStringLiteral("select SupplierID, CompanyName from Customers order by CompanyName");
    QList<StoredQuery> q;
    // Built on itemRowSelect(), so each item of one order comes back with its product and unit
    // columns. Rows are sorted by item key.
    q.append({QStringLiteral("qryOrderItems"),
              TdmOrders::itemRowSelect()
                  + QStringLiteral(" where OrderItems.CustomerOrdersID = :P_CustomerOrdersID"
                                   " order by OrderItems.OrderItemsID")});
    q.append({QStringLiteral("qryProductLookup"),
              QStringLiteral("select * from Products where ProductID = :P_ProductID")});
    // The column list and the values list pair up one to one and in the same order, :P_To with
    // "To" through :P_FileAttachments with FileAttachments. "To" and "From" are quoted here just
    // as in emailStoreColumns().
    q.append({QStringLiteral("qryNewEmail"),
              QStringLiteral("insert into EmailStore (\"To\", \"From\", CC, BCC, Title, Body, HTMLBody, DateSent,"
                             " OrderID, SupplierID, ProductID, FileAttachments)"
                             " values (:P_To, :P_From, :P_CC, :P_BCC, :P_Title, :P_Body, :P_HTMLBody, :P_DateSent,"
                             " :P_OrderID, :P_SupplierID, :P_ProductID, :P_FileAttachments)")});
    q.append({QStringLiteral("qryAccountNumber"),
              QStringLiteral("select AccountNumber, SalesContact from Customers"
                             " where CompanyName = :P_companyname order by AccountNumber")});
    // distinct collapses the several contacts that can share one company name. like matches
    // whatever pattern the bound :p_name carries.
    q.append({QStringLiteral("qryCompanies"),
              QStringLiteral("select distinct CompanyName from Customers"
                             " where CompanyName like :p_name order by CompanyName")});
    q.append({QStringLiteral("qryExistingCustomer"),
              QStringLiteral("select SupplierID, AccountNumber, EmailAddress from Customers"
                             " where SalesContact = :P_SalesContact and CompanyName = :P_companyname"
                             " order by AccountNumber")});
    q.append({QStringLiteral("qryStateUpdate"),
              QStringLiteral("select * from States where StateID = :P_StateID")});
    // HideProduct = 0 keeps hidden products out of this lookup and out of qryOrderCode below.
    q.append({QStringLiteral("qryDescription"),
              QStringLiteral("select Description, OrderCode from Products"
                             " where Description like :p_name and SupplierID = :p_supplierid and HideProduct = 0"
                             " order by Description")});
    q.append({QStringLiteral("qryOrderCode"),
              QStringLiteral("select distinct Description, OrderCode from Products"
                             " where Description = :P_description and SupplierID = :p_supplierid"
                             " and HideProduct = 0 order by OrderCode")});
    q.append({QStringLiteral("qryOrderUpdate"),
              QStringLiteral("select * from SupplierOrders where OrderID = :P_OrderID")});
    // Reads a chosen subset of the order columns plus five supplier columns. The left join keeps
    // orders whose supplier row is missing, and for those the supplier columns come back NULL.
    // Rows are sorted by purchase-order number, highest first, with OrderID breaking ties.
    q.append({QStringLiteral("qryArchive"),
              QStringLiteral("select ")
                  + qualified(QStringLiteral("SupplierOrders"),
                              {"OrderID", "OrderCreationDate", "OrderCompletionDate", "SupplierOrderNo",
                               "PurchaseOrderNo", "OrderCompleted", "OrderDueDate", "OrderAckDate",
                               "OrderAcknowledged", "OrderInvoiced", "OrderInvoicedDate", "OrderPaid",
                               "OrderPaidDate", "OrderCurrency", "DeliveryCost", "DeliveryPriceDescription",
                               "PaymentMethod", "AdvancePayment", "OrderNoteEntry", "OrderDiscount",
                               "DeliveryTax1", "DeliveryTax1Used", "DeliveryTax2", "DeliveryTax2Used",
                               "DeliveryCompoundTax", "AuthorisedBy", "DepartmentCode", "OrderOnHold",
                               "OrderOnHoldDate", "Quote", "QuoteNumber", "QuoteDate", "PurchaseOrderDate"})
                  + QStringLiteral(", ")
                  + qualified(QStringLiteral("Customers"),
                              {"SalesContact", "AccountNumber", "CompanyName", "EmailAddress", "SupplierNumber"})
                  + QStringLiteral(" from SupplierOrders"
                                   " left join Customers on Customers.SupplierID = SupplierOrders.SupplierID"
                                   " order by SupplierOrders.PurchaseOrderNo desc, SupplierOrders.OrderID")});
    // The aliases are written out here instead of coming from qualified(). Because of the left
    // join, an item whose product row is gone still appears, with NULL OrderCode and Description.
    q.append({QStringLiteral("qryArchiveOrderItems"),
              QStringLiteral("select Products.OrderCode as OrderCode, Products.Description as Description,"
                             " OrderItems.Price as Price, OrderItems.Quantity as Quantity,"
                             " OrderItems.Tax1Rate as Tax1Rate, OrderItems.Tax1Used as Tax1Used,"
                             " OrderItems.Tax2Rate as Tax2Rate, OrderItems.Tax2Used as Tax2Used,"
                             " OrderItems.ItemCompoundTax as ItemCompoundTax"
                             " from OrderItems left join Products on Products.ProductID = OrderItems.ProductID"
                             " where OrderItems.CustomerOrdersID = :P_CustomerOrdersID"
                             " order by OrderItems.OrderItemsID")});
    q.append({QStringLiteral("qryCustomerFieldLookup"),
              QStringLiteral("select SalesContact, AccountNumber, CompanyName, EmailAddress, FirstName, LastName,"
                             " Address1, Address2, Address3, City, PostalCode, Region, Country,"
                             " InvoiceAddress1, InvoiceAddress2, InvoiceAddress3, InvoiceCity, InvoicePostalCode,"
                             " InvoiceRegion, InvoiceCountry, Title, MaritalStatus, SpouseName, SpousesInterests,"
                             " ChildrenNames, Hometown, ContactsInterests, Notes, CreationDate, EditDate, WebSite,"
                             " VATNumber, Valid, WorkPhone, WorkExtension, HomePhone, MobilePhone, FaxNumber,"
                             " Discount, SupplierNumber from Customers")});
    // The entry stays in the list so that hasQuery() and queryNames() report the name. queryText()
    // returns an empty string for it without the unknown-name warning.
    q.append({QStringLiteral("qryCustomerImportInsert"), QString()});
    // Reuses orderRowSelect(), so the row has the same columns as any other order row, filtered to
    // one OrderID.
    q.append({QStringLiteral("qryOrderDetailsByOrderID"),
              TdmOrders::orderRowSelect()
                  + QStringLiteral(" where SupplierOrders.OrderID = :P_OrderID"
                                   " order by SupplierOrders.OrderCreationDate desc")});
    // Unlike qryCustomerFieldLookup, this also reads ImportedType and ImportFile, and it qualifies
    // every column with its table.
    q.append({QStringLiteral("qryArchiveCustomers"),
              QStringLiteral("select ")
                  + qualified(QStringLiteral("Customers"),
                              {"SalesContact", "AccountNumber", "CompanyName", "EmailAddress", "FirstName",
                               "LastName", "Address1", "Address2", "Address3", "City", "PostalCode", "Region",
                               "Country", "InvoiceAddress1", "InvoiceAddress2", "InvoiceAddress3", "InvoiceCity",
                               "InvoicePostalCode", "InvoiceRegion", "InvoiceCountry", "Title", "MaritalStatus",
                               "SpouseName", "SpousesInterests", "ChildrenNames", "Hometown", "ContactsInterests",
                               "Notes", "CreationDate", "EditDate", "WebSite", "VATNumber", "Valid", "WorkPhone",
                               "WorkExtension", "HomePhone", "MobilePhone", "FaxNumber", "ImportedType",
                               "ImportFile", "SupplierNumber", "Discount"})
                  + QStringLiteral(" from Customers order by Customers.CompanyName")});
    q.append({QStringLiteral("qryArchiveProducts"),
              QStringLiteral("select ")
                  + qualified(QStringLiteral("Products"),
                              {"OrderCode", "Description", "Price", "PriceCurrency1", "PriceLabel1", "Price2",
                               "PriceCurrency2", "PriceLabel2", "Price3", "PriceCurrency3", "PriceLabel3",
                               "OrderUnitsID"})
                  + QStringLiteral(" from Products order by Products.OrderCode")});
    q.append({QStringLiteral("qryDeleteCustomerOrder"),
              QStringLiteral("delete from SupplierOrders where OrderID = :P_OrderID")});
    q.append({QStringLiteral("qryDeleteState"),
              QStringLiteral("delete from States where StateID = :P_StateID")});
    q.append({QStringLiteral("qryDeleteOrderItem"),
              QStringLiteral("delete from OrderItems where OrderItemsID = :P_OrderItemID")});
    q.append({QStringLiteral("qryDeleteProduct"),
              QStringLiteral("delete from Products where ProductID = :P_ProductID")});
    q.append({QStringLiteral("qryDeleteCustomer"),
              QStringLiteral("delete from Customers where SupplierID = :P_SupplierID")});
    q.append({QStringLiteral("qryProductFieldLookup"),
              QStringLiteral("select OrderCode, Description, Price, PriceLabel1, Price2, PriceLabel2, Price3,"
                             " PriceLabel3 from Products")});
    q.append({QStringLiteral("qryProductImportInsert"), QString()});
    q.append({QStringLiteral("qryExtraFields"),
              QStringLiteral("select EmailAddress, Title, FirstName, LastName, SalesContact, Address1, Address2,"
                             " Address3, Country, City, Region, PostalCode, WorkPhone, WorkExtension, HomePhone,"
                             " MobilePhone, FaxNumber, WebSite, VATNumber, SupplierNumber, Notes,"
                             " InvoiceAddress1, InvoiceAddress2, InvoiceAddress3, InvoiceCity, InvoiceRegion,"
                             " InvoiceCountry, InvoicePostalCode from Customers"
                             " where AccountNumber = :P_AccountNumber and CompanyName = :P_companyname"
                             " order by AccountNumber")});
    q.append({QStringLiteral("qryDeleteTask"),
              QStringLiteral("delete from Tasks where TaskID = :P_TaskID")});
    // Each of these "used" checks returns one row per referencing row. An empty result means
    // nothing refers to the key.
    q.append({QStringLiteral("qryIsProductUsed"),
              QStringLiteral("select OrderItemsID from OrderItems where ProductID = :P_ProductID")});
    q.append({QStringLiteral("qryIsCustomerUsed"),
              QStringLiteral("select OrderID from SupplierOrders where SupplierID = :P_SupplierID")});
    q.append({QStringLiteral("qryArchiveOrderTasks"),
              QStringLiteral("select TaskShort, TaskLong, CreatedDate, Completed, CompletedDate from Tasks"
                             " where OrderID = :P_OrderID order by TaskID")});
    q.append({QStringLiteral("qryAddProductSupplierNames"), supplierNames});
    q.append({QStringLiteral("qryIsCustomerUsedInProducts"),
              QStringLiteral("select ProductID from Products where SupplierID = :P_SupplierID")});
    q.append({QStringLiteral("qryEditProductSupplierNames"), supplierNames});
    q.append({QStringLiteral("qryProductImportSupplierNames"), supplierNames});
    // Lists the mails of one supplier and order together, sorted by mail key.
    q.append({QStringLiteral("qrySentEmailLog"),
              QStringLiteral("select * from EmailStore where SupplierID = :P_SupplierID and OrderID = :P_OrderID"
                             " order by EMailID")});
    q.append({QStringLiteral("qryLoadContactsList"),
              QStringLiteral("select * from Customers order by CompanyName desc")});
    q.append({QStringLiteral("qryContactsSupplierLookup"),
              QStringLiteral("select * from Customers where SupplierID = :P_SupplierID order by CompanyName")});
    q.append({QStringLiteral("qryProductExtraFields"),
              QStringLiteral("select Price, PriceLabel1, Price2, PriceLabel2, Price3, PriceLabel3 from Products"
                             " where Description = :P_Description and OrderCode = :P_OrderCode")});
    // Mails about no order (OrderID 0) stay out of the log; a mail whose
    // supplier row has gone is still listed.
    q.append({QStringLiteral("qryAllSentEmailsLog"),
              QStringLiteral("select ") + qualified(QStringLiteral("EmailStore"), emailStoreColumns())
                  + QStringLiteral(", ")
                  + qualified(QStringLiteral("SupplierOrders"), {"PurchaseOrderNo", "QuoteNumber", "Quote", "OrderName"})
                  + QStringLiteral(", ") + qualified(QStringLiteral("Customers"), {"CompanyName", "SalesContact"})
                  + QStringLiteral(" from EmailStore"
                                   " join SupplierOrders on SupplierOrders.OrderID = EmailStore.OrderID"
                                   " left join Customers on Customers.SupplierID = EmailStore.SupplierID"
                                   " order by EmailStore.DateSent desc, EmailStore.EMailID desc")});
    q.append({QStringLiteral("qryIsCarrierUsed"),
              QStringLiteral("select OrderID from SupplierOrders where CarrierID = :P_CarrierID")});
    q.append({QStringLiteral("qryDeleteCarrier"),
              QStringLiteral("delete from Carriers where CarrierID = :P_CarrierID")});
    // Returns every Version row in key order.
    q.append({QStringLiteral("qryDetectDatabaseVersion"),
              QStringLiteral("select * from Version order by VersionsID")});
    q.append({QStringLiteral("qryDeleteDeliveryPrice"),
              QStringLiteral("delete from DeliveryPrices where DeliveryPriceID = :P_PriceID")});
    q.append({QStringLiteral("qryDeliveryPrices"),
              QStringLiteral("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency)"
                             " values (:P_DeliveryPrice, :P_DeliveryPriceDescription, :P_DeliveryPriceCurrency)")});
    q.append({QStringLiteral("qryPaymentMethods"),
              QStringLiteral("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault)"
                             " values (:P_PaymentMethodDescription, :P_PaymentMethodDefault)")});
    q.append({QStringLiteral("qryDeletePaymentMethod"),
              QStringLiteral("delete from PaymentMethod where PaymentMethodID = :P_PaymentMethodID")});
    q.append({QStringLiteral("qryAuthorisedBy"),
              QStringLiteral("select * from Authorisers order by AuthoriserName")});
    q.append({QStringLiteral("qryDeleteAuthoriser"),
              QStringLiteral("delete from Authorisers where AuthoriserID = :P_AuthoriserID")});
    // Entries that share the same AuditDate are kept in a stable order by AuditID.
    q.append({QStringLiteral("qryAuditLog"),
              QStringLiteral("select AuditDate, Name, Detail from Audit order by AuditDate, AuditID")});
    q.append({QStringLiteral("qryDeleteShippingAddress"),
              QStringLiteral("delete from ShippingAddresses where ShippingID = :P_ShippingID")});
    q.append({QStringLiteral("qryShippingAddresses"),
              QStringLiteral("select * from ShippingAddresses order by CompanyName")});
    return q;
}

const QList<StoredQuery> &storedQueries()
{
    // The list is built once, on the first call, under C++11's thread-safe static initialisation.
    // The pointers that findStoredQuery() hands out stay valid for the life of the program.
    static const QList<StoredQuery> queries = buildStoredQueries();
    return queries;
}

const StoredQuery *findStoredQuery(const QString &name)
{
    // This is a linear scan with exact, case-sensitive comparison, so "qryauditlog" is not found.
    for (const StoredQuery &q : storedQueries()) {
        if (q.name == name)
            return &q;
    }
    return nullptr;
}

} // namespace

// Registers the connection only when no connection of that name exists yet. A second instance
// therefore reuses the one already registered.
TdmOrders::TdmOrders()
{
    if (!QSqlDatabase::contains(QLatin1String(ConnectionName)))
        addSqliteConnection(QLatin1String(ConnectionName));
}

TdmOrders::~TdmOrders()
{
    // Closing first means removeDatabase() drops a connection that is no longer in use.
    close();
    // No QSqlDatabase handle of ours is alive here, so the connection can go.
    QSqlDatabase::removeDatabase(QLatin1String(ConnectionName));
}

QSqlDatabase TdmOrders::dbKavelund()
{
    // Passing false for open means this call never tries to open the connection. If the name is
    // not registered (for example after the destructor has run), Qt returns an invalid
    // QSqlDatabase.
    return QSqlDatabase::database(QLatin1String(ConnectionName), false);
}

bool TdmOrders::open(const QString &path, QString *error)
{
    // path_ is set only on success, so after a failed open databasePath() still names the last
    // file that opened.
    QSqlDatabase db = dbKavelund();
    if (!openDatabaseFile(db, path, error))
        return false;
    path_ = path;
    return true;
}

void TdmOrders::close()
{
    QSqlDatabase db = dbKavelund();
    // The isOpen() check means closing an already closed or invalid connection does nothing.
    if (db.isOpen())
        db.close();
}

bool TdmOrders::isOpen() const
{
    // Reads the state through a fresh handle on every call, so it always follows the shared
    // connection, whoever opened it.
    return dbKavelund().isOpen();
}

QStringList TdmOrders::queryNames()
{
    // Names come out in the order of buildStoredQueries().
    QStringList names;
    for (const StoredQuery &q : storedQueries())
        names << q.name;
    return names;
}

bool TdmOrders::hasQuery(const QString &name)
{
    // The import entries with empty text also count as present.
    return findStoredQuery(name) != nullptr;
}

QString TdmOrders::queryText(const QString &name)
{
    const StoredQuery *q = findStoredQuery(name);
    // An unknown name logs the warning and returns an empty string. query() then passes that empty
    // text on to Query.
    if (!q) {
        qCWarning(lcQuery) << "no stored query" << name;
        return {};
    }
    return q->sql;
}

Query TdmOrders::query(const QString &name)
{
    // Each call takes a new handle to the shared connection together with the stored text. Nothing
    // is cached between calls.
    return Query(dbKavelund(), queryText(name));
}

QString TdmOrders::orderRowSelect()
{
    // Because customersColumns() leaves out SupplierID, every result name is unique, for example
    // SupplierOrders.OrderID as OrderID next to Customers.CompanyName as CompanyName. The left
    // join keeps an order without a supplier row, and its Customers columns come back NULL.
    return QStringLiteral("select ") + qualified(QStringLiteral("SupplierOrders"), supplierOrdersColumns())
        + QStringLiteral(", ") + qualified(QStringLiteral("Customers"), customersColumns())
        + QStringLiteral(" from SupplierOrders"
                         " left join Customers on Customers.SupplierID = SupplierOrders.SupplierID");
}

QString TdmOrders::supplierOrdersSelect()
{
    // Uses the same order column list as orderRowSelect(), with no join.
    return QStringLiteral("select ") + qualified(QStringLiteral("SupplierOrders"), supplierOrdersColumns())
        + QStringLiteral(" from SupplierOrders");
}

QString TdmOrders::customersSelect()
{
    // The key is selected first as CustomerKey, because the column list itself leaves it out.
    return QStringLiteral("select Customers.SupplierID as CustomerKey, ")
        + qualified(QStringLiteral("Customers"), customersColumns()) + QStringLiteral(" from Customers");
}

QString TdmOrders::orderItemsSelect()
{
    // Uses the same item column list as itemRowSelect(), with no join.
    return QStringLiteral("select ") + qualified(QStringLiteral("OrderItems"), orderItemsColumns())
        + QStringLiteral(" from OrderItems");
}

QString TdmOrders::productsSelect()
{
    // The key comes first as ProductKey, and the left join to OrderUnits keeps products with no
    // unit, whose OrderUnitsLabel is then NULL.
    return QStringLiteral("select Products.ProductID as ProductKey, ")
        + qualified(QStringLiteral("Products"), productsColumns())
        + QStringLiteral(", OrderUnits.OrderUnitsLabel as OrderUnitsLabel from Products"
                         " left join OrderUnits on OrderUnits.OrderUnitsID = Products.OrderUnitsID");
}

QString TdmOrders::itemRowSelect()
{
    // The item's own Price keeps the name Price, while the product's becomes ProductPrice. The
    // joins are chained, so an item whose product is missing also gets a NULL OrderUnitsLabel.
    return QStringLiteral("select ") + qualified(QStringLiteral("OrderItems"), orderItemsColumns())
        + QStringLiteral(", ") + qualified(QStringLiteral("Products"), productsColumns())
        + QStringLiteral(", Products.Price as ProductPrice, OrderUnits.OrderUnitsLabel as OrderUnitsLabel"
                         " from OrderItems"
                         " left join Products on Products.ProductID = OrderItems.ProductID"
                         " left join OrderUnits on OrderUnits.OrderUnitsID = Products.OrderUnitsID");
}
