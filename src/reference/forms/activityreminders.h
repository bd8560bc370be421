#pragma once

#include "platform/forms/desktopalert.h"
#include "reference/orderreminders.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class CommandHost;
class ReferenceCommandHost;
class ReferenceFormServices;
class QTimer;
class QWidget;
class TfrmManageActivities;

// The user's order reminders for the life of the main window: the list and
// its file, the Manage Order Reminders window and the Add/Edit dialog, and
// the desktop alerts raised for reminders whose alarm has come, with their
// open, complete and snooze buttons.
//
// Every change made in the windows (add, edit, delete, tick, snooze) and by
// an alert's complete and snooze buttons is written to the file at once; an
// alert's close button snoozes for an hour without writing. While the file
// could not be read whole, every change is refused with a message saying
// why, and closing the Manage window writes nothing.
class TActivityReminders : public QObject
{
    Q_OBJECT
public:
    struct Seams {
        // The main window's data commands are enabled (the database is loaded).
        std::function<bool()> commandsEnabled;
        // Shows the main window in front (an alert was opened).
        std::function<void()> bringMainWindowToFront;
        std::function<QDateTime()> now;
    };

    // Loads the list from path (empty: the data folder's file). Add and Edit
    // take the shared-database lock through host; the reminder report is the
    // services'.
    TActivityReminders(QWidget *owner, CommandHost &host, ReferenceFormServices &services, Seams seams,
                       const QString &path = QString());
    ~TActivityReminders() override;

    TOrderReminders &reminders() { return reminders_; }
    TActivityList &list() { return reminders_.list; }
    QDateTime now() const;

    // -- the main window's commands --------------------------------------------

    // "Manage Order Reminders...": the Manage window, modally.
    void tbiManageActivitiesClick();
    // "Add a new Order Reminder...": the Add dialog without the Manage window.
    void tbiAddActivityClick();
    // The alert timer: nothing before the data is loaded or with the alerts
    // switched off; while a dialog is open the alerts wait and come as soon
    // as it closes.
    void tmrActivityDesktopAlertTimer();
    // Frees the alerts that were used and raises one for every reminder due.
    void RaiseActivityAlerts();

    // -- what the Manage window runs -------------------------------------------

    // The Add dialog under the lock; a saved reminder goes to the head of the
    // list and the file. True when one was added.
    bool AddActivity(QWidget *owner);
    // The Edit dialog for the reminder under the lock; true when saved.
    bool EditActivity(QWidget *owner, const TActivityPtr &activity);
    // Writes the file; false when that failed (the user was told).
    bool SaveActivities() { return reminders_.SaveActivities(); }
    // The reminder report in the preview; refused for an empty list.
    void PreviewActivityReport(QWidget *owner);
    bool offersActivityReport() const;

    // -- the alerts --------------------------------------------------------------

    struct OpenAlert {
        std::unique_ptr<TDesktopAlert> alert;
        TActivityPtr activity;
    };
    // The alerts shown and not yet freed.
    const std::vector<OpenAlert> &OpenAlerts() const { return openAlerts_; }
    // A raise is waiting for a dialog to close.
    bool waiting() const;

    void DesktopAlertMessageClick(TDesktopAlert *alert);
    void DesktopAlertCompleteClick(TDesktopAlert *alert);
    void DesktopAlertSnoozeHourClick(TDesktopAlert *alert);
    void DesktopAlertSnoozeDayClick(TDesktopAlert *alert);
    void DesktopAlertCloseButtonClick(TDesktopAlert *alert);

    // The Manage window while it is open.
    TfrmManageActivities *manageWindow() const { return manage_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TActivityPtr activityOf(TDesktopAlert *alert) const;

    QWidget *owner_;
    CommandHost &host_;
    ReferenceFormServices &services_;
    Seams seams_;
    TOrderReminders reminders_;
    TDesktopAlertStack stack_;
    std::vector<OpenAlert> openAlerts_;
    QTimer *retry_ = nullptr;
    TfrmManageActivities *manage_ = nullptr;
};

// Binds "Manage Order Reminders..." and "Add a new Order Reminder..." and
// makes the reminders of the window (found by the alert timer through
// ReferenceServices::ActivityDesktopAlertTimer).
void InstallReminderCommands(ReferenceCommandHost &host);
