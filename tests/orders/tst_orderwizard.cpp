// The working order of the order wizard without its windows: the number
// offered, what Next finds missing, the duplicate check, what a copy and a
// conversion take over and start afresh, the supplier's discount, the
// conversion's record on the quote, the template lists and deletion, and the
// stage definitions written without ghost stages.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "orders/charttemplates.h"
#include "orders/orderwizard.h"
#include "orders/progresschart.h"
#include "orders/stageediting.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/fakeorderreference.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "chartfixture.h"

#include <QTest>

using namespace ChartFixture;

namespace {

// Runs the order wizard's non-window logic against a new, empty temporary database for each test,
// with the clock held at Now, default settings and a fake supplier and discount source. Number
// offers are computed from settings and from rows inserted straight into SupplierOrders. A wizard
// is created in each test and put into new, edit, copy or conversion mode through its Modes flags.
// It is then loaded with PrepareNewOrder or LoadExistingOrder and asked about duplicates,
// discounts or the prepared order. The template and stage-definition tests build
// TGraphicalStateChart objects and read back the rows they write, and a recording service counts
// the messages shown to the user.
const QDateTime Now(QDate(2025, 6, 10), QTime(9, 30));

using DbRows::execOk;

} // namespace

class TstOrderWizard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void numberOffer_data();
    void numberOffer();
    void missingBasicsInOrder();
    void duplicateNumbersCountOnlyTheSameKind_data();
    void duplicateNumbersCountOnlyTheSameKind();
    void editedNumberIsCheckedAgainstOtherOrders_data();
    void editedNumberIsCheckedAgainstOtherOrders();
    void copyStartsAfresh_data();
    void copyStartsAfresh();
    void conversionIsANewUnauthorisedPurchaseOrder();
    void supplierDiscount_data();
    void supplierDiscount();
    void editedSupplierIsReadAgain();
    void conversionNamesTheQuoteOnceAndCopiesMemos();
    void templatesOfAKind();
    void templateFilterMeansWhatIsTyped();
    void lastTemplateOfItsKindStays();
    void stageDefinitionsLeaveNoGhostStages();
    void renamedCompletedStageIsReviewed();

private:
    // Every wizard call and every direct insert goes through this connection, so the rows inserted
    // in a test are the ones that the number and duplicate checks see.
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    // A source order with two lines, one partly received, and a chart whose
    // first stage is completed.
    void makeSource(TOrder &source, bool quote);
    // Saves a chart with the given stage titles as a new template and returns its key, or -1 when
    // the save fails. The default mark is set afterwards by a direct update of the kind's default
    // column, not through SaveAsTemplate.
    int addTemplate(const QString &name, bool quote, bool isDefault, const QStringList &stages = {"One"});

    // Recreated in init() and dropped in cleanup(), so every test function starts with an empty
    // database and no recorded messages.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    // Handed to each wizard by reference and reset in init(), so suppliers and discounts added by
    // one test never reach the next.
    FakeOrderReference data_;
};

// Holds the clock at Now before any wizard runs, because creation, purchase-order and due dates
// are all compared against Now. A database that is not ready stops the test and shows its error
// text.
void TstOrderWizard::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(Now);
    // Settings are a shared global, so they are reset both here and in cleanup(); otherwise one
    // test's lead time or tax rate would leak into the next.
    App().Settings = TSettings();
    data_ = FakeOrderReference();
}

void TstOrderWizard::cleanup()
{
    // Passes an invalid QDateTime so that the time held in init() does not outlive the test.
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    messages_.reset();
    db_.reset();
}

// Each row gives the mode, both generate flags, the next number shared by both kinds, the stored
// rows and the expected offer. Worked: next 7 with prefix PO- gives PO-00007, padded to five
// digits, while 123456 already has six digits and is not cut. With PO-00007, -08, -09 and -11
// stored, the offer climbs past each taken number and stops at the first free one, PO-00010.
void TstOrderWizard::numberOffer_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("generatePO");
    QTest::addColumn<bool>("generateQuote");
    QTest::addColumn<int>("next");
    // Stored orders: "P:" a purchase order, "Q:" a quote request, and its number.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("text");
    const QStringList none;
    QTest::addRow("quote, next 7") << true << false << true << 7 << none << true << "QR-00007";
    QTest::addRow("quote, six digits in full") << true << false << true << 123456 << none << true << "QR-123456";
    QTest::addRow("purchase order, next 7") << false << true << false << 7 << none << true << "PO-00007";
    // In quote mode with only purchase-order numbering switched on, there is no automatic number
    // and the text stays empty.
    QTest::addRow("quote not numbered while orders are") << true << true << false << 7 << none << false << "";
    QTest::addRow("number file one behind") << false << true << true << 7 << QStringList{"P:PO-00007"} << true
                                            << "PO-00008";
    QTest::addRow("number file several behind")
        << false << true << true << 7 << QStringList{"P:PO-00008", "P:PO-00007", "P:PO-00009", "P:PO-00011"} << true
        << "PO-00010";
    // A stored lower-case po-00007 still blocks PO-00007, so the match ignores letter case.
    QTest::addRow("taken in other letter case") << false << true << true << 7 << QStringList{"P:po-00007"} << true
                                                << "PO-00008";
    QTest::addRow("a quote request's number is no order's")
        << false << true << true << 7 << QStringList{"Q:PO-00007"} << true << "PO-00007";
    // Only an exact prefix plus five digits of the same kind blocks the offer. PO-00006 is below
    // next, PO-7 lacks the padding, PO-00007A has a suffix and XPO-00007 has another prefix, so
    // PO-00007 stays free.
    QTest::addRow("older and typed numbers do not count")
        << false << true << true << 7 << QStringList{"P:PO-00006", "P:PO-7", "P:PO-00007A", "P:XPO-00007"} << true
        << "PO-00007";
    // QR-00008-1 and QR-00008-2 block QR-00008 as the base of a run, so once QR-00007 and that
    // base are taken the offer is QR-00009.
    QTest::addRow("quote number file behind, also as a run's base")
        << true << true << true << 7 << QStringList{"Q:QR-00007", "Q:QR-00008-1", "Q:QR-00008-2"} << true
        << "QR-00009";
    QTest::addRow("an order's number is no quote request's")
        << true << true << true << 7 << QStringList{"P:QR-00007"} << true << "QR-00007";
}

void TstOrderWizard::numberOffer()
{
    QFETCH(bool, quote);
    QFETCH(bool, generatePO);
    QFETCH(bool, generateQuote);
    QFETCH(int, next);
    QFETCH(QStringList, stored);
    QFETCH(bool, automatic);
    QFETCH(QString, text);
    // One prepared insert is rebound for each stored row. A P: row fills only PurchaseOrderNo, and
    // a Q: row fills only QuoteNumber with Quote set, so each number belongs to exactly one kind.
    Query insert(db(), QStringLiteral("insert into SupplierOrders (PurchaseOrderNo, QuoteNumber, Quote) "
                                      "values (:po, :quoteNo, :quote)"));
    for (const QString &row : stored) {
        const bool storedQuote = row.startsWith("Q:");
        insert.bind(":po", storedQuote ? QString() : row.mid(2))
            .bind(":quoteNo", storedQuote ? row.mid(2) : QString())
            .bind(":quote", storedQuote);
        QVERIFY2(insert.exec(), qPrintable(insert.errorText()));
    }
    // A fresh TSettings is passed explicitly instead of App().Settings. Both kinds get the same
    // next number, so each row's expected text depends only on the prefix.
    TSettings s;
    s.GeneratePurchaseOrderNo = generatePO;
    s.GenerateQuoteNo = generateQuote;
    s.PurchaseOrderPrefix = QStringLiteral("PO-");
    s.QuotePrefix = QStringLiteral("QR-");
    s.NextPurchaseOrderNo = next;
    s.NextQuoteNo = next;
    const TNumberOffer offer = OfferOrderNumber(db(), s, quote);
    QCOMPARE(offer.Automatic, automatic);
    QCOMPARE(offer.Text, text);
}

void TstOrderWizard::missingBasicsInOrder()
{
    // With every argument empty, all four messages come back in the order the fields are asked
    // for, and the last one asks for the purchase order number.
    const QStringList missing = MissingBasics(false, QString(), false, QString(), false);
    QCOMPARE(missing, (QStringList{"Please select a Supplier.", "Please enter your Order Description.",
                                   "Please enter a Delivery Address for your Order.",
                                   "Please enter your Purchase Order Number."}));
    // Filling the first three arguments leaves only the number message, and the fifth argument
    // switches it from purchase order to quote request.
    QCOMPARE(MissingBasics(true, "x", true, QString(), true), QStringList{"Please enter your Quote Request Number."});
    // The joined text uses CR-LF line ends: the heading is followed by three line breaks, then
    // each entry by one.
    QCOMPARE(MissingBasicsMessage({"A", "B"}),
             QStringLiteral("Please enter the following information before continuing with your Order:\r\n\r\n\r\nA\r\nB\r\n"));
    QVERIFY(MissingBasics(true, "x", true, "1", false).isEmpty());
}

// Stored rows: key 1 is a quote with QuoteNumber N-1 and no purchase number, and key 2 is an order
// with PO-9. A purchase-order check looks only at purchase numbers and ignores case, so po-9 is in
// use but N-1 is not. A quote check looks only at quote numbers.
void TstOrderWizard::duplicateNumbersCountOnlyTheSameKind_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("inUse");
    QTest::addRow("purchase-order number used only by a quote") << false << "N-1" << false;
    QTest::addRow("quote number used by a quote") << true << "N-1" << true;
    QTest::addRow("purchase-order number in use, other case") << false << "po-9" << true;
    QTest::addRow("quote number used only by an order") << true << "PO-9" << false;
    QTest::addRow("a number nobody uses") << false << "PO-10" << false;
}

void TstOrderWizard::duplicateNumbersCountOnlyTheSameKind()
{
    QFETCH(bool, quote);
    QFETCH(QString, number);
    QFETCH(bool, inUse);
    QVERIFY(execOk("insert into SupplierOrders (OrderID, PurchaseOrderNo, QuoteNumber, Quote) values "
                 "(1, '', 'N-1', 1), (2, 'PO-9', '', 0)"));
    TOrderWizard wizard(data_, db());
    wizard.Modes.QuoteMode = quote;
    wizard.PrepareNewOrder(App().Settings, Now);
    wizard.SetBasics(number, "Bolts", Now, QString());
    // failed starts out true, so the check below proves that NumberInUse cleared it rather than
    // leaving it untouched.
    bool failed = true;
    QCOMPARE(wizard.NumberInUse(&failed), inUse);
    QVERIFY(!failed);
    // A new order always has its number checked, unlike an edited order that keeps its number.
    QVERIFY(wizard.ChecksDuplicateNumber());
}

// The edited order is key 42 with PO-3 and QR-3. Key 43 is a quote with QR-9, and key 44 is an
// order with PO-9. Keeping the loaded number skips the check, so checked is false. Any other
// number is checked, and only a match of the same kind on another key counts as in use.
void TstOrderWizard::editedNumberIsCheckedAgainstOtherOrders_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("inUse");
    QTest::addRow("order keeps its number") << false << "PO-3" << false << false;
    QTest::addRow("order takes another order's number") << false << "PO-9" << true << true;
    QTest::addRow("order takes it in another case") << false << "po-9" << true << true;
    QTest::addRow("order takes a quote's number") << false << "QR-9" << true << false;
    QTest::addRow("order takes a free number") << false << "PO-10" << true << false;
    QTest::addRow("quote keeps its number") << true << "QR-3" << false << false;
    QTest::addRow("quote takes another quote's number") << true << "QR-9" << true << true;
}

void TstOrderWizard::editedNumberIsCheckedAgainstOtherOrders()
{
    QFETCH(bool, quote);
    QFETCH(QString, number);
    QFETCH(bool, checked);
    QFETCH(bool, inUse);
    TOrder source;
    makeSource(source, quote);
    QVERIFY(execOk("insert into SupplierOrders (OrderID, PurchaseOrderNo, QuoteNumber, Quote) values "
                   "(42, 'PO-3', 'QR-3', 0), (43, '', 'QR-9', 1), (44, 'PO-9', '', 0)"));
    // In quote mode, row 42 is turned into a quote without a purchase number so that it matches
    // the quote source that makeSource builds.
    if (quote)
        QVERIFY(execOk("update SupplierOrders set Quote = 1, PurchaseOrderNo = '' where OrderID = 42"));
    TOrderWizard wizard(data_, db());
    wizard.Modes.QuoteMode = quote;
    // Loading without copy mode keeps key 42, so row 42 is the order being edited.
    wizard.LoadExistingOrder(source, false, Now);
    wizard.SetBasics(number, "Drills", Now, QString());
    QCOMPARE(wizard.ChecksDuplicateNumber(), checked);
    bool failed = true;
    // Its own row never counts.
    QCOMPARE(wizard.NumberInUse(&failed), inUse);
    QVERIFY(!failed);
}

void TstOrderWizard::makeSource(TOrder &source, bool quote)
{
    // The order's States row has stage one completed twenty days before Now and stage two
    // untouched. The line gets its own single-stage row, completed five days before Now.
    const int states = addStatesRow(db(), {{"Authorise", true, Now.addDays(-20), true}, {"Receive"}});
    const int lineStates = addStatesRow(db(), {{"Received", true, Now.addDays(-5)}});
    // Key 42 and supplier 3 match the rows other tests insert and the Cedar Tools supplier that
    // the discount test registers.
    source.OrderID = 42;
    source.Quote = quote;
    source.SupplierID = 3;
    source.CompanyName = QStringLiteral("Cedar Tools");
    source.QuoteNumber = QStringLiteral("QR-3");
    source.QuoteDate = Now.addDays(-40);
    // A quote gets no purchase number or purchase-order date, so the copy and conversion tests can
    // see which fields start afresh.
    source.PurchaseOrderNo = quote ? QString() : QStringLiteral("PO-3");
    source.PurchaseOrderDate = quote ? QDateTime() : Now.addDays(-30);
    source.OrderCreationDate = Now.addDays(-40);
    source.OrderDueDate = Now.addDays(-2);
    source.OrderName = QStringLiteral("Drills");
    source.OrderAuthorised = true;
    source.OrderAuthorisedBy = 1;
    source.OrderAuthorisedDate = Now.addDays(-20);
    source.OrderCompleted = true;
    source.SupplierOrderNo = QStringLiteral("S-77");
    // Discount 5 is the value an edit keeps while the supplier is unchanged.
    source.OrderDiscount = 5;
    source.OrderCurrency = QStringLiteral("EUR");
    source.MasterStatesID = states;
    TOrderItem &line = source.addItem();
    line.OrderItemsID = 7;
    line.Quantity = 10;
    line.Price = 2.5;
    line.Tax1Rate = 20;
    line.ItemReceived = true;
    // 4 of 10 are received, so a copy has to clear a partial delivery, not only a full one.
    line.ItemQuantityReceived = 4;
    line.StatesID = lineStates;
}

void TstOrderWizard::copyStartsAfresh_data()
{
    QTest::addColumn<bool>("quote");
    QTest::addRow("purchase order") << false;
    QTest::addRow("quote request") << true;
}

void TstOrderWizard::copyStartsAfresh()
{
    QFETCH(bool, quote);
    // This lead time is set only so the due-date check below can tell it apart from the copy's own
    // rule.
    App().Settings.DefaultLeadTimeDays = 30;
    TOrder source;
    makeSource(source, quote);
    TOrderWizard wizard(data_, db());
    wizard.Modes.ExistingOrder = true;
    wizard.Modes.CopyMode = true;
    wizard.Modes.QuoteMode = quote;
    wizard.LoadExistingOrder(source, false, Now);
    wizard.PrepareCopy(Now);
    const TOrder &o = wizard.order();

    // -1 marks an order that has not been stored yet; the source key survives only as
    // SourceOrderID.
    QCOMPARE(o.OrderID, -1);
    QCOMPARE(wizard.SourceOrderID, 42);
    QCOMPARE(o.Quote, quote);
    QCOMPARE(o.OrderCreationDate, Now);
    // A fixed fortnight, not the default lead time.
    QCOMPARE(o.OrderDueDate, Now.addDays(14));
    if (quote) {
        QCOMPARE(o.PurchaseOrderNo, QString());
        QVERIFY(!o.PurchaseOrderDate.isValid());
        QCOMPARE(o.QuoteDate, Now);
    } else {
        // A copied purchase order keeps both numbers and the old quote date, but takes Now as its
        // purchase-order date.
        QCOMPARE(o.PurchaseOrderNo, QStringLiteral("PO-3"));
        QCOMPARE(o.PurchaseOrderDate, Now);
        QCOMPARE(o.QuoteNumber, QStringLiteral("QR-3"));
        QCOMPARE(o.QuoteDate, Now.addDays(-40));
    }
    // Its own authorisation, within the limits of whoever gives it, and
    // nothing received yet.
    QVERIFY(!o.OrderAuthorised);
    QCOMPARE(o.OrderAuthorisedBy, 0);
    QVERIFY(!o.OrderAuthorisedDate.isValid());
    QCOMPARE(int(o.Items.size()), 1);
    QVERIFY(!o.Items.front()->ItemReceived);
    QCOMPARE(o.Items.front()->ItemQuantityReceived, 0.0);
    QCOMPARE(o.Items.front()->Quantity, 10.0);
    // The line takes the order's supplier 3, although makeSource never set a supplier on the line.
    QCOMPARE(o.Items.front()->SupplierID, 3);
    // Status and supplier's order number start empty.
    QVERIFY(!o.OrderCompleted);
    QCOMPARE(o.SupplierOrderNo, QString());
    QCOMPARE(o.CompanyName, QStringLiteral("Cedar Tools"));
    // Stage definitions only.
    QCOMPARE(o.ProgressChart().count(), 2);
    QCOMPARE(o.ProgressChart().stage(0).StageTitle, QStringLiteral("Authorise"));
    QVERIFY(!o.ProgressChart().stage(0).Completed);
    QVERIFY(!o.Items.front()->chart().stage(0).Completed);
    // LoadedBasics is updated as well, rather than being left at the source's due date two days
    // before Now.
    QCOMPARE(wizard.LoadedBasics.OrderDueDate, Now.addDays(14));
}

void TstOrderWizard::conversionIsANewUnauthorisedPurchaseOrder()
{
    // Tax rate 1 is set to 17.5 and switched on, so the converted line visibly takes the current
    // setting instead of the source line's 20.
    App().Settings.TaxRate1 = 17.5;
    App().Settings.UseTaxRate1 = true;
    TOrder source;
    makeSource(source, true);
    TOrderWizard wizard(data_, db());
    wizard.Modes.ExistingOrder = true;
    wizard.Modes.CopyMode = true;
    wizard.Modes.ConvertMode = true;
    wizard.LoadExistingOrder(source, true, Now);
    wizard.PrepareConversion(Now, App().Settings);
    const TOrder &o = wizard.order();
    QVERIFY(!o.Quote);
    QCOMPARE(o.OrderID, -1);
    // The quote number is kept, while Quote becomes false and the key becomes -1.
    QCOMPARE(o.QuoteNumber, QStringLiteral("QR-3"));
    QCOMPARE(o.OrderCreationDate, Now);
    QCOMPARE(o.PurchaseOrderDate, Now);
    QVERIFY(!o.OrderAuthorised);
    // The quote request's currency stays.
    QCOMPARE(o.OrderCurrency, source.OrderCurrency);
    QVERIFY(!o.OrderCurrency.isEmpty());
    QCOMPARE(o.Items.front()->Tax1Rate, 17.5);
    QVERIFY(o.Items.front()->Tax1Used);
    // The price is unconfirmed again and the 4 received units are cleared.
    QVERIFY(!o.Items.front()->PriceConfirmed);
    QCOMPARE(o.Items.front()->ItemQuantityReceived, 0.0);
}

// Suppliers 3 and 4 store 12 and 8, supplier 5 stores 150, supplier 6 stores -10 and supplier 7
// stores nothing. A new order or a copy takes the chosen supplier's discount, and an edit keeps
// its own 5 unless the supplier changes. A value outside 0 to 100 gives 0 and exactly one message,
// and no stored value leaves a new order at -1.
void TstOrderWizard::supplierDiscount_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<double>("discount");
    // Told when the supplier's stored discount cannot be applied.
    QTest::addColumn<bool>("told");
    QTest::addRow("new order takes the supplier's") << "new" << 3 << 12.0 << false;
    QTest::addRow("edit keeps its own") << "edit" << 3 << 5.0 << false;
    QTest::addRow("edit with another supplier takes that one's") << "edit" << 4 << 8.0 << false;
    QTest::addRow("copy takes the supplier's") << "copy" << 3 << 12.0 << false;
    QTest::addRow("new order, the supplier's above 100: none") << "new" << 5 << 0.0 << true;
    QTest::addRow("edit with a supplier below 0: none") << "edit" << 6 << 0.0 << true;
    QTest::addRow("copy, the supplier's above 100: none") << "copy" << 5 << 0.0 << true;
    QTest::addRow("new order, no discount stored") << "new" << 7 << -1.0 << false;
}

void TstOrderWizard::supplierDiscount()
{
    QFETCH(QString, kind);
    QFETCH(int, chosen);
    QFETCH(double, discount);
    QFETCH(bool, told);
    data_.addSupplier(3, "Cedar Tools");
    data_.addSupplier(4, "Dogwood");
    data_.addSupplier(5, "Elm");
    data_.addSupplier(6, "Fir");
    data_.addSupplier(7, "Gum");
    data_.discounts = {{3, 12.0}, {4, 8.0}, {5, 150.0}, {6, -10.0}};
    TOrderWizard wizard(data_, db());
    if (kind == QLatin1String("new")) {
        wizard.PrepareNewOrder(App().Settings, Now);
        // A new order starts at -1, the same value that stays when supplier 7 has no stored
        // discount.
        QCOMPARE(wizard.order().OrderDiscount, -1.0);
    } else {
        TOrder source;
        makeSource(source, false);
        // Edit and copy use the same source and differ only in CopyMode, which is set before
        // LoadExistingOrder like the other Modes flags in these tests.
        wizard.Modes.CopyMode = kind == QLatin1String("copy");
        wizard.LoadExistingOrder(source, false, Now);
    }
    QVERIFY(wizard.ChooseSupplier(chosen));
    wizard.AcceptBasics();
    QCOMPARE(wizard.order().OrderDiscount, discount);
    QCOMPARE(messages_->messages.size(), told ? 1 : 0);
    if (told)
        QVERIFY(messages_->texts().constFirst().startsWith(
            QStringLiteral("The discount stored for the supplier \"%1\" is ").arg(wizard.order().CompanyName)));
    // Going through step 1 again changes nothing.
    wizard.AcceptBasics();
    QCOMPARE(wizard.order().OrderDiscount, discount);
    QCOMPARE(messages_->messages.size(), told ? 1 : 0);
}

void TstOrderWizard::editedSupplierIsReadAgain()
{
    data_.addSupplier(3, "Cedar Tools", "AC-1");
    TOrderWizard wizard(data_, db());
    wizard.PrepareNewOrder(App().Settings, Now);
    QVERIFY(wizard.ChooseSupplier(3));
    QCOMPARE(wizard.order().AccountNumber, QStringLiteral("AC-1"));
    // The supplier's details are edited in its dialog.
    data_.suppliers[0].AccountNumber = QStringLiteral("AC-2");
    // Choosing the same supplier again without the second argument keeps the details already read,
    // so AC-1 stays even though the fake's record now says AC-2.
    QVERIFY(wizard.ChooseSupplier(3));
    QCOMPARE(wizard.order().AccountNumber, QStringLiteral("AC-1"));
    // The second argument true reads the supplier again and picks up AC-2.
    QVERIFY(wizard.ChooseSupplier(3, true));
    QCOMPARE(wizard.order().AccountNumber, QStringLiteral("AC-2"));
    // -1 clears the supplier, leaving key -1 and an empty company name, and the call still
    // succeeds.
    QVERIFY(wizard.ChooseSupplier(-1));
    QCOMPARE(wizard.order().SupplierID, -1);
    QCOMPARE(wizard.order().CompanyName, QString());
}

void TstOrderWizard::conversionNamesTheQuoteOnceAndCopiesMemos()
{
    // Quotes 1 and 2 are the sources, and quote 2 already names PO-OLD. Orders 10 and 11 are the
    // purchase orders made from them.
    QVERIFY(execOk("insert into SupplierOrders (OrderID, PurchaseOrderNo, QuoteNumber, Quote) values "
                 "(1, '', 'QR-1', 1), (2, 'PO-OLD', 'QR-2', 1), (10, 'PO-10', 'QR-1', 0), (11, 'PO-11', 'QR-2', 0)"));
    QVERIFY(execOk("insert into Tasks (OrderID, TaskShort, TaskLong, Completed, CreatedDate) values "
                 "(1, 'Call', 'Call them', 0, '2025-01-01 10:00:00'), (2, 'Chase', '', 1, '2025-01-01 10:00:00')"));
    TOrder made;
    made.OrderID = 10;
    made.PurchaseOrderNo = QStringLiteral("PO-10");
    made.PurchaseOrderDate = Now;
    // RecordConversion takes the quote key and the new order. Afterwards quote 1 names PO-10,
    // while quote 2 keeps PO-OLD, so a quote that already names an order is left as it is.
    QVERIFY(RecordConversion(db(), 1, made, Now));
    made.OrderID = 11;
    made.PurchaseOrderNo = QStringLiteral("PO-11");
    QVERIFY(RecordConversion(db(), 2, made, Now));
    QCOMPARE(DbRows::texts("SupplierOrders", "PurchaseOrderNo", "OrderID"),
             (QStringList{"PO-10", "PO-OLD", "PO-10", "PO-11"}));
    // Each quote's task is copied once to its new order, keeping its short text and taking Now as
    // its creation date, and the original tasks stay. This happens for quote 2 too, even though
    // its PurchaseOrderNo was not replaced.
    Query q(db(), "select OrderID, TaskShort, CreatedDate from Tasks order by TaskID");
    QVERIFY(q.exec());
    QStringList memos;
    while (q.next())
        memos << QString::number(q.integer("OrderID")) + " " + q.text("TaskShort") + " " + q.text("CreatedDate");
    QCOMPARE(memos, (QStringList{"1 Call 2025-01-01 10:00:00", "2 Chase 2025-01-01 10:00:00",
                                 "10 Call 2025-06-10 09:30:00", "11 Chase 2025-06-10 09:30:00"}));
}

int TstOrderWizard::addTemplate(const QString &name, bool quote, bool isDefault, const QStringList &stages)
{
    TGraphicalStateChart chart;
    for (const QString &s : stages)
        chart.AddState(s, false, true, false, false, true, QString(), {}, {});
    int id = -1;
    // The fifth argument asks for a new row, and the new key comes back through id.
    if (!chart.SaveAsTemplate(db(), -1, false, name, true, quote, &id))
        return -1;
    if (isDefault)
        execOk(QStringLiteral("update OrderTemplates set %1 = 1 where OrderTemplatesID = %2")
                 .arg(quote ? "QuoteTemplateDefault" : "OrderTemplateDefault")
                 .arg(id));
    return id;
}

void TstOrderWizard::templatesOfAKind()
{
    addTemplate("Standard", false, true);
    addTemplate("Rush", false, false);
    addTemplate("Enquiry", true, true);
    QList<TOrderTemplateRow> rows;
    // Reading the order kind returns only the two order templates, and TemplateChoiceText adds the
    // "(Default Template)" suffix to the default one only.
    QVERIFY(ReadOrderTemplatesOfKind(false, rows, db()));
    QStringList shown;
    for (const TOrderTemplateRow &r : rows)
        shown << TemplateChoiceText(r);
    QCOMPARE(shown, (QStringList{"Standard (Default Template)", "Rush"}));
    QVERIFY(ReadOrderTemplatesOfKind(true, rows, db()));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(TemplateChoiceText(rows.first()), QStringLiteral("Enquiry (Default Template)"));
}

void TstOrderWizard::templateFilterMeansWhatIsTyped()
{
    addTemplate("100% parts", false, false);
    addTemplate("100 parts", false, false);
    addTemplate("A_B", true, false);
    addTemplate("AXB", true, false);
    QList<TOrderTemplateRow> rows;
    auto names = [&] {
        QStringList out;
        for (const TOrderTemplateRow &r : rows)
            out << r.Name;
        return out;
    };
    // The filter is matched literally and ignores case. % and _ are not wildcards, so "100%" finds
    // only "100% parts", and "a_" finds A_B but not AXB.
    QVERIFY(ReadOrderTemplates("100%", rows, db()));
    QCOMPARE(names(), QStringList{"100% parts"});
    QVERIFY(ReadOrderTemplates("a_", rows, db()));
    QCOMPARE(names(), QStringList{"A_B"});
    // Quote templates first, then by name.
    QVERIFY(ReadOrderTemplates("", rows, db()));
    // Worked order: the quote templates A_B and AXB come first, then the order templates, with
    // "100 parts" before "100% parts".
    QCOMPARE(names(), (QStringList{"A_B", "AXB", "100 parts", "100% parts"}));
}

void TstOrderWizard::lastTemplateOfItsKindStays()
{
    const int order1 = addTemplate("Standard", false, true);
    const int order2 = addTemplate("Rush", false, false);
    const int quote = addTemplate("Enquiry", true, true);
    // The only quote template cannot be deleted. Of the two order templates Rush can be, after
    // which Standard is the last of its kind and stays. Two rows remain, and no message is shown.
    QCOMPARE(DeleteOrderTemplate(quote, db()), TemplateDeletion::LastOfKind);
    QCOMPARE(DeleteOrderTemplate(order2, db()), TemplateDeletion::Deleted);
    QCOMPARE(DeleteOrderTemplate(order1, db()), TemplateDeletion::LastOfKind);
    QCOMPARE(DbRows::count("OrderTemplates"), 2);
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderWizard::stageDefinitionsLeaveNoGhostStages()
{
    // An old row: stage 2 empty, 3 to 5 still holding texts and progress.
    const int id = addStatesRow(db(), {{"One", true, Now}, {}, {"Three", true, Now}, {"Four"}, {"Five"}});
    TGraphicalStateChart chart;
    // Loading stops at the empty second title, so only One is in the chart, although groups 3 to 5
    // still hold texts.
    chart.LoadFromStates(db(), id, Now);
    QCOMPARE(chart.count(), 1);
    // The user adds stages: they come empty, not with the old texts.
    SetStageCount(chart, 4);
    QCOMPARE(chart.count(), 4);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(chart.stage(i).StageTitle, QString());
    chart.stage(1).StageTitle = QStringLiteral("Two");
    EndStagesAt(chart, 4);
    // Saving writes One and Two, then writes every group from 3 to 7 empty, both text and
    // completion, so the old Three and its completion are gone.
    QVERIFY(TGraphicalStateChart::SaveStageDefinitions(db(), chart, id));
    const QVariantMap r = statesRow(db(), id);
    QCOMPARE(r.value("State1Completed").toInt(), 1);
    QCOMPARE(r.value("State2Text").toString(), QStringLiteral("Two"));
    for (int n = 3; n <= 7; ++n) {
        QCOMPARE(r.value(QStringLiteral("State%1Text").arg(n)).toString(), QString());
        QCOMPARE(r.value(QStringLiteral("State%1Completed").arg(n)).toInt(), 0);
    }
    // Later, more stages again: still none of the old ones.
    TGraphicalStateChart again;
    again.LoadFromStates(db(), id, Now);
    QCOMPARE(again.count(), 2);
    // Growing the reloaded two-stage chart to five again gives empty titles at entries 2 to 4.
    SetStageCount(again, 5);
    for (int i = 2; i < 5; ++i)
        QCOMPARE(again.stage(i).StageTitle, QString());
}

void TstOrderWizard::renamedCompletedStageIsReviewed()
{
    // Stored stage 1 is completed, stage 2 is not completed but is e-mailed with a date, and stage
    // 3 is untouched.
    const int id = addStatesRow(db(), {{"One", true, Now}, {"Two", false, {}, false, true, Now}, {"Three"}});
    TGraphicalStateChart chart;
    chart.LoadFromStates(db(), id, Now);
    chart.stage(0).StageTitle = QStringLiteral("Uno");
    chart.stage(1).StageTitle = QStringLiteral("Dos");
    chart.stage(2).StageTitle = QStringLiteral("Tres");
    TStageProgressReview review;
    QVERIFY(ReviewStageProgress(db(), id, chart, review));
    // All three stages are renamed, but only the two with progress are reported: One, which is
    // completed, and Two, which is e-mailed. Three had no progress.
    QCOMPARE(review.Retitled.size(), 2);
    QCOMPARE(review.Retitled.at(0).Number, 1);
    QCOMPARE(review.Retitled.at(0).OldTitle, QStringLiteral("One"));
    QCOMPARE(review.Retitled.at(1).NewTitle, QStringLiteral("Dos"));
    // Only the confirmed one loses its progress.
    QVERIFY(TGraphicalStateChart::SaveStageDefinitions(db(), chart, id, {2}));
    const QVariantMap r = statesRow(db(), id);
    QCOMPARE(r.value("State1Completed").toInt(), 1);
    QCOMPARE(r.value("State2Emailed").toInt(), 0);
    QCOMPARE(r.value("State1Text").toString(), QStringLiteral("Uno"));
}

QTEST_GUILESS_MAIN(TstOrderWizard)
#include "tst_orderwizard.moc"
