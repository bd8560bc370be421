// Products as the Products window and the product dialogs read and write
// them, on a real database file: the price typed into a price box in an
// English and a comma-decimal setting, the catalogue grouped under its
// suppliers with a filter (products of missing suppliers under "No
// Supplier"), and the tree model over it.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "reference/producttreemodel.h"
#include "reference/products.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QAbstractItemModelTester>
#include <QTest>

namespace {

using namespace DbRows;

// Flattens a grouping into one line per group, "SupplierID CompanyName: description, description",
// so a whole grouping compares as one QStringList and a failed QCOMPARE shows which group differs.
// For example, a group with key 3 holding only "Copier paper" becomes "3 <company>: Copier paper".
// Group order and product order are kept as GroupProducts returns them, so the comparisons check
// the sorting too.
QStringList shape(const QList<TProductGroup> &groups)
{
    QStringList out;
    for (const TProductGroup &g : groups) {
        QStringList products;
        for (const TProductListEntry &p : g.products)
            products << p.Description;
        out << QString::number(g.SupplierID) + " " + g.CompanyName + ": " + products.join(", ");
    }
    return out;
}

} // namespace

// Every slot runs on a fresh, empty database made in init and dropped in cleanup. The separators
// and price decimals in App() are global, so both init and cleanup set them back to the English
// setting.
class TstProducts : public QObject
{
    Q_OBJECT

private slots:
    // QVERIFY2 ends the slot with the database's own error text if the temporary file could not be
    // set up. The separators and ProductPriceDP are set here so each row starts from '.', ',' and
    // two decimals, whatever an earlier row left.
    void init();
    void cleanup();

    void parsePrice_data();
    void parsePrice();
    void priceText_data();
    void priceText();
    void addAndUpdateByKey();
    void groupsUnderSuppliers();
    void filterMatchesTheBeginning_data();
    void filterMatchesTheBeginning();
    void productsOfMissingSuppliersAreListed();
    void nodeTexts();
    void modelFollowsTheGroups();

private:
    void addCatalogue();

    // Owned temporary database; cleanup resets it after messages_.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Collects the texts the code under test reports; slots require it to be empty or compare it
    // with the exact expected texts.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstProducts::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
    App().Settings.ProductPriceDP = 2;
}

// parsePrice and priceText change the separators, so they are put back here; ProductPriceDP is set
// again by the next init.
void TstProducts::cleanup()
{
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
    messages_.reset();
    db_.reset();
}

// Four suppliers and eleven products. Products 5 to 8 have SupplierID 0, 99, -1 and NULL, none of
// which is a Customers row, so all four must land in the "No Supplier" group. Supplier 4 has no
// products and gets no group, which is why only four groups are expected. Mixed case, leading
// digits, '%' and a non-ASCII first letter feed the filter rows.
void TstProducts::addCatalogue()
{
    exec("insert into Customers (SupplierID, CompanyName) values (1, 'Cedar Tools'), (2, 'Alder Components'), "
         "(3, 'Birch Office'), (4, 'Empty Supplies')");
    exec("insert into Products (ProductID, SupplierID, Description, OrderCode, UserDescription) values "
         "(1, 2, 'Washers M6', 'A-200', ''), (2, 2, 'Hex bolts M6', 'A-100', 'Our bolts'), "
         "(3, 1, 'hex keys', 'C-1', ''), (4, 3, 'Copier paper', 'B-10', ''), "
         "(5, 0, 'Loose hex nut', '', ''), (6, 99, 'Orphan of a deleted supplier', 'X-1', ''), "
         "(7, -1, 'Hex spanner', 'N-1', ''), (8, NULL, 'Widget', 'N-2', ''), (9, 1, '100% cotton rag', 'C-2', ''), "
         "(10, 1, '1000 cotton rags', 'C-3', ''), (11, 2, 'Éclair mould', 'A-9', '')");
}

// Each row added inside the loop is added twice, once per setting, with the tag prefix "point: "
// or "comma: ". Both copies expect the same result, so these inputs must parse the same way in
// either setting.
void TstProducts::parsePrice_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    for (const char *dec : {".", ","}) {
        const QString d = QLatin1String(dec);
        const QString tag = d == "." ? "point: " : "comma: ";
        // The lambda captures tag and d by reference; it is only called within the same loop pass,
        // while both are alive.
        auto row = [&](const char *name, const char *typed, bool ok, double value) {
            QTest::addRow("%s%s", qPrintable(tag), name) << d << QString::fromUtf8(typed) << ok << value;
        };
        // Either way of writing a price gives the same amount: the
        // separator is never multiplied away.
        row("point decimals", "12.50", true, 12.5);
        row("comma decimals", "12,50", true, 12.5);
        row("grouped with comma", "1,234.50", true, 1234.5);
        row("grouped with point", "1.234,50", true, 1234.5);
        row("grouped with blanks", "1 234,50", true, 1234.5);
        row("whole", "1500", true, 1500.0);
        row("single decimal", "0.5", true, 0.5);
        row("currency sign and letters dropped", "$ 12.50 each", true, 12.5);
        // The minus sign is dropped like any other non-digit, so "-5" gives 5.0 and not -5.
        row("sign dropped", "-5", true, 5.0);
        // Failing rows expect 0.0; since parsePrice starts the output at -1, this proves
        // ParsePrice writes 0 on failure instead of leaving the variable untouched.
        row("empty", "", false, 0.0);
        row("letters only", "abc", false, 0.0);
        row("two decimal marks", "1.2.3,4,5", false, 0.0);
    }
    // Where one separator alone could be either, the setting decides.
    QTest::addRow("point: thousands with comma") << "." << "1,250" << true << 1250.0;
    QTest::addRow("comma: thousands with point") << "," << "1.250" << true << 1250.0;
    QTest::addRow("comma: three decimals with comma") << "," << "1,250" << true << 1.25;
    QTest::addRow("point: three decimals with point") << "." << "1.250" << true << 1.25;
}

void TstProducts::parsePrice()
{
    QFETCH(QString, decimal);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // The thousands separator is always the other of the two marks, matching the row's decimal
    // mark.
    App().DecimalSeparator = decimal.at(0);
    App().ThousandSeparator = decimal == "." ? QLatin1Char(',') : QLatin1Char('.');
    // -1 cannot be any expected value, so the comparison below shows ParsePrice always sets the
    // output.
    double parsed = -1;
    QCOMPARE(ParsePrice(typed, parsed), ok);
    QCOMPARE(parsed, value);
    // Parsing, even of bad text, reports nothing to the user.
    QVERIFY(messages_->messages.isEmpty());
}

// Each row gives the decimal mark, ProductPriceDP, the stored price and the text expected in the
// price box.
void TstProducts::priceText_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("text");
    QTest::addRow("point") << "." << 2 << 1500.0 << "1,500.00";
    QTest::addRow("comma") << "," << 2 << 1500.0 << "1.500,00";
    // Extra stored places are cut on display: 1.23456 at two places shows "1.23".
    QTest::addRow("more decimals stored than shown") << "." << 2 << 1.23456 << "1.23";
    // Three places where the price has them; else those of the totals.
    QTest::addRow("three decimals") << "," << 3 << 0.125 << "0,125";
    // With three places allowed, 0.125 keeps all three, but 0.1 shows as "0,10", not "0,100".
    QTest::addRow("three places, two used") << "," << 3 << 0.1 << "0,10";
}

// PriceText formats with the row's separators and ProductPriceDP; the check below then feeds that
// text back through ParsePrice.
void TstProducts::priceText()
{
    QFETCH(QString, decimal);
    QFETCH(int, decimals);
    QFETCH(double, price);
    QFETCH(QString, text);
    App().DecimalSeparator = decimal.at(0);
    App().ThousandSeparator = decimal == "." ? QLatin1Char(',') : QLatin1Char('.');
    App().Settings.ProductPriceDP = decimals;
    QCOMPARE(PriceText(price), text);
    // What the box shows reads back as the shown amount.
    double back = -1;
    // Round trip: with ',' as the decimal mark, "1.500,00" parses to 1500, and 1500 formats back
    // to "1.500,00". A mismatch would make a product's price drift each time its dialog is saved.
    QVERIFY(ParsePrice(text, back));
    QCOMPARE(PriceText(back), text);
}

// AddProduct returns the new key, so on the empty database the two identical adds get 1 and 2.
void TstProducts::addAndUpdateByKey()
{
    TProduct p;
    p.Description = "Hex bolts";
    p.OrderCode = "A-100";
    p.Price = 1.23456;
    p.Price2 = 1500;
    p.PriceLabel1 = "Each";
    p.PriceCurrency1 = "$";
    p.SupplierID = 2;
    p.OrderUnitsID = 1;
    p.HideProduct = true;
    const int first = AddProduct(p);
    // The same values again are a product of their own.
    const int second = AddProduct(p);
    QCOMPARE(first, 1);
    QCOMPARE(second, 2);

    TProduct stored;
    bool found = false;
    QVERIFY(ReadProduct(second, stored, found));
    QVERIFY(found);
    // The price is stored at full precision; rounding to ProductPriceDP happens only on display.
    QCOMPARE(stored.Price, 1.23456);
    QCOMPARE(stored.Price2, 1500.0);
    QVERIFY(stored.HideProduct);
    // DefaultStateID is never set on p, and it reads back as 0.
    QCOMPARE(stored.DefaultStateID, 0);

    stored.Description = "Hex bolts, zinc";
    stored.HideProduct = false;
    QVERIFY(UpdateProduct(stored));
    // texts lists the column in ProductID order, so only the second row shows the change;
    // HideProduct reads back as "1" and "0".
    QCOMPARE(texts("Products", "Description", "ProductID"), (QStringList{"Hex bolts", "Hex bolts, zinc"}));
    QCOMPARE(texts("Products", "HideProduct", "ProductID"), (QStringList{"1", "0"}));

    // Updating a key that has no row returns false. ReadProduct still returns true because the
    // query itself worked, and it signals the missing row through found instead.
    stored.ProductID = 99;
    QVERIFY(!UpdateProduct(stored));
    QVERIFY(ReadProduct(99, stored, found));
    QVERIFY(!found);
}

// GroupProducts puts the "No Supplier" group (key 0) first, then suppliers by company name, giving
// keys 2, 3, 1 here, not key order. Inside a group, products are sorted by description, and
// "Éclair mould" comes after "Washers M6". The four products whose SupplierID matches no supplier
// share the key-0 group.
void TstProducts::groupsUnderSuppliers()
{
    addCatalogue();
    TProductCatalogue catalogue;
    QVERIFY(ReadProductCatalogue(catalogue));
    QCOMPARE(catalogue.products.size(), 11);
    QCOMPARE(shape(GroupProducts(catalogue, QString())),
             (QStringList{"0 No Supplier: Hex spanner, Loose hex nut, Orphan of a deleted supplier, Widget",
                          "2 Alder Components: Hex bolts M6, Washers M6, Éclair mould",
                          "3 Birch Office: Copier paper",
                          "1 Cedar Tools: 100% cotton rag, 1000 cotton rags, hex keys"}));
}

// The filter matches the start of a description without regard to case, non-ASCII letters
// included; groups left without a matching product are dropped.
void TstProducts::filterMatchesTheBeginning_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("groups");
    QTest::addRow("first letters, any case") << "HEX"
                                             << QStringList{"0 No Supplier: Hex spanner",
                                                            "2 Alder Components: Hex bolts M6",
                                                            "1 Cedar Tools: hex keys"};
    QTest::addRow("not the middle of a description") << "bolts" << QStringList{};
    // If '%' were a LIKE wildcard, "100%" would also match "1000 cotton rags"; only the literal
    // match is expected.
    QTest::addRow("percent means itself") << "100%" << QStringList{"1 Cedar Tools: 100% cotton rag"};
    // As a LIKE wildcard, "1_0" would match both descriptions that start with "10"; no match is
    // expected, so '_' is taken literally.
    QTest::addRow("underscore means itself") << "1_0" << QStringList{};
    QTest::addRow("case beyond ASCII") << "écl" << QStringList{"2 Alder Components: Éclair mould"};
    QTest::addRow("no supplier group only") << "Wid" << QStringList{"0 No Supplier: Widget"};
}

// Each row reads a fresh catalogue, because init gives every row its own database.
void TstProducts::filterMatchesTheBeginning()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, groups);
    addCatalogue();
    TProductCatalogue catalogue;
    QVERIFY(ReadProductCatalogue(catalogue));
    QCOMPARE(shape(GroupProducts(catalogue, filter)), groups);
}

// The sorted IDs from all groups must equal 1 to 11, so no product is left out and none is listed
// in two groups.
void TstProducts::productsOfMissingSuppliersAreListed()
{
    // Every product is in exactly one group, whatever its SupplierID holds.
    addCatalogue();
    TProductCatalogue catalogue;
    QVERIFY(ReadProductCatalogue(catalogue));
    QList<int> listed;
    for (const TProductGroup &g : GroupProducts(catalogue, QString()))
        for (const TProductListEntry &p : g.products)
            listed << p.ProductID;
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// The brace order fills ProductID, SupplierID, Description, OrderCode and UserDescription. The
// node text joins the last three with ", ", and each empty one gets its own placeholder.
void TstProducts::nodeTexts()
{
    TProductListEntry full{1, 2, "Hex bolts", "A-100", "Our bolts"};
    QCOMPARE(ProductNodeText(full), QStringLiteral("Hex bolts, A-100, Our bolts"));
    TProductListEntry bare{2, 2, "", "", ""};
    QCOMPARE(ProductNodeText(bare), QStringLiteral("(No Description), No Order Code, No User Description"));
    QCOMPARE(SupplierNodeText(TProductGroup{5, "", {}}), QStringLiteral("(No Company Name Entered)"));
}

// The tester is attached before setGroups, so it checks every reset and row signal the model emits
// and fails the test through QtTest.
void TstProducts::modelFollowsTheGroups()
{
    addCatalogue();
    TProductCatalogue catalogue;
    QVERIFY(ReadProductCatalogue(catalogue));
    ProductTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setGroups(GroupProducts(catalogue, QString()));
    // Top-level rows are the four supplier groups; productCount counts the products under all of
    // them.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.productCount(), 11);
    const QModelIndex alder = model.supplierIndex(2);
    QCOMPARE(alder.data().toString(), QStringLiteral("Alder Components"));
    // keyOf gives the SupplierID on a supplier row and the ProductID on a product row. Both are 2
    // here, so isProduct is what tells the two kinds of row apart.
    QCOMPARE(model.keyOf(alder), 2);
    QVERIFY(!model.isProduct(alder));
    const QModelIndex bolts = model.productIndex(2);
    QCOMPARE(bolts.parent(), alder);
    QVERIFY(model.isProduct(bolts));
    QCOMPARE(model.keyOf(bolts), 2);
    QCOMPARE(bolts.data().toString(), QStringLiteral("Hex bolts M6, A-100, Our bolts"));
    // The tooltip puts the supplier's company name before the product's node text.
    QCOMPARE(bolts.data(Qt::ToolTipRole).toString(), QStringLiteral("Alder Components, Hex bolts M6, A-100, Our bolts"));
    QCOMPARE(bolts.data(ProductTreeModel::KeyRole).toInt(), 2);
    QCOMPARE(model.groupOf(bolts)->SupplierID, 2);
    // Product 6 points at supplier 99, which does not exist, so it sits under the key-0 group and
    // its tooltip starts with "No Supplier".
    const QModelIndex orphan = model.productIndex(6);
    QCOMPARE(model.keyOf(orphan.parent()), 0);
    QCOMPARE(orphan.data(Qt::ToolTipRole).toString(),
             QStringLiteral("No Supplier, Orphan of a deleted supplier, X-1, No User Description"));

    // Refilled with a filter: the rows that are gone have no index.
    model.setGroups(GroupProducts(catalogue, "hex"));
    QCOMPARE(model.productCount(), 3);
    QVERIFY(!model.supplierIndex(3).isValid());
    QVERIFY(!model.productIndex(1).isValid());
    QVERIFY(model.productIndex(3).isValid());
    // An empty group list leaves no rows at all.
    model.setGroups({});
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TstProducts)
#include "tst_products.moc"
