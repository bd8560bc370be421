// Sending through a real SMTP server on the loopback (aiosmtpd, started by
// the test): what arrives, how failures are told apart, and that a log-in
// never travels without TLS.

#include "documents/mail/mailaccounts.h"
#include "documents/mail/mailfiles.h"
#include "documents/mail/mailmessage.h"
#include "documents/mail/mailsequence.h"
#include "documents/mail/smtpsender.h"
#include "core/database/dmorders.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString User = QStringLiteral("buyer@example.test");
const QString Password = QStringLiteral("s3cret-Pässword");

// Turns the server's "parts" array from one recorded mail into a list of objects, in the order the
// server gave them. As the expected list in orderMailArrivesWhole shows, this includes the
// multipart containers as well as the parts holding content. A mail without "parts" gives an empty
// list.
QList<QJsonObject> leafParts(const QJsonObject &mail)
{
    QList<QJsonObject> out;
    for (const QJsonValue &v : mail.value("parts").toArray())
        out << v.toObject();
    return out;
}

// Gives the type of each part in server order, so a single QCOMPARE checks both the MIME nesting
// and the order of the parts.
QStringList partTypes(const QJsonObject &mail)
{
    QStringList types;
    for (const QJsonObject &p : leafParts(mail))
        types << p.value("type").toString();
    return types;
}

// Returns the first part whose type matches exactly, or an empty object. A caller reading a field
// of a missing part then gets an empty string or empty data, and its comparison fails instead of
// crashing.
QJsonObject partOfType(const QJsonObject &mail, const QString &type)
{
    for (const QJsonObject &p : leafParts(mail))
        if (p.value("type").toString() == type)
            return p;
    return {};
}

// A text part's text with the line ends as written and without the one the
// transfer adds at the very end.
QString textOf(const QJsonObject &part)
{
    // CRLF is turned into LF so the comparison does not depend on the line ends used on the wire.
    QString text = part.value("text").toString();
    text.replace("\r\n", "\n");
    // Only one trailing newline is removed. "Real body\r\n" gives "Real body", but "a\r\n\r\n"
    // gives "a\n".
    if (text.endsWith('\n'))
        text.chop(1);
    return text;
}

QByteArray partData(const QJsonObject &part)
{
    // The server reports part bytes as base64 text, which is pure ASCII, so toLatin1 loses
    // nothing.
    return QByteArray::fromBase64(part.value("data").toString().toLatin1());
}

} // namespace

// Each test starts its own TestSmtpServer in a named mode and checks what it recorded. The two
// certificate directories are made once in initTestCase and shared by every test.
class TstSmtpSending : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void orderMailArrivesWhole();
    void plainMailDeclaresItsCharset_data();
    void plainMailDeclaresItsCharset();
    void headerInjectionStaysInItsHeader();
    void loginTravelsOnlyOverTls_data();
    void loginTravelsOnlyOverTls();
    void failuresAreToldApart_data();
    void failuresAreToldApart();
    void brokenOffMailIsNotSent_data();
    void brokenOffMailIsNotSent();
    void refusedOptionIsReported();
    void workerReportsProgressAndResult();
    void plainMailSequenceSendsAndLogs();

private:
    // Points the client at the test server's loopback port and trusts only certs_/cert.pem. The
    // password defaults to the right one; failuresAreToldApart passes a wrong one. The 10 s
    // connect timeout bounds a connect that hangs.
    SmtpServer serverFor(const TestSmtpServer &s, bool authenticate, const QString &password = Password) const
    {
        SmtpServer server;
        server.host = QStringLiteral("127.0.0.1");
        server.port = s.port();
        server.authenticate = authenticate;
        server.userName = User;
        server.password = password;
        server.caFile = certs_.filePath("cert.pem");
        server.connectTimeoutSeconds = 10;
        return server;
    }

    // Holds cert.pem for the server and the client; initTestCase fills it.
    QTemporaryDir certs_;
    QTemporaryDir otherCerts_;   // an authority the client is not told to trust
};

// Runs once before all tests. Without these files every TLS test would fail at the handshake, so
// the checks stop the run here instead.
void TstSmtpSending::initTestCase()
{
    QVERIFY(certs_.isValid());
    // A certificate for 127.0.0.1 made for this run; the client trusts only it.
    QVERIFY(MakeTestCertificate(certs_.path()));
    QVERIFY(QFile::exists(certs_.filePath("cert.pem")));
    // A second, separate authority. Its cert.pem makes the client distrust the server, and its
    // key.pem serves as a file that holds no certificate.
    QVERIFY(MakeTestCertificate(otherCerts_.path()));
}

void TstSmtpSending::orderMailArrivesWhole()
{
    // In "starttls" mode the server offers STARTTLS and a log-in for User/Password. A port of 0 or
    // less means the server did not start.
    TestSmtpServer smtp(QStringLiteral("starttls"), certs_.path(), User, Password);
    QVERIFY(smtp.port() > 0);

    QByteArray pdf;
    // Builds 70,000 bytes. Because 7 is odd, i*7%256 runs through all 256 byte values. At 57 input
    // bytes per base64 line this comes to 1,229 encoded lines.
    for (int i = 0; i < 70000; ++i)
        pdf += char(i * 7 % 256);   // every byte value, more than one base64 line
    // The explicit length keeps the bytes that follow the embedded zero, which a constructor
    // stopping at the first NUL would drop.
    const QByteArray logo = QByteArray("\xFF\xD8\xFF\xE0 logo bytes \x00\x01\x02", 20);

    MailMessage m;
    // The non-ASCII display name and subject must be encoded for the wire; the server decodes them
    // back, and they are compared unchanged further down.
    m.from = {QStringLiteral("Zoë Ångström"), QStringLiteral("zoe@buyer.test")};
    // Uses ';' as separator, and the quoted display name contains a comma. The expected To header
    // shows the list rejoined with ", " and the quoting kept.
    m.to = ParseAddressList(QStringLiteral("\"Sales, North\" <sales@supplier.test>; accounts@supplier.test"));
    m.cc = ParseAddressList(QStringLiteral("boss@buyer.test"));
    m.subject = QStringLiteral("Commande n° 42 – Größe «spécial» 注文");
    m.plainText = QStringLiteral("Bonjour Françoise,\r\nvoici la commande.\r\n");
    m.html = QStringLiteral("<html><body><p>Bonjour Françoise – 注文</p><img src=\"cid:companylogo\"></body></html>");
    m.inlineParts << MailPart{QStringLiteral("BlankLogo.jpg"), QStringLiteral("image/jpeg"),
                              QStringLiteral("companylogo"), logo};
    // A filename with spaces, '&' and umlauts; it must come back identical in the part's filename.
    m.attachments << MailPart{QStringLiteral("PO-1001-Dec-12-2026-Müller & Söhne-1.pdf"),
                              QStringLiteral("application/pdf"), QString(), pdf};
    // A part listed as an attachment but given a content id; the checks below show the cid is
    // still sent.
    m.attachments << MailPart{QStringLiteral("notes.txt"), QStringLiteral("application/octet-stream"),
                              QStringLiteral("file_attach_1"), QByteArray("line one\r\nline two")};
    // Setting readReceiptTo to the sender yields a Disposition-Notification-To header equal to
    // From.
    m.readReceiptTo = m.from;
    m.mailer = MailAgentText(Mailer::OrderEmail);
    // Composed once; the same bytes go to the server and are what rawMail shows.
    const QByteArray composed = ComposeMail(m);

    // The envelope takes only the bare addresses of To and Cc, three in all, in header order. The
    // test then checks that no Bcc header appears.
    QStringList recipients;
    for (const MailAddress &a : m.to + m.cc)
        recipients << a.address;
    const SmtpResult r = SendSmtpMail(serverFor(smtp, true), m.from.address, recipients, composed);
    QVERIFY2(r.ok(), qPrintable(r.detail));

    // mail(1) is the first mail the server recorded; it is an empty object if none arrived.
    const QJsonObject mail = smtp.mail(1);
    QVERIFY(!mail.isEmpty());
    QCOMPARE(mail.value("rcpt").toArray().toVariantList(),
             QVariantList({"sales@supplier.test", "accounts@supplier.test", "boss@buyer.test"}));
    const QJsonObject h = mail.value("headers").toObject();
    QCOMPARE(h.value("Subject").toString(), m.subject);
    QCOMPARE(h.value("From").toString(), QStringLiteral("Zoë Ångström <zoe@buyer.test>"));
    QCOMPARE(h.value("To").toString(), QStringLiteral("\"Sales, North\" <sales@supplier.test>, accounts@supplier.test"));
    QCOMPARE(h.value("Cc").toString(), QStringLiteral("boss@buyer.test"));
    QCOMPARE(h.value("X-Mailer").toString(), QStringLiteral("Purvexa 4.0.0 Build 0197"));
    QCOMPARE(h.value("Disposition-Notification-To").toString(), h.value("From").toString());
    QVERIFY(!mail.value("header_names").toArray().contains(QJsonValue("Bcc")));

    // Expected nesting: mixed wraps alternative (plain text, then related holding the HTML and the
    // inline image), followed by the two attachments.
    QCOMPARE(partTypes(mail), QStringList({"multipart/mixed", "multipart/alternative", "text/plain",
                                           "multipart/related", "text/html", "image/jpeg", "application/pdf",
                                           "application/octet-stream"}));
    const QJsonObject plain = partOfType(mail, "text/plain");
    // Compared raw, CRLF included, unlike textOf.
    QCOMPARE(plain.value("text").toString(), QStringLiteral("Bonjour Françoise,\r\nvoici la commande.\r\n"));
    // These expectations, together with the rows of plainMailDeclaresItsCharset, show that text
    // whose characters all fit Latin-1 is declared iso-8859-1, while the HTML holding 注文 is
    // declared utf-8.
    QCOMPARE(plain.value("charset").toString(), QStringLiteral("iso-8859-1"));
    const QJsonObject html = partOfType(mail, "text/html");
    QCOMPARE(html.value("charset").toString(), QStringLiteral("utf-8"));
    QCOMPARE(html.value("text").toString(), m.html);
    const QJsonObject image = partOfType(mail, "image/jpeg");
    QCOMPARE(image.value("cid").toString(), QStringLiteral("<companylogo>"));
    QCOMPARE(image.value("disposition").toString(), QStringLiteral("inline"));
    QCOMPARE(partData(image), logo);
    const QJsonObject attachment = partOfType(mail, "application/pdf");
    QCOMPARE(attachment.value("disposition").toString(), QStringLiteral("attachment"));
    QCOMPARE(attachment.value("filename").toString(), m.attachments.at(0).fileName);
    QCOMPARE(partData(attachment), pdf);
    const QJsonObject file = partOfType(mail, "application/octet-stream");
    QCOMPARE(file.value("cid").toString(), QStringLiteral("<file_attach_1>"));
    QCOMPARE(partData(file), QByteArray("line one\r\nline two"));

    // Every line on the wire is ASCII and within the line limits.
    for (const QByteArray &line : smtp.rawMail(1).split('\n')) {
        // Splitting on '\n' leaves the '\r' at the end of each line, so it counts toward the 78.
        QVERIFY2(line.size() <= 78, line.constData());
        for (char c : line)
            QVERIFY(uchar(c) < 0x80);
    }
    // The log-in went after STARTTLS, and nothing was said in the clear but
    // the greeting and STARTTLS itself.
    QCOMPARE(smtp.commands(), QStringList({"STARTTLS", "AUTH tls=True", "MAIL tls=True"}));
}

// Each row pairs a plain text with the charset expected in its Content-Type.
void TstSmtpSending::plainMailDeclaresItsCharset_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("charset");
    QTest::addRow("accents fit Latin-1") << QStringLiteral("Prière de confirmer. Grüße") << "iso-8859-1";
    QTest::addRow("euro sign needs UTF-8") << QStringLiteral("Total 12 € – merci") << "utf-8";
    // Twelve copies of a 20-character piece make a 240-character line, far over the wire limit, so
    // it must be wrapped in transfer and come back joined. The lines starting with "." and the
    // lone "." line, which SMTP uses to end the data, must come back unchanged, as must the equals
    // signs.
    QTest::addRow("long line, dots and equals")
        << QString(QStringLiteral(".leading dot = kept ") .repeated(12) + QStringLiteral("\r\n.\r\nend")) << "iso-8859-1";
}

void TstSmtpSending::plainMailDeclaresItsCharset()
{
    QFETCH(QString, text);
    QFETCH(QString, charset);
    // "plain" mode has no certificate directory and no TLS; serverFor(..., false) skips the
    // log-in.
    TestSmtpServer smtp(QStringLiteral("plain"), QString(), User, Password);
    QVERIFY(smtp.port() > 0);
    MailMessage m;
    m.from = {QStringLiteral("Buyer"), QStringLiteral("buyer@buyer.test")};
    m.to = {{QString(), QStringLiteral("supplier@supplier.test")}};
    m.subject = QStringLiteral("Plain");
    m.plainText = text;
    const SmtpResult r = SendSmtpMail(serverFor(smtp, false), m.from.address, {"supplier@supplier.test"}, ComposeMail(m));
    QVERIFY2(r.ok(), qPrintable(r.detail));
    const QJsonObject mail = smtp.mail(1);
    // A mail with only plain text is sent as a single text/plain part, with no multipart wrapper.
    QCOMPARE(partTypes(mail), QStringList({"text/plain"}));
    QCOMPARE(partOfType(mail, "text/plain").value("charset").toString(), charset);
    // Normalised the same way as textOf. The row text has no final line end, so textOf's chop only
    // removes the one added in transfer.
    QString expected = text;
    expected.replace("\r\n", "\n");
    QCOMPARE(textOf(partOfType(mail, "text/plain")), expected);
}

// Every field gets "\r\nBcc:" or a similar line; copied raw, it would start a new header or end
// the headers early.
void TstSmtpSending::headerInjectionStaysInItsHeader()
{
    TestSmtpServer smtp(QStringLiteral("plain"), QString(), User, Password);
    QVERIFY(smtp.port() > 0);
    MailMessage m;
    m.from = {QStringLiteral("Buyer\r\nBcc: from@evil.test"), QStringLiteral("buyer@buyer.test")};
    m.to = ParseAddressList(QStringLiteral("\"Supplier\r\nBcc: to@evil.test\" <supplier@supplier.test>"));
    m.subject = QStringLiteral("Order\r\nBcc: x@evil.test\r\n\r\nInjected body");
    m.plainText = QStringLiteral("Real body");
    m.attachments << MailPart{QStringLiteral("a\r\nContent-Type: text/html.txt"), QString(), QString(), "x"};
    QStringList recipients;
    for (const MailAddress &a : m.to)
        recipients << a.address;
    const SmtpResult r = SendSmtpMail(serverFor(smtp, false), "buyer@buyer.test", recipients, ComposeMail(m));
    QVERIFY2(r.ok(), qPrintable(r.detail));
    const QJsonObject mail = smtp.mail(1);
    QVERIFY(!mail.isEmpty());
    const QStringList names = mail.value("header_names").toVariant().toStringList();
    // The check ignores case, so a "BCC" or "bcc" header would also fail it.
    QVERIFY2(!names.contains("Bcc", Qt::CaseInsensitive), qPrintable(names.join(',')));
    QCOMPARE(names.count("Subject"), 1);
    // Each CR and each LF becomes one space: the single "\r\n" after "Order" gives two spaces, and
    // the "\r\n\r\n" gives four.
    QCOMPARE(mail.value("headers").toObject().value("Subject").toString(),
             QStringLiteral("Order  Bcc: x@evil.test    Injected body"));
    QCOMPARE(textOf(partOfType(mail, "text/plain")), QStringLiteral("Real body"));
    // The same replacement applies to the attachment's filename parameter.
    QCOMPARE(partOfType(mail, "application/octet-stream").value("filename").toString(),
             QStringLiteral("a  Content-Type: text/html.txt"));
    // No address smuggled into the envelope.
    for (const QJsonValue &v : mail.value("rcpt").toArray())
        QVERIFY2(!v.toString().contains("evil"), qPrintable(v.toString()));
    // Only the one real address reached RCPT TO.
    QCOMPARE(mail.value("rcpt").toArray().size(), 1);
}

// Each row gives the server mode, whether TLS starts at once, whether the mail should arrive, the
// step the failure is reported at (None on success), and the commands the server recorded.
void TstSmtpSending::loginTravelsOnlyOverTls_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("implicitTls");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("failedStep");
    QTest::addColumn<QStringList>("commands");
    QTest::addRow("STARTTLS, then AUTH") << "starttls" << false << true << int(SmtpStep::None)
                                         << QStringList{"STARTTLS", "AUTH tls=True", "MAIL tls=True"};
    QTest::addRow("implicit TLS") << "smtps" << true << true << int(SmtpStep::None)
                                  << QStringList{"AUTH tls=True", "MAIL tls=True"};
    // The list is empty because the client never sends AUTH in the clear and stops before MAIL.
    QTest::addRow("no TLS offered, AUTH in the clear")
        << "cleartext-auth" << false << false << int(SmtpStep::Authenticate) << QStringList{};
    // STARTTLS is tried and refused; the client then stops without AUTH.
    QTest::addRow("STARTTLS offered but refused")
        << "refuse-starttls" << false << false << int(SmtpStep::Authenticate) << QStringList{"STARTTLS"};
    // TLS works, but with no log-in offered the client stops there instead of sending the mail
    // unauthenticated.
    QTest::addRow("TLS but no log-in offered")
        << "tls-no-auth" << false << false << int(SmtpStep::Authenticate) << QStringList{"STARTTLS"};
}

void TstSmtpSending::loginTravelsOnlyOverTls()
{
    QFETCH(QString, mode);
    QFETCH(bool, implicitTls);
    QFETCH(bool, sent);
    QFETCH(int, failedStep);
    QFETCH(QStringList, commands);
    TestSmtpServer smtp(mode, certs_.path(), User, Password);
    QVERIFY(smtp.port() > 0);
    // authenticate is true in every row, so each run needs a log-in. implicitTls chooses between
    // TLS from the first byte (smtps) and STARTTLS.
    SmtpServer server = serverFor(smtp, true);
    server.implicitTls = implicitTls;
    MailMessage m;
    m.from = {QStringLiteral("Buyer"), QStringLiteral("buyer@buyer.test")};
    m.to = {{QString(), QStringLiteral("supplier@supplier.test")}};
    m.subject = QStringLiteral("Login test");
    m.plainText = QStringLiteral("Body");
    const SmtpResult r = SendSmtpMail(server, m.from.address, {"supplier@supplier.test"}, ComposeMail(m));
    QCOMPARE(int(r.failedStep), failedStep);
    // Whether the mail arrived must match the row exactly, success and failure alike.
    QCOMPARE(!smtp.mail(1).isEmpty(), sent);
    // A refused attempt stops before MAIL FROM: the server never hears of the mail.
    QCOMPARE(smtp.commands(), commands);
    // Checked on every row, including the successful ones.
    QVERIFY(!r.detail.contains(Password));
}

void TstSmtpSending::failuresAreToldApart_data()
{
    QTest::addColumn<QString>("mode");      // empty: no server at all
    QTest::addColumn<bool>("implicitTls");
    QTest::addColumn<bool>("authenticate");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("trust");     // "ours", "other authority", "no certificate"
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<int>("failedStep");
    QTest::addColumn<int>("responseCode");
    QTest::addColumn<QString>("message");
    // The expected messages are built from pieces: a headline for the step, the check sentence,
    // this hint, and then an optional specific reason after another "\r\r".
    const QString hint = "\r\rPlease also ensure that you do not have any Firewall software (e.g. Windows Firewall, "
                         "Zone Alarm) that is blocking the sending of email.";
    const QString check = "  Please check your Email options and ensure that your Server details are still correct.";
    const QString connect = "Error connecting to SMTP Server." + check + hint;
    const QString authenticate = "Error occurred while authenticating Account Name/Password with the SMTP Server." + check
                                 + hint;
    const QString send = "Error occurred while Emailing Data File." + check + hint;
    const QString to = QStringLiteral("supplier@supplier.test");
    // With no server at all, no reply code was received, so it is 0.
    QTest::addRow("connection refused") << QString() << false << false << Password << "ours" << to
                                        << int(SmtpStep::Connect) << 0 << connect;
    QTest::addRow("wrong password (535)") << "starttls" << false << true << "wrong" << "ours" << to
                                          << int(SmtpStep::Authenticate) << 535 << authenticate;
    // For refusals the server's reply line is appended word for word.
    const QString refused = "\r\rThe SMTP Server refused the email, so it was not sent.  The server's answer was: ";
    const QString unconfirmed = "The SMTP Server did not confirm that it took the email.  It is not known whether the "
                                "whole email reached the server, so it may or may not have been delivered: please "
                                "check with the recipient before you send it again.";
    // The starttls server refuses this address with 550 at RCPT.
    QTest::addRow("recipient refused (550)") << "starttls" << false << true << Password << "ours"
                                             << "refused@supplier.test" << int(SmtpStep::Send) << 550
                                             << send + refused + "550 5.1.1 Mailbox unavailable";
    QTest::addRow("mail refused at its end (554)") << "refuse-mail" << false << false << Password << "ours" << to
                                                   << int(SmtpStep::Send) << 554
                                                   << send + refused + "554 5.7.1 Message rejected as spam";
    QTest::addRow("server going down at the mail's end (421)")
        << "shutdown-at-end" << false << false << Password << "ours" << to << int(SmtpStep::Send) << 421
        << send + refused + "421 4.3.2 Service shutting down";
    // The rows show responseCode holds the last reply received: 250 before DATA went unanswered,
    // and 354 (the DATA go-ahead) when the end of the mail went unanswered.
    QTest::addRow("no answer to DATA") << "stall-before-data" << false << false << Password << "ours" << to
                                       << int(SmtpStep::Send) << 250
                                       << send + "\r\rThe SMTP Server did not answer in time, so the email was not sent.";
    QTest::addRow("no answer after the whole mail") << "stall-after-data" << false << false << Password << "ours" << to
                                                    << int(SmtpStep::Send) << 354 << unconfirmed;
    // The answer never completes within the timeout, so no code is kept (0). The mail is
    // unconfirmed, yet this server does store it.
    QTest::addRow("answer a byte every 0.5 s") << "slow-answer" << false << false << Password << "ours" << to
                                               << int(SmtpStep::Send) << 0 << unconfirmed;
    // With STARTTLS the 220 greeting arrives before the handshake fails. With smtps, TLS comes
    // before any greeting, so the code is 0.
    QTest::addRow("certificate of an authority not trusted")
        << "starttls" << false << true << Password << "other authority" << to << int(SmtpStep::Connect) << 220
        << connect + "\r\rThe server's certificate is not trusted.";
    QTest::addRow("certificate not trusted, TLS from the start")
        << "smtps" << true << true << Password << "other authority" << to << int(SmtpStep::Connect) << 0
        << connect + "\r\rThe server's certificate is not trusted.";
    // An unreadable trust file gets only the general connect text, with no specific reason.
    QTest::addRow("certificates to trust unreadable") << "starttls" << false << true << Password << "no certificate"
                                                      << to << int(SmtpStep::Connect) << 220 << connect;
    // cleartext-auth ends on 250, the last reply received; refuse-starttls ends on 454, the
    // refusal of STARTTLS.
    QTest::addRow("log-in without TLS offered")
        << "cleartext-auth" << false << true << Password << "ours" << to << int(SmtpStep::Authenticate) << 250
        << authenticate + "\r\rThe server offers no encryption, so the password was not sent.";
    QTest::addRow("STARTTLS refused before the log-in")
        << "refuse-starttls" << false << true << Password << "ours" << to << int(SmtpStep::Authenticate) << 454
        << authenticate + "\r\rThe server offers no encryption, so the password was not sent.";
    QTest::addRow("no log-in offered") << "tls-no-auth" << false << true << Password << "ours" << to
                                       << int(SmtpStep::Authenticate) << 250
                                       << authenticate + "\r\rThe server offers no log-in, so the email was not sent.";
}

void TstSmtpSending::failuresAreToldApart()
{
    QFETCH(QString, mode);
    QFETCH(bool, implicitTls);
    QFETCH(bool, authenticate);
    QFETCH(QString, password);
    QFETCH(QString, trust);
    QFETCH(QString, recipient);
    QFETCH(int, failedStep);
    QFETCH(int, responseCode);
    QFETCH(QString, message);
    // Stays null for the no-server row. Otherwise it keeps the server alive until the end of the
    // test for the checks on smtp->mail.
    std::unique_ptr<TestSmtpServer> smtp;
    SmtpServer server;
    if (mode.isEmpty()) {
        QTcpServer probe;   // a port that was free a moment ago and has nobody listening now
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        server.port = probe.serverPort();
        probe.close();
        server.host = QStringLiteral("127.0.0.1");
        // Bounds the wait for the refused connect.
        server.connectTimeoutSeconds = 5;
    } else {
        smtp = std::make_unique<TestSmtpServer>(mode, certs_.path(), User, Password);
        QVERIFY(smtp->port() > 0);
        server = serverFor(*smtp, authenticate, password);
    }
    // Silent servers are given up on after this (the answer a byte at a
    // time takes longer: 15 bytes).
    server.answerTimeoutSeconds = 3;
    server.implicitTls = implicitTls;
    // "ours" keeps the caFile set by serverFor; the no-server row sets none.
    if (trust == QLatin1String("other authority"))
        server.caFile = otherCerts_.filePath("cert.pem");   // a certificate, but not the server's
    else if (trust == QLatin1String("no certificate"))
        server.caFile = otherCerts_.filePath("key.pem");   // a file that holds no certificate at all
    MailMessage m;
    m.from.address = QStringLiteral("buyer@buyer.test");
    m.subject = QStringLiteral("x");
    m.plainText = QStringLiteral("y");
    const SmtpResult r = SendSmtpMail(server, m.from.address, {recipient}, ComposeMail(m));
    QCOMPARE(int(r.failedStep), failedStep);
    QCOMPARE(r.responseCode, responseCode);
    // Compares the whole user-facing text, paragraph breaks included.
    QCOMPARE(SmtpFailureMessage(Mailer::OrderEmail, r), message);
    QVERIFY(!r.detail.contains(Password));
    // Only a server that had the whole mail may have kept it.
    QCOMPARE(r.dataSent,
             QStringList({"refuse-mail", "shutdown-at-end", "stall-after-data", "slow-answer"}).contains(mode));
    if (smtp)
        QCOMPARE(!smtp->mail(1).isEmpty(), mode == QLatin1String("slow-answer"));
}

void TstSmtpSending::brokenOffMailIsNotSent_data()
{
    // Each row sets the server's behaviour, how TLS is used, the rough wire size of the mail and
    // the outcome expected.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("tls");       // empty, "starttls" or "smtps"
    QTest::addColumn<int>("size");          // of the composed mail, about
    QTest::addColumn<QString>("outcome");   // "not sent", "unconfirmed" or "sent"
    // Written into the system's send buffer is not read by the server: one
    // that closes or resets the connection before it answers the end of the
    // mail has no mail to deliver, however much of it was written.
    QTest::addRow("4 KB of 20 KB read, then closed") << "close-mid-mail" << QString() << 20'000 << "not sent";
    QTest::addRow("4 KB of 20 KB read, then reset") << "reset-mid-mail" << QString() << 20'000 << "not sent";
    QTest::addRow("4 KB of 674 KB read, then closed") << "close-mid-mail" << QString() << 674'000 << "not sent";
    QTest::addRow("4 KB of 674 KB read, then reset") << "reset-mid-mail" << QString() << 674'000 << "not sent";
    QTest::addRow("whole mail read, closed unanswered") << "close-after-data" << QString() << 20'000 << "not sent";
    QTest::addRow("whole mail read, reset unanswered") << "reset-after-data" << QString() << 20'000 << "not sent";
    QTest::addRow("STARTTLS, 4 KB read, then closed") << "close-mid-mail" << "starttls" << 20'000 << "not sent";
    QTest::addRow("STARTTLS, whole mail read, closed unanswered")
        << "close-after-data" << "starttls" << 20'000 << "not sent";
    QTest::addRow("implicit TLS, 4 KB read, then reset") << "reset-mid-mail" << "smtps" << 20'000 << "not sent";
    QTest::addRow("implicit TLS, whole mail read, reset unanswered")
        << "reset-after-data" << "smtps" << 20'000 << "not sent";
    // A server that stays silent after the end may have the mail.
    QTest::addRow("whole mail read, then silent") << "stall-after-data" << QString() << 20'000 << "unconfirmed";
    QTest::addRow("STARTTLS, whole mail read, then silent")
        << "stall-after-data" << "starttls" << 20'000 << "unconfirmed";
    QTest::addRow("implicit TLS, 674 KB read, then silent")
        << "stall-after-data" << "smtps" << 674'000 << "unconfirmed";
    // All of it written, only 4 KB read: it may yet reach the server whole.
    QTest::addRow("4 KB of 20 KB read, then silent") << "stop-reading" << QString() << 20'000 << "unconfirmed";
    // One that closes after it took the mail has it.
    QTest::addRow("mail taken, closed at QUIT") << "close-at-quit" << QString() << 20'000 << "sent";
}

void TstSmtpSending::brokenOffMailIsNotSent()
{
    QFETCH(QString, mode);
    QFETCH(QString, tls);
    QFETCH(int, size);
    QFETCH(QString, outcome);
    // The fifth argument tells the server how to offer TLS in these modes; empty means none.
    TestSmtpServer smtp(mode, certs_.path(), User, Password, tls);
    QVERIFY(smtp.port() > 0);
    // No log-in, so only the transfer of the mail is under test.
    SmtpServer server = serverFor(smtp, false);
    server.implicitTls = tls == QLatin1String("smtps");
    server.answerTimeoutSeconds = 3;
    MailMessage m;
    m.from.address = QStringLiteral("buyer@buyer.test");
    m.subject = QStringLiteral("Order");
    m.plainText = QStringLiteral("See the file.");
    // Base64 turns every 57 bytes into a 76-character line plus CRLF, 78 bytes in all. For 20,000:
    // 20,000/78 = 256 lines of 57 bytes (14,592 bytes) give 19,968 bytes, and the headers push the
    // total just over 20,000.
    m.attachments << MailPart{QStringLiteral("order.bin"), QString(), QString(), QByteArray(size / 78 * 57, 'o')};
    const QByteArray composed = ComposeMail(m);
    // (base64 in lines of 76 characters: 78 bytes on the wire for every 57)
    QVERIFY2(composed.size() > size && composed.size() < size + 2000, qPrintable(QString::number(composed.size())));
    const SmtpResult r = SendSmtpMail(server, m.from.address, {"supplier@supplier.test"}, composed);

    const QString send = "Error occurred while Emailing Data File.  Please check your Email options and ensure that "
                         "your Server details are still correct.\r\rPlease also ensure that you do not have any "
                         "Firewall software (e.g. Windows Firewall, Zone Alarm) that is blocking the sending of email.";
    const QString unconfirmed = "The SMTP Server did not confirm that it took the email.  It is not known whether the "
                                "whole email reached the server, so it may or may not have been delivered: please "
                                "check with the recipient before you send it again.";
    const QStringList commands = smtp.commands();
    // value() at index -1 gives an empty string when nothing was recorded, instead of failing an
    // assertion.
    const QString last = commands.value(commands.size() - 1);
    if (outcome == QLatin1String("sent")) {
        QVERIFY2(r.ok(), qPrintable(r.detail));
        // The server closed without answering QUIT. That still counts as success, since the mail
        // had already been accepted.
        QCOMPARE(last, QStringLiteral("QUIT unanswered"));
        QVERIFY(!smtp.mail(1).isEmpty());
        return;
    }
    QCOMPARE(int(r.failedStep), int(SmtpStep::Send));
    // dataSent separates the unconfirmed rows (true) from the not-sent rows (false).
    QCOMPARE(r.dataSent, outcome == QLatin1String("unconfirmed"));
    // An unconfirmed mail gets only the unconfirmed text; a mail that was not sent gets the
    // general sending headline and hint.
    QCOMPARE(SmtpFailureMessage(Mailer::OrderEmail, r), r.dataSent ? unconfirmed : send);
    // In none of these failing rows did the server store a mail.
    QVERIFY(smtp.mail(1).isEmpty());
    if (mode == QLatin1String("stop-reading"))
        QCOMPARE(last, QStringLiteral("DATA reading stopped after 4096 bytes"));
    if (r.dataSent)
        return;
    // What the server read before it broke off: the first 4 KB, or the
    // whole mail with its ending.
    const QString broken = QStringLiteral("DATA broken off after ");
    QVERIFY2(last.startsWith(broken), qPrintable(last));
    // Takes the first space-separated field after the prefix: "DATA broken off after 4096 ..."
    // gives 4096.
    const int read = last.mid(broken.size()).section(u' ', 0, 0).toInt();
    if (mode.endsWith(QLatin1String("mid-mail")))
        QCOMPARE(read, 4096);
    else
        QVERIFY(read > composed.size());
}

void TstSmtpSending::refusedOptionIsReported()
{
    // libcurl refuses a text option longer than it takes; that is told as
    // such, and the server hears nothing.
    TestSmtpServer smtp(QStringLiteral("starttls"), certs_.path(), User, Password);
    QVERIFY(smtp.port() > 0);
    SmtpServer server = serverFor(smtp, true);
    // libcurl accepts at most 8,000,000 bytes for a string option, so one more character makes the
    // setting fail before any connection.
    server.userName = QString(8'000'001, u'u');
    MailMessage m;
    m.from.address = QStringLiteral("buyer@buyer.test");
    m.plainText = QStringLiteral("y");
    const SmtpResult r = SendSmtpMail(server, m.from.address, {"supplier@supplier.test"}, ComposeMail(m));
    // A setting refused by the library is reported at the Connect step with its own reason, which
    // selects a message of its own.
    QCOMPARE(int(r.failedStep), int(SmtpStep::Connect));
    QCOMPARE(int(r.reason), int(SmtpReason::LibrarySetup));
    // The detail names the refused setting.
    QVERIFY2(r.detail.contains("USERNAME"), qPrintable(r.detail));
    QVERIFY(SmtpFailureMessage(Mailer::PlainEmail, r)
                .endsWith("\r\rThe mail library refused a setting of this account, so nothing was sent."));
    // No command reached the server, not even STARTTLS.
    QVERIFY(smtp.commands().isEmpty());
    QVERIFY(smtp.mail(1).isEmpty());
}

void TstSmtpSending::workerReportsProgressAndResult()
{
    TestSmtpServer smtp(QStringLiteral("plain"), QString(), User, Password);
    QVERIFY(smtp.port() > 0);
    MailMessage m;
    m.from = {QStringLiteral("Buyer"), QStringLiteral("buyer@buyer.test")};
    m.to = {{QString(), QStringLiteral("supplier@supplier.test")}};
    m.subject = QStringLiteral("Big");
    m.plainText = QStringLiteral("Body");
    m.attachments << MailPart{QStringLiteral("big.bin"), QString(), QString(), QByteArray(300000, 'z')};
    const QByteArray composed = ComposeMail(m);

    // The job gets the server settings, the envelope sender, the recipients, the composed bytes
    // and a progress step label.
    MailSendJob job(serverFor(smtp, false), m.from.address, {"supplier@supplier.test"}, composed,
                    MailProgressStep(Mailer::OrderEmail));
    QSignalSpy started(&job, &MailSendJob::started);
    QSignalSpy progress(&job, &MailSendJob::progress);
    QSignalSpy finished(&job, &MailSendJob::finished);
    // The loop of RunMailJob keeps serving events: a timer fires while it waits.
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    // An interval of 0 fires on each pass of the event loop, so ticks > 0 shows RunMailJob kept
    // the loop running while it waited.
    timer.start(0);
    const SmtpResult r = RunMailJob(job);
    timer.stop();
    QVERIFY2(r.ok(), qPrintable(r.detail));
    QCOMPARE(started.size(), 1);
    // started carries the total size of the composed mail in bytes.
    QCOMPARE(started.at(0).at(0).toLongLong(), qint64(composed.size()));
    QCOMPARE(finished.size(), 1);
    QVERIFY(ticks > 0);
    // At least two reports are expected for the 300,000-byte attachment.
    QVERIFY(progress.size() >= 2);
    qint64 last = 0;
    // Each progress report is (sent so far, total): it must grow strictly, the total must never
    // change, and the last report must equal the total.
    for (const QList<QVariant> &p : progress) {
        QVERIFY(p.at(0).toLongLong() > last);
        last = p.at(0).toLongLong();
        QCOMPARE(p.at(1).toLongLong(), qint64(composed.size()));
    }
    QCOMPARE(last, qint64(composed.size()));
    // The whole attachment arrived intact, not just the report of it.
    QCOMPARE(partData(partOfType(smtp.mail(1), "application/octet-stream")), QByteArray(300000, 'z'));
}

void TstSmtpSending::plainMailSequenceSendsAndLogs()
{
    TestSmtpServer smtp(QStringLiteral("starttls"), certs_.path(), User, Password);
    QVERIFY(smtp.port() > 0);
    // A temporary sample database; when it is not ready, its error is shown.
    TestDb::TempDatabase db(TestDb::TempDatabase::Sample);
    QVERIFY2(db.isReady(), qPrintable(db.error()));

    TSettings settings;
    TEmailAccountSettings &account = settings.EmailAccounts[1];
    account.UserName = QStringLiteral("Jo Buyer");
    account.YourEmail = QStringLiteral("jo@buyer.test");
    account.SMTPServer = QStringLiteral("127.0.0.1");
    account.SMTPPort = smtp.port();
    account.SMTPAuthenticate = true;
    account.SMTPAuthenticateUsername = User;
    account.SMTPAuthenticatePassword = Password;
    // From here on only this copy and its address are used, not settings.
    const TEmailAccountCopy copy = TakeEmailAccountCopy(settings, 2);

    TMailFields fields;
    // The same address appears twice with different case. The expected Recipients keep only the
    // first, while the logged To keeps the field as typed.
    fields.To = QStringLiteral("sales@supplier.test; Sales@Supplier.test");
    fields.CC = QStringLiteral("boss@buyer.test");
    fields.Subject = QStringLiteral("Purchase Order: PO-1001 - Order Update Request");
    fields.Text = WithSenderBlock(QStringLiteral("Please send me an update."), settings);
    // Leads to the Disposition-Notification-To header checked below.
    fields.RequestReadReceipt = true;
    QStringList attached;
    {
        // The zip made for the mail lives only as long as the sending.
        QTemporaryDir work;
        const QString pdf = work.filePath("PO-1001-1.pdf");
        TestSupport::writeFile(pdf, QByteArray(4000, 'p'));
        const QString zip = work.filePath("PO-1001-1.zip");
        QVERIFY(ZipSingleFile(pdf, zip));
        MailPart part;
        // ReadMailPart loads the zip into the part. The directory, and with it the zip, is deleted
        // at the end of this block, so the mail is later sent only from the part's data.
        QVERIFY(ReadMailPart(zip, part));
        fields.Attachments << part;
        attached << zip;
    }
    QVERIFY(!QFile::exists(attached.at(0)));

    // Gets the account copy, the fields, the mail kind and the CA file to trust. It returns server
    // settings, envelope sender, recipients and composed message, which feed the job unchanged.
    const TPreparedMail prepared = PrepareMail(copy, fields, Mailer::PlainEmail, certs_.filePath("cert.pem"));
    QCOMPARE(prepared.Recipients, QStringList({"sales@supplier.test", "boss@buyer.test"}));
    MailSendJob job(prepared.Server, prepared.EnvelopeFrom, prepared.Recipients, prepared.Message,
                    MailProgressStep(Mailer::PlainEmail));
    const SmtpResult r = RunMailJob(job);
    QVERIFY2(r.ok(), qPrintable(r.detail));
    // The two numbers 1, 1 are the same ones used to read the log back below; the logged text is
    // the one that was sent.
    QVERIFY(InsertSentEmailRow(TdmOrders::dbKavelund(),
                               SentEmailRowFor(copy, fields, fields.Text, 1, 1, attached)));

    const QJsonObject mail = smtp.mail(1);
    // The envelope sender is the account's own address.
    QCOMPARE(mail.value("mail_from").toString(), QStringLiteral("jo@buyer.test"));
    const QJsonObject h = mail.value("headers").toObject();
    QCOMPARE(h.value("From").toString(), QStringLiteral("Jo Buyer <jo@buyer.test>"));
    QCOMPARE(h.value("Disposition-Notification-To").toString(), QStringLiteral("Jo Buyer <jo@buyer.test>"));
    QCOMPARE(h.value("X-Mailer").toString(), QStringLiteral("Purvexa 4.0.0 Build 0197"));
    // The zip is attached as application/zip under its file name only, not its full path.
    QCOMPARE(partTypes(mail), QStringList({"multipart/mixed", "text/plain", "application/zip"}));
    QCOMPARE(partOfType(mail, "application/zip").value("filename").toString(), QStringLiteral("PO-1001-1.zip"));

    const SentEmailLogRows logged = LoadOrderSentEmails(TdmOrders::dbKavelund(), 1, 1);
    QCOMPARE(logged.size(), 1);
    QCOMPARE(logged.at(0).To, fields.To);
    // attached holds the full path, but only the file name is logged.
    QCOMPARE(logged.at(0).FileAttachments, QStringLiteral("PO-1001-1.zip"));
}

// No GUI is needed; the core event loop is enough for QTimer, QSignalSpy and the job.
QTEST_GUILESS_MAIN(TstSmtpSending)
#include "tst_smtpsending.moc"
