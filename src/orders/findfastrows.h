#pragma once

#include "orders/findfasttexts.h"
#include "orders/ordertreerows.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <utility>
#include <vector>

class TOrder;

// The texts FindFast looks in for the rows of the order list: per row the
// number of its order's text, its lines' texts following it. A row's texts
// are made from its order's visible texts, case-folded; parts that rows
// added earlier have too (a supplier's name, a product's description, a
// quantity and unit) are held once, found by the data of the records'
// strings, which the loader shares.
class FindFastRows
{
public:
    // Starts over for this many rows and about this many texts.
    void start(std::size_t rows, std::size_t texts);
    // Adds the texts of the row at p: its order's and those of the first
    // lines of its lines. shareParts looks for the parts of rows added
    // before; a row prepared again after its order changed shares none, as
    // its new strings' data may be that of strings freed meanwhile.
    void addRow(std::size_t p, const TOrder &order, int lines, bool shareParts, const TOrderRowFormat &format);
    // Every row of the start is in: the look-ups that served the sharing go
    // (at a long history they hold as much as the texts).
    void finish();

    const FindFastTexts &texts() const { return texts_; }
    // The row's order's text; its lines' are the lineTexts(p) after it.
    int firstText(std::size_t p) const { return firstText_[p]; }
    int lineTexts(std::size_t p) const { return lineTexts_[p]; }

private:
    using TextKey = std::pair<const QChar *, qsizetype>;
    static TextKey keyOf(const QString &s) { return {s.constData(), s.size()}; }
    // A line's head (quantity and unit) by the two, so that a head is
    // formatted once however many lines share it. The loader holds each
    // unit's spelling once, shared by the products.
    struct HeadKey {
        TextKey unit;
        double quantity;
        bool operator==(const HeadKey &o) const { return unit == o.unit && quantity == o.quantity; }
        friend size_t qHash(const HeadKey &k, size_t seed = 0) { return qHashMulti(seed, k.unit, k.quantity); }
    };

    FindFastTexts texts_;
    std::vector<int> firstText_;
    std::vector<int> lineTexts_; // per row
    QHash<TextKey, int> companies_;
    QHash<QString, int> prefixes_;    // a line's head by its folded text
    QHash<HeadKey, int> heads_;       // and by its quantity and unit
    QHash<TextKey, int> descriptions_; // a line's tail by its description
    // The pairs of each tail, chained: per tail its newest pair, per pair
    // the one before it of the same tail. A product's lines come in a few
    // quantities, so a chain is short; two arrays hold what a hash of every
    // pair held in many small pieces.
    std::vector<int> tailPairs_;
    std::vector<int> pairsBefore_;
};
