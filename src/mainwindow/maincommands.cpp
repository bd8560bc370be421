/*
 * Builds the command tables that the main window turns into its menu bar, toolbar and pop-up
 * menus. Small helpers fill each MainCommand field in order, and a Submenu entry opens a nested
 * menu that the next unmatched EndSubmenu closes. Each table is a function-local static, built on
 * its first call and returned by reference after that. A forwardsTo value names a command in any
 * of these tables, so one action can appear in several places under one handler: the toolbar's
 * "tbiMenuNewOrder" runs the menu's "tbiAddOrder".
 */
#include "maincommands.h"

namespace {

using C = MainCommand;

// Makes a plain item; needs of 0 add no condition. The fields follow MainCommand's order (name,
// caption, kind, conditions, checkable, forwardsTo), and shortcut keeps its default nullptr.
C item(const char *name, const char *caption, C::Conditions needs = 0, const char *forwardsTo = nullptr)
{
    return C{name, caption, C::Item, needs, false, forwardsTo};
}

// Same as item() but with checkable set to true; a checkable entry cannot forward to another
// command.
C check(const char *name, const char *caption, C::Conditions needs = 0)
{
    return C{name, caption, C::Item, needs, true, nullptr};
}

// Opens a submenu whose entries run up to the matching end(). Its conditions belong to the submenu
// entry itself, so "tbsOrders" with NeedsLoadedDatabase covers the whole Quotes/Orders menu entry.
C sub(const char *name, const char *caption, C::Conditions needs = 0)
{
    return C{name, caption, C::Submenu, needs, false, nullptr};
}

// Closes the innermost open sub(). Its name and caption are empty and it has no conditions, so it
// is only a marker.
C end()
{
    return C{"", "", C::EndSubmenu, 0, false, nullptr};
}

// Takes the command by value and returns the changed copy, so it can wrap an item() call, as with
// F9 on "tbiCompleteNextStage".
C withKey(C command, const char *shortcut)
{
    command.shortcut = shortcut;
    return command;
}

// A separator carries an empty name, so no lookup by name ever finds it.
C sep()
{
    return C{"", "", C::Separator, 0, false, nullptr};
}

// Returns a new vector on each call. It is used twice, spliced into the View menu and copied as
// the order-list toolbar, so every name here appears in both tables.
std::vector<C> sortAndView()
{
    // The Sort By submenu is opened and closed inside this list, so callers can splice it in
    // anywhere without unbalancing their own Submenu/EndSubmenu pairs.
    return {
        check("tbiShowCompletedOrders", "Hide Completed", C::NeedsLoadedDatabase),
        check("tbiShowCancelledOrders", "Hide Cancelled", C::NeedsLoadedDatabase),
        sep(),
        sub("tbsMenuSort", "Sort By...", C::NeedsLoadedDatabase),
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
    // An immediately invoked lambda lets the static be built in several steps but still only once,
    // on the first call; C++ makes that first initialisation safe across threads.
    static const std::vector<C> table = [] {
        // This first part closes File but leaves View open on purpose: the shared sort-and-view
        // entries are appended next, and rest then starts with the end() that closes View.
        std::vector<C> t = {
            sub("tbsFile", "&File"),
            sub("tbsDatabase", "Database"),
            item("tbiRefreshDatabase", "Refresh Database"),
            sep(),
            item("tbiArchiveDatabase", "Archive Database...", C::ChangesData),
            item("tbiOpenArchivedDatabase", "Open an Archived Database...", C::NeedsLoadedDatabase),
            item("tbiCloseArchivedDatabase", "Close Archived Database...", C::NeedsArchive),
            sep(),
            item("tbiDatabaseExport", "Export your Database..."),
            sep(),
            item("tbiDatabaseBackup", "Backup your Database...", C::ChangesData),
            sep(),
            item("tbiDatabaseRestore", "Restore your last Manual Database Backup...", C::ChangesData),
            item("tbiRestoreLastDatabaseBackup", "Restore your last Automatic Database Backup...", C::ChangesData),
            end(),
            item("tbiPrintSetup", "Print Setup...", C::NeedsLoadedDatabase),
            item("tbiPreviewTestPage", "Preview Test Page..."),
            sep(),
            item("TBItem1", "Exit"),
            end(),

            sub("tbsView", "&View"),
        };
        // The sort-and-view entries must come after the View submenu opens and before rest is
        // appended. If this order changed, they would fall outside View or the EndSubmenu count
        // would no longer match.
        for (const C &c : sortAndView())
            t.push_back(c);
        // Starts with the end() for View. Every sub() after it is closed by its own end(),
        // including the nested Purchase Orders, Quote Requests and Website submenus.
        const std::vector<C> rest = {
            end(),

            sub("tbsOrders", "&Quotes/Orders", C::NeedsLoadedDatabase),
            item("tbiAddOrder", "New Order...", C::ChangesData),
            item("tbiNewQuoteRequest", "Request a Quote...", C::ChangesData, "tbiNewQuote"),
            // Creates orders like its toolbar twin, so it has the same conditions.
            item("tbiRequestMultipleQuote", "Add Multiple Quote Requests...", C::ChangesData),
            sep(),
            item("tbiEditOrder", "Edit...", C::ChangesData | C::NeedsSelectedOrder),
            item("tbiCopyOrder1", "Copy...", C::ChangesData, "tbiCopyOrder"),
            item("tbiConvertQuoteRequestToPurchaseOrder", "Convert Quote Request to Order...", C::ChangesData, "tbiConvertQuoteToOrder"),
            sep(),
            item("tbiMenuOrderOnHold", "Place On-Hold...", C::ChangesData, "tbiOrderOnHold"),
            item("tbiMenuRemoveOrderOnHold", "Remove from On-Hold...", C::ChangesData, "tbiRemoveOrderOnHold"),
            item("tbiCancelOrder2", "Cancel...", C::ChangesData, "tbiCancelOrder"),
            item("tbiRestoreOrder2", "Restore...", C::ChangesData, "tbiRestoreOrder"),
            item("tbiDeleteOrder", "Delete...", C::ChangesData | C::NeedsSelectedOrder),
            sep(),
            // The chart's double-click for those who cannot click.
            withKey(item("tbiCompleteNextStage", "Authorise or Complete the Next Stage...",
                         C::ChangesData | C::NeedsSelectedOrder),
                    "F9"),
            sep(),
            item("tbiCustomerOrderReport", "View...", C::NeedsSelectedOrder),
            item("tbiPrintOrder", "Print..."),
            item("tbiOrderStatusEmail", "E-mail an Update Request...", C::NeedsSelectedOrder),
            item("tbiSentEmailLog", "Show Sent E-mail Log...", C::NeedsSelectedOrder),
            item("TBItem2", "Show Sent E-mails Log for all Quotes/Orders..."),
            end(),

            sub("tbsCustomers", "&Suppliers", C::NeedsLoadedDatabase),
            item("tbiManageCustomers", "Manage Suppliers..."),
            sep(),
            item("tbiImport", "Import Suppliers from .CSV...", C::ChangesData),
            item("tbiImportSuppliersFromACT", "Import Suppliers from ACT!...", C::ChangesData),
            end(),

            sub("tbsProducts", "&Products", C::NeedsLoadedDatabase),
            item("tbiManageProducts", "Manage Products..."),
            item("tbiImportProducts", "Import Products...", C::ChangesData),
            end(),

            sub("tbsMenuActivities", "&Order Reminders", C::NeedsLoadedDatabase),
            item("tbiMenuManageActivities", "Manage Order Reminders...", 0, "tbiManageActivities"),
            item("tbiMenuAddActivity", "Add a new Order Reminder...", 0, "tbiAddActivity"),
            end(),

            sub("tbsReports", "&Reports", C::NeedsLoadedDatabase),
            sub("tbsPurchaseOrderReports", "Purchase Orders"),
            item("tbiPurchaseOrderReport", "Full Purchase Order Listing..."),
            item("tbiOpenPurchaseOrderReport", "Open Purchase Order Listing..."),
            item("tbiOverduePurchaseOrderReport", "Overdue Purchase Order Listing..."),
            item("tbiCancelledPurchaseOrderReport", "Cancelled Purchase Order Listing..."),
            sep(),
            item("tbiSupplierPurchaseOrderReport", "Supplier Report..."),
            sep(),
            item("tbiDepartmentCodeReport", "Department Code Report..."),
            item("tbiSalesReport", "Order Overview Report...", C::NeedsLoadedDatabase),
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

            sub("tbsManage", "&Administration", C::NeedsLoadedDatabase),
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
            item("tbiLogIn", "Log In...", C::ChangesData),
            item("tbiLogOut", "Log Out", C::ChangesData),
            sep(),
            item("tbiAuditLog", "Show Audit Log...", C::NeedsLoadedDatabase),
            end(),

            sub("tbsTools", "&Tools"),
            item("tbiOptions", "Options..."),
            item("tbiSelectLanguage", "Select Language..."),
            item("tbiTeamWorkingWizard", "Networking and Sharing Wizard...", C::ChangesData),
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
        // Appends rest after the View entries, giving the final menu order File, View,
        // Quotes/Orders, Suppliers, Products, Order Reminders, Reports, Administration, Tools,
        // Help.
        t.insert(t.end(), rest.begin(), rest.end());
        return t;
    }();
    // The reference points into the static table, so it stays valid for the rest of the program.
    return table;
}

// A flat list with no submenus. "tbsMenuEditOrder", "tbsToolbarReports" and "tbsToolbarManage" are
// Items here despite their prefix.
const std::vector<MainCommand> &MainToolbarCommands()
{
    // Several entries forward to menu commands by name. For example,
    // "tbiToolbarRequestMultipleQuote" runs "tbiRequestMultipleQuote", and
    // "tbiArchivedDatabaseOpen" runs "tbiCloseArchivedDatabase", which needs an open archive.
    static const std::vector<C> table = {
        item("tbiMenuNewOrder", "Order", C::ChangesData, "tbiAddOrder"),
        item("tbiNewQuote", "Quote", C::ChangesData),
        item("tbiToolbarRequestMultipleQuote", "MultiQuote", C::ChangesData, "tbiRequestMultipleQuote"),
        sep(),
        item("tbsMenuEditOrder", "Edit", C::ChangesData),
        item("tbiMenuViewOrder", "View", C::NeedsLoadedDatabase | C::NeedsSelectedOrder),
        item("tbiToolbarPrintOrder", "Print", C::NeedsLoadedDatabase, "tbiPrintOrder"),
        item("tbiOrderUpdateRequest", "Email an Update Request", C::NeedsLoadedDatabase, "tbiOrderStatusEmail"),
        sep(),
        item("tbsToolbarReports", "Reports", C::NeedsLoadedDatabase),
        item("tbsToolbarManage", "Administration", C::NeedsLoadedDatabase),
        item("tbsActivities", "Order Reminders", C::NeedsLoadedDatabase, "tbiManageActivities"),
        sep(),
        item("tbiMenuWebUpdate", "Update", 0, "tbiWebUpdate"),
        item("tbiArchivedDatabaseOpen", "Archived Database", 0, "tbiCloseArchivedDatabase"),
    };
    return table;
}

// Holds the targets that other tables forward to: the menu's Copy, Convert, On-Hold, Cancel and
// Restore entries run "tbiCopyOrder", "tbiConvertQuoteToOrder", "tbiOrderOnHold" and so on from
// this list.
const std::vector<MainCommand> &OrderTreePopupCommands()
{
    // The one nested Edit submenu is closed before the following separator. "tbiDeleteOrderPopup"
    // has no NeedsSelectedOrder of its own, but its target "tbiDeleteOrder" does; by the header's
    // rule, it runs under that target's conditions.
    static const std::vector<C> table = {
        item("tbiCopyOrder", "Copy...", C::ChangesData),
        item("tbiConvertQuoteToOrder", "Convert Quote Request to Order...", C::ChangesData),
        sub("tbsEditOrderPopup", "Edit", C::ChangesData),
        item("tbiEditCustomerOrderBasics2", "Basics...", C::NeedsLoadedDatabase | C::NeedsSelectedOrder),
        item("tbiEditCustomerOrderOrderItems2", "Items...", C::NeedsLoadedDatabase | C::NeedsSelectedOrder),
        item("tbiEditCustomerOrderSelectCustomer2", "Select Supplier...", C::NeedsLoadedDatabase | C::NeedsSelectedOrder),
        item("tbiEditCustomerOrderProgressChart2", "Progress Chart...", C::NeedsLoadedDatabase | C::NeedsSelectedOrder),
        sep(),
        item("tbiCustomer", "Edit Supplier Details...", C::NeedsSelectedOrder),
        end(),
        sep(),
        item("tbiOrderOnHold", "Place On-Hold...", C::ChangesData | C::NeedsSelectedOrder),
        item("tbiRemoveOrderOnHold", "Remove from On-Hold...", C::ChangesData | C::NeedsSelectedOrder),
        item("tbiCancelOrder", "Cancel...", C::ChangesData | C::NeedsSelectedOrder),
        item("tbiRestoreOrder", "Restore...", C::ChangesData | C::NeedsSelectedOrder),
        item("tbiDeleteOrderPopup", "Delete...", C::ChangesData, "tbiDeleteOrder"),
        sep(),
        item("tbiCustomerOrderReportPopup", "View...", 0, "tbiCustomerOrderReport"),
        item("tbiPrintOrderPopup", "Print...", 0, "tbiPrintOrder"),
        item("tbiEditReceivedOrderItems", "Check-off Received Items...", C::NeedsSelectedOrder),
        item("tbiOrderUpdateRequestPopup", "Email an Update Request...", 0, "tbiOrderStatusEmail"),
        item("tbiSentEmailLog2", "Show Sent Email Log...", C::NeedsLoadedDatabase, "tbiSentEmailLog"),
        item("TBItem3", "Show Sent Emails Log for all Quotes/Orders...", 0, "TBItem2"),
        sep(),
        // Shown for purchase orders only (exchange/forms/informationcommands).
        item("tbiExportOrderQuickbooks", "Export to QuickBooks...", C::NeedsLoadedDatabase | C::NeedsSelectedOrder),
    };
    return table;
}

// Each of the four entries forwards to the matching "...2" item in the order-tree pop-up, so both
// menus run the same edit handlers.
const std::vector<MainCommand> &EditButtonPopupCommands()
{
    // These entries list only NeedsLoadedDatabase, while their targets add NeedsSelectedOrder,
    // which is checked when the target runs.
    static const std::vector<C> table = {
        item("tbiEditCustomerOrderBasics1", "Basics...", C::NeedsLoadedDatabase, "tbiEditCustomerOrderBasics2"),
        item("tbiEditCustomerOrderOrderItems1", "Items...", C::NeedsLoadedDatabase, "tbiEditCustomerOrderOrderItems2"),
        item("tbiEditCustomerOrderSelectCustomer1", "Select Supplier...", C::NeedsLoadedDatabase, "tbiEditCustomerOrderSelectCustomer2"),
        item("tbiEditCustomerOrderProgressChart1", "Progress Chart...", C::NeedsLoadedDatabase, "tbiEditCustomerOrderProgressChart2"),
    };
    return table;
}

// "tbiContactsManageSuppliers" forwards to the Suppliers menu's "tbiManageCustomers"; the other
// two have handlers of their own.
const std::vector<MainCommand> &SupplierListPopupCommands()
{
    static const std::vector<C> table = {
        item("tbiContactsManageSuppliers", "Manage Suppliers...", 0, "tbiManageCustomers"),
        item("tbiContactsEmailSupplier", "Email this Supplier...", C::NeedsLoadedDatabase),
        item("tbiContactsEditSupplierDetails", "Edit this Supplier's Details...", C::ChangesData),
    };
    return table;
}

const std::vector<MainCommand> &ActivitiesButtonPopupCommands()
{
    // These two are the targets of the menu's "tbiMenuManageActivities" and "tbiMenuAddActivity"
    // and of the toolbar's "tbsActivities" entry.
    static const std::vector<C> table = {
        item("tbiManageActivities", "Manage Order Reminders..."),
        item("tbiAddActivity", "Add a new Order Reminder..."),
    };
    return table;
}

const std::vector<MainCommand> &OrderListToolbarCommands()
{
    // Copies sortAndView() once, so this table holds the same names as the View menu's
    // sort-and-view entries. A lookup by name that stops at the first match finds only one of each
    // pair.
    static const std::vector<C> table = sortAndView();
    return table;
}
