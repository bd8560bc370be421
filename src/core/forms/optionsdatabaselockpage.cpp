/*
 * Builds the Database Lock page: one button that removes the shared database's lock once the user
 * agrees. setHost supplies the host whose shared database is used, and the button is enabled only
 * while there is one. On a click, holderFacts asks that database for the current holder. It turns
 * the name, action and process state into sentences for the question. The result of
 * RemoveDatabaseLock then picks one of three closing messages.
 */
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
    // A null host disables the button, and the click handler also returns at once without one.
    btnRemoveDatabaseLock->setEnabled(host_ != nullptr);
}

namespace {

// What can be told of the lock's holder, in whole sentences; empty when there
// is no lock to tell of.
QString holderFacts(const SharedDatabase &shared)
{
    LockHolder holder;
    // A false result means there is no lock to describe, and the question then leaves the facts
    // out.
    if (!shared.CurrentLockHolder(holder))
        return {};
    // An empty user name is shown as "Another User". The sentence with the action is used only
    // when an action was recorded.
    const QString name = holder.userName.isEmpty() ? TranslateText("Another User") : holder.userName;
    QString facts = holder.action.isEmpty()
        ? TranslateText("The Database Lock is held by %1.").arg(name)
        : TranslateText("The Database Lock is held by %1 for \"%2\".").arg(name, holder.action);
    facts += QStringLiteral("\r\n");
    // A machine left unnamed cannot be named either.
    const LockHolderProcess process = holder.process == LockHolderProcess::OtherMachine && holder.machine.isEmpty()
        ? LockHolderProcess::NotRecorded
        : holder.process;
    // Each process state adds one sentence after a line break; for example, Ended says the lock
    // was left behind.
    switch (process) {
    case LockHolderProcess::ThisProgram:
        facts += TranslateText("It was taken by this program itself.");
        break;
    case LockHolderProcess::Running:
        facts += TranslateText("Its program is still running on this computer.");
        break;
    case LockHolderProcess::Ended:
        facts += TranslateText("Its program is no longer running, so the lock was left behind.");
        break;
    case LockHolderProcess::OtherMachine:
        facts += TranslateText("It was taken on the computer \"%1\": whether its program is still running cannot be "
                               "told from here.")
                     .arg(holder.machine);
        break;
    case LockHolderProcess::NotRecorded:
        facts += TranslateText("Whether its program is still running cannot be told.");
        break;
    }
    return facts;
}

} // namespace

void OptionsDatabaseLockPage::btnRemoveDatabaseLockClick()
{
    if (!host_)
        return;
    QString question = TranslateText(QStringLiteral("Do you wish to remove the Database Lock?")) + QStringLiteral("\r\n\r\n");
    // The facts, when there are any, sit between the question and the warning, each block followed
    // by a blank line.
    if (const QString facts = holderFacts(host_->sharedDatabase()); !facts.isEmpty())
        question += facts + QStringLiteral("\r\n\r\n");
    question += QStringLiteral("\r\n")
        + TranslateText(QStringLiteral("Please note that you may encounter errors if you remove the Database Lock while "
                                       "another user is using PROGRAM_NAME."));
    // Any answer other than Yes leaves the lock untouched and shows nothing further.
    if (ShowTaskMessage(question, IconInformation, ButtonYes | ButtonNo) != mrYes)
        return;
    // LockReleased and LockNotFound each get an information message; every other result gets the
    // error message asking for a restart.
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
