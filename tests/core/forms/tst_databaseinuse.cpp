/*
 * Tests the notice saying another computer holds the database lock: once by calling
 * ShowDatabaseInUse directly, once by writing a foreign lock file and letting a GuardedCommand
 * refuse to begin. readNextNotice arms a handler for the next modal dialog; the handler copies the
 * form's caption, labels, text formats and any wrapped labels too short for their text into a
 * SeenNotice and then presses OK. It must be armed before the call that opens the notice.
 * InUseHost passes the in-use call both to the recording fake and to the real window code, so the
 * test can count calls and still see the real form.
 */
#include "core/forms/databaseinuse.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "support/fakecommandhost.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The fake main window with the real in-use notice: a lock held by another
// computer reaches the window the user sees.
class InUseHost : public FakeCommandHostOf<WindowCommandHost>
{
public:
    // The notice needs no window and no menu commands, so these overrides return null or do
    // nothing.
    QWidget *hostWindow() override { return nullptr; }
    void bindCommand(const QString &, std::function<void()>) override {}
    QAction *command(const QString &) const override { return nullptr; }
    void showDatabaseInUse(const QString &userName, const QString &action) override
    {
        // Records the call, so the test can check it happened once.
        FakeCommandHostOf::showDatabaseInUse(userName, action);
        // Then shows the real form that the modal handler reads.
        WindowCommandHost::showDatabaseInUse(userName, action);
    }
};

struct SeenNotice {
    bool shown = false;
    QString caption;
    QString name;
    QString action;
    // Both labels must be plain text, so markup in a lock file written elsewhere shows literally.
    bool plainText = false;
    QStringList cutTexts;   // wrapped texts not given their full height
};

// Reads the next in-use notice and closes it with OK.
void readNextNotice(SeenNotice &seen)
{
    TestSupport::onNextModal([&seen](QDialog *dialog) {
        auto *form = qobject_cast<TfrmDatabaseInUse *>(dialog);
        // A dialog of another type is left alone and not closed.
        if (!form)
            return;
        seen.shown = true;
        seen.caption = form->windowTitle();
        seen.name = form->lblUsername->text();
        seen.action = form->lblAction->text();
        seen.plainText = form->lblUsername->textFormat() == Qt::PlainText
                         && form->lblAction->textFormat() == Qt::PlainText;
        for (QLabel *label : form->findChildren<QLabel *>())
            if (label->wordWrap() && label->height() < label->heightForWidth(label->width()))
                seen.cutTexts << label->text();
        // Closing with OK lets the modal call return to the test.
        form->btnOK->click();
    });
}

// Builds a lock file in a section-and-key text format with CRLF line ends, holding the given user
// and action; the other fields are fixed values.
QByteArray foreignLock(const QString &user, const QString &action)
{
    return (QStringLiteral("[Lock]\r\nSignature=Purvexa Database Lock\r\nVersion=180904/27\r\nUsername=") + user
            + QStringLiteral("\r\nLockID=1234567\r\nAction=") + action + QStringLiteral("\r\n"))
        .toUtf8();
}

} // namespace

class TstDatabaseInUse : public QObject
{
    Q_OBJECT
private slots:
    void noticeShowsTheHolder_data();
    void noticeShowsTheHolder();
    void refusedCommandShowsTheLocksHolder_data();
    void refusedCommandShowsTheLocksHolder();
};

void TstDatabaseInUse::noticeShowsTheHolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("action");
    // Both values should come back on the labels unchanged.
    QTest::addRow("named holder") << "Ben" << "Delete an Order - PO-1002";
    // Both come from a file another computer wrote: never read as markup.
    QTest::addRow("text that looks like markup") << "<b>Ben</b>" << "Edit an Order - <i>PO-1</i>";
}

void TstDatabaseInUse::noticeShowsTheHolder()
{
    QFETCH(QString, name);
    QFETCH(QString, action);
    RecordingMessageService messages;
    SeenNotice seen;
    readNextNotice(seen);
    // A null parent: the notice is shown without a main window.
    ShowDatabaseInUse(name, action, nullptr);
    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QStringLiteral("Orders Database currently in use"));
    QCOMPARE(seen.name, name);
    QCOMPARE(seen.action, action);
    QVERIFY(seen.plainText);
    // Every wrapped text is shown whole.
    QCOMPARE(seen.cutTexts, QStringList());
    // The notice is its own form, so nothing goes through the message service.
    QVERIFY(messages.messages.isEmpty());
}

void TstDatabaseInUse::refusedCommandShowsTheLocksHolder_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("shown");
    QTest::addRow("named holder") << "Ben" << "Ben";
    QTest::addRow("holder without a name") << "" << "Another User";
}

void TstDatabaseInUse::refusedCommandShowsTheLocksHolder()
{
    QFETCH(QString, holder);
    QFETCH(QString, shown);
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    RecordingMessageService messages;
    InUseHost host;
    // The database, settings and documents all point into the temporary folder, where the lock
    // file is looked for.
    host.settings.DatabaseLocation = db.path();
    host.settings.UserName = QStringLiteral("Anna");
    host.settings.SettingsFile = QDir(db.folder()).filePath(QStringLiteral("KavelundPurvexa.ini"));
    host.settings.DocumentsFolder = QDir(db.folder()).filePath(QStringLiteral("docs/"));
    host.settings.SharedDatabase = true;
    QVERIFY(host.session.LoadUsers());
    host.session.LoggedInUserName = QStringLiteral("Anna");
    const QString lockPath = QDir(db.folder()).filePath(QStringLiteral("KavelundPurvexa.lck"));
    const QByteArray lock = foreignLock(holder, QStringLiteral("Delete an Order - PO-1002"));
    // The foreign lock is written before the command tries to begin.
    TestSupport::writeFile(lockPath, lock);

    SeenNotice seen;
    // Armed before the GuardedCommand is built, since its constructor opens the notice.
    readNextNotice(seen);
    {
        // Scoped, so the command is destroyed before the checks.
        GuardedCommand cmd(host, Right::Edit, QLatin1String(Actions::EditOrder));
        QVERIFY(!cmd.begun());
    }
    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QStringLiteral("Orders Database currently in use"));
    QCOMPARE(seen.name, shown);
    QCOMPARE(seen.action, QStringLiteral("Delete an Order - PO-1002"));
    QCOMPARE(seen.cutTexts, QStringList());
    // The host was told about the lock exactly once.
    QCOMPARE(host.inUseShown.size(), 1);
    // The refused command leaves the other computer's lock byte for byte as it was.
    QCOMPARE(TestSupport::readFile(lockPath), lock);
    QVERIFY(messages.messages.isEmpty());
}

QTEST_MAIN(TstDatabaseInUse)
#include "tst_databaseinuse.moc"
