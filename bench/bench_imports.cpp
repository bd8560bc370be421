// The two imports as a shop runs them on its first day, through the wizards:
// the file chosen in the file dialog, the pages by "Next  >>", "Import", the
// large-import question answered Yes, until the final message has been shown
// and the finished page painted, then "Finish". The files: a mail program's
// contacts export of 10,000 suppliers and a spreadsheet of 100,000 products
// naming 200 suppliers and 5 order units; a fresh database each round. Each
// mode runs in a child process on a virtual desktop of its own, with the
// accessibility bridge off and then on (an AT-SPI bus beside it). The floor
// is the sqlite3 tool's .import of the same file into a new database, timed
// in the same run. Memory is the child's growth from before the wizard to
// its peak (VmHWM, reset before each import).
//
//   build/bench/bench_imports [suppliers] [products] [rounds]

#include "benchsupport.h"
#include "core/database/query.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextStream>
#include <QTreeWidget>

#include <vector>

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

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray contactsFile(int count)
{
    QByteArray out = "\"Company\",\"Name\",\"E-mail Address\",\"Business City\",\"Notes\"\r\n";
    for (int i = 1; i <= count; ++i)
        out += QStringLiteral("\"Supplier %1 Ltd\",\"Contact %1\",\"sales%1@example.com\",\"City %2\","
                              "\"Deliveries to the back door, before noon.\"\r\n")
                   .arg(i)
                   .arg(i % 40)
                   .toUtf8();
    return out;
}

QByteArray productsFile(int count)
{
    QByteArray out = "\"OrderCode\",\"Description\",\"Supplier\",\"OrderUnits\",\"Price\",\"PriceLabel1\"\r\n";
    for (int i = 1; i <= count; ++i)
        out += QStringLiteral("\"P-%1\",\"Product %1 in steel\",\"Distributor %2\",\"Unit %3\",\"EUR %4.%5\","
                              "\"1-99 units\"\r\n")
                   .arg(i)
                   .arg(i % 200)
                   .arg(i % 5)
                   .arg(2 + i % 30)
                   .arg(i % 100, 2, 10, QLatin1Char('0'))
                   .toUtf8();
    return out;
}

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
            if (w->page() == TImportWizard::ImportStart) {
                w->cbFirstRowTitles->setChecked(true);
                w->btnNext->click();
            }
            QTreeWidgetItem *root = w->tvFieldMappings->topLevelItem(0);
            for (const auto &[column, target] : targets)
                w->chooseTarget(root->child(column), target);
            w->btnNext->click();
            if (w->page() != TImportWizard::ImportFields)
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
        60000);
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
    RunSupplierImport(nullptr);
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
    RunProductImport(nullptr);
    run.read = messages.asked;
    run.message = messages.finished;
    run.peak = reset ? BenchDesktop::peakMemoryMiB() : -1;
    return run;
}

// The sqlite3 tool's .import of the file into a new table of a new database.
double floorImport(const QString &file, const QString &folder)
{
    const QString db = folder + QStringLiteral("/floor.db");
    QFile::remove(db);
    QElapsedTimer t;
    t.start();
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {db, QStringLiteral(".import --csv %1 t").arg(file)});
    if (!sqlite.waitForFinished(120000) || sqlite.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

QString figures(const std::vector<double> &v)
{
    if (v.empty())
        return QStringLiteral("-");
    return QString::number(median(v) / 1000.0, 'f', 2) + QStringLiteral(" s (")
        + QString::number(*std::min_element(v.begin(), v.end()) / 1000.0, 'f', 2) + QStringLiteral(" to ")
        + QString::number(*std::max_element(v.begin(), v.end()) / 1000.0, 'f', 2) + QStringLiteral(")");
}

// The child: every round's imports through the wizards, as figures.
int child(const QString &contactsPath, int suppliers, const QString &productsPath, int products, int rounds)
{
    BenchDesktop::prepareChild();
    MessageService::install(&messages);
    for (int round = 0; round < rounds; ++round) {
        BenchDatabase bench;
        if (!prepare(bench)) {
            out << "cannot make the database: " << bench.error << Qt::endl;
            return 1;
        }
        const qint64 suppliersBefore = rowCount(QStringLiteral("Customers"));
        const Run sr = importSuppliers(contactsPath);
        if (!sr.ok || rowCount(QStringLiteral("Customers")) != suppliersBefore + suppliers) {
            out << "the supplier import failed: " << messages.last << Qt::endl;
            return 1;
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
        return child(args.value(2), args.value(3).toInt(), args.value(4), args.value(5).toInt(), args.value(6).toInt());
    }
    // The parent only starts the desktops and times the floor.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int suppliers = args.size() > 1 ? args[1].toInt() : 10000;
    const int products = args.size() > 2 ? args[2].toInt() : 100000;
    const int rounds = args.size() > 3 ? std::max(1, args[3].toInt()) : 3;

    QTemporaryDir files;
    const QString contactsPath = files.filePath(QStringLiteral("contacts.csv"));
    const QString productsPath = files.filePath(QStringLiteral("products.csv"));
    if (!writeFile(contactsPath, contactsFile(suppliers)) || !writeFile(productsPath, productsFile(products))) {
        out << "cannot write the files" << Qt::endl;
        return 1;
    }
    std::vector<double> supplierFloor;
    std::vector<double> productFloor;
    const QStringList childArgs{QStringLiteral("--child"), contactsPath, QString::number(suppliers), productsPath,
                                QString::number(products), QString::number(rounds)};
    int status = 0;
    for (BenchDesktop::A11y mode : {BenchDesktop::A11y::Off, BenchDesktop::A11y::On}) {
        for (int r = 0; r < rounds; ++r) {
            supplierFloor.push_back(floorImport(contactsPath, files.path()));
            productFloor.push_back(floorImport(productsPath, files.path()));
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
            out << "  " << count << ' ' << what << ": to the painted result "
                << figures(series(f, what + QStringLiteral(" painted"), rounds)) << ", target " << target
                << " s; preview " << figures(series(f, what + QStringLiteral(" preview"), rounds))
                << ", wizard shown to the large-import question " << figures(series(f, what + QStringLiteral(" read"), rounds))
                << "; memory growth of the first round " << QString::number(growth.empty() ? 0 : growth.front(), 'f', 0)
                << " MiB" << Qt::endl;
        }
    }
    out << "floor, sqlite3 .import of the same file: " << suppliers << " suppliers " << figures(supplierFloor) << ", "
        << products << " products " << figures(productFloor) << Qt::endl;
    return status;
}
