// Draws the seven pictures of the tutorial: sketches of the program's own
// windows (the order list with its chart, the order wizard, a quote request
// turned into an order, a stage completed with its e-mail, the product list,
// the order's PDF sent to the supplier and colleagues, simple and long
// charts). They carry no words, so one set serves every language. The
// pictures are kept in src/exchange/forms/tutorial/; run this program with
// that folder to draw them again.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// Every picture is drawn into this fixed size, and the drawing functions below place everything at
// absolute pixel positions that assume it, so changing it moves nothing and scales nothing.
const QSize PictureSize(320, 220);
// The first four colours are the same values acticons.cpp uses for its order sheet and its green
// plus.
const QColor Frame(31, 63, 122);
const QColor Light(240, 244, 252);
const QColor Line(74, 108, 173);
const QColor Done(46, 139, 87);
const QColor Waiting(200, 205, 215);
const QColor Accent(230, 140, 30);

// A window: title bar, frame and a white body; returns the body.
QRectF window(QPainter &p, const QRectF &r)
{
    // The rounded frame is drawn first, and the pen-less 14-pixel title bar then covers its top
    // edge; the three white dots sit 10 pixels apart, starting 8 pixels inside the right edge.
    p.setPen(QPen(Frame, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Frame);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 14));
    p.setBrush(Qt::white);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.right() - 8 - 10 * i, r.top() + 7), 3, 3);
    // The body leaves the 14-pixel bar plus 4 pixels at the top and 4 pixels on the other sides:
    // the 300 x 200 window at (10, 10) gives a body from (14, 28) to (306, 206).
    return r.adjusted(4, 18, -4, -4);
}

// Text stand-ins: grey bars.
void textLines(QPainter &p, const QRectF &r, int lines, qreal step = 10)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Waiting);
    // A bar is drawn only while its 4-pixel height still fits inside r, so a short rectangle gets
    // fewer bars than asked: with r 40 high and a step of 10, the fifth bar would end at 44, so
    // only four are drawn.
    for (int i = 0; i < lines && r.top() + i * step + 4 <= r.bottom(); ++i) {
        // Every third bar is 60% of the width instead of 90%.
        const qreal width = r.width() * (i % 3 == 2 ? 0.6 : 0.9);
        p.drawRoundedRect(QRectF(r.left(), r.top() + i * step, width, 4), 2, 2);
    }
}

// A progress chart: a row of stage boxes joined by arrows, the first done.
void chart(QPainter &p, const QRectF &r, int stages, int done)
{
    const qreal gap = 8;
    // The boxes share the width that is left after the gaps: 158 pixels and 4 stages give (158 -
    // 24) / 4 = 33.5 per box.
    const qreal w = (r.width() - gap * (stages - 1)) / stages;
    for (int i = 0; i < stages; ++i) {
        const QRectF box(r.left() + i * (w + gap), r.top(), w, r.height());
        p.setPen(QPen(Frame, 1));
        // The first done boxes are filled green and ticked, so a done at or above stages fills
        // every box.
        p.setBrush(i < done ? Done : Light);
        p.drawRoundedRect(box, 3, 3);
        if (i < done) {
            p.setPen(QPen(Qt::white, 2));
            const QPointF c = box.center();
            p.drawPolyline(QPolygonF{c + QPointF(-5, 0), c + QPointF(-1, 4), c + QPointF(6, -5)});
        }
        // Every box but the last gets a line across the gap to its right, inset one pixel at each
        // end.
        if (i + 1 < stages) {
            p.setPen(QPen(Line, 1.5));
            const qreal y = box.center().y();
            p.drawLine(QPointF(box.right() + 1, y), QPointF(box.right() + gap - 1, y));
        }
    }
}

// A sheet of paper with lines, a folded corner and a coloured band.
void sheet(QPainter &p, const QRectF &r, const QColor &band)
{
    // The outline cuts a 12-pixel diagonal off the top-right corner to show the fold, and
    // closeSubpath draws the left edge back to the start.
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 12, r.top());
    path.lineTo(r.right(), r.top() + 12);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(QPen(Frame, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setBrush(band);
    p.setPen(Qt::NoPen);
    // The band is 45% of the width and starts 8 below the top; the text bars start at 24 to stay
    // clear of it.
    p.drawRect(QRectF(r.left() + 6, r.top() + 8, r.width() * 0.45, 8));
    textLines(p, r.adjusted(6, 24, -8, -6), 8, 9);
}

// An envelope.
void envelope(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(Frame, 1.5));
    p.setBrush(QColor(255, 250, 235));
    p.drawRect(r);
    // The flap runs from both top corners to a point 2 pixels below the centre; as a polyline it
    // is stroked but not filled.
    p.drawPolyline(QPolygonF{r.topLeft(), QPointF(r.center().x(), r.center().y() + 2), r.topRight()});
}

// A person: head and shoulders.
void person(QPainter &p, const QPointF &at, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The head is a circle of radius 7 centred 10 above at; the shoulders are the upper half of a
    // 24 x 22 ellipse, since drawChord takes sixteenths of a degree and 180 * 16 is a half-turn.
    p.drawEllipse(at + QPointF(0, -10), 7, 7);
    p.drawChord(QRectF(at.x() - 12, at.y(), 24, 22), 0, 180 * 16);
}

void arrow(QPainter &p, const QPointF &from, const QPointF &to, const QColor &colour = Accent)
{
    p.setPen(QPen(colour, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Both wings start at the tip because back points from to towards from; turning it 30 degrees
    // either way, with each wing 9 long, makes the open head.
    const QLineF back(to, from);
    QLineF wing1 = back;
    wing1.setLength(9);
    wing1.setAngle(back.angle() + 30);
    QLineF wing2 = back;
    wing2.setLength(9);
    wing2.setAngle(back.angle() - 30);
    p.drawLine(wing1);
    p.drawLine(wing2);
}

// A list: header band and rows, one of them selected.
void list(QPainter &p, const QRectF &r, int rows, int selected, int columns = 1)
{
    p.setPen(QPen(Line, 1));
    p.setBrush(Light);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 10));
    for (int i = 0; i < rows; ++i) {
        // Rows are 10 high on a 12-pixel pitch below the 10-pixel header and a 2-pixel gap, so row
        // i ends 22 + 12i below r's top.
        const QRectF row(r.left(), r.top() + 12 + i * 12, r.width(), 10);
        // A row that would pass r's bottom ends the list, so rows is only an upper bound: in
        // stages() the list is 46 high, and its third row ends exactly at 46 and still fits.
        if (row.bottom() > r.bottom())
            break;
        // A selected value outside the drawn rows highlights nothing.
        if (i == selected) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(190, 210, 245));
            p.drawRect(row);
        }
        // Each column gets an equal share of the width and a single text bar, inset 3 pixels from
        // the left and 8 pixels narrower than the column.
        const qreal cw = r.width() / columns;
        for (int c = 0; c < columns; ++c)
            textLines(p, QRectF(row.left() + 3 + c * cw, row.top() + 3, cw - 8, 4), 1);
    }
}

void welcome(QPainter &p)
{
    const QRectF body = window(p, QRectF(10, 10, 300, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(Light);
    p.drawRect(QRectF(body.left(), body.top(), body.width(), 14));
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i == 0 ? Done : Line);
        p.drawRoundedRect(QRectF(body.left() + 4 + i * 22, body.top() + 2, 16, 10), 2, 2);
    }
    // A height of 150 holds all ten rows, because the tenth row ends at 130.
    list(p, QRectF(body.left(), body.top() + 20, 120, 150), 10, 2);
    textLines(p, QRectF(body.left() + 130, body.top() + 22, 150, 60), 5);
    // From the body's left edge at 14, the chart spans x 144 to 302, inside the body's right edge
    // at 306.
    chart(p, QRectF(body.left() + 130, body.top() + 110, 158, 30), 4, 2);
}

void addOrder(QPainter &p)
{
    const QRectF body = window(p, QRectF(30, 10, 260, 200));
    for (int i = 0; i < 4; ++i) {
        // The step circles are 65 apart; each connector runs from 11 to 54 right of a centre, so
        // it ends 11 short of the next centre, just clear of its 10-pixel radius.
        const QPointF c(body.left() + 30 + i * 65, body.top() + 16);
        p.setPen(QPen(Frame, 1.5));
        p.setBrush(i < 2 ? Done : Light);
        p.drawEllipse(c, 10, 10);
        if (i < 3) {
            p.setPen(QPen(Line, 2));
            p.drawLine(c + QPointF(11, 0), c + QPointF(54, 0));
        }
    }
    list(p, QRectF(body.left() + 10, body.top() + 40, body.width() - 20, 90), 6, 1, 3);
    p.setPen(QPen(Frame, 1));
    p.setBrush(Light);
    // The two 48-wide buttons are 8 apart, and the green one ends 8 short of the body's right
    // edge.
    p.drawRoundedRect(QRectF(body.right() - 110, body.bottom() - 24, 48, 18), 3, 3);
    p.setBrush(Done);
    p.drawRoundedRect(QRectF(body.right() - 56, body.bottom() - 24, 48, 18), 3, 3);
}

void quote(QPainter &p)
{
    sheet(p, QRectF(25, 30, 100, 140), Accent);
    arrow(p, QPointF(140, 100), QPointF(185, 100));
    sheet(p, QRectF(195, 30, 100, 140), Done);
    p.setPen(QPen(Frame, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(80, 150, 110, 52));
    textLines(p, QRectF(86, 156, 98, 44), 4, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 210, 245));
    // The highlight is painted after the text bars, so it covers the third bar (at y 180) instead
    // of lying behind it.
    p.drawRect(QRectF(82, 176, 106, 10));
}

void progress(QPainter &p)
{
    const QRectF body = window(p, QRectF(10, 10, 300, 90));
    // Five stages over 272 pixels give boxes (272 - 32) / 5 = 48 wide, and the tip's sum repeats
    // that arithmetic to land 20 pixels into the third box, at (156, 68).
    chart(p, QRectF(body.left() + 10, body.top() + 18, body.width() - 20, 32), 5, 2);
    // The pointer double-clicking the third stage.
    const QPointF tip(body.left() + 10 + 2 * ((body.width() - 20 - 32) / 5 + 8) + 20, body.top() + 40);
    QPainterPath pointer;
    pointer.moveTo(tip);
    pointer.lineTo(tip + QPointF(0, 16));
    pointer.lineTo(tip + QPointF(4, 12));
    pointer.lineTo(tip + QPointF(8, 19));
    pointer.lineTo(tip + QPointF(10, 18));
    pointer.lineTo(tip + QPointF(7, 11));
    pointer.lineTo(tip + QPointF(12, 11));
    pointer.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(pointer);
    // The mail window starts at y 110, below the chart window, which ends at 100.
    const QRectF mail = window(p, QRectF(60, 110, 200, 100));
    envelope(p, QRectF(mail.left() + 8, mail.top() + 8, 40, 26));
    textLines(p, QRectF(mail.left() + 56, mail.top() + 8, 130, 40), 4);
    p.setPen(QPen(Frame, 1));
    p.setBrush(Done);
    p.drawRoundedRect(QRectF(mail.right() - 110, mail.bottom() - 20, 50, 16), 3, 3);
    p.setBrush(Light);
    p.drawRoundedRect(QRectF(mail.right() - 55, mail.bottom() - 20, 50, 16), 3, 3);
}

void products(QPainter &p)
{
    sheet(p, QRectF(15, 50, 70, 100), Line);
    arrow(p, QPointF(92, 100), QPointF(125, 100));
    const QRectF body = window(p, QRectF(135, 10, 175, 200));
    // A height of 170 holds all 13 rows, the last ending at 166.
    list(p, QRectF(body.left() + 4, body.top() + 6, body.width() - 8, 170), 13, 4, 3);
}

void notify(QPainter &p)
{
    sheet(p, QRectF(20, 35, 95, 130), Done);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawRoundedRect(QRectF(60, 135, 48, 22), 3, 3);
    // Both arrows start at (125, 100) and fan out to one envelope each; the upper envelope leads
    // to a single person, the lower to two.
    arrow(p, QPointF(125, 100), QPointF(165, 60));
    arrow(p, QPointF(125, 100), QPointF(165, 140));
    envelope(p, QRectF(175, 40, 44, 30));
    envelope(p, QRectF(175, 125, 44, 30));
    person(p, QPointF(260, 55), Line);
    person(p, QPointF(250, 140), Done);
    person(p, QPointF(280, 140), Done);
}

void stages(QPainter &p)
{
    const QRectF body = window(p, QRectF(10, 10, 300, 200));
    chart(p, QRectF(body.left() + 10, body.top() + 20, 100, 30), 2, 1);
    // The long chart has (272 - 48) / 7 = 32 pixels per box.
    chart(p, QRectF(body.left() + 10, body.top() + 80, body.width() - 20, 30), 7, 3);
    list(p, QRectF(body.left() + 10, body.top() + 128, body.width() - 20, 46), 3, 0);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The folder is not created here, so it must already exist; otherwise the first save fails and
    // the program returns 1.
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // This order fixes the file names: welcome becomes tutorial1.png and stages becomes
    // tutorial7.png.
    const std::function<void(QPainter &)> pages[] = {welcome, addOrder, quote, progress, products, notify, stages};
    int n = 0;
    for (const auto &draw : pages) {
        QImage image(PictureSize, QImage::Format_ARGB32);
        image.fill(QColor(250, 251, 253));
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
        // The painter is ended before the image is saved, so painting is finished when the file is
        // written.
        p.end();
        // The pre-increment numbers the files from 1; the first failed save stops the run and
        // leaves the pictures already written in place.
        if (!image.save(folder.filePath(QStringLiteral("tutorial%1.png").arg(++n)), "PNG"))
            return 1;
    }
    return 0;
}
