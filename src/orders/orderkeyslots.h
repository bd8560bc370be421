#pragma once

#include <QHash>

#include <algorithm>
#include <cstddef>
#include <vector>

// Where each key of a list stands in it: the place of the first key of each
// value. The keys are counters (OrderID), so they mostly lie close together:
// a table from the lowest to the highest answers by position, without the
// hashing a load of a hundred thousand orders did for every row it placed.
// Keys spread far apart (a few orders of a long history) get a hash.
class TOrderKeySlots
{
public:
    TOrderKeySlots() = default;
    explicit TOrderKeySlots(const std::vector<int> &keys) { assign(keys); }

    void assign(const std::vector<int> &keys)
    {
        table_.clear();
        hash_.clear();
        count_ = keys.size();
        if (keys.empty())
            return;
        const auto [low, high] = std::minmax_element(keys.begin(), keys.end());
        low_ = *low;
        const std::size_t span = std::size_t(qint64(*high) - qint64(*low)) + 1;
        dense_ = span <= 4 * keys.size() + 1024;
        if (dense_) {
            table_.assign(span, -1);
            for (std::size_t i = 0; i < keys.size(); ++i) {
                int &slot = table_[std::size_t(qint64(keys[i]) - low_)];
                if (slot < 0)
                    slot = int(i);
            }
            return;
        }
        hash_.reserve(qsizetype(keys.size()));
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (!hash_.contains(keys[i]))
                hash_.insert(keys[i], int(i));
    }

    // The place of the key's first entry; -1 when it is not among them.
    int find(int key) const
    {
        if (!dense_)
            return hash_.value(key, -1);
        const qint64 at = qint64(key) - low_;
        return at >= 0 && at < qint64(table_.size()) ? table_[std::size_t(at)] : -1;
    }

    std::size_t size() const { return count_; }

private:
    bool dense_ = true;
    qint64 low_ = 0;
    std::size_t count_ = 0;
    std::vector<int> table_;
    QHash<int, int> hash_;
};
