// The replaceable message service: before the program installs its task
// dialog a message only reaches the log and nobody agrees to anything; an
// installed service gets every message until it is taken out again.

#include "platform/messageservice.h"

#include <QTest>
#include "support/recordingmessageservice.h"

namespace {

// Builds a question with the program title and the given sum of button flags; title and text make
// up the warning "Purvexa : text" logged when no service is installed.
TaskMessage question(const QString &text, int buttons)
{
    TaskMessage m;
    m.title = "Purvexa";
    m.text = text;
    m.icon = IconQuestion;
    m.buttons = buttons;
    return m;
}

} // namespace

class TstMessageService : public QObject
{
    Q_OBJECT
private slots:
    void withoutServiceEveryAnswerIsCancel_data();
    void withoutServiceEveryAnswerIsCancel();
    void installSwitchesServices();
    void buttonsGiveTheirModalResult_data();
    void buttonsGiveTheirModalResult();
};

void TstMessageService::withoutServiceEveryAnswerIsCancel_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addRow("Yes and No") << (ButtonYes | ButtonNo);
    QTest::addRow("Yes, No and Cancel") << (ButtonYes | ButtonNo | ButtonCancel);
    QTest::addRow("OK") << int(ButtonOk);
}

void TstMessageService::withoutServiceEveryAnswerIsCancel()
{
    QFETCH(int, buttons);
    // Any service left by an earlier test is taken out first; the warning must appear or the test
    // fails, and the answer is Cancel even when OK is the only button.
    MessageService::install(nullptr);
    // Nothing is shown: the message goes to the log, and no Yes is ever given.
    QTest::ignoreMessage(QtWarningMsg, "Purvexa : Delete the order?");
    QCOMPARE(MessageService::instance().show(question("Delete the order?", buttons)), int(mrCancel));
}

void TstMessageService::installSwitchesServices()
{
    // Constructing a recorder makes it the current service, as the next line checks; its queued
    // answer is what show returns.
    RecordingMessageService first;
    first.answers << mrYes;
    QCOMPARE(&MessageService::instance(), static_cast<MessageService *>(&first));
    QCOMPARE(MessageService::instance().show(question("Delete the order?", ButtonYes | ButtonNo)), int(mrYes));
    QCOMPARE(first.texts(), QStringList{"Delete the order?"});

    // The second recorder takes over on construction; the first keeps only its own message.
    RecordingMessageService second;
    second.answers << mrNo;
    QCOMPARE(MessageService::instance().show(question("Close the order?", ButtonYes | ButtonNo)), int(mrNo));
    QCOMPARE(second.texts(), QStringList{"Close the order?"});
    QCOMPARE(first.texts(), QStringList{"Delete the order?"});

    // Installing the first again sends the next message to it, after its earlier one.
    MessageService::install(&first);
    QCOMPARE(MessageService::instance().show(question("Print it?", ButtonYes | ButtonNo)), int(mrYes));
    QCOMPARE(first.texts(), QStringList({"Delete the order?", "Print it?"}));

    // With no service neither recorder gets the message, so their counts stay 2 and 1.
    MessageService::install(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "Purvexa : Copy it?");
    QCOMPARE(MessageService::instance().show(question("Copy it?", ButtonYes | ButtonNo)), int(mrCancel));
    QCOMPARE(first.messages.size(), 2);
    QCOMPARE(second.messages.size(), 1);
}

void TstMessageService::buttonsGiveTheirModalResult_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::addRow("OK") << int(ButtonOk) << int(mrOk);
    QTest::addRow("Yes") << int(ButtonYes) << int(mrYes);
    QTest::addRow("No") << int(ButtonNo) << int(mrNo);
    QTest::addRow("Cancel") << int(ButtonCancel) << int(mrCancel);
    QTest::addRow("Retry") << int(ButtonRetry) << int(mrRetry);
    QTest::addRow("Close") << int(ButtonClose) << int(mrClose);
    // Only a single flag maps to a result; a sum of flags gives mrNone.
    QTest::addRow("a sum is no button") << (ButtonYes | ButtonNo) << int(mrNone);
}

void TstMessageService::buttonsGiveTheirModalResult()
{
    QFETCH(int, button);
    QFETCH(int, result);
    QCOMPARE(modalResultOfButton(button), result);
}

QTEST_GUILESS_MAIN(TstMessageService)
#include "tst_messageservice.moc"
