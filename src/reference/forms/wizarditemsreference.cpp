/*
 * Fills the items-step seams with the program's order item data and with callbacks that open the
 * product and lookup dialogs modally, then installs the items step once every seam is set.
 */
#include "reference/forms/wizarditemsreference.h"

#include "core/forms/dialoghelpers.h"
#include "orders/forms/wizarditems.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/productdialogs.h"
#include "reference/orderitemsdata.h"

namespace {

void manageLookup(QWidget *owner, LookupTable table)
{
    ShowFormModal<TfrmManageLookup>(owner, [table](TfrmManageLookup &form) { form.setTable(table); });
}

} // namespace

void InstallWizardItemsSeams()
{
    ItemsStepSeams &seams = ItemsSeams();
    seams.data = &ProgramOrderItemsData();
    // Starts at -1 and takes the dialog's NewProductID when it finishes, before the modal call
    // returns.
    seams.addProduct = [](QWidget *owner, int supplierID) {
        int productID = -1;
        ShowFormModal<TfrmAddAProduct>(owner, [&productID, supplierID](TfrmAddAProduct &form) {
            // A supplierID of zero or less leaves the supplier unchosen.
            if (supplierID > 0)
                form.selectSupplier(supplierID);
            QObject::connect(&form, &QDialog::finished, &form, [&productID, &form] { productID = form.NewProductID; });
        });
        return productID;
    };
    // The third argument is ignored; true only if the dialog ends with mrOk.
    seams.editProduct = [](QWidget *owner, int productID, int) {
        return ShowFormModal<TfrmEditAProduct>(owner, [productID](TfrmEditAProduct &form) {
                   form.LoadProduct(productID);
               })
            == mrOk;
    };
    seams.manageProducts = [](QWidget *owner) {
        ShowFormModal<TfrmManageProducts>(owner, [](TfrmManageProducts &) {});
    };
    // Delivery prices are edited through the DeliveryCharges lookup table.
    seams.manageDeliveryPrices = [](QWidget *owner) { manageLookup(owner, LookupTable::DeliveryCharges); };
    seams.manageCarriers = [](QWidget *owner) { manageLookup(owner, LookupTable::DeliveryMethods); };
    seams.managePaymentMethods = [](QWidget *owner) { manageLookup(owner, LookupTable::PaymentMethods); };
    InstallItemsStep();
}
