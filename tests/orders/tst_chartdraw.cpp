// Laying out and painting progress charts: the stage column's geometry, title
// wrapping, the colours on the bitmap, the hover highlight and the hit test,
// and the text routines the painter uses.

#include "orders/chartpainting.h"
#include "orders/progresschart.h"

#include "core/translation.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Qt Test cases that drive a TGraphicalStateChart through a small Chart wrapper, which owns the
// QImage the chart paints into and passes each Stage to AddState. Each test first lays out and
// draws, with LayoutAndDraw, DrawCompact or Redraw. It then reads back geometry fields such as
// BoxRect, IconRect and TitleLines and samples pixels, so layout must run before any HitTest,
// HotTrack or pixel check. Background is the colour expected wherever nothing else is painted. The
// hover tests depend on the chart keeping IsHot between HotTrack calls and restoring the plain
// picture exactly. WrapTitleLines, AddEllipsis, FitTextToWidth and DrawTextFitted are also checked
// on their own, against measured font widths.
constexpr QRgb Background = 0xFFDAE2F4;

// Brace lists below fill the fields by position (title, completed, current, overdue, emailPrompt,
// emailed), so {"Checked", false, false, false, true} is a pending stage with an e-mail prompt.
struct Stage {
    QString title;
    bool completed = false;
    bool current = false;
    bool overdue = false;
    bool emailPrompt = false;
    bool emailed = false;
};

// A chart without an order, painting on its own bitmap.
class Chart
{
public:
    // The bitmap starts null and the chart is pointed at it before any stage is added;
    // LayoutAndDraw later resizes it. AddState takes the flags in another order (prompt, emailed,
    // overdue, current), which this loop maps, and its last three arguments are left empty.
    explicit Chart(const QList<Stage> &stages)
    {
        chart.TargetBitmap = &bitmap;
        for (const Stage &s : stages)
            chart.AddState(s.title, s.completed, s.emailPrompt, s.emailed, s.overdue, s.current, QString(), {}, {});
    }
    // Returns the stage as the chart holds it, so tests can read layout results and edit fields
    // such as StageTitle or IconRect in place.
    TGraphicalState &at(int i) { return chart.stage(i); }
    QRgb pixel(int x, int y) const { return bitmap.pixel(x, y); }

    QImage bitmap;
    TGraphicalStateChart chart;
};

// Stage 0 is completed, stage 1 is current with an e-mail prompt, and stage 3 is pending with a
// prompt. Only stages 1 and 3 therefore get an icon, which the layout and hit tests rely on.
QList<Stage> fiveStages()
{
    return {{"Order Authorised", true}, {"Order Placed", false, true, false, true}, {"Received"},
            {"Checked", false, false, false, true}, {"Paid"}};
}

// Measures in the title font, so tests can set a layout width just either side of the wrapping
// threshold whatever font is installed.
int titleWidth(const QString &text)
{
    return QFontMetrics(ChartTitleFont()).horizontalAdvance(text);
}

// A point well inside a box, clear of its title and tick.
QPoint boxFillPoint(const TGraphicalState &s)
{
    // Six pixels in and half way down; for a 20-pixel box at left 13 this is (19, top + 10).
    return QPoint(s.BoxRect.left() + 6, s.BoxRect.top() + s.BoxHeight / 2);
}

// Scans the rectangle inclusively, row by row, and stops at the first pixel the predicate accepts;
// an empty rectangle gives false.
bool hasPixel(const QImage &img, const QRect &area, const std::function<bool(QColor)> &test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(img.pixelColor(x, y)))
                return true;
    return false;
}

} // namespace

// Each slot builds its own Chart, so no layout state carries over between tests; only the
// dictionary language is process-wide, and the language test sets it back to English.
class TstChartDraw : public QObject
{
    Q_OBJECT

private slots:
    void stageColumnLayout_data();
    void stageColumnLayout();
    void viewTallerThanStages();
    void emptyChartFillsTheView();
    void maxStatesPaintsOnlyThatMany();
    void emptyTitleEndsTheColumn();
    void contentHeightIsCapped();
    void titleWrapping_data();
    void titleWrapping();
    void titleIsWrappedAgainForAnotherWidth();
    void wideWordIsBroken();
    void compactForm();

    void boxColours_data();
    void boxColours();
    void emailMarks_data();
    void emailMarks();
    void headerPanel();
    void headerCaptionInTheLanguage();

    void hitTest();
    void hoverHighlightsOneStage();
    void hoverOnEmailIcon();

    void addEllipsis_data();
    void addEllipsis();
    void fitTextToWidth_data();
    void fitTextToWidth();
    void fitTextWithoutRoomOrText_data();
    void fitTextWithoutRoomOrText();
    void drawTextFitted();
};

// Only the header changes where the column starts: it pushes the first box down by 20, from 12 to
// 32.
void TstChartDraw::stageColumnLayout_data()
{
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("firstTop");
    QTest::addRow("without header") << false << 12;
    QTest::addRow("with header") << true << 32;
}

void TstChartDraw::stageColumnLayout()
{
    QFETCH(bool, header);
    QFETCH(int, firstTop);
    Chart c(fiveStages());
    c.chart.ShowHeader = header;
    c.chart.LayoutAndDraw(300, 100);

    QCOMPARE(c.chart.StageLeft, 12);
    QCOMPARE(c.chart.StageTop, firstTop);
    // UsableWidth is 300 - 27. Boxes span x 13..246 (234 wide), which leaves the icon column at x
    // 267 on the right.
    QCOMPARE(c.chart.UsableWidth, 273);
    // Five boxes of one line: 20 high and 14 apart.
    for (int i = 0; i < 5; ++i) {
        // The pitch is 34, a 20-pixel box plus a 14-pixel gap; without the header, box 3 starts at
        // 12 + 3 x 34 = 114.
        const int top = firstTop + 34 * i;
        QCOMPARE(c.at(i).BoxRect, QRect(13, top, 234, 20));
        QCOMPARE(c.at(i).BoxHeight, 20);
        QCOMPARE(c.at(i).TitleLines.size(), 1);
        QCOMPARE(c.at(i).IsLast, i == 4);
    }
    // Icons sit only beside stages with an e-mail prompt (1 and 3), 2 pixels below the box top and
    // 18 x 15 in size.
    QCOMPARE(c.at(1).IconRect, QRect(267, firstTop + 34 + 2, 18, 15));
    QCOMPARE(c.at(3).IconRect, QRect(267, firstTop + 3 * 34 + 2, 18, 15));
    QVERIFY(c.at(0).IconRect.isNull());
    // Content 5 x 34 below the top margin: 182 (202 with the header); the
    // bitmap grows to it and keeps its width.
    QCOMPARE(c.bitmap.size(), QSize(300, firstTop + 170));
    // LastHeight and LastWidth record the bitmap size actually used, not the 100-pixel view height
    // that was asked for.
    QCOMPARE(c.chart.LastHeight, firstTop + 170);
    QCOMPARE(c.chart.LastWidth, 300);
}

void TstChartDraw::viewTallerThanStages()
{
    // The content is only 182 high here, so the bitmap keeps the requested 400 and the area below
    // the last box stays plain background.
    Chart c(fiveStages());
    c.chart.LayoutAndDraw(300, 400);
    QCOMPARE(c.bitmap.height(), 400);
    QCOMPARE(c.pixel(150, 390), Background);
}

void TstChartDraw::emptyChartFillsTheView()
{
    // A black 120 x 10 bitmap shows that drawing with no stages both resizes it to the view and
    // repaints every pixel from corner to corner.
    Chart c({});
    c.bitmap = QImage(120, 10, QImage::Format_ARGB32_Premultiplied);
    c.bitmap.fill(Qt::black);
    c.chart.LayoutAndDraw(120, 80);
    QCOMPARE(c.bitmap.size(), QSize(120, 80));
    QCOMPARE(c.pixel(0, 0), Background);
    QCOMPARE(c.pixel(119, 79), Background);
    // With no stages HitTest gives -1, unlike the 0 returned over empty areas of a chart that has
    // stages.
    QCOMPARE(c.chart.HitTest(10, 10), -1);
}

void TstChartDraw::maxStatesPaintsOnlyThatMany()
{
    Chart c(fiveStages());
    // MaxStates limits layout and painting to the first three stages, but the height still counts
    // all five: 12 + 5 x 34 = 182.
    c.chart.MaxStates = 3;
    c.chart.LayoutAndDraw(300, 100);
    QCOMPARE(c.bitmap.height(), 182); // every stage counts for the height
    // The third box's top is 12 + 2 x 34 = 80; it becomes IsLast, so no arrow follows it.
    QCOMPARE(c.at(2).BoxRect, QRect(13, 80, 234, 20));
    QVERIFY(c.at(2).IsLast);
    // Stages beyond the limit keep null rectangles, so neither their boxes nor their icons can be
    // hit.
    QVERIFY(c.at(3).BoxRect.isNull());
    QVERIFY(c.at(3).IconRect.isNull());
    QVERIFY(c.at(4).BoxRect.isNull());
    // An arrow below the second box, none below the third, nothing after it.
    QCOMPARE(c.pixel(130, 46 + 20 + 4), ChartColours::Border);
    QCOMPARE(c.pixel(130, 80 + 20 + 4), Background);
    QCOMPARE(c.pixel(40, 114 + 10), Background);
    QCOMPARE(c.chart.HitTest(40, 114 + 10), 0);
}

void TstChartDraw::emptyTitleEndsTheColumn()
{
    // The empty third title ends the column. Stage 1 becomes last, the empty stage is still given
    // a box but no title lines, and the stage after it gets no box.
    Chart c({{"Placed"}, {"Acknowledged"}, {""}, {"Received"}});
    c.chart.LayoutAndDraw(300, 100);
    QVERIFY(c.at(1).IsLast);
    QCOMPARE(c.pixel(130, 46 + 20 + 4), Background); // no arrow into the empty box
    QCOMPARE(c.at(2).BoxRect, QRect(13, 80, 234, 20));
    QVERIFY(c.at(2).TitleLines.isEmpty());
    QVERIFY(c.at(3).BoxRect.isNull());
    // y 120 falls where the fourth box would start at 114, so nothing is hit.
    QCOMPARE(c.chart.HitTest(40, 120), 0);
}

void TstChartDraw::contentHeightIsCapped()
{
    // Eight stages of ten words each, one word per line: 214 pixels each.
    const QString title = QStringLiteral("Wait for the goods and check every box before paying them");
    QList<Stage> stages;
    for (int i = 0; i < 8; ++i)
        stages << Stage{title};
    Chart c(stages);
    c.chart.LayoutAndDraw(300, 100);
    // With one word per line, the eleven words give 11 lines, so each box is 11 x 20 = 220 high
    // and the pitch is 234.
    QCOMPARE(c.at(0).TitleLines.size(), 11);
    // The content would need 12 + 8 x 234 = 1884 rows, but the bitmap stops 1000 below the top
    // margin.
    QCOMPARE(c.bitmap.height(), 1000 + 12);
    // The stages below the bitmap's end still have their places.
    QCOMPARE(c.at(7).BoxRect.top(), 12 + 7 * (220 + 14));
}

// A title stays on one line only while its width is less than the layout width minus 120. For
// example, a title 110 wide stays whole at layout width 231 and wraps at 230.
void TstChartDraw::titleWrapping_data()
{
    QTest::addColumn<int>("extra");
    QTest::addColumn<QStringList>("lines");
    const QStringList one = {QStringLiteral("Order Acknowledged")};
    const QStringList two = {QStringLiteral("Order"), QStringLiteral("Acknowledged")};
    QTest::addRow("width less than layout width - 120") << 121 << one;
    QTest::addRow("width equal to layout width - 120") << 120 << two;
    QTest::addRow("narrower layout") << 60 << two;
}

void TstChartDraw::titleWrapping()
{
    QFETCH(int, extra);
    QFETCH(QStringList, lines);
    const int width = titleWidth(QStringLiteral("Order Acknowledged")) + extra;
    Chart c({{"Order Placed", true}, {"Order Acknowledged", false, true}, {"Received"}});
    c.chart.LayoutAndDraw(width, 50);
    QCOMPARE(c.at(1).TitleLines, lines);
    // Each wrapped line adds 20 pixels to the box, and the next box moves down by the same amount.
    const int height = 20 * int(lines.size());
    QCOMPARE(c.at(1).BoxHeight, height);
    QCOMPARE(c.at(1).BoxRect.top(), 12 + c.at(0).BoxHeight + 14);
    QCOMPARE(c.at(2).BoxRect.top(), c.at(1).BoxRect.top() + height + 14);
}

void TstChartDraw::titleIsWrappedAgainForAnotherWidth()
{
    // narrow is below title width + 120, so the title wraps; narrow + 200 is well above that.
    const int narrow = titleWidth(QStringLiteral("Order Acknowledged")) + 100;
    Chart c({{"Order Acknowledged"}});
    c.chart.LayoutAndDraw(narrow + 200, 50);
    QCOMPARE(c.at(0).TitleLines.size(), 1);
    c.chart.LayoutAndDraw(narrow, 50);
    QCOMPARE(c.at(0).TitleLines.size(), 2);
    // WrapWidth holds the layout width that the current lines were wrapped for.
    QCOMPARE(c.at(0).WrapWidth, narrow);
    c.chart.LayoutAndDraw(narrow + 200, 50);
    QCOMPARE(c.at(0).TitleLines.size(), 1);
    // An edited title is wrapped again too.
    c.at(0).StageTitle = QStringLiteral("Paid");
    // Redraw alone, with no new width, must still pick up the changed title.
    c.chart.Redraw();
    QCOMPARE(c.at(0).TitleLines, QStringList{QStringLiteral("Paid")});
}

void TstChartDraw::wideWordIsBroken()
{
    const QFontMetrics fm(ChartTitleFont());
    const QString word = QStringLiteral("Acknowledgementofreceiptandcheck");
    // Half the word's width forces the word into at least two hyphenated pieces, after the
    // separate line for "Full".
    const int width = fm.horizontalAdvance(word) / 2;
    const QStringList lines = WrapTitleLines(fm, QStringLiteral("Full ") + word, width);
    QVERIFY(lines.size() >= 3);
    QCOMPARE(lines.first(), QStringLiteral("Full"));
    QString joined;
    // Every piece but the last must fit the width and end with a hyphen; stripping the hyphens
    // must give back the word exactly, so no character is lost or doubled.
    for (int i = 1; i < lines.size(); ++i) {
        QVERIFY2(fm.horizontalAdvance(lines[i]) <= width, qPrintable(lines[i]));
        const bool last = i == lines.size() - 1;
        QCOMPARE(lines[i].endsWith(QLatin1Char('-')), !last);
        joined += last ? lines[i] : lines[i].chopped(1);
    }
    QCOMPARE(joined, word);
    // Two blanks in a row leave an empty line; nothing ends the breaking of a
    // width too small for one character but the word's end.
    QCOMPARE(WrapTitleLines(fm, QStringLiteral("a  b"), 10), (QStringList{"a", "", "b"}));
    // Width 0 still yields one character per line, each but the last hyphenated, so breaking
    // always makes progress.
    QCOMPARE(WrapTitleLines(fm, QStringLiteral("abc"), 0), (QStringList{"a-", "b-", "c"}));
    QVERIFY(WrapTitleLines(fm, QString(), 300).isEmpty());
}

void TstChartDraw::compactForm()
{
    Chart c({{"Order Placed", true, false, false, true}, {"Received", false, true}, {"Paid"}});
    // A preset icon rectangle shows that the compact form leaves IconRect untouched.
    c.at(0).IconRect = QRect(1, 2, 3, 4);
    c.chart.DrawCompact(225, 1);
    QVERIFY(!c.chart.CompactMode);
    // CompactMode is off again once DrawCompact returns. The height is 12 + 3 x 34 = 114, and the
    // box width of 198 equals 225 - 27.
    QCOMPARE(c.bitmap.size(), QSize(225, 12 + 3 * 34));
    // The box takes the whole usable width; the icon is neither drawn nor moved.
    QCOMPARE(c.at(0).BoxRect, QRect(13, 12, 198, 20));
    QCOMPARE(c.at(1).BoxRect, QRect(13, 46, 198, 20));
    QCOMPARE(c.at(0).IconRect, QRect(1, 2, 3, 4));
    // Completed boxes are grey in this form.
    QCOMPARE(c.pixel(boxFillPoint(c.at(0)).x(), boxFillPoint(c.at(0)).y()), ChartColours::CompletedFill);
}

// A completed box has the same fill whether overdue or not; current and pending boxes change fill
// when overdue. The border column of the completed rows holds 0 because those rows check a blended
// edge instead.
void TstChartDraw::boxColours_data()
{
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("overdue");
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<QRgb>("border");
    QTest::addRow("completed") << true << false << false << QRgb(0xFFEBE3D2) << QRgb(0);
    QTest::addRow("completed, overdue") << true << false << true << QRgb(0xFFEBE3D2) << QRgb(0);
    QTest::addRow("current") << false << true << false << QRgb(0xFFA9BCE7) << QRgb(0xFF4B5B5A);
    QTest::addRow("current, overdue") << false << true << true << QRgb(0xFFF39DA5) << QRgb(0xFF4B5B5A);
    QTest::addRow("pending") << false << false << false << QRgb(0xFFE7ECF8) << QRgb(0xFF4B5B5A);
    QTest::addRow("pending, overdue") << false << false << true << QRgb(0xFFFCE4E6) << QRgb(0xFF4B5B5A);
}

void TstChartDraw::boxColours()
{
    QFETCH(bool, completed);
    QFETCH(bool, current);
    QFETCH(bool, overdue);
    QFETCH(QRgb, fill);
    QFETCH(QRgb, border);
    Chart c({{"Placed", completed, current, overdue}, {"Paid"}});
    c.chart.LayoutAndDraw(300, 100);
    QCOMPARE(c.pixel(2, 2), Background);
    const QPoint p = boxFillPoint(c.at(0));
    QCOMPARE(c.pixel(p.x(), p.y()), fill);
    // Two pixels left of the box lies on its border line.
    const QRgb edge = c.pixel(c.at(0).BoxRect.left() - 2, p.y());
    if (completed) // the faded border lets the background through
        QVERIFY(edge != Background && edge != ChartColours::Border);
    else
        QCOMPARE(edge, border);
}

// A cross appears only for a completed stage that was not e-mailed, and a tick whenever the stage
// was e-mailed; an open, unsent stage shows neither.
void TstChartDraw::emailMarks_data()
{
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("emailed");
    QTest::addColumn<bool>("cross");
    QTest::addColumn<bool>("tick");
    QTest::addRow("open, not sent") << false << false << false << false;
    QTest::addRow("completed, not sent") << true << false << true << false;
    QTest::addRow("completed, sent") << true << true << false << true;
    QTest::addRow("open, sent") << false << true << false << true;
}

void TstChartDraw::emailMarks()
{
    QFETCH(bool, completed);
    QFETCH(bool, emailed);
    QFETCH(bool, cross);
    QFETCH(bool, tick);
    // current is the opposite of completed and the e-mail prompt is always on, so every row has an
    // icon to inspect.
    Chart c({{"Placed", completed, !completed, false, true, emailed}, {"Paid"}});
    c.chart.LayoutAndDraw(300, 100);
    const QRect icon = c.at(0).IconRect;
    // The marks can reach outside the icon: the search area starts 2 pixels above it and is 26 x
    // 21, against the icon's 18 x 15.
    const QRect marks(icon.left(), icon.top() - 2, 26, 21);
    // The colour bands are loose so that antialiased pixels of the marks still count.
    auto red = [](QColor k) { return k.red() > 170 && k.green() < 90 && k.blue() < 90; };
    auto green = [](QColor k) { return k.green() > 140 && k.red() < 110 && k.blue() < 110; };
    QCOMPARE(hasPixel(c.bitmap, marks, red), cross);
    QCOMPARE(hasPixel(c.bitmap, marks, green), tick);
    // The envelope itself: white paper in the middle.
    QVERIFY(hasPixel(c.bitmap, icon, [](QColor k) { return k.rgb() == 0xFFFFFFFF; }));
}

void TstChartDraw::headerPanel()
{
    // A white bitmap of the final size shows what the header leaves unpainted outside its rounded
    // corner.
    Chart c({});
    c.chart.ShowHeader = true;
    c.bitmap = QImage(375, 120, QImage::Format_ARGB32_Premultiplied);
    c.bitmap.fill(Qt::white);
    c.chart.LayoutAndDraw(375, 120);
    QCOMPARE(c.pixel(0, 0), QRgb(0xFFFFFFFF)); // outside the rounded corner
    // The panel border runs down both outer columns (0 and 374), with background just inside.
    QCOMPARE(c.pixel(0, 60), ChartColours::HeaderBorder);
    QCOMPARE(c.pixel(374, 60), ChartColours::HeaderBorder);
    QCOMPARE(c.pixel(1, 60), Background);
    // The underline at y 19 stops short of the rounded ends, so x 7 and x 367 show background.
    QCOMPARE(c.pixel(100, 19), ChartColours::HeaderUnderline);
    QCOMPARE(c.pixel(7, 19), Background);
    QCOMPARE(c.pixel(367, 19), Background);
    // The caption is counted as any blue-leaning pixel in the band x 12..71, y 5..17.
    auto caption = [](QColor k) { return k.blue() > k.red() + 60 && k.rgb() != Background; };
    QVERIFY(hasPixel(c.bitmap, QRect(12, 5, 60, 13), caption));
}

void TstChartDraw::headerCaptionInTheLanguage()
{
    // The panel shown while no order is selected: its caption is the
    // program's, drawn in the language chosen.
    auto drawn = [] {
        Chart c({});
        c.chart.ShowHeader = true;
        c.bitmap = QImage(375, 120, QImage::Format_ARGB32_Premultiplied);
        c.bitmap.fill(Qt::white);
        c.chart.LayoutAndDraw(375, 120);
        return c.bitmap.copy(QRect(12, 5, 120, 13));
    };
    const QImage english = drawn();
    // The switch to language 8 must succeed, or the comparison below would prove nothing.
    QVERIFY(SetDictionaryLanguage(8));
    const QImage german = drawn();
    QVERIFY(SetDictionaryLanguage(LanguageEnglish));
    QCOMPARE(TranslateText("Progress:"), QStringLiteral("Progress:"));
    QVERIFY2(english != german, "the caption reads \"Progress:\" in German too");
    // After switching back, the caption matches the first drawing pixel for pixel, so it follows
    // the current language on every draw.
    QCOMPARE(drawn(), english);
}

// Expected values: 0 off every target, 1 on the first box, 5 on the third box, and 4 on stage 1's
// icon. Box edges are inclusive, from (13, 80) to (246, 99) for the third box.
void TstChartDraw::hitTest()
{
    Chart c(fiveStages());
    c.chart.LayoutAndDraw(300, 100);
    QCOMPARE(c.chart.HitTest(100, 12 + 20 + 5), 0); // gap between the first two boxes
    QCOMPARE(c.chart.HitTest(100, 20), 1);         // the authorisation box
    QCOMPARE(c.chart.HitTest(13, 80), 5);          // top-left corner of the third box
    QCOMPARE(c.chart.HitTest(246, 99), 5);         // its last pixel
    QCOMPARE(c.chart.HitTest(247, 90), 0);         // right of it
    QCOMPARE(c.chart.HitTest(12, 90), 0);
    QCOMPARE(c.chart.HitTest(270, 46 + 10), 4);    // the second stage's e-mail icon
    QCOMPARE(c.chart.HitTest(270, 12 + 10), 0);    // no icon beside the first
    QCOMPARE(c.chart.HitTest(5, 5), 0);
}

void TstChartDraw::hoverHighlightsOneStage()
{
    Chart c(fiveStages());
    c.chart.LayoutAndDraw(300, 100);
    const QImage before = c.bitmap.copy();
    const int edgeX = c.at(2).BoxRect.left() - 2;
    // midY is the middle of the third box, whose top is at 80.
    const int midY = 80 + 10;

    // The first hover over a box returns 3 and sets IsHot. Only the border is repainted in the hot
    // colour; the fill keeps the pending colour.
    QCOMPARE(c.chart.HotTrack(100, midY), 3);
    QVERIFY(c.at(2).IsHot);
    QCOMPARE(c.pixel(edgeX, midY), ChartColours::HotBorder);
    QCOMPARE(c.pixel(boxFillPoint(c.at(2)).x(), midY), ChartColours::PendingFill);
    // Resting on the same box changes nothing.
    QCOMPARE(c.chart.HotTrack(101, midY), 0);
    // To the next box: that one lights up, the first is painted plainly again.
    QCOMPARE(c.chart.HotTrack(100, 114 + 10), 4);
    QVERIFY(!c.at(2).IsHot);
    QVERIFY(c.at(3).IsHot);
    QCOMPARE(c.pixel(edgeX, midY), ChartColours::Border);
    // Off every box: the highlight goes and the picture is the plain one.
    QCOMPARE(c.chart.HotTrack(100, 114 + 27), -1);
    QVERIFY(!c.at(3).IsHot);
    // Matching the copy taken before any hover shows that removing the highlight restores the
    // exact pixels. y 141 lies in the gap below the fourth box, which spans 114..133.
    QCOMPARE(c.bitmap, before);
    // Moving over nothing again while no stage is hot returns 0 rather than -1.
    QCOMPARE(c.chart.HotTrack(5, 5), 0);
}

void TstChartDraw::hoverOnEmailIcon()
{
    Chart c(fiveStages());
    c.chart.LayoutAndDraw(300, 100);
    const QRect icon = c.at(1).IconRect;
    const QImage before = c.bitmap.copy();
    // Hovering the icon returns 0 but still marks the stage hot.
    QCOMPARE(c.chart.HotTrack(icon.center().x(), icon.center().y()), 0);
    QVERIFY(c.at(1).IsHot);
    // The box stays plain, the envelope turns red.
    QCOMPARE(c.pixel(c.at(1).BoxRect.left() - 2, 56), ChartColours::Border);
    QVERIFY(c.bitmap.copy(icon) != before.copy(icon));
    // Away again: the stage is painted plainly.
    QCOMPARE(c.chart.HotTrack(5, 5), -1);
    QCOMPARE(c.bitmap, before);
}

// The result keeps the input's length and always keeps the first two characters: up to three
// trailing characters become dots, so "abcd" gives "ab.." and anything two characters or shorter
// is unchanged.
void TstChartDraw::addEllipsis_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortened");
    QTest::addRow("six") << "abcdef" << "abc...";
    QTest::addRow("five") << "abcde" << "ab...";
    QTest::addRow("four") << "abcd" << "ab..";
    QTest::addRow("three") << "abc" << "ab.";
    QTest::addRow("two") << "ab" << "ab";
    QTest::addRow("one") << "a" << "a";
    QTest::addRow("empty") << "" << "";
}

void TstChartDraw::addEllipsis()
{
    QFETCH(QString, text);
    QFETCH(QString, shortened);
    QCOMPARE(AddEllipsis(text), shortened);
}

void TstChartDraw::fitTextToWidth_data()
{
    QTest::addColumn<int>("maxWidth");
    for (int w : {4, 20, 35, 60, 100, 150})
        QTest::addRow("%d pixels", w) << w;
}

void TstChartDraw::fitTextToWidth()
{
    QFETCH(int, maxWidth);
    const QFontMetrics fm(ChartTitleFont());
    const QString text = QStringLiteral("Goods received and checked against the delivery note");
    const QString fitted = FitTextToWidth(fm, maxWidth, text);
    // The fitted text must be strictly narrower than maxWidth.
    QVERIFY(fm.horizontalAdvance(fitted) < maxWidth);
    // The longest start that fits: one character more would not.
    int n = 0;
    // Finds which prefix the result was built from; n past the end means the result is no prefix
    // with an ellipsis.
    while (n <= text.size() && AddEllipsis(text.left(n)) != fitted)
        ++n;
    QVERIFY2(n <= text.size(), qPrintable(fitted));
    // The fit is the longest possible: the next longer prefix, with its ellipsis, reaches or
    // passes maxWidth.
    QVERIFY(fm.horizontalAdvance(AddEllipsis(text.left(n + 1))) >= maxWidth);
}

// Zero or negative room, or no text, gives an empty string rather than dots.
void TstChartDraw::fitTextWithoutRoomOrText_data()
{
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero width") << 0 << "Goods received";
    QTest::addRow("negative width") << -15 << "Goods received";
    QTest::addRow("empty text") << 100 << "";
    QTest::addRow("empty text, no width") << 0 << "";
}

void TstChartDraw::fitTextWithoutRoomOrText()
{
    QFETCH(int, maxWidth);
    QFETCH(QString, text);
    QCOMPARE(FitTextToWidth(QFontMetrics(ChartTitleFont()), maxWidth, text), QString());
}

void TstChartDraw::drawTextFitted()
{
    const QFont font = ChartHeaderFont();
    const int th = QFontMetrics(font).height();
    // Too low for the text below y: nothing drawn.
    QImage low(200, 5 + th - 1, QImage::Format_ARGB32_Premultiplied);
    low.fill(Qt::white);
    const QImage untouched = low.copy();
    // The image is one row short of y + font height, so the call returns false and leaves every
    // pixel as it was.
    QVERIFY(!DrawTextFitted(low, font, 2, 0, 12, 5, QStringLiteral("Progress:"), 2, 0xFF3861BE));
    QCOMPARE(low, untouched);
    // Exactly y + font height rows is enough, and the call reports that it drew.
    QImage enough(200, 5 + th, QImage::Format_ARGB32_Premultiplied);
    enough.fill(Qt::white);
    QVERIFY(DrawTextFitted(enough, font, 2, 0, 12, 5, QStringLiteral("Progress:"), 2, 0xFF3861BE));
    QVERIFY(enough != QImage(low.copy(0, 0, 200, 5 + th)));

    // Too wide: shortened to the room left, nothing right of the margin.
    QImage narrow(60, 30, QImage::Format_ARGB32_Premultiplied);
    narrow.fill(Qt::white);
    // With the third argument at 10, columns 50..59 stay white and the shortened caption lands in
    // the 45 x 20 area starting at (5, 5).
    QVERIFY(DrawTextFitted(narrow, font, 10, 0, 5, 5, QStringLiteral("A long caption that cannot fit"), 0,
                           0xFF000000));
    for (int x = 50; x < 60; ++x)
        for (int y = 0; y < 30; ++y)
            QCOMPARE(narrow.pixel(x, y), QRgb(0xFFFFFFFF));
    QVERIFY(hasPixel(narrow, QRect(5, 5, 45, 20), [](QColor k) { return k.lightness() < 128; }));
    // No room at all draws nothing and does not hang.
    QVERIFY(DrawTextFitted(narrow, font, 60, 0, 5, 5, QStringLiteral("Caption"), 0, 0xFF000000));
}

// QTEST_MAIN creates the application object that font metrics need and runs the slots in the order
// they are declared.
QTEST_MAIN(TstChartDraw)
#include "tst_chartdraw.moc"
