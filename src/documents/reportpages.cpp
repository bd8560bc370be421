#include "documents/reportpages.h"

#include <QPaintDevice>
#include <QPainter>

#include <cstring>
#include <vector>

QPageLayout ReportPages::pageLayout() const
{
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(0, 0, 0, 0));
}

namespace {

// What an item holds besides its kind, tables and box.
enum PackedParts : quint8 { HasText = 1, HasPenWidth = 2, HasImage = 4 };

// Packs into a buffer kept from page to page: a page of a listing holds
// hundreds of items, each packed in several small pieces.
class Packer
{
public:
    void clear() { bytes_.clear(); }
    QByteArray packed() const { return QByteArray(bytes_.data(), qsizetype(bytes_.size())); }

    template <typename T>
    void pack(T value)
    {
        const auto *at = reinterpret_cast<const char *>(&value);
        bytes_.insert(bytes_.end(), at, at + sizeof value);
    }

    void packRect(const QRectF &r)
    {
        pack(r.x());
        pack(r.y());
        pack(r.width());
        pack(r.height());
    }

    void packText(const QString &text)
    {
        pack(quint32(text.size()));
        const auto *at = reinterpret_cast<const char *>(text.constData());
        bytes_.insert(bytes_.end(), at, at + text.size() * qsizetype(sizeof(QChar)));
    }

private:
    std::vector<char> bytes_;
};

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
    // Mostly the very font of an earlier item: known without comparing.
    for (qsizetype i = fonts_.size() - 1; i >= 0; --i)
        if (fonts_[i].isCopyOf(font))
            return quint16(i);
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
    static thread_local Packer out;
    out.clear();
    for (const PageItem &item : page.items) {
        quint8 parts = 0;
        if (!item.text.isEmpty())
            parts |= HasText;
        if (item.penWidth != 1)
            parts |= HasPenWidth;
        if (!item.image.isNull() || !item.source.isNull())
            parts |= HasImage;
        out.pack(quint8(item.kind));
        out.pack(parts);
        out.pack(fontIndex(item.font));
        out.pack(colourIndex(item.colour));
        out.pack(colourIndex(item.fillColour));
        out.pack(quint16(item.alignment.toInt()));
        out.packRect(item.rect);
        if (parts & HasText)
            out.packText(item.text);
        if (parts & HasPenWidth)
            out.pack(item.penWidth);
        if (parts & HasImage) {
            out.pack(imageIndex(item.image));
            out.packRect(item.source);
        }
    }
    packed_.append(out.packed());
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
