// The progress charts of the main window: the header panel and the selected
// order's chart drawn at the pictures' sizes, hovering with its status line,
// and double-clicks on the chart working the order through the chart command.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/usersession.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/chartfixture.h"
#include "orders/chartpainting.h"
#include "orders/forms/chartcommands.h"
#include "orders/forms/chartview.h"
#include "orders/orderrecords.h"
#include "orders/ordertreerows.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

using namespace ChartFixture;

namespace {
const QDateTime Monday(QDate(2024, 3, 11), QTime(9, 0));

bool stripHasText(const QImage &strip, QRgb background)
{
    const int h = strip.height();
    for (int y = h - 20; y < h - 4; ++y)
        for (int x = 4; x < qMin(strip.width() - 4, 371); ++x)
            if (strip.pixel(x, y) != background)
                return true;
    return false;
}
} // namespace

class TstMainWindowChart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chartsAreDrawnAtThePicturesSizes();
    void selectedOrderChartIsShown();
    void panelsTakeTheSelectedOrdersColour();
    void hoverShowsStageStatus();
    void cancelledAndOnHoldOrdersRefuseClicks_data();
    void cancelledAndOnHoldOrdersRefuseClicks();
    void doubleClickCompletesStage();
    void stageCompletedByACommandIsShown();
    void windowsOwnHostUsesTheSessionAndLock();

private:
    QSqlDatabase db() const { return TdmOrders::dbKavelund(); }
    void showWindow();
    void makeOrder(bool authorised);
    // The window on a shared database, an authorised order selected, and the
    // administrator logged in.
    void showAuthorisedOrderToItsEditor();
    ChartView *chartView() const { return window_->findChild<ChartView *>(QStringLiteral("imgOrderProgress")); }
    ChartView *frameView() const { return window_->findChild<ChartView *>(QStringLiteral("imgMiddleBottom")); }
    QPoint onScreen(const QPoint &bitmapPoint) const { return chartView()->toViewport(bitmapPoint); }
    QWidget *chartViewport() const { return chartView()->viewport(); }
    // The colour the window shows on the screen at a bitmap point of the
    // chart: what was last painted there, not what the bitmap holds now.
    QRgb shownAt(const QPoint &bitmapPoint) const;
    // The window's database as shared, so that its commands leave an audit
    // row and an update notice.
    void shareTheDatabase();
    TGraphicalState &entry(int i) { return order_->ProgressChart().stage(i); }

    std::unique_ptr<TestDb::TempDatabase> db_;
    RecordingMessageService *messages_ = nullptr;
    // The order a test made; once listed, order_ is the window's record of it.
    std::unique_ptr<TOrder> made_;
    TOrder *order_ = nullptr;
    // Reads the window's order list and takes its record of the order made.
    void listOrder();
    std::unique_ptr<TfrmMainKavelundPurvexa> window_;
    FakeRules host_;
};

void TstMainWindowChart::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TestSupport::writeTestProfile(App().AppDataFolder);
    App().ModalDepth = 0;
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = new RecordingMessageService;
    host_ = FakeRules();
    host_.loggedIn = QStringLiteral("anna");
    host_.users = {{1, QStringLiteral("Anna"), true, 3, 0.0}};
    host_.emailResult = 2;
    Clock::setNow(Monday);
}

void TstMainWindowChart::cleanup()
{
    window_.reset();
    order_ = nullptr;
    made_.reset();
    Clock::setNow(QDateTime());
    delete messages_;
    messages_ = nullptr;
    db_.reset();
}

QRgb TstMainWindowChart::shownAt(const QPoint &bitmapPoint) const
{
    const QPoint at = chartViewport()->mapTo(window_.get(), onScreen(bitmapPoint));
    const QImage shown = window_->screen()->grabWindow(window_->winId(), at.x(), at.y(), 1, 1).toImage();
    return shown.isNull() ? 0 : shown.pixel(0, 0) | 0xFF000000u;
}

void TstMainWindowChart::showWindow()
{
    window_ = std::make_unique<TfrmMainKavelundPurvexa>();
    window_->setWindowState(Qt::WindowNoState);
    window_->setGeometry(0, 0, 1300, 900);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TstMainWindowChart::shareTheDatabase()
{
    App().Settings.SharedDatabase = true;
    App().Settings.DatabaseLocation = db_->path();
    App().Settings.Name = QStringLiteral("Anna");
}

void TstMainWindowChart::makeOrder(bool authorised)
{
    made_ = std::make_unique<TOrder>();
    order_ = made_.get();
    const int states = addStatesRow(db(), purchaseOrderStages());
    addOrder(db(), {QStringLiteral("PO-7"), false, authorised, authorised ? 1 : 0,
                    authorised ? Monday.addDays(-3) : QDateTime(), states},
             *order_);
}

void TstMainWindowChart::listOrder()
{
    window_->LoadOrders();
    window_->FillOrderTree();
    order_ = window_->orderTree().LoadedOrders.find(made_->OrderID);
    QVERIFY(order_);
}

void TstMainWindowChart::chartsAreDrawnAtThePicturesSizes()
{
    showWindow();
    ChartView *frame = frameView();
    ChartView *chart = chartView();
    QVERIFY(window_->noOrderChart());
    QVERIFY(window_->noOrderChart()->ShowHeader);
    QCOMPARE(frame->image().size(), frame->viewport()->size());
    // The header panel's border at its left edge, half-way down.
    QCOMPARE(frame->image().pixel(0, frame->image().height() / 2), ChartColours::HeaderBorder);
    // No order: an empty chart filling the picture less its margin.
    QVERIFY(window_->SelectedChart);
    QCOMPARE(window_->SelectedChart->count(), 0);
    QCOMPARE(chart->image().size(), chart->viewport()->size() - QSize(8, 8));
    QCOMPARE(chart->image().pixel(10, 10), ChartColours::DefaultBackground);

    // The window's chart colour (an order row's colour) reaches both pictures.
    window_->noOrderChart()->BackgroundColour = 0xFFE4F0D8;
    window_->ResizeProgressCharts(true);
    QCOMPARE(chart->image().pixel(10, 10), QRgb(0xFFE4F0D8));
    QCOMPARE(frame->image().pixel(30, 40), QRgb(0xFFE4F0D8));

    // A larger window lays both out again.
    const QSize before = chart->image().size();
    window_->resize(1500, 1000);
    QTRY_VERIFY(chart->image().size() != before);
    QCOMPARE(chart->image().size(), chart->viewport()->size() - QSize(8, 8));
}

void TstMainWindowChart::selectedOrderChartIsShown()
{
    showWindow();
    makeOrder(true);
    window_->ShowSelectedOrderChart(order_);
    QVERIFY(order_->ChartLoaded);
    QCOMPARE(window_->SelectedChart, &order_->ProgressChart());
    QCOMPARE(order_->ProgressChart().count(), 6);
    QCOMPARE(order_->ProgressChart().TargetBitmap, chartView()->bitmap());
    QCOMPARE(entry(0).BoxRect.topLeft(), QPoint(13, 12));
    const QImage &img = chartView()->image();
    QCOMPARE(img.pixel(entry(1).BoxRect.left() + 6, entry(1).BoxRect.center().y()), ChartColours::CurrentFill);
    QCOMPARE(img.pixel(entry(0).BoxRect.left() + 6, entry(0).BoxRect.center().y()),
             ChartColours::CompletedFillNormal);

    // Nothing selected: back to the empty chart.
    window_->ShowSelectedOrderChart(nullptr);
    QVERIFY(!window_->selectedOrder());
    QCOMPARE(window_->SelectedChart->count(), 0);
}

void TstMainWindowChart::panelsTakeTheSelectedOrdersColour()
{
    showWindow();
    makeOrder(true);
    order_->OrderOnHold = true;
    const QRgb onHold = OrderRowColour(*order_);
    QVERIFY(onHold != NoOrderColour);
    auto panelColour = [this] {
        return window_->findChild<QTreeWidget *>(QStringLiteral("treeTasklist"))->palette().color(QPalette::Base).rgb();
    };
    QCOMPARE(panelColour(), QColor::fromRgba(NoOrderColour).rgb());

    window_->ShowSelectedOrderChart(order_);
    QCOMPARE(panelColour(), QColor::fromRgba(onHold).rgb());
    QCOMPARE(window_->findChild<QTableWidget *>(QStringLiteral("sgrdOrderSentEmailLog"))->palette().color(QPalette::Base).rgb(), QColor::fromRgba(onHold).rgb());
    // The frame under the chart is painted in it too.
    const QImage &frame = frameView()->image();
    QCOMPARE(frame.pixel(100, frame.height() - 2) | 0xFF000000u, onHold | 0xFF000000u);

    window_->ShowSelectedOrderChart(nullptr);
    QCOMPARE(panelColour(), QColor::fromRgba(NoOrderColour).rgb());
}

void TstMainWindowChart::hoverShowsStageStatus()
{
    showWindow();
    makeOrder(true);
    window_->ShowSelectedOrderChart(order_);
    const QImage &strip = frameView()->image();
    const QRgb background = order_->ProgressChart().BackgroundColour;

    // Over the current stage: its status goes under the chart.
    QTest::mouseMove(chartViewport(), onScreen(entry(1).BoxRect.center()));
    QTRY_VERIFY(entry(1).IsHot);
    QVERIFY(stripHasText(strip, background));
    QCOMPARE(chartView()->image().pixel(entry(1).BoxRect.left() - 2, entry(1).BoxRect.center().y()),
             ChartColours::HotBorder);

    // Into the gap below it: the highlight and the status go.
    QTest::mouseMove(chartViewport(), onScreen(QPoint(entry(1).BoxRect.center().x(), entry(1).BoxRect.bottom() + 6)));
    QTRY_VERIFY(!entry(1).IsHot);
    QVERIFY(!stripHasText(strip, background));
}

void TstMainWindowChart::cancelledAndOnHoldOrdersRefuseClicks_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("message");
    QTest::addRow("cancelled") << true
                               << "You cannot edit orders that have been Cancelled.  Please restore this order first "
                                  "by selecting the \"Quotes/Orders > Restore...\" menu option.";
    QTest::addRow("on hold") << false
                             << "You cannot progress orders that are On-Hold.  Please remove the On-Hold status from "
                                "this order first by selecting the \"Quotes/Orders > Remove from On-Hold...\" menu option.";
}

void TstMainWindowChart::cancelledAndOnHoldOrdersRefuseClicks()
{
    QFETCH(bool, cancelled);
    QFETCH(QString, message);
    showWindow();
    shareTheDatabase();
    window_->setChartRulesHost(&host_);
    makeOrder(true);
    listOrder();
    (cancelled ? order_->OrderCancelled : order_->OrderOnHold) = true;
    window_->ShowSelectedOrderChart(order_);

    // Any button says so.
    QTest::mouseClick(chartViewport(), Qt::RightButton, {}, onScreen(entry(2).BoxRect.center()));
    QCOMPARE(messages_->texts(), QStringList{message});
    QTest::mouseDClick(chartViewport(), Qt::LeftButton, {}, onScreen(entry(2).BoxRect.center()));
    QVERIFY(messages_->texts().size() >= 2);
    for (const QString &text : messages_->texts())
        QCOMPARE(text, message);
    QVERIFY(DbRows::auditDetails().isEmpty());
    QVERIFY(!entry(2).Completed);
}

void TstMainWindowChart::showAuthorisedOrderToItsEditor()
{
    showWindow();
    shareTheDatabase();
    // The edit right comes from the window's session: its first user, made
    // from the settings' name, is the administrator.
    QVERIFY(window_->userSession().LoadUsers());
    window_->userSession().LoggedInUserName = QStringLiteral("Anna");
    window_->setChartRulesHost(&host_);
    makeOrder(true);
    listOrder();
    window_->ShowSelectedOrderChart(order_);
}

void TstMainWindowChart::doubleClickCompletesStage()
{
    showAuthorisedOrderToItsEditor();
    if (QTest::currentTestFailed())
        return;
    const QPoint box = onScreen(entry(2).BoxRect.center());

    // A single click does nothing.
    QTest::mouseClick(chartViewport(), Qt::LeftButton, {}, box);
    QVERIFY(DbRows::auditDetails().isEmpty());

    QTest::mouseDClick(chartViewport(), Qt::LeftButton, {}, box);
    // Under the shared lock, released afterwards, with the notice for the others.
    QCOMPARE(DbRows::auditDetails(), QStringList{QStringLiteral("Updating Progress Chart - PO-7")});
    const QString lockPath = QFileInfo(db_->path()).path() + QStringLiteral("/KavelundPurvexa.lck");
    QVERIFY(!QFileInfo::exists(lockPath));
    QVERIFY(QFileInfo::exists(QFileInfo(db_->path()).path() + QStringLiteral("/KavelundPurvexa.dbu")));
    QVERIFY(entry(1).Completed);
    QVERIFY(entry(2).Completed);
    QVERIFY(entry(3).Current);
    QCOMPARE(statesRow(db(), order_->MasterStatesID).value(QStringLiteral("State2Completed")).toInt(), 1);
    // The chart was painted again: the stage is drawn completed.
    const QImage &img = chartView()->image();
    QCOMPARE(img.pixel(entry(2).BoxRect.left() + 6, entry(2).BoxRect.center().y()),
             ChartColours::CompletedFillNormal);
    QVERIFY(messages_->texts().isEmpty());
}

void TstMainWindowChart::stageCompletedByACommandIsShown()
{
    showAuthorisedOrderToItsEditor();
    if (QTest::currentTestFailed())
        return;
    const QPoint inBox(entry(2).BoxRect.left() + 6, entry(2).BoxRect.center().y());
    const QRgb pending = chartView()->image().pixel(inBox);
    QVERIFY(pending != ChartColours::CompletedFillNormal);
    QTRY_COMPARE(shownAt(inBox), pending | 0xFF000000u);

    // As the wizard's closing questions complete a stage: no pointer comes
    // near the chart, yet the screen follows.
    const QPoint box = entry(2).BoxRect.center();
    ProgressChartMouseDown(*window_, order_, Qt::LeftButton, true, box.x(), box.y(), window_->chartRulesHost());
    QVERIFY(entry(2).Completed);
    QTRY_COMPARE(shownAt(inBox), ChartColours::CompletedFillNormal | 0xFF000000u);
}

void TstMainWindowChart::windowsOwnHostUsesTheSessionAndLock()
{
    showWindow();
    Query q(db(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                 "AuthorisationLevel, UserHidden) values ('Anna', '', 1, 3, 0, 0)"));
    QVERIFY(q.exec());
    QVERIFY(window_->userSession().LoadUsers());
    window_->userSession().LoggedInUserName = QStringLiteral("anna");
    makeOrder(false);
    // A whole purchase order, as the wizard stores them: dated and with its
    // supplier, so that its PDF can be named.
    QVERIFY(Query(db(), QStringLiteral("insert into Customers (SupplierID, CompanyName) values (1, 'Alder Components')")).exec());
    Query dated(db(), QStringLiteral("update SupplierOrders set OrderCreationDate = :d where OrderID = :id"));
    dated.bind(QStringLiteral(":d"), Monday.addDays(-1)).bind(QStringLiteral(":id"), order_->OrderID);
    QVERIFY(dated.exec());
    order_->OrderCreationDate = Monday.addDays(-1);
    order_->CompanyName = QStringLiteral("Alder Components");
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PurchaseOrderFileDirectory.clear();
    listOrder();
    window_->ShowSelectedOrderChart(order_);

    // The order is authorised by the logged-in administrator on the way.
    QTest::mouseDClick(chartViewport(), Qt::LeftButton, {}, onScreen(entry(2).BoxRect.center()));
    QVERIFY(order_->OrderAuthorised);
    QVERIFY(entry(0).Completed);
    QVERIFY(entry(2).Completed);
    const QVariantMap stored = statesRow(db(), order_->MasterStatesID);
    QCOMPARE(stored.value(QStringLiteral("State2Completed")).toInt(), 1);
    QCOMPARE(messages_->texts(), QStringList{});
    // The authorisation saved the order's PDF, naming its authoriser.
    const QString folder = App().DocumentsFolder + QStringLiteral("PurchaseOrders/");
    const QStringList pdfs = QDir(folder).entryList({QStringLiteral("PO-7-*-Alder Components-1.pdf")}, QDir::Files);
    QCOMPARE(pdfs.size(), 1);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), folder + pdfs.first(), QStringLiteral("-")});
    QVERIFY(text.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Authorised By:\\s+Anna"))));
}

QTEST_MAIN(TstMainWindowChart)
#include "tst_mainwindowchart.moc"
