#include "documents/reportpages.h"

#include <QPaintDevice>
#include <QPainter>

#include <cstring>

QPageLayout ReportPages::pageLayout() const
{
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(0, 0, 0, 0));
}

namespace {

// What an item holds besides its kind, tables and box.
enum PackedParts : quint8 { HasText = 1, HasPenWidth = 2, HasImage = 4 };

template <typename T>
void pack(QByteArray &out, T value)
{
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

void packRect(QByteArray &out, const QRectF &r)
{
    pack(out, r.x());
    pack(out, r.y());
    pack(out, r.width());
    pack(out, r.height());
}

class Unpacker
{
public:
    explicit Unpacker(const QByteArray &data)
        : at_(data.constData())
        , end_(data.constData() + data.size())
    {
    }

    bool atEnd() const { return at_ >= end_; }

    template <typename T>
    T take()
    {
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

    QRectF takeRect()
    {
        const double x = take<double>();
        const double y = take<double>();
        const double w = take<double>();
        return QRectF(x, y, w, take<double>());
    }

    QString takeText()
    {
        const auto length = take<quint32>();
        QString text(reinterpret_cast<const QChar *>(at_), qsizetype(length));
        at_ += qsizetype(length) * qsizetype(sizeof(QChar));
        return text;
    }

private:
    const char *at_;
    const char *end_;
};

template <typename T>
quint32 indexIn(QList<T> &table, const T &value)
{
    // A report draws with a handful of fonts and colours, mostly the last one
    // used again.
    for (qsizetype i = table.size() - 1; i >= 0; --i)
        if (table[i] == value)
            return quint32(i);
    table.append(value);
    return quint32(table.size() - 1);
}

} // namespace

quint16 ReportPages::fontIndex(const QFont &font)
{
    return quint16(indexIn(fonts_, font));
}

quint16 ReportPages::colourIndex(const QColor &colour)
{
    return quint16(indexIn(colours_, colour));
}

quint32 ReportPages::imageIndex(const QImage &image)
{
    for (qsizetype i = images_.size() - 1; i >= 0; --i)
        if (images_[i].cacheKey() == image.cacheKey())
            return quint32(i);
    images_.append(image);
    return quint32(images_.size() - 1);
}

void ReportPages::append(const ReportPage &page)
{
    QByteArray out;
    for (const PageItem &item : page.items) {
        quint8 parts = 0;
        if (!item.text.isEmpty())
            parts |= HasText;
        if (item.penWidth != 1)
            parts |= HasPenWidth;
        if (!item.image.isNull() || !item.source.isNull())
            parts |= HasImage;
        pack(out, quint8(item.kind));
        pack(out, parts);
        pack(out, fontIndex(item.font));
        pack(out, colourIndex(item.colour));
        pack(out, colourIndex(item.fillColour));
        pack(out, quint16(item.alignment.toInt()));
        packRect(out, item.rect);
        if (parts & HasText) {
            pack(out, quint32(item.text.size()));
            out.append(reinterpret_cast<const char *>(item.text.constData()), item.text.size() * qsizetype(sizeof(QChar)));
        }
        if (parts & HasPenWidth)
            pack(out, item.penWidth);
        if (parts & HasImage) {
            pack(out, imageIndex(item.image));
            packRect(out, item.source);
        }
    }
    out.squeeze();
    packed_.append(out);
}

ReportPage ReportPages::page(int index) const
{
    ReportPage page;
    if (index < 0 || index >= count())
        return page;
    Unpacker in(packed_[index]);
    while (!in.atEnd()) {
        PageItem item;
        item.kind = PageItem::Kind(in.take<quint8>());
        const auto parts = in.take<quint8>();
        item.font = fonts_[in.take<quint16>()];
        item.colour = colours_[in.take<quint16>()];
        item.fillColour = colours_[in.take<quint16>()];
        item.alignment = Qt::Alignment::fromInt(in.take<quint16>());
        item.rect = in.takeRect();
        if (parts & HasText)
            item.text = in.takeText();
        if (parts & HasPenWidth)
            item.penWidth = in.take<double>();
        if (parts & HasImage) {
            item.image = images_[in.take<quint32>()];
            item.source = in.takeRect();
        }
        page.items.append(std::move(item));
    }
    return page;
}

QStringList ReportPages::texts(int page) const
{
    QStringList out;
    for (const PageItem &item : this->page(page).items)
        if (item.kind == PageItem::Text)
            out << item.text;
    return out;
}

void UseReportUnits(QPainter &painter, const QPaintDevice &device)
{
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
}

void PaintReportPage(QPainter &painter, const ReportPage &page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Text:
            painter.setFont(item.font);
            painter.setPen(item.colour);
            painter.drawText(item.rect, int(item.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                             item.text);
            break;
        case PageItem::Line: {
            QPen pen(item.colour, item.penWidth);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        }
        case PageItem::Rectangle: {
            QPen pen(item.colour, item.penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(item.penWidth > 0 ? pen : QPen(Qt::NoPen));
            painter.setBrush(item.fillColour.isValid() ? QBrush(item.fillColour) : QBrush(Qt::NoBrush));
            painter.drawRect(item.rect);
            painter.setBrush(Qt::NoBrush);
            break;
        }
        case PageItem::Image:
            painter.drawImage(item.rect, item.image, item.source);
            break;
        }
    }
    painter.restore();
}
