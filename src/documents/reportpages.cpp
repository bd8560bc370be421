/*
 * Stores laid-out report pages as packed byte arrays, rebuilds one page's items on request and
 * draws such items with a QPainter. append writes each item as a parts byte, a style index, a box
 * and a top, then its text and image reference. A box or top is written as an index, or as its raw
 * bits once its table is full. page reads the same fields back in the same order. Fonts, colours,
 * images, styles, boxes and tops live in tables that are only appended to, and the packed indexes
 * point into them, so a packed page is only meaningful together with the tables it was packed
 * against.
 */
#include "documents/reportpages.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

QPageLayout ReportPages::pageLayout() const
{
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(0, 0, 0, 0));
}

namespace {

// What an item holds besides its style, box and top.
enum PackedParts : quint8 { HasText = 1, HasImage = 2 };

// A table index that stands for "the value follows": a table is full.
constexpr quint16 Unindexed = 0xffff;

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
        // Copies the value's bytes as they lie in memory, so Unpacker::take must read the same
        // type at the same position.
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

    // Seven bits a byte, the lowest first.
    void packCount(quint32 n)
    {
        // For example, 400 packs as 0x90 (its low seven bits, 16, with the continue bit set)
        // followed by 0x03. Values under 128 take one byte.
        while (n >= 0x80) {
            bytes_.push_back(char((n & 0x7f) | 0x80));
            n >>= 7;
        }
        bytes_.push_back(char(n));
    }

    // Latin-1 texts (most of a listing's) one byte a character; others as
    // they are held. The lowest bit of the count tells which.
    void packText(const QString &text)
    {
        const QChar *chars = text.constData();
        const qsizetype size = text.size();
        const bool narrow = std::all_of(chars, chars + size, [](QChar c) { return c.unicode() < 0x100; });
        // The size is shifted up one bit to make room for the flag: a narrow five-character text
        // packs its count as 10, a wide one as 11.
        packCount(quint32(size) << 1 | (narrow ? 0 : 1));
        if (narrow) {
            for (qsizetype i = 0; i < size; ++i)
                bytes_.push_back(char(chars[i].unicode()));
        } else {
            const auto *at = reinterpret_cast<const char *>(chars);
            bytes_.insert(bytes_.end(), at, at + size * qsizetype(sizeof(QChar)));
        }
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
        // memcpy is used rather than a cast because the values follow one another without padding,
        // so at_ is often not aligned for T.
        T value;
        std::memcpy(&value, at_, sizeof value);
        at_ += sizeof value;
        return value;
    }

    QRectF takeRect()
    {
        // Each coordinate is read into its own variable because the evaluation order of a call's
        // arguments is unspecified; only the last take sits inside the call.
        const double x = take<double>();
        const double y = take<double>();
        const double w = take<double>();
        return QRectF(x, y, w, take<double>());
    }

    quint32 takeCount()
    {
        quint32 n = 0;
        for (int shift = 0;; shift += 7) {
            const auto byte = quint8(*at_++);
            n |= quint32(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                return n;
        }
    }

    QString takeText()
    {
        const quint32 count = takeCount();
        const qsizetype size = qsizetype(count >> 1);
        // An even count means one Latin-1 byte per character; an odd count means raw QChar units.
        if (!(count & 1)) {
            QString text = QString::fromLatin1(at_, size);
            at_ += size;
            return text;
        }
        QString text(reinterpret_cast<const QChar *>(at_), size);
        at_ += size * qsizetype(sizeof(QChar));
        return text;
    }

private:
    const char *at_;
    const char *end_;
};

template <typename T>
quint32 indexIn(QList<T> &table, const T &value)
{
    // A report draws with a handful of fonts, colours and styles, mostly the
    // last one used again.
    for (qsizetype i = table.size() - 1; i >= 0; --i)
        if (table[i] == value)
            return quint32(i);
    table.append(value);
    return quint32(table.size() - 1);
}

// The index of value in table, added when new; Unindexed once the table is
// full.
template <typename T>
quint16 indexOf(QList<T> &table, QHash<T, quint16> &index, const T &value)
{
    if (const auto found = index.constFind(value); found != index.cend())
        return *found;
    // A value already met reuses its index. New values are appended until the table holds 65535
    // entries; after that, every new value gets Unindexed and is packed in full.
    if (table.size() >= Unindexed)
        return Unindexed;
    table.append(value);
    index.insert(value, quint16(table.size() - 1));
    return quint16(table.size() - 1);
}

} // namespace

quint16 ReportPages::fontIndex(const QFont &font)
{
    // Mostly the very font of an earlier item: known without comparing.
    for (qsizetype i = fonts_.size() - 1; i >= 0; --i)
        if (fonts_[i].isCopyOf(font))
            return quint16(i);
    // Not a copy of any stored font: indexIn compares by value, so an equal font that was built
    // separately still shares an entry.
    return quint16(indexIn(fonts_, font));
}

quint16 ReportPages::colourIndex(const QColor &colour)
{
    return quint16(indexIn(colours_, colour));
}

quint32 ReportPages::imageIndex(const QImage &image)
{
    // Images are matched by cacheKey, so copies of one image share an entry, while an identical
    // image loaded again gets its own.
    for (qsizetype i = images_.size() - 1; i >= 0; --i)
        if (images_[i].cacheKey() == image.cacheKey())
            return quint32(i);
    images_.append(image);
    return quint32(images_.size() - 1);
}

quint16 ReportPages::styleIndex(const Style &style)
{
    return quint16(indexIn(styles_, style));
}

void ReportPages::append(const ReportPage &page)
{
    // One buffer per thread, cleared but not freed, so its capacity carries over from page to
    // page.
    static thread_local Packer out;
    out.clear();
    for (const PageItem &item : page.items) {
        quint8 parts = 0;
        if (!item.text.isEmpty())
            parts |= HasText;
        // A non-null source alone also marks an image, so an item with a null image but a source
        // rectangle still stores both.
        if (!item.image.isNull() || !item.source.isNull())
            parts |= HasImage;
        out.pack(parts);
        out.pack(styleIndex({quint8(item.kind), fontIndex(item.font), colourIndex(item.colour),
                             colourIndex(item.fillColour), quint16(item.alignment.toInt()), item.penWidth}));
        // The bits are compared and hashed rather than the doubles, so values are kept exactly and
        // 0.0 and -0.0 stay apart.
        const Box box{std::bit_cast<quint64>(item.rect.x()), std::bit_cast<quint64>(item.rect.width()),
                      std::bit_cast<quint64>(item.rect.height())};
        const quint16 boxAt = indexOf(boxes_, boxIndex_, box);
        out.pack(boxAt);
        if (boxAt == Unindexed) {
            out.pack(box.left);
            out.pack(box.width);
            out.pack(box.height);
        }
        // The top is indexed on its own: rows move down the page while a column's box repeats, so
        // keeping them apart keeps the box table small.
        const auto top = std::bit_cast<quint64>(item.rect.y());
        const quint16 topAt = indexOf(tops_, topIndex_, top);
        out.pack(topAt);
        if (topAt == Unindexed)
            out.pack(top);
        if (parts & HasText)
            out.packText(item.text);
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
        const auto parts = in.take<quint8>();
        // Reads must follow append's order exactly: parts, style, box, top, then the text and the
        // image as parts says.
        const Style &style = styles_[in.take<quint16>()];
        item.kind = PageItem::Kind(style.kind);
        item.font = fonts_[style.font];
        item.colour = colours_[style.colour];
        item.fillColour = colours_[style.fill];
        item.alignment = Qt::Alignment::fromInt(style.alignment);
        item.penWidth = style.penWidth;
        const quint16 boxAt = in.take<quint16>();
        Box box;
        if (boxAt == Unindexed) {
            box.left = in.take<quint64>();
            box.width = in.take<quint64>();
            box.height = in.take<quint64>();
        } else {
            box = boxes_[boxAt];
        }
        const quint16 topAt = in.take<quint16>();
        const quint64 top = topAt == Unindexed ? in.take<quint64>() : tops_[topAt];
        item.rect = QRectF(std::bit_cast<double>(box.left), std::bit_cast<double>(top), std::bit_cast<double>(box.width),
                           std::bit_cast<double>(box.height));
        if (parts & HasText)
            item.text = in.takeText();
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
    // Report units are 1/96 inch. On a 300 dpi printer the scale is 3.125, so 96 units cover 300
    // device pixels, one inch.
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
}

void PaintReportPage(QPainter &painter, const ReportPage &page)
{
    // The painter's state is saved and restored so that the hints, pen, brush and font set here do
    // not reach the caller.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Text:
            painter.setFont(item.font);
            painter.setPen(item.colour);
            // Always single-line and top-aligned with no clipping: a text wider than its box runs
            // past it rather than being cut.
            painter.drawText(item.rect, int(item.alignment | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                             item.text);
            break;
        case PageItem::Line: {
            QPen pen(item.colour, item.penWidth);
            // A flat cap ends the line exactly at its end points instead of half a pen width
            // beyond them.
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        }
        case PageItem::Rectangle: {
            QPen pen(item.colour, item.penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            // In Qt a pen of width 0 draws a one-pixel cosmetic outline, so width 0 is turned into
            // no outline at all here.
            painter.setPen(item.penWidth > 0 ? pen : QPen(Qt::NoPen));
            // An invalid fill colour, which is the default, leaves the inside unpainted.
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
