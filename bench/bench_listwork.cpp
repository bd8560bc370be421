// A day's work on the order list through the window, on a shop's database
// (benchshop.h; by default a decade of 100,000 orders with about 5 lines
// each, 5,000 suppliers, 50,000 products): the program started as a user
// starts it, in a process of its own on a virtual desktop (BenchDesktop),
// with the accessibility bridge off and on, then the same work three times
// over: FindFast typed and emptied, two sort changes, Hide Completed on and
// off, a full search and Clear, Place On-Hold and Remove from On-Hold, the
// order wizard's Basics... to Finish with its preview declined, and Refresh.
// Measured: the resident memory at rest after the start and after each
// round; Clear and Refresh to rest against the start's own time to rest;
// each command on one order to rest against a floor, the same commit (the
// statements the command wrote, caught as SQLite ran them) run again by a
// connection of SQLite's own with the same journal and sync settings, in
// the same run.
//
//   QT_QPA_PLATFORM=offscreen ./bench_listwork [orders] [lines per order] [rounds]
//
// BENCH_DATABASE=file works on a copy of a database kept before.

#include "benchshop.h"
#include "benchsupport.h"
#include "orderlistfloors.h"
#include "orderliststarts.h"
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "mainwindow/longlivedforms.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/addanorder.h"
#include "orders/forms/completeorder.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "platform/clock.h"
#include "platform/heapreturns.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDriver>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <sqlite3.h>
#include <malloc.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BenchDesktop;

// The statements SQLite ran on the program's connection while caught, from
// the first BEGIN to its COMMIT, with their values.
class CommitCatcher
{
public:
    explicit CommitCatcher(const QSqlDatabase &db)
    {
        const QVariant handle = db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            db_ = *static_cast<sqlite3 *const *>(handle.data());
    }
    ~CommitCatcher() { stop(); }
    void start()
    {
        statements_.clear();
        inside_ = false;
        done_ = false;
        if (db_)
            sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &CommitCatcher::traced, this);
    }
    void stop()
    {
        if (db_)
            sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    }
    const std::vector<std::string> &statements() const { return statements_; }

private:
    static int traced(unsigned, void *self, void *statement, void *)
    {
        auto *me = static_cast<CommitCatcher *>(self);
        if (me->done_)
            return 0;
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
        if (!sql)
            return 0;
        const QByteArray text = QByteArray(sql).trimmed();
        sqlite3_free(sql);
        const QByteArray word = text.left(text.indexOf(' ') < 0 ? text.size() : text.indexOf(' ')).toLower();
        if (word == "begin")
            me->inside_ = true;
        if (!me->inside_)
            return 0;
        // What a commit writes: the reads inside it are the command's work.
        if (word != "select" && word != "pragma")
            me->statements_.push_back(text.toStdString());
        if (word == "commit" || word == "end") {
            me->done_ = true;
            me->inside_ = false;
        }
        return 0;
    }

    sqlite3 *db_ = nullptr;
    std::vector<std::string> statements_;
    bool inside_ = false;
    bool done_ = false;
};

// The caught commit run again on a connection of SQLite's own to the same
// file, with the program's journal mode and SQLite's default sync: its wall
// time in milliseconds, -1 when nothing was caught.
double commitFloorMs(const QString &path, const std::vector<std::string> &statements)
{
    if (statements.empty())
        return -1;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_busy_timeout(db, 5000);
    sqlite3_exec(db, "pragma journal_mode = DELETE; pragma foreign_keys = OFF", nullptr, nullptr, nullptr);
    // The schema read before the clock, as the program's connection has it.
    sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    const Stopwatch sw;
    bool began = false;
    for (const std::string &sql : statements) {
        // A row added again by its key fails here; the rest is written.
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        began = began || sqlite3_get_autocommit(db) == 0;
    }
    if (sqlite3_get_autocommit(db) == 0)
        sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    const double ms = sw.wallMs();
    sqlite3_close(db);
    return began ? ms : -1;
}

// Answers every question Yes and declines the preview, noting when.
struct Answers : MessageService {
    std::function<void()> previewDeclined;
    int show(const TaskMessage &message) override
    {
        if (message.text.contains(QLatin1String("Preview"))) {
            if (previewDeclined)
                previewDeclined();
            return mrNo;
        }
        if (!(message.buttons & ButtonYes))
            QTextStream(stdout) << "message: " << message.text << Qt::endl;
        return (message.buttons & ButtonYes) ? mrYes : mrOk;
    }
};

// Acts on the next modal dialog as soon as it is shown.
void onModal(std::function<void(QDialog *)> act)
{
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
}

struct Times {
    std::vector<double> wall, cpu;
    void add(const RestFigures &f)
    {
        wall.push_back(f.wallMs);
        cpu.push_back(f.cpuMs);
    }
};

void printTimes(const QString &name, const Times &t)
{
    printFigure(name + QStringLiteral(" ms"), median(t.wall));
    printFigure(name + QStringLiteral(" max ms"), t.wall.empty() ? 0 : *std::max_element(t.wall.begin(), t.wall.end()));
    printFigure(name + QStringLiteral(" cpu ms"), median(t.cpu));
}

int workChild(const QString &path, int rounds)
{
    Clock::settleLocalTimeZone();
    // As the program starts.
    settleHeapReturns();
    prepareSqliteForThreads();
    static int argc = 1;
    static char name[] = "bench_listwork";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    prepareChild();
    QTextStream out(stdout);
    Answers answers;
    MessageService::install(&answers);
    Stopwatch setup;
    QTemporaryDir home;
    if (!OrderListStarts::prepareUser(home, path)) {
        out << "cannot copy the database" << Qt::endl;
        return 1;
    }
    // The floor's commits go to a copy of its own, so that nothing the
    // program reads meanwhile holds them up.
    const QString database = home.path() + QStringLiteral("/floor.mdb");
    if (!QFile::copy(App().DocumentsFolder + QLatin1String(Product::DatabaseFileName), database)) {
        out << "cannot copy the database for the floor" << Qt::endl;
        return 1;
    }
    const double setupMs = setup.wallMs(), setupCpuMs = setup.cpuMsSince();

    Stopwatch sw;
    LongLivedForms forms;
    showMainWindow(forms);
    const RestFigures rest = runToRest(sw);
    TfrmMainKavelundPurvexa &w = *forms.main;
    auto &c = w.orderTree();
    printFigure(QStringLiteral("accessibility active"), accessibilityActive() ? 1 : 0);
    printFigure(QStringLiteral("orders listed"), double(c.LoadedOrders.size()));
    printFigure(QStringLiteral("start to rest ms"), processAgeMs() - sw.wallMs() + rest.wallMs - setupMs);
    printFigure(QStringLiteral("start to rest cpu ms"), cpuMs() - sw.cpuMsSince() + rest.cpuMs - setupCpuMs);
    printFigure(QStringLiteral("window to rest ms"), rest.wallMs);
    printFigure(QStringLiteral("resident at rest MiB"), statusMiB("VmRSS:"));
    printFigure(QStringLiteral("peak at rest MiB"), peakMemoryMiB());
    {
        const struct mallinfo2 m = mallinfo2();
        printFigure(QStringLiteral("heap in use at rest MiB"), double(m.uordblks + m.hblkhd) / 1048576.0);
        printFigure(QStringLiteral("heap free at rest MiB"), double(m.fordblks) / 1048576.0);
    }

    auto *tree = w.findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    auto *searchBox = w.findChild<QLineEdit *>(QStringLiteral("txtSearchTerm"));
    if (!tree || !searchBox || c.LoadedOrders.empty()) {
        out << "the window shows no orders" << Qt::endl;
        return 1;
    }
    // The wizard's first step asks for a delivery address, the commands for
    // a user with editing rights.
    const QSqlDatabase db = TdmOrders::dbKavelund();
    Query(db, QStringLiteral("insert into ShippingAddresses (CompanyName, Address1, ShippingDefault)"
                             " values ('Head Office', '1 High St', 1)"))
        .exec();
    Query(db, QStringLiteral("update SupplierOrders set ShippingAddressID = (select max(ShippingID) from"
                             " ShippingAddresses)"))
        .exec();
    Query(db, QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel,"
                             " AuthorisationLevel, UserHidden) values ('Bench', '', 1, 3, 0, 0)"))
        .exec();
    w.userSession().LoadUsers();
    w.userSession().LoggedInUserName = QStringLiteral("Bench");
    App().Settings.PreviewOrderPrintout = true;
    App().Settings.AutoSaveOrderPDF = false;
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
    // An open purchase order, far enough down not to be the first row.
    int orderID = -1;
    for (const auto &order : c.LoadedOrders)
        if (!order->Quote && !order->OrderCompleted && !order->OrderCancelled && !order->OrderOnHold
            && order->TreeIndex > 50) {
            orderID = order->OrderID;
            break;
        }
    auto trigger = [&w](const char *command) {
        if (QAction *a = w.command(QLatin1String(command)))
            a->trigger();
    };
    // The records follow those writes, as after a user's Refresh.
    trigger("tbiRefreshDatabase");
    runToRest(Stopwatch());
    // BENCH_STEPS=1: the heap after every step, to tell which one keeps
    // memory.
    const bool steps = qEnvironmentVariableIsSet("BENCH_STEPS");
    const bool commandsOnly = qEnvironmentVariableIsSet("BENCH_COMMANDS_ONLY");
    int step = 0;
    auto timed = [&](const std::function<void()> &act) {
        watchdog.start(2000);
        const Stopwatch s;
        act();
        const RestFigures f = runToRest(s);
        if (steps) {
            const struct mallinfo2 m = mallinfo2();
            out << "step " << ++step << ": " << f.wallMs << " ms, resident " << statusMiB("VmRSS:") << " MiB, heap in use "
                << double(m.uordblks + m.hblkhd) / 1048576.0 << ", free " << double(m.fordblks) / 1048576.0
                << Qt::endl;
        }
        return f;
    };
    CommitCatcher catcher(db);
    Times clear, refresh, hold, unhold, fromFinish, fromNo, holdFloor, unholdFloor, finishFloor;
    Stopwatch since;
    double finishedAt = -1, declinedAt = -1;
    answers.previewDeclined = [&] { declinedAt = since.wallMs(); };
    const QString typed = QStringLiteral("supplier 12");
    for (int r = 0; r < rounds; ++r) {
        // BENCH_COMMANDS_ONLY=1: the commands on one order alone, for
        // profiling them.
        if (!commandsOnly) {
            // FindFast typed and emptied.
            QTest::mouseClick(c.txtOrderTreeFindFast, Qt::LeftButton);
            for (const QChar ch : typed)
                timed([&] { QTest::keyClick(c.txtOrderTreeFindFast, ch.toLatin1()); });
            c.txtOrderTreeFindFast->selectAll();
            timed([&] { QTest::keyClick(c.txtOrderTreeFindFast, Qt::Key_Backspace); });
            // Two sorts and back, Hide Completed on and off.
            for (const char *command : {"tbiSortSupplier", "tbiMostRecentEntryAtTop", "tbiShowCompletedOrders",
                                        "tbiShowCompletedOrders"})
                timed([&] { trigger(command); });
            // A full search, then Clear.
            searchBox->setText(QStringLiteral("Supplier 123 Ltd"));
            timed([&] { c.tbiSearchNow->trigger(); });
            if (!c.SearchActive)
                out << "the search found nothing" << Qt::endl;
            clear.add(timed([&] { c.tbiCancelSearch->trigger(); }));
        }
        // Place On-Hold and Remove from On-Hold, each against its commit.
        if (orderID > 0 && c.SelectOrderByID(orderID)) {
            runToRest(Stopwatch());
            for (auto [command, times, floor] : {std::tuple{"tbiOrderOnHold", &hold, &holdFloor},
                                                 std::tuple{"tbiRemoveOrderOnHold", &unhold, &unholdFloor}}) {
                catcher.start();
                times->add(timed([&] { trigger(command); }));
                catcher.stop();
                floor->wall.push_back(commitFloorMs(database, catcher.statements()));
                if (r == 0 && qEnvironmentVariableIsSet("BENCH_SHOW_COMMIT"))
                    for (const std::string &sql : catcher.statements())
                        out << "caught: " << QString::fromStdString(sql).left(300) << Qt::endl;
            }
            // Basics... with a new name, Next, Finish, the preview declined.
            onModal([&, r](QDialog *d) {
                auto *step1 = qobject_cast<TfrmMainAddAnOrder *>(d);
                if (!step1) {
                    d->reject();
                    return;
                }
                step1->edOrderName->setText(QStringLiteral("Order edited %1").arg(r));
                onModal([&](QDialog *d4) {
                    if (auto *summary = qobject_cast<TfrmCompleteOrder *>(d4)) {
                        catcher.start();
                        finishedAt = since.wallMs();
                        summary->btnFinish->click();
                    } else {
                        d4->reject();
                    }
                });
                step1->btnNext->click();
            });
            finishedAt = declinedAt = -1;
            since.restart();
            const RestFigures wizard = timed([&] { trigger("tbiEditCustomerOrderBasics1"); });
            catcher.stop();
            if (finishedAt >= 0)
                fromFinish.add({wizard.wallMs - finishedAt, 0});
            if (declinedAt >= 0)
                fromNo.add({wizard.wallMs - declinedAt, 0});
            finishFloor.wall.push_back(commitFloorMs(database, catcher.statements()));
        } else {
            out << "the order to change is not listed" << Qt::endl;
        }
        // Refresh after the writes.
        if (!commandsOnly)
            refresh.add(timed([&] { trigger("tbiRefreshDatabase"); }));
        printFigure(QStringLiteral("resident after round %1 MiB").arg(r + 1), statusMiB("VmRSS:"));
        const struct mallinfo2 m = mallinfo2();
        printFigure(QStringLiteral("heap in use after round %1 MiB").arg(r + 1),
                    double(m.uordblks + m.hblkhd) / 1048576.0);
        printFigure(QStringLiteral("heap free after round %1 MiB").arg(r + 1), double(m.fordblks) / 1048576.0);
    }
    printFigure(QStringLiteral("peak after the work MiB"), peakMemoryMiB());
    // What of it the allocator holds free but has not given back.
    malloc_trim(0);
    printFigure(QStringLiteral("resident when trimmed MiB"), statusMiB("VmRSS:"));
    if (steps) {
        const struct mallinfo2 m = mallinfo2();
        out << "trimmed: heap in use " << double(m.uordblks + m.hblkhd) / 1048576.0 << ", free "
            << double(m.fordblks) / 1048576.0 << ", mapped " << double(m.hblkhd) / 1048576.0 << ", arena "
            << double(m.arena) / 1048576.0 << Qt::endl;
    }
    if (qEnvironmentVariableIsSet("BENCH_SHOW_COMMIT"))
        for (const std::string &sql : catcher.statements())
            out << "caught: " << QString::fromStdString(sql).left(300) << Qt::endl;
    printTimes(QStringLiteral("clear"), clear);
    printTimes(QStringLiteral("refresh"), refresh);
    printTimes(QStringLiteral("hold"), hold);
    printTimes(QStringLiteral("unhold"), unhold);
    printTimes(QStringLiteral("finish"), fromFinish);
    printTimes(QStringLiteral("no"), fromNo);
    printTimes(QStringLiteral("hold floor"), holdFloor);
    printTimes(QStringLiteral("unhold floor"), unholdFloor);
    printTimes(QStringLiteral("finish floor"), finishFloor);
    out.flush();
    home.remove();
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--work") == 0)
        return workChild(QString::fromLocal8Bit(argv[2]), std::max(1, atoi(argv[3])));
    Clock::settleLocalTimeZone();
    QApplication app(argc, argv);
    const BenchShop::Shape shop;
    const int orders = argc > 1 ? std::max(1, atoi(argv[1])) : shop.orders;
    const int lines = argc > 2 ? std::max(0, atoi(argv[2])) : shop.linesPerOrder;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 3;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);
    const QString kept = qEnvironmentVariable("BENCH_DATABASE");
    BenchDatabase db;
    if (!db.open(kept)) {
        out << "cannot make the database: " << db.error << Qt::endl;
        return 1;
    }
    QString why;
    if (kept.isEmpty() && !BenchShop::generate({.orders = orders, .linesPerOrder = lines}, &why)) {
        out << "cannot fill the database: " << why << Qt::endl;
        return 1;
    }
    if (qEnvironmentVariableIsSet("BENCH_KEEP_DATABASE"))
        QFile::copy(db.path, qEnvironmentVariable("BENCH_KEEP_DATABASE"));
    out << (kept.isEmpty() ? QStringLiteral("generated ") : QStringLiteral("a copy of ") + kept + QStringLiteral(", "))
        << QFileInfo(db.path).size() / (1024 * 1024) << " MiB; " << rounds << " rounds of the work" << Qt::endl;

    std::vector<Figures> runs;
    // BENCH_A11Y_OFF_ONLY=1: the bridge off alone, for trying a change.
    const bool offOnly = qEnvironmentVariableIsSet("BENCH_A11Y_OFF_ONLY");
    for (const A11y a11y : {A11y::Off, A11y::On}) {
        if (offOnly && a11y == A11y::On)
            break;
        Session desktop(a11y);
        QString output;
        const Figures f = desktop.ready()
            ? desktop.run(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--work"), db.path, QString::number(rounds)}, &output)
            : Figures();
        if (f.isEmpty())
            out << a11yName(a11y) << ": no figures (" << (desktop.ready() ? output : desktop.error()) << ")"
                << Qt::endl;
        else if (!output.isEmpty())
            out << a11yName(a11y) << ":\n" << output;
        runs.push_back(f);
    }
    auto cell = [&](const QString &name, int digits = 0) {
        QStringList cells;
        for (const Figures &f : runs)
            cells << (f.contains(name) ? QString::number(f.value(name), 'f', digits) : QStringLiteral("-"));
        return cells.join(QStringLiteral(" / "));
    };
    auto ratio = [&](const QString &name, const QString &to) {
        QStringList cells;
        for (const Figures &f : runs)
            cells << (f.value(to) > 0 ? QString::number(f.value(name) / f.value(to), 'f', 2) : QStringLiteral("-"));
        return cells.join(QStringLiteral(" / "));
    };
    out << "through the window, a11y off / on (accessibility active " << cell(QStringLiteral("accessibility active"))
        << "), " << cell(QStringLiteral("orders listed")) << " orders" << Qt::endl;
    out << "  start to rest                 " << cell(QStringLiteral("start to rest ms")) << " ms, CPU "
        << cell(QStringLiteral("start to rest cpu ms")) << " ms (window to rest "
        << cell(QStringLiteral("window to rest ms")) << " ms)" << Qt::endl;
    out << "  resident at rest              " << cell(QStringLiteral("resident at rest MiB")) << " MiB (peak "
        << cell(QStringLiteral("peak at rest MiB")) << ")" << Qt::endl;
    out << "  heap in use / free at rest    " << cell(QStringLiteral("heap in use at rest MiB")) << " / "
        << cell(QStringLiteral("heap free at rest MiB")) << " MiB" << Qt::endl;
    for (int r = 1; r <= rounds; ++r)
        out << "  resident after work round " << r << "   "
            << cell(QStringLiteral("resident after round %1 MiB").arg(r)) << " MiB (target under 400); heap in use "
            << cell(QStringLiteral("heap in use after round %1 MiB").arg(r)) << ", free "
            << cell(QStringLiteral("heap free after round %1 MiB").arg(r)) << " MiB" << Qt::endl;
    out << "  resident, the free heap given back " << cell(QStringLiteral("resident when trimmed MiB")) << " MiB"
        << Qt::endl;
    out << "  growth, round 1 to " << rounds << "         ";
    {
        QStringList cells;
        for (const Figures &f : runs)
            cells << QString::number(f.value(QStringLiteral("resident after round %1 MiB").arg(rounds))
                                         - f.value(QStringLiteral("resident after round 1 MiB")),
                                     'f', 1);
        out << cells.join(QStringLiteral(" / ")) << " MiB (target under 5)" << Qt::endl;
    }
    out << "  peak after the work           " << cell(QStringLiteral("peak after the work MiB")) << " MiB" << Qt::endl;
    for (const char *what : {"clear", "refresh"})
        out << "  " << QString::fromLatin1(what).leftJustified(30) << cell(QLatin1String(what) + QStringLiteral(" ms"))
            << " ms (slowest " << cell(QLatin1String(what) + QStringLiteral(" max ms")) << "), CPU "
            << cell(QLatin1String(what) + QStringLiteral(" cpu ms")) << " ms; / start to rest "
            << ratio(QLatin1String(what) + QStringLiteral(" ms"), QStringLiteral("start to rest ms"))
            << " (target 1.0)" << Qt::endl;
    struct Command {
        const char *name, *figure, *floor;
    };
    for (const Command &cmd : {Command{"Place On-Hold", "hold", "hold floor"},
                               Command{"Remove from On-Hold", "unhold", "unhold floor"},
                               Command{"Basics..., from Finish", "finish", "finish floor"},
                               Command{"Basics..., from the No", "no", "finish floor"}}) {
        QStringList over;
        for (const Figures &f : runs)
            over << QString::number(f.value(QLatin1String(cmd.figure) + QStringLiteral(" ms"))
                                        - f.value(QLatin1String(cmd.floor) + QStringLiteral(" ms")),
                                    'f', 1);
        out << "  " << QString::fromLatin1(cmd.name).leftJustified(30)
            << cell(QLatin1String(cmd.figure) + QStringLiteral(" ms"), 1) << " ms to rest (slowest "
            << cell(QLatin1String(cmd.figure) + QStringLiteral(" max ms"), 1) << "); its commit by SQLite "
            << cell(QLatin1String(cmd.floor) + QStringLiteral(" ms"), 1) << " ms; over the floor "
            << over.join(QStringLiteral(" / ")) << " ms (target 50)" << Qt::endl;
    }
    return 0;
}
