// Archiving in the main window as a shop does it: last year's finished
// orders archived, the archive opened and its orders listed with nothing to
// change, then closed again to today's orders.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/passwordhash.h"
#include "mainwindow/mainwindow.h"
#include "maintenance/backuplocations.h"
#include "orders/forms/ordertreecontroller.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Fixed clock for the test; "last year" in these tests is the year before this date.
const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30));

} // namespace

class TstArchiveFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void archiveOpenAndClose();
    void archiveAgainKeepsTheEarlierArchive();

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

void TstArchiveFlow::init()
{
    TestSupport::useHomeFolders(Now);
    // The sample database lists PO-1001, PO-1002 and QR-2001, as the first check confirms.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Sets up the administrator that the asAdministrator steps below act as.
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
    // Last year's finished order and this year's; the sample's open ones stay.
    QVERIFY(DbRows::execOk("update SupplierOrders set OrderCreationDate = '2025-03-02 10:00:00' where OrderID = 2"));
    QVERIFY(DbRows::execOk("update SupplierOrders set OrderCreationDate = '2026-12-01 10:00:00', OrderCompleted = 0 "
                           "where OrderID <> 2"));
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
}

void TstArchiveFlow::cleanup()
{
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstArchiveFlow::archiveOpenAndClose()
{
    const QStringList all = TestSupport::listedNumbers(*w_);
    QCOMPARE(all, (QStringList{"PO-1001", "PO-1002", "QR-2001"}));
    const QDate lastYearsEnd(2025, 12, 31);
    // The file name proposed in the dialog follows the chosen date; separators are normalised
    // before comparing.
    const QString archive = DefaultArchiveDatabasePath(lastYearsEnd);

    // Archive up to the end of last year: the file proposed is named for
    // that day.
    TestSupport::asAdministrator([&](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TfrmArchiveDatabase"));
        d->findChild<QDateEdit *>("dtpArchiveDate")->setDate(lastYearsEnd);
        QCOMPARE(QDir::fromNativeSeparators(d->findChild<QLineEdit *>("txtArchiveDatabaseLocation")->text()), archive);
        d->findChild<QPushButton *>("btnArchive")->click();
    });
    w_->command("tbiArchiveDatabase")->trigger();
    QCOMPARE(messages_->texts().size(), 1);
    // The single message ends with the count of archived orders, here 1.
    QVERIFY(messages_->texts().constFirst().endsWith(" 1"));
    // No file exists under the name for thirty days before the clock, so the archive is written
    // under the date set in the dialog.
    QVERIFY(!QFileInfo::exists(DefaultArchiveDatabasePath(Now.date().addDays(-30))));
    QCOMPARE(TestSupport::listedNumbers(*w_), (QStringList{"PO-1001", "QR-2001"}));

    // Open it: its order alone, nothing to change.
    messages_->messages.clear();
    TestSupport::asAdministrator([&](QDialog *files) {
        if (QWidget *focus = files->focusWidget())
            focus->clearFocus();
        qobject_cast<QFileDialog *>(files)->selectFile(archive);
        files->accept();
    });
    w_->command("tbiOpenArchivedDatabase")->trigger();
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().constFirst().startsWith("The Archived Database is now open."));
    QVERIFY(w_->ArchiveMode);
    // In archive mode only the archived order is listed.
    QCOMPARE(TestSupport::listedNumbers(*w_), QStringList{"PO-1002"});
    QAction *toolbarItem = w_->command("tbiArchivedDatabaseOpen");
    QVERIFY(toolbarItem->isVisible());
    // Commands that change orders or files are disabled in archive mode, while the report stays
    // available.
    for (const char *name : {"tbiAddOrder", "tbiEditOrder", "tbiImport", "tbiDatabaseBackup", "tbiArchiveDatabase"})
        QVERIFY2(!w_->command(name)->isEnabled(), name);
    QVERIFY(w_->command("tbiCustomerOrderReport")->isEnabled());

    // The toolbar item takes the shop back to today's orders.
    messages_->answers = {mrYes};
    toolbarItem->trigger();
    QVERIFY(!w_->ArchiveMode);
    QVERIFY(!toolbarItem->isVisible());
    QCOMPARE(TestSupport::listedNumbers(*w_), (QStringList{"PO-1001", "QR-2001"}));
    QVERIFY(w_->command("tbiAddOrder")->isEnabled());
}

void TstArchiveFlow::archiveAgainKeepsTheEarlierArchive()
{
    const QDate lastYearsEnd(2025, 12, 31);
    const QString archive = DefaultArchiveDatabasePath(lastYearsEnd);
    // The home folder is the whole run's: no archive of another test here.
    QVERIFY(QDir(ArchiveDatabaseFolder()).removeRecursively());
    // Sets the date and archives, without checking the proposed path as archiveOpenAndClose does.
    auto archiveLastYear = [&] {
        TestSupport::asAdministrator([&](QDialog *d) {
            d->findChild<QDateEdit *>("dtpArchiveDate")->setDate(lastYearsEnd);
            d->findChild<QPushButton *>("btnArchive")->click();
        });
        w_->command("tbiArchiveDatabase")->trigger();
    };
    archiveLastYear();
    // countIn reads the archive file itself, not the open database.
    QCOMPARE(DbRows::countIn(archive, "SupplierOrders"), 1);

    // An order of last year finished late goes into the same file: the
    // first archive is kept beside it, and the shop is told where.
    QVERIFY(DbRows::execOk("update SupplierOrders set OrderCreationDate = '2025-06-01 10:00:00', OrderCompleted = 1 "
                           "where PurchaseOrderNo = 'PO-1001'"));
    messages_->messages.clear();
    // Yes answers the replace question that the existing archive file raises.
    messages_->answers = {mrYes};
    archiveLastYear();
    const QString native = QDir::toNativeSeparators(archive);
    const QString kept = QDir::toNativeSeparators(archive + ".bak");
    // Both paths in the messages use native separators; the earlier file is kept with a ".bak"
    // suffix.
    QCOMPARE(messages_->texts(),
             (QStringList{"There is already an Archive Database at:\n\n" + native
                              + "\n\nThe new Archive Database will take its place, and the existing one will be "
                                "kept, with its contents, as:\n\n"
                              + kept + "\n\nDo you wish to continue?",
                          "The Archive Database procedure is now complete!\n\nPurchase Orders/Quote Requests "
                          "archived: 1\n\nThe earlier Archive Database has been kept as:\n\n"
                              + kept}));
    // Each file holds one order: the new archive only what this run moved, the kept one the
    // earlier order; only QR-2001 stays listed.
    QCOMPARE(DbRows::countIn(archive, "SupplierOrders"), 1);
    QCOMPARE(DbRows::countIn(archive + ".bak", "SupplierOrders"), 1);
    QCOMPARE(TestSupport::listedNumbers(*w_), QStringList{"QR-2001"});
}

QTEST_MAIN(TstArchiveFlow)
#include "tst_archiveflow.moc"
