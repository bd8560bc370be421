/*
 * Returns the program's single SupplierFormSeams, created empty on first call.
 */
#include "reference/forms/supplierseams.h"

SupplierFormSeams &SupplierSeams()
{
    static SupplierFormSeams seams;
    return seams;
}
