// A new order made from start to finish through the real dialogs, as a new
// user would: New Order, a supplier, two lines and a delivery price, a
// template, the summary and Finish. The order is stored, selected in the
// tree with its totals in the summary panel, its PDF is saved, the number
// file has moved on, and a second start of the window lists it again.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "mainwindow/mainwindow.h"
#include "orders/charttemplates.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/addmultirfq.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderpdf.h"
#include "platform/clock.h"
#include "orders/forms/completeorder.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/productchoice.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

using TestSupport::chooseProduct;

// Orders stored before the number file caught up with them (a program
// stopped between the commit and the file's advance, or a new user on a
// database in use).
bool storeEarlierOrders(const QStringList &numbers, bool quote)
{
    Query q(TdmOrders::dbKavelund(),
            QStringLiteral("insert into SupplierOrders (SupplierID, OrderName, PurchaseOrderNo, QuoteNumber, Quote) "
                           "values (1, 'Earlier', :po, :quoteNo, :quote)"));
    for (const QString &number : numbers) {
        // Exactly one of the two number columns gets the number: quote requests fill QuoteNumber,
        // orders fill PurchaseOrderNo, and the other is bound to an empty QString.
        q.bind(QStringLiteral(":po"), quote ? QString() : number)
            .bind(QStringLiteral(":quoteNo"), quote ? number : QString())
            .bind(QStringLiteral(":quote"), quote);
        // Stops at the first failed insert and reports it to the caller's QVERIFY; rows already
        // inserted stay in the database.
        if (!q.exec())
            return false;
    }
    // An empty list inserts nothing and still returns true, which is what the "number file in
    // step" rows rely on.
    return true;
}

} // namespace

// Each test slot drives one toolbar command of the main window through its real modal dialogs,
// then checks the stored rows, the tree selection, the saved PDF and the number file on disk.
class TstOrderCommitFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newOrderFromStartToFinish_data();
    void newOrderFromStartToFinish();
    void multipleQuoteRequestsFromStartToFinish_data();
    void multipleQuoteRequestsFromStartToFinish();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

// Runs before every test function and every data row, so each row starts from a fresh empty
// database with suppliers 1 and 2, the wizard's basics and catalogue, and a single delivery price,
// then a logged-in window.
void TstOrderCommitFlow::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, SalesContact, AccountNumber, City) values "
                 "(1, 'Birch Office', 'Bo', 'B-1', 'Ghent'), (2, 'Alder Components', 'Al', 'A-1', 'Leeds')"));
    QVERIFY(TestSupport::insertWizardBasics());
    QVERIFY(TestSupport::insertWizardCatalogue());
    // The only delivery price, so the 12 that appears in the net total and in the DeliveryCost
    // column can only come from this row.
    QVERIFY(execOk("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency) values "
                 "(12, 'Courier', '$')"));

    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    // AutoSaveOrderPDF lets Finish save the PDF that the order test reads back;
    // PreviewOrderPrintout is switched off so no printout preview is shown during Finish.
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PreviewOrderPrintout = false;
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstOrderCommitFlow::cleanup()
{
    // Teardown runs in the reverse order of init, so the window is gone before the database it
    // uses. Clearing the clock with an empty QDateTime stops the fixed time from carrying into the
    // next test.
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

// Each row stores earlier orders that already hold numbers the number file would hand out, and the
// wizard must skip past them. For example, "several behind" takes 7, 8 and 9, so the new order
// gets PO-00010 and the file is left at 11.
void TstOrderCommitFlow::newOrderFromStartToFinish_data()
{
    // The number file says 7; taken: numbers earlier orders have already.
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("nextAfter");
    QTest::addRow("number file in step") << QStringList{} << "PO-00007" << 8;
    QTest::addRow("number file one behind") << QStringList{"PO-00007"} << "PO-00008" << 9;
    QTest::addRow("number file several behind") << QStringList{"PO-00007", "PO-00008", "PO-00009"} << "PO-00010"
                                                << 11;
}

void TstOrderCommitFlow::newOrderFromStartToFinish()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, number);
    QFETCH(int, nextAfter);
    // The earlier orders are stored before the command is triggered, so step 1 already sees them
    // when it picks its number.
    QVERIFY(storeEarlierOrders(taken, false));
    // seen records dialog names in the order they opened. The other captures are read from the
    // summary page before Finish closes it; the checks run only after the command returns.
    QStringList seen;
    QStringList details;
    QStringList changes;
    QString caption;
    bool productsFound = false;
    // Each handler answers one dialog. Before clicking that dialog's Next, it registers the
    // handler for the dialog the click opens, so every handler is in place before its dialog runs
    // modally.
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        // On an unexpected dialog the handler returns without clicking anything; the comparison of
        // seen afterwards then shows which dialog came instead.
        if (!step1)
            return;
        QTreeWidget *suppliers = step1->treeContactList;
        // Alder Components is picked by its text rather than by its row, so the supplier-2 checks
        // hold however the list is sorted.
        for (int i = 0; i < suppliers->topLevelItemCount(); ++i)
            if (suppliers->topLevelItem(i)->text(0).contains("Alder"))
                suppliers->setCurrentItem(suppliers->topLevelItem(i));
        step1->edOrderName->setText(QStringLiteral("Bolts"));
        TestSupport::onNextModal([&](QDialog *d2) {
            seen << d2->objectName();
            auto *items = qobject_cast<TfrmAddASubItem *>(d2);
            if (!items)
                return;
            // A flag is used instead of QVERIFY because a QVERIFY inside a lambda only leaves the
            // lambda. It becomes false if either product pick fails.
            productsFound = chooseProduct(*items, 1);
            items->edProductQuantity->setText(QStringLiteral("3"));
            items->elbtnAddNewSubitem->click();
            productsFound = productsFound && chooseProduct(*items, 2);
            items->edProductQuantity->setText(QStringLiteral("2"));
            items->elbtnAddNewSubitem->click();
            // Selects delivery entry 0; the database holds only the 12 "Courier" price, which is
            // the DeliveryCost checked below.
            items->comboDeliveryChange(0);
            TestSupport::onNextModal([&](QDialog *d3) {
                seen << d3->objectName();
                auto *select = qobject_cast<TfrmSelectOrderTemplate *>(d3);
                if (!select)
                    return;
                TestSupport::onNextModal([&](QDialog *d4) {
                    seen << d4->objectName();
                    auto *summary = qobject_cast<TfrmCompleteOrder *>(d4);
                    if (!summary)
                        return;
                    // The caption carries the number the wizard chose after skipping the taken
                    // ones, which is compared with the row's expected number.
                    caption = summary->windowTitle();
                    for (int i = 0; i < summary->treePurchaseOrder->topLevelItemCount(); ++i)
                        details << summary->treePurchaseOrder->topLevelItem(i)->text(1);
                    // Column 0 of the customer and product trees lists what Finish will change;
                    // its first entry must say the supplier already exists.
                    for (QTreeWidget *tree : {summary->treeCustomer, summary->treeProducts})
                        for (int i = 0; i < tree->topLevelItemCount(); ++i)
                            changes << tree->topLevelItem(i)->text(0);
                    // The authorisation offered after Finish is declined.
                    messages_->answers = {mrNo};
                    summary->btnFinish->click();
                });
                select->btnNext->click();
            });
            items->btnNext->click();
        });
        step1->btnNext->click();
    });
    // trigger returns only after the whole chain of modal dialogs has closed, so every value
    // captured in the handlers is ready for the checks below.
    w_->command("tbiAddOrder")->trigger();

    QVERIFY(productsFound);
    QCOMPARE(seen, (QStringList{"TfrmMainAddAnOrder", "TfrmAddASubItem", "TfrmSelectOrderTemplate",
                                "TfrmCompleteOrder"}));
    QCOMPARE(caption, "Add a new Order: " + number + " - Step 4 of 4");
    // Two lines, then subtotal, delivery and net total (3 x 20 + 2 x 10 + 12),
    // the tax and the total including it.
    QCOMPARE(details.size(), 7);
    // Index 4 is the net total: it follows the two lines, the subtotal and the delivery row.
    QVERIFY2(details[4].contains("92.00"), qPrintable(details.join('|')));
    QVERIFY2(changes.first().contains("Existing Supplier"), qPrintable(changes.join('|')));
    QCOMPARE(messages_->texts(), QStringList{"Would you like to Authorise the order?"});

    // Stored with its lines and chart rows, every reference a real key.
    QCOMPARE(DbRows::count("SupplierOrders"), 1 + taken.size());
    QCOMPARE(DbRows::count("OrderItems"), 2);
    QCOMPARE(DbRows::count("OrderItems where CustomerOrdersID <= 0 or ProductID <= 0 or StatesID <= 0"), 0);
    // The row's number is matched together with supplier 2 and the delivery cost, so the earlier
    // orders, all on supplier 1, cannot satisfy it.
    QCOMPARE(DbRows::count("SupplierOrders where SupplierID = 2 and PurchaseOrderNo = '" + number
                           + "' and DeliveryCost = 12"),
             1);
    QCOMPARE(DbRows::count("Products"), 2);
    // Selected in the tree, its totals in the summary panel.
    const TOrder *selected = w_->orderTree().selectedOrder();
    QVERIFY(selected);
    QCOMPARE(selected->PurchaseOrderNo, number);
    // The key is copied now because the window, and the TOrder it owns, is destroyed before the
    // second start.
    const int orderID = selected->OrderID;
    auto *panel = w_->findChild<TOrderSummaryPanel *>();
    QVERIFY(panel);
    // Gross: the net 92.00 with the profile's default tax of 17.5 %.
    QVERIFY2(panel->lblGrossOrderValue->text().contains("108.10"), qPrintable(panel->lblGrossOrderValue->text()));
    // Its PDF is there and shows its lines.
    const QString pdf = FindLatestOrderPdf(*selected, OrderPdfKind::PurchaseOrder);
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(pdf));
    QProcess text;
    // The "-" argument makes pdftotext write the text to standard output; the tool must be on
    // PATH, and the wait is capped at 20 seconds.
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.waitForFinished(20000));
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains("Hex bolts M6"));
    // The number file moved on.
    TSettings reread;
    // A fresh TSettings read from the documents folder shows what was saved to the number file,
    // not the window's copy in memory.
    LoadPONumberSettings(reread, App().DocumentsFolder);
    QCOMPARE(reread.NextPurchaseOrderNo, nextAfter);
    // The lock file beside the database must be removed once Finish completes.
    QVERIFY(!QFileInfo::exists(QFileInfo(db_->path()).path() + "/KavelundPurvexa.lck"));

    // A second start lists it again.
    w_.reset();
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    w_->LoadOrders();
    w_->FillOrderTree();
    // The order is selected by its key, since its number alone could be shared by another order.
    QVERIFY(w_->orderTree().SelectOrderByID(orderID));
    QCOMPARE(w_->orderTree().selectedOrder()->PurchaseOrderNo, number);
}

// Quote numbers with a -1 or -2 suffix also count as taken. In "several behind", 12 (through its
// suffixed forms), 13 and 14 are in use, so the base becomes Q-00015 and the file is left at 16.
void TstOrderCommitFlow::multipleQuoteRequestsFromStartToFinish_data()
{
    // The number file says 12; taken: numbers earlier quote requests have.
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("nextAfter");
    QTest::addRow("number file in step") << QStringList{} << "Q-00012" << 13;
    QTest::addRow("number file one behind") << QStringList{"Q-00012"} << "Q-00013" << 14;
    QTest::addRow("number file several behind")
        << QStringList{"Q-00012-1", "Q-00012-2", "Q-00013", "Q-00014"} << "Q-00015" << 16;
}

void TstOrderCommitFlow::multipleQuoteRequestsFromStartToFinish()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, base);
    QFETCH(int, nextAfter);
    QVERIFY(storeEarlierOrders(taken, true));
    // A third supplier, so the multi-request dialog lists three contacts and writes three
    // requests.
    QVERIFY(execOk("insert into Customers (SupplierID, CompanyName, SalesContact) values (3, 'Cedar Tools', 'Cy')"));
    TSettings &s = App().Settings;
    s.GenerateQuoteNo = true;
    s.QuotePrefix = QStringLiteral("Q-");
    s.NextQuoteNo = 12;
    // Writes the quote prefix and the next number 12 to the number file before the dialog opens
    // and reads it.
    QVERIFY(SavePONumberSettings(false));
    // Checked first because triggering a disabled QAction does nothing, and the dialog chain would
    // never start.
    QVERIFY(w_->command("tbiToolbarRequestMultipleQuote")->isEnabled());
    QStringList seen;
    QStringList numbers;
    bool productFound = false;
    TestSupport::onNextModal([&](QDialog *d) {
        seen << d->objectName();
        auto *step1 = qobject_cast<TfrmAddMultiRFQ *>(d);
        if (!step1)
            return;
        // This loop ends only because each add removes the supplier from the contact list, so row
        // 0 is always the next one until all three are in the quote list.
        while (step1->treeContactList->topLevelItemCount() > 0) {
            step1->treeContactList->setCurrentItem(step1->treeContactList->topLevelItem(0));
            step1->btnAddSupplier->click();
        }
        for (int i = 0; i < step1->treeQuoteList->topLevelItemCount(); ++i)
            numbers << step1->treeQuoteList->topLevelItem(i)->text(TfrmAddMultiRFQ::ColNumber);
        step1->edOrderName->setText(QStringLiteral("Fixings"));
        TestSupport::onNextModal([&](QDialog *d2) {
            seen << d2->objectName();
            auto *items = qobject_cast<TfrmAddASubItem *>(d2);
            if (!items)
                return;
            // One line with quantity 4. After Finish each of the three requests holds its own copy
            // of it, hence three OrderItems.
            productFound = chooseProduct(*items, 1, 1);
            items->edProductQuantity->setText(QStringLiteral("4"));
            items->elbtnAddNewSubitem->click();
            TestSupport::onNextModal([&](QDialog *d3) {
                seen << d3->objectName();
                auto *select = qobject_cast<TfrmSelectOrderTemplate *>(d3);
                if (!select)
                    return;
                TestSupport::onNextModal([&](QDialog *d4) {
                    seen << d4->objectName();
                    // No question is answered here; the empty message list checked below shows
                    // that quote requests ask for no authorisation.
                    if (auto *summary = qobject_cast<TfrmCompleteOrder *>(d4))
                        summary->btnFinish->click();
                });
                select->btnNext->click();
            });
            items->btnNext->click();
        });
        step1->btnNext->click();
    });
    w_->command("tbiToolbarRequestMultipleQuote")->trigger();

    QVERIFY(productFound);
    QCOMPARE(seen, (QStringList{"TfrmAddMultiRFQ", "TfrmAddASubItem", "TfrmSelectOrderTemplate",
                                "TfrmCompleteOrder"}));
    QCOMPARE(numbers, (QStringList{base + "-1", base + "-2", base + "-3"}));
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join('|')));
    QCOMPARE(DbRows::count("SupplierOrders where Quote <> 0"), 3 + taken.size());
    // The "_" in the pattern matches exactly one character, so only the three new suffixes count.
    // The OrderName filter also keeps out the "Earlier" rows.
    QCOMPARE(DbRows::count("SupplierOrders where Quote <> 0 and QuoteNumber like '" + base + "-_' and OrderName = "
                           "'Fixings'"),
             3);
    QCOMPARE(DbRows::count("OrderItems"), 3);
    // Each request's line is a product of its own supplier.
    QCOMPARE(DbRows::count("OrderItems i join SupplierOrders o on o.OrderID = i.CustomerOrdersID join Products p on "
                           "p.ProductID = i.ProductID where p.SupplierID <> o.SupplierID"),
             0);
    TSettings reread;
    LoadPONumberSettings(reread, App().DocumentsFolder);
    QCOMPARE(reread.NextQuoteNo, nextAfter);
    // The last request written is selected.
    QVERIFY(w_->orderTree().selectedOrder());
    QCOMPARE(w_->orderTree().selectedOrder()->QuoteNumber, base + "-3");
    // One PDF per request, each named from its own number.
    QCOMPARE(QDir(OrderPdfFolder()).entryList({base + "-*.pdf"}, QDir::Files).size(), 3);
}

QTEST_MAIN(TstOrderCommitFlow)
#include "tst_ordercommitflow.moc"
