// Start-up to a ready main window with the starter database: the per-user
// folders, the window's creation and first showing, and the start-up load that
// finds the database, connects, checks its version, adds the one-time default
// rows and loads the (empty) order list. Each round starts a new user (the
// initial files are copied) and then starts that user again.
//
//   QT_QPA_PLATFORM=offscreen ./bench_startup [rounds]

#include "benchsupport.h"
#include "core/appglobals.h"
#include "mainwindow/longlivedforms.h"
#include "mainwindow/mainwindow.h"
#include "core/startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {

struct StartTimes {
    double folders = 0;   // first-start copy or migration check
    double window = 0;    // window created and shown
    double load = 0;      // from the shown window to the end of the start-up load
    double total = 0;     // from the start to the loaded window
    QString database;     // what the window shows about the database
};

StartTimes startOnce(const QString &home, bool firstStart)
{
    StartTimes times;
    App().AppDataFolder = home + QStringLiteral("/.config/Purvexa/");
    App().DocumentsFolder = home + QStringLiteral("/Documents/Purvexa/");
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    QElapsedTimer step;
    step.start();
    PrepareUserFolders(QStringLiteral(PURVEXA_APP_DIR "/"), App().AppDataFolder, App().DocumentsFolder);
    times.folders = double(step.nsecsElapsed()) / 1e6;
    // Not timed: stands for the user's answers to the first questions.
    if (firstStart)
        TestSupport::writeQuietProfile(App().AppDataFolder, QStringLiteral("Bench"));

    step.restart();
    LongLivedForms forms;
    forms.create({});
    QEventLoop loop;
    // Connected after the load itself, so this runs once it has finished.
    QObject::connect(forms.main.get(), &TfrmMainKavelundPurvexa::startupLoadDue, &loop, [&] {
        const double toLoaded = double(step.nsecsElapsed()) / 1e6;
        times.load = toLoaded - times.window;
        times.total = times.folders + toLoaded;
        loop.quit();
    });
    forms.main->resize(1342, 892);
    forms.main->show();
    times.window = double(step.nsecsElapsed()) / 1e6;
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    if (auto *database = forms.main->findChild<QLabel *>(QStringLiteral("lblDatabaseConnection")))
        times.database = database->text();
    forms.main->close();
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    std::vector<double> firstFolders, firstWindow, firstLoad, firstTotal;
    std::vector<double> againWindow, againLoad, againTotal;
    QString database;
    for (int r = 0; r < rounds; ++r) {
        QTemporaryDir home;
        qputenv("HOME", home.path().toLocal8Bit());
        const StartTimes first = startOnce(home.path(), true);
        firstFolders.push_back(first.folders);
        firstWindow.push_back(first.window);
        firstLoad.push_back(first.load);
        firstTotal.push_back(first.total);
        const StartTimes again = startOnce(home.path(), false);
        againWindow.push_back(again.window);
        againLoad.push_back(again.load);
        againTotal.push_back(again.total);
        database = again.database;
    }
    out << "rounds: " << rounds << ", the window shows: " << database << Qt::endl;
    out << "first start  copy of the initial files " << median(firstFolders) << " ms" << Qt::endl;
    out << "first start  window created and shown  " << median(firstWindow) << " ms" << Qt::endl;
    out << "first start  shown to loaded orders    " << median(firstLoad) << " ms" << Qt::endl;
    out << "first start  start to loaded window    " << median(firstTotal) << " ms" << Qt::endl;
    out << "later start  window created and shown  " << median(againWindow) << " ms" << Qt::endl;
    out << "later start  shown to loaded orders    " << median(againLoad) << " ms" << Qt::endl;
    out << "later start  start to loaded window    " << median(againTotal) << " ms" << Qt::endl;
    MessageService::install(nullptr);
    return 0;
}
