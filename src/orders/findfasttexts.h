#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The texts FindFast looks in, each held as the join of two case-folded
// parts: a head and a tail, where many texts share a part (every line of a
// product shares its description, every order of a supplier its name). A
// term is looked for once per distinct part, and a text costs two look-ups:
// the term lies in the head, in the tail, or across the join, which is where
// the head ends with the term's start and the tail begins with its rest.
class FindFastTexts
{
public:
    void clear();
    void reserve(std::size_t texts);

    // The parts, already case-folded; each returns the part's number.
    int addHead(const QString &folded);
    int addTail(const QString &folded);
    // A text: the head, then the tail. Returns the text's number.
    int addText(int head, int tail);

    std::size_t textCount() const { return texts_.size(); }

    // One case-folded term looked for: each part when a text that holds it
    // is first asked about, so that a term asked of a few texts looks at
    // their parts alone.
    class Search
    {
    public:
        // With everyPart, every part is looked at at once: for a term asked
        // of most texts.
        Search(const FindFastTexts &texts, const QString &foldedTerm, bool everyPart);
        // Whether the text contains the term; an empty term is in every text.
        bool contains(int text) const
        {
            if (term_.isEmpty())
                return true;
            const Text &t = texts_.texts_[std::size_t(text)];
            const auto h = std::size_t(t.head), l = std::size_t(t.tail);
            if (!masked_)
                return joinedContains(h, l);
            // Both parts looked at first: each notes its splits as it goes.
            const bool inHead = headHas_[h] < 0 ? headHas(h) : headHas_[h] != 0;
            const bool inTail = tailHas_[l] < 0 ? tailHas(l) : tailHas_[l] != 0;
            return inHead || inTail || (headEnds_[h] & tailBegins_[l]) != 0;
        }

    private:
        bool joinedContains(std::size_t head, std::size_t tail) const;
        bool headHas(std::size_t head) const;
        bool tailHas(std::size_t tail) const;
        const FindFastTexts &texts_;
        QString term_;
        bool masked_;
        // Per part: -1 not looked at yet, else whether the term is in it;
        // and the splits of the term the part ends or begins with.
        mutable std::vector<signed char> headHas_, tailHas_;
        mutable std::vector<quint64> headEnds_, tailBegins_;
    };

private:
    struct Text {
        int head;
        int tail;
    };
    std::vector<QString> heads_;
    std::vector<QString> tails_;
    std::vector<Text> texts_;
};
