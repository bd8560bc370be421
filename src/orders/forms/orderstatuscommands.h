#pragma once

class OrderCommandHost;

// The commands that change the selected order's status without the wizard.
// Each is a guarded command: the refusals that need no lock, then
// GuardedCommand (the edit right, the reload check, the shared lock), then
// the question, then one short transaction; the screen is read again from
// what is stored, and the update notice is written only when something was.
// The supplier e-mail that cancelling, restoring and deleting offer comes
// after the change is stored (orderstatusseams.h). The main window's command
// table refuses them while no order is selected.

// "Place On-Hold...": a purchase order that is neither completed nor
// cancelled.
void OrderOnHoldClick(OrderCommandHost &host);
// "Remove from On-Hold...": the hold date stays.
void RemoveOrderOnHoldClick(OrderCommandHost &host);
// "Cancel...": cancelled now and no longer on hold; the cancellation e-mail
// is then offered, and its sending is recorded.
void CancelOrderClick(OrderCommandHost &host);
// "Restore...": no longer cancelled (a hold cleared by the cancel stays
// cleared); the reinstatement e-mail is then offered.
void RestoreOrderClick(OrderCommandHost &host);
// "Delete...": the order, its lines and their chart rows go (memos and
// logged e-mails stay); the cancellation e-mail is then offered.
void DeleteOrderClick(OrderCommandHost &host);

// Binds the commands above by their names in the command table.
void InstallOrderStatusCommands(OrderCommandHost &host);
