// Times the band-report engine on a purchase-order listing laid out as the
// listing reports are (portrait A4, a page header with the logo and the
// report's details, column headings, one row of seven cells per order with a
// description that sometimes wraps, a summary and "Page N" in the footer):
// preparing the pages, and preparing and writing them as a PDF file.
//
//   QT_QPA_PLATFORM=offscreen ./bench_reports [--save folder]

#include "benchsupport.h"
#include "core/programimages.h"
#include "documents/reportengine.h"
#include "documents/reportexport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

// Builds the listing's bands once and then feeds the detail band one made-up order at a time; rows
// is the order count and next the number of orders handed out so far. The callbacks capture this,
// so the Listing has to stay where it was built while the report runs.
struct Listing {
    BandReport report;
    int rows;
    int next = 0;

    explicit Listing(int rowCount)
        : rows(rowCount)
    {
        const ReportFont plain;
        const ReportFont bold = plain.withBold();
        const ReportFont small = ReportFont::of(QStringLiteral("Tahoma"), 8);
        const QColor blue(40, 80, 200);
        report.reportTitle = QStringLiteral("Full Purchase Order Listing");
        // Height 131 holds the logo (y 5 to 105), the three label rows and the blue rule at y 124.
        ReportBand &header = report.use(report.pageHeaderBand, 131);
        header.addImage(QRectF(500, 5, 200, 100), ProgramResourceImage(QStringLiteral("REPORT_LOGO")).toImage(),
                        ReportElement::Unscaled);
        header.addText(16, 8, 450, report.reportTitle, ReportFont::of(QStringLiteral("Arial Black"), 18));
        const char *labels[] = {"Name:", "Company:", "Report Created:"};
        const char *values[] = {"Anna Tester", "Kavelund Supplies Ltd", "Mar 10 2026"};
        // Label and value rows sit 24 apart: i 0, 1 and 2 give y 48, 72 and 96, with labels at x
        // 16 and values at x 136.
        for (int i = 0; i < 3; ++i) {
            header.addText(16, 48 + 24 * i, 113, QString::fromLatin1(labels[i]), bold);
            header.addText(136, 48 + 24 * i, 193, QString::fromLatin1(values[i]), plain);
        }
        header.addLine(16, 124, 702, 124, 3, blue);

        ReportBand &title = report.use(report.titleBand, 32);
        const char *headings[] = {"Purchase Order No:", "Order Date:", "Supplier:", "Order Description", "Status:", "Net Cost:",
                                  "Gross Cost:"};
        // The headings and the detail cells share these columns, so each heading sits over its
        // values; each column ends before the next begins (the description spans 330 to 496), and
        // the last ends at 702, where the rules end.
        const double lefts[] = {16, 130, 210, 330, 500, 560, 640};
        const double widths[] = {110, 76, 116, 166, 56, 76, 62};
        for (int i = 0; i < 7; ++i)
            title.addText(lefts[i], 9, widths[i], QString::fromLatin1(headings[i]), small.withBold());

        ReportBand &detail = report.use(report.detailBand, 26);
        // Pointers to the seven detail cells, copied into onNeedData, which rewrites their text
        // for each order it hands out.
        std::vector<ReportElement *> cells;
        for (int i = 0; i < 7; ++i) {
            ReportElement &cell = detail.addText(lefts[i], 5, widths[i], QString(), small);
            // Only the description wraps; the long text that every sixth order gets may take more
            // than one line in its 166 width.
            if (i == 3)
                cell.wrap();
            if (i >= 5)
                cell.align(Qt::AlignRight);
            cells.push_back(&cell);
        }
        ReportBand &summary = report.use(report.summaryBand, 82);
        summary.addText(18, 17, 300, QStringLiteral("Customer Order Totals:"), bold);
        ReportElement *totals = &summary.addText(18, 41, 600, QString(), plain);
        ReportBand &footer = report.use(report.pageFooterBand, 24);
        footer.addLine(16, 2, 702, 2, 3, blue);
        footer.addPageNumber(400, 7, 305, QStringLiteral("Page "), small).align(Qt::AlignRight);

        // Sets next back to zero; if it were left at rows, a later run would be handed no orders
        // at all.
        report.beforePrint = [this] { next = 0; };
        report.onNeedData = [this, cells, totals] {
            // Ends the data once every row is out, after setting the total: net costs are 10, 20,
            // 30 and so on, summing to 5 × rows × (rows + 1), so 50 rows give £12750.00.
            if (next == rows) {
                totals->text = QStringLiteral("£%1.00").arg(rows * (rows + 1) * 5);
                return false;
            }
            ++next;
            // Five digits with leading zeros: order 7 is PO-00007.
            cells[0]->text = QStringLiteral("PO-%1").arg(next, 5, 10, QLatin1Char('0'));
            // The day is next % 28 + 1, so it runs from 01 to 28: order 30 gives 03.
            cells[1]->text = QStringLiteral("Mar %1 2026").arg(next % 28 + 1, 2, 10, QLatin1Char('0'));
            cells[2]->text = QStringLiteral("Supplier %1 Ltd").arg(next % 37);
            cells[3]->text = next % 6 == 0 ? QStringLiteral("Steel bolts, washers and nuts for the new assembly line")
                                           : QStringLiteral("Office supplies %1").arg(next);
            cells[4]->text = next % 5 == 0 ? QStringLiteral("Overdue") : QStringLiteral("Incomplete");
            // Net is 10 per order number and gross 12, so order 3 shows £30.00 and £36.00.
            cells[5]->text = QStringLiteral("£%1.00").arg(next * 10);
            cells[6]->text = QStringLiteral("£%1.00").arg(next * 12);
            return true;
        };
    }
};

struct Figure {
    double median;
    double worst;
};

// Runs work once untimed, then runs more times, timing each with a fresh QElapsedTimer; runs must
// be at least one so that there is a worst value.
Figure time(int runs, const std::function<void()> &work)
{
    std::vector<double> ms;
    work(); // warm the font and glyph caches
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    const double worst = *std::max_element(ms.begin(), ms.end());
    return {median(ms), worst};
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The PDFs go to a temporary folder that is removed when main returns, unless --save names a
    // folder after it; --save as the last argument is ignored.
    QTemporaryDir dir;
    QString folder = dir.path();
    const QStringList args = app.arguments();
    const int save = int(args.indexOf(QStringLiteral("--save")));
    if (save >= 0 && save + 1 < args.size())
        folder = args.at(save + 1);

    QTextStream out(stdout);
    out << "Purchase-order listing, portrait A4; median and worst of the runs, in ms\n";
    // Each pair gives the rows and the timed runs, with fewer runs for the 1000-row listing.
    for (const auto &[rows, runs] : std::vector<std::pair<int, int>>{{50, 51}, {1000, 9}}) {
        Listing listing(rows);
        const QString path = folder + QStringLiteral("/listing-%1.pdf").arg(rows);
        int pages = 0;
        const Figure prepare = time(runs, [&] { pages = listing.report.prepare().count(); });
        bool written = true;
        // The export is called before the && so it runs every time; one failed write in any run,
        // the warm-up included, leaves written false.
        const Figure pdf = time(runs, [&] { written = ExportReportToPdf(path, listing.report) && written; });
        out << rows << " rows, " << pages << " pages, " << runs << " runs" << (written ? "" : " (PDF NOT WRITTEN)") << "\n";
        out << "  prepare                 " << QString::number(prepare.median, 'f', 1) << "  (worst "
            << QString::number(prepare.worst, 'f', 1) << ")\n";
        out << "  prepare and write PDF   " << QString::number(pdf.median, 'f', 1) << "  (worst "
            << QString::number(pdf.worst, 'f', 1) << "), " << QFile(path).size() / 1024 << " KiB\n";
    }
    return 0;
}
