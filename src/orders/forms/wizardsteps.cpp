/*
 * Supplies the order commands with the program's own reference data and the factories for wizard
 * steps 2 and 4. The setup's constructor points at the program-wide reference and item data. Each
 * factory returns a lambda that wraps a newly built form in DialogStep, capturing its data or
 * documents by reference, so these must live as long as any wizard run that uses the factory.
 */
#include "orders/forms/wizardsteps.h"

#include "orders/forms/completeorder.h"
#include "orders/forms/wizarditems.h"
#include "orders/orderitemsdata.h"
#include "orders/orderreferencedata.h"

OrderWizardSetup::OrderWizardSetup()
    : referenceData(&ProgramReferenceData())
    , itemsData(&ProgramOrderItemsData())
{
}

WizardStepFactory ItemsStepFactory(OrderItemsReference &data)
{
    return [&data](QWidget *owner, TOrderWizard &wizard, const WizardModes &modes) -> std::unique_ptr<WizardStep> {
        return std::make_unique<DialogStep<TfrmAddASubItem>>(new TfrmAddASubItem(owner, wizard, modes, data));
    };
}

WizardStepFactory SummaryStepFactory(OrderDocuments &documents)
{
    return [&documents](QWidget *owner, TOrderWizard &wizard, const WizardModes &modes) -> std::unique_ptr<WizardStep> {
        return std::make_unique<DialogStep<TfrmCompleteOrder>>(new TfrmCompleteOrder(owner, wizard, modes, documents));
    };
}
