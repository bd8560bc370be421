#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TdmOrders;

// Database files for tests, built from the program's own layout.
namespace TestDb {

// A new empty database of the current layout (Version "4.0.0") at path; a
// file already there is replaced.
bool createEmpty(const QString &path, QString *error = nullptr);

// The same with a small set of rows (see Sample below).
bool createSample(const QString &path, QString *error = nullptr);

// The sample database with many more order lines (spread over many pages),
// then some pages of one table's b-tree in the middle of the file
// overwritten, as a failing disk or an interrupted network copy leaves a
// file. With the order lines ("OrderItems") page 1 and the layout still
// read, while SQLite's check ("pragma quick_check") and any read of the
// lines fail with "database disk image is malformed"; with the layout
// itself ("sqlite_master", beyond page 1) the file does not even open.
bool createDamagedInTheMiddle(const QString &path, const QString &table = QStringLiteral("OrderItems"),
                              QString *error = nullptr);

// Where damageSample overwrites pages of the sample database (made bigger
// first: hundreds of orders, thousands of lines and audit rows, so that
// each of those tables fills many pages under its root).
enum class Damage {
    AfterSecondPage,      // every page after the second: the layout itself
    OrderTablesBelowRoot, // every page of the orders' and lines' tables but their roots
    OrderLinesInTheMiddle,// two leaves in the middle of the lines' table
    VersionTable,         // the one page of the Version table
    AuditTable,           // leaves of the audit trail, which no start reads
};
bool createDamagedSample(const QString &path, Damage damage, QString *error = nullptr);

// A backup as the program's daily copy makes it of a database in use (the
// sample with an audit trail, whose rows fill the copy's last pages), then
// damaged where a look at its header and length alone does not see it.
enum class DamagedBackup {
    PageOneZeroed,          // page 1 zeroed after the 100-byte file header
    OnePageHeader,          // 512 bytes: the header, made to name one page of 512 bytes, and nothing else
    CutShortCountersDiffer, // the last page cut off, and the change counter at 24 no longer the one at 92,
                            // so that the page count in the header does not count
};
// Fails unless SQLite reads the list of tables as each kind says: not at all
// with page 1 zeroed or with the header alone; with the Version table in the
// copy cut short (the audit trail fills its last pages), which only its header
// gives away.
bool createDamagedBackup(const QString &path, DamagedBackup damage, QString *error = nullptr);

// Overwrites the root page of a table or an index (its page by
// sqlite_master.rootpage)
// in the file at path, as a failing disk or another computer's broken write
// leaves it while the program has the file open: the file's change counter
// moves on too, so that a connection holding the page in its cache reads it
// again. page and original, when given, receive the page's number and its
// bytes as they were (putPageBack writes them again).
bool damageTableRoot(const QString &path, const QString &table, qint64 *page = nullptr,
                     QByteArray *original = nullptr, QString *error = nullptr);
bool putPageBack(const QString &path, qint64 page, const QByteArray &original);

// Writes a row as another computer sharing the file would: through a
// connection of its own that does not wait for a lock. False while the
// program's connection keeps others from writing (an open transaction).
// Without a statement it adds an audit row.
bool writeFromAnotherConnection(const QString &path, const QString &statement = QString());

// A database file in a temporary folder, opened as the data module's
// connection dbKavelund for as long as the object lives. The typical test
// fixture:
//   db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
//   QVERIFY2(db_->isReady(), qPrintable(db_->error()));
class TempDatabase
{
public:
    enum Content { Empty, Sample };
    explicit TempDatabase(Content content = Sample);
    ~TempDatabase();

    bool isReady() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // The database file ("KavelundPurvexa.mdb") and the folder holding it.
    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }
    TdmOrders &dm() { return *dm_; }

private:
    QTemporaryDir dir_;
    QString path_;
    QString error_;
    std::unique_ptr<TdmOrders> dm_;
};

// What createSample writes. Keys count from 1 in the order listed.
namespace Sample {
// Customers: 1 "Alder Components Ltd", 2 "Birch Office Supply",
// 3 "Cedar Tools" (no products, no orders).
inline constexpr int SupplierCount = 3;
// OrderUnits: 1 "unit(s)" (default), 2 "Metres". Currencies: 1 "$" (default).
inline constexpr int OrderUnitCount = 2;
// Products: 1 A-100 "Hex bolts M6", 2 A-200 "Washers M6", 3 A-300 "Steel
// cable" (Metres) of supplier 1; 4 B-10 "Copier paper A4", 5 B-99 "Old
// toner" (hidden) of supplier 2.
inline constexpr int ProductCount = 5;
// SupplierOrders: 1 purchase order "PO-1001" (supplier 1, open, two items),
// 2 purchase order "PO-1002" (supplier 2, completed and paid, one item),
// 3 quote request "QR-2001" (supplier 1, one item).
inline constexpr int OrderCount = 3;
inline constexpr int ItemCount = 4;
// One States row per order and per item: 7 rows.
inline constexpr int StatesCount = 7;
// Tasks: 1 open memo on order 1, 2 completed memo on order 2.
inline constexpr int TaskCount = 2;
}

}
