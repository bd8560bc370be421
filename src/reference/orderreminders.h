#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

// Order reminders: to-do items about things to order, kept per user in the
// file "ActivitiesList.tal" of the data folder (not in the database, so they
// are neither shared nor locked). The file is written whole, in one piece,
// and never half.

// One order reminder. Dates are invalid for "no date".
class TActivity
{
public:
    bool Completed = false;
    QString Subject;
    QDateTime AllocatedDate;
    QDateTime CompletedDate;
    QDateTime DueDate;
    QString AllocatedBy;
    QString AllocatedTo;
    QDateTime AlarmDate;
    bool Alarm = false;
    QString Status;
    int Progress = 0;
    QString Supplier;
    QString Type;
    QString Priority;
    int Duration = 0;
    // Not stored: a desktop alert is open for the current alarm.
    bool AlertShown = false;
    // Not stored: the status and progress from before the last tick in the
    // grid, put back when the tick is taken away again.
    bool StatusSaved = false;
    QString SavedStatus;
    int SavedProgress = 0;
};

// Reminders are shared: an open desktop alert keeps its reminder alive even
// after the reminder was deleted from the list.
using TActivityPtr = std::shared_ptr<TActivity>;
using TActivityList = QList<TActivityPtr>;

namespace ActivityTexts {
// The status, type and priority entries, in the order the dialog lists them
// (source texts; shown and stored translated).
inline constexpr const char *NotStarted = "Not Started";
inline constexpr const char *InProgress = "In Progress";
inline constexpr const char *Completed = "Completed";
inline constexpr const char *Statuses[] = {NotStarted, InProgress, Completed, "Waiting on someone else", "Deferred"};
inline constexpr const char *Types[] = {"Call", "Email", "Order", "Quote", "Meeting", "To-Do"};
inline constexpr const char *Priorities[] = {"Low", "Normal", "High"};
inline constexpr const char *FileName = "ActivitiesList.tal";
}

// -- rules --------------------------------------------------------------------

// Done: progress 100, status "Completed", completed now.
void CompleteActivity(TActivity &activity, const QDateTime &now);

// The alarm has come: not completed, an alarm wanted and its time reached.
// A reminder without an alarm time is never due.
bool AlarmDue(const TActivity &activity, const QDateTime &now);

// The window's snooze: a due alarm moves on by the given seconds from its own
// time (not from now). False, changing nothing, when the alarm is not due.
bool SnoozeFromWindow(TActivity &activity, qint64 seconds, const QDateTime &now);
// An alert's snooze (and its close button): the alarm comes again the given
// seconds from now, and the alert is no longer open.
void SnoozeFromAlert(TActivity &activity, qint64 seconds, const QDateTime &now);
inline constexpr qint64 SnoozeHour = 3600;
inline constexpr qint64 SnoozeDay = 86400;

// The reminders whose alarm is due and that have no alert open yet, in list
// order; each is marked as having its alert open.
QList<TActivityPtr> CollectDueAlerts(const TActivityList &list, const QDateTime &now);

// The tick of the grid's check box: ticked completes the reminder and keeps
// its status and progress from before; unticked puts them back (or sets "In
// Progress", 50 when none were kept). The completion date stays either way.
void SetActivityCompleted(TActivity &activity, bool completed, const QDateTime &now);

// The reminder is due before its alarm would ring: the question before saving
// (asked whether or not the alarm is ticked). Whole date-times are compared,
// so an alarm in the morning of a day the reminder is due in the afternoon
// is no reason to ask.
bool DueBeforeReminder(const QDateTime &due, const QDateTime &reminder);

// The completion date a saved reminder keeps: a reminder still ticked and
// still "Completed" keeps its own; every other one has none.
QDateTime StoredCompletedDate(const TActivity &activity);

// The reminder of a new list (no file yet): "Email my colleagues about ...",
// due in seven days, its alarm five minutes from now.
TActivityPtr StarterActivity(const QDateTime &now, const QString &userName);

// A date-time as the grid and the report show it: the display date format,
// a space and "hh:nn"; "N/A" (translated) when shown is false or there is no date.
QString ActivityDateText(const QDateTime &value, bool shown = true);

// The counts of the reminder report: overdue are the not completed ones
// whose alarm is due; incomplete are the rest that are not completed.
struct ActivityCounts {
    int total = 0;
    int completed = 0;
    int overdue = 0;
    int incomplete() const { return total - overdue - completed; }
};
ActivityCounts CountActivities(const TActivityList &list, const QDateTime &now);

// -- the file -----------------------------------------------------------------

// What reading a file's text gave.
struct ActivityFileRead {
    TActivityList list;
    // The version line names a newer format: nothing was read.
    bool newerVersion = false;
    // Not all of it was reminders of this format: no version line first,
    // lines the format does not know, key lines outside a record, a record
    // that never ended (a file cut off). The list holds the whole records
    // read; writing it would lose the rest.
    bool damaged = false;
};

// The file's bytes for a list: "Version 1.0", the values marker, then one
// record of fifteen key lines per reminder, CR LF after every line. Text
// values have backslash, CR and LF escaped so that a line break in a subject
// cannot split its record; dates are day counts with decimalSeparator.
QByteArray ActivitiesFileText(const TActivityList &list, QChar decimalSeparator);
// Reads the bytes of a file, of this format or of the older one without
// escapes (and in the older 8-bit code page). Numbers are read with either
// decimal separator.
ActivityFileRead ReadActivitiesText(const QByteArray &bytes, QChar decimalSeparator);

// The user's list and its file. Messages go to the user through the message
// service, with the texts the older versions used.
class TOrderReminders
{
public:
    // path: the file; empty for the data folder's "ActivitiesList.tal".
    explicit TOrderReminders(QString path = QString());

    TActivityList list;

    QString fileName() const { return path_; }

    // Reads the file into the list (emptied first). A missing file gives one
    // starter reminder, written at the next save. A file that could not be
    // read whole -- of a newer version, unreadable, or damaged -- is told once;
    // the list keeps the whole reminders that were read, and the file is
    // never written over in this run: changes are refused (AllowChange).
    void LoadActivities();
    // Writes the whole list in place of the file, all or nothing. False with
    // a message when that failed, or when the file could not be read whole
    // (the message says why).
    bool SaveActivities();
    // Writes the list only when it holds what the file does not: the starter
    // reminder of a missing file, or changes whose save failed. A window that
    // changed nothing writes nothing.
    bool SaveChangedActivities();
    // The list may be changed: false, telling the user why, when the file
    // could not be read whole.
    bool AllowChange() const;

    bool refusedFile() const { return refusal_ != Refusal::None; }

    // The starter reminder of a missing file, while it is still only in the
    // list, made again in the language chosen since (the list is read before
    // the language is known at start).
    void StarterFollowsLanguage();

private:
    enum class Refusal { None, NewerVersion, Unreadable };

    void tellRefusal() const;

    QString path_;
    Refusal refusal_ = Refusal::None;
    bool unsaved_ = false;
    TActivityPtr starter_;
};
