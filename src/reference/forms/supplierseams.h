#pragma once

#include "reference/suppliers.h"

#include <QList>

#include <functional>

class QWidget;

// What the supplier and product windows ask of the parts above them: the
// supplier import wizard and the record export (data exchange and
// maintenance), the supplier list report and the order PDF (documents). Each
// of those parts sets its entry when it installs its commands; until then the
// entry is empty and the button that needs it stays disabled.
struct SupplierFormSeams {
    // Runs the supplier import wizard over owner.
    std::function<void(QWidget *owner)> importSuppliers;
    // Runs the record export over owner.
    std::function<void(QWidget *owner)> exportRecords;
    // Prints the supplier list report (preview false) or shows it in the
    // report preview (true). The suppliers are in list order.
    std::function<void(QWidget *owner, const QList<TSupplier> &suppliers, bool preview)> supplierListReport;
    // Writes the order's PDF again after its supplier's details changed.
    std::function<void(int orderID)> saveOrderPdf;
};

// The one set of seams of the program.
SupplierFormSeams &SupplierSeams();
