// A large supplier and product catalogue: generates a database of many
// suppliers with their products (a few of them orphans of deleted suppliers)
// and times filling the main window's supplier pane, opening the Suppliers
// window and the Products window, and one filter step of the Products
// window, several rounds each.
//
//   QT_QPA_PLATFORM=offscreen ./bench_suppliers [suppliers] [products] [rounds]

#include "benchcatalogue.h"
#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/database/transactionscope.h"
#include "documents/supplierlistreport.h"
#include "mainwindow/mainwindow.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/supplierpane.h"
#include "reference/suppliernamemodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

// Milliseconds since the timer's last start or restart, with fractions.
double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Arguments in order: suppliers (at least 1, default 2000), products (at least 0, default
    // 20000) and rounds (at least 1, default 5). atoi gives 0 for text that is not a number, which
    // the clamps then raise.
    const int suppliers = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int products = argc > 2 ? std::max(0, atoi(argv[2])) : 20000;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase db;
    if (!db.open()) {
        out << "cannot make the database: " << db.error << Qt::endl;
        return 1;
    }
    const QString path = db.path;
    QElapsedTimer t;
    t.start();
    // The generation is timed in whole milliseconds from t.elapsed, unlike the fractional figures
    // used below.
    if (!BenchCatalogue::generate(suppliers, products)) {
        out << "cannot fill the database" << Qt::endl;
        return 1;
    }
    out << "generated " << suppliers << " suppliers and " << products << " products in " << t.elapsed() << " ms"
        << Qt::endl;

    BenchDatabase::writeQuietProfile();
    TfrmMainKavelundPurvexa w;
    auto *pane = w.findChild<TSupplierPane *>();
    auto *loadTimer = w.findChild<QTimer *>(QStringLiteral("tmrLoadOrders"));
    if (!pane || !loadTimer) {
        out << "the window has no supplier pane or start-up timer" << Qt::endl;
        return 1;
    }
    w.resize(1342, 892);
    w.show();
    // Stopping the start-up timer keeps its order load out of the processEvents calls that follow,
    // so it does not land inside a timed step.
    loadTimer->stop();
    // Handles the pending show and layout events before the first timer starts.
    app.processEvents();

    // The pane: the fill the window runs after every fill of the order tree.
    std::vector<double> paneFill, panePaint;
    // Each round times the fill, then a repaint of the tree's viewport, which paints at once
    // rather than queueing an update.
    for (int r = 0; r < rounds; ++r) {
        t.restart();
        pane->FillSupplierList();
        paneFill.push_back(ms(t));
        t.restart();
        pane->treeContactList->viewport()->repaint();
        panePaint.push_back(ms(t));
    }

    // The Suppliers window: opening reads and shows every supplier.
    std::vector<double> suppliersOpen, suppliersPaint, suppliersScroll;
    for (int r = 0; r < rounds; ++r) {
        // A new window each round, built before the timer starts, so the opening time covers show
        // alone.
        TfrmManageCustomers form(&w);
        t.restart();
        form.show();
        suppliersOpen.push_back(ms(t));
        // The window must be on the screen before it can paint.
        app.processEvents();
        t.restart();
        form.sgrdCustomers->viewport()->repaint();
        suppliersPaint.push_back(ms(t));
        t.restart();
        // Scrolling to the last row and painting there are timed together.
        form.sgrdCustomers->scrollToBottom();
        form.sgrdCustomers->viewport()->repaint();
        suppliersScroll.push_back(ms(t));
        // With BENCH_SHOT set, the first round scrolls back to the top rows and saves the window
        // to the file the variable names, with .png turned into -suppliers.png: shot.png becomes
        // shot-suppliers.png.
        if (r == 0 && qEnvironmentVariableIsSet("BENCH_SHOT")) {
            form.sgrdCustomers->scrollToTop();
            form.grab().save(qEnvironmentVariable("BENCH_SHOT").replace(".png", "-suppliers.png"));
        }
        form.close();
    }

    // The Products window: opening reads the catalogue and builds the tree;
    // a filter step regroups it after the pause in typing.
    std::vector<double> productsOpen, productsPaint, filterNarrow, filterClear;
    int visibleAll = 0;
    for (int r = 0; r < rounds; ++r) {
        TfrmManageProducts form(&w);
        t.restart();
        form.show();
        productsOpen.push_back(ms(t));
        app.processEvents();
        t.restart();
        form.treeProducts->viewport()->repaint();
        productsPaint.push_back(ms(t));
        // The count the window's label shows before any filtering; toInt gives 0 if the label is
        // not a number.
        visibleAll = form.lblVisible->text().toInt();
        // Three ever narrower terms, so filterNarrow gets three entries a round. The filter step
        // is called straight after setText, so the pause before it is not in the time.
        for (const QString &term : {QStringLiteral("H"), QStringLiteral("He"), QStringLiteral("Hex n")}) {
            form.edProdTypeFilter->setText(term);
            t.restart();
            form.tmrCompleteLookupTimer();
            form.treeProducts->viewport()->repaint();
            filterNarrow.push_back(ms(t));
        }
        // Emptying the box and running the step again times the regroup back to the whole
        // catalogue.
        form.edProdTypeFilter->clear();
        t.restart();
        form.tmrCompleteLookupTimer();
        form.treeProducts->viewport()->repaint();
        filterClear.push_back(ms(t));
        if (r == 0 && qEnvironmentVariableIsSet("BENCH_SHOT"))
            form.grab().save(qEnvironmentVariable("BENCH_SHOT").replace(".png", "-products.png"));
        form.close();
    }

    // The supplier count is the one the pane's list holds, not the argument.
    out << "suppliers: " << pane->supplierList()->supplierCount() << ", products listed: " << visibleAll
        << ", rounds: " << rounds << Qt::endl;
    out << "median supplier pane FillSupplierList   " << median(paneFill) << " ms" << Qt::endl;
    out << "median supplier pane repaint            " << median(panePaint) << " ms" << Qt::endl;
    out << "median Suppliers window opening         " << median(suppliersOpen) << " ms" << Qt::endl;
    out << "median Suppliers window first paint     " << median(suppliersPaint) << " ms" << Qt::endl;
    out << "median Suppliers window to the last row " << median(suppliersScroll) << " ms" << Qt::endl;
    out << "median Products window opening          " << median(productsOpen) << " ms" << Qt::endl;
    out << "median Products window first paint      " << median(productsPaint) << " ms" << Qt::endl;
    out << "median filter step, narrowing           " << median(filterNarrow) << " ms" << Qt::endl;
    out << "median filter step, cleared (all shown) " << median(filterClear) << " ms" << Qt::endl;

    if (qEnvironmentVariableIsSet("BENCH_SHOT")) {
        pane->selectSupplier(1);
        // Events are handled after selecting supplier 1, so the grab shows the result.
        app.processEvents();
        w.grab().save(qEnvironmentVariable("BENCH_SHOT"));
        // The first page of the supplier list report, at 96 dots per inch.
        QList<TSupplier> all;
        ReadSupplierRecords(all);
        TfrmCustomerReport report(all);
        const ReportPages pages = report.qrptCustomerReport.prepare();
        // Sized from the prepared pages and filled white first, since a new QImage's pixels are
        // not set; page(0) needs the report to have at least one page.
        QImage page(pages.pageSize.toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        UseReportUnits(painter, page);
        PaintReportPage(painter, pages.page(0));
        painter.end();
        page.save(qEnvironmentVariable("BENCH_SHOT").replace(".png", "-report.png"));
    }
    w.close();
    MessageService::install(nullptr);
    return 0;
}
