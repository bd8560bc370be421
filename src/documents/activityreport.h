#pragma once

#include "documents/reportengine.h"
#include "reference/orderreminders.h"

#include <QDateTime>

// The "Order Reminders Report": every order reminder in list order (done or
// not, priority, supplier, items, due, reminder and completed dates) under a
// page header with the user, the company, the day and the logo, then how many
// reminders there are, how many are completed, incomplete and overdue.
// Landscape on the report forms' paper, 10 mm margins whatever the report
// margin settings say.
class TfrmActivityReport
{
public:
    // The reminders are copied: the report shows them as they are now.
    explicit TfrmActivityReport(const TActivityList &activities);
    TfrmActivityReport(const TfrmActivityReport &) = delete;
    TfrmActivityReport &operator=(const TfrmActivityReport &) = delete;

    BandReport qrptActivityReport;

    // The counts of the last run.
    const ActivityCounts &counts() const { return counts_; }

private:
    void qrptActivityReportBeforePrint();
    bool qrptActivityReportNeedData();

    QList<TActivity> activities_;
    int next_ = 0;
    QDateTime now_;
    ActivityCounts counts_;

    ReportElement *userName_ = nullptr;
    ReportElement *company_ = nullptr;
    ReportElement *created_ = nullptr;
    ReportElement *logo_ = nullptr;
    QList<ReportElement *> separators_;
    ReportElement *pageNumber_ = nullptr;
    ReportElement *completed_ = nullptr;
    ReportElement *priority_ = nullptr;
    ReportElement *supplier_ = nullptr;
    ReportElement *subject_ = nullptr;
    ReportElement *dueDate_ = nullptr;
    ReportElement *reminderDate_ = nullptr;
    ReportElement *completedDate_ = nullptr;
    ReportElement *totalCount_ = nullptr;
    ReportElement *completedCount_ = nullptr;
    ReportElement *incompleteCount_ = nullptr;
    ReportElement *overdueCount_ = nullptr;
};
