/*
 * Handles a mouse press on an order's progress chart and draws the one-line stage status under the
 * chart. ProgressChartMouseDown applies a left double-click through ClickStage only after a chain
 * of refusals: cancelled or on-hold order, missing edit right, no stage hit, a reload, a refused
 * lock. Once the shared lock is held, HeldLock releases it on every return or exception. Inside a
 * transaction the order's completion flag follows the chart. A failed status save or commit rolls
 * back and restores the chart from a snapshot. StageStatusText picks the text and colour, and
 * ShowStageStatus paints them into a 16-pixel band above the bottom of the strip.
 */
#include "chartclickcommand.h"

#include "chartcommandhost.h"
#include "core/appglobals.h"
#include "core/dialoghelpers.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "orderrecords.h"
#include "platform/clock.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <exception>

namespace {

// Releases the shared lock on every way out of the command once it is taken.
class HeldLock
{
public:
    explicit HeldLock(ChartCommandHost &host)
        : host_(host)
    {
    }
    // Always asks for the update notice, also after a rollback or an exception.
    ~HeldLock() { host_.unlockDatabase(true); }
    // Not copyable, so the lock is released once only.
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;

private:
    ChartCommandHost &host_;
};

constexpr QRgb StatusBlue = 0xFF316AC5;
constexpr QRgb StatusRed = 0xFFFF1010;

} // namespace

void ProgressChartMouseDown(const QSqlDatabase &db, TOrder *order, Qt::MouseButton button, bool doubleClick,
                            int x, int y, ChartCommandHost &host)
{
    if (!order)
        return;
    if (order->OrderCancelled) {
        ShowInfoMessage(TranslateText(QStringLiteral(
                            "You cannot edit orders that have been Cancelled.  Please restore this order first by "
                            "selecting 'Restore this Order...' from the Orders menu.")),
                        App().MainWindow);
        return;
    }
    if (order->OrderOnHold) {
        ShowInfoMessage(TranslateText(QStringLiteral(
                            "You cannot progress orders that are On-Hold.  Please remove the On-Hold status from "
                            "this order first by selecting 'Remove Order from On-Hold...' from the Orders menu.")),
                        App().MainWindow);
        return;
    }
    if (button != Qt::LeftButton || !doubleClick)
        return;

    // A failure from here on ends the command quietly; the lock is released.
    try {
        // These checks come before the lock, so a refusal has nothing to release.
        if (!host.checkEditRight())
            return;
        TGraphicalStateChart &chart = order->ProgressChart;
        // HitTest gives -1 with no stages and 0 for a miss; both end the command.
        if (chart.HitTest(x, y) <= 0)
            return;
        // After a reload the click is dropped rather than applied to data that was just replaced.
        if (host.reloadIfChangedByOther())
            return;
        if (!host.lockDatabase(QStringLiteral("Updating Progress Chart - ") + order->PurchaseOrderNo))
            return;
        // Declared after lockDatabase succeeds, so a refused lock is never released. Declared
        // before tx, so the transaction ends before the lock is released.
        HeldLock lock(host);

        // The chart's progress and the order's status are saved together or
        // not at all.
        TransactionScope tx(db);
        if (!tx.begun()) {
            ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while saving the Progress Chart.")),
                            App().MainWindow);
            return;
        }
        // Taken before the click, so a failed save can put the chart back as it was.
        const ProgressSnapshot before(chart);
        const int result = chart.ClickStage(db, x, y, host);
        // Repainted at once so the tree shows the clicked stage even while the save is pending.
        host.repaintOrderTree();

        if (chart.AllStagesComplete(db)) {
            // Completed when it became so, not again on later clicks.
            if (!order->OrderCompleted)
                order->OrderCompletionDate = Clock::now();
            order->OrderCompleted = true;
        } else {
            // The last completion date stays for the record.
            order->OrderCompleted = false;
        }
        // A failed status save has told the user already.
        bool saved = host.saveOrderStatus(*order);
        // A commit is tried only after the status was written.
        if (saved && !tx.commit()) {
            ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while saving the Progress Chart.")),
                            App().MainWindow);
            saved = false;
        }
        if (!saved) {
            tx.rollback();
            // The snapshot restores the chart's state; Redraw then paints the bitmap from it.
            before.restore(chart);
            chart.Redraw();
        }
        host.repaintOrderTree();
        host.refreshSummaryPanels();

        // The received-items dialog may have changed the order's lines.
        if (result == 1)
            host.reloadOrders();
    } catch (const std::exception &) {
    }
}

StageStatusLine StageStatusText(const TGraphicalStateChart &chart, int index, const QString &dateFormat,
                                const QString &timeFormat)
{
    // An index out of range gives an empty line, which ShowStageStatus draws as nothing.
    if (index < 0 || index >= chart.count())
        return {};
    const TGraphicalState &s = chart.stage(index);
    if (s.Completed) {
        return {TranslateText(QStringLiteral("Completed:  ")) + FormatDateTime(dateFormat, s.CompletedDate)
                    + QStringLiteral(", ") + FormatDateTime(timeFormat, s.CompletedDate),
                StatusBlue};
    }
    if (s.Overdue)
        return {TranslateText(QStringLiteral("Overdue")), StatusRed};
    // For example, stage 2 neither completed nor overdue shows "In Progress" when stage 1 is
    // completed. Otherwise it shows nothing.
    if (index == 0 || chart.stage(index - 1).Completed)
        return {TranslateText(QStringLiteral("In Progress")), StatusBlue};
    return {};
}

void ShowStageStatus(QImage &strip, const TGraphicalStateChart *chart, bool clearOnly, int index,
                     const QString &dateFormat, const QString &timeFormat)
{
    if (!chart || strip.isNull())
        return;
    const int w = strip.width();
    const int h = strip.height();
    // The strip stays under the chart column, which is at most 375 wide.
    const int right = w > 375 ? 371 : w - 4;
    QPainter painter(&strip);
    // The band runs from h-20 to h-4 and is always cleared to the chart's background first.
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
    // The baseline is the band's top plus the ascent, so the text's top sits at h-20.
    painter.drawText(QPoint(10, h - 20 + QFontMetrics(font).ascent()), line.text);
}
