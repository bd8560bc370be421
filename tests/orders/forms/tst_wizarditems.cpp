// The order wizard's items step driven offscreen: the product trees with
// their price rows and search, the one currency of the order, quantity and
// tax-rate refusals, numbers typed in any language's form, the discount, the
// delivery price, the defaults of the delivery and payment methods, a
// conversion's unpriced lines, the totals panel, typed names in its captions,
// a failed catalogue read, and the step as the wizard runs it.

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/forms/wizarddriver.h"
#include "orders/forms/wizarditems.h"
#include "orders/forms/wizarditemscharges.h"
#include "orders/forms/wizardsteps.h"
#include "support/fakeorderreference.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/spokenlanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// The items step's reference data as a test gives it.
class FakeItemsReference : public OrderItemsReference
{
public:
    // Counts every read so tests can see a refresh read again. On failure it keeps the suppliers
    // but empties the products and returns false, which is why the failure test still finds three
    // supplier rows.
    bool readCatalogue(TItemsCatalogue &out) override
    {
        ++catalogueReads;
        out = catalogue;
        if (failCatalogue)
            out.products.clear();
        return !failCatalogue;
    }
    // Returns true as a successful read, with found telling whether the id exists. A later match
    // would overwrite an earlier one.
    bool readProduct(int productID, TItemsProduct &product, bool &found) override
    {
        found = false;
        for (const TItemsProduct &p : catalogue.products)
            if (p.ProductID == productID) {
                product = p;
                found = true;
            }
        return true;
    }
    // Every product's units label is "box", whatever the id, hence grid texts such as "2 box x
    // ...".
    QString orderUnitsLabel(int) override { return QStringLiteral("box"); }
    bool readDeliveryPrices(QList<TDeliveryPriceChoice> &out) override
    {
        out = deliveryPrices;
        return true;
    }
    bool readCarriers(QList<TCarrierChoice> &out) override
    {
        out = carriers;
        return true;
    }
    bool readPaymentMethods(QList<TPaymentMethodChoice> &out) override
    {
        out = paymentMethods;
        return true;
    }
    // Carrier ids are 40 plus the list index, so the first carrier is 40 and the second 41. -1
    // means no match.
    int findCarrierID(const QString &company, const QString &contact) override
    {
        for (int i = 0; i < carriers.size(); ++i)
            if (carriers[i].CompanyName == company && carriers[i].ContactName == contact)
                return 40 + i;
        return -1;
    }

    // Only the first price level gets a price and currency. Levels 2 and 3 stay 0 with no currency
    // until a test sets them. The returned reference points into the list, so it is used before
    // the next addProduct appends.
    TItemsProduct &addProduct(int id, int supplierID, const QString &description, double price,
                              const QString &currency)
    {
        TItemsProduct p;
        p.ProductID = id;
        p.SupplierID = supplierID;
        p.Description = description;
        // The order code is "C-" and the id, e.g. "C-2", which the unpriced-line message quotes.
        p.OrderCode = QStringLiteral("C-%1").arg(id);
        p.Price = {price, 0.0, 0.0};
        p.PriceCurrency = {currency, QString(), QString()};
        catalogue.products << p;
        return catalogue.products.last();
    }

    TItemsCatalogue catalogue;
    QList<TDeliveryPriceChoice> deliveryPrices;
    QList<TCarrierChoice> carriers;
    QList<TPaymentMethodChoice> paymentMethods;
    // Makes readCatalogue report failure.
    bool failCatalogue = false;
    int catalogueReads = 0;
};

} // namespace

class TstWizardItems : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void productTreesShowTheOfferedPriceLevels();
    void productSearchHidesAndExpands();
    void currencyMismatchIsLiftedOnceEveryLineIsRemoved();
    void quantityRefusals_data();
    void quantityRefusals();
    void typedNumbersReadInEveryForm_data();
    void typedNumbersReadInEveryForm();
    void lineTaxRate_data();
    void lineTaxRate();
    void discountRecalculatesAndKeepsTheSelection();
    void storedOrderDiscountOutsideTheRange_data();
    void storedOrderDiscountOutsideTheRange();
    void typedDiscountOutsideTheRangeIsRefused_data();
    void typedDiscountOutsideTheRangeIsRefused();
    void rateBoxKeepsARefusedRate_data();
    void rateBoxKeepsARefusedRate();
    void pendingChangesQuestion_data();
    void pendingChangesQuestion();
    void deliveryPriceRefusedBeforeAnyLine();
    void carrierAndPaymentDefaults_data();
    void carrierAndPaymentDefaults();
    void convertAsksForThePricesOfUnpricedLines();
    void quoteRequestLinesCarryNoPrice();
    void totalsMatchAnIndependentSum();
    void deliveryTaxTicksActOnTheirState_data();
    void deliveryTaxTicksActOnTheirState();
    void catalogueReadFailureIsReported();
    void everyInputIsLabelled();
    void typedNamesShowAsTyped_data();
    void typedNamesShowAsTyped();
    void captionsComeOutWholeInGerman();
    void wizardRunsTheStepAndBackKeepsIt();

private:
    // A dialog over the working order, shown (so it prepares itself).
    std::unique_ptr<TfrmAddASubItem> open(const WizardModes &modes = {});
    // Selects the row of a product (level 0) or of one of its prices.
    void choose(TfrmAddASubItem &dialog, int productID, int level, int page = 0);
    // Picks the tree page from the product's supplier: supplier 1 is the order's, so its products
    // are on page 0, and others are on the all-suppliers page 1. The lookup takes product ids as
    // positions plus one, in the order init adds them. It then types the quantity and presses Add.
    void addLine(TfrmAddASubItem &dialog, int productID, int level, const QString &quantity);
    // Maps a line's position to its grid row and makes it current, which loads the line into the
    // edit fields.
    void selectLine(TfrmAddASubItem &dialog, int position);

    // Records every message the step raises and hands out queued answers to its questions.
    std::unique_ptr<RecordingMessageService> messages_;
    FakeOrderReference orderData_;
    FakeItemsReference data_;
    std::unique_ptr<TOrderWizard> wizard_;
};

// Every test starts from English separators, fresh settings with two decimal places, and a
// catalogue of three suppliers: the third has no products. It also starts from an order in dollars
// with no discount chosen yet.
void TstWizardItems::init()
{
    messages_.reset();
    messages_ = std::make_unique<RecordingMessageService>();
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
    App().Settings = TSettings();
    TSettings &s = App().Settings;
    s.ProductPriceDP = 2;
    s.TaxDP = 2;
    s.TotalsDP = 2;
    s.TaxRate1Name = QStringLiteral("VAT");
    s.TaxRate2Name = QStringLiteral("Levy");
    s.TaxRate1 = 17.5;
    s.UseTaxRate1 = true;
    s.TaxRate2 = 5;
    // The levy starts off: only tests that tick it per line or for delivery bring it in.
    s.UseTaxRate2 = false;
    data_ = FakeItemsReference();
    data_.catalogue.suppliers = {{1, "Alder Components Ltd", "ACC-1", "Jo Alder", "jo@alder.example"},
                                 {2, "Birch Office Supply", "", "", ""},
                                 {3, "Cedar Tools", "", "", ""}};
    // The cable's third level is priced in euros with its own label. Its second level stays 0 with
    // no label, so it is never offered.
    TItemsProduct &cable = data_.addProduct(1, 1, "Steel cable", 10, QStringLiteral("£"));
    cable.Price[2] = 25;
    cable.PriceCurrency[2] = QStringLiteral("€");
    cable.PriceLabel[2] = QStringLiteral("Bulk");
    data_.addProduct(2, 1, "Hex bolts", 20, QStringLiteral("£"));
    data_.addProduct(3, 2, "Copier paper", 4, QStringLiteral("$"));
    data_.deliveryPrices = {{1, 12.0, QStringLiteral("£"), QStringLiteral("Courier")},
                            {2, 30.0, QStringLiteral("$"), QStringLiteral("Air")}};
    data_.carriers = {{"Fast Freight", "Kim", false}, {"Slow Boat", "Lee", true}};
    data_.paymentMethods = {{7, "Cash", false}, {8, "Invoice", true}};
    wizard_ = std::make_unique<TOrderWizard>(orderData_, QSqlDatabase());
    TOrder &o = wizard_->order();
    o.SupplierID = 1;
    o.CompanyName = QStringLiteral("Alder Components Ltd");
    o.SalesContact = QStringLiteral("Jo Alder");
    // Dollars at the start, but the first line added sets the order currency from its price:
    // pounds or euros in the tests below.
    o.OrderCurrency = QStringLiteral("$");
    // -1 stands for no discount chosen. The step opens it as 0 % without a message (the "not
    // chosen yet" row).
    o.OrderDiscount = -1;
    o.PurchaseOrderNo = QStringLiteral("PO-00042");
    o.DeliveryPriceDescription = QStringLiteral("Delivery:");
}

void TstWizardItems::cleanup()
{
    wizard_.reset();
    messages_.reset();
}

std::unique_ptr<TfrmAddASubItem> TstWizardItems::open(const WizardModes &modes)
{
    auto dialog = std::make_unique<TfrmAddASubItem>(nullptr, *wizard_, modes, data_);
    dialog->show();
    return dialog;
}

// Walks suppliers and then their products for the key. Expanding a product builds its price rows,
// and the row whose LevelRole matches is chosen. For level 0 no price row matches, so the product
// row itself stays current.
void TstWizardItems::choose(TfrmAddASubItem &dialog, int productID, int level, int page)
{
    dialog.pgcProducts->setCurrentIndex(page);
    QTreeWidget *tree = page == 0 ? dialog.treeProductsList : dialog.treeAllSuppliersProductsList;
    for (int s = 0; s < tree->topLevelItemCount(); ++s)
        for (int p = 0; p < tree->topLevelItem(s)->childCount(); ++p) {
            QTreeWidgetItem *product = tree->topLevelItem(s)->child(p);
            if (product->data(0, TfrmAddASubItem::KeyRole).toInt() != productID)
                continue;
            QTreeWidgetItem *row = product;
            product->setExpanded(true); // makes its price rows
            for (int c = 0; c < product->childCount(); ++c)
                if (product->child(c)->data(0, TfrmAddASubItem::LevelRole).toInt() == level)
                    row = product->child(c);
            tree->setCurrentItem(row);
            return;
        }
    QFAIL("no such product row");
}

void TstWizardItems::addLine(TfrmAddASubItem &dialog, int productID, int level, const QString &quantity)
{
    choose(dialog, productID, level, data_.catalogue.products.value(productID - 1).SupplierID == 1 ? 0 : 1);
    dialog.edProductQuantity->setText(quantity);
    dialog.elbtnAddNewSubitem->click();
}

void TstWizardItems::selectLine(TfrmAddASubItem &dialog, int position)
{
    dialog.treePurchaseOrders->setCurrentItem(dialog.gridRowOf(position));
}

// Suppliers without an account number, contact or email get placeholder words in their captions. A
// supplier with no products gets a suffix and no children.
void TstWizardItems::productTreesShowTheOfferedPriceLevels()
{
    auto dialog = open();
    QTreeWidget *all = dialog->treeAllSuppliersProductsList;
    QCOMPARE(all->topLevelItemCount(), 3);
    QCOMPARE(all->topLevelItem(0)->text(0),
             QStringLiteral("Alder Components Ltd, ACC-1, Jo Alder, jo@alder.example"));
    QCOMPARE(all->topLevelItem(1)->text(0), QStringLiteral("Birch Office Supply, No Account Number, No Sales "
                                                           "Contact, No Email Address"));
    QCOMPARE(all->topLevelItem(2)->text(0), QStringLiteral("Cedar Tools, No Account Number, No Sales Contact, No "
                                                           "Email Address - No Products"));
    QCOMPARE(all->topLevelItem(2)->childCount(), 0);
    // The cable's second price is 0 without a label: only levels 1 and 3.
    QTreeWidgetItem *cable = all->topLevelItem(0)->child(0);
    QCOMPARE(cable->text(0), QStringLiteral("Steel cable, C-1, No User Description"));
    // Its price rows come when it is opened.
    QCOMPARE(cable->childCount(), 0);
    cable->setExpanded(true);
    QCOMPARE(cable->childCount(), 2);
    QCOMPARE(cable->child(0)->text(0), QStringLiteral("£10.00, (No Price Description)"));
    QCOMPARE(cable->child(1)->text(0), QStringLiteral("€25.00, Bulk"));
    QCOMPARE(cable->child(1)->data(0, TfrmAddASubItem::LevelRole).toInt(), 3);
    // The supplier's page holds the order's supplier alone, opened.
    QCOMPARE(dialog->treeProductsList->topLevelItemCount(), 1);
    QVERIFY(dialog->treeProductsList->topLevelItem(0)->isExpanded());
    QCOMPARE(dialog->pgcProducts->tabText(0), QStringLiteral("Alder Components Ltd"));
    // Adding the third level's row takes its price and currency.
    addLine(*dialog, 1, 3, "2");
    const TOrder &o = wizard_->order();
    QCOMPARE(int(o.Items.size()), 1);
    QCOMPARE(o.Items[0]->Price, 25.0);
    QCOMPARE(o.OrderCurrency, QStringLiteral("€"));
    QCOMPARE(o.Items[0]->OrderUnitsLabel, QStringLiteral("box"));
    QCOMPARE(dialog->gridRowOf(0)->text(TfrmAddASubItem::ColItem), QStringLiteral("2 box x Steel cable"));
    QCOMPARE(dialog->gridRowOf(0)->text(TfrmAddASubItem::ColPrice), QStringLiteral("€50.00"));
    QVERIFY(dialog->btnNext->isEnabled());
    // Expand All opens every product with its prices.
    dialog->tbiAlternateSuppliersExpandAll->click();
    QCOMPARE(all->topLevelItem(1)->child(0)->childCount(), 1);
    QVERIFY(all->topLevelItem(1)->child(0)->isExpanded());
    // A refresh (after the product dialogs) selects the same price again.
    choose(*dialog, 1, 3, 1);
    const int reads = data_.catalogueReads;
    dialog->RefreshProductTrees();
    QCOMPARE(data_.catalogueReads, reads + 1);
    QTreeWidgetItem *current = all->currentItem();
    QVERIFY(current);
    QCOMPARE(current->data(0, TfrmAddASubItem::KeyRole).toInt(), 1);
    QCOMPARE(current->data(0, TfrmAddASubItem::LevelRole).toInt(), 3);
    QVERIFY(current->isSelected());
}

// Search ignores case: "BOLT" keeps the first supplier shown and opened, with only its bolts
// visible, and hides the second supplier.
void TstWizardItems::productSearchHidesAndExpands()
{
    auto dialog = open();
    QTreeWidget *all = dialog->treeAllSuppliersProductsList;
    QTest::keyClicks(dialog->txtAlternateSupplierProductSearch, QStringLiteral("BOLT"));
    QVERIFY(!all->topLevelItem(0)->isHidden());
    QVERIFY(all->topLevelItem(0)->isExpanded());
    QVERIFY(all->topLevelItem(0)->child(0)->isHidden());  // cable
    QVERIFY(!all->topLevelItem(0)->child(1)->isHidden()); // bolts
    QVERIFY(all->topLevelItem(1)->isHidden());
    // A supplier found by its own name shows all its products, closed.
    dialog->txtAlternateSupplierProductSearch->clear();
    // Text matching a supplier's own name shows all its products but leaves the supplier closed.
    QTest::keyClicks(dialog->txtAlternateSupplierProductSearch, QStringLiteral("birch"));
    QVERIFY(!all->topLevelItem(1)->isHidden());
    QVERIFY(!all->topLevelItem(1)->child(0)->isHidden());
    QVERIFY(!all->topLevelItem(1)->isExpanded());
    QVERIFY(all->topLevelItem(0)->isHidden());
    // A selected row that is hidden is no longer chosen.
    choose(*dialog, 3, 1, 1);
    // The search becomes the supplier text plus "x", which matches nothing, so the chosen paper
    // row is hidden and deselected.
    QTest::keyClicks(dialog->txtAlternateSupplierProductSearch, QStringLiteral("x"));
    QVERIFY(all->selectedItems().isEmpty());
    dialog->txtAlternateSupplierProductSearch->clear();
    // An empty search run by the button shows every supplier again, closed.
    dialog->btnAlternateSupplierProductSearch->click();
    for (int s = 0; s < all->topLevelItemCount(); ++s) {
        QVERIFY(!all->topLevelItem(s)->isHidden());
        QVERIFY(!all->topLevelItem(s)->isExpanded());
    }
}

// The first line fixes the order currency. A line in another currency is refused until every line
// is removed, and then it sets the currency itself.
void TstWizardItems::currencyMismatchIsLiftedOnceEveryLineIsRemoved()
{
    auto dialog = open();
    addLine(*dialog, 2, 1, "1"); // pounds
    QCOMPARE(wizard_->order().OrderCurrency, QStringLiteral("£"));
    QCOMPARE(dialog->lblCurrencySymbol2->text(), QStringLiteral("£"));
    addLine(*dialog, 3, 1, "1"); // dollars
    QCOMPARE(messages_->texts(),
             QStringList{QStringLiteral(
                 "The Currency of the Order Item you have selected does not match the Order Currency.\r\n\r\nPlease "
                 "change the Order Item Currency to match the Order Currency.\r\n\r\nIf you would like to use a "
                 "different Currency for your order, please remove all Order Items and select the correct Order "
                 "Currency when adding the first Order Item.")});
    QCOMPARE(int(wizard_->order().Items.size()), 1);
    selectLine(*dialog, 0);
    QVERIFY(dialog->btnRemoveItem->isEnabled());
    dialog->btnRemoveItem->click();
    QCOMPARE(int(wizard_->order().Items.size()), 0);
    // With no lines left, the dollar line is taken. The message count staying 1 shows no second
    // refusal.
    addLine(*dialog, 3, 1, "1");
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(wizard_->order().OrderCurrency, QStringLiteral("$"));
    QCOMPARE(dialog->gridRowOf(0)->text(TfrmAddASubItem::ColPrice), QStringLiteral("$4.00"));
}

void TstWizardItems::quantityRefusals_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("message");
    // Lines end in CR LF, and the heading is followed by three of them. Each refusal reason is
    // appended with its own CR LF.
    const QString head = QStringLiteral("Please check the following information before adding your Subitem:\r\n\r\n\r\n");
    // An empty quantity gets two reasons: it is missing and it is not a number.
    QTest::addRow("empty") << "" << head + "Please enter the Product Quantity.\r\nThe Product Quantity must be a "
                                           "number (e.g. 9.5).\r\n";
    QTest::addRow("words") << "two" << head + "The Product Quantity must be a number (e.g. 9.5).\r\n";
    // Mixed marks in a row of groups are no number in any of the forms the step reads.
    QTest::addRow("two decimal marks") << "2,5.5,1" << head + "The Product Quantity must be a number (e.g. 9.5).\r\n";
    QTest::addRow("zero") << "0" << head + "The Product Quantity must be greater than 0.\r\n";
    QTest::addRow("negative") << "-1" << head + "The Product Quantity must be greater than 0.\r\n";
}

void TstWizardItems::quantityRefusals()
{
    QFETCH(QString, quantity);
    QFETCH(QString, message);
    auto dialog = open();
    addLine(*dialog, 2, 1, quantity);
    QCOMPARE(messages_->texts(), QStringList{message});
    QCOMPARE(int(wizard_->order().Items.size()), 0);
    // No line was added, so Next stays disabled.
    QVERIFY(!dialog->btnNext->isEnabled());
}

// Each row types the same value in another language's form. U+202F is the narrow no-break space
// used for grouping in French, and the typed-spaces row uses ordinary spaces.
void TstWizardItems::typedNumbersReadInEveryForm_data()
{
    QTest::addColumn<int>("language");
    // An amount as quantity, price and advance payment; a percentage as tax
    // rate and discount.
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<double>("amountValue");
    QTest::addColumn<double>("percentValue");
    const int German = 8;
    const int French = 7;
    QTest::addRow("English, its own form") << int(LanguageEnglish) << "1,234.5" << "12.5" << 1234.5 << 12.5;
    QTest::addRow("English, German form") << int(LanguageEnglish) << "1.234,5" << "12,5" << 1234.5 << 12.5;
    QTest::addRow("English, ungrouped") << int(LanguageEnglish) << "1234.5" << "7" << 1234.5 << 7.0;
    QTest::addRow("English, French form") << int(LanguageEnglish) << "1\u202F234,5" << "7,25" << 1234.5 << 7.25;
    QTest::addRow("German, its own form") << German << "1.234,5" << "12,5" << 1234.5 << 12.5;
    QTest::addRow("German, English form") << German << "1,234.5" << "12.5" << 1234.5 << 12.5;
    QTest::addRow("German, ungrouped") << German << "1234,5" << "19" << 1234.5 << 19.0;
    // In German a dot followed by three digits groups thousands, so "1.234" is read as 1234, not
    // 1.234.
    QTest::addRow("German, thousands only") << German << "1.234" << "7,25" << 1234.0 << 7.25;
    QTest::addRow("French, its own form") << French << "1\u202F234,5" << "12,5" << 1234.5 << 12.5;
    QTest::addRow("French, typed spaces") << French << "1 234,5" << "12.5" << 1234.5 << 12.5;
    QTest::addRow("French, German form") << French << "1.234,5" << "7,25" << 1234.5 << 7.25;
}

// Every number the step reads is read one way, whatever form it was typed in,
// and the form the step shows after a value was entered reads as that value.
void TstWizardItems::typedNumbersReadInEveryForm()
{
    QFETCH(int, language);
    QFETCH(QString, amount);
    QFETCH(QString, percent);
    QFETCH(double, amountValue);
    QFETCH(double, percentValue);
    // ApplyLanguageNumbers makes the separators follow the language just set. The guard sets the
    // dictionary back to English even when a check returns early, and init resets the separators.
    QVERIFY(SetDictionaryLanguage(language));
    ApplyLanguageNumbers();
    auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    auto dialog = open();
    QStringList answers;
    // Each input box the step opens is answered from answers, in order, and reported as accepted.
    dialog->askText = [&](const QString &, const QString &, QString &value, const auto &) {
        value = answers.takeFirst();
        return true;
    };
    const TOrder &o = wizard_->order();

    addLine(*dialog, 2, 1, amount);
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join(QLatin1Char('|'))));
    QCOMPARE(int(o.Items.size()), 1);
    QCOMPARE(o.Items[0]->Quantity, amountValue);
    // The line's quantity as the step shows it, taken again: nothing changes.
    selectLine(*dialog, 0);
    const QString shownQuantity = dialog->edProductQuantity->text();
    dialog->elbtnUpdateSubitem->click();
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join(QLatin1Char('|')) + " " + shownQuantity));
    QCOMPARE(o.Items[0]->Quantity, amountValue);

    selectLine(*dialog, 0);
    answers = {amount};
    dialog->btnEditSelectedItemPrice->click();
    QCOMPARE(o.Items[0]->Price, amountValue);
    // The rate button is looked up anew on each use rather than held across changes to the line.
    auto rateButton = [&] {
        return qobject_cast<QPushButton *>(
            dialog->treePurchaseOrders->itemWidget(dialog->gridRowOf(0), TfrmAddASubItem::ColTax1Rate));
    };
    answers = {percent};
    rateButton()->click();
    QCOMPARE(o.Items[0]->Tax1Rate, percentValue);
    dialog->txtSupplierDiscount->setFocus();
    dialog->txtSupplierDiscount->selectAll();
    // selectAll makes the typed text replace the box's contents. The discount is compared straight
    // after typing, with no Return or Tab.
    QTest::keyClicks(dialog->txtSupplierDiscount, percent);
    QCOMPARE(o.OrderDiscount, percentValue);

    // Each again as the step offers or shows it now: nothing changes.
    QStringList offered;
    dialog->askText = [&](const QString &, const QString &, QString &value, const auto &) {
        offered << value;
        return true;
    };
    dialog->btnEditSelectedItemPrice->click();
    rateButton()->click();
    QCOMPARE(o.Items[0]->Price, amountValue);
    QCOMPARE(o.Items[0]->Tax1Rate, percentValue);
    const QString shownDiscount = dialog->txtSupplierDiscount->text();
    dialog->txtSupplierDiscount->selectAll();
    QTest::keyClicks(dialog->txtSupplierDiscount, shownDiscount);
    QCOMPARE(o.OrderDiscount, percentValue);
    QVERIFY2(messages_->messages.isEmpty(),
             qPrintable(messages_->texts().join(QLatin1Char('|')) + " " + offered.join(' ') + " " + shownDiscount));

    // The advance payment, as typed and as shown.
    dialog->txtAdvancePayment->setText(amount);
    dialog->btnNext->click();
    QCOMPARE(o.AdvancePayment, amountValue);
    dialog->txtAdvancePayment->setText(TItemsMasks::program().totals(o.AdvancePayment));
    dialog->btnNext->click();
    QCOMPARE(o.AdvancePayment, amountValue);
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join(QLatin1Char('|'))));
}

void TstWizardItems::lineTaxRate_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    const QString between = QStringLiteral("Please enter a Tax Rate that is between 0 and 100.");
    // 100 is accepted and shown as "100.0%". Anything refused leaves the rate at 17.5 %.
    QTest::addRow("100") << "100" << "100.0%" << "";
    QTest::addRow("100.01") << "100.01" << "17.5%" << between;
    QTest::addRow("-1") << "-1" << "17.5%" << between;
    QTest::addRow("letters") << "x" << "17.5%" << "Please enter a valid Tax Rate, e.g. 17.5.";
}

void TstWizardItems::lineTaxRate()
{
    QFETCH(QString, answer);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    auto dialog = open();
    // 3 × 20 = 60. At 100 % its tax is £60.00. A refused answer keeps 17.5 % of 60 = £10.50.
    addLine(*dialog, 2, 1, "3");
    QStringList asked;
    dialog->askText = [&](const QString &c, const QString &prompt, QString &value, const auto &) {
        asked << c << prompt << value;
        value = answer;
        return true;
    };
    auto *button = qobject_cast<QPushButton *>(
        dialog->treePurchaseOrders->itemWidget(dialog->gridRowOf(0), TfrmAddASubItem::ColTax1Rate));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("17.5%"));
    button->click();
    // The caption and prompt take the first tax's name from the settings, and the offered value is
    // the current rate.
    QCOMPARE(asked, (QStringList{"Enter VAT Rate", "VAT Rate:", "17.5"}));
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : QStringList{message});
    button = qobject_cast<QPushButton *>(
        dialog->treePurchaseOrders->itemWidget(dialog->gridRowOf(0), TfrmAddASubItem::ColTax1Rate));
    QCOMPARE(button->text(), caption);
    const TOrderItem &line = *wizard_->order().Items[0];
    QCOMPARE(dialog->gridRowOf(0)->text(TfrmAddASubItem::ColTax1Amount),
             message.isEmpty() ? QStringLiteral("£60.00") : QStringLiteral("£10.50"));
    QCOMPARE(line.Tax1Amount, message.isEmpty() ? 60.0 : 10.5);
    // Switching the tax off empties its amount and the subtotal.
    dialog->gridRowOf(0)->setCheckState(TfrmAddASubItem::ColTax1, Qt::Unchecked);
    QVERIFY(!line.Tax1Used);
    QCOMPARE(dialog->gridRowOf(0)->text(TfrmAddASubItem::ColTax1Amount), QStringLiteral("£0.00"));
    QCOMPARE(dialog->lblTax1Subtotal->text(), QStringLiteral("£0.00"));
}

// Lines of 60 and 40 with 12.5 % off become 52.50 and 35.00, a discount of £12.50 and a subtotal
// of £87.50.
void TstWizardItems::discountRecalculatesAndKeepsTheSelection()
{
    auto dialog = open();
    addLine(*dialog, 2, 1, "3"); // 60
    addLine(*dialog, 1, 1, "4"); // 40
    selectLine(*dialog, 1);
    // The "7" is appended to the selected line's quantity and not applied. The discount change
    // neither asks about it nor moves the selection.
    QTest::keyClicks(dialog->edProductQuantity, QStringLiteral("7")); // a pending change
    dialog->txtSupplierDiscount->setValue(12.5);
    QCOMPARE(wizard_->order().OrderDiscount, 12.5);
    QCOMPARE(dialog->gridRowOf(0)->text(TfrmAddASubItem::ColPrice), QStringLiteral("£52.50"));
    QCOMPARE(dialog->gridRowOf(1)->text(TfrmAddASubItem::ColPrice), QStringLiteral("£35.00"));
    QCOMPARE(dialog->lblDiscountAmount->text(), QStringLiteral("(Discount of £12.50)"));
    QCOMPARE(dialog->lblItemSubtotal->text(), QStringLiteral("£87.50"));
    QCOMPARE(dialog->selectedLine(), 1);
    QVERIFY(messages_->messages.isEmpty()); // no pending-changes question
    dialog->txtSupplierDiscount->setValue(0);
    QCOMPARE(dialog->lblDiscountAmount->text(), QStringLiteral("(No Discount)"));
    // The box never holds more than 100.
    dialog->txtSupplierDiscount->setValue(150);
    QCOMPARE(wizard_->order().OrderDiscount, 100.0);
}

void TstWizardItems::storedOrderDiscountOutsideTheRange_data()
{
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("applied");
    QTest::addColumn<QString>("told");
    // %1 is filled with the stored value as typed in the row, e.g. "150".
    const QString told = QStringLiteral("This order's stored discount of %1 % is not between 0 and 100 and has not been "
                                        "applied: the order has no discount until one is chosen.");
    QTest::addRow("150") << 150.0 << 0.0 << told.arg("150");
    QTest::addRow("-5") << -5.0 << 0.0 << told.arg("-5");
    QTest::addRow("100") << 100.0 << 100.0 << QString();
    // 100 is kept as the top of the range. -1, no discount chosen, opens as 0 % with no message.
    QTest::addRow("not chosen yet") << -1.0 << 0.0 << QString();
}

// An order stored with a discount no order can apply (by an older version, or
// with its supplier's) opens its items without it, and says so, rather than
// the box making it 0 % or 100 % in silence.
void TstWizardItems::storedOrderDiscountOutsideTheRange()
{
    QFETCH(double, stored);
    QFETCH(double, applied);
    QFETCH(QString, told);
    wizard_->order().OrderDiscount = stored;
    auto dialog = open();
    QCOMPARE(dialog->txtSupplierDiscount->value(), applied);
    QCOMPARE(wizard_->order().OrderDiscount, applied);
    addLine(*dialog, 2, 1, "3"); // 60
    // Expected subtotal is 60 × (100 − applied) / 100 at two places: 150 applies 0 and gives
    // £60.00, and 100 gives £0.00.
    QCOMPARE(dialog->lblItemSubtotal->text(), QStringLiteral("\u00a3%1").arg(60 * (100 - applied) / 100, 0, 'f', 2));
    QCOMPARE(messages_->texts(), told.isEmpty() ? QStringList() : QStringList{told});
}

// Every grouped form reads as 1234.5, above 100, so it is refused in each language. "1,2,3" is no
// number and gets the same sentence. In-range text is taken with either decimal mark.
void TstWizardItems::typedDiscountOutsideTheRangeIsRefused_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    // How the typing ends: Return, Tab, or "Next >>".
    QTest::addColumn<QString>("end");
    // The discount taken, or -1 where the text is refused.
    QTest::addColumn<double>("taken");
    QTest::addColumn<QString>("told");
    const int German = 8;
    const int French = 7;
    const QString english = QStringLiteral("Please enter a Discount between 0 and 100.");
    const QString german = QStringLiteral("Bitte geben Sie einen Rabatt zwischen 0 und 100 ein.");
    const QString french = QStringLiteral("Veuillez saisir une remise comprise entre 0 et 100.");
    QTest::addRow("English, German form") << int(LanguageEnglish) << "1.234,5" << "Return" << -1.0 << english;
    QTest::addRow("English, its own form") << int(LanguageEnglish) << "1,234.5" << "Tab" << -1.0 << english;
    QTest::addRow("English, French form") << int(LanguageEnglish) << "1 234,5" << "Next" << -1.0 << english;
    QTest::addRow("English, above 100") << int(LanguageEnglish) << "150" << "Return" << -1.0 << english;
    QTest::addRow("English, below 0") << int(LanguageEnglish) << "-5" << "Next" << -1.0 << english;
    QTest::addRow("English, no number") << int(LanguageEnglish) << "1,2,3" << "Return" << -1.0 << english;
    QTest::addRow("German, its own form") << German << "1.234,5" << "Return" << -1.0 << german;
    QTest::addRow("German, English form") << German << "1,234.5" << "Next" << -1.0 << german;
    QTest::addRow("German, French form") << German << "1 234,5" << "Tab" << -1.0 << german;
    QTest::addRow("French, its own form") << French << "1 234,5" << "Return" << -1.0 << french;
    QTest::addRow("French, German form") << French << "1.234,5" << "Tab" << -1.0 << french;
    QTest::addRow("English, in range") << int(LanguageEnglish) << "12.5" << "Tab" << 12.5 << "";
    QTest::addRow("English, a decimal comma") << int(LanguageEnglish) << "12,5" << "Tab" << 12.5 << "";
    QTest::addRow("English, 100") << int(LanguageEnglish) << "100" << "Tab" << 100.0 << "";
    QTest::addRow("German, in range") << German << "12,5" << "Tab" << 12.5 << "";
    QTest::addRow("German, a decimal point") << German << "12.5" << "Tab" << 12.5 << "";
    QTest::addRow("French, in range") << French << "12,5" << "Tab" << 12.5 << "";
}

// A discount typed outside 0 to 100 is refused with the step's sentence,
// never cut to the number that was valid on the way ("1.234,5" is not
// 1.23 %): the order keeps its discount, and the box the text, with the
// focus, to be corrected in place.
void TstWizardItems::typedDiscountOutsideTheRangeIsRefused()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, end);
    QFETCH(double, taken);
    QFETCH(QString, told);
    const SpokenLanguage speaking(language);
    QVERIFY(speaking.chosen);
    auto dialog = open();
    // Focus checks below need the dialog to be the active window.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    addLine(*dialog, 2, 1, "3"); // 60
    QDoubleSpinBox *box = dialog->txtSupplierDiscount;
    // A known 10 % and the subtotal it gives are kept, to show that a refusal changes neither.
    box->setValue(10);
    const TOrder &o = wizard_->order();
    QCOMPARE(o.OrderDiscount, 10.0);
    const QString subtotal = dialog->lblItemSubtotal->text();
    // Clears what the setup raised, so only the refusal is counted.
    messages_->messages.clear();

    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    if (end == QLatin1String("Return"))
        QTest::keyClick(box, Qt::Key_Return);
    else if (end == QLatin1String("Tab"))
        QTest::keyClick(box, Qt::Key_Tab);
    else
        dialog->btnNext->click();

    // Accepted rows end here: no message, and the discount taken.
    if (taken >= 0) {
        QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join(QLatin1Char('|'))));
        QCOMPARE(o.OrderDiscount, taken);
        return;
    }
    // Tab moves on first; the refusal then brings the focus back.
    QTRY_COMPARE(messages_->texts(), QStringList{told});
    QTRY_VERIFY(box->hasFocus());
    QCOMPARE(box->text(), typed);
    QCOMPARE(o.OrderDiscount, 10.0);
    QCOMPARE(dialog->lblItemSubtotal->text(), subtotal);
    // The step stays open: Return did not press "Next >>".
    QVERIFY(dialog->isVisible());
    // Result 0: the step was neither accepted nor closed by the refused text.
    QCOMPARE(dialog->result(), 0);

    // Mended in place, the discount is taken.
    box->selectAll();
    // The refused text is replaced by 7 and taken on Tab. The message list still holds the one
    // refusal.
    QTest::keyClicks(box, QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(o.OrderDiscount, 7.0);
    QCOMPARE(messages_->texts(), QStringList{told});
}

void TstWizardItems::rateBoxKeepsARefusedRate_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("delivery");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    const int English = LanguageEnglish;
    const QString between = QStringLiteral("Please enter a Tax Rate that is between 0 and 100.");
    const QString valid = QStringLiteral("Please enter a valid Tax Rate, e.g. 17.5.");
    QTest::addRow("line, above 100") << English << false << "100.01" << between;
    QTest::addRow("line, grouped") << English << false << "1.234,5" << between;
    QTest::addRow("line, letters") << English << false << "x" << valid;
    QTest::addRow("delivery, below 0") << English << true << "-1" << between;
    QTest::addRow("delivery, grouped") << English << true << "1 234,5" << between;
    // The example is written as the language writes the rates ("19,0%").
    QTest::addRow("line, no number, English") << English << false << "1,2,3" << valid;
    QTest::addRow("line, no number, German")
        << 8 << false << "1,2,3" << "Bitte geben Sie einen gültigen Steuersatz ein, z. B. 17,5.";
    QTest::addRow("delivery, no number, French")
        << 7 << true << "1,2,3" << "Veuillez saisir un taux de taxe valide, par ex. 17,5.";
}

// The real rate input box: after the refusal it stays open with the typed
// rate and the focus, and the rate mended in it is taken.
void TstWizardItems::rateBoxKeepsARefusedRate()
{
    QFETCH(int, language);
    QFETCH(bool, delivery);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    const SpokenLanguage speaking(language);
    QVERIFY(speaking.chosen);
    auto dialog = open();
    addLine(*dialog, 2, 1, "3");
    messages_->messages.clear();
    bool keptOpen = false;
    QString kept;
    bool focused = false;
    QStringList toldInBox;
    // Runs when the rate's input box opens. It types the refused rate and presses Return, records
    // what the box kept, then types 12.5 and presses Return again. The recorded values are checked
    // after the click returns.
    TestSupport::onNextModal([&](QDialog *box) {
        auto *edit = box->findChild<QLineEdit *>();
        QVERIFY(edit);
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        keptOpen = box->isVisible();
        kept = edit->text();
        focused = edit->hasFocus();
        toldInBox = messages_->texts();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("12.5"));
        QTest::keyClick(edit, Qt::Key_Return);
    });
    if (delivery)
        dialog->grpCharges->findChild<QPushButton *>(QStringLiteral("btnDeliveryTax1"))->click();
    else
        qobject_cast<QPushButton *>(
            dialog->treePurchaseOrders->itemWidget(dialog->gridRowOf(0), TfrmAddASubItem::ColTax1Rate))
            ->click();
    QCOMPARE(toldInBox, QStringList{told});
    QVERIFY(keptOpen);
    QCOMPARE(kept, typed);
    QVERIFY(focused);
    // Told once: the rate taken from the box is not refused again.
    QCOMPARE(messages_->texts(), QStringList{told});
    const TOrder &o = wizard_->order();
    QCOMPARE(delivery ? o.DeliveryTax1 : o.Items[0]->Tax1Rate, 12.5);
}

void TstWizardItems::pendingChangesQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("selected");
    QTest::addRow("No returns to the first line") << int(mrNo) << 0;
    QTest::addRow("Yes takes the other line over") << int(mrYes) << 1;
}

void TstWizardItems::pendingChangesQuestion()
{
    QFETCH(int, answer);
    QFETCH(int, selected);
    auto dialog = open();
    // Lines of 3 and 4. Typing "0" after the loaded "3" leaves "30" pending.
    addLine(*dialog, 2, 1, "3");
    addLine(*dialog, 1, 1, "4");
    selectLine(*dialog, 0);
    QCOMPARE(dialog->edProductQuantity->text(), QStringLiteral("3"));
    // The line's product is shown in the supplier's tree.
    QCOMPARE(dialog->treeProductsList->currentItem()->data(0, TfrmAddASubItem::KeyRole).toInt(), 2);
    QVERIFY(messages_->messages.isEmpty());
    QTest::keyClicks(dialog->edProductQuantity, QStringLiteral("0"));
    // The answer is queued before the selection that raises the question.
    messages_->answers = {answer};
    selectLine(*dialog, 1);
    QCOMPARE(messages_->texts(),
             QStringList{"Selecting a new item will cancel your changes which have not \r\nyet been applied.  Do you "
                         "want to cancel the pending changes?"});
    QCOMPARE(dialog->selectedLine(), selected);
    // No keeps the first line with its pending "30". Yes drops it and loads the other line's "4".
    QCOMPARE(dialog->edProductQuantity->text(), selected == 0 ? QStringLiteral("30") : QStringLiteral("4"));
}

void TstWizardItems::deliveryPriceRefusedBeforeAnyLine()
{
    auto dialog = open();
    // Delivery entries show their price and description. The label comes from the order's
    // DeliveryPriceDescription.
    QCOMPARE(dialog->comboDelivery->itemText(0), QStringLiteral("[£12.00] Courier"));
    QCOMPARE(dialog->lblDeliveryChargeLabel->text(), QStringLiteral("Delivery:"));
    // With no line yet the delivery price is refused and the cost stays 0.
    dialog->comboDeliveryChange(0);
    QCOMPARE(messages_->texts(),
             QStringList{"Please add an Order Item to your Order before selecting the Delivery Price."});
    QCOMPARE(wizard_->order().DeliveryCost, 0.0);
    addLine(*dialog, 2, 1, "1");
    dialog->comboDeliveryChange(1); // dollars on a pound order
    QCOMPARE(messages_->messages.size(), 2);
    QVERIFY(messages_->texts().last().startsWith("The Currency of the Delivery Price you have selected"));
    // The pound entry matches the pound order: taken with no new message, and shown in the charge,
    // name and amount labels.
    dialog->comboDeliveryChange(0);
    QCOMPARE(messages_->messages.size(), 2);
    QCOMPARE(wizard_->order().DeliveryCost, 12.0);
    QCOMPARE(dialog->edDeliveryCharge->text(), QStringLiteral("£12.00"));
    QCOMPARE(dialog->lblDeliveryChargeName->text(), QStringLiteral(" Courier"));
    QCOMPARE(dialog->lblDeliveryAmount->text(), QStringLiteral("£12.00"));
}

void TstWizardItems::carrierAndPaymentDefaults_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addRow("new order") << false;
    QTest::addRow("edited order") << true;
}

// A new order takes the carrier and payment method flagged true: ids 41 and 8. An edited order
// keeps its stored ones. Next opens only where a line exists.
void TstWizardItems::carrierAndPaymentDefaults()
{
    QFETCH(bool, existing);
    TOrder &o = wizard_->order();
    WizardModes modes;
    if (existing) {
        modes.ExistingOrder = true;
        o.DeliveryCourier = QStringLiteral("Kept Carrier");
        o.CarrierID = 5;
        o.PaymentMethod = QStringLiteral("Kept Method");
        o.PaymentMethodID = 9;
        // A stored line with an id and a quantity, so the edited order opens with Next enabled.
        TOrderItem &line = o.addItem();
        line.OrderItemsID = 77;
        line.Quantity = 1;
    }
    auto dialog = open(modes);
    QCOMPARE(dialog->lblCarrierChosen->text(), existing ? QStringLiteral("Kept Carrier") : QStringLiteral("Slow Boat"));
    QCOMPARE(o.CarrierID, existing ? 5 : 41);
    QCOMPARE(dialog->lblPaymentMethod->text(), existing ? QStringLiteral("Kept Method") : QStringLiteral("Invoice"));
    QCOMPARE(o.PaymentMethodID, existing ? 9 : 8);
    QCOMPARE(dialog->btnNext->isEnabled(), existing);
    // Choosing carries the entry's own values, never text read back.
    const int fast = dialog->comboCarrier->findText(QStringLiteral("[Fast Freight] Kim"));
    // The first carrier's entry gives its company name and id 40 from findCarrierID.
    dialog->comboCarrierChange(fast);
    QCOMPARE(o.DeliveryCourier, QStringLiteral("Fast Freight"));
    QCOMPARE(o.CarrierID, 40);
    dialog->ComboPaymentMethodChange(dialog->ComboPaymentMethod->findText(QStringLiteral("Cash")));
    QCOMPARE(o.PaymentMethod, QStringLiteral("Cash"));
    QCOMPARE(o.PaymentMethodID, 7);
}

void TstWizardItems::convertAsksForThePricesOfUnpricedLines()
{
    TOrder &o = wizard_->order();
    // No currency and priced but unconfirmed lines: a conversion must have each price confirmed
    // before Next.
    o.OrderCurrency.clear();
    o.DeliveryCourier = QStringLiteral("Slow Boat");
    o.PaymentMethod = QStringLiteral("Invoice");
    o.PaymentMethodID = 8;
    for (int id : {2, 3}) {
        TOrderItem &line = o.addItem();
        line.OrderItemsID = 10 + id;
        line.ProductID = id;
        line.Description = id == 2 ? QStringLiteral("Hex bolts") : QStringLiteral("Copier paper");
        line.OrderCode = QStringLiteral("C-%1").arg(id);
        line.Quantity = 2;
        line.Price = id == 2 ? 20 : 4;
    }
    WizardModes convert;
    convert.ExistingOrder = convert.CopyMode = convert.ConvertMode = true;
    auto dialog = open(convert);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Convert Quotation Request to Purchase Order: PO-00042 - Step 2 of 4"));
    // The first line is taken over at once.
    QCOMPARE(dialog->selectedLine(), 0);
    QCOMPARE(dialog->edProductQuantity->text(), QStringLiteral("2"));
    QVERIFY(dialog->elbtnUpdateSubitem->isEnabled());
    dialog->btnNext->click();
    // Each unpriced line is listed as description, code, " x " and quantity, with a CR LF after
    // each.
    QCOMPARE(messages_->texts(),
             QStringList{"Please update the following items in your Order with Prices before continuing:\r\n\r\n"
                         "Hex bolts, C-2 x 2\r\nCopier paper, C-3 x 2\r\n"});
    QVERIFY(dialog->isVisible());
    // Updating the first line prices it and fixes the currency.
    dialog->elbtnUpdateSubitemClick();
    QCOMPARE(o.OrderCurrency, QStringLiteral("£"));
    QVERIFY(o.Items[0]->PriceConfirmed);
    dialog->btnNext->click();
    QCOMPARE(messages_->texts().last(),
             QStringLiteral("Please update the following items in your Order with Prices before continuing:\r\n\r\n"
                            "Copier paper, C-3 x 2\r\n"));
}

void TstWizardItems::quoteRequestLinesCarryNoPrice()
{
    WizardModes quote;
    quote.QuoteMode = true;
    wizard_->order().QuoteNumber = QStringLiteral("QR-00003");
    auto dialog = open(quote);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Add a new Quote Request: QR-00003 - Step 2 of 4"));
    // A quote request hides the totals and the price editing.
    QVERIFY(dialog->grpOrderTotals->isHidden());
    QVERIFY(dialog->btnEditSelectedItemPrice->isHidden());
    // A product row will do: a quote request asks for no price.
    addLine(*dialog, 2, 0, "5");
    // No price is taken, so a second currency raises nothing and the order keeps its dollars.
    addLine(*dialog, 3, 1, "1"); // another currency is no matter here
    QVERIFY(messages_->messages.isEmpty());
    const TOrder &o = wizard_->order();
    QCOMPARE(int(o.Items.size()), 2);
    QCOMPARE(o.Items[0]->Price, 0.0);
    QCOMPARE(o.Items[1]->Price, 0.0);
    QCOMPARE(o.OrderCurrency, QStringLiteral("$"));
    QCOMPARE(dialog->gridRowOf(0)->text(TfrmAddASubItem::ColPrice), QString());
    // Unpriced lines get no tax-rate button.
    QVERIFY(!dialog->treePurchaseOrders->itemWidget(dialog->gridRowOf(0), TfrmAddASubItem::ColTax1Rate));
    // Outside a quote request a product row alone is not enough.
    WizardModes order;
    // Default modes on the same order: a product row without a price level is refused.
    auto other = std::make_unique<TfrmAddASubItem>(nullptr, *wizard_, order, data_);
    other->show();
    addLine(*other, 2, 0, "5");
    QCOMPARE(messages_->texts(), QStringList{"Please select a Supplier, Product and Price before continuing."});
}

void TstWizardItems::totalsMatchAnIndependentSum()
{
    TOrder &o = wizard_->order();
    o.DeliveryTax1 = 10;
    o.DeliveryTax1Used = true;
    auto dialog = open();
    addLine(*dialog, 2, 1, "3"); // 3 x 20 = 60, VAT 17.5
    addLine(*dialog, 1, 1, "2"); // 2 x 10 = 20, VAT 17.5
    // Ticks the levy on the second line only, through the grid's check column.
    dialog->gridRowOf(1)->setCheckState(TfrmAddASubItem::ColTax2, Qt::Checked); // Levy 5 on 20
    dialog->comboDeliveryChange(0);                                            // 12, its VAT 10 %
    dialog->txtSupplierDiscount->setValue(10);
    // Worked out by hand: net 72; VAT 12.6 + 1.2; levy 0.9; delivery 12.
    QCOMPARE(dialog->lblItemSubtotal->text(), QStringLiteral("£72.00"));
    QCOMPARE(dialog->lblDiscountAmount->text(), QStringLiteral("(Discount of £8.00)"));
    QCOMPARE(dialog->lblDeliveryAmount->text(), QStringLiteral("£12.00"));
    QCOMPARE(dialog->lblTax1Subtotal->text(), QStringLiteral("£13.80"));
    QCOMPARE(dialog->lblTax2Subtotal->text(), QStringLiteral("£0.90"));
    // 72 + 12 + 13.80 + 0.90 = 98.70, and the order stores 98.7.
    QCOMPARE(dialog->lblOrderTotal->text(), QStringLiteral("£98.70"));
    QCOMPARE(dialog->lblTax1SubtotalCaption->text(), QStringLiteral("VAT Subtotal"));
    QCOMPARE(dialog->lblDeliveryChargeTax1Amount->text(), QStringLiteral("£1.20"));
    // Next writes the last values and closes with 6.
    dialog->txtAdvancePayment->setText(QStringLiteral("50"));
    dialog->txtOrderNoteEntry->setText(QStringLiteral("Leave at the gate"));
    dialog->btnNext->click();
    QCOMPARE(dialog->result(), int(mrYes));
    QCOMPARE(o.AdvancePayment, 50.0);
    QCOMPARE(o.OrderNoteEntry, QStringLiteral("Leave at the gate"));
    QCOMPARE(o.DeliveryCourier, QStringLiteral("Slow Boat"));
    QCOMPARE(o.OrderTotal, 98.7);
}

void TstWizardItems::deliveryTaxTicksActOnTheirState_data()
{
    QTest::addColumn<int>("tax");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("deliveryTax");
    QTest::addColumn<QString>("vatSubtotal");
    QTest::addColumn<QString>("levySubtotal");
    QTest::addColumn<QString>("total");
    // 3 x 20 = 60 with VAT 17.5 % (10.50); delivery 12 with VAT 10 % (1.20)
    // and, when ticked, levy 5 % (0.60).
    QTest::addRow("VAT taken off") << 1 << false << "£0.00" << "£10.50" << "£0.00" << "£82.50";
    // 60 + 12 + 11.70 + 0.60 = 84.30 with the delivery levy put on.
    QTest::addRow("levy put on") << 2 << true << "£0.60" << "£11.70" << "£0.60" << "£84.30";
}

void TstWizardItems::deliveryTaxTicksActOnTheirState()
{
    QFETCH(int, tax);
    QFETCH(bool, ticked);
    QFETCH(QString, deliveryTax);
    QFETCH(QString, vatSubtotal);
    QFETCH(QString, levySubtotal);
    QFETCH(QString, total);
    TOrder &o = wizard_->order();
    o.DeliveryTax1 = 10;
    o.DeliveryTax1Used = true;
    o.DeliveryTax2 = 5;
    auto dialog = open();
    addLine(*dialog, 2, 1, "3");
    dialog->comboDeliveryChange(0);
    TItemsChargesPanel *charges = dialog->grpCharges;
    QCOMPARE(charges->chkDeliveryUseTax1->isChecked(), true);
    QCOMPARE(charges->chkDeliveryUseTax2->isChecked(), false);
    // Set as a screen reader or a script would: no click.
    (tax == 1 ? charges->chkDeliveryUseTax1 : charges->chkDeliveryUseTax2)->setChecked(ticked);
    QCOMPARE(tax == 1 ? o.DeliveryTax1Used : o.DeliveryTax2Used, ticked);
    QCOMPARE((tax == 1 ? charges->lblDeliveryChargeTax1Amount : charges->lblDeliveryChargeTax2Amount)->text(),
             deliveryTax);
    QCOMPARE(dialog->lblTax1Subtotal->text(), vatSubtotal);
    QCOMPARE(dialog->lblTax2Subtotal->text(), levySubtotal);
    QCOMPARE(dialog->lblOrderTotal->text(), total);
    // mid(1) drops the one-character currency symbol before the text is read as a number.
    QCOMPARE(o.OrderTotal, total.mid(1).toDouble());
}

void TstWizardItems::catalogueReadFailureIsReported()
{
    data_.failCatalogue = true;
    auto dialog = open();
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while loading the Products List."});
    // A failed read still lists the three suppliers and leaves the tree usable.
    QCOMPARE(dialog->treeAllSuppliersProductsList->topLevelItemCount(), 3);
    QVERIFY(dialog->treeAllSuppliersProductsList->isEnabled());
    // Read again (as after Manage Products) once the fault is gone.
    data_.failCatalogue = false;
    // A successful refresh raises no new message and gives the first supplier its two products.
    dialog->RefreshProductTrees();
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(dialog->treeAllSuppliersProductsList->topLevelItem(0)->childCount(), 2);
}

void TstWizardItems::everyInputIsLabelled()
{
    auto dialog = open();
    // A line is added first so that the grid's row widgets are checked too.
    addLine(*dialog, 2, 1, "1");
    TestSupport::verifyLabelled(dialog.get());
}

void TstWizardItems::typedNamesShowAsTyped_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("typed");
    QTest::addRow("supplier's tab") << "pgcProducts" << "Kessler Haustechnik GmbH & Co. KG";
    QTest::addRow("delivery charge's label") << "lblDeliveryChargeLabel" << "Fracht & Verpackung:";
    QTest::addRow("first tax's box") << "chkDeliveryUseTax1" << "Tax & Duty";
    // Two marks and a mark at the end are the cases an escaping step can most easily get wrong.
    QTest::addRow("second tax's box, two marks") << "chkDeliveryUseTax2" << "R&&D Levy";
    QTest::addRow("a mark at the end") << "pgcProducts" << "Smith &";
}

// A name the user typed shows as typed where the step makes it a caption:
// its "&" is no shortcut mark.
void TstWizardItems::typedNamesShowAsTyped()
{
    QFETCH(QString, caption);
    QFETCH(QString, typed);
    TOrder &o = wizard_->order();
    TSettings &s = App().Settings;
    if (caption == QLatin1String("pgcProducts"))
        o.CompanyName = typed;
    else if (caption == QLatin1String("lblDeliveryChargeLabel"))
        o.DeliveryPriceDescription = typed;
    else if (caption == QLatin1String("chkDeliveryUseTax1"))
        s.TaxRate1Name = typed;
    else
        s.TaxRate2Name = typed;
    auto dialog = open();
    QString shown;
    if (caption == QLatin1String("pgcProducts"))
        shown = dialog->pgcProducts->tabText(0);
    else if (auto *label = dialog->findChild<QLabel *>(caption))
        shown = label->text();
    else if (auto *box = dialog->findChild<QCheckBox *>(caption))
        shown = box->text();
    QCOMPARE(TestSupport::shownCaption(shown), typed);
    // QKeySequence::mnemonic is empty when the text defines no shortcut letter, so no "&" became
    // one.
    QVERIFY2(QKeySequence::mnemonic(shown).isEmpty(), qPrintable(shown));
}

void TstWizardItems::captionsComeOutWholeInGerman()
{
    const int German = 8;
    QVERIFY(SetDictionaryLanguage(German));
    auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    auto dialog = open();
    addLine(*dialog, 2, 1, "1");
    // The order number and step count are filled into the translated title whole.
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Neue Bestellung: PO-00042 – Schritt 2 von 4"));
    QCOMPARE(dialog->lblTax1SubtotalCaption->text(), QStringLiteral("Zwischensumme VAT"));
    QTreeWidgetItem *heading = dialog->treePurchaseOrders->headerItem();
    // The tax names from the settings go untranslated into the two-line German headings.
    QCOMPARE(heading->text(TfrmAddASubItem::ColTax1Rate), QStringLiteral("Satz für\nVAT"));
    QCOMPARE(heading->text(TfrmAddASubItem::ColTax2Amount), QStringLiteral("Betrag\nLevy"));
}

void TstWizardItems::wizardRunsTheStepAndBackKeepsIt()
{
    TOrderWizardDriver driver(nullptr, *wizard_);
    QList<int> answers{mrYes, mrYes, mrYes};
    int step1Shown = 0;
    class Answering : public WizardStep
    {
    public:
        Answering(QList<int> &answers, int &shown)
            : answers_(answers)
            , shown_(shown)
        {
        }
        int exec() override
        {
            ++shown_;
            // Once the answers run out it cancels, which would end the run.
            return answers_.isEmpty() ? mrCancel : answers_.takeFirst();
        }
        QList<int> &answers_;
        int &shown_;
    };
    driver.setStep(1, [&](QWidget *, TOrderWizard &, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<Answering>(answers, step1Shown);
    }, {});
    // Step 2 is the real items step, built from the fake reference data.
    driver.setStep(2, ItemsStepFactory(data_), {});
    // A step after this one, so that its Next is open.
    driver.setStep(3, [&](QWidget *, TOrderWizard &, const WizardModes &) -> std::unique_ptr<WizardStep> {
        return std::make_unique<Answering>(answers, step1Shown);
    }, {});
    // First visit: a line, then Back; second visit: the line is still there,
    // Next. The second visit's driver starts as the first one ends (whatever
    // its checks found), so it cannot take the page that is closing.
    bool secondSeen = false;
    const auto secondVisit = [&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmAddASubItem *>(d);
        QVERIFY(dialog);
        secondSeen = dialog->treePurchaseOrders->topLevelItemCount() == 1;
        dialog->btnNext->click();
    };
    TestSupport::onNextModal([&](QDialog *d) {
        const auto next = qScopeGuard([&] { TestSupport::onNextModal(secondVisit); });
        auto *dialog = qobject_cast<TfrmAddASubItem *>(d);
        QVERIFY(dialog);
        addLine(*dialog, 2, 1, "5");
        // btnCancel takes the wizard back to step 1 here. The driver then shows step 1 again and
        // then the items step a second time.
        dialog->btnCancel->click();
    });
    QVERIFY(driver.run());
    QCOMPARE(step1Shown, 3); // step 1 twice, then step 3
    QVERIFY(secondSeen);
    QCOMPARE(int(wizard_->order().Items.size()), 1);
    QCOMPARE(wizard_->order().Items[0]->Quantity, 5.0);
    // The carrier flagged true, set on the first visit, survives going back.
    QCOMPARE(wizard_->order().DeliveryCourier, QStringLiteral("Slow Boat"));
}

QTEST_MAIN(TstWizardItems)
#include "tst_wizarditems.moc"
