#pragma once

// Gives the order wizard's items step what it needs of the reference data:
// the suppliers' products with their prices, order units, delivery prices,
// carriers and payment methods, and the product and list dialogs it opens;
// then puts the items step into the wizard.
void InstallWizardItemsSeams();
