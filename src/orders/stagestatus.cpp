/*
 * Turns one stage of a graphical state chart into text. It gives a coloured status line for the
 * strip under the chart, and a short state word for whoever cannot see the box colours.
 * ShowStageStatus clears the strip's bottom band with the chart's background and then, unless
 * asked only to clear, paints the line StageStatusText gives. The two text functions check a stage
 * in much the same order: completed, then overdue, then in progress.
 */
#include "orders/stagestatus.h"

#include "core/displayformat.h"
#include "core/translation.h"
#include "orders/progresschart.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

StageStatusLine StageStatusText(const TGraphicalStateChart &chart, int index, const QString &dateFormat,
                                const QString &timeFormat)
{
    // An index outside the chart gives an empty line, which ShowStageStatus takes as nothing to
    // draw.
    if (index < 0 || index >= chart.count())
        return {};
    const TGraphicalState &s = chart.stage(index);
    // Completed is checked before overdue, so a stage finished late reads as completed, followed
    // by its date and time through the two masks.
    if (s.Completed) {
        return {TranslateText(QStringLiteral("Completed:  ")) + FormatDateTime(dateFormat, s.CompletedDate)
                    + QStringLiteral(", ") + FormatDateTime(timeFormat, s.CompletedDate),
                StageStatusBlue};
    }
    if (s.Overdue)
        return {TranslateText(QStringLiteral("Overdue")), StageStatusRed};
    // A stage neither done nor overdue is under way only when it is the first, or the one before
    // it is completed; a stage waiting behind an unfinished one gets no line at all.
    if (index == 0 || chart.stage(index - 1).Completed)
        return {TranslateText(QStringLiteral("In Progress")), StageStatusBlue};
    return {};
}

QString StageStateText(const TGraphicalStateChart &chart, int index)
{
    if (index < 0 || index >= chart.count())
        return {};
    const TGraphicalState &s = chart.stage(index);
    // Authorisation stages are named by completion alone, before the overdue check, so an overdue
    // authorisation still reads Not Authorised.
    if (s.IsAuthorisation)
        return TranslateText(s.Completed ? QStringLiteral("Authorised") : QStringLiteral("Not Authorised"));
    if (s.Completed)
        return TranslateText(QStringLiteral("Completed"));
    if (s.Overdue)
        return TranslateText(QStringLiteral("Overdue"));
    // Unlike the status line, the Current flag also marks a stage in progress, even when the stage
    // before it is unfinished.
    if (s.Current || index == 0 || chart.stage(index - 1).Completed)
        return TranslateText(QStringLiteral("In Progress"));
    return TranslateText(QStringLiteral("Not Started"));
}

void ShowStageStatus(QImage &strip, const TGraphicalStateChart *chart, bool clearOnly, int index,
                     const QString &dateFormat, const QString &timeFormat)
{
    // Without a chart there is no background colour to clear with, so the image is left untouched.
    if (!chart || strip.isNull())
        return;
    const int w = strip.width();
    const int h = strip.height();
    // The strip stays under the chart column, which is at most 375 wide.
    const int right = w > 375 ? 371 : w - 4;
    QPainter painter(&strip);
    // The band is 16 pixels high, starting 20 above the bottom edge, and is cleared before any
    // return so an old status never lingers; for a strip 300 wide, right is 296 and the band 292
    // wide.
    painter.fillRect(QRect(4, h - 20, right - 4, 16), QColor::fromRgba(chart->BackgroundColour));
    if (clearOnly)
        return;
    const StageStatusLine line = StageStatusText(*chart, index, dateFormat, timeFormat);
    if (line.text.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(QColor::fromRgba(line.colour));
    // The baseline sits one ascent below the band's top, so the text starts at the top of the
    // cleared band.
    painter.drawText(QPoint(10, h - 20 + QFontMetrics(font).ascent()), line.text);
}
