/*
 * Tests RunCommand, which runs a callable and turns an exception escaping it into one error
 * message: a fixed lead followed by the std::exception's text, or by a generic text for any other
 * thrown value. init builds a fresh CommandFixture per test with a shared database and a logged-in
 * user, and cleanup pops any override cursors left behind. The first test also checks that a
 * GuardedCommand begun inside the callable holds its lock file during the call, and that
 * afterwards the lock and notice files are gone, the host reload count matches the row and polling
 * runs. The second installs a recording report and checks that the plain message appears only when
 * the report refuses.
 */
#include "core/forms/commandrunner.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "support/commandfixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QTest>

#include <stdexcept>

class TstCommandRunner : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void escapedExceptionIsShownOnce_data();
    void escapedExceptionIsShownOnce();
    void installedReportShowsTheError_data();
    void installedReportShowsTheError();

private:
    // Recreated in init, so each row starts with an empty message log and a fresh fake host.
    std::unique_ptr<CommandFixture> f_;
};

void TstCommandRunner::init()
{
    f_ = std::make_unique<CommandFixture>();
    QVERIFY2(f_->db.isReady(), qPrintable(f_->db.error()));
    f_->host.settings.SharedDatabase = true;
    QVERIFY(f_->host.session.LoadUsers());
    f_->host.session.LoggedInUserName = QStringLiteral("Anna");
}

void TstCommandRunner::cleanup()
{
    f_.reset();
    // Override cursors stack, so each one is popped until none is left and a failing test cannot
    // pass its cursors on.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TstCommandRunner::escapedExceptionIsShownOnce_data()
{
    QTest::addColumn<QString>("thrown");   // "std", "other" or "none"
    QTest::addColumn<QStringList>("messages");
    // How often the host is expected to reload after RunCommand.
    QTest::addColumn<int>("reloads");
    const QString lead = QStringLiteral("An unexpected error occurred in Purvexa:\n\n");
    QTest::addRow("std::exception") << "std" << QStringList{lead + "disk gone"} << 1;
    QTest::addRow("not a std::exception") << "other" << QStringList{lead + "Unknown error"} << 1;
    // Without an exception there is no message and no reload.
    QTest::addRow("no exception") << "none" << QStringList() << 0;
}

void TstCommandRunner::escapedExceptionIsShownOnce()
{
    QFETCH(QString, thrown);
    QFETCH(QStringList, messages);
    QFETCH(int, reloads);
    FakeCommandHost &host = f_->host;
    bool begun = false;
    bool lockHeld = false;
    // Results are kept in locals because they are checked after RunCommand returns, when the lock
    // must already be released.
    RunCommand([&] {
        GuardedCommand cmd(host, Right::Edit, QLatin1String(Actions::EditOrder));
        begun = cmd.begun();
        lockHeld = QFile::exists(f_->lockPath());
        if (thrown == QLatin1String("none"))
            return;
        // The command was busy: the report brings the normal cursor back.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Two cursors are pushed, so the final check shows every one is removed, not just the
        // last.
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        if (thrown == QLatin1String("std"))
            throw std::runtime_error("disk gone");
        // A value that is not a std::exception gives the generic "Unknown error" text.
        throw 42;
    });
    QVERIFY(begun);
    QVERIFY(lockHeld);
    QCOMPARE(f_->messages.texts(), messages);
    for (const TaskMessage &m : f_->messages.messages) {
        QCOMPARE(m.icon, int(IconError));
        QCOMPARE(m.buttons, int(ButtonOk));
    }
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(!QFile::exists(f_->lockPath()));
    QVERIFY(!QFile::exists(f_->noticePath()));
    QCOMPARE(host.reloads, reloads);
    QVERIFY(host.pollRunning);
}

// A problem report that records what it was asked to show; it can refuse,
// as the program's does while it is open already.
class RecordingReport : public ApplicationErrorReport
{
public:
    // The return value tells RunCommand whether the report took the message; false makes it fall
    // back to the plain box.
    bool ShowApplicationError(const QString &message) override
    {
        shown << message;
        return accepts;
    }
    QStringList shown;
    bool accepts = true;
};

void TstCommandRunner::installedReportShowsTheError_data()
{
    QTest::addColumn<bool>("accepts");
    QTest::addRow("the report shows it") << true;
    QTest::addRow("the report is busy: the plain box") << false;
}

void TstCommandRunner::installedReportShowsTheError()
{
    QFETCH(bool, accepts);
    RecordingReport report;
    report.accepts = accepts;
    // The report is a local, so it is removed again before it goes out of scope.
    InstallApplicationErrorReport(&report);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    RunCommand([] { throw std::runtime_error("disk gone"); });
    InstallApplicationErrorReport(nullptr);
    QCOMPARE(report.shown, QStringList{"disk gone"});
    QCOMPARE(f_->messages.texts(),
             accepts ? QStringList() : QStringList{"An unexpected error occurred in Purvexa:\n\ndisk gone"});
    QVERIFY(!QGuiApplication::overrideCursor());
    // Removed again: the plain box.
    RunCommand([] { throw std::runtime_error("second"); });
    QCOMPARE(report.shown.size(), 1);
    QVERIFY(f_->messages.texts().last().endsWith("second"));
}

QTEST_MAIN(TstCommandRunner)
#include "tst_commandrunner.moc"
