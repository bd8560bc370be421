#pragma once

#include "core/settings.h"
#include "documents/mail/smtpsender.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

// The three sending accounts of the settings, the guard every mail command
// runs first, and the texts the sending sequence shows.

// Account n (1 to 3) has a server, a port of 0 or more, a sender address and a
// sender name. Any other n is never configured.
bool IsEmailAccountConfigured(const TSettings &settings, int account);

// The first account marked as default, or 0 when none is (the problem report's
// account; 0 is never configured).
int DefaultEmailAccount(const TSettings &settings);
// The account made current at start-up: the default one, else account 1.
int StartupEmailAccount(const TSettings &settings);

// The copy of an account that a mail window takes when it is prepared and
// keeps while it is open.
struct TEmailAccountCopy {
    int Account = 0;
    QString AccountName;
    QString FromName;
    QString FromAddress;
    QString BccAddress;   // the sender's own address, logged in the BCC column
    QString SMTPServer;
    int SMTPPort = 25;
    bool Authenticate = false;
    QString UserName;
    QString Password;     // never logged or shown
    QString UserCC;
    int AnswerTimeoutSeconds = 60;
};
TEmailAccountCopy TakeEmailAccountCopy(const TSettings &settings, int account);
// Server, port, sender name and address are filled in (port 0 or more).
bool IsAccountCopyConfigured(const TEmailAccountCopy &copy);
// What the sender needs of the copy: implicit TLS on port 465, STARTTLS on
// any other port; caFile as SmtpServer::caFile.
SmtpServer SmtpServerFor(const TEmailAccountCopy &copy, const QString &caFile = QString());
// Sender name + "<" + address + ">", as the log's From column holds it.
QString LoggedFrom(const TEmailAccountCopy &copy);

// The current account of a running program and the questions around it.
// The options dialog belongs to the windows: a user who wants to configure
// the account now is announced by optionsWanted, whose receiver opens the
// options (modal) and returns when they closed.
class EmailAccountSelection : public QObject
{
    Q_OBJECT
public:
    explicit EmailAccountSelection(const TSettings &settings)
        : settings_(settings)
    {
    }

    int current() const { return current_; }

    // Tells of every choice of an account, made or refused, so that the
    // account menus put their check marks back on the current account.
    void announce() { emit selectionMade(); }

    // Makes account n current when force is set or it is configured; else
    // asks whether to open the options and leaves the current account as it
    // was. True when n became current.
    bool SelectEmailAccount(int account, bool force);
    // At start-up (selectDefault) the default account without the check;
    // after the options closed, the current account tested again.
    void RefreshEmailAccountItems(bool selectDefault);
    // The guard of every mail command: true when mailing may go on.
    bool EnsureEmailAccountConfigured();

signals:
    void selectionMade();
    // The user asked to configure the e-mail options now.
    void optionsWanted();

private:
    const TSettings &settings_;
    int current_ = 1;
};

// The caption of account n's menu items and labels: its name, or while it
// has none the built-in caption, so that no item is ever blank.
QString EmailAccountCaption(const TSettings &settings, int account);

// The top bar's e-mail picture with name drawn where the previous name was:
// the strip under the name is first painted over with the plain strip below
// it, and a name that would come within 5 pixels of the right edge is cut.
QImage DrawEmailAccountName(const QImage &picture, const QString &name);

// The lines plain mails end with: two empty lines, name and company (always),
// then each filled address, telephone, fax, e-mail and web line; CR LF ends.
QString SenderBlock(const TSettings &settings);
// A mail text with the sender block after its last line, as a text area holds
// them: two empty lines stand between the text and the name. An empty text
// gives the block alone.
QString WithSenderBlock(const QString &text, const TSettings &settings);

// The five mailers and what differs between them.
enum class Mailer { OrderEmail, PlainEmail, Database, Ideas, ProblemReport };

// The X-Mailer text: the product name, version and build.
QString MailAgentText(Mailer mailer);
// Bytes the progress bar waits for before it moves (0: no progress shown).
qint64 MailProgressStep(Mailer mailer);
// The message for a failed step of the sequence (translated).
QString SmtpFailureMessage(Mailer mailer, SmtpStep step);
// The same for a failed send, followed by its reason where one is known; a
// cancelled send, and a mail whose answer never came, get a message of their
// own that says whether the mail may have gone.
QString SmtpFailureMessage(Mailer mailer, const SmtpResult &result);

// An account left by another mail program, offered by the start-up wizard.
struct TEmailAccount {
    QString AccountName;
    QString DisplayName;
    QString SenderAddress;
    QString SmtpServer;
    qint32 SmtpPort = 25;
};
// Appends the usable accounts the registry stand-in holds; always true.
bool FindSystemEmailAccounts(QList<TEmailAccount> &list);
