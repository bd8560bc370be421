// Times the progress chart painter: a full layout and paint of a seven-stage
// order chart, the same with the titles wrapped again (a resize), and one
// hover step (one box highlighted, the previous one painted plainly).
//
//   bench_chartdraw [--save file.png]   (QT_QPA_PLATFORM=offscreen when headless)

#include "orders/progresschart.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

struct Figure {
    double median;
    double worst;
};

Figure time(int runs, const std::function<void(int)> &work)
{
    std::vector<double> ms;
    ms.reserve(std::size_t(runs));
    for (int i = 0; i < 20; ++i)
        work(i); // warm the font and glyph caches
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work(i);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

void fill(TGraphicalStateChart &chart)
{
    const QDateTime done(QDate(2026, 3, 2), QTime(9, 30));
    chart.AddState(QStringLiteral("Order Authorised"), true, false, false, false, false, {}, {}, done);
    chart.AddState(QStringLiteral("Order Placed"), true, true, true, false, false, {}, done, done);
    chart.AddState(QStringLiteral("Order Acknowledged by the Supplier"), true, false, false, false, false, {}, {}, done);
    chart.AddState(QStringLiteral("Goods Dispatched"), false, true, false, true, true, {}, {}, {});
    chart.AddState(QStringLiteral("Goods Received"), false, true, false, true, false, {}, {}, {});
    chart.AddState(QStringLiteral("Goods Checked"), false, false, false, true, false, {}, {}, {});
    chart.AddState(QStringLiteral("Invoice Received"), false, false, false, true, false, {}, {}, {});
    chart.AddState(QStringLiteral("OK to Pay"), false, false, false, true, false, {}, {}, {});
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QImage bitmap;
    TGraphicalStateChart chart;
    chart.TargetBitmap = &bitmap;
    fill(chart);
    const int width = 420;
    const int height = 300;
    chart.LayoutAndDraw(width, height);

    const int runs = 500;
    const Figure layout = time(runs, [&](int) { chart.LayoutAndDraw(width, height); });
    const Figure resize = time(runs, [&](int i) { chart.LayoutAndDraw(i % 2 ? 260 : width, height); });
    chart.LayoutAndDraw(width, height);
    // Alternate between two boxes, as a mouse moving down the column does.
    const QPoint a = chart.stage(3).BoxRect.center();
    const QPoint b = chart.stage(4).BoxRect.center();
    const Figure hover = time(runs * 4, [&](int i) {
        const QPoint p = i % 2 ? a : b;
        chart.HotTrack(p.x(), p.y());
    });
    // What the view does on each repaint: the bitmap onto the window.
    QImage window(width + 8, height + 8, QImage::Format_ARGB32_Premultiplied);
    const Figure show = time(runs, [&](int) {
        QPainter p(&window);
        p.drawImage(4, 4, bitmap);
    });

    QTextStream out(stdout);
    out << "Progress chart, 8 entries (authorisation + 7 stages), " << width << " x " << bitmap.height()
        << " pixels; median and worst of " << runs << " runs, in ms\n";
    auto line = [&](const char *what, const Figure &f) {
        out << qSetFieldWidth(34) << Qt::left << what << qSetFieldWidth(0) << QString::number(f.median, 'f', 3)
            << "  (worst " << QString::number(f.worst, 'f', 3) << ")\n";
    };
    line("LayoutAndDraw", layout);
    line("LayoutAndDraw, titles re-wrapped", resize);
    line("hover step (HotTrack)", hover);
    line("view repaint of the bitmap", show);

    const QStringList args = app.arguments();
    const int save = int(args.indexOf(QStringLiteral("--save")));
    if (save >= 0 && save + 1 < args.size()) {
        chart.HotTrack(a.x(), a.y());
        bitmap.save(args.at(save + 1));
    }
    return 0;
}
