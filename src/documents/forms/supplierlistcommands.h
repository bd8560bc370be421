#pragma once

#include "reference/suppliers.h"

#include <QList>

class QWidget;

// "Print List" and "Preview List" of the Suppliers window: the supplier list
// report of the suppliers in list order, printed or shown in the report
// preview over owner.
void SupplierListReport(QWidget *owner, const QList<TSupplier> &suppliers, bool preview);
