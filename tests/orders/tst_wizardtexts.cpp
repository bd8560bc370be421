// The order wizard's captions and questions in another language: each is one
// text of the dictionary, so that a translation comes out whole, with the
// number, the tax's name or the amounts where the translation puts them.

#include "core/appglobals.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/ordercommit.h"
#include "orders/orderitemsstep.h"
#include "orders/orderrecords.h"
#include "orders/orderwizard.h"
#include "support/recordingmessageservice.h"

#include <QTest>

namespace {

// Language ids handed to SetDictionaryLanguage as ints; each test checks that the switch succeeds,
// so a language whose dictionary cannot be set fails there instead of comparing English text.
const int French = 7;
const int German = 8;

} // namespace

class TstWizardTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void summaryCaptions_data();
    void summaryCaptions();
    void itemsStepTexts_data();
    void itemsStepTexts();

private:
    // Made anew in init for every row; the advance-payment row queues its answer here and reads
    // back the text the step showed, since a recorder becomes the current message service once
    // constructed, as tst_messageservice checks.
    std::unique_ptr<RecordingMessageService> messages_;
};

// Each row starts from default settings, then fixes two total decimals, the tax name "MwSt" and
// ',' as decimal and '.' as thousands separator; with these a discount of 10 shows as "€10,00".
void TstWizardTexts::init()
{
    App().Settings = TSettings();
    App().Settings.TotalsDP = 2;
    App().Settings.TaxRate1Name = QStringLiteral("MwSt");
    App().DecimalSeparator = QLatin1Char(',');
    App().ThousandSeparator = QLatin1Char('.');
    messages_ = std::make_unique<RecordingMessageService>();
}

// Runs after every test function, failed or not, so no German or French dictionary and no comma
// separator is left behind for the next row or test.
void TstWizardTexts::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    messages_.reset();
    App().Settings = TSettings();
    App().DecimalSeparator = QLatin1Char('.');
    App().ThousandSeparator = QLatin1Char(',');
}

// Each row sets the five WizardModes flags and the heading and caption the summary must show; the
// caption carries the number where the translation puts it, as in "Angebotsanfrage Q-3
// bearbeiten", and the multiple-quotes row shows none.
void TstWizardTexts::summaryCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("copy");
    QTest::addColumn<bool>("convert");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    QTest::addRow("English, new order") << int(LanguageEnglish) << false << false << false << false << false
                                        << "Add a new Order: Summary" << "Add a new Order: PO-7 - Step 4 of 4";
    QTest::addRow("German, new order") << German << false << false << false << false << false
                                       << "Neue Bestellung: Zusammenfassung" << "Neue Bestellung: PO-7 – Schritt 4 von 4";
    QTest::addRow("German, edited quote request")
        << German << true << true << false << false << false << "Bestehende Angebotsanfrage bearbeiten: Zusammenfassung"
        << "Angebotsanfrage Q-3 bearbeiten – Schritt 4 von 4";
    QTest::addRow("German, conversion") << German << false << true << true << true << false
                                        << "Angebotsanfrage in Bestellung umwandeln: Zusammenfassung"
                                        << "Angebotsanfrage in Bestellung PO-7 umwandeln – Schritt 4 von 4";
    QTest::addRow("German, multiple quote requests") << German << true << false << false << false << true
                                                     << "Mehrere Angebotsanfragen: Zusammenfassung"
                                                     << "Mehrere Angebotsanfragen – Schritt 4 von 4";
    QTest::addRow("French, copied order") << French << false << true << true << false << false
                                          << "Modifier une commande copiée : récapitulatif"
                                          << "Modifier la commande copiée PO-7 – étape 4 sur 4";
}

void TstWizardTexts::summaryCaptions()
{
    QFETCH(int, language);
    QFETCH(bool, quote);
    QFETCH(bool, existing);
    QFETCH(bool, copy);
    QFETCH(bool, convert);
    QFETCH(bool, multi);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    QVERIFY(SetDictionaryLanguage(language));
    TOrder order;
    // Both numbers are filled so the caption shows which one the mode picks: the edited quote
    // request shows Q-3, the new, converted and copied orders show PO-7.
    order.PurchaseOrderNo = QStringLiteral("PO-7");
    order.QuoteNumber = QStringLiteral("Q-3");
    WizardModes modes;
    modes.QuoteMode = quote;
    modes.ExistingOrder = existing;
    modes.CopyMode = copy;
    modes.ConvertMode = convert;
    modes.MultiQuoteMode = multi;
    const TSummaryCaptions shown = SummaryCaptions(order, modes);
    QCOMPARE(shown.Heading, heading);
    QCOMPARE(shown.Caption, caption);
}

// The second column names the text itemsStepTexts produces; the expected strings take "MwSt" from
// init's settings, "Kurier" from the order's delivery description and the ',' decimal style set in
// init.
void TstWizardTexts::itemsStepTexts_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");
    QTest::addRow("English rate caption") << int(LanguageEnglish) << "item rate caption" << "Enter MwSt Rate";
    QTest::addRow("German rate caption") << German << "item rate caption" << "Satz für MwSt eingeben";
    QTest::addRow("German rate prompt") << German << "item rate prompt" << "Satz für MwSt:";
    QTest::addRow("German delivery rate caption") << German << "delivery rate caption" << "Satz für MwSt auf Kurier eingeben";
    QTest::addRow("French delivery rate prompt") << French << "delivery rate prompt" << "Taux de MwSt pour Kurier";
    QTest::addRow("German discount") << German << "discount" << "(Rabatt von €10,00)";
    QTest::addRow("German advance payment") << German << "advance payment"
                                            << "Die Anzahlung von €500,00 ist höher als die Bestellsumme von €117,50.  "
                                               "Möchten Sie sie beibehalten?";
    QTest::addRow("German quantity") << German << "quantity" << "Die Produktmenge muss eine Zahl sein (z. B. 9,5).\r\n";
    QTest::addRow("French due days") << French << "due days" << "Devis dû dans 14 jours";
}

void TstWizardTexts::itemsStepTexts()
{
    QFETCH(int, language);
    QFETCH(QString, which);
    QFETCH(QString, expected);
    QVERIFY(SetDictionaryLanguage(language));
    TOrder order;
    order.OrderCurrency = QStringLiteral("€");
    order.OrderDiscount = -1;
    order.DeliveryPriceDescription = QStringLiteral("Kurier");
    TOrderItemsStep step(order, WizardModes(), TItemTaxDefaults{17.5, 0, true, false, false});
    // The step is prepared before any line is added, the order of calls every row keeps.
    step.Prepare();
    TItemsProduct product;
    product.ProductID = 1;
    product.Description = QStringLiteral("Schrauben");
    product.Price = {100.0, 0.0, 0.0};
    product.PriceCurrency = {QStringLiteral("€"), QString(), QString()};
    // One line of product 1 at a price of 100 and quantity "1"; the check makes sure each text is
    // made from an order holding that line rather than an empty one.
    QVERIFY(step.AddLine(ChosenPriceOf(product, 1), QStringLiteral("1"), QStringLiteral("Stück")));

    QString shown;
    if (which == QLatin1String("item rate caption")) {
        shown = step.ItemRateCaption(1);
    } else if (which == QLatin1String("item rate prompt")) {
        shown = step.ItemRatePrompt(1);
    } else if (which == QLatin1String("delivery rate caption")) {
        shown = step.DeliveryRateCaption(1);
    } else if (which == QLatin1String("delivery rate prompt")) {
        shown = step.DeliveryRatePrompt(1);
    } else if (which == QLatin1String("discount")) {
        // The discount text is built from order after SetDiscount, with the order's currency and
        // init's two decimals and ',' giving "(Rabatt von €10,00)".
        QVERIFY(step.SetDiscount(10));
        shown = ItemsTotalsTexts(order, TItemsMasks::program()).Discount;
    } else if (which == QLatin1String("advance payment")) {
        // One No is queued for the question about the advance payment; Finish must then fail, and
        // value(0) yields an empty text, failing the compare, if no message was shown.
        messages_->answers = {mrNo};
        QVERIFY(!step.Finish(QStringLiteral("500"), QString(), QStringLiteral("Carrier"), QStringLiteral("Cash")));
        shown = messages_->texts().value(0);
    } else if (which == QLatin1String("quantity")) {
        double quantity = 0;
        // ParseQuantity rejects "x" and hands its error text, line break included, back through
        // shown.
        QVERIFY(!step.ParseQuantity(QStringLiteral("x"), quantity, shown));
    } else if (which == QLatin1String("due days")) {
        // A fixed moment keeps the result apart from today's date: the due date lies exactly 14
        // days later, shown in French as "14 jours".
        const QDateTime now(QDate(2025, 6, 10), QTime(9, 0));
        shown = DueDaysText(now.addDays(14), now, true);
    } else {
        // An unknown key in a row fails here instead of comparing an empty text.
        QFAIL("no such text");
    }
    QCOMPARE(shown, expected);
}

QTEST_GUILESS_MAIN(TstWizardTexts)
#include "tst_wizardtexts.moc"
