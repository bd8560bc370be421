#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPaintDevice;

// One drawing step of a prepared page, in report units (1/96 inch) from the
// paper's top left corner.
struct PageItem {
    enum Kind { Text, Line, Rectangle, Image };
    Kind kind = Text;
    // Text: the box of one line. Rectangle, Image: the box. Line: from the top
    // left to the bottom right.
    QRectF rect;
    QString text;
    QFont font;
    // Horizontal alignment of a text in its box.
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor colour = Qt::black;
    double penWidth = 1;
    QColor fillColour;
    QImage image;
    QRectF source; // the part of the image drawn
};

struct ReportPage {
    QList<PageItem> items;
};

// A report laid out into pages: what the preview shows, the printer prints
// and the exports write.
//
// A listing of a year can run to thousands of pages, so the pages are kept
// packed and a page's items are unpacked only while it is drawn: the fonts,
// colours, pictures and item styles once, the boxes and tops as indexes into
// tables of the values met, and texts of Latin-1 characters one byte a
// character; nothing is rounded. Copies share the pages.
struct ReportPages {
    QString reportTitle;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    bool previewMaximised = false;
    // The paper in report units, turned for landscape.
    QSizeF pageSize;

    int count() const { return int(packed_.size()); }
    // The items of a page as they were added; an empty page out of range.
    ReportPage page(int index) const;
    void append(const ReportPage &page);
    QPageLayout pageLayout() const;
    // The texts of a page in drawing order, one a line item.
    QStringList texts(int page) const;

private:
    // What an item is drawn with besides its box and text.
    struct Style {
        quint8 kind = 0;
        quint16 font = 0;
        quint16 colour = 0;
        quint16 fill = 0;
        quint16 alignment = 0;
        double penWidth = 1;
        bool operator==(const Style &) const = default;
    };
    // An item's box less its top, as the bits of its left, width and height
    // (kept exactly, the sign of a zero too): mostly a column's left and
    // width and a font's line height, so a report has few of them.
    struct Box {
        quint64 left = 0;
        quint64 width = 0;
        quint64 height = 0;
        bool operator==(const Box &) const = default;
        friend size_t qHash(const Box &box, size_t seed = 0) { return qHashMulti(seed, box.left, box.width, box.height); }
    };

    quint16 fontIndex(const QFont &font);
    quint16 colourIndex(const QColor &colour);
    quint32 imageIndex(const QImage &image);
    quint16 styleIndex(const Style &style);

    QList<QByteArray> packed_;
    QList<QFont> fonts_;
    QList<QColor> colours_;
    QList<QImage> images_;
    QList<Style> styles_;
    // The boxes and tops met, each once; the hashes find them while pages are
    // added.
    QList<Box> boxes_;
    QHash<Box, quint16> boxIndex_;
    QList<quint64> tops_;
    QHash<quint64, quint16> topIndex_;
};

// Draws a page with painter, which must map report units onto its device
// (UseReportUnits).
void PaintReportPage(QPainter &painter, const ReportPage &page);

// Scales painter from report units to the resolution of its device.
void UseReportUnits(QPainter &painter, const QPaintDevice &device);
