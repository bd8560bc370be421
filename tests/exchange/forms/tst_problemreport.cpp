// The problem report against a local SMTP server: its two modes, the refusal
// of an empty description, the mail to support through the default account
// with no credential anywhere in it, the desktop's mail program and the
// clipboard, and the question that leads to the e-mail options.

#include "core/appglobals.h"
#include "core/settings.h"
#include "core/translation.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/mail/mailaccounts.h"
#include "exchange/forms/problemreport.h"
#include "exchange/forms/supportcommands.h"
#include "platform/clock.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/labelledinputs.h"
#include "support/forms/modaldriver.h"
#include "support/openedurls.h"
#include "support/recordingmessageservice.h"
#include "support/testsmtpserver.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The log-ins the test settings hold; none may leave in a report.
const QStringList PlainSecrets{"login.one.4471", "Smtp-Secret-9902", "login.two.5583", "Smtp-Secret-2218",
                               "proxy.login.8812", "Proxy-Pass-4410", "OwnCipherKey-zQ93kd"};

// A window host whose one command is the options, recording the page they
// were asked to open on.
class OptionsHost : public FakeWindowHost
{
public:
    // Reading OptionsStartPage inside the slot records the page in effect at the moment the action
    // fires, so the test can tell it apart from the value the host holds afterwards.
    OptionsHost()
    {
        QObject::connect(&options, &QAction::triggered, [this] { pages << OptionsStartPage; });
    }
    // Only the name tbiOptions yields an action; any other name gets nullptr, so the report window
    // can reach no other command through this host. The const_cast is needed because the override
    // is const but hands out a pointer that can be triggered.
    QAction *command(const QString &name) const override
    {
        return name == QLatin1String("tbiOptions") ? const_cast<QAction *>(&options) : nullptr;
    }
    // The one action handed out by command(); its triggered signal feeds pages.
    QAction options;
    // One entry per trigger of the options action; an empty list means the options were never
    // opened.
    QList<int> pages;
};

} // namespace

// Qt Test runs each private slot as a test function, with init() before it and cleanup() after it,
// so every test starts from fresh settings and a fresh SMTP server.
class TstProblemReport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void modes_data();
    void modes();
    void emptyDescriptionIsRefused();
    void reportIsMailedWithoutSecrets_data();
    void reportIsMailedWithoutSecrets();
    void failedMailStaysOpen();
    void unconfiguredDefaultAccount_data();
    void unconfiguredDefaultAccount();
    void copyAndNormalClient();
    void exitAndContinue();
    void contactSupport();
    void reportFollowsTheLanguage();

private:
    // A unique_ptr, so that cleanup() and failedMailStaysOpen can destroy the server early and
    // leave its port with no listener; resetting an already empty pointer does nothing.
    std::unique_ptr<TestSmtpServer> smtp_;
    // Lives as long as the test object, so init() rewrites the settings inside the same folders
    // for every test.
    QTemporaryDir folders_;
};

// The order matters: the server must exist before its port is written into the default account,
// and the folders must be chosen before App() names the folders that are created and saved to.
void TstProblemReport::init()
{
    smtp_ = std::make_unique<TestSmtpServer>(QStringLiteral("plain"));
    // A QVERIFY failing in init() stops the test function before it runs, so no test proceeds
    // against a server that is not listening.
    QVERIFY(smtp_->port() > 0);
    TestSupport::useFolders(folders_.filePath("settings"), folders_.filePath("data"));
    QDir().mkpath(App().AppDataFolder);
    QDir().mkpath(App().DocumentsFolder);
    TSettings &s = App().Settings;
    // Starting from default settings keeps changes made by one test, such as an emptied Name or a
    // cleared AccountAsDefault, from reaching the next.
    s = TSettings();
    s.Name = QStringLiteral("Jo Buyer");
    // Account 1 is current, account 2 the default one the report uses.
    TEmailAccountSettings &first = s.EmailAccounts[0];
    first.AccountName = QStringLiteral("Home");
    first.AccountAsDefault = false;
    first.SMTPServer = QStringLiteral("127.0.0.1");
    // The current account points somewhere other than the test server, so a report sent through it
    // rather than through the default account would never show up in smtp_'s records.
    first.SMTPPort = 1;
    first.YourEmail = QStringLiteral("home@example.test");
    first.UserName = QStringLiteral("Home Account");
    first.SMTPAuthenticateUsername = PlainSecrets[0];
    first.SMTPAuthenticatePassword = PlainSecrets[1];
    TEmailAccountSettings &office = s.EmailAccounts[1];
    office.AccountName = QStringLiteral("Office");
    office.AccountAsDefault = true;
    office.SMTPServer = QStringLiteral("127.0.0.1");
    // Only the default account reaches the test server, which is how the mail tests prove which
    // account sent the report.
    office.SMTPPort = smtp_->port();
    office.YourEmail = QStringLiteral("buyer@example.test");
    office.UserName = QStringLiteral("Buyer");
    // A log-in that must not travel in the report (the account sends none).
    office.SMTPAuthenticateUsername = PlainSecrets[2];
    office.SMTPAuthenticatePassword = PlainSecrets[3];
    s.ProxyUsername = PlainSecrets[4];
    s.ProxyPassword = PlainSecrets[5];
    s.CredentialKey = PlainSecrets[6];
    s.SupportEmailAddress = QStringLiteral("help@support.test");
    QVERIFY(SaveSettings(s, App().AppDataFolder, App().DocumentsFolder));
    CurrentEmailAccounts().SelectEmailAccount(1, true);
    // Pins the clock so that any time in the report is fixed; cleanup() lifts the pin with a null
    // QDateTime.
    Clock::setNow(QDateTime(QDate(2026, 3, 5), QTime(10, 0)));
}

void TstProblemReport::cleanup()
{
    // The server is destroyed here so that the next init() can bind a new one.
    smtp_.reset();
    Clock::setNow(QDateTime());
}

// Each row pairs a mode with its caption and explanation; both texts end with the address from
// SupportEmailAddress, which init() sets.
void TstProblemReport::modes_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("information");
    QTest::addRow("error") << true << "Purvexa has encountered a Problem!"
                           << "Sorry for the inconvenience, Purvexa has experienced a problem.  To help us improve "
                              "Purvexa, please send the information below to us using the Email button, or manually "
                              "email it to help@support.test.";
    QTest::addRow("support") << false << "Send Info to Support"
                             << "If you encounter problems with Purvexa or have any other comments, please send the "
                                "information below to us using the Email button, or manually email it to "
                                "help@support.test.";
}

void TstProblemReport::modes()
{
    QFETCH(bool, error);
    QFETCH(QString, caption);
    QFETCH(QString, information);
    TfrmExceptionHandler window(App().Settings, nullptr);
    // Text typed before FillReport shows that filling the report empties the description box.
    window.memSupportInfo->setPlainText("left from last time");
    // The error's message is shown in error mode only.
    window.FillReport(QStringLiteral("Index out of range"), error ? ProblemReportMode::Error : ProblemReportMode::Support);
    // The window is shown first, because isVisible() on btnExit is false for any widget whose
    // window is hidden.
    window.show();
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(window.lblInformation->text(), information);
    QCOMPARE(window.btnExit->isVisible(), error);
    QVERIFY(window.memSupportInfo->toPlainText().isEmpty());
    QVERIFY(window.memErrorReport->isReadOnly());
    const QString report = window.memErrorReport->toPlainText();
    if (error)
        QVERIFY(report.startsWith("Error Information:\n\nIndex out of range\n\nPurvexa Information:\n"));
    else
        QVERIFY(report.startsWith("Purvexa Information:\n"));
    QCOMPARE(report.contains("Error Information:"), error);
    QCOMPARE(report.contains("Index out of range"), error);
    // Settings lines carry the account's number as a suffix, so the second account's server
    // appears as SMTPServer2, while its password appears only as the placeholder.
    QVERIFY(report.contains("SMTPServer2=127.0.0.1"));
    QVERIFY(report.contains("SMTPEncryptedAuthenticatePassword2=(left out)"));
    TestSupport::verifyLabelled(&window);
    QVERIFY(window.ElGraphicButton2->isDefault());
}

// A description that is empty, or made only of whitespace, is refused. Each of the two clicks adds
// one message, and no connection is made.
void TstProblemReport::emptyDescriptionIsRefused()
{
    RecordingMessageService messages;
    TfrmExceptionHandler window(App().Settings, nullptr);
    window.FillReport(QStringLiteral("boom"), ProblemReportMode::Error);
    window.show();
    for (const char *description : {"", "  \n\t "}) {
        window.memSupportInfo->setPlainText(QLatin1String(description));
        // Focus is moved away first, so that the later check proves the refusal hands focus back
        // to the description box.
        window.btnCopyClipboard->setFocus();
        QTest::mouseClick(window.btnEmailReport, Qt::LeftButton);
    }
    QCOMPARE(messages.texts(), (QStringList{"Please enter a Problem Description before Emailing to Support.",
                                            "Please enter a Problem Description before Emailing to Support."}));
    QVERIFY(window.isVisible());
    QCOMPARE(window.focusWidget(), window.memSupportInfo);
    // Nobody connected to the server.
    QVERIFY(smtp_->commands().isEmpty());
    QVERIFY(smtp_->mail(1).isEmpty());
}

// With an empty name the From header falls back to the default account's address; the subject
// depends on the mode.
void TstProblemReport::reportIsMailedWithoutSecrets_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("from");
    QTest::addRow("error, user's name") << true << "Jo Buyer" << "Purvexa Error Information"
                                        << "Jo Buyer";
    QTest::addRow("support, no user's name") << false << "" << "Purvexa Support Information"
                                             << "buyer@example.test";
}

void TstProblemReport::reportIsMailedWithoutSecrets()
{
    QFETCH(bool, error);
    QFETCH(QString, name);
    QFETCH(QString, subject);
    QFETCH(QString, from);
    RecordingMessageService messages;
    App().Settings.Name = name;
    // The name is set before the window is built and filled, so the window sees it from the start.
    TfrmExceptionHandler window(App().Settings, nullptr);
    window.FillReport(QStringLiteral("Access violation at 0x1F"), error ? ProblemReportMode::Error
                                                                       : ProblemReportMode::Support);
    window.show();
    window.memSupportInfo->setPlainText("I was printing Order PO-1001.");
    QTest::mouseClick(window.btnEmailReport, Qt::LeftButton);
    QCOMPARE(messages.texts(), QStringList{"Your Support Information has been Emailed successfully.  Please press the "
                                           "Continue or Exit button to continue."});
    // The window stays open for Continue or Exit.
    QVERIFY(window.isVisible());

    const QJsonObject mail = smtp_->mail(1);
    // The envelope goes only to the support address, and it comes from the default account's
    // address, not from the current account's.
    QCOMPARE(mail.value("rcpt").toArray().toVariantList(), QVariantList{"help@support.test"});
    QCOMPARE(mail.value("mail_from").toString(), QStringLiteral("buyer@example.test"));
    const QJsonObject headers = mail.value("headers").toObject();
    QCOMPARE(headers.value("Subject").toString(), subject);
    // The sender's name is the user's name setting, else the address.
    const QString fromHeader = headers.value("From").toString();
    QVERIFY2(fromHeader.endsWith("<buyer@example.test>") && fromHeader.section('<', 0, 0).contains(from),
             qPrintable(fromHeader));
    QCOMPARE(headers.value("To").toString(), QStringLiteral("help@support.test"));
    QVERIFY(!headers.contains("Cc"));
    QCOMPARE(headers.value("X-Mailer").toString(), QStringLiteral("4.0.0 0197"));
    QCOMPARE(TestSmtpServer::partTypes(mail), QStringList{"text/plain"});
    // CRLF is turned into LF so that the body can be compared with the window's text, which uses
    // LF.
    const QString body = mail.value("parts").toArray().first().toObject().value("text").toString().replace("\r\n", "\n");
    QVERIFY(body.startsWith("Problem Description:\n\nI was printing Order PO-1001.\n\n"));
    QVERIFY(body.contains(window.memErrorReport->toPlainText()));
    QCOMPARE(body.contains("Error Information:\n\nAccess violation at 0x1F\n"), error);

    // No log-in, plain or enciphered, anywhere in what the server received.
    QStringList secrets = PlainSecrets;
    for (int i = 0; i < 6; ++i)
        secrets << EncryptSetting(PlainSecrets[i], App().Settings.CredentialKey);
    const QByteArray raw = smtp_->rawMail(1);
    QVERIFY(!raw.isEmpty());
    for (const QString &secret : std::as_const(secrets))
        QVERIFY2(!raw.contains(secret.toUtf8()) && !body.contains(secret), qPrintable(secret));
    // The keys are still listed, each with the placeholder in place of its value.
    QVERIFY(body.contains("SMTPAuthenticate2=(left out)"));
    QVERIFY(body.contains("ProxyPassword=(left out)"));
    QVERIFY(body.contains("CredentialKey=(left out)"));
}

// No error text is given here (std::nullopt), so the report is in support mode. A failed
// connection must leave the window, the button and the typed description as they were.
void TstProblemReport::failedMailStaysOpen()
{
    RecordingMessageService messages;
    smtp_.reset();   // nobody listens on the port any more
    TfrmExceptionHandler window(App().Settings, nullptr);
    window.FillReport(std::nullopt, ProblemReportMode::Support);
    window.show();
    window.memSupportInfo->setPlainText("It froze.");
    QTest::mouseClick(window.btnEmailReport, Qt::LeftButton);
    // The expected text comes from SmtpFailureMessage for the connect step, so the test follows
    // any change to that wording.
    QCOMPARE(messages.texts(), QStringList{SmtpFailureMessage(Mailer::ProblemReport, SmtpStep::Connect)});
    QVERIFY(window.isVisible());
    QVERIFY(window.btnEmailReport->isEnabled());
    QCOMPARE(window.memSupportInfo->toPlainText(), QStringLiteral("It froze."));
}

void TstProblemReport::unconfiguredDefaultAccount_data()
{
    QTest::addColumn<int>("answer");
    QTest::addRow("set up now") << int(mrYes);
    QTest::addRow("not now") << int(mrNo);
}

// Declining or accepting the question must never touch the server. On Yes the options open later,
// from the tmrDisplaySystemSetup timer, not during the click.
void TstProblemReport::unconfiguredDefaultAccount()
{
    QFETCH(int, answer);
    RecordingMessageService messages;
    messages.answers << answer;
    // No account is marked as the default: the current one is not used.
    App().Settings.EmailAccounts[1].AccountAsDefault = false;
    OptionsHost host;
    TfrmExceptionHandler window(App().Settings, &host);
    window.FillReport(std::nullopt, ProblemReportMode::Support);
    window.show();
    window.memSupportInfo->setPlainText("It froze.");
    QTest::mouseClick(window.btnEmailReport, Qt::LeftButton);
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.texts().first().startsWith("Your Email Options have not been configured for the default "
                                                "account.\r\n\r\nWould you like to configure your Email Options "
                                                "now?\r\n\r\n"));
    QCOMPARE(messages.messages.first().icon, int(IconInformation));
    QCOMPARE(messages.messages.first().buttons, int(ButtonYes | ButtonNo));
    if (answer == mrYes)
        QVERIFY(QTest::qWaitFor([&] { return !host.pages.isEmpty(); }));
    else
        QVERIFY(!window.tmrDisplaySystemSetup->isActive());
    // The options open on their Email page, and only when asked for.
    QCOMPARE(host.pages, answer == mrYes ? QList<int>{1} : QList<int>{});
    QCOMPARE(host.OptionsStartPage, 0);
    QVERIFY(smtp_->commands().isEmpty());
}

// OpenedUrls collects the mailto URLs the window opens, read back through encoded(), so no mail
// program is started during the test.
void TstProblemReport::copyAndNormalClient()
{
    RecordingMessageService messages;
    OpenedUrls opened({QStringLiteral("mailto")});
    TfrmExceptionHandler window(App().Settings, nullptr);
    window.FillReport(QStringLiteral("boom"), ProblemReportMode::Error);
    window.show();
    window.memSupportInfo->setPlainText("The description stays here.");
    // The clipboard is emptied before each click, so the comparison that follows proves that this
    // click filled it.
    QApplication::clipboard()->clear();
    QTest::mouseClick(window.btnCopyClipboard, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), window.memErrorReport->toPlainText());
    QCOMPARE(messages.texts(), QStringList{"The Error Information has been copied to the Clipboard"});

    // The messages are cleared so that the next comparison covers only the second button's
    // messages.
    messages.messages.clear();
    QApplication::clipboard()->clear();
    QTest::mouseClick(window.btnEmailUsingNormalClient, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), window.memErrorReport->toPlainText());
    QCOMPARE(messages.texts(),
             (QStringList{"The Error Information has been copied to the Clipboard",
                          "Purvexa will now open up a blank email window with your normal Email Client (e.g. "
                          "Microsoft Outlook, Microsoft Outlook Express).\r\n\r\nThe Support Information has also "
                          "been copied to your Clipboard.  Please type in the problem you are experiencing and then "
                          "paste in the Support Information beneath it and send the email to us at "
                          "help@support.test."}));
    // The mailto URL carries only the support address; the report reaches the mail program through
    // the clipboard alone.
    QCOMPARE(opened.encoded(), QStringList{"mailto:help@support.test"});
    QVERIFY(smtp_->commands().isEmpty());
}

// The same window is filled and shown a second time, which shows that it can be used again after
// Continue. Only Exit emits exitRequested.
void TstProblemReport::exitAndContinue()
{
    TfrmExceptionHandler window(App().Settings, nullptr);
    QSignalSpy exits(&window, &TfrmExceptionHandler::exitRequested);
    window.FillReport(QStringLiteral("boom"), ProblemReportMode::Error);
    window.show();
    QTest::mouseClick(window.ElGraphicButton2, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), TfrmExceptionHandler::Continue);
    QCOMPARE(exits.count(), 0);

    window.FillReport(QStringLiteral("boom"), ProblemReportMode::Error);
    window.show();
    QTest::mouseClick(window.btnExit, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), TfrmExceptionHandler::Exit);
    QCOMPARE(exits.count(), 1);
}

// The menu path passed in appears verbatim, in quotes, inside the message.
void TstProblemReport::contactSupport()
{
    RecordingMessageService messages;
    tbiSupportClick(QStringLiteral("Help > Send Info to Support..."));
    QCOMPARE(messages.texts(),
             QStringList{"For information and guidance on submitting Technical Support enquiries, please see the "
                         "Purvexa Help and website.\r\n\r\nUsers may use the \"Help > Send Info to Support...\" menu "
                         "option to send information about their problem to Support."});
    QCOMPARE(messages.messages.first().icon, int(IconInformation));
}

// The window built by the handler is retranslated in place when the dictionary language changes.
// The German caption is saved and English restored before the comparisons, so a failing QCOMPARE,
// which returns early, cannot leave German in place for later tests.
void TstProblemReport::reportFollowsTheLanguage()
{
    const int German = 8;
    ProblemReportHandler handler(App().Settings, nullptr, nullptr);
    QCOMPARE(handler.window().ElGraphicButton2->text(), QStringLiteral("Continue Working"));
    QVERIFY(SetDictionaryLanguage(German));
    const QString german = handler.window().ElGraphicButton2->text();
    QVERIFY(SetDictionaryLanguage(LanguageEnglish));
    QCOMPARE(german, QStringLiteral("Weiterarbeiten"));
    QCOMPARE(handler.window().ElGraphicButton2->text(), QStringLiteral("Continue Working"));
}

// Creates the application object, runs every private slot in turn, and exits with the number of
// failures. The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstProblemReport)
#include "tst_problemreport.moc"
