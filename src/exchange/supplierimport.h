#pragma once

#include "core/database/dmorders.h"
#include "exchange/importmapping.h"

#include <QList>
#include <QLocale>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// The supplier import: which file columns go to which supplier columns, and
// the writing of the records the reader made of the file. Every value is
// bound; column names come only from the fixed list of supplier columns.

// The supplier columns a file column may go to, in the table's order.
const QStringList &SupplierImportColumns();
// NoImportTarget and the supplier columns, sorted without regard to case.
QStringList SupplierImportTargets();
// The same, as the database has them; false, after telling the user, when
// the supplier table's columns cannot be read.
bool ReadSupplierImportTargets(QStringList &targets, const QSqlDatabase &db = TdmOrders::dbKavelund());

// The columns that are imported, in file order.
struct MappedFields {
    QStringList targets;
    QStringList titles;
    QList<int> fieldNumbers;
    int fieldOf(const QString &target) const;
};

// Checks the mapping: a target used twice is refused (the user is told which
// column has it already); with requireMandatory, at least one column must be
// mapped, and CompanyName and SalesContact both. mapped, when given, receives
// the imported columns up to the first refusal.
bool ValidateFieldMappings(const QList<ImportColumn> &columns, bool requireMandatory, MappedFields *mapped = nullptr);

// The value written to a supplier column for a field's text: dates in the
// locale's format and the discount with the file's decimal mark (the
// locale's when none is given; 0 when they are no date or number; a date
// then stays empty), Valid as a flag, empty SalesContact "Sales", empty
// CompanyName and AccountNumber ".", other texts as stored (Notes keeping
// its line breaks).
QVariant SupplierImportValue(const QString &target, const QString &fieldText, const QLocale &locale = QLocale(),
                             QChar decimalMark = QChar());

// The supplier already stored under a record's company, and the record's own
// values, as the duplicate question shows them.
struct DuplicateSupplier {
    QString existingCompany;
    QString existingContact;
    QString existingEmail;
    QString newCompany;
    QString newContact;
    QString newEmail;
};

// The answers to a duplicate, numbered as the dialog stores them; any other
// value skips the record.
enum DuplicateResult {
    DuplicateSkip = 0,
    DuplicateReplace = 1,
    DuplicateCreateNew = 2,
    DuplicateAlwaysReplace = 3,
    DuplicateAlwaysCreateNew = 4,
};

// The answer to a duplicate as a run acts on it: the two "always" answers
// become Replace and CreateNew and set their flag for the rest of the run.
int DuplicateDecision(int answer, bool &alwaysReplace, bool &alwaysCreateNew);

struct SupplierImportHooks {
    // Before record i (from 1) of count.
    std::function<void(int i, int count)> progress;
    // Asked with no transaction open; returns a DuplicateResult. Without it a
    // duplicate is skipped.
    std::function<int(const DuplicateSupplier &)> askDuplicate;
};

struct SupplierImportOptions {
    QLocale locale;
    // The decimal mark of the file's numbers; none given means the locale's.
    QChar decimalMark;
    // Records written per transaction.
    int batchSize = ImportBatchRows;
    // The file line each record begins on, to name a record left out; the
    // record's number when none is given.
    QList<int> recordLines;
};

enum class SupplierImportOutcome {
    Imported,
    Aborted, // the large import was not confirmed: nothing written
    Failed,  // a write failed; the records before it stay
};

struct SupplierImportResult {
    SupplierImportOutcome outcome = SupplierImportOutcome::Imported;
    int inserted = 0;
    int updated = 0;
    int skipped = 0;
    int failedRecord = 0; // the record (from 1) whose write failed
    QList<ImportLeftOut> leftOut; // records not written, with the reason
    bool wroteAny() const { return inserted + updated > 0; }
};

// More records than this are imported only when the user confirms.
inline constexpr int LargeSupplierImport = 1000;

// Writes the records: an insert each, or an update of the supplier of the same
// company when the user says so; a record whose fields are all empty, or
// whose discount does not read with the decimal mark, is written negative
// (a sign or accounting brackets) or is above 100, writes nothing and is
// named. Asks first when there are more than
// LargeSupplierImport records; tells the user when that is refused or a write
// fails (with the record's number). The records written before a failure stay;
// when a batch cannot be committed, none of it is stored and the run is said
// to stop at its first record.
SupplierImportResult ImportSupplierRecords(const QList<ImportRecord> &records, const MappedFields &mapped,
                                           const SupplierImportHooks &hooks,
                                           const SupplierImportOptions &options = SupplierImportOptions(),
                                           const QSqlDatabase &db = TdmOrders::dbKavelund());
// The same for records read one at a time (a file read as it is written),
// count of them in all (for the question and the progress); a record's line
// names it when it is left out.
SupplierImportResult ImportSupplierRecords(const ImportRecordSource &records, int count, const MappedFields &mapped,
                                           const SupplierImportHooks &hooks,
                                           const SupplierImportOptions &options = SupplierImportOptions(),
                                           const QSqlDatabase &db = TdmOrders::dbKavelund());

// The message shown when the file cannot be read.
QString ImportFileUnreadableMessage();
