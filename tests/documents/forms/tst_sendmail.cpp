// The plain "Send Email" window against a local SMTP server: a supplier mail
// logged without an order and without memos, a status mail whose two files
// are logged and noted on the order, the sender block as the supplier reads
// it, and addresses that would smuggle in another recipient. A supplier mail
// that the server refused, that was cancelled or whose answer never came is
// not logged as sent, and the message says whether it may have gone.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/sendmail.h"
#include "documents/mail/mailaccounts.h"
#include "orders/orderrecords.h"
#include "platform/clock.h"
#include "support/forms/autoclosemessages.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QJsonArray>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Each test fills a TfrmSendMail through PrepareSupplierEmail or PrepareOrderStatusEmail, clicks
// Send, and then checks three things: the mail the local test server captured, the messages the
// user was shown, and the rows left in EmailStore and Tasks. init gives every test a fresh empty
// database holding supplier 4, a new server, and the first e-mail account pointed at that server.
// cleanup destroys them and clears the global sender and CC settings. The helper here runs a query
// on the Kavelund connection and returns the first column of every row as text, so a count comes
// back as a one-item list such as {"0"}.
QStringList column(const QString &sql)
{
    QStringList out;
    QSqlQuery q(TdmOrders::dbKavelund());
    q.exec(sql);
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace

class TstSendMail : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void supplierMailHasNoOrder();
    void statusMailLogsFilesAndMemos();
    void bodyEndsWithSenderBlock_data();
    void bodyEndsWithSenderBlock();
    void addressWithLineBreakIsRefused_data();
    void addressWithLineBreakIsRefused();
    void unsentMailIsNotLogged_data();
    void unsentMailIsNotLogged();

private:
    // Rebuilt by init for every test, so rows written by one test never reach the next.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Replaced inside unsentMailIsNotLogged by a server running a different mode.
    std::unique_ptr<TestSmtpServer> smtp_;
    // Created once with the test object and shared by all tests; only statusMailLogsFilesAndMemos
    // writes files into it.
    QTemporaryDir files_;
};

void TstSendMail::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Supplier 4 is the one every test mails; its account number "AC-9" ends up in the expected
    // subjects.
    QVERIFY(Query(TdmOrders::dbKavelund(), QStringLiteral("insert into Customers (SupplierID, CompanyName, EmailAddress, "
                                                          "AccountNumber) values (4, 'Alder', 'sales@alder.test', 'AC-9')"))
                .exec());
    // The "plain" mode is the one every test relies on for a send that succeeds;
    // unsentMailIsNotLogged swaps in other modes.
    smtp_ = std::make_unique<TestSmtpServer>(QStringLiteral("plain"));
    // A port of zero or less would mean the server is not listening, and every later send would
    // fail for an unrelated reason.
    QVERIFY(smtp_->port() > 0);
    TEmailAccountSettings &a = App().Settings.EmailAccounts[0];
    a.AccountName = QStringLiteral("Office");
    a.SMTPServer = QStringLiteral("127.0.0.1");
    a.SMTPPort = smtp_->port();
    a.YourEmail = QStringLiteral("buyer@example.test");
    a.UserName = QStringLiteral("Buyer");
    // With authentication off, the session against the test server needs no login step.
    a.SMTPAuthenticate = false;
    CurrentEmailAccounts().SelectEmailAccount(1, true);
    // Pins the clock so the run does not depend on the real time; cleanup passes an invalid
    // QDateTime to undo it.
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
}

void TstSendMail::cleanup()
{
    smtp_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
    TSettings &s = App().Settings;
    // App().Settings is global, so the CC and sender values set by the later tests would otherwise
    // leak into every test after them.
    s.UserCC.clear();
    s.Name.clear();
    s.Company.clear();
    s.CompanyCity.clear();
}

void TstSendMail::supplierMailHasNoOrder()
{
    RecordingMessageService messages;
    TestSupport::AutoCloseMessages shown;
    TfrmSendMail window(App().Settings, TdmOrders::dbKavelund());
    // An empty body text, so the window's body holds only what PrepareSupplierEmail adds itself.
    PrepareSupplierEmail(window, TdmOrders::dbKavelund(), QString(), 4);
    QCOMPARE(window.txtEmailTo->text(), QStringLiteral("sales@alder.test"));
    QCOMPARE(window.txtEmailSubject->text(), App().Settings.EmailAccountNumberLabel + " AC-9");
    // Either line ending is accepted; the body only has to open with two empty lines, the same
    // lines bodyEndsWithSenderBlock expects before the sender name.
    QVERIFY(window.memEmail->toPlainText().startsWith("\r\n\r\n") || window.memEmail->toPlainText().startsWith("\n\n"));
    window.show();
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
    // A successful send leaves result 6; a failed or cancelled send leaves 0, and the Cancel
    // button afterwards gives 7.
    QCOMPARE(window.result(), 6);
    QVERIFY(!smtp_->mail(1).isEmpty());
    // The logged row carries OrderID 0 because this mail belongs to no order.
    QCOMPARE(column("select OrderID from EmailStore where SupplierID = 4"), QStringList{"0"});
    QCOMPARE(column("select count(*) from Tasks"), QStringList{"0"});
    // The confirmation reaches the auto-closed message boxes, not the RecordingMessageService,
    // which collects the error messages in the other tests.
    QVERIFY(shown.texts().contains(QStringLiteral("The Email has been sent.")));
}

void TstSendMail::statusMailLogsFilesAndMemos()
{
    RecordingMessageService messages;
    TestSupport::writeFile(files_.filePath("a.pdf"), "first");
    TestSupport::writeFile(files_.filePath("b.txt"), "second");
    TOrder order;
    order.OrderID = 12;
    order.SupplierID = 4;
    order.PurchaseOrderNo = QStringLiteral("PO-12");
    order.AccountNumber = QStringLiteral("AC-9");
    order.EmailAddress = QStringLiteral("sales@alder.test");
    TfrmSendMail window(App().Settings, TdmOrders::dbKavelund());
    PrepareOrderStatusEmail(window, order, QStringLiteral("Please send me an update."), QStringLiteral("Order Update Request"));
    // The subject is built as purchase order label, " PO-12", the subject text, then account
    // number label and " AC-9", joined by " - ".
    QCOMPARE(window.txtEmailSubject->text(), App().Settings.EmailPurchaseOrderLabel + " PO-12 - Order Update Request - "
                                                 + App().Settings.EmailAccountNumberLabel + " AC-9");
    QVERIFY(window.memEmail->toPlainText().startsWith("Please send me an update."));
    window.attachments->attach(files_.filePath("a.pdf"));
    window.attachments->attach(files_.filePath("b.txt"));
    window.show();
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
    QCOMPARE(window.result(), 6);
    // The first part is the body text; mid(1) drops it, leaving the attachments in the order they
    // were attached.
    QCOMPARE(TestSmtpServer::partNames(smtp_->mail(1)).mid(1), (QStringList{"a.pdf", "b.txt"}));
    // Only the bare file names are logged, comma-separated with no space and no directory.
    QCOMPARE(column("select FileAttachments from EmailStore where OrderID = 12"), QStringList{"a.pdf,b.txt"});
    // Two completed memos are expected on order 12 for this one mail.
    QCOMPARE(column("select count(*) from Tasks where OrderID = 12 and Completed <> 0"), QStringList{"2"});
}

void TstSendMail::bodyEndsWithSenderBlock_data()
{
    QTest::addColumn<bool>("statusMail");
    QTest::addColumn<QStringList>("lines");
    // The supplier mail has no text of its own, so the lines are two empty lines and then name,
    // company and city; the status mail puts its text before those same lines.
    QTest::addRow("supplier mail") << false << QStringList{"", "", "Jo Buyer", "Buyer Ltd", "Leeds"};
    QTest::addRow("status mail") << true
                                 << QStringList{"Please send me an update.", "", "", "Jo Buyer", "Buyer Ltd", "Leeds"};
}

void TstSendMail::bodyEndsWithSenderBlock()
{
    QFETCH(bool, statusMail);
    QFETCH(QStringList, lines);
    TSettings &s = App().Settings;
    s.Name = QStringLiteral("Jo Buyer");
    s.Company = QStringLiteral("Buyer Ltd");
    s.CompanyCity = QStringLiteral("Leeds");
    RecordingMessageService messages;
    TfrmSendMail window(s, TdmOrders::dbKavelund());
    if (statusMail) {
        TOrder order;
        order.OrderID = 12;
        order.SupplierID = 4;
        order.EmailAddress = QStringLiteral("sales@alder.test");
        PrepareOrderStatusEmail(window, order, QStringLiteral("Please send me an update."), QStringLiteral("Order Update Request"));
    } else {
        PrepareSupplierEmail(window, TdmOrders::dbKavelund(), QString(), 4);
    }
    window.show();
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
    QCOMPARE(window.result(), 6);
    const QJsonArray parts = smtp_->mail(1).value("parts").toArray();
    // A single part shows that no attachment was added.
    QCOMPARE(parts.size(), 1);
    QString body = parts.at(0).toObject().value("text").toString();
    // Line endings are normalised so the comparison does not depend on how the mail was encoded on
    // the wire.
    body.replace("\r\n", "\n");
    // The body ends in a newline: the supplier row expects "\n\nJo Buyer\nBuyer Ltd\nLeeds\n".
    QCOMPARE(body, lines.join('\n') + '\n');
}

void TstSendMail::addressWithLineBreakIsRefused_data()
{
    QTest::addColumn<QString>("supplierAddress");   // the supplier's stored e-mail address, the To field
    QTest::addColumn<QString>("userCC");            // the CC default
    QTest::addColumn<QString>("named");             // the address the message names; empty: the mail goes
    // The envelope recipients the server should record; checked only when the mail goes.
    QTest::addColumn<QStringList>("recipients");
    // In the named address each line break is shown as a single space, so "\r\n" here turns into
    // one space between the address and "Bcc:".
    QTest::addRow("hidden Bcc after CR LF") << "sales@alder.test\r\nBcc: spy@evil.test" << QString()
                                            << "sales@alder.test Bcc: spy@evil.test" << QStringList();
    QTest::addRow("second address after LF") << "sales@alder.test\nspy@evil.test" << QString()
                                             << "sales@alder.test spy@evil.test" << QStringList();
    QTest::addRow("command after CR in CC") << "sales@alder.test" << "boss@example.test\rRCPT TO:<spy@evil.test>"
                                            << "boss@example.test RCPT TO:<spy@evil.test>" << QStringList();
    // In a list, only the entry with the break is named, and the clean entry before it is left out
    // of the message.
    QTest::addRow("line break in a name of a list")
        << "sales@alder.test; \"Alder\r\nSales\" <orders@alder.test>" << QString()
        << "\"Alder Sales\" <orders@alder.test>" << QStringList();
    // Both separators split the fields, and the recipients come in order: the To entries first,
    // then the CC entries.
    QTest::addRow("separated by semicolon and comma")
        << "sales@alder.test; orders@alder.test" << "boss@example.test, clerk@example.test" << QString()
        << QStringList{"sales@alder.test", "orders@alder.test", "boss@example.test", "clerk@example.test"};
}

void TstSendMail::addressWithLineBreakIsRefused()
{
    QFETCH(QString, supplierAddress);
    QFETCH(QString, userCC);
    QFETCH(QString, named);
    QFETCH(QStringList, recipients);
    Query update(TdmOrders::dbKavelund(), QStringLiteral("update Customers set EmailAddress = :address where SupplierID = 4"));
    QVERIFY(update.bind(QStringLiteral(":address"), supplierAddress).exec());
    // Cleared again by cleanup.
    App().Settings.UserCC = userCC;
    RecordingMessageService messages;
    TestSupport::AutoCloseMessages shown;
    TfrmSendMail window(App().Settings, TdmOrders::dbKavelund());
    PrepareSupplierEmail(window, TdmOrders::dbKavelund(), QString(), 4);
    window.show();
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
    // An empty name means the addresses are clean, so the mail is expected to go through.
    if (named.isEmpty()) {
        QCOMPARE(window.result(), 6);
        QCOMPARE(smtp_->mail(1).value("rcpt").toVariant().toStringList(), recipients);
        return;
    }
    QCOMPARE(messages.texts(), QStringList{"The Email address \"" + named
                                           + "\" contains a line break.  Please correct the address and try again."});
    // Refused before the server was even reached; the window stays open.
    QVERIFY(smtp_->commands().isEmpty());
    QVERIFY(smtp_->mail(1).isEmpty());
    QVERIFY(window.isVisible());
    QCOMPARE(column("select count(*) from EmailStore"), QStringList{"0"});
}

void TstSendMail::unsentMailIsNotLogged_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("press");   // what the user presses once the server is silent: "", "button", "Escape"
    QTest::addColumn<QString>("message");
    // The shared closing sentence for the two cases in which the server may already hold the whole
    // mail.
    const QString mayHaveGone = "It is not known whether the whole email reached the server, so it may or may not "
                                "have been delivered: please check with the recipient before you send it again.";
    // The step-specific failure message comes first, followed by "\r\r" and then the server's own
    // 554 reply quoted in full.
    QTest::addRow("mail refused (554)")
        << "refuse-mail" << ""
        << SmtpFailureMessage(Mailer::PlainEmail, SmtpStep::Send)
               + "\r\rThe SMTP Server refused the email, so it was not sent.  The server's answer was: "
                 "554 5.7.1 Message rejected as spam";
    QTest::addRow("answer a byte every 0.5 s")
        << "slow-answer" << ""
        << "The SMTP Server did not confirm that it took the email.  " + mayHaveGone;
    QTest::addRow("Don't Send Email while DATA is not answered")
        << "stall-before-data" << "button"
        << "Sending was cancelled before the email was handed to the SMTP Server, so it was not sent.";
    QTest::addRow("Escape at 100% with no answer")
        << "stall-after-data" << "Escape"
        << "Sending was cancelled before the SMTP Server confirmed that it took the email.  " + mayHaveGone;
}

void TstSendMail::unsentMailIsNotLogged()
{
    QFETCH(QString, mode);
    QFETCH(QString, press);
    QFETCH(QString, message);
    // Destroys the plain server from init and starts one in this row's mode.
    smtp_ = std::make_unique<TestSmtpServer>(mode);
    QVERIFY(smtp_->port() > 0);
    App().Settings.EmailAccounts[0].SMTPPort = smtp_->port();
    // A silent server is given up on after this; a user who cancels does so long before.
    App().Settings.SMTPAnswerTimeout = press.isEmpty() ? 3 : 60;
    // The scope guard restores the default timeout even when a QCOMPARE below returns early.
    const auto restore = qScopeGuard([] { App().Settings.SMTPAnswerTimeout = TSettings().SMTPAnswerTimeout; });
    RecordingMessageService messages;
    TfrmSendMail window(App().Settings, TdmOrders::dbKavelund());
    PrepareSupplierEmail(window, TdmOrders::dbKavelund(), QStringLiteral("Please confirm order AC-9."), 4);
    window.show();
    bool pressed = false, cancelEnabled = false;
    // Acts for the user while the send is running; the click below returns only when the attempt
    // is over, and the timer fires in the meantime.
    QTimer user;
    connect(&user, &QTimer::timeout, &window, [&] {
        // Only in the "stall-before-data" mode does the user press before the whole mail is out;
        // in the other modes the press waits until progress reaches 100.
        const bool wholeMailSent = mode != QLatin1String("stall-before-data");
        if (!smtp_->stalled() || (wholeMailSent && window.prgEmailing->value() < 100))
            return;
        user.stop();
        pressed = true;
        // Records whether Cancel was usable and the sending label visible at the moment of the
        // press, for the check after the send.
        cancelEnabled = window.elbtnCancelEmail->isEnabled() && window.lblEmailing->isVisible();
        if (press == QLatin1String("Escape"))
            QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
        else
            QTest::mouseClick(window.elbtnCancelEmail, Qt::LeftButton);
    });
    // Rows with no press leave the timer idle and wait for the three-second timeout instead.
    if (!press.isEmpty())
        user.start(20);
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
    user.stop();
    QCOMPARE(pressed, !press.isEmpty());
    QCOMPARE(cancelEnabled, !press.isEmpty());
    // Exactly one message, so a failure produces no second message on top of it.
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(window.result(), 0);
    QVERIFY(window.isVisible());
    // Send is enabled again so the user can retry from the same window.
    QVERIFY(window.elbtnSendEmail->isEnabled());
    QCOMPARE(column("select count(*) from EmailStore"), QStringList{"0"});
    // Whether the server kept it is its own business: it had the whole mail
    // only where it answered slowly.
    QCOMPARE(!smtp_->mail(1).isEmpty(), mode == QLatin1String("slow-answer"));
    // With the attempt over, Cancel now closes the window, and the result changes from 0 to 7.
    QTest::mouseClick(window.elbtnCancelEmail, Qt::LeftButton);
    QCOMPARE(window.result(), 7);
}

QTEST_MAIN(TstSendMail)
#include "tst_sendmail.moc"
