// "Ideas" against a local SMTP server: the idea goes to support through the
// current account, a file of up to 1 MB goes with it as attachment 1, a
// larger or missing one is dropped with a message while the idea still goes,
// and the log row holds what the server received.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/mail/mailaccounts.h"
#include "exchange/forms/featurerequest.h"
#include "platform/clock.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One row of the EmailStore log, holding only the text columns that the tests compare with what
// the SMTP server received.
struct LoggedRow {
    QString to, from, cc, bcc, title, body, files;
};

// Reads every EmailStore row from the test database, in whatever order the query returns them. If
// exec fails, the list comes back empty, which the tests that expect no row would also accept.
QList<LoggedRow> loggedRows()
{
    QList<LoggedRow> out;
    Query q(TdmOrders::dbKavelund(), QStringLiteral("select \"To\", \"From\", CC, BCC, Title, Body, FileAttachments, "
                                                    "OrderID, SupplierID, HTMLBody from EmailStore"));
    if (q.exec())
        while (q.next()) {
            // Reads column i of the current row as a string. Columns follow the select list, so 0
            // to 6 fill the struct and 7 to 9 are only checked.
            auto v = [&](int i) { return q.raw().value(i).toString(); };
            out << LoggedRow{v(0), v(1), v(2), v(3), v(4), v(5), v(6)};
            // A row tied to an order or supplier, or carrying an HTML body, has its `to`
            // overwritten with a marker text. Any comparison on `to` then fails and the failure
            // shows the reason.
            if (v(7) != "0" || v(8) != "0" || !v(9).isEmpty())
                out.last().to = "unexpected order, supplier or HTML";
        }
    return out;
}

// Writes exactly size bytes and returns the path, or an empty string when the file can't be
// opened, which the caller checks. For 1048577 bytes the loop writes 256 full 4096-byte chunks and
// then one of 1 byte. A size of 0 leaves an empty file.
QString makeFile(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    QByteArray chunk(4096, 'x');
    // Fills the chunk with the cycling letters a to w, so the bytes are not all alike and a
    // shifted or cut byte shows up when the file is compared after the base64 round trip.
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = char('a' + i % 23);
    qint64 left = size;
    while (left > 0) {
        const qint64 n = qMin<qint64>(left, chunk.size());
        f.write(chunk.constData(), n);
        left -= n;
    }
    return path;
}

} // namespace

class TstFeatureRequest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowAsPrepared();
    void attachment_data();
    void attachment();
    void copyAndLogFollowWhatWasSent_data();
    void copyAndLogFollowWhatWasSent();
    void attachmentLabel();
    void failedSendStaysOpen();
    void commandAsksForAnAccountFirst();

private:
    // The database and the SMTP server are built fresh in init and dropped in cleanup for each
    // test function. folders_ lives as long as the test object, and QTemporaryDir removes it when
    // it is destroyed.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<TestSmtpServer> smtp_;
    QTemporaryDir folders_;
};

// The database and the server start first, because their path and port go into the settings. The
// settings are reset to defaults, which undoes changes made by an earlier test, such as the
// cleared SMTP server in commandAsksForAnAccountFirst. A QVERIFY failing here aborts the test
// function.
void TstFeatureRequest::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    smtp_ = std::make_unique<TestSmtpServer>(QStringLiteral("plain"));
    QVERIFY(smtp_->port() > 0);
    TestSupport::useFolders(folders_.filePath("settings"), folders_.filePath("data"));
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TSettings &s = App().Settings;
    s = TSettings();
    TEmailAccountSettings &a = s.EmailAccounts[0];
    a.AccountName = QStringLiteral("Office");
    a.SMTPServer = QStringLiteral("127.0.0.1");
    a.SMTPPort = smtp_->port();
    a.YourEmail = QStringLiteral("buyer@example.test");
    a.UserName = QStringLiteral("Buyer");
    s.UserCC = QStringLiteral("boss@example.test");
    s.SupportEmailAddress = QStringLiteral("help@support.test");
    s.DatabaseLocation = db_->path();
    // Selects the current account only after it is filled, because the window takes the server,
    // port and sender from the current account.
    CurrentEmailAccounts().SelectEmailAccount(1, true);
    // Fixes the clock, so the time in the subject does not change during a test.
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
}

void TstFeatureRequest::cleanup()
{
    // Stops the server and closes the database, then clears the fixed clock.
    smtp_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

// Checks the window as PrepareSmtpFromCurrentAccount leaves it: CC to myself ticked, no
// attachment, the sending label hidden, and the support address as recipient. Cancel must give
// result 2 and send nothing; an empty mail(1) means the server received no first message.
void TstFeatureRequest::windowAsPrepared()
{
    TfrmFeatureRequest window(App().Settings, TdmOrders::dbKavelund());
    window.PrepareSmtpFromCurrentAccount();
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Ideas"));
    QVERIFY(window.cbCCMyself->isChecked());
    QCOMPARE(window.cbCCMyself->toolTip(), QStringLiteral("Send a copy of this Feature Request E-mail to myself"));
    QCOMPARE(window.elsbAttachment->toolTip(), QStringLiteral("Attach a File (Max. 1 MB)"));
    QCOMPARE(window.lblAttachment->text(), QStringLiteral("No Attachment"));
    QCOMPARE(window.lblAttachment->toolTip(), QStringLiteral("No Attachment"));
    QVERIFY(window.lblEmailing->isHidden());
    // Only the prefix is compared, since the subject goes on with the time from the clock.
    QVERIFY(window.subject().startsWith("Purvexa Idea from buyer@example.test on "));
    QCOMPARE(window.recipient(), QStringLiteral("help@support.test"));
    TestSupport::verifyLabelled(&window);
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    QCOMPARE(window.result(), 2);
    QVERIFY(smtp_->mail(1).isEmpty());
}

// Checks the 1 MB edge. 1048576 bytes goes as an attachment and 1048577 is dropped with a warning.
// Size -1 means no file is written, standing for a file deleted after it was chosen.
void TstFeatureRequest::attachment_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("message");
    QTest::addRow("exactly 1 MB") << qint64(1048576) << "";
    QTest::addRow("1 MB and a byte") << qint64(1048577)
                                     << "Your attached file is greater than 1 MB and may not be sent.";
    QTest::addRow("gone since it was chosen") << qint64(-1) << "Your attached file cannot be included with this message.";
}

// Chooses a file, sends, then checks the messages shown, the mail received and the logged row. The
// expected message order is the warning, if there is one, then the success text.
void TstFeatureRequest::attachment()
{
    QFETCH(qint64, size);
    QFETCH(QString, message);
    RecordingMessageService messages;
    const QString path = folders_.filePath("sketch.bin");
    // Removes a file left by an earlier row, so the -1 row really finds nothing at that path.
    QFile::remove(path);
    if (size >= 0)
        QVERIFY(!makeFile(path, size).isEmpty());
    TfrmFeatureRequest window(App().Settings, TdmOrders::dbKavelund());
    // Replaces the file dialog, so clicking the attachment button picks path at once.
    window.chooseFile = [path](QWidget *) { return path; };
    window.memoFeatureRequestText->setPlainText("A dark theme, please.");
    window.PrepareSmtpFromCurrentAccount();
    window.show();
    QTest::mouseClick(window.elsbAttachment, Qt::LeftButton);
    // The window keeps the path even when the file is too large or missing. The size and existence
    // checks run only at send.
    QCOMPARE(window.attachment(), path);
    QTest::mouseClick(window.btnSend, Qt::LeftButton);
    // The send gives result 6 in every row, since the idea still goes when the file is dropped.
    QCOMPARE(window.result(), 6);
    const bool carried = message.isEmpty();
    QStringList expected;
    if (!carried)
        expected << message;
    expected << "The Idea has been sent.";
    QCOMPARE(messages.texts(), expected);

    const QJsonObject mail = smtp_->mail(1);
    QVERIFY(!mail.isEmpty());
    QCOMPARE(mail.value("headers").toObject().value("Subject").toString(), window.subject());
    if (carried) {
        QCOMPARE(TestSmtpServer::partTypes(mail), (QStringList{"text/plain", "application/octet-stream"}));
        // Finds the attachment part by its file name, not by its position.
        QJsonObject file;
        for (const QJsonValue &v : mail.value("parts").toArray())
            if (v.toObject().value("filename") == "sketch.bin")
                file = v.toObject();
        QCOMPARE(file.value("cid").toString(), QStringLiteral("<attach_1>"));
        QCOMPARE(file.value("disposition").toString(), QStringLiteral("attachment"));
        const QByteArray data = QByteArray::fromBase64(file.value("data").toString().toLatin1());
        // Exactly 1048576 bytes must arrive, and they must match the file on disk byte for byte.
        QCOMPARE(data.size(), 1048576);
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(data == original.readAll());
        // Checks the raw message as well, so the Content-ID header really went over the wire and
        // does not just appear in the parsed form.
        QVERIFY(smtp_->rawMail(1).contains("Content-ID: <attach_1>"));
    } else {
        // A dropped file leaves only the text part, clears the window's attachment and resets the
        // label.
        QCOMPARE(TestSmtpServer::partTypes(mail), QStringList{"text/plain"});
        QVERIFY(!smtp_->rawMail(1).contains("attach_1"));
        QCOMPARE(window.attachment(), QString());
        QCOMPARE(window.lblAttachment->text(), QStringLiteral("No Attachment"));
    }
    QString text;
    for (const QJsonValue &v : mail.value("parts").toArray())
        if (v.toObject().value("type") == "text/plain")
            text = v.toObject().value("text").toString();
    // Only the start of the text part is compared, since the body may go on after the memo text.
    QVERIFY(text.startsWith("A dark theme, please."));
    const QList<LoggedRow> rows = loggedRows();
    QCOMPARE(rows.size(), 1);
    // FileAttachments holds the bare file name, not the full path, and is empty when the file was
    // dropped.
    QCOMPARE(rows[0].files, carried ? QStringLiteral("sketch.bin") : QString());
}

// Ticking CC to myself adds the account's own address as a second recipient after the support
// address. Without it, only support receives the mail.
void TstFeatureRequest::copyAndLogFollowWhatWasSent_data()
{
    QTest::addColumn<bool>("ccMyself");
    QTest::addColumn<QStringList>("recipients");
    QTest::addRow("CC to myself") << true << QStringList{"help@support.test", "buyer@example.test"};
    QTest::addRow("no CC") << false << QStringList{"help@support.test"};
}

void TstFeatureRequest::copyAndLogFollowWhatWasSent()
{
    QFETCH(bool, ccMyself);
    QFETCH(QStringList, recipients);
    RecordingMessageService messages;
    TfrmFeatureRequest window(App().Settings, TdmOrders::dbKavelund());
    // Appends the sender block to the memo, so the stored body is compared with a realistic text.
    window.memoFeatureRequestText->setPlainText("A dark theme, please." + SenderBlock(App().Settings));
    window.PrepareSmtpFromCurrentAccount();
    window.cbCCMyself->setChecked(ccMyself);
    window.show();
    QTest::mouseClick(window.btnSend, Qt::LeftButton);
    QCOMPARE(window.result(), 6);
    QCOMPARE(messages.texts(), QStringList{"The Idea has been sent."});

    const QJsonObject mail = smtp_->mail(1);
    // Compares the RCPT list in order, so support must come first.
    QCOMPARE(mail.value("rcpt").toArray().toVariantList(), QVariant(recipients).toList());
    const QJsonObject headers = mail.value("headers").toObject();
    QCOMPARE(TestSmtpServer::partTypes(mail), QStringList{"text/plain"});
    QVERIFY(!headers.contains("Bcc"));
    QCOMPARE(headers.value("X-Mailer").toString(), QStringLiteral("Purvexa 4.0.0 Build 0197"));

    // The row holds what the server received: the CC that went, no BCC.
    const QList<LoggedRow> rows = loggedRows();
    QCOMPARE(rows.size(), 1);
    const LoggedRow &row = rows[0];
    // The row is compared with the received headers rather than with constants, so the log has to
    // match what actually went.
    QCOMPARE(row.to, headers.value("To").toString());
    QCOMPARE(row.cc, headers.value("Cc").toString());
    QCOMPARE(row.cc.isEmpty(), !ccMyself);
    // The user CC address from settings must appear neither in the mail nor in the log.
    QVERIFY(!row.cc.contains("boss@example.test"));
    QCOMPARE(row.bcc, QString());
    // The From column holds the account's user name followed directly by its address in angle
    // brackets.
    QCOMPARE(row.from, QStringLiteral("Buyer<buyer@example.test>"));
    QCOMPARE(row.title, headers.value("Subject").toString());
    QVERIFY(row.body.startsWith("A dark theme, please.\n"));
    const QString received = mail.value("parts").toArray().first().toObject().value("text").toString();
    // The received text has CRLF line ends while the stored body has LF. Both are normalised and
    // trimmed before the compare.
    QCOMPARE(QString(row.body).replace("\r\n", "\n").trimmed(), QString(received).replace("\r\n", "\n").trimmed());
    QCOMPARE(row.files, QString());
}

// The label shortens a path only above 71 characters. A 72-character path shows its first 34 and
// last 34 characters around "...", which makes 71 characters. A 71-character path shows whole. The
// tooltip always keeps the full path.
void TstFeatureRequest::attachmentLabel()
{
    TfrmFeatureRequest window(App().Settings, TdmOrders::dbKavelund());
    QString next;
    window.chooseFile = [&next](QWidget *) { return next; };
    window.show();
    const QString longPath = "/home/jo/" + QString(59, 'p') + ".txt";   // 72 characters
    QCOMPARE(longPath.size(), 72);
    next = longPath;
    QTest::mouseClick(window.elsbAttachment, Qt::LeftButton);
    QCOMPARE(window.lblAttachment->text(), longPath.left(34) + "..." + longPath.right(34));
    QCOMPARE(window.lblAttachment->toolTip(), longPath);
    next = longPath.left(67) + ".txt";   // 71 characters
    QTest::mouseClick(window.elsbAttachment, Qt::LeftButton);
    QCOMPARE(window.lblAttachment->text(), next);
    // A cancelled dialog takes the earlier file away.
    next.clear();
    QTest::mouseClick(window.elsbAttachment, Qt::LeftButton);
    QCOMPARE(window.attachment(), QString());
    QCOMPARE(window.lblAttachment->text(), QStringLiteral("No Attachment"));
    QCOMPARE(window.lblAttachment->toolTip(), QStringLiteral("No Attachment"));
}

// Stops the server before the window is built. The account's port from init then has nothing
// listening, so sending fails at the connect step.
void TstFeatureRequest::failedSendStaysOpen()
{
    RecordingMessageService messages;
    smtp_.reset();
    TfrmFeatureRequest window(App().Settings, TdmOrders::dbKavelund());
    window.memoFeatureRequestText->setPlainText("A dark theme, please.");
    window.PrepareSmtpFromCurrentAccount();
    window.show();
    QTest::mouseClick(window.btnSend, Qt::LeftButton);
    // A failed send gives result 0 and leaves the window visible, with one failure message. Cancel
    // is usable again, the sending label is hidden and no row is logged. Cancel still closes with
    // 2.
    QCOMPARE(window.result(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(messages.texts(), QStringList{SmtpFailureMessage(Mailer::Ideas, SmtpStep::Connect)});
    QVERIFY(window.btnCancel->isEnabled());
    QVERIFY(window.lblEmailing->isHidden());
    QVERIFY(loggedRows().isEmpty());
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    QCOMPARE(window.result(), 2);
}

// With the account's SMTP server empty, ComposeFeatureRequest asks about the email options first.
// Answering No returns 0 without opening the window.
void TstFeatureRequest::commandAsksForAnAccountFirst()
{
    RecordingMessageService messages;
    App().Settings.EmailAccounts[0].SMTPServer.clear();
    // The answer is queued before the call, because the question is asked inside it.
    messages.answers << mrNo;
    QCOMPARE(ComposeFeatureRequest(nullptr), 0);
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts().first().startsWith("Your Email Options have not been configured for the default account."));

    App().Settings.EmailAccounts[0].SMTPServer = QStringLiteral("127.0.0.1");
    // The name set here becomes the start of the memo's sender block.
    App().Settings.Name = QStringLiteral("Jo Buyer");
    QString memo;
    // Registered before the call, because the window runs modally inside ComposeFeatureRequest and
    // the test can only reach it from this handler.
    TestSupport::onNextModal([&](QDialog *dialog) {
        auto *window = qobject_cast<TfrmFeatureRequest *>(dialog);
        QVERIFY(window);
        memo = window->memoFeatureRequestText->toPlainText();
        QTest::mouseClick(window->btnCancel, Qt::LeftButton);
    });
    QCOMPARE(ComposeFeatureRequest(nullptr), 2);
    // The memo opens with two empty lines above the sender block, which leaves room to type the
    // idea.
    QVERIFY(memo.startsWith("\n\nJo Buyer\n"));
    QVERIFY(smtp_->mail(1).isEmpty());
    QVERIFY(loggedRows().isEmpty());
}

QTEST_MAIN(TstFeatureRequest)
#include "tst_featurerequest.moc"
