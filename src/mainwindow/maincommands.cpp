#include "maincommands.h"

namespace {

using C = MainCommand;

C item(const char *name, const char *caption, C::Group g = C::None, const char *forwardsTo = nullptr)
{
    return C{name, caption, C::Item, g, false, forwardsTo};
}

C check(const char *name, const char *caption, C::Group g = C::None)
{
    return C{name, caption, C::Item, g, true, nullptr};
}

C sub(const char *name, const char *caption, C::Group g = C::None)
{
    return C{name, caption, C::Submenu, g, false, nullptr};
}

C end()
{
    return C{"", "", C::EndSubmenu, C::None, false, nullptr};
}

C sep()
{
    return C{"", "", C::Separator, C::None, false, nullptr};
}

std::vector<C> sortAndView()
{
    return {
        check("tbiShowCompletedOrders", "Hide Completed", C::GroupA),
        check("tbiShowCancelledOrders", "Hide Cancelled", C::GroupA),
        sep(),
        sub("tbsMenuSort", "Sort By...", C::GroupA),
        check("tbiMostRecentEntryAtTop", "Most Recent Entry at Top"),
        check("tbiMostOverdueOrderAtTop", "Most Overdue at Top"),
        check("tbiSortSupplier", "Sort by Supplier (A-Z)"),
        check("tbiSortOrderDescription", "Sort by Order Description (A-Z)"),
        check("tbiSortOrderThenQuote", "Sort by Purchase Order then Quote Request"),
        check("tbiSortQRNoThenPONo", "Sort by Quote Request Number then Purchase Order Number"),
        check("tbiSortUnpaidThenMostRecentEntry", "Sort by Unpaid then Most Recent Entry at Top"),
        end(),
        sep(),
        check("tbiShowSampleOrders", "View Sample Orders"),
    };
}

} // namespace

const std::vector<MainCommand> &MainMenuCommands()
{
    static const std::vector<C> table = [] {
        std::vector<C> t = {
            sub("tbsFile", "&File"),
            sub("tbsDatabase", "Database"),
            item("tbiRefreshDatabase", "Refresh Database"),
            sep(),
            item("tbiArchiveDatabase", "Archive Database...", C::GroupB),
            item("tbiOpenArchivedDatabase", "Open an Archived Database..."),
            item("tbiCloseArchivedDatabase", "Close Archived Database..."),
            sep(),
            item("tbiDatabaseExport", "Export your Database..."),
            sep(),
            item("tbiDatabaseBackup", "Backup your Database...", C::GroupB),
            item("tbiDatabaseRestore", "Restore your last Manual Database Backup...", C::GroupB),
            item("tbiRestoreLastDatabaseBackup", "Restore your last Automatic Database Backup...", C::GroupB),
            end(),
            item("tbiPrintSetup", "Print Setup...", C::GroupA),
            item("tbiPreviewTestPage", "Preview Test Page..."),
            sep(),
            item("TBItem1", "Exit"),
            end(),

            sub("tbsView", "&View"),
        };
        for (const C &c : sortAndView())
            t.push_back(c);
        const std::vector<C> rest = {
            end(),

            sub("tbsOrders", "Quotes/Orders", C::GroupA),
            item("tbiAddOrder", "New Order...", C::GroupB),
            item("tbiNewQuoteRequest", "Request a Quote...", C::GroupB, "tbiNewQuote"),
            // Creates orders like its toolbar twin, so it follows the same group.
            item("tbiRequestMultipleQuote", "Add Multiple Quote Requests...", C::GroupB),
            sep(),
            item("tbiEditOrder", "Edit...", C::GroupB),
            item("tbiCopyOrder1", "Copy...", C::GroupB, "tbiCopyOrder"),
            item("tbiConvertQuoteRequestToPurchaseOrder", "Convert Quote Request to Order...", C::GroupB, "tbiConvertQuoteToOrder"),
            sep(),
            item("tbiMenuOrderOnHold", "Place On-Hold...", C::GroupB, "tbiOrderOnHold"),
            item("tbiMenuRemoveOrderOnHold", "Remove from On-Hold...", C::GroupB, "tbiRemoveOrderOnHold"),
            item("tbiCancelOrder2", "Cancel...", C::GroupB, "tbiCancelOrder"),
            item("tbiRestoreOrder2", "Restore...", C::GroupB, "tbiRestoreOrder"),
            item("tbiDeleteOrder", "Delete...", C::GroupB),
            sep(),
            item("tbiCustomerOrderReport", "View..."),
            item("tbiPrintOrder", "Print..."),
            item("tbiOrderStatusEmail", "E-mail an Update Request..."),
            item("tbiSentEmailLog", "Show Sent E-mail Log..."),
            item("TBItem2", "Show Sent E-mails Log for all Quotes/Orders..."),
            end(),

            sub("tbsCustomers", "Suppliers", C::GroupA),
            item("tbiManageCustomers", "Manage Suppliers..."),
            sep(),
            item("tbiImport", "Import Suppliers from .CSV...", C::GroupB),
            item("tbiImportSuppliersFromACT", "Import Suppliers from ACT!...", C::GroupB),
            end(),

            sub("tbsProducts", "Products", C::GroupA),
            item("tbiManageProducts", "Manage Products..."),
            item("tbiImportProducts", "Import Products...", C::GroupB),
            end(),

            sub("tbsMenuActivities", "Order Reminders", C::GroupA),
            item("tbiMenuManageActivities", "Manage Order Reminders...", C::None, "tbiManageActivities"),
            item("tbiMenuAddActivity", "Add a new Order Reminder...", C::None, "tbiAddActivity"),
            end(),

            sub("tbsReports", "Reports", C::GroupA),
            sub("tbsPurchaseOrderReports", "Purchase Orders"),
            item("tbiPurchaseOrderReport", "Full Purchase Order Listing..."),
            item("tbiOpenPurchaseOrderReport", "Open Purchase Order Listing..."),
            item("tbiOverduePurchaseOrderReport", "Overdue Purchase Order Listing..."),
            item("tbiCancelledPurchaseOrderReport", "Cancelled Purchase Order Listing..."),
            sep(),
            item("tbiSupplierPurchaseOrderReport", "Supplier Report..."),
            sep(),
            item("tbiDepartmentCodeReport", "Department Code Report..."),
            item("tbiSalesReport", "Order Overview Report...", C::GroupA),
            end(),
            sub("tbsQuoteRequestReports", "Quote Requests"),
            item("tbiFullQuoteRequestListing", "Full Quote Request Listing..."),
            item("tbiOpenQuoteRequestListing", "Open Quote Request Listing..."),
            item("tbiOverdueQuoteRequestListing", "Overdue Quote Request Listing..."),
            item("tbiCancelledQuoteReport", "Cancelled Quote Request Listing..."),
            sep(),
            item("tbiQuoteRequestSupplierReport", "Supplier Report..."),
            sep(),
            item("tbiQuoteRequestDepartmentCode", "Department Code Report..."),
            end(),
            sep(),
            item("tbiSupplierList", "Supplier List"),
            end(),

            sub("tbsManage", "Administration", C::GroupA),
            item("tbiManageCurrencies", "Manage Currencies..."),
            item("tbiShippingAddresses", "Manage Delivery Addresses..."),
            item("tbiManageDeliveryCharges", "Manage Delivery Charges..."),
            item("tbiManageCarriers", "Manage Delivery Method..."),
            item("tbiManageDepartmentCode", "Manage Department/Project Codes..."),
            item("tbiManageOrderUnits", "Manage Order Units..."),
            item("tbiManagePaymentMethods", "Manage Payment Methods..."),
            sep(),
            item("tbiManageOrderTemplates", "Manage Progress Chart Templates..."),
            item("tbiManageUsers", "Manage Users..."),
            item("tbiLogIn", "Log In...", C::GroupB),
            item("tbiLogOut", "Log Out", C::GroupB),
            sep(),
            item("tbiAuditLog", "Show Audit Log...", C::GroupA),
            end(),

            sub("tbsTools", "&Tools"),
            item("tbiOptions", "Options..."),
            item("tbiSelectLanguage", "Select Language..."),
            item("tbiTeamWorkingWizard", "Networking and Sharing Wizard...", C::GroupB),
            item("tbiArchiveOrderPDf", "Archive old Quote Request and Purchase Order PDFs..."),
            sep(),
            item("tbiRegAct", "Re-register ACT! Link"),
            item("tbiDeRegAct", "De-register ACT! Link"),
            end(),

            sub("tbsHelp", "&Help"),
            item("tbiHelpContents", "Contents..."),
            item("tbiTipOfTheDay", "Tip of the Day..."),
            item("tbiTutorial", "Tutorial..."),
            sub("tbsWebsite", "PROGRAM_NAME Website"),
            item("tbiKavelundWebsite", "Visit the PROGRAM_NAME Website..."),
            end(),
            sep(),
            item("tbiWebUpdate", "Web Update..."),
            item("tbiEmailOrdersDatabase", "Send Database to Support..."),
            item("tbiSupportInformation", "Send Info to Support..."),
            item("tbiSupport", "Contact Support"),
            item("tbiMenuIdeas", "Ideas..."),
            sep(),
            item("tbiAbout", "About..."),
            end(),
        };
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    return table;
}

const std::vector<MainCommand> &MainToolbarCommands()
{
    static const std::vector<C> table = {
        item("tbiMenuNewOrder", "Order", C::GroupB, "tbiAddOrder"),
        item("tbiNewQuote", "Quote", C::GroupB),
        item("tbiToolbarRequestMultipleQuote", "MultiQuote", C::GroupB, "tbiRequestMultipleQuote"),
        sep(),
        item("tbsMenuEditOrder", "Edit", C::GroupB),
        item("tbiMenuViewOrder", "View", C::GroupA),
        item("tbiToolbarPrintOrder", "Print", C::GroupA, "tbiPrintOrder"),
        item("tbiOrderUpdateRequest", "Email an Update Request", C::GroupA, "tbiOrderStatusEmail"),
        sep(),
        item("tbsToolbarReports", "Reports", C::GroupA),
        item("tbsToolbarManage", "Administration", C::GroupA),
        item("tbsActivities", "Order Reminders", C::GroupA, "tbiManageActivities"),
        sep(),
        item("tbiMenuWebUpdate", "Update", C::None, "tbiWebUpdate"),
        item("tbiArchivedDatabaseOpen", "Archived Database", C::None, "tbiCloseArchivedDatabase"),
    };
    return table;
}

const std::vector<MainCommand> &OrderTreePopupCommands()
{
    static const std::vector<C> table = {
        item("tbiCopyOrder", "Copy...", C::GroupB),
        item("tbiConvertQuoteToOrder", "Convert Quote Request to Order...", C::GroupB),
        sub("tbsEditOrderPopup", "Edit", C::GroupB),
        item("tbiEditCustomerOrderBasics2", "Basics...", C::GroupA),
        item("tbiEditCustomerOrderOrderItems2", "Items...", C::GroupA),
        item("tbiEditCustomerOrderSelectCustomer2", "Select Supplier...", C::GroupA),
        item("tbiEditCustomerOrderProgressChart2", "Progress Chart...", C::GroupA),
        sep(),
        item("tbiCustomer", "Edit Supplier Details..."),
        end(),
        sep(),
        item("tbiOrderOnHold", "Place On-Hold...", C::GroupB),
        item("tbiRemoveOrderOnHold", "Remove from On-Hold...", C::GroupB),
        item("tbiCancelOrder", "Cancel...", C::GroupB),
        item("tbiRestoreOrder", "Restore...", C::GroupB),
        item("tbiDeleteOrderPopup", "Delete...", C::GroupB, "tbiDeleteOrder"),
        sep(),
        item("tbiCustomerOrderReportPopup", "View...", C::None, "tbiCustomerOrderReport"),
        item("tbiPrintOrderPopup", "Print...", C::None, "tbiPrintOrder"),
        item("tbiEditReceivedOrderItems", "Check-off Received Items..."),
        item("tbiOrderUpdateRequestPopup", "Email an Update Request...", C::None, "tbiOrderStatusEmail"),
        item("tbiSentEmailLog2", "Show Sent Email Log...", C::GroupA, "tbiSentEmailLog"),
        item("TBItem3", "Show Sent Emails Log for all Quotes/Orders...", C::None, "TBItem2"),
        sep(),
        item("tbiExportOrderQuickbooks", "Export to QuickBooks..."),
    };
    return table;
}

const std::vector<MainCommand> &EditButtonPopupCommands()
{
    static const std::vector<C> table = {
        item("tbiEditCustomerOrderBasics1", "Basics...", C::GroupA, "tbiEditCustomerOrderBasics2"),
        item("tbiEditCustomerOrderOrderItems1", "Items...", C::GroupA, "tbiEditCustomerOrderOrderItems2"),
        item("tbiEditCustomerOrderSelectCustomer1", "Select Supplier...", C::GroupA, "tbiEditCustomerOrderSelectCustomer2"),
        item("tbiEditCustomerOrderProgressChart1", "Progress Chart...", C::GroupA, "tbiEditCustomerOrderProgressChart2"),
    };
    return table;
}

const std::vector<MainCommand> &SupplierListPopupCommands()
{
    static const std::vector<C> table = {
        item("tbiContactsManageSuppliers", "Manage Suppliers...", C::None, "tbiManageCustomers"),
        item("tbiContactsEmailSupplier", "Email this Supplier...", C::GroupA),
        item("tbiContactsEditSupplierDetails", "Edit this Supplier's Details...", C::GroupB),
    };
    return table;
}

const std::vector<MainCommand> &ActivitiesButtonPopupCommands()
{
    static const std::vector<C> table = {
        item("tbiManageActivities", "Manage Order Reminders..."),
        item("tbiAddActivity", "Add a new Order Reminder..."),
    };
    return table;
}

const std::vector<MainCommand> &OrderListToolbarCommands()
{
    static const std::vector<C> table = sortAndView();
    return table;
}
