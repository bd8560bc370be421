// The order reminder entries of the real main window: the Order Reminders
// menu, the toolbar button and its drop-down, all enabled once the window
// enables its commands; the window's alert timer raising the data folder's
// due reminders only then; and "Add a new Order Reminder..." adding to the
// head of the list and the file without showing the Manage window.

#include "core/appglobals.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "reference/forms/activityreminders.h"
#include "reference/forms/addactivity.h"
#include "reference/forms/referenceservices.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolBar>

namespace {

const QDateTime Now(QDate(2026, 3, 10), QTime(9, 30));

} // namespace

class TstMainWindowReminders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void entriesAndDropDown();
    void alertTimerOnceTheDataIsLoaded();
    void addFromTheMenu();

private:
    // Path of the saved reminders file in the documents folder. init deletes it before each test,
    // so every window starts with no saved reminders unless a test writes the file first.
    QString file() const { return App().DocumentsFolder + QStringLiteral("ActivitiesList.tal"); }

    // Made fresh in init and destroyed in cleanup, so no database or recorded messages carry over
    // from one test to the next.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Records the texts of the messages the program shows. addFromTheMenu expects it to stay
    // empty.
    std::unique_ptr<RecordingMessageService> messages_;
};

void TstMainWindowReminders::init()
{
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    // Removing the file is what lets addFromTheMenu see the starter reminder and no file on disk.
    QFile::remove(file());
    TestSupport::writeTestProfile(App().AppDataFolder);
    // Starts each test with no modal window counted, so the ModalDialogOpen checks mean something.
    App().ModalDepth = 0;
    // Turns on the desktop alerts that alertTimerOnceTheDataIsLoaded expects the timer to raise.
    App().Settings.EnableActivityReminderDesktopAlerts = true;
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Fixes the clock at Now, so a reminder's AlarmDate is compared against a known time. cleanup
    // gives the clock an empty date-time again.
    Clock::setNow(Now);
}

void TstMainWindowReminders::cleanup()
{
    Clock::setNow(QDateTime());
    messages_.reset();
    db_.reset();
}

void TstMainWindowReminders::entriesAndDropDown()
{
    TfrmMainKavelundPurvexa w;
    const QStringList entries{"tbsMenuActivities", "tbiMenuManageActivities", "tbiMenuAddActivity",
                              "tbsActivities", "tbiManageActivities", "tbiAddActivity"};
    // Closed until the data is loaded: the submenu and the toolbar button.
    for (const char *name : {"tbsMenuActivities", "tbsActivities"})
        QVERIFY2(!w.command(name)->isEnabled(), qPrintable(name));
    // Only this call enables the six entries. Before it, the two containers were checked to be
    // disabled.
    w.EnableCommands(true);
    for (const QString &name : entries)
        QVERIFY2(w.command(name)->isEnabled(), qPrintable(name));
    QCOMPARE(w.command("tbiMenuManageActivities")->text(), QStringLiteral("Manage Order Reminders..."));
    QCOMPARE(w.command("tbiMenuAddActivity")->text(), QStringLiteral("Add a new Order Reminder..."));
    QMenu *dropDown = w.command("tbsActivities")->menu();
    QVERIFY(dropDown);
    // The list compares QAction pointers, so the drop-down must hold the very same toolbar
    // actions, Manage first and then Add.
    QCOMPARE(dropDown->actions(), (QList<QAction *>{w.command("tbiManageActivities"), w.command("tbiAddActivity")}));
}

void TstMainWindowReminders::alertTimerOnceTheDataIsLoaded()
{
    // The reminder's alarm is at 09:29, sixty seconds before the fixed 09:30, so it is already due
    // when the window checks it.
    auto due = std::make_shared<TActivity>();
    due->Subject = QStringLiteral("Bolts");
    due->Alarm = true;
    due->AlarmDate = Now.addSecs(-60);
    TOrderReminders saved(file());
    saved.list << due;
    // The file is written before the window is built, so the window loads this single reminder.
    QVERIFY(saved.SaveActivities());

    TfrmMainKavelundPurvexa w;
    auto *reminders = w.findChild<TActivityReminders *>();
    QVERIFY(reminders);
    QCOMPARE(reminders->list().size(), 1);
    // Before EnableCommands the reminder is loaded but the timer raises nothing.
    ReferenceServices::ActivityDesktopAlertTimer(&w);
    QVERIFY(reminders->OpenAlerts().empty());
    w.EnableCommands(true);
    // The same timer call after enabling raises exactly one alert, and its message ends with the
    // reminder's subject.
    ReferenceServices::ActivityDesktopAlertTimer(&w);
    QCOMPARE(reminders->OpenAlerts().size(), size_t(1));
    QCOMPARE(reminders->OpenAlerts().at(0).alert->message(), QStringLiteral("Click here to open - Bolts"));
}

void TstMainWindowReminders::addFromTheMenu()
{
    TfrmMainKavelundPurvexa w;
    w.EnableCommands(true);
    auto *reminders = w.findChild<TActivityReminders *>();
    // No file yet: the starter reminder, not written.
    QCOMPARE(reminders->list().size(), 1);
    QVERIFY(!QFile::exists(file()));
    QString title;
    bool modal = false;
    // The handler runs when the Add dialog opens. It records the dialog's title and whether a
    // modal was counted open at that moment, then fills in a subject and saves.
    TestSupport::onNextModal([&](QDialog *d) {
        title = d->windowTitle();
        modal = ModalDialogOpen();
        auto *dialog = qobject_cast<TfrmAddActivity *>(d);
        dialog->txtSubject->setText(QStringLiteral("Washers"));
        dialog->tbiSaveNew->trigger();
    });
    w.command("tbiMenuAddActivity")->trigger();
    QCOMPARE(title, QStringLiteral("Add Order Reminder"));
    QVERIFY(modal);
    QVERIFY(!ModalDialogOpen());
    // A separate reader reloads the file. It now holds two entries, the starter and the new one,
    // with Washers at index 0, so the new reminder went to the head of the list.
    TOrderReminders saved(file());
    saved.LoadActivities();
    QCOMPARE(saved.list.size(), 2);
    QCOMPARE(saved.list.at(0)->Subject, QStringLiteral("Washers"));
    // No message texts were recorded while adding.
    QCOMPARE(messages_->texts(), QStringList());
}

QTEST_MAIN(TstMainWindowReminders)
#include "tst_mainwindowreminders.moc"
