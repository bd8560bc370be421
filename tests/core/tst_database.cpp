// The database layout and how database files are opened.

#include "core/database/connection.h"
#include "core/database/databasecopy.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "support/sqlitewriter.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

class TstDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void schemaHasTheTwentyOneTables();
    void everyTableHasItsColumns_data();
    void everyTableHasItsColumns();
    void versionRowSaysCurrentVersion();
    void everyKeyIsAnAutoIncrementKey();
    void everyTextColumnComparesWithoutCase();
    void deletedKeysAreNotReused();
    void columnDefaults_data();
    void columnDefaults();
    void referenceColumnsAreIndexed_data();
    void referenceColumnsAreIndexed();
    void missingLayoutIndexesAreMade_data();
    void missingLayoutIndexesAreMade();
    void starterDatabaseMatchesSchema();
    void createEmptyRefusesExistingFile();

    void openMissingFileFailsAndCreatesNothing();
    void openFileThatIsNoDatabaseFails();
    void opensPathsWithUriCharacters_data();
    void opensPathsWithUriCharacters();
    void connectionSettings();
    void reopenOnAnotherFile();
    void fileIsNotADatabaseByItsHeader_data();
    void fileIsNotADatabaseByItsHeader();
    void readOnlyFileIsFoundOut();

    void copyReplacesTargetWithACheckedCopy_data();
    void copyReplacesTargetWithACheckedCopy();
    void copyOfNoDatabaseLeavesTargetAlone();
    void copyOverAFileLeftWithItsJournal();
    void journalIsSettledOnlyUnderTheWriteLock_data();
    void journalIsSettledOnlyUnderTheWriteLock();
    void partialCopyLeavesTheSourceToItsWriters();

    void splitKeepsQuotedSemicolons();

private:
    QStringList tables();
    QString createSql(const QString &table);

    // Files the tests make go beside the temporary database, in its folder.
    QString filePath(const QString &name) const { return db_->folder() + u'/' + name; }

    // Made anew in init as an empty-layout database opened on the program's named connection and
    // dropped in cleanup, so no test sees another test's rows or files.
    std::unique_ptr<TestDb::TempDatabase> db_;
};

void TstDatabase::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    // error() tells why the database could not be made.
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
}

void TstDatabase::cleanup()
{
    db_.reset();
}

QStringList TstDatabase::tables()
{
    QStringList names;
    QSqlQuery q(TdmOrders::dbKavelund());
    // The sqlite_% filter leaves out SQLite's own tables, such as the sqlite_sequence that
    // AUTOINCREMENT keys create. A failed query gives an empty list, which every comparison then
    // rejects.
    if (!q.exec(QStringLiteral("select name from sqlite_master where type = 'table' and name not like 'sqlite_%'")))
        return names;
    while (q.next())
        names << q.value(0).toString();
    // Sorted so comparisons do not depend on the order the tables were made in.
    names.sort();
    return names;
}

QString TstDatabase::createSql(const QString &table)
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select sql from sqlite_master where type = 'table' and name = :name"));
    q.bind(QStringLiteral(":name"), table);
    // Empty when no such table exists, so contains() checks on it fail.
    return q.first() ? q.text(QStringLiteral("sql")) : QString();
}

void TstDatabase::schemaHasTheTwentyOneTables()
{
    QStringList expected = {
        "Customers", "SupplierOrders", "OrderItems", "Products", "States", "Tasks", "EmailStore", "Version",
        "Carriers", "DeliveryPrices", "DeliveryLabels", "PaymentMethod", "Authorisers", "Purchasers",
        "Audit", "Currencies", "DepartmentCode", "OrderTemplates", "ShippingAddresses",
        "OrderUnits", "Users",
    };
    expected.sort();
    // Counting the list guards the literal itself, so a name dropped from it is noticed.
    QCOMPARE(expected.size(), 21);
    QCOMPARE(tables(), expected);
}

void TstDatabase::everyTableHasItsColumns_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // SkipEmptyParts keeps doubled spaces from adding empty names.
    auto words = [](const char *list) { return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts); };
    // Expands per stage 1 to 7 and per suffix, giving State1Text, State1EmailText and so on. The
    // seven States suffixes give 49 columns, plus StateID and EntryKey.
    auto stages = [](const QStringList &suffixes) {
        QStringList columns;
        for (int n = 1; n <= 7; ++n)
            for (const QString &suffix : suffixes)
                columns << QStringLiteral("State") + QString::number(n) + suffix;
        return columns;
    };
    // Each data row is named after its table.
    auto row = [](const char *table, const QStringList &columns) {
        QTest::addRow("%s", table) << QString::fromLatin1(table) << columns;
    };
    // Carriers and delivery addresses share these.
    const QStringList address = words(
        "AccountNumber Address1 Address2 Address3 City CompanyName ContactName Country CreationDate EditDate "
        "EmailAddress FaxNumber HomePhone MobilePhone Notes PostalCode Region Valid VATNumber WebSite WorkExtension "
        "WorkPhone");
    row("Customers", words(
        "SupplierID SalesContact CompanyName AccountNumber EmailAddress Title FirstName LastName Address1 Address2 "
        "Address3 City Region PostalCode Country InvoiceAddress1 InvoiceAddress2 InvoiceAddress3 InvoiceCity "
        "InvoiceRegion InvoicePostalCode InvoiceCountry WorkPhone WorkExtension HomePhone MobilePhone FaxNumber "
        "WebSite VATNumber Notes MaritalStatus SpouseName SpousesInterests ChildrenNames Hometown ContactsInterests "
        "ImportedType ImportFile CreationDate EditDate Valid SupplierNumber Discount"));
    row("SupplierOrders", words(
        "OrderID SupplierID PurchaseOrderNo SupplierOrderNo OrderName MasterStatesID ItemsCount OrderCreationDate "
        "OrderDueDate OrderAcknowledged OrderAckDate OrderCompleted OrderCompletionDate OrderInvoiced "
        "OrderInvoicedDate OrderPaid OrderPaidDate OrderCancelled OrderCancelledDate OrderCancelEmailSent "
        "OrderCancelEmailDate DeliveryCourier TrackingNumber CarrierID DeliveryLabelID DeliveryCost "
        "DeliveryPriceDescription DeliveryTax1 DeliveryTax2 DeliveryTax1Used DeliveryTax2Used DeliveryCompoundTax "
        "OrderCurrency PaymentMethodID PaymentMethod AdvancePayment OrderNoteEntry OrderDiscount AuthorisedBy "
        "PurchaserID PurchaserName DepartmentCode ShippingAddressID OrderOnHold OrderOnHoldDate Quote QuoteNumber "
        "QuoteDate PurchaseOrderDate OrderAuthorised OrderAuthorisedBy OrderAuthorisedDate"));
    row("OrderItems", words(
        "OrderItemsID CustomerOrdersID ProductID StatesID Price Quantity Tax1Rate Tax2Rate Tax1Used Tax2Used "
        "ItemCompoundTax StockDecremented ItemQuantityReceived ItemReceived"));
    row("Products", words(
        "ProductID SupplierID OrderCode Description Price DefaultStateID Thumbnail Price2 Price3 PriceLabel1 "
        "PriceLabel2 PriceLabel3 CategoryID StockLevel TrackStock PriceCurrency1 PriceCurrency2 PriceCurrency3 "
        "HideProduct OrderUnitsID UserDescription"));
    row("States", words("StateID EntryKey")
                      + stages(words("Text EmailText EmailPrompt Completed CompletedDate Emailed EmailedDate")));
    row("Tasks", words("TaskID OrderID TaskShort TaskLong CreatedDate Completed CompletedDate"));
    row("EmailStore", words(
        "EMailID To From CC BCC Title Body HTMLBody DateSent OrderID SupplierID ProductID FileAttachments"));
    row("Version", words("VersionsID VersionStr BriefNotes UpgradeDate ChangeLog"));
    // Adds the key and default flag to the 22 shared address columns.
    row("Carriers", address + words("CarrierID CarrierDefault"));
    row("DeliveryPrices", words("DeliveryPriceID DeliveryPrice DeliveryPriceDescription DeliveryPriceCurrency"));
    row("DeliveryLabels", words("DeliveryLabelID DeliveryLabelName"));
    row("PaymentMethod", words("PaymentMethodID PaymentMethodDescription PaymentMethodDefault"));
    row("Authorisers", words("AuthoriserID AuthoriserName AuthoriserDefault"));
    row("Purchasers", words("PurchaserID PurchaserName"));
    row("Audit", words("AuditID AuditDate Name Detail"));
    row("Currencies", words("CurrencyID CurrencySymbol CurrencyDefault"));
    row("DepartmentCode", words("DepartmentCodeID DepartmentCode DepartmentCodeDefault"));
    row("OrderTemplates", words("OrderTemplatesID OrderTemplateName OrderTemplateDefault QuoteTemplate "
                                "QuoteTemplateDefault") + stages(words("Text EmailText EmailPrompt")));
    row("ShippingAddresses", address + words("ShippingID ShippingDefault"));
    row("OrderUnits", words("OrderUnitsID OrderUnitsLabel OrderUnitsDefault"));
    row("Users", words("UserID Administrator AuthorisationLevel UserLevel UserName UserPassword UserHidden"));
}

void TstDatabase::everyTableHasItsColumns()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    QSqlQuery q(TdmOrders::dbKavelund());
    QVERIFY2(q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)), qPrintable(q.lastError().text()));
    QStringList actual;
    while (q.next())
        actual << q.value(QStringLiteral("name")).toString();
    // Both sides are sorted case-sensitively, so declaration order does not matter but exact
    // spelling and case do.
    actual.sort(Qt::CaseSensitive);
    columns.sort(Qt::CaseSensitive);
    QCOMPARE(actual, columns);
}

void TstDatabase::versionRowSaysCurrentVersion()
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select VersionStr from Version"));
    QVERIFY(q.exec());
    QVERIFY(q.next());
    QCOMPARE(q.text(QStringLiteral("VersionStr")), QStringLiteral("4.0.0"));
    // The stored row and CurrentDatabaseVersion must both equal the literal, so neither can change
    // alone.
    QCOMPARE(q.text(QStringLiteral("VersionStr")), QString::fromLatin1(CurrentDatabaseVersion));
    QVERIFY2(!q.next(), "the Version table holds exactly one row");
}

void TstDatabase::everyKeyIsAnAutoIncrementKey()
{
    for (const QString &table : tables()) {
        QSqlQuery q(TdmOrders::dbKavelund());
        // pk = 1 is the first key column; it must be INTEGER, end in ID and be declared
        // AUTOINCREMENT in the table's create text.
        QVERIFY(q.exec(QStringLiteral("select name, type from pragma_table_info('%1') where pk = 1").arg(table)));
        QVERIFY2(q.next(), qPrintable(table + " has no key"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("INTEGER"));
        QVERIFY2(q.value(0).toString().endsWith(QLatin1String("ID")), qPrintable(table));
        QVERIFY2(createSql(table).contains(QLatin1String("PRIMARY KEY AUTOINCREMENT")), qPrintable(table));
    }
}

void TstDatabase::everyTextColumnComparesWithoutCase()
{
    int textColumns = 0;
    for (const QString &table : tables()) {
        const QString sql = createSql(table);
        QSqlQuery q(TdmOrders::dbKavelund());
        QVERIFY(q.exec(QStringLiteral("select name, type from pragma_table_info('%1')").arg(table)));
        while (q.next()) {
            const QString column = q.value(0).toString();
            const QString type = q.value(1).toString();
            // Only the three storage names are allowed; anything else fails with table.column and
            // its type.
            QVERIFY2(type == QLatin1String("INTEGER") || type == QLatin1String("REAL") || type == QLatin1String("TEXT"),
                     qPrintable(table + "." + column + " is declared " + type));
            if (type != QLatin1String("TEXT"))
                continue;
            ++textColumns;
            // Matches the column name, quoted or not, followed by TEXT COLLATE NOCASE in the
            // create text. The name is escaped in case it holds regex characters.
            const QRegularExpression declared(QStringLiteral("\\b\"?%1\"?\\s+TEXT\\s+COLLATE\\s+NOCASE\\b")
                                                  .arg(QRegularExpression::escape(column)));
            QVERIFY2(declared.match(sql).hasMatch(), qPrintable(table + "." + column));
        }
    }
    // More than 150 text columns were seen, so the loop did not pass by finding none.
    QVERIFY(textColumns > 150);

    // And it works: a supplier found by a name typed in other letter case.
    Query insert(TdmOrders::dbKavelund(), QStringLiteral("insert into Customers (CompanyName) values (:name)"));
    QVERIFY(insert.bind(QStringLiteral(":name"), "Alder Components").exec());
    Query find(TdmOrders::dbKavelund(), QStringLiteral("select SupplierID from Customers where CompanyName = :name"));
    // first() is true only if a row matched, which needs the NOCASE comparison.
    QVERIFY(find.bind(QStringLiteral(":name"), "ALDER components").first());
}

void TstDatabase::deletedKeysAreNotReused()
{
    QSqlDatabase db = TdmOrders::dbKavelund();
    Query insert(db, QStringLiteral("insert into Tasks (OrderID, TaskShort) values (1, :text)"));
    QVERIFY(insert.bind(QStringLiteral(":text"), "first").exec());
    QVERIFY(insert.bind(QStringLiteral(":text"), "second").exec());
    // Example: ids 1 and 2 are made and 2 is deleted. A plain rowid key would give the next row
    // max + 1 = 2 again; AUTOINCREMENT gives 3.
    const qint64 second = insert.lastInsertId();
    Query remove(db, QStringLiteral("delete from Tasks where TaskID = :id"));
    QVERIFY(remove.bind(QStringLiteral(":id"), second).exec());
    QVERIFY(insert.bind(QStringLiteral(":text"), "third").exec());
    QVERIFY(insert.lastInsertId() > second);
}

void TstDatabase::columnDefaults_data()
{
    // A row inserted with nothing but its key gets these values.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");
    // A null QVariant expects SQL NULL.
    const QVariant null;
    // Unset references default to -1, not to 0 or NULL.
    QTest::addRow("order carrier none") << "SupplierOrders" << "CarrierID" << QVariant(-1);
    QTest::addRow("order label none") << "SupplierOrders" << "DeliveryLabelID" << QVariant(-1);
    QTest::addRow("order payment none") << "SupplierOrders" << "PaymentMethodID" << QVariant(-1);
    QTest::addRow("order purchaser none") << "SupplierOrders" << "PurchaserID" << QVariant(-1);
    QTest::addRow("order address none") << "SupplierOrders" << "ShippingAddressID" << QVariant(-1);
    QTest::addRow("order not completed") << "SupplierOrders" << "OrderCompleted" << QVariant(0);
    QTest::addRow("order not a quote") << "SupplierOrders" << "Quote" << QVariant(0);
    QTest::addRow("order not authorised") << "SupplierOrders" << "OrderAuthorised" << QVariant(0);
    QTest::addRow("order no due date") << "SupplierOrders" << "OrderDueDate" << null;
    QTest::addRow("order no po date") << "SupplierOrders" << "PurchaseOrderDate" << null;
    // An empty string, which the comparison below keeps apart from NULL.
    QTest::addRow("order currency empty") << "SupplierOrders" << "OrderCurrency" << QVariant(QString());
    QTest::addRow("order discount zero") << "SupplierOrders" << "OrderDiscount" << QVariant(0);
    QTest::addRow("item not received") << "OrderItems" << "ItemReceived" << QVariant(0);
    QTest::addRow("item received zero") << "OrderItems" << "ItemQuantityReceived" << QVariant(0);
    QTest::addRow("product category none") << "Products" << "CategoryID" << QVariant(-1);
    QTest::addRow("product shown") << "Products" << "HideProduct" << QVariant(0);
    QTest::addRow("product no description") << "Products" << "UserDescription" << null;
    QTest::addRow("stage not completed") << "States" << "State7Completed" << QVariant(0);
    QTest::addRow("memo open") << "Tasks" << "Completed" << QVariant(0);
    QTest::addRow("carrier valid") << "Carriers" << "Valid" << QVariant(1);
    QTest::addRow("carrier no vat default") << "Carriers" << "VATNumber" << null;
    QTest::addRow("address valid") << "ShippingAddresses" << "Valid" << QVariant(1);
    QTest::addRow("address not default") << "ShippingAddresses" << "ShippingDefault" << QVariant(0);
    QTest::addRow("template prompt off") << "OrderTemplates" << "State3EmailPrompt" << QVariant(0);
    QTest::addRow("unit label empty") << "OrderUnits" << "OrderUnitsLabel" << QVariant(QString());
    QTest::addRow("user not admin") << "Users" << "Administrator" << QVariant(0);
    QTest::addRow("user not hidden") << "Users" << "UserHidden" << QVariant(0);
    QTest::addRow("user password empty") << "Users" << "UserPassword" << QVariant(QString());
    QTest::addRow("mail attachments empty") << "EmailStore" << "FileAttachments" << QVariant(QString());
}

void TstDatabase::columnDefaults()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, expected);
    QSqlDatabase db = TdmOrders::dbKavelund();
    QSqlQuery insert(db);
    // Inserts one row with nothing given, so every column takes its declared default.
    QVERIFY2(insert.exec(QStringLiteral("insert into %1 default values").arg(table)), qPrintable(insert.lastError().text()));
    QSqlQuery read(db);
    // rowid finds the row whatever the table's key is called, and lastInsertId supplies it.
    QVERIFY(read.exec(QStringLiteral("select %1 from %2 where rowid = %3").arg(column, table).arg(insert.lastInsertId().toLongLong())));
    QVERIFY(read.next());
    const QVariant actual = read.value(0);
    // Three cases: NULL must stay NULL, text must be non-NULL and equal, and numbers compare as
    // doubles, so a 0 stored as integer or as real both pass.
    if (expected.isNull()) {
        QVERIFY2(actual.isNull(), qPrintable(actual.toString()));
    } else if (expected.typeId() == QMetaType::QString) {
        QVERIFY(!actual.isNull());
        QCOMPARE(actual.toString(), expected.toString());
    } else {
        QVERIFY(!actual.isNull());
        QCOMPARE(actual.toDouble(), expected.toDouble());
    }
}

void TstDatabase::referenceColumnsAreIndexed_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addRow("items of an order") << "OrderItems" << "CustomerOrdersID";
    QTest::addRow("memos of an order") << "Tasks" << "OrderID";
    QTest::addRow("mails of an order") << "EmailStore" << "OrderID";
    QTest::addRow("products of a supplier") << "Products" << "SupplierID";
    QTest::addRow("orders of a supplier") << "SupplierOrders" << "SupplierID";
}

void TstDatabase::referenceColumnsAreIndexed()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    // The planner must look the rows up, not scan the table.
    QSqlQuery q(TdmOrders::dbKavelund());
    // Column 3 of the plan rows is the detail text. A lookup reads SEARCH ... USING INDEX, while a
    // full scan names no index; 7 is any key value.
    QVERIFY(q.exec(QStringLiteral("explain query plan select * from %1 where %2 = 7").arg(table, column)));
    QString plan;
    while (q.next())
        plan += q.value(3).toString() + u'\n';
    QVERIFY2(plan.contains(QLatin1String("USING INDEX")), qPrintable(plan));
}

void TstDatabase::missingLayoutIndexesAreMade_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("readOnly");
    // Cases: one index missing, every index missing (* drops all), none missing, and one missing
    // on a read-only file.
    QTest::addRow("made before the sent mails' index") << QStringList{"IX_EmailStore_DateSent"} << false;
    QTest::addRow("upgraded from a version without indexes") << QStringList{"*"} << false;
    QTest::addRow("every index there") << QStringList{} << false;
    QTest::addRow("read-only, one missing") << QStringList{"IX_EmailStore_DateSent"} << true;
}

void TstDatabase::missingLayoutIndexesAreMade()
{
    QFETCH(QStringList, dropped);
    QFETCH(bool, readOnly);
    auto indexes = [] {
        QStringList items;
        QSqlQuery q(TdmOrders::dbKavelund());
        // sql is not null leaves out the automatic indexes of UNIQUE and PRIMARY KEY constraints,
        // which cannot be dropped.
        q.exec(QStringLiteral("select name, sql from sqlite_master where type = 'index' and sql is not null "
                              "order by name"));
        while (q.next())
            items << q.value(0).toString() + u' ' + q.value(1).toString();
        return items;
    };
    const QStringList layout = indexes();
    QVERIFY(layout.size() > 10);
    QSqlQuery drop(TdmOrders::dbKavelund());
    for (const QString &item : layout) {
        const QString name = item.section(u' ', 0, 0);
        // A listed name, or *, drops the index.
        if (dropped.contains(name) || dropped.contains(QStringLiteral("*")))
            QVERIFY(drop.exec(QStringLiteral("drop index ") + name));
    }
    // Releases the statement before the database is reopened.
    drop.finish();
    const QStringList before = indexes();
    // Example: one named index dropped from n leaves n - 1, and * leaves 0.
    QCOMPARE(before.size(), dropped.contains(QStringLiteral("*")) ? 0 : layout.size() - dropped.size());

    const QString path = db_->path();
    // The hook makes opening this path read-only. The scope guard clears it at exit, also when a
    // QVERIFY returns early.
    if (readOnly)
        setReadOnlyOpenForTesting([path](const QString &p) { return p == path; });
    const auto writable = qScopeGuard([] { setReadOnlyOpenForTesting({}); });
    // Reopened so the check runs on a fresh connection, read-only when the case asks for it.
    QVERIFY(db_->dm().open(path));
    // The bytes are kept to show later that nothing was written.
    const QByteArray file = TestSupport::readFile(path);
    QSqlDatabase db = TdmOrders::dbKavelund();
    QString error;
    // Writable: true with no error text. Read-only: false with an error, and the indexes stay as
    // they were.
    QCOMPARE(AddMissingLayoutIndexes(db, &error), !readOnly);
    QCOMPARE(error.isEmpty(), !readOnly);
    // Each as the layout makes it; nothing written where nothing was missing.
    QCOMPARE(indexes(), readOnly ? before : layout);
    if (readOnly || dropped.isEmpty())
        QCOMPARE(TestSupport::readFile(path), file);
}

void TstDatabase::starterDatabaseMatchesSchema()
{
    // The starter file must sit in the program's folder, under Initialisation Files.
    const QString starter = QCoreApplication::applicationDirPath()
        + QStringLiteral("/Initialisation Files/KavelundPurvexa.mdb");
    QVERIFY2(QFile::exists(starter), "the build places the starter database beside the program");
    auto layout = [](QSqlDatabase db) {
        QStringList items;
        QSqlQuery q(db);
        // Type, name and create text of every object except SQLite's own, in name order, so the
        // files must agree statement for statement.
        q.exec(QStringLiteral("select type, name, sql from sqlite_master where name not like 'sqlite_%' order by name"));
        while (q.next())
            items << q.value(0).toString() + u' ' + q.value(1).toString() + u' ' + q.value(2).toString();
        return items;
    };
    const QStringList ours = layout(TdmOrders::dbKavelund());
    QStringList shipped;
    {
        // A separate connection name keeps the program's connection on the test database.
        QSqlDatabase db = addSqliteConnection(QStringLiteral("starter"));
        QString error;
        QVERIFY2(openDatabaseFile(db, starter, &error), qPrintable(error));
        shipped = layout(db);
        Query version(db, QStringLiteral("select VersionStr from Version"));
        QVERIFY(version.first());
        QCOMPARE(version.text(QStringLiteral("VersionStr")), QStringLiteral("4.0.0"));
        // The statement is finished and the connection closed inside the block, so no handle is
        // alive when removeDatabase runs below; Qt warns about connections still in use.
        version.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("starter"));
    QVERIFY(!ours.isEmpty());
    // The shipped file's layout must equal, text for text, what the schema makes.
    QCOMPARE(shipped, ours);
}

void TstDatabase::createEmptyRefusesExistingFile()
{
    const QString other = filePath(QStringLiteral("other.mdb"));
    TestSupport::writeFile(other, "keep me");
    QString error;
    // An existing path is refused with an error, and its contents are kept.
    QVERIFY(!createEmptyDatabase(other, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(TestSupport::readFile(other), QByteArray("keep me"));
    // Two files, the test database and other.mdb, so no journal or partial file was left; Hidden
    // counts dot files too.
    QCOMPARE(QDir(db_->folder()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TstDatabase::openMissingFileFailsAndCreatesNothing()
{
    const QString missing = filePath(QStringLiteral("missing.mdb"));
    QString error;
    // SQLite normally creates a missing file when opening it, so the test checks that neither the
    // file nor a journal appears and that the connection is left closed.
    QVERIFY(!db_->dm().open(missing, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!db_->dm().isOpen());
    QVERIFY(!QFile::exists(missing));
    QVERIFY(!QFile::exists(missing + QStringLiteral("-journal")));
}

void TstDatabase::openFileThatIsNoDatabaseFails()
{
    const QString text = filePath(QStringLiteral("notes.mdb"));
    // 57 bytes repeated 200 times gives 11,400 bytes, well past a database header, so length alone
    // cannot reject it.
    const QByteArray contents = QByteArray("A plain text file that only has the name of a database.\n").repeated(200);
    TestSupport::writeFile(text, contents);
    QString error;
    QVERIFY(!db_->dm().open(text, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!db_->dm().isOpen());
    // A failed open leaves the file's bytes untouched.
    QCOMPARE(TestSupport::readFile(text), contents);
}

void TstDatabase::fileIsNotADatabaseByItsHeader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("notADatabase");
    // Empty, text and too-short files are no database. A file starting with the 16-byte SQLite
    // header, NUL included, is taken as one.
    QTest::addRow("empty") << QByteArray() << true;
    QTest::addRow("text") << QByteArray("Orders 2024\n") << true;
    QTest::addRow("shorter than the header") << QByteArray("SQLite") << true;
    // The length argument keeps the trailing NUL that a plain C-string constructor would stop
    // before.
    QTest::addRow("SQLite header") << QByteArray("SQLite format 3\0", 16) + QByteArray(100, '\0') << false;
}

void TstDatabase::fileIsNotADatabaseByItsHeader()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, notADatabase);
    const QString path = filePath(QStringLiteral("probe.mdb"));
    TestSupport::writeFile(path, content);
    QCOMPARE(fileIsNotADatabase(path), notADatabase);
    // The real test database is never flagged.
    QVERIFY(!fileIsNotADatabase(db_->path()));
    // A file that cannot be read is left to the opening to report.
    QVERIFY(!fileIsNotADatabase(filePath(QStringLiteral("missing.mdb"))));
}

void TstDatabase::readOnlyFileIsFoundOut()
{
    const QStringList before = tables();
    // The probe must report the test database as writable.
    QVERIFY(databaseIsWritable(TdmOrders::dbKavelund()));
    // The probe leaves nothing behind.
    QCOMPARE(tables(), before);
    QVERIFY(!QFile::exists(db_->path() + QStringLiteral("-journal")));

    const QString path = db_->path();
    // Only this path opens read-only; the guard clears the hook when the test ends.
    setReadOnlyOpenForTesting([path](const QString &p) { return p == path; });
    const auto writable = qScopeGuard([] { setReadOnlyOpenForTesting({}); });
    QVERIFY(db_->dm().open(path));
    // Opened read-only, the probe must report the file as not writable.
    QVERIFY(!databaseIsWritable(TdmOrders::dbKavelund()));
    // Reading still works, and the connection is usable afterwards.
    QCOMPARE(tables(), before);
    QVERIFY(!databaseIsWritable(TdmOrders::dbKavelund()));

    // Cleared before reopening so the next open is writable again; the probe must then agree, and
    // a real insert must work.
    setReadOnlyOpenForTesting({});
    QVERIFY(db_->dm().open(path));
    QVERIFY(databaseIsWritable(TdmOrders::dbKavelund()));
    Query write(TdmOrders::dbKavelund(), QStringLiteral("insert into Currencies (CurrencySymbol) values (:s)"));
    QVERIFY2(write.bind(QStringLiteral(":s"), "CHF").exec(), qPrintable(write.errorText()));
}

void TstDatabase::copyReplacesTargetWithACheckedCopy_data()
{
    QTest::addColumn<QString>("target");
    QTest::addRow("over an older file") << "copies/KavelundPurvexa.mdb";
    // Hash, question mark and percent mean something in a file: URI, so the copy must treat them
    // as plain characters.
    QTest::addRow("characters of a URI in the path") << "Team #2 ?/100% done.mdb";
}

void TstDatabase::copyReplacesTargetWithACheckedCopy()
{
    QFETCH(QString, target);
    target = filePath(target);
    // Junk content in the target, which the copy must replace.
    TestSupport::writeFile(target, "yesterday's copy");
    Query row(TdmOrders::dbKavelund(), QStringLiteral("insert into Currencies (CurrencySymbol) values (:s)"));
    // A row added now must show up in the copy, which proves it reads the current file.
    QVERIFY(row.bind(QStringLiteral(":s"), "NOK").exec());

    QString error;
    QVERIFY2(copyDatabaseFile(db_->path(), target, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    const QDir folder = QFileInfo(target).dir();
    // Only the target remains in its folder, so no temporary file or journal is left next to it.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(target).fileName()});
    // Opening the copy on the program's connection checks that it is a database with all 21 tables
    // and the new row.
    QVERIFY(db_->dm().open(target));
    QCOMPARE(tables().size(), 21);
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from Currencies where CurrencySymbol = :s"));
    QVERIFY(q.bind(QStringLiteral(":s"), "NOK").first());
    QCOMPARE(q.integer(QStringLiteral("n")), qint64(1));
}

void TstDatabase::copyOfNoDatabaseLeavesTargetAlone()
{
    const QString source = filePath(QStringLiteral("notes.mdb"));
    // A correct 16-byte header followed by 4080 filler bytes passes a header check but is no valid
    // database, so the copy must fail.
    TestSupport::writeFile(source, QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x5a'));
    const QString target = filePath(QStringLiteral("copies/KavelundPurvexa.mdb"));
    TestSupport::writeFile(target, "yesterday's copy");
    QString error;
    QVERIFY(!copyDatabaseFile(source, target, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(TestSupport::readFile(target), QByteArray("yesterday's copy"));
    // No temporary file was left beside the kept target.
    QCOMPARE(QDir(filePath(QStringLiteral("copies"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{"KavelundPurvexa.mdb"});
    // A missing source fails the same way and still leaves the target alone.
    QVERIFY(!copyDatabaseFile(filePath(QStringLiteral("missing.mdb")), target, &error));
    QCOMPARE(TestSupport::readFile(target), QByteArray("yesterday's copy"));
}

void TstDatabase::copyOverAFileLeftWithItsJournal()
{
    // A program killed in the middle of a change to an older copy left it
    // half-written with its journal, as the files are copied here while the
    // change is under way.
    const QString older = filePath(QStringLiteral("older.mdb"));
    // A copy of the test database, to be left half-changed.
    QVERIFY(QFile::copy(db_->path(), older));
    const QString target = filePath(QStringLiteral("copies/KavelundPurvexa.mdb"));
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    {
        QSqlDatabase writer = addSqliteConnection(QStringLiteral("killedWriter"));
        QVERIFY(openDatabaseFile(writer, older));
        QSqlQuery q(writer);
        // A small cache sends the changed pages to the file before the commit.
        QVERIFY(q.exec(QStringLiteral("pragma cache_size = 1")));
        // begin immediate takes the write lock before any change.
        QVERIFY(q.exec(QStringLiteral("begin immediate")));
        QVERIFY(q.exec(QStringLiteral("delete from Currencies")));
        // 400 rows of 200 characters, about 80 KB, together with the one-page cache, force pages
        // into the file and a journal beside it.
        for (int i = 0; i < 400; ++i)
            QVERIFY(q.exec(QStringLiteral("insert into Audit (Detail) values ('%1')").arg(QString(200, QChar('x')))));
        QVERIFY(QFile::exists(older + "-journal"));
        // Copying the file and its journal while the transaction is open gives the pair a killed
        // writer leaves.
        QVERIFY(QFile::copy(older, target));
        QVERIFY(QFile::copy(older + "-journal", target + "-journal"));
        // The rollback restores older.mdb, while the copies keep the half-written state.
        QVERIFY(q.exec(QStringLiteral("rollback")));
        q.finish();
        writer.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("killedWriter"));
    // This row is only in the test database, so finding it in the target shows the copy replaced
    // it.
    Query row(TdmOrders::dbKavelund(), QStringLiteral("insert into Currencies (CurrencySymbol) values (:s)"));
    QVERIFY(row.bind(QStringLiteral(":s"), "NOK").exec());

    QString error;
    QVERIFY2(copyDatabaseFile(db_->path(), target, &error), qPrintable(error));
    // The old journal went with the old file instead of into the new one.
    QVERIFY(!QFileInfo::exists(target + "-journal"));
    QVERIFY(db_->dm().open(target));
    // integrity_check returns the single row ok for a sound file.
    Query check(TdmOrders::dbKavelund(), QStringLiteral("pragma integrity_check"));
    QVERIFY(check.first());
    QCOMPARE(check.raw().value(0).toString(), QStringLiteral("ok"));
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from Currencies where CurrencySymbol = :s"));
    QVERIFY(q.bind(QStringLiteral(":s"), "NOK").first());
    QCOMPARE(q.integer(QStringLiteral("n")), qint64(1));
}

namespace {

// What a database file holds, read through a connection of its own (which
// rolls back a journal a killed writer left, as any reader does).
QString rowsOf(const QString &path)
{
    QString rows;
    // Runs on a connection that withDatabaseFile opens for the path. The result reads
    // symbols|audit count|currency count, for example EUR,NOK,GBP|0|3.
    withDatabaseFile(path, &rows, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("select (select group_concat(CurrencySymbol, ',') from Currencies), "
                                   "(select count(*) from Audit), (select count(*) from Currencies)"))
            || !q.next()) {
            // On failure the query's error text is returned instead, and the lambda reports false.
            rows = q.lastError().text();
            return false;
        }
        rows = q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString();
        return true;
    });
    return rows;
}

} // namespace

void TstDatabase::journalIsSettledOnlyUnderTheWriteLock_data()
{
    QTest::addColumn<bool>("killed");
    // Its journal is hot: only a reader holding the write lock may roll it back.
    QTest::addRow("writer killed mid-change") << true;
    // Its journal is live: the file must not be touched until it is done.
    QTest::addRow("writer still inside its transaction") << false;
}

void TstDatabase::journalIsSettledOnlyUnderTheWriteLock()
{
    QFETCH(bool, killed);
    // A file about to be put in the database's place (a restored backup, an
    // archive's work file) while another program changes it.
    const QString source = filePath(QStringLiteral("restored.mdb"));
    const QString target = filePath(QStringLiteral("replaced.mdb"));
    // Two copies of the test database: the source to be moved, and the target it replaces.
    QVERIFY(QFile::copy(db_->path(), source));
    QVERIFY(QFile::copy(db_->path(), target));
    // Three currencies are committed to the source before any writer starts.
    QVERIFY(withDatabaseFile(source, nullptr, [](QSqlDatabase &db) {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("insert into Currencies (CurrencySymbol) values ('EUR'), ('NOK'), ('GBP')"));
    }));
    const QString before = rowsOf(source);
    const QString targetBefore = rowsOf(target);
    // The source starts with three currencies and no audit rows.
    QVERIFY2(before.startsWith(QStringLiteral("EUR,NOK,GBP|0|3")), qPrintable(before));
    const QByteArray bytesBefore = TestSupport::readFile(source);

    // SqliteWriter starts a change to Currencies in the source. underWay confirms it, and the
    // changed bytes show that pages have already reached the file.
    SqliteWriter writer(source, QStringLiteral("Currencies"));
    QVERIFY(writer.underWay());
    QVERIFY(TestSupport::readFile(source) != bytesBefore);
    // Killing the writer leaves its journal hot; otherwise the writer still holds its transaction.
    if (killed)
        writer.kill();

    QString error;
    // Moves source onto target; the outcome depends on whether the writer is dead.
    const bool replaced = replaceFileInOneStep(source, target, &error);
    if (killed) {
        // The half-done change is rolled back, and the file takes the
        // target's place with every row as it was before the change.
        QVERIFY2(replaced, qPrintable(error));
        // Neither the source name nor any journal remains.
        QVERIFY(!QFileInfo::exists(source));
        QVERIFY(!QFileInfo::exists(source + QStringLiteral("-journal")));
        QVERIFY(!QFileInfo::exists(target + QStringLiteral("-journal")));
        // The target holds the source's rows from before the change: three currencies and no audit
        // rows.
        QCOMPARE(rowsOf(target), before);
        QVERIFY(withDatabaseFile(target, &error, [](QSqlDatabase &db) {
            // The replaced file must pass SQLite's integrity check.
            QSqlQuery q(db);
            return q.exec(QStringLiteral("pragma integrity_check")) && q.next() && q.value(0).toString() == u"ok";
        }));
        return;
    }
    // Refused: the writer's journal stays with its file, nothing is renamed,
    // and the writer ends its change as it would have.
    QVERIFY(!replaced);
    // The refusal's error names the source file.
    QVERIFY2(error.contains(source), qPrintable(error));
    QVERIFY(QFileInfo::exists(source + QStringLiteral("-journal")));
    // The target still holds its own rows.
    QCOMPARE(rowsOf(target), targetBefore);
    // The writer can still roll back, after which the source reads as it did before the change.
    QVERIFY(writer.finish("rollback"));
    QCOMPARE(rowsOf(source), before);
}

void TstDatabase::partialCopyLeavesTheSourceToItsWriters()
{
    // Another computer saves to the source while the copy is being built
    // from it: the copy only reads the source, so it must not hold its write
    // lock, or every save on the shared file waits until it is done.
    const QString otherName = QStringLiteral("otherComputer");
    QString saved;
    bool asked = false;
    // The copy calls this rows callback. The first call is used to run a save from another
    // connection while the copy is in progress, and every call returns an empty string.
    const DatabaseCopyRows rows = [&](const QString &) {
        // asked limits the save to the first call.
        if (!asked) {
            asked = true;
            QSqlDatabase other = addSqliteConnection(otherName);
            if (openDatabaseFile(other, db_->path())) {
                QSqlQuery q(other);
                // No wait: the lock is free now or the save fails.
                if (q.exec(QStringLiteral("pragma busy_timeout = 0")) && q.exec(QStringLiteral("begin immediate"))
                    && q.exec(QStringLiteral("insert into Currencies (CurrencySymbol) values ('CHF')"))
                    && q.exec(QStringLiteral("commit")))
                    saved = QStringLiteral("saved");
                else
                    saved = q.lastError().text();
                q.finish();
                other.close();
            }
        }
        return QString();
    };
    const QString copy = filePath(QStringLiteral("partial.mdb"));
    QString error;
    const bool made = makeCheckedPartialDatabaseCopy(db_->path(), copy, rows, &error);
    // Removed before any check, after the callback has closed it, so a failing QVERIFY does not
    // leave the connection behind.
    QSqlDatabase::removeDatabase(otherName);
    QVERIFY2(made, qPrintable(error));
    // The save went through, so the copy held no write lock while reading.
    QCOMPARE(saved, QStringLiteral("saved"));
    // The copy read the source after the save: it holds the saved row.
    QVERIFY(db_->dm().open(copy));
    // Exactly one CHF row, the one saved during the copy.
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from Currencies where CurrencySymbol = :s"));
    QVERIFY(q.bind(QStringLiteral(":s"), "CHF").first());
    QCOMPARE(q.integer(QStringLiteral("n")), qint64(1));
}

void TstDatabase::opensPathsWithUriCharacters_data()
{
    QTest::addColumn<QString>("name");
    // Each name puts a character that means something in a file: URI into the folder, the file
    // name or both.
    QTest::addRow("space") << "Office Data/KavelundPurvexa.mdb";
    QTest::addRow("hash and question mark") << "Team #2 ?/Kavelund?.mdb";
    // A percent sign followed by hex digits would be read as an escape if the path were decoded as
    // a URI.
    QTest::addRow("percent") << "100% done/%41.mdb";
    QTest::addRow("non-ascii") << QStringLiteral("Bestellungen \u00c4rger/\u00fc.mdb");
}

void TstDatabase::opensPathsWithUriCharacters()
{
    QFETCH(QString, name);
    const QString path = filePath(name);
    // The name's folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    QVERIFY2(TestDb::createEmpty(path, &error), qPrintable(error));
    QVERIFY2(db_->dm().open(path, &error), qPrintable(error));
    Query q(TdmOrders::dbKavelund(), QStringLiteral("insert into Audit (Name) values ('here')"));
    QVERIFY(q.exec());
    // The row went into that very file, not into one of a mangled name.
    const QStringList files = QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files);
    // Only the named file is listed, so no journal was left and no file of another name appeared.
    QCOMPARE(files, QStringList{QFileInfo(path).fileName()});
}

void TstDatabase::connectionSettings()
{
    QSqlDatabase db = TdmOrders::dbKavelund();
    QCOMPARE(db.connectionName(), QStringLiteral("dbKavelund"));
    auto pragma = [&](const char *name) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
        return q.next() ? q.value(0).toString() : QString();
    };
    // A rollback journal in a separate file (the -journal files other tests expect), foreign keys
    // off, and a busy timeout of at least 2000 ms, so a short lock held elsewhere is waited out.
    QCOMPARE(pragma("journal_mode"), QStringLiteral("delete"));
    QCOMPARE(pragma("foreign_keys"), QStringLiteral("0"));
    QVERIFY(pragma("busy_timeout").toInt() >= 2000);
}

void TstDatabase::reopenOnAnotherFile()
{
    const QString second = filePath(QStringLiteral("archive.mdb"));
    QString error;
    // A sample database made beside the test one. Opening it switches the same connection over,
    // and databasePath reports the new file.
    QVERIFY2(TestDb::createSample(second, &error), qPrintable(error));
    QVERIFY2(db_->dm().open(second, &error), qPrintable(error));
    QCOMPARE(db_->dm().databasePath(), second);
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from SupplierOrders"));
    QVERIFY(q.first());
    // The order count must match the sample, so the queries really read the new file.
    QCOMPARE(q.integer(QStringLiteral("n")), qint64(TestDb::Sample::OrderCount));
    // The statement is finished so that close can release the file.
    q.finish();
    db_->dm().close();
    QVERIFY(!db_->dm().isOpen());
}

void TstDatabase::splitKeepsQuotedSemicolons()
{
    // The script mixes the cases the splitter must handle: a line comment and a block comment with
    // semicolons, a quoted name and a string default holding one, a doubled quote inside a string,
    // a statement of only whitespace, and a final one with no semicolon.
    const QString script = QStringLiteral(
        "-- a comment; with a semicolon\n"
        "CREATE TABLE \"a;b\" (x TEXT DEFAULT ';');\n"
        "/* block; comment */ INSERT INTO \"a;b\" VALUES ('it''s; fine');\n"
        "  ;\n"
        "SELECT 1");
    const QStringList statements = splitSqlStatements(script);
    // Three statements result: the whitespace one is dropped, comments are removed, terminators
    // are stripped, and the unterminated last one is kept.
    QCOMPARE(statements.size(), 3);
    QCOMPARE(statements.at(0), QStringLiteral("CREATE TABLE \"a;b\" (x TEXT DEFAULT ';')"));
    QCOMPARE(statements.at(1), QStringLiteral("INSERT INTO \"a;b\" VALUES ('it''s; fine')"));
    QCOMPARE(statements.at(2), QStringLiteral("SELECT 1"));
}

// Runs without a GUI application, since these tests use no widgets.
QTEST_GUILESS_MAIN(TstDatabase)
#include "tst_database.moc"
