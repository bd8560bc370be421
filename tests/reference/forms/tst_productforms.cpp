// The product dialogs and the Products window on a real database file: the
// prices typed in an English and a comma-decimal setting, prices left alone
// keeping what was stored, the checks of Finish, and the tree grouped by
// supplier with its filter, its kept selection and the refused removal.

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/productdialogs.h"
#include "reference/producttreemodel.h"
#include "support/dbrows.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

using namespace DbRows;

// Reads one price column of one product straight from the table, so a test can check what the
// dialogs stored rather than what they show. The column name is pasted into the SQL text and only
// the id is bound, so callers pass fixed column names. A missing row gives -1.0, which no stored
// price in these tests equals. For example, price(1, "Price") after a Finish that kept 12,50 gives
// 12.5.
double price(int productID, const char *column)
{
    Query q(db(), QStringLiteral("select %1 from Products where ProductID = :id").arg(QLatin1String(column)));
    q.bind(":id", productID);
    return q.first() ? q.number(QLatin1String(column)) : -1.0;
}

// Only the first character of the argument becomes the decimal separator, so the string must not
// be empty. The thousand separator is always the other mark: "." gives ',' and any other input,
// such as ",", gives '.'.
void useSeparators(const QString &decimal)
{
    App().DecimalSeparator = decimal.at(0);
    App().ThousandSeparator = decimal == "." ? QLatin1Char(',') : QLatin1Char('.');
}

// The tree as text: suppliers with their products' keys.
QStringList treeShape(const TfrmManageProducts &form)
{
    QStringList out;
    // Top-level rows are the supplier groups and their children are the products. Keys are listed
    // in the model's own order, so a comparison such as "<group>: 2,1" checks the sort order as
    // well as the grouping.
    const ProductTreeModel *m = form.productModel;
    for (int g = 0; g < m->rowCount(); ++g) {
        const QModelIndex group = m->index(g, 0);
        QStringList keys;
        for (int p = 0; p < m->rowCount(group); ++p)
            keys << QString::number(m->keyOf(m->index(p, 0, group)));
        out << group.data().toString() + ": " + keys.join(",");
    }
    return out;
}

void selectRow(TfrmManageProducts &form, const QModelIndex &index)
{
    QVERIFY(index.isValid());
    // ClearAndSelect makes the index both current and the only selection. The form's buttons and
    // commands read the current index.
    form.treeProducts->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

} // namespace

class TstProductForms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typedPriceIsStoredAsMeant_data();
    void typedPriceIsStoredAsMeant();
    void pricesLeftAloneKeepTheirValue_data();
    void pricesLeftAloneKeepTheirValue();
    void finishChecks_data();
    void finishChecks();
    void editDialogShowsTheProduct();
    void treeGroupsBySupplierWithOrphansUnderNoSupplier();
    void unreadableListIsReported();
    void filterWaitsAndRegroups();
    void selectionIsKeptAcrossAnEdit();
    void orphanCanBeEditedAndRemoved();
    void productInUseIsKept();
    void addPreselectsTheSelectedSupplier_data();
    void addPreselectsTheSelectedSupplier();
    void linksNeedAProduct();
    void everyInputIsLabelled();
    void priceLabelsInTheLanguage_data();
    void priceLabelsInTheLanguage();

private:
    // Each test function and each data row gets a fresh empty database file, because init runs
    // before every row and cleanup runs after it.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records every message text the forms show. Its answers queue supplies replies to questions
    // such as the confirmation before a removal.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstProductForms::init()
{
    // The empty database starts with no rows, so the seeds below and each test's own inserts make
    // up all the data a test sees.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Clears the count of open modal dialogs left over from an earlier test, so the modal driver
    // starts from no open dialog.
    App().ModalDepth = 0;
    // With two places, a stored 1.23456 is shown as 1.23, which the test of untouched prices
    // relies on.
    App().Settings.ProductPriceDP = 2;
    useSeparators(".");
    // Suppliers live in Customers under SupplierID. Supplier 2's name sorts first, and combos and
    // the tree list suppliers by name. Supplier 3 has no products in most tests.
    exec("insert into Customers (SupplierID, CompanyName) values (1, 'Cedar Tools'), (2, 'Alder Components'), "
         "(3, 'Birch Office')");
    // Unit 1 is the default unit. The dialogs fall back to it when a product has no unit or names
    // one that no longer exists.
    exec("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel, OrderUnitsDefault) values (1, 'unit(s)', 1), "
         "(2, 'Metres', 0)");
    // Currency 1 is the default currency, so a new product's first price gets it without a choice
    // being made.
    exec("insert into Currencies (CurrencyID, CurrencySymbol, CurrencyDefault) values (1, '$', 1), (2, 'EUR', 0)");
}

void TstProductForms::cleanup()
{
    // Restores the point setting, so a comma row cannot leak into the next test's parsing or
    // formatting.
    useSeparators(".");
    // The recorder is released before the database, in the reverse order of their creation in
    // init.
    messages_.reset();
    db_.reset();
}

void TstProductForms::typedPriceIsStoredAsMeant_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // Every input runs under both settings, giving twelve rows. The expected value is the same
    // under either setting, so the parse must read both "12,50" and "12.50" as 12.5, and
    // "1,234.50" and "1.234,50" as 1234.5.
    for (const char *dec : {".", ","}) {
        const QString d = QLatin1String(dec);
        const QString tag = d == "." ? "point setting: " : "comma setting: ";
        QTest::addRow("%s12.50", qPrintable(tag)) << d << "12.50" << 12.5;
        QTest::addRow("%s12,50", qPrintable(tag)) << d << "12,50" << 12.5;
        QTest::addRow("%s1,234.50", qPrintable(tag)) << d << "1,234.50" << 1234.5;
        QTest::addRow("%s1.234,50", qPrintable(tag)) << d << "1.234,50" << 1234.5;
        // Non-digit text around the number is dropped, so "EUR 7.25" is stored as 7.25 and "-5" as
        // 5.
        QTest::addRow("%sletters dropped", qPrintable(tag)) << d << "EUR 7.25" << 7.25;
        QTest::addRow("%sminus dropped", qPrintable(tag)) << d << "-5" << 5.0;
    }
}

void TstProductForms::typedPriceIsStoredAsMeant()
{
    QFETCH(QString, decimal);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    useSeparators(decimal);
    // Only description, order code and first price are typed. Supplier, unit and currency come
    // from what the dialog preselects, and Finish must accept that.
    TfrmAddAProduct add(nullptr);
    add.show();
    add.txtDescription->setText("Hex bolts");
    add.txtOrderCode->setText("A-100");
    add.edUnitPrice->setText(typed);
    add.btnFinish->click();
    QCOMPARE(messages_->texts(), QStringList());
    QCOMPARE(add.result(), int(mrOk));
    // The table is empty before Finish, so the new product gets id 1, and price() reads that row.
    QCOMPARE(add.NewProductID, 1);
    QCOMPARE(price(1, "Price"), stored);
    // An empty second and third price are none and need no currency.
    QCOMPARE(price(1, "Price2"), 0.0);
    // Finish writes the empty second price back into its field as "0".
    QCOMPARE(add.edUnitPrice2->text(), QStringLiteral("0"));
}

void TstProductForms::pricesLeftAloneKeepTheirValue_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addRow("point setting") << ".";
    QTest::addRow("comma setting") << ",";
}

void TstProductForms::pricesLeftAloneKeepTheirValue()
{
    QFETCH(QString, decimal);
    useSeparators(decimal);
    // Price holds more places than the two shown, and Price2 is large enough to need a thousand
    // separator. These values show whether Finish rewrites a field the user never touched.
    exec("insert into Products (ProductID, SupplierID, Description, OrderCode, Price, Price2, Price3, PriceCurrency1, "
         "PriceCurrency2, OrderUnitsID) values (1, 2, 'Hex bolts', 'A-100', 1.23456, 1500, 0, '$', 'EUR', 1)");
    {
        // The block ends this dialog before the second edit opens on the same row.
        TfrmEditAProduct edit(nullptr);
        edit.LoadProduct(1);
        edit.show();
        // 1.23456 is shown cut to two places, and 1500 is shown grouped as "1,500.00" or
        // "1.500,00".
        QCOMPARE(edit.edUnitPrice->text(), decimal == "." ? QStringLiteral("1.23") : QStringLiteral("1,23"));
        QCOMPARE(edit.edUnitPrice2->text(), decimal == "." ? QStringLiteral("1,500.00") : QStringLiteral("1.500,00"));
        edit.btnFinish->click();
        QCOMPARE(edit.result(), int(mrOk));
    }
    // The full stored value survives a Finish with the field untouched. Storing the shown 1.23
    // instead would fail this check.
    QCOMPARE(price(1, "Price"), 1.23456);
    QCOMPARE(price(1, "Price2"), 1500.0);
    QCOMPARE(price(1, "Price3"), 0.0);

    // A price the user changed is stored as typed; the others stay.
    TfrmEditAProduct edit(nullptr);
    edit.LoadProduct(1);
    edit.show();
    // The new value is typed with the active decimal mark, so "2,5" under the comma setting must
    // be stored as 2.5.
    edit.edUnitPrice->setText(decimal == "." ? "2.5" : "2,5");
    edit.btnFinish->click();
    QCOMPARE(price(1, "Price"), 2.5);
    QCOMPARE(price(1, "Price2"), 1500.0);
    QCOMPARE(messages_->texts(), QStringList());
}

void TstProductForms::finishChecks_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Each row breaks one field. The message names the first check that fails, so the add rows
    // fill every other required field first.
    QTest::addRow("no description") << false << "." << "description" << "" << "Please enter a Product Description.";
    QTest::addRow("no order code") << false << "." << "code" << "" << "Please enter a Product Order Code.";
    QTest::addRow("no supplier") << false << "." << "supplier" << "" << "Please select the Supplier Name.";
    QTest::addRow("no order unit") << false << "." << "unit" << "" << "Please select the Order Units.";
    QTest::addRow("price 1 no number") << false << "." << "price1" << "abc"
                                       << "Please enter a valid Price 1 (format 4,500.99) for your Product.";
    QTest::addRow("price 1 no number, comma setting")
        << false << "," << "price1" << "" << "Please enter a valid Price 1 (format 4.500,99) for your Product.";
    // The edit dialog names its first price "Price", while the add dialog says "Price 1".
    QTest::addRow("edit: price no number") << true << "." << "price1" << "x"
                                           << "Please enter a valid Price (format 4,500.99) for your Product.";
    QTest::addRow("no currency 1") << false << "." << "currency1" << "" << "Please select a Currency for Unit Price 1.";
    // A second or third price needs a currency only when it holds a value.
    QTest::addRow("price 2 without currency") << false << "." << "price2" << "3"
                                              << "Please select a Currency for Unit Price 2.";
    QTest::addRow("price 3 without currency") << true << "." << "price3" << "4"
                                              << "Please select a Currency for Unit Price 3.";
}

void TstProductForms::finishChecks()
{
    QFETCH(bool, edit);
    QFETCH(QString, decimal);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    useSeparators(decimal);
    // The stored row sets the baseline. After a refused Finish it must still be the only row, with
    // the same description and price.
    exec("insert into Products (ProductID, SupplierID, Description, OrderCode, Price, PriceCurrency1, OrderUnitsID) "
         "values (1, 2, 'Hex bolts', 'A-100', 3, '$', 1)");
    // Both dialogs are held through their common base. Deleting through it works because QObject
    // has a virtual destructor.
    std::unique_ptr<TProductDialog> dialog;
    if (edit) {
        auto *e = new TfrmEditAProduct(nullptr);
        e->LoadProduct(1);
        dialog.reset(e);
    } else {
        dialog.reset(new TfrmAddAProduct(nullptr));
        dialog->txtDescription->setText("Washers");
        dialog->txtOrderCode->setText("A-200");
        dialog->edUnitPrice->setText("1");
    }
    dialog->show();
    if (field == "description")
        dialog->txtDescription->setText(value);
    else if (field == "code")
        dialog->txtOrderCode->setText(value);
    else if (field == "supplier")
        dialog->cboSupplierName->setCurrentIndex(-1);
    else if (field == "unit")
        dialog->cboOrderUnits->setCurrentIndex(-1);
    else if (field == "price1")
        dialog->edUnitPrice->setText(value);
    else if (field == "currency1")
        dialog->cboCurrencySymbol1->setCurrentIndex(-1);
    else if (field == "price2") {
        dialog->edUnitPrice2->setText(value);
        // The currency is cleared only after the price is typed, because an earlier default
        // currency would let Finish pass.
        dialog->cboCurrencySymbol2->setCurrentIndex(-1);
    } else if (field == "price3") {
        dialog->edUnitPrice3->setText(value);
        dialog->cboCurrencySymbol3->setCurrentIndex(-1);
    }
    dialog->btnFinish->click();
    // Exactly one message is shown, and it must match. The dialog stays open and the table is left
    // as it was.
    QCOMPARE(messages_->texts(), QStringList{message});
    QVERIFY(dialog->isVisible());
    QCOMPARE(count("Products"), 1);
    QCOMPARE(texts("Products", "Description", "ProductID"), QStringList{"Hex bolts"});
    QCOMPARE(price(1, "Price"), 3.0);
}

void TstProductForms::editDialogShowsTheProduct()
{
    // Row 1 has a third currency, 'GONE', that is not in Currencies. It also has unit 2, is
    // hidden, and has DefaultStateID 7, which the dialog does not show. Row 2 points at unit 99,
    // which does not exist.
    exec("insert into Products (ProductID, SupplierID, Description, OrderCode, UserDescription, Price, PriceLabel1, "
         "PriceCurrency1, PriceCurrency3, OrderUnitsID, HideProduct, DefaultStateID) values "
         "(1, 3, 'Copier paper', 'B-10', 'Our paper', 4.5, 'Each', 'EUR', 'GONE', 2, 1, 7), "
         "(2, 3, 'Toner', 'B-11', '', 9, '', '$', '', 99, 0, 0)");
    TfrmEditAProduct edit(nullptr);
    edit.LoadProduct(1);
    edit.show();
    QCOMPARE(edit.txtDescription->text(), QStringLiteral("Copier paper"));
    QCOMPARE(edit.txtOrderCode->text(), QStringLiteral("B-10"));
    QCOMPARE(edit.txtUserDescription->text(), QStringLiteral("Our paper"));
    QCOMPARE(edit.cboSupplierName->currentText(), QStringLiteral("Birch Office"));
    QCOMPARE(edit.selectedSupplierID(), 3);
    QCOMPARE(edit.lblPriceDescription1->text(), QStringLiteral("Each"));
    QCOMPARE(edit.cboCurrencySymbol1->currentText(), QStringLiteral("EUR"));
    // A symbol the list lacks is no choice.
    QCOMPARE(edit.cboCurrencySymbol3->currentIndex(), -1);
    QCOMPARE(edit.cboOrderUnits->currentText(), QStringLiteral("Metres"));
    QVERIFY(edit.chkHideProduct->isChecked());
    edit.chkHideProduct->setChecked(false);
    edit.btnFinish->click();
    // Unticking the box stores 0 for row 1 only. DefaultStateID stays 7, so Finish keeps columns
    // it does not edit, and row 2 is untouched.
    QCOMPARE(texts("Products", "HideProduct", "ProductID"), (QStringList{"0", "0"}));
    QCOMPARE(texts("Products", "DefaultStateID", "ProductID"), (QStringList{"7", "0"}));

    // A unit that no longer exists: the default unit is chosen.
    TfrmEditAProduct toner(nullptr);
    toner.LoadProduct(2);
    // The dialog is not shown here. Loading the product alone sets the combo to the default unit.
    QCOMPARE(toner.cboOrderUnits->currentText(), QStringLiteral("unit(s)"));
}

void TstProductForms::treeGroupsBySupplierWithOrphansUnderNoSupplier()
{
    // Supplier 0, supplier 42 (which has no Customers row) and NULL all count as no supplier.
    // Supplier 3 has no product and so gets no group.
    exec("insert into Products (ProductID, SupplierID, Description, OrderCode) values (1, 2, 'Washers', 'A-2'), "
         "(2, 2, 'Hex bolts', 'A-1'), (3, 1, 'Hex keys', 'C-1'), (4, 0, 'Loose nut', ''), (5, 42, 'Orphan', 'X'), "
         "(6, NULL, 'Widget', '')");
    TfrmManageProducts form(nullptr);
    form.show();
    // The no-supplier group comes first, then the suppliers by name. Inside a group, products are
    // sorted by description, so "Hex bolts" (2) comes before "Washers" (1).
    QCOMPARE(treeShape(form), (QStringList{"No Supplier: 4,5,6", "Alder Components: 2,1", "Cedar Tools: 3"}));
    // The count label shows the products in the tree, not the groups.
    QCOMPARE(form.lblVisible->text(), QStringLiteral("6"));
    QVERIFY(form.treeProducts->isExpanded(form.productModel->supplierIndex(2)));
    QVERIFY(form.treeProducts->isHeaderHidden());
    // A product reads as description, order code, then the user description, or a fixed phrase
    // when that is empty.
    QCOMPARE(form.productModel->productIndex(2).data().toString(), QStringLiteral("Hex bolts, A-1, No User Description"));

    exec("delete from Products");
    // FillProductTree reads the table again. An empty table gives no groups and a count of 0, with
    // no message.
    form.FillProductTree();
    QCOMPARE(treeShape(form), QStringList());
    QCOMPARE(form.lblVisible->text(), QStringLiteral("0"));
}

void TstProductForms::unreadableListIsReported()
{
    // The table is gone, which is no damage of the file: the window says so
    // itself and stays open.
    exec("drop table Products");
    TfrmManageProducts form(nullptr);
    form.show();
    // A failed read shows this one message instead of closing the window.
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while processing your Products' Details."});
    QVERIFY(form.isVisible());
    QCOMPARE(form.lblVisible->text(), QStringLiteral("0"));
}

void TstProductForms::filterWaitsAndRegroups()
{
    exec("insert into Products (ProductID, SupplierID, Description) values (1, 2, 'Washers'), (2, 2, 'Hex bolts'), "
         "(3, 1, 'hex keys'), (4, 3, 'Paper'), (5, 0, 'Hex nut')");
    TfrmManageProducts form(nullptr);
    form.show();
    // The number of catalogue reads is taken after the first fill, so later filtering can be shown
    // to cost no further read.
    const int reads = form.catalogueReads();
    QTest::keyClicks(form.edProdTypeFilter, "HE");
    // Typing starts a 650 ms timer. Until it fires, the tree and the count keep the unfiltered
    // five products.
    QVERIFY(form.tmrCompleteLookup->isActive());
    QCOMPARE(form.tmrCompleteLookup->interval(), 650);
    QCOMPARE(form.lblVisible->text(), QStringLiteral("5"));
    // QTRY_COMPARE runs the event loop until the timer has applied the filter or the wait runs
    // out.
    QTRY_COMPARE(form.filterText(), QStringLiteral("HE"));
    // The match is a case-insensitive start of the description. "HE" keeps Hex nut, Hex bolts and
    // hex keys, drops Washers, whose "he" sits inside the word, and drops empty groups.
    QCOMPARE(treeShape(form), (QStringList{"No Supplier: 5", "Alder Components: 2", "Cedar Tools: 3"}));
    QCOMPARE(form.lblVisible->text(), QStringLiteral("3"));
    // The middle of a description does not match.
    form.edProdTypeFilter->setText("bolts");
    QTRY_COMPARE(form.filterText(), QStringLiteral("bolts"));
    QCOMPARE(treeShape(form), QStringList());
    QCOMPARE(form.lblVisible->text(), QStringLiteral("0"));
    form.edProdTypeFilter->clear();
    // Clearing the filter goes through the same timer and brings back all five.
    QTRY_COMPARE(form.lblVisible->text(), QStringLiteral("5"));
    // Filtering regroups what was read.
    QCOMPARE(form.catalogueReads(), reads);
}

void TstProductForms::selectionIsKeptAcrossAnEdit()
{
    // Each product gets every field Finish requires, so the scripted edit succeeds.
    exec("insert into Products (ProductID, SupplierID, Description, OrderCode, Price, PriceCurrency1, OrderUnitsID) "
         "values (1, 2, 'Washers', 'A-2', 1, '$', 1), (2, 2, 'Hex bolts', 'A-1', 1, '$', 1), "
         "(3, 1, 'Hex keys', 'C-1', 1, '$', 1)");
    TfrmManageProducts form(nullptr);
    form.show();
    // A product: selected again, its supplier open, with its new supplier.
    selectRow(form, form.productModel->productIndex(2));
    // The handler is set before the click that opens the modal dialog. It runs while the dialog is
    // open and closes it through Finish.
    TestSupport::onNextModal([](QDialog *d) {
        auto *edit = static_cast<TfrmEditAProduct *>(d);
        edit->selectSupplier(1);
        edit->txtDescription->setText("Hex bolts, zinc");
        edit->btnFinish->click();
    });
    form.btnEdit->click();
    // The product moves from supplier 2 to supplier 1, and its new description sorts before "Hex
    // keys".
    QCOMPARE(treeShape(form), (QStringList{"Alder Components: 1", "Cedar Tools: 2,3"}));
    const QModelIndex current = form.treeProducts->currentIndex();
    // After the rebuild, the same product is current again, found by its key under its new group.
    // That group is expanded.
    QCOMPARE(form.productModel->keyOf(current), 2);
    QVERIFY(form.productModel->isProduct(current));
    QVERIFY(form.treeProducts->isExpanded(current.parent()));
    QVERIFY(form.changedData());

    // A supplier: selected again.
    selectRow(form, form.productModel->supplierIndex(2));
    form.FillProductTree();
    QCOMPARE(form.productModel->keyOf(form.treeProducts->currentIndex()), 2);
    QVERIFY(!form.productModel->isProduct(form.treeProducts->currentIndex()));
}

void TstProductForms::orphanCanBeEditedAndRemoved()
{
    exec("insert into Products (ProductID, SupplierID, Description, OrderCode, Price, PriceCurrency1, OrderUnitsID) "
         "values (1, 42, 'Orphan one', 'X-1', 1, '$', 1), (2, 42, 'Orphan two', 'X-2', 1, '$', 1)");
    TfrmManageProducts form(nullptr);
    form.show();
    QCOMPARE(treeShape(form), QStringList{"No Supplier: 1,2"});
    // Edited: no supplier is chosen until the user chooses one.
    selectRow(form, form.productModel->productIndex(1));
    // Starts at -2 so that a handler that never ran is not mistaken for the expected -1.
    int shownSupplier = -2;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *edit = static_cast<TfrmEditAProduct *>(d);
        // Supplier 42 has no Customers row, so the combo opens with no current supplier.
        shownSupplier = edit->cboSupplierName->currentIndex();
        edit->selectSupplier(3);
        edit->btnFinish->click();
    });
    form.btnEdit->click();
    QCOMPARE(shownSupplier, -1);
    // Choosing supplier 3 creates its group. The other orphan stays under no supplier.
    QCOMPARE(treeShape(form), (QStringList{"No Supplier: 2", "Birch Office: 1"}));
    // Removed.
    selectRow(form, form.productModel->productIndex(2));
    // The removal click asks first. With no answer queued, the recorder's reply lets the removal
    // go ahead.
    form.lblRemoveThisProduct->click();
    QCOMPARE(messages_->texts(), QStringList{"Do you wish to delete the currently selected Product?"});
    // The no-supplier group empties and disappears, and one row is left in the table.
    QCOMPARE(treeShape(form), QStringList{"Birch Office: 1"});
    QCOMPARE(count("Products"), 1);
}

void TstProductForms::productInUseIsKept()
{
    exec("insert into Products (ProductID, SupplierID, Description) values (1, 2, 'Washers'), (2, 2, 'Hex bolts')");
    exec("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo) values (1, 2, 'PO-1')");
    // An order line refers to product 1, so the removal must be refused.
    exec("insert into OrderItems (CustomerOrdersID, ProductID, Quantity) values (1, 1, 3)");
    TfrmManageProducts form(nullptr);
    form.show();
    selectRow(form, form.productModel->productIndex(1));
    form.lblRemoveThisProduct->click();
    QCOMPARE(messages_->texts(),
             (QStringList{"Do you wish to delete the currently selected Product?",
                          "This Product is being used in one or more Order(s) or Product(s) and it cannot be "
                          "deleted.\n\nTo delete this Product, please remove it from any Orders or Products that it "
                          "is being used in first.  You can do this by deleting Orders from the main interface, or "
                          "selecting Manage Products from the main menu respectively."}));
    // The refusal is the second message and is shown as a warning.
    QCOMPARE(messages_->messages[1].icon, int(IconWarning));
    QCOMPARE(count("Products"), 2);
    QCOMPARE(treeShape(form), QStringList{"Alder Components: 2,1"});
    // A refused removal leaves the tree, the table and the changed flag as they were.
    QVERIFY(!form.changedData());

    // Answering No removes nothing either.
    selectRow(form, form.productModel->productIndex(2));
    // Product 2 is not in use, so only the No answer to the confirmation stops its removal.
    messages_->answers << mrNo;
    form.lblRemoveThisProduct->click();
    QCOMPARE(count("Products"), 2);
}

void TstProductForms::addPreselectsTheSelectedSupplier_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("preselected");
    // The expected names are the combo's texts. A product selection preselects its group's
    // supplier, and a group selection preselects that supplier.
    QTest::addRow("a product of Birch") << "product 2" << "Birch Office";
    QTest::addRow("the Cedar group") << "supplier 1" << "Cedar Tools";
    // Selecting the no-supplier group or nothing falls back to the first supplier in the combo.
    // That is supplier 2, whose name sorts first, even though it has no products here.
    QTest::addRow("No Supplier: the first") << "supplier 0" << "Alder Components";
    QTest::addRow("nothing: the first") << "" << "Alder Components";
}

void TstProductForms::addPreselectsTheSelectedSupplier()
{
    QFETCH(QString, selection);
    QFETCH(QString, preselected);
    exec("insert into Products (ProductID, SupplierID, Description) values (1, 1, 'Hex keys'), (2, 3, 'Paper'), "
         "(3, 0, 'Loose nut')");
    TfrmManageProducts form(nullptr);
    form.show();
    if (selection.startsWith("product"))
        selectRow(form, form.productModel->productIndex(selection.mid(8).toInt()));
    else if (selection.startsWith("supplier"))
        selectRow(form, form.productModel->supplierIndex(selection.mid(9).toInt()));
    else
        form.treeProducts->selectionModel()->clear();
    QString shown;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *add = static_cast<TfrmAddAProduct *>(d);
        shown = add->cboSupplierName->currentText();
        add->txtDescription->setText("New thing");
        add->txtOrderCode->setText("N-1");
        add->edUnitPrice->setText("2");
        add->btnFinish->click();
    });
    form.btnAddNewProduct->click();
    // Checked inside the handler, before the test's own input could change the combo.
    QCOMPARE(shown, preselected);
    // The new product is listed and selected.
    const QModelIndex current = form.treeProducts->currentIndex();
    // The new product becomes current under the preselected supplier's group. That group is
    // created if it was missing.
    QCOMPARE(current.data().toString(), QStringLiteral("New thing, N-1, No User Description"));
    QCOMPARE(current.parent().data().toString(), preselected);
    QVERIFY(form.changedData());
}

void TstProductForms::linksNeedAProduct()
{
    exec("insert into Products (ProductID, SupplierID, Description) values (1, 1, 'Hex keys')");
    TfrmManageProducts form(nullptr);
    form.show();
    // With nothing selected, only adding is possible.
    QVERIFY(!form.btnEdit->isEnabled());
    QVERIFY(!form.lblRemoveThisProduct->isEnabled());
    QVERIFY(form.btnAddNewProduct->isEnabled());
    selectRow(form, form.productModel->productIndex(1));
    QVERIFY(form.btnEdit->isEnabled());
    QVERIFY(form.lblRemoveThisProduct->isEnabled());
    // A double click on a supplier is an edit of no product.
    selectRow(form, form.productModel->supplierIndex(1));
    // Selecting a group disables editing again, but calling the click handlers directly bypasses
    // the disabled buttons.
    QVERIFY(!form.btnEdit->isEnabled());
    form.btnEditClick();
    form.lblRemoveThisProductClick();
    // Each direct call answers with the same message and opens nothing.
    QCOMPARE(messages_->texts(), (QStringList{"Please select a Product first.", "Please select a Product first."}));
}

void TstProductForms::everyInputIsLabelled()
{
    TfrmManageProducts form(nullptr);
    form.show();
    TestSupport::verifyLabelled(&form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Manage Products"));
    // The filter is capped at 254 characters, the description at 255, and the price label at 50.
    QCOMPARE(form.edProdTypeFilter->maxLength(), 254);
    // Each dialog is owned right away, so both are freed even when a check fails midway.
    for (auto *add : {static_cast<TProductDialog *>(new TfrmAddAProduct(nullptr)),
                      static_cast<TProductDialog *>(new TfrmEditAProduct(nullptr))}) {
        std::unique_ptr<TProductDialog> owned(add);
        add->show();
        TestSupport::verifyLabelled(add);
        QCOMPARE(add->lblPriceDescription1->maxLength(), 50);
        QCOMPARE(add->txtDescription->maxLength(), 255);
        // Without a loaded product, both dialogs start on the default currency and default unit.
        QCOMPARE(add->cboCurrencySymbol1->currentText(), QStringLiteral("$"));
        QCOMPARE(add->cboOrderUnits->currentText(), QStringLiteral("unit(s)"));
    }
}

void TstProductForms::priceLabelsInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("captions");
    QTest::addRow("English") << int(LanguageEnglish) << QStringList{"Unit Price 1", "Unit Price 2", "Unit Price 3"};
    QTest::addRow("German") << 8 << QStringList{"St\u00fcckpreis 1", "St\u00fcckpreis 2", "St\u00fcckpreis 3"};
    QTest::addRow("French") << 7 << QStringList{"Prix unitaire 1", "Prix unitaire 2", "Prix unitaire 3"};
}

void TstProductForms::priceLabelsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, captions);
    QVERIFY(SetDictionaryLanguage(language));
    TfrmAddAProduct add(nullptr);
    // English is restored right after the dialog is built. The captions must already be fixed in
    // the chosen language.
    SetDictionaryLanguage(LanguageEnglish);
    QStringList shown;
    // A caption is found by its label's buddy, and '&' mnemonic marks are stripped. The outer loop
    // keeps the order of prices 1, 2 and 3.
    for (QLineEdit *price : {add.edUnitPrice, add.edUnitPrice2, add.edUnitPrice3})
        for (QLabel *label : add.findChildren<QLabel *>())
            if (label->buddy() == price)
                shown << label->text().remove(QLatin1Char('&'));
    QCOMPARE(shown, captions);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TstProductForms)
#include "tst_productforms.moc"
