// The daily backups at start: a database of many orders (each with its
// progress chart, lines, a sent e-mail and now and then a memo) copied into
// the automatic and the local backup folder, each already holding the eleven
// dated backups of a folder in use, so that one is pruned as well; then the
// second start of the same day, which finds both copies and makes none. As a
// floor, the same file copied twice as plain bytes.
//
// Then the restore of the day's backup over the live database.
//
//   QT_QPA_PLATFORM=offscreen ./bench_autobackup [orders] [rounds]

#include "benchsupport.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "maintenance/autobackup.h"
#include "maintenance/databaserestore.h"
#include "maintenance/backuplocations.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

// The eleven dated backups a folder holds after a year of use (small
// stand-ins: only their names matter to the pruning).
void fillFolder(const QString &folder, const char *prefix, const QDate &today)
{
    QDir().mkpath(folder);
    for (int day = 1; day <= 11; ++day) {
        QFile f(folder + DatedBackupName(prefix, today.addDays(-day)));
        if (f.open(QIODevice::WriteOnly))
            f.write("old");
    }
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int orders = args.size() > 1 ? args[1].toInt() : 100000;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase bench;
    if (!bench.open()) {
        out << "cannot make the database: " << bench.error << Qt::endl;
        return 1;
    }
    const double made = timed([&] {
        if (!GenerateOrderHistory(orders))
            out << "cannot fill the database" << Qt::endl;
    });
    bench.dm.close();
    App().Settings.DatabaseLocation = bench.path;
    out << orders << " orders, " << QFileInfo(bench.path).size() / (1024 * 1024) << " MiB, written in " << made
        << " ms" << Qt::endl;

    std::vector<double> first, second, floor, restored;
    for (int round = 0; round < rounds; ++round) {
        const QDate today = QDate(2026, 5, 1).addDays(round);
        Clock::setNow(QDateTime(today, QTime(8, 0)));
        fillFolder(AutoBackupFolder(), Backups::AutoBackupPrefix, today);
        fillFolder(LocalBackupFolder(), Backups::LocalBackupPrefix, today);
        first.push_back(timed([] {
            CreateAutoBackup();
            CreateLocalAutoBackup();
        }));
        second.push_back(timed([] {
            CreateAutoBackup();
            CreateLocalAutoBackup();
        }));
        const QString plain = bench.dir.path() + QStringLiteral("/plain.mdb");
        floor.push_back(timed([&] {
            for (int copy = 0; copy < 2; ++copy) {
                QFile::remove(plain);
                QFile::copy(bench.path, plain);
            }
        }));
        // The restore of the day's backup: checked copy, pre-restoral copy,
        // the live file replaced.
        const QString backup = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today);
        bool restoredOk = false;
        restored.push_back(timed([&] { restoredOk = RestoreDatabaseBackup(backup, bench.path, PreRestoralPath()); }));
        if (!restoredOk) {
            out << "round " << round << ": the restore failed" << Qt::endl;
            return 1;
        }
        if (!QFileInfo::exists(AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today))
            || QDir(AutoBackupFolder()).entryList({QStringLiteral("*.mdb")}).size() != 11) {
            out << "round " << round << ": the automatic backup folder is not as expected" << Qt::endl;
            return 1;
        }
        // Only the day's copies are real files; the next round starts from stand-ins again.
        QDir(AutoBackupFolder()).removeRecursively();
        QDir(LocalBackupFolder()).removeRecursively();
    }
    out << "first start of the day (both copies, one pruned each): median " << median(first) << " ms (target 2000 ms)"
        << Qt::endl;
    out << "second start of the day (nothing copied): median " << median(second) << " ms" << Qt::endl;
    out << "floor, the file copied twice as plain bytes: median " << median(floor) << " ms" << Qt::endl;
    out << "restore of the day's backup: median " << median(restored) << " ms (target 3000 ms)" << Qt::endl;
    MessageService::install(nullptr);
    return 0;
}
