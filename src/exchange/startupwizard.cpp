/*
 * Reads each start-up wizard page's values from TSettings and stores them back, checks them (name
 * and company both given, an SMTP port from 1 to 65535) and supplies the pages' translated
 * messages. Tax decimal places travel as a choice counted from FirstTaxDecimalPlaces; the mail
 * page fills stored values that are empty from the first account the system reports.
 * StartupImportDatabase opens the orders database for an import during start-up, only when it is
 * neither open already nor shared, and its destructor closes only a database it opened itself.
 */
#include "startupwizard.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/database/query.h"
#include "core/database/schema.h"
#include "core/databaseconnection.h"
#include "core/settings.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "platform/apppaths.h"

#include <QFileInfo>

namespace {

constexpr int HighestPort = 65535;

// Port 0, which an unset account holds, and negative values fall outside the range.
bool isServerPort(int port)
{
    return port >= 1 && port <= HighestPort;
}

// The wizard reads and stores only the first account; EmailAccounts must hold at least one.
TEmailAccountSettings &accountOne(TSettings &settings)
{
    return settings.EmailAccounts[0];
}

} // namespace

bool StartupDetailsComplete(const QString &name, const QString &company)
{
    return !name.isEmpty() && !company.isEmpty();
}

QString StartupDetailsMissingMessage()
{
    return TranslateText(QStringLiteral("You must enter a Name and Company to continue."));
}

QString StartupDetailsFinalQuestion()
{
    return TranslateText(QStringLiteral("Please note that the Name and Company settings are final and that you will "
                                        "not be able to change your settings after this point.\r\n\r\nDo you wish to "
                                        "continue?"));
}

void StoreStartupDetails(TSettings &settings, const QString &name, const QString &company)
{
    settings.Name = name;
    settings.Company = company;
}

StartupCompanyDetails ReadStartupCompanyDetails(const TSettings &s)
{
    return {s.CompanyAddress1, s.CompanyAddress2, s.CompanyAddress3, s.CompanyCity, s.CompanyRegion, s.CompanyPostcode,
            s.CompanyCountry,  s.CompanyTel,      s.CompanyFax,      s.CompanyEmail, s.CompanyWeb};
}

void StoreStartupCompanyDetails(TSettings &s, const StartupCompanyDetails &d)
{
    s.CompanyAddress1 = d.Address1;
    s.CompanyAddress2 = d.Address2;
    s.CompanyAddress3 = d.Address3;
    s.CompanyCity = d.City;
    s.CompanyRegion = d.Region;
    s.CompanyPostcode = d.Postcode;
    s.CompanyCountry = d.Country;
    s.CompanyTel = d.Tel;
    s.CompanyFax = d.Fax;
    s.CompanyEmail = d.Email;
    s.CompanyWeb = d.Web;
}

// The offset from FirstTaxDecimalPlaces, as an index into the choices: FirstTaxDecimalPlaces + 1
// gives 1, while anything below FirstTaxDecimalPlaces or at FirstTaxDecimalPlaces +
// TaxDecimalPlacesChoices or above gives 0.
int TaxDecimalPlacesChoice(int taxDP)
{
    const int choice = taxDP - StartupWizardLimits::FirstTaxDecimalPlaces;
    return choice >= 0 && choice < StartupWizardLimits::TaxDecimalPlacesChoices ? choice : 0;
}

StartupTaxDetails ReadStartupTaxDetails(const TSettings &s)
{
    // A German or French company is offered its country's rate, not the
    // United Kingdom's the settings start with.
    const double rate1 = ProposedTaxRate1(s.TaxRate1, CurrentDictionaryLanguage());
    return {s.UseTaxRate1, s.TaxRate1Name, rate1,         s.UseTaxRate2,
            s.TaxRate2Name, s.TaxRate2,    s.CompoundTax, TaxDecimalPlacesChoice(s.TaxDP)};
}

void StoreStartupTaxDetails(TSettings &s, const StartupTaxDetails &d)
{
    s.UseTaxRate1 = d.UseTaxRate1;
    s.TaxRate1Name = d.TaxRate1Name;
    s.TaxRate1 = d.TaxRate1;
    s.UseTaxRate2 = d.UseTaxRate2;
    s.TaxRate2Name = d.TaxRate2Name;
    s.TaxRate2 = d.TaxRate2;
    s.CompoundTax = d.CompoundTax;
    // The choice goes back through TaxDecimalPlacesChoice, so an index outside the choices stores
    // FirstTaxDecimalPlaces rather than a value no choice offers.
    s.TaxDP = TaxDecimalPlacesChoice(d.DecimalPlacesChoice + StartupWizardLimits::FirstTaxDecimalPlaces)
        + StartupWizardLimits::FirstTaxDecimalPlaces;
}

StartupMailValues StartupWizardMailValues(const TSettings &settings, const QList<TEmailAccount> &systemAccounts)
{
    const TEmailAccountSettings &stored = settings.EmailAccounts[0];
    StartupMailValues values{stored.YourEmail, stored.SMTPServer, stored.SMTPPort};
    // The stored values win; only when the system reports an account are the empty ones filled in.
    if (systemAccounts.isEmpty())
        return values;
    // Only the first system account is used; the others are ignored.
    const TEmailAccount &found = systemAccounts.first();
    if (values.EmailAddress.isEmpty())
        values.EmailAddress = found.SenderAddress;
    if (values.SmtpServer.isEmpty())
        values.SmtpServer = found.SmtpServer;
    // A port of 0 counts as not set.
    if (values.SmtpPort == 0)
        values.SmtpPort = found.SmtpPort;
    return values;
}

QString OfferedSmtpPort(int port)
{
    // An unset or out-of-range port is offered as 25.
    return QString::number(isServerPort(port) ? port : 25);
}

bool ParseSmtpPort(const QString &text, int &port)
{
    bool whole = false;
    // The text is trimmed first, so " 587 " is accepted; "587.5", "abc" and "70000" return false
    // and leave port unchanged.
    const int value = text.trimmed().toInt(&whole);
    if (!whole || !isServerPort(value))
        return false;
    port = value;
    return true;
}

QString SmtpPortInvalidMessage()
{
    return TranslateText(QStringLiteral("Please enter the SMTP Port as a whole number from 1 to 65535.  Most mail "
                                        "servers use port 25, 587 or 465."));
}

void StoreStartupMailValues(TSettings &settings, const QString &userName, const StartupMailValues &values)
{
    TEmailAccountSettings &account = accountOne(settings);
    account.YourEmail = values.EmailAddress;
    account.UserName = userName;
    account.SMTPServer = values.SmtpServer;
    account.SMTPPort = values.SmtpPort;
}

namespace {

// The file the start-up load connects to: the settings' location, else the
// data source's entry, else the database in the data folder.
QString startupDatabaseFile()
{
    const QString location = App().Settings.DatabaseLocation;
    if (!location.isEmpty())
        return location;
    QString dsnPath;
    if (GetDatabasePathFromDsn(dsnPath))
        return dsnPath;
    // With no data folder there is no path, and the constructor then gives up.
    if (App().DocumentsFolder.isEmpty())
        return QString();
    return AppPaths::findFileNoCase(App().DocumentsFolder, QLatin1String(Product::DatabaseFileName));
}

bool isCurrentVersion(const QSqlDatabase &db)
{
    Query q(db, QStringLiteral("select VersionStr from Version"));
    // An empty Version table counts as not current.
    return q.first() && q.text(QStringLiteral("VersionStr")) == QLatin1String(CurrentDatabaseVersion);
}

} // namespace

StartupImportDatabase::StartupImportDatabase()
{
    QSqlDatabase db = TdmOrders::dbKavelund();
    // With no such connection neither flag is set, so the import is refused and nothing is closed.
    if (!db.isValid())
        return;
    // A database the program already has open is used as it is, and opened_ stays false so the
    // destructor leaves it open.
    if (db.isOpen()) {
        ready_ = true;
        return;
    }
    // A shared database is written only under its lock, which the menus'
    // import commands take once the program has started.
    if (App().Settings.SharedDatabase)
        return;
    const QString path = startupDatabaseFile();
    if (path.isEmpty() || !QFileInfo(path).isFile() || !openDatabaseFile(db, path))
        return;
    // Set as soon as the file opens, even if the checks below fail, so that the destructor still
    // closes it.
    opened_ = true;
    // The import may go on only against a database of the current version that can be written.
    ready_ = isCurrentVersion(db) && databaseIsWritable(db);
}

StartupImportDatabase::~StartupImportDatabase()
{
    // Only a database this object opened is closed; one found open stays open.
    if (!opened_)
        return;
    QSqlDatabase db = TdmOrders::dbKavelund();
    db.close();
}

QString StartupImportDatabaseMissingMessage()
{
    return TranslateText(QStringLiteral("The PROGRAM_NAME Database cannot be opened yet, so this import must be left "
                                        "until later.  Once PROGRAM_NAME has started, you can import from the "
                                        "Suppliers and Products menus."));
}
