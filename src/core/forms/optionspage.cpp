#include "core/forms/optionspage.h"

OptionsPage::OptionsPage(const char *name, const char *caption)
    : caption_(QLatin1String(caption))
{
    setObjectName(QLatin1String(name));
}

void OptionsPage::load(const TSettings &) {}

bool OptionsPage::validate()
{
    return true;
}

void OptionsPage::saveBeforeSampleOrders(TSettings &) {}

void OptionsPage::save(TSettings &) {}
