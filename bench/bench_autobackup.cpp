// The daily backups at start: a database of many orders (each with its
// progress chart, lines, a sent e-mail and now and then a memo) copied into
// the automatic and the local backup folder, each already holding the eleven
// dated backups of a folder in use, so that one is pruned as well; then the
// second start of the same day, which finds both copies and makes none. As a
// floor, the same file copied twice as plain bytes.
//
// Then the restore of the day's backup over the live database.
//
//   QT_QPA_PLATFORM=offscreen ./bench_autobackup [orders] [rounds]

#include "benchsupport.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/settings.h"
#include "maintenance/autobackup.h"
#include "maintenance/databaserestore.h"
#include "maintenance/backuplocations.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

// Rows written by SQLite itself, one statement per table, counting 1..orders.
bool generate(int orders)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    const QString count = countingTo(orders);
    const QString created = QStringLiteral("strftime('%Y-%m-%dT%H:%M:%S.000', '2015-01-01 09:00', '+' || (i * 3000) || ' seconds')");
    const QStringList statements{
        count + QStringLiteral("insert into Customers (CompanyName, SalesContact, City, EmailAddress)"
                               " select 'Supplier ' || i || ' Ltd', 'Contact ' || i, 'City ' || (i % 40),"
                               " 'sales' || i || '@example.com' from n where i <= 500"),
        count + QStringLiteral("insert into States (State1Text, State1Completed, State1CompletedDate, State2Text,"
                               " State3Text, State4Text, State5Text, State6Text, State7Text, EntryKey)"
                               " select 'Order Placed', 1, %1, 'Order Acknowledged', 'Goods Despatched',"
                               " 'Goods Received', 'Invoice Received', 'Invoice Paid', 'Order Complete', 'K' || i from n")
            .arg(created),
        count + QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName, MasterStatesID,"
                               " ItemsCount, OrderCreationDate, OrderDueDate, OrderCompleted, OrderPaid, Quote,"
                               " QuoteNumber, OrderCurrency, OrderAuthorised, OrderNoteEntry)"
                               " select 1 + i % 500, 'PO-' || i, 'Order ' || i, i, 3, %1, %1, i % 10 <> 0, i % 3 <> 0,"
                               " i % 5 = 0, case when i % 5 = 0 then 'QR-' || i else '' end, '$', 1,"
                               " 'Deliver to the goods entrance before noon.' from n")
            .arg(created),
        countingTo(qint64(orders) * 3)
            + QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, Price, Quantity, Tax1Rate, Tax1Used,"
                             " ItemQuantityReceived) select 1 + (i - 1) / 3, 1 + i % 5000, 2.5 + i % 3, 1 + i % 7, 20,"
                             " 1, i % 3 = 0 from n"),
        count + QStringLiteral("insert into EmailStore (\"To\", \"From\", Title, Body, HTMLBody, DateSent, OrderID,"
                               " SupplierID) select 'sales' || (1 + i % 500) || '@example.com', 'buyer@example.com',"
                               " 'Purchase order PO-' || i, 'Please find our order attached. Kind regards, the buying"
                               " office.', '<html><body><p>Dear supplier,</p><p>please find our purchase order PO-' || i"
                               " || ' attached.</p><p>Kind regards,<br>the buying office</p></body></html>', %1, i,"
                               " 1 + i % 500 from n")
            .arg(created),
        count + QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, CreatedDate, Completed) select i,"
                               " 'Chase', 'Telephone the supplier about the delivery date.', %1, i % 14 = 0 from n"
                               " where i % 7 = 0")
            .arg(created),
    };
    for (const QString &sql : statements)
        if (!Query(db, sql).exec())
            return false;
    return tx.commit();
}

// The eleven dated backups a folder holds after a year of use (small
// stand-ins: only their names matter to the pruning).
void fillFolder(const QString &folder, const char *prefix, const QDate &today)
{
    QDir().mkpath(folder);
    for (int day = 1; day <= 11; ++day) {
        QFile f(folder + DatedBackupName(prefix, today.addDays(-day)));
        if (f.open(QIODevice::WriteOnly))
            f.write("old");
    }
}

double timed(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int orders = args.size() > 1 ? args[1].toInt() : 100000;
    const int rounds = args.size() > 2 ? args[2].toInt() : 5;
    QTextStream out(stdout);
    PrintedMessages messages;
    MessageService::install(&messages);

    BenchDatabase bench;
    if (!bench.open()) {
        out << "cannot make the database: " << bench.error << Qt::endl;
        return 1;
    }
    const double made = timed([&] {
        if (!generate(orders))
            out << "cannot fill the database" << Qt::endl;
    });
    bench.dm.close();
    App().Settings.DatabaseLocation = bench.path;
    out << orders << " orders, " << QFileInfo(bench.path).size() / (1024 * 1024) << " MiB, written in " << made
        << " ms" << Qt::endl;

    std::vector<double> first, second, floor, restored;
    for (int round = 0; round < rounds; ++round) {
        const QDate today = QDate(2026, 5, 1).addDays(round);
        Clock::setNow(QDateTime(today, QTime(8, 0)));
        fillFolder(AutoBackupFolder(), Backups::AutoBackupPrefix, today);
        fillFolder(LocalBackupFolder(), Backups::LocalBackupPrefix, today);
        first.push_back(timed([] {
            CreateAutoBackup();
            CreateLocalAutoBackup();
        }));
        second.push_back(timed([] {
            CreateAutoBackup();
            CreateLocalAutoBackup();
        }));
        const QString plain = bench.dir.path() + QStringLiteral("/plain.mdb");
        floor.push_back(timed([&] {
            for (int copy = 0; copy < 2; ++copy) {
                QFile::remove(plain);
                QFile::copy(bench.path, plain);
            }
        }));
        // The restore of the day's backup: checked copy, pre-restoral copy,
        // the live file replaced.
        const QString backup = AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today);
        bool restoredOk = false;
        restored.push_back(timed([&] { restoredOk = RestoreDatabaseBackup(backup, bench.path, PreRestoralPath()); }));
        if (!restoredOk) {
            out << "round " << round << ": the restore failed" << Qt::endl;
            return 1;
        }
        if (!QFileInfo::exists(AutoBackupFolder() + DatedBackupName(Backups::AutoBackupPrefix, today))
            || QDir(AutoBackupFolder()).entryList({QStringLiteral("*.mdb")}).size() != 11) {
            out << "round " << round << ": the automatic backup folder is not as expected" << Qt::endl;
            return 1;
        }
        // Only the day's copies are real files; the next round starts from stand-ins again.
        QDir(AutoBackupFolder()).removeRecursively();
        QDir(LocalBackupFolder()).removeRecursively();
    }
    out << "first start of the day (both copies, one pruned each): median " << median(first) << " ms (target 2000 ms)"
        << Qt::endl;
    out << "second start of the day (nothing copied): median " << median(second) << " ms" << Qt::endl;
    out << "floor, the file copied twice as plain bytes: median " << median(floor) << " ms" << Qt::endl;
    out << "restore of the day's backup: median " << median(restored) << " ms (target 3000 ms)" << Qt::endl;
    MessageService::install(nullptr);
    return 0;
}
