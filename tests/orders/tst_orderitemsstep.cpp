// The items step's rules without a window: quantities, tax rates, prices
// typed in either locale, the one currency of an order, the discount, the
// delivery price, the advance payment, the log of line changes and the
// totals texts.

#include "core/appglobals.h"
#include "orders/orderitemsstep.h"
#include "orders/ordertotals.h"
#include "support/recordingmessageservice.h"

#include <QTest>

namespace {

// Only price level 1 is set. Levels 2 and 3 get price 0 and no currency, and the order code comes
// from the ID, e.g. 7 gives "C-7".
TItemsProduct product(int id, const QString &description, double price, const QString &currency)
{
    TItemsProduct p;
    p.ProductID = id;
    p.Description = description;
    p.OrderCode = QStringLiteral("C-%1").arg(id);
    p.Price = {price, 0.0, 0.0};
    p.PriceCurrency = {currency, QString(), QString()};
    return p;
}

// This is the level-1 price of such a product, as a user would pick it, with a description like
// "Product 2".
TChosenPrice chosen(int id, double price, const QString &currency)
{
    return ChosenPriceOf(product(id, QStringLiteral("Product %1").arg(id), price, currency), 1);
}

// The whole text is compared, line breaks included, wherever a line's currency is refused.
const QString CurrencyRefusal = QStringLiteral(
    "The Currency of the Order Item you have selected does not match the Order Currency.\r\n\r\nPlease change the "
    "Order Item Currency to match the Order Currency.\r\n\r\nIf you would like to use a different Currency for your "
    "order, please remove all Order Items and select the correct Order Currency when adding the first Order Item.");

} // namespace

// The step works on order_ itself, so every test checks the step's effects by reading order_
// directly, and the recorded messages by reading messages_.
class TstOrderItemsStep : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void quantity_data();
    void quantity();
    void taxRate_data();
    void taxRate();
    void linePrice_data();
    void linePrice();
    void oneCurrencyUntilEveryLineIsRemoved();
    void discountBetween0And100();
    void deliveryPriceNeedsALineAndTheOrderCurrency();
    void convertingTheDeliveryPriceFixesTheCurrencyOnlyBeforeAPricedLine();
    void convertingKeepsTheQuotesCurrencyUntilAnotherIsChosenFirst_data();
    void convertingKeepsTheQuotesCurrencyUntilAnotherIsChosenFirst();
    void changeLogCountsAdditionsAndRemovalsInAnyOrder();
    void advancePayment_data();
    void advancePayment();
    void convertingListsUnpricedLines();
    void priceLevelsOffered();
    void totalsTexts();

private:
    TOrder order_;
    std::unique_ptr<TOrderItemsStep> step_;
    // The service records each text shown and gives back queued answers to questions, in order.
    std::unique_ptr<RecordingMessageService> messages_;
    void makeStep(const WizardModes &modes = {});
};

void TstOrderItemsStep::init()
{
    // Settings are global, so each test resets them: a point decimal, a comma for thousands and
    // totals to two decimal places.
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
    App().Settings = TSettings();
    App().Settings.TotalsDP = 2;
    order_.Items.clear();
    order_.OrderCurrency = QStringLiteral("$");
    // The discount starts at -1. The discount test shows it reads 0 once the first line is added.
    order_.OrderDiscount = -1;
    order_.DeliveryCost = 0;
    order_.AdvancePayment = 0;
    order_.DeliveryTax1Used = order_.DeliveryTax2Used = false;
    messages_.reset(); // the old one uninstalls itself
    messages_ = std::make_unique<RecordingMessageService>();
    makeStep();
}

void TstOrderItemsStep::makeStep(const WizardModes &modes)
{
    // Lines are taxed at Tax 1 with the first default rate, 17.5, as the advance payment total
    // shows: 1800 × 1.175 = 2115. totalsTexts turns Tax 2 on by hand.
    step_ = std::make_unique<TOrderItemsStep>(order_, modes, TItemTaxDefaults{17.5, 5, true, false, false});
    // Prepare always follows construction here, so every test uses a prepared step.
    step_->Prepare();
}

void TstOrderItemsStep::quantity_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("problems");
    // Empty text gives two problems, each ending in CRLF, with the not-a-number one last.
    const QString notANumber = QStringLiteral("The Product Quantity must be a number (e.g. 9.5).\r\n");
    QTest::addRow("whole") << QChar('.') << "3" << true << "";
    QTest::addRow("decimal") << QChar('.') << "2.5" << true << "";
    // Typed numbers are read one way everywhere: a comma before fewer than
    // three digits can only be the decimal mark.
    QTest::addRow("comma where the point is decimal") << QChar('.') << "2,5" << true << "";
    QTest::addRow("comma decimal") << QChar(',') << "2,5" << true << "";
    QTest::addRow("empty") << QChar('.') << ""
                           << false << QStringLiteral("Please enter the Product Quantity.\r\n") + notANumber;
    QTest::addRow("letters") << QChar('.') << "ten" << false << notANumber;
    // Zero and negative numbers share one message: the quantity must be above 0.
    QTest::addRow("zero") << QChar('.') << "0" << false
                          << QStringLiteral("The Product Quantity must be greater than 0.\r\n");
    QTest::addRow("negative") << QChar('.') << "-1" << false
                              << QStringLiteral("The Product Quantity must be greater than 0.\r\n");
}

void TstOrderItemsStep::quantity()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, problems);
    App().DecimalSeparator = separator;
    double q = 0;
    QString found;
    // ParseQuantity returns the verdict and fills found with every problem line it met.
    QCOMPARE(step_->ParseQuantity(text, q, found), accepted);
    QCOMPARE(found, problems);
    // Add Item shows them under its heading and adds nothing.
    QCOMPARE(step_->AddLine(chosen(1, 10, "$"), text, "box"), accepted);
    QCOMPARE(int(order_.Items.size()), accepted ? 1 : 0);
    if (!accepted)
        QCOMPARE(messages_->texts(),
                 QStringList{QStringLiteral("Please check the following information before adding your Subitem:"
                                            "\r\n\r\n\r\n")
                             + problems});
}

void TstOrderItemsStep::taxRate_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("message");
    const QString between = QStringLiteral("Please enter a Tax Rate that is between 0 and 100.");
    // The range takes both ends, 0 and 100.
    QTest::addRow("100 accepted") << "100" << 100.0 << "";
    QTest::addRow("0 accepted") << "0" << 0.0 << "";
    QTest::addRow("17.5") << "17.5" << 17.5 << "";
    // A refused answer leaves the default rate of 17.5 in place.
    QTest::addRow("100.01 refused") << "100.01" << 17.5 << between;
    QTest::addRow("-1 refused") << "-1" << 17.5 << between;
    QTest::addRow("letters") << "VAT" << 17.5 << "Please enter a valid Tax Rate, e.g. 17.5.";
}

void TstOrderItemsStep::taxRate()
{
    QFETCH(QString, answer);
    QFETCH(double, rate);
    QFETCH(QString, message);
    QVERIFY(step_->AddLine(chosen(1, 20, "$"), "3", "box"));
    QCOMPARE(step_->SetLineTaxRate(0, 1, answer), message.isEmpty());
    QCOMPARE(order_.Items[0]->Tax1Rate, rate);
    // The tax amount follows the rate on a gross of 3 × 20 = 60. A refused row keeps 17.5, so the
    // amount stays 10.5.
    QCOMPARE(order_.Items[0]->Tax1Amount, 60.0 / 100 * rate);
    // The same answer goes to delivery Tax 2. A refusal there shows the message again, so refused
    // rows expect it twice.
    QCOMPARE(step_->SetDeliveryTaxRate(2, answer), message.isEmpty());
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : (QStringList{message, message}));
}

void TstOrderItemsStep::linePrice_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("message");
    QTest::addRow("point") << QChar('.') << "12.50" << 12.5 << "";
    QTest::addRow("comma decimal in a comma locale") << QChar(',') << "12,50" << 12.5 << "";
    // A point is still read as the decimal mark when the locale uses a comma.
    QTest::addRow("point typed in a comma locale") << QChar(',') << "12.50" << 12.5 << "";
    // A point followed by three digits and then a comma is grouping, so this reads as 1234.5.
    QTest::addRow("grouped in a comma locale") << QChar(',') << "1.234,50" << 1234.5 << "";
    // After the locale's own decimal point, three digits stay decimals: 1,234.500 is 1234.5, not a
    // grouping.
    QTest::addRow("grouped") << QChar('.') << "1,234.500" << 1234.5 << "";
    // Unlike a quantity, an empty price is accepted as 0.
    QTest::addRow("empty is 0") << QChar('.') << "" << 0.0 << "";
    // A refused answer keeps the chosen price of 20.
    QTest::addRow("negative refused") << QChar('.') << "-12.5" << 20.0
                                      << "A Per-Product Price cannot be negative.  Please enter a price of 0 or more.";
    QTest::addRow("letters") << QChar('.') << "abc" << 20.0 << "Please enter a valid Per-Product Price.";
}

void TstOrderItemsStep::linePrice()
{
    QFETCH(QChar, separator);
    QFETCH(QString, answer);
    QFETCH(double, price);
    QFETCH(QString, message);
    QVERIFY(step_->AddLine(chosen(1, 20, "$"), "3", "box"));
    App().DecimalSeparator = separator;
    // The thousands separator is always the other mark, so each row has one consistent locale.
    App().ThousandSeparator = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QCOMPARE(step_->SetLinePrice(0, answer), message.isEmpty());
    QCOMPARE(order_.Items[0]->Price, price);
    // The gross follows the new price at quantity 3, e.g. 12.5 gives 37.5.
    QCOMPARE(order_.Items[0]->GrossAmount(), price * 3);
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TstOrderItemsStep::oneCurrencyUntilEveryLineIsRemoved()
{
    order_.OrderCurrency = QStringLiteral("$");
    makeStep();
    // The first line fixes the currency, whatever the order had.
    QVERIFY(step_->AddLine(chosen(1, 10, QStringLiteral("£")), "1", "box"));
    QCOMPARE(order_.OrderCurrency, QStringLiteral("£"));
    QVERIFY(!step_->AddLine(chosen(2, 10, QStringLiteral("$")), "1", "box"));
    QCOMPARE(messages_->texts(), QStringList{CurrencyRefusal});
    // UpdateLine refuses the foreign currency as well and shows the refusal again.
    QVERIFY(!step_->UpdateLine(0, chosen(2, 10, QStringLiteral("$")), "1", "box"));
    QCOMPARE(int(order_.Items.size()), 1);
    QVERIFY(step_->AddLine(chosen(3, 5, QStringLiteral("£")), "2", "box"));
    QVERIFY(step_->RemoveLine(1));
    QVERIFY(step_->RemoveLine(0));
    // Removing every line keeps the currency until the next first line.
    QCOMPARE(step_->DialogCurrency, QStringLiteral("£"));
    QVERIFY(step_->AddLine(chosen(2, 10, QStringLiteral("$")), "1", "box"));
    QCOMPARE(order_.OrderCurrency, QStringLiteral("$"));
    // There are two messages: the refusals from AddLine and UpdateLine. The first line after
    // emptying the order shows nothing.
    QCOMPARE(messages_->messages.size(), 2);
    // A delivery price of the former currency does not stay behind.
    QVERIFY(step_->ChooseDeliveryPrice({1, 12.0, QStringLiteral("$"), QStringLiteral("Courier")}));
    QVERIFY(step_->RemoveLine(0));
    QVERIFY(step_->AddLine(chosen(1, 10, QStringLiteral("£")), "1", "box"));
    QCOMPARE(order_.DeliveryCost, 0.0);
    QCOMPARE(messages_->texts().last(),
             QStringLiteral("The Delivery Price has been removed because its Currency does not match the new Order "
                            "Currency.  Please choose the Delivery Price again."));
    // The same currency keeps it.
    QVERIFY(step_->ChooseDeliveryPrice({2, 9.0, QStringLiteral("£"), QStringLiteral("Post")}));
    QVERIFY(step_->RemoveLine(0));
    QVERIFY(step_->AddLine(chosen(1, 10, QStringLiteral("£")), "1", "box"));
    QCOMPARE(order_.DeliveryCost, 9.0);
}

void TstOrderItemsStep::discountBetween0And100()
{
    QVERIFY(step_->AddLine(chosen(1, 20, "$"), "3", "box"));
    // Adding the first line turns the unset -1 discount into 0.
    QCOMPARE(order_.OrderDiscount, 0.0);
    QVERIFY(step_->SetDiscount(12.5));
    // 12.5 % of the 60 gross is 7.5, giving a net of 52.5.
    QCOMPARE(order_.Items[0]->NetAmount, 60 - 60 * 0.125);
    QVERIFY(step_->SetDiscount(100));
    QCOMPARE(order_.Items[0]->NetAmount, 0.0);
    QVERIFY(!step_->SetDiscount(100.01));
    QVERIFY(!step_->SetDiscount(-0.5));
    // Both out-of-range values are refused and leave the earlier 100 in place. Each refusal shows
    // the same message.
    QCOMPARE(order_.OrderDiscount, 100.0);
    QCOMPARE(messages_->texts(), (QStringList(2, QStringLiteral("Please enter a Discount between 0 and 100."))));
}

void TstOrderItemsStep::deliveryPriceNeedsALineAndTheOrderCurrency()
{
    const TDeliveryPriceChoice dollars{1, 12.0, QStringLiteral("$"), QStringLiteral("Courier")};
    const TDeliveryPriceChoice pounds{2, 9.0, QStringLiteral("£"), QStringLiteral("Post")};
    // With no line yet the price is refused and the cost stays 0.
    QVERIFY(!step_->ChooseDeliveryPrice(dollars));
    QCOMPARE(messages_->texts().last(),
             QStringLiteral("Please add an Order Item to your Order before selecting the Delivery Price."));
    QCOMPARE(order_.DeliveryCost, 0.0);
    QVERIFY(step_->AddLine(chosen(1, 20, "$"), "3", "box"));
    QVERIFY(!step_->ChooseDeliveryPrice(pounds));
    QVERIFY(messages_->texts().last().startsWith(
        QStringLiteral("The Currency of the Delivery Price you have selected does not match the Order Currency.")));
    QVERIFY(step_->ChooseDeliveryPrice(dollars));
    QCOMPARE(order_.DeliveryCost, 12.0);
    // No delivery tax is in use after init, so the total equals the cost.
    QCOMPARE(order_.DeliveryTotal, 12.0);
    // A quote request takes any price at once.
    order_.Items.clear();
    WizardModes quote;
    quote.QuoteMode = true;
    makeStep(quote);
    QVERIFY(step_->ChooseDeliveryPrice(pounds));
    QCOMPARE(order_.DeliveryCost, 9.0);
}

void TstOrderItemsStep::convertingTheDeliveryPriceFixesTheCurrencyOnlyBeforeAPricedLine()
{
    WizardModes convert;
    convert.ExistingOrder = convert.CopyMode = convert.ConvertMode = true;
    // The copied line has no price and the order no currency, which leaves the currency open.
    order_.OrderCurrency.clear();
    TOrderItem &taken = order_.addItem();
    taken.Description = QStringLiteral("Washers");
    taken.OrderCode = QStringLiteral("A-200");
    taken.Quantity = 4;
    makeStep(convert);
    // No line priced yet: the delivery price sets the currency.
    QVERIFY(step_->ChooseDeliveryPrice({1, 12.0, QStringLiteral("$"), QStringLiteral("Courier")}));
    QCOMPARE(order_.OrderCurrency, QStringLiteral("$"));
    QVERIFY(step_->UpdateLine(0, chosen(2, 3, QStringLiteral("$")), "4", "box"));
    // Once a line is priced, another currency is refused as in every mode.
    QVERIFY(!step_->ChooseDeliveryPrice({2, 9.0, QStringLiteral("£"), QStringLiteral("Post")}));
    // The refused £ price changes neither currency, and the $12 delivery cost stays.
    QCOMPARE(order_.OrderCurrency, QStringLiteral("$"));
    QCOMPARE(step_->DialogCurrency, QStringLiteral("$"));
    QCOMPARE(order_.DeliveryCost, 12.0);
}

void TstOrderItemsStep::convertingKeepsTheQuotesCurrencyUntilAnotherIsChosenFirst_data()
{
    QTest::addColumn<QString>("firstPrice");  // the currency of the first line's chosen price; empty: confirmed as it stands
    QTest::addColumn<QString>("currency");    // the order's afterwards
    QTest::addColumn<bool>("euroAccepted");   // the second line priced in euros
    QTest::addRow("price confirmed as it stands") << "" << "$" << false;
    QTest::addRow("first price in dollars") << "$" << "$" << false;
    QTest::addRow("first price in euros") << "€" << "€" << true;
}

void TstOrderItemsStep::convertingKeepsTheQuotesCurrencyUntilAnotherIsChosenFirst()
{
    QFETCH(QString, firstPrice);
    QFETCH(QString, currency);
    QFETCH(bool, euroAccepted);
    WizardModes convert;
    convert.ExistingOrder = convert.CopyMode = convert.ConvertMode = true;
    order_.OrderCurrency = QStringLiteral("$");
    for (const char *d : {"Washers", "Bolts"}) {
        TOrderItem &line = order_.addItem();
        line.Description = QLatin1String(d);
        line.Quantity = 2;
    }
    makeStep(convert);
    // The step starts from the currency of the order being converted.
    QCOMPARE(step_->DialogCurrency, QStringLiteral("$"));
    if (firstPrice.isEmpty())
        QVERIFY(step_->SetLinePrice(0, QStringLiteral("4.5")));
    else
        QVERIFY(step_->UpdateLine(0, chosen(2, 4.5, firstPrice), "2", "box"));
    QCOMPARE(order_.OrderCurrency, currency);
    // The second line never changes the currency: it is either refused or already matches.
    QCOMPARE(step_->UpdateLine(1, chosen(3, 1, QStringLiteral("€")), "2", "box"), euroAccepted);
    QCOMPARE(order_.OrderCurrency, currency);
}

void TstOrderItemsStep::changeLogCountsAdditionsAndRemovalsInAnyOrder()
{
    WizardModes edit;
    edit.ExistingOrder = true;
    // The stored lines take positions 0 to 2 with IDs 101 to 103.
    for (int id : {101, 102, 103}) {
        TOrderItem &stored = order_.addItem();
        stored.OrderItemsID = id;
        stored.Quantity = 1;
    }
    makeStep(edit);
    QVERIFY(step_->AddLine(chosen(1, 1, "$"), "1", "box")); // position 3
    QVERIFY(step_->AddLine(chosen(2, 1, "$"), "1", "box")); // position 4
    QVERIFY(step_->RemoveLine(0));                          // 101; the added lines move up
    QVERIFY(step_->AddLine(chosen(3, 1, "$"), "1", "box")); // position 4
    QVERIFY(step_->RemoveLine(2));                          // the first added line: no trace
    QVERIFY(step_->RemoveLine(1));                          // 103
    const TItemChangeLog &log = step_->ItemChangeLog;
    // Removing an added line leaves nothing in the log, so only stored IDs appear and two added
    // lines remain.
    QCOMPARE(log.removedOrderItemIDs(), (QList<int>{101, 103}));
    QCOMPARE(log.addedLines().size(), 2);
    // Positions are read from the order as it now stands: 102, product 2, product 3.
    QCOMPARE(log.addedPositions(order_), (QList<int>{1, 2}));
    QCOMPARE(order_.Items[1]->ProductID, 2);
    QCOMPARE(order_.Items[2]->ProductID, 3);
    // A new order keeps no log.
    order_.Items.clear();
    makeStep();
    QVERIFY(step_->AddLine(chosen(1, 1, "$"), "1", "box"));
    // Without ExistingOrder no changes are logged.
    QVERIFY(step_->ItemChangeLog.isEmpty());
}

void TstOrderItemsStep::advancePayment_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    // The queued answers reply to the step's questions, in order.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("message");
    QTest::addRow("grouped") << QChar('.') << "1,500.00" << QList<int>{} << true << 1500.0 << "";
    QTest::addRow("comma locale") << QChar(',') << "1.500,00" << QList<int>{} << true << 1500.0 << "";
    // In a comma locale, 12,50 is 12.5, not 1250.
    QTest::addRow("comma locale, no multiplying") << QChar(',') << "12,50" << QList<int>{} << true << 12.5 << "";
    QTest::addRow("empty") << QChar('.') << "" << QList<int>{} << true << 0.0 << "";
    QTest::addRow("letters") << QChar('.') << "lots" << QList<int>{} << false << 0.0
                             << "The Advance Payment must be a valid number (format 4,500.99).";
    QTest::addRow("negative") << QChar('.') << "-5" << QList<int>{} << false << 0.0
                              << "The Advance Payment cannot be negative.";
    // 3000 is above the 2115 order total, so the step asks. Yes keeps it, and No refuses Finish
    // and stores 0. Both amounts appear with currency, grouping and two decimals.
    QTest::addRow("above the total, kept") << QChar('.') << "3000" << QList<int>{mrYes} << true << 3000.0
                                           << "The Advance Payment of $3,000.00 is more than the Order Total of "
                                              "$2,115.00.  Do you want to keep it?";
    QTest::addRow("above the total, declined") << QChar('.') << "3000" << QList<int>{mrNo} << false << 0.0
                                               << "The Advance Payment of $3,000.00 is more than the Order Total of "
                                                  "$2,115.00.  Do you want to keep it?";
}

void TstOrderItemsStep::advancePayment()
{
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QFETCH(QList<int>, answers);
    QFETCH(bool, finished);
    QFETCH(double, stored);
    QFETCH(QString, message);
    QVERIFY(step_->AddLine(chosen(1, 1800, "$"), "1", "box")); // 1800 + 17.5 % = 2115
    App().DecimalSeparator = separator;
    App().ThousandSeparator = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    messages_->answers = answers;
    // The arguments are the advance payment text, the note, the delivery method and the payment
    // method.
    QCOMPARE(step_->Finish(text, QStringLiteral("note"), QStringLiteral("Carrier"), QStringLiteral("Cash")), finished);
    QCOMPARE(order_.AdvancePayment, stored);
    QCOMPARE(messages_->texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TstOrderItemsStep::convertingListsUnpricedLines()
{
    WizardModes convert;
    convert.ExistingOrder = convert.CopyMode = convert.ConvertMode = true;
    for (const char *d : {"Washers", "Bolts"}) {
        TOrderItem &line = order_.addItem();
        line.Description = QLatin1String(d);
        line.OrderCode = QStringLiteral("X");
        line.Quantity = 2.5;
    }
    makeStep(convert);
    QVERIFY(step_->UpdateLine(1, chosen(7, 3, "$"), "2.5", "box"));
    // With both methods chosen, Finish lists each unpriced line as description, order code, x and
    // quantity.
    QVERIFY(!step_->Finish("", "", "Carrier", "Cash"));
    QCOMPARE(messages_->texts(),
             QStringList{QStringLiteral("Please update the following items in your Order with Prices before "
                                        "continuing:\r\n\r\nWashers, X x 2.5\r\n")});
    // Next asks for the delivery method, then the payment method, first.
    QVERIFY(!step_->Finish("", "", "", ""));
    QCOMPARE(messages_->texts().last(), QStringLiteral("Please choose your Delivery Method before continuing."));
    QVERIFY(!step_->Finish("", "", "Carrier", ""));
    QCOMPARE(messages_->texts().last(), QStringLiteral("Please choose your Payment Method before continuing."));
}

void TstOrderItemsStep::priceLevelsOffered()
{
    TItemsProduct p = product(1, "Cable", 10, "£");
    // Level 2 with price 0 and no label is not offered. Level 3 has a price, so it is.
    p.Price[1] = 0;
    p.PriceLabel[1].clear();
    p.Price[2] = 25;
    p.PriceCurrency[2] = QStringLiteral("€");
    QVERIFY(PriceLevelOffered(p, 1));
    QVERIFY(!PriceLevelOffered(p, 2));
    QVERIFY(PriceLevelOffered(p, 3));
    p.PriceLabel[1] = QStringLiteral("Trade");
    // A label alone offers a level, even at price 0.
    QVERIFY(PriceLevelOffered(p, 2));
    const TChosenPrice third = ChosenPriceOf(p, 3);
    QCOMPARE(third.Price, 25.0);
    QCOMPARE(third.Currency, QStringLiteral("€"));
    TItemsMasks masks;
    // Default masks print level 3 as €25.000. Its empty label shows as "(No Price Description)".
    QCOMPARE(ItemsPriceText(p, 3, masks), QStringLiteral("€25.000, (No Price Description)"));
}

void TstOrderItemsStep::totalsTexts()
{
    QVERIFY(step_->AddLine(chosen(1, 20, "$"), "3", "box"));
    // Tax 2 is turned on for the line after it is added.
    order_.Items[0]->Tax2Used = true;
    // A 10 % discount on 60 leaves 54 and shows a discount of 6.
    QVERIFY(step_->SetDiscount(10));
    order_.DeliveryCost = 12;
    order_.DeliveryTax1 = 17.5;
    order_.DeliveryTax1Used = true;
    order_.DeliveryTax2 = 5;
    order_.DeliveryTax2Used = true;
    order_.DeliveryCompoundTax = false;
    TItemsMasks masks;
    // Tax 1 is 17.5 % of 54 plus 17.5 % of delivery 12: 9.45 + 2.10 = 11.55. Tax 2 is not
    // compound, so it is 5 % of the same bases: 2.70 + 0.60 = 3.30.
    const TItemsTotalsTexts t = ItemsTotalsTexts(order_, masks);
    QCOMPARE(t.ItemSubtotal, QStringLiteral("$54.00"));
    QCOMPARE(t.Discount, QStringLiteral("(Discount of $6.00)"));
    QCOMPARE(t.Delivery, QStringLiteral("$12.00"));
    QCOMPARE(t.Tax1Subtotal, QStringLiteral("$11.55"));
    QCOMPARE(t.Tax2Subtotal, QStringLiteral("$3.30"));
    QCOMPARE(t.OrderTotal, QStringLiteral("$80.85")); // 54 + 12 + 11.55 + 3.3
    QVERIFY(step_->SetDiscount(0));
    // A zero discount shows a fixed text instead of an amount.
    QCOMPARE(ItemsTotalsTexts(order_, masks).Discount, QStringLiteral("(No Discount)"));
}

QTEST_GUILESS_MAIN(TstOrderItemsStep)
#include "tst_orderitemsstep.moc"
