#include "documents/forms/activityreportcommands.h"

#include "documents/activityreport.h"
#include "documents/forms/reportpreview.h"
#include "reference/forms/activityreminders.h"

void InstallActivityReport()
{
    ReminderSeams().activityReport = [](QWidget *owner, const TActivityList &activities) {
        TfrmActivityReport report(activities);
        PreviewReport(report.qrptActivityReport, owner);
    };
}
