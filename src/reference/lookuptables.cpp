/*
 * Describes and stores the seven lookup tables behind the manage and edit dialogs: delivery
 * addresses, delivery methods, department codes, payment methods, delivery charges, currencies and
 * order units. Two parallel arrays are indexed by the table's numeric value: the descriptors with
 * dialog texts and behaviour flags, and the storages with the SQL table, key, listed text, default
 * flag and list order. LoadLookupRows turns each matching record into a LookupRow whose HTML list
 * columns are chosen by the descriptor's edit kind. The load and save pairs then read and write
 * one row for the address, text and delivery charge editors. Marking a row as default first clears
 * the flag on the other rows inside the same transaction, and failure messages go through
 * ShowAfterTransaction.
 */
#include "lookuptables.h"

#include "core/appglobals.h"
#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "core/lock/actiontexts.h"
#include "core/messages.h"
#include "core/startdefaults.h"
#include "core/textcontrast.h"
#include "platform/clock.h"

namespace {

// Opens, and leaves open, a font tag in the quiet text colour; each caller appends the matching
// </font> itself.
QString quietFont()
{
    return QStringLiteral("<font color=\"%1\">").arg(MarkupColour(QuietTextColour));
}

// The marker of the default row, in the chosen language.
QString defaultWord()
{
    // Translated on each call, so the language in force when the list is built is used.
    return TranslateText(QStringLiteral("Default"));
}

// Appended to the second column of a default row in the address and loaded-text lists: a line
// break, then the translated word in bold blue, HTML-escaped so that markup characters in a
// translation show as text.
QString defaultMarker()
{
    return QStringLiteral("<br><font color=\"blue\"><strong>%1</strong></font>").arg(defaultWord().toHtmlEscaped());
}

// Lookup reads this as descriptors[int(table)], so the entries must follow LookupTable's numeric
// order, as must the storages in storageOf; both are written in the order AllLookupTables returns.
const LookupDescriptor descriptors[] = {
    {
        .table = LookupTable::DeliveryAddresses,
        .editKind = LookupEditKind::Address,
        .listClass = "TfrmManageShippingAddresses",
        .editClass = "TfrmEditShippingAddresses",
        .caption = "Manage Delivery Addresses",
        .listGroup = "Delivery Addresses",
        .filterLabel = "Find Addresses matching Description:",
        .addLink = "Add a New Delivery Address",
        .editLink = "Edit the Delivery Address Details",
        .removeLink = "Remove this Delivery Addresses",
        .selectFirstForEdit = "Please select a Delivery Address first.",
        .selectFirstForRemove = "Please select a Delivery Address first.",
        .confirmRemove = "Do you wish to delete the currently selected Delivery Address?",
        .removed = "The currently selected Delivery Address has been deleted.",
        .inUse = "This Delivery Address is being used for one or more Order(s) and cannot be deleted.\n\n"
                 "To delete this Delivery Address, please remove any Orders  to which the Delivery Address is "
                 "allocated first.",
        .inUseWarning = true,
        .defaultRefusal = "",
        .fixedRowHeight = false,
        .newTitle = "New Delivery Address Details",
        .editTitle = "Edit Delivery Address Details",
        .textLabel = "",
        .defaultHint = "",
        .commandName = "tbiShippingAddresses",
        .lockAction = Actions::ManageDeliveryAddresses,
        .writesNotice = true,
        .reloadsOrders = false,
    },
    {
        .table = LookupTable::DeliveryMethods,
        .editKind = LookupEditKind::Address,
        .listClass = "TfrmManageCarriers",
        .editClass = "TfrmEditCarriers",
        .caption = "Manage Delivery Method",
        .listGroup = "Delivery Method",
        .filterLabel = "Find Delivery Method matching Description:",
        .addLink = "Add a new Delivery Method",
        .editLink = "Edit this Delivery Method's Details",
        .removeLink = "Remove this Delivery Method",
        .selectFirstForEdit = "Please select a Carrier first.",
        .selectFirstForRemove = "Please select a Delivery Method first.",
        .confirmRemove = "Do you wish to delete the currently selected Delivery Method?",
        .removed = "The currently selected Delivery Method has been deleted.",
        .inUse = "This Delivery Method is being used for one or more Order(s) or Products(s) and cannot be "
                 "deleted.\n\n"
                 "To delete this Delivery Method, please remove any Orders or Products to which the Delivery "
                 "Method is allocated first.",
        .inUseWarning = true,
        .defaultRefusal = "",
        .fixedRowHeight = false,
        .newTitle = "New Delivery Method Details",
        .editTitle = "Edit Delivery Method Details",
        .textLabel = "",
        .defaultHint = "",
        .commandName = "tbiManageCarriers",
        .lockAction = "Manage Delivery Method",
        .writesNotice = false,
        .reloadsOrders = true,
    },
    {
        .table = LookupTable::DepartmentCodes,
        .editKind = LookupEditKind::TextAndDefault,
        .listClass = "TfrmManageDepartmentCode",
        .editClass = "TfrmEditDepartmentCode",
        .caption = "Manage Department/Project Codes",
        .listGroup = "Department/Project Codes",
        .filterLabel = "Find Dept/Proj Codes matching Description:",
        .addLink = "Add a New Dept/Proj",
        .editLink = "Edit the Dept/Proj Details",
        .removeLink = "Remove this Dept/Proj",
        .selectFirstForEdit = "Please select a Department Code first.",
        .selectFirstForRemove = "Please select a Department Code first.",
        .confirmRemove = "Do you wish to delete the currently selected Department Code?",
        .removed = "The currently selected Department Code has been deleted.",
        .inUse = "",
        .inUseWarning = false,
        .defaultRefusal = "",
        .fixedRowHeight = true,
        .newTitle = "Edit Department/Project Code",
        .editTitle = "Edit Department/Project Code",
        .textLabel = "Department/Project Code",
        .defaultHint = "",
        .commandName = "tbiManageDepartmentCode",
        .lockAction = Actions::ManageDepartmentCodes,
        .writesNotice = true,
        .reloadsOrders = false,
    },
    {
        .table = LookupTable::PaymentMethods,
        .editKind = LookupEditKind::TextAndDefault,
        .listClass = "TfrmManagePaymentMethods",
        .editClass = "TfrmEditPaymentMethod",
        .caption = "Manage Payment Methods",
        .listGroup = "Payment Methods",
        .filterLabel = "Find Method matching Description:",
        .addLink = "Add a new Payment Method",
        .editLink = "Edit this Payment Method's Details",
        .removeLink = "Remove this Payment Method",
        .selectFirstForEdit = "Please select a Payment Method first.",
        .selectFirstForRemove = "Please select a Payment Method first.",
        .confirmRemove = "Do you wish to delete the currently selected Payment Method?",
        .removed = "The currently selected Payment Method has been deleted.",
        .inUse = "",
        .inUseWarning = false,
        .defaultRefusal = "",
        .fixedRowHeight = true,
        .newTitle = "Edit Payment Method",
        .editTitle = "Edit Payment Method",
        .textLabel = "Description",
        .defaultHint = "",
        .commandName = "tbiManagePaymentMethods",
        .lockAction = Actions::ManagePaymentMethods,
        .writesNotice = false,
        .reloadsOrders = false,
    },
    {
        .table = LookupTable::DeliveryCharges,
        .editKind = LookupEditKind::DeliveryCharge,
        .listClass = "TfrmManageDeliveryPrices",
        .editClass = "TfrmEditDeliveryPrices",
        .caption = "Manage Delivery Charges",
        .listGroup = "Delivery Charges",
        .filterLabel = "Find Delivery Charges matching Description:",
        .addLink = "Add a new Delivery Charge",
        .editLink = "Edit this Delivery Charge's Details",
        .removeLink = "Remove this Delivery Charge",
        .selectFirstForEdit = "Please select a Charge first.",
        .selectFirstForRemove = "Please select a Charge first.",
        .confirmRemove = "Do you wish to delete the currently selected Charge?",
        .removed = "The currently selected Charge has been deleted.",
        .inUse = "",
        .inUseWarning = false,
        .defaultRefusal = "",
        .fixedRowHeight = true,
        .newTitle = "Edit Delivery Charges",
        .editTitle = "Edit Delivery Charges",
        .textLabel = "Description",
        .defaultHint = "",
        .commandName = "tbiManageDeliveryCharges",
        .lockAction = Actions::ManageDeliveryCharges,
        .writesNotice = false,
        .reloadsOrders = false,
    },
    {
        .table = LookupTable::Currencies,
        .editKind = LookupEditKind::LoadedText,
        .listClass = "TfrmManageCurrencies",
        .editClass = "TfrmEditCurrencies",
        .caption = "Manage Currencies",
        .listGroup = "Currencies",
        .filterLabel = "Find Currencies matching Description:",
        .addLink = "Add a New Currency",
        .editLink = "Edit the Currency Details",
        .removeLink = "Remove this Currency",
        .selectFirstForEdit = "Please select a Currency first.",
        .selectFirstForRemove = "Please select a Currency first.",
        .confirmRemove = "Do you wish to delete the currently selected Currency?",
        .removed = "The currently selected Currency has been deleted.",
        .inUse = "The currently selected Currency is being used by a Product, Delivery Price or Order.  Please "
                 "remove any of the above that refer to the Currency before deleting.",
        .inUseWarning = false,
        .defaultRefusal = "You cannot delete the Default Currency.  Please make another Currency the Default "
                          "Currency before attempting to delete this one.",
        .fixedRowHeight = false,
        .newTitle = "Edit Currencies",
        .editTitle = "Edit Currencies",
        .textLabel = "Currency Symbol",
        .defaultHint = "To select a new Default Currency, please Edit the Currency you would like to set as "
                       "default and select the 'Set as Default' option.",
        .commandName = "tbiManageCurrencies",
        .lockAction = Actions::ManageCurrency,
        .writesNotice = false,
        .reloadsOrders = false,
    },
    {
        .table = LookupTable::OrderUnits,
        .editKind = LookupEditKind::LoadedText,
        .listClass = "TfrmManageOrderUnits",
        .editClass = "TfrmEditOrderUnits",
        .caption = "Manage Order Units",
        .listGroup = "Order Units",
        .filterLabel = "Find Order Units matching Description:",
        .addLink = "Add a New Order Unit",
        .editLink = "Edit the Order Unit Details",
        .removeLink = "Remove this Order Unit",
        .selectFirstForEdit = "Please select an Order Unit first.",
        .selectFirstForRemove = "Please select an Order Unit first.",
        .confirmRemove = "Do you wish to delete the currently selected Order Unit?",
        .removed = "The currently selected Order Unit has been deleted.",
        .inUse = "The currently selected Order Unit is being used by a Product or Order.  Please remove any of "
                 "the above that refer to the Order Unit before deleting.",
        .inUseWarning = false,
        .defaultRefusal = "You cannot delete the Default Order Unit.  Please make another Order Unit the Default "
                          "Order Unit before attempting to delete this one.",
        .fixedRowHeight = false,
        .newTitle = "Edit Order Units",
        .editTitle = "Edit Order Units",
        .textLabel = "Order Units",
        .defaultHint = "To select a new Default Order Unit, please Edit the Order Unit you would like to set as "
                       "default and select the 'Set as Default' option.",
        .commandName = "tbiManageOrderUnits",
        .lockAction = Actions::ManageOrderUnits,
        .writesNotice = false,
        .reloadsOrders = true,
    },
};

// Where each table keeps its rows.
struct Storage {
    // These names are pasted straight into SQL text by the list, load and save functions, so each
    // must be an exact table or column name.
    const char *table;
    // The integer primary key: it is read into LookupRow::key and matched by :key in the
    // single-row queries.
    const char *key;
    const char *text;       // the listed (and filtered) column
    const char *flag;       // the default flag; empty for delivery charges
    const char *orderBy;    // the list's order
    const char *saveFailed; // saving one row failed
};

const Storage &storageOf(LookupTable table)
{
    // Indexed like the descriptors, as storages[int(table)], so a new table needs an entry at the
    // matching position in both arrays.
    static const Storage storages[] = {
        {"ShippingAddresses", "ShippingID", "CompanyName", "ShippingDefault", "CompanyName, ContactName, ShippingID",
         "An error occurred while updating the Delivery Address Information."},
        {"Carriers", "CarrierID", "CompanyName", "CarrierDefault", "CompanyName, ContactName, CarrierID",
         "An error occurred while updating the Delivery Method Information."},
        {"DepartmentCode", "DepartmentCodeID", "DepartmentCode", "DepartmentCodeDefault",
         "DepartmentCode, DepartmentCodeID", "An error occurred while saving the Department Code."},
        {"PaymentMethod", "PaymentMethodID", "PaymentMethodDescription", "PaymentMethodDefault",
         "PaymentMethodDescription, PaymentMethodID", "An error occurred while saving the Payment Method."},
        {"DeliveryPrices", "DeliveryPriceID", "DeliveryPriceDescription", "",
         "DeliveryPriceDescription, DeliveryPriceID", "An error occurred while saving the Delivery Charge."},
        // The currency list has no order of its own: the order of entry.
        {"Currencies", "CurrencyID", "CurrencySymbol", "CurrencyDefault", "CurrencyID",
         "An error occurred while saving the Currency."},
        {"OrderUnits", "OrderUnitsID", "OrderUnitsLabel", "OrderUnitsDefault", "OrderUnitsLabel, OrderUnitsID",
         "An error occurred while saving the Order Unit."},
    };
    return storages[int(table)];
}

// Turns a Latin-1 table or column name from Storage or addressColumns into a QString for Query.
QString name(const char *text)
{
    return QLatin1String(text);
}

// Also from inside a transaction: the message waits until it has ended.
void tell(const QSqlDatabase &db, const char *text)
{
    ShowAfterTransaction(db, TranslateText(QString::fromUtf8(text)));
}

// The address columns and where they live in TDeliveryAddress.
struct AddressColumn {
    const char *column;
    // The TDeliveryAddress member that this column is read into and bound from, so load and save
    // walk one list.
    QString TDeliveryAddress::*field;
};
// The single list of address columns: LoadAddressRow reads each column into the address, and
// SaveAddressRow builds its column list and binds one :Column placeholder per entry, so adding an
// entry here covers reading, inserting and updating.
constexpr AddressColumn addressColumns[] = {
    {"ContactName", &TDeliveryAddress::ContactName},     {"AccountNumber", &TDeliveryAddress::AccountNumber},
    {"CompanyName", &TDeliveryAddress::CompanyName},     {"EmailAddress", &TDeliveryAddress::EmailAddress},
    {"Notes", &TDeliveryAddress::Notes},                 {"FaxNumber", &TDeliveryAddress::FaxNumber},
    {"MobilePhone", &TDeliveryAddress::MobilePhone},     {"HomePhone", &TDeliveryAddress::HomePhone},
    {"WorkExtension", &TDeliveryAddress::WorkExtension}, {"WorkPhone", &TDeliveryAddress::WorkPhone},
    {"Country", &TDeliveryAddress::Country},             {"Region", &TDeliveryAddress::Region},
    {"PostalCode", &TDeliveryAddress::PostalCode},       {"City", &TDeliveryAddress::City},
    {"Address1", &TDeliveryAddress::Address1},           {"Address2", &TDeliveryAddress::Address2},
    {"Address3", &TDeliveryAddress::Address3},           {"WebSite", &TDeliveryAddress::WebSite},
    {"VATNumber", &TDeliveryAddress::VATNumber},
};

// Only these two tables are read and written with the address columns; LoadAddressRow and
// SaveAddressRow return false for every other table.
bool isAddressTable(LookupTable table)
{
    return table == LookupTable::DeliveryAddresses || table == LookupTable::DeliveryMethods;
}

// These tables are edited as one text plus a default flag; delivery charges belong to neither
// group and are saved through SaveDeliveryCharge.
bool isTextTable(LookupTable table)
{
    return table == LookupTable::DepartmentCodes || table == LookupTable::PaymentMethods
        || table == LookupTable::Currencies || table == LookupTable::OrderUnits;
}

// The amounts of the list as the edit dialog reads them back: with the
// program's separators.
QString formatPrice(double price)
{
    // Uses the program's display locale and the number mask for the TotalsDP setting, so the list
    // and the edit dialog agree on separators and decimals.
    const DisplayLocale locale = DisplayLocale::program();
    return FormatFloat(NumberMaskFor(App().Settings.TotalsDP), price, locale);
}

// Builds one list row from q's current record; the caller must already have moved q onto a record
// of this table, because the columns read depend on the table.
LookupRow rowFrom(LookupTable table, const Query &q)
{
    const Storage &s = storageOf(table);
    auto esc = [](const QString &text) { return text.toHtmlEscaped(); };
    LookupRow row;
    row.key = int(q.integer(name(s.key)));
    row.text = q.text(name(s.text));
    // An empty flag name, as delivery charges have, makes the row never default, and no flag
    // column is read.
    row.isDefault = *s.flag && q.flag(name(s.flag));
    // Only the Address and LoadedText layouts use the marker; TextAndDefault shows the plain word
    // instead.
    const QString marker = row.isDefault ? defaultMarker() : QString();
    // The descriptor's editKind picks the layout, not the table: delivery addresses and methods
    // share Address, and currencies and order units share LoadedText.
    switch (Lookup(table).editKind) {
    case LookupEditKind::Address:
        row.contactName = q.text(QStringLiteral("ContactName"));
        row.accountNumber = q.text(QStringLiteral("AccountNumber"));
        row.workPhone = q.text(QStringLiteral("WorkPhone"));
        row.faxNumber = q.text(QStringLiteral("FaxNumber"));
        row.emailAddress = q.text(QStringLiteral("EmailAddress"));
        // Example: company A&B with contact Jo gives <html>A&amp;B<br>, then the quiet font tag,
        // then Jo</font>. Escaping keeps a name containing < or & from being read as markup.
        row.firstColumn = QStringLiteral("<html>") + esc(row.text) + QStringLiteral("<br>") + quietFont()
            + esc(row.contactName) + QStringLiteral("</font>");
        row.secondColumn = QStringLiteral("<html>") + quietFont() + QStringLiteral("</font>") + esc(row.accountNumber)
            + QStringLiteral("<br>") + esc(row.workPhone) + marker;
        break;
    case LookupEditKind::TextAndDefault:
        row.firstColumn = QStringLiteral("<html>") + esc(row.text);
        // This is plain text, not HTML: the translated word on the default row, and empty on every
        // other row.
        row.secondColumn = row.isDefault ? defaultWord() : QString();
        break;
    case LookupEditKind::DeliveryCharge:
        // The price is kept both as a number and as the formatted text that the edit dialog reads
        // back. The currency goes straight before the price, so currency £ with price text 5.00
        // lists as £5.00.
        row.price = q.number(QStringLiteral("DeliveryPrice"));
        row.priceText = formatPrice(row.price);
        row.currency = q.text(QStringLiteral("DeliveryPriceCurrency"));
        row.firstColumn = QStringLiteral("<html>") + esc(row.text) + QStringLiteral("<br>") + quietFont()
            + esc(row.currency) + esc(row.priceText) + QStringLiteral("</font>");
        // No second column is set for delivery charges.
        break;
    case LookupEditKind::LoadedText:
        row.firstColumn = QStringLiteral("<html>") + esc(row.text);
        row.secondColumn = QStringLiteral("<html>") + marker;
        break;
    }
    return row;
}

} // namespace

const LookupDescriptor &Lookup(LookupTable table)
{
    // The table must be one of the seven that AllLookupTables lists.
    return descriptors[int(table)];
}

const std::array<LookupTable, 7> &AllLookupTables()
{
    // The seven tables in the order of the descriptors and storages.
    static const std::array<LookupTable, 7> tables = {
        LookupTable::DeliveryAddresses, LookupTable::DeliveryMethods, LookupTable::DepartmentCodes,
        LookupTable::PaymentMethods,    LookupTable::DeliveryCharges, LookupTable::Currencies,
        LookupTable::OrderUnits,
    };
    return tables;
}

// Fills rows with the table's records whose listed text starts with the filter, in the storage's
// orderBy order. Returns false, with rows empty, if the query cannot be prepared, run or read to
// the end.
bool LoadLookupRows(LookupTable table, const QString &filter, QList<LookupRow> &rows, const QSqlDatabase &db)
{
    rows.clear();
    const Storage &s = storageOf(table);
    // The filter is matched here rather than with LIKE: what the user types
    // ("%", "_", "\") means only itself, and letters match without regard to
    // case beyond ASCII, which SQLite's LIKE cannot do. The lists are small.
    const QString wanted = cutText(filter, 254);
    // Only Storage constants are pasted into this SQL; the filter never reaches it.
    Query q(db, QStringLiteral("select * from %1 order by %2").arg(name(s.table), name(s.orderBy)));
    if (!q.isPrepared() || !q.exec())
        return false;
    while (q.next())
        if (q.text(name(s.text)).startsWith(wanted, Qt::CaseInsensitive))
            rows << rowFrom(table, q);
    // next() returns false on a read error as well as at the end of the rows, so the error is
    // checked here and any rows already read are dropped.
    if (q.lastError().type() != QSqlError::NoError) {
        rows.clear();
        return false;
    }
    return true;
}

// Passes the key to the table's own delete helper and returns that helper's result; for currencies
// the row's text is passed as well.
bool RemoveLookupRow(LookupTable table, const LookupRow &row, const QSqlDatabase &db)
{
    switch (table) {
    case LookupTable::DeliveryAddresses:
        return DeleteDeliveryAddressIfUnused(row.key, db);
    case LookupTable::DeliveryMethods:
        return DeleteCarrierIfUnused(row.key, db);
    case LookupTable::DepartmentCodes:
        return DeleteDepartmentCode(row.key, db);
    case LookupTable::PaymentMethods:
        return DeletePaymentMethod(row.key, db);
    case LookupTable::DeliveryCharges:
        return DeleteDeliveryPrice(row.key, db);
    case LookupTable::Currencies:
        return DeleteCurrencyIfUnused(row.key, row.text, db);
    case LookupTable::OrderUnits:
        return DeleteOrderUnitIfUnused(row.key, db);
    }
    // Reached only for a value that none of the cases names.
    return false;
}

// Resets address, isDefault and found before doing anything else, so after any false return or a
// missing row the caller holds an empty address. Returns false for tables other than the two
// address tables or for a failed query, and sets found only when a row was read.
bool LoadAddressRow(LookupTable table, int key, TDeliveryAddress &address, bool &isDefault, bool &found,
                    const QSqlDatabase &db)
{
    address = TDeliveryAddress();
    isDefault = false;
    found = false;
    if (!isAddressTable(table))
        return false;
    const Storage &s = storageOf(table);
    Query q(db, QStringLiteral("select * from %1 where %2 = :key").arg(name(s.table), name(s.key)));
    q.bind(QStringLiteral(":key"), key);
    if (!q.isPrepared() || !q.exec())
        return false;
    if (!q.next())
        return q.lastError().type() == QSqlError::NoError; // a row gone: the dialog opens empty
    // Each address column is read into its member through the pointer in addressColumns.
    for (const AddressColumn &c : addressColumns)
        address.*c.field = q.text(name(c.column));
    isDefault = q.flag(name(s.flag));
    found = true;
    return true;
}

// Inserts a new row when key is negative and otherwise updates the row with that key, all in one
// transaction. Each failure shows the table's saveFailed text once the transaction ends and
// returns false.
bool SaveAddressRow(LookupTable table, int key, const TDeliveryAddress &address, bool isDefault,
                    const QSqlDatabase &db)
{
    if (!isAddressTable(table))
        return false;
    const Storage &s = storageOf(table);
    auto failed = [&s, &db] {
        tell(db, s.saveFailed);
        return false;
    };
    TransactionScope tx(db);
    if (!tx.begun())
        return failed();
    // An update needs the row to still exist. A missing row gets its own message instead of the
    // generic one, and nothing is written.
    if (key >= 0) {
        Query exists(db, QStringLiteral("select %2 from %1 where %2 = :key").arg(name(s.table), name(s.key)));
        exists.bind(QStringLiteral(":key"), key);
        if (!exists.isPrepared() || !exists.exec())
            return failed();
        if (!exists.next()) {
            if (exists.lastError().type() != QSqlError::NoError)
                return failed();
            // Any table other than delivery addresses that reaches this point is the delivery
            // methods table, so it gets the carrier message.
            tell(db, table == LookupTable::DeliveryAddresses
                         ? "Unable to find the Delivery Address Information in the Database to Update."
                         : "Unable to find the Carrier Information in the Database to Update.");
            return false;
        }
    }
    // Setting a default first clears the flag on every row with a non-negative key, inside the
    // same transaction, so the saved row ends up the only default among them. If a later step
    // fails, this clear is never committed.
    if (isDefault) {
        Query clear(db, QStringLiteral("update %1 set %2 = 0 where %3 >= 0").arg(name(s.table), name(s.flag),
                                                                              name(s.key)));
        if (!clear.isPrepared() || !clear.exec())
            return failed();
    }
    // The columns are the 19 address columns, the flag and EditDate, plus CreationDate on insert;
    // each placeholder is the column name after a colon.
    QStringList columns;
    for (const AddressColumn &c : addressColumns)
        columns << name(c.column);
    columns << name(s.flag) << QStringLiteral("EditDate");
    QString sql;
    // Example for a new delivery address: insert into ShippingAddresses (ContactName, ...,
    // ShippingDefault, EditDate, CreationDate) values (:ContactName, ..., :ShippingDefault,
    // :EditDate, :CreationDate).
    if (key < 0) {
        columns << QStringLiteral("CreationDate");
        QStringList values;
        for (const QString &c : columns)
            values << QLatin1Char(':') + c;
        sql = QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(name(s.table), columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    } else {
        QStringList sets;
        for (const QString &c : columns)
            sets << c + QStringLiteral(" = :") + c;
        // For key 12 this gives: update ShippingAddresses set ContactName = :ContactName, ...,
        // EditDate = :EditDate where ShippingID = :key.
        sql = QStringLiteral("update %1 set %2 where %3 = :key")
                  .arg(name(s.table), sets.join(QStringLiteral(", ")), name(s.key));
    }
    Query q(db, sql);
    for (const AddressColumn &c : addressColumns)
        q.bind(QLatin1Char(':') + name(c.column), address.*c.field);
    // The clock is read once, so a new row's EditDate and CreationDate are equal.
    const QDateTime now = Clock::now();
    q.bind(QLatin1Char(':') + name(s.flag), isDefault).bind(QStringLiteral(":EditDate"), now);
    if (key < 0)
        q.bind(QStringLiteral(":CreationDate"), now);
    else
        q.bind(QStringLiteral(":key"), key);
    // The commit is part of the same chain, so a failed commit also reports the save failure.
    if (!q.isPrepared() || !q.exec() || !tx.commit())
        return failed();
    return true;
}

// Resets both outputs first. Returns false for tables outside isTextTable or for a failed query. A
// missing row with no read error returns true, with the outputs still reset.
bool LoadTextRow(LookupTable table, int key, QString &text, bool &isDefault, const QSqlDatabase &db)
{
    text.clear();
    isDefault = false;
    if (!isTextTable(table))
        return false;
    const Storage &s = storageOf(table);
    Query q(db, QStringLiteral("select %1, %2 from %3 where %4 = :key")
                    .arg(name(s.text), name(s.flag), name(s.table), name(s.key)));
    q.bind(QStringLiteral(":key"), key);
    if (!q.isPrepared() || !q.exec())
        return false;
    if (!q.next())
        return q.lastError().type() == QSqlError::NoError;
    text = q.text(name(s.text));
    isDefault = q.flag(name(s.flag));
    return true;
}

// A negative key creates the row through the table's insert helper. An existing row is updated
// here in one transaction, and when isDefault is set the other rows' flags are cleared first.
bool SaveTextRow(LookupTable table, int key, const QString &text, bool isDefault, const QSqlDatabase &db)
{
    if (!isTextTable(table))
        return false;
    const Storage &s = storageOf(table);
    if (key < 0) {
        // Currencies and order units return at once. Department codes and payment methods fall
        // through to the saveFailed message when their helper fails. Because of the isTextTable
        // check, only payment methods can reach default.
        switch (table) {
        case LookupTable::Currencies:
            return InsertCurrency(text, isDefault, db); // tells the user itself
        case LookupTable::OrderUnits:
            return FindOrAddOrderUnit(text, isDefault, db) >= 0; // tells the user itself
        case LookupTable::DepartmentCodes:
            if (InsertDepartmentCode(text, isDefault, db))
                return true;
            break;
        default:
            if (InsertPaymentMethod(text, isDefault, db))
                return true;
            break;
        }
        tell(db, s.saveFailed);
        return false;
    }
    TransactionScope tx(db);
    bool ok = tx.begun();
    // Each step runs only if every earlier one succeeded, so ok carries the first failure down to
    // the single message at the end.
    if (ok && isDefault) {
        Query clear(db, QStringLiteral("update %1 set %2 = 0 where %3 >= 0").arg(name(s.table), name(s.flag),
                                                                              name(s.key)));
        ok = clear.isPrepared() && clear.exec();
    }
    if (ok) {
        Query q(db, QStringLiteral("update %1 set %2 = :text, %3 = :default where %4 = :key")
                        .arg(name(s.table), name(s.text), name(s.flag), name(s.key)));
        q.bind(QStringLiteral(":text"), text).bind(QStringLiteral(":default"), isDefault).bind(QStringLiteral(":key"),
                                                                                                key);
        // A row deleted meanwhile: the cleared default comes back with the rollback.
        ok = q.isPrepared() && q.exec() && q.rowsAffected() > 0 && tx.commit();
    }
    if (!ok)
        tell(db, s.saveFailed);
    return ok;
}

// Lists the currency symbols in symbol order, ties broken by ID, and gives the position of the
// default one. Example: EUR, GBP and USD with GBP flagged gives defaultIndex 1. With no flagged
// row it stays -1, and with several the last one read wins. On any error both outputs are reset
// and false is returned.
bool LoadCurrencySymbols(QStringList &symbols, int &defaultIndex, const QSqlDatabase &db)
{
    symbols.clear();
    defaultIndex = -1;
    Query q(db, QStringLiteral("select CurrencySymbol, CurrencyDefault from Currencies "
                               "order by CurrencySymbol, CurrencyID"));
    bool ok = q.isPrepared() && q.exec();
    while (ok && q.next()) {
        // The index is taken before the append, so it is the position the symbol is about to take.
        if (q.flag(QStringLiteral("CurrencyDefault")))
            defaultIndex = int(symbols.size());
        symbols << q.text(QStringLiteral("CurrencySymbol"));
    }
    ok = ok && q.lastError().type() == QSqlError::NoError;
    if (!ok) {
        symbols.clear();
        defaultIndex = -1;
    }
    return ok;
}

// A negative key inserts through InsertDeliveryPrice; any other key updates one row in a
// transaction. Either way a failure shows the delivery charge saveFailed text, including when the
// insert helper fails.
bool SaveDeliveryCharge(int key, const QString &description, const QString &currency, double price,
                        const QSqlDatabase &db)
{
    const Storage &s = storageOf(LookupTable::DeliveryCharges);
    bool ok = false;
    if (key < 0) {
        ok = InsertDeliveryPrice(description, currency, price, db);
    } else {
        TransactionScope tx(db);
        Query q(db, QStringLiteral("update DeliveryPrices set DeliveryPrice = :p_price, DeliveryPriceDescription = "
                                   ":p_description, DeliveryPriceCurrency = :p_currency "
                                   "where DeliveryPriceID = :p_priceid"));
        q.bind(QStringLiteral(":p_price"), price)
            .bind(QStringLiteral(":p_description"), description)
            .bind(QStringLiteral(":p_currency"), currency)
            .bind(QStringLiteral(":p_priceid"), key);
        // The query is built before begun() is checked, but once begun() fails the && chain runs
        // nothing further. rowsAffected > 0 makes a row deleted in the meantime count as a
        // failure.
        ok = tx.begun() && q.isPrepared() && q.exec() && q.rowsAffected() > 0 && tx.commit();
    }
    if (!ok)
        tell(db, s.saveFailed);
    return ok;
}
