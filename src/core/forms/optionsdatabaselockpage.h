#pragma once

#include "core/forms/optionspage.h"

class CommandHost;
class QPushButton;

// Database Lock: removes a shared-database lock left behind by a computer
// that stopped. Without a host whose lock it is the button stays disabled.
class OptionsDatabaseLockPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsDatabaseLockPage();

    void setHost(CommandHost *host);

    QPushButton *btnRemoveDatabaseLock = nullptr;

private:
    void btnRemoveDatabaseLockClick();

    CommandHost *host_ = nullptr;
};
