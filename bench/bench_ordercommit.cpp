// Finish of the order wizard on a large database: generates a shop's
// database (benchshop.h: its suppliers, products and orders with their
// lines, charts, mails and memos), then times writing a new purchase
// order of many lines (half of them new products) with its chart rows, the
// number file and its saved PDF, several rounds. The summary is built first,
// as the step does when it is shown, and timed apart.
//
//   QT_QPA_PLATFORM=offscreen ./bench_ordercommit [orders] [lines] [rounds]

#include "benchshop.h"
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
        o.ProgressChart().AddState(QLatin1String(title), false, false, false, false, false, QString(), QDateTime(),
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
    QString why;
    if (!BenchShop::generate({.orders = orders}, &why)) {
        out << "cannot fill the database: " << why << Qt::endl;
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
