/*
 * Holds what both login dialogs share: the name box, password field and buttons, a layout filled
 * with caller-given texts, and the password check against a UserList. Return in the name box moves
 * to the password field, and Return in the password field clicks OK. TfrmUserLogin fills its names
 * from a UserSession on each show and reports an accepted login back to it. ShowUserLogIn sets the
 * session and host before showing the dialog.
 */
#include "userlogin.h"

#include "core/forms/dialoghelpers.h"
#include "core/forms/usermanagerchangepassword.h"
#include "core/users/usermanagement.h"
#include "core/users/usersession.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

UserLoginBase::UserLoginBase(QWidget *owner)
    : QDialog(owner)
{
    cboUsername = new QComboBox(this);
    cboUsername->setObjectName(QStringLiteral("cboUsername"));
    // The dialog filters the name box's keys; see eventFilter.
    cboUsername->installEventFilter(this);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    btnOK = new QPushButton(TranslateText(QStringLiteral("OK")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnCancel = new QPushButton(TranslateText(QStringLiteral("Cancel")), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter is handled per field below, never by a default button.
    for (QPushButton *b : {btnOK, btnHelp, btnCancel})
        b->setAutoDefault(false);

    // Return in the password field goes through the OK button, so both paths run the same check.
    connect(txtPassword, &QLineEdit::returnPressed, btnOK, &QPushButton::click);
    // The lambda calls the virtual btnOKClick, so each dialog's own override runs.
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    // objectName is read at click time, so the name the subclass set after this constructor
    // selects the help page.
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

// Each subclass calls this once from its constructor, after its own setup. The layout is installed
// on the dialog itself.
void UserLoginBase::buildLayout(const QString &heading, const QString &instruction, const QString &nameLabel)
{
    auto *layout = new QVBoxLayout(this);
    auto *headingLabel = new QLabel(heading, this);
    QFont bold = headingLabel->font();
    bold.setBold(true);
    headingLabel->setFont(bold);
    layout->addWidget(headingLabel);
    auto *instructionLabel = new QLabel(instruction, this);
    instructionLabel->setWordWrap(true);
    layout->addWidget(instructionLabel);
    auto *form = new QFormLayout;
    form->addRow(nameLabel, cboUsername);
    form->addRow(TranslateText(QStringLiteral("Password:")), txtPassword);
    layout->addLayout(form);
    auto *hint = new QLabel(TranslateText(QStringLiteral("If you have not set a Password, leave it blank and press OK.")), this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
}

bool UserLoginBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == cboUsername && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The key is consumed, so Return in the name box never reaches the dialog or its buttons.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtPassword->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void UserLoginBase::reject()
{
    // Escape ends with mrCancel rather than QDialog::Rejected, so callers comparing against mrOk
    // see the same code as for the Cancel button.
    done(mrCancel);
}

bool UserLoginBase::checkLogIn(UserList &users, const char *notFoundText, bool administrator)
{
    TUser *user = nullptr;
    // The outcome of the check decides the case. user is filled in for an accepted login and read
    // below.
    switch (CheckUserPassword(users, cboUsername->currentText(), txtPassword->text(), &user, administrator)) {
    case LogInCheck::NotFound:
        ShowInfoMessage(TranslateText(QLatin1String(notFoundText)));
        return false;
    case LogInCheck::WrongPassword:
        ShowInfoMessage(TranslateText(QStringLiteral("An error occurred while validating your Password.  Please try again.")));
        // The chosen name is kept, and focus returns to the password for another try.
        txtPassword->setFocus();
        return false;
    case LogInCheck::Accepted:
        break;
    }
    // A database that can only be read could not store the password: asking
    // for one would only end in a failed write.
    if (user->Administrator && user->UserPassword.isEmpty() && users.databaseWritable())
        return Host && RequireAdministratorPassword(*Host, users, user->UserName, this);
    return true;
}

TfrmUserLogin::TfrmUserLogin(QWidget *owner)
    : UserLoginBase(owner)
{
    setObjectName(QStringLiteral("TfrmUserLogin"));
    setWindowTitle(TranslateText(QStringLiteral("User Login")));
    btnCancel->setObjectName(QStringLiteral("btnExitProgram"));
    buildLayout(TranslateText(QStringLiteral("To continue, please log in.")),
                TranslateText(QStringLiteral("Please select your Name and enter your Password to continue.")),
                TranslateText(QStringLiteral("Name:")));
    // Unlike the administrator dialog, this one never refuses a close.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

void TfrmUserLogin::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmUserLogin::FormShow()
{
    cboUsername->clear();
    if (Session) {
        const UserList &users = Session->Users();
        cboUsername->addItems(users.visibleUserNames());
        QString preselect = Session->LastLoggedInName;
        // An exact, case-sensitive match is required. If the last name is empty or missing from
        // the list, the last visible administrator is used instead. Example: "Ann" is absent and
        // the administrators are ["X","Y"], so "Y" is preselected.
        if (preselect.isEmpty() || cboUsername->findText(preselect, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) {
            const QStringList admins = users.visibleAdministratorNames();
            preselect = admins.isEmpty() ? QString() : admins.last();
        }
        // With no administrators, preselect stays empty, findText gives -1 and no name is
        // selected.
        cboUsername->setCurrentIndex(cboUsername->findText(preselect, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    }
    txtPassword->clear();
    // Focus goes to the password, since a name is usually preselected. raise and activateWindow
    // bring the dialog to the front.
    txtPassword->setFocus();
    raise();
    activateWindow();
}

void TfrmUserLogin::btnOKClick()
{
    if (cboUsername->currentIndex() < 0) {
        ShowInfoMessage(TranslateText(QStringLiteral("Please select a User before continuing.")));
        return;
    }
    // Without a session, OK does nothing and the dialog stays open.
    if (!Session)
        return;
    // administrator is left at its default here, so any visible user may log in.
    if (!checkLogIn(Session->Users(), "PROGRAM_NAME was unable to locate your User Information.  Please contact "
                                      "Support for more information."))
        return;
    // The session is told about the accepted name before the dialog ends with mrOk.
    Session->logInAccepted(cboUsername->currentText());
    done(mrOk);
}

bool ShowUserLogIn(UserSession &session, QWidget *owner)
{
    // The session and the host taken from it are set before the dialog is shown. The result is
    // true only for mrOk.
    return ShowFormModal<TfrmUserLogin>(owner, [&](TfrmUserLogin &form) {
               form.Session = &session;
               form.Host = &session.host();
           })
        == mrOk;
}
