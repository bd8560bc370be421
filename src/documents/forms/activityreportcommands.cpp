/*
 * Builds the reminder report from the activities and shows it in the report preview over owner.
 */
#include "documents/forms/activityreportcommands.h"

#include "documents/activityreport.h"
#include "documents/forms/reportpreview.h"

void ActivityReport(QWidget *owner, const TActivityList &activities)
{
    TfrmActivityReport report(activities);
    PreviewReport(report.qrptActivityReport, owner);
}
