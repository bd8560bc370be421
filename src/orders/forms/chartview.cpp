#include "chartview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

ChartView::ChartView(QWidget *parent, bool scrollable)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there when it scrolls at all: a bar that comes and goes would
    // change the width the chart is laid out for, and with it the height.
    setVerticalScrollBarPolicy(scrollable ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
}

void ChartView::setInset(int pixels)
{
    inset_ = qMax(0, pixels);
    updateScrollRange();
    viewport()->update();
}

void ChartView::setSurround(QRgb colour)
{
    if (colour == surround_)
        return;
    surround_ = colour;
    QPalette pal = verticalScrollBar()->palette();
    const QColor c = QColor::fromRgb(qRed(colour), qGreen(colour), qBlue(colour));
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button, QPalette::Light,
                                     QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        pal.setColor(role, role == QPalette::Window || role == QPalette::Base || role == QPalette::Button
                               ? c
                               : c.darker(role == QPalette::Light || role == QPalette::Midlight ? 90 : 130));
    verticalScrollBar()->setPalette(pal);
    viewport()->update();
}

QSize ChartView::bitmapRoom() const
{
    const QSize v = viewport()->size();
    return QSize(qMax(0, v.width() - 2 * inset_), qMax(0, v.height() - 2 * inset_));
}

void ChartView::bitmapChanged()
{
    updateScrollRange();
    viewport()->update();
}

void ChartView::updateScrollRange()
{
    QScrollBar *bar = verticalScrollBar();
    const int page = viewport()->height();
    bar->setPageStep(qMax(1, page));
    bar->setRange(0, qMax(0, bitmap_.height() + 2 * inset_ - page));
}

QPoint ChartView::toBitmap(const QPoint &p) const
{
    return p - toViewport(QPoint(0, 0));
}

QPoint ChartView::toViewport(const QPoint &p) const
{
    return p + QPoint(inset_, inset_ - verticalScrollBar()->value());
}

void ChartView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), QColor::fromRgba(surround_ | 0xFF000000));
    if (!bitmap_.isNull())
        p.drawImage(toViewport(QPoint(0, 0)), bitmap_);
}

void ChartView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    emit resized();
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    emit bitmapMouseDown(event->button(), false, toBitmap(event->position().toPoint()));
}

void ChartView::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit bitmapMouseDown(event->button(), true, toBitmap(event->position().toPoint()));
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    emit bitmapMouseMove(toBitmap(event->position().toPoint()));
}

void ChartView::scrollContentsBy(int, int)
{
    viewport()->update();
}
