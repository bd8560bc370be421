// The upgrade of an old database at start: a 2.1.0 file of many orders taken
// through the three wizards' runs (2.1.0 to 2.1.1, 2.1.1 to 3.1.0, 3.1.0 to
// 4.0.0), each with its copies, steps and copy back, as "Start Conversion"
// runs them; the last one tidies a PDF folder of two copies each of the
// first orders. The file is written by the tests' own script; each round
// upgrades a fresh copy and a fresh folder.
//
//   QT_QPA_PLATFORM=offscreen ./bench_dbupgrade [orders] [lines] [rounds] [PDFs]

#include "benchsupport.h"
#include "core/settings.h"
#include "maintenance/databaseupgrade.h"
#include "orders/orderpdf.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <vector>

namespace {

// The time of each step of a run, by its label.
struct StepTimer : DatabaseUpgradeObserver {
    QStringList labels;
    // One entry per finished step, in the order the steps ran, in milliseconds; entry s is printed
    // as step s+1.
    std::vector<double> ms;
    QElapsedTimer clock;
    // Restarting here makes each entry cover one step only, not the run so far.
    void stepStarted(int) override { clock.restart(); }
    // An entry is pushed whether or not the step succeeded.
    void stepFinished(int, bool, bool) override { ms.push_back(double(clock.nsecsElapsed()) / 1e6); }
    void failureLogged(const QString &text) override { QTextStream(stdout) << "failure: " << text << Qt::endl; }
};

// Every message is answered with mrOk and nothing is shown, so no step waits for a user.
class SilentMessages : public MessageService
{
public:
    int show(const TaskMessage &) override { return mrOk; }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Arguments are positional, and missing ones take the defaults: "./bench_dbupgrade 500" gives
    // 500 orders, 50000 lines, 5 rounds and 2000 PDFs.
    const int orders = args.size() > 1 ? args[1].toInt() : 10000;
    const int lines = args.size() > 2 ? args[2].toInt() : 50000;
    const int rounds = args.size() > 3 ? args[3].toInt() : 5;
    const int pdfs = args.size() > 4 ? args[4].toInt() : 2000;
    QTextStream out(stdout);

    // The config folder, the fixtures, the PDF folder and every round's database all live under
    // this folder, which goes when main returns.
    QTemporaryDir dir;
    App().AppDataFolder = dir.filePath(QStringLiteral("config")) + QLatin1Char('/');
    QDir().mkpath(App().AppDataFolder);
    App().Settings.Name = QStringLiteral("Bench Buyer");
    App().Settings.Company = QStringLiteral("Bench Ltd");
    App().Settings.CurrencySymbol = QStringLiteral("$");
    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.PurchaseOrderFileDirectory = dir.filePath(QStringLiteral("pdfs"));
    SilentMessages messages;
    // This must be installed before any upgrade runs; it is uninstalled before `messages` goes out
    // of scope.
    MessageService::install(&messages);

    const QString fixtures = dir.filePath(QStringLiteral("old"));
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    // The script writes v210.mdb into the fixtures folder, and its output is forwarded to this
    // process's console.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(PURVEXA_SOURCE_DIR "/tests/maintenance/make_old_databases.py"), fixtures,
                  QStringLiteral("--orders"), QString::number(orders), QStringLiteral("--lines"),
                  QString::number(lines)});
    // The script gets up to 600000 ms; a timeout or a nonzero exit ends the bench with 1.
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        out << "cannot write the old database" << Qt::endl;
        return 1;
    }
    out << "2.1.0 database: " << orders << " orders, " << lines << " lines, "
        << QFileInfo(fixtures + QStringLiteral("/v210.mdb")).size() / 1024 << " KiB" << Qt::endl;

    struct Upgrade {
        DatabaseUpgrade upgrade;
        const char *name;
    };
    // The order matters: each run upgrades the file the run before it left.
    const Upgrade chain[] = {{DatabaseUpgrade::Upgrade210to211, "2.1.0 to 2.1.1"},
                             {DatabaseUpgrade::Upgrade300to310, "2.1.1 to 3.1.0"},
                             {DatabaseUpgrade::Upgrade310to400, "3.1.0 to 4.0.0"}};
    const int runs = int(std::size(chain));
    // The PDF copies of the generated orders as the script numbers, dates
    // and assigns them (the two suppliers by turns).
    QStringList pdfNames;
    const QStringList companies{QStringLiteral("Berg/Sons: Tools"), QStringLiteral("O'Neill's Supplies")};
    // Each order gives two names, and the loop stops at pdfs names or at the last order. So pdfs
    // 2000 takes orders 1 to 1000, and pdfs 3 yields 4 names.
    for (int i = 0; pdfNames.size() < pdfs && i < orders; ++i) {
        OrderPdfNameParts parts;
        // For example, i = 0 gives "G-000001".
        parts.number = QStringLiteral("G-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        // i % 28 + 1 keeps the day within 1 to 28, so i = 30 gives 3 March.
        parts.date = QDateTime(QDate(2009, 3, i % 28 + 1), QTime(10, 0));
        parts.company = companies.at(i % 2);
        const QString base = OrderPdfBaseName(parts, OrderPdfDateFormat());
        pdfNames << OrderPdfFileName(base, 1) << OrderPdfFileName(base, 2);
    }
    std::vector<double> totals;
    std::vector<std::vector<double>> steps(runs);
    for (int round = 0; round < rounds; ++round) {
        // The folder is emptied and refilled every round, so each round's tidying starts from the
        // same files.
        const QString folder = OrderPdfFolder();
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString &name : std::as_const(pdfNames)) {
            QFile file(folder + name);
            if (!file.open(QIODevice::WriteOnly) || file.write("%PDF-1.4 bench") < 0)
                return 1;
        }
        // A new path per round means the copy below never meets an existing file.
        const QString db = dir.filePath(QStringLiteral("round%1/KavelundPurvexa.mdb").arg(round));
        QDir().mkpath(QFileInfo(db).absolutePath());
        QFile::copy(fixtures + QStringLiteral("/v210.mdb"), db);
        QElapsedTimer total;
        total.start();
        for (int i = 0; i < runs; ++i) {
            StepTimer timer;
            DatabaseUpgradeRun run(chain[i].upgrade, db, false, DatabaseUpgradeSteps(chain[i].upgrade));
            // Any failed run ends the bench with 1 and prints no means.
            if (!run.run(timer))
                return 1;
            // The per-step sums are sized from the first round's step count.
            if (round == 0)
                steps[i].resize(timer.ms.size());
            for (std::size_t s = 0; s < timer.ms.size(); ++s)
                steps[i][s] += timer.ms[s] / rounds;
            if (round == 0) {
                out << chain[i].name << ":";
                for (std::size_t s = 0; s < timer.ms.size(); ++s)
                    out << " step " << s + 1 << " " << QString::number(timer.ms[s], 'f', 0) << " ms;";
                out << Qt::endl;
            }
        }
        // The total covers the three runs only, not the folder refill or the copy.
        totals.push_back(double(total.nsecsElapsed()) / 1e6);
        QFile::remove(db);
    }
    // This counts the archive folder as the last round left it.
    out << pdfNames.size() << " PDFs, " << QDir(OrderPdfArchiveFolder()).entryList(QDir::Files).size()
        << " of them archived" << Qt::endl;
    for (int i = 0; i < runs; ++i) {
        out << chain[i].name << ", mean of " << rounds << " rounds:";
        for (std::size_t s = 0; s < steps[i].size(); ++s)
            out << " step " << s + 1 << " " << QString::number(steps[i][s], 'f', 0) << " ms;";
        out << Qt::endl;
    }
    MessageService::install(nullptr);
    // The median of the per-round totals is reported, so one slow round does not move it.
    out << "whole chain, median of " << rounds << " rounds: " << QString::number(median(totals), 'f', 0)
        << " ms (target 8000 ms)" << Qt::endl;
    return 0;
}
