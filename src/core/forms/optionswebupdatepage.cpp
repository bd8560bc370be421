/*
 * Builds the Web Update options page as one form of check boxes and proxy fields, and moves its
 * values to and from TSettings. load fills every control and then sets the proxy fields' enabled
 * state from the proxy check box. The port text is checked in two places: on each typed key
 * through the page's event filter, and again in validate, which writes the adjusted text back into
 * the field before saveBeforeSampleOrders turns it into a number.
 */
#include "core/forms/optionswebupdatepage.h"

#include "core/forms/optionsparts.h"
#include "core/optionsrules.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using namespace OptionsParts;

// Every control is parented to the page and added to a single form layout. The labels returned by
// addRow are kept so that UpdateProxyControls can enable each proxy field together with its label.
OptionsWebUpdatePage::OptionsWebUpdatePage()
    : OptionsPage("tabGeneral_WebUpdate", "Web Update")
{
    auto *form = new QFormLayout;
    chkWeeklyWebUpdateCheck = checkBox("chkWeeklyWebUpdateCheck", "Check for an Update once every week", this);
    form->addRow(chkWeeklyWebUpdateCheck);
    chkUseProxyServer = checkBox("chkUseProxyServer", "Use a Proxy Server to download Web Updates", this);
    form->addRow(chkUseProxyServer);
    txtProxyServer = lineEdit("txtProxyServer", 255, this);
    lblProxyServer = addRow(form, "Server:", txtProxyServer);
    txtProxyPort = lineEdit("txtProxyPort", 10, this);
    // The page filters the port field's key events itself; see eventFilter.
    txtProxyPort->installEventFilter(this);
    lblProxyPort = addRow(form, "Port:", txtProxyPort);
    txtProxyAccountName = lineEdit("txtProxyAccountName", 255, this);
    lblProxyAccountName = addRow(form, "Account name:", txtProxyAccountName);
    txtProxyPassword = lineEdit("txtProxyPassword", 255, this);
    txtProxyPassword->setEchoMode(QLineEdit::Password);
    lblProxyPassword = addRow(form, "Password:", txtProxyPassword);
    lblProxyInfo = note("Please note that only Basic Authentication HTTP Proxy Servers are supported.");
    lblProxyInfo->setObjectName(QStringLiteral("lblProxyInfo"));
    form->addRow(lblProxyInfo);
    chkDisableWebUpdate = checkBox("chkDisableWebUpdate", "Disable Web Update", this);
    form->addRow(chkDisableWebUpdate);
    formPage(this, form);
    // Toggling the proxy box enables or disables all proxy fields and labels at once.
    connect(chkUseProxyServer, &QCheckBox::toggled, this, &OptionsWebUpdatePage::UpdateProxyControls);
    // Also while filling: a disabled web update never checks weekly.
    connect(chkDisableWebUpdate, &QCheckBox::toggled, this, [this](bool on) {
        // Only switching on acts here. Unchecking Disable Web Update leaves the weekly box as it
        // is.
        if (on)
            chkWeeklyWebUpdateCheck->setChecked(false);
    });
}

void OptionsWebUpdatePage::load(const TSettings &s)
{
    chkWeeklyWebUpdateCheck->setChecked(s.WeeklyCheck);
    // This is set after the weekly box. When it changes the box to checked, its toggled handler
    // clears the weekly box that was just loaded.
    chkDisableWebUpdate->setChecked(s.DisableWebUpdate);
    txtProxyServer->setText(s.ProxyServer);
    txtProxyPort->setText(QString::number(s.ProxyPort));
    txtProxyAccountName->setText(s.ProxyUsername);
    txtProxyPassword->setText(s.ProxyPassword);
    // setChecked emits toggled only when the state changes. The explicit call below also covers a
    // box that already held this value.
    chkUseProxyServer->setChecked(s.UseProxyServer);
    UpdateProxyControls();
}

// Works on a copy of the text that ConfirmProxyPortText may change. The copy is written back
// whatever the result, and the result is returned unchanged.
bool OptionsWebUpdatePage::validate()
{
    QString proxyPort = txtProxyPort->text();
    const bool portAccepted = ConfirmProxyPortText(proxyPort);
    txtProxyPort->setText(proxyPort);
    return portAccepted;
}

void OptionsWebUpdatePage::saveBeforeSampleOrders(TSettings &s)
{
    s.UseProxyServer = chkUseProxyServer->isChecked();
    s.ProxyServer = txtProxyServer->text();
    // The port as validate() left it.
    s.ProxyPort = ProxyPortFromText(txtProxyPort->text());
    s.ProxyUsername = txtProxyAccountName->text();
    s.ProxyPassword = txtProxyPassword->text();
    s.DisableWebUpdate = chkDisableWebUpdate->isChecked();
    s.WeeklyCheck = chkWeeklyWebUpdateCheck->isChecked();
}

// Keys that produce no text, such as arrows or Shift, skip the check. The event is always passed
// on, so this filter never swallows a key.
bool OptionsWebUpdatePage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched == txtProxyPort) {
        // The text before the key is checked; the key then goes in as typed.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty())
            txtProxyPortKeyPress();
    }
    return OptionsPage::eventFilter(watched, event);
}

void OptionsWebUpdatePage::txtProxyPortKeyPress()
{
    QString text = txtProxyPort->text();
    // An emptied field stays empty while typing. Only validate deals with it.
    if (text.isEmpty())
        return;
    ConfirmProxyPortText(text);
    // The field is rewritten only when the confirmation changed the text, so an unchanged text
    // keeps the cursor where the user left it.
    if (text != txtProxyPort->text())
        txtProxyPort->setText(text);
}

// The nine widgets below follow the proxy box. The three check boxes stay enabled.
void OptionsWebUpdatePage::UpdateProxyControls()
{
    const bool on = chkUseProxyServer->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{txtProxyServer, txtProxyPort, txtProxyAccountName,
                                                       txtProxyPassword, lblProxyServer, lblProxyPort,
                                                       lblProxyAccountName, lblProxyPassword, lblProxyInfo})
        w->setEnabled(on);
}
