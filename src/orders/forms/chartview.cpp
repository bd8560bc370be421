/*
 * ChartView shows a bitmap painted elsewhere inside a vertically scrolling area, offset by the
 * inset and the scroll position; toViewport and toBitmap convert points between the two. Mouse
 * events are turned into bitmap coordinates and re-emitted as signals. showStages copies a chart's
 * painted stages so that keys can move a selection between them and act on it. The selection is
 * drawn as a focus rectangle and announced to accessibility clients. The scroll range depends on
 * the bitmap height, the inset and the viewport height, so it is recomputed whenever any of them
 * changes.
 */
#include "chartview.h"

#include "orders/forms/chartaccessible.h"
#include "orders/progresschart.h"
#include "orders/stagestatus.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

ChartView::ChartView(QWidget *parent, bool scrollable)
    : QAbstractScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there when it scrolls at all: a bar that comes and goes would
    // change the width the chart is laid out for, and with it the height.
    setVerticalScrollBarPolicy(scrollable ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Needed so that mouseMoveEvent, and with it bitmapMouseMove, fires without a button held.
    viewport()->setMouseTracking(true);
    // paintEvent fills its whole update rectangle itself.
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(20);
    InstallChartAccessibility();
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
    // Window, Base and Button take the colour itself; Light and Midlight use darker(90), which in
    // Qt gives a lighter shade; Mid, Dark and Shadow use darker(130). fromRgb drops the alpha.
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
    // Clamped so that a view narrower than twice the inset reports zero, not a negative size.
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
    // For example, a 500-pixel bitmap, an inset of 8 and a 300-pixel viewport give a maximum of
    // 500 + 16 - 300 = 216; a bitmap that fits gives 0, so there is nothing to scroll.
    bar->setRange(0, qMax(0, bitmap_.height() + 2 * inset_ - page));
}

QPoint ChartView::toBitmap(const QPoint &p) const
{
    return p - toViewport(QPoint(0, 0));
}

QPoint ChartView::toViewport(const QPoint &p) const
{
    // With an inset of 8 scrolled down by 40, bitmap (0,0) lands at viewport (8,-32); toBitmap
    // subtracts this same offset.
    return p + QPoint(inset_, inset_ - verticalScrollBar()->value());
}

void ChartView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    // Forced opaque so the fill covers the old pixels even when surround_ has no alpha.
    p.fillRect(event->rect(), QColor::fromRgba(surround_ | 0xFF000000));
    if (!bitmap_.isNull())
        p.drawImage(toViewport(QPoint(0, 0)), bitmap_);
    if (hasFocus() && selected_ >= 0) {
        // Outside the box, clear of the highlight hovering draws round it.
        const QRect &box = stages_.at(selected_).box;
        QStyleOptionFocusRect mark;
        mark.initFrom(this);
        mark.rect = QRect(toViewport(box.topLeft()), box.size()).adjusted(-4, -4, 4, 4);
        mark.backgroundColor = QColor::fromRgba(surround_);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &mark, &p, this);
    }
}

void ChartView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    // The scroll range is already updated before the owner is told to lay the chart out again.
    emit resized();
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = toBitmap(event->position().toPoint());
    // The keys go on from the stage clicked.
    for (int i = 0; i < stages_.size(); ++i)
        if (stages_.at(i).box.contains(at))
            selectStage(i);
    emit bitmapMouseDown(event->button(), false, at);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit bitmapMouseDown(event->button(), true, toBitmap(event->position().toPoint()));
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    emit bitmapMouseMove(toBitmap(event->position().toPoint()));
}

void ChartView::showStages(const TGraphicalStateChart *chart, int chartKey)
{
    // Kept before the clear, to restore the selection and to detect a changed state text
    // afterwards.
    const int wasEntry = selected_ >= 0 ? stages_.at(selected_).entry : -1;
    const QString wasState = selected_ >= 0 ? stages_.at(selected_).state : QString();
    stages_.clear();
    selected_ = -1;
    startStage_ = -1;
    if (chart) {
        for (int i = 0; i < chart->count(); ++i) {
            const TGraphicalState &s = chart->stage(i);
            // Only what is painted can be acted on.
            if (s.BoxRect.isEmpty() || s.StageTitle.isEmpty())
                continue;
            // An index into stages_, not a chart entry: the first painted stage that is not
            // Completed.
            if (startStage_ < 0 && !s.Completed)
                startStage_ = int(stages_.size());
            stages_.append({i, s.BoxRect, s.StageTitle, StageStateText(*chart, i)});
        }
    }
    // Falls back to the first stage when every painted stage is completed or none is painted.
    startStage_ = qMax(0, startStage_);
    if (chartKey == chartKey_) {
        // The selection is matched by chart entry. If that entry is no longer painted, selected_
        // stays -1.
        for (int i = 0; i < stages_.size(); ++i)
            if (stages_.at(i).entry == wasEntry)
                selected_ = i;
    }
    chartKey_ = chartKey;
    // What a key just did to the selected stage is read out.
    if (selected_ >= 0 && hasFocus() && stages_.at(selected_).state != wasState && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        changed.setChild(selected_);
        QAccessible::updateAccessibility(&changed);
    }
    viewport()->update();
}

void ChartView::selectStage(int index)
{
    if (stages_.isEmpty())
        return;
    // Clamped, so Up on the first stage or Down on the last lands on the current index and returns
    // without a signal.
    index = qBound(0, index, int(stages_.size()) - 1);
    if (index == selected_)
        return;
    selected_ = index;
    scrollToSelection();
    viewport()->update();
    // Emits the chart entry, not the index into stages_.
    emit stageSelected(stages_.at(index).entry);
    tellSelection();
}

void ChartView::scrollToSelection()
{
    if (selected_ < 0)
        return;
    const QRect &box = stages_.at(selected_).box;
    // The box plus an inset-wide margin is brought into view.
    const QRect shown = QRect(toViewport(box.topLeft()), box.size()).adjusted(-inset_, -inset_, inset_, inset_);
    QScrollBar *bar = verticalScrollBar();
    // If the margin is 10 pixels above the top, the view scrolls up by 10. If its bottom is at 309
    // in a 300-pixel viewport, it scrolls down by 10.
    if (shown.top() < 0)
        bar->setValue(bar->value() + shown.top());
    else if (shown.bottom() >= viewport()->height())
        bar->setValue(bar->value() + shown.bottom() - viewport()->height() + 1);
}

void ChartView::tellSelection()
{
    if (selected_ < 0 || !hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(selected_);
    QAccessible::updateAccessibility(&focus);
}

void ChartView::keyPressEvent(QKeyEvent *event)
{
    // With no stages, keys fall back to the scroll area's own handling, such as scrolling.
    if (stages_.isEmpty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int last = int(stages_.size()) - 1;
    const int key = event->key();
    // Nothing selected yet: any of the keys first shows where it stands.
    if (selected_ < 0 && key != Qt::Key_Home && key != Qt::Key_End) {
        switch (key) {
        case Qt::Key_Left: case Qt::Key_Up: case Qt::Key_Right: case Qt::Key_Down:
        case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Space:
            selectStage(startStage_);
            return;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
        }
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        selectStage(selected_ - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        selectStage(selected_ + 1);
        break;
    case Qt::Key_Home:
        selectStage(0);
        break;
    case Qt::Key_End:
        selectStage(last);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // Exactly what a double-click in the middle of the box does.
        const QPoint at = stages_.at(selected_).box.center();
        emit bitmapMouseDown(Qt::LeftButton, true, at);
        break;
    }
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void ChartView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // A click picks its own stage; the keyboard arrives at the next to work.
    if (selected_ < 0 && event->reason() != Qt::MouseFocusReason)
        selectStage(startStage_);
    else
        tellSelection();
    viewport()->update();
}

void ChartView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Repaints so that the focus mark, drawn only while the view has focus, disappears.
    viewport()->update();
}

void ChartView::scrollContentsBy(int, int)
{
    // The deltas are ignored: paintEvent places the bitmap from the current scroll value, so a
    // full repaint is enough.
    viewport()->update();
}
