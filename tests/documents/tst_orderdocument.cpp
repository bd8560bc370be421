// The two order documents as PDF files the program writes, read back with
// pdftotext: a purchase order's number, date, supplier and delivery blocks,
// its lines with quantities and amounts, the tax columns of the taxes in use,
// the totals and the payment line; a quote request without any amount; the
// classic layout's delivery row; the sender block switched off; the
// authoriser line; texts with markup characters printed as they are, and
// letters that fonts like to join read back one by one; the footer's file
// name; a German profile's order in German, its addresses with the post
// code first, the user's own captions as typed and no footer placeholder;
// and long values with the labels and headings of English, German and
// French printed whole, none running into another.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/displayformat.h"
#include "core/language.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/classicorderreport.h"
#include "documents/orderdetailsreport.h"
#include "documents/orderdocument.h"
#include "documents/reportexport.h"
#include "documents/reportfonts.h"
#include "orders/orderrecords.h"
#include "orders/ordertotals.h"
#include "support/dbrows.h"
#include "support/halfcentorder.h"
#include "support/orderdocumentpdf.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QSet>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using DbRows::execOk;
using namespace OrderDocumentPdf;

void makeQuote(TOrder &o)
{
    o.Quote = true;
    o.PurchaseOrderNo.clear();
    o.QuoteDate = QDateTime(QDate(2024, 2, 27), QTime(9, 0));
}

} // namespace

class TstOrderDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void purchaseOrder();
    void taxColumnsOnlyForTaxesInUse_data();
    void taxColumnsOnlyForTaxesInUse();
    void pricesSwitchedOff();
    void quoteRequestHasNoAmounts();
    void classicLayout();
    void classicDeliveryRowOnEveryOrder_data();
    void classicDeliveryRowOnEveryOrder();
    void classicQuoteRequest();
    void companyDetailsSwitchedOff();
    void authoriserLine_data();
    void authoriserLine();
    void textsAreNeverMarkup_data();
    void textsAreNeverMarkup();
    void textReadsAsTyped_data();
    void textReadsAsTyped();
    void ownCompanyWithoutDeliveryAddress();
    void footerShowsTheFileNameOnly();
    void footerPlaceholderNeverPrinted_data();
    void footerPlaceholderNeverPrinted();
    void germanProfile();
    void longTextsFitTheirPlaces_data();
    void longTextsFitTheirPlaces();
    void datesInTheLanguage_data();
    void datesInTheLanguage();
    void taxLabelsInTheLanguage_data();
    void taxLabelsInTheLanguage();
    void noPageHoldsOnlyTheFooter_data();
    void noPageHoldsOnlyTheFooter();
    void quantitiesInTheLanguage_data();
    void quantitiesInTheLanguage();
    void lettersBeyondTheBasicPlaneStayWhole_data();
    void lettersBeyondTheBasicPlaneStayWhole();
    void oneTotalWithItsRoundingRow_data();
    void oneTotalWithItsRoundingRow();

private:
    // Writes the order's document as a PDF the way the orders do and reads it back.
    QString written(const TOrder &order, const QString &name = QStringLiteral("PO-1001-05-Mar-2024-Alder-1.pdf"));

    std::unique_ptr<TestDb::TempDatabase> db_;
    QTemporaryDir dir_;
    TSettings saved_;
};

void TstOrderDocument::initTestCase()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    QVERIFY(execOk("insert into Users (UserID, UserName) values (1, 'Anna Berg')"));
    QVERIFY(execOk("insert into ShippingAddresses (ShippingID, CompanyName, Address1, City, Region, PostalCode, Country)"
                 " values (5, 'Depot North', '9 Dock Road', 'Hull', '', 'HU1 1AA', 'England')"));
}

void TstOrderDocument::init()
{
    saved_ = App().Settings;
    useDocumentTestSettings();
}

void TstOrderDocument::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    ApplyLanguageNumbers();
    App().Settings = saved_;
}

QString TstOrderDocument::written(const TOrder &order, const QString &name)
{
    const QString path = dir_.filePath(name);
    QString error;
    if (!ExportOrderDocumentToPdf(order, path, &error))
        return QStringLiteral("not written: ") + error;
    return pdfText(path);
}

void TstOrderDocument::purchaseOrder()
{
    TOrder o;
    fillOrder(o);
    o.AdvancePayment = 20;
    const QString text = written(o);
    for (const char *expected :
         {"Purchase Order", "Purchase Order No: PO-1001", "Kavelund Works", "5 Forge Street", "Sheffield, S1 2BB",
          "Tel: 0114 555 0199", "Email: orders@kavelund.example", "Excise Number: GB999",
          // The supplier block and the delivery address.
          "Supplier:", "Alder Components Ltd", "1 Mill Lane", "Unit 4", "Leeds", "Yorkshire, LS1 4AB",
          "United Kingdom", "Delivery Address:", "Depot North", "9 Dock Road", "Hull", "HU1 1AA", "England",
          // The facts.
          "VAT/Tax Number:", "GB 123 4567 89", "For the attention of:", "Ada Alder", "Fax:", "0113 555 0102",
          "Telephone:", "0113 555 0101", "Supplier Number:", "SUP-77", "Order Date:", "05 Mar 2024",
          "Account Number:", "ACC-5150", "Required Delivery Date:", "19 Mar 2024", "Purchaser:", "Petra Purchaser",
          "Order Description:", "Workshop restock", "Authorised By:", "Not Authorised", "Quote Request No:",
          "QR-2001", "Department Code:", "WORKSHOP", "Order Notes:", "Deliver to the back gate", "Order Detail",
          // The lines: description, quantity, unit price, tax and total.
          "Item:", "Description:", "Qty:", "Price:", "Excise:", "Item Total:", "Hex bolts M6, A-100, zinc plated",
          // Prices with the currency's decimals, as the totals.
          "10 box", "$2.50", "$5.000", "$30.00", "Washers M6, A-200", "2.5 kg", "$4.00", "$2.000", "$12.00",
          // The totals.
          "Net Item(s) Subtotal:", "$35.00", "Delivery: (Swift Freight)", "Excise Total:", "$9.40", "Order Total:",
          "$56.40", "Payment Method: Cheque, Advance Payment: $20.00, Outstanding Amount: $36.40",
          "Thank you for your business.", "PO-1001-05-Mar-2024-Alder-1.pdf", "Page 1"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));
    QVERIFY(!text.contains("$2.500"));
    // A line without its own description ends at its order code.
    QVERIFY(!text.contains("A-200,"));
    // Tax 2 is used nowhere: no column, no subtotal.
    QVERIFY(!text.contains("GST"));
    QVERIFY(!text.contains("Tax 2"));
    // The quote's extra lines and footer are not on an order.
    QVERIFY(!text.contains("Please quote price"));

    // Without an advance payment, the payment method alone.
    o.AdvancePayment = 0;
    const QString plain = written(o);
    QVERIFY2(plain.contains("Payment Method: Cheque"), qPrintable(plain));
    QVERIFY(!plain.contains("Advance Payment:"));
    QVERIFY(!plain.contains("Outstanding Amount:"));
}

void TstOrderDocument::taxColumnsOnlyForTaxesInUse_data()
{
    QTest::addColumn<bool>("itemTax1");
    QTest::addColumn<bool>("itemTax2");
    QTest::addColumn<bool>("deliveryTax1");
    QTest::addColumn<bool>("deliveryTax2");
    QTest::addColumn<bool>("tax1Shown");
    QTest::addColumn<bool>("tax2Shown");
    QTest::addRow("no tax at all") << false << false << false << false << false << false;
    QTest::addRow("first tax on a line") << true << false << false << false << true << false;
    QTest::addRow("second tax on a line") << false << true << false << false << false << true;
    QTest::addRow("first tax on the delivery only") << false << false << true << false << true << false;
    QTest::addRow("second tax on the delivery only") << false << false << false << true << false << true;
    QTest::addRow("both") << true << true << false << false << true << true;
}

void TstOrderDocument::taxColumnsOnlyForTaxesInUse()
{
    QFETCH(bool, itemTax1);
    QFETCH(bool, itemTax2);
    QFETCH(bool, deliveryTax1);
    QFETCH(bool, deliveryTax2);
    QFETCH(bool, tax1Shown);
    QFETCH(bool, tax2Shown);
    // No tax registration line to name the taxes.
    App().Settings.TaxNumber1.clear();
    TOrder o;
    fillOrder(o);
    o.DeliveryTax1Used = deliveryTax1;
    o.DeliveryTax2Used = deliveryTax2;
    o.DeliveryTax2 = 10;
    for (const auto &item : o.Items) {
        item->Tax1Used = itemTax1;
        item->Tax2Used = itemTax2;
        item->Tax2Rate = 10;
    }
    CalcOrderTotals(o);
    for (int layout : {0, 1}) {
        App().Settings.OrderPrintoutTemplate = layout;
        const QString text = written(o);
        QVERIFY2(text.contains("Alder Components Ltd"), qPrintable(text));
        QCOMPARE(text.contains("Excise"), tax1Shown);
        QCOMPARE(text.contains("GST"), tax2Shown);
        if (layout == 0) {
            QCOMPARE(text.contains("Excise:"), tax1Shown);
            QCOMPARE(text.contains("Excise Total:"), tax1Shown);
            QCOMPARE(text.contains("GST Total:"), tax2Shown);
        }
    }
}

void TstOrderDocument::pricesSwitchedOff()
{
    App().Settings.PrintOrderPricesAndTotals = false;
    TOrder o;
    fillOrder(o);
    o.AdvancePayment = 20;
    const QString text = written(o);
    QVERIFY2(text.contains("Hex bolts M6, A-100, zinc plated"), qPrintable(text));
    QVERIFY(text.contains("10 box"));
    // The delivery description stays; no amount, heading or payment line.
    QVERIFY(text.contains("Delivery: (Swift Freight)"));
    for (const char *absent : {"$", "Price:", "Excise:", "Item Total:", "Net Item(s) Subtotal:", "Order Total:",
                               "Payment Method:", "Advance Payment:"})
        QVERIFY2(!text.contains(QString::fromUtf8(absent)), absent);
}

void TstOrderDocument::quoteRequestHasNoAmounts()
{
    TOrder o;
    fillOrder(o);
    makeQuote(o);
    o.AdvancePayment = 20;
    const QString text = written(o, "QR-2001-27-Feb-2024-Alder-1.pdf");
    for (const char *expected :
         {"Quote Request", "Quote Request No: QR-2001", "Quote Request Date:", "27 Feb 2024", "Description:",
          "Workshop restock", "Notes:", "Detail", "Hex bolts M6, A-100, zinc plated", "10 box", "Washers M6, A-200",
          "2.5 kg", "Delivery: (Swift Freight)",
          "Please quote price and confirm delivery time for the items above.", "Quotes are valid for thirty days.",
          "QR-2001-27-Feb-2024-Alder-1.pdf"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));
    // No amount at all, whatever the setting says; no order texts.
    for (const char *absent : {"$", "Price:", "Excise:", "Item Total:", "Order Total:", "Payment Method:",
                               "Advance Payment:", "Outstanding Amount:", "Purchase Order", "Order Date:",
                               "Thank you for your business."})
        QVERIFY2(!text.contains(QString::fromUtf8(absent)), qPrintable(QString::fromUtf8(absent) + "\n" + text));
}

void TstOrderDocument::classicLayout()
{
    App().Settings.OrderPrintoutTemplate = 1;
    TOrder o;
    fillOrder(o);
    o.AdvancePayment = 20;
    o.OrderAuthorised = true;
    o.OrderAuthorisedBy = 1;
    const QString text = written(o);
    for (const char *expected :
         {"Left header line", "Kavelund Works", "Purchase Order", "Account Number:", "ACC-5150",
          "Purchase Order No:", "PO-1001", "Vendor Number:", "SUP-77", "Order Date:", "05 Mar 2024",
          "Dept./Proj. Code:", "WORKSHOP", "Invoice correspondence, Shipping Papers and all Packages",
          "must reference Purchase Order No.",
          "Quote Request No:", "QR-2001", "Vendor:", "Alder Components Ltd", "Yorkshire, LS1 4AB",
          "FAO: Ada Alder", "Delivery Address:", "Depot North", "Please ship the following as specified:",
          "Deliver to the back gate", "Quantity", "Ordered", "Received", "Unit Price", "Total", "Amount",
          "Hex bolts M6, A-100, zinc plated", "10 box", "$2.50", "$5.000", "$30.00", "Washers M6, A-200",
          // The delivery row.
          "1.0", "Delivery: (Swift Freight)", "$12.00", "$2.400", "$14.40",
          // Net items and delivery, and the total.
          "Net Item(s) Subtotal:", "$47.00", "Order Total:", "$56.40",
          "Payment Method: Cheque, Advance Payment: $20.00, Outstanding Amount: $36.40", "Explanation for use:",
          "Phone", "Salesman", "Ordered by:", "Petra Purchaser", "Authorised By:", "Anna Berg", "Received By:",
          "PO-1001-05-Mar-2024-Alder-1.pdf", "Page 1"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));
    // The column headings are whole in their boxes, some on two lines (the
    // PDF's text reads those line by line, so they are checked on the page).
    TfrmClassicOrderReport report(TdmOrders::dbKavelund());
    report.ReportOrder = &o;
    const QString lines = report.report().prepare().texts(0).join(QLatin1Char(' '));
    QVERIFY2(lines.contains("Quantity Ordered Quantity Received Description Unit Price Excise Total Amount"),
             qPrintable(lines));
    // The bare tax name as its heading, no tax subtotal lines.
    QVERIFY(text.contains("Excise"));
    QVERIFY(!text.contains("Excise:"));
    QVERIFY(!text.contains("Excise Total"));
    // No logo, no company sender block of the standard layout.
    QVERIFY(!text.contains("Tel: 0114"));
}

void TstOrderDocument::classicDeliveryRowOnEveryOrder_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<QString>("courier");
    QTest::addColumn<QString>("row");
    QTest::addRow("with a charge") << 12.0 << "Swift Freight" << "Delivery: (Swift Freight)";
    QTest::addRow("without a charge") << 0.0 << "" << "Delivery:";
}

void TstOrderDocument::classicDeliveryRowOnEveryOrder()
{
    QFETCH(double, cost);
    QFETCH(QString, courier);
    QFETCH(QString, row);
    App().Settings.OrderPrintoutTemplate = 1;
    TOrder o;
    fillOrder(o);
    o.DeliveryCost = cost;
    o.DeliveryCourier = courier;
    CalcOrderTotals(o);
    TfrmClassicOrderReport report(TdmOrders::dbKavelund());
    report.ReportOrder = &o;
    const ReportPages pages = report.report().prepare();
    const QStringList texts = pages.texts(0);
    // Two line rows and the delivery row after them.
    QCOMPARE(texts.count("1.0"), 1);
    const int delivery = texts.indexOf(row);
    QVERIFY2(delivery > texts.indexOf("Washers M6, A-200"), qPrintable(texts.join("|")));
    QVERIFY(texts.indexOf("1.0") > texts.indexOf("2.5 kg"));
    QVERIFY(texts.contains(cost == 0 ? "$0.00" : "$12.00"));
    // And in the PDF.
    const QString text = written(o);
    QVERIFY2(text.contains("1.0") && text.contains(row), qPrintable(text));
}

void TstOrderDocument::classicQuoteRequest()
{
    App().Settings.OrderPrintoutTemplate = 1;
    TOrder o;
    fillOrder(o);
    makeQuote(o);
    const QString text = written(o, "QR-2001-27-Feb-2024-Alder-1.pdf");
    for (const char *expected : {"Quote Request", "Quote Request No:", "QR-2001", "Hex bolts M6, A-100, zinc plated",
                                 "Washers M6, A-200", "1.0", "Delivery: (Swift Freight)",
                                 // Dated by its creation, as every classic document.
                                 "05 Mar 2024"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));
    for (const char *absent : {"$", "Invoice correspondence", "Purchase Order", "Net Item(s) Subtotal:",
                               "Payment Method:", "Excise"})
        QVERIFY2(!text.contains(QString::fromUtf8(absent)), qPrintable(QString::fromUtf8(absent) + "\n" + text));
    QCOMPARE(text.count("Quote Request No:"), 1);
}

void TstOrderDocument::companyDetailsSwitchedOff()
{
    App().Settings.PrintCompanyDetailsOnReport = false;
    TOrder o;
    fillOrder(o);
    const QString text = written(o);
    for (const char *absent : {"Kavelund Works", "5 Forge Street", "Sheffield", "Tel:", "Email:", "GB999"})
        QVERIFY2(!text.contains(QString::fromUtf8(absent)), qPrintable(QString::fromUtf8(absent) + "\n" + text));
    // The delivery block and the rest stay.
    for (const char *expected : {"Depot North", "Alder Components Ltd", "Purchase Order No: PO-1001", "$56.40"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));

    // Switched on again, the next run prints them: nothing of a run stays.
    App().Settings.PrintCompanyDetailsOnReport = true;
    QVERIFY(written(o).contains("5 Forge Street"));
}

void TstOrderDocument::authoriserLine_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("authorised");
    QTest::addColumn<int>("userID");
    QTest::addColumn<QString>("shown");
    for (int layout : {0, 1}) {
        const char *name = layout == 0 ? "standard" : "classic";
        QTest::addRow("%s, not authorised", name) << layout << false << 1 << "Not Authorised";
        QTest::addRow("%s, a user", name) << layout << true << 1 << "Anna Berg";
        QTest::addRow("%s, a user no longer there", name) << layout << true << 42 << "User Not Found";
    }
}

void TstOrderDocument::authoriserLine()
{
    QFETCH(int, layout);
    QFETCH(bool, authorised);
    QFETCH(int, userID);
    QFETCH(QString, shown);
    App().Settings.OrderPrintoutTemplate = layout;
    TOrder o;
    fillOrder(o);
    o.OrderAuthorised = authorised;
    o.OrderAuthorisedBy = userID;
    const QString text = written(o);
    QVERIFY2(text.contains(QRegularExpression("Authorised By:\\s+" + QRegularExpression::escape(shown))),
             qPrintable(text));
    for (const char *other : {"Not Authorised", "Anna Berg", "User Not Found"})
        if (shown != QLatin1String(other))
            QVERIFY2(!text.contains(QString::fromUtf8(other)), other);
}

void TstOrderDocument::textsAreNeverMarkup_data()
{
    QTest::addColumn<int>("layout");
    QTest::addRow("standard") << 0;
    QTest::addRow("classic") << 1;
}

void TstOrderDocument::textsAreNeverMarkup()
{
    QFETCH(int, layout);
    App().Settings.OrderPrintoutTemplate = layout;
    TOrder o;
    fillOrder(o);
    o.CompanyName = QStringLiteral("<b>Bold</b> & Sons");
    o.Items[0]->Description = QStringLiteral("<i>Hex</i> &amp;");
    o.Items[0]->UserDescription = QStringLiteral("<br>");
    const QString text = written(o);
    QVERIFY2(text.contains("<b>Bold</b> & Sons"), qPrintable(text));
    QVERIFY2(text.contains("<i>Hex</i> &amp;, A-100, <br>"), qPrintable(text));
}

void TstOrderDocument::textReadsAsTyped_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("quote");
    QTest::addRow("standard order") << 0 << false;
    QTest::addRow("standard quote request") << 0 << true;
    QTest::addRow("classic order") << 1 << false;
}

void TstOrderDocument::textReadsAsTyped()
{
    QFETCH(int, layout);
    QFETCH(bool, quote);
    App().Settings.OrderPrintoutTemplate = layout;
    App().Settings.OrderPrintoutCompanyName = QStringLiteral("Fjord Office Supplies");
    App().Settings.ClassicReportHeaderMiddle = {QStringLiteral("Fjord Office Supplies")};
    TOrder o;
    fillOrder(o);
    if (quote)
        makeQuote(o);
    o.CompanyName = QStringLiteral("Officina Baffle & Fluff");
    o.OrderNoteEntry = QStringLiteral("Please confirm the affixed flange fit");
    o.Items[0]->Description = QStringLiteral("Office shelf fillets");
    o.Items[0]->UserDescription = QStringLiteral("efflorescent finish");
    const QString text = written(o);
    for (const char *typed : {"Fjord Office Supplies", "Officina Baffle & Fluff", "Please confirm the affixed flange fit",
                              "Office shelf fillets", "efflorescent finish"})
        QVERIFY2(text.contains(QLatin1String(typed)), qPrintable(QLatin1String(typed) + QLatin1Char('\n') + text));
    // No letters joined into one sign anywhere (U+FB00 to U+FB06: ff, fi, fl, ffi, ffl, ſt, st).
    static const QRegularExpression joined(QStringLiteral("[\\x{FB00}-\\x{FB06}]"));
    QVERIFY2(!text.contains(joined), qPrintable(text));
}

void TstOrderDocument::ownCompanyWithoutDeliveryAddress()
{
    TOrder o;
    fillOrder(o);
    // No address chosen, or one that is gone: the own company.
    for (int shipping : {-1, 99}) {
        o.ShippingAddressID = shipping;
        TfrmReportOrderDetails report(TdmOrders::dbKavelund());
        report.ReportOrder = &o;
        const QStringList texts = report.report().prepare().texts(0);
        QCOMPARE(texts.count("Kavelund Works"), 2);
        QCOMPARE(texts.count("S1 2BB"), 1);
        QVERIFY(!texts.contains("Depot North"));
    }
}

void TstOrderDocument::footerShowsTheFileNameOnly()
{
    TOrder o;
    fillOrder(o);
    for (int layout : {0, 1}) {
        App().Settings.OrderPrintoutTemplate = layout;
        std::unique_ptr<TOrderDocument> doc = NewOrderDocument(TdmOrders::dbKavelund());
        doc->ReportOrder = &o;
        doc->PdfFileName = QStringLiteral("/data/PurchaseOrders/PO-1001-05-Mar-2024-Alder-2.pdf");
        const QStringList texts = doc->report().prepare().texts(0);
        QVERIFY2(texts.contains("PO-1001-05-Mar-2024-Alder-2.pdf"), qPrintable(texts.join("|")));
        QVERIFY(!texts.join("|").contains("/data/"));
        QCOMPARE(doc->report().prepare().reportTitle, QString("Purchase Order"));
    }
}

void TstOrderDocument::footerPlaceholderNeverPrinted_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("quote");
    QTest::addRow("order") << 0 << false;
    QTest::addRow("quote request") << 0 << true;
    QTest::addRow("classic order") << 1 << false;
}

void TstOrderDocument::footerPlaceholderNeverPrinted()
{
    QFETCH(int, layout);
    QFETCH(bool, quote);
    // Footers never entered, as loading leaves them.
    TSettings &s = App().Settings;
    s.OrderPrintoutTemplate = layout;
    s.ReportFooter = {QString::fromLatin1(ReportFooterPlaceholder)};
    s.QRReportFooter = {QString::fromLatin1(QuoteFooterPlaceholder)};
    TOrder o;
    fillOrder(o);
    if (quote)
        makeQuote(o);
    const QString text = written(o);
    QVERIFY2(text.contains("Page 1"), qPrintable(text));
    QVERIFY2(!text.contains("Options on the Tools menu"), qPrintable(text));
    QVERIFY(!text.contains("Please enter your"));
}

void TstOrderDocument::germanProfile()
{
    // A German user's settings file: the captions left as they came but one,
    // a company in Stuttgart, no footer entered.
    QTemporaryDir profile;
    TestSupport::useFolders(profile.path(), profile.path());
    TestSupport::writeFile(profile.filePath("KavelundPurvexa.ini"),
                           "[Language]\r\nLanguageCode=8\r\n"
                           "[Preferences]\r\nOrderPrintoutCompanyName=Kavelund Werke\r\n"
                           "CompanyAddress1=Industriestra\xc3\x9f" "e 5\r\nCompanyCity=Stuttgart\r\n"
                           "CompanyPostcode=70565\r\nCompanyCountry=Deutschland\r\n"
                           "SupplierLabel=Unser Lieferant:\r\nTaxRate1Name=MwSt\r\nUsingNewPOIniFile=1\r\n"
                           "[Registration]\r\nName=Anna Berg\r\nCompany=Kavelund Werke\r\n");
    LoadSettings();
    // As the start does once the settings are read.
    ApplyLanguageChoice(App().Settings.LanguageCode);
    QCOMPARE(CurrentDictionaryLanguage(), 8);

    TOrder o;
    fillOrder(o);
    // A supplier in Munich (country by its own name), one in Lyon (no
    // country: the language decides); the delivery address in England.
    o.CompanyName = QStringLiteral("Birke Bauteile GmbH");
    o.Address1 = QStringLiteral("Hauptstra\u00dfe 1");
    o.Address2.clear();
    o.City = QStringLiteral("M\u00fcnchen");
    o.Region = QStringLiteral("Bayern");
    o.PostalCode = QStringLiteral("80331");
    o.Country = QStringLiteral("Deutschland");
    o.OrderCurrency = QStringLiteral("\u20ac");
    o.DeliveryPriceDescription = App().Settings.DeliveryPriceDescription;
    const QString text = written(o);
    for (const char *expected :
         {"Bestellung", "Bestellnummer: PO-1001", "Lieferadresse:", "Bestellsumme:", "Zu H\u00e4nden:",
          "Gew\u00fcnschter Liefertermin:", "Zahlungsart: Cheque", "Lieferung: (Swift Freight)", "MwSt Gesamt:",
          // The user's own caption, as typed.
          "Unser Lieferant:",
          // Post code first: the sender, the German supplier.
          "Industriestra\u00dfe 5", "70565 Stuttgart, Deutschland", "80331 M\u00fcnchen", "Bayern",
          // The English delivery address keeps its own order.
          "Hull", "HU1 1AA", "England",
          // Prices with the currency's decimals, as German writes them.
          "\u20ac2,50", "\u20ac30,00"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + "\n" + text));
    for (const char *english : {"Purchase Order", "Supplier:", "Delivery Address:", "Order Total:", "Stuttgart, 70565",
                                "M\u00fcnchen, 80331", "Bayern, 80331", "Options", "Fu\u00dfzeile"})
        QVERIFY2(!text.contains(QString::fromUtf8(english)), qPrintable(QString::fromUtf8(english) + "\n" + text));

    // Without a country, the language decides.
    o.Country.clear();
    o.City = QStringLiteral("Lyon");
    o.Region.clear();
    o.PostalCode = QStringLiteral("69002");
    const QString lyon = written(o);
    QVERIFY2(lyon.contains("69002 Lyon"), qPrintable(lyon));
}

void TstOrderDocument::longTextsFitTheirPlaces_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("layout");
    const std::pair<const char *, int> languages[] = {{"English", LanguageEnglish}, {"German", 8}, {"French", 7}};
    for (const auto &[name, language] : languages) {
        QTest::addRow("%s, standard", name) << language << 0;
        QTest::addRow("%s, classic", name) << language << 1;
    }
}

void TstOrderDocument::longTextsFitTheirPlaces()
{
    QFETCH(int, language);
    QFETCH(int, layout);
    QVERIFY(SetDictionaryLanguage(language));
    TSettings &s = App().Settings;
    // The captions that were never changed speak the language.
    DefaultTextsToDictionary(s);
    s.OrderPrintoutTemplate = layout;
    TOrder o;
    fillOrder(o);
    o.OrderAuthorised = true;
    o.OrderAuthorisedBy = 1;
    o.OrderName = QStringLiteral("Fournitures de bureau pour l'inventaire de printemps de l'entrep\u00f4t nord");
    o.SalesContact = QStringLiteral("Mrs Claire Bennett (sample)");
    o.CompanyName = QStringLiteral("Alder Components and Precision Engineering Supplies Limited (sample)");
    o.Address1 = QStringLiteral("Building 14, Riverside Industrial Estate, Lower Mill Lane North");
    o.PurchaserName = QStringLiteral("Mr Daniel Hartley (sample)");
    o.SupplierNumber = QStringLiteral("SUP-2024-000077-NORTH");
    o.AccountNumber = QStringLiteral("ACC-5150-7788-2024-EU");
    o.DepartmentCode = QStringLiteral("WORKSHOP MAINTENANCE NORTH");
    o.OrderNoteEntry = QStringLiteral("Deliver to the back gate between eight and four, ring the bell at the "
                                      "loading bay and ask for the stores supervisor on duty (sample)");
    o.DeliveryCourier = QStringLiteral("Swift Freight International Express Services");
    o.Items[0]->UserDescription = QStringLiteral("zinc plated, packed in boxes of one hundred, with certificate");
    CalcOrderTotals(o);

    // The laid-out texts: each within its box, none running into another.
    std::unique_ptr<TOrderDocument> doc = NewOrderDocument(TdmOrders::dbKavelund());
    doc->ReportOrder = &o;
    const ReportPages pages = doc->report().prepare();
    const QStringList overlaps = overlappingTexts(pages);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));

    // The values of a column of facts start at one edge after its widest
    // label, with room between.
    QList<QStringList> columns;
    if (layout == 0) {
        columns = {{s.VATTaxNoLabel, s.FAOLabel, s.TelephoneLabel, s.OrderDateLabel, s.RequiredDeliveryDateLabel,
                    s.OrderDescriptionLabel, s.QuoteRequestNumberLabel, s.OrderNotesLabel},
                   {s.FaxLabel, s.SupplierNumberLabel, s.AccountNumberLabel, s.PurchaserLabel, s.AuthorisedByLabel,
                    s.DepartmentCodeLabel}};
    } else {
        columns = {{TranslateText("Account Number:"), TranslateText("Vendor Number:"),
                    TranslateText("Dept./Proj. Code:"), TranslateText("Quote Request No:")},
                   {TranslateText("Purchase Order No:"), TranslateText("Order Date:")}};
    }
    const QList<PageItem> items = pages.page(0).items;
    for (const QStringList &column : std::as_const(columns)) {
        QSet<double> valueLefts;
        for (const QString &label : column) {
            const auto labelItem = std::find_if(items.cbegin(), items.cend(), [&](const PageItem &item) {
                return item.kind == PageItem::Text && item.text == label;
            });
            QVERIFY2(labelItem != items.cend(), qPrintable(label));
            // Its value: the nearest text to its right on its line.
            const PageItem *value = nullptr;
            for (const PageItem &item : items)
                if (item.kind == PageItem::Text && item.rect.top() == labelItem->rect.top()
                    && item.rect.left() > labelItem->rect.left()
                    && (!value || item.rect.left() < value->rect.left()))
                    value = &item;
            QVERIFY2(value, qPrintable(label));
            QVERIFY2(inkBox(*labelItem).right() + 6 <= value->rect.left(), qPrintable(label + " / " + value->text));
            valueLefts << value->rect.left();
        }
        QVERIFY2(valueLefts.size() == 1, qPrintable(column.join(", ")));
    }

    // And in the PDF every label, heading and value whole.
    const QString path = dir_.filePath(QStringLiteral("PO-1001-05-Mar-2024-Alder-1.pdf"));
    QString error;
    QVERIFY2(ExportOrderDocumentToPdf(o, path, &error), qPrintable(error));
    // Drawn in order, a text wrapped over lines reads as one.
    const QString text = pdfText(path, QStringLiteral("-raw")).simplified();
    QStringList whole = {o.SalesContact,   o.CompanyName,    o.Address1,
                         o.PurchaserName,  o.SupplierNumber, o.AccountNumber,  o.DepartmentCode,
                         o.OrderNoteEntry, QStringLiteral("Hex bolts M6, A-100, ") + o.Items[0]->UserDescription,
                         OrderDocumentText::DeliveryDescription(o)};
    if (layout == 0) {
        whole << o.OrderName << s.SupplierLabel << s.DeliveryAddressLabel << s.VATTaxNoLabel << s.FAOLabel << s.TelephoneLabel
              << s.FaxLabel << s.SupplierNumberLabel << s.OrderDateLabel << s.AccountNumberLabel
              << s.RequiredDeliveryDateLabel << s.PurchaserLabel << s.OrderDescriptionLabel << s.AuthorisedByLabel
              << s.QuoteRequestNumberLabel << s.DepartmentCodeLabel << s.OrderNotesLabel << s.OrderDetailLabel
              << s.ItemLabel << s.DescriptionLabel << s.QuantityLabel << s.ValueLabel << s.ItemTotalLabel
              << s.TotalValueLabel << s.OverallTotalLabel << s.PurchaseOrderNoLabel + QStringLiteral(" PO-1001")
              << OrderDocumentText::TaxHeading(s.TaxRate1Name)
              << OrderDocumentText::TaxTotalLabel(s.TaxRate1Name, s.TotalTaxLabel)
              << s.SupplierOrderReportTitle << OrderDocumentText::PaymentLine(o, s);
    } else {
        for (const char *caption :
             {"Account Number:", "Purchase Order No:", "Vendor Number:", "Order Date:", "Dept./Proj. Code:",
              "Quote Request No:", "Vendor:", "Delivery Address:", "Please ship the following as specified:",
              "Quantity Ordered", "Quantity Received", "Description", "Unit Price", "Total Amount",
              "Net Item(s) Subtotal:", "Order Total:", "Explanation for use:", "Order by:", "Phone", "Salesman",
              "Ordered by:", "Authorised By:", "Received By:",
              "Invoice correspondence, Shipping Papers and all Packages must reference Purchase Order No."})
            whole << TranslateText(caption);
        whole << TranslateText("FAO: ") + o.SalesContact << s.SupplierOrderReportTitle << OrderDocumentText::PaymentLine(o, s);
    }
    for (const QString &expected : std::as_const(whole))
        QVERIFY2(text.contains(expected.simplified()), qPrintable(expected + QLatin1Char('\n') + text));
}

void TstOrderDocument::datesInTheLanguage_data()
{
    // The order and delivery dates as the supplier reads them in the user's
    // language; the file name keeps its own form.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("orderDate");
    QTest::addColumn<QString>("dueDate");
    QTest::addRow("English") << 1 << "14 Dec 2026" << "28 Dec 2026";
    QTest::addRow("German") << 8 << "14. Dez. 2026" << "28. Dez. 2026";
    QTest::addRow("French") << 7 << QString::fromUtf8("14 d\u00e9c. 2026") << QString::fromUtf8("28 d\u00e9c. 2026");
}

void TstOrderDocument::datesInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, orderDate);
    QFETCH(QString, dueDate);
    QVERIFY(SetDictionaryLanguage(language));
    TOrder o;
    fillOrder(o);
    o.OrderCreationDate = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    o.OrderDueDate = QDateTime(QDate(2026, 12, 28), QTime(0, 0));
    const QString text = written(o, QStringLiteral("PO-1001-14-Dec-2026-Alder-1.pdf"));
    for (const QString &expected : {orderDate, dueDate, QStringLiteral("PO-1001-14-Dec-2026-Alder-1.pdf")})
        QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
    if (language != LanguageEnglish)
        QVERIFY2(!text.contains("Dec 2026"), qPrintable(text));
}

void TstOrderDocument::taxLabelsInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("taxName");
    QTest::addColumn<QString>("totalLabel"); // empty: the default, in the language
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("total");
    QTest::addRow("German") << 8 << "MwSt" << "" << "MwSt:" << "MwSt Gesamt:";
    // French orders the words its way and sets a non-breaking space before the colon.
    QTest::addRow("French") << 7 << "TVA" << "" << "TVA\u00a0:" << "Total TVA\u00a0:";
    // A label the user typed stays as typed.
    QTest::addRow("French, own label") << 7 << "TVA" << "due" << "TVA\u00a0:" << "TVA due\u00a0:";
    QTest::addRow("English") << int(LanguageEnglish) << "VAT" << "" << "VAT:" << "VAT Total:";
}

void TstOrderDocument::taxLabelsInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, taxName);
    QFETCH(QString, totalLabel);
    QFETCH(QString, heading);
    QFETCH(QString, total);
    QVERIFY(SetDictionaryLanguage(language));
    TSettings &s = App().Settings;
    // As the settings are read: the untouched defaults in the language.
    DefaultTextsToDictionary(s);
    s.TaxRate1Name = taxName;
    if (!totalLabel.isEmpty())
        s.TotalTaxLabel = totalLabel;
    TOrder o;
    fillOrder(o);
    const QString text = written(o);
    // The laid-out text's cells: runs of plain spaces stand between them.
    static const QRegularExpression between(QStringLiteral("\n| {2,}"));
    const QStringList cells = text.split(between, Qt::SkipEmptyParts);
    // The reader's text of the file has a plain space where the label keeps
    // its line together.
    const auto read = [](QString label) { return label.replace(QChar(0xa0), QLatin1Char(' ')); };
    QVERIFY2(cells.contains(read(heading)), qPrintable(heading + "\n" + text));
    QVERIFY2(cells.contains(read(total)), qPrintable(total + "\n" + text));
    QCOMPARE(OrderDocumentText::TaxHeading(taxName), heading);
    QCOMPARE(OrderDocumentText::TaxTotalLabel(taxName, s.TotalTaxLabel), total);
    // No caption glued from the English order of words.
    if (language == 7)
        QVERIFY2(!text.contains("TVA Total"), qPrintable(text));
}

void TstOrderDocument::noPageHoldsOnlyTheFooter_data()
{
    addLanguageLayoutPaperRows();
}

void TstOrderDocument::noPageHoldsOnlyTheFooter()
{
    // A supplier whose name wraps over five to nine lines: the document
    // takes the pages its lines and totals need, none holds only the footer
    // and its page number, and a quote request or an order printed without
    // prices, which show no amounts, take no more pages than a purchase
    // order to the same supplier.
    QFETCH(int, language);
    QFETCH(int, layout);
    QFETCH(int, paper);
    QVERIFY(useLanguageAndLayout(language, layout));
    TSettings &s = App().Settings;
    const QStringList words = QStringLiteral(
        "Alder Components, Precision Engineering, Fasteners, Fixings, Hydraulic Fittings, Pneumatic Valves, Bearings, "
        "Seals and Industrial Workshop Supplies for the Automotive, Aerospace and Marine Trades, Wholesale and Retail "
        "Division North, Calibration Services, Tooling, Abrasives, Adhesives, Lubricants and Safety Equipment, "
        "Fabrication, Welding and Laser Cutting Contractors, Packaging, Labelling and Warehouse Logistics for the "
        "Northern Counties (sample)").split(QLatin1Char(' '));
    const ReportTextMeasure supplierBlock(ReportFont::of(QStringLiteral("Tahoma"), 10));
    const double blockWidth = layout == 0 ? 337 : 329;
    int lines = 0;
    for (qsizetype count = 12; count <= words.size() && lines < 9; ++count) {
        TOrder o;
        fillOrder(o);
        o.CompanyName = words.mid(0, count).join(QLatin1Char(' '));
        const int wrapped = int(supplierBlock.wrap(o.CompanyName, blockWidth).size());
        if (wrapped == lines || wrapped < 5)
            continue;
        lines = wrapped;
        // A purchase order, one printed without prices, a quote request.
        int pageCount[3] = {0, 0, 0};
        for (int kind : {0, 1, 2}) {
            const bool quote = kind == 2;
            s.PrintOrderPricesAndTotals = kind == 0;
            if (quote)
                makeQuote(o);
            const QString name = quote ? QStringLiteral("QR-2001-27-Feb-2024-Alder-1.pdf")
                                       : QStringLiteral("PO-1001-05-Mar-2024-Alder-1.pdf");
            const QString path = dir_.filePath(name);
            QString error;
            QVERIFY2(exportOrderOnPaper(o, path, paper, &error), qPrintable(error));
            const QString text = pdfText(path);
            if (kind == 0)
                QVERIFY2(pdfText(path, QStringLiteral("-raw")).simplified().contains(o.CompanyName), qPrintable(text));

            // What the footer prints on every page.
            QStringList footer = {name};
            if (layout == 0) {
                footer << (quote ? s.QRReportFooter : s.ReportFooter);
                if (quote)
                    footer << s.ExtraQuoteInfo[0];
            }
            const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
            for (qsizetype p = 0; p < pages.size(); ++p) {
                QString rest = pages[p].simplified();
                for (const QString &line : std::as_const(footer))
                    rest.remove(line.simplified());
                rest.remove(TranslateText("Page") + QLatin1Char(' ') + QString::number(p + 1));
                QVERIFY2(!rest.trimmed().isEmpty(),
                         qPrintable(QStringLiteral("%1 lines, %2: page %3 of %4 holds only its footer:\n%5")
                                        .arg(lines)
                                        .arg(quote ? "quote request" : kind == 1 ? "order without prices" : "purchase order")
                                        .arg(p + 1)
                                        .arg(pages.size())
                                        .arg(pages[p].simplified())));
            }
            pageCount[kind] = int(pages.size());
        }
        QVERIFY2(pageCount[2] <= pageCount[0] && pageCount[1] <= pageCount[0],
                 qPrintable(QStringLiteral("%1 lines: the quote request takes %2 pages, the order without prices %3, "
                                           "the purchase order %4")
                                .arg(lines).arg(pageCount[2]).arg(pageCount[1]).arg(pageCount[0])));
    }
    QVERIFY2(lines >= 9, qPrintable(QString::number(lines)));
}

void TstOrderDocument::quantitiesInTheLanguage_data()
{
    // The quantities of the lines, and the classic layout's delivery row,
    // written as the language writes numbers, as the amounts beside them.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("delivery");
    QTest::addColumn<QString>("price");
    const struct {
        const char *name;
        int language;
        const char *unit, *quantity, *delivery, *price;
    } languages[] = {{"English", LanguageEnglish, "box", "1234.5 box", "1.0", "$2.50"},
                     {"German", 8, "St\u00fcck", "1234,5 St\u00fcck", "1,0", "$2,50"},
                     {"French", 7, "pi\u00e8ce", "1234,5 pi\u00e8ce", "1,0", "$2,50"}};
    for (const auto &l : languages) {
        QTest::addRow("%s, standard", l.name) << l.language << 0 << QString::fromUtf8(l.unit)
                                              << QString::fromUtf8(l.quantity) << QString() << l.price;
        QTest::addRow("%s, classic", l.name) << l.language << 1 << QString::fromUtf8(l.unit)
                                             << QString::fromUtf8(l.quantity) << l.delivery << l.price;
    }
}

void TstOrderDocument::quantitiesInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(int, layout);
    QFETCH(QString, unit);
    QFETCH(QString, quantity);
    QFETCH(QString, delivery);
    QFETCH(QString, price);
    // As the program starts in the language: its captions and its numbers.
    ApplyLanguageChoice(language);
    App().Settings.OrderPrintoutTemplate = layout;
    TOrder o;
    fillOrder(o);
    o.Items[0]->Quantity = 1234.5;
    o.Items[0]->OrderUnitsLabel = unit;
    CalcOrderTotals(o);
    const QString text = written(o);
    // The laid-out text's cells: runs of plain spaces stand between them.
    static const QRegularExpression between(QStringLiteral("\n| {2,}"));
    QStringList cells;
    for (const QString &cell : text.split(between, Qt::SkipEmptyParts))
        cells << cell.trimmed();
    QVERIFY2(cells.contains(price), qPrintable(price + "\n" + text));
    // Drawn in order, a quantity whose unit wraps under it reads as one.
    const QString raw = pdfText(dir_.filePath(QStringLiteral("PO-1001-05-Mar-2024-Alder-1.pdf")), QStringLiteral("-raw"));
    for (const QString &expected : {quantity, QStringLiteral("2") + App().DecimalSeparator + QStringLiteral("5 kg")})
        QVERIFY2(raw.simplified().contains(expected), qPrintable(expected + "\n" + text));
    if (!delivery.isEmpty()) {
        QVERIFY2(cells.count(delivery) == 1, qPrintable(delivery + "\n" + text));
        // The other form nowhere.
        const QString other = delivery == QLatin1String("1.0") ? QStringLiteral("1,0") : QStringLiteral("1.0");
        QVERIFY2(!cells.contains(other), qPrintable(text));
    }
}

void TstOrderDocument::lettersBeyondTheBasicPlaneStayWhole_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QString>("letter");
    // An emoji and a letter of CJK Extension B: each two UTF-16 units.
    for (const auto &[layoutName, layout] : {std::pair{"standard", 0}, std::pair{"classic", 1}}) {
        QTest::addRow("%s, emoji", layoutName) << layout << QStringLiteral("\U0001F600");
        QTest::addRow("%s, CJK Extension B", layoutName) << layout << QStringLiteral("\U0002000B");
    }
}

void TstOrderDocument::lettersBeyondTheBasicPlaneStayWhole()
{
    // Texts too long for their places, of letters beyond the Basic
    // Multilingual Plane: a word broken over lines, a footer and headers cut
    // with an ellipsis, a file name cut short. Every letter is laid out and
    // printed whole, none split into halves that print as boxes or not at all.
    QFETCH(int, layout);
    QFETCH(QString, letter);
    TSettings &s = App().Settings;
    s.OrderPrintoutTemplate = layout;
    s.ReportFooter = {letter.repeated(400)};
    s.ClassicReportHeaderLeft = {letter.repeated(40), letter.repeated(40), letter.repeated(40), letter.repeated(40),
                                 letter.repeated(40), letter.repeated(40), letter.repeated(40)};
    TOrder o;
    fillOrder(o);
    o.Items[0]->Description = letter.repeated(61);
    o.Items[0]->UserDescription = QStringLiteral("A") + letter.repeated(47);
    o.CompanyName = letter.repeated(77);
    const QString name = QStringLiteral("PO-1001-05-Mar-2024-") + letter.repeated(97) + QStringLiteral("-1.pdf");
    std::unique_ptr<TOrderDocument> document = NewOrderDocument();
    document->ReportOrder = &o;
    document->PdfFileName = name;

    // The texts laid out, and the letters of them, a half counted as one.
    const ReportPages pages = document->report().prepare();
    int codePoints = 0;
    QString drawn;
    QStringList halves;
    for (int p = 0; p < pages.count(); ++p) {
        for (const PageItem &item : pages.page(p).items) {
            if (item.kind != PageItem::Text)
                continue;
            for (qsizetype i = 0; i < item.text.size(); ++i) {
                const bool pair = item.text[i].isHighSurrogate() && i + 1 < item.text.size()
                    && item.text[i + 1].isLowSurrogate();
                if (!pair && item.text[i].isSurrogate())
                    halves << item.text;
                if (pair)
                    ++i;
            }
            codePoints += int(item.text.toUcs4().size());
            drawn += item.text;
        }
    }

    // Printed, the PDF draws a glyph for every letter laid out.
    const QString path = dir_.filePath(QStringLiteral("PO-1001-letters.pdf"));
    QString error;
    QVERIFY2(ExportReportToPdf(path, document->report(), &error), qPrintable(error));
    QCOMPARE(pdfGlyphCount(path), codePoints);
    const QString text = pdfText(path);
    QVERIFY2(!text.contains(QChar(QChar::ReplacementCharacter)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("PO-1001-05-Mar-2024-")), qPrintable(text));

    // No half letter anywhere, the wrapped texts whole.
    QVERIFY2(halves.isEmpty(), qPrintable(QStringLiteral("half a letter in: ") + halves.join(QLatin1Char('\n'))));
    QVERIFY2(drawn.contains(QChar(0x2026)), "nothing was cut");
    // The lines of a wrapped text follow each other; they broke at spaces and
    // added hyphens.
    drawn.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    for (QString whole : {o.CompanyName, OrderDocumentText::ItemDescription(*o.Items[0])})
        QVERIFY2(drawn.contains(whole.remove(QLatin1Char('-')).remove(QLatin1Char(' '))), qPrintable(whole));
}

// Cells of a row as printed, one after the other: a label and its amount.
using PrintedRows = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(PrintedRows)

// A French order with 20 % tax, two and a half at 12.75 and three at 1234.50:
// its net 3735.375 and tax 747.075 each round up, its total 4482.45 does
// not. Both layouts print that total, and the rows above it add up to it:
// the standard layout's subtotals with a rounding row where they miss it,
// the classic layout's line totals likewise, in a row of the table.
void TstOrderDocument::oneTotalWithItsRoundingRow_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("language");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("tax2"); // compound when negative, 0 not used
    QTest::addColumn<double>("delivery");
    QTest::addColumn<bool>("french"); // the French lines, or the two lines of fillOrder
    QTest::addColumn<PrintedRows>("rows");
    QTest::addColumn<QStringList>("absent");
    const int english = LanguageEnglish;
    QTest::addRow("net and tax each end in half a cent, standard")
        << 0 << english << 0.0 << 0.0 << 0.0 << true
        << PrintedRows{{"Net Item(s) Subtotal:", "$3,735.38"}, {"Delivery: (Swift Freight)", "$0.00"},
                       {"Excise Total:", "$747.08"}, {"Rounding:", "-$0.01"}, {"Order Total:", "$4,482.45"}}
        << QStringList{"$4,482.46"};
    // The lines' totals add up: no rounding row.
    QTest::addRow("net and tax each end in half a cent, classic")
        << 1 << english << 0.0 << 0.0 << 0.0 << true
        << PrintedRows{{"$6.375", "$38.25"}, {"$740.700", "$4,444.20"}, {"Net Item(s) Subtotal:", "$3,735.38"},
                       {"Order Total:", "$4,482.45"}}
        << QStringList{"Rounding", "$4,482.46"};
    QTest::addRow("discount, standard")
        << 0 << english << 3.0 << 0.0 << 0.0 << true
        << PrintedRows{{"Net Item(s) Subtotal:", "$3,623.31"}, {"Excise Total:", "$724.66"}, {"Rounding:", "$0.01"},
                       {"Order Total:", "$4,347.98"}}
        << QStringList{"$4,347.97"};
    QTest::addRow("discount, classic")
        << 1 << english << 3.0 << 0.0 << 0.0 << true
        << PrintedRows{{"$6.184", "$37.10"}, {"$718.479", "$4,310.87"}, {"Rounding", "$0.01"},
                       {"Net Item(s) Subtotal:", "$3,623.31"}, {"Order Total:", "$4,347.98"}}
        << QStringList{"$4,347.97"};
    QTest::addRow("compound second tax, standard")
        << 0 << english << 0.0 << -5.0 << 0.0 << true
        << PrintedRows{{"Excise Total:", "$747.08"}, {"GST Total:", "$224.12"}, {"Rounding:", "-$0.01"},
                       {"Order Total:", "$4,706.57"}}
        << QStringList{"$4,706.58"};
    QTest::addRow("second tax not compound, standard")
        << 0 << english << 0.0 << 5.0 << 0.0 << true
        << PrintedRows{{"Excise Total:", "$747.08"}, {"GST Total:", "$186.77"}, {"Rounding:", "-$0.01"},
                       {"Order Total:", "$4,669.22"}}
        << QStringList{"$4,669.23"};
    QTest::addRow("second tax not compound, classic")
        << 1 << english << 0.0 << 5.0 << 0.0 << true
        << PrintedRows{{"$1.594", "$39.84"}, {"$185.175", "$4,629.38"}, {"Order Total:", "$4,669.22"}}
        << QStringList{"Rounding"};
    QTest::addRow("taxed delivery charge, standard")
        << 0 << english << 0.0 << 0.0 << 7.5 << true
        << PrintedRows{{"Delivery: (Swift Freight)", "$7.50"}, {"Excise Total:", "$748.58"}, {"Rounding:", "-$0.01"},
                       {"Order Total:", "$4,491.45"}}
        << QStringList{"$4,491.46"};
    QTest::addRow("taxed delivery charge, classic")
        << 1 << english << 0.0 << 0.0 << 7.5 << true
        << PrintedRows{{"$1.500", "$9.00"}, {"Net Item(s) Subtotal:", "$3,742.88"}, {"Order Total:", "$4,491.45"}}
        << QStringList{"Rounding"};
    for (int layout : {0, 1})
        QTest::addRow("nothing rounds, %s", layout ? "classic" : "standard")
            << layout << english << 0.0 << 0.0 << 12.0 << false
            << PrintedRows{{"Order Total:", "$56.40"}} << QStringList{"Rounding"};
    QTest::addRow("French, standard")
        << 0 << 7 << 0.0 << 0.0 << 0.0 << true
        << PrintedRows{{"Sous-total net des articles :", "\u20ac3 735,38"}, {"Total Excise :", "\u20ac747,08"},
                       {"Arrondi :", "-\u20ac0,01"}, {"Total de la commande :", "\u20ac4 482,45"}}
        << QStringList{"4 482,46"};
    QTest::addRow("French with a discount, classic")
        << 1 << 7 << 3.0 << 0.0 << 0.0 << true
        << PrintedRows{{"\u20ac718,479", "\u20ac4 310,87"}, {"Arrondi", "\u20ac0,01"},
                       {"Total de la commande :", "\u20ac4 347,98"}}
        << QStringList{"4 347,97"};
    QTest::addRow("German, standard")
        << 0 << 8 << 0.0 << -5.0 << 0.0 << true
        << PrintedRows{{"Netto-Zwischensumme der Positionen:", "\u20ac3.735,38"}, {"Excise Gesamt:", "\u20ac747,08"},
                       {"GST Gesamt:", "\u20ac224,12"}, {"Rundung:", "-\u20ac0,01"},
                       {"Bestellsumme:", "\u20ac4.706,57"}}
        << QStringList{"4.706,58"};
    QTest::addRow("German with a discount, classic")
        << 1 << 8 << 3.0 << 0.0 << 0.0 << true
        << PrintedRows{{"\u20ac6,184", "\u20ac37,10"}, {"Rundung", "\u20ac0,01"}, {"Bestellsumme:", "\u20ac4.347,98"}}
        << QStringList{"4.347,97"};
}

void TstOrderDocument::oneTotalWithItsRoundingRow()
{
    QFETCH(int, layout);
    QFETCH(int, language);
    QFETCH(double, discount);
    QFETCH(double, tax2);
    QFETCH(double, delivery);
    QFETCH(bool, french);
    QFETCH(PrintedRows, rows);
    QFETCH(QStringList, absent);
    TSettings &s = App().Settings;
    s.OrderPrintoutTemplate = layout;
    s.TaxDP = 3;
    s.TotalsDP = 2;
    ApplyLanguageChoice(language);
    TOrder o;
    fillOrder(o);
    if (language != LanguageEnglish)
        o.OrderCurrency = QStringLiteral("\u20ac");
    o.OrderDiscount = discount;
    o.DeliveryCost = delivery;
    if (french)
        HalfCentOrder::useHalfCentLines(o);
    HalfCentOrder::useLineTaxes(o, 20, tax2);
    CalcOrderTotals(o);

    // The preview's pages and the PDF alike.
    std::unique_ptr<TOrderDocument> document = NewOrderDocument();
    document->ReportOrder = &o;
    const QString previewed = document->report().prepare().texts(0).join(QLatin1Char('\n'));
    // The reader's text of the file has plain spaces where the amounts and
    // labels keep theirs together.
    auto plain = [](QString text) {
        return text.replace(QChar(0xa0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
    };
    const QString printed = plain(written(o));
    QVERIFY2(plain(previewed).contains(plain(rows.last().second)), qPrintable(previewed));
    // Each row's cells on one line, the rows in the order given.
    qsizetype from = 0;
    for (const auto &[label, amount] : rows) {
        const QRegularExpression row(QRegularExpression::escape(plain(label)) + QStringLiteral(" +")
                                     + QRegularExpression::escape(plain(amount)) + QStringLiteral("(?![\\d,.])"));
        const QRegularExpressionMatch m = row.match(printed, from);
        QVERIFY2(m.hasMatch(), qPrintable(label + QLatin1Char(' ') + amount + QLatin1Char('\n') + printed));
        from = m.capturedEnd();
    }
    for (const QString &text : absent) {
        QVERIFY2(!printed.contains(plain(text)), qPrintable(text + QLatin1Char('\n') + printed));
        QVERIFY2(!plain(previewed).contains(plain(text)), qPrintable(text + QLatin1Char('\n') + previewed));
    }
}

QTEST_MAIN(TstOrderDocument)
#include "tst_orderdocument.moc"
