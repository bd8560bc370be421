/*
 * Tests how the oldest audit rows are moved out of the Audit table into a log file and then
 * deleted. Each test gets a fresh fixture with its database, fake command host and recording
 * message service, plus a fixed clock. addRows fills the table with rows one minute apart, and
 * countRows and oldestDetail read back what remains. Archiving is driven directly through
 * ArchiveAuditRows and ArchiveAuditLog, and through the shared database when an entry is added or
 * the lock is released.
 */
#include "core/commandhost.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/lock/audittrail.h"
#include "platform/clock.h"
#include "support/commandfixture.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QTest>

namespace {

// Every generated row counts from this time; init sets the clock ten days later.
const QDateTime First(QDate(2026, 3, 1), QTime(0, 0));

// Row i (from 1) was written i - 1 minutes after the first.
QDateTime rowDate(int i)
{
    // Example: row 101 lies 100 minutes on, at 01:40:00, which is the end time in the archive name
    // when rows 1 to 101 move.
    return First.addSecs(60 * (i - 1));
}

int countRows()
{
    QSqlQuery q(TdmOrders::dbKavelund());
    q.exec(QStringLiteral("select count(*) from Audit"));
    return q.next() ? q.value(0).toInt() : -1;
}

QString oldestDetail()
{
    QSqlQuery q(TdmOrders::dbKavelund());
    // AuditID breaks ties between equal dates. After k rows move, this is the Detail of row k + 1.
    q.exec(QStringLiteral("select Detail from Audit order by AuditDate, AuditID limit 1"));
    return q.next() ? q.value(0).toString() : QString();
}

} // namespace

class TstAuditTrail : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rowsBeyondTheLimitMoveToAFile_data();
    void rowsBeyondTheLimitMoveToAFile();
    void archiveFileLayout();
    void archiveFolder_data();
    void archiveFolder();
    void unwritableFileKeepsEveryRow();
    void folderThatCannotBeMadeIsReported();

private:
    void addRows(int count);
    QString archiveDir() const { return f_->file(QStringLiteral("docs/AuditLogArchive/")); }

    std::unique_ptr<CommandFixture> f_;
    FakeCommandHost *host_ = nullptr;
    RecordingMessageService *messages_ = nullptr;
};

void TstAuditTrail::init()
{
    f_ = std::make_unique<CommandFixture>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    host_ = &f_->host;
    messages_ = &f_->messages;
    host_->settings.SharedDatabase = true;
    // cleanup sets an empty date-time, so the fixed time does not carry into later tests.
    Clock::setNow(First.addDays(10));
}

void TstAuditTrail::cleanup()
{
    Clock::setNow(QDateTime());
    f_.reset();
}

void TstAuditTrail::addRows(int count)
{
    const QSqlDatabase db = TdmOrders::dbKavelund();
    // One transaction for all rows keeps thousand-row setups quick. A failed QVERIFY here only
    // leaves addRows, so the calling test carries on and fails at its next check.
    TransactionScope tx(db);
    QVERIFY(tx.begun());
    Query q(db, QStringLiteral("insert into Audit (AuditDate, Name, Detail) values (:d, :n, :t)"));
    for (int i = 1; i <= count; ++i) {
        q.bind(QStringLiteral(":d"), rowDate(i)).bind(QStringLiteral(":n"), QStringLiteral("User %1").arg(i));
        q.bind(QStringLiteral(":t"), QStringLiteral("Action %1").arg(i));
        QVERIFY(q.exec());
    }
    QVERIFY(tx.commit());
}

void TstAuditTrail::rowsBeyondTheLimitMoveToAFile_data()
{
    QTest::addColumn<int>("before");      // rows before the new entry
    QTest::addColumn<int>("moved");
    // How the entry comes: written at once (the lock removed by hand), with
    // a command's stored change, or as a command that stored nothing lets
    // go of the lock.
    QTest::addColumn<QString>("entry");
    for (const char *entry : {"at once", "with a change", "nothing stored"}) {
        // Worked numbers: 1100 rows plus the new entry make 1101, of which the oldest 101 move,
        // leaving 1000. 1099 plus one make 1100, and nothing moves.
        QTest::addRow("1101 rows: 101 move, %s", entry) << 1100 << 101 << QString::fromLatin1(entry);
        QTest::addRow("1100 rows: none move, %s", entry) << 1099 << 0 << QString::fromLatin1(entry);
    }
}

void TstAuditTrail::rowsBeyondTheLimitMoveToAFile()
{
    QFETCH(int, before);
    QFETCH(int, moved);
    QFETCH(QString, entry);
    addRows(before);
    const QString action = QStringLiteral("Edit an Order - PO-1001");
    if (entry == QLatin1String("at once")) {
        host_->shared.AddAuditEntry(action);
    } else {
        QVERIFY(host_->shared.LockDatabase(true, action, true, false));
        if (entry == QLatin1String("with a change")) {
            TransactionScope tx(TdmOrders::dbKavelund());
            QVERIFY(tx.begun());
            QVERIFY(Query(TdmOrders::dbKavelund(),
                          QStringLiteral("insert into SupplierOrders (PurchaseOrderNo) values ('PO-1001')"))
                        .exec());
            QVERIFY(tx.commit());
            // The rows move once the command lets go.
            QCOMPARE(countRows(), before + 1);
        }
        // Passes true only when the command stored a change; in both cases the unlock is expected
        // to archive.
        host_->shared.UnlockDatabase(entry == QLatin1String("with a change"));
    }
    QCOMPARE(countRows(), before + 1 - moved);
    // Rows 1 to moved are gone, so the oldest row left is Action moved + 1, or Action 1 when
    // nothing moved.
    QCOMPARE(oldestDetail(), QStringLiteral("Action %1").arg(moved + 1));
    const QStringList files = QDir(archiveDir()).entryList(QDir::Files);
    if (moved == 0) {
        QVERIFY(files.isEmpty());
        return;
    }
    // The name comes from the first and last moved rows: row 1 at 00:00:00 and row 101 at
    // 01:40:00.
    QCOMPARE(files, QStringList{QStringLiteral("AuditLog_2026Mar01_000000_to_2026Mar01_014000.log")});
    const QList<QByteArray> lines = TestSupport::readFile(archiveDir() + files.first()).split('\n');
    QCOMPARE(lines.size(), 2 + moved + 1); // the final line ending leaves an empty remainder
    QCOMPARE(lines.last(), QByteArray());
    QVERIFY(messages_->messages.isEmpty());
}

void TstAuditTrail::archiveFileLayout()
{
    addRows(1103);
    // Called with the current count of 1103, it returns the 103 rows moved, leaving 1000; the file
    // name ends at row 103, 01:42:00.
    QCOMPARE(ArchiveAuditRows(TdmOrders::dbKavelund(), archiveDir(), 1103), 103);
    const QByteArray text = TestSupport::readFile(archiveDir() + QStringLiteral("AuditLog_2026Mar01_000000_to_2026Mar01_014200.log"));
    const QList<QByteArray> lines = text.split('\n');
    QCOMPARE(lines.at(0), QByteArray("Kavelund Audit Log Archive\r"));
    QCOMPARE(lines.at(1), QByteArray("AuditID, AuditDate, Name, Information\r"));
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(rowDate(2).date(), QLocale::ShortFormat);
    QCOMPARE(lines.at(3), ("2\t" + date + " 00:01:00\tUser 2\tAction 2\t\r").toUtf8());
}

void TstAuditTrail::archiveFolder_data()
{
    QTest::addColumn<bool>("sharedBackup");
    QTest::addColumn<QString>("backupLocation");
    QTest::addColumn<QString>("expected");
    // With a shared backup and a location, the archive folder replaces the location's last part,
    // so BackupDatabases becomes AuditLogArchive beside it. Otherwise, or with an empty location,
    // it goes under the documents folder.
    QTest::addRow("beside the shared database") << true << "/srv/office/BackupDatabases" << "/srv/office/AuditLogArchive/";
    QTest::addRow("in the data folder") << false << "/srv/office/BackupDatabases" << "DOCS/AuditLogArchive/";
    QTest::addRow("shared backup without a location") << true << "" << "DOCS/AuditLogArchive/";
}

void TstAuditTrail::archiveFolder()
{
    QFETCH(bool, sharedBackup);
    QFETCH(QString, backupLocation);
    QFETCH(QString, expected);
    SharedDatabaseSettings s;
    s.SharedDatabaseBackup = sharedBackup;
    s.DatabaseBackupLocation = backupLocation;
    s.DocumentsFolder = QStringLiteral("/home/anna/Documents/Purvexa/");
    // DOCS/ in the expected text becomes the documents folder set above.
    expected.replace(QStringLiteral("DOCS/"), s.DocumentsFolder);
    QCOMPARE(AuditArchiveFolder(s), expected);
}

void TstAuditTrail::unwritableFileKeepsEveryRow()
{
    addRows(1101);
    // A folder where the file should go: the file cannot be written.
    QVERIFY(QDir().mkpath(archiveDir() + QStringLiteral("AuditLog_2026Mar01_000000_to_2026Mar01_014000.log")));
    // A write failure moves nothing: the result is 0, all 1101 rows stay and no message is shown.
    QCOMPARE(ArchiveAuditRows(TdmOrders::dbKavelund(), archiveDir(), 1101), 0);
    QCOMPARE(countRows(), 1101);
    QVERIFY(messages_->messages.isEmpty());
}

void TstAuditTrail::folderThatCannotBeMadeIsReported()
{
    addRows(1101);
    // A plain file named docs means the archive folder beneath it cannot be made.
    TestSupport::writeFile(f_->file(QStringLiteral("docs")), "a file, not a folder");
    // Read first, so the expected message names the same folder.
    const QString folder = AuditArchiveFolder(host_->settings);
    host_->shared.ArchiveAuditLog(1101);
    QCOMPARE(countRows(), 1101);
    QCOMPARE(messages_->texts(),
             QStringList{QStringLiteral("Purvexa was unable to create the folder below for the Audit Log Archive:\n\n")
                         + folder + QStringLiteral("\n\nThe Audit Log Archive has been aborted.")});
    QCOMPARE(messages_->messages.first().icon, int(IconError));
}

QTEST_MAIN(TstAuditTrail)
#include "tst_audittrail.moc"
