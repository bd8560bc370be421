#pragma once

class OrderCommandHost;

// Binds "Send Database to Support..." of the Help menu.
void InstallDatabaseMailCommands(OrderCommandHost &host);
