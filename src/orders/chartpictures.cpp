// The picture list of the progress charts. The pictures are drawn here rather
// than shipped as files: they are small, and drawing keeps them sharp and
// free of anybody else's artwork.

#include "chartpainting.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QImage envelope(QRgb paper, QRgb edge)
{
    QImage img = blank(18, 15);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(0.5, 1.5, 17.0, 12.0);
    p.setPen(QPen(QColor::fromRgba(edge), 1.0));
    p.setBrush(QColor::fromRgba(paper));
    p.drawRoundedRect(body, 1.0, 1.0);
    // The flap: two lines from the upper corners meeting below the middle.
    QPainterPath flap;
    flap.moveTo(1.0, 2.0);
    flap.lineTo(9.0, 8.5);
    flap.lineTo(17.0, 2.0);
    p.setBrush(Qt::NoBrush);
    p.drawPath(flap);
    // The lower folds, fainter.
    QColor fold = QColor::fromRgba(edge);
    fold.setAlpha(110);
    p.setPen(QPen(fold, 1.0));
    p.drawLine(QPointF(1.5, 13.0), QPointF(7.0, 7.0));
    p.drawLine(QPointF(16.5, 13.0), QPointF(11.0, 7.0));
    return img;
}

QImage tick(int w, int h, qreal stroke)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(w * 0.16, h * 0.55);
    path.lineTo(w * 0.40, h * 0.82);
    path.lineTo(w * 0.86, h * 0.16);
    // A dark rim under a lighter stroke reads on every box colour.
    p.setPen(QPen(QColor(0x1E, 0x6B, 0x26), stroke + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(QColor(0x3C, 0xB0, 0x45), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return img;
}

QImage cross()
{
    QImage img = blank(16, 14);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QLineF a(3.0, 2.5, 13.0, 11.5);
    const QLineF b(13.0, 2.5, 3.0, 11.5);
    p.setPen(QPen(QColor(0x8A, 0x10, 0x16), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a);
    p.drawLine(b);
    p.setPen(QPen(QColor(0xE0, 0x2A, 0x33), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a);
    p.drawLine(b);
    return img;
}

const std::array<QImage, ChartPictureCount> &pictures()
{
    static const std::array<QImage, ChartPictureCount> list = {
        envelope(0xFFFFFFFF, 0xFF4B5B8A),
        tick(24, 21, 3.0),
        tick(28, 23, 4.0),
        envelope(0xFFF6C6CB, 0xFFA13B45),
        cross(),
    };
    return list;
}

} // namespace

const QImage &ChartPicture(int index)
{
    static const QImage none;
    if (index < 0 || index >= ChartPictureCount)
        return none;
    return pictures()[std::size_t(index)];
}
