/*
 * Turns the Reports menu's commands into report criteria, and supplies the titles, dates and
 * choice lists the report set-up needs. ReportCommands builds each entry's selectors with
 * selectors(). ListingReportTitle, OverviewReportTitle and NoMatchingOrdersMessage read those
 * selectors back to choose their texts. ReportPeriodDates turns a preset period into inclusive
 * dates counted from a given moment. The two loaders empty their output list, then refill it from
 * the database, returning false when the query fails.
 */
#include "documents/reportcriteria.h"

#include "core/database/query.h"
#include "core/translation.h"

namespace {

// Sets only the flags named by the member pointers and leaves every other field at its default.
// For example, {&C::OpenOrdersOnly, &C::QuoteRequests} gives an open quote request listing for
// SupplierID -1 with item information shown. Naming a flag twice changes nothing.
TReportCriteria selectors(std::initializer_list<bool TReportCriteria::*> set)
{
    TReportCriteria c;
    for (bool TReportCriteria::*flag : set)
        c.*flag = true;
    return c;
}

} // namespace

QStringList ReportPeriodNames()
{
    return {TranslateText("Last Month"), TranslateText("This Month"), TranslateText("Year to Date"), TranslateText("Last Week"), TranslateText("This Week"), TranslateText("Custom")};
}

QDate MondayOnOrBefore(const QDate &date)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so the date moves back dayOfWeek - 1 days.
    // A Sunday goes back 6 days, and a Monday stays where it is.
    return date.addDays(1 - date.dayOfWeek());
}

bool ReportPeriodDates(ReportPeriod period, const QDateTime &now, QDate &start, QDate &end)
{
    const QDate today = now.date();
    switch (period) {
    case ReportPeriod::LastMonth: {
        // Starting from day 1 keeps addMonths from clamping a day such as the 31st. Going back
        // from January 1 gives December 1 of the previous year.
        const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
        start = first;
        // The first day plus daysInMonth - 1 gives the last day. In a leap year, February 1 plus
        // 28 days is February 29.
        end = first.addDays(first.daysInMonth() - 1);
        return true;
    }
    case ReportPeriod::ThisMonth:
        start = QDate(today.year(), today.month(), 1);
        end = start.addDays(start.daysInMonth() - 1);
        return true;
    case ReportPeriod::YearToDate:
        start = QDate(today.year(), 1, 1);
        // The period ends today, not at the end of the year.
        end = today;
        return true;
    case ReportPeriod::LastWeek:
        // If today is Wednesday the 10th, the Monday is the 8th, so the week runs from the 1st to
        // Sunday the 7th.
        start = MondayOnOrBefore(today).addDays(-7);
        end = MondayOnOrBefore(today).addDays(-1);
        return true;
    case ReportPeriod::ThisWeek:
        start = MondayOnOrBefore(today);
        end = start.addDays(6);
        return true;
    // start and end are left as they are, so the caller keeps the user's dates.
    case ReportPeriod::Custom:
        break;
    }
    return false;
}

QString ListingReportTitle(const TReportCriteria &c)
{
    // The first flag set, in the order checked here, decides the title. SupplierReport outranks
    // the open, overdue and cancelled flags, and OverviewReport is never consulted here.
    const bool q = c.QuoteRequests;
    if (c.SupplierReport)
        return TranslateText("Supplier Report");
    if (c.OpenOrdersOnly)
        return q ? TranslateText("Open Quote Request Listing") : TranslateText("Open Purchase Order Listing");
    if (c.OverdueOrdersOnly)
        return q ? TranslateText("Overdue Quote Request Listing") : TranslateText("Overdue Purchase Order Listing");
    if (c.DepartmentReport)
        return TranslateText("Department Code Report");
    if (c.CancelledOrdersOnly)
        return q ? TranslateText("Cancelled Quote Request Listing") : TranslateText("Cancelled Purchase Order Listing");
    return q ? TranslateText("Full Quote Request Listing") : TranslateText("Full Purchase Order Listing");
}

QString OverviewReportTitle(const TReportCriteria &c)
{
    return c.QuoteRequests ? TranslateText("Quote Request Overview Report") : TranslateText("Order Overview Report");
}

QString NoMatchingOrdersMessage(const TReportCriteria &c)
{
    return c.QuoteRequests ? TranslateText("Unfortunately no matching Quote Requests were found for the criteria you specified.  "
                                "Please check the criteria you have specified and try again.")
                           : TranslateText("Unfortunately no matching Purchase Orders were found for the criteria you specified.  "
                                "Please check the criteria you have specified and try again.");
}

const std::vector<TReportCommand> &ReportCommands()
{
    using C = TReportCriteria;
    // Built once on the first call, so the returned reference stays valid. Each name is the
    // untranslated form of the title that ListingReportTitle or OverviewReportTitle gives for the
    // same selectors.
    static const std::vector<TReportCommand> commands = {
        {"tbiPurchaseOrderReport", "Full Purchase Order Listing", selectors({})},
        {"tbiOpenPurchaseOrderReport", "Open Purchase Order Listing", selectors({&C::OpenOrdersOnly})},
        {"tbiOverduePurchaseOrderReport", "Overdue Purchase Order Listing", selectors({&C::OverdueOrdersOnly})},
        {"tbiCancelledPurchaseOrderReport", "Cancelled Purchase Order Listing", selectors({&C::CancelledOrdersOnly})},
        {"tbiSupplierPurchaseOrderReport", "Supplier Report", selectors({&C::SupplierReport})},
        {"tbiDepartmentCodeReport", "Department Code Report", selectors({&C::DepartmentReport})},
        {"tbiSalesReport", "Order Overview Report", selectors({&C::OverviewReport})},
        {"tbiFullQuoteRequestListing", "Full Quote Request Listing", selectors({&C::QuoteRequests})},
        {"tbiOpenQuoteRequestListing", "Open Quote Request Listing", selectors({&C::OpenOrdersOnly, &C::QuoteRequests})},
        {"tbiOverdueQuoteRequestListing", "Overdue Quote Request Listing",
         selectors({&C::OverdueOrdersOnly, &C::QuoteRequests})},
        {"tbiCancelledQuoteReport", "Cancelled Quote Request Listing",
         selectors({&C::CancelledOrdersOnly, &C::QuoteRequests})},
        {"tbiQuoteRequestSupplierReport", "Supplier Report", selectors({&C::SupplierReport, &C::QuoteRequests})},
        {"tbiQuoteRequestDepartmentCode", "Department Code Report", selectors({&C::DepartmentReport, &C::QuoteRequests})},
    };
    return commands;
}

QString ReportLockAction(const QString &reportName)
{
    // The report name is joined as given, without translation.
    return QStringLiteral("Generating Report - ") + reportName;
}

bool LoadReportSupplierChoices(const QSqlDatabase &db, QList<TReportSupplierChoice> &choices)
{
    // Cleared first, so a failed query leaves the list empty.
    choices.clear();
    Query q(db, QStringLiteral("select SupplierID, CompanyName, AccountNumber, SalesContact from Customers"
                               " order by CompanyName, SalesContact"));
    if (!q.exec())
        return false;
    while (q.next()) {
        TReportSupplierChoice choice;
        choice.SupplierID = int(q.integer(QStringLiteral("SupplierID")));
        // ReportText leaves out the contact, which only the list's Caption shows.
        choice.ReportText = q.text(QStringLiteral("CompanyName")) + QStringLiteral(", ")
            + q.text(QStringLiteral("AccountNumber"));
        choice.Caption = choice.ReportText + QStringLiteral(", ") + q.text(QStringLiteral("SalesContact"));
        choices << choice;
    }
    return true;
}

bool LoadReportDepartmentCodes(const QSqlDatabase &db, QStringList &codes)
{
    codes.clear();
    // Rows with a null or empty code are skipped, and each code appears once, sorted.
    Query q(db, QStringLiteral("select distinct DepartmentCode from SupplierOrders"
                               " where DepartmentCode is not null and DepartmentCode <> ''"
                               " order by DepartmentCode"));
    if (!q.exec())
        return false;
    while (q.next())
        codes << q.text(QStringLiteral("DepartmentCode"));
    return true;
}
