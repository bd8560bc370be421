// The daily backups at start: a shop's database (benchshop.h: by default a
// decade of 100,000 orders with their charts, lines, mails and memos)
// copied into the automatic and the local backup folder, each already
// holding the eleven dated backups of a folder in use, so that one is pruned
// as well; then the second start of the same day, which finds both copies
// and makes none. As a floor, the same file copied twice as plain bytes.
//
// Then the restore of the day's backup over the live database.
//
// First, File > Database > "Backup your Database..." as a user runs it: the
// program started on the same shop's database, the administrator's log-in
// answered, timed from its OK to the message "Database Backup Completed."
// (wall and CPU time). Each round is a new start, on a
// virtual desktop with the accessibility bridge off and on; the floor, in
// the same run, is the sqlite3 tool's VACUUM INTO of the same file.
// BENCH_WINDOW_ONLY=1 leaves out the daily backups.
//
//   build/bench/bench_autobackup [orders] [rounds]

#include "benchmaintenance.h"
#include "benchsupport.h"
#include "core/database/connection.h"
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

// The eleven dated backups a folder holds after a year of use: small
// stand-ins, but each an intact backup, as only such a file is ever pruned.
// A name already there keeps what lies there (the backup of an earlier
// round).
void fillFolder(const QString &folder, const char *prefix, const QDate &today, const QString &standIn)
{
    QDir().mkpath(folder);
    for (int day = 1; day <= 11; ++day)
        QFile::copy(standIn, folder + DatedBackupName(prefix, today.addDays(-day)));
}

// A database of the current version with nothing else in it, at path.
bool makeStandIn(const QString &path)
{
    bool made = false;
    {
        QSqlDatabase db = addSqliteConnection(QStringLiteral("standIn"));
        made = openOrCreateDatabaseFile(db, path)
            && Query(db, QStringLiteral("create table Version (VersionStr text, BriefNotes text)")).exec()
            && Query(db, QStringLiteral("insert into Version (VersionStr) values ('4.0.0')")).exec();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("standIn"));
    return made;
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

const QStringList BackupFigures{"accessibility active", "memory at rest MiB", "backup wall ms", "backup cpu ms",
                                "peak growth MiB"};

int backupChild(const QString &path)
{
    BenchMaintenance::WindowChild run("bench_autobackup");
    if (!run.start(path))
        return 1;
    double before = 0;
    bool timing = false;
    BenchMaintenance::answerAdministratorLogIn([&] {
        timing = run.startTiming(before);
    });
    run.user.window().command(QStringLiteral("tbiDatabaseBackup"))->trigger();
    const auto *done = run.messages.find(QStringLiteral("Database Backup Completed."));
    if (!timing || !done)
        return 1;
    BenchDesktop::printFigure(QStringLiteral("backup wall ms"), done->wallMs);
    BenchDesktop::printFigure(QStringLiteral("backup cpu ms"), done->cpuMs);
    BenchDesktop::printFigure(QStringLiteral("peak growth MiB"), BenchDesktop::peakMemoryMiB() - before);
    MessageService::install(nullptr);
    return 0;
}

// The manual backup through the window against the sqlite3 tool's VACUUM
// INTO of the same file. False when it could not run through.
bool manualBackup(QTextStream &out, int orders, int rounds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("business.mdb"));
    QString error;
    if (!BenchMaintenance::makeBusinessDatabase(path, {.orders = orders}, &error)) {
        out << error << Qt::endl;
        return false;
    }
    std::vector<double> floor;
    const QString copy = dir.filePath(QStringLiteral("vacuumed.mdb"));
    for (int round = 0; round < rounds; ++round) {
        QFile::remove(copy);
        floor.push_back(BenchMaintenance::sqliteTool(path, QStringLiteral("vacuum into '%1';\n").arg(copy)));
    }
    out << "Manual backup: " << orders << " orders over ten years, " << QFileInfo(path).size() / (1024 * 1024)
        << " MiB; median of " << rounds << " rounds" << Qt::endl;
    out << "floor: sqlite3 VACUUM INTO: " << median(floor) << " ms" << Qt::endl;
    return BenchMaintenance::printBothModes(out, QCoreApplication::applicationFilePath(),
                                            {QStringLiteral("--backup-child"), path}, BackupFigures, rounds);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--backup-child") == 0)
        return argc > 2 ? backupChild(QString::fromLocal8Bit(argv[2])) : 2;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int orders = args.size() > 1 ? args[1].toInt() : 100000;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);
    const bool ran = manualBackup(out, orders, rounds);
    if (qEnvironmentVariableIsSet("BENCH_WINDOW_ONLY"))
        return ran ? 0 : 1;

    BenchDatabase bench;
    if (!bench.open()) {
        out << "cannot make the database: " << bench.error << Qt::endl;
        return 1;
    }
    QString why;
    const double made = timed([&] {
        if (!BenchShop::generate({.orders = orders}, &why))
            out << "cannot fill the database: " << why << Qt::endl;
    });
    bench.dm.close();
    App().Settings.DatabaseLocation = bench.path;
    out << orders << " orders, " << QFileInfo(bench.path).size() / (1024 * 1024) << " MiB, written in " << made
        << " ms" << Qt::endl;

    const QString standIn = bench.dir.path() + QStringLiteral("/stand-in.mdb");
    if (!makeStandIn(standIn)) {
        out << "cannot make the stand-in backup" << Qt::endl;
        return 1;
    }
    std::vector<double> first, second, floor, restored;
    for (int round = 0; round < rounds; ++round) {
        const QDate today = QDate(2026, 5, 1).addDays(round);
        Clock::setNow(QDateTime(today, QTime(8, 0)));
        fillFolder(AutoBackupFolder(), Backups::AutoBackupPrefix, today, standIn);
        fillFolder(LocalBackupFolder(), Backups::LocalBackupPrefix, today, standIn);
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
    return ran ? 0 : 1;
}
