#pragma once

// What the benchmarks of the database commands (export, archive, backup, the
// order listing) share: a shop's database (benchshop.h) with Anna the
// administrator, the program started on a copy of it as a user
// starts it, the administrator's log-in answered, the messages timed as they
// come, and the sqlite3 tool for the floors.

#include "benchshop.h"
#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/users/passwordhash.h"
#include "mainwindow/longlivedforms.h"
#include "mainwindow/mainwindow.h"
#include "platform/inifile.h"
#include "platform/messageservice.h"
#include "support/forms/modaldriver.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace BenchMaintenance {

// Anna, an administrator whose password is "secret", as the only user: the
// commands ask for an administrator's log-in.
inline bool addAdministratorAnna()
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    Query anna(db, QStringLiteral("insert into Users (UserName, UserPassword, Administrator, UserLevel, "
                                  "AuthorisationLevel, UserHidden) values ('Anna', :pw, 1, 3, 0, 0)"));
    anna.bind(QStringLiteral(":pw"), HashPassword(QStringLiteral("secret"), 1000));
    return Query(db, QStringLiteral("delete from Users")).exec() && anna.exec();
}

// A database of the shop at path, made once, with Anna: false, with error
// set, when it could not be made.
inline bool makeBusinessDatabase(const QString &path, const BenchShop::Shape &shape, QString *error)
{
    BenchDatabase bench;
    QString why;
    if (!bench.open() || !BenchShop::generate(shape, &why) || !addAdministratorAnna()) {
        *error = QStringLiteral("cannot make the database: ") + bench.error + why;
        return false;
    }
    bench.dm.close();
    QFile::remove(path);
    if (!QFile::copy(bench.path, path)) {
        *error = QStringLiteral("cannot copy the database to ") + path;
        return false;
    }
    return true;
}

// The messages of the run, each with the time it came on the stopwatch of
// the command being timed; every message is answered as its first button.
class TimedMessages : public MessageService
{
public:
    struct Shown {
        QString text;
        double wallMs;
        double cpuMs;
    };
    BenchDesktop::Stopwatch clock;
    QList<Shown> shown;

    int show(const TaskMessage &message) override
    {
        shown.append({message.text, clock.wallMs(), clock.cpuMsSince()});
        QTextStream(stdout) << "message: " << message.text.left(120).replace(QLatin1Char('\n'), QLatin1Char(' '))
                            << Qt::endl;
        return (message.buttons & ButtonYes) ? mrYes : mrOk;
    }

    // The first message since the clock started that begins with text.
    const Shown *find(const QString &start) const
    {
        for (const Shown &s : shown)
            if (s.text.startsWith(start))
                return &s;
        return nullptr;
    }
};

// The program started as a user starts it, on a copy of the database at
// path in a new user's folders (HOME of its own), to the end of the
// start-up load; then Anna is logged in.
class UserStart
{
public:
    bool start(const QString &path)
    {
        qputenv("HOME", home_.path().toLocal8Bit());
        App().AppDataFolder = home_.path() + QStringLiteral("/.config/Purvexa/");
        App().DocumentsFolder = home_.path() + QStringLiteral("/Documents/Purvexa/");
        QDir().mkpath(App().AppDataFolder);
        QDir().mkpath(App().DocumentsFolder);
        PrepareUserFolders(QStringLiteral(PURVEXA_APP_DIR "/"), App().AppDataFolder, App().DocumentsFolder);
        TestSupport::writeQuietProfile(App().AppDataFolder, QStringLiteral("Anna"));
        {
            IniFile ini(App().AppDataFolder + QLatin1String(SettingsFiles::SettingsFileName));
            ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("SampleOrdersCheckbox"), false);
            ini.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        database_ = App().DocumentsFolder + QLatin1String(Product::DatabaseFileName);
        QFile::remove(database_);
        if (!QFile::copy(path, database_))
            return false;
        BenchDesktop::showMainWindow(forms_);
        BenchDesktop::runToRest(BenchDesktop::Stopwatch());
        TfrmMainKavelundPurvexa &w = window();
        if (!w.userSession().LoadUsers())
            return false;
        w.userSession().LoggedInUserName = QStringLiteral("Anna");
        w.EnableCommands(true);
        BenchDesktop::runToRest(BenchDesktop::Stopwatch());
        return true;
    }

    TfrmMainKavelundPurvexa &window() { return *forms_.main; }
    QString database() const { return database_; }

private:
    QTemporaryDir home_;
    LongLivedForms forms_;
    QString database_;
};

// Answers the administrator's log-in as Anna. justBefore runs just before
// OK is pressed (to start a clock); next, when given, gets the next dialog.
inline void answerAdministratorLogIn(std::function<void()> justBefore,
                                     std::function<void(QDialog *)> next = {})
{
    TestSupport::onNextModal(
        [justBefore = std::move(justBefore), next = std::move(next)](QDialog *d) {
            if (d->objectName() != QLatin1String("TfrmUserAdminLogin"))
                return;
            if (next)
                TestSupport::onNextModal(next, 600000);
            auto *name = d->findChild<QComboBox *>(QStringLiteral("cboUsername"));
            name->setCurrentIndex(name->findText(QStringLiteral("Anna")));
            d->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(QStringLiteral("secret"));
            if (justBefore)
                justBefore();
            d->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        },
        60000);
}

// The sqlite3 tool run on the database at path with script on its input:
// the wall time in ms, -1 when the tool is missing or failed.
inline double sqliteTool(const QString &path, const QString &script)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (tool.isEmpty())
        return -1;
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(tool, {QStringLiteral("-batch"), path});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        QTextStream(stdout) << "sqlite3: " << p.readAllStandardError() << Qt::endl;
        return -1;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

// A child run `runs` times on a desktop with the bridge off, then on, each
// run a new process; the median of each figure printed as a table, the two
// modes side by side (-1: not printed). False when a child failed (its
// output printed), so that the benchmark ends with an error.
inline bool printBothModes(QTextStream &out, const QString &program, const QStringList &arguments,
                           const QStringList &names, int runs)
{
    bool allRan = true;
    QMap<QString, std::vector<double>> figures[2];
    for (const BenchDesktop::A11y a11y : {BenchDesktop::A11y::Off, BenchDesktop::A11y::On}) {
        const int mode = a11y == BenchDesktop::A11y::On;
        BenchDesktop::Session desktop(a11y);
        if (!desktop.ready()) {
            out << BenchDesktop::a11yName(a11y) << ": " << desktop.error() << Qt::endl;
            continue;
        }
        for (int run = 0; run < runs; ++run) {
            QString output;
            const BenchDesktop::Figures f = desktop.run(program, arguments, &output);
            if (f.isEmpty()) {
                out << BenchDesktop::a11yName(a11y) << ": the child failed\n" << output << Qt::endl;
                allRan = false;
            }
            for (auto it = f.begin(); it != f.end(); ++it)
                figures[mode][it.key()].push_back(it.value());
        }
    }
    out << QStringLiteral("%1 %2 %3").arg(QString(), -34).arg(QStringLiteral("a11y off"), 10).arg(QStringLiteral("a11y on"), 10)
        << Qt::endl;
    for (const QString &name : names) {
        auto value = [&](int mode) { return figures[mode].contains(name) ? median(figures[mode][name]) : -1.0; };
        out << QStringLiteral("%1 %2 %3").arg(name, -34).arg(value(0), 10, 'f', 1).arg(value(1), 10, 'f', 1) << Qt::endl;
    }
    return allRan;
}

// A benchmark's child process: its application, the messages it records and
// the program started on a database as a user starts it, with the figures
// every run gives first.
class WindowChild
{
public:
    explicit WindowChild(const char *name)
        : name_(name), argv_{name_.data(), nullptr}, app_(argc_, argv_)
    {
        BenchDesktop::prepareChild();
        MessageService::install(&messages);
    }

    bool start(const QString &path)
    {
        if (!user.start(path))
            return false;
        BenchDesktop::printFigure(QStringLiteral("accessibility active"), BenchDesktop::accessibilityActive());
        BenchDesktop::printFigure(QStringLiteral("memory at rest MiB"), BenchDesktop::statusMiB("VmRSS:"));
        return true;
    }

    // From here the command is timed: its messages from now, the process's
    // peak memory from what it holds now, which goes to before (MiB). False
    // when the peak could not be reset: the child then fails, printing no
    // peak.
    [[nodiscard]] bool startTiming(double &before)
    {
        before = BenchDesktop::statusMiB("VmRSS:");
        const bool reset = BenchDesktop::resetPeakMemory();
        messages.shown.clear();
        messages.clock.restart();
        return reset;
    }

private:
    int argc_ = 1;
    QByteArray name_;
    char *argv_[2];
    QApplication app_;

public:
    TimedMessages messages;
    UserStart user;
};

} // namespace BenchMaintenance
