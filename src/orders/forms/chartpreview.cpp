/*
 * Rebuilds a chart view's bitmap at the view's size, fills it with the chart's background and
 * draws the chart on it.
 */
#include "orders/forms/chartpreview.h"

#include "orders/forms/chartview.h"
#include "orders/progresschart.h"

#include <QImage>

void DrawChartPreview(ChartView &view, TGraphicalStateChart *chart)
{
    view.setSurround(PreviewSurround);
    const QSize room = view.bitmapRoom();
    QImage &bitmap = *view.bitmap();
    // An empty room gives a null image: nothing is painted, but the view is still told its bitmap
    // changed.
    bitmap = QImage(room, QImage::Format_ARGB32_Premultiplied);
    if (!bitmap.isNull()) {
        bitmap.fill(QColor::fromRgba(chart ? chart->BackgroundColour : ChartColours::EditorBackground));
        if (chart) {
            QImage *before = chart->TargetBitmap;
            chart->TargetBitmap = &bitmap;
            chart->LayoutAndDraw(room.width(), room.height());
            chart->TargetBitmap = before;
        }
    }
    view.bitmapChanged();
}
