#pragma once

class OrderCommandHost;

// Binds the order list's commands of the main window: the sort items (one
// choice, stored in the settings), the two hide items, the archive of the
// order PDF files and the commands that make orders with the wizard
// (ordercreationcommands.h).
void InstallOrderCommands(OrderCommandHost &host);
