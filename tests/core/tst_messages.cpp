// The engine's messages: the product title on every box and the links a
// message may hold.

#include "core/messages.h"
#include "support/recordingmessageservice.h"

#include <QTest>

class TstMessages : public QObject
{
    Q_OBJECT
private slots:
    void messagesCarryTheProductTitle();
    void onlyWebAndMailLinksOpen_data();
    void onlyWebAndMailLinksOpen();
};

void TstMessages::messagesCarryTheProductTitle()
{
    RecordingMessageService messages;
    // answers queues the button the recording service returns, so ShowTaskMessage yields mrNo
    // without user input.
    messages.answers << mrNo;
    QCOMPARE(ShowTaskMessage("Delete it?", IconQuestion, ButtonYes + ButtonNo), int(mrNo));
    ShowInfoMessage("Done.");
    QCOMPARE(messages.messages.size(), 2);
    QCOMPARE(messages.messages[0].title, QString("Purvexa"));
    QCOMPARE(messages.messages[0].text, QString("Delete it?"));
    QCOMPARE(messages.messages[0].icon, int(IconQuestion));
    QCOMPARE(messages.messages[0].buttons, ButtonYes + ButtonNo);
    QCOMPARE(messages.messages[1].title, QString("Purvexa"));
    QCOMPARE(messages.messages[1].text, QString("Done."));
    // ShowInfoMessage offers only the Ok button.
    QCOMPARE(messages.messages[1].buttons, int(ButtonOk));
}

void TstMessages::onlyWebAndMailLinksOpen_data()
{
    QTest::addColumn<QString>("href");
    // Each row is a link outside the web and mail schemes: a local file, a bare program path, a
    // script and a network share.
    QTest::addRow("local file") << "file:///etc/passwd";
    QTest::addRow("program path") << "/usr/bin/xterm";
    QTest::addRow("script") << "javascript:alert(1)";
    QTest::addRow("network share") << "smb://server/share";
}

void TstMessages::onlyWebAndMailLinksOpen()
{
    QFETCH(QString, href);
    RecordingMessageService messages;
    OpenHyperlink(href);
    // A refused link brings exactly one message, the same warning text shown when the browser
    // fails to start.
    QCOMPARE(messages.texts(), QStringList{"Unable to start web browser. Please ensure it is correctly setup."});
    QCOMPARE(messages.messages.first().icon, int(IconWarning));
}

QTEST_GUILESS_MAIN(TstMessages)
#include "tst_messages.moc"
