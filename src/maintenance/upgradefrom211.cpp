#include "maintenance/upgradesteps.h"

#include "core/appglobals.h"
#include "core/database/query.h"
#include "core/settings.h"
#include "core/translation.h"
#include "orders/charttemplates.h"
#include "orders/progresschart.h"
#include "reference/defaultrows.h"
#include "reference/referencerows.h"

using namespace UpgradeSteps;

namespace {

using K = OldColumnKind;

QList<OldColumn> templateColumns()
{
    // Kept alive for the names' sake: OldColumn holds plain pointers.
    static const QList<QByteArray> names = [] {
        QList<QByteArray> out;
        for (int n = 1; n <= 7; ++n)
            out << "State" + QByteArray::number(n) + "Text" << "State" + QByteArray::number(n) + "EmailText"
                << "State" + QByteArray::number(n) + "EmailPrompt";
        return out;
    }();
    QList<OldColumn> columns{{"OrderTemplatesID", K::Counter}, {"OrderTemplateName", K::Text, "''"}};
    for (qsizetype i = 0; i < names.size(); i += 3)
        columns << OldColumn{names[i].constData(), K::Text, "''"} << OldColumn{names[i + 1].constData(), K::Memo, "''"}
                << OldColumn{names[i + 2].constData(), K::Bit, "0"};
    columns << OldColumn{"OrderTemplateDefault", K::Bit, "0"} << OldColumn{"QuoteTemplate", K::Bit, "0"}
            << OldColumn{"QuoteTemplateDefault", K::Bit, "0"};
    return columns;
}

// The tables 3.1.0 adds. ShippingAddresses keeps its columns in alphabetical
// order, its key among them and ShippingDefault last.
const QList<OldTable> &newTables()
{
    static const QList<OldTable> tables = {
        {"Audit",
         {{"AuditID", K::Counter}, {"AuditDate", K::Date}, {"Name", K::Text, "''"}, {"Detail", K::Memo, "''"}}},
        {"Currencies",
         {{"CurrencyID", K::Counter}, {"CurrencySymbol", K::Text, "''"}, {"CurrencyDefault", K::Bit, "0"}}},
        {"DepartmentCode",
         {{"DepartmentCodeID", K::Counter}, {"DepartmentCode", K::Text, "''"},
          {"DepartmentCodeDefault", K::Bit, "0"}}},
        {"OrderTemplates", templateColumns()},
        {"ShippingAddresses",
         {{"AccountNumber", K::Text, "''"}, {"Address1", K::Text, "''"},     {"Address2", K::Text, "''"},
          {"Address3", K::Text, "''"},      {"ShippingID", K::Counter},      {"City", K::Text, "''"},
          {"CompanyName", K::Text, "''"},   {"ContactName", K::Text, "''"},  {"Country", K::Text, "''"},
          {"CreationDate", K::Date},        {"EditDate", K::Date},           {"EmailAddress", K::Text, "''"},
          {"FaxNumber", K::Text, "''"},     {"HomePhone", K::Text, "''"},    {"MobilePhone", K::Text, "''"},
          {"Notes", K::Memo, "''"},         {"PostalCode", K::Text, "''"},   {"Region", K::Text, "''"},
          {"Valid", K::Bit, "1"},           {"VATNumber", K::Text},          {"WebSite", K::Memo, "''"},
          {"WorkExtension", K::Text, "''"}, {"WorkPhone", K::Text, "''"},    {"ShippingDefault", K::Bit, "0"}}},
    };
    return tables;
}

const QList<AddedColumn> &addedColumns()
{
    // The order dates have no default: no date is NULL.
    static const QList<AddedColumn> columns = {
        {"Products", {"PriceCurrency1", K::Text, "''"}},
        {"Products", {"PriceCurrency2", K::Text, "''"}},
        {"Products", {"PriceCurrency3", K::Text, "''"}},
        {"Products", {"HideProduct", K::Bit, "0"}},
        {"SupplierOrders", {"DepartmentCode", K::Text, "''"}},
        {"SupplierOrders", {"ShippingAddressID", K::Long, "-1"}},
        {"SupplierOrders", {"OrderOnHold", K::Bit, "0"}},
        {"SupplierOrders", {"OrderOnHoldDate", K::Date}},
        {"SupplierOrders", {"Quote", K::Bit, "0"}},
        {"SupplierOrders", {"QuoteNumber", K::Text, "''"}},
        {"SupplierOrders", {"QuoteDate", K::Date}},
        {"SupplierOrders", {"PurchaseOrderDate", K::Date}},
        {"EmailStore", {"FileAttachments", K::Memo, "''"}},
        {"PaymentMethod", {"PaymentMethodDefault", K::Bit, "0"}},
        {"Authorisers", {"AuthoriserDefault", K::Bit, "0"}},
        {"Carriers", {"CarrierDefault", K::Bit, "0"}},
        {"DeliveryPrices", {"DeliveryPriceCurrency", K::Text, "''"}},
    };
    return columns;
}

bool addNewTables(UpgradeStepContext &context, QString &failure)
{
    return createTables(context, newTables(), failure);
}

bool changeExistingTables(UpgradeStepContext &context, QString &failure)
{
    return addColumns(context, addedColumns(), failure);
}

// The existing rows take the new columns' values. Every order is a purchase
// order, not on hold, without delivery address or department code; step 5
// gives it the delivery address. An update that fails leaves the defaults.
void fillExistingRows(const QSqlDatabase &db)
{
    Query products(db, QStringLiteral("Update Products set PriceCurrency1 =:p_PriceCurrency1, "
                                      "PriceCurrency2 =:p_PriceCurrency2, PriceCurrency3 =:p_PriceCurrency3, "
                                      "HideProduct =:p_HideProduct where ProductID>0"));
    products.bind(QStringLiteral(":p_PriceCurrency1"), QString())
        .bind(QStringLiteral(":p_PriceCurrency2"), QString())
        .bind(QStringLiteral(":p_PriceCurrency3"), QString())
        .bind(QStringLiteral(":p_HideProduct"), false)
        .exec();

    // The zero date of the older files is "no date" here.
    Query orders(db, QStringLiteral("Update SupplierOrders set DepartmentCode =:p_DepartmentCode, "
                                    "ShippingAddressID =:p_ShippingAddressID, OrderOnHold =:p_OrderOnHold, "
                                    "OrderOnHoldDate =:p_OrderOnHoldDate, Quote =:p_Quote, "
                                    "QuoteNumber =:p_QuoteNumber, QuoteDate =:p_QuoteDate, "
                                    "PurchaseOrderDate =:p_PurchaseOrderDate where OrderID>0"));
    orders.bind(QStringLiteral(":p_DepartmentCode"), QString())
        .bind(QStringLiteral(":p_ShippingAddressID"), -1)
        .bind(QStringLiteral(":p_OrderOnHold"), false)
        .bind(QStringLiteral(":p_OrderOnHoldDate"), QDateTime())
        .bind(QStringLiteral(":p_Quote"), false)
        .bind(QStringLiteral(":p_QuoteNumber"), QString())
        .bind(QStringLiteral(":p_QuoteDate"), QDateTime())
        .bind(QStringLiteral(":p_PurchaseOrderDate"), QDateTime())
        .exec();

    Query mails(db, QStringLiteral("Update EmailStore set FileAttachments =:p_FileAttachments where EMailID>0"));
    mails.bind(QStringLiteral(":p_FileAttachments"), QString()).exec();

    struct Flag {
        const char *table;
        const char *column;
        const char *key;
    };
    for (const Flag f : {Flag{"PaymentMethod", "PaymentMethodDefault", "PaymentMethodID"},
                         Flag{"Authorisers", "AuthoriserDefault", "AuthoriserID"},
                         Flag{"Carriers", "CarrierDefault", "CarrierID"}}) {
        Query q(db, QStringLiteral("Update %1 set %2 =:p_%2 where %3>0")
                        .arg(QLatin1String(f.table), QLatin1String(f.column), QLatin1String(f.key)));
        q.bind(QStringLiteral(":p_") + QLatin1String(f.column), false).exec();
    }

    Query charges(db, QStringLiteral("Update DeliveryPrices set DeliveryPriceCurrency =:p_DeliveryPriceCurrency "
                                     "where DeliveryPriceID>0"));
    charges.bind(QStringLiteral(":p_DeliveryPriceCurrency"), QString()).exec();
}

bool setFieldProperties(UpgradeStepContext &context, QString &failure)
{
    // OrderTemplates keeps its numbered key unchecked, as it never had one.
    if (!checkKeys(context,
                   {{"Audit", "AuditID"},
                    {"Currencies", "CurrencyID"},
                    {"DepartmentCode", "DepartmentCodeID"},
                    {"ShippingAddresses", "ShippingID"}},
                   failure))
        return false;
    if (!checkDefaults(context, newTables(), addedColumns(), failure))
        return false;
    fillExistingRows(context.db);
    return true;
}

// False when the orders' own currencies could not be added; *seeded tells
// whether the common ones were.
bool copyCurrencies(const QSqlDatabase &db, bool *seeded)
{
    // The system's symbol is the default, unless the user's own symbol is
    // not among the common ones: then that is.
    // The seeds tell their own failures; the start-up adds the common
    // symbols later then.
    *seeded = AddDefaultCurrencies(db);
    InsertCurrency(App().Settings.CurrencySymbol, true, db);
    Query used(db, QStringLiteral("select distinct OrderCurrency from SupplierOrders"));
    if (!used.exec())
        return false;
    while (used.next())
        if (!InsertCurrency(used.text(QStringLiteral("OrderCurrency")), false, db))
            return false;
    return true;
}

bool copyColumnData(UpgradeStepContext &context, QString &failure)
{
    const QSqlDatabase &db = context.db;
    bool seeded = false;
    if (!copyCurrencies(db, &seeded)) {
        failure = TranslateText(
            QStringLiteral("Failed to copy existing Order Currencies data from SupplierOrders to Currencies"));
        return false;
    }
    // Updates that fail leave the prices without a currency, which the
    // program reads as the default one.
    Query products(db, QStringLiteral("Update Products set PriceCurrency1 =:p_PriceCurrency1, "
                                      "PriceCurrency2 =:p_PriceCurrency2, PriceCurrency3 =:p_PriceCurrency3 "
                                      "where ProductID>0"));
    const QString symbol = PriceCurrencySymbol(db);
    products.bind(QStringLiteral(":p_PriceCurrency1"), symbol)
        .bind(QStringLiteral(":p_PriceCurrency2"), symbol)
        .bind(QStringLiteral(":p_PriceCurrency3"), symbol)
        .exec();
    Query charges(db, QStringLiteral("Update DeliveryPrices set DeliveryPriceCurrency =:p_DeliveryPriceCurrency "
                                     "where DeliveryPriceID>0"));
    charges.bind(QStringLiteral(":p_DeliveryPriceCurrency"), PriceCurrencySymbol(db)).exec();
    if (seeded)
        context.settingsChanges << [](TSettings &s) { s.CurrenciesInserted = true; };

    // A failure is told by the seed; the start-up adds the codes later then.
    if (AddDefaultDepartmentCodes(db))
        context.settingsChanges << [](TSettings &s) { s.DepartmentCodesInserted = true; };

    // Both tell what went wrong themselves; the Error Log says what stopped.
    // The third template, from the default-stages file, becomes the default
    // order template.
    TGraphicalStateChart chart;
    chart.LoadDefaultStages(DefaultStagesFile(), false);
    if (!AddDefaultChartTemplates(db)
        || !chart.SaveAsTemplate(db, -1, true, TranslateText(QStringLiteral("Default Order Template")), true, false)) {
        failure = TranslateText(QStringLiteral("Failed to add the default Progress Chart Templates"));
        return false;
    }
    context.settingsChanges << [](TSettings &s) { s.OrderTemplatesInserted = true; };

    // Every order is delivered to the own company; an order never names an
    // address that is not there.
    const int address = AddOwnCompanyShippingAddress(db);
    if (address <= 0) {
        failure = TranslateText(QStringLiteral("Failed to add your own Company as the default Delivery Address"));
        return false;
    }
    context.settingsChanges << [](TSettings &s) { s.AddedShippingAddresses = true; };
    Query delivery(db, QStringLiteral("Update SupplierOrders set ShippingAddressID =:p_ShippingAddressID "
                                      "where OrderID>0"));
    if (!delivery.bind(QStringLiteral(":p_ShippingAddressID"), address).exec()) {
        failure = TranslateText(QStringLiteral("Failed to add your own Company as the default Delivery Address"));
        return false;
    }

    Query version(db, QStringLiteral("Update Version set VersionStr = '3.1.0'"));
    if (!version.exec()) {
        failure = TranslateText(QStringLiteral("Failed to update VersionStr to 3.1.0"));
        return false;
    }

    // The first entry by name becomes its list's default; an empty list has
    // none. Failures change nothing else.
    struct First {
        const char *table;
        const char *flag;
        const char *key;
        const char *name;
    };
    for (const First f : {First{"Authorisers", "AuthoriserDefault", "AuthoriserID", "AuthoriserName"},
                          First{"Carriers", "CarrierDefault", "CarrierID", "CompanyName"},
                          First{"PaymentMethod", "PaymentMethodDefault", "PaymentMethodID",
                                "PaymentMethodDescription"}}) {
        Query q(db, QStringLiteral("update %1 set %2 = 1 where %3 = (select %3 from %1 order by %4, %3 limit 1)")
                        .arg(QLatin1String(f.table), QLatin1String(f.flag), QLatin1String(f.key),
                             QLatin1String(f.name)));
        q.exec();
    }
    return true;
}

} // namespace

QList<UpgradeStep> UpgradeStepsFrom211()
{
    return {
        {addingTablesLabel(), addNewTables},
        {changingTablesLabel(), changeExistingTables},
        {settingPropertiesLabel(), setFieldProperties},
        {copyingDataLabel(), copyColumnData},
    };
}
