#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct TUser;

// Sets or changes one user's password. Closing with OK leaves the new
// password in the user; the caller saves the user.
class TfrmUserManagerChangePassword : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmUserManagerChangePassword(QWidget *owner);

    TUser *User = nullptr;
    // An administrator without a password, at log-in: a password must be set.
    bool MustSet = false;

    QLabel *lblName;
    QLabel *lblCurrentPassword;
    QLineEdit *txtCurrentPassword;
    QLineEdit *txtNewPassword1;
    QLineEdit *txtNewPassword2;
    QLabel *lblHint;
    QPushButton *btnChangePassword;
    QPushButton *btnHelp;
    QPushButton *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void btnChangePasswordClick();
};

// Makes an administrator who has no password set one (at log-in): a guarded
// command of host, so the password is stored under the shared lock with an
// audit row, and the others are told to read the users again. userName is
// the user's exact name in list. True when one was set and saved.
class CommandHost;
class UserList;
bool RequireAdministratorPassword(CommandHost &host, UserList &list, const QString &userName, QWidget *owner);
