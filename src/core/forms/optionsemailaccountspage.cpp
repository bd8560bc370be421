/*
 * Builds the Email Accounts page, which edits one of three accounts at a time in a working copy.
 * The SMTP page passed in shares the display of each account's server fields. Switching the combo
 * stores the shown fields into the account being left, then shows the chosen one. validate stores
 * the current account and restores the whole copy if that fails, and save hands the copy to the
 * settings. While filling_ is raised, the page's own widget changes do not run the change
 * handlers.
 */
#include "core/forms/optionsemailaccountspage.h"

#include "core/forms/optionsparts.h"
#include "core/forms/optionssmtppage.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

using namespace OptionsParts;

OptionsEmailAccountsPage::OptionsEmailAccountsPage(OptionsSmtpPage *smtp)
    : OptionsPage("tabEmail_EmailAccounts", "Email Accounts")
    , smtp_(smtp)
{
    auto *form = new QFormLayout;
    cboEmailAccounts = new QComboBox(this);
    cboEmailAccounts->setObjectName(QStringLiteral("cboEmailAccounts"));
    // Three empty items, one per account; RefreshEmailAccountList fills their texts by index 0 to
    // 2.
    cboEmailAccounts->addItems({QString(), QString(), QString()});
    addRow(form, "Selected Mail Account:", cboEmailAccounts);
    txtAccountName = lineEdit("txtAccountName", 255, this);
    addRow(form, "Account Name:", txtAccountName);
    chkUseEmailAccountAsDefault = checkBox("chkUseEmailAccountAsDefault", "Use this as Default Account", this);
    form->addRow(chkUseEmailAccountAsDefault);
    txtUserEmail = lineEdit("txtUserEmail", 255, this);
    addRow(form, "My E-mail Address:", txtUserEmail);
    txtUserName = lineEdit("txtUserName", 255, this);
    addRow(form, "My Name:", txtUserName);
    formPage(this, form);
    connect(cboEmailAccounts, &QComboBox::currentIndexChanged, this, &OptionsEmailAccountsPage::cboEmailAccountsChange);
    connect(chkUseEmailAccountAsDefault, &QCheckBox::toggled, this,
            &OptionsEmailAccountsPage::chkUseEmailAccountAsDefaultClick);
    // Each change to the account name is copied at once to the SMTP page's selected-account label,
    // so smtp_ must already be set here.
    connect(txtAccountName, &QLineEdit::textChanged, smtp_->lblSelectedEmailAccount, &QLabel::setText);
}

void OptionsEmailAccountsPage::load(const TSettings &s)
{
    // The first default account keeps the mark; account 1 is shown.
    accounts_ = TEmailAccountsWorkingCopy(s.EmailAccounts);
    {
        const QScopedValueRollback guard(filling_, true);
        // Done with filling_ raised, so the switch handler does not store the old fields into the
        // freshly loaded copy.
        cboEmailAccounts->setCurrentIndex(0);
    }
    // currentAccount_ is 1-based, like the account numbers, while the combo index is 0-based.
    currentAccount_ = 1;
    RefreshEmailAccountList();
    ShowEmailAccount(1);
}

bool OptionsEmailAccountsPage::validate()
{
    const TEmailAccountsWorkingCopy accountsBefore = accounts_;
    if (StoreEmailAccount(cboEmailAccounts->currentIndex() + 1))
        return true;
    // When the store is refused, accounts_ goes back to its state from before the call, so a
    // partly stored account is not kept.
    accounts_ = accountsBefore;
    return false;
}

void OptionsEmailAccountsPage::save(TSettings &s)
{
    s.EmailAccounts = accounts_.accounts();
}

void OptionsEmailAccountsPage::ShowEmailAccount(int n)
{
    const QScopedValueRollback guard(filling_, true);
    const TEmailAccountSettings &a = accounts_.account(n);
    txtAccountName->setText(a.AccountName);
    chkUseEmailAccountAsDefault->setChecked(a.AccountAsDefault);
    txtUserEmail->setText(a.YourEmail);
    txtUserName->setText(a.UserName);
    smtp_->showAccount(a);
}

bool OptionsEmailAccountsPage::StoreEmailAccount(int n)
{
    const QScopedValueRollback guard(filling_, true);
    TEmailAccountSettings shown;
    shown.AccountName = txtAccountName->text();
    shown.AccountAsDefault = chkUseEmailAccountAsDefault->isChecked();
    shown.YourEmail = txtUserEmail->text();
    shown.UserName = txtUserName->text();
    smtp_->readAccount(shown);
    // The port goes as raw text for StoreEmailAccountFields to judge; its result is what validate
    // acts on.
    return StoreEmailAccountFields(accounts_.account(n), shown, smtp_->portText());
}

void OptionsEmailAccountsPage::RefreshEmailAccountList()
{
    const QScopedValueRollback guard(filling_, true);
    const int index = cboEmailAccounts->currentIndex();
    const QStringList items = accounts_.ItemTexts();
    for (int i = 0; i < 3; ++i)
        cboEmailAccounts->setItemText(i, items.at(i));
    // Changing the item texts must not change the selection, so the index is set back under
    // filling_ and no switch is taken.
    cboEmailAccounts->setCurrentIndex(index);
}

void OptionsEmailAccountsPage::cboEmailAccountsChange(int index)
{
    // Index -1 means the combo has no current item, and nothing is stored then.
    if (filling_ || index < 0)
        return;
    const int chosen = index + 1;
    // A refused port keeps the earlier one; the switch still takes place.
    StoreEmailAccount(currentAccount_);
    // The chosen account is shown before currentAccount_ moves, so the store above wrote to the
    // account the fields came from.
    ShowEmailAccount(chosen);
    currentAccount_ = chosen;
    RefreshEmailAccountList();
}

void OptionsEmailAccountsPage::chkUseEmailAccountAsDefaultClick(bool checked)
{
    if (filling_)
        return;
    // MakeDefault gets the shown account whether the box was checked or unchecked.
    accounts_.MakeDefault(cboEmailAccounts->currentIndex() + 1);
    // The default can be moved, never removed.
    if (!checked) {
        const QScopedValueRollback guard(filling_, true);
        chkUseEmailAccountAsDefault->setChecked(true);
    }
    // The item texts are read from accounts_, so they are rebuilt after MakeDefault has changed
    // it.
    RefreshEmailAccountList();
}
