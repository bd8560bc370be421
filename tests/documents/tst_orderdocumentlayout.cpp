// The order documents as a supplier reads them, in both layouts, in
// English, German and French, of a long order with large amounts: every
// amount whole on one line at the size of its row, every value whole (broken
// only at its spaces or after its hyphens), no word off its page or over
// another, the headings of the lines at one size, and the totals under the
// lines while the page has room for them.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/language.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/orderdocument.h"
#include "documents/reportfonts.h"
#include "orders/orderrecords.h"
#include "support/dbrows.h"
#include "support/orderdocumentpdf.h"
#include "support/reportfit.h"
#include "support/testdb.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace OrderDocumentPdf;
using DbRows::execOk;

class TstOrderDocumentLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void supplierReadsTheOrderWhole_data();
    void supplierReadsTheOrderWhole();
    void documentFitsThePaper_data();
    void documentFitsThePaper();
    void headingsOnEveryPageOfLines_data();
    void headingsOnEveryPageOfLines();
    void codesStayWholeOnOneLine_data();
    void codesStayWholeOnOneLine();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    QTemporaryDir dir_;
    TSettings saved_;
};

void TstOrderDocumentLayout::initTestCase()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    QVERIFY(execOk("insert into Users (UserID, UserName) values (1, 'Anna Berg')"));
    QVERIFY(execOk("insert into ShippingAddresses (ShippingID, CompanyName, Address1, City, Region, PostalCode, Country)"
                 " values (5, 'Depot North', '9 Dock Road', 'Hull', '', 'HU1 1AA', 'England')"));
}

void TstOrderDocumentLayout::init()
{
    saved_ = App().Settings;
    useDocumentTestSettings();
}

void TstOrderDocumentLayout::cleanup()
{
    SetDictionaryLanguage(LanguageEnglish);
    App().Settings = saved_;
}

void TstOrderDocumentLayout::supplierReadsTheOrderWhole_data()
{
    // The dictionary the document is printed in, the language the captions
    // were set up in (an order made in German and printed in English or
    // French keeps the German captions the settings hold), and the layout.
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("captions");
    QTest::addColumn<int>("layout");
    const std::pair<const char *, int> languages[] = {{"English", LanguageEnglish}, {"German", 8}, {"French", 7}};
    for (const auto &[name, language] : languages) {
        QTest::addRow("%s, standard", name) << language << language << 0;
        QTest::addRow("%s, classic", name) << language << language << 1;
    }
    QTest::addRow("German captions, English") << int(LanguageEnglish) << 8 << 0;
    QTest::addRow("German captions, French") << 7 << 8 << 0;
}

void TstOrderDocumentLayout::supplierReadsTheOrderWhole()
{
    QFETCH(int, language);
    QFETCH(int, captions);
    QFETCH(int, layout);
    TSettings &s = App().Settings;
    QVERIFY(SetDictionaryLanguage(captions));
    DefaultTextsToDictionary(s);
    QVERIFY(SetDictionaryLanguage(language));
    s.OrderPrintoutTemplate = layout;
    TOrder o;
    fillLongOrder(o);
    const QString path = dir_.filePath(QStringLiteral("PO-1001-05-Mar-2024-Birke-1.pdf"));
    QString error;
    QVERIFY2(ExportOrderDocumentToPdf(o, path, &error), qPrintable(error));
    const QString lines = pdfText(path);

    // Every amount whole on one line, as the document formats it.
    const QString priceMask = PriceMaskFor(s.ProductPriceDP, s.TotalsDP);
    const QString taxMask = NumberMaskFor(s.TaxDP);
    const QString totalsMask = NumberMaskFor(s.TotalsDP);
    using OrderDocumentText::Amount;
    QStringList amounts;
    for (const auto &item : o.Items)
        amounts << Amount(o, priceMask, item->UnitNetPrice) << Amount(o, taxMask, item->Tax1Amount)
                << Amount(o, totalsMask, item->LineTotal());
    amounts << Amount(o, totalsMask, o.OrderTotal);
    if (layout == 0)
        amounts << Amount(o, totalsMask, o.NetSubtotal) << Amount(o, totalsMask, o.DeliveryCost)
                << Amount(o, totalsMask, o.Tax1Total);
    else
        amounts << Amount(o, totalsMask, o.DeliveryCost) << Amount(o, taxMask, o.DeliveryTax1Amount)
                << Amount(o, totalsMask, o.DeliveryTotal) << Amount(o, totalsMask, o.NetSubtotal + o.DeliveryCost);
    // Numbers and the totals' captions on one line too.
    QStringList oneLine = amounts;
    if (layout == 0)
        oneLine << o.WorkPhone << o.FaxNumber << s.TotalValueLabel << s.OverallTotalLabel;
    else
        oneLine << TranslateText("Net Item(s) Subtotal:") << TranslateText("Order Total:");
    // The reader's text has a plain space where a caption keeps its line together.
    const QString readLines = QString(lines).replace(QChar(0xa0), QLatin1Char(' '));
    for (const QString &expected : std::as_const(oneLine)) {
        const QString read = QString(expected).replace(QChar(0xa0), QLatin1Char(' '));
        QVERIFY2(readLines.contains(read), qPrintable(expected + QLatin1Char('\n') + lines));
    }

    // Every value whole: broken only at its spaces or after its hyphens,
    // nothing dropped.
    QString raw = pdfText(path, QStringLiteral("-raw"));
    raw.replace(QLatin1String("-\n"), QLatin1String("-"));
    raw = raw.simplified();
    QStringList values = {o.SalesContact, o.CompanyName, o.PurchaserName, o.DepartmentCode, o.AccountNumber,
                          o.SupplierNumber};
    for (const auto &item : o.Items)
        values << OrderDocumentText::ItemDescription(*item);
    if (layout == 0)
        values << o.OrderName;
    for (const QString &value : std::as_const(values))
        QVERIFY2(raw.contains(value), qPrintable(value + QLatin1Char('\n') + raw));
    QVERIFY2(!raw.contains(QChar(0x2026)), qPrintable(raw));

    // No word leaves its page or runs into another.
    const PdfWords pdf = pdfWords(path);
    const QStringList misplaced = wordsOutOfPlace(pdf);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));

    // The totals stay under the lines while the page has room for them:
    // they begin on another page only when the room between the last line
    // and the footer is less than they take there.
    const QString lastAmount = Amount(o, totalsMask, o.Items.back()->LineTotal());
    const PdfWord *lastLine = findWord(pdf, lastAmount);
    const PdfWord *total = findWord(pdf, Amount(o, totalsMask, o.OrderTotal));
    const QString firstTotal = Amount(o, totalsMask, layout == 0 ? o.NetSubtotal : o.NetSubtotal + o.DeliveryCost);
    const PdfWord *first = findWord(pdf, firstTotal);
    QVERIFY(lastLine && total && first);
    QCOMPARE(first->page, total->page);
    if (total->page != lastLine->page) {
        // The row after the last line (the classic delivery row) counts too.
        double linesEnd = lastLine->box.bottom();
        double footerTop = pdf.pageSize.height();
        for (const PdfWord &w : pdf.words) {
            if (w.page != lastLine->page || w.box.top() <= lastLine->box.bottom())
                continue;
            // The footer starts at the file name or footer text, far down.
            if (w.box.top() > pdf.pageSize.height() * 0.8)
                footerTop = qMin(footerTop, w.box.top());
            else
                linesEnd = qMax(linesEnd, w.box.bottom());
        }
        const double totalsHeight = total->box.bottom() - first->box.top();
        QVERIFY2(footerTop - linesEnd < totalsHeight + 24,
                 qPrintable(QStringLiteral("room %1 for totals of %2").arg(footerTop - linesEnd).arg(totalsHeight)));
    }

    // The headings of the lines share one size.
    std::unique_ptr<TOrderDocument> doc = NewOrderDocument(TdmOrders::dbKavelund());
    doc->ReportOrder = &o;
    const ReportPages pages = doc->report().prepare();
    const QList<PageItem> items = pages.page(0).items;
    const QString description = layout == 0 ? s.DescriptionLabel : TranslateText("Description");
    const auto heading = std::find_if(items.cbegin(), items.cend(), [&](const PageItem &item) {
        return item.kind == PageItem::Text && item.text == description;
    });
    QVERIFY2(heading != items.cend(), qPrintable(description));
    QStringList headingRow;
    for (const PageItem &item : items)
        if (item.kind == PageItem::Text && item.rect.top() >= heading->rect.top() - 0.5
            && item.rect.top() < heading->rect.top() + 30 && item.font.pixelSize() != heading->font.pixelSize())
            headingRow << QStringLiteral("%1 (%2 px, not %3)").arg(item.text).arg(item.font.pixelSize())
                              .arg(heading->font.pixelSize());
    QVERIFY2(headingRow.isEmpty(), qPrintable(headingRow.join(QLatin1Char('\n'))));
    const QStringList overlaps = overlappingTexts(pages);
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
    // The amounts of the lines keep the lines' size: the description yields
    // the room they need.
    const int lineSize = ReportQFont(ReportFont::of(QStringLiteral("Tahoma"), 8)).pixelSize();
    QList<PageItem> everyPage;
    for (int p = 0; p < pages.count(); ++p)
        everyPage << pages.page(p).items;
    for (const auto &item : o.Items) {
        const QString lineTotal = Amount(o, totalsMask, item->LineTotal());
        const auto cell = std::find_if(everyPage.cbegin(), everyPage.cend(),
                                       [&](const PageItem &i) { return i.kind == PageItem::Text && i.text == lineTotal; });
        QVERIFY2(cell != everyPage.cend(), qPrintable(lineTotal));
        QCOMPARE(cell->font.pixelSize(), lineSize);
    }
}

void TstOrderDocumentLayout::documentFitsThePaper_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("paper");
    for (const auto &[name, layout] : {std::pair{"standard", 0}, std::pair{"classic", 1}}) {
        QTest::addRow("%s on A4", name) << layout << int(QPageSize::A4);
        QTest::addRow("%s on Letter", name) << layout << int(QPageSize::Letter);
    }
}

void TstOrderDocumentLayout::documentFitsThePaper()
{
    QFETCH(int, layout);
    QFETCH(int, paper);
    App().Settings.OrderPrintoutTemplate = layout;
    const QPageSize::PageSizeId chosen = ReportFormsPaper();
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    TOrder o;
    fillLongOrder(o);
    std::unique_ptr<TOrderDocument> document = NewOrderDocument();
    document->ReportOrder = &o;
    document->PdfFileName = QStringLiteral("PO-1001-05-Mar-2024-Birke-1.pdf");
    BandReport &r = document->report();
    const ReportPages pages = r.prepare();
    const QStringList wordsOut = ReportFit::wordsOutsideTheMargins(r);
    SetReportFormsPaper(chosen);
    QCOMPARE(pages.paper, QPageSize::PageSizeId(paper));
    const QStringList out = ReportFit::itemsOutsideTheMargins(r, pages);
    QVERIFY2(out.isEmpty(), qPrintable(out.join(QLatin1Char('\n'))));
    QVERIFY2(wordsOut.isEmpty(), qPrintable(wordsOut.join(QLatin1Char('\n'))));
}

void TstOrderDocumentLayout::headingsOnEveryPageOfLines_data()
{
    addLanguageLayoutPaperRows();
}

void TstOrderDocumentLayout::headingsOnEveryPageOfLines()
{
    // An order and a quote request of forty lines run over several pages:
    // each page of lines begins with the headings of the columns, above its
    // first line, and a page that holds no line holds no headings.
    QFETCH(int, language);
    QFETCH(int, layout);
    QFETCH(int, paper);
    QVERIFY(useLanguageAndLayout(language, layout));
    const TSettings &s = App().Settings;
    for (bool quote : {false, true}) {
        TOrder o;
        fillOrder(o);
        if (quote) {
            o.Quote = true;
            o.PurchaseOrderNo.clear();
        }
        for (int line = 3; line <= 40; ++line) {
            TOrderItem &item = o.addItem();
            item.Description = QStringLiteral("Hex bolts M%1").arg(line);
            item.OrderCode = QStringLiteral("L-%1").arg(line, 3, 10, QLatin1Char('0'));
            item.Quantity = line;
            item.OrderUnitsLabel = QStringLiteral("box");
            item.Price = 2.5;
            item.Tax1Rate = 20;
            item.Tax1Used = true;
        }
        CalcOrderTotals(o);
        const QString path = dir_.filePath(QStringLiteral("PO-1001-05-Mar-2024-Alder-1.pdf"));
        QString error;
        QVERIFY2(exportOrderOnPaper(o, path, paper, &error), qPrintable(error));
        const PdfWords pdf = pdfWords(path);

        // The first word of the description's and of the line total's heading.
        const auto firstWord = [](const QString &heading) { return heading.simplified().section(QLatin1Char(' '), 0, 0); };
        QStringList headings = layout == 0
            ? QStringList{firstWord(s.DescriptionLabel), firstWord(s.ItemTotalLabel)}
            : QStringList{firstWord(TranslateText("Description")), firstWord(TranslateText("Total Amount"))};
        // A quote request has no amounts and no heading over them in the standard layout.
        if (quote && layout == 0)
            headings.removeLast();
        static const QRegularExpression code(QStringLiteral("^(A-[12]00|L-0\\d\\d),?$"));
        int pages = 0;
        int lines = 0;
        for (const PdfWord &w : pdf.words)
            pages = qMax(pages, w.page + 1);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        for (int page = 0; page < pages; ++page) {
            double firstLine = -1;
            for (const PdfWord &w : pdf.words) {
                if (w.page == page && code.match(w.text).hasMatch()) {
                    ++lines;
                    firstLine = firstLine < 0 ? w.box.top() : qMin(firstLine, w.box.top());
                }
            }
            for (const QString &heading : headings) {
                // The heading right above the page's first line (a caption of
                // the title may begin with the same word).
                int above = 0;
                int anywhere = 0;
                for (const PdfWord &w : pdf.words) {
                    if (w.page != page || w.text != heading)
                        continue;
                    ++anywhere;
                    if (firstLine >= 0 && w.box.bottom() <= firstLine && w.box.bottom() > firstLine - 40)
                        ++above;
                }
                const QString where = QStringLiteral("%1, page %2 of %3").arg(quote ? "quote request" : "purchase order")
                                          .arg(page + 1).arg(pages);
                if (firstLine < 0)
                    QVERIFY2(anywhere == 0, qPrintable(where + QStringLiteral(" holds no line but \"%1\"").arg(heading)));
                else
                    QVERIFY2(above == 1, qPrintable(where + QStringLiteral(" begins its lines without \"%1\"").arg(heading)));
            }
        }
        QCOMPARE(lines, 40);
    }
}

void TstOrderDocumentLayout::codesStayWholeOnOneLine_data()
{
    addLanguageLayoutPaperRows();
}

void TstOrderDocumentLayout::codesStayWholeOnOneLine()
{
    // Order codes, part numbers and the order's numbers are read whole: a
    // description wraps before its order code, never after a hyphen inside
    // it, and a code wider than its column is set smaller. Words joined by a
    // hyphen still wrap after it.
    QFETCH(int, language);
    QFETCH(int, layout);
    QFETCH(int, paper);
    QVERIFY(useLanguageAndLayout(language, layout));
    TOrder o;
    fillOrder(o);
    o.PurchaseOrderNo = QStringLiteral("PO-2026-000123");
    o.QuoteNumber = QStringLiteral("QR-2026-000045");
    o.AccountNumber = QStringLiteral("KTO-2026-0004711-SUED");
    o.SupplierNumber = QStringLiteral("LIEF-000077-BAYERN");
    o.DepartmentCode = QStringLiteral("KST-4711-WERK-NORD-3");
    o.VATNumber = QStringLiteral("DE-123-456-789");
    const QStringList codes = {QStringLiteral("NF-203"), QStringLiteral("A-100"), QStringLiteral("12-345-67"),
                               QStringLiteral("DIN-ISO"), QStringLiteral("M8-40-A2"),
                               QStringLiteral("KTO-2026-0004711-SUED-NORD-77")};
    // Wider than the description at the lines' size.
    const QString longCode = QStringLiteral("SUPERLONG-2026-0004711-SUED-NORD-7788");
    // Descriptions of every length up to two lines, so that codes come to
    // stand at the end of a line.
    const QString words = QStringLiteral("Sechskantschrauben verzinkt Hans-J\u00fcrgen M\u00fcller-L\u00fcdenscheidt "
                                         "stainless hex head bolts with washers and nuts for the assembly line");
    o.Items.clear();
    for (int length = 4; length <= words.size(); length += 2) {
        TOrderItem &item = o.addItem();
        item.Description = words.left(length).trimmed();
        item.OrderCode = codes[(length / 2) % codes.size()];
        item.Quantity = 1;
        item.OrderUnitsLabel = QStringLiteral("Stk");
        item.Price = 2.5;
        item.Tax1Rate = 20;
        item.Tax1Used = true;
    }
    o.Items.back()->OrderCode = longCode;
    CalcOrderTotals(o);
    const QString path = dir_.filePath(QStringLiteral("PO-2026-000123-05-Mar-2024-Birke-1.pdf"));
    QString error;
    QVERIFY2(exportOrderOnPaper(o, path, paper, &error), qPrintable(error));

    // Drawn in order, each line of the file is a line of the page.
    const QString raw = pdfText(path, QStringLiteral("-raw"));
    QMap<QString, int> whole;
    for (const auto &item : o.Items)
        ++whole[item->OrderCode];
    for (const QString &number : {o.PurchaseOrderNo, o.AccountNumber, o.SupplierNumber, o.DepartmentCode,
                                  o.QuoteNumber})
        ++whole[number];
    if (layout == 0)
        ++whole[o.VATNumber];
    QStringList broken;
    for (auto it = whole.cbegin(); it != whole.cend(); ++it) {
        // The code as a word of its own on a line.
        const QRegularExpression code(QStringLiteral("(^|[\\s,:])%1($|[\\s,])").arg(QRegularExpression::escape(it.key())),
                                      QRegularExpression::MultilineOption);
        int found = 0;
        for (auto match = code.globalMatch(raw); match.hasNext(); match.next())
            ++found;
        if (found != it.value())
            broken << QStringLiteral("%1: whole on %2 of its %3 lines").arg(it.key()).arg(found).arg(it.value());
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    // Every line's description whole, where it wraps at its spaces or after
    // the hyphens of its words.
    QString joined = raw;
    joined.replace(QLatin1String("-\n"), QLatin1String("-"));
    joined = joined.simplified();
    for (const auto &item : o.Items)
        QVERIFY2(joined.contains(OrderDocumentText::ItemDescription(*item)),
                 qPrintable(OrderDocumentText::ItemDescription(*item) + QLatin1Char('\n') + raw));
    QVERIFY2(!raw.contains(QChar(0x2026)), qPrintable(raw));
    const PdfWords pdf = pdfWords(path);
    const QStringList misplaced = wordsOutOfPlace(pdf);
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1Char('\n'))));

    // The code too wide for the description is set smaller, whole.
    std::unique_ptr<TOrderDocument> doc = NewOrderDocument(TdmOrders::dbKavelund());
    doc->ReportOrder = &o;
    const QPageSize::PageSizeId chosen = ReportFormsPaper();
    SetReportFormsPaper(QPageSize::PageSizeId(paper));
    const ReportPages pages = doc->report().prepare();
    SetReportFormsPaper(chosen);
    std::optional<PageItem> shrunk;
    for (int p = 0; p < pages.count(); ++p)
        for (const PageItem &item : pages.page(p).items)
            if (item.kind == PageItem::Text && item.text.contains(longCode))
                shrunk = item;
    QVERIFY2(shrunk, qPrintable(pages.texts(pages.count() - 1).join(QLatin1Char('|'))));
    QVERIFY(shrunk->font.pixelSize() < ReportQFont(ReportFont::of(QStringLiteral("Tahoma"), 8)).pixelSize());
}

QTEST_MAIN(TstOrderDocumentLayout)
#include "tst_orderdocumentlayout.moc"
