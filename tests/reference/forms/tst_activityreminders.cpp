// The order reminder windows and desktop alerts: the alert timer holding back
// before the data is loaded, with the alerts off and while a dialog is open
// (raising as soon as it closes); the alerts' texts and buttons and what each
// writes; the Manage window's add, edit, delete, tick, snooze and report,
// each written to the file at once; the Add dialog's checks; the lock around
// add and edit; the close after half an hour of no mouse movement; and a
// file that could not be read whole, which no window writes over.

#include "core/appglobals.h"
#include "core/textcontrast.h"
#include "core/translation.h"
#include "platform/clock.h"
#include "platform/wholefile.h"
#include "reference/forms/activityreminders.h"
#include "reference/forms/addactivity.h"
#include "reference/forms/manageactivities.h"
#include "support/commandfixture.h"
#include "support/dbrows.h"
#include "support/forms/fakereferencehost.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

namespace {

// The fixed "now" every test sets through Clock::setNow. Alarm, due and completed times then
// compare exactly, and date texts in the expected strings follow from it.
const QDateTime Now(QDate(2026, 3, 10), QTime(9, 30));

// Builds a due-alarm reminder. alarmMinutesAgo is subtracted from Now, so a negative value puts
// the alarm ahead: -60 is an hour after Now and not yet due. Due is dueDays after Now, and
// allocation is a day before it.
TActivityPtr reminder(const QString &subject, int alarmMinutesAgo, int dueDays = 2)
{
    auto a = std::make_shared<TActivity>();
    a->Subject = subject;
    a->Alarm = true;
    a->AlarmDate = Now.addSecs(-60 * alarmMinutesAgo);
    a->DueDate = Now.addDays(dueDays);
    a->AllocatedDate = Now.addDays(-1);
    a->Status = QStringLiteral("Not Started");
    a->Priority = QStringLiteral("Normal");
    a->Type = QStringLiteral("Order");
    return a;
}

// Returns an empty array when the file cannot be opened. Tests compare bytes before and after to
// prove nothing was written.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Tests the reminder controller, its desktop alerts, the Manage window and the Add/Edit dialog
// against a real reminders file and a fake host.
class TstActivityReminders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bindsItsCommands();
    void alertTimerHoldsBack();
    void alertTimerWaitsForTheDialog();
    void alertLooksAndSits();
    void alertInTheLanguage_data();
    void alertInTheLanguage();
    void alertSpeaksTheLanguage_data();
    void alertSpeaksTheLanguage();
    void alertButtons_data();
    void alertButtons();
    void alertMessageOpensTheWindow();
    void addFromTheMenuWritesTheFile();
    void addAndEditTakeTheLock();
    void windowAddsAtTheHead();
    void eachWindowHasItsDefaultButton();
    void editingACompletedReminderKeepsItsDate();
    void deleteAsksAndWrites_data();
    void deleteAsksAndWrites();
    void tickAfterSortingCompletesThatReminder();
    void windowSnooze();
    void reportNeedsReminders();
    void dialogChecks();
    void closesAfterHalfAnHourIdle();
    void fileNotReadWholeIsNeverWritten_data();
    void fileNotReadWholeIsNeverWritten();
    void windowThatChangedNothingWritesNothing();

private:
    // A file of reminders, then the reminders of the window read from it.
    void start(const TActivityList &list);
    // Reloads the file with a separate TOrderReminders, so checks see what was written to disk,
    // not the controller's list in memory.
    TActivityList saved() const;

    // Supplies the fake host with its settings, services and shared-database state, the recorded
    // messages and queued answers, the test database, and the file, lock and notice paths.
    std::unique_ptr<CommandFixtureOf<FakeReferenceHost>> f_;
    std::unique_ptr<QWidget> owner_;
    // The controller under test. start() or the test itself builds it after the file is in place,
    // because it reads the file when constructed.
    std::unique_ptr<TActivityReminders> reminders_;
    QString path_;
    // Returned by the commandsEnabled seam. alertTimerHoldsBack sets it false to stop alerts.
    bool enabled_ = true;
    // Counts calls of the bringMainWindowToFront seam.
    int fronts_ = 0;
};

void TstActivityReminders::init()
{
    f_ = std::make_unique<CommandFixtureOf<FakeReferenceHost>>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    path_ = f_->file(QStringLiteral("ActivitiesList.tal"));
    // No dialog is counted as open at the start. Alerts hold back while one is.
    App().ModalDepth = 0;
    App().DecimalSeparator = QLatin1Char('.');
    // These settings feed expected values. The default duration of seven reappears as the stored
    // Duration, and the user name becomes AllocatedBy.
    App().Settings.EnableActivityReminderDesktopAlerts = true;
    App().Settings.DefaultActivityDuration = 7;
    App().Settings.MediumDateFormat = 1;
    App().Settings.Name = QStringLiteral("Anna");
    Clock::setNow(Now);
    enabled_ = true;
    fronts_ = 0;
    owner_ = std::make_unique<QWidget>();
}

void TstActivityReminders::cleanup()
{
    // The read fault is cleared first, so nothing after this line reads through a fault left by
    // fileNotReadWholeIsNeverWritten.
    SetReadFaultForTesting({});
    // The controller goes before owner_, the widget it was built with.
    reminders_.reset();
    owner_.reset();
    Clock::setNow(QDateTime());
    App().ModalDepth = 0;
    f_.reset();
}

// SaveActivities writes the list. The controller then reads it from path_, and the size check
// proves every reminder came back.
void TstActivityReminders::start(const TActivityList &list)
{
    TOrderReminders file(path_);
    file.list = list;
    QVERIFY(file.SaveActivities());
    // Only the two hooks the tests watch are replaced. Both lambdas use this test object's fields.
    TActivityReminders::Seams seams;
    seams.commandsEnabled = [this] { return enabled_; };
    seams.bringMainWindowToFront = [this] { ++fronts_; };
    reminders_ = std::make_unique<TActivityReminders>(owner_.get(), f_->host, f_->host.services, seams, path_);
    QCOMPARE(reminders_->list().size(), list.size());
}

TActivityList TstActivityReminders::saved() const
{
    TOrderReminders file(path_);
    file.LoadActivities();
    return file.list;
}

void TstActivityReminders::bindsItsCommands()
{
    // Exactly the two commands are bound, in this order.
    InstallReminderCommands(f_->host);
    QCOMPARE(f_->host.boundCommands, (QStringList{"tbiManageActivities", "tbiAddActivity"}));
}

// The timer raises alerts only when commands are enabled and alerts are switched on. When it
// raises one, it raises it once per alarm.
void TstActivityReminders::alertTimerHoldsBack()
{
    start({reminder("Bolts", 5)});
    // With commands disabled, the run raises nothing.
    enabled_ = false;
    reminders_->tmrActivityDesktopAlertTimer();
    QVERIFY(reminders_->OpenAlerts().empty());
    enabled_ = true;
    // With alerts switched off, nothing is raised and nothing is kept waiting, unlike the
    // open-dialog case below.
    App().Settings.EnableActivityReminderDesktopAlerts = false;
    reminders_->tmrActivityDesktopAlertTimer();
    QVERIFY(reminders_->OpenAlerts().empty());
    QVERIFY(!reminders_->waiting());
    App().Settings.EnableActivityReminderDesktopAlerts = true;
    reminders_->tmrActivityDesktopAlertTimer();
    QCOMPARE(reminders_->OpenAlerts().size(), size_t(1));
    // One alert per alarm: the next run raises no second one.
    reminders_->tmrActivityDesktopAlertTimer();
    QCOMPARE(reminders_->OpenAlerts().size(), size_t(1));
}

void TstActivityReminders::alertTimerWaitsForTheDialog()
{
    start({reminder("Bolts", 5)});
    {
        // Marks a dialog as open for this block. The timer then sets waiting instead of raising.
        ModalDialogScope dialog;
        reminders_->tmrActivityDesktopAlertTimer();
        QVERIFY(reminders_->OpenAlerts().empty());
        QVERIFY(reminders_->waiting());
        // The retry comes round while the dialog is still open: still nothing.
        auto *retry = reminders_->findChild<QTimer *>(QStringLiteral("tmrActivityAlertRetry"));
        // The retry timer is found by object name. The test fails here if it does not exist.
        QVERIFY(retry);
        QSignalSpy retried(retry, &QTimer::timeout);
        // Waits up to five seconds for the retry to fire at least once while the dialog is still
        // counted as open.
        QTRY_VERIFY_WITH_TIMEOUT(!retried.isEmpty(), 5000);
        QVERIFY(reminders_->OpenAlerts().empty());
        QVERIFY(reminders_->waiting());
    }
    // As soon as the dialog has closed, without waiting for the next minute.
    QTRY_COMPARE_WITH_TIMEOUT(reminders_->OpenAlerts().size(), size_t(1), 10000);
    // The waiting alert is raised and shown once the block ends and the dialog count drops, within
    // ten seconds.
    QVERIFY(reminders_->OpenAlerts().front().alert->isVisible());
    QVERIFY(!reminders_->waiting());
}

void TstActivityReminders::alertLooksAndSits()
{
    // Alarms 5 and 1 minute before Now are due. The one at -5 is five minutes ahead, so two alerts
    // come up.
    start({reminder("Bolts", 5), reminder("Toner", 1), reminder("Later", -5)});
    // Called directly, without the timer's checks on enabled commands and settings.
    reminders_->RaiseActivityAlerts();
    const auto &alerts = reminders_->OpenAlerts();
    QCOMPARE(alerts.size(), size_t(2));
    TDesktopAlert *first = alerts.at(0).alert.get();
    // The header carries the day of Now in the medium date format; the message carries the
    // subject.
    QCOMPARE(first->header(), QStringLiteral("Order Reminder - 10 Mar 2026"));
    QCOMPARE(first->message(), QStringLiteral("Click here to open - Bolts"));
    QCOMPARE(alerts.at(1).alert->message(), QStringLiteral("Click here to open - Toner"));
    QStringList buttons;
    // The close box is left out, leaving the four action buttons in their order.
    for (QPushButton *b : first->findChildren<QPushButton *>())
        if (b != first->closeButton())
            buttons << b->text();
    QCOMPARE(buttons, (QStringList{"Open", "Complete", "Snooze 1 Hr", "Snooze 24 Hrs"}));
    // Shown without taking the focus, stacked at the bottom right of the
    // screen's available area.
    QVERIFY(first->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(first->windowFlags() & Qt::FramelessWindowHint);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(area.contains(first->geometry()));
    // The right edge is within 20 pixels of the available area's right edge.
    QVERIFY(first->geometry().right() > area.right() - 20);
    // The second alert sits wholly above the first: alerts stack upward.
    QVERIFY(alerts.at(1).alert->geometry().bottom() < first->geometry().top());
}

void TstActivityReminders::alertInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("open");
    QTest::addRow("English") << 1 << "Order Reminder - 10 Mar 2026" << "Click here to open - Bolts" << "Open";
    QTest::addRow("German") << 8 << QString::fromUtf8("Bestellerinnerung - 10. M\u00e4rz 2026")
                            << QString::fromUtf8("Hier klicken, um \u201eBolts\u201c zu \u00f6ffnen")
                            << QString::fromUtf8("\u00d6ffnen");
    QTest::addRow("French") << 7 << "Rappel de commande - 10 mars 2026" << "Cliquez ici pour ouvrir \u00ab Bolts \u00bb"
                            << "Ouvrir";
}

void TstActivityReminders::alertInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, header);
    QFETCH(QString, message);
    QFETCH(QString, open);
    // The language is set before the controller is built, and the alert is raised under it.
    QVERIFY(SetDictionaryLanguage(language));
    start({reminder("Bolts", 5)});
    reminders_->RaiseActivityAlerts();
    // Texts are taken before English is restored. A failing QCOMPARE returns at once, so restoring
    // afterwards would leave later tests in another language. The raised guard avoids at(0) on an
    // empty list.
    const bool raised = !reminders_->OpenAlerts().empty();
    const QString shown = raised ? reminders_->OpenAlerts().at(0).alert->header() : QString();
    const QString said = raised ? reminders_->OpenAlerts().at(0).alert->message() : QString();
    const QPushButton *opens = raised ? reminders_->OpenAlerts().at(0).alert->findChild<QPushButton *>(QStringLiteral("btnOpen"))
                                      : nullptr;
    const QString opensReads = opens ? opens->text() : QString();
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(shown, header);
    // One sentence of the language, the subject where its word order puts it.
    QCOMPARE(said, message);
    // The button opens the reminder, not a PDF.
    QCOMPARE(opensReads, open);
}

void TstActivityReminders::alertSpeaksTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("close");
    QTest::addRow("English") << int(LanguageEnglish) << "Close";
    QTest::addRow("German") << 8 << "Schlie\u00dfen";
    QTest::addRow("French") << 7 << "Fermer";
}

void TstActivityReminders::alertSpeaksTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, close);
    start({reminder("Bolts", 5)});
    // Set after the controller was built, but before raising. The alert's texts come from the
    // language active when it is raised.
    QVERIFY(SetDictionaryLanguage(language));
    reminders_->RaiseActivityAlerts();
    // Restored before the checks, for the same reason as in alertInTheLanguage.
    SetDictionaryLanguage(LanguageEnglish);
    TDesktopAlert *alert = reminders_->OpenAlerts().at(0).alert.get();
    // The close box is read out, and tipped, in the language.
    QCOMPARE(alert->closeButton()->accessibleName(), close);
    QCOMPARE(alert->closeButton()->toolTip(), close);
}

void TstActivityReminders::alertButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QDateTime>("alarm");
    // Complete leaves the alarm where it was, two hours before Now, to match the 120 minutes given
    // in alertButtons.
    QTest::addRow("complete") << "btnComplete" << true << true << Now.addSecs(-7200);
    // The alert's snooze counts from the click's now: Now plus an hour, not the alarm's time plus
    // an hour as the window's snooze does.
    QTest::addRow("snooze an hour") << "btnSnoozeHour" << true << false << Now.addSecs(3600);
    QTest::addRow("snooze a day") << "btnSnoozeDay" << true << false << Now.addDays(1);
    // The close box snoozes an hour but leaves the file as it was.
    QTest::addRow("close box") << "btnClose" << false << false << Now.addSecs(3600);
}

void TstActivityReminders::alertButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, written);
    QFETCH(bool, completed);
    QFETCH(QDateTime, alarm);
    // An alarm two hours old, so an hour's snooze from now lands in the future.
    start({reminder("Bolts", 120)});
    // Taken before any click, so the close-box row can prove the file kept its bytes.
    const QByteArray before = readFile(path_);
    reminders_->RaiseActivityAlerts();
    TDesktopAlert *alert = reminders_->OpenAlerts().at(0).alert.get();
    auto *b = alert->findChild<QPushButton *>(button);
    QVERIFY(b);
    Clock::setNow(Now); // the click's "now"
    b->click();
    // Every button hides the alert.
    QVERIFY(!alert->isVisible());
    const TActivity &a = *reminders_->list().at(0);
    QCOMPARE(a.Completed, completed);
    QCOMPARE(a.AlarmDate, alarm);
    // AlertShown is cleared after every button. The empty next run then comes from the new state:
    // completed, or an alarm moved ahead.
    QCOMPARE(a.AlertShown, false);
    if (written) {
        const TActivityList file = saved();
        QCOMPARE(file.at(0)->Completed, completed);
        QCOMPARE(file.at(0)->AlarmDate, alarm);
    } else {
        QCOMPARE(readFile(path_), before);
    }
    // The used alert stays until the next run frees it; nothing is due again.
    QCOMPARE(reminders_->OpenAlerts().size(), size_t(1));
    reminders_->RaiseActivityAlerts();
    QVERIFY(reminders_->OpenAlerts().empty());
}

void TstActivityReminders::alertMessageOpensTheWindow()
{
    start({reminder("Bolts", 5)});
    reminders_->RaiseActivityAlerts();
    TDesktopAlert *alert = reminders_->OpenAlerts().at(0).alert.get();
    QString shown;
    bool markedModal = false;
    // The handler runs on the next modal dialog. It records the title and whether the dialog
    // counted as open, then closes it.
    TestSupport::onNextModal([&](QDialog *d) {
        shown = d->windowTitle();
        markedModal = ModalDialogOpen();
        d->close();
    });
    // Clicking the message opens the Manage window modally, brings the main window forward once,
    // and hides the alert.
    QTest::mouseClick(alert->messageLabel(), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("Manage Order Reminders"));
    QVERIFY(markedModal);
    QVERIFY(!ModalDialogOpen());
    QCOMPARE(fronts_, 1);
    QVERIFY(!alert->isVisible());
    QCOMPARE(reminders_->list().at(0)->AlertShown, false);
}

void TstActivityReminders::addFromTheMenuWritesTheFile()
{
    // Its alarm is an hour ahead, so no alert of its own interferes.
    start({reminder("Bolts", -60)});
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmAddActivity *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Add Order Reminder"));
        QVERIFY(dialog->tbiSaveNew->isVisible());
        QVERIFY(!dialog->tbiSaveChanges->isVisible());
        // The new reminder is due a week after Now.
        QCOMPARE(dialog->dtpDueDate->date(), Now.date().addDays(7));
        QVERIFY(dialog->chkReminder->isChecked());
        dialog->txtSubject->setText(QStringLiteral("Washers"));
        // An alarm one minute ahead.
        dialog->dtpReminderDate->setDate(Now.date());
        dialog->dtpReminderTime->setTime(Now.time().addSecs(60));
        dialog->tbiSaveNew->trigger();
    });
    // Runs the Add command as the menu would.
    reminders_->tbiAddActivityClick();
    // The new reminder makes two. The file shows it at index 0, at the head.
    QCOMPARE(reminders_->list().size(), 2);
    const TActivityList file = saved();
    QCOMPARE(file.size(), 2);
    QCOMPARE(file.at(0)->Subject, QStringLiteral("Washers"));
    QCOMPARE(file.at(0)->AlarmDate, Now.addSecs(60));
    // AllocatedBy comes from the user name set in init. Duration comes from the default duration
    // set there.
    QCOMPARE(file.at(0)->AllocatedBy, QStringLiteral("Anna"));
    QCOMPARE(file.at(0)->Duration, 7);
    // Saving raised no message.
    QVERIFY(f_->messages.messages.isEmpty());
    // A minute later its alert comes.
    Clock::setNow(Now.addSecs(60));
    reminders_->tmrActivityDesktopAlertTimer();
    QCOMPARE(reminders_->OpenAlerts().size(), size_t(1));
    QCOMPARE(reminders_->OpenAlerts().at(0).alert->message(), QStringLiteral("Click here to open - Washers"));
}

void TstActivityReminders::addAndEditTakeTheLock()
{
    // With a shared database, add and edit hold the lock file while their dialog is open.
    f_->host.settings.SharedDatabase = true;
    f_->host.shared.MarkRefreshed();
    start({reminder("Bolts", -60)});
    bool lockedWhileOpen = false;
    TestSupport::onNextModal([&](QDialog *d) {
        lockedWhileOpen = QFile::exists(f_->lockPath());
        d->reject();
    });
    // A rejected dialog makes AddActivity and EditActivity return false, and the list stays at
    // one.
    QVERIFY(!reminders_->AddActivity(owner_.get()));
    QVERIFY(lockedWhileOpen);
    TestSupport::onNextModal([&](QDialog *d) { d->reject(); });
    QVERIFY(!reminders_->EditActivity(owner_.get(), reminders_->list().at(0)));
    // The lock is gone once both dialogs have closed.
    QVERIFY(!QFile::exists(f_->lockPath()));
    // Audit rows, but no update notice: nothing in the database changed.
    QCOMPARE(DbRows::auditDetails(), (QStringList{"Adding an Order Reminder", "Editing an Order Reminder"}));
    QVERIFY(!QFile::exists(f_->noticePath()));
    QCOMPARE(reminders_->list().size(), 1);
}

void TstActivityReminders::windowAddsAtTheHead()
{
    start({reminder("Bolts", -60)});
    // The window works on the controller's list and writes through it.
    TfrmManageActivities w(*reminders_);
    w.show();
    QCOMPARE(w.sgrdActivities->rowCount(), 1);
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmAddActivity *>(d);
        dialog->txtSubject->setText(QStringLiteral("Washers"));
        QTest::keyClick(dialog->txtSubject, Qt::Key_Return); // Enter saves
    });
    w.tbiAddActivity->trigger();
    QCOMPARE(w.sgrdActivities->rowCount(), 2);
    // The new row is at the top and selected, and the file has it first.
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColSubject)->text(), QStringLiteral("Washers"));
    QCOMPARE(w.SelectedIndex, 0);
    QCOMPARE(saved().at(0)->Subject, QStringLiteral("Washers"));
    // The idle watch is back on once the add command has finished.
    QVERIFY(w.IdleWatch);
}

namespace {
// The button a screen reader announces as the window's default.
QPushButton *defaultButton(QWidget *window)
{
    // Returns the first visible default button, or null if there is none.
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->isDefault() && b->isVisible())
            return b;
    return nullptr;
}
} // namespace

// The reminders window closes by its default button; the reminder dialog
// saves by its own.
void TstActivityReminders::eachWindowHasItsDefaultButton()
{
    start({reminder("Bolts", -60)});
    TfrmManageActivities w(*reminders_);
    w.show();
    QPushButton *close = defaultButton(&w);
    QVERIFY(close);
    QCOMPARE(close->text(), QStringLiteral("Close"));
    QString addDefault;
    TestSupport::onNextModal([&addDefault](QDialog *d) {
        QPushButton *ok = defaultButton(d);
        // Without a default button, addDefault stays empty and the comparison after the trigger
        // fails.
        if (!ok)
            return;
        addDefault = ok->text();
        qobject_cast<TfrmAddActivity *>(d)->txtSubject->setText(QStringLiteral("Washers"));
        ok->click();
    });
    w.tbiAddActivity->trigger();
    QCOMPARE(addDefault, QStringLiteral("OK"));
    QCOMPARE(saved().at(0)->Subject, QStringLiteral("Washers"));
    // The Close button hides the window.
    close->click();
    QVERIFY(!w.isVisible());
}

void TstActivityReminders::editingACompletedReminderKeepsItsDate()
{
    // An alarm an hour old, completed a day before Now.
    auto done = reminder("Bolts", 60);
    CompleteActivity(*done, Now.addDays(-1));
    start({done});
    TfrmManageActivities w(*reminders_);
    w.show();
    // The completed date is shown in the medium date format with its time.
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColCompletedDate)->text(),
             QStringLiteral("09 Mar 2026 09:30"));
    TestSupport::onNextModal([](QDialog *d) {
        auto *dialog = qobject_cast<TfrmAddActivity *>(d);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Order Reminder"));
        QCOMPARE(dialog->txtSubject->text(), QStringLiteral("Bolts"));
        QVERIFY(dialog->tbiSaveChanges->isVisible());
        dialog->txtSubject->setText(QStringLiteral("Bolts M8"));
        dialog->tbiSaveChanges->trigger();
    });
    w.tbiEditActivity->trigger();
    const TActivity &a = *reminders_->list().at(0);
    QCOMPARE(a.Subject, QStringLiteral("Bolts M8"));
    QVERIFY(a.Completed);
    // Editing kept the completed state and the old completed date; neither was reset to now.
    QCOMPARE(a.CompletedDate, Now.addDays(-1));
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColCompletedDate)->text(),
             QStringLiteral("09 Mar 2026 09:30"));
    // Completed rows are struck through.
    QVERIFY(w.sgrdActivities->item(0, TfrmManageActivities::ColSubject)->font().strikeOut());
    const TActivityList file = saved();
    QCOMPARE(file.at(0)->Subject, QStringLiteral("Bolts M8"));
    QCOMPARE(file.at(0)->CompletedDate, Now.addDays(-1));
}

void TstActivityReminders::deleteAsksAndWrites_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    // Yes removes the selected row, Toner. No keeps all three.
    QTest::addRow("yes") << int(mrYes) << QStringList{"Bolts", "Paper"};
    QTest::addRow("no") << int(mrNo) << QStringList{"Bolts", "Toner", "Paper"};
}

void TstActivityReminders::deleteAsksAndWrites()
{
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    start({reminder("Bolts", -60), reminder("Toner", -60), reminder("Paper", -60)});
    TfrmManageActivities w(*reminders_);
    w.show();
    w.sgrdActivities->selectRow(1);
    // Queued answer for the confirmation question that delete asks.
    f_->messages.answers << answer;
    w.tbiDeleteActivity->trigger();
    QCOMPARE(f_->messages.texts(), QStringList{"Are you sure you wish to Delete the selected Order Reminder?"});
    QStringList subjects;
    for (const TActivityPtr &a : saved())
        subjects << a->Subject;
    QCOMPARE(subjects, left);
    QCOMPARE(w.sgrdActivities->rowCount(), left.size());
}

void TstActivityReminders::tickAfterSortingCompletesThatReminder()
{
    // Due 9, 1 and 5 days on, listed out of order.
    start({reminder("Late", -60, 9), reminder("Soon", -60, 1), reminder("Middle", -60, 5)});
    TfrmManageActivities w(*reminders_);
    w.show();
    // All three share one priority. After the header click the rows come out by due date: Soon,
    // Middle, Late.
    emit w.sgrdActivities->horizontalHeader()->sectionClicked(TfrmManageActivities::ColPriority);
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColSubject)->text(), QStringLiteral("Soon"));
    QCOMPARE(w.sgrdActivities->item(2, TfrmManageActivities::ColSubject)->text(), QStringLiteral("Late"));
    // Ticking row 0, Soon, completes list entry 1. The grid maps rows to reminders after sorting,
    // not by index.
    w.sgrdActivities->item(0, TfrmManageActivities::ColComplete)->setCheckState(Qt::Checked);
    const TActivity &soon = *reminders_->list().at(1);
    QVERIFY(soon.Completed);
    // The completed date is taken from the clock.
    QCOMPARE(soon.CompletedDate, Now);
    QVERIFY(!reminders_->list().at(0)->Completed);
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColCompletedDate)->text(),
             QStringLiteral("10 Mar 2026 09:30"));
    QVERIFY(w.sgrdActivities->item(0, TfrmManageActivities::ColSubject)->font().strikeOut());
    QVERIFY(saved().at(1)->Completed);
    // Unticked: "N/A", the status from before, the date kept.
    w.sgrdActivities->item(0, TfrmManageActivities::ColComplete)->setCheckState(Qt::Unchecked);
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColCompletedDate)->text(), QStringLiteral("N/A"));
    // The status before completion comes back, and CompletedDate keeps Now.
    QCOMPARE(soon.Status, QStringLiteral("Not Started"));
    QCOMPARE(soon.CompletedDate, Now);
    QVERIFY(!saved().at(1)->Completed);
}

void TstActivityReminders::windowSnooze()
{
    // One alarm two hours old and one an hour ahead.
    start({reminder("Two hours late", 120), reminder("Not due", -60)});
    TfrmManageActivities w(*reminders_);
    w.show();
    // An overdue reminder's subject shows in the attention colour.
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColSubject)->foreground().color(),
             QColor::fromRgb(AttentionTextColour));
    w.sgrdActivities->selectRow(0);
    // The window's snooze adds an hour to the alarm's own time. Two hours back plus one is one
    // hour back, so it stays due.
    w.tbiSnoozeHour->trigger();
    // An hour on from its own time: still due.
    QCOMPARE(reminders_->list().at(0)->AlarmDate, Now.addSecs(-3600));
    QCOMPARE(w.sgrdActivities->item(0, TfrmManageActivities::ColReminderDate)->text(),
             QStringLiteral("10 Mar 2026 08:30"));
    QCOMPARE(saved().at(0)->AlarmDate, Now.addSecs(-3600));
    w.sgrdActivities->selectRow(1);
    w.tbiSnoozeDay->trigger();
    // Snoozing a reminder whose alarm is not yet due is refused with a message, and its alarm
    // stays an hour ahead.
    QCOMPARE(f_->messages.texts(), QStringList{"This Order Reminder does not currently have an outstanding Reminder "
                                               "and does not need to be Snoozed."});
    QCOMPARE(reminders_->list().at(1)->AlarmDate, Now.addSecs(3600));
}

void TstActivityReminders::reportNeedsReminders()
{
    start({});
    TActivityList reported;
    // Captures what the report service is given, instead of previewing.
    f_->host.services.activities = [&](QWidget *, const TActivityList &list) { reported = list; };
    TfrmManageActivities w(*reminders_);
    w.show();
    // The report command is enabled even with no reminders. It refuses with a message instead.
    QVERIFY(w.tbiAllActivitiesReport->isEnabled());
    w.tbiAllActivitiesReport->trigger();
    QCOMPARE(f_->messages.texts(),
             QStringList{"You must enter an Order Reminder before attempting to Preview a Report."});
    // Added straight to the controller's list, so the report sees it without a save.
    reminders_->list() << reminder("Bolts", 5);
    w.tbiAllActivitiesReport->trigger();
    QCOMPARE(reported.size(), 1);
    // Nothing selected in an empty grid: the commands say so.
    w.tbiEditActivity->trigger();
    QCOMPARE(f_->messages.texts().last(), QStringLiteral("Please select an Order Reminder to Edit."));
}

void TstActivityReminders::dialogChecks()
{
    // The dialog is built on its own, with no controller or window.
    TfrmAddActivity dialog;
    dialog.PrepareNewActivity(Now, 7);
    // Checks that the dialog's inputs are labelled.
    TestSupport::verifyLabelled(&dialog);
    dialog.tbiSaveNew->trigger();
    QCOMPARE(f_->messages.texts(), QStringList{"Please enter Items to Order before continuing."});
    // An empty subject is refused and the dialog is not accepted, so result stays 0.
    QCOMPARE(dialog.result(), 0);

    // Due in the afternoon, reminding in the morning of that day: no question.
    dialog.txtSubject->setText(QStringLiteral("Bolts"));
    dialog.dtpDueTime->setTime(QTime(16, 0));
    dialog.dtpReminderTime->setTime(QTime(9, 0));
    QVERIFY(dialog.ValidateActivity());
    // Still one message: no question was asked.
    QCOMPARE(f_->messages.messages.size(), 1);

    // Reminding after it is due: asked, even with the reminder unticked.
    dialog.chkReminder->setChecked(false);
    dialog.dtpReminderDate->setDate(dialog.dtpDueDate->date().addDays(1));
    // Answering No to the question makes validation fail. Yes on the next try passes.
    f_->messages.answers << mrNo;
    QVERIFY(!dialog.ValidateActivity());
    QCOMPARE(f_->messages.texts().last(), QStringLiteral("You have set the Reminder Date to after the Order Reminder is "
                                                          "Due.\r\n\r\nDo you wish to continue?"));
    f_->messages.answers << mrYes;
    QVERIFY(dialog.ValidateActivity());

    // Changing the due date and time carries the reminder along.
    dialog.dtpDueDate->setDate(QDate(2026, 4, 1));
    dialog.dtpDueTime->setTime(QTime(11, 15));
    // The reminder moves to the new due date and time.
    QCOMPARE(dialog.dtpReminderDate->date(), QDate(2026, 4, 1));
    QCOMPARE(dialog.dtpReminderTime->time(), QTime(11, 15));
}

void TstActivityReminders::closesAfterHalfAnHourIdle()
{
    start({reminder("Bolts", -60)});
    TfrmManageActivities w(*reminders_);
    w.show();
    // Showing the window starts the inactivity timer.
    QVERIFY(w.tmrInactivityTimer->isActive());
    // Twenty-nine minutes on, under the half hour, so the window stays.
    Clock::setNow(Now.addSecs(29 * 60));
    w.tmrInactivityTimerTimer();
    QVERIFY(w.isVisible());
    // A command running keeps it open however long it takes.
    w.IdleWatch = false;
    Clock::setNow(Now.addSecs(45 * 60));
    w.tmrInactivityTimerTimer();
    QVERIFY(w.isVisible());
    w.IdleWatch = true;
    // Seventy-six minutes after Now, 31 past the 45-minute check. That is over half an hour from
    // either point, so the window closes.
    Clock::setNow(Now.addSecs(45 * 60 + 31 * 60));
    w.tmrInactivityTimerTimer();
    QVERIFY(!w.isVisible());
    QVERIFY(!w.tmrInactivityTimer->isActive());
    // Closing stops both of the window's timers.
    QVERIFY(!w.tmrUpdateStringGrid->isActive());
}

void TstActivityReminders::fileNotReadWholeIsNeverWritten_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QString>("loadMessage");
    QTest::addColumn<QString>("refusal");
    // Two complete records in the version 1.0 layout with CRLF line ends.
    const QByteArray whole = "Version 1.0\r\n[StartActivity]\r\nActivitySubject=Bolts\r\nActivityAlarm=0\r\n"
                             "[EndActivity]\r\n[StartActivity]\r\nActivitySubject=Toner\r\nActivityAlarm=0\r\n"
                             "[EndActivity]\r\n";
    QByteArray junk;
    // The same 600 bytes on every run, so the row is repeatable.
    for (int i = 0; i < 600; ++i)
        junk += char((i * 37 + 11) % 256);
    // Expected texts. %1 is filled with the file's path in the test.
    const QString newer = "The Order Reminders List was created with a newer version of Purvexa, so this version "
                          "cannot change it.  Please upgrade to a newer version to change the Order Reminders List.";
    const QString notWhole = "The Order Reminders List could not be read in full, so it cannot be changed: saving it "
                             "would lose the reminders that could not be read.  Please make sure that the file below "
                             "can be read, then start Purvexa again.\n\n%1";
    const QString loading = "An error occurred while loading the Order Reminders List.\n\n%1";
    // Only the version line changes, so the records themselves would read.
    QTest::addRow("newer version") << QByteArray(whole).replace("Version 1.0", "Version 99") << false << QStringList{}
                                   << "The Order Reminders List was created with an different version of Purvexa.  "
                                      "Please upgrade to a newer version to open the Order Reminders List."
                                   << newer;
    QTest::addRow("binary junk") << junk << false << QStringList{} << loading << notWhole;
    // Cut just before Toner's ActivityAlarm line. Bolts is read, the unfinished Toner record is
    // dropped, and the load still reports an error.
    QTest::addRow("last record cut off") << whole.left(whole.lastIndexOf("ActivityAlarm")) << false
                                         << QStringList{"Bolts"} << loading << notWhole;
    // The bytes are whole, but every read of the path fails. The load message gains the fault's
    // text.
    QTest::addRow("cannot be read") << whole << true << QStringList{} << loading + "\n\nPermission denied" << notWhole;
}

void TstActivityReminders::fileNotReadWholeIsNeverWritten()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unreadable);
    QFETCH(QStringList, subjects);
    QFETCH(QString, loadMessage);
    QFETCH(QString, refusal);
    loadMessage = loadMessage.arg(path_);
    refusal = refusal.arg(path_);
    TestSupport::writeFile(path_, bytes);
    // Reads of path_ fail with "Permission denied". Any other path gets an empty string, meaning
    // no fault.
    if (unreadable)
        SetReadFaultForTesting([this](const QString &path) {
            return path == path_ ? QStringLiteral("Permission denied") : QString();
        });
    // Built with default seams. The constructor loads the file and records the one load message.
    reminders_ = std::make_unique<TActivityReminders>(owner_.get(), f_->host, f_->host.services,
                                                      TActivityReminders::Seams(), path_);
    QStringList listed;
    for (const TActivityPtr &a : reminders_->list())
        listed << a->Subject;
    QCOMPARE(listed, subjects);
    QCOMPARE(f_->messages.texts(), QStringList{loadMessage});

    // Opened and closed: nothing changed, nothing written, nothing said.
    TestSupport::onNextModal([](QDialog *d) { d->close(); });
    // Only opening and closing the window: the bytes stay and no new message appears.
    reminders_->tbiManageActivitiesClick();
    QCOMPARE(readFile(path_), bytes);
    QCOMPARE(f_->messages.texts(), QStringList{loadMessage});

    // Every change is refused, with the reason, before any dialog opens.
    int dialogs = 0;
    // Every 10 ms, rejects and counts any modal dialog other than the Manage window. A dialog
    // opened by mistake cannot block the test, and it shows up in the count.
    QTimer watch;
    watch.setInterval(10);
    connect(&watch, &QTimer::timeout, [&] {
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (d && d->objectName() != QLatin1String("frmManageActivities")) {
            ++dialogs;
            d->reject();
        }
    });
    watch.start();
    QStringList told{loadMessage};
    // Add from the menu is refused with the reason.
    reminders_->tbiAddActivityClick();
    told << refusal;
    QCOMPARE(f_->messages.texts(), told);
    TestSupport::onNextModal([&](QDialog *d) {
        auto *w = qobject_cast<TfrmManageActivities *>(d);
        QVERIFY(w);
        // Add inside the window is refused too.
        w->tbiAddActivity->trigger();
        told << refusal;
        // Tick and delete are tried only when something was read.
        if (w->sgrdActivities->rowCount() > 0) {
            w->sgrdActivities->selectRow(0);
            w->sgrdActivities->item(0, TfrmManageActivities::ColComplete)->setCheckState(Qt::Checked);
            // The refused tick is undone: the box reads unchecked again.
            QCOMPARE(w->sgrdActivities->item(0, TfrmManageActivities::ColComplete)->checkState(), Qt::Unchecked);
            w->tbiDeleteActivity->trigger();
            // The tick and the delete each give one refusal.
            told << refusal << refusal;
        }
        d->close();
    });
    reminders_->tbiManageActivitiesClick();
    QCOMPARE(f_->messages.texts(), told);
    // No Add, Edit or confirmation dialog ever opened.
    QCOMPARE(dialogs, 0);
    QCOMPARE(reminders_->list().size(), subjects.size());
    SetReadFaultForTesting({});
    QCOMPARE(readFile(path_), bytes);
    // No refused command left a lock file behind.
    QVERIFY(!QFile::exists(f_->lockPath()));
}

void TstActivityReminders::windowThatChangedNothingWritesNothing()
{
    // An older version's file, read whole: writing it again would change its
    // bytes (this version escapes its texts).
    const QByteArray older = "Version 1.0\r\n[StartActivity]\r\nActivitySubject=C:\\orders\r\nActivityAlarm=0\r\n"
                             "[EndActivity]\r\n";
    // An older file whose subject holds a backslash. The comment above explains why a rewrite
    // would differ.
    TestSupport::writeFile(path_, older);
    reminders_ = std::make_unique<TActivityReminders>(owner_.get(), f_->host, f_->host.services,
                                                      TActivityReminders::Seams(), path_);
    QCOMPARE(reminders_->list().size(), 1);
    TestSupport::onNextModal([](QDialog *d) { d->close(); });
    reminders_->tbiManageActivitiesClick();
    // The window changed nothing, so the old bytes stay and no message was shown.
    QCOMPARE(readFile(path_), older);
    QVERIFY(f_->messages.messages.isEmpty());
}

QTEST_MAIN(TstActivityReminders)
#include "tst_activityreminders.moc"
