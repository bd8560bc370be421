// The seven lookup tables as their Manage windows see them: texts, listed
// rows, removal and the edit dialogs' reads and writes, on a real database file.

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/numbertext.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "reference/lookuptables.h"
#include "support/dbrows.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>

namespace {

using namespace DbRows;

// Where each table keeps its text and default flag, for the checks.
struct Columns {
    // Table name, key column, text column and default-flag column. For DeliveryPrices the flag is
    // the literal "0": stored() passes it as a column expression, so no charge reads as default,
    // and fill() checks for it to leave the default out of its insert.
    QString table, key, text, flag;
};

// Maps each of the seven tables to its column names. The empty Columns at the end is reached only
// for a value outside the switch's cases.
Columns columnsOf(LookupTable t)
{
    switch (t) {
    case LookupTable::DeliveryAddresses:
        return {"ShippingAddresses", "ShippingID", "CompanyName", "ShippingDefault"};
    case LookupTable::DeliveryMethods:
        return {"Carriers", "CarrierID", "CompanyName", "CarrierDefault"};
    case LookupTable::DepartmentCodes:
        return {"DepartmentCode", "DepartmentCodeID", "DepartmentCode", "DepartmentCodeDefault"};
    case LookupTable::PaymentMethods:
        return {"PaymentMethod", "PaymentMethodID", "PaymentMethodDescription", "PaymentMethodDefault"};
    case LookupTable::DeliveryCharges:
        // Delivery charges have no default column, so the flag here is the SQL literal 0 rather
        // than a column name.
        return {"DeliveryPrices", "DeliveryPriceID", "DeliveryPriceDescription", "0"};
    case LookupTable::Currencies:
        return {"Currencies", "CurrencyID", "CurrencySymbol", "CurrencyDefault"};
    case LookupTable::OrderUnits:
        return {"OrderUnits", "OrderUnitsID", "OrderUnitsLabel", "OrderUnitsDefault"};
    }
    return {};
}

// The table's texts in key order, "*" marking the default.
QStringList stored(LookupTable t)
{
    const Columns c = columnsOf(t);
    // The flag is passed to rows() as a column expression; for delivery charges that expression is
    // the constant 0, so each charge lists without "*".
    return rows(c.table, c.text, c.flag == "0" ? QStringLiteral("0") : c.flag, c.key);
}

// Adds rows "text" or "text*" (the default) in this order; keys count from 1.
void fill(LookupTable t, const QStringList &texts)
{
    const Columns c = columnsOf(t);
    for (const QString &text : texts) {
        // A trailing "*" marks the default and is chopped before storing. For example, "Alder
        // Works*" is stored as "Alder Works" with the flag true, and "alder yard" with the flag
        // false.
        const bool isDefault = text.endsWith('*');
        // Delivery charges get the one-column insert, because their table has no default flag to
        // write.
        Query q(db(), c.flag == "0" ? QStringLiteral("insert into %1 (%2) values (:t)").arg(c.table, c.text)
                                    : QStringLiteral("insert into %1 (%2, %3) values (:t, :d)")
                                          .arg(c.table, c.text, c.flag));
        q.bind(":t", isDefault ? text.chopped(1) : text).bind(":d", isDefault);
        // QVERIFY2 in a helper records the failure and returns from fill only. The rows after a
        // failed insert are not added, and the calling test goes on with a short table.
        QVERIFY2(q.exec(), qPrintable(q.errorText()));
    }
}

// Renders rows in the same "text*" notation that fill() takes, so expected lists can be written
// the way the content is.
QStringList textsOf(const QList<LookupRow> &rows)
{
    QStringList out;
    for (const LookupRow &r : rows)
        out << r.text + (r.isDefault ? "*" : "");
    return out;
}

// Installs an SQLite trigger that aborts the statement with 'write refused'. what is an event
// clause such as "insert" or "update of CompanyName"; the second form makes only writes to that
// column fail, so writes that touch only other columns still go through.
void refuse(const QString &table, const QString &what)
{
    exec(QStringLiteral("create trigger refuse_%1 before %2 on %1 begin select raise(abort, 'write refused'); end")
             .arg(table, what));
}

// An address with only CompanyName set; every other field keeps its TDeliveryAddress default.
TDeliveryAddress company(const QString &name)
{
    TDeliveryAddress a;
    a.CompanyName = name;
    return a;
}

// Names chosen to probe ordering and filtering: mixed case, markup, the LIKE wildcards % and _, a
// backslash, and a letter beyond ASCII. "Alder Works*" is the default row.
const QStringList Companies = {"Birch Depot", "alder yard", "Alder Works*", "<b>Bold & Co</b>", "500 Club",
                               "50% Off Ltd", "5_0 Ltd", "Élan Stores", "\\Back Office"};

} // namespace

// Required so LookupTable can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(LookupTable)

class TstLookupTables : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void descriptors_data();
    void descriptors();
    void listedRows_data();
    void listedRows();
    void filterCountsItsFirst254Characters();
    void listFailure();
    void addressRowColumns();
    void textRowColumns();
    void deliveryChargeRowColumns_data();
    void deliveryChargeRowColumns();
    void removeRow_data();
    void removeRow();
    void addressRows();
    void addressRowWrites_data();
    void addressRowWrites();
    void textRows_data();
    void textRows();
    void textRowWrites_data();
    void textRowWrites();
    void currencySymbols_data();
    void currencySymbols();
    void deliveryCharges();
    void parseAmount_data();
    void parseAmount();
    void listedPriceReadsBack_data();
    void listedPriceReadsBack();

private:
    // A fresh temporary database is built in init() and dropped in cleanup(), so no test sees
    // another's rows or triggers.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Tests read this to see which messages the calls under test produced; several tests require
    // it to stay empty.
    std::unique_ptr<RecordingMessageService> messages_;
};

// Each test starts on an empty database, a new message recorder, default settings, "." and "," as
// the separators, and a fixed clock. addressRows reads that clock back as CreationDate.
void TstLookupTables::init()
{
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Empty);
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    messages_ = std::make_unique<RecordingMessageService>();
    // Resetting Settings undoes any TotalsDP a previous test set.
    App().Settings = TSettings();
    App().DecimalSeparator = '.';
    App().ThousandSeparator = ',';
    Clock::setNow(QDateTime(QDate(2024, 5, 6), QTime(9, 30)));
}

// Puts the globals back to the values init() sets, then releases the recorder and the database.
void TstLookupTables::cleanup()
{
    Clock::setNow(QDateTime());
    App().Settings = TSettings();
    App().DecimalSeparator = '.';
    App().ThousandSeparator = ',';
    messages_.reset();
    db_.reset();
}

// The texts column must list its 18 strings in the order of the actual[] array in descriptors(),
// and the flags column its four values in the order of the comparison there. Otherwise every row
// fails on order alone.
void TstLookupTables::descriptors_data()
{
    QTest::addColumn<LookupTable>("table");
    // caption, group, filter label, add, edit, remove, select first (edit; remove), confirm, removed, in use,
    // default refusal, new title, edit title, text label, default hint, command, lock action
    QTest::addColumn<QStringList>("texts");
    // in-use warning icon, fixed row height, writes notice, reloads orders
    QTest::addColumn<QList<bool>>("flags");
    QTest::addColumn<QStringList>("classes");
    QTest::addRow("delivery addresses")
        << LookupTable::DeliveryAddresses
        << QStringList{"Manage Delivery Addresses",
                       "Delivery Addresses",
                       "Find Addresses matching Description:",
                       "Add a New Delivery Address",
                       "Edit the Delivery Address Details",
                       "Remove this Delivery Addresses",
                       "Please select a Delivery Address first.",
                       "Please select a Delivery Address first.",
                       "Do you wish to delete the currently selected Delivery Address?",
                       "The currently selected Delivery Address has been deleted.",
                       "This Delivery Address is being used for one or more Order(s) and cannot be deleted.\n\nTo "
                       "delete this Delivery Address, please remove any Orders  to which the Delivery Address is "
                       "allocated first.",
                       "",
                       "New Delivery Address Details",
                       "Edit Delivery Address Details",
                       "",
                       "",
                       "tbiShippingAddresses",
                       "Manage Delivery Addresses"}
        << QList<bool>{true, false, true, false}
        << QStringList{"TfrmManageShippingAddresses", "TfrmEditShippingAddresses"};
    // The edit and remove "select first" prompts are separate fields because they differ here
    // ("Carrier" vs "Delivery Method").
    QTest::addRow("delivery methods")
        << LookupTable::DeliveryMethods
        << QStringList{"Manage Delivery Method",
                       "Delivery Method",
                       "Find Delivery Method matching Description:",
                       "Add a new Delivery Method",
                       "Edit this Delivery Method's Details",
                       "Remove this Delivery Method",
                       "Please select a Carrier first.",
                       "Please select a Delivery Method first.",
                       "Do you wish to delete the currently selected Delivery Method?",
                       "The currently selected Delivery Method has been deleted.",
                       "This Delivery Method is being used for one or more Order(s) or Products(s) and cannot be "
                       "deleted.\n\nTo delete this Delivery Method, please remove any Orders or Products to which "
                       "the Delivery Method is allocated first.",
                       "",
                       "New Delivery Method Details",
                       "Edit Delivery Method Details",
                       "",
                       "",
                       "tbiManageCarriers",
                       "Manage Delivery Method"}
        << QList<bool>{true, false, false, true} << QStringList{"TfrmManageCarriers", "TfrmEditCarriers"};
    // Department codes and payment methods use the same title for a new row and an edited one, and
    // have no in-use or default-refusal text.
    QTest::addRow("department codes")
        << LookupTable::DepartmentCodes
        << QStringList{"Manage Department/Project Codes",
                       "Department/Project Codes",
                       "Find Dept/Proj Codes matching Description:",
                       "Add a New Dept/Proj",
                       "Edit the Dept/Proj Details",
                       "Remove this Dept/Proj",
                       "Please select a Department Code first.",
                       "Please select a Department Code first.",
                       "Do you wish to delete the currently selected Department Code?",
                       "The currently selected Department Code has been deleted.",
                       "",
                       "",
                       "Edit Department/Project Code",
                       "Edit Department/Project Code",
                       "Department/Project Code",
                       "",
                       "tbiManageDepartmentCode",
                       "Manage Department/Project Codes"}
        << QList<bool>{false, true, true, false} << QStringList{"TfrmManageDepartmentCode", "TfrmEditDepartmentCode"};
    QTest::addRow("payment methods")
        << LookupTable::PaymentMethods
        << QStringList{"Manage Payment Methods",
                       "Payment Methods",
                       "Find Method matching Description:",
                       "Add a new Payment Method",
                       "Edit this Payment Method's Details",
                       "Remove this Payment Method",
                       "Please select a Payment Method first.",
                       "Please select a Payment Method first.",
                       "Do you wish to delete the currently selected Payment Method?",
                       "The currently selected Payment Method has been deleted.",
                       "",
                       "",
                       "Edit Payment Method",
                       "Edit Payment Method",
                       "Description",
                       "",
                       "tbiManagePaymentMethods",
                       "Manage Payment Methods"}
        << QList<bool>{false, true, false, false} << QStringList{"TfrmManagePaymentMethods", "TfrmEditPaymentMethod"};
    QTest::addRow("delivery charges")
        << LookupTable::DeliveryCharges
        << QStringList{"Manage Delivery Charges",
                       "Delivery Charges",
                       "Find Delivery Charges matching Description:",
                       "Add a new Delivery Charge",
                       "Edit this Delivery Charge's Details",
                       "Remove this Delivery Charge",
                       "Please select a Charge first.",
                       "Please select a Charge first.",
                       "Do you wish to delete the currently selected Charge?",
                       "The currently selected Charge has been deleted.",
                       "",
                       "",
                       "Edit Delivery Charges",
                       "Edit Delivery Charges",
                       "Description",
                       "",
                       "tbiManageDeliveryCharges",
                       "Manage Delivery Charges"}
        << QList<bool>{false, true, false, false} << QStringList{"TfrmManageDeliveryPrices", "TfrmEditDeliveryPrices"};
    // Only currencies and order units carry a default-refusal text and a default hint, matching
    // their LoadedText edit kind.
    QTest::addRow("currencies")
        << LookupTable::Currencies
        << QStringList{"Manage Currencies",
                       "Currencies",
                       "Find Currencies matching Description:",
                       "Add a New Currency",
                       "Edit the Currency Details",
                       "Remove this Currency",
                       "Please select a Currency first.",
                       "Please select a Currency first.",
                       "Do you wish to delete the currently selected Currency?",
                       "The currently selected Currency has been deleted.",
                       "The currently selected Currency is being used by a Product, Delivery Price or Order.  Please "
                       "remove any of the above that refer to the Currency before deleting.",
                       "You cannot delete the Default Currency.  Please make another Currency the Default Currency "
                       "before attempting to delete this one.",
                       "Edit Currencies",
                       "Edit Currencies",
                       "Currency Symbol",
                       "To select a new Default Currency, please Edit the Currency you would like to set as default "
                       "and select the 'Set as Default' option.",
                       "tbiManageCurrencies",
                       "Manage Currency"}
        << QList<bool>{false, false, false, false} << QStringList{"TfrmManageCurrencies", "TfrmEditCurrencies"};
    QTest::addRow("order units")
        << LookupTable::OrderUnits
        << QStringList{"Manage Order Units",
                       "Order Units",
                       "Find Order Units matching Description:",
                       "Add a New Order Unit",
                       "Edit the Order Unit Details",
                       "Remove this Order Unit",
                       "Please select an Order Unit first.",
                       "Please select an Order Unit first.",
                       "Do you wish to delete the currently selected Order Unit?",
                       "The currently selected Order Unit has been deleted.",
                       "The currently selected Order Unit is being used by a Product or Order.  Please remove any of "
                       "the above that refer to the Order Unit before deleting.",
                       "You cannot delete the Default Order Unit.  Please make another Order Unit the Default Order "
                       "Unit before attempting to delete this one.",
                       "Edit Order Units",
                       "Edit Order Units",
                       "Order Units",
                       "To select a new Default Order Unit, please Edit the Order Unit you would like to set as "
                       "default and select the 'Set as Default' option.",
                       "tbiManageOrderUnits",
                       "Manage Order Units"}
        << QList<bool>{false, false, false, true} << QStringList{"TfrmManageOrderUnits", "TfrmEditOrderUnits"};
}

// Checks every text, flag and class name of a table's descriptor, and that the table appears in
// AllLookupTables().
void TstLookupTables::descriptors()
{
    QFETCH(LookupTable, table);
    QFETCH(QStringList, texts);
    QFETCH(QList<bool>, flags);
    QFETCH(QStringList, classes);
    const LookupDescriptor &d = Lookup(table);
    QCOMPARE(d.table, table);
    QVERIFY(std::find(AllLookupTables().begin(), AllLookupTables().end(), table) != AllLookupTables().end());
    const char *actual[] = {d.caption,      d.listGroup,          d.filterLabel,          d.addLink,
                            d.editLink,     d.removeLink,         d.selectFirstForEdit,   d.selectFirstForRemove,
                            d.confirmRemove, d.removed,           d.inUse,                d.defaultRefusal,
                            d.newTitle,     d.editTitle,          d.textLabel,            d.defaultHint,
                            d.commandName,  d.lockAction};
    QStringList got;
    // QString::fromUtf8 of a null pointer gives a null QString, which compares equal to "". An
    // expected empty string therefore passes whether the field is null or empty.
    for (const char *text : actual)
        got << QString::fromUtf8(text);
    QCOMPARE(got, texts);
    QCOMPARE((QList<bool>{d.inUseWarning, d.fixedRowHeight, d.writesNotice, d.reloadsOrders}), flags);
    QCOMPARE((QStringList{d.listClass, d.editClass}), classes);
    // Expected edit kinds: both address tables edit as Address; codes and payment methods as
    // TextAndDefault; charges as DeliveryCharge; currencies and order units as LoadedText.
    const LookupEditKind kind = table == LookupTable::DeliveryAddresses || table == LookupTable::DeliveryMethods
        ? LookupEditKind::Address
        : table == LookupTable::DepartmentCodes || table == LookupTable::PaymentMethods ? LookupEditKind::TextAndDefault
        : table == LookupTable::DeliveryCharges                                         ? LookupEditKind::DeliveryCharge
                                                                                        : LookupEditKind::LoadedText;
    QCOMPARE(d.editKind, kind);
}

void TstLookupTables::listedRows_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<QStringList>("content");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("listed");
    // The order folds to lower case. "\\Back Office" precedes "Alder Works*" because a backslash
    // (0x5C) is below 'a' (0x61), and "50% Off Ltd" precedes "500 Club" because '%' (0x25) is
    // below '0' (0x30).
    const LookupTable a = LookupTable::DeliveryAddresses;
    // Ordered as the database orders text (ASCII without regard to case).
    QTest::addRow("addresses, all") << a << Companies << ""
                                    << QStringList{"50% Off Ltd", "500 Club", "5_0 Ltd", "<b>Bold & Co</b>",
                                                   "\\Back Office", "Alder Works*", "alder yard", "Birch Depot",
                                                   "Élan Stores"};
    QTest::addRow("from the start, any case") << a << Companies << "ALDER"
                                              << QStringList{"Alder Works*", "alder yard"};
    QTest::addRow("any case beyond ASCII") << a << Companies << "élan" << QStringList{"Élan Stores"};
    QTest::addRow("percent sign is itself") << a << Companies << "50%" << QStringList{"50% Off Ltd"};
    QTest::addRow("underscore is itself") << a << Companies << "5_" << QStringList{"5_0 Ltd"};
    QTest::addRow("backslash is itself") << a << Companies << "\\b" << QStringList{"\\Back Office"};
    QTest::addRow("markup is text") << a << Companies << "<b>" << QStringList{"<b>Bold & Co</b>"};
    // The filter matches only at the start of the text, and only the text column is searched,
    // never the contact name.
    QTest::addRow("middle of the name finds nothing") << a << Companies << "Works" << QStringList{};
    QTest::addRow("contact name finds nothing") << a << Companies << "Jo" << QStringList{};
    QTest::addRow("delivery methods") << LookupTable::DeliveryMethods
                                      << QStringList{"UPS", "DHL", "Normal Delivery*", "dhl express"} << "dh"
                                      << QStringList{"DHL", "dhl express"};
    QTest::addRow("department codes") << LookupTable::DepartmentCodes
                                      << QStringList{"Sales", "4001", "Office*", "office 2"} << ""
                                      << QStringList{"4001", "Office*", "office 2", "Sales"};
    QTest::addRow("payment methods") << LookupTable::PaymentMethods
                                     << QStringList{"Unknown", "Account*", "Cash", "Cheque", "Credit Card"} << "c"
                                     << QStringList{"Cash", "Cheque", "Credit Card"};
    QTest::addRow("delivery charges") << LookupTable::DeliveryCharges
                                      << QStringList{"Standard Carriage", "Express Carriage", "Air Mail"} << ""
                                      << QStringList{"Air Mail", "Express Carriage", "Standard Carriage"};
    // Currencies in the order they were entered.
    QTest::addRow("currencies") << LookupTable::Currencies << QStringList{"kr*", "$", "EUR", "\u00A3", "zł"} << ""
                                << QStringList{"kr*", "$", "EUR", "\u00A3", "zł"};
    QTest::addRow("currencies beyond ASCII") << LookupTable::Currencies << QStringList{"kr*", "ZŁ", "EUR"} << "zł"
                                             << QStringList{"ZŁ"};
    // "m3" comes before "Metres" because, after folding, '3' (0x33) is below 'e' (0x65).
    QTest::addRow("order units") << LookupTable::OrderUnits << QStringList{"unit(s)*", "Metres", "m3", "Feet"} << "M"
                                 << QStringList{"m3", "Metres"};
}

void TstLookupTables::listedRows()
{
    QFETCH(LookupTable, table);
    QFETCH(QStringList, content);
    QFETCH(QString, filter);
    QFETCH(QStringList, listed);
    fill(table, content);
    // The list starts with one blank row, so the comparison fails if LoadLookupRows appends
    // instead of replacing.
    QList<LookupRow> rows{LookupRow()};
    QVERIFY(LoadLookupRows(table, filter, rows));
    QCOMPARE(textsOf(rows), listed);
    // Each row carries its own key.
    for (const LookupRow &row : rows)
        QCOMPARE(row.key, int(content.indexOf(row.text + (row.isDefault ? "*" : ""))) + 1);
}

// The filter "a"×254 + "zzz" still matches "a"×254 + "x", so only its first 254 characters count.
// The other row has only 253 a's before "b" and is left out.
void TstLookupTables::filterCountsItsFirst254Characters()
{
    fill(LookupTable::OrderUnits, {QString(254, 'a') + "x", QString(253, 'a') + "b"});
    QList<LookupRow> rows;
    QVERIFY(LoadLookupRows(LookupTable::OrderUnits, QString(254, 'a') + "zzz", rows));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().key, 1);
}

void TstLookupTables::listFailure()
{
    fill(LookupTable::Currencies, {"$"});
    // Dropping the table makes the load fail. LoadLookupRows must then return false and also clear
    // the blank row it was given.
    exec("drop table OrderUnits");
    QList<LookupRow> rows{LookupRow()};
    QVERIFY(!LoadLookupRows(LookupTable::OrderUnits, "", rows));
    QVERIFY(rows.isEmpty());
    // A failed load leaves nothing behind: the same list then loads from another table as usual.
    QVERIFY(LoadLookupRows(LookupTable::Currencies, "", rows));
    QCOMPARE(rows.size(), 1);
}

void TstLookupTables::addressRowColumns()
{
    // Both address tables get the same two rows directly through SQL: the first full of characters
    // that need escaping, the second the default.
    for (const char *table : {"ShippingAddresses", "Carriers"}) {
        const QString flag = QLatin1String(table) == "Carriers" ? "CarrierDefault" : "ShippingDefault";
        exec(QStringLiteral("insert into %1 (CompanyName, ContactName, AccountNumber, WorkPhone, FaxNumber, "
                            "EmailAddress, %2) values ('<b>Bold & Co</b>', 'Kim <Cedar>', 'A&1', '0113 \"2\"', "
                            "'0113 3', 'kim@bold.example', 0), ('Alder Works', 'Ann', 'AW-1', '0114', '0115', "
                            "'ann@alder.example', 1)")
                 .arg(table, flag));
    }
    for (LookupTable t : {LookupTable::DeliveryAddresses, LookupTable::DeliveryMethods}) {
        QList<LookupRow> rows;
        QVERIFY(LoadLookupRows(t, "", rows));
        QCOMPARE(rows.size(), 2);
        const LookupRow &bold = rows.at(0);
        QCOMPARE(bold.key, 1);
        QCOMPARE(bold.text, QStringLiteral("<b>Bold & Co</b>"));
        // The first column holds the escaped company, a line break, then the contact in grey. The
        // second column opens with an empty grey span, then the account number and the work phone.
        // &, <, > and " are all escaped.
        QCOMPARE(bold.firstColumn,
                 QStringLiteral("<html>&lt;b&gt;Bold &amp; Co&lt;/b&gt;<br><font color=\"#666666\">Kim &lt;Cedar&gt;</font>"));
        QCOMPARE(bold.secondColumn, QStringLiteral("<html><font color=\"#666666\"></font>A&amp;1<br>0113 &quot;2&quot;"));
        // The raw, unescaped fields are kept on the row as well. Fax and email appear only here,
        // not in either column.
        QCOMPARE((QStringList{bold.contactName, bold.accountNumber, bold.workPhone, bold.faxNumber, bold.emailAddress}),
                 (QStringList{"Kim <Cedar>", "A&1", "0113 \"2\"", "0113 3", "kim@bold.example"}));
        QVERIFY(!bold.isDefault);
        const LookupRow &alder = rows.at(1);
        QCOMPARE(alder.key, 2);
        QVERIFY(alder.isDefault);
        // The default row appends a blue "Default" after the work phone.
        QCOMPARE(alder.secondColumn, QStringLiteral("<html><font color=\"#666666\"></font>AW-1<br>0114"
                                                    "<br><font color=\"blue\"><strong>Default</strong></font>"));
    }
}

// For TextAndDefault tables the second column is plain "Default" or empty. For currencies it is
// HTML: a line break and a blue "Default", or a bare "<html>" when the row is not the default.
void TstLookupTables::textRowColumns()
{
    fill(LookupTable::DepartmentCodes, {"R&D*", "Sales"});
    fill(LookupTable::Currencies, {"<$>*", "EUR"});
    QList<LookupRow> rows;
    QVERIFY(LoadLookupRows(LookupTable::DepartmentCodes, "", rows));
    QCOMPARE(rows.at(0).firstColumn, QStringLiteral("<html>R&amp;D"));
    QCOMPARE(rows.at(0).secondColumn, QStringLiteral("Default"));
    QCOMPARE(rows.at(1).secondColumn, QString());
    QVERIFY(LoadLookupRows(LookupTable::Currencies, "", rows));
    QCOMPARE(rows.at(0).firstColumn, QStringLiteral("<html>&lt;$&gt;"));
    QCOMPARE(rows.at(0).secondColumn, QStringLiteral("<html><br><font color=\"blue\"><strong>Default</strong></font>"));
    QCOMPARE(rows.at(1).secondColumn, QStringLiteral("<html>"));
    // text stays unescaped while firstColumn shows the escaped form.
    QCOMPARE(rows.at(0).text, QStringLiteral("<$>"));
}

// priceText follows the current separators and TotalsDP. For example, 1250.5 with three places and
// "." decimal gives "1,250.500".
void TstLookupTables::deliveryChargeRowColumns_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<int>("totalsDP");
    QTest::addColumn<QString>("priceText");
    QTest::addRow("point") << QChar('.') << QChar(',') << 2 << "1,250.50";
    QTest::addRow("comma") << QChar(',') << QChar('.') << 2 << "1.250,50";
    QTest::addRow("three places") << QChar('.') << QChar(',') << 3 << "1,250.500";
}

void TstLookupTables::deliveryChargeRowColumns()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(int, totalsDP);
    QFETCH(QString, priceText);
    App().DecimalSeparator = decimal;
    App().ThousandSeparator = thousands;
    App().Settings.TotalsDP = totalsDP;
    // A direct insert leaves DeliveryPriceID to the database, which gives it key 1 on the empty
    // table.
    exec("insert into DeliveryPrices (DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency) "
         "values (1250.5, 'Courier & Van', '<€>')");
    QList<LookupRow> rows;
    QVERIFY(LoadLookupRows(LookupTable::DeliveryCharges, "", rows));
    QCOMPARE(rows.size(), 1);
    const LookupRow &r = rows.first();
    QCOMPARE(r.key, 1);
    QCOMPARE(r.text, QStringLiteral("Courier & Van"));
    QCOMPARE(r.price, 1250.5);
    QCOMPARE(r.priceText, priceText);
    QCOMPARE(r.currency, QStringLiteral("<€>"));
    // The escaped currency runs straight into the price text with no space, inside the grey span
    // under the description.
    QCOMPARE(r.firstColumn, "<html>Courier &amp; Van<br><font color=\"#666666\">&lt;€&gt;" + priceText + "</font>");
    QCOMPARE(r.secondColumn, QString());
    QVERIFY(!r.isDefault);
}

// Each table gets two cases: row 1 is referenced by an order or product, row 2 by nothing. Only
// the four tables that check use refuse row 1; department codes, payment methods and charges
// delete it anyway.
void TstLookupTables::removeRow_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("removed");
    // Row 1 of each table is used where a use is checked; row 2 is free.
    for (LookupTable t : AllLookupTables()) {
        const bool checked = t == LookupTable::DeliveryAddresses || t == LookupTable::DeliveryMethods
            || t == LookupTable::Currencies || t == LookupTable::OrderUnits;
        QTest::addRow("%s, used row", Lookup(t).listGroup) << t << 1 << !checked;
        QTest::addRow("%s, free row", Lookup(t).listGroup) << t << 2 << true;
    }
}

void TstLookupTables::removeRow()
{
    QFETCH(LookupTable, table);
    QFETCH(int, key);
    QFETCH(bool, removed);
    fill(table, {"Used", "Free"});
    // One order refers to row 1 of each table, by key where the order stores a key and by the text
    // 'Used' where it stores text.
    exec("insert into SupplierOrders (SupplierID, ShippingAddressID, CarrierID, DepartmentCode, PaymentMethodID, "
         "PaymentMethod, DeliveryPriceDescription, OrderCurrency) values (1, 1, 1, 'Used', 1, 'Used', 'Used', 'used')");
    // Order units are referenced by a product rather than by the order.
    exec("insert into Products (SupplierID, OrderUnitsID) values (1, 1)");
    QList<LookupRow> rows;
    QVERIFY(LoadLookupRows(table, "", rows));
    const auto row = std::find_if(rows.begin(), rows.end(), [key](const LookupRow &r) { return r.key == key; });
    QVERIFY(row != rows.end());
    QCOMPARE(RemoveLookupRow(table, *row), removed);
    QCOMPARE(stored(table), removed ? QStringList{key == 1 ? "Free" : "Used"} : (QStringList{"Used", "Free"}));
    QVERIFY(messages_->messages.isEmpty());
}

// Every field gets a distinct value, so a save or load that swaps two columns shows in the
// comparison.
void TstLookupTables::addressRows()
{
    TDeliveryAddress a;
    a.CompanyName = "Quill Fabrication";
    a.ContactName = "Robin Quill";
    a.AccountNumber = "Q-1";
    a.EmailAddress = "office@quill.example";
    a.Notes = "Gate B";
    a.FaxNumber = "1";
    a.MobilePhone = "2";
    a.HomePhone = "3";
    a.WorkExtension = "4";
    a.WorkPhone = "5";
    a.Country = "UK";
    a.Region = "West Yorkshire";
    a.PostalCode = "LS11";
    a.City = "Leeds";
    a.Address1 = "Unit 4";
    a.Address2 = "Mill Lane";
    a.Address3 = "Holbeck";
    a.WebSite = "https://quill.example";
    a.VATNumber = "GB1";
    for (LookupTable t : {LookupTable::DeliveryAddresses, LookupTable::DeliveryMethods}) {
        fill(t, {"Old*"});
        // Key -1 inserts a new row. It becomes key 2, takes the default, and clears the flag on
        // "Old".
        QVERIFY(SaveAddressRow(t, -1, a, true));
        QCOMPARE(stored(t), (QStringList{"Old", "Quill Fabrication*"}));
        TDeliveryAddress loaded;
        bool isDefault = false, found = false;
        QVERIFY(LoadAddressRow(t, 2, loaded, isDefault, found));
        QVERIFY(found);
        QVERIFY(isDefault);
        const auto all = [](const TDeliveryAddress &x) {
            return QStringList{x.ContactName, x.AccountNumber, x.CompanyName, x.EmailAddress, x.Notes, x.FaxNumber,
                               x.MobilePhone, x.HomePhone, x.WorkExtension, x.WorkPhone, x.Country, x.Region,
                               x.PostalCode, x.City, x.Address1, x.Address2, x.Address3, x.WebSite, x.VATNumber};
        };
        QCOMPARE(all(loaded), all(a));
        const Columns c = columnsOf(t);
        // CreationDate must be the fixed clock time from init() in "yyyy-MM-dd hh:mm:ss" form, and
        // Valid must be set on the new row.
        Query q(db(), QStringLiteral("select CreationDate, EditDate, Valid from %1 where %2 = 2").arg(c.table, c.key));
        QVERIFY(q.first());
        QCOMPARE(q.text("CreationDate"), QStringLiteral("2024-05-06 09:30:00"));
        QVERIFY(q.flag("Valid"));
        q.finish();

        // Unticking the default leaves the table without one; ticking another moves it.
        loaded.City = "York";
        // Saving the default row with false clears its flag without setting another, so the table
        // has no default.
        QVERIFY(SaveAddressRow(t, 2, loaded, false));
        QCOMPARE(stored(t), (QStringList{"Old", "Quill Fabrication"}));
        // company("Older") carries only a name. Row 1 takes the default, and row 2 keeps the city
        // written just before.
        QVERIFY(SaveAddressRow(t, 1, company("Older"), true));
        QCOMPARE(stored(t), (QStringList{"Older*", "Quill Fabrication"}));
        QVERIFY(LoadAddressRow(t, 2, loaded, isDefault, found));
        QCOMPARE(loaded.City, QStringLiteral("York"));

        // A row that is gone loads empty.
        QVERIFY(LoadAddressRow(t, 9, loaded, isDefault, found));
        QVERIFY(!found);
        QVERIFY(!isDefault);
        QCOMPARE(loaded.CompanyName, QString());
    }
    QVERIFY(messages_->messages.isEmpty());
    exec("drop table Carriers");
    TDeliveryAddress loaded;
    bool isDefault = true, found = true;
    // found and isDefault start true so the check shows a failed read resets them.
    QVERIFY(!LoadAddressRow(LookupTable::DeliveryMethods, 1, loaded, isDefault, found));
    QVERIFY(!found);
}

// Key 7 names a row that does not exist. The other cases install a refusing trigger on insert, or
// on updates of CompanyName. Delivery methods call a missing row "Carrier" but a failed write
// "Delivery Method".
void TstLookupTables::addressRowWrites_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("message");
    const LookupTable a = LookupTable::DeliveryAddresses, m = LookupTable::DeliveryMethods;
    QTest::addRow("address gone") << a << 7 << "" << "Unable to find the Delivery Address Information in the "
                                                     "Database to Update.";
    QTest::addRow("method gone") << m << 7 << "" << "Unable to find the Carrier Information in the Database to Update.";
    QTest::addRow("address insert fails") << a << -1 << "insert"
                                          << "An error occurred while updating the Delivery Address Information.";
    QTest::addRow("method insert fails") << m << -1 << "insert"
                                         << "An error occurred while updating the Delivery Method Information.";
    QTest::addRow("address update fails") << a << 2 << "update of CompanyName"
                                          << "An error occurred while updating the Delivery Address Information.";
    QTest::addRow("method update fails") << m << 2 << "update of CompanyName"
                                         << "An error occurred while updating the Delivery Method Information.";
}

// A save that fails or finds its row gone writes nothing: the old default stays.
void TstLookupTables::addressRowWrites()
{
    QFETCH(LookupTable, table);
    QFETCH(int, key);
    QFETCH(QString, breakage);
    QFETCH(QString, message);
    fill(table, {"Depot*", "Yard"});
    // The row-gone cases install no trigger; they fail only because key 7 is absent.
    if (!breakage.isEmpty())
        refuse(columnsOf(table).table, breakage);
    QVERIFY(!SaveAddressRow(table, key, company("New"), true));
    // The new row is saved as default, so an unfinished save would show "Depot" without its "*".
    // The list must be exactly as filled.
    QCOMPARE(stored(table), (QStringList{"Depot*", "Yard"}));
    QCOMPARE(messages_->texts(), QStringList{message});
}

// Four cases for each of the four text tables, each starting from "First*" and "Second". A new
// default or an edit to default moves the "*"; unticking leaves no default.
void TstLookupTables::textRows_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<QStringList>("after");
    const QStringList start = {"First*", "Second"};
    for (LookupTable t : {LookupTable::DepartmentCodes, LookupTable::PaymentMethods, LookupTable::Currencies,
                          LookupTable::OrderUnits}) {
        const char *n = Lookup(t).listGroup;
        QTest::addRow("%s: new default", n) << t << -1 << "Third" << true << QStringList{"First", "Second", "Third*"};
        QTest::addRow("%s: new", n) << t << -1 << "Third" << false << QStringList{"First*", "Second", "Third"};
        QTest::addRow("%s: edit to default", n) << t << 2 << "Zweite" << true << QStringList{"First", "Zweite*"};
        QTest::addRow("%s: untick the default", n) << t << 1 << "First" << false << QStringList{"First", "Second"};
    }
    // Department codes and payment methods may repeat; a currency symbol or
    // order unit that exists adds nothing and moves no default.
    QTest::addRow("department code again") << LookupTable::DepartmentCodes << -1 << "second" << true
                                           << QStringList{"First", "Second", "second*"};
    // "SECOND" matches the existing "Second" without regard to case. The save still returns true
    // (see textRows), yet adds no row and leaves the default on "First".
    QTest::addRow("currency again") << LookupTable::Currencies << -1 << "SECOND" << true << start;
    QTest::addRow("order unit again") << LookupTable::OrderUnits << -1 << "second" << true << start;
    // No test keeps two currencies from the same symbol.
    QTest::addRow("currency edited to another's symbol") << LookupTable::Currencies << 2 << "First" << false
                                                         << QStringList{"First*", "First"};
}

void TstLookupTables::textRows()
{
    QFETCH(LookupTable, table);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, isDefault);
    QFETCH(QStringList, after);
    fill(table, {"First*", "Second"});
    QVERIFY(SaveTextRow(table, key, text, isDefault));
    QCOMPARE(stored(table), after);
    // Whatever the case, at most one row may be the default after a save.
    QVERIFY(after.filter(QRegularExpression("\\*$")).size() <= 1);
    // Read-back is checked only for edits, where the key is known.
    if (key > 0) {
        QString loaded;
        // Preset to the opposite of the expected value, so a LoadTextRow that never writes it
        // fails.
        bool loadedDefault = !isDefault;
        QVERIFY(LoadTextRow(table, key, loaded, loadedDefault));
        QCOMPARE(loaded, text);
        QCOMPARE(loadedDefault, isDefault);
    }
    QVERIFY(messages_->messages.isEmpty());
}

void TstLookupTables::textRowWrites_data()
{
    QTest::addColumn<LookupTable>("table");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("breakage");
    QTest::addColumn<QString>("message");
    struct Case {
        LookupTable table;
        const char *message;
        const char *insertMessage;
    };
    // Currencies and order units report a failed insert with a different text from a failed update
    // or a missing row. The other two tables use one text for all three.
    for (const Case &c : {Case{LookupTable::DepartmentCodes, "An error occurred while saving the Department Code.",
                               "An error occurred while saving the Department Code."},
                          Case{LookupTable::PaymentMethods, "An error occurred while saving the Payment Method.",
                               "An error occurred while saving the Payment Method."},
                          Case{LookupTable::Currencies, "An error occurred while saving the Currency.",
                               "An error occurred while adding the new Currency Symbol."},
                          Case{LookupTable::OrderUnits, "An error occurred while saving the Order Unit.",
                               "An error occurred while adding the new Order Unit."}}) {
        const char *n = Lookup(c.table).listGroup;
        const QString textColumn = columnsOf(c.table).text;
        QTest::addRow("%s: insert fails", n) << c.table << -1 << "insert" << c.insertMessage;
        // Only updates of the text column are refused. A statement that changes only the default
        // flag still succeeds, so a rollback is needed to keep "First*".
        QTest::addRow("%s: update fails", n) << c.table << 2 << "update of " + textColumn << c.message;
        // Key 9 is absent and no trigger is installed.
        QTest::addRow("%s: row gone", n) << c.table << 9 << "" << c.message;
    }
}

// Clearing the default and writing the new default row happen together or
// not at all.
void TstLookupTables::textRowWrites()
{
    QFETCH(LookupTable, table);
    QFETCH(int, key);
    QFETCH(QString, breakage);
    QFETCH(QString, message);
    fill(table, {"First*", "Second"});
    if (!breakage.isEmpty())
        refuse(columnsOf(table).table, breakage);
    // The save asks for the default, so it would also clear "First". The unchanged list shows that
    // clearing was undone too.
    QVERIFY(!SaveTextRow(table, key, "New", true));
    QCOMPARE(stored(table), (QStringList{"First*", "Second"}));
    QCOMPARE(messages_->texts(), QStringList{message});
}

// Symbols come back sorted, and defaultIndex points into that sorted list. With "kr*" and "$*" the
// sorted list is $, EUR, kr, and the index is 2 for "kr", even though "kr" was entered first.
void TstLookupTables::currencySymbols_data()
{
    QTest::addColumn<QStringList>("content");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<int>("defaultIndex");
    QTest::addRow("by symbol") << QStringList{"kr", "EUR*", "$"} << QStringList{"$", "EUR", "kr"} << 1;
    QTest::addRow("no default") << QStringList{"kr", "$"} << QStringList{"$", "kr"} << -1;
    QTest::addRow("the last of two defaults") << QStringList{"kr*", "$*", "EUR"} << QStringList{"$", "EUR", "kr"} << 2;
    QTest::addRow("none") << QStringList{} << QStringList{} << -1;
}

void TstLookupTables::currencySymbols()
{
    QFETCH(QStringList, content);
    QFETCH(QStringList, symbols);
    QFETCH(int, defaultIndex);
    fill(LookupTable::Currencies, content);
    // Both outputs start with values that must be overwritten: the list must be replaced, not
    // appended to.
    QStringList loaded{"stale"};
    int index = 7;
    QVERIFY(LoadCurrencySymbols(loaded, index));
    QCOMPARE(loaded, symbols);
    QCOMPARE(index, defaultIndex);
    exec("drop table Currencies");
    // A failed read returns false, empties the list and sets the index to -1.
    QVERIFY(!LoadCurrencySymbols(loaded, index));
    QVERIFY(loaded.isEmpty());
    QCOMPARE(index, -1);
}

void TstLookupTables::deliveryCharges()
{
    // Two inserts take keys 1 and 2; the third save updates key 1 in place.
    QVERIFY(SaveDeliveryCharge(-1, "Courier", "EUR", 12.5));
    QVERIFY(SaveDeliveryCharge(-1, QString(300, 'd'), "$", 0.1));
    QVERIFY(SaveDeliveryCharge(1, "Courier van", "$", 1250.0));
    Query q(db(), "select DeliveryPrice, DeliveryPriceDescription, DeliveryPriceCurrency from DeliveryPrices "
                  "order by DeliveryPriceID");
    QStringList all;
    QVERIFY(q.exec());
    while (q.next())
        all << QString::number(q.number("DeliveryPrice"), 'g', 17) + "|" + q.text("DeliveryPriceDescription") + "|"
                + q.text("DeliveryPriceCurrency");
    q.finish();
    // The 300-character description is stored as its first 255 characters.
    QCOMPARE(all, (QStringList{"1250|Courier van|$", "0.10000000000000001|" + QString(255, 'd') + "|$"}));
    QVERIFY(messages_->messages.isEmpty());

    // Saving to a missing key fails; the refused insert below fails too. The table keeps its two
    // rows, and each failure records the same message.
    QVERIFY(!SaveDeliveryCharge(9, "Gone", "$", 1.0));
    refuse("DeliveryPrices", "insert");
    QVERIFY(!SaveDeliveryCharge(-1, "Refused", "$", 1.0));
    QCOMPARE(count("DeliveryPrices"), 2);
    QCOMPARE(messages_->texts(), (QStringList{"An error occurred while saving the Delivery Charge.",
                                              "An error occurred while saving the Delivery Charge."}));
}

// Each text is tried with both decimal separators. "1,250" is 1250 with "." but 1.25 with ","; yet
// "0,125" is 0.125 either way, and "12,50" is 12.5 either way. When both separators appear, as in
// "1.250,00", the last one is the decimal point.
void TstLookupTables::parseAmount_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    struct Case {
        const char *text;
        bool ok;
        double point; // with "." as decimal separator
        double comma; // with ","
    };
    const Case cases[] = {
        {"1250", true, 1250, 1250},
        {"1,250.00", true, 1250, 1250},
        {"1.250,00", true, 1250, 1250},
        {"12,50", true, 12.5, 12.5},
        {"12.50", true, 12.5, 12.5},
        {"1,250", true, 1250, 1.25},
        {"1.250", true, 1.25, 1250},
        {"0,125", true, 0.125, 0.125},
        {"0.125", true, 0.125, 0.125},
        {"1,250,000.50", true, 1250000.5, 1250000.5},
        {"1.250.000,50", true, 1250000.5, 1250000.5},
        {"1 250,50", true, 1250.5, 1250.5},
        {"1\u00A0250,50", true, 1250.5, 1250.5},
        {"1\u202F250,50", true, 1250.5, 1250.5},
        {"1'250.50", true, 1250.5, 1250.5},
        {" -3.5 ", true, -3.5, -3.5},
        {"+7", true, 7, 7},
        {".5", true, 0.5, 0.5},
        {"5.", true, 5, 5},
        {"0.00", true, 0, 0},
        {"", false, 0, 0},
        {"   ", false, 0, 0},
        {"abc", false, 0, 0},
        {"12a", false, 0, 0},
        {"$12.50", false, 0, 0},
        {"1e5", false, 0, 0},
        {".", false, 0, 0},
        {"-", false, 0, 0},
        {"1,2,3", false, 0, 0},
        {"1.2.3", false, 0, 0},
        {"12,50.00", false, 0, 0},
        {"1.250,00,5", false, 0, 0},
        {"--5", false, 0, 0},
    };
    for (const Case &c : cases) {
        QTest::addRow("'.': \"%s\"", c.text) << QChar('.') << QString::fromUtf8(c.text) << c.ok << c.point;
        QTest::addRow("',': \"%s\"", c.text) << QChar(',') << QString::fromUtf8(c.text) << c.ok << c.comma;
    }
}

// The delivery charge dialog reads the price this way: tolerant, silent, and
// never off by a factor of a hundred or a thousand.
void TstLookupTables::parseAmount()
{
    QFETCH(QChar, decimal);
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Starts at 99 so the test sees that even a refused text sets the value, to 0.
    double parsed = 99;
    QCOMPARE(ParseAmount(text, parsed, decimal), ok);
    QCOMPARE(parsed, value);
    // The separator of the program is the default.
    App().DecimalSeparator = decimal;
    parsed = 99;
    QCOMPARE(ParseAmount(text, parsed), ok);
    QCOMPARE(parsed, value);
    QVERIFY(messages_->messages.isEmpty());
}

// Four separator pairs, including no-break and narrow no-break spaces as the thousands separator,
// with zero, two and three decimal places.
void TstLookupTables::listedPriceReadsBack_data()
{
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::addColumn<int>("totalsDP");
    QTest::addColumn<double>("price");
    for (const auto &[decimal, thousands] :
         {std::pair<QChar, QChar>{'.', ','}, {',', '.'}, {',', QChar(0x00A0)}, {',', QChar(0x202F)}})
        for (int dp : {0, 2, 3})
            for (double price : {0.0, 5.0, 12.5, 999.99, 1250.0, 1234567.0, 1.25}) {
                // Whole amounts only where none are shown.
                if (dp == 0 && price != std::floor(price))
                    continue;
                QTest::addRow("%s %d places %g", decimal == '.' ? "point" : "comma", dp, price)
                    << decimal << thousands << dp << price;
            }
}

// Editing a charge and finishing without touching the price keeps the price:
// the list's text reads back as the same number.
void TstLookupTables::listedPriceReadsBack()
{
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    QFETCH(int, totalsDP);
    QFETCH(double, price);
    App().DecimalSeparator = decimal;
    App().ThousandSeparator = thousands;
    App().Settings.TotalsDP = totalsDP;
    QVERIFY(SaveDeliveryCharge(-1, "Courier", "$", price));
    QList<LookupRow> rows;
    QVERIFY(LoadLookupRows(LookupTable::DeliveryCharges, "", rows));
    QCOMPARE(rows.size(), 1);
    double read = -1;
    QVERIFY2(ParseAmount(rows.first().priceText, read), qPrintable(rows.first().priceText));
    QCOMPARE(read, price);
}

// Runs the tests under a non-GUI application object.
QTEST_GUILESS_MAIN(TstLookupTables)
#include "tst_lookuptables.moc"
