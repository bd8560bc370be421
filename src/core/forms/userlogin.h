#pragma once

#include <QDialog>

class CommandHost;
class QComboBox;
class QLineEdit;
class QPushButton;
class UserList;
class UserSession;

// Shared by the two log-in windows: a name chosen from a list, a password,
// Enter moving from the name to the password and from there to OK.
class UserLoginBase : public QDialog
{
    Q_OBJECT
public:
    explicit UserLoginBase(QWidget *owner);

    QComboBox *cboUsername;
    QLineEdit *txtPassword;
    QPushButton *btnOK;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    // Stores the password an administrator without one must set.
    CommandHost *Host = nullptr;

protected:
    void buildLayout(const QString &heading, const QString &instruction, const QString &nameLabel);
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape and the window's close box count as Cancel.
    void reject() override;
    // Checks the chosen name and password; on success an administrator
    // without a password sets one first, unless the database can only be
    // read. True when the log-in holds.
    bool checkLogIn(UserList &users, const char *notFoundText, bool administrator = false);
    virtual void btnOKClick() = 0;
};

// The log-in of a user for the session.
class TfrmUserLogin : public UserLoginBase
{
    Q_OBJECT
public:
    explicit TfrmUserLogin(QWidget *owner);

    UserSession *Session = nullptr;
    QPushButton *&btnExitProgram = btnCancel;

protected:
    void showEvent(QShowEvent *event) override;
    void btnOKClick() override;

private:
    void FormShow();
};

// Shows the log-in window for the session; true when a user logged in.
bool ShowUserLogIn(UserSession &session, QWidget *owner);
