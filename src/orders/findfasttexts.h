#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <vector>

// The texts FindFast looks in, each held as the join of two case-folded
// parts: a head and a tail, where many texts share a part (every line of a
// product shares its description, every order of a supplier its name) and
// many share both (the lines of one product in one quantity). A term is
// looked for once per distinct part and once per distinct pair of parts; a
// text costs a look-up of its pair. The term lies in the head, in the tail,
// or across the join, which is where the head ends with the term's start
// and the tail begins with its rest.
class FindFastTexts
{
    struct Pair {
        int head;
        int tail;
    };

public:
    void clear();
    // Room for that many texts, of which uniqueTexts share no pair.
    void reserve(std::size_t texts, std::size_t uniqueTexts);

    // The parts, already case-folded; each returns the part's number.
    int addHead(const QString &folded);
    int addTail(const QString &folded);
    // The same for a text not folded yet, after a lead that folding leaves
    // as it is: folded as it is copied in.
    int addHeadFolding(QStringView text) { return addPartFolding(heads_, {}, text); }
    int addTailFolding(QStringView lead, QStringView text) { return addPartFolding(tails_, lead, text); }
    // A head followed by a tail; returns the pair's number, which any
    // number of texts may share.
    int addPair(int head, int tail);
    int pairHead(int pair) const { return pairs_[std::size_t(pair)].head; }
    // A text made of a shared pair, or of a head and tail no other text
    // has. Returns the text's number.
    int addText(int pair);
    int addUniqueText(int head, int tail);

    std::size_t textCount() const { return texts_.size(); }


    // One case-folded term looked for: each pair, and each part, when a text
    // that holds it is first asked about, so that a term asked of a few
    // texts looks at their parts alone.
    class Search
    {
    public:
        Search(const FindFastTexts &texts, const QString &foldedTerm);
        // Whether the text contains the term; an empty term is in every text.
        bool contains(int text) const
        {
            if (term_.isEmpty())
                return true;
            const int pair = texts_.texts_[std::size_t(text)];
            if (pair < 0) {
                // A text of its own (an order's) mostly ends in a part many
                // share (its supplier's name), looked at already.
                const Pair &own = texts_.uniquePairs_[std::size_t(-1 - pair)];
                return tailHas_[std::size_t(own.tail)] > 0 || partsContain(own);
            }
            const signed char known = pairHas_[std::size_t(pair)];
            return known < 0 ? pairContains(std::size_t(pair)) : known != 0;
        }

    private:
        bool pairContains(std::size_t pair) const;
        bool partsContain(const FindFastTexts::Pair &pair) const;
        bool headHas(std::size_t head) const;
        bool tailHas(std::size_t tail) const;
        const FindFastTexts &texts_;
        QString term_;
        // The term fits the split masks; it has splits at all.
        bool masked_;
        bool split_;
        // Per pair and per part: -1 not looked at yet, else whether the term
        // is in it; and the splits of the term a part ends or begins with.
        mutable std::vector<signed char> pairHas_, headHas_, tailHas_;
        mutable std::vector<quint64> headEnds_, tailBegins_;
    };

private:
    // Where a part's characters lie in one of the blocks.
    struct Span {
        const char16_t *from;
        qsizetype length;
    };
    QStringView part(const Span &span) const { return QStringView(span.from, span.length); }
    int addPart(std::vector<Span> &parts, const QString &folded);
    int addPartFolding(std::vector<Span> &parts, QStringView lead, QStringView text);
    // Room for a part of this length at blockEnd_.
    void makeRoom(qsizetype length);

    // Every part's characters, one after the other, in blocks of a fixed
    // size: a search reads the parts it looks at from a few blocks rather
    // than from a string each, and a long history's texts never move to a
    // block twice as large (which held both copies at once).
    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    qsizetype blockRoom_ = 0;
    char16_t *blockEnd_ = nullptr;
    std::vector<Span> heads_;
    std::vector<Span> tails_;
    // The shared pairs are few and looked up often: their numbers stay
    // apart from those of the texts' own pairs, so that what a search
    // notes of them stays close together.
    std::vector<Pair> pairs_;
    std::vector<Pair> uniquePairs_;
    // The pair of each text: a shared one's number, or -1 - the number of
    // its own.
    std::vector<int> texts_;
};
