// Finish of the order wizard on a large database: generates suppliers,
// products and orders with their lines, then times writing a new purchase
// order of many lines (half of them new products) with its chart rows, the
// number file and its saved PDF, several rounds. The summary is built first,
// as the step does when it is shown, and timed apart.
//
//   QT_QPA_PLATFORM=offscreen ./bench_ordercommit [orders] [lines] [rounds]

#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/settings.h"
#include "documents/orderdocument.h"
#include "orders/orderpdf.h"
#include "orders/ordercommit.h"
#include "orders/orderreferencedata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

bool generate(int orders)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    Query(db, QStringLiteral("insert into Currencies (CurrencySymbol, CurrencyDefault) values ('$', 1)")).exec();
    Query(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel, OrderUnitsDefault) values ('unit(s)', 1)"))
        .exec();
    Query supplier(db, QStringLiteral("insert into Customers (CompanyName, SalesContact, City) values (:c, :s, "
                                      "'Leeds')"));
    for (int s = 1; s <= 200; ++s)
        if (!supplier.bind(QStringLiteral(":c"), QStringLiteral("Supplier %1 Ltd").arg(s))
                 .bind(QStringLiteral(":s"), QStringLiteral("Contact %1").arg(s))
                 .exec())
            return false;
    Query product(db, QStringLiteral("insert into Products (SupplierID, OrderCode, Description, Price) values (:s, "
                                     ":c, :d, :p)"));
    for (int p = 1; p <= 4000; ++p)
        if (!product.bind(QStringLiteral(":s"), 1 + p % 200)
                 .bind(QStringLiteral(":c"), QStringLiteral("C-%1").arg(p))
                 .bind(QStringLiteral(":d"), QStringLiteral("Product %1").arg(p))
                 .bind(QStringLiteral(":p"), 1.0 + p % 50)
                 .exec())
            return false;
    Query state(db, QStringLiteral("insert into States (State1Text, State2Text) values ('Order Authorised', 'Sent')"));
    Query order(db, QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, Quote, "
                                   "OrderCreationDate, OrderDueDate, MasterStatesID, ItemsCount) values (:s, :n, "
                                   "'Stock', 0, '2024-01-02 10:00:00', '2024-02-02 10:00:00', :m, 3)"));
    Query line(db, QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity) "
                                  "values (:o, :p, :st, 2, 5)"));
    for (int o = 1; o <= orders; ++o) {
        if (!state.exec())
            return false;
        if (!order.bind(QStringLiteral(":s"), 1 + o % 200)
                 .bind(QStringLiteral(":n"), QStringLiteral("PO-%1").arg(o, 6, 10, QLatin1Char('0')))
                 .bind(QStringLiteral(":m"), state.lastInsertId())
                 .exec())
            return false;
        const qint64 id = order.lastInsertId();
        for (int l = 0; l < 3; ++l) {
            if (!state.exec())
                return false;
            if (!line.bind(QStringLiteral(":o"), id)
                     .bind(QStringLiteral(":p"), 1 + (o * 3 + l) % 4000)
                     .bind(QStringLiteral(":st"), state.lastInsertId())
                     .exec())
                return false;
        }
    }
    return tx.commit();
}

void fill(TOrderWizard &wizard, int round, int lines)
{
    wizard.PrepareNewOrder(App().Settings, QDateTime::currentDateTime());
    wizard.ChooseSupplier(7);
    TOrder &o = wizard.order();
    o.OrderCurrency = QStringLiteral("$");
    o.OrderDiscount = 0;
    o.OrderName = QStringLiteral("Bench order");
    o.PurchaseOrderNo = QStringLiteral("B-%1").arg(round, 5, 10, QLatin1Char('0'));
    o.DeliveryCost = 12;
    o.DeliveryPriceDescription = QStringLiteral("Courier");
    for (const char *title : {"Order Authorised", "Sent", "Delivered"})
        o.ProgressChart.AddState(QLatin1String(title), false, false, false, false, false, QString(), QDateTime(),
                                 QDateTime());
    for (int l = 0; l < lines; ++l) {
        TOrderItem &line = o.addItem();
        // Half the lines are stored products of the supplier, half new.
        const bool stored = l % 2 == 0;
        line.ProductID = stored ? 7 + 200 * (l / 2) : -1;
        line.OrderCode = stored ? QStringLiteral("C-%1").arg(line.ProductID)
                                : QStringLiteral("NEW-%1-%2").arg(round).arg(l);
        line.Description = stored ? QStringLiteral("Product %1").arg(line.ProductID)
                                  : QStringLiteral("New product %1").arg(l);
        line.Price = 1.5 + l;
        line.Quantity = 2;
        line.Tax1Rate = 20;
        line.Tax1Used = true;
        line.chart().AddState(QStringLiteral("Delivered"), false, false, false, false, false, QString(),
                                    QDateTime(), QDateTime());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int orders = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int lines = argc > 2 ? std::max(1, atoi(argv[2])) : 50;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 7;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase db;
    if (!db.open()) {
        out << "cannot make the database: " << db.error << Qt::endl;
        return 1;
    }
    QElapsedTimer t;
    t.start();
    if (!generate(orders)) {
        out << "cannot fill the database" << Qt::endl;
        return 1;
    }
    out << "generated " << orders << " orders in " << t.elapsed() << " ms" << Qt::endl;

    App().Settings.AutoSaveOrderPDF = true;
    App().Settings.TotalsDP = 2;
    App().Settings.ProductPriceDP = 2;
    // The order documents as the program writes them.
    struct DocumentWriter : OrderPdfWriter {
        bool writeOrderPdf(const TOrder &order, const QString &path, QString *error) override
        {
            return ExportOrderDocumentToPdf(order, path, error);
        }
    } pdfWriter;
    const QSqlDatabase conn = TdmOrders::dbKavelund();
    std::vector<double> summaryTimes;
    std::vector<double> commitTimes;
    std::vector<double> finishTimes;
    for (int round = 0; round < rounds; ++round) {
        // The commit alone, then the whole Finish with the number file and PDF.
        for (int withPdf = 0; withPdf < 2; ++withPdf) {
            TOrderWizard wizard(ProgramReferenceData(), conn);
            fill(wizard, round * 2 + withPdf, lines);
            t.restart();
            const TCommitSummary summary = BuildNewOrderSummary(conn, wizard, WizardModes(), TItemsMasks::program());
            summaryTimes.push_back(ms(t));
            t.restart();
            bool ok = false;
            if (withPdf) {
                QList<int> written;
                ok = FinishOrderWizard(conn, wizard, WizardModes(), summary.Supplier, App().Settings,
                                       App().DocumentsFolder, written)
                    && SaveOrderPdf(wizard.order(), pdfWriter);
                finishTimes.push_back(ms(t));
            } else {
                QString error;
                TCommitOptions options;
                ok = CommitOrder(conn, wizard, summary.Supplier, options, &error);
                commitTimes.push_back(ms(t));
            }
            if (!ok) {
                out << "the order was not written" << Qt::endl;
                return 1;
            }
        }
    }
    out << "summary of a " << lines << "-line order (median of " << rounds << "): " << median(summaryTimes) << " ms"
        << Qt::endl;
    out << "commit of a " << lines << "-line order: " << median(commitTimes) << " ms" << Qt::endl;
    out << "Finish (commit, number file, PDF) of a " << lines << "-line order: " << median(finishTimes) << " ms"
        << " (target 300 ms)" << Qt::endl;
    return 0;
}
