#pragma once

#include "core/forms/optionspage.h"

class QCheckBox;
class QLineEdit;

// Order Reminders: how long a new activity lasts and which desktop alerts show.
class OptionsRemindersPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsRemindersPage();

    void load(const TSettings &s) override;
    void saveBeforeSampleOrders(TSettings &s) override;

    QLineEdit *txtDefaultActivityDuration = nullptr;
    QCheckBox *chkEnableActivityReminderDesktopAlerts = nullptr, *chkEnableOverdueOrderReminderAlerts = nullptr;
};
