/*
 * Points the order wizard's seams at the program's reference data and sets callbacks that open the
 * supplier and lookup dialogs modally over the given owner.
 */
#include "reference/forms/wizardreference.h"

#include "core/forms/dialoghelpers.h"
#include "orders/forms/wizardseams.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/supplierdialogs.h"
#include "reference/orderreferencedata.h"

namespace {

void manageLookup(QWidget *owner, LookupTable table)
{
    ShowFormModal<TfrmManageLookup>(owner, [table](TfrmManageLookup &form) { form.setTable(table); });
}

} // namespace

void InstallWizardReferenceSeams()
{
    OrderWizardSeams &seams = WizardSeams();
    seams.referenceData = &ProgramReferenceData();
    // True only if the add dialog ends with mrOk; it needs no setup.
    seams.addSupplier = [](QWidget *owner) {
        return ShowFormModal<TfrmAddACustomer>(owner, [](TfrmAddACustomer &) {}) == mrOk;
    };
    // The edit dialog's result is not passed back.
    seams.editSupplier = [](QWidget *owner, int supplierID) {
        ShowFormModal<TfrmEditACustomer>(owner, [supplierID](TfrmEditACustomer &form) { form.LoadSupplier(supplierID); });
    };
    seams.manageSuppliers = [](QWidget *owner) {
        ShowFormModal<TfrmManageCustomers>(owner, [](TfrmManageCustomers &) {});
    };
    // Both lookup seams reuse the lookup list dialog, differing only in table.
    seams.manageDeliveryAddresses = [](QWidget *owner) { manageLookup(owner, LookupTable::DeliveryAddresses); };
    seams.manageDepartmentCodes = [](QWidget *owner) { manageLookup(owner, LookupTable::DepartmentCodes); };
}
