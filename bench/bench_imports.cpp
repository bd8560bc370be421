// The two imports as a shop runs them on its first day, through the wizards:
// the file chosen in the file dialog, the pages by "Next  >>", "Import", the
// large-import question answered Yes, until the final message has been shown
// and the finished page painted, then "Finish". The files: a mail program's
// contacts export of 10,000 suppliers and a spreadsheet of 100,000 products
// naming 200 suppliers and 5 order units; a fresh database each round. The
// floor is the sqlite3 tool's .import of the same file into a new database,
// timed in the same run. Peak memory is the process's VmHWM, reset before
// each import. Run once with the accessibility bridge off, then again in a
// child process with it on (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on an AT-SPI
// bus of its own).
//
//   QT_QPA_PLATFORM=offscreen ./bench_imports [suppliers] [products] [rounds]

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

double memoryMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

void resetPeakMemory()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// One import through its wizard: the times from the wizard shown to the
// large-import question (reading), to the final message, and to the finished
// page painted; the memory before and the peak.
struct Run {
    double read = 0;
    double message = 0;
    double painted = 0;
    double before = 0;
    double peak = 0;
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
            w->btnNext->click();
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
            w->btnImport->click();
            // The finished page as the user then sees it.
            QApplication::processEvents();
            w->repaint();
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
    run.before = memoryMiB("VmRSS:");
    resetPeakMemory();
    messages.asked = messages.finished = 0;
    messages.clock.start();
    RunSupplierImport(nullptr);
    run.read = messages.asked;
    run.message = messages.finished;
    run.peak = memoryMiB("VmHWM:");
    return run;
}

Run importProducts(const QString &path)
{
    Run run;
    driveWizard(run, 0, path, {});
    run.before = memoryMiB("VmRSS:");
    resetPeakMemory();
    messages.asked = messages.finished = 0;
    messages.clock.start();
    RunProductImport(nullptr);
    run.read = messages.asked;
    run.message = messages.finished;
    run.peak = memoryMiB("VmHWM:");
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
    return QString::number(median(v) / 1000.0, 'f', 2) + QStringLiteral(" s (")
        + QString::number(*std::min_element(v.begin(), v.end()) / 1000.0, 'f', 2) + QStringLiteral(" to ")
        + QString::number(*std::max_element(v.begin(), v.end()) / 1000.0, 'f', 2) + QStringLiteral(")");
}

struct Series {
    std::vector<double> read, message, painted, growth, floor;
    void add(const Run &r, double floorMs)
    {
        read.push_back(r.read);
        message.push_back(r.message);
        painted.push_back(r.painted);
        growth.push_back(r.peak - r.before);
        floor.push_back(floorMs);
    }
    void print(const QString &what, const QString &mode, double target) const
    {
        out << what << " (" << mode << "): to the painted result " << figures(painted) << ", target "
            << QString::number(target, 'f', 0) << " s; reading " << figures(read) << ", final message "
            << figures(message) << "; memory growth median " << QString::number(median(growth), 'f', 0)
            << " MiB (worst " << QString::number(*std::max_element(growth.begin(), growth.end()), 'f', 0)
            << "); floor sqlite3 .import " << figures(floor) << Qt::endl;
    }
};

// Runs this benchmark again with the accessibility bridge on, on a session
// bus of its own with the AT-SPI bus launcher.
int runWithAccessibility(const QStringList &args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("BENCH_IMPORTS_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    QStringList command{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                        QStringLiteral("/usr/libexec/at-spi-bus-launcher --launch-immediately & launcher=$!; "
                                       "sleep 1; \"$@\"; status=$?; kill $launcher; exit $status"),
                        QStringLiteral("sh")};
    command += args;
    child.start(QStringLiteral("dbus-run-session"), command);
    if (!child.waitForFinished(-1))
        return 1;
    return child.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int suppliers = args.size() > 1 ? args[1].toInt() : 10000;
    const int products = args.size() > 2 ? args[2].toInt() : 100000;
    const int rounds = args.size() > 3 ? std::max(1, args[3].toInt()) : 3;
    const bool child = qEnvironmentVariableIsSet("BENCH_IMPORTS_CHILD");
    const QString mode = qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ? QStringLiteral("a11y on")
                                                                                         : QStringLiteral("a11y off");
    MessageService::install(&messages);

    QTemporaryDir files;
    const QString contactsPath = files.filePath(QStringLiteral("contacts.csv"));
    const QString productsPath = files.filePath(QStringLiteral("products.csv"));
    if (!writeFile(contactsPath, contactsFile(suppliers)) || !writeFile(productsPath, productsFile(products))) {
        out << "cannot write the files" << Qt::endl;
        return 1;
    }

    Series s;
    Series p;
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
        s.add(sr, floorImport(contactsPath, files.path()));
        const qint64 productsBefore = rowCount(QStringLiteral("Products"));
        const Run pr = importProducts(productsPath);
        if (!pr.ok || rowCount(QStringLiteral("Products")) != productsBefore + products) {
            out << "the product import failed: " << messages.last << Qt::endl;
            return 1;
        }
        p.add(pr, floorImport(productsPath, files.path()));
    }
    s.print(QString::number(suppliers) + QStringLiteral(" suppliers"), mode, 2);
    p.print(QString::number(products) + QStringLiteral(" products"), mode, 10);
    MessageService::install(nullptr);
    if (child || !qEnvironmentVariableIsEmpty("BENCH_IMPORTS_A11Y_OFF_ONLY"))
        return 0;
    return runWithAccessibility(args);
}
