#include "orders/findfasttexts.h"

#include <algorithm>

#include <QStringView>

namespace {

// A bit per split of the term (1 to length - 1): set when a head ends with
// the term's first k characters, or a tail begins with the rest.
constexpr qsizetype MaskedLength = 64;

quint64 endsWithStarts(QStringView part, QStringView term)
{
    quint64 mask = 0;
    const qsizetype n = term.size();
    for (qsizetype k = 1; k < n && k <= part.size(); ++k)
        if (part.endsWith(term.first(k)))
            mask |= quint64(1) << k;
    return mask;
}

quint64 beginsWithRests(QStringView part, QStringView term)
{
    quint64 mask = 0;
    const qsizetype n = term.size();
    for (qsizetype k = 1; k < n; ++k)
        if (n - k <= part.size() && part.startsWith(term.sliced(k)))
            mask |= quint64(1) << k;
    return mask;
}

} // namespace

void FindFastTexts::clear()
{
    blocks_.clear();
    blockRoom_ = 0;
    blockEnd_ = nullptr;
    heads_.clear();
    tails_.clear();
    pairs_.clear();
    uniquePairs_.clear();
    texts_.clear();
}

void FindFastTexts::reserve(std::size_t texts, std::size_t uniqueTexts)
{
    // Room beyond the list's texts for the orders that commands read again
    // afterwards: each adds its texts anew, and the first of them would
    // otherwise move the whole list of texts to a place twice its size.
    const std::size_t room = texts / 16 + 256;
    texts_.reserve(texts + room);
    uniquePairs_.reserve(uniqueTexts + room);
}

void FindFastTexts::makeRoom(qsizetype length)
{
    if (length <= blockRoom_)
        return;
    // 256 Ki characters a block; a longer part has one of its own.
    const qsizetype size = std::max<qsizetype>(length, qsizetype(1) << 18);
    blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(std::size_t(size)));
    blockEnd_ = blocks_.back().get();
    blockRoom_ = size;
}

int FindFastTexts::addPart(std::vector<Span> &parts, const QString &folded)
{
    const qsizetype length = folded.size();
    makeRoom(length);
    char16_t *from = blockEnd_;
    std::copy_n(folded.utf16(), length, from);
    blockEnd_ += length;
    blockRoom_ -= length;
    parts.push_back({from, length});
    return int(parts.size()) - 1;
}

int FindFastTexts::addPartFolding(std::vector<Span> &parts, QStringView lead, QStringView text)
{
    // Most texts are ASCII, whose folding makes capitals small: that is done
    // here as the text is copied, without a folded string of its own. Any
    // other character folds the whole text as Qt folds it.
    const qsizetype length = lead.size() + text.size();
    makeRoom(length);
    char16_t *const from = blockEnd_;
    char16_t *out = std::copy_n(lead.utf16(), lead.size(), from);
    const char16_t *in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        if (c >= 0x80)
            return addPart(parts, (lead.toString() + text.toString()).toCaseFolded());
        *out++ = char16_t(unsigned(c - u'A') < 26u ? c + (u'a' - u'A') : c);
    }
    blockEnd_ += length;
    blockRoom_ -= length;
    parts.push_back({from, length});
    return int(parts.size()) - 1;
}

int FindFastTexts::addHead(const QString &folded)
{
    return addPart(heads_, folded);
}

int FindFastTexts::addTail(const QString &folded)
{
    return addPart(tails_, folded);
}

int FindFastTexts::addPair(int head, int tail)
{
    pairs_.push_back({head, tail});
    return int(pairs_.size()) - 1;
}

int FindFastTexts::addText(int pair)
{
    texts_.push_back(pair);
    return int(texts_.size()) - 1;
}

int FindFastTexts::addUniqueText(int head, int tail)
{
    uniquePairs_.push_back({head, tail});
    texts_.push_back(-int(uniquePairs_.size()));
    return int(texts_.size()) - 1;
}

FindFastTexts::Search::Search(const FindFastTexts &texts, const QString &foldedTerm)
    : texts_(texts)
    , term_(foldedTerm)
    , masked_(foldedTerm.size() <= MaskedLength)
    , split_(masked_ && foldedTerm.size() > 1)
    , pairHas_(texts.pairs_.size(), -1)
    , headHas_(texts.heads_.size(), -1)
    , tailHas_(texts.tails_.size(), -1)
{
    if (split_) {
        headEnds_.resize(texts.heads_.size());
        tailBegins_.resize(texts.tails_.size());
    }
}

bool FindFastTexts::Search::pairContains(std::size_t pair) const
{
    const bool found = partsContain(texts_.pairs_[pair]);
    pairHas_[pair] = found ? 1 : 0;
    return found;
}

bool FindFastTexts::Search::partsContain(const Pair &pair) const
{
    const auto h = std::size_t(pair.head), l = std::size_t(pair.tail);
    // Too long for the split masks; rare enough to join the text.
    if (!masked_)
        return (texts_.part(texts_.heads_[h]).toString() + texts_.part(texts_.tails_[l]).toString()).contains(term_);
    // The tail first: a supplier's name or a product's description is
    // shared by many texts, so mostly looked at already. Both parts looked
    // at note their splits as they go.
    return tailHas(l) || headHas(h) || (split_ && (headEnds_[h] & tailBegins_[l]) != 0);
}

bool FindFastTexts::Search::headHas(std::size_t head) const
{
    if (headHas_[head] < 0) {
        const QStringView part = texts_.part(texts_.heads_[head]);
        headHas_[head] = part.contains(term_) ? 1 : 0;
        if (!headHas_[head] && split_)
            headEnds_[head] = endsWithStarts(part, term_);
    }
    return headHas_[head] != 0;
}

bool FindFastTexts::Search::tailHas(std::size_t tail) const
{
    if (tailHas_[tail] < 0) {
        const QStringView part = texts_.part(texts_.tails_[tail]);
        tailHas_[tail] = part.contains(term_) ? 1 : 0;
        if (!tailHas_[tail] && split_)
            tailBegins_[tail] = beginsWithRests(part, term_);
    }
    return tailHas_[tail] != 0;
}
