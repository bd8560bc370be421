// The commit of the order wizard on a real database file: one transaction
// per order (a failed line leaves nothing), every key from the row just
// written, suppliers named by key, products matched within the supplier,
// the number file advanced once and only for the offered number, the
// multiple-quote run with a request per supplier, and the summary's lists.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "orders/multiquote.h"
#include "orders/ordertotals.h"
#include "platform/clock.h"
#include "orders/ordercommit.h"
#include "orders/orderreferencedata.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixed time that init installs as the clock. Every date the commit writes should equal it or
// be derived from it.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

// The table argument is spliced into the SQL text, so callers also pass "Table where ..." to count
// rows matching a condition. It returns -1 when the query yields no row.
qint64 count(const QString &table)
{
    Query q(db(), QStringLiteral("select count(*) as n from %1").arg(table));
    return q.first() ? q.integer(QStringLiteral("n")) : -1;
}

// Logs the database's error text and the statement when it fails, so a broken setup statement
// shows why.
bool exec(const QString &sql)
{
    Query q(db(), sql);
    const bool ok = q.exec();
    if (!ok)
        qWarning() << q.errorText() << sql;
    return ok;
}

// The order of these names matters: before[0] is Customers and before[4] is OrderItems in the
// failed-commit case.
const QStringList Tables{"Customers", "Products", "States", "SupplierOrders", "OrderItems", "Purchasers"};

// A snapshot of every table's row count, compared before and after to prove a failed commit stored
// nothing.
QList<qint64> counts()
{
    QList<qint64> out;
    for (const QString &t : Tables)
        out << count(t);
    return out;
}

// Only the title, email text and prompt flag vary. The other flags are false and both dates are
// invalid.
void addStage(TGraphicalStateChart &chart, const QString &title, const QString &email = QString(),
              bool prompt = false)
{
    chart.AddState(title, false, prompt, false, false, false, email, QDateTime(), QDateTime());
}

// Each line gets a 17.5% first tax and its own one-stage chart, so committing it must write a
// States row for it. The line is returned so a case can set its OrderItemsID.
TOrderItem &addLine(TOrder &order, int productID, const QString &code, const QString &description, double price,
                    double quantity)
{
    TOrderItem &line = order.addItem();
    line.ProductID = productID;
    line.OrderCode = code;
    line.Description = description;
    line.Price = price;
    line.Quantity = quantity;
    line.Tax1Rate = 17.5;
    line.Tax1Used = true;
    addStage(line.chart(), QStringLiteral("Delivered"));
    return line;
}

} // namespace

class TstOrderCommit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void committedOrderHasEveryColumn();
    void failedLineLeavesNothingAndKeepsTheNumber();
    void numberAdvancesOnlyForTheOfferedNumber_data();
    void numberAdvancesOnlyForTheOfferedNumber();
    void numberTakenMeanwhileIsRefused();
    void newSupplierIsAddedAndNoTwinIsTouched();
    void twoIdenticalLinesGiveOneNewProduct();
    void multipleQuoteRunWritesOneRequestPerSupplier();
    void quoteRequestNumbering();
    void typedQuoteNumbersAreCheckedAgainstEachOther_data();
    void typedQuoteNumbersAreCheckedAgainstEachOther();
    void editedOrderCountsRemovedAndAddedLines();
    void editedOrderIsWrittenOverItsRow();
    void raisedTotalNeedsANewAuthorisation_data();
    void raisedTotalNeedsANewAuthorisation();
    void summaryIsRebuiltFromTheOrderAsItIsNow();
    void summaryLinesAddUpToTheTotals_data();
    void summaryLinesAddUpToTheTotals();

private:
    // A purchase order of supplier 1 with a two-stage chart and two lines:
    // the stored product 1 and a new one.
    void fillOrder(TOrder &order, const QString &number);
    void writeNumberFile(int nextPO, int nextQuote);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TOrderWizard> wizard_;
    QTemporaryDir folder_;
};

void TstOrderCommit::init()
{
    // The database comes first because the wizard, built last, reads reference data from it.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(Now);
    // Settings are reset and automatic PDF saving is turned off. The folders point into the
    // temporary folder, where the number file is written.
    App().Settings = TSettings();
    App().Settings.AutoSaveOrderPDF = false;
    TestSupport::useFolders(folder_.path(), folder_.path());
    wizard_ = std::make_unique<TOrderWizard>(ProgramReferenceData(), db());
}

void TstOrderCommit::cleanup()
{
    wizard_.reset();
    // Resets the clock to an invalid time and the settings to their defaults, so neither leaks
    // into the next test.
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    messages_.reset();
    db_.reset();
}

void TstOrderCommit::fillOrder(TOrder &o, const QString &number)
{
    TOrderSupplier supplier;
    bool found = false;
    // Takes supplier 1 as stored and copies it into the order, so the commit should find it as an
    // existing supplier.
    QVERIFY(ProgramReferenceData().readSupplier(1, supplier, found) && found);
    ApplySupplierToOrder(supplier, o);
    o.PurchaseOrderNo = number;
    o.SupplierOrderNo = QStringLiteral("S-9");
    o.OrderName = QStringLiteral("Bolts for the O'Neil job");
    o.OrderCreationDate = Now;
    o.PurchaseOrderDate = Now;
    o.OrderDueDate = Now.addDays(14);
    o.OrderCurrency = QStringLiteral("$");
    o.CarrierID = 3;
    o.DeliveryLabelID = 4;
    o.DeliveryCost = 12.5;
    o.DeliveryPriceDescription = QStringLiteral("Courier");
    o.DeliveryTax1 = 17.5;
    o.DeliveryTax1Used = true;
    o.PaymentMethodID = 2;
    o.PaymentMethod = QStringLiteral("Account");
    o.DeliveryCourier = QStringLiteral("Fast & Co");
    o.AdvancePayment = 5;
    // A note with quote marks, a semicolon and SQL words must come back from the database exactly
    // as written.
    o.OrderNoteEntry = QStringLiteral("Ring first'); drop table Products; --");
    o.OrderDiscount = 2.5;
    o.PurchaserName = QStringLiteral("Dana Buyer");
    // No purchaser key, only a name. The commit is expected to store a purchaser and write its key
    // (checked as > 0).
    o.PurchaserID = -1;
    o.DepartmentCode = QStringLiteral("D-7");
    o.ShippingAddressID = 1;
    addStage(o.ProgressChart(), QStringLiteral("Order Authorised"));
    addStage(o.ProgressChart(), QStringLiteral("Sent"), QStringLiteral("Your order was sent"), true);
    addLine(o, 1, QStringLiteral("A-100"), QStringLiteral("Hex bolts M6"), 0.25, 400);
    addLine(o, -1, QStringLiteral("N-1"), QStringLiteral("Lock nuts M6"), 1234.5, 10);
}

// Turns on generated numbers with the PO- and Q- prefixes and saves the next numbers to the number
// file in the documents folder. The cases then read that file back.
void TstOrderCommit::writeNumberFile(int nextPO, int nextQuote)
{
    TSettings &s = App().Settings;
    s.PurchaseOrderPrefix = QStringLiteral("PO-");
    s.QuotePrefix = QStringLiteral("Q-");
    s.GeneratePurchaseOrderNo = true;
    s.GenerateQuoteNo = true;
    s.NextPurchaseOrderNo = nextPO;
    s.NextQuoteNo = nextQuote;
    QVERIFY(SavePONumberSettings(s, App().DocumentsFolder, false));
}

void TstOrderCommit::committedOrderHasEveryColumn()
{
    TOrder &o = wizard_->order();
    fillOrder(o, QStringLiteral("PO-5001"));
    // The summary's supplier decision is what the commit acts on. For supplier 1 unchanged, it is
    // to keep the existing supplier.
    const TCommitSummary summary = BuildNewOrderSummary(db(), *wizard_, WizardModes(), TItemsMasks());
    QVERIFY(summary.Supplier.ExistingSupplier);
    QString error;
    QVERIFY2(CommitOrder(db(), *wizard_, summary.Supplier, TCommitOptions(), &error), qPrintable(error));
    // A key above the sample's orders shows a new row was inserted and its key written back into
    // the record.
    QVERIFY(o.OrderID > TestDb::Sample::OrderCount);

    Query q(db(), QStringLiteral("select * from SupplierOrders where OrderID = :id"));
    q.bind(QStringLiteral(":id"), o.OrderID);
    QVERIFY(q.first());
    QCOMPARE(q.integer("SupplierID"), 1);
    QCOMPARE(q.text("PurchaseOrderNo"), QStringLiteral("PO-5001"));
    QCOMPARE(q.text("SupplierOrderNo"), QStringLiteral("S-9"));
    QCOMPARE(q.text("OrderName"), QStringLiteral("Bolts for the O'Neil job"));
    QCOMPARE(q.date("OrderCreationDate"), Now);
    QCOMPARE(q.date("PurchaseOrderDate"), Now);
    QCOMPARE(q.date("OrderDueDate"), Now.addDays(14));
    QCOMPARE(q.integer("ItemsCount"), 2);
    QCOMPARE(q.text("OrderCurrency"), QStringLiteral("$"));
    QCOMPARE(q.integer("CarrierID"), 3);
    QCOMPARE(q.integer("DeliveryLabelID"), 4);
    QCOMPARE(q.number("DeliveryCost"), 12.5);
    QCOMPARE(q.text("DeliveryPriceDescription"), QStringLiteral("Courier"));
    QCOMPARE(q.number("DeliveryTax1"), 17.5);
    QVERIFY(q.flag("DeliveryTax1Used"));
    QVERIFY(!q.flag("DeliveryTax2Used"));
    QCOMPARE(q.integer("PaymentMethodID"), 2);
    QCOMPARE(q.text("PaymentMethod"), QStringLiteral("Account"));
    QCOMPARE(q.text("DeliveryCourier"), QStringLiteral("Fast & Co"));
    QCOMPARE(q.number("AdvancePayment"), 5.0);
    QCOMPARE(q.text("OrderNoteEntry"), QStringLiteral("Ring first'); drop table Products; --"));
    QCOMPARE(q.number("OrderDiscount"), 2.5);
    QCOMPARE(q.text("PurchaserName"), QStringLiteral("Dana Buyer"));
    QVERIFY(q.integer("PurchaserID") > 0);
    QCOMPARE(q.text("DepartmentCode"), QStringLiteral("D-7"));
    QCOMPARE(q.integer("ShippingAddressID"), 1);
    QVERIFY(!q.flag("Quote"));
    QVERIFY(!q.flag("OrderAuthorised"));
    // The order's chart is written as a new States row. With two stages, the third text and prompt
    // stay empty.
    QVERIFY(q.integer("MasterStatesID") > TestDb::Sample::StatesCount);

    Query states(db(), QStringLiteral("select * from States where StateID = :id"));
    states.bind(QStringLiteral(":id"), q.integer("MasterStatesID"));
    QVERIFY(states.first());
    QCOMPARE(states.text("State1Text"), QStringLiteral("Order Authorised"));
    QCOMPARE(states.text("State2Text"), QStringLiteral("Sent"));
    QCOMPARE(states.text("State2EmailText"), QStringLiteral("Your order was sent"));
    QVERIFY(states.flag("State2EmailPrompt"));
    QCOMPARE(states.text("State3Text"), QString());
    QVERIFY(!states.flag("State3EmailPrompt"));

    // Every reference is a key written in this commit or the product chosen.
    Query lines(db(), QStringLiteral("select i.ProductID, i.StatesID, i.Price, i.Quantity, i.Tax1Rate, i.Tax1Used, "
                                     "p.SupplierID, p.Price as ProductPrice, p.OrderCode from OrderItems i "
                                     "left join Products p on p.ProductID = i.ProductID where i.CustomerOrdersID = "
                                     ":id order by i.OrderItemsID"));
    lines.bind(QStringLiteral(":id"), o.OrderID);
    QVERIFY(lines.exec());
    QVERIFY(lines.next());
    QCOMPARE(lines.integer("ProductID"), 1);
    QVERIFY(lines.integer("StatesID") > 0);
    QCOMPARE(lines.number("Price"), 0.25);
    QCOMPARE(lines.number("Quantity"), 400.0);
    QCOMPARE(lines.number("Tax1Rate"), 17.5);
    QVERIFY(lines.flag("Tax1Used"));
    QVERIFY(lines.next());
    // The new product is a new Products row belonging to the order's supplier, with the order code
    // typed in the line.
    QVERIFY(lines.integer("ProductID") > TestDb::Sample::ProductCount);
    QCOMPARE(lines.integer("SupplierID"), 1);
    QCOMPARE(lines.text("OrderCode"), QStringLiteral("N-1"));
    // The new product's price is the number, whatever a mask would show.
    QCOMPARE(lines.number("ProductPrice"), 1234.5);
    QVERIFY(!lines.next());
    // Across the whole table, no line was written with a missing order, product or state key.
    QCOMPARE(count("OrderItems where CustomerOrdersID <= 0 or ProductID <= 0 or StatesID <= 0"), 0);
    // The record carries the keys written.
    QVERIFY(o.Items[1]->ProductID > TestDb::Sample::ProductCount);
    QVERIFY(o.Items[0]->OrderItemsID > TestDb::Sample::ItemCount);
}

void TstOrderCommit::failedLineLeavesNothingAndKeepsTheNumber()
{
    // The number file offers 7 next. The supplier key is cleared below, so the summary decides on
    // a new supplier.
    writeNumberFile(7, 1);
    TOrder &o = wizard_->order();
    fillOrder(o, QStringLiteral("PO-00007"));
    // A supplier the database does not know yet: it would be added.
    o.SupplierID = -1;
    o.CompanyName = QStringLiteral("Elm Fixings");
    wizard_->OfferedNumber = QStringLiteral("PO-00007");
    const TCommitSummary summary = BuildNewOrderSummary(db(), *wizard_, WizardModes(), TItemsMasks());
    QVERIFY(summary.Supplier.NewSupplier);
    // The trigger makes every line insert fail. The order and the supplier are also to be written
    // in the same commit.
    QVERIFY(exec("create trigger failLines before insert on OrderItems begin select raise(abort, 'disk full'); end"));
    const QList<qint64> before = counts();

    QList<int> written;
    QVERIFY(!FinishOrderWizard(db(), *wizard_, WizardModes(), summary.Supplier, App().Settings,
                               App().DocumentsFolder, written));
    QVERIFY(written.isEmpty());
    // All six tables keep their counts, so the new supplier and the order row are undone with the
    // failed line.
    QCOMPARE(counts(), before);
    // The record's keys are back to -1, so the retry below writes it as new and does not point at
    // undone rows.
    QCOMPARE(o.OrderID, -1);
    QCOMPARE(o.SupplierID, -1);
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().first().startsWith("Your Order could not be written, and nothing was stored."));
    TSettings reread;
    LoadPONumberSettings(reread, App().DocumentsFolder);
    // A failed commit does not take the number: the file still offers 7.
    QCOMPARE(reread.NextPurchaseOrderNo, 7);

    // Once the fault is gone the same Finish writes it all and takes the number.
    QVERIFY(exec("drop trigger failLines"));
    QVERIFY(FinishOrderWizard(db(), *wizard_, WizardModes(), summary.Supplier, App().Settings,
                              App().DocumentsFolder, written));
    // written holds the new order's key, and the number file moves on to 8.
    QCOMPARE(written, QList<int>{o.OrderID});
    QCOMPARE(count("Customers"), before[0] + 1);
    QCOMPARE(count("OrderItems"), before[4] + 2);
    LoadPONumberSettings(reread, App().DocumentsFolder);
    QCOMPARE(reread.NextPurchaseOrderNo, 8);
}

void TstOrderCommit::numberAdvancesOnlyForTheOfferedNumber_data()
{
    // offered is the number the wizard proposed and number is the one the order carries.
    // otherComputerMovedTo, when above 0, is written into the file behind the wizard's back. The
    // expected values fit the file ending at the larger of its own next number and the offered
    // number plus one, and only when the order uses the offered number.
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("otherComputerMovedTo");
    QTest::addColumn<int>("expected");
    QTest::addRow("the offered number") << "PO-00007" << "PO-00007" << 0 << 8;
    QTest::addRow("a typed number") << "PO-00007" << "PO-7777" << 0 << 7;
    // With nothing offered, even a number that looks generated leaves the file alone.
    QTest::addRow("nothing offered") << "" << "PO-00007" << 0 << 7;
    // The file already stands at 9, past the 8 the commit would give, so it is not moved back.
    QTest::addRow("the file moved on meanwhile") << "PO-00007" << "PO-00007" << 9 << 9;
    // The offer passed over numbers that stored orders have: the file follows it.
    QTest::addRow("an offer past numbers taken") << "PO-00009" << "PO-00009" << 0 << 10;
    QTest::addRow("an offer past numbers taken, the file moved on a little")
        << "PO-00009" << "PO-00009" << 8 << 10;
}

void TstOrderCommit::numberAdvancesOnlyForTheOfferedNumber()
{
    QFETCH(QString, offered);
    QFETCH(QString, number);
    QFETCH(int, otherComputerMovedTo);
    QFETCH(int, expected);
    writeNumberFile(7, 1);
    // Only the file changes. App().Settings still holds 7, as on a computer that read the file
    // earlier.
    if (otherComputerMovedTo > 0) {
        TSettings other = App().Settings;
        other.NextPurchaseOrderNo = otherComputerMovedTo;
        QVERIFY(SavePONumberSettings(other, App().DocumentsFolder, false));
    }
    fillOrder(wizard_->order(), number);
    wizard_->OfferedNumber = offered;
    const TCommitSummary summary = BuildNewOrderSummary(db(), *wizard_, WizardModes(), TItemsMasks());
    QList<int> written;
    QVERIFY(FinishOrderWizard(db(), *wizard_, WizardModes(), summary.Supplier, App().Settings,
                              App().DocumentsFolder, written));
    TSettings reread;
    LoadPONumberSettings(reread, App().DocumentsFolder);
    QCOMPARE(reread.NextPurchaseOrderNo, expected);
}

void TstOrderCommit::numberTakenMeanwhileIsRefused()
{
    // Another computer stored PO-1001 after step 1 checked it.
    fillOrder(wizard_->order(), QStringLiteral("po-1001"));
    const QList<qint64> before = counts();
    QString error;
    QVERIFY(!CommitOrder(db(), *wizard_, TSupplierDecision(), TCommitOptions(), &error));
    QVERIFY2(error.contains("po-1001"), qPrintable(error));
    QCOMPARE(counts(), before);
    // A quote request of that number is another kind: it passes.
    wizard_->order().Quote = true;
    wizard_->order().QuoteNumber = QStringLiteral("PO-1001");
    // Quote numbers are checked only against quotes, so the purchase order's number is free for a
    // quote request.
    QVERIFY(!CommitNumberInUse(db(), wizard_->order()));
}

void TstOrderCommit::newSupplierIsAddedAndNoTwinIsTouched()
{
    // A twin: the same contact and company as supplier 1, another row.
    QVERIFY(exec("insert into Customers (SalesContact, CompanyName, AccountNumber, City) select SalesContact, "
                 "CompanyName, 'TWIN', 'Twinton' from Customers where SupplierID = 1"));
    const int twin = int(count("Customers"));
    TOrder &o = wizard_->order();
    fillOrder(o, QStringLiteral("PO-5002"));
    // Changing the account, city and notes makes the summary keep supplier 1 but flag the account
    // change and list change codes 'g' and 'q'.
    o.AccountNumber = QStringLiteral("ACC-NEW");
    o.City = QStringLiteral("Newtown");
    o.Notes = QStringLiteral("Don't call before 9 o'clock");
    const TCommitSummary summary = BuildNewOrderSummary(db(), *wizard_, WizardModes(), TItemsMasks());
    QVERIFY(summary.Supplier.ExistingSupplier);
    QVERIFY(summary.Supplier.AccountNumberChanged);
    QVERIFY(summary.Supplier.SupplierChangeCodes.contains('g'));
    QVERIFY(summary.Supplier.SupplierChangeCodes.contains('q'));
    QString error;
    QVERIFY2(CommitOrder(db(), *wizard_, summary.Supplier, TCommitOptions(), &error), qPrintable(error));

    Query s(db(), QStringLiteral("select SupplierID, AccountNumber, City, Notes from Customers where SupplierID in "
                                 "(1, :twin) order by SupplierID"));
    s.bind(QStringLiteral(":twin"), twin);
    QVERIFY(s.exec() && s.next());
    // Supplier 1's row takes the new values, the twin keeps its own, and the order stays with
    // supplier 1.
    QCOMPARE(s.text("AccountNumber"), QStringLiteral("ACC-NEW"));
    QCOMPARE(s.text("City"), QStringLiteral("Newtown"));
    QCOMPARE(s.text("Notes"), QStringLiteral("Don't call before 9 o'clock"));
    QVERIFY(s.next());
    QCOMPARE(s.text("AccountNumber"), QStringLiteral("TWIN"));
    QCOMPARE(s.text("City"), QStringLiteral("Twinton"));
    Query order(db(), QStringLiteral("select SupplierID from SupplierOrders where OrderID = :id"));
    order.bind(QStringLiteral(":id"), o.OrderID);
    QVERIFY(order.first());
    QCOMPARE(order.integer("SupplierID"), 1);
}

void TstOrderCommit::twoIdenticalLinesGiveOneNewProduct()
{
    TOrder &o = wizard_->order();
    fillOrder(o, QStringLiteral("PO-5003"));
    // With fillOrder's line, there are now three N-1 lines for supplier 1: two at 1234.5 and one
    // at 99.
    addLine(o, -1, QStringLiteral("N-1"), QStringLiteral("Lock nuts M6"), 1234.5, 3);
    // The same product at another price is shown but collected once.
    addLine(o, -1, QStringLiteral("N-1"), QStringLiteral("Lock nuts M6"), 99.0, 1);
    const TCommitSummary summary = BuildNewOrderSummary(db(), *wizard_, WizardModes(), TItemsMasks());
    // Only one new product is collected, at the price of the first line met. The four lines are
    // shown as three rows: row 1 is marked as a new product and row 2 as an existing one.
    QCOMPARE(summary.NewProducts.size(), 1);
    QCOMPARE(summary.NewProducts.first().Price, 1234.5);
    QCOMPARE(summary.ProductRows.size(), 3);
    QCOMPARE(summary.ProductRows[1].Icon, int(IconNewProduct));
    QCOMPARE(summary.ProductRows[2].Icon, int(IconExistingProduct));
    const qint64 products = count("Products");
    QString error;
    QVERIFY2(CommitOrder(db(), *wizard_, summary.Supplier, TCommitOptions(), &error), qPrintable(error));
    // The commit adds exactly one Products row, at 1234.5 for supplier 1.
    QCOMPARE(count("Products"), products + 1);
    QCOMPARE(count("Products where OrderCode = 'N-1' and Price = 1234.5 and SupplierID = 1"), 1);
}

void TstOrderCommit::multipleQuoteRunWritesOneRequestPerSupplier()
{
    // The number file offers quote 12. PrepareNewOrder is called after the modes are set.
    writeNumberFile(1, 12);
    wizard_->Modes.QuoteMode = true;
    wizard_->Modes.MultiQuoteMode = true;
    wizard_->PrepareNewOrder(App().Settings, Now);
    TOrder &o = wizard_->order();
    o.OrderName = QStringLiteral("Fixings");
    o.OrderDiscount = 0;
    addStage(o.ProgressChart(), QStringLiteral("Order Authorised"));
    // Product 1 belongs to supplier 1 only.
    addLine(o, 1, QStringLiteral("A-100"), QStringLiteral("Hex bolts M6"), 0.25, 100);
    wizard_->OfferedNumber = QStringLiteral("Q-00012");
    // Four requests, one of them to supplier 99, which the database does not have. The number
    // column starts empty and is filled by NumberQuoteRequests.
    wizard_->QuoteRequests = {{1, QStringLiteral("Alder Components Ltd, acc"), QString()},
                              {99, QStringLiteral("Gone Ltd, x"), QString()},
                              {2, QStringLiteral("Birch Office Supply, acc"), QString()},
                              {3, QStringLiteral("Cedar Tools, acc"), QString()}};
    // With four rows, the numbers are Q-00012-1 to Q-00012-4, by position.
    NumberQuoteRequests(wizard_->QuoteRequests, QStringLiteral("Q-"), 12);
    WizardModes modes;
    modes.QuoteMode = modes.MultiQuoteMode = true;
    const TCommitSummary summary = BuildNewOrderSummary(db(), *wizard_, modes, TItemsMasks());
    // The summary shows one supplier row with a child per request and no total rows in this mode.
    QCOMPARE(summary.SupplierRows.size(), 1);
    QCOMPARE(summary.SupplierRows.first().Children.size(), 4);
    QVERIFY(summary.TotalRows.isEmpty());

    QList<int> written;
    // The run still succeeds. The missing supplier costs only its own request, and the message
    // names it before the colon.
    QVERIFY(FinishOrderWizard(db(), *wizard_, modes, summary.Supplier, App().Settings, App().DocumentsFolder, written));
    // The missing supplier is reported by name; the others are kept.
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY2(messages_->texts().first().contains("Gone Ltd: "), qPrintable(messages_->texts().first()));

    Query q(db(), QStringLiteral("select OrderID, SupplierID, QuoteNumber, MasterStatesID from SupplierOrders where "
                                 "Quote <> 0 and OrderID > :last order by OrderID"));
    q.bind(QStringLiteral(":last"), TestDb::Sample::OrderCount);
    QVERIFY(q.exec());
    QList<int> suppliers;
    QStringList numbers;
    QSet<qint64> masters;
    QList<int> stored;
    while (q.next()) {
        stored << int(q.integer("OrderID"));
        suppliers << int(q.integer("SupplierID"));
        numbers << q.text("QuoteNumber");
        masters.insert(q.integer("MasterStatesID"));
        Query lines(db(), QStringLiteral("select i.StatesID, p.SupplierID from OrderItems i left join Products p on "
                                         "p.ProductID = i.ProductID where i.CustomerOrdersID = :id"));
        lines.bind(QStringLiteral(":id"), q.integer("OrderID"));
        QVERIFY(lines.first());
        // Each request's line is a product of its own supplier.
        QCOMPARE(lines.integer("SupplierID"), q.integer("SupplierID"));
        masters.insert(lines.integer("StatesID"));
    }
    QCOMPARE(suppliers, (QList<int>{1, 2, 3}));
    // The numbers keep their positions: the missing second request leaves a gap and the rest are
    // not renumbered.
    QCOMPARE(numbers, (QStringList{"Q-00012-1", "Q-00012-3", "Q-00012-4"}));
    // Each of the three requests gets its own order chart and its own line chart: six distinct
    // States keys.
    QCOMPARE(masters.size(), 6);
    TSettings reread;
    LoadPONumberSettings(reread, App().DocumentsFolder);
    // The whole run takes one quote number, so the file moves from 12 to 13 only.
    QCOMPARE(reread.NextQuoteNo, 13);
    // The caller is given every request written, for their PDFs.
    QCOMPARE(written, stored);
    // The record ends carrying the last request written.
    QCOMPARE(wizard_->order().SupplierID, 3);
}

void TstOrderCommit::quoteRequestNumbering()
{
    // A single request takes the plain number, with no position suffix.
    QList<TQuoteRequestTarget> rows{{1, "A", ""}};
    NumberQuoteRequests(rows, QStringLiteral("Q-"), 12);
    QCOMPARE(rows[0].QuoteNumber, QStringLiteral("Q-00012"));
    rows << TQuoteRequestTarget{2, "B", "typed"} << TQuoteRequestTarget{3, "C", ""};
    // With several rows, every number is replaced by the base plus the 1-based position. Even the
    // typed "typed" becomes Q-00012-2.
    NumberQuoteRequests(rows, QStringLiteral("Q-"), 12);
    QCOMPARE(rows[0].QuoteNumber, QStringLiteral("Q-00012-1"));
    QCOMPARE(rows[1].QuoteNumber, QStringLiteral("Q-00012-2"));
    QCOMPARE(rows[2].QuoteNumber, QStringLiteral("Q-00012-3"));
    rows.removeAt(1);
    // After a row is removed, the numbering is redone from the rows that remain, so there is no
    // gap.
    NumberQuoteRequests(rows, QStringLiteral("Q-"), 12);
    QCOMPARE(rows[0].QuoteNumber, QStringLiteral("Q-00012-1"));
    QCOMPARE(rows[1].QuoteNumber, QStringLiteral("Q-00012-2"));
}

void TstOrderCommit::typedQuoteNumbersAreCheckedAgainstEachOther_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("problemStart");
    QTest::addRow("distinct and unused") << QStringList{"Q-1", "Q-2"} << "";
    // The problem names the supplier of the row with the empty number: "B", the second row.
    QTest::addRow("one empty") << QStringList{"Q-1", ""} << "Please enter a valid Quote Request No. for Supplier: B";
    // Numbers equal but for case clash, and the message names the later spelling.
    QTest::addRow("the same twice, in any case") << QStringList{"Q-1", "q-1"} << "The Quote Request No. q-1 is given";
    QTest::addRow("used by a stored quote request") << QStringList{"QR-2001"} << "Purvexa has detected";
    // A number used only by a purchase order is no problem for a quote request.
    QTest::addRow("used only by a purchase order") << QStringList{"PO-1001"} << "";
}

void TstOrderCommit::typedQuoteNumbersAreCheckedAgainstEachOther()
{
    QFETCH(QStringList, numbers);
    QFETCH(QString, problemStart);
    QList<TQuoteRequestTarget> rows;
    for (int i = 0; i < numbers.size(); ++i)
        rows << TQuoteRequestTarget{i + 1, QString(QChar('A' + i)), numbers[i]};
    const QString problem = QuoteRequestsProblem(db(), rows);
    if (problemStart.isEmpty())
        QCOMPARE(problem, QString());
    else
        QVERIFY2(problem.startsWith(problemStart), qPrintable(problem));
}

void TstOrderCommit::editedOrderCountsRemovedAndAddedLines()
{
    wizard_->Modes.ExistingOrder = true;
    TOrder &o = wizard_->order();
    o.OrderID = 1;
    o.PurchaseOrderNo = QStringLiteral("PO-1001");
    wizard_->LoadedBasics.Number = QStringLiteral("PO-1001");
    wizard_->LoadedBasics.OrderItemIDs = {11, 12, 13};
    addLine(o, 1, "A-100", "Hex bolts M6", 1, 1).OrderItemsID = 11;
    addLine(o, 2, "A-200", "Washers M6", 1, 1);
    WizardModes modes;
    modes.ExistingOrder = true;
    const TCommitSummary summary = BuildEditedOrderSummary(*wizard_, modes, TItemsMasks());
    QCOMPARE(summary.ProductRows.size(), 1);
    QCOMPARE(summary.ProductRows[0].Text, QStringLiteral("<html>Order Items: <font color=clRed>Changed</font>"));
    QCOMPARE(summary.ProductRows[0].Children,
             (QStringList{"<html>Deletions: <font color=\"clRed\">2</font>",
                          "<html>Additions: <font color=\"clRed\">1</font>"}));
    // The order number was not changed: the basics list what was.
    QVERIFY(!summary.SupplierRows[0].Children.join("").contains("Purchase Order No."));
}

void TstOrderCommit::editedOrderIsWrittenOverItsRow()
{
    // Order 1 has two lines; one is kept with a new price, one removed, one added.
    Query ids(db(), QStringLiteral("select OrderItemsID, StatesID from OrderItems where CustomerOrdersID = 1 order by "
                                   "OrderItemsID"));
    QVERIFY(ids.exec());
    QList<int> items;
    QList<int> states;
    while (ids.next()) {
        items << int(ids.integer("OrderItemsID"));
        states << int(ids.integer("StatesID"));
    }
    QCOMPARE(items.size(), 2);
    wizard_->Modes.ExistingOrder = true;
    TOrder &o = wizard_->order();
    // fillOrder's number equals the loaded one, so the order is written over row 1 rather than
    // checked as a new number.
    fillOrder(o, QStringLiteral("PO-1001"));
    o.OrderID = 1;
    // Drops fillOrder's two lines, so only the edited lines below remain.
    o.Items.clear();
    // Keeping the first line's key marks it as the same line, updated with the new price 0.3. The
    // second line has no key, so it is added. The stored second line, not listed, is to be
    // removed.
    addLine(o, 1, "A-100", "Hex bolts M6", 0.3, 50).OrderItemsID = items[0];
    addLine(o, 2, "A-200", "Washers M6", 0.1, 70);
    wizard_->LoadedBasics.Number = QStringLiteral("PO-1001");
    wizard_->LoadedBasics.OrderItemIDs = items;
    TCommitOptions options;
    options.Modes.ExistingOrder = true;
    const qint64 orders = count("SupplierOrders");
    QString error;
    QVERIFY2(CommitOrder(db(), *wizard_, TSupplierDecision(), options, &error), qPrintable(error));
    QCOMPARE(count("SupplierOrders"), orders);
    QCOMPARE(count("OrderItems where CustomerOrdersID = 1"), 2);
    // The removed line's row is deleted, and so is its own States row.
    QCOMPARE(count(QStringLiteral("OrderItems where OrderItemsID = %1").arg(items[1])), 0);
    QCOMPARE(count(QStringLiteral("States where StateID = %1").arg(states[1])), 0);
    QCOMPARE(count(QStringLiteral("OrderItems where OrderItemsID = %1 and Price = 0.3").arg(items[0])), 1);
    // The name's quote mark is doubled in this SQL literal, which matches the name as stored.
    QCOMPARE(count("SupplierOrders where OrderID = 1 and OrderName = 'Bolts for the O''Neil job'"), 1);
}

void TstOrderCommit::raisedTotalNeedsANewAuthorisation_data()
{
    // The loaded order holds 50 bolts. More bolts raises the total and clears the authorisation.
    // The same or fewer keeps it.
    QTest::addColumn<double>("quantity");
    QTest::addColumn<bool>("authorised");
    QTest::addRow("more bolts") << 60.0 << false;
    QTest::addRow("the same") << 50.0 << true;
    QTest::addRow("fewer bolts") << 40.0 << true;
}

void TstOrderCommit::raisedTotalNeedsANewAuthorisation()
{
    QFETCH(double, quantity);
    QFETCH(bool, authorised);
    Query ids(db(), QStringLiteral("select OrderItemsID from SupplierOrders join OrderItems on CustomerOrdersID = "
                                   "OrderID where OrderID = 1 order by OrderItemsID"));
    QVERIFY(ids.exec());
    QList<int> items;
    while (ids.next())
        items << int(ids.integer("OrderItemsID"));
    wizard_->Modes.ExistingOrder = true;
    TOrder &o = wizard_->order();
    fillOrder(o, QStringLiteral("PO-1001"));
    o.OrderID = 1;
    o.Items.clear();
    TOrderItem &line = addLine(o, 1, "A-100", "Hex bolts M6", 0.3, 50);
    line.OrderItemsID = items.value(0);
    // The order starts authorised, with a user and a date from yesterday.
    o.OrderAuthorised = true;
    o.OrderAuthorisedBy = 1;
    o.OrderAuthorisedDate = Now.addDays(-1);
    // The totals for 50 bolts are the baseline stored as the loaded total. The quantity is changed
    // only after that, so the commit compares the new total with the old.
    CalcOrderTotals(o);
    wizard_->LoadedBasics.OrderTotal = o.OrderTotal;
    wizard_->LoadedBasics.Number = QStringLiteral("PO-1001");
    wizard_->LoadedBasics.OrderItemIDs = items;
    line.Quantity = quantity;
    TCommitOptions options;
    options.Modes.ExistingOrder = true;
    QString error;
    QVERIFY2(CommitOrder(db(), *wizard_, TSupplierDecision(), options, &error), qPrintable(error));
    QCOMPARE(o.OrderAuthorised, authorised);
    // The record and the stored row agree: a raised total clears the flag and leaves the date
    // null.
    QCOMPARE(count("SupplierOrders where OrderID = 1 and OrderAuthorised <> 0"), authorised ? 1 : 0);
    QCOMPARE(count("SupplierOrders where OrderID = 1 and OrderAuthorisedDate is null"), authorised ? 0 : 1);
}

void TstOrderCommit::summaryIsRebuiltFromTheOrderAsItIsNow()
{
    TOrder &o = wizard_->order();
    fillOrder(o, QStringLiteral("PO-5004"));
    TCommitSummary first = BuildNewOrderSummary(db(), *wizard_, WizardModes(), TItemsMasks());
    // One new product and two line rows, from fillOrder's two lines.
    QCOMPARE(first.NewProducts.size(), 1);
    QCOMPARE(first.LineRows.size(), 2);
    // Back in the items step another new product was added.
    addLine(o, -1, QStringLiteral("N-2"), QStringLiteral("Spring washers"), 2, 2);
    // A second build sees the added line, so the summary does not keep lists from the first build.
    TCommitSummary again = BuildNewOrderSummary(db(), *wizard_, WizardModes(), TItemsMasks());
    QCOMPARE(again.NewProducts.size(), 2);
    QCOMPARE(again.LineRows.size(), 3);
    // The last total row differs because the extra line changed the total.
    QVERIFY(again.TotalRows.last().second != first.TotalRows.last().second);
}

void TstOrderCommit::summaryLinesAddUpToTheTotals_data()
{
    QTest::addColumn<QChar>("decimalMark");
    QTest::addColumn<QChar>("thousands");
    // The decimal and thousands marks are swapped between the two rows, so parsing that assumed
    // one of them would fail the other.
    QTest::addRow("en") << QChar('.') << QChar(',');
    QTest::addRow("de") << QChar(',') << QChar('.');
}

// What the user reads can be checked by hand: each line's quantity times the
// price shown is the amount shown, and the lines, the discount, the delivery
// and the tax add up to the totals shown beneath, tax in the totals' decimals.
void TstOrderCommit::summaryLinesAddUpToTheTotals()
{
    QFETCH(QChar, decimalMark);
    QFETCH(QChar, thousands);
    TItemsMasks masks;
    // Prices show up to three decimals and totals two. Tax has its own three-decimal mask.
    masks.PriceMask = QStringLiteral("#,##0.00#");
    masks.TaxMask = QStringLiteral("#,##0.000");
    masks.TotalsMask = QStringLiteral("#,##0.00");
    masks.Locale.decimalSeparator = decimalMark;
    masks.Locale.thousandSeparator = thousands;
    TOrder &o = wizard_->order();
    fillOrder(o, QStringLiteral("PO-5005"));
    o.Items.clear();
    // A 5% discount and 5 for delivery. The lines are 3 x 4.08 = 12.24, 7 x 5.20 = 36.40 and 1 x
    // 7.75 = 7.75, an item subtotal of 56.39.
    o.OrderDiscount = 5;
    o.DeliveryCost = 5;
    addLine(o, 1, QStringLiteral("565531"), QStringLiteral("Black pens"), 4.08, 3);
    addLine(o, 2, QStringLiteral("821277"), QStringLiteral("Red pens"), 5.20, 7);
    addLine(o, 3, QStringLiteral("189241"), QStringLiteral("Blue pens"), 7.75, 1);
    const TCommitSummary summary = BuildNewOrderSummary(db(), *wizard_, WizardModes(), masks);

    // An amount as shown, in cents; the decimals it shows in places.
    auto cents = [&](QString text, int *places = nullptr) {
        // Removes markup tags, the currency sign and the thousands mark. Then it counts the digits
        // after the decimal mark, swaps that mark for '.', and parses. For example, "1.234,50" in
        // the second row becomes 1234.50, giving 123450 and 2 places. Text that does not parse
        // gives -1.
        text.remove(QRegularExpression(QStringLiteral("<[^>]*>"))).remove(QLatin1Char('$')).remove(thousands);
        text = text.trimmed();
        if (places)
            *places = text.contains(decimalMark) ? int(text.size() - text.indexOf(decimalMark) - 1) : 0;
        bool ok = false;
        const double value = text.replace(decimalMark, QLatin1Char('.')).toDouble(&ok);
        return ok ? qRound64(value * 100) : -1;
    };
    QCOMPARE(summary.LineRows.size(), 3);
    qint64 lines = 0;
    for (const TSummaryLineRow &row : summary.LineRows) {
        // An amount reads like "3 x price = amount". Splitting on " x " and " = " yields quantity,
        // price and amount. The whole-number quantity parses whatever the locale.
        const QStringList parts = row.Amount.split(QRegularExpression(QStringLiteral(" x | = ")));
        QCOMPARE(parts.size(), 3);
        const qint64 amount = cents(parts[2]);
        // The quantity times the price shown, in cents, must equal the amount shown, for example 3
        // x 408 = 1224.
        QCOMPARE(qRound64(parts[0].toDouble() * cents(parts[1])), amount);
        lines += amount;
    }
    QMap<QString, QString> shown;
    for (const auto &row : summary.TotalRows)
        shown.insert(row.first.mid(6), row.second);
    const QStringList captions{"Item Subtotal:", "5% Discount", "Net Subtotal:", "Courier",
                               "Net Total:",     "Tax 1 Subtotal", "Order Total (including Tax):"};
    QCOMPARE(shown.size(), captions.size());
    for (const QString &c : captions)
        QVERIFY2(shown.contains(c), qPrintable(c + " | " + shown.keys().join('|')));
    QCOMPARE(cents(shown["Item Subtotal:"]), lines);
    QVERIFY(shown["5% Discount"].contains(QStringLiteral("-$")));
    // The discount is shown with a leading minus. The sign is removed and the amount subtracted
    // from the line sum to give the net subtotal.
    QCOMPARE(lines + cents(shown["5% Discount"].remove('-')) * -1, cents(shown["Net Subtotal:"]));
    QCOMPARE(cents(shown["Net Subtotal:"]) + cents(shown["Courier"]), cents(shown["Net Total:"]));
    int taxPlaces = 0;
    const qint64 tax = cents(shown["Tax 1 Subtotal"], &taxPlaces);
    // Tax is shown with two decimals although the tax mask has three.
    QCOMPARE(taxPlaces, 2);
    QCOMPARE(cents(shown["Net Total:"]) + tax, cents(shown["Order Total (including Tax):"]));
    // The total the order holds (and prints).
    QCOMPARE(cents(shown["Order Total (including Tax):"]), qRound64(o.OrderTotal * 100));
    // The first line's price 4.08 appears with the row's decimal mark, as 4.08 or 4,08.
    QVERIFY2(summary.LineRows[0].Amount.contains(QStringLiteral("4") + decimalMark + QStringLiteral("08")),
             qPrintable(summary.LineRows[0].Amount));
}

// The order document paints text, which needs the fonts of a GUI application.
QTEST_MAIN(TstOrderCommit)
#include "tst_ordercommit.moc"
