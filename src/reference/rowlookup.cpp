#include "rowlookup.h"

#include "core/database/dbvalues.h"
#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/messages.h"

#include <algorithm>
#include <limits>

int StoredLength(const QString &text)
{
    // SQLite counts code points; a surrogate pair is one.
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        ++n;
    }
    return n;
}

bool KeysWithTexts(const QSqlDatabase &db, const QString &table, const QString &keyColumn,
                   const QList<ColumnText> &texts, QList<qint64> &keys, int maxKeys)
{
    keys.clear();
    // Case folding maps each character to one character, so rows of another
    // length can never match: the database leaves them out.
    QStringList columns{keyColumn};
    QStringList conditions;
    QList<QString> wanted;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        columns << texts.at(i).first;
        conditions << QStringLiteral("coalesce(length(%1), 0) = :n%2").arg(texts.at(i).first).arg(i);
        wanted << cut255(texts.at(i).second);
    }
    QString sql = QStringLiteral("select %1 from %2").arg(columns.join(QStringLiteral(", ")), table);
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by ") + keyColumn;
    Query q(db, sql);
    for (qsizetype i = 0; i < wanted.size(); ++i)
        q.bind(QStringLiteral(":n%1").arg(i), StoredLength(wanted.at(i)));
    if (!q.isPrepared() || !q.exec())
        return false;
    while (q.next()) {
        bool same = true;
        for (qsizetype i = 0; i < wanted.size() && same; ++i)
            same = SameText(q.text(texts.at(i).first), wanted.at(i));
        if (!same)
            continue;
        keys << q.integer(keyColumn);
        if (maxKeys > 0 && keys.size() >= maxKeys)
            break;
    }
    return q.lastError().type() == QSqlError::NoError;
}

namespace {

// Texts SameText finds equal have the same key: each code point is folded
// the way that comparison folds it.
QString foldedKey(const QString &text)
{
    QString key;
    key.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        const char32_t folded = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(folded)) {
            key += QChar(QChar::highSurrogate(folded));
            key += QChar(QChar::lowSurrogate(folded));
        } else {
            key += QChar(char16_t(folded));
        }
    }
    return key;
}

} // namespace

bool TextKeyIndex::load(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QString &column,
                        Renames renames)
{
    last_.clear();
    others_.clear();
    textOf_.clear();
    renames_ = renames;
    size_ = 0;
    highestKey_ = std::numeric_limits<qint64>::min();
    // In key order: a row read is above all before it, with no text to seek.
    Query q(db, QStringLiteral("select %1, %2 from %3 order by %1").arg(keyColumn, column, table));
    if (!q.isPrepared() || !q.exec())
        return false;
    while (q.next())
        set(q.text(column), q.integer(keyColumn));
    return q.lastError().type() == QSqlError::NoError;
}

TextKeyIndex::TextHash TextKeyIndex::hashOf(const QString &text)
{
    const QString cut = cut255(text);
    auto hashes = [](QStringView folded) {
        return TextHash{qHash(folded, size_t(0x5EED1)), qHash(folded, size_t(0x5EED2))};
    };
    // Most names are plain ASCII, which folds letter by letter to lower case:
    // folded on the stack, without the code points and a copy of the text.
    constexpr qsizetype Short = 256;
    if (cut.size() <= Short && std::all_of(cut.cbegin(), cut.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        char16_t folded[Short];
        for (qsizetype i = 0; i < cut.size(); ++i) {
            const char16_t c = cut.at(i).unicode();
            folded[i] = c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
        }
        return hashes(QStringView(folded, cut.size()));
    }
    return hashes(foldedKey(cut));
}

qint64 TextKeyIndex::lastKeyOf(const QString &text) const
{
    return last_.value(hashOf(text), -1);
}

void TextKeyIndex::set(const QString &text, qint64 key)
{
    // A key above all before it (a row the run has just added, or the next
    // row read) had no text yet: nothing to seek.
    const bool seen = key <= highestKey_;
    highestKey_ = std::max(highestKey_, key);
    const TextHash hash = hashOf(text);
    if (renames_ == Renames::None) {
        // A row named again by the text it holds (a supplier found and set).
        if (seen && last_.value(hash, -1) == key)
            return;
        if (!seen)
            ++size_;
        add(hash, key);
        return;
    }
    if (const auto old = seen ? textOf_.constFind(key) : textOf_.cend(); old != textOf_.cend()) {
        const TextHash was = *old;
        if (last_.value(was) != key) {
            others_.remove(was, key);
        } else {
            // The highest of the others takes its place.
            const auto [first, end] = others_.equal_range(was);
            const auto next = std::max_element(first, end);
            if (next == end) {
                last_.remove(was);
            } else {
                last_.insert(was, *next);
                others_.remove(was, *next);
            }
        }
    }
    textOf_.insert(key, hash);
    size_ = textOf_.size();
    add(hash, key);
}

void TextKeyIndex::add(const TextHash &hash, qint64 key)
{
    const auto last = last_.find(hash);
    if (last == last_.end()) {
        last_.insert(hash, key);
    } else if (*last < key) {
        others_.insert(hash, *last);
        *last = key;
    } else {
        others_.insert(hash, key);
    }
}

void TextKeyIndex::reserve(qsizetype rows)
{
    last_.reserve(rows);
    if (renames_ == Renames::Kept)
        textOf_.reserve(rows);
}

RowUse UsedBy(const QSqlDatabase &db, const QString &select, qint64 key)
{
    Query q(db, select);
    q.bind(QStringLiteral(":key"), key);
    if (!q.isPrepared() || !q.exec())
        return RowUse::Unknown;
    if (q.next())
        return RowUse::Used;
    return q.lastError().type() == QSqlError::NoError ? RowUse::Free : RowUse::Unknown;
}

RowUse UsedByText(const QSqlDatabase &db, const QString &table, const QString &keyColumn, const QString &column,
                  const QString &text)
{
    QList<qint64> keys;
    if (!KeysWithTexts(db, table, keyColumn, {{column, text}}, keys, 1))
        return RowUse::Unknown;
    return keys.isEmpty() ? RowUse::Free : RowUse::Used;
}

bool DeleteIfUnused(const QSqlDatabase &db, const std::function<RowUse()> &use, const QString &deleteStatement,
                    qint64 key, const QString &checkFailure, const QString &deleteFailure)
{
    return DeleteRowIfUnused(db, use, deleteStatement, key, checkFailure, deleteFailure) == RowDeletion::Deleted;
}

RowDeletion DeleteRowIfUnused(const QSqlDatabase &db, const std::function<RowUse()> &use,
                              const QString &deleteStatement, qint64 key, const QString &checkFailure,
                              const QString &deleteFailure)
{
    TransactionScope tx(db);
    const RowUse used = tx.begun() ? use() : RowUse::Unknown;
    if (used == RowUse::Unknown) {
        if (!checkFailure.isEmpty())
            ShowAfterTransaction(db, TranslateText(checkFailure));
        return RowDeletion::Failed;
    }
    if (used == RowUse::Used)
        return RowDeletion::InUse;
    Query q(db, deleteStatement);
    q.bind(QStringLiteral(":key"), key);
    if (q.isPrepared() && q.exec() && tx.commit())
        return RowDeletion::Deleted;
    ShowAfterTransaction(db, TranslateText(deleteFailure));
    return RowDeletion::Failed;
}
