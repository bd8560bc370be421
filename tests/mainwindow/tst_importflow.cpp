// A shop moving in, in the main window: its suppliers from a mail program's
// contacts export with one it has already (Suppliers > "Import Suppliers from
// .CSV...") and its products from a spreadsheet (Products > "Import
// Products..."), each file chosen in the file dialog; the Suppliers tab, the
// Suppliers window and the Products window show what came in. Then a
// contact manager's table (Suppliers > "Import Suppliers from ACT!...").

#include "core/appglobals.h"
#include "exchange/contactmanager.h"
#include "exchange/forms/actimport.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreeview.h"
#include "orders/ordertreemodel.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/supplierpane.h"
#include "reference/producttreemodel.h"
#include "reference/suppliernamemodel.h"
#include "support/dbffixture.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

// Fixed moment handed to the home-folder setup in init, so every case runs against the same clock;
// cleanup sets the clock back to a null QDateTime.
const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30));

// Every text the order tree shows, row by row.
QStringList treeTexts(const QAbstractItemModel *m, const QModelIndex &parent = {})
{
    QStringList out;
    // Depth-first walk: a row's cells are joined with '|' and added before the recursion appends
    // that row's children, so each parent is followed directly by its whole subtree. Children are
    // looked up under column 0 only. A root "A" with cells A and x and one child A1 with y gives
    // "A|x", then "A1|y".
    for (int r = 0; r < m->rowCount(parent); ++r) {
        QStringList row;
        for (int c = 0; c < m->columnCount(parent); ++c)
            row << m->index(r, c, parent).data().toString();
        out << row.join(QLatin1Char('|'));
        out << treeTexts(m, m->index(r, 0, parent));
    }
    return out;
}

QStringList listedSuppliers(const QAbstractItemView *list)
{
    QStringList out;
    // Only top-level rows of column 0 are read, in the model's own order, so the result is the
    // list as the view shows it.
    for (int i = 0; i < list->model()->rowCount(); ++i)
        out << list->model()->index(i, 0).data().toString();
    return out;
}

} // namespace

// Qt Test runs init before and cleanup after every test function and every data row, so each case
// starts from a fresh sample database and a freshly loaded main window.
class TstImportFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void suppliersThenProducts();
    void contactManagerTable();
    void distributorCatalogueWithItsPathTyped();
    void finishReadsTheOrdersWhenTheyChanged_data();
    void finishReadsTheOrdersWhenTheyChanged();
    void finishShowsTheSelectedOrdersSupplier_data();
    void finishShowsTheSelectedOrdersSupplier();

private:
    // Writes a file into files_ and returns its full path, or an empty string when the file can't
    // be opened.
    QString writeFile(const QString &name, const QByteArray &content);

    // Sample database made anew for each case; its path also locates the window settings and the
    // second connection opened in one data row.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records the texts of the messages the program shows, so a case can compare them after the
    // dialogs have closed.
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    // One temporary folder for the object's whole life, shared by all cases; names such as
    // contacts.csv are written again by later cases.
    QTemporaryDir files_;
};

void TstImportFlow::init()
{
    // Clock and home folders come first, before anything reads settings or stamps records.
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // The login below runs as the user set up here.
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    // Window settings are tied to the database path, so this step needs db_ and comes after the
    // window is built.
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstImportFlow::cleanup()
{
    // Torn down in the reverse order of init: the window goes before the message recorder and the
    // database it was built against.
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

QString TstImportFlow::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = files_.filePath(name);
    QFile file(path);
    // WriteOnly with Truncate: a name reused by an earlier case is overwritten, not appended to.
    // Whether write succeeds is not checked.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

void TstImportFlow::suppliersThenProducts()
{
    auto *suppliers = w_->findChild<QListView *>("treeContactList");
    auto *pane = w_->findChild<TSupplierPane *>();
    auto *tree = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    auto *tabs = w_->findChild<QTabWidget *>("pgcInfo");
    // findChild returns null when no child matches the name, so every pointer is checked before
    // any use.
    QVERIFY(suppliers && pane && tree && tabs);
    // The order the user works on: its supplier, whose row the import
    // replaces, stays selected in the list filled anew.
    const QModelIndex paid = tree->orderModel()->indexOfOrder(2);
    QVERIFY(paid.isValid());
    // Selecting order 2 in the tree drives the supplier pane, which the next check proves by
    // showing supplier ID 2.
    tree->setCurrentIndex(paid);
    QCOMPARE(pane->selectedSupplierID(), 2);

    // The suppliers, from a mail program's contacts export; one of them is
    // stored already (in another case) and is replaced.
    const QString contacts = writeFile(QStringLiteral("contacts.csv"),
                                       "\"Name\",\"E-mail Address\",\"Company\"\r\n"
                                       "\"Olive Oak\",\"olive@oak.example\",\"Oak & Sons\"\r\n"
                                       "\"Bo Birch\",\"bo@birch.example\",\"BIRCH OFFICE SUPPLY\"\r\n");
    // Filled inside the dialog callbacks and read only after trigger returns, once the modal
    // dialogs have closed.
    QString shown;
    QString duplicate;
    // Only registers the callback for the next dialog; it runs when the command is triggered
    // further down. A QVERIFY failing inside the lambda returns from the lambda only, and the
    // comparisons of shown and duplicate after the trigger then catch it.
    TestSupport::asAdministrator([&](QDialog *d) {
        shown = d->objectName();
        auto *wizard = qobject_cast<TfrmCustomerImport *>(d);
        QVERIFY(wizard);
        wizard->sourceOptions.at(3)->setChecked(true);
        // The answer is queued before the click that opens the file dialog, since the dialog
        // blocks until answered.
        TestSupport::chooseInNextFileDialog(contacts);
        wizard->btnChooseFile->click();
        QCOMPARE(wizard->fileName(), contacts);
        wizard->btnNext->click();
        // With the header line taken as titles, three data columns remain, and the three mappings
        // below follow the file's column order: name, e-mail, company.
        wizard->cbFirstRowTitles->setChecked(true);
        wizard->btnNext->click();
        QTreeWidgetItem *root = wizard->tvFieldMappings->topLevelItem(0);
        QVERIFY(wizard->chooseTarget(root->child(0), QStringLiteral("SalesContact")));
        QVERIFY(wizard->chooseTarget(root->child(1), QStringLiteral("EmailAddress")));
        QVERIFY(wizard->chooseTarget(root->child(2), QStringLiteral("CompanyName")));
        wizard->btnNext->click();
        QCOMPARE(wizard->page(), TImportWizard::ImportFields);
        // The wizard is modal itself: the driver waits for the duplicate dialog.
        TestSupport::onNextModalNamed(QStringLiteral("TfrmDuplicateContactFound"), [&](QDialog *found) {
            duplicate = found->objectName();
            found->findChild<QPushButton *>(QStringLiteral("btnReplace"))->click();
        });
        // The duplicate-dialog handler is already set: the dialog opens inside this click.
        wizard->btnImport->click();
        wizard->btnFinish->click();
    });
    // Everything registered above happens now, inside this call.
    w_->command("tbiImport")->trigger();
    QCOMPARE(shown, QStringLiteral("TfrmCustomerImport"));
    QCOMPARE(duplicate, QStringLiteral("TfrmDuplicateContactFound"));
    // Exactly one message: the success text, and no other message from the duplicate handling.
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    // The Suppliers tab lists the new one at once; the stored one took the
    // file's values.
    QCOMPARE(listedSuppliers(suppliers), (QStringList{"Alder Components Ltd", "BIRCH OFFICE SUPPLY", "Cedar Tools",
                                                      "Oak & Sons"}));
    QCOMPARE(tabs->tabText(tabs->indexOf(pane->parentWidget())), QStringLiteral("Suppliers (4)"));
    // One row more than the sample although the file held two suppliers: the duplicate replaced
    // its stored row and added none.
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").size(), TestDb::Sample::SupplierCount + 1);
    QCOMPARE(pane->selectedSupplierID(), 2);
    // Supplier ID 2 is still selected and now shows the file's company text, so the replaced row
    // kept its key.
    QCOMPARE(suppliers->currentIndex().data().toString(), QStringLiteral("BIRCH OFFICE SUPPLY"));
    QCOMPARE(pane->txtListCompany->text(), QStringLiteral("BIRCH OFFICE SUPPLY"));
    QCOMPARE(pane->txtListEmailAddress->text(), QStringLiteral("bo@birch.example"));

    // The products, from a spreadsheet naming their suppliers and units.
    messages_->messages.clear();
    const QString sheet = writeFile(QStringLiteral("products.csv"),
                                    "\"OrderCode\",\"Description\",\"Supplier\",\"OrderUnits\",\"Price\"\r\n"
                                    "\"OAK-1\",\"Oak shelf\",\"Oak & Sons\",\"Box\",\"12.50\"\r\n"
                                    "\"PIN-1\",\"Pine board\",\"Pine Traders\",\"unit(s)\",\"3\"\r\n");
    TestSupport::asAdministrator([&](QDialog *d) {
        shown = d->objectName();
        auto *wizard = qobject_cast<TfrmProductsImport *>(d);
        QVERIFY(wizard);
        wizard->sourceOptions.at(0)->setChecked(true);
        TestSupport::chooseInNextFileDialog(sheet);
        wizard->btnChooseFile->click();
        wizard->btnNext->click();
        wizard->cbFirstRowTitles->setChecked(true);
        wizard->btnNext->click();
        // No targets are chosen on this page; the mapping the wizard offers for the file's titles
        // is taken as it stands.
        QCOMPARE(wizard->page(), TImportWizard::FieldMappings);
        wizard->btnNext->click();
        wizard->btnImport->click();
        wizard->btnFinish->click();
    });
    w_->command("tbiImportProducts")->trigger();
    QCOMPARE(shown, QStringLiteral("TfrmProductsImport"));
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    // A supplier that only the product sheet names shows up in the list, so the product import
    // created it.
    QVERIFY(listedSuppliers(suppliers).contains(QStringLiteral("Pine Traders")));

    // The Suppliers window.
    QStringList inSuppliersWindow;
    TestSupport::asAdministrator([&](QDialog *d) {
        auto *form = qobject_cast<TfrmManageCustomers *>(d);
        QVERIFY(form);
        for (const TSupplier &s : form->suppliers())
            inSuppliersWindow << s.CompanyName + QLatin1Char('/') + s.SalesContact;
        form->btnClose->click();
    });
    w_->command("tbiManageCustomers")->trigger();
    QVERIFY(inSuppliersWindow.contains(QStringLiteral("Oak & Sons/Olive Oak")));
    QVERIFY(inSuppliersWindow.contains(QStringLiteral("BIRCH OFFICE SUPPLY/Bo Birch")));
    // The supplier created from the product sheet has "Sales" as its contact.
    QVERIFY(inSuppliersWindow.contains(QStringLiteral("Pine Traders/Sales")));

    // The Products window, each product under its supplier.
    QStringList productTree;
    TestSupport::asAdministrator([&](QDialog *d) {
        auto *form = qobject_cast<TfrmManageProducts *>(d);
        QVERIFY(form);
        const ProductTreeModel *m = form->productModel;
        // Two levels: each top-level row is a supplier group and its children are products, giving
        // entries of the form "group: product text".
        for (int g = 0; g < m->rowCount(); ++g)
            for (int p = 0; p < m->rowCount(m->index(g, 0)); ++p)
                productTree << m->index(g, 0).data().toString() + ": "
                        + m->index(p, 0, m->index(g, 0)).data().toString();
        form->btnClose->click();
    });
    w_->command("tbiManageProducts")->trigger();
    // Keeps only the entries of the two imported codes, in the tree's group order.
    const QStringList imported = productTree.filter(QRegularExpression("OAK-1|PIN-1"));
    QCOMPARE(imported.size(), 2);
    // startsWith, because the product text may go on after the order code.
    QVERIFY2(imported.at(0).startsWith(QStringLiteral("Oak & Sons: Oak shelf, OAK-1")), qPrintable(imported.at(0)));
    QVERIFY2(imported.at(1).startsWith(QStringLiteral("Pine Traders: Pine board, PIN-1")), qPrintable(imported.at(1)));
}

void TstImportFlow::contactManagerTable()
{
    // A contact table as the stand-in reads it: one contact without company
    // and contact, one a stored supplier in another case, one with the
    // accents of a Windows file.
    const QString table = files_.filePath(QStringLiteral("CONTACTS.DBF"));
    // Three records, each setting only the listed fields: e-mail only; company and contact
    // matching a stored supplier in another case; and company, contact and city with accented
    // letters.
    QVERIFY(DbfFixture::writeContactFields(
        table, {{{ActField::Email, QStringLiteral("info@nobody.example")}},
                {{ActField::Company, QStringLiteral("BIRCH OFFICE SUPPLY")}, {ActField::Contact, QStringLiteral("Bo Birch")}},
                {{ActField::Company, QStringLiteral("Müller & Söhne")}, {ActField::Contact, QStringLiteral("Jürgen Müller")},
                 {ActField::City, QStringLiteral("Köln")}}}));
    QString shown, duplicate, count;
    TestSupport::asAdministrator([&](QDialog *d) {
        shown = d->objectName();
        auto *form = qobject_cast<TfrmImportFromACT *>(d);
        QVERIFY(form);
        TestSupport::chooseInNextFileDialog(table);
        // Choosing the table reads it at once: the record count and the Import button are ready
        // before importing.
        form->btnBrowse->click();
        count = form->lblSuppliersCount->text();
        QVERIFY(form->btnImport->isEnabled());
        TestSupport::onNextModalNamed(QStringLiteral("TfrmDuplicateContactFound"), [&](QDialog *found) {
            duplicate = found->objectName();
            found->findChild<QPushButton *>(QStringLiteral("btnReplace"))->click();
        });
        // The duplicate handler above is set before this click, which opens the duplicate dialog.
        form->btnImport->click();
    });
    w_->command("tbiImportSuppliersFromACT")->trigger();
    QCOMPARE(shown, QStringLiteral("TfrmImportFromACT"));
    // All three records are counted, including the one with neither company nor contact.
    QCOMPARE(count, QStringLiteral("3"));
    QCOMPARE(duplicate, QStringLiteral("TfrmDuplicateContactFound"));
    QCOMPARE(messages_->texts(), QStringList{"Your ACT! Database has now been imported."});

    QStringList inSuppliersWindow;
    TestSupport::asAdministrator([&](QDialog *d) {
        auto *form = qobject_cast<TfrmManageCustomers *>(d);
        QVERIFY(form);
        for (const TSupplier &s : form->suppliers())
            inSuppliersWindow << s.CompanyName + QLatin1Char('/') + s.SalesContact + QLatin1Char('/') + s.City;
        form->btnClose->click();
    });
    w_->command("tbiManageCustomers")->trigger();
    // The e-mail-only record is stored with "." as company, "Sales" as contact and an empty city.
    QVERIFY(inSuppliersWindow.contains(QStringLiteral("./Sales/")));
    QVERIFY(inSuppliersWindow.contains(QStringLiteral("BIRCH OFFICE SUPPLY/Bo Birch/")));
    // Accented letters come through as the table holds them.
    QVERIFY(inSuppliersWindow.contains(QStringLiteral("Müller & Söhne/Jürgen Müller/Köln")));
    // Three records give two new rows: one replaced a stored supplier.
    QCOMPARE(inSuppliersWindow.size(), TestDb::Sample::SupplierCount + 2);
}

// A distributor's catalogue as the RS catalogue writes it, one description
// holding a semicolon of its own, its path typed: Return shows it on the
// file page in the catalogue's own format, and its products come in whole.
void TstImportFlow::distributorCatalogueWithItsPathTyped()
{
    QByteArray catalogue;
    for (int i = 1; i <= 20; ++i)
        catalogue += QStringLiteral("RS-%1;Resistor %2k%3;each;0,%4\r\n")
                         .arg(i, 3, 10, QLatin1Char('0'))
                         .arg(i)
                         .arg(i == 7 ? QStringLiteral("; 1%") : QString())
                         .arg(i, 2, 10, QLatin1Char('0'))
                         .toUtf8();
    const QString path = writeFile(QStringLiteral("rs.txt"), catalogue);
    QString delimiter, mark;
    int previewColumns = 0;
    bool stayed = false;
    TestSupport::asAdministrator([&](QDialog *d) {
        auto *wizard = qobject_cast<TfrmProductsImport *>(d);
        QVERIFY(wizard);
        wizard->sourceOptions.at(2)->setChecked(true);
        // The path is typed and confirmed with Return instead of coming from the file dialog.
        wizard->edtImportFile->setFocus();
        QTest::keyClicks(wizard->edtImportFile, path);
        QTest::keyClick(wizard->edtImportFile, Qt::Key_Return);
        // Read right after Return, before Next, so they show what Return alone did on the file
        // page.
        stayed = wizard->page() == TImportWizard::Introduction;
        delimiter = wizard->cboDelimiter->currentText();
        mark = wizard->cboDecimalMark->currentText();
        previewColumns = wizard->grdFilePreview->columnCount();
        wizard->btnNext->click();
        QCOMPARE(wizard->page(), TImportWizard::FieldMappings);
        // Checked before the import runs; the lines carry no supplier column.
        wizard->cbAssociateSupplier->setChecked(true);
        wizard->btnNext->click();
        wizard->btnImport->click();
        wizard->btnFinish->click();
    });
    w_->command("tbiImportProducts")->trigger();
    QVERIFY(stayed);
    QCOMPARE(delimiter, QStringLiteral("Semicolon (;)"));
    QCOMPARE(mark, QStringLiteral("Comma (,)"));
    QCOMPARE(previewColumns, 5);
    // Only rows whose ProductID lies past the sample's products, each as its three columns joined
    // with '|'.
    const QStringList stored = DbRows::rowsAfter(QStringLiteral("Products"), QStringLiteral("ProductID"),
                                                 TestDb::Sample::ProductCount,
                                                 QStringLiteral("OrderCode, Description, Price"));
    QCOMPARE(stored.size(), 19);
    QCOMPARE(stored.constFirst(), QStringLiteral("RS-001|Resistor 1k|0.01"));
    // The decimal comma is read as a decimal mark: "0,01" is stored as 0.01 and "0,20" as 0.2.
    QCOMPARE(stored.constLast(), QStringLiteral("RS-020|Resistor 20k|0.2"));
    // The success message goes on to name the skipped line and both field counts, 5 against the
    // first record's 4.
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!\r\n\r\n"
                                             "These lines of the file were not imported:\r\n"
                                             "Line 7: the number of fields (5) differs from the first record's (4)"});
}

void TstImportFlow::finishReadsTheOrdersWhenTheyChanged_data()
{
    QTest::addColumn<QString>("file");
    // Empty, a statement run before the import, or a statement after "other: " run from a second
    // connection between Import and Finish.
    QTest::addColumn<QString>("meanwhile");
    // Whether Finish's reload read the orders from the database.
    QTest::addColumn<bool>("ordersRead");
    // A text the order list shows afterwards.
    QTest::addColumn<QString>("shows");
    // Two suppliers, neither of them among the sample's.
    const QString newSuppliers = QStringLiteral("\"Company\",\"Name\"\r\n\"Oak & Sons\",\"Olive Oak\"\r\n"
                                                "\"Pine Traders\",\"Pia Pine\"\r\n");
    // Nothing an order names changed, so the orders are not read again.
    QTest::addRow("suppliers added: the orders are listed as they were read")
        << newSuppliers << QString() << false << QString();
    // Replacing a stored supplier forces a read; the list then shows the replaced name between >
    // and <.
    QTest::addRow("a stored supplier replaced")
        << QStringLiteral("\"Company\",\"Name\"\r\n\"BIRCH OFFICE SUPPLY\",\"Bo Birch\"\r\n"
                          "\"Oak & Sons\",\"Olive Oak\"\r\n")
        << QString() << true << QStringLiteral(">BIRCH OFFICE SUPPLY<");
    // Its supplier row was gone; the supplier added takes its key.
    QTest::addRow("an order names the key a supplier added takes")
        << newSuppliers
        << QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote, "
                          "OrderCreationDate, OrderCompleted, OrderCancelled, MasterStatesID) select seq + 1, "
                          "'PO-77', '', 'Dangling', 0, '2026-12-01 09:00:00', 0, 0, 0 from sqlite_sequence "
                          "where name = 'Customers'")
        << true << QStringLiteral("Dangling<br><font color=\"#666666\">Oak &amp; Sons<");
    QTest::addRow("another computer wrote meanwhile")
        << newSuppliers << QStringLiteral("other: update SupplierOrders set OrderName = 'Renamed elsewhere'") << true
        << QStringLiteral("Renamed elsewhere");
    // "products" is not file content: the test then writes its own product sheet.
    QTest::addRow("products added") << QStringLiteral("products") << QString() << false << QString();
    // Its unit row was gone; the unit the file names first takes its key.
    QTest::addRow("a line's product names the key a unit added takes")
        << QStringLiteral("products")
        << QStringLiteral("update Products set OrderUnitsID = (select seq + 1 from sqlite_sequence where name = "
                          "'OrderUnits') where ProductID = (select ProductID from OrderItems order by OrderItemsID limit 1)")
        << true << QStringLiteral("Crate");
}

// "Finish" ends with the window's orders as a read gives them, and the
// suppliers' list with every supplier. An import that only added suppliers
// or products no order or line names leaves the orders' records as they were
// read, and the window lists them again without reading them.
void TstImportFlow::finishReadsTheOrdersWhenTheyChanged()
{
    QFETCH(QString, file);
    QFETCH(QString, meanwhile);
    QFETCH(bool, ordersRead);
    QFETCH(QString, shows);
    auto *tree = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    auto *suppliers = w_->findChild<QListView *>("treeContactList");
    QVERIFY(tree && suppliers);
    // Statements without the "other: " prefix run before the import, and the reload makes the
    // window hold the orders as they are before the wizard opens.
    if (!meanwhile.isEmpty() && !meanwhile.startsWith(QLatin1String("other: "))) {
        DbRows::exec(meanwhile);
        w_->reloadOrders();
    }
    const bool products = file == QLatin1String("products");
    // The product sheet holds one product naming a supplier the sample lacks and the unit "Crate";
    // the other rows' file text is written as given.
    const QString path = products
        ? writeFile(QStringLiteral("products.csv"), "\"OrderCode\",\"Description\",\"Supplier\",\"OrderUnits\","
                                                    "\"Price\"\r\n\"OAK-1\",\"Oak shelf\",\"Oak & Sons\",\"Crate\","
                                                    "\"12.50\"\r\n")
        : writeFile(QStringLiteral("contacts.csv"), file.toUtf8());
    TestSupport::asAdministrator([&](QDialog *d) {
        auto *wizard = qobject_cast<TImportWizard *>(d);
        QVERIFY(wizard);
        // Option 0 for the product sheet, option 5 for the contacts file.
        wizard->sourceOptions.at(products ? 0 : 5)->setChecked(true);
        TestSupport::chooseInNextFileDialog(path);
        wizard->btnChooseFile->click();
        wizard->btnNext->click();
        wizard->cbFirstRowTitles->setChecked(true);
        wizard->btnNext->click();
        // Contacts files carry company then name; the product sheet keeps the mapping the wizard
        // offers.
        if (!products) {
            QTreeWidgetItem *root = wizard->tvFieldMappings->topLevelItem(0);
            QVERIFY(wizard->chooseTarget(root->child(0), QStringLiteral("CompanyName")));
            QVERIFY(wizard->chooseTarget(root->child(1), QStringLiteral("SalesContact")));
        }
        wizard->btnNext->click();
        QCOMPARE(wizard->page(), TImportWizard::ImportFields);
        // Set in every row; it is used only where the file names a stored supplier.
        TestSupport::onNextModalNamed(QStringLiteral("TfrmDuplicateContactFound"), [](QDialog *found) {
            found->findChild<QPushButton *>(QStringLiteral("btnReplace"))->click();
        });
        wizard->btnImport->click();
        if (meanwhile.startsWith(QLatin1String("other: "))) {
            {
                QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
                other.setDatabaseName(db_->path());
                QVERIFY(other.open());
                QSqlQuery q(other);
                QVERIFY2(q.exec(meanwhile.mid(7)), qPrintable(q.lastError().text()));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        }
        wizard->btnFinish->click();
    });
    w_->command(products ? "tbiImportProducts" : "tbiImport")->trigger();
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    // Saved now, before the check's own reload below replaces what lastLoadRead reports.
    const bool read = w_->orderTree().LoadedOrders.lastLoadRead();
    QVERIFY(listedSuppliers(suppliers).contains(QStringLiteral("Oak & Sons")));
    // The tree as Finish left it, compared below with a tree that was certainly read.
    const QStringList shown = treeTexts(tree->model());
    // What a read of every order shows: a write the list's stamp sees makes
    // the next reload read them.
    DbRows::exec(QStringLiteral("update Version set BriefNotes = BriefNotes"));
    // After the Version update this reload reads every order, as the next check confirms.
    w_->reloadOrders();
    QVERIFY(w_->orderTree().LoadedOrders.lastLoadRead());
    QCOMPARE(shown, treeTexts(tree->model()));
    // An empty shows skips the check; otherwise some line of the tree must contain the text.
    QVERIFY2(shows.isEmpty() || !shown.filter(shows).isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
    QCOMPARE(read, ordersRead);
}

void TstImportFlow::finishShowsTheSelectedOrdersSupplier_data()
{
    QTest::addColumn<QString>("replaced"); // a stored supplier the file names too, or none
    QTest::addColumn<bool>("ordersRead");
    QTest::addRow("suppliers added: the orders are kept") << QString() << false;
    // The cased name matches a stored supplier, so the import replaces it.
    QTest::addRow("a stored supplier replaced: the orders are read") << QStringLiteral("CEDAR TOOLS") << true;
}

// A large contacts import whose suppliers sort before the selected order's:
// after "Finish" the Suppliers list shows that supplier's row selected and
// in sight, as a start does.
void TstImportFlow::finishShowsTheSelectedOrdersSupplier()
{
    QFETCH(QString, replaced);
    QFETCH(bool, ordersRead);
    auto *suppliers = w_->findChild<QListView *>("treeContactList");
    auto *pane = w_->findChild<TSupplierPane *>();
    auto *tree = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    QVERIFY(suppliers && pane && tree);
    // Shown as the start shows it, once it has read the orders.
    const auto show = [&] {
        w_->setWindowState(Qt::WindowNoState);
        w_->resize(1016, 728);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->EnableCommands(true);
    };
    show();
    // Empty when the list's current row carries supplierID, the pane shows the same ID and the row
    // lies wholly inside the viewport; otherwise a description of where the row is, which QCOMPARE
    // prints on failure.
    const auto inSight = [&](int supplierID) {
        // Lets pending selection and scrolling land before the row's geometry is read.
        QCoreApplication::processEvents();
        const QModelIndex current = suppliers->currentIndex();
        const QRect row = suppliers->visualRect(current);
        const QRect sight = suppliers->viewport()->rect();
        return current.data(SupplierNameModel::SupplierIDRole).toInt() == supplierID && pane->selectedSupplierID() == supplierID
            && row.top() >= sight.top() && row.bottom() <= sight.bottom()
            ? QString()
            : QStringLiteral("%1 (%2) at %3,%4 %5 x %6 in a list of %7 x %8")
                  .arg(current.data().toString())
                  .arg(pane->selectedSupplierID())
                  .arg(row.x())
                  .arg(row.y())
                  .arg(row.width())
                  .arg(row.height())
                  .arg(suppliers->viewport()->width())
                  .arg(suppliers->viewport()->height());
    };
    // The selected order's supplier has an address of several lines.
    DbRows::exec(QStringLiteral("update Customers set Address1 = 'Unit 14, Riverside Industrial Estate', Address2 = "
                                "'Mill Lane', Region = 'North Yorkshire', PostalCode = 'YO1 7HH', Country = "
                                "'United Kingdom' where SupplierID = 2"));
    // Reloaded so the window shows the new address.
    w_->reloadOrders();
    const QModelIndex order = tree->orderModel()->indexOfOrder(2);
    QVERIFY(order.isValid());
    tree->setCurrentIndex(order);
    QCOMPARE(inSight(2), QString());
    // Then the user looks at another supplier in the list, of a short address.
    suppliers->setCurrentIndex(suppliers->model()->index(2, 0));
    QCoreApplication::processEvents();
    QCOMPARE(pane->txtListCompany->text(), QStringLiteral("Cedar Tools"));

    // Hundreds of suppliers of a short address whose names sort before the
    // selected order's supplier.
    QByteArray file = "\"Company\",\"Name\",\"Address\",\"City\"\r\n";
    // Four hundred suppliers; the number is zero-padded to three digits so the names sort in
    // number order.
    for (int i = 1; i <= 400; ++i)
        file += QStringLiteral("\"Apex Supply %1\",\"Ann Apex\",\"\",\"Leeds\"\r\n")
                    .arg(i, 3, 10, QLatin1Char('0'))
                    .toUtf8();
    // The optional line names a stored supplier in capitals, which the import treats as a
    // duplicate.
    if (!replaced.isEmpty())
        file += "\"" + replaced.toUtf8() + "\",\"Kim Cedar\",\"3 Forge Row\",\"Hull\"\r\n";
    const QString path = writeFile(QStringLiteral("contacts.csv"), file);
    TestSupport::asAdministrator([&](QDialog *d) {
        auto *wizard = qobject_cast<TImportWizard *>(d);
        QVERIFY(wizard);
        wizard->sourceOptions.at(5)->setChecked(true);
        TestSupport::chooseInNextFileDialog(path);
        wizard->btnChooseFile->click();
        wizard->btnNext->click();
        wizard->cbFirstRowTitles->setChecked(true);
        wizard->btnNext->click();
        QTreeWidgetItem *root = wizard->tvFieldMappings->topLevelItem(0);
        // Targets in the file's column order: company, name, address, city.
        const char *targets[] = {"CompanyName", "SalesContact", "Address1", "City"};
        for (int c = 0; c < 4; ++c)
            QVERIFY(wizard->chooseTarget(root->child(c), QLatin1String(targets[c])));
        wizard->btnNext->click();
        QCOMPARE(wizard->page(), TImportWizard::ImportFields);
        TestSupport::onNextModalNamed(QStringLiteral("TfrmDuplicateContactFound"), [](QDialog *found) {
            found->findChild<QPushButton *>(QStringLiteral("btnReplace"))->click();
        });
        wizard->btnImport->click();
        wizard->btnFinish->click();
    });
    w_->command("tbiImport")->trigger();
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    QCOMPARE(w_->orderTree().LoadedOrders.lastLoadRead(), ordersRead);
    // Four hundred rows more than the sample either way: the replaced supplier adds no row.
    QCOMPARE(suppliers->model()->rowCount(), TestDb::Sample::SupplierCount + 400);
    // Finish leaves order 2 selected in the tree.
    QCOMPARE(tree->currentIndex(), tree->orderModel()->indexOfOrder(2));
    QCOMPARE(inSight(2), QString());

    // A start shows it so as well.
    w_.reset();
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::logInAndLoad(*w_));
    // Found again: the earlier pointers belonged to the window just destroyed.
    suppliers = w_->findChild<QListView *>("treeContactList");
    pane = w_->findChild<TSupplierPane *>();
    tree = w_->findChild<TOrderTreeView *>("treePurchaseOrders");
    show();
    // Selecting the order by its ID, as a start does.
    QVERIFY(w_->orderTree().SelectOrderByID(2));
    QCOMPARE(inSight(2), QString());
}

// Builds the application and runs every private slot in declaration order, each wrapped in init
// and cleanup.
QTEST_MAIN(TstImportFlow)
#include "tst_importflow.moc"
