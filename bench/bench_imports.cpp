// The two imports as a shop runs them on its first day, through the wizards:
// the file chosen in the file dialog, the pages by "Next  >>", "Import", the
// large-import question answered Yes, until the final message has been shown
// and the finished page painted, then "Finish". The files: a mail program's
// contacts export of 10,000 suppliers (about 120 bytes a row) and a
// spreadsheet of 100,000 products (about 100 bytes a row: order code,
// description, supplier, order unit, price with decimals, price label)
// naming 200 suppliers and 5 order units; a fresh database each round.
// 1,018,051 products make the 100 MB file a shop's whole catalogue is, and
// 850,000 suppliers a contacts file of the same size. Each mode runs in a
// child process on a virtual desktop of its own, with the accessibility
// bridge off and then on (an AT-SPI bus beside it). Options after the
// numbers: "off" runs only the first mode; "apart" imports the products
// into a fresh database of their own, without the suppliers. The floor is
// the sqlite3 tool's .import of the same file into a new database, timed in
// the same run; a second floor imports it into the program's own table of an
// empty database of its layout (Customers, Products), with the table's
// indexes, in one transaction. Memory is the child's growth from before the
// wizard to its peak (VmHWM, reset before each import); CPU time is the
// child's from the wizard shown to its end.
//
//   build/bench/bench_imports [suppliers] [products] [rounds] [off] [apart]

#include "benchimportfiles.h"
#include "benchsupport.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextStream>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <vector>

#include <sys/resource.h>

namespace {

QTextStream out(stdout);

// Prints the messages, says Yes to the large-import question and notes when
// the question and the final message came.
class TimedMessages : public PrintedMessages
{
public:
    QElapsedTimer clock;
    double asked = 0;
    double finished = 0;
    QString last;

    int show(const TaskMessage &message) override
    {
        if (message.buttons & ButtonYes) {
            asked = ms();
            return mrYes;
        }
        finished = ms();
        last = message.text;
        return mrOk;
    }

    double ms() const { return double(clock.nsecsElapsed()) / 1e6; }
};

TimedMessages messages;

bool prepare(BenchDatabase &bench)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    return bench.open()
        && Query(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)")).exec()
        && Query(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('unit(s)', 1)"))
               .exec();
}

qint64 rowCount(const QString &table)
{
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from %1").arg(table));
    return q.first() ? q.integer(QStringLiteral("n")) : -1;
}

// One import through its wizard: the times from the wizard shown to the
// large-import question (reading), to the final message, and to the finished
// page painted; the memory before and the peak.
struct Run {
    double cpu = 0;
    double preview = 0;
    double read = 0;
    double message = 0;
    double painted = 0;
    double before = 0;
    double peak = 0; // -1: the peak could not be reset, so none was measured
    bool ok = false;
};

// Drives the wizard the next modal dialog is: source, file, start row with
// titles, the targets the titles do not name, "Import", "Finish".
void driveWizard(Run &run, int source, const QString &path, const QList<QPair<int, QString>> &targets)
{
    TestSupport::onNextModal(
        [&run, source, path, targets](QDialog *dialog) {
            auto *w = qobject_cast<TImportWizard *>(dialog);
            if (!w)
                return;
            w->sourceOptions.at(source)->setChecked(true);
            TestSupport::chooseInNextFileDialog(path);
            w->btnChooseFile->click();
            // The preview of the file's first lines, painted.
            BenchDesktop::PaintWatch grid(w->grdPreview->viewport());
            const double chosen = messages.ms();
            grid.arm();
            w->btnNext->click();
            grid.waitPainted(10000);
            run.preview = messages.ms() - chosen;
            if (!BenchImportFiles::linkFields(w, targets))
                return;
            BenchDesktop::PaintWatch finished(w->lblImportComplete);
            w->btnImport->click();
            // The finished page as the user then sees it.
            finished.arm();
            finished.waitPainted();
            run.painted = messages.ms();
            run.ok = w->btnFinish->isEnabled() && !w->lblImportComplete->isHidden();
            w->btnFinish->click();
        },
        1800000);
}

Run importSuppliers(const QString &path)
{
    Run run;
    driveWizard(run, 3, path,
                {{0, QStringLiteral("CompanyName")},
                 {1, QStringLiteral("SalesContact")},
                 {2, QStringLiteral("EmailAddress")},
                 {3, QStringLiteral("City")},
                 {4, QStringLiteral("Notes")}});
    run.before = BenchDesktop::statusMiB("VmRSS:");
    const bool reset = BenchDesktop::resetPeakMemory();
    messages.asked = messages.finished = 0;
    messages.clock.start();
    const double cpuBefore = BenchDesktop::cpuMs();
    RunSupplierImport(nullptr);
    run.cpu = BenchDesktop::cpuMs() - cpuBefore;
    run.read = messages.asked;
    run.message = messages.finished;
    run.peak = reset ? BenchDesktop::peakMemoryMiB() : -1;
    return run;
}

Run importProducts(const QString &path)
{
    Run run;
    driveWizard(run, 0, path, {});
    run.before = BenchDesktop::statusMiB("VmRSS:");
    const bool reset = BenchDesktop::resetPeakMemory();
    messages.asked = messages.finished = 0;
    messages.clock.start();
    const double cpuBefore = BenchDesktop::cpuMs();
    RunProductImport(nullptr);
    run.cpu = BenchDesktop::cpuMs() - cpuBefore;
    run.read = messages.asked;
    run.message = messages.finished;
    run.peak = reset ? BenchDesktop::peakMemoryMiB() : -1;
    return run;
}

// The CPU time of the children waited for so far, in milliseconds.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The sqlite3 tool's .import of the file into a new table of a new database:
// its wall time, and its CPU time in cpu. With into (the statement that
// copies the imported table "rows" into one of the program's), the file goes
// into a table of its own first and then, in one transaction, into that
// table of an empty database of the program's layout, with its indexes.
double floorImport(const QString &file, const QString &folder, std::vector<double> &cpu, const QString &into = {})
{
    const QString db = folder + QStringLiteral("/floor.db");
    QFile::remove(db);
    if (!into.isEmpty() && !createEmptyDatabase(db))
        return -1;
    QStringList commands{db};
    if (into.isEmpty()) {
        commands << QStringLiteral(".import --csv %1 t").arg(file);
    } else {
        commands << QStringLiteral(".import --csv --schema temp %1 rows").arg(file)
                 << QStringLiteral("begin; %1; commit;").arg(into);
    }
    QElapsedTimer t;
    t.start();
    const double cpuBefore = childrenCpuMs();
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), commands);
    if (!sqlite.waitForFinished(600000) || sqlite.exitCode() != 0 || !sqlite.readAllStandardError().isEmpty())
        return -1;
    cpu.push_back(childrenCpuMs() - cpuBefore);
    QFile::remove(db);
    return double(t.nsecsElapsed()) / 1e6;
}

// The rows of the files as the second floor stores them: the suppliers with
// the columns the wizard maps, the products with their supplier's number
// from its name and the price as the file writes it.
const QString SuppliersInto = QStringLiteral(
    "insert into Customers (CompanyName, SalesContact, EmailAddress, City, Notes) "
    "select \"Company\", \"Name\", \"E-mail Address\", \"Business City\", \"Notes\" from temp.rows");
const QString ProductsInto = QStringLiteral(
    "insert into Products (OrderCode, Description, SupplierID, OrderUnitsID, Price, PriceLabel1) "
    "select \"OrderCode\", \"Description\", cast(substr(\"Supplier\", 13) as integer), 1, \"Price\", "
    "\"PriceLabel1\" from temp.rows");

QString figures(const std::vector<double> &v)
{
    if (v.empty())
        return QStringLiteral("-");
    return QString::number(median(v) / 1000.0, 'f', 2) + QStringLiteral(" s (")
        + QString::number(*std::min_element(v.begin(), v.end()) / 1000.0, 'f', 2) + QStringLiteral(" to ")
        + QString::number(*std::max_element(v.begin(), v.end()) / 1000.0, 'f', 2) + QStringLiteral(")");
}

// The child: every round's imports through the wizards, as figures.
int child(const QString &contactsPath, int suppliers, const QString &productsPath, int products, int rounds,
          bool apart)
{
    BenchDesktop::prepareChild();
    MessageService::install(&messages);
    for (int round = 0; round < rounds; ++round) {
        std::optional<BenchDatabase> bench(std::in_place);
        if (!prepare(*bench)) {
            out << "cannot make the database: " << bench->error << Qt::endl;
            return 1;
        }
        const qint64 suppliersBefore = rowCount(QStringLiteral("Customers"));
        const Run sr = importSuppliers(contactsPath);
        if (!sr.ok || rowCount(QStringLiteral("Customers")) != suppliersBefore + suppliers) {
            out << "the supplier import failed: " << messages.last << Qt::endl;
            return 1;
        }
        if (apart) {
            // The products' wizard offers every supplier in a list, and
            // finds them in an index: hundreds of thousands of them would
            // be measured rather than the file.
            bench.reset();
            bench.emplace();
            if (!prepare(*bench)) {
                out << "cannot make the database: " << bench->error << Qt::endl;
                return 1;
            }
        }
        const qint64 productsBefore = rowCount(QStringLiteral("Products"));
        const Run pr = importProducts(productsPath);
        if (!pr.ok || rowCount(QStringLiteral("Products")) != productsBefore + products) {
            out << "the product import failed: " << messages.last << Qt::endl;
            return 1;
        }
        if (sr.peak < 0 || pr.peak < 0)
            return 1;
        for (const auto &[what, r] : {std::pair{QStringLiteral("suppliers"), sr}, std::pair{QStringLiteral("products"), pr}}) {
            const QString n = QString::number(round);
            BenchDesktop::printFigure(what + QStringLiteral(" preview ") + n, r.preview);
            BenchDesktop::printFigure(what + QStringLiteral(" read ") + n, r.read);
            BenchDesktop::printFigure(what + QStringLiteral(" message ") + n, r.message);
            BenchDesktop::printFigure(what + QStringLiteral(" painted ") + n, r.painted);
            BenchDesktop::printFigure(what + QStringLiteral(" growth ") + n, r.peak - r.before);
            BenchDesktop::printFigure(what + QStringLiteral(" cpu ") + n, r.cpu);
        }
    }
    BenchDesktop::printFigure(QStringLiteral("accessibility active"), BenchDesktop::accessibilityActive());
    MessageService::install(nullptr);
    return 0;
}

std::vector<double> series(const BenchDesktop::Figures &f, const QString &name, int rounds)
{
    std::vector<double> v;
    for (int r = 0; r < rounds; ++r)
        if (f.contains(name + QLatin1Char(' ') + QString::number(r)))
            v.push_back(f.value(name + QLatin1Char(' ') + QString::number(r)));
    return v;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QApplication app(argc, argv);
        const QStringList args = app.arguments();
        return child(args.value(2), args.value(3).toInt(), args.value(4), args.value(5).toInt(), args.value(6).toInt(),
                     args.value(7) == QLatin1String("apart"));
    }
    // The parent only starts the desktops and times the floor.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int suppliers = args.size() > 1 ? args[1].toInt() : 10000;
    const int products = args.size() > 2 ? args[2].toInt() : 100000;
    const int rounds = args.size() > 3 ? std::max(1, args[3].toInt()) : 3;

    const QStringList options = args.mid(4);
    const bool onlyOff = options.contains(QLatin1String("off"));
    const bool apart = options.contains(QLatin1String("apart"));

    QTemporaryDir files;
    const QString contactsPath = files.filePath(QStringLiteral("contacts.csv"));
    const QString productsPath = files.filePath(QStringLiteral("products.csv"));
    if (!BenchImportFiles::writeContactsFile(contactsPath, suppliers)
        || !BenchImportFiles::writeProductsFile(productsPath, products)) {
        out << "cannot write the files" << Qt::endl;
        return 1;
    }
    out << "files: " << suppliers << " suppliers, " << QString::number(QFileInfo(contactsPath).size() / 1e6, 'f', 1)
        << " MB; " << products << " products, " << QString::number(QFileInfo(productsPath).size() / 1e6, 'f', 1)
        << " MB" << Qt::endl;
    std::vector<double> supplierFloor;
    std::vector<double> productFloor;
    std::vector<double> supplierFloorCpu;
    std::vector<double> productFloorCpu;
    std::vector<double> supplierTableFloor;
    std::vector<double> productTableFloor;
    std::vector<double> supplierTableFloorCpu;
    std::vector<double> productTableFloorCpu;
    const QStringList childArgs{QStringLiteral("--child"), contactsPath,         QString::number(suppliers),
                                productsPath,              QString::number(products), QString::number(rounds),
                                apart ? QStringLiteral("apart") : QString()};
    int status = 0;
    for (BenchDesktop::A11y mode : {BenchDesktop::A11y::Off, BenchDesktop::A11y::On}) {
        if (onlyOff && mode == BenchDesktop::A11y::On)
            continue;
        for (int r = 0; r < rounds; ++r) {
            supplierFloor.push_back(floorImport(contactsPath, files.path(), supplierFloorCpu));
            productFloor.push_back(floorImport(productsPath, files.path(), productFloorCpu));
            supplierTableFloor.push_back(floorImport(contactsPath, files.path(), supplierTableFloorCpu, SuppliersInto));
            productTableFloor.push_back(floorImport(productsPath, files.path(), productTableFloorCpu, ProductsInto));
        }
        BenchDesktop::Session desktop(mode);
        if (!desktop.ready()) {
            out << BenchDesktop::a11yName(mode) << ": " << desktop.error() << Qt::endl;
            status = 1;
            continue;
        }
        QString output;
        const BenchDesktop::Figures f = desktop.run(QCoreApplication::applicationFilePath(), childArgs, &output);
        if (f.isEmpty()) {
            out << BenchDesktop::a11yName(mode) << ": the run failed" << Qt::endl << output;
            status = 1;
            continue;
        }
        out << BenchDesktop::a11yName(mode) << " (accessibility active: "
            << (f.value(QStringLiteral("accessibility active")) != 0 ? "yes" : "no") << ")" << Qt::endl;
        for (const auto &[what, count, target] : {std::tuple{QStringLiteral("suppliers"), suppliers, 2},
                                                  std::tuple{QStringLiteral("products"), products, 10}}) {
            // Later rounds reuse the heap the first one freed: the first
            // round's growth is the one a user meets.
            const std::vector<double> growth = series(f, what + QStringLiteral(" growth"), rounds);
            const std::vector<double> painted = series(f, what + QStringLiteral(" painted"), rounds);
            const std::vector<double> &floor = what == QLatin1String("suppliers") ? supplierFloor : productFloor;
            const std::vector<double> &tableFloor =
                what == QLatin1String("suppliers") ? supplierTableFloor : productTableFloor;
            out << "  " << count << ' ' << what << ": to the painted result "
                << figures(series(f, what + QStringLiteral(" painted"), rounds)) << ", target " << target
                << " s; preview " << figures(series(f, what + QStringLiteral(" preview"), rounds))
                << ", wizard shown to the large-import question " << figures(series(f, what + QStringLiteral(" read"), rounds))
                << "; memory growth of the first round " << QString::number(growth.empty() ? 0 : growth.front(), 'f', 0)
                << " MiB; CPU " << figures(series(f, what + QStringLiteral(" cpu"), rounds));
            if (!painted.empty() && !floor.empty() && median(floor) > 0)
                out << "; " << QString::number(median(painted) / median(floor), 'f', 1) << "x the floor";
            if (!painted.empty() && !tableFloor.empty() && median(tableFloor) > 0)
                out << ", " << QString::number(median(painted) / median(tableFloor), 'f', 1)
                    << "x the floor into the program's table";
            out << Qt::endl;
        }
    }
    out << "floor, sqlite3 .import of the same file: " << suppliers << " suppliers " << figures(supplierFloor)
        << " (CPU " << figures(supplierFloorCpu) << "), " << products << " products " << figures(productFloor)
        << " (CPU " << figures(productFloorCpu) << ")" << Qt::endl;
    out << "floor into the program's table (its indexes, an empty database of its layout): " << suppliers
        << " suppliers " << figures(supplierTableFloor) << " (CPU " << figures(supplierTableFloorCpu) << "), "
        << products << " products " << figures(productTableFloor) << " (CPU " << figures(productTableFloorCpu) << ")"
        << Qt::endl;
    return status;
}
