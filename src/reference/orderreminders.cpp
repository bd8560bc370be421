/*
 * Implements the order reminders: rules that change or judge one TActivity against a given time,
 * the text format of the reminders file, and TOrderReminders, which ties the list to that file.
 * ActivitiesFileText and ReadActivitiesText convert between the list and bytes. LoadActivities
 * reads through ReadWholeFile and ReadActivitiesText, and SaveActivities writes back through
 * WriteWholeFile. LoadActivities must run first: it sets refusal_, which AllowChange and
 * SaveActivities check so that a file not read whole is never overwritten, and it sets unsaved_
 * and starter_, which SaveChangedActivities and StarterFollowsLanguage rely on. Reminders are
 * shared pointers, so rules such as CollectDueAlerts mark the same objects the list holds.
 */
#include "reference/orderreminders.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/lock/lockfiles.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "platform/clock.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace {

// The first line of every file written; ReadActivitiesText refuses any file whose version line
// names anything above 1.0.
const QString VersionLine = QStringLiteral("Version 1.0");
// Tells this program that text values are escaped and the file is UTF-8.
// Older versions ignore a line that holds no key, and read such a file as
// before (a subject with a line break shows "\n" there, nothing worse).
const QString EscapedMarker = QStringLiteral("[EscapedValues]");
// Each record sits between these two lines; a record without its end marker is dropped and counts
// as damage.
const QString StartMarker = QStringLiteral("[StartActivity]");
const QString EndMarker = QStringLiteral("[EndActivity]");

// Indexes into Keys: the reader finds a field by searching Keys in this order, so the two must
// stay in step.
enum Field {
    FCompleted, FSubject, FAllocatedDate, FCompletedDate, FDueDate, FAllocatedBy, FAllocatedTo,
    FAlarmDate, FAlarm, FStatus, FProgress, FSupplier, FType, FPriority, FDuration
};

// The keys in the order every record lists them.
const char *const Keys[] = {"ActivityCompleted", "ActivitySubject", "ActivityAllocatedDate", "ActivityCompletedDate",
                            "ActivityDueDate", "ActivityAllocatedBy", "ActivityAllocatedTo", "ActivityAlarmDate",
                            "ActivityAlarm", "ActivityStatus", "ActivityProgress", "ActivitySupplier",
                            "ActivityType", "ActivityPriority", "ActivityDuration"};

// Doubles each backslash and writes CR and LF as backslash-r and backslash-n, so a value never
// spans lines; doubling keeps a literal backslash followed by n apart from an escaped line break.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Reverses escaped: a backslash takes the next character, turning r and n into CR and LF and
    // any other character into itself; a backslash at the very end is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar next = text.at(++i);
        if (next == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (next == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else
            out += next;
    }
    return out;
}

QString numberText(double value, QChar decimalSeparator)
{
    // Fifteen significant digits in the shortest form, then the dot swapped for the separator:
    // 45000.25 with a comma gives "45000,25".
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString dateText(const QDateTime &value, QChar decimalSeparator)
{
    // An invalid date is written as 0, which dateFrom reads back as no date.
    return value.isValid() ? numberText(toDayNumber(value), decimalSeparator) : QStringLiteral("0");
}

QDateTime dateFrom(double days)
{
    // Day 0 is the older versions' "no date".
    if (days == 0 || !std::isfinite(days) || days < -657434.0 || days > 2958466.0)
        return QDateTime();
    // Non-finite and out-of-range day counts also give no date, so a damaged value never reaches
    // fromDayNumber.
    return fromDayNumber(days);
}

int wholeNumber(double value)
{
    // Clamps into the int range before rounding so lround cannot overflow; non-finite values give
    // 0. Halves round away from zero: 2.5 gives 3, 1e12 gives 2147483647.
    return std::isfinite(value) ? int(std::lround(std::clamp(value, -2147483648.0, 2147483647.0))) : 0;
}

// The text of the file: UTF-8 as this version writes it, else the older
// versions' 8-bit code page.
QString decoded(const QByteArray &bytes)
{
    // Stateless, so an incomplete sequence at the end counts as an error; any error makes the
    // whole file fall back to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

// The version of a "Version X.Y" line (X alone is X.0); false for a line of
// another shape.
bool versionOf(const QString &line, int &major, int &minor)
{
    // Matches after trimming; anything after the number is ignored. "Version 2" gives 2.0 because
    // the empty second capture converts to 0.
    static const QRegularExpression shape(QStringLiteral("^Version\\s+(\\d+)(?:\\.(\\d+))?"));
    const QRegularExpressionMatch m = shape.match(line.trimmed());
    if (!m.hasMatch())
        return false;
    major = m.captured(1).toInt();
    minor = m.captured(2).toInt();
    return true;
}

void setField(TActivity &a, Field field, const QString &value, QChar sep)
{
    // Flags are true for any value that rounds to a nonzero whole number, so "0.4" reads as false.
    auto number = [&] { return ParseNumberTolerant(value, sep); };
    switch (field) {
    case FCompleted: a.Completed = wholeNumber(number()) != 0; break;
    case FSubject: a.Subject = value; break;
    case FAllocatedDate: a.AllocatedDate = dateFrom(number()); break;
    case FCompletedDate: a.CompletedDate = dateFrom(number()); break;
    case FDueDate: a.DueDate = dateFrom(number()); break;
    case FAllocatedBy: a.AllocatedBy = value; break;
    case FAllocatedTo: a.AllocatedTo = value; break;
    case FAlarmDate: a.AlarmDate = dateFrom(number()); break;
    case FAlarm: a.Alarm = wholeNumber(number()) != 0; break;
    case FStatus: a.Status = value; break;
    case FProgress: a.Progress = wholeNumber(number()); break;
    case FSupplier: a.Supplier = value; break;
    case FType: a.Type = value; break;
    case FPriority: a.Priority = value; break;
    case FDuration: a.Duration = wholeNumber(number()); break;
    }
}

// Only these free-text fields are escaped on writing and unescaped on reading; numeric and date
// values pass through as written.
bool isTextField(Field field)
{
    switch (field) {
    case FSubject: case FAllocatedBy: case FAllocatedTo: case FStatus: case FSupplier: case FType: case FPriority:
        return true;
    default:
        return false;
    }
}

QString defaultPath()
{
    return App().DocumentsFolder + QLatin1String(ActivityTexts::FileName);
}

} // namespace

// -- rules --------------------------------------------------------------------

void CompleteActivity(TActivity &activity, const QDateTime &now)
{
    activity.Progress = 100;
    activity.Status = TranslateText(ActivityTexts::Completed);
    activity.CompletedDate = now;
    activity.Completed = true;
}

bool AlarmDue(const TActivity &activity, const QDateTime &now)
{
    // An invalid AlarmDate is never due, and a completed reminder never rings even with its alarm
    // ticked.
    return !activity.Completed && activity.Alarm && activity.AlarmDate.isValid() && activity.AlarmDate <= now;
}

bool SnoozeFromWindow(TActivity &activity, qint64 seconds, const QDateTime &now)
{
    if (!AlarmDue(activity, now))
        return false;
    // Adds to the alarm's own time, so an overdue alarm may stay due: alarm at 09:00, now 12:00,
    // snoozed an hour gives 10:00, still due.
    activity.AlarmDate = activity.AlarmDate.addSecs(seconds);
    return true;
}

void SnoozeFromAlert(TActivity &activity, qint64 seconds, const QDateTime &now)
{
    activity.AlarmDate = now.addSecs(seconds);
    // Clearing AlertShown lets CollectDueAlerts open a new alert once the new time comes.
    activity.AlertShown = false;
}

QList<TActivityPtr> CollectDueAlerts(const TActivityList &list, const QDateTime &now)
{
    QList<TActivityPtr> due;
    for (const TActivityPtr &a : list) {
        // Null entries are skipped. Marking the shared reminder means a second call with the same
        // list and time returns nothing.
        if (a && AlarmDue(*a, now) && !a->AlertShown) {
            a->AlertShown = true;
            due << a;
        }
    }
    return due;
}

void SetActivityCompleted(TActivity &activity, bool completed, const QDateTime &now)
{
    if (completed) {
        // Kept so that the untick below can put them back.
        activity.StatusSaved = true;
        activity.SavedStatus = activity.Status;
        activity.SavedProgress = activity.Progress;
        CompleteActivity(activity, now);
        return;
    }
    // CompletedDate stays; StoredCompletedDate drops it on saving once the reminder is no longer
    // completed.
    activity.Completed = false;
    if (activity.StatusSaved) {
        activity.Status = activity.SavedStatus;
        activity.Progress = activity.SavedProgress;
    } else {
        // StatusSaved is not stored, so a reminder read from the file already completed has
        // nothing kept and falls back to "In Progress" at 50.
        activity.Status = TranslateText(ActivityTexts::InProgress);
        activity.Progress = 50;
    }
}

bool DueBeforeReminder(const QDateTime &due, const QDateTime &reminder)
{
    // Either date missing gives false, so no question is asked without both.
    return due.isValid() && reminder.isValid() && due < reminder;
}

QDateTime StoredCompletedDate(const TActivity &activity)
{
    // Compares with the translated status text, so a ticked reminder given another status saves
    // without a completion date.
    if (activity.Completed && activity.Status == TranslateText(ActivityTexts::Completed))
        return activity.CompletedDate;
    return QDateTime();
}

TActivityPtr StarterActivity(const QDateTime &now, const QString &userName)
{
    auto a = std::make_shared<TActivity>();
    a->Completed = false;
    // Texts are translated here, which is why StarterFollowsLanguage rebuilds this reminder once
    // the language is known.
    a->Subject = TranslateText("Email my colleagues about PROGRAM_NAME!");
    a->AllocatedDate = now;
    a->DueDate = now.addDays(7);
    a->AllocatedBy = userName;
    a->AllocatedTo = userName;
    a->AlarmDate = now.addSecs(5 * 60);
    a->Alarm = true;
    a->Status = TranslateText(ActivityTexts::NotStarted);
    a->Progress = 0;
    a->Type = TranslateText("To-Do");
    a->Priority = TranslateText("Normal");
    a->Duration = 7;
    return a;
}

QString ActivityDateText(const QDateTime &value, bool shown)
{
    if (!shown || !value.isValid())
        return TranslateText("N/A");
    return FormatDateTime(MediumDateFormatFor(App().Settings.MediumDateFormat) + QStringLiteral(" hh:nn"), value);
}

ActivityCounts CountActivities(const TActivityList &list, const QDateTime &now)
{
    ActivityCounts c;
    for (const TActivityPtr &a : list) {
        if (!a)
            continue;
        ++c.total;
        // AlarmDue excludes completed reminders, so overdue and completed never overlap and
        // incomplete() stays non-negative: 5 reminders, 1 completed, 2 overdue give 2 incomplete.
        if (AlarmDue(*a, now))
            ++c.overdue;
        if (a->Completed)
            ++c.completed;
    }
    return c;
}

// -- the file -----------------------------------------------------------------

QByteArray ActivitiesFileText(const TActivityList &list, QChar sep)
{
    // The marker tells the reader to unescape text fields; null entries produce no record.
    QStringList lines{VersionLine, EscapedMarker};
    auto add = [&](Field f, const QString &value) {
        lines << QLatin1String(Keys[f]) + QLatin1Char('=') + (isTextField(f) ? escaped(value) : value);
    };
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    for (const TActivityPtr &p : list) {
        if (!p)
            continue;
        const TActivity &a = *p;
        lines << StartMarker;
        add(FCompleted, flag(a.Completed));
        add(FSubject, a.Subject);
        add(FAllocatedDate, dateText(a.AllocatedDate, sep));
        add(FCompletedDate, dateText(a.CompletedDate, sep));
        add(FDueDate, dateText(a.DueDate, sep));
        add(FAllocatedBy, a.AllocatedBy);
        add(FAllocatedTo, a.AllocatedTo);
        add(FAlarmDate, dateText(a.AlarmDate, sep));
        add(FAlarm, flag(a.Alarm));
        add(FStatus, a.Status);
        add(FProgress, QString::number(a.Progress));
        add(FSupplier, a.Supplier);
        add(FType, a.Type);
        add(FPriority, a.Priority);
        add(FDuration, QString::number(a.Duration));
        lines << EndMarker;
    }
    // Every line, the last included, ends in CR LF; the UTF-8 text is what decoded tries first.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

ActivityFileRead ReadActivitiesText(const QByteArray &bytes, QChar sep)
{
    ActivityFileRead result;
    // Splitting on LF and chopping a trailing CR reads files with CR LF or bare LF line ends
    // alike.
    QStringList lines = decoded(bytes).split(QLatin1Char('\n'));
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // split leaves an empty piece after the closing line break.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    // An empty file gives an empty list, neither damaged nor newer.
    if (lines.isEmpty())
        return result;
    int major = 0;
    int minor = 0;
    // takeFirst consumes the first line even when it is not a version line, so whatever it held is
    // not read.
    if (!versionOf(lines.takeFirst(), major, minor)) {
        // Every file of this format begins with its version: this is another
        // file, or one whose beginning is lost.
        result.damaged = true;
    } else if (major > 1 || (major == 1 && minor > 0)) {
        // Returns at once with an empty list, so nothing of that format is shown or saved.
        result.newerVersion = true;
        return result;
    }
    // Off until the marker line appears: files without it are older ones whose values are taken
    // literally.
    bool escapes = false;
    TActivityPtr current;
    for (const QString &line : std::as_const(lines)) {
        if (line.isEmpty())
            continue;
        if (line == EscapedMarker) {
            escapes = true;
            continue;
        }
        if (line == StartMarker) {
            // The record before never ended: it is left out.
            if (current)
                result.damaged = true;
            current = std::make_shared<TActivity>();
            continue;
        }
        if (line == EndMarker) {
            // A second end marker (or one outside a record) adds nothing.
            if (current)
                result.list << current;
            current.reset();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The key is the text before "=": a subject holding
        // "ActivityCompleted=" stays the subject.
        const QStringView key = QStringView(line).left(qMax<qsizetype>(eq, 0));
        // Searches Keys in Field order. Without "=" the field is -1; an unknown key, or an empty
        // one when the line begins with "=", runs past FDuration; both count as damage below.
        int field = eq < 0 ? -1 : FCompleted;
        while (field >= 0 && field <= FDuration && key != QLatin1String(Keys[field]))
            ++field;
        if (!current || field < 0 || field > FDuration) {
            result.damaged = true;
            continue;
        }
        // Everything after the first "=" is the value, so a subject may contain "="; a key
        // repeated within a record keeps its last value.
        const QString value = line.mid(eq + 1);
        setField(*current, Field(field), escapes && isTextField(Field(field)) ? unescaped(value) : value, sep);
    }
    // The file ends inside a record: it was cut off.
    if (current)
        result.damaged = true;
    return result;
}

// An empty path selects the documents folder's default file.
TOrderReminders::TOrderReminders(QString path) : path_(path.isEmpty() ? defaultPath() : std::move(path)) {}

void TOrderReminders::StarterFollowsLanguage()
{
    // Acts only while the list holds just the starter object, it is unsaved, and no file exists at
    // the path.
    if (!starter_ || !unsaved_ || list.size() != 1 || list.first() != starter_ || QFileInfo::exists(path_))
        return;
    // Rebuilt with the original allocation time and user so its texts take the new language; due
    // date and alarm are copied over, the other fields take the starter's defaults again.
    TActivityPtr again = StarterActivity(starter_->AllocatedDate, starter_->AllocatedBy);
    again->DueDate = starter_->DueDate;
    again->AlarmDate = starter_->AlarmDate;
    again->Alarm = starter_->Alarm;
    list.first() = again;
    starter_ = again;
}

void TOrderReminders::LoadActivities()
{
    // All state is reset first, so a second load discards the refusal and unsaved state of the one
    // before.
    list.clear();
    refusal_ = Refusal::None;
    unsaved_ = false;
    starter_.reset();
    if (!QFileInfo::exists(path_)) {
        // Marked unsaved so SaveChangedActivities writes the starter even if the window changes
        // nothing.
        starter_ = StarterActivity(Clock::now(), App().Settings.Name);
        list << starter_;
        unsaved_ = true;
        return;
    }
    QByteArray bytes;
    QString reason;
    // Parsing goes on even when the read failed, so any whole records in bytes are listed; the
    // refusal below applies either way.
    const bool readWhole = ReadWholeFile(path_, bytes, &reason);
    const ActivityFileRead read = ReadActivitiesText(bytes, App().SystemDecimalSeparator);
    if (read.newerVersion) {
        // The list stays empty and saving is blocked, so the newer file is not overwritten with
        // nothing.
        refusal_ = Refusal::NewerVersion;
        ShowInfoMessage(TranslateText("The Order Reminders List was created with an different version of PROGRAM_NAME.  "
                                      "Please upgrade to a newer version to open the Order Reminders List."));
        return;
    }
    list = read.list;
    if (readWhole && !read.damaged)
        return;
    // A failed read or damaged text blocks saving: writing the partial list would delete the
    // records that could not be read.
    refusal_ = Refusal::Unreadable;
    QString text = TranslateText("An error occurred while loading the Order Reminders List.") + QStringLiteral("\n\n")
                   + QDir::toNativeSeparators(path_);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    ShowInfoMessage(text);
}

void TOrderReminders::tellRefusal() const
{
    // Tells the reason LoadActivities recorded; the Unreadable message ends with the file's native
    // path.
    if (refusal_ == Refusal::NewerVersion) {
        ShowInfoMessage(TranslateText("The Order Reminders List was created with a newer version of PROGRAM_NAME, so this "
                                      "version cannot change it.  Please upgrade to a newer version to change the Order "
                                      "Reminders List."));
        return;
    }
    ShowInfoMessage(TranslateText("The Order Reminders List could not be read in full, so it cannot be changed: saving it "
                                  "would lose the reminders that could not be read.  Please make sure that the file below "
                                  "can be read, then start PROGRAM_NAME again.")
                    + QStringLiteral("\n\n") + QDir::toNativeSeparators(path_));
}

bool TOrderReminders::AllowChange() const
{
    if (refusal_ == Refusal::None)
        return true;
    tellRefusal();
    return false;
}

bool TOrderReminders::SaveActivities()
{
    // The file keeps what this run could not read.
    if (!AllowChange())
        return false;
    // On failure unsaved_ is set, so a later SaveChangedActivities tries again.
    if (!WriteWholeFile(path_, ActivitiesFileText(list, App().SystemDecimalSeparator))) {
        unsaved_ = true;
        ShowInfoMessage(TranslateText("Error occurred while saving the Order Reminders List."));
        return false;
    }
    unsaved_ = false;
    return true;
}

bool TOrderReminders::SaveChangedActivities()
{
    // With nothing unsaved it returns true without writing or checking AllowChange; otherwise it
    // behaves as SaveActivities.
    return !unsaved_ || SaveActivities();
}
