// Draws the icons the contact manager shows for the program's two commands
// on its toolbars and menus: the program's and "New Purchase Order"'s. Run
// by the build; writes the three icon files into the folder it is given.

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QtEndian>

namespace {

// An order sheet; the new-order icon carries a plus in its corner.
QImage draw(int size, bool newOrder)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    p.setPen(QPen(QColor(31, 63, 122), unit));
    p.setBrush(QColor(240, 244, 252));
    p.drawRect(QRectF(2.5 * unit, 1.5 * unit, 10 * unit, 13 * unit));
    p.setPen(QPen(QColor(74, 108, 173), unit));
    for (int line = 0; line < 4; ++line) {
        const qreal y = (4.5 + 2.5 * line) * unit;
        p.drawLine(QPointF(4.5 * unit, y), QPointF(10.5 * unit, y));
    }
    if (newOrder) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(46, 139, 87));
        p.drawEllipse(QRectF(9 * unit, 9 * unit, 7 * unit, 7 * unit));
        p.setPen(QPen(Qt::white, 1.4 * unit));
        p.drawLine(QPointF(12.5 * unit, 10.5 * unit), QPointF(12.5 * unit, 14.5 * unit));
        p.drawLine(QPointF(10.5 * unit, 12.5 * unit), QPointF(14.5 * unit, 12.5 * unit));
    }
    return image;
}

// One picture in an icon file, held as PNG (as icon files may hold them).
bool writeIcon(const QString &path, const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return false;
    QByteArray ico;
    auto put16 = [&ico](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        ico.append(reinterpret_cast<const char *>(&le), 2);
    };
    auto put32 = [&ico](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        ico.append(reinterpret_cast<const char *>(&le), 4);
    };
    put16(0); // reserved
    put16(1); // an icon
    put16(1); // one picture
    ico.append(char(image.width() % 256));
    ico.append(char(image.height() % 256));
    ico.append(char(0)); // no palette
    ico.append(char(0));
    put16(1);  // colour planes
    put16(32); // bits per pixel
    put32(quint32(png.size()));
    put32(6 + 16); // where the picture starts
    ico.append(png);
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(ico) == ico.size() && file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    const QDir folder(arguments.at(1));
    const bool written = writeIcon(folder.filePath(QStringLiteral("KavelundPurvexa_16_256.ico")), draw(16, false))
        && writeIcon(folder.filePath(QStringLiteral("KavelundPurvexa_32_256.ico")), draw(32, false))
        && writeIcon(folder.filePath(QStringLiteral("KavelundPurvexa_neworder_16_256.ico")), draw(16, true));
    return written ? 0 : 1;
}
