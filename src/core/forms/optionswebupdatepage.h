#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Web Update: the weekly check, the proxy it goes through, and switching the
// web update off.
class OptionsWebUpdatePage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsWebUpdatePage();

    void load(const TSettings &s) override;
    // The proxy port: a text that is no number may be replaced by the default.
    bool validate() override;
    void saveBeforeSampleOrders(TSettings &s) override;

    void UpdateProxyControls();

    QCheckBox *chkWeeklyWebUpdateCheck = nullptr, *chkUseProxyServer = nullptr, *chkDisableWebUpdate = nullptr;
    QLineEdit *txtProxyServer = nullptr, *txtProxyPort = nullptr, *txtProxyAccountName = nullptr,
              *txtProxyPassword = nullptr;
    QLabel *lblProxyServer = nullptr, *lblProxyPort = nullptr, *lblProxyAccountName = nullptr,
           *lblProxyPassword = nullptr, *lblProxyInfo = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void txtProxyPortKeyPress();
};
