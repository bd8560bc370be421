#pragma once

class OrderCommandHost;

// Binds the sent-mail commands and the all-mail grid's click of the main
// window, and lets the account guard open the options.
void InstallMailCommands(OrderCommandHost &host);
