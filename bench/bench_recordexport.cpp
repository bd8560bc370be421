// The record export of a database of many orders (each with three lines, a
// memo on every seventh), 500 suppliers and 5,000 products: the three files
// written as "Export Database Records" writes them, timed whole and each.
//
//   QT_QPA_PLATFORM=offscreen ./bench_recordexport [orders] [rounds]

#include "benchsupport.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "maintenance/recordexport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <vector>

namespace {

// Rows written by SQLite itself, one statement per table.
bool generate(int orders)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    const QString created = QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', '2015-01-01 09:00', '+' || (i * 3000) || ' seconds')");
    const QStringList statements{
        countingTo(500) + QStringLiteral("insert into Customers (CompanyName, SalesContact, City, EmailAddress, Notes, Valid,"
                                   " CreationDate) select 'Supplier ' || i || ' Ltd', 'Contact ' || i, 'City ' || (i % 40),"
                                   " 'sales' || i || '@example.com', 'Deliveries to the back door.', 1, %1 from n")
            .arg(created),
        countingTo(2) + QStringLiteral("insert into OrderUnits (OrderUnitsLabel) select 'Unit ' || i from n"),
        countingTo(5000) + QStringLiteral("insert into Products (SupplierID, OrderCode, Description, Price, Price2, Price3,"
                                    " OrderUnitsID, PriceCurrency1) select 1 + i % 500, 'P-' || i, 'Product ' || i,"
                                    " 2.5 + i % 30, 2.25 + i % 30, 2 + i % 30, 1 + i % 3, '$' from n"),
        countingTo(orders) + QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, ItemsCount,"
                                      " OrderCreationDate, OrderDueDate, OrderCompleted, OrderPaid, Quote, QuoteNumber,"
                                      " OrderCurrency, DeliveryCost, OrderNoteEntry) select 1 + i % 500, 'PO-' || i,"
                                      " 'Order ' || i, 3, %1, %1, i % 10 <> 0, i % 3 <> 0, i % 5 = 0,"
                                      " case when i % 5 = 0 then 'QR-' || i else '' end, '$', 12.5,"
                                      " 'Deliver to the goods entrance before noon.' from n")
            .arg(created),
        countingTo(qint64(orders) * 3)
            + QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, Tax1Used)"
                             " select 1 + (i - 1) / 3, 1 + i % 5000, 2.5 + i % 3, 1 + i % 7, 20, 1 from n"),
        countingTo(orders) + QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, CreatedDate, Completed) select i,"
                                      " 'Chase', 'Telephone the supplier' || char(13) || char(10) || 'about the date.',"
                                      " %1, i % 14 = 0 from n where i % 7 = 0")
            .arg(created),
    };
    for (const QString &sql : statements)
        if (!Query(db, sql).exec())
            return false;
    return tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int orders = args.size() > 1 ? args[1].toInt() : 10000;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase bench;
    if (!bench.open() || !generate(orders)) {
        out << "cannot make the database: " << bench.error << Qt::endl;
        return 1;
    }
    QDir().mkpath(RecordExportFolder());
    const RecordExport files[] = {RecordExport::PurchaseOrders, RecordExport::Suppliers, RecordExport::Products};
    std::vector<double> whole, each[3];
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer all;
        all.start();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer one;
            one.start();
            int shown = 0;
            const QString path = RecordExportFolder() + QLatin1Char('/') + RecordExportFileName(files[i]);
            if (ExportRecordsTo(files[i], path, [&shown](int, int) { ++shown; }) != ExportOutcome::Written) {
                out << "the export failed" << Qt::endl;
                return 1;
            }
            each[i].push_back(double(one.nsecsElapsed()) / 1e6);
        }
        whole.push_back(double(all.nsecsElapsed()) / 1e6);
    }
    const QString ordersFile = RecordExportFolder() + QLatin1Char('/') + RecordExportFileName(files[0]);
    out << orders << " orders (" << QFileInfo(ordersFile).size() / 1024 << " KiB of orders file)" << Qt::endl;
    out << "whole export: median " << median(whole) << " ms (target 3000 ms)" << Qt::endl;
    out << "purchase orders " << median(each[0]) << " ms, suppliers " << median(each[1]) << " ms, products "
        << median(each[2]) << " ms" << Qt::endl;
    MessageService::install(nullptr);
    return 0;
}
