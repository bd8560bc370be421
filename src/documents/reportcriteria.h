#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <vector>

// What a listing or overview report is made of: the command's selectors, the
// period and the supplier or department chosen in the set-up wizard. The
// reports read this record, never the wizard's controls, so a report can be
// built (and tested) without the wizard on screen.
struct TReportCriteria {
    // The selectors the Reports menu command sets.
    bool SupplierReport = false;
    bool OverviewReport = false;
    bool OpenOrdersOnly = false;
    bool OverdueOrdersOnly = false;
    bool DepartmentReport = false;
    bool CancelledOrdersOnly = false;
    bool QuoteRequests = false;

    // Inclusive: from the first moment of StartDate to the last of EndDate.
    QDate StartDate;
    QDate EndDate;
    // The supplier of a supplier report (-1: every supplier) and its
    // "CompanyName, AccountNumber" text for the report header.
    int SupplierID = -1;
    QString SupplierText;
    // The text a department code must contain (department reports).
    QString DepartmentCode;
    bool DisplayOrderItemInformation = true;

    // The supplier the orders are loaded for: the chosen one in a supplier
    // report, else -1.
    int supplierForLoad() const { return SupplierReport ? SupplierID : -1; }
};

// The choices of "Inclusive Date Range:", in the order of the list.
enum class ReportPeriod { LastMonth, ThisMonth, YearToDate, LastWeek, ThisWeek, Custom };
QStringList ReportPeriodNames();

// The Monday of the week that holds the date (the date itself on a Monday).
QDate MondayOnOrBefore(const QDate &date);

// The first and last day of a preset period as of now. False for Custom,
// which keeps the dates the user gave.
bool ReportPeriodDates(ReportPeriod period, const QDateTime &now, QDate &start, QDate &end);

// The heading of the listing and of the overview for the selectors.
QString ListingReportTitle(const TReportCriteria &criteria);
QString OverviewReportTitle(const TReportCriteria &criteria);
// Told when the period holds no matching order.
QString NoMatchingOrdersMessage(const TReportCriteria &criteria);

// One entry of the Reports menu: the command, the report's name (wizard
// heading, lock action) and the selectors it sets.
struct TReportCommand {
    const char *command;
    const char *name;
    TReportCriteria selectors;
};
// The thirteen listing and overview entries, purchase orders first.
const std::vector<TReportCommand> &ReportCommands();
// "Generating Report - " and the report's name.
QString ReportLockAction(const QString &reportName);

// A supplier to choose in a supplier report.
struct TReportSupplierChoice {
    int SupplierID = -1;
    // "CompanyName, AccountNumber, SalesContact": what the list shows.
    QString Caption;
    // "CompanyName, AccountNumber": what the report's header shows.
    QString ReportText;
};
// Every supplier by company name, then contact. False when the read failed.
bool LoadReportSupplierChoices(const QSqlDatabase &db, QList<TReportSupplierChoice> &choices);
// The department codes used by orders, without empty ones, in order.
bool LoadReportDepartmentCodes(const QSqlDatabase &db, QStringList &codes);
