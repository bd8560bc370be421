#pragma once

class OrderCommandHost;

// View and Print of the selected order or quote request: its order document
// (the layout the settings choose) in the report preview or on the printer.
// Each holds the shared database while it runs, and changes nothing.

// Shows the selected order's document in the preview. With takeLock it is a
// command of its own (the reload check and the lock), which the main
// window's command table refuses while no order is selected; without, the
// caller holds the lock already.
void PreviewOrder(OrderCommandHost &host, bool takeLock);
// Prints the selected order's document after the print set-up. The default
// printer is checked before the selection.
void PrintOrder(OrderCommandHost &host);

// Binds View and Print of the order menus, toolbar and pop-up menu.
void InstallOrderDocumentCommands(OrderCommandHost &host);
