#pragma once

#include "core/database/dmorders.h"
#include "exchange/delimitedreader.h"
#include "exchange/importmapping.h"

#include <QChar>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

// The product import: which product columns a file column may fill, how the
// columns of a spreadsheet or of a distributor's catalogue export are mapped
// at first, whether a mapping may be used, and the run that writes one
// Products row per record. The "Import Products" wizard shows and drives it.

// The two targets that name a product's supplier and order unit rather than
// one of its columns.
inline const QString ProductSupplierTarget = QStringLiteral("Supplier");
inline const QString ProductOrderUnitsTarget = QStringLiteral("OrderUnits");

// Every target, NoImportTarget among them, sorted without regard to case.
QStringList ProductImportTargets();

// Maps the columns as the source's exports name them: each target at most
// once, to the first column that asks for it; the others keep their target.
// A spreadsheet's titles are matched by name; a Farnell export's "PartNo" and
// "Item Price" (in exactly that case) are the order code and the price; an RS
// export's first, second and fourth columns are the order code, description
// and price. Names are matched without regard to case.
void AutoMapProductFields(ProductImportSource source, QList<ImportColumn> &columns);

// Why the mapping cannot be used, as the wizard tells it; empty when it can.
// A target mapped twice is refused always; with requireMandatory the order
// code and description must be mapped, and the supplier too unless all
// products go to one supplier.
QString ValidateProductFieldMappings(const QList<ImportColumn> &columns, bool requireMandatory,
                                     bool oneSupplierForAll);

// The supplier a distributor's catalogue export belongs to ("Farnell InOne",
// "RS Components"); empty for a spreadsheet.
QString DistributorSupplierName(ProductImportSource source);
// The distributor's supplier, added (its name as sales contact, account
// number and company) when there is none yet. Returns its SupplierID; 0 for a
// spreadsheet; 0 or -1 when it could not be added (the user has been told).
int EnsureDistributorSupplier(ProductImportSource source, const QSqlDatabase &db = TdmOrders::dbKavelund());
// The same by the distributor's name.
int EnsureDistributorSupplier(const QString &name, const QSqlDatabase &db = TdmOrders::dbKavelund());

// A price field as the import stores it: ImportedNumber with the file's
// decimal mark, no mark given meaning the program's decimal separator.
bool ImportedPrice(const QString &text, double &price, QChar decimalMark = QChar());

// Asks whether so many products should really be imported (more than 1000);
// tells the user that the import ends when the answer is No. True to go on.
bool ConfirmProductImportSize(int recordCount);

// What the wizard tells the user when the file cannot be read.
QString ProductImportFileError();

// How a run writes the records.
struct TProductImportRun {
    QList<ImportColumn> columns; // the mapping
    // All products to one supplier (supplierID; 0 when none is chosen)
    // instead of the one the "Supplier" column names.
    bool oneSupplierForAll = false;
    int supplierID = 0;
    // The distributor whose catalogue the file is ("RS Components"): the
    // supplier of the records that name none, and of all of them when all go
    // to one supplier and no supplierID is given. It is found by company name,
    // or added with the first product that is its, so that no supplier
    // without products is left behind.
    QString distributorName;
    // Records written per transaction.
    int batchSize = ImportBatchRows;
    // Told before each record: its number k (from 1) and the record count.
    std::function<void(int k, int count)> progress;
    // The decimal mark of the file's prices; none given means the program's.
    QChar decimalSeparator;
    // The file line each record begins on, to name a record left out; the
    // record's number when none is given.
    QList<int> recordLines;
};

// What a run did.
struct TProductImportResult {
    bool completed = false; // the run went through every record
    int written = 0;        // products stored
    int failedRecord = 0;   // the record (from 1) that could not be written; 0 when none
    QList<ImportLeftOut> leftOut; // records not written, with the reason
};

// Writes one product per record, with the default currency for its three
// prices (asked once for the run) and the order unit its column names (added
// when new) or the default one. The supplier the "Supplier" column names is
// found by company name or added once. A record whose fields are all empty,
// or whose price cannot be read or is negative, is left out and named in the
// result; the run goes on. A record whose write fails ends the run: the
// records before it stay stored, and the user is told once which record it
// was. Telling the user that the import is done is left to the wizard.
TProductImportResult ImportProducts(const QList<ImportRecord> &records, const TProductImportRun &run,
                                    const QSqlDatabase &db = TdmOrders::dbKavelund());
// The same for records read one at a time (a file read as it is written),
// count of them in all (for the progress); a record's line names it when it
// is left out.
TProductImportResult ImportProducts(const ImportRecordSource &records, int count, const TProductImportRun &run,
                                    const QSqlDatabase &db = TdmOrders::dbKavelund());
