#include "core/forms/optionsprogresschartspage.h"

#include "core/forms/optionsparts.h"

OptionsProgressChartsPage::OptionsProgressChartsPage()
    : OptionsPage("tabGeneral_ProgressChartTemplates", "Progress Charts")
{
    elbtnModify = OptionsParts::buttonPage(this, "elbtnModify", "Manage Progress Charts");
}
