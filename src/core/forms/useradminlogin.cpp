/*
 * An administrator login dialog built on UserLoginBase. Each show refills the name box with the
 * visible administrator names, preselects one and clears the password. OK checks the password
 * through checkLogIn as an administrator and remembers the name. closingByButton_ separates closes
 * the dialog chose (OK, Cancel, Escape, no administrators) from any other close, which closeEvent
 * refuses with a message.
 */
#include "useradminlogin.h"

#include "core/appglobals.h"
#include "core/commandhost.h"
#include "core/forms/dialoghelpers.h"
#include "core/users/userlist.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

TfrmUserAdminLogin::TfrmUserAdminLogin(QWidget *owner)
    : UserLoginBase(owner)
{
    setObjectName(QStringLiteral("TfrmUserAdminLogin"));
    setWindowTitle(TranslateText(QStringLiteral("User Administrator Login")));
    buildLayout(TranslateText(QStringLiteral("To continue, please log in as an Administrator.")),
                TranslateText(QStringLiteral("Please select a User Administrator and enter their Password to continue.")),
                TranslateText(QStringLiteral("Administrator:")));
    // The flag marks this close as chosen, so closeEvent lets it pass.
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        closingByButton_ = true;
        done(mrCancel);
    });
}

void TfrmUserAdminLogin::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmUserAdminLogin::FormShow()
{
    // The flag is cleared on every show, so a dialog shown again starts by refusing stray closes.
    closingByButton_ = false;
    cboUsername->clear();
    if (Users)
        cboUsername->addItems(Users->visibleAdministratorNames());
    // The administrator who last logged in on this computer, else the only
    // one; with several and none remembered, the user chooses.
    int preselected = cboUsername->findText(App().Settings.LastAdministrator, Qt::MatchFixedString);
    if (preselected < 0 && cboUsername->count() == 1)
        preselected = 0;
    cboUsername->setCurrentIndex(preselected);
    txtPassword->clear();
    cboUsername->setFocus();
    if (cboUsername->count() == 0) {
        // Told once the window is up, then closed as cancelled.
        QMetaObject::invokeMethod(
            this,
            [this] {
                ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME was unable to locate a User Administrator.  "
                                                             "Please contact Support for further information.")));
                // The flag is set so that this close is not refused like a stray one.
                closingByButton_ = true;
                done(mrCancel);
            },
            Qt::QueuedConnection);
    }
}

void TfrmUserAdminLogin::closeEvent(QCloseEvent *event)
{
    if (closingByButton_) {
        QDialog::closeEvent(event);
        return;
    }
    // Ignoring the event keeps the dialog open until OK, Cancel or Escape is used.
    event->ignore();
    ShowInfoMessage(TranslateText(QStringLiteral("Please select an Administrator User's Password or Cancel to continue.")));
}

void TfrmUserAdminLogin::reject()
{
    // Escape is the Cancel button's key.
    closingByButton_ = true;
    // The base class ends the dialog with mrCancel.
    UserLoginBase::reject();
}

void TfrmUserAdminLogin::btnOKClick()
{
    if (cboUsername->currentIndex() < 0) {
        ShowInfoMessage(TranslateText(QStringLiteral("Please select a User Administrator before continuing.")));
        return;
    }
    // Without a user list, OK does nothing and the dialog stays open.
    if (!Users)
        return;
    if (!checkLogIn(*Users,
                    "PROGRAM_NAME was unable to locate your User Administrator Information.  Please contact Support "
                    "for more information.",
                    true))
        return;
    // Kept in this computer's settings, not in the shared database: another
    // computer has its own administrator.
    App().Settings.LastAdministrator = cboUsername->currentText();
    // Without a host, the name is kept only in the in-memory settings.
    if (Host)
        Host->saveSettings();
    closingByButton_ = true;
    done(mrOk);
}

bool ShowAdministratorLogIn(CommandHost &host, UserList &users, QWidget *owner)
{
    // Users and Host are set before the dialog is shown, because FormShow and OK read them. The
    // result is true only for mrOk.
    return ShowFormModal<TfrmUserAdminLogin>(owner, [&](TfrmUserAdminLogin &form) {
               form.Users = &users;
               form.Host = &host;
           })
        == mrOk;
}
