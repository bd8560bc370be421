#include "exchange/productimport.h"

#include "core/database/positionalstatement.h"
#include "core/database/query.h"
#include "exchange/importmapping.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "orders/ordercommit.h"
#include "reference/products.h"
#include "reference/referencerows.h"
#include "reference/supplierrows.h"

#include <QSet>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const QString OrderCodeTarget = QStringLiteral("OrderCode");
const QString DescriptionTarget = QStringLiteral("Description");
const QString PriceTarget = QStringLiteral("Price");

constexpr int TextWidth = 255;

// The mapping's own spelling of a target; empty for NoImportTarget and for
// a name that is no target, so that only the fixed names reach a statement.
QString knownTarget(const QString &target)
{
    if (target == NoImportTarget)
        return {};
    const QStringList targets = ProductImportTargets();
    const qsizetype at = targets.indexOf(target);
    return at < 0 ? QString() : targets.at(at);
}

// A new supplier under that company name, with that sales contact and the
// name as its account number.
int addSupplier(const QString &name, const QString &salesContact, const QSqlDatabase &db)
{
    TNewSupplier supplier;
    supplier.SalesContact = salesContact;
    supplier.AccountNumber = name;
    supplier.CompanyName = name;
    return InsertSupplier(supplier, db);
}

QString fieldOf(const ImportRecord &record, int fieldNumber)
{
    return fieldNumber >= 0 && fieldNumber < record.size() ? record.at(fieldNumber) : QString();
}

// The mapping as the run writes it: each target from its first column.
struct RunColumns {
    struct Column {
        QString name;
        int fieldNumber = 0;
        enum Kind { Text, Label, Price } kind = Text;
    };
    QList<Column> columns;
    int supplierField = -1;
    int unitsField = -1;

    explicit RunColumns(const QList<ImportColumn> &mapping)
    {
        QSet<QString> used;
        for (const ImportColumn &c : mapping) {
            const QString target = knownTarget(c.target);
            if (target.isEmpty() || used.contains(target))
                continue;
            used.insert(target);
            if (target == ProductSupplierTarget)
                supplierField = c.fieldNumber;
            else if (target == ProductOrderUnitsTarget)
                unitsField = c.fieldNumber;
            else if (target.startsWith(QLatin1String("PriceLabel")))
                columns.append({target, c.fieldNumber, Column::Label});
            else if (target.startsWith(PriceTarget))
                columns.append({target, c.fieldNumber, Column::Price});
            else
                columns.append({target, c.fieldNumber, Column::Text});
        }
    }

    // The values of one row, bound by position: the supplier, the order
    // unit, the mapped columns in order, then the three currencies.
    int valuesPerRow() const { return int(columns.size()) + 5; }

    // An insert of that many rows, each row's values after the last one's.
    // Of several rows, "or fail": no product row can break a constraint
    // (every column it leaves out has a default), and a statement that
    // cannot would otherwise copy every page it changes aside first, in case
    // it had to be undone.
    QString insertStatement(int rows) const
    {
        QString names = QStringLiteral("SupplierID, OrderUnitsID");
        QString values = QStringLiteral("(?, ?");
        for (const Column &c : columns) {
            names += QStringLiteral(", ") + c.name;
            values += QStringLiteral(", ?");
        }
        values += QStringLiteral(", ?, ?, ?)");
        QStringList all;
        for (int i = 0; i < rows; ++i)
            all << values;
        return QStringLiteral("insert %1into Products (%2, PriceCurrency1, PriceCurrency2, PriceCurrency3) values %3")
            .arg(rows > 1 ? QStringLiteral("or fail ") : QString(), names, all.join(QStringLiteral(", ")));
    }
};

// The products written by one statement: each statement of a table with an
// ever-growing key reads and writes that key's counter and opens the table
// and its indexes, which for one row cost as much again as the row itself.
// A run of records of known suppliers and units is stored this many at a
// time.
constexpr int RowsPerInsert = 50;

class ProductWriter
{
public:
    ProductWriter(const TProductImportRun &run, const QSqlDatabase &db)
        : run_(run)
        , db_(db)
        , mapping_(run.columns)
        , insert_(db, mapping_.insertStatement(1))
        , inserts_(db, mapping_.insertStatement(RowsPerInsert))
        , separator_(run.decimalSeparator.isNull() ? App().SystemDecimalSeparator : run.decimalSeparator)
    {
        prices_.resize(mapping_.columns.size());
        rows_.resize(RowsPerInsert);
    }

    // Asked once: without a default currency the user hears so once, not for
    // every price of every record.
    // False when the suppliers cannot be read (the user has been told).
    bool prepare()
    {
        QString currency;
        GetDefaultCurrencySymbol(false, currency, db_);
        // Every product gets the same three: bound once for the run.
        const int n = mapping_.valuesPerRow();
        for (int i = n - 2; i <= n; ++i) {
            insert_.bindText(i, currency);
            for (int row = 0; row < RowsPerInsert; ++row)
                inserts_.bindText(row * n + i, currency);
        }
        defaultUnits_ = DefaultOrderUnitsID(db_);
        // The suppliers the records name are sought among those read once
        // here and those the run adds, not by a scan of the table per record.
        // The run renames none of them.
        return run_.oneSupplierForAll || mapping_.supplierField < 0
            || LoadSupplierCompanies(suppliers_, db_, TextKeyIndex::Renames::None);
    }

    // Takes the record up: its prices read and its supplier and unit named,
    // once for the checks and the write that follow. Why it is not written;
    // empty when it can be.
    QString read(const ImportRecord &record)
    {
        record_ = &record;
        hasSupplier_ = mapping_.supplierField >= 0 && mapping_.supplierField < record.size();
        supplierName_ = hasSupplier_ ? StoredImportText(record.at(mapping_.supplierField)).left(TextWidth) : QString();
        // Stored, a field is blank when it was: quotes stay letters, breaks
        // become blanks.
        namesNoSupplier_ = !hasSupplier_ || QStringView(record.at(mapping_.supplierField)).trimmed().isEmpty();
        hasUnits_ = mapping_.unitsField >= 0 && mapping_.unitsField < record.size();
        unitsLabel_ = hasUnits_ ? StoredImportText(record.at(mapping_.unitsField)) : QString();
        supplierKey_.reset();
        unitsKey_.reset();
        if (IsEmptyImportRecord(record))
            return EmptyRecordReason();
        for (qsizetype i = 0; i < mapping_.columns.size(); ++i) {
            const RunColumns::Column &c = mapping_.columns.at(i);
            if (c.kind != RunColumns::Column::Price)
                continue;
            const QString field = fieldOf(record, c.fieldNumber);
            double &price = prices_[i];
            if (!ImportedPrice(field, price, separator_))
                return TranslateText("the price \"%1\" cannot be read").arg(field);
            // A credit line of a catalogue ("-5.00", "(12.50)"): the program
            // keeps no negative price, and dropping the sign would make it a
            // charge.
            if (price < 0)
                return TranslateText("the price \"%1\" is negative; a product's price cannot be below 0").arg(field);
        }
        return {};
    }

    // Writes the record read last (record k) at once, adding its supplier
    // and order unit when they are new.
    bool write(int k)
    {
        Row row;
        take(k, row);
        return writeOne(row);
    }

    // Keeps the record read last (record k), whose supplier and order unit
    // are known, to be written with the ones after it.
    void keep(int k) { take(k, rows_[std::size_t(kept_++)]); }
    bool full() const { return kept_ == RowsPerInsert; }

    // Writes the records kept, in order, told(k) before each is written (of
    // a whole statement's, once it has written them, of its last). The
    // record whose write failed; 0 when all were written. written counts
    // those written.
    int writeKept(const std::function<void(int k)> &told, int &written)
    {
        const int n = kept_;
        kept_ = 0;
        int from = 0;
        // Through Qt's driver a failed statement does not tell what it kept.
        if (n == RowsPerInsert && inserts_.runsDirectly() && inserts_.isPrepared()) {
            for (int i = 0; i < n; ++i)
                bind(inserts_, i * mapping_.valuesPerRow(), rows_[std::size_t(i)]);
            if (inserts_.exec()) {
                told(rows_[std::size_t(n - 1)].k);
                written += n;
                return 0;
            }
            // The batch is lost, and is named by its first record.
            if (!inserts_.inTransaction())
                return rows_.front().k;
            // The rows before the failing one are kept (none when a trigger
            // aborted it): the others are written one at a time, up to it.
            from = int(std::clamp<qint64>(inserts_.changes(), 0, n));
            written += from;
            if (from > 0)
                told(rows_[std::size_t(from - 1)].k);
        }
        for (int i = from; i < n; ++i) {
            const Row &row = rows_[std::size_t(i)];
            told(row.k);
            if (!writeOne(row))
                return row.k;
            ++written;
        }
        return 0;
    }

    // Whether writing the record read last adds a supplier or an order unit,
    // which a failing product write must take back with it.
    bool addsReference()
    {
        if (distributorID_ <= 0 && isDistributors())
            return true;
        if (!run_.oneSupplierForAll && hasSupplier_ && recordsSupplier() < 0)
            return true;
        return hasUnits_ && recordsUnits() <= 0;
    }

private:
    // A record's values as they are stored.
    struct Row {
        int k = 0;
        qint64 supplier = 0;
        qint64 units = 0;
        QList<double> prices; // one per mapped column, the price columns' read
        QStringList texts;    // one per mapped column, the text columns' stored
    };

    void take(int k, Row &row)
    {
        const ImportRecord &record = *record_;
        row.k = k;
        row.supplier = supplierOf();
        row.units = unitsOf();
        const qsizetype n = mapping_.columns.size();
        row.prices.resize(n);
        row.texts.resize(n);
        for (qsizetype i = 0; i < n; ++i) {
            const RunColumns::Column &c = mapping_.columns.at(i);
            switch (c.kind) {
            case RunColumns::Column::Price:
                row.prices[i] = prices_.at(i);
                break;
            case RunColumns::Column::Label:
                row.texts[i] = StoredImportText(fieldOf(record, c.fieldNumber)).left(PriceLabelWidth);
                break;
            case RunColumns::Column::Text:
                row.texts[i] = StoredImportText(fieldOf(record, c.fieldNumber));
                break;
            }
        }
    }

    // Binds the row's values after the first `before` values of q.
    void bind(PositionalStatement &q, int before, const Row &row) const
    {
        int at = before + 1;
        q.bindInteger(at++, row.supplier);
        q.bindInteger(at++, row.units);
        for (qsizetype i = 0; i < mapping_.columns.size(); ++i) {
            if (mapping_.columns.at(i).kind == RunColumns::Column::Price)
                q.bindReal(at++, row.prices.at(i));
            else
                q.bindText(at++, row.texts.at(i));
        }
    }

    bool writeOne(const Row &row)
    {
        bind(insert_, 0, row);
        return insert_.exec() && insert_.lastInsertId() > 0;
    }

    // Whether the record's product goes to the distributor: all of them, or
    // those whose supplier column names none.
    bool isDistributors() const
    {
        if (run_.distributorName.isEmpty())
            return false;
        return run_.oneSupplierForAll ? run_.supplierID <= 0 : namesNoSupplier_;
    }

    int distributorSupplier()
    {
        if (distributorID_ > 0)
            return distributorID_;
        distributorID_ = std::max(EnsureDistributorSupplier(run_.distributorName, db_), 0);
        // A later record that names the distributor finds it.
        if (distributorID_ > 0) {
            suppliers_.set(run_.distributorName, distributorID_);
            found_.clear();
        }
        return distributorID_;
    }

    // The supplier of that stored name; -1 when there is none. A catalogue
    // names a few hundred suppliers on a million lines: each name as written
    // is folded and sought once.
    qint64 knownSupplier(const QString &name) const
    {
        if (const auto seen = found_.constFind(name); seen != found_.cend())
            return *seen;
        const qint64 key = suppliers_.lastKeyOf(name);
        if (key >= 0)
            found_.insert(name, key);
        return key;
    }

    // The supplier and the order unit the record names, sought once for the
    // check and the write: -1 and 0 when none is known yet.
    qint64 recordsSupplier()
    {
        if (!supplierKey_)
            supplierKey_ = knownSupplier(supplierName_);
        return *supplierKey_;
    }

    int recordsUnits()
    {
        if (!unitsKey_)
            unitsKey_ = units_.value(unitsLabel_, 0);
        return *unitsKey_;
    }

    int supplierOf()
    {
        if (isDistributors())
            return distributorSupplier();
        if (run_.oneSupplierForAll)
            return run_.supplierID;
        // A record too short to name its supplier is a product of none, which
        // the product lists show under "No Supplier".
        if (!hasSupplier_)
            return 0;
        const qint64 found = recordsSupplier();
        if (found >= 0)
            return int(found);
        // One that cannot be added leaves the product without a supplier.
        const int added = addSupplier(supplierName_, QStringLiteral("Sales"), db_);
        if (added <= 0)
            return 0;
        suppliers_.set(supplierName_, added);
        return added;
    }

    int unitsOf()
    {
        if (!hasUnits_)
            return defaultUnits_;
        // A catalogue names a few units on every line: each label is found
        // or added once.
        if (const int known = recordsUnits(); known > 0)
            return known;
        const int units = FindOrAddOrderUnit(unitsLabel_, false, db_);
        if (units > 0)
            units_.insert(unitsLabel_, units);
        return units;
    }

    const TProductImportRun &run_;
    QSqlDatabase db_;
    RunColumns mapping_;
    PositionalStatement insert_;
    PositionalStatement inserts_; // RowsPerInsert rows
    QChar separator_;
    int defaultUnits_ = -1;
    // The distributor's SupplierID once found or added; 0 before.
    int distributorID_ = 0;
    TextKeyIndex suppliers_;
    // The names found in suppliers_ so far, as the records write them. A
    // supplier the run adds has a name none of them folds to.
    mutable QHash<QString, qint64> found_;
    QHash<QString, int> units_;
    // The record read last, what it names and its prices (one per mapped
    // column, the price columns' read).
    const ImportRecord *record_ = nullptr;
    bool hasSupplier_ = false;
    bool namesNoSupplier_ = true;
    QString supplierName_;
    bool hasUnits_ = false;
    QString unitsLabel_;
    std::optional<qint64> supplierKey_;
    std::optional<int> unitsKey_;
    QList<double> prices_;
    // The records kept to be written together, the first kept_ of them.
    std::vector<Row> rows_;
    int kept_ = 0;
};

void tellFailure(const QSqlDatabase &db, int record)
{
    ShowAfterTransaction(db, ImportFailedMessage(record));
}

} // namespace

QStringList ProductImportTargets()
{
    QStringList targets = {NoImportTarget,
                           OrderCodeTarget,
                           DescriptionTarget,
                           PriceTarget,
                           QStringLiteral("PriceLabel1"),
                           QStringLiteral("Price2"),
                           QStringLiteral("PriceLabel2"),
                           QStringLiteral("Price3"),
                           QStringLiteral("PriceLabel3"),
                           ProductSupplierTarget,
                           ProductOrderUnitsTarget};
    std::sort(targets.begin(), targets.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return targets;
}

void AutoMapProductFields(ProductImportSource source, QList<ImportColumn> &columns)
{
    QStringList candidates = ProductImportTargets();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        ImportColumn &column = columns[i];
        QString sought = column.title;
        if (source == ProductImportSource::Farnell) {
            if (column.title == QLatin1String("PartNo"))
                sought = OrderCodeTarget;
            else if (column.title == QLatin1String("Item Price"))
                sought = PriceTarget;
        } else if (source == ProductImportSource::RsComponents) {
            if (i == 0)
                sought = OrderCodeTarget;
            else if (i == 1)
                sought = DescriptionTarget;
            else if (i == 3)
                sought = PriceTarget;
        }
        const auto match =
            std::find_if(candidates.begin(), candidates.end(), [&](const QString &c) { return SameText(c, sought); });
        if (match == candidates.end())
            continue;
        column.target = *match;
        candidates.erase(match);
    }
}

QString ValidateProductFieldMappings(const QList<ImportColumn> &columns, bool requireMandatory,
                                     bool oneSupplierForAll)
{
    QStringList targets;
    QStringList titles;
    for (const ImportColumn &c : columns) {
        if (c.target == NoImportTarget)
            continue;
        const qsizetype earlier = targets.indexOf(c.target);
        if (earlier >= 0)
            return TargetMappedTwiceMessage(c.target, titles.at(earlier));
        targets << c.target;
        titles << c.title;
    }
    if (!requireMandatory)
        return {};
    if (targets.isEmpty())
        return TranslateText("Please select a Field Mapping to continue.");
    const bool description = targets.contains(DescriptionTarget);
    const bool orderCode = targets.contains(OrderCodeTarget);
    const bool supplier = oneSupplierForAll || targets.contains(ProductSupplierTarget);
    if (description && orderCode && supplier)
        return {};
    const QString lineEnd = QStringLiteral("\r\n");
    QString message = TranslateText("Please select a Field Mapping for the following fields to continue:") + lineEnd
        + lineEnd;
    if (!description)
        message += TranslateText("Description") + lineEnd;
    if (!orderCode)
        message += TranslateText("Order Code") + lineEnd;
    if (!supplier)
        message += TranslateText("Supplier (or select the \"Associate all Imported Products with one Supplier\" "
                                 "option)")
            + lineEnd;
    return message;
}

QString DistributorSupplierName(ProductImportSource source)
{
    switch (source) {
    case ProductImportSource::Farnell:
        return QStringLiteral("Farnell InOne");
    case ProductImportSource::RsComponents:
        return QStringLiteral("RS Components");
    case ProductImportSource::ExcelOrOther:
        break;
    }
    return {};
}

int EnsureDistributorSupplier(ProductImportSource source, const QSqlDatabase &db)
{
    return EnsureDistributorSupplier(DistributorSupplierName(source), db);
}

int EnsureDistributorSupplier(const QString &name, const QSqlDatabase &db)
{
    if (name.isEmpty())
        return 0;
    QString email;
    QString contact;
    const int found = FindSupplierByCompanyName(name, email, contact, db);
    return found >= 0 ? found : addSupplier(name, name, db);
}

bool ImportedPrice(const QString &text, double &price, QChar decimalMark)
{
    return ImportedNumber(text, price, decimalMark.isNull() ? App().SystemDecimalSeparator : decimalMark);
}

bool ConfirmProductImportSize(int recordCount)
{
    if (recordCount <= 1000)
        return true;
    const QString question =
        TranslateText("You have chosen to import a large number of Products (%1) into PROGRAM_NAME.").arg(recordCount)
        + QStringLiteral("\r\n\r\n")
        + TranslateText("Importing this many Products may slow down the operation of PROGRAM_NAME and it is "
                        "recommended that you instead enter the Products details on an as-needed basis.  Are you "
                        "sure you wish to proceed?");
    if (ShowTaskMessage(question, IconQuestion, ButtonYes | ButtonNo) == mrYes)
        return true;
    ShowInfoMessage(TranslateText("The import process has been aborted and will now end."));
    return false;
}

QString ProductImportFileError()
{
    return TranslateText("An error occurred while importing the Product Information.") + QStringLiteral("\r\n\r\n")
        + TranslateText("Please ensure that the file you are importing is not already opened by another program, "
                        "e.g. Microsoft Excel.");
}

TProductImportResult ImportProducts(const QList<ImportRecord> &records, const TProductImportRun &run,
                                    const QSqlDatabase &db)
{
    return ImportProducts(ImportRecordsOf(records, run.recordLines), int(records.size()), run, db);
}

TProductImportResult ImportProducts(const ImportRecordSource &records, int count, const TProductImportRun &run,
                                    const QSqlDatabase &db)
{
    TProductImportResult result;
    ProductWriter writer(run, db);
    if (!writer.prepare())
        return result;
    PageCacheScope cache(db, ImportPageCacheMiB);
    const int batch = std::max(run.batchSize, 1);
    // The progress is told of every record up to the one written, or left
    // out, last: records kept to be written together are told once written.
    int told = 0;
    auto tell = [&](int k) {
        for (; told < k; ++told)
            if (run.progress)
                run.progress(told + 1, std::max(count, told + 1));
    };
    // The record each row left out is, so that a run that stops names none
    // after the record it stopped at.
    QList<int> leftOutRecords;
    ImportRecord record;
    int line = 0;
    int k = 0; // the records taken so far
    bool more = records(record, line);
    while (more) {
        const int batchStart = k;
        int written = 0;
        int failed = 0;
        RefusedWrites refused(db);
        {
            TransactionScope tx(db);
            if (!tx.begun())
                failed = batchStart + 1;
            for (; !failed && more && k < batchStart + batch; more = records(record, line)) {
                ++k;
                const QString refused = writer.read(record);
                if (!refused.isEmpty()) {
                    result.leftOut.append({line, refused});
                    leftOutRecords.append(k);
                    continue;
                }
                if (!writer.addsReference()) {
                    writer.keep(k);
                    if (writer.full())
                        failed = writer.writeKept(tell, written);
                    continue;
                }
                // A record that adds a supplier or unit is written after the
                // ones kept, in a scope of its own, which undoes them when
                // its product cannot be written; any other record writes one
                // row, which fails whole. The records before it in the batch
                // are kept.
                failed = writer.writeKept(tell, written);
                if (failed)
                    break;
                tell(k);
                TransactionScope own(db);
                if (own.begun() && writer.write(k) && own.commit())
                    ++written;
                else
                    failed = k;
            }
            if (!failed)
                failed = writer.writeKept(tell, written);
            if (!failed)
                tell(k);
            if (tx.begun() && !tx.commit()) {
                written = 0;
                failed = batchStart + 1;
            }
        }
        result.written += written;
        if (failed) {
            for (qsizetype i = result.leftOut.size() - 1; i >= 0 && leftOutRecords.at(i) > failed; --i)
                result.leftOut.removeAt(i);
            result.failedRecord = failed;
            if (!refused.any())
                tellFailure(db, failed);
            return result;
        }
    }
    result.completed = true;
    return result;
}
