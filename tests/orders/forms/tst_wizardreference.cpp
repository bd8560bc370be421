// The order wizard's steps over the program's reference data, on a real
// database file: step 1 chooses the supplier and goes on, step 2 lists the
// stored products with their prices, takes two of them and a stored
// delivery price, and shows the totals; the reference windows open from the
// steps' buttons and lists.

#include "core/appglobals.h"
#include "core/ponumbers.h"
#include "core/settings.h"
#include "core/database/query.h"
#include "core/translation.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/wizarddriver.h"
#include "orders/forms/wizarditems.h"
#include "orders/forms/wizardsteps.h"
#include "orders/orderitemsdata.h"
#include "orders/orderreferencedata.h"
#include "reference/defaultrows.h"
#include "core/database/dmorders.h"
#include "support/dbrows.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// A later step that goes on at once, so that step 2's Next is open.
class NextStep : public WizardStep
{
public:
    // Returning mrYes with no window lets driver.run() return as soon as step 2's Next is pressed.
    // Each test's checks then run after the whole wizard has finished.
    int exec() override { return mrYes; }
};

// Step 1 and step 2 as the program makes them; step 3 goes on at once.
void setSteps(TOrderWizardDriver &driver)
{
    // Step 1 is the program's own order form, wrapped in DialogStep so the driver can exec it like
    // any other step; it gets the owner the driver passes and the wizard being filled.
    driver.setStep(1, [](QWidget *owner, TOrderWizard &w, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<DialogStep<TfrmMainAddAnOrder>>(new TfrmMainAddAnOrder(owner, w));
    }, WizardModes());
    // ProgramOrderItemsData gives step 2 the program's item data, so its products tree and prices
    // are read from the sample database rows.
    driver.setStep(2, ItemsStepFactory(ProgramOrderItemsData()), WizardModes());
    driver.setStep(3, [](QWidget *, TOrderWizard &, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<NextStep>();
    }, WizardModes());
}

// Step 1 as the user goes through it: the first supplier (Alder) and an
// order's description, then Next; atStep2 acts on step 2, whose Next is
// then pressed.
void throughStep1(const std::function<void(TfrmAddASubItem *)> &atStep2)
{
    // onNextModal arms a handler for the next modal dialog to open, here step 1 once driver.run()
    // shows it.
    TestSupport::onNextModal([atStep2](QDialog *d) {
        auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
        QVERIFY(step1);
        // The supplier is chosen by selecting its tree row and the description is typed key by
        // key, as the user would; both are in place before Next is pressed.
        step1->treeContactList->setCurrentItem(step1->treeContactList->topLevelItem(0)); // Alder
        QTest::keyClicks(step1->edOrderName, QStringLiteral("Fixings"));
        // The handler for step 2 is armed before step 1's Next is clicked, so it is already
        // waiting when the step 2 dialog opens.
        TestSupport::onNextModal([atStep2](QDialog *d2) {
            auto *step2 = qobject_cast<TfrmAddASubItem *>(d2);
            QVERIFY(step2);
            atStep2(step2);
            // atStep2 runs first and Next comes after it, so everything atStep2 reads is taken
            // before the driver leaves step 2 for step 3.
            step2->btnNext->click();
        });
        step1->btnNext->click();
    });
}

} // namespace

class TstWizardReference : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fromStep1ToTheTotalsOfTwoProductsAndADelivery();
    void builtInDeliveryChargesFitAFirstOrder();
    void supplierDiscountOutsideTheRangeIsNotApplied_data();
    void supplierDiscountOutsideTheRangeIsNotApplied();
    void referenceWindowsOpenFromTheSteps_data();
    void referenceWindowsOpenFromTheSteps();

private:
    // Each test gets a fresh sample database, made in init and dropped in cleanup, so rows one
    // test inserts or updates are never seen by the next.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Collects the messages the wizard would show the user; tests read them through messages and
    // texts() instead of waiting on a dialog.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstWizardReference::init()
{
    // The old recorder is dropped before the new one is made, so two recorders never exist at the
    // same time.
    messages_.reset();
    messages_ = std::make_unique<RecordingMessageService>();
    // The Sample database holds the reference rows the tests rely on, among them the supplier
    // Alder Components Ltd and its three products.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Fixed separators keep formatted text predictable, for example "$37.00" in the totals and
    // "1,234.5" in the discount message.
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
    // Settings go back to their defaults first so nothing left by an earlier test leaks in; only
    // the values the totals and captions depend on are set after that.
    App().Settings = TSettings();
    TSettings &s = App().Settings;
    // Two decimal places for prices, tax and totals give the two-digit amounts the labels are
    // compared against.
    s.ProductPriceDP = 2;
    s.TaxDP = 2;
    s.TotalsDP = 2;
    s.TaxRate1Name = QStringLiteral("VAT");
    // A 20 % first tax rate on lines and delivery together: (37 + 8) × 20 / 100 = 9.00 in the
    // totals test.
    s.TaxRate1 = 20;
    s.UseTaxRate1 = true;
    // Purchase order numbers with prefix PO- starting at 7 give the "PO-00007" in step 2's
    // caption. SavePONumberSettings must succeed for that caption to hold.
    s.GeneratePurchaseOrderNo = true;
    s.PurchaseOrderPrefix = QStringLiteral("PO-");
    s.NextPurchaseOrderNo = 7;
    // The documents folder is made under the test database's own folder, so each test gets a
    // folder of its own.
    App().DocumentsFolder = db_->folder() + QStringLiteral("/docs/");
    QDir().mkpath(App().DocumentsFolder);
    QVERIFY(SavePONumberSettings(false));
    // Default rows for delivery address, carrier and payment method. Step 2 shows the default
    // carrier and payment method, hence "Fast Freight" and "Invoice". The 8 $ Courier charge is
    // the one comboDeliveryChange(0) turns into "$8.00".
    DbRows::exec(QStringLiteral("insert into ShippingAddresses (CompanyName, ShippingDefault) values ('Depot', 1)"));
    DbRows::exec(QStringLiteral("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, "
                                "DeliveryPriceCurrency) values (8, 'Courier', '$')"));
    DbRows::exec(QStringLiteral("insert into Carriers (CompanyName, ContactName, CarrierDefault) values "
                                "('Fast Freight', 'Kim', 1)"));
    DbRows::exec(QStringLiteral("insert into PaymentMethod (PaymentMethodDescription, PaymentMethodDefault) values "
                                "('Invoice', 1)"));
}

void TstWizardReference::cleanup()
{
    db_.reset();
    messages_.reset();
}

void TstWizardReference::fromStep1ToTheTotalsOfTwoProductsAndADelivery()
{
    // The wizard works on the program's reference data over the orders connection, so both steps
    // read the temporary database set up in init.
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    TOrderWizardDriver driver(nullptr, wizard);
    setSteps(driver);

    QStringList totals;
    QString caption;
    // Values are only copied out inside the modal handler and compared after run() returns. A
    // failing QCOMPARE inside the lambda would return from the lambda alone, not from the test.
    throughStep1([&](TfrmAddASubItem *step2) {
        caption = step2->windowTitle();
        QTreeWidget *tree = step2->treeProductsList;
        // A single supplier node, Alder's. Its children are products and each product's first
        // child is the price line that gets selected.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem *alder = tree->topLevelItem(0);
        QCOMPARE(alder->childCount(), 3); // Hex bolts, Steel cable, Washers
        // A product row is expanded and its first child made current before the quantity is typed
        // and Add is pressed; the item is added from the current tree row.
        auto add = [&](int product, const char *quantity) {
            QTreeWidgetItem *row = alder->child(product);
            row->setExpanded(true);
            tree->setCurrentItem(row->child(0));
            step2->edProductQuantity->setText(QLatin1String(quantity));
            step2->elbtnAddNewSubitem->click();
        };
        add(0, "100"); // Hex bolts M6 at 0.25: 25
        add(1, "10");  // Steel cable at 1.20: 12
        // The delivery box's handler is called directly with index 0, the 8 Courier charge,
        // instead of going through the activated signal.
        step2->comboDeliveryChange(0);
        totals << step2->lblItemSubtotal->text() << step2->lblDeliveryAmount->text()
               << step2->lblTax1Subtotal->text() << step2->lblOrderTotal->text()
               << step2->lblCarrierChosen->text() << step2->lblPaymentMethod->text();
    });
    // run() returning true means the driver got through every step; the messages check then shows
    // any recorded text if something was reported.
    QVERIFY(driver.run());
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join(" | ")));
    // The caption carries the purchase order number built from prefix PO- and next number 7.
    QCOMPARE(caption, QStringLiteral("Add a new Order: PO-00007 - Step 2 of 4"));
    // 25 + 12 = 37; VAT 20 % on the lines (7.40) and on the delivery (1.60).
    QCOMPARE(totals, (QStringList{"$37.00", "$8.00", "$9.00", "$54.00", "Fast Freight", "Invoice"}));
    // The wizard's order must hold the same figures the labels showed: two lines, the delivery of
    // 8 and the total of 54.
    const TOrder &o = wizard.order();
    QCOMPARE(int(o.Items.size()), 2);
    // The second line, steel cable, keeps its product's unit label.
    QCOMPARE(o.Items[1]->OrderUnitsLabel, QStringLiteral("Metres"));
    QCOMPARE(o.DeliveryCost, 8.0);
    // Carrier and payment method IDs come from the default rows inserted in init.
    QVERIFY(o.CarrierID > 0);
    QVERIFY(o.PaymentMethodID > 0);
    QCOMPARE(o.OrderTotal, 54.0);
}

// A new database's delivery charges are in its default currency, so a first
// order takes them; a charge in another currency is refused and the box goes
// back to the charge the totals hold.
void TstWizardReference::builtInDeliveryChargesFitAFirstOrder()
{
    // The rows a new database gets, in the order the start-up adds them.
    DbRows::exec(QStringLiteral("delete from DeliveryPrices"));
    // Currencies are refilled below with $ as the default, so the order's currency is $ and only
    // the euro charge can fail to match it.
    DbRows::exec(QStringLiteral("delete from Currencies"));
    QVERIFY(AddDefaultCarriersAndDeliveryPrices(DbRows::db()));
    QVERIFY(AddDefaultCurrencies(QStringLiteral("$"), DbRows::db()));
    QStringList currencies;
    Query charges(DbRows::db(), QStringLiteral("select DeliveryPriceCurrency from DeliveryPrices"));
    QVERIFY(charges.exec());
    while (charges.next())
        currencies << charges.text(QStringLiteral("DeliveryPriceCurrency"));
    // All four built-in charges carry $, the currency passed as default to AddDefaultCurrencies.
    QCOMPARE(currencies, QStringList(4, QStringLiteral("$")));
    // The one charge in another currency, which the step should refuse.
    DbRows::exec(QStringLiteral("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, "
                                "DeliveryPriceCurrency) values (7, 'Euro Courier', '\u20AC')"));

    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    TOrderWizardDriver driver(nullptr, wizard);
    setSteps(driver);

    QString takenEntry, afterRefusal, deliveryShown, refusal;
    throughStep1([&](TfrmAddASubItem *step2) {
        QTreeWidgetItem *alder = step2->treeProductsList->topLevelItem(0);
        alder->child(0)->setExpanded(true);
        step2->treeProductsList->setCurrentItem(alder->child(0)->child(0));
        step2->edProductQuantity->setText(QStringLiteral("100"));
        step2->elbtnAddNewSubitem->click();
        // As the user picks an entry: the box shows it, then it is acted on.
        QComboBox *box = step2->comboDelivery;
        // An entry is matched by the end of its text, since each entry starts with its bracketed
        // price, as in "[$10.00] Express Carriage". QFAIL on no match returns only from this
        // lambda.
        auto pick = [box](const QString &description) {
            for (int i = 0; i < box->count(); ++i)
                if (box->itemText(i).endsWith(description)) {
                    box->setCurrentIndex(i);
                    // setCurrentIndex does not emit activated, so it is emitted by hand to reach
                    // the handler that reacts to the user's choice.
                    emit box->activated(i);
                    return;
                }
            QFAIL(qPrintable(description));
        };
        pick(QStringLiteral("] Express Carriage"));
        takenEntry = box->currentText();
        pick(QStringLiteral("] Euro Courier"));
        // value(0) yields an empty string when nothing was recorded, so the startsWith check below
        // fails and prints what was there.
        refusal = messages_->texts().value(0);
        // After the refusal the box is read again; it is expected to show the Express Carriage
        // entry once more.
        afterRefusal = box->currentText();
        deliveryShown = step2->lblDeliveryAmount->text();
    });
    QVERIFY(driver.run());
    QCOMPARE(takenEntry, QStringLiteral("[$10.00] Express Carriage"));
    QVERIFY2(refusal.startsWith(QStringLiteral("The Currency of the Delivery Price you have selected does not match")),
             qPrintable(refusal));
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(afterRefusal, takenEntry);
    QCOMPARE(deliveryShown, QStringLiteral("$10.00"));
    // The order keeps the 10 of Express Carriage, not the refused 7.
    QCOMPARE(wizard.order().DeliveryCost, 10.0);
}

void TstWizardReference::supplierDiscountOutsideTheRangeIsNotApplied_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("applied");
    QTest::addColumn<QString>("told");
    const QString en = QStringLiteral("The discount stored for the supplier \"Alder Components Ltd\" is %1 %, which is "
                                      "not between 0 and 100. It has not been applied: this order has no discount. "
                                      "Please correct the supplier's discount in its details.");
    // As an import or an older version stored them.
    QTest::addRow("150") << LanguageEnglish << 150.0 << 0.0 << en.arg("150");
    // en.arg puts in the stored value as the message prints it, with the separators set in init.
    QTest::addRow("-10") << LanguageEnglish << -10.0 << 0.0 << en.arg("-10");
    QTest::addRow("-1") << LanguageEnglish << -1.0 << 0.0 << en.arg("-1");
    // 1234.5 prints with the thousands separator as "1,234.5".
    QTest::addRow("1234.5") << LanguageEnglish << 1234.5 << 0.0 << en.arg("1,234.5");
    QTest::addRow("150, in German")
        << 8 << 150.0 << 0.0
        << QStringLiteral("Der f\u00fcr den Lieferanten \u201eAlder Components Ltd\u201c gespeicherte Rabatt betr\u00e4gt "
                          "150 % und liegt nicht zwischen 0 und 100. Er wurde nicht angewendet: Diese Bestellung hat "
                          "keinen Rabatt. Bitte korrigieren Sie den Rabatt in den Angaben des Lieferanten.");
    QTest::addRow("-10, in French")
        << 7 << -10.0 << 0.0
        << QStringLiteral("La remise enregistr\u00e9e pour le fournisseur \u00ab Alder Components Ltd \u00bb est de "
                          "-10 %, ce qui n\u2019est pas compris entre 0 et 100. Elle n\u2019a pas \u00e9t\u00e9 "
                          "appliqu\u00e9e : cette commande n\u2019a pas de remise. Veuillez corriger la remise dans "
                          "les informations du fournisseur.");
    // Those an order can apply, the bounds among them.
    QTest::addRow("100") << LanguageEnglish << 100.0 << 100.0 << QString();
    // Values in range are applied as stored and produce no message; 100 and 0 are both accepted as
    // bounds.
    QTest::addRow("12.5") << LanguageEnglish << 12.5 << 12.5 << QString();
    QTest::addRow("0") << LanguageEnglish << 0.0 << 0.0 << QString();
}

// A supplier whose stored discount no order can apply starts a new order
// without it, and the user is told so on going on from step 1; step 2 then
// shows no discount and the lines at their prices, never 100 % or 0 % in
// silence.
void TstWizardReference::supplierDiscountOutsideTheRangeIsNotApplied()
{
    QFETCH(int, language);
    QFETCH(double, stored);
    QFETCH(double, applied);
    QFETCH(QString, told);
    // The dictionary language is switched for this row. The scope guard restores English even when
    // a QVERIFY returns early.
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    // Alder's stored discount is overwritten with the row's value before the wizard loads the
    // supplier.
    Query update(DbRows::db(), QStringLiteral("update Customers set Discount = :d where CompanyName = :c"));
    update.bind(QStringLiteral(":d"), stored).bind(QStringLiteral(":c"), QStringLiteral("Alder Components Ltd"));
    QVERIFY(update.exec());
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    TOrderWizardDriver driver(nullptr, wizard);
    setSteps(driver);

    QStringList toldBeforeStep2;
    double boxShows = -1;
    QString subtotal;
    throughStep1([&](TfrmAddASubItem *step2) {
        toldBeforeStep2 = messages_->texts();
        // The discount box shows the discount the order applies, not the one stored.
        boxShows = step2->txtSupplierDiscount->value();
        QTreeWidgetItem *alder = step2->treeProductsList->topLevelItem(0);
        alder->child(0)->setExpanded(true);
        step2->treeProductsList->setCurrentItem(alder->child(0)->child(0));
        step2->edProductQuantity->setText(QStringLiteral("100")); // Hex bolts M6 at 0.25: 25
        step2->elbtnAddNewSubitem->click();
        subtotal = step2->lblItemSubtotal->text();
    });
    QVERIFY(driver.run());
    QCOMPARE(boxShows, applied);
    // The expected subtotal follows the applied discount on the 25 line: 100 % gives "$0.00", 0 %
    // gives "$25.00".
    QCOMPARE(subtotal, QStringLiteral("$%1").arg(25.0 * (100 - applied) / 100, 0, 'f', 2));
    QCOMPARE(wizard.order().OrderDiscount, applied);
    // The message must already be there when step 2 opens, so it was given on leaving step 1. The
    // next check shows that nothing was added after it.
    QCOMPARE(toldBeforeStep2, told.isEmpty() ? QStringList() : QStringList{told});
    QCOMPARE(messages_->texts(), toldBeforeStep2);
}

void TstWizardReference::referenceWindowsOpenFromTheSteps_data()
{
    // Each row names a button or combo box by objectName, and the objectName of the reference
    // window it should open.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("window");
    QTest::addRow("step 1: New Supplier...") << 1 << "btnNewSupplier" << "TfrmAddACustomer";
    QTest::addRow("step 1: Manage Suppliers...") << 1 << "btnManageSuppliers" << "TfrmManageCustomers";
    QTest::addRow("step 1: the delivery addresses' list") << 1 << "cboShippingAddress" << "TfrmManageShippingAddresses";
    QTest::addRow("step 1: the department codes' list") << 1 << "cboDepartmentCode" << "TfrmManageDepartmentCode";
    QTest::addRow("step 2: Add Product") << 2 << "tbiSingleSupplierAddProduct" << "TfrmAddAProduct";
    QTest::addRow("step 2: Manage Products") << 2 << "tbiSingleSupplierManageProducts" << "TfrmManageProducts";
    QTest::addRow("step 2: the carriers' list") << 2 << "comboCarrier" << "TfrmManageCarriers";
}

void TstWizardReference::referenceWindowsOpenFromTheSteps()
{
    QFETCH(int, step);
    QFETCH(QString, control);
    QFETCH(QString, window);
    TOrderWizard wizard(ProgramReferenceData(), TdmOrders::dbKavelund());
    std::unique_ptr<QDialog> form;
    // The step 1 form opens on its own. The step 2 form first needs an order prepared and supplier
    // 1 chosen, as the wizard would have done before reaching it.
    if (step == 1) {
        form = std::make_unique<TfrmMainAddAnOrder>(nullptr, wizard);
    } else {
        wizard.PrepareNewOrder(App().Settings, QDateTime::currentDateTime());
        QVERIFY(wizard.ChooseSupplier(1));
        form = std::make_unique<TfrmAddASubItem>(nullptr, wizard, WizardModes(), ProgramOrderItemsData());
    }
    QString opened;
    // The outer handler runs once form->exec() shows the form. The inner one catches the reference
    // window, records its objectName and closes it.
    TestSupport::onNextModal([&](QDialog *) {
        // The list's last entry is "Edit this list.".
        TestSupport::onNextModal([&](QDialog *d) {
            opened = d->objectName();
            d->reject();
        });
        // The control is looked up as a button first and otherwise as a combo box; a button must
        // be enabled for the click to mean anything.
        if (auto *button = form->findChild<QPushButton *>(control)) {
            QVERIFY(button->isEnabled());
            button->click();
        } else {
            auto *list = form->findChild<QComboBox *>(control);
            QVERIFY(list);
            // The last entry is both selected and activated, because the form reacts to activated.
            list->setCurrentIndex(list->count() - 1);
            emit list->activated(list->count() - 1);
        }
        // Rejecting the form ends form->exec(), so the comparison after it can run.
        form->reject();
    });
    form->exec();
    QCOMPARE(opened, window);
}

QTEST_MAIN(TstWizardReference)
#include "tst_wizardreference.moc"
