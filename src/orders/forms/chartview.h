#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QRgb>

// Shows a progress chart's bitmap. The chart paints on bitmap(); the view
// shows it inset by a margin, scrolls it when it is taller than the view,
// and reports mouse presses, double-clicks and movement in bitmap
// coordinates. Whoever paints calls bitmapChanged() afterwards.
class ChartView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr, bool scrollable = true);

    QImage *bitmap() { return &bitmap_; }
    const QImage &image() const { return bitmap_; }

    // Gap between the view's edge and the bitmap.
    void setInset(int pixels);
    int inset() const { return inset_; }
    // The colour around the bitmap and of the scroll bar.
    void setSurround(QRgb colour);
    QRgb surround() const { return surround_; }

    // The size a bitmap filling the view would have.
    QSize bitmapRoom() const;
    // After painting on the bitmap: adjusts the scrolling and shows it.
    void bitmapChanged();

    QPoint toBitmap(const QPoint &viewportPoint) const;
    QPoint toViewport(const QPoint &bitmapPoint) const;

signals:
    void bitmapMouseDown(Qt::MouseButton button, bool doubleClick, const QPoint &point);
    void bitmapMouseMove(const QPoint &point);
    // The view changed its size; the owner lays the chart out again.
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollRange();

    QImage bitmap_;
    int inset_ = 0;
    QRgb surround_ = 0xFFFFFFFF;
};
