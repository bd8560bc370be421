#include "orders/findfastrows.h"

#include "orders/orderrecords.h"

void FindFastRows::start(std::size_t rows, std::size_t texts)
{
    texts_.clear();
    companies_.clear();
    prefixes_.clear();
    heads_.clear();
    descriptions_.clear();
    tailPairs_.clear();
    pairsBefore_.clear();
    firstText_.assign(rows, 0);
    lineTexts_.assign(rows, 0);
    // Each order's own text is a pair of its own.
    texts_.reserve(texts, rows);
}

void FindFastRows::addRow(std::size_t p, const TOrder &o, int lines, bool shareParts, const TOrderRowFormat &format)
{
    // OrderRowVisibleText: the name, a line break, the supplier.
    int company = shareParts ? companies_.value(keyOf(o.CompanyName), -1) : -1;
    if (company < 0) {
        company = texts_.addTailFolding(u"\n", o.CompanyName);
        if (shareParts)
            companies_.insert(keyOf(o.CompanyName), company);
    }
    firstText_[p] = texts_.addUniqueText(texts_.addHeadFolding(o.OrderName), company);
    lines = qMin(lines, int(o.Items.size()));
    lineTexts_[p] = lines;
    for (int j = 0; j < lines; ++j) {
        // ItemRowVisibleText: the quantity and unit, then the description.
        const TOrderItem &line = *o.Items[std::size_t(j)];
        // The few quantity and unit prefixes and each product's description
        // are held once, however many pairs of them the lines make.
        const HeadKey headKey{keyOf(line.OrderUnitsLabel), line.Quantity};
        int head = shareParts ? heads_.value(headKey, -1) : -1;
        if (head < 0) {
            const QString prefix = ItemRowVisiblePrefix(line, format).toCaseFolded();
            head = shareParts ? prefixes_.value(prefix, -1) : -1;
            if (head < 0) {
                head = texts_.addHead(prefix);
                if (shareParts)
                    prefixes_.insert(prefix, head);
            }
            if (shareParts)
                heads_.insert(headKey, head);
        }
        int tail = shareParts ? descriptions_.value(keyOf(line.Description), -1) : -1;
        if (tail < 0) {
            tail = texts_.addTailFolding({}, line.Description);
            if (shareParts)
                descriptions_.insert(keyOf(line.Description), tail);
        }
        // The lines of one product in one quantity share their pair.
        int pair = -1;
        if (shareParts) {
            if (std::size_t(tail) >= tailPairs_.size())
                tailPairs_.resize(std::size_t(tail) + 1, -1);
            for (int q = tailPairs_[std::size_t(tail)]; q >= 0 && pair < 0; q = pairsBefore_[std::size_t(q)])
                if (texts_.pairHead(q) == head)
                    pair = q;
        }
        if (pair < 0) {
            pair = texts_.addPair(head, tail);
            if (shareParts) {
                if (std::size_t(pair) >= pairsBefore_.size())
                    pairsBefore_.resize(std::size_t(pair) + 1, -1);
                pairsBefore_[std::size_t(pair)] = tailPairs_[std::size_t(tail)];
                tailPairs_[std::size_t(tail)] = pair;
            }
        }
        texts_.addText(pair);
    }
}

void FindFastRows::finish()
{
    companies_ = {};
    prefixes_ = {};
    heads_ = {};
    descriptions_ = {};
    tailPairs_ = {};
    pairsBefore_ = {};
}
