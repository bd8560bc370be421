// The order listing and the order overview on their prepared pages: rows
// and status texts, item lines, cancelled orders listed but left out of the
// sums, one total line or block per currency in the order the currencies
// first occur, quote requests without amounts, the listing as a PDF
// reader sees it, and every caption whole and apart from its neighbours in
// English, German and French.

#include "core/appglobals.h"
#include "core/translation.h"
#include "documents/listingreportparts.h"
#include "documents/reportexport.h"
#include "documents/reportinvoicingsummary.h"
#include "documents/reportpurchaseorders.h"
#include "orders/orderloader.h"
#include "orders/ordertotals.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/reportfit.h"
#include "support/testdb.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// "Now" of every test: 10 Feb 2026, 12:00.
const QDateTime Now(QDate(2026, 2, 10), QTime(12, 0));

// The specification of one test order. Its defaults let `{"PO-1", "$", 10}` stand for an open
// order with no due date.
struct TestOrder {
    // Stored as the quote number for a quote request (`q` in `flags`), and otherwise as the
    // purchase order number.
    const char *number;
    const char *currency;
    double price; // one line of quantity 2 at this price, 10% tax 1
    const char *flags = ""; // x cancelled, c completed, i invoiced, p paid, h on hold, q quote
    QDateTime due = {};
};

// Builds an order from a specification, with one item line of quantity 2 at the given price and
// 10% first tax. `CalcOrderTotals` then fills in the order's amounts. A price of 10 gives net
// 20.00 and gross 22.00, the amounts the listing tests expect. Each flag letter sets its field on
// its own, so "xc" gives an order that is both cancelled and completed.
std::unique_ptr<TOrder> makeOrder(const TestOrder &s)
{
    auto o = std::make_unique<TOrder>();
    const QString flags = QString::fromLatin1(s.flags);
    // `Quote` must be set first, because it decides which number field the next line fills.
    o->Quote = flags.contains('q');
    (o->Quote ? o->QuoteNumber : o->PurchaseOrderNo) = QString::fromUtf8(s.number);
    o->OrderName = QStringLiteral("Order ") + QString::fromUtf8(s.number);
    o->CompanyName = QStringLiteral("Alder Components");
    o->OrderCurrency = QString::fromUtf8(s.currency);
    o->OrderCreationDate = QDateTime(QDate(2026, 1, 5), QTime(9, 0));
    o->QuoteDate = o->OrderCreationDate;
    o->OrderCancelled = flags.contains('x');
    o->OrderCompleted = flags.contains('c');
    o->OrderInvoiced = flags.contains('i');
    o->OrderPaid = flags.contains('p');
    o->OrderOnHold = flags.contains('h');
    o->OrderDueDate = s.due;
    // The order's only item line. Its code, description and unit label are the texts
    // `itemLinesFollowTheCheckBox` expects.
    TOrderItem &line = o->addItem();
    line.OrderCode = QStringLiteral("A-100");
    line.Description = QStringLiteral("Hex bolts");
    line.OrderUnitsLabel = QStringLiteral("box");
    line.Quantity = 2;
    line.Price = s.price;
    line.Tax1Used = true;
    line.Tax1Rate = 10;
    // Totals are computed after the line is filled in, so they include its price and tax.
    CalcOrderTotals(*o);
    return o;
}

// Orders keep the order of the specifications, which the first-occurrence checks on currencies
// rely on.
TOrderList makeOrders(std::initializer_list<TestOrder> specs)
{
    TOrderList list;
    for (const TestOrder &s : specs)
        list.push_back(makeOrder(s));
    return list;
}

// A one-month period ending before `Now`, used as the report range in most tests.
TReportCriteria period()
{
    TReportCriteria c;
    c.StartDate = QDate(2026, 1, 1);
    c.EndDate = QDate(2026, 1, 31);
    return c;
}

// Joins the texts of all pages, in page order, for checks that do not care where a page breaks.
QStringList allTexts(const ReportPages &pages)
{
    QStringList out;
    for (int p = 0; p < pages.count(); ++p)
        out << pages.texts(p);
    return out;
}

// The texts of the totals band: after its heading and the three column
// headings, the currency lines, then the net lines, then the gross lines.
QStringList totalsLines(const ReportPages &pages)
{
    const QStringList texts = allTexts(pages);
    // `lastIndexOf` takes the band's own heading. Four texts after it (the heading and three
    // column headings) the currency lines begin. With no band, the result is an empty list. For
    // one pound order of 10 and one of 5, the result is "£", "£30.00", "£33.00".
    const int at = texts.lastIndexOf(QStringLiteral("Customer Order Totals:"));
    if (at < 0)
        return {};
    QStringList lines = texts.mid(at + 4);
    // The footer of the last page comes after the band.
    while (!lines.isEmpty() && (lines.last().startsWith(QStringLiteral("Page ")) || lines.last().isEmpty()))
        lines.removeLast();
    return lines;
}

// The text of the whole file, or of one page (1-based) of it.
QString pdfText(const QString &path, int page = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << path << QStringLiteral("-"));
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// Tests of the purchase order listing, the order overview, and their shared status and totals
// rules. `init` and `cleanup` bracket every slot.
class TstListingReports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void statusText_data();
    void statusText();
    void listingRowsAndHeader();
    void cancelledOrdersListedButNotSummed();
    void threeCurrenciesGiveThreeTotalLines();
    void itemLinesFollowTheCheckBox();
    void quoteRequestsHaveNoAmounts();
    void listingAsAPdfReaderSeesIt();
    void manyPagesAsAPdfReaderSeesThem_data();
    void manyPagesAsAPdfReaderSeesThem();
    void ordersLetGoAsLaidOut();
    void logoBox_data();
    void logoBox();

    void overviewGroups();
    void overviewBlocksPerCurrency();

    void everyListingFitsThePaper_data();
    void everyListingFitsThePaper();
    void marginsAlwaysLeaveRoomForRows_data();
    void marginsAlwaysLeaveRoomForRows();
    void captionsStandWholeAndApart_data();
    void captionsStandWholeAndApart();

private:
    // A copy of the application settings, restored in `cleanup` after each test changes them.
    TSettings saved_;
};

void TstListingReports::init()
{
    saved_ = App().Settings;
    App().Settings.Name = QStringLiteral("Anna Birch");
    App().Settings.Company = QStringLiteral("Birch Office");
    App().Settings.MediumDateFormat = 1; // dd mmm yyyy
    // Two decimals with a point as separator give amounts such as "$20.00".
    App().Settings.TotalsDP = 2;
    App().Settings.DisplayBlueLineSeparator = true;
    // Margins of 10 on both edges are the starting point. `marginsAlwaysLeaveRoomForRows`
    // overrides them per row.
    App().Settings.TopReportMargin = 10;
    App().Settings.BottomReportMargin = 10;
    App().Settings.UseCustomCompanyLogo = false;
    App().DecimalSeparator = QLatin1Char('.');
    Clock::setNow(Now);
}

void TstListingReports::cleanup()
{
    // Language and paper are global and are changed by the caption and paper tests, so they are
    // reset after each test.
    SetDictionaryLanguage(LanguageEnglish);
    SetReportFormsPaper(QPageSize::A4);
    Clock::setNow(QDateTime());
    App().Settings = saved_;
}

// Status precedence as the rows expect it: cancelled beats completed, and overdue beats on hold. A
// due time an hour ahead is still "Incomplete", a null due date is never overdue, and an open
// quote request reads "Outstanding".
void TstListingReports::statusText_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QString>("status");
    // One minute before `Now` already counts as past due.
    const QDateTime past = Now.addSecs(-60);
    const QDateTime later = Now.addSecs(3600);
    QTest::addRow("cancelled wins over completed") << "xc" << past << "Cancelled";
    QTest::addRow("completed late") << "c" << past << "Completed";
    QTest::addRow("overdue wins over on hold") << "h" << past << "Overdue";
    QTest::addRow("due later today") << "" << later << "Incomplete";
    QTest::addRow("on hold") << "h" << later << "On-Hold";
    QTest::addRow("no due date is never overdue") << "" << QDateTime() << "Incomplete";
    QTest::addRow("open quote request") << "q" << QDateTime() << "Outstanding";
}

void TstListingReports::statusText()
{
    QFETCH(QString, flags);
    QFETCH(QDateTime, due);
    QFETCH(QString, status);
    // The Latin-1 bytes live in `f` for the whole call, so the `const char *` passed to
    // `makeOrder` stays valid.
    const QByteArray f = flags.toLatin1();
    const auto order = makeOrder({"PO-1", "$", 1, f.constData(), due});
    QCOMPARE(ListingStatusText(*order, Now), status);
}

// A supplier report of two dollar orders. PO-2's due date is a day before `Now`, so its status is
// "Overdue", and PO-1 has none, so it stays "Incomplete". The test checks the title, landscape
// pages, the header block with the supplier text, and one full row.
void TstListingReports::listingRowsAndHeader()
{
    TOrderList orders = makeOrders({{"PO-1", "$", 10}, {"PO-2", "$", 5, "", Now.addDays(-1)}});
    TReportCriteria c = period();
    c.SupplierReport = true;
    c.SupplierID = 4;
    c.SupplierText = QStringLiteral("Alder Components, ACC-1");
    TfrmReportPurchaseOrders report(orders, c);
    const ReportPages pages = report.qrptReportPurchaseOrders.prepare();
    QCOMPARE(pages.reportTitle, QStringLiteral("Supplier Report"));
    QCOMPARE(pages.orientation, QPageLayout::Landscape);
    const QStringList texts = pages.texts(0);
    for (const char *expected :
         {"Supplier Report", "Name:", "Anna Birch", "Company:", "Birch Office", "Report Start Date:", "01 Jan 2026",
          "Report End Date:", "31 Jan 2026", "Report Created:", "10 Feb 2026", "Supplier:", "Alder Components, ACC-1",
          "Purchase Order No:", "Order Date:", "Order Description", "Status:", "Net Cost:", "Gross Cost:", "PO-1",
          "05 Jan 2026", "Order PO-1", "Incomplete", "Overdue", "Page 1"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    // A row: 2 x 10 net, with 10% tax.
    const int row = texts.indexOf("PO-1");
    QCOMPARE(texts.mid(row, 7), (QStringList{"PO-1", "05 Jan 2026", "Alder Components", "Order PO-1", "Incomplete",
                                             "$20.00", "$22.00"}));
    // The department caption appears only on department reports.
    QVERIFY(!texts.contains("Department Code:"));

    // The same report run again starts from the first order.
    QCOMPARE(allTexts(report.qrptReportPurchaseOrders.prepare()).count("PO-1"), 1);
}

// Three pound orders with prices 10, 100 (cancelled) and 5 (completed). The cancelled row still
// shows £200.00 and £220.00. The totals line sums only the other two: net 20 + 10 = 30, gross 22 +
// 11 = 33.
void TstListingReports::cancelledOrdersListedButNotSummed()
{
    TOrderList orders = makeOrders({{"PO-1", "£", 10}, {"PO-2", "£", 100, "x"}, {"PO-3", "£", 5, "c"}});
    TfrmReportPurchaseOrders report(orders, period());
    const ReportPages pages = report.qrptReportPurchaseOrders.prepare();
    const QStringList texts = allTexts(pages);
    const int row = texts.indexOf("PO-2");
    QVERIFY(row >= 0);
    // Listed with its status and amounts ...
    QCOMPARE(texts.mid(row + 4, 3), (QStringList{"Cancelled", "£200.00", "£220.00"}));
    // ... but only PO-1 and PO-3 are summed.
    QCOMPARE(totalsLines(pages), (QStringList{"£", "£30.00", "£33.00"}));
}

// Four currencies in six orders. Euro is 10 + 5, giving net 30 and gross 33. Dollar is 1 + 3,
// giving 8 and 8.80. Pound is 2, giving 4 and 4.40. The yen order is cancelled, so its line shows
// 0.00. The band lists the currencies first, then the nets, then the grosses, each in
// first-occurrence order.
void TstListingReports::threeCurrenciesGiveThreeTotalLines()
{
    TOrderList orders = makeOrders({{"PO-1", "€", 10}, {"PO-2", "$", 1}, {"PO-3", "€", 5}, {"PO-4", "£", 2},
                                    {"PO-5", "$", 3}, {"PO-6", "¥", 7, "x"}});
    TfrmReportPurchaseOrders report(orders, period());
    const ReportPages pages = report.qrptReportPurchaseOrders.prepare();
    // In the order the currencies first occur; the cancelled order's
    // currency opens a line with nothing in it.
    QCOMPARE(totalsLines(pages), (QStringList{"€", "$", "£", "¥", "€30.00", "$8.00", "£4.00", "¥0.00", "€33.00",
                                              "$8.80", "£4.40", "¥0.00"}));
    // The lines of the three columns sit on the same heights (the last
    // items drawn: the rows above show the same amounts).
    const QList<PageItem> items = pages.page(pages.count() - 1).items;
    // Searches from the last item drawn, because PO-4's row also shows "£4.00". The band, drawn
    // after the rows, gives the match wanted. The result is -1 if the text is absent.
    auto topOf = [&](const QString &text) {
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            if (it->text == text)
                return it->rect.top();
        return -1.0;
    };
    QCOMPARE(topOf("£"), topOf("£4.00"));
    QCOMPARE(topOf("£4.00"), topOf("£4.40"));
    // The dollar line sits above the pound line, as dollars occur first.
    QVERIFY(topOf("$") < topOf("£"));
}

// With the default criteria, the item headings follow the order's row, then the item's code,
// description, quantity with its unit label, net and gross. With item information off, neither the
// headings nor the item appear, but the order row stays.
void TstListingReports::itemLinesFollowTheCheckBox()
{
    TOrderList orders = makeOrders({{"PO-1", "$", 10}});
    TReportCriteria c = period();
    TfrmReportPurchaseOrders withItems(orders, c);
    QStringList texts = allTexts(withItems.qrptReportPurchaseOrders.prepare());
    const int heading = texts.indexOf("Item Order Code:");
    QVERIFY(heading > texts.indexOf("PO-1"));
    QCOMPARE(texts.mid(heading, 10), (QStringList{"Item Order Code:", "Item Description:", "Quantity:", "Net Item Cost:",
                                                  "Gross Item Cost:", "A-100", "Hex bolts", "2 box", "$20.00",
                                                  "$22.00"}));

    c.DisplayOrderItemInformation = false;
    TfrmReportPurchaseOrders without(orders, c);
    texts = allTexts(without.qrptReportPurchaseOrders.prepare());
    QVERIFY(!texts.contains("Item Order Code:"));
    QVERIFY(!texts.contains("Hex bolts"));
    QVERIFY(texts.contains("PO-1"));
}

// A department report of quote requests. Its title, department and quote captions, "Outstanding"
// status and item lines appear. No amount, amount caption or totals band appears, although the
// order has a price of 10.
void TstListingReports::quoteRequestsHaveNoAmounts()
{
    TOrderList orders = makeOrders({{"QR-1", "$", 10, "q"}});
    TReportCriteria c = period();
    c.QuoteRequests = true;
    c.DepartmentReport = true;
    c.DepartmentCode = QStringLiteral("ab");
    TfrmReportPurchaseOrders report(orders, c);
    const QStringList texts = allTexts(report.qrptReportPurchaseOrders.prepare());
    for (const char *expected : {"Department Code Report", "Department Code:", "ab", "Quote Number:", "Quote Date:",
                                 "Description:", "QR-1", "Outstanding", "Item Order Code:", "Hex bolts"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    for (const char *absent : {"Net Cost:", "Gross Cost:", "Net Item Cost:", "Customer Order Totals:",
                               "Quote Request Totals", "$20.00", "$22.00"})
        QVERIFY2(!texts.contains(QString::fromUtf8(absent)), absent);
}

// Exports three orders, one of them cancelled, and reads the whole PDF. The dollar totals line
// sums only PO-1, giving 20.00 and 22.00. The euro line holds PO-3 at price 1, giving 2.00 and
// 2.20. The euro line must come after the dollar line.
void TstListingReports::listingAsAPdfReaderSeesIt()
{
    TOrderList orders = makeOrders({{"PO-1", "$", 10}, {"PO-2", "$", 100, "x"}, {"PO-3", "€", 1}});
    TReportCriteria c = period();
    c.CancelledOrdersOnly = false;
    TfrmReportPurchaseOrders report(orders, c);
    QTemporaryDir dir;
    const QString path = dir.filePath("listing.pdf");
    QString error;
    QVERIFY2(ExportReportToPdf(path, report.qrptReportPurchaseOrders, &error), qPrintable(error));
    const QString text = pdfText(path);
    QVERIFY2(text.contains("Full Purchase Order Listing"), qPrintable(text));
    QVERIFY(text.contains("Customer Order Totals:"));
    QVERIFY(text.contains("Cancelled"));
    // The dollar line sums PO-1 alone; the euro line follows it.
    const QStringList lines = text.split('\n');
    // -1 means the line was not found.
    int dollar = -1, euro = -1;
    for (int i = 0; i < lines.size(); ++i) {
        // Collapsing runs of spaces lets each totals line compare as one string, whatever widths
        // the layout gave its columns.
        const QString simplified = lines[i].simplified();
        if (simplified == QStringLiteral("$ $20.00 $22.00"))
            dollar = i;
        if (simplified == QStringLiteral("€ €2.00 €2.20"))
            euro = i;
    }
    QVERIFY2(dollar >= 0 && euro > dollar, qPrintable(text));
}

// Two reports over identical lists of 120 orders. One keeps its orders, and the other releases
// each order once it is laid out. Both must give the same pages and totals. Afterwards the
// releasing report holds none and the other holds all of them. Preparing the released report again
// gives at least one page listing no order.
void TstListingReports::ordersLetGoAsLaidOut()
{
    // Enough orders for several pages, with item lines and three currencies.
    auto many = [] {
        TOrderList orders;
        const char *currencies[] = {"$", "€", "£"};
        for (int i = 1; i <= 120; ++i) {
            const QByteArray number = "PO-" + QByteArray::number(i);
            orders.push_back(makeOrder({number.constData(), currencies[i % 3], double(i % 7 + 1), i % 11 == 0 ? "x" : ""}));
        }
        return orders;
    };
    TReportCriteria c = period();
    c.DisplayOrderItemInformation = true;
    TOrderList kept = many();
    TfrmReportPurchaseOrders keeping(kept, c);
    const ReportPages expected = keeping.qrptReportPurchaseOrders.prepare();
    // More than two pages, so releasing orders has to work across page breaks.
    QVERIFY(expected.count() > 2);

    TOrderList released = many();
    TfrmReportPurchaseOrders letting(released, c);
    // Called before `prepare`, so the orders are released during the layout that follows.
    letting.releaseOrdersAsLaidOut();
    const ReportPages pages = letting.qrptReportPurchaseOrders.prepare();
    QCOMPARE(pages.count(), expected.count());
    for (int p = 0; p < pages.count(); ++p)
        QCOMPARE(pages.texts(p), expected.texts(p));
    // Released orders must still have been counted in the totals band before they were let go.
    QCOMPARE(totalsLines(pages), totalsLines(expected));
    // Every order was let go once on its page.
    QCOMPARE(letting.heldOrders(), std::size_t(0));
    QCOMPARE(keeping.heldOrders(), kept.size());
    // Prepared again, it lists no order rather than failing.
    const ReportPages again = letting.qrptReportPurchaseOrders.prepare();
    QVERIFY(again.count() >= 1);
    QVERIFY(!again.texts(0).contains(QStringLiteral("PO-1")));
}

// A page of the PDF: the orders it shows, first to last.
struct PageOrders {
    int page;
    int firstOrder;
    int lastOrder;
};

// Three layouts of 400 orders, each sampled on its first page, a middle page and its last page.
// The page count is fixed per row: 45 with item lines and 20 without.
void TstListingReports::manyPagesAsAPdfReaderSeesThem_data()
{
    QTest::addColumn<bool>("itemLines");
    // Every third supplier and item line with texts beyond Latin-1.
    QTest::addColumn<bool>("beyondLatin1");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<QList<PageOrders>>("pages");
    QTest::addRow("orders and item lines") << true << false << 45
                                           << QList<PageOrders>{{1, 1, 9}, {22, 190, 198}, {45, 397, 400}};
    QTest::addRow("orders alone") << false << false << 20
                                  << QList<PageOrders>{{1, 1, 20}, {11, 210, 230}, {20, 399, 400}};
    QTest::addRow("texts beyond Latin-1") << true << true << 45
                                          << QList<PageOrders>{{1, 1, 9}, {23, 199, 207}, {45, 397, 400}};
}

// Lays out 400 dollar orders priced 1 to 400, every seventh one completed, and exports the
// prepared pages. Each sampled PDF page must name exactly the expected orders, in order, along
// with every text of its prepared page and its page number. The totals must be on the last page,
// with nothing after it.
void TstListingReports::manyPagesAsAPdfReaderSeesThem()
{
    QFETCH(bool, itemLines);
    QFETCH(bool, beyondLatin1);
    QFETCH(int, pageCount);
    QFETCH(QList<PageOrders>, pages);
    TOrderList orders;
    for (int i = 1; i <= 400; ++i) {
        const QByteArray number = "PO-" + QByteArray::number(i);
        orders.push_back(makeOrder({number.constData(), "$", double(i), i % 7 == 0 ? "c" : ""}));
        // Every third order gets a company and an item description with characters outside
        // Latin-1. They must reach the PDF as text that can be extracted.
        if (beyondLatin1 && i % 3 == 0) {
            orders.back()->CompanyName = QStringLiteral("\u0141\u00f3d\u017a \u015aruby \u20ac");
            orders.back()->Items.front()->Description = QStringLiteral("Schrauben \u00d86 \u2013 Z\u00fcrich");
        }
    }
    TReportCriteria c = period();
    c.DisplayOrderItemInformation = itemLines;
    TfrmReportPurchaseOrders report(orders, c);
    const ReportPages prepared = report.qrptReportPurchaseOrders.prepare();
    QCOMPARE(prepared.count(), pageCount);
    QTemporaryDir dir;
    const QString path = dir.filePath("listing.pdf");
    QString error;
    // Exports the pages already prepared, so the PDF can be compared with them text for text.
    QVERIFY2(ExportReportToPdf(path, prepared, &error), qPrintable(error));
    const QRegularExpression number(QStringLiteral("\\bPO-(\\d+)\\b"));
    // Each order on the page it had before, in order, its every text where
    // the prepared page has it.
    for (const PageOrders &e : pages) {
        const QString text = pdfText(path, e.page);
        QList<int> seen;
        // A row names its order twice: number and description.
        for (const QRegularExpressionMatch &m : number.globalMatch(text))
            if (seen.isEmpty() || seen.last() != m.captured(1).toInt())
                seen << m.captured(1).toInt();
        QList<int> wanted;
        for (int i = e.firstOrder; i <= e.lastOrder; ++i)
            wanted << i;
        QCOMPARE(seen, wanted);
        const QString simplified = text.simplified();
        // The prepared pages are counted from 0, and the PDF pages from 1.
        for (const QString &t : prepared.texts(e.page - 1))
            QVERIFY2(simplified.contains(t.simplified()), qPrintable(QStringLiteral("page %1: %2").arg(e.page).arg(t)));
        QVERIFY(simplified.contains(QStringLiteral("Page %1").arg(e.page)));
    }
    if (beyondLatin1) {
        // The first page includes order 3, the first with the non-Latin-1 texts.
        const QString first = pdfText(path, 1);
        for (const QString &t : {QStringLiteral("\u0141\u00f3d\u017a \u015aruby \u20ac"),
                                 QStringLiteral("Schrauben \u00d86 \u2013 Z\u00fcrich")})
            QVERIFY2(first.contains(t), qPrintable(first));
    }
    QVERIFY(pdfText(path, pageCount).contains(QStringLiteral("Customer Order Totals:")));
    // A page past the end yields no text, so the report has exactly `pageCount` pages.
    QVERIFY(pdfText(path, pageCount + 1).isEmpty());
}

// The size at which the logo is drawn. Widths up to 299 keep their own size. A 600 × 150 picture
// is drawn at 200 × 50, a third in each direction with its 4:1 shape kept. Stretching fills 200 ×
// 100 whatever the picture's shape. A file that cannot be read draws no image.
void TstListingReports::logoBox_data()
{
    QTest::addColumn<QSize>("picture"); // empty: a file that is no picture
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSizeF>("shown");  // empty: no logo
    QTest::addRow("small keeps its size") << QSize(120, 60) << false << QSizeF(120, 60);
    QTest::addRow("up to 299 keeps its size") << QSize(299, 150) << false << QSizeF(299, 150);
    QTest::addRow("larger made to fit") << QSize(600, 150) << false << QSizeF(200, 50);
    QTest::addRow("stretched into the box") << QSize(120, 60) << true << QSizeF(200, 100);
    QTest::addRow("unreadable file: no logo") << QSize() << false << QSizeF();
}

// Writes either a filled picture or a file that is not a picture. For both the listing and the
// overview, the test takes the size of the image drawn last on the first page and compares it with
// the row's size. It also checks that the page still holds its footer.
void TstListingReports::logoBox()
{
    QFETCH(QSize, picture);
    QFETCH(bool, stretch);
    QFETCH(QSizeF, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath("logo.png");
    if (picture.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    } else {
        QImage image(picture, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
    }
    App().Settings.UseCustomCompanyLogo = true;
    App().Settings.CustomCompanyLogoPath = path;
    App().Settings.StretchCompanyLogo = stretch;
    TOrderList orders = makeOrders({{"PO-1", "$", 10}});
    TfrmReportPurchaseOrders listing(orders, period());
    TfrmReportInvoicingSummary overview(orders, period());
    for (BandReport *report : {&listing.qrptReportPurchaseOrders, &overview.qrptReportInvoicingSummary}) {
        const ReportPages pages = report->prepare();
        // Stays a default `QSizeF` when no image is drawn, which then equals the empty size
        // expected for an unreadable file.
        QSizeF drawn;
        for (const PageItem &item : pages.page(0).items)
            if (item.kind == PageItem::Image)
                drawn = item.rect.size();
        QCOMPARE(drawn, shown);
        // Still one page with its rows.
        QVERIFY(pages.texts(0).contains("Page 1"));
    }
}

// Seven dollar orders, one per case, grouped into one block. The cancelled PO-1 is counted in the
// total but summed nowhere. The invoiced PO-2 is the only invoiced order. PO-3 and PO-4 are
// received, because paid without invoiced still counts as received. PO-5 and PO-7 are in progress.
// PO-6 is overdue, even though it is on hold.
void TstListingReports::overviewGroups()
{
    const QDateTime laterToday = Now.addSecs(3600);
    TOrderList orders = makeOrders({
        {"PO-1", "$", 10, "x"},                       // cancelled: counted, not summed
        {"PO-2", "$", 20, "ci"},                      // invoiced, not paid
        {"PO-3", "$", 30, "c"},                       // neither invoiced nor paid: received
        {"PO-4", "$", 40, "cp"},                      // paid, not invoiced: still received
        {"PO-5", "$", 50, "", laterToday},            // due later today: in progress
        {"PO-6", "$", 60, "h", Now.addSecs(-1)},      // on hold but past due: overdue
        {"PO-7", "$", 70},                            // no due date: in progress
    });
    // All orders are in dollars, so there is one block.
    const std::vector<TOverviewBlock> blocks = OverviewCurrencyBlocks(orders, Now);
    QCOMPARE(int(blocks.size()), 1);
    const TOverviewBlock &b = blocks[0];
    using G = TOverviewBlock;
    QCOMPARE(b.Count[G::Total], 7);
    QCOMPARE(b.Count[G::Invoiced], 1);
    QCOMPARE(b.Count[G::Received], 2);
    QCOMPARE(b.Count[G::InProgress], 2);
    QCOMPARE(b.Count[G::Overdue], 1);
    // Net is 2 x price; gross adds 10%.
    QCOMPARE(b.Net[G::Total], 2.0 * (20 + 30 + 40 + 50 + 60 + 70));
    // Received: PO-3 and PO-4, giving 60 + 80 = 140.
    QCOMPARE(b.Net[G::Received], 140.0);
    // In progress: PO-5 and PO-7. The net is 100 + 140 = 240, and 10% tax gives 264.
    QCOMPARE(b.Gross[G::InProgress], 264.0);
    // Overdue: PO-6. The net is 120, and gross is 132.
    QCOMPARE(b.Gross[G::Overdue], 132.0);
}

// Three euro orders and one dollar order. The euro block counts 3 orders but sums only invoiced
// PO-1 (net 20) and overdue PO-4 (net 40), since PO-3 is cancelled: 60 net and 66 gross. The
// dollar block holds PO-2, in progress, at 10 and 11. The overview is portrait, and its title
// changes for quote requests.
void TstListingReports::overviewBlocksPerCurrency()
{
    TOrderList orders = makeOrders({{"PO-1", "€", 10, "ci"}, {"PO-2", "$", 5}, {"PO-3", "€", 1, "x"},
                                    {"PO-4", "€", 20, "", Now.addDays(-3)}});
    TReportCriteria c = period();
    c.OverviewReport = true;
    TfrmReportInvoicingSummary report(orders, c);
    const ReportPages pages = report.qrptReportInvoicingSummary.prepare();
    QCOMPARE(pages.reportTitle, QStringLiteral("Order Overview Report"));
    QCOMPARE(pages.orientation, QPageLayout::Portrait);
    const QStringList texts = allTexts(pages);
    for (const char *expected : {"Order Overview Report", "Anna Birch", "Birch Office", "Report Created:",
                                 "10 Feb 2026", "Report Start Date:", "01 Jan 2026", "Report End Date:", "31 Jan 2026"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);

    // Two blocks, euro first, never a combined total.
    QCOMPARE(texts.count("Currency:"), 2);
    const int euro = texts.indexOf("Currency:");
    // The second block's caption is searched for after the first.
    const int dollar = texts.indexOf("Currency:", euro + 1);
    // Returns a label with the three texts after it: count, net and gross. The search starts at
    // the block's caption, so it finds that block's row, or a later block's row if the label is
    // missing from it.
    auto rowOf = [&](int block, const char *label) {
        const int at = texts.indexOf(QString::fromUtf8(label), block);
        return texts.mid(at, 4);
    };
    QCOMPARE(texts.at(euro + 1), QString("€"));
    QCOMPARE(rowOf(euro, "Total Orders:"), (QStringList{"Total Orders:", "3", "€60.00", "€66.00"}));
    QCOMPARE(rowOf(euro, "Orders Completed (Received):"),
             (QStringList{"Orders Completed (Received):", "0", "€0.00", "€0.00"}));
    QCOMPARE(rowOf(euro, "Orders Completed (Invoiced):"),
             (QStringList{"Orders Completed (Invoiced):", "1", "€20.00", "€22.00"}));
    QCOMPARE(rowOf(euro, "Orders In Progress:"), (QStringList{"Orders In Progress:", "0", "€0.00", "€0.00"}));
    QCOMPARE(rowOf(euro, "Orders Overdue to Receive:"),
             (QStringList{"Orders Overdue to Receive:", "1", "€40.00", "€44.00"}));
    QCOMPARE(texts.at(dollar + 1), QString("$"));
    QCOMPARE(rowOf(dollar, "Total Orders:"), (QStringList{"Total Orders:", "1", "$10.00", "$11.00"}));
    QCOMPARE(rowOf(dollar, "Orders In Progress:"), (QStringList{"Orders In Progress:", "1", "$10.00", "$11.00"}));

    c.QuoteRequests = true;
    TfrmReportInvoicingSummary quotes(orders, c);
    QCOMPARE(quotes.qrptReportInvoicingSummary.prepare().reportTitle, QStringLiteral("Quote Request Overview Report"));
}

// Each kind of listing on both papers. The kind's name picks the criteria in the test.
void TstListingReports::everyListingFitsThePaper_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("paper");
    for (const char *report : {"orders", "quote requests", "overview"}) {
        QTest::addRow("%s on A4", report) << report << int(QPageSize::A4);
        QTest::addRow("%s on Letter", report) << report << int(QPageSize::Letter);
    }
}

// Thirty orders with seven-digit numbers, prices in the hundred thousands, and a long company
// name, on the chosen paper. No item and no word may fall outside the margins, and "Page" must be
// read as a word. Quote rows carry the `q` flag, and the other rows are completed and invoiced.
void TstListingReports::everyListingFitsThePaper()
{
    QFETCH(QString, report);
    QFETCH(int, paper);
    const QPageSize::PageSizeId chosen = ReportFormsPaper();
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    const bool quotes = report == "quote requests";
    TOrderList orders;
    for (int i = 0; i < 30; ++i) {
        // 1000000 + i gives a seven-digit number for every order.
        const QByteArray number = (quotes ? "QR-" : "PO-") + QByteArray::number(1000000 + i);
        // `i % 3` is zero for every third order, which is in euro, so the totals show two
        // currencies.
        orders.push_back(makeOrder({number.constData(), i % 3 ? "$" : "€", 123456.78, quotes ? "q" : "ci"}));
        orders.back()->CompanyName = QStringLiteral("Birke Präzisionsbauteile und Maschinenbau GmbH & Co. KG");
    }
    TReportCriteria c = period();
    c.QuoteRequests = quotes;
    c.OverviewReport = report == "overview";
    std::unique_ptr<TfrmReportPurchaseOrders> listing;
    std::unique_ptr<TfrmReportInvoicingSummary> overview;
    // Points at whichever report was built. The `unique_ptr`s above keep that report alive while
    // it is measured.
    BandReport *r = nullptr;
    if (c.OverviewReport) {
        overview = std::make_unique<TfrmReportInvoicingSummary>(orders, c);
        r = &overview->qrptReportInvoicingSummary;
    } else {
        listing = std::make_unique<TfrmReportPurchaseOrders>(orders, c);
        r = &listing->qrptReportPurchaseOrders;
    }
    const ReportPages pages = r->prepare();
    QStringList words;
    const QStringList wordsOut = ReportFit::wordsOutsideTheMargins(*r, &words);
    // The paper is restored before any comparison can end the test.
    SetReportFormsPaper(chosen);
    QCOMPARE(pages.paper, QPageSize::PageSizeId(paper));
    const QStringList out = ReportFit::itemsOutsideTheMargins(*r, pages);
    QVERIFY2(out.isEmpty(), qPrintable(out.join('\n')));
    QVERIFY2(wordsOut.isEmpty(), qPrintable(wordsOut.join('\n')));
    QVERIFY2(words.contains("Page"), qPrintable(words.join(' ')));
}

// The margin is in millimetres as stored in the settings. The 300 mm rows are taller than either
// A4 (297 mm) or Letter paper.
void TstListingReports::marginsAlwaysLeaveRoomForRows_data()
{
    QTest::addColumn<double>("margin"); // top and bottom, as the settings hold them
    QTest::addColumn<int>("paper");
    QTest::addRow("10 mm on A4") << 10.0 << int(QPageSize::A4);
    QTest::addRow("the largest on Letter") << 50.0 << int(QPageSize::Letter);
    QTest::addRow("300 mm written by hand on A4") << 300.0 << int(QPageSize::A4);
    QTest::addRow("300 mm written by hand on Letter") << 300.0 << int(QPageSize::Letter);
}

// Three orders under any top and bottom margin. The report takes at most two pages. Every page
// shows its page number and keeps its items within the page height. The first page shows the first
// order, the last page shows the totals, and all three rows appear.
void TstListingReports::marginsAlwaysLeaveRoomForRows()
{
    QFETCH(double, margin);
    QFETCH(int, paper);
    App().Settings.TopReportMargin = margin;
    App().Settings.BottomReportMargin = margin;
    const QPageSize::PageSizeId chosen = ReportFormsPaper();
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    // The orders are passed straight into the report, which is built after the paper is set.
    TfrmReportPurchaseOrders report(makeOrders({{"PO-1", "$", 10}, {"PO-2", "$", 20}, {"PO-3", "$", 30}}), period());
    const ReportPages pages = report.qrptReportPurchaseOrders.prepare();
    SetReportFormsPaper(chosen);
    // Rows from the first page on, the totals on the last, at most a page
    // or two: every page holds rows, every item lies inside its page.
    QVERIFY2(pages.count() <= 2, qPrintable(QString::number(pages.count())));
    QStringList texts;
    for (int p = 0; p < pages.count(); ++p) {
        QVERIFY2(pages.texts(p).contains(QStringLiteral("Page %1").arg(p + 1)), qPrintable(pages.texts(p).join('|')));
        texts << pages.texts(p);
        for (const PageItem &item : pages.page(p).items)
            QVERIFY2(item.rect.top() >= 0 && item.rect.bottom() <= pages.pageSize.height(), qPrintable(item.text));
    }
    QVERIFY2(pages.texts(0).contains("PO-1"), qPrintable(pages.texts(0).join('|')));
    QVERIFY2(pages.texts(pages.count() - 1).contains("Customer Order Totals:"), qPrintable(texts.join('|')));
    for (const char *expected : {"Purchase Order No:", "PO-1", "PO-2", "PO-3"})
        QVERIFY2(texts.contains(QString::fromUtf8(expected)), qPrintable(texts.join('|')));
}

// Every report command, crossed with three languages and two papers. The row name starts with the
// command's text.
void TstListingReports::captionsStandWholeAndApart_data()
{
    // Every entry of the Reports menu.
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("paper");
    const std::pair<const char *, int> languages[] = {{"English", LanguageEnglish}, {"German", 8}, {"French", 7}};
    for (const TReportCommand &command : ReportCommands())
        for (const auto &[name, language] : languages) {
            QTest::addRow("%s, %s, A4", command.command, name) << command.command << language << int(QPageSize::A4);
            QTest::addRow("%s, %s, Letter", command.command, name)
                << command.command << language << int(QPageSize::Letter);
        }
}

// Sets the language, the paper, a long company name and, on Letter, a logo. It fills an empty
// database with a German supplier, five orders and quote requests, and their items. It builds the
// criteria as the command gives them, loads the orders the way the report does, then checks each
// caption of that report kind and the three header dates.
void TstListingReports::captionsStandWholeAndApart()
{
    QFETCH(QString, command);
    QFETCH(int, language);
    QFETCH(int, paper);
    QVERIFY(SetDictionaryLanguage(language));
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    App().Settings.MediumDateFormat = 0; // "mmm dd yyyy"
    App().Settings.Company = QStringLiteral("Kavelund Feinmechanik und Werkzeugbau GmbH, Zweigniederlassung S\u00fcd");
    // On Letter, the user's logo as large as it is shown unscaled.
    QTemporaryDir logoDir;
    // The logo is 299 × 150, the largest size `logoBox` shows drawn at its own size, which takes
    // the most room from the header.
    if (paper == QPageSize::Letter) {
        const QString logo = logoDir.filePath("logo.png");
        QImage image(299, 150, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QVERIFY(image.save(logo));
        App().Settings.UseCustomCompanyLogo = true;
        App().Settings.CustomCompanyLogoPath = logo;
        App().Settings.StretchCompanyLogo = false;
    }
    // A German supplier with long names; orders open, overdue, completed
    // and cancelled, of six-digit amounts; quote requests of each kind.
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    QVERIFY(DbRows::execOk(
        "insert into Customers (SupplierID, CompanyName, AccountNumber) values"
        " (1, 'Birke Pr\u00e4zisionsbauteile und Maschinenbau GmbH & Co. KG', 'KTO-2026-0004711')"));
    QVERIFY(DbRows::execOk("insert into OrderUnits (OrderUnitsID, OrderUnitsLabel) values (1, 'St\u00fcck')"));
    QVERIFY(DbRows::execOk(
        "insert into Products (ProductID, SupplierID, OrderCode, Description, OrderUnitsID) values"
        " (1, 1, 'LIEF-000077-BAYERN', 'Lebenszyklus-Testbestellung Fr\u00e4steil Geh\u00e4use', 1)"));
    // Open and past due, completed, and cancelled purchase orders, mostly in euro, with the
    // cancelled one in dollars. There is one open quote request and one cancelled quote request,
    // and all orders share one department code.
    QVERIFY(DbRows::execOk(
        "insert into SupplierOrders (OrderID, SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote,"
        " OrderCreationDate, QuoteDate, OrderDueDate, DepartmentCode, OrderCurrency, OrderCompleted, OrderCancelled)"
        " values"
        " (1, 1, 'PO-2026-000123', '', 'Fr\u00e4steile f\u00fcr die Fertigungslinie Nord', 0, '2026-01-05 09:00:00',"
        " NULL, '2026-01-20 00:00:00', 'Werkstatt-Nord', '\u20ac', 0, 0),"
        " (2, 1, 'PO-2026-000124', '', 'Rohmaterial', 0, '2026-01-06 09:00:00', NULL, NULL, 'Werkstatt-Nord',"
        " '\u20ac', 1, 0),"
        " (3, 1, 'PO-2026-000125', '', 'Pr\u00fcfprotokolle', 0, '2026-01-07 09:00:00', NULL, NULL,"
        " 'Werkstatt-Nord', '$', 0, 1),"
        " (4, 1, '', 'QR-2026-000045', 'Angebot Geh\u00e4use', 1, '2026-01-08 09:00:00', '2026-01-08 09:00:00',"
        " '2026-01-25 00:00:00', 'Werkstatt-Nord', '\u20ac', 0, 0),"
        " (5, 1, '', 'QR-2026-000046', 'Angebot Bleche', 1, '2026-01-09 09:00:00', '2026-01-09 09:00:00',"
        " NULL, 'Werkstatt-Nord', '\u20ac', 0, 1)"));
    // Prices with three decimals times quantities of 95 and 110 give six-digit amounts: 1203.638 ×
    // 95 = 114345.61. Quote items carry no price.
    QVERIFY(DbRows::execOk("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, Tax1Used)"
                           " values (1, 1, 1203.638, 95, 19, 1), (2, 1, 4321.125, 110, 19, 1),"
                           " (3, 1, 950.5, 1, 19, 1), (4, 1, 0, 12, 0, 0), (5, 1, 0, 3, 0, 0)"));

    // The criteria as the set-up wizard gives them: the entry's selectors,
    // the period, and the supplier or department chosen from its lists.
    const auto entry = std::find_if(ReportCommands().cbegin(), ReportCommands().cend(),
                                    [&](const TReportCommand &c) { return command == QLatin1String(c.command); });
    QVERIFY(entry != ReportCommands().cend());
    // The command's own selectors (kind, quote or order, supplier or department). Only the period
    // and the chosen supplier or department are added.
    TReportCriteria c = entry->selectors;
    c.StartDate = period().StartDate;
    c.EndDate = period().EndDate;
    if (c.SupplierReport) {
        QList<TReportSupplierChoice> suppliers;
        QVERIFY(LoadReportSupplierChoices(TdmOrders::dbKavelund(), suppliers));
        // Exactly one supplier, the one inserted, so its report text is the caption checked later.
        QCOMPARE(suppliers.size(), 1);
        c.SupplierID = suppliers.first().SupplierID;
        c.SupplierText = suppliers.first().ReportText;
    } else if (c.DepartmentReport) {
        QStringList codes;
        QVERIFY(LoadReportDepartmentCodes(TdmOrders::dbKavelund(), codes));
        QCOMPARE(codes.size(), 1);
        c.DepartmentCode = codes.first();
    }

    TOrderList orders;
    std::unique_ptr<TfrmReportPurchaseOrders> listing;
    std::unique_ptr<TfrmReportInvoicingSummary> overview;
    BandReport *r = nullptr;
    // Captions every report kind shows in its header, plus the long company name as a value.
    QStringList captions{TranslateText("Name:"), TranslateText("Company:"), TranslateText("Report Created:"),
                         TranslateText("Report Start Date:"), TranslateText("Report End Date:"),
                         App().Settings.Company};
    if (c.OverviewReport) {
        // Loads with the criteria's own fields. The start and end dates are taken at midnight.
        QVERIFY(TOrderLoader(TdmOrders::dbKavelund())
                    .LoadReportOrders(orders, c.supplierForLoad(), c.OpenOrdersOnly,
                                      QDateTime(c.StartDate, QTime(0, 0)), QDateTime(c.EndDate, QTime(0, 0)),
                                      c.OverdueOrdersOnly, c.DepartmentReport, c.DepartmentCode, c.QuoteRequests,
                                      c.CancelledOrdersOnly));
        // An empty load would leave no rows or blocks to check.
        QVERIFY(!orders.empty());
        overview = std::make_unique<TfrmReportInvoicingSummary>(orders, c);
        r = &overview->qrptReportInvoicingSummary;
        captions << OverviewReportTitle(c);
        for (const char *caption : {"Currency:", "Orders:", "Net Costs:", "Gross Costs:", "Total Orders:",
                                    "Orders Completed (Received):", "Orders Completed (Invoiced):",
                                    "Orders In Progress:", "Orders Overdue to Receive:"})
            captions << TranslateText(caption);
    } else {
        TListingOrders listed;
        QVERIFY(LoadListingOrders(c, listed));
        QVERIFY(!listed.empty());
        // The loaded orders are moved into the report, so the loader's list is not used after this
        // line.
        listing = std::make_unique<TfrmReportPurchaseOrders>(std::move(listed), c);
        r = &listing->qrptReportPurchaseOrders;
        captions << ListingReportTitle(c) << TranslateText("Supplier:") << TranslateText("Status:")
                 << TranslateText("Item Order Code:") << TranslateText("Item Description:")
                 << TranslateText("Quantity:");
        // Quote requests show their number, date and description captions and no amount captions.
        // Orders show their own column captions and the totals band.
        if (c.QuoteRequests)
            captions << TranslateText("Quote Number:") << TranslateText("Quote Date:") << TranslateText("Description:");
        else
            for (const char *caption : {"Purchase Order No:", "Order Date:", "Order Description", "Net Cost:",
                                        "Gross Cost:", "Net Item Cost:", "Gross Item Cost:", "Customer Order Totals:",
                                        "Currency:"})
                captions << TranslateText(caption);
        if (c.DepartmentReport)
            captions << TranslateText("Department Code:") << c.DepartmentCode;
        if (c.SupplierReport)
            captions << c.SupplierText;
    }
    const ReportPages pages = r->prepare();
    QCOMPARE(pages.paper, QPageSize::PageSizeId(paper));
    // Read on the prepared pages and in the PDF, with the days apart from
    // their captions.
    QString pdf;
    // Checks every caption on the prepared pages and in the PDF, and puts the PDF's text in `pdf`
    // for the date checks below.
    const QStringList faults = ReportFit::captionFaults(*r, pages, captions, &pdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // Each header date must follow its translated caption after one space, formatted as the report
    // formats dates from the current settings. "Report Created:" uses `Now`'s date.
    for (const auto &[caption, date] : {std::pair{"Report Created:", QDate(2026, 2, 10)},
                                        std::pair{"Report Start Date:", c.StartDate},
                                        std::pair{"Report End Date:", c.EndDate}})
        QVERIFY2(pdf.contains(TranslateText(caption) + ' ' + ListingReportParts::DisplayDate(date, App().Settings)),
                 qPrintable(pdf));
}

QTEST_MAIN(TstListingReports)
#include "tst_listingreports.moc"
