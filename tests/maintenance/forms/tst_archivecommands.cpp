// File > Database's archive commands as the menu runs them: the Archive
// Database dialog over a real database file, and opening and closing an
// archive (an older one through the upgrade wizards) with the window's
// archived-database mode.

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "core/translation.h"
#include "maintenance/backuplocations.h"
#include "maintenance/forms/archivecommands.h"
#include "maintenance/forms/archivedatabase.h"
#include "maintenance/forms/backupcommands.h"
#include "platform/clock.h"
#include "support/dbrows.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A fixed "today" that init hands to Clock, so the dialog's proposed date (thirty days back) and
// the archive names built from it come out the same on every run.
const QDate Today(2026, 12, 13);

// Counts SupplierOrders rows in the file at path. The tests use it to see how many orders moved
// into an archive, stayed in the live file, or sit in the safety copy.
int orderCount(const QString &path)
{
    return DbRows::countIn(path, QStringLiteral("SupplierOrders"));
}

// The flags the upgrades set on the live database's behalf.
QList<bool> upgradeFlags()
{
    // Read from the live settings. openingAnOlderArchiveRunsTheWizards takes this list before and
    // after upgrading an archive and expects it unchanged.
    const TSettings &s = App().Settings;
    return {s.AddPurchasersAndPurchaseMethods, s.CurrenciesInserted, s.DepartmentCodesInserted,
            s.OrderTemplatesInserted, s.AddedShippingAddresses, s.InsertOrderUnitsDefaults};
}

// Picks path in the next file dialog.
void chooseFile(const QString &path)
{
    // Registers a handler for the next modal dialog rather than acting now, so it must be called
    // before whatever opens the file dialog. The handler fails the test if that dialog is not a
    // QFileDialog.
    TestSupport::onNextModal([path](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        QVERIFY(dialog);
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        dialog->selectFile(path);
        static_cast<QDialog *>(dialog)->accept();
    });
}

} // namespace

// Each slot runs against a fresh temporary folder, sample database, message recorder and fake
// window host, built by init and destroyed by cleanup.
class TstArchiveCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dialogProposesAMonthBack();
    void folderNotCreatable();
    void refusedBeforeAnythingIsCopied_data();
    void refusedBeforeAnythingIsCopied();
    void earlierArchiveKeptWhereTheQuestionSaid();
    void barEndsFull();
    void archiveCommandTellsTheOthers();
    void openAndCloseAnArchive();
    void openingAnOlderArchiveRunsTheWizards_data();
    void openingAnOlderArchiveRunsTheWizards();
    void closeWithoutArchive();

private:
    // Runs the Archive Database dialog; drive gets it once shown.
    void withDialog(const std::function<void(TfrmArchiveDatabase &)> &drive);
    // The file whose appearance archiveCommandTellsTheOthers takes as the notice that makes other
    // computers reload. It sits in the same folder as db_, with the same base name and another
    // suffix.
    QString noticePath() const { return dir_->filePath(QStringLiteral("db/KavelundPurvexa.dbu")); }
    // The copy of the live database made before orders leave it. Refused runs expect it absent; a
    // finished archive expects it to hold every sample order.
    QString safetyCopy() const { return ArchiveSafetyCopyPath(); }

    // Owns every file the test makes; cleanup destroys it last, after everything that may still
    // hold those files.
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TdmOrders> dm_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<FakeWindowHost> host_;
    // Path of the sample live database inside dir_, also stored as the settings' DatabaseLocation.
    QString db_;
};

void TstArchiveCommands::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    // Settings are reset before anything else, so flags and paths left by an earlier slot cannot
    // leak into this one.
    App().Settings = TSettings();
    // Points the config and data folders into the temporary folder. The data folder is given a
    // trailing slash because other paths are joined onto it by plain concatenation, as
    // folderNotCreatable does.
    TestSupport::useFolders(dir_->filePath(QStringLiteral("config")), dir_->filePath(QStringLiteral("data")) + '/');
    QVERIFY(QDir().mkpath(App().DocumentsFolder));
    QVERIFY(QDir().mkpath(App().AppDataFolder));
    db_ = dir_->filePath(QStringLiteral("db/KavelundPurvexa.mdb"));
    QVERIFY(QDir().mkpath(QFileInfo(db_).path()));
    QString error;
    // On failure createSample fills error, and QVERIFY2 prints it.
    QVERIFY2(TestDb::createSample(db_, &error), qPrintable(error));
    App().Settings.DatabaseLocation = db_;
    dm_ = std::make_unique<TdmOrders>();
    // The order data module is opened on the live file before the commands are installed.
    QVERIFY(dm_->open(db_));
    messages_ = std::make_unique<RecordingMessageService>();
    host_ = std::make_unique<FakeWindowHost>();
    host_->shareDatabase(db_, dir_->filePath(QStringLiteral("config/KavelundPurvexa.ini")));
    host_->administratorPasswordGiven = true;
    // Fills host_->handlers, which the tests call by toolbar name, such as "tbiArchiveDatabase".
    InstallMaintenanceCommands(*host_);
    // Set last, once everything is in place; 10:00 on Today.
    Clock::setNow(QDateTime(Today, QTime(10, 0)));
}

void TstArchiveCommands::cleanup()
{
    // The clock is cleared first so later tests see real time. The objects are then destroyed in
    // the reverse order of their creation, with dir_ last, so that nothing still holds a file in
    // the folder when it is removed.
    Clock::setNow(QDateTime());
    host_.reset();
    messages_.reset();
    dm_.reset();
    dir_.reset();
    App().Settings = TSettings();
}

void TstArchiveCommands::withDialog(const std::function<void(TfrmArchiveDatabase &)> &drive)
{
    bool driven = false;
    // Registered before ShowArchiveDatabase, which blocks while the modal dialog is open.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmArchiveDatabase *>(d);
        QVERIFY(dialog);
        // Set inside the handler, so a dialog that never appears makes the final QVERIFY fail
        // instead of passing silently.
        driven = true;
        drive(*dialog);
        // A successful archive closes the dialog itself. Otherwise Cancel ends the modal loop so
        // that ShowArchiveDatabase returns.
        if (dialog->isVisible())
            dialog->tbiCancel->click();
    });
    ShowArchiveDatabase(nullptr);
    QVERIFY(driven);
}

void TstArchiveCommands::dialogProposesAMonthBack()
{
    withDialog([](TfrmArchiveDatabase &dialog) {
        QCOMPARE(dialog.windowTitle(), TranslateText("Archive Database"));
        // The proposed archive date is thirty days before the fixed Today, and the location is the
        // default path for that same day.
        QCOMPARE(dialog.dtpArchiveDate->date(), Today.addDays(-30));
        QCOMPARE(QDir::fromNativeSeparators(dialog.txtArchiveDatabaseLocation->text()),
                 DefaultArchiveDatabasePath(Today.addDays(-30)));
        QVERIFY(dialog.txtArchiveDatabaseLocation->isReadOnly());
        QVERIFY(dialog.btnArchive->isEnabled());
        QVERIFY(!dialog.sbtnArchiveDatabaseLocation->accessibleName().isEmpty());
        // The proposed archive is named for the day chosen.
        dialog.dtpArchiveDate->setDate(Today.addDays(-300));
        QCOMPARE(QDir::fromNativeSeparators(dialog.txtArchiveDatabaseLocation->text()),
                 DefaultArchiveDatabasePath(Today.addDays(-300)));
        // A file of the user's own choosing stays, whatever the day.
        const QString own = ArchiveDatabaseFolder() + "Before the move.mdb";
        // Must be queued before the click, because the browse button opens a modal file dialog.
        chooseFile(own);
        dialog.sbtnArchiveDatabaseLocation->click();
        QCOMPARE(QDir::fromNativeSeparators(dialog.txtArchiveDatabaseLocation->text()), own);
        dialog.dtpArchiveDate->setDate(Today.addDays(-60));
        QCOMPARE(QDir::fromNativeSeparators(dialog.txtArchiveDatabaseLocation->text()), own);
    });
    // Showing the dialog created the archive folder, and it did so without any message.
    QVERIFY(QFileInfo(ArchiveDatabaseFolder()).isDir());
    QVERIFY(messages_->messages.isEmpty());
}

void TstArchiveCommands::folderNotCreatable()
{
    // A file where the folder would go.
    QFile blocker(App().DocumentsFolder + "ArchivedDatabases");
    // A plain file with the folder's name makes creating the folder fail. The dialog then leaves
    // the location empty, disables Archive and shows exactly one error.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    withDialog([](TfrmArchiveDatabase &dialog) {
        QCOMPARE(dialog.txtArchiveDatabaseLocation->text(), QString());
        QVERIFY(!dialog.btnArchive->isEnabled());
    });
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(messages_->messages.constFirst().icon, int(IconError));
    QVERIFY(messages_->texts().constFirst().startsWith(
        TranslateText("PROGRAM_NAME was unable to create the default folder below for the Database Archive:")));
}

void TstArchiveCommands::refusedBeforeAnythingIsCopied_data()
{
    // Days from Today for the archive date: +1 puts it in the future, and -30 keeps the proposed
    // date, whose default file may already exist.
    QTest::addColumn<int>("daysAhead");
    QTest::addColumn<int>("existing"); // 0: none, 1: an archive with orders, 2: one without
    QTest::addRow("a date in the future") << 1 << 0;
    QTest::addRow("an existing archive answered No") << -30 << 1;
    QTest::addRow("an existing archive without orders answered No") << -30 << 2;
}

void TstArchiveCommands::refusedBeforeAnythingIsCopied()
{
    QFETCH(int, daysAhead);
    QFETCH(int, existing);
    // The default file for thirty days back. The -30 rows keep the date whose default name this
    // is, so the "already an archive" question fires. The +1 row never reaches it.
    const QString target = DefaultArchiveDatabasePath(Today.addDays(-30));
    QVERIFY(QDir().mkpath(ArchiveDatabaseFolder()));
    QString error;
    if (existing == 1)
        QVERIFY2(TestDb::createSample(target, &error), qPrintable(error));
    if (existing == 2)
        QVERIFY2(TestDb::createEmpty(target, &error), qPrintable(error));
    // Snapshot of the existing archive, so the test can show it is left byte for byte.
    const QByteArray before = existing ? TestSupport::readFile(target) : QByteArray();
    // The recorder answers the question No.
    messages_->answers = {mrNo};
    withDialog([&](TfrmArchiveDatabase &dialog) {
        dialog.dtpArchiveDate->setDate(Today.addDays(daysAhead));
        dialog.btnArchive->click();
        // Still open: the user may choose again.
        QVERIFY(dialog.isVisible());
        // Nothing was archived, and the dialog is still there for another choice.
        QVERIFY(!dialog.archived());
    });
    // The earlier archive is not lost: the question says where it is kept,
    // or that it holds no order.
    const QString native = QDir::toNativeSeparators(target);
    // One message per row. The future date gets a notice. An archive with orders names both the
    // target and target + ".bak" in native separators. An empty archive is only to be replaced.
    const QStringList expected{
        existing == 0 ? QStringLiteral("Please select an Archive Date which is equal to or before the Current Date.")
        : existing == 1
            ? QStringLiteral("There is already an Archive Database at:\n\n%1\n\nThe new Archive Database will take "
                             "its place, and the existing one will be kept, with its contents, as:\n\n%2\n\nDo you "
                             "wish to continue?")
                  .arg(native, native + ".bak")
            : QStringLiteral("There is already an Archive Database at:\n\n%1\n\nIt holds no Purchase Orders or "
                             "Quote Requests, and the new Archive Database will replace it.\n\nDo you wish to "
                             "continue?")
                  .arg(native)};
    QCOMPARE(messages_->texts(), expected);
    // Refused before any copying: no safety copy, all live orders still present, and the target
    // untouched or still absent.
    QVERIFY(!QFileInfo::exists(safetyCopy()));
    QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount);
    if (existing)
        QVERIFY(TestSupport::readFile(target) == before);
    else
        QVERIFY(!QFileInfo::exists(target));
}

void TstArchiveCommands::earlierArchiveKeptWhereTheQuestionSaid()
{
    // An archive made earlier into the file proposed for today.
    const QString archive = DefaultArchiveDatabasePath(Today);
    QVERIFY(QDir().mkpath(ArchiveDatabaseFolder()));
    QString error;
    QVERIFY2(TestDb::createSample(archive, &error), qPrintable(error));
    const QByteArray earlier = TestSupport::readFile(archive);
    // Yes lets the archive go ahead. The recorder then holds the question followed by the
    // completion message.
    messages_->answers = {mrYes};
    withDialog([](TfrmArchiveDatabase &dialog) {
        dialog.dtpArchiveDate->setDate(Today);
        dialog.btnArchive->click();
    });
    const QString kept = archive + ".bak";
    QCOMPARE(messages_->texts().size(), 2);
    QVERIFY2(messages_->texts().at(0).contains("\n\n" + QDir::toNativeSeparators(kept) + "\n\n"),
             qPrintable(messages_->texts().at(0)));
    // The completion message reports the one completed order from the sample, then where the
    // earlier archive was kept.
    QCOMPARE(messages_->texts().at(1),
             TranslateText("The Archive Database procedure is now complete!") + "\n\n"
                 + TranslateText("Purchase Orders/Quote Requests archived:") + " 1\n\n"
                 + TranslateText("The earlier Archive Database has been kept as:") + "\n\n"
                 + QDir::toNativeSeparators(kept));
    // There, whole.
    QVERIFY(TestSupport::readFile(kept) == earlier);
    // The new archive at the proposed path holds only the order just moved.
    QCOMPARE(orderCount(archive), 1);
}

void TstArchiveCommands::barEndsFull()
{
    // 75 completed orders besides the sample's: they move in groups of
    // three, and the last group holds several.
    QVERIFY(DbRows::execOk(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 75) "
        "insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderCreationDate, OrderCompleted) "
        "select 1, 'PO-' || (5000 + i), '2026-06-01 09:00:00', 1 from n")));
    // Pairs of (value, maximum) for the dialog's progress bar, taken by onShow at the moment each
    // message is shown.
    QList<QPair<int, int>> barAtTheEnd;
    messages_->onShow = [&barAtTheEnd](const TaskMessage &) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<TfrmArchiveDatabase *>(w))
                barAtTheEnd << qMakePair(dialog->prgArchiveStatus->value(), dialog->prgArchiveStatus->maximum());
    };
    withDialog([](TfrmArchiveDatabase &dialog) {
        dialog.dtpArchiveDate->setDate(Today);
        dialog.btnArchive->click();
    });
    // The completion message shows over a full bar.
    QCOMPARE(messages_->texts().size(), 1);
    QVERIFY(messages_->texts().constFirst().startsWith(TranslateText("The Archive Database procedure is now complete!")));
    QCOMPARE(barAtTheEnd.size(), 1);
    // The maximum is every order: the 75 inserted ones plus the sample's.
    QCOMPARE(barAtTheEnd.constFirst().second, 75 + TestDb::Sample::OrderCount);
    // At the moment the completion message shows, the bar value equals its maximum.
    QCOMPARE(barAtTheEnd.constFirst().first, barAtTheEnd.constFirst().second);
}

void TstArchiveCommands::archiveCommandTellsTheOthers()
{
    // Today: the sample's completed order moves, whenever it was made.
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmArchiveDatabase *>(d);
        QVERIFY(dialog);
        dialog->dtpArchiveDate->setDate(Today);
        dialog->btnArchive->click();
        if (dialog->isVisible())
            dialog->tbiCancel->click();
    });
    // The same handler the menu runs. It must be installed, or value() yields an empty function.
    host_->handlers.value("tbiArchiveDatabase")();
    // Named for the day chosen.
    const QString archive = DefaultArchiveDatabasePath(Today);
    QCOMPARE(orderCount(archive), 1);
    QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount - 1);
    // The safety copy was taken before the order left, so it still holds all of them.
    QCOMPARE(orderCount(safetyCopy()), TestDb::Sample::OrderCount);
    QCOMPARE(messages_->texts(),
             QStringList{TranslateText("The Archive Database procedure is now complete!") + "\n\n"
                         + TranslateText("Purchase Orders/Quote Requests archived:") + " 1"});
    // The other computers reload instead of showing orders that left.
    QVERIFY(QFile::exists(noticePath()));
    QCOMPARE(host_->reloads, 1);
    // No lock file is left on the live database once the command ends.
    QVERIFY(!QFileInfo::exists(GetLockFileName(db_)));
}

void TstArchiveCommands::openAndCloseAnArchive()
{
    // The archive is made empty, then given one completed order through its own connection. The
    // connection is closed and removed before the archive is opened, so it no longer holds the
    // file.
    const QString archive = dir_->filePath(QStringLiteral("old.mdb"));
    QString error;
    QVERIFY(TestDb::createEmpty(archive, &error));
    {
        QSqlDatabase db = addSqliteConnection(QStringLiteral("seed"));
        QVERIFY(openDatabaseFile(db, archive));
        Query q(db, QStringLiteral("insert into SupplierOrders (PurchaseOrderNo, OrderCompleted) values ('P-0001', 1)"));
        QVERIFY(q.exec());
        db.close();
    }
    // Called after the block, once db and q are destroyed; Qt warns when a connection is removed
    // while still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));

    chooseFile(archive);
    // Opening puts the host in archive mode, reloads once, and captions the window with the
    // archive's path. dbKavelund then reads the archive, whose count is 1.
    host_->handlers.value("tbiOpenArchivedDatabase")();
    QVERIFY(host_->archiveMode());
    QCOMPARE(host_->reloads, 1);
    QCOMPARE(host_->databaseCaptions.size(), 1);
    QVERIFY(host_->databaseCaptions.constFirst().endsWith(" | " + archive));
    Query count(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from SupplierOrders"));
    QVERIFY(count.first());
    QCOMPARE(count.integer(QStringLiteral("n")), 1);
    QCOMPARE(messages_->texts(),
             QStringList{TranslateText("The Archived Database is now open.  To return to your normal Database, "
                                       "select the File->Database->Close Archived Database... menu option.")});
    // Nothing is locked or announced while an archive is open.
    QVERIFY(!QFileInfo::exists(GetLockFileName(db_)));

    // Cleared so that the close command's question is the only message counted. Its answer is Yes.
    messages_->messages.clear();
    messages_->answers = {mrYes};
    host_->handlers.value("tbiCloseArchivedDatabase")();
    QCOMPARE(messages_->messages.size(), 1);
    QCOMPARE(messages_->messages.constFirst().icon, int(IconQuestion));
    QVERIFY(!host_->archiveMode());
    // A second reload, back to db_, whose sample orders are all there again.
    QCOMPARE(host_->reloads, 2);
    QVERIFY(host_->databaseCaptions.constLast().endsWith(" | " + db_));
    Query back(TdmOrders::dbKavelund(), QStringLiteral("select count(*) as n from SupplierOrders"));
    QVERIFY(back.first());
    QCOMPARE(back.integer(QStringLiteral("n")), TestDb::Sample::OrderCount);
}

void TstArchiveCommands::openingAnOlderArchiveRunsTheWizards_data()
{
    // When true, the last wizard is closed instead of converting.
    QTest::addColumn<bool>("cancelLast");
    QTest::addRow("every wizard converts") << false;
    QTest::addRow("the last wizard is closed") << true;
}

void TstArchiveCommands::openingAnOlderArchiveRunsTheWizards()
{
    QFETCH(bool, cancelLast);
    // A Python script, found through the source-dir environment variable, writes old-version
    // database files into dir/old. The test waits up to 120000 ms, two minutes, and needs exit
    // code 0.
    const QString script = qEnvironmentVariable("PURVEXA_SOURCE_DIR") + "/tests/maintenance/make_old_databases.py";
    QProcess python;
    python.setProcessChannelMode(QProcess::ForwardedChannels);
    python.start(QStringLiteral("/usr/bin/python3"), {script, dir_->filePath(QStringLiteral("old"))});
    QVERIFY(python.waitForFinished(120000));
    QCOMPARE(python.exitCode(), 0);
    const QString archive = dir_->filePath(QStringLiteral("Archive_Database_Mar_09_2008.mdb"));
    // A copy of the oldest file, so the three wizards have to run in turn.
    QVERIFY(QFile::copy(dir_->filePath(QStringLiteral("old/v210.mdb")), archive));
    App().Settings.Name = QStringLiteral("Ann");
    const QList<bool> flagsBefore = upgradeFlags();

    // The upgrade dialogs, by object name, in the order they must appear.
    const QStringList wizards{"TfrmDBUpgrade210to211", "TfrmDBUpgrade300to310", "TfrmDBUpgrade310to400"};
    QStringList shown;
    // Each call records the wizard, then clicks Start Conversion, or Close on the last one when
    // cancelLast is set. It then re-registers itself for the following wizard, because each
    // registration handles only one dialog.
    std::function<void(QDialog *)> convert = [&](QDialog *dialog) {
        shown << dialog->objectName();
        const bool last = shown.size() == wizards.size();
        auto *button = dialog->findChild<QPushButton *>(
            last && cancelLast ? QStringLiteral("btnClose") : QStringLiteral("btnStartConversion"));
        QVERIFY(button);
        button->click();
        if (!last)
            TestSupport::onNextModal(convert);
    };
    // The wizards follow the file dialog.
    TestSupport::onNextModal([&](QDialog *d) {
        auto *dialog = qobject_cast<QFileDialog *>(d);
        QVERIFY(dialog);
        if (QWidget *focus = dialog->focusWidget())
            focus->clearFocus();
        dialog->selectFile(archive);
        // Queued before accept, so the handler is in place when the first wizard opens after the
        // file dialog closes.
        TestSupport::onNextModal(convert);
        static_cast<QDialog *>(dialog)->accept();
    });
    host_->handlers.value("tbiOpenArchivedDatabase")();

    QCOMPARE(shown, wizards);
    // The live database's settings are not the archive's business.
    QCOMPARE(upgradeFlags(), flagsBefore);
    // Archive mode is reached only when all three wizards converted.
    QCOMPARE(host_->archiveMode(), !cancelLast);
    const QString opened = TranslateText("The Archived Database is now open.  To return to your normal Database, "
                                         "select the File->Database->Close Archived Database... menu option.");
    const QString incompatible = TranslateText("The selected Database version is not compatible with the Archive "
                                               "Database feature in this version of Kavelund PROGRAM_NAME.");
    // Cancelling the last wizard leaves the file at the version the first two produced. The single
    // incompatibility message therefore reports expected 4.0.0 against database 3.1.0. The window
    // returns to db_, and its orders are untouched.
    if (cancelLast) {
        QVERIFY(messages_->texts().filter(opened).isEmpty());
        QCOMPARE(messages_->texts().filter(incompatible).size(), 1);
        QVERIFY(messages_->texts().filter(incompatible).constFirst().endsWith(
            TranslateText("Expected Version:") + " 4.0.0\n" + TranslateText("Database Version:") + " 3.1.0"));
        QVERIFY(host_->databaseCaptions.constLast().endsWith(" | " + db_));
        QCOMPARE(orderCount(db_), TestDb::Sample::OrderCount);
    } else {
        QCOMPARE(messages_->texts().constLast(), opened);
        QVERIFY(messages_->texts().filter(incompatible).isEmpty());
        QVERIFY(host_->databaseCaptions.constLast().endsWith(" | " + archive));
        // After all three conversions, the opened archive reports version 4.0.0.
        Query version(TdmOrders::dbKavelund(), QStringLiteral("select VersionStr from Version"));
        QVERIFY(version.first());
        QCOMPARE(version.text(QStringLiteral("VersionStr")), QStringLiteral("4.0.0"));
    }
}

void TstArchiveCommands::closeWithoutArchive()
{
    // With no archive open, closing only informs the user: no question, no reload and no caption
    // change.
    host_->handlers.value("tbiCloseArchivedDatabase")();
    QCOMPARE(messages_->texts(), QStringList{"There is currently no Archived Database open."});
    QCOMPARE(host_->reloads, 0);
    QVERIFY(host_->databaseCaptions.isEmpty());
}

QTEST_MAIN(TstArchiveCommands)
#include "tst_archivecommands.moc"
