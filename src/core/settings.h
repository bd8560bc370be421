#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <variant>
#include <vector>


// File names of the settings and the purchase-order number file.
namespace SettingsFiles {
inline constexpr const char *SettingsFileName = "KavelundPurvexa.ini";
inline constexpr const char *PONumberFileName = "KavelundPurvexaPO.ini";
inline constexpr const char *WriteTestFileName = "test.ini";
inline constexpr const char *ReportFooter = "ReportFooter.dat";
inline constexpr const char *QRReportFooter = "QRReportFooter.dat";
inline constexpr const char *ClassicReportHeaderLeft = "ClassicReportHeaderLeft.dat";
inline constexpr const char *ClassicReportHeaderMiddle = "ClassicReportHeaderMiddle.dat";
inline constexpr const char *ClassicReportHeaderRight = "ClassicReportHeaderRight.dat";
}

// The key older installations enciphered stored log-ins with. It is only the
// default of the setting [Security] CredentialKey, so an installation can use
// its own.
inline constexpr const char *DefaultCredentialKey = "Wq7zmTe2KpuV5hc[oRb1nJd6yLf0sGiA3vEk8t`w9PaQcZx4UeMr2N";

// What a footer file holds after loading when it is empty.
inline constexpr const char *ReportFooterPlaceholder = "Please enter your Report Footer in Options on the Tools menu.";
inline constexpr const char *QuoteFooterPlaceholder = "Please enter your Quote Report Footer in Options on the Tools menu.";

// One of the three sending accounts of section [E-mail]; account n (1 to 3)
// is EmailAccounts[n - 1] and its keys end in n.
struct TEmailAccountSettings {
    QString AccountName;
    bool AccountAsDefault = false;
    QString SMTPServer;
    int SMTPPort = 0;
    QString YourEmail;
    QString UserName;
    bool SMTPAuthenticate = false;
    // The log-in in clear; stored enciphered.
    QString SMTPAuthenticateUsername;
    QString SMTPAuthenticatePassword;

    bool operator==(const TEmailAccountSettings &) const = default;
};

// The in-memory copy of every setting: one field per key of the settings file
// (named as the key; a numbered family of keys such as ExtraOrderInfo1 to
// ExtraOrderInfo5 is an array whose index is the key's number minus one), the
// five report texts as line lists and the six values of the number file.
// Every part of the program reads and changes settings here, never in the file.
struct TSettings {
    // Fills every field with its default (the data-folder dependent default of
    // PurchaseOrderFileDirectory is set by LoadSettings).
    TSettings();

    // [Language]
    int LanguageCode = 0;

    // [E-mail]
    std::array<TEmailAccountSettings, 3> EmailAccounts;
    QString UserCC;
    // Seconds a mail server may stay silent during a send, also while its
    // answer to a sent mail is awaited (read, never written).
    int SMTPAnswerTimeout = 0;

    // [Regional Settings]
    QString CurrencySymbol;

    // [Paper]
    int Size = 0;

    // [Order Settings] (the numbering keys live in the number file)
    int DefaultLeadTimeDays = 0;

    // [Preferences]
    bool UseCustomCompanyLogo = false;
    QString CustomCompanyLogoPath;
    bool StretchCompanyLogo = false;
    bool ShowTutorial = false;
    bool ShowTips = false;
    bool SampleOrdersCheckbox = false;
    bool CarriersPricesInserted = false;
    bool FirstRun = false;
    QString SupplierOrderReportTitle;
    bool KavelundDebugMode = false;
    QString CompanyAddress1, CompanyAddress2, CompanyAddress3;
    QString CompanyCity, CompanyRegion, CompanyPostcode, CompanyCountry;
    QString CompanyTel, CompanyFax;
    bool PrintOrderPricesAndTotals = false;
    QString LastAutoBackup;
    bool PreviewOrderPrintout = false;
    bool AutoSaveOrderPDF = false;
    QString PurchaseOrderFileDirectory;
    std::array<bool, 5> PrintExtraOrderInfo{};
    std::array<QString, 5> ExtraOrderInfo;
    bool PrintReportFooter = false;
    std::array<bool, 5> PrintExtraQuoteInfo{};
    std::array<QString, 5> ExtraQuoteInfo;
    bool PrintQuoteFooter = false;
    bool GeneratedDefaultClassicTemplateHeaders = false;
    std::array<QString, 3> SupplierEmail;
    std::array<QString, 3> SupplierQuoteEmail;
    QString TaxNumber1, TaxNumber2;
    QString CompanyEmail, CompanyWeb, CompanyRegNo;
    int MediumDateFormat = 0;
    QString OrderPrintoutCompanyName;
    int SortOrder = 0;
    bool ShowCompletedOrders = false;
    bool ShowCancelledOrders = false;
    bool UseTaxRate1 = false;
    QString TaxRate1Name;
    double TaxRate1 = 0;
    bool UseTaxRate2 = false;
    QString TaxRate2Name;
    double TaxRate2 = 0;
    bool CompoundTax = false;
    bool SharedDatabase = false;
    bool UseSharedPONumbers = false;
    QString SharedPONumbersLocation;
    bool DisableDefaultPrinterCheck = false;
    // Captions of the modern order layout.
    QString DeliveryAddressLabel, SupplierLabel, FAOLabel, TelephoneLabel, OrderDateLabel, VATTaxNoLabel,
        RequiredDeliveryDateLabel, OrderDescriptionLabel, QuoteDescriptionLabel, PurchaseOrderNoLabel,
        AccountNumberLabel, PurchaserLabel, OrderDetailLabel, QuoteDetailLabel, DescriptionLabel, QuantityLabel,
        ValueLabel, NumberLabel, TotalValueLabel, TotalTaxLabel, OverallTotalLabel, SupplierNumberLabel,
        OrderNotesLabel, QuoteNotesLabel, FaxLabel, AuthorisedByLabel, ItemLabel, ItemTotalLabel, PaymentMethod,
        DepartmentCodeLabel, QuoteRequestDateLabel, QuoteRequestNumberLabel;
    // Read but never written: the label of the default order unit.
    QString UnitsLabel;
    bool PrintCompanyDetailsOnReport = false;
    int ExtraOrderInfoTextAlignment = 0, ReportFooterTextAlignment = 0, ExtraQuoteInfoTextAlignment = 0,
        QuoteFooterTextAlignment = 0;
    double TopReportMargin = 0, BottomReportMargin = 0;
    QString DeliveryPriceDescription;
    int ProductPriceDP = 0, TaxDP = 0, TotalsDP = 0;
    int OrderPrintoutTemplate = 0;
    bool UsingNewPOIniFile = false;
    bool AddPurchasersAndPurchaseMethods = false;
    QString EmailPurchaseOrderLabel, EmailAccountNumberLabel, EmailOrderUpdateRequestLabel;
    QString EmailQuoteRequestLabel, EmailQuoteAccountNumberLabel, EmailQuoteUpdateRequestLabel;
    int DefaultActivityDuration = 0;
    bool EnableActivityReminderDesktopAlerts = false;
    bool CurrenciesInserted = false, DepartmentCodesInserted = false, OrderTemplatesInserted = false,
         AddedShippingAddresses = false, InsertOrderUnitsDefaults = false;
    QString QuoteRequestReportTitle;
    bool EnableOverdueOrderReminderAlerts = false;
    bool DisplayBlueLineSeparator = false;
    int OrderPDFFileWriteDelay = 0;
    bool ArchivePDFsOnStartup = false;
    bool SetAttachmentMemosToComplete = false;

    // [DemoEntry]: the rows of the sample orders.
    std::array<int, 2> DemoSupplierID{};
    std::array<int, 2> DemoStateID{};
    std::array<int, 5> DemoProductID{};
    std::array<int, 2> DemoOrderID{};
    std::array<int, 5> DemoOrderItemID{};
    std::array<int, 4> DemoTaskItemID{};
    bool DemoEntryAdded = false;

    // [Registration]: the user's name and company.
    QString Name;
    QString Company;

    // [WebUpdate]
    bool WeeklyCheck = false;
    QDate LastWeeklyCheck;
    bool UseProxyServer = false;
    QString ProxyServer;
    int ProxyPort = 0;
    QString ProxyUsername;   // in clear; stored enciphered
    QString ProxyPassword;   // in clear; stored enciphered
    bool DisableWebUpdate = false;
    // The two update-server addresses always kept in the address list, and
    // the web site offered when the update fails.
    QString UpdateServerURL1;
    QString UpdateServerURL2;
    QString WebSiteURL;

    // [Database]
    bool AutoRefreshSharedDB = false;
    QString DatabaseLocation;
    int DatabaseUpdateTime = 0;
    QString DatabaseBackupLocation;
    bool SharedDatabaseBackup = false;

    // [Support]: where the database mail and the problem report go (read,
    // never written, so the built-in address stays the default).
    QString SupportEmailAddress;

    // [Security]: the key the stored log-ins are enciphered with, and the
    // administrator who last logged in on this computer (the administrator
    // log-in offers that name first).
    QString CredentialKey;
    QString LastAdministrator;

    // [ContactManager]: what the contact manager stand-in has open, as the
    // user sets it (read, never written): the contact table (none: the
    // contact manager is not installed) and the contact its contact view
    // shows, counted from 1.
    QString ContactTable;
    int CurrentContact = 1;

    // The five report text files of the data folder, one entry per line.
    QStringList ReportFooter;
    QStringList QRReportFooter;
    QStringList ClassicReportHeaderLeft;
    QStringList ClassicReportHeaderMiddle;
    QStringList ClassicReportHeaderRight;

    // The numbering values of the number file.
    bool GeneratePurchaseOrderNo = false;
    int NextPurchaseOrderNo = 0;
    QString PurchaseOrderPrefix;
    bool GenerateQuoteNo = false;
    int NextQuoteNo = 0;
    QString QuotePrefix;

    bool operator==(const TSettings &) const = default;
};

// Reads every setting from the settings file in settingsFolder and the five
// report text files in dataFolder (missing values take their defaults), and
// moves the numbering of an older settings file into the number file.
void LoadSettings(TSettings &settings, const QString &settingsFolder, const QString &dataFolder);
// Writes every setting to the settings file (created when missing, owner-only
// permissions) and the five report text files. Sections and keys the program
// does not own are kept. False when the settings file could not be written; a
// report text file that cannot be written is skipped. A file that could not be
// written is told once, naming it and the reason, and told again only after a
// save of it has worked.
bool SaveSettings(TSettings &settings, const QString &settingsFolder, const QString &dataFolder);
// The same on App().Settings with the program's folders.
void LoadSettings();
bool SaveSettings();

// The texts whose defaults are English words (the captions and titles of the
// order documents, the e-mail subjects and texts, the tax names, the footer
// placeholders): while one still holds its default it is that default in the
// dictionary's language, in memory and so on every window, document and mail;
// the settings file keeps the English default, so that a later change of
// language reaches it as well. A text the user changed is never touched.
// LoadSettings leaves the defaults in the dictionary's language; the language
// choice takes them to English before the dictionary changes and into the
// new language after.
void DefaultTextsToDictionary(TSettings &settings);
void DefaultTextsToEnglish(TSettings &settings);
// The footer holds nothing but its placeholder sentence (in English or in the
// dictionary's language), which no document prints.
bool IsFooterPlaceholder(const QStringList &footer);

// The stored form of a log-in: Base64 of its RC4 encryption with the key, on
// one line. Empty stays empty.
QString EncryptSetting(const QString &text, const QString &key);
// The log-in from its stored form; characters outside the Base64 alphabet
// (line breaks of older files) are skipped.
QString DecryptSetting(const QString &stored, const QString &key);
// The RC4 stream cipher; the same call deciphers. Empty data or key gives empty.
QByteArray Rc4Crypt(const QByteArray &data, const QByteArray &key);

// The write test of the settings folder: writes "test.ini" there.
bool CheckProfileWritable(const QString &settingsFolder);
bool CheckProfileWritable();
// Tells the user that the settings folder cannot be written and that the
// program will shut down (the caller then ends it).
void ReportProfileNotWritable(const QString &settingsFolder);

// A report text file as a list of lines (CR, LF and CR LF all end a line) and
// back (CR LF after every line). Reading fails (false) on an unreadable file;
// a missing file is an empty list.
bool ReadReportText(const QString &fileName, QStringList &lines);
bool WriteReportText(const QString &fileName, const QStringList &lines, QString *error = nullptr);

// The View menu's items that mirror the sort and show settings.
namespace ViewMenu {
// The sort items in the order of the values of SortOrder.
inline constexpr std::array<const char *, 7> SortItems = {
    "tbiMostRecentEntryAtTop", "tbiMostOverdueOrderAtTop", "tbiSortSupplier", "tbiSortOrderDescription",
    "tbiSortOrderThenQuote", "tbiSortQRNoThenPONo", "tbiSortUnpaidThenMostRecentEntry"};
}

struct TViewMenuState {
    // Ticks of the seven sort items, in the order of ViewMenu::SortItems.
    std::array<bool, 7> SortItemChecked{true, false, false, false, false, false, false};
    bool ShowSampleOrdersVisible = false;   // tbiShowSampleOrders
    bool HideCompletedChecked = false;      // tbiShowCompletedOrders ("Hide Completed")
    bool HideCancelledChecked = false;      // tbiShowCancelledOrders ("Hide Cancelled")
};

// The sample orders are in the database and their button is offered. While
// they are, completed and cancelled orders stay visible. A fresh profile has
// the button's setting on but no sample rows yet.
bool SampleOrdersShown(const TSettings &s);

// The View menu as loaded settings show it. A SortOrder outside 0 to 6 leaves
// the first sort item ticked.
TViewMenuState ViewMenuStateFor(const TSettings &settings);
// SortOrder from the ticked sort items: the first ticked one, or previous
// when none is.
int SortOrderFromMenu(const std::array<bool, 7> &sortItemChecked, int previous);

// Day numbers of the settings file: days since 30 December 1899.
int DayNumber(const QDate &date);
QDate DateFromDayNumber(int dayNumber);

// The table that drives loading and saving: one row per key of the settings
// file, in the order a new file lists them.
namespace SettingsTable {

using FieldRef = std::variant<QString *, int *, bool *, double *, QDate *>;
using Value = std::variant<QString, int, bool, double, QDate>;

enum class Kind {
    Plain,          // read and written
    ReadOnly,       // read, never written
    WrittenEmpty,   // plain log-in of older files: read only as a fallback, written empty
    Secret,         // enciphered log-in; falls back to fallbackKey of older files
};

// Defaults that depend on other values at load time.
enum class DefaultRule {
    Fixed,
    DataFolderPurchaseOrders,   // data folder + "PurchaseOrders/"
    CompanyName,                // the [Registration] Company
    Today,                      // today's date
};

struct Entry {
    QString section;
    QString key;
    // The field the key fills; empty for WrittenEmpty rows.
    std::function<FieldRef(TSettings &)> field;
    Value defaultValue;
    Kind kind = Kind::Plain;
    QString fallbackKey;
    DefaultRule rule = DefaultRule::Fixed;
    // An English text (a caption, a title, a supplier e-mail) that speaks the
    // dictionary's language while it holds its default.
    bool followsLanguage = false;
};

const std::vector<Entry> &entries();

}
