// The main window's progress charts: the selected order's chart in
// imgOrderProgress with its mouse handling, and the header panel with the
// status strip in imgMiddleBottom.

#include "mainwindow.h"

#include "core/database/dmorders.h"
#include "core/dialoghelpers.h"
#include "orders/chartclickcommand.h"
#include "orders/chartcommandhost.h"
#include "orders/forms/chartview.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/messageservice.h"

#include <QTreeWidget>

#include <exception>

namespace {

// Widest the header panel and its status strip are drawn.
constexpr int MaxFrameWidth = 375;

// Stands in for the program's users, lock and e-mail until they are joined
// to the window: nobody can be found with the right to edit, so no click
// changes an order; everything else does the least it can.
class StandInChartHost : public ChartCommandHost
{
public:
    explicit StandInChartHost(TfrmMainKavelundPurvexa &window)
        : window_(window)
    {
    }

    QString loggedInUserName() override { return window_.LoggedInUserName; }
    void logIn() override {}
    std::optional<ChartUser> findUser(const QString &) override { return std::nullopt; }
    void showReceivedItems(TOrder &) override {}
    int composeStageEmail(TOrder &, TGraphicalState &, bool, const QString &) override { return mrCancel; }
    void saveOrderPdf(TOrder &) override {}
    bool checkEditRight() override
    {
        // The edit-right check's own words, shown as written.
        if (window_.LoggedInUserName.isEmpty())
            ShowInfoMessage(QStringLiteral("You must log in as a User with Editing rights before attempting to Edit."),
                            &window_);
        else
            ShowInfoMessage(QStringLiteral("An error occurred while trying to lookup the information for the "
                                           "currently logged in User."),
                            &window_);
        return false;
    }
    bool reloadIfChangedByOther() override { return false; }
    bool lockDatabase(const QString &) override { return false; }
    void unlockDatabase(bool) override {}
    bool saveOrderStatus(TOrder &) override { return false; }
    void repaintOrderTree() override { window_.treePurchaseOrders->viewport()->update(); }
    void refreshSummaryPanels() override {}
    void reloadOrders() override {}

private:
    TfrmMainKavelundPurvexa &window_;
};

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
    imgOrderProgress->bitmapChanged();
}

void TfrmMainKavelundPurvexa::ShowSelectedOrderChart(TOrder *order)
{
    SelectedOrder = order;
    if (order) {
        TGraphicalStateChart &chart = order->ProgressChart;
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

void TfrmMainKavelundPurvexa::imgOrderProgressMouseDown(Qt::MouseButton button, bool doubleClick, const QPoint &point)
{
    ProgressChartMouseDown(TdmOrders::dbKavelund(), SelectedOrder, button, doubleClick, point.x(), point.y(),
                           chartCommandHost());
    // The click may have painted the chart again (or the host replaced it).
    imgOrderProgress->bitmapChanged();
}

void TfrmMainKavelundPurvexa::imgOrderProgressMouseMove(const QPoint &point)
{
    if (!SelectedChart)
        return;
    // Hovering only shows; nothing it could fail on is worth a message.
    try {
        const int hot = SelectedChart->HotTrack(point.x(), point.y());
        if (hot < 0)
            ShowStageStatus(true, -1);
        else if (hot > 0)
            ShowStageStatus(false, hot - 1);
    } catch (const std::exception &) {
    }
    imgOrderProgress->viewport()->update();
}

void TfrmMainKavelundPurvexa::ShowStageStatus(bool clearOnly, int index)
{
    ::ShowStageStatus(*imgMiddleBottom->bitmap(), SelectedChart, clearOnly, index, MediumDateFormatText);
    imgMiddleBottom->viewport()->update();
}

void TfrmMainKavelundPurvexa::setChartCommandHost(ChartCommandHost *host)
{
    chartHost_ = host;
}

ChartCommandHost &TfrmMainKavelundPurvexa::chartCommandHost()
{
    if (chartHost_)
        return *chartHost_;
    if (!standInChartHost_)
        standInChartHost_ = std::make_unique<StandInChartHost>(*this);
    return *standInChartHost_;
}
