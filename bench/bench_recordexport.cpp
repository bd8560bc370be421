// File > Database > "Export your Database..." as a user runs it: the program
// started on a shop's database (benchshop.h: by default a decade of 100,000
// orders with their charts, lines, mails and memos, 5,000 suppliers and
// 50,000 products); the administrator's log-in answered, then
// "Export Database Records" pressed with all three files chosen, timed to the
// message "Export Complete!" (wall and CPU time), with the growth of the
// process's peak memory over the command. Each on a virtual desktop with the
// accessibility bridge off and on. The floor, in the same run: the sqlite3
// tool writing the same rows (orders, their lines and memos, suppliers,
// products) as tab-separated text.
//
//   build/bench/bench_recordexport [orders] [rounds]

#include "benchmaintenance.h"
#include "maintenance/forms/recordexport.h"
#include "maintenance/recordexport.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

namespace {

const QStringList Figures{"accessibility active", "memory at rest MiB", "export wall ms", "export cpu ms",
                          "peak growth MiB", "peak MiB", "orders file MiB"};

int child(const QString &path)
{
    BenchMaintenance::WindowChild run("bench_recordexport");
    if (!run.start(path))
        return 1;
    std::vector<double> wall, cpu, growth, peak;
    {
        double before = 0, top = 0;
        bool pressed = false;
        BenchMaintenance::answerAdministratorLogIn({}, [&](QDialog *d) {
            auto *window = qobject_cast<TfrmBackupDB *>(d);
            if (!window)
                return;
            BenchDesktop::runToRest(BenchDesktop::Stopwatch());
            pressed = run.startTiming(before);
            window->elbtnExportOrderInformation->click();
            top = BenchDesktop::peakMemoryMiB();
            window->btnClose->click();
        });
        run.user.window().command(QStringLiteral("tbiDatabaseExport"))->trigger();
        const BenchMaintenance::TimedMessages::Shown *done = run.messages.find(QStringLiteral("Export Complete!"));
        if (!pressed || !done || run.messages.shown.size() != 1)
            return 1;
        wall.push_back(done->wallMs);
        cpu.push_back(done->cpuMs);
        growth.push_back(top - before);
        peak.push_back(top);
    }
    BenchDesktop::printFigure(QStringLiteral("export wall ms"), median(wall));
    BenchDesktop::printFigure(QStringLiteral("export cpu ms"), median(cpu));
    BenchDesktop::printFigure(QStringLiteral("peak growth MiB"), median(growth));
    BenchDesktop::printFigure(QStringLiteral("peak MiB"), median(peak));
    BenchDesktop::printFigure(
        QStringLiteral("orders file MiB"),
        double(QFileInfo(RecordExportFolder() + QLatin1Char('/') + RecordExportFileName(RecordExport::PurchaseOrders))
                   .size())
            / (1024 * 1024));
    MessageService::install(nullptr);
    return 0;
}

// The same rows as the export reads them, written by the sqlite3 tool as
// tab-separated text: each order's lines and memos by a query over all of
// them instead of one per order.
QString floorScript(const QString &output)
{
    QString script = QStringLiteral(".mode tabs\n.output '%1'\n").arg(output);
    for (const char *name : {"qryArchive", "qryArchiveCustomers", "qryArchiveProducts"})
        script += TdmOrders::query(QLatin1String(name)).sql() + QStringLiteral(";\n");
    script += QStringLiteral(
        "select OrderItems.CustomerOrdersID, Products.OrderCode, Products.Description, OrderItems.Price,"
        " OrderItems.Quantity, OrderItems.Tax1Rate, OrderItems.Tax1Used, OrderItems.Tax2Rate, OrderItems.Tax2Used,"
        " OrderItems.ItemCompoundTax from OrderItems left join Products on Products.ProductID = OrderItems.ProductID"
        " order by OrderItems.CustomerOrdersID, OrderItems.OrderItemsID;\n"
        "select OrderID, TaskShort, TaskLong, CreatedDate, Completed, CompletedDate from Tasks order by OrderID, TaskID;\n");
    return script;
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
    if (!BenchMaintenance::makeBusinessDatabase(path, {.orders = orders}, &error)) {
        out << error << Qt::endl;
        return 1;
    }
    std::vector<double> floor;
    {
        TdmOrders dm;
        if (!dm.open(path, &error)) {
            out << error << Qt::endl;
            return 1;
        }
        const QString script = floorScript(dir.filePath(QStringLiteral("floor.txt")));
        dm.close();
        for (int round = 0; round < rounds; ++round)
            floor.push_back(BenchMaintenance::sqliteTool(path, script));
    }
    out << orders << " orders over ten years, " << QFileInfo(path).size() / (1024 * 1024) << " MiB; median of "
        << rounds << " rounds" << Qt::endl;
    out << "floor: sqlite3 writing the same rows as tab-separated text: " << median(floor) << " ms, "
        << QFileInfo(dir.filePath(QStringLiteral("floor.txt"))).size() / (1024 * 1024) << " MiB" << Qt::endl;
    const bool ran = BenchMaintenance::printBothModes(out, QCoreApplication::applicationFilePath(),
                                                      {QStringLiteral("--child"), path}, Figures, rounds);
    MessageService::install(nullptr);
    return ran ? 0 : 1;
}
