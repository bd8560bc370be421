// Archiving half of a business's orders: a database of 10,000 orders (each
// with its chart, three lines, a sent e-mail and now and then a memo), of
// which about 5,000 are finished before the archive day, moved into a new
// archive database. Every round starts again from the same live file.
//
//   QT_QPA_PLATFORM=offscreen ./bench_archive [orders] [rounds]

#include "benchsupport.h"
#include "core/database/databasecopy.h"
#include "core/settings.h"
#include "maintenance/archivedatabase.h"
#include "maintenance/backuplocations.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int orders = args.size() > 1 ? args[1].toInt() : 10000;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase bench;
    if (!bench.open() || !GenerateOrderHistory(orders)) {
        out << "cannot make the database: " << bench.error << Qt::endl;
        return 1;
    }
    bench.dm.close();
    const QString original = bench.dir.path() + QStringLiteral("/original.mdb");
    if (!copyDatabaseFile(bench.path, original)) {
        out << "cannot keep the original" << Qt::endl;
        return 1;
    }
    QDir().mkpath(App().DocumentsFolder);
    QDir().mkpath(ArchiveDatabaseFolder());
    App().Settings.DatabaseLocation = bench.path;
    // The day the order in the middle of the history was created: with nine
    // in ten orders finished, about half of all move.
    const QDate archiveDay = QDateTime(QDate(2015, 1, 1), QTime(9, 0)).addSecs(qint64(orders) * 3000 * 5 / 9).date();
    out << orders << " orders, " << QFileInfo(original).size() / (1024 * 1024) << " MiB, archived up to "
        << archiveDay.toString(Qt::ISODate) << Qt::endl;

    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        if (!copyDatabaseFile(original, bench.path) || !bench.dm.open(bench.path)) {
            out << "cannot start round " << round << Qt::endl;
            return 1;
        }
        const QString archive = ArchiveDatabaseFolder() + QStringLiteral("archive%1.mdb").arg(round);
        DatabaseArchiveRun run(TdmOrders::dbKavelund(), bench.path, archive, archiveDay);
        QElapsedTimer t;
        t.start();
        const bool ok = run.run();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        bench.dm.close();
        if (!ok) {
            out << "round " << round << ": the archive run failed" << Qt::endl;
            return 1;
        }
        if (round == 0)
            out << run.archivedCount() << " orders archived" << Qt::endl;
    }
    out << "archive run (safety copy, archive copy without orders, orders moved in one transaction): median " << median(times)
        << " ms (target 10000 ms)" << Qt::endl;
    MessageService::install(nullptr);
    return 0;
}
