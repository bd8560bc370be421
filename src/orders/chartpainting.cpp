// Layout and painting of progress charts, the hover highlight and the hit test.

#include "chartpainting.h"
#include "progresschart.h"

#include "core/translation.h"

#include <QPainter>
#include <QPainterPath>

#include <memory>

using namespace ChartGeometry;

namespace {

// Opens a painter on the chart's bitmap unless a painting is already under
// way, so that every stage of one layout paints through the same painter.
class PaintScope
{
public:
    explicit PaintScope(TGraphicalStateChart &chart)
        : chart_(chart)
    {
        // A scope opened while a painting is under way opens nothing and uses that painting's
        // painter. With no usable bitmap, painter() stays null and callers skip their drawing.
        if (chart.ActivePainter || !chart.TargetBitmap || chart.TargetBitmap->isNull())
            return;
        own_ = std::make_unique<QPainter>(chart.TargetBitmap);
        own_->setRenderHint(QPainter::Antialiasing);
        own_->setRenderHint(QPainter::TextAntialiasing);
        chart.ActivePainter = own_.get();
    }
    ~PaintScope()
    {
        // Only the scope that opened the painter ends it and clears ActivePainter; nested scopes
        // leave it open.
        if (own_) {
            own_->end();
            chart_.ActivePainter = nullptr;
        }
    }
    PaintScope(const PaintScope &) = delete;
    PaintScope &operator=(const PaintScope &) = delete;

    QPainter *painter() const { return chart_.ActivePainter; }

private:
    TGraphicalStateChart &chart_;
    std::unique_ptr<QPainter> own_;
};

QColor argb(QRgb c)
{
    return QColor::fromRgba(c);
}

// Rectangles are given by their corners, right and bottom not included.
void fillBox(QPainter &p, int left, int top, int right, int bottom, QRgb colour)
{
    // Empty or inverted rectangles are skipped rather than drawn.
    if (right > left && bottom > top)
        p.fillRect(QRect(left, top, right - left, bottom - top), argb(colour));
}

void fillRounded(QPainter &p, int left, int top, int right, int bottom, qreal radius, QRgb colour)
{
    if (right <= left || bottom <= top)
        return;
    QPainterPath path;
    path.addRoundedRect(QRectF(left, top, right - left, bottom - top), radius, radius);
    p.fillPath(path, argb(colour));
}

void fillTriangle(QPainter &p, const QPoint &a, const QPoint &b, const QPoint &c, QRgb colour)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    p.fillPath(path, argb(colour));
}

// The arrow under a box whose bottom edge is at boxBottom. Its place is
// cleared first, so that painting it again gives the same pixels.
void drawArrow(QPainter &p, int x, int boxBottom, QRgb colour, QRgb background)
{
    // For x=100 and boxBottom=50: the shaft area 99..101 by 50..61 and the head area 94..107 by
    // 55..61 are cleared. Then the shaft is drawn and the triangle, whose tip is at (100,60) and
    // whose base runs from 95 to 105 at y 56.
    fillBox(p, x - 1, boxBottom, x + 1, boxBottom + 11, background);
    fillBox(p, x - 6, boxBottom + 5, x + 7, boxBottom + 11, background);
    fillBox(p, x - 1, boxBottom, x + 1, boxBottom + 11, colour);
    fillTriangle(p, QPoint(x, boxBottom + 10), QPoint(x + 5, boxBottom + 6), QPoint(x - 5, boxBottom + 6), colour);
}

// Where the e-mail icon and the larger of its marks are painted.
QRect iconArea(const QRect &icon)
{
    // 26 by 21 from two pixels above the icon covers the emailed mark, which is drawn 24 by 21 at
    // left+2, top-2.
    return QRect(icon.left(), icon.top() - 2, 26, 21);
}

QRect tickArea(const QPoint &at)
{
    return QRect(at, ChartPicture(PictureCompletedTick).size());
}

} // namespace

// -- stages -------------------------------------------------------------------

void TGraphicalState::WrapTitle(const QString &title, QStringList &lines, int width)
{
    // Remembers which title was wrapped, so MeasureStage notices a later edit of StageTitle.
    lines = WrapTitleLines(QFontMetrics(ChartTitleFont()), title, width);
    WrappedTitle = title;
}

int TGraphicalState::MeasureStage(int width)
{
    // A title wrapped for another width, or since edited, is wrapped again.
    if (TitleLines.isEmpty() || WrapWidth != width || WrappedTitle != StageTitle)
        WrapTitle(StageTitle, TitleLines, width);
    WrapWidth = width;
    // A stage without title lines still gets one line of height.
    BoxHeight = TitleLines.isEmpty() ? LineHeight : LineHeight * int(TitleLines.size());
    return BoxHeight + StateGap;
}

void TGraphicalState::drawTitle(QPainter &p, int centreX, int top, QRgb colour) const
{
    const int n = int(TitleLines.size());
    if (n == 0)
        return;
    p.setFont(ChartTitleFont());
    p.setPen(argb(colour));
    const QFontMetrics fm = p.fontMetrics();
    const int th = fm.height();
    // With several lines, line k is centred on top+(k+1)*step; a single line is centred on the
    // box's middle.
    const int step = (BoxHeight - 10) / n;
    for (int k = 0; k < n; ++k) {
        const QString &line = TitleLines.at(k);
        const int tw = fm.horizontalAdvance(line);
        const int y = n == 1 ? top + BoxHeight / 2 - th / 2 : top + (k + 1) * step - th / 2;
        p.drawText(centreX - tw / 2, y + fm.ascent(), line);
    }
}

void TGraphicalState::drawIcon(QPainter &p, int picture)
{
    // The emailed mark wins over the unsent cross. Each mark's own PaintScope reuses the painter
    // already open here.
    p.drawImage(IconRect.topLeft(), ChartPicture(picture));
    if (Emailed)
        DrawEmailedMark();
    else if (Completed)
        DrawUnsentMark();
}

void TGraphicalState::DrawEmailedMark()
{
    PaintScope scope(*OwnerChart);
    if (QPainter *p = scope.painter())
        p->drawImage(QRect(IconRect.left() + 2, IconRect.top() - 2, 24, 21), ChartPicture(PictureEmailedTick));
}

void TGraphicalState::DrawUnsentMark()
{
    PaintScope scope(*OwnerChart);
    if (QPainter *p = scope.painter())
        p->drawImage(QRect(IconRect.left() + 1, IconRect.top() + 3, 16, 14), ChartPicture(PictureUnsentCross));
}

int TGraphicalState::DrawStage(int centreX, int top, int boxWidth)
{
    return drawStage(centreX, top, boxWidth, false);
}

int TGraphicalState::DrawStageCompact(int centreX, int top, int boxWidth)
{
    return drawStage(centreX, top, boxWidth, true);
}

int TGraphicalState::drawStage(int x, int y, int w, bool compact)
{
    const int half = w / 2;
    // Uses the lines of the last MeasureStage; it wraps only when there are none, not when the
    // width differs.
    if (TitleLines.isEmpty())
        WrapTitle(StageTitle, TitleLines, w);
    const int lines = int(TitleLines.size());
    // In compact mode a stage without lines gets a zero-height box.
    BoxHeight = compact ? LineHeight * lines : (lines == 0 ? LineHeight : LineHeight * lines);
    // 2*half drops one pixel of an odd width: w=201 gives half 100 and a 200-wide box.
    BoxRect = QRect(x - half, y, 2 * half, BoxHeight);
    // Compact painting leaves IconRect as it was.
    if (!compact) {
        if (EmailPrompt)
            IconRect = QRect(x + half + 20, y + BoxHeight / 2 - 8, 18, 15);
        else
            IconRect = QRect(); // a prompt since switched off leaves nothing to click
    }
    // Painted plain, so the next HotTrack over the box highlights it again.
    IsHot = false;

    PaintScope scope(*OwnerChart);
    QPainter *p = scope.painter();
    if (p) {
        const QRgb background = OwnerChart->BackgroundColour;
        const QRgb border = Completed ? ChartColours::BorderCompleted : ChartColours::Border;
        const QPoint tickAt(x + half - 18, y + BoxHeight / 2 - 7);
        if (compact)
            fillBox(*p, x - half - 4, y - 3, x + half + 4, y + BoxHeight + 3, background);
        else
            fillBox(*p, x - half - 10, y - 3, x + half + 43, y + BoxHeight + 3, background);
        // The tick and the icon's marks reach out of the stage's area; clear
        // them too, so that a stage painted again looks the same.
        if (Completed)
            p->fillRect(tickArea(tickAt), argb(background));
        // The icon area reaches past the cleared box area, so it is cleared on its own.
        if (!compact && EmailPrompt)
            p->fillRect(iconArea(IconRect), argb(background));
        // The border is a larger rounded fill with the title fill drawn over it, leaving a 3-pixel
        // rim.
        fillRounded(*p, x - half - 3, y - 3, x + half + 3, y + BoxHeight + 3, 7, border);
        const StageTitleColours colours = StageTitleColoursOf(Completed, Current, Overdue, compact);
        fillRounded(*p, x - half, y, x + half, y + BoxHeight, 5, colours.fill);
        if (!IsLast)
            drawArrow(*p, x, y + BoxHeight, border, background);
        drawTitle(*p, x, y, colours.text);
        if (Completed)
            p->drawImage(tickAt, ChartPicture(PictureCompletedTick));
        if (!compact && EmailPrompt)
            drawIcon(*p, PictureEnvelope);
    }
    // The returned value is where the next stage's top goes.
    return y + BoxHeight + StateGap;
}

void TGraphicalState::DrawHot(const QRect &r, bool drawBox, bool drawIconToo)
{
    const int w = r.width();
    const int half = w / 2;
    PaintScope scope(*OwnerChart);
    QPainter *p = scope.painter();
    const QRgb background = OwnerChart->BackgroundColour;
    if (drawBox) {
        if (TitleLines.isEmpty())
            WrapTitle(StageTitle, TitleLines, w);
        if (p) {
            // Uses 2*half, like drawStage, so the tick lands where the plain painting put it.
            const QPoint tickAt(r.left() + 2 * half - 18, r.top() + BoxHeight / 2 - 7);
            // The opaque tick reaches beyond the box; clear it so that only
            // the faded one shows.
            if (Completed)
                p->fillRect(tickArea(tickAt), argb(background));
            fillBox(*p, r.left() - 3, r.top() - 3, r.left() + w + 3, r.top() + r.height() + 3, background);
            fillRounded(*p, r.left() - 3, r.top() - 3, r.left() + w + 3, r.top() + r.height() + 3, 7,
                        ChartColours::HotBorder);
            fillRounded(*p, r.left(), r.top(), r.left() + w, r.top() + r.height(), 5,
                        StageFillColour(Completed, Current, Overdue));
            drawTitle(*p, r.left() + half, r.top(), ChartColours::Text);
            if (Completed) {
                // The tick is faded to 100 of 255.
                p->setOpacity(100.0 / 255.0);
                p->drawImage(tickAt, ChartPicture(PictureCompletedTick));
                p->setOpacity(1.0);
            }
        }
    }
    if (drawIconToo && EmailPrompt) {
        // Recomputed from r by the same formula as drawStage, so the highlighted icon covers the
        // plain one.
        IconRect = QRect(r.left() + 2 * half + 20, r.top() + BoxHeight / 2 - 8, 18, 15);
        if (p) {
            // No edge of the plain icon stays under the highlighted one.
            p->fillRect(iconArea(IconRect), argb(background));
            drawIcon(*p, PictureHotEnvelope);
        }
    }
    // Set also when only the icon was highlighted. HotTrack then repaints the whole stage plain
    // once the pointer leaves the box.
    IsHot = true;
}

// -- the chart ----------------------------------------------------------------

void TGraphicalStateChart::SetMargins(int left, int top, int usableWidth)
{
    StageLeft = left;
    StageTop = top;
    UsableWidth = usableWidth;
}

void TGraphicalStateChart::LayoutAndDraw(int width, int height)
{
    // Kept so Redraw repeats this layout.
    LastWidth = width;
    LastHeight = height;
    if (!TargetBitmap)
        return;

    int content = 0;
    for (const auto &s : Stages)
        content += s->MeasureStage(width);
    // The stages' height is capped at ContentCap, the top margin is added, and the result is never
    // less than the view height.
    int total = qMin(content, ContentCap) + (ShowHeader ? TopMarginWithHeader : TopMargin);
    if (total < height)
        total = height;

    QImage &bitmap = *TargetBitmap;
    if (bitmap.isNull()) {
        if (width <= 0)
            return;
        // A missing bitmap is created only for a positive width.
        bitmap = QImage(width, total, QImage::Format_ARGB32_Premultiplied);
        bitmap.fill(Qt::transparent);
        LastHeight = total;
    } else if (bitmap.height() != total) {
        // copy keeps what is there and leaves new rows transparent.
        bitmap = bitmap.copy(0, 0, bitmap.width(), total);
        LastHeight = total;
    }

    // Opened here so the background and every stage paint through this one painter.
    PaintScope scope(*this);
    // The whole height, also when the bitmap was already taller than the view.
    DrawBackground(QRect(0, 0, width, total));
    // The usable width leaves RightMargin free at the right.
    SetMargins(LeftMargin, ShowHeader ? TopMarginWithHeader : TopMargin, width - RightMargin);
    DrawStates();
}

void TGraphicalStateChart::Redraw()
{
    LayoutAndDraw(LastWidth, LastHeight);
}

void TGraphicalStateChart::DrawCompact(int width, int height)
{
    // Reset afterwards, so a later Redraw paints the full layout.
    CompactMode = true;
    LayoutAndDraw(width, height);
    CompactMode = false;
}

void TGraphicalStateChart::DrawBackground(const QRect &r)
{
    PaintScope scope(*this);
    QPainter *p = scope.painter();
    if (!p)
        return;
    const int left = r.left();
    const int top = r.top();
    const int right = r.left() + r.width();
    const int bottom = r.top() + r.height();
    if (!ShowHeader) {
        fillBox(*p, left, top, right, bottom, BackgroundColour);
        return;
    }
    // Transparent white blends into nothing: what the caller put around the
    // panel stays.
    fillBox(*p, left, top, right, bottom, 0x00FFFFFF);
    // Two rounded fills one pixel apart leave a 1-pixel HeaderBorder outline.
    fillRounded(*p, left, top, right, bottom, 7, ChartColours::HeaderBorder);
    fillRounded(*p, left + 1, top + 1, right - 1, bottom - 1, 7, BackgroundColour);
    p->setFont(ChartHeaderFont());
    DrawTextFitted(*p, 2, 0, left + 12, top + 5, TranslateText(HeaderCaption), 2, ChartColours::HeaderCaption);
    // A 1-pixel underline at top+19, inset 8 pixels on each side.
    fillBox(*p, left + 8, top + 19, right - 8, top + 20, ChartColours::HeaderUnderline);
}

void TGraphicalStateChart::DrawStates()
{
    PaintScope scope(*this);
    // Full mode keeps IconRoom at the right for the envelope.
    const int boxWidth = CompactMode ? UsableWidth : UsableWidth - IconRoom;
    const int centreX = StageLeft + boxWidth / 2 + 1;
    int top = StageTop;
    int i = 0;
    for (; i < count(); ++i) {
        TGraphicalState &s = stage(i);
        // Set before the MaxStates check, so the last painted stage draws no arrow. The same holds
        // when the next stage has an empty title or none follows.
        s.IsLast = i == count() - 1 || stage(i + 1).StageTitle.isEmpty() || i == MaxStates - 1;
        if (MaxStates > 0 && i >= MaxStates)
            break;
        top = CompactMode ? s.DrawStageCompact(centreX, top, boxWidth) : s.DrawStage(centreX, top, boxWidth);
        // A stage with an empty title is still painted but ends the chart; i moves past it so it
        // keeps its rectangles.
        if (s.StageTitle.isEmpty()) {
            ++i;
            break;
        }
    }
    // Stages left out of this painting are nowhere to be clicked.
    for (; i < count(); ++i) {
        TGraphicalState &s = stage(i);
        s.BoxRect = QRect();
        // Compact painting never sets IconRect, so it leaves it alone here too.
        if (!CompactMode)
            s.IconRect = QRect();
        s.IsHot = false;
    }
}

int TGraphicalStateChart::HotTrack(int x, int y)
{
    // Without a bitmap nothing is highlighted and 0 is returned.
    if (!TargetBitmap || TargetBitmap->isNull())
        return 0;
    PaintScope scope(*this);
    const QPoint p(x, y);
    // i+1 for the last stage newly highlighted, -1 when stages were only returned to plain, and 0
    // when nothing changed.
    int result = 0;
    for (int i = 0; i < count(); ++i) {
        TGraphicalState &s = stage(i);
        const QRect r = s.BoxRect;
        if (r.contains(p) && !s.IsHot) {
            s.DrawHot(r, true, false);
            result = i + 1;
        } else if (!r.contains(p) && s.IsHot) {
            // The plain stage is repainted from BoxRect: left 20 and width 200 give centre 120.
            s.DrawStage(r.left() + r.width() / 2, r.top(), r.width());
            if (result == 0)
                result = -1;
        }
        // Hovering the icon of a stage that is not hot highlights only the icon, placed from the
        // box's rectangle.
        if (s.IconRect.contains(p) && !s.IsHot)
            s.DrawHot(r, false, true);
    }
    return result;
}

int TGraphicalStateChart::HitTest(int x, int y) const
{
    // -1 with no stages, 0 for a point that hits nothing.
    if (Stages.empty())
        return -1;
    const QPoint p(x, y);
    for (int i = 0; i < count(); ++i) {
        // Stage i's box gives 2i+1 and its icon 2i+2: stage 2 gives 5 and 6. The box is tested
        // first.
        if (stage(i).BoxRect.contains(p))
            return 2 * i + 1;
        if (stage(i).IconRect.contains(p))
            return 2 * i + 2;
    }
    return 0;
}
