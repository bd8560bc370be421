// The product import: its targets, the first mapping of each source, the
// checks of a mapping, the distributors' suppliers, the prices read with the
// file's decimal mark and the run that writes the products, on a real
// database file; rows it cannot store are named, not written.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "exchange/productimport.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

using namespace DbRows;

// Exercises the product import against a sample database that init() creates afresh for each test
// and cleanup() discards. A RecordingMessageService is also set up: the tests read the messages
// shown, with their texts and buttons, and preset the answers it gives. The target list,
// AutoMapProductFields, ValidateProductFieldMappings, ImportedPrice and ConfirmProductImportSize
// are checked on their own. The other tests build a TProductImportRun whose columns map record
// fields to targets and whose options steer ImportProducts: one supplier for all, decimal mark,
// batch size, record lines and a progress callback. Each of these then reads back the Products,
// Customers and OrderUnits rows the run wrote.
const QString ImportFailed =
    QStringLiteral("An error occurred while importing your information.  The import process will now end.");
const QString NoDefaultCurrency = QStringLiteral("Unable to find a Default Currency Symbol.");
// Text shaped like the end of an SQL string followed by a DELETE; hostileTextStoredAsText puts it
// in every mapped column and expects it back word for word.
const QString Hostile = QStringLiteral("x'); DELETE FROM Products; --");

// Columns titled as given, each mapped to the target at its place ("" for none).
QList<ImportColumn> mapping(const QStringList &targets)
{
    QList<ImportColumn> columns;
    for (int i = 0; i < targets.size(); ++i)
        columns.append({QStringLiteral("Field #%1").arg(i), targets[i].isEmpty() ? NoImportTarget : targets[i], i});
    return columns;
}

QList<ImportColumn> titled(const QStringList &titles)
{
    QList<ImportColumn> columns;
    for (int i = 0; i < titles.size(); ++i)
        columns.append({titles[i], NoImportTarget, i});
    return columns;
}

QStringList targetsOf(const QList<ImportColumn> &columns)
{
    QStringList out;
    for (const ImportColumn &c : columns)
        out << c.target;
    return out;
}

TProductImportRun runOf(const QStringList &targets)
{
    // Only the columns are set; each test then overrides the run options it needs and leaves the
    // rest at their defaults.
    TProductImportRun run;
    run.columns = mapping(targets);
    return run;
}

// The imported products (those after the sample's), a line each.
QStringList importedProducts(const QString &columns = QStringLiteral(
                                 "OrderCode, Description, Price, SupplierID, OrderUnitsID"))
{
    // Skipping the sample's ProductCount rows leaves only what the import wrote; each row comes
    // back as its columns joined by '|', as the expected lists show.
    return rowsAfter(QStringLiteral("Products"), QStringLiteral("ProductID"), TestDb::Sample::ProductCount, columns);
}

QString supplierRow(int supplierID)
{
    Query q(db(), "select SalesContact, AccountNumber, CompanyName from Customers where SupplierID = :id");
    q.bind(":id", supplierID);
    // A missing supplier reads as "none", which no expected row equals, so the comparison fails
    // and shows it.
    if (!q.first())
        return QStringLiteral("none");
    return QStringList{q.text("SalesContact"), q.text("AccountNumber"), q.text("CompanyName")}.join('|');
}

} // namespace

char *toString(const ImportLeftOut &row)
{
    // Lets QCOMPARE print a differing ImportLeftOut as "line: reason" when a comparison fails.
    return QTest::toString(QStringLiteral("%1: %2").arg(row.line).arg(row.reason));
}

class TstProductImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void targets();
    void autoMap_data();
    void autoMap();
    void validate_data();
    void validate();
    void distributorSupplier_data();
    void distributorSupplier();
    void importedPrice_data();
    void importedPrice();
    void largeImportQuestion_data();
    void largeImportQuestion();

    void importWritesMappedColumns();
    void pricesInTheFilesDecimalMark_data();
    void pricesInTheFilesDecimalMark();
    void unreadablePriceLeavesOutItsRow();
    void priceAsStored_data();
    void priceAsStored();
    void newSupplierAddedOnce_data();
    void newSupplierAddedOnce();
    void suppliersFoundByTheirNames_data();
    void suppliersFoundByTheirNames();
    void oneSupplierForAll();
    void orderUnits_data();
    void orderUnits();
    void hostileTextStoredAsText();
    void longAndEmptyTextsStoredAsColumnsHoldThem();
    void currencyAskedOncePerRun();
    void shortRecords();
    void failureKeepsEarlierRecords_data();
    void failureKeepsEarlierRecords();
    void moreRecordsThanABatchStoredOnce();
    void batchNotCommittedNamesItsFirstRecord();
    void rsFileThroughTheReader();
    void fileFarLargerThanABatchReadAsWritten();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstProductImport::init()
{
    // A fresh copy of the sample database for each test, so rows one test writes are never seen by
    // the next; the test stops if it could not be made.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // The program-wide decimal separator starts at '.' in every test; importedPrice and
    // pricesInTheFilesDecimalMark change it.
    App().SystemDecimalSeparator = QLatin1Char('.');
}

void TstProductImport::cleanup()
{
    // Reset again so a test that failed after changing the separator does not pass it on; the
    // message recorder and the database are released after it.
    App().SystemDecimalSeparator = QLatin1Char('.');
    messages_.reset();
    db_.reset();
}

void TstProductImport::targets()
{
    // Every target the mapping offers, with "(None)", the value unmapped columns report, first.
    QCOMPARE(ProductImportTargets(),
             QStringList({"(None)", "Description", "OrderCode", "OrderUnits", "Price", "Price2", "Price3",
                          "PriceLabel1", "PriceLabel2", "PriceLabel3", "Supplier"}));
}

void TstProductImport::autoMap_data()
{
    QTest::addColumn<ProductImportSource>("source");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("targets");
    using S = ProductImportSource;
    QTest::addRow("farnell titles") << S::Farnell << QStringList{"PartNo", "Description", "Item Price", "Qty"}
                                    << QStringList{"OrderCode", "Description", "Price", "(None)"};
    // The distributor's own titles match only in their exact case, while a title equal to a
    // target's name maps whatever its case: "DESCRIPTION" still maps, "partno" and "item price" do
    // not.
    QTest::addRow("farnell titles in other case")
        << S::Farnell << QStringList{"partno", "DESCRIPTION", "item price"}
        << QStringList{"(None)", "Description", "(None)"};
    // A target is given once: "ordercode" takes OrderCode by name, so the later "PartNo" finds it
    // taken and stays unmapped.
    QTest::addRow("farnell title naming a column")
        << S::Farnell << QStringList{"ordercode", "PartNo"} << QStringList{"OrderCode", "(None)"};
    // This source maps by column place: the titles at places 0, 1 and 3 do not matter, as the
    // untitled row shows, and place 2 stays unmapped.
    QTest::addRow("rs by place") << S::RsComponents << QStringList{"Stock No", "Text", "Qty", "Unit Price", "Price2"}
                                 << QStringList{"OrderCode", "Description", "(None)", "Price", "Price2"};
    QTest::addRow("rs without titles") << S::RsComponents << QStringList{"Field #0", "Field #1", "Field #2", "Field #3"}
                                       << QStringList{"OrderCode", "Description", "(None)", "Price"};
    // By name in any case, each target once: the second description is left unmapped, and so is
    // "PartNo", which names no target.
    QTest::addRow("spreadsheet by name, each target once")
        << S::ExcelOrOther << QStringList{"orderCODE", "Description", "description", "SUPPLIER", "orderunits", "PartNo"}
        << QStringList{"OrderCode", "Description", "(None)", "Supplier", "OrderUnits", "(None)"};
}

void TstProductImport::autoMap()
{
    QFETCH(ProductImportSource, source);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, targets);
    QList<ImportColumn> columns = titled(titles);
    AutoMapProductFields(source, columns);
    QCOMPARE(targetsOf(columns), targets);
}

void TstProductImport::validate_data()
{
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<bool>("mandatory");
    QTest::addColumn<bool>("oneSupplier");
    QTest::addColumn<QString>("message");
    const QString header = "Please select a Field Mapping for the following fields to continue:\r\n\r\n";
    const QString supplierLine =
        "Supplier (or select the \"Associate all Imported Products with one Supplier\" option)\r\n";
    // Supplier, OrderCode and Description must be mapped when mandatory is true; oneSupplier lets
    // Supplier go unmapped. An empty message means the mapping passes.
    QTest::addRow("all three") << QStringList{"Supplier", "OrderCode", "Description"} << true << false << QString();
    QTest::addRow("one supplier for all") << QStringList{"OrderCode", "Description"} << true << true << QString();
    QTest::addRow("no supplier") << QStringList{"Description", "OrderCode"} << true << false
                                 << header + supplierLine;
    // Missing fields are listed one per line after the header, Description before Order Code.
    QTest::addRow("supplier only") << QStringList{"", "Supplier"} << true << false
                                   << header + "Description\r\nOrder Code\r\n";
    QTest::addRow("price only, one supplier") << QStringList{"Price"} << true << true
                                              << header + "Description\r\nOrder Code\r\n";
    // With no column mapped at all, the short message replaces the list.
    QTest::addRow("nothing mapped") << QStringList{"", ""} << true << true
                                    << QString("Please select a Field Mapping to continue.");
    // mandatory false, while the user is still choosing, skips the missing-field check, but a
    // target mapped twice is still reported.
    QTest::addRow("incomplete, while choosing") << QStringList{"Price"} << false << false << QString();
    const QString twice = "The Purvexa Field \"Price\" has already been mapped to the \"Field #1\" Field.\n\r\n\r"
                          "Please change this field mapping to a different Purvexa Field before attempting to "
                          "re-use it.";
    QTest::addRow("mapped twice, while choosing") << QStringList{"", "Price", "Price"} << false << false << twice;
    // Every required field is here, so the duplicate alone makes the message, which names the
    // first column holding Price, Field #1, in both rows.
    QTest::addRow("mapped twice, on Next")
        << QStringList{"OrderCode", "Price", "Description", "Price"} << true << true << twice;
}

void TstProductImport::validate()
{
    QFETCH(QStringList, targets);
    QFETCH(bool, mandatory);
    QFETCH(bool, oneSupplier);
    QFETCH(QString, message);
    QCOMPARE(ValidateProductFieldMappings(mapping(targets), mandatory, oneSupplier), message);
}

void TstProductImport::distributorSupplier_data()
{
    QTest::addColumn<ProductImportSource>("source");
    QTest::addColumn<QString>("name");
    QTest::addRow("farnell") << ProductImportSource::Farnell << "Farnell InOne";
    QTest::addRow("rs") << ProductImportSource::RsComponents << "RS Components";
    // The spreadsheet source has no distributor: no name, id 0 and no supplier added.
    QTest::addRow("spreadsheet") << ProductImportSource::ExcelOrOther << QString();
}

void TstProductImport::distributorSupplier()
{
    QFETCH(ProductImportSource, source);
    QFETCH(QString, name);
    QCOMPARE(DistributorSupplierName(source), name);
    const int id = EnsureDistributorSupplier(source);
    if (name.isEmpty()) {
        QCOMPARE(id, 0);
        QCOMPARE(count("Customers"), TestDb::Sample::SupplierCount);
        return;
    }
    // The distributor becomes the next SupplierID, with its name as sales contact, account number
    // and company name alike.
    QCOMPARE(id, TestDb::Sample::SupplierCount + 1);
    QCOMPARE(supplierRow(id), QStringList({name, name, name}).join('|'));
    // The next import finds it.
    QCOMPARE(EnsureDistributorSupplier(source), id);
    // Still only one row added: the second call found the first.
    QCOMPARE(count("Customers"), TestDb::Sample::SupplierCount + 1);
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::importedPrice_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("price");
    const QChar point('.');
    const QChar comma(',');
    QTest::addRow("currency code") << "EUR 1.234" << point << true << 1.234;
    QTest::addRow("price on application") << "POA" << point << true << 0.0;
    QTest::addRow("empty") << "" << point << true << 0.0;
    // A currency symbol or code and the thousands groups before the mark are dropped: "£1,234.50"
    // reads as 1234.5.
    QTest::addRow("thousands grouped") << "£1,234.50" << point << true << 1234.5;
    // A second mark or a dash between digits makes the text unreadable, and the value is set to 0.
    QTest::addRow("two points") << "1.2.3" << point << false << 0.0;
    QTest::addRow("a range") << "5-10" << point << false << 0.0;
    QTest::addRow("decimal mark first") << ".5" << point << true << 0.5;
    // The other mark where it cannot group thousands: no price rather than
    // one ten or a hundred times too large.
    QTest::addRow("comma decimals with the point") << "12,50" << point << false << 0.0;
    QTest::addRow("cents with the point") << "0,05" << point << false << 0.0;
    QTest::addRow("comma decimal") << "EUR 1,5" << comma << true << 1.5;
    QTest::addRow("comma decimal, point groups") << "1.234,50 €" << comma << true << 1234.5;
    // With the comma as decimal mark, a point is read only as a thousands group of three digits:
    // "1.234" is 1234, while "2.5" and "1,234.50" are refused.
    QTest::addRow("point decimal with the comma") << "1,234.50" << comma << false << 0.0;
    QTest::addRow("point decimal alone with the comma") << "2.5" << comma << false << 0.0;
    QTest::addRow("point groups with the comma") << "1.234" << comma << true << 1234.0;
    // "0,250" cannot be thousands after a leading 0, so with the point it is refused, while
    // "1,250" reads as 1250.
    QTest::addRow("comma first in a group with the point") << "0,250" << point << false << 0.0;
    QTest::addRow("cents with the comma") << "0,05" << comma << true << 0.05;
    QTest::addRow("three decimals with the comma") << "1,250" << comma << true << 1.25;
    QTest::addRow("thousands with the point") << "1,250" << point << true << 1250.0;
    // A credit may show as a leading or trailing minus, a minus after the currency, accounting
    // brackets or the Unicode minus sign; each reads as negative.
    QTest::addRow("leading minus") << "-5.00" << point << true << -5.0;
    QTest::addRow("minus after the currency") << "EUR -1,5" << comma << true << -1.5;
    QTest::addRow("trailing minus") << "7.25-" << point << true << -7.25;
    QTest::addRow("accounting brackets") << "(12.50)" << point << true << -12.5;
    QTest::addRow("brackets around the currency") << "($1,234.50)" << point << true << -1234.5;
    QTest::addRow("minus sign character") << "\u22123.10" << point << true << -3.1;
    // Brackets after the number hold a note, not a sign: 12.5, not -12.5.
    QTest::addRow("a note in brackets") << "12.50 (net)" << point << true << 12.5;
    // A minus together with brackets, or a bracket without its pair, is refused.
    QTest::addRow("two signs") << "-(5.00)" << point << false << 0.0;
    QTest::addRow("bracket left open") << "(12.50" << point << false << 0.0;
    QTest::addRow("bracket never opened") << "12.50)" << point << false << 0.0;
    // Whole money with a dash for the cents: never a credit.
    QTest::addRow("twelve euros, dash for the cents") << "12,-" << comma << true << 12.0;
    QTest::addRow("twelve euros, en dash and currency") << "1.234,\u2013 \u20AC" << comma << true << 1234.0;
    QTest::addRow("twelve euros, two dashes") << "12,--" << comma << true << 12.0;
    QTest::addRow("twelve francs, dash after the point") << "CHF 12.-" << point << true << 12.0;
    // The dash for the cents must follow the file's decimal mark; after the other mark it is
    // refused.
    QTest::addRow("dash for the cents, after the other mark") << "12,-" << point << false << 0.0;
    QTest::addRow("dash for the cents of a credit") << "-12,-" << comma << true << -12.0;
    // Only ASCII digits are read; digits of other scripts make the price unreadable.
    QTest::addRow("Arabic-Indic digits") << "\u0661\u0662\u066B\u0665\u0660" << point << false << 0.0;
    QTest::addRow("full-width digits") << "\uFF11\uFF12.50" << point << false << 0.0;
    QTest::addRow("digits alone") << "245" << point << true << 245.0;
    QTest::addRow("leading zeros") << "007.50" << point << true << 7.5;
    QTest::addRow("many digits") << "123456789012.345678" << point << true << 123456789012.345678;
    QTest::addRow("comma decimal alone") << "12,50" << comma << true << 12.5;
    QTest::addRow("comma first") << ",5" << comma << true << 0.5;
    QTest::addRow("point, three decimals") << "1.250" << point << true << 1.25;
    // With the comma as decimal mark, a second comma cannot group thousands, so "1,250,000" is
    // refused; with the point, the commas are groups.
    QTest::addRow("comma groups with the comma's digits") << "1,250,000" << comma << false << 0.0;
    QTest::addRow("point groups with the point's digits") << "1,250,000" << point << true << 1250000.0;
}

void TstProductImport::importedPrice()
{
    QFETCH(QString, text);
    QFETCH(QChar, mark);
    QFETCH(bool, read);
    QFETCH(double, price);
    // -1 is no expected value, so a call that leaves value untouched fails: both a read and a
    // refusal must set it.
    double value = -1;
    QCOMPARE(ImportedPrice(text, value, mark), read);
    QCOMPARE(value, price);
    // The two-argument form uses App().SystemDecimalSeparator, so it must give the same result
    // once that equals the row's mark.
    App().SystemDecimalSeparator = mark;
    QCOMPARE(ImportedPrice(text, value), read);
    QCOMPARE(value, price);
}

void TstProductImport::largeImportQuestion_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<int>("shown");
    // Up to 1000 records nothing is asked; 1001 asks, and a No adds the abort notice, making two
    // messages and false.
    QTest::addRow("1000 records") << 1000 << int(mrNo) << true << 0;
    QTest::addRow("1001 records, yes") << 1001 << int(mrYes) << true << 1;
    QTest::addRow("1001 records, no") << 1001 << int(mrNo) << false << 2;
}

void TstProductImport::largeImportQuestion()
{
    QFETCH(int, records);
    QFETCH(int, answer);
    QFETCH(bool, goOn);
    QFETCH(int, shown);
    // The recorder answers the question with the row's button.
    messages_->answers = {answer};
    QCOMPARE(ConfirmProductImportSize(records), goOn);
    QCOMPARE(messages_->messages.size(), shown);
    if (shown == 0)
        return;
    // The question names the number of records, 1001 here.
    QCOMPARE(messages_->messages[0].text,
             QStringLiteral("You have chosen to import a large number of Products (1001) into Purvexa.\r\n\r\n"
                            "Importing this many Products may slow down the operation of Purvexa and it is "
                            "recommended that you instead enter the Products details on an as-needed basis.  Are "
                            "you sure you wish to proceed?"));
    QCOMPARE(messages_->messages[0].buttons, ButtonYes | ButtonNo);
    if (shown == 2)
        QCOMPARE(messages_->messages[1].text, QStringLiteral("The import process has been aborted and will now end."));
}

void TstProductImport::importWritesMappedColumns()
{
    // Column 1 is unmapped, so "ignored" is never stored; the other columns cover every price and
    // label target and the supplier.
    TProductImportRun run = runOf({"OrderCode", "", "Description", "Price", "PriceLabel1", "Price2", "PriceLabel2",
                                   "Price3", "PriceLabel3", "Supplier"});
    QList<QPair<int, int>> progress;
    // Called after each record with its 1-based number and the total, as the {1,2},{2,2} list
    // expects.
    run.progress = [&](int k, int n) { progress.append({k, n}); };
    const QList<ImportRecord> records = {
        {"F-1", "ignored", "Fuse \"5A\"", "EUR 1.234", "each", "0.99", "per 10", "POA", QString(60, 'L'),
         "Alder Components Ltd"},
        {"F-2", "", "Two\n\rlines", "2", "", "", "", "", "", "alder components ltd"},
    };
    const TProductImportResult result = ImportProducts(records, run);
    QVERIFY(result.completed);
    QCOMPARE(result.written, 2);
    QCOMPARE(result.failedRecord, 0);
    QCOMPARE(progress, (QList<QPair<int, int>>{{1, 2}, {2, 2}}));
    // A quote is stored as two apostrophes and a line break as a blank; a
    // supplier is found without regard to case.
    QCOMPARE(importedProducts("OrderCode, Description, Price, PriceLabel1, Price2, PriceLabel2, Price3, PriceLabel3, "
                              "SupplierID, OrderUnitsID, PriceCurrency1, PriceCurrency2, PriceCurrency3"),
             QStringList({"F-1|Fuse ''5A''|1.234|each|0.99|per 10|0|" + QString(50, 'L') + "|1|1|$|$|$",
                          "F-2|Two lines|2||0||0||1|1|$|$|$"}));
    // Both spellings found the sample's supplier 1, so no Customers row was added.
    QCOMPARE(count("Customers"), TestDb::Sample::SupplierCount);
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::pricesInTheFilesDecimalMark_data()
{
    QTest::addColumn<QChar>("mark");
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<QList<int>>("leftOut");
    // A decimal comma in a file of decimal points is no thousands mark: its
    // row is named, not stored ten or a hundred times too dear.
    QTest::addRow("point") << QChar('.') << QStringList{"1.234", "0", "1250"} << QList<int>{3, 5};
    QTest::addRow("comma") << QChar(',') << QStringList{"1234", "0", "1.5", "1.25", "0.05"} << QList<int>{};
}

void TstProductImport::pricesInTheFilesDecimalMark()
{
    QFETCH(QChar, mark);
    QFETCH(QStringList, prices);
    QFETCH(QList<int>, leftOut);
    // The program's own separator does not count: the file's does.
    App().SystemDecimalSeparator = mark == QChar('.') ? QChar(',') : QChar('.');
    TProductImportRun run = runOf({"OrderCode", "Description", "Price"});
    run.oneSupplierForAll = true;
    run.decimalSeparator = mark;
    const QStringList texts = {"EUR 1.234", "POA", "EUR 1,5", "1,250", "0,05"};
    const TProductImportResult result = ImportProducts({{"P-1", "Relay", texts.at(0)},
                                                        {"P-2", "Lamp", texts.at(1)},
                                                        {"P-3", "Switch", texts.at(2)},
                                                        {"P-4", "Cable", texts.at(3)},
                                                        {"P-5", "Pin", texts.at(4)}},
                                                       run);
    QVERIFY(result.completed);
    QCOMPARE(importedProducts("Price"), prices);
    QList<ImportLeftOut> named;
    for (int record : leftOut)
        named.append({record, QStringLiteral("the price \"%1\" cannot be read").arg(texts.at(record - 1))});
    QCOMPARE(result.leftOut, named);
}

void TstProductImport::unreadablePriceLeavesOutItsRow()
{
    TProductImportRun run = runOf({"OrderCode", "Description", "Price", "Price2"});
    run.oneSupplierForAll = true;
    run.recordLines = {2, 3, 5, 6};
    // Price2's "5-10" refuses its row as well, while an empty Price2 and "POA" are accepted.
    const TProductImportResult result = ImportProducts(
        {{"Q-1", "Fuse", "1.50", ""}, {"Q-2", "Relay", "1.2.3", "2"}, {"Q-3", "Lamp", "2", "5-10"}, {"Q-4", "Pin", "POA", ""}},
        run);
    QVERIFY(result.completed);
    QCOMPARE(result.written, 2);
    QCOMPARE(result.leftOut, (QList<ImportLeftOut>{{3, "the price \"1.2.3\" cannot be read"},
                                                   {5, "the price \"5-10\" cannot be read"}}));
    // POA is stored as 0.
    QCOMPARE(importedProducts("OrderCode, Price"), (QStringList{"Q-1|1.5", "Q-4|0"}));
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::priceAsStored_data()
{
    // The price as the Products row holds it; empty when the row is left
    // out for the reason given.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("reason");
    const QString unreadable = QStringLiteral("the price \"%1\" cannot be read");
    // A price below 0 is refused with its own reason, naming the text as the file gave it.
    const QString negative = QStringLiteral("the price \"%1\" is negative; a product's price cannot be below 0");
    auto refused = [](const QString &why, const QString &text) { return why.arg(text); };
    QTest::addRow("plain") << "12.50" << "12.5" << QString();
    QTest::addRow("currency and note") << "EUR 12.50 (net)" << "12.5" << QString();
    QTest::addRow("no price") << "POA" << "0" << QString();
    // A lone dash means no price, stored as 0 like POA, and minus zero is 0 rather than a credit.
    QTest::addRow("a dash for none") << "-" << "0" << QString();
    QTest::addRow("minus zero") << "-0.00" << "0" << QString();
    // Every credit form reads as negative and leaves its row out.
    for (const char *credit : {"-5.00", "(12.50)", "7.25-", "EUR -5.00", "$(1,234.50)"})
        QTest::addRow("credit %s", credit) << credit << QString() << refused(negative, QLatin1String(credit));
    // The dashes and minus signs that word processors, input methods and
    // typesetting put where a hyphen-minus was typed.
    const struct {
        const char *name;
        const char16_t *text;
    } dashes[] = {{"en dash", u"\u20135.00"},          {"full-width hyphen-minus", u"\uFF0D5.00"},
                  {"small hyphen-minus", u"\uFE635.00"}, {"minus sign", u"\u22125.00"},
                  {"em dash", u"\u20145.00"},          {"figure dash", u"\u20125.00"},
                  {"hyphen", u"\u20105.00"},           {"non-breaking hyphen", u"\u20115.00"},
                  {"heavy minus sign", u"\u27965.00"},  {"superscript minus", u"\u207B5.00"},
                  {"en dash after the currency", u"EUR \u20135.00"},
                  {"en dash after the number", u"7.25\u2013"}};
    for (const auto &dash : dashes) {
        // fromUtf16 turns each char16_t literal into the row's QString.
        const QString credit = QString::fromUtf16(dash.text);
        QTest::addRow("credit, %s", dash.name) << credit << QString() << refused(negative, credit);
    }
    // A dash between digits is a range, refused as unreadable rather than as negative; two dashes
    // before the number likewise.
    const QString enDashRange = QStringLiteral("5\u201310");
    QTest::addRow("a range with an en dash") << enDashRange << QString() << refused(unreadable, enDashRange);
    const QString twoDashes = QStringLiteral("\u2013\uFF0D5.00");
    QTest::addRow("an en dash and a full-width one") << twoDashes << QString() << refused(unreadable, twoDashes);
    // Digits of other scripts are refused, as in importedPrice.
    const QString arabic = QStringLiteral("\u0661\u0662\u066B\u0665\u0660");
    QTest::addRow("Arabic-Indic digits") << arabic << QString() << refused(unreadable, arabic);
    const QString devanagari = QStringLiteral("\u0967\u0968.50");
    QTest::addRow("Devanagari digits") << devanagari << QString() << refused(unreadable, devanagari);
    QTest::addRow("two signs") << "-(5.00)" << QString() << refused(unreadable, "-(5.00)");
    QTest::addRow("bracket left open") << "(12.50" << QString() << refused(unreadable, "(12.50");
}

void TstProductImport::priceAsStored()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, reason);
    // The price in the second column, the file's line 7, and a good row after
    // it: a row left out leaves the run going.
    TProductImportRun run = runOf({"OrderCode", "Description", "Price"});
    run.oneSupplierForAll = true;
    run.recordLines = {7, 8};
    const TProductImportResult result = ImportProducts({{"P-1", "Part", text}, {"P-2", "Next", "1"}}, run);
    QVERIFY(result.completed);
    QStringList expected{"P-2|1"};
    if (reason.isEmpty())
        expected.prepend("P-1|" + stored);
    QCOMPARE(importedProducts("OrderCode, Price"), expected);
    const QList<ImportLeftOut> leftOut =
        reason.isEmpty() ? QList<ImportLeftOut>() : QList<ImportLeftOut>({ImportLeftOut{7, reason}});
    QCOMPARE(result.leftOut, leftOut);
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::newSupplierAddedOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("plain") << "Newco Ltd";
    QTest::addRow("apostrophe") << "O'Neil Parts";
    QTest::addRow("quote in the name") << "The \"Best\" Parts";
}

void TstProductImport::newSupplierAddedOnce()
{
    QFETCH(QString, name);
    const TProductImportRun run = runOf({"OrderCode", "Description", "Supplier"});
    QList<ImportRecord> records;
    for (int i = 1; i <= 20; ++i)
        records.append(QStringList{QStringLiteral("N-%1").arg(i), QStringLiteral("Item %1").arg(i), name});
    // Twenty rows naming one new supplier add it once.
    QCOMPARE(ImportProducts(records, run).written, 20);
    // A second file naming it finds it again.
    QCOMPARE(ImportProducts({{"N-21", "Item 21", name}}, run).written, 1);

    // The new supplier takes the next SupplierID after the sample's.
    const int id = TestDb::Sample::SupplierCount + 1;
    QCOMPARE(count("Customers"), id);
    QString stored = name;
    // A double quote in a name is stored as two apostrophes; an apostrophe stays as it is.
    stored.replace("\"", "''");
    // A supplier the import adds gets "Sales" as contact and the name as both account number and
    // company name.
    QCOMPARE(supplierRow(id), QStringList({"Sales", stored, stored}).join('|'));
    QCOMPARE(importedProducts("SupplierID"), QStringList(21, QString::number(id)));
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::suppliersFoundByTheirNames_data()
{
    // A supplier stored before the run (4 when given), the distributor of
    // the rows that name none, what each row names, the SupplierID each
    // product gets and how many suppliers the run adds.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("distributor");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("added");
    // Names match whatever their case, so both rows find supplier 1 and none is added.
    QTest::addRow("other case") << "" << "" << QStringList{"ALDER COMPONENTS LTD", "alder components ltd"}
                                << QStringList{"1", "1"} << 0;
    // A name with one character more is another supplier: it is added as 4, while the exact name
    // finds 1.
    QTest::addRow("a character more") << "" << "" << QStringList{"Alder Components Ltd.", "Alder Components Ltd"}
                                      << QStringList{"4", "1"} << 1;
    // Blanks are part of the name: a leading, a trailing and a doubled blank each add a supplier
    // (4, 5, 6), and only the exact name finds the sample's 3.
    QTest::addRow("blanks around and inside")
        << "" << "" << QStringList{" Cedar Tools", "Cedar Tools ", "Cedar  Tools", "Cedar Tools"}
        << QStringList{"4", "5", "6", "3"} << 3;
    // The sample's supplier 2 and the stored 4 differ only in case; the name finds 4, the later
    // one.
    QTest::addRow("two stored in other case, the later found")
        << "BIRCH OFFICE SUPPLY" << "" << QStringList{"Birch Office Supply"} << QStringList{"4"} << 0;
    // Case is matched beyond ASCII as well, but a letter without its diacritic is a different
    // name, added as 5.
    QTest::addRow("letters beyond ASCII in other case")
        << "Żuraw Sp. z o.o." << "" << QStringList{"ŻURAW SP. Z O.O.", "żuraw sp. z o.o.", "Zuraw Sp. z o.o."}
        << QStringList{"4", "4", "5"} << 1;
    // A row naming no supplier takes the distributor, found like any name; the stored 4 serves
    // both the empty row and the upper-case one.
    QTest::addRow("stored distributor, named and not")
        << "Farnell InOne" << "Farnell InOne" << QStringList{"", "FARNELL INONE", "Cedar Tools"}
        << QStringList{"4", "4", "3"} << 0;
    // The distributor is added for the empty row as 4 and found again in lower case, while a
    // longer name adds 5.
    QTest::addRow("distributor added, then named")
        << "" << "RS Components" << QStringList{"", "rs components", "RS Components Ltd"} << QStringList{"4", "4", "5"}
        << 2;
    // A supplier the run itself added is found again in other case; a sample name finds its own
    // row, 2.
    QTest::addRow("added by the run, then in other case")
        << "" << "" << QStringList{"Newco", "NEWCO", "Birch Office Supply", "newco"}
        << QStringList{"4", "4", "2", "4"} << 1;
}

void TstProductImport::suppliersFoundByTheirNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, distributor);
    QFETCH(QStringList, names);
    QFETCH(QStringList, ids);
    QFETCH(int, added);
    int suppliers = TestDb::Sample::SupplierCount;
    if (!stored.isEmpty()) {
        // The extra supplier gets SupplierID 4, right after the sample's three.
        exec(QStringLiteral("insert into Customers (CompanyName) values ('%1')").arg(stored));
        ++suppliers;
    }
    TProductImportRun run = runOf({"OrderCode", "Description", "Supplier"});
    run.distributorName = distributor;
    QList<ImportRecord> records;
    for (qsizetype i = 0; i < names.size(); ++i)
        records.append(QStringList{QStringLiteral("F-%1").arg(i), QStringLiteral("Item %1").arg(i), names.at(i)});
    QCOMPARE(ImportProducts(records, run).written, int(names.size()));
    QCOMPARE(importedProducts("SupplierID"), ids);
    // Customers grows only by the suppliers the run added.
    QCOMPARE(count("Customers"), suppliers + added);
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::oneSupplierForAll()
{
    TProductImportRun run = runOf({"OrderCode", "Description", "Supplier"});
    // With one supplier for all, the Supplier column is ignored: unknown names add nothing and
    // every product gets supplier 2.
    run.oneSupplierForAll = true;
    run.supplierID = 2;
    QVERIFY(ImportProducts({{"S-1", "One", "Unknown Ltd"}, {"S-2", "Two", "Alder Components Ltd"}}, run).completed);
    QCOMPARE(importedProducts("SupplierID"), QStringList({"2", "2"}));
    QCOMPARE(count("Customers"), TestDb::Sample::SupplierCount);
    // None chosen in the list.
    run.supplierID = 0;
    QVERIFY(ImportProducts({{"S-3", "Three", "Unknown Ltd"}}, run).completed);
    // With supplier 0, products are stored with SupplierID 0.
    QCOMPARE(importedProducts("SupplierID").last(), QStringLiteral("0"));
}

void TstProductImport::orderUnits_data()
{
    QTest::addColumn<bool>("unitColumn");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QStringList>("labels");
    const QStringList sample = {"unit(s)*", "Metres"};
    // Without a unit column, every product gets OrderUnitsID 1 and no unit is added.
    QTest::addRow("no unit column") << false << QStringList{"1", "1", "1", "1"} << sample;
    // "metres" finds Metres (2) in any case, "Box" is added as 3 and found again as "BOX", and the
    // quote in the reel's label is stored as two apostrophes in unit 4.
    QTest::addRow("unit column") << true << QStringList{"2", "3", "3", "4"} << sample + QStringList{"Box", "Reel ''100"};
}

void TstProductImport::orderUnits()
{
    QFETCH(bool, unitColumn);
    QFETCH(QStringList, units);
    QFETCH(QStringList, labels);
    TProductImportRun run = runOf({"OrderCode", "Description", unitColumn ? "OrderUnits" : ""});
    run.oneSupplierForAll = true;
    const QList<ImportRecord> records = {
        {"U-1", "Cable", "metres"}, {"U-2", "Screws", "Box"}, {"U-3", "Nuts", "BOX"}, {"U-4", "Wire", "Reel \"100"}};
    QVERIFY(ImportProducts(records, run).completed);
    QCOMPARE(importedProducts("OrderUnitsID"), units);
    // Units are listed in OrderUnitsID order, the sample's two first.
    QCOMPARE(rows("OrderUnits", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsID"), labels);
}

void TstProductImport::hostileTextStoredAsText()
{
    const QStringList tables = {"Customers", "Products", "OrderUnits", "Currencies", "SupplierOrders", "OrderItems"};
    QList<int> before;
    for (const QString &t : tables)
        before << count(t);
    const TProductImportRun run =
        runOf({"OrderCode", "Description", "PriceLabel1", "Price", "Supplier", "OrderUnits"});
    QVERIFY(ImportProducts({{Hostile, Hostile, Hostile, Hostile, Hostile, Hostile}}, run).completed);

    // With no digits, the hostile price reads as no price, 0, and its row is still written.
    QCOMPARE(importedProducts("OrderCode, Description, PriceLabel1, Price"),
             QStringList{Hostile + "|" + Hostile + "|" + Hostile + "|0"});
    QCOMPARE(supplierRow(TestDb::Sample::SupplierCount + 1), QStringList({"Sales", Hostile, Hostile}).join('|'));
    QCOMPARE(texts("OrderUnits", "OrderUnitsLabel", "OrderUnitsID").last(), Hostile);
    // One supplier, one product and one unit are added; the other tables keep their row counts.
    const QList<int> added = {1, 1, 1, 0, 0, 0};
    for (int i = 0; i < tables.size(); ++i)
        QCOMPARE(count(tables[i]), before[i] + added[i]);
}

void TstProductImport::longAndEmptyTextsStoredAsColumnsHoldThem()
{
    // A text is cut to its column's 255 characters, and an empty or missing
    // field is stored as the empty text, never as NULL.
    const TProductImportRun run = runOf({"OrderCode", "Description", "PriceLabel1"});
    QVERIFY(ImportProducts({{"L-1", QString(300, 'D'), ""}, {"L-2", "Bolt", QString()}}, run).completed);
    // typeof() tells an empty text from NULL: the empty PriceLabel1, the missing one and the
    // unmapped PriceLabel2 all come back as text.
    QCOMPARE(importedProducts("OrderCode, length(Description), typeof(PriceLabel1), typeof(PriceLabel2)"),
             QStringList({"L-1|255|text|text", "L-2|4|text|text"}));
}

void TstProductImport::currencyAskedOncePerRun()
{
    // With no default currency, the run cannot fill the price currencies.
    exec("update Currencies set CurrencyDefault = 0");
    const TProductImportRun run = runOf({"OrderCode", "Description", "Price", "Price2", "Price3"});
    QList<ImportRecord> records;
    for (int i = 1; i <= 5; ++i)
        records.append(QStringList{QStringLiteral("C-%1").arg(i), "Part", "1", "2", "3"});
    const TProductImportResult result = ImportProducts(records, run);
    QVERIFY(result.completed);
    // Five records, one message: the run asks once, and each price currency is left empty.
    QCOMPARE(messages_->texts(), QStringList{NoDefaultCurrency});
    QCOMPARE(importedProducts("PriceCurrency1, PriceCurrency2, PriceCurrency3"), QStringList(5, "||"));
    // The next run asks again.
    QVERIFY(ImportProducts(records.mid(0, 1), run).completed);
    QCOMPARE(messages_->texts(), QStringList({NoDefaultCurrency, NoDefaultCurrency}));
}

void TstProductImport::shortRecords()
{
    // Columns beyond a record's end: empty texts, no price, no supplier and
    // the default unit, rather than a product left out. A record of no
    // field writes nothing.
    const TProductImportRun run = runOf({"OrderCode", "Description", "Price", "Supplier", "OrderUnits"});
    // R-1 finds the sample's supplier 2 and unit Metres, 2; R-2 stops after two fields and gets
    // price 0, supplier 0 and unit 1.
    const QList<ImportRecord> records = {{"R-1", "Full", "3", "Birch Office Supply", "Metres"},
                                         {"R-2", "No supplier"},
                                         {},
                                         {"", " "}};
    const TProductImportResult result = ImportProducts(records, run);
    QVERIFY(result.completed);
    QCOMPARE(result.written, 2);
    QCOMPARE(importedProducts(), QStringList({"R-1|Full|3|2|2", "R-2|No supplier|0|0|1"}));
    QCOMPARE(result.leftOut, (QList<ImportLeftOut>{{3, "every field is empty"}, {4, "every field is empty"}}));
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::failureKeepsEarlierRecords_data()
{
    QTest::addColumn<int>("batchSize");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("bad");
    QTest::addColumn<QString>("badSupplier");
    // How the database refuses it: "abort" undoes the whole statement that
    // wrote it, "fail" keeps the rows that statement wrote before it.
    QTest::addColumn<QString>("refusal");
    // Batches of 100: record 180 fails inside the second batch, and it names a supplier that no
    // other record names.
    QTest::addRow("adding its supplier, in the second batch of 100") << 100 << 250 << 180 << "Only Bad Ltd" << "abort";
    // With the run's own batch size, the refusal falls after the first batch has been committed.
    QTest::addRow("of a known supplier, in the second batch of a run")
        << ImportBatchRows << ImportBatchRows + 250 << ImportBatchRows + 180 << "Good Ltd" << "abort";
    QTest::addRow("of a known supplier, refused after the rows written with it")
        << ImportBatchRows << ImportBatchRows + 250 << ImportBatchRows + 180 << "Good Ltd" << "fail";
}

void TstProductImport::failureKeepsEarlierRecords()
{
    QFETCH(int, batchSize);
    QFETCH(int, total);
    QFETCH(int, bad);
    QFETCH(QString, badSupplier);
    QFETCH(QString, refusal);
    // The trigger refuses every Products insert whose OrderCode is BAD, in the way the row's
    // refusal names.
    exec(QStringLiteral("create trigger refuse_bad before insert on Products when new.OrderCode = 'BAD' "
                        "begin select raise(%1, 'refused'); end")
             .arg(refusal));
    TProductImportRun run = runOf({"OrderCode", "Description", "Supplier"});
    run.batchSize = batchSize;
    // lastProgress keeps the number of the last record the run reported.
    int lastProgress = 0;
    run.progress = [&](int k, int) { lastProgress = k; };
    QList<ImportRecord> records;
    for (int i = 1; i <= total; ++i)
        records.append(QStringList{i == bad ? QStringLiteral("BAD") : QStringLiteral("G-%1").arg(i), "Part",
                                   i == bad ? badSupplier : QStringLiteral("Good Ltd")});

    const TProductImportResult result = ImportProducts(records, run);
    QVERIFY(!result.completed);
    QCOMPARE(result.failedRecord, bad);
    // Records before the bad one in its own batch are kept too: 179 are written when record 180
    // fails in the batch of 101 to 200.
    QCOMPARE(result.written, bad - 1);
    // Progress had reached the bad record when it failed.
    QCOMPARE(lastProgress, bad);
    QCOMPARE(count("Products"), TestDb::Sample::ProductCount + bad - 1);
    // The last stored product is the record just before the bad one.
    QCOMPARE(importedProducts("OrderCode").last(), QStringLiteral("G-%1").arg(bad - 1));
    // A new supplier of the failing record went with it.
    QCOMPARE(texts("Customers", "CompanyName", "SupplierID").mid(TestDb::Sample::SupplierCount),
             QStringList{"Good Ltd"});
    QCOMPARE(messages_->texts(),
             QStringList{ImportFailed + QStringLiteral("\r\n\r\nThe import stopped at record %1; the records before "
                                                       "it have been stored.")
                                            .arg(bad)});
}

void TstProductImport::moreRecordsThanABatchStoredOnce()
{
    // Two whole batches and one record more, with the run's own batch size.
    const TProductImportRun run = runOf({"OrderCode", "Description", "Supplier"});
    QList<ImportRecord> records;
    QStringList expected;
    // Supplier names cycle by i % 3, so the suppliers are first met, and added, in the order 1, 2,
    // 0.
    for (int i = 1; i <= 2 * ImportBatchRows + 1; ++i) {
        records.append(QStringList{QStringLiteral("B-%1").arg(i), "Part", QStringLiteral("Batch Ltd %1").arg(i % 3)});
        // expected collects each OrderCode in record order.
        expected << records.constLast().constFirst();
    }
    const TProductImportResult result = ImportProducts(records, run);
    QVERIFY(result.completed);
    QCOMPARE(result.written, records.size());
    QCOMPARE(importedProducts("OrderCode"), expected);
    QCOMPARE(texts("Customers", "CompanyName", "SupplierID").mid(TestDb::Sample::SupplierCount),
             (QStringList{"Batch Ltd 1", "Batch Ltd 2", "Batch Ltd 0"}));
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::batchNotCommittedNamesItsFirstRecord()
{
    // Another computer is reading the file as the second batch is to be
    // committed, and this connection waits for no one: the commit fails and
    // nothing of that batch is stored.
    exec("PRAGMA busy_timeout = 0");
    const QString reader = QStringLiteral("otherComputer");
    {
        // A second connection to the same database file, standing for the other computer.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), reader);
        other.setDatabaseName(db().databaseName());
        QVERIFY(other.open());
        std::optional<QSqlQuery> reading;
        TProductImportRun run = runOf({"OrderCode", "Description", "Supplier"});
        run.batchSize = 3;
        run.progress = [&](int k, int) {
            // At the first record of the second batch (batch size 3, so record 4), a read is
            // started and stepped once, which keeps it open across the commit of that batch.
            if (k == 4 && !reading) {
                reading.emplace(other);
                reading->exec(QStringLiteral("select OrderCode from Products"));
                reading->next();
            }
        };
        QList<ImportRecord> records;
        for (int i = 1; i <= 7; ++i)
            records.append(QStringList{QStringLiteral("N-%1").arg(i), "Part", "Good Ltd"});
        const TProductImportResult result = ImportProducts(records, run);
        // The read was still open when the import returned, so it stood in the way of the commit.
        QVERIFY(reading && reading->isActive());
        // The query must end before the connection goes; the inner block then destroys other
        // before removeDatabase.
        reading.reset();
        QVERIFY(!result.completed);
        QCOMPARE(result.failedRecord, 4);
        // The first batch of three stays; the failed batch stores none, and the failure names its
        // first record, 4.
        QCOMPARE(result.written, 3);
    }
    QSqlDatabase::removeDatabase(reader);
    QCOMPARE(importedProducts("OrderCode"), (QStringList{"N-1", "N-2", "N-3"}));
    QCOMPARE(messages_->texts(),
             QStringList{ImportFailed + "\r\n\r\nThe import stopped at record 4; the records before it have been stored."});
}

void TstProductImport::rsFileThroughTheReader()
{
    // An RS order archive as its catalogue exports it: ";" between fields,
    // comma decimals, Windows line ends and character set, no title row; one
    // line written by hand, unquoted, with the inches of a drive bay.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("Export1.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Fields are quoted except on the second line, whose description holds a quote; the first and
    // third lines hold ";", "," and "'" inside quotes.
    file.write("\"123-456\";\"Resistor 10k; 0.25W\";\"100\";\"\x80 0,012\";\"RS\"\r\n"
               "RS-200;3.5\" drive bay;1;12,50;RS\r\n"
               "\"789-012\";\"Cable, O'Neil's 5m\";\"1\";\"\x80 1,250\";\"RS\"\r\n"
               "\"345-678\";\"Fuse holder\";\"5\";\"POA\";\"RS\"\r\n");
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const ProductImportSource rs = ProductImportSource::RsComponents;
    ImportParseReport report;
    // Bytes are decoded before being split into lines, so the byte above ASCII reaches the reader
    // as text.
    const QStringList lines = ImportTextLines(DecodeImportText(file.readAll()));
    const QList<ImportRecord> records = TDelimitedReader(ProductImportReaderOptions(rs)).ParseImportFile(lines, &report);
    // Four records from four lines, none left out: a ";" inside quotes does not split a field.
    QCOMPARE(records.size(), 4);
    QVERIFY(report.leftOut.isEmpty());

    TProductImportRun run;
    // With no title row, the columns are named by place from the first record's field count.
    for (int i = 0; i < records.first().size(); ++i)
        run.columns.append({QStringLiteral("Field #%1").arg(i), NoImportTarget, i});
    AutoMapProductFields(rs, run.columns);
    QCOMPARE(targetsOf(run.columns), QStringList({"OrderCode", "Description", "(None)", "Price", "(None)"}));
    run.oneSupplierForAll = true;
    run.supplierID = EnsureDistributorSupplier(rs);
    // Its prices tell their decimal mark, whatever the system's is.
    run.decimalSeparator = ProposedDecimalMark(lines, ProductImportReaderOptions(rs).delimiter, QLatin1Char('.'));
    QCOMPARE(run.decimalSeparator, QLatin1Char(','));
    run.recordLines = report.recordLines;
    QCOMPARE(ValidateProductFieldMappings(run.columns, true, run.oneSupplierForAll), QString());
    const TProductImportResult result = ImportProducts(records, run);
    QVERIFY(result.completed);
    QVERIFY(result.leftOut.isEmpty());

    const QString rsKey = QString::number(TestDb::Sample::SupplierCount + 1);
    // With ',' as the mark, "0,012" is 0.012, not a thousands group; the inch quote becomes two
    // apostrophes while apostrophes stay; POA is 0.
    QCOMPARE(importedProducts("OrderCode, Description, Price, SupplierID"),
             QStringList({"123-456|Resistor 10k; 0.25W|0.012|" + rsKey, "RS-200|3.5'' drive bay|12.5|" + rsKey,
                          "789-012|Cable, O'Neil's 5m|1.25|" + rsKey, "345-678|Fuse holder|0|" + rsKey}));
    QVERIFY(messages_->messages.isEmpty());
}

void TstProductImport::fileFarLargerThanABatchReadAsWritten()
{
    // A spreadsheet of 12,000 products, 2.6 MB: a title row, a description
    // over two lines in the second batch, and past it a price that cannot be
    // read. The file is read as its records are written.
    constexpr int Rows = 12000;
    constexpr int TwoLines = 2500;
    constexpr int Unreadable = 7000;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath("products.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString filler(180, QLatin1Char('x'));
    QStringList expected;
    file.write("OrderCode,Description,Supplier,Price\r\n");
    for (int i = 1; i <= Rows; ++i) {
        const QString code = QStringLiteral("C-%1").arg(i);
        // A quoted description with a line break inside it, at record 2500.
        const QString description = i == TwoLines ? QStringLiteral("\"Part\nsecond line\"") : "Part " + filler;
        const QString price = i == Unreadable ? QStringLiteral("5-10") : QStringLiteral("%1.50").arg(i % 90);
        file.write(QStringList{code, description, "Good Ltd", price}.join(',').toUtf8() + "\r\n");
        if (i != Unreadable)
            expected << code + '|' + (i == TwoLines ? QStringLiteral("Part second line") : "Part " + filler) + '|'
                    + QStringLiteral("%1.5").arg(i % 90);
    }
    file.close();
    // More than 2 MiB, twice the limit the read position is held to below.
    QVERIFY(file.size() > 2 * 1024 * 1024);
    QVERIFY(file.open(QIODevice::ReadOnly));

    ImportRecordStream stream(&file, ProductImportReaderOptions(ProductImportSource::ExcelOrOther), 1, true);
    TProductImportRun run = runOf({"OrderCode", "Description", "Supplier", "Price"});
    qint64 readBeforeFirst = -1;
    int lastProgress = 0;
    run.progress = [&](int k, int) {
        if (k == 1)
            readBeforeFirst = file.pos();
        lastProgress = k;
    };
    const TProductImportResult result = ImportProducts(stream.source(), Rows, run);
    QVERIFY(result.completed);
    QVERIFY(!stream.failed());
    QVERIFY2(readBeforeFirst > 0 && readBeforeFirst <= 1024 * 1024, qPrintable(QString::number(readBeforeFirst)));
    QCOMPARE(lastProgress, Rows);
    // Every record but the unreadable one is written.
    QCOMPARE(result.written, Rows - 1);
    // The title row and the field over two lines count as lines of the file.
    QCOMPARE(result.leftOut, (QList<ImportLeftOut>{{Unreadable + 2, "the price \"5-10\" cannot be read"}}));
    // The reader itself left nothing out; the refused price is the import's.
    QVERIFY(stream.leftOut().isEmpty());
    const QStringList stored = importedProducts("OrderCode, Description, Price");
    QCOMPARE(stored.size(), expected.size());
    QCOMPARE(stored, expected);
    QVERIFY(messages_->messages.isEmpty());
}

QTEST_GUILESS_MAIN(TstProductImport)
#include "tst_productimport.moc"
