#include "helpbook.h"

#include "core/translation.h"
#include "platform/apppaths.h"

#include <QFileInfo>
#include <QStringList>

const std::vector<HelpTopic> &HelpTopics()
{
    static const std::vector<HelpTopic> topics = {
        // Creating orders: the wizard's steps and the multiple quote request.
        {"TfrmMainAddAnOrder", "neworder.html"},
        {"TfrmAddASubItem", "neworder.html"},
        {"TfrmSelectOrderTemplate", "neworder.html"},
        {"TfrmCompleteOrder", "neworder.html"},
        {"TfrmAddMultiRFQ", "neworder.html"},
        // Progress charts and their templates.
        {"TfrmSetupProcessChartStages", "charts.html"},
        {"TfrmEditProcessChart", "charts.html"},
        {"TfrmManageOrderTemplates", "charts.html"},
        // After the order is placed.
        {"frmEditReceivedOrderItems", "orderlife.html"},
        {"frmInvoicesAndPayments", "orderlife.html"},
        {"frmOrdersNotes", "orderlife.html"},
        // Suppliers and products.
        {"TfrmManageCustomers", "suppliers.html"},
        {"TfrmAddACustomer", "suppliers.html"},
        {"TfrmEditACustomer", "suppliers.html"},
        {"TfrmExtraCustomerDetails", "suppliers.html"},
        {"TfrmManageProducts", "suppliers.html"},
        {"TfrmAddAProduct", "suppliers.html"},
        {"TfrmEditAProduct", "suppliers.html"},
        {"TfrmCustomerImport", "suppliers.html"},
        {"TfrmDuplicateContactFound", "suppliers.html"},
        {"TfrmProductsImport", "suppliers.html"},
        {"TfrmImportFromACT", "suppliers.html"},
        {"TfrmActDatabaseLogin", "suppliers.html"},
        // The lookup lists of the Administration menu, each with its edit window.
        {"TfrmManageCurrencies", "lists.html"},
        {"TfrmEditCurrencies", "lists.html"},
        {"TfrmManageShippingAddresses", "lists.html"},
        {"TfrmEditShippingAddresses", "lists.html"},
        {"TfrmManageDeliveryPrices", "lists.html"},
        {"TfrmEditDeliveryPrices", "lists.html"},
        {"TfrmManageCarriers", "lists.html"},
        {"TfrmEditCarriers", "lists.html"},
        {"TfrmManageDepartmentCode", "lists.html"},
        {"TfrmEditDepartmentCode", "lists.html"},
        {"TfrmManageOrderUnits", "lists.html"},
        {"TfrmEditOrderUnits", "lists.html"},
        {"TfrmManagePaymentMethods", "lists.html"},
        {"TfrmEditPaymentMethod", "lists.html"},
        // E-mail.
        {"TfrmEmailDisplay", "email.html"},
        {"TfrmSendMail", "email.html"},
        {"frmSentEmailLog", "email.html"},
        {"frmAllSentEmails", "email.html"},
        {"TfrmEmailDatabase", "email.html"},
        {"TfrmExceptionHandler", "email.html"},
        {"TfrmFeatureRequest", "email.html"},
        // Options, users and sharing.
        {"TfrmNewOptions", "options.html"},
        {"TfrmStartupWizard", "options.html"},
        {"TfrmUserLogin", "users.html"},
        {"TfrmUserAdminLogin", "users.html"},
        {"TfrmUserManager", "users.html"},
        {"TfrmUserManagerQuickEntry", "users.html"},
        {"TfrmUserManagerChangePassword", "users.html"},
        {"TfrmDatabaseInUse", "sharing.html"},
        {"TfrmAuditLog", "sharing.html"},
        // The upgrade wizards of older databases.
        {"TfrmDBUpgrade210to211", "files.html"},
        {"TfrmDBUpgrade300to310", "files.html"},
        {"TfrmDBUpgrade310to400", "files.html"},
        {"TfrmDatabaseUpgradeWarning", "files.html"},
        {"TfrmArchiveDatabase", "files.html"},
        // The record export.
        {"TfrmBackupDB", "files.html"},
    };
    return topics;
}

QString HelpPageFor(const QString &topic)
{
    for (const HelpTopic &t : HelpTopics())
        if (topic == QLatin1String(t.window))
            return QLatin1String(t.page);
    return QLatin1String(HelpBook::ContentsPage);
}

QString HelpBookLanguage()
{
    // A translated book is named after its language's code, as the
    // dictionary's translation is.
    const auto &languages = DictionaryLanguages();
    const int index = CurrentDictionaryLanguage();
    return index >= 0 && index < int(languages.size()) ? QString::fromLatin1(languages[size_t(index)].code) : QString();
}

QString HelpFileFor(const QString &helpFolder, const QString &topic, const QString &language)
{
    if (!QFileInfo(helpFolder).isDir())
        return QString();
    // A translated book missing a page, or a language without a book, shows
    // the English page rather than none; a page missing from an older or
    // partly copied help folder is no dead end: the contents lead on.
    QStringList folders;
    if (!language.isEmpty()) {
        const QString translated = AppPaths::findFileNoCase(helpFolder, language);
        if (QFileInfo(translated).isDir())
            folders << translated;
    }
    folders << helpFolder;
    for (const QString &page : {HelpPageFor(topic), QString::fromLatin1(HelpBook::ContentsPage)})
        for (const QString &folder : folders) {
            const QString file = AppPaths::findFileNoCase(folder, page);
            if (QFileInfo(file).isFile())
                return file;
        }
    return QString();
}
