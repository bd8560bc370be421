#pragma once

#include "exchange/contactmanager.h"

#include <functional>
#include <memory>

class WindowCommandHost;

// "Import Suppliers from .CSV...": as an administrator, with the shared lock.
void ImportSuppliersClick(WindowCommandHost &host);

// "Import Products...": as an administrator, with the shared lock.
void ImportProductsClick(WindowCommandHost &host);

// "Import Suppliers from ACT!...": as an administrator, with the shared lock.
// Does nothing when there is no contact manager.
void ImportSuppliersFromActClick(WindowCommandHost &host, const ContactManagerFactory &contactManager);

// Binds the import commands of the main window; contactManager makes the
// contact manager the ACT! import reads.
void InstallImportCommands(WindowCommandHost &host, ContactManagerFactory contactManager = {});
