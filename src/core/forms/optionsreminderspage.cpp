#include "core/forms/optionsreminderspage.h"

#include "core/forms/optionsparts.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

using namespace OptionsParts;

OptionsRemindersPage::OptionsRemindersPage()
    : OptionsPage("tabGeneral_OrderReminders", "Order Reminders")
{
    auto *form = new QFormLayout;
    txtDefaultActivityDuration = lineEdit("txtDefaultActivityDuration", 5, this);
    txtDefaultActivityDuration->setValidator(new QIntValidator(0, 99999, txtDefaultActivityDuration));
    addRow(form, "Default Activity Duration", txtDefaultActivityDuration, new QLabel(QStringLiteral("Days")));
    chkEnableActivityReminderDesktopAlerts =
        checkBox("chkEnableActivityReminderDesktopAlerts", "Enable Activity Desktop Alerts", this);
    form->addRow(chkEnableActivityReminderDesktopAlerts);
    chkEnableOverdueOrderReminderAlerts =
        checkBox("chkEnableOverdueOrderReminderAlerts", "Enable Quotation/Order Reminder Desktop Alerts", this);
    form->addRow(chkEnableOverdueOrderReminderAlerts);
    formPage(this, form);
}

void OptionsRemindersPage::load(const TSettings &s)
{
    // No duration shows as an empty box.
    txtDefaultActivityDuration->setText(s.DefaultActivityDuration == 0 ? QString()
                                                                       : QString::number(s.DefaultActivityDuration));
    chkEnableActivityReminderDesktopAlerts->setChecked(s.EnableActivityReminderDesktopAlerts);
    chkEnableOverdueOrderReminderAlerts->setChecked(s.EnableOverdueOrderReminderAlerts);
}

void OptionsRemindersPage::saveBeforeSampleOrders(TSettings &s)
{
    s.DefaultActivityDuration = txtDefaultActivityDuration->text().toInt();
    s.EnableActivityReminderDesktopAlerts = chkEnableActivityReminderDesktopAlerts->isChecked();
    s.EnableOverdueOrderReminderAlerts = chkEnableOverdueOrderReminderAlerts->isChecked();
}
