#pragma once

class WindowCommandHost;

// "Import Suppliers from .CSV...": as an administrator, with the shared lock.
void ImportSuppliersClick(WindowCommandHost &host);

// "Import Products...": as an administrator, with the shared lock.
void ImportProductsClick(WindowCommandHost &host);

// Binds the import commands of the main window.
void InstallImportCommands(WindowCommandHost &host);
