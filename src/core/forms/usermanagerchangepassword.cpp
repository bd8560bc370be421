/*
 * Runs the window that sets or changes one user's password, and the guarded path that makes an
 * administrator without a password set one. FormShow resets the fields each time the window opens
 * and hides the current-password field when MustSet is on. btnChangePasswordClick passes the three
 * fields to ChangeUserPassword, and only an accepted result closes the window with mrOk.
 * RequireAdministratorPassword opens the window with MustSet inside a GuardedCommand, then saves
 * the user in a transaction and restores the user's earlier columns if any step fails.
 */
#include "usermanagerchangepassword.h"

#include "core/database/transactionscope.h"
#include "core/forms/dialoghelpers.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/users/usermanagement.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A masked password field whose object name is taken from name.
QLineEdit *passwordEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}
}

TfrmUserManagerChangePassword::TfrmUserManagerChangePassword(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmUserManagerChangePassword"));
    setWindowTitle(TranslateText(QStringLiteral("Change User Password")));
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    // Plain text, so a user name is shown exactly as typed and is never read as markup.
    lblName->setTextFormat(Qt::PlainText);
    txtCurrentPassword = passwordEdit("txtCurrentPassword", this);
    txtNewPassword1 = passwordEdit("txtNewPassword1", this);
    txtNewPassword2 = passwordEdit("txtNewPassword2", this);
    lblHint = new QLabel(this);
    lblHint->setWordWrap(true);
    btnChangePassword = new QPushButton(TranslateText(QStringLiteral("Change Password")), this);
    btnChangePassword->setObjectName(QStringLiteral("btnChangePassword"));
    btnChangePassword->setDefault(true);
    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnCancel = new QPushButton(TranslateText(QStringLiteral("Cancel")), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *form = new QFormLayout;
    form->addRow(TranslateText(QStringLiteral("Name:")), lblName);
    lblCurrentPassword = new QLabel(TranslateText(QStringLiteral("Current Password:")), this);
    form->addRow(lblCurrentPassword, txtCurrentPassword);
    // A hidden label names nothing: the field, hidden with it, keeps its name.
    txtCurrentPassword->setAccessibleName(lblCurrentPassword->text());
    form->addRow(TranslateText(QStringLiteral("New Password:")), txtNewPassword1);
    form->addRow(TranslateText(QStringLiteral("Confirm New Password:")), txtNewPassword2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnChangePassword);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblHint);
    layout->addLayout(buttons);

    connect(btnChangePassword, &QPushButton::clicked, this, &TfrmUserManagerChangePassword::btnChangePasswordClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmUserManagerChangePassword::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmUserManagerChangePassword::FormShow()
{
    // With no User the name is left blank, and OK then only shows a message.
    lblName->setText(User ? User->UserName : QString());
    txtCurrentPassword->clear();
    txtNewPassword1->clear();
    txtNewPassword2->clear();
    // Someone without a password has no current one to type.
    lblCurrentPassword->setVisible(!MustSet);
    txtCurrentPassword->setVisible(!MustSet);
    lblHint->setText(MustSet ? TranslateText(QStringLiteral("As an Administrator you must set a Password before continuing."))
                             : TranslateText(QStringLiteral("If you have not set a Password before, leave this blank.")));
    (MustSet ? txtNewPassword1 : txtCurrentPassword)->setFocus();
}

void TfrmUserManagerChangePassword::btnChangePasswordClick()
{
    if (!User) {
        ShowInfoMessage(TranslateText(QStringLiteral("Unable to access User information.")));
        return;
    }
    switch (ChangeUserPassword(*User, txtCurrentPassword->text(), txtNewPassword1->text(), txtNewPassword2->text(),
                               MustSet)) {
    // This is the only path that closes the window with mrOk; both new fields are emptied before
    // it closes.
    case PasswordChange::Accepted:
        txtNewPassword1->clear();
        txtNewPassword2->clear();
        done(mrOk);
        return;
    // Both new fields are emptied so that the pair is typed again, while the current password is
    // kept.
    case PasswordChange::Mismatch:
        txtNewPassword1->clear();
        txtNewPassword2->clear();
        txtNewPassword1->setFocus();
        return;
    // For a wrong current password every field is kept and focus returns to the current-password
    // field.
    case PasswordChange::WrongCurrent:
        txtCurrentPassword->setFocus();
        return;
    // Any other outcome keeps the fields and returns focus to the new password.
    default:
        txtNewPassword1->setFocus();
        return;
    }
}

bool RequireAdministratorPassword(CommandHost &host, UserList &list, const QString &userName, QWidget *owner)
{
    GuardedCommand cmd(host, Right::None, QLatin1String(Actions::SetAdministratorPassword));
    if (!cmd.begun())
        return false;
    // The lookup is case-sensitive, as userName is the user's exact name in list.
    TUser *user = list.findUser(userName, Qt::CaseSensitive);
    if (!user) {
        ShowInfoMessage(TranslateText(QStringLiteral("Unable to access User information.")));
        return false;
    }
    TfrmUserManagerChangePassword *form = nullptr;
    CreateFormSafe(form, owner);
    if (!form)
        return false;
    form->User = user;
    form->MustSet = true;
    // Both the columns and the Stored copy are kept, so a failed save can put the user back
    // exactly as it was before the window opened.
    const TUserColumns before = *user;
    const TUserColumns storedBefore = user->Stored;
    const int result = ShowModalAndFree(form);
    delete form; // left behind only when showing failed
    // Any result other than mrOk saves nothing and returns false.
    if (result != mrOk)
        return false;
    TransactionScope tx(list.database());
    // The steps run in order and stop at the first failure; a transaction that does not begin, a
    // refused save or a failed commit all restore the user.
    if (!tx.begun() || !list.SaveUser(*user) || !tx.commit()) {
        static_cast<TUserColumns &>(*user) = before;
        user->Stored = storedBefore;
        ShowAfterTransaction(list.database(), TranslateText(QStringLiteral("An error occurred while saving the User.")));
        return false;
    }
    // Only the users changed: nothing of the orders to read again here.
    cmd.changed(false);
    return true;
}
