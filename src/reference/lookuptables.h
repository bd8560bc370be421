#pragma once

#include "core/database/dmorders.h"
#include "reference/referencerows.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <array>

// The seven simple lookup tables as their Manage windows see them: what each
// window says, which rows it lists, and the reads and writes of its list and
// edit dialogs. The windows are one generic list dialog and four kinds of
// edit dialog (reference/forms/) driven by these descriptions, so everything
// that differs between the tables is here and can be tested without a window.

enum class LookupTable {
    DeliveryAddresses, // ShippingAddresses
    DeliveryMethods,   // Carriers
    DepartmentCodes,   // DepartmentCode
    PaymentMethods,    // PaymentMethod
    DeliveryCharges,   // DeliveryPrices
    Currencies,        // Currencies
    OrderUnits,        // OrderUnits
};

// The four kinds of edit dialog.
enum class LookupEditKind {
    Address,        // delivery addresses and methods: many fields on three pages
    TextAndDefault, // department codes and payment methods: the list passes text and tick
    DeliveryCharge, // description, currency and price
    LoadedText,     // currencies and order units: the dialog loads its row itself
};

// Everything a Manage window of one table says and does. Texts are English
// source texts; the windows pass them through TranslateText.
struct LookupDescriptor {
    LookupTable table;
    LookupEditKind editKind;
    const char *listClass; // object name of the list dialog ("TfrmManageCurrencies")
    const char *editClass; // object name of the edit dialog ("TfrmEditCurrencies")

    // The list dialog.
    const char *caption;     // window caption and header title
    const char *listGroup;   // title of the group around the list
    const char *filterLabel; // "Find Currencies matching Description:"
    const char *addLink;
    const char *editLink;
    const char *removeLink;
    const char *selectFirstForEdit;
    const char *selectFirstForRemove;
    const char *confirmRemove; // question, Yes and No
    const char *removed;       // after a removal
    // After the remove service refused (in use); empty where the service
    // reports its own failures. inUseWarning: shown with the warning icon.
    const char *inUse;
    bool inUseWarning;
    // The default row cannot be removed (currencies and order units); empty
    // where it can.
    const char *defaultRefusal;
    // Rows of one fixed height (40 pixels) instead of their text's.
    bool fixedRowHeight;

    // The edit dialog.
    const char *newTitle;  // caption and title of a new row (address kinds)
    const char *editTitle; // caption and title of an existing row
    const char *textLabel; // label of the one text (text kinds)
    // Shown when unticking "Set as Default" on the default row is refused
    // (currencies and order units); empty elsewhere.
    const char *defaultHint;

    // The Manage command of the main window.
    const char *commandName; // "tbiManageCurrencies"
    const char *lockAction;  // "Manage Currency"
    bool writesNotice;       // the others must reload when the window closes
    bool reloadsOrders;      // this computer reloads the orders afterwards
};

const LookupDescriptor &Lookup(LookupTable table);
const std::array<LookupTable, 7> &AllLookupTables();

// One row of a list, with what the edit and remove links need of it.
struct LookupRow {
    int key = -1;
    // The list's two columns as simple HTML (<html>, <br>, <font color=...>,
    // <strong>); the row's data is escaped.
    QString firstColumn;
    QString secondColumn;
    bool isDefault = false;
    // The row's text: company name, code, description, symbol or label.
    QString text;
    // Delivery charges: the price, its text with the totals mask and the
    // currency symbol.
    double price = 0.0;
    QString priceText;
    QString currency;
    // Delivery addresses and methods.
    QString contactName;
    QString accountNumber;
    QString workPhone;
    QString faxNumber;
    QString emailAddress;
};

// The rows of the table whose listed column begins with filter (compared as
// the stored database compares text, without regard to case; "%" and "_" typed
// by the user match only themselves; at most its first 254 characters count),
// in the list's order. False after a database error (rows is then empty).
bool LoadLookupRows(LookupTable table, const QString &filter, QList<LookupRow> &rows,
                    const QSqlDatabase &db = TdmOrders::dbKavelund());

// Removes the row through the table's remove service. True when it was
// removed; false when it is in use (nothing removed, the caller shows the
// descriptor's inUse text where there is one) or removing failed (the
// service has told the user). A look-up error counts as in use.
bool RemoveLookupRow(LookupTable table, const LookupRow &row, const QSqlDatabase &db = TdmOrders::dbKavelund());

// -- the edit dialogs' reads and writes ---------------------------------------
// Each write is one transaction: clearing the other rows' default and setting
// this one's happen together or not at all.

// Delivery addresses and methods. key -1 adds a row. Load: false when the row
// could not be read (a missing row gives empty fields and true with found
// false). Save: false after a failure (the user has been told; a row that no
// longer exists is reported with the table's "Unable to find ..." message).
bool LoadAddressRow(LookupTable table, int key, TDeliveryAddress &address, bool &isDefault, bool &found,
                    const QSqlDatabase &db = TdmOrders::dbKavelund());
bool SaveAddressRow(LookupTable table, int key, const TDeliveryAddress &address, bool isDefault,
                    const QSqlDatabase &db = TdmOrders::dbKavelund());

// Department codes, payment methods, currencies and order units. Load (for
// currencies and order units): false after a database error. Save with key -1
// adds through the table's insert service (an existing currency symbol or
// order unit label adds nothing and moves no default); otherwise updates the
// text and the default flag; false after a failure, which it has told the
// user about.
bool LoadTextRow(LookupTable table, int key, QString &text, bool &isDefault,
                 const QSqlDatabase &db = TdmOrders::dbKavelund());
bool SaveTextRow(LookupTable table, int key, const QString &text, bool isDefault,
                 const QSqlDatabase &db = TdmOrders::dbKavelund());

// Delivery charges. The currency symbols by symbol, with the index of the
// default one (-1 when none); false after a database error.
bool LoadCurrencySymbols(QStringList &symbols, int &defaultIndex, const QSqlDatabase &db = TdmOrders::dbKavelund());
// key -1 adds a charge. False, after telling the user, when it failed.
bool SaveDeliveryCharge(int key, const QString &description, const QString &currency, double price,
                        const QSqlDatabase &db = TdmOrders::dbKavelund());
