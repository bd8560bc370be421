// The data module's stored queries, run against a small sample database.

#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "support/testdb.h"

#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>

// Each test gets a fresh sample database in init and loses it in cleanup. Deletes and inserts made
// by one test therefore never reach another. Queries are fetched by name from TdmOrders and run on
// its dbKavelund connection.
class TstDmOrders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAreUniqueAndKnown();
    void everyStoredQueryRuns_data();
    void everyStoredQueryRuns();

    void contactsListIsDescending();
    void orderDetailsCarryEveryOrderAndSupplierColumn();
    void orderWithoutSupplierRowIsKept();
    void itemRowsKeepLinesWithoutProduct();
    void productChoosersSkipHiddenProducts();
    void sentEmailsLog();
    void archiveColumnsInExportOrder_data();
    void archiveColumnsInExportOrder();
    void versionQueryReadsTheVersionRow();
    void auditLogOldestFirst();
    void deleteOrderRemovesOnlyThatOrder();
    void appendQueries();

private:
    static QStringList columnNames(const QString &table);
    static QStringList fieldNames(Query &q);

    // Reset in cleanup so each test's database is closed before the next init creates another.
    std::unique_ptr<TestDb::TempDatabase> db_;
};

void TstDmOrders::initTestCase()
{
    // Every test needs the SQLite driver, so the whole run stops here without it.
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
}

void TstDmOrders::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    // Prints the setup error so a failed database build is readable.
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
}

void TstDmOrders::cleanup()
{
    db_.reset();
}

QStringList TstDmOrders::columnNames(const QString &table)
{
    QStringList names;
    QSqlQuery q(TdmOrders::dbKavelund());
    q.exec(QStringLiteral("select name from pragma_table_info('%1')").arg(table));
    while (q.next())
        names << q.value(0).toString();
    return names;
}

QStringList TstDmOrders::fieldNames(Query &q)
{
    // Names come from the result's record, so they follow the select's column order.
    const QSqlRecord record = q.raw().record();
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

void TstDmOrders::namesAreUniqueAndKnown()
{
    const QStringList names = TdmOrders::queryNames();
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // Exactly 50 stored queries, each named with the qry prefix.
    QCOMPARE(names.size(), 50);
    for (const QString &name : names) {
        QVERIFY(name.startsWith(QLatin1String("qry")));
        QVERIFY(TdmOrders::hasQuery(name));
    }
    // An unknown name gives no match, empty text and an unprepared Query, rather than an error.
    QVERIFY(!TdmOrders::hasQuery(QStringLiteral("qryNoSuchThing")));
    QVERIFY(TdmOrders::queryText(QStringLiteral("qryNoSuchThing")).isEmpty());
    QVERIFY(!TdmOrders::query(QStringLiteral("qryNoSuchThing")).isPrepared());
}

void TstDmOrders::everyStoredQueryRuns_data()
{
    QTest::addColumn<QString>("name");
    // One data row per stored name, so any query added to the list is run automatically.
    for (const QString &name : TdmOrders::queryNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TstDmOrders::everyStoredQueryRuns()
{
    QFETCH(QString, name);
    const QString sql = TdmOrders::queryText(name);
    // These two inserts have no stored text and must stay empty.
    if (name == QLatin1String("qryCustomerImportInsert") || name == QLatin1String("qryProductImportInsert")) {
        QVERIFY2(sql.isEmpty(), "the import supplies this text itself");
        return;
    }
    QVERIFY(!sql.isEmpty());
    // A query containing '*' may not also contain " join ", so joins must list their columns
    // explicitly.
    QVERIFY2(!sql.contains(QLatin1String("*")) || !sql.contains(QLatin1String(" join ")),
             "a join names its columns");
    // Run it for real, with every parameter bound, and undo what it wrote.
    TransactionScope tx(TdmOrders::dbKavelund());
    // Writes made below stay inside this transaction scope.
    QVERIFY(tx.begun());
    Query q = TdmOrders::query(name);
    QVERIFY2(q.isPrepared(), qPrintable(q.errorText()));
    // Each ':name' in the SQL is found by pattern and bound to 1. For example, :P_OrderID gets 1,
    // which is enough for the statement to prepare and execute.
    static const QRegularExpression parameter(QStringLiteral(":[A-Za-z_][A-Za-z0-9_]*"));
    auto it = parameter.globalMatch(sql);
    while (it.hasNext())
        q.bind(it.next().captured(0), 1);
    QVERIFY2(q.exec(), qPrintable(q.errorText()));
}

void TstDmOrders::contactsListIsDescending()
{
    Query q = TdmOrders::query(QStringLiteral("qryLoadContactsList"));
    QVERIFY(q.exec());
    QStringList companies;
    while (q.next())
        companies << q.text(QStringLiteral("CompanyName"));
    // The three sample companies come back in descending name order.
    QCOMPARE(companies, (QStringList{"Cedar Tools", "Birch Office Supply", "Alder Components Ltd"}));
}

void TstDmOrders::orderDetailsCarryEveryOrderAndSupplierColumn()
{
    Query q = TdmOrders::query(QStringLiteral("qryOrderDetailsByOrderID"));
    QVERIFY(q.bind(QStringLiteral(":P_OrderID"), 2).first());
    // Expected fields: all SupplierOrders columns, then the Customers columns without SupplierID,
    // so SupplierID appears once, at the order's position.
    QStringList expected = columnNames(QStringLiteral("SupplierOrders"));
    QStringList supplier = columnNames(QStringLiteral("Customers"));
    supplier.removeAll(QStringLiteral("SupplierID"));
    expected += supplier;
    QCOMPARE(fieldNames(q), expected);
    QCOMPARE(q.integer(QStringLiteral("OrderID")), qint64(2));
    QCOMPARE(q.integer(QStringLiteral("SupplierID")), qint64(2));
    QCOMPARE(q.text(QStringLiteral("PurchaseOrderNo")), QStringLiteral("PO-1002"));
    QCOMPARE(q.text(QStringLiteral("CompanyName")), QStringLiteral("Birch Office Supply"));
    QVERIFY(q.flag(QStringLiteral("OrderCompleted")));
    QCOMPARE(q.date(QStringLiteral("OrderCreationDate")), QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
    // Order 2 yields exactly one row.
    QVERIFY(!q.next());
}

void TstDmOrders::orderWithoutSupplierRowIsKept()
{
    Query remove = TdmOrders::query(QStringLiteral("qryDeleteCustomer"));
    // Removes supplier 2 while its order 2 stays.
    QVERIFY(remove.bind(QStringLiteral(":P_SupplierID"), 2).exec());
    Query q = TdmOrders::query(QStringLiteral("qryOrderDetailsByOrderID"));
    QVERIFY2(q.bind(QStringLiteral(":P_OrderID"), 2).first(), "the order stays visible without its supplier");
    QCOMPARE(q.integer(QStringLiteral("SupplierID")), qint64(2));
    QCOMPARE(q.text(QStringLiteral("CompanyName")), QString());
    // Ends the open result before the next query runs.
    q.finish();
    // The record export is the exception: it holds only orders with their supplier.
    Query archive = TdmOrders::query(QStringLiteral("qryArchive"));
    QVERIFY(archive.exec());
    QList<qint64> exported;
    while (archive.next())
        exported << archive.integer(QStringLiteral("OrderID"));
    // The export drops order 2, whose supplier is gone, leaving orders 1 and 3.
    QCOMPARE(exported, (QList<qint64>{1, 3}));
}

void TstDmOrders::itemRowsKeepLinesWithoutProduct()
{
    Query remove = TdmOrders::query(QStringLiteral("qryDeleteProduct"));
    // Removes product 2 while its order line stays.
    QVERIFY(remove.bind(QStringLiteral(":P_ProductID"), 2).exec());
    Query q = TdmOrders::query(QStringLiteral("qryOrderItems"));
    QVERIFY(q.bind(QStringLiteral(":P_CustomerOrdersID"), 1).exec());
    struct Line { qint64 product; QString code; double price; QString unit; };
    QList<Line> lines;
    while (q.next())
        lines.append({q.integer(QStringLiteral("ProductID")), q.text(QStringLiteral("OrderCode")),
                      q.number(QStringLiteral("Price")), q.text(QStringLiteral("OrderUnitsLabel"))});
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).product, qint64(1));
    QCOMPARE(lines.at(0).code, QStringLiteral("A-100"));
    QCOMPARE(lines.at(0).unit, QStringLiteral("unit(s)"));
    QCOMPARE(lines.at(1).product, qint64(2));
    // The line without a product keeps ProductID 2 and its own price of 0.05, but its OrderCode is
    // empty.
    QCOMPARE(lines.at(1).code, QString());
    QCOMPARE(lines.at(1).price, 0.05);

    // The line's price and the product's list price are told apart.
    Query priced(TdmOrders::dbKavelund(), QStringLiteral("update OrderItems set Price = 0.2 where OrderItemsID = 1"));
    QVERIFY(priced.exec());
    // Rebinding and calling first runs the same prepared query again.
    QVERIFY(q.bind(QStringLiteral(":P_CustomerOrdersID"), 1).first());
    QCOMPARE(q.number(QStringLiteral("Price")), 0.2);
    QCOMPARE(q.number(QStringLiteral("ProductPrice")), 0.25);
}

void TstDmOrders::productChoosersSkipHiddenProducts()
{
    Query q = TdmOrders::query(QStringLiteral("qryDescription"));
    // The '%' pattern matches every description, so any of supplier 2's products missing from the
    // result was left out by the query itself.
    QVERIFY(q.bind(QStringLiteral(":p_name"), "%").bind(QStringLiteral(":p_supplierid"), 2).exec());
    QStringList shown;
    while (q.next())
        shown << q.text(QStringLiteral("Description"));
    QCOMPARE(shown, QStringList{QStringLiteral("Copier paper A4")});
    Query code = TdmOrders::query(QStringLiteral("qryOrderCode"));
    // Looks up an order code from a description and a supplier.
    QVERIFY(code.bind(QStringLiteral(":P_description"), "washers m6").bind(QStringLiteral(":p_supplierid"), 1).first());
    QCOMPARE(code.text(QStringLiteral("OrderCode")), QStringLiteral("A-200"));
}

void TstDmOrders::sentEmailsLog()
{
    struct Mail { const char *to, *title; int order, supplier; const char *sent; };
    // Two mails belong to orders. The third uses 0 for order and supplier.
    const Mail mails[] = {
        {"orders@alder.example", "Purchase Order PO-1001", 1, 1, "2024-03-01 09:30"},
        {"support@example.org", "Database to support", 0, 0, "2024-03-02 10:00"},
        {"sales@birch.example", "Order cancelled", 2, 2, "2024-03-06 08:00"},
    };
    for (const Mail &m : mails) {
        Query q = TdmOrders::query(QStringLiteral("qryNewEmail"));
        // The 600-character body goes through bindLong and is read back in full below, unlike the
        // 255-character cut seen with delivery prices.
        q.bind(QStringLiteral(":P_To"), m.to).bind(QStringLiteral(":P_From"), "buyer@example.org")
            .bind(QStringLiteral(":P_CC"), "").bind(QStringLiteral(":P_BCC"), "")
            .bind(QStringLiteral(":P_Title"), m.title).bindLong(QStringLiteral(":P_Body"), QString(600, u'b'))
            .bindLong(QStringLiteral(":P_HTMLBody"), QString()).bind(QStringLiteral(":P_OrderID"), m.order)
            .bind(QStringLiteral(":P_SupplierID"), m.supplier).bind(QStringLiteral(":P_ProductID"), 0)
            .bind(QStringLiteral(":P_DateSent"), QDateTime::fromString(QString::fromLatin1(m.sent), QStringLiteral("yyyy-MM-dd HH:mm")))
            .bindLong(QStringLiteral(":P_FileAttachments"), QStringLiteral("PO-1001.pdf"));
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
    Query all = TdmOrders::query(QStringLiteral("qryAllSentEmailsLog"));
    QVERIFY(all.exec());
    QStringList rows;
    while (all.next()) {
        rows << all.text(QStringLiteral("To")) + u'|' + all.text(QStringLiteral("Title")) + u'|'
                + all.text(QStringLiteral("PurchaseOrderNo")) + u'|' + all.text(QStringLiteral("CompanyName"));
        QCOMPARE(all.text(QStringLiteral("Body")).size(), 600);
    }
    // Newest first; the mail about no order is stored but not listed.
    QCOMPARE(rows, (QStringList{
        "sales@birch.example|Order cancelled|PO-1002|Birch Office Supply",
        "orders@alder.example|Purchase Order PO-1001|PO-1001|Alder Components Ltd",
    }));
    Query one = TdmOrders::query(QStringLiteral("qrySentEmailLog"));
    // Looks up one mail by supplier and order; exactly one row matches.
    QVERIFY(one.bind(QStringLiteral(":P_SupplierID"), 1).bind(QStringLiteral(":P_OrderID"), 1).first());
    QCOMPARE(one.text(QStringLiteral("From")), QStringLiteral("buyer@example.org"));
    QCOMPARE(one.text(QStringLiteral("FileAttachments")), QStringLiteral("PO-1001.pdf"));
    QVERIFY(!one.next());
}

void TstDmOrders::archiveColumnsInExportOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("columns");
    QTest::addRow("orders") << "qryArchive" << QStringList{
        "OrderID", "OrderCreationDate", "OrderCompletionDate", "SupplierOrderNo", "PurchaseOrderNo",
        "OrderCompleted", "OrderDueDate", "OrderAckDate", "OrderAcknowledged", "OrderInvoiced",
        "OrderInvoicedDate", "OrderPaid", "OrderPaidDate", "OrderCurrency", "DeliveryCost",
        "DeliveryPriceDescription", "PaymentMethod", "AdvancePayment", "OrderNoteEntry", "OrderDiscount",
        "DeliveryTax1", "DeliveryTax1Used", "DeliveryTax2", "DeliveryTax2Used", "DeliveryCompoundTax",
        "AuthorisedBy", "DepartmentCode", "OrderOnHold", "OrderOnHoldDate", "Quote", "QuoteNumber", "QuoteDate",
        "PurchaseOrderDate", "SalesContact", "AccountNumber", "CompanyName", "EmailAddress", "SupplierNumber"};
    QTest::addRow("suppliers") << "qryArchiveCustomers" << QStringList{
        "SalesContact", "AccountNumber", "CompanyName", "EmailAddress", "FirstName", "LastName", "Address1",
        "Address2", "Address3", "City", "PostalCode", "Region", "Country", "InvoiceAddress1", "InvoiceAddress2",
        "InvoiceAddress3", "InvoiceCity", "InvoicePostalCode", "InvoiceRegion", "InvoiceCountry", "Title",
        "MaritalStatus", "SpouseName", "SpousesInterests", "ChildrenNames", "Hometown", "ContactsInterests",
        "Notes", "CreationDate", "EditDate", "WebSite", "Valid", "WorkPhone", "WorkExtension", "HomePhone",
        "MobilePhone", "FaxNumber", "ImportedType", "ImportFile", "SupplierNumber", "Discount"};
    QTest::addRow("products") << "qryArchiveProducts" << QStringList{
        "OrderCode", "Description", "Price", "PriceCurrency1", "PriceLabel1", "Price2", "PriceCurrency2",
        "PriceLabel2", "Price3", "PriceCurrency3", "PriceLabel3", "OrderUnitsID"};
    QTest::addRow("items") << "qryArchiveOrderItems" << QStringList{
        "OrderCode", "Description", "Price", "Quantity", "Tax1Rate", "Tax1Used", "Tax2Rate", "Tax2Used",
        "ItemCompoundTax"};
    QTest::addRow("memos") << "qryArchiveOrderTasks" << QStringList{
        "TaskShort", "TaskLong", "CreatedDate", "Completed", "CompletedDate"};
}

void TstDmOrders::archiveColumnsInExportOrder()
{
    QFETCH(QString, name);
    QFETCH(QStringList, columns);
    Query q = TdmOrders::query(name);
    // Both parameter names are bound, so each archive query finds whichever one it uses. The
    // column list is compared position by position.
    q.bind(QStringLiteral(":P_CustomerOrdersID"), 1).bind(QStringLiteral(":P_OrderID"), 1);
    QVERIFY(q.exec());
    QCOMPARE(fieldNames(q), columns);
    // At least one row must exist for order 1.
    QVERIFY(q.next());
}

void TstDmOrders::versionQueryReadsTheVersionRow()
{
    Query q = TdmOrders::query(QStringLiteral("qryDetectDatabaseVersion"));
    QVERIFY(q.first());
    // The sample's version row reads 4.0.0.
    QCOMPARE(q.text(QStringLiteral("VersionStr")), QStringLiteral("4.0.0"));
    QVERIFY(q.raw().record().contains(QStringLiteral("BriefNotes")));
}

void TstDmOrders::auditLogOldestFirst()
{
    // Inserted out of date order; each Detail holds its own timestamp text, so the read-back order
    // can be compared.
    const QStringList written = {"2024-03-05 10:00:00", "2023-11-30 08:00:00", "2024-01-15 12:30:00"};
    for (const QString &when : written) {
        Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Audit (AuditDate, Name, Detail) values (:d, 'Pat', :x)"));
        QVERIFY(q.bind(QStringLiteral(":d"), QDateTime::fromString(when, QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                    .bindLong(QStringLiteral(":x"), when).exec());
    }
    Query log = TdmOrders::query(QStringLiteral("qryAuditLog"));
    QVERIFY(log.exec());
    QCOMPARE(fieldNames(log), (QStringList{"AuditDate", "Name", "Detail"}));
    QStringList read;
    while (log.next())
        read << log.text(QStringLiteral("Detail"));
    // The log returns the rows oldest first by AuditDate.
    QCOMPARE(read, (QStringList{"2023-11-30 08:00:00", "2024-01-15 12:30:00", "2024-03-05 10:00:00"}));
}

void TstDmOrders::deleteOrderRemovesOnlyThatOrder()
{
    Query remove = TdmOrders::query(QStringLiteral("qryDeleteCustomerOrder"));
    QVERIFY(remove.bind(QStringLiteral(":P_OrderID"), 1).exec());
    // Deleting order 1 touches exactly one row.
    QCOMPARE(remove.rowsAffected(), 1);
    Query used = TdmOrders::query(QStringLiteral("qryIsCustomerUsed"));
    QVERIFY2(used.bind(QStringLiteral(":P_SupplierID"), 1).first(), "the quote request of supplier 1 remains");
    // Supplier 1 is still in use through order 3 only.
    QCOMPARE(used.integer(QStringLiteral("OrderID")), qint64(3));
    QVERIFY(!used.next());
}

void TstDmOrders::appendQueries()
{
    Query price = TdmOrders::query(QStringLiteral("qryDeliveryPrices"));
    QVERIFY(price.bind(QStringLiteral(":P_DeliveryPrice"), 7.5)
                .bind(QStringLiteral(":P_DeliveryPriceDescription"), QString(300, u'd'))
                .bind(QStringLiteral(":P_DeliveryPriceCurrency"), "$").exec());
    // Taken before any other query runs, since the later delete and check need this id.
    const qint64 priceId = price.lastInsertId();
    Query method = TdmOrders::query(QStringLiteral("qryPaymentMethods"));
    QVERIFY(method.bind(QStringLiteral(":P_PaymentMethodDescription"), "Invoice")
                .bind(QStringLiteral(":P_PaymentMethodDefault"), true).exec());
    Query check(TdmOrders::dbKavelund(), QStringLiteral(
        "select DeliveryPrice, length(DeliveryPriceDescription) as len from DeliveryPrices where DeliveryPriceID = :id"));
    QVERIFY(check.bind(QStringLiteral(":id"), priceId).first());
    QCOMPARE(check.number(QStringLiteral("DeliveryPrice")), 7.5);
    // The 300-character description is stored as 255 characters.
    QCOMPARE(check.integer(QStringLiteral("len")), qint64(255));
    Query del = TdmOrders::query(QStringLiteral("qryDeleteDeliveryPrice"));
    QVERIFY(del.bind(QStringLiteral(":P_PriceID"), priceId).exec());
    // Deleting by that id removes exactly one row.
    QCOMPARE(del.rowsAffected(), 1);
    Query def(TdmOrders::dbKavelund(), QStringLiteral("select PaymentMethodDefault from PaymentMethod where PaymentMethodID = :id"));
    QVERIFY(def.bind(QStringLiteral(":id"), method.lastInsertId()).first());
    // The default flag bound as true reads back as set.
    QVERIFY(def.flag(QStringLiteral("PaymentMethodDefault")));
}

// Only database work, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TstDmOrders)
#include "tst_dmorders.moc"
