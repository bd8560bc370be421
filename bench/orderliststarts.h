#pragma once

// The starts of the program that the order list benchmark times: the child
// that starts as a user does on a copy of a database (a new user's folders,
// the window to its filled list and to rest, then every summary tab once)
// and the parent's reading of its figures.

#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/settings.h"
#include "core/startup.h"
#include "maintenance/backuplocations.h"
#include "mainwindow/longlivedforms.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "platform/clock.h"
#include "platform/heapreturns.h"
#include "platform/inifile.h"
#include "platform/messageservice.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sqlite3.h>

#include <cstdlib>
#include <unistd.h>

namespace OrderListStarts {

using BenchDesktop::peakMemoryMiB;

// Runs the events the last step left (posted events, paints, zero timers).
inline void settle(QEventLoop &loop)
{
    for (int i = 0; i < 3; ++i) {
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// The tabs beside the suppliers a user looks at once after the start, and
// the suppliers again.
inline constexpr const char *SummaryTabs[] = {"tabFinancials", "tabSummary", "tabMonthlySummary", "tabAllSentEmails",
                                       "tabCustomerList"};

// The database at path holds a user, as after the program's first start,
// which adds the administrator when there is none. False when it cannot be
// written.
inline bool hasFirstUser(const QString &path)
{
    sqlite3 *db = nullptr;
    const bool ok = sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db,
                        "insert into Users (UserName, UserPassword, Administrator, UserLevel, AuthorisationLevel,"
                        " UserHidden) select 'Administrator', '', 1, 3, 0, 0"
                        " where not exists (select 1 from Users where UserHidden = 0 and Administrator <> 0)",
                        nullptr, nullptr, nullptr)
            == SQLITE_OK;
    return sqlite3_close(db) == SQLITE_OK && ok;
}

// A new user's folders in home, with the database at path copied where the
// program looks for it and the tests' quiet profile; false when the copy
// failed. Unless firstOfDay, today's two daily backups are already there (as
// links to the copy), as on every start of a day but the first: the first
// one copies the whole file twice before the list is read.
inline bool prepareUser(const QTemporaryDir &home, const QString &path, bool firstOfDay = false)
{
    qputenv("HOME", home.path().toLocal8Bit());
    App().AppDataFolder = home.path() + QStringLiteral("/.config/Purvexa/");
    App().DocumentsFolder = home.path() + QStringLiteral("/Documents/Purvexa/");
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    PrepareUserFolders(QStringLiteral(PURVEXA_APP_DIR "/"), App().AppDataFolder, App().DocumentsFolder);
    TestSupport::writeQuietProfile(App().AppDataFolder, QStringLiteral("Bench"));
    {
        // A business's everyday start: no sample orders beside its own.
        IniFile ini(App().AppDataFolder + QLatin1String(SettingsFiles::SettingsFileName));
        ini.writeBool(QStringLiteral("Preferences"), QStringLiteral("SampleOrdersCheckbox"), false);
        // A later start of the day follows the day's first, which made the
        // one-time repair of the memos and added the default rows: neither
        // is made again.
        if (!firstOfDay)
            for (const char *done : {"SetAttachmentMemosToComplete", "CarriersPricesInserted", "CurrenciesInserted",
                                     "DepartmentCodesInserted", "OrderTemplatesInserted",
                                     "AddPurchasersAndPurchaseMethods", "AddedShippingAddresses",
                                     "InsertOrderUnitsDefaults"})
                ini.writeBool(QStringLiteral("Preferences"), QLatin1String(done), true);
        ini.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    const QString database = App().DocumentsFolder + QLatin1String(Product::DatabaseFileName);
    QFile::remove(database);
    if (!QFile::copy(path, database))
        return false;
    if (firstOfDay)
        return true;
    // The first start found no user and made the administrator, whom every
    // later start finds.
    if (!hasFirstUser(database))
        return false;
    // The profile shares no backups: both folders lie beside the database.
    const QString autoFolder = AutoBackupFolder();
    const QString localFolder = LocalBackupFolder();
    const QString autoCopy = autoFolder + DatedBackupName(Backups::AutoBackupPrefix, Clock::today());
    const QString localCopy = localFolder + DatedBackupName(Backups::LocalBackupPrefix, Clock::today());
    return QDir().mkpath(autoFolder) && QDir().mkpath(localFolder)
        && ::link(QFile::encodeName(database).constData(), QFile::encodeName(autoCopy).constData()) == 0
        && ::link(QFile::encodeName(database).constData(), QFile::encodeName(localCopy).constData()) == 0;
}

// A start of the program on a copy of the database at path, as a user starts
// it: a new user's folders (not timed), then the main window to the end of
// the start-up load, which fills the order list. Prints the setup time, the
// time from the window's creation to the filled list, the orders listed and
// the peak memory; the parent adds the time the process took to come up.
// firstOfDay: the day's first start, which makes the two daily backups.
inline int startChild(const QString &path, bool firstOfDay)
{
    Clock::settleLocalTimeZone();
    // As the program starts.
    settleHeapReturns();
    prepareSqliteForThreads();
    QElapsedTimer sinceMain;
    sinceMain.start();
    static int argc = 1;
    static char name[] = "bench_ordertree";
    static char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);
    QElapsedTimer setup;
    setup.start();
    QTemporaryDir home;
    if (!prepareUser(home, path, firstOfDay)) {
        out << "cannot copy the database" << Qt::endl;
        return 1;
    }
    const double setupMs = double(setup.nsecsElapsed()) / 1e6;

    // The process's age now holds its coming up and the setup.
    const double beforeWindow = BenchDesktop::processAgeMs();
    QElapsedTimer t;
    t.start();
    LongLivedForms forms;
    BenchDesktop::showMainWindow(forms);
    QEventLoop loop;
    const double filled = double(t.nsecsElapsed()) / 1e6;
    settle(loop);
    const double rest = double(t.nsecsElapsed()) / 1e6;
    const double peakAtRest = peakMemoryMiB();
    // Then the user looks at every tab beside the suppliers once.
    QElapsedTimer tabs;
    tabs.start();
    auto *pager = forms.main->findChild<QTabWidget *>(QStringLiteral("pgcInfo"));
    for (const char *tab : SummaryTabs) {
        if (auto *page = pager ? pager->findChild<QWidget *>(QLatin1String(tab)) : nullptr)
            pager->setCurrentWidget(page);
        settle(loop);
    }
    const double tabsShown = double(tabs.nsecsElapsed()) / 1e6;
    out << "setup " << setupMs << Qt::endl;
    out << "before window " << beforeWindow << Qt::endl;
    out << "window to filled list " << filled << Qt::endl;
    out << "window to rest " << rest << Qt::endl;
    out << "every tab shown " << tabsShown << Qt::endl;
    out << "main to filled list " << double(sinceMain.nsecsElapsed()) / 1e6 - setupMs << Qt::endl;
    out << "orders listed " << forms.main->orderTree().LoadedOrders.size() << Qt::endl;
    out << "peak memory at rest " << peakAtRest << Qt::endl;
    out << "peak memory " << peakMemoryMiB() << Qt::endl;
    out.flush();
    // The figures are out; the teardown is not part of a start. The user's
    // folders hold a copy of the database: they go, the rest is left.
    home.remove();
    std::_Exit(0);
}

// One start in a process of its own (startChild): its figures, read back.
struct StartFigures {
    double total = -1;   // process start to the filled list
    double window = -1;  // window created to the filled list
    double rest = -1;    // process start to rest (no events left)
    double tabs = -1;    // showing the summary tabs once, after the rest
    double peakAtRest = -1;
    double peak = -1;    // MiB, after every tab was shown
    qint64 orders = 0;
};

inline StartFigures startOnce(const QString &self, const QString &path, bool firstOfDay = false)
{
    StartFigures f;
    QProcess p;
    QStringList arguments{QStringLiteral("--start"), path};
    if (firstOfDay)
        arguments << QStringLiteral("--first-of-day");
    p.start(self, arguments);
    if (!p.waitForFinished(900000) || p.exitCode() != 0)
        return f;
    double setup = 0, beforeWindow = -1, windowToRest = -1;
    for (const QByteArray &raw : p.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const QString value = line.section(QLatin1Char(' '), -1);
        if (line.startsWith(QLatin1String("setup ")))
            setup = value.toDouble();
        else if (line.startsWith(QLatin1String("before window ")))
            beforeWindow = value.toDouble();
        else if (line.startsWith(QLatin1String("window to filled list ")))
            f.window = value.toDouble();
        else if (line.startsWith(QLatin1String("window to rest ")))
            windowToRest = value.toDouble();
        else if (line.startsWith(QLatin1String("every tab shown ")))
            f.tabs = value.toDouble();
        else if (line.startsWith(QLatin1String("peak memory at rest ")))
            f.peakAtRest = value.toDouble();
        else if (line.startsWith(QLatin1String("orders listed ")))
            f.orders = value.toLongLong();
        else if (line.startsWith(QLatin1String("peak memory ")))
            f.peak = value.toDouble();
    }
    // The process's coming up, read from its age (the system counts it in
    // hundredths of a second), without the setup; its end (which removes
    // the user's folders with their copy of the database) is not counted.
    if (beforeWindow < 0)
        return f;
    const double around = beforeWindow - setup;
    f.total = around + f.window;
    f.rest = around + windowToRest;
    return f;
}

} // namespace OrderListStarts
