#pragma once

#include <QRgb>
#include <QSqlDatabase>
#include <QString>
#include <Qt>

class ChartCommandHost;
class QImage;
class TGraphicalStateChart;
class TOrder;

// A mouse press on the selected order's chart, in bitmap coordinates. Only a
// left double-click works the chart; any press on a cancelled or on-hold
// order explains why the chart cannot change. The command checks the edit
// right, reloads when another user changed the database, holds the shared
// lock while it applies the click, then keeps OrderCompleted in step with the
// chart and refreshes the views. order may be null (nothing selected).
void ProgressChartMouseDown(const QSqlDatabase &db, TOrder *order, Qt::MouseButton button, bool doubleClick,
                            int x, int y, ChartCommandHost &host);

// The status line shown under the chart for one stage.
struct StageStatusLine {
    QString text; // empty: nothing to show
    QRgb colour = 0;
};

// The status of entry index: when it was completed, or that it is overdue or
// in progress. dateFormat is the main window's display date format and
// timeFormat the long time format, both as display masks ("dd mmm yyyy",
// "hh:nn:ss").
StageStatusLine StageStatusText(const TGraphicalStateChart &chart, int index, const QString &dateFormat,
                                const QString &timeFormat = QStringLiteral("hh:nn:ss"));

// Writes the status line of entry index on the strip image under the chart,
// or only clears the strip (clearOnly, or no stage). Nothing without a chart.
void ShowStageStatus(QImage &strip, const TGraphicalStateChart *chart, bool clearOnly, int index,
                     const QString &dateFormat, const QString &timeFormat = QStringLiteral("hh:nn:ss"));
