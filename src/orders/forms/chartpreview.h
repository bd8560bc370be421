#pragma once

#include <QRgb>

class ChartView;
class TGraphicalStateChart;

// The colour around the chart previews of the wizard and its dialogs.
inline constexpr QRgb PreviewSurround = 0xFFFFF3DA;

// Paints the chart into the view's bitmap at the view's size (nothing but
// the background without a chart). The chart paints on the bitmap only
// while this runs: it keeps no pointer to the view, which may go first.
void DrawChartPreview(ChartView &view, TGraphicalStateChart *chart);
