#include "programimages.h"

#include "core/translation.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// The logo is drawn rather than shipped: a rounded blue tile with the
// initial, and the product name beside it.
QPixmap drawLogo(QSize size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int tile = size.height();
    QLinearGradient g(0, 0, 0, tile);
    g.setColorAt(0, QColor(0x2f, 0x6f, 0xc0));
    g.setColorAt(1, QColor(0x1b, 0x46, 0x86));
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, tile - 2, tile - 2), tile / 5.0, tile / 5.0);
    p.fillPath(path, g);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(tile * 0.62));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, tile, tile), Qt::AlignCenter, QStringLiteral("P"));
    f.setPixelSize(int(tile * 0.45));
    p.setFont(f);
    p.setPen(QColor(0x1b, 0x46, 0x86));
    p.drawText(QRect(tile + tile / 5, 0, size.width() - tile, tile), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Purvexa"));
    return pm;
}

// The top bar's e-mail picture: an envelope, the caption, and a plain band
// where the account's name is written. Rows 50 to 70 stay plain, since the
// name is cleared with a copy of them.
QPixmap drawTopEmail()
{
    QPixmap pm(232, 72);
    pm.fill(QColor(0xf4, 0xf7, 0xfb));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF envelope(6, 22, 32, 22);
    p.setPen(QPen(QColor(0x1b, 0x46, 0x86), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(envelope);
    p.drawLine(envelope.topLeft(), envelope.center());
    p.drawLine(envelope.topRight(), envelope.center());
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(0x55, 0x5f, 0x6d));
    p.drawText(QRect(46, 2, 180, 16), Qt::AlignLeft | Qt::AlignVCenter, TranslateText("Email Account:"));
    return pm;
}

} // namespace

QPixmap ProgramResourceImage(const QString &name)
{
    if (name == QLatin1String("LOGO_SMALL_SIZE"))
        return drawLogo(QSize(240, 64));
    if (name == QLatin1String("REPORT_LOGO"))
        return drawLogo(QSize(300, 80));
    if (name == QLatin1String("TOP_EMAIL"))
        return drawTopEmail();
    return QPixmap();
}
