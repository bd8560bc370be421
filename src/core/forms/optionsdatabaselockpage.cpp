#include "core/forms/optionsdatabaselockpage.h"

#include "core/commandhost.h"
#include "core/forms/optionsparts.h"
#include "core/lock/lockfiles.h"
#include "core/lock/shareddatabase.h"
#include "core/messages.h"
#include "core/translation.h"

#include <QPushButton>

OptionsDatabaseLockPage::OptionsDatabaseLockPage()
    : OptionsPage("tabGeneral_DatabaseLock", "Database Lock")
{
    btnRemoveDatabaseLock = OptionsParts::buttonPage(this, "btnRemoveDatabaseLock", "Remove Database Lock");
    connect(btnRemoveDatabaseLock, &QPushButton::clicked, this, &OptionsDatabaseLockPage::btnRemoveDatabaseLockClick);
}

void OptionsDatabaseLockPage::setHost(CommandHost *host)
{
    host_ = host;
    btnRemoveDatabaseLock->setEnabled(host_ != nullptr);
}

void OptionsDatabaseLockPage::btnRemoveDatabaseLockClick()
{
    if (!host_)
        return;
    if (ShowTaskMessage(QStringLiteral("Do you wish to remove the Database Lock?\r\n\r\n\r\n")
                            + TranslateText(QStringLiteral("Please note that you may encounter errors if you remove the "
                                                           "Database Lock while another user is using PROGRAM_NAME.")),
                        IconInformation, ButtonYes | ButtonNo)
        != mrYes)
        return;
    switch (host_->sharedDatabase().RemoveDatabaseLock()) {
    case LockReleased:
        ShowTaskMessage(TranslateText(QStringLiteral("Database Lock released successfully.")), IconInformation, ButtonOk);
        break;
    case LockNotFound:
        ShowTaskMessage(TranslateText(QStringLiteral("The Database Lock could not be found.")), IconInformation, ButtonOk);
        break;
    default:
        ShowTaskMessage(TranslateText(QStringLiteral("Database Lock could not be released.  Please restart PROGRAM_NAME "
                                                     "and try again.  If the problem continues please contact Support.")),
                        IconError, ButtonOk);
        break;
    }
}
