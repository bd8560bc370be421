#pragma once

#include "core/forms/userlogin.h"

// Asks for an administrator's password before an administrative command.
class TfrmUserAdminLogin : public UserLoginBase
{
    Q_OBJECT
public:
    explicit TfrmUserAdminLogin(QWidget *owner);

    UserList *Users = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void btnOKClick() override;
    void reject() override;

private:
    void FormShow();
    bool closingByButton_ = false;
};

// Asks for an administrator's password; true when one was given. host
// stores a password set at this log-in.
bool ShowAdministratorLogIn(CommandHost &host, UserList &users, QWidget *owner);
