#pragma once

// Gives the Suppliers window its "Print List" and "Preview List": the
// supplier list report, printed or shown in the report preview.
void InstallSupplierListReport();
