#pragma once

#include "documents/mail/mailaccounts.h"

#include <QList>
#include <QString>

struct TSettings;

// What the first-run wizard reads from and stores into the settings, page by
// page, and the checks its pages make. The wizard's window only moves the
// values between these records and its controls.

namespace StartupWizardLimits {
inline constexpr int NameLength = 255;
inline constexpr int AddressLength = 28;
inline constexpr int CompanyFieldLength = 35;
inline constexpr int TaxNameLength = 50;
inline constexpr int EmailAddressLength = 55;
inline constexpr int SmtpServerLength = 255;
inline constexpr int SmtpPortLength = 255;
// The decimal-places choice offers 2, 3 and 4.
inline constexpr int FirstTaxDecimalPlaces = 2;
inline constexpr int TaxDecimalPlacesChoices = 3;
}

// Page 1: both the name and the company are needed to go on.
bool StartupDetailsComplete(const QString &name, const QString &company);
// The text that tells the user so.
QString StartupDetailsMissingMessage();
// The question before the name and company are kept for good.
QString StartupDetailsFinalQuestion();
void StoreStartupDetails(TSettings &settings, const QString &name, const QString &company);

// Page 2: the company details printed on purchase orders.
struct StartupCompanyDetails {
    QString Address1, Address2, Address3;
    QString City, Region, Postcode, Country;
    QString Tel, Fax, Email, Web;

    bool operator==(const StartupCompanyDetails &) const = default;
};
StartupCompanyDetails ReadStartupCompanyDetails(const TSettings &settings);
void StoreStartupCompanyDetails(TSettings &settings, const StartupCompanyDetails &details);

// Page 3: the two default tax rates, the first as ProposedTaxRate1 gives it
// for the dictionary's language. The decimal places are offered as the index
// of a choice among 2, 3 and 4.
struct StartupTaxDetails {
    bool UseTaxRate1 = false;
    QString TaxRate1Name;
    double TaxRate1 = 0;
    bool UseTaxRate2 = false;
    QString TaxRate2Name;
    double TaxRate2 = 0;
    bool CompoundTax = false;
    int DecimalPlacesChoice = 0;

    bool operator==(const StartupTaxDetails &) const = default;
};
StartupTaxDetails ReadStartupTaxDetails(const TSettings &settings);
void StoreStartupTaxDetails(TSettings &settings, const StartupTaxDetails &details);
// The choice that shows a TaxDP setting: the first one for a value the
// choices do not hold.
int TaxDecimalPlacesChoice(int taxDP);

// Page 6: the outgoing mail server of e-mail account 1.
struct StartupMailValues {
    QString EmailAddress;
    QString SmtpServer;
    int SmtpPort = 0;

    bool operator==(const StartupMailValues &) const = default;
};
// The values offered: account 1's settings; where another mail program's
// account was found, each empty setting (a port of 0) takes the first found
// account's value instead.
StartupMailValues StartupWizardMailValues(const TSettings &settings, const QList<TEmailAccount> &systemAccounts);
// The port edit's first text: the port when it is one a server can listen
// on, else "25".
QString OfferedSmtpPort(int port);
// The port typed: true with the port for a whole number from 1 to 65535
// (surrounding blanks ignored).
bool ParseSmtpPort(const QString &text, int &port);
// What the user reads about a port that is not one.
QString SmtpPortInvalidMessage();
// Account 1 sends as the user named on page 1.
void StoreStartupMailValues(TSettings &settings, const QString &userName, const StartupMailValues &values);

// The program's database for the imports of the first-run wizard, which runs
// before the start-up load has connected it. While the main connection is
// closed it is opened for the scope on the file the load would use, when that
// file is of the current version (an older one is brought up to date by the
// load first), and closed again afterwards, so that the load starts as it
// always does. An open connection is used as it is.
class StartupImportDatabase
{
public:
    StartupImportDatabase();
    ~StartupImportDatabase();
    StartupImportDatabase(const StartupImportDatabase &) = delete;
    StartupImportDatabase &operator=(const StartupImportDatabase &) = delete;

    // True when the imports can write to the database.
    bool ready() const { return ready_; }

private:
    bool opened_ = false;
    bool ready_ = false;
};
// What the user reads when it is not.
QString StartupImportDatabaseMissingMessage();
