#include "optionsseamsorders.h"

#include "core/forms/dialoghelpers.h"
#include "core/forms/windowcommandhost.h"
#include "orders/forms/charttemplateforms.h"

void InstallOrderOptionsSeams(WindowCommandHost &host)
{
    // Opened from the options, which already hold the shared-database lock.
    host.optionsSeams.manageProgressCharts = [](QWidget *owner) {
        ShowFormModal<TfrmManageOrderTemplates>(owner, [](TfrmManageOrderTemplates &) {});
    };
}
