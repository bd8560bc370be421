// The summary step of the order wizard driven offscreen: what it lists for a
// purchase order and a quote request, that it is built afresh on every
// showing, that Finish writes the order and closes, that a failed write
// keeps the step open with nothing stored, and how it closes otherwise.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "documents/orderdocument.h"
#include "orders/orderpdf.h"
#include "platform/clock.h"
#include "reference/forms/completeorder.h"
#include "reference/orderreferencedata.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Fixed moment that init sets as the clock's now and passes to PrepareNewOrder, so every date the
// wizard puts into the order is the same on each run.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

// The connection that the wizard, count() and the trigger in failedWriteKeepsTheStepOpen all use,
// so they all see the same rows.
QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// The argument is pasted straight after "from", so a caller can add a where clause, as in
// count("SupplierOrders where PurchaseOrderNo = 'PO-5001'"). Returns -1 when the query yields no
// row, so a failed count never equals a real one.
qint64 count(const QString &table)
{
    Query q(db(), QStringLiteral("select count(*) as n from %1").arg(table));
    return q.first() ? q.integer(QStringLiteral("n")) : -1;
}

// Flattens one column of the tree into a list: each top-level item, then its children indented by
// two spaces, so a whole summary can be compared as strings. A tree of five childless rows gives
// five entries.
QStringList texts(QTreeWidget *tree, int column = 0)
{
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        out << tree->topLevelItem(i)->text(column);
        for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
            out << QStringLiteral("  ") + tree->topLevelItem(i)->child(c)->text(column);
    }
    return out;
}

// The returned reference points into the order's item list and is only valid until the next
// addItem. The tests pass productID -1 for a line whose product is not stored yet; the summary
// marks such a line New, and Finish stores that product.
TOrderItem &addLine(TOrder &order, int productID, const QString &code, const QString &description, double price,
                    double quantity)
{
    TOrderItem &line = order.addItem();
    line.ProductID = productID;
    line.OrderCode = code;
    line.Description = description;
    line.Price = price;
    line.Quantity = quantity;
    return line;
}

} // namespace

class TstCompleteOrder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void purchaseOrderSummaryAndFinish();
    void quoteRequestShowsNoTotals();
    void failedWriteKeepsTheStepOpen();
    void summaryIsBuiltOnEveryShowing();
    void backAndCloseBox_data();
    void backAndCloseBox();
    void installedAsTheSummaryStep();
    void previewIsOfferedAfterFinish_data();
    void previewIsOfferedAfterFinish();

private:
    void fillOrder(const QString &number, bool quote = false);
    int run(TfrmCompleteOrder &form, const std::function<void(TfrmCompleteOrder &)> &act);

    // A fresh copy of the sample database for each test. It must exist before the wizard is built
    // on db() and be released after it.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records every message box the form raises. It also supplies any answers a test puts in its
    // answers list.
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TOrderWizard> wizard_;
    // A member, so one folder serves every test of this object. useFolders points both folders at
    // it, so any PDF the form saves lands here.
    QTemporaryDir folder_;
};

// Steps run in a fixed order: the database is checked first, then the settings are reset, and only
// then is the wizard built. Without the reset, settings left by a previous test would carry over.
// AutoSaveOrderPDF is switched off, so only a test that turns it on writes a PDF.
void TstCompleteOrder::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(Now);
    App().Settings = TSettings();
    App().Settings.AutoSaveOrderPDF = false;
    TestSupport::useFolders(folder_.path(), folder_.path());
    wizard_ = std::make_unique<TOrderWizard>(ProgramReferenceData(), db());
}

// Undoes init in reverse order: the wizard goes before the database it was built on. The PDF
// writer is cleared, and the clock and the settings are put back, so the next test starts clean.
void TstCompleteOrder::cleanup()
{
    wizard_.reset();
    SetOrderPdfWriter({});
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    messages_.reset();
    db_.reset();
}

// Builds a complete order on supplier 1: two lines, 2 × 5 = 10 and 3 × 10 = 30, a net subtotal of
// 40, plus a delivery of 10. That gives the net total of 50 that purchaseOrderSummaryAndFinish
// looks for. QuoteMode is set before PrepareNewOrder so the new order is prepared in the right
// mode.
void TstCompleteOrder::fillOrder(const QString &number, bool quote)
{
    wizard_->Modes.QuoteMode = quote;
    wizard_->PrepareNewOrder(App().Settings, Now);
    // A QVERIFY failure here returns only from fillOrder. The calling test keeps running, but it
    // is already marked failed.
    QVERIFY(wizard_->ChooseSupplier(1));
    TOrder &o = wizard_->order();
    o.OrderCurrency = QStringLiteral("$");
    o.OrderDiscount = 0;
    o.OrderName = QStringLiteral("Bolts");
    (quote ? o.QuoteNumber : o.PurchaseOrderNo) = number;
    o.DeliveryCost = 10;
    o.DeliveryPriceDescription = QStringLiteral("Courier");
    o.ProgressChart.AddState(QStringLiteral("Order Authorised"), false, false, false, false, false, QString(),
                             QDateTime(), QDateTime());
    addLine(o, 1, QStringLiteral("A-100"), QStringLiteral("Hex bolts M6"), 2, 5);
    addLine(o, -1, QStringLiteral("N-1"), QStringLiteral("Lock nuts"), 3, 10);
}

// The callback must be queued before exec, because exec blocks until the dialog closes. It runs
// once the dialog appears, and the button it clicks ends exec with the code returned here. It
// works on the captured form and ignores its QDialog argument.
int TstCompleteOrder::run(TfrmCompleteOrder &form, const std::function<void(TfrmCompleteOrder &)> &act)
{
    TestSupport::onNextModal([&](QDialog *) { act(form); });
    return form.exec();
}

void TstCompleteOrder::purchaseOrderSummaryAndFinish()
{
    // Turning auto-save on and installing the real PDF exporter makes Finish write the purchase
    // order PDF into folder_, where FindLatestOrderPdf finds it later.
    App().Settings.AutoSaveOrderPDF = true;
    SetOrderPdfWriter([](const TOrder &order, const QString &path, QString *error) {
        return ExportOrderDocumentToPdf(order, path, error);
    });
    fillOrder(QStringLiteral("PO-5001"));
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes());
    QStringList details, amounts, suppliers, products;
    QString caption, heading;
    // Everything is read inside the callback, while the form is on screen. The summary trees are
    // filled on showing, as summaryIsBuiltOnEveryShowing checks.
    const int result = run(form, [&](TfrmCompleteOrder &f) {
        caption = f.windowTitle();
        heading = f.lblFormCaption->text();
        details = texts(f.treePurchaseOrder);
        amounts = texts(f.treePurchaseOrder, 1);
        suppliers = texts(f.treeCustomer);
        products = texts(f.treeProducts);
        QVERIFY(f.treePurchaseOrder->isHeaderHidden());
        f.btnFinish->click();
    });
    QCOMPARE(result, int(mrYes));
    QCOMPARE(caption, QStringLiteral("Add a new Order: PO-5001 - Step 4 of 4"));
    QCOMPARE(heading, QStringLiteral("Add a new Order: Summary"));
    // Five top-level rows. mid(2) skips the first two and checks the last three in order: the
    // subtotal, the delivery line named by DeliveryPriceDescription, and the net total. amounts[4]
    // holds that net total, 40 + 10 = 50.
    QCOMPARE(details.size(), 5);
    QCOMPARE(details.mid(2), (QStringList{"<html>Net Subtotal:", "<html>Courier", "<html>Net Total:"}));
    QVERIFY2(amounts[4].contains("$50.00"), qPrintable(amounts[4]));
    QVERIFY2(suppliers.first().startsWith("<html>Existing Supplier"), qPrintable(suppliers.join('|')));
    QCOMPARE(products.size(), 2);
    QVERIFY(products[1].contains("<b>New </b>"));
    // A successful Finish raises no message box at all.
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join('|')));
    // An id above the sample's row count shows that a new SupplierOrders row was written. The
    // order was also given that id.
    QVERIFY(wizard_->order().OrderID > TestDb::Sample::OrderCount);
    QCOMPARE(count("SupplierOrders where PurchaseOrderNo = 'PO-5001'"), 1);
    // The new line N-1 is now a product of supplier 1.
    QCOMPARE(count("Products where OrderCode = 'N-1' and SupplierID = 1"), 1);
    // Its PDF is saved.
    const QString pdf = FindLatestOrderPdf(wizard_->order(), OrderPdfKind::PurchaseOrder);
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(pdf));
}

void TstCompleteOrder::quoteRequestShowsNoTotals()
{
    // In quote mode the number goes into QuoteNumber, and the caption speaks of a Quote Request.
    fillOrder(QStringLiteral("Q-7"), true);
    WizardModes modes;
    modes.QuoteMode = true;
    TfrmCompleteOrder form(nullptr, *wizard_, modes);
    QStringList details, products;
    QString caption;
    run(form, [&](TfrmCompleteOrder &f) {
        caption = f.windowTitle();
        details = texts(f.treePurchaseOrder);
        products = texts(f.treeProducts);
        f.btnCancel->click();
    });
    QCOMPARE(caption, QStringLiteral("Add a new Quote Request: Q-7 - Step 4 of 4"));
    // Only two detail rows: the subtotal, delivery and total rows of a purchase order are left
    // out.
    QCOMPARE(details.size(), 2);
    // A stored product is listed without its price, a new one with it.
    QVERIFY(!products[0].contains("$"));
    QVERIFY(products[1].contains("$"));
}

void TstCompleteOrder::failedWriteKeepsTheStepOpen()
{
    fillOrder(QStringLiteral("PO-5002"));
    // The trigger aborts every insert into SupplierOrders, so the write fails partway through.
    Query trigger(db(), QStringLiteral("create trigger failOrders before insert on SupplierOrders begin select "
                                       "raise(abort, 'read-only'); end"));
    QVERIFY(trigger.exec());
    // Rows counted before Finish. They let the test show that the new product and the progress
    // state were not kept once the order insert failed.
    const qint64 products = count("Products");
    const qint64 states = count("States");
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes());
    bool stillOpen = false;
    const int result = run(form, [&](TfrmCompleteOrder &f) {
        f.btnFinish->click();
        // Read right after the click, still inside the modal callback: the form must stay shown,
        // with Finish usable again. Cancel then ends exec.
        stillOpen = f.isVisible() && f.btnFinish->isEnabled();
        f.btnCancel->click();
    });
    QVERIFY(stillOpen);
    QCOMPARE(result, int(mrNo));
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().first().startsWith("Your Order could not be written, and nothing was stored."));
    QCOMPARE(count("Products"), products);
    QCOMPARE(count("States"), states);
    // The order keeps the id of an unsaved order.
    QCOMPARE(wizard_->order().OrderID, -1);
}

// Runs the same form object twice, adding a line in between. The second showing lists three
// products and two new ones, N-1 and N-2, so nothing is cached from the first showing.
void TstCompleteOrder::summaryIsBuiltOnEveryShowing()
{
    fillOrder(QStringLiteral("PO-5003"));
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes());
    QStringList first, second;
    run(form, [&](TfrmCompleteOrder &f) {
        first = texts(f.treeProducts);
        f.btnCancel->click();
    });
    // Back in the items step a line was added.
    addLine(wizard_->order(), -1, QStringLiteral("N-2"), QStringLiteral("Washers"), 1, 1);
    run(form, [&](TfrmCompleteOrder &f) {
        second = texts(f.treeProducts);
        f.btnCancel->click();
    });
    QCOMPARE(first.size(), 2);
    QCOMPARE(second.size(), 3);
    QCOMPARE(form.summary().NewProducts.size(), 2);
}

// Back ends the step with mrNo and the close box with mrCancel. Neither one writes an order.
void TstCompleteOrder::backAndCloseBox_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("result");
    QTest::addRow("<< Back goes back") << false << int(mrNo);
    QTest::addRow("the close box abandons") << true << int(mrCancel);
}

void TstCompleteOrder::backAndCloseBox()
{
    QFETCH(bool, closeBox);
    QFETCH(int, result);
    fillOrder(QStringLiteral("PO-5004"));
    const qint64 orders = count("SupplierOrders");
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes());
    QCOMPARE(run(form,
                 [&](TfrmCompleteOrder &f) {
                     if (closeBox)
                         f.close();
                     else
                         f.btnCancel->click();
                 }),
             result);
    QCOMPARE(count("SupplierOrders"), orders);
}

// The seam is cleared first, so only InstallSummaryStep can fill it. It is cleared again at the
// end, so later tests see it empty.
void TstCompleteOrder::installedAsTheSummaryStep()
{
    WizardSeams().summaryStep = nullptr;
    InstallStandInWizardSteps();
    InstallSummaryStep();
    fillOrder(QStringLiteral("PO-5005"));
    // The step comes from the seam, not from a direct constructor. The dialog's objectName proves
    // it is the summary form; Cancel returns mrNo.
    std::unique_ptr<WizardStep> step = WizardSeams().summaryStep(nullptr, *wizard_, WizardModes());
    QString name;
    TestSupport::onNextModal([&](QDialog *d) {
        name = d->objectName();
        d->findChild<QPushButton *>("btnCancel")->click();
    });
    QCOMPARE(step->exec(), int(mrNo));
    QCOMPARE(name, QStringLiteral("TfrmCompleteOrder"));
    WizardSeams().summaryStep = nullptr;
}

// The recording service answers the preview question. No declines it; Yes runs the preview, which
// here reports failure and adds an error message.
void TstCompleteOrder::previewIsOfferedAfterFinish_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("messages");
    const QString question = QStringLiteral("Would you like to Preview your Purchase Order?");
    QTest::addRow("declined") << int(mrNo) << false << QStringList{question};
    QTest::addRow("shown, but it failed")
        << int(mrYes) << true << QStringList{question, "An error occurred while Previewing your Purchase Order."};
}

void TstCompleteOrder::previewIsOfferedAfterFinish()
{
    QFETCH(int, answer);
    QFETCH(bool, shown);
    QFETCH(QStringList, messages);
    App().Settings.PreviewOrderPrintout = true;
    int previewed = -1;
    // Installed preview that records the id of the order it was given and returns false, meaning
    // the preview failed.
    OrderPreviewSeam() = [&previewed](QWidget *, const TOrder &order) {
        previewed = order.OrderID;
        return false;
    };
    fillOrder(QStringLiteral("PO-5006"));
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes());
    messages_->answers = {answer};
    QCOMPARE(run(form, [](TfrmCompleteOrder &f) { f.btnFinish->click(); }), int(mrYes));
    // Cleared right after exec, before any QCOMPARE. A failing compare returns at once and would
    // otherwise leave this lambda installed, holding a reference to a dead local.
    OrderPreviewSeam() = nullptr;
    QCOMPARE(messages_->texts(), messages);
    // The order previewed is the one just written.
    QCOMPARE(previewed, shown ? wizard_->order().OrderID : -1);
    QVERIFY(wizard_->order().OrderID > 0);
}

QTEST_MAIN(TstCompleteOrder)
#include "tst_completeorder.moc"
