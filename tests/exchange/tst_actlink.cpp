// The contact manager's link: the program's two commands written on a
// scripted contact manager (views, Tools menus, command lines and icons),
// written again over an existing link, failures of single views reported
// one by one, a missing icon file, a contact manager that is not installed,
// and the link removed again.

#include "exchange/actlink.h"
#include "support/fakecontactmanager.h"
#include "support/recordingmessageservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks the routines that write and remove the contact manager's link against a scripted
// FakeContactManager, then reads back the commands the fake holds and the message texts recorded
// in order. init gives each test a fresh temporary folder of empty program and icon files, a new
// recorder and a reset fake, so no test sees another's commands or messages. Tests call
// RegisterActLink, AddActCommand or DeregisterActLink and compare the exact message texts and the
// views each command landed on.
const QString Registered = QStringLiteral("The ACT! link has been registered successfully!\r\n\r\nPlease restart ACT! for "
                                          "your changes to take effect.");
const QString Deregistered = QStringLiteral("The ACT! link has been de-registered successfully!\r\n\r\nPlease restart "
                                            "ACT! for your changes to take effect.");
const QString NotInstalled = QStringLiteral(
    "Purvexa links with ACT!, which does not appear to be installed on this computer.  To enable this functionality, "
    "if ACT! is installed at a later date, choose the Menu Option \"Re-Register ACT! Link\".\r\n\r\nPlease note that "
    "Purvexa is not currently compatible with ACT! 7/2005/Premium.");

// Views 1 to 5. A fresh link puts the program's command on the toolbar and Tools menu of each of
// them. The failure messages below name view 1 as the contact view, 3 as the groups view and 5 as
// all calendar views.
const QSet<int> ContactToCalendars{1, 2, 3, 4, 5};

} // namespace

class TstActLink : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void registersBothCommandsOnAFreshContactManager();
    void registeringAgainKeepsTheProgramCommand();
    void failingViewsAreReportedOneByOne_data();
    void failingViewsAreReportedOneByOne();
    void missingFileIsReportedThenNotInstalled_data();
    void missingFileIsReportedThenNotInstalled();
    void notInstalled();
    void startupViewHasNoToolsMenuAndViewSixIsSilent();
    void deregisters_data();
    void deregisters();

private:
    // The program file and its folder in the temporary directory. The expected command lines and
    // icon paths below are built from these same two paths.
    ActProgram program() const { return {dir_->filePath("purvexa"), dir_->path()}; }

    // Held by pointer so that init can make a new folder for every test and cleanup can delete it
    // with its files.
    std::unique_ptr<QTemporaryDir> dir_;
    // Made anew in init, so each test compares only the messages of its own calls.
    std::unique_ptr<RecordingMessageService> messages_;
    FakeContactManager act_;
};

void TstActLink::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    // Empty files are enough here. The missing-file test only needs them to exist so that it can
    // delete one.
    for (const char *name : {"purvexa", "KavelundPurvexa_16_256.ico", "KavelundPurvexa_32_256.ico",
                             "KavelundPurvexa_neworder_16_256.ico"}) {
        QFile f(dir_->filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    messages_ = std::make_unique<RecordingMessageService>();
    // Starts commands, failingViews and installed from the fake's defaults again.
    act_ = FakeContactManager();
}

void TstActLink::cleanup()
{
    messages_.reset();
    dir_.reset();
}

void TstActLink::registersBothCommandsOnAFreshContactManager()
{
    // On an empty fake, registering gives exactly one message and two commands.
    RegisterActLink(&act_, program());
    QCOMPARE(messages_->texts(), QStringList{Registered});
    QCOMPARE(act_.commands.keys(), (QStringList{"New Purchase Order", "Purvexa"}));
    const FakeContactManager::Command &main = act_.commands.value("Purvexa");
    // The program's command runs the program with "showkavelund" and uses the 16 and 32 icons. The
    // order command runs it with "actorder", uses one icon for both sizes and appears only on view
    // 1.
    QCOMPARE(main.commandLine, dir_->filePath("purvexa") + " showkavelund");
    QCOMPARE(main.smallIcon, dir_->filePath("KavelundPurvexa_16_256.ico"));
    QCOMPARE(main.largeIcon, dir_->filePath("KavelundPurvexa_32_256.ico"));
    QCOMPARE(main.toolbar, ContactToCalendars);
    QCOMPARE(main.toolsMenu, ContactToCalendars);
    const FakeContactManager::Command &newOrder = act_.commands.value("New Purchase Order");
    QCOMPARE(newOrder.commandLine, dir_->filePath("purvexa") + " actorder");
    QCOMPARE(newOrder.smallIcon, dir_->filePath("KavelundPurvexa_neworder_16_256.ico"));
    QCOMPARE(newOrder.largeIcon, newOrder.smallIcon);
    QCOMPARE(newOrder.toolbar, QSet<int>{1});
    QCOMPARE(newOrder.toolsMenu, QSet<int>{1});
}

// Registering again leaves the program's command as it was: old path, old icons and the views the
// user chose. Only the order command is rewritten, with the current folder, and its toolbar {1, 2}
// shrinks back to {1}.
void TstActLink::registeringAgainKeepsTheProgramCommand()
{
    // A link written by an older copy in another folder, the program's
    // command moved by the user to the contact view only.
    act_.commands.insert("Purvexa", {"/old/purvexa showkavelund", "/old/a.ico", "/old/b.ico", {1}, {1}});
    act_.commands.insert("New Purchase Order", {"/old/purvexa actorder", "/old/c.ico", "/old/c.ico", {1, 2}, {1}});
    RegisterActLink(&act_, program());
    QCOMPARE(messages_->texts(), QStringList{Registered});
    const FakeContactManager::Command &main = act_.commands.value("Purvexa");
    QCOMPARE(main.commandLine, QStringLiteral("/old/purvexa showkavelund"));
    QCOMPARE(main.toolbar, QSet<int>{1});
    QCOMPARE(main.toolsMenu, QSet<int>{1});
    // "New Purchase Order" is written afresh, on the contact view alone.
    const FakeContactManager::Command &newOrder = act_.commands.value("New Purchase Order");
    QCOMPARE(newOrder.commandLine, dir_->filePath("purvexa") + " actorder");
    QCOMPARE(newOrder.toolbar, QSet<int>{1});
    QCOMPARE(newOrder.toolsMenu, QSet<int>{1});
}

void TstActLink::failingViewsAreReportedOneByOne_data()
{
    QTest::addColumn<QList<int>>("failing");
    QTest::addColumn<QStringList>("expected");
    // View 1 fails twice per addition kind because both commands are placed on it. Views 3 and 5
    // fail once each, because only the program's command goes there. Either way the success
    // message still ends the list.
    QTest::addRow("contact view")
        << QList<int>{1}
        << QStringList{"ACT! Registration Failed:  Toolbar addition - Contact View",
                       "ACT! Registration Failed:  Tools Menu addition - Contact View",
                       "ACT! Registration Failed:  Toolbar addition - Contact View",
                       "ACT! Registration Failed:  Tools Menu addition - Contact View", Registered};
    QTest::addRow("groups and calendars")
        << QList<int>{3, 5}
        << QStringList{"ACT! Registration Failed:  Toolbar addition - Groups View",
                       "ACT! Registration Failed:  Tools Menu addition - Groups View",
                       "ACT! Registration Failed:  Toolbar addition - All Calendar Views",
                       "ACT! Registration Failed:  Tools Menu addition - All Calendar Views", Registered};
}

void TstActLink::failingViewsAreReportedOneByOne()
{
    QFETCH(QList<int>, failing);
    QFETCH(QStringList, expected);
    // The fake takes a set, so the fetched list is converted.
    act_.failingViews = QSet<int>(failing.cbegin(), failing.cend());
    RegisterActLink(&act_, program());
    QCOMPARE(messages_->texts(), expected);
    // The other views were written all the same.
    QCOMPARE(act_.commands.value("Purvexa").toolbar, ContactToCalendars - act_.failingViews);
}

// Each row deletes one of the three files the program's command needs. The order command's icon is
// not among them.
void TstActLink::missingFileIsReportedThenNotInstalled_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addRow("program") << "purvexa";
    QTest::addRow("small icon") << "KavelundPurvexa_16_256.ico";
    QTest::addRow("large icon") << "KavelundPurvexa_32_256.ico";
}

void TstActLink::missingFileIsReportedThenNotInstalled()
{
    QFETCH(QString, missing);
    // Also proves init created the file.
    QVERIFY(QFile::remove(dir_->filePath(missing)));
    RegisterActLink(&act_, program());
    // The path is shown with native separators, and NotInstalled follows it. Nothing is written,
    // not even the order command.
    QCOMPARE(messages_->texts(),
             (QStringList{"An error occurred while trying to Register the Purvexa command in ACT!.  \""
                              + QDir::toNativeSeparators(dir_->filePath(missing)) + "\" does not exist.",
                          NotInstalled}));
    QVERIFY(act_.commands.isEmpty());
}

void TstActLink::notInstalled()
{
    act_.installed = false;
    // An uninstalled fake and a null pointer each give the same NotInstalled message.
    RegisterActLink(&act_, program());
    RegisterActLink(nullptr, program());
    QCOMPARE(messages_->texts(), (QStringList{NotInstalled, NotInstalled}));
    QVERIFY(act_.commands.isEmpty());
}

void TstActLink::startupViewHasNoToolsMenuAndViewSixIsSilent()
{
    // Calls AddActCommand directly on views 0, 1 and 6 while 0 and 6 fail. Only view 0's toolbar
    // failure is reported, as the startup view. View 0 gets no Tools menu attempt and view 6 fails
    // without a message. The call still returns true, and the command ends on view 1 alone.
    act_.failingViews = {0, 6};
    QVERIFY(AddActCommand(&act_, ActProgramCommand(), {0, 1, 6}, program()));
    QCOMPARE(messages_->texts(), QStringList{"ACT! Registration Failed:  Toolbar addition - Startup View"});
    QCOMPARE(act_.commands.value("Purvexa").toolbar, QSet<int>{1});
    QCOMPARE(act_.commands.value("Purvexa").toolsMenu, QSet<int>{1});
}

void TstActLink::deregisters_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QList<int>>("failing");
    QTest::addColumn<QStringList>("expected");
    QTest::addRow("removed") << true << QList<int>{} << QStringList{Deregistered};
    // Only the calendar views fail here, and each failure gives one message per addition kind. The
    // texts must match word for word, including "All Calendar View".
    QTest::addRow("calendars fail")
        << true << QList<int>{5}
        << QStringList{"ACT! De-Registration Failed:  Toolbar addition - All Calendar View",
                       "ACT! De-Registration Failed:  Tools Menu addition - All Calendar View", Deregistered};
    // When the contact manager is not installed, a single error is shown and no success message
    // follows.
    QTest::addRow("not installed") << false << QList<int>{}
                                   << QStringList{"An error occurred while de-registering the \"Purvexa\" link in "
                                                  "ACT!."};
}

void TstActLink::deregisters()
{
    QFETCH(bool, installed);
    QFETCH(QList<int>, failing);
    QFETCH(QStringList, expected);
    // A link is registered first and its messages are cleared, so only the removal's messages are
    // compared.
    RegisterActLink(&act_, program());
    messages_->messages.clear();
    act_.installed = installed;
    act_.failingViews = QSet<int>(failing.cbegin(), failing.cend());
    DeregisterActLink(&act_);
    QCOMPARE(messages_->texts(), expected);
    // The commands are gone exactly when the contact manager is installed. Otherwise the
    // registered ones stay.
    QCOMPARE(act_.commands.isEmpty(), installed);
}

QTEST_GUILESS_MAIN(TstActLink)
#include "tst_actlink.moc"
