#pragma once

#include <QString>

// The texts a command names itself by in the lock file, the update notice
// and the audit trail. Those ending in " - " are followed by the number of
// the order concerned (ActionText below).
namespace Actions {
inline constexpr const char *AddOrder = "Add an Order";
inline constexpr const char *AddQuoteRequest = "Add a Quote Request";
inline constexpr const char *EditOrder = "Edit an Order";
inline constexpr const char *EditOrderNumbered = "Edit an Order - ";
inline constexpr const char *EditOrderNotes = "Edit Order Notes - ";
inline constexpr const char *UpdateInvoicesAndPayments = "Update Invoices and Payments - ";
inline constexpr const char *UpdatingProgressChart = "Updating Progress Chart - ";
inline constexpr const char *CheckOffReceivedItems = "Check-off Received Items - ";
inline constexpr const char *ViewOrder = "View an Order - ";
inline constexpr const char *ViewQuoteRequest = "View a Quote Request - ";
inline constexpr const char *PrintOrder = "Print an Order - ";
inline constexpr const char *PrintQuoteRequest = "Print a Quote Request - ";
inline constexpr const char *CopyOrder = "Copy an Order - ";
inline constexpr const char *CopyQuoteRequest = "Copy a Quote Request - ";
inline constexpr const char *CancelOrder = "Cancel an Order - ";
inline constexpr const char *CancelQuoteRequest = "Cancel a Quote Request - ";
inline constexpr const char *RestoreOrder = "Restore an Order - ";
inline constexpr const char *RestoreQuoteRequest = "Restore a Quote Request - ";
inline constexpr const char *DeleteOrder = "Delete an Order - ";
inline constexpr const char *DeleteQuoteRequest = "Delete a Quote Request - ";
inline constexpr const char *PlaceOrderOnHold = "Place Order On-Hold - ";
inline constexpr const char *RemoveOrderFromOnHold = "Remove Order from On-Hold - ";
inline constexpr const char *ConvertQuoteToOrder = "Convert Quote to Order - ";
inline constexpr const char *ExportOrderToQuickBooks = "Export Order to QuickBooks - ";
inline constexpr const char *AddMemo = "Add Memo - ";
inline constexpr const char *UpdateMemo = "Update Memo - ";
inline constexpr const char *EmailSupplier = "Email Supplier";
// The order status e-mail: the label setting EmailOrderUpdateRequestLabel, then this, then the number.
inline constexpr const char *StatusEmailInfix = " Email - ";
inline constexpr const char *AddingOrderReminder = "Adding an Order Reminder";
inline constexpr const char *EditingOrderReminder = "Editing an Order Reminder";
inline constexpr const char *ReportFullListing = "Generating Report - Full Purchase Order Listing";
inline constexpr const char *ReportOpenListing = "Generating Report - Open Purchase Order Listing";
inline constexpr const char *ReportOverdueListing = "Generating Report - Overdue Purchase Order Listing";
inline constexpr const char *ReportSupplier = "Generating Report - Supplier Report";
inline constexpr const char *ReportDepartmentCode = "Generating Report - Department Code Report";
inline constexpr const char *ReportOrderOverview = "Generating Report - Order Overview Report";
inline constexpr const char *ReportCancelledOrders = "Generating Report - Cancelled Purchase Order Listing";
inline constexpr const char *ReportCancelledQuotes = "Generating Report - Cancelled Quote Request Listing";
inline constexpr const char *ManageSuppliers = "Manage Suppliers";
inline constexpr const char *EditSupplierDetails = "Edit Supplier Details";
inline constexpr const char *ManageProducts = "Manage Products";
inline constexpr const char *ManagePaymentMethods = "Manage Payment Methods";
inline constexpr const char *ManageOrderUnits = "Manage Order Units";
inline constexpr const char *ManageDepartmentCodes = "Manage Department/Project Codes";
inline constexpr const char *ManageDeliveryCharges = "Manage Delivery Charges";
inline constexpr const char *ManageDeliveryAddresses = "Manage Delivery Addresses";
inline constexpr const char *ManageCurrency = "Manage Currency";
inline constexpr const char *ManageTemplates = "Manage Templates";
inline constexpr const char *ManageUsers = "Manage Users";
// An administrator without a password sets one at log-in.
inline constexpr const char *SetAdministratorPassword = "Set an Administrator Password";
inline constexpr const char *ImportSuppliersCsv = "Import Suppliers from CSV";
inline constexpr const char *ImportSuppliersAct = "Import Suppliers from ACT!";
inline constexpr const char *ImportProducts = "Import Products";
inline constexpr const char *SampleOrders = "Sample Orders";
inline constexpr const char *Options = "Options";
inline constexpr const char *ExportingDatabase = "Exporting Database";
inline constexpr const char *ArchivingDatabase = "Archiving Database";
inline constexpr const char *BackupDatabaseManually = "Backup Database Manually";
inline constexpr const char *RestoreManualBackup = "Restore Manual Database Backup";
inline constexpr const char *RestoreAutomaticBackup = "Restore Automatic Database Backup";
inline constexpr const char *AutomatedDatabaseBackup = "Automated Database Backup";
inline constexpr const char *NetworkingAndSharingWizard = "Networking and Sharing Wizard";
// Audit row of a lock removed by hand.
inline constexpr const char *RemoveDatabaseLock = "Remove Database Lock";
}

// An action text followed by the number the order goes by ("Edit an Order - "
// + "PO1005"); a quote request goes by its quote number (OrderDisplayNumber).
inline QString ActionText(const char *action, const QString &orderNumber)
{
    return QLatin1String(action) + orderNumber;
}

// Backups and restores copy the whole file and leave no audit row.
bool ActionIsAudited(const QString &action);
// Only the backup at start-up takes the lock without telling anyone it is busy.
bool ActionIsSilent(const QString &action);
