#pragma once

#include "orders/forms/wizarddriver.h"

class OrderDocuments;
class OrderItemsReference;

// How the order commands run the wizard: the reference data it reads and
// steps 2 and 4. The command host carries the program's; a test may put in
// its own data, or a step of its own in place of the program's.
struct OrderWizardSetup {
    OrderWizardSetup();

    OrderReferenceData *referenceData;
    OrderItemsReference *itemsData;
    // Empty: the program's step (ItemsStepFactory, SummaryStepFactory).
    WizardStepFactory itemsStep;
    WizardStepFactory summaryStep;
    // How long the authorisation offered after a new order waits before it
    // clicks the stage, so that the user sees the new order selected first.
    int stageClickDelayMs = 500;
};

// Step 2, the items with their prices, taxes and charges, over data.
WizardStepFactory ItemsStepFactory(OrderItemsReference &data);
// Step 4, the summary whose Finish writes the order and then asks the
// documents for its PDF and preview; after a successful write the working
// order carries its new OrderID.
WizardStepFactory SummaryStepFactory(OrderDocuments &documents);
