// The view that shows a chart bitmap: where the bitmap sits, scrolling a
// bitmap taller than the view, and mouse events in bitmap coordinates.

#include "orders/forms/chartview.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Each test shows the view, waits until it is exposed and only then reads sizes, because the
// viewport's size is not final before that.
class TstChartView : public QObject
{
    Q_OBJECT

private slots:
    void bitmapSitsInsideTheInset();
    void tallBitmapScrolls();
    void mouseEventsInBitmapCoordinates_data();
    void mouseEventsInBitmapCoordinates();
};

void TstChartView::bitmapSitsInsideTheInset()
{
    ChartView view;
    view.setInset(4);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QSize room = view.bitmapRoom();
    // An inset of 4 is taken from every side, so the room is 8 pixels narrower and 8 pixels lower
    // than the viewport.
    QCOMPARE(room, view.viewport()->size() - QSize(8, 8));
    *view.bitmap() = QImage(room, QImage::Format_ARGB32_Premultiplied);
    view.bitmap()->fill(Qt::red);
    view.setSurround(0xFF00FF00);
    view.bitmapChanged();
    // A bitmap exactly the size of the room leaves nothing to scroll, so the bar's maximum stays
    // 0.
    QCOMPARE(view.verticalScrollBar()->maximum(), 0);
    const QImage shown = view.viewport()->grab().toImage();
    // Pixel (2, 2) lies inside the 4-pixel inset and shows the surround colour; (4, 4) is the
    // bitmap's first pixel and shows its red.
    QCOMPARE(shown.pixel(2, 2), QRgb(0xFF00FF00));
    QCOMPARE(shown.pixel(4, 4), QRgb(0xFFFF0000));
    QCOMPARE(view.toBitmap(QPoint(4, 4)), QPoint(0, 0));
}

void TstChartView::tallBitmapScrolls()
{
    ChartView view;
    view.setInset(4);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    *view.bitmap() = QImage(view.bitmapRoom().width(), 500, QImage::Format_ARGB32_Premultiplied);
    view.bitmapChanged();
    QScrollBar *bar = view.verticalScrollBar();
    // The scroll range is the bitmap's height plus both insets, minus the viewport's height: 500 +
    // 8 - height.
    QCOMPARE(bar->maximum(), 500 + 8 - view.viewport()->height());
    bar->setValue(100);
    // With the bar at 100, viewport (10, 10) maps to (10 - 4, 10 - 4 + 100) = (6, 106), and
    // toViewport maps it back.
    QCOMPARE(view.toBitmap(QPoint(10, 10)), QPoint(6, 106));
    QCOMPARE(view.toViewport(QPoint(6, 106)), QPoint(10, 10));

    // A view that does not scroll has no bar to take width from.
    ChartView fixed(nullptr, false);
    QCOMPARE(fixed.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TstChartView::mouseEventsInBitmapCoordinates_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addRow("press") << false;
    QTest::addRow("double-click") << true;
}

void TstChartView::mouseEventsInBitmapCoordinates()
{
    QFETCH(bool, doubleClick);
    ChartView view;
    view.setInset(4);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy down(&view, &ChartView::bitmapMouseDown);
    QSignalSpy move(&view, &ChartView::bitmapMouseMove);

    // Each row moves somewhere else: a move to where the mouse already is
    // is no move.
    const QPoint to(doubleClick ? 57 : 50, 60);
    QTest::mouseMove(view.viewport(), to);
    // QTRY_VERIFY keeps the event loop running until the move signal has arrived or the wait times
    // out.
    QTRY_VERIFY(!move.isEmpty());
    // The signal gives the point less the inset, for example (57, 60) becomes (53, 56).
    QCOMPARE(move.last().at(0).toPoint(), to - QPoint(4, 4));

    if (doubleClick)
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 30));
    else
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, QPoint(20, 30));
    QVERIFY(!down.isEmpty());
    const QList<QVariant> last = down.last();
    // The signal's arguments are the button, whether it was a double click, and the bitmap point:
    // (20, 30) less the inset gives (16, 26).
    QCOMPARE(last.at(0).value<Qt::MouseButton>(), doubleClick ? Qt::LeftButton : Qt::RightButton);
    QCOMPARE(last.at(1).toBool(), doubleClick);
    QCOMPARE(last.at(2).toPoint(), QPoint(16, 26));
}

QTEST_MAIN(TstChartView)
#include "tst_chartview.moc"
