// Times a year of orders through the Reports menu's path without the
// windows: loading the report orders of the period from a generated database,
// preparing the full listing with its item lines, writing it as a PDF, and
// preparing the order overview.
//
//   QT_QPA_PLATFORM=offscreen ./bench_listingreports [orders in the year] [lines per order] [runs] [folder]
//
// With a folder, the listing and the overview are left there as PDF files.

#include "benchsupport.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "documents/reportexport.h"
#include "documents/reportinvoicingsummary.h"
#include "documents/reportpurchaseorders.h"
#include "orders/orderloader.h"
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <functional>

namespace {

bool generate(int orders, int linesPerOrder)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    for (int i = 1; i <= 200; ++i)
        if (!Query(db, QStringLiteral("insert into Customers (CompanyName) values ('Supplier %1 Ltd')").arg(i)).exec())
            return false;
    Query(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel) values ('box')")).exec();
    Query(db, QStringLiteral("insert into Products (SupplierID, OrderCode, Description, OrderUnitsID)"
                             " values (1, 'P-1', 'Hex bolts M6', 1)")).exec();
    Query order(db, QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, Quote,"
                                   " OrderCreationDate, OrderDueDate, OrderCompleted, OrderInvoiced, OrderCancelled,"
                                   " OrderCurrency, DepartmentCode) values (:s, :po, :name, 0, :created, :due, :done,"
                                   " :invoiced, :cancelled, :currency, 'Workshop')"));
    Query line(db, QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate,"
                                  " Tax1Used) values (:o, 1, :price, :q, 20, 1)"));
    const QString currencies[] = {QStringLiteral("$"), QStringLiteral("£"), QStringLiteral("€")};
    const QDateTime start(QDate(2025, 1, 1), QTime(9, 0));
    // Two years of orders: the report asks for the second.
    for (int i = 1; i <= orders * 2; ++i) {
        const QDateTime created = start.addSecs(qint64(i) * (365 * 2 * 86400LL / (orders * 2 + 1)));
        order.bind(":s", 1 + i % 200).bind(":po", QStringLiteral("PO-%1").arg(i));
        order.bind(":name", QStringLiteral("Order %1 for the workshop").arg(i)).bind(":created", created);
        order.bind(":due", created.addDays(30)).bind(":done", i % 3 == 0).bind(":invoiced", i % 6 == 0);
        order.bind(":cancelled", i % 17 == 0).bind(":currency", currencies[i % 3]);
        if (!order.exec())
            return false;
        const qint64 id = order.lastInsertId();
        for (int j = 0; j < linesPerOrder; ++j) {
            line.bind(":o", id).bind(":price", 2.5 + j).bind(":q", 1.0 + j);
            if (!line.exec())
                return false;
        }
    }
    return tx.commit();
}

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

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const int orders = argc > 1 ? std::max(1, atoi(argv[1])) : 2000;
    const int lines = argc > 2 ? std::max(0, atoi(argv[2])) : 3;
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);
    BenchDatabase bench;
    if (!bench.open()) {
        out << "database: " << bench.error << "\n";
        return 1;
    }
    if (!generate(orders, lines)) {
        out << "could not generate the orders\n";
        return 1;
    }
    Clock::setNow(QDateTime(QDate(2027, 1, 10), QTime(12, 0)));
    TReportCriteria criteria;
    criteria.StartDate = QDate(2026, 1, 1);
    criteria.EndDate = QDate(2026, 12, 31);

    TOrderList list;
    std::vector<double> load, listing, pdf, overview;
    int pages = 0, overviewPages = 0;
    const QString folder = argc > 4 ? QString::fromLocal8Bit(argv[4]) : bench.dir.path();
    const QString path = folder + QStringLiteral("/listing.pdf");
    for (int run = 0; run <= runs; ++run) {
        const double l = timeOf([&] {
            TOrderLoader(TdmOrders::dbKavelund())
                .LoadReportOrders(list, -1, false, QDateTime(criteria.StartDate, QTime()),
                                  QDateTime(criteria.EndDate, QTime()), false, false, QString(), false, false);
        });
        TfrmReportPurchaseOrders report(list, criteria);
        const double p = timeOf([&] { pages = report.qrptReportPurchaseOrders.prepare().count(); });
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
    out << list.size() << " orders of " << orders * 2 << " in the period, " << lines << " lines each; median of "
        << runs << " runs, in ms\n";
    out << "  load the report orders      " << ms(load) << "\n";
    out << "  prepare the listing         " << ms(listing) << ", " << pages << " pages\n";
    out << "  prepare and write the PDF   " << ms(pdf) << ", " << QFile(path).size() / 1024 << " KiB\n";
    out << "  prepare the overview        " << ms(overview) << ", " << overviewPages << " pages\n";
    if (argc > 4) {
        TfrmReportInvoicingSummary summary(list, criteria);
        ExportReportToPdf(folder + QStringLiteral("/overview.pdf"), summary.qrptReportInvoicingSummary);
    }
    return 0;
}
