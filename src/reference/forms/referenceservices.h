#pragma once

class QWidget;

// What the main window asks of the supplier and reminder parts of the
// program. The supplier pane's are its TSupplierPane's (supplierpane.h); the
// reminders' are its TActivityReminders' (activityreminders.h).
namespace ReferenceServices {
// Empties the supplier details of the Suppliers tab.
void ClearSupplierDetails(QWidget *mainWindow);
// Places the supplier details and list on the Suppliers tab.
void LayoutSupplierPane(QWidget *mainWindow);
// Raises the reminders that are due; nothing while a modal dialog is open.
void ActivityDesktopAlertTimer(QWidget *mainWindow);
}
