/*
 * Loads and saves the program's settings file, driven by one table of entries. Each entry holds a
 * section, a key, an accessor to its TSettings field, a default, a kind and a default rule, and
 * the table is built once. The TSettings constructor, LoadSettings and SaveSettings all walk that
 * table, so a new setting needs one add call in build. LoadSettings reads the plain values first,
 * then the values whose default depends on them, then the secrets with the credential key just
 * read, then the report text files, and then swaps English defaults for the dictionary's text.
 * SaveSettings reverses that swap and encrypts the secrets before writing. Two process-wide sets
 * remember unreadable and failing files, so that an unreadable file is never overwritten during
 * the run and a failure is told only once until a save works again.
 */
#include "settings.h"

#include "appglobals.h"
#include "core/messages.h"
#include "ponumbers.h"
#include "startdefaults.h"
#include "translation.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/inifile.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <cstring>

namespace SettingsTable {

namespace {

// Section names as written in the settings file; many entries share each one, so a typo here would
// move a whole group of keys.
const QString Language = QStringLiteral("Language");
const QString Email = QStringLiteral("E-mail");
const QString Regional = QStringLiteral("Regional Settings");
const QString Paper = QStringLiteral("Paper");
const QString OrderSettings = QStringLiteral("Order Settings");
const QString Preferences = QStringLiteral("Preferences");
const QString DemoEntry = QStringLiteral("DemoEntry");
const QString Registration = QStringLiteral("Registration");
const QString WebUpdate = QStringLiteral("WebUpdate");
const QString Database = QStringLiteral("Database");
const QString Support = QStringLiteral("Support");
const QString Security = QStringLiteral("Security");
const QString ContactManagerSection = QStringLiteral("ContactManager");

// FIELD yields an accessor that returns a pointer to the named member of whichever TSettings it is
// given. ARRAY_FIELD captures the index by value, because the loop variable is gone by the time
// the table is used.
#define FIELD(member) [](TSettings &s) -> FieldRef { return &s.member; }
#define ARRAY_FIELD(member, i) [i](TSettings &s) -> FieldRef { return &s.member[size_t(i)]; }

// The order of the add calls is the order in which LoadSettings reads the entries and SaveSettings
// writes them.
std::vector<Entry> build()
{
    std::vector<Entry> t;
    // Each new entry starts with an empty fallbackKey and with followsLanguage unset; callers set
    // those afterwards through t.back().
    auto add = [&t](const QString &section, const QString &key, std::function<FieldRef(TSettings &)> field,
                    Value def, Kind kind = Kind::Plain, DefaultRule rule = DefaultRule::Fixed) {
        t.push_back(Entry{section, key, std::move(field), std::move(def), kind, QString(), rule});
    };
    // The default's type must match the field's, because assign and readEntry take std::get of the
    // field's type and throw on a mismatch. str keeps a C string default as a QString.
    auto str = [](const char *s) { return Value(QString::fromLatin1(s)); };
    const Value empty = QString();
    // numbered("AccountName", 1) gives "AccountName1".
    auto numbered = [](const char *key, int n) { return QLatin1String(key) + QString::number(n); };
    // A text whose English default is what a supplier or the user reads:
    // while it holds that default it speaks the chosen language.
    auto addText = [&t, &add](const QString &section, const QString &key, std::function<FieldRef(TSettings &)> field,
                              const char *english, Kind kind = Kind::Plain) {
        // The English text is the stored default; LoadSettings swaps it for the dictionary's text,
        // and SaveSettings swaps it back.
        add(section, key, std::move(field), Value(QString::fromLatin1(english)), kind);
        t.back().followsLanguage = true;
    };

    // Language code 0 when the file has none.
    add(Language, QStringLiteral("LanguageCode"), FIELD(LanguageCode), 0);

    // The e-mail accounts, key kind by key kind as older files list them.
    auto account = [](int i, auto member) {
        // Points at one member of the i-th account through a pointer-to-member; i and member are
        // captured by value so each accessor keeps its own pair.
        return [i, member](TSettings &s) -> FieldRef { return &(s.EmailAccounts[size_t(i)].*member); };
    };
    // Grouped by key kind rather than by account: all AccountName keys first, then all
    // AccountAsDefault keys, and so on.
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("AccountName", i + 1), account(i, &TEmailAccountSettings::AccountName), empty);
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("AccountAsDefault", i + 1), account(i, &TEmailAccountSettings::AccountAsDefault), i == 0);
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("SMTPServer", i + 1), account(i, &TEmailAccountSettings::SMTPServer), empty);
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("SMTPPort", i + 1), account(i, &TEmailAccountSettings::SMTPPort), 25);
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("YourEmail", i + 1), account(i, &TEmailAccountSettings::YourEmail), empty);
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("UserName", i + 1), account(i, &TEmailAccountSettings::UserName), empty);
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("SMTPAuthenticate", i + 1), account(i, &TEmailAccountSettings::SMTPAuthenticate), false);
    // These entries have no field: loading skips them, and saving writes them empty so that a
    // clear-text log-in left by an older file is wiped.
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("SMTPAuthenticateUsername", i + 1), nullptr, empty, Kind::WrittenEmpty);
    for (int i = 0; i < 3; ++i)
        add(Email, numbered("SMTPAuthenticatePassword", i + 1), nullptr, empty, Kind::WrittenEmpty);
    for (int i = 0; i < 3; ++i) {
        // Stored encrypted with the credential key; fallbackKey names the clear-text key that is
        // read when the encrypted value comes out empty.
        add(Email, numbered("SMTPEncryptedAuthenticateUsername", i + 1),
            account(i, &TEmailAccountSettings::SMTPAuthenticateUsername), empty, Kind::Secret);
        t.back().fallbackKey = numbered("SMTPAuthenticateUsername", i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        add(Email, numbered("SMTPEncryptedAuthenticatePassword", i + 1),
            account(i, &TEmailAccountSettings::SMTPAuthenticatePassword), empty, Kind::Secret);
        t.back().fallbackKey = numbered("SMTPAuthenticatePassword", i + 1);
    }
    add(Email, QStringLiteral("UserCC"), FIELD(UserCC), empty);
    // Read-only: the value is read, or defaults to 60, but a save never writes it.
    add(Email, QStringLiteral("SMTPAnswerTimeout"), FIELD(SMTPAnswerTimeout), 60, Kind::ReadOnly);

    add(Regional, QStringLiteral("CurrencySymbol"), FIELD(CurrencySymbol), str("$"));
    add(Paper, QStringLiteral("Size"), FIELD(Size), 1);
    add(OrderSettings, QStringLiteral("DefaultLeadTimeDays"), FIELD(DefaultLeadTimeDays), 14);

    const QString &P = Preferences;
    add(P, QStringLiteral("UseCustomCompanyLogo"), FIELD(UseCustomCompanyLogo), false);
    add(P, QStringLiteral("CustomCompanyLogoPath"), FIELD(CustomCompanyLogoPath), empty);
    add(P, QStringLiteral("StretchCompanyLogo"), FIELD(StretchCompanyLogo), true);
    add(P, QStringLiteral("ShowTutorial"), FIELD(ShowTutorial), true);
    add(P, QStringLiteral("ShowTips"), FIELD(ShowTips), true);
    add(P, QStringLiteral("SampleOrdersCheckbox"), FIELD(SampleOrdersCheckbox), true);
    add(P, QStringLiteral("CarriersPricesInserted"), FIELD(CarriersPricesInserted), false);
    add(P, QStringLiteral("FirstRun"), FIELD(FirstRun), true);
    addText(P, QStringLiteral("SupplierOrderReportTitle"), FIELD(SupplierOrderReportTitle), "Purchase Order");
    add(P, QStringLiteral("KavelundDebugMode"), FIELD(KavelundDebugMode), false);
    add(P, QStringLiteral("CompanyAddress1"), FIELD(CompanyAddress1), empty);
    add(P, QStringLiteral("CompanyAddress2"), FIELD(CompanyAddress2), empty);
    add(P, QStringLiteral("CompanyAddress3"), FIELD(CompanyAddress3), empty);
    add(P, QStringLiteral("CompanyCity"), FIELD(CompanyCity), empty);
    add(P, QStringLiteral("CompanyRegion"), FIELD(CompanyRegion), empty);
    add(P, QStringLiteral("CompanyPostcode"), FIELD(CompanyPostcode), empty);
    add(P, QStringLiteral("CompanyCountry"), FIELD(CompanyCountry), empty);
    add(P, QStringLiteral("CompanyTel"), FIELD(CompanyTel), empty);
    add(P, QStringLiteral("CompanyFax"), FIELD(CompanyFax), empty);
    add(P, QStringLiteral("PrintOrderPricesAndTotals"), FIELD(PrintOrderPricesAndTotals), true);
    add(P, QStringLiteral("LastAutoBackup"), FIELD(LastAutoBackup), empty);
    add(P, QStringLiteral("PreviewOrderPrintout"), FIELD(PreviewOrderPrintout), true);
    add(P, QStringLiteral("AutoSaveOrderPDF"), FIELD(AutoSaveOrderPDF), true);
    // The default is computed from the data folder at load: a data folder of "/d/" gives
    // "/d/PurchaseOrders/". The constructor leaves this field untouched.
    add(P, QStringLiteral("PurchaseOrderFileDirectory"), FIELD(PurchaseOrderFileDirectory), empty, Kind::Plain,
        DefaultRule::DataFolderPurchaseOrders);
    for (int i = 0; i < 5; ++i)
        add(P, numbered("PrintExtraOrderInfo", i + 1), ARRAY_FIELD(PrintExtraOrderInfo, i), false);
    for (int i = 0; i < 5; ++i)
        add(P, numbered("ExtraOrderInfo", i + 1), ARRAY_FIELD(ExtraOrderInfo, i), empty);
    add(P, QStringLiteral("PrintReportFooter"), FIELD(PrintReportFooter), true);
    // Only the first quote line is printed by default, matching the only quote text that has a
    // default.
    for (int i = 0; i < 5; ++i)
        add(P, numbered("PrintExtraQuoteInfo", i + 1), ARRAY_FIELD(PrintExtraQuoteInfo, i), i == 0);
    // Entered apart from the loop because addText is needed for its language-following default.
    addText(P, numbered("ExtraQuoteInfo", 1), FIELD(ExtraQuoteInfo[0]),
            "Please quote price and confirm delivery time for the items above.");
    for (int i = 1; i < 5; ++i)
        add(P, numbered("ExtraQuoteInfo", i + 1), ARRAY_FIELD(ExtraQuoteInfo, i), empty);
    add(P, QStringLiteral("PrintQuoteFooter"), FIELD(PrintQuoteFooter), true);
    add(P, QStringLiteral("GeneratedDefaultClassicTemplateHeaders"), FIELD(GeneratedDefaultClassicTemplateHeaders), false);
    // Element i becomes SupplierEmail(i+1); the quote mails below follow the same pattern.
    const char *orderMails[] = {"Please cancel the above Purchase Order.",
                                "Please send me an update on the status of the above Purchase Order.",
                                "Please reinstate the above Purchase Order.  If required please contact us for further information."};
    for (int i = 0; i < 3; ++i)
        addText(P, numbered("SupplierEmail", i + 1), ARRAY_FIELD(SupplierEmail, i), orderMails[i]);
    const char *quoteMails[] = {"Please cancel the above Quote Request.",
                                "Please send me an update on the status of the above Quote Request.",
                                "Please reinstate the above Quote Request.  If required please contact us for further information."};
    for (int i = 0; i < 3; ++i)
        addText(P, numbered("SupplierQuoteEmail", i + 1), ARRAY_FIELD(SupplierQuoteEmail, i), quoteMails[i]);
    add(P, QStringLiteral("TaxNumber1"), FIELD(TaxNumber1), empty);
    add(P, QStringLiteral("TaxNumber2"), FIELD(TaxNumber2), empty);
    add(P, QStringLiteral("CompanyEmail"), FIELD(CompanyEmail), empty);
    add(P, QStringLiteral("CompanyWeb"), FIELD(CompanyWeb), empty);
    add(P, QStringLiteral("CompanyRegNo"), FIELD(CompanyRegNo), empty);
    add(P, QStringLiteral("MediumDateFormat"), FIELD(MediumDateFormat), -1);
    // Defaults to the Company value read from the Registration section. Because that entry comes
    // later in the table, LoadSettings reads this one in a second pass.
    add(P, QStringLiteral("OrderPrintoutCompanyName"), FIELD(OrderPrintoutCompanyName), empty, Kind::Plain,
        DefaultRule::CompanyName);
    add(P, QStringLiteral("SortOrder"), FIELD(SortOrder), 0);
    add(P, QStringLiteral("ShowCompletedOrders"), FIELD(ShowCompletedOrders), true);
    add(P, QStringLiteral("ShowCancelledOrders"), FIELD(ShowCancelledOrders), true);
    add(P, QStringLiteral("UseTaxRate1"), FIELD(UseTaxRate1), true);
    addText(P, QStringLiteral("TaxRate1Name"), FIELD(TaxRate1Name), "Tax 1");
    add(P, QStringLiteral("TaxRate1"), FIELD(TaxRate1), BuiltInTaxRate1);
    add(P, QStringLiteral("UseTaxRate2"), FIELD(UseTaxRate2), false);
    addText(P, QStringLiteral("TaxRate2Name"), FIELD(TaxRate2Name), "Tax 2");
    // Written as 0.0 so that the default holds a double; a plain 0 would hold an int, and
    // std::get<double> would throw.
    add(P, QStringLiteral("TaxRate2"), FIELD(TaxRate2), 0.0);
    add(P, QStringLiteral("CompoundTax"), FIELD(CompoundTax), false);
    add(P, QStringLiteral("SharedDatabase"), FIELD(SharedDatabase), false);
    add(P, QStringLiteral("UseSharedPONumbers"), FIELD(UseSharedPONumbers), false);
    add(P, QStringLiteral("SharedPONumbersLocation"), FIELD(SharedPONumbersLocation), empty);
    add(P, QStringLiteral("DisableDefaultPrinterCheck"), FIELD(DisableDefaultPrinterCheck), false);
    addText(P, QStringLiteral("DeliveryAddressLabel"), FIELD(DeliveryAddressLabel), "Delivery Address:");
    addText(P, QStringLiteral("SupplierLabel"), FIELD(SupplierLabel), "Supplier:");
    addText(P, QStringLiteral("FAOLabel"), FIELD(FAOLabel), "For the attention of:");
    addText(P, QStringLiteral("TelephoneLabel"), FIELD(TelephoneLabel), "Telephone:");
    addText(P, QStringLiteral("OrderDateLabel"), FIELD(OrderDateLabel), "Order Date:");
    addText(P, QStringLiteral("VATTaxNoLabel"), FIELD(VATTaxNoLabel), "VAT/Tax Number:");
    addText(P, QStringLiteral("RequiredDeliveryDateLabel"), FIELD(RequiredDeliveryDateLabel), "Required Delivery Date:");
    addText(P, QStringLiteral("OrderDescriptionLabel"), FIELD(OrderDescriptionLabel), "Order Description:");
    addText(P, QStringLiteral("QuoteDescriptionLabel"), FIELD(QuoteDescriptionLabel), "Description:");
    addText(P, QStringLiteral("PurchaseOrderNoLabel"), FIELD(PurchaseOrderNoLabel), "Purchase Order No:");
    addText(P, QStringLiteral("AccountNumberLabel"), FIELD(AccountNumberLabel), "Account Number:");
    addText(P, QStringLiteral("PurchaserLabel"), FIELD(PurchaserLabel), "Purchaser:");
    addText(P, QStringLiteral("OrderDetailLabel"), FIELD(OrderDetailLabel), "Order Detail");
    addText(P, QStringLiteral("QuoteDetailLabel"), FIELD(QuoteDetailLabel), "Detail");
    addText(P, QStringLiteral("DescriptionLabel"), FIELD(DescriptionLabel), "Description:");
    addText(P, QStringLiteral("QuantityLabel"), FIELD(QuantityLabel), "Qty:");
    addText(P, QStringLiteral("ValueLabel"), FIELD(ValueLabel), "Price:");
    // Follows the language when loaded, but as a read-only entry it is never saved.
    addText(P, QStringLiteral("UnitsLabel"), FIELD(UnitsLabel), "unit(s)", Kind::ReadOnly);
    addText(P, QStringLiteral("NumberLabel"), FIELD(NumberLabel), "Number:");
    addText(P, QStringLiteral("TotalValueLabel"), FIELD(TotalValueLabel), "Net Item(s) Subtotal:");
    addText(P, QStringLiteral("TotalTaxLabel"), FIELD(TotalTaxLabel), "Total");
    addText(P, QStringLiteral("OverallTotalLabel"), FIELD(OverallTotalLabel), "Order Total:");
    addText(P, QStringLiteral("SupplierNumberLabel"), FIELD(SupplierNumberLabel), "Supplier Number:");
    addText(P, QStringLiteral("OrderNotesLabel"), FIELD(OrderNotesLabel), "Order Notes:");
    addText(P, QStringLiteral("QuoteNotesLabel"), FIELD(QuoteNotesLabel), "Notes:");
    addText(P, QStringLiteral("FaxLabel"), FIELD(FaxLabel), "Fax:");
    addText(P, QStringLiteral("AuthorisedByLabel"), FIELD(AuthorisedByLabel), "Authorised By:");
    addText(P, QStringLiteral("ItemLabel"), FIELD(ItemLabel), "Item:");
    addText(P, QStringLiteral("ItemTotalLabel"), FIELD(ItemTotalLabel), "Item Total:");
    addText(P, QStringLiteral("PaymentMethod"), FIELD(PaymentMethod), "Payment Method:");
    addText(P, QStringLiteral("DepartmentCodeLabel"), FIELD(DepartmentCodeLabel), "Department Code:");
    addText(P, QStringLiteral("QuoteRequestDateLabel"), FIELD(QuoteRequestDateLabel), "Quote Request Date:");
    addText(P, QStringLiteral("QuoteRequestNumberLabel"), FIELD(QuoteRequestNumberLabel), "Quote Request No:");
    add(P, QStringLiteral("PrintCompanyDetailsOnReport"), FIELD(PrintCompanyDetailsOnReport), true);
    add(P, QStringLiteral("ExtraOrderInfoTextAlignment"), FIELD(ExtraOrderInfoTextAlignment), 2);
    add(P, QStringLiteral("ReportFooterTextAlignment"), FIELD(ReportFooterTextAlignment), 2);
    add(P, QStringLiteral("ExtraQuoteInfoTextAlignment"), FIELD(ExtraQuoteInfoTextAlignment), 2);
    add(P, QStringLiteral("QuoteFooterTextAlignment"), FIELD(QuoteFooterTextAlignment), 2);
    // Stored as written; BoundedReportMargin limits a value when the reports apply it.
    add(P, QStringLiteral("TopReportMargin"), FIELD(TopReportMargin), 10.0);
    add(P, QStringLiteral("BottomReportMargin"), FIELD(BottomReportMargin), 10.0);
    addText(P, QStringLiteral("DeliveryPriceDescription"), FIELD(DeliveryPriceDescription), "Delivery:");
    add(P, QStringLiteral("ProductPriceDP"), FIELD(ProductPriceDP), 3);
    add(P, QStringLiteral("TaxDP"), FIELD(TaxDP), 3);
    add(P, QStringLiteral("TotalsDP"), FIELD(TotalsDP), 2);
    add(P, QStringLiteral("OrderPrintoutTemplate"), FIELD(OrderPrintoutTemplate), 0);
    // A file without this key reads false, which makes LoadSettings move the legacy numbering and
    // then set the value true for the next save.
    add(P, QStringLiteral("UsingNewPOIniFile"), FIELD(UsingNewPOIniFile), false);
    add(P, QStringLiteral("AddPurchasersAndPurchaseMethods"), FIELD(AddPurchasersAndPurchaseMethods), true);
    addText(P, QStringLiteral("EmailPurchaseOrderLabel"), FIELD(EmailPurchaseOrderLabel), "Purchase Order:");
    addText(P, QStringLiteral("EmailAccountNumberLabel"), FIELD(EmailAccountNumberLabel), "Account Number:");
    addText(P, QStringLiteral("EmailOrderUpdateRequestLabel"), FIELD(EmailOrderUpdateRequestLabel), "Order Update Request");
    addText(P, QStringLiteral("EmailQuoteRequestLabel"), FIELD(EmailQuoteRequestLabel), "Quote Request:");
    addText(P, QStringLiteral("EmailQuoteAccountNumberLabel"), FIELD(EmailQuoteAccountNumberLabel), "Account Number:");
    addText(P, QStringLiteral("EmailQuoteUpdateRequestLabel"), FIELD(EmailQuoteUpdateRequestLabel), "Quote Request Update");
    add(P, QStringLiteral("DefaultActivityDuration"), FIELD(DefaultActivityDuration), 7);
    add(P, QStringLiteral("EnableActivityReminderDesktopAlerts"), FIELD(EnableActivityReminderDesktopAlerts), true);
    add(P, QStringLiteral("CurrenciesInserted"), FIELD(CurrenciesInserted), false);
    add(P, QStringLiteral("DepartmentCodesInserted"), FIELD(DepartmentCodesInserted), false);
    add(P, QStringLiteral("OrderTemplatesInserted"), FIELD(OrderTemplatesInserted), false);
    add(P, QStringLiteral("AddedShippingAddresses"), FIELD(AddedShippingAddresses), false);
    add(P, QStringLiteral("InsertOrderUnitsDefaults"), FIELD(InsertOrderUnitsDefaults), false);
    addText(P, QStringLiteral("QuoteRequestReportTitle"), FIELD(QuoteRequestReportTitle), "Quote Request");
    add(P, QStringLiteral("EnableOverdueOrderReminderAlerts"), FIELD(EnableOverdueOrderReminderAlerts), true);
    add(P, QStringLiteral("DisplayBlueLineSeparator"), FIELD(DisplayBlueLineSeparator), true);
    add(P, QStringLiteral("OrderPDFFileWriteDelay"), FIELD(OrderPDFFileWriteDelay), 100);
    add(P, QStringLiteral("ArchivePDFsOnStartup"), FIELD(ArchivePDFsOnStartup), true);
    add(P, QStringLiteral("SetAttachmentMemosToComplete"), FIELD(SetAttachmentMemosToComplete), false);

    // Demo entries: the stored IDs are 0 when the file has none.
    for (int i = 0; i < 2; ++i)
        add(DemoEntry, numbered("DemoSupplierID", i + 1), ARRAY_FIELD(DemoSupplierID, i), 0);
    for (int i = 0; i < 2; ++i)
        add(DemoEntry, numbered("DemoStateID", i + 1), ARRAY_FIELD(DemoStateID, i), 0);
    for (int i = 0; i < 5; ++i)
        add(DemoEntry, numbered("DemoProductID", i + 1), ARRAY_FIELD(DemoProductID, i), 0);
    for (int i = 0; i < 2; ++i)
        add(DemoEntry, numbered("DemoOrderID", i + 1), ARRAY_FIELD(DemoOrderID, i), 0);
    for (int i = 0; i < 5; ++i)
        add(DemoEntry, numbered("DemoOrderItemID", i + 1), ARRAY_FIELD(DemoOrderItemID, i), 0);
    for (int i = 0; i < 4; ++i)
        add(DemoEntry, numbered("DemoTaskItemID", i + 1), ARRAY_FIELD(DemoTaskItemID, i), 0);
    add(DemoEntry, QStringLiteral("DemoEntryAdded"), FIELD(DemoEntryAdded), false);

    add(Registration, QStringLiteral("Name"), FIELD(Name), empty);
    add(Registration, QStringLiteral("Company"), FIELD(Company), empty);

    add(WebUpdate, QStringLiteral("WeeklyCheck"), FIELD(WeeklyCheck), true);
    // The QDate() here is only a placeholder; the Today rule gives the real default. Dates are
    // stored as day numbers.
    add(WebUpdate, QStringLiteral("LastWeeklyCheck"), FIELD(LastWeeklyCheck), QDate(), Kind::Plain, DefaultRule::Today);
    add(WebUpdate, QStringLiteral("UseProxyServer"), FIELD(UseProxyServer), false);
    add(WebUpdate, QStringLiteral("ProxyServer"), FIELD(ProxyServer), empty);
    add(WebUpdate, QStringLiteral("ProxyPort"), FIELD(ProxyPort), 3128);
    // Proxy log-ins are secrets with no fallbackKey, so no clear-text key is ever read for them.
    add(WebUpdate, QStringLiteral("ProxyUsername"), FIELD(ProxyUsername), empty, Kind::Secret);
    add(WebUpdate, QStringLiteral("ProxyPassword"), FIELD(ProxyPassword), empty, Kind::Secret);
    add(WebUpdate, QStringLiteral("DisableWebUpdate"), FIELD(DisableWebUpdate), false);
    // Read only, as the support address: a save never freezes the built-in
    // values, and a test or an installation can still point them elsewhere.
    add(WebUpdate, QStringLiteral("UpdateServerURL1"), FIELD(UpdateServerURL1),
        str("https://update1.purvexa.example/webupdate/check"), Kind::ReadOnly);
    add(WebUpdate, QStringLiteral("UpdateServerURL2"), FIELD(UpdateServerURL2),
        str("https://update2.purvexa.example/webupdate/check"), Kind::ReadOnly);
    add(WebUpdate, QStringLiteral("WebSiteURL"), FIELD(WebSiteURL), str("https://www.purvexa.example/"), Kind::ReadOnly);

    add(Database, QStringLiteral("AutoRefreshSharedDB"), FIELD(AutoRefreshSharedDB), true);
    add(Database, QStringLiteral("DatabaseLocation"), FIELD(DatabaseLocation), empty);
    add(Database, QStringLiteral("DatabaseUpdateTime"), FIELD(DatabaseUpdateTime), 15);
    add(Database, QStringLiteral("DatabaseBackupLocation"), FIELD(DatabaseBackupLocation), empty);
    add(Database, QStringLiteral("SharedDatabaseBackup"), FIELD(SharedDatabaseBackup), false);

    // Read only: a file never freezes the built-in address, and a test or an
    // installation can still point it elsewhere.
    add(Support, QStringLiteral("SupportEmailAddress"), FIELD(SupportEmailAddress), str("support@purvexa.example"),
        Kind::ReadOnly);

    // A plain entry, so the first pass of LoadSettings has it before the secrets are decrypted
    // with it.
    add(Security, QStringLiteral("CredentialKey"), FIELD(CredentialKey), str(DefaultCredentialKey));
    add(Security, QStringLiteral("LastAdministrator"), FIELD(LastAdministrator), empty);

    // Read only: the contact manager's state belongs to it, and a save of the
    // program's settings must not freeze it.
    add(ContactManagerSection, QStringLiteral("ContactTable"), FIELD(ContactTable), empty, Kind::ReadOnly);
    add(ContactManagerSection, QStringLiteral("CurrentContact"), FIELD(CurrentContact), 1, Kind::ReadOnly);
    return t;
}

#undef FIELD
#undef ARRAY_FIELD

} // namespace

// Built on the first call; a function-local static is initialised once, even under concurrent
// first calls, and the table is shared afterwards.
const std::vector<Entry> &entries()
{
    static const std::vector<Entry> table = build();
    return table;
}

} // namespace SettingsTable

using namespace SettingsTable;

namespace {

// Merges the lambdas into one visitor, so that std::visit picks the lambda matching the field's
// pointer type.
template <class... Ts>
struct overloaded : Ts... {
    using Ts::operator()...;
};

// Day numbers count days from this date: the date itself is 0, the next day 1, and the day before
// -1.
const QDate DayZero(1899, 12, 30);

// A report text kept one line per file line in its own file in the data folder; lines points at
// the TSettings member that holds it.
struct ReportTextFile {
    const char *fileName;
    QStringList TSettings::*lines;
    const char *placeholder;   // what an empty footer becomes, or nullptr
};

// In the order they are written.
const ReportTextFile ReportTextFiles[] = {
    {SettingsFiles::ReportFooter, &TSettings::ReportFooter, ReportFooterPlaceholder},
    {SettingsFiles::QRReportFooter, &TSettings::QRReportFooter, QuoteFooterPlaceholder},
    {SettingsFiles::ClassicReportHeaderLeft, &TSettings::ClassicReportHeaderLeft, nullptr},
    {SettingsFiles::ClassicReportHeaderRight, &TSettings::ClassicReportHeaderRight, nullptr},
    {SettingsFiles::ClassicReportHeaderMiddle, &TSettings::ClassicReportHeaderMiddle, nullptr},
};

// A text as the settings file keeps it: a default in the dictionary's
// language goes back to its English original.
QString storedText(const QString &text, const SettingsTable::Value &englishDefault)
{
    // Only an exact match with the dictionary's text of the default is turned back. If the
    // dictionary renders "Supplier:" as T, then T is stored as "Supplier:" and any other text is
    // kept as it is.
    const QString english = std::get<QString>(englishDefault);
    return text == TranslateText(english) ? english : text;
}

// Each text that follows the language, with its English default: the marked
// settings and the footers that hold one line.
template <class F>
void forEachDefaultText(TSettings &s, F f)
{
    // Every entry marked followsLanguage has a QString field; any other type would make std::get
    // throw.
    for (const Entry &e : entries())
        if (e.followsLanguage)
            f(*std::get<QString *>(e.field(s)), std::get<QString>(e.defaultValue));
    for (const ReportTextFile &r : ReportTextFiles) {
        QStringList &lines = s.*(r.lines);
        // Only a one-line footer can be the placeholder; a footer of several lines is the user's
        // own text and is never touched.
        if (r.placeholder && lines.size() == 1)
            f(lines.first(), QString::fromLatin1(r.placeholder));
    }
}

// The default of an entry, for the values read so far.
Value defaultOf(const Entry &e, const TSettings &s, const QString &dataFolder)
{
    // The three computed rules ignore the table's default; Fixed falls through to it.
    switch (e.rule) {
    case DefaultRule::DataFolderPurchaseOrders:
        return dataFolder + QStringLiteral("PurchaseOrders/");
    case DefaultRule::CompanyName:
        return s.Company;
    case DefaultRule::Today:
        return Clock::today();
    case DefaultRule::Fixed:
        break;
    }
    return e.defaultValue;
}

// Throws std::bad_variant_access when the value's type differs from the field's.
void assign(FieldRef field, const Value &value)
{
    std::visit(overloaded{
                   [&](QString *p) { *p = std::get<QString>(value); },
                   [&](int *p) { *p = std::get<int>(value); },
                   [&](bool *p) { *p = std::get<bool>(value); },
                   [&](double *p) { *p = std::get<double>(value); },
                   [&](QDate *p) { *p = std::get<QDate>(value); },
               },
               field);
}

// def is the value used when the file lacks the key; a date default goes in, and comes out, as a
// day number.
void readEntry(const IniFile &ini, const Entry &e, TSettings &s, const Value &def)
{
    std::visit(overloaded{
                   [&](QString *p) { *p = ini.readString(e.section, e.key, std::get<QString>(def)); },
                   [&](int *p) { *p = ini.readInteger(e.section, e.key, std::get<int>(def)); },
                   [&](bool *p) { *p = ini.readBool(e.section, e.key, std::get<bool>(def)); },
                   [&](double *p) { *p = ini.readFloat(e.section, e.key, std::get<double>(def)); },
                   [&](QDate *p) {
                       *p = DateFromDayNumber(ini.readInteger(e.section, e.key, DayNumber(std::get<QDate>(def))));
                   },
               },
               e.field(s));
}

// An invalid date is written as today's day number, so that a day number is always stored.
void writeEntry(IniFile &ini, const Entry &e, TSettings &s)
{
    std::visit(overloaded{
                   [&](QString *p) { ini.writeString(e.section, e.key, *p); },
                   [&](int *p) { ini.writeInteger(e.section, e.key, *p); },
                   [&](bool *p) { ini.writeBool(e.section, e.key, *p); },
                   [&](double *p) { ini.writeFloat(e.section, e.key, *p); },
                   [&](QDate *p) { ini.writeInteger(e.section, e.key, DayNumber(p->isValid() ? *p : Clock::today())); },
               },
               e.field(s));
}

// An emptied key would lose every stored log-in; the default key stands in.
QString credentialKey(const TSettings &s)
{
    // An empty key would make Rc4Crypt return nothing, so every secret would be lost.
    return s.CredentialKey.isEmpty() ? QLatin1String(DefaultCredentialKey) : s.CredentialKey;
}

QString settingsFilePath(const QString &settingsFolder)
{
    // The settings file's path in the settings folder, as findFileNoCase resolves it.
    return AppPaths::findFileNoCase(settingsFolder, QLatin1String(SettingsFiles::SettingsFileName));
}

// Settings files that existed but could not be read during this run. The
// settings in memory are then defaults (or lack what the file holds beyond
// them), so a save would replace the user's settings: such a file is not
// written again until the program restarts.
QSet<QString> &unreadableSettingsFiles()
{
    // Lives for the whole run; nothing removes a file from it, so a file stays unwritable until
    // the program restarts.
    static QSet<QString> files;
    return files;
}

// True when the file may be saved over. An unreadable file is reported the
// first time it is met.
bool settingsFileUsable(const IniFile &ini)
{
    // The absolute path, so that different spellings of one file share one entry.
    const QString path = QFileInfo(ini.fileName()).absoluteFilePath();
    if (unreadableSettingsFiles().contains(path))
        return false;
    if (!ini.readFailed())
        return true;
    // The file is recorded before the message is shown, so later calls return false without
    // showing it again.
    unreadableSettingsFiles().insert(path);
    ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME could not read its settings file:")) + QStringLiteral("\n\n")
                        + QDir::toNativeSeparators(path) + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("PROGRAM_NAME will use its default settings until it is started "
                                                       "again and will not save any settings meanwhile, so that the "
                                                       "settings in the file are kept.  Please make sure that you may "
                                                       "read and change the file."))
                        + QStringLiteral("\n\n") + ini.errorString(),
                    IconWarning, ButtonOk);
    return false;
}

// The files of the settings whose save failed and was told: a failure goes
// untold while the saves keep failing, and is told again once one has worked.
QSet<QString> &failingSettingsFiles()
{
    // Lives for the whole run; tellFailedSaves adds a path on its first failure and removes it
    // after a save that works.
    static QSet<QString> files;
    return files;
}

// One file's save: empty reason when it was saved.
struct SaveOutcome {
    QString path;
    QString reason;
};

QString failureReason(const QString &reason)
{
    // A save that failed without a reason still gets a text to show.
    return reason.isEmpty() ? QStringLiteral("The file could not be written.") : reason;
}

// Tells the files whose save has just begun to fail, with the reasons: the
// changes in memory are lost at the end of the run unless a save works.
void tellFailedSaves(const std::vector<SaveOutcome> &outcomes)
{
    QString failed;
    for (const SaveOutcome &o : outcomes) {
        const QString path = QFileInfo(o.path).absoluteFilePath();
        // A successful write clears the mark on that file. Example: fail (told), fail (silent),
        // success (cleared), fail (told again).
        if (o.reason.isEmpty())
            failingSettingsFiles().remove(path);
        else if (!failingSettingsFiles().contains(path)) {
            failingSettingsFiles().insert(path);
            failed += QStringLiteral("\n\n") + QDir::toNativeSeparators(path) + QLatin1Char('\n') + o.reason;
        }
    }
    // Nothing newly failed, so no message is shown.
    if (failed.isEmpty())
        return;
    ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME could not save its settings:")) + failed + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("PROGRAM_NAME will try again at the next save, but until a save "
                                                       "works, changes to the settings will be lost when PROGRAM_NAME "
                                                       "closes.  Please make sure that there is space on the disk and "
                                                       "that you may change the file.")),
                    IconWarning, ButtonOk);
}

// Older Windows files are in the ANSI code page; text of ours is UTF-8.
QString decodeText(const QByteArray &raw)
{
    return IniFile::decodeText(raw);
}

// One byte per character as older installations stored log-ins; characters
// beyond Latin-1 would be lost that way, so such a text is stored as UTF-8.
QByteArray credentialBytes(const QString &text)
{
    // "café" fits in one byte per character and stays four bytes; one character above U+00FF
    // anywhere turns the whole text into UTF-8.
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return text.toUtf8();
    return text.toLatin1();
}

// Decodes Base64 while ignoring every character outside the alphabet, including "=" padding and
// line breaks. Each kept character adds 6 bits, and each time 8 or more have gathered, the top 8
// become a byte. "QQ==" gives 16, then 16<<6|16 = 1040 with 12 bits, so (1040>>4)&0xFF = 65 ("A");
// the last 4 bits are dropped.
QByteArray decodeBase64SkippingOthers(const QString &stored)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    quint32 buffer = 0;
    int bits = 0;
    for (const QChar c : stored) {
        const char ch = c.toLatin1();
        // ch is tested because strchr finds the terminator for a NUL, which would give index 64.
        // Characters at or above 0x80 are skipped before the lookup.
        const char *pos = c.unicode() < 0x80 && ch ? std::strchr(alphabet, ch) : nullptr;
        if (!pos)
            continue;
        // Only the low bits are ever read, so higher bits dropped by the shift do not matter.
        buffer = (buffer << 6) | quint32(pos - alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

} // namespace

// Days from DayZero: the day after it is 1, and earlier dates are negative.
int DayNumber(const QDate &date)
{
    return int(DayZero.daysTo(date));
}

QDate DateFromDayNumber(int dayNumber)
{
    return DayZero.addDays(dayNumber);
}

// Entries without a field are skipped, and the two rules needing loaded values are left to
// LoadSettings. The Today rule takes the date at construction time.
TSettings::TSettings()
{
    for (const Entry &e : entries()) {
        if (!e.field)
            continue;
        // No data folder is known here; LoadSettings fills that default.
        if (e.rule == DefaultRule::DataFolderPurchaseOrders || e.rule == DefaultRule::CompanyName)
            continue;
        assign(e.field(*this), e.rule == DefaultRule::Today ? Value(Clock::today()) : e.defaultValue);
    }
    // The six numbering values are not in the table: the number file holds them, and these
    // defaults apply until LoadPONumberSettings reads it.
    GeneratePurchaseOrderNo = true;
    NextPurchaseOrderNo = 1;
    PurchaseOrderPrefix = QStringLiteral("P-");
    GenerateQuoteNo = true;
    NextQuoteNo = 1;
    QuotePrefix = QStringLiteral("QR-");
}

// The RC4 key schedule permutes 0 to 255 using the key bytes in turn, then XORs each data byte
// with the next keystream byte. The same call with the same key therefore reverses itself. Empty
// data or an empty key returns an empty array.
QByteArray Rc4Crypt(const QByteArray &data, const QByteArray &key)
{
    if (data.isEmpty() || key.isEmpty())
        return QByteArray();
    std::array<quint8, 256> S;
    for (int i = 0; i < 256; ++i)
        S[size_t(i)] = quint8(i);
    int j = 0;
    for (int i = 0; i < 256; ++i) {
        // The key repeats when shorter than 256 bytes; the quint8 casts make bytes above 127 count
        // as 128 to 255 rather than negative.
        j = (j + S[size_t(i)] + quint8(key[i % key.size()])) & 0xFF;
        std::swap(S[size_t(i)], S[size_t(j)]);
    }
    QByteArray out(data.size(), Qt::Uninitialized);
    int i = 0;
    j = 0;
    for (qsizetype n = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + S[size_t(i)]) & 0xFF;
        std::swap(S[size_t(i)], S[size_t(j)]);
        out[n] = char(quint8(data[n]) ^ S[size_t((S[size_t(i)] + S[size_t(j)]) & 0xFF)]);
    }
    return out;
}

QString EncryptSetting(const QString &text, const QString &key)
{
    // An empty log-in stays empty in the file rather than becoming an encrypted empty value.
    if (text.isEmpty())
        return QString();
    // One line without breaks, so log-ins of any length fit a settings line.
    return QString::fromLatin1(Rc4Crypt(credentialBytes(text), credentialBytes(key)).toBase64());
}

// There is no check of the key: a different key yields other bytes, which are decoded as text all
// the same.
QString DecryptSetting(const QString &stored, const QString &key)
{
    if (stored.isEmpty())
        return QString();
    // The bytes are decoded by IniFile::decodeText, matching the Latin-1 or UTF-8 choice that
    // credentialBytes made when writing.
    return decodeText(Rc4Crypt(decodeBase64SkippingOthers(stored), credentialBytes(key)));
}

// A missing file counts as read, with no lines; a failed open or read returns false. "A\r\nB\r\n"
// gives ["A", "B"].
bool ReadReportText(const QString &fileName, QStringList &lines)
{
    lines.clear();
    QFile f(fileName);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = decodeText(f.readAll());
    // The read error is checked after readAll, because a short read still returns the data read so
    // far.
    if (f.error() != QFileDevice::NoError)
        return false;
    if (text.isEmpty())
        return true;
    // CRLF goes first, so that a lone CR left afterwards becomes a single line break rather than
    // two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The last line's end closes it rather than opening an empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    lines = text.split(QLatin1Char('\n'));
    return true;
}

// Every line ends with CRLF, so ReadReportText returns the same list: ["A", ""] is written as
// "A\r\n\r\n" and read back as ["A", ""]. An empty list writes an empty file.
bool WriteReportText(const QString &fileName, const QStringList &lines, QString *error)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return WriteWholeFile(fileName, text.toUtf8(), error);
}

void LoadSettings(TSettings &s, const QString &settingsFolder, const QString &dataFolder)
{
    const IniFile ini(settingsFilePath(settingsFolder));
    // Called for its report only; values are still read from the ini, with the table defaults
    // where it yields nothing.
    settingsFileUsable(ini);

    // Plain values first: the computed defaults and the credential key are
    // taken from what was read.
    std::vector<const Entry *> computed;
    for (const Entry &e : entries()) {
        // Secrets need the credential key, which this pass reads, and written-empty entries have
        // no field.
        if (e.kind == Kind::WrittenEmpty || e.kind == Kind::Secret)
            continue;
        // Deferred: for the second pass to use it, Company must be read first, and in table order
        // it comes later.
        if (e.rule == DefaultRule::CompanyName) {
            computed.push_back(&e);
            continue;
        }
        readEntry(ini, e, s, defaultOf(e, s, dataFolder));
    }
    for (const Entry *e : computed)
        readEntry(ini, *e, s, defaultOf(*e, s, dataFolder));

    for (const Entry &e : entries()) {
        if (e.kind != Kind::Secret)
            continue;
        // Uses the credential key from the first pass; credentialKey puts the default key in place
        // of an empty one.
        QString value = DecryptSetting(ini.readString(e.section, e.key), credentialKey(s));
        // Older files kept the log-in in clear.
        if (value.isEmpty() && !e.fallbackKey.isEmpty())
            value = ini.readString(e.section, e.fallbackKey);
        assign(e.field(s), value);
    }

    for (const ReportTextFile &r : ReportTextFiles) {
        QStringList &lines = s.*(r.lines);
        // A report file that cannot be read counts as empty; a placeholder footer then takes the
        // empty list's place.
        if (!ReadReportText(AppPaths::findFileNoCase(dataFolder, QLatin1String(r.fileName)), lines))
            lines.clear();
        if (r.placeholder && lines.isEmpty())
            lines = QStringList{QLatin1String(r.placeholder)};
    }

    // Must follow the report files, so that the one-line placeholders are swapped for the
    // dictionary's text too.
    DefaultTextsToDictionary(s);

    // While sample orders are shown, completed and cancelled orders are shown as well, whatever
    // the file says.
    if (SampleOrdersShown(s)) {
        s.ShowCompletedOrders = true;
        s.ShowCancelledOrders = true;
    }

    if (!s.UsingNewPOIniFile) {
        // Older files kept the numbering here; it now lives in the number file.
        MoveLegacyNumbering(s, ini, dataFolder);
        // Recorded in memory only; the file keeps it from the next save.
        s.UsingNewPOIniFile = true;
    }
}

bool SaveSettings(TSettings &s, const QString &settingsFolder, const QString &dataFolder)
{
    IniFile ini(settingsFilePath(settingsFolder));
    // Entries are still set on the in-memory ini when the file is unusable; only the save to disk
    // is skipped.
    const bool usable = settingsFileUsable(ini);
    for (const Entry &e : entries()) {
        switch (e.kind) {
        case Kind::ReadOnly:
            break;
        case Kind::WrittenEmpty:
            ini.writeString(e.section, e.key, QString());
            break;
        case Kind::Secret:
            // Secrets are encrypted with the current key, so a changed CredentialKey applies to
            // all of them at the next save.
            ini.writeString(e.section, e.key, EncryptSetting(*std::get<QString *>(e.field(s)), credentialKey(s)));
            break;
        case Kind::Plain:
            // Text in the dictionary's language equal to its default goes back to English, so a
            // change of language still finds the default.
            if (e.followsLanguage)
                ini.writeString(e.section, e.key, storedText(*std::get<QString *>(e.field(s)), e.defaultValue));
            else
                writeEntry(ini, e, s);
            break;
        }
    }

    // A report text that cannot be written does not keep the others or the
    // settings from being saved, nor they it.
    std::vector<SaveOutcome> outcomes;
    // An unreadable settings file was told when it was met and is not written.
    bool saved = false;
    if (usable) {
        // The file holds log-ins: only its owner may read it.
        saved = ini.save(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Only this result is returned; a report file's failure shows in the message but leaves
        // the result unchanged.
        outcomes.push_back({ini.fileName(), saved ? QString() : failureReason(ini.errorString())});
    }
    for (const ReportTextFile &r : ReportTextFiles) {
        const QString path = AppPaths::findFileNoCase(dataFolder, QLatin1String(r.fileName));
        QString reason;
        QStringList lines = s.*(r.lines);
        // A copy is changed, so the dictionary's text stays in memory.
        if (r.placeholder && lines.size() == 1)
            lines.first() = storedText(lines.first(), QString::fromLatin1(r.placeholder));
        // Report files are written even when the settings file is unusable.
        const bool written = WriteReportText(path, lines, &reason);
        outcomes.push_back({path, written ? QString() : failureReason(reason)});
    }
    tellFailedSaves(outcomes);
    return saved;
}

// Only text exactly equal to its English default changes; edited text and multi-line footers stay
// as they are.
void DefaultTextsToDictionary(TSettings &settings)
{
    forEachDefaultText(settings, [](QString &text, const QString &english) {
        if (text == english)
            text = TranslateText(english);
    });
}

void DefaultTextsToEnglish(TSettings &settings)
{
    // Reverses DefaultTextsToDictionary through storedText.
    forEachDefaultText(settings, [](QString &text, const QString &english) { text = storedText(text, english); });
}

// True for a one-line footer equal to either placeholder, in English or in the dictionary's text;
// it does not check which footer holds which placeholder.
bool IsFooterPlaceholder(const QStringList &footer)
{
    if (footer.size() != 1)
        return false;
    for (const char *placeholder : {ReportFooterPlaceholder, QuoteFooterPlaceholder}) {
        const QString english = QString::fromLatin1(placeholder);
        if (footer.first() == english || footer.first() == TranslateText(english))
            return true;
    }
    return false;
}

void LoadSettings()
{
    // The settings file sits in the application data folder; report files and purchase-order files
    // go under the documents folder.
    LoadSettings(App().Settings, App().AppDataFolder, App().DocumentsFolder);
}

bool SaveSettings()
{
    return SaveSettings(App().Settings, App().AppDataFolder, App().DocumentsFolder);
}

bool CheckProfileWritable(const QString &settingsFolder)
{
    // Writes one key to a test file in the folder; the folder counts as writable when that save
    // works.
    IniFile ini(AppPaths::withSlash(settingsFolder) + QLatin1String(SettingsFiles::WriteTestFileName));
    ini.writeString(QStringLiteral("Test"), QStringLiteral("Test"), QStringLiteral("Test"));
    return ini.save();
}

bool CheckProfileWritable()
{
    return CheckProfileWritable(App().AppDataFolder);
}

void ReportProfileNotWritable(const QString &settingsFolder)
{
    // Shows the two messages in turn, with the folder named in the first; it ends nothing itself.
    ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME has detected it may not be able to run correctly due to being "
                                                 "unable to save information to your User Profile at the location below."))
                        + QStringLiteral("\n\n") + settingsFolder + QStringLiteral("\n\n")
                        + TranslateText(QStringLiteral("Please contact Technical Support for more information on this issue.")),
                    IconError, ButtonOk);
    ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME will now automatically shut down.  Please ensure that your "
                                                 "User Profile is accessible and attempt to run PROGRAM_NAME again.")),
                    IconError, ButtonOk);
}

bool SampleOrdersShown(const TSettings &s)
{
    return s.SampleOrdersCheckbox && s.DemoEntryAdded;
}

TViewMenuState ViewMenuStateFor(const TSettings &s)
{
    TViewMenuState m;
    // A SortOrder outside the menu's range leaves SortItemChecked as TViewMenuState starts it;
    // SortOrder 2 checks item 2 alone.
    if (s.SortOrder >= 0 && s.SortOrder < int(m.SortItemChecked.size()))
        for (size_t i = 0; i < m.SortItemChecked.size(); ++i)
            m.SortItemChecked[i] = int(i) == s.SortOrder;
    m.ShowSampleOrdersVisible = SampleOrdersShown(s);
    m.HideCompletedChecked = !s.ShowCompletedOrders;
    m.HideCancelledChecked = !s.ShowCancelledOrders;
    return m;
}

// The first checked item wins: items 1 and 4 checked give 1. When none is checked, previous is
// kept.
int SortOrderFromMenu(const std::array<bool, 7> &sortItemChecked, int previous)
{
    for (size_t i = 0; i < sortItemChecked.size(); ++i)
        if (sortItemChecked[i])
            return int(i);
    return previous;
}
