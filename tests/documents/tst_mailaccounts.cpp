// The three sending accounts: when one is configured, which is current, the
// guard of the mail commands, the account copy and the sequence's texts.

#include "core/settings.h"
#include "core/translation.h"
#include "documents/mail/mailaccounts.h"
#include "platform/messageservice.h"
#include "platform/registry.h"
#include "support/recordingmessageservice.h"

#include <QImage>
#include <QTest>

namespace {

// Fills account n (counted from 1) with a name, a sender address, a user name and port 587.
// Passing false leaves the SMTP server empty, and the configured rows show that this alone makes
// the account count as not configured.
void configure(TSettings &s, int n, bool configured = true)
{
    // Accounts are numbered 1 to 3 while the array is indexed from 0, so callers must pass 1, 2 or
    // 3.
    TEmailAccountSettings &a = s.EmailAccounts[size_t(n - 1)];
    a.AccountName = QStringLiteral("Account %1").arg(n);
    a.SMTPServer = configured ? QStringLiteral("smtp%1.test").arg(n) : QString();
    a.SMTPPort = 587;
    a.YourEmail = QStringLiteral("me%1@buyer.test").arg(n);
    a.UserName = QStringLiteral("Jo Buyer");
}

// Both questions use \r\n pairs for their blank line. The first is what choosing an unconfigured
// account asks; the second is what the send guard asks.
const QString NotConfiguredQuestion = QStringLiteral(
    "Your Email Options have not been configured for this account.\r\n\r\nWould you like to configure your Email "
    "Options now?");
const QString DefaultNotConfiguredQuestion = QStringLiteral(
    "Your Email Options have not been configured for the default account.\r\n\r\nWould you like to configure your "
    "Email Options now?");

} // namespace

// Each slot builds its own TSettings, so no test depends on another's settings. The language tests
// switch the dictionary back to English before comparing.
class TstMailAccounts : public QObject
{
    Q_OBJECT

private slots:
    void configured_data();
    void configured();
    void startupAccount();
    void choosingAnUnconfiguredAccount_data();
    void choosingAnUnconfiguredAccount();
    void accountCaptions();
    void accountNameOnTheTopBar();
    void guard_data();
    void guard();
    void accountCopy();
    void senderBlock();
    void senderBlockInTheLanguage_data();
    void senderBlockInTheLanguage();
    void unsentMailInTheLanguage_data();
    void unsentMailInTheLanguage();
    void sequenceTexts();
    void accountsOfOtherMailPrograms();
};

// Every row gives all three accounts the same values, so only the account number and the four
// fields decide. Port 0 still counts as configured while -1 does not. An empty name, address or
// server fails, and numbers outside 1 to 3 report false.
void TstMailAccounts::configured_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::addRow("complete") << 2 << "smtp.test" << 25 << "a@b.test" << "Jo" << true;
    QTest::addRow("port 0 counts") << 1 << "smtp.test" << 0 << "a@b.test" << "Jo" << true;
    QTest::addRow("negative port") << 1 << "smtp.test" << -1 << "a@b.test" << "Jo" << false;
    QTest::addRow("no sender name") << 3 << "smtp.test" << 25 << "a@b.test" << "" << false;
    QTest::addRow("no address") << 1 << "smtp.test" << 25 << "" << "Jo" << false;
    QTest::addRow("no server") << 1 << "" << 25 << "a@b.test" << "Jo" << false;
    QTest::addRow("account 0") << 0 << "smtp.test" << 25 << "a@b.test" << "Jo" << false;
    QTest::addRow("account 4") << 4 << "smtp.test" << 25 << "a@b.test" << "Jo" << false;
}

void TstMailAccounts::configured()
{
    QFETCH(int, account);
    QFETCH(QString, server);
    QFETCH(int, port);
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    TSettings s;
    // Filling every slot means a row with an in-range number passes or fails on the fields alone,
    // whichever account it names.
    for (TEmailAccountSettings &a : s.EmailAccounts) {
        a.SMTPServer = server;
        a.SMTPPort = port;
        a.YourEmail = address;
        a.UserName = name;
    }
    QCOMPARE(IsEmailAccountConfigured(s, account), expected);
    // The copy is only taken for 1 to 3, and its own check must agree with the check on the
    // settings. That way sending from a copy judges the account the same way.
    if (account >= 1 && account <= 3)
        QCOMPARE(IsAccountCopyConfigured(TakeEmailAccountCopy(s, account)), expected);
}

// With no account flagged as default, DefaultEmailAccount reports 0 while StartupEmailAccount
// falls back to 1. Flagging indexes 1 and 2, that is accounts 2 and 3, makes DefaultEmailAccount
// report 2, the lower of the two.
void TstMailAccounts::startupAccount()
{
    TSettings s;
    for (TEmailAccountSettings &a : s.EmailAccounts)
        a.AccountAsDefault = false;
    QCOMPARE(DefaultEmailAccount(s), 0);
    QCOMPARE(StartupEmailAccount(s), 1);
    s.EmailAccounts[1].AccountAsDefault = true;
    s.EmailAccounts[2].AccountAsDefault = true;
    QCOMPARE(DefaultEmailAccount(s), 2);

    // At start-up the default account becomes current without any check.
    RecordingMessageService messages;
    // Account 2 has no server here, since these settings were never configured. It becoming
    // current while nothing is recorded shows that the true argument skips the configured check.
    EmailAccountSelection selection(s);
    selection.RefreshEmailAccountItems(true);
    QCOMPARE(selection.current(), 2);
    QVERIFY(messages.texts().isEmpty());
}

// The queued answer goes to the not-configured question; only yes emits optionsWanted, once.
void TstMailAccounts::choosingAnUnconfiguredAccount_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("optionsOpened");
    QTest::addRow("yes opens the options") << int(mrYes) << 1;
    QTest::addRow("no") << int(mrNo) << 0;
}

void TstMailAccounts::choosingAnUnconfiguredAccount()
{
    QFETCH(int, answer);
    QFETCH(int, optionsOpened);
    TSettings s;
    configure(s, 1);
    configure(s, 2, false);
    RecordingMessageService messages;
    // The recording service hands out queued answers to the questions it is shown, in order.
    messages.answers << answer;
    int opened = 0;
    EmailAccountSelection selection(s);
    QObject::connect(&selection, &EmailAccountSelection::optionsWanted, [&] { ++opened; });
    int announced = 0;
    QObject::connect(&selection, &EmailAccountSelection::selectionMade, [&] { ++announced; });
    // Account 1 is configured and is taken without a question. Account 2 has no server, so the
    // question is asked and the call returns false whether the answer is yes or no. Current stays
    // 1, and a yes only emits optionsWanted.
    QVERIFY(selection.SelectEmailAccount(1, false));
    QVERIFY(!selection.SelectEmailAccount(2, false));
    QCOMPARE(selection.current(), 1);
    QCOMPARE(opened, optionsOpened);
    QCOMPARE(messages.texts(), QStringList{NotConfiguredQuestion});
    // The question offers exactly Yes and No, with no Cancel.
    QCOMPARE(messages.messages.at(0).buttons, ButtonYes | ButtonNo);
    // Passing true skips the check, so the same unconfigured account is now accepted.
    QVERIFY(selection.SelectEmailAccount(2, true));
    QCOMPARE(selection.current(), 2);
    // Menus and the top bar follow a refused choice too: their check goes back.
    QCOMPARE(announced, 3);
}

// An account without a name of its own shows a built-in caption for its number, here for accounts
// 1 and 3. The configured account 2 shows its AccountName, and a number outside 1 to 3 gives an
// empty string.
void TstMailAccounts::accountCaptions()
{
    TSettings s;
    configure(s, 2);
    QCOMPARE(EmailAccountCaption(s, 1), QStringLiteral("I'm At Work"));
    QCOMPARE(EmailAccountCaption(s, 2), QStringLiteral("Account 2"));
    QCOMPARE(EmailAccountCaption(s, 3), QStringLiteral("I'm in Transit"));
    QCOMPARE(EmailAccountCaption(s, 4), QString());
}

// The name replaces the previous one: the strip under it is painted over with
// the plain strip below before the new name goes on, and a long name stops
// short of the right edge.
void TstMailAccounts::accountNameOnTheTopBar()
{
    // A 232 by 72 picture. Dark columns every third pixel across x 46 to 199 and rows 21 to 47
    // stand for the old name. Rows 50 to 69 hold the pale strip whose colour is expected to be
    // copied over it.
    QImage picture(232, 72, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    for (int y = 21; y < 48; ++y)
        for (int x = 46; x < 200; x += 3)
            picture.setPixel(x, y, qRgb(0, 0, 0));   // an earlier name
    for (int y = 50; y < 70; ++y)
        for (int x = 0; x < 232; ++x)
            picture.setPixel(x, y, qRgb(200, 220, 255));   // the plain strip

    // Counts pixels darker than grey level 100 inside area; QRect's right() and bottom() are
    // inclusive, so the loops use <=.
    auto darkIn = [](const QImage &image, const QRect &area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    // With an empty name nothing is drawn, so x 45 to 227 over rows 28 to 47 holds no dark pixel,
    // and (100, 35) carries exactly the strip colour. (10, 10) lies outside the repainted band and
    // keeps the original white.
    const QImage cleared = DrawEmailAccountName(picture, QString());
    QCOMPARE(cleared.size(), picture.size());
    QCOMPARE(darkIn(cleared, QRect(45, 28, 183, 20)), 0);
    QCOMPARE(cleared.pixel(100, 35), qRgb(200, 220, 255));
    QCOMPARE(cleared.pixel(10, 10), picture.pixel(10, 10));

    // A short name leaves dark pixels somewhere in x 46 to 145, where the old name also started.
    const QImage named = DrawEmailAccountName(picture, QStringLiteral("At Work"));
    QVERIFY(darkIn(named, QRect(46, 28, 100, 20)) > 0);
    // Sixty W characters reach past x 150, yet columns 227 to 231 stay free of dark pixels over
    // rows 20 to 49, so long text is cut off before the right edge.
    const QImage longName = DrawEmailAccountName(picture, QString(60, QLatin1Char('W')));
    QVERIFY(darkIn(longName, QRect(150, 28, 70, 20)) > 0);
    QCOMPARE(darkIn(longName, QRect(227, 20, 5, 30)), 0);
}

// optionsConfigure says whether the handler for optionsWanted makes account 1 complete; texts
// lists every message shown, in order. A configured account asks nothing, and a no ends with false
// after one question. A yes is followed by a second check, and only if that fails does the cannot
// message follow.
void TstMailAccounts::guard_data()
{
    QTest::addColumn<bool>("configuredAtFirst");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("optionsConfigure");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("texts");
    // The two spaces after the first sentence are part of the expected text.
    const QString cannot = QStringLiteral("You cannot send email until your Email Options are correctly configured.  "
                                          "Please review your options and try again.");
    QTest::addRow("configured") << true << int(mrYes) << false << true << QStringList{};
    QTest::addRow("declined") << false << int(mrNo) << false << false << QStringList{DefaultNotConfiguredQuestion};
    QTest::addRow("configured in the options")
        << false << int(mrYes) << true << true << QStringList{DefaultNotConfiguredQuestion};
    QTest::addRow("still not configured")
        << false << int(mrYes) << false << false << QStringList{DefaultNotConfiguredQuestion, cannot};
}

void TstMailAccounts::guard()
{
    QFETCH(bool, configuredAtFirst);
    QFETCH(int, answer);
    QFETCH(bool, optionsConfigure);
    QFETCH(bool, result);
    QFETCH(QStringList, texts);
    TSettings s;
    // Only account 1 is set up, and it alone decides the result, so with default settings the
    // guard checks account 1; the question names it as the default account.
    configure(s, 1, configuredAtFirst);
    RecordingMessageService messages;
    messages.answers << answer;
    EmailAccountSelection selection(s);
    // The handler runs inside EnsureEmailAccountConfigured, after the yes and before the second
    // check, so changing s here is seen by that check.
    QObject::connect(&selection, &EmailAccountSelection::optionsWanted, [&] {
        if (optionsConfigure)
            configure(s, 1, true);
    });
    QCOMPARE(selection.EnsureEmailAccountConfigured(), result);
    QCOMPARE(messages.texts(), texts);
}

// The copy takes the account's name, the account's UserName as sender name, the sender address
// also as Bcc, and the global UserCC. LoggedFrom joins name and address with no space between.
void TstMailAccounts::accountCopy()
{
    TSettings s;
    configure(s, 3);
    s.UserCC = QStringLiteral("cc@buyer.test");
    TEmailAccountSettings &a = s.EmailAccounts[2];
    a.SMTPAuthenticate = true;
    a.SMTPAuthenticateUsername = QStringLiteral("login");
    a.SMTPAuthenticatePassword = QStringLiteral("pw");
    const TEmailAccountCopy copy = TakeEmailAccountCopy(s, 3);
    QCOMPARE(copy.AccountName, QStringLiteral("Account 3"));
    QCOMPARE(copy.FromName, QStringLiteral("Jo Buyer"));
    QCOMPARE(copy.FromAddress, QStringLiteral("me3@buyer.test"));
    QCOMPARE(copy.BccAddress, copy.FromAddress);
    QCOMPARE(copy.UserCC, QStringLiteral("cc@buyer.test"));
    QCOMPARE(LoggedFrom(copy), QStringLiteral("Jo Buyer<me3@buyer.test>"));

    // SmtpServerFor carries host, port and the login fields over. Port 587 means no implicit TLS,
    // 465 turns it on, and port 0 becomes 25.
    SmtpServer server = SmtpServerFor(copy);
    QCOMPARE(server.host, QStringLiteral("smtp3.test"));
    QCOMPARE(server.port, 587);
    QVERIFY(!server.implicitTls);
    QVERIFY(server.authenticate);
    QCOMPARE(server.userName, QStringLiteral("login"));
    QCOMPARE(server.password, QStringLiteral("pw"));
    // A new copy is taken after each settings change so that the server built from it sees the new
    // value.
    a.SMTPPort = 465;
    QVERIFY(SmtpServerFor(TakeEmailAccountCopy(s, 3)).implicitTls);
    a.SMTPPort = 0;
    QCOMPARE(SmtpServerFor(TakeEmailAccountCopy(s, 3)).port, 25);
    // How long a silent server is waited for: the setting, or the default
    // where it is no bound at all.
    QCOMPARE(server.answerTimeoutSeconds, 60);
    // A positive timeout passes through as is (5 stays 5). 0 gets the default of 60, which is also
    // what untouched settings give.
    s.SMTPAnswerTimeout = 5;
    QCOMPARE(SmtpServerFor(TakeEmailAccountCopy(s, 3)).answerTimeoutSeconds, 5);
    s.SMTPAnswerTimeout = 0;
    QCOMPARE(SmtpServerFor(TakeEmailAccountCopy(s, 3)).answerTimeoutSeconds, 60);
}

// SenderBlock opens with two empty lines, then the name and company lines, which are always
// written. Every other detail gets its own line only when non-empty: contact fields with a caption
// (Fax:, Web:), address lines without. Lines are joined by \r\n with none after the last, so
// all-empty fields give exactly three \r\n.
void TstMailAccounts::senderBlock()
{
    TSettings s;
    s.Name.clear();
    s.Company.clear();
    s.CompanyAddress1 = s.CompanyAddress2 = s.CompanyAddress3 = s.CompanyCity = s.CompanyRegion = QString();
    s.CompanyPostcode = s.CompanyCountry = s.CompanyTel = s.CompanyFax = s.CompanyEmail = s.CompanyWeb = QString();
    QCOMPARE(SenderBlock(s), QStringLiteral("\r\n\r\n\r\n"));   // name and company lines even when empty
    s.Name = "Jo";
    s.Company = "Buyer Ltd";
    s.CompanyAddress2 = "Unit 4";
    s.CompanyCity = "Leeds";
    s.CompanyFax = "0113";
    s.CompanyWeb = "buyer.test";
    QCOMPARE(SenderBlock(s), QStringLiteral("\r\n\r\nJo\r\nBuyer Ltd\r\nUnit 4\r\nLeeds\r\nFax: 0113\r\nWeb: buyer.test"));
    // After a text, the two empty lines stand between its last line and the name.
    const QString block = SenderBlock(s);
    // An empty text yields the block alone. A text gets one \r\n before the block, and a trailing
    // \r\n is not doubled. A trailing bare \n is replaced: "Line one\nline two\n" becomes "Line
    // one\nline two\r\n" followed by the block, while the inner \n stays as typed.
    QCOMPARE(WithSenderBlock(QString(), s), block);
    QCOMPARE(WithSenderBlock("Please cancel.", s), "Please cancel.\r\n" + block);
    QCOMPARE(WithSenderBlock("Please cancel.\r\n", s), "Please cancel.\r\n" + block);
    QCOMPARE(WithSenderBlock("Line one\nline two\n", s), "Line one\nline two\r\n" + block);
}

// Per the row names, language 8 is German and 7 is French. Each caption keeps that language's
// punctuation, such as the French space before the colon.
void TstMailAccounts::senderBlockInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("block");
    // The captions are the program's; the user's details stay as typed.
    QTest::addRow("German") << 8
                            << "\r\n\r\nJo\r\nBuyer Ltd\r\nTel.: 0113 1\r\nFax: 0113 2\r\n"
                               "E-Mail: jo@buyer.test\r\nWeb: buyer.test";
    QTest::addRow("French") << 7
                            << "\r\n\r\nJo\r\nBuyer Ltd\r\nT\u00e9l. : 0113 1\r\nFax : 0113 2\r\n"
                               "E-mail : jo@buyer.test\r\nWeb : buyer.test";
}

void TstMailAccounts::senderBlockInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, block);
    // SetDictionaryLanguage must report success, or the row fails before anything is built. The
    // block is taken first and English restored before the compare. A failing QCOMPARE leaves the
    // function at once and would otherwise leave the language switched for later tests.
    QVERIFY(SetDictionaryLanguage(language));
    TSettings s;
    s.Name = "Jo";
    s.Company = "Buyer Ltd";
    s.CompanyTel = "0113 1";
    s.CompanyFax = "0113 2";
    s.CompanyEmail = "jo@buyer.test";
    s.CompanyWeb = "buyer.test";
    const QString shown = SenderBlock(s);
    SetDictionaryLanguage(LanguageEnglish);
    QCOMPARE(shown, block);
}

void TstMailAccounts::unsentMailInTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("ending");   // how the message ends
    QTest::addRow("German, cancelled after the whole mail")
        << 8 << true
        << "Bitte fragen Sie beim Empf\u00e4nger nach, bevor Sie sie erneut senden.";
    QTest::addRow("German, refused with the server's reason")
        << 8 << false << "Die Antwort des Servers war: 554 5.7.1 Rejected";
    QTest::addRow("French, cancelled after the whole mail")
        << 7 << true << "veuillez v\u00e9rifier aupr\u00e8s du destinataire avant de l'envoyer \u00e0 nouveau.";
    QTest::addRow("French, refused with the server's reason")
        << 7 << false << "La r\u00e9ponse du serveur \u00e9tait : 554 5.7.1 Rejected";
}

void TstMailAccounts::unsentMailInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(bool, cancelled);
    QFETCH(QString, ending);
    // The result describes a failure in the Send step after the whole mail was sent, with a 554
    // reply. A cancelled row asks the user to check with the recipient before resending. Otherwise
    // MailRefused is set and the message ends by quoting the server's reply.
    SmtpResult r;
    r.failedStep = SmtpStep::Send;
    r.dataSent = true;
    r.cancelled = cancelled;
    r.responseCode = 554;
    r.serverReply = QStringLiteral("554 5.7.1 Rejected");
    if (!cancelled)
        r.reason = SmtpReason::MailRefused;
    QVERIFY(SetDictionaryLanguage(language));
    const QString shown = SmtpFailureMessage(Mailer::PlainEmail, r);
    SetDictionaryLanguage(LanguageEnglish);
    // QVERIFY2 prints the whole message on failure, since only its ending is compared.
    QVERIFY2(shown.endsWith(ending), qPrintable(shown));
}

// For plain email the agent text is a program name followed by version and build. For a problem
// report the name part is empty, leaving the leading space. Each mail kind has its own progress
// step.
void TstMailAccounts::sequenceTexts()
{
    QCOMPARE(MailAgentText(Mailer::PlainEmail), QStringLiteral("Purvexa 4.0.0 Build 0197"));
    QCOMPARE(MailAgentText(Mailer::ProblemReport), QStringLiteral(" 4.0.0 0197"));
    QCOMPARE(MailProgressStep(Mailer::OrderEmail), 5000);
    QCOMPARE(MailProgressStep(Mailer::PlainEmail), 2500);
    QCOMPARE(MailProgressStep(Mailer::Ideas), 2000);
    // Only the first 31 and 40 characters are compared, so the shared prefix is checked and
    // whatever follows it may differ. This overload takes a step instead of a full SmtpResult.
    QCOMPARE(SmtpFailureMessage(Mailer::PlainEmail, SmtpStep::Send).left(31), QStringLiteral("Error occurred while Emailing. "));
    QCOMPARE(SmtpFailureMessage(Mailer::OrderEmail, SmtpStep::Send).left(40),
             QStringLiteral("Error occurred while Emailing Data File."));
    QCOMPARE(SmtpFailureMessage(Mailer::Database, SmtpStep::Disconnect),
             QStringLiteral("Error occurred disconnecting from SMTP Server."));
    // The connect message separates its paragraphs with bare \r\r, unlike the \r\n used elsewhere.
    QCOMPARE(SmtpFailureMessage(Mailer::ProblemReport, SmtpStep::Connect),
             QStringLiteral("Error connecting to SMTP Server.  Please check your Email options.\r\rPlease also ensure "
                            "that you do not have any Firewall software (e.g. Windows Firewall, Zone Alarm) that is "
                            "blocking the sending of email."));
    QCOMPARE(SmtpFailureMessage(Mailer::ProblemReport, SmtpStep::Send),
             QStringLiteral("Error occurred while Emailing Support Information.  Please check your Email options."));
    // An Ideas mail with no failed step gives an empty message.
    QVERIFY(SmtpFailureMessage(Mailer::Ideas, SmtpStep::None).isEmpty());
}

void TstMailAccounts::accountsOfOtherMailPrograms()
{
    // Before the memory registry is installed, the search still reports success and fills nothing.
    QList<TEmailAccount> none;
    QVERIFY(FindSystemEmailAccounts(none));
    QVERIFY(none.isEmpty());

    const QString outlook = "Software\\Microsoft\\Office\\Outlook\\OMI Account Manager\\Accounts";
    const QString express = "Software\\Microsoft\\Internet Account Manager";
    MemoryRegistry registry;
    // Writes one account's values as strings under the current user. The address and port are left
    // out entirely when empty, so the search meets a missing value rather than an empty one.
    auto account = [&](const QString &key, const QString &name, const QString &address, const QString &server,
                       const QString &port) {
        const auto root = RegistryRoot::CurrentUser;
        registry.setString(root, key, "Account Name", name);
        registry.setString(root, key, "SMTP Display Name", name + " User");
        if (!address.isEmpty())
            registry.setString(root, key, "SMTP Email Address", address);
        registry.setString(root, key, "SMTP Server", server);
        if (!port.isEmpty())
            registry.setString(root, key, "SMTP Port", port);
    };
    // Parent keys are added before the accounts stored under them.
    registry.addKey(RegistryRoot::CurrentUser, outlook);
    account(outlook + "\\00000002", "Office", "anna@office.example", "smtp.office.example", "587");
    account(outlook + "\\00000001", "Symantec Fax Starter Edition", "fax@office.example", "fax.example", "25");
    account(outlook + "\\00000003", "No server", "nobody@office.example", "", "25");
    account(outlook + "\\00000004", "No address", "", "smtp.office.example", "25");
    registry.addKey(RegistryRoot::CurrentUser, express);
    registry.addKey(RegistryRoot::CurrentUser, express + "\\Accounts");
    account(express + "\\Accounts\\00000001", "Home", "anna@home.example", "smtp.home.example", "port 25");
    // The memory registry is removed before any compare. A failing QCOMPARE returns at once and
    // would leave it installed for later tests.
    Registry::install(&registry);
    QList<TEmailAccount> found;
    QVERIFY(FindSystemEmailAccounts(found));
    Registry::install(nullptr);

    // Of five stored accounts only two are found: the fax account, the one without a server and
    // the one without an address are left out. Office comes first, and its display name is the
    // SMTP Display Name value.
    QCOMPARE(found.size(), 2);
    QCOMPARE(found[0].AccountName, QString("Office"));
    QCOMPARE(found[0].DisplayName, QString("Office User"));
    QCOMPARE(found[0].SenderAddress, QString("anna@office.example"));
    QCOMPARE(found[0].SmtpServer, QString("smtp.office.example"));
    QCOMPARE(found[0].SmtpPort, 587);
    // A port stored as text gets the usual one.
    QCOMPARE(found[1].AccountName, QString("Home"));
    // "port 25" does not parse as a number, so the port falls back to 25.
    QCOMPARE(found[1].SmtpPort, 25);
}

QTEST_MAIN(TstMailAccounts)
#include "tst_mailaccounts.moc"
