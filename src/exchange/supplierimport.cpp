/*
 * Maps the columns of an import file onto supplier columns and writes the records the reader made
 * into the Customers table. ValidateFieldMappings turns the mapping page's columns into a
 * MappedFields, which SupplierImportValue and the RecordWriter use to turn each record's field
 * texts into bound values. ImportSupplierRecords checks the targets against the fixed column list,
 * asks before a large run, and loads an index of stored company names. It then walks the records
 * in batched transactions, asking about a company already stored with the transaction closed, and
 * inserting or updating through the writer. The writer reuses one prepared statement per set of
 * mapped columns. The counts of a batch that cannot be committed are taken back out of the result.
 */
#include "exchange/supplierimport.h"

#include "core/database/dbvalues.h"
#include "core/database/positionalstatement.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "reference/supplierrows.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>

namespace {

QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

const QString CompanyName = QStringLiteral("CompanyName");
const QString SalesContact = QStringLiteral("SalesContact");
const QString EmailAddress = QStringLiteral("EmailAddress");

// CreationDate and EditDate are the only date columns: readDate reads them, and a record without
// their field gives them no value.
bool isDateColumn(const QString &target)
{
    return target == QLatin1String("CreationDate") || target == QLatin1String("EditDate");
}

// A date typed the way the locale writes dates, with or without the time, or
// in the stored form.
QDateTime readDate(const QString &text, const QLocale &locale)
{
    // Empty or blank text gives an invalid QDateTime, which SupplierImportValue returns as an
    // empty date.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDateTime out;
    // The stored form is tried first, then the locale's short and long forms (each first with the
    // time, then as a date at midnight), then the four-digit-year forms, then ISO.
    if (fromDbDateText(t, out))
        return out;
    for (QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat}) {
        out = locale.toDateTime(t, format);
        if (out.isValid())
            return out;
        const QDate date = locale.toDate(t, format);
        if (date.isValid())
            return date.startOfDay();
    }
    // The short format with a four-digit year and a time as the shops type it.
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat).replace(QStringLiteral("yy"), QStringLiteral("yyyy"))
                                  .replace(QStringLiteral("yyyyyyyy"), QStringLiteral("yyyy"));
    // shortDate widens "yy" to "yyyy"; a format that already has "yyyy" becomes "yyyyyyyy" and is
    // cut back, so "dd/MM/yy" and "dd/MM/yyyy" both give "dd/MM/yyyy". It is tried bare, with
    // hours and minutes, and with seconds.
    for (const QString &format : {shortDate, shortDate + QStringLiteral(" HH:mm"), shortDate + QStringLiteral(" HH:mm:ss")}) {
        out = locale.toDateTime(t, format);
        if (out.isValid())
            return out;
    }
    out = QDateTime::fromString(t, Qt::ISODate);
    return out.isValid() ? out : QDateTime();
}

// A number read with '.' counts as set when it is not 0, so "0.0" is false and "2" is true.
// Otherwise only true, yes, y and x, compared by SameText, are true; anything else, including
// empty text, is false.
bool readFlag(const QString &text)
{
    const QString t = text.trimmed();
    double number = 0;
    if (StrictTextToFloat(t, QLatin1Char('.'), number))
        return number != 0;
    for (const char *yes : {"true", "yes", "y", "x"})
        if (SameText(t, QLatin1String(yes)))
            return true;
    return false;
}

// The value a column gets for a record that has no field for it: empty text,
// or nothing (the table's default) for a number, date or flag.
std::optional<QVariant> missingFieldValue(const QString &target)
{
    // With no value, insert leaves these columns out of its column list, so the table's default
    // fills them rather than an empty text that would not read as a number, date or flag.
    if (isDateColumn(target) || target == QLatin1String("Discount") || target == QLatin1String("Valid"))
        return std::nullopt;
    return QVariant(QString());
}

// i is the 1-based placeholder position. A date is bound in its stored form through toDbDate;
// numbers and flags go in as they are.
void bindValue(PositionalStatement &q, int i, const QString &target, const QVariant &value)
{
    if (target == QLatin1String("Notes"))
        q.bindLongText(i, value.toString());
    else if (value.metaType().id() == QMetaType::QString)
        q.bindText(i, value.toString());
    else if (value.metaType().id() == QMetaType::QDateTime)
        q.bind(i, toDbDate(value.toDateTime()));
    else
        q.bind(i, value);
}

// A given mark wins; otherwise the first character of the locale's decimal point is used, or '.'
// when the locale gives none.
QChar discountMark(const QLocale &locale, QChar decimalMark)
{
    if (!decimalMark.isNull())
        return decimalMark;
    return locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint().at(0);
}

// Any field outside the record, including the -1 fieldOf gives for an unmapped target, reads as
// empty text.
QString recordField(const ImportRecord &record, int field)
{
    return field >= 0 && field < record.size() ? record.at(field) : QString();
}

// Holds mapped by reference, so the MappedFields must outlive the writer. Every statement is
// prepared on db_ and kept for the writer's lifetime.
class RecordWriter
{
public:
    RecordWriter(const MappedFields &mapped, const QLocale &locale, QChar decimalMark, const QSqlDatabase &db)
        : mapped_(mapped), locale_(locale), decimalMark_(decimalMark), db_(db)
    {
    }

    // Why the record is not written; empty when it can be. A discount that
    // does not read with the file's decimal mark would be stored as some
    // other number, or as none; one below 0 (a sign or accounting brackets)
    // or above 100 would make every order of the supplier dearer, or free.
    QString refusal(const ImportRecord &record) const
    {
        // With no Discount mapping, or a record too short to hold the field, there is nothing to
        // refuse: insert then leaves the table's default and update keeps the stored value.
        const int field = mapped_.fieldOf(QStringLiteral("Discount"));
        if (field < 0 || field >= record.size())
            return {};
        double number = 0;
        bool negative = false;
        const QString stored = StoredImportText(record.at(field));
        // The text is read from its stored form with the same mark SupplierImportValue uses, so a
        // record that passes here writes a discount from 0 to 100. For example, "150" is refused,
        // while "100" and "0" pass.
        if (!ImportedNumber(stored, number, discountMark(locale_, decimalMark_), &negative))
            return TranslateText("the discount \"%1\" cannot be read").arg(record.at(field));
        if (negative)
            return TranslateText("the discount \"%1\" is negative; a supplier's discount cannot be below 0")
                .arg(record.at(field));
        if (number > 100)
            return TranslateText("the discount \"%1\" is more than 100; a supplier's discount cannot be above 100 %")
                .arg(record.at(field));
        return {};
    }

    // The new row's key; 0 when it could not be written. company receives the
    // company name as stored.
    qint64 insert(const ImportRecord &record, QString &company)
    {
        QList<ColumnValue> values;
        values.reserve(mapped_.targets.size());
        // Each mapped column takes its value from its field. When the record is shorter, it takes
        // missingFieldValue's value instead, and a column with no value is dropped. The mapping
        // position i is kept with each value so that the statement key names exactly the columns
        // written.
        for (qsizetype i = 0; i < mapped_.targets.size(); ++i) {
            const QString &target = mapped_.targets.at(i);
            const int field = mapped_.fieldNumbers.at(i);
            std::optional<QVariant> value = field < record.size()
                ? std::optional<QVariant>(SupplierImportValue(target, record.at(field), locale_, decimalMark_))
                : missingFieldValue(target);
            if (value)
                values.append({target, i, *value});
        }
        // The name is taken after defaults, so an empty company comes back as ".", the text
        // actually stored.
        company = storedCompany(values);
        PositionalStatement &q = statement(Insert, values, [&values] {
            QStringList columns;
            for (const ColumnValue &v : values)
                columns << v.target;
            // When no column has a value, the row is inserted with all its defaults.
            return values.isEmpty()
                ? QStringLiteral("insert into Customers default values")
                : QStringLiteral("insert into Customers (%1) values (%2)")
                      .arg(columns.join(QStringLiteral(", ")), placeholders(values.size()));
        });
        // The caller treats a key of 0 or less as a failed write.
        return run(q, values) ? q.lastInsertId() : 0;
    }

    // Leaves the columns the record has no field for as they are. company
    // receives the company name written; empty when it stays.
    bool update(const ImportRecord &record, int supplierID, QString &company)
    {
        QList<ColumnValue> values;
        values.reserve(mapped_.targets.size());
        for (qsizetype i = 0; i < mapped_.targets.size(); ++i) {
            const int field = mapped_.fieldNumbers.at(i);
            // Columns whose field the record lacks are not set, so they keep their stored values.
            if (field >= record.size())
                continue;
            const QString &target = mapped_.targets.at(i);
            values.append({target, i, SupplierImportValue(target, record.at(field), locale_, decimalMark_)});
        }
        // company stays a null string when CompanyName is not among the values; the caller then
        // leaves its index entry alone.
        company = storedCompany(values);
        // With nothing to set, no statement is run and the update counts as done.
        if (values.isEmpty())
            return true;
        PositionalStatement &q = statement(Update, values, [&values] {
            QStringList sets;
            for (const ColumnValue &v : values)
                sets << v.target + QStringLiteral(" = ?");
            return QStringLiteral("update Customers set %1 where SupplierID = ?").arg(sets.join(QStringLiteral(", ")));
        });
        // The key is bound after the n set values, at position n + 1, to match the trailing
        // placeholder of the where clause.
        q.bindInteger(int(values.size()) + 1, supplierID);
        return run(q, values);
    }

private:
    struct ColumnValue {
        QString target;
        // Used as one byte of the statement key.
        qsizetype mapped = 0; // its place in the mapping
        QVariant value;
    };
    enum Kind { Insert, Update };

    static QString placeholders(qsizetype n)
    {
        QStringList marks;
        for (qsizetype i = 0; i < n; ++i)
            marks << QStringLiteral("?");
        return marks.join(QStringLiteral(", "));
    }

    static QString storedCompany(const QList<ColumnValue> &values)
    {
        for (const ColumnValue &v : values)
            if (v.target == CompanyName)
                return v.value.toString();
        return {};
    }

    // Binds positions 1 to n in the order the statement's columns were listed from the same
    // values. Because statements are reused, every placeholder is rebound on each run.
    static bool run(PositionalStatement &q, const QList<ColumnValue> &values)
    {
        for (qsizetype i = 0; i < values.size(); ++i)
            bindValue(q, int(i) + 1, values.at(i).target, values.at(i).value);
        return q.exec();
    }

    // A file's records nearly all fill the same columns: each statement is
    // prepared once for the run, not once per record, and known by the
    // mapped columns it writes rather than by its text.
    template<typename Text>
    PositionalStatement &statement(Kind kind, const QList<ColumnValue> &values, Text text)
    {
        // The key's bytes are kept from record to record.
        key_.resize(0);
        key_ += char(kind);
        for (const ColumnValue &v : values)
            key_ += char(v.mapped);
        // The key is the kind's byte followed by one byte per mapped position written. For
        // example, an insert of mapped columns 0, 2 and 3 gives bytes 0,0,2,3, and an update of
        // the same columns gives 1,0,2,3.
        auto found = statements_.find(key_);
        if (found == statements_.end())
            found = statements_.emplace(QByteArray(key_), std::make_unique<PositionalStatement>(db_, text())).first;
        return *found->second;
    }

    const MappedFields &mapped_;
    QLocale locale_;
    QChar decimalMark_;
    QSqlDatabase db_;
    std::unordered_map<QByteArray, std::unique_ptr<PositionalStatement>> statements_;
    QByteArray key_;
};

// Builds the question from translated pieces around the record count; only a Yes answer lets the
// run go on.
bool confirmLargeImport(int count)
{
    const QString question = TranslateText(QStringLiteral("You have chosen to import a large number of Suppliers ("))
        + QString::number(count) + TranslateText(QStringLiteral(") into PROGRAM_NAME.")) + QStringLiteral("\r\n\r\n")
        + TranslateText(QStringLiteral(
            "Importing this many Suppliers may slow down the operation of PROGRAM_NAME and it is recommended that you "
            "instead enter the Supplier details on an as-needed basis.  Are you sure you wish to proceed?"));
    return ShowTaskMessage(question, IconQuestion, ButtonYes | ButtonNo) == mrYes;
}

} // namespace

// Besides naming the columns a mapping may use, the list is what ImportSupplierRecords checks
// every target against before any statement is built.
const QStringList &SupplierImportColumns()
{
    static const QStringList columns = {
        QStringLiteral("SalesContact"),      QStringLiteral("AccountNumber"),     QStringLiteral("CompanyName"),
        QStringLiteral("EmailAddress"),      QStringLiteral("FirstName"),         QStringLiteral("LastName"),
        QStringLiteral("Address1"),          QStringLiteral("Address2"),          QStringLiteral("Address3"),
        QStringLiteral("City"),              QStringLiteral("PostalCode"),        QStringLiteral("Region"),
        QStringLiteral("Country"),           QStringLiteral("InvoiceAddress1"),   QStringLiteral("InvoiceAddress2"),
        QStringLiteral("InvoiceAddress3"),   QStringLiteral("InvoiceCity"),       QStringLiteral("InvoicePostalCode"),
        QStringLiteral("InvoiceRegion"),     QStringLiteral("InvoiceCountry"),    QStringLiteral("Title"),
        QStringLiteral("MaritalStatus"),     QStringLiteral("SpouseName"),        QStringLiteral("SpousesInterests"),
        QStringLiteral("ChildrenNames"),     QStringLiteral("Hometown"),          QStringLiteral("ContactsInterests"),
        QStringLiteral("Notes"),             QStringLiteral("CreationDate"),      QStringLiteral("EditDate"),
        QStringLiteral("WebSite"),           QStringLiteral("VATNumber"),         QStringLiteral("Valid"),
        QStringLiteral("WorkPhone"),         QStringLiteral("WorkExtension"),     QStringLiteral("HomePhone"),
        QStringLiteral("MobilePhone"),       QStringLiteral("FaxNumber"),         QStringLiteral("Discount"),
        QStringLiteral("SupplierNumber"),
    };
    return columns;
}

QStringList SupplierImportTargets()
{
    return SortedImportTargets(SupplierImportColumns());
}

bool ReadSupplierImportTargets(QStringList &targets, const QSqlDatabase &db)
{
    // The query returns no rows but fails to prepare or run when any listed column is missing from
    // Customers. The targets themselves still come from the fixed list.
    Query q(db, QStringLiteral("select %1 from Customers where 0").arg(SupplierImportColumns().join(QStringLiteral(", "))));
    if (!q.isPrepared() || !q.exec()) {
        ShowInfoMessage(text("An Error occurred while retrieving the Kavelund Database Information."));
        return false;
    }
    targets = SupplierImportTargets();
    return true;
}

int MappedFields::fieldOf(const QString &target) const
{
    // Gives -1 for a target no column is mapped to.
    const qsizetype i = targets.indexOf(target);
    return i < 0 ? -1 : fieldNumbers.at(i);
}

bool ValidateFieldMappings(const QList<ImportColumn> &columns, bool requireMandatory, MappedFields *mapped)
{
    MappedFields found;
    // keep stores what has been gathered so far, even when the check then fails.
    auto keep = [&] {
        if (mapped)
            *mapped = found;
    };
    for (const ImportColumn &column : columns) {
        if (column.target == NoImportTarget)
            continue;
        // On a second use of a target, the message names the title of the column that took it
        // first, and mapped receives only the columns before the repeated one.
        const qsizetype already = found.targets.indexOf(column.target);
        if (already >= 0) {
            keep();
            ShowInfoMessage(TargetMappedTwiceMessage(column.target, found.titles.at(already)));
            return false;
        }
        found.targets << column.target;
        found.titles << column.title;
        found.fieldNumbers << column.fieldNumber;
    }
    keep();
    if (!requireMandatory)
        return true;
    if (found.targets.isEmpty()) {
        ShowInfoMessage(text("Please select a Field Mapping to continue."));
        return false;
    }
    const bool company = found.targets.contains(CompanyName);
    const bool contact = found.targets.contains(SalesContact);
    // The fields are named as the mapping page shows them in the language.
    if (!company && !contact) {
        // When both are missing, one message names both fields.
        ShowInfoMessage(text("Please select a Field Mapping for the %1 and %2 fields to continue.")
                            .arg(ImportTargetCaption(CompanyName), ImportTargetCaption(SalesContact)));
        return false;
    }
    // At least one of the two is mapped here, so a mapped contact means the company is the one
    // missing.
    if (!contact || !company) {
        ShowInfoMessage(text("Please select a Field Mapping for the %1 field to continue.")
                            .arg(ImportTargetCaption(contact ? CompanyName : SalesContact)));
        return false;
    }
    return true;
}

QVariant SupplierImportValue(const QString &target, const QString &fieldText, const QLocale &locale, QChar decimalMark)
{
    // Only Notes keeps its line breaks when the text is put in its stored form.
    const QString stored = StoredImportText(fieldText, target == QLatin1String("Notes"));
    if (isDateColumn(target))
        return readDate(stored, locale);
    if (target == QLatin1String("Discount")) {
        double number = 0;
        // A discount that does not read is stored as 0. refusal keeps such records from reaching
        // an import, so this applies to other callers.
        if (!ImportedNumber(stored, number, discountMark(locale, decimalMark)))
            number = 0;
        return number;
    }
    if (target == QLatin1String("Valid"))
        return toDbFlag(readFlag(stored));
    // Defaults for empty text: for example, an empty company or account number becomes ".", and an
    // empty contact becomes "Sales".
    if (stored.isEmpty()) {
        if (target == SalesContact)
            return QStringLiteral("Sales");
        if (target == CompanyName || target == QLatin1String("AccountNumber"))
            return QStringLiteral(".");
    }
    return stored;
}

SupplierImportResult ImportSupplierRecords(const QList<ImportRecord> &records, const MappedFields &mapped,
                                           const SupplierImportHooks &hooks, const SupplierImportOptions &options,
                                           const QSqlDatabase &db)
{
    // The list form numbers its records by size and takes their lines from recordLines.
    return ImportSupplierRecords(ImportRecordsOf(records, options.recordLines), int(records.size()), mapped, hooks,
                                 options, db);
}

SupplierImportResult ImportSupplierRecords(const ImportRecordSource &records, int count, const MappedFields &mapped,
                                           const SupplierImportHooks &hooks, const SupplierImportOptions &options,
                                           const QSqlDatabase &db)
{
    SupplierImportResult result;
    // Only the supplier columns are ever named in a statement.
    for (const QString &target : mapped.targets)
        if (!SupplierImportColumns().contains(target)) {
            // A target outside the fixed list fails the run before anything is asked or written,
            // with no message and failedRecord left at 0.
            result.outcome = SupplierImportOutcome::Failed;
            return result;
        }
    // The question comes only for more than LargeSupplierImport records; exactly that many is
    // imported without asking.
    if (count > LargeSupplierImport && !confirmLargeImport(count)) {
        ShowInfoMessage(text("The import process has been aborted and will now end."));
        result.outcome = SupplierImportOutcome::Aborted;
        return result;
    }
    RecordWriter writer(mapped, options.locale, options.decimalMark, db);
    // Each record's company is sought among the suppliers read once here and
    // those the run writes, not by a scan of the table per record.
    TextKeyIndex companies;
    if (!LoadSupplierCompanies(companies, db)) {
        result.outcome = SupplierImportOutcome::Failed;
        return result;
    }
    // Room is made for one new entry per record; the max keeps a negative count from shrinking the
    // request.
    companies.reserve(companies.size() + std::max(count, 0));
    PageCacheScope cache(db, ImportPageCacheMiB);
    RefusedWrites refused(db);
    bool alwaysReplace = false;
    bool alwaysCreateNew = false;
    ImportBatches batches(db, options.batchSize);
    // The open batch: its first record and what it wrote, none of which is
    // stored when it cannot be committed.
    int batchFirst = 1;
    // These counters cover only the records since the open batch began.
    int batchInserted = 0;
    int batchUpdated = 0;
    auto begin = [&](int i) {
        // A batch is opened only when none is open, so an open batch keeps its first record and
        // counts.
        if (!batches.isOpen()) {
            batchFirst = i;
            batchInserted = batchUpdated = 0;
        }
        return batches.begin();
    };
    auto stopAt = [&](int i) {
        result.outcome = SupplierImportOutcome::Failed;
        result.failedRecord = i;
        // When RefusedWrites has anything to report, the general failure message is not shown.
        if (!refused.any())
            ShowAfterTransaction(db, ImportFailedMessage(i));
        return result;
    };
    // The open batch was not committed: the run stopped at its first record.
    auto lostBatch = [&] {
        // For example, a batch opened at record 201 that inserted 150 rows before its commit
        // failed takes 150 off inserted and reports record 201.
        result.inserted -= batchInserted;
        result.updated -= batchUpdated;
        return stopAt(batchFirst);
    };
    auto failAt = [&](int i) {
        // What was written before the failing record stays, once committed.
        return batches.end() ? stopAt(i) : lostBatch();
    };
    ImportRecord record;
    int line = 0;
    // records fills the next record and the file line it began on; i counts every record from 1,
    // including those left out.
    for (int i = 1; records(record, line); ++i) {
        if (hooks.progress)
            hooks.progress(i, std::max(count, i));
        // Empty and refused records are named by their line and never open a batch.
        if (IsEmptyImportRecord(record)) {
            result.leftOut.append({line, EmptyRecordReason()});
            continue;
        }
        if (const QString refused = writer.refusal(record); !refused.isEmpty()) {
            result.leftOut.append({line, refused});
            continue;
        }
        if (!begin(i))
            return failAt(i);
        // The company is looked up from its stored text, which is empty when CompanyName is not
        // mapped.
        const QString company = StoredImportText(recordField(record, mapped.fieldOf(CompanyName)));
        int supplierID = -1;
        int decision = DuplicateCreateNew;
        // After "always create new", no lookup is made and every later record is inserted.
        if (!alwaysCreateNew) {
            QString email;
            QString contact;
            supplierID = int(companies.lastKeyOf(company));
            // The stored contact and e-mail are read only when the question will be asked. If they
            // cannot be read, the record is treated as having no duplicate and is inserted.
            if (supplierID >= 0 && !alwaysReplace && !ReadSupplierContact(supplierID, email, contact, db))
                supplierID = -1;
            if (supplierID >= 0 && alwaysReplace) {
                decision = DuplicateReplace;
            } else if (supplierID >= 0) {
                // The question is asked with no transaction open.
                if (!batches.end())
                    return lostBatch();
                const DuplicateSupplier duplicate{
                    company,
                    contact,
                    email,
                    company,
                    StoredImportText(recordField(record, mapped.fieldOf(SalesContact))),
                    StoredImportText(recordField(record, mapped.fieldOf(EmailAddress))),
                };
                // Without a hook the record is skipped. An "always" answer sets its flag here for
                // every later duplicate.
                decision = DuplicateDecision(hooks.askDuplicate ? hooks.askDuplicate(duplicate) : DuplicateSkip,
                                             alwaysReplace, alwaysCreateNew);
                // A new batch is opened with this record as its first.
                if (!begin(i))
                    return failAt(i);
            }
        }
        if (decision == DuplicateReplace) {
            QString written;
            if (!writer.update(record, supplierID, written))
                return failAt(i);
            // The index entry is moved only when the update wrote a company name.
            if (!written.isNull())
                companies.set(written, supplierID);
            ++result.updated;
            ++batchUpdated;
        } else if (decision == DuplicateCreateNew) {
            QString written;
            const qint64 added = writer.insert(record, written);
            if (added <= 0)
                return failAt(i);
            // The new key is recorded under the company, so a later record with the same company
            // finds this row.
            companies.set(written, added);
            ++result.inserted;
            ++batchInserted;
        } else {
            // Skip and any unknown answer fall here; they count as skipped and write nothing.
            ++result.skipped;
        }
        // Each record's write is reported to the batches; a failure there is handled as the open
        // batch being lost.
        if (!batches.written())
            return lostBatch();
    }
    // The last open batch is committed here; if that fails, its records are taken back out of the
    // counts.
    if (!batches.end())
        return lostBatch();
    return result;
}

int DuplicateDecision(int answer, bool &alwaysReplace, bool &alwaysCreateNew)
{
    // The flags are only ever set here, never cleared, so an "always" answer holds for the rest of
    // the run.
    if (answer == DuplicateAlwaysReplace) {
        alwaysReplace = true;
        return DuplicateReplace;
    }
    if (answer == DuplicateAlwaysCreateNew) {
        alwaysCreateNew = true;
        return DuplicateCreateNew;
    }
    // Every other answer is returned unchanged for the caller to act on.
    return answer;
}

QString ImportFileUnreadableMessage()
{
    // Two translated paragraphs, separated by a blank line.
    return text("An error occurred while importing the Supplier Information.") + QStringLiteral("\r\n\r\n")
        + text("Please ensure that the file you are importing is not already opened by another program, e.g. "
               "Microsoft Excel.");
}
