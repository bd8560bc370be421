#pragma once

#include "reference/lookuptables.h"

class QWidget;
class ReferenceFormServices;

// The reference windows as other windows open them over owner (the order
// wizard's "New Supplier...", "Edit this list." and the like). They write
// their changes as they are made; the caller holds the shared lock.
namespace ReferenceDialogs {
// "New Supplier...": true when a supplier was added.
bool addSupplier(QWidget *owner);
// The supplier of that key; true when it was stored.
bool editSupplier(QWidget *owner, int supplierID);
// "Manage Suppliers" with the services of the parts above; true when it
// stored something.
bool manageSuppliers(QWidget *owner, ReferenceFormServices &services);
// "Add Product" with the supplier preselected (-1: the dialog's first): the
// new product's key, or -1 when none was added.
int addProduct(QWidget *owner, int supplierID);
// The product of that key; true when it was changed.
bool editProduct(QWidget *owner, int productID);
// "Manage Products"; true when it stored something.
bool manageProducts(QWidget *owner);
// The list dialog of a lookup table.
void manageLookup(QWidget *owner, LookupTable table);
}
