#include "core/forms/optionssmtppage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

using namespace OptionsParts;

OptionsSmtpPage::OptionsSmtpPage()
    : OptionsPage("tabEmail_SMTP", "SMTP Server Settings")
{
    auto *form = new QFormLayout;
    lblSelectedEmailAccount = new QLabel(this);
    lblSelectedEmailAccount->setObjectName(QStringLiteral("lblSelectedEmailAccount"));
    lblSelectedEmailAccount->setTextFormat(Qt::PlainText);
    form->addRow(new QLabel(QStringLiteral("Selected Mail Account:")), lblSelectedEmailAccount);
    txtSMTPServer = lineEdit("txtSMTPServer", 255, this);
    addRow(form, "SMTP Server:", txtSMTPServer);
    txtSMTPPort = lineEdit("txtSMTPPort", 10, this);
    addRow(form, "Port:", txtSMTPPort);
    chkSMTPAuthentication = checkBox("chkSMTPAuthentication", "My Server requires authentication", this);
    form->addRow(chkSMTPAuthentication);
    txtSMTPUsername = lineEdit("txtSMTPUsername", 255, this);
    addRow(form, "Account name:", txtSMTPUsername);
    txtSMTPPassword = lineEdit("txtSMTPPassword", 255, this);
    txtSMTPPassword->setEchoMode(QLineEdit::Password);
    addRow(form, "Password:", txtSMTPPassword);
    formPage(this, form);
    connect(chkSMTPAuthentication, &QCheckBox::toggled, this, &OptionsSmtpPage::chkSMTPAuthenticationClick);
}

void OptionsSmtpPage::showAccount(const TEmailAccountSettings &a)
{
    lblSelectedEmailAccount->setText(a.AccountName);
    txtSMTPServer->setText(a.SMTPServer);
    txtSMTPPort->setText(QString::number(a.SMTPPort));
    chkSMTPAuthentication->setChecked(a.SMTPAuthenticate);
    chkSMTPAuthenticationClick();
    txtSMTPUsername->setText(a.SMTPAuthenticateUsername);
    txtSMTPPassword->setText(a.SMTPAuthenticatePassword);
}

void OptionsSmtpPage::readAccount(TEmailAccountSettings &shown) const
{
    shown.SMTPServer = txtSMTPServer->text();
    shown.SMTPAuthenticate = chkSMTPAuthentication->isChecked();
    shown.SMTPAuthenticateUsername = txtSMTPUsername->text();
    shown.SMTPAuthenticatePassword = txtSMTPPassword->text();
}

QString OptionsSmtpPage::portText() const
{
    return txtSMTPPort->text();
}

void OptionsSmtpPage::chkSMTPAuthenticationClick()
{
    const bool on = chkSMTPAuthentication->isChecked();
    for (QLineEdit *edit : {txtSMTPUsername, txtSMTPPassword}) {
        edit->setEnabled(on);
        QPalette p = edit->palette();
        const QColor colour = on ? window()->palette().color(QPalette::WindowText) : QColor(192, 192, 192);
        p.setColor(QPalette::Active, QPalette::Text, colour);
        p.setColor(QPalette::Inactive, QPalette::Text, colour);
        p.setColor(QPalette::Disabled, QPalette::Text, colour);
        edit->setPalette(p);
    }
}
