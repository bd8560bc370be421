/*
 * Checks that an exception thrown by an event handler during delivery is caught by the application
 * object, shown as one error message that carries the exception's text, and that a wait cursor set
 * beforehand is cleared, so the program goes on. main builds the application before it runs the
 * test object.
 */
#include "core/mainwindow/purvexaapplication.h"

#include <QCursor>
#include <QTest>
#include <QTimer>
#include <stdexcept>
#include "support/recordingmessageservice.h"

// An event handler that fails the way a command can.
class Failing : public QObject
{
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("disk full");
        return QObject::event(e);
    }
};

class TstApplication : public QObject
{
    Q_OBJECT
private slots:
    void unhandledErrorIsShownAndTheProgramGoesOn();
};

void TstApplication::unhandledErrorIsShownAndTheProgramGoesOn()
{
    RecordingMessageService messages;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Failing failing;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].icon, int(IconError));
    QCOMPARE(messages.messages[0].text, QString("An unexpected error occurred in Purvexa:\n\ndisk full"));
    QVERIFY(!QApplication::overrideCursor());
}

int main(int argc, char **argv)
{
    // Set before the application object is built, so it can start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PurvexaApplication app(argc, argv);
    TstApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
