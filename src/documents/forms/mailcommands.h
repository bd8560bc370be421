#pragma once

class OrderCommandHost;

// Binds the sent-mail commands and the all-mail grid's click of the main
// window, and lets the account guard open the options.
void InstallMailCommands(OrderCommandHost &host);

// After a mail about an order: the selected order's memos and both sent-mail
// grids of the main window are read again.
void RefreshAfterOrderMail(OrderCommandHost &host);
