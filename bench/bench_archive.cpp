// File > Database > "Archive Database..." as a user runs it: the program
// started on a shop's database (benchshop.h) of many orders over four years
// (each with its charts, lines, mails and now and then a memo), the
// administrator's log-in answered, the first year archived ("Archive"
// pressed with the last day of that year), timed to the message that the
// procedure is complete (wall and CPU time) and on to the window at rest
// with the orders read again. Each round is a new start on a new copy, on a
// virtual desktop with the accessibility bridge off and on. The floor, in
// the same run: the sqlite3 tool moving the same orders with their rows
// into a copy of the file without orders (INSERT ... SELECT, then DELETE, in
// one transaction).
//
//   build/bench/bench_archive [orders] [rounds]

#include "benchmaintenance.h"
#include "core/database/databasecopy.h"
#include "maintenance/archivedatabase.h"
#include "maintenance/backuplocations.h"
#include "maintenance/forms/archivedatabase.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

namespace {

const QStringList Figures{"accessibility active", "memory at rest MiB", "orders archived",
                          "archive wall ms",      "archive cpu ms",     "to rest after it ms",
                          "peak growth MiB"};

QDate archiveDay()
{
    return BenchShop::historyEnd().addYears(-3);
}

int child(const QString &path)
{
    BenchMaintenance::WindowChild run("bench_archive");
    if (!run.start(path))
        return 1;
    double before = 0;
    bool pressed = false;
    BenchMaintenance::answerAdministratorLogIn({}, [&](QDialog *d) {
        auto *window = qobject_cast<TfrmArchiveDatabase *>(d);
        if (!window)
            return;
        window->dtpArchiveDate->setDate(archiveDay());
        BenchDesktop::runToRest(BenchDesktop::Stopwatch());
        pressed = run.startTiming(before);
        window->btnArchive->click();
    });
    run.user.window().command(QStringLiteral("tbiArchiveDatabase"))->trigger();
    const BenchDesktop::RestFigures rest = BenchDesktop::runToRest(run.messages.clock);
    const auto *done = run.messages.find(QStringLiteral("The Archive Database procedure is now complete!"));
    if (!pressed || !done)
        return 1;
    BenchDesktop::printFigure(QStringLiteral("orders archived"), done->text.section(QLatin1Char(' '), -1).toDouble());
    BenchDesktop::printFigure(QStringLiteral("archive wall ms"), done->wallMs);
    BenchDesktop::printFigure(QStringLiteral("archive cpu ms"), done->cpuMs);
    BenchDesktop::printFigure(QStringLiteral("to rest after it ms"), rest.wallMs);
    BenchDesktop::printFigure(QStringLiteral("peak growth MiB"), BenchDesktop::peakMemoryMiB() - before);
    MessageService::install(nullptr);
    return 0;
}

// The same orders moved by the sqlite3 tool from a copy of the live file
// into a copy without orders; the copies are made before the clock runs.
double floorRun(const QString &live, const QString &folder)
{
    const QString copy = folder + QStringLiteral("/floor-live.mdb");
    const QString archive = folder + QStringLiteral("/floor-archive.mdb");
    removeDatabaseFile(copy);
    removeDatabaseFile(archive);
    if (!QFile::copy(live, copy) || !QFile::copy(live, archive)
        || BenchMaintenance::sqliteTool(archive, QStringLiteral("delete from States; delete from Tasks;"
                                                                " delete from EmailStore; delete from OrderItems;"
                                                                " delete from SupplierOrders;\n"))
            < 0)
        return -1;
    const QString moved = QStringLiteral("(select OrderID from temp.Moving)");
    const QString states = QStringLiteral("(select MasterStatesID from main.SupplierOrders where OrderID in %1"
                                          " union select StatesID from main.OrderItems where CustomerOrdersID in %1)")
                               .arg(moved);
    QString script = QStringLiteral("attach '%1' as ArchiveFile;\nbegin;\n"
                                    "create temp table Moving as select OrderID from main.SupplierOrders"
                                    " where date(OrderCreationDate) <= '%2' and (OrderCompleted <> 0 or OrderCancelled <> 0);\n")
                         .arg(archive, archiveDay().toString(Qt::ISODate));
    script += QStringLiteral("insert into ArchiveFile.SupplierOrders select * from main.SupplierOrders where OrderID in %1;\n"
                             "insert into ArchiveFile.OrderItems select * from main.OrderItems where CustomerOrdersID in %1;\n"
                             "insert into ArchiveFile.States select * from main.States where StateID in %2;\n"
                             "insert into ArchiveFile.Tasks select * from main.Tasks where OrderID in %1;\n"
                             "insert into ArchiveFile.EmailStore select * from main.EmailStore where OrderID in %1;\n"
                             "delete from main.States where StateID in %2;\n"
                             "delete from main.Tasks where OrderID in %1;\n"
                             "delete from main.EmailStore where OrderID in %1;\n"
                             "delete from main.OrderItems where CustomerOrdersID in %1;\n"
                             "delete from main.SupplierOrders where OrderID in %1;\n"
                             "commit;\n")
                  .arg(moved, states);
    const double ms = BenchMaintenance::sqliteTool(copy, script);
    removeDatabaseFile(copy);
    removeDatabaseFile(archive);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return argc > 2 ? child(QString::fromLocal8Bit(argv[2])) : 2;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int orders = args.size() > 1 ? args[1].toInt() : 100000;
    const int rounds = args.size() > 2 ? args[2].toInt() : 3;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("business.mdb"));
    QString error;
    if (!BenchMaintenance::makeBusinessDatabase(path, {.orders = orders, .years = 4}, &error)) {
        out << error << Qt::endl;
        return 1;
    }
    std::vector<double> floor;
    for (int round = 0; round < rounds; ++round)
        floor.push_back(floorRun(path, dir.path()));
    out << orders << " orders over four years, " << QFileInfo(path).size() / (1024 * 1024)
        << " MiB, archived up to " << archiveDay().toString(Qt::ISODate) << "; median of " << rounds << " rounds"
        << Qt::endl;
    out << "floor: sqlite3 INSERT ... SELECT, then DELETE, of the same orders: " << median(floor) << " ms" << Qt::endl;
    const bool ran = BenchMaintenance::printBothModes(out, QCoreApplication::applicationFilePath(),
                                                      {QStringLiteral("--child"), path}, Figures, rounds);
    MessageService::install(nullptr);
    return ran ? 0 : 1;
}
