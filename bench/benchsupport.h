#pragma once

// What the benchmarks share: messages printed instead of waiting for a click,
// the settings file of the tests that asks nothing at start, and the median of
// a run.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/database/transactionscope.h"
#include "platform/messageservice.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

class PrintedMessages : public MessageService
{
public:
    int show(const TaskMessage &message) override
    {
        QTextStream(stdout) << "message: " << message.text << Qt::endl;
        return mrOk;
    }
};

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// A new database of the current layout in a temporary folder, opened as
// dbKavelund, with the program's settings and data folders beside it.
struct BenchDatabase {
    QTemporaryDir dir;
    TdmOrders dm;
    QString path = dir.path() + QStringLiteral("/KavelundPurvexa.mdb");
    QString error;

    // False, with error set, when the database could not be made or opened.
    // With a file given, a copy of it (which the benchmark may change)
    // instead of a new one.
    bool open(const QString &copyOf = QString())
    {
        App().AppDataFolder = dir.path() + QStringLiteral("/config/");
        App().DocumentsFolder = dir.path() + QStringLiteral("/data/");
        if (copyOf.isEmpty() ? !createEmptyDatabase(path, &error) : !QFile::copy(copyOf, path)) {
            if (!copyOf.isEmpty())
                error = QStringLiteral("cannot copy ") + copyOf;
            return false;
        }
        // A kept file as the program's first start on it leaves it.
        if (!dm.open(path, &error))
            return false;
        QSqlDatabase db = TdmOrders::dbKavelund();
        return copyOf.isEmpty() || AddMissingLayoutIndexes(db, &error);
    }

    // The settings file of the tests, which asks nothing at the window's
    // creation.
    static void writeQuietProfile()
    {
        QDir().mkpath(App().AppDataFolder);
        QDir().mkpath(App().DocumentsFolder);
        TestSupport::writeQuietProfile(App().AppDataFolder, QStringLiteral("Bench"));
    }
};

// ---------------------------------------------------------------------------
// Through the window, as a user meets it, with the accessibility bridge off
// or on. The parent starts a child process of the benchmark on a desktop of
// its own; the child drives the real window (keys into the real boxes), runs
// the event loop until what it timed is painted and then to rest, and prints
// its figures; the parent reads them back.
//
//   // parent
//   BenchDesktop::Session desktop(BenchDesktop::A11y::On);
//   if (!desktop.ready()) { print desktop.error(); }
//   const BenchDesktop::Figures f =
//       desktop.run(QCoreApplication::applicationFilePath(), {"--my-child", path});
//   f.value("peak memory MiB", -1);    // -1: the child did not print it
//
//   // child (after its QApplication is made)
//   BenchDesktop::prepareChild();
//   BenchDesktop::printFigure("accessibility active", BenchDesktop::accessibilityActive());
//   BenchDesktop::PaintWatch list(tree->viewport());
//   const BenchDesktop::KeyFigures k = BenchDesktop::typeKey(box, 's', list);
//   BenchDesktop::printFigure("key ms", k.paintedMs);
//   BenchDesktop::printFigure("peak memory MiB", BenchDesktop::peakMemoryMiB());
//
// The desktop is a virtual X display (Xvfb, platform xcb) in both cases, so
// the two differ only by the bridge: with A11y::On a D-Bus session bus and
// the AT-SPI bus launcher run beside it and the child has
// QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, as a desktop with a screen reader has.
// Needs the packages xvfb, xauth, dbus-daemon (dbus) and at-spi2-core.
// ---------------------------------------------------------------------------

#include "mainwindow/longlivedforms.h"
#include "mainwindow/mainwindow.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QMap>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <time.h>
#include <unistd.h>

namespace BenchDesktop {

enum class A11y { Off, On };

inline const char *a11yName(A11y a11y)
{
    return a11y == A11y::On ? "a11y on" : "a11y off";
}

// The figures a child printed, by name.
using Figures = QMap<QString, double>;

// The program's windows made and the main window shown at the benchmarks'
// size, as a start shows them; returns once the start-up load has run.
inline void showMainWindow(LongLivedForms &forms)
{
    forms.create({});
    QEventLoop loop;
    // Connected after the window's own start-up load, so the loop ends once
    // that has run.
    QObject::connect(forms.main.get(), &TfrmMainKavelundPurvexa::startupLoadDue, &loop, &QEventLoop::quit);
    forms.main->resize(1342, 892);
    forms.main->show();
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
}

// One figure of the child, as a line the parent reads back.
inline void printFigure(const QString &name, double value)
{
    QTextStream(stdout) << "figure\t" << name << '\t' << QString::number(value, 'f', 3) << Qt::endl;
}

// This process's CPU time so far (all its threads), in milliseconds.
inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// A line of /proc/self/status in MiB: "VmHWM:" the peak resident memory,
// "VmRSS:" the resident memory now; -1 when it cannot be read.
inline double statusMiB(const char *key = "VmHWM:")
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qsizetype(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

inline double peakMemoryMiB()
{
    return statusMiB("VmHWM:");
}

// Forgets the peak of resident memory, so that VmHWM tells the peak from
// now on. False, with the reason on the error output, when the kernel was
// not told: a peak read after it would be an earlier one, so the caller
// ends the benchmark instead of printing it.
[[nodiscard]] inline bool resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    QString failure;
    if (!refs.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failure = QStringLiteral("cannot open ") + refs.fileName() + QStringLiteral(": ") + refs.errorString();
    else if (const qint64 written = refs.write("5", 1); written != 1)
        failure = written < 0 ? QStringLiteral("cannot write ") + refs.fileName() + QStringLiteral(": ") + refs.errorString()
                              : QStringLiteral("short write to ") + refs.fileName();
    if (failure.isEmpty())
        return true;
    QTextStream(stderr) << "the peak memory cannot be reset, so no peak is measured: " << failure << Qt::endl;
    return false;
}

// How long this process has run, from its start (10 ms steps), in
// milliseconds; -1 when it cannot be read.
inline double processAgeMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the name, which may hold blanks, in brackets;
    // the start time is the 22nd field, in clock ticks since the boot.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6 - fields[19].toDouble() * 1e3 / ticks;
}

inline bool accessibilityActive()
{
    return QAccessible::isActive();
}

// Wall and CPU time since it was made or restarted.
struct Stopwatch {
    QElapsedTimer wall;
    double cpuStart = cpuMs();
    Stopwatch() { wall.start(); }
    void restart()
    {
        wall.restart();
        cpuStart = cpuMs();
    }
    double wallMs() const { return double(wall.nsecsElapsed()) / 1e6; }
    double cpuMsSince() const { return cpuMs() - cpuStart; }
};

// In the child, once its QApplication exists: the text cursor does not
// blink, so that a box with the focus does not keep the event loop busy and
// "rest" means the program has nothing left to do.
inline void prepareChild()
{
    QApplication::setCursorFlashTime(0);
}

// Sees the paint events of one widget (a view's viewport, say).
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget)
        : widget_(widget)
    {
        widget->installEventFilter(this);
    }
    // From now on a paint counts.
    void arm() { painted_ = false; }
    bool painted() const { return painted_; }
    // Runs the events until the widget was painted after arm(); false when
    // it was not within the time.
    bool waitPainted(int timeoutMs = 120000)
    {
        QElapsedTimer t;
        t.start();
        while (!painted_ && t.elapsed() < timeoutMs && widget_)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
        return painted_;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    QPointer<QWidget> widget_;
    bool painted_ = false;
};

// Runs the events until none came for quietMs (posted events, timers, the
// display's and the bus's messages); returns the wall and CPU time from the
// stopwatch's start to the last event handled. Gives up after maxMs.
struct RestFigures {
    double wallMs = 0;
    double cpuMs = 0;
};
inline RestFigures runToRest(const Stopwatch &since, int quietMs = 150, int maxMs = 120000)
{
    RestFigures last{since.wallMs(), since.cpuMsSince()};
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < quietMs && since.wallMs() < maxMs) {
        QCoreApplication::sendPostedEvents();
        if (dispatcher->processEvents(QEventLoop::AllEvents)) {
            last = {since.wallMs(), since.cpuMsSince()};
            quiet.restart();
        } else {
            QThread::msleep(1);
        }
    }
    return last;
}

// An action of the user (a key, a click) timed to the watched widget
// painted after it (wall and CPU), then to rest.
struct KeyFigures {
    double paintedMs = -1; // -1: not painted within two minutes
    double paintedCpuMs = -1;
    double restMs = -1;
    double restCpuMs = -1;
};
inline KeyFigures timeAction(PaintWatch &painted, const std::function<void()> &action)
{
    KeyFigures f;
    painted.arm();
    Stopwatch sw;
    action();
    if (painted.waitPainted()) {
        f.paintedMs = sw.wallMs();
        f.paintedCpuMs = sw.cpuMsSince();
    }
    const RestFigures rest = runToRest(sw);
    f.restMs = rest.wallMs;
    f.restCpuMs = rest.cpuMs;
    return f;
}

// One key typed into a box as a user types it, timed as above.
inline KeyFigures typeKey(QWidget *box, char key, PaintWatch &painted)
{
    return timeAction(painted, [box, key] { QTest::keyClick(box, key); });
}
inline KeyFigures typeKey(QWidget *box, Qt::Key key, PaintWatch &painted)
{
    return timeAction(painted, [box, key] { QTest::keyClick(box, key); });
}

// A desktop for child processes: a virtual X display and, with A11y::On, a
// D-Bus session bus with the AT-SPI bus. Everything it started ends with it.
class Session
{
public:
    explicit Session(A11y a11y)
        : a11y_(a11y)
    {
        start();
    }
    ~Session()
    {
        // The launcher first: it ends the accessibility bus it started.
        for (auto *p : {launcher_.get(), bus_.get(), display_.get()}) {
            if (p && p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000)) {
                    p->kill();
                    p->waitForFinished(5000);
                }
            }
        }
    }
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    A11y a11y() const { return a11y_; }
    bool ready() const { return error_.isEmpty(); }
    QString error() const { return error_; }

    // The environment of a child on this desktop.
    QProcessEnvironment environment() const { return env_; }

    // Runs the program on this desktop to its end; the figures it printed.
    // Every other line of its output (and its errors) goes to output when
    // given. Empty when it could not run, failed or took too long.
    Figures run(const QString &program, const QStringList &arguments, QString *output = nullptr,
                int timeoutMs = 1800000) const
    {
        Figures figures;
        if (!ready())
            return figures;
        QProcess p;
        p.setProcessEnvironment(env_);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished(5000);
            return figures;
        }
        for (const QByteArray &raw : p.readAll().split('\n')) {
            const QList<QByteArray> parts = raw.split('\t');
            if (parts.size() == 3 && parts[0] == "figure")
                figures.insert(QString::fromUtf8(parts[1]), parts[2].toDouble());
            else if (output && !raw.isEmpty() && !raw.startsWith("QStandardPaths:"))
                *output += QString::fromUtf8(raw) + QLatin1Char('\n');
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return {};
        return figures;
    }

private:
    void start()
    {
        env_ = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                                 "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY", "QT_QPA_PLATFORM"})
            env_.remove(QLatin1String(name));
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty()) {
            error_ = QStringLiteral("Xvfb is not installed (package xvfb)");
            return;
        }
        // Xvfb picks a free display and writes its number to its output.
        display_ = std::make_unique<QProcess>();
        display_->start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                               QStringLiteral("0"), QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                               QStringLiteral("tcp")});
        // On a loaded machine it may take seconds to say it.
        QByteArray number;
        QElapsedTimer t;
        t.start();
        while (!number.contains('\n') && t.elapsed() < 20000 && display_->state() != QProcess::NotRunning)
            if (display_->waitForReadyRead(1000))
                number += display_->readAllStandardOutput();
        if (!number.contains('\n')) {
            error_ = QStringLiteral("Xvfb did not start");
            return;
        }
        env_.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
        env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Off: no session bus, so the bridge finds no accessibility bus.
        if (a11y_ == A11y::Off)
            return;
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");
        if (daemon.isEmpty() || !QFile::exists(launcher)) {
            error_ = QStringLiteral("dbus-daemon or at-spi-bus-launcher is missing (packages dbus, at-spi2-core)");
            return;
        }
        bus_ = std::make_unique<QProcess>();
        bus_->start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
        QByteArray address;
        t.restart();
        while (!address.contains('\n') && t.elapsed() < 20000 && bus_->state() != QProcess::NotRunning)
            if (bus_->waitForReadyRead(1000))
                address += bus_->readAllStandardOutput();
        if (!address.contains('\n')) {
            error_ = QStringLiteral("the D-Bus session bus did not start");
            return;
        }
        env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address.trimmed()));
        launcher_ = std::make_unique<QProcess>();
        launcher_->setProcessEnvironment(env_);
        launcher_->start(launcher, {QStringLiteral("--launch-immediately")});
        // Ready once the session bus answers for the accessibility bus.
        const QString send = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
        bool up = false;
        for (t.restart(); !up && t.elapsed() < 20000; QThread::msleep(100)) {
            QProcess ask;
            ask.setProcessEnvironment(env_);
            ask.start(send, {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                             QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                             QStringLiteral("org.a11y.Bus.GetAddress")});
            up = ask.waitForFinished(5000) && ask.exitCode() == 0;
        }
        if (!up) {
            error_ = QStringLiteral("the AT-SPI bus did not start");
            return;
        }
        env_.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    }

    A11y a11y_;
    QString error_;
    QProcessEnvironment env_;
    std::unique_ptr<QProcess> display_, bus_, launcher_;
};

} // namespace BenchDesktop
