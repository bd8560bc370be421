// The order wizard from the main window's commands, on a shared database in
// a real file: New Order opens step 1 with the next number, Cancel writes
// nothing and releases the lock with the update notice, and the wizard can
// be walked through to its summary page without writing a half order.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/charttemplates.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/forms/wizarditems.h"
#include "orders/ordertreemodel.h"
#include "orders/forms/wizardsteps.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QInputDialog>
#include <QProcess>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

namespace {

const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

} // namespace

class TstOrderCreation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newOrderOpensStep1AndCancelWritesNothing();
    void wizardWalksThroughToASummaryThatWritesNothing();
    void newOrderIsFoundByItsKey();
    void convertedQuoteKeepsItsCurrency();

private:
    // Builds a path in the temp database's folder, where the lock (.lck) and update-notice (.dbu)
    // files are looked for. It needs db_, which init sets.
    QString beside(const QString &name) const { return QFileInfo(db_->path()).path() + QLatin1Char('/') + name; }

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

// Like the commit-flow fixture, but without the catalogue or the delivery price; the test that
// needs products inserts the catalogue itself.
void TstOrderCreation::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, AccountNumber, City) values "
                 "(1, 'Birch Office', 'B-1', 'Ghent'), (2, 'Alder Components', 'A-1', 'Leeds')"));
    QVERIFY(TestSupport::insertWizardBasics());

    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstOrderCreation::cleanup()
{
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstOrderCreation::newOrderOpensStep1AndCancelWritesNothing()
{
    auto *tabs = w_->findChild<QTabBar *>("OrderTreeTabs");
    QVERIFY(tabs);
    // Starting on index 2 lets the captured tab show the switch to 0 that happens when New Order
    // opens.
    tabs->setCurrentIndex(2);
    QString dialog, number, caption;
    bool readOnly = false, locked = false;
    int suppliers = 0, tab = -1;
    TestSupport::onNextModal([&](QDialog *d) {
        dialog = d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        number = step1->edPurchaseOrderNumber->text();
        readOnly = step1->edPurchaseOrderNumber->isReadOnly();
        caption = step1->windowTitle();
        suppliers = step1->treeContactList->topLevelItemCount();
        // Sampled while step 1 is open: the lock exists then and must be gone after Cancel.
        locked = QFileInfo::exists(beside("KavelundPurvexa.lck"));
        tab = tabs->currentIndex();
        step1->btnCancel->click();
    });
    QVERIFY(w_->command("tbiAddOrder")->isEnabled());
    w_->command("tbiAddOrder")->trigger();

    QCOMPARE(dialog, QStringLiteral("TfrmMainAddAnOrder"));
    // With no earlier orders, the number file's next value is used unchanged.
    QCOMPARE(number, QStringLiteral("PO-00007"));
    QVERIFY(readOnly);
    QCOMPARE(caption, QStringLiteral("Add a new Order - Step 1 of 4"));
    QCOMPARE(suppliers, 2);
    // From "Quote Requests" the list went to "All" first.
    QCOMPARE(tab, 0);
    QVERIFY(locked);
    // Nothing written; the lock released with the notice for the others.
    QCOMPARE(DbRows::count("SupplierOrders"), 0);
    QCOMPARE(DbRows::count("States"), 0);
    // Opening the wizard leaves exactly one audit entry even though Cancel writes nothing else.
    QCOMPARE(DbRows::auditDetails(), QStringList{"Add an Order"});
    QVERIFY(!QFileInfo::exists(beside("KavelundPurvexa.lck")));
    QVERIFY(QFileInfo::exists(beside("KavelundPurvexa.dbu")));
    // No modal dialog may be left open after Cancel.
    QVERIFY(!ModalDialogOpen());
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join('|')));
}

void TstOrderCreation::wizardWalksThroughToASummaryThatWritesNothing()
{
    // The items step passes the order on; the summary is the program's,
    // abandoned with its close box.
    w_->wizardSetup.itemsStep = TestSupport::passingItemsStep;
    QStringList seen;
    QStringList templates;
    bool finishEnabled = false;
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        if (!step1)
            return;
        // Alder Components is listed first.
        step1->treeContactList->setCurrentItem(step1->treeContactList->topLevelItem(0));
        step1->edOrderName->setText(QStringLiteral("Bolts"));
        TestSupport::onNextModal([&](QDialog *items) {
            seen << items->objectName();
            TestSupport::onNextModal([&](QDialog *chart) {
                seen << chart->objectName();
                auto *select = qobject_cast<TfrmSelectOrderTemplate *>(chart);
                if (!select)
                    return;
                for (int i = 0; i < select->lstOrderTemplates->count(); ++i)
                    templates << select->lstOrderTemplates->item(i)->text();
                TestSupport::onNextModal([&](QDialog *summary) {
                    seen << summary->objectName();
                    // Finish is read but not clicked. close() abandons the summary, so no order is
                    // written and the lock is released.
                    finishEnabled = summary->findChild<QPushButton *>("btnFinish")->isEnabled();
                    summary->close();
                });
                select->btnNext->click();
            });
            items->findChild<QPushButton *>("btnNext")->click();
        });
        step1->btnNext->click();
    });
    w_->command("tbiAddOrder")->trigger();

    QCOMPARE(seen, (QStringList{"TfrmMainAddAnOrder", "items", "TfrmSelectOrderTemplate", "TfrmCompleteOrder"}));
    QCOMPARE(templates, QStringList{"Purchase Order Template (Default Template)"});
    QVERIFY(finishEnabled);
    QCOMPARE(DbRows::count("SupplierOrders"), 0);
    QVERIFY(!QFileInfo::exists(beside("KavelundPurvexa.lck")));
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderCreation::newOrderIsFoundByItsKey()
{
    // Two orders share a number (a user typed it twice): the one written is
    // selected by its key, not by the first row with that number.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote, "
                 "OrderCreationDate, OrderCompleted, OrderCancelled, MasterStatesID) values "
                 "(1, 1, 'PO-5', '', 'First', 0, '2025-06-01 09:00:00', 0, 0, 0), "
                 "(2, 1, 'PO-5', '', 'Second', 0, '2025-06-02 09:00:00', 0, 0, 0), "
                 "(3, 1, '', 'QR-1', 'Quote', 1, '2025-06-03 09:00:00', 0, 0, 0)"));
    w_->LoadOrders();
    w_->FillOrderTree();
    TOrderTreeController &tree = w_->orderTree();
    // Going back to 1 after 2 shows that the selection follows the key, rather than staying put or
    // landing on the first row numbered PO-5.
    for (int id : {1, 2, 1}) {
        QVERIFY(tree.SelectOrderByID(id));
        QCOMPARE(tree.selectedOrder()->OrderID, id);
    }
    // Not listed under "Orders": not found, the selection stays.
    tree.showTab(1);
    // The quote (3) is not on the tab that showTab(1) shows, so the lookup fails and the earlier
    // non-quote order stays selected.
    QVERIFY(!tree.SelectOrderByID(3));
    QVERIFY(tree.selectedOrder());
    QVERIFY(!tree.selectedOrder()->Quote);
}

void TstOrderCreation::convertedQuoteKeepsItsCurrency()
{
    // A quote request in dollars, its line without a price, as quote
    // requests are.
    QVERIFY(TestSupport::insertWizardCatalogue());
    QVERIFY(execOk("insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote, "
                   "OrderCreationDate, QuoteDate, OrderCancelled, OrderCurrency, CarrierID, PaymentMethodID, "
                   "DeliveryCourier, PaymentMethod, ShippingAddressID, MasterStatesID) values (1, 2, '', 'QR-1', "
                   "'Bolts', 1, '2025-06-03 09:00:00', '2025-06-03 09:00:00', 0, '$', 1, 1, 'Fast Freight', "
                   "'Invoice', 1, 0)"));
    // Quantity 2 with price 0; the price is only set in step 2 of the conversion.
    QVERIFY(execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity) values (1, 1, 0, 2)"));
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PrintOrderPricesAndTotals = true;
    App().Settings.PreviewOrderPrintout = false;
    w_->LoadOrders();
    w_->FillOrderTree();
    QVERIFY(w_->orderTree().SelectOrderByID(1));

    // The price confirmed with "Edit Selected Item Price" alone.
    QString step2Price;
    QString step2Total;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        // A failing QVERIFY here is recorded but only leaves this lambda, so the chain stops and
        // the later checks fail as well.
        QVERIFY(step1);
        TestSupport::onNextModal([&](QDialog *d2) {
            auto *items = qobject_cast<TfrmAddASubItem *>(d2);
            QVERIFY(items);
            TestSupport::onNextModal([&](QDialog *box) {
                auto *input = qobject_cast<QInputDialog *>(box);
                QVERIFY(input);
                // 2 × 19.675 = 39.35 is the line amount step 2 shows; 39.35 × 1.175 = 46.236,
                // shown as 46.24.
                input->setTextValue("19.675");
                input->accept();
            });
            items->btnEditSelectedItemPrice->click();
            step2Price = items->gridRowOf(0)->text(TfrmAddASubItem::ColPrice);
            step2Total = items->lblOrderTotal->text();
            TestSupport::onNextModal([&](QDialog *d3) {
                auto *select = qobject_cast<TfrmSelectOrderTemplate *>(d3);
                QVERIFY(select);
                TestSupport::onNextModal([&](QDialog *d4) {
                    auto *summary = qobject_cast<TfrmCompleteOrder *>(d4);
                    QVERIFY(summary);
                    messages_->answers = {mrNo}; // not authorised now
                    summary->btnFinish->click();
                });
                select->btnNext->click();
            });
            items->btnNext->click();
        });
        step1->btnNext->click();
    });
    // Converts the quote selected above, which opens the same four wizard steps as New Order.
    w_->command("tbiConvertQuoteToOrder")->trigger();

    QCOMPARE(step2Price, QStringLiteral("$39.35"));
    // With the 17.5 % tax of the settings.
    QCOMPARE(step2Total, QStringLiteral("$46.24"));
    QCOMPARE(messages_->texts(), QStringList{"Would you like to Authorise the order?"});
    // Ordered by OrderID: the original quote and the new order both carry "$".
    QCOMPARE(DbRows::texts("SupplierOrders", "OrderCurrency", "OrderID"), (QStringList{"$", "$"}));
    TOrder *order = w_->selectedOrder();
    QVERIFY(order);
    QCOMPARE(order->PurchaseOrderNo, QStringLiteral("PO-00007"));
    QCOMPARE(order->OrderCurrency, QStringLiteral("$"));
    // The list shows the amount with its symbol.
    const QModelIndex row = w_->findChild<TOrderTreeView *>("treePurchaseOrders")->orderModel()->indexOfOrder(*order);
    QStringList listed;
    for (int column = 0; column < row.model()->columnCount(row.parent()); ++column)
        listed << row.siblingAtColumn(column).data().toString();
    QVERIFY2(listed.join('|').contains(">$39.35<"), qPrintable(listed.join('|')));
    // So does the PDF the finish saved.
    const QString pdf = App().DocumentsFolder + "PurchaseOrders/PO-00007-10-Jun-2025-Alder Components-1.pdf";
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(QDir(App().DocumentsFolder + "PurchaseOrders").entryList().join('|')));
    QProcess text;
    // -layout keeps the printed columns together, so each amount appears as one piece of text.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *amount : {"$39.35", "$46.24"})
        QVERIFY2(printed.contains(amount), qPrintable(printed));
}

QTEST_MAIN(TstOrderCreation)
#include "tst_ordercreation.moc"
