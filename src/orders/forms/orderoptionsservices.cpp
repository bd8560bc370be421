/*
 * Carries the options dialog's two order requests: the template manager opens as a plain modal
 * form, and sample orders toggle only when their shown state differs.
 */
#include "orders/forms/orderoptionsservices.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/settings.h"
#include "orders/forms/charttemplateforms.h"
#include "orders/forms/sampleordercommands.h"

void OrderOptionsServices::manageProgressCharts(QWidget *owner)
{
    ShowFormModal<TfrmManageOrderTemplates>(owner, [](TfrmManageOrderTemplates &) {});
}

void OrderOptionsServices::toggleSampleOrders(bool show)
{
    if (show != App().Settings.DemoEntryAdded)
        ToggleSampleOrders(host_);
}
