// The main window's progress charts: the selected order's chart in
// imgOrderProgress with its mouse handling, and the header panel with the
// status strip in imgMiddleBottom.

#include "mainwindow.h"

#include "core/database/dmorders.h"
#include "core/forms/commandrunner.h"
#include "documents/forms/documentservices.h"
#include "documents/forms/orderemail.h"
#include "orders/chartruleshost.h"
#include "orders/forms/chartcommands.h"
#include "orders/forms/chartrulesadapter.h"
#include "orders/forms/chartview.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/orderdocuments.h"
#include "orders/forms/ordertreeview.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"
#include "orders/ordertreerows.h"
#include "orders/progresschart.h"
#include "orders/stagestatus.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTreeWidget>

#include <exception>

namespace {

// Widest the header panel and its status strip are drawn.
constexpr int MaxFrameWidth = 375;

} // namespace

void TfrmMainKavelundPurvexa::createProgressCharts()
{
    if (noOrderChart_)
        return;
    noOrderChart_ = std::make_unique<TGraphicalStateChart>();
    noOrderChart_->ShowHeader = true;
    noOrderChart_->TargetBitmap = imgMiddleBottom->bitmap();
    emptyChart_ = std::make_unique<TGraphicalStateChart>();
    emptyChart_->TargetBitmap = imgOrderProgress->bitmap();
    if (!SelectedChart)
        SelectedChart = emptyChart_.get();

    connect(imgOrderProgress, &ChartView::bitmapMouseDown, this, &TfrmMainKavelundPurvexa::imgOrderProgressMouseDown);
    connect(imgOrderProgress, &ChartView::bitmapMouseMove, this, &TfrmMainKavelundPurvexa::imgOrderProgressMouseMove);
    // A stage reached with the keys tells its status as hovering over it does.
    connect(imgOrderProgress, &ChartView::stageSelected, this, [this](int entry) { ShowStageStatus(false, entry); });
    // A resize of either picture lays both out again, once the charts exist.
    for (ChartView *view : {imgOrderProgress, imgMiddleBottom})
        connect(view, &ChartView::resized, this, [this] {
            if (ChartsReady)
                ResizeProgressCharts(true);
        });
}

void TfrmMainKavelundPurvexa::ResizeProgressCharts(bool redrawSelected)
{
    if (!noOrderChart_)
        return;
    const QSize room = imgMiddleBottom->bitmapRoom();
    QImage &frame = *imgMiddleBottom->bitmap();
    frame = QImage(room, QImage::Format_ARGB32_Premultiplied);
    if (!frame.isNull()) {
        frame.fill(Qt::white);
        noOrderChart_->LayoutAndDraw(qMin(room.width(), MaxFrameWidth), room.height());
    }
    imgMiddleBottom->bitmapChanged();
    imgOrderProgress->setSurround(noOrderChart_->BackgroundColour);
    if (redrawSelected && SelectedChart)
        drawSelectedChart();
}

void TfrmMainKavelundPurvexa::drawSelectedChart()
{
    const QSize room = imgOrderProgress->bitmapRoom();
    QImage &bitmap = *imgOrderProgress->bitmap();
    bitmap = QImage(room, QImage::Format_ARGB32_Premultiplied);
    // Without an order the picture takes the window's chart colour.
    if (noOrderChart_ && SelectedChart == emptyChart_.get())
        emptyChart_->BackgroundColour = noOrderChart_->BackgroundColour;
    if (!bitmap.isNull()) {
        bitmap.fill(QColor::fromRgba(noOrderChart_ ? noOrderChart_->BackgroundColour : SelectedChart->BackgroundColour));
        SelectedChart->TargetBitmap = &bitmap;
        SelectedChart->LayoutAndDraw(room.width(), room.height());
    }
    imgOrderProgress->showStages(SelectedChart, SelectedOrderID);
    imgOrderProgress->bitmapChanged();
}

void TfrmMainKavelundPurvexa::TintOrderPanels(QRgb colour)
{
    // The memo, summary and e-mail panels share the selected order's colour.
    const QColor c = QColor::fromRgb(colour);
    QWidget *const panels[] = {tabOrderSummary, treeTasklist, edTasks, lblTasks, sgrdOrderSentEmailLog};
    for (QWidget *w : panels) {
        if (!w)
            continue;
        QPalette pal = w->palette();
        pal.setColor(QPalette::Base, c);
        pal.setColor(QPalette::Window, c);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
}

void TfrmMainKavelundPurvexa::ShowSelectedOrderChart(TOrder *order)
{
    SelectedOrderID = order ? order->OrderID : -1;
    // The window takes the order's colour (the plain chart colour without
    // one), and repaints the frame only when the colour changes.
    const QRgb colour = order ? OrderRowColour(*order) : NoOrderColour;
    if (noOrderChart_ && noOrderChart_->BackgroundColour != colour) {
        noOrderChart_->BackgroundColour = colour;
        TintOrderPanels(colour);
        ResizeProgressCharts(false);
    }
    if (order) {
        TGraphicalStateChart &chart = order->ProgressChart();
        if (!order->ChartLoaded) {
            order->ChartLoaded = true;
            chart.TargetBitmap = imgOrderProgress->bitmap();
            chart.LoadFromStates(TdmOrders::dbKavelund(), order->MasterStatesID, order->OrderDueDate);
        }
        for (const auto &s : chart.Stages)
            s->IsHot = false;
        SelectedChart = &chart;
    } else {
        SelectedChart = emptyChart_.get();
    }
    if (ChartsReady && SelectedChart)
        drawSelectedChart();
}

void TfrmMainKavelundPurvexa::repaintOrderChart()
{
    // Laid out again for the view: a command may have laid the chart out on
    // a picture of its own to find a stage.
    if (ChartsReady && SelectedChart)
        drawSelectedChart();
    else
        imgOrderProgress->bitmapChanged();
}

void TfrmMainKavelundPurvexa::imgOrderProgressMouseDown(Qt::MouseButton button, bool doubleClick, const QPoint &point)
{
    RunCommand([&] {
        ProgressChartMouseDown(*this, selectedOrder(), button, doubleClick, point.x(), point.y(), chartRulesHost());
    });
}

void TfrmMainKavelundPurvexa::imgOrderProgressMouseMove(const QPoint &point)
{
    if (!SelectedChart)
        return;
    const int hot = SelectedChart->HotTrack(point.x(), point.y());
    if (hot < 0)
        ShowStageStatus(true, -1);
    else if (hot > 0)
        ShowStageStatus(false, hot - 1);
    imgOrderProgress->viewport()->update();
}

void TfrmMainKavelundPurvexa::ShowStageStatus(bool clearOnly, int index)
{
    ::ShowStageStatus(*imgMiddleBottom->bitmap(), SelectedChart, clearOnly, index, MediumDateFormatText);
    imgMiddleBottom->viewport()->update();
}

void TfrmMainKavelundPurvexa::setChartRulesHost(ChartRulesHost *rules)
{
    chartRules_ = rules;
}

ChartRulesHost &TfrmMainKavelundPurvexa::chartRulesHost()
{
    if (chartRules_)
        return *chartRules_;
    if (!ownChartRules_) {
        // The stage e-mail joins here when it comes; until then that step
        // does nothing.
        SessionChartRules::Hooks hooks;
        hooks.showReceivedItems = [this](TOrder &order) { ShowReceivedItemsDialog(this, order.OrderID); };
        hooks.saveOrderPdf = [this](TOrder &order) { orderDocuments().saveOrderPdf(order); };
        hooks.composeStageEmail = [this](TOrder &order, TGraphicalState &stage, bool attachPdf, const QString &title) {
            // The chart under the mail window already shows the stage completed.
            imgOrderProgress->bitmapChanged();
            return ComposeOrderEmail(*this, order, stage, attachPdf, title);
        };
        ownChartRules_ = std::make_unique<SessionChartRules>(*this, std::move(hooks));
    }
    return *ownChartRules_;
}
