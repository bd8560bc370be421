#pragma once

#include "core/numbertext.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <limits>
#include <utility>

// Helpers of the reference-data services.

// Finding rows by their texts the way the stored database compared them:
// without regard to case, also beyond ASCII ("ZŁ" finds "zł", "ÉCOLE" finds
// "école"). SQLite's NOCASE folds ASCII letters only, so the database narrows
// the rows by the texts' lengths and the comparison happens here.

// SameText (core/numbertext.h) compares two texts that way.

// The number of characters SQLite's length() counts for the text.
int StoredLength(const QString &text);

// The key (keyColumn) of every row of table whose columns hold the texts
// (each cut to its column's 255 characters first, as it was when stored), in
// key order; at most maxKeys of them when maxKeys > 0. False after a database
// error. Table and column names are the caller's fixed texts; the texts are
// bound.
using ColumnText = std::pair<QString, QString>;
bool KeysWithTexts(const QSqlDatabase &db, const QString &table, const QString &keyColumn,
                   const QList<ColumnText> &texts, QList<qint64> &keys, int maxKeys = 0);

// The keys of a table's rows by one of its text columns, read once, for a run
// that looks up many texts while it holds the database (the imports): one
// read in place of a scan per look-up. It compares as KeysWithTexts does.
class TextKeyIndex
{
public:
    // Whether the run may give a row it has read another text. A run that
    // only adds rows (and names existing ones by their texts) need not keep
    // each row's text: half the index for a million rows.
    enum class Renames { Kept, None };

    // Reads every row's key and text. False after a database error.
    bool load(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QString &column,
              Renames renames = Renames::Kept);
    // The highest key whose text is the same as text (cut to 255 characters
    // first); -1 when there is none.
    qint64 lastKeyOf(const QString &text) const;
    // The row of key holds text now (a row the run has written). Without
    // renames kept, a row read or set before keeps the text it had.
    void set(const QString &text, qint64 key);
    // Room for that many rows in all, before a run adds them.
    void reserve(qsizetype rows);
    qsizetype size() const { return size_; }

private:
    // A text by two hashes of its folded form, with different seeds: a few
    // bytes a row in place of the text, so that an import of a million
    // suppliers does not hold each name twice more. Texts that compare equal
    // fold alike; two others sharing both hashes are not to be met.
    struct TextHash {
        size_t first = 0;
        size_t second = 0;
        bool operator==(const TextHash &) const = default;
        friend size_t qHash(const TextHash &h, size_t seed = 0) noexcept { return qHashMulti(seed, h.first, h.second); }
    };
    static TextHash hashOf(const QString &text);
    // The key now holds the text of hash.
    void add(const TextHash &hash, qint64 key);

    // The highest key of each text, and the other keys of texts that several
    // rows hold: most texts are one row's, which costs no list.
    QHash<TextHash, qint64> last_;
    QMultiHash<TextHash, qint64> others_;
    // Each row's text, when renames are kept.
    QHash<qint64, TextHash> textOf_;
    Renames renames_ = Renames::Kept;
    qsizetype size_ = 0;
    qint64 highestKey_ = std::numeric_limits<qint64>::min();
};

// Whether a row is referenced elsewhere; Unknown when the check failed.
enum class RowUse { Free, Used, Unknown };

// Whether the select (with the parameter :key) returns a row.
RowUse UsedBy(const QSqlDatabase &db, const QString &select, qint64 key);

// Whether any row of table holds the text in column (without regard to case).
RowUse UsedByText(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QString &column,
                  const QString &text);

// Checks a row's use and runs the delete (with the parameter :key) when it is
// free, in one transaction, so nothing can take the row between the check
// and the delete. A check that fails counts as in use and shows checkFailure
// (when given); a failed delete shows deleteFailure. True when deleted.
bool DeleteIfUnused(const QSqlDatabase &db, const std::function<RowUse()> &use, const QString &deleteStatement,
                    qint64 key, const QString &checkFailure, const QString &deleteFailure);
// The same, saying why a row stays: in use, or an error (already told).
enum class RowDeletion { Deleted, InUse, Failed };
RowDeletion DeleteRowIfUnused(const QSqlDatabase &db, const std::function<RowUse()> &use,
                              const QString &deleteStatement, qint64 key, const QString &checkFailure,
                              const QString &deleteFailure);
