// Times a year of orders through the Reports menu's path: the set-up
// wizard's Next (loading the report orders of the period from a generated
// database, preparing the full listing with its item lines and opening the
// preview on its first page), paging in the preview, and the preview's Save
// as PDF; with the peak memory of the process over each command. Floors from
// the same run: reading the report orders alone, a bare PDF writer putting the
// same texts on the same number of pages, and the memory before the command.
// Then the inner steps alone: preparing the listing, preparing and writing its
// PDF, and preparing the overview.
//
//   QT_QPA_PLATFORM=offscreen ./bench_listingreports [orders in the year] [lines per order] [runs] [folder]
//
// With a folder, the listing and the overview are left there as PDF files;
// BENCH_COMMAND_ONLY=1 leaves out the inner steps, BENCH_INNER_ONLY=1 all but them.
//
// First, as a user meets it: the program started on a shop's database
// (benchshop.h) of a year of 100,000 orders (five lines on average, every
// fifth a quote request), Reports > Purchase Orders >
// "Full Purchase Order Listing..." with the last year chosen and the item
// lines ticked, timed from Next to the preview shown and painted, with the
// process's peak memory (VmHWM, from its start, as seen from outside) and its
// growth over the command; on a virtual desktop with the accessibility
// bridge off and on, each run a new start. BENCH_WINDOW_ONLY=1 stops after
// it; BENCH_WINDOW_ORDERS and BENCH_WINDOW_YEARS set the orders of that
// database and the years they span.

#include "benchmaintenance.h"
#include "benchsupport.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "documents/forms/reportpreview.h"
#include "documents/forms/setupreport.h"
#include "documents/reportexport.h"
#include "documents/reportinvoicingsummary.h"
#include "documents/reportpurchaseorders.h"
#include "orders/orderloader.h"
#include "platform/clock.h"
#include "support/forms/modaldriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextStream>

#include <functional>

namespace {

double timeOf(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

QString ms(const std::vector<double> &runs)
{
    return QString::number(median(runs), 'f', 1) + QStringLiteral(" (worst ")
        + QString::number(*std::max_element(runs.begin(), runs.end()), 'f', 1) + QStringLiteral(")");
}

// Resident memory of this process in MiB: now, or the peak (VmHWM) since the
// last BenchDesktop::resetPeakMemory.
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

// The floor of a PDF of these pages: their texts in one font at their places,
// written by Qt's PDF writer with nothing else drawn.
double barePdf(const ReportPages &pages, const QString &path)
{
    std::vector<QStringList> texts;
    std::vector<QList<QRectF>> boxes;
    for (int i = 0; i < pages.count(); ++i) {
        const ReportPage page = pages.page(i);
        texts.emplace_back();
        boxes.emplace_back();
        for (const PageItem &item : page.items) {
            if (item.kind == PageItem::Text) {
                texts.back() << item.text;
                boxes.back() << item.rect;
            }
        }
    }
    return timeOf([&] {
        QPdfWriter writer(path);
        writer.setPageLayout(pages.pageLayout());
        QPainter painter(&writer);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        painter.setFont(font);
        for (std::size_t p = 0; p < texts.size(); ++p) {
            if (p > 0)
                writer.newPage();
            painter.save();
            UseReportUnits(painter, writer);
            for (int t = 0; t < texts[p].size(); ++t)
                painter.drawText(boxes[p][t], Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texts[p][t]);
            painter.restore();
        }
    });
}

// What one run of the command measured.
struct CommandFigures {
    double next = 0;        // Next pressed to the preview on its first page
    double pageStep = 0;    // one page forward or back, median
    double lastPage = 0;    // to the last page
    double savePdf = 0;     // Save as PDF, the file chosen to the file written
    double barePdf = 0;     // floor: bare PDF writer, same texts and pages
    double before = 0;      // MiB resident before the command
    double peakPreview = 0; // MiB peak up to the preview on its first page
    double peak = 0;        // MiB peak of the whole command
    int pages = 0;          // -1: the peak could not be reset, so nothing was run
    QStringList seen;       // the texts of the first, middle and last page, paging
};

// The wizard of the Reports menu's order listing for the criteria's period,
// Next pressed, the preview driven as a user does.
CommandFigures runCommand(const TReportCriteria &criteria, const QString &pdf)
{
    CommandFigures f;
    TOrderList orders;
    TfrmSetupReport wizard(nullptr);
    wizard.Criteria = TReportCriteria();
    wizard.reportOrders = &orders;
    wizard.loadReportOrders = [&orders](const TReportCriteria &c) {
        return TOrderLoader(TdmOrders::dbKavelund())
            .LoadReportOrders(orders, c.supplierForLoad(), c.OpenOrdersOnly, QDateTime(c.StartDate, QTime(0, 0)),
                              QDateTime(c.EndDate, QTime(0, 0)), c.OverdueOrdersOnly, c.DepartmentReport,
                              c.DepartmentCode, c.QuoteRequests, c.CancelledOrdersOnly);
    };
    wizard.show();
    QApplication::processEvents();
    wizard.dtpStartDate->setDate(criteria.StartDate);
    wizard.dtpEndDate->setDate(criteria.EndDate);
    wizard.chkDisplayOrderItemInformation->setChecked(true);
    QApplication::processEvents();
    f.before = memoryMiB("VmRSS:");
    if (!BenchDesktop::resetPeakMemory()) {
        f.pages = -1;
        return f;
    }
    QElapsedTimer clock;
    TestSupport::onNextModal(
        [&](QDialog *d) {
            auto *preview = qobject_cast<TCustomQRPreview *>(d);
            if (!preview)
                return;
            f.next = double(clock.nsecsElapsed()) / 1e6;
            f.peakPreview = memoryMiB("VmHWM:");
            f.pages = preview->pageCount();
            std::vector<double> steps;
            for (int i = 0; i < 5; ++i) {
                steps.push_back(timeOf([&] { preview->tbiGoNextPage->trigger(); }));
                steps.push_back(timeOf([&] { preview->tbiGoPreviousPage->trigger(); }));
            }
            f.pageStep = median(steps);
            for (const int page : {0, f.pages / 2, f.pages - 1})
                f.seen << preview->pages().texts(page).join(QLatin1Char('|'));
            f.lastPage = timeOf([&] { preview->tbiGoLastPage->trigger(); });
            TestSupport::onNextModal(
                [&](QDialog *save) {
                    auto *dialog = qobject_cast<QFileDialog *>(save);
                    if (!dialog)
                        return;
                    if (QWidget *focus = dialog->focusWidget())
                        focus->clearFocus();
                    dialog->selectFile(pdf);
                    clock.restart();
                    static_cast<QDialog *>(dialog)->accept();
                },
                60000);
            preview->tbiSaveToPDF->trigger();
            f.savePdf = double(clock.nsecsElapsed()) / 1e6;
            f.peak = memoryMiB("VmHWM:");
            f.barePdf = barePdf(preview->pages(), pdf + QStringLiteral(".floor.pdf"));
            QFile::remove(pdf + QStringLiteral(".floor.pdf"));
            preview->tbiClose->trigger();
        },
        600000);
    clock.start();
    wizard.btnDatesOK->click();
    return f;
}

const QStringList WindowFigures{"accessibility active", "memory at rest MiB", "orders in the year",
                                "pages", "next to preview ms", "next cpu ms", "peak MiB", "peak growth MiB",
                                "orders read: peak growth MiB", "orders read: resident growth MiB",
                                "preview shown: resident growth MiB"};

int windowChild(const QString &path)
{
    BenchMaintenance::WindowChild run("bench_listingreports");
    if (!run.start(path))
        return 1;
    const QDate last = BenchShop::historyEnd();
    double before = 0, shownMs = -1, shownCpu = -1, peak = 0, startPeak = 0, loadedPeak = 0, loadedResident = 0,
           previewResident = 0;
    int pages = 0;
    bool reset = false;
    BenchDesktop::Stopwatch clock;
    TestSupport::onNextModal(
        [&](QDialog *d) {
            auto *wizard = qobject_cast<TfrmSetupReport *>(d);
            if (!wizard)
                return;
            wizard->cboReportDateSelection->setCurrentIndex(wizard->cboReportDateSelection->count() - 1);
            wizard->dtpStartDate->setDate(QDate(last.year(), 1, 1));
            wizard->dtpEndDate->setDate(last);
            wizard->chkDisplayOrderItemInformation->setChecked(true);
            BenchDesktop::runToRest(BenchDesktop::Stopwatch());
            before = BenchDesktop::statusMiB("VmRSS:");
            startPeak = BenchDesktop::peakMemoryMiB();
            reset = BenchDesktop::resetPeakMemory();
            auto load = wizard->loadListingOrders;
            wizard->loadListingOrders = [&, load](const TReportCriteria &c, TListingOrders &listing) {
                const bool loaded = load(c, listing);
                loadedPeak = BenchDesktop::peakMemoryMiB();
                loadedResident = BenchDesktop::statusMiB("VmRSS:");
                return loaded;
            };
            TestSupport::onNextModal(
                [&](QDialog *shown) {
                    auto *preview = qobject_cast<TCustomQRPreview *>(shown);
                    if (!preview)
                        return;
                    // Painted: the events of its showing handled.
                    BenchDesktop::runToRest(BenchDesktop::Stopwatch(), 50);
                    shownMs = clock.wallMs();
                    shownCpu = clock.cpuMsSince();
                    peak = BenchDesktop::peakMemoryMiB();
                    previewResident = BenchDesktop::statusMiB("VmRSS:");
                    pages = preview->pageCount();
                    preview->tbiClose->trigger();
                },
                600000);
            clock.restart();
            wizard->btnDatesOK->click();
        },
        60000);
    run.user.window().command(QStringLiteral("tbiPurchaseOrderReport"))->trigger();
    if (shownMs < 0 || !reset)
        return 1;
    int year = 0;
    {
        Query q(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from SupplierOrders where Quote = 0 and "
                                                        "OrderCreationDate >= :from"));
        q.bind(QStringLiteral(":from"), QStringLiteral("%1-01-01").arg(last.year()));
        if (q.first())
            year = int(q.integer(QStringLiteral("n")));
    }
    BenchDesktop::printFigure(QStringLiteral("orders in the year"), year);
    BenchDesktop::printFigure(QStringLiteral("pages"), pages);
    BenchDesktop::printFigure(QStringLiteral("next to preview ms"), shownMs);
    BenchDesktop::printFigure(QStringLiteral("next cpu ms"), shownCpu);
    // Seen from outside, the process's peak since its start.
    BenchDesktop::printFigure(QStringLiteral("peak MiB"), std::max(peak, startPeak));
    BenchDesktop::printFigure(QStringLiteral("peak growth MiB"), peak - before);
    BenchDesktop::printFigure(QStringLiteral("orders read: peak growth MiB"), loadedPeak - before);
    BenchDesktop::printFigure(QStringLiteral("orders read: resident growth MiB"), loadedResident - before);
    BenchDesktop::printFigure(QStringLiteral("preview shown: resident growth MiB"), previewResident - before);
    MessageService::install(nullptr);
    return 0;
}

// The listing through the window, a11y off and on. False when it could not
// run through.
bool throughTheWindow(QTextStream &out, int runs)
{
    const int orders = qEnvironmentVariableIsSet("BENCH_WINDOW_ORDERS") ? qEnvironmentVariableIntValue("BENCH_WINDOW_ORDERS")
                                                                         : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("business.mdb"));
    QString error;
    const int years = qEnvironmentVariableIsSet("BENCH_WINDOW_YEARS") ? qEnvironmentVariableIntValue("BENCH_WINDOW_YEARS")
                                                                       : 1;
    if (!BenchMaintenance::makeBusinessDatabase(path, {.orders = orders, .years = years}, &error)) {
        out << error << Qt::endl;
        return false;
    }
    out << "Through the window: " << orders << " orders over " << years << " year(s), the full listing of the last;"
        << " median of " << runs << " runs" << Qt::endl;
    return BenchMaintenance::printBothModes(out, QCoreApplication::applicationFilePath(),
                                            {QStringLiteral("--window-child"), path}, WindowFigures, runs);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--window-child") == 0)
        return argc > 2 ? windowChild(QString::fromLocal8Bit(argv[2])) : 2;
    QApplication app(argc, argv);
    const int orders = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int lines = argc > 2 ? std::max(0, atoi(argv[2])) : BenchShop::Shape().linesPerOrder;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);
    const bool ran = qEnvironmentVariableIsSet("BENCH_INNER_ONLY") || throughTheWindow(out, runs);
    if (qEnvironmentVariableIsSet("BENCH_WINDOW_ONLY"))
        return ran ? 0 : 1;
    BenchDatabase bench;
    if (!bench.open()) {
        out << "database: " << bench.error << "\n";
        return 1;
    }
    // Two years of orders: the report asks for the second.
    QString why;
    if (!BenchShop::generate({.orders = orders * 2, .linesPerOrder = lines, .years = 2}, &why)) {
        out << "could not generate the orders: " << why << "\n";
        return 1;
    }
    Clock::setNow(QDateTime(QDate(2027, 1, 10), QTime(12, 0)));
    TReportCriteria criteria;
    criteria.StartDate = QDate(2026, 1, 1);
    criteria.EndDate = QDate(2026, 12, 31);

    const QString folder = argc > 4 ? QString::fromLocal8Bit(argv[4]) : bench.dir.path();
    const QString path = folder + QStringLiteral("/listing.pdf");
    BenchDatabase::writeQuietProfile();

    std::vector<double> next, step, last, save, bare, before, peakPreview, peak;
    CommandFigures f;
    const bool innerOnly = qEnvironmentVariableIsSet("BENCH_INNER_ONLY");
    for (int run = 0; run < runs && !innerOnly; ++run) {
        f = runCommand(criteria, path);
        if (f.pages < 0)
            return 1;
        next.push_back(f.next);
        step.push_back(f.pageStep);
        last.push_back(f.lastPage);
        save.push_back(f.savePdf);
        bare.push_back(f.barePdf);
        before.push_back(f.before);
        peakPreview.push_back(f.peakPreview);
        peak.push_back(f.peak);
    }
    if (!innerOnly) {
        std::vector<double> loadFloor;
        for (int run = 0; run < runs; ++run) {
            TOrderList list;
            loadFloor.push_back(timeOf([&] {
                TOrderLoader(TdmOrders::dbKavelund())
                    .LoadReportOrders(list, -1, false, QDateTime(criteria.StartDate, QTime()),
                                      QDateTime(criteria.EndDate, QTime()), false, false, QString(), false, false);
            }));
        }
        const auto mib = [](const std::vector<double> &v) { return QString::number(median(v), 'f', 0) + QStringLiteral(" MiB"); };
        out << "The listing command, " << f.pages << " pages, " << QFile(path).size() / 1024 << " KiB PDF; median of "
            << runs << " runs, in ms\n";
        out << "  Next to the preview's first page  " << ms(next) << "\n";
        out << "    floor: reading the orders alone " << ms(loadFloor) << "\n";
        out << "  a page forward or back            " << ms(step) << "\n";
        out << "  to the last page                  " << ms(last) << "\n";
        out << "  Save as PDF                       " << ms(save) << "\n";
        out << "    floor: bare PDF of the texts    " << ms(bare) << "\n";
        out << "  memory before the command         " << mib(before) << "\n";
        out << "  peak to the first page            " << mib(peakPreview) << "\n";
        out << "  peak of the whole command         " << mib(peak) << "\n";
        out << "  texts of the first, middle and last page " << QString::number(qHash(f.seen.join(QLatin1Char('\n'))), 16)
            << "\n";
    }
    out.flush();
    if (qEnvironmentVariableIsSet("BENCH_COMMAND_ONLY"))
        return ran ? 0 : 1;

    TOrderList list;
    std::vector<double> load, listing, pdf, overview;
    int pages = 0, overviewPages = 0;
    // One run after a warming one; a single run is timed cold.
    for (int run = runs > 1 ? 0 : 1; run <= runs; ++run) {
        list.clear();
        const double beforeLoad = memoryMiB("VmRSS:");
        const double l = timeOf([&] {
            TOrderLoader(TdmOrders::dbKavelund())
                .LoadReportOrders(list, -1, false, QDateTime(criteria.StartDate, QTime()),
                                  QDateTime(criteria.EndDate, QTime()), false, false, QString(), false, false);
        });
        const double loaded = memoryMiB("VmRSS:");
        TfrmReportPurchaseOrders report(list, criteria);
        const double p = timeOf([&] { pages = report.qrptReportPurchaseOrders.prepare().count(); });
        if (run == runs)
            out << "  resident: before loading " << beforeLoad << " MiB, the orders loaded " << loaded
                << " MiB, the listing prepared " << memoryMiB("VmRSS:") << " MiB" << Qt::endl;
        const double w = timeOf([&] { ExportReportToPdf(path, report.qrptReportPurchaseOrders); });
        TfrmReportInvoicingSummary summary(list, criteria);
        const double o = timeOf([&] { overviewPages = summary.qrptReportInvoicingSummary.prepare().count(); });
        if (run == 0)
            continue; // warms the caches
        load.push_back(l);
        listing.push_back(p);
        pdf.push_back(w);
        overview.push_back(o);
    }
    out << list.size() << " orders of " << orders * 2 << " in the period, " << lines << " lines each on average; median of "
        << runs << " runs, in ms\n";
    out << "  load the report orders      " << ms(load) << "\n";
    out << "  prepare the listing         " << ms(listing) << ", " << pages << " pages\n";
    out << "  prepare and write the PDF   " << ms(pdf) << ", " << QFile(path).size() / 1024 << " KiB\n";
    out << "  prepare the overview        " << ms(overview) << ", " << overviewPages << " pages\n";
    if (argc > 4) {
        TfrmReportInvoicingSummary summary(list, criteria);
        ExportReportToPdf(folder + QStringLiteral("/overview.pdf"), summary.qrptReportInvoicingSummary);
    }
    return ran ? 0 : 1;
}
