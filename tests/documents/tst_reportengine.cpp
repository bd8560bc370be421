// The band-report engine, checked on its display list: where each band and
// text lands, how wrapped cells grow their band and move what stands below
// them, narrow headings set smaller rather than broken mid-word, where pages
// break, the page number on every page, and the hooks that run around a
// preparation.

#include "documents/reportengine.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTest>

#include <bit>

namespace {

const double Margin = 10 * ReportUnitsPerMm;

QList<PageItem> textItems(const ReportPage &page, const QString &text)
{
    QList<PageItem> out;
    for (const PageItem &item : page.items)
        if (item.kind == PageItem::Text && item.text == text)
            out << item;
    return out;
}

// The one text item of a page that reads text; fails the test otherwise.
PageItem textItem(const ReportPages &pages, int page, const QString &text)
{
    const QList<PageItem> found = textItems(pages.page(page), text);
    if (found.size() != 1)
        qWarning("\"%s\" is on page %d %d times", qPrintable(text), page + 1, int(found.size()));
    return found.value(0);
}

// A listing: a page header, a title band, one detail row per name, a
// summary and a page footer with the page number.
struct Listing {
    BandReport report;
    QStringList names;
    int next = 0;
    ReportElement *name = nullptr;

    explicit Listing(int rows)
    {
        for (int i = 1; i <= rows; ++i)
            names << QStringLiteral("Row %1").arg(i);
        ReportBand &header = report.use(report.pageHeaderBand, 40);
        header.addText(16, 8, 300, QStringLiteral("Header"), ReportFont::of(QStringLiteral("Arial Black"), 18));
        report.use(report.titleBand, 32).addText(16, 8, 200, QStringLiteral("Title"), ReportFont().withBold());
        ReportBand &detail = report.use(report.detailBand, 24);
        name = &detail.addText(32, 4, 200, QString(), ReportFont());
        report.use(report.summaryBand, 30).addText(16, 8, 200, QStringLiteral("Summary"), ReportFont());
        report.use(report.pageFooterBand, 40)
            .addPageNumber(400, 7, 305, QStringLiteral("Page "), ReportFont::of(QStringLiteral("Tahoma"), 8))
            .align(Qt::AlignRight);
        report.onNeedData = [this] {
            if (next == names.size())
                return false;
            name->text = names[next++];
            return true;
        };
        report.beforePrint = [this] { next = 0; };
    }
};

} // namespace

class TstReportEngine : public QObject
{
    Q_OBJECT

private slots:
    void bandWidthFollowsPaper_data();
    void bandWidthFollowsPaper();
    void paperOfTheSetting_data();
    void paperOfTheSetting();
    void fontsMapToInstalledFamilies_data();
    void fontsMapToInstalledFamilies();
    void bandsStackFromTheTopMargin();
    void hookSetsThePageBeforeItIsMeasured();
    void wrappedCellGrowsItsBand();
    void wrapWithoutGrowingKeepsTheBox();
    void wrappedTextMovesWhatStandsBelow();
    void narrowHeadingShrinksBeforeBreakingAWord();
    void headingsOfARowShareOneSize();
    void wholeTextShrinksBeforeItBreaks_data();
    void wholeTextShrinksBeforeItBreaks();
    void wrapBreaksTheSameEveryTime_data();
    void wrapBreaksTheSameEveryTime();
    void cutsKeepWholeCharacters_data();
    void cutsKeepWholeCharacters();
    void repeatedTextsWrapPerFontAndWidth();
    void sizedToTextKeepsItsAlignedEdge();
    void layoutWiderThanThePaperKeepsInside();
    void pagesBreakAboveTheFooter();
    void columnHeaderOnEveryPageOfRows_data();
    void columnHeaderOnEveryPageOfRows();
    void pageNumberOnEveryPage();
    void footerCanStayOffTheLastPage();
    void hooksRunOncePerPreparation();
    void subDetailsFollowEachRow();
    void emptyReportHasOnePage();
    void bandTallerThanAPageDoesNotLoop();
    void picturesStretchOrKeepTheirSize();
    void pagesKeepEveryItemAsAdded();
    void pagesKeepTextsAndPlacesExactly_data();
    void pagesKeepTextsAndPlacesExactly();
};

void TstReportEngine::bandWidthFollowsPaper_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("width");
    QTest::addRow("A4 portrait") << int(QPageSize::A4) << false << 718;
    QTest::addRow("A4 landscape") << int(QPageSize::A4) << true << 1047;
    QTest::addRow("Letter portrait") << int(QPageSize::Letter) << false << 740;
}

void TstReportEngine::bandWidthFollowsPaper()
{
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(int, width);
    BandReport report;
    report.paper = QPageSize::PageSizeId(paper);
    report.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    QCOMPARE(qRound(report.bandWidth()), width);
    const ReportPages pages = report.prepare();
    QCOMPARE(pages.pageSize, report.pageSize());
    QCOMPARE(pages.pageLayout().orientation(), report.orientation);
}

void TstReportEngine::paperOfTheSetting_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("paper");
    QTest::addRow("1 is Letter") << 1 << int(QPageSize::Letter);
    QTest::addRow("0 is A4") << 0 << int(QPageSize::A4);
    QTest::addRow("2 is A4") << 2 << int(QPageSize::A4);
    QTest::addRow("-1 is A4") << -1 << int(QPageSize::A4);
}

void TstReportEngine::paperOfTheSetting()
{
    QFETCH(int, size);
    QFETCH(int, paper);
    QCOMPARE(int(ReportPaperForSetting(size)), paper);
}

void TstReportEngine::fontsMapToInstalledFamilies_data()
{
    QTest::addColumn<QString>("face");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("weight");
    QTest::addRow("Tahoma 10") << "Tahoma" << 10.0 << "DejaVu Sans" << 13 << int(QFont::Normal);
    QTest::addRow("Tahoma 8") << "Tahoma" << 8.0 << "DejaVu Sans" << 11 << int(QFont::Normal);
    QTest::addRow("Tahoma 24") << "Tahoma" << 24.0 << "DejaVu Sans" << 32 << int(QFont::Normal);
    QTest::addRow("Arial 10") << "Arial" << 10.0 << "Liberation Sans" << 13 << int(QFont::Normal);
    QTest::addRow("Arial Black 18") << "Arial Black" << 18.0 << "Liberation Sans" << 24 << int(QFont::Black);
}

void TstReportEngine::fontsMapToInstalledFamilies()
{
    QFETCH(QString, face);
    QFETCH(double, points);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(int, weight);
    const QFont f = ReportQFont(ReportFont::of(face, points));
    QCOMPARE(f.family(), family);
    QCOMPARE(f.pixelSize(), pixels);
    QCOMPARE(int(f.weight()), weight);
    // The family is installed: the font in use is the one asked for.
    QCOMPARE(QFontInfo(f).family(), family);
}

void TstReportEngine::bandsStackFromTheTopMargin()
{
    Listing listing(2);
    const ReportPages pages = listing.report.prepare();
    QCOMPARE(pages.count(), 1);
    // The page header at the top margin, the title below it, then the rows.
    QCOMPARE(textItem(pages, 0, "Header").rect.topLeft(), QPointF(Margin + 16, Margin + 8));
    QCOMPARE(textItem(pages, 0, "Title").rect.topLeft(), QPointF(Margin + 16, Margin + 40 + 8));
    QCOMPARE(textItem(pages, 0, "Row 1").rect, QRectF(Margin + 32, Margin + 72 + 4, 200, 16));
    QCOMPARE(textItem(pages, 0, "Row 2").rect.top(), Margin + 72 + 24 + 4);
    QCOMPARE(textItem(pages, 0, "Summary").rect.top(), Margin + 72 + 48 + 8);
    // The footer sits on the bottom margin.
    const double footerTop = pages.pageSize.height() - Margin - 40;
    const PageItem page = textItem(pages, 0, "Page 1");
    QCOMPARE(page.rect.top(), footerTop + 7);
    QCOMPARE(page.rect.left(), Margin + 400);
    QCOMPARE(page.alignment, Qt::AlignRight);
    // Tahoma 10 is 16 units a line, as the layouts' rows step.
    QCOMPARE(textItem(pages, 0, "Row 1").font.family(), QString("DejaVu Sans"));
    QCOMPARE(textItem(pages, 0, "Header").font.family(), QString("Liberation Sans"));
}

void TstReportEngine::hookSetsThePageBeforeItIsMeasured()
{
    // A report takes its paper and margins from the settings in its hook, as
    // the documents do; they must hold for that very run.
    Listing listing(2);
    listing.report.beforePrint = [&listing] {
        listing.next = 0;
        listing.report.margins = QMarginsF(10, 25, 10, 30);
        listing.report.paper = QPageSize::Letter;
    };
    const ReportPages pages = listing.report.prepare();
    const double mm = 96.0 / 25.4;
    QCOMPARE(pages.pageSize, QPageSize(QPageSize::Letter).size(QPageSize::Millimeter) * mm);
    QCOMPARE(textItem(pages, 0, "Header").rect.top(), 25 * mm + 8);
    QCOMPARE(textItem(pages, 0, "Page 1").rect.top(), pages.pageSize.height() - 30 * mm - 40 + 7);
}

void TstReportEngine::wrappedCellGrowsItsBand()
{
    BandReport report;
    ReportBand &row = report.use(report.detailBand, 24);
    ReportElement &description = row.addText(80, 4, 201, QString(), ReportFont::of("Tahoma", 8)).wrap();
    ReportElement &total = row.addText(616, 4, 89, QString(), ReportFont::of("Tahoma", 8)).align(Qt::AlignRight);
    ReportElement &rule = row.addLine(300, 0, 300, 24);
    rule.followsBandHeight = true;
    const QStringList descriptions = {
        QStringLiteral("Short"),
        QStringLiteral("A description long enough to need three lines in a cell of two hundred units, surely"),
        QStringLiteral("After"),
    };
    int next = 0;
    report.onNeedData = [&] {
        if (next == descriptions.size())
            return false;
        description.text = descriptions[next];
        total.text = QStringLiteral("Total %1").arg(next + 1);
        ++next;
        return true;
    };
    const ReportPages pages = report.prepare();
    QCOMPARE(pages.count(), 1);
    const double lineHeight = textItem(pages, 0, "Short").rect.height();
    QCOMPARE(lineHeight, 13.0);

    // The second row's description comes out in lines of the cell's width,
    // one under the other.
    QList<PageItem> lines;
    for (const PageItem &item : pages.page(0).items)
        if (item.kind == PageItem::Text && item.rect.left() == Margin + 80 && item.text != "Short" && item.text != "After")
            lines << item;
    QCOMPARE(lines.size(), 3);
    QStringList words;
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i].rect.top(), Margin + 24 + 4 + i * lineHeight);
        QVERIFY(QFontMetricsF(lines[i].font).horizontalAdvance(lines[i].text) <= 201.5);
        words << lines[i].text;
    }
    QCOMPARE(words.join(' '), descriptions[1]);
    // Its right-aligned total stays on the first line.
    QCOMPARE(textItem(pages, 0, "Total 2").rect.top(), Margin + 24 + 4);
    // The band grew by the two extra lines: the next row starts below them.
    const double grown = 24 + 2 * lineHeight;
    QCOMPARE(textItem(pages, 0, "After").rect.top(), Margin + 24 + grown + 4);
    // The rule between the cells follows the grown band.
    QList<QRectF> rules;
    for (const PageItem &item : pages.page(0).items)
        if (item.kind == PageItem::Line)
            rules << item.rect;
    QCOMPARE(rules.size(), 3);
    QCOMPARE(rules[0].height(), 24.0);
    QCOMPARE(rules[1].height(), grown);
    QCOMPARE(rules[2].top(), Margin + 24 + grown);
}

namespace {

double advance(const ReportFont &font, const QString &text)
{
    return ReportTextMeasure(font).width(text);
}

} // namespace

void TstReportEngine::wrapBreaksTheSameEveryTime_data()
{
    // The box is as wide as widthOf in the font, plus slack.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<double>("slack");
    QTest::addColumn<QStringList>("lines");
    const QString bolts = QStringLiteral("Hex bolts M6");
    QTest::addRow("fits") << bolts << bolts << 40.0 << QStringList{bolts};
    QTest::addRow("exactly its box") << bolts << bolts << 0.0 << QStringList{bolts};
    QTest::addRow("one unit short") << bolts << bolts << -1.0 << QStringList{"Hex bolts", "M6"};
    QTest::addRow("at words") << bolts << "bolts" << 0.0 << QStringList{"Hex", "bolts", "M6"};
    QTest::addRow("leading spaces dropped") << "  " + bolts << bolts << 40.0 << QStringList{bolts};
    QTest::addRow("trailing spaces kept") << "Hex bolts  " << bolts << 0.0 << QStringList{"Hex bolts  "};
    QTest::addRow("line breaks kept") << "Hex\r\nbolts\rM6\nzinc" << bolts << 40.0
                                      << QStringList{"Hex", "bolts", "M6", "zinc"};
    QTest::addRow("empty") << QString() << bolts << 0.0 << QStringList{QString()};
    // A word breaks after its hyphens; one wider than its box, as a last
    // resort, where it overflows, marked with a hyphen.
    QTest::addRow("after a hyphen") << QString::fromUtf8("M\u00fcller-L\u00fcdenscheidt") << QString::fromUtf8("L\u00fcdenscheidt")
                                    << 0.0 << QStringList{QString::fromUtf8("M\u00fcller-"), QString::fromUtf8("L\u00fcdenscheidt")};
    QTest::addRow("long word broken with a hyphen") << "Zwischensumme" << "Zwischen-" << 0.0
                                                    << QStringList{"Zwischen-", "summe"};
    QTest::addRow("a leading minus is no break") << "-5 -6" << "-5" << 0.0 << QStringList{"-5", "-6"};
    QTest::addRow("a name after its hyphen") << QString::fromUtf8("Herr M\u00fcller-L\u00fcdenscheidt")
                                             << QString::fromUtf8("Herr M\u00fcller-L\u00fc") << 0.0
                                             << QStringList{QString::fromUtf8("Herr M\u00fcller-"), QString::fromUtf8("L\u00fcdenscheidt")};
    // A code is never broken at its hyphens: it moves to the next line whole;
    // one wider than its box, as a last resort, breaks after a hyphen of its
    // own, and reads as written.
    QTest::addRow("an order code whole") << "Bolts NF-203," << "Bolts NF-" << 0.0 << QStringList{"Bolts", "NF-203,"};
    QTest::addRow("a number of digits whole") << "Nr 12-345-67" << "Nr 12-345-" << 0.0 << QStringList{"Nr", "12-345-67"};
    QTest::addRow("a code of capitals whole") << "Norm DIN-ISO" << "Norm DIN-" << 0.0 << QStringList{"Norm", "DIN-ISO"};
    QTest::addRow("a code wider than its box") << "KTO-2026-0004711" << "KTO-2026-00" << 0.0
                                               << QStringList{"KTO-2026-", "0004711"};
    QTest::addRow("colon kept with its word") << "Prix unitaire :" << "Prix unitaire" << 0.0
                                              << QStringList{"Prix", "unitaire :"};
}

void TstReportEngine::wrapBreaksTheSameEveryTime()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(double, slack);
    QFETCH(QStringList, lines);
    const ReportFont font = ReportFont::of("Tahoma", 8);
    const double width = advance(font, widthOf) + slack;
    const ReportTextMeasure measure(font);
    // Again, and after the text was measured in a box wide enough for it:
    // what was measured before never decides the lines.
    QCOMPARE(measure.wrap(text, width), lines);
    QCOMPARE(measure.wrap(text, width), lines);
    QVERIFY(!measure.wrap(text, 10000).isEmpty());
    QCOMPARE(measure.wrap(text, width), lines);
}

namespace {

// Half of a letter beyond the Basic Multilingual Plane: a surrogate without
// its partner, which prints as a replacement box.
bool holdsHalfALetter(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate()) {
            if (i + 1 == text.size() || !text[i + 1].isLowSurrogate())
                return true;
            ++i;
        } else if (text[i].isLowSurrogate()) {
            return true;
        }
    }
    return false;
}

} // namespace

void TstReportEngine::cutsKeepWholeCharacters_data()
{
    // Texts that must be broken or cut, of letters that are two UTF-16 units
    // each, alone and among others.
    QTest::addColumn<QString>("text");
    const QString emoji = QStringLiteral("\U0001F600");
    const QString cjk = QStringLiteral("\U0002000B");
    QTest::addRow("emoji") << emoji.repeated(40);
    QTest::addRow("CJK Extension B") << cjk.repeated(40);
    QTest::addRow("among Latin letters") << QStringLiteral("A") + emoji.repeated(9) + QStringLiteral("bc") + cjk.repeated(9)
            + QStringLiteral("d") + emoji + cjk + QStringLiteral("efg") + emoji.repeated(7);
    QTest::addRow("words") << (emoji.repeated(5) + QLatin1Char(' ') + cjk.repeated(7) + QLatin1Char(' ')).repeated(4);
    // An accent written after its letter stays with it.
    QTest::addRow("combining accents") << QStringLiteral("Cafe\u0301 ").repeated(3) + QStringLiteral("e\u0301").repeated(20);
}

void TstReportEngine::cutsKeepWholeCharacters()
{
    QFETCH(QString, text);
    const ReportFont font = ReportFont::of("Tahoma", 8);
    const ReportTextMeasure measure(font);
    const double whole = measure.width(text);
    // Every width from a letter's to the whole text's.
    for (double width = 4; width <= whole + 2; width += 1) {
        const QString context = QStringLiteral(" at %1 of %2").arg(width).arg(whole);
        const QString start = measure.cut(text, width);
        QVERIFY2(!holdsHalfALetter(start), qPrintable(QStringLiteral("cut") + context));
        QVERIFY2(text.startsWith(start) && !start.isEmpty(), qPrintable(QStringLiteral("cut") + context));
        for (const QString &shown : {measure.elided(text, width), measure.endedWithEllipsis(text, width)})
            QVERIFY2(!holdsHalfALetter(shown), qPrintable(QStringLiteral("ellipsis") + context));
        const QStringList lines = measure.wrap(text, width);
        QVERIFY2(!lines.isEmpty(), qPrintable(context));
        QString joined;
        for (const QString &line : lines) {
            QVERIFY2(!holdsHalfALetter(line), qPrintable(QStringLiteral("wrap: ") + lines.join(QLatin1Char('|')) + context));
            // No line starts with what belongs to the letter before.
            QVERIFY2(!line.startsWith(QChar(0x0301)), qPrintable(lines.join(QLatin1Char('|')) + context));
            joined += line;
        }
        // Nothing lost but the spaces it broke at, beside the hyphens it added.
        QString letters = text;
        letters.remove(QLatin1Char(' '));
        joined.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        QVERIFY2(joined == letters, qPrintable(lines.join(QLatin1Char('|')) + context));
    }

    // And as a band lays out the text: wrapped in a growing cell, in a box of
    // two lines that ends with an ellipsis, cut on one line.
    BandReport report;
    ReportBand &title = report.use(report.titleBand, 200);
    const double narrow = whole / 5 + 3;
    title.addText(16, 0, narrow, text, font).wrap();
    title.addText(16 + narrow + 10, 0, narrow, text, font, 26).wrap(false);
    title.addText(16, 150, narrow, text, font);
    const ReportPages pages = report.prepare();
    int drawn = 0;
    for (const PageItem &item : pages.page(0).items) {
        QVERIFY2(!holdsHalfALetter(item.text), qPrintable(item.text));
        ++drawn;
    }
    QVERIFY(drawn > 3);
}

void TstReportEngine::repeatedTextsWrapPerFontAndWidth()
{
    // One text on every row in a small and a large font, in boxes where it
    // fits the small one only, and again in a narrower small box.
    const QString text = QStringLiteral("Hex bolts M6");
    const ReportFont small = ReportFont::of("Tahoma", 8);
    const ReportFont large = ReportFont::of("Arial", 14);
    const double width = qMax(advance(small, text), advance(large, "Hex bolts")) + 1;
    QVERIFY(advance(large, text) > width);
    const double narrow = advance(small, "Hex bolts") + 1;
    BandReport report;
    ReportBand &row = report.use(report.detailBand, 24);
    ReportElement &smallCell = row.addText(0, 0, width, QString(), small).wrap();
    ReportElement &largeCell = row.addText(300, 0, width, QString(), large).wrap();
    ReportElement &narrowCell = row.addText(600, 0, narrow, QString(), small).wrap();
    int rows = 0;
    report.onNeedData = [&] {
        if (rows == 6)
            return false;
        // Another text between the rows.
        const QString shown = rows++ % 2 ? text : QStringLiteral("Nuts");
        smallCell.text = largeCell.text = narrowCell.text = shown;
        return true;
    };
    const ReportPages pages = report.prepare();
    QCOMPARE(pages.count(), 1);
    QMap<int, QStringList> columns;
    for (const PageItem &item : pages.page(0).items)
        columns[qRound(item.rect.left() - Margin)] << item.text;
    const QStringList smallLines{"Nuts", text};
    const QStringList largeLines{"Nuts", "Hex bolts", "M6"};
    const QStringList narrowLines{"Nuts", "Hex bolts", "M6"};
    QCOMPARE(columns.value(0), smallLines + smallLines + smallLines);
    QCOMPARE(columns.value(300), largeLines + largeLines + largeLines);
    QCOMPARE(columns.value(600), narrowLines + narrowLines + narrowLines);
}

void TstReportEngine::wrapWithoutGrowingKeepsTheBox()
{
    BandReport report;
    ReportBand &footer = report.use(report.pageFooterBand, 70);
    footer.addText(32, 0, 120, QStringLiteral("one two three four five six seven eight nine ten eleven twelve"),
                   ReportFont::of("Tahoma", 8), 26)
        .wrap(false);
    const ReportPages pages = report.prepare();
    QStringList shown = pages.texts(0);
    // Two lines of 13 fit the 26-unit box; the rest is cut off, and the
    // last line shown says so.
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].startsWith("one two"));
    QVERIFY2(shown[1].endsWith(QChar(0x2026)), qPrintable(shown[1]));
}

void TstReportEngine::wrappedTextMovesWhatStandsBelow()
{
    // A block of labelled values in two columns inside a box, a rule under
    // it: the left value of the first row wraps to three lines.
    BandReport report;
    ReportBand &title = report.use(report.titleBand, 100);
    const ReportFont font;
    title.addRectangle(QRectF(16, 0, 600, 60));
    title.addText(32, 8, 80, QStringLiteral("Contact:"), font);
    const QString contact = QStringLiteral("Mrs Claire Bennett (sample)");
    QCOMPARE(ReportTextMeasure(font).wrap(contact, 90), QStringList({"Mrs Claire", "Bennett", "(sample)"}));
    title.addText(120, 8, 90, contact, font).wrap();
    title.addText(320, 8, 80, QStringLiteral("Fax:"), font);
    title.addText(320, 24, 80, QStringLiteral("Phone:"), font);
    title.addText(32, 24, 80, QStringLiteral("Purchaser:"), font);
    title.addLine(16, 70, 616, 70);
    const ReportPages pages = report.prepare();
    const QList<PageItem> items = pages.page(0).items;
    const PageItem name = textItem(pages, 0, "Mrs Claire");
    QCOMPARE(name.rect.top(), Margin + 8);
    QCOMPARE(textItem(pages, 0, "Bennett").rect.top(), Margin + 24);
    QCOMPARE(textItem(pages, 0, "(sample)").rect.top(), Margin + 40);
    // The neighbour on its row stays; the next row of both columns moves
    // under its last line.
    QCOMPARE(textItem(pages, 0, "Fax:").rect.top(), Margin + 8);
    QCOMPARE(textItem(pages, 0, "Purchaser:").rect.top(), Margin + 56);
    QCOMPARE(textItem(pages, 0, "Phone:").rect.top(), Margin + 56);
    // The box around the texts stretches, the rule under them moves, and
    // the band is taller by as much.
    for (const PageItem &item : items) {
        if (item.kind == PageItem::Rectangle)
            QCOMPARE(item.rect, QRectF(Margin + 16, Margin, 600, 60 + 32));
        if (item.kind == PageItem::Line)
            QCOMPARE(item.rect.top(), Margin + 70 + 32);
    }
}

void TstReportEngine::narrowHeadingShrinksBeforeBreakingAWord()
{
    const ReportFont heading = ReportFont::of("Tahoma", 8, true);
    const QString word = QStringLiteral("Positionssumme:");
    // A column a little narrower than the word in its own font.
    const double width = advance(heading, word) - 4;
    QVERIFY(advance(ReportFont::of("Tahoma", 7, true), word) <= width);
    BandReport report;
    ReportBand &title = report.use(report.titleBand, 40);
    title.addText(32, 8, width, word, heading).align(Qt::AlignRight).fitWidth(7);
    title.addText(200, 8, advance(heading, "Total article") + 2, QStringLiteral("Total article :"), heading).fitWidth(7);
    title.addText(400, 8, width, QStringLiteral("Positionssummen-Zwischensumme"), heading).fitWidth(7);
    const ReportPages pages = report.prepare();
    // Whole on one line, set smaller.
    const PageItem shrunk = textItem(pages, 0, word);
    QVERIFY(shrunk.font.pixelSize() < ReportQFont(heading).pixelSize());
    QVERIFY(QFontMetricsF(shrunk.font).horizontalAdvance(word) <= width + 0.01);
    QCOMPARE(shrunk.rect.right(), Margin + 32 + width);
    // Words that fit are wrapped at the heading's own size, a colon set off
    // by a space kept with its word.
    QCOMPARE(textItem(pages, 0, "Total").font, ReportQFont(heading));
    QCOMPARE(textItem(pages, 0, "article :").rect.top(), Margin + 8 + 13);
    // A word too long even at the smallest size is broken as a last resort.
    QStringList broken;
    for (const PageItem &item : pages.page(0).items)
        if (item.rect.left() == Margin + 400)
            broken << item.text;
    QVERIFY(broken.size() > 1);
    QCOMPARE(broken.join(QString()), QStringLiteral("Positionssummen-Zwischensumme"));
}

void TstReportEngine::headingsOfARowShareOneSize()
{
    // One heading of the row needs a smaller size; its neighbours, which
    // would fit at their own, are set at the same.
    const ReportFont heading = ReportFont::of("Tahoma", 8, true);
    const QString word = QStringLiteral("Positionssumme:");
    const double narrow = advance(heading, word) - 4;
    BandReport report;
    ReportBand &title = report.use(report.titleBand, 40);
    title.addText(32, 8, 100, QStringLiteral("Menge:"), heading).fitWidth(7).sharesSizeWith(1);
    title.addText(200, 8, narrow, word, heading).fitWidth(7).sharesSizeWith(1);
    title.addText(400, 8, 100, QStringLiteral("Preis:"), heading).fitWidth(7).sharesSizeWith(1);
    // Another row keeps its own size.
    title.addText(32, 24, 100, QStringLiteral("Einheit:"), heading).fitWidth(7);
    const ReportPages pages = report.prepare();
    const int shrunk = textItem(pages, 0, word).font.pixelSize();
    QVERIFY(shrunk < ReportQFont(heading).pixelSize());
    QCOMPARE(textItem(pages, 0, "Menge:").font.pixelSize(), shrunk);
    QCOMPARE(textItem(pages, 0, "Preis:").font.pixelSize(), shrunk);
    QCOMPARE(textItem(pages, 0, "Einheit:").font, ReportQFont(heading));
}

void TstReportEngine::wholeTextShrinksBeforeItBreaks_data()
{
    // The box is as wide as the text in the font, plus slack.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points"); // the text's width in this size
    QTest::addColumn<double>("slack");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("smaller");
    const QString amount = QStringLiteral("\u20ac716,164.310");
    QTest::addRow("fits") << amount << 8.0 << 0.0 << QStringList{amount} << false;
    QTest::addRow("a little too wide") << amount << 7.0 << 0.0 << QStringList{amount} << true;
    const QString phone = QStringLiteral("+49 711 5550101");
    QTest::addRow("kept together at its spaces") << phone << 7.0 << 0.0 << QStringList{phone} << true;
    // Too wide even at the smallest size: it wraps as any text.
    QTest::addRow("wraps as a last resort") << phone << 4.0 << 0.0 << QStringList{"+49 711", "5550101"} << true;
}

void TstReportEngine::wholeTextShrinksBeforeItBreaks()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(double, slack);
    QFETCH(QStringList, lines);
    QFETCH(bool, smaller);
    const ReportFont font = ReportFont::of("Tahoma", 8);
    const double width = advance(ReportFont::of("Tahoma", points), text) + slack;
    BandReport report;
    ReportBand &title = report.use(report.titleBand, 40);
    title.addText(32, 8, width, text, font).align(Qt::AlignRight).whole(6);
    const ReportPages pages = report.prepare();
    const QList<PageItem> items = pages.page(0).items;
    QStringList shown;
    for (const PageItem &item : items) {
        shown << item.text;
        QCOMPARE(item.font.pixelSize() < ReportQFont(font).pixelSize(), smaller);
        if (lines.size() == 1)
            QVERIFY(QFontMetricsF(item.font).horizontalAdvance(item.text) <= width + 0.01);
    }
    QCOMPARE(shown, lines);
}

void TstReportEngine::sizedToTextKeepsItsAlignedEdge()
{
    BandReport report;
    ReportBand &title = report.use(report.titleBand, 40);
    title.addText(563, 8, 142, QStringLiteral("Purchase Order No: 1001"), ReportFont().withBold()).align(Qt::AlignRight).sizedToText();
    title.addText(32, 24, 10, QStringLiteral("VAT Number: GB 123"), ReportFont()).sizedToText();
    title.addText(32, 40, 40, QStringLiteral("A label too long for its box"), ReportFont());
    const ReportPages pages = report.prepare();
    const PageItem right = textItem(pages, 0, "Purchase Order No: 1001");
    QCOMPARE(right.rect.right(), Margin + 563 + 142);
    QCOMPARE(right.rect.width(), QFontMetricsF(right.font).horizontalAdvance(right.text));
    const PageItem left = textItem(pages, 0, "VAT Number: GB 123");
    QCOMPARE(left.rect.left(), Margin + 32);
    QVERIFY(left.rect.width() > 10);
    // A text that is not sized to itself is cut at its box, with an
    // ellipsis where it was cut.
    const QStringList texts = pages.texts(0);
    QCOMPARE(texts.size(), 3);
    QVERIFY2(texts[2].endsWith(QChar(0x2026)), qPrintable(texts[2]));
    QVERIFY(QString("A label too long for its box").startsWith(texts[2].chopped(1)));
    QVERIFY(texts[2].size() < 10);
}

void TstReportEngine::layoutWiderThanThePaperKeepsInside()
{
    // A landscape layout drawn for A4 (1047 units) printed on Letter (980).
    BandReport report;
    report.paper = QPageSize::Letter;
    report.orientation = QPageLayout::Landscape;
    const double width = report.bandWidth();
    QVERIFY(width < 1000);
    ReportBand &footer = report.use(report.pageFooterBand, 24);
    footer.addRectangle(QRectF(16, 2, 1015, 4), 0, Qt::blue, Qt::blue);
    footer.addLine(16, 20, 1031, 20);
    footer.addPageNumber(858, 7, 173, QStringLiteral("Page "), ReportFont()).align(Qt::AlignRight);
    report.use(report.titleBand, 40).addText(900, 8, 140, QStringLiteral("Completed Date:"), ReportFont());
    const ReportPages pages = report.prepare();
    for (const PageItem &item : pages.page(0).items) {
        const QRectF box = item.rect.normalized();
        QVERIFY2(box.left() >= Margin - 0.01 && box.right() <= Margin + width + 0.01,
                 qPrintable(QStringLiteral("%1 from %2 to %3").arg(item.text).arg(box.left()).arg(box.right())));
    }
    // The page number keeps its right edge at the margin, whole.
    const PageItem page = textItem(pages, 0, "Page 1");
    QCOMPARE(page.rect.right(), Margin + width);
}

void TstReportEngine::pagesBreakAboveTheFooter()
{
    Listing listing(100);
    const ReportPages pages = listing.report.prepare();
    const double footerTop = pages.pageSize.height() - Margin - 40;
    // Page 1: header 40, title 32; later pages: header 40.
    const int firstPageRows = int((footerTop - Margin - 72) / 24);
    const int laterPageRows = int((footerTop - Margin - 40) / 24);
    QCOMPARE(firstPageRows, 38);
    QCOMPARE(laterPageRows, 40);
    QCOMPARE(pages.count(), 3);
    int row = 1;
    for (int p = 0; p < pages.count(); ++p) {
        QCOMPARE(textItems(pages.page(p), "Header").size(), 1);
        QCOMPARE(textItems(pages.page(p), "Title").size(), p == 0 ? 1 : 0);
        const int rows = p == 0 ? firstPageRows : p == 1 ? laterPageRows : 100 - firstPageRows - laterPageRows;
        // Each page's first row right under its header (and the title).
        QCOMPARE(textItem(pages, p, QStringLiteral("Row %1").arg(row)).rect.top(), Margin + (p == 0 ? 72 : 40) + 4);
        for (int i = 0; i < rows; ++i, ++row) {
            const PageItem item = textItem(pages, p, QStringLiteral("Row %1").arg(row));
            // No band runs into the footer.
            QVERIFY(item.rect.top() - 4 + 24 <= footerTop + 0.01);
        }
    }
    QCOMPARE(row, 101);
    // The summary follows the last row on the last page.
    QCOMPARE(textItem(pages, 2, "Summary").rect.top(), textItem(pages, 2, "Row 100").rect.top() - 4 + 24 + 8);
}

void TstReportEngine::columnHeaderOnEveryPageOfRows_data()
{
    // How many rows, and how much room the title leaves on the first page
    // (0: the title's own 32).
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("roomUnderTitle");
    QTest::addRow("three pages of rows") << 100 << 0.0;
    // 38 rows and the summary fill the first page; the 39th and the summary
    // go on.
    QTest::addRow("the summary alone on the last page") << 37 << 0.0;
    QTest::addRow("no rows") << 0 << 0.0;
    // Room for the headings but not for a row under them: both go on.
    QTest::addRow("no room for a row under the headings") << 5 << 30.0;
    QTest::addRow("room for one row") << 5 << 44.0;
}

void TstReportEngine::columnHeaderOnEveryPageOfRows()
{
    QFETCH(int, rows);
    QFETCH(double, roomUnderTitle);
    Listing listing(rows);
    BandReport &report = listing.report;
    report.use(report.columnHeaderBand, 20).addText(32, 2, 200, QStringLiteral("Name"), ReportFont().withBold());
    const double footerTop = QPageSize(QPageSize::A4).size(QPageSize::Millimeter).height() * ReportUnitsPerMm
        - Margin - 40;
    if (roomUnderTitle > 0)
        report.titleBand.height = footerTop - Margin - 40 - roomUnderTitle;
    const ReportPages pages = report.prepare();
    int row = 1;
    for (int p = 0; p < pages.count(); ++p) {
        const QList<PageItem> headings = textItems(pages.page(p), "Name");
        const QList<PageItem> first = textItems(pages.page(p), QStringLiteral("Row %1").arg(row));
        // The page's rows: the headings right above the first of them.
        if (first.isEmpty()) {
            // A page without rows has no headings, but for a report without
            // any, where they stand under the title.
            QCOMPARE(headings.size(), rows == 0 ? 1 : 0);
            if (rows == 0)
                QCOMPARE(headings[0].rect.top(), Margin + 40 + 32 + 2);
            continue;
        }
        QCOMPARE(headings.size(), 1);
        QCOMPARE(headings[0].rect.top() - 2 + 20, first[0].rect.top() - 4);
        const double top = p == 0 ? Margin + 40 + report.titleBand.height : Margin + 40;
        QCOMPARE(headings[0].rect.top(), top + 2);
        while (row <= rows && !textItems(pages.page(p), QStringLiteral("Row %1").arg(row)).isEmpty())
            ++row;
    }
    QCOMPARE(row, rows + 1);
    if (rows == 100)
        QCOMPARE(pages.count(), 3);
    if (rows == 37) {
        QCOMPARE(pages.count(), 2);
        QCOMPARE(pages.texts(1), QStringList({"Header", "Summary", "Page 2"}));
    }
    if (roomUnderTitle == 30) {
        QCOMPARE(pages.texts(0), QStringList({"Header", "Title", "Page 1"}));
        QCOMPARE(pages.texts(1).mid(0, 3), QStringList({"Header", "Name", "Row 1"}));
    }
    if (roomUnderTitle == 44)
        QCOMPARE(pages.texts(0), QStringList({"Header", "Title", "Name", "Row 1", "Page 1"}));

    // Its hook may leave the headings out: the rows then start at the top.
    int asked = 0;
    report.columnHeaderBand.beforePrint = [&](bool &print) {
        ++asked;
        print = false;
    };
    const ReportPages without = report.prepare();
    QVERIFY(asked > 0);
    for (int p = 0; p < without.count(); ++p)
        QVERIFY(textItems(without.page(p), "Name").isEmpty());
    if (rows > 0 && roomUnderTitle == 0)
        QCOMPARE(textItem(without, 0, "Row 1").rect.top(), Margin + 40 + 32 + 4);
}

void TstReportEngine::pageNumberOnEveryPage()
{
    Listing listing(100);
    const ReportPages pages = listing.report.prepare();
    QCOMPARE(pages.count(), 3);
    const double footerTop = pages.pageSize.height() - Margin - 40;
    for (int p = 0; p < pages.count(); ++p) {
        for (int other = 1; other <= pages.count(); ++other)
            QCOMPARE(textItems(pages.page(p), QStringLiteral("Page %1").arg(other)).size(), other == p + 1 ? 1 : 0);
        const PageItem number = textItem(pages, p, QStringLiteral("Page %1").arg(p + 1));
        QCOMPARE(number.rect, QRectF(Margin + 400, footerTop + 7, 305, 13));
        QCOMPARE(number.font.pixelSize(), 11);
    }
}

void TstReportEngine::footerCanStayOffTheLastPage()
{
    Listing listing(100);
    listing.report.footerOnLastPage = false;
    const ReportPages pages = listing.report.prepare();
    QCOMPARE(pages.count(), 3);
    QCOMPARE(textItems(pages.page(0), "Page 1").size(), 1);
    QCOMPARE(textItems(pages.page(1), "Page 2").size(), 1);
    QCOMPARE(textItems(pages.page(2), "Page 3").size(), 0);
}

void TstReportEngine::hooksRunOncePerPreparation()
{
    Listing listing(3);
    int runs = 0;
    listing.report.beforePrint = [&] {
        ++runs;
        listing.next = 0;
    };
    // A band's own hook can leave it out: the summary only when asked.
    bool showSummary = false;
    int summaryAsked = 0;
    listing.report.summaryBand.beforePrint = [&](bool &print) {
        ++summaryAsked;
        print = showSummary;
    };
    const ReportPages first = listing.report.prepare();
    QCOMPARE(runs, 1);
    QCOMPARE(summaryAsked, 1);
    QVERIFY(!first.texts(0).contains("Summary"));
    // The report runs again from the start: the same rows, now with the summary.
    showSummary = true;
    const ReportPages second = listing.report.prepare();
    QCOMPARE(runs, 2);
    QCOMPARE(second.texts(0), QStringList({"Header", "Title", "Row 1", "Row 2", "Row 3", "Summary", "Page 1"}));
}

void TstReportEngine::subDetailsFollowEachRow()
{
    // Orders with their items: a child band under each order, an item
    // heading only for an order with items.
    BandReport report;
    const QList<QStringList> items = {{"Bolts", "Nuts"}, {}, {"Washers"}};
    int order = -1;
    int item = 0;
    ReportBand &detail = report.use(report.detailBand, 20);
    ReportElement &orderText = detail.addText(16, 2, 200, QString(), ReportFont());
    ReportElement &childText = detail.addChild(16).addText(32, 0, 200, QString(), ReportFont::of("Tahoma", 8));
    report.onNeedData = [&] {
        if (++order == items.size())
            return false;
        orderText.text = QStringLiteral("Order %1").arg(order + 1);
        childText.text = QStringLiteral("Notes %1").arg(order + 1);
        return true;
    };
    ReportSubDetail &lines = report.addSubDetail();
    report.use(lines.headerBand, 18).addText(146, 0, 183, QStringLiteral("Item Description:"), ReportFont().withItalic());
    ReportElement &itemText = report.use(lines.detailBand, 16).addText(146, 0, 183, QString(), ReportFont());
    lines.beforeRows = [&] { item = 0; };
    lines.onNeedData = [&] {
        if (item == items[order].size())
            return false;
        itemText.text = items[order][item++];
        return true;
    };
    const ReportPages pages = report.prepare();
    QCOMPARE(pages.texts(0), QStringList({"Order 1", "Notes 1", "Item Description:", "Bolts", "Nuts", "Order 2", "Notes 2",
                                          "Order 3", "Notes 3", "Item Description:", "Washers"}));
    QCOMPARE(textItem(pages, 0, "Notes 1").rect.top(), Margin + 20);
    QCOMPARE(textItem(pages, 0, "Bolts").rect.top(), Margin + 20 + 16 + 18);
    QCOMPARE(textItem(pages, 0, "Order 2").rect.top(), Margin + 20 + 16 + 18 + 32 + 2);
    // A band switched off takes no room.
    lines.headerBand.enabled = false;
    order = -1;
    const ReportPages without = report.prepare();
    QCOMPARE(textItem(without, 0, "Bolts").rect.top(), Margin + 20 + 16);
    // Asked to, the heading and a footer print also for an order without items.
    lines.headerBand.enabled = true;
    report.use(lines.footerBand, 10).addText(146, 0, 100, QStringLiteral("End of items"), ReportFont());
    lines.printIfEmpty = true;
    order = -1;
    QCOMPARE(report.prepare().texts(0),
             QStringList({"Order 1", "Notes 1", "Item Description:", "Bolts", "Nuts", "End of items", "Order 2", "Notes 2",
                          "Item Description:", "End of items", "Order 3", "Notes 3", "Item Description:", "Washers",
                          "End of items"}));
}

void TstReportEngine::emptyReportHasOnePage()
{
    BandReport report;
    report.use(report.pageFooterBand, 20).addPageNumber(0, 0, 100, QStringLiteral("Page "), ReportFont());
    const ReportPages pages = report.prepare();
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.texts(0), QStringList({"Page 1"}));
}

void TstReportEngine::bandTallerThanAPageDoesNotLoop()
{
    BandReport report;
    int rows = 0;
    ReportElement &text = report.use(report.detailBand, 2000).addText(0, 0, 100, QString(), ReportFont());
    report.onNeedData = [&] {
        text.text = QStringLiteral("Tall %1").arg(++rows);
        return rows <= 2;
    };
    const ReportPages pages = report.prepare();
    // Each tall band on a page of its own, from the top.
    QCOMPARE(pages.count(), 2);
    QCOMPARE(textItem(pages, 1, "Tall 2").rect.top(), Margin);
}

void TstReportEngine::picturesStretchOrKeepTheirSize()
{
    QImage picture(300, 80, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    BandReport report;
    ReportBand &title = report.use(report.titleBand, 120);
    title.addImage(QRectF(504, 5, 200, 100), picture, ReportElement::Stretch);
    title.addImage(QRectF(10, 5, 200, 100), picture, ReportElement::Unscaled);
    title.addImage(QRectF(10, 5, 200, 100), QImage(), ReportElement::Unscaled);
    const ReportPages pages = report.prepare();
    QList<PageItem> images;
    for (const PageItem &item : pages.page(0).items)
        if (item.kind == PageItem::Image)
            images << item;
    QCOMPARE(images.size(), 2);
    QCOMPARE(images[0].rect, QRectF(Margin + 504, Margin + 5, 200, 100));
    QCOMPARE(images[0].source, QRectF(0, 0, 300, 80));
    // Unscaled: a pixel a unit, cut at the box.
    QCOMPARE(images[1].rect, QRectF(Margin + 10, Margin + 5, 200, 80));
    QCOMPARE(images[1].source, QRectF(0, 0, 200, 80));
}


void TstReportEngine::pagesKeepEveryItemAsAdded()
{
    QImage picture(8, 4, QImage::Format_ARGB32);
    picture.fill(QColor(10, 20, 30, 40));
    QFont bold(QStringLiteral("DejaVu Sans"));
    bold.setPixelSize(17);
    bold.setBold(true);
    ReportPage first;
    PageItem text;
    text.rect = QRectF(1.25, 2.5, 300.125, 15.0625);
    text.text = QStringLiteral("Gross Cost: \u20ac1,234.50");
    text.font = bold;
    text.alignment = Qt::AlignRight;
    text.colour = QColor(0, 0, 200);
    PageItem line;
    line.kind = PageItem::Line;
    line.rect = QRectF(QPointF(10, 40.5), QPointF(700.75, 40.5));
    line.colour = Qt::gray;
    line.penWidth = 0.5;
    PageItem box;
    box.kind = PageItem::Rectangle;
    box.rect = QRectF(20, 50, 60, 24.75);
    box.penWidth = 0;
    box.fillColour = QColor(240, 240, 200);
    PageItem image;
    image.kind = PageItem::Image;
    image.rect = QRectF(0, 0, 80, 30);
    image.image = picture;
    image.source = QRectF(0, 0, 4, 4);
    first.items = {text, line, box, image};
    ReportPage second;
    second.items = {image, text};

    ReportPages pages;
    pages.append(first);
    pages.append(ReportPage());
    pages.append(second);
    QCOMPARE(pages.count(), 3);
    const ReportPages copy = pages;
    pages.append(first);
    QCOMPARE(copy.count(), 3);
    QCOMPARE(pages.count(), 4);
    QVERIFY(copy.page(1).items.isEmpty());
    QVERIFY(copy.page(3).items.isEmpty());
    QVERIFY(copy.page(-1).items.isEmpty());
    for (const auto &[index, wanted] : {std::pair{0, first}, std::pair{2, second}, std::pair{3, first}}) {
        const QList<PageItem> items = pages.page(index).items;
        QCOMPARE(items.size(), wanted.items.size());
        for (int i = 0; i < items.size(); ++i) {
            const PageItem &got = items[i];
            const PageItem &want = wanted.items[i];
            QCOMPARE(got.kind, want.kind);
            QCOMPARE(got.rect, want.rect);
            QCOMPARE(got.text, want.text);
            QCOMPARE(got.font, want.font);
            QCOMPARE(got.alignment, want.alignment);
            QCOMPARE(got.colour, want.colour);
            QCOMPARE(got.penWidth, want.penWidth);
            QCOMPARE(got.fillColour, want.fillColour);
            QCOMPARE(got.image, want.image);
            QCOMPARE(got.source, want.source);
        }
    }
    QCOMPARE(pages.texts(2), QStringList{text.text});
}

void TstReportEngine::pagesKeepTextsAndPlacesExactly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRectF>("box");
    // Items each a little further down and wider than the one before.
    QTest::addColumn<int>("items");
    const QRectF cell(18 + Margin, 161.30000000000001, 183, 15.333333333333334);
    QTest::addRow("Latin-1 text") << QStringLiteral("M\u00fcller & S\u00f6hne, Stra\u00dfe 5 \u00bd") << cell << 3;
    QTest::addRow("text beyond Latin-1") << QStringLiteral("\u0141\u00f3d\u017a \u20ac12.50 \u2014 \u6771\u4eac") << cell << 3;
    QTest::addRow("a long text") << QString(300, QLatin1Char('x')) + QStringLiteral("\u00e9") << cell << 1;
    QTest::addRow("no text") << QString() << cell << 2;
    QTest::addRow("negative zeros and a tiny top") << QStringLiteral("0") << QRectF(-0.0, 1e-300, 0.1 + 0.2, -0.0) << 2;
    // More than a table of boxes or tops holds.
    QTest::addRow("seventy thousand places") << QStringLiteral("PO-1") << cell << 70000;
}

void TstReportEngine::pagesKeepTextsAndPlacesExactly()
{
    QFETCH(QString, text);
    QFETCH(QRectF, box);
    QFETCH(int, items);
    const auto bits = [](double value) { return std::bit_cast<quint64>(value); };
    const auto placed = [&](int i) {
        return QRectF(box.x(), box.y() + i / 1024.0, box.width() + i / 4096.0, box.height());
    };
    // Pages of a thousand items, as many as a listing's page or more.
    ReportPages pages;
    ReportPage page;
    for (int i = 0; i < items; ++i) {
        PageItem item;
        item.rect = placed(i);
        item.text = text;
        page.items.append(item);
        if (page.items.size() == 1000 || i == items - 1) {
            pages.append(page);
            page.items.clear();
        }
    }
    QCOMPARE(pages.count(), (items + 999) / 1000);
    int i = 0;
    for (int p = 0; p < pages.count(); ++p) {
        for (const PageItem &got : pages.page(p).items) {
            const QRectF want = placed(i++);
            QCOMPARE(got.text, text);
            QCOMPARE(bits(got.rect.x()), bits(want.x()));
            QCOMPARE(bits(got.rect.y()), bits(want.y()));
            QCOMPARE(bits(got.rect.width()), bits(want.width()));
            QCOMPARE(bits(got.rect.height()), bits(want.height()));
        }
    }
    QCOMPARE(i, items);
}

QTEST_MAIN(TstReportEngine)
#include "tst_reportengine.moc"
