// The order reminders and their file: every stored field through a save and
// a load, files of either decimal separator and of the older unescaped
// format, what a newer version's file, a missing file, odd lines and a file
// that cannot be read whole do (never written over), and
// the rules of completing, snoozing, alerting and the due-before-reminder
// question.

#include "core/appglobals.h"
#include "core/lock/lockfiles.h"
#include "platform/clock.h"
#include "platform/wholefile.h"
#include "reference/orderreminders.h"
#include "support/recordingmessageservice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Fixed moment that init hands to Clock::setNow, so every "now" read by the code under test and
// every expected date below derive from this one value.
const QDateTime Now(QDate(2026, 3, 10), QTime(9, 30, 15));

// Builds a reminder with every stored field set to a non-default value, so a field dropped or
// swapped on save or load changes at least one compare; the allocated time carries 125
// milliseconds, so the round trip must keep sub-second precision. The fields that are not stored
// are set non-default too, so a load that kept them would show.
TActivityPtr filled(const QString &subject)
{
    auto a = std::make_shared<TActivity>();
    a->Completed = true;
    a->Subject = subject;
    a->AllocatedDate = QDateTime(QDate(2026, 3, 1), QTime(8, 15, 42, 125));
    a->CompletedDate = QDateTime(QDate(2026, 3, 9), QTime(17, 0, 1));
    a->DueDate = QDateTime(QDate(2026, 3, 12), QTime(16, 45));
    a->AllocatedBy = QStringLiteral("Anna Birch");
    a->AllocatedTo = QStringLiteral("Ben Cole");
    a->AlarmDate = QDateTime(QDate(2026, 3, 12), QTime(9, 0));
    a->Alarm = true;
    a->Status = QStringLiteral("Completed");
    a->Progress = 100;
    a->Supplier = QStringLiteral("Alder Components Ltd");
    a->Type = QStringLiteral("Order");
    a->Priority = QStringLiteral("High");
    a->Duration = 11;
    // Not stored.
    a->AlertShown = true;
    a->StatusSaved = true;
    a->SavedStatus = QStringLiteral("In Progress");
    a->SavedProgress = 50;
    return a;
}

// Joins the lines with CR LF, ends the last one with CR LF as well, then encodes as UTF-8; for
// {"a", "b"} the result is "a\r\nb\r\n", the byte form the expected file texts are compared
// against.
QByteArray crlf(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Succeeds only when the file opened and every byte went out, so a short write fails the QVERIFY
// around it rather than leaving a truncated fixture.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Returns an empty array when the file cannot be opened, so a compare against expected bytes fails
// instead of passing on a missing file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each slot checks one behaviour of the reminders list; every _data slot feeds table rows to the
// slot of the same name without the suffix, which then runs once per row with init and cleanup
// around it.
class TstOrderReminders : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyFieldSurvivesSaveAndLoad_data();
    void everyFieldSurvivesSaveAndLoad();
    void fileLayout();
    void commaFileReadWithPoint();
    void olderUnescapedFileStaysAsWritten();
    void linesAndKeys_data();
    void linesAndKeys();
    void newerVersionIsRefusedAndKept_data();
    void newerVersionIsRefusedAndKept();
    void fileNotReadWholeIsKept_data();
    void fileNotReadWholeIsKept();
    void missingFileGivesStarterAndWritesNothing();
    void onlyChangesAreWritten();
    void failedSaveIsReported();
    void snoozeRules_data();
    void snoozeRules();
    void alertCollection();
    void tickAndUntick();
    void keptCompletionDate_data();
    void keptCompletionDate();
    void dueBeforeReminder_data();
    void dueBeforeReminder();
    void counts();

private:
    // Held by pointer so init can make a fresh temporary directory for every test function and
    // row, and cleanup can delete it with its files.
    std::unique_ptr<QTemporaryDir> dir_;
    // The code under test is never handed this recorder, yet the tests read what it caught after
    // loads and saves, so it is made before any of those calls and recreated each run so its
    // counts start at zero.
    std::unique_ptr<RecordingMessageService> messages_;
    // Path of the reminders file inside the temporary directory; it does not exist until a test
    // writes it.
    QString path_;
};

// Frozen clock, point separator and a known user name give every test the same starting state; the
// name is what the missing-file test expects as the starter reminder's allocated-by and
// allocated-to.
void TstOrderReminders::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    path_ = dir_->filePath(QStringLiteral("ActivitiesList.tal"));
    messages_ = std::make_unique<RecordingMessageService>();
    App().SystemDecimalSeparator = QLatin1Char('.');
    App().Settings.Name = QStringLiteral("Anna Birch");
    Clock::setNow(Now);
}

void TstOrderReminders::cleanup()
{
    // Undoes what tests may change globally, the read fault, the frozen clock and the separator,
    // so one test cannot leak into the next; the recorder and directory go last.
    SetReadFaultForTesting({});
    Clock::setNow(QDateTime());
    App().SystemDecimalSeparator = QLatin1Char('.');
    messages_.reset();
    dir_.reset();
}

// Rows cover both separators for the day-number dates and subjects that would break the line
// format without escaping: an embedded CR LF, an end marker and key line inside the text, a
// literal backslash-n beside real newlines, a trailing backslash, key-like text, and characters
// outside ASCII.
void TstOrderReminders::everyFieldSurvivesSaveAndLoad_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("subject");
    QTest::addRow("point") << QChar('.') << QStringLiteral("Hex bolts M6");
    QTest::addRow("comma") << QChar(',') << QStringLiteral("Hex bolts M6");
    QTest::addRow("line breaks and backslashes")
        << QChar('.') << QStringLiteral("Bolts\r\n[EndActivity]\nActivityCompleted=0\r\\n C:\\new\\");
    QTest::addRow("a key inside the subject") << QChar('.') << QStringLiteral("ActivityType=Call, ActivityAlarm=0");
    QTest::addRow("non-ASCII") << QChar(',') << QStringLiteral("Schrauben für Ölpumpe – 5 €");
}

void TstOrderReminders::everyFieldSurvivesSaveAndLoad()
{
    QFETCH(QChar, separator);
    QFETCH(QString, subject);
    // Set before saving so the file is written with this separator; the load below runs under the
    // same setting.
    App().SystemDecimalSeparator = separator;
    TOrderReminders saved(path_);
    const TActivityPtr full = filled(subject);
    // A second reminder left at its defaults checks that unset dates and false flags come back as
    // invalid dates and false, and that two records stay apart.
    auto plain = std::make_shared<TActivity>();
    plain->Subject = QStringLiteral("Paper");
    saved.list << full << plain;
    QVERIFY(saved.SaveActivities());

    // A second object on the same path can only see what the first wrote to disk.
    TOrderReminders loaded(path_);
    loaded.LoadActivities();
    // Any message from a clean save and load fails the test, with the recorded texts joined by
    // bars in the failure output.
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join('|')));
    QCOMPARE(loaded.list.size(), 2);
    const TActivity &a = *loaded.list.at(0);
    QCOMPARE(a.Completed, full->Completed);
    QCOMPARE(a.Subject, full->Subject);
    QCOMPARE(a.AllocatedDate, full->AllocatedDate);
    QCOMPARE(a.CompletedDate, full->CompletedDate);
    QCOMPARE(a.DueDate, full->DueDate);
    QCOMPARE(a.AllocatedBy, full->AllocatedBy);
    QCOMPARE(a.AllocatedTo, full->AllocatedTo);
    QCOMPARE(a.AlarmDate, full->AlarmDate);
    QCOMPARE(a.Alarm, full->Alarm);
    QCOMPARE(a.Status, full->Status);
    QCOMPARE(a.Progress, full->Progress);
    QCOMPARE(a.Supplier, full->Supplier);
    QCOMPARE(a.Type, full->Type);
    QCOMPARE(a.Priority, full->Priority);
    QCOMPARE(a.Duration, full->Duration);
    // What is not stored starts afresh.
    QCOMPARE(a.AlertShown, false);
    QCOMPARE(a.StatusSaved, false);
    QCOMPARE(a.SavedStatus, QString());
    QCOMPARE(a.SavedProgress, 0);
    // "No date" stays no date.
    const TActivity &b = *loaded.list.at(1);
    QCOMPARE(b.Subject, QStringLiteral("Paper"));
    QVERIFY(!b.DueDate.isValid());
    QVERIFY(!b.CompletedDate.isValid());
    QCOMPARE(b.Completed, false);
    QCOMPARE(b.Alarm, false);
}

// Pins the exact bytes: a version line, the escape marker, then per reminder a start marker, every
// key in a fixed order and an end marker; booleans are 0 or 1, an unset date is 0, and a set date
// is a day number written with the separator passed in.
void TstOrderReminders::fileLayout()
{
    App().SystemDecimalSeparator = QLatin1Char(',');
    auto a = std::make_shared<TActivity>();
    a->Subject = QStringLiteral("Two\r\nlines \\ here");
    // 45272.5416666667 is day 45272 plus 13/24 of a day, so 13:00; the expected line shows it
    // written back with ten decimals and a comma.
    a->DueDate = fromDayNumber(45272.5416666667);
    a->Alarm = true;
    a->Progress = 50;
    // In the expected subject line CR and LF become backslash-r and backslash-n and the lone
    // backslash is doubled, so the record keeps to one line and the escapes undo without
    // ambiguity.
    const QByteArray text = ActivitiesFileText({a}, App().SystemDecimalSeparator);
    QCOMPARE(text, crlf({"Version 1.0", "[EscapedValues]", "[StartActivity]", "ActivityCompleted=0",
                         "ActivitySubject=Two\\r\\nlines \\\\ here", "ActivityAllocatedDate=0",
                         "ActivityCompletedDate=0", "ActivityDueDate=45272,5416666667", "ActivityAllocatedBy=",
                         "ActivityAllocatedTo=", "ActivityAlarmDate=0", "ActivityAlarm=1", "ActivityStatus=",
                         "ActivityProgress=50", "ActivitySupplier=", "ActivityType=", "ActivityPriority=",
                         "ActivityDuration=0", "[EndActivity]"}));
    // With an empty list only the two header lines are written, each still ending in CR LF.
    QCOMPARE(ActivitiesFileText({}, QLatin1Char('.')), crlf({"Version 1.0", "[EscapedValues]"}));
}

void TstOrderReminders::commaFileReadWithPoint()
{
    // Written where the decimal separator is a comma, by an older version.
    QVERIFY(writeFile(path_, crlf({"Version 1.0", "[StartActivity]", "ActivityCompleted=0", "ActivitySubject=Toner",
                                   "ActivityAllocatedDate=45265,25", "ActivityCompletedDate=0",
                                   "ActivityDueDate=45272,5", "ActivityAlarmDate=45272,375", "ActivityAlarm=1",
                                   "ActivityProgress=1", "ActivityDuration=7", "[EndActivity]"})));
    // Loading under a point separator must still accept comma day numbers: 45265,25 is a quarter
    // into day 45265, 06:00; 45272,5 is seven days later at 12:00 and 45272,375 that same day at
    // 09:00. The file also lacks the escape marker and several keys, yet loads with no message.
    App().SystemDecimalSeparator = QLatin1Char('.');
    TOrderReminders r(path_);
    r.LoadActivities();
    QVERIFY2(messages_->messages.isEmpty(), qPrintable(messages_->texts().join('|')));
    QCOMPARE(r.list.size(), 1);
    const TActivity &a = *r.list.at(0);
    QCOMPARE(a.AllocatedDate, QDateTime(QDate(2023, 12, 5), QTime(6, 0)));
    QCOMPARE(a.DueDate, QDateTime(QDate(2023, 12, 12), QTime(12, 0)));
    QCOMPARE(a.AlarmDate, QDateTime(QDate(2023, 12, 12), QTime(9, 0)));
    QVERIFY(!a.CompletedDate.isValid());
    QCOMPARE(a.Alarm, true);
    QCOMPARE(a.Progress, 1);
    QCOMPARE(a.Duration, 7);
}

void TstOrderReminders::olderUnescapedFileStaysAsWritten()
{
    // No marker: backslashes are the user's own text; 8-bit text is read
    // in the older code page.
    QByteArray bytes = crlf({"Version 1.0", "[StartActivity]", "ActivitySubject=C:\\new\\tray", "[EndActivity]"});
    // Swaps in one byte that is not valid UTF-8, so the loader must read this unmarked file in the
    // older code page; the expected subject keeps both backslashes as typed, since no escape
    // marker is present.
    bytes.replace("tray", "tr\xe9");
    QVERIFY(writeFile(path_, bytes));
    TOrderReminders r(path_);
    r.LoadActivities();
    QCOMPARE(r.list.size(), 1);
    QCOMPARE(r.list.at(0)->Subject, QStringLiteral("C:\\new\\tr\u00e9"));
}

void TstOrderReminders::linesAndKeys_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<bool>("alarm");
    // Not all of the file was reminders: writing the list would lose the rest.
    QTest::addColumn<bool>("damaged");
    // An alarm date on its own leaves the alarm flag false, and in the next row a completed date
    // alongside the alarm key sets only the alarm.
    QTest::addRow("alarm date is not the alarm")
        << QStringList{"[StartActivity]", "ActivityAlarmDate=45272.5", "ActivitySubject=A", "[EndActivity]"}
        << QStringList{"A"} << false << false;
    QTest::addRow("completed date is not completed")
        << QStringList{"[StartActivity]", "ActivityCompletedDate=45272.5", "ActivityAlarm=1", "ActivitySubject=A",
                       "[EndActivity]"}
        << QStringList{"A"} << true << false;
    // Key names inside a subject value stay text and set nothing; the value is everything after
    // the first equals sign.
    QTest::addRow("keys inside the subject")
        << QStringList{"[StartActivity]", "ActivitySubject=Buy ActivityCompleted=1 ActivityType=Call",
                       "[EndActivity]"}
        << QStringList{"Buy ActivityCompleted=1 ActivityType=Call"} << false << false;
    // Extra end markers and blank lines are tolerated and not counted as damage.
    QTest::addRow("second end marker and empty lines")
        << QStringList{"[StartActivity]", "ActivitySubject=A", "[EndActivity]", "[EndActivity]", "",
                       "[StartActivity]", "ActivitySubject=B", "[EndActivity]", ""}
        << QStringList{"A", "B"} << false << false;
    // Key lines outside any record, a record replaced by the next start marker before its end, a
    // last record with no end, an unknown key and a stray text line each mark the read as damaged,
    // while the complete records around them still load.
    QTest::addRow("key lines before the first record")
        << QStringList{"ActivitySubject=stray", "ActivityAlarm=1", "[StartActivity]", "ActivitySubject=A",
                       "[EndActivity]"}
        << QStringList{"A"} << false << true;
    QTest::addRow("record without its end")
        << QStringList{"[StartActivity]", "ActivitySubject=A", "[StartActivity]", "ActivitySubject=B",
                       "[EndActivity]"}
        << QStringList{"B"} << false << true;
    QTest::addRow("last record cut off")
        << QStringList{"[StartActivity]", "ActivitySubject=B", "[EndActivity]", "[StartActivity]", "ActivitySubject=C"}
        << QStringList{"B"} << false << true;
    QTest::addRow("unknown key") << QStringList{"[StartActivity]", "Colour=red", "ActivitySubject=A", "[EndActivity]"}
                                 << QStringList{"A"} << false << true;
    QTest::addRow("line without a key") << QStringList{"[StartActivity]", "ActivitySubject=A", "[EndActivity]", "trailing"}
                                        << QStringList{"A"} << false << true;
}

void TstOrderReminders::linesAndKeys()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, subjects);
    QFETCH(bool, alarm);
    QFETCH(bool, damaged);
    lines.prepend(QStringLiteral("Version 1.0"));
    // Parses the text directly, with no file; the version line added above lets each row list only
    // its records.
    const ActivityFileRead read = ReadActivitiesText(crlf(lines), QLatin1Char('.'));
    QStringList got;
    for (const TActivityPtr &a : read.list)
        got << a->Subject;
    QCOMPARE(got, subjects);
    // Every row yields at least one reminder, so the first one's alarm flag is always there to
    // check.
    QCOMPARE(read.list.at(0)->Alarm, alarm);
    QCOMPARE(read.damaged, damaged);
    QVERIFY(!read.newerVersion);
    QVERIFY(messages_->messages.isEmpty());
}

void TstOrderReminders::newerVersionIsRefusedAndKept_data()
{
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<bool>("refused");
    // Versions up to 1.0 load, including a bare major number, and anything above is refused; 10.0
    // sorts below 2.0 as text, so that row expects the versions to be compared as numbers.
    QTest::addRow("1.0") << "Version 1.0" << false;
    QTest::addRow("0.9") << "Version 0.9" << false;
    QTest::addRow("1 alone") << "Version 1" << false;
    QTest::addRow("1.5") << "Version 1.5" << true;
    QTest::addRow("2.0") << "Version 2.0" << true;
    QTest::addRow("10.0") << "Version 10.0" << true;
    QTest::addRow("99 without a minor number") << "Version 99" << true;
}

void TstOrderReminders::newerVersionIsRefusedAndKept()
{
    QFETCH(QString, versionLine);
    QFETCH(bool, refused);
    const QByteArray bytes = crlf({versionLine, "[StartActivity]", "ActivitySubject=A", "[EndActivity]"});
    QVERIFY(writeFile(path_, bytes));
    TOrderReminders r(path_);
    r.LoadActivities();
    // Accepted versions must load the one record silently; refused ones are checked after the
    // early return.
    QCOMPARE(r.refusedFile(), refused);
    if (!refused) {
        QCOMPARE(r.list.size(), 1);
        QVERIFY(messages_->messages.isEmpty());
        return;
    }
    // A refused file yields an empty list and exactly one load message with this text.
    QVERIFY(r.list.isEmpty());
    QCOMPARE(messages_->texts(),
             QStringList{"The Order Reminders List was created with an different version of Purvexa.  Please "
                         "upgrade to a newer version to open the Order Reminders List."});
    // A reminder added meanwhile does not replace the newer file, and the
    // user learns why.
    QVERIFY(!r.AllowChange());
    // Even with a reminder added the save is refused and the file keeps its original bytes;
    // AllowChange and SaveActivities each add the same explanation, hence two copies after the
    // load message, which mid(1) skips.
    r.list << filled(QStringLiteral("New"));
    QVERIFY(!r.SaveActivities());
    QCOMPARE(readFile(path_), bytes);
    const QString why = "The Order Reminders List was created with a newer version of Purvexa, so this version "
                        "cannot change it.  Please upgrade to a newer version to change the Order Reminders List.";
    QCOMPARE(messages_->texts().mid(1), (QStringList{why, why}));
}

void TstOrderReminders::fileNotReadWholeIsKept_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("unreadable");
    QTest::addColumn<QStringList>("subjects");
    QTest::addColumn<QString>("reason");
    // 600 bytes from a fixed arithmetic pattern give the same content on every run.
    QByteArray junk;
    for (int i = 0; i < 600; ++i)
        junk += char((i * 37 + 11) % 256);
    const QByteArray whole = crlf({"Version 1.0", "[StartActivity]", "ActivitySubject=A", "ActivityAlarm=1",
                                   "[EndActivity]", "[StartActivity]", "ActivitySubject=B", "ActivityAlarm=0",
                                   "[EndActivity]"});
    QTest::addRow("binary junk") << junk << false << QStringList{} << QString();
    // indexOf finds the start of "ActivityAlarm=0" and the +10 keeps "ActivityAl", so the file
    // ends mid-key inside record B; only A, which reached its end marker, is expected.
    QTest::addRow("last record cut off") << whole.left(whole.indexOf("ActivityAlarm=0") + 10) << false
                                         << QStringList{"A"} << QString();
    // A file whose first line is not a version line still yields its record but is refused.
    QTest::addRow("no version line") << crlf({"Reminders", "[StartActivity]", "ActivitySubject=A", "[EndActivity]"})
                                     << false << QStringList{"A"} << QString();
    // These bytes are whole, but the read fault set below makes the read fail with this reason,
    // which the load message is expected to append after the path.
    QTest::addRow("cannot be read") << whole << true << QStringList{} << "Permission denied";
}

void TstOrderReminders::fileNotReadWholeIsKept()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, unreadable);
    QFETCH(QStringList, subjects);
    QFETCH(QString, reason);
    QVERIFY(writeFile(path_, bytes));
    if (unreadable)
        SetReadFaultForTesting([this](const QString &path) {
            return path == path_ ? QStringLiteral("Permission denied") : QString();
        });
    TOrderReminders r(path_);
    r.LoadActivities();
    QVERIFY(r.refusedFile());
    QStringList got;
    for (const TActivityPtr &a : r.list)
        got << a->Subject;
    QCOMPARE(got, subjects);
    // Told once, naming the file.
    QCOMPARE(messages_->texts(), QStringList{"An error occurred while loading the Order Reminders List.\n\n" + path_
                                             + (reason.isEmpty() ? QString() : "\n\n" + reason)});

    // Nothing changed: nothing is written, and nothing is said.
    QVERIFY(r.SaveChangedActivities());
    // SaveChangedActivities returned true even though the list came from a refused file: with no
    // change, nothing is written and no second message appears.
    QCOMPARE(messages_->messages.size(), 1);
    // A change is refused, and so is a save.
    const QString why = "The Order Reminders List could not be read in full, so it cannot be changed: saving it "
                        "would lose the reminders that could not be read.  Please make sure that the file below can "
                        "be read, then start Purvexa again.\n\n"
                        + path_;
    // As with a newer file, AllowChange and SaveActivities each refuse once with the same text,
    // which names the file.
    QVERIFY(!r.AllowChange());
    r.list.prepend(filled(QStringLiteral("New")));
    QVERIFY(!r.SaveActivities());
    QCOMPARE(messages_->texts().mid(1), (QStringList{why, why}));
    SetReadFaultForTesting({});
    // The stored bytes must be untouched, whether the file was junk, cut off or unreadable.
    QCOMPARE(readFile(path_), bytes);
}

void TstOrderReminders::missingFileGivesStarterAndWritesNothing()
{
    // With no file present the load yields one starter reminder and no message.
    TOrderReminders r(path_);
    r.LoadActivities();
    QVERIFY(messages_->messages.isEmpty());
    QCOMPARE(r.list.size(), 1);
    const TActivity &a = *r.list.at(0);
    QCOMPARE(a.Subject, QStringLiteral("Email my colleagues about Purvexa!"));
    QCOMPARE(a.Completed, false);
    // The starter is allocated now, due seven days later, with the alarm on and set 300 seconds,
    // five minutes, from now.
    QCOMPARE(a.AllocatedDate, Now);
    QVERIFY(!a.CompletedDate.isValid());
    QCOMPARE(a.DueDate, Now.addDays(7));
    QCOMPARE(a.AlarmDate, Now.addSecs(300));
    QCOMPARE(a.Alarm, true);
    QCOMPARE(a.AllocatedBy, QStringLiteral("Anna Birch"));
    QCOMPARE(a.AllocatedTo, QStringLiteral("Anna Birch"));
    QCOMPARE(a.Status, QStringLiteral("Not Started"));
    QCOMPARE(a.Type, QStringLiteral("To-Do"));
    QCOMPARE(a.Priority, QStringLiteral("Normal"));
    QCOMPARE(a.Duration, 7);
    // Loading alone must not create the file.
    QVERIFY(!QFile::exists(path_));
}

void TstOrderReminders::onlyChangesAreWritten()
{
    // The starter reminder is not in the file yet: the first save writes it.
    TOrderReminders starter(path_);
    starter.LoadActivities();
    QVERIFY(!QFile::exists(path_));
    // The starter counts as a change because it was never in a file, so this save creates the file
    // and a fresh load reads the one reminder back.
    QVERIFY(starter.SaveChangedActivities());
    TOrderReminders again(path_);
    again.LoadActivities();
    QCOMPARE(again.list.size(), 1);

    // A file read whole and left alone is not written again, even in a form
    // of its own (an older version's, without escapes).
    const QByteArray older = crlf({"Version 1.0", "[StartActivity]", "ActivitySubject=C:\\new", "[EndActivity]"});
    QVERIFY(writeFile(path_, older));
    TOrderReminders r(path_);
    r.LoadActivities();
    QVERIFY(!r.refusedFile());
    // A file read in full and left unchanged is not rewritten, so its older unescaped form stays
    // byte for byte.
    QVERIFY(r.SaveChangedActivities());
    QCOMPARE(readFile(path_), older);

    // A save that failed is made good by the next one.
    const QString blocked = dir_->filePath(QStringLiteral("blocked"));
    // The "blocked" directory does not exist yet, so the first save cannot create the file and
    // returns false.
    TOrderReminders failing(blocked + QStringLiteral("/ActivitiesList.tal"));
    failing.list << filled(QStringLiteral("A"));
    QVERIFY(!failing.SaveActivities());
    QVERIFY(QDir().mkpath(blocked));
    // Once the directory exists, SaveChangedActivities still treats the unsaved list as a change
    // and writes it; only the failed save produced a message.
    QVERIFY(failing.SaveChangedActivities());
    QVERIFY(QFile::exists(failing.fileName()));
    QCOMPARE(messages_->texts(), QStringList{"Error occurred while saving the Order Reminders List."});
}

void TstOrderReminders::failedSaveIsReported()
{
    // The missing "gone" directory makes the save fail; the failure is both returned and reported
    // once.
    TOrderReminders r(dir_->filePath(QStringLiteral("gone/ActivitiesList.tal")));
    r.list << filled(QStringLiteral("A"));
    QVERIFY(!r.SaveActivities());
    QCOMPARE(messages_->texts(), QStringList{"Error occurred while saving the Order Reminders List."});
}

void TstOrderReminders::snoozeRules_data()
{
    QTest::addColumn<bool>("fromAlert");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("alarmMinutesAgo");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<bool>("snoozed");
    QTest::addColumn<QDateTime>("newAlarm");
    // From the window a snooze adds to the old alarm time, and only for an alarm that is on, not
    // completed and already due; from an alert it counts from now. Two hours late plus an hour is
    // still an hour overdue.
    const QDateTime twoHoursAgo = Now.addSecs(-7200);
    QTest::addRow("window, two hours late: still due an hour ago")
        << false << SnoozeHour << 120 << false << true << true << Now.addSecs(-3600);
    QTest::addRow("window, a day") << false << SnoozeDay << 120 << false << true << true << twoHoursAgo.addDays(1);
    // An alarm ten minutes ahead is not due, so the window refuses and the alarm stays at now plus
    // 600 seconds.
    QTest::addRow("window, not yet due") << false << SnoozeHour << -10 << false << true << false << Now.addSecs(600);
    QTest::addRow("window, completed") << false << SnoozeHour << 120 << true << true << false << twoHoursAgo;
    QTest::addRow("window, alarm off") << false << SnoozeHour << 120 << false << false << false << twoHoursAgo;
    QTest::addRow("alert, an hour from now") << true << SnoozeHour << 120 << false << true << true << Now.addSecs(3600);
    QTest::addRow("alert, a day from now") << true << SnoozeDay << 120 << false << true << true << Now.addDays(1);
}

void TstOrderReminders::snoozeRules()
{
    QFETCH(bool, fromAlert);
    QFETCH(qint64, seconds);
    QFETCH(int, alarmMinutesAgo);
    QFETCH(bool, completed);
    QFETCH(bool, alarm);
    QFETCH(bool, snoozed);
    QFETCH(QDateTime, newAlarm);
    TActivity a;
    a.Completed = completed;
    a.Alarm = alarm;
    // alarmMinutesAgo of 120 puts the alarm at now minus 7200 seconds; -10 puts it 600 seconds
    // ahead.
    a.AlarmDate = Now.addSecs(-60 * alarmMinutesAgo);
    a.AlertShown = true;
    if (fromAlert) {
        SnoozeFromAlert(a, seconds, Now);
        // Snoozing from the alert clears AlertShown, so the alert can be raised again when the new
        // time comes.
        QCOMPARE(a.AlertShown, false);
    } else {
        QCOMPARE(SnoozeFromWindow(a, seconds, Now), snoozed);
        // The window leaves the open alert alone.
        QCOMPARE(a.AlertShown, true);
    }
    QCOMPARE(a.AlarmDate, newAlarm);
}

void TstOrderReminders::alertCollection()
{
    auto make = [](const char *subject, int minutesAgo, bool alarm, bool completed, bool shown) {
        auto a = std::make_shared<TActivity>();
        a->Subject = QLatin1String(subject);
        // INT_MIN marks a reminder with no alarm date at all.
        a->AlarmDate = minutesAgo == INT_MIN ? QDateTime() : Now.addSecs(-60 * minutesAgo);
        a->Alarm = alarm;
        a->Completed = completed;
        a->AlertShown = shown;
        return a;
    };
    // Of these seven only "due" and "now" qualify: an alarm at exactly now counts, while future,
    // alarm off, completed, already shown and dateless ones are skipped.
    const TActivityList list{make("due", 5, true, false, false),     make("future", -5, true, false, false),
                             make("now", 0, true, false, false),      make("alarm off", 5, false, false, false),
                             make("done", 5, true, true, false),      make("already open", 5, true, false, true),
                             make("no date", INT_MIN, true, false, false)};
    QStringList due;
    for (const TActivityPtr &a : CollectDueAlerts(list, Now))
        due << a->Subject;
    QCOMPARE(due, (QStringList{"due", "now"}));
    // Collecting marks each returned reminder as shown and leaves the rest unmarked, which is why
    // an immediate second run returns nothing.
    QVERIFY(list.at(0)->AlertShown);
    QVERIFY(!list.at(1)->AlertShown);
    // A second run finds nothing new.
    QVERIFY(CollectDueAlerts(list, Now).isEmpty());
}

void TstOrderReminders::tickAndUntick()
{
    TActivity a;
    a.Status = QStringLiteral("Waiting on someone else");
    a.Progress = 30;
    // Ticking sets Completed, the "Completed" status, progress 100 and the completion time,
    // keeping the previous status and progress aside.
    SetActivityCompleted(a, true, Now);
    QCOMPARE(a.Completed, true);
    QCOMPARE(a.Status, QStringLiteral("Completed"));
    QCOMPARE(a.Progress, 100);
    QCOMPARE(a.CompletedDate, Now);
    // Unticking a minute later restores the kept status and progress but leaves the completion
    // date at the tick time.
    SetActivityCompleted(a, false, Now.addSecs(60));
    QCOMPARE(a.Completed, false);
    QCOMPARE(a.Status, QStringLiteral("Waiting on someone else"));
    QCOMPARE(a.Progress, 30);
    QCOMPARE(a.CompletedDate, Now);

    // Completed by an alert, then unticked: nothing kept to go back to.
    TActivity b;
    // CompleteActivity keeps nothing aside, so unticking afterwards falls back to "In Progress" at
    // 50.
    CompleteActivity(b, Now);
    SetActivityCompleted(b, false, Now);
    QCOMPARE(b.Status, QStringLiteral("In Progress"));
    QCOMPARE(b.Progress, 50);
}

void TstOrderReminders::keptCompletionDate_data()
{
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("kept");
    // A completion date is kept for storage only when the reminder is completed and its status is
    // still "Completed"; otherwise an invalid date is stored.
    QTest::addRow("completed") << true << "Completed" << true;
    QTest::addRow("status changed") << true << "In Progress" << false;
    QTest::addRow("not completed") << false << "Completed" << false;
}

void TstOrderReminders::keptCompletionDate()
{
    QFETCH(bool, completed);
    QFETCH(QString, status);
    QFETCH(bool, kept);
    TActivity a;
    a.Completed = completed;
    a.Status = status;
    a.CompletedDate = Now;
    QCOMPARE(StoredCompletedDate(a), kept ? Now : QDateTime());
}

void TstOrderReminders::dueBeforeReminder_data()
{
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QDateTime>("reminder");
    QTest::addColumn<bool>("ask");
    const QDateTime day(QDate(2026, 3, 12), QTime(16, 0));
    // The question is asked only when the reminder falls strictly after the due time; a reminder
    // exactly at the due time, or earlier that day, is not asked about.
    QTest::addRow("reminder in the morning of the due day") << day << QDateTime(day.date(), QTime(9, 0)) << false;
    QTest::addRow("reminder at the due time") << day << day << false;
    QTest::addRow("reminder a minute after") << day << day.addSecs(60) << true;
    QTest::addRow("reminder the next day") << day << day.addDays(1) << true;
}

void TstOrderReminders::dueBeforeReminder()
{
    QFETCH(QDateTime, due);
    QFETCH(QDateTime, reminder);
    QFETCH(bool, ask);
    QCOMPARE(DueBeforeReminder(due, reminder), ask);
}

void TstOrderReminders::counts()
{
    auto make = [](bool completed, bool alarm, int minutesAgo) {
        auto a = std::make_shared<TActivity>();
        a->Completed = completed;
        a->Alarm = alarm;
        // minutesAgo of 5 puts the alarm 300 seconds in the past; -5 puts it 300 seconds ahead.
        a->AlarmDate = Now.addSecs(-60 * minutesAgo);
        return a;
    };
    // Due but alarm off counts as incomplete; a completed one is never overdue.
    const ActivityCounts c = CountActivities(
        {make(false, true, 5), make(false, false, 5), make(true, true, 5), make(false, true, -5)}, Now);
    // Of four reminders, the incomplete one with its alarm on and past is overdue, the same with
    // the alarm off is not, the completed one counts only as completed and the future one is
    // neither; the expected incomplete count of 2 equals 4 total less 1 completed less 1 overdue.
    QCOMPARE(c.total, 4);
    QCOMPARE(c.completed, 1);
    QCOMPARE(c.overdue, 1);
    QCOMPARE(c.incomplete(), 2);
}

// Runs the tests without creating a GUI application object.
QTEST_GUILESS_MAIN(TstOrderReminders)
#include "tst_orderreminders.moc"
