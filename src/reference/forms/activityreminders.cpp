/*
 * Runs the order reminders of one main window. The constructor loads the list and makes a
 * one-second retry timer. The alert timer then raises alerts, waits for an open modal dialog to
 * close, or does nothing. RaiseActivityAlerts frees the alerts that were used and shows one
 * TDesktopAlert for each due reminder. Each alert is kept in openAlerts_ with its reminder, so its
 * button handlers can find the reminder through activityOf. Complete and snooze must pass
 * reminders_.AllowChange and then write the file. Add and Edit run the dialog under a
 * GuardedCommand, and InstallReminderCommands builds the object with seams taken from the host.
 */
#include "reference/forms/activityreminders.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/forms/dialoghelpers.h"
#include "reference/forms/referencecommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/messages.h"
#include "core/startdefaults.h"
#include "platform/clock.h"
#include "reference/forms/addactivity.h"
#include "reference/forms/manageactivities.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// How often a raise held back by an open dialog looks again.
constexpr int RetryMs = 1000;

// Built anew for each alert. The caption and window each shade from one colour to a second, and
// the frame takes the caption's end colour.
TDesktopAlert::Colours reminderColours()
{
    TDesktopAlert::Colours c;
    c.captionFrom = QColor(168, 167, 191);
    c.captionTo = QColor(124, 124, 148);
    c.frame = QColor(124, 124, 148);
    c.window = QColor(243, 243, 247);
    c.windowTo = QColor(216, 216, 230);
    return c;
}

} // namespace

TActivityReminders::TActivityReminders(QWidget *owner, CommandHost &host, ReferenceFormServices &services, Seams seams,
                                       const QString &path)
    : QObject(owner), owner_(owner), host_(host), services_(services), seams_(std::move(seams)), reminders_(path)
{
    setObjectName(QStringLiteral("ActivityReminders"));
    // Parented to this, so Qt deletes it with the object. It only runs while a raise is held back,
    // and waiting() reports exactly that.
    retry_ = new QTimer(this);
    retry_->setObjectName(QStringLiteral("tmrActivityAlertRetry"));
    retry_->setInterval(RetryMs);
    connect(retry_, &QTimer::timeout, this, &TActivityReminders::tmrActivityDesktopAlertTimer);
    // Loaded here, so the first tick of the alert timer already sees the reminders from the file.
    reminders_.LoadActivities();
    // The language is applied after the window's parts are made.
    QCoreApplication::instance()->installEventFilter(this);
}

bool TActivityReminders::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sits on the application and so sees events for every object. Only the
    // application's own LanguageChange is acted on, so the starter follows once per change and not
    // once per widget. The event is passed on unchanged.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        reminders_.StarterFollowsLanguage();
    return QObject::eventFilter(watched, event);
}

TActivityReminders::~TActivityReminders()
{
    // The alerts go before the stack they sit in.
    openAlerts_.clear();
}

QDateTime TActivityReminders::now() const
{
    // A caller can fix the time through the seam; without one the clock is read.
    return seams_.now ? seams_.now() : Clock::now();
}

bool TActivityReminders::waiting() const
{
    return retry_->isActive();
}

void TActivityReminders::tbiManageActivitiesClick()
{
    ModalDialogScope modal;
    TfrmManageActivities window(*this, owner_);
    // Points at a stack object only while exec runs. It is reset afterwards, so manageWindow()
    // never returns a window that is gone.
    manage_ = &window;
    window.exec();
    manage_ = nullptr;
}

void TActivityReminders::tbiAddActivityClick()
{
    ModalDialogScope modal;
    AddActivity(owner_);
}

void TActivityReminders::tmrActivityDesktopAlertTimer()
{
    // An empty commandsEnabled seam counts as enabled. Stopping the retry here drops a waiting
    // raise; the next tick of the alert timer decides anew.
    if ((seams_.commandsEnabled && !seams_.commandsEnabled()) || !App().Settings.EnableActivityReminderDesktopAlerts) {
        retry_->stop();
        return;
    }
    if (ModalDialogOpen()) {
        // Started only when idle, so repeated calls do not push its next tick back. Each retry
        // tick comes back here, so alerts follow about a second after the dialog closes.
        if (!retry_->isActive())
            retry_->start();
        return;
    }
    // Stopped before raising, so a retry that is no longer needed does not raise a second time.
    retry_->stop();
    RaiseActivityAlerts();
}

void TActivityReminders::RaiseActivityAlerts()
{
    // The alerts whose buttons were used go now.
    for (auto it = openAlerts_.begin(); it != openAlerts_.end();) {
        // Erasing the entry destroys its alert through the unique_ptr. An entry goes when it has
        // no reminder, or when its AlertShown flag was cleared, as the open and complete handlers
        // do.
        if (!it->activity || !it->activity->AlertShown)
            it = openAlerts_.erase(it);
        else
            ++it;
    }
    const QString dateFormat = MediumDateFormatFor(App().Settings.MediumDateFormat);
    // The date format is read once for all the alerts raised in this pass.
    for (const TActivityPtr &activity : CollectDueAlerts(reminders_.list, now())) {
        auto alert = std::make_unique<TDesktopAlert>(stack_, owner_);
        alert->setObjectName(QStringLiteral("ActivityDesktopAlert"));
        alert->setColours(reminderColours());
        alert->setCloseText(TranslateText("Close"));
        alert->setHeader(TranslateText("Order Reminder - %1").arg(FormatDateTime(dateFormat, activity->AlarmDate)));
        alert->setMessage(TranslateText("Click here to open - %1").arg(activity->Subject));
        // The lambdas keep the raw pointer because alert is moved into openAlerts_. Moving the
        // unique_ptr leaves the alert itself where it is, and `this` as context drops the
        // connections with this object.
        TDesktopAlert *raw = alert.get();
        auto button = [raw](const char *caption, const char *name) {
            QPushButton *b = raw->addButton(TranslateText(caption));
            b->setObjectName(QLatin1String(name));
            return b;
        };
        connect(button("Open", "btnOpen"), &QPushButton::clicked, this, [this, raw] { DesktopAlertMessageClick(raw); });
        connect(button("Complete", "btnComplete"), &QPushButton::clicked, this,
                [this, raw] { DesktopAlertCompleteClick(raw); });
        connect(button("Snooze 1 Hr", "btnSnoozeHour"), &QPushButton::clicked, this,
                [this, raw] { DesktopAlertSnoozeHourClick(raw); });
        connect(button("Snooze 24 Hrs", "btnSnoozeDay"), &QPushButton::clicked, this,
                [this, raw] { DesktopAlertSnoozeDayClick(raw); });
        connect(raw, &TDesktopAlert::messageClicked, this, [this, raw] { DesktopAlertMessageClick(raw); });
        connect(raw, &TDesktopAlert::closeClicked, this, [this, raw] { DesktopAlertCloseButtonClick(raw); });
        // Stored before showAlert, so activityOf can find the entry from any handler connected
        // above.
        openAlerts_.push_back({std::move(alert), activity});
        raw->showAlert();
    }
}

TActivityPtr TActivityReminders::activityOf(TDesktopAlert *alert) const
{
    // A linear search by pointer. An alert already freed yields null, and the handlers then leave
    // the reminder alone but still close the alert.
    for (const OpenAlert &open : openAlerts_)
        if (open.alert.get() == alert)
            return open.activity;
    return nullptr;
}

void TActivityReminders::DesktopAlertMessageClick(TDesktopAlert *alert)
{
    // Clearing the flag lets the next raise free this entry.
    if (TActivityPtr a = activityOf(alert))
        a->AlertShown = false;
    alert->closeAlert();
    if (seams_.bringMainWindowToFront)
        seams_.bringMainWindowToFront();
    // A command's dialog opened since the alert came: the window would open
    // over it.
    if (!ModalDialogOpen())
        tbiManageActivitiesClick();
}

void TActivityReminders::DesktopAlertCompleteClick(TDesktopAlert *alert)
{
    // Refused: the alert stays, its close box still snoozes in memory.
    if (!reminders_.AllowChange())
        return;
    if (TActivityPtr a = activityOf(alert)) {
        // Runs only after AllowChange, so a refused click changes nothing in memory. The flag is
        // cleared so the next raise frees the entry.
        CompleteActivity(*a, now());
        a->AlertShown = false;
        reminders_.SaveActivities();
    }
    alert->closeAlert();
}

void TActivityReminders::DesktopAlertSnoozeHourClick(TDesktopAlert *alert)
{
    // Refused: the alert stays, its close box still snoozes in memory.
    if (!reminders_.AllowChange())
        return;
    if (TActivityPtr a = activityOf(alert)) {
        // The snoozed alarm is written at once, unlike the close box's snooze.
        SnoozeFromAlert(*a, SnoozeHour, now());
        reminders_.SaveActivities();
    }
    alert->closeAlert();
}

void TActivityReminders::DesktopAlertSnoozeDayClick(TDesktopAlert *alert)
{
    // Refused: the alert stays, its close box still snoozes in memory.
    if (!reminders_.AllowChange())
        return;
    if (TActivityPtr a = activityOf(alert)) {
        SnoozeFromAlert(*a, SnoozeDay, now());
        reminders_.SaveActivities();
    }
    alert->closeAlert();
}

void TActivityReminders::DesktopAlertCloseButtonClick(TDesktopAlert *alert)
{
    // Snoozed for an hour, but not written: ending the program now keeps the
    // alarm time the file had.
    if (TActivityPtr a = activityOf(alert))
        SnoozeFromAlert(*a, SnoozeHour, now());
    alert->closeAlert();
}

bool TActivityReminders::AddActivity(QWidget *owner)
{
    if (!reminders_.AllowChange())
        return false;
    // The lock is held for this scope. When the command cannot begin, the dialog is not shown at
    // all.
    GuardedCommand cmd(host_, Right::None, QLatin1String(Actions::AddingOrderReminder));
    if (!cmd.begun())
        return false;
    TActivityPtr added;
    // added shares the dialog's Activity object, which StoreActivity fills on save. After Accept,
    // added therefore holds the stored fields.
    const int result = ShowFormModal<TfrmAddActivity>(owner, [&](TfrmAddActivity &dialog) {
        dialog.PrepareNewActivity(now(), App().Settings.DefaultActivityDuration);
        added = dialog.Activity;
    });
    if (result != QDialog::Accepted || !added)
        return false;
    // New reminders go to the head of the list.
    reminders_.list.prepend(added);
    reminders_.SaveActivities();
    return true;
}

bool TActivityReminders::EditActivity(QWidget *owner, const TActivityPtr &activity)
{
    if (!reminders_.AllowChange())
        return false;
    GuardedCommand cmd(host_, Right::None, QLatin1String(Actions::EditingOrderReminder));
    if (!cmd.begun())
        return false;
    // PrepareEditActivity makes the dialog's Activity the list's own object, so the save edits it
    // in place and only the file write is left.
    const int result = ShowFormModal<TfrmAddActivity>(
        owner, [&](TfrmAddActivity &dialog) { dialog.PrepareEditActivity(activity); });
    if (result != QDialog::Accepted)
        return false;
    reminders_.SaveActivities();
    return true;
}

void TActivityReminders::PreviewActivityReport(QWidget *owner)
{
    if (reminders_.list.isEmpty()) {
        ShowInfoMessage(TranslateText("You must enter an Order Reminder before attempting to Preview a Report."));
        return;
    }
    // Without the report service this does nothing, silently.
    if (services_.offersActivityReport())
        services_.activityReport(owner, reminders_.list);
}

bool TActivityReminders::offersActivityReport() const
{
    return services_.offersActivityReport();
}

void InstallReminderCommands(ReferenceCommandHost &host)
{
    TActivityReminders::Seams seams;
    // Captures host by reference, so host must outlive the reminders. A host without the
    // tbsMenuActivities action counts as enabled.
    seams.commandsEnabled = [&host] {
        QAction *reminders = host.command(QStringLiteral("tbsMenuActivities"));
        return !reminders || reminders->isEnabled();
    };
    seams.bringMainWindowToFront = [&host] {
        if (QWidget *w = host.hostWindow()) {
            w->show();
            // Clears only the minimized bit, so a maximized window stays maximized.
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
            w->raise();
            w->activateWindow();
        }
    };
    // Owned through its QObject parent, the host window. The bound lambdas hold the raw pointer.
    auto *reminders = new TActivityReminders(host.hostWindow(), host, host.referenceServices(), std::move(seams));
    host.bindCommand(QStringLiteral("tbiManageActivities"), [reminders] { reminders->tbiManageActivitiesClick(); });
    host.bindCommand(QStringLiteral("tbiAddActivity"), [reminders] { reminders->tbiAddActivityClick(); });
}
