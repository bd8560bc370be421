#pragma once

class OrderCommandHost;

// "Export to QuickBooks...": the selected purchase order as an IIF file
// chosen by the user, under the shared lock.
void ExportOrderQuickbooksClick(OrderCommandHost &host);

// Binds the Help menu's information dialogs (About, Tip of the Day, Tutorial,
// the web site) and the order pop-up's QuickBooks export, which the pop-up
// shows for purchase orders only.
void InstallInformationCommands(OrderCommandHost &host);
