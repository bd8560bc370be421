// The summary step of the order wizard driven offscreen: what it lists for a
// purchase order and a quote request, that it is built afresh on every
// showing, that Finish writes the order and closes, that a failed write
// keeps the step open with nothing stored, that the documents are asked for
// the PDF of every order written and the preview, and how it closes
// otherwise.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "documents/orderdocument.h"
#include "orders/orderpdf.h"
#include "platform/clock.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/wizardsteps.h"
#include "orders/multiquote.h"
#include "orders/orderitemsdata.h"
#include "orders/orderreferencedata.h"
#include "orders/forms/wizarditems.h"
#include "support/forms/fakeorderdocuments.h"
#include "support/forms/modaldriver.h"
#include "support/halfcentorder.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QFileInfo>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A fixed moment, given to both the clock and PrepareNewOrder, so that the order's dates do not
// change from run to run.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// The table argument is pasted into the query as it stands, so it may carry a where clause, as the
// callers do. A query that returns no row gives -1, which never equals a real count.
qint64 count(const QString &table)
{
    Query q(db(), QStringLiteral("select count(*) as n from %1").arg(table));
    return q.first() ? q.integer(QStringLiteral("n")) : -1;
}

// Flattens the tree's top-level rows and their children into one list, with each child indented by
// two spaces, so that rows can be compared by index; column picks which column is read.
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

// The cells of the visible columns that show nothing but a whole number: a
// record key, which means nothing to the user.
QStringList shownKeys(QTreeWidget *tree)
{
    // A bare number is optional spaces, an optional minus sign and digits, and nothing else, so
    // amounts such as "$50.00" and captions never match.
    static const QRegularExpression bareNumber(QStringLiteral("^\\s*-?\\d+\\s*$"));
    QStringList out;
    for (int c = 0; c < tree->columnCount(); ++c) {
        // Hidden columns may hold keys; only what the user can see is checked, and only on
        // top-level rows.
        if (tree->isColumnHidden(c))
            continue;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (bareNumber.match(tree->topLevelItem(i)->text(c)).hasMatch())
                out << QStringLiteral("row %1, column %2: %3").arg(i).arg(c).arg(tree->topLevelItem(i)->text(c));
    }
    return out;
}

// A line with ProductID -1 is a product that is not yet stored: the summary marks it as New and
// Finish stores it for the supplier, as purchaseOrderSummaryAndFinish checks.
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
    void multipleQuoteFinishSavesAPdfPerRequest();
    void discountAndSubtotalsAgreeOnBothStepsAndThePdf();
    void oneTotalOnBothStepsAndThePdf_data();
    void oneTotalOnBothStepsAndThePdf();

private:
    void fillOrder(const QString &number, bool quote = false);
    int run(TfrmCompleteOrder &form, const std::function<void(TfrmCompleteOrder &)> &act);
    // Finish saves the order's PDF as the program does, and offers no preview.
    void saveOrderPdfs();
    // Step 4's rows from the given one on as "caption amount", read before
    // Finish is pressed; the step's result.
    int rowsThenFinish(qsizetype from, QStringList &rows);
    // The text of the order's newest PDF, laid out.
    QString latestPdfText();

    // Each test gets a fresh sample database from init, so tests do not see one another's orders.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TOrderWizard> wizard_;
    std::unique_ptr<FakeOrderDocuments> documents_;
    // Created once for the whole test object and used as both folders, so PDFs from earlier test
    // functions stay in it; that is why readers look for the newest PDF.
    QTemporaryDir folder_;
};

void TstCompleteOrder::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(Now);
    // Settings go back to their defaults first, and saving the PDF is switched off, so that only
    // the tests that choose it write a file.
    App().Settings = TSettings();
    App().Settings.AutoSaveOrderPDF = false;
    TestSupport::useFolders(folder_.path(), folder_.path());
    // The wizard is made after the database and settings it reads are ready.
    wizard_ = std::make_unique<TOrderWizard>(ProgramReferenceData(), db());
    documents_ = std::make_unique<FakeOrderDocuments>();
}

void TstCompleteOrder::cleanup()
{
    // The wizard, made with the database connection, is released before the database, and the
    // clock and settings are reset so the next test starts the same way.
    wizard_.reset();
    documents_.reset();
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    messages_.reset();
    db_.reset();
}

// PrepareNewOrder starts a new order, so it must come before the supplier and the fields are set.
// The two lines come to 2 × 5 + 3 × 10 = 40, and adding delivery of 10 gives a net total of 50.
void TstCompleteOrder::fillOrder(const QString &number, bool quote)
{
    wizard_->Modes.QuoteMode = quote;
    wizard_->PrepareNewOrder(App().Settings, Now);
    QVERIFY(wizard_->ChooseSupplier(1));
    TOrder &o = wizard_->order();
    o.OrderCurrency = QStringLiteral("$");
    o.OrderDiscount = 0;
    o.OrderName = QStringLiteral("Bolts");
    (quote ? o.QuoteNumber : o.PurchaseOrderNo) = number;
    o.DeliveryCost = 10;
    o.DeliveryPriceDescription = QStringLiteral("Courier");
    o.ProgressChart().AddState(QStringLiteral("Order Authorised"), false, false, false, false, false, QString(),
                             QDateTime(), QDateTime());
    addLine(o, 1, QStringLiteral("A-100"), QStringLiteral("Hex bolts M6"), 2, 5);
    addLine(o, -1, QStringLiteral("N-1"), QStringLiteral("Lock nuts"), 3, 10);
}

int TstCompleteOrder::run(TfrmCompleteOrder &form, const std::function<void(TfrmCompleteOrder &)> &act)
{
    // The callback is registered before exec, because exec blocks; it runs inside the dialog's own
    // event loop, and whatever closes the dialog sets exec's result.
    TestSupport::onNextModal([&](QDialog *) { act(form); });
    return form.exec();
}

void TstCompleteOrder::saveOrderPdfs()
{
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PreviewOrderPrintout = false;
    // The document writer is replaced by the real exporter, so an actual PDF file is written for
    // each order.
    documents_->write = [](const TOrder &order, const QString &path, QString *error) {
        return ExportOrderDocumentToPdf(order, path, error);
    };
}

int TstCompleteOrder::rowsThenFinish(qsizetype from, QStringList &rows)
{
    // A new form is made on each call, so the rows come from the order as it is now.
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes(), *documents_);
    QStringList details, amounts;
    const int result = run(form, [&](TfrmCompleteOrder &f) {
        details = texts(f.treePurchaseOrder);
        amounts = texts(f.treePurchaseOrder, 1);
        f.btnFinish->click();
    });
    // Removes markup such as "<html>" and "<b>", leaving caption and amount as plain text.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    rows.clear();
    // details and amounts come from the same walk of the tree, so index i matches in both. from
    // skips the order's lines, for example 3 when there are three lines.
    for (qsizetype i = from; i < details.size(); ++i)
        rows << QString(details[i]).remove(tags) + QLatin1Char(' ') + QString(amounts[i]).remove(tags);
    return result;
}

QString TstCompleteOrder::latestPdfText()
{
    QProcess text;
    // With "-layout" the columns stay on one text line, and "-" sends the text to standard output.
    // If the 20-second wait runs out, the text is empty and the caller's match fails.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), FindLatestOrderPdf(wizard_->order(), OrderPdfKind::PurchaseOrder),
                QStringLiteral("-")});
    return text.waitForFinished(20000) ? QString::fromUtf8(text.readAllStandardOutput()) : QString();
}

void TstCompleteOrder::purchaseOrderSummaryAndFinish()
{
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PreviewOrderPrintout = false;
    documents_->write = [](const TOrder &order, const QString &path, QString *error) {
        return ExportOrderDocumentToPdf(order, path, error);
    };
    fillOrder(QStringLiteral("PO-5001"));
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes(), *documents_);
    QStringList details, amounts, suppliers, products, keys;
    QString caption, heading;
    // Everything is read while the dialog is up, because the form's trees are filled when it is
    // shown.
    const int result = run(form, [&](TfrmCompleteOrder &f) {
        keys = shownKeys(f.treePurchaseOrder);
        caption = f.windowTitle();
        heading = f.lblFormCaption->text();
        details = texts(f.treePurchaseOrder);
        amounts = texts(f.treePurchaseOrder, 1);
        suppliers = texts(f.treeCustomer);
        products = texts(f.treeProducts);
        QVERIFY(f.treePurchaseOrder->isHeaderHidden());
        f.btnFinish->click();
    });
    // Finish closes the step with mrYes.
    QCOMPARE(result, int(mrYes));
    QCOMPARE(caption, QStringLiteral("Add a new Order: PO-5001 - Step 4 of 4"));
    QCOMPARE(heading, QStringLiteral("Add a new Order: Summary"));
    QCOMPARE(keys, QStringList());
    // Two lines, then the rows from their sum to the order total.
    QCOMPARE(details.mid(2, 3), (QStringList{"<html>Net Subtotal:", "<html>Courier", "<html>Net Total:"}));
    QCOMPARE(details.last(), QStringLiteral("<html>Order Total (including Tax):"));
    QVERIFY2(amounts[4].contains("$50.00"), qPrintable(amounts[4]));
    QVERIFY2(suppliers.first().startsWith("<html>Existing Supplier"), qPrintable(suppliers.join('|')));
    QCOMPARE(products.size(), 2);
    QVERIFY(products[1].contains("<b>New </b>"));
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join('|')));
    // A newly written order gets a key above every order in the sample data.
    QVERIFY(wizard_->order().OrderID > TestDb::Sample::OrderCount);
    QCOMPARE(count("SupplierOrders where PurchaseOrderNo = 'PO-5001'"), 1);
    // The new line's product is stored for supplier 1, the supplier that was chosen.
    QCOMPARE(count("Products where OrderCode = 'N-1' and SupplierID = 1"), 1);
    // Its PDF is saved.
    const QString pdf = FindLatestOrderPdf(wizard_->order(), OrderPdfKind::PurchaseOrder);
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(pdf));
}

void TstCompleteOrder::quoteRequestShowsNoTotals()
{
    fillOrder(QStringLiteral("Q-7"), true);
    WizardModes modes;
    modes.QuoteMode = true;
    TfrmCompleteOrder form(nullptr, *wizard_, modes, *documents_);
    QStringList details, products;
    QString caption;
    run(form, [&](TfrmCompleteOrder &f) {
        caption = f.windowTitle();
        details = texts(f.treePurchaseOrder);
        products = texts(f.treeProducts);
        f.btnCancel->click();
    });
    QCOMPARE(caption, QStringLiteral("Add a new Quote Request: Q-7 - Step 4 of 4"));
    // A quote request lists only the two lines, with no subtotal or total rows.
    QCOMPARE(details.size(), 2);
    // A stored product is listed without its price, a new one with it.
    QVERIFY(!products[0].contains("$"));
    QVERIFY(products[1].contains("$"));
}

void TstCompleteOrder::failedWriteKeepsTheStepOpen()
{
    fillOrder(QStringLiteral("PO-5002"));
    // The trigger aborts every insert into SupplierOrders, so the write fails.
    Query trigger(db(), QStringLiteral("create trigger failOrders before insert on SupplierOrders begin select "
                                       "raise(abort, 'read-only'); end"));
    QVERIFY(trigger.exec());
    // Counted before Finish, to show afterwards that no new product and no progress state was kept
    // from the failed write.
    const qint64 products = count("Products");
    const qint64 states = count("States");
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes(), *documents_);
    bool stillOpen = false;
    const int result = run(form, [&](TfrmCompleteOrder &f) {
        f.btnFinish->click();
        // Read straight after the click, while the dialog's loop is still running: the step is
        // still showing and Finish can be pressed again.
        stillOpen = f.isVisible() && f.btnFinish->isEnabled();
        f.btnCancel->click();
    });
    QVERIFY(stillOpen);
    // After the failure, Cancel leaves with mrNo, the same result as going back.
    QCOMPARE(result, int(mrNo));
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().first().startsWith("Your Order could not be written, and nothing was stored."));
    QCOMPARE(count("Products"), products);
    QCOMPARE(count("States"), states);
    // The order keeps its unsaved key of -1.
    QCOMPARE(wizard_->order().OrderID, -1);
}

void TstCompleteOrder::summaryIsBuiltOnEveryShowing()
{
    fillOrder(QStringLiteral("PO-5003"));
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes(), *documents_);
    QStringList first, second;
    run(form, [&](TfrmCompleteOrder &f) {
        first = texts(f.treeProducts);
        f.btnCancel->click();
    });
    // Back in the items step a line was added.
    addLine(wizard_->order(), -1, QStringLiteral("N-2"), QStringLiteral("Washers"), 1, 1);
    // The same form object is run a second time and must list the line added in between.
    run(form, [&](TfrmCompleteOrder &f) {
        second = texts(f.treeProducts);
        f.btnCancel->click();
    });
    QCOMPARE(first.size(), 2);
    QCOMPARE(second.size(), 3);
    // Both N-1 and N-2 have ProductID -1, so the summary holds two new products.
    QCOMPARE(form.summary().NewProducts.size(), 2);
}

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
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes(), *documents_);
    QCOMPARE(run(form,
                 [&](TfrmCompleteOrder &f) {
                     if (closeBox)
                         f.close();
                     else
                         f.btnCancel->click();
                 }),
             result);
    // Neither way of leaving writes an order.
    QCOMPARE(count("SupplierOrders"), orders);
}

void TstCompleteOrder::installedAsTheSummaryStep()
{
    fillOrder(QStringLiteral("PO-5005"));
    // The factory is called with a parent, the wizard and the modes, and returns the step that the
    // wizard runs.
    std::unique_ptr<WizardStep> step = SummaryStepFactory(*documents_)(nullptr, *wizard_, WizardModes());
    QString name;
    TestSupport::onNextModal([&](QDialog *d) {
        name = d->objectName();
        // The dialog is found by its object name, because the step hands out no typed form.
        d->findChild<QPushButton *>("btnCancel")->click();
    });
    QCOMPARE(step->exec(), int(mrNo));
    QCOMPARE(name, QStringLiteral("TfrmCompleteOrder"));
}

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
    // The preview stub reports failure, which brings the error message in the "shown" row.
    documents_->preview = [](QWidget *, const TOrder &) { return false; };
    fillOrder(QStringLiteral("PO-5006"));
    TfrmCompleteOrder form(nullptr, *wizard_, WizardModes(), *documents_);
    // The recorded message service answers the preview question with this row's answer.
    messages_->answers = {answer};
    QCOMPARE(run(form, [](TfrmCompleteOrder &f) { f.btnFinish->click(); }), int(mrYes));
    QCOMPARE(messages_->texts(), messages);
    // The order previewed is the one just written.
    QCOMPARE(documents_->previewed, shown ? QList<int>{wizard_->order().OrderID} : QList<int>());
    QVERIFY(wizard_->order().OrderID > 0);
}

void TstCompleteOrder::multipleQuoteFinishSavesAPdfPerRequest()
{
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PreviewOrderPrintout = true;
    documents_->write = [](const TOrder &order, const QString &path, QString *error) {
        return ExportOrderDocumentToPdf(order, path, error);
    };
    wizard_->Modes.QuoteMode = true;
    wizard_->Modes.MultiQuoteMode = true;
    wizard_->PrepareNewOrder(App().Settings, Now);
    TOrder &o = wizard_->order();
    o.OrderName = QStringLiteral("Fixings");
    o.OrderDiscount = 0;
    o.ProgressChart().AddState(QStringLiteral("Order Authorised"), false, false, false, false, false, QString(),
                             QDateTime(), QDateTime());
    // One line at 0.25 × 100 = 25.
    addLine(o, 1, QStringLiteral("A-100"), QStringLiteral("Hex bolts M6"), 0.25, 100);
    wizard_->OfferedNumber = QStringLiteral("Q-00012");
    wizard_->QuoteRequests = {{1, QStringLiteral("Alder Components Ltd, acc"), QString()},
                              {2, QStringLiteral("Birch Office Supply, acc"), QString()},
                              {3, QStringLiteral("Cedar Tools, acc"), QString()}};
    // Numbers the three requests, starting from 12 with the prefix "Q-". The PDFs below are found
    // by the file pattern that these numbers give.
    NumberQuoteRequests(wizard_->QuoteRequests, QStringLiteral("Q-"), 12);
    WizardModes modes;
    modes.QuoteMode = modes.MultiQuoteMode = true;
    TfrmCompleteOrder form(nullptr, *wizard_, modes, *documents_);
    QCOMPARE(run(form, [](TfrmCompleteOrder &f) { f.btnFinish->click(); }), int(mrYes));
    QVERIFY2(messages_->texts().isEmpty(), qPrintable(messages_->texts().join('|')));
    // One PDF per request, each naming its supplier; no preview of several.
    QCOMPARE(documents_->paths.size(), 3);
    QVERIFY(documents_->previewed.isEmpty());
    // The names are sorted, and each supplier's file is then picked by filtering on its name.
    const QStringList pdfs = QDir(OrderPdfFolder()).entryList({"Q-00012-*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(pdfs.size(), 3);
    for (const QString &name : {QStringLiteral("Alder"), QStringLiteral("Birch"), QStringLiteral("Cedar")}) {
        const QString file = OrderPdfFolder() + pdfs.filter(name).value(0);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(20000));
        QVERIFY2(QString::fromUtf8(text.readAllStandardOutput()).contains(name), qPrintable(file));
    }
}

// Lines whose amounts each round up (12.255, 54.285, 5.205) with a 5 %
// discount: both steps show the same discount, 5 % of the item subtotal the
// summary lists, and the cent the lines' rounding leaves is a row of its own,
// so that the summary adds up to the net subtotal that step 2 and the PDF show.
void TstCompleteOrder::discountAndSubtotalsAgreeOnBothStepsAndThePdf()
{
    saveOrderPdfs();
    App().Settings.ProductPriceDP = 3;
    App().Settings.TotalsDP = 2;
    // fillOrder's lines are cleared and replaced by three lines whose amounts each end in half a
    // cent.
    fillOrder(QStringLiteral("PO-5003"));
    TOrder &o = wizard_->order();
    o.Items.clear();
    o.OrderDiscount = 5;
    addLine(o, 1, QStringLiteral("A-100"), QStringLiteral("Hex bolts M6"), 4.085, 3);
    addLine(o, -1, QStringLiteral("N-1"), QStringLiteral("Lock nuts"), 7.755, 7);
    addLine(o, -1, QStringLiteral("N-2"), QStringLiteral("Washers"), 5.205, 1);

    QString stepTwoSubtotal, stepTwoDiscount;
    {
        TfrmAddASubItem step2(nullptr, *wizard_, WizardModes(), ProgramOrderItemsData());
        step2.show();
        stepTwoSubtotal = step2.lblItemSubtotal->text();
        stepTwoDiscount = step2.lblDiscountAmount->text();
    }
    // The lines come to exactly 71.745, and 95 % of that is 68.15775, which rounds to $68.16. The
    // discount, 5 % of the shown 71.76, is 3.588, which rounds to $3.59.
    QCOMPARE(stepTwoSubtotal, QStringLiteral("$68.16"));
    QCOMPARE(stepTwoDiscount, QStringLiteral("(Discount of $3.59)"));

    QStringList rows;
    QCOMPARE(rowsThenFinish(3, rows), int(mrYes));
    QCOMPARE(rows.mid(0, 6), (QStringList{"Item Subtotal: $71.76", "5% Discount -$3.59", "Rounding: -$0.01",
                                          "Net Subtotal: $68.16", "Courier $10.00", "Net Total: $78.16"}));

    const QString printed = latestPdfText();
    QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("Net Item\\(s\\) Subtotal:\\s+\\$68\\.16"))),
             qPrintable(printed));
}

// A French order's lines, two and a half at 12.75 and three at 1234.50 with
// 20 % tax: net 3735.375 and tax 747.075 each round up, the total 4482.45
// does not. Both steps and the PDF show that total; the rows above it, each
// as shown, add up to it with the cent they miss in a row of its own.
void TstCompleteOrder::oneTotalOnBothStepsAndThePdf_data()
{
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("tax2"); // compound when negative, 0 not used
    QTest::addColumn<double>("delivery");
    QTest::addColumn<bool>("deliveryTaxed");
    QTest::addColumn<bool>("french"); // else the lines of fillOrder
    // The summary's rows under the lines, caption and amount.
    QTest::addColumn<QStringList>("rows");
    // Step 2's rounding ("" for none) and total.
    QTest::addColumn<QString>("stepTwoRounding");
    QTest::addColumn<QString>("total");
    // With tax at 20 %, 3735.38 + 747.08 = 4482.46 as shown, against a total of 4482.45, so the
    // rounding row is -$0.01.
    QTest::addRow("net and tax each end in half a cent")
        << 0.0 << 0.0 << 0.0 << false << true
        << QStringList{"Net Subtotal: $3,735.38", "Courier $0.00", "Net Total: $3,735.38", "Tax 1 Subtotal $747.08",
                       "Rounding: -$0.01", "Order Total (including Tax): $4,482.45"}
        << "-$0.01" << "$4,482.45";
    // A compound tax of 5 % is taken on 4482.45 and gives 224.1225; the total of 4706.5725 rounds
    // to 4706.57, while the shown rows add up to 4706.58.
    QTest::addRow("compound second tax")
        << 0.0 << -5.0 << 0.0 << false << true
        << QStringList{"Net Subtotal: $3,735.38", "Courier $0.00", "Net Total: $3,735.38", "Tax 1 Subtotal $747.08",
                       "Tax 2 Subtotal $224.12", "Rounding: -$0.01", "Order Total (including Tax): $4,706.57"}
        << "-$0.01" << "$4,706.57";
    QTest::addRow("second tax not compound")
        << 0.0 << 5.0 << 0.0 << false << true
        << QStringList{"Net Subtotal: $3,735.38", "Courier $0.00", "Net Total: $3,735.38", "Tax 1 Subtotal $747.08",
                       "Tax 2 Subtotal $186.77", "Rounding: -$0.01", "Order Total (including Tax): $4,669.22"}
        << "-$0.01" << "$4,669.22";
    // The discount's cent down, the total's up: each its own row.
    QTest::addRow("discount")
        << 3.0 << 0.0 << 0.0 << false << true
        << QStringList{"Item Subtotal: $3,735.38", "3% Discount -$112.06", "Rounding: -$0.01",
                       "Net Subtotal: $3,623.31", "Courier $0.00", "Net Total: $3,623.31", "Tax 1 Subtotal $724.66",
                       "Rounding: $0.01", "Order Total (including Tax): $4,347.98"}
        << "$0.01" << "$4,347.98";
    // Delivery is taxed: the net of 3742.875 is shown as 3742.88, and its tax of 748.575 as
    // 748.58. Their sum of 4491.46 is one cent above the total of 4491.45.
    QTest::addRow("taxed delivery charge")
        << 0.0 << 0.0 << 7.5 << true << true
        << QStringList{"Net Subtotal: $3,735.38", "Courier $7.50", "Net Total: $3,742.88", "Tax 1 Subtotal $748.58",
                       "Rounding: -$0.01", "Order Total (including Tax): $4,491.45"}
        << "-$0.01" << "$4,491.45";
    // fillOrder's lines: net 40, untaxed delivery 10, tax of 20 % on 40 = 8, total 58, with no
    // rounding row.
    QTest::addRow("nothing rounds")
        << 0.0 << 0.0 << 10.0 << false << false
        << QStringList{"Net Subtotal: $40.00", "Courier $10.00", "Net Total: $50.00", "Tax 1 Subtotal $8.00",
                       "Order Total (including Tax): $58.00"}
        << "" << "$58.00";
}

void TstCompleteOrder::oneTotalOnBothStepsAndThePdf()
{
    QFETCH(double, discount);
    QFETCH(double, tax2);
    QFETCH(double, delivery);
    QFETCH(bool, deliveryTaxed);
    QFETCH(bool, french);
    QFETCH(QStringList, rows);
    QFETCH(QString, stepTwoRounding);
    QFETCH(QString, total);
    // Saving the PDF is switched on here, and the order total is later read from that PDF.
    saveOrderPdfs();
    TSettings &s = App().Settings;
    s.TotalsDP = 2;
    s.UseTaxRate1 = true;
    s.UseTaxRate2 = false;
    // fillOrder sets the supplier, number and states; the row's values then override its discount
    // and delivery.
    fillOrder(QStringLiteral("PO-5004"));
    TOrder &o = wizard_->order();
    o.OrderDiscount = discount;
    o.DeliveryCost = delivery;
    o.DeliveryTax1 = 20;
    o.DeliveryTax1Used = deliveryTaxed;
    // In the french rows the helper replaces the lines; otherwise fillOrder's two lines (net 40)
    // stay.
    if (french)
        HalfCentOrder::useHalfCentLines(o);
    HalfCentOrder::useLineTaxes(o, 20, tax2);

    QString stepTwoTotal, stepTwoRoundingShown;
    bool stepTwoRoundingVisible = false;
    {
        TfrmAddASubItem step2(nullptr, *wizard_, WizardModes(), ProgramOrderItemsData());
        step2.show();
        stepTwoTotal = step2.lblOrderTotal->text();
        // The rounding label is looked up by its object name, and it must exist even when it is
        // hidden.
        auto *rounding = step2.findChild<QLabel *>(QStringLiteral("lblRounding"));
        QVERIFY(rounding);
        // isVisibleTo tells whether the label would be shown within step 2, whether or not step 2
        // has appeared on screen.
        stepTwoRoundingVisible = rounding->isVisibleTo(&step2);
        stepTwoRoundingShown = rounding->text();
    }
    QCOMPARE(stepTwoTotal, total);
    QCOMPARE(stepTwoRoundingVisible, !stepTwoRounding.isEmpty());
    QCOMPARE(stepTwoRoundingShown, stepTwoRounding);

    QStringList shown;
    QCOMPARE(rowsThenFinish(2, shown), int(mrYes));
    // The lists are compared as joined strings, so that a mismatch prints every row at once.
    QCOMPARE(shown.join(QStringLiteral(" | ")), rows.join(QStringLiteral(" | ")));

    const QString printed = latestPdfText();
    // The escaped total must be followed directly by the end of the line, so a total that only
    // begins with the expected digits does not match.
    QVERIFY2(printed.contains(QRegularExpression(QStringLiteral("Order Total: +")
                                                 + QRegularExpression::escape(total) + QStringLiteral("\\n"))),
             qPrintable(printed));
    // The PDF prints a Rounding line exactly when step 2 shows one.
    QCOMPARE(printed.contains(QStringLiteral("Rounding:")), !stepTwoRounding.isEmpty());
}

QTEST_MAIN(TstCompleteOrder)
#include "tst_completeorder.moc"
