#pragma once

class OrderCommandHost;

// Binds the order list's commands of the main window: the sort items (one
// choice, stored in the settings) and the two hide items.
void InstallOrderCommands(OrderCommandHost &host);
