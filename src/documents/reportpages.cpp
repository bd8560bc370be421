#include "documents/reportpages.h"

#include <QPaintDevice>
#include <QPainter>

QPageLayout ReportPages::pageLayout() const
{
    return QPageLayout(QPageSize(paper), orientation, QMarginsF(0, 0, 0, 0));
}

QStringList ReportPages::texts(int page) const
{
    QStringList out;
    if (page < 0 || page >= count())
        return out;
    for (const PageItem &item : pages[page].items)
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
