// The main window's frame: its command table, the first showing and the
// start it runs, the hand-over from a second start, and the settings rules
// (core/startdefaults.h) as the window applies them.

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/startdefaults.h"
#include "exchange/forms/problemreport.h"
#include "mainwindow/maincommands.h"
#include "mainwindow/mainwindow.h"
#include "orders/orderrecords.h"
#include "platform/inifile.h"
#include "support/dbrows.h"
#include "support/forms/mainwindowfixture.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QSignalSpy>
#include <QTabBar>
#include <QHeaderView>
#include <QTableWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <optional>
#include <stdexcept>

// Qt Test runs each private slot as a test function in declaration order. It calls init() before
// every one of them, and a slot whose name ends in _data supplies the rows for the slot of the
// same name without the suffix.
class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Called by Qt Test before each test function, so no test depends on files or settings that an
    // earlier test left behind.
    void init();
    void everyCommandIsInTheWindow();
    void databaseMenuOrder();
    void commandsWithoutHandlerStayDisabled();
    void enablingFollowsConditions_data();
    void enablingFollowsConditions();
    void archivedModeShowsItsItems();
    void selectedOrderIsCheckedBeforeTheHandler();
    void orderCommandsRefuseWithoutSelection_data();
    void orderCommandsRefuseWithoutSelection();
    void failingCommandIsReportedOnce();
    void handOver_data();
    void handOver();
    void firstShowingRunsOnceAndStartsTheLoad();
    void positionIsRestored();
    void settingsShapeTheWindow_data();
    void settingsShapeTheWindow();
    void firstRunFillsNameAndCompany();
    void missingSettingsFileIsReported();
    void classicHeadersWrittenOnce();
    void undecidedDateOrderIsStored();
    void unwritableProfileEndsTheProgram();
    void gridsShowNoNumberedHeaders();

private:
    // Writes one key into the test profile on disk. Tests call it before constructing a window, so
    // the window reads the value.
    void setProfileValue(const QString &section, const QString &key, const QString &value);
};

void TstMainWindow::setProfileValue(const QString &section, const QString &key, const QString &value)
{
    // The path is built by plain concatenation, so AppDataFolder must end with a slash, as init()
    // sets it.
    IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    ini.writeString(section, key, value);
    // QVERIFY inside a void helper returns only from the helper. A failed save marks the test
    // failed, but the caller goes on running.
    QVERIFY(ini.save());
}

// Every row sets two profile values and expects three results. The date text and the number stored
// back in App().Settings follow from MediumDateFormat, and the price mask follows from
// ProductPriceDP.
void TstMainWindow::settingsShapeTheWindow_data()
{
    QTest::addColumn<QString>("dateSetting");
    QTest::addColumn<QString>("priceDP");
    QTest::addColumn<QString>("mediumFormat");
    QTest::addColumn<int>("storedDateSetting");
    QTest::addColumn<QString>("priceMask");
    // Prices: the totals' two places always, a third where a price has it.
    QTest::addRow("month first") << "0" << "3" << "mmm dd yyyy" << 0 << "#,##0.00#";
    // With 2 places, the mask has exactly the two fixed places, "#,##0.00", and no optional third
    // digit.
    QTest::addRow("day first") << "1" << "2" << "dd mmm yyyy" << 1 << "#,##0.00";
    // A date value outside 0 and 1 is kept as stored (7) while the text falls back to day first.
    // Zero price places yields "#,##0." as expected here.
    QTest::addRow("undefined value keeps day first") << "7" << "0" << "dd mmm yyyy" << 7 << "#,##0.";
}

// The comparisons run right after construction, with no show(), so the constructor itself must
// read these settings.
void TstMainWindow::settingsShapeTheWindow()
{
    QFETCH(QString, dateSetting);
    QFETCH(QString, priceDP);
    QFETCH(QString, mediumFormat);
    QFETCH(int, storedDateSetting);
    QFETCH(QString, priceMask);
    setProfileValue("Preferences", "MediumDateFormat", dateSetting);
    setProfileValue("Preferences", "ProductPriceDP", priceDP);
    TfrmMainKavelundPurvexa w;
    QCOMPARE(w.MediumDateFormatText, mediumFormat);
    QCOMPARE(App().Settings.MediumDateFormat, storedDateSetting);
    QCOMPARE(w.PriceMask, priceMask);
}

// A blank name and company plus an install.tmp file set up a first run. Showing the window opens
// the start-up wizard, which the test cancels. The window must then put fallback values in the
// profile.
void TstMainWindow::firstRunFillsNameAndCompany()
{
    RecordingMessageService messages;
    setProfileValue("Registration", "Name", "");
    setProfileValue("Registration", "Company", "");
    TestSupport::writeFile(App().AppDataFolder + "install.tmp", "x");
    TfrmMainKavelundPurvexa w;
    // The start-up wizard, closed at once with an empty name and company.
    QString wizard;
    // The handler is registered before show() because the wizard opens modally inside show().
    // Without it the test would block on the dialog.
    TestSupport::onNextModal([&](QDialog *d) {
        wizard = d->objectName();
        d->reject();
    });
    w.show();
    // The dialog is identified by its objectName, so this check does not depend on the wizard's
    // class.
    QCOMPARE(wizard, QString("TfrmStartupWizard"));
    QVERIFY(w.FirstRunFlag);
    // install.tmp is gone after the first run is handled.
    QVERIFY(!QFileInfo::exists(App().AppDataFolder + "install.tmp"));
    const IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    QCOMPARE(ini.readString("Registration", "Name"), QString("No Name"));
    QCOMPARE(ini.readString("Registration", "Company"), QString("No Company"));
    // Only the wizard's question before it closes unfinished.
    QCOMPARE(messages.texts(), QStringList{"Closing the Startup Wizard before it is complete will cause problems with "
                                           "Purvexa and may stop it from running.  Do you wish to close the Startup "
                                           "Wizard?"});
    // The copy address is the first account's, the paper follows the
    // currency, and the start-up load is told to add the default purchasers.
    QCOMPARE(App().Settings.UserCC, App().Settings.EmailAccounts[0].YourEmail);
    // The expected paper size is worked out from the system locale's currency symbol in the same
    // way, so the check holds whatever locale the machine uses.
    QCOMPARE(App().Settings.Size, PaperSizeForCurrency(QLocale::system().currencySymbol()));
    QCOMPARE(App().Settings.OrderPrintoutCompanyName, QString("No Company"));
    QVERIFY(!App().Settings.AddPurchasersAndPurchaseMethods);
}

// The profile is removed after construction but before show(). The constructor has already read
// it, and the first showing then finds it missing.
void TstMainWindow::missingSettingsFileIsReported()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    QFile::remove(App().AppDataFolder + "KavelundPurvexa.ini");
    w.show();
    // QStringList::value(0) returns an empty string when no message was recorded, so a missing
    // message fails the comparison instead of reading out of range.
    QCOMPARE(messages.texts().value(0),
             QString("Error in configuration data.#1\n\nThe Purvexa INI file could not be found.  You will now be "
                     "asked to re-enter your personal information."));
    // The first-run handling that follows writes a new file.
    QVERIFY(QFileInfo::exists(App().AppDataFolder + "KavelundPurvexa.ini"));
}

// With the flag at "0", the first start writes the two classic header files from the company
// details. Address2 is left unset, and the expected middle line joins only Address1 and Address3.
void TstMainWindow::classicHeadersWrittenOnce()
{
    setProfileValue("Preferences", "GeneratedDefaultClassicTemplateHeaders", "0");
    setProfileValue("Preferences", "CompanyAddress1", "1 High Street");
    setProfileValue("Preferences", "CompanyAddress3", "Old Town");
    setProfileValue("Preferences", "CompanyCity", "Ghent");
    setProfileValue("Preferences", "CompanyCountry", "Belgium");
    setProfileValue("Preferences", "CompanyTel", "555 0100");
    setProfileValue("Preferences", "CompanyWeb", "example.com");
    setProfileValue("Preferences", "OrderPrintoutCompanyName", "Test Company");
    const QString middle = App().DocumentsFolder + "ClassicReportHeaderMiddle.dat";
    const QString left = App().DocumentsFolder + "ClassicReportHeaderLeft.dat";
    {
        TfrmMainKavelundPurvexa w;
        w.show();
    }
    // The files use "\r\n" line ends. SkipEmptyParts drops the empty piece after the final line
    // break, so only real lines are compared.
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(middle)).split("\r\n", Qt::SkipEmptyParts),
             QStringList({"Test Company", "1 High Street, Old Town", "Ghent, Belgium"}));
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(left)).split("\r\n", Qt::SkipEmptyParts),
             QStringList({"Main Office:", "Tel: 555 0100", "Web: example.com"}));
    // The flag is now "1", which is what stops the second start below from writing the headers
    // again.
    QCOMPARE(IniFile(App().AppDataFolder + "KavelundPurvexa.ini").readString("Preferences", "GeneratedDefaultClassicTemplateHeaders"),
             QString("1"));

    // The user's own headers are not replaced at the next start.
    TestSupport::writeFile(middle, "Our own header\r\n");
    {
        TfrmMainKavelundPurvexa w;
        w.show();
    }
    // The file still holds only the text written above, so the second start did not touch it.
    QCOMPARE(QString::fromUtf8(TestSupport::readFile(middle)).split("\r\n", Qt::SkipEmptyParts), QStringList{"Our own header"});
}

// MediumDateFormat at -1 leaves the date order undecided. The window takes it from the system
// short date format through DateOrderOf, and the test computes the same value so it holds under
// any locale.
void TstMainWindow::undecidedDateOrderIsStored()
{
    setProfileValue("Preferences", "MediumDateFormat", "-1");
    const int order = DateOrderOf(QLocale::system().dateFormat(QLocale::ShortFormat));
    {
        TfrmMainKavelundPurvexa w;
        QCOMPARE(App().Settings.MediumDateFormat, order);
        // Order 0 maps to month first ("mmm dd yyyy"), and any other order maps to day first.
        QCOMPARE(w.MediumDateFormatText, order == 0 ? QString("mmm dd yyyy") : QString("dd mmm yyyy"));
        w.show();
        w.close();
    }
    // The value is read after the window is destroyed. The default of -1 means a key that was
    // never written fails the check, because -1 is what the test put in.
    QCOMPARE(IniFile(App().AppDataFolder + "KavelundPurvexa.ini").readInteger("Preferences", "MediumDateFormat", -1), order);
}

// The settings folder is made impossible to write, so the first showing must report the folder and
// end the program. Nothing else may run afterwards.
void TstMainWindow::unwritableProfileEndsTheProgram()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    // A settings folder that is a file cannot be written to.
    const QString blocked = QDir::homePath() + "/blocked";
    TestSupport::writeFile(blocked, "not a folder");
    // The folder is changed only after construction, so the constructor still read the real
    // profile that init() prepared.
    App().AppDataFolder = blocked + "/";
    w.show();
    // Exactly two messages: the error naming the folder, then the shutdown notice.
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages[0].icon, int(IconError));
    QVERIFY(messages.messages[0].text.contains(blocked + "/"));
    QVERIFY(messages.messages[1].text.contains("will now automatically shut down"));
    // Nothing else of the first showing ran.
    auto *loadTimer = w.findChild<QTimer *>("tmrLoadOrders");
    QVERIFY(loadTimer);
    // The order-load timer never started, which shows that the first showing stopped at the failed
    // write.
    QVERIFY(!loadTimer->isActive());
}

void TstMainWindow::init()
{
    // Both folders end with a slash because other code appends file names to them directly.
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    // Each test starts from the test profile alone.
    QFile::remove(App().AppDataFolder + "KavelundPurvexa.ini");
    TestSupport::writeTestProfile(App().AppDataFolder);
    // Resets App().ModalDepth so that no value left by an earlier test carries over into this one.
    App().ModalDepth = 0;
}

// Each entry of the Item or Submenu kind in every command table must resolve to an action in the
// window. Entries of other kinds are not looked up.
void TstMainWindow::everyCommandIsInTheWindow()
{
    TfrmMainKavelundPurvexa w;
    // The tables are functions. The loop takes their addresses and calls each in turn to get its
    // entries.
    for (auto table : {&MainMenuCommands, &MainToolbarCommands, &OrderTreePopupCommands, &EditButtonPopupCommands,
                       &SupplierListPopupCommands})
        for (const MainCommand &c : table())
            if (c.kind == MainCommand::Item || c.kind == MainCommand::Submenu)
                QVERIFY2(w.command(QLatin1String(c.name)), c.name);
    // A few captions and the checkable flag are spot-checked, beyond the check that each action
    // exists.
    QCOMPARE(w.command("tbiAddOrder")->text(), QString("New Order..."));
    QCOMPARE(w.command("tbiKavelundWebsite")->text(), QString("Visit the Purvexa Website..."));
    QVERIFY(w.command("tbiShowCompletedOrders")->isCheckable());
}

// Binding an empty function removes a command's handler. EnableCommands(true) must then leave that
// command disabled, together with the menu item that stands in for it.
void TstMainWindow::commandsWithoutHandlerStayDisabled()
{
    TfrmMainKavelundPurvexa w;
    w.EnableCommands(true);
    // A command whose handler is taken away, and its toolbar twin.
    w.bindCommand("tbiWebUpdate", {});
    QVERIFY(!w.command("tbiWebUpdate")->isEnabled());
    QVERIFY(!w.command("tbiMenuWebUpdate")->isEnabled());
    // TBItem1 keeps its handler and stays enabled, so only the unbound command was affected.
    QVERIFY(w.command("TBItem1")->isEnabled());
    // New Order has one, and so has its toolbar twin.
    QVERIFY(w.command("tbiAddOrder")->isEnabled());
    QVERIFY(w.command("tbiMenuNewOrder")->isEnabled());
    bool ran = false;
    // Rebinding enables the command at once, without another EnableCommands call, and the menu
    // twin follows it.
    w.bindCommand("tbiWebUpdate", [&] { ran = true; });
    QVERIFY(w.command("tbiWebUpdate")->isEnabled());
    // A twin item runs the command it stands for.
    QVERIFY(w.command("tbiMenuWebUpdate")->isEnabled());
    w.command("tbiMenuWebUpdate")->trigger();
    QVERIFY(ran);
}

// loaded is passed to EnableCommands. loadedOn is the expected state for commands that need the
// database, and changingOn is the expected state for commands that change it. For example,
// "archive open" keeps the database commands on but turns the changing ones off.
void TstMainWindow::enablingFollowsConditions_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("archive");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("loadedOn");
    QTest::addColumn<bool>("changingOn");
    QTest::addRow("before the load") << false << false << false << false << false;
    QTest::addRow("read-only before the load") << false << false << true << false << false;
    QTest::addRow("database open") << true << false << false << true << true;
    QTest::addRow("archive open") << true << true << false << true << false;
    QTest::addRow("read-only database") << true << false << true << true << false;
}

// Every checked command gets a handler first, so a disabled state can only come from the
// conditions under test and not from a missing handler.
void TstMainWindow::enablingFollowsConditions()
{
    QFETCH(bool, loaded);
    QFETCH(bool, archive);
    QFETCH(bool, readOnly);
    QFETCH(bool, loadedOn);
    QFETCH(bool, changingOn);
    TfrmMainKavelundPurvexa w;
    auto *suppliers = w.findChild<QListView *>("treeContactList");
    QVERIFY(suppliers);
    const QStringList changing = {"tbiAddOrder", "tbiDeleteOrder", "tbiDatabaseBackup", "tbiImport", "tbiLogIn",
                                  "tbiCancelOrder2"};
    const QStringList needsDatabase = {"tbiSalesReport", "tbiAuditLog", "tbiEditCustomerOrderBasics2", "tbsReports",
                                       "tbiMenuViewOrder"};
    const QStringList always = {"tbiCustomerOrderReport", "tbiCustomer", "tbiEditReceivedOrderItems"};
    for (const QString &name : changing + needsDatabase + always)
        w.bindCommand(name, [] {});
    // tbiCancelOrder2 in the changing list stands in for tbiCancelOrder, so that command needs a
    // handler too.
    w.bindCommand("tbiCancelOrder", [] {});
    w.ArchiveMode = archive;
    w.setDatabaseReadOnly(readOnly);
    // The archive flag and read-only state are set before EnableCommands, which works out the
    // enabled states from them.
    w.EnableCommands(loaded);
    for (const QString &name : changing)
        QVERIFY2(w.command(name)->isEnabled() == changingOn, qPrintable(name));
    for (const QString &name : needsDatabase)
        QVERIFY2(w.command(name)->isEnabled() == loadedOn, qPrintable(name));
    // A selected order is asked for when a command runs, never by disabling it.
    for (const QString &name : always)
        QVERIFY2(w.command(name)->isEnabled(), qPrintable(name));
    // The supplier list follows the loaded flag alone, whatever the archive and read-only state.
    QCOMPARE(suppliers->isEnabled(), loaded);
}

// Switching archive mode on and off must show or hide the archive toolbar item and flip the
// enabled state of the commands that change data. No further EnableCommands call is made after
// setArchiveMode.
void TstMainWindow::archivedModeShowsItsItems()
{
    TfrmMainKavelundPurvexa w;
    int closes = 0;
    for (const char *name : {"tbiAddOrder", "tbiEditOrder", "tbiImport", "tbiDatabaseBackup", "tbiArchiveDatabase",
                             "tbiOpenArchivedDatabase"})
        w.bindCommand(name, [] {});
    // The close handler is a counter that never leaves archive mode. This is why the item stays
    // checked after it runs.
    w.bindCommand("tbiCloseArchivedDatabase", [&closes] { ++closes; });
    w.EnableCommands(true);
    QAction *toolbarItem = w.command("tbiArchivedDatabaseOpen");
    QVERIFY(!toolbarItem->isVisible());
    QVERIFY(!w.command("tbiCloseArchivedDatabase")->isEnabled());

    // setArchiveMode both sets the mode and updates the item and the commands. Assigning
    // ArchiveMode directly, as in enablingFollowsConditions, does neither.
    w.setArchiveMode(true);
    QVERIFY(w.archiveMode());
    QVERIFY(toolbarItem->isVisible());
    QVERIFY(toolbarItem->isChecked());
    QVERIFY(toolbarItem->font().bold());
    QVERIFY(w.command("tbiCloseArchivedDatabase")->isEnabled());
    QVERIFY(w.command("tbiOpenArchivedDatabase")->isEnabled());
    for (const char *name : {"tbiAddOrder", "tbiEditOrder", "tbiImport", "tbiDatabaseBackup", "tbiArchiveDatabase"})
        QVERIFY2(!w.command(name)->isEnabled(), name);
    // The toolbar item closes the archive; not confirmed, it stays ticked.
    toolbarItem->trigger();
    QCOMPARE(closes, 1);
    QVERIFY(toolbarItem->isChecked());

    w.setArchiveMode(false);
    QVERIFY(!toolbarItem->isVisible());
    QVERIFY(!w.command("tbiCloseArchivedDatabase")->isEnabled());
    for (const char *name : {"tbiAddOrder", "tbiEditOrder", "tbiImport", "tbiDatabaseBackup", "tbiArchiveDatabase"})
        QVERIFY2(w.command(name)->isEnabled(), name);
}

// The Database menu is found as the QMenu among the objects associated with its first action. Its
// entries are listed by objectName, with "-" for each separator, and compared in order.
void TstMainWindow::databaseMenuOrder()
{
    TfrmMainKavelundPurvexa w;
    QMenu *menu = nullptr;
    // If the action sat in several menus, the last one found would be used.
    for (QObject *o : w.command("tbiRefreshDatabase")->associatedObjects())
        if (auto *m = qobject_cast<QMenu *>(o))
            menu = m;
    QVERIFY(menu);
    QStringList entries;
    for (QAction *a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(entries, (QStringList{"tbiRefreshDatabase", "-", "tbiArchiveDatabase", "tbiOpenArchivedDatabase",
                                   "tbiCloseArchivedDatabase", "-", "tbiDatabaseExport", "-", "tbiDatabaseBackup", "-",
                                   "tbiDatabaseRestore", "tbiRestoreLastDatabaseBackup"}));

    // The restore captions name the date of the file each would take.
    QFile::remove(App().DocumentsFolder + "KavelundPurvexa-Backup.mdb");
    // Captions are recomputed only when this is called, so it runs after each change to the backup
    // file.
    w.updateRestoreMenuCaptions();
    QCOMPARE(w.command("tbiDatabaseRestore")->text(), QStringLiteral("Restore your last Manual Database Backup..."));
    QFile backup(App().DocumentsFolder + "KavelundPurvexa-Backup.mdb");
    // A single byte is enough, because only the file's existence and date matter to the caption.
    QVERIFY(backup.open(QIODevice::WriteOnly) && backup.write("x") == 1);
    backup.close();
    w.updateRestoreMenuCaptions();
    QVERIFY2(w.command("tbiDatabaseRestore")->text().startsWith("Restore your last Manual Database Backup ("),
             qPrintable(w.command("tbiDatabaseRestore")->text()));
    QFile::remove(backup.fileName());
}

// Before any load no order is selected. Commands that check the selection themselves refuse with a
// message and never reach their handler, and both messages must appear.
void TstMainWindow::selectedOrderIsCheckedBeforeTheHandler()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    QStringList ran;
    for (const char *name : {"tbiCancelOrder", "tbiCustomer", "tbiCopyOrder"})
        w.bindCommand(name, [&ran, name] { ran << name; });
    w.EnableCommands(true);
    // A twin runs under the conditions of the command it stands for.
    w.command("tbiCancelOrder2")->trigger();
    w.command("tbiCustomer")->trigger();
    QCOMPARE(messages.texts(), QStringList({"Please select an Order first.", "Please select an Order first."}));
    // Copy asks for the right to add first, so its handler checks the selection.
    w.command("tbiCopyOrder1")->trigger();
    // Only the copy handler ran, because its selection check lives inside that handler and the
    // stub has none.
    QCOMPARE(ran, QStringList{"tbiCopyOrder"});

    // The selection is an order of the loaded list.
    TestDb::TempDatabase db(TestDb::TempDatabase::Sample);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    // useWindowSettings points the window's settings at the temporary database, and logInAndLoad
    // then opens it and loads its orders.
    QVERIFY(TestSupport::useWindowSettings(db.path()));
    QVERIFY(TestSupport::logInAndLoad(w));
    QVERIFY(w.selectedOrder());
    w.command("tbiCancelOrder2")->trigger();
    w.command("tbiCustomer")->trigger();
    // With an order selected, both commands reach their handlers. The message count stays at the
    // two from before.
    QCOMPARE(ran, QStringList({"tbiCopyOrder", "tbiCancelOrder", "tbiCustomer"}));
    QCOMPARE(messages.messages.size(), 2);
}

// One row per command, tagged with its name. Some rows name a twin item to show that the twin
// refuses the same way.
void TstMainWindow::orderCommandsRefuseWithoutSelection_data()
{
    QTest::addColumn<QString>("command");
    // Each command on the selected order once, by its own item or a twin.
    // Check-off Received Items is hidden while no order is shown.
    for (const char *name :
         {"tbiEditOrder", "tbiEditCustomerOrderBasics1", "tbiEditCustomerOrderOrderItems2",
          "tbiEditCustomerOrderSelectCustomer1", "tbiEditCustomerOrderProgressChart2", "tbiCustomer",
          "tbiMenuOrderOnHold", "tbiRemoveOrderOnHold", "tbiCancelOrder2", "tbiRestoreOrder", "tbiDeleteOrderPopup",
          "tbiSentEmailLog2", "tbiOrderUpdateRequest", "tbiCustomerOrderReportPopup", "tbiMenuViewOrder",
          // These ask for the right to add or for the printer first.
          "tbiCopyOrder1", "tbiConvertQuoteToOrder", "tbiToolbarPrintOrder"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

// An empty database gives a loaded window in which no order can be selected. Every command must
// refuse with the one message, and do nothing else.
void TstMainWindow::orderCommandsRefuseWithoutSelection()
{
    QFETCH(QString, command);
    RecordingMessageService messages;
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    TfrmMainKavelundPurvexa w;
    QVERIFY(TestSupport::useWindowSettings(db.path()));
    // Turns off the printer check so the print command reaches the selection check instead of
    // stopping at a printer prompt.
    App().Settings.DisableDefaultPrinterCheck = true;
    QVERIFY(TestSupport::logInAndLoad(w));
    QVERIFY(!w.selectedOrder());
    QAction *item = w.command(command);
    QVERIFY(item);
    // The item must be enabled, so that the refusal comes from running the command and not from
    // disabling it.
    QVERIFY(item->isEnabled());
    item->trigger();
    QCOMPARE(messages.texts(), QStringList{"Please select an Order first."});
    // Refused before the lock: the lock of a shared database leaves an audit row.
    QVERIFY(DbRows::auditDetails().isEmpty());
    QVERIFY(!QFileInfo::exists(db.folder() + "/KavelundPurvexa.lck"));
}

// A handler that throws must be caught by the command guard. Each run must show the problem report
// once, never a message box, and the command must stay usable afterwards.
void TstMainWindow::failingCommandIsReportedOnce()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    int runs = 0;
    w.bindCommand("tbiAddOrder", [&] {
        ++runs;
        throw std::runtime_error("disk full");
    });
    w.EnableCommands(true);
    // The twin item and the item itself both run it through the same guard,
    // and each failure opens the problem report once, in error mode.
    QStringList reports;
    // The report must be a TfrmExceptionHandler with btnExit showing. Only the text before
    // "\n\nPurvexa Information:" is kept, and section() returns the whole text if that marker is
    // missing.
    auto readReport = [&reports](QDialog *d) {
        auto *report = qobject_cast<TfrmExceptionHandler *>(d);
        QVERIFY(report);
        QVERIFY(report->btnExit->isVisible());
        reports << report->memErrorReport->toPlainText().section("\n\nPurvexa Information:", 0, 0);
        // The click ends the modal report so that trigger() can return.
        report->ElGraphicButton2->click();
    };
    // The handler is registered again before each trigger because each registration serves one
    // dialog.
    TestSupport::onNextModal(readReport);
    w.command("tbiMenuNewOrder")->trigger();
    TestSupport::onNextModal(readReport);
    w.command("tbiAddOrder")->trigger();
    // Two runs, one for each item, show that the menu twin runs the same handler through the same
    // guard.
    QCOMPARE(runs, 2);
    QCOMPARE(reports, (QStringList{"Error Information:\n\ndisk full", "Error Information:\n\ndisk full"}));
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(w.command("tbiAddOrder")->isEnabled());
}

// word is the text handed over by a second start, and result is what WMCopyData returns. Every
// non-empty text returns 22 and the empty text returns 0. actTimer says whether tmrNewOrderFromACT
// starts: only "actorder" starts it, with or without a dialog.
void TstMainWindow::handOver_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("modalOpen");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("actTimer");
    QTest::addRow("showkavelund") << "showkavelund" << false << 22 << false;
    QTest::addRow("actorder") << "actorder" << false << 22 << true;
    // Kept until the dialog has closed, then run.
    QTest::addRow("actorder under a dialog") << "actorder" << true << 22 << true;
    QTest::addRow("showkavelund under a dialog") << "showkavelund" << true << 22 << false;
    QTest::addRow("a plain second start") << "show yourself" << false << 22 << false;
    QTest::addRow("a plain second start under a dialog") << "show yourself" << true << 22 << false;
    QTest::addRow("other text") << "something" << false << 22 << false;
    QTest::addRow("empty text") << "" << false << 0 << false;
}

void TstMainWindow::handOver()
{
    QFETCH(QString, word);
    QFETCH(bool, modalOpen);
    QFETCH(int, result);
    QFETCH(bool, actTimer);
    TfrmMainKavelundPurvexa w;
    auto *newOrderTimer = w.findChild<QTimer *>("tmrNewOrderFromACT");
    QVERIFY(newOrderTimer);
    // The scope is held in an optional so it exists only for the dialog rows and lasts until the
    // test ends, covering the call.
    std::optional<ModalDialogScope> modal;
    if (modalOpen)
        modal.emplace();
    QCOMPARE(w.WMCopyData(word), result);
    QCOMPARE(newOrderTimer->isActive(), actTimer);
    // The window comes forward only for the three known words, and not while a dialog is open.
    QCOMPARE(w.isVisible(), !modalOpen && (word == "showkavelund" || word == "actorder" || word == "show yourself"));
}

// The first showing must prepare the charts and tabs, fill in the date, leave commands disabled
// and start the load through a timer, all of it only once. A second show() must repeat none of it.
void TstMainWindow::firstShowingRunsOnceAndStartsTheLoad()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    w.bindCommand("tbiAddOrder", [] {});
    auto *tabs = w.findChild<QTabBar *>("OrderTreeTabs");
    auto *today = w.findChild<QLabel *>("lblCurrentDay");
    QVERIFY(tabs);
    QVERIFY(today);
    // The spy counts startupLoadDue emissions, which arrive later from the event loop and not
    // inside show().
    QSignalSpy load(&w, &TfrmMainKavelundPurvexa::startupLoadDue);
    w.show();
    QVERIFY(w.ChartsReady);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QString("Quote Requests"));
    QVERIFY(tabs->height() > 0);
    // Disabled even though it has a handler, because commands wait for the load.
    QVERIFY(!w.command("tbiAddOrder")->isEnabled());
    QVERIFY(!today->text().isEmpty());
    // QTRY_COMPARE spins the event loop until the load signal has fired once.
    QTRY_COMPARE(load.count(), 1);
    w.EnableCommands(true);
    w.hide();
    w.show();
    // Showing again does not run the first showing's work (which disables commands).
    QVERIFY(w.command("tbiAddOrder")->isEnabled());
    auto *loadTimer = w.findChild<QTimer *>("tmrLoadOrders");
    QVERIFY(loadTimer);
    QVERIFY(!loadTimer->isActive());
    QCoreApplication::processEvents();
    // After the event loop runs again the count is still 1, so the second show queued no new load.
    QCOMPARE(load.count(), 1);
    QVERIFY(w.windowTitle().endsWith(" 4.0.0"));
}

// Closing the window saves its normal position, and the next window restores it while still
// opening maximised. A damaged entry is reported without stopping construction.
void TstMainWindow::positionIsRestored()
{
    {
        TfrmMainKavelundPurvexa w;
        // The window opens maximised.
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        w.show();
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(40, 50, 900, 700);
        // This waits, because the new geometry may only be applied once events are processed.
        QTRY_COMPARE(w.normalGeometry(), QRect(40, 50, 900, 700));
        w.close();
    }
    const IniFile ini(App().AppDataFolder + "KavelundPurvexa.ini");
    // NormPos is saved as left, top, right, bottom: 40+900 gives 940 and 50+700 gives 750.
    QCOMPARE(ini.readString("Position", "NormPos"), QString("40,50,940,750"));
    QCOMPARE(ini.readString("Position", "ShowCmd"), QString("1"));
    // The settings saved beside it are still there.
    QVERIFY(ini.valueExists("Preferences", "MediumDateFormat"));

    TfrmMainKavelundPurvexa again;
    QVERIFY(again.windowState() & Qt::WindowMaximized);
    // The second window opens maximised again, yet its normal geometry is the saved one.
    QCOMPARE(again.normalGeometry(), QRect(40, 50, 900, 700));

    // A damaged entry is reported and the window still opens.
    setProfileValue("Position", "NormPos", "40,50,wide");
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa damaged;
    QVERIFY(messages.texts().contains("An Error occurred while trying to restore the Purvexa Position information."));
}

namespace {

// The numbers Qt shows in a header section that was given no text.
bool numberedSections(const QHeaderView *header, const std::function<QString(int)> &textOf, QString &why)
{
    // A hidden header shows nothing, so it never counts as numbered.
    if (header->isHidden())
        return false;
    // Returns at the first section whose text is empty or equals its one-based position. For
    // example, section 0 with "" or "1" sets why to "section 0 shows \"1\"".
    for (int i = 0; i < header->count(); ++i) {
        const QString text = textOf(i);
        if (text.isEmpty() || text == QString::number(i + 1)) {
            why = QString("section %1 shows \"%2\"").arg(i).arg(text.isEmpty() ? QString::number(i + 1) : text);
            return true;
        }
    }
    return false;
}

} // namespace

// Every table view and tree widget in the shown window must have headers with real text. At least
// four table views must be found, so an empty search cannot pass.
void TstMainWindow::gridsShowNoNumberedHeaders()
{
    TfrmMainKavelundPurvexa w;
    w.show();
    // Grids of items and views over a model alike: what the header shows.
    const QList<QTableView *> tables = w.findChildren<QTableView *>();
    QVERIFY(tables.size() >= 4);
    for (QTableView *t : tables) {
        // why is filled only when a numbered section is found, and it is read only in the failure
        // message.
        QString why;
        const bool columns = numberedSections(t->horizontalHeader(), [t](int i) {
            return t->model()->headerData(i, Qt::Horizontal).toString();
        }, why);
        QVERIFY2(!columns, qPrintable(t->objectName() + ": " + why));
        const bool rows = numberedSections(t->verticalHeader(), [t](int i) {
            return t->model()->headerData(i, Qt::Vertical).toString();
        }, why);
        QVERIFY2(!rows, qPrintable(t->objectName() + ": " + why));
    }
    // Only the column header is checked for tree widgets, with the texts taken from headerItem().
    for (QTreeWidget *t : w.findChildren<QTreeWidget *>()) {
        QString why;
        const bool columns = numberedSections(t->header(), [t](int i) { return t->headerItem()->text(i); }, why);
        QVERIFY2(!columns, qPrintable(t->objectName() + ": " + why));
    }
}

// QTEST_MAIN creates the application object and runs the test slots. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
