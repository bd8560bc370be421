/*
 * Handles the program's numbered email accounts. It checks whether an account is configured, finds
 * the default, and takes a snapshot of an account's settings that becomes the SMTP server
 * parameters. EmailAccountSelection keeps the current account number, offers to open the options
 * when an account is incomplete, and announces every choice. The rest builds mail text and
 * messages: the sender block, the agent text, progress steps and the messages for a failed SMTP
 * step. It also gathers accounts that account managers list in the registry.
 */
#include "mailaccounts.h"

#include "platform/registry.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "core/translation.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Accounts are numbered from 1; any number outside 1 to the size of EmailAccounts yields null, for
// example 0, or 4 when there are three.
const TEmailAccountSettings *accountOf(const TSettings &settings, int account)
{
    if (account < 1 || account > int(settings.EmailAccounts.size()))
        return nullptr;
    return &settings.EmailAccounts[size_t(account - 1)];
}

const char *const FirewallHint =
    "Please also ensure that you do not have any Firewall software (e.g. Windows Firewall, Zone Alarm) that is "
    "blocking the sending of email.";

} // namespace

bool IsEmailAccountConfigured(const TSettings &settings, int account)
{
    const TEmailAccountSettings *a = accountOf(settings, account);
    // Port 0 passes, and only a negative port fails; UserName is the value that
    // TakeEmailAccountCopy puts in FromName, so this check and IsAccountCopyConfigured agree for
    // the same account.
    return a && !a->SMTPServer.isEmpty() && a->SMTPPort >= 0 && !a->YourEmail.isEmpty() && !a->UserName.isEmpty();
}

int DefaultEmailAccount(const TSettings &settings)
{
    // Returns the first of accounts 1 to 3 whose AccountAsDefault is set, or 0 when none is set.
    for (int n = 1; n <= 3; ++n)
        if (accountOf(settings, n)->AccountAsDefault)
            return n;
    return 0;
}

int StartupEmailAccount(const TSettings &settings)
{
    const int n = DefaultEmailAccount(settings);
    return n == 0 ? 1 : n;
}

TEmailAccountCopy TakeEmailAccountCopy(const TSettings &settings, int account)
{
    // For an out-of-range account only Account, UserCC and the timeout are filled; the server
    // stays empty, so IsAccountCopyConfigured rejects the copy.
    TEmailAccountCopy copy;
    copy.Account = account;
    copy.UserCC = settings.UserCC;
    copy.AnswerTimeoutSeconds = settings.SMTPAnswerTimeout;
    if (const TEmailAccountSettings *a = accountOf(settings, account)) {
        copy.AccountName = a->AccountName;
        copy.FromName = a->UserName;
        copy.FromAddress = a->YourEmail;
        copy.BccAddress = a->YourEmail;
        copy.SMTPServer = a->SMTPServer;
        copy.SMTPPort = a->SMTPPort;
        copy.Authenticate = a->SMTPAuthenticate;
        copy.UserName = a->SMTPAuthenticateUsername;
        copy.Password = a->SMTPAuthenticatePassword;
    }
    return copy;
}

bool IsAccountCopyConfigured(const TEmailAccountCopy &copy)
{
    return !copy.SMTPServer.isEmpty() && copy.SMTPPort >= 0 && !copy.FromName.isEmpty()
           && !copy.FromAddress.isEmpty();
}

SmtpServer SmtpServerFor(const TEmailAccountCopy &copy, const QString &caFile)
{
    SmtpServer s;
    s.host = copy.SMTPServer.trimmed();
    // Port 0 counts as configured (the older program let the client pick):
    // it means the standard submission port here.
    s.port = copy.SMTPPort > 0 ? copy.SMTPPort : 25;
    // Only port 465 turns on implicit TLS; 587 and the fallback 25 do not.
    s.implicitTls = s.port == 465;
    s.authenticate = copy.Authenticate;
    s.userName = copy.UserName;
    s.password = copy.Password;
    s.caFile = caFile;
    // A value of 0 or less in the file is no bound at all: the default holds.
    if (copy.AnswerTimeoutSeconds > 0)
        s.answerTimeoutSeconds = copy.AnswerTimeoutSeconds;
    return s;
}

QString LoggedFrom(const TEmailAccountCopy &copy)
{
    // A name N and an address A give "N<A>", with no space before the bracket.
    return copy.FromName + u'<' + copy.FromAddress + u'>';
}

bool EmailAccountSelection::SelectEmailAccount(int account, bool force)
{
    // force skips the configured check, so an incomplete account can still become current, as
    // RefreshEmailAccountItems does for the startup account.
    if (force || IsEmailAccountConfigured(settings_, account)) {
        current_ = account;
        announce();
        return true;
    }
    // On Yes, optionsWanted is emitted; either way current_ keeps its old value, and announce
    // still runs with it.
    if (ShowTaskMessage(TranslateText(QStringLiteral("Your Email Options have not been configured for this account."
                                                     "\r\n\r\nWould you like to configure your Email Options now?")),
                        IconInformation, ButtonYes | ButtonNo)
        == mrYes)
        emit optionsWanted();
    announce();
    return false;
}

void EmailAccountSelection::RefreshEmailAccountItems(bool selectDefault)
{
    // With selectDefault, the default account (or account 1) is forced in; otherwise the current
    // account is checked again, which may prompt the user.
    if (selectDefault)
        SelectEmailAccount(StartupEmailAccount(settings_), true);
    else
        SelectEmailAccount(current_, false);
}

bool EmailAccountSelection::EnsureEmailAccountConfigured()
{
    // After optionsWanted is emitted, the account is checked again; that second check sees the new
    // options only if the handler of the signal has already run, as it does with a direct
    // connection.
    if (IsEmailAccountConfigured(settings_, current_))
        return true;
    if (ShowTaskMessage(TranslateText(QStringLiteral("Your Email Options have not been configured for the default "
                                                     "account.\r\n\r\nWould you like to configure your Email "
                                                     "Options now?")),
                        IconInformation, ButtonYes | ButtonNo)
        != mrYes)
        return false;
    emit optionsWanted();
    if (IsEmailAccountConfigured(settings_, current_))
        return true;
    ShowInfoMessage(TranslateText(QStringLiteral("You cannot send email until your Email Options are correctly "
                                                 "configured.  Please review your options and try again.")));
    return false;
}

QString EmailAccountCaption(const TSettings &settings, int account)
{
    static const char *const builtIn[] = {"I'm At Work", "I'm at Home", "I'm in Transit"};
    const TEmailAccountSettings *a = accountOf(settings, account);
    if (!a)
        return QString();
    return a->AccountName.isEmpty() ? TranslateText(builtIn[account - 1]) : a->AccountName;
}

QImage DrawEmailAccountName(const QImage &picture, const QString &name)
{
    // Drawing happens on an ARGB32 copy, so any input format can be painted on and the input image
    // itself is left unchanged.
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    QPainter p(&out);
    // Paints the 183 x 20 strip taken from y 50 at y 28, covering what the picture had there
    // before the name is drawn.
    const QRect blank(45, 50, 228 - 45, 70 - 50);
    p.drawImage(QPoint(45, 28), out.copy(blank));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(12);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(0, 0, 0, 0xDD));
    const QFontMetrics metrics(font);
    // The name may run from x 46 to 5 units short of the right edge; a longer name ends in an
    // ellipsis, and a picture narrower than 51 leaves no room.
    const int room = out.width() - 5 - 46;
    const QString shown = metrics.elidedText(name, Qt::ElideRight, qMax(0, room));
    // Adding the ascent turns the text top at y 21 into the baseline that drawText takes.
    p.drawText(QPoint(46, 21 + metrics.ascent()), shown);
    return out;
}

QString SenderBlock(const TSettings &s)
{
    // The two empty entries give two blank lines first; name and company always follow, even when
    // empty, and later fields appear only when set, the contact fields with their label.
    QStringList lines{QString(), QString(), s.Name, s.Company};
    auto add = [&lines](const QString &prefix, const QString &value) {
        if (!value.isEmpty())
            lines << prefix + value;
    };
    add(QString(), s.CompanyAddress1);
    add(QString(), s.CompanyAddress2);
    add(QString(), s.CompanyAddress3);
    add(QString(), s.CompanyCity);
    add(QString(), s.CompanyRegion);
    add(QString(), s.CompanyPostcode);
    add(QString(), s.CompanyCountry);
    add(TranslateText("Tel: "), s.CompanyTel);
    add(TranslateText("Fax: "), s.CompanyFax);
    add(TranslateText("Email: "), s.CompanyEmail);
    add(TranslateText("Web: "), s.CompanyWeb);
    return lines.join(QStringLiteral("\r\n"));
}

QString WithSenderBlock(const QString &text, const TSettings &settings)
{
    // Empty text yields the block alone, beginning with its blank lines.
    if (text.isEmpty())
        return SenderBlock(settings);
    // The block starts on a line of its own: the text's last line end, if it
    // has one, is that line's end.
    QString body = text;
    // Example: "Hi\r\n" and "Hi" both end up as "Hi", CRLF, block; only one line end is removed,
    // so "Hi\n\n" keeps one "\n".
    if (body.endsWith(QLatin1String("\r\n")))
        body.chop(2);
    else if (body.endsWith(u'\n') || body.endsWith(u'\r'))
        body.chop(1);
    return body + QStringLiteral("\r\n") + SenderBlock(settings);
}

QString MailAgentText(Mailer mailer)
{
    const QString version = QString::fromLatin1(Product::Version);
    const QString build = QString::fromLatin1(Product::Build);
    // The problem report gets only a space, the version, a space and the build; every other mailer
    // gets the translated program caption.
    if (mailer == Mailer::ProblemReport)
        return u' ' + version + u' ' + build;
    return TranslateText("PROGRAM_NAME %1 Build %2").arg(version, build);
}

qint64 MailProgressStep(Mailer mailer)
{
    // Progress step size per mailer; the problem report gets 0, as does any value outside the
    // enum.
    switch (mailer) {
    case Mailer::OrderEmail: return 5000;
    case Mailer::PlainEmail: return 2500;
    case Mailer::Database:
    case Mailer::Ideas: return 2000;
    case Mailer::ProblemReport: return 0;
    }
    return 0;
}

QString SmtpFailureMessage(Mailer mailer, SmtpStep step)
{
    const QString hint = TranslateText(QString::fromLatin1(FirewallHint));
    auto withHint = [&](const char *first) { return TranslateText(first) + QStringLiteral("\r\r") + hint; };
    // The mailer chooses the wording and whether the firewall hint follows after two carriage
    // returns: a failed Connect always has the hint, a failed Send of the problem report has none.
    const bool report = mailer == Mailer::ProblemReport;
    switch (step) {
    case SmtpStep::None:
        return QString();
    case SmtpStep::Connect:
        if (report)
            return withHint("Error connecting to SMTP Server.  Please check your Email options.");
        return withHint("Error connecting to SMTP Server.  Please check your Email options and ensure that your "
                        "Server details are still correct.");
    case SmtpStep::Authenticate:
        // The problem report logs in while sending: its failure is a send failure.
        if (report)
            return SmtpFailureMessage(mailer, SmtpStep::Send);
        return withHint("Error occurred while authenticating Account Name/Password with the SMTP Server.  Please "
                        "check your Email options and ensure that your Server details are still correct.");
    case SmtpStep::Send:
        if (report)
            return TranslateText(QStringLiteral("Error occurred while Emailing Support Information.  Please check "
                                                "your Email options."));
        if (mailer == Mailer::OrderEmail)
            return withHint("Error occurred while Emailing Data File.  Please check your Email options and ensure "
                            "that your Server details are still correct.");
        return withHint("Error occurred while Emailing.  Please check your Email options and ensure that your Server "
                        "details are still correct.");
    case SmtpStep::Disconnect:
        // Only the order email adds the hint and advice when disconnecting fails; every other
        // mailer gets the bare sentence.
        if (mailer == Mailer::OrderEmail)
            return withHint("Error occurred disconnecting from SMTP Server.  Please check your Email options and "
                            "ensure that your Server details are still correct.");
        return TranslateText(QStringLiteral("Error occurred disconnecting from SMTP Server."));
    }
    return QString();
}

QString SmtpFailureMessage(Mailer mailer, const SmtpResult &result)
{
    // Once the whole mail was written to the connection, nobody knows
    // whether the server took it: written is not read, a server may stop
    // reading after the first bytes. The user is told so, not that sending
    // failed, so that a delivered mail is not simply sent again.
    if (result.cancelled && result.dataSent)
        return TranslateText("Sending was cancelled before the SMTP Server confirmed that it took the email.  It is "
                             "not known whether the whole email reached the server, so it may or may not have been "
                             "delivered: please check with the recipient before you send it again.");
    if (result.cancelled)
        return TranslateText("Sending was cancelled before the email was handed to the SMTP Server, so it was not "
                             "sent.");
    // A missing confirmation gets the uncertain wording whichever step failed.
    if (result.reason == SmtpReason::NoConfirmation)
        return TranslateText("The SMTP Server did not confirm that it took the email.  It is not known whether the "
                             "whole email reached the server, so it may or may not have been delivered: please check "
                             "with the recipient before you send it again.");
    // Otherwise the step's message comes first and any reason follows after two carriage returns;
    // with failedStep None the result is empty, even when a reason is set.
    QString reason;
    switch (result.reason) {
    case SmtpReason::None:
        break;
    case SmtpReason::CertificateNotTrusted:
        reason = TranslateText("The server's certificate is not trusted.");
        break;
    case SmtpReason::NoEncryption:
        reason = TranslateText("The server offers no encryption, so the password was not sent.");
        break;
    case SmtpReason::NoLogin:
        reason = TranslateText("The server offers no log-in, so the email was not sent.");
        break;
    case SmtpReason::LibrarySetup:
        reason = TranslateText("The mail library refused a setting of this account, so nothing was sent.");
        break;
    case SmtpReason::MailRefused:
        // The server's reply text is preferred; when it is empty, the numeric response code is
        // shown instead.
        reason = TranslateText("The SMTP Server refused the email, so it was not sent.  The server's answer was: %1")
                     .arg(result.serverReply.isEmpty() ? QString::number(result.responseCode) : result.serverReply);
        break;
    case SmtpReason::NoAnswer:
        reason = TranslateText("The SMTP Server did not answer in time, so the email was not sent.");
        break;
    case SmtpReason::NoConfirmation:
        break;
    }
    const QString message = SmtpFailureMessage(mailer, result.failedStep);
    return reason.isEmpty() || message.isEmpty() ? message : message + QStringLiteral("\r\r") + reason;
}

namespace {

// The accounts below one account manager's key, in the order the registry
// lists them. Mail programs of this platform leave none in a registry, so
// only a filled stand-in yields any.
void readAccountManagerAccounts(const Registry &registry, const QString &base, QList<TEmailAccount> &list)
{
    // Each subkey of base is one account; its values are read by name under that subkey.
    for (const QString &name : registry.subKeyNames(RegistryRoot::CurrentUser, base)) {
        const QString key = base + name;
        auto value = [&](const char *valueName) {
            return registry.readString(RegistryRoot::CurrentUser, key, QLatin1String(valueName));
        };
        TEmailAccount account;
        account.SenderAddress = value("SMTP Email Address");
        if (account.SenderAddress.isEmpty())
            continue;
        account.SmtpServer = value("SMTP Server");
        bool whole = false;
        // A missing port, or one that is not a whole number, becomes 25; " 587 " trims to 587.
        const int port = value("SMTP Port").trimmed().toInt(&whole);
        account.SmtpPort = whole ? port : 25;
        account.AccountName = value("Account Name");
        account.DisplayName = value("SMTP Display Name");
        // Accounts with no server, or with the one excluded account name, are left out.
        if (account.SmtpServer.isEmpty() || account.AccountName == QLatin1String("Symantec Fax Starter Edition"))
            continue;
        list << account;
    }
}

} // namespace

bool FindSystemEmailAccounts(QList<TEmailAccount> &list)
{
    // Reads two account manager locations under the current user and appends to list without
    // clearing it; the second location is read only when both its key and its accounts subkey
    // exist.
    const Registry &registry = Registry::instance();
    const QString outlook = QStringLiteral("software\\microsoft\\office\\outlook\\omi account manager\\accounts\\");
    if (registry.keyExists(RegistryRoot::CurrentUser, outlook))
        readAccountManagerAccounts(registry, outlook, list);
    const QString manager = QStringLiteral("software\\microsoft\\internet account manager");
    const QString managerAccounts = manager + QStringLiteral("\\accounts\\");
    if (registry.keyExists(RegistryRoot::CurrentUser, manager)
        && registry.keyExists(RegistryRoot::CurrentUser, managerAccounts))
        readAccountManagerAccounts(registry, managerAccounts, list);
    // Always returns true, so only an empty list shows that nothing was found.
    return true;
}
