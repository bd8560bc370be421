// The plain "Send Email" window against a local SMTP server: a supplier mail
// logged without an order and without memos, a status mail whose two files
// are logged and noted on the order, the sender block as the supplier reads
// it, and addresses that would smuggle in another recipient.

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
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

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

private:
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<TestSmtpServer> smtp_;
    QTemporaryDir files_;
};

void TstSendMail::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    QVERIFY(Query(TdmOrders::dbKavelund(), QStringLiteral("insert into Customers (SupplierID, CompanyName, EmailAddress, "
                                                          "AccountNumber) values (4, 'Alder', 'sales@alder.test', 'AC-9')"))
                .exec());
    smtp_ = std::make_unique<TestSmtpServer>(QStringLiteral("plain"));
    QVERIFY(smtp_->port() > 0);
    TEmailAccountSettings &a = App().Settings.EmailAccounts[0];
    a.AccountName = QStringLiteral("Office");
    a.SMTPServer = QStringLiteral("127.0.0.1");
    a.SMTPPort = smtp_->port();
    a.YourEmail = QStringLiteral("buyer@example.test");
    a.UserName = QStringLiteral("Buyer");
    a.SMTPAuthenticate = false;
    CurrentEmailAccounts().SelectEmailAccount(1, true);
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
}

void TstSendMail::cleanup()
{
    smtp_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
    TSettings &s = App().Settings;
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
    PrepareSupplierEmail(window, TdmOrders::dbKavelund(), QString(), 4);
    QCOMPARE(window.txtEmailTo->text(), QStringLiteral("sales@alder.test"));
    QCOMPARE(window.txtEmailSubject->text(), App().Settings.EmailAccountNumberLabel + " AC-9");
    QVERIFY(window.memEmail->toPlainText().startsWith("\r\n\r\n") || window.memEmail->toPlainText().startsWith("\n\n"));
    window.show();
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
    QCOMPARE(window.result(), 6);
    QVERIFY(!smtp_->mail(1).isEmpty());
    QCOMPARE(column("select OrderID from EmailStore where SupplierID = 4"), QStringList{"0"});
    QCOMPARE(column("select count(*) from Tasks"), QStringList{"0"});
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
    QCOMPARE(window.txtEmailSubject->text(), App().Settings.EmailPurchaseOrderLabel + " PO-12 - Order Update Request - "
                                                 + App().Settings.EmailAccountNumberLabel + " AC-9");
    QVERIFY(window.memEmail->toPlainText().startsWith("Please send me an update."));
    window.attachments->attach(files_.filePath("a.pdf"));
    window.attachments->attach(files_.filePath("b.txt"));
    window.show();
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
    QCOMPARE(window.result(), 6);
    QCOMPARE(TestSmtpServer::partNames(smtp_->mail(1)).mid(1), (QStringList{"a.pdf", "b.txt"}));
    QCOMPARE(column("select FileAttachments from EmailStore where OrderID = 12"), QStringList{"a.pdf,b.txt"});
    QCOMPARE(column("select count(*) from Tasks where OrderID = 12 and Completed <> 0"), QStringList{"2"});
}

void TstSendMail::bodyEndsWithSenderBlock_data()
{
    QTest::addColumn<bool>("statusMail");
    QTest::addColumn<QStringList>("lines");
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
    QCOMPARE(parts.size(), 1);
    QString body = parts.at(0).toObject().value("text").toString();
    body.replace("\r\n", "\n");
    QCOMPARE(body, lines.join('\n') + '\n');
}

void TstSendMail::addressWithLineBreakIsRefused_data()
{
    QTest::addColumn<QString>("supplierAddress");   // the supplier's stored e-mail address, the To field
    QTest::addColumn<QString>("userCC");            // the CC default
    QTest::addColumn<QString>("named");             // the address the message names; empty: the mail goes
    QTest::addColumn<QStringList>("recipients");
    QTest::addRow("hidden Bcc after CR LF") << "sales@alder.test\r\nBcc: spy@evil.test" << QString()
                                            << "sales@alder.test Bcc: spy@evil.test" << QStringList();
    QTest::addRow("second address after LF") << "sales@alder.test\nspy@evil.test" << QString()
                                             << "sales@alder.test spy@evil.test" << QStringList();
    QTest::addRow("command after CR in CC") << "sales@alder.test" << "boss@example.test\rRCPT TO:<spy@evil.test>"
                                            << "boss@example.test RCPT TO:<spy@evil.test>" << QStringList();
    QTest::addRow("line break in a name of a list")
        << "sales@alder.test; \"Alder\r\nSales\" <orders@alder.test>" << QString()
        << "\"Alder Sales\" <orders@alder.test>" << QStringList();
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
    App().Settings.UserCC = userCC;
    RecordingMessageService messages;
    TestSupport::AutoCloseMessages shown;
    TfrmSendMail window(App().Settings, TdmOrders::dbKavelund());
    PrepareSupplierEmail(window, TdmOrders::dbKavelund(), QString(), 4);
    window.show();
    QTest::mouseClick(window.elbtnSendEmail, Qt::LeftButton);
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

QTEST_MAIN(TstSendMail)
#include "tst_sendmail.moc"
