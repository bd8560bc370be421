#pragma once

#include "orders/orderwizard.h"

#include <functional>
#include <memory>

class QWidget;

// One step of the order wizard as its driver runs it: a modal dialog that
// ends with 6 to go on, 2 to abandon the wizard and anything else to go back
// one step. A step is made the first time the wizard reaches it and lives
// until the end of the run, so going back shows it again as the user left it.
class WizardStep
{
public:
    virtual ~WizardStep() = default;
    virtual int exec() = 0;
    // False when no step follows this one in this build: its Next is then
    // disabled, since nothing could write the order.
    virtual void setNextAvailable(bool) {}
};

// Makes a step over owner for the run's working order, with the step's mode
// flags as the command's row of the wizard's table gives them.
using WizardStepFactory =
    std::function<std::unique_ptr<WizardStep>(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes)>;

// What the order wizard asks of the parts of the program above the orders:
// the reference data and the reference dialogs of step 1 (filled by the
// reference subsystem when it installs its commands), and the items step
// and the summary step. An empty dialog entry leaves its button or list
// entry disabled. Without the items step the wizard goes from step 1
// straight to the chart step and back; without the summary step the chart
// step's Next stays disabled, so no order can be finished.
struct OrderWizardSeams {
    // Required to run the wizard.
    OrderReferenceData *referenceData = nullptr;

    // "New Supplier...": true when a supplier was added.
    std::function<bool(QWidget *owner)> addSupplier;
    // "Edit Supplier...": the supplier of that key.
    std::function<void(QWidget *owner, int supplierID)> editSupplier;
    // "Manage Suppliers...".
    std::function<void(QWidget *owner)> manageSuppliers;
    // "Edit this list." of the delivery addresses and of the department codes.
    std::function<void(QWidget *owner)> manageDeliveryAddresses;
    std::function<void(QWidget *owner)> manageDepartmentCodes;

    // Step 2, the items with their prices, taxes and charges.
    WizardStepFactory itemsStep;
    // Step 4, the summary whose Finish writes the order; after a successful
    // write the working order carries its new OrderID.
    WizardStepFactory summaryStep;

    // How long the authorisation offered after a new order waits before it
    // clicks the stage, so that the user sees the new order selected first.
    int stageClickDelayMs = 500;
};

// The one set of seams of the program.
OrderWizardSeams &WizardSeams();

// Fills the items and summary seams that no subsystem filled with
// placeholder pages: the items page passes the order on unchanged, the
// summary page offers Back and Cancel but no Finish, so a wizard run without
// the reference subsystem never writes a half order. Seams already filled
// are left alone.
void InstallStandInWizardSteps();
