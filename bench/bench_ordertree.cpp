// Loading and showing a business's whole order history: generates a shop's
// database (benchshop.h; by default a decade of 100,000 orders and quote
// requests with their charts, lines, memos and sent e-mails), then times a start of the program on it (in a process of its own, to the
// filled order list and to rest, with its peak memory), loading the order
// list and filling the order tree in the main window, a sort change and Hide
// Completed, FindFast typed key by key, full searches and selecting another
// order, several rounds each. As floors, the same rows are read by the
// sqlite3 command-line tool, and the columns the list shows by a plain reader
// on SQLite's C interface; FindFast against a plain filter over the same
// texts, a full search against SQLite's own scan of the texts it covers.
//
//   QT_QPA_PLATFORM=offscreen ./bench_ordertree [orders] [lines per order] [rounds]

#include "benchshop.h"
#include "benchsupport.h"
#include "orderlistfloors.h"
#include "orderliststarts.h"
#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/database/transactionscope.h"
#include "mainwindow/longlivedforms.h"
#include "mainwindow/mainwindow.h"
#include "core/settings.h"
#include "core/startup.h"
#include "maintenance/backuplocations.h"
#include "platform/clock.h"
#include "platform/heapreturns.h"
#include "platform/inifile.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/financialspanels.h"
#include "orders/forms/followupdialogs.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/orderloader.h"
#include "orders/ordertreemodel.h"
#include "orders/ordertreerows.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextStream>

#include <sqlite3.h>
#include <unistd.h>
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace OrderListFloors;
using namespace OrderListStarts;
using BenchDesktop::peakMemoryMiB;

// What the user types into FindFast through the window: "supplier 12", or
// BENCH_TYPED (for profiling one key).
QString typedTerm()
{
    return qEnvironmentVariableIsSet("BENCH_TYPED") ? qEnvironmentVariable("BENCH_TYPED")
                                                     : QStringLiteral("supplier 12");
}

// The window as a user meets it, in a process of its own on a desktop of its
// own (BenchDesktop): the start to rest, every tab on the right shown once,
// then FindFast typed into its box key by key, each key timed to the list
// painted and on to rest, rounds times with the first row selected and with
// an order three quarters down selected; against a plain filter of the same
// texts in this process. With no rounds the start and the tabs alone. Prints
// its figures for the parent.
int windowChild(const QString &path, int rounds)
{
    using namespace BenchDesktop;
    Clock::settleLocalTimeZone();
    // As the program starts.
    settleHeapReturns();
    prepareSqliteForThreads();
    static int argc = 1;
    static char name[] = "bench_ordertree";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    prepareChild();
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);
    Stopwatch setup;
    QTemporaryDir home;
    if (!prepareUser(home, path)) {
        out << "cannot copy the database" << Qt::endl;
        return 1;
    }
    const double setupMs = setup.wallMs(), setupCpuMs = setup.cpuMsSince();

    Stopwatch sw;
    LongLivedForms forms;
    showMainWindow(forms);
    const RestFigures rest = runToRest(sw);
    printFigure(QStringLiteral("accessibility active"), accessibilityActive() ? 1 : 0);
    printFigure(QStringLiteral("orders listed"), double(forms.main->orderTree().LoadedOrders.size()));
    // From the process's start, without making the user's folders.
    printFigure(QStringLiteral("start to rest ms"), processAgeMs() - sw.wallMs() + rest.wallMs - setupMs);
    printFigure(QStringLiteral("start to rest cpu ms"), cpuMs() - sw.cpuMsSince() + rest.cpuMs - setupCpuMs);
    printFigure(QStringLiteral("peak memory at rest MiB"), peakMemoryMiB());
    printFigure(QStringLiteral("resident at rest MiB"), statusMiB("VmRSS:"));
    if (qEnvironmentVariableIsSet("BENCH_HEAP")) {
        const struct mallinfo2 m = mallinfo2();
        printFigure(QStringLiteral("heap in use MiB"), double(m.uordblks + m.hblkhd) / 1048576.0);
        printFigure(QStringLiteral("heap free MiB"), double(m.fordblks) / 1048576.0);
        printFigure(QStringLiteral("heap mapped MiB"), double(m.hblkhd) / 1048576.0);
    }
    auto *pager = forms.main->findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
    // Each tab from its click to its last event; the quiet that tells the
    // rest is not the user's wait.
    double tabsMs = 0, tabsCpuMs = 0;
    for (const char *tab : SummaryTabs)
        if (auto *page = pager ? pager->findChild<QWidget *>(QLatin1String(tab)) : nullptr) {
            const Stopwatch shown;
            pager->setCurrentWidget(page);
            const RestFigures tabRest = runToRest(shown);
            tabsMs += tabRest.wallMs;
            tabsCpuMs += tabRest.cpuMs;
            printFigure(QStringLiteral("peak memory after %1 MiB").arg(QLatin1String(tab)), peakMemoryMiB());
        }
    printFigure(QStringLiteral("every tab shown ms"), tabsMs);
    printFigure(QStringLiteral("every tab shown cpu ms"), tabsCpuMs);
    printFigure(QStringLiteral("peak memory MiB"), peakMemoryMiB());
    printFigure(QStringLiteral("memory at rest MiB"), statusMiB("VmRSS:"));
    if (rounds == 0) {
        out.flush();
        home.remove();
        std::_Exit(0);
    }

    // FindFast, as the user types into its box.
    auto &c = forms.main->orderTree();
    auto *tree = forms.main->findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    QLineEdit *box = c.txtOrderTreeFindFast;
    if (!tree || !box || tree->model()->rowCount() == 0) {
        out << "the window shows no orders" << Qt::endl;
        return 1;
    }
    const QString typed = typedTerm();
    QStringList texts;
    TOrderRowFormat format;
    format.Locale.decimalSeparator = App().DecimalSeparator;
    format.Locale.thousandSeparator = App().ThousandSeparator;
    for (const auto &order : c.LoadedOrders) {
        texts << OrderRowVisibleText(*order).toCaseFolded();
        for (const auto &line : order->Items)
            texts << ItemRowVisibleText(*line, format).toCaseFolded();
    }
    QAbstractItemModel *model = tree->model();
    const int firstID = model->index(0, 0).data(TOrderTreeModel::OrderIDRole).toInt();
    const int farID = model->index(model->rowCount() * 3 / 4, 0).data(TOrderTreeModel::OrderIDRole).toInt();
    PaintWatch list(tree->viewport());
    for (const bool far : {false, true}) {
        const QString which = far ? QStringLiteral("far") : QStringLiteral("first");
        std::vector<std::vector<double>> painted(std::size_t(typed.size())), paintedCpu(painted), restMs(painted),
            restCpu(painted), plain(painted);
        std::vector<double> cleared;
        for (int r = 0; r < rounds; ++r) {
            // The user selects the order, then clicks into the box.
            c.SelectOrderByID(far ? farID : firstID);
            runToRest(Stopwatch());
            QTest::mouseClick(box, Qt::LeftButton);
            runToRest(Stopwatch());
            for (int k = 0; k < typed.size(); ++k) {
                const KeyFigures f = typeKey(box, typed.at(k).toLatin1(), list);
                painted[std::size_t(k)].push_back(f.paintedMs);
                paintedCpu[std::size_t(k)].push_back(f.paintedCpuMs);
                restMs[std::size_t(k)].push_back(f.restMs);
                restCpu[std::size_t(k)].push_back(f.restCpuMs);
                const QString term = typed.left(k + 1).trimmed().toCaseFolded();
                QElapsedTimer t;
                t.start();
                qint64 found = 0;
                for (const QString &text : std::as_const(texts))
                    found += text.contains(term) ? 1 : 0;
                plain[std::size_t(k)].push_back(double(t.nsecsElapsed()) / 1e6);
                if (r == 0 && found < 0) // keeps the count from being optimised away
                    out << found;
            }
            // The whole term selected and deleted: every order again.
            box->selectAll();
            cleared.push_back(typeKey(box, Qt::Key_Backspace, list).paintedMs);
        }
        for (int k = 0; k < typed.size(); ++k) {
            const QString key = QStringLiteral("findfast %1 key %2 ").arg(which).arg(k + 1);
            printFigure(key + QStringLiteral("painted ms"), median(painted[std::size_t(k)]));
            printFigure(key + QStringLiteral("painted cpu ms"), median(paintedCpu[std::size_t(k)]));
            printFigure(key + QStringLiteral("rest ms"), median(restMs[std::size_t(k)]));
            printFigure(key + QStringLiteral("rest cpu ms"), median(restCpu[std::size_t(k)]));
            printFigure(key + QStringLiteral("plain ms"), median(plain[std::size_t(k)]));
        }
        printFigure(QStringLiteral("findfast %1 cleared painted ms").arg(which), median(cleared));
    }
    printFigure(QStringLiteral("texts"), double(texts.size()));

    // A full search for a supplier's name as a user starts it: the term in
    // the search box and Return, to the list of what it found painted and
    // on to rest (wall and CPU time); then Clear, to rest.
    if (auto *searchBox = forms.main->findChild<QLineEdit *>(QStringLiteral("txtSearchTerm"))) {
        std::vector<double> painted, paintedCpu, rest, restCpu, cleared, clearedCpu;
        double found = 0;
        for (int r = 0; r < rounds; ++r) {
            searchBox->setFocus();
            searchBox->setText(QStringLiteral("Supplier 123 Ltd"));
            runToRest(Stopwatch());
            const KeyFigures f = typeKey(searchBox, Qt::Key_Return, list);
            painted.push_back(f.paintedMs);
            paintedCpu.push_back(f.paintedCpuMs);
            rest.push_back(f.restMs);
            restCpu.push_back(f.restCpuMs);
            found = c.SearchActive ? double(c.LoadedOrders.size()) : 0;
            if (!c.SearchActive)
                break;
            const Stopwatch clear;
            c.tbiCancelSearch->trigger();
            const RestFigures clearRest = runToRest(clear);
            cleared.push_back(clearRest.wallMs);
            clearedCpu.push_back(clearRest.cpuMs);
        }
        printFigure(QStringLiteral("search found orders"), found);
        if (!cleared.empty()) {
            printFigure(QStringLiteral("search painted ms"), median(painted));
            printFigure(QStringLiteral("search painted cpu ms"), median(paintedCpu));
            printFigure(QStringLiteral("search rest ms"), median(rest));
            printFigure(QStringLiteral("search rest cpu ms"), median(restCpu));
            printFigure(QStringLiteral("search cleared ms"), median(cleared));
            printFigure(QStringLiteral("search cleared cpu ms"), median(clearedCpu));
        }
    }
    out.flush();
    // The figures are out; the teardown is not part of the work, but the
    // user's folders with their copy of the database go.
    home.remove();
    std::_Exit(0);
}

// The figures of several starts through the window as one: the medians of
// the times, the highest of the peaks, FindFast's from the start that typed.
BenchDesktop::Figures startsAsOne(const std::vector<BenchDesktop::Figures> &starts)
{
    using BenchDesktop::Figures;
    if (starts.empty())
        return {};
    Figures one = starts.front();
    for (const char *name : {"start to rest ms", "start to rest cpu ms", "every tab shown ms",
                             "every tab shown cpu ms", "memory at rest MiB"}) {
        std::vector<double> values;
        for (const Figures &f : starts)
            values.push_back(f.value(QLatin1String(name)));
        one.insert(QLatin1String(name), median(values));
    }
    std::vector<double> withTabs;
    for (const Figures &f : starts) {
        withTabs.push_back(f.value(QStringLiteral("start to rest ms")) + f.value(QStringLiteral("every tab shown ms")));
        for (const char *name : {"peak memory at rest MiB", "peak memory MiB"})
            one.insert(QLatin1String(name), std::max(one.value(QLatin1String(name)), f.value(QLatin1String(name))));
    }
    one.insert(QStringLiteral("start with every tab ms"), median(withTabs));
    return one;
}

// The window through a user's hands (windowChild) with the accessibility
// bridge off and on, each start in a process of its own, rounds starts each
// (the first also types into FindFast), against the plain reader timed
// between them; the figures side by side.
void windowRuns(const QString &path, int rounds, QTextStream &out)
{
    using namespace BenchDesktop;
    std::vector<Figures> runs;
    std::vector<double> reader;
    for (const A11y a11y : {A11y::Off, A11y::On}) {
        Session desktop(a11y);
        if (!desktop.ready()) {
            out << "through the window, " << a11yName(a11y) << ": no desktop (" << desktop.error() << ")" << Qt::endl;
            runs.emplace_back();
            continue;
        }
        std::vector<Figures> starts;
        for (int r = 0; r < rounds; ++r) {
            QString output;
            const Figures f = desktop.run(QCoreApplication::applicationFilePath(),
                                          {QStringLiteral("--window"), path, QString::number(r == 0 ? rounds : 0)},
                                          &output);
            if (f.isEmpty()) {
                out << "through the window, " << a11yName(a11y) << ": a start failed\n" << output << Qt::endl;
                starts.clear();
                break;
            }
            starts.push_back(f);
            reader.push_back(plainReaderFloor(path));
        }
        runs.push_back(startsAsOne(starts));
    }
    const double readerMs = reader.empty() ? 0 : median(reader);
    auto cell = [&](const QString &name, int digits = 0) {
        QStringList cells;
        for (const Figures &f : runs)
            cells << (f.contains(name) ? QString::number(f.value(name), 'f', digits) : QStringLiteral("-"));
        return cells.join(QStringLiteral(" / "));
    };
    out << "through the window (a11y off / on; accessibility active " << cell(QStringLiteral("accessibility active"))
        << "), " << cell(QStringLiteral("orders listed")) << " orders; medians of " << rounds
        << " starts, the highest peaks" << Qt::endl;
    out << "  start to rest                   " << cell(QStringLiteral("start to rest ms")) << " ms, CPU "
        << cell(QStringLiteral("start to rest cpu ms")) << " ms" << Qt::endl;
    // VmHWM read at rest and never reset: the peak of the whole start.
    out << "  peak memory, start to rest      " << cell(QStringLiteral("peak memory at rest MiB")) << " MiB (VmHWM)"
        << Qt::endl;
    out << "  then every tab shown            " << cell(QStringLiteral("every tab shown ms")) << " ms, CPU "
        << cell(QStringLiteral("every tab shown cpu ms")) << " ms" << Qt::endl;
    QStringList ratios;
    for (const Figures &f : runs)
        ratios << (readerMs > 0 && f.contains(QStringLiteral("start with every tab ms"))
                       ? QString::number(f.value(QStringLiteral("start with every tab ms")) / readerMs, 'f', 2)
                       : QStringLiteral("-"));
    out << "  start with every tab            " << cell(QStringLiteral("start with every tab ms")) << " ms, / plain reader "
        << ratios.join(QStringLiteral(" / ")) << " (target 1.2; plain C reader, list columns, timed between the starts: "
        << QString::number(readerMs, 'f', 0) << " ms)" << Qt::endl;
    out << "  peak memory, every tab filled   " << cell(QStringLiteral("peak memory MiB"))
        << " MiB (target under 400), resident then " << cell(QStringLiteral("memory at rest MiB")) << " MiB"
        << Qt::endl;
    const QString typed = typedTerm();
    for (const char *which : {"first", "far"}) {
        out << "  FindFast typing \"" << typed << "\" (" << cell(QStringLiteral("texts")) << " texts), "
            << (qstrcmp(which, "first") == 0 ? "the first row selected" : "an order three quarters down selected")
            << "; medians of " << rounds << " rounds, ms" << Qt::endl;
        out << "    " << QStringLiteral("key").leftJustified(15) << QStringLiteral("painted").leftJustified(17)
            << QStringLiteral("CPU painted").leftJustified(17) << QStringLiteral("rest").leftJustified(17)
            << QStringLiteral("CPU to rest").leftJustified(17) << QStringLiteral("plain filter").leftJustified(17)
            << "painted / plain" << Qt::endl;
        for (int k = 1; k <= typed.size(); ++k) {
            const QString key = QStringLiteral("findfast %1 key %2 ").arg(QLatin1String(which)).arg(k);
            QStringList ratio;
            for (const Figures &f : runs) {
                const double plain = f.value(key + QStringLiteral("plain ms"));
                ratio << (plain > 0 ? QString::number(f.value(key + QStringLiteral("painted ms")) / plain, 'f', 1)
                                    : QStringLiteral("-"));
            }
            out << "    " << QStringLiteral("\"%1\"").arg(typed.left(k)).leftJustified(15);
            for (const char *figure : {"painted ms", "painted cpu ms", "rest ms", "rest cpu ms", "plain ms"})
                out << cell(key + QLatin1String(figure), 1).leftJustified(17);
            out << ratio.join(QStringLiteral(" / ")) << Qt::endl;
        }
        out << "    box emptied, every order: painted "
            << cell(QStringLiteral("findfast %1 cleared painted ms").arg(QLatin1String(which)), 1)
            << " ms (target per key: 100 ms, 3 times the plain filter)" << Qt::endl;
    }
    auto perReader = [&](const QString &name) {
        QStringList cells;
        for (const Figures &f : runs)
            cells << (readerMs > 0 && f.contains(name) ? QString::number(f.value(name) / readerMs, 'f', 2)
                                                       : QStringLiteral("-"));
        return cells.join(QStringLiteral(" / "));
    };
    QStringList clearedPerStart;
    for (const Figures &f : runs)
        clearedPerStart << (f.value(QStringLiteral("start to rest ms")) > 0 && f.contains(QStringLiteral("search cleared ms"))
                                ? QString::number(f.value(QStringLiteral("search cleared ms"))
                                                      / f.value(QStringLiteral("start to rest ms")),
                                                  'f', 2)
                                : QStringLiteral("-"));
    out << "  full search \"Supplier 123 Ltd\" (" << cell(QStringLiteral("search found orders"))
        << " orders), typed into the search box and Return; medians of " << rounds << " rounds" << Qt::endl;
    out << "    list painted                  " << cell(QStringLiteral("search painted ms")) << " ms, CPU "
        << cell(QStringLiteral("search painted cpu ms")) << " ms (/ plain reader "
        << perReader(QStringLiteral("search painted ms")) << ")" << Qt::endl;
    out << "    to rest                       " << cell(QStringLiteral("search rest ms")) << " ms, CPU "
        << cell(QStringLiteral("search rest cpu ms")) << " ms (/ plain reader "
        << perReader(QStringLiteral("search rest ms")) << ")" << Qt::endl;
    out << "    Clear, to rest                " << cell(QStringLiteral("search cleared ms")) << " ms, CPU "
        << cell(QStringLiteral("search cleared cpu ms")) << " ms (/ start to rest " << clearedPerStart.join(QStringLiteral(" / "))
        << "; target 1.0)" << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    if ((argc == 3 || argc == 4) && qstrcmp(argv[1], "--start") == 0)
        return startChild(QString::fromLocal8Bit(argv[2]), argc == 4 && qstrcmp(argv[3], "--first-of-day") == 0);
    if (argc == 4 && qstrcmp(argv[1], "--window") == 0)
        return windowChild(QString::fromLocal8Bit(argv[2]), std::max(0, atoi(argv[3])));
    Clock::settleLocalTimeZone();
    QApplication app(argc, argv);
    const BenchShop::Shape shop;
    const int orders = argc > 1 ? std::max(1, atoi(argv[1])) : shop.orders;
    const int lines = argc > 2 ? std::max(0, atoi(argv[2])) : shop.linesPerOrder;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    // BENCH_DATABASE=file works on a copy of a database kept before
    // (BENCH_KEEP_DATABASE) instead of generating one; the counts are then
    // the file's.
    const QString kept = qEnvironmentVariable("BENCH_DATABASE");
    BenchDatabase db;
    if (!db.open(kept)) {
        out << "cannot make the database: " << db.error << Qt::endl;
        return 1;
    }
    const QString path = db.path;
    QElapsedTimer t;
    t.start();
    QString why;
    if (kept.isEmpty() && !BenchShop::generate({.orders = orders, .linesPerOrder = lines}, &why)) {
        out << "cannot fill the database: " << why << Qt::endl;
        return 1;
    }
    if (kept.isEmpty())
        out << "generated " << orders << " orders with " << lines << " lines each on average in " << t.elapsed()
            << " ms, " << QFileInfo(path).size() / (1024 * 1024) << " MiB" << Qt::endl;
    else
        out << "a copy of " << kept << Qt::endl;

    // For profiling a start by hand: bench_ordertree --start <copy>.
    if (qEnvironmentVariableIsSet("BENCH_KEEP_DATABASE"))
        QFile::copy(path, qEnvironmentVariable("BENCH_KEEP_DATABASE"));

    // BENCH_FINDFAST_ONLY=1 leaves out the starts, the sort and hide
    // commands, the summary tabs and the full searches; BENCH_COMMANDS_ONLY=1
    // leaves out FindFast as well, for the commands that change one order.
    const bool commandsOnly = qEnvironmentVariableIsSet("BENCH_COMMANDS_ONLY");
    const bool findFastOnly = commandsOnly || qEnvironmentVariableIsSet("BENCH_FINDFAST_ONLY");
    // BENCH_SEARCH_ONLY=1 times only the list and the full searches.
    const bool searchOnly = qEnvironmentVariableIsSet("BENCH_SEARCH_ONLY");

    // The window through a user's hands, with the accessibility bridge off
    // and on. BENCH_WINDOW_ONLY=1 runs this alone.
    if (!commandsOnly && !searchOnly)
        windowRuns(path, rounds, out);
    if (qEnvironmentVariableIsSet("BENCH_WINDOW_ONLY"))
        return 0;

    // Starts of the program on this database, each in a new process, against
    // the two floors read in the same run.
    if (!findFastOnly && !searchOnly) {
        std::vector<double> total, window, rest, tabs, peakAtRest, peak, tool, plain;
        qint64 listed = 0;
        for (int r = 0; r < rounds; ++r) {
            const StartFigures f = startOnce(QCoreApplication::applicationFilePath(), path);
            total.push_back(f.total);
            window.push_back(f.window);
            rest.push_back(f.rest);
            tabs.push_back(f.tabs);
            peakAtRest.push_back(f.peakAtRest);
            peak.push_back(f.peak);
            listed = f.orders;
            tool.push_back(sqliteFloor(path));
            plain.push_back(plainReaderFloor(path));
        }
        const double toolMs = median(tool), plainMs = median(plain), totalMs = median(total);
        out << "start to filled list (" << listed << " orders)  " << totalMs << " ms" << Qt::endl;
        out << "  window created to filled list   " << median(window) << " ms" << Qt::endl;
        const double restMs = median(rest), allTabsMs = median(rest) + median(tabs);
        out << "  start to rest                   " << restMs << " ms (rest / reader "
            << (plainMs > 0 ? restMs / plainMs : 0) << ")" << Qt::endl;
        out << "  then every summary tab shown    " << median(tabs) << " ms (start to rest with every tab filled "
            << allTabsMs << " ms, / reader " << (plainMs > 0 ? allTabsMs / plainMs : 0) << ")"
            << Qt::endl;
        out << "  peak memory, start to rest      " << median(peakAtRest) << " MiB (VmHWM)" << Qt::endl;
        // The day's first start copies the whole file into both backup
        // folders before it reads the list.
        const StartFigures first = startOnce(QCoreApplication::applicationFilePath(), path, true);
        out << "  the day's first start, with its two backups: to rest " << first.rest << " ms (/ reader "
            << (plainMs > 0 ? first.rest / plainMs : 0) << "), peak memory " << first.peakAtRest << " MiB"
            << Qt::endl;
        out << "  peak memory, every tab filled   " << median(peak) << " MiB" << Qt::endl;
        out << "  sqlite3 tool, same rows         " << toolMs << " ms (start / tool "
            << (toolMs > 0 ? totalMs / toolMs : 0) << ")" << Qt::endl;
        out << "  plain C reader, list columns    " << plainMs << " ms (start / reader "
            << (plainMs > 0 ? totalMs / plainMs : 0) << ")" << Qt::endl;
    }
    // BENCH_START_ONLY=1 times the starts and their floors alone.
    if (qEnvironmentVariableIsSet("BENCH_START_ONLY"))
        return 0;

    BenchDatabase::writeQuietProfile();
    TfrmMainKavelundPurvexa w;
    App().Settings.ShowCompletedOrders = true;
    App().Settings.ShowCancelledOrders = true;
    App().Settings.SortOrder = 0;
    auto *tree = w.findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    auto *loadTimer = w.findChild<QTimer *>(QStringLiteral("tmrLoadOrders"));
    if (!tree || !loadTimer) {
        out << "the window has no order tree or start-up timer" << Qt::endl;
        return 1;
    }
    w.resize(1342, 892);
    w.show();
    // Measure the list alone: the start-up load (which looks for the
    // configured database) does not run.
    loadTimer->stop();
    // The start-up load would enable the commands that need the database.
    w.EnableCommands(true);
    app.processEvents();

    std::vector<double> loadOnly, load, fill, paint, floor, select;
    for (int r = 0; r < rounds; ++r) {
        TOrderList list;
        t.restart();
        TOrderLoader(TdmOrders::dbKavelund()).LoadOrders(list, {});
        loadOnly.push_back(double(t.nsecsElapsed()) / 1e6);

        t.restart();
        w.LoadOrders();
        load.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        w.FillOrderTree();
        fill.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        tree->viewport()->repaint();
        paint.push_back(double(t.nsecsElapsed()) / 1e6);
        floor.push_back(sqliteFloor(path));
    }
    // Selecting another order shows its chart and the panels that follow it.
    QAbstractItemModel *model = tree->model();
    for (int r = 0; r < 5 * rounds && model->rowCount() > 1; ++r) {
        const QModelIndex next = model->index((r * 37 + 1) % model->rowCount(), 0);
        t.restart();
        tree->setCurrentIndex(next);
        app.processEvents();
        w.repaint();
        select.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // A sort change from the menu: the list read again in the new order and
    // the tree refilled; Hide Completed on and off the same. Each against the
    // plain reader of the list's columns in the same round.
    std::vector<double> sortChange, hideCompleted, commandFloor;
    auto timeCommand = [&](const char *name, std::vector<double> &into) {
        QAction *command = w.command(QLatin1String(name));
        if (!command)
            return;
        t.restart();
        command->trigger();
        app.processEvents();
        into.push_back(double(t.nsecsElapsed()) / 1e6);
    };
    for (int r = 0; r < rounds && !findFastOnly && !searchOnly; ++r) {
        for (const char *sort : {"tbiSortSupplier", "tbiMostRecentEntryAtTop"})
            timeCommand(sort, sortChange);
        for (int i = 0; i < 2; ++i)
            timeCommand("tbiShowCompletedOrders", hideCompleted);
        commandFloor.push_back(plainReaderFloor(path));
    }
    out << "loaded orders: " << w.orderTree().LoadedOrders.size() << ", rounds: " << rounds << Qt::endl;
    out << "median TOrderLoader::LoadOrders   " << median(loadOnly) << " ms" << Qt::endl;
    out << "median window LoadOrders          " << median(load) << " ms" << Qt::endl;
    out << "median window FillOrderTree       " << median(fill) << " ms" << Qt::endl;
    out << "median first paint of the tree    " << median(paint) << " ms" << Qt::endl;
    out << "median sqlite3 tool, same rows    " << median(floor) << " ms" << Qt::endl;
    if (!select.empty())
        out << "median selecting another order    " << median(select) << " ms" << Qt::endl;
    const double readerMs = median(commandFloor);
    if (!findFastOnly)
        out << "median plain C reader, list cols  " << readerMs << " ms" << Qt::endl;
    if (!sortChange.empty())
        out << "median sort change (menu)         " << median(sortChange) << " ms (/ reader "
            << (readerMs > 0 ? median(sortChange) / readerMs : 0) << ")" << Qt::endl;
    if (!hideCompleted.empty())
        out << "median Hide Completed on or off   " << median(hideCompleted) << " ms (/ reader "
            << (readerMs > 0 ? median(hideCompleted) / readerMs : 0) << ")" << Qt::endl;

    // A summary tab shown by the user after a sort change refilled the list
    // while the suppliers were shown.
    if (auto *pager = findFastOnly || searchOnly ? nullptr : w.findChild<QTabWidget *>(QStringLiteral("pgcInfo"))) {
        QWidget *suppliers = pager->findChild<QWidget *>(QStringLiteral("tabCustomerList"));
        for (const char *tab : {"tabFinancials", "tabSummary", "tabMonthlySummary"}) {
            QWidget *page = pager->findChild<QWidget *>(QLatin1String(tab));
            std::vector<double> shown;
            for (int r = 0; r < rounds && page && suppliers; ++r) {
                pager->setCurrentWidget(suppliers);
                std::vector<double> ignored;
                timeCommand(r % 2 ? "tbiMostRecentEntryAtTop" : "tbiSortSupplier", ignored);
                t.restart();
                pager->setCurrentWidget(page);
                app.processEvents();
                shown.push_back(double(t.nsecsElapsed()) / 1e6);
            }
            out << "median showing " << tab << " after a refill " << median(shown) << " ms" << Qt::endl;
        }
        pager->setCurrentWidget(suppliers);
    }

    // FindFast as a user types a term into its box, key by key: each key's
    // filter with the tree repainted, the user pausing after each until the
    // orders below the screen have opened (timed apart). As the floor, the
    // same visible texts, case-folded beforehand, each looked through for
    // the same terms by QString::contains. Typed twice: with the first row
    // selected, and with an order three quarters down the list selected
    // (where the view's top row is far from the rows the filter leaves
    // above it). Each round starts with a fill from the top of the list,
    // which selects the first row or the remembered order far down.
    if (!commandsOnly && !searchOnly) {
        auto &c = w.orderTree();
        const QString typed = QStringLiteral("supplier 12");
        QStringList texts;
        TOrderRowFormat format;
        format.Locale.decimalSeparator = App().DecimalSeparator;
        format.Locale.thousandSeparator = App().ThousandSeparator;
        for (const auto &order : c.LoadedOrders) {
            texts << OrderRowVisibleText(*order).toCaseFolded();
            for (const auto &line : order->Items)
                texts << ItemRowVisibleText(*line, format).toCaseFolded();
        }
        w.FillOrderTree();
        const int farID = model->index(model->rowCount() * 3 / 4, 0).data(TOrderTreeModel::OrderIDRole).toInt();
        // Before typing: the fill that selects the first row or the order
        // far down, back to back in each round, from the top of the list.
        auto fillFromTheTop = [&](bool far) {
            if (far)
                c.SelectOrderByID(farID);
            else
                c.ForgetSelection();
            tree->scrollToTop();
            // The texts of the fill before are ready, as after a user's look.
            while (c.FindFastPending())
                app.processEvents();
            t.restart();
            w.FillOrderTree();
            const double ms = double(t.nsecsElapsed()) / 1e6;
            const int expected = far ? farID : model->index(0, 0).data(TOrderTreeModel::OrderIDRole).toInt();
            if (!c.selectedOrder() || c.selectedOrder()->OrderID != expected)
                out << "the fill did NOT select the expected order" << Qt::endl;
            return ms;
        };
        std::vector<double> fillFirst, fillFar;
        for (int r = 0; r < 2 * rounds + 1; ++r) {
            fillFirst.push_back(fillFromTheTop(false));
            fillFar.push_back(fillFromTheTop(true));
        }
        out << "window FillOrderTree, the first row selected " << median(fillFirst)
            << " ms; an order three quarters down remembered " << median(fillFar) << " ms (far / first "
            << median(fillFar) / median(fillFirst) << "; target 1)" << Qt::endl;
        // Selecting either order in the filled list, the panels following,
        // apart from the fill: what the two orders themselves cost.
        const int firstID = model->index(0, 0).data(TOrderTreeModel::OrderIDRole).toInt();
        std::vector<double> selectFirst, selectFar;
        for (int r = 0; r < 2 * rounds + 1; ++r) {
            for (const bool far : {false, true}) {
                t.restart();
                c.SelectOrderByID(far ? farID : firstID);
                (far ? selectFar : selectFirst).push_back(double(t.nsecsElapsed()) / 1e6);
            }
        }
        out << "  selecting either, the panels following: the first " << median(selectFirst)
            << " ms, the one far down " << median(selectFar) << " ms" << Qt::endl;
        for (const bool far : {false, true}) {
            std::vector<double> keys, painted, opening, plain, preparing;
            // Each key's own figures over the rounds, against the plain
            // filter of the same term: a slowest single figure on the shared
            // VM is as often a neighbour's build as the key.
            std::vector<std::vector<double>> keyAt(std::size_t(typed.size())), plainAt(std::size_t(typed.size()));
            double worstKey = 0, worstPainted = 0, worstPlain = 0;
            int worstKeyAt = 0;
            qint64 shownRows = 0;
            for (int r = 0; r < rounds; ++r) {
                fillFromTheTop(far);
                // The user looks at the list before typing.
                t.restart();
                while (c.FindFastPending())
                    app.processEvents();
                preparing.push_back(double(t.nsecsElapsed()) / 1e6);
                c.txtOrderTreeFindFast->setFocus();
                for (int k = 1; k <= typed.size(); ++k) {
                    t.restart();
                    QTest::keyClick(c.txtOrderTreeFindFast, typed.at(k - 1).toLatin1());
                    const double keyMs = double(t.nsecsElapsed()) / 1e6;
                    tree->viewport()->repaint();
                    const double paintedMs = double(t.nsecsElapsed()) / 1e6;
                    keys.push_back(keyMs);
                    keyAt[std::size_t(k - 1)].push_back(keyMs);
                    painted.push_back(paintedMs);
                    if (keyMs > worstKey) {
                        worstKey = keyMs;
                        worstKeyAt = k;
                    }
                    worstPainted = std::max(worstPainted, paintedMs);
                    t.restart();
                    while (c.FindFastPending())
                        app.processEvents();
                    opening.push_back(double(t.nsecsElapsed()) / 1e6);

                    const QString term = typed.left(k).trimmed().toCaseFolded();
                    t.restart();
                    qint64 found = 0;
                    for (const QString &text : std::as_const(texts))
                        found += text.contains(term) ? 1 : 0;
                    const double plainMs = double(t.nsecsElapsed()) / 1e6;
                    plain.push_back(plainMs);
                    plainAt[std::size_t(k - 1)].push_back(plainMs);
                    worstPlain = std::max(worstPlain, plainMs);
                    shownRows = found;
                }
                c.txtOrderTreeFindFast->clear();
                c.btnOrderTreeSearchClick();
            }
            out << "FindFast, typing \"" << typed << "\" (" << texts.size() << " texts, " << shownRows
                << " matching the whole term), "
                << (far ? "an order three quarters down selected" : "the first row selected") << Qt::endl;
            out << "  median key (the key's command)  " << median(keys) << " ms, slowest " << worstKey << " ms (\""
                << typed.left(worstKeyAt) << "\"; target 100 ms)" << Qt::endl;
            out << "  median key, tree repainted      " << median(painted) << " ms, slowest " << worstPainted << " ms"
                << Qt::endl;
            out << "  plain filter, same texts        " << median(plain) << " ms, slowest " << worstPlain
                << " ms (key / plain " << (median(plain) > 0 ? median(keys) / median(plain) : 0) << ", slowest "
                << (worstPlain > 0 ? worstKey / worstPlain : 0) << "; repainted / plain "
                << median(painted) / median(plain) << "; target 1.5)" << Qt::endl;
            int worstAt = 0;
            for (int k = 1; k < typed.size(); ++k)
                if (median(keyAt[std::size_t(k)]) / median(plainAt[std::size_t(k)])
                    > median(keyAt[std::size_t(worstAt)]) / median(plainAt[std::size_t(worstAt)]))
                    worstAt = k;
            for (const int k : worstAt == 0 ? std::vector<int>{0} : std::vector<int>{0, worstAt})
                out << "  key \"" << typed.left(k + 1) << "\", median of the rounds " << median(keyAt[std::size_t(k)])
                    << " ms, its plain filter " << median(plainAt[std::size_t(k)]) << " ms (key / plain "
                    << median(keyAt[std::size_t(k)]) / median(plainAt[std::size_t(k)])
                    << (k == 0 ? "; the first letter)" : "; the highest of the keys)") << Qt::endl;
            out << "  median opening the rest         " << median(opening) << " ms (in the background)" << Qt::endl;
            out << "  texts prepared after the fill   " << median(preparing) << " ms (in the background)" << Qt::endl;
        }
    }

    // The Financials and Product Quantities tabs, and the Monthly Spend chart,
    // refilled over the whole loaded list.
    if (auto *panels = findFastOnly || searchOnly ? nullptr : w.findChild<TFinancialsPanels *>()) {
        std::vector<double> financials, monthly;
        for (int r = 0; r < rounds; ++r) {
            t.restart();
            panels->FillFinancialsSummary(TabAll);
            financials.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            panels->RefreshMonthlySummary();
            monthly.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        out << "median financials and products    " << median(financials) << " ms (target 100 ms)" << Qt::endl;
        out << "median monthly chart refresh      " << median(monthly) << " ms (target 50 ms)" << Qt::endl;
    }

    // A full search as a user starts it: the term typed into the search box
    // and "Search Now", to the list filled with what it found (or the
    // message that nothing was found, when the list stays as it is); each
    // against SQLite's own scan of the same texts in the same run.
    if (!findFastOnly) {
        auto &c = w.orderTree();
        auto *box = w.findChild<QLineEdit *>(QStringLiteral("txtSearchTerm"));
        struct Term {
            const char *what;
            QString text;
        };
        const Term terms[] = {
            {"no match", QStringLiteral("no such text")},
            {"a supplier", QStringLiteral("Supplier 123 Ltd")},
            {"a product's code, lines only", QStringLiteral("P-4711")},
        };
        for (const Term &term : terms) {
            std::vector<double> search, searchCpu, scan;
            for (int r = 0; r < rounds && box; ++r) {
                box->setText(term.text);
                t.restart();
                const double cpuBefore = BenchDesktop::cpuMs();
                c.tbiSearchNow->trigger();
                app.processEvents();
                search.push_back(double(t.nsecsElapsed()) / 1e6);
                searchCpu.push_back(BenchDesktop::cpuMs() - cpuBefore);
                const qint64 found = c.SearchActive ? qint64(c.LoadedOrders.size()) : 0;
                if (c.SearchActive)
                    c.tbiCancelSearch->trigger();
                scan.push_back(searchScanFloor(path, term.text));
                if (r == 0)
                    out << "full search, " << term.what << " (\"" << term.text << "\", " << found << " orders)" << Qt::endl;
            }
            const double searchMs = median(search), scanMs = median(scan);
            out << "  median search (command)         " << searchMs << " ms, CPU " << median(searchCpu) << " ms"
                << Qt::endl;
            out << "  median SQLite scan, same texts  " << scanMs << " ms (search / scan "
                << (scanMs > 0 ? searchMs / scanMs : 0) << "; target 3)" << Qt::endl;
        }
    }
    if (searchOnly)
        return 0;

    // -- One order changed by a command ----------------------------------------
    // The commands that change one order, as a user gives them through the
    // window: Place On-Hold, then Remove from On-Hold (the question answered
    // Yes), a memo typed under the chart and Return, Check-off Received Items
    // with "All Order Items have arrived complete" and Close, and Basics... of
    // the order wizard with a new description and Finish, the preview it
    // offers declined; each from the command to the window at rest (no event
    // left for 150 ms), wall and CPU time. As the floor, that one order read
    // from the database (TOrderLoader::LoadOrderByID) in the same round.
    {
        // The moments of the wizard's Finish and of the "No" to its preview,
        // wall and CPU time since the benchmark's clock started.
        struct Moment {
            double wallMs = -1;
            double cpuMs = -1;
        };
        const BenchDesktop::Stopwatch since;
        auto now = [&since] { return Moment{since.wallMs(), since.cpuMsSince()}; };
        Moment finished, declined;
        struct AnswerYes : MessageService {
            std::function<void()> previewDeclined;
            int show(const TaskMessage &message) override
            {
                if (message.text.contains(QLatin1String("Preview"))) {
                    previewDeclined();
                    return mrNo;
                }
                if (!(message.buttons & ButtonYes))
                    QTextStream(stdout) << "message: " << message.text << Qt::endl;
                return (message.buttons & ButtonYes) ? mrYes : mrOk;
            }
        } yes;
        yes.previewDeclined = [&] { declined = now(); };
        MessageService::install(&yes);
        // Acts on the next modal dialog as soon as it is shown.
        auto onModal = [](std::function<void(QDialog *)> act) {
            auto *timer = new QTimer;
            timer->setInterval(0);
            QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!dialog || !dialog->isVisible())
                    return;
                timer->stop();
                timer->deleteLater();
                act(dialog);
            });
            timer->start();
        };
        // The wizard's first step asks for a delivery address.
        Query(TdmOrders::dbKavelund(), QStringLiteral("insert into ShippingAddresses (ShippingID, CompanyName,"
                                                      " Address1, ShippingDefault) values (1, 'Head Office',"
                                                      " '1 High St', 1)"))
            .exec();
        Query(TdmOrders::dbKavelund(), QStringLiteral("update SupplierOrders set ShippingAddressID = 1")).exec();
        std::vector<double> resorted;
        timeCommand("tbiMostRecentEntryAtTop", resorted);
        // The wizard's Finish offers the preview (declined) and files no PDF.
        App().Settings.PreviewOrderPrintout = true;
        App().Settings.AutoSaveOrderPDF = false;
        // The commands ask for a logged-in user with editing rights.
        Query(TdmOrders::dbKavelund(), QStringLiteral("insert into Users (UserName, UserPassword, Administrator,"
                                                      " UserLevel, AuthorisationLevel, UserHidden)"
                                                      " values ('Bench', '', 1, 3, 0, 0)"))
            .exec();
        w.userSession().LoadUsers();
        w.userSession().LoggedInUserName = QStringLiteral("Bench");
        // A dialog nobody expected is told and closed, rather than waited on.
        QTimer watchdog;
        QPointer<QWidget> stuck;
        QObject::connect(&watchdog, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal == stuck) {
                out << "unexpected dialog closed: " << modal->objectName() << Qt::endl;
                if (auto *d = qobject_cast<QDialog *>(modal))
                    d->reject();
            }
            stuck = modal;
        });
        watchdog.start(2000);
        auto &c = w.orderTree();
        int orderID = -1;
        for (const auto &order : c.LoadedOrders)
            if (!order->Quote && !order->OrderCompleted && !order->OrderCancelled && !order->OrderOnHold) {
                orderID = order->OrderID;
                break;
            }
        auto *link = w.findChild<QLabel *>(QStringLiteral("lblTasks"));
        auto *memoBox = w.findChild<QLineEdit *>(QStringLiteral("edTasks"));
        QSignalSpy resets(tree->model(), &QAbstractItemModel::modelReset);
        // Wall and CPU time of one command, to rest.
        struct Times {
            std::vector<double> wall, cpu;
        };
        Times hold, unhold, memo, received, wizard, fromFinish, fromNo;
        std::vector<double> one;
        auto toRest = [&](Times &into, const std::function<void()> &act) {
            // The watchdog's next look comes after the command, not amid it.
            watchdog.start(2000);
            const BenchDesktop::Stopwatch sw;
            act();
            const BenchDesktop::RestFigures rest = BenchDesktop::runToRest(sw);
            into.wall.push_back(rest.wallMs);
            into.cpu.push_back(rest.cpuMs);
        };
        auto trigger = [&](const char *name) {
            return [&w, name] {
                if (QAction *command = w.command(QLatin1String(name)))
                    command->trigger();
            };
        };
        for (int r = 0; r < rounds && orderID > 0 && link && memoBox; ++r) {
            c.SelectOrderByID(orderID);
            BenchDesktop::runToRest(BenchDesktop::Stopwatch());
            toRest(hold, trigger("tbiOrderOnHold"));
            toRest(unhold, trigger("tbiRemoveOrderOnHold"));

            QTest::mouseClick(link, Qt::LeftButton);
            memoBox->setText(QStringLiteral("Call back %1").arg(r));
            toRest(memo, [memoBox] { QTest::keyClick(memoBox, Qt::Key_Return); });

            onModal([](QDialog *d) {
                auto *dialog = qobject_cast<TfrmEditReceivedOrderItems *>(d);
                if (!dialog) {
                    d->reject();
                    return;
                }
                dialog->btnAllItemsArrived->click();
                dialog->btnClose->click();
            });
            toRest(received, trigger("tbiEditReceivedOrderItems"));

            onModal([&onModal, &finished, &now, r](QDialog *d) {
                auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
                if (!step1) {
                    d->reject();
                    return;
                }
                step1->edOrderName->setText(QStringLiteral("Order edited %1").arg(r));
                onModal([&finished, &now](QDialog *d4) {
                    if (auto *summary = qobject_cast<TfrmCompleteOrder *>(d4)) {
                        finished = now();
                        summary->btnFinish->click();
                    }
                    else
                        d4->reject();
                });
                step1->btnNext->click();
            });
            finished = declined = Moment();
            const Moment start = now();
            toRest(wizard, trigger("tbiEditCustomerOrderBasics1"));
            // The same rest, from the Finish and from the "No".
            const Moment rest{start.wallMs + wizard.wall.back(), start.cpuMs + wizard.cpu.back()};
            for (auto [from, into] : {std::pair{&finished, &fromFinish}, std::pair{&declined, &fromNo}})
                if (from->wallMs >= 0) {
                    into->wall.push_back(rest.wallMs - from->wallMs);
                    into->cpu.push_back(rest.cpuMs - from->cpuMs);
                }

            TOrder read;
            t.restart();
            TOrderLoader(TdmOrders::dbKavelund()).LoadOrderByID(orderID, read);
            one.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        const double oneMs = median(one);
        out << "one order changed by a command (order " << orderID << ", list filled again " << resets.count()
            << " times)" << Qt::endl;
        auto print = [&](const char *what, const Times &v) {
            out << "  median " << what << median(v.wall) << " ms to rest, CPU " << median(v.cpu)
                << " ms (/ one order read " << (oneMs > 0 ? median(v.wall) / oneMs : 0) << "; target 100 ms)"
                << Qt::endl;
        };
        print("Place On-Hold            ", hold);
        print("Remove from On-Hold      ", unhold);
        print("memo saved               ", memo);
        print("received items saved     ", received);
        print("Basics..., whole command  ", wizard);
        print("Basics..., from Finish    ", fromFinish);
        print("Basics..., from the No    ", fromNo);
        out << "  median one order read (floor)   " << oneMs << " ms" << Qt::endl;
        MessageService::install(&messages);
    }

    if (qEnvironmentVariableIsSet("BENCH_SHOT")) {
        tree->expand(tree->currentIndex());
        app.processEvents();
        w.grab().save(qEnvironmentVariable("BENCH_SHOT"));
    }
    w.close();
    MessageService::install(nullptr);
    return 0;
}
