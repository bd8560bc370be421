// Archive runs on real database files: which orders move, that every order
// ends in exactly one of the two files with all its rows, that an earlier
// archive is kept, that a failure half-way leaves both files whole, and that
// a run killed at any step, retried and restarted, still leaves every order
// in exactly one sound file.

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/sqliterows.h"
#include "core/database/transactionscope.h"
#include "core/database/dbvalues.h"
#include "core/settings.h"
#include "core/translation.h"
#include "maintenance/archivedatabase.h"
#include "maintenance/backuplocations.h"
#include "platform/clock.h"
#include "support/recordingmessageservice.h"
#include "support/sqlitewriter.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <memory>

#include <unistd.h>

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
        // Without a creation date: its state alone decides.
        {"PO-completed-undated", QDateTime(), true, false, false, false, true},
        {"PO-open-undated", QDateTime(), false, false, false, false, false},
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

using Step = DatabaseArchiveRun::Step;

const QMap<QString, Step> &stepNames()
{
    static const QMap<QString, Step> names{
        {"SafetyCopy", Step::SafetyCopy}, {"ArchiveCopy", Step::ArchiveCopy}, {"KeepEarlier", Step::KeepEarlier},
        {"PlaceArchive", Step::PlaceArchive}, {"MoveOrders", Step::MoveOrders}, {"Commit", Step::Commit},
    };
    return names;
}

QString integrity(const QString &path)
{
    QString result = QStringLiteral("cannot open");
    withDatabaseFile(path, &result, [&](QSqlDatabase &db) {
        Query q(db, QStringLiteral("pragma integrity_check"));
        result = q.first() ? q.raw().value(0).toString() : q.errorText();
        return true;
    });
    return result;
}

// The database files an archive run may leave: the live file and whatever
// lies in the archive folder (archives, kept archives, work copies), but no
// journal. The safety copy is a copy of the live file by design.
QStringList databaseFiles(const QString &live)
{
    QStringList files{live};
    const QDir folder(ArchiveDatabaseFolder());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (!name.endsWith(QLatin1String("-journal")))
            files << folder.filePath(name);
    return files;
}

// An archive run in a process of its own that kills itself at a step, as a
// power cut or a killed program stops it: no clean-up, no rollback. Its
// orders come in PURVEXA_KILLED_ARCHIVE_RUN, one line each: the step (a
// Step's name, "FirstWrite" for the first moments of the move, as soon as
// the archive's journal is there, "HalfWay" for the middle order of the move
// or "Done" for the completion message), the live file, the archive, the settings and data
// folders, and the day.
const char KilledRunVariable[] = "PURVEXA_KILLED_ARCHIVE_RUN";

[[noreturn]] void killThisProcess()
{
    ::kill(::getpid(), SIGKILL);
    std::_Exit(4);
}

int runUntilKilled()
{
    const QStringList orders = qEnvironmentVariable(KilledRunVariable).split(QLatin1Char('\n'));
    if (orders.size() != 6)
        return 2;
    int argc = 1;
    char name[] = "killed-archive-run";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const QString killAt = orders.at(0);
    const QString live = orders.at(1);
    TestSupport::useFolders(orders.at(3), orders.at(4));
    App().Settings.DatabaseLocation = live;
    TdmOrders dm;
    if (!dm.open(live))
        return 2;
    RecordingMessageService messages;
    messages.onShow = [&killAt](const TaskMessage &message) {
        if (killAt == QLatin1String("Done") && message.text.startsWith(QLatin1String("The Archive Database procedure "
                                                                                     "is now complete!")))
            killThisProcess();
        qWarning("%s", qPrintable(message.text));
    };
    DatabaseArchiveRun run(TdmOrders::dbKavelund(), live, orders.at(2), QDate::fromString(orders.at(5), Qt::ISODate));
    const QString archive = orders.at(2);
    run.stepFault = [&killAt](Step step) {
        // Killed in its first moments, the move has written nothing to the
        // files yet, only begun their journals.
        if (step == Step::MoveOrders && killAt != QLatin1String("FirstWrite")) {
            // Pages go to the files as they change, so that the kill leaves
            // half-written files with their journals.
            for (const char *pragma : {"pragma main.cache_size = 1", "pragma ArchiveFile.cache_size = 1"})
                Query(TdmOrders::dbKavelund(), QLatin1String(pragma)).exec();
        }
        if (stepNames().value(killAt, Step(-1)) == step)
            killThisProcess();
        return QString();
    };
    run.progress = [&killAt, &archive](int position, int count) {
        if (killAt == QLatin1String("HalfWay") && position == count / 2 + 1)
            killThisProcess();
        if (killAt == QLatin1String("FirstWrite") && QFileInfo::exists(archive + QStringLiteral("-journal")))
            killThisProcess();
    };
    run.run();
    return 3;
}

} // namespace

class TstArchiveDatabase : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        if (qEnvironmentVariableIsSet(KilledRunVariable))
            std::_Exit(runUntilKilled());
    }

private slots:
    void init();
    void cleanup();
    void locations();
    void ordersMoveByTheCutOff();
    void earlierArchiveKeptAsBak();
    void earlierArchiveOfAnotherWriter_data();
    void earlierArchiveOfAnotherWriter();
    void emptyDatabaseArchivesNothing();
    void progressEndsAtTheLastOrder();
    void archiveKeepsTheLayoutAndTheRest_data();
    void archiveKeepsTheLayoutAndTheRest();
    void failureHalfWayLeavesBothFiles_data();
    void failureHalfWayLeavesBothFiles();
    void refusedLiveCommitPutsTheArchiveBack();
    void killedRunRetriedAndRestarted_data();
    void killedRunRetriedAndRestarted();

private:
    // Every file sound, and each of the numbers in exactly one of them.
    void checkEachOrderOnce(const QStringList &numbers);
    void addOrder(const Case &c);
    // The orders in one transaction.
    void addOrders(const QList<Case> &cases);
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

void TstArchiveDatabase::addOrders(const QList<Case> &cases)
{
    TransactionScope tx(TdmOrders::dbKavelund());
    QVERIFY(tx.begun());
    for (const Case &c : cases)
        addOrder(c);
    QVERIFY(tx.commit());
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
    addOrders(cases);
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
    for (const QString &table : QStringList{"SupplierOrders", "OrderItems", "States", "Tasks", "EmailStore"})
        QCOMPARE(inArchive.value(table) + inLive.value(table), before.value(table));
    QCOMPARE(inArchive.value("OrderItems"), 2 * expectedArchive.size());
    QCOMPARE(inArchive.value("States"), 3 * expectedArchive.size());
    for (const QString &table : QStringList{"Customers", "Products"}) {
        QCOMPARE(inArchive.value(table), before.value(table));
        QCOMPARE(inLive.value(table), before.value(table));
    }
    for (const QString &path : {live(), archivePath()})
        QCOMPARE(scalar(path, "select count(*) as n from OrderItems where CustomerOrdersID not in "
                              "(select OrderID from SupplierOrders)"),
                 0);
    // No work file or journal stays behind.
    QCOMPARE(QDir(ArchiveDatabaseFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{"archive.mdb"});
    QVERIFY(!QFileInfo::exists(live() + "-journal"));
}

void TstArchiveDatabase::progressEndsAtTheLastOrder()
{
    // 75 orders move in groups of three: the last group holds several.
    const int count = 75;
    QList<QByteArray> numbers;
    for (int n = 1; n <= count; ++n)
        numbers << "PO-" + QByteArray::number(n);
    QList<Case> cases;
    const QDateTime before(ArchiveDay.addDays(-10), QTime(9, 0));
    for (int n = 0; n < count; ++n)
        cases << Case{numbers.at(n).constData(), before, n % 3 != 0, false, false, false, n % 3 != 0};
    addOrders(cases);

    DatabaseArchiveRun run(TdmOrders::dbKavelund(), live(), archivePath(), ArchiveDay);
    QList<QPair<int, int>> reports;
    run.progress = [&reports](int position, int of) { reports << qMakePair(position, of); };
    QVERIFY(run.run());
    QCOMPARE(run.archivedCount(), 50);
    QCOMPARE(reports.size(), 25);
    QCOMPARE(reports.constLast(), qMakePair(count, count));
    for (qsizetype i = 1; i < reports.size(); ++i)
        QVERIFY(reports.at(i).first > reports.at(i - 1).first);
}

void TstArchiveDatabase::earlierArchiveKeptAsBak()
{
    // An archive without orders (as a run stopped before its orders moved
    // leaves one) is simply replaced.
    QString error;
    QVERIFY2(TestDb::createEmpty(archivePath(), &error), qPrintable(error));
    addOrder(cutOffCases().at(0));
    QCOMPARE(EarlierArchiveKeptAs(archivePath()), QString());
    QVERIFY(runArchive(archivePath()));
    QCOMPARE(orderNumbers(archivePath()), QStringList{"PO-completed-before"});
    QVERIFY(!QFileInfo::exists(archivePath() + ".bak"));
    QCOMPARE(EarlierArchiveKeptAs(archivePath()), archivePath() + ".bak");
    // Later runs into the same file, after the user agreed to overwrite it:
    // each earlier archive is kept, none written over.
    addOrder(cutOffCases().at(1));
    messages_->messages.clear();
    QVERIFY(runArchive(archivePath()));
    QCOMPARE(orderNumbers(archivePath()), QStringList{"PO-cancelled-before"});
    QCOMPARE(orderNumbers(archivePath() + ".bak"), QStringList{"PO-completed-before"});
    addOrder(cutOffCases().at(2));
    QCOMPARE(EarlierArchiveKeptAs(archivePath()), archivePath() + " (2).bak");
    messages_->messages.clear();
    QVERIFY(runArchive(archivePath()));
    // The user is told where the earlier archive is.
    QCOMPARE(messages_->texts(),
             QStringList{TranslateText("The Archive Database procedure is now complete!") + "\n\n"
                         + TranslateText("Purchase Orders/Quote Requests archived:") + " 1\n\n"
                         + TranslateText("The earlier Archive Database has been kept as:") + "\n\n" + archivePath()
                         + " (2).bak"});
    QCOMPARE(orderNumbers(archivePath()), QStringList{"QR-cancelled-before"});
    QCOMPARE(orderNumbers(archivePath() + ".bak"), QStringList{"PO-completed-before"});
    QCOMPARE(orderNumbers(archivePath() + " (2).bak"), QStringList{"PO-cancelled-before"});
    QCOMPARE(orderNumbers(live()), QStringList{});
}

void TstArchiveDatabase::earlierArchiveOfAnotherWriter_data()
{
    QTest::addColumn<bool>("killed");
    // Its journal is hot: settled under the archive's write lock, the
    // change is rolled back before the earlier archive is kept.
    QTest::addRow("writer killed mid-change") << true;
    // Its journal is live: the run stops before it touches either file.
    QTest::addRow("writer still inside its transaction") << false;
}

void TstArchiveDatabase::earlierArchiveOfAnotherWriter()
{
    QFETCH(bool, killed);
    addOrder(cutOffCases().at(0));
    QVERIFY(runArchive(archivePath()));
    const QStringList earlier = orderNumbers(archivePath());
    const QMap<QString, qint64> earlierCounts = tableCounts(archivePath());
    QCOMPARE(earlier, QStringList{"PO-completed-before"});
    addOrder(cutOffCases().at(1));
    const QMap<QString, qint64> liveCounts = tableCounts(live());
    messages_->messages.clear();

    // Another program (the archive open on another computer) is changing the earlier archive.
    SqliteWriter writer(archivePath(), QStringLiteral("SupplierOrders"));
    QVERIFY(writer.underWay());
    if (killed)
        writer.kill();
    const bool archived = runArchive(archivePath());
    if (killed) {
        QVERIFY(archived);
        QCOMPARE(orderNumbers(archivePath() + ".bak"), earlier);
        QCOMPARE(tableCounts(archivePath() + ".bak"), earlierCounts);
        QCOMPARE(scalar(archivePath() + ".bak", QStringLiteral("select count(*) as n from Audit")), qint64(0));
        QCOMPARE(orderNumbers(archivePath()), QStringList{"PO-cancelled-before"});
        QCOMPARE(orderNumbers(live()), QStringList{});
        QVERIFY(QDir(ArchiveDatabaseFolder()).entryList({"*-journal"}, QDir::Files | QDir::Hidden).isEmpty());
        return;
    }
    QVERIFY(!archived);
    const QStringList shown = messages_->texts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().startsWith(TranslateText(
                 "An error occurred while keeping the existing Archive Database under another name.  The Archive "
                 "Database procedure will be aborted, and the existing Archive Database stays where it is:\n\n%1")
                                          .arg(archivePath())),
             qPrintable(shown.first()));
    QVERIFY(QFileInfo::exists(archivePath() + "-journal"));
    QVERIFY(!QFileInfo::exists(archivePath() + ".bak"));
    QCOMPARE(tableCounts(live()), liveCounts);
    QVERIFY(writer.finish("rollback"));
    QCOMPARE(orderNumbers(archivePath()), earlier);
    QCOMPARE(tableCounts(archivePath()), earlierCounts);
}

void TstArchiveDatabase::emptyDatabaseArchivesNothing()
{
    QVERIFY(runArchive(archivePath(), Today));
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().constFirst().endsWith(TranslateText("Purchase Orders/Quote Requests archived:") + " 0"));
    QCOMPARE(tableCounts(archivePath()), tableCounts(live()));
}

void TstArchiveDatabase::archiveKeepsTheLayoutAndTheRest_data()
{
    QTest::addColumn<bool>("sameSqlite");
    QTest::addRow("driver on the linked SQLite") << true;
    QTest::addRow("driver on another SQLite") << false;
}

void TstArchiveDatabase::archiveKeepsTheLayoutAndTheRest()
{
    QFETCH(bool, sameSqlite);
    if (!sameSqlite)
        SqliteRows::setDriverSourceIdForTesting(QStringLiteral("another SQLite"));
    const auto restoreDriver = qScopeGuard([] { SqliteRows::setDriverSourceIdForTesting(QString()); });
    if (sameSqlite && !SqliteRows::readsDirectly(TdmOrders::dbKavelund()))
        QSKIP("Qt's driver runs on its own SQLite here");

    addOrders(cutOffCases());
    // Rows of no order: a chart left over, a memo without an order and one
    // of a deleted order. They stay, in both files.
    for (const char *sql : {"insert into States (State1Text) values ('Left over')",
                            "insert into Tasks (OrderID, TaskShort) values (null, 'Call the carrier')",
                            "insert into Tasks (OrderID, TaskShort) values (9999, 'Chase the refund')",
                            "pragma user_version = 7"})
        QVERIFY(Query(TdmOrders::dbKavelund(), QLatin1String(sql)).exec());
    const QMap<QString, qint64> before = tableCounts(live());

    QVERIFY(runArchive(archivePath()));

    const QString layout = QStringLiteral("select group_concat(type || ' ' || name || ' ' || tbl_name || ' ' || "
                                          "coalesce(sql, ''), '\n') as n from "
                                          "(select * from sqlite_master order by name)");
    auto text = [](const QString &path, const QString &sql) {
        QString result;
        withDatabaseFile(path, nullptr, [&](QSqlDatabase &db) {
            Query q(db, sql);
            if (q.first())
                result = q.raw().value(0).toString();
            return true;
        });
        return result;
    };
    QVERIFY(!text(live(), layout).isEmpty());
    QCOMPARE(text(archivePath(), layout), text(live(), layout));
    for (const char *pragma : {"pragma user_version", "pragma page_size", "pragma encoding", "pragma auto_vacuum"})
        QCOMPARE(text(archivePath(), QLatin1String(pragma)), text(live(), QLatin1String(pragma)));
    // Keys are never given twice: the archive counts on from where the live
    // file stands.
    const QString counters = QStringLiteral("select group_concat(name || '=' || seq, ' ') as n from "
                                            "(select * from sqlite_sequence order by name)");
    QCOMPARE(text(archivePath(), counters), text(live(), counters));
    QCOMPARE(text(archivePath(), "select group_concat(State1Text) as n from States where State1Text is not null"),
             QStringLiteral("Left over"));
    QCOMPARE(text(archivePath(), "select group_concat(TaskShort, ', ') as n from (select TaskShort from Tasks "
                                 "where OrderID is null or OrderID = 9999 order by TaskID)"),
             QStringLiteral("Call the carrier, Chase the refund"));
    QCOMPARE(integrity(archivePath()), QStringLiteral("ok"));
    // The safety copy is the live file as it stood before the run.
    QCOMPARE(tableCounts(ArchiveSafetyCopyPath()), before);
    QCOMPARE(text(ArchiveSafetyCopyPath(), layout), text(live(), layout));
    QCOMPARE(text(ArchiveSafetyCopyPath(), "pragma user_version"), QStringLiteral("7"));
    QCOMPARE(integrity(ArchiveSafetyCopyPath()), QStringLiteral("ok"));
    QVERIFY(!QFileInfo::exists(ArchiveSafetyCopyPath() + ".part"));
}

void TstArchiveDatabase::failureHalfWayLeavesBothFiles_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<int>("earlier"); // 0: none, 1: with orders, 2: without
    QTest::addColumn<QString>("message");
    const QString safety = "An error occurred while creating the backup of the Current Database.";
    const QString copying = "An error occurred while copying the Database Archive.";
    const QString keeping = "An error occurred while keeping the existing Archive Database under another name.";
    const QString bothAsBefore = "An error occurred while moving the Orders to the Archive Database.  The Archive "
                                 "Database procedure has been aborted and both Databases have been left as they were.";
    const QString liveAsBefore = "An error occurred while moving the Orders to the Archive Database.  The Archive "
                                 "Database procedure has been aborted and your Database has been left as it was.";
    for (int earlier : {0, 1}) {
        const char *kind = earlier ? "earlier archive" : "new archive";
        QTest::addRow("safety copy fails, %s", kind) << "SafetyCopy" << earlier << safety;
        QTest::addRow("archive copy fails, %s", kind) << "ArchiveCopy" << earlier << copying;
        QTest::addRow("placing the archive fails, %s", kind) << "PlaceArchive" << earlier << copying;
        QTest::addRow("move cannot start, %s", kind) << "MoveOrders" << earlier << bothAsBefore;
        // An archived order's line cannot be deleted from the live file.
        QTest::addRow("move fails half-way, %s", kind) << "OrderItems" << earlier << bothAsBefore;
        QTest::addRow("commit fails, %s", kind) << "Commit" << earlier << bothAsBefore;
    }
    QTest::addRow("keeping the earlier archive fails") << "KeepEarlier" << 1 << keeping;
    // Replaced by the new archive, the earlier one cannot come back, though
    // it held no orders.
    QTest::addRow("commit fails, earlier archive without orders") << "Commit" << 2 << liveAsBefore;
}

void TstArchiveDatabase::failureHalfWayLeavesBothFiles()
{
    QFETCH(QString, failAt);
    QFETCH(int, earlier);
    QFETCH(QString, message);
    addOrders(cutOffCases());
    QString error;
    if (earlier == 1)
        QVERIFY2(TestDb::createSample(archivePath(), &error), qPrintable(error));
    if (earlier == 2)
        QVERIFY2(TestDb::createEmpty(archivePath(), &error), qPrintable(error));
    const QByteArray archiveBefore = earlier ? TestSupport::readFile(archivePath()) : QByteArray();
    QString reason = QStringLiteral("disk full");
    if (failAt == QLatin1String("OrderItems")) {
        // The second line of the order fails, after its order row and first
        // line have gone in the same transaction. The trigger is the
        // connection's own, so the copies do not take it.
        const qint64 line = scalar(live(), "select max(OrderItemsID) as n from OrderItems where CustomerOrdersID = "
                                           "(select OrderID from SupplierOrders where PurchaseOrderNo = "
                                           "'PO-cancelled-before')");
        QVERIFY(line > 0);
        Query trigger(TdmOrders::dbKavelund(),
                      QStringLiteral("create temp trigger failing_move before delete on main.OrderItems "
                                     "when old.OrderItemsID = %1 begin select raise(abort, 'disk I/O error'); end")
                          .arg(line));
        QVERIFY2(trigger.exec(), qPrintable(trigger.errorText()));
        reason = QStringLiteral("disk I/O error");
    }
    const QByteArray liveBefore = TestSupport::readFile(live());
    const QStringList liveOrders = orderNumbers(live());

    DatabaseArchiveRun run(TdmOrders::dbKavelund(), live(), archivePath(), ArchiveDay);
    QSet<Step> asked;
    run.stepFault = [&](Step step) {
        asked << step;
        return stepNames().value(failAt, Step(-1)) == step ? reason : QString();
    };
    QVERIFY(!run.run());
    QVERIFY(failAt == QLatin1String("OrderItems") || asked.contains(stepNames().value(failAt)));

    QCOMPARE(orderNumbers(live()), liveOrders);
    QVERIFY(TestSupport::readFile(live()) == liveBefore);
    QStringList left{"archive.mdb"};
    if (earlier == 1)
        QVERIFY(TestSupport::readFile(archivePath()) == archiveBefore);
    else if (earlier == 2)
        QCOMPARE(orderNumbers(archivePath()), QStringList{});
    else
        left.clear();
    // Neither a kept copy nor a work file stays.
    QCOMPARE(QDir(ArchiveDatabaseFolder()).entryList(QDir::Files | QDir::Hidden), left);
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(messages_->messages.constFirst().icon, int(IconError));
    const QString told = messages_->texts().constFirst();
    QVERIFY2(told.startsWith(TranslateText(message)), qPrintable(told));
    QVERIFY2(told.contains("\n\n" + reason), qPrintable(told));
    // A file the message names is where the user finds it.
    for (const QString &line : told.split('\n'))
        QVERIFY2(!QDir::isAbsolutePath(line) || QFileInfo::exists(line), qPrintable(told));
    if (failAt == QLatin1String("KeepEarlier"))
        QVERIFY2(told.contains("\n\n" + archivePath() + "\n\n"), qPrintable(told));
    // The program's connection is still usable, outside any transaction.
    Query write(TdmOrders::dbKavelund(), QStringLiteral("insert into Tasks (OrderID, TaskShort) values (1, 'x')"));
    QVERIFY(write.exec());
}

void TstArchiveDatabase::refusedLiveCommitPutsTheArchiveBack()
{
    addOrders(cutOffCases());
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

void TstArchiveDatabase::checkEachOrderOnce(const QStringList &numbers)
{
    QMap<QString, QStringList> foundIn;
    for (const QString &file : databaseFiles(live())) {
        QCOMPARE(integrity(file), QStringLiteral("ok"));
        for (const QString &number : orderNumbers(file))
            foundIn[number] << QFileInfo(file).fileName();
    }
    for (const QString &number : numbers)
        QVERIFY2(foundIn.value(number).size() == 1,
                 qPrintable(number + " in: " + foundIn.value(number).join(", ")));
    QCOMPARE(foundIn.size(), numbers.size());
}

void TstArchiveDatabase::killedRunRetriedAndRestarted_data()
{
    QTest::addColumn<QString>("killAt");
    QTest::addColumn<bool>("earlierArchive");
    for (const char *step :
         {"SafetyCopy", "ArchiveCopy", "KeepEarlier", "PlaceArchive", "MoveOrders", "FirstWrite", "HalfWay", "Commit",
          "Done"}) {
        for (bool earlier : {false, true}) {
            if (earlier || qstrcmp(step, "KeepEarlier") != 0)
                QTest::addRow("%s, %s", step, earlier ? "earlier archive" : "new archive") << step << earlier;
        }
    }
}

void TstArchiveDatabase::killedRunRetriedAndRestarted()
{
    QFETCH(QString, killAt);
    QFETCH(bool, earlierArchive);
    QList<Case> cases = cutOffCases();
    for (int n = 1; n <= 3; ++n)
        cases << Case{n == 1 ? "PO-late-1" : n == 2 ? "PO-late-2" : "PO-late-3",
                      QDateTime(ArchiveDay.addDays(-1), QTime(12, 0)), true, false, false, false, true};
    QStringList numbers;
    QStringList expectedLive;
    addOrders(cases);
    for (const Case &c : cases) {
        numbers << QString::fromLatin1(c.number);
        if (!c.archived)
            expectedLive << QString::fromLatin1(c.number);
    }
    expectedLive.sort();
    // An archive made earlier into the same file, of the oldest orders.
    if (earlierArchive) {
        const QDate earlierDay = ArchiveDay.addDays(-5);
        QVERIFY(runArchive(archivePath(), earlierDay));
        const auto earlier = std::count_if(cases.cbegin(), cases.cend(), [&earlierDay](const Case &c) {
            return c.archived && (!c.created.isValid() || c.created.date() <= earlierDay);
        });
        QCOMPARE(orderNumbers(archivePath()).size(), qsizetype(earlier));
        QCOMPARE(int(earlier), 5); // the undated one among them
    }
    messages_->messages.clear();

    // The program is killed during the run, holding the live file alone.
    dm_->close();
    QProcess killed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(KilledRunVariable, QStringList{killAt, live(), archivePath(), App().AppDataFolder,
                                                      App().DocumentsFolder, ArchiveDay.toString(Qt::ISODate)}
                                              .join('\n'));
    killed.setProcessEnvironment(environment);
    killed.setProcessChannelMode(QProcess::ForwardedChannels);
    killed.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(killed.waitForFinished(60000));
    QCOMPARE(killed.exitStatus(), QProcess::CrashExit);

    // The program starts again: each order in one file, every file sound.
    QVERIFY(dm_->open(live()));
    checkEachOrderOnce(numbers);
    QVERIFY(QFileInfo::exists(archivePath()) || killAt != QLatin1String("Done"));

    // The user tries again into the same file, agreeing to overwrite it.
    QVERIFY2(runArchive(archivePath()), qPrintable(messages_->texts().join('\n')));
    checkEachOrderOnce(numbers);
    QCOMPARE(orderNumbers(live()), expectedLive);
    for (const QString &file : databaseFiles(live()))
        QVERIFY2(!file.endsWith(".part"), qPrintable(file));
    QVERIFY(QDir(ArchiveDatabaseFolder()).entryList({"*-journal"}, QDir::Files | QDir::Hidden).isEmpty());
    QVERIFY(!QFileInfo::exists(live() + "-journal"));

    // And starts once more.
    dm_->close();
    QVERIFY(dm_->open(live()));
    checkEachOrderOnce(numbers);
    QCOMPARE(orderNumbers(live()), expectedLive);
}

QTEST_MAIN(TstArchiveDatabase)
#include "tst_archivedatabase.moc"
