/*
 * Imports contacts from the contact database into the Customers table, inserting, replacing or
 * skipping each one. FieldColumns ties each table column to a contact field. The statement
 * builders, readContact and bindContact all walk it in the same order, so a text's index is also
 * its column. ImportActContacts reads the contacts in turn and looks each company up in an index
 * of supplier companies. On a match it asks the hooks what to do, then writes within batches and
 * counts each outcome in the result. On a failure it ends the open batch and keeps what was
 * already written.
 */
#include "exchange/actimport.h"

#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "exchange/importmapping.h"
#include "platform/clock.h"
#include "reference/supplierrows.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace {

struct FieldColumn {
    const char *column;
    int field;
};

// The supplier columns filled from a contact's fields.
const FieldColumn FieldColumns[] = {
    {"SalesContact", ActField::Contact},    {"CompanyName", ActField::Company},
    {"EmailAddress", ActField::Email},      {"FirstName", ActField::FirstName},
    {"LastName", ActField::LastName},       {"Address1", ActField::Address1},
    {"Address2", ActField::Address2},       {"Address3", ActField::Address3},
    {"City", ActField::City},               {"PostalCode", ActField::PostalCode},
    {"Region", ActField::Region},           {"Country", ActField::Country},
    {"Title", ActField::Title},             {"SpouseName", ActField::SpouseName},
    {"Hometown", ActField::Hometown},       {"Notes", ActField::Notes},
    {"WebSite", ActField::WebSite},         {"WorkPhone", ActField::WorkPhone},
    {"WorkExtension", ActField::WorkExtension}, {"HomePhone", ActField::HomePhone},
    {"MobilePhone", ActField::MobilePhone}, {"FaxNumber", ActField::Fax},
};
// These are positions in FieldColumns and ContactTexts and must stay equal to where SalesContact,
// CompanyName and EmailAddress stand in that table.
constexpr int ContactAt = 0;
constexpr int CompanyAt = 1;
constexpr int EmailAt = 2;

using ContactTexts = std::array<QString, std::size(FieldColumns)>;

// The columns the run writes that no contact field fills.
const QString AccountNumber = QStringLiteral("AccountNumber");
const QString CreationDate = QStringLiteral("CreationDate");
const QString EditDate = QStringLiteral("EditDate");

// For example, "City" becomes ":p_City"; the statements and the bindings both use this form, so
// the names always match.
QString parameter(const QString &column)
{
    return QStringLiteral(":p_") + column;
}

QString insertStatement()
{
    QStringList columns;
    QStringList values;
    for (const FieldColumn &c : FieldColumns)
        columns << QLatin1String(c.column);
    columns << AccountNumber << CreationDate << EditDate;
    for (const QString &column : columns)
        values << parameter(column);
    // The result reads like "insert into Customers (SalesContact, ..., AccountNumber,
    // CreationDate, EditDate) values (:p_SalesContact, ..., :p_EditDate)".
    return QStringLiteral("insert into Customers (%1) values (%2)")
        .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

QString updateStatement()
{
    QStringList sets;
    for (const FieldColumn &c : FieldColumns)
        sets << QLatin1String(c.column) + QStringLiteral(" = ") + parameter(QLatin1String(c.column));
    for (const QString &column : {AccountNumber, CreationDate, EditDate})
        sets << column + QStringLiteral(" = ") + parameter(column);
    // A replace overwrites every mapped column and the three extra ones, CreationDate included, so
    // a replaced supplier takes the import time as its creation date.
    return QStringLiteral("update Customers set %1 where SupplierID = :p_SupplierID")
        .arg(sets.join(QStringLiteral(", ")));
}

ContactTexts readContact(ActDatabase &act)
{
    ContactTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = cut255(act.Data(FieldColumns[i].field));
    return texts;
}

// Binds the contact's texts, the account number and now as both dates.
void bindContact(Query &q, const ContactTexts &texts, const QString &accountNumber)
{
    // Insert and update share these parameter names, so one binding routine serves both
    // statements; only the account number differs between them.
    for (std::size_t i = 0; i < texts.size(); ++i)
        q.bind(parameter(QLatin1String(FieldColumns[i].column)), texts[i]);
    const QDateTime now = Clock::now();
    q.bind(parameter(AccountNumber), accountNumber);
    q.bind(parameter(CreationDate), now);
    q.bind(parameter(EditDate), now);
}

} // namespace

ActImportResult ImportActContacts(ActDatabase &act, const ActImportHooks &hooks, const ActImportOptions &options,
                                  const QSqlDatabase &db)
{
    // The contact database is closed however the run ends.
    struct Closer {
        ActDatabase &act;
        // A close failure during unwinding is swallowed, because an exception leaving a destructor
        // would end the program.
        ~Closer()
        {
            try {
                act.Close();
            } catch (const ContactManagerError &) {
            }
        }
    } closer{act};

    ActImportResult result;
    ImportBatches batches(db, options.batchSize);
    RefusedWrites refused(db);
    // What was written before the failure stays; told is false when the user
    // still has to hear of it.
    auto fail = [&](int contact, bool told) {
        batches.end();
        result.outcome = ActImportOutcome::DatabaseFailed;
        // No message is shown when refused.any() reports something.
        if (!told && !refused.any())
            ShowInfoMessage(ImportFailedMessage(contact));
        return result;
    };

    // Each contact's company is sought among the suppliers read once here and
    // those the run writes, not by a scan of the table per contact.
    TextKeyIndex companies;
    if (!LoadSupplierCompanies(companies, db))
        return fail(1, true);
    Query insert(db, insertStatement());
    Query update(db, updateStatement());
    // Both statements are prepared before any contact is read, so a bad statement stops the run
    // with nothing written.
    if (!insert.isPrepared() || !update.isPrepared())
        return fail(1, false);

    bool alwaysReplace = false;
    bool alwaysCreateNew = false;
    int i = 0;
    try {
        // A closed contact database gives an empty result, and Closer still closes it.
        if (!act.IsOpen())
            return result;
        const int count = act.RecordCount();
        act.MoveFirst();
        // An empty contact table has nothing to read, so nothing is written.
        while (!act.IsEOF()) {
            ++i;
            if (hooks.progress)
                hooks.progress(i, count);
            const ContactTexts contact = readContact(act);
            const QString &company = contact[CompanyAt];
            // -1 means no matching supplier. Once alwaysCreateNew is set, the lookup is skipped
            // and every later contact is inserted.
            qint64 supplierID = -1;
            int decision = DuplicateCreateNew;
            if (!alwaysCreateNew) {
                // The index also holds the suppliers this run has written, so a later contact with
                // the same company finds the row just written.
                supplierID = companies.lastKeyOf(company);
                if (supplierID >= 0 && alwaysReplace) {
                    decision = DuplicateReplace;
                } else if (supplierID >= 0) {
                    // The question is asked with no transaction open.
                    if (!batches.end())
                        return fail(i, false);
                    QString email;
                    QString salesContact;
                    if (!ReadSupplierContact(int(supplierID), email, salesContact, db))
                        return fail(i, true);
                    const DuplicateSupplier duplicate{company, salesContact, email,
                                                      company, contact[ContactAt], contact[EmailAt]};
                    // Without an askDuplicate hook the answer is a skip; DuplicateDecision turns
                    // the answer into the decision and is given both flags.
                    decision = DuplicateDecision(hooks.askDuplicate ? hooks.askDuplicate(duplicate) : DuplicateSkip,
                                                 alwaysReplace, alwaysCreateNew);
                }
            }
            if (decision == DuplicateReplace || decision == DuplicateCreateNew) {
                if (!batches.begin())
                    return fail(i, false);
                if (decision == DuplicateReplace) {
                    bindContact(update, contact, QString());
                    update.bind(QStringLiteral(":p_SupplierID"), supplierID);
                    if (!update.exec())
                        return fail(i, false);
                    companies.set(company, supplierID);
                    ++result.updated;
                } else {
                    ContactTexts stored = contact;
                    // An empty company is stored as "." and an empty contact as "Sales"; the index
                    // is keyed on the stored company name.
                    if (stored[CompanyAt].isEmpty())
                        stored[CompanyAt] = QStringLiteral(".");
                    if (stored[ContactAt].isEmpty())
                        stored[ContactAt] = QStringLiteral("Sales");
                    bindContact(insert, stored, QStringLiteral("."));
                    // A failed insert and an id that is not positive both end the run as a failure
                    // at this contact.
                    const qint64 added = insert.exec() ? insert.lastInsertId() : 0;
                    if (added <= 0)
                        return fail(i, false);
                    companies.set(stored[CompanyAt], added);
                    ++result.inserted;
                }
                // A false from written() ends the run in the same way as a failed write.
                if (!batches.written())
                    return fail(i, false);
            } else {
                ++result.skipped;
            }
            act.MoveNext();
        }
    } catch (const ContactManagerError &) {
        // The contacts written before it stay; the contact manager's failure
        // is not the user's to read.
        batches.end();
        result.outcome = ActImportOutcome::ContactManagerFailed;
        return result;
    }
    // This final end writes the last open batch; a failure here is reported against the last
    // contact read.
    if (!batches.end())
        return fail(i, false);
    return result;
}
