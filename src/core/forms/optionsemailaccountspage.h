#pragma once

#include "core/forms/optionspage.h"
#include "core/optionsrules.h"

class OptionsSmtpPage;
class QCheckBox;
class QComboBox;
class QLineEdit;

// Email Accounts: the three sending accounts, edited in a working copy that
// Save hands back. The account chosen here is also the one the SMTP Server
// Settings page shows, so this page fills and reads that one too.
class OptionsEmailAccountsPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit OptionsEmailAccountsPage(OptionsSmtpPage *smtp);

    void load(const TSettings &s) override;
    // The account shown, into the working copy: a refused port keeps the
    // copy as it was.
    bool validate() override;
    void save(TSettings &s) override;

    void ShowEmailAccount(int n);
    bool StoreEmailAccount(int n);
    void RefreshEmailAccountList();
    // The account whose values the account controls show (1 to 3).
    int currentAccount() const { return currentAccount_; }
    // The working copy of the three accounts.
    const TEmailAccountsWorkingCopy &workingAccounts() const { return accounts_; }

    QComboBox *cboEmailAccounts = nullptr;
    QLineEdit *txtAccountName = nullptr, *txtUserEmail = nullptr, *txtUserName = nullptr;
    QCheckBox *chkUseEmailAccountAsDefault = nullptr;

private:
    void cboEmailAccountsChange(int index);
    void chkUseEmailAccountAsDefaultClick(bool checked);

    OptionsSmtpPage *smtp_;
    TEmailAccountsWorkingCopy accounts_;
    int currentAccount_ = 1;
    bool filling_ = false;
};
