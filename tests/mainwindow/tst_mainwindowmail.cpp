// The stage e-mail in the running program: completing a stage whose e-mail
// prompt is set opens the order e-mail window, "Send Email" delivers the mail
// to a local SMTP server, and the order's sent-mail grid lists it.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/users/usersession.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/orderemail.h"
#include "documents/mail/mailaccounts.h"
#include "mainwindow/mainwindow.h"
#include "orders/chartfixture.h"
#include "orders/forms/chartview.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/clock.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace ChartFixture;

class TstMainWindowMail : public QObject
{
    Q_OBJECT

private slots:
    void stageEmailIsSentAndListed();
};

void TstMainWindowMail::stageEmailIsSentAndListed()
{
    const QDateTime monday(QDate(2024, 3, 11), QTime(9, 0));
    App().AppDataFolder = QDir::homePath() + "/.config/Purvexa/";
    App().DocumentsFolder = QDir::homePath() + "/Documents/Purvexa/";
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder + "Templates/images");
    TestSupport::writeTestProfile(App().AppDataFolder);
    TestSupport::writeFile(App().DocumentsFolder + "Templates/PODefault.html",
                           "<html><body><p>[BODY_TEXT]</p>[PLAIN_TEXT_START]Order [PURCHASE_ORDER_NO]"
                           "[PLAIN_TEXT_END]</body></html>\r\n");
    TestDb::TempDatabase db(TestDb::TempDatabase::Empty);
    QVERIFY2(db.isReady(), qPrintable(db.error()));
    RecordingMessageService messages;
    Clock::setNow(monday);

    TestSmtpServer smtp(QStringLiteral("plain"));
    QVERIFY(smtp.port() > 0);
    TfrmMainKavelundPurvexa window;
    window.setGeometry(0, 0, 1300, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window has read the settings: the account is pointed at the server now.
    TEmailAccountSettings &account = App().Settings.EmailAccounts[0];
    account.AccountName = QStringLiteral("Office");
    account.SMTPServer = QStringLiteral("127.0.0.1");
    account.SMTPPort = smtp.port();
    account.YourEmail = QStringLiteral("buyer@example.test");
    account.UserName = QStringLiteral("Buyer");

    CurrentEmailAccounts().SelectEmailAccount(1, true);
    // The edit right comes from the session: its first user, made from the
    // settings' name, is the administrator.
    App().Settings.SharedDatabase = true;
    App().Settings.DatabaseLocation = db.path();
    App().Settings.Name = QStringLiteral("Anna");
    QVERIFY(window.userSession().LoadUsers());
    window.userSession().LoggedInUserName = QStringLiteral("Anna");

    const QSqlDatabase dbk = TdmOrders::dbKavelund();
    QVERIFY(Query(dbk, QStringLiteral("insert into Customers (SupplierID, CompanyName, EmailAddress) values "
                                      "(1, 'Alder Components', 'sales@alder.test')")).exec());
    TOrder order;
    addOrder(dbk, {QStringLiteral("PO-7"), false, true, 1, monday.addDays(-3), addStatesRow(dbk, purchaseOrderStages())},
             order);
    order.SupplierID = 1;
    order.CompanyName = QStringLiteral("Alder Components");
    order.EmailAddress = QStringLiteral("sales@alder.test");
    order.OrderCreationDate = monday.addDays(-1);
    window.ShowSelectedOrderChart(&order);

    bool windowSeen = false;
    QTimer poll;
    poll.setInterval(50);
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *mail = qobject_cast<TfrmEmailDisplay *>(w); mail && mail->isVisible() && !windowSeen) {
                windowSeen = true;
                poll.stop();
                QCOMPARE(mail->txtEmailTo->text(), QStringLiteral("sales@alder.test"));
                QTest::mouseClick(mail->elbtnSendEmail, Qt::LeftButton);
                if (mail->isVisible())
                    mail->done(7);   // a failed check must not leave the test hanging
                return;
            }
    });
    poll.start();
    auto *chart = window.findChild<ChartView *>(QStringLiteral("imgOrderProgress"));
    QVERIFY(chart);
    QTest::mouseDClick(chart->viewport(), Qt::LeftButton, {},
                       chart->toViewport(order.ProgressChart.stage(1).BoxRect.center()));
    QVERIFY2(windowSeen, qPrintable(messages.texts().join(" | ")));
    QVERIFY2(messages.texts().contains(QStringLiteral("The Purchase Order Email has been sent.")),
             qPrintable(messages.texts().join(" | ")));
    QVERIFY(order.ProgressChart.stage(1).Emailed);
    const QJsonObject mail = smtp.mail(1);
    QVERIFY(!mail.isEmpty());
    QVERIFY(TestSmtpServer::partNames(mail).last().startsWith(QStringLiteral("PO-7-")));

    auto *grid = window.findChild<QTableWidget *>(QStringLiteral("sgrdOrderSentEmailLog"));
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 1);
    QVERIFY(grid->item(0, 1)->text().contains(QStringLiteral("PO-7 - Order Placed")));
    Clock::setNow(QDateTime());
}

QTEST_MAIN(TstMainWindowMail)
#include "tst_mainwindowmail.moc"
