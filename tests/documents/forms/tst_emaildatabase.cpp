// "Send Database to Support" against a local SMTP server: the mail carries
// the user's text with the support report and the zipped database without
// password hashes, is logged with the default CC, and leaves no zip behind
// whether it was sent or not. A send can be cancelled at any moment, the
// wait for a silent server is bounded, and the message tells a refused
// connection, a refused mail and a mail whose answer never came apart.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "documents/forms/databasemailcommands.h"
#include "documents/forms/emaildatabase.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/mail/mailaccounts.h"
#include "platform/clock.h"
#include "support/forms/fakeorderhost.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/forms/shownwindows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"
#include "support/zippeddatabase.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace {

const QString Hash = QStringLiteral("pbkdf2-sha256$CHARLIEHASH5d41402abc4b2a76");

QStringList loggedRows()
{
    QStringList out;
    Query q(TdmOrders::dbKavelund(),
            QStringLiteral("select \"To\", \"From\", CC, BCC, OrderID, SupplierID, FileAttachments from EmailStore"));
    if (q.exec())
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < 7; ++i)
                cells << q.raw().value(i).toString();
            out << cells.join('|');
        }
    return out;
}

bool emptyFolder(const QString &path)
{
    return QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Runs an action once, the moment the watched widget is shown.
class WhenShown : public QObject
{
public:
    WhenShown(QWidget *watched, std::function<void()> action)
        : action_(std::move(action))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && action_)
            std::exchange(action_, nullptr)();
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

class TstEmailDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowAsPrepared();
    void sendsZippedDatabase_data();
    void sendsZippedDatabase();
    void failedSendStaysOpen_data();
    void failedSendStaysOpen();
    void sendCanBeCancelled_data();
    void sendCanBeCancelled();
    void missingDatabase();
    void commandAsksForAnAccountFirst();

private:
    // The window as the command opens it, shown; Send pressed.
    void prepareAndSend(TfrmEmailDatabase &window, bool ccMyself);
    // The account sends to a server of this mode from now on; an empty mode:
    // to a port where nobody listens.
    void useServer(const QString &mode);
    // Adds bytes that do not compress to the database (none for 0).
    void padDatabase(int bytes);

    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<TestSmtpServer> smtp_;
    QTemporaryDir folders_;
    std::unique_ptr<QTemporaryDir> tmp_;
    QByteArray oldTmp_;
};

void TstEmailDatabase::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    Query user(TdmOrders::dbKavelund(),
               QStringLiteral("insert into Users (UserName, UserPassword, Administrator) values ('Admin', :hash, 1)"));
    QVERIFY(user.bind(QStringLiteral(":hash"), Hash).exec());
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
    // A log-in that must not travel in the report (the account sends none).
    a.SMTPAuthenticateUsername = QStringLiteral("buyer.login.4471");
    a.SMTPAuthenticatePassword = QStringLiteral("Smtp-Secret-9902");
    s.UserCC = QStringLiteral("boss@example.test");
    s.SupportEmailAddress = QStringLiteral("help@support.test");
    s.DatabaseLocation = db_->path();
    QVERIFY(SaveSettings(s, App().AppDataFolder, App().DocumentsFolder));
    CurrentEmailAccounts().SelectEmailAccount(1, true);
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));

    // Whatever the window makes for the mail goes into this folder.
    tmp_ = std::make_unique<QTemporaryDir>();
    oldTmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp_->path()));
}

void TstEmailDatabase::cleanup()
{
    if (oldTmp_.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp_);
    tmp_.reset();
    smtp_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstEmailDatabase::prepareAndSend(TfrmEmailDatabase &window, bool ccMyself)
{
    window.memoFeatureRequestText->setPlainText(QStringLiteral("Order PO-1001 shows the wrong total.")
                                                + SenderBlock(App().Settings));
    window.PrepareDatabaseEmail();
    window.cbCCMyself->setChecked(ccMyself);
    window.show();
    QTest::mouseClick(window.btnSend, Qt::LeftButton);
}

void TstEmailDatabase::windowAsPrepared()
{
    TfrmEmailDatabase window(App().Settings, TdmOrders::dbKavelund());
    window.PrepareDatabaseEmail();
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Send Database to Support"));
    QVERIFY(window.cbCCMyself->isChecked());
    QVERIFY(window.memErrorReport->isHidden());
    QVERIFY(window.memErrorReport->toPlainText().startsWith("Purvexa Information:\n"));
    QVERIFY(window.subject().startsWith("Purvexa Support Orders Database from buyer@example.test on "));
    QCOMPARE(window.recipient(), QStringLiteral("help@support.test"));
    TestSupport::verifyLabelled(&window);
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    QCOMPARE(window.result(), 2);
    QVERIFY(smtp_->mail(1).isEmpty());
}

void TstEmailDatabase::sendsZippedDatabase_data()
{
    QTest::addColumn<bool>("ccMyself");
    QTest::addColumn<QStringList>("recipients");
    QTest::addRow("CC to myself") << true << QStringList{"help@support.test", "buyer@example.test"};
    QTest::addRow("no CC") << false << QStringList{"help@support.test"};
}

void TstEmailDatabase::sendsZippedDatabase()
{
    QFETCH(bool, ccMyself);
    QFETCH(QStringList, recipients);
    RecordingMessageService messages;
    TfrmEmailDatabase window(App().Settings, TdmOrders::dbKavelund());
    prepareAndSend(window, ccMyself);
    QCOMPARE(window.result(), 6);
    QCOMPARE(messages.texts(), QStringList{"The Orders Database has been sent."});

    const QJsonObject mail = smtp_->mail(1);
    QCOMPARE(mail.value("rcpt").toArray().toVariantList(), QVariant(recipients).toList());
    const QJsonObject headers = mail.value("headers").toObject();
    QCOMPARE(headers.contains("Cc"), ccMyself);
    QVERIFY(headers.value("Subject").toString().startsWith("Purvexa Support Orders Database from buyer@example.test on "));
    QCOMPARE(TestSmtpServer::partTypes(mail), (QStringList{"text/plain", "application/octet-stream"}));
    QCOMPARE(TestSmtpServer::partNames(mail), (QStringList{"", "PurvexaDatabase.zip"}));
    QJsonObject text, zip;
    for (const QJsonValue &v : mail.value("parts").toArray()) {
        if (v.toObject().value("type") == "text/plain")
            text = v.toObject();
        if (v.toObject().value("filename") == "PurvexaDatabase.zip")
            zip = v.toObject();
    }
    const QString body = text.value("text").toString().replace("\r\n", "\n");
    QVERIFY(body.startsWith("Order PO-1001 shows the wrong total."));
    QVERIFY(body.contains("\nPurvexa Information:\n"));
    QVERIFY(body.contains("SMTPServer1=127.0.0.1"));
    QCOMPARE(zip.value("cid").toString(), QStringLiteral("<attach_1>"));
    QCOMPARE(zip.value("disposition").toString(), QStringLiteral("attachment"));
    // No log-in, enciphered or not, is in the mail.
    const QByteArray raw = smtp_->rawMail(1);
    QVERIFY(!raw.isEmpty());
    for (const QString &secret : {QStringLiteral("Smtp-Secret-9902"), QStringLiteral("buyer.login.4471"),
                                  EncryptSetting(QStringLiteral("Smtp-Secret-9902"), App().Settings.CredentialKey)})
        QVERIFY2(!raw.contains(secret.toUtf8()) && !body.contains(secret), qPrintable(secret));

    const QMap<QString, QByteArray> files = ZipEntries(QByteArray::fromBase64(zip.value("data").toString().toLatin1()));
    QCOMPARE(files.keys(), QStringList{"KavelundPurvexa.mdb"});
    const ZippedDatabaseRows rows = ReadDatabaseBytes(files.first(), folders_.path());
    QCOMPARE(rows.orders, TestDb::Sample::OrderCount);
    QCOMPARE(rows.passwords, QStringList{""});
    Query live(TdmOrders::dbKavelund(), QStringLiteral("select UserPassword from Users"));
    QVERIFY(live.first());
    QCOMPARE(live.text(QStringLiteral("UserPassword")), Hash);

    // The log keeps the default CC whether or not a copy was sent.
    QCOMPARE(loggedRows(), QStringList{"help@support.test|Buyer<buyer@example.test>|boss@example.test|"
                                       "buyer@example.test|0|0|PurvexaDatabase.zip"});
    QVERIFY(emptyFolder(tmp_->path()));
    QVERIFY(!QFileInfo::exists(App().DocumentsFolder + "PurvexaDatabase.zip"));
}

void TstEmailDatabase::useServer(const QString &mode)
{
    smtp_.reset();
    int port = 0;
    if (mode.isEmpty()) {
        QTcpServer probe;   // a port that was free a moment ago and has nobody listening now
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    } else {
        // The server keeps its files outside the folder the window's are checked in.
        const QByteArray windowTmp = qgetenv("TMPDIR");
        if (oldTmp_.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp_);
        smtp_ = std::make_unique<TestSmtpServer>(mode);
        qputenv("TMPDIR", windowTmp);
        QVERIFY(smtp_->port() > 0);
        port = smtp_->port();
    }
    App().Settings.EmailAccounts[0].SMTPPort = port;
}

void TstEmailDatabase::padDatabase(int bytes)
{
    if (bytes == 0)
        return;
    QVERIFY(Query(TdmOrders::dbKavelund(), QStringLiteral("create table Padding (Data BLOB)")).exec());
    QVERIFY(Query(TdmOrders::dbKavelund(), QStringLiteral("insert into Padding values (randomblob(:n))"))
                .bind(QStringLiteral(":n"), bytes)
                .exec());
}

void TstEmailDatabase::failedSendStaysOpen_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("padding");   // bytes that do not compress, added to the database
    QTest::addColumn<QString>("message");
    const QString hint = "\r\rPlease also ensure that you do not have any Firewall software (e.g. Windows Firewall, "
                         "Zone Alarm) that is blocking the sending of email.";
    const QString check = "  Please check your Email options and ensure that your Server details are still correct.";
    const QString unconfirmed = "The SMTP Server did not confirm that it took the email.  It is not known whether the "
                                "whole email reached the server, so it may or may not have been delivered: please "
                                "check with the recipient before you send it again.";
    const QString send = "Error occurred while Emailing." + check + hint;
    const QString refused = "\r\rThe SMTP Server refused the email, so it was not sent.  The server's answer was: ";
    QTest::addRow("connection refused") << QString() << 0 << "Error connecting to SMTP Server." + check + hint;
    QTest::addRow("mail refused (554)") << "refuse-mail" << 0 << send + refused + "554 5.7.1 Message rejected as spam";
    // A temporary refusal is told as the server gave it, as a lasting one is.
    QTest::addRow("server going down (421), then closed")
        << "shutdown-at-end" << 2'800 << send + refused + "421 4.3.2 Service shutting down";
    QTest::addRow("no answer to DATA")
        << "stall-before-data" << 0 << send + "\r\rThe SMTP Server did not answer in time, so the email was not sent.";
    // Broken off before the server answered the end of the mail: not sent,
    // however much of it the system had taken to send.
    // (The sample database makes a mail of 16 KB.)
    QTest::addRow("4 KB of 20 KB read, then closed") << "close-mid-mail" << 2'800 << send;
    QTest::addRow("4 KB of 20 KB read, then reset") << "reset-mid-mail" << 2'800 << send;
    QTest::addRow("4 KB of 674 KB read, then closed") << "close-mid-mail" << 479'000 << send;
    QTest::addRow("4 KB of 674 KB read, then reset") << "reset-mid-mail" << 479'000 << send;
    QTest::addRow("whole mail read, closed unanswered") << "close-after-data" << 2'800 << send;
    QTest::addRow("whole mail read, reset unanswered") << "reset-after-data" << 2'800 << send;
    // The server has the mail in these: sending it again may deliver it twice.
    QTest::addRow("no answer after the whole mail") << "stall-after-data" << 0 << unconfirmed;
    // All of it written, but read only in part: nobody knows whether the
    // rest would have reached the server.
    QTest::addRow("4 KB of 20 KB read, then silent") << "stop-reading" << 2'800 << unconfirmed;
    QTest::addRow("answer a byte every 0.5 s") << "slow-answer" << 0 << unconfirmed;
}

void TstEmailDatabase::failedSendStaysOpen()
{
    QFETCH(QString, mode);
    QFETCH(int, padding);
    QFETCH(QString, message);
    useServer(mode);
    padDatabase(padding);
    // A silent server is given up on after this (the slow answer needs 8 s).
    App().Settings.SMTPAnswerTimeout = 3;
    RecordingMessageService messages;
    TfrmEmailDatabase window(App().Settings, TdmOrders::dbKavelund());
    prepareAndSend(window, true);
    if (mode.endsWith(QLatin1String("mid-mail")))
        QVERIFY2(smtp_->commands().endsWith(QStringLiteral("DATA broken off after 4096 bytes")),
                 qPrintable(smtp_->commands().join(u'|')));
    if (mode == QLatin1String("stop-reading"))
        QVERIFY2(smtp_->commands().endsWith(QStringLiteral("DATA reading stopped after 4096 bytes")),
                 qPrintable(smtp_->commands().join(u'|')));
    QCOMPARE(window.result(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(messages.texts(), QStringList{message});
    QVERIFY(window.btnSend->isEnabled());
    QVERIFY(window.btnCancel->isEnabled());
    QVERIFY(window.lblEmailing->isHidden());
    QVERIFY(loggedRows().isEmpty());
    QVERIFY(emptyFolder(tmp_->path()));
    QVERIFY(!QFileInfo::exists(App().DocumentsFolder + "PurvexaDatabase.zip"));
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    QCOMPARE(window.result(), 2);
}

void TstEmailDatabase::sendCanBeCancelled_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("padding");   // as in failedSendStaysOpen
    QTest::addColumn<bool>("escape");   // Escape instead of the Cancel button
    QTest::addColumn<QString>("message");
    const QString notSent = "Sending was cancelled before the email was handed to the SMTP Server, so it was not sent.";
    const QString mayHaveGone = "Sending was cancelled before the SMTP Server confirmed that it took the email.  It is "
                                "not known whether the whole email reached the server, so it may or may not have been "
                                "delivered: please check with the recipient before you send it again.";
    // The server would take the mail at once: the user cancels as the zip meter shows.
    QTest::addRow("Cancel while the database is zipped") << "plain" << 0 << false << notSent;
    QTest::addRow("Cancel while DATA is not answered") << "stall-before-data" << 0 << false << notSent;
    QTest::addRow("Cancel at 100% with no answer") << "stall-after-data" << 0 << false << mayHaveGone;
    QTest::addRow("Escape at 100% with no answer") << "stall-after-data" << 0 << true << mayHaveGone;
    QTest::addRow("Escape while the answer comes slowly") << "slow-answer" << 0 << true << mayHaveGone;
    // The bar shows all of it sent, but the server read only the first 4 KB.
    QTest::addRow("Cancel at the full bar, 4 KB of 20 KB read") << "stop-reading" << 2'800 << false << mayHaveGone;
}

void TstEmailDatabase::sendCanBeCancelled()
{
    QFETCH(QString, mode);
    QFETCH(int, padding);
    QFETCH(bool, escape);
    QFETCH(QString, message);
    useServer(mode);
    padDatabase(padding);
    // Longer than the test needs: the user cancels well before.
    App().Settings.SMTPAnswerTimeout = 60;
    const bool whileZipping = mode == QLatin1String("plain");
    const bool wholeMailSent = !whileZipping && mode != QLatin1String("stall-before-data");
    RecordingMessageService messages;
    TfrmEmailDatabase window(App().Settings, TdmOrders::dbKavelund());
    // What the window shows when the user cancels is noted then.
    bool pressed = false, cancelEnabled = false, busyShown = false;
    int shownPercent = -1;
    auto press = [&] {
        pressed = true;
        cancelEnabled = window.btnCancel->isEnabled();
        busyShown = whileZipping ? window.prgZipping->isVisible()
                                 : window.lblEmailing->isVisible() && window.prgEmailing->isVisible();
        shownPercent = window.prgEmailing->value();
        if (escape)
            QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    };
    WhenShown zipping(window.prgZipping, [&] {
        if (whileZipping)
            press();
    });
    // Otherwise once the server stops answering (with the whole mail shown
    // as sent where it has it).
    QTimer user;
    connect(&user, &QTimer::timeout, &window, [&] {
        const bool slowAnswerBegun = mode == QLatin1String("slow-answer") && !smtp_->mail(1).isEmpty();
        if (!(smtp_->stalled() || slowAnswerBegun) || (wholeMailSent && window.prgEmailing->value() < 100))
            return;
        user.stop();
        press();
    });
    if (!whileZipping)
        user.start(20);
    prepareAndSend(window, true);
    user.stop();
    QVERIFY(pressed);
    QVERIFY(cancelEnabled);
    QVERIFY(busyShown);
    QCOMPARE(shownPercent == 100, wholeMailSent);
    if (whileZipping)
        QVERIFY(smtp_->commands().isEmpty());   // the server was never asked
    if (mode == QLatin1String("stop-reading"))
        QVERIFY2(smtp_->commands().endsWith(QStringLiteral("DATA reading stopped after 4096 bytes")),
                 qPrintable(smtp_->commands().join(u'|')));
    QCOMPARE(messages.texts(), QStringList{message});
    // Not sent as far as anyone knows: not logged, the window stays open for
    // another try, and Cancel now closes it.
    QCOMPARE(window.result(), 0);
    QVERIFY(window.isVisible());
    QVERIFY(window.lblEmailing->isHidden());
    QVERIFY(window.btnSend->isEnabled());
    QVERIFY(loggedRows().isEmpty());
    QVERIFY(emptyFolder(tmp_->path()));
    QTest::mouseClick(window.btnCancel, Qt::LeftButton);
    QCOMPARE(window.result(), 2);
}

void TstEmailDatabase::missingDatabase()
{
    RecordingMessageService messages;
    App().Settings.DatabaseLocation = db_->folder() + "/moved.mdb";
    TfrmEmailDatabase window(App().Settings, TdmOrders::dbKavelund());
    prepareAndSend(window, true);
    QCOMPARE(window.result(), 0);
    QVERIFY(window.isVisible());
    QCOMPARE(messages.texts(), QStringList{"Unable to locate the Orders Database."});
    QVERIFY(smtp_->mail(1).isEmpty());
    QVERIFY(loggedRows().isEmpty());
    QVERIFY(emptyFolder(tmp_->path()));
}

void TstEmailDatabase::commandAsksForAnAccountFirst()
{
    RecordingMessageService messages;
    FakeOrderHost host;
    InstallDatabaseMailCommands(host);
    QVERIFY(host.handlers.contains("tbiEmailOrdersDatabase"));

    // Not configured, and the user does not want to configure it: no window.
    App().Settings.EmailAccounts[0].SMTPServer.clear();
    messages.answers << mrNo;
    {
        TestSupport::ShownWindows shown;
        host.handlers.value("tbiEmailOrdersDatabase")();
        QCOMPARE(shown.names(), QStringList());
    }
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts().first().startsWith("Your Email Options have not been configured for the default account."));

    // Configured: the window opens with the sender block and is closed again.
    App().Settings.EmailAccounts[0].SMTPServer = QStringLiteral("127.0.0.1");
    App().Settings.Name = QStringLiteral("Jo Buyer");
    QString memo;
    TestSupport::onNextModal([&](QDialog *dialog) {
        auto *window = qobject_cast<TfrmEmailDatabase *>(dialog);
        QVERIFY(window);
        memo = window->memoFeatureRequestText->toPlainText();
        QTest::mouseClick(window->btnCancel, Qt::LeftButton);
    });
    host.handlers.value("tbiEmailOrdersDatabase")();
    QVERIFY(memo.startsWith("\n\nJo Buyer\n"));
    QVERIFY(smtp_->mail(1).isEmpty());
    QVERIFY(loggedRows().isEmpty());
}

QTEST_MAIN(TstEmailDatabase)
#include "tst_emaildatabase.moc"
