// Archive runs on real database files: which orders move, that every order
// ends in exactly one of the two files with all its rows, that an earlier
// archive is kept, and that a failure half-way leaves both files whole.

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/dbvalues.h"
#include "core/settings.h"
#include "core/translation.h"
#include "maintenance/archivedatabase.h"
#include "maintenance/backuplocations.h"
#include "platform/clock.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QDate Today(2026, 12, 13);
const QDate ArchiveDay(2026, 11, 1);

// One order of the fixture and the file it must end in.
struct Case {
    const char *number;
    QDateTime created;
    bool completed;
    bool cancelled;
    bool quote;
    bool orphan; // its supplier row was deleted
    bool archived;
};

QList<Case> cutOffCases()
{
    const QDateTime before(ArchiveDay.addDays(-10), QTime(9, 0));
    return {
        {"PO-completed-before", before, true, false, false, false, true},
        {"PO-cancelled-before", before, false, true, false, false, true},
        {"QR-cancelled-before", before, false, true, true, false, true},
        {"PO-completed-last-second", QDateTime(ArchiveDay, QTime(23, 59, 59)), true, false, false, false, true},
        {"PO-completed-next-day", QDateTime(ArchiveDay.addDays(1), QTime(0, 0)), true, false, false, false, false},
        {"PO-open-long-ago", QDateTime(ArchiveDay.addYears(-3), QTime(8, 0)), false, false, false, false, false},
        {"QR-open-before", before, false, false, true, false, false},
        {"PO-open-after", QDateTime(Today, QTime(8, 0)), false, false, false, false, false},
        // Listed like any other order, so it moves by the same rules.
        {"PO-orphan-completed-before", before, true, false, false, true, true},
        {"PO-orphan-open", before, false, false, false, true, false},
    };
}

qint64 scalar(const QString &path, const QString &sql)
{
    qint64 n = -1;
    withDatabaseFile(path, nullptr, [&](QSqlDatabase &db) {
        Query q(db, sql);
        if (q.first())
            n = q.value(QStringLiteral("n")).toLongLong();
        return true;
    });
    return n;
}

QStringList orderNumbers(const QString &path)
{
    QStringList numbers;
    withDatabaseFile(path, nullptr, [&](QSqlDatabase &db) {
        Query q(db, QStringLiteral("select PurchaseOrderNo from SupplierOrders order by PurchaseOrderNo"));
        if (q.exec())
            while (q.next())
                numbers << q.text(QStringLiteral("PurchaseOrderNo"));
        return true;
    });
    return numbers;
}

// Rows per table of a file, the measure of "as before".
QMap<QString, qint64> tableCounts(const QString &path)
{
    QMap<QString, qint64> counts;
    for (const char *table : {"SupplierOrders", "OrderItems", "States", "Tasks", "EmailStore", "Customers", "Products"})
        counts.insert(QLatin1String(table),
                      scalar(path, QStringLiteral("select count(*) as n from %1").arg(QLatin1String(table))));
    return counts;
}

} // namespace

class TstArchiveDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void locations();
    void ordersMoveByTheCutOff();
    void earlierArchiveKeptAsBak();
    void emptyDatabaseArchivesNothing();
    void failureHalfWayLeavesBothFiles_data();
    void failureHalfWayLeavesBothFiles();
    void refusedLiveCommitPutsTheArchiveBack();

private:
    void addOrder(const Case &c);
    bool runArchive(const QString &archive, const QDate &day = ArchiveDay);
    QString live() const { return dir_->filePath(QStringLiteral("db/KavelundPurvexa.mdb")); }
    QString archivePath() const { return ArchiveDatabaseFolder() + QStringLiteral("archive.mdb"); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TdmOrders> dm_;
};

void TstArchiveDatabase::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    App().Settings = TSettings();
    TestSupport::useFolders(dir_->filePath(QStringLiteral("config")), dir_->filePath(QStringLiteral("data")) + '/');
    QVERIFY(QDir().mkpath(App().DocumentsFolder));
    QVERIFY(QDir().mkpath(QFileInfo(live()).path()));
    QVERIFY(QDir().mkpath(ArchiveDatabaseFolder()));
    QString error;
    QVERIFY2(TestDb::createEmpty(live(), &error), qPrintable(error));
    App().Settings.DatabaseLocation = live();
    dm_ = std::make_unique<TdmOrders>();
    QVERIFY(dm_->open(live()));
    Query supplier(TdmOrders::dbKavelund(),
                   QStringLiteral("insert into Customers (CompanyName, Valid) values ('Alder Components Ltd', 1)"));
    QVERIFY(supplier.exec());
    Query product(TdmOrders::dbKavelund(),
                  QStringLiteral("insert into Products (SupplierID, OrderCode, Description, Price) "
                                 "values (1, 'A-100', 'Hex bolts M6', 0.25)"));
    QVERIFY(product.exec());
    messages_ = std::make_unique<RecordingMessageService>();
    Clock::setNow(QDateTime(Today, QTime(10, 0)));
}

void TstArchiveDatabase::cleanup()
{
    Clock::setNow(QDateTime());
    messages_.reset();
    dm_.reset();
    dir_.reset();
    App().Settings = TSettings();
}

void TstArchiveDatabase::addOrder(const Case &c)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    auto newState = [&db] {
        Query q(db, QStringLiteral("insert into States default values"));
        return q.exec() ? int(q.lastInsertId()) : -1;
    };
    Query order(db, QStringLiteral("insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderCreationDate, "
                                   "OrderCompleted, OrderCancelled, Quote, MasterStatesID) "
                                   "values (:s, :no, :created, :completed, :cancelled, :quote, :state)"));
    order.bind(QStringLiteral(":s"), c.orphan ? 999 : 1)
        .bind(QStringLiteral(":no"), QString::fromLatin1(c.number))
        .bind(QStringLiteral(":created"), c.created)
        .bind(QStringLiteral(":completed"), c.completed)
        .bind(QStringLiteral(":cancelled"), c.cancelled)
        .bind(QStringLiteral(":quote"), c.quote)
        .bind(QStringLiteral(":state"), newState());
    QVERIFY2(order.exec(), qPrintable(order.errorText()));
    const qint64 id = order.lastInsertId();
    for (int line = 0; line < 2; ++line) {
        Query item(db, QStringLiteral("insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity) "
                                      "values (:id, 1, :state, 0.25, 10)"));
        QVERIFY(item.bind(QStringLiteral(":id"), id).bind(QStringLiteral(":state"), newState()).exec());
    }
    Query memo(db, QStringLiteral("insert into Tasks (OrderID, TaskShort) values (:id, 'Chase delivery')"));
    QVERIFY(memo.bind(QStringLiteral(":id"), id).exec());
    Query mail(db, QStringLiteral("insert into EmailStore (OrderID, SupplierID, Title) values (:id, 1, 'Order')"));
    QVERIFY(mail.bind(QStringLiteral(":id"), id).exec());
}

bool TstArchiveDatabase::runArchive(const QString &archive, const QDate &day)
{
    DatabaseArchiveRun run(TdmOrders::dbKavelund(), live(), archive, day);
    int calls = 0;
    run.progress = [&calls](int position, int) { calls = position; };
    return run.run();
}

void TstArchiveDatabase::locations()
{
    const QString data = App().DocumentsFolder;
    QCOMPARE(ArchiveSafetyCopyPath(), data + "ArchiveDatabaseBackup.mdb");
    QCOMPARE(ArchiveDatabaseFolder(), data + "ArchivedDatabases/");
    const QString month = QLocale::system().monthName(3, QLocale::ShortFormat);
    QCOMPARE(DefaultArchiveDatabasePath(QDate(2008, 3, 9)),
             data + "ArchivedDatabases/Archive_Database_" + month + "_09_2008.mdb");
    // Shared backups: beside the shared BackupDatabases; the safety copy stays local.
    App().Settings.SharedDatabaseBackup = true;
    App().Settings.DatabaseBackupLocation = dir_->filePath(QStringLiteral("server/Backups/"));
    QCOMPARE(ArchiveDatabaseFolder(), dir_->filePath(QStringLiteral("server/ArchivedDatabases/")));
    QCOMPARE(ArchiveSafetyCopyPath(), data + "ArchiveDatabaseBackup.mdb");
}

void TstArchiveDatabase::ordersMoveByTheCutOff()
{
    const QList<Case> cases = cutOffCases();
    for (const Case &c : cases)
        addOrder(c);
    const QMap<QString, qint64> before = tableCounts(live());
    const QStringList all = orderNumbers(live());

    QVERIFY(runArchive(archivePath()));

    QStringList expectedArchive;
    QStringList expectedLive;
    for (const Case &c : cases)
        (c.archived ? expectedArchive : expectedLive) << QString::fromLatin1(c.number);
    expectedArchive.sort();
    expectedLive.sort();
    QCOMPARE(orderNumbers(archivePath()), expectedArchive);
    QCOMPARE(orderNumbers(live()), expectedLive);
    QCOMPARE(orderNumbers(ArchiveSafetyCopyPath()), all);
    const QString done = TranslateText("The Archive Database procedure is now complete!") + "\n\n"
        + TranslateText("Purchase Orders/Quote Requests archived:") + ' ' + QString::number(expectedArchive.size());
    QCOMPARE(messages_->texts(), QStringList{done});

    // Each order's chart, lines, memos and e-mails went with it: the two
    // files split every order table between them, and share the rest.
    const QMap<QString, qint64> inArchive = tableCounts(archivePath());
    const QMap<QString, qint64> inLive = tableCounts(live());
    for (const QString &table : {"SupplierOrders", "OrderItems", "States", "Tasks", "EmailStore"})
        QCOMPARE(inArchive.value(table) + inLive.value(table), before.value(table));
    QCOMPARE(inArchive.value("OrderItems"), 2 * expectedArchive.size());
    QCOMPARE(inArchive.value("States"), 3 * expectedArchive.size());
    for (const QString &table : {"Customers", "Products"}) {
        QCOMPARE(inArchive.value(table), before.value(table));
        QCOMPARE(inLive.value(table), before.value(table));
    }
    for (const QString &path : {live(), archivePath()})
        QCOMPARE(scalar(path, "select count(*) as n from OrderItems where CustomerOrdersID not in "
                              "(select OrderID from SupplierOrders)"),
                 0);
}

void TstArchiveDatabase::earlierArchiveKeptAsBak()
{
    addOrder(cutOffCases().at(0));
    QVERIFY(runArchive(archivePath()));
    QCOMPARE(orderNumbers(archivePath()), QStringList{"PO-completed-before"});
    // A later run into the same file, after the user agreed to overwrite it.
    Case later = cutOffCases().at(1);
    addOrder(later);
    messages_->messages.clear();
    QVERIFY(runArchive(archivePath()));
    QCOMPARE(orderNumbers(archivePath()), QStringList{"PO-cancelled-before"});
    QCOMPARE(orderNumbers(archivePath() + ".bak"), QStringList{"PO-completed-before"});
    QCOMPARE(orderNumbers(live()), QStringList{});
}

void TstArchiveDatabase::emptyDatabaseArchivesNothing()
{
    QVERIFY(runArchive(archivePath(), Today));
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().constFirst().endsWith(TranslateText("Purchase Orders/Quote Requests archived:") + " 0"));
    QCOMPARE(tableCounts(archivePath()), tableCounts(live()));
}

void TstArchiveDatabase::failureHalfWayLeavesBothFiles_data()
{
    QTest::addColumn<QString>("failingOrder");
    QTest::addColumn<bool>("earlierArchive");
    // An archived order's line cannot be deleted from the live file: the
    // archive has already committed by then, and must be put back.
    QTest::addRow("live purge fails, new archive") << "PO-cancelled-before" << false;
    QTest::addRow("live purge fails, earlier archive") << "PO-cancelled-before" << true;
    // A live order's line cannot be deleted from the archive.
    QTest::addRow("archive purge fails, new archive") << "QR-open-before" << false;
    QTest::addRow("archive purge fails, earlier archive") << "QR-open-before" << true;
}

void TstArchiveDatabase::failureHalfWayLeavesBothFiles()
{
    QFETCH(QString, failingOrder);
    QFETCH(bool, earlierArchive);
    for (const Case &c : cutOffCases())
        addOrder(c);
    if (earlierArchive) {
        QString error;
        QVERIFY(TestDb::createSample(archivePath(), &error));
    }
    const QByteArray archiveBefore = earlierArchive ? TestSupport::readFile(archivePath()) : QByteArray();
    // The second line of the order fails, after its order row and first
    // line have gone in the same transaction.
    const qint64 line = scalar(live(), QStringLiteral("select max(OrderItemsID) as n from OrderItems where "
                                                      "CustomerOrdersID = (select OrderID from SupplierOrders "
                                                      "where PurchaseOrderNo = '%1')")
                                           .arg(failingOrder));
    QVERIFY(line > 0);
    Query trigger(TdmOrders::dbKavelund(),
                  QStringLiteral("create trigger failing_purge before delete on OrderItems when old.OrderItemsID = %1 "
                                 "begin select raise(abort, 'disk I/O error'); end")
                      .arg(line));
    QVERIFY2(trigger.exec(), qPrintable(trigger.errorText()));
    const QMap<QString, qint64> liveBefore = tableCounts(live());
    const QStringList liveOrders = orderNumbers(live());

    QVERIFY(!runArchive(archivePath()));

    QCOMPARE(tableCounts(live()), liveBefore);
    QCOMPARE(orderNumbers(live()), liveOrders);
    if (earlierArchive)
        QCOMPARE(TestSupport::readFile(archivePath()), archiveBefore);
    else
        QVERIFY(!QFileInfo::exists(archivePath()));
    QVERIFY(!QFileInfo::exists(archivePath() + ".bak"));
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(messages_->messages.constFirst().icon, int(IconError));
    QVERIFY(messages_->texts().constFirst().startsWith(
        TranslateText("An error occurred while moving the Orders to the Archive Database.  The Archive Database "
                      "procedure has been aborted and both Databases have been left as they were.")));
    QVERIFY(messages_->texts().constFirst().contains("disk I/O error"));
    // The program's connection is still usable, outside any transaction.
    Query write(TdmOrders::dbKavelund(), QStringLiteral("insert into Tasks (OrderID, TaskShort) values (1, 'x')"));
    QVERIFY(write.exec());
}

void TstArchiveDatabase::refusedLiveCommitPutsTheArchiveBack()
{
    for (const Case &c : cutOffCases())
        addOrder(c);
    QString error;
    QVERIFY(TestDb::createSample(archivePath(), &error));
    const QByteArray archiveBefore = TestSupport::readFile(archivePath());
    const QMap<QString, qint64> liveBefore = tableCounts(live());

    // Another computer starts reading the live file as the last order is
    // purged: the archive commits, the live file cannot (it is busy).
    const QString readerName = QStringLiteral("otherComputer");
    {
        DatabaseArchiveRun run(TdmOrders::dbKavelund(), live(), archivePath(), ArchiveDay);
        std::unique_ptr<QSqlQuery> reading;
        run.progress = [&](int position, int count) {
            if (position < count)
                return;
            QSqlDatabase reader = addSqliteConnection(readerName);
            QVERIFY(openDatabaseFile(reader, live()));
            QVERIFY(reader.transaction());
            reading = std::make_unique<QSqlQuery>(reader);
            QVERIFY(reading->exec(QStringLiteral("select count(*) from SupplierOrders")) && reading->next());
        };
        QVERIFY(!run.run());
        reading.reset();
        QSqlDatabase::database(readerName, false).rollback();
        QSqlDatabase::database(readerName, false).close();
    }
    QSqlDatabase::removeDatabase(readerName);

    QCOMPARE(tableCounts(live()), liveBefore);
    QCOMPARE(TestSupport::readFile(archivePath()), archiveBefore);
    QVERIFY(!QFileInfo::exists(archivePath() + ".bak"));
    QCOMPARE(messages_->messages.size(), 1);
    QVERIFY(messages_->texts().constFirst().startsWith(
        TranslateText("An error occurred while moving the Orders to the Archive Database.")));
}

QTEST_MAIN(TstArchiveDatabase)
#include "tst_archivedatabase.moc"
