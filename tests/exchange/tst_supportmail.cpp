// The texts and checks of the two mails to support: the problem report (its
// error block, and no secret of the settings file or the environment in it,
// through the same redaction as the database mail) and the ideas mail (the
// attachment's label and size limit, the log row as the mail really went).

#include "core/appglobals.h"
#include "core/settings.h"
#include "documents/mail/supportreport.h"
#include "exchange/supportmail.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QDateTime Now(QDate(2026, 3, 5), QTime(9, 30));

// The lines between two markers of a report.
QStringList block(const QString &report, const QString &start, const QString &end)
{
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    const int from = lines.indexOf(start);
    const int to = lines.indexOf(end);
    return from < 0 || to < from ? QStringList() : lines.mid(from + 1, to - from - 1);
}

} // namespace

class TstSupportMail : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void problemReportBlocks_data();
    void problemReportBlocks();
    void reportLeavesOutEveryCredential();
    void environmentIsAnAllowList();
    void reportAccountAndTexts_data();
    void reportAccountAndTexts();
    void attachmentCaption_data();
    void attachmentCaption();
    void attachmentSize_data();
    void attachmentSize();
    void ideaLogRowIsWhatWasSent_data();
    void ideaLogRowIsWhatWasSent();

private:
    QTemporaryDir work_;
    QString settingsFile_;
};

void TstSupportMail::init()
{
    settingsFile_ = work_.filePath(QLatin1String(SettingsFiles::SettingsFileName));
    QFile::remove(settingsFile_);
}

void TstSupportMail::problemReportBlocks_data()
{
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("start");
    QTest::addRow("error") << true << "Error Information:\r\n\r\nDisk full on /var\r\n\r\nPurvexa Information:\r\n\r\n";
    QTest::addRow("support") << false << "Purvexa Information:\r\n\r\nError Date/Time - 05 Mar 2026 ";
}

void TstSupportMail::problemReportBlocks()
{
    QFETCH(bool, error);
    QFETCH(QString, start);
    TestSupport::writeFile(settingsFile_, "[Registration]\r\nName=Jo\r\n");
    const QString report = ProblemReport(error ? std::optional<QString>(QStringLiteral("Disk full on /var"))
                                               : std::nullopt,
                                         settingsFile_, Now);
    QVERIFY2(report.startsWith(start), qPrintable(report.left(120)));
    QCOMPARE(report.contains("Error Information:"), error);
    QVERIFY(report.contains("\r\nPurvexa Version - 4.0.0 Build 0197\r\n\r\nPurvexa Configuration Files:\r\n\r\n<Start of "
                            + QDir::toNativeSeparators(settingsFile_) + ">\r\n[Registration]\r\nName=Jo\r\n<End of "));
    QVERIFY(report.contains("\r\nSystem Information:\r\n\r\n"));
    QVERIFY(report.endsWith("<End of Environment>"));
    // The support part is the database mail's report, line for line.
    const QString support = SupportReport(settingsFile_, Now, SupportReportTexts::Substituted);
    QVERIFY(report.endsWith(support));
}

void TstSupportMail::reportLeavesOutEveryCredential()
{
    TSettings s;
    for (int i = 0; i < 3; ++i) {
        s.EmailAccounts[i].SMTPServer = QStringLiteral("mail%1.office.test").arg(i + 1);
        s.EmailAccounts[i].SMTPAuthenticate = true;
        s.EmailAccounts[i].SMTPAuthenticateUsername = QStringLiteral("login.%1.5519").arg(i + 1);
        s.EmailAccounts[i].SMTPAuthenticatePassword = QStringLiteral("Smtp-Pass-%1-7731").arg(i + 1);
    }
    s.ProxyServer = QStringLiteral("proxy.office.test");
    s.ProxyUsername = QStringLiteral("proxy.login.8812");
    s.ProxyPassword = QStringLiteral("Proxy-Pass-4410");
    s.CredentialKey = QStringLiteral("OwnCipherKey-zQ93kd");
    const QString folder = work_.path() + "/";
    QVERIFY(SaveSettings(s, folder, folder));
    // An older file's plain log-ins too.
    QByteArray raw = TestSupport::readFile(settingsFile_);
    raw += "[E-mail]\r\nSMTPAuthenticateUsername3=old.login.6620\r\nSMTPAuthenticatePassword3=Plain-Old-6620\r\n";
    TestSupport::writeFile(settingsFile_, raw);

    QStringList secrets{s.ProxyUsername, s.ProxyPassword, s.CredentialKey, QStringLiteral("old.login.6620"),
                        QStringLiteral("Plain-Old-6620")};
    for (int i = 0; i < 3; ++i)
        for (const QString &value :
             {s.EmailAccounts[i].SMTPAuthenticateUsername, s.EmailAccounts[i].SMTPAuthenticatePassword})
            secrets << value << EncryptSetting(value, s.CredentialKey);
    secrets << EncryptSetting(s.ProxyUsername, s.CredentialKey) << EncryptSetting(s.ProxyPassword, s.CredentialKey);
    for (const std::optional<QString> &error : {std::optional<QString>(QStringLiteral("boom")),
                                                std::optional<QString>()}) {
        const QString report = ProblemReport(error, settingsFile_, Now);
        for (const QString &secret : std::as_const(secrets))
            QVERIFY2(!report.contains(secret), qPrintable(secret));
        // Each credential key is there, its value left out; the rest shows.
        const QStringList config = block(report, "<Start of " + QDir::toNativeSeparators(settingsFile_) + ">",
                                         "<End of " + QDir::toNativeSeparators(settingsFile_) + ">");
        QVERIFY(config.contains("SMTPServer2=mail2.office.test"));
        QVERIFY(config.contains("ProxyServer=proxy.office.test"));
        QStringList keys;
        for (const QString &line : config) {
            const QString key = line.section('=', 0, 0);
            if (QRegularExpression("^(SMTPEncryptedAuthenticate|SMTPAuthenticate|Proxy(User|Pass)|CredentialKey)")
                    .match(key)
                    .hasMatch()
                && !line.endsWith('='))
                QVERIFY2(line.endsWith("=(left out)"), qPrintable(line));
            keys << key;
        }
        for (const char *key : {"SMTPAuthenticate1", "SMTPEncryptedAuthenticateUsername2",
                                "SMTPEncryptedAuthenticatePassword3", "ProxyUsername", "ProxyPassword", "CredentialKey",
                                "SMTPAuthenticatePassword3"})
            QVERIFY2(config.contains(QLatin1String(key) + "=(left out)"), key);
    }
}

void TstSupportMail::environmentIsAnAllowList()
{
    const QList<QPair<QByteArray, QByteArray>> set{
        {"LANG", "de_DE.UTF-8"},
        {"XDG_CURRENT_DESKTOP", "KDE"},
        {"QT_SCALE_FACTOR", "1.25"},
        {"http_proxy", "http://proxyuser:Env-Proxy-3391@proxy.test:3128"},
        {"PURVEXA_SMTP_PASSWORD", "Env-Pass-7781"},
        {"GITHUB_TOKEN", "ghp_EnvToken9911"},
    };
    QList<QPair<QByteArray, QByteArray>> saved;
    for (const auto &[name, value] : set) {
        saved << qMakePair(name, qgetenv(name.constData()));
        qputenv(name.constData(), value);
    }
    const QString report = ProblemReport(QStringLiteral("boom"), settingsFile_, Now);
    for (const auto &[name, value] : saved) {
        if (value.isNull())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
    const QStringList environment = block(report, "<Start of Environment>", "<End of Environment>");
    QVERIFY(environment.contains("LANG=de_DE.UTF-8"));
    QVERIFY(environment.contains("XDG_CURRENT_DESKTOP=KDE"));
    QVERIFY(environment.contains("QT_SCALE_FACTOR=1.25"));
    for (const char *hidden : {"Env-Proxy-3391", "Env-Pass-7781", "ghp_EnvToken9911", "http_proxy", "GITHUB_TOKEN"})
        QVERIFY2(!report.contains(QLatin1String(hidden)), hidden);
    for (const QString &line : environment)
        QVERIFY2(QRegularExpression("^(LANG|LANGUAGE|LC_[A-Z]+|TZ|XDG_[A-Z_]+|DESKTOP_SESSION|QT_[A-Z_]+)=")
                     .match(line)
                     .hasMatch(),
                 qPrintable(line));
}

void TstSupportMail::reportAccountAndTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fromName");
    QTest::addRow("user's name") << "Jo Buyer" << "Jo Buyer";
    QTest::addRow("no name: the address") << "" << "office@example.test";
}

void TstSupportMail::reportAccountAndTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, fromName);
    TSettings s;
    s.Name = name;
    s.EmailAccounts[0].YourEmail = QStringLiteral("home@example.test");
    s.EmailAccounts[1].YourEmail = QStringLiteral("office@example.test");
    s.EmailAccounts[1].UserName = QStringLiteral("Account Name");
    s.EmailAccounts[1].SMTPServer = QStringLiteral("mail.example.test");
    s.EmailAccounts[0].AccountAsDefault = false;
    s.EmailAccounts[1].AccountAsDefault = true;
    // The default account, not the first or the current one.
    const TEmailAccountCopy account = ProblemReportAccount(s);
    QCOMPARE(account.Account, 2);
    QCOMPARE(account.FromAddress, QStringLiteral("office@example.test"));
    QCOMPARE(account.FromName, fromName);
    QVERIFY(ProblemReportAccountUsable(account));
    s.EmailAccounts[1].SMTPPort = -1;
    QVERIFY(!ProblemReportAccountUsable(ProblemReportAccount(s)));

    QCOMPARE(ProblemReportSubject(ProblemReportMode::Error), QStringLiteral("Purvexa Error Information"));
    QCOMPARE(ProblemReportSubject(ProblemReportMode::Support), QStringLiteral("Purvexa Support Information"));
    QCOMPARE(ProblemReportBody("It froze.", "REPORT"), QStringLiteral("Problem Description:\r\n\r\nIt froze.\r\n\r\nREPORT"));
    QVERIFY(ProblemReportInformation(ProblemReportMode::Error, "help@support.test")
                .startsWith("Sorry for the inconvenience, Purvexa has experienced a problem."));
    QVERIFY(ProblemReportInformation(ProblemReportMode::Support, "help@support.test")
                .endsWith("or manually email it to help@support.test."));
}

void TstSupportMail::attachmentCaption_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("whole");
    QTest::addRow("71 characters") << 71 << true;
    QTest::addRow("72 characters") << 72 << false;
    QTest::addRow("200 characters") << 200 << false;
}

void TstSupportMail::attachmentCaption()
{
    QFETCH(int, length);
    QFETCH(bool, whole);
    QString path = QStringLiteral("/home/jo/");
    for (int i = 0; path.size() < length - 4; ++i)
        path += QChar(u'a' + i % 26);
    path += QStringLiteral(".txt");
    QCOMPARE(path.size(), length);
    const QString caption = IdeaAttachmentCaption(path);
    if (whole)
        QCOMPARE(caption, path);
    else
        QCOMPARE(caption, path.left(34) + "..." + path.right(34));
}

void TstSupportMail::attachmentSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("check");
    QTest::addRow("empty") << qint64(0) << int(IdeaAttachmentCheck::Ready);
    QTest::addRow("1 MB") << qint64(1048576) << int(IdeaAttachmentCheck::Ready);
    QTest::addRow("1 MB and a byte") << qint64(1048577) << int(IdeaAttachmentCheck::TooLarge);
    QTest::addRow("missing") << qint64(-1) << int(IdeaAttachmentCheck::Missing);
}

void TstSupportMail::attachmentSize()
{
    QFETCH(qint64, size);
    QFETCH(int, check);
    const QString path = work_.filePath("idea.bin");
    QFile::remove(path);
    if (size >= 0) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(size));
    }
    QCOMPARE(int(CheckIdeaAttachment(path)), check);
    QCOMPARE(CheckIdeaAttachment(work_.path()), IdeaAttachmentCheck::Missing);
    const QString message = IdeaAttachmentMessage(IdeaAttachmentCheck(check));
    if (check == int(IdeaAttachmentCheck::TooLarge))
        QCOMPARE(message, QStringLiteral("Your attached file is greater than 1 MB and may not be sent."));
    else if (check == int(IdeaAttachmentCheck::Missing))
        QCOMPARE(message, QStringLiteral("Your attached file cannot be included with this message."));
    else
        QVERIFY(message.isEmpty());
}

void TstSupportMail::ideaLogRowIsWhatWasSent_data()
{
    QTest::addColumn<QString>("cc");
    QTest::addColumn<QString>("attachment");
    QTest::addRow("CC to myself, a file") << "buyer@example.test" << "sketch.png";
    QTest::addRow("no CC, no file") << "" << "";
}

void TstSupportMail::ideaLogRowIsWhatWasSent()
{
    QFETCH(QString, cc);
    QFETCH(QString, attachment);
    TSettings s;
    s.EmailAccounts[0].YourEmail = QStringLiteral("buyer@example.test");
    s.EmailAccounts[0].UserName = QStringLiteral("Buyer");
    s.UserCC = QStringLiteral("boss@example.test");
    const TEmailAccountCopy copy = TakeEmailAccountCopy(s, 1);
    TMailFields sent;
    sent.To = QStringLiteral("help@support.test");
    sent.CC = cc;
    sent.Subject = QStringLiteral("Purvexa Idea from buyer@example.test on ...");
    sent.Text = QStringLiteral("A dark theme, please.");
    const TSentEmailRow row = IdeaSentEmailRow(copy, sent, attachment);
    QCOMPARE(row.To, sent.To);
    QCOMPARE(row.From, QStringLiteral("Buyer<buyer@example.test>"));
    // Neither the default CC nor a blind copy went out, so neither is logged.
    QCOMPARE(row.CC, cc);
    QCOMPARE(row.BCC, QString());
    QCOMPARE(row.Title, sent.Subject);
    QCOMPARE(row.Body, sent.Text);
    QCOMPARE(row.HTMLBody, QString());
    QCOMPARE(row.OrderID, 0);
    QCOMPARE(row.SupplierID, 0);
    QCOMPARE(row.FileAttachments, attachment);
}

QTEST_GUILESS_MAIN(TstSupportMail)
#include "tst_supportmail.moc"
