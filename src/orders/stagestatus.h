#pragma once

#include "core/textcontrast.h"

#include <QRgb>
#include <QString>

class QImage;
class TGraphicalStateChart;

// The status line's colours: blue for done or under way, red for overdue.
inline constexpr QRgb StageStatusBlue = 0xFF2B5CAD;
inline constexpr QRgb StageStatusRed = AttentionTextColour;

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

// Where entry index stands, in a word or two for whoever cannot see the
// box's colour: authorised or not, completed, overdue, in progress or not
// started. Empty for no such entry.
QString StageStateText(const TGraphicalStateChart &chart, int index);

// Writes the status line of entry index on the strip image under the chart,
// or only clears the strip (clearOnly, or no stage). Nothing without a chart.
void ShowStageStatus(QImage &strip, const TGraphicalStateChart *chart, bool clearOnly, int index,
                     const QString &dateFormat, const QString &timeFormat = QStringLiteral("hh:nn:ss"));
