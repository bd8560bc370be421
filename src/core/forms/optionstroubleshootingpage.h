#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;

// Troubleshooting: the switches Support may ask a user to change.
class OptionsTroubleshootingPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsTroubleshootingPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;

    QCheckBox *chkDisableDefaultPrinterCheck = nullptr;
};
