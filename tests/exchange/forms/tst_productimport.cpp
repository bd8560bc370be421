// "Import Products" driven as the user does, on a real database file: a
// Farnell InOne export mapped without a hand on the mapping, an RS Components
// export with semicolons and no titles, a spreadsheet whose suppliers and
// order units are new, files as a spreadsheet and a distributor write them
// (doubled and stray quotes, comma decimals) with every row accounted for,
// the explanations of the two exports, a large file refused, a line too long
// to read, an Esc or the close box while the file is read, and Products >
// "Import Products..." under the administrator's lock.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/helpbook.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "core/translation.h"
#include "exchange/forms/importcommands.h"
#include "exchange/delimitedreader.h"
#include "exchange/forms/productimport.h"
#include "platform/messageservice.h"
#include "support/dbrows.h"
#include "support/forms/closerequests.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/modaldriver.h"
#include "support/importfiles.h"
#include "support/recordingmessageservice.h"
#include "support/systemnumbers.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

using namespace DbRows;

enum Source { Spreadsheet, Farnell, Rs };

// An order archive as the Farnell InOne catalogue exports it.
const char *const FarnellExport = "\"PartNo\",\"Description\",\"Qty\",\"Item Price\"\r\n"
                                  "\"1234567\",\"Resistor 1k 0.25W\",\"100\",\"0.02\"\r\n"
                                  "\"7654321\",\"Capacitor 10uF, low ESR\",\"50\",\"0.15\"\r\n";

// An entry list as the RS catalogue exports it: no titles, semicolons.
const char *const RsExport = "\"123-456\";\"Fuse 2A\";\"10\";\"EUR 1,25\";\"Each\"\r\n"
                             "\"654-321\";\"Fuse holder\";\"5\";\"POA\";\"Each\"\r\n";

// A spreadsheet whose titles name the product fields in their own case.
const char *const SpreadsheetFile = "\"ordercode\",\"DESCRIPTION\",\"Supplier\",\"OrderUnits\",\"Price\"\r\n"
                                "\"K-1\",\"Oak shelf\",\"Oak & Sons\",\"Box\",\"12.50\"\r\n"
                                "\"K-2\",\"Oak board\",\"Oak & Sons\",\"unit(s)\",\"3\"\r\n"
                                "\"K-3\",\"Screws\",\"Alder Components Ltd\",\"Box\",\"1.10\"\r\n";

QString targetOf(const TImportWizard &w, int column)
{
    return w.tvFieldMappings->topLevelItem(0)->child(column)->text(1);
}

QStringList targetsOf(const TImportWizard &w)
{
    QStringList out;
    for (const ImportColumn &c : w.columns())
        out << c.target;
    return out;
}

// The imported products (those after the sample's), a line each.
QStringList importedProducts(const QString &columns = QStringLiteral("OrderCode, Description, Price, SupplierID, "
                                                                     "OrderUnitsID, PriceCurrency1"))
{
    return rowsAfter(QStringLiteral("Products"), QStringLiteral("ProductID"), TestDb::Sample::ProductCount, columns);
}

int supplierIdOf(const QString &company)
{
    Query q(db(), QStringLiteral("select SupplierID from Customers where CompanyName = :c"));
    q.bind(QStringLiteral(":c"), company);
    return q.first() ? int(q.integer(QStringLiteral("SupplierID"))) : -1;
}

// The chosen file as the wizard reads it, each byte taken from it counted.
// Reading fails once limit bytes have been read, when a limit is given, as
// when a network drive goes away.
class CountingFile : public QFile
{
public:
    CountingFile(const QString &path, qint64 &read, qint64 limit) : QFile(path), read_(read), limit_(limit) {}

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (limit_ > 0 && read_ >= limit_)
            return -1;
        const qint64 n = QFile::readData(data, maxSize);
        read_ += std::max<qint64>(n, 0);
        return n;
    }

private:
    qint64 &read_;
    qint64 limit_;
};

class CountedProductsImport : public TfrmProductsImport
{
public:
    mutable qint64 read = 0;
    qint64 limit = 0;

protected:
    std::unique_ptr<QIODevice> openImportFile(const QString &path) const override
    {
        auto file = std::make_unique<CountingFile>(path, read, limit);
        return file->open(QIODevice::ReadOnly) ? std::move(file) : nullptr;
    }
};

} // namespace

class TstProductImportForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void farnellExportNeedsNoMapping();
    void rsExportPassesThePreview();
    void spreadsheetAddsItsSuppliersAndUnits();
    void spreadsheetWithADoubledQuoteStoresEveryRow();
    void distributorFileWithCommaDecimals();
    void germanSpreadsheetProducts();
    void distributorSupplierOnlyWithItsProducts_data();
    void distributorSupplierOnlyWithItsProducts();
    void fileAndSourceAreAskedFor();
    void arrowKeysMoveTheSourceChoice();
    void typedPathIsRead();
    void typedPathPreviewedWhenComplete_data();
    void typedPathPreviewedWhenComplete();
    void distributorCatalogueKeepsItsFormat_data();
    void distributorCatalogueKeepsItsFormat();
    void unreadablePricesToldBeforeStoring_data();
    void unreadablePricesToldBeforeStoring();
    void distributorMarkProposedFromItsPrices_data();
    void distributorMarkProposedFromItsPrices();
    void distributorMarkChosenAgainAfterTheWarning_data();
    void distributorMarkChosenAgainAfterTheWarning();
    void wholeEurosWithADashForTheCents_data();
    void wholeEurosWithADashForTheCents();
    void rowsMeasuredByTheFirstRow_data();
    void rowsMeasuredByTheFirstRow();
    void exportExplanations_data();
    void exportExplanations();
    void largeImportRefused();
    void fileOfManyBatchesStoredInOrder();
    void pagesBeforeImportReadOnlyThePreview();
    void lineTooLongNamedAndPassedOver_data();
    void lineTooLongNamedAndPassedOver();
    void longRecordNamedAndPassedOver_data();
    void longRecordNamedAndPassedOver();
    void cataloguesOfZeroBytesRead_data();
    void cataloguesOfZeroBytesRead();
    void fileBreakingOffAsItIsStoredIsReported();
    void closingRefusedWhileTheFileIsRead_data();
    void closingRefusedWhileTheFileIsRead();
    void menuCommandImportsUnderTheLock();

private:
    QString writeFile(const QByteArray &content, const QString &name = QStringLiteral("products.csv"));
    // Chooses the source and the file and presses Next on the first page.
    void start(TfrmProductsImport &w, Source source, const QByteArray &content,
               const QString &name = QStringLiteral("products.csv"));
    // From the preview of a file titled OrderCode, Description and Price:
    // the titles ticked, the links they make, one supplier for all, Import.
    void importWithTitles(TfrmProductsImport &w);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    QTemporaryDir files_;
};

void TstProductImportForm::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    App().Settings = TSettings();
    App().Settings.DatabaseLocation = db_->path();
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstProductImportForm::cleanup()
{
    messages_.reset();
    db_.reset();
}

QString TstProductImportForm::writeFile(const QByteArray &content, const QString &name)
{
    const QString path = files_.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

void TstProductImportForm::start(TfrmProductsImport &w, Source source, const QByteArray &content,
                                 const QString &name)
{
    w.sourceOptions.at(source)->setChecked(true);
    w.chooseFile(writeFile(content, name));
    QVERIFY(w.btnNext->isEnabled());
    w.btnNext->click();
}

void TstProductImportForm::importWithTitles(TfrmProductsImport &w)
{
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(targetsOf(w), (QStringList{"OrderCode", "Description", "Price"}));
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
}

void TstProductImportForm::farnellExportNeedsNoMapping()
{
    TfrmProductsImport w;
    QCOMPARE(w.sourceOptions.size(), 3);
    QCOMPARE(HelpPageFor(w.objectName()), QStringLiteral("suppliers.html"));
    start(w, Farnell, FarnellExport);
    // The preview is passed with the titles ticked.
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QVERIFY(w.titlesInFirstRow());
    QCOMPARE(w.startRow(), 1);
    QCOMPARE(targetsOf(w), (QStringList{"OrderCode", "Description", "(None)", "Price"}));
    QCOMPARE(w.tvFieldMappings->topLevelItem(0)->child(3)->text(0), QStringLiteral("Item Price"));
    // The distributor is the one the list offers; it is stored only with
    // its first product.
    QCOMPARE(supplierIdOf(QStringLiteral("Farnell InOne")), -1);
    QCOMPARE(w.cboSupplierName->count(), TestDb::Sample::SupplierCount + 1);
    QCOMPARE(w.cboSupplierName->currentText(), QStringLiteral("Farnell InOne"));

    // Without a Supplier column the products need the one supplier.
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QCOMPARE(messages_->texts().constLast(),
             QStringLiteral("Please select a Field Mapping for the following fields to continue:\r\n\r\n"
                            "Supplier (or select the \"Associate all Imported Products with one Supplier\" "
                            "option)\r\n"));
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    const int farnell = supplierIdOf(QStringLiteral("Farnell InOne"));
    QVERIFY(farnell > 0);
    QCOMPARE(DbRows::texts("Customers", "SalesContact", "SupplierID").constLast(), QStringLiteral("Farnell InOne"));
    QCOMPARE(DbRows::texts("Customers", "AccountNumber", "SupplierID").constLast(), QStringLiteral("Farnell InOne"));
    const QString f = QString::number(farnell);
    QCOMPARE(importedProducts(), (QStringList{"1234567|Resistor 1k 0.25W|0.02|" + f + "|1|$",
                                              "7654321|Capacitor 10uF, low ESR|0.15|" + f + "|1|$"}));
    QCOMPARE(messages_->texts().constLast(), QStringLiteral("Your information has now been Imported!"));
    QVERIFY(w.wroteAny());
    QVERIFY(w.btnFinish->isEnabled());
    QVERIFY(!w.lblImportComplete->isHidden());
    QCOMPARE(w.lblImportingRecordProgress->text(), QStringLiteral("Record 2 of 2"));

    // Back and on again: the distributor is not added twice.
    w.btnBack->click();
    w.btnBack->click();
    w.btnNext->click();
    QCOMPARE(DbRows::countIn(db_->path(), QStringLiteral("Customers")), TestDb::Sample::SupplierCount + 1);
}

void TstProductImportForm::rsExportPassesThePreview()
{
    TfrmProductsImport w;
    start(w, Rs, RsExport);
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QVERIFY(!w.titlesInFirstRow());
    QCOMPARE(w.tvFieldMappings->topLevelItem(0)->child(0)->text(0), QStringLiteral("Field #0"));
    QCOMPARE(targetsOf(w), (QStringList{"OrderCode", "Description", "(None)", "Price", "(None)"}));
    QCOMPARE(w.cboSupplierName->currentText(), QStringLiteral("RS Components"));
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    w.btnImport->click();
    const QString rs = QString::number(supplierIdOf(QStringLiteral("RS Components")));
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price, SupplierID")),
             (QStringList{"123-456|Fuse 2A|1.25|" + rs, "654-321|Fuse holder|0|" + rs}));
}

void TstProductImportForm::spreadsheetAddsItsSuppliersAndUnits()
{
    TfrmProductsImport w;
    start(w, Spreadsheet, SpreadsheetFile);
    // A spreadsheet's preview waits for the user.
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->rowCount(), 4);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(targetsOf(w), (QStringList{"OrderCode", "Description", "Supplier", "OrderUnits", "Price"}));
    // No distributor is added; the first supplier is offered.
    QCOMPARE(w.cboSupplierName->count(), TestDb::Sample::SupplierCount);
    QCOMPARE(w.cboSupplierName->currentIndex(), 0);
    // A target twice is refused at once.
    QVERIFY(!w.chooseTarget(w.tvFieldMappings->topLevelItem(0)->child(1), QStringLiteral("OrderCode")));
    QVERIFY(messages_->texts().constLast().startsWith(
        "The Purvexa Field \"OrderCode\" has already been mapped to the \"ordercode\" Field."));
    QCOMPARE(targetOf(w, 1), QStringLiteral("Description"));
    w.btnNext->click();
    w.btnImport->click();

    const int oak = supplierIdOf(QStringLiteral("Oak & Sons"));
    QVERIFY(oak > 0);
    QCOMPARE(DbRows::countIn(db_->path(), QStringLiteral("Customers")), TestDb::Sample::SupplierCount + 1);
    QCOMPARE(DbRows::texts("OrderUnits", "OrderUnitsLabel", "OrderUnitsID").mid(TestDb::Sample::OrderUnitCount),
             QStringList{"Box"});
    const QString box = QString::number(TestDb::Sample::OrderUnitCount + 1);
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Price, SupplierID, OrderUnitsID")),
             (QStringList{"K-1|12.5|" + QString::number(oak) + "|" + box, "K-2|3|" + QString::number(oak) + "|1",
                          "K-3|1.1|1|" + box}));
}

void TstProductImportForm::spreadsheetWithADoubledQuoteStoresEveryRow()
{
    // Ten products as a spreadsheet saves them, one with the inch sign
    // doubled inside its quotes.
    QByteArray sheet = "OrderCode,Description,Price\r\n";
    QStringList stored;
    for (int i = 1; i <= 10; ++i) {
        const QString code = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        if (i == 3) {
            sheet += "P03,\"3.5\"\" floppy drive\",3.50\r\n";
            stored << code + "|3.5'' floppy drive|3.5";
        } else {
            sheet += QStringLiteral("%1,Part %2,%2.25\r\n").arg(code).arg(i).toUtf8();
            stored << QStringLiteral("%1|Part %2|%2.25").arg(code).arg(i);
        }
    }
    TfrmProductsImport w;
    start(w, Spreadsheet, sheet);
    QCOMPARE(w.grdPreview->rowCount(), 11);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    w.btnImport->click();
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price")), stored);
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
}

void TstProductImportForm::distributorFileWithCommaDecimals()
{
    // The distributor's semicolon file: comma decimals, a line written by
    // hand without quotes and with an inch sign, a price that is no number
    // and a line short of a field.
    TfrmProductsImport w;
    App().DecimalSeparator = QLatin1Char('.');
    start(w, Rs,
          "\"RS-100\";\"Drive bay\";\"10\";\"0,05\";\"each\"\r\n"
          "RS-200;3.5\" drive bay;1;12,50;each\r\n"
          "\"RS-300\";\"Rail\";\"2\";\"1.2.3\";\"pair\"\r\n"
          "\"RS-400\";\"Screws\";\"1\";\"1,10\"\r\n"
          "\"RS-500\";\"Cable\";\"1\";\"1,250\";\"reel\"\r\n");
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    w.btnImport->click();
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price")),
             (QStringList{"RS-100|Drive bay|0.05", "RS-200|3.5'' drive bay|12.5", "RS-500|Cable|1.25"}));
    QCOMPARE(messages_->texts(),
             QStringList{"Your information has now been Imported!\r\n\r\n"
                         "These lines of the file were not imported:\r\n"
                         "Line 3: the price \"1.2.3\" cannot be read\r\n"
                         "Line 4: the number of fields (4) differs from the first record's (5)"});
}

void TstProductImportForm::germanSpreadsheetProducts()
{
    // As a German spreadsheet saves it in UTF-8: a byte-order mark,
    // semicolons, decimal commas with thousands points, umlauts.
    const QString sheet = QStringLiteral("Bestellnummer;Beschreibung;Lieferant;Preis\r\n"
                                         "A-100;Schraubendreher gro\u00df;M\u00fcller & S\u00f6hne GmbH;1.234,50\r\n"
                                         "A-200;D\u00fcbel 6 mm;M\u00fcller & S\u00f6hne GmbH;2,125\r\n"
                                         "A-300;\"Kabel; 3 m\";B\u00e4r Elektro;12\r\n");
    App().DecimalSeparator = QLatin1Char('.');
    TfrmProductsImport w;
    start(w, Spreadsheet, QByteArray("\xEF\xBB\xBF") + sheet.toUtf8(), QStringLiteral("Produkte.csv"));
    QCOMPARE(w.delimiter(), QLatin1Char(';'));
    QCOMPARE(w.decimalMark(), QLatin1Char(','));
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->columnCount(), 4);
    QCOMPARE(w.grdPreview->item(1, 3)->text(), QStringLiteral("1.234,50"));
    QCOMPARE(w.grdPreview->item(3, 1)->text(), QStringLiteral("Kabel; 3 m"));
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("OrderCode")));
    QVERIFY(w.chooseTarget(root->child(1), QStringLiteral("Description")));
    QVERIFY(w.chooseTarget(root->child(2), QStringLiteral("Supplier")));
    QVERIFY(w.chooseTarget(root->child(3), QStringLiteral("Price")));
    w.btnNext->click();
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    const QString mueller = QString::number(supplierIdOf(QStringLiteral("M\u00fcller & S\u00f6hne GmbH")));
    const QString baer = QString::number(supplierIdOf(QStringLiteral("B\u00e4r Elektro")));
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price, SupplierID")),
             (QStringList{QStringLiteral("A-100|Schraubendreher gro\u00df|1234.5|") + mueller,
                          QStringLiteral("A-200|D\u00fcbel 6 mm|2.125|") + mueller,
                          QStringLiteral("A-300|Kabel; 3 m|12|") + baer}));
    QCOMPARE(DbRows::countIn(db_->path(), QStringLiteral("Customers")), TestDb::Sample::SupplierCount + 2);
}

void TstProductImportForm::distributorSupplierOnlyWithItsProducts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("products");
    // An entry list whose last column names each product's supplier.
    QTest::addRow("every row names its supplier")
        << QByteArray("\"123-456\";\"Fuse 2A\";\"10\";\"1,25\";\"Oak & Sons\"\r\n"
                      "\"654-321\";\"Fuse holder\";\"5\";\"2,50\";\"Alder Components Ltd\"\r\n")
        << QStringList{"123-456|Oak & Sons", "654-321|Alder Components Ltd"};
    QTest::addRow("some rows name none")
        << QByteArray("\"123-456\";\"Fuse 2A\";\"10\";\"1,25\";\"Oak & Sons\"\r\n"
                      "\"654-321\";\"Fuse holder\";\"5\";\"2,50\";\"\"\r\n"
                      "\"777-000\";\"Fuse box\";\"1\";\"9,99\";\" \"\r\n")
        << QStringList{"123-456|Oak & Sons", "654-321|RS Components", "777-000|RS Components"};
}

void TstProductImportForm::distributorSupplierOnlyWithItsProducts()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, products);
    TfrmProductsImport w;
    start(w, Rs, file);
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QVERIFY(w.chooseTarget(w.tvFieldMappings->topLevelItem(0)->child(4), QStringLiteral("Supplier")));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    Query q(db(), QStringLiteral("select p.OrderCode, c.CompanyName from Products p left join Customers c "
                                 "on c.SupplierID = p.SupplierID where p.ProductID > :after order by p.ProductID"));
    q.bind(QStringLiteral(":after"), TestDb::Sample::ProductCount);
    QVERIFY(q.exec());
    QStringList stored;
    while (q.next())
        stored << q.text(QStringLiteral("OrderCode")) + QLatin1Char('|') + q.text(QStringLiteral("CompanyName"));
    QCOMPARE(stored, products);
    // The distributor is a supplier only when it holds products.
    const bool holdsProducts = products.join(QLatin1Char(',')).contains(QStringLiteral("RS Components"));
    QCOMPARE(supplierIdOf(QStringLiteral("RS Components")) > 0, holdsProducts);
    // Cancelled at the mapping page, nothing was added either.
    TfrmProductsImport cancelled;
    start(cancelled, Rs, file);
    cancelled.btnCancel->click();
    QCOMPARE(supplierIdOf(QStringLiteral("RS Components")) > 0, holdsProducts);
}

void TstProductImportForm::fileAndSourceAreAskedFor()
{
    TfrmProductsImport w;
    QVERIFY(!w.btnNext->isEnabled());
    // A source alone lets Next say what is missing.
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    QVERIFY(w.btnNext->isEnabled());
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::Introduction);
    QCOMPARE(messages_->texts(), QStringList{"Please select your Import File and Import Type before proceeding."});

    // A file that cannot be read goes back to the start with the product text.
    const QString path = writeFile(SpreadsheetFile);
    w.chooseFile(path);
    QVERIFY(QFile::remove(path));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::Introduction);
    QCOMPARE(messages_->texts().constLast(),
             QStringLiteral("An error occurred while importing the Product Information.\r\n\r\nPlease ensure that the "
                            "file you are importing is not already opened by another program, e.g. Microsoft Excel."));
}

// The program that made the file is one choice among the options: the arrow
// keys move it, as in any group of options.
void TstProductImportForm::arrowKeysMoveTheSourceChoice()
{
    TfrmProductsImport w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QRadioButton *first = w.sourceOptions.at(Spreadsheet);
    first->setChecked(true);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Down);
    QVERIFY(w.sourceOptions.at(Farnell)->isChecked());
    QVERIFY(!first->isChecked());
    QTest::keyClick(w.sourceOptions.at(Farnell), Qt::Key_Up);
    QVERIFY(first->isChecked());
}

// A path typed or pasted into the file field is read on "Next  >>"; one that
// names no file is told and keeps the page.
void TstProductImportForm::typedPathIsRead()
{
    TfrmProductsImport w;
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    const QString missing = files_.filePath(QStringLiteral("nothing.csv"));
    QTest::keyClicks(w.edtImportFile, missing);
    QVERIFY(w.btnNext->isEnabled());
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::Introduction);
    QCOMPARE(messages_->texts(), QStringList{"The file to import cannot be found:\n" + missing});

    const QString path = writeFile(SpreadsheetFile);
    w.edtImportFile->selectAll();
    QTest::keyClicks(w.edtImportFile, path);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->rowCount(), 4);
    QCOMPARE(w.grdPreview->item(1, 1)->text(), QStringLiteral("Oak shelf"));
}

void TstProductImportForm::typedPathPreviewedWhenComplete_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("Return") << int(Qt::Key_Return);
    QTest::addRow("leaving the field") << int(Qt::Key_Tab);
}

// A typed or pasted path is previewed, and its format proposed, once it is
// complete, as a file chosen with "..." is; a box the user set by hand keeps
// its choice, then and on "Next  >>".
void TstProductImportForm::typedPathPreviewedWhenComplete()
{
    QFETCH(int, key);
    const QString path = writeFile("Bestellnummer;Beschreibung;Preis\r\n"
                                   "A-100;Schraubendreher;1,50\r\n"
                                   "A-200;D\xC3\xBC" "bel;0,25\r\n",
                                   QStringLiteral("Produkte.csv"));
    TfrmProductsImport w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    // The decimal mark chosen by hand before the file.
    w.cboDecimalMark->setFocus();
    QTest::keyClick(w.cboDecimalMark, Qt::Key_Down);
    QTest::keyClick(w.cboDecimalMark, Qt::Key_Up);
    QCOMPARE(w.decimalMark(), QLatin1Char('.'));
    w.edtImportFile->setFocus();
    QTest::keyClicks(w.edtImportFile, path);
    QCOMPARE(w.grdFilePreview->rowCount(), 0);
    QTest::keyClick(w.edtImportFile, Qt::Key(key));
    QCOMPARE(w.page(), TImportWizard::Introduction);
    QCOMPARE(w.fileName(), path);
    QCOMPARE(w.grdFilePreview->rowCount(), 3);
    QCOMPARE(w.grdFilePreview->columnCount(), 3);
    QCOMPARE(w.grdFilePreview->item(2, 1)->text(), QStringLiteral("D\u00fcbel"));
    QCOMPARE(w.delimiter(), QLatin1Char(';'));
    QCOMPARE(w.decimalMark(), QLatin1Char('.'));
    QVERIFY(messages_->texts().isEmpty());
    // The delimiter chosen by hand too: "Next  >>" keeps both.
    w.cboDelimiter->setFocus();
    QTest::keyClick(w.cboDelimiter, Qt::Key_Up);
    QCOMPARE(w.delimiter(), QLatin1Char(','));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.delimiter(), QLatin1Char(','));
    QCOMPARE(w.decimalMark(), QLatin1Char('.'));
    QCOMPARE(w.grdPreview->item(1, 1)->text(), QStringLiteral("50"));
}

void TstProductImportForm::distributorCatalogueKeepsItsFormat_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("sourceFirst");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("products");
    QTest::addColumn<QList<int>>("leftOut");
    // 20 entries as the RS catalogue writes them, without quotes; the
    // seventh description holds a semicolon of its own.
    QByteArray semicolon;
    QStringList semicolonStored;
    for (int i = 1; i <= 20; ++i) {
        const QString description = i == 7 ? QStringLiteral("Resistor 7k; 1%") : QStringLiteral("Resistor %1k").arg(i);
        semicolon += QStringLiteral("RS-%1;%2;each;0,%3\r\n").arg(i, 3, 10, QLatin1Char('0')).arg(description)
                         .arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        if (i != 7)
            semicolonStored << QStringLiteral("RS-%1|%2|%3").arg(i, 3, 10, QLatin1Char('0')).arg(description)
                                   .arg(i / 100.0);
    }
    // An inch sign in every description.
    QByteArray inch;
    QStringList inchStored;
    for (int i = 1; i <= 20; ++i) {
        inch += QStringLiteral("RS-2%1;3.5\" drive bay %1;each;12,%1\r\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
        inchStored << QStringLiteral("RS-2%1|3.5'' drive bay %1|%2").arg(i, 2, 10, QLatin1Char('0'))
                          .arg(12 + i / 100.0);
    }
    QTest::addRow("a semicolon in a description, en") << LanguageEnglish << true << semicolon << semicolonStored
                                                       << QList<int>{7};
    QTest::addRow("a semicolon in a description, file first, de") << 8 << false << semicolon << semicolonStored
                                                                  << QList<int>{7};
    QTest::addRow("an inch sign, fr") << 7 << true << inch << inchStored << QList<int>{};
    QTest::addRow("an inch sign, file first, en") << LanguageEnglish << false << inch << inchStored << QList<int>{};
}

// The RS catalogue is read with its own semicolons and the decimal commas
// its prices show, whatever its lines look like; the same lines from a
// spreadsheet are proposed so too.
void TstProductImportForm::distributorCatalogueKeepsItsFormat()
{
    QFETCH(int, language);
    QFETCH(bool, sourceFirst);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, products);
    QFETCH(QList<int>, leftOut);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TfrmProductsImport w;
    const QString path = writeFile(file, QStringLiteral("rs.txt"));
    if (sourceFirst) {
        w.sourceOptions.at(Rs)->setChecked(true);
        w.chooseFile(path);
    } else {
        w.sourceOptions.at(Spreadsheet)->setChecked(true);
        w.chooseFile(path);
        QCOMPARE(w.delimiter(), QLatin1Char(';'));
        QCOMPARE(w.decimalMark(), QLatin1Char(','));
        QVERIFY(w.cboDelimiter->isEnabled());
        // Chosen by hand, then the catalogue chosen: its own format holds.
        QTest::keyClick(w.cboDelimiter, Qt::Key_Up);
        QCOMPARE(w.cboDelimiter->currentData().toString(), QStringLiteral(","));
        w.sourceOptions.at(Rs)->setChecked(true);
    }
    QCOMPARE(w.cboDelimiter->currentData().toString(), QStringLiteral(";"));
    QCOMPARE(w.cboDecimalMark->currentData().toString(), QStringLiteral(","));
    QVERIFY(!w.cboDelimiter->isEnabled());
    // The mark is the prices' own, proposed from them, and can be changed.
    QVERIFY(w.cboDecimalMark->isEnabled());
    QCOMPARE(w.grdFilePreview->columnCount(), leftOut.isEmpty() ? 4 : 5);
    QCOMPARE(w.grdFilePreview->item(1, 0)->text(), QString::fromUtf8(file).section(QLatin1Char(';'), 0, 0) == "RS-001"
                                                       ? QStringLiteral("RS-002")
                                                       : QStringLiteral("RS-202"));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QCOMPARE(targetsOf(w).mid(0, 4), (QStringList{"OrderCode", "Description", "(None)", "Price"}));
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price")), products);
    QString told = TranslateText("Your information has now been Imported!");
    if (!leftOut.isEmpty())
        told += QStringLiteral("\r\n\r\n") + TranslateText("These lines of the file were not imported:");
    for (int line : leftOut)
        told += QStringLiteral("\r\n") + TranslateText("Line %1: %2").arg(line).arg(FieldCountReason(5, 4));
    QCOMPARE(messages_->texts(), QStringList{told});
    // Another source gives the boxes back.
    w.btnBack->click();
    w.btnBack->click();
    w.btnBack->click();
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    QVERIFY(w.cboDelimiter->isEnabled());
}

void TstProductImportForm::unreadablePricesToldBeforeStoring_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("told");
    QTest::addRow("en") << LanguageEnglish
                        << "Most values of the column \"Item Price\" (Price) cannot be read as numbers with the "
                           "delimiter \"Comma (,)\" and the decimal mark \"Point (.)\", for example \"0,02\". Nothing "
                           "has been imported. Please go back to the first page and choose how this file is written.";
    QTest::addRow("fr") << 7
                        << QStringLiteral(
                               "La plupart des valeurs de la colonne \u00ab Item Price \u00bb (%1) ne peuvent pas "
                               "\u00eatre lues comme des nombres avec le s\u00e9parateur \u00ab Virgule (,) \u00bb et le "
                               "s\u00e9parateur d\u00e9cimal \u00ab Point (.) \u00bb, par exemple \u00ab 0,02 \u00bb. Rien "
                               "n'a \u00e9t\u00e9 import\u00e9. Veuillez revenir \u00e0 la premi\u00e8re page et choisir "
                               "comment ce fichier est \u00e9crit.");
}

// A spreadsheet's prices that do not read with the decimal mark chosen are
// told on the mapping page, before anything is stored.
void TstProductImportForm::unreadablePricesToldBeforeStoring()
{
    QFETCH(int, language);
    QFETCH(QString, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    if (told.contains(QLatin1String("%1")))
        told = told.arg(TranslateText("Price"));
    TfrmProductsImport w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    w.chooseFile(writeFile("\"PartNo\",\"Description\",\"Item Price\"\r\n"
                           "\"1234567\",\"Resistor 1k\",\"0,02\"\r\n"
                           "\"7654321\",\"Capacitor 10uF\",\"0,15\"\r\n"
                           "\"7654322\",\"Capacitor 22uF\",\"1\"\r\n"));
    // The quoted numbers' mark is proposed; the point is chosen by hand.
    QCOMPARE(w.decimalMark(), QLatin1Char(','));
    w.cboDecimalMark->setFocus();
    QTest::keyClick(w.cboDecimalMark, Qt::Key_Up);
    QCOMPARE(w.decimalMark(), QLatin1Char('.'));
    w.btnNext->click();
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("OrderCode")));
    QVERIFY(w.chooseTarget(root->child(2), QStringLiteral("Price")));
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QCOMPARE(messages_->texts(), QStringList{told});
    QVERIFY(importedProducts().isEmpty());
}

// A catalogue written where the point is the decimal mark, one written where
// the comma is, and one whose prices do not tell (the system's mark then).
const char *const RsWithPoints = "123-456;Cable tie 100mm;Pack of 100;2.35\r\n"
                                 "234-567;Cable tie 200mm;Pack of 100;4.10\r\n";
const char *const RsWithCommas = "123-456;Cable tie 100mm;Pack of 100;2,35\r\n"
                                 "234-567;Cable tie 200mm;Pack of 100;4,10\r\n";

void TstProductImportForm::distributorMarkProposedFromItsPrices_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("germanSystem");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QStringList>("products");
    const QStringList cableTies{"123-456|Cable tie 100mm|2.35", "234-567|Cable tie 200mm|4.1"};
    const QByteArray rsWhole = "123-456;Cable tie 100mm;Pack of 100;2\r\n"
                               "234-567;Cable tie 200mm;Pack of 100;4\r\n";
    const QStringList wholeStored{"123-456|Cable tie 100mm|2", "234-567|Cable tie 200mm|4"};
    const QByteArray farnellCommas = "\"PartNo\",\"Description\",\"Qty\",\"Item Price\"\r\n"
                                     "\"1234567\",\"Resistor 1k 0.25W\",\"100\",\"0,02\"\r\n"
                                     "\"7654321\",\"Capacitor 10uF, low ESR\",\"50\",\"0,15\"\r\n";
    const QStringList farnellStored{"1234567|Resistor 1k 0.25W|0.02", "7654321|Capacitor 10uF, low ESR|0.15"};
    for (const bool german : {false, true}) {
        const char *system = german ? "German system" : "English system";
        QTest::addRow("RS with points, %s", system) << int(Rs) << german << QByteArray(RsWithPoints) << "."
                                                    << cableTies;
        QTest::addRow("RS with commas, %s", system) << int(Rs) << german << QByteArray(RsWithCommas) << ","
                                                    << cableTies;
        QTest::addRow("RS with whole prices, %s", system) << int(Rs) << german << rsWhole << (german ? "," : ".")
                                                          << wholeStored;
        QTest::addRow("Farnell with points, %s", system) << int(Farnell) << german << QByteArray(FarnellExport)
                                                         << "." << farnellStored;
        QTest::addRow("Farnell with quoted commas, %s", system) << int(Farnell) << german << farnellCommas << ","
                                                                << farnellStored;
    }
}

// A distributor's catalogue keeps its delimiter; its decimal mark is the one
// its prices show, the system's where they do not tell, and it imports
// without a hand on the format.
void TstProductImportForm::distributorMarkProposedFromItsPrices()
{
    QFETCH(int, source);
    QFETCH(bool, germanSystem);
    QFETCH(QByteArray, file);
    QFETCH(QString, proposed);
    QFETCH(QStringList, products);
    const PinnedSystemNumbers system(germanSystem);
    TfrmProductsImport w;
    w.sourceOptions.at(source)->setChecked(true);
    w.chooseFile(writeFile(file, QStringLiteral("Export1.txt")));
    QCOMPARE(QString(w.delimiter()), source == Rs ? QStringLiteral(";") : QStringLiteral(","));
    QVERIFY(!w.cboDelimiter->isEnabled());
    QVERIFY(w.cboDecimalMark->isEnabled());
    QCOMPARE(QString(w.decimalMark()), proposed);
    QCOMPARE(w.grdFilePreview->columnCount(), 4);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price")), products);
}

void TstProductImportForm::distributorMarkChosenAgainAfterTheWarning_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("germanSystem");
    QTest::addColumn<QString>("told");
    QTest::addRow("en, English system")
        << LanguageEnglish << false
        << "Most values of the column \"Field #3\" (Price) cannot be read as numbers with the decimal mark \"Comma "
           "(,)\", for example \"2.35\". Nothing has been imported. Please go back to the first page and choose the "
           "decimal mark of this file.";
    QTest::addRow("de, German system")
        << 8 << true
        << QStringLiteral("Die meisten Werte der Spalte \u201eFeld Nr. 3\u201c (Preis) lassen sich mit dem Dezimalzeichen "
                          "\u201eKomma (,)\u201c nicht als Zahlen lesen, zum Beispiel \u201e2.35\u201c. Es wurde "
                          "nichts importiert. Bitte gehen Sie zur ersten Seite zur\u00fcck und w\u00e4hlen Sie das "
                          "Dezimalzeichen dieser Datei.");
    QTest::addRow("fr, English system")
        << 7 << false
        << QStringLiteral("La plupart des valeurs de la colonne \u00ab Champ n\u00b0 3 \u00bb (Prix) ne peuvent pas \u00eatre "
                          "lues comme des nombres avec le s\u00e9parateur d\u00e9cimal \u00ab Virgule (,) \u00bb, par "
                          "exemple \u00ab 2.35 \u00bb. Rien n'a \u00e9t\u00e9 import\u00e9. Veuillez revenir \u00e0 la "
                          "premi\u00e8re page et choisir le s\u00e9parateur d\u00e9cimal de ce fichier.");
}

// A catalogue's decimal mark chosen wrong by hand is told before anything is
// stored, sending the user to the box that can mend it; chosen again there,
// the catalogue imports.
void TstProductImportForm::distributorMarkChosenAgainAfterTheWarning()
{
    QFETCH(int, language);
    QFETCH(bool, germanSystem);
    QFETCH(QString, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    const PinnedSystemNumbers system(germanSystem);
    TfrmProductsImport w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.sourceOptions.at(Rs)->setChecked(true);
    w.chooseFile(writeFile(RsWithPoints, QStringLiteral("Export1.txt")));
    QCOMPARE(w.decimalMark(), QLatin1Char('.'));
    w.cboDecimalMark->setFocus();
    QTest::keyClick(w.cboDecimalMark, Qt::Key_Down);
    QCOMPARE(w.decimalMark(), QLatin1Char(','));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QCOMPARE(messages_->texts(), QStringList{told});
    QVERIFY(importedProducts().isEmpty());
    // The first page, where the mark can be chosen.
    w.btnBack->click();
    w.btnBack->click();
    QCOMPARE(w.page(), TImportWizard::Introduction);
    QVERIFY(w.cboDecimalMark->isEnabled());
    w.cboDecimalMark->setFocus();
    QTest::keyClick(w.cboDecimalMark, Qt::Key_Up);
    QCOMPARE(w.decimalMark(), QLatin1Char('.'));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price")),
             (QStringList{"123-456|Cable tie 100mm|2.35", "234-567|Cable tie 200mm|4.1"}));
    QCOMPARE(messages_->texts().size(), 2);
}

void TstProductImportForm::wholeEurosWithADashForTheCents_data()
{
    QTest::addColumn<bool>("germanSystem");
    QTest::addRow("English system") << false;
    QTest::addRow("German system") << true;
}

// "12,-" is twelve euros, "1.234,–" a thousand and more: stored so, never
// named as negative; a credit note among them still is.
void TstProductImportForm::wholeEurosWithADashForTheCents()
{
    QFETCH(bool, germanSystem);
    const PinnedSystemNumbers system(germanSystem);
    TfrmProductsImport w;
    start(w, Spreadsheet,
          "Bestellnummer;Beschreibung;Preis\r\n"
          "A-100;Schraubendreher;12,-\r\n"
          "A-200;D\xC3\xBC" "bel;0,50\r\n"
          "A-300;Werkbank;1.234,\xE2\x80\x93 \xE2\x82\xAC\r\n"
          "A-400;Gutschrift;-5,00\r\n",
          QStringLiteral("Preise.csv"));
    QCOMPARE(w.delimiter(), QLatin1Char(';'));
    QCOMPARE(w.decimalMark(), QLatin1Char(','));
    QCOMPARE(w.grdPreview->item(1, 2)->text(), QStringLiteral("12,-"));
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("OrderCode")));
    QVERIFY(w.chooseTarget(root->child(1), QStringLiteral("Description")));
    QVERIFY(w.chooseTarget(root->child(2), QStringLiteral("Price")));
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(messages_->texts(),
             QStringList{"Your information has now been Imported!\r\n\r\n"
                         "These lines of the file were not imported:\r\n"
                         "Line 5: the price \"-5,00\" is negative; a product's price cannot be below 0"});
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Price")),
             (QStringList{"A-100|12", "A-200|0.5", "A-300|1234"}));
}

void TstProductImportForm::rowsMeasuredByTheFirstRow_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<int>("language");
    // A column linked on the mapping page beyond the titles' own (-1: none),
    // and its target, stored after the three.
    QTest::addColumn<int>("linkedColumn");
    QTest::addColumn<QString>("linkedTarget");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("told");
    const QString done = QStringLiteral("Your information has now been Imported!");
    const QString leftOut = done + QStringLiteral("\r\n\r\nThese lines of the file were not imported:\r\n");
    // A product lacking a field the titles name is left out and named: the
    // others are stored, measured by the titles.
    QTest::addRow("the first product without its empty price label")
        << QByteArray("OrderCode,Description,Price,PriceLabel1\r\n"
                      "P01,Bolt,1.00\r\n"
                      "P02,Nut,2.00,each\r\n"
                      "P03,Washer,3.00,box\r\n"
                      "P04,Pin,4.00,\r\n")
        << true << LanguageEnglish << -1 << QString() << QStringList{"P02|Nut|2", "P03|Washer|3", "P04|Pin|4"}
        << leftOut + "Line 2: the number of fields (3) differs from the first record's (4)";
    QTest::addRow("the first product without its empty price label, de")
        << QByteArray("OrderCode,Description,Price,PriceLabel1\r\n"
                      "P01,Bolt,1.00\r\n"
                      "P02,Nut,2.00,each\r\n")
        << true << 8 << -1 << QString() << QStringList{"P02|Nut|2"}
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                          "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 2: die Anzahl der Felder (3) weicht von der des ersten Datensatzes (4) ab");
    QTest::addRow("a title row ending in a comma")
        << QByteArray("OrderCode,Description,Price,\r\nP01,Bolt,1.00\r\nP02,Nut,2.00\r\n") << true
        << LanguageEnglish << -1 << QString() << QStringList{"P01|Bolt|1", "P02|Nut|2"} << done;
    QTest::addRow("rows ending in commas")
        << QByteArray("OrderCode,Description,Price\r\n"
                      "P01,Bolt,1.00,\r\n"
                      "P02,Nut,2.00,,\r\n"
                      "P03,Washer,3.00,zinc,\r\n"
                      "P04,Pin,\r\n")
        << true << LanguageEnglish << -1 << QString() << QStringList{"P01|Bolt|1", "P02|Nut|2", "P04|Pin|0"}
        << leftOut + "Line 4: the number of fields (4) differs from the first record's (3)";
    // The prices are checked on the rows stored: those a size outside quotes
    // makes wider are named, not taken for unreadable prices.
    QTest::addRow("wider rows with a size before the price")
        << QByteArray("OrderCode,Description,Price\r\n"
                      "P01,Bolt,1.00\r\n"
                      "P02,Nut,2.00\r\n"
                      "P03,Bolt,5-10 mm,1.20\r\n"
                      "P04,Nut,6-8 mm,0.80\r\n"
                      "P05,Pin,2-4 mm,0.10\r\n"
                      "P06,Washer,3-5 mm,0.05\r\n")
        << true << LanguageEnglish << -1 << QString() << QStringList{"P01|Bolt|1", "P02|Nut|2"}
        << leftOut + "Line 4: the number of fields (4) differs from the first record's (3)\r\n"
                     "Line 5: the number of fields (4) differs from the first record's (3)\r\n"
                     "Line 6: the number of fields (4) differs from the first record's (3)\r\n"
                     "Line 7: the number of fields (4) differs from the first record's (3)";
    // Without titles the first record gives the width, as before.
    QTest::addRow("no title row")
        << QByteArray("P01,Bolt,1.00\r\nP02,Nut\r\nP03,Washer,3.00,\r\n") << false << LanguageEnglish << -1 << QString()
        << QStringList{"P01|Bolt|1", "P03|Washer|3"}
        << leftOut + "Line 2: the number of fields (2) differs from the first record's (3)";
    // A title row ending in a delimiter, and a decimal comma left unquoted:
    // the price's cents fall under the column without a title, which takes
    // no value unless it is linked. That product is named, never stored at
    // the price its whole units make.
    const QByteArray titleComma = "OrderCode,Description,Price,\r\nP01,Bolt,1.00\r\nP02,Nut,2,50\r\n";
    QTest::addRow("a decimal comma under the empty last title")
        << titleComma << true << LanguageEnglish << -1 << QString() << QStringList{"P01|Bolt|1"}
        << leftOut + "Line 3: the number of fields (4) differs from the first record's (3)";
    QTest::addRow("a decimal comma under the empty last title, de")
        << titleComma << true << 8 << -1 << QString() << QStringList{"P01|Bolt|1"}
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                          "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 3: die Anzahl der Felder (4) weicht von der des ersten Datensatzes (3) ab");
    // Linked, that column is data.
    QTest::addRow("the column under the empty last title linked")
        << titleComma << true << LanguageEnglish << 3 << "PriceLabel1"
        << QStringList{"P01|Bolt|1|", "P02|Nut|2|50"} << done;
    // Rows of more than 256 fields whose fields past the titles are empty are
    // stored; one with a value past the limit is named.
    const QByteArray empties(300, ',');
    QTest::addRow("rows of more than 256 fields")
        << "OrderCode,Description,Price\r\nP01,Bolt,1.00" + empties.left(254) + "\r\nP02,Nut,2.00" + empties
               + "x\r\nP03,Washer,3.00" + empties + "\r\n"
        << true << LanguageEnglish << -1 << QString() << QStringList{"P01|Bolt|1", "P03|Washer|3"}
        << leftOut + "Line 3: the number of fields (303) differs from the first record's (3)";
}

// The first row gives the width, the title row when it holds the titles; a
// product without a field the first row fills is left out and named, and
// empty fields at the end of a row, or of the title row, never make a row be
// left out. The mapping page's samples are the products stored.
void TstProductImportForm::rowsMeasuredByTheFirstRow()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, titles);
    QFETCH(int, language);
    QFETCH(int, linkedColumn);
    QFETCH(QString, linkedTarget);
    QFETCH(QStringList, stored);
    QFETCH(QString, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    App().DecimalSeparator = QLatin1Char('.');
    TfrmProductsImport w;
    start(w, Spreadsheet, file);
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->rowCount(), file.count("\r\n"));
    w.cbFirstRowTitles->setChecked(titles);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    const QStringList targets{"OrderCode", "Description", "Price"};
    for (int i = 0; i < targets.size(); ++i)
        if (!titles)
            QVERIFY(w.chooseTarget(root->child(i), targets.at(i)));
    QCOMPARE(targetsOf(w).mid(0, 3), targets);
    w.tvFieldMappings->setCurrentItem(root->child(0));
    // The samples follow the link as the user makes it.
    if (linkedColumn >= 0)
        QVERIFY(w.chooseTarget(root->child(linkedColumn), linkedTarget));
    QStringList codes;
    for (const QString &row : std::as_const(stored))
        codes << row.section(QLatin1Char('|'), 0, 0);
    QStringList samples;
    for (int i = 0; i < w.lstSampleInformation->count(); ++i)
        samples << w.lstSampleInformation->item(i)->text();
    QCOMPARE(samples, codes);
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{told});
    QString columns = QStringLiteral("OrderCode, Description, Price");
    if (linkedColumn >= 0)
        columns += QStringLiteral(", ") + linkedTarget;
    QCOMPARE(importedProducts(columns), stored);
}

void TstProductImportForm::exportExplanations_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("begins");
    QTest::addRow("Farnell") << "btnTellMeMoreFarnell"
                             << "To Export your products from the FarnellInOne CD-Rom Catalogue, follow these "
                                "steps:\r\n\r\nWhen viewing the Order Form";
    QTest::addRow("RS") << "btnTellMeMoreRS"
                        << "To Export your products from the RS CD-Rom Catalogue, follow these steps:\r\n\r\nWith an "
                           "Order Form";
}

void TstProductImportForm::exportExplanations()
{
    QFETCH(QString, button);
    QFETCH(QString, begins);
    TfrmProductsImport w;
    auto *b = w.findChild<QPushButton *>(button);
    QVERIFY(b);
    QCOMPARE(b->text(), QStringLiteral("Tell me more!"));
    QVERIFY(!b->accessibleName().isEmpty());
    b->click();
    QCOMPARE(messages_->messages.size(), 1);
    QVERIFY(messages_->texts().constFirst().startsWith(begins));
    QCOMPARE(messages_->messages.constFirst().icon, IconInformation);
}

void TstProductImportForm::largeImportRefused()
{
    QByteArray content = "\"OrderCode\",\"Description\"\r\n";
    for (int i = 1; i <= 1001; ++i)
        content += QStringLiteral("\"L-%1\",\"Part %1\"\r\n").arg(i).toUtf8();
    TfrmProductsImport w;
    start(w, Spreadsheet, content);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    messages_->answers = {mrNo};
    w.btnImport->click();
    QVERIFY(messages_->texts().at(0).startsWith("You have chosen to import a large number of Products (1001)"));
    QCOMPARE(messages_->texts().constLast(), QStringLiteral("The import process has been aborted and will now end."));
    QVERIFY(importedProducts().isEmpty());
    QVERIFY(!w.wroteAny());
    QVERIFY(w.btnFinish->isEnabled());
    QVERIFY(w.lblImportComplete->isHidden());
}

void TstProductImportForm::fileOfManyBatchesStoredInOrder()
{
    // 5,000 rows under a heading and a title row, more than two batches: a
    // price that cannot be read and an empty row past the first batch are
    // named by their lines, every other row is stored, in the file's order.
    constexpr int Rows = 5000;
    constexpr int Unreadable = 3500;
    constexpr int Empty = 4100;
    QByteArray content = "Product list\r\nOrderCode,Description,Price\r\n";
    QStringList stored;
    for (int i = 1; i <= Rows; ++i) {
        if (i == Empty) {
            content += ",,\r\n";
            continue;
        }
        const QString price = i == Unreadable ? QStringLiteral("5-10") : QStringLiteral("%1.25").arg(i % 50);
        content += QStringLiteral("M-%1,Part %1,%2\r\n").arg(i).arg(price).toUtf8();
        if (i != Unreadable)
            stored << QStringLiteral("M-%1|Part %1|%2.25").arg(i).arg(i % 50);
    }
    TfrmProductsImport w;
    start(w, Spreadsheet, content);
    w.grdPreview->selectRow(1);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(targetsOf(w), (QStringList{"OrderCode", "Description", "Price"}));
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    messages_->answers = {mrYes};
    w.btnImport->click();
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price")), stored);
    const QStringList texts = messages_->texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.at(0).startsWith("You have chosen to import a large number of Products (4999)"));
    QCOMPARE(texts.at(1), QStringLiteral("Your information has now been Imported!\r\n\r\n"
                                         "These lines of the file were not imported:\r\n"
                                         "Line %1: the price \"5-10\" cannot be read\r\n"
                                         "Line %2: every field is empty")
                              .arg(Unreadable + 2)
                              .arg(Empty + 2));
    QVERIFY(!w.lblImportComplete->isHidden());
}

void TstProductImportForm::pagesBeforeImportReadOnlyThePreview()
{
    // A catalogue of 4 MB: the file page, the preview, the links and the
    // page before "Import" read its first lines, not the file.
    QByteArray content = "OrderCode,Description,Price\r\n";
    for (int i = 1; content.size() < 4 * 1024 * 1024; ++i)
        content += QStringLiteral("Q-%1,Hex bolt M8 x 40 mm zinc plated steel for the workshop shelf,%2.50\r\n")
                       .arg(i)
                       .arg(i % 40)
                       .toUtf8();
    constexpr qint64 Little = 256 * 1024;
    CountedProductsImport w;
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    w.chooseFile(writeFile(content));
    QVERIFY2(w.read > 0 && w.read <= Little, qPrintable(QString::number(w.read)));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->rowCount(), 60);
    QVERIFY2(w.read <= 2 * Little, qPrintable(QString::number(w.read)));
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    QVERIFY2(w.read <= 2 * Little, qPrintable(QString::number(w.read)));
    w.btnBack->click();
    w.btnBack->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QVERIFY2(w.read <= 2 * Little, qPrintable(QString::number(w.read)));
}

void TstProductImportForm::lineTooLongNamedAndPassedOver_data()
{
    // A line of 8 MB, beyond the longest line read: the file page reads no
    // further than its start and names it, the preview shows the lines
    // before it, and the import leaves it out and names it. A line just
    // within is read whole, its field of 4 MB shown by its start (laid out
    // whole, it took seconds).
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("line"); // the line named; 0 for none
    QTest::addColumn<int>("previewRows");
    QTest::addColumn<QStringList>("imported");
    const QByteArray tooLong(8 * 1024 * 1024, 'x');
    QTest::addRow("the first line") << tooLong + "\r\nQ-1,Bolt,1.50\r\n" << 1 << 0 << QStringList();
    const QByteArray third = "OrderCode,Description,Price\r\nQ-1,Bolt,1.50\r\nQ-2," + tooLong
        + ",2.00\r\nQ-3,Nut,0.20\r\n";
    const QStringList around{"Q-1|1.5", "Q-3|0.2"};
    QTest::addRow("the third line") << third << 3 << 2 << around;
    QByteArray utf16("\xFF\xFE"); // two bytes a character: 16 MB
    for (const char c : third)
        utf16 += QByteArray(1, c) + '\0';
    QTest::addRow("the third line, in UTF-16") << utf16 << 3 << 2 << around;
    QTest::addRow("the last line, without its line end") << third.chopped(16) << 3 << 2 << QStringList{"Q-1|1.5"};
    QTest::addRow("a line just within")
        << "OrderCode,Description,Price\r\nQ-1," + QByteArray(MaxImportLineBytes - 20, 'x') + ",1.50\r\nQ-2,Nut,2\r\n"
        << 0 << 3 << QStringList{"Q-1|1.5", "Q-2|2"};
}

void TstProductImportForm::lineTooLongNamedAndPassedOver()
{
    QFETCH(QByteArray, content);
    QFETCH(int, line);
    QFETCH(int, previewRows);
    QFETCH(QStringList, imported);
    const QString named = line == 0 ? QString()
                                    : QStringLiteral("Line %1 of this file is longer than 4 MB, more than any row of "
                                                     "this import holds. The preview shows only the lines before it, "
                                                     "and the import leaves it out.")
                                          .arg(line);
    auto problem = [](const TImportWizard &w) { return w.lblFileProblem->isVisible() ? w.lblFileProblem->text() : ""; };
    CountedProductsImport w;
    w.show();
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    w.chooseFile(writeFile(content));
    QVERIFY2(w.read <= MaxImportLineBytes + 256 * 1024, qPrintable(QString::number(w.read)));
    QCOMPARE(problem(w), named);
    QCOMPARE(w.grdFilePreview->rowCount(), previewRows);
    // Another delimiter reads the same lines.
    w.cboDelimiter->setCurrentIndex(w.cboDelimiter->findData(QStringLiteral(";")));
    QCOMPARE(problem(w), named);
    w.cboDelimiter->setCurrentIndex(w.cboDelimiter->findData(QStringLiteral(",")));
    w.btnNext->click();
    if (previewRows == 0) {
        QCOMPARE(w.page(), TImportWizard::Introduction);
        QCOMPARE(problem(w), named);
        QVERIFY(messages_->texts().isEmpty());
        return;
    }
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->rowCount(), previewRows);
    QCOMPARE(w.grdPreview->item(1, 1)->text(), line == 0 ? QString(500, 'x') + QChar(0x2026) : QString("Bolt"));
    QVERIFY2(w.read <= 2 * (MaxImportLineBytes + 256 * 1024), qPrintable(QString::number(w.read)));
    importWithTitles(w);
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Price")), imported);
    const QString done = QStringLiteral("Your information has now been Imported!");
    QCOMPARE(messages_->texts(), QStringList{line == 0 ? done : done + "\r\n\r\nThese lines of the file were not "
                                                                       "imported:\r\nLine 3: the line is longer "
                                                                       "than 4 MB and was not read"});
}

void TstProductImportForm::longRecordNamedAndPassedOver_data()
{
    // A description in quotes over many lines is held up to the bound a line
    // has: a longer record is named on the file page, left out of the
    // preview and the import and named at its end; the products after it
    // are stored. One just within is stored. A quote that never closes ends
    // its field on its own line: the lines after it are products.
    using ImportFiles::Encoding;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("filePage");
    QTest::addColumn<int>("previewRows");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<QString>("told");
    const QString done = QStringLiteral("Your information has now been Imported!");
    const QString titles = QStringLiteral("OrderCode,Description,Price\r\nQ-1,Bolt,1.50\r\n");
    const QString crlf = QStringLiteral("\r\n");
    const QString price = QStringLiteral(",2.00");
    const struct {
        const char *name;
        Encoding encoding;
    } encodings[] = {{"UTF-8", Encoding::Utf8}, {"Windows-1252", Encoding::Windows1252}, {"UTF-16", Encoding::Utf16LE}};
    for (const auto &e : encodings) {
        const qsizetype lineLength = 512 * 1024 / (e.encoding == Encoding::Utf16LE ? 2 : 1);
        ImportFiles::QuotedOverLines q2 =
            ImportFiles::quotedOverLines(QStringLiteral("Q-2,"), 5 * 1024 * 1024, lineLength, e.encoding);
        QTest::addRow("%s, a description over lines past 4 MB", e.name)
            << ImportFiles::encoded(titles + q2.lines.join(crlf) + price + "\r\nQ-3,Nut,0.20\r\n", e.encoding)
            << QStringLiteral("The record that begins on line 3 of this file is longer than 4 MB, more than any row "
                              "of this import holds. The preview leaves it out, and so does the import.")
            << 3 << QStringList{"Q-1|1.5", "Q-3|0.2"}
            << done + "\r\n\r\nThese lines of the file were not imported:\r\nLine 3: the record that begins on this "
                      "line is longer than 4 MB and was not read";
    }
    const ImportFiles::QuotedOverLines q2 = ImportFiles::quotedOverLines(
        QStringLiteral("Q-2,"), MaxImportLineBytes - price.size(), 512 * 1024, Encoding::Utf8);
    QTest::addRow("a description over lines of 4 MB in all")
        << (titles + q2.lines.join(crlf) + price + "\r\nQ-3,Nut,0.20\r\n").toUtf8() << QString() << 4
        << QStringList{"Q-1|1.5", "Q-2|2", "Q-3|0.2"} << done;
    QString lines;
    QStringList imported{"Q-1|1.5"};
    for (int i = 2; i <= 4; ++i) {
        lines += QStringLiteral("Q-%1,").arg(i) + QString(3900 * 1000 / 2, QLatin1Char('x')) + "," + QString::number(i)
            + crlf;
        imported << QStringLiteral("Q-%1|%1").arg(i);
    }
    QTest::addRow("UTF-16, a quote never closed, then lines of 3.9 MB")
        << ImportFiles::encoded(
               "OrderCode,Description,Price\r\nQ-1,\"Bolt never closed,1.50\r\n" + lines + "Q-9,Nut,0.20\r\n",
               Encoding::Utf16LE)
        << QString() << 6 << imported + QStringList{"Q-9|0.2"} << done;
}

void TstProductImportForm::longRecordNamedAndPassedOver()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, filePage);
    QFETCH(int, previewRows);
    QFETCH(QStringList, imported);
    QFETCH(QString, told);
    TfrmProductsImport w;
    w.show();
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    w.chooseFile(writeFile(content));
    QCOMPARE(w.lblFileProblem->isVisible() ? w.lblFileProblem->text() : QString(), filePage);
    QCOMPARE(w.grdFilePreview->rowCount(), previewRows);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->rowCount(), previewRows);
    QCOMPARE(w.grdPreview->item(previewRows - 1, 0)->text(), imported.constLast().section(QLatin1Char('|'), 0, 0));
    importWithTitles(w);
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Price")), imported);
    QCOMPARE(messages_->texts(), QStringList{told});
}

void TstProductImportForm::cataloguesOfZeroBytesRead_data()
{
    // The file page's verdict is that of the preview it shows: a catalogue
    // of fields padded with zero bytes is read without them, and one saved
    // as UTF-16 without a mark is told by the zeros of its line ends and
    // delimiters, whatever its script.
    using ImportFiles::Encoding;
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("imported");
    QByteArray padded;
    for (const char *const row : {"OrderCode", "Description", "Price"})
        padded += QByteArray(row) + QByteArray(16 - qstrlen(row), '\0') + (row[0] == 'P' ? "\r\n" : ",");
    padded += QByteArray("Q-1") + QByteArray(13, '\0') + ",Schl\xFC" "ssel" + QByteArray(9, '\0') + ",1.50" + QByteArray(11, '\0')
        + "\r\n" + "Q-2" + QByteArray(13, '\0') + ",Caf\xE9maschine" + QByteArray(4, '\0') + ",12.00" + QByteArray(10, '\0')
        + "\r\n";
    QTest::addRow("Windows-1252 padded with zero bytes")
        << padded << QStringList{QStringLiteral("Q-1|Schl\u00fcssel|1.5"), QStringLiteral("Q-2|Caf\u00e9maschine|12")};
    const QString chinese = QStringLiteral(u"OrderCode,Description,Price\r\n"
                                           u"Q-1,不锈钢六角螺栓，长四十毫米，每盒一百个,1.50\r\n"
                                           u"Q-2,上海产镀锌垫片，最小包装五百个,0.20\r\n"
                                           u"Q-3,开口销与弹簧垫圈组合套装,3.75\r\n");
    const QStringList chineseProducts{QStringLiteral(u"Q-1|不锈钢六角螺栓，长四十毫米，每盒一百个|1.5"),
                                      QStringLiteral(u"Q-2|上海产镀锌垫片，最小包装五百个|0.2"),
                                      QStringLiteral(u"Q-3|开口销与弹簧垫圈组合套装|3.75")};
    QTest::addRow("Chinese UTF-16 little-endian without a mark")
        << ImportFiles::encoded(chinese, Encoding::Utf16LE, false) << chineseProducts;
    QTest::addRow("Chinese UTF-16 big-endian without a mark")
        << ImportFiles::encoded(chinese, Encoding::Utf16BE, false) << chineseProducts;
}

void TstProductImportForm::cataloguesOfZeroBytesRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, imported);
    TfrmProductsImport w;
    w.show();
    w.sourceOptions.at(Spreadsheet)->setChecked(true);
    w.chooseFile(writeFile(content));
    QCOMPARE(w.grdFilePreview->rowCount(), imported.size() + 1);
    QCOMPARE(w.grdFilePreview->item(1, 1)->text(), imported.constFirst().section(QLatin1Char('|'), 1, 1));
    w.btnNext->click();
    QCOMPARE(w.lblFileProblem->isVisible() ? w.lblFileProblem->text() : QString(), QString());
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    importWithTitles(w);
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description, Price")), imported);
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
}

void TstProductImportForm::fileBreakingOffAsItIsStoredIsReported()
{
    // 30,000 products, 3 MB: the file is counted whole, then cannot be read
    // on beyond its first half as its records are stored. The records read
    // are stored, in order; the user is told the file could not be read,
    // not that it was imported.
    constexpr int Rows = 30000;
    QByteArray content = "OrderCode,Description,Price\r\n";
    QStringList codes;
    for (int i = 1; i <= Rows; ++i) {
        content += QStringLiteral("Z-%1,Hex bolt M8 x 40 mm zinc plated steel for the workshop shelf,%2.50\r\n")
                       .arg(i)
                       .arg(i % 40)
                       .toUtf8();
        codes << QStringLiteral("Z-%1").arg(i);
    }
    CountedProductsImport w;
    start(w, Spreadsheet, content);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.limit = w.read + content.size() + content.size() / 2;
    messages_->answers = {mrYes};
    w.btnImport->click();
    const QStringList texts = messages_->texts();
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts.at(0).startsWith("You have chosen to import a large number of Products (30000)"));
    QCOMPARE(texts.at(1), ProductImportFileError());
    QVERIFY(w.lblImportComplete->isHidden());
    QVERIFY(w.btnFinish->isEnabled());
    const QStringList stored = importedProducts(QStringLiteral("OrderCode"));
    QVERIFY2(stored.size() > Rows / 3 && stored.size() < Rows, qPrintable(QString::number(stored.size())));
    QCOMPARE(stored, codes.mid(0, stored.size()));
}

void TstProductImportForm::closingRefusedWhileTheFileIsRead_data()
{
    TestSupport::addCloseRequestRows();
}

void TstProductImportForm::closingRefusedWhileTheFileIsRead()
{
    QFETCH(TestSupport::CloseRequest, request);
    TfrmProductsImport w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    start(w, Farnell, FarnellExport);
    w.cbAssociateSupplier->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    // Queued now, it arrives while the file is read under "Please wait".
    TestSupport::queueCloseRequest(&w, request);
    w.btnImport->click();
    QVERIFY(w.isVisible());
    QCOMPARE(importedProducts(QStringLiteral("OrderCode, Description")),
             (QStringList{"1234567|Resistor 1k 0.25W", "7654321|Capacitor 10uF, low ESR"}));
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    // Once the import has ended the wizard closes as ever.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TstProductImportForm::menuCommandImportsUnderTheLock()
{
    FakeWindowHost host;
    host.shareDatabase(db_->path(), db_->folder() + QStringLiteral("/KavelundPurvexa.ini"));
    host.administratorPasswordGiven = true;
    InstallImportCommands(host);
    QVERIFY(host.boundCommands.contains(QStringLiteral("tbiImportProducts")));

    const QString lock = GetLockFileName(db_->path());
    QString action, user, shown;
    TestSupport::onNextModal([&](QDialog *dialog) {
        shown = dialog->objectName();
        ReadLockInfo(lock, action, user);
        auto *w = qobject_cast<TfrmProductsImport *>(dialog);
        QVERIFY(w);
        start(*w, Farnell, FarnellExport);
        w->cbAssociateSupplier->setChecked(true);
        w->btnNext->click();
        w->btnImport->click();
        w->btnFinish->click();
    });
    host.handlers.value(QStringLiteral("tbiImportProducts"))();
    QCOMPARE(shown, QStringLiteral("TfrmProductsImport"));
    QCOMPARE(host.administratorLogInsShown, 1);
    QCOMPARE(action, QStringLiteral("Import Products"));
    QCOMPARE(user, QStringLiteral("Anna"));
    QCOMPARE(importedProducts().size(), 2);
    QVERIFY(!IsLockFileValid(lock));
    // The others are told to reload.
    QVERIFY(QFileInfo::exists(GetUpdateFileName(lock)));
}

QTEST_MAIN(TstProductImportForm)
#include "tst_productimport.moc"
