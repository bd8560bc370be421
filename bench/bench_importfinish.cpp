// What a shop meets after a large import into its day's data: the program
// started on a shop's database (benchshop.h: 100,000 orders, 5,000
// suppliers, 50,000 products, mails), the administrator's log-in answered,
// Suppliers > "Import Suppliers from .CSV..." or Products > "Import
// Products..." run through the wizard with a large file (a mail program's
// contacts export of 791,584 suppliers, a spreadsheet of 1,018,051
// products), and "Finish" pressed: timed from that click to the window
// painted again (the Suppliers tab's list) and at rest, beside the start's
// own time to rest in the same process. Memory is the process's peak from
// its start (VmHWM; each case is a fresh process) and what it holds at rest
// after the import. The cases: the suppliers, the products, and both in one
// run (suppliers first). Each runs on a virtual desktop with the
// accessibility bridge off and on. Beside them, the program started anew on
// the database as each case left it: the window Finish shows, from a start.
//
//   build/bench/bench_importfinish [suppliers] [products] [rounds] [cases...]
//
// A child started with the case "none" imports nothing: the start alone.
//
// BENCH_DATABASE=file starts on a copy of a shop's database kept before
// (BENCH_KEEP_DATABASE=file keeps the one made) instead of making one.

#include "benchimportfiles.h"
#include "benchmaintenance.h"
#include "orderliststarts.h"
#include "exchange/forms/productimport.h"
#include "exchange/forms/supplierimport.h"
#include "platform/clock.h"
#include "reference/forms/supplierpane.h"
#include "support/forms/mainwindowfixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTreeWidget>

#include <vector>

namespace {

const QStringList Cases{QStringLiteral("suppliers"), QStringLiteral("products"), QStringLiteral("both")};

// Drives the import wizard that is the next modal dialog after the log-in:
// source, file, titles, the targets the titles do not name, "Import", and
// once the finished page is painted, "Finish" with the clock restarted.
void driveWizard(BenchMaintenance::TimedMessages &messages, BenchDesktop::Stopwatch &finish, bool &finished,
                 double &peakBefore, int source, const QString &path, const QList<QPair<int, QString>> &targets)
{
    BenchMaintenance::answerAdministratorLogIn({}, [&messages, &finish, &finished, &peakBefore, source, path,
                                                    targets](QDialog *d) {
        auto *w = qobject_cast<TImportWizard *>(d);
        if (!w)
            return;
        w->sourceOptions.at(source)->setChecked(true);
        TestSupport::chooseInNextFileDialog(path);
        w->btnChooseFile->click();
        w->btnNext->click();
        if (!BenchImportFiles::linkFields(w, targets))
            return;
        BenchDesktop::PaintWatch done(w->lblImportComplete);
        w->btnImport->click();
        done.arm();
        done.waitPainted();
        BenchDesktop::runToRest(BenchDesktop::Stopwatch());
        if (!w->btnFinish->isEnabled() || w->lblImportComplete->isHidden())
            return;
        messages.shown.clear();
        peakBefore = BenchDesktop::peakMemoryMiB();
        finish.restart();
        finished = true;
        w->btnFinish->click();
    });
}

// The program started as a later start of the day (the day's backups made,
// the one-time rows added), to rest, with Anna logged in.
struct ShopStart {
    int argc = 1;
    char name[19] = "bench_importfinish";
    char *argv[2] = {name, nullptr};
    QApplication app{argc, argv};
    BenchMaintenance::TimedMessages messages;
    QTemporaryDir home;
    LongLivedForms forms;
    // From the window's creation (its folders made) to rest.
    double startToRest = 0;

    bool start(const QString &path)
    {
        BenchDesktop::prepareChild();
        MessageService::install(&messages);
        if (!OrderListStarts::prepareUser(home, path))
            return false;
        const BenchDesktop::Stopwatch since;
        BenchDesktop::showMainWindow(forms);
        startToRest = BenchDesktop::runToRest(since).wallMs;
        if (!forms.main->userSession().LoadUsers())
            return false;
        forms.main->userSession().LoggedInUserName = QStringLiteral("Anna");
        forms.main->EnableCommands(true);
        return true;
    }
};

// One import through the window, from "Finish" to the Suppliers tab's list
// painted and the window at rest; false when it did not finish.
bool importAndFinish(ShopStart &run, const QString &what, const QString &file)
{
    TfrmMainKavelundPurvexa &window = *run.forms.main;
    auto *pane = window.findChild<TSupplierPane *>();
    if (!pane)
        return false;
    BenchDesktop::PaintWatch list(pane->treeContactList->viewport());
    BenchDesktop::Stopwatch finish;
    bool finished = false;
    double peakBefore = 0;
    if (what == QLatin1String("suppliers")) {
        driveWizard(run.messages, finish, finished, peakBefore, 3, file,
                    {{0, QStringLiteral("CompanyName")},
                     {1, QStringLiteral("SalesContact")},
                     {2, QStringLiteral("EmailAddress")},
                     {3, QStringLiteral("City")},
                     {4, QStringLiteral("Notes")}});
        window.command(QStringLiteral("tbiImport"))->trigger();
    } else {
        driveWizard(run.messages, finish, finished, peakBefore, 0, file, {});
        window.command(QStringLiteral("tbiImportProducts"))->trigger();
    }
    if (!finished)
        return false;
    // The list is painted again once it was filled anew.
    list.arm();
    const bool painted = list.waitPainted();
    const double paintedMs = finish.wallMs();
    const BenchDesktop::RestFigures rest = BenchDesktop::runToRest(finish);
    BenchDesktop::printFigure(what + QStringLiteral(" peak before finish MiB"), peakBefore);
    BenchDesktop::printFigure(what + QStringLiteral(" finish to painted ms"), painted ? paintedMs : -1);
    BenchDesktop::printFigure(what + QStringLiteral(" finish to rest ms"), rest.wallMs);
    BenchDesktop::printFigure(what + QStringLiteral(" finish to rest cpu ms"), rest.cpuMs);
    BenchDesktop::printFigure(what + QStringLiteral(" peak so far MiB"), BenchDesktop::peakMemoryMiB());
    BenchDesktop::printFigure(what + QStringLiteral(" resident at rest MiB"), BenchDesktop::statusMiB("VmRSS:"));
    return true;
}

int child(const QString &path, const QString &which, const QString &contacts, const QString &products)
{
    Clock::settleLocalTimeZone();
    prepareSqliteForThreads();
    ShopStart run;
    if (!run.start(path))
        return 1;
    BenchDesktop::printFigure(QStringLiteral("accessibility active"), BenchDesktop::accessibilityActive());
    BenchDesktop::printFigure(QStringLiteral("start to rest ms"), run.startToRest);
    BenchDesktop::printFigure(QStringLiteral("peak at rest MiB"), BenchDesktop::peakMemoryMiB());
    const bool suppliers = which == QLatin1String("suppliers") || which == QLatin1String("both");
    const bool catalogue = which == QLatin1String("products") || which == QLatin1String("both");
    if (suppliers && !importAndFinish(run, QStringLiteral("suppliers"), contacts))
        return 1;
    if (catalogue && !importAndFinish(run, QStringLiteral("products"), products))
        return 1;
    BenchDesktop::printFigure(QStringLiteral("peak MiB"), BenchDesktop::peakMemoryMiB());
    // The database as the imports left it, for the start on it: once, the
    // imports give the same rows every run.
    const QString imported = qEnvironmentVariable("BENCH_IMPORTED_DATABASE");
    if (!imported.isEmpty() && !QFileInfo::exists(imported))
        QFile::copy(App().DocumentsFolder + QLatin1String(Product::DatabaseFileName), imported);
    std::fflush(stdout);
    // The figures are out; the teardown is not timed. The user's folders
    // hold a copy of the database: they go.
    run.home.remove();
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]),
                     QString::fromLocal8Bit(argv[5]));
    Clock::settleLocalTimeZone();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int suppliers = args.size() > 1 ? args[1].toInt() : 791584;
    const int products = args.size() > 2 ? args[2].toInt() : 1018051;
    const int rounds = args.size() > 3 ? std::max(1, args[3].toInt()) : 1;
    QStringList cases = args.mid(4);
    if (cases.isEmpty())
        cases = Cases;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    QTemporaryDir dir;
    QString path = qEnvironmentVariable("BENCH_DATABASE");
    QString error;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("business.mdb"));
        if (!BenchMaintenance::makeBusinessDatabase(path, {}, &error)) {
            out << error << Qt::endl;
            return 1;
        }
        if (qEnvironmentVariableIsSet("BENCH_KEEP_DATABASE"))
            QFile::copy(path, qEnvironmentVariable("BENCH_KEEP_DATABASE"));
    }
    const QString contacts = dir.filePath(QStringLiteral("contacts.csv"));
    const QString catalogue = dir.filePath(QStringLiteral("products.csv"));
    if (!BenchImportFiles::writeContactsFile(contacts, suppliers, QStringLiteral("Trader %1 Ltd"))
        || !BenchImportFiles::writeProductsFile(catalogue, products)) {
        out << "cannot write the files" << Qt::endl;
        return 1;
    }
    out << "the shop's database " << QFileInfo(path).size() / (1024 * 1024) << " MiB; files: " << suppliers
        << " suppliers, " << QString::number(QFileInfo(contacts).size() / 1e6, 'f', 1) << " MB; " << products
        << " products, " << QString::number(QFileInfo(catalogue).size() / 1e6, 'f', 1) << " MB; medians of "
        << rounds << Qt::endl;
    bool ran = true;
    for (const QString &which : cases) {
        QStringList names{QStringLiteral("accessibility active"), QStringLiteral("start to rest ms"),
                          QStringLiteral("peak at rest MiB")};
        for (const QString &what : {QStringLiteral("suppliers"), QStringLiteral("products")}) {
            if ((what == QLatin1String("suppliers") && which == QLatin1String("products"))
                || (what == QLatin1String("products") && which == QLatin1String("suppliers")))
                continue;
            for (const char *figure : {" peak before finish MiB", " finish to painted ms", " finish to rest ms", " finish to rest cpu ms",
                                       " peak so far MiB", " resident at rest MiB"})
                names << what + QLatin1String(figure);
        }
        names << QStringLiteral("peak MiB");
        out << "case: " << which << Qt::endl;
        const QString imported = dir.filePath(QStringLiteral("imported.mdb"));
        QFile::remove(imported);
        qputenv("BENCH_IMPORTED_DATABASE", imported.toLocal8Bit());
        ran = BenchMaintenance::printBothModes(out, QCoreApplication::applicationFilePath(),
                                               {QStringLiteral("--child"), path, which, contacts, catalogue}, names,
                                               rounds)
            && ran;
        qunsetenv("BENCH_IMPORTED_DATABASE");
        if (QFileInfo::exists(imported)) {
            out << "the program started on the database as the case left it:" << Qt::endl;
            ran = BenchMaintenance::printBothModes(out, QCoreApplication::applicationFilePath(),
                                                   {QStringLiteral("--child"), imported, QStringLiteral("none"),
                                                    contacts, catalogue},
                                                   {QStringLiteral("start to rest ms"),
                                                    QStringLiteral("peak at rest MiB")},
                                                   rounds)
                && ran;
            QFile::remove(imported);
        }
    }
    MessageService::install(nullptr);
    return ran ? 0 : 1;
}
