/*
 * Each function finds a child of the named type anywhere under the main window and forwards the
 * call to it. A null window, or a window without that child, does nothing.
 */
#include "reference/forms/referenceservices.h"

#include "reference/forms/activityreminders.h"
#include "reference/forms/supplierpane.h"

#include <QWidget>

namespace ReferenceServices {

void ClearSupplierDetails(QWidget *mainWindow)
{
    if (auto *pane = mainWindow ? mainWindow->findChild<TSupplierPane *>() : nullptr)
        pane->ClearSupplierDetails();
}

void LayoutSupplierPane(QWidget *mainWindow)
{
    if (auto *pane = mainWindow ? mainWindow->findChild<TSupplierPane *>() : nullptr)
        pane->LayoutSupplierPane();
}

void ActivityDesktopAlertTimer(QWidget *mainWindow)
{
    if (auto *reminders = mainWindow ? mainWindow->findChild<TActivityReminders *>() : nullptr)
        reminders->tmrActivityDesktopAlertTimer();
}

} // namespace ReferenceServices
