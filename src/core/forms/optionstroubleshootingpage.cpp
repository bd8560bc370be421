#include "core/forms/optionstroubleshootingpage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace OptionsParts;

OptionsTroubleshootingPage::OptionsTroubleshootingPage()
    : OptionsPage("tabGeneral_Troubleshooting", "Troubleshooting")
{
    chkDisableDefaultPrinterCheck = checkBox(
        "chkDisableDefaultPrinterCheck",
        "Disable Default Printer check before Print, Email and Export PDF's and Report Generation", this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note("Please note that these options should not be changed unless asked to by Support."));
    layout->addWidget(chkDisableDefaultPrinterCheck);
    layout->addStretch();
}

void OptionsTroubleshootingPage::load(const TSettings &s)
{
    chkDisableDefaultPrinterCheck->setChecked(s.DisableDefaultPrinterCheck);
}

void OptionsTroubleshootingPage::saveBeforeSampleOrders(TSettings &s)
{
    s.DisableDefaultPrinterCheck = chkDisableDefaultPrinterCheck->isChecked();
}
