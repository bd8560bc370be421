/*
 * Tests for the main window TfrmMainKavelundPurvexa. They check that every command in the menu,
 * toolbar and popup tables exists as an action, and how EnableCommands works with handler binding
 * and ArchiveMode. They also cover how WMCopyData hands text to the window with and without an
 * open dialog, what the first show does, and how the window position is saved to and restored from
 * the ini file. init runs before every test and resets the shared App() state, so no test sees a
 * modal depth left by another.
 */
#include "core/appglobals.h"
#include "core/mainwindow/maincommands.h"
#include "core/mainwindow/mainwindow.h"

#include <QAction>
#include <QLabel>
#include <QTreeWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include "support/recordingmessageservice.h"

class TstMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyCommandIsInTheWindow();
    void commandsWithoutHandlerStayDisabled();
    void enableCommandsFollowsGroupsAndArchiveMode();
    void handOver_data();
    void handOver();
    void firstShowingRunsOnceAndStartsTheLoad();
    void positionIsRestored();
};

void TstMainWindow::init()
{
    // positionIsRestored later reads KavelundPurvexa.ini from this folder, so it must exist before
    // any window is built.
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    App().ModalDepth = 0;
}

void TstMainWindow::everyCommandIsInTheWindow()
{
    TfrmMainKavelundPurvexa w;
    // Only Item and Submenu entries must exist as actions; the tables' other kinds are skipped,
    // and a missing name is given as the failure message.
    for (auto table : {&MainMenuCommands, &MainToolbarCommands, &OrderTreePopupCommands, &EditButtonPopupCommands})
        for (const MainCommand &c : table())
            if (c.kind == MainCommand::Item || c.kind == MainCommand::Submenu)
                QVERIFY2(w.command(QLatin1String(c.name)), c.name);
    QCOMPARE(w.command("tbiAddOrder")->text(), QString("New Order..."));
    QCOMPARE(w.command("tbiKavelundWebsite")->text(), QString("Visit the Purvexa Website..."));
    QVERIFY(w.command("tbiShowCompletedOrders")->isCheckable());
}

void TstMainWindow::commandsWithoutHandlerStayDisabled()
{
    TfrmMainKavelundPurvexa w;
    w.EnableCommands(true);
    QVERIFY(!w.command("tbiAddOrder")->isEnabled());
    QVERIFY(w.command("TBItem1")->isEnabled());
    bool ran = false;
    // Binding a handler enables the command right away, with no further EnableCommands call.
    w.bindCommand("tbiAddOrder", [&] { ran = true; });
    QVERIFY(w.command("tbiAddOrder")->isEnabled());
    // A twin item runs the command it stands for.
    QVERIFY(w.command("tbiMenuNewOrder")->isEnabled());
    w.command("tbiMenuNewOrder")->trigger();
    QVERIFY(ran);
}

void TstMainWindow::enableCommandsFollowsGroupsAndArchiveMode()
{
    TfrmMainKavelundPurvexa w;
    for (const char *name : {"tbiAddOrder", "tbiDeleteOrder", "tbiDatabaseBackup", "tbiImport", "tbiSalesReport", "tbiAuditLog",
                             "tbiCustomerOrderReport", "tbiEditCustomerOrderBasics2"})
        w.bindCommand(name, [] {});
    // Passing false disables both command groups and the contact tree, but tbiCustomerOrderReport
    // is bound and belongs to neither group, so it stays enabled.
    w.EnableCommands(false);
    QVERIFY(!w.command("tbiAddOrder")->isEnabled());
    QVERIFY(!w.command("tbiSalesReport")->isEnabled());
    QVERIFY(!w.treeContactList->isEnabled());
    // Commands in neither group are not touched.
    QVERIFY(w.command("tbiCustomerOrderReport")->isEnabled());

    // In archive mode, re-enabling leaves the editing commands (add, delete, backup, import) off
    // while the report commands and the tbsReports submenu come back; clearing ArchiveMode brings
    // tbiAddOrder back.
    w.ArchiveMode = true;
    w.EnableCommands(true);
    for (const char *name : {"tbiAddOrder", "tbiDeleteOrder", "tbiDatabaseBackup", "tbiImport"})
        QVERIFY2(!w.command(name)->isEnabled(), name);
    for (const char *name : {"tbiSalesReport", "tbiAuditLog", "tbiEditCustomerOrderBasics2", "tbsReports"})
        QVERIFY2(w.command(name)->isEnabled(), name);
    QVERIFY(w.treeContactList->isEnabled());

    w.ArchiveMode = false;
    w.EnableCommands(true);
    QVERIFY(w.command("tbiAddOrder")->isEnabled());
}

void TstMainWindow::handOver_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("modalOpen");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("actTimer");
    // WMCopyData returns 22 for any non-empty text and 0 for empty text. Only "actorder" with no
    // dialog open starts tmrNewOrderFromACT.
    QTest::addRow("showkavelund") << "showkavelund" << false << 22 << false;
    QTest::addRow("actorder") << "actorder" << false << 22 << true;
    QTest::addRow("actorder under a dialog") << "actorder" << true << 22 << false;
    QTest::addRow("showkavelund under a dialog") << "showkavelund" << true << 22 << false;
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
    // The optional keeps the ModalDialogScope alive until the test ends, so a dialog counts as
    // open during WMCopyData.
    std::optional<ModalDialogScope> modal;
    if (modalOpen)
        modal.emplace();
    QCOMPARE(w.WMCopyData(word), result);
    QCOMPARE(w.tmrNewOrderFromACT->isActive(), actTimer);
    // The window is shown only for the two known words, and only when no dialog is open.
    QCOMPARE(w.isVisible(), !modalOpen && (word == "showkavelund" || word == "actorder"));
}

void TstMainWindow::firstShowingRunsOnceAndStartsTheLoad()
{
    RecordingMessageService messages;
    TfrmMainKavelundPurvexa w;
    w.bindCommand("tbiAddOrder", [] {});
    QSignalSpy load(&w, &TfrmMainKavelundPurvexa::startupLoadDue);
    // The first show sets ChartsReady, disables commands, fills lblCurrentDay and emits
    // startupLoadDue. The signal arrives later, hence QTRY_COMPARE.
    w.show();
    QVERIFY(w.ChartsReady);
    QVERIFY(!w.command("tbiAddOrder")->isEnabled());
    QVERIFY(!w.lblCurrentDay->text().isEmpty());
    QTRY_COMPARE(load.count(), 1);
    w.EnableCommands(true);
    w.hide();
    w.show();
    // Showing again does not run the first showing's work (which disables commands).
    QVERIFY(w.command("tbiAddOrder")->isEnabled());
    // Waiting gives a second, wrongly queued startupLoadDue time to arrive before the count is
    // checked.
    QTest::qWait(50);
    QCOMPARE(load.count(), 1);
    QVERIFY(w.windowTitle().endsWith(" 4.0.0"));
}

void TstMainWindow::positionIsRestored()
{
    {
        TfrmMainKavelundPurvexa w;
        w.show();
        // Leaving any maximized or minimized state first makes setGeometry apply to the window
        // itself.
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(40, 50, 900, 700);
        QTest::qWait(20);
        // The window is destroyed at the end of this block. The ini file must then hold a
        // [Position] section with Width=900, and a new window has 900x700 before it is shown.
        w.close();
    }
    QFile f(App().AppDataFolder + "KavelundPurvexa.ini");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray ini = f.readAll();
    QVERIFY(ini.contains("[Position]"));
    QVERIFY(ini.contains("Width=900"));
    TfrmMainKavelundPurvexa again;
    QCOMPARE(again.geometry().width(), 900);
    QCOMPARE(again.geometry().height(), 700);
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
