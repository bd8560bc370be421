// The application object: an exception that no command handled reaches
// notify(), is shown once (through HandleApplicationException of
// core/forms/commandrunner.h) and the program goes on. With the problem
// report installed, an exception thrown in a slot or a timer's slot opens it
// in error mode with the exception's message.

#include "core/appglobals.h"
#include "exchange/forms/problemreport.h"
#include "mainwindow/purvexaapplication.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testsupport.h"

#include <QCursor>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <stdexcept>

// An event handler that fails the way a command can: with a standard
// exception, or with anything else.
class Failing : public QObject
{
public:
    explicit Failing(bool standard) : standard_(standard) {}
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            if (standard_)
                throw std::runtime_error("disk full");
            throw 42;
        }
        return QObject::event(e);
    }

private:
    bool standard_;
};

class TstApplication : public QObject
{
    Q_OBJECT
private slots:
    void unhandledErrorIsShownAndTheProgramGoesOn_data();
    void unhandledErrorIsShownAndTheProgramGoesOn();
    void slotErrorOpensTheProblemReport_data();
    void slotErrorOpensTheProblemReport();
};

// Emits a signal whose receiver throws, the way a window's slot would.
class Sender : public QObject
{
    Q_OBJECT
signals:
    void fired();
};

void TstApplication::unhandledErrorIsShownAndTheProgramGoesOn_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    QTest::addRow("standard exception") << true << "An unexpected error occurred in Purvexa:\n\ndisk full";
    QTest::addRow("other exception") << false << "An unexpected error occurred in Purvexa:\n\nUnknown error";
}

void TstApplication::unhandledErrorIsShownAndTheProgramGoesOn()
{
    QFETCH(bool, standard);
    QFETCH(QString, text);
    RecordingMessageService messages;
    // A command inside a command: the wait cursor was set twice.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Failing failing(standard);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].icon, int(IconError));
    QCOMPARE(messages.messages[0].buttons, int(ButtonOk));
    QCOMPARE(messages.messages[0].text, text);
    QVERIFY(!QApplication::overrideCursor());
}

void TstApplication::slotErrorOpensTheProblemReport_data()
{
    QTest::addColumn<bool>("timer");
    QTest::addRow("a queued slot") << false;
    QTest::addRow("a timer's slot") << true;
}

void TstApplication::slotErrorOpensTheProblemReport()
{
    QFETCH(bool, timer);
    QTemporaryDir folders;
    TestSupport::useFolders(folders.filePath("settings"), folders.filePath("data"));
    QDir().mkpath(App().AppDataFolder);
    App().Settings.SupportEmailAddress = QStringLiteral("help@support.test");
    RecordingMessageService messages;
    ProblemReportHandler report(App().Settings, nullptr, nullptr);
    report.install();

    QStringList seen;
    bool exitShown = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *window = qobject_cast<TfrmExceptionHandler *>(d);
        QVERIFY(window);
        seen << window->windowTitle() << window->memErrorReport->toPlainText().section("\n\nPurvexa Information:", 0, 0);
        exitShown = window->btnExit->isVisible();
        // A second error while the report is open is not shown over it.
        Failing again(true);
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&again, &event);
        window->ElGraphicButton2->click();
    });
    Sender sender;
    QTimer tick;
    tick.setSingleShot(true);
    tick.setInterval(0);
    if (timer)
        QObject::connect(&tick, &QTimer::timeout, [] { throw std::runtime_error("timer: disk full"); });
    else
        QObject::connect(&sender, &Sender::fired, &sender, [] { throw std::runtime_error("slot: disk full"); },
                         Qt::QueuedConnection);
    if (timer)
        tick.start();
    else
        emit sender.fired();
    QVERIFY(QTest::qWaitFor([&] { return !seen.isEmpty(); }));
    const QString message = timer ? "timer: disk full" : "slot: disk full";
    QCOMPARE(seen, (QStringList{"Purvexa has encountered a Problem!", "Error Information:\n\n" + message}));
    QVERIFY(exitShown);
    QCOMPARE(messages.texts(), QStringList{"An unexpected error occurred in Purvexa:\n\ndisk full"});
    QVERIFY(!report.window().isVisible());
    QCOMPARE(report.window().result(), TfrmExceptionHandler::Continue);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PurvexaApplication app(argc, argv);
    TstApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
