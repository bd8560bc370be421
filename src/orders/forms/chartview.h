#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QList>
#include <QRgb>

class TGraphicalStateChart;

// Shows a progress chart's bitmap. The chart paints on bitmap(); the view
// shows it inset by a margin, scrolls it when it is taller than the view,
// and reports mouse presses, double-clicks and movement in bitmap
// coordinates. Whoever paints calls bitmapChanged() afterwards.
//
// A view given a chart's stages (showStages) also works from the keyboard:
// the arrow keys, Home and End move a selection between the stages, shown
// with a focus mark, and Return or Space act as a double-click on the
// selected stage. Screen readers see the stages as a list of items with
// their titles and states.
class ChartView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit ChartView(QWidget *parent = nullptr, bool scrollable = true);

    // One stage as the view knows it, copied when the chart is painted so
    // that the view never holds on to a chart a reload frees.
    struct Stage {
        int entry = -1; // the stage's position in its chart
        QRect box;      // in bitmap coordinates
        QString name;
        QString state;
    };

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

    // Takes the painted stages of chart (none without one). chartKey tells
    // whose chart it is: the selection stays across repaints of the same
    // chart and starts afresh on another.
    void showStages(const TGraphicalStateChart *chart, int chartKey);
    const QList<Stage> &stages() const { return stages_; }
    // Index into stages(), -1 for none.
    int selectedStage() const { return selected_; }
    void selectStage(int index);

signals:
    void bitmapMouseDown(Qt::MouseButton button, bool doubleClick, const QPoint &point);
    // The keyboard moved the selection to that entry of the chart.
    void stageSelected(int entry);
    void bitmapMouseMove(const QPoint &point);
    // The view changed its size; the owner lays the chart out again.
    void resized();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void updateScrollRange();
    void scrollToSelection();
    void tellSelection();

    QImage bitmap_;
    QList<Stage> stages_;
    int chartKey_ = -1;
    int selected_ = -1;
    // Where the keyboard starts when nothing is selected: the stage to work next.
    int startStage_ = 0;
    int inset_ = 0;
    QRgb surround_ = 0xFFFFFFFF;
};
