#include "orders/findfasttexts.h"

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
    heads_.clear();
    tails_.clear();
    texts_.clear();
}

void FindFastTexts::reserve(std::size_t texts)
{
    texts_.reserve(texts);
}

int FindFastTexts::addHead(const QString &folded)
{
    heads_.push_back(folded);
    return int(heads_.size()) - 1;
}

int FindFastTexts::addTail(const QString &folded)
{
    tails_.push_back(folded);
    return int(tails_.size()) - 1;
}

int FindFastTexts::addText(int head, int tail)
{
    texts_.push_back({head, tail});
    return int(texts_.size()) - 1;
}

FindFastTexts::Search::Search(const FindFastTexts &texts, const QString &foldedTerm, bool everyPart)
    : texts_(texts)
    , term_(foldedTerm)
    , masked_(foldedTerm.size() <= MaskedLength)
    , headHas_(texts.heads_.size(), -1)
    , tailHas_(texts.tails_.size(), -1)
    , headEnds_(texts.heads_.size())
    , tailBegins_(texts.tails_.size())
{
    if (!everyPart || term_.isEmpty() || !masked_)
        return;
    for (std::size_t i = 0; i < headHas_.size(); ++i)
        headHas(i);
    for (std::size_t i = 0; i < tailHas_.size(); ++i)
        tailHas(i);
}

bool FindFastTexts::Search::headHas(std::size_t head) const
{
    if (headHas_[head] < 0) {
        const QString &part = texts_.heads_[head];
        headHas_[head] = part.contains(term_) ? 1 : 0;
        if (!headHas_[head])
            headEnds_[head] = endsWithStarts(part, term_);
    }
    return headHas_[head] != 0;
}

bool FindFastTexts::Search::tailHas(std::size_t tail) const
{
    if (tailHas_[tail] < 0) {
        const QString &part = texts_.tails_[tail];
        tailHas_[tail] = part.contains(term_) ? 1 : 0;
        if (!tailHas_[tail])
            tailBegins_[tail] = beginsWithRests(part, term_);
    }
    return tailHas_[tail] != 0;
}

bool FindFastTexts::Search::joinedContains(std::size_t head, std::size_t tail) const
{
    // Too long for the split masks; rare enough to join the text.
    return (texts_.heads_[head] + texts_.tails_[tail]).contains(term_);
}
