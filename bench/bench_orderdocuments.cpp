// Order documents from the main window: a purchase order of 50 lines (two
// taxes, a delivery charge, long descriptions that wrap) selected in the order
// tree and saved as its PDF with SaveOrderPdf (earlier copy archived, the new
// one written, renamed into place and checked), in the standard and the
// classic layout; and the order summary panel refilled for the selected order
// (its two PDF look-ups in a folder of many order PDFs), alone and as part of
// selecting another order in the tree.
//
//   QT_QPA_PLATFORM=offscreen ./bench_orderdocuments [orders] [PDFs in the folder] [runs] [--save folder]
//
// --save keeps the two PDF files to look at; BENCH_SHOT=file.png saves a picture
// of the window with the order of 50 lines selected.

#include "benchshop.h"
#include "benchsupport.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "documents/orderdocument.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordersummarypanel.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/orderdocuments.h"
#include "orders/forms/ordertreeview.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"
#include "orders/ordertreemodel.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int BigOrderLines = 50;

// The shop's history (benchshop.h) and, last, the order of 50 lines from the
// first supplier: two taxes, a delivery charge, an advance payment and
// products of its own, every second with a long description that wraps.
// Returns the big order's key, 0 on failure.
int generate(int orders, QString *error)
{
    if (!BenchShop::generate({.orders = orders}, error))
        return 0;
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return 0;
    Query product(db, QStringLiteral("insert into Products (SupplierID, OrderCode, Description, Price, OrderUnitsID)"
                                     " values (1, :code, :d, :p, 1)"));
    std::vector<qint64> products;
    for (int j = 0; j < BigOrderLines; ++j) {
        product.bind(":code", QStringLiteral("BIG-%1").arg(j))
            .bind(":d", j % 2 == 0 ? QStringLiteral("Stainless steel hexagon socket cap screws, fully threaded, "
                                                    "pack of one hundred, size %1")
                                         .arg(j)
                                   : QStringLiteral("Product number %1").arg(j))
            .bind(":p", 1.0 + j % 97);
        if (!product.exec())
            return 0;
        products.push_back(product.lastInsertId());
    }
    Query order(db, QStringLiteral(
        "insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, Quote, OrderCreationDate,"
        " OrderDueDate, OrderCompleted, OrderAuthorised, OrderCurrency, PaymentMethod, AdvancePayment,"
        " DeliveryPriceDescription, DeliveryCourier, DeliveryCost, DeliveryTax1, DeliveryTax1Used, MasterStatesID)"
        " values (1, 'PO-BIG', 'Order of 50 lines', 0, :created, :due, 0, 1, '$', 'Cheque', 100, 'Delivery:',"
        " 'Swift Freight', 12.5, 20, 1, 0)"));
    const QDateTime created(BenchShop::historyEnd(), QTime(18, 30));
    order.bind(":created", created).bind(":due", created.addDays(30));
    if (!order.exec())
        return 0;
    const int id = int(order.lastInsertId());
    Query line(db, QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate,"
                                  " Tax1Used, Tax2Rate, Tax2Used) values (:o, :p, :price, :q, 20, 1, 5, :t2)"));
    for (int j = 0; j < BigOrderLines; ++j) {
        line.bind(":o", id).bind(":p", int(products[std::size_t(j)])).bind(":price", 2.5 + j);
        line.bind(":q", 1.0 + j).bind(":t2", j % 2 == 0);
        if (!line.exec())
            return 0;
    }
    return tx.commit() ? id : 0;
}

struct Figure {
    double median;
    double worst;
};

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
    return {median(ms), *std::max_element(ms.begin(), ms.end())};
}

QString shown(const Figure &f)
{
    return QString::number(f.median, 'f', 1) + QStringLiteral(" ms  (worst ") + QString::number(f.worst, 'f', 1)
        + QStringLiteral(")");
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList args = app.arguments();
    QString saveTo;
    if (const int save = int(args.indexOf(QStringLiteral("--save"))); save >= 0 && save + 1 < args.size()) {
        saveTo = args.at(save + 1);
        args.remove(save, 2);
    }
    const int orders = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 2000;
    const int pdfs = args.size() > 2 ? std::max(0, args.at(2).toInt()) : 3000;
    const int runs = args.size() > 3 ? std::max(1, args.at(3).toInt()) : 21;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase db;
    if (!db.open()) {
        out << "cannot make the database: " << db.error << Qt::endl;
        return 1;
    }
    QString why;
    const int bigOrderID = generate(orders, &why);
    if (bigOrderID == 0) {
        out << "cannot fill the database: " << why << Qt::endl;
        return 1;
    }
    BenchDatabase::writeQuietProfile();
    TfrmMainKavelundPurvexa w;
    TSettings &s = App().Settings;
    s.ShowCompletedOrders = true;
    s.ShowCancelledOrders = true;
    s.SortOrder = 0;
    s.AutoSaveOrderPDF = true;
    // Older versions waited this long after writing a PDF; the save must
    // not, and a figure near a minute would show that it did.
    s.OrderPDFFileWriteDelay = 60000;
    s.PurchaseOrderFileDirectory.clear();
    s.TaxRate1Name = QStringLiteral("VAT");
    s.TaxRate2Name = QStringLiteral("Levy");
    auto *tree = w.findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    auto *loadTimer = w.findChild<QTimer *>(QStringLiteral("tmrLoadOrders"));
    auto *panel = w.findChild<TOrderSummaryPanel *>();
    if (!tree || !loadTimer || !panel) {
        out << "the window has no order tree, start-up timer or summary panel" << Qt::endl;
        return 1;
    }
    w.resize(1342, 892);
    w.show();
    loadTimer->stop(); // the orders of the bench's database, not a configured one
    app.processEvents();
    w.EnableCommands(true);
    w.LoadOrders();
    w.FillOrderTree();

    // A folder a business has filled over the years.
    const QString folder = OrderPdfFolder();
    QDir().mkpath(folder);
    for (int i = 1; i <= pdfs; ++i) {
        QFile f(folder + QStringLiteral("PO-%1-%2-Old Supplier %3 Ltd-1.pdf")
                             .arg(100000 + i)
                             .arg(QDate(2020, 1, 1).addDays(i % 1500).toString(QStringLiteral("dd-MMM-yyyy")))
                             .arg(i % 50));
        f.open(QIODevice::WriteOnly);
    }

    const QModelIndex big = tree->orderModel()->indexOfOrder(bigOrderID);
    tree->setCurrentIndex(big);
    app.processEvents();
    TOrder *order = w.selectedOrder();
    if (!order || order->OrderID != bigOrderID || int(order->Items.size()) != BigOrderLines) {
        out << "the order of 50 lines is not selected" << Qt::endl;
        return 1;
    }
    out << orders + 1 << " orders, " << pdfs << " other PDFs in the folder, " << runs << " runs; median and worst\n";

    for (int layout : {0, 1}) {
        s.OrderPrintoutTemplate = layout;
        bool saved = true;
        const Figure save = time(runs, [&] { saved = w.orderDocuments().saveOrderPdf(*w.selectedOrder()) && saved; });
        const QString path = FindLatestOrderPdf(*order, OrderPdfKind::PurchaseOrder);
        out << (layout == 0 ? "standard" : "classic ") << " layout, 50 lines: SaveOrderPdf  " << shown(save) << ", "
            << QFileInfo(path).size() / 1024 << " KiB" << (saved ? "" : "  (NOT SAVED)") << "\n";
        if (!saveTo.isEmpty()) {
            QDir().mkpath(saveTo);
            const QString copy = saveTo + (layout == 0 ? QStringLiteral("/standard.pdf") : QStringLiteral("/classic.pdf"));
            QFile::remove(copy);
            QFile::copy(path, copy);
        }
    }

    // The panel alone, turning between two orders so that every fill differs.
    TOrder *other = tree->orderModel()->orderAt(tree->orderModel()->index(1, 0));
    int turn = 0;
    const Figure fill = time(runs * 5, [&] { panel->FillOrderSummary(++turn % 2 ? other : order); });
    out << "summary panel refilled (FillOrderSummary)      " << shown(fill) << "\n";
    out << "  it names " << panel->lblOrderFilename->text() << "\n";

    // Selecting another row: the chart, the panels and the window's other
    // followers as well.
    QAbstractItemModel *model = tree->model();
    int row = 0;
    const Figure select = time(runs * 2, [&] {
        row = (row * 37 + 11) % model->rowCount();
        tree->setCurrentIndex(model->index(row, 0));
        app.processEvents();
    });
    out << "selecting another order in the tree (all panels) " << shown(select) << Qt::endl;

    if (const QString shot = qEnvironmentVariable("BENCH_SHOT"); !shot.isEmpty()) {
        tree->setCurrentIndex(big);
        app.processEvents();
        w.grab().save(shot);
    }
    return 0;
}
