#include "databasemailcommands.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/lock/guardedcommand.h"
#include "documents/forms/emaildatabase.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/mail/mailaccounts.h"
#include "orders/forms/ordercommandhost.h"

#include <QPlainTextEdit>

namespace {

// No guard and no lock: the command changes no order data, and its one write
// (the sent-mail row) is a single statement. Other computers sharing the
// database go on working; the copy mailed is the last committed state.
void tbiEmailOrdersDatabaseClick(OrderCommandHost &host)
{
    if (RefusedForDamage(host))
        return;
    if (!CurrentEmailAccounts().EnsureEmailAccountConfigured())
        return;
    TfrmEmailDatabase window(App().Settings, TdmOrders::dbKavelund(), host.hostWindow());
    window.memoFeatureRequestText->setPlainText(SenderBlock(App().Settings));
    window.PrepareDatabaseEmail();
    ModalDialogScope modal;
    window.exec();
}

} // namespace

void InstallDatabaseMailCommands(OrderCommandHost &host)
{
    host.bindCommand(QStringLiteral("tbiEmailOrdersDatabase"), [&host] { tbiEmailOrdersDatabaseClick(host); });
}
