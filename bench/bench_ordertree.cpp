// Loading and showing a business's whole order history: generates a database
// of many orders and quote requests with their lines, memos and sent e-mails,
// then times loading the order list and filling the order tree in the main
// window, a full search and selecting another order, several rounds each. As
// the floor, the same rows are read by the sqlite3 command-line tool.
//
//   QT_QPA_PLATFORM=offscreen ./bench_ordertree [orders] [lines per order] [rounds]

#include "benchsupport.h"
#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/database/transactionscope.h"
#include "mainwindow/mainwindow.h"
#include "core/settings.h"
#include "orders/forms/financialspanels.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/forms/ordertreeview.h"
#include "orders/orderloader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

bool generate(int orders, int linesPerOrder)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    QRandomGenerator rnd(20260101);
    const int suppliers = 500;
    const int products = 5000;
    {
        Query q(db, QStringLiteral("insert into Customers (CompanyName, SalesContact, City, EmailAddress)"
                                   " values (:name, :contact, :city, :mail)"));
        for (int i = 1; i <= suppliers; ++i) {
            q.bind(":name", QStringLiteral("Supplier %1 Ltd").arg(i)).bind(":contact", QStringLiteral("Contact %1").arg(i));
            q.bind(":city", QStringLiteral("City %1").arg(i % 40)).bind(":mail", QStringLiteral("sales%1@example.com").arg(i));
            if (!q.exec())
                return false;
        }
    }
    Query(db, QStringLiteral("insert into OrderUnits (OrderUnitsLabel) values ('box'), ('Metres'), ('unit(s)')")).exec();
    {
        Query q(db, QStringLiteral("insert into Products (SupplierID, OrderCode, Description, Price, OrderUnitsID)"
                                   " values (:s, :code, :d, :p, :u)"));
        for (int i = 1; i <= products; ++i) {
            q.bind(":s", 1 + i % suppliers).bind(":code", QStringLiteral("P-%1").arg(i));
            q.bind(":d", QStringLiteral("Product number %1").arg(i)).bind(":p", 1.0 + i % 97);
            q.bind(":u", 1 + i % 3);
            if (!q.exec())
                return false;
        }
    }
    Query order(db, QStringLiteral(
        "insert into SupplierOrders (SupplierID, PurchaseOrderNo, QuoteNumber, OrderName, Quote, OrderCreationDate,"
        " OrderDueDate, OrderCompleted, OrderPaid, OrderAuthorised, OrderCurrency, MasterStatesID)"
        " values (:s, :po, :qn, :name, :quote, :created, :due, :done, :paid, :auth, '$', 0)"));
    Query line(db, QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity,"
                                  " ItemQuantityReceived, Tax1Rate, Tax1Used) values (:o, :p, :price, :q, :r, 20, 1)"));
    Query memo(db, QStringLiteral("insert into Tasks (OrderID, TaskShort, Completed) values (:o, 'Chase', :c)"));
    Query mail(db, QStringLiteral("insert into EmailStore (\"To\", \"From\", Title, Body, DateSent, OrderID, SupplierID)"
                                  " values (:to, 'buyer@example.com', :title, :body, :sent, :o, :s)"));
    const QDateTime start(QDate(2015, 1, 1), QTime(9, 0));
    for (int i = 1; i <= orders; ++i) {
        const bool quote = i % 5 == 0;
        const QDateTime created = start.addSecs(qint64(i) * 30000);
        order.bind(":s", 1 + int(rnd.bounded(suppliers))).bind(":po", quote ? QString() : QStringLiteral("PO-%1").arg(i));
        order.bind(":qn", quote ? QStringLiteral("QR-%1").arg(i) : QString()).bind(":name", QStringLiteral("Order %1").arg(i));
        order.bind(":quote", quote).bind(":created", created).bind(":due", created.addDays(30));
        order.bind(":done", i < orders * 9 / 10).bind(":paid", i % 3 != 0).bind(":auth", true);
        if (!order.exec())
            return false;
        const qint64 id = order.lastInsertId();
        if (!quote || i % 2 == 0) {
            const int supplier = 1 + i % suppliers;
            mail.bind(":to", QStringLiteral("sales%1@example.com").arg(supplier));
            mail.bind(":title", QStringLiteral("Purchase order %1").arg(i));
            mail.bind(":body", QStringLiteral("Please find our order attached. Kind regards, the buying office."));
            mail.bind(":sent", created.addSecs(3600)).bind(":o", id).bind(":s", supplier);
            if (!mail.exec())
                return false;
        }
        for (int j = 0; j < linesPerOrder; ++j) {
            line.bind(":o", id).bind(":p", 1 + int(rnd.bounded(products))).bind(":price", 2.5 + j);
            line.bind(":q", 1.0 + j).bind(":r", j == 0 ? 1.0 : 0.0);
            if (!line.exec())
                return false;
        }
        if (i % 7 == 0) {
            memo.bind(":o", id).bind(":c", i % 14 == 0);
            if (!memo.exec())
                return false;
        }
    }
    return tx.commit();
}

// The same rows as the list (orders with their suppliers, the lines with their
// products and units, the orders with open memos) read by the sqlite3 tool.
double sqliteFloor(const QString &path)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path});
    if (!p.waitForStarted())
        return -1;
    const QString script = QStringLiteral(".output /dev/null\n") + TdmOrders::orderRowSelect() + QStringLiteral(";\n")
        + TdmOrders::itemRowSelect() + QStringLiteral(";\nselect distinct OrderID from Tasks where Completed = 0;\n");
    p.write(script.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int orders = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int lines = argc > 2 ? std::max(0, atoi(argv[2])) : 5;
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
    if (!generate(orders, lines)) {
        out << "cannot fill the database" << Qt::endl;
        return 1;
    }
    out << "generated " << orders << " orders with " << lines << " lines each in " << t.elapsed() << " ms" << Qt::endl;

    BenchDatabase::writeQuietProfile();
    TfrmMainKavelundPurvexa w;
    App().Settings.ShowCompletedOrders = true;
    App().Settings.ShowCancelledOrders = true;
    App().Settings.SortOrder = 0;
    auto *tree = w.findChild<TOrderTreeView *>(QStringLiteral("treePurchaseOrders"));
    auto *loadTimer = w.findChild<QTimer *>(QStringLiteral("tmrLoadOrders"));
    if (!tree || !loadTimer) {
        out << "the window has no order tree or start-up timer" << Qt::endl;
        return 1;
    }
    w.resize(1342, 892);
    w.show();
    // Measure the list alone: the start-up load (which looks for the
    // configured database) does not run.
    loadTimer->stop();
    app.processEvents();

    std::vector<double> loadOnly, load, fill, paint, floor, select;
    for (int r = 0; r < rounds; ++r) {
        TOrderList list;
        t.restart();
        TOrderLoader(TdmOrders::dbKavelund()).LoadOrders(list, {});
        loadOnly.push_back(double(t.nsecsElapsed()) / 1e6);

        t.restart();
        w.LoadOrders();
        load.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        w.FillOrderTree();
        fill.push_back(double(t.nsecsElapsed()) / 1e6);
        t.restart();
        tree->viewport()->repaint();
        paint.push_back(double(t.nsecsElapsed()) / 1e6);
        floor.push_back(sqliteFloor(path));
    }
    // Selecting another order shows its chart and the panels that follow it.
    QAbstractItemModel *model = tree->model();
    for (int r = 0; r < 5 * rounds && model->rowCount() > 1; ++r) {
        const QModelIndex next = model->index((r * 37 + 1) % model->rowCount(), 0);
        t.restart();
        tree->setCurrentIndex(next);
        app.processEvents();
        w.repaint();
        select.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    out << "loaded orders: " << w.orderTree().LoadedOrders.size() << ", rounds: " << rounds << Qt::endl;
    out << "median TOrderLoader::LoadOrders   " << median(loadOnly) << " ms" << Qt::endl;
    out << "median window LoadOrders          " << median(load) << " ms" << Qt::endl;
    out << "median window FillOrderTree       " << median(fill) << " ms" << Qt::endl;
    out << "median first paint of the tree    " << median(paint) << " ms" << Qt::endl;
    out << "median sqlite3 tool, same rows    " << median(floor) << " ms" << Qt::endl;
    if (!select.empty())
        out << "median selecting another order    " << median(select) << " ms" << Qt::endl;

    // The Financials and Product Quantities tabs, and the Monthly Spend chart,
    // refilled over the whole loaded list.
    if (auto *panels = w.findChild<TFinancialsPanels *>()) {
        std::vector<double> financials, monthly;
        for (int r = 0; r < rounds; ++r) {
            t.restart();
            panels->FillFinancialsSummary(TabAll);
            financials.push_back(double(t.nsecsElapsed()) / 1e6);
            t.restart();
            panels->RefreshMonthlySummary();
            monthly.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        out << "median financials and products    " << median(financials) << " ms (target 100 ms)" << Qt::endl;
        out << "median monthly chart refresh      " << median(monthly) << " ms (target 50 ms)" << Qt::endl;
    }

    // A full search reads per order; time one over the whole history.
    TOrderLoadOptions search;
    search.Search.Active = true;
    search.Search.Term = QStringLiteral("no such text");
    TOrderList found;
    t.restart();
    TOrderLoader(TdmOrders::dbKavelund()).LoadOrders(found, search);
    out << "full search, all groups, no match " << t.elapsed() << " ms" << Qt::endl;

    if (qEnvironmentVariableIsSet("BENCH_SHOT")) {
        tree->expand(tree->currentIndex());
        app.processEvents();
        w.grab().save(qEnvironmentVariable("BENCH_SHOT"));
    }
    w.close();
    MessageService::install(nullptr);
    return 0;
}
