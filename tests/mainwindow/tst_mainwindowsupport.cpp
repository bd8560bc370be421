// The Help menu's support commands in the running program: "Send Info to
// Support..." opens the problem report in support mode and mails it to a
// local SMTP server, "Ideas..." mails an idea and logs it, "Contact
// Support" tells where help is.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/mail/mailaccounts.h"
#include "exchange/forms/featurerequest.h"
#include "exchange/forms/problemreport.h"
#include "mainwindow/mainwindow.h"
#include "platform/clock.h"
#include "support/forms/mainwindowfixture.h"
#include "support/forms/modaldriver.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

class TstMainWindowSupport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sendInfoToSupport();
    void ideas();
    void contactSupport();

private:
    // cleanup resets these members in reverse order, so the window goes before the mail server and
    // the database it uses.
    std::unique_ptr<TestDb::TempDatabase> db_;
    std::unique_ptr<RecordingMessageService> messages_;
    std::unique_ptr<TestSmtpServer> smtp_;
    // The window is built in init, after the database and the SMTP server exist.
    std::unique_ptr<TfrmMainKavelundPurvexa> w_;
};

void TstMainWindowSupport::init()
{
    TestSupport::useHomeFolders(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    smtp_ = std::make_unique<TestSmtpServer>(QStringLiteral("plain"));
    // A port above zero shows the local mail server is listening.
    QVERIFY(smtp_->port() > 0);
    w_ = std::make_unique<TfrmMainKavelundPurvexa>();
    QVERIFY(TestSupport::useWindowSettings(db_->path()));
    // Logs in and loads the data, which also makes the window read its settings.
    QVERIFY(TestSupport::logInAndLoad(*w_));
    // The window has read the settings: the account is pointed at the server now.
    TSettings &s = App().Settings;
    TEmailAccountSettings &account = s.EmailAccounts[0];
    account.AccountName = QStringLiteral("Office");
    account.AccountAsDefault = true;
    account.SMTPServer = QStringLiteral("127.0.0.1");
    account.SMTPPort = smtp_->port();
    account.YourEmail = QStringLiteral("buyer@example.test");
    account.UserName = QStringLiteral("Buyer");
    // Both support mails are expected to go to this address.
    s.SupportEmailAddress = QStringLiteral("help@support.test");
    CurrentEmailAccounts().SelectEmailAccount(1, true);
}

void TstMainWindowSupport::cleanup()
{
    w_.reset();
    smtp_.reset();
    messages_.reset();
    db_.reset();
    Clock::setNow(QDateTime());
}

void TstMainWindowSupport::sendInfoToSupport()
{
    QAction *command = w_->command("tbiSupportInformation");
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("Send Info to Support..."));
    QVERIFY(command->isEnabled());
    bool opened = false;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *report = qobject_cast<TfrmExceptionHandler *>(d);
        QVERIFY(report);
        opened = true;
        QCOMPARE(report->windowTitle(), QStringLiteral("Send Info to Support"));
        // In support mode the report hides its exit button.
        QVERIFY(!report->btnExit->isVisible());
        QVERIFY(report->memErrorReport->toPlainText().startsWith("Purvexa Information:\n"));
        report->memSupportInfo->setPlainText("The order list stays empty.");
        // The report stays open after it is emailed. The second button is what closes it.
        QTest::mouseClick(report->btnEmailReport, Qt::LeftButton);
        QVERIFY(report->isVisible());
        QTest::mouseClick(report->ElGraphicButton2, Qt::LeftButton);
    });
    command->trigger();
    QVERIFY(opened);
    QCOMPARE(messages_->texts(), QStringList{"Your Support Information has been Emailed successfully.  Please press "
                                             "the Continue or Exit button to continue."});
    // The first mail the server received goes to the support address set in init, with the support
    // subject.
    const QJsonObject mail = smtp_->mail(1);
    QCOMPARE(mail.value("rcpt").toArray().toVariantList(), QVariantList{"help@support.test"});
    QCOMPARE(mail.value("headers").toObject().value("Subject").toString(), QStringLiteral("Purvexa Support Information"));
    // The problem report is not logged.
    QVERIFY(!Query(TdmOrders::dbKavelund(), QStringLiteral("select EMailID from EmailStore")).first());
}

void TstMainWindowSupport::ideas()
{
    QAction *command = w_->command("tbiMenuIdeas");
    QVERIFY(command);
    QVERIFY(command->isEnabled());
    QString memo;
    TestSupport::onNextModal([&](QDialog *d) {
        auto *window = qobject_cast<TfrmFeatureRequest *>(d);
        QVERIFY(window);
        // Captures the text the idea window was opened with before replacing it.
        memo = window->memoFeatureRequestText->toPlainText();
        window->memoFeatureRequestText->setPlainText("Sort the suppliers by town, please.");
        // With the copy to self unchecked, the CC field of the stored row must stay empty.
        window->cbCCMyself->setChecked(false);
        QTest::mouseClick(window->btnSend, Qt::LeftButton);
    });
    command->trigger();
    // The window's starting text is two blank lines and then the user's name, Anna.
    QVERIFY(memo.startsWith("\n\nAnna\n"));
    QCOMPARE(messages_->texts(), QStringList{"The Idea has been sent."});
    const QJsonObject mail = smtp_->mail(1);
    QCOMPARE(mail.value("rcpt").toArray().toVariantList(), QVariantList{"help@support.test"});
    const QString subject = mail.value("headers").toObject().value("Subject").toString();
    // The subject begins with the sending account's address set in init.
    QVERIFY(subject.startsWith("Purvexa Idea from buyer@example.test on "));
    // Unlike the problem report, the idea is logged in EmailStore. "To" is quoted so it is read as
    // a column name.
    Query row(TdmOrders::dbKavelund(), QStringLiteral("select \"To\", CC, BCC, Title from EmailStore"));
    QVERIFY(row.first());
    QCOMPARE(row.text("To"), QStringLiteral("help@support.test"));
    QCOMPARE(row.text("CC"), QString());
    QCOMPARE(row.text("BCC"), QString());
    QCOMPARE(row.text("Title"), subject);
}

void TstMainWindowSupport::contactSupport()
{
    QAction *command = w_->command("tbiSupport");
    QVERIFY(command);
    command->trigger();
    // Contact Support shows exactly one message and no window.
    QCOMPARE(messages_->messages.size(), 1);
    QVERIFY(messages_->texts().first().startsWith("For information and guidance on submitting Technical Support"));
}

QTEST_MAIN(TstMainWindowSupport)
#include "tst_mainwindowsupport.moc"
