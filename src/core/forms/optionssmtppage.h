#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QLabel;
class QLineEdit;
struct TEmailAccountSettings;

// SMTP Server Settings of the account the Email Accounts page has selected:
// that page shows an account here and takes it back.
class OptionsSmtpPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsSmtpPage();

    void showAccount(const TEmailAccountSettings &a);
    // The server and log-in as shown; the port is taken apart (portText()),
    // since its text may be refused.
    void readAccount(TEmailAccountSettings &shown) const;
    QString portText() const;

    QLabel *lblSelectedEmailAccount = nullptr;
    QLineEdit *txtSMTPServer = nullptr, *txtSMTPPort = nullptr, *txtSMTPUsername = nullptr, *txtSMTPPassword = nullptr;
    QCheckBox *chkSMTPAuthentication = nullptr;

private:
    void chkSMTPAuthenticationClick();
};
