// The application object: an exception that no command handled reaches
// notify(), is shown once (through HandleApplicationException of
// core/forms/commandrunner.h) and the program goes on.

#include "mainwindow/purvexaapplication.h"
#include "support/recordingmessageservice.h"

#include <QCursor>
#include <QTest>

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

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PurvexaApplication app(argc, argv);
    TstApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
