#include "reference/forms/referenceservices.h"

namespace ReferenceServices {

void ClearSupplierDetails(QWidget *)
{
}

void LayoutSupplierPane(QWidget *)
{
}

void ActivityDesktopAlertTimer(QWidget *)
{
}

} // namespace ReferenceServices
