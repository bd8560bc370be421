/*
 * Opens each reference dialog modally through ShowFormModal, whose callback prepares the form
 * before it is shown. The add and edit wrappers compare the dialog's result with mrOk. The manage
 * windows and addProduct read their answer in a handler of QDialog::finished, connected in the
 * callback, which runs while the form still exists.
 */
#include "reference/forms/referencedialogs.h"

#include "core/forms/dialoghelpers.h"
#include "reference/forms/managelookup.h"
#include "reference/forms/manageproducts.h"
#include "reference/forms/managesuppliers.h"
#include "reference/forms/productdialogs.h"
#include "reference/forms/supplierdialogs.h"

namespace ReferenceDialogs {

bool addSupplier(QWidget *owner)
{
    // Nothing to prepare; true only when Finish stored the supplier.
    return ShowFormModal<TfrmAddACustomer>(owner, [](TfrmAddACustomer &) {}) == mrOk;
}

bool editSupplier(QWidget *owner, int supplierID)
{
    return ShowFormModal<TfrmEditACustomer>(owner, [supplierID](TfrmEditACustomer &form) { form.LoadSupplier(supplierID); })
        == mrOk;
}

bool manageSuppliers(QWidget *owner, ReferenceFormServices &services)
{
    bool stored = false;
    ShowFormModal<TfrmManageCustomers>(owner, [&stored, &services](TfrmManageCustomers &form) {
        form.setServices(services);
        // Set from changedData whenever the dialog finishes, by any button.
        QObject::connect(&form, &QDialog::finished, &form, [&form, &stored] { stored = form.changedData(); });
    });
    return stored;
}

int addProduct(QWidget *owner, int supplierID)
{
    int productID = -1;
    ShowFormModal<TfrmAddAProduct>(owner, [&productID, supplierID](TfrmAddAProduct &form) {
        // A key of 0 or below keeps the first supplier that the constructor chose.
        if (supplierID > 0)
            form.selectSupplier(supplierID);
        // Still -1 when the dialog closed without a stored product.
        QObject::connect(&form, &QDialog::finished, &form, [&productID, &form] { productID = form.NewProductID; });
    });
    return productID;
}

bool editProduct(QWidget *owner, int productID)
{
    return ShowFormModal<TfrmEditAProduct>(owner, [productID](TfrmEditAProduct &form) { form.LoadProduct(productID); })
        == mrOk;
}

bool manageProducts(QWidget *owner)
{
    bool stored = false;
    ShowFormModal<TfrmManageProducts>(owner, [&stored](TfrmManageProducts &form) {
        QObject::connect(&form, &QDialog::finished, &form, [&form, &stored] { stored = form.changedData(); });
    });
    return stored;
}

void manageLookup(QWidget *owner, LookupTable table)
{
    ShowFormModal<TfrmManageLookup>(owner, [table](TfrmManageLookup &form) { form.setTable(table); });
}

} // namespace ReferenceDialogs
