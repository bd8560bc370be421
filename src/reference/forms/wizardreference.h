#pragma once

// Gives the order wizard what it needs of the reference data: the suppliers,
// delivery addresses, department codes, currencies and purchasers, and the
// supplier, delivery address and department code dialogs that its first
// step opens.
void InstallWizardReferenceSeams();
