// "Export Database Records" driven as the user does: the boxes, one export
// per opening, the status and the messages, a folder or a file that cannot
// be written, rows that cannot be read, and File > Database > "Export your
// Database..." with its administrator's log-in and lock.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/helpbook.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "maintenance/forms/backupcommands.h"
#include "maintenance/forms/recordexport.h"
#include "maintenance/recordexport.h"
#include "platform/messageservice.h"
#include "platform/wholefile.h"
#include "support/dbrows.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMap>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <memory>

namespace {

// Every path the cases check starts from the folder that the export code itself reports, so the
// tests stay in step with wherever it puts its files.
QString folder()
{
    return RecordExportFolder();
}

// Joins that folder and the file name the export code gives one record set.
QString fileOf(RecordExport which)
{
    return folder() + QLatin1Char('/') + RecordExportFileName(which);
}

// The exact text of the message shown once an export finishes, with CR-LF breaks and the folder's
// path at its end. The cases compare whole message lists against it.
QString completeText()
{
    return QStringLiteral("Export Complete!\r\n\r\nYou can find your Exported Files in the folder:\r\n") + folder();
}

// Lists files and subfolders by name, leaving out . and .., so a folder standing in a file's place
// is counted too. A missing folder yields an empty list.
QStringList exportedFiles()
{
    return QDir(folder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// init() and cleanup() wrap every case and every data row. Each one therefore starts from a new
// sample database, default settings with the database location set, and no export folder.
class TstRecordExportForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowAsOpened();
    void exportOfTheChosenFiles_data();
    void exportOfTheChosenFiles();
    void returnExportsThenCloses();
    void folderThatCannotBeMade();
    void fileThatCannotBeWritten_data();
    void fileThatCannotBeWritten();
    void databaseErrorStopsTheExport_data();
    void databaseErrorStopsTheExport();
    void windowAnswersWhileExporting();
    void menuCommandLocksAsAdministrator();
    void menuCommandRefusedWithoutAdministrator();

private:
    // Sample database for the current case; the settings point at its path.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Collects the messages shown during a case, which the cases read back through texts() and
    // messages. It is replaced for each case, so counts start at zero.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstRecordExportForm::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Settings are reset before the location is set, so nothing left by another case leaks in.
    App().Settings = TSettings();
    App().Settings.DatabaseLocation = db_->path();
    App().DocumentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Purvexa/";
    // What an earlier case left where the folder goes.
    QFile::remove(folder());
    QVERIFY(QDir(folder()).removeRecursively());
    // The documents folder must exist so that only the export's own folder is left for the code to
    // create.
    QVERIFY(QDir().mkpath(App().DocumentsFolder));
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstRecordExportForm::cleanup()
{
    // Removes any write fault a case installed, so the next case writes normally.
    SetWriteFaultForTesting({});
    // The messages are dropped before the database, the reverse of the order init() creates them
    // in.
    messages_.reset();
    db_.reset();
    App().Settings = TSettings();
}

// Checks the starting state: all three boxes ticked with their captions in order, the export
// button enabled, an empty status, the bar at zero, every button captioned, and no folder made
// just by opening the window.
void TstRecordExportForm::windowAsOpened()
{
    TfrmBackupDB window;
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Export Database Records"));
    QCOMPARE(window.grpSelect->title(), QStringLiteral("Select Database to Export"));
    const QList<QCheckBox *> boxes{window.elcbCustomerOrders, window.elcbCustomers, window.elcbProducts};
    QStringList captions;
    for (QCheckBox *box : boxes) {
        QVERIFY(box->isChecked());
        captions << box->text();
    }
    QCOMPARE(captions, (QStringList{"Export Purchase Orders to purchaseorders_export.txt",
                                    "Export Suppliers to suppliers_export.txt",
                                    "Export Products to products_export.txt"}));
    QCOMPARE(window.elbtnExportOrderInformation->text(), QStringLiteral("Export Database Records"));
    QVERIFY(window.elbtnExportOrderInformation->isEnabled());
    QCOMPARE(window.lblStatus->text(), QString());
    QCOMPARE(window.prgExport->value(), 0);
    QCOMPARE(window.btnClose->text(), QStringLiteral("Close"));
    QCOMPARE(window.btnHelp->text(), QStringLiteral("&Help"));
    // The object name in the failure text tells which button lacks a caption.
    for (auto *button : window.findChildren<QPushButton *>())
        QVERIFY2(!button->text().isEmpty(), qPrintable(button->objectName()));
    // Its help is where the data folder's files are explained.
    QCOMPARE(HelpPageFor(window.objectName()), QStringLiteral("files.html"));
    // Nothing happens until the button is pressed.
    QVERIFY(!QFileInfo::exists(folder()));
}

// The expected files are in name order, as exportedFiles() sorts them, not in box order. With no
// box ticked the folder is still made and stays empty.
void TstRecordExportForm::exportOfTheChosenFiles_data()
{
    QTest::addColumn<bool>("orders");
    QTest::addColumn<bool>("suppliers");
    QTest::addColumn<bool>("products");
    QTest::addColumn<QStringList>("files");
    QTest::addRow("all three") << true << true << true
                               << QStringList{"products_export.txt", "purchaseorders_export.txt",
                                              "suppliers_export.txt"};
    QTest::addRow("suppliers alone") << false << true << false << QStringList{"suppliers_export.txt"};
    QTest::addRow("none: the folder alone") << false << false << false << QStringList{};
}

void TstRecordExportForm::exportOfTheChosenFiles()
{
    QFETCH(bool, orders);
    QFETCH(bool, suppliers);
    QFETCH(bool, products);
    QFETCH(QStringList, files);
    TfrmBackupDB window;
    window.show();
    window.elcbCustomerOrders->setChecked(orders);
    window.elcbCustomers->setChecked(suppliers);
    window.elcbProducts->setChecked(products);
    QStringList statuses;
    // Records the status at the moment each message appears, proving the status already reads
    // Export Complete! before the message is shown.
    messages_->onShow = [&](const TaskMessage &) { statuses << window.lblStatus->text(); };
    window.elbtnExportOrderInformation->click();

    QCOMPARE(messages_->texts(), QStringList{completeText()});
    QCOMPARE(statuses, QStringList{"Export Complete!"});
    QVERIFY(QFileInfo(folder()).isDir());
    QCOMPARE(exportedFiles(), files);
    for (const QString &file : files)
        QVERIFY(TestSupport::readFile(folder() + "/" + file).startsWith("Kavelund Database Archive\r\n"));
    // The bar's final value is checked only when at least one file was written.
    if (!files.isEmpty())
        QCOMPARE(window.prgExport->value(), window.prgExport->maximum());
    // One export per opening.
    QVERIFY(!window.elbtnExportOrderInformation->isEnabled());
    window.elbtnExportOrderInformation->click();
    QCOMPARE(messages_->texts().size(), 1);
}

// Return is sent to a check box, not a button, so the window itself acts on it. The first press
// exports all three files, and the second closes it with mrOk without another export or message.
void TstRecordExportForm::returnExportsThenCloses()
{
    TfrmBackupDB window;
    window.show();
    // Return in the window exports: the window's purpose.
    QTest::keyClick(window.elcbCustomers, Qt::Key_Return);
    QCOMPARE(messages_->texts(), QStringList{completeText()});
    QCOMPARE(exportedFiles().size(), 3);
    QVERIFY(window.isVisible());
    // Once exported, Return closes.
    QTest::keyClick(window.elcbCustomers, Qt::Key_Return);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(mrOk));
    QCOMPARE(messages_->texts().size(), 1);
}

// A plain file at the folder's path makes creating the folder fail. The export must abort with an
// error naming that path, set the status to Export Aborted!, disable the button and leave the
// file's content as it was.
void TstRecordExportForm::folderThatCannotBeMade()
{
    // A file where the folder should be.
    TestSupport::writeFile(folder(), "in the way");
    TfrmBackupDB window;
    window.show();
    window.elbtnExportOrderInformation->click();
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to create the folder below while Exporting your "
                                             "Database:\n\n"
                                             + folder() + "\n\nExport Database has been aborted."});
    QCOMPARE(messages_->messages.at(0).icon, int(IconError));
    QCOMPARE(window.lblStatus->text(), QStringLiteral("Export Aborted!"));
    QVERIFY(!window.elbtnExportOrderInformation->isEnabled());
    QCOMPARE(TestSupport::readFile(folder()), QByteArray("in the way"));
}

void TstRecordExportForm::fileThatCannotBeWritten_data()
{
    // Two ways the suppliers' file alone fails while the purchase orders are written before it.
    QTest::addColumn<bool>("directoryInItsPlace");
    QTest::addRow("a folder in the file's place") << true;
    QTest::addRow("the write fails, an older export there") << false;
}

void TstRecordExportForm::fileThatCannotBeWritten()
{
    QFETCH(bool, directoryInItsPlace);
    const QString suppliers = fileOf(RecordExport::Suppliers);
    if (directoryInItsPlace) {
        QVERIFY(QDir().mkpath(suppliers));
    } else {
        TestSupport::writeFile(suppliers, "the previous export");
        // The fault gives a reason only for the suppliers' path and an empty string for every
        // other path, so the other writes go ahead.
        SetWriteFaultForTesting([suppliers](const QString &path) {
            return path == suppliers ? QStringLiteral("disk full") : QString();
        });
    }
    TfrmBackupDB window;
    window.show();
    window.elbtnExportOrderInformation->click();
    QCOMPARE(messages_->texts(), QStringList{"Purvexa was unable to write the file below while Exporting your "
                                             "Database:\n\n"
                                             + suppliers + "\n\nExport Database has been aborted."});
    QCOMPARE(messages_->messages.at(0).icon, int(IconError));
    QCOMPARE(window.lblStatus->text(), QStringLiteral("Export Aborted!"));
    // The orders before it are written, the products after it are not.
    QVERIFY(QFileInfo(fileOf(RecordExport::PurchaseOrders)).isFile());
    QVERIFY(!QFileInfo::exists(fileOf(RecordExport::Products)));
    if (directoryInItsPlace)
        QVERIFY(QFileInfo(suppliers).isDir());
    else
        QCOMPARE(TestSupport::readFile(suppliers), QByteArray("the previous export"));
}

void TstRecordExportForm::databaseErrorStopsTheExport_data()
{
    // Each row breaks one table the export reads. It names the record set whose export should fail
    // and a piece of the database's error text that the message must contain.
    QTest::addColumn<QString>("sql");     // what makes a read fail
    QTest::addColumn<RecordExport>("failing");
    QTest::addColumn<QString>("message"); // its first line; the database's reason follows
    QTest::addColumn<QString>("reason");
    const QString orders = QStringLiteral("A Database Error occurred while Exporting the Purchase Orders.");
    // Dropping that table breaks the orders' read, and the expected reason only needs to contain
    // the table's name.
    QTest::addRow("the orders") << "drop table Customers" << RecordExport::PurchaseOrders << orders << "Customers";
    QTest::addRow("the order lines") << "alter table OrderItems rename to Gone" << RecordExport::PurchaseOrders
                                     << orders << "no such table: OrderItems";
    QTest::addRow("the memos") << "alter table Tasks rename to Gone" << RecordExport::PurchaseOrders << orders
                               << "no such table: Tasks";
    // The units' labels are read for the products, so the last file fails while the two before it
    // are written.
    QTest::addRow("the units' labels") << "alter table OrderUnits rename to Gone" << RecordExport::Products
                                       << "A Database Error occurred while Exporting the Products."
                                       << "no such table: OrderUnits";
}

void TstRecordExportForm::databaseErrorStopsTheExport()
{
    QFETCH(QString, sql);
    QFETCH(RecordExport, failing);
    QFETCH(QString, message);
    QFETCH(QString, reason);
    // An earlier export of every file.
    QVERIFY(QDir().mkpath(folder()));
    const RecordExport all[] = {RecordExport::PurchaseOrders, RecordExport::Suppliers, RecordExport::Products};
    QMap<RecordExport, QByteArray> previous;
    for (RecordExport which : all) {
        const QString text = "the previous export of " + RecordExportFileName(which);
        TestSupport::writeFile(fileOf(which), text.toUtf8());
        previous.insert(which, text.toUtf8());
    }
    // The breaking statement runs on the connection the export uses, after the older files are in
    // place.
    Query failure(TdmOrders::dbKavelund(), sql);
    QVERIFY2(failure.exec(), qPrintable(failure.errorText()));
    TfrmBackupDB window;
    window.show();
    window.elbtnExportOrderInformation->click();

    // One message naming what failed; nothing says the export is complete.
    QCOMPARE(messages_->texts().size(), 1);
    const QString shown = messages_->texts().at(0);
    QVERIFY2(shown.startsWith(message + "\n\n") && shown.contains(reason)
                 && shown.endsWith("\n\nExport Database has been aborted."),
             qPrintable(shown));
    QCOMPARE(messages_->messages.at(0).icon, int(IconError));
    QCOMPARE(window.lblStatus->text(), QStringLiteral("Export Aborted!"));
    // The failed file is the previous one, byte for byte, and the export
    // stopped there: the files after it are the previous ones too.
    bool reached = false;
    for (RecordExport which : all) {
        reached = reached || which == failing;
        if (reached)
            QCOMPARE(TestSupport::readFile(fileOf(which)), previous.value(which));
        else
            QVERIFY(TestSupport::readFile(fileOf(which)).startsWith("Kavelund Database Archive\r\n"));
    }
    // Still three files, so no extra or partial file was left beside them.
    QCOMPARE(exportedFiles().size(), 3);
}

// Adds 3000 orders so the export of the orders alone runs long enough to be sampled many times.
void TstRecordExportForm::windowAnswersWhileExporting()
{
    // Enough orders for the bar to take many steps.
    Query more(TdmOrders::dbKavelund(),
               QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
                              "insert into SupplierOrders (SupplierID, PurchaseOrderNo, OrderName) "
                              "select 1, 'PO-' || (5000 + i), 'Order ' || i from n"));
    QVERIFY2(more.exec(), qPrintable(more.errorText()));
    TfrmBackupDB window;
    window.show();
    window.elcbCustomers->setChecked(false);
    window.elcbProducts->setChecked(false);
    // What the window shows each time it gets to handle its events.
    struct Seen {
        int value, maximum;
        bool closeEnabled;
    };
    QList<Seen> seen;
    bool closedWhileWorking = true;
    // A zero-interval timer fires only when the event loop runs, so each sample proves that the
    // export let the window handle its events.
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        // Samples are skipped before the status is first set and after any message appears, so
        // only the working period is recorded.
        if (!messages_->texts().isEmpty() || window.lblStatus->text().isEmpty())
            return;
        seen << Seen{window.prgExport->value(), window.prgExport->maximum(), window.btnClose->isEnabled()};
        // Closing it while it works is refused.
        if (seen.size() == 10) {
            window.close();
            closedWhileWorking = !window.isVisible();
        }
    });
    watch.start();
    window.elbtnExportOrderInformation->click();
    watch.stop();

    QCOMPARE(messages_->texts(), QStringList{completeText()});
    // The bar's maximum must equal the total order count, the sample's orders plus the 3000 added.
    const int orders = int(DbRows::count("SupplierOrders"));
    QList<int> values;
    for (const Seen &s : seen) {
        QCOMPARE(s.maximum, orders);
        QVERIFY(!s.closeEnabled);
        values << s.value;
    }
    // The bar rose in steps, and the window was drawn between them.
    QVERIFY2(values.size() >= 50, qPrintable(QString::number(values.size())));
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QVERIFY(values.first() < orders / 10);
    QVERIFY(values.last() > orders * 9 / 10);
    QVERIFY(!closedWhileWorking);
    QVERIFY(window.isVisible());
    QVERIFY(window.btnClose->isEnabled());
    QCOMPARE(window.prgExport->value(), orders);
}

// A shared database and a given administrator password let the command run. While the modal window
// is open, the lock file is read, showing the command holds it for Exporting Database under the
// configured user name. The handler then clicks Export and Close.
void TstRecordExportForm::menuCommandLocksAsAdministrator()
{
    FakeWindowHost host;
    host.settings.SharedDatabase = true;
    host.settings.DatabaseLocation = db_->path();
    host.settings.UserName = QStringLiteral("Anna");
    host.settings.SettingsFile = db_->folder() + QStringLiteral("/KavelundPurvexa.ini");
    host.settings.DocumentsFolder = App().DocumentsFolder;
    host.administratorPasswordGiven = true;
    InstallMaintenanceCommands(host);
    QVERIFY(host.boundCommands.contains(QStringLiteral("tbiDatabaseExport")));

    const QString lock = GetLockFileName(db_->path());
    QString action, user, shown;
    TestSupport::onNextModal([&](QDialog *dialog) {
        shown = dialog->objectName();
        ReadLockInfo(lock, action, user);
        dialog->findChild<QPushButton *>(QStringLiteral("elbtnExportOrderInformation"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
    });
    // The call returns only after the modal handler has closed the window, so the checks below see
    // the finished state.
    host.handlers.value(QStringLiteral("tbiDatabaseExport"))();
    QCOMPARE(shown, QStringLiteral("TfrmBackupDB"));
    QCOMPARE(host.administratorLogInsShown, 1);
    QCOMPARE(action, QStringLiteral("Exporting Database"));
    QCOMPARE(user, QStringLiteral("Anna"));
    QCOMPARE(messages_->texts(), QStringList{completeText()});
    // The lock is released afterwards, and no update file is written because an export changes no
    // data.
    QVERIFY(!IsLockFileValid(lock));
    // Nothing changed: the others are not told to reload.
    QVERIFY(!QFileInfo::exists(GetUpdateFileName(lock)));
}

// With the password refused, the log-in is asked once and the window never opens. The modal
// handler gives up after its limit of 300 without seeing a dialog, and no export folder is made.
void TstRecordExportForm::menuCommandRefusedWithoutAdministrator()
{
    FakeWindowHost host;
    host.settings.DatabaseLocation = db_->path();
    host.administratorPasswordGiven = false;
    InstallMaintenanceCommands(host);
    bool shown = false;
    TestSupport::onNextModal([&](QDialog *) { shown = true; }, 300);
    host.handlers.value(QStringLiteral("tbiDatabaseExport"))();
    QCOMPARE(host.administratorLogInsShown, 1);
    QVERIFY(!shown);
    QVERIFY(!QFileInfo::exists(folder()));
}

QTEST_MAIN(TstRecordExportForm)
#include "tst_recordexport.moc"
