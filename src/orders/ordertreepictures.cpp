/*
 * Draws the order tree's pictures with QPainter into premultiplied ARGB images. There are
 * seventeen 24 x 24 row pictures, built from two shapes: a paper sheet with a corner badge, and a
 * line box. There are also four 16 x 16 column pictures, a coin or a note, each in a lit and a
 * faint form. OrderTreeRowPicture and OrderTreeColumnPicture return references to function-local
 * statics, so callers share one image each and get no copy. All row pictures are drawn together on
 * the first call to OrderTreeRowPicture, and all four column pictures on the first call to
 * OrderTreeColumnPicture; an index or name outside the known set gets a shared null image.
 */
#include "orders/ordertreepictures.h"

#include "orders/ordertreerows.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

// The mark drawn in the sheet's lower right corner; None leaves the page and its ruled lines
// uncovered.
enum class Badge { None, Cross, Check, Half, Question, Pause, Exclaim };

// A sheet of paper in the kind's colour (purchase order blue, quote request
// green, line grey) with a badge in the lower right corner for the state.
QImage sheet(QColor paper, Badge badge, bool dimmed = false)
{
    // Qt leaves a new QImage's pixels uninitialised, so the fill to transparent on the next line
    // is what keeps everything outside the page and badge clear.
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Dimmed sheets are the same paper 35% lighter; the outline and ruled lines are derived from
    // paper below, so they lighten with it.
    if (dimmed)
        paper = paper.lighter(135);
    // The page outline runs from x 4 to 19 and y 2 to 21, with its top right corner cut diagonally
    // from (14, 2) to (19, 7) as a folded corner.
    QPainterPath page;
    page.moveTo(4, 2);
    page.lineTo(14, 2);
    page.lineTo(19, 7);
    page.lineTo(19, 21);
    page.lineTo(4, 21);
    page.closeSubpath();
    p.setPen(QPen(paper.darker(160), 1));
    p.setBrush(paper);
    p.drawPath(page);
    p.setPen(QPen(paper.darker(200), 1));
    // Three ruled lines at y 8, 11 and 14; the next step, 17, passes the limit of 16.
    for (int y = 8; y <= 16; y += 3)
        p.drawLine(QPointF(7, y), QPointF(16, y));

    // The badge fills the 11 x 11 square from (12, 12) to (23, 23), overlapping the page's lower
    // right corner.
    const QRectF b(12, 12, 11, 11);
    // disc draws a filled circle with a darker rim, then leaves a white round-capped pen set, so
    // the strokes after it in each case are drawn in white on the disc.
    auto disc = [&](const QColor &c) {
        p.setPen(QPen(c.darker(140), 1));
        p.setBrush(c);
        p.drawEllipse(b);
        p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    switch (badge) {
    case Badge::None:
        break;
    case Badge::Cross:
        disc(QColor(0xD0, 0x30, 0x30));
        p.drawLine(QPointF(15, 15), QPointF(20, 20));
        p.drawLine(QPointF(20, 15), QPointF(15, 20));
        break;
    case Badge::Check:
        disc(QColor(0x2E, 0x9E, 0x3E));
        p.drawPolyline(QPolygonF({QPointF(14.5, 17.5), QPointF(16.8, 19.8), QPointF(20.5, 14.8)}));
        break;
    // Half uses no disc: it draws a white circle with a green rim, then fills the pie from 90 to
    // 270 degrees (Qt counts in sixteenths of a degree, counterclockwise), which is the left half.
    case Badge::Half:
        p.setPen(QPen(QColor(0x2E, 0x9E, 0x3E).darker(140), 1));
        p.setBrush(Qt::white);
        p.drawEllipse(b);
        p.setBrush(QColor(0x2E, 0x9E, 0x3E));
        p.drawPie(b, 90 * 16, 180 * 16);
        break;
    case Badge::Question:
        disc(QColor(0x80, 0x80, 0x80));
        // The font is requested by family; where it is not installed Qt substitutes another, so
        // the glyph's shape can differ between systems.
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 6, QFont::Bold));
        p.drawText(b, Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Badge::Pause:
        disc(QColor(0xE8, 0x8A, 0x1A));
        p.drawLine(QPointF(16, 15), QPointF(16, 20));
        p.drawLine(QPointF(19, 15), QPointF(19, 20));
        break;
    case Badge::Exclaim:
        disc(QColor(0xD0, 0x30, 0x30));
        p.drawLine(QPointF(17.5, 14.5), QPointF(17.5, 18));
        // The dot is a single point drawn with the white 1.8 round-capped pen left by disc, which
        // renders as a small round dot.
        p.drawPoint(QPointF(17.5, 20.3));
        break;
    }
    return img;
}

// A box for an item line: empty, half filled or ticked by what was received.
QImage lineBox(int received)
{
    QImage img(24, 24, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(5, 5, 14, 14);
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(QColor(0xF4, 0xF4, 0xF4));
    p.drawRoundedRect(box, 2, 2);
    const QColor green(0x2E, 0x9E, 0x3E);
    // A received value of 1 fills the lower half of the box's inside, and 2 draws a tick; any
    // other value, 0 included, leaves the box empty.
    if (received == 1) {
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawRect(QRectF(6, 12, 12, 6));
    } else if (received == 2) {
        p.setPen(QPen(green, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(8, 12), QPointF(11, 15.5), QPointF(16.5, 8.5)}));
    }
    return img;
}

std::array<QImage, OrderRowPictureCount> drawRowPictures()
{
    const QColor order(0x9C, 0xB8, 0xE8);
    const QColor quote(0xA8, 0xD8, 0xA8);
    return {
        lineBox(0),                          // 0 line, nothing received
        lineBox(1),                          // 1 line, part received
        lineBox(2),                          // 2 line, received
        sheet(order, Badge::Cross, true),    // 3 order cancelled
        sheet(order, Badge::Check),          // 4 order completed
        sheet(order, Badge::Half),           // 5 order authorised, part received
        sheet(order, Badge::Question, true), // 6 order not authorised
        sheet(order, Badge::None),           // 7 order authorised
        sheet(order, Badge::Pause),          // 8 order on hold
        sheet(order, Badge::Exclaim, true),  // 9 order not authorised, overdue
        sheet(order, Badge::Exclaim),        // 10 order authorised, overdue
        sheet(quote, Badge::Cross, true),    // 11 quote request cancelled
        sheet(quote, Badge::Check),          // 12 quote request completed
        sheet(quote, Badge::Question, true), // 13 quote request not authorised
        sheet(quote, Badge::None),           // 14 quote request authorised
        sheet(quote, Badge::Exclaim, true),  // 15 quote request not authorised, overdue
        sheet(quote, Badge::Exclaim),        // 16 quote request authorised, overdue
    };
}

// A coin for the unpaid column, a note for the open-memo column; the
// disabled forms are faint grey.
QImage columnPicture(bool memo, bool enabled)
{
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each kind has its own ink when enabled, and both disabled forms share one grey ink; the
    // memo's paper also changes with enabled.
    const QColor ink = enabled ? (memo ? QColor(0xE0, 0x9A, 0x10) : QColor(0xC0, 0x30, 0x30)) : QColor(0xC8, 0xC8, 0xC8);
    if (memo) {
        p.setPen(QPen(ink.darker(150), 1));
        p.setBrush(enabled ? QColor(0xFF, 0xE8, 0x80) : QColor(0xEE, 0xEE, 0xEE));
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.setPen(QPen(ink.darker(150), 1));
        for (int y = 5; y <= 11; y += 3)
            p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    } else {
        p.setPen(QPen(ink.darker(140), 1));
        p.setBrush(ink);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(Qt::white, 1.6));
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7, QFont::Bold));
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("$"));
    }
    return img;
}

} // namespace

const QImage &OrderTreeRowPicture(int index)
{
    // Built on the first call; the language makes this initialisation run once even when several
    // threads call at the same time.
    static const std::array<QImage, OrderRowPictureCount> pictures = drawRowPictures();
    static const QImage none;
    // The range is checked before the size_t cast, because a negative index would become a huge
    // unsigned one.
    if (index < 0 || index >= OrderRowPictureCount)
        return none;
    return pictures[std::size_t(index)];
}

const QImage &OrderTreeColumnPicture(const QString &name)
{
    // All four images are drawn on the first call, whichever name that call asks for.
    static const QImage outstanding = columnPicture(true, true);
    static const QImage outstandingDisabled = columnPicture(true, false);
    static const QImage unpaid = columnPicture(false, true);
    static const QImage unpaidDisabled = columnPicture(false, false);
    static const QImage none;
    // Names are compared exactly, case included, against the constants that PictureMarkup writes
    // into the cell markup.
    if (name == QLatin1String(PicOutstanding))
        return outstanding;
    if (name == QLatin1String(PicOutstandingDisabled))
        return outstandingDisabled;
    if (name == QLatin1String(PicUnpaid))
        return unpaid;
    if (name == QLatin1String(PicUnpaidDisabled))
        return unpaidDisabled;
    return none;
}
