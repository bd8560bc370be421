// What the order summary panel shows for an order: the due and creation
// dates with their distance from today and their colours (no date is
// "None"), the captions of purchase orders and quote requests, values with
// the cancelled texts, the invoiced and paid states, notes, memos, and the
// newest PDF names with their buttons; the distances in another language.

#include "core/appglobals.h"
#include "core/translation.h"
#include "orders/orderrecords.h"
#include "orders/ordersummary.h"

#include <QLocale>
#include <QScopeGuard>

#include <stdexcept>
#include <QTest>



namespace {

// A fixed moment from which every case measures, so day distances and colours do not depend on
// when the tests run. Its afternoon hour lets due times of 23:59 and 00:59 test whole-day
// counting.
const QDateTime Now(QDate(2024, 3, 11), QTime(15, 45));

QString longDate(const QDate &d)
{
    // Expected dates use the system locale's long format. The English cases therefore match
    // whatever locale the machine has, as long as the panel uses the same format before the
    // distance text.
    return QLocale::system().toString(d, QLocale::LongFormat);
}

OrderSummaryFormats formats()
{
    // The formats handed to every OrderSummaryOf call. The totals mask gives the grouped,
    // two-decimal text checked in purchaseOrder, for example 1250.5 shown as 1,250.50.
    OrderSummaryFormats f;
    f.totalsMask = QStringLiteral("#,##0.00");
    f.mediumDateFormat = QStringLiteral("dd mmm yyyy");
    return f;
}

// A purchase order with one line and a total of 1,250.50.
void fillOrder(TOrder &o)
{
    o.PurchaseOrderNo = QStringLiteral("PO-7");
    o.AccountNumber = QStringLiteral("ACC-9");
    o.CompanyName = QStringLiteral("Alder");
    // Both dates keep Now's 15:45 time. Creation is 3 days back and the due date 5 days ahead, so
    // the defaults fall in neither the "Today" case nor the overdue case.
    o.OrderCreationDate = Now.addDays(-3);
    o.OrderDueDate = Now.addDays(5);
    o.OrderCurrency = QStringLiteral("$");
    o.OrderTotal = 1250.5;
    // Outstanding is expected to be the total less the advance: 1250.50 - 250.50 = 1,000.00.
    o.AdvancePayment = 250.5;
    // One line is needed, because emptyPanel shows that an order without lines is cleared like no
    // order at all.
    o.addItem();
}

// The finder of the test: a name for each kind, or none.
LatestOrderPdfFinder finder(const QString &order, const QString &quote)
{
    // The order argument is ignored, and the kind alone picks the name. An empty name gives the
    // lookup's "None Found" answer. Otherwise it gives a path, from which the panel is expected to
    // show only the file name.
    return [order, quote](const TOrder &, OrderPdfKind kind) {
        const QString name = kind == OrderPdfKind::PurchaseOrder ? order : quote;
        return name.isEmpty() ? QStringLiteral("None Found") : QStringLiteral("/data/PurchaseOrders/") + name;
    };
}

} // namespace

class TstOrderSummary : public QObject
{
    Q_OBJECT

private slots:
    void dueDates_data();
    void dueDates();
    void createdDates_data();
    void createdDates();
    void distancesInGerman_data();
    void distancesInGerman();
    void purchaseOrder();
    void cancelledOrder_data();
    void cancelledOrder();
    void quoteRequest();
    void wholeTextsTranslated_data();
    void wholeTextsTranslated();
    void invoicedAndPaid_data();
    void invoicedAndPaid();
    void notesAndMemos();
    void emptyPanel();
};

void TstOrderSummary::dueDates_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QColor>("colour");
    // A due date of today is red-brown whether or not the order is completed. Future dates are
    // blue. Past dates are red while the order is open and blue once it is completed. An invalid
    // date shows "None" alone, in blue.
    QTest::addRow("today") << 0 << true << false << ", Today" << QColor(161, 59, 69);
    QTest::addRow("today, late in the day") << 0 << true << true << ", Today" << QColor(161, 59, 69);
    QTest::addRow("tomorrow") << 1 << true << false << ", 1 days time" << QColor(56, 97, 190);
    QTest::addRow("in ten days") << 10 << true << false << ", 10 days time" << QColor(56, 97, 190);
    QTest::addRow("yesterday, open") << -1 << true << false << ", 1 days ago" << SummaryColours::Red;
    QTest::addRow("yesterday, completed") << -1 << true << true << ", 1 days ago" << QColor(56, 97, 190);
    QTest::addRow("no due date") << 0 << false << false << "None" << QColor(56, 97, 190);
}

void TstOrderSummary::dueDates()
{
    QFETCH(int, days);
    QFETCH(bool, valid);
    QFETCH(bool, completed);
    QFETCH(QString, ending);
    QFETCH(QColor, colour);
    TOrder o;
    fillOrder(o);
    // Whole days count, whatever the hour.
    o.OrderDueDate = valid ? QDateTime(Now.date().addDays(days), QTime(days == 0 ? 23 : 0, 59)) : QDateTime();
    // For days 0 the due time 23:59 is later than Now yet still reads "Today". For days 1 the due
    // time 00:59 tomorrow is only 9h14m after Now, yet it reads "1 days time".
    o.OrderCompleted = completed;
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    // With a date, both text and hint are the long date followed by the ending. Without one, they
    // are the ending alone.
    const QString expected = valid ? longDate(Now.date().addDays(days)) + ending : ending;
    QCOMPARE(v.dueDate.text, expected);
    QCOMPARE(v.dueDate.hint, expected);
    QCOMPARE(v.dueDate.colour, colour);
    QVERIFY(v.dueDate.bold);
    // The label stays the order wording here. quoteRequest checks the quote wording.
    QCOMPARE(v.dueDateLabel, QString("Order Due Date:"));
}

void TstOrderSummary::createdDates_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("ending");
    // Past creation dates read "days ago" and future ones "days into the future". All of them are
    // blue, unlike due dates.
    QTest::addRow("today") << 0 << ", Today";
    QTest::addRow("a week ago") << -7 << ", 7 days ago";
    QTest::addRow("tomorrow") << 1 << ", 1 days into the future";
}

void TstOrderSummary::createdDates()
{
    QFETCH(int, days);
    QFETCH(QString, ending);
    TOrder o;
    fillOrder(o);
    // Adding days to Now keeps 15:45, so each case sits a whole number of days from Now.
    o.OrderCreationDate = Now.addDays(days);
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    QCOMPARE(v.created.text, longDate(Now.date().addDays(days)) + ending);
    QCOMPARE(v.created.colour, QColor(56, 97, 190));
    QCOMPARE(v.createdLabel, QString("Order Created:"));
}

void TstOrderSummary::distancesInGerman_data()
{
    QTest::addColumn<int>("dueDays");
    QTest::addColumn<int>("createdDays");
    // The dates written as German writes them.
    QTest::addColumn<QString>("dueText");
    QTest::addColumn<QString>("createdText");
    // Now is 11 March 2024, so 10 days ahead is 21 March and 7 days back is 4 March. The distances
    // use the same wording rules as English, translated.
    QTest::addRow("due ahead, created before") << 10 << -7 << QString::fromUtf8("Donnerstag, 21. M\u00e4rz 2024, in 10 Tagen")
                                               << QString::fromUtf8("Montag, 4. M\u00e4rz 2024, vor 7 Tagen");
    QTest::addRow("overdue, created ahead") << -2 << 1 << QString::fromUtf8("Samstag, 9. M\u00e4rz 2024, vor 2 Tagen")
                                            << QString::fromUtf8("Dienstag, 12. M\u00e4rz 2024, 1 Tage in der Zukunft");
}

void TstOrderSummary::distancesInGerman()
{
    QFETCH(int, dueDays);
    QFETCH(int, createdDays);
    QFETCH(QString, dueText);
    QFETCH(QString, createdText);
    // The dictionary language number this test calls German. The scope guard below switches back
    // to English even when a failing QCOMPARE returns early, so the remaining tests still see
    // English texts.
    const int German = 8;
    QVERIFY(SetDictionaryLanguage(German));
    auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TOrder o;
    fillOrder(o);
    o.OrderDueDate = Now.addDays(dueDays);
    o.OrderCreationDate = Now.addDays(createdDays);
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    QCOMPARE(v.dueDate.text, dueText);
    QCOMPARE(v.created.text, createdText);
}

void TstOrderSummary::purchaseOrder()
{
    TOrder o;
    fillOrder(o);
    o.PaymentMethod = QStringLiteral("Cheque");
    // Only the purchase-order kind gets a file. The quote kind gets "None Found", yet the quote
    // lines below show "None" because the order has no quote request.
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder("PO-7-x-Alder-3.pdf", {}));
    QVERIFY(!v.cleared);
    QCOMPARE(v.tabCaption, QString("Order Summary"));
    QCOMPARE(v.summaryType, QString("Purchase Order Summary:"));
    QCOMPARE(v.purchaseOrderNumber.text, QString("PO-7"));
    QCOMPARE(v.purchaseOrderNumber.hint, QString("PO-7"));
    QCOMPARE(v.memosOrderDetails.text, QString("Memos for: PO-7"));
    QCOMPARE(v.accountNumber.text, QString("ACC-9"));
    // The finder answered with a path under /data/PurchaseOrders/, and the line is expected to
    // show the bare file name.
    QCOMPARE(v.orderFilename.text, QString("PO-7-x-Alder-3.pdf"));
    QVERIFY(v.showPdfVisible && v.showPdfEnabled);
    // The currency symbol, the total formatted with the totals mask, then the payment method.
    QCOMPARE(v.grossOrderValue.text, QString("$1,250.50 Cheque"));
    QCOMPARE(v.grossOrderValue.colour, QColor(Qt::black));
    QCOMPARE(v.advancePayment.text, QString("$250.50"));
    QCOMPARE(v.grossOutstanding.text, QString("$1,000.00"));
    // A purchase order shows all five value lines. quoteRequest expects the same five hidden.
    for (const SummaryText *t : {&v.grossOrderValue, &v.advancePayment, &v.grossOutstanding, &v.invoiced, &v.paid})
        QVERIFY(t->visible);
    QVERIFY(v.receivedItemsVisible);
    // Without a quote request: "None" in both quote lines, the button disabled.
    QCOMPARE(v.quoteRequestNo.text, QString("None"));
    QCOMPARE(v.quoteFilename.text, QString("None"));
    QCOMPARE(v.quoteFilename.hint, QString("None"));
    QVERIFY(v.showQuotePdfVisible);
    QVERIFY(!v.showQuotePdfEnabled);

    // No copy saved yet: the lookup's answer, the button ready to make one.
    const TOrderSummaryView none = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    QCOMPARE(none.orderFilename.text, QString("None Found"));
    // The button stays enabled even when no file exists.
    QVERIFY(none.showPdfEnabled);
}

void TstOrderSummary::cancelledOrder_data()
{
    QTest::addColumn<bool>("emailSent");
    QTest::addColumn<QString>("value");
    // Only the sent case shows the e-mail date. OrderCancelEmailDate is set in both cases and
    // ignored when not sent.
    QTest::addRow("e-mail sent") << true << "Cancelled, Email sent 08 Mar 2024 14:05";
    QTest::addRow("e-mail not sent") << false << "Cancelled, Email not sent";
}

void TstOrderSummary::cancelledOrder()
{
    QFETCH(bool, emailSent);
    QFETCH(QString, value);
    TOrder o;
    fillOrder(o);
    o.OrderCancelled = true;
    o.OrderCancelEmailSent = emailSent;
    o.OrderCancelEmailDate = QDateTime(QDate(2024, 3, 8), QTime(14, 5));
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    QCOMPARE(v.grossOrderValue.text, value);
    QCOMPARE(v.advancePayment.text, QString("Cancelled"));
    QCOMPARE(v.grossOutstanding.text, QString("Cancelled"));
    // The three value lines all turn red and carry their text as the hint. The payment method is
    // not expected after "Cancelled".
    for (const SummaryText *t : {&v.grossOrderValue, &v.advancePayment, &v.grossOutstanding}) {
        QCOMPARE(t->colour, SummaryColours::Red);
        QCOMPARE(t->hint, t->text);
    }
}

void TstOrderSummary::quoteRequest()
{
    TOrder o;
    fillOrder(o);
    o.Quote = true;
    // Without a purchase-order number the order PDF is not looked up. The finder would have
    // answered "PO.pdf", but the expected text is "None".
    o.PurchaseOrderNo.clear();
    o.QuoteNumber = QStringLiteral("QR-3");
    o.QuoteDate = Now.addDays(-2);
    // The creation date is set far back so the created line can be seen to come from QuoteDate: 2
    // days ago, not 40.
    o.OrderCreationDate = Now.addDays(-40);
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder("PO.pdf", "QR-3-x-Alder-1.pdf"));
    QCOMPARE(v.tabCaption, QString("Quote Request Summary"));
    QCOMPARE(v.summaryType, QString("Quote Request Summary:"));
    QCOMPARE(v.dueDateLabel, QString("Quote Req. Due:"));
    QCOMPARE(v.createdLabel, QString("Quote Req. Created:"));
    QCOMPARE(v.created.text, longDate(Now.date().addDays(-2)) + ", 2 days ago");
    // The number line shows the quote number in place of the cleared purchase-order number.
    QCOMPARE(v.purchaseOrderNumber.text, QString("QR-3"));
    for (const SummaryText *t : {&v.grossOrderValue, &v.advancePayment, &v.grossOutstanding, &v.invoiced, &v.paid})
        QVERIFY(!t->visible);
    QVERIFY(!v.receivedItemsVisible);
    // No purchase-order number: no lookup, "None" and a disabled button.
    QCOMPARE(v.orderFilename.text, QString("None"));
    QVERIFY(v.showPdfVisible);
    QVERIFY(!v.showPdfEnabled);
    QCOMPARE(v.quoteRequestNo.text, QString("QR-3"));
    QCOMPARE(v.quoteFilename.text, QString("QR-3-x-Alder-1.pdf"));
    QVERIFY(v.showQuotePdfEnabled);
}

void TstOrderSummary::wholeTextsTranslated_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("summaryType");
    QTest::addColumn<QString>("cancelled");
    // French puts a space before the colon; the cancelled line is one text.
    QTest::addRow("German") << 8 << "Zusammenfassung Angebotsanfrage:" << "Storniert, E-Mail nicht gesendet";
    QTest::addRow("French") << 7 << "Récapitulatif de la demande de devis :" << "Annulé, e-mail non envoyé";
}

void TstOrderSummary::wholeTextsTranslated()
{
    QFETCH(int, language);
    QFETCH(QString, summaryType);
    QFETCH(QString, cancelled);
    // The language numbers come from the data rows (8 and 7). The guard restores English as in
    // distancesInGerman.
    QVERIFY(SetDictionaryLanguage(language));
    auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TOrder o;
    fillOrder(o);
    o.Quote = true;
    o.OrderCancelled = true;
    o.OrderCancelEmailSent = false;
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    QCOMPARE(v.summaryType, summaryType);
    // The cancelled text is expected whole in the target language, with no English "Email not
    // sent" piece joined to a translated "Cancelled".
    QCOMPARE(v.grossOrderValue.text, cancelled);
}

void TstOrderSummary::invoicedAndPaid_data()
{
    QTest::addColumn<bool>("invoiced");
    QTest::addColumn<bool>("paid");
    QTest::addColumn<QString>("invoicedText");
    QTest::addColumn<QColor>("invoicedColour");
    QTest::addColumn<QString>("paidText");
    QTest::addColumn<QColor>("paidColour");
    QTest::addColumn<bool>("bold");
    // The colours for invoiced and paid follow one table. Each set flag is blue. A missing flag is
    // red when the other flag is set. Both lines are grey and not bold when neither is set.
    const QColor blue(56, 97, 190), red = SummaryColours::Red, grey = SummaryColours::Grey;
    QTest::addRow("both") << true << true << "Invoiced" << blue << "Paid" << blue << true;
    QTest::addRow("invoiced only") << true << false << "Invoiced" << blue << "Not Paid" << red << true;
    QTest::addRow("paid, not invoiced") << false << true << "Not Invoiced" << red << "Paid" << blue << true;
    QTest::addRow("neither") << false << false << "Not Invoiced" << grey << "Not Paid" << grey << false;
}

void TstOrderSummary::invoicedAndPaid()
{
    QFETCH(bool, invoiced);
    QFETCH(bool, paid);
    QFETCH(QString, invoicedText);
    QFETCH(QColor, invoicedColour);
    QFETCH(QString, paidText);
    QFETCH(QColor, paidColour);
    QFETCH(bool, bold);
    TOrder o;
    fillOrder(o);
    o.OrderInvoiced = invoiced;
    o.OrderPaid = paid;
    const TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    QCOMPARE(v.invoiced.text, invoicedText);
    QCOMPARE(v.invoiced.colour, invoicedColour);
    QCOMPARE(v.paid.text, paidText);
    QCOMPARE(v.paid.colour, paidColour);
    QCOMPARE(v.invoiced.bold, bold);
    QCOMPARE(v.paid.bold, bold);
}

void TstOrderSummary::notesAndMemos()
{
    TOrder o;
    fillOrder(o);
    TOrderSummaryView v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    // With no note entry and no open memos, both lines read as absent in grey, and memos are not
    // bold.
    QCOMPARE(v.notes.text, QString("Notes - No"));
    QCOMPARE(v.notes.colour, SummaryColours::WindowGrey);
    QCOMPARE(v.memos.text, QString("No outstanding Memos"));
    QCOMPARE(v.memos.colour, SummaryColours::Grey);
    QVERIFY(!v.memos.bold);
    // Any non-empty note entry switches the notes line to "Yes" in navy. Open memos turn the memos
    // line red and bold.
    o.OrderNoteEntry = QStringLiteral("Ring first");
    o.HasOpenMemos = true;
    v = OrderSummaryOf(&o, Now, formats(), finder({}, {}));
    QCOMPARE(v.notes.text, QString("Notes - Yes"));
    QCOMPARE(v.notes.colour, QColor(0, 0, 128));
    QCOMPARE(v.memos.text, QString("Outstanding Memos"));
    QCOMPARE(v.memos.colour, SummaryColours::Red);
    QVERIFY(v.memos.bold);
}

void TstOrderSummary::emptyPanel()
{
    // Nothing selected, or an order without lines: "None Selected".
    TOrder noLines;
    fillOrder(noLines);
    noLines.Items.clear();
    int lookups = 0;
    // The counting finder records every lookup. The panel must make none for an empty summary.
    const LatestOrderPdfFinder counting = [&lookups](const TOrder &, OrderPdfKind) {
        ++lookups;
        return QStringLiteral("None Found");
    };
    // The casts give both list elements the type const TOrder *, since a bare nullptr would have
    // its own type and the braced list could not deduce one element type.
    for (const TOrder *order : {static_cast<const TOrder *>(nullptr), static_cast<const TOrder *>(&noLines)}) {
        const TOrderSummaryView v = OrderSummaryOf(order, Now, formats(), counting);
        QVERIFY(v.cleared);
        QCOMPARE(v.tabCaption, QString("Summary"));
        QCOMPARE(v.summaryType, QString("Summary:"));
        QCOMPARE(v.purchaseOrderNumber.text, QString("None Selected"));
        QCOMPARE(v.purchaseOrderNumber.hint, QString("None Selected"));
        QCOMPARE(v.memosOrderDetails.text, QString("None Selected"));
        QCOMPARE(v.dueDateLabel, QString("Order Due Date:"));
        QCOMPARE(v.createdLabel, QString("Order Created:"));
        // Every text line is expected blank but visible. Only the two PDF buttons and the
        // received-items part are hidden.
        for (const SummaryText *t : {&v.accountNumber, &v.dueDate, &v.created, &v.orderFilename, &v.grossOrderValue,
                                     &v.advancePayment, &v.grossOutstanding, &v.quoteRequestNo, &v.quoteFilename,
                                     &v.notes, &v.invoiced, &v.paid, &v.memos}) {
            QVERIFY(t->text.isEmpty());
            QVERIFY(t->hint.isEmpty());
            QVERIFY(t->visible);
        }
        QVERIFY(!v.showPdfVisible);
        QVERIFY(!v.showQuotePdfVisible);
        QVERIFY(!v.receivedItemsVisible);
    }
    // Zero lookups: neither the missing order nor the order without lines asked the finder for a
    // PDF.
    QCOMPARE(lookups, 0);
}

QTEST_GUILESS_MAIN(TstOrderSummary)
#include "tst_ordersummary.moc"
