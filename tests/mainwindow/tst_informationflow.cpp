// The information dialogs and the QuickBooks export from the main window:
// Help > "About...", "Tip of the Day..." and "Tutorial..." each open their
// dialog, and "Visit the Purvexa Website..." the browser; the tutorial and then the tips open by themselves when the window
// is first shown, while their settings are on, and a tutorial told not to
// come back stays away at the next start; the order pop-up offers "Export to
// QuickBooks..." for a purchase order, not for a quote request, and it writes
// the order's IIF file where the user chose (for the sample order the gross
// its document prints); a file that cannot be written is reported, and the
// shared lock is released either way.

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/lock/lockfiles.h"
#include "mainwindow/mainwindow.h"
#include "orders/forms/ordertreecontroller.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/dbrows.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Fixed moment handed to useHomeFolders in init; cleanup passes a null QDateTime to Clock::setNow,
// so every test starts from this same time.
const QDateTime Now(QDate(2026, 12, 14), QTime(9, 30));

// The windows the first showing opened, the main window left out.
QStringList dialogsOpenedAtStart()
{
    // Constructed before the window is made and shown, so the dialogs that show() itself opens can
    // appear in its names().
    TestSupport::ShownWindows shown;
    TfrmMainKavelundPurvexa w;
    // The start-up dialogs come up inside show(); the names are read only after it returns, in the
    // order they opened.
    w.show();
    QStringList names = shown.names();
    // Only the main window's own name is dropped; the rest is compared as is, order included.
    names.removeAll(QStringLiteral("TfrmMainKavelundPurvexa"));
    return names;
}

// QVERIFY inside a void helper returns from the helper only: a failed save is recorded, but the
// calling test goes on to its next line.
void setPreference(const char *key, bool on)
{
    // The same file that tutorialToldToStayAway reads back, under the data folder that
    // useHomeFolders set in init.
    IniFile ini(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"));
    ini.writeBool(QStringLiteral("Preferences"), QLatin1String(key), on);
    QVERIFY(ini.save());
}

} // namespace

// Each test builds its own main window; init gives every test function and data row a fresh sample
// database, a message recorder and an administrator, and cleanup releases them in reverse.
class TstInformationFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void helpMenuOpensItsDialogs_data();
    void helpMenuOpensItsDialogs();
    void websiteOpensInTheBrowser();
    void tutorialAndTipsAtStart_data();
    void tutorialAndTipsAtStart();
    void tutorialToldToStayAway();
    void exportOfferedForPurchaseOrders();
    void exportWritesTheOrdersFile();
    void exportOfTheSampleOrderIsItsPrintedGross();
    void exportThatCannotWriteSaysSo();
    void exportNamesWhatQuickBooksCannotHold_data();
    void exportNamesWhatQuickBooksCannotHold();
    void exportedSplitsAreQuantityTimesPrice();

private:
    // Recreated by init for each test function and each data row.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Collects every message shown during a test; tests compare its texts and icons, and may queue
    // answers for questions.
    std::unique_ptr<RecordingMessageService> messages_;
    // Kept as a member so that cleanup destroys it before the messages and database; the start-up
    // tests use local windows instead.
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
    // One folder for the whole test object, so tests that write into it choose different file
    // names.
    QTemporaryDir files_;
};

void TstInformationFlow::init()
{
    TestSupport::useHomeFolders(Now);
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Every test runs with an administrator present; the export test expects that user's name in
    // the lock file.
    QVERIFY(TestSupport::makeAnnaTheAdministrator());
}

void TstInformationFlow::cleanup()
{
    // Clears any write fault installed by exportThatCannotWriteSaysSo, so it cannot reach later
    // tests.
    SetWriteFaultForTesting({});
    // The window goes first, before the message service and database it was built on.
    w_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

// Each row pairs a command's object name with the object name of the dialog it must open.
void TstInformationFlow::helpMenuOpensItsDialogs_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addRow("About") << "tbiAbout" << "TAboutBox";
    QTest::addRow("Tip of the Day") << "tbiTipOfTheDay" << "TfrmTips";
    QTest::addRow("Tutorial") << "tbiTutorial" << "TfrmTutorial";
}

void TstInformationFlow::helpMenuOpensItsDialogs()
{
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QAction *item = w_->command(command);
    QVERIFY(item);
    QVERIFY(item->isEnabled());
    QString opened;
    // Runs when the command's dialog is shown modally: it records the name and clicks whichever of
    // btnOK or btnExit exists, which lets trigger() return.
    TestSupport::onNextModal([&opened](QDialog *d) {
        opened = d->objectName();
        // Closed by its own button, as a user does.
        for (const char *close : {"btnOK", "btnExit"})
            if (auto *b = d->findChild<QPushButton *>(QLatin1String(close)))
                b->click();
    });
    // Returns only after the handler above has closed the modal dialog.
    item->trigger();
    QCOMPARE(opened, dialog);
    // None of these commands may show a message on top of its dialog.
    QVERIFY(messages_->texts().isEmpty());
}

void TstInformationFlow::websiteOpensInTheBrowser()
{
    // Records the https URLs the window asks to open while this object lives; exactly one is
    // expected.
    OpenedUrls opened({QStringLiteral("https")});
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    w_->command(QStringLiteral("tbiKavelundWebsite"))->trigger();
    QCOMPARE(opened.encoded(), QStringList{QStringLiteral("https://www.purvexa.example/")});
    QVERIFY(messages_->texts().isEmpty());
}

// All four combinations of the two settings; when both are on, the tutorial is expected before the
// tips.
void TstInformationFlow::tutorialAndTipsAtStart_data()
{
    QTest::addColumn<bool>("tutorial");
    QTest::addColumn<bool>("tips");
    QTest::addColumn<QStringList>("opened");
    QTest::addRow("both") << true << true << QStringList{"TfrmTutorial", "TfrmTips"};
    QTest::addRow("tutorial only") << true << false << QStringList{"TfrmTutorial"};
    QTest::addRow("tips only") << false << true << QStringList{"TfrmTips"};
    QTest::addRow("neither") << false << false << QStringList{};
}

void TstInformationFlow::tutorialAndTipsAtStart()
{
    QFETCH(bool, tutorial);
    QFETCH(bool, tips);
    QFETCH(QStringList, opened);
    // Written before any window exists, so the settings are already in the file when the window
    // first shows.
    setPreference("ShowTutorial", tutorial);
    setPreference("ShowTips", tips);
    QCOMPARE(dialogsOpenedAtStart(), opened);
}

void TstInformationFlow::tutorialToldToStayAway()
{
    setPreference("ShowTutorial", true);
    {
        // A local window, closed and destroyed at the end of the block, so the second start sees
        // only what was saved.
        TfrmMainKavelundPurvexa w;
        bool seen = false;
        // Only the first modal is handled: it must be the tutorial, whose chkShowTutorial box is
        // cleared before btnExit closes it.
        TestSupport::onNextModal([&seen](QDialog *d) {
            seen = d->objectName() == QLatin1String("TfrmTutorial");
            d->findChild<QCheckBox *>(QStringLiteral("chkShowTutorial"))->setChecked(false);
            d->findChild<QPushButton *>(QStringLiteral("btnExit"))->click();
        });
        w.show();
        QVERIFY(seen);
        w.close();
    }
    // The default passed is true, so the check passes only if false was really written to the
    // file.
    QVERIFY(!IniFile(App().AppDataFolder + QStringLiteral("KavelundPurvexa.ini"))
                 .readBool(QStringLiteral("Preferences"), QStringLiteral("ShowTutorial"), true));
    QCOMPARE(dialogsOpenedAtStart(), QStringList{});
}

void TstInformationFlow::exportOfferedForPurchaseOrders()
{
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    // Settings are pointed at the temporary database before the log-in and the order load.
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
    auto *popup = w_->findChild<QMenu *>(QStringLiteral("popupmenuCustomerTree"));
    QVERIFY(popup);
    QAction *exportItem = w_->command(QStringLiteral("tbiExportOrderQuickbooks"));
    QVERIFY(exportItem);
    // The export command must be the popup's last action.
    QCOMPARE(popup->actions().last(), exportItem);
    // Right after "Show Sent Emails Log for all Quotes/Orders..." and its separator.
    const QList<QAction *> items = popup->actions();
    // Index size-2 must be a separator and size-3 the action named TBItem3, so the export follows
    // directly after them.
    QVERIFY(items.at(items.size() - 2)->isSeparator());
    QCOMPARE(items.at(items.size() - 3)->objectName(), QStringLiteral("TBItem3"));
    // Selects the order, opens the popup, reads the item's visibility while it is open, then
    // closes it; an order that cannot be selected gives its own text, so a failed comparison shows
    // the cause.
    auto offeredFor = [&](int orderID) {
        if (!w_->orderTree().SelectOrderByID(orderID))
            return QStringLiteral("order not found");
        popup->popup(QPoint(10, 10));
        const bool visible = exportItem->isVisible();
        popup->close();
        return QString::fromLatin1(visible ? "offered" : "not offered");
    };
    QCOMPARE(offeredFor(1), QStringLiteral("offered"));
    QCOMPARE(offeredFor(3), QStringLiteral("not offered")); // the quote request QR-2001
    // Order 2 is checked after the quote request, so the item must become visible again.
    QCOMPARE(offeredFor(2), QStringLiteral("offered"));
}

void TstInformationFlow::exportWritesTheOrdersFile()
{
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    const QString path = files_.filePath(QStringLiteral("workshop"));
    // The lock for this database; it is read while the save dialog is open and must be gone
    // afterwards.
    const QString lock = GetLockFileName(db_->path());
    QString proposed, action, user;
    // While the save dialog is up: the lock contents and the proposed file are captured, then a
    // name without an extension is selected and the dialog accepted.
    TestSupport::onNextModal([&, path](QDialog *d) {
        QCOMPARE(d->objectName(), QStringLiteral("sdlgExportQuickBooks"));
        QCOMPARE(d->windowTitle(), QStringLiteral("Export Order to QuickBooks IIF"));
        ReadLockInfo(lock, action, user);
        auto *files = qobject_cast<QFileDialog *>(d);
        proposed = files->selectedFiles().value(0);
        if (QWidget *focus = files->focusWidget())
            focus->clearFocus();
        files->selectFile(path);
        d->accept();
    });
    w_->command(QStringLiteral("tbiExportOrderQuickbooks"))->trigger();
    // The proposed file name is the purchase-order number with the .iif extension.
    QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("PO-1001.iif"));
    // The lock names the action with the order's number and the logged-in user.
    QCOMPARE(action, QStringLiteral("Export Order to QuickBooks - PO-1001"));
    QCOMPARE(user, QStringLiteral("Anna"));
    QVERIFY(!QFileInfo::exists(lock));
    // Nothing changed: the others are not told to reload.
    QVERIFY(!QFileInfo::exists(GetUpdateFileName(lock)));
    // Typed without an extension: ".iif" is added.
    const QByteArray written = TestSupport::readFile(path + QStringLiteral(".iif"));
    // PO-1001: 100 hex bolts at 0.25 and 100 washers at 0.05, each with 20%
    // tax, and a delivery charge of 5 with 20% tax: each price is the
    // line's amount over its quantity.
    const QByteArray transaction = "TRNS\t\tPURCHORD\t03/01/24\tPurchase Orders\tAlder Components Ltd\t\t-42.00\tPO-1001\t\t"
                                   "N\tY\tN\t\t\r\n"
                                   "SPL\t\tPURCHORD\t03/01/24\tInventory Asset\t\t\t30.00\t\tHex bolts M6,A-100\tN\t100\t"
                                   "00.30\tA-100\t\r\n"
                                   "SPL\t\tPURCHORD\t03/01/24\tInventory Asset\t\t\t06.00\t\tWashers M6,A-200\tN\t100\t"
                                   "00.06\tA-200\t\r\n"
                                   "SPL\t\tPURCHORD\t03/01/24\tInventory Asset\t\t\t06.00\t\t\tN\t1\t06.00\t\t\r\n"
                                   "ENDTRNS\t\r\n";
    // Only the file's end is compared, after a header starting "!TRNS": the gross -42.00 is the
    // negated sum of the splits, 100 × 0.25 plus 20% = 30.00, 100 × 0.05 plus 20% = 6.00, and 5
    // plus 20% = 6.00.
    QVERIFY2(written.startsWith("!TRNS\t") && written.endsWith(transaction), written.constData());
    // Exactly one message, the success text, and no other.
    QCOMPARE(messages_->texts(), QStringList{"Your Order has been exported to QuickBooks IIF Format."});
}

void TstInformationFlow::exportOfTheSampleOrderIsItsPrintedGross()
{
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
    // Needed so that showing the sample orders saves the order's PDF, which is then read back.
    App().Settings.AutoSaveOrderPDF = true;
    // Cleared so that showSampleOrders adds the demo entries again, which the next check proves.
    App().Settings.DemoEntryAdded = false;
    w_->showSampleOrders();
    QVERIFY(App().Settings.DemoEntryAdded);
    const int sampleID = App().Settings.DemoOrderID[0];
    QVERIFY(w_->orderTree().SelectOrderByID(sampleID));
    const TOrder *order = w_->orderTree().selectedOrder();
    QVERIFY(order);
    QCOMPARE(order->PurchaseOrderNo, QStringLiteral("P-Sample01"));
    // Its document prints the gross as 45.06.
    const QString pdf = FindLatestOrderPdf(*order, OrderPdfKind::PurchaseOrder);
    QVERIFY2(QFileInfo::exists(pdf), qPrintable(pdf));
    // Needs the pdftotext program on the path; -layout keeps columns together and "-" sends the
    // text to standard output.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString printed = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Ruling out 45.07 catches a total that rounds one cent differently from the document.
    QVERIFY2(printed.contains(QStringLiteral("$45.06")) && !printed.contains(QStringLiteral("45.07")),
             qPrintable(printed));

    const QString path = files_.filePath(QStringLiteral("P-Sample01.iif"));
    TestSupport::chooseInNextFileDialog(path);
    w_->command(QStringLiteral("tbiExportOrderQuickbooks"))->trigger();
    const QByteArray written = TestSupport::readFile(path);
    // Split amounts are summed in whole cents through qRound64, so floating error cannot move the
    // total; a split of 30.00 adds 3000.
    qint64 splits = 0;
    QByteArray transaction;
    for (const QByteArray &line : written.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (line.startsWith("TRNS\t"))
            transaction = fields.value(7);
        else if (line.startsWith("SPL\t"))
            splits += qRound64(fields.value(7).toDouble() * 100);
    }
    // The transaction line carries the printed gross, negated.
    QCOMPARE(transaction, QByteArray("-45.06"));
    // The splits together come to the same 4506 cents, positive.
    QCOMPARE(splits, qint64(4506));
}

void TstInformationFlow::exportThatCannotWriteSaysSo()
{
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    const QString path = files_.filePath(QStringLiteral("full.iif"));
    // The hook gets each write target and returns "No space left on device" when the target is
    // this path.
    SetWriteFaultForTesting([path](const QString &target) {
        return target == path ? QStringLiteral("No space left on device") : QString();
    });
    TestSupport::chooseInNextFileDialog(path);
    w_->command(QStringLiteral("tbiExportOrderQuickbooks"))->trigger();
    // No file is left at the chosen path.
    QVERIFY(!QFileInfo::exists(path));
    // The path is shown with native separators, then a blank line, then the fault's own text.
    QCOMPARE(messages_->texts(), QStringList{QStringLiteral("Your Order could not be exported to the file %1.\n\n"
                                                            "No space left on device")
                                                 .arg(QDir::toNativeSeparators(path))});
    QCOMPARE(messages_->messages.value(0).icon, int(IconError));
    // The lock is released even though the write failed.
    QVERIFY(!QFileInfo::exists(GetLockFileName(db_->path())));
}

// The same warning, answered No in one row and Yes in the other.
void TstInformationFlow::exportNamesWhatQuickBooksCannotHold_data()
{
    QTest::addColumn<bool>("goOn");
    QTest::addRow("cancelled") << false;
    QTest::addRow("exported all the same") << true;
}

void TstInformationFlow::exportNamesWhatQuickBooksCannotHold()
{
    QFETCH(bool, goOn);
    // PO-1001's supplier under a Cyrillic name: QuickBooks' character set
    // has none of its letters.
    QVERIFY(DbRows::execOk(QStringLiteral("update Customers set CompanyName = 'ООО «Ромашка»' where SupplierID = 1")));
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    // Each row writes a different name, since files_ is shared by both rows.
    const QString path = files_.filePath(goOn ? QStringLiteral("exported.iif") : QStringLiteral("cancelled.iif"));
    // How both the question and the final message name the value: its stored form, then the form
    // written to the file.
    const QString named = QStringLiteral("Supplier \"ООО «Ромашка»\" is written as \"??? «???????»\"");
    const QString question =
        QStringLiteral("A QuickBooks IIF file cannot hold every letter of these values, and QuickBooks will read them "
                       "as shown:\r\n\r\n%1\r\n\r\nValues that differ only in these letters reach QuickBooks as the "
                       "same name.  Do you wish to export the Order all the same?")
            .arg(named);
    // The first question takes this answer: Yes when the export is to go on, otherwise No.
    messages_->answers = {goOn ? int(mrYes) : int(mrNo)};
    QStringList dialogs;
    // Every modal dialog the command opens: the file dialog is answered with
    // the path, any other one closed.
    QTimer watch;
    // Polled every 10 ms, because the command's modal dialogs run their own event loops; the file
    // dialog gets the path, and any other dialog is rejected but still named in the list.
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        dialogs << dialog->objectName();
        auto *files = qobject_cast<QFileDialog *>(dialog);
        if (!files) {
            dialog->reject();
            return;
        }
        if (QWidget *focus = files->focusWidget())
            focus->clearFocus();
        files->selectFile(path);
        dialog->accept();
    });
    watch.start();
    w_->command(QStringLiteral("tbiExportOrderQuickbooks"))->trigger();
    watch.stop();
    // In both rows the lock is gone once the command returns.
    QVERIFY(!QFileInfo::exists(GetLockFileName(db_->path())));
    QCOMPARE(messages_->texts().value(0), question);
    QCOMPARE(messages_->messages.value(0).icon, int(IconWarning));
    // The warning defaults to No, so pressing Enter cancels the export.
    QCOMPARE(messages_->messages.value(0).defaultButton, int(ButtonNo));
    if (!goOn) {
        // Asked before the file is chosen: no dialog, no file.
        QCOMPARE(dialogs, QStringList{});
        QCOMPARE(messages_->texts().size(), 1);
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QCOMPARE(dialogs, QStringList{"sdlgExportQuickBooks"});
    const QList<QByteArray> lines = TestSupport::readFile(path).split('\n');
    // Field 5 of the fourth line is where the supplier's name sits, as in the TRNS line of
    // exportWritesTheOrdersFile: the Cyrillic letters become question marks, while the quotation
    // marks around them stay as single bytes.
    QCOMPARE(lines.value(3).split('\t').value(5), QByteArray("??? \xAB???????\xBB"));
    // After the question, the success message lists the same changed value.
    QCOMPARE(messages_->texts().mid(1),
             QStringList{"Your Order has been exported to QuickBooks IIF Format, with these values changed:\r\n\r\n"
                         + named});
    QCOMPARE(messages_->messages.value(1).icon, int(IconWarning));
}

void TstInformationFlow::exportedSplitsAreQuantityTimesPrice()
{
    // PO-1001 with 5% discount and lines of 3, 7 and 1 at 17.5% tax; its
    // carriage of 5 at 20% stays.
    for (const char *sql :
         {"update SupplierOrders set OrderDiscount = 5 where OrderID = 1",
          "update OrderItems set Quantity = 3, Price = 4.08, Tax1Rate = 17.5 where ProductID = 1 and CustomerOrdersID = 1",
          "update OrderItems set Quantity = 7, Price = 5.20, Tax1Rate = 17.5 where ProductID = 2 and CustomerOrdersID = 1",
          "insert into States (State1Text, State1EmailText, State2Text, State2EmailText, State3Text, State3EmailText,"
          " EntryKey) values ('Ordered', '', 'Delivered', '', 'Paid', '', 'cable')",
          "insert into OrderItems (CustomerOrdersID, ProductID, StatesID, Price, Quantity, Tax1Rate, Tax1Used)"
          " values (1, 3, (select max(StateID) from States), 7.75, 1, 17.5, 1)",
          "update SupplierOrders set ItemsCount = 3 where OrderID = 1"})
        QVERIFY(DbRows::execOk(QLatin1String(sql)));
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    QVERIFY(TestSupport::logInAndLoad(*w_));
    QVERIFY(w_->orderTree().SelectOrderByID(1));
    const TOrder *order = w_->orderTree().selectedOrder();
    QVERIFY(order);
    // Formatted with two decimals, as the file writes amounts, so it can be compared with the
    // transaction field.
    const QByteArray gross = FormatFloat(QStringLiteral("0.00"), order->OrderTotal).toLatin1();
    const QString path = files_.filePath(QStringLiteral("discounted.iif"));
    TestSupport::chooseInNextFileDialog(path);
    w_->command(QStringLiteral("tbiExportOrderQuickbooks"))->trigger();
    QCOMPARE(messages_->texts(), QStringList{"Your Order has been exported to QuickBooks IIF Format."});

    QByteArray transaction;
    qint64 balance = 0;
    QList<QByteArray> quantities;
    for (const QByteArray &line : TestSupport::readFile(path).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // Field 7 in cents for every line; only TRNS and SPL lines add it to the balance.
        const qint64 amount = qRound64(fields.value(7).toDouble() * 100);
        if (line.startsWith("TRNS\t")) {
            transaction = fields.value(7);
            // The negative gross goes into the balance once.
            balance += amount;
        }
        if (!line.startsWith("SPL\t"))
            continue;
        // Splits are positive, so a balance of zero proves they add up to the gross.
        balance += amount;
        // The cent that the lines' own rounding leaves to the gross is a
        // split of its own.
        if (fields.value(9) == "Rounding") {
            // The lines' own rounding may leave a difference of up to 2 cents either way, and it
            // is kept out of the quantity check.
            QVERIFY2(qAbs(amount) <= 2, line.constData());
            continue;
        }
        quantities << fields.value(11);
        // What QuickBooks works out from the quantity and the price.
        QVERIFY2(qRound64(fields.value(11).toDouble() * fields.value(12).toDouble() * 100) == amount,
                 line.constData());
    }
    // Quantities 3, 7 and 1 for the items and 1 for the carriage; a rounding split is not in this
    // list.
    QCOMPARE(quantities, (QList<QByteArray>{"3", "7", "1", "1"}));
    QCOMPARE(transaction, "-" + gross);
    // TRNS plus all SPL amounts must cancel exactly, in cents.
    QCOMPARE(balance, qint64(0));
}

// QTEST_MAIN supplies the main() with the application object the widgets need; the moc include is
// required because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstInformationFlow)
#include "tst_informationflow.moc"
